// The find-and-replace window over a document pane: finding with the options,
// replacing the next hit or the selection, replacing all from the top, and moving
// out of the way of the found text.
#include "ShellServices.h"
#include "shell/MAIN.h"
#include "shell/unFmFindAndReplace.h"
#include "shell/unFrText.h"

#include <QCheckBox>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QTextEdit>

#include <optional>

using namespace shell;
using testing_shell::ShellServices;

namespace {

// A document window as the find window sees it: a pane, its focused editor, and the
// messages the document window gives.
class PaneDocument : public SearchTarget {
public:
  // Searches run in the pane's source editor; tests set `editor` to null to stand for a document
  // with no focused editor.
  PaneDocument() { editor = pane.reOriginal; }

  QTextEdit* ActiveEditor() const override { return editor; }
  void SetSearchText(const QString& text) override { pane.SetSearchText(text); }
  void SetReplaceText(const QString& text) override { pane.SetReplaceText(text); }
  // Records the byte the form computed from its check boxes; it stays -1 while the form never
  // passes options.
  void SetSearchOptions(unsigned char options) override {
    lastOptions = options;
    pane.SetSearchOptions(options);
  }
  // A miss shows the end-of-search box as the document window does, and the boxes collected by
  // ShellServices are how the tests see misses.
  bool FindNext() override {
    const bool found = pane.FindNext(editor);
    if (!found) VrnMessages->ShowInfo(QStringLiteral("Axtarış qurtardı"));
    return found;
  }
  bool FindAndReplaceNext() override {
    const bool found = pane.FindAndReplaceNext(editor);
    if (!found) VrnMessages->ShowInfo(QStringLiteral("Axtarış qurtardı"));
    return found;
  }
  void ReplaceSelection() override { pane.ReplaceSelection(editor); }
  // The count box appears after every replace-all, even when the count is 0.
  int ReplaceAll() override {
    const int count = pane.ReplaceAll(editor);
    VrnMessages->ShowInfo(
        QStringLiteral("Axtarış qurtardı. %1 əvəzetmə yerinə yetirildi.").arg(count));
    return count;
  }

  TfrText pane;
  QTextEdit* editor;
  int lastOptions = -1;
};

struct Window {
  // The form reaches its document only through this callback, which returns the `doc` member.
  Window() { form.activeDocument = [this] { return &doc; }; }
  QString selection() const { return doc.editor->textCursor().selectedText(); }
  int selectionStart() const { return doc.editor->textCursor().selectionStart(); }

  // `doc` is declared before `form`, so it is built first and destroyed last, and the callback
  // never returns a destroyed document while `form` exists.
  PaneDocument doc;
  TfmFindAndReplace form;
};

}  // namespace

class FindAndReplaceTest : public QObject {
  Q_OBJECT
private slots:
  void windowCarriesItsTexts();
  void optionsByteAndMovingOutOfTheWay();
  void findNextWalksTheHitsThenReportsTheEnd();
  void matchCaseAndWholeWord_data();
  void matchCaseAndWholeWord();
  void replaceNextReplacesASelectionWhateverItHolds();
  void replaceNextWithNothingLeftReportsTwice();
  void replaceAllStartsAtTheTopAndEnds();
  void nothingHappensWithoutAFocusedEditor();
  void pasteGoesToTheFocusedEdit();
  void opensBesideTheEditor();
};

