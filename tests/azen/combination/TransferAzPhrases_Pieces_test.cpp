/*
 * Checks predicatePattern and nestedRerun. predicatePattern turns the clause into a text of tokens
 * and the slot of each. nestedRerun looks that text up in tblAzEnTFTMain and cuts it into the
 * pieces tblAzEnTFTFraq lists for the group found. Each piece runs through the stage on its own
 * arrays and is left as one slot with the word @@@ and the joined English. State.CombOnceFlag is
 * set while a rerun runs: a rerun started with it set does nothing, and it stays set when a
 * missing piece throws.
 */
#include "CombTestCases.h"

#include "azen/AzEnState.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

// Uses AzEnEngineTest unchanged.
class PredicatePatternTest : public AzEnEngineTest {};

// All flag digits zero, so no word in these clauses is marked as a name.
const std::string kPieceFlags = "0000000000";

TEST_F(PredicatePatternTest, TokensAndTheirSlots) {
  AzEnTables tables;
  // 001008 has an empty second column, and 001009 has emr, which gives the ! of the command token
  // FX!.
  tables.rows(vrn::tblAzEnXeber, 2, {{"001008", ""}, {"001009", "emr"}}).install();
  struct Case {
    std::string name;
    std::vector<ClauseWord> clause;
    std::string pattern;
    std::vector<int> places;
  };
  // Each token starts with a blank, and a comma after a word stays on that word's token. places
  // need not match tokens one for one. The clause with və gives three tokens but four places, and
  // the last case holds index 4 in a three-word clause. A number gets no token and no place.
  const std::vector<Case> cases = {
      {"noun and a verb the predicate table knows",
       {{"ev", "002", "house"}, {"gəl", "001008", "comes"}}, " 002 FX[0]", {1, 2}},
      {"command form of the predicate table",
       {{"ev", "002", "house"}, {"gəl", "001009", "come"}}, " 002 FX![0]", {1, 2}},
      {"057 form", {{"ev", "002", "house"}, {"gəl", "001057008", "come"}}, " 002 FX[057][0]", {1, 2}},
      {"057 alone reads as a free pronoun", {{"gəl", "001057", "come"}}, " FS[057][0000]", {1}},
      {"011 family before the predicate table",
       {{"gəl", "001008011", "comes"}}, " FB[0000]", {1}},
      {"possessed verb noun", {{"gəl", "001036053", "coming"}}, " M[053][0000]", {1}},
      {"comma and a joining word give the joining word a place",
       {{"a", "002", "A", ","}, {"b", "002053", "B"}, {"və", "013", "and"}, {"c", "002053", "C"}},
       " 002, 053, 053", {1, 2, 3, 4}},
      {"another conjunction is a token of its own",
       {{"a", "002", "A"}, {"ki", "013", "that"}, {"c", "002079", "C"}}, " 002 013 079", {1, 2, 3}},
      {"name marked by flag digit 2, case forms and a predicate-like noun",
       {{"a", "002", "A", "", "0100000000"}, {"b", "002004079", "B"}, {"c", "002032", "C"}},
       " Ad 079 IX", {1, 2, 3}},
      {"free pronoun and a verb form of the 011 family",
       {{"o", "001096", "he"}, {"get", "001008011", "go"}}, " FS[096][0000] FB[0000]", {1, 2}},
      {"numbers have no token", {{"5", "006", "5"}, {"ev", "002", "house"}}, " 002", {2}},
      {"a number's pending comma goes to the next token, with the slot after it",
       {{"5", "006", "5"}, {"və", "013", "and"}, {"ev", "002053", "house"}}, " 053,", {3, 4}},
  };
  for (const Case& c : cases) {
    setClauseWithFlags(c.clause);
    comb::CombRun r = sharedRun();
    const comb::PredicatePattern p = comb::predicatePattern(r);
    EXPECT_EQ(p.text, c.pattern) << c.name;
    EXPECT_EQ(p.places, c.places) << c.name;
  }
}

// Only the digit matching the case before survives: 002003 keeps digit 3, 002079 digit 5 and
// 002005 digit 6. A bare class code clears them all.
TEST_F(PredicatePatternTest, PronounFlagsStayOnlyWhereTheWordsBeforeConfirmThem) {
  struct Case {
    std::string before;  // code of the word before the pronoun
    std::string flags;   // the pronoun's flags before and after
    std::string after;
  };
  const Case cases[] = {
      {"002", "0010110000", "0000000000"},
      {"002003", "0010110000", "0010000000"},
      {"002079", "0010110000", "0000100000"},
      {"002005", "0010110000", "0000010000"},
      {"003", "0010000000", "0000000000"},  // a bare class code is no case form
  };
  for (const Case& c : cases) {
    setClauseWithFlags({{"a", c.before, "A"}, {"o", "001096", "he", "", c.flags}});
    comb::CombRun r = sharedRun();
    comb::predicatePattern(r);
    // Index 2 is the pronoun: these arrays count slots from 1.
    EXPECT_EQ(ClauseFlags[2], c.after) << c.before;
  }
}

// Uses AzEnEngineTest unchanged.
class NestedRerunTest : public AzEnEngineTest {};

// n nouns A, B, C ... and the table rows that cut the first piece of `piece` tokens.
void nouns(int n) {
  std::vector<ClauseWord> clause;
  for (int k = 0; k < n; ++k) {
    // k % 20 keeps letters in a to t, so the words repeat from the 21st noun on.
    const std::string letter(1, static_cast<char>('a' + k % 20));
    clause.push_back({letter, "002", std::string(1, static_cast<char>('A' + k % 20)), "", kPieceFlags});
  }
  setClauseWithFlags(clause);
}

