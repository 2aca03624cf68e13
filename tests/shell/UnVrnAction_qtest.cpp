/*
 * Tests the shell's action services over the fake engines of ShellServices: each direction is
 * loaded once, failures show Azerbaijani error boxes, and unloads follow a fixed order. They also
 * cover the document name counter, the window placement and switches kept in the settings,
 * disabling windows around a translation, and the refusal of requests started from inside another
 * one. Every test builds its own ShellServices, whose engines count loads, unloads and texts and
 * whose boxes list records each dialog shown. A test that points a global window pointer such as
 * fmVaronelMain or fmRecommendations at a local window sets it back to null before that window is
 * destroyed.
 */
#include "ShellServices.h"
#include "shell/MAIN.h"
#include "shell/UnFmDBLoadProgress.h"
#include "shell/UnFmProgress.h"
#include "shell/unFmRecommendations.h"

#include <QCheckBox>
#include <QDir>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QStatusBar>
#include <QTest>

#include <map>
#include <optional>

using namespace shell;
using testing_shell::ShellServices;
using testing_shell::textOf;

class UnVrnActionTest : public QObject {
  Q_OBJECT
private slots:
  void loadDirectionLoadsEachDirectionOnce();
  void failedLoadIsReportedAndTriedAgainOnNextUse();
  void loadingWindowAndHourglassOnlyWhereAsked();
  void unloadForgetsTheDirectionAndUnloadAllGoesInOrder();
  void documentNamesCountFromOneAfterRestore();
  void placementFallsBackToTheWorkArea();
  void restoreAppliesPlacementCaptionAndAdviceBox();
  void savedSettingsAreReadBack();
  void variantsSwitchIsKeptAcrossStarts();
  void theStoredRectangleIsTheWindowsFrame();
  void aFailedSaveOfTheSettingsSpeaksAzerbaijani();
  void disableFormsLeavesOnlyTheProgressWindow();
  void translateTextRefusesASecondTextFromInsideTheFirst();
  void nothingStartsWhileALoadRuns();
};

void UnVrnActionTest::loadDirectionLoadsEachDirectionOnce() {
  ShellServices s;
  QVERIFY(s.action.LoadDirection(0, false));
  QVERIFY(s.action.LoadDirection(0, true));
  QVERIFY(s.action.LoadDirection(2, true));
  QVERIFY(s.action.LoadDirection(2, false));
  QCOMPARE(s.engines[0].loads, 1);
  QCOMPARE(s.engines[1].loads, 0);
  QCOMPARE(s.engines[2].loads, 1);
  // LoadedDirections lists the loaded directions in load order, each number followed by a space; a
  // second LoadDirection of an already loaded direction, with either flag, adds nothing and does
  // not reach the engine.
  QCOMPARE(s.action.LoadedDirections, std::string("0 2 "));
  QVERIFY(s.action.IsDirectionLoaded(0));
  QVERIFY(!s.action.IsDirectionLoaded(1));
  QVERIFY(s.boxes.empty());
}

void UnVrnActionTest::failedLoadIsReportedAndTriedAgainOnNextUse() {
  ShellServices s;
  // Only the fake's first load fails, so the retry at the next use succeeds, the load count
  // reaches 2, and the box count staying at one shows that a successful load opens no box.
  s.engines[1].loadFailures = 1;
  QVERIFY(!s.action.LoadDirection(1, true));
  QVERIFY(!s.action.IsDirectionLoaded(1));
  QCOMPARE(s.boxes.size(), std::size_t(1));
  QCOMPARE(textOf(s.boxes[0]), QStringLiteral("Bazanı yükləyərkən səhv yarandı"));
  QCOMPARE(s.boxes[0].type, vrn::DialogType::Error);

  QVERIFY(s.action.LoadDirection(1, true));
  QCOMPARE(s.engines[1].loads, 2);
  QVERIFY(s.action.IsDirectionLoaded(1));
  QCOMPARE(s.boxes.size(), std::size_t(1));
}