void FindAndReplaceTest::windowCarriesItsTexts() {
  TfmFindAndReplace form;
  QCOMPARE(form.windowTitle(), QStringLiteral("Varonel"));
  QCOMPARE(form.size(), QSize(449, 164));
  QVERIFY(form.windowFlags() & Qt::WindowStaysOnTopHint);
  QCOMPARE(form.pcFindAndReplace->tabText(0), QStringLiteral("Axtarış"));
  QCOMPARE(form.pcFindAndReplace->tabText(1), QStringLiteral("Əvəz etmə"));
  QCOMPARE(form.pcFindAndReplace->tabRect(0).width(), 100);
  QCOMPARE(form.btFindNext->text(), QStringLiteral("Növbətini axtar"));
  QVERIFY(form.btFindNext->isDefault());
  QCOMPARE(form.btCancel->text(), QStringLiteral("Ləğv et"));
  QCOMPARE(form.btReplaceNext->text(), QStringLiteral("Əvəz et"));
  QCOMPARE(form.btReplaceAll->text(), QStringLiteral("Hamısını əvəz et"));
  QCOMPARE(form.cbMatchCase->text(), QStringLiteral("Registri nəzərə al"));
  QCOMPARE(form.cbWholeWord->text(), QStringLiteral("Yalnız bütöv sözü axtar"));
  QCOMPARE(form.lbReplace->text(), QStringLiteral("Əvəz et:"));
  // Each menu action becomes "text shortcut", or "-" for a separator, so the whole menu compares
  // as one list.
  QStringList menu;
  for (const QAction* a : form.pmEdit->actions())
    menu << (a->isSeparator() ? QStringLiteral("-")
                              : a->text() + QLatin1Char(' ') + a->shortcut().toString());
  QCOMPARE(menu, (QStringList{"İmtina Ctrl+Z", "-", "Kəs Ctrl+X", "Köçür Ctrl+C",
                              "Əlavə et Ctrl+V", "Sil Del", "-", "Hamısını seç Ctrl+A"}));

  // The replace tab shows the replace edit and its buttons; going back to the find tab hides them
  // while the find edit stays.
  form.ShowReplace();
  QCOMPARE(form.pcFindAndReplace->currentIndex(), 1);
  QVERIFY(form.edReplace->isVisible());
  QVERIFY(form.btReplaceAll->isVisible());
  form.ShowFind();
  QCOMPARE(form.pcFindAndReplace->currentIndex(), 0);
  QVERIFY(!form.edReplace->isVisible());
  QVERIFY(!form.btReplaceNext->isVisible());
  QVERIFY(form.edFind->isVisible());
}

void FindAndReplaceTest::optionsByteAndMovingOutOfTheWay() {
  // Whole word is the first argument and gives bit 1, match case gives bit 2, and both give 3.
  QCOMPARE(searchOptionsOf(false, false), 0);
  QCOMPARE(searchOptionsOf(true, false), 1);
  QCOMPARE(searchOptionsOf(false, true), 2);
  QCOMPARE(searchOptionsOf(true, true), 3);

  // The window covers x 100..548 and y 300..489, its height being 190.
  const QRect window(100, 300, 449, 190);
  struct Case {
    QPoint caret;
    std::optional<int> top;
  };
  // For a caret at (300, 400), inside the window's rows, the new top is 400 - 190 - 10 = 200: the
  // window sits above the caret with a gap of 10. Carets left of the window, more than 10 above it
  // or below it need no move (nullopt).
  const Case cases[] = {
      {{50, 400}, std::nullopt},   // left of the window
      {{300, 280}, std::nullopt},  // more than 10 above it
      {{300, 291}, 291 - 190 - 10},  // within 10 above the window
      {{300, 400}, 400 - 190 - 10},
      {{300, 489}, 489 - 190 - 10},
      {{300, 490}, std::nullopt},  // below the window
  };
  // The message names the caret so that a failing case can be told apart.
  for (const Case& c : cases)
    QVERIFY2(topClearOfCaret(window, c.caret) == c.top,
             qPrintable(QStringLiteral("%1,%2").arg(c.caret.x()).arg(c.caret.y())));
  // A window near the top of the screen goes below the caret.
  QCOMPARE(topClearOfCaret(QRect(0, 20, 449, 190), QPoint(50, 100)), std::optional<int>(130));
}

