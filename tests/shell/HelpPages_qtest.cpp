// The help pages the help command opens: shipped beside the program, every link
// between them leads to a page, and the page of commands names every command that
// has a key, with its key.
#include "Workbench.h"
#include "common/Hooks.h"
#include "shell/HelpWindow.h"

#include <QDir>
#include <QMenu>
#include <QMenuBar>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QToolButton>

#include <cstdlib>

using shell::HelpWindow;
using testing_shell::Workbench;

namespace {

// Reads the whole file as UTF-8 and gives an empty string when it cannot be opened, so a page
// missing from the build folder shows up as a mismatch in the comparison below.
QString pageText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

// The source help folder; the macro and the literal join into one string at compile time.
const QString kSourcePages = QStringLiteral(VARONEL_SOURCE_DIR "/shell/help");

// A left click on the link to `href` as the browser shows it.
void clickLink(QTextBrowser* browser, const QString& href) {
  // Each fragment is a run of text with one character format, so a link's whole text is one
  // fragment carrying its href.
  for (QTextBlock b = browser->document()->begin(); b.isValid(); b = b.next()) {
    for (auto it = b.begin(); !it.atEnd(); ++it) {
      const QTextFragment f = it.fragment();
      if (f.charFormat().anchorHref() != href) continue;
      QTextCursor c(browser->document());
      // Aims at the middle of the fragment so the click lands inside the link and not on its edge.
      // For example, a fragment at 10 with length 6 is clicked at 13.
      c.setPosition(f.position() + f.length() / 2);
      // cursorRect is in viewport coordinates, which is what the click on the viewport expects.
      const QPoint at = browser->cursorRect(c).center();
      QTest::mouseClick(browser->viewport(), Qt::LeftButton, {}, at);
      return;
    }
  }
  // Reached only when no fragment carries the href; QFAIL records the failure and leaves this
  // helper.
  QFAIL(qPrintable(QStringLiteral("no link to ") + href));
}

}  // namespace

class HelpPagesTest : public QObject {
  Q_OBJECT

private slots:
  void pagesAreShippedAndLinked() {
    const QDir source(kSourcePages);
    const QStringList pages = source.entryList({QStringLiteral("*.html")}, QDir::Files);
    QVERIFY(pages.contains(QStringLiteral("index.html")));
    QVERIFY(pages.size() >= 6);
    const QRegularExpression link(QStringLiteral("(?:href|src)=\"([^\"#:]+)\""));
    for (const QString& page : pages) {
      const QString text = pageText(source.filePath(page));
      QVERIFY2(text.contains(QStringLiteral("<html lang=\"az\">")), qPrintable(page));
      QVERIFY2(text.contains(QStringLiteral("<meta charset=\"utf-8\">")), qPrintable(page));
      for (auto m = link.globalMatch(text); m.hasNext();) {
        const QString target = m.next().captured(1);
        // Targets are resolved against the source folder, the folder of the page that names them.
        QVERIFY2(source.exists(target), qPrintable(page + QStringLiteral(" -> ") + target));
      }
      // The build puts every page beside the program.
      QCOMPARE(pageText(QStringLiteral(VARONEL_BINARY_DIR "/help/") + page), text);
    }
  }

  void helpWindowShowsThePagesAndFollowsTheirLinks() {
    Workbench w;
    // The program folder is set only around the trigger and cleared right after. The page found is
    // still the one under the build folder, so the window must resolve its path when the command
    // runs.
    vrn::setProgramFolder(VARONEL_BINARY_DIR);
    w.main.actHelp->trigger();
    vrn::setProgramFolder({});
    HelpWindow* help = w.main.helpWindow();
    QVERIFY(help);
    QVERIFY(QTest::qWaitForWindowExposed(help));
    QCOMPARE(help->page(), QUrl::fromLocalFile(QStringLiteral(VARONEL_BINARY_DIR "/help/index.html")));
    QCOMPARE(help->windowTitle(), QStringLiteral("Kömək — Varonel"));
    // Back starts disabled because there is no page before the first.
    QVERIFY(!help->btBack->isEnabled());
    if (const char* picture = std::getenv("VARONEL_SCREENSHOT")) QVERIFY(help->grab().save(picture));

    // A click on a link opens its page in the window; Back and the contents button
    // come back.
    clickLink(help->browser, QStringLiteral("emrler.html"));
    QCOMPARE(help->page().fileName(), QStringLiteral("emrler.html"));
    QCOMPARE(help->windowTitle(), QStringLiteral("Əmrlər və düymələr — Varonel"));
    QVERIFY(help->browser->toPlainText().contains(QStringLiteral("Miqyası böyüt")));
    QVERIFY(help->btBack->isEnabled());
    clickLink(help->browser, QStringLiteral("istiqametler.html"));
    QCOMPARE(help->page().fileName(), QStringLiteral("istiqametler.html"));
    QTest::mouseClick(help->btBack, Qt::LeftButton);
    QCOMPARE(help->page().fileName(), QStringLiteral("emrler.html"));
    QVERIFY(help->btForward->isEnabled());
    QTest::mouseClick(help->btContents, Qt::LeftButton);
    QCOMPARE(help->page().fileName(), QStringLiteral("index.html"));
    // Links between help pages stay inside the window; none of them reaches the desktop opener.
    QVERIFY(w.dialogs->openedUrls.isEmpty());
  }