// Each token is three characters plus a separating blank, with no leading blank. So 25 nouns give
// 4·25−1 = 99 characters and 26 give 103.
std::string nounPattern(int n) {
  std::string p;
  for (int k = 0; k < n; ++k) p += (k ? " " : "") + std::string("002");
  return p;
}

// The pattern comes from the current clause, and nestedRerun gets it with the run it came from.
void runRerun() {
  comb::CombRun r = sharedRun();
  const comb::PredicatePattern p = comb::predicatePattern(r);
  comb::nestedRerun(r, p);
}

TEST_F(NestedRerunTest, LongestPatternAcceptedIsOneHundredCharacters) {
  for (const int n : {25, 26}) {  // 99 and 103 characters
    AzEnTables tables;
    tables.rows(vrn::tblAzEnTFTMain, 2, {{nounPattern(n), "G"}})
        .rows(vrn::tblAzEnTFTFraq, 3, {{"G", "002 002", "h1"}})
        .install();
    nouns(n);
    runRerun();
    // At 99 characters the first piece folds two nouns into one slot, leaving 24. At 103 the row
    // is not taken and all 26 stay.
    EXPECT_EQ(ClauseWordCount, n == 25 ? 24 : 26) << n;
    EXPECT_FALSE(State.CombOnceFlag) << n;
  }
}

TEST_F(NestedRerunTest, EqualPiecesTakeSuccessiveOccurrences) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnTFTMain, 2, {{nounPattern(4), "G"}})
      .rows(vrn::tblAzEnTFTFraq, 3, {{"G", "002 002", "h1"}, {"G", "002 002", "h1"}})
      .install();
  nouns(4);
  runRerun();
  // The two equal rows cut successive occurrences, a b and then c d, not the same pair twice.
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"@@@", "@@@"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"A B", "C D"}));
  EXPECT_FALSE(State.CombOnceFlag);
}

TEST_F(NestedRerunTest, ReorderedPieceLeadsWithItsFirstVerbWord) {
  AzEnTables tables;
  const std::string fs = "FS[096][0000]";
  // The main pattern and its one piece are the same text, so all four words form a single piece.
  tables.rows(vrn::tblAzEnTFTMain, 2, {{"002 " + fs + " 002 " + fs, "G"}})
      .rows(vrn::tblAzEnTFTFraq, 3, {{"G", "002 " + fs + " 002 " + fs, "h1"}})
      .install();
  setClauseWithFlags({{"x", "002", "X"}, {"v", "001096", "V"}, {"y", "002", "Y"},
                      {"o", "001096", "W"}});
  runRerun();
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"@@@"}));
  // Each verb word leaves an empty English behind: two blanks where each stood.
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"V X  Y"}));
}

TEST_F(NestedRerunTest, PieceRunsThroughTheStageOnItsOwnArrays) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnTFTMain, 2, {{"002, 053 053", "G"}})
      .rows(vrn::tblAzEnTFTFraq, 3, {{"G", "002, 053", "h"}})
      .install();
  setClauseWithFlags({{"a", "002", "A", ","}, {"b", "002079", "B"}, {"c", "002053", "C"}});
  // Give b a last code the pattern reads as 053 ...
  ClauseCodes.set(2, "002053079053");
  runRerun();
  // ... and the inner run's snapshot shows the piece with the case carried over the comma.
  EXPECT_EQ(SnapWordCount, 2);
  EXPECT_EQ(SnapCodes[1], "002053");
  // a and b form the piece and become @@@; c lies outside it and stays.
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"@@@", "c"}));
  EXPECT_FALSE(State.CombOnceFlag);
}

// A piece without tokens names no slot: it is passed over, the group's other pieces
// run, and the run goes on.
TEST_F(NestedRerunTest, PieceWithoutTokensIsPassedOver) {
  for (const char* empty : {" ", ""}) {
    AzEnTables tables;
    tables.rows(vrn::tblAzEnTFTMain, 2, {{nounPattern(3), "G"}})
        .rows(vrn::tblAzEnTFTFraq, 3, {{"G", empty, "h1"}, {"G", "002 002", "h1"}})
        .install();
    nouns(3);
    EXPECT_NO_THROW(runRerun()) << "[" << empty << "]";
    // The empty piece is passed over, and the second row still folds a and b.
    EXPECT_EQ(clauseWords(), (std::vector<std::string>{"@@@", "c"})) << "[" << empty << "]";
    EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"A B", "C"})) << "[" << empty << "]";
    EXPECT_FALSE(State.CombOnceFlag);
  }
}

TEST_F(NestedRerunTest, SkippedWhileItRunsAndAMissingPieceEndsTheRun) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnTFTMain, 2, {{nounPattern(2), "G"}})
      .rows(vrn::tblAzEnTFTFraq, 3, {{"G", "079", "h1"}})
      .install();
  nouns(2);
  // With the flag set beforehand, the rerun changes nothing.
  State.CombOnceFlag = true;
  EXPECT_NO_THROW(runRerun());
  EXPECT_EQ(ClauseWordCount, 2);
  State.CombOnceFlag = false;
  // Cleared, the rerun looks for the piece 079, which the noun clause lacks, and throws.
  EXPECT_THROW(runRerun(), vrn::RangeError);
  EXPECT_TRUE(State.CombOnceFlag);  // until the next clause's analysis clears it
}

}  // namespace
}  // namespace azen::testing
