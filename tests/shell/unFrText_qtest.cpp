// The document pane with real editors: delivery by the fake engine, the map under
// edits, highlighting, word marks, find and replace, zoom, side files and the
// document file.
#include "shell/unFrText.h"

#include "FakeEngine.h"
#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "platform/RtfTextDocument.h"
#include "tests/support/DialogCapture.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QSplitter>
#include <QTemporaryDir>
#include <QTest>
#include <QTextBlock>
#include <QTextCursor>

using namespace shell;

namespace {

QString mapText(const QTextEdit* e) { return MapText(*e->document()); }

QString boundsText(const TVrnSentenceBounds& m) {
  QStringList parts;
  for (const auto& b : m.Bounds)
    parts << QStringLiteral("%1,%2 %3,%4").arg(b.OrigStart).arg(b.OrigEnd).arg(b.TransStart).arg(b.TransEnd);
  return parts.join(u" | ");
}

// Runs the fake engine over the pane's source as the document window does.
struct Translator {
  fake::FakeEngine engine;
  explicit Translator(TfrText& pane) {
    vrn::setEngineCallbacks({nullptr,
                             [&pane](const std::u16string& text, int os, int oe, int ts, int te,
                                     const std::vector<std::u16string>& words) {
                               QStringList list;
                               for (const auto& w : words) list << QString::fromStdU16String(w);
                               pane.AddSentence(QString::fromStdU16String(text), os, oe, ts, te, list);
                             },
                             nullptr});
  }
  ~Translator() { vrn::setEngineCallbacks({}); }
  void run(TfrText& pane) {
    std::u16string result;
    pane.PrepareForTranslation();
    engine.Translate(pane.GetOriginalText().toStdU16String(), result);
    pane.FinishTranslation();
  }
};

bool markedAt(QTextEdit* e, int position) {
  QTextCursor c(e->document());
  c.setPosition(position + 1);
  const QTextCharFormat f = c.charFormat();
  return f.underlineStyle() == QTextCharFormat::WaveUnderline && f.underlineColor() == kWordMarkColor;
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
    QCOMPARE(MapText(doc), QStringLiteral("ab\r\ncd\r\n\r\nef"));
    QCOMPARE(MapLength(doc), 12);
    const QList<QPair<int, int>> editorToMap = {{0, 0}, {2, 2}, {3, 4}, {5, 6}, {6, 8}, {7, 10}, {9, 12}, {99, 12}};
    for (const auto& [editor, map] : editorToMap) QCOMPARE(EditorToMapPosition(doc, editor), map);
    // Inside a CR LF pair or past the end: the nearest position before.
    const QList<QPair<int, int>> mapToEditor = {{-3, 0}, {0, 0}, {2, 2}, {3, 2}, {4, 3}, {6, 5}, {7, 5},
                                                {8, 6},  {9, 6}, {10, 7}, {12, 9}, {99, 9}};
    for (const auto& [map, editor] : mapToEditor) QCOMPARE(MapToEditorPosition(doc, map), editor);
    QCOMPARE(MapLengthOf(u"a\u2029b"), 4);
  }

  void deliveryFillsBothSidesTheMapAndTheMarks() {
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("One cat. Two dogs!\nThree qwerty Qwerty qwertyx q."));
    Translator t(pane);
    t.engine.unknownWords = {u"cat", u"qwerty", u"q"};
    t.run(pane);

    QCOMPARE(mapText(pane.reTranslation), pane.GetOriginalText().toUpper());
    QCOMPARE(pane.reTranslation->document()->blockCount(), 2);
    TVrnSentenceBounds expected;
    for (const auto& d : t.engine.deliveries)
      AddSentenceBound(expected, d.sourceStart, d.sourceEnd, d.translationStart, d.translationEnd);
    QCOMPARE(t.engine.deliveries.size(), size_t(3));
    QVERIFY(pane.GetBounds() == expected);
    QVERIFY(pane.GetSyncOn());
    // One-letter words are not marked; a word given with every sentence is listed once.
    QCOMPARE(pane.GetMarkedWords(), QStringList({"cat", "qwerty"}));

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

  void longTranslationsKeepNoMap() {
    for (const int length : {30000, 30001}) {
      TfrText pane;
      pane.reOriginal->setPlainText(QString(length - 1, u'a') + u'.');
      Translator t(pane);
      t.run(pane);
      QCOMPARE(MapLength(*pane.reTranslation->document()), length);
      QCOMPARE(pane.GetSyncOn(), length <= kMaxMappedTranslation);
      QCOMPARE(pane.GetBounds().Bounds.empty(), length > kMaxMappedTranslation);
    }
  }

