/*
 * Tests the group blocks, the small rules and the pair rule loop on clauses built with flag
 * strings. runStepCases, defined here, rebuilds the clause for each case and runs one step on a
 * fresh shared run. It then compares the words, codes and English with what the case expects.
 * kGroupTakes4 and kDigit2 are flag strings with a single digit set, used to mark the verbs and
 * nouns these rules test.
 */
#include "CombTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

class GroupBlocksTest : public AzEnEngineTest {};

// One case: a name reported on failure, the starting clause, and the words, codes and English
// expected after the step.
struct StepCase {
  std::string name;
  std::vector<ClauseWord> clause;
  std::vector<std::string> words, codes, english;
};

// Each case starts from its own clause and run, so one case's writes never reach the next.
void runStepCases(const std::vector<StepCase>& cases, void (*step)(comb::CombRun&)) {
  for (const StepCase& c : cases) {
    setClauseWithFlags(c.clause);
    comb::CombRun r = sharedRun();
    step(r);
    expectClause(c.name, c.words, c.codes, c.english);
  }
}

// Only digit 4 set. On a verb, the small rules read it as a verb that lets a 053 word before it be
// read as 074.
const std::string kGroupTakes4 = "0001000000";
// Only digit 2 set. In the four-noun cases its pattern over the nouns decides grouping: 1010 and
// 0110 form two pairs, 1100 forms none.
const std::string kDigit2 = "0100000000";

TEST_F(GroupBlocksTest, BlocksFixCodesFillSlotsAndPairWords) {
  AzEnTables tables;
  // The key names two noun pairs split by a comma, and both resulting groups take 003 and 079, as
  // in "A B" and "C D" coded 003079.
  tables.rows(vrn::tblAzEnTsbSon, 4, {{"002 002,002 002", "", "003", "079"}}).install();
  // A noun after a genitive and a pronoun coded 001096 becomes 004, but an empty code is no
  // pronoun and leaves it 002. A genitive before a word whose English holds "smb.'s" fills that
  // slot: "the John's book".
  const std::vector<StepCase> cases = {
      {"noun after a genitive and a pronoun becomes 004",
       {{"a", "002080", "A"}, {"b", "001096", "B"}, {"c", "002", "C"}, {"d", "002053", "D"}},
       {"a", "b", "c", "d"}, {"002080", "001096", "004", "002053"}, {"A", "B", "C", "D"}},
      {"an empty code string is no pronoun",
       {{"a", "002080", "A"}, {"b", "", "B"}, {"c", "002", "C"}, {"d", "002053", "D"}},
       {"a", "b", "c", "d"}, {"002080", "", "002", "002053"}, {"A", "B", "C", "D"}},
      {"only the first listed noun after a noun",
       {{"a", "002", "A"}, {"özünün", "003", "own"}, {"b", "002", "B"}, {"özünün", "003", "own"}},
       {"a", "özünün", "b", "özünün"}, {"002", "003080", "002", "003"}, {"A", "own", "B", "own"}},
      {"somebody's slot filled from the genitive before it",
       {{"a", "002080", "John"}, {"b", "002", "the smb.'s book"}}, {"b"}, {"002"},
       {"the John's book"}},
      {"comma group of two pairs the code-pair table knows",
       {{"a", "002", "A"}, {"b", "002", "B", ","}, {"c", "002", "C"}, {"d", "002", "D"}},
       {"a", "c"}, {"003079", "003079"}, {"A B", "C D"}},
      {"four nouns before 011, digits 1010",
       {{"a", "002", "A", "", kDigit2}, {"b", "002", "B"}, {"c", "002", "C", "", kDigit2},
        {"d", "002", "D"}, {"v", "011", "V"}},
       {"a", "c", "v"}, {"002", "002", "011"}, {"A B", "C D", "V"}},
      {"four nouns before 011, digits 0110",
       {{"a", "002", "A"}, {"b", "002", "B", "", kDigit2}, {"c", "002", "C", "", kDigit2},
        {"d", "002", "D"}, {"v", "011", "V"}},
       {"b", "c", "v"}, {"002", "002", "011"}, {"A B", "C D", "V"}},
      {"four nouns before 011, digits 1100: nothing",
       {{"a", "002", "A", "", kDigit2}, {"b", "002", "B", "", kDigit2}, {"c", "002", "C"},
        {"d", "002", "D"}, {"v", "011", "V"}},
       {"a", "b", "c", "d", "v"}, {"002", "002", "002", "002", "011"}, {"A", "B", "C", "D", "V"}},
  };
  runStepCases(cases, comb::groupBlocks);
}

