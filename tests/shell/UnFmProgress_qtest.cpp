// The progress window, and a whole translate request through it: the engine's
// callbacks, the stop button, where the sentences go, and hand-overs that arrive
// while the engine runs the message loop.
#include "ShellServices.h"
#include "shell/MAIN.h"
#include "shell/SingleInstance.h"
#include "shell/TranslateRequest.h"
#include "shell/UnFmProgress.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include <climits>
#include <stdexcept>

using namespace shell;
using testing_shell::ShellServices;
using testing_shell::TestDocument;

namespace {

// The request as a document window runs it around the engine.
bool runTranslation(TestDocument& doc, const QString& text, bool variants = true) {
  return runTranslateRequest(doc, text, doc.direction, variants, {});
}

// The services with a main window and a progress window.
struct Windows {
  Windows() {
    fmVaronelMain = &main;
    fmProgress = &progress;
  }
  ~Windows() {
    fmProgress = nullptr;
    fmVaronelMain = nullptr;
  }
  QMdiSubWindow* add(TestDocument* doc) {
    QMdiSubWindow* sub = main.mdiArea->addSubWindow(doc);
    sub->show();
    main.mdiArea->setActiveSubWindow(sub);
    return sub;
  }
  ShellServices services;
  TfmVaronelMain main;
  TfmProgress progress;
};

}  // namespace

class UnFmProgressTest : public QObject {
  Q_OBJECT
private slots:
  void percentIsTheWholePartAndNeverDividesByZeroOrOverflows();
  void stepsStopAtTheMaximum();
  void startShowsTheRunningStateFromZero();
  void fullTranslationFillsTheBarAndTheRequestingDocument();
  void escStopsOnceAfterTheSentenceInHand();
  void escWhileTheDocumentIsPreparedNeverReachesIt();
  void stopIsHeardWhileTheDocumentIsPrepared();
  void sentencesGoToTheDocumentThatAskedWhateverIsActive();
  void withoutARequesterSentencesGoToTheActiveDocument();
  void handOverDuringTranslationWaitsUntilItHasEnded();
  void aFailingStepSkipsTheRestAndTheCleanUpStillRuns();
  void theWindowThatWasActiveIsActiveAgainWithItsFocus();
};

void UnFmProgressTest::percentIsTheWholePartAndNeverDividesByZeroOrOverflows() {
  struct Case {
    int position, max;
    const char* text;
  };
  const Case cases[] = {
      {0, 100, "0%"},          {37, 100, "37%"},
      {1, 3, "33%"},           {2, 3, "66%"},
      {100, 100, "100%"},      {5, 0, "0%"},
      {0, 0, "0%"},            {25'000'000, 30'000'000, "83%"},
      {INT_MAX, INT_MAX, "100%"}, {INT_MAX - 1, INT_MAX, "99%"},
  };
  for (const auto& c : cases)
    QVERIFY2(progressPercent(c.position, c.max) == QLatin1String(c.text),
             qPrintable(QStringLiteral("%1/%2 -> %3")
                            .arg(c.position)
                            .arg(c.max)
                            .arg(progressPercent(c.position, c.max))));
}

void UnFmProgressTest::stepsStopAtTheMaximum() {
  TfmProgress progress;
  progress.Start();
  progress.SetMax(10);
  progress.StepBy(4);
  QCOMPARE(progress.lbProgress->text(), QStringLiteral("40%"));
  progress.StepBy(4);
  progress.StepBy(4);
  QCOMPARE(progress.position(), 10);
  QCOMPARE(progress.pBar->value(), 10);
  QCOMPARE(progress.lbProgress->text(), QStringLiteral("100%"));
  progress.StepBy(INT_MAX);
  QCOMPARE(progress.position(), 10);

  // An empty text: the label reads 0% and the bar does not turn into a busy indicator.
  progress.Start();
  progress.SetMax(0);
  progress.StepBy(3);
  QCOMPARE(progress.lbProgress->text(), QStringLiteral("0%"));
  QVERIFY(progress.pBar->maximum() > progress.pBar->minimum());
}

