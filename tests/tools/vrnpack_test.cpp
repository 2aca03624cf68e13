/*
 * Tests for the vrnpack tool, which turns a source folder into packed tables. The folder holds a
 * manifest, TSV sources and a rule file. The tests cover manifest parsing, per-field cell encoding
 * and its inverse formatting, TSV row parsing, the stable sort under each table class's
 * comparison, and whole-folder packs read back through the table reader. Packs of the Mini fixture
 * are checked for repeatability, for leaving the output untouched when they fail, and for a dump
 * that re-packs to identical bytes. Each test packs into its own temporary folder.
 */
#include "tools/vrnpack/Manifest.h"
#include "tools/vrnpack/Pack.h"
#include "tools/vrnpack/Tsv.h"

#include "common/AzLetters.h"
#include "common/Hooks.h"
#include "tables/BazaUnit.h"
#include "tables/VrnFormat.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>

using namespace vrnpack;

namespace {

namespace fs = std::filesystem;

// The fixture root comes from the VRNPACK_FIXTURES macro; the tests read the Mini and BadSource
// folders beneath it.
const fs::path kFixtures = VRNPACK_FIXTURES;

using TempDir = testsupport::TempFolder;

std::string fileBytes(const fs::path& file) {
  // Binary mode keeps CR LF pairs and every byte as written, which the byte-for-byte comparisons
  // and the rule-file checks depend on.
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

void writeText(const fs::path& file, const std::string& text) { vrn::writeFileBytes(file, text); }

// Expects `action` to throw a PackError whose message contains `part`.
template <class Action>
void expectRefusal(Action action, const std::string& part) {
  try {
    action();
    // Reached only when the action returned normally. An exception of another type is not caught
    // here and escapes to the test.
    ADD_FAILURE() << "not refused; expected: " << part;
  } catch (const PackError& e) {
    // A substring match, so a case may give just the telling part of a message. An empty part
    // would match any message.
    EXPECT_NE(std::string(e.what()).find(part), std::string::npos) << e.what();
  }
}

// Turns UTF-8 text into the byte form of the az encoding, for comparing with cells stored that
// way.
std::string az(const char* utf8) { return vrn::azFromUtf8(utf8); }

// Opens a packed file through a reader of the given class, the same way the program would read it.
std::unique_ptr<vrn::TCommonTable> openPacked(const fs::path& folder, const std::string& name,
                                              TableClass tableClass) {
  auto table = newTable(tableClass);
  table->FileName = folder / name;
  table->Open();
  return table;
}

}  // namespace

TEST(vrnpack, ManifestListsClassFieldsIndexesAndEncodings) {
  // The entry lines mix tabs, runs of spaces and a CR LF end. The columns are file, class, field
  // count, indexed fields and encodings.
  const Manifest m = parseManifest(
      "# comment line\n"
      "\n"
      "a.vrn\tplain  3  2,0  ansi,az,raw\r\n"
      "   # indented comment\n"
      "b.vrn qssb 2 - az\n"
      "c.vrn id 1 0 raw\n",
      "tables.txt");
  // Comment lines, indented or not, and blank lines produce no entries.
  ASSERT_EQ(m.tables.size(), 3u);
  EXPECT_EQ(m.tables[0].fileName, "a.vrn");
  EXPECT_EQ(m.tables[0].tableClass, TableClass::Plain);
  EXPECT_EQ(m.tables[0].fieldCount, 3);
  // The indexed fields, given as "2,0", come back in ascending order.
  EXPECT_EQ(m.tables[0].indexedFields, (std::vector<std::int32_t>{0, 2}));
  EXPECT_EQ(m.tables[0].encodings, (std::vector<Encoding>{Encoding::Ansi, Encoding::Az, Encoding::Raw}));
  // The entry records its line in the manifest text: 3, after a comment line and a blank line.
  EXPECT_EQ(m.tables[0].line, 3);
  EXPECT_EQ(m.tables[1].tableClass, TableClass::Qssb);
  // A "-" in the index column means the table has no index.
  EXPECT_TRUE(m.tables[1].indexedFields.empty());
  // One encoding given for a two-field table applies to both fields.
  EXPECT_EQ(m.tables[1].encodings, (std::vector<Encoding>{Encoding::Az, Encoding::Az}));
  EXPECT_EQ(m.tables[2].tableClass, TableClass::Id);
  EXPECT_EQ(findTable(m, "b.vrn"), &m.tables[1]);
  EXPECT_EQ(findTable(m, "d.vrn"), nullptr);
  // Each table's source name is the table name with .vrn replaced by .tsv.
  EXPECT_EQ(sourceNameOf("avtsozluk.vrn"), "avtsozluk.tsv");
}

TEST(vrnpack, ManifestRefusesBadEntriesNamingTheLine) {
  struct Case { const char* text; const char* message; };
  const Case cases[] = {
      {"a.vrn plain 2 -\n", "m.txt:1: 4 columns; expected 5"},
      {"a.vrn tree 2 - az\n", "m.txt:1: class \"tree\"; expected plain, qssb or id"},
      {"a.vrn plain 0 - az\n", "field count \"0\"; expected a number from 1 to 255"},
      {"a.vrn plain 999999999 - az\n", "field count \"999999999\"; expected a number from 1 to 255"},
      {"a.vrn plain 256 - az\n", "field count \"256\""},
      {"a.vrn plain x - az\n", "field count \"x\""},
      {"a.vrn plain 2 2 az\n", "indexed field \"2\"; expected 0..1"},
      {"a.vrn plain 2 1,1 az\n", "names a field twice"},
      {"a.vrn plain 3 - az,az\n", "2 encodings for 3 fields"},
      {"a.vrn plain 1 - utf8\n", "encoding \"utf8\"; expected az, ansi or raw"},
      {"a.dat plain 1 - az\n", "table file \"a.dat\"; expected a name ending in .vrn"},
      {"\na.vrn plain 1 - az\na.vrn plain 1 - az\n", "m.txt:3: a.vrn is listed twice (first on line 2)"},
  };
  for (const Case& c : cases) expectRefusal([&] { parseManifest(c.text, "m.txt"); }, c.message);
}

TEST(vrnpack, CellsEncodePerField) {
  struct Case { const char* source; Encoding encoding; std::string bytes; };
  const Case cases[] = {
      {"kitab", Encoding::Az, az("kitab")},
      {"Şəki", Encoding::Az, "\xD8\xFF\xEA\xE8"},
      {"w-1", Encoding::Az, "w-1"},            // w is no letter of the form
      {"book", Encoding::Ansi, "book"},
      {"€ №", Encoding::Ansi, "\x88 \xB9"},
      {"kitab", Encoding::Raw, "kitab"},
      {"ə", Encoding::Raw, "\xC9\x99"},       // raw keeps the source's bytes
      {"a\\tb\\\\c", Encoding::Az, "\xE0\t\xE1\\\xF6"},
      {"\\x91x\\xff", Encoding::Ansi, "\x91x\xFF"},
      {"\\x00", Encoding::Az, std::string(1, '\0')},
      {"", Encoding::Az, ""},
  };
  for (const Case& c : cases) EXPECT_EQ(encodeCell(c.source, c.encoding, "s.tsv:1", 0), c.bytes) << c.source;
}

TEST(vrnpack, CellsTheEncodingCannotHoldAreRefused) {
  struct Case { std::string source; Encoding encoding; const char* message; };
  const Case cases[] = {
      {"ä", Encoding::Az, "s.tsv:4: field 2: character U+00E4 (ä) has no byte in the az encoding"},
      {"Ÿ", Encoding::Az, "character U+0178"},
      {"ə", Encoding::Ansi, "character U+0259 (ə) has no byte in the ansi encoding"},
      {"😀", Encoding::Ansi, "has no byte in the ansi encoding"},
      {"a\\n", Encoding::Raw, "unknown escape \"\\n\"; expected \\t, \\\\ or \\xHH"},
      {"a\\", Encoding::Raw, "unknown escape"},
      {"\\x4", Encoding::Raw, "\\x needs two hex digits"},
      {"\\xg0", Encoding::Raw, "\\x needs two hex digits"},
      {"a\xC3", Encoding::Az, "malformed UTF-8 at byte 2"},
      {"\xED\xA0\x80", Encoding::Raw, "malformed UTF-8"},  // an encoded surrogate
      {std::string(256, 'x'), Encoding::Ansi, "256 bytes; a cell holds at most 255"},
      {std::string(128, 'x') + std::string(64, '\0') + "\\xFF", Encoding::Raw, ""},  // fits: no refusal
  };
  for (const Case& c : cases) {
    // An empty message marks a case that must encode without refusal. That input is 128 + 64 + 1 =
    // 193 bytes, under the limit.
    if (*c.message == '\0') {
      // The field number passed here is printed as given, which is why the expected messages read
      // "field 2".
      EXPECT_NO_THROW(encodeCell(c.source, c.encoding, "s.tsv:4", 2));
      continue;
    }
    expectRefusal([&] { encodeCell(c.source, c.encoding, "s.tsv:4", 2); }, c.message);
  }
  // Exactly 255 bytes is accepted, so 255 is the upper bound and 256 the first refusal.
  EXPECT_EQ(encodeCell(std::string(255, 'x'), Encoding::Raw, "", 0).size(), 255u);
}

TEST(vrnpack, FormattedCellsEncodeBackToEveryByte) {
  for (Encoding encoding : {Encoding::Az, Encoding::Ansi, Encoding::Raw}) {
    // Each byte value is wrapped between "a" and "z", so it is checked at the edges of a cell and
    // in its middle.
    for (int b = 0; b < 256; ++b) {
      const std::string bytes = std::string("a") + static_cast<char>(b) + "z";
      const std::string text = formatCell(bytes, encoding);
      // Formatted text never holds a tab or a line feed, so any byte fits in one TSV cell.
      EXPECT_EQ(text.find('\t'), std::string::npos);
      EXPECT_EQ(text.find('\n'), std::string::npos);
      // formatCell followed by encodeCell must give back the original bytes for all 256 values
      // under each of the three encodings.
      EXPECT_EQ(encodeCell(text, encoding, "", 0), bytes)
          << "byte " << b << " encoding " << static_cast<int>(encoding) << " text " << text;
    }
  }
  EXPECT_EQ(formatCell(az("Şəki kəndi"), Encoding::Az), "Şəki kəndi");
  // A tab becomes \t and a backslash becomes \\, the same escapes encodeCell reads.
  EXPECT_EQ(formatCell("a\tb\\", Encoding::Ansi), "a\\tb\\\\");
  EXPECT_EQ(formatCell("a", Encoding::Az), "\\x61");  // byte 97 is not the letter a of the form
}

TEST(vrnpack, SourceLinesNeedTheManifestsFieldCount) {
  TableEntry entry;
  entry.fileName = "t.vrn";
  entry.fieldCount = 2;
  entry.encodings = {Encoding::Ansi, Encoding::Az};
  // The leading UTF-8 mark is dropped, CR LF is accepted and the blank line is skipped. "#a" is
  // data here, not a comment, and the trailing tab yields an empty second field.
  const auto rows = parseTsv("\xEF\xBB\xBF" "#a\tb\r\n\nc\t\n", entry, "t.tsv");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0], (std::vector<std::string>{"#a", az("b")}));
  EXPECT_EQ(rows[1], (std::vector<std::string>{"c", ""}));
  expectRefusal([&] { parseTsv("a\tb\nc\n", entry, "t.tsv"); }, "t.tsv:2: 1 fields; t.vrn has 2");
  expectRefusal([&] { parseTsv("a\tb\tc\td\n", entry, "t.tsv"); }, "t.tsv:1: 4 fields; t.vrn has 2");
  expectRefusal([&] { parseTsv("a\tb\n\nc\tä\n", entry, "t.tsv"); },
                "t.tsv:3: field 1: character U+00E4");
}

