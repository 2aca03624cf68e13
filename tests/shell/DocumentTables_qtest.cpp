// Tables through the pane: a word processor's table opened as the source, and a
// table pasted into it, stay tables (rows, cells, their text) through the document
// file and through saving the source as RTF; the engines read each cell as lines
// of its own, and each translated cell stands in its cell of the translation's
// table; the pairs are coloured cell by cell; a table's plain text (copied, saved
// as text) has its cells separated by tabs and its rows by line breaks.
#include "shell/unFrText.h"
#include "shell/unFrTextDocumentFile.h"
#include "shell/UnVrnSentenceBounds.h"

#include "PaneTranslator.h"
#include "Workbench.h"
#include "common/EngineCallbacks.h"
#include "platform/RtfTextDocument.h"
#include "platform/rtf/RtfReader.h"
#include "tests/support/RtfTables.h"

#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMimeData>
#include <QTemporaryDir>
#include <QTest>
#include <QTextFrame>
#include <QTextTable>

using namespace shell;

namespace {

QByteArray bytesOfFile(const QString& path) {
  QFile f(path);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

platform::rtf::Document readRtfFile(const QString& path) {
  const QByteArray bytes = bytesOfFile(path);
  return platform::rtf::readRtf(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

DocumentFileReading documentFileAt(const QString& path) {
  const QByteArray bytes = bytesOfFile(path);
  return readDocumentFile(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
}

int tablesIn(const QTextEdit* editor) {
  int tables = 0;
  for (QTextFrame* f : editor->document()->rootFrame()->childFrames())
    tables += qobject_cast<QTextTable*>(f) != nullptr;
  return tables;
}

QString layoutOf(const platform::rtf::Document& d) { return QString::fromStdString(testsupport::tableLayout(d)); }

const QString kFixture = QStringLiteral(VARONEL_SOURCE_DIR "/tests/fixtures/rtf/wordproc_table.rtf");

// A picture of one red dot.
#define PICTURE                                                                                  \
  "{\\pict\\pngblip\\picwgoal300\\pichgoal300 89504e470d0a1a0a0000000d4948445200000001000000010802" \
  "000000907753de0000000c49444154789c63f8cfc0000003010100c9fe92ef0000000049454e44ae426082}"

// A text, a table with a cell merged with the one below it, a cell of two
// paragraphs, an empty cell and a picture in a cell, a paragraph, a second table and
// a paragraph after it. "Monday" has no full stop: the stand-in engine delivers it
// with the cell after it as one sentence.
const char kTables[] =
    "{\\rtf1\\ansi Before the table.\\par"
    "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl Day.\\cell Place.\\cell Work.\\cell\\row"
    "\\trowd\\clvmgf\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl Monday\\cell The school.\\par Two lines.\\cell\\cell\\row"
    "\\trowd\\clvmrg\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl\\cell A " PICTURE " picture.\\cell End.\\cell\\row"
    "\\pard Between.\\par\\trowd\\cellx3000\\pard\\intbl Alone.\\cell\\row\\pard After.\\par}";
const char kTablesLayout[] =
    "Before the table.;{[Day.|Place.|Work.][Monday|The school./Two lines.|][|A \uFFFC picture.|End.]}Between.;{[Alone.]}After.;";
// As a text file holds it.
const char16_t kTablesText[] =
    u"Before the table.\r\nDay.\tPlace.\tWork.\r\nMonday\tThe school.\r\nTwo lines.\t\r\n\tA  picture.\tEnd.\r\n"
    u"Between.\r\nAlone.\r\nAfter.";

QString fromUtf16(const char16_t* s) { return QString::fromUtf16(s); }

bool holdsAnObjectMark(const QString& text) {
  return text.contains(QChar(0xFFFC)) || text.contains(QChar(0xFDD0)) || text.contains(QChar(0xFDD1));
}

// The RTF names those marks by number when they are text.
bool rtfHoldsAnObjectMark(const QByteArray& rtf) {
  return rtf.contains("\\u-4?") || rtf.contains("\\u-560?") || rtf.contains("\\u-559?");
}

// Where a position of the editor stands: the row and column of its table's cell,
// or (-1, -1) in the body.
QPair<int, int> cellAt(QTextEdit* e, int position) {
  QTextCursor c(e->document());
  c.setPosition(position);
  const QTextTable* t = c.currentTable();
  if (!t) return {-1, -1};
  const QTextTableCell cell = t->cellAt(position);
  return {cell.row(), cell.column()};
}

// The coloured parts of an editor: each stays in one cell (never a rectangle of
// cells) and is recorded as its cell and its text.
struct Coloured {
  QList<QPair<int, int>> cells;
  QString text;
};
Coloured colouredIn(QTextEdit* e) {
  Coloured out;
  for (const QTextEdit::ExtraSelection& s : e->extraSelections()) {
    if (s.cursor.hasComplexSelection()) return {{{-2, -2}}, QStringLiteral("cells")};
    const auto start = cellAt(e, s.cursor.selectionStart());
    const auto end = cellAt(e, s.cursor.selectionEnd());
    if (start != end && s.cursor.hasSelection()) return {{{-3, -3}}, QStringLiteral("across")};
    if (!s.cursor.hasSelection()) continue;
    out.cells << start;
    out.text += s.cursor.selectedText().remove(QChar::ParagraphSeparator);
  }
  return out;
}

}  // namespace

class DocumentTablesTest : public QObject {
  Q_OBJECT

private slots:
  void aWordProcessorsTableStaysATable() {
    const platform::rtf::Document source = readRtfFile(kFixture);
    QTemporaryDir dir;
    TfrText pane;
    pane.LoadOriginalFromFile(kFixture);
    QCOMPARE(tablesIn(pane.reOriginal), 1);
    // The text the engines read: each paragraph of a cell a line of its own (the
    // empty cell merged into the one above it is no line of the editor).
    QCOMPARE(pane.GetOriginalText(),
             QStringLiteral("Prices for the week:\r\nItem\r\nPrice\r\nNote\r\nBread\r\n1.20\r\nFresh daily\r\n"
                            "Baked at dawn.\r\nMilk\r\n0.90\r\nTotal\r\n2.10\r\nThank you."));

    // The sentence map counts the text the engines read.
    QCOMPARE(mapLength(*pane.reOriginal->document()), pane.GetOriginalText().size());

    // "Save the original" writes it back as a table.
    pane.SaveOriginalToFile(dir.filePath("back.rtf"));
    const platform::rtf::Document saved = readRtfFile(dir.filePath("back.rtf"));
    QCOMPARE(layoutOf(saved), layoutOf(source));
    QVERIFY(saved.tables == source.tables);

    // The document file keeps it, and opens it as a table again.
    QVERIFY(pane.SaveToFile(dir.filePath("a.vrd"), 0));
    const DocumentFileReading file = documentFileAt(dir.filePath("a.vrd"));
    QVERIFY(file.error == DocumentFileError::None);
    QVERIFY(platform::rtf::readRtf(file.content.originalRtf).tables == source.tables);
    TfrText again;
    QVERIFY(again.LoadFromFile(dir.filePath("a.vrd")));
    QCOMPARE(tablesIn(again.reOriginal), 1);
    QCOMPARE(again.GetOriginalText(), pane.GetOriginalText());
  }

  // A translation of a source with a table: every cell's text is delivered and
  // the sentence map covers the source's text.
  void aTableIsTranslatedCellByCell() {
    TfrText pane;
    pane.LoadOriginalFromFile(kFixture);
    shelltest::PaneTranslator(pane).run(pane);
    const QString translation = pane.reTranslation->toPlainText();
    for (const char* cell : {"ITEM", "PRICE", "NOTE", "BREAD", "FRESH DAILY", "BAKED AT DAWN.", "0.90", "TOTAL",
                             "THANK YOU."})
      QVERIFY2(translation.contains(QString::fromLatin1(cell)), cell);
    QVERIFY(!pane.bounds().Bounds.empty());
    QCOMPARE(pane.bounds().Bounds.back().OrigEnd, mapLength(*pane.reOriginal->document()));
  }

  // Each translated paragraph stands where its source paragraph does: in the body,
  // or in the same cell of a copy of the source's table (merges, edges and all),
  // also when one delivered sentence runs over several cells. A picture of the
  // source stands in the translation as the picture. Saved as RTF the translation
  // has its tables and pictures; saved as text, tabs and line breaks; neither holds
  // a mark of an object or a table's frame.
  void aTranslatedCellStandsInItsCell() {
    QTemporaryDir dir;
    QVERIFY(testing_shell::writeFile(dir.filePath("tables.rtf"), kTables));
    TfrText pane;
    pane.LoadOriginalFromFile(dir.filePath("tables.rtf"));
    QCOMPARE(layoutOf(platform::toRtfModel(*pane.reOriginal->document())), QString::fromUtf8(kTablesLayout));
    shelltest::PaneTranslator translator(pane);
    translator.run(pane);
    // "Monday" and "The school." came as one sentence.
    QVERIFY(std::any_of(translator.engine.deliveries.begin(), translator.engine.deliveries.end(),
                        [](const fake::Delivery& d) { return d.text == u"MONDAY\r\nTHE SCHOOL.\r\n"; }));
    const platform::rtf::Document translated = platform::toRtfModel(*pane.reTranslation->document());
    QCOMPARE(layoutOf(translated), QString::fromUtf8(kTablesLayout).toUpper());
    QCOMPARE(tablesIn(pane.reTranslation), 2);
    QVERIFY(translated.tables == platform::toRtfModel(*pane.reOriginal->document()).tables);
    // The map still counts the translation as the engine did.
    QCOMPARE(mapText(*pane.reTranslation->document()), mapText(*pane.reOriginal->document()).toUpper());
    // A second run replaces the tables of the first.
    translator.run(pane);
    QCOMPARE(tablesIn(pane.reTranslation), 2);
    QCOMPARE(layoutOf(platform::toRtfModel(*pane.reTranslation->document())), QString::fromUtf8(kTablesLayout).toUpper());

    pane.SaveOriginalToFile(dir.filePath("source.txt"));
    pane.SaveTranslationToFile(dir.filePath("translation.txt"));
    pane.SaveTranslationToFile(dir.filePath("translation.rtf"));
    const QString sourceText = QString::fromUtf8(bytesOfFile(dir.filePath("source.txt")));
    QCOMPARE(sourceText, fromUtf16(kTablesText));
    QCOMPARE(QString::fromUtf8(bytesOfFile(dir.filePath("translation.txt"))), sourceText.toUpper());
    const QByteArray rtf = bytesOfFile(dir.filePath("translation.rtf"));
    QVERIFY(!rtfHoldsAnObjectMark(rtf));
    QVERIFY(rtf.contains("\\pict"));
    const platform::rtf::Document saved = readRtfFile(dir.filePath("translation.rtf"));
    QCOMPARE(layoutOf(saved), QString::fromUtf8(kTablesLayout).toUpper());
    QCOMPARE(saved.tables.size(), size_t(2));

    // A word processor's table (bordered cells, merges down and across, a row of
    // fewer cells) is copied as it stands.
    TfrText other;
    other.LoadOriginalFromFile(kFixture);
    shelltest::PaneTranslator(other).run(other);
    const platform::rtf::Document original = platform::toRtfModel(*other.reOriginal->document());
    const platform::rtf::Document copy = platform::toRtfModel(*other.reTranslation->document());
    QCOMPARE(layoutOf(copy), layoutOf(original).toUpper());
    QVERIFY(copy.tables == original.tables);
  }

  // A click colours the pair cell by cell: the cell's text on both sides, never the
  // rectangle of cells a selection from one cell into the next would be; a pair
  // over two cells colours its part in each. The cells are the same on both sides.
  void aPairInATableIsColouredInItsCells() {
    QTemporaryDir dir;
    QVERIFY(testing_shell::writeFile(dir.filePath("tables.rtf"), kTables));
    TfrText pane;
    pane.LoadOriginalFromFile(dir.filePath("tables.rtf"));
    shelltest::PaneTranslator(pane).run(pane);
    const QString source = mapText(*pane.reOriginal->document());
    const TSentenceBoundArray bounds = pane.bounds().Bounds;
    QCOMPARE(bounds.size(), size_t(11));
    for (std::size_t k = 0; k < bounds.size(); ++k) {
      const TSentenceBound& b = bounds[k];
      QTextCursor c(pane.reOriginal->document());
      c.setPosition(mapToEditorPosition(*pane.reOriginal->document(), (b.OrigStart + b.OrigEnd) / 2));
      pane.reOriginal->setTextCursor(c);
      QVERIFY(pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));
      const QString sentence = source.mid(b.OrigStart, b.OrigEnd - b.OrigStart).remove(QStringLiteral("\r\n"));
      const Coloured inSource = colouredIn(pane.reOriginal);
      const Coloured inTranslation = colouredIn(pane.reTranslation);
      QCOMPARE(inSource.text, sentence);
      QCOMPARE(inTranslation.text, sentence.toUpper());
      QCOMPARE(inTranslation.cells, inSource.cells);
      if (sentence.startsWith(QStringLiteral("Monday")))
        QCOMPARE(inSource.cells, (QList<QPair<int, int>>{{1, 0}, {1, 1}}));
      if (sentence == QStringLiteral("End."))
        QCOMPARE(inSource.cells, (QList<QPair<int, int>>{{2, 2}}));
    }
  }

  // In a long table a click colours the pair of its own row on both sides, and the
  // other side goes to the pair's cell.
  void aLongTableKeepsItsPairsInTheirRows() {
    QByteArray rtf = "{\\rtf1\\ansi Rows.\\par";
    for (int row = 0; row < 300; ++row)
      rtf += QStringLiteral("\\trowd\\cellx2000\\cellx4000\\pard\\intbl Row %1.\\cell Cell %1.\\cell\\row").arg(row).toLatin1();
    rtf += "\\pard End.\\par}";
    QTemporaryDir dir;
    QVERIFY(testing_shell::writeFile(dir.filePath("long.rtf"), rtf));
    TfrText pane;
    pane.resize(800, 400);
    pane.show();
    pane.LoadOriginalFromFile(dir.filePath("long.rtf"));
    shelltest::PaneTranslator(pane).run(pane);
    QCOMPARE(tablesIn(pane.reOriginal), 1);
    QCOMPARE(tablesIn(pane.reTranslation), 1);
    auto* source = qobject_cast<QTextTable*>(pane.reOriginal->document()->rootFrame()->childFrames().at(0));
    auto* translation = qobject_cast<QTextTable*>(pane.reTranslation->document()->rootFrame()->childFrames().at(0));
    QCOMPARE(translation->rows(), 300);
    const struct {
      int row, column;
    } kClicks[] = {{20, 1}, {21, 0}, {250, 1}, {3, 0}};
    for (const auto& click : kClicks) {
      QTextCursor c = source->cellAt(click.row, click.column).firstCursorPosition();
      c.movePosition(QTextCursor::NextCharacter);
      pane.reOriginal->setTextCursor(c);
      QVERIFY(pane.HighlightSentenceAt(pane.reOriginal, kSideOriginal));
      const QList<QPair<int, int>> cell{{click.row, click.column}};
      QCOMPARE(colouredIn(pane.reOriginal).cells, cell);
      QCOMPARE(colouredIn(pane.reTranslation).cells, cell);
      const QString text = click.column == 0 ? QStringLiteral("Row %1.") : QStringLiteral("Cell %1.");
      QCOMPARE(colouredIn(pane.reTranslation).text, text.arg(click.row).toUpper());
      if (&click == &kClicks[0]) continue;  // the first pair coloured moves no caret
      QCOMPARE(pane.reTranslation->textCursor().position(),
               translation->cellAt(click.row, click.column).firstPosition());
      QVERIFY(pane.reTranslation->viewport()->rect().intersects(pane.reTranslation->cursorRect()));
    }
  }

  // Copied (or dragged), a table's plain text has its cells separated by tabs and
  // its rows by line breaks, and no mark of a picture or a frame; the RTF beside it
  // keeps the table.
  void aCopiedTableIsTabsAndLines() {
    QTemporaryDir dir;
    QVERIFY(testing_shell::writeFile(dir.filePath("tables.rtf"), kTables));
    TfrText pane;
    pane.LoadOriginalFromFile(dir.filePath("tables.rtf"));
    pane.reOriginal->selectAll();
    pane.reOriginal->copy();
    const QMimeData* copied = QApplication::clipboard()->mimeData();
    QVERIFY(copied);
    QCOMPARE(copied->text(), fromUtf16(kTablesText));
    QVERIFY(!holdsAnObjectMark(copied->text()));
    QCOMPARE(layoutOf(platform::rtf::readRtf(copied->data(QStringLiteral("text/rtf")).toStdString())),
             QString::fromUtf8(kTablesLayout));
    // One row of the table, from its first cell to its last.
    QTextTable* table = qobject_cast<QTextTable*>(pane.reOriginal->document()->rootFrame()->childFrames().at(0));
    QTextCursor row(pane.reOriginal->document());
    row.setPosition(table->cellAt(0, 0).firstPosition());
    row.setPosition(table->cellAt(0, 2).lastPosition(), QTextCursor::KeepAnchor);
    pane.reOriginal->setTextCursor(row);
    pane.reOriginal->copy();
    QCOMPARE(QApplication::clipboard()->text(), QStringLiteral("Day.\tPlace.\tWork."));
  }

  // A table translated in each direction by the shipped engines stands as a table
  // in the translation; saved as RTF and as text it holds no object mark.
  void eachDirectionTranslatesATable() {
    const struct {
      int direction;
      const char* cells[3];
    } kCases[] = {
        {kDirectionEnAz, {"Monday", "The school", "We read books."}},
        {kDirectionAzEn, {"Bazar ert\\u601?si", "M\\u601?kt\\u601?b", "Biz kitab oxuyuruq."}},
        {kDirectionTrAz, {"Pazartesi", "Okul", "Biz kitap okuyoruz."}},
    };
    for (const auto& c : kCases) {
      testing_shell::Workbench w;
      testing_shell::showWithShippedEngine(w, c.direction);
      TfmMDIChild* doc = w.main.ActiveChild();
      doc->SetDirection(c.direction);
      QTemporaryDir dir;
      QByteArray rtf = "{\\rtf1\\ansi ";
      for (int row = 0; row < 3; ++row) {
        rtf += "\\trowd\\cellx2000\\cellx4000\\cellx6000\\pard\\intbl";
        for (const char* cell : c.cells) rtf += QByteArray(" ") + cell + "\\cell";
        rtf += "\\row";
      }
      rtf += "\\pard " PICTURE "\\par}";
      QVERIFY(testing_shell::writeFile(dir.filePath("table.rtf"), rtf));
      doc->LoadOriginalFromFile(dir.filePath("table.rtf"));
      w.main.actTranslate->trigger();
      QCOMPARE(tablesIn(doc->TranslationEditor()), 1);
      auto* table = qobject_cast<QTextTable*>(doc->TranslationEditor()->document()->rootFrame()->childFrames().at(0));
      QCOMPARE(table->rows(), 3);
      QCOMPARE(table->columns(), 3);
      for (int row = 0; row < 3; ++row)
        for (int column = 0; column < 3; ++column)
          QVERIFY2(table->cellAt(row, column).lastPosition() > table->cellAt(row, column).firstPosition(),
                   qPrintable(QStringLiteral("%1: cell %2, %3 is empty").arg(c.direction).arg(row).arg(column)));
      doc->SaveTranslationToFile(dir.filePath("t.rtf"));
      doc->SaveTranslationToFile(dir.filePath("t.txt"));
      const QByteArray saved = bytesOfFile(dir.filePath("t.rtf"));
      QVERIFY(saved.contains("\\trowd") && saved.contains("\\cell"));
      QVERIFY2(!rtfHoldsAnObjectMark(saved), saved.constData());
      QVERIFY(saved.contains("\\pict"));
      const QString text = QString::fromUtf8(bytesOfFile(dir.filePath("t.txt")));
      QVERIFY2(!holdsAnObjectMark(text), qPrintable(text));
      // Three rows of three cells; the picture's paragraph is empty.
      const QStringList rows = text.split(QStringLiteral("\r\n"), Qt::SkipEmptyParts);
      QCOMPARE(rows.size(), 3);
      for (const QString& row : rows) QCOMPARE(row.count(u'\t'), 2);
    }
  }

  // A table pasted from another program (as a web page's table or as RTF) keeps its
  // cells after the document is saved and opened again.
  void aPastedTableKeepsItsCells() {
    const struct {
      const char* format;
      QByteArray data;
      const char* layout;
    } kCases[] = {
        {"text/html",
         "<table border=\"1\"><tr><td>Bir</td><td>Iki</td></tr><tr><td>Uc</td><td>Dord</td></tr></table>",
         // Qt pastes a web page's table after the empty line the caret was on.
         "Before;;{[Bir|Iki][Uc|Dord]};"},
        {"text/rtf", "{\\rtf1\\trowd\\cellx1000\\cellx2000\\pard\\intbl Bir\\cell Iki\\cell\\row"
                     "\\trowd\\cellx2000\\pard\\intbl Uc\\cell\\row}",
         "Before;;{[Bir|Iki][Uc]}"},
    };
    for (const auto& c : kCases) {
      TfrText pane;
      pane.reOriginal->setPlainText(QStringLiteral("Before\n"));
      QTextCursor end(pane.reOriginal->document());
      end.movePosition(QTextCursor::End);
      pane.reOriginal->setTextCursor(end);
      auto* data = new QMimeData;
      data->setData(QString::fromLatin1(c.format), c.data);
      QApplication::clipboard()->setMimeData(data);
      pane.Paste(pane.reOriginal);
      QCOMPARE(tablesIn(pane.reOriginal), 1);

      QTemporaryDir dir;
      QVERIFY(pane.SaveToFile(dir.filePath("a.vrd"), 0));
      TfrText again;
      QVERIFY(again.LoadFromFile(dir.filePath("a.vrd")));
      QCOMPARE(tablesIn(again.reOriginal), 1);
      const DocumentFileReading file = documentFileAt(dir.filePath("a.vrd"));
      QCOMPARE(layoutOf(platform::rtf::readRtf(file.content.originalRtf)), QString::fromLatin1(c.layout));
    }
  }
};

QTEST_MAIN(DocumentTablesTest)
#include "DocumentTables_qtest.moc"