void UnFmProgressTest::startShowsTheRunningStateFromZero() {
  ShellServices s;
  TfmProgress progress;
  QCOMPARE(progress.windowTitle(), QStringLiteral("Varonel"));
  QCOMPARE(progress.btStop->text(), QStringLiteral("Dayandır (Esc)"));
  QCOMPARE(progress.lbDocPreparing->text(), QStringLiteral("Sənəd hazırlanır..."));
  QVERIFY(progress.windowFlags() & Qt::WindowStaysOnTopHint);

  progress.SetMax(50);
  progress.StepBy(20);
  progress.ShowPreparing();
  s.variables.StopRequested = true;
  progress.Start();
  QVERIFY(progress.isVisible());
  QVERIFY(!s.variables.StopRequested);
  QVERIFY(progress.isRunningState());
  QVERIFY(progress.pBar->isVisible() && progress.lbProgress->isVisible());
  QVERIFY(!progress.lbDocPreparing->isVisible());
  QCOMPARE(progress.position(), 0);
  QCOMPARE(progress.lbProgress->text(), QStringLiteral("0%"));

  progress.ShowPreparing();
  QVERIFY(progress.lbDocPreparing->isVisible());
  QVERIFY(!progress.btStop->isVisible() && !progress.pBar->isVisible() &&
          !progress.lbProgress->isVisible());
}

void UnFmProgressTest::fullTranslationFillsTheBarAndTheRequestingDocument() {
  Windows w;
  w.services.engines[0].unknownWords = {QStringLiteral("zorb").toStdU16String()};
  auto* doc = new TestDocument(0);
  w.add(doc);
  const QString text = QStringLiteral("A zorb.\r\nTwo words! Three");
  QVERIFY(runTranslation(*doc, text, false));

  QCOMPARE(w.progress.maximum(), text.size());
  QCOMPARE(w.progress.position(), text.size());
  QCOMPARE(w.progress.lbProgress->text(), QStringLiteral("100%"));
  QVERIFY(!w.progress.isVisible());
  QVERIFY(w.main.isEnabled());
  QVERIFY(!w.services.engines[0].lastVariants);

  // Every value the engine delivered reaches the document unchanged.
  const auto& sent = w.services.engines[0].deliveries;
  QCOMPARE(doc->sentences.size(), sent.size());
  for (std::size_t i = 0; i < sent.size(); ++i) {
    const auto& got = doc->sentences[i];
    QCOMPARE(got.text, QString::fromStdU16String(sent[i].text));
    QCOMPARE(got.origStart, sent[i].sourceStart);
    QCOMPARE(got.origEnd, sent[i].sourceEnd);
    QCOMPARE(got.transStart, sent[i].translationStart);
    QCOMPARE(got.transEnd, sent[i].translationEnd);
    QStringList words;
    for (const auto& word : sent[i].words) words << QString::fromStdU16String(word);
    QCOMPARE(got.words, words);
  }
  QCOMPARE(doc->sentences.front().words, QStringList{QStringLiteral("zorb")});
}

