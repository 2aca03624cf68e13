// The document pane with real editors: delivery by the fake engine, the map under
// edits, highlighting, word marks, find and replace, zoom, side files and the
// document file.
#include "shell/unFrText.h"

#include "PaneTranslator.h"
#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "platform/RtfTextDocument.h"
#include "platform/rtf/RtfReader.h"
#include "tests/support/DialogCapture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QBuffer>
#include <QClipboard>
#include <QFile>
#include <QImage>
#include <QMimeData>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>
#include <QTextList>

#include <algorithm>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

using namespace shell;

namespace {

QString editorMapText(const QTextEdit* e) { return mapText(*e->document()); }

QString boundsText(const TVrnSentenceBounds& m) {
  QStringList parts;
  for (const auto& b : m.Bounds)
    parts << QStringLiteral("%1,%2 %3,%4").arg(b.OrigStart).arg(b.OrigEnd).arg(b.TransStart).arg(b.TransEnd);
  return parts.join(u" | ");
}

using Translator = shelltest::PaneTranslator;

bool markedAt(QTextEdit* e, int position) {
  QTextCursor c(e->document());
  c.setPosition(position + 1);
  const QTextCharFormat f = c.charFormat();
  return f.underlineStyle() == QTextCharFormat::WaveUnderline && f.underlineColor() == kWordMarkColor;
}

// Gives the characters from..to of the editor's text the format.
void formatRange(QTextEdit* e, int from, int to, const QTextCharFormat& format) {
  QTextCursor c(e->document());
  c.setPosition(from);
  c.setPosition(to, QTextCursor::KeepAnchor);
  c.mergeCharFormat(format);
}

void putCaret(QTextEdit* e, int position, int anchor = -1) {
  QTextCursor c(e->document());
  c.setPosition(anchor < 0 ? position : anchor);
  if (anchor >= 0) c.setPosition(position, QTextCursor::KeepAnchor);
  e->setTextCursor(c);
}

// The texts of the boxes shown so far.
QStringList textsOf(const testsupport::DialogCapture& dialogs) {
  QStringList texts;
  for (const auto& box : dialogs.boxes) texts << QString::fromStdU16String(box.text);
  return texts;
}

QByteArray fileBytes(const QString& path) {
  QFile f(path);
  f.open(QIODevice::ReadOnly);
  return f.readAll();
}

void writeBytes(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  f.open(QIODevice::WriteOnly);
  f.write(bytes);
}

}  // namespace