TEST(vrnpack, SortIsStableUnderEachClassesComparison) {
  struct Case { TableClass tableClass; std::vector<std::string> keys; std::vector<std::string> sorted; };
  // Expected orders per class. Plain puts "B" before "a". Qssb puts the three-word key before the
  // two-word keys. Id places "x" first, and "007" stays before the equal "7" because it came
  // earlier.
  const Case cases[] = {
      {TableClass::Plain, {"b", "a", "B", "a"}, {"B", "a", "a", "b"}},
      {TableClass::Qssb, {"x", "a b", "c d e", "f g"}, {"c d e", "a b", "f g", "x"}},
      {TableClass::Id, {"10", "9", "007", "x", "7", "0"}, {"x", "0", "007", "7", "9", "10"}},
  };
  for (const Case& c : cases) {
    // The second field keeps the source position, to see that equal keys stay in order.
    std::vector<std::vector<std::string>> rows;
    for (std::size_t i = 0; i < c.keys.size(); ++i) rows.push_back({c.keys[i], std::to_string(i)});
    // Arguments are the table whose Compare sorts, the field count, the rows and the indexed
    // fields. The result's cells are held per field: cells[field][record].
    const PackedTable packed = sortTable(*newTable(c.tableClass), 2, rows, {1});
    EXPECT_EQ(packed.cells[0], c.sorted);
    for (std::size_t i = 1; i < packed.cells[0].size(); ++i) {
      // Only neighbours that the class calls equal are checked, and for them the source positions
      // must rise.
      if (newTable(c.tableClass)->Compare(packed.cells[0][i - 1], packed.cells[0][i]) != 0) continue;
      EXPECT_LT(std::stoi(packed.cells[1][i - 1]), std::stoi(packed.cells[1][i])) << c.keys[0];
    }
  }
}