void UnVrnActionTest::loadingWindowAndHourglassOnlyWhereAsked() {
  ShellServices s;
  TfmDBLoadProgress loading;
  fmDBLoadProgress = &loading;
  struct Seen {
    bool window;
    bool hourglass;
  };
  std::vector<Seen> seen;
  for (int d = 0; d < kDirectionCount; ++d) {
    // Each direction's load entry is replaced by one that records, at the moment the engine loads,
    // whether the loading window is visible and whether the override cursor is the wait cursor.
    DirectionEntries e = s.engines[d].Entries();
    e.load = [&seen, &loading] {
      const QCursor* c = QGuiApplication::overrideCursor();
      seen.push_back({loading.isVisible(), c && c->shape() == Qt::WaitCursor});
    };
    setDirectionEntries(d, e);
  }

  // At start-up: no main window yet, and no loading window asked for.
  QVERIFY(s.action.LoadDirection(0, false));
  {
    TfmVaronelMain main;
    fmVaronelMain = &main;
    QVERIFY(s.action.LoadDirection(1, true));
    QVERIFY(s.action.LoadDirection(1, true));  // loaded already: nothing shows
    QVERIFY(s.action.LoadDirection(2, false));
    fmVaronelMain = nullptr;
  }
  fmDBLoadProgress = nullptr;

  // Three records, not four, because the repeated load of direction 1 never reaches the engine;
  // the cases read: no main window and no request gives neither, a request with a main window
  // gives both, and no request with a main window gives only the hourglass.
  QCOMPARE(seen.size(), std::size_t(3));
  QVERIFY(!seen[0].window && !seen[0].hourglass);
  QVERIFY(seen[1].window && seen[1].hourglass);
  QVERIFY(!seen[2].window && seen[2].hourglass);
  QVERIFY(!loading.isVisible());
  QVERIFY(!QGuiApplication::overrideCursor());
}

void UnVrnActionTest::unloadForgetsTheDirectionAndUnloadAllGoesInOrder() {
  ShellServices s;
  // A direction that was never loaded returns false and its engine's unload is not called.
  QVERIFY(!s.action.UnloadDirection(1));  // not loaded: nothing to free
  QCOMPARE(s.engines[1].unloads, 0);

  std::vector<int> order;
  for (int d = 0; d < kDirectionCount; ++d) {
    DirectionEntries e = s.engines[d].Entries();
    e.unload = [&order, d] { order.push_back(d); };
    setDirectionEntries(d, e);
  }
  // Loaded in the order 2, 0, 1, yet UnloadAllOnClose is expected to free them as 0, 1, 2, by
  // direction number rather than by load order.
  for (int d : {2, 0, 1}) QVERIFY(s.action.LoadDirection(d, false));
  s.action.UnloadAllOnClose();
  QCOMPARE(order, (std::vector<int>{0, 1, 2}));
  for (int d = 0; d < kDirectionCount; ++d) QVERIFY(!s.action.IsDirectionLoaded(d));

  // A failed unload is reported, and the direction counts as unloaded all the same.
  setDirectionEntries(0, s.engines[0].Entries());
  s.engines[0].unloadFails = true;
  QVERIFY(s.action.LoadDirection(0, false));
  QVERIFY(!s.action.UnloadDirection(0));
  QVERIFY(!s.action.IsDirectionLoaded(0));
  QCOMPARE(s.boxes.size(), std::size_t(1));
  QCOMPARE(textOf(s.boxes[0]), QStringLiteral("Bazanı yaddaşdan silərkən səhv yarandı"));
}

void UnVrnActionTest::documentNamesCountFromOneAfterRestore() {
  ShellServices s;
  QWidget main;
  // The counter is set high before RestoreMainWindow to show that restoring resets it: the names
  // start again at Sənəd1, and after three names the counter holds 3, the number of the last name
  // handed out.
  s.action.DocumentCounter = 41;
  s.action.RestoreMainWindow(&main);
  QCOMPARE(s.action.NextDocumentName(), QStringLiteral("Sənəd1"));
  QCOMPARE(s.action.NextDocumentName(), QStringLiteral("Sənəd2"));
  QCOMPARE(s.action.NextDocumentName(), QStringLiteral("Sənəd3"));
  QCOMPARE(s.action.DocumentCounter, 3);
}

