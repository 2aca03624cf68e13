// The hand-over from a second start: the copy-data bytes, the receiving server, and
// the program itself started as a second instance against a server of this test.
#include "shell/SingleInstance.h"

#include <QDir>
#include <QLocalServer>
#include <QLocalSocket>
#include <QProcess>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

using namespace shell;

namespace {

const QString kProgram = QStringLiteral(VARONEL_BINARY_DIR "/varonel");

// A second start of the program with its runtime folder (where the running
// instance's socket lies) set to `runtimeDir`.
struct SecondStart {
  SecondStart(const QString& runtimeDir, const QString& workDir, const QStringList& args) {
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtimeDir);
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    process.setProcessEnvironment(env);
    process.setWorkingDirectory(workDir);
    process.start(kProgram, args);
  }
  // Keeps the event loop running (the server answers from it) until the process ends.
  bool finish() {
    for (int i = 0; i < 600 && process.state() != QProcess::NotRunning; ++i) QTest::qWait(50);
    return process.state() == QProcess::NotRunning;
  }
  QProcess process;
};

QString serverIn(const QTemporaryDir& dir) {
  return dir.path() + QStringLiteral("/TfmVaronelMain.UnicodeClass");
}

}  // namespace

class SingleInstanceTest : public QObject {
  Q_OBJECT
private slots:
  void pathTravelsAsZeroTerminatedUtf16();
  void receiverTakesAtMostTheBufferOfThePath();
  void serverAnnouncesWholeMessagesAndRefusesHugeOnes();
  void secondStartHandsOverAnAbsolutePathAndExits();
  void secondStartWithoutParameterSendsNothing();
  void secondStartGivesUpOnAnInstanceThatDoesNotAnswer();
  void firstStartListensWhereASecondLooks();
  void aLaterStartNeverTakesTheRunningProgramsSocket();
};

void SingleInstanceTest::pathTravelsAsZeroTerminatedUtf16() {
  struct Case {
    QString path;
    QByteArray bytes;
  };
  const Case cases[] = {
      {QString(), QByteArray("\0\0", 2)},
      {QStringLiteral("ab"), QByteArray("a\0b\0\0\0", 6)},
      {QStringLiteral("ə"), QByteArray("\x59\x02\0\0", 4)},
  };
  for (const auto& c : cases) {
    QCOMPARE(pathCopyData(c.path), c.bytes);
    QCOMPARE(pathFromCopyData(c.bytes), c.path);
  }
  const QString path = QStringLiteral("/ev/Sənədlər/çağırış.vrd");
  const QByteArray data = pathCopyData(path);
  QCOMPARE(data.size(), 2 * path.size() + 2);
  QCOMPARE(pathFromCopyData(data), path);

  const QByteArray message = copyDataMessage(kCopyDataPath, data);
  QCOMPARE(message.size(), 8 + data.size());
  QCOMPARE(message.left(4), QByteArray(4, '\0'));
  QCOMPARE(static_cast<unsigned char>(message[4]), static_cast<unsigned char>(data.size()));
}

void SingleInstanceTest::receiverTakesAtMostTheBufferOfThePath() {
  const QString longPath = QStringLiteral("/") + QString(1999, QChar(u'ş'));
  QCOMPARE(pathFromCopyData(pathCopyData(longPath)), longPath.left(kHandOverPathLimit));
  // Without its terminator, or with an odd byte at the end, the path is what is there.
  QCOMPARE(pathFromCopyData(QByteArray("a\0b\0", 4)), QStringLiteral("ab"));
  QCOMPARE(pathFromCopyData(QByteArray("a\0b\0c", 5)), QStringLiteral("ab"));
  QCOMPARE(pathFromCopyData(QByteArray("a\0\0\0b\0", 6)), QStringLiteral("a"));
}

void SingleInstanceTest::serverAnnouncesWholeMessagesAndRefusesHugeOnes() {
  QTemporaryDir dir;
  InstanceServer server;
  QVERIFY(server.listen(serverIn(dir)));
  QSignalSpy received(&server, &InstanceServer::copyDataReceived);

  // A message that arrives in two pieces is announced once, whole, and answered.
  QLocalSocket client;
  client.connectToServer(serverIn(dir));
  QVERIFY(client.waitForConnected(5000));
  const QByteArray message = copyDataMessage(7, QByteArray("abcdef"));
  client.write(message.left(5));
  client.flush();
  QTest::qWait(50);
  QCOMPARE(received.count(), 0);
  client.write(message.mid(5));
  QTRY_COMPARE(received.count(), 1);
  QCOMPARE(received.at(0).at(0).toUInt(), 7u);
  QCOMPARE(received.at(0).at(1).toByteArray(), QByteArray("abcdef"));
  QTRY_VERIFY(client.bytesAvailable() > 0);

  // A byte count past the limit closes the connection without an announcement.
  QLocalSocket greedy;
  greedy.connectToServer(serverIn(dir));
  QVERIFY(greedy.waitForConnected(5000));
  QByteArray header(8, '\0');
  header[4] = '\xff';
  header[5] = '\xff';
  header[6] = '\xff';
  greedy.write(header);
  QTRY_COMPARE(greedy.state(), QLocalSocket::UnconnectedState);
  QCOMPARE(received.count(), 1);
}

