/*
 * Tests the frame of the phrase-combination stage: TransferAzPhrases over the global clause
 * arrays, the bounded pass loop, a rule failing mid-run, swapping neighbouring words, the pronoun
 * code list, the blank-delimited list test, and the coordination steps. setClause fills the arrays
 * from word records, and sharedRun wraps them in a CombRun for the single-step tests. The checks
 * read the arrays back through clauseWords, clauseCodes and clauseEnglish. A join empties slots,
 * and compact closes them; a restart begins a new pass over the compacted clause.
 */
#include "CombTestCases.h"

#include "azen/AzEnCodes.h"
#include "azen/combination/TransferAzPhrases.h"
#include "azen/driver/UnAzEnTransfer.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

class CombinationFrameTest : public AzEnEngineTest {};

// Passes every clause array to the stage in the order its parameters take them. The stage writes
// its results back into these same globals, so the tests read them there afterwards.
void runStage() {
  TransferAzPhrases(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                    ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2,
                    ClausePresForms, ClausePastForms, ClausePartForms, ClauseIngForms,
                    ClauseField11, ClausePositions, ClauseDictIndex, ClauseWordCount);
}

// Positions set to 7 and 9 come back as 1 and 2, showing the stage renumbers words in order. The
// words are also copied into the Snap arrays, whose entries are indexed from 1 and whose English
// needs utf8 before comparing.
TEST_F(CombinationFrameTest, ClauseWithoutRulesKeepsItsWordsAndIsSnapshotted) {
  setClause({{"ev", "002", "house", "", "0000000000"}, {"gəl", "001011", "comes", "", "0000000000"}});
  ClausePositions.set(1, "7");
  ClausePositions.set(2, "9");
  runStage();
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"ev", "gəl"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"house", "comes"}));
  EXPECT_EQ(ClausePositions[1], "1");
  EXPECT_EQ(ClausePositions[2], "2");
  EXPECT_EQ(SnapWordCount, 2);
  EXPECT_EQ(SnapCodes[2], "001011");
  EXPECT_EQ(utf8(SnapEn[1]), "house");
}

// With no words the stage still makes its pass, and the word count must still be zero afterwards.
TEST_F(CombinationFrameTest, EmptyClauseMakesOnePassThatFindsNothing) {
  setClause({});
  runStage();
  EXPECT_EQ(ClauseWordCount, 0);
}

// Each postposition adds 065 to the code and puts its English before the slot: üçün gives "for
// #house" and code 002065, then sonra gives "after for #house" and code 002065065.
TEST_F(CombinationFrameTest, RestartBeginsANewPassOnTheCompactedClause) {
  // The first pass joins the first postposition; only a second pass can join the next.
  setClause({{"ev", "002", "house", "", "0000000000"}, {"üçün", "011", "for", "", "0000000000"},
             {"sonra", "011", "after", "", "0000000000"}});
  runStage();
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"ev üçün sonra"}));
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"002065065"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"after for #house"}));
}

TEST_F(CombinationFrameTest, WholeRunGathersSubjectPostpositionAndPossessor) {
  // Pass 1: the subject fills the verb's slot and compacts without a restart, so the
  // later turns see the shifted slots; the possessor then joins the possessed noun
  // (restart). Pass 2: the postposition joins that noun (restart). Pass 3 finds nothing.
  setClause({{"ev", "002", "the house", "", "0000000000"},
             {"gəl", "001011", "mub comes", "", "0000000000"},
             {"bağ", "002080", "garden", "", "0000000000"},
             {"qapı", "002053", "door", "", "0000000000"},
             {"üçün", "011", "for", "", "0000000000"}});
  runStage();
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"ev gəl", "qapı üçün"}));
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"001011", "002065"}));
  // The possessor bağ has left the clause; its English "of the garden" now follows "door", and
  // qapı has lost 053 and gained 065 from üçün.
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"the house comes", "for #the door of the garden"}));
}

