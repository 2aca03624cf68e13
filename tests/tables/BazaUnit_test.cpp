#include "tables/BazaUnit.h"

#include "common/Errors.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/VrnFormat.h"
#include "tests/support/DialogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <random>
#include <string>
#include <vector>

using namespace vrn;

namespace {

namespace fs = std::filesystem;
using Cells = std::vector<std::vector<std::string>>;

using TempDir = testsupport::TempFolder;

// Writes a table file (cells field-major) and, when given, its index blocks.
fs::path writeTable(const TempDir& dir, const std::string& name, std::int32_t fieldCount,
                    const Cells& cells, const std::vector<VrxBlock>& index = {}) {
  const fs::path file = dir / name;
  writeVrn(file, fieldCount, cells);
  if (!index.empty()) writeVrx(indexFileNameOf(file), static_cast<std::int32_t>(cells[0].size()), index);
  return file;
}

void openTable(TCommonTable& table, const fs::path& file) {
  table.FileName = file;
  table.Open();
}

// A table of one field in memory, records as given (already in key order).
void fillOneField(TCommonTable& table, const std::vector<std::string>& keys) {
  table.setContents(1, {keys});
}

}  // namespace

TEST(BazaUnit, KeyStreamIsFixedAndRestartsPerFile) {
  // Every data file depends on these bytes: a change of the generator shows here.
  const unsigned char expected[] = {0x3A, 0xAB, 0xAC, 0x26, 0xAF, 0x23, 0x1A, 0x71};
  RestartKeyStream();
  for (unsigned char b : expected) EXPECT_EQ(NextKeyByte(), b);
  RestartKeyStream();
  EXPECT_EQ(NextKeyByte(), expected[0]);

  std::string block(100000, '\0');
  applyKeyStream(block.data(), block.size());
  RestartKeyStream();
  for (std::size_t i = 0; i < block.size(); ++i)
    ASSERT_EQ(static_cast<unsigned char>(block[i]), NextKeyByte()) << "byte " << i;
}

TEST(BazaUnit, ReadsTheFileLayoutByteByByte) {
  // Built by hand, not by the writer: field 0 holds "" and "a", field 1 "bc" and "".
  // A zero-length cell still takes its key byte for the length.
  std::string file = "varonel";
  file += std::string("\x02\x00\x00\x00\x02\x00\x00\x00", 8);
  const std::string plainCells = std::string("\x00", 1) + "\x01" "a" "\x02" "bc" + std::string("\x00", 1);
  RestartKeyStream();
  for (char c : plainCells) file.push_back(static_cast<char>(c ^ NextKeyByte()));
  TempDir dir("layout");
  writeFileBytes(dir / "t.vrn", file);

  TCommonTable table;
  openTable(table, dir / "t.vrn");
  EXPECT_EQ(table.FieldCount, 2);
  EXPECT_EQ(table.RecordCount, 2);
  EXPECT_EQ(table.Cell(0, 0), "");
  EXPECT_EQ(table.Cell(0, 1), "a");
  EXPECT_EQ(table.Cell(1, 0), "bc");
  EXPECT_EQ(table.Cell(1, 1), "");
  EXPECT_EQ(encodeVrn(2, {{"", "a"}, {"bc", ""}}), file);
}

TEST(BazaUnit, WrittenTablesReadBackWithEveryByteAndLength) {
  std::string allBytes;
  for (int b = 0; b < 255; ++b) allBytes.push_back(static_cast<char>(b));
  const Cells cells = {{"", "a", "b", allBytes}, {"x", "", std::string(1, '\xFF'), "yz"}};
  TempDir dir("roundtrip");
  TCommonTable table;
  openTable(table, writeTable(dir, "t.vrn", 2, cells, {{1, {1, 0, 3, 2}}}));
  ASSERT_EQ(table.RecordCount, 4);
  for (int f = 0; f < 2; ++f)
    for (int r = 0; r < 4; ++r) EXPECT_EQ(table.Cell(f, r), cells[f][r]) << f << "," << r;
  EXPECT_TRUE(table.hasIndex(1));
  EXPECT_FALSE(table.hasIndex(0));
  EXPECT_EQ(table.indexOf(1), (std::vector<std::int32_t>{1, 0, 3, 2}));
}

