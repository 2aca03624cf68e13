// One running program per user. The running main window listens on a local socket
// named after its window class; a second start connects to it, hands over the
// document named by its first parameter and exits.
//
// One message per connection, in the form of a Windows copy-data block: the data
// identifier and the byte count as 32-bit little-endian numbers, then the bytes.
// A path travels with identifier 0 as UTF-16 little-endian with its terminating
// zero, so the byte count is twice its length plus two. The receiver answers one
// byte once it has taken the message.
#pragma once

#include <QByteArray>
#include <QObject>
#include <QString>

#include <memory>

class QLocalServer;
class QLocalSocket;

namespace shell {

// Data identifier of a handed-over path.
inline constexpr quint32 kCopyDataPath = 0;
// A receiver takes at most this many path characters (a buffer of 1024 with the
// terminating zero).
inline constexpr int kHandOverPathLimit = 1023;
// Larger messages are refused: a path never needs so much.
inline constexpr quint32 kCopyDataByteLimit = 1 << 20;
// How long a second start waits for the running program before giving up.
inline constexpr int kHandOverTimeoutMs = 3000;

// The socket path: the window class name inside the user's runtime folder.
QString instanceServerName();

// The copy-data bytes of a path: UTF-16 little-endian and two zero bytes.
QByteArray pathCopyData(const QString& path);
// The zero-terminated UTF-16 path in copy-data bytes, cut at the receiver's limit.
QString pathFromCopyData(const QByteArray& data);
// One whole message: identifier, byte count, bytes.
QByteArray copyDataMessage(quint32 dwData, const QByteArray& data);

// The first command-line parameter, empty when there is none.
QString GetCommandLineFile();

// True when another instance runs; it has then been handed the first parameter (as
// an absolute path), if there is one, and the caller ends the process with exit
// code 0. Gives up waiting after `timeoutMs`.
bool CheckRunningInstance(const QString& serverName = instanceServerName(),
                          int timeoutMs = kHandOverTimeoutMs);

// Sends the path over a connected socket and waits for the answer; false when the
// running program did not take it in time.
bool sendFileToInstance(QLocalSocket& window, const QString& path,
                        int timeoutMs = kHandOverTimeoutMs);

// The running program's end: announces every complete message.
class InstanceServer : public QObject {
  Q_OBJECT
public:
  explicit InstanceServer(QObject* parent = nullptr);
  ~InstanceServer() override;

  // Listens under `name`, taking over a socket file that a crashed run left behind;
  // false, and the running program keeps its socket, when a program listens there.
  bool listen(const QString& name = instanceServerName());
  QString errorString() const;

signals:
  void copyDataReceived(quint32 dwData, const QByteArray& data);

private:
  void acceptConnection();
  void readMessage(QLocalSocket* socket);

  std::unique_ptr<QLocalServer> server_;
  QString error_;
};

}  // namespace shell
