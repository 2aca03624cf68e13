// The editors' documents through the RTF model and back.
#include "platform/RtfTextDocument.h"

#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"
#include "tests/support/RtfTables.h"

#include <QElapsedTimer>
#include <QFile>
#include <QTextTable>

#include <QImage>
#include <QPainter>
#include <QTest>
#include <QUrl>
#include <QTextBlock>
#include <QTextCursor>
#include <QSet>
#include <QTextList>
#include <QTextDocument>

using namespace platform;

namespace {

QString tableLayout(const rtf::Document& d) { return QString::fromStdString(testsupport::tableLayout(d)); }
QString tableFaults(const rtf::Document& d) { return QString::fromStdString(testsupport::tableFaults(d)); }

}  // namespace

namespace {

std::string fixture(const char* name) {
  QFile file(QStringLiteral(VARONEL_SOURCE_DIR "/tests/fixtures/rtf/") + QString::fromLatin1(name));
  if (!file.open(QIODevice::ReadOnly)) return {};
  return file.readAll().toStdString();
}

rtf::CellFormat cell(int right, rtf::VerticalMerge merge = rtf::VerticalMerge::None,
                     std::array<std::int16_t, 4> borders = {}) {
  rtf::CellFormat c;
  c.right = right;
  c.merge = merge;
  c.borders = borders;
  return c;
}

rtf::Paragraph text(std::u16string_view words, rtf::TablePlace place = {}, rtf::ParaFormat format = {},
                    rtf::CharFormat chars = {}) {
  rtf::Paragraph p({std::move(format)}, {}, place);
  rtf::appendText(p, words, chars);
  return p;
}

// The editor's tables, outermost only, in the order of the document.
std::vector<QTextTable*> tablesOf(QTextDocument& doc) {
  std::vector<QTextTable*> tables;
  for (QTextFrame* f : doc.rootFrame()->childFrames())
    if (auto* t = qobject_cast<QTextTable*>(f)) tables.push_back(t);
  return tables;
}

QString cellText(QTextTable* t, int row, int column) {
  QTextCursor c = t->cellAt(row, column).firstCursorPosition();
  c.setPosition(t->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return c.selectedText();
}

// A body paragraph, a table of merged, bordered and formatted cells with two
// paragraphs in one of them and rows of other edges, a paragraph, and a table that
// ends the document.
rtf::Document tableModel() {
  rtf::Document model;
  rtf::CharFormat bold;
  bold.bold = true;
  rtf::ParaFormat centred;
  centred.alignment = rtf::Alignment::Center;
  rtf::ParaFormat bullet;
  bullet.list = rtf::ListStyle::Bullet;
  model.paragraphs = {
      text(u"Before"),
      text(u"A", {1, 0, 0}, {}, bold),
      text(u"A2", {1, 0, 0}, centred),
      text(u"", {1, 0, 1}),
      text(u"", {1, 1, 0}),
      text(u"B", {1, 1, 1}, bullet),
      text(u"B3", {1, 1, 2}),
      text(u"Mid"),
      text(u"C", {2, 0, 0}),
  };
  model.tables = {
      rtf::Table{{rtf::TableRow{-108, {cell(2000, rtf::VerticalMerge::First, {10, 10, 10, 10}),
                                       cell(4000, rtf::VerticalMerge::None, {0, 20, 0, 0})}},
                  rtf::TableRow{-108, {cell(2000, rtf::VerticalMerge::Continue, {10, 10, 10, 10}), cell(3000),
                                       cell(9000)}}}},
      rtf::Table{{rtf::TableRow{0, {cell(500)}}}},
  };
  return model;
}

}  // namespace

class RtfTextDocumentTest : public QObject {
  Q_OBJECT

private slots:
  // Everything Qt can hold comes back as it went in: model -> document -> model.
  void modelSurvivesTheDocument() {
    rtf::Document model;
    rtf::CharFormat all;
    all.font = u"Arial";
    all.halfPoints = 27;
    all.bold = all.italic = all.strike = true;
    all.underline = rtf::Underline::Wave;
    all.underlineColor = rtf::Color{255, 0, 255};
    all.color = rtf::Color{10, 20, 30};
    all.background = rtf::Color{219, 235, 194};
    rtf::ParaFormat para;
    para.alignment = rtf::Alignment::Center;
    para.leftIndent = 720;
    para.rightIndent = 100;
    para.firstIndent = -200;
    para.spaceBefore = 60;
    para.spaceAfter = 120;
    para.lineSpacing = 360;
    para.lineMultiple = true;
    para.tabs = {720, 1440};
    rtf::ParaFormat bullet;
    bullet.list = rtf::ListStyle::Bullet;
    rtf::ParaFormat numbered;
    numbered.list = rtf::ListStyle::Decimal;
    model.paragraphs = {
        {para, {{u"plain ", {}}, {u"all\ttab", all}}},
        {bullet, {{u"one", {}}}},
        {bullet, {{u"two\u2028line", {}}}},
        {numbered, {{u"first", {}}}},
        {rtf::ParaFormat{}, {}},
    };
    QTextDocument doc;
    setRtfModel(doc, model);
    QCOMPARE(doc.blockCount(), 5);
    QVERIFY(toRtfModel(doc) == model);
    QVERIFY(doc.findBlockByNumber(1).textList() == doc.findBlockByNumber(2).textList());

    // And the same through RTF text.
    QTextDocument again;
    setDocumentFromRtf(again, documentToRtf(doc));
    QCOMPARE(documentToRtf(again), documentToRtf(doc));
  }