TEST(BazaUnit, CellAndFieldValueGiveEmptyOutsideTheTable) {
  TCommonTable table;
  table.setContents(2, {{"a", "b"}, {"c", "d"}});
  struct Case { int field, record; const char* value; };
  const Case cases[] = {{0, 0, "a"}, {1, 1, "d"}, {-1, 0, ""}, {2, 0, ""}, {0, -1, ""}, {0, 2, ""},
                        {INT_MIN, INT_MAX, ""}};
  for (const Case& c : cases) {
    EXPECT_EQ(table.Cell(c.field, c.record), c.value) << c.field << "," << c.record;
    table.Current = c.record;
    EXPECT_EQ(table.FieldValue(c.field), c.value) << c.field << "," << c.record;
  }
}

TEST(BazaUnit, LocateFindsTheFirstOfEqualKeys) {
  // Runs of equal keys of many lengths and places, so that the bisection first meets
  // every position of a run somewhere among them.
  for (int before = 0; before < 6; ++before) {
    for (int run = 1; run < 9; ++run) {
      std::vector<std::string> keys(static_cast<std::size_t>(before), "a");
      keys.insert(keys.end(), static_cast<std::size_t>(run), "m");
      keys.insert(keys.end(), 3, "z");
      TCommonTable table;
      fillOneField(table, keys);
      ASSERT_TRUE(table.Locate("m")) << before << "/" << run;
      EXPECT_EQ(table.Current, before) << before << "/" << run;
      EXPECT_EQ(table.Locate("z"), true);
      EXPECT_EQ(table.Current, before + run);
      for (const char* missing : {"", "b", "n", "zz", "\xFF"}) {
        EXPECT_FALSE(table.Locate(missing)) << missing;
        EXPECT_EQ(table.Current, -1) << missing;
      }
    }
  }
}

TEST(BazaUnit, LocateComparesBytesOrdinallyAndCaseSensitively) {
  TCommonTable table;
  fillOneField(table, {"Book", "book", "books", "\xE0", "\xFF"});
  const std::pair<const char*, int> cases[] = {{"Book", 0}, {"book", 1}, {"books", 2}, {"\xE0", 3},
                                               {"\xFF", 4}, {"BOOK", -1}, {"boo", -1}};
  for (auto [key, record] : cases) {
    EXPECT_EQ(table.Locate(key), record >= 0) << key;
    EXPECT_EQ(table.Current, record) << key;
  }
}

TEST(BazaUnit, LocateInThroughIndexTakesTheFirstInIndexOrder) {
  // Field 1: records 3 and 1 hold "k"; the index lists 3 before 1.
  TCommonTable table;
  table.setContents(2, {{"a", "b", "c", "d"}, {"x", "k", "a", "k"}}, {{}, {2, 3, 1, 0}});
  ASSERT_TRUE(table.LocateIn(1, "k"));
  EXPECT_EQ(table.Current, 3);
  EXPECT_EQ(table.IndexPos, 1);
  table.IndexNext(1);
  EXPECT_FALSE(table.Eof());
  EXPECT_EQ(table.Current, 1);
  EXPECT_EQ(table.IndexPos, 2);
  EXPECT_FALSE(table.LocateIn(1, "m"));
  EXPECT_EQ(table.Current, -1);
  EXPECT_EQ(table.IndexPos, -1);
}

// An index file may hold two blocks for one field: the later one is the index.
TEST(BazaUnit, ALaterIndexBlockForTheSameFieldReplacesTheEarlierOne) {
  TempDir dir("twoblocks");
  TCommonTable table;
  openTable(table, writeTable(dir, "t.vrn", 2, {{"a", "b", "c"}, {"z", "y", "x"}},
                              {{1, {0, 1, 2}}, {0, {0, 1, 2}}, {1, {2, 1, 0}}}));
  ASSERT_TRUE(table.hasIndex(0));
  ASSERT_TRUE(table.hasIndex(1));
  table.IndexGoto(1, 0);
  EXPECT_EQ(table.Current, 2);
  table.IndexNext(1);
  EXPECT_EQ(table.Current, 1);
  table.IndexNext(1);
  EXPECT_EQ(table.Current, 0);
  ASSERT_TRUE(table.LocateIn(1, "x"));
  EXPECT_EQ(table.IndexPos, 0) << "the first block would have put \"x\" last";
}