  void clickColoursThePairAndMovesTheOtherSide() {
    TfrText pane;
    pane.reOriginal->setPlainText(QStringLiteral("One cat. Two dogs."));
    Translator t(pane);
    t.run(pane);
    putCaret(pane.reOriginal, 2);
    QVERIFY(pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));  // also the first pair
    QCOMPARE(pane.GetHighlightedPair(), 0);
    QCOMPARE(pane.reTranslation->extraSelections().size(), 1);
    QCOMPARE(pane.reTranslation->extraSelections()[0].cursor.selectionEnd(), 9);
    QCOMPARE(pane.reTranslation->extraSelections()[0].format.background().color(), kHighlightColor);
    QVERIFY(!pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));  // the same pair again

    putCaret(pane.reOriginal, 12);
    QVERIFY(pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));
    QCOMPARE(pane.GetHighlightedPair(), 1);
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
    QCOMPARE(boundsText(pane.GetBounds()), QStringLiteral("0,9 0,9 | 9,19 9,19 | 19,25 19,25"));

    putCaret(pane.reOriginal, 2);
    QTest::keyClick(pane.reOriginal, Qt::Key_X);
    QCOMPARE(boundsText(pane.GetBounds()), QStringLiteral("0,10 0,9 | 10,20 9,19 | 20,26 19,25"));

    putCaret(pane.reOriginal, 17, 14);  // "dog" typed over by one letter
    QTest::keyClick(pane.reOriginal, Qt::Key_Z);
    QCOMPARE(boundsText(pane.GetBounds()), QStringLiteral("0,10 0,9 | 10,18 9,19 | 18,24 19,25"));

    QApplication::clipboard()->setText(QStringLiteral("abc"));
    putCaret(pane.reTranslation, 9);  // at a pair's start: the text joins that pair
    pane.Paste(pane.reTranslation);
    QCOMPARE(boundsText(pane.GetBounds()), QStringLiteral("0,10 0,9 | 10,18 9,22 | 18,24 22,28"));

    putCaret(pane.reOriginal, 1);
    QTest::keyClick(pane.reOriginal, Qt::Key_Backspace);  // the caret ends at the start
    QVERIFY(!pane.GetSyncOn());
    QVERIFY(pane.GetBounds().Bounds.empty());
  }

  void breaksSwitchTheMapOff() {
    struct Case { const char* what; std::function<void(TfrText&)> edit; };
    const Case cases[] = {
        {"a full stop typed", [](TfrText& p) { putCaret(p.reOriginal, 4); QTest::keyClick(p.reOriginal, Qt::Key_Period); }},
        {"a line break typed", [](TfrText& p) { putCaret(p.reOriginal, 4); QTest::keyClick(p.reOriginal, Qt::Key_Return); }},
        {"a selection with '?' typed over", [](TfrText& p) { putCaret(p.reTranslation, 10, 6); QTest::keyClick(p.reTranslation, Qt::Key_A); }},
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
      QVERIFY(pane.GetSyncOn());
      putCaret(pane.reOriginal, 2);
      pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal);
      c.edit(pane);
      QVERIFY2(!pane.GetSyncOn(), c.what);
      QVERIFY2(pane.reOriginal->extraSelections().isEmpty(), c.what);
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
    QTextCursor c(pane.reOriginal->document());
    c.setPosition(0);
    c.setPosition(3, QTextCursor::KeepAnchor);
    QTextCharFormat bold;
    bold.setFontWeight(QFont::Bold);
    c.mergeCharFormat(bold);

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
    QVERIFY(back.GetSyncOn());
    QVERIFY(back.GetBounds() == pane.GetBounds());
    QCOMPARE(platform::documentToRtf(*back.reOriginal->document()),
             platform::documentToRtf(*pane.reOriginal->document()));
    QCOMPARE(platform::documentToRtf(*back.reTranslation->document()),
             platform::documentToRtf(*pane.reTranslation->document()));
    QVERIFY(markedAt(back.reTranslation, 4));
    TDocumentHeader h;
    back.GetHeader(h);
    QCOMPARE(h.Direction(), 1);
    // Saved again, the document keeps the creation time of the file it came from.
    QTest::qWait(20);
    QVERIFY(back.SaveToFile(dir.filePath("again.vrd"), 1));
    TfrText third;
    QVERIFY(third.LoadFromFile(dir.filePath("again.vrd")));
    TDocumentHeader h2;
    third.GetHeader(h2);
    QCOMPARE(h2.CreationTime(), h.CreationTime());
    QVERIFY(h2.SaveTime() > h.SaveTime());

    // A shorter document saved over a longer one ends right after its map.
    TfrText small;
    small.reOriginal->setPlainText(QStringLiteral("x"));
    QVERIFY(small.SaveToFile(path, 0));
    const QByteArray shortBytes = fileBytes(path);
    QVERIFY(shortBytes.size() < bytes.size());
    QCOMPARE(ReadDocumentFile(std::string_view(shortBytes.constData(), shortBytes.size())).Error,
             DocumentFileError::None);
    QCOMPARE(shortBytes.size(), 1818 + qsizetype(platform::documentToRtf(*small.reOriginal->document()).size()) +
                                    qsizetype(platform::documentToRtf(*small.reTranslation->document()).size()));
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
      QVERIFY(pane.GetBounds().Bounds.empty());
      QVERIFY(!pane.GetSyncOn());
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

  void stripHyperlinks() {
    const QList<QPair<std::string, std::string>> cases = {
        {R"({\field{\*\fldinst HYPERLINK "x"}{\fldrslt a}})", R"({\field{\*\fldinst {\fldrslt a}})"},
        {R"(a{\*\fldinst HYPERLINK "x"}b{\*\fldinst HYPERLINK y}c)", R"(a{\*\fldinst b{\*\fldinst c)"},
        {R"(a{\*\fldinst HYPERLINK no brace)", R"(a{\*\fldinst HYPERLINK no brace)"},
        {"plain", "plain"},
    };
    for (const auto& [in, out] : cases) QCOMPARE(StripHyperlinks(in), out);
  }
};

QTEST_MAIN(unFrTextTest)
#include "unFrText_qtest.moc"
