// The version check: the comparison of dotted versions, and whole checks against a
// small HTTP server on the loopback address that answers as each case asks.
#include "PageServer.h"
#include "ShellServices.h"
#include "shell/UnVrnConst.h"
#include "shell/unNewVersionCheck.h"

#include <QPointer>
#include <QSignalSpy>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTest>

#include <memory>
#include <vector>

using namespace shell;
using testing_shell::httpReply;
using testing_shell::PageServer;
using testing_shell::ShellServices;

namespace {

// Runs one check to its end; the thread object frees itself.
void runCheck(const QString& url, int timeoutMs = 3000) {
  // The check is a self-deleting thread: deleteLater runs after finished, and the QPointer turns
  // null only then, so this wait covers both the end of the run and the deletion. The QTRY macro
  // runs the event loop while it polls, which deleteLater needs.
  auto* check = new TNewVersionCheck(url, timeoutMs);
  QPointer<TNewVersionCheck> alive(check);
  QObject::connect(check, &QThread::finished, check, &QObject::deleteLater);
  check->start();
  // The limit is the check's own timeout plus five seconds, so a check that keeps to its timeout
  // passes, while one that hangs fails the test instead of blocking it.
  QTRY_VERIFY_WITH_TIMEOUT(alive.isNull(), timeoutMs + 5000);
}

}  // namespace

// Qt Test runs each private slot as a test case, in the order they are declared; a slot ending in
// _data supplies the rows for the slot of the same name.
class NewVersionCheckTest : public QObject {
  Q_OBJECT
private slots:
  void isNewerVersion_data();
  void isNewerVersion();
  void pagesFromTheServer_data();
  void pagesFromTheServer();
  void aSilentServerIsGivenUp();
  void anUnreachableServerIsSilent();
  void startVersionCheckAsksTheConfiguredServer();
  void announcementWaitsForARunningTranslation();
  void theAnnouncementNamesTheSiteOfTheSettings();
};

// The new version is to be had where the web-site command leads, the site set; with
// only the version server set, from that server: never from the address that only
// holds the place.
void NewVersionCheckTest::theAnnouncementNamesTheSiteOfTheSettings() {
  ShellServices s;
  struct Case {
    const char* webSite;
    const char* versionServer;
    QString named;
  };
  const Case cases[] = {
      {"https://sayt.az", "http://versiya.az", QStringLiteral("https://sayt.az")},
      {"", "http://versiya.az/", QStringLiteral("http://versiya.az")},
      {"", "", QString::fromLatin1(TVrnConst::kMakerSite)},
  };
  // Each case sets both keys before comparing, so no value from an earlier case carries over. The
  // second case shows a version server given with a trailing slash being named without it, and the
  // third shows that with both keys empty the built-in maker site is named.
  for (const Case& c : cases) {
    newSettings()->setValue(QStringLiteral("WebSite"), QString::fromLatin1(c.webSite));
    newSettings()->setValue(QStringLiteral("VersionServer"), QString::fromLatin1(c.versionServer));
    QCOMPARE(newVersionMessage(), QStringLiteral("Varonel tərcümə sisteminin yeni versiyası çıxıb\rZəhmət olmasa, ") +
                                      c.named + QStringLiteral(" saytından yeni versiyanı yükləyin"));
  }
  // Both keys are removed so that neither outlives this test.
  newSettings()->remove(QStringLiteral("WebSite"));
  newSettings()->remove(QStringLiteral("VersionServer"));
}

