/*
 * Checks the proper-name step and the clause-pattern step of the combination stage against the
 * shared clause arrays. Each case loads a clause with setClause, takes a run over it with
 * sharedRun and calls the step. It then compares the returned switch, or the thrown
 * vrn::RangeError, and the words, codes and English left in the clause. The pattern step reads a
 * two-column row from tblAzEnTFTAd2hal whose second column lists the places of the names it marks.
 */
#include "CombTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

// Uses AzEnEngineTest unchanged; every test reaches the clause through the shared arrays and
// helpers.
class ProperNameRulesTest : public AzEnEngineTest {};

const std::string kName = "1000000000";      // flag digit 1: a proper name
const std::string kFolding = "1020000000";   // digit 3 "2": folds into the next name
// All ten digits zero, so the word is neither a name nor a folding word.
const std::string kPlain = "0000000000";

// One case: the clause going in, the clause expected after the step and the value properNameRules
// must return. words, codes and english are parallel, one entry per slot left.
struct NameCase {
  std::string name;
  std::vector<ClauseWord> clause;
  std::vector<std::string> words, codes, english;
  // The last two cases show it false when a 070 code comes before any 053 code, and true when 053
  // comes first.
  bool patternSwitch;
};

TEST_F(ProperNameRulesTest, NamesFoldAndGenitiveNamesAreMarked) {
  // Folding drops the folding word and joins its English to the next name's, so Bakı Dövlət
  // becomes Dövlət with Baku State. A genitive name gets code 002080 and loses its ending in the
  // English, so Əlinin gives -the Alin. A lower-case name keeps both code and English.
  const std::vector<NameCase> cases = {
      {"capitalised noun folds into the next one",
       {{"Bakı", "002", "Baku", "", kFolding}, {"Dövlət", "002", "State", "", kName}},
       {"Dövlət"}, {"002"}, {"Baku State"}, true},
      {"no fold with an 011 word later in a long clause",
       {{"Bakı", "002", "Baku", "", kFolding}, {"Dövlət", "002", "State", "", kName},
        {"a", "002", "A", "", kPlain}, {"b", "002", "B", "", kPlain}, {"c", "011", "C", "", kPlain}},
       {"Bakı", "Dövlət", "a", "b", "c"}, {"002", "002", "002", "002", "011"},
       {"Baku", "State", "A", "B", "C"}, true},
      {"the pair among the last three words folds all the same",
       {{"a", "002", "A", "", kPlain}, {"b", "002", "B", "", kPlain},
        {"Bakı", "002", "Baku", "", kFolding}, {"Dövlət", "002", "State", "", kName},
        {"c", "011", "C", "", kPlain}},
       {"a", "b", "Dövlət", "c"}, {"002", "002", "002", "011"}, {"A", "B", "Baku State", "C"},
       true},
      {"genitive name with a doubled ending before a possessed verb noun",
       {{"Əlinin", "002", "Alinin", "", kName}, {"gəl", "001036053", "coming", "", kPlain}},
       {"Əlinin", "gəl"}, {"002080", "001036053"}, {"-the Alin", "coming"}, true},
      {"genitive name with a three-letter ending",
       {{"Səmədnin", "002", "Samadnin", "", kName}, {"gəl", "001037036053", "coming", "", kPlain}},
       {"Səmədnin", "gəl"}, {"002080", "001037036053"}, {"-the Samad", "coming"}, true},
      {"name in small letters is no genitive name",
       {{"əlinin", "002", "alinin", "", kName}, {"gəl", "001036053", "coming", "", kPlain}},
       {"əlinin", "gəl"}, {"002", "001036053"}, {"alinin", "coming"}, true},
      {"according to the name's words",
       {{"Əlinin", "002", "Alinin", "", kName}, {"sözlərinə görə", "015", "words", "", kPlain}},
       {"sözlərinə görə"}, {"015"}, {"according to -the Alin's words"}, true},
      {"070 before any 053 turns the pattern off",
       {{"Əlinin", "002", "Alinin", "", kName}, {"x", "002070", "X", "", kPlain},
        {"y", "002053", "Y", "", kPlain}},
       {"Əlinin", "x", "y"}, {"002", "002070", "002053"}, {"Alinin", "X", "Y"}, false},
      {"053 first keeps it on",
       {{"Əlinin", "002", "Alinin", "", kName}, {"y", "002053", "Y", "", kPlain},
        {"x", "002070", "X", "", kPlain}},
       {"Əlinin", "y", "x"}, {"002", "002053", "002070"}, {"Alinin", "Y", "X"}, true},
  };
  // c.name tags each failure, and expectClause checks words, codes and English after the switch.
  for (const NameCase& c : cases) {
    setClause(c.clause);
    comb::CombRun r = sharedRun();
    EXPECT_EQ(comb::properNameRules(r), c.patternSwitch) << c.name;
    expectClause(c.name, c.words, c.codes, c.english);
  }
}

// Place 2 marks the second name with 002080, and " 1  2 " marks both names despite its outer and
// doubled blanks. Places 3 and 2x throw vrn::RangeError, and the codes stay as they were.
TEST_F(ProperNameRulesTest, ClausePatternNamesTheGenitiveNames) {
  struct Case {
    std::string places;
    std::vector<std::string> codes;
    bool fails;
  };
  const Case cases[] = {
      {"2", {"002", "002080", "002053"}, false},
      {" 1  2 ", {"002080", "002080", "002053"}, false},
      {"3", {"002", "002", "002053"}, true},   // no third name
      {"2x", {"002", "002", "002053"}, true},  // not a whole number
  };
  for (const Case& c : cases) {
    AzEnTables tables;
    // The row has two columns: the clause pattern to match and the places to mark.
    tables.rows(vrn::tblAzEnTFTAd2hal, 2, {{"Ad Ad 053", c.places}}).install();
    setClause({{"Əlinin", "002", "Alinin", "", kName}, {"Vəlinin", "002", "Valinin", "", kName},
               {"ev", "002053", "house", "", kPlain}});
    comb::CombRun r = sharedRun();
    if (c.fails) {
      EXPECT_THROW(comb::clausePatternStep(r, true), vrn::RangeError) << c.places;
    } else {
      EXPECT_NO_THROW(comb::clausePatternStep(r, true)) << c.places;
    }
    EXPECT_EQ(clauseCodes(), c.codes) << c.places;
  }
}

// With the switch off, the step changes no code, even though the row names place 1.
TEST_F(ProperNameRulesTest, PatternSwitchOffLeavesTheNamesAlone) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnTFTAd2hal, 2, {{"Ad Ad 053", "1"}}).install();
  setClause({{"Əlinin", "002", "Alinin", "", kName}, {"Vəlinin", "002", "Valinin", "", kName},
             {"ev", "002053", "house", "", kPlain}});
  comb::CombRun r = sharedRun();
  comb::clausePatternStep(r, false);
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"002", "002", "002053"}));
}

}  // namespace
}  // namespace azen::testing
