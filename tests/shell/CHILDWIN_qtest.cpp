// The document window driven through the real main window with the fake engine:
// the translate request (blank text, the unchanged-text question, stop, errors),
// the direction and caption, the document file, the close question, zoom gestures
// and keyboard layouts.
#include "Workbench.h"

#include <QApplication>
#include <QClipboard>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QComboBox>
#include <QLabel>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <QWheelEvent>

#include <functional>

using namespace shell;
using testing_shell::clickAt;
using testing_shell::highlightOf;
using testing_shell::translationOf;
using testing_shell::Workbench;

namespace {

const QString kUnchanged = QStringLiteral("Mətn dəyişilməyib. Yenidən tərcümə edilsin?");
const QString kHandEdited = QStringLiteral("Tərcümə əl ilə dəyişdirilib. Yenidən tərcümə edilsin?");

// Types `text` at `position` of the editor as the user does, key by key.
void typeAt(QTextEdit* editor, int position, const QString& text) {
  QTextCursor c(editor->document());
  c.setPosition(position);
  editor->setTextCursor(c);
  QTest::keyClicks(editor, text);
}

void turnWheel(QTextEdit* editor, int delta, Qt::KeyboardModifiers modifiers,
               Qt::MouseButtons buttons = Qt::NoButton) {
  const QPointF at(5, 5);
  QWheelEvent wheel(at, editor->viewport()->mapToGlobal(at.toPoint()), QPoint(), QPoint(0, delta),
                    buttons, modifiers, Qt::NoScrollPhase, false);
  QCoreApplication::sendEvent(editor->viewport(), &wheel);
}

}  // namespace

class DocumentWindowTest : public QObject {
  Q_OBJECT
private slots:
  void f9TranslatesTheActiveDocumentWithItsMap();
  void unchangedTextAsksAndNoKeepsTheTranslation();
  void handEditedTranslationAsksAndUndoBringsItBack();
  void eachKindOfHandEditAsksBeforeTheTranslationGoes();
  void aCorrectionSavedInAnEarlierSessionStillAsks();
  void anEditThatEndsTheMapTakesTheColourOffAtOnce();
  void sourceKeepsItsHistoryAndItsMarksGoWithTheLastStep();
  void directionChangeOrStopMeansNoQuestion();
  void escStopsWhereverTheKeyboardIsAndTheStopIsShown();
  void blankSourceEmptiesTheTranslationSilently();
  void stopEndsAfterTheSentenceInHandAndKeepsWindowsDisabledUntilTheEngineReturns();
  void engineErrorIsSwallowedAndCleanUpRuns();
  void escWhileTheDocumentIsPreparedEndsItWithBothTextsWhole();
  void captionFollowsTitleAndDirection();
  void documentIsSavedClosedAndReopenedWithBothSidesAndTheMap();
  void failedReadOrWriteChangesNothing();
  void closeQuestionNamesTheDocumentAndHonoursEachAnswer();
  void wheelAndKeyGesturesZoom();
  void layoutsFollowTheEditorAndTheDirection();
  void searchEndsWithItsMessages();
  void caretPositionReachesTheStatusBarUnlessBusy();
  void aDirectionByteThatNamesNoDirectionGivesTheDefault();
};

void DocumentWindowTest::f9TranslatesTheActiveDocumentWithItsMap() {
  Workbench w;
  w.main.show();
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two words."));
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  doc->OriginalEditor()->setFocus();
  QTest::keyClick(doc->OriginalEditor(), Qt::Key_F9);

  QCOMPARE(translationOf(doc), QStringLiteral("ONE. TWO WORDS."));
  const auto& bounds = doc->frText->bounds().Bounds;
  QCOMPARE(bounds.size(), std::size_t{2});
  QCOMPARE(bounds[1].OrigStart, 5);
  QCOMPARE(bounds[1].TransStart, 5);
  QVERIFY(w.services.engines[0].lastVariants);  // the variants button is down at start
  QVERIFY(!w.progress.isVisible());
  QVERIFY(w.main.isEnabled());
  QVERIFY(!doc->isBusy());
  QVERIFY(w.boxTexts().isEmpty());

  // The variants switch goes to the engine with every text.
  w.main.actVariants->trigger();
  QVERIFY(!w.main.VariantsOn() && !w.main.btVariants->isChecked() &&
          !w.main.actVariants->isChecked());
  doc->OriginalEditor()->append(QStringLiteral("Three."));
  w.main.actTranslate->trigger();
  QVERIFY(!w.services.engines[0].lastVariants);
}

void DocumentWindowTest::unchangedTextAsksAndNoKeepsTheTranslation() {
  Workbench w;
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two."));
  w.main.actTranslate->trigger();
  QCOMPARE(w.services.engines[0].texts, 1);
  QVERIFY(w.boxTexts().isEmpty());

  w.services.answer = vrn::DialogResult::No;
  w.main.actTranslate->trigger();
  QCOMPARE(w.boxTexts(), QStringList{kUnchanged});
  QCOMPARE(w.services.boxes.back().buttons, unsigned(vrn::mbYes | vrn::mbNo));
  QCOMPARE(w.services.engines[0].texts, 1);
  QCOMPARE(translationOf(doc), QStringLiteral("ONE. TWO."));

  w.services.answer = vrn::DialogResult::Yes;
  w.main.actTranslate->trigger();
  QCOMPARE(w.services.engines[0].texts, 2);

  // An edit of the text translates without asking.
  doc->OriginalEditor()->append(QStringLiteral("Three."));
  w.main.actTranslate->trigger();
  QCOMPARE(w.boxTexts().size(), 2);
  QCOMPARE(w.services.engines[0].texts, 3);
}