TEST(BazaUnit, LocateInWithoutIndexScansForTheLowestRecord) {
  TCommonTable table;
  table.setContents(2, {{"a", "b", "c", "d"}, {"x", "k", "a", "k"}});
  ASSERT_TRUE(table.LocateIn(1, "k"));
  EXPECT_EQ(table.Current, 1);
  EXPECT_EQ(table.IndexPos, -1);
  EXPECT_FALSE(table.LocateIn(1, "q"));
  EXPECT_FALSE(table.LocateIn(2, "k"));   // no such field
  EXPECT_FALSE(table.LocateIn(-1, "k"));
  EXPECT_EQ(table.Current, -1);
}

TEST(BazaUnit, ScanHitClearsTheEndFlagOfAnEarlierWalk) {
  TCommonTable table;
  table.setContents(2, {{"a", "b", "c"}, {"k", "k", "m"}});
  table.First();
  while (!table.Eof()) table.Next();
  ASSERT_TRUE(table.Eof());
  ASSERT_TRUE(table.LocateIn(1, "k"));
  EXPECT_FALSE(table.Eof());
  // The caller's walk over equal values now visits both records.
  int seen = 0;
  while (!table.Eof() && table.FieldValue(1) == "k") {
    ++seen;
    table.Next();
  }
  EXPECT_EQ(seen, 2);
}

TEST(BazaUnit, IndexWalkOnAFieldWithoutIndexEnds) {
  TCommonTable table;
  table.setContents(2, {{"a", "b", "c"}, {"k", "k", "k"}});
  ASSERT_TRUE(table.LocateIn(1, "k"));
  // The engines' walk: next in index order while the value still matches. Without an
  // index it must stop, not spin on one record.
  int steps = 0;
  while (!table.Eof() && table.FieldValue(1) == "k" && steps < 100) {
    ++steps;
    table.IndexNext(1);
  }
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(steps, 1);
  table.First();
  table.IndexGoto(5, 0);  // no such field
  EXPECT_TRUE(table.Eof());
}

TEST(BazaUnit, IndexGotoMovesAlongTheIndexAndEndsPastIt) {
  TCommonTable table;
  table.setContents(1, {{"a", "b", "c"}}, {{2, 0, 1}});
  table.IndexGoto(0, 0);
  EXPECT_EQ(table.Current, 2);
  EXPECT_FALSE(table.Eof());
  table.IndexNext(0);
  table.IndexNext(0);
  EXPECT_EQ(table.Current, 1);
  EXPECT_EQ(table.IndexPos, 2);
  table.IndexNext(0);
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.Current, 1);
  // A negative position changes nothing.
  table.First();
  table.IndexGoto(0, -1);
  EXPECT_EQ(table.Current, 0);
  EXPECT_FALSE(table.Eof());
  // IndexPos at its largest value does not overflow.
  table.IndexPos = INT_MAX;
  table.IndexNext(0);
  EXPECT_TRUE(table.Eof());
}

TEST(BazaUnit, RecordWalkVisitsEveryRecordOnceAndStopsOnTheLast) {
  TCommonTable table;
  fillOneField(table, {"a", "b", "c"});
  std::string visited;
  table.First();
  while (!table.Eof()) {
    visited += table.FieldValue(0);
    table.Next();
  }
  EXPECT_EQ(visited, "abc");
  EXPECT_EQ(table.Current, 2);
  table.Next();
  EXPECT_TRUE(table.Eof());
  EXPECT_EQ(table.Current, 2);
  // Locate after that walk: the last record's number is below RecordCount, so the
  // end flag is cleared.
  EXPECT_TRUE(table.Locate("b"));
  EXPECT_FALSE(table.Eof());
  // A Current past the end at entry leaves the end flag set.
  table.Current = 3;
  EXPECT_TRUE(table.Locate("a"));
  EXPECT_TRUE(table.Eof());
}

