// The figures enaz/NOTES.md gives of the shipped tables, counted in the tables the
// direction loads: a list edited without its note, or a note written without counting,
// fails here. Each case names the text the notes must hold with the count filled in.
#include "ShippedEnAz.h"

#include "common/PascalString.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace enaz::testing {
namespace {

using ShippedNotesCounts = ShippedEnAzTest;

// Field numbers of the dictionary tables (word and combination sets alike).
constexpr int kCodeField = 2;        // code rows: the word code
constexpr int kCodeTagsField = 3;    //            its tags
constexpr int kCodeCatsField = 4;    //            its categories
// The context field of combinations and the condition field of meanings share the number 2 but
// belong to different tables.
constexpr int kContextField = 2;     // combinations: the context type
constexpr int kConditionField = 2;   // meanings: the polysemy condition
constexpr int kMeaningTagsField = 8; //           the meaning tags
// This field belongs to tblMesderShek, the table behind suffixTable.
constexpr int kTableCodeField = 1;   // the infinitive-suffix table: the word code

// The notes with every run of white space made one blank, so that a figure may stand at
// a line end.
std::string notesText() {
  // If the notes file cannot be opened, the returned text is empty, and the test's ASSERT_FALSE
  // stops there.
  std::ifstream in(VARONEL_SOURCE_DIR "/enaz/NOTES.md");
  std::stringstream whole;
  whole << in.rdbuf();
  std::string text;
  // Space, newline, tab and CR each count as blank. Blanks at the start are dropped and each run
  // of them becomes one space. For example, "a \n\tb" gives "a b", so an expected fragment still
  // matches where the notes break a line inside it.
  for (const char c : whole.str()) {
    const bool blank = c == ' ' || c == '\n' || c == '\t' || c == '\r';
    if (blank && (text.empty() || text.back() == ' ')) continue;
    text += blank ? ' ' : c;
  }
  return text;
}

// Calls holds for each record index from 0 to RecordCount - 1 and counts how often it is true.
int rowsWhere(const vrn::TCommonTable& table, const std::function<bool(int)>& holds) {
  int count = 0;
  for (int rec = 0; rec < table.RecordCount; ++rec)
    if (holds(rec)) ++count;
  return count;
}

// The blank-separated items of a cell, of a condition also those joined by "&".
bool holdsItem(std::string_view cell, std::string_view item) {
  // The loop runs while i <= size so that the last item is still checked. find_first_of returns
  // npos there, and min clamps it to the cell's end. For example, "fts&inkar sual" yields the
  // items fts, inkar and sual.
  std::size_t i = 0;
  while (i <= cell.size()) {
    const std::size_t end = std::min(cell.find_first_of(" &", i), cell.size());
    if (cell.substr(i, end - i) == item) return true;
    i = end + 1;
  }
  return false;
}

// The code cell must equal the code exactly, so a longer code starting with the same digits does
// not count.
int withCode(const vrn::TCommonTable& table, std::string_view code) {
  return rowsWhere(table, [&](int rec) { return table.cellView(kCodeField, rec) == code; });
}

int withItem(const vrn::TCommonTable& table, int field, std::string_view item) {
  return rowsWhere(table, [&](int rec) { return holdsItem(table.cellView(field, rec), item); });
}

// A condition counts if it starts with head or holds head right after a blank. Head after "&" or
// inside a word does not count.
int conditionsBeginning(const vrn::TCommonTable& table, std::string_view head) {
  return rowsWhere(table, [&](int rec) {
    const std::string_view condition = table.cellView(kConditionField, rec);
    return condition.starts_with(head) || condition.find(" " + std::string(head)) != std::string_view::npos;
  });
}

// The whole condition cell must equal the text.
int conditionsEqual(const vrn::TCommonTable& table, std::string_view condition) {
  return rowsWhere(table, [&](int rec) { return table.cellView(kConditionField, rec) == condition; });
}

std::string n(int count) { return std::to_string(count); }

// 7456 as 7,456.
std::string grouped(int count) {
  // Commas are inserted from the right every three digits. For example, 7456 gets one at index 1
  // and becomes "7,456"; 1234567 gets one at 4, then at 1, giving "1,234,567". Three digits or
  // fewer get none.
  std::string digits = std::to_string(count);
  for (int at = static_cast<int>(digits.size()) - 3; at > 0; at -= 3)
    digits.insert(static_cast<std::size_t>(at), ",");
  return digits;
}

// Each expected string is a fragment of the notes with the counts taken from the loaded tables. A
// fragment that cannot be found fails on its own and names its text.
TEST_F(ShippedNotesCounts, TheNotesGiveTheCountsOfTheShippedTables) {
  const vrn::TCommonTable& codes = tblAvtSozlukKod;
  const vrn::TCommonTable& meanings = tblAvtSozlukAz;
  const vrn::TCommonTable& combinations = tblSozBir;
  const vrn::TCommonTable& combinationCodes = tblSozBirKod;
  const vrn::TCommonTable& combinationMeanings = tblSozBirAz;
  const vrn::TCommonTable& suffixTable = tblMesderShek;
  // tagged and category look for an item in the tags or categories field of a code table, and
  // meaningTag does the same in field 8 of a meaning table. inTable and contextType compare a
  // whole cell instead.
  auto tagged = [](const vrn::TCommonTable& t, std::string_view tag) { return withItem(t, kCodeTagsField, tag); };
  auto category = [](const vrn::TCommonTable& t, std::string_view c) { return withItem(t, kCodeCatsField, c); };
  auto meaningTag = [](const vrn::TCommonTable& t, std::string_view tag) {
    return withItem(t, kMeaningTagsField, tag);
  };
  auto inTable = [&](std::string_view code) {
    return rowsWhere(suffixTable, [&](int rec) { return suffixTable.cellView(kTableCodeField, rec) == code; });
  };
  auto contextType = [&](std::string_view type) {
    return rowsWhere(combinations, [&](int rec) { return combinations.cellView(kContextField, rec) == type; });
  };

  // Where the notes give one figure for words and combinations together, as for `fek`, `fx3` and
  // `mns`, the two tables' counts are added before being formatted.
  const std::string expected[] = {
      "(`avtsozlukkod`, " + grouped(codes.RecordCount) + " rows)",
      n(withCode(codes, "001000010")) + " \"-ed\" rows, " + n(withCode(codes, "001922")) + " participle rows",
      n(contextType("1")) + " of " + n(combinations.RecordCount) + " combinations",
      "refuses it | " + n(contextType("2")) + " combinations;",
      "`fts`: " + n(tagged(codes, "fts")) + " dictionary rows (the verbs), " + n(tagged(combinationCodes, "fts")) +
          " combination rows",
      "`fek`: " + n(tagged(codes, "fek") + tagged(combinationCodes, "fek")),
      "`ftb`: " + n(tagged(codes, "ftb")) + " rows",
      "| " + n(tagged(codes, "tsm")) + ", " + n(tagged(codes, "tsd")) + " rows |",
      "`ads` " + n(category(codes, "ads")) + " + " + n(category(combinationCodes, "ads")) + ", `ins` " +
          n(category(codes, "ins")) + ", `tit`/`mur` " + n(category(codes, "tit")),
      "`abr` " + n(category(codes, "abr")) + " headwords",
      n(suffixTable.RecordCount) + " rows: `001901` " + n(inTable("001901")) + ", `001910` " + n(inTable("001910")) +
          ", `001921` " + n(inTable("001921")) + ", `001922` " + n(inTable("001922")),
      "`001923` " + n(inTable("001923")) + ", `001924` " + n(inTable("001924")) + ", `001925` " +
          n(inTable("001925")),
      n(tagged(codes, "tsr")) + " dictionary rows, " + n(tagged(combinationCodes, "tsr")) + " combination rows",
      n(conditionsBeginning(meanings, "<[ftb]") + conditionsBeginning(combinationMeanings, "<[ftb]")) +
          " meanings with `<[ftb]`",
      "| the code `001500` | " + n(withCode(codes, "001500")) + " rows |",
      "`icm` " + n(tagged(codes, "icm")) + ", `cem` " + n(tagged(codes, "cem")),
      "| `f2t` | " + n(tagged(codes, "f2t")) + " rows, " + n(meaningTag(meanings, "f2t")) + " meanings |",
      "f2t " + n(withItem(meanings, kConditionField, "f2t")) + ", inkar " +
          n(withItem(meanings, kConditionField, "inkar")) + ", sual " + n(withItem(meanings, kConditionField, "sual")),
      n(conditionsEqual(meanings, "vt") + conditionsEqual(combinationMeanings, "vt")) + " meaning rows each (" +
          n(conditionsEqual(meanings, "vt")) + " of words, " + n(conditionsEqual(combinationMeanings, "vt")) +
          " of combinations)",
      "`fol` " + n(meaningTag(meanings, "fol")) + " meanings, `be1` " + n(tagged(codes, "be1")) + ", `be2` " +
          n(tagged(codes, "be2")) + " rows",
      "`fx3` " + n(meaningTag(meanings, "fx3") + meaningTag(combinationMeanings, "fx3")),
      "`mns` " + n(meaningTag(meanings, "mns") + meaningTag(combinationMeanings, "mns")) + " meaning rows",
  };
  // The "vt" and "vi" senses come in pairs.
  EXPECT_EQ(conditionsEqual(meanings, "vt"), conditionsEqual(meanings, "vi"));
  // The pairing of "vt" and "vi" is checked in both meaning tables, apart from the figures the
  // notes state.
  EXPECT_EQ(conditionsEqual(combinationMeanings, "vt"), conditionsEqual(combinationMeanings, "vi"));

  const std::string notes = notesText();
  ASSERT_FALSE(notes.empty());
  // Every fragment is looked for in the whole normalized text, so their order in the notes does
  // not matter.
  for (const std::string& text : expected) EXPECT_NE(notes.find(text), std::string::npos) << text;
}

}  // namespace
}  // namespace enaz::testing
