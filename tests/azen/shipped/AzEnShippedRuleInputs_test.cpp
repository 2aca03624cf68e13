// What the rules of the clause analysis and the combination stage test, against what the
// shipped tables write. Every code of the engine's code table (azen/AzEnCodes.h), every
// mark, flag digit and shape of context key a rule reads is written by a shipped word,
// suffix chain or code-pair row; or azen/NOTES.md names, in its section "What the rules
// test that no shipped word writes", the pass that does that rule's work and a test that
// shows it. And the figures NOTES gives of the data are the data's.
#include "AzEnBuilders.h"

#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

std::string readSource(const std::string& path) {
  std::ifstream in(std::string(VARONEL_SOURCE_DIR) + "/" + path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The three-digit codes of a code string made of digits alone.
void addCodes(std::set<std::string>& to, const std::string& codes) {
  if (codes.empty() || codes.size() % 3 != 0 ||
      !std::all_of(codes.begin(), codes.end(), [](char ch) { return ch >= '0' && ch <= '9'; }))
    return;
  for (std::size_t k = 0; k < codes.size(); k += 3) to.insert(codes.substr(k, 3));
}

// Every code the engine names: the three-digit codes inside the string literals of its
// code table (comments left out).
std::set<std::string> codesTheRulesTest() {
  const std::string table = std::regex_replace(readSource("azen/AzEnCodes.h"), std::regex("//[^\n]*"), "");
  std::set<std::string> codes;
  const std::regex literal("\"([^\"]*)\"");
  for (auto m = std::sregex_iterator(table.begin(), table.end(), literal); m != std::sregex_iterator(); ++m) {
    std::istringstream tokens(std::regex_replace((*m)[1].str(), std::regex("[+|]"), " "));
    for (std::string token; tokens >> token;) addCodes(codes, token);
  }
  return codes;
}

// A field of every record of a shipped table.
std::vector<std::string> column(vrn::TCommonTable& table, int field) {
  std::vector<std::string> cells;
  for (int r = 0; r < table.RecordCount; ++r) cells.push_back(table.Cell(field, r));
  return cells;
}

// The codes the shipped words, homonym readings, verb phrases, suffix chains and
// code-pair rows write.
std::set<std::string> codesTheDataWrites() {
  std::set<std::string> codes;
  for (const auto& c : column(vrn::tblAzEnAlsb, 3)) addCodes(codes, c);
  for (const auto& c : column(vrn::tblAzEnOmonimler, 4)) addCodes(codes, c);
  for (const auto& c : column(vrn::tblAzEnPolysemy, 4)) addCodes(codes, c);
  for (const auto& c : column(vrn::tblAzEnShakilchi, 1)) addCodes(codes, c);
  for (int f : {2, 3})
    for (const auto& c : column(vrn::tblAzEnTsbSon, f)) addCodes(codes, c);
  return codes;
}

// The marks the rules test (the homonym passes, the noun groups, the synthesis).
const std::vector<std::string> kMarksTheRulesTest = {"*", "a", "b", "c", ",", "d", "f", "h", "i",
                                                     "l", "m", "r", "t", "y", "z", "1"};

std::set<std::string> marksTheDataWrites() {
  std::set<std::string> marks;
  for (const auto& m : column(vrn::tblAzEnAlsb, 2)) marks.insert(m);
  for (const auto& m : column(vrn::tblAzEnOmonimler, 3)) marks.insert(m);
  return marks;
}

// The flag digits the rules test: digit (1-based) and value.
struct FlagDigit {
  int digit;
  char value;
};
const std::vector<FlagDigit> kFlagDigitsTheRulesTest = {{2, '1'}, {3, '2'}, {9, '1'}, {9, '3'},
                                                        {10, '1'}, {10, '2'}, {10, '3'}};

bool dataWritesFlag(const FlagDigit& f) {
  for (const auto& flags : column(vrn::tblAzEnAlsb, 4))
    if (flags.size() >= static_cast<std::size_t>(f.digit) && flags[f.digit - 1] == f.value) return true;
  return false;
}

std::string flagName(const FlagDigit& f) {
  return "digit " + std::to_string(f.digit) + " = " + std::string(1, f.value);
}

// The shapes of the context keys the homonym passes look up, and whether a key of the
// homonym table has that shape.
struct KeyShape {
  std::string name;
  std::regex key;
};
const std::vector<KeyShape>& keyShapesTheRulesTest() {
  static const std::vector<KeyShape> shapes = {
      {"key stem 001", std::regex("[^ ]+ 001")},
      {"key stem 002", std::regex("[^ ]+ 002")},
      {"key stem 003", std::regex("[^ ]+ 003")},
      {"key stem 013", std::regex("[^ ]+ 013")},
      {"key codes stem", std::regex("[0-9]+,? [^ ]+")},
      {"key last code stem", std::regex("\\*\\*\\*[0-9]{3},? [^ ]+")},
      {"key word stem", std::regex("[^0-9* ][^ ]* [^0-9 ][^ ]*")},
  };
  return shapes;
}

bool dataHasKey(const KeyShape& shape) {
  for (const auto& key : column(vrn::tblAzEnOmonimler, 0))
    if (std::regex_match(key, shape.key)) return true;
  return false;
}

// The rows of NOTES's section on what no shipped word writes: the items of the first
// cell (in backticks) and the text of the whole row.
struct NotesRow {
  std::vector<std::string> items;
  std::string text;
};

std::vector<NotesRow> unwrittenRows() {
  const std::string notes = readSource("azen/NOTES.md");
  const std::string heading = "## What the rules test that no shipped word writes";
  std::vector<NotesRow> rows;
  const std::size_t from = notes.find(heading);
  if (from == std::string::npos) return rows;
  const std::size_t to = notes.find("\n## ", from + heading.size());
  std::istringstream lines(notes.substr(from, to == std::string::npos ? std::string::npos : to - from));
  const std::regex item("`([^`]+)`");
  for (std::string line; std::getline(lines, line);) {
    if (!line.starts_with("| ") || line.starts_with("| what") || line.starts_with("|---")) continue;
    NotesRow row{{}, line};
    const std::string first = line.substr(2, line.find(" |", 2) - 2);
    for (auto m = std::sregex_iterator(first.begin(), first.end(), item); m != std::sregex_iterator(); ++m)
      row.items.push_back((*m)[1].str());
    rows.push_back(row);
  }
  return rows;
}

// Every test named "Suite.Name" in backticks in `text`, and whether the test sources
// of this engine define each.
std::vector<std::string> testsNamedIn(const std::string& text) {
  std::vector<std::string> names;
  const std::regex name("`([A-Z][A-Za-z0-9]+)\\.([A-Z][A-Za-z0-9]+)`");
  for (auto m = std::sregex_iterator(text.begin(), text.end(), name); m != std::sregex_iterator(); ++m)
    names.push_back((*m)[1].str() + ", " + (*m)[2].str());
  return names;
}

bool testExists(const std::string& suiteAndName) {
  static const std::string sources = [] {
    std::string all;
    for (const auto& entry :
         std::filesystem::recursive_directory_iterator(std::string(VARONEL_SOURCE_DIR) + "/tests/azen"))
      if (entry.path().extension() == ".cpp")
        all += readSource(std::filesystem::relative(entry.path(), VARONEL_SOURCE_DIR).string());
    return all;
  }();
  return sources.find("(" + suiteAndName + ")") != std::string::npos;
}

// NOTES names the item in a row that names a test the engine's tests define.
void expectNotesAccountFor(const std::string& item, const std::vector<NotesRow>& rows) {
  for (const NotesRow& row : rows) {
    if (std::find(row.items.begin(), row.items.end(), item) == row.items.end()) continue;
    const auto tests = testsNamedIn(row.text);
    EXPECT_FALSE(tests.empty()) << item << ": its row names no test";
    return;
  }
  ADD_FAILURE() << "`" << item
                << "`: a rule tests it, no shipped word, chain or row writes it, and NOTES names no pass doing "
                   "the rule's work";
}

class ShippedRuleInputs : public ShippedAzEnTest {};

TEST_F(ShippedRuleInputs, TheCodeTableIsReadWhole) {
  const auto codes = codesTheRulesTest();
  // The classes, the cases and the person codes of the participle rules are among them.
  for (const char* code : {"001", "002", "074", "080", "095", "196", "058", "075"})
    EXPECT_TRUE(codes.count(code)) << code;
  EXPECT_GT(codes.size(), 80u);
}

TEST_F(ShippedRuleInputs, EveryCodeARuleTestsIsWrittenOrAccountedFor) {
  const auto written = codesTheDataWrites();
  const auto rows = unwrittenRows();
  ASSERT_FALSE(rows.empty()) << "NOTES lacks its section on what no shipped word writes";
  // The codes the participle clauses and the noun groups key on come from the data.
  for (const char* code : {"070", "058", "086", "087", "044", "098", "053"})
    EXPECT_TRUE(written.count(code)) << code;
  for (const std::string& code : codesTheRulesTest())
    if (!written.count(code)) expectNotesAccountFor(code, rows);
}

TEST_F(ShippedRuleInputs, EveryMarkARuleTestsIsWrittenOrAccountedFor) {
  const auto written = marksTheDataWrites();
  const auto rows = unwrittenRows();
  for (const std::string& mark : kMarksTheRulesTest)
    if (!written.count(mark)) expectNotesAccountFor("mark " + mark, rows);
}

TEST_F(ShippedRuleInputs, EveryFlagDigitARuleTestsIsWrittenOrAccountedFor) {
  const auto rows = unwrittenRows();
  for (const FlagDigit& f : kFlagDigitsTheRulesTest)
    if (!dataWritesFlag(f)) expectNotesAccountFor(flagName(f), rows);
}

TEST_F(ShippedRuleInputs, EveryShapeOfContextKeyIsWrittenOrAccountedFor) {
  const auto rows = unwrittenRows();
  for (const KeyShape& shape : keyShapesTheRulesTest())
    if (!dataHasKey(shape)) expectNotesAccountFor(shape.name, rows);
}

TEST_F(ShippedRuleInputs, EveryTestTheSectionNamesExists) {
  for (const NotesRow& row : unwrittenRows())
    for (const std::string& test : testsNamedIn(row.text)) EXPECT_TRUE(testExists(test)) << test;
}

// The figures NOTES gives of the shipped data, counted in the data.
int countAlsb(const std::function<bool(int)>& take) {
  int n = 0;
  for (int r = 0; r < vrn::tblAzEnAlsb.RecordCount; ++r) n += take(r) ? 1 : 0;
  return n;
}

bool flagIs(int r, int digit, char value) {
  const std::string flags = vrn::tblAzEnAlsb.Cell(4, r);
  return flags.size() >= static_cast<std::size_t>(digit) && flags[digit - 1] == value;
}

TEST_F(ShippedRuleInputs, TheFiguresOfNotesAreTheDatas) {
  const std::string notes = readSource("azen/NOTES.md");
  struct Figure {
    const char* text;  // what follows the number in NOTES
    int count;
  };
  const Figure figures[] = {
      {" words marked `*`", countAlsb([](int r) { return vrn::tblAzEnAlsb.Cell(2, r) == "*"; })},
      {" words marked `c`", countAlsb([](int r) { return vrn::tblAzEnAlsb.Cell(2, r) == "c"; })},
      {" words coded `013`", countAlsb([](int r) { return vrn::tblAzEnAlsb.Cell(3, r) == "013"; })},
      {" words of class `011`", countAlsb([](int r) { return vrn::tblAzEnAlsb.Cell(3, r) == "011"; })},
      {" first names", countAlsb([](int r) { return flagIs(r, 3, '2'); })},
      {" adverbs (words.txt `front`)", countAlsb([](int r) { return flagIs(r, 2, '1'); })},
      {" unit rows", countAlsb([](int r) { return flagIs(r, 10, '2'); })},
      {" money rows", countAlsb([](int r) { return flagIs(r, 10, '3'); })},
  };
  for (const Figure& f : figures) {
    SCOPED_TRACE(f.text);
    EXPECT_GT(f.count, 0);
    EXPECT_NE(notes.find(std::to_string(f.count) + f.text), std::string::npos)
        << "NOTES does not give the data's " << f.count;
    // No other figure stands before the same words.
    const std::regex any("([0-9]+)" + std::regex_replace(std::string(f.text), std::regex(R"([.*()`\[\]])"), R"(\$&)"));
    for (auto m = std::sregex_iterator(notes.begin(), notes.end(), any); m != std::sregex_iterator(); ++m)
      EXPECT_EQ((*m)[1].str(), std::to_string(f.count)) << (*m)[0].str();
  }
}

}  // namespace
}  // namespace azen::testing