TEST(vrnpack, PackedFolderLoadsAndAnswersLookUpsThroughTheReader) {
  TempDir out("mini");
  // Mini's manifest names sozluk, ifade, nomre and bosh. Only sozluk has indexed fields.
  packFolder(kFixtures / "Mini", out.path());

  auto sozluk = openPacked(out.path(), "sozluk.vrn", TableClass::Plain);
  EXPECT_EQ(sozluk->FieldCount, 3);
  EXPECT_EQ(sozluk->RecordCount, 7);
  // Locate positions on the first record with the key. Next then steps in record order, reaching
  // the second "book".
  ASSERT_TRUE(sozluk->Locate("book"));
  EXPECT_EQ(sozluk->FieldValue(1), az("kitab"));
  sozluk->Next();
  EXPECT_EQ(sozluk->FieldValue(0), "book");
  EXPECT_EQ(sozluk->FieldValue(1), az("sifariş etmək"));
  ASSERT_TRUE(sozluk->Locate("#hash"));
  EXPECT_EQ(sozluk->FieldValue(1), az("işarə") + "\t\\");
  EXPECT_EQ(sozluk->FieldValue(2), "\x91");
  // Through the index of field 1 (Azerbaijani meanings).
  ASSERT_TRUE(sozluk->LocateIn(1, az("həyət")));
  EXPECT_EQ(sozluk->FieldValue(0), "yard");
  // Through the index of field 2: the rows of one code come in record order.
  ASSERT_TRUE(sozluk->LocateIn(2, "001"));
  std::vector<std::string> words;
  // The walk stops at Eof or at the first row whose code differs. IndexNext moves along the index
  // of field 2, not the records.
  while (!sozluk->Eof() && sozluk->FieldValue(2) == "001") {
    words.push_back(sozluk->FieldValue(0));
    sozluk->IndexNext(2);
  }
  EXPECT_EQ(words, (std::vector<std::string>{"apple", "book", "dog", "house", "yard"}));

  auto ifade = openPacked(out.path(), "ifade.vrn", TableClass::Qssb);
  EXPECT_EQ(ifade->RecordCount, 5);
  ASSERT_TRUE(ifade->Locate("x y z"));
  EXPECT_EQ(ifade->FieldValue(0), "in spite of");  // two spaces: the first of those in source order
  ifade->Next();
  EXPECT_EQ(ifade->FieldValue(0), "by the way");
  ASSERT_TRUE(ifade->Locate("any"));
  EXPECT_EQ(ifade->FieldValue(1), az("salam"));

  auto nomre = openPacked(out.path(), "nomre.vrn", TableClass::Id);
  ASSERT_TRUE(nomre->Locate("7"));
  EXPECT_EQ(nomre->FieldValue(0), "7");  // "7" and "007" are equal; "7" came first in the source
  ASSERT_TRUE(nomre->Locate("0"));
  EXPECT_EQ(nomre->FieldValue(1), az("sıfır"));

  // A manifest entry without a source is an empty table with its field count.
  auto bosh = openPacked(out.path(), "bosh.vrn", TableClass::Plain);
  EXPECT_EQ(bosh->FieldCount, 4);
  EXPECT_EQ(bosh->RecordCount, 0);

  // A .vrx index file is written only for tables that have indexed fields.
  EXPECT_TRUE(fs::exists(out.path() / "sozluk.vrx"));
  EXPECT_FALSE(fs::exists(out.path() / "ifade.vrx"));
  EXPECT_FALSE(fs::exists(out.path() / "nomre.vrx"));
}

