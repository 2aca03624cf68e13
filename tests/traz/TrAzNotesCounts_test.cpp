// traz/NOTES.md says how many shipped rows carry each rule's data; the counts are
// taken here from the shipped tables and compared with what the notes say, so that a
// change of the data that leaves the notes behind shows.
#include "TrAzFixture.h"

#include "common/Hooks.h"
#include "common/PascalString.h"
#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

using traztest::az;

namespace {

// Works on the shipped tables, loaded once for the whole suite.
class NotesCounts : public traztest::ShippedTrAzTables {};

std::string notesText() {
  // An unreadable file leaves the stream empty, and the size test's ASSERT_FALSE then stops on the
  // empty text.
  std::ifstream in(std::string(VARONEL_SOURCE_DIR) + "/traz/NOTES.md");
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

// The "shipped rows" cell of a rule's row in the notes' table of rules; empty when the
// notes have no such row.
std::string shippedRowsCell(const std::string& notes, const std::string& rule) {
  // The leading newline makes a rule match only at the start of a table line, not inside another
  // row's text.
  const std::string start = "\n| " + rule + " | ";
  const auto at = notes.find(start);
  if (at == std::string::npos) return {};
  const auto lineEnd = notes.find('\n', at + 1);
  const std::string line = notes.substr(at + 1, lineEnd - at - 1);
  std::vector<std::string> cells;
  // Starting at 2 skips the opening "| ". Splitting on " | " turns "| a rule | what | al 3 + 4 | a
  // sentence |" into "a rule", "what" and "al 3 + 4". The last cell has no trailing " | ", so it
  // is never taken.
  for (std::size_t from = 2, bar; (bar = line.find(" | ", from)) != std::string::npos; from = bar + 3)
    cells.push_back(line.substr(from, bar - from));
  // A line with fewer than three separators after its opening bar has no count cell and gives
  // empty.
  return cells.size() >= 3 ? cells[2] : std::string();
}

// A count as the notes write it: thousands with a comma ("4,534").
std::string written(int n) {
  std::string digits = std::to_string(n);
  // Commas go in from the right so that earlier positions stay valid: "1234567" becomes "1234,567"
  // at 4, then "1,234,567" at 1.
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3) digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// The rows of a table for which `holds` is true.
int countRows(const vrn::TCommonTable& table, const std::function<bool(int)>& holds) {
  int n = 0;
  for (int row = 0; row < table.RecordCount; ++row)
    if (holds(row)) ++n;
  return n;
}

int withCell(const vrn::TCommonTable& table, int field, const std::string& value) {
  return countRows(table, [&](int row) { return table.cellView(field, row) == value; });
}

int withMark(const vrn::TCommonTable& table, const std::string& mark) {
  // The search is for a substring, so a mark cell holding several marks counts toward each of
  // them.
  return countRows(table, [&](int row) { return table.cellView(3, row).find(mark) != std::string_view::npos; });
}

int filled(const vrn::TCommonTable& table, int field) {
  // The cell is trimmed first, so a cell of only spaces is not counted as filled.
  return countRows(table, [&](int row) { return !vrn::Trim(std::string(table.cellView(field, row))).empty(); });
}

int continuationRows(const vrn::TCommonTable& table) {
  // A '#' anywhere in the key cell marks the row.
  return countRows(table, [&](int row) { return table.cellView(0, row).find('#') != std::string_view::npos; });
}

int nameRows(const vrn::TCommonTable& table) {
  return countRows(table, [&](int row) {
    const std::string_view tr = table.cellView(1, row);
    // A row counts when lowering its first byte changes it; an empty cell never counts.
    return !tr.empty() && vrn::LowerCaseAz(tr.substr(0, 1)) != tr.substr(0, 1);
  });
}

// A one-digit code requirement of the suffix table ("8", "2").
int digitRequirements(const vrn::TCommonTable& shek) {
  return countRows(shek, [&](int row) {
    const std::string_view r = shek.cellView(5, row);
    return r.size() == 1 && r[0] >= '0' && r[0] <= '9';
  });
}

int fullCodeRequirements(const vrn::TCommonTable& shek) {
  return countRows(shek, [&](int row) { return shek.cellView(5, row).size() == 3; });
}

// A buffer letter of its own in field 7 (not the marks "1" and "2").
int bufferLetters(const vrn::TCommonTable& shek) {
  return countRows(shek, [&](int row) {
    const std::string_view b = shek.cellView(7, row);
    // Only a one-character non-digit counts, so the marks "1" and "2" and any other digit are left
    // out.
    return b.size() == 1 && (b[0] < '0' || b[0] > '9');
  });
}

}  // namespace

TEST_F(NotesCounts, TheTableSizesAreTheShippedOnes) {
  const std::string notes = notesText();
  ASSERT_FALSE(notes.empty());
  // The newline after "rows," must match the notes' line break exactly, or the find fails.
  const std::string sizes = "(al " + written(vrn::tblTrAzAl.RecordCount) + " rows,\nsb " +
                            written(vrn::tblTrAzSB.RecordCount) + ", shek " + written(vrn::tblTrAzShek.RecordCount) +
                            ", mf " + written(vrn::tblTrAzMF.RecordCount) + ")";
  EXPECT_NE(notes.find(sizes), std::string::npos) << "the notes should say " << sizes;
}

TEST_F(NotesCounts, EveryRuleCountsTheShippedRowsThatCarryIt) {
  const vrn::TCommonTable& al = vrn::tblTrAzAl;
  const vrn::TCommonTable& sb = vrn::tblTrAzSB;
  const vrn::TCommonTable& shek = vrn::tblTrAzShek;
  // Code digits are compared as written, while shekField passes letter values through az to match
  // the letter form held in the cells.
  const auto code = [](const vrn::TCommonTable& t, const char* c) { return written(withCell(t, 2, c)); };
  const auto shekField = [&](int field, const char* value) { return written(withCell(shek, field, az(value))); };
  const std::map<std::string, std::string> expected = {
      {"continuation rows of a word",
       "al " + written(continuationRows(al)) + ", sb " + written(continuationRows(sb))},
      {"name rows", "al " + written(nameRows(al)) + ", sb " + written(nameRows(sb))},
      {"code 005 and 009 take no suffix",
       "al " + code(al, "005") + " + " + code(al, "009") + ", sb " + code(sb, "005") + " + " + code(sb, "009")},
      {"enclitic", "al " + written(withCell(al, 3, "1"))},
      {"compound possessive", "al " + written(withMark(al, az("p"))) + ", sb " + written(withMark(sb, az("p")))},
      {"dative object", "al " + written(withMark(al, az("d")))},
      {"object with \"üçün\"", "al " + written(withMark(al, az("ü")))},
      {"ablative object", "al " + written(withMark(al, az("a")))},
      {"dative from the ablative", "sb " + written(withMark(sb, az("n")))},
      {"plural before the aorist", "al " + written(withMark(al, az("r")))},
      {"takes no object", "al " + written(withMark(al, az("i"))) + ", sb " + written(withMark(sb, az("i")))},
      {"compounds", "sb " + written(sb.RecordCount)},
      {"copula of an expression before a verb", "sb " + code(sb, "009") + " of code 009"},
      {"existential form", "al " + code(al, "004") + " + " + code(al, "001")},
      {"requirement", shekField(5, "f") + ", " + shekField(5, "i") + ", " + written(digitRequirements(shek)) + ", " +
                          written(fullCodeRequirements(shek))},
      {"reading contexts", shekField(6, "o") + ", " + shekField(6, "e") + ", " + shekField(6, "s")},
      {"buffer", written(bufferLetters(shek)) + ", " + shekField(7, "1") + ", " + shekField(7, "2")},
      {"new code", written(filled(shek, 8))},
      {"letter condition", shekField(9, "s") + ", " + shekField(9, "v") + ", " + shekField(9, "0")},
      {"first position", shekField(10, "b")},
      {"continuation rows of a suffix", written(continuationRows(shek))},
      {"words that keep their final consonant", written(vrn::tblTrAzMF.RecordCount)},
      {"R1, \"en\" before 004 and 005", "al " + code(al, "004") + " + " + code(al, "005")},
  };
  const std::string notes = notesText();
  // A rule missing from the notes yields an empty cell, so the check fails and names the rule.
  for (const auto& [rule, count] : expected) EXPECT_EQ(shippedRowsCell(notes, rule), count) << rule;
}

TEST(NotesCountsCheck, ReadsTheCellOfARuleAndWritesThousands) {
  // The inline text exercises the helpers on their own: a rule row, a second row and a rule that
  // is absent.
  const std::string notes = "text\n| a rule | what | al 3 + 4 | a sentence |\n| other | x | 5 | y |\n";
  EXPECT_EQ(shippedRowsCell(notes, "a rule"), "al 3 + 4");
  EXPECT_EQ(shippedRowsCell(notes, "other"), "5");
  EXPECT_EQ(shippedRowsCell(notes, "missing"), "");
  EXPECT_EQ(written(4534), "4,534");
  EXPECT_EQ(written(158), "158");
  EXPECT_EQ(written(1234567), "1,234,567");
}