// A translation corrected by hand is replaced only when the user says so: No keeps
// both sides as they are; Yes translates, and one undo in the translation brings the
// corrected translation back (which the next run asks about again).
void DocumentWindowTest::handEditedTranslationAsksAndUndoBringsItBack() {
  Workbench w;
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two."));
  QTextEdit* source = doc->OriginalEditor();
  QTextEdit* translation = doc->TranslationEditor();
  w.main.actTranslate->trigger();
  QCOMPARE(translationOf(doc), QStringLiteral("ONE. TWO."));
  QVERIFY(!doc->frText->translationEdited());

  typeAt(translation, 4, QStringLiteral("!"));
  typeAt(source, 9, QStringLiteral(" Three."));
  QVERIFY(doc->frText->translationEdited());
  w.services.answer = vrn::DialogResult::No;
  w.main.actTranslate->trigger();
  QCOMPARE(w.boxTexts(), QStringList{kHandEdited});
  QCOMPARE(w.services.boxes.back().buttons, unsigned(vrn::mbYes | vrn::mbNo));
  QCOMPARE(w.services.engines[0].texts, 1);
  QCOMPARE(translationOf(doc), QStringLiteral("ONE.! TWO."));
  QCOMPARE(source->toPlainText(), QStringLiteral("One. Two. Three."));
  QVERIFY(doc->frText->translationEdited());

  // Yes: one question (never the unchanged-text one as well), then the run.
  w.services.answer = vrn::DialogResult::Yes;
  w.main.actTranslate->trigger();
  QCOMPARE(w.boxTexts(), (QStringList{kHandEdited, kHandEdited}));
  QCOMPARE(translationOf(doc), QStringLiteral("ONE. TWO. THREE."));
  QVERIFY(!doc->frText->translationEdited());

  translation->undo();
  QCOMPARE(translationOf(doc), QStringLiteral("ONE.! TWO."));
  QVERIFY(doc->frText->translationEdited());
  w.services.answer = vrn::DialogResult::No;
  w.main.actTranslate->trigger();
  QCOMPARE(w.boxTexts().size(), 3);
  QCOMPARE(w.boxTexts().last(), kHandEdited);
  QCOMPARE(translationOf(doc), QStringLiteral("ONE.! TWO."));

  // Undone once more, the translation is the first run's again; redone, the corrected
  // one; redone again, the second run's.
  translation->undo();
  QCOMPARE(translationOf(doc), QStringLiteral("ONE. TWO."));
  translation->redo();
  translation->redo();
  QCOMPARE(translationOf(doc), QStringLiteral("ONE. TWO. THREE."));
}

// Whatever the user changes in the translation counts: a format, a paste, a
// replacement; so does emptying it, unless nothing is left to lose. A blank source
// does not empty a corrected translation without the question either. What the
// program itself does there (the zoom, the colour of a pair, a search) is no edit.
void DocumentWindowTest::eachKindOfHandEditAsksBeforeTheTranslationGoes() {
  struct Case {
    const char* name;
    std::function<void(TfmMDIChild*)> edit;
    bool asks;
  };
  const auto selectAll = [](QTextEdit* e) { e->selectAll(); };
  const Case cases[] = {
      {"bold", [&](TfmMDIChild* d) {
         selectAll(d->TranslationEditor());
         QTextCharFormat bold;
         bold.setFontWeight(QFont::Bold);
         d->TranslationEditor()->mergeCurrentCharFormat(bold);
       }, true},
      {"paste", [](TfmMDIChild* d) {
         QApplication::clipboard()->setText(QStringLiteral("abc"));
         d->frText->Paste(d->TranslationEditor());
       }, true},
      {"replace all", [](TfmMDIChild* d) {
         d->SetSearchText(QStringLiteral("ONE"));
         d->SetReplaceText(QStringLiteral("BIR"));
         QCOMPARE(d->frText->ReplaceAll(d->TranslationEditor()), 1);
       }, true},
      {"emptied", [](TfmMDIChild* d) { d->TranslationEditor()->clear(); }, false},
      {"zoom, colour and search", [](TfmMDIChild* d) {
         d->SetZoom(QStringLiteral("150%"));
         clickAt(d->TranslationEditor(), 1);
         QVERIFY(highlightOf(d->TranslationEditor()).start == 0);
         d->SetSearchText(QStringLiteral("TWO"));
         QVERIFY(d->frText->FindNext(d->TranslationEditor()));
       }, false},
  };
  for (const Case& c : cases) {
    for (const bool blankSource : {false, true}) {
      Workbench w;
      w.main.show();
      TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two."));
      w.main.actTranslate->trigger();
      const int boxesBefore = int(w.services.boxes.size());
      c.edit(doc);
      const QString edited = translationOf(doc);
      if (blankSource) doc->OriginalEditor()->clear();
      w.services.answer = vrn::DialogResult::No;
      w.main.actTranslate->trigger();
      const QStringList asked = w.boxTexts().mid(boxesBefore);
      const QString name = QStringLiteral("%1%2").arg(c.name, blankSource ? ", blank source" : "");
      if (c.asks) {
        QVERIFY2(asked.value(0) == kHandEdited, qPrintable(name));
        QVERIFY2(translationOf(doc) == edited, qPrintable(name));
        QVERIFY2(w.services.engines[0].texts == 1, qPrintable(name));
      } else {
        QVERIFY2(!asked.contains(kHandEdited), qPrintable(name));
      }
    }
  }
}