  void addressesOutsideTheHelpGoToTheDesktop() {
    QTemporaryDir dir;
    const QString page = dir.filePath(QStringLiteral("index.html"));
    QVERIFY(testing_shell::writeFile(page, "<html><body><p><a href=\"https://example.org/x\">sayt</a> "
                                           "<a href=\"b.html\">b</a></p></body></html>"));
    QList<QUrl> opened;
    // The callback receives every address the window hands outside; returning true reports it as
    // opened.
    HelpWindow help([&](const QUrl& url) {
      opened << url;
      return true;
    });
    help.showContents(page);
    help.show();
    QVERIFY(QTest::qWaitForWindowExposed(&help));
    clickLink(help.browser, QStringLiteral("https://example.org/x"));
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral("https://example.org/x"))});
    // An outside link leaves the window on the page it was showing.
    QCOMPARE(help.page(), QUrl::fromLocalFile(page));
  }

  // Every menu path the pages name ("Fayl → Aç", "Fayl → Yadda saxla → Sənədi yadda
  // saxla") is one of the menus, and ends at a command, not at a submenu.
  void everyMenuPathOfThePagesEndsAtACommand() {
    Workbench w;
    const QDir source(kSourcePages);
    // Catches text in <b>…</b> or «…» that contains an arrow. Bold text without an arrow does not
    // match.
    const QRegularExpression path(QStringLiteral("(?:<b>|«)([^<»]*→[^<»]*)(?:</b>|»)"));
    int paths = 0;
    for (const QString& page : source.entryList({QStringLiteral("*.html")}, QDir::Files)) {
      const QString text = pageText(source.filePath(page));
      for (auto m = path.globalMatch(text); m.hasNext();) {
        const QString named = m.next().captured(1).simplified();
        // simplified() collapses line breaks and runs of spaces first, so a path wrapped in the
        // HTML still splits on " → ".
        const QStringList steps = named.split(QStringLiteral(" → "));
        QList<QAction*> entries = w.main.menuBar()->actions();
        const QAction* reached = nullptr;
        for (const QString& step : steps) {
          // Cleared for each step so a step that is missing fails instead of keeping the previous
          // match.
          reached = nullptr;
          for (const QAction* a : entries)
            if (!a->isSeparator() && a->text().remove(u'&') == step) reached = a;
          QVERIFY2(reached, qPrintable(page + QStringLiteral(": ") + named + QStringLiteral(" (") + step + u')'));
          // A command has no menu, so any step after it searches an empty list and fails.
          entries = reached->menu() ? reached->menu()->actions() : QList<QAction*>();
        }
        QVERIFY2(reached && !reached->menu(), qPrintable(page + QStringLiteral(": ") + named + QStringLiteral(" is a submenu")));
        ++paths;
      }
    }
    // Requires at least five paths, so a pattern that matches nothing cannot pass.
    QVERIFY(paths >= 5);
  }

  void commandPageNamesEveryKey() {
    Workbench w;
    const QString commands = pageText(kSourcePages + QStringLiteral("/emrler.html"));
    QVERIFY(!commands.isEmpty());
    int keyed = 0;
    // findChildren searches recursively, so actions held by menus and tool rows count too.
    for (const QAction* action : w.main.findChildren<QAction*>()) {
      const QKeySequence key = action->shortcut();
      if (key.isEmpty() || action->text().isEmpty()) continue;
      ++keyed;
      QString caption = action->text();
      caption.remove(u'&');
      // Only the caption before " (" and before '|' is looked for. For example, "Aç (Ctrl+O)|x"
      // becomes "Aç".
      caption = caption.section(QStringLiteral(" ("), 0, 0).section(u'|', 0, 0);
      QVERIFY2(commands.contains(caption), qPrintable(caption));
      // The key as the page writes it: each part in its own <kbd>.
      QStringList parts = key.toString(QKeySequence::NativeText).split(u'+');
      // Splitting "Ctrl++" on '+' gives "Ctrl", "", "". The empty parts would be skipped and the
      // plus lost, so the parts are set by hand. The keypad's Ctrl+Num++ ends in "++" too.
      if (key.toString().endsWith(QStringLiteral("++"))) parts = {QStringLiteral("Ctrl"), QStringLiteral("+")};
      QString written;
      for (const QString& part : parts) {
        // The zoom keys sit on the numeric pad; the page names the key itself.
        if (part.isEmpty() || part == QLatin1String("Num")) continue;
        if (!written.isEmpty()) written += u'+';
        // For example, F9 alone gives "<kbd>F9</kbd>", and Ctrl+P gives
        // "<kbd>Ctrl</kbd>+<kbd>P</kbd>".
        written += QStringLiteral("<kbd>%1</kbd>").arg(part);
      }
      QVERIFY2(commands.contains(written), qPrintable(caption + QStringLiteral(": ") + written));
    }
    // Requires at least 15 keyed actions, so a menu that built no actions cannot pass unnoticed.
    QVERIFY(keyed >= 15);
  }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPages_qtest.moc"