void SingleInstanceTest::secondStartHandsOverAnAbsolutePathAndExits() {
  QTemporaryDir runtime;
  QTemporaryDir home;
  InstanceServer server;
  QVERIFY(server.listen(serverIn(runtime)));
  QSignalSpy received(&server, &InstanceServer::copyDataReceived);

  const QString folder = home.path() + QStringLiteral("/Sənədlər");
  QVERIFY(QDir().mkpath(folder));
  const QString relative = QStringLiteral("çağırış qeydləri.vrd");
  SecondStart second(runtime.path(), folder, {relative});
  QVERIFY(second.finish());
  QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(second.process.exitCode(), 0);

  QCOMPARE(received.count(), 1);
  const QString expected = folder + QLatin1Char('/') + relative;
  QCOMPARE(received.at(0).at(0).toUInt(), kCopyDataPath);
  const QByteArray data = received.at(0).at(1).toByteArray();
  QCOMPARE(data.size(), 2 * expected.size() + 2);
  QCOMPARE(pathFromCopyData(data), expected);
}

void SingleInstanceTest::secondStartWithoutParameterSendsNothing() {
  QTemporaryDir runtime;
  InstanceServer server;
  QVERIFY(server.listen(serverIn(runtime)));
  QSignalSpy received(&server, &InstanceServer::copyDataReceived);
  SecondStart second(runtime.path(), runtime.path(), {});
  QVERIFY(second.finish());
  QCOMPARE(second.process.exitCode(), 0);
  QTest::qWait(100);
  QCOMPARE(received.count(), 0);
}

void SingleInstanceTest::secondStartGivesUpOnAnInstanceThatDoesNotAnswer() {
  // A listening socket whose owner never reads: the program that hangs.
  QTemporaryDir runtime;
  QLocalServer hung;
  QVERIFY(hung.listen(serverIn(runtime)));
  SecondStart second(runtime.path(), runtime.path(), {QStringLiteral("/ev/a.vrd")});
  QVERIFY(second.process.waitForFinished(60000));
  QCOMPARE(second.process.exitStatus(), QProcess::NormalExit);
  QCOMPARE(second.process.exitCode(), 0);
}

void SingleInstanceTest::firstStartListensWhereASecondLooks() {
  // No running instance: the check says so, also over a socket file that a crashed
  // run left behind, which the server then takes over.
  QTemporaryDir runtime;
  QVERIFY(!CheckRunningInstance(serverIn(runtime), 1000));
  QFile stale(serverIn(runtime));
  QVERIFY(stale.open(QIODevice::WriteOnly));
  stale.close();
  QVERIFY(!CheckRunningInstance(serverIn(runtime), 1000));
  InstanceServer server;
  QVERIFY(server.listen(serverIn(runtime)));
  QVERIFY(CheckRunningInstance(serverIn(runtime), 1000));
}

void SingleInstanceTest::aLaterStartNeverTakesTheRunningProgramsSocket() {
  // Two starts that both found no running program: the one that listens second
  // leaves the first one's socket alone, and documents still reach the first.
  QTemporaryDir runtime;
  InstanceServer first;
  QVERIFY(first.listen(serverIn(runtime)));
  QSignalSpy received(&first, &InstanceServer::copyDataReceived);
  InstanceServer second;
  QVERIFY(!second.listen(serverIn(runtime)));
  QLocalSocket client;
  client.connectToServer(serverIn(runtime));
  QVERIFY(client.waitForConnected(5000));
  client.write(copyDataMessage(kCopyDataPath, pathCopyData(QStringLiteral("/a.vrd"))));
  QTRY_COMPARE(received.count(), 1);
  QCOMPARE(pathFromCopyData(received.at(0).at(1).toByteArray()), QStringLiteral("/a.vrd"));
}

QTEST_MAIN(SingleInstanceTest)
#include "SingleInstance_qtest.moc"