void FindAndReplaceTest::findNextWalksTheHitsThenReportsTheEnd() {
  ShellServices s;
  Window w;
  // "apple" stands at 4 and at 22, so the third click finds nothing.
  w.doc.editor->setPlainText(QStringLiteral("One apple and another apple."));
  w.form.edFind->setText(QStringLiteral("apple"));
  w.form.btFindNextClick();
  QCOMPARE(w.selectionStart(), 4);
  QCOMPARE(w.selection(), QStringLiteral("apple"));
  w.form.btFindNextClick();
  QCOMPARE(w.selectionStart(), 22);
  QVERIFY(s.boxes.empty());
  // Past the last hit the search reports its end with a single box.
  w.form.btFindNextClick();
  QCOMPARE(s.boxes.size(), std::size_t(1));
  QCOMPARE(testing_shell::textOf(s.boxes[0]), QStringLiteral("Axtarış qurtardı"));
  // Neither box is checked, so the options byte is 0.
  QCOMPARE(w.doc.lastOptions, 0);
}

void FindAndReplaceTest::matchCaseAndWholeWord_data() {
  QTest::addColumn<QString>("text");
  QTest::addColumn<QString>("search");
  QTest::addColumn<bool>("wholeWord");
  QTest::addColumn<bool>("matchCase");
  QTest::addColumn<int>("firstHit");  // -1: none
  // With any case, "THE" matches "The" at 0; with match case, "the" skips that and is found at 9.
  QTest::newRow("any case") << "The cat. the end" << "THE" << false << false << 0;
  QTest::newRow("match case") << "The cat. the end" << "the" << false << true << 9;
  QTest::newRow("match case, none") << "The cat" << "THE" << false << true << -1;
  QTest::newRow("part of a word") << "concatenate cat" << "cat" << false << false << 3;
  // Whole word skips the "cat" inside "concatenate" (at 3) and finds the one at 12; with case
  // matching too, "Cat" at 0 is also skipped, leaving 16.
  QTest::newRow("whole word") << "concatenate cat" << "cat" << true << false << 12;
  QTest::newRow("whole word and case") << "Cat concatenate cat" << "cat" << true << true << 16;
}

void FindAndReplaceTest::matchCaseAndWholeWord() {
  QFETCH(QString, text);
  QFETCH(QString, search);
  QFETCH(bool, wholeWord);
  QFETCH(bool, matchCase);
  QFETCH(int, firstHit);
  ShellServices s;
  Window w;
  w.doc.editor->setPlainText(text);
  w.form.edFind->setText(search);
  w.form.cbWholeWord->setChecked(wholeWord);
  w.form.cbMatchCase->setChecked(matchCase);
  w.form.btFindNextClick();
  // The byte follows the check boxes as they are at the moment of the click.
  QCOMPARE(w.doc.lastOptions, int(searchOptionsOf(wholeWord, matchCase)));
  if (firstHit < 0) {
    QCOMPARE(s.boxes.size(), std::size_t(1));
    QVERIFY(!w.doc.editor->textCursor().hasSelection());
  } else {
    QVERIFY(s.boxes.empty());
    QCOMPARE(w.selectionStart(), firstHit);
    // The comparison is in lower case because the any-case row selects "The" for "THE".
    QCOMPARE(w.selection().toLower(), search.toLower());
  }
}

void FindAndReplaceTest::replaceNextReplacesASelectionWhateverItHolds() {
  ShellServices s;
  Window w;
  w.doc.editor->setPlainText(QStringLiteral("red green red blue"));
  w.form.edFind->setText(QStringLiteral("red"));
  w.form.edReplace->setText(QStringLiteral("pink"));
  // "green" is selected: it is replaced although it is not the search text, and the
  // following hit is selected.
  QTextCursor c = w.doc.editor->textCursor();
  // Selects 4..9, "green". After the replacement "pink" ends at 8, and the next "red" is selected
  // at 9.
  c.setPosition(4);
  c.setPosition(9, QTextCursor::KeepAnchor);
  w.doc.editor->setTextCursor(c);
  w.form.btReplaceNextClick();
  QCOMPARE(w.doc.editor->toPlainText(), QStringLiteral("red pink red blue"));
  QCOMPARE(w.selectionStart(), 9);
  QCOMPARE(w.selection(), QStringLiteral("red"));
  // Without a selection, the next hit is replaced.
  c = w.doc.editor->textCursor();
  // A bare caret at 0: the "red" there becomes "pink", and the remaining "red" is selected.
  c.setPosition(0);
  w.doc.editor->setTextCursor(c);
  w.form.btReplaceNextClick();
  QCOMPARE(w.doc.editor->toPlainText(), QStringLiteral("pink pink red blue"));
  QCOMPARE(w.selection(), QStringLiteral("red"));
  QVERIFY(s.boxes.empty());
}