TEST(BazaUnit, EmptyTablesFindNothingAndEndAtOnce) {
  TempDir dir("empty");
  TCommonTable fromFile;
  openTable(fromFile, writeTable(dir, "e.vrn", 3, {{}, {}, {}}));
  TCommonTable created;
  EXPECT_EQ(created.FieldCount, 0);
  EXPECT_EQ(created.Current, 0);
  EXPECT_EQ(created.IndexPos, 0);
  EXPECT_FALSE(created.Eof());
  for (TCommonTable* table : {&fromFile, &created}) {
    EXPECT_EQ(table->RecordCount, 0);
    table->First();
    EXPECT_TRUE(table->Eof());
    EXPECT_FALSE(table->Locate("a"));
    EXPECT_FALSE(table->Locate(""));
    EXPECT_FALSE(table->LocateIn(1, ""));
    EXPECT_EQ(table->FieldValue(0), "");
  }
  EXPECT_EQ(fromFile.FieldCount, 3);
}

TEST(BazaUnit, ClearReleasesCellsAndIndexes) {
  TCommonTable table;
  table.setContents(1, {{"a", "b"}}, {{1, 0}});
  table.Clear();
  EXPECT_EQ(table.FieldCount, 0);
  EXPECT_EQ(table.RecordCount, 0);
  EXPECT_FALSE(table.hasIndex(0));
  EXPECT_FALSE(table.Locate("a"));
}

TEST(BazaUnit, QssbTablesCompareByWordCountOnly) {
  TQSSBTable table;
  struct Case { const char* key; const char* cell; int sign; };
  const Case cases[] = {{"a b", "x y", 0}, {"a b", "x y z", 1}, {"a b c", "x", -1}, {"", "", 0},
                        {"ab", "ba", 0}, {"  ", "a b", -1}};
  for (const Case& c : cases) {
    const int r = table.Compare(c.key, c.cell);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.key << " / " << c.cell;
  }
  // More words sort first; "a b" lands on the first record with exactly one space.
  fillOneField(table, {"p q r s", "x y z", "in a way", "as well", "of course", "at all", "hello"});
  ASSERT_TRUE(table.Locate("a b"));
  EXPECT_EQ(table.Current, 3);
  ASSERT_TRUE(table.Locate("word"));
  EXPECT_EQ(table.Current, 6);
  EXPECT_FALSE(table.Locate("a b c d e"));
}

TEST(BazaUnit, IdTablesCompareWholeNumbersWithoutOverflow) {
  TCommonTableID table;
  struct Case { const char* key; const char* cell; int sign; };
  const Case cases[] = {
      {"7", "007", 0},         {"7", "10", -1},         {"10", "9", 1},
      {"x", "0", 0},           {"x", "abc", 0},         {"", "0", 0},
      {"-3", "2", -1},         {"+4", "4", 0},          {"1 ", "0", 0},   // a blank makes no number
      {"2147483647", "-2147483648", 1},                 {"-2147483648", "2147483647", -1},
      {"2147483648", "0", 0},  {"-2147483649", "x", 0},  // beyond 32 bits: no number
  };
  for (const Case& c : cases) {
    const int r = table.Compare(c.key, c.cell);
    EXPECT_EQ((r > 0) - (r < 0), c.sign) << c.key << " / " << c.cell;
  }
  fillOneField(table, {"x", "0", "3", "007", "7", "12"});
  ASSERT_TRUE(table.Locate("7"));
  EXPECT_EQ(table.Current, 3);
  ASSERT_TRUE(table.Locate("nothing"));
  EXPECT_EQ(table.Current, 0);
}

TEST(BazaUnit, IndexFileNameReplacesTheExtension) {
  EXPECT_EQ(indexFileNameOf("/data/x.vrn/avtsozluk.vrn"), fs::path("/data/x.vrn/avtsozluk.vrx"));
  EXPECT_EQ(indexFileNameOf("Database/EnAz/qssb.vrn"), fs::path("Database/EnAz/qssb.vrx"));
}

TEST(BazaUnit, OpensTablesUnderFoldersWithAnyLetters) {
  TempDir dir("paths");
  const fs::path folder = dir / "Proqramlar ŞəÇğÖİ.vrn";
  fs::create_directories(folder);
  const fs::path file = folder / "t.vrn";
  writeVrn(file, 2, {{"a", "b"}, {"y", "x"}});
  writeVrx(folder / "t.vrx", 2, {{1, {1, 0}}});
  testsupport::DialogCapture dialogs;
  TCommonTable table;
  openTable(table, file);
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_TRUE(table.hasIndex(1));
  ASSERT_TRUE(table.LocateIn(1, "x"));
  EXPECT_EQ(table.Current, 1);
}

