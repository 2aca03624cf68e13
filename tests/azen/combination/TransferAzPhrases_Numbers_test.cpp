/*
 * Checks numberRules on numbers before nouns, attributes, attached words, postposition groups,
 * names after possessed nouns, as-comparisons and the filling of case slots in non-verbs. Most
 * cases go through runPairCases from the LaterRulesTest fixture. One test also runs
 * TransferAzPhrases over every clause array and the word count, to show the whole stage gets
 * through a compaction that gives no restart. Flag strings have ten digits, and digit 10 decides
 * whether an attribute goes after the noun.
 */
#include "LaterRulesTestCases.h"

#include "azen/combination/TransferAzPhrases.h"
#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

using comb::PairOutcome;

constexpr const char* kNumberFlags = "0000000000";
constexpr const char* kAfterFlags = "0000000001";   // digit 10: after the noun
// Digit 10 is neither 0 nor 1; the case using it keeps the attribute in front.
constexpr const char* kOddFlags = "000000000x";
// Digits 1 and 10 set, for the name that follows a possessed noun.
constexpr const char* kNameFlags = "1000000001";

// Uses LaterRulesTest unchanged.
class NumberRulesTest : public LaterRulesTest {};

TEST_F(NumberRulesTest, NumbersAttributesAndAttachedWords) {
  // The number joins a bare noun: the English becomes plural with "-(the)" in front, and the code
  // grows from 002 to 002004. A noun already carrying 002003 is left alone. Each # in the noun's
  // English takes the attribute, and with no # the attribute goes in front.
  const std::vector<PairCase> cases = {
      {"a number before a bare noun: the plural, and the plural code",
       {{"beş", "006", "five"}, {"kitab", "002", "book"}}, 2, PairOutcome::Restart,
       {"beş kitab"}, {"002004"}, {"-(the) five books"}},
      {"a number before a noun with a case is left to other rules",
       {{"beş", "006", "five"}, {"kitaba", "002003", "book"}}, 2, PairOutcome::Next,
       {"beş", "kitaba"}, {"006", "002003"}, {"five", "book"}},
      {"attribute before: into every place mark",
       {{"bu", "004", "this", "", kNumberFlags}, {"ev", "002", "a # house # here"}}, 2,
       PairOutcome::Restart, {"ev"}, {"002"}, {"a this house this here"}},
      {"attribute before without a place mark: in front",
       {{"bu", "004", "this", "", kNumberFlags}, {"gəlmə", "001036", "coming"}}, 2,
       PairOutcome::Restart, {"gəlmə"}, {"001036"}, {"this coming"}},
      {"attribute after the noun",
       {{"özü", "004", "itself", "", kAfterFlags}, {"ev", "002", "house"}}, 2,
       PairOutcome::Restart, {"ev"}, {"002"}, {"house itself"}},
      {"an attribute with an odd order digit is kept in front",
       {{"bu", "004", "this", "", kOddFlags}, {"ev", "002", "house"}}, 2,
       PairOutcome::Restart, {"ev"}, {"002"}, {"this house"}},
      {"an attached word joins the word before with both commas",
       {{"ev", "002", "house", ","}, {"filan", "015", "etc", ","}}, 2, PairOutcome::Restart,
       {"ev, filan,"}, {"002"}, {"house, etc,"}},
  };
  runPairCases(cases, comb::numberRules);
}

// Postposition groups, a name after a possessed noun, and as-comparisons, all through numberRules.
TEST_F(NumberRulesTest, PostpositionGroupsNamesAndAs) {
  AzEnTables tables;
  // The 002086 row gives "my", which the name case puts in front of friend.
  tables.rows(vrn::tblAzEnAzin, 4, {{"002086", "my", "", ""}}).install();
  // A listed last word such as üçün moves its group's English behind the next noun and returns
  // Next, not Restart; yanında is not listed. The name rule fires only when the first later verb
  // form is 001075, and an earlier 001011 stops it. As-cases return LeavePasses, and before deyil
  // the code 005 becomes 004, with "not so" in front.
  const std::vector<PairCase> cases = {
      {"a listed last word before a noun: behind, and no restart",
       {{"ev üçün", "002065", "for house"}, {"hədiyyə", "002", "gift", "", kAfterFlags}}, 2,
       PairOutcome::Next, {"hədiyyə"}, {"002"}, {"gift for house"}},
      {"an unlisted last word is left",
       {{"ev yanında", "002065", "near house"}, {"hədiyyə", "002", "gift", "", kAfterFlags}},
       2, PairOutcome::Next, {"ev yanında", "hədiyyə"}, {"002065", "002"},
       {"near house", "gift"}},
      {"a name after a possessed noun when a verb form follows",
       {{"dostum", "002086", "friend"}, {"Əli", "002", "Ali", "", kNameFlags},
        {"gəldi", "001075", "came"}},
       2, PairOutcome::Restart, {"Əli", "gəldi"}, {"002", "001075"},
       {"my friend Ali", "came"}},
      {"the first later verb form decides",
       {{"dostum", "002086", "friend"}, {"Əli", "002", "Ali", "", kNameFlags},
        {"gəl", "001011", "come"}, {"gəldi", "001075", "came"}},
       2, PairOutcome::Next, {"dostum", "Əli", "gəl", "gəldi"},
       {"002086", "002", "001011", "001075"}, {"friend", "Ali", "come", "came"}},
      {"as: a predicate attribute after a bare word ends the passes",
       {{"o", "002", "he"}, {"ev kimi", "002065", "house"}, {"böyük", "004032", "big"}}, 3,
       PairOutcome::LeavePasses, {"o", "ev kimi", "böyük"}, {"002", "002065", "004032"},
       {"he", "-with house", "as big"}},
      {"as: the fixed reading of that one",
       {{"o", "002", "he"}, {"ev kimi", "002065", "as (like) #that one"},
        {"böyük", "004032", "big"}},
       3, PairOutcome::LeavePasses, {"o", "ev kimi", "böyük"}, {"002", "002065", "004032"},
       {"he", "-with as that one", "as big"}},
      {"as before not: not so",
       {{"ev kimi", "002065", "house"}, {"böyük", "005", "big"}, {"deyil", "011", "not"}}, 2,
       PairOutcome::LeavePasses, {"ev kimi", "böyük", "deyil"}, {"002065", "004", "011"},
       {"-with house", "not so big", "not"}},
      {"as at the end of the clause is left",
       {{"ev kimi", "002065", "house"}, {"böyük", "005", "big"}}, 2, PairOutcome::Next,
       {"ev kimi", "böyük"}, {"002065", "005"}, {"house", "big"}},
  };
  runPairCases(cases, comb::numberRules);
}