class unFrTextTest : public QObject {
  Q_OBJECT

private slots:
  void positionsConvertBetweenEditorAndMap() {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("ab\ncd\n\nef"));
    QCOMPARE(mapText(doc), QStringLiteral("ab\r\ncd\r\n\r\nef"));
    QCOMPARE(mapLength(doc), 12);
    const QList<QPair<int, int>> editorToMap = {{0, 0}, {2, 2}, {3, 4}, {5, 6}, {6, 8}, {7, 10}, {9, 12}, {99, 12}};
    for (const auto& [editor, map] : editorToMap) QCOMPARE(editorToMapPosition(doc, editor), map);
    // Inside a CR LF pair or past the end: the nearest position before.
    const QList<QPair<int, int>> mapToEditor = {{-3, 0}, {0, 0}, {2, 2}, {3, 2}, {4, 3}, {6, 5}, {7, 5},
                                                {8, 6},  {9, 6}, {10, 7}, {12, 9}, {99, 9}};
    for (const auto& [map, editor] : mapToEditor) QCOMPARE(mapToEditorPosition(doc, map), editor);
    QCOMPARE(mapLengthOf(u"a\u2029b"), 4);
    // Where a table's cell begins and where the table ends, a paragraph ends too.
    QCOMPARE(mapLengthOf(u"a\uFDD0b\uFDD1c"), 7);
  }

  void deliveryFillsBothSidesTheMapAndTheMarks() {
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("One cat. Two dogs!\nThree qwerty Qwerty qwertyx q."));
    Translator t(pane);
    t.engine.unknownWords = {u"cat", u"qwerty", u"q"};
    t.run(pane);

    QCOMPARE(editorMapText(pane.reTranslation), pane.GetOriginalText().toUpper());
    QCOMPARE(pane.reTranslation->document()->blockCount(), 2);
    TVrnSentenceBounds expected;
    for (const auto& d : t.engine.deliveries)
      AddSentenceBound(expected, d.sourceStart, d.sourceEnd, d.translationStart, d.translationEnd);
    QCOMPARE(t.engine.deliveries.size(), size_t(3));
    QVERIFY(pane.bounds() == expected);
    QVERIFY(pane.isSyncOn());
    // One-letter words are not marked; a word given with every sentence is listed once.
    QCOMPARE(pane.markedWords(), QStringList({"cat", "qwerty"}));

    for (QTextEdit* e : {static_cast<QTextEdit*>(pane.reOriginal), static_cast<QTextEdit*>(pane.reTranslation)}) {
      const QString text = e->document()->toPlainText();
      QVERIFY(markedAt(e, text.indexOf(u"cat", 0, Qt::CaseInsensitive)));
      const int first = text.indexOf(u"qwerty ", 0, Qt::CaseInsensitive);
      QVERIFY(markedAt(e, first));
      QVERIFY(markedAt(e, first + 7));                           // any letter case
      QVERIFY(!markedAt(e, first + 14));                         // not inside a longer word
      QVERIFY(!markedAt(e, text.lastIndexOf(u'q', -1, Qt::CaseInsensitive)));
      QCOMPARE(e->textCursor().position(), 0);
    }
    QVERIFY(pane.IsModified());
    QVERIFY(!pane.GetTextChanged());
  }

  // A word is marked in the sentence whose delivery named it, never where another
  // sentence uses it as a known word (English left in an Azerbaijani text, then
  // translated English with the same little words); the marks of the last run go
  // when the text is translated again.
  void aWordIsMarkedOnlyInTheSentenceThatNamedIt() {
    TfrText pane;
    const QString source =
        QStringLiteral("We sat in the hall.\nMy sister works in the shop. Dogs run in the park.");
    pane.reOriginal->setPlainText(source);
    Translator t(pane);
    t.engine.unknownInSentence = {{1, u"sister"}, {1, u"in"}, {1, u"the"}};
    t.run(pane);
    const int second = int(source.indexOf(u"My"));
    const int third = int(source.indexOf(u"Dogs"));
    for (QTextEdit* e : {static_cast<QTextEdit*>(pane.reOriginal), static_cast<QTextEdit*>(pane.reTranslation)}) {
      const QString text = e->document()->toPlainText();
      QVERIFY(markedAt(e, int(text.indexOf(u"sister", 0, Qt::CaseInsensitive))));
      int found = 0;
      for (const char16_t* word : {u" in ", u" the "}) {
        for (int at = int(text.indexOf(word, 0, Qt::CaseInsensitive)); at >= 0;
             at = int(text.indexOf(word, at + 1, Qt::CaseInsensitive))) {
          ++found;
          const bool own = at >= second && at < third;
          QVERIFY2(markedAt(e, at + 1) == own, qPrintable(QStringLiteral("%1 at %2").arg(QStringView(word)).arg(at)));
        }
      }
      QCOMPARE(found, 6);
    }
    QCOMPARE(pane.markedWords(), QStringList({"sister", "in", "the"}));

    // Translated again by an engine that knows every word: no mark is left.
    t.engine.unknownInSentence.clear();
    t.run(pane);
    for (QTextEdit* e : {static_cast<QTextEdit*>(pane.reOriginal), static_cast<QTextEdit*>(pane.reTranslation)})
      for (int at = 0; at < e->document()->characterCount() - 1; ++at)
        QVERIFY2(!markedAt(e, at), qPrintable(QString::number(at)));
    QVERIFY(pane.markedWords().isEmpty());
  }

  // A translated sentence is written in the format most of its source is in: two
  // bold words in the middle of a sentence leave its translation plain, a sentence
  // bold from end to end is bold.
  void aTranslationTakesTheFormatMostOfItsSourceIsIn() {
    TfrText pane;
    const QString source = QStringLiteral("Some plain words, two bold ones, then more plain words. All of this is strong.");
    pane.reOriginal->setPlainText(source);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    const int boldWords = int(source.indexOf(u"two"));
    const int secondSentence = int(source.indexOf(u"All"));
    QVERIFY(boldWords < secondSentence / 2 && secondSentence / 2 < boldWords + 13);  // the middle is bold
    formatRange(pane.reOriginal, boldWords, boldWords + 13, bold);
    formatRange(pane.reOriginal, secondSentence, int(source.size()), bold);
    Translator t(pane);
    t.run(pane);
    const auto boldAt = [&pane](int at) {
      QTextCursor c(pane.reTranslation->document());
      c.setPosition(at + 1);
      return c.charFormat().fontWeight() == QFont::Bold;
    };
    for (int at = 0; at < secondSentence; ++at) QVERIFY2(!boldAt(at), qPrintable(QString::number(at)));
    for (int at = secondSentence; at < source.size(); ++at) QVERIFY2(boldAt(at), qPrintable(QString::number(at)));
  }

  void longTranslationsKeepNoMap() {
    for (const int length : {30000, 30001}) {
      TfrText pane;
      pane.reOriginal->setPlainText(QString(length - 1, u'a') + u'.');
      Translator t(pane);
      t.run(pane);
      QCOMPARE(mapLength(*pane.reTranslation->document()), length);
      QCOMPARE(pane.isSyncOn(), length <= kMaxMappedTranslation);
      QCOMPARE(pane.bounds().Bounds.empty(), length > kMaxMappedTranslation);
    }
  }

  // The closing preparation runs the message loop between steps of the word marks;
  // a stop heard there ends the marking where it is, and leaves both texts whole, the
  // map as delivered (or none, for a long translation), the carets at the start, the
  // document modified and the screen let go. The run is no step of the source's
  // history (which was empty), and one step of the translation's.
  void closingRunsTheLoopAndAStopEndsItCleanly() {
    struct Case {
      const char* name;
      int sentences;   // each with one unknown word
      int stopAtPump;  // 0: never
    };
    const Case cases[] = {
        {"whole run, map kept", 300, 0},
        {"stopped at the first pump, map kept", 300, 1},
        {"stopped at the third pump, too long for a map", 2000, 3},
        {"whole run, too long for a map", 2000, 0},
    };
    for (const Case& c : cases) {
      TfrText pane;
      QString source;
      for (int k = 0; k < c.sentences; ++k) source += QStringLiteral("zorb waits here. ");
      pane.reOriginal->setPlainText(source);
      Translator t(pane);
      t.engine.unknownWords = {u"zorb"};
      std::u16string result;
      pane.PrepareForTranslation();
      t.engine.Translate(source.toStdU16String(), result);
      int pumps = 0;
      bool stop = false;
      bool lockedAtPumps = true;
      vrn::setProcessMessagesHook([&] {
        ++pumps;
        lockedAtPumps = lockedAtPumps && !pane.reOriginal->updatesEnabled();
        if (pumps == c.stopAtPump) stop = true;
      });
      pane.FinishTranslation([&] { return stop; });
      vrn::setProcessMessagesHook({});

      // The marks of each side go on in edits of 200, 400, ... up to kMostMarksPerEdit,
      // the loop running after each, until the stop.
      const int hits = c.sentences;
      std::vector<int> edits;
      for (int done = 0, size = int(kMarksPerEdit); done < hits; done += edits.back()) {
        edits.push_back(std::min(size, hits - done));
        size = std::min(2 * size, int(kMostMarksPerEdit));
      }
      const int editsPerSide = int(edits.size());
      QVERIFY2(pumps == (c.stopAtPump ? c.stopAtPump : 2 * editsPerSide),
               qPrintable(QStringLiteral("%1: %2 pumps").arg(c.name).arg(pumps)));
      QVERIFY2(lockedAtPumps, c.name);
      QVERIFY2(pane.GetOriginalText() == source, c.name);
      QVERIFY2(editorMapText(pane.reTranslation) == source.toUpper(), c.name);
      const bool mapped = source.size() <= kMaxMappedTranslation;
      QVERIFY2(pane.isSyncOn() == mapped, c.name);
      QVERIFY2(pane.bounds().Bounds.size() == std::size_t(mapped ? c.sentences : 0), c.name);
      if (mapped) {
        const TSentenceBound& last = pane.bounds().Bounds.back();
        QVERIFY2(last.OrigEnd == source.size() && last.TransEnd == source.size(), c.name);
      }
      // The marks stand up to the stop, the source's first.
      int marked = 2 * hits;
      if (c.stopAtPump) {
        marked = 0;
        for (int k = 0; k < c.stopAtPump; ++k) marked += edits[std::size_t(k % editsPerSide)];
      }
      int sourceMarks = 0, translationMarks = 0;
      for (int k = 0; k < c.sentences; ++k) {
        sourceMarks += markedAt(pane.reOriginal, k * 17);
        translationMarks += markedAt(pane.reTranslation, k * 17);
      }
      QVERIFY2(sourceMarks == std::min(marked, hits) && translationMarks == std::max(0, marked - hits),
               qPrintable(QStringLiteral("%1: %2 and %3 marked").arg(c.name).arg(sourceMarks).arg(translationMarks)));
      for (QTextEdit* e : {static_cast<QTextEdit*>(pane.reOriginal), static_cast<QTextEdit*>(pane.reTranslation)}) {
        QVERIFY2(e->textCursor().position() == 0 && !e->textCursor().hasSelection(), c.name);
        QVERIFY2(e->updatesEnabled(), c.name);
        QVERIFY2(e->document()->isUndoRedoEnabled(), c.name);
      }
      QVERIFY2(pane.IsModified() && !pane.GetTextChanged(), c.name);
      QVERIFY2(pane.markedWords() == QStringList({"zorb"}), c.name);
      QVERIFY2(!pane.reOriginal->document()->isUndoAvailable(), c.name);
      QVERIFY2(!pane.translationEdited(), c.name);
      pane.reTranslation->undo();
      QVERIFY2(pane.reTranslation->document()->isEmpty(), c.name);
      QVERIFY2(!pane.reTranslation->document()->isUndoAvailable(), c.name);
    }
  }

  void clickColoursThePairAndMovesTheOtherSide() {
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("One cat. Two dogs."));
    Translator t(pane);
    t.run(pane);
    putCaret(pane.reOriginal, 2);
    QVERIFY(pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));  // also the first pair
    QCOMPARE(pane.highlightedPair(), 0);
    QCOMPARE(pane.reTranslation->extraSelections().size(), 1);
    QCOMPARE(pane.reTranslation->extraSelections()[0].cursor.selectionEnd(), 9);
    QCOMPARE(pane.reTranslation->extraSelections()[0].format.background().color(), kHighlightColor);
    QVERIFY(!pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));  // the same pair again

    putCaret(pane.reOriginal, 12);
    QVERIFY(pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));
    QCOMPARE(pane.highlightedPair(), 1);
    QCOMPARE(pane.reOriginal->extraSelections()[0].cursor.selectionStart(), 9);
    QCOMPARE(pane.reTranslation->textCursor().position(), 9);

    putCaret(pane.reTranslation, 5, 2);  // a selection colours nothing
    QVERIFY(!pane.HighlightSentenceAt(pane.reTranslation, kSideTranslation));
    // The colour is a view only: the saved text carries no background.
    QVERIFY(platform::documentToRtf(*pane.reOriginal->document()).find("highlight") == std::string::npos);
  }

  void editsKeepTheMapInStep() {
    TfrText pane;
    pane.show();
    pane.reOriginal->setPlainText(QStringLiteral("One cat. Two dogs. Three."));
    Translator t(pane);
    t.run(pane);
    QCOMPARE(boundsText(pane.bounds()), QStringLiteral("0,9 0,9 | 9,19 9,19 | 19,25 19,25"));

    putCaret(pane.reOriginal, 2);
    QTest::keyClick(pane.reOriginal, Qt::Key_X);
    QCOMPARE(boundsText(pane.bounds()), QStringLiteral("0,10 0,9 | 10,20 9,19 | 20,26 19,25"));

    putCaret(pane.reOriginal, 17, 14);  // "dog" typed over by one letter
    QTest::keyClick(pane.reOriginal, Qt::Key_Z);
    QCOMPARE(boundsText(pane.bounds()), QStringLiteral("0,10 0,9 | 10,18 9,19 | 18,24 19,25"));

    QApplication::clipboard()->setText(QStringLiteral("abc"));
    putCaret(pane.reTranslation, 9);  // at a pair's start: the text joins that pair
    pane.Paste(pane.reTranslation);
    QCOMPARE(boundsText(pane.bounds()), QStringLiteral("0,10 0,9 | 10,18 9,22 | 18,24 22,28"));

    putCaret(pane.reOriginal, 1);
    QTest::keyClick(pane.reOriginal, Qt::Key_Backspace);  // the caret ends at the start
    QVERIFY(!pane.isSyncOn());
    QVERIFY(pane.bounds().Bounds.empty());
  }

  void breaksSwitchTheMapOff() {
    struct Case { const char* what; std::function<void(TfrText&)> edit; };
    const Case cases[] = {
        {"a full stop typed", [](TfrText& p) { putCaret(p.reOriginal, 4); QTest::keyClick(p.reOriginal, Qt::Key_Period); }},
        {"a line break typed", [](TfrText& p) { putCaret(p.reOriginal, 4); QTest::keyClick(p.reOriginal, Qt::Key_Return); }},
        {"a selection with '?' typed over", [](TfrText& p) { putCaret(p.reTranslation, 10, 6); QTest::keyClick(p.reTranslation, Qt::Key_A); }},
        // "cat?" selected and "?" typed: the typed break is seen, not trimmed away.
        {"a break typed over a selected break", [](TfrText& p) { putCaret(p.reOriginal, 8, 4); QTest::keyClicks(p.reOriginal, "?"); }},
        {"a text with a full stop pasted", [](TfrText& p) {
           QApplication::clipboard()->setText(QStringLiteral("x. y"));
           putCaret(p.reOriginal, 2);
           p.Paste(p.reOriginal);
         }},
        {"a replacement", [](TfrText& p) {
           p.SetSearchText(QStringLiteral("cat"));
           p.SetReplaceText(QStringLiteral("dog"));
           QVERIFY(p.FindAndReplaceNext(p.reOriginal));
         }},
    };
    for (const Case& c : cases) {
      TfrText pane;
      pane.show();
      pane.reOriginal->setPlainText(QStringLiteral("One cat? Two."));
      Translator t(pane);
      t.run(pane);
      QVERIFY(pane.isSyncOn());
      putCaret(pane.reOriginal, 2);
      pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal);
      c.edit(pane);
      QVERIFY2(!pane.isSyncOn(), c.what);
      QVERIFY2(pane.reOriginal->extraSelections().isEmpty(), c.what);
    }
  }

  // A whole text set, cleared or taken back under a coloured pair: the document
  // reports the change while it is still rebuilding itself, and the pane takes the
  // colour off and resets the typing format only after the report. Under the
  // sanitizers or memcheck the old way (cursors replaced inside the report) read and
  // wrote freed memory; here each case must also leave editors that work on.
  void wholeChangesUnderAColouredPairLeaveWorkingEditors() {
    QTemporaryDir dir;
    writeBytes(dir.filePath("a.rtf"), "{\\rtf1 {\\b Bold} text.\\par}");
    struct Case {
      const char* what;
      int side;  // the editor changed
      std::function<void(TfrText&)> change;
      bool emptied;
    };
    const Case cases[] = {
        {"translation cleared", kSideTranslation, [](TfrText& p) { p.reTranslation->clear(); }, true},
        {"source cleared", kSideOriginal, [](TfrText& p) { p.reOriginal->clear(); }, true},
        {"translation's document cleared", kSideTranslation,
         [](TfrText& p) { p.reTranslation->document()->clear(); }, true},
        {"source set as plain text", kSideOriginal,
         [](TfrText& p) { p.reOriginal->setPlainText(QStringLiteral("New. Text.")); }, false},
        {"translation set as HTML", kSideTranslation,
         [](TfrText& p) { p.reTranslation->setHtml(QStringLiteral("<b>YENI.</b>")); }, false},
        {"source opened from an RTF file", kSideOriginal,
         [&dir](TfrText& p) { p.LoadOriginalFromFile(dir.filePath("a.rtf")); }, false},
        // The bold letters first, then the run.
        {"translation's run taken back", kSideTranslation,
         [](TfrText& p) { undoIn(p.reTranslation); undoIn(p.reTranslation); }, true},
    };
    for (const Case& c : cases) {
      TfrText pane;
      pane.show();
      pane.reOriginal->setPlainText(QStringLiteral("One cat. Two dogs."));
      Translator t(pane);
      t.run(pane);
      QTextEdit* changed = c.side == kSideOriginal ? pane.reOriginal : pane.reTranslation;
      QTextCharFormat bold;
      bold.setFontWeight(QFont::Bold);
      formatRange(changed, 0, 3, bold);
      putCaret(changed, 1);  // a caret in bold letters types bold
      putCaret(pane.reOriginal, 12);
      QVERIFY2(pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal), c.what);
      putCaret(pane.reTranslation, 4, 2);  // a selection, which the colour's removal takes away
      c.change(pane);
      QVERIFY2(!pane.isSyncOn(), c.what);
      QCoreApplication::processEvents();
      QVERIFY2(pane.reOriginal->extraSelections().isEmpty(), c.what);
      QVERIFY2(pane.reTranslation->extraSelections().isEmpty(), c.what);
      QVERIFY2(!pane.reTranslation->textCursor().hasSelection(), c.what);
      QCOMPARE(changed->document()->isEmpty(), c.emptied);
      // Both editors take typing where their carets are; an emptied one types plain.
      for (QTextEdit* e : {pane.reOriginal, pane.reTranslation}) {
        const QString before = e->toPlainText();
        const int at = e->textCursor().position();
        QTest::keyClick(e, Qt::Key_Z);
        QVERIFY2(e->toPlainText() == before.left(at) + u'z' + before.mid(at), c.what);
      }
      if (c.emptied) {
        QTextCursor typed(changed->document());
        typed.setPosition(1);
        QVERIFY2(typed.charFormat().fontWeight() != QFont::Bold, c.what);
      }
    }
  }

  void typingInsideAMarkedWordDoesNotCarryTheMarkOn() {
    TfrText pane;
    pane.show();
    pane.reOriginal->setPlainText(QStringLiteral("A qwerty here."));
    Translator t(pane);
    t.engine.unknownWords = {u"qwerty"};
    t.run(pane);
    putCaret(pane.reOriginal, 5);
    QTest::keyClick(pane.reOriginal, Qt::Key_X);
    QTest::keyClick(pane.reOriginal, Qt::Key_Y);
    QVERIFY(!markedAt(pane.reOriginal, 6));
  }

  void findAndReplace() {
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("Cat cat catalog CAT."));
    pane.SetSearchText(QStringLiteral("cat"));
    pane.SetReplaceText(QStringLiteral("dog"));
    QVERIFY(pane.FindNext(pane.reOriginal));
    QCOMPARE(pane.reOriginal->textCursor().selectionStart(), 0);
    QVERIFY(pane.FindNext(pane.reOriginal));
    QCOMPARE(pane.reOriginal->textCursor().selectionStart(), 4);
    putCaret(pane.reOriginal, 0);
    pane.SetSearchOptions(1 | 2);  // whole words, match case
    QCOMPARE(pane.ReplaceAll(pane.reOriginal), 1);
    QCOMPARE(pane.reOriginal->toPlainText(), QStringLiteral("Cat dog catalog CAT."));
    putCaret(pane.reOriginal, 0);
    pane.SetSearchOptions(0);
    QCOMPARE(pane.ReplaceAll(pane.reOriginal), 3);
    QCOMPARE(pane.reOriginal->toPlainText(), QStringLiteral("dog dog dogalog dog."));
    QVERIFY(!pane.FindNext(pane.reOriginal));
    pane.SetSearchText(QString());
    QVERIFY(!pane.FindNext(pane.reOriginal));
  }

  void zoomChangesTheViewOnly() {
    TfrText pane;
    pane.resize(600, 300);
    pane.show();
    pane.reOriginal->setPlainText(QStringLiteral("Some text to lay out."));
    const std::string before = platform::documentToRtf(*pane.reOriginal->document());
    const qreal height = pane.reOriginal->document()->documentLayout()->documentSize().height();
    pane.SetZoom(QStringLiteral("200%"));
    QCOMPARE(pane.GetZoomText(), QStringLiteral("200%"));
    QVERIFY(pane.reOriginal->document()->documentLayout()->documentSize().height() > 1.5 * height);
    QCOMPARE(platform::documentToRtf(*pane.reOriginal->document()), before);
    for (const char* bad : {"abc%", "%", ""}) {
      bool thrown = false;
      try {
        pane.SetZoom(QString::fromUtf8(bad));
      } catch (const std::invalid_argument&) {
        thrown = true;
      }
      QVERIFY2(thrown, bad);
    }
    QCOMPARE(pane.GetZoomText(), QStringLiteral("200%"));
  }

  void splitModes() {
    TfrText pane;
    pane.resize(800, 400);
    pane.show();
    QCOMPARE(pane.Splitter->orientation(), Qt::Horizontal);
    QVERIFY(qAbs(pane.reOriginal->width() - 400) <= 4);
    pane.SetSplit(1);
    QCOMPARE(pane.Splitter->orientation(), Qt::Vertical);
    QVERIFY(qAbs(pane.reOriginal->height() - 200) <= 4);
    pane.resize(800, 600);
    QApplication::processEvents();
    QVERIFY(qAbs(pane.reOriginal->height() - 300) <= 4);
  }

  void sideFiles() {
    QTemporaryDir dir;
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("Gözəl\nsöz"));
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    formatRange(pane.reOriginal, 0, 3, bold);

    pane.SaveOriginalToFile(dir.filePath("a.TXT"));
    QCOMPARE(fileBytes(dir.filePath("a.TXT")), QStringLiteral("Gözəl\r\nsöz").toUtf8());
    pane.SaveOriginalToFile(dir.filePath("a.rtf"));
    QVERIFY(fileBytes(dir.filePath("a.rtf")).startsWith("{\\rtf1"));

    TfrText other;
    other.LoadOriginalFromFile(dir.filePath("a.rtf"));
    QCOMPARE(other.reOriginal->toPlainText(), QStringLiteral("Gözəl\nsöz"));
    QTextCursor b(other.reOriginal->document());
    b.setPosition(1);
    QCOMPARE(b.charFormat().fontWeight(), int(QFont::Bold));
    other.LoadOriginalFromFile(dir.filePath("a.TXT"));
    QCOMPARE(other.reOriginal->toPlainText(), QStringLiteral("Gözəl\nsöz"));
    writeBytes(dir.filePath("old.txt"), QByteArray("\xcf\xf0\xe8"));  // Windows-1251
    other.LoadOriginalFromFile(dir.filePath("old.txt"));
    QCOMPARE(other.reOriginal->toPlainText(), QStringLiteral("При"));
  }

  void wordMarksStayInTheDocumentAndOutOfExportsAndPrints() {
    QTemporaryDir dir;
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("One qwerty. Two."));
    // The user's own underline is the text's, not a mark.
    QTextCharFormat underline;
    underline.setFontUnderline(true);
    formatRange(pane.reOriginal, 12, 15, underline);
    Translator t(pane);
    t.engine.unknownWords = {u"qwerty"};
    t.run(pane);
    QVERIFY(markedAt(pane.reOriginal, 4) && markedAt(pane.reTranslation, 4));

    struct Side {
      const char* file;
      bool original;
    };
    for (const Side& s : {Side{"orijinal.rtf", true}, Side{"tercume.rtf", false}}) {
      const QString path = dir.filePath(QString::fromLatin1(s.file));
      s.original ? pane.SaveOriginalToFile(path) : pane.SaveTranslationToFile(path);
      const QByteArray rtf = fileBytes(path);
      QVERIFY2(rtf.startsWith("{\\rtf") && !rtf.contains("\\ulwave"), s.file);
      // Read back, the text and the user's underline are there.
      QTextDocument back;
      platform::setRtfModel(back, platform::rtf::readRtf(rtf.toStdString()));
      QVERIFY2(back.toPlainText().contains(s.original ? "qwerty" : "QWERTY"), s.file);
      if (s.original) {
        QTextCursor c(&back);
        c.setPosition(13);
        QVERIFY(c.charFormat().fontUnderline());
      }
    }
    // The document file keeps them.
    QVERIFY(pane.SaveToFile(dir.filePath("doc.vrd"), 0));
    QVERIFY(fileBytes(dir.filePath("doc.vrd")).contains("\\ulwave"));

    // The print gets the text without them; the editors keep theirs.
    int printed = 0;
    TfrText::setPrintPreviewRunner([&](const QString&, const QString&, QTextEdit* editor) {
      ++printed;
      QVERIFY(editor->toPlainText().contains(QStringLiteral("qwerty"), Qt::CaseInsensitive));
      for (int i = 0; i < editor->document()->characterCount() - 1; ++i)
        QVERIFY(!markedAt(editor, i));
    });
    pane.PrintTranslation(QStringLiteral("Sənəd1"));
    pane.PrintOriginal(QStringLiteral("Sənəd1"));
    TfrText::setPrintPreviewRunner({});
    QCOMPARE(printed, 2);
    QVERIFY(markedAt(pane.reOriginal, 4) && markedAt(pane.reTranslation, 4));
  }

  void documentFileRoundTrip() {
    QTemporaryDir dir;
    const QString path = dir.filePath("doc.vrd");
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("One qwerty. Two."));
    Translator t(pane);
    t.engine.unknownWords = {u"qwerty"};
    t.run(pane);
    pane.SetZoom(QStringLiteral("150%"));
    QVERIFY(pane.SaveToFile(path, 1));
    const QByteArray bytes = fileBytes(path);
    QCOMPARE(bytes.left(7), QByteArray("varonel"));
    QCOMPARE(int(bytes[74]), 1);

    TfrText back;
    QVERIFY(back.LoadFromFile(path));
    QVERIFY(back.isSyncOn());
    QVERIFY(back.bounds() == pane.bounds());
    QCOMPARE(platform::documentToRtf(*back.reOriginal->document()),
             platform::documentToRtf(*pane.reOriginal->document()));
    QCOMPARE(platform::documentToRtf(*back.reTranslation->document()),
             platform::documentToRtf(*pane.reTranslation->document()));
    QVERIFY(markedAt(back.reTranslation, 4));
    TDocumentHeader h;
    back.GetHeader(h);
    QCOMPARE(h.direction(), 1);
    // Saved again, the document keeps the creation time of the file it came from.
    QTest::qWait(20);
    QVERIFY(back.SaveToFile(dir.filePath("again.vrd"), 1));
    TfrText third;
    QVERIFY(third.LoadFromFile(dir.filePath("again.vrd")));
    TDocumentHeader h2;
    third.GetHeader(h2);
    QCOMPARE(h2.creationTime(), h.creationTime());
    QVERIFY(h2.saveTime() > h.saveTime());

    // A shorter document saved over a longer one ends right after its map.
    TfrText small;
    small.reOriginal->setPlainText(QStringLiteral("x"));
    QVERIFY(small.SaveToFile(path, 0));
    const QByteArray shortBytes = fileBytes(path);
    QVERIFY(shortBytes.size() < bytes.size());
    QCOMPARE(readDocumentFile(std::string_view(shortBytes.constData(), shortBytes.size())).error,
             DocumentFileError::None);
    QCOMPARE(shortBytes.size(), 1818 + qsizetype(platform::documentToRtf(*small.reOriginal->document()).size()) +
                                    qsizetype(platform::documentToRtf(*small.reTranslation->document()).size()));
  }

  // A new document is saved with the time of each save as its creation time, until
  // it has been read back from a file.
  void aNewDocumentTakesEachSaveTimeAsItsCreationTime() {
    QTemporaryDir dir;
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("x"));
    QVERIFY(pane.SaveToFile(dir.filePath("a.vrd"), 0));
    QTest::qWait(20);
    QVERIFY(pane.SaveToFile(dir.filePath("b.vrd"), 0));
    double created[2];
    for (int i = 0; i < 2; ++i) {
      const QByteArray bytes = fileBytes(dir.filePath(i == 0 ? "a.vrd" : "b.vrd"));
      const auto reading = readDocumentFile(std::string_view(bytes.constData(), bytes.size()));
      QCOMPARE(reading.content.header.creationTime(), reading.content.header.saveTime());
      created[i] = reading.content.header.creationTime();
    }
    QVERIFY(created[1] > created[0]);
  }

  // A document file with an empty map leaves the map's state as it was.
  void readingAnEmptyMapKeepsTheSyncState() {
    QTemporaryDir dir;
    const QString path = dir.filePath("empty.vrd");
    TfrText empty;
    empty.reOriginal->setPlainText(QStringLiteral("No map."));
    QVERIFY(empty.SaveToFile(path, 0));
    for (const bool translated : {false, true}) {
      TfrText pane;
      pane.reOriginal->setPlainText(QStringLiteral("One. Two."));
      if (translated) {
        Translator t(pane);
        t.run(pane);
      }
      QCOMPARE(pane.isSyncOn(), translated);
      QVERIFY(pane.LoadFromFile(path));
      QCOMPARE(pane.isSyncOn(), translated);
      QCOMPARE(pane.GetOriginalText(), QStringLiteral("No map."));
    }
  }

  // A picture is one character of the text: the map's positions after it, as
  // reported by an engine or read from a file, fall on the right sentences, and the
  // picture survives the document file.
  void aPictureCountsAsOneCharacter() {
    const std::string png =
        "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000d49444154789c63f8"
        "cf0004ff01070001ffe2239e590000000049454e44ae426082";
    DocumentFileContent content;
    content.originalRtf = "{\\rtf1 {\\pict\\pngblip " + png + "} One. Two.\\par}";
    content.translationRtf = "{\\rtf1 Bir. Iki.\\par}";
    // "\uFFFC One. Two.": "One. " is 1..6, "Two." 7..11.
    content.bounds = {{1, 7, 0, 5}, {7, 11, 5, 9}};
    BuildHeader(content.header, u"p.vrd", 0, currentOleDate());
    QTemporaryDir dir;
    const QString path = dir.filePath("p.vrd");
    writeBytes(path, QByteArray::fromStdString(writeDocumentFile(content)));

    TfrText pane;
    QVERIFY(pane.LoadFromFile(path));
    QCOMPARE(pane.GetOriginalText(), QStringLiteral("\uFFFC One. Two."));
    putCaret(pane.reOriginal, 8);
    QVERIFY(pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));
    QCOMPARE(pane.reOriginal->extraSelections().value(0).cursor.selectedText(), QStringLiteral("Two."));
    QCOMPARE(pane.reTranslation->extraSelections().value(0).cursor.selectedText(), QStringLiteral("Iki."));

    // Translated again, the engine's positions count the picture as the map does.
    Translator t(pane);
    t.run(pane);
    QCOMPARE(t.engine.deliveries.size(), size_t(2));
    putCaret(pane.reOriginal, 8);
    QVERIFY(pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));
    QCOMPARE(pane.reOriginal->extraSelections().value(0).cursor.selectedText(), QStringLiteral("Two."));

    QVERIFY(pane.SaveToFile(path, 0));
    TfrText back;
    QVERIFY(back.LoadFromFile(path));
    QTextCursor c(back.reOriginal->document());
    c.setPosition(1);
    QVERIFY(c.charFormat().isImageFormat());
  }

  // One long font name and many runs, in a document file and on the clipboard: the
  // runs refer to the name (copying it into every run took gigabytes and a minute).
  void aLongFontNameOpensAndPastes() {
    std::string rtf = "{\\rtf1{\\fonttbl{\\f0 " + std::string(75000, 'N') + ";}}\\f0 ";
    for (int i = 0; i < 6000; ++i) rtf += i % 2 ? "{\\b x}" : "{\\i y}";
    rtf += "\\par}";
    DocumentFileContent content;
    content.originalRtf = rtf;
    content.translationRtf = rtf;
    BuildHeader(content.header, u"f.vrd", 0, currentOleDate());
    QTemporaryDir dir;
    const QString path = dir.filePath("f.vrd");
    writeBytes(path, QByteArray::fromStdString(writeDocumentFile(content)));
    TfrText pane;
    QVERIFY(pane.LoadFromFile(path));
    QCOMPARE(pane.GetOriginalText().size(), 6000);

    auto* data = new QMimeData;
    data->setData("text/rtf", QByteArray::fromStdString(rtf));
    QApplication::clipboard()->setMimeData(data);
    putCaret(pane.reTranslation, 0);
    pane.Paste(pane.reTranslation);
    QCOMPARE(pane.reTranslation->document()->characterCount(), 12001);
    QTextCursor c(pane.reTranslation->document());
    c.setPosition(1);
    QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0).size(), 75000);
  }

  // Numbering and bullets of a source paragraph go over to its translation.
  // A run replaces the translation whole: whatever the old one was (a list, a centred
  // bold paragraph), the new one is what a run into an empty translation gives.
  void aRunReplacesTheOldTranslationWhole() {
    const auto translationAfter = [](const char* firstSource) {
      TfrText pane;
      Translator t(pane);
      if (firstSource) {
        platform::setDocumentFromRtf(*pane.reOriginal->document(), firstSource);
        t.run(pane);
        if (!pane.reTranslation->document()->begin().textList()) return std::string("no list");
      }
      platform::setDocumentFromRtf(*pane.reOriginal->document(), "{\\rtf1 Three. Four.\\par Five.\\par}");
      t.run(pane);
      return platform::documentToRtf(*pane.reTranslation->document());
    };
    const std::string fresh = translationAfter(nullptr);
    QCOMPARE(translationAfter("{\\rtf1{\\*\\pn\\pnlvlblt}\\qc\\b One.\\par Two.\\par}"), fresh);
    QCOMPARE(translationAfter("{\\rtf1{\\*\\pn\\pnlvlbody\\pndec}\\b\\i\\fs40 One.\\par}"), fresh);
  }

  void listsAreCarriedToTheTranslation() {
    TfrText pane;
    platform::setDocumentFromRtf(*pane.reOriginal->document(),
                                 "{\\rtf1 Plain.\\par{\\*\\pn\\pnlvlblt}One.\\par Two.\\par"
                                 "\\pard{\\*\\pn\\pnlvlbody\\pndec}Three.\\par\\pard Four.\\par}");
    Translator t(pane);
    t.run(pane);
    const QTextDocument* doc = pane.reTranslation->document();
    QCOMPARE(doc->blockCount(), 5);
    const auto styleOf = [doc](int block) {
      const QTextList* list = doc->findBlockByNumber(block).textList();
      return list ? int(list->format().style()) : 0;
    };
    QCOMPARE(styleOf(0), 0);
    QCOMPARE(styleOf(1), int(QTextListFormat::ListDisc));
    QCOMPARE(styleOf(2), int(QTextListFormat::ListDisc));
    QCOMPARE(styleOf(3), int(QTextListFormat::ListDecimal));
    QCOMPARE(styleOf(4), 0);
    QVERIFY(doc->findBlockByNumber(1).textList() == doc->findBlockByNumber(2).textList());
  }

  // The marks of all words in one pass land where the search word by word from the
  // start finds them: any letter case, whole words only, words with other
  // characters in them or around them, and the search going on one character past
  // each hit.
  void allWordsInOnePassHitWhereEachWordIsFound() {
    struct Case { const char16_t* text; QStringList words; };
    const Case kCases[] = {
        {u"Bakı və BAKI. İzmir və izmir, Bakılı.", {QStringLiteral("Bakı"), QStringLiteral("İzmir")}},
        {u"ki kı KI Kİ", {QStringLiteral("kı"), QStringLiteral("ki")}},
        {u"a-a-a-a b-a a-ab", {QStringLiteral("a-a"), QStringLiteral("a"), QStringLiteral("ab")}},
        {u"x.y x.y.z -q -q-q--q", {QStringLiteral("x.y"), QStringLiteral("-q"), QStringLiteral("y.z")}},
        {u"zorg Zorg ZORG zorgs _zorg zorg_", {QStringLiteral("zorg"), QStringLiteral("Zorg")}},
        {u"  \u2029zorb\u2029zorb", {QStringLiteral("zorb"), QStringLiteral("")}},
        {u"", {QStringLiteral("a")}},
    };
    for (const Case& c : kCases) {
      const QStringView text(c.text);
      std::vector<std::pair<int, int>> expected, got;
      for (const QString& word : c.words)
        for (int at = findWholeWord(text, word, 0); at >= 0; at = findWholeWord(text, word, at + int(word.size()) + 1))
          expected.emplace_back(at, int(word.size()));
      for (const WordHit& hit : findWholeWords(text, c.words)) got.emplace_back(hit.position, hit.length);
      std::sort(expected.begin(), expected.end());
      std::sort(got.begin(), got.end());
      QVERIFY2(got == expected, qPrintable(text.toString()));
    }
  }

  // Unknown words are marked in any letter case, with I/ı and İ/i paired.
  void wordMarksPairAzerbaijaniCases() {
    struct Case { const char16_t* text; const char16_t* word; int from; int at; };
    const Case kCases[] = {
        {u"Gəl BAKI!", u"Bakı", 0, 4},      {u"izmir və", u"İzmir", 0, 0},
        {u"an INSERT", u"insert", 0, 3},    {u"ki kı", u"kı", 0, 3},
        {u"Bakılı Bakı", u"Bakı", 0, 7},    {u"Bakı Bakı", u"Bakı", 1, 5},
        {u"xBakı", u"Bakı", 0, -1},         {u"", u"a", 0, -1},
    };
    for (const Case& c : kCases)
      QCOMPARE(findWholeWord(QStringView(c.text), QStringView(c.word), c.from), c.at);

    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("Bakı və BAKI. İzmir və izmir."));
    Translator t(pane);
    t.engine.unknownWords = {u"Bakı", u"İzmir"};
    t.run(pane);
    for (const int at : {0, 8, 14, 23}) QVERIFY2(markedAt(pane.reOriginal, at), QByteArray::number(at));
    QVERIFY(!markedAt(pane.reOriginal, 5));
  }

  void damagedDocumentFilesAreRefusedAndChangeNothing() {
    QTemporaryDir dir;
    TfrText source;
    source.reOriginal->setPlainText(QStringLiteral("One. Two."));
    {
      Translator t(source);
      t.run(source);
    }
    QVERIFY(source.SaveToFile(dir.filePath("good.vrd"), 0));
    const QByteArray good = fileBytes(dir.filePath("good.vrd"));
    QByteArray badRtf = good;
    badRtf.replace("{\\rtf1", "{\\xxxx");
    writeBytes(dir.filePath("magic.vrd"), QByteArray("varonelX") + good.mid(8));
    writeBytes(dir.filePath("cut.vrd"), good.left(good.size() - 5));
    writeBytes(dir.filePath("rtf.vrd"), badRtf);
    writeBytes(dir.filePath("tiny.vrd"), good.left(100));

    struct Case { const char* file; const char* message; };
    const Case cases[] = {
        {"missing.vrd", "Səhv! Fayl açıla bilmədi. (%1)"},
        {"tiny.vrd", "Səhv! Bu fayl varonel sənədi deyil. (%1)"},
        {"magic.vrd", "Səhv! Bu fayl varonel sənədi deyil. (%1)"},
        {"cut.vrd", "Səhv! Fayl korlanmışdır. (%1)"},
        {"rtf.vrd", "Səhv! Fayl korlanmışdır. (%1)"},
    };
    for (const Case& c : cases) {
      TfrText pane;
      pane.reOriginal->setPlainText(QStringLiteral("Kept."));
      testsupport::DialogCapture log;
      QVERIFY2(!pane.LoadFromFile(dir.filePath(c.file)), c.file);
      QCOMPARE(textsOf(log), QStringList{QString::fromUtf8(c.message).arg(dir.filePath(c.file))});
      QCOMPARE(pane.reOriginal->toPlainText(), QStringLiteral("Kept."));
      QVERIFY(pane.bounds().Bounds.empty());
      QVERIFY(!pane.isSyncOn());
      TDocumentHeader h;
      pane.GetHeader(h);
      QVERIFY(h == TDocumentHeader{});
    }
  }

  void failedSaveShowsItsMessage() {
    QTemporaryDir dir;
    TfrText pane;
    testsupport::DialogCapture log;
    QVERIFY(!pane.SaveToFile(dir.path(), 0));  // a folder cannot be written as a file
    QCOMPARE(textsOf(log), QStringList{QStringLiteral("Səhv! Fayla yazmaq mümkün olmadı. (%1)").arg(dir.path())});
  }

  void copyAndPasteCarryRtf() {
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("bold plain"));
    QTextCursor c(pane.reOriginal->document());
    c.setPosition(4, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);
    pane.reOriginal->setTextCursor(c);
    pane.reOriginal->copy();
    QVERIFY(QApplication::clipboard()->mimeData()->hasFormat("text/rtf"));
    putCaret(pane.reTranslation, 0);
    pane.Paste(pane.reTranslation);
    QCOMPARE(pane.reTranslation->toPlainText(), QStringLiteral("bold"));
    QTextCursor b(pane.reTranslation->document());
    b.setPosition(2);
    QCOMPARE(b.charFormat().fontWeight(), int(QFont::Bold));
  }

  void hyperlinkStrippingKeepsGroupsWhole() {
    const QList<QPair<std::string, std::string>> cases = {
        {R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt a}})", R"({\field{\*\fldinst }{\fldrslt a}})"},
        {R"(a{\*\fldinst HYPERLINK "x"}b{\*\fldinst HYPERLINK y}c)", R"(a{\*\fldinst }b{\*\fldinst }c)"},
        {"{\\*\\fldinst HYPERLINK \"a\\}b\" {\\*\\datafield 00}}x", "{\\*\\fldinst }x"},
        {R"(a{\*\fldinst HYPERLINK no brace)", R"(a{\*\fldinst HYPERLINK no brace)"},
        {"plain", "plain"},
    };
    for (const auto& [in, out] : cases) QCOMPARE(shell::stripHyperlinks(in), out);
  }

  // A pasted hyperlink keeps its shown text and its formatting.
  void pastingAHyperlinkKeepsItsTextAndFormat() {
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("See ."));
    auto* data = new QMimeData;
    data->setData("text/rtf", "{\\rtf1\\ansi{\\colortbl;\\red0\\green0\\blue255;}"
                              "{\\field{\\*\\fldinst HYPERLINK \"http://example.com/\" }"
                              "{\\fldrslt {\\ul\\cf1\\b link}}}}");
    data->setText(QStringLiteral("link"));
    QApplication::clipboard()->setMimeData(data);
    putCaret(pane.reOriginal, 4);
    pane.Paste(pane.reOriginal);
    QCOMPARE(pane.reOriginal->toPlainText(), QStringLiteral("See link."));
    QTextCursor c(pane.reOriginal->document());
    c.setPosition(6);
    QCOMPARE(c.charFormat().fontWeight(), int(QFont::Bold));
    QCOMPARE(c.charFormat().foreground().color(), QColor(0, 0, 255));
  }

  // A picture alone on the clipboard goes in as a picture of the text: PNG and JPEG
  // bytes as they came, other kinds and images handed over as such as PNG; bytes no
  // picture can be read from are refused with a message, and the text stays.
  void aPictureAloneOnTheClipboardIsPasted() {
    QImage image(3, 2, QImage::Format_RGB32);
    image.fill(QColor(10, 200, 30));
    const auto bytesOf = [&image](const char* kind) {
      QBuffer buffer;
      buffer.open(QIODevice::WriteOnly);
      image.save(&buffer, kind);
      return buffer.data();
    };
    const QByteArray png = bytesOf("PNG");
    struct Case {
      const char* what;
      std::function<QMimeData*()> data;
      std::optional<QByteArray> keptBytes;  // the picture's bytes when kept as they came
      bool pasted;
    };
    const Case cases[] = {
        {"PNG bytes", [&] { auto* d = new QMimeData; d->setData("image/png", png); return d; }, png, true},
        {"JPEG bytes", [&] { auto* d = new QMimeData; d->setData("image/jpeg", bytesOf("JPG")); return d; },
         bytesOf("JPG"), true},
        {"BMP bytes", [&] { auto* d = new QMimeData; d->setData("image/bmp", bytesOf("BMP")); return d; },
         std::nullopt, true},
        {"an image", [&] { auto* d = new QMimeData; d->setImageData(image); return d; }, std::nullopt, true},
        {"bytes of no picture", [] { auto* d = new QMimeData; d->setData("image/png", "not a picture"); return d; },
         std::nullopt, false},
    };
    for (const Case& c : cases) {
      TfrText pane;
      testsupport::DialogCapture log;
      pane.reTranslation->setPlainText(QStringLiteral("ab"));
      QApplication::clipboard()->setMimeData(c.data());
      putCaret(pane.reTranslation, 1);
      pane.Paste(pane.reTranslation);
      if (!c.pasted) {
        QCOMPARE(pane.reTranslation->toPlainText(), QStringLiteral("ab"));
        QCOMPARE(textsOf(log).size(), 1);
        QVERIFY2(textsOf(log).front().contains(QStringLiteral("şəkil")), c.what);
        continue;
      }
      QVERIFY2(textsOf(log).isEmpty(), c.what);
      QCOMPARE(pane.reTranslation->toPlainText(), QStringLiteral("a\uFFFCb"));
      // The picture is the document's own: it goes out as RTF and reads back.
      const platform::rtf::Document model = platform::toRtfModel(*pane.reTranslation->document());
      const auto& runs = model.paragraphs.front().runs;
      const auto picture = std::find_if(runs.begin(), runs.end(), [](const auto& r) { return r.isPicture(); });
      QVERIFY2(picture != runs.end(), c.what);
      const QByteArray bytes(picture->picture->data.data(), qsizetype(picture->picture->data.size()));
      if (c.keptBytes) QVERIFY2(bytes == *c.keptBytes, c.what);
      const QImage back = QImage::fromData(bytes);
      QVERIFY2(back.size() == image.size(), c.what);
      QVERIFY2(back.pixelColor(1, 1) == QColor(10, 200, 30) || !c.keptBytes, c.what);
    }
  }
};

QTEST_MAIN(unFrTextTest)
#include "unFrText_qtest.moc"