void UnFmProgressTest::escWhileTheDocumentIsPreparedNeverReachesIt() {
  Windows w;
  auto* doc = new TestDocument(0);
  w.add(doc);
  // Counts the Esc presses that reach the document window after all.
  struct Counter : QObject {
    int escapes = 0;
    bool eventFilter(QObject*, QEvent* e) override {
      if (e->type() == QEvent::KeyPress && static_cast<QKeyEvent*>(e)->key() == Qt::Key_Escape)
        ++escapes;
      return false;
    }
  } counter;
  doc->installEventFilter(&counter);
  bool preparing = false;
  // The press arrives while the document is prepared, where the message loop does not
  // run: it waits in the queue.
  const TranslateSteps steps{{}, [&] {
                               preparing = !w.progress.isRunningState();
                               QCoreApplication::postEvent(
                                   doc, new QKeyEvent(QEvent::KeyPress, Qt::Key_Escape, {}));
                             }};
  QVERIFY(runTranslateRequest(*doc, QStringLiteral("One. Two."), 0, true, steps));
  QCoreApplication::processEvents();
  QVERIFY(preparing);
  QCOMPARE(counter.escapes, 0);
  QCOMPARE(doc->Joined(), QStringLiteral("ONE. TWO."));
  // Nothing was left to stop: the translation ended as a whole.
  QCOMPARE(doc->stopRequests, 0);
  QVERIFY(!w.services.variables.StopRequested);

  // Once the window has gone, Esc is the document's again.
  QTest::keyClick(doc, Qt::Key_Escape);
  QCOMPARE(counter.escapes, 1);
}

void UnFmProgressTest::escStopsOnceAfterTheSentenceInHand() {
  Windows w;
  auto* doc = new TestDocument(1);
  w.add(doc);
  bool disabledDuringRun = false;
  bool stopUsable = false;
  // Both presses wait in the event queue until the engine runs the message loop
  // after its first sentence.
  QTimer::singleShot(0, &w.progress, [&] {
    disabledDuringRun = !w.main.isEnabled();
    stopUsable = w.progress.isEnabled() && w.progress.btStop->isEnabled();
    QTest::keyClick(&w.progress, Qt::Key_Escape);
    QTest::keyClick(&w.progress, Qt::Key_Escape);
  });
  runTranslation(*doc, QStringLiteral("One. Two. Three. Four."));

  QVERIFY(disabledDuringRun);
  QVERIFY(stopUsable);
  QCOMPARE(doc->stopRequests, 1);
  QCOMPARE(w.services.engines[1].stops, 1);
  QVERIFY(w.services.variables.StopRequested);
  QCOMPARE(doc->Joined(), QStringLiteral("ONE. "));
  QVERIFY(w.main.isEnabled());

  // The next translation starts afresh.
  doc->sentences.clear();
  runTranslation(*doc, QStringLiteral("One. Two."));
  QVERIFY(!w.services.variables.StopRequested);
  QCOMPARE(doc->Joined(), QStringLiteral("ONE. TWO."));
}

void UnFmProgressTest::stopIsHeardWhileTheDocumentIsPrepared() {
  struct Case {
    const char* name;
    bool stopWhileTranslating;  // the button, at the engine's first message-loop run
    bool escWhilePreparing;     // Esc at the document, where the keyboard stays
    bool stoppable;             // the stop button shows while the document is prepared
    int stopRequests;
  };
  const Case cases[] = {
      {"Esc at the document stops the preparation", false, true, true, 1},
      {"unpressed, the button stays for the preparation", false, false, true, 0},
      {"stopped already: nothing more to stop", true, true, false, 1},
  };
  for (const Case& c : cases) {
    Windows w;
    auto* doc = new TestDocument(1);
    w.add(doc);
    int pumps = 0;
    vrn::setProcessMessagesHook([&] {
      if (++pumps == 1 && c.stopWhileTranslating) w.progress.btStop->click();
    });
    bool stoppable = false, preparing = false, heard = false;
    const TranslateSteps steps{{}, [&] {
                                 stoppable = w.progress.btStop->isVisible() && w.progress.canStop();
                                 preparing = w.progress.lbDocPreparing->isVisible() &&
                                             !w.progress.pBar->isVisible() && !w.progress.isRunningState();
                                 const bool before = w.services.variables.StopRequested;
                                 if (c.escWhilePreparing) QTest::keyClick(doc, Qt::Key_Escape);
                                 heard = !before && w.services.variables.StopRequested;
                               }};
    const bool completed = runTranslateRequest(*doc, QStringLiteral("One. Two. Three."), 1, true, steps);
    vrn::setProcessMessagesHook({});
    QVERIFY2(completed && preparing, c.name);
    QVERIFY2(stoppable == c.stoppable, c.name);
    QVERIFY2(heard == (c.stoppable && c.escWhilePreparing), c.name);
    QVERIFY2(doc->stopRequests == c.stopRequests, c.name);
    QVERIFY2(w.services.variables.StopRequested == (c.stopRequests > 0), c.name);
    // The engine's part was whole unless it was stopped there.
    QVERIFY2(doc->Joined() == (c.stopWhileTranslating ? QStringLiteral("ONE. ") : QStringLiteral("ONE. TWO. THREE.")),
             c.name);
    QVERIFY2(!w.progress.isVisible() && w.main.isEnabled(), c.name);
  }
}