void FindAndReplaceTest::replaceNextWithNothingLeftReportsTwice() {
  ShellServices s;
  Window w;
  w.doc.editor->setPlainText(QStringLiteral("nothing here"));
  w.form.edFind->setText(QStringLiteral("apple"));
  w.form.edReplace->setText(QStringLiteral("pear"));
  // One click on a text with no hit gives the end box twice and leaves the text unchanged.
  w.form.btReplaceNextClick();
  QCOMPARE(s.boxes.size(), std::size_t(2));
  QCOMPARE(testing_shell::textOf(s.boxes[0]), QStringLiteral("Axtarış qurtardı"));
  QCOMPARE(testing_shell::textOf(s.boxes[1]), QStringLiteral("Axtarış qurtardı"));
  QCOMPARE(w.doc.editor->toPlainText(), QStringLiteral("nothing here"));
}

void FindAndReplaceTest::replaceAllStartsAtTheTopAndEnds() {
  ShellServices s;
  Window w;
  // As whole words, ignoring case, "cat" and "Cat" are replaced and "concatenation" is not, which
  // makes 2.
  w.doc.editor->setPlainText(QStringLiteral("a cat, a Cat, a concatenation"));
  // The caret stands at the end: the replacement still starts from the top.
  w.doc.editor->moveCursor(QTextCursor::End);
  w.form.edFind->setText(QStringLiteral("cat"));
  // The replacement holds the search text: each hit is replaced once.
  w.form.edReplace->setText(QStringLiteral("cats and cat"));
  w.form.cbWholeWord->setChecked(true);
  w.form.btReplaceAllClick();
  QCOMPARE(w.doc.editor->toPlainText(),
           QStringLiteral("a cats and cat, a cats and cat, a concatenation"));
  QCOMPARE(s.boxes.size(), std::size_t(1));
  QCOMPARE(testing_shell::textOf(s.boxes[0]),
           QStringLiteral("Axtarış qurtardı. 2 əvəzetmə yerinə yetirildi."));

  s.boxes.clear();
  // Each "a" becomes "aa": 3 replacements and 6 letters. This ends only because the search goes on
  // after each inserted text rather than inside it.
  w.doc.editor->setPlainText(QStringLiteral("aaa"));
  w.form.cbWholeWord->setChecked(false);
  w.form.cbMatchCase->setChecked(true);
  w.form.edFind->setText(QStringLiteral("a"));
  w.form.edReplace->setText(QStringLiteral("aa"));
  w.form.btReplaceAllClick();
  QCOMPARE(w.doc.editor->toPlainText(), QStringLiteral("aaaaaa"));
  QCOMPARE(testing_shell::textOf(s.boxes.back()),
           QStringLiteral("Axtarış qurtardı. 3 əvəzetmə yerinə yetirildi."));
  // One undo takes all three back (the text as it was set is the first step), and
  // one redo does them again.
  w.doc.editor->undo();
  QCOMPARE(w.doc.editor->toPlainText(), QStringLiteral("aaa"));
  QVERIFY(!w.doc.editor->document()->isUndoAvailable());
  w.doc.editor->redo();
  QCOMPARE(w.doc.editor->toPlainText(), QStringLiteral("aaaaaa"));
}

