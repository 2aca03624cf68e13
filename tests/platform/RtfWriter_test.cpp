/*
 * Tests of the RTF writer, checked mostly through the reader. Small helpers build Documents of
 * formatted runs, paragraph formats, pictures and table places. Each test writes one with writeRtf
 * and then either reads it back with readRtf, comparing the model and a second write, or searches
 * the written text for control words. Tables are compared through testsupport::tableLayout and
 * tableFaults. In the expected layout strings, braces hold a table and brackets a row; '|'
 * separates cells, '/' separates paragraphs of one cell, and ';' ends a body paragraph.
 */
#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include "common/Text.h"
#include "tests/support/RtfTables.h"

#include <gtest/gtest.h>

using namespace platform::rtf;
using TextRun = platform::rtf::Run;

namespace {

// A body paragraph: the place is left at its default, which puts it in no table.
Paragraph para(std::vector<TextRun> runs, ParaFormat format = {}) {
  return Paragraph{std::move(format), std::move(runs)};
}

// Sets every character property at once. The font name holds a semicolon, a space and a non-ASCII
// letter, so its font-table entry must survive escaping for a round trip to hold.
CharFormat everything() {
  CharFormat f;
  f.font = u"Times New; Roman ə";
  f.halfPoints = 31;
  f.bold = f.italic = f.strike = true;
  f.underline = Underline::Wave;
  f.underlineColor = Color{255, 0, 255};
  f.color = Color{1, 2, 3};
  f.background = Color{219, 235, 194};
  return f;
}

CharFormat underlined(Underline u) {
  CharFormat f;
  f.underline = u;
  return f;
}

CharFormat font(std::u16string name, int halfPoints, bool bold = false) {
  CharFormat f;
  f.font = std::move(name);
  f.halfPoints = halfPoints;
  f.bold = bold;
  return f;
}

ParaFormat aligned(Alignment a) {
  ParaFormat p;
  p.alignment = a;
  return p;
}

ParaFormat listed(ListStyle l) {
  ParaFormat p;
  p.list = l;
  return p;
}

ParaFormat spaced(int lineSpacing) {
  ParaFormat p;
  p.lineSpacing = lineSpacing;
  return p;
}

// Sets every paragraph property at once; the negative first indent makes a hanging indent.
ParaFormat allPara() {
  ParaFormat p;
  p.alignment = Alignment::Justify;
  p.leftIndent = 720;
  p.rightIndent = 360;
  p.firstIndent = -180;
  p.spaceBefore = 120;
  p.spaceAfter = 240;
  p.lineSpacing = 360;
  p.lineMultiple = true;
  p.list = ListStyle::Bullet;
  p.tabs = {100, 2000};
  return p;
}

// In tables() the place reads {table, row, cell}: tables count from 1, rows and cells from 0.
Paragraph at(TablePlace place, std::vector<TextRun> runs, ParaFormat format = {}) {
  return Paragraph{std::move(format), std::move(runs), place};
}

// Borders index 1 is the left side: {0, 20, 0, 0} is written as \clbrdrl\brdrw20 in
// WritesTablesAsRowsOfCells.
CellFormat cell(int right, VerticalMerge merge = VerticalMerge::None, std::array<std::int16_t, 4> borders = {}) {
  CellFormat c;
  c.right = right;
  c.merge = merge;
  c.borders = borders;
  return c;
}

// Two tables with a paragraph between them; the second ends the document.
Document tables() {
  Document d;
  CharFormat bold;
  bold.bold = true;
  d.paragraphs = {
      para({TextRun{u"Before", {}}}),
      at({1, 0, 0}, {TextRun{u"A", bold}}),
      at({1, 0, 0}, {TextRun{u"A2", {}}}, aligned(Alignment::Center)),
      at({1, 0, 1}, {}),
      at({1, 1, 0}, {}),
      at({1, 1, 1}, {TextRun{u"B", {}}}, listed(ListStyle::Bullet)),
      at({1, 1, 2}, {TextRun{u"B3", {}}}),
      para({TextRun{u"Mid", {}}}),
      at({2, 0, 0}, {TextRun{u"C", {}}}),
  };
  // In the first table the rows have different edges (2000 and 4000 against 2000, 3000 and 9000).
  // Its first cell is merged down into the row below, and both rows start at -108, written as
  // \trleft-108.
  d.tables = {
      Table{{TableRow{-108, {cell(2000, VerticalMerge::First, {10, 10, 10, 10}), cell(4000, VerticalMerge::None, {0, 20, 0, 0})}},
             TableRow{-108, {cell(2000, VerticalMerge::Continue), cell(3000), cell(9000)}}}},
      Table{{TableRow{0, {cell(500)}}}},
  };
  return d;
}

struct RoundTrip { const char* name; Document doc; };

// Each case must read back to an equal model and write again to identical text.
std::vector<RoundTrip> roundTrips() {
  std::vector<RoundTrip> cases;
  cases.push_back({"empty document", Document{}});
  Document plain;
  plain.paragraphs = {para({TextRun{u"Hello, world.", {}}})};
  cases.push_back({"one plain paragraph", plain});
  Document special;
  // Covers characters RTF escapes (backslash, braces, tab), a line separator, non-ASCII letters, a
  // non-breaking space, U+FFFF, and a character beyond the BMP that is a surrogate pair in UTF-16.
  special.paragraphs = {para({TextRun{u"a\\b{c}d\te\u2028f ə İ ı € \u00A0 \uFFFF \U0001F600", {}}})};
  cases.push_back({"special and non-ASCII characters", special});
  // A negative line spacing is exact and a positive one is a minimum, as the "exact" and "at
  // least" texts mark.
  Document formats;
  formats.paragraphs = {
      para({TextRun{u"plain ", {}}, TextRun{u"all", everything()}, TextRun{u" tail", font(u"Arial", 20)}},
           allPara()),
      para({}, aligned(Alignment::Center)),
      para({TextRun{u"dec", {}}}, listed(ListStyle::Decimal)),
      para({TextRun{u"exact", {}}}, spaced(-300)),
      para({TextRun{u"at least", underlined(Underline::Dotted)}},
           spaced(280)),
      para({TextRun{u"d", underlined(Underline::Double)},
            TextRun{u"-", underlined(Underline::Dash)},
            TextRun{u"w", underlined(Underline::Words)}}),
      para({}, aligned(Alignment::Right)),
  };
  cases.push_back({"every format, empty paragraphs, empty last paragraph", formats});
  Document lists;
  ParaFormat fromFive = listed(ListStyle::Decimal);
  fromFive.listStart = 5;
  lists.paragraphs = {para({TextRun{u"five", {}}}, fromFive), para({TextRun{u"bullet", {}}}, listed(ListStyle::Bullet))};
  cases.push_back({"a numbered list from 5", lists});
  Document fonts;
  fonts.paragraphs = {para({TextRun{u"a", font(u"Semi;colon", 20)}, TextRun{u"b", font(u"Tab\tand\u2028line", 20)},
                            TextRun{u"c", font(u"{Brace\\} ə", 20)}})};
  cases.push_back({"font names with ';', tab, line break, braces", fonts});
  Document pictures;
  // The string is built with an explicit length of 10 because the bytes contain a zero; the
  // literal alone would stop there.
  Picture png{PictureKind::Png, std::string("\x89PNG\r\n\x1a\n\0\xff", 10), 300, 150};
  Picture jpeg{PictureKind::Jpeg, "\xff\xd8\xff\xe0", 0, 0};
  pictures.paragraphs = {para({TextRun{u"A", {}}, TextRun{u"\uFFFC", {}, png}, TextRun{u"\uFFFC", {}, png},
                               TextRun{u"\uFFFC", {}, jpeg}, TextRun{u"B", {}}})};
  cases.push_back({"pictures", pictures});
  Document formattedPictures;
  // Bytes that are no image of their declared kind must still come back unchanged.
  Picture notAnImage{PictureKind::Png, "not a PNG at all", 0, 0};
  formattedPictures.paragraphs = {para({TextRun{u"\uFFFC", everything(), png}, TextRun{u"x", everything()},
                                        TextRun{u"\uFFFC", font(u"Arial", 20, true), jpeg},
                                        TextRun{u"\uFFFC", {}, notAnImage}})};
  cases.push_back({"pictures keep their character format and their bytes", formattedPictures});
  Document bullets;
  ParaFormat bulletFromThree = listed(ListStyle::Bullet);
  // A start number is kept for a bullet list too, not only for a numbered one.
  bulletFromThree.listStart = 3;
  bullets.paragraphs = {para({TextRun{u"three", {}}}, bulletFromThree), para({TextRun{u"four", {}}}, bulletFromThree)};
  cases.push_back({"a bullet list that starts at 3", bullets});
  cases.push_back({"tables: merged and bordered cells, paragraphs of a cell, a table last", tables()});
  return cases;
}

}  // namespace