void UnFmProgressTest::sentencesGoToTheDocumentThatAskedWhateverIsActive() {
  Windows w;
  auto* asking = new TestDocument(2);
  auto* other = new TestDocument(2);
  w.add(asking);
  QMdiSubWindow* otherWindow = w.add(other);
  w.main.mdiArea->setActiveSubWindow(w.main.mdiArea->subWindowList().first());

  // Another document becomes the active one while the engine runs (the windows are
  // enabled again as soon as the stop button is pressed, and the English engine
  // still runs the message loop inside its sentence), and the stop button is
  // pressed after the second sentence.
  int pumps = 0;
  vrn::setProcessMessagesHook([&] {
    ++pumps;
    if (pumps == 1) {
      w.services.action.EnableForms();
      w.main.mdiArea->setActiveSubWindow(otherWindow);
    }
    if (pumps == 2) w.progress.btStop->click();
  });
  runTranslation(*asking, QStringLiteral("Bir. Iki. Uc."));

  QCOMPARE(w.main.activeTranslationTarget(), static_cast<TranslationTarget*>(other));
  QCOMPARE(asking->Joined(), QStringLiteral("BIR. IKI. "));
  QVERIFY(other->sentences.empty());
  QCOMPARE(asking->stopRequests, 1);
  QCOMPARE(other->stopRequests, 0);
}

void UnFmProgressTest::withoutARequesterSentencesGoToTheActiveDocument() {
  Windows w;
  auto* first = new TestDocument(0);
  auto* second = new TestDocument(0);
  w.add(first);
  w.add(second);
  QString result;
  w.services.action.TranslateText(QStringLiteral("Bir. Iki."), 0, true, result);
  QCOMPARE(second->Joined(), QStringLiteral("BIR. IKI."));
  QVERIFY(first->sentences.empty());

  // Only translate mode 0 takes sentences.
  second->sentences.clear();
  second->translateMode = 1;
  w.services.action.TranslateText(QStringLiteral("Bir."), 0, true, result);
  QVERIFY(second->sentences.empty());

  // No document window: the sentences go nowhere, and nothing fails.
  delete w.main.mdiArea->subWindowList().first();
  delete w.main.mdiArea->subWindowList().first();
  QVERIFY(!w.main.activeTranslationTarget());
  w.services.action.TranslateText(QStringLiteral("Bir. Iki."), 0, true, result);
  QCOMPARE(result, QStringLiteral("BIR. IKI."));
}