  void insertingJoinsTheBlockAtTheCursor() {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("ab"));
    QTextCursor c(&doc);
    c.setPosition(1);
    insertRtfModel(c, rtf::readRtf(R"({\rtf1 {\b X}\par Y\par})"));
    QCOMPARE(doc.toPlainText(), QStringLiteral("aX\nYb"));
    QTextCursor sel(&doc);
    sel.setPosition(1);
    sel.setPosition(4, QTextCursor::KeepAnchor);
    const rtf::Document piece = toRtfModel(sel);
    QCOMPARE(piece.paragraphs.size(), size_t(2));
    QVERIFY(piece.paragraphs[0].runs.at(0).format.bold);
    QVERIFY(piece.paragraphs[1].text() == u"Y");
  }

  // A PNG or JPEG picture is one image character of the editor, shown from its own
  // bytes and written back with them; a numbered list keeps its start number.
  void picturesAndListStartsSurviveTheDocument() {
    const QByteArray png = QByteArray::fromHex(
        "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000d49444154789c63f8"
        "cf0004ff01070001ffe2239e590000000049454e44ae426082");
    const std::string rtf = "{\\rtf1 A{\\pict\\pngblip\\picwgoal300\\pichgoal150 " + png.toHex().toStdString() +
                            "}B\\par\\pard{\\*\\pn\\pnlvlbody\\pndec\\pnstart5}five\\par}";
    QTextDocument doc;
    setDocumentFromRtf(doc, rtf);
    QCOMPARE(doc.firstBlock().text(), QStringLiteral("A\uFFFCB"));
    QTextCursor c(&doc);
    c.setPosition(2);
    QVERIFY(c.charFormat().isImageFormat());
    const QTextImageFormat image = c.charFormat().toImageFormat();
    QCOMPARE(image.width(), 20.0);
    QCOMPARE(image.height(), 10.0);
    const QVariant resource = doc.resource(QTextDocument::ImageResource, QUrl(image.name()));
    QCOMPARE(resource.toByteArray(), png);
    QCOMPARE(QImage::fromData(resource.toByteArray()).size(), QSize(2, 1));
    // The editor draws it: red on the left half of the picture, blue on the right.
    QImage drawn(200, 40, QImage::Format_RGB32);
    drawn.fill(Qt::white);
    {
      QPainter painter(&drawn);
      doc.drawContents(&painter);
    }
    int red = 0, blue = 0;
    for (int y = 0; y < drawn.height(); ++y)
      for (int x = 0; x < drawn.width(); ++x) {
        red += drawn.pixel(x, y) == qRgb(255, 0, 0);
        blue += drawn.pixel(x, y) == qRgb(0, 0, 255);
      }
    QVERIFY(red >= 50 && blue >= 50);

    const rtf::Document model = toRtfModel(doc);
    QCOMPARE(model.paragraphs.size(), size_t(2));
    QVERIFY(model.paragraphs[0].runs.at(1).isPicture());
    QVERIFY(model.paragraphs[0].runs.at(1).picture->data == png.toStdString());
    QCOMPARE(model.paragraphs[1].format->listStart, 5);
    QVERIFY(model == rtf::readRtf(rtf));

    // Copying a piece with the picture takes the picture along.
    QTextCursor piece(&doc);
    piece.setPosition(1);
    piece.setPosition(2, QTextCursor::KeepAnchor);
    QTextDocument other;
    QTextCursor at(&other);
    insertRtfModel(at, toRtfModel(piece));
    QCOMPARE(other.toPlainText(), QStringLiteral("\uFFFC"));
    QVERIFY(toRtfModel(other).paragraphs.at(0).runs.at(0).picture->data == png.toStdString());
  }