TEST(RtfWriter, ReadsBackToTheSameDocument) {
  for (const RoundTrip& c : roundTrips()) {
    // A second write equal to the first means writing is stable across a reopen.
    const std::string rtf = writeRtf(c.doc);
    const Document back = readRtf(rtf);
    EXPECT_EQ(back, c.doc) << c.name << "\n" << rtf;
    EXPECT_EQ(writeRtf(back), rtf) << c.name;
  }
}

TEST(RtfWriter, WritesSevenBitTextAndSharedTables) {
  Document d;
  CharFormat red = font(u"Arial", 0);
  red.color = Color{255, 0, 0};
  CharFormat redBold = red;
  redBold.bold = true;
  d.paragraphs = {para({TextRun{u"ə", red}, TextRun{u"x", redBold}})};
  const std::string rtf = writeRtf(d);
  for (const char c : rtf) EXPECT_LT(static_cast<unsigned char>(c), 0x80) << rtf;
  EXPECT_NE(rtf.find("\\u601?"), std::string::npos) << rtf;
  // One font and one colour entry serve both runs.
  EXPECT_NE(rtf.find("{\\fonttbl{\\f0\\fnil\\fcharset0 Arial;}}"), std::string::npos) << rtf;
  // A colour table opens with an empty entry before the first real colour.
  EXPECT_NE(rtf.find("{\\colortbl;\\red255\\green0\\blue0;}"), std::string::npos) << rtf;
}