TEST_F(GroupBlocksTest, CommaGroupMovesTheComma) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnTsbSon, 4, {{"002 002,002 002", "", "003", "079"}}).install();
  setClauseWithFlags({{"a", "002", "A"}, {"b", "002", "B", ","}, {"c", "002", "C"},
                      {"d", "002", "D", ";"}});
  comb::CombRun r = sharedRun();
  comb::groupBlocks(r);
  // The comma of the first pair's second noun stays with the first group, and the semicolon of the
  // last word moves to the second. Suffix code 079 from the row lands on the first group.
  EXPECT_EQ(ClausePunct[1], ",");
  EXPECT_EQ(ClausePunct[2], ";");
  EXPECT_EQ(ClauseSuffixCodes[1], "079");
}

TEST_F(GroupBlocksTest, SmallRules) {
  // "not only ... but also" folds each frame into its noun twice in one call. The 005065 ending is
  // cut to 005 only inside a longer code, so 002005065 becomes 002005 while a bare 005065 stays.
  const std::vector<StepCase> cases = {
      {"not only ... but also, twice",
       {{"təkcə", "005", "only"}, {"ev", "002074", "house"}, {"deyil", "002", "not"},
        {"yalnız", "005", "only"}, {"iş", "002074", "work"}, {"yox", "002", "no"}},
       {"ev", "iş"}, {"002074", "002074"}, {" not only house, but also", " not only work, but also"}},
      {"053 read as 074 after a personal pronoun when a verb takes it",
       {{"mən", "003", "I"}, {"o", "001096", "he"}, {"x", "002053", "X"},
        {"gör", "001011", "see", "", kGroupTakes4}},
       {"mən", "o", "x", "gör"}, {"003", "001096", "002074", "001011"}, {"I", "he", "X", "see"}},
      {"no verb taking it: 053 stays",
       {{"mən", "003", "I"}, {"o", "001096", "he"}, {"x", "002053", "X"}, {"gör", "001011", "see"}},
       {"mən", "o", "x", "gör"}, {"003", "001096", "002053", "001011"}, {"I", "he", "X", "see"}},
      {"genitive pronoun before a person-coded verb: the subject pronoun",
       {{"mənim", "003080", "my"}, {"gəl", "001036095", "coming"}}, {"mənim", "gəl"},
       {"003080", "001036095"}, {"I", "coming"}},
      {"genitive pronoun after a comma keeps its English",
       {{"a", "002", "A", ","}, {"onların", "003080", "their"}, {"gəl", "001196", "coming"}},
       {"a", "onların", "gəl"}, {"002", "003080", "001196"}, {"A", "their", "coming"}},
      {"005065 shortened only in a longer string",
       {{"a", "002005065", "A"}, {"b", "005065", "B"}}, {"a", "b"}, {"002005", "005065"},
       {"A", "B"}},
      {"053 read as 074 along a coordinated run",
       {{"a", "002080", "A"}, {"b", "002053", "B"}, {"c", "002053", "C", ","}, {"d", "002053", "D"},
        {"və", "013", "and"}, {"e", "002053", "E"}, {"f", "002053", "F"},
        {"gör", "001011", "see", "", kGroupTakes4}},
       {"a", "b", "c", "d", "və", "e", "f", "gör"},
       {"002080", "002053", "002074", "002074", "013", "002074", "002053", "001011"},
       {"A", "B", "C", "D", "and", "E", "F", "see"}},
      {"no run before an existence predicate",
       {{"a", "002080", "A"}, {"b", "002053", "B"}, {"c", "002053", "C"},
        {"gör", "001011", "see", "", kGroupTakes4}, {"var", "001011", "there is"}},
       {"a", "b", "c", "gör", "var"}, {"002080", "002053", "002053", "001011", "001011"},
       {"A", "B", "C", "see", "there is"}},
      {"053 read as 074 between pronouns",
       {{"x", "002", "X", "", kDigit2}, {"y", "001053", "Y"}, {"gör", "001011", "see", "", kGroupTakes4}},
       {"x", "y", "gör"}, {"002", "001074", "001011"}, {"X", "Y", "see"}},
  };
  runStepCases(cases, comb::smallRules);
}

TEST_F(GroupBlocksTest, OnlyTheNotOnlyRuleLeavesAChangeAndTheLoopClearsIt) {
  // After the "not only" rule, smallRules leaves changed set. pairRuleLoop must end with it
  // cleared.
  setClauseWithFlags({{"təkcə", "005", "only"}, {"ev", "002074", "house"}, {"deyil", "002", "not"}});
  comb::CombRun r = sharedRun();
  comb::smallRules(r);
  EXPECT_TRUE(r.changed);
  comb::pairRuleLoop(r);
  EXPECT_FALSE(r.changed);
}

}  // namespace
}  // namespace azen::testing