// Whether a translation read from a file was corrected is told by the engine: the
// question comes when the engine gives another text for the source the file came
// with. When it gives the same text, that run is the new translation (the engine is
// not asked twice) unless the source was edited since.
void DocumentWindowTest::aCorrectionSavedInAnEarlierSessionStillAsks() {
  struct Case {
    const char* name;
    bool correct;     // the translation corrected before the save
    bool editSource;  // the source edited after the reopening
    bool asks;
  };
  const Case cases[] = {
      {"corrected", true, false, true},
      {"corrected, source edited", true, true, true},
      {"untouched", false, false, false},
      {"untouched, source edited", false, true, false},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("düzəliş.vrd"));
    QString saved;
    {
      Workbench w;
      TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two."));
      w.main.actTranslate->trigger();
      if (c.correct) typeAt(doc->TranslationEditor(), 3, QStringLiteral("X"));
      saved = translationOf(doc);
      w.dialogs->saveNames = {path};
      QVERIFY(w.main.actFileSaveExecute(doc));
    }
    // Another session: nothing of the first is left but the file.
    Workbench w;
    QVERIFY(w.main.OpenDocument(path));
    TfmMDIChild* doc = w.main.ActiveChild();
    QCOMPARE(translationOf(doc), saved);
    if (c.editSource) typeAt(doc->OriginalEditor(), 9, QStringLiteral(" Three."));
    const QString expected = doc->OriginalEditor()->toPlainText().toUpper();
    w.services.answer = vrn::DialogResult::No;
    w.main.actTranslate->trigger();
    const QString name = QString::fromUtf8(c.name);
    if (c.asks) {
      QVERIFY2(w.boxTexts() == QStringList{kHandEdited}, qPrintable(name));
      QVERIFY2(translationOf(doc) == saved, qPrintable(name));
      QVERIFY2(doc->IsModified() == c.editSource, qPrintable(name));
      QVERIFY2(w.main.isEnabled() && !w.progress.isVisible(), qPrintable(name));
      // Yes translates; the question comes as often as F9 until it is answered Yes.
      w.services.answer = vrn::DialogResult::Yes;
      w.main.actTranslate->trigger();
      QVERIFY2(w.boxTexts() == (QStringList{kHandEdited, kHandEdited}), qPrintable(name));
    } else {
      QVERIFY2(!w.boxTexts().contains(kHandEdited), qPrintable(name));
    }
    QVERIFY2(translationOf(doc) == expected, qPrintable(name));
    QVERIFY2(doc->frText->isSyncOn(), qPrintable(name));
    // The engine looked at the file's source once for each question; the translation
    // of an edited source is a run of its own.
    const int runs = (c.asks ? 2 : 1) + (c.editSource ? 1 : 0);
    QVERIFY2(w.services.engines[0].texts == runs, qPrintable(name));
    // The translation is the session's own now: the next F9 asks about the unchanged
    // text only.
    w.services.answer = vrn::DialogResult::No;
    const int boxes = int(w.boxTexts().size());
    w.main.actTranslate->trigger();
    QVERIFY2(w.boxTexts().mid(boxes) == QStringList{kUnchanged}, qPrintable(name));
  }

  // Esc while the engine looks at the file's source: nothing is asked and the
  // document stays as the file gave it; the next F9 looks again.
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("dayan.vrd"));
  QString saved;
  {
    Workbench w;
    TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two. Three."));
    w.main.actTranslate->trigger();
    typeAt(doc->TranslationEditor(), 0, QStringLiteral("X"));
    saved = translationOf(doc);
    QVERIFY(doc->SaveDocument(path));
  }
  Workbench w;
  w.main.show();
  QVERIFY(w.main.OpenDocument(path));
  TfmMDIChild* doc = w.main.ActiveChild();
  int pumps = 0;
  vrn::setProcessMessagesHook([&] {
    if (++pumps == 1) QTest::keyPress(&w.main, Qt::Key_Escape);
  });
  w.main.actTranslate->trigger();
  vrn::setProcessMessagesHook({});
  QVERIFY(pumps > 0);
  QVERIFY(w.boxTexts().isEmpty());
  QCOMPARE(translationOf(doc), saved);
  QVERIFY(!doc->IsModified() && !doc->wasStopped() && !doc->isBusy());
  QVERIFY(w.main.isEnabled() && !w.progress.isVisible());
  w.services.answer = vrn::DialogResult::No;
  w.main.actTranslate->trigger();
  QCOMPARE(w.boxTexts(), QStringList{kHandEdited});
  QCOMPARE(translationOf(doc), saved);
}