void UnVrnActionTest::placementFallsBackToTheWorkArea() {
  const QRect area(10, 20, 1000, 700);
  const QRect stored(50, 40, 640, 480);
  struct Case {
    const char* name;
    std::map<QString, QVariant> values;
    std::optional<Qt::WindowState> state;  // none: the work area in the normal state
  };
  const std::map<QString, QVariant> all = {{"fTop", 40},  {"fLeft", 50},        {"fWidth", 640},
                                           {"fHeight", 480}, {"fWindowState", 0}};
  auto with = [&](const char* key, QVariant v) {
    auto values = all;
    if (v.isValid())
      values[QString::fromLatin1(key)] = v;
    else
      values.erase(QString::fromLatin1(key));
    return values;
  };
  // The stored rectangle is used only when all five keys are present and numeric and the low 8
  // bits of fWindowState are 0, 1 or 2; so 0x102 reads as 2 and gives maximised, while 3, 7 and -1
  // fall back to the work area in the normal state.
  const Case cases[] = {
      {"first run", {}, std::nullopt},
      {"normal", all, Qt::WindowNoState},
      {"minimised", with("fWindowState", 1), Qt::WindowMinimized},
      {"maximised", with("fWindowState", 2), Qt::WindowMaximized},
      {"state 3", with("fWindowState", 3), std::nullopt},
      {"state 7", with("fWindowState", 7), std::nullopt},
      {"state -1", with("fWindowState", -1), std::nullopt},
      {"only the low 8 bits count", with("fWindowState", 0x102), Qt::WindowMaximized},
      {"width missing", with("fWidth", QVariant()), std::nullopt},
      {"state missing", with("fWindowState", QVariant()), std::nullopt},
      {"top not a number", with("fTop", QStringLiteral("yuxarı")), std::nullopt},
  };
  for (const auto& c : cases) {
    ShellServices s;
    {
      auto settings = newSettings();
      for (const auto& [key, value] : c.values) settings->setValue(key, value);
    }
    const WindowPlacement p = ReadWindowPlacement(area);
    if (c.state) {
      QVERIFY2(p.rect == stored, c.name);
      QVERIFY2(p.state == *c.state, c.name);
    } else {
      QVERIFY2(p.rect == area, c.name);
      QVERIFY2(p.state == Qt::WindowNoState, c.name);
    }
  }
}

void UnVrnActionTest::restoreAppliesPlacementCaptionAndAdviceBox() {
  ShellServices s;
  setApplicationTitle(QStringLiteral("Varonel 2.2 beta"));
  TfmRecommendations advice;
  fmRecommendations = &advice;
  {
    // With nothing stored, the first window takes the size of the primary screen's available
    // geometry and leaves the advice box's checkbox clear; creating the window also sets the RTF
    // clipboard format name.
    TfmVaronelMain main;  // its creation restores the placement
    QCOMPARE(main.windowTitle(), QStringLiteral("Varonel 2.2 beta"));
    QCOMPARE(main.size(), QGuiApplication::primaryScreen()->availableGeometry().size());
    QVERIFY(!advice.cbDontShow->isChecked());
    QCOMPARE(s.variables.RtfClipboardFormat, QStringLiteral("text/rtf"));
  }
  {
    auto settings = newSettings();
    settings->setValue("fTop", 30);
    settings->setValue("fLeft", 60);
    settings->setValue("fWidth", 700);
    settings->setValue("fHeight", 500);
    settings->setValue("fWindowState", 2);
    settings->setValue("ShowRecommendations", 1);
  }
  {
    TfmVaronelMain main;
    // fLeft gives the x and fTop the y of the position, and ShowRecommendations 1 ticks
    // cbDontShow.
    QCOMPARE(main.pos(), QPoint(60, 30));
    QCOMPARE(main.size(), QSize(700, 500));
    QVERIFY(main.windowState() & Qt::WindowMaximized);
    QVERIFY(advice.cbDontShow->isChecked());
  }
  fmRecommendations = nullptr;
  // The title is set back to empty so that later windows in this run do not carry it.
  setApplicationTitle(QString());
}