TEST(BazaUnit, LargeTablesReadBackWhateverTheirCellLengths) {
  // Large tables are read by several walks side by side; lengths that differ much
  // between parts of the file, long runs of empty or full cells and a cell area of
  // odd size must all come back cell for cell.
  struct Shape {
    const char* name;
    std::int32_t fields, records;
    std::function<std::size_t(std::size_t field, std::size_t record, std::mt19937& rng)> length;
  };
  const Shape shapes[] = {
      {"random lengths", 2, 3001,
       [](std::size_t, std::size_t, std::mt19937& rng) { return rng() % 256; }},
      {"empty cells around a block of full ones", 1, 20000,
       [](std::size_t, std::size_t r, std::mt19937&) { return r >= 9000 && r < 9600 ? std::size_t{255} : 0; }},
      {"full cells with a few empty ones", 3, 1500,
       [](std::size_t, std::size_t r, std::mt19937&) { return r % 97 == 0 ? std::size_t{0} : 255; }},
      {"fields of very different lengths", 4, 9000,
       [](std::size_t f, std::size_t, std::mt19937& rng) {
         const std::size_t widths[] = {2, 200, 0, 17};
         return widths[f] + (f == 1 ? rng() % 56 : 0);
       }},
  };
  TempDir dir("large");
  for (const Shape& shape : shapes) {
    SCOPED_TRACE(shape.name);
    std::mt19937 rng(7);
    Cells cells(static_cast<std::size_t>(shape.fields));
    for (std::size_t f = 0; f < cells.size(); ++f)
      for (std::size_t r = 0; r < static_cast<std::size_t>(shape.records); ++r) {
        std::string cell(shape.length(f, r, rng), '\0');
        for (char& c : cell) c = static_cast<char>(rng());
        cells[f].push_back(std::move(cell));
      }
    const std::string bytes = encodeVrn(shape.fields, cells);
    ASSERT_GE(bytes.size(), 131072u);
    const fs::path file = dir / "large.vrn";
    // With bytes after the last cell, too: they are not read.
    for (const std::string& tail : {std::string(), std::string(300, '\x05')}) {
      writeFileBytes(file, bytes + tail);
      TCommonTable table;
      openTable(table, file);
      ASSERT_EQ(table.RecordCount, shape.records);
      std::size_t mismatches = 0;
      for (int f = 0; f < shape.fields; ++f)
        for (int r = 0; r < shape.records; ++r)
          mismatches += table.cellView(f, r) != cells[static_cast<std::size_t>(f)][static_cast<std::size_t>(r)];
      EXPECT_EQ(mismatches, 0u) << "tail " << tail.size();
    }
    // Any cut of the cell area is a short file.
    for (std::size_t cut : {std::size_t{1}, bytes.size() / 3, bytes.size() - 20}) {
      writeFileBytes(file, bytes.substr(0, bytes.size() - cut));
      EXPECT_THROW(readVrn(file), std::runtime_error) << "cut " << cut;
    }
  }
}

// --- load failures: one row per kind of damage ---

namespace {

struct FailureCase {
  const char* name;
  // Writes the damaged files of table "t" into the folder.
  std::function<void(const TempDir&)> damage;
  // The one message expected, "{vrn}" and "{vrx}" standing for the file names; a
  // trailing "…" means the rest is the error's own text. Empty: no message, no abort.
  std::string message;
};

const Cells kGood = {{"a", "b", "c"}, {"z", "y", "x"}};

std::string int32Bytes(std::int32_t v) {
  std::string s;
  for (int i = 0; i < 4; ++i) s.push_back(static_cast<char>((static_cast<std::uint32_t>(v) >> (8 * i)) & 0xFF));
  return s;
}

std::string vrxHeader(std::int32_t blocks, std::int32_t records) {
  return "varonel" + int32Bytes(blocks) + int32Bytes(records);
}

std::string replaceAll(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t at = s.find(from); at != std::string::npos; at = s.find(from, at + to.size()))
    s.replace(at, from.size(), to);
  return s;
}