// Keys reach the editors through the window (Enter makes one step there): an edit
// that ends the map takes the colour off before the next thing the user sees or does.
void DocumentWindowTest::anEditThatEndsTheMapTakesTheColourOffAtOnce() {
  const struct {
    const char* name;
    Qt::Key key;
  } cases[] = {{"Enter", Qt::Key_Return}, {"a full stop", Qt::Key_Period}};
  for (const auto& c : cases) {
    Workbench w;
    w.main.show();
    TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One two. Three."));
    w.main.actTranslate->trigger();
    clickAt(doc->OriginalEditor(), 2);
    QVERIFY2(highlightOf(doc->TranslationEditor()).start == 0, c.name);
    QTest::keyClick(doc->OriginalEditor(), c.key);
    QVERIFY2(!doc->frText->isSyncOn(), c.name);
    QVERIFY2(doc->OriginalEditor()->extraSelections().isEmpty(), c.name);
    QVERIFY2(doc->TranslationEditor()->extraSelections().isEmpty(), c.name);
  }
}

// The source's history goes through a run whole: the edits made before it are taken
// back one by one. The marks of the run go with the last of them, so that no undo
// takes back only marks.
void DocumentWindowTest::sourceKeepsItsHistoryAndItsMarksGoWithTheLastStep() {
  Workbench w;
  w.services.engines[0].unknownWords = {u"zorb"};
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two."));
  QTextEdit* source = doc->OriginalEditor();
  typeAt(source, 0, QStringLiteral("A zorb. "));
  w.main.actTranslate->trigger();
  QVERIFY(testing_shell::wordMarkedAt(source, 2));
  // Undone with the key, then with the menu's command; redone with the key.
  QTest::keyClick(source, Qt::Key_Z, Qt::ControlModifier);
  QCOMPARE(source->toPlainText(), QStringLiteral("One. Two."));
  source->setFocus();
  w.main.actEditUndo->trigger();
  QVERIFY(source->toPlainText().isEmpty());
  QVERIFY(!source->document()->isUndoAvailable());
  QTest::keyClick(source, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(source->toPlainText(), QStringLiteral("One. Two."));
  QTest::keyClick(source, Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
  QCOMPARE(source->toPlainText(), QStringLiteral("A zorb. One. Two."));
  QVERIFY(testing_shell::wordMarkedAt(source, 2));
  QVERIFY(!source->document()->isRedoAvailable());

  // Runs one after another, and an edit between them: each undo takes back one edit
  // of the user's, with whatever marks came after it.
  w.services.answer = vrn::DialogResult::Yes;
  w.main.actTranslate->trigger();
  typeAt(source, 0, QStringLiteral("B. "));
  w.main.actTranslate->trigger();
  QVERIFY(testing_shell::wordMarkedAt(source, 5));
  const QStringList undone = {QStringLiteral("A zorb. One. Two."), QStringLiteral("One. Two."), QString()};
  for (const QString& text : undone) {
    QTest::keyClick(source, Qt::Key_Z, Qt::ControlModifier);
    QCOMPARE(source->toPlainText(), text);
  }
}

void DocumentWindowTest::directionChangeOrStopMeansNoQuestion() {
  Workbench w;
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("Bir. Iki."));
  w.main.actTranslate->trigger();
  // The direction list changes the document's direction and loads it.
  w.main.cbDirection->setCurrentIndex(2);
  w.main.cbDirectionChange();
  QCOMPARE(doc->GetDirection(), 2);
  QCOMPARE(w.services.engines[2].loads, 1);
  w.main.actTranslate->trigger();
  QVERIFY(w.boxTexts().isEmpty());
  QCOMPARE(w.services.engines[2].texts, 1);

  // A stopped translation is translated again without asking.
  w.services.answer = vrn::DialogResult::Yes;
  vrn::setProcessMessagesHook([&] { w.progress.btStop->click(); });
  w.main.actTranslate->trigger();
  vrn::setProcessMessagesHook({});
  QCOMPARE(w.boxTexts(), QStringList{kUnchanged});
  QCOMPARE(translationOf(doc), QStringLiteral("BIR. "));
  QVERIFY(w.services.variables.StopRequested);
  w.services.boxes.clear();
  w.main.actTranslate->trigger();
  QVERIFY(w.boxTexts().isEmpty());
  QCOMPARE(translationOf(doc), QStringLiteral("BIR. IKI."));
}

void DocumentWindowTest::blankSourceEmptiesTheTranslationSilently() {
  Workbench w;
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One."));
  w.main.actTranslate->trigger();
  doc->OriginalEditor()->setPlainText(QStringLiteral("  \n\t \n"));
  w.services.answer = vrn::DialogResult::Yes;
  w.main.actTranslate->trigger();
  QVERIFY(translationOf(doc).isEmpty());
  QVERIFY(w.boxTexts().isEmpty());
  QCOMPARE(w.services.engines[0].texts, 1);
}

void DocumentWindowTest::escStopsWhereverTheKeyboardIsAndTheStopIsShown() {
  Workbench w;
  w.main.show();
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two. Three."));
  TfmMDIChild* other = w.newDocument(0, QStringLiteral("Other."));
  QVERIFY(QTest::qWaitForWindowActive(&w.main));
  auto activate = [&](TfmMDIChild* child) {
    for (QMdiSubWindow* sub : w.main.mdiArea->subWindowList())
      if (sub->widget() == child) w.main.mdiArea->setActiveSubWindow(sub);
  };
  activate(doc);
  QCOMPARE(w.main.ActiveChild(), doc);
  const QString stoppedWord = QStringLiteral("Tərcümə dayandırıldı");
  // The windows the translation disabled hold the keyboard, not the progress window.
  const std::pair<const char*, QWidget*> kPlaces[] = {
      {"main window", &w.main},
      {"source editor", doc->OriginalEditor()},
      {"translation editor", doc->TranslationEditor()},
  };
  for (const auto& [name, place] : kPlaces) {
    // Typed, then stopped: no run asks "Mətn dəyişilməyib".
    int pumps = 0;
    vrn::setProcessMessagesHook([&, place = place] {
      if (++pumps == 1) QTest::keyPress(place, Qt::Key_Escape);
    });
    w.main.actTranslate->trigger();
    vrn::setProcessMessagesHook({});
    QVERIFY2(translationOf(doc) == QStringLiteral("ONE. "), name);
    QVERIFY2(w.services.variables.StopRequested, name);
    QVERIFY2(doc->wasStopped(), name);
    QVERIFY2(w.main.StatusPanels[4]->text() == stoppedWord, name);
    // Said over the document itself, that its translation is partial.
    QVERIFY2(doc->lbStopped->isVisible(), name);
    QVERIFY2(doc->lbStopped->text().startsWith(stoppedWord), name);
    QVERIFY2(doc->lbStopped->text().contains(QStringLiteral("natamamdır")), name);
  }
  QCOMPARE(w.services.engines[0].stops, 3);

  // The word belongs to the document: another one in front has none, and it comes
  // back with its document.
  activate(other);
  QCOMPARE(w.main.ActiveChild(), other);
  QVERIFY(w.main.StatusPanels[4]->text().isEmpty());
  activate(doc);
  QCOMPARE(w.main.StatusPanels[4]->text(), stoppedWord);

  // Translated again to the end (a stopped translation asks nothing), the word goes.
  w.main.actTranslate->trigger();
  QCOMPARE(translationOf(doc), QStringLiteral("ONE. TWO. THREE."));
  QVERIFY(w.boxTexts().isEmpty());
  QVERIFY(!doc->wasStopped());
  QVERIFY(w.main.StatusPanels[4]->text().isEmpty());
  QVERIFY(!doc->lbStopped->isVisible());
  QVERIFY(!other->lbStopped->isVisible());
}

void DocumentWindowTest::
    stopEndsAfterTheSentenceInHandAndKeepsWindowsDisabledUntilTheEngineReturns() {
  Workbench w;
  w.main.show();
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two. Three."));
  bool enabledAfterStop = true;
  bool progressEnabled = false;
  int pumps = 0;
  vrn::setProcessMessagesHook([&] {
    if (++pumps != 1) return;
    progressEnabled = w.progress.isEnabled() && w.progress.isVisible();
    w.progress.btStop->click();
    enabledAfterStop = w.main.isEnabled();
    // A second request queued behind the stop is refused while the engine runs.
    w.main.actTranslate->trigger();
  });
  w.main.actTranslate->trigger();
  QVERIFY(progressEnabled);
  QVERIFY(!enabledAfterStop);
  QCOMPARE(w.services.engines[0].texts, 1);
  QCOMPARE(w.services.engines[0].stops, 1);
  QCOMPARE(translationOf(doc), QStringLiteral("ONE. "));
  QVERIFY(w.main.isEnabled());
  QVERIFY(!w.progress.isVisible());
  QVERIFY(!doc->isBusy());
}

void DocumentWindowTest::escWhileTheDocumentIsPreparedEndsItWithBothTextsWhole() {
  struct Case {
    const char* name;
    bool escWhilePreparing;   // else the stop button while the engine runs
    bool allDeliveredMarks;   // the unknown word of every sentence delivered carries its mark
  };
  const Case cases[] = {
      {"Esc at the main window while the document is prepared", true, false},
      {"stopped while translating: what came is prepared whole", false, true},
  };
  const int sentences = 600;
  QString source;
  for (int k = 0; k < sentences; ++k) source += QStringLiteral("zorb waits here. ");
  for (const Case& c : cases) {
    Workbench w;
    w.main.show();
    TfmMDIChild* doc = w.newDocument(0, source);
    w.services.engines[0].unknownWords = {u"zorb"};
    int pumps = 0, preparingPumps = 0;
    vrn::setProcessMessagesHook([&] {
      ++pumps;
      if (w.progress.isRunningState()) {
        if (!c.escWhilePreparing && pumps == 3) w.progress.btStop->click();
        return;
      }
      if (++preparingPumps == 1 && c.escWhilePreparing) QTest::keyPress(&w.main, Qt::Key_Escape);
    });
    w.main.actTranslate->trigger();
    vrn::setProcessMessagesHook({});

    QVERIFY2(preparingPumps > 0, c.name);
    QVERIFY2(w.services.variables.StopRequested && doc->wasStopped(), c.name);
    QVERIFY2(doc->OriginalEditor()->toPlainText() == source, c.name);
    const QString expected = c.escWhilePreparing ? source.toUpper() : source.left(3 * 17).toUpper();
    QVERIFY2(translationOf(doc) == expected, c.name);
    QVERIFY2(doc->frText->isSyncOn(), c.name);
    QVERIFY2(doc->frText->bounds().Bounds.size() == std::size_t(expected.size() / 17), c.name);
    int sourceMarks = 0;
    for (int k = 0; k < sentences; ++k) {
      QTextCursor at(doc->OriginalEditor()->document());
      at.setPosition(k * 17 + 1);
      sourceMarks += at.charFormat().underlineStyle() == QTextCharFormat::WaveUnderline;
    }
    // A word is marked in the sentences that were delivered with it, and no further.
    const int delivered = int(expected.size() / 17);
    QVERIFY2((sourceMarks == delivered) == c.allDeliveredMarks && sourceMarks > 0 && sourceMarks <= delivered,
             qPrintable(QStringLiteral("%1: %2 marked").arg(c.name).arg(sourceMarks)));
    QVERIFY2(w.main.isEnabled() && !w.progress.isVisible() && !doc->isBusy(), c.name);
  }
}

void DocumentWindowTest::engineErrorIsSwallowedAndCleanUpRuns() {
  Workbench w;
  w.main.show();
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("One. Two. Three."));
  // The dispatcher turns an engine failure into the source text; a failure in the
  // pane's own steps is swallowed by the request.
  w.services.engines[0].throwAfterSentences = 2;
  w.main.actTranslate->trigger();
  QVERIFY(w.main.isEnabled());
  QVERIFY(!w.progress.isVisible());
  QVERIFY(!doc->isBusy());
  QVERIFY(!w.services.variables.DirectionChanged);
  QVERIFY(doc->TranslationEditor()->updatesEnabled());
  QVERIFY(translationOf(doc).startsWith(QStringLiteral("ONE. TWO. ")));
}

