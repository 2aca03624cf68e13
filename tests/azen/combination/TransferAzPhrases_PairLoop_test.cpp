/*
 * Checks firstPairRules, tried in the first word's turn, and pairRulesOfWord, which runs one
 * word's turn and reports a PairOutcome. The cases cover noun-pair merges, three-word genitives
 * that shorten the last code, genitive swaps that write the QSM marker into a word, filling a
 * verb's mub with the subject, and the weather verb's it. The run's changed field records a swap
 * or fill even when the outcome is Next.
 */
#include "CombTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

using comb::PairOutcome;

// Uses AzEnEngineTest unchanged.
class FirstPairRulesTest : public AzEnEngineTest {};

TEST_F(FirstPairRulesTest, MergesSwapsAndSubjectSlots) {
  // The first genitive variant keeps what follows the sixth character of the last code, so
  // 002053079 gives 002079. The other two variants leave 002 from nine-character codes. A swap
  // puts b before a, and with a nine-character code or 001079 it appends " QSM " to b; before an
  // 011 word it writes no marker. A subject replaces every mub in the first verb's English only.
  const std::vector<PairCase> cases = {
      {"pronoun-led noun pair: the pronoun stays",
       {{"o", "001096", "he"}, {"ev", "002", "house"}, {"baş", "002054", "head"}}, 1,
       PairOutcome::Restart, {"o", "ev baş"}, {"001096", "004"}, {"he", "house head"}},
      {"pronoun before another pair: nothing",
       {{"o", "001096", "he"}, {"ev", "002", "house"}, {"baş", "002053", "head"}}, 1,
       PairOutcome::Next, {"o", "ev", "baş"}, {"001096", "002", "002053"}, {"he", "house", "head"}},
      {"three-word genitive, first variant",
       {{"a", "002080", "A"}, {"b", "001061", "B"}, {"c", "002053", "C"}}, 1, PairOutcome::Restart,
       {"a b c"}, {"002"}, {"C of (the) A B"}},
      {"first variant keeps the codes after the sixth character",
       {{"a", "002004080", "A"}, {"b", "001061", "B"}, {"c", "002053079", "C"}}, 1,
       PairOutcome::Restart, {"a b c"}, {"002079"}, {"C of (the) A B"}},
      {"second variant cuts nine characters",
       {{"a", "002080", "A"}, {"b", "001061", "B"}, {"c", "002004053", "C"}}, 1,
       PairOutcome::Restart, {"a b c"}, {"002"}, {"C of (the) A B"}},
      {"third variant cuts nine although its key has six",
       {{"a", "003080", "A"}, {"b", "001022", "B"}, {"c", "002044079", "C"}}, 1,
       PairOutcome::Restart, {"a b c"}, {"002"}, {"A C B"}},
      {"three-word genitive needs three words",
       {{"a", "002080", "A"}, {"b", "001061", "B"}}, 1, PairOutcome::Next, {"a", "b"},
       {"002080", "001061"}, {"A", "B"}},
      {"genitive chain before 011: swapped, no marker",
       {{"a", "003080", "A"}, {"b", "002079", "B"}, {"c", "002053", "C"}, {"d", "011", "D"}}, 1,
       PairOutcome::Next, {"b", "a", "c", "d"}, {"002079", "003080", "002053", "011"},
       {"B", "A", "C", "D"}},
      {"genitive swap with marker, middle of nine characters",
       {{"a", "003080", "A"}, {"b", "002004079", "B"}, {"c", "002053", "C"}}, 1,
       PairOutcome::Next, {"b QSM ", "a", "c"}, {"002004079", "003080", "002053"},
       {"B", "A", "C"}},
      {"second swap with marker",
       {{"a", "003080", "A"}, {"b", "001079", "B"}, {"c", "002053", "C"}}, 1, PairOutcome::Next,
       {"b QSM ", "a", "c"}, {"001079", "003080", "002053"}, {"B", "A", "C"}},
      {"subject fills the first verb's slot only",
       {{"ev", "002", "the house"}, {"gəl", "001011", "mub comes, mub"}, {"get", "001a11", "mub goes"}},
       1, PairOutcome::Next, {"ev gəl", "get"}, {"001011", "001a11"},
       {"the house comes, the house", "mub goes"}},
      {"subject with a comma after it: no fill",
       {{"ev", "002", "the house", ","}, {"gəl", "001011", "mub comes"}}, 1, PairOutcome::Next,
       {"ev", "gəl"}, {"002", "001011"}, {"the house", "mub comes"}},
      {"002086 after a genitive is no subject",
       {{"a", "002080", "A"}, {"ev", "002086", "house"}, {"gəl", "001011", "mub comes"}}, 2,
       PairOutcome::Next, {"a", "ev", "gəl"}, {"002080", "002086", "001011"},
       {"A", "house", "mub comes"}},
      {"weather verb gets it",
       {{"yağ", "001011", "mub does rain now"}}, 1, PairOutcome::Next, {"yağ"}, {"001011"},
       {"it does rain now"}},
      {"weather word without blanks on both sides: nothing",
       {{"yağ", "001011", "mub rain"}}, 1, PairOutcome::Next, {"yağ"}, {"001011"}, {"mub rain"}},
  };
  runPairCases(cases, comb::firstPairRules);
}