TEST(vrnpack, PackingIsByteForByteRepeatable) {
  TempDir first("first"), second("second");
  packFolder(kFixtures / "Mini", first.path());
  // A stale index of a table that has none must not survive a repack.
  writeText(second.path() / "ifade.vrx", "old");
  packFolder(kFixtures / "Mini", second.path());
  std::vector<std::string> names;
  for (const auto& item : fs::directory_iterator(first.path())) names.push_back(item.path().filename());
  EXPECT_EQ(names.size(), 8u);  // 4 tables, 2 indexes, the rule file and its plain twin
  for (const std::string& name : names)
    EXPECT_EQ(fileBytes(first.path() / name), fileBytes(second.path() / name)) << name;
  // The stale "old" index was removed, not merely left beside the new files.
  EXPECT_FALSE(fs::exists(second.path() / "ifade.vrx"));
}

// A pack that fails halfway leaves the tables of the last good pack, whole, and
// nothing of its own beside them.
TEST(vrnpack, AFailedPackLeavesTheOutputFolderAsItWas) {
  // Source and output both live under one work folder, so anything else the pack leaves there can
  // be counted.
  TempDir work("failedpack");
  const fs::path source = work / "src", out = work / "out";
  fs::copy(kFixtures / "Mini", source);
  packFolder(source, out);
  std::map<std::string, std::string> before;
  for (const auto& item : fs::directory_iterator(out))
    before[item.path().filename().string()] = fileBytes(item.path());

  // A changed first table and a bad row in the third: the pack fails after the new
  // first table was made.
  writeText(source / "sozluk.tsv", "pear\tarmud\t001\n");
  writeText(source / "nomre.tsv", "1\tbir\textra\n");
  // The refusal names the third table's source and its line, after sozluk.vrn had already been
  // rebuilt from the changed source.
  expectRefusal([&] { packFolder(source, out); }, "nomre.tsv:1: 3 fields");
  std::map<std::string, std::string> after;
  for (const auto& item : fs::directory_iterator(out))
    after[item.path().filename().string()] = fileBytes(item.path());
  // Names and bytes of every output file must equal the ones from the last good pack.
  EXPECT_EQ(after, before);
  std::vector<std::string> beside;
  for (const auto& item : fs::directory_iterator(work.path())) beside.push_back(item.path().filename());
  // Exactly two entries in the work folder means the failed pack left no scratch folder or file
  // beside out.
  EXPECT_EQ(beside.size(), 2u) << "only src and out";
}