void DocumentWindowTest::captionFollowsTitleAndDirection() {
  Workbench w;
  TfmMDIChild* doc = w.newDocument(1);
  QCOMPARE(doc->windowTitle(), QStringLiteral("Sənəd1 (Azərbaycan-İngilis)"));
  QCOMPARE(w.main.TabCtrl->tabText(0), doc->windowTitle());
  w.services.variables.DirectionChanged = false;
  doc->SetDirection(2);
  QCOMPARE(doc->windowTitle(), QStringLiteral("Sənəd1 (Türk-Azərbaycan)"));
  QVERIFY(w.services.variables.DirectionChanged);
  QCOMPARE(w.main.TabCtrl->tabText(0), doc->windowTitle());
}

void DocumentWindowTest::documentIsSavedClosedAndReopenedWithBothSidesAndTheMap() {
  Workbench w;
  QTemporaryDir dir;
  const QString path = dir.filePath(QStringLiteral("məktub.vrd"));
  TfmMDIChild* doc = w.newDocument(2, QStringLiteral("Bir. Iki uc."));
  w.main.actTranslate->trigger();
  const auto bounds = doc->frText->bounds().Bounds;
  QVERIFY(doc->IsModified());

  w.dialogs->saveNames = {path};
  w.main.actFileSave->trigger();
  QCOMPARE(w.dialogs->saveDialogs.size(), std::size_t{1});
  QCOMPARE(w.dialogs->saveDialogs[0].filter, QStringLiteral("Varonel sənədləri (*.vrd)|*.vrd"));
  QCOMPARE(w.dialogs->saveDialogs[0].fileName, QStringLiteral("Sənəd1.vrd"));
  QVERIFY(doc->GetHasFile());
  QCOMPARE(doc->GetFilePath(), path);
  QCOMPARE(doc->windowTitle(), QStringLiteral("məktub.vrd (Türk-Azərbaycan)"));
  QCOMPARE(w.main.TabCtrl->tabText(0), doc->windowTitle());
  QVERIFY(!doc->IsModified());

  // A document with a file saves to it without asking.
  doc->OriginalEditor()->append(QStringLiteral("Dord."));
  w.main.actFileSave->trigger();
  QCOMPARE(w.dialogs->saveDialogs.size(), std::size_t{1});
  w.main.actTranslate->trigger();
  const auto savedBounds = doc->frText->bounds().Bounds;
  w.main.actFileSave->trigger();
  QVERIFY(!doc->IsModified());

  w.main.actFileClose->trigger();
  QVERIFY(w.main.documents().empty());
  QVERIFY(w.boxTexts().isEmpty());

  QVERIFY(w.main.OpenDocument(path));
  QCOMPARE(w.main.documents().size(), std::size_t{1});
  TfmMDIChild* again = w.main.documents().front();
  QCOMPARE(again->GetDirection(), 2);
  QCOMPARE(again->windowTitle(), QStringLiteral("məktub.vrd (Türk-Azərbaycan)"));
  QCOMPARE(w.main.TabCtrl->tabText(0), again->windowTitle());
  QCOMPARE(w.main.cbDirection->currentIndex(), 2);
  QCOMPARE(again->OriginalEditor()->toPlainText(), QStringLiteral("Bir. Iki uc.\nDord."));
  QCOMPARE(translationOf(again), QStringLiteral("BIR. IKI UC.\nDORD."));
  QVERIFY(again->frText->bounds().Bounds == savedBounds);
  QVERIFY(savedBounds.size() > bounds.size());
  QVERIFY(!again->IsModified());
  QVERIFY(again->GetHasFile());
}