void NewVersionCheckTest::isNewerVersion_data() {
  QTest::addColumn<QString>("page");
  QTest::addColumn<bool>("newer");
  QTest::newRow("same") << "2.2.5.128" << false;
  QTest::newRow("same with break") << "2.2.5.128\r\n" << false;
  QTest::newRow("last piece higher") << "2.2.5.129" << true;
  QTest::newRow("third piece higher") << "2.2.6" << true;
  QTest::newRow("second piece higher") << "2.3" << true;
  QTest::newRow("first piece higher") << "3" << true;
  QTest::newRow("third piece decides") << "2.2.4.200" << false;
  QTest::newRow("fewer pieces") << "2.2" << false;
  QTest::newRow("trailing dot") << "2.2.5.129." << true;
  QTest::newRow("blanks around pieces") << " 2 . 2 . 5 . 129 " << true;
  QTest::newRow("not a number") << "2.2.x.129" << false;
  QTest::newRow("html") << "<html>2.3</html>" << false;
  QTest::newRow("empty") << "" << false;
  QTest::newRow("too large a piece") << "99999999999999999999999.1" << false;
  QTest::newRow("older first piece") << "1.9.9.999" << false;
}

void NewVersionCheckTest::isNewerVersion() {
  QFETCH(QString, page);
  QFETCH(bool, newer);
  QCOMPARE(IsNewerVersion(QStringLiteral("2.2.5.128"), page), newer);
}

void NewVersionCheckTest::pagesFromTheServer_data() {
  QTest::addColumn<QByteArray>("reply");
  QTest::addColumn<bool>("pageRead");
  QTest::addColumn<bool>("announced");
  // pageRead tells whether a page was taken at all. An empty body, a non-200 status or a reply
  // that is not HTTP count as no page. A 1 MiB body of nines is read but announces nothing.
  QTest::newRow("newer") << httpReply(200, "2.2.5.129\r\n") << true << true;
  QTest::newRow("same") << httpReply(200, "2.2.5.128") << true << false;
  QTest::newRow("garbage") << httpReply(200, "<html>no version here</html>") << true << false;
  QTest::newRow("empty page") << httpReply(200, "") << false << false;
  QTest::newRow("error status") << httpReply(404, "2.9") << false << false;
  QTest::newRow("oversized page") << httpReply(200, QByteArray(1 << 20, '9')) << true << false;
  QTest::newRow("not http") << QByteArray("hello\r\n") << false << false;
}

void NewVersionCheckTest::pagesFromTheServer() {
  QFETCH(QByteArray, reply);
  QFETCH(bool, pageRead);
  QFETCH(bool, announced);
  ShellServices s;
  // The flag starts as the opposite of the expected value, so the comparison proves the check
  // wrote it instead of leaving it as it was.
  s.variables.VersionPageRead = !pageRead;
  PageServer server(reply);
  runCheck(server.base() + QStringLiteral("/dev/version.html"));

  // The server keeps the raw request, so the request line shows the check asked for the URL's path
  // over HTTP/1.1.
  QVERIFY(server.request.startsWith("GET /dev/version.html HTTP/1.1\r\n"));
  QCOMPARE(s.variables.VersionPageRead, pageRead);
  QCOMPARE(s.variables.NewVersionFound, announced);
  QCOMPARE(s.boxes.size(), announced ? std::size_t(1) : std::size_t(0));
  if (announced) {
    QCOMPARE(s.boxes[0].type, vrn::DialogType::Information);
    QCOMPARE(testing_shell::textOf(s.boxes[0]), newVersionMessage());
    QVERIFY(testing_shell::textOf(s.boxes[0]).startsWith(
        QStringLiteral("Varonel tərcümə sisteminin yeni versiyası çıxıb\rZəhmət olmasa, ")));
  }
}

void NewVersionCheckTest::aSilentServerIsGivenUp() {
  ShellServices s;
  s.variables.VersionPageRead = true;
  s.variables.NewVersionFound = true;  // a finding of an earlier check stays
  PageServer server{QByteArray()};
  QElapsedTimer clock;
  clock.start();
  // The server accepts the connection but never answers. With a 300 ms timeout, the check must end
  // well inside runCheck's 5300 ms limit, and under 4000 ms shows it gave up on its own.
  runCheck(server.base() + QStringLiteral("/dev/version.html"), 300);
  QVERIFY(clock.elapsed() < 4000);
  // Giving up clears VersionPageRead but leaves NewVersionFound from the earlier check, and shows
  // no box.
  QVERIFY(!s.variables.VersionPageRead);
  QVERIFY(s.variables.NewVersionFound);
  QVERIFY(s.boxes.empty());
}