  // One font name of 100,000 characters and 20,000 runs. The name is converted for
  // Qt once, not once per run (which took seconds and gigabytes), and back once.
  void aLongFontNameWithManyRunsLoads() {
    rtf::Document model;
    rtf::CharFormat f;
    f.font = std::u16string(100000, u'F');
    rtf::CharFormat g = f;
    g.bold = true;
    for (int i = 0; i < 20000; ++i) rtf::appendText(model.paragraphs[0], u"ab", i % 2 ? f : g);
    QTextDocument doc;
    setRtfModel(doc, model);
    QCOMPARE(doc.characterCount(), 40001);
    QTextCursor c(&doc);
    c.setPosition(39999);
    QCOMPARE(c.charFormat().fontFamilies().toStringList().value(0).size(), 100000);

    // Taken back out, the runs of both formats share the one name, so that writing
    // compares no name letter by letter.
    const rtf::Document back = toRtfModel(doc);
    const auto& runs = back.paragraphs.at(0).runs;
    QCOMPARE(runs.size(), size_t(20000));
    for (const rtf::Run& r : runs) QVERIFY(r.format.font.isSameAs(runs.front().format.font));
    QVERIFY(*runs.front().format.font == *f.font);
  }

  // What was read goes back out: a picture whose bytes are no image of its declared
  // kind (kept as they came, so that the character, and every sentence position
  // after it, stays), a picture's character format, a bullet list's start.
  void picturesAndListsComeBackAsRead() {
    struct Case { const char* name; std::string rtf; };
    const Case kCases[] = {
        {"bytes that are no PNG", "{\\rtf1 A{\\pict\\pngblip 0102030405}B\\par C\\par}"},
        {"bytes that are no JPEG", "{\\rtf1 {\\pict\\jpegblip\\picwgoal300 00}\\par}"},
        {"a bold picture in Arial", "{\\rtf1{\\fonttbl{\\f0 Arial;}}A{\\f0\\b{\\pict\\pngblip 89504e47}}B\\par}"},
        {"a bullet list from 3", "{\\rtf1\\pard{\\*\\pn\\pnlvlblt\\pnstart3}one\\par two\\par}"},
    };
    for (const Case& c : kCases) {
      const rtf::Document model = rtf::readRtf(c.rtf);
      QTextDocument doc;
      setDocumentFromRtf(doc, c.rtf);
      QVERIFY2(toRtfModel(doc) == model, c.name);
      QTextDocument again;
      setDocumentFromRtf(again, documentToRtf(doc));
      QVERIFY2(toRtfModel(again) == model, c.name);
      QCOMPARE(again.toPlainText(), doc.toPlainText());
    }
  }

  // A picture pasted into the editor is an image of Qt's own, not bytes read from a
  // file: it is written out as a PNG, so that saving keeps it (and the positions of
  // the text after it).
  void aPastedImageIsKeptAsPng() {
    QImage pasted(3, 2, QImage::Format_RGB32);
    pasted.fill(Qt::green);
    QTextDocument doc;
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pasted")), pasted);
    QTextCursor c(&doc);
    c.insertText(QStringLiteral("A"));
    QTextImageFormat image;
    image.setName(QStringLiteral("pasted"));
    c.insertImage(image);
    c.insertText(QStringLiteral("B"));
    const rtf::Document model = toRtfModel(doc);
    QVERIFY(model.plainText() == u"A\uFFFCB");
    const rtf::Run& picture = model.paragraphs.at(0).runs.at(1);
    QVERIFY(picture.isPicture());
    QCOMPARE(picture.picture->kind, rtf::PictureKind::Png);
    const QImage back = QImage::fromData(QByteArray::fromStdString(picture.picture->data), "PNG");
    QCOMPARE(back.size(), QSize(3, 2));
    QCOMPARE(back.pixel(1, 1), qRgb(0, 255, 0));
  }