void DocumentWindowTest::failedReadOrWriteChangesNothing() {
  Workbench w;
  QTemporaryDir dir;
  const QString damaged = dir.filePath(QStringLiteral("korlanmış.vrd"));
  QFile file(damaged);
  QVERIFY(file.open(QIODevice::WriteOnly));
  file.write("not a document at all");
  file.close();

  TfmMDIChild* doc = w.newDocument(1, QStringLiteral("Salam."));
  QVERIFY(!doc->LoadDocument(damaged));
  QCOMPARE(w.boxTexts().size(), 1);
  QCOMPARE(doc->GetDirection(), 1);
  QCOMPARE(doc->GetTitle(), QStringLiteral("Sənəd1"));
  QVERIFY(!doc->GetHasFile());

  // Its save asks for a name, as for a new document; a save into a missing folder
  // fails and leaves the fields and the modified marks as they were.
  w.dialogs->saveNames = {dir.filePath(QStringLiteral("yox/sənəd.vrd"))};
  QVERIFY(!w.main.actFileSaveExecute());
  QCOMPARE(w.dialogs->saveDialogs.size(), std::size_t{1});
  QCOMPARE(w.boxTexts().size(), 2);
  QVERIFY(w.boxTexts().last().startsWith(QStringLiteral("Səhv! Fayla yazmaq mümkün olmadı.")));
  QVERIFY(!doc->GetHasFile());
  QVERIFY(doc->GetFilePath().isEmpty());
  QVERIFY(doc->IsModified());

  // Closing after the failed save still asks.
  w.services.answer = vrn::DialogResult::Cancel;
  w.main.actFileClose->trigger();
  QCOMPARE(w.boxTexts().last(),
           QStringLiteral("\"Sənəd1\" faylında dəyişiklikləri yadda saxlamaq istəyirsiniz?"));
  QCOMPARE(w.main.documents().size(), std::size_t{1});
}