const std::vector<FailureCase>& failureCases() {
  static const std::vector<FailureCase> cases = {
      {"vrn magic differs",
       [](const TempDir& d) { writeFileBytes(d / "t.vrn", "varonex" + encodeVrn(2, kGood).substr(7)); },
       "Səhv! Fayl korlanmışdır. ({vrn})"},
      {"vrn missing", [](const TempDir&) {}, "Faylın açılmasında səhv! ({vrn}) {…"},
      {"vrn shorter than the magic", [](const TempDir& d) { writeFileBytes(d / "t.vrn", "var"); },
       "Faylın açılmasında səhv! ({vrn}) {…"},
      {"vrn shorter than its header",
       [](const TempDir& d) { writeFileBytes(d / "t.vrn", "varonel\x02\x00"); },
       "Faylın açılmasında səhv! ({vrn}) {…"},
      {"vrn shorter than its cells",
       [](const TempDir& d) {
         const std::string bytes = encodeVrn(2, kGood);
         writeFileBytes(d / "t.vrn", bytes.substr(0, bytes.size() - 1));
       },
       "Faylın açılmasında səhv! ({vrn}) {…"},
      {"vrn counts the file cannot hold",
       [](const TempDir& d) { writeFileBytes(d / "t.vrn", "varonel" + int32Bytes(2) + int32Bytes(INT_MAX)); },
       "Faylın açılmasında səhv! ({vrn}) {…"},
      // A header alone: the product of the counts is 0, each count on its own is not.
      {"vrn huge field count and no records",
       [](const TempDir& d) { writeFileBytes(d / "t.vrn", "varonel" + int32Bytes(INT_MAX) + int32Bytes(0)); },
       "Faylın açılmasında səhv! ({vrn}) {…"},
      {"vrn more fields than a table has",
       [](const TempDir& d) { writeFileBytes(d / "t.vrn", "varonel" + int32Bytes(256) + int32Bytes(0)); },
       "Faylın açılmasında səhv! ({vrn}) {…"},
      {"vrn records without fields",
       [](const TempDir& d) { writeFileBytes(d / "t.vrn", "varonel" + int32Bytes(0) + int32Bytes(INT_MAX)); },
       "Faylın açılmasında səhv! ({vrn}) {…"},
      {"vrn negative count",
       [](const TempDir& d) { writeFileBytes(d / "t.vrn", "varonel" + int32Bytes(-1) + int32Bytes(3)); },
       "Faylın açılmasında səhv! ({vrn}) {…"},
      {"vrx absent", [](const TempDir& d) { writeVrn(d / "t.vrn", 2, kGood); }, ""},
      {"vrx magic differs",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         writeFileBytes(d / "t.vrx", "VARONEL" + encodeVrx(3, {{1, {2, 1, 0}}}).substr(7));
       },
       ""},
      {"vrx shorter than the magic",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         writeFileBytes(d / "t.vrx", "varo");
       },
       ""},
      {"vrx record count differs",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         writeVrx(d / "t.vrx", 2, {{1, {1, 0}}});
       },
       "Səhv! \"{vrx}\" indeks faylı korlanmışdır!"},
      {"vrx field number out of range",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         writeVrx(d / "t.vrx", 3, {{2, {2, 1, 0}}});
       },
       "Səhv! \"{vrx}\" indeks faylı korlanmışdır! (…"},
      {"vrx record number out of range",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         writeVrx(d / "t.vrx", 3, {{1, {2, 3, 0}}});
       },
       "Səhv! \"{vrx}\" indeks faylı korlanmışdır! (…"},
      {"vrx negative record number",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         writeVrx(d / "t.vrx", 3, {{1, {2, -1, 0}}});
       },
       "Səhv! \"{vrx}\" indeks faylı korlanmışdır! (…"},
      {"vrx block cut short",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         const std::string bytes = encodeVrx(3, {{1, {2, 1, 0}}});
         writeFileBytes(d / "t.vrx", bytes.substr(0, bytes.size() - 2));
       },
       "Səhv! \"{vrx}\" indeks faylı korlanmışdır! (…"},
      {"vrx more blocks than it holds",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         writeFileBytes(d / "t.vrx", vrxHeader(INT_MAX, 3));
       },
       "Səhv! \"{vrx}\" indeks faylı korlanmışdır! (…"},
      {"vrx negative block count",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         writeFileBytes(d / "t.vrx", vrxHeader(-1, 3));
       },
       "Səhv! \"{vrx}\" indeks faylı korlanmışdır! (…"},
      {"vrx header cut short",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         writeFileBytes(d / "t.vrx", "varonel\x01");
       },
       "Səhv! \"{vrx}\" indeks faylı korlanmışdır! (…"},
      {"vrx is not a file",
       [](const TempDir& d) {
         writeVrn(d / "t.vrn", 2, kGood);
         fs::create_directory(d / "t.vrx");
       },
       "Faylın açılmasında səhv! ({vrn}) {…"},
  };
  return cases;
}

}  // namespace

