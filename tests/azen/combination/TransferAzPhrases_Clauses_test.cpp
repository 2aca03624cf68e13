// Whole clauses through the word-combination stage: restarts, leaving the pass loop,
// the nested run of a piece, and the passes after the loop.
#include "LaterRulesTestCases.h"

#include "azen/driver/UnAzEnTransfer.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

class CombinedClausesTest : public LaterRulesTest {};

TEST_F(CombinedClausesTest, ARestartLetsTheVerbTakeTheGroupItBuilt) {
  // five books: the number rule restarts; the next pass gives the group to the verb.
  setClause({{"beş", "006", "five", "", kF}, {"kitab", "002", "book", "", kF},
             {"oxudum", "001", "read [4H]", "", kTakes4}});
  RunTransferAzPhrases();
  expectClause("number, noun, verb", {"beş kitab oxudum"}, {"001"}, {"read -(the) five books"});
  EXPECT_EQ(ClauseFlags[1], kF);
}

TEST_F(CombinedClausesTest, TheAsRuleLeavesThePassLoopAndTheClosingPassesStillRun) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnAzin, 4, {{"002", "the", "", ""}}).install();
  setClause({{"o", "002", "he", "", kF}, {"ev kimi", "002065", "house", "", kF},
             {"böyük", "004032", "big", "", kF}});
  RunTransferAzPhrases();
  expectClause("as", {"o", "ev kimi", "böyük"}, {"002", "002065", "004032"},
               {"the #he", "-with house", "as big"});
}

TEST_F(CombinedClausesTest, CommaListsAndJoiningWordsAfterTheLoop) {
  setClause({{"alma", "002", "apple", ",", kF}, {"armud", "002", "pear", "", kF},
             {"və", "013", "and", "", kF}, {"gilas", "002", "cherry", "", kF},
             {"al", "001011", "buy", "", kF}});
  RunTransferAzPhrases();
  expectClause("list", {"alma, armud və gilas", "al"}, {"002", "001011"},
               {"apple, pear and cherry", "buy"});
}

TEST_F(CombinedClausesTest, ATimeFormAndAJoiningWordLeftAsPunctuation) {
  // "after the lesson I came, and home": the relation word is an adverb here, so no
  // postposition group takes it first.
  setClause({{"dərsdən", "002005", "the lesson", "", kF}, {"sonra", "005", "later", "", kF},
             {"gəldim", "001011", "came", "", kF}, {"və", "013", "and", "", kF},
             {"evə", "002003", "home", "", kF}});
  RunTransferAzPhrases();
  expectClause("time", {"dərsdən sonra", "gəldim", "evə"}, {"105", "001011", "002003"},
               {"after the lesson", "came", "home"});
  EXPECT_EQ(clausePunct(), (std::vector<std::string>{"", ", and", ""}));
}

TEST_F(CombinedClausesTest, ANumberBeforeAUnitIsANounGroupBeforeThePostposition) {
  // The number rule comes first in the turn of the unit, so "3 days" is a noun group
  // that the postposition takes, and the verb then takes the group.
  setClause({{"3", "006", "3", "", kF}, {"gün", "002", "day", "", kF},
             {"əvvəl", "011", "before", "", kF}, {"gəldim", "001011", "came", "", kF}});
  RunTransferAzPhrases();
  expectClause("number and postposition", {"gəldim"}, {"001011"},
               {"came before #-(the) 3 days"});
}

TEST_F(CombinedClausesTest, ABeClauseFromTheScanThenTheAdverbMovesToItsVerb) {
  setClause({{"o", "003", "he", "", kF}, {"müəllim", "002", "teacher", "", kF},
             {"olduğundan", "002", "being", "", kF}, {"tez", "005", "soon", "", "0000000001"},
             {"gəldi", "001071", "came", "", kF}});
  RunTransferAzPhrases();
  expectClause("be-clause", {"olduğundan", "tez gəldi"}, {"305", "001071"},
               {"as he was/were teacher", "came soon"});
  EXPECT_EQ(clausePunct(), (std::vector<std::string>{",", ""}));
}

TEST_F(CombinedClausesTest, TheNestedRunCombinesAPieceOnItsOwnArrays) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnTFTMain, 2, {{"002 002 002", "G"}})
      .rows(vrn::tblAzEnTFTFraq, 3, {{"G", "002 002", "h"}})
      .rows(vrn::tblAzEnAzin, 4, {{"002", "the", "", ""}})
      .install();
  setClause({{"a", "002", "A", "", kF}, {"b", "002", "B", "", kF}, {"c", "002", "C", "", kF}});
  RunTransferAzPhrases();
  // The piece went through the stage on arrays of its own: its run took the last
  // snapshot, and its closing passes wrote the function words into its own arrays.
  EXPECT_EQ(SnapWordCount, 2);
  EXPECT_EQ(utf8(SnapEn[1]), "A");
  EXPECT_FALSE(State.CombOnceFlag);
  // The piece stands in one slot; the outer closing passes still ran.
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"@@@", "c"}));
  EXPECT_EQ(utf8(ClauseEn[2]), "the #C");
}

TEST_F(CombinedClausesTest, AVerbWhoseMarkedComplementIsMissingIsTriedOnce) {
  setClause({{"ev", "002", "house", "", kF}, {"get", "001", "go [4H]", "", kTakes4}});
  ClauseStemCodes.set(1, "AH");
  RunTransferAzPhrases();
  expectClause("marked", {"ev", "get"}, {"002", "001"}, {"house", "go [4H]"});
  EXPECT_EQ(ClauseFlags[2], "000t000000");
}

}  // namespace
}  // namespace azen::testing