void DocumentWindowTest::closeQuestionNamesTheDocumentAndHonoursEachAnswer() {
  Workbench w;
  QTemporaryDir dir;
  w.newDocument(0, QStringLiteral("Text."));
  QCOMPARE(w.services.boxes.size(), std::size_t{0});

  // Yes with a cancelled save dialog keeps the window.
  w.services.answer = vrn::DialogResult::Yes;
  w.main.actFileClose->trigger();
  QCOMPARE(w.services.boxes.back().buttons, unsigned(vrn::mbYes | vrn::mbNo | vrn::mbCancel));
  QCOMPARE(w.main.documents().size(), std::size_t{1});

  // Yes with a name saves that document, then closes it.
  w.dialogs->saveNames = {dir.filePath(QStringLiteral("a.vrd"))};
  w.main.actFileClose->trigger();
  QVERIFY(QFile::exists(dir.filePath(QStringLiteral("a.vrd"))));
  QVERIFY(w.main.documents().empty());
  QVERIFY(!w.main.pnlTabs->isVisibleTo(&w.main));

  // No closes without saving.
  w.newDocument(0, QStringLiteral("Other."));
  w.services.answer = vrn::DialogResult::No;
  w.main.actFileClose->trigger();
  QVERIFY(w.main.documents().empty());
  QCOMPARE(w.dialogs->saveDialogs.size(), std::size_t{2});
}