void UnVrnActionTest::savedSettingsAreReadBack() {
  ShellServices s;
  TfmRecommendations advice;
  fmRecommendations = &advice;
  TfmVaronelMain main;
  fmVaronelMain = &main;
  main.move(70, 80);
  main.resize(610, 420);
  advice.cbDontShow->setChecked(true);
  s.action.SaveSettings();
  fmVaronelMain = nullptr;
  fmRecommendations = nullptr;

  // A one-pixel area is passed so that only a stored rectangle could produce the expected 610 by
  // 420 result; a checked cbDontShow is written as ShowRecommendations 1 and a normal window as
  // state 0.
  const WindowPlacement p = ReadWindowPlacement(QRect(0, 0, 1, 1));
  QCOMPARE(p.rect, QRect(70, 80, 610, 420));
  QCOMPARE(p.state, Qt::WindowNoState);
  auto settings = newSettings();
  QCOMPARE(settings->value("ShowRecommendations").toInt(), 1);
  QCOMPARE(settings->value("fWindowState").toInt(), 0);
}

void UnVrnActionTest::theStoredRectangleIsTheWindowsFrame() {
  // The test platform gives windows a frame of a few pixels, as a window manager does.
  const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
  {
    // A first start: the whole window, frame and status bar, lies in the work area.
    ShellServices s;
    TfmVaronelMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    // On a first start the frame, not just the client area, is fitted to the work area, which
    // keeps the status bar's bottom-right corner inside it.
    QTRY_COMPARE(main.frameGeometry(), area);
    QVERIFY(area.contains(main.statusBar()->mapToGlobal(main.statusBar()->rect().bottomRight())));
  }
  {
    // A stored placement comes back as it was written.
    ShellServices s;
    const QRect stored(40, 50, 640, 480);
    {
      TfmVaronelMain main;
      fmVaronelMain = &main;
      main.show();
      QVERIFY(QTest::qWaitForWindowExposed(&main));
      // placeFrame sets the frame rectangle; SaveSettings stores that frame, ReadWindowPlacement
      // returns it unchanged, and a new window shows the same frame.
      placeFrame(main, stored);
      QTRY_COMPARE(main.frameGeometry(), stored);
      s.action.SaveSettings();
      fmVaronelMain = nullptr;
    }
    QCOMPARE(ReadWindowPlacement(area).rect, stored);
    TfmVaronelMain main;
    main.show();
    QVERIFY(QTest::qWaitForWindowExposed(&main));
    QTRY_COMPARE(main.frameGeometry(), stored);
  }
}

void UnVrnActionTest::variantsSwitchIsKeptAcrossStarts() {
  struct Case {
    QVariant stored;  // invalid: never written
    bool down;
  };
  // A value that was never written or is not a number ("xeyr") leaves the switch down; 0 turns it
  // off and 1 on.
  const Case kCases[] = {{QVariant(), true}, {0, false}, {1, true}, {QStringLiteral("xeyr"), true}};
  for (const Case& c : kCases) {
    ShellServices s;
    if (c.stored.isValid()) newSettings()->setValue("ShowVariants", c.stored);
    TfmVaronelMain main;
    QCOMPARE(main.VariantsOn(), c.down);
    QCOMPARE(main.actVariants->isChecked(), c.down);
  }
  // Switched by the user, it is written when the program closes and read at its next
  // start.
  ShellServices s;
  for (bool down : {false, true}) {
    {
      TfmVaronelMain main;
      fmVaronelMain = &main;
      // The action is run only when the state differs, so each pass ends with the wanted state
      // before close, which must return true.
      if (main.VariantsOn() != down) main.actVariantsExecute();
      QVERIFY(main.close());
      fmVaronelMain = nullptr;
    }
    TfmVaronelMain next;
    QCOMPARE(next.VariantsOn(), down);
  }
}

