/*
 * Checks nounGroupRules, which joins a word into the noun after it and returns a PairOutcome.
 * runPairCases takes each case's clause, the index of the word whose turn it is, the outcome
 * expected, and the words, codes and English left afterwards. A table row keyed by a code supplies
 * function-word English, and a homonym entry supplies another English for a stem.
 */
#include "CombTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

using comb::PairOutcome;

// Uses AzEnEngineTest unchanged.
class NounGroupRulesTest : public AzEnEngineTest {};

TEST_F(NounGroupRulesTest, PairsFoldIntoOneNounGroup) {
  AzEnTables tables;
  // The 002079058 row gives the "the" that the last case puts behind the noun. The homonym for
  // qara with class 002 gives "dark" to a one-word English marked i.
  tables.rows(vrn::tblAzEnAzin, 4, {{"002079058", "the", "", ""}})
      .homonym({.stem = "qara", .stemClass = "002", .english = "dark"})
      .install();
  // A pronoun's English goes into a STRF slot as he/she/it, or behind the noun when the noun has
  // no slot. A 002058 word goes behind with "of", and only the exact code 002058 opens this rule.
  // A comma after a pronoun stops the join, but a comma after an AAA word does not.
  const std::vector<PairCase> cases = {
      {"pronoun before a noun: subject pronoun into its slot",
       {{"onun", "001096", "x STRF y"}, {"ev", "002", "house"}}, 2, PairOutcome::Restart,
       {"onun ev"}, {"002"}, {"house x he/she/it y"}},
      {"an empty code string is in the pronoun list through its double blank",
       {{"a", "", "A"}, {"ev", "001036", "house"}}, 2, PairOutcome::Restart, {"a ev"},
       {"001036"}, {"house A"}},
      {"pronoun whose last code names no person keeps its slot word",
       {{"a", "001037026053", "of STRF x"}, {"ev", "002", "house"}}, 2, PairOutcome::Restart,
       {"a ev"}, {"002"}, {"house of STRF x"}},
      {"comma after the pronoun: nothing",
       {{"onun", "001096", "x", ","}, {"ev", "002", "house"}}, 2, PairOutcome::Next,
       {"onun", "ev"}, {"001096", "002"}, {"x", "house"}},
      {"noun marked i takes its homonym English",
       {{"qara", "002", "black", "", "", "i"}, {"ev", "002053", "house"}}, 2,
       PairOutcome::Restart, {"ev"}, {"002"}, {"dark house"}},
      {"noun marked i with an English of two words keeps it",
       {{"qara", "002", "very black", "", "", "i"}, {"ev", "002053", "house"}}, 2,
       PairOutcome::Restart, {"ev"}, {"002"}, {"very black house"}},
      {"word before the kind word",
       {{"böyük", "004", "big"}, {"çeşid", "002", "kind (type)"}}, 2, PairOutcome::Restart,
       {"çeşid"}, {"002"}, {"kind (type) of big"}},
      {"kind word with another English: nothing",
       {{"böyük", "004", "big"}, {"çeşid", "002", "sort"}}, 2, PairOutcome::Next,
       {"böyük", "çeşid"}, {"004", "002"}, {"big", "sort"}},
      {"AAA word: a comma after it does not stop it",
       {{"x", "AAA", "X", ","}, {"ev", "002", "house"}}, 2, PairOutcome::Restart, {"ev"},
       {"002"}, {"X house"}},
      {"002058 before a noun: of, and 053 goes",
       {{"x", "002058", "X"}, {"ev", "002053", "house"}}, 2, PairOutcome::Restart, {"ev"},
       {"002"}, {"house of X"}},
      {"a longer string ending 002058 does not open it",
       {{"x", "004002058", "X"}, {"ev", "002", "house"}}, 2, PairOutcome::Next, {"x", "ev"},
       {"004002058", "002"}, {"X", "house"}},
      {"079058 before a noun: function word, behind the noun",
       {{"x", "002079058", "X"}, {"ev", "002", "house"}}, 2, PairOutcome::Restart, {"ev"},
       {"002"}, {"house the X"}},
  };
  runPairCases(cases, comb::nounGroupRules);
}

// The set number of a slot comes from the analysis; one that names no dictionary set
// leaves the English as it is instead of reading outside the set list.
TEST_F(NounGroupRulesTest, HomonymLookUpSkipsASetNumberOutsideTheSets) {
  AzEnTables tables;
  tables.homonym({.stem = "qara", .stemClass = "002", .english = "dark"}).install();
  // Every value here, 1 included, leaves "black" unchanged, while the join and its Restart still
  // happen.
  for (const int set : {-1, 1, 5, 200}) {
    setClause({{"qara", "002", "black", "", "", "i"}, {"ev", "002053", "house"}});
    // Overwrites slot 1's set number after setClause, so each pass tests one value.
    ClauseDictIndex.set(1, set);
    comb::CombRun r = sharedRun();
    EXPECT_EQ(comb::nounGroupRules(r, 2), PairOutcome::Restart) << set;
    // compact squeezes out the slot the join emptied, so one English entry is left to compare.
    comb::compact(r);
    EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"black house"})) << set;
  }
  // Puts slot 1's set number back to 0, so the last value does not carry into a later clause.
  ClauseDictIndex.set(1, 0);
}

}  // namespace
}  // namespace azen::testing
