#include "platform/rtf/RtfReader.h"
#include "platform/rtf/RtfWriter.h"

#include "common/Text.h"
#include "tests/support/RtfTables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <random>
#include <sstream>

using namespace platform::rtf;
using TextRun = platform::rtf::Run;
using testsupport::tableFaults;
using testsupport::tableLayout;

namespace {

std::string fixture(const char* name) {
  std::ifstream in(std::string(VARONEL_SOURCE_DIR) + "/tests/fixtures/rtf/" + name,
                   std::ios::binary);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

std::string utf8(const std::u16string& s) { return vrn::wideToUtf8(s); }

std::string texts(const Document& d) {
  std::string out;
  for (const Paragraph& p : d.paragraphs) out += "[" + utf8(p.text()) + "]";
  return out;
}

const TextRun& runWith(const Paragraph& p, std::u16string_view text) {
  for (const TextRun& r : p.runs)
    if (r.text.find(text) != std::u16string::npos) return r;
  throw std::runtime_error("no run holds " + utf8(std::u16string(text)));
}

}  // namespace

TEST(RtfReader, ReadsWhatAnEditorWrites) {
  const Document d = readRtf(fixture("editor_style.rtf"));
  ASSERT_EQ(d.paragraphs.size(), 5u) << texts(d);
  EXPECT_EQ(texts(d), "[Bu gün çox şğı İŞ gəzəl idi.][Başlıq][qwerty söz][ikinci]"
                      "[Привет\tx\u2028y]");

  const TextRun& first = d.paragraphs[0].runs.at(0);
  EXPECT_EQ(first.format.font, u"Arial");
  EXPECT_EQ(first.format.halfPoints, 20);

  EXPECT_EQ(d.paragraphs[1].format->alignment, Alignment::Center);
  EXPECT_TRUE(d.paragraphs[1].runs.at(0).format.bold);
  EXPECT_TRUE(d.paragraphs[1].runs.at(0).format.italic);

  const Paragraph& bullet = d.paragraphs[2];
  EXPECT_EQ(bullet.format->list, ListStyle::Bullet);
  EXPECT_EQ(bullet.format->leftIndent, 200);
  EXPECT_EQ(bullet.format->firstIndent, -200);
  const TextRun& marked = runWith(bullet, u"qwerty");
  EXPECT_EQ(marked.format.underline, Underline::Wave);
  EXPECT_EQ(marked.format.underlineColor, (Color{255, 0, 255}));
  EXPECT_EQ(runWith(bullet, u"söz").format.underline, Underline::None);

  // The bullet and its indents carry over to the next paragraph, whose marker
  // text is not part of the document.
  const Paragraph& second = d.paragraphs[3];
  EXPECT_EQ(second.format->list, ListStyle::Bullet);
  EXPECT_EQ(second.runs.at(0).format.color, (Color{0, 0, 128}));
  EXPECT_EQ(second.runs.at(0).format.background, (Color{219, 235, 194}));

  EXPECT_EQ(d.paragraphs[4].format, ParaFormat{});
  EXPECT_EQ(d.paragraphs[4].runs.at(0).format.font, u"Times New Roman");
}

TEST(RtfReader, ReadsWhatAWordProcessorWrites) {
  const Document d = readRtf(fixture("wordproc_style.rtf"));
  EXPECT_EQ(texts(d), "[Hello worldlink.][Türkçe şğ \uF020][item one][item two][a][b]"
                      "[after {x}\u00A0y]");
  ASSERT_EQ(d.paragraphs.size(), 7u);

  const Paragraph& p0 = d.paragraphs[0];
  EXPECT_EQ(p0.format->spaceAfter, 120);
  EXPECT_EQ(runWith(p0, u"Hello").format.font, u"Times New Roman");
  EXPECT_EQ(runWith(p0, u"Hello").format.halfPoints, 24);
  EXPECT_TRUE(runWith(p0, u"world").format.bold);
  EXPECT_EQ(runWith(p0, u"link").format.underline, Underline::Single);
  EXPECT_EQ(runWith(p0, u"link").format.color, (Color{255, 0, 0}));

  const Paragraph& p1 = d.paragraphs[1];
  EXPECT_EQ(p1.format->alignment, Alignment::Justify);
  EXPECT_EQ(p1.format->lineSpacing, 360);
  EXPECT_TRUE(p1.format->lineMultiple);
  EXPECT_EQ(p1.format->tabs, (std::vector<int>{720, 1440}));
  EXPECT_EQ(p1.runs.at(0).format.font, u"Arial Tur");

  EXPECT_EQ(d.paragraphs[2].format->list, ListStyle::Bullet);
  EXPECT_EQ(d.paragraphs[2].format->leftIndent, 720);
  EXPECT_EQ(d.paragraphs[3].format->list, ListStyle::Decimal);
  EXPECT_EQ(d.paragraphs[6].format->list, ListStyle::None);
}

TEST(RtfReader, CharactersByNumberAndCodePage) {
  struct Case { const char* rtf; const char* text; };
  const Case kCases[] = {
      {R"({\rtf1 a\u601?b})", "aəb"},
      {R"({\rtf1\uc0 a\u601 b})", "aəb"},
      {R"({\rtf1\uc2 \u601\'3f\'3fb})", "əb"},
      {R"({\rtf1\uc2 \u601\tab xb})", "əb"},           // a control word counts as one
      {R"({\rtf1\uc3 {\u601?}b})", "əb"},              // a group ends the skip
      {R"({\rtf1 \u-10179?\u-8704?})", "\xF0\x9F\x98\x80"},  // a surrogate pair
      {R"({\rtf1 \u99999?x})", "?x"},                  // out of range: dropped, fallback stays
      {R"({\rtf1\ansi\ansicpg1251 \'e0\'c1})", "аБ"},
      {R"({\rtf1\ansi\ansicpg1250 \'b9\'9a})", "ąš"},
      {R"({\rtf1\ansi \'80\'e9})", "€é"},
      {R"({\rtf1\ansi\ansicpg1252{\fonttbl{\f0\fcharset162 A;}}\f0 \'fd\'f0})", "ığ"},
      {R"({\rtf1 \lquote x\rquote \emdash\endash\bullet})", "‘x’—–•"},
      {"{\\rtf1 a\r\nb\tc}", "ab\tc"},
  };
  for (const Case& c : kCases) {
    const Document d = readRtf(c.rtf);
    EXPECT_EQ(utf8(d.plainText()), c.text) << c.rtf;
  }
}

TEST(RtfReader, RefusesBadRtfWithAClearMessage) {
  struct Case { std::string rtf; const char* message; };
  const Case kCases[] = {
      {"", "expected \"{\\rtf\""},
      {"hello", "expected \"{\\rtf\""},
      {"{\\rtf1 open", "ends inside 1 open group"},
      {"{\\rtf1 {\\b x}", "ends inside 1 open group"},
      {"{\\rtf1 \\", "ends after \"\\\""},
      {"{\\rtf1 \\'4", "two hex digits"},
      {"{\\rtf1 \\'zz}", "two hex digits"},
      {"{\\rtf1 \\" + std::string(40, 'a') + "}", "longer than 32 letters"},
      {"{\\rtf1 \\fs12345678901}", "longer than 10 digits"},
      {"{\\rtf1 \\fs-}", "\"-\" without a number"},
      {"{\\rtf1 {\\pict\\bin99 ab}}", "runs past the end"},
      {"{\\rtf1 " + std::string(300, '{'), "ends inside 301 open group(s)"},
  };
  for (const Case& c : kCases) {
    try {
      readRtf(c.rtf);
      ADD_FAILURE() << "accepted: " << c.rtf.substr(0, 60);
    } catch (const RtfError& e) {
      EXPECT_NE(std::string(e.what()).find(c.message), std::string::npos)
          << c.rtf.substr(0, 60) << " -> " << e.what();
    }
  }
  ReadLimits small;
  small.maxBytes = 16;
  EXPECT_THROW(readRtf("{\\rtf1 " + std::string(20, 'x') + "}", small), RtfError);
}

// Damaged input must end in a document or an RtfError, never anything else; the
// sanitizer build turns any stray read or overflow into a failure.
TEST(RtfReader, SurvivesDamagedRtf) {
  std::vector<std::string> seeds = {
      fixture("editor_style.rtf"), fixture("wordproc_style.rtf"),
      R"({\rtf1\ansi\trowd\trleft-108\clvmgf\clbrdrt\brdrs\brdrw10\cellx2000\cellx4000\pard\intbl{\b A}\par B\cell)"
      R"(\pard\intbl\itap2 X\nestcell{\*\nesttableprops\trowd\cellx900\nestrow}{\nonesttables\par}\pard\intbl C\cell)"
      R"({\trowd\clvmrg\cellx2000\cellx4000\row}\pard\intbl\cell D\cell\row\pard After\par})"};
  Document built;
  CharFormat bold;
  bold.font = u"Arial";
  bold.halfPoints = 22;
  bold.bold = true;
  built.paragraphs[0].runs.push_back(TextRun{u"ə{}\\\t\u2028x", bold});
  seeds.push_back(writeRtf(built));
  const std::string pieces[] = {"{", "}", "\\", "\\'", "\\u", "\\bin", "\\*", "\\uc9 ", "\\u-",
                                "\\'ff", "\\fonttbl", "\\colortbl", ";", "\\pn", "\\f99 ", "\\cf77 ",
                                "{\\pict\\pngblip 89504e", "\\bin3 ", "\\cell ", "\\row ", "\\intbl ",
                                "{\\*\\listtable{\\list{\\listlevel\\levelnfc23}\\listid1}}", "\\ls1 ",
                                "\\ilvl9 ", "\\tx99 ", "\\pnstart0 ", "\\trowd ", "\\cellx9999999999 ",
                                "\\cellx-5 ", "\\clvmgf ", "\\clvmrg ", "\\clbrdrt\\brdrs\\brdrw99 ",
                                "\\nestcell ", "\\nestrow ", "\\pard ", "\\trleft-99999 ", "\\par "};
  std::mt19937 rng(20240611);
  int accepted = 0, refused = 0;
  auto attempt = [&](const std::string& text) {
    try {
      const Document d = readRtf(text);
      // Whatever the damage, the tables read keep the model's rules.
      const std::string faults = tableFaults(d);
      if (!faults.empty()) ADD_FAILURE() << faults << "in: " << text;
      ++accepted;
    } catch (const RtfError&) {
      ++refused;
    }
  };
  for (const std::string& seed : seeds) {
    const std::size_t step = std::max<std::size_t>(3, seed.size() / 1000);
    for (std::size_t cut = 0; cut <= seed.size(); cut += step) attempt(seed.substr(0, cut));
    for (int round = 0; round < 1500; ++round) {
      std::string text = seed;
      const int edits = 1 + static_cast<int>(rng() % 4);
      for (int e = 0; e < edits && !text.empty(); ++e) {
        const std::size_t at = rng() % text.size();
        switch (rng() % 3) {
          case 0: text[at] = static_cast<char>(rng() % 256); break;
          case 1: text.erase(at, 1 + rng() % 8); break;
          default: text.insert(at, pieces[rng() % std::size(pieces)]); break;
        }
      }
      attempt(text);
    }
  }
  attempt("{\\rtf1 " + std::string(100000, '{') + std::string(100000, '}') + "}");
  attempt("{\\rtf1 " + std::string(200000, '}'));
  // Both outcomes occur, so the mutations reach past the header check.
  EXPECT_GT(accepted, 100);
  EXPECT_GT(refused, 100);
}

namespace {

// A PNG of two pixels, red and blue.
constexpr char kPngHex[] =
    "89504e470d0a1a0a0000000d49484452000000020000000108020000007b40e8dd0000000d49444154789c63f8"
    "cf0004ff01070001ffe2239e590000000049454e44ae426082";

std::string pngBytes() {
  std::string bytes;
  for (std::size_t i = 0; kPngHex[i] && kPngHex[i + 1]; i += 2)
    bytes.push_back(static_cast<char>(std::stoi(std::string(kPngHex + i, 2), nullptr, 16)));
  return bytes;
}

}  // namespace

TEST(RtfReader, ListsTakeTheirKindFromMarkerOrListTable) {
  const std::string table =
      R"({\*\listtable{\list{\listlevel\levelnfc0\levelstartat3{\leveltext\'02\'00.;}})"
      R"({\listlevel\levelnfc23{\leveltext\'01\u-3913 ?;}}\listid7}{\list{\listlevel\levelnfc23}\listid8}})"
      R"({\*\listoverridetable{\listoverride\listid7\listoverridecount0\ls1})"
      R"({\listoverride\listid8\listoverridecount0\ls2}})";
  struct Case { std::string rtf; ListStyle list; int start; };
  const Case kCases[] = {
      {R"({\rtf1\ansi{\*\pn\pnlvlbody\pndec{\pntxta .}}\ls2 First\par})", ListStyle::Decimal, 1},
      {R"({\rtf1\ansi{\*\pn\pnlvlbody\pndec\pnstart4{\pntxta .}}First\par})", ListStyle::Decimal, 4},
      {R"({\rtf1\ansi{\*\pn\pnlvlblt{\pntxtb .}}First\par})", ListStyle::Bullet, 1},
      {R"({\rtf1\ansi\ls5 First\par})", ListStyle::Bullet, 1},  // a list the file does not describe
      {"{\\rtf1\\ansi" + table + "\\pard\\ls1 First\\par}", ListStyle::Decimal, 3},
      {"{\\rtf1\\ansi" + table + "\\pard\\ls1\\ilvl1 First\\par}", ListStyle::Bullet, 1},
      {"{\\rtf1\\ansi" + table + "\\pard\\ls2 First\\par}", ListStyle::Bullet, 1},
      // The list table decides over an old-style marker written for older readers.
      {"{\\rtf1\\ansi" + table + R"(\pard{\*\pn\pnlvlblt}\ls1 First\par})", ListStyle::Decimal, 3},
      {"{\\rtf1\\ansi" + table + "\\pard\\ls1\\pard First\\par}", ListStyle::None, 1},
  };
  for (const Case& c : kCases) {
    const Document d = readRtf(c.rtf);
    ASSERT_EQ(d.paragraphs.size(), 1u) << c.rtf;
    EXPECT_EQ(d.paragraphs[0].text(), u"First") << c.rtf;
    EXPECT_EQ(d.paragraphs[0].format->list, c.list) << c.rtf;
    EXPECT_EQ(d.paragraphs[0].format->listStart, c.start) << c.rtf;
  }
}

TEST(RtfReader, TableCellsAreParagraphsWithTheirOwnFormat) {
  struct Case { const char* rtf; const char* texts; };
  const Case kCases[] = {
      {R"({\rtf1\ansi\trowd\cellx2000\cellx4000\pard\intbl\ql A\cell\pard\intbl\qr B\cell\row})",
       "[A][B]"},
      // Cells that end their paragraphs with \par themselves.
      {R"({\rtf1\ansi\trowd\cellx2000\cellx4000\pard\intbl\ql A\par\cell\pard\intbl\qr B1\par B2\par\cell\row})",
       "[A][B1][B2]"},
      {R"({\rtf1\ansi\trowd\pard\intbl A\cell\cell C\cell\row\pard After\par})", "[A][][C][After]"},
      {R"({\rtf1\ansi Intro\par\trowd\pard\intbl\cell B\cell\row})", "[Intro][][B]"},
      {R"({\rtf1\ansi\trowd\pard\intbl A\cell\row\trowd\pard\intbl B\cell\row})", "[A][B]"},
  };
  for (const Case& c : kCases) EXPECT_EQ(texts(readRtf(c.rtf)), c.texts) << c.rtf;

  const Document d = readRtf(kCases[0].rtf);
  EXPECT_EQ(d.paragraphs.at(0).format->alignment, Alignment::Left);
  EXPECT_EQ(d.paragraphs.at(1).format->alignment, Alignment::Right);
}

TEST(RtfReader, TablesKeepTheirRowsAndCells) {
  struct Case { const char* rtf; const char* layout; };
  const Case kCases[] = {
      {R"({\rtf1\ansi Intro\par\trowd\cellx2000\cellx4000\pard\intbl A\cell B\cell\row)"
       R"(\trowd\cellx2000\cellx4000\pard\intbl C\cell D\cell\row\pard After\par})",
       "Intro;{[A|B][C|D]}After;"},
      // Paragraphs of one cell; an empty cell is one empty paragraph.
      {R"({\rtf1\ansi\trowd\pard\intbl A1\par A2\par\cell\cell C\cell\row})", "{[A1/A2||C]}"},
      // The row definition after the cells, as some writers put it.
      {R"({\rtf1\ansi\pard\intbl A\cell B\cell{\trowd\cellx100\cellx200\row}\pard\intbl C\cell{\row}})",
       "{[A|B][C]}"},
      // A body paragraph between ends the table; the next is a table of its own.
      {R"({\rtf1\ansi\trowd\pard\intbl A\cell\row\pard Mid\par\trowd\pard\intbl B\cell\row})",
       "{[A]}Mid;{[B]}"},
      // A table nested in a cell gives its text to the cell, paragraph by paragraph.
      {R"({\rtf1\ansi\trowd\cellx3000\cellx6000\pard\intbl Outer\par\pard\intbl\itap2 X\nestcell Y\nestcell)"
       R"({\*\nesttableprops\trowd\cellx1000\cellx2000\nestrow}{\nonesttables\par}\pard\intbl\itap1\cell Z\cell\row})",
       "{[Outer/X/Y|Z]}"},
      // Malformed tables: whatever they hold is kept, in the rows and cells shown.
      {R"({\rtf1\ansi\trowd\cellx1000\pard\intbl A\cell B\cell\pard After\par})", "{[A|B]}After;"},
      {R"({\rtf1\ansi\trowd\cellx1000\cellx2000\row\row\pard After\par})", "After;"},
      {R"({\rtf1\ansi\pard\intbl A\row})", "{[A]}"},
      {R"({\rtf1\ansi\pard A\cell B\cell\row})", "{[A|B]}"},
      {R"({\rtf1\ansi\trowd\pard\intbl A\cell B\row})", "{[A|B]}"},
      {R"({\rtf1\ansi\pard\intbl A\par\pard B\par})", "{[A]}B;"},
      {R"({\rtf1\ansi\pard\intbl A\cell B})", "{[A]}B;"},
      {R"({\rtf1\ansi\row\cell\row Text\par})", "{[]}Text;"},
  };
  for (const Case& c : kCases) {
    const Document d = readRtf(c.rtf);
    EXPECT_EQ(tableLayout(d), c.layout) << c.rtf;
    EXPECT_EQ(tableFaults(d), "") << c.rtf;
  }
}

// A table as a word processor writes it: row definitions before and after the
// cells, borders on every side, a cell merged with the one below, a row of fewer,
// wider cells, formatted text in the cells, and a paragraph after the table.
TEST(RtfReader, ReadsAWordProcessorsTable) {
  const Document d = readRtf(fixture("wordproc_table.rtf"));
  EXPECT_EQ(tableLayout(d), "Prices for the week:;{[Item|Price|Note][Bread|1.20|Fresh daily/Baked at dawn.]"
                            "[Milk|0.90|][Total|2.10]}Thank you.;");
  EXPECT_EQ(tableFaults(d), "");
  ASSERT_EQ(d.tables.size(), 1u);
  const Table& table = d.tables[0];
  ASSERT_EQ(table.rows.size(), 4u);
  for (std::size_t r = 0; r < 3; ++r) {
    const TableRow& row = table.rows[r];
    EXPECT_EQ(row.left, -108);
    ASSERT_EQ(row.cells.size(), 3u);
    EXPECT_EQ(row.cells[0].right, 2897);
    EXPECT_EQ(row.cells[1].right, 5902);
    EXPECT_EQ(row.cells[2].right, 8907);
    for (const CellFormat& cell : row.cells)
      EXPECT_EQ(cell.borders, (std::array<std::int16_t, 4>{10, 10, 10, 10}));
  }
  EXPECT_EQ(table.rows[1].cells[2].merge, VerticalMerge::First);
  EXPECT_EQ(table.rows[2].cells[2].merge, VerticalMerge::Continue);
  EXPECT_EQ(table.rows[2].cells[1].merge, VerticalMerge::None);
  ASSERT_EQ(table.rows[3].cells.size(), 2u);
  EXPECT_EQ(table.rows[3].cells[0].right, 5902);
  EXPECT_EQ(table.rows[3].cells[1].right, 8907);

  EXPECT_TRUE(d.paragraphs.at(1).runs.at(0).format.bold);       // Item
  EXPECT_TRUE(runWith(d.paragraphs.at(6), u"daily").format.italic);
  EXPECT_FALSE(runWith(d.paragraphs.at(6), u"Fresh").format.italic);
  EXPECT_EQ(d.paragraphs.at(9).runs.at(0).format.color, (Color{192, 0, 0}));  // 0.90
  EXPECT_EQ(d.paragraphs.at(11).format->alignment, Alignment::Right);      // Total
  EXPECT_EQ(d.paragraphs.at(12).format->alignment, Alignment::Center);     // 2.10
  EXPECT_EQ(d.paragraphs.at(1).format->spaceAfter, 0);
  EXPECT_EQ(d.paragraphs.at(0).format->spaceAfter, 200);
  // The engines read each cell as lines of its own.
  EXPECT_NE(d.plainText().find(u"Item\r\nPrice\r\nNote\r\nBread"), std::u16string::npos);
}

// The same facts as another word processor writes them: row definitions only
// before the cells, borders with a colour, cell text in groups of their own, a
// style on every paragraph, and a row of one cell across the table.
TEST(RtfReader, ReadsAnotherWordProcessorsTable) {
  const Document d = readRtf(
      R"({\rtf1\ansi\deff4\adeflang1025{\fonttbl{\f0\froman\fprq2\fcharset0 Times New Roman;})"
      R"({\f4\fswiss\fprq2\fcharset0 Liberation Sans;}}{\colortbl;\red0\green0\blue0;\red0\green0\blue255;})"
      R"({\stylesheet{\s0\snext0\ql\widctlpar\hyphpar0\ltrpar\cf0\f4\fs24 Normal;}{\s20\sbasedon0\snext20 Table Contents;}})"
      "\n"
      R"(\pgwsxn11906\pghsxn16838\marglsxn1134\margrsxn1134\formshade{\*\pgdsctbl{\pgdsc0\pgdscuse451 Default;}})"
      "\n"
      R"(\pard\plain \s0\ql\widctlpar\ltrpar\cf0\f4\fs24{\rtlch \ltrch\loch Heading text}\par)"
      "\n"
      R"(\trowd\trql\trleft0\ltrrow\trpaddft3\trpaddt0\trpaddfl3\trpaddl0\trpaddfb3\trpaddb0\trpaddfr3\trpaddr0)"
      R"(\clbrdrt\brdrs\brdrw2\brdrcf1\clbrdrl\brdrs\brdrw2\brdrcf1\clbrdrb\brdrs\brdrw2\brdrcf1\cellx3212)"
      R"(\clbrdrt\brdrs\brdrw2\brdrcf1\clbrdrl\brdrs\brdrw2\brdrcf1\clbrdrb\brdrs\brdrw2\brdrcf1\cellx6425)"
      R"(\clbrdrt\brdrs\brdrw2\brdrcf1\clbrdrl\brdrs\brdrw2\brdrcf1\clbrdrb\brdrs\brdrw2\brdrcf1)"
      R"(\clbrdrr\brdrs\brdrw2\brdrcf1\cellx9638)"
      "\n"
      R"(\pard\plain \s20\intbl\ql\widctlpar\ltrpar\cf0\f4\fs24{\rtlch \ltrch\loch\b one}\cell)"
      R"(\pard\plain \s20\intbl\ql\widctlpar\ltrpar\cf0\f4\fs24{\rtlch \ltrch\loch\cf2 two}\cell)"
      R"(\pard\plain \s20\intbl\qr\widctlpar\ltrpar\cf0\f4\fs24{\rtlch \ltrch\loch three}\cell\row\pard)"
      "\n"
      R"(\trowd\trql\trleft0\ltrrow\clbrdrt\brdrs\brdrw2\brdrcf1\clbrdrl\brdrs\brdrw2\brdrcf1)"
      R"(\clbrdrb\brdrs\brdrw2\brdrcf1\clbrdrr\brdrs\brdrw2\brdrcf1\cellx9638)"
      "\n"
      R"(\pard\plain \s20\intbl\ql\widctlpar\ltrpar\cf0\f4\fs24{\rtlch \ltrch\loch all across}\cell\row\pard)"
      R"(\pard\plain \s0\ql\widctlpar\ltrpar\cf0\f4\fs24\ltrpar{\rtlch \ltrch\loch After.}\par})");
  EXPECT_EQ(tableLayout(d), "Heading text;{[one|two|three][all across]}After.;");
  EXPECT_EQ(tableFaults(d), "");
  ASSERT_EQ(d.tables.size(), 1u);
  const Table& t = d.tables[0];
  ASSERT_EQ(t.rows.size(), 2u);
  ASSERT_EQ(t.rows[0].cells.size(), 3u);
  EXPECT_EQ(t.rows[0].cells[1].right, 6425);
  EXPECT_EQ(t.rows[0].cells[0].borders, (std::array<std::int16_t, 4>{2, 2, 2, 0}));
  EXPECT_EQ(t.rows[0].cells[2].borders, (std::array<std::int16_t, 4>{2, 2, 2, 2}));
  ASSERT_EQ(t.rows[1].cells.size(), 1u);
  EXPECT_EQ(t.rows[1].cells[0].right, 9638);
  EXPECT_TRUE(d.paragraphs.at(1).runs.at(0).format.bold);
  EXPECT_EQ(d.paragraphs.at(2).runs.at(0).format.color, (Color{0, 0, 255}));
  EXPECT_EQ(d.paragraphs.at(3).format->alignment, Alignment::Right);
  EXPECT_EQ(d.paragraphs.at(1).runs.at(0).format.font, u"Liberation Sans");
  // Written and read again: the same document.
  EXPECT_EQ(readRtf(writeRtf(d)), d);
}

// Edges out of range or out of order, and rows of more cells than edges, give
// edges that grow; a row's thousands of edges cost no more than their text.
TEST(RtfReader, TableEdgesAreKeptInRange) {
  const Document d = readRtf(R"({\rtf1\ansi\trowd\trleft-9999999\cellx9999999999\cellx-5\cellx500)"
                             R"(\pard\intbl A\cell B\cell C\cell D\cell\row})");
  ASSERT_EQ(d.tables.size(), 1u);
  const TableRow& row = d.tables[0].rows.at(0);
  EXPECT_EQ(row.left, -kMaxTwips);
  ASSERT_EQ(row.cells.size(), 4u);
  EXPECT_EQ(row.cells[0].right, kMaxTwips);
  EXPECT_EQ(row.cells[1].right, kMaxTwips + kMinCellTwips);
  EXPECT_EQ(row.cells[2].right, kMaxTwips + 2 * kMinCellTwips);
  // A cell without an edge of its own stops at the widest edge too (a row written
  // out and read back must read the same): past it, it is as narrow as may be.
  EXPECT_EQ(row.cells[3].right, kMaxTwips + 3 * kMinCellTwips);
  EXPECT_EQ(tableFaults(d), "");

  std::string many = "{\\rtf1\\ansi\\trowd";
  for (int k = 1; k <= 100000; ++k) many += "\\cellx" + std::to_string(k);
  many += "\\pard\\intbl A\\cell\\row}";
  const Document one = readRtf(many);
  ASSERT_EQ(one.tables.size(), 1u);
  EXPECT_EQ(one.tables[0].rows.at(0).cells.size(), 1u);
}

// Cells merged across (\clmgf, \clmrg) are one cell, as wide as all of them, with
// the right border of the last; what a merged cell holds stays, in the first cell.
TEST(RtfReader, CellsMergedAcrossAreOneCell) {
  struct Case { const char* rtf; const char* layout; std::vector<int> edges; };
  const Case kCases[] = {
      {R"({\rtf1\ansi\trowd\clmgf\cellx2000\clmrg\cellx4000\cellx6000\pard\intbl A\cell\cell B\cell\row})",
       "{[A|B]}", {4000, 6000}},
      {R"({\rtf1\ansi\trowd\cellx1000\clmgf\cellx2000\clmrg\cellx3000\clmrg\cellx4000\pard\intbl A\cell B\cell\cell\cell\row)"
       R"(\trowd\cellx1000\cellx2000\cellx3000\cellx4000\pard\intbl C\cell D\cell E\cell F\cell\row})",
       "{[A|B][C|D|E|F]}", {1000, 4000}},
      // Text in a merged cell is not lost.
      {R"({\rtf1\ansi\trowd\clmgf\cellx2000\clmrg\cellx4000\pard\intbl A\cell x\cell\row})", "{[A/x]}", {4000}},
      // A merge with no cell before it is a cell of its own.
      {R"({\rtf1\ansi\trowd\clmrg\cellx2000\cellx4000\pard\intbl A\cell B\cell\row})", "{[A|B]}", {2000, 4000}},
  };
  for (const Case& c : kCases) {
    const Document d = readRtf(c.rtf);
    EXPECT_EQ(tableLayout(d), c.layout) << c.rtf;
    EXPECT_EQ(tableFaults(d), "") << c.rtf;
    ASSERT_EQ(d.tables.size(), 1u) << c.rtf;
    std::vector<int> edges;
    for (const CellFormat& cell : d.tables[0].rows.at(0).cells) edges.push_back(cell.right);
    EXPECT_EQ(edges, c.edges) << c.rtf;
  }
  const Document bordered = readRtf(
      R"({\rtf1\ansi\trowd\clmgf\clbrdrl\brdrs\brdrw10\clbrdrr\brdrs\brdrw10\cellx2000)"
      R"(\clmrg\clbrdrr\brdrs\brdrw30\cellx4000\pard\intbl A\cell\cell\row})");
  const CellFormat& merged = bordered.tables.at(0).rows.at(0).cells.at(0);
  EXPECT_EQ(merged.border(Side::Left), 10);
  EXPECT_EQ(merged.border(Side::Right), 30);
}

TEST(RtfReader, KeepsPngAndJpegPicturesAsOneCharacter) {
  const std::string png = std::string("{\\pict\\pngblip\\picw2\\pich1\\picwgoal300\\pichgoal150\n") +
                          kPngHex + "}";
  struct Case { std::string rtf; std::size_t pictures; const char16_t* text; };
  const Case kCases[] = {
      {"{\\rtf1 A" + png + "B\\par}", 1, u"A\uFFFCB"},
      // The shape form with a metafile for older readers: the PNG once.
      {"{\\rtf1 A{\\*\\shppict" + png + "}{\\nonshppict{\\pict\\wmetafile8 0102}}B\\par}", 1, u"A\uFFFCB"},
      {"{\\rtf1 A{\\pict\\jpegblip ffd8ffe000}B\\par}", 1, u"A\uFFFCB"},
      {"{\\rtf1 A{\\pict\\pngblip\\bin70 " + pngBytes() + "}B\\par}", 1, u"A\uFFFCB"},
      // Other kinds, and pictures without data, are left out as before.
      {"{\\rtf1 A{\\pict\\wmetafile8\\picw100 0102}B\\par}", 0, u"AB"},
      {"{\\rtf1 A{\\pict\\emfblip 0102}B\\par}", 0, u"AB"},
      {"{\\rtf1 A{\\pict\\pngblip}B\\par}", 0, u"AB"},
  };
  for (const Case& c : kCases) {
    const Document d = readRtf(c.rtf);
    ASSERT_EQ(d.paragraphs.size(), 1u) << c.rtf;
    EXPECT_EQ(d.plainText(), c.text) << c.rtf;
    std::size_t pictures = 0;
    for (const TextRun& r : d.paragraphs[0].runs) pictures += r.isPicture();
    EXPECT_EQ(pictures, c.pictures) << c.rtf;
  }
  const Document d = readRtf(kCases[0].rtf);
  const Picture& picture = *d.paragraphs[0].runs.at(1).picture;
  EXPECT_EQ(picture.kind, PictureKind::Png);
  EXPECT_EQ(picture.data, pngBytes());
  EXPECT_EQ(picture.widthTwips, 300);
  EXPECT_EQ(picture.heightTwips, 150);
  EXPECT_EQ(readRtf(kCases[3].rtf).paragraphs[0].runs.at(1).picture->data, pngBytes());
  EXPECT_EQ(readRtf(kCases[2].rtf).paragraphs[0].runs.at(1).picture->kind, PictureKind::Jpeg);
}

// Other word processors open documents nested this deep; so does the reader.
TEST(RtfReader, ReadsVeryDeepNesting) {
  constexpr std::size_t kDepth = 100000;
  const Document plain =
      readRtf("{\\rtf1 " + std::string(kDepth, '{') + "deep" + std::string(kDepth, '}') + " end}");
  EXPECT_EQ(plain.plainText(), u"deep end");

  std::string formatted = "{\\rtf1 ";
  for (std::size_t i = 0; i < kDepth; ++i) formatted += i % 2 ? "{\\i " : "{\\b ";
  formatted += "x" + std::string(kDepth, '}') + "y}";
  const Document d = readRtf(formatted);
  ASSERT_EQ(d.paragraphs.size(), 1u);
  ASSERT_EQ(d.paragraphs[0].runs.size(), 2u);
  EXPECT_TRUE(d.paragraphs[0].runs[0].format.bold);
  EXPECT_TRUE(d.paragraphs[0].runs[0].format.italic);
  EXPECT_EQ(d.paragraphs[0].runs[1].format, CharFormat{});
}

// Runs and paragraphs refer to one font name and one set of tab stops: reading
// costs memory in proportion to the input, however long the name and however many
// the runs and tab stops.
TEST(RtfReader, RunsShareTheirFontAndParagraphsTheirTabStops) {
  const std::string longName(150000, 'N');
  std::string rtf = "{\\rtf1{\\fonttbl{\\f0 " + longName + ";}}\\f0";
  for (int i = 0; i < 256; ++i) rtf += "\\tx" + std::to_string(10 * (i + 1));
  for (int i = 0; i < 20000; ++i) rtf += i % 2 ? "{\\b x}" : "{\\i y}";
  for (int i = 0; i < 2000; ++i) rtf += "z\\par ";
  rtf += "}";
  const Document d = readRtf(rtf);
  ASSERT_EQ(d.paragraphs.size(), 2000u);
  const auto& first = d.paragraphs[0];
  ASSERT_EQ(first.runs.size(), 20001u);
  EXPECT_EQ(first.runs[0].format.font.get().size(), longName.size());
  for (const TextRun& r : first.runs) ASSERT_EQ(&r.format.font.get(), &first.runs[0].format.font.get());
  EXPECT_EQ(first.format->tabs->size(), 256u);
  for (const Paragraph& p : d.paragraphs) ASSERT_EQ(&p.format->tabs.get(), &first.format->tabs.get());
}

// A word processor places a picture in a drawing shape: as a picture frame (the
// property "pib") or as the fill of a shape ("fillBlip"). The picture stands where
// the shape is anchored, with the character format there; text boxes, other
// properties and pictures of kinds not kept leave nothing.
TEST(RtfReader, ReadsThePictureOfAShape) {
  const Document d = readRtf(fixture("shape_pictures.rtf"));
  EXPECT_EQ(texts(d), "[Before the frame \xEF\xBF\xBC after the frame.]"
                      "[Filled: \xEF\xBF\xBC text box:  metafile:  end.]");
  ASSERT_EQ(d.paragraphs.size(), 2u);
  const TextRun& frame = runWith(d.paragraphs[0], u"\uFFFC");
  ASSERT_TRUE(frame.isPicture());
  EXPECT_EQ(frame.picture->kind, PictureKind::Png);
  EXPECT_EQ(frame.picture->data, pngBytes());
  EXPECT_EQ(frame.picture->widthTwips, 600);
  EXPECT_EQ(frame.picture->heightTwips, 300);
  EXPECT_TRUE(frame.format.bold);
  EXPECT_EQ(*frame.format.font, u"Liberation Sans");
  const TextRun& fill = runWith(d.paragraphs[1], u"\uFFFC");
  ASSERT_TRUE(fill.isPicture());
  EXPECT_EQ(fill.picture->kind, PictureKind::Jpeg);
  EXPECT_EQ(fill.picture->data.size(), 22u);
  EXPECT_FALSE(fill.format.bold);

  // Saved, the pictures are ordinary pictures of the document.
  EXPECT_EQ(readRtf(writeRtf(d)), d);

  struct Case { std::string rtf; const char16_t* text; };
  const std::string pib = "{\\sp{\\sn pib}{\\sv {\\pict\\pngblip " + std::string(kPngHex) + "}}}";
  const Case kCases[] = {
      {"{\\rtf1 A{\\shp{\\*\\shpinst" + pib + "}}B\\par}", u"A\uFFFCB"},
      // One picture per shape, also when it has both kinds of property.
      {"{\\rtf1 A{\\shp{\\*\\shpinst" + pib + "{\\sp{\\sn fillBlip}{\\sv {\\pict\\pngblip " + kPngHex +
           "}}}}}B\\par}",
       u"A\uFFFCB"},
      // Each shape of a group shape gives its own.
      {"{\\rtf1 A{\\shpgrp{\\*\\shpinst{\\shp{\\*\\shpinst" + pib + "}}{\\shp{\\*\\shpinst" + pib +
           "}}}}B\\par}",
       u"A\uFFFC\uFFFCB"},
      // Pictures of other properties, the shape's replacement result and its values are not text.
      {"{\\rtf1 A{\\shp{\\*\\shpinst{\\sp{\\sn pibPrint}{\\sv {\\pict\\pngblip " + std::string(kPngHex) +
           "}}}{\\sp{\\sn wzName}{\\sv Picture 1}}}{\\shprslt{\\pict\\pngblip " + kPngHex + "}}}B\\par}",
       u"AB"},
      // A frame's picture of a kind not kept leaves the fill's.
      {"{\\rtf1 A{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\emfblip 0102}}}{\\sp{\\sn fillBlip}{\\sv "
       "{\\pict\\pngblip " + std::string(kPngHex) + "}}}}}B\\par}",
       u"A\uFFFCB"},
      // A shape that ends early leaves the text after it.
      {"{\\rtf1 A{\\shp{\\*\\shpinst{\\sp{\\sn pib}{\\sv {\\pict\\pngblip 89}}}}}B\\par}", u"A\uFFFCB"},
  };
  for (const Case& c : kCases) EXPECT_EQ(readRtf(c.rtf).plainText(), c.text) << c.rtf;
}

// Fonts of one name share it: a switch between them compares nothing of the name,
// however long it is, and a run of either merges with the other.
TEST(RtfReader, FontsOfOneNameShareIt) {
  const std::string longName(5000, 'L');
  std::string rtf = "{\\rtf1{\\fonttbl{\\f0 " + longName + ";}{\\f1 " + longName + ";}{\\f2 Other;}}";
  rtf += "{\\f0 a}{\\f1 b}{\\f1\\b c}{\\f2 d}{\\f0\\b e}\\par}";
  const Document d = readRtf(rtf);
  ASSERT_EQ(d.paragraphs.size(), 1u);
  const auto& runs = d.paragraphs[0].runs;
  ASSERT_EQ(runs.size(), 4u) << texts(d);
  EXPECT_EQ(runs[0].text, u"ab");
  EXPECT_EQ(runs[1].text, u"c");
  EXPECT_EQ(runs[3].text, u"e");
  EXPECT_EQ(&runs[0].format.font.get(), &runs[1].format.font.get());
  EXPECT_EQ(&runs[0].format.font.get(), &runs[3].format.font.get());
  EXPECT_EQ(*runs[2].format.font, u"Other");
}

// A document of empty paragraphs, each two bytes (a backslash before a line break)
// or five ("\par "): the paragraphs share one format and the list of them is made
// once at its size, so reading holds a few times the text and no more.
TEST(RtfReader, EmptyParagraphsShareOneFormat) {
  for (const std::string end : {"\\\n", "\\par ", "\\pard\\qc\\par "}) {
    std::string rtf = "{\\rtf1 ";
    for (int i = 0; i < 50000; ++i) rtf += end;
    const Document d = readRtf(rtf + "}");
    ASSERT_EQ(d.paragraphs.size(), 50000u) << end;
    EXPECT_LE(d.paragraphs.capacity(), d.paragraphs.size() + 1) << end;
    for (const Paragraph& p : d.paragraphs)
      ASSERT_TRUE(p.format.isSameAs(d.paragraphs[0].format)) << end;
  }
}