// Each case gives how many passes report a change and the bound handed to runPasses.
TEST_F(CombinationFrameTest, PassLoopStopsAtItsBound) {
  struct Case {
    int changedPasses;  // passes after which the pass still reports a change
    int bound;
    int expected;
  };
  // The count includes the pass that first reports no change, so 0 changes give 1 pass and 2
  // changes give 3. A pass that always reports a change stops exactly at the bound, including
  // kMaxCombinationPasses.
  const Case cases[] = {{0, 10, 1}, {2, 10, 3}, {1000000, 10, 10}, {1000000, comb::kMaxCombinationPasses,
                                                                     comb::kMaxCombinationPasses}};
  for (const Case& c : cases) {
    setClause({});
    comb::CombRun r = sharedRun();
    int run = 0;
    const int passes = comb::runPasses(
        r, [&](comb::CombRun& x) { x.changed = ++run <= c.changedPasses; }, c.bound);
    EXPECT_EQ(passes, c.expected) << c.changedPasses << " " << c.bound;
  }
}

TEST_F(CombinationFrameTest, ErrorInARuleEndsTheRunAndTheClauseKeepsItsWrites) {
  // The possessive rules read flag digit 2 of the possessor, which has one digit only.
  setClause({{"ev", "002", "house", "", "0"}, {"qapı", "002053", "door"}});
  ClausePositions.set(1, "5");
  // The rule failure must not escape the stage. The positions were already renumbered to 1 when it
  // happened, and the two words stay unjoined.
  EXPECT_NO_THROW(RunTransferAzPhrases());
  EXPECT_EQ(ClausePositions[1], "1");  // written before the error
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"ev", "qapı"}));
}

// The test exchanges slots 1 and 2 and checks both sides of the rule. Words, codes, English,
// flags, suffix codes, present forms, field 11 and stem codes travel with the word. Punctuation,
// marks, second flags, the dictionary index and the position stay with the slot.
TEST_F(CombinationFrameTest, SwapExchangesTwelveArraysAndLeavesTheRest) {
  // The fields given here are word, code, English, punctuation, flags and marks.
  setClause({{"a", "002", "A", "p1", "f1", "m1"}, {"b", "003", "B", "p2", "f2", "m2"}});
  ClauseSuffixCodes.set(1, "s1");
  ClausePresForms.set(1, "pr1");
  ClauseField11.set(2, "x2");
  ClauseFlags2.set(1, "g1");
  ClauseDictIndex.set(1, 4);
  comb::CombRun r = sharedRun();
  comb::swapWithNext(r, 1);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"b", "a"}));
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"003", "002"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"B", "A"}));
  EXPECT_EQ(ClauseFlags[1], "f2");
  EXPECT_EQ(ClauseSuffixCodes[2], "s1");
  EXPECT_EQ(ClausePresForms[2], "pr1");
  EXPECT_EQ(ClauseField11[1], "x2");
  EXPECT_EQ(ClauseStemCodes[1], "003");
  // These stay with the position.
  EXPECT_EQ(ClausePunct[1], "p1");
  EXPECT_EQ(ClauseMarks[1], "m1");
  EXPECT_EQ(ClauseFlags2[1], "g1");
  EXPECT_EQ(ClauseDictIndex[1], 4);
  EXPECT_EQ(ClausePositions[1], "1");
}

TEST(CombinationCodes, PronounCodeListIsTheQuotedListOf52Entries) {
  // The list is searched with and without blanks around the code, so a lost blank or
  // digit changes which codes count as pronouns.
  const std::string_view list = codes::kPronounCodeList;
  // The exact length guards against a blank or digit being lost from the list.
  EXPECT_EQ(list.size(), 468u);
  int entries = 0;
  for (std::size_t p = 0; p < list.size(); ++p)
    if (list[p] != ' ' && (p == 0 || list[p - 1] == ' ')) ++entries;
  EXPECT_EQ(entries, 52);
  EXPECT_NE(list.find("001026  001061"), std::string_view::npos);
}

// An item counts only when a blank stands on both sides of it. "00" fails in " 001 002 " because
// no blank follows it, and "002" fails in " 002" or "002 " because one blank is missing.
TEST(CombinationCodes, ListTestFindsTheItemBetweenBlanks) {
  struct Case {
    std::string item, list;
    bool in;
  };
  // An empty item matches only where two blanks meet, and an item of several codes matches a run
  // of adjacent entries.
  const Case cases[] = {
      {"002", " 001 002 ", true},       {"00", " 001 002 ", false},
      {"001 002", " 001 002 ", true},   // a run of adjacent entries
      {"002", " 002", false},           {"002", "002 ", false},
      {"", " 001  002 ", true},         // the double blank holds an empty entry
      {"", " 001 002 ", false},         {"02", " 002 02 ", true},
  };
  for (const Case& c : cases)
    EXPECT_EQ(comb::inList(c.item, c.list), c.in) << "'" << c.item << "' in '" << c.list << "'";
}