// Other word processors end a font's entry at a plain ";" and number a list from
// \pnstart (from 0 without it).
TEST(RtfWriter, WritesWhatOtherReadersNeed) {
  Document d;
  d.paragraphs = {para({TextRun{u"x", font(u"A;B\tC", 20)}}), para({TextRun{u"one", {}}}, listed(ListStyle::Decimal))};
  const std::string rtf = writeRtf(d);
  EXPECT_NE(rtf.find("\\fcharset0 A\\'3bB\\'09C;}"), std::string::npos) << rtf;
  EXPECT_NE(rtf.find("\\pndec\\pnstart1"), std::string::npos) << rtf;
}

// A model that breaks the rules for tables (a place without its table, rows out of
// order) is written as the rows and cells its paragraphs show.
TEST(RtfWriter, WritesTablesOfAnyModel) {
  // There are no tables, only places. A and B share row 5 and C sits in row 0, so the written rows
  // are [A|B] and then [C].
  Document d;
  d.paragraphs = {para({TextRun{u"A", {}}}, {}), para({TextRun{u"B", {}}}, {}), para({TextRun{u"C", {}}}, {})};
  d.paragraphs[0].place = {3, 5, 7};
  d.paragraphs[1].place = {3, 5, 9};
  d.paragraphs[2].place = {3, 0, 0};
  const std::string rtf = writeRtf(d);
  const Document back = readRtf(rtf);
  EXPECT_EQ(testsupport::tableLayout(back), "{[A|B][C]}") << rtf;
  EXPECT_EQ(testsupport::tableFaults(back), "") << rtf;
  ASSERT_EQ(back.tables.size(), 1u);
  // A cell's right edge is (cell index + 1) * kDefaultCellTwips. Index 7 gives 8 and index 9 gives
  // 10, although B is only the second cell of its row.
  EXPECT_EQ(back.tables[0].rows.at(0).cells.at(0).right, 8 * kDefaultCellTwips);
  EXPECT_EQ(back.tables[0].rows.at(0).cells.at(1).right, 10 * kDefaultCellTwips);
}

// Other word processors find the rows, cells and their edges.
TEST(RtfWriter, WritesTablesAsRowsOfCells) {
  // The expected text shows the row definition with the merge flag, borders and \cellx edges
  // before the cells. Paragraphs of one cell are split by \par, a centred paragraph puts \qc
  // before \intbl, and \cell and \row close each cell and row.
  const std::string rtf = writeRtf(tables());
  EXPECT_NE(rtf.find("\\trowd\\trgaph108\\trleft-108\\clvmgf\\clbrdrt\\brdrs\\brdrw10\\clbrdrl\\brdrs\\brdrw10"
                     "\\clbrdrb\\brdrs\\brdrw10\\clbrdrr\\brdrs\\brdrw10\\cellx2000\\clbrdrl\\brdrs\\brdrw20\\cellx4000\n"
                     "\\pard\\intbl{\\b A}\\par\n\\pard\\qc\\intbl{A2}\\cell\n\\pard\\intbl\\cell\\row\n"),
            std::string::npos)
      << rtf;
}