  // The object replacement character marks a picture in the editor's document; one
  // that is text (read from a file, typed or pasted) is kept as text through the
  // document and a save, beside a real picture, while an object the model cannot
  // hold is left out.
  void aTypedObjectCharacterIsText() {
    QTextDocument doc;
    setDocumentFromRtf(doc, "{\\rtf1 a\\u-4?b\\par}");
    QCOMPARE(doc.toPlainText(), QStringLiteral("a\uFFFCb"));
    const std::string saved = documentToRtf(doc);
    QTextDocument back;
    setDocumentFromRtf(back, saved);
    QCOMPARE(back.toPlainText(), QStringLiteral("a\uFFFCb"));

    QImage pasted(2, 2, QImage::Format_RGB32);
    pasted.fill(Qt::red);
    doc.addResource(QTextDocument::ImageResource, QUrl(QStringLiteral("pasted")), pasted);
    QTextCursor c(&doc);
    c.movePosition(QTextCursor::End);
    QTextImageFormat image;
    image.setName(QStringLiteral("pasted"));
    c.insertImage(image);
    QTextImageFormat unknown;
    unknown.setName(QStringLiteral("nowhere"));
    c.insertImage(unknown);
    c.insertText(QStringLiteral("\uFFFCc"));
    const rtf::Document model = toRtfModel(doc);
    QVERIFY(model.plainText() == u"a\uFFFCb\uFFFC\uFFFCc");
    int pictures = 0;
    for (const rtf::Run& r : model.paragraphs.at(0).runs) pictures += r.isPicture();
    QCOMPARE(pictures, 1);
    QTextDocument again;
    setDocumentFromRtf(again, rtf::writeRtf(model));
    QCOMPARE(again.toPlainText(), QStringLiteral("a\uFFFCb\uFFFC\uFFFCc"));
  }