void NewVersionCheckTest::anUnreachableServerIsSilent() {
  ShellServices s;
  s.variables.VersionPageRead = true;
  quint16 port = 0;
  {
    // Listening takes a free loopback port, and the probe is destroyed at the end of the block, so
    // the check connects to a port that has no listener any more.
    QTcpServer probe;
    QVERIFY(probe.listen(QHostAddress::LocalHost));
    port = probe.serverPort();
  }
  runCheck(QStringLiteral("http://127.0.0.1:%1/dev/version.html").arg(port));
  QVERIFY(!s.variables.VersionPageRead);
  QVERIFY(s.boxes.empty());
}

void NewVersionCheckTest::startVersionCheckAsksTheConfiguredServer() {
  ShellServices s;
  // No server set: the site the program is built with only holds the place, and is
  // not asked; the check ends at once without a page.
  QVERIFY(versionPageUrl().isEmpty());
  s.variables.VersionPageRead = true;
  // StartVersionCheck hands back the thread, which deletes itself, so it is followed only through
  // a QPointer.
  QPointer<TNewVersionCheck> unasked(StartVersionCheck());
  QTRY_VERIFY_WITH_TIMEOUT(unasked.isNull(), 2000);
  QVERIFY(!s.variables.VersionPageRead);
  QVERIFY(s.boxes.empty());

  PageServer server(httpReply(200, "3.0"));
  newSettings()->setValue(QStringLiteral("VersionServer"), server.base() + QStringLiteral("/"));
  // A base given with a trailing slash gives "/dev/version.html" with no doubled slash.
  QCOMPARE(versionPageUrl(), server.base() + QStringLiteral("/dev/version.html"));
  QPointer<TNewVersionCheck> check(StartVersionCheck());
  QTRY_VERIFY_WITH_TIMEOUT(check.isNull(), 8000);
  QVERIFY(s.variables.VersionPageRead);
  QVERIFY(s.variables.NewVersionFound);
  QCOMPARE(s.boxes.size(), std::size_t(1));

  // A check still waiting when the program closes ends without findings.
  PageServer silent{QByteArray()};
  newSettings()->setValue(QStringLiteral("VersionServer"), silent.base());
  s.variables.VersionPageRead = true;
  QPointer<TNewVersionCheck> waiting(StartVersionCheck());
  // Waiting until the silent server has the request makes sure stopVersionChecks interrupts a
  // check that is in the middle of waiting for a reply.
  QTRY_VERIFY(!silent.request.isEmpty());
  stopVersionChecks();
  QVERIFY(waiting.isNull() || waiting->isFinished());
  // The stopped check leaves VersionPageRead as it was set, and the single box is still the one
  // from the earlier check.
  QVERIFY(s.variables.VersionPageRead);
  QCOMPARE(s.boxes.size(), std::size_t(1));
}

void NewVersionCheckTest::announcementWaitsForARunningTranslation() {
  ShellServices s;
  PageServer server(httpReply(200, "2.2.6"));
  {
    // While the session lives, the finding is recorded but no box is shown. After the session is
    // destroyed, QTRY runs events until the box appears.
    TranslationSession translation(nullptr);
    runCheck(server.base() + QStringLiteral("/dev/version.html"));
    QVERIFY(s.variables.NewVersionFound);
    QVERIFY(s.boxes.empty());
  }
  QTRY_COMPARE(s.boxes.size(), std::size_t(1));
}

QTEST_MAIN(NewVersionCheckTest)
#include "unNewVersionCheck_qtest.moc"