void UnVrnActionTest::aFailedSaveOfTheSettingsSpeaksAzerbaijani() {
  ShellServices s;
  // A folder where the settings file belongs: the write fails.
  const QString file = newSettings()->fileName();
  // Making a directory at the settings file's own path makes the write fail; if SaveSettings threw
  // nothing, message would stay empty and the comparison would fail.
  QVERIFY(QDir().mkpath(file));
  QString message;
  try {
    s.action.SaveSettings();
  } catch (const std::runtime_error& e) {
    message = QString::fromStdString(e.what());
  }
  QCOMPARE(message, QStringLiteral("Səhv! Parametrləri yazmaq mümkün olmadı. (%1)").arg(file));
}

void UnVrnActionTest::disableFormsLeavesOnlyTheProgressWindow() {
  ShellServices s;
  TfmVaronelMain main;
  TfmProgress progress;
  // The loading window is never assigned to fmDBLoadProgress, yet it is expected to be disabled
  // with the main window; only the window in fmProgress and its stop button stay enabled.
  TfmDBLoadProgress loading;
  fmProgress = &progress;
  s.action.DisableForms();
  QVERIFY(!main.isEnabled());
  QVERIFY(!loading.isEnabled());
  QVERIFY(progress.isEnabled());
  QVERIFY(progress.btStop->isEnabled());
  s.action.EnableForms();
  QVERIFY(main.isEnabled());
  QVERIFY(loading.isEnabled());
  fmProgress = nullptr;
}

void UnVrnActionTest::translateTextRefusesASecondTextFromInsideTheFirst() {
  ShellServices s;
  QString inner = QStringLiteral("untouched");
  int pumps = 0;
  // The hook runs while the first translation pumps messages; the nested TranslateText must leave
  // inner untouched and never reach the engine, so its text count stays at 1.
  vrn::setProcessMessagesHook([&] {
    if (++pumps == 1) s.action.TranslateText(QStringLiteral("Ikinci."), 1, false, inner);
  });
  QString result;
  s.action.TranslateText(QStringLiteral("Bir. Iki."), 1, false, result);
  QCOMPARE(result, QStringLiteral("BIR. IKI."));
  QCOMPARE(inner, QStringLiteral("untouched"));
  QCOMPARE(s.engines[1].texts, 1);
  // Once the first has ended, the next text runs.
  s.action.TranslateText(QStringLiteral("Uc."), 1, false, inner);
  QCOMPARE(inner, QStringLiteral("UC."));
}

void UnVrnActionTest::nothingStartsWhileALoadRuns() {
  ShellServices s;
  QString result = QStringLiteral("untouched");
  bool nestedLoad = true, nestedUnload = true;
  // duringLoad runs inside direction 0's load; a nested load of 1, an unload of the already loaded
  // 2 and a translation in 2 are all refused.
  s.engines[0].duringLoad = [&] {
    nestedLoad = s.action.LoadDirection(1, false);
    nestedUnload = s.action.UnloadDirection(2);
    s.action.TranslateText(QStringLiteral("Bir."), 2, false, result);
  };
  QVERIFY(s.action.LoadDirection(2, false));
  QVERIFY(s.action.LoadDirection(0, true));
  QVERIFY(!nestedLoad);
  QVERIFY(!nestedUnload);
  QCOMPARE(s.engines[1].loads, 0);
  QCOMPARE(s.engines[2].unloads, 0);
  QCOMPARE(s.engines[2].texts, 0);
  QCOMPARE(result, QStringLiteral("untouched"));
  // "2 0 " shows direction 1 was never added by the refused nested load.
  QCOMPARE(s.action.LoadedDirections, std::string("2 0 "));
  // Once the load is over, the same requests go through.
  s.engines[0].duringLoad = nullptr;
  QVERIFY(s.action.LoadDirection(1, false));
  s.action.TranslateText(QStringLiteral("Bir."), 2, false, result);
  QCOMPARE(s.engines[2].texts, 1);
}

QTEST_MAIN(UnVrnActionTest)
#include "UnVrnAction_qtest.moc"
