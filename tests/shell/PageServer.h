// A small HTTP server on the loopback address for the version check's tests: it
// answers every request with one canned reply, or not at all.
#pragma once

#include <QByteArray>
#include <QHostAddress>
#include <QObject>
#include <QString>
#include <QTcpServer>
#include <QTcpSocket>

#include <vector>

namespace testing_shell {

// Answers every request with one canned reply, or not at all.
class PageServer : public QObject {
public:
  explicit PageServer(QByteArray reply) : reply_(std::move(reply)) {
    QObject::connect(&server_, &QTcpServer::newConnection, this, [this] { accept(); });
    server_.listen(QHostAddress::LocalHost);
  }
  QString base() const { return QStringLiteral("http://127.0.0.1:%1").arg(server_.serverPort()); }
  QByteArray request;

private:
  void accept() {
    while (QTcpSocket* socket = server_.nextPendingConnection()) {
      sockets_.push_back(socket);
      QObject::connect(socket, &QTcpSocket::readyRead, this, [this, socket] {
        request += socket->readAll();
        if (!request.contains("\r\n\r\n") || reply_.isEmpty()) return;
        socket->write(reply_);
        socket->disconnectFromHost();
      });
    }
  }

  QByteArray reply_;
  QTcpServer server_;
  std::vector<QTcpSocket*> sockets_;
};

inline QByteArray httpReply(int status, const QByteArray& body) {
  return "HTTP/1.1 " + QByteArray::number(status) + " X\r\nContent-Type: text/html\r\n" +
         "Content-Length: " + QByteArray::number(body.size()) + "\r\nConnection: close\r\n\r\n" +
         body;
}

}  // namespace testing_shell