TEST(BazaUnit, EveryLoadFailureShowsItsOneMessageAndAbortsSilently) {
  for (const FailureCase& c : failureCases()) {
    SCOPED_TRACE(c.name);
    TempDir dir("failure");
    c.damage(dir);
    testsupport::DialogCapture dialogs;
    TCommonTable table;
    table.FileName = dir / "t.vrn";
    if (c.message.empty()) {
      EXPECT_NO_THROW(table.Open());
      EXPECT_TRUE(dialogs.boxes.empty());
      // No index: a search of field 1 scans and finds the lowest record.
      EXPECT_FALSE(table.hasIndex(1));
      ASSERT_TRUE(table.LocateIn(1, "y"));
      EXPECT_EQ(table.Current, 1);
      continue;
    }
    EXPECT_THROW(table.Open(), SilentAbort);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].type, DialogType::Error);
    EXPECT_EQ(dialogs.boxes[0].buttons, static_cast<unsigned>(mbOK));
    std::string expected = replaceAll(c.message, "{vrn}", (dir / "t.vrn").string());
    expected = replaceAll(expected, "{vrx}", (dir / "t.vrx").string());
    const std::string shown = dialogs.texts()[0];
    const std::string open = "…";
    if (expected.size() >= open.size() && expected.compare(expected.size() - open.size(), open.size(), open) == 0) {
      expected.resize(expected.size() - open.size());
      EXPECT_EQ(shown.substr(0, expected.size()), expected);
      const char closing = expected.back() == '{' ? '}' : ')';
      EXPECT_GT(shown.size(), expected.size() + 1) << "the error's own text is missing: " << shown;
      EXPECT_EQ(shown.back(), closing) << shown;
    } else {
      EXPECT_EQ(shown, expected);
    }
    // A failed index leaves the table without one.
    EXPECT_FALSE(table.hasIndex(1));
  }
}

TEST(BazaUnit, ReopeningReplacesTheEarlierContents) {
  TempDir dir("reopen");
  TCommonTable table;
  openTable(table, writeTable(dir, "a.vrn", 2, kGood, {{1, {2, 1, 0}}}));
  ASSERT_TRUE(table.hasIndex(1));
  openTable(table, writeTable(dir, "b.vrn", 1, {{"q"}}));
  EXPECT_EQ(table.FieldCount, 1);
  EXPECT_EQ(table.RecordCount, 1);
  EXPECT_FALSE(table.hasIndex(1));
  EXPECT_EQ(table.Cell(0, 0), "q");
}

// The contents generation tells a caller that remembers search results whether
// they still hold: it changes with every fill and clear and is never shared.
TEST(BazaUnit, ContentsGenerationChangesWithTheContents) {
  vrn::TCommonTable a, b;
  a.setContents(1, {{"x"}});
  b.setContents(1, {{"x"}});
  const std::uint64_t first = a.contentsGeneration();
  EXPECT_NE(first, b.contentsGeneration());
  a.Locate("x");
  a.First();
  EXPECT_EQ(a.contentsGeneration(), first) << "searches and walks change nothing";
  a.setContents(1, {{"x"}});
  EXPECT_NE(a.contentsGeneration(), first);
  const std::uint64_t second = a.contentsGeneration();
  a.Clear();
  EXPECT_NE(a.contentsGeneration(), second);
}