  // Long bullet lists are built from several list objects; every paragraph is still
  // a bullet, and the model comes back as it went in.
  void aLongBulletListComesBack() {
    rtf::Document model;
    model.paragraphs.clear();
    rtf::ParaFormat bullet;
    bullet.list = rtf::ListStyle::Bullet;
    rtf::ParaFormat numbered;
    numbered.list = rtf::ListStyle::Decimal;
    for (int i = 0; i < 300; ++i) {
      model.paragraphs.push_back({i < 200 ? bullet : numbered, {}});
      rtf::appendText(model.paragraphs.back(), u"item", {});
    }
    QTextDocument doc;
    setRtfModel(doc, model);
    QCOMPARE(doc.blockCount(), 300);
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      QVERIFY(b.textList());
      QCOMPARE(b.textList()->format().style(),
               b.blockNumber() < 200 ? QTextListFormat::ListDisc : QTextListFormat::ListDecimal);
    }
    // The numbered paragraphs count on in one list.
    QCOMPARE(doc.lastBlock().textList()->itemNumber(doc.lastBlock()), 99);
    QVERIFY(toRtfModel(doc) == model);
  }

  // A long numbered list is built from list objects of at most 1,000 paragraphs, so
  // that it opens in time that grows with its length; each keeps the list's start for
  // the save, and the model comes back as it went in.
  void aLongNumberedListComesBack() {
    rtf::Document model;
    model.paragraphs.clear();
    rtf::ParaFormat numbered;
    numbered.list = rtf::ListStyle::Decimal;
    numbered.listStart = 4;
    for (int i = 0; i < 2500; ++i) {
      model.paragraphs.push_back({numbered, {}});
      rtf::appendText(model.paragraphs.back(), u"item", {});
    }
    QTextDocument doc;
    setRtfModel(doc, model);
    QCOMPARE(doc.blockCount(), 2500);
    QSet<const QTextList*> lists;
    for (QTextBlock b = doc.begin(); b.isValid(); b = b.next()) {
      QVERIFY(b.textList());
      QCOMPARE(b.textList()->format().style(), QTextListFormat::ListDecimal);
      QCOMPARE(b.textList()->format().intProperty(kListStartProperty), 4);
      lists.insert(b.textList());
    }
    QCOMPARE(lists.size(), 3);
    QCOMPARE(doc.findBlockByNumber(999).textList()->itemNumber(doc.findBlockByNumber(999)), 999);
    QVERIFY(toRtfModel(doc) == model);
  }


  // A table of the model is a table of the editor: each cell on the grid of all
  // its rows' edges, a merged cell one cell of the editor; and it comes back whole.
  void tablesSurviveTheDocument() {
    const rtf::Document model = tableModel();
    QCOMPARE(tableFaults(model), QString());
    QTextDocument doc;
    setRtfModel(doc, model);
    const std::vector<QTextTable*> tables = tablesOf(doc);
    QCOMPARE(tables.size(), size_t(2));
    QTextTable* first = tables[0];
    QCOMPARE(first->rows(), 2);
    QCOMPARE(first->columns(), 4);  // edges -108, 2000, 3000, 4000, 9000
    QCOMPARE(first->cellAt(0, 0).rowSpan(), 2);
    QCOMPARE(first->cellAt(0, 1).columnSpan(), 2);
    QCOMPARE(first->cellAt(1, 2).columnSpan(), 2);
    QCOMPARE(cellText(first, 0, 0), QStringLiteral("A\u2029A2"));
    QCOMPARE(cellText(first, 1, 2), QStringLiteral("B3"));
    QCOMPARE(first->format().columnWidthConstraints().at(0).rawValue(), 2108 / 15.0);
    QCOMPARE(first->cellAt(0, 0).format().toTableCellFormat().topBorder(), 10 / 15.0);
    QVERIFY(first->cellAt(1, 1).firstCursorPosition().currentList());
    // Qt keeps a block after the table that ends the document.
    QCOMPARE(doc.toPlainText(), QStringLiteral("Before\nA\nA2\n\n\nB\nB3\nMid\nC\n"));

    const rtf::Document back = toRtfModel(doc);
    QCOMPARE(tableLayout(back), tableLayout(model));
    QVERIFY(back == model);
    // And the same through RTF text.
    QTextDocument again;
    setDocumentFromRtf(again, documentToRtf(doc));
    QVERIFY(toRtfModel(again) == model);
  }

  // A word processor's table opens as a table and is saved as one: rows, cells,
  // their text and formats, edges, borders and merges.
  void aWordProcessorsTableSurvivesTheEditor() {
    const rtf::Document read = rtf::readRtf(fixture("wordproc_table.rtf"));
    QCOMPARE(read.tables.size(), size_t(1));
    QTextDocument doc;
    setRtfModel(doc, read);
    const std::vector<QTextTable*> tables = tablesOf(doc);
    QCOMPARE(tables.size(), size_t(1));
    QCOMPARE(tables[0]->rows(), 4);
    QCOMPARE(tables[0]->columns(), 3);
    QCOMPARE(tables[0]->cellAt(1, 2).rowSpan(), 2);
    QCOMPARE(tables[0]->cellAt(3, 0).columnSpan(), 2);
    QCOMPARE(cellText(tables[0], 3, 0), QStringLiteral("Total"));

    const rtf::Document back = rtf::readRtf(documentToRtf(doc));
    QCOMPARE(tableLayout(back), tableLayout(read));
    QVERIFY(back.tables == read.tables);
    QVERIFY(back == read);
  }

  // Qt keeps a block before a table that starts the document and after one that
  // ends it; they are no paragraphs of the model. Inserted amid text, the table
  // splits the paragraph at the cursor.
  void aTableAloneOrAmidTextKeepsItsParagraphs() {
    rtf::Document alone;
    alone.paragraphs = {text(u"X", {1, 0, 0}), text(u"Y", {1, 0, 1})};
    alone.tables = {rtf::Table{{rtf::TableRow{0, {cell(1000), cell(2000)}}}}};
    QTextDocument doc;
    setRtfModel(doc, alone);
    QVERIFY(toRtfModel(doc) == alone);

    QTextDocument amid;
    amid.setPlainText(QStringLiteral("ab"));
    QTextCursor c(&amid);
    c.setPosition(1);
    insertRtfModel(c, alone);
    QCOMPARE(tableLayout(toRtfModel(amid)), QStringLiteral("a;{[X|Y]}b;"));
    // Typing into the block after a table keeps what is typed.
    QTextCursor end(&doc);
    end.movePosition(QTextCursor::End);
    end.insertText(QStringLiteral("typed"));
    QCOMPARE(tableLayout(toRtfModel(doc)), QStringLiteral("{[X|Y]}typed;"));
  }

  // Cells merged across open as one cell of the editor over their columns, not as a
  // cell of text beside an empty one; saved, they are one cell again. A cell that
  // ends in empty paragraphs keeps them through any number of saves.
  void mergedCellsAndEmptyParagraphsSurviveTheEditor() {
    QTextDocument doc;
    setDocumentFromRtf(doc, R"({\rtf1\ansi\trowd\cellx1000\clmgf\cellx2000\clmrg\cellx3000\clmrg\cellx4000)"
                            R"(\pard\intbl A\cell B\cell\cell\cell\row\trowd\cellx1000\cellx2000\cellx3000\cellx4000)"
                            R"(\pard\intbl C\cell D\par\par\par\cell E\cell F\cell\row})");
    const std::vector<QTextTable*> tables = tablesOf(doc);
    QCOMPARE(tables.size(), size_t(1));
    QCOMPARE(tables[0]->columns(), 4);
    QCOMPARE(tables[0]->cellAt(0, 1).columnSpan(), 3);
    QCOMPARE(cellText(tables[0], 0, 1), QStringLiteral("B"));
    QCOMPARE(cellText(tables[0], 1, 1), QStringLiteral("D\u2029\u2029"));
    const QString layout = QStringLiteral("{[A|B][C|D//|E|F]}");
    QCOMPARE(tableLayout(toRtfModel(doc)), layout);
    const std::string first = documentToRtf(doc);
    std::string saved = first;
    for (int save = 1; save <= 3; ++save) {
      QTextDocument again;
      setDocumentFromRtf(again, saved);
      QCOMPARE(tableLayout(toRtfModel(again)), layout);
      saved = documentToRtf(again);
      QCOMPARE(saved, first);
    }
  }

  // Through the editor, a save and a reopen change nothing: cells that end in
  // empty paragraphs, a cell past the widest edge without an edge of its own.
  void tablesComeBackFromTheEditorUnchanged() {
    const char* const kCases[] = {
        R"({\rtf1\ansi \trowd\cellx1000 \pard\intbl a\par\pard\intbl\par\pard\intbl\par\pard\intbl\par\cell\row \pard after\par})",
        R"({\rtf1\ansi \trowd\cellx31000 \intbl a\cell b\cell\row \pard x\par})",
        R"({\rtf1\ansi \trowd\cellx1000\cellx2000 \intbl\par\cell b\par\par\cell\row})",
    };
    for (const char* rtf : kCases) {
      QTextDocument doc;
      setDocumentFromRtf(doc, rtf);
      const rtf::Document read = rtf::readRtf(rtf);
      QCOMPARE(tableLayout(toRtfModel(doc)), tableLayout(read));
      QVERIFY(toRtfModel(doc).tables == read.tables);
      const std::string first = documentToRtf(doc);
      QTextDocument again;
      setDocumentFromRtf(again, first);
      QCOMPARE(documentToRtf(again), first);
      QVERIFY(toRtfModel(again) == toRtfModel(doc));
    }
  }

  // A table pasted from a web page (Qt's own table, no widths of ours) is a table of
  // the model: the page's text width shared by its columns, its border on each cell.
  void aPastedTableIsKeptAsATable() {
    QTextDocument doc;
    doc.setHtml(QStringLiteral("<p>x</p><table border=\"1\"><tr><td>a</td><td>b</td></tr>"
                               "<tr><td colspan=\"2\">c</td></tr></table><p>y</p>"));
    const rtf::Document model = toRtfModel(doc);
    // Qt's own empty block after the table is a paragraph of the editor.
    QCOMPARE(tableLayout(model), QStringLiteral("x;{[a|b][c]};y;"));
    QCOMPARE(tableFaults(model), QString());
    const rtf::TableRow& second = model.tables.at(0).rows.at(1);
    QCOMPARE(second.cells.size(), size_t(1));
    QCOMPARE(second.cells[0].right - second.left, 9360);
    QVERIFY(second.cells[0].border(rtf::Side::Top) > 0);
    // Saved and opened again, it is still a table.
    QTextDocument again;
    setDocumentFromRtf(again, documentToRtf(doc));
    QCOMPARE(tablesOf(again).size(), size_t(1));
    QCOMPARE(tableLayout(toRtfModel(again)), QStringLiteral("x;{[a|b][c]};y;"));
  }

  // A selection within one cell copies text; one over several cells copies their
  // rows as a table.
  void copyingFromATable() {
    QTextDocument doc;
    setRtfModel(doc, tableModel());
    QTextTable* t = tablesOf(doc).at(0);
    QTextCursor inCell = t->cellAt(1, 2).firstCursorPosition();
    inCell.movePosition(QTextCursor::NextCharacter, QTextCursor::KeepAnchor);
    QCOMPARE(tableLayout(toRtfModel(inCell)), QStringLiteral("B;"));
    QTextCursor across(&doc);
    across.setPosition(t->cellAt(1, 1).firstPosition());
    across.setPosition(t->cellAt(1, 2).lastPosition(), QTextCursor::KeepAnchor);
    QCOMPARE(tableLayout(toRtfModel(across)), QStringLiteral("{[B|B3]}"));
    // From the body into the table: Qt selects the table whole.
    QTextCursor intoTable(&doc);
    intoTable.setPosition(2);
    intoTable.setPosition(t->cellAt(0, 0).firstPosition() + 1, QTextCursor::KeepAnchor);
    QCOMPARE(tableLayout(toRtfModel(intoTable)), QStringLiteral("fore;{[A/A2|][|B|B3]};"));
  }

  // A table pasted into a cell is a table inside the cell for the editor; for the
  // model its text is paragraphs of that cell.
  void aTablePastedIntoACellIsTextOfTheCell() {
    QTextDocument doc;
    setRtfModel(doc, tableModel());
    QTextCursor inCell = tablesOf(doc).at(0)->cellAt(1, 2).lastCursorPosition();
    insertRtfModel(inCell, rtf::readRtf(R"({\rtf1\trowd\cellx100\cellx200\pard\intbl x\cell y\cell\row})"));
    QCOMPARE(tablesOf(doc).size(), size_t(2));
    const rtf::Document back = toRtfModel(doc);
    QCOMPARE(tableLayout(back), QStringLiteral("Before;{[A/A2|][|B|B3/x/y/]}Mid;{[C]}"));
    QCOMPARE(tableFaults(back), QString());
  }

  // Rows of ever other edges would make a grid of rows * edges cells: the rows go
  // to several tables of the editor, each no larger than its text allows, and every
  // cell's text stays, in order.
  void rowsOfOtherEdgesStayInProportion() {
    rtf::Document model;
    model.paragraphs.clear();
    model.tables.emplace_back();
    rtf::TableRow wide;
    for (std::uint32_t k = 0; k < 300; ++k) {
      wide.cells.push_back(cell(static_cast<int>(k + 1) * 20));
      model.paragraphs.push_back(text(u"w", {1, 0, k}));
    }
    model.tables[0].rows.push_back(wide);
    for (std::uint32_t r = 1; r <= 300; ++r) {
      model.tables[0].rows.push_back(rtf::TableRow{0, {cell(static_cast<int>(r) * 20 + 7)}});
      model.paragraphs.push_back(text(u"n", {1, r, 0}));
    }
    QCOMPARE(tableFaults(model), QString());
    QTextDocument doc;
    QElapsedTimer timer;
    timer.start();
    setRtfModel(doc, model);
    long long gridCells = 0;
    for (QTextTable* t : tablesOf(doc)) gridCells += static_cast<long long>(t->rows()) * t->columns();
    QVERIFY2(gridCells <= 4 * 600 + 16 * static_cast<long long>(tablesOf(doc).size()),
             std::to_string(gridCells).c_str());
    QVERIFY(tablesOf(doc).size() > 1);
    const rtf::Document back = toRtfModel(doc);
    QVERIFY(back.plainText() == model.plainText());
    QCOMPARE(tableFaults(back), QString());
    QVERIFY2(timer.elapsed() < 20000, std::to_string(timer.elapsed()).c_str());
  }

  void badRtfLeavesTheDocument() {
    QTextDocument doc;
    doc.setPlainText(QStringLiteral("kept"));
    QVERIFY_THROWS_EXCEPTION(rtf::RtfError, setDocumentFromRtf(doc, "{\\rtf1 {"));
    QCOMPARE(doc.toPlainText(), QStringLiteral("kept"));
  }
};

QTEST_MAIN(RtfTextDocumentTest)
#include "RtfTextDocument_qtest.moc"