TEST(vrnpack, DumpPrintsTheSortedSourceAndPacksBackToTheSameTable) {
  TempDir out("dump");
  packFolder(kFixtures / "Mini", out.path());
  const Manifest manifest = readManifest(kFixtures / "Mini" / "tables.txt");
  const TableEntry& entry = *findTable(manifest, "sozluk.vrn");
  auto table = openPacked(out.path(), "sozluk.vrn", TableClass::Plain);
  // Each record is rendered with formatCell under the manifest's encoding for each field, one line
  // per record in sorted order.
  const std::string text = dumpTable(*table, entry.encodings);
  EXPECT_EQ(text,
            "#hash\tişarə\\t\\\\\t\\x91\n"
            "apple\talma\t001\n"
            "book\tkitab\t001\n"
            "book\tsifariş etmək\t100\n"
            "dog\tit\t001\n"
            "house\tev\t001\n"
            "yard\thəyət\t001\n");
  // The dump goes through the same parse and sort as a source. writeTable also writes again.vrx,
  // which the last line reads.
  PackedTable again = sortTable(*table, entry.fieldCount, parseTsv(text, entry, "dump"), entry.indexedFields);
  writeTable(out.path() / "again.vrn", again);
  EXPECT_EQ(fileBytes(out.path() / "again.vrn"), fileBytes(out.path() / "sozluk.vrn"));
  EXPECT_EQ(fileBytes(out.path() / "again.vrx"), fileBytes(out.path() / "sozluk.vrx"));
}