void DocumentWindowTest::wheelAndKeyGesturesZoom() {
  Workbench w;
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("Zoom."));
  QTextEdit* editor = doc->OriginalEditor();
  turnWheel(editor, 120, Qt::ControlModifier);
  QCOMPARE(w.main.cbZoom->currentText(), QStringLiteral("125%"));
  QCOMPARE(doc->GetZoomText(), QStringLiteral("125%"));
  turnWheel(editor, -120, Qt::NoModifier, Qt::LeftButton);
  QCOMPARE(doc->GetZoomText(), QStringLiteral("100%"));
  turnWheel(doc->TranslationEditor(), 120, Qt::ControlModifier | Qt::ShiftModifier);
  turnWheel(editor, 120, Qt::NoModifier);
  QCOMPARE(doc->GetZoomText(), QStringLiteral("100%"));
  QCOMPARE(editor->font().pointSizeF(), doc->TranslationEditor()->font().pointSizeF());

  QTest::keyClick(editor, Qt::Key_Equal, Qt::ControlModifier);
  QCOMPARE(doc->GetZoomText(), QStringLiteral("125%"));
  QTest::keyClick(editor, Qt::Key_Minus, Qt::ControlModifier);
  QTest::keyClick(editor, Qt::Key_Minus, Qt::ControlModifier);
  QCOMPARE(doc->GetZoomText(), QStringLiteral("75%"));
  QCOMPARE(editor->toPlainText(), QStringLiteral("Zoom."));  // the keys were consumed
  // The keys the menu shows, Ctrl with the keypad's plus and minus, zoom as well and
  // type nothing, also when the menu's shortcut does not catch them first; so does
  // Ctrl++ where "+" is a shifted "=".
  struct Key {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* zoom;
  };
  const Key kKeys[] = {
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "100%"},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier, "125%"},
      {Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier, "100%"},
      {Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier, "125%"},
      {Qt::Key_Equal, Qt::ControlModifier | Qt::ShiftModifier, "150%"},
      {Qt::Key_Plus, Qt::ControlModifier, "200%"},
      {Qt::Key_Minus, Qt::ControlModifier | Qt::ShiftModifier, "200%"},  // not a zoom key
  };
  for (const Key& k : kKeys) {
    QTest::keyClick(editor, k.key, k.modifiers);
    QCOMPARE(doc->GetZoomText(), QString::fromLatin1(k.zoom));
    QCOMPARE(editor->toPlainText(), QStringLiteral("Zoom."));
  }

  // The ends of the list stay where they are.
  w.main.cbZoom->setCurrentIndex(0);
  w.main.actZoomIn->trigger();
  QCOMPARE(doc->GetZoomText(), QStringLiteral("500%"));
  w.main.cbZoom->setCurrentIndex(w.main.cbZoom->count() - 1);
  w.main.actZoomOut->trigger();
  QCOMPARE(doc->GetZoomText(), QStringLiteral("25%"));
}

void DocumentWindowTest::layoutsFollowTheEditorAndTheDirection() {
  struct Case {
    int direction;
    const char* original;
    const char* translation;
  };
  constexpr Case kCases[] = {
      {0, "00000409", "0000042c"}, {1, "0000042c", "00000409"}, {2, "0000042c", "0000042c"}};
  for (const Case& c : kCases) {
    Workbench w;
    w.main.show();
    TfmMDIChild* doc = w.newDocument(c.direction);
    QVERIFY(QTest::qWaitForWindowActive(&w.main));
    QCOMPARE(w.layouts.last(), QString::fromLatin1(c.original));
    doc->TranslationEditor()->setFocus();
    QTRY_COMPARE(w.layouts.last(), QString::fromLatin1(c.translation));
    QCOMPARE(doc->ActiveEditor(), doc->TranslationEditor());
    doc->OriginalEditor()->setFocus();
    QTRY_COMPARE(w.layouts.last(), QString::fromLatin1(c.original));
  }
}

void DocumentWindowTest::searchEndsWithItsMessages() {
  Workbench w;
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("ata ana ata"));
  doc->OriginalEditor()->moveCursor(QTextCursor::Start);
  doc->SetSearchText(QStringLiteral("ata"));
  doc->SetReplaceText(QStringLiteral("baba"));
  QVERIFY(doc->FindNext());
  QVERIFY(w.boxTexts().isEmpty());
  QVERIFY(doc->FindNext());
  QVERIFY(!doc->FindNext());
  QCOMPARE(w.boxTexts(), QStringList{QStringLiteral("Axtarış qurtardı")});
  doc->OriginalEditor()->moveCursor(QTextCursor::Start);
  QCOMPARE(doc->ReplaceAll(), 2);
  QCOMPARE(w.boxTexts().last(), QStringLiteral("Axtarış qurtardı. 2 əvəzetmə yerinə yetirildi."));
  QCOMPARE(doc->OriginalEditor()->toPlainText(), QStringLiteral("baba ana baba"));
}

void DocumentWindowTest::caretPositionReachesTheStatusBarUnlessBusy() {
  Workbench w;
  TfmMDIChild* doc = w.newDocument(0, QStringLiteral("Bir.\nIki uc."));
  QTextCursor c = doc->OriginalEditor()->textCursor();
  c.setPosition(8);  // line 2, after "Iki"
  doc->OriginalEditor()->setTextCursor(c);
  QCOMPARE(w.main.StatusPanels[0]->text(), QStringLiteral("Sətir: 2 Sütun: 4"));

  // While the document translates, the editors' changes leave the panel alone.
  QString duringRun;
  vrn::setProcessMessagesHook([&] { duringRun = w.main.StatusPanels[0]->text(); });
  w.main.actTranslate->trigger();
  vrn::setProcessMessagesHook({});
  QCOMPARE(duringRun, QStringLiteral("Sətir: 2 Sütun: 4"));
}

void DocumentWindowTest::aDirectionByteThatNamesNoDirectionGivesTheDefault() {
  Workbench w;
  QTemporaryDir dir;
  const QString odd = dir.filePath(QStringLiteral("yeddi.vrd"));
  TfmMDIChild* doc = w.newDocument(1, QStringLiteral("Seven."));
  QVERIFY(doc->frText->SaveToFile(odd, 7));
  QVERIFY(doc->LoadDocument(odd));
  QCOMPARE(doc->GetDirection(), 0);
  QCOMPARE(doc->windowTitle(), QStringLiteral("yeddi.vrd (İngilis-Azərbaycan)"));
}

QTEST_MAIN(DocumentWindowTest)
#include "CHILDWIN_qtest.moc"