// i is the word index handed to coordinationSteps, and fires is whether the call should report
// that it gathered anything.
struct CoordCase {
  std::string name;
  std::vector<ClauseWord> clause;
  int i;
  bool fires;
  std::vector<std::string> words, codes, english;
};

TEST_F(CombinationFrameTest, CoordinationStepsGatherCoordinatedWords) {
  AzEnTables tables;
  // The cases show that the comma pair 002, 001036 comes out 002079 while the joined pair 002 və
  // 001036 comes out 003053. The two kinds of join therefore reach different rows.
  tables.rows(vrn::tblAzEnTsbSon, 4,
              {{"001036 002", "", "002", "079"}, {"002 001036", "", "003", "053"}})
      .install();
  // Where the last member has one code more, the joined slot takes that longer code. A joining
  // word first in the clause joins with the empty slot 0, so the result begins with a blank: " və
  // b".
  const std::vector<CoordCase> cases = {
      {"comma list: possessive mark on the first, its codes differing",
       {{"a", "002044", "house", ","}, {"b", "002", "garden"}, {"c", "011", "for"}}, 3, true,
       {"a, b", "c"}, {"002", "011"}, {"our house, garden", "for"}},
      {"comma list whose last member has one code more",
       {{"a", "002", "X", ","}, {"b", "002079", "Y"}, {"c", "011", "for"}}, 3, true,
       {"a, b", "c"}, {"002079", "011"}, {"X, Y", "for"}},
      {"joined pair whose last member has one code more",
       {{"a", "002", "X"}, {"və", "013", "and"}, {"b", "002079", "Y"}, {"c", "011", "for"}}, 4,
       true, {"a və b", "c"}, {"002079", "011"}, {"X and Y", "for"}},
      {"joining word first in the clause joins the empty slot 0",
       {{"və", "013", "and"}, {"b", "002", "Y"}, {"c", "011", "for"}}, 3, true,
       {" və b", "c"}, {"002", "011"}, {" and Y", "for"}},
      {"comma pair the code-pair table knows",
       {{"a", "002", "X", ","}, {"b", "001036", "Y"}, {"c", "011", "for"}}, 3, true,
       {"a, b", "c"}, {"002079", "011"}, {"X, Y", "for"}},
      {"pair around the second joining word alone",
       {{"a", "002053", "X"}, {"ya", "013", "or"}, {"b", "002004053", "Y"}, {"c", "011", "for"}},
       4, true, {"a ya b", "c"}, {"002004053", "011"}, {"X or Y", "for"}},
      {"joined pair the code-pair table knows",
       {{"a", "002", "X"}, {"və", "013", "and"}, {"b", "001036", "Y"}, {"c", "011", "for"}}, 4,
       true, {"a və b", "c"}, {"003053", "011"}, {"X and Y", "for"}},
      {"comma pair of possessed words after the current one",
       {{"a", "002053", "X", ","}, {"b", "002004053", "Y"}}, 1, true, {"a, b"},
       {"002053"}, {"X, Y"}},
      {"joined possessed words after the current one",
       {{"a", "002053", "X"}, {"və", "013", "and"}, {"b", "002004053", "Y"}}, 1, true,
       {"a və b"}, {"002053"}, {"X and Y"}},
      {"nothing coordinated",
       {{"a", "002", "X"}, {"b", "003", "Y"}}, 2, false, {"a", "b"}, {"002", "003"}, {"X", "Y"}},
  };
  for (const CoordCase& c : cases) {
    setClause(c.clause);
    comb::CombRun r = sharedRun();
    // The return value is checked before compact closes the emptied slots. Only after compact do
    // the expected words line up with the clause.
    EXPECT_EQ(comb::coordinationSteps(r, c.i), c.fires) << c.name;
    comb::compact(r);
    expectClause(c.name, c.words, c.codes, c.english);
  }
}

}  // namespace
}  // namespace azen::testing