void UnFmProgressTest::handOverDuringTranslationWaitsUntilItHasEnded() {
  Windows w;
  auto* doc = new TestDocument(0);
  w.add(doc);
  // The handed-over files do not exist, so each one that is opened shows the box
  // that names it.
  auto openedNames = [&] {
    QStringList names;
    for (const auto& box : w.services.boxes) names << testing_shell::textOf(box);
    return names;
  };
  qsizetype openedDuringRun = -1;
  int pumps = 0;
  vrn::setProcessMessagesHook([&] {
    ++pumps;
    if (pumps == 1) {
      w.main.copyDataReceived(kCopyDataPath, pathCopyData(QStringLiteral("/ev/məktub.vrd")));
      w.main.copyDataReceived(kCopyDataPath, pathCopyData(QStringLiteral("/ev/qeyd.txt")));
    }
    if (pumps == 2) openedDuringRun = openedNames().size();
  });
  runTranslation(*doc, QStringLiteral("Bir. Iki. Uc."));
  QCOMPARE(openedDuringRun, 0);
  QCOMPARE(doc->Joined(), QStringLiteral("BIR. IKI. UC."));
  QVERIFY(openedNames().isEmpty());  // not before the request is back in the event loop

  // Both in the order handed over (a text file is read before its direction is asked).
  QTRY_COMPARE(openedNames().size(), 2);
  QVERIFY(openedNames().at(0).contains(QStringLiteral("/ev/məktub.vrd")));
  QVERIFY(openedNames().at(1).contains(QStringLiteral("/ev/qeyd.txt")));

  // With no translation running, a hand-over is handled at once.
  w.main.copyDataReceived(kCopyDataPath, pathCopyData(QStringLiteral("/ev/IKINCI.VRD")));
  QCOMPARE(openedNames().size(), 3);
  QVERIFY(openedNames().at(2).contains(QStringLiteral("/ev/IKINCI.VRD")));
}

void UnFmProgressTest::aFailingStepSkipsTheRestAndTheCleanUpStillRuns() {
  Windows w;
  w.main.show();
  auto* doc = new TestDocument(0);
  w.add(doc);
  w.services.variables.DirectionChanged = true;
  bool disabledInside = false;
  bool finished = false;
  const bool completed = runTranslateRequest(
      *doc, QStringLiteral("Bir. Iki."), 0, true,
      {[&] {
         disabledInside = !w.main.isEnabled() && w.progress.isVisible();
         throw std::runtime_error("the document could not prepare");
       },
       [&] { finished = true; }});
  QVERIFY(!completed);
  QVERIFY(disabledInside);
  QVERIFY(!finished);
  QVERIFY(doc->sentences.empty());  // the engine never ran
  QCOMPARE(w.services.engines[0].texts, 0);
  QVERIFY(w.main.isEnabled());
  QVERIFY(!w.progress.isVisible());
  QVERIFY(!w.services.variables.DirectionChanged);
  QVERIFY(!isTranslationRunning());
}

void UnFmProgressTest::theWindowThatWasActiveIsActiveAgainWithItsFocus() {
  // The progress window takes the activation while it shows; once it is hidden, the
  // keyboard (F9 for the next translation) must reach the main window again, typing
  // included, whether the request completed or failed.
  for (const bool failing : {false, true}) {
    Windows w;
    w.main.show();
    auto* doc = new TestDocument(0);
    auto* editor = new QLineEdit(doc);
    w.add(doc);
    QVERIFY(QTest::qWaitForWindowActive(&w.main));
    editor->setFocus();
    QCOMPARE(QApplication::focusWidget(), editor);
    const TranslateSteps steps{[&] {
                                 if (failing) throw std::runtime_error("the document could not prepare");
                               },
                               {}};
    QCOMPARE(runTranslateRequest(*doc, QStringLiteral("Bir."), 0, true, steps), !failing);
    QVERIFY(!w.progress.isVisible());
    QTRY_COMPARE(QApplication::activeWindow(), &w.main);
    QCOMPARE(QApplication::focusWidget(), editor);
  }

  // A window that took the keyboard while the request ran keeps it.
  Windows w;
  w.main.show();
  auto* doc = new TestDocument(0);
  w.add(doc);
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  QWidget other;
  const TranslateSteps steps{[&] {
                               other.show();
                               other.activateWindow();
                               QVERIFY(QTest::qWaitForWindowActive(&other));
                             },
                             {}};
  QVERIFY(runTranslateRequest(*doc, QStringLiteral("Bir."), 0, true, steps));
  QTest::qWait(50);
  QCOMPARE(QApplication::activeWindow(), &other);
}

QTEST_MAIN(UnFmProgressTest)
#include "UnFmProgress_qtest.moc"