// LocateIn remembers its answers: asked again, it must leave the table as the first
// search did (hits and misses, after walks that moved the current record), and a
// change of the contents must drop what it remembered.
TEST(BazaUnit, LocateInAskedAgainGivesTheSameRecordAndIndexPlace) {
  TCommonTable table;
  table.setContents(2, {{"a", "b", "c", "d"}, {"x", "k", "a", "k"}}, {{}, {2, 3, 1, 0}});
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    table.First();
    while (!table.Eof()) table.Next();
    ASSERT_TRUE(table.LocateIn(1, "k"));
    EXPECT_EQ(table.Current, 3);
    EXPECT_EQ(table.IndexPos, 1);
    EXPECT_FALSE(table.Eof()) << "a hit is a current record, remembered or not";
    table.IndexGoto(1, 0);
    EXPECT_FALSE(table.LocateIn(1, "m"));
    EXPECT_EQ(table.Current, -1);
    EXPECT_EQ(table.IndexPos, -1);
    ASSERT_TRUE(table.LocateIn(0, "c"));  // field 0 has no index: a scan
    EXPECT_EQ(table.Current, 2);
    EXPECT_EQ(table.IndexPos, -1);
  }
}

TEST(BazaUnit, LocateInFollowsChangesOfTheContents) {
  TempDir dir("relocate");
  TCommonTable table;
  table.setContents(2, {{"a", "b"}, {"k", "m"}}, {{}, {0, 1}});
  ASSERT_TRUE(table.LocateIn(1, "m"));
  EXPECT_FALSE(table.LocateIn(1, "q"));

  // Same shape, other cells: "m" has moved, "q" has come.
  table.setContents(2, {{"a", "b", "c"}, {"m", "q", "z"}}, {{}, {0, 1, 2}});
  ASSERT_TRUE(table.LocateIn(1, "m"));
  EXPECT_EQ(table.Current, 0);
  ASSERT_TRUE(table.LocateIn(1, "q"));
  EXPECT_EQ(table.Current, 1);

  // Reloaded from a file, and cleared.
  openTable(table, writeTable(dir, "t.vrn", 2, {{"a", "b"}, {"z", "q"}}));
  ASSERT_TRUE(table.LocateIn(1, "q"));
  EXPECT_EQ(table.Current, 1);
  EXPECT_EQ(table.IndexPos, -1) << "the file has no index";
  EXPECT_FALSE(table.LocateIn(1, "m"));
  table.Clear();
  EXPECT_FALSE(table.LocateIn(1, "q"));
  EXPECT_EQ(table.Current, -1);
}

// A numeric table compares keys as numbers: "007" and "7" are one key, and what
// was remembered for one is the answer for the other.
TEST(BazaUnit, LocateInOfNumericTablesAnswersEqualNumbersAlike) {
  TCommonTableID table;
  table.setContents(2, {{"r0", "r1", "r2"}, {"3", "7", "12"}}, {{}, {0, 1, 2}});
  ASSERT_TRUE(table.LocateIn(1, "7"));
  EXPECT_EQ(table.Current, 1);
  ASSERT_TRUE(table.LocateIn(1, "007"));
  EXPECT_EQ(table.Current, 1);
  EXPECT_FALSE(table.LocateIn(1, "8"));
}

// Locate remembers its answers too: asked again it gives the first search's record,
// and a change of the contents (same shape, a reload, a clear) drops what it knew.
TEST(BazaUnit, LocateAskedAgainFollowsTheContents) {
  TempDir dir("locate-again");
  TCommonTable table;
  fillOneField(table, {"a", "m", "m", "z"});
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    ASSERT_TRUE(table.Locate("m"));
    EXPECT_EQ(table.Current, 1);
    EXPECT_FALSE(table.Locate("q"));
    EXPECT_EQ(table.Current, -1);
  }

  fillOneField(table, {"b", "q", "r", "s"});
  EXPECT_FALSE(table.Locate("m"));
  ASSERT_TRUE(table.Locate("q"));
  EXPECT_EQ(table.Current, 1);

  openTable(table, writeTable(dir, "t.vrn", 1, {{"c", "m"}}));
  EXPECT_FALSE(table.Locate("q"));
  ASSERT_TRUE(table.Locate("m"));
  EXPECT_EQ(table.Current, 1);

  table.Clear();
  EXPECT_FALSE(table.Locate("m"));
  EXPECT_EQ(table.Current, -1);
}
