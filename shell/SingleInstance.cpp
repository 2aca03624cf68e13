#include "shell/SingleInstance.h"

#include "shell/UnVrnConst.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLocalServer>
#include <QLocalSocket>
#include <QLockFile>
#include <QStandardPaths>
#include <QtEndian>

namespace shell {
namespace {

constexpr int kHeaderSize = 8;
constexpr char kAnswer = 1;

}  // namespace
}  // namespace shell

QString shell::instanceServerName() {
  QString folder = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
  if (folder.isEmpty()) folder = QDir::tempPath();
  return folder + QLatin1Char('/') + QLatin1String(TVrnConst::kMainWindowClassName);
}

QByteArray shell::pathCopyData(const QString& path) {
  QByteArray bytes;
  bytes.reserve(2 * path.size() + 2);
  for (QChar c : path) {
    const char16_t unit = c.unicode();
    bytes.append(static_cast<char>(unit & 0xFF));
    bytes.append(static_cast<char>(unit >> 8));
  }
  bytes.append('\0');
  bytes.append('\0');
  return bytes;
}

QString shell::pathFromCopyData(const QByteArray& data) {
  QString path;
  for (qsizetype i = 0; i + 1 < data.size() && path.size() < kHandOverPathLimit; i += 2) {
    const char16_t unit = static_cast<char16_t>(static_cast<unsigned char>(data[i]) |
                                                static_cast<unsigned char>(data[i + 1]) << 8);
    if (unit == 0) break;
    path.append(QChar(unit));
  }
  return path;
}

QByteArray shell::copyDataMessage(quint32 dwData, const QByteArray& data) {
  QByteArray message(kHeaderSize, '\0');
  qToLittleEndian<quint32>(dwData, message.data());
  qToLittleEndian<quint32>(static_cast<quint32>(data.size()), message.data() + 4);
  return message + data;
}

QString shell::GetCommandLineFile() {
  const QStringList args = QCoreApplication::arguments();
  return args.size() > 1 ? args.at(1) : QString();
}

bool shell::sendFileToInstance(QLocalSocket& window, const QString& path, int timeoutMs) {
  window.write(copyDataMessage(kCopyDataPath, pathCopyData(path)));
  if (!window.waitForBytesWritten(timeoutMs)) return false;
  while (window.bytesAvailable() < 1)
    if (!window.waitForReadyRead(timeoutMs)) return false;
  return true;
}

bool shell::CheckRunningInstance(const QString& serverName, int timeoutMs) {
  QLocalSocket window;
  window.connectToServer(serverName);
  if (!window.waitForConnected(timeoutMs)) return false;
  const QString file = GetCommandLineFile();
  // The running program has another working folder: a relative path would miss.
  if (!file.isEmpty()) sendFileToInstance(window, QFileInfo(file).absoluteFilePath(), timeoutMs);
  window.disconnectFromServer();
  return true;
}

shell::InstanceServer::InstanceServer(QObject* parent)
    : QObject(parent), server_(std::make_unique<QLocalServer>()) {
  server_->setSocketOptions(QLocalServer::UserAccessOption);
  connect(server_.get(), &QLocalServer::newConnection, this, &InstanceServer::acceptConnection);
}

shell::InstanceServer::~InstanceServer() = default;

namespace shell {
namespace {

// Whether a program listens under the name (and is no socket file a crashed run
// left behind).
bool isListenedTo(const QString& name) {
  QLocalSocket probe;
  probe.connectToServer(name);
  const bool live = probe.waitForConnected(kHandOverTimeoutMs);
  probe.abort();
  return live;
}

}  // namespace
}  // namespace shell

bool shell::InstanceServer::listen(const QString& name) {
  // Starts that overlap take turns here, so that the look for a running program
  // and the listening are one step for each.
  QLockFile turn(name + QStringLiteral(".lock"));
  turn.tryLock(kHandOverTimeoutMs);
  // A running program's socket is never taken over (listening with access options
  // would replace the socket file without a word); only a stale one is replaced.
  if (isListenedTo(name)) {
    error_ = QStringLiteral("another running program listens on ") + name;
    return false;
  }
  error_.clear();
  if (server_->listen(name)) return true;
  if (server_->serverError() != QAbstractSocket::AddressInUseError) return false;
  QLocalServer::removeServer(name);
  return server_->listen(name);
}

QString shell::InstanceServer::errorString() const {
  return error_.isEmpty() ? server_->errorString() : error_;
}

void shell::InstanceServer::acceptConnection() {
  while (QLocalSocket* socket = server_->nextPendingConnection()) {
    connect(socket, &QLocalSocket::readyRead, this, [this, socket] { readMessage(socket); });
    connect(socket, &QLocalSocket::disconnected, socket, &QObject::deleteLater);
    readMessage(socket);
  }
}

void shell::InstanceServer::readMessage(QLocalSocket* socket) {
  if (socket->property("handled").toBool()) return;
  if (socket->bytesAvailable() < kHeaderSize) return;
  const QByteArray header = socket->peek(kHeaderSize);
  const quint32 dwData = qFromLittleEndian<quint32>(header.constData());
  const quint32 count = qFromLittleEndian<quint32>(header.constData() + 4);
  if (count > kCopyDataByteLimit) {
    socket->setProperty("handled", true);
    socket->abort();
    return;
  }
  if (socket->bytesAvailable() < kHeaderSize + static_cast<qint64>(count)) return;
  socket->read(kHeaderSize);
  const QByteArray data = socket->read(count);
  socket->setProperty("handled", true);
  // Answer first: the sender must not wait for what the message starts here.
  socket->write(&kAnswer, 1);
  socket->flush();
  emit copyDataReceived(dwData, data);
}