TEST(vrnpack, FillTableSortsInMemoryUnderTheTablesOwnComparison) {
  vrn::TCommonTableID table;
  // Under the Id comparison "3" and "003" are equal and "12" is largest, so the records become
  // "3", "003", "12".
  fillTable(table, 2, {{"12", "a"}, {"3", "b"}, {"003", "c"}}, {1});
  // "3" came before "003" in the rows, so the stable sort puts it first and Locate lands on "b".
  ASSERT_TRUE(table.Locate("3"));
  EXPECT_EQ(table.FieldValue(1), "b");
  // Cell takes field then record: field 0 of record 2 is "12".
  EXPECT_EQ(table.Cell(0, 2), "12");
  EXPECT_TRUE(table.hasIndex(1));
}

TEST(vrnpack, RuleFileIsScrambledLineByLine) {
  TempDir out("rules");
  packFolder(kFixtures / "Mini", out.path());
  const std::string source = fileBytes(kFixtures / "Mini" / "elametler.txt");
  const std::string scrambled = fileBytes(out.path() / "omelam.vrn");
  const std::string plain = fileBytes(out.path() / "elametler.txt");
  EXPECT_EQ(plain, source);  // the fixture is already in the rule file's own form
  // The fixture starts with the three-byte UTF-8 mark.
  ASSERT_EQ(source.substr(0, 3), "\xEF\xBB\xBF");
  // Unscrambling every line of omelam.vrn gives the plain lines without the mark.
  std::string unscrambled;
  std::size_t start = 0;
  int lines = 0;
  while (start < scrambled.size()) {
    // Every scrambled line, the last one included, must end in CR LF, or the loop fails here.
    const std::size_t end = scrambled.find("\r\n", start);
    ASSERT_NE(end, std::string::npos);
    const std::string line = scrambled.substr(start, end - start);
    EXPECT_EQ(line.find_first_of("\r\n"), std::string::npos);
    // Each fixture line holds a tab, so its scrambled byte must appear.
    EXPECT_NE(line.find(static_cast<char>('\t' ^ vrn::kRuleScrambleByte)), std::string::npos);  // really scrambled
    unscrambled += vrn::unscrambleRuleLine(line) + "\r\n";
    start = end + 2;
    ++lines;
  }
  EXPECT_EQ(lines, 2);
  // Dropping the 3-byte mark from the source gives the unscrambled text, so omelam.vrn carries no
  // mark.
  EXPECT_EQ(unscrambled, source.substr(3));

  // A line end in the source that is only LF comes out as CR LF; a byte that would
  // scramble into a line end is refused.
  TempDir src("rulesrc");
  writeText(src.path() / "elametler.txt", "1\t2\n3\t4");
  packRuleFile(src.path() / "elametler.txt", out.path());
  // The plain twin gains the UTF-8 mark, and both lines end in CR LF, including the last one that
  // had no line end.
  EXPECT_EQ(fileBytes(out.path() / "elametler.txt"), "\xEF\xBB\xBF" "1\t2\r\n3\t4\r\n");
  writeText(src.path() / "elametler.txt", "ok\nbad\x12line\n");
  expectRefusal([&] { packRuleFile(src.path() / "elametler.txt", out.path()); },
                "elametler.txt:2: byte 18 at column 4 would scramble into a line end");
}

TEST(vrnpack, FolderRefusesSourcesTheManifestDoesNotName) {
  TempDir src("stray"), out("strayout");
  writeText(src.path() / "tables.txt", "a.vrn plain 1 - raw\n");
  writeText(src.path() / "a.tsv", "x\n");
  writeText(src.path() / "b.tsv", "y\n");
  // A .tsv in the folder that no manifest entry names stops the pack.
  expectRefusal([&] { packFolder(src.path(), out.path()); }, "b.tsv: no entry for this source in");
  expectRefusal([&] { packFolder(kFixtures / "BadSource", out.path()); },
                "sozluk.tsv:2: 3 fields; sozluk.vrn has 2");
  // A source folder without a manifest is refused before anything is packed.
  expectRefusal([&] { packFolder(out.path() / "none", out.path()); }, "cannot open the manifest");
}