// What the writer gives, the reader takes back as it was: a save and a reopen change
// nothing, also for cells that end in empty paragraphs, edges past the widest and
// cells merged across. Each case is written and read back twice.
TEST(RtfWriter, TablesComeBackFromTheirOwnRtfUnchanged) {
  struct Case { const char* rtf; const char* layout; };
  // Odd cases read as given: \cellx99999 followed by \cellx-5, and \clmrg cells that fold into the
  // cell before them, so A and its merged neighbour make one cell.
  const Case kCases[] = {
      // Empty paragraphs at a cell's end, with or without \par before \cell.
      {R"({\rtf1\ansi\trowd\cellx1000\pard\intbl a\par\pard\intbl\par\pard\intbl\par\pard\intbl\par\cell\row\pard after\par})",
       "{[a///]}after;"},
      {R"({\rtf1\ansi\trowd\cellx1000\cellx2000\pard\intbl a\par\cell b\par\par\cell\row})", "{[a|b/]}"},
      {R"({\rtf1\ansi\trowd\cellx1000\cellx2000\pard\intbl\par\cell\par\par\cell\row})", "{[|/]}"},
      {R"({\rtf1\ansi\trowd\cellx1000\pard\intbl a\par\pard\intbl\cell\row})", "{[a]}"},
      // A cell past the widest edge without an edge of its own.
      {R"({\rtf1\ansi \trowd\cellx31000 \intbl a\cell b\cell\row \pard x\par})", "{[a|b]}x;"},
      {R"({\rtf1\ansi \trowd\cellx31680 \intbl a\cell b\cell c\cell\row})", "{[a|b|c]}"},
      {R"({\rtf1\ansi \trowd\cellx99999\cellx-5 \intbl a\cell b\cell c\cell\row})", "{[a|b|c]}"},
      // Cells merged across.
      {R"({\rtf1\ansi\trowd\clmgf\cellx2000\clmrg\cellx4000\cellx6000\pard\intbl A\cell\cell B\cell\row})", "{[A|B]}"},
  };
  // Each case runs read, write, read, write. The layout must hold after the first read and after
  // the reread, and both writes must match.
  for (const Case& c : kCases) {
    const Document read = readRtf(c.rtf);
    EXPECT_EQ(testsupport::tableLayout(read), c.layout) << c.rtf;
    EXPECT_EQ(testsupport::tableFaults(read), "") << c.rtf;
    const std::string once = writeRtf(read);
    const Document back = readRtf(once);
    EXPECT_EQ(testsupport::tableLayout(back), c.layout) << once;
    EXPECT_TRUE(back == read) << once;
    EXPECT_EQ(writeRtf(back), once);
  }
}

// The text for a plain-text file or the clipboard: a row's cells separated by tabs,
// rows and paragraphs by CR LF, and no mark of a picture or of an editor's frames.
TEST(RtfWriter, PlainTextOfTablesAndPictures) {
  // An empty last cell still leaves its tab, as in "School\t\r\n". The last paragraph gets no CR
  // LF unless it is empty; the picture-only second paragraph gives "AB\r\n".
  struct Case { const char* rtf; const char16_t* text; };
  const std::string png = "{\\pict\\pngblip 89504e47}";
  const Case kCases[] = {
      {R"({\rtf1\ansi Week\par\trowd\cellx1000\cellx2000\cellx3000\pard\intbl Day\cell Place\cell Work\cell\row)"
       R"(\trowd\cellx1000\cellx2000\cellx3000\pard\intbl Monday\cell School\cell\cell\row\pard After\par})",
       u"Week\r\nDay\tPlace\tWork\r\nMonday\tSchool\t\r\nAfter"},
      // A cell of two paragraphs; a line break inside a paragraph.
      {R"({\rtf1\ansi\trowd\cellx1000\cellx2000\pard\intbl A1\par A2\cell B\cell\row\pard x\line y\par})",
       u"A1\r\nA2\tB\r\nx\r\ny"},
      // Marks typed or read as text do not reach a plain text either.
      {R"({\rtf1\ansi a\u-4?b\u-560?c\u-559?d\par})", u"abcd"},
  };
  for (const Case& c : kCases) EXPECT_EQ(readRtf(c.rtf).exportText(), c.text) << c.rtf;
  const Document picture = readRtf("{\\rtf1\\ansi A" + png + "B\\par " + png + "\\par}");
  // Checked first, so that the expected export shows the picture character being dropped rather
  // than never read.
  ASSERT_NE(picture.paragraphs.at(0).text().find(kPictureCharacter), std::u16string::npos);
  EXPECT_EQ(picture.exportText(), u"AB\r\n");
}