// A word ending in " QSM " goes behind the next word. With code 002079, the table's "with" stands
// between the two English entries.
TEST_F(FirstPairRulesTest, MarkedWordGoesBehindTheNextOne) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnAzin, 4, {{"002079", "with", "", ""}}).install();
  struct Case {
    std::string codes, english;
  };
  // Code 002 gives no table word; code 002079 gives "with" from the installed row.
  const Case cases[] = {{"002", "book house"}, {"002079", "book with house"}};
  for (const Case& c : cases) {
    setClause({{"ev", c.codes, "house"}, {"kitab", "002", "book"}});
    // The marker the swaps write: ASCII inside the word form.
    ClauseWords.set(1, view("ev") + u" QSM ");
    comb::CombRun r = sharedRun();
    EXPECT_EQ(comb::firstPairRules(r, 1), PairOutcome::Restart) << c.codes;
    comb::compact(r);
    EXPECT_EQ(clauseWords(), (std::vector<std::string>{"kitab"})) << c.codes;
    EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{c.english})) << c.codes;
  }
}

TEST_F(FirstPairRulesTest, SwapsAndFillsSetChangedButNeverRestart) {
  setClause({{"a", "003080", "A", "", "0000000000"}, {"b", "001079", "B", "", "0000000000"},
             {"c", "002053", "C", "", "0000000000"}});
  comb::CombRun r = sharedRun();
  // The swap sets r.changed, but the rules still report Next, not Restart.
  EXPECT_EQ(comb::firstPairRules(r, 1), PairOutcome::Next);
  EXPECT_TRUE(r.changed);
  // The turn of word 2 clears it again before anything else is tried.
  EXPECT_EQ(comb::pairRulesOfWord(r, 2), PairOutcome::Next);
  EXPECT_FALSE(r.changed);
}

TEST_F(FirstPairRulesTest, TheFirstWordsTurnEndsAfterTheFirstRules) {
  // A postposition after a noun would be joined in the turn of word 2 ...
  setClause({{"ev", "002", "house"}, {"üçün", "011", "for"}});
  comb::CombRun r = sharedRun();
  // EndTurn leaves both words in place; the join shows only in word 2's turn.
  EXPECT_EQ(comb::pairRulesOfWord(r, 1), PairOutcome::EndTurn);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"ev", "üçün"}));
  // ... and is.
  EXPECT_EQ(comb::pairRulesOfWord(r, 2), PairOutcome::Restart);
}

}  // namespace
}  // namespace azen::testing