void FindAndReplaceTest::nothingHappensWithoutAFocusedEditor() {
  ShellServices s;
  Window w;
  w.doc.editor->setPlainText(QStringLiteral("apple"));
  // With no focused editor, no click shows a box, and `lastOptions` staying -1 shows that no
  // options were passed.
  w.doc.editor = nullptr;
  w.form.edFind->setText(QStringLiteral("apple"));
  w.form.btFindNextClick();
  w.form.btReplaceNextClick();
  w.form.btReplaceAllClick();
  QVERIFY(s.boxes.empty());
  QCOMPARE(w.doc.lastOptions, -1);

  // This form never gets an `activeDocument` callback; its clicks must show nothing.
  TfmFindAndReplace alone;  // no active document at all
  alone.edFind->setText(QStringLiteral("apple"));
  alone.btFindNextClick();
  alone.btReplaceAllClick();
  QVERIFY(s.boxes.empty());
}

void FindAndReplaceTest::pasteGoesToTheFocusedEdit() {
  TfmFindAndReplace form;
  form.ShowReplace();
  // The window has to be active before focus can move to one of its edits.
  QVERIFY(QTest::qWaitForWindowActive(&form));
  QGuiApplication::clipboard()->setText(QStringLiteral("ağac"));
  form.edReplace->setFocus();
  // Focus arrives through events, so the check polls until it holds.
  QTRY_VERIFY(form.edReplace->hasFocus());
  // The paste goes only into the edit that has focus; the find edit stays empty.
  form.actEditPasteExecute();
  QCOMPARE(form.edReplace->text(), QStringLiteral("ağac"));
  QCOMPARE(form.edFind->text(), QString());
  // Cancel hides the window.
  form.btCancelClick();
  QVERIFY(!form.isVisible());
}

void FindAndReplaceTest::opensBesideTheEditor() {
  ShellServices s;
  TfmVaronelMain main;
  // The form places itself against this main window's frame; the pointer is cleared at the end of
  // the test.
  fmVaronelMain = &main;
  main.move(50, 60);
  QWidget parent;
  QTextEdit editor(&parent);
  editor.move(7, 9);
  TfmFindAndReplace form;
  form.SetEditor(&editor);
  form.ShowFind();
  const QPoint mainCorner = main.frameGeometry().topLeft();
  // With the main window moved to (50, 60) and the editor at (7, 9) in its parent, the form opens
  // at the frame's corner plus (7 + 10, 9 + 130).
  QCOMPARE(form.pos(), mainCorner + QPoint(7 + 10, 9 + 130));
  form.hide();

  // In a document, the window opens over the other editor and leaves the one it
  // searches in sight (one above the other: the test screen is narrow).
  TfrText pane;
  pane.move(0, 0);
  pane.resize(700, 560);
  pane.show();
  // Split mode 1 stacks the two editors one above the other.
  pane.SetSplit(1);
  {
    for (QTextEdit* searched : {static_cast<QTextEdit*>(pane.reOriginal),
                                static_cast<QTextEdit*>(pane.reTranslation)}) {
      QTextEdit* other = searched == pane.reOriginal ? pane.reTranslation : pane.reOriginal;
      form.SetEditor(searched);
      form.ShowFind();
      const QRect window(form.pos(), form.size());
      const QRect searchedRect(searched->mapToGlobal(QPoint()), searched->size());
      const QRect otherRect(other->mapToGlobal(QPoint()), other->size());
      QVERIFY(!window.intersects(searchedRect));
      // The form opens 10 pixels in from the top-left corner of the editor it does not search,
      // clear of the one it does search.
      QCOMPARE(window.topLeft(), otherRect.topLeft() + QPoint(10, 10));
      form.hide();
    }
  }
  fmVaronelMain = nullptr;
}

QTEST_MAIN(FindAndReplaceTest)
#include "unFmFindAndReplace_qtest.moc"