// The listed last word joins the noun after it and compacts without a restart; the
// name rule then reads the flags of the slot after the new last word, which is empty.
// That is no error: the turn goes on, and so does the stage to its closing passes.
TEST_F(NumberRulesTest, ARuleAfterACompactionReadsNoFlagsPastTheLastWord) {
  setClause({{"ev üçün", "002065", "for house", "", kNumberFlags}, {"dostum", "002086", "friend", "", kAfterFlags}});
  comb::CombRun r = sharedRun();
  // Next, although the join has already taken the clause down to one word.
  EXPECT_EQ(comb::numberRules(r, 2), PairOutcome::Next);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"dostum"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"friend for house"}));
  setClause({{"ev üçün", "002065", "for house", "", kNumberFlags}, {"dostum", "002086", "friend", "", kAfterFlags}});
  // The same clause again, now through the whole stage, which takes every clause array and the
  // word count.
  EXPECT_NO_THROW(TransferAzPhrases(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                                    ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2,
                                    ClausePresForms, ClausePastForms, ClausePartForms, ClauseIngForms,
                                    ClauseField11, ClausePositions, ClauseDictIndex, ClauseWordCount));
}

// An [nH] mark in the second word's English takes the first word's English, led by the table's
// word for its case code. For example, 002003 fills [3H] with "to house", and the * of house* is
// gone from the result. A comma, the code 002086 or a bare 002 stops the join and returns Next.
TEST_F(NumberRulesTest, CaseSlotJoinOfNonVerbs) {
  AzEnTables tables;
  // Gives 002003 the English "to", which leads the dative's English in the filled slot.
  tables.rows(vrn::tblAzEnAzin, 4, {{"002003", "to", "", ""}}).install();
  const std::vector<PairCase> cases = {
      {"a dative fills [3H]",
       {{"evə", "002003", "house*"}, {"yaxın", "004", "close [3H]"}}, 2, PairOutcome::Restart,
       {"evə yaxın"}, {"004"}, {"close to house"}},
      {"an accusative after a bare noun gets the object mark",
       {{"kitab", "002", "book"}, {"evi", "002074", "house"}, {"sevən", "004", "loving [4H]"}},
       3, PairOutcome::Restart, {"kitab", "evi sevən"}, {"002", "004"},
       {"book", "loving #house"}},
      {"both places of a slot are filled",
       {{"evdə", "002079", "house"}, {"ad", "002", "[5H] and [5H]"}}, 2, PairOutcome::Restart,
       {"evdə ad"}, {"002"}, {"house and house"}},
      {"a genitive has no slot: its English goes in front instead of being lost",
       {{"evin", "002080", "house's"}, {"ad", "002", "name [4H]"}}, 2, PairOutcome::Restart,
       {"evin ad"}, {"002"}, {"house's name [4H]"}},
      {"a comma before stops the join",
       {{"evə", "002003", "house", ","}, {"yaxın", "004", "close [3H]"}}, 2,
       PairOutcome::Next, {"evə", "yaxın"}, {"002003", "004"}, {"house", "close [3H]"}},
      {"a code outside the case list stops the join",
       {{"evim", "002086", "house"}, {"yaxın", "004", "close [4H]", "", kNumberFlags}}, 2, PairOutcome::Next,
       {"evim", "yaxın"}, {"002086", "004"}, {"house", "close [4H]"}},
      {"a bare stem class stops the join",
       {{"ev", "002", "house"}, {"yaxın", "004", "close [4H]"}}, 2, PairOutcome::Next,
       {"ev", "yaxın"}, {"002", "004"}, {"house", "close [4H]"}},
  };
  runPairCases(cases, comb::numberRules);
}

}  // namespace
}  // namespace azen::testing
