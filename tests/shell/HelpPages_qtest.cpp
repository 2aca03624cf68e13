// The help pages the help command opens: shipped beside the program, every link
// between them leads to a page, and the page of commands names every command that
// has a key, with its key.
#include "Workbench.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTest>

using testing_shell::Workbench;

namespace {

QString pageText(const QString& path) {
  QFile file(path);
  if (!file.open(QIODevice::ReadOnly)) return {};
  return QString::fromUtf8(file.readAll());
}

const QString kSourcePages = QStringLiteral(VARONEL_SOURCE_DIR "/shell/help");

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
        QVERIFY2(source.exists(target), qPrintable(page + QStringLiteral(" -> ") + target));
      }
      // The build puts every page beside the program.
      QCOMPARE(pageText(QStringLiteral(VARONEL_BINARY_DIR "/help/") + page), text);
    }
  }

  void commandPageNamesEveryKey() {
    Workbench w;
    const QString commands = pageText(kSourcePages + QStringLiteral("/emrler.html"));
    QVERIFY(!commands.isEmpty());
    int keyed = 0;
    for (const QAction* action : w.main.findChildren<QAction*>()) {
      const QKeySequence key = action->shortcut();
      if (key.isEmpty() || action->text().isEmpty()) continue;
      ++keyed;
      QString caption = action->text();
      caption.remove(u'&');
      caption = caption.section(QStringLiteral(" ("), 0, 0).section(u'|', 0, 0);
      QVERIFY2(commands.contains(caption), qPrintable(caption));
      // The key as the page writes it: each part in its own <kbd>.
      QStringList parts = key.toString(QKeySequence::NativeText).split(u'+');
      if (key.toString().endsWith(QStringLiteral("++"))) parts = {QStringLiteral("Ctrl"), QStringLiteral("+")};
      QString written;
      for (const QString& part : parts) {
        // The zoom keys sit on the numeric pad; the page names the key itself.
        if (part.isEmpty() || part == QLatin1String("Num")) continue;
        if (!written.isEmpty()) written += u'+';
        written += QStringLiteral("<kbd>%1</kbd>").arg(part);
      }
      QVERIFY2(commands.contains(written), qPrintable(caption + QStringLiteral(": ") + written));
    }
    QVERIFY(keyed >= 15);
  }
};

QTEST_MAIN(HelpPagesTest)
#include "HelpPages_qtest.moc"
