// What the main window does for start-up, the callbacks and closing; and the small
// windows start-up makes.
#include "ShellServices.h"
#include "common/Errors.h"
#include "shell/MAIN.h"
#include "shell/UnFmDBLoadProgress.h"
#include "shell/UnFmSplash.h"
#include "shell/unFmRecommendations.h"

#include <QCheckBox>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

using namespace shell;
using testing_shell::ShellServices;
using testing_shell::TestDocument;

class MainWindowTest : public QObject {
  Q_OBJECT
private slots:
  void activeChildEndsTheActionSilentlyWithoutADocument();
  void closingUnloadsEveryDirectionThenWritesTheSettings();
  void closingIsRefusedWhileATranslationRuns();
  void firstShowOpensTheAdviceWindowUnlessSwitchedOff();
  void startUpWindowsCarryTheirTexts();
};

void MainWindowTest::activeChildEndsTheActionSilentlyWithoutADocument() {
  ShellServices s;
  TfmVaronelMain main;
  bool aborted = false;
  try {
    main.ActiveChild();
  } catch (const vrn::SilentAbort&) {
    aborted = true;
  }
  QVERIFY(aborted);
  auto* doc = new TestDocument;
  main.mdiArea->addSubWindow(doc)->show();
  QCOMPARE(main.ActiveChild(), static_cast<TranslationTarget*>(doc));
}

void MainWindowTest::closingUnloadsEveryDirectionThenWritesTheSettings() {
  ShellServices s;
  TfmVaronelMain main;
  fmVaronelMain = &main;
  main.move(33, 44);
  QVERIFY(s.action.LoadDirection(0, false));
  QVERIFY(s.action.LoadDirection(2, false));
  // The settings are written after the unload: the unload sees none written yet.
  bool settingsWrittenBeforeUnload = true;
  DirectionEntries e = s.engines[2].Entries();
  e.unload = [&] { settingsWrittenBeforeUnload = NewSettings()->contains("fLeft"); };
  SetDirectionEntries(2, e);

  QVERIFY(main.close());
  fmVaronelMain = nullptr;
  QCOMPARE(s.engines[0].unloads, 1);
  QVERIFY(!settingsWrittenBeforeUnload);
  QVERIFY(s.action.LoadedDirections.find_first_not_of(' ') == std::string::npos);
  QCOMPARE(NewSettings()->value("fLeft").toInt(), 33);
}

void MainWindowTest::closingIsRefusedWhileATranslationRuns() {
  ShellServices s;
  TfmVaronelMain main;
  main.show();
  QVERIFY(s.action.LoadDirection(0, false));
  bool closedInside = true;
  vrn::setProcessMessagesHook([&] { closedInside = main.close(); });
  QString result;
  s.action.TranslateText(QStringLiteral("Bir."), 0, true, result);
  QVERIFY(!closedInside);
  QVERIFY(main.isVisible());
  QCOMPARE(s.engines[0].unloads, 0);
  QVERIFY(main.close());
}

void MainWindowTest::firstShowOpensTheAdviceWindowUnlessSwitchedOff() {
  ShellServices s;
  for (bool dontShow : {false, true}) {
    TfmRecommendations advice;
    fmRecommendations = &advice;
    // The main window's creation ticks the box from the settings.
    NewSettings()->setValue("ShowRecommendations", dontShow ? 1 : 0);
    {
      TfmVaronelMain main;
      main.show();
      QCOMPARE(advice.isVisible(), !dontShow);
      advice.hide();
      main.hide();
      main.show();  // only the first show opens it
      QVERIFY(!advice.isVisible());
    }
    fmRecommendations = nullptr;
  }
}

void MainWindowTest::startUpWindowsCarryTheirTexts() {
  TfmDBLoadProgress loading;
  QCOMPARE(loading.windowTitle(), QStringLiteral("Varonel"));
  QCOMPARE(loading.lbLoading->text(), QStringLiteral("yüklənir..."));
  QVERIFY(loading.lbLoading->font().bold());
  QVERIFY((loading.windowFlags() & Qt::WindowType_Mask) == Qt::Tool);

  TfmRecommendations advice;
  QCOMPARE(advice.windowTitle(), QStringLiteral("Varonel"));
  QCOMPARE(advice.size(), QSize(669, 265));
  QCOMPARE(advice.lbHeading->text(), QStringLiteral("DİQQƏT! İSTİFADƏ ETMƏZDƏN ÖNCƏ OXUYUN!"));
  QCOMPARE(advice.cbDontShow->text(), QStringLiteral("Proqram açılanda göstərmə"));
  QCOMPARE(advice.lbLink->text(), QStringLiteral("» Daha ətraflı"));
  QVERIFY(advice.lbLink->font().bold() && advice.lbLink->font().underline());
  advice.lbLinkMouseEnter();
  QVERIFY(advice.lbLink->font().bold() && !advice.lbLink->font().underline());
  const QStringList lines = RecommendationLines();
  QCOMPARE(lines.size(), 12);
  QCOMPARE(lines.first(), QStringLiteral("Bu tərcümə sistemi mətnin ümumi mənasını çatdıra bilən, "
                                         "kifayət qədər anlaşıqlı tərcümə almağa imkan "));
  // Lines ending in a blank run on; the empty lines stay paragraph breaks.
  const QStringList paragraphs = advice.reText->toPlainText().split(QLatin1Char('\n'));
  QCOMPARE(paragraphs.size(), 7);
  QCOMPARE(paragraphs[0], lines[0] + lines[1]);
  QVERIFY(paragraphs[1].isEmpty());
  QCOMPARE(paragraphs[2], lines[3] + lines[4] + lines[5] + lines[6]);
  QCOMPARE(paragraphs.last(), lines.last());

  TfmSplash splash;
  QCOMPARE(splash.size(), QSize(389, 226));
  QVERIFY(splash.windowFlags() & Qt::FramelessWindowHint);
  QVERIFY(!splash.grab().isNull());
}

QTEST_MAIN(MainWindowTest)
#include "MAIN_qtest.moc"
