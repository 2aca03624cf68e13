// The clause-level interpreter: where it differs from the word level, the word and
// clause functions, and its three entry points.
#include "enaz/analysis/unEnAzOmonim_part2.h"

#include "OmonimFixture.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class ClauseLevel : public OmonimTest {
protected:
  // Two clauses; clause 1 has one part: "he quickly , did not @go home".
  TBudaqCumleMassivi clauses() const {
    TBudaqCumleMassivi c(2);
    c[0].Tip = " ctneq ";
    c[0].Durgu = ",";
    THCumle part;
    part.Sozler = SentenceBuilder()
                      .word(R("he", "003100").person(""))
                      .word(R("quickly", "005000").punct(","))
                      .word(R("did", "001500"))
                      .word(R("not", "009000").tags(" hin "))
                      .word(R("go", "001000086"))
                      .word(R("home", "002000"));
    part.Sozler[4].NeticeMetni = "@";
    c[1].Hisseler.push_back(part);
    c[1].Sozler = part.Sozler;
    c[1].Tip = " ctemr ";
    c[1].Durgu = ".";
    return c;
  }
  bool holds(int w, std::string_view conditions, int id = 5000) {
    TElamet f = feature(conditions, id);
    return ElametOdenirBM(f, clauses_, 1, 0, w, rows_);
  }
  TBudaqCumleMassivi clauses_ = clauses();
  TBirleshmeler rows_;
};

TEST_F(ClauseLevel, DiffersFromTheWordLevel) {
  const Case kCases[] = {
      {5, "2~1~0~1~002", true},       // no neighbour: the negation decides
      {5, "2~1~0~0~002", false},
      {2, "2~-999~1~1~005", true},    // after a comma nothing is collected
      {2, "2~-999~0~0~005", true},    // without the flag the adverb is collected
      {0, "2~2~32~0~009", true},      // two words not counting the adverb
      {0, "2~2~0~0~005", false},
      {2, "2~1~128~0~001", false},    // 0x80 skips 001500 only when counting
      {1, "2~1~128~0~009", true},     // 001500 skipped: "not" is next
      {2, "2~1~256~0~001", true},     // 0x100 skips 009
      {3, "2~1~1073741824~0~002", true},  // "@" words are not counted
      {3, "13~0~0~1~0", false},        // no homonymy-type test at this level
  };
  for (const Case& c : kCases)
    EXPECT_EQ(holds(c.word, c.condition), c.holds) << c.condition << " at word " << c.word;
}

TEST_F(ClauseLevel, StopsNeverFailTheCondition) {
  // The collection to the right of "he" stops at the finite verb's class (flag 4 is
  // "001000"; "go" is "001000086"): the words before it are tested.
  EXPECT_TRUE(holds(0, "2~999~4~0~009"));
  EXPECT_FALSE(holds(0, "2~999~4~0~002"));
  EXPECT_TRUE(holds(0, "2~999~0~0~002"));
  // Flag 1 to the right: the word with punctuation after it is the last one.
  EXPECT_FALSE(holds(0, "2~999~1~0~001"));
  EXPECT_TRUE(holds(0, "2~999~1~0~005"));
  // "@" words are left out of a collection with the flag.
  EXPECT_TRUE(holds(3, "26~999~0~0"));
  EXPECT_FALSE(holds(3, "26~999~1073741824~0"));
}

TEST_F(ClauseLevel, ClauseBoundaryMarksStopCollectionsWhileTheStepRuns) {
  clauses_[1].Hisseler[0].Sozler[3].Oxunushlar[0].QrfInf.CumleSerhedi = 1;
  EXPECT_TRUE(holds(5, "2~-999~0~0~001500"));
  State.SerhedeQederTopla = true;
  EXPECT_FALSE(holds(5, "2~-999~0~0~001500"));
  EXPECT_FALSE(holds(0, "2~999~0~0~009"));
  State.SerhedeQederTopla = false;
}

TEST_F(ClauseLevel, TheHardWiredNextWordFeatures) {
  storeRule(ruleLine(1164, 5, 1, "2~0~0~1~001"));
  storeRule(ruleLine(1165, 5, 1, "2~0~0~0~002"));
  TElamet participle;
  ElametiGotur(1164, participle);
  EXPECT_TRUE(ElametOdenirBM(participle, clauses_, 1, 0, 3, rows_));   // "go" is 001000086
  EXPECT_FALSE(ElametOdenirBM(participle, clauses_, 1, 0, 4, rows_));  // "home" is not
  EXPECT_EQ(participle.satisfied, 0);
  // At the last word the conditions decide.
  EXPECT_TRUE(ElametOdenirBM(participle, clauses_, 1, 0, 5, rows_));
  TElamet past;
  ElametiGotur(1165, past);
  EXPECT_FALSE(ElametOdenirBM(past, clauses_, 1, 0, 3, rows_));
  EXPECT_TRUE(ElametOdenirBM(past, clauses_, 1, 0, 5, rows_));
}

TEST_F(ClauseLevel, WordAndClauseFunctions) {
  clauses_[1].Hisseler[0].Sozler[2].HemcinsQrup = 3;
  clauses_[1].Hisseler[0].Sozler[2].SadeKod = "fel";
  clauses_[1].Hisseler[0].Sozler[5].KodInf.Kod = "002000083";
  clauses_[1].Hisseler[0].Sozler[5].Oxunushlar[0].QrfInf.CumleSerhedi = 1;
  const Case kCases[] = {
      {5, "1~0~0~0~083", true},        // the last three digits of a nine-digit code
      {0, "12~0~0~0~s3t", true},       // no person text counts as s3t
      {0, "3~0~0~0~HE", true},
      {0, "6~0~0~0~6", true},          // readings of the part
      {5, "7~0~0~0~-1", true},         // the last word of the part
      {1, "10~0~0~0~,", true},
      {2, "16~0~0~0~fel", true},
      {2, "18~0~0~0", true},
      {0, "18~999~1~1", true},         // a unit with no group member: only negated
      {0, "18~999~1~0", false},
      {0, "17~0~0~0~ctemr", true},     // the clause's type
      {0, "19~0~0~0~.", true},
      {0, "27~0~0~0~-1", true},        // the last clause
      {0, "27~0~0~0~1", false},
      {5, "28~0~0~0", true},
      {4, "26~0~0~0", true},
  };
  for (const Case& c : kCases)
    EXPECT_EQ(holds(c.word, c.condition), c.holds) << c.condition << " at word " << c.word;
}

TEST_F(ClauseLevel, WordsWithoutASelectedReadingAreFalseOutright) {
  TBudaqCumleMassivi c(1);
  THCumle part;
  part.Sozler = SentenceBuilder().word(R("a", "002000")).word(R("b", "002000"));
  part.Sozler[0].Oxunushlar.clear();
  c[0].Hisseler.push_back(part);
  for (const char* condition : {"3~0~0~1~x", "11~0~0~1~1", "14~0~0~1~x", "15~0~0~1~x", "28~0~0~1"}) {
    TElamet f = feature(condition);
    EXPECT_FALSE(ElametOdenirBM(f, c, 0, 0, 0, rows_)) << condition;
  }
  TElamet person = feature("12~0~0~1~s3t");
  EXPECT_TRUE(ElametOdenirBM(person, c, 0, 0, 0, rows_));  // passes over, not outright
}

TEST_F(ClauseLevel, ExtremePositionsFindNoWord) {
  for (int lastWord : {-1, 2}) {
    State.SonYer.word = lastWord;
    EXPECT_TRUE(holds(0, "2~-2147483648~0~1~x"));
    EXPECT_TRUE(holds(0, "2~2147483647~32~1~x"));
    EXPECT_FALSE(holds(0, "2~2147483647~0~0~x"));
  }
}

TEST_F(ClauseLevel, TheLastPlaceIsAWordOfThePart) {
  EXPECT_TRUE(holds(0, "2~999~0~0~009&2~10001~0~0~001000086"));
  EXPECT_EQ(State.SonYer.word, 4);
}

TEST_F(ClauseLevel, WholeClausesAndPlainWordLists) {
  TElamet f = feature("2~1~0~0~009");
  EXPECT_TRUE(ElametOdenirB(f, clauses_, 1, 2, rows_));
  EXPECT_FALSE(ElametOdenirB(f, clauses_, 1, 6, rows_));
  EXPECT_FALSE(ElametOdenirB(f, clauses_, 1, -1, rows_));
  EXPECT_TRUE(ElametOdenirBM1(f, clauses_[1].Sozler, 2, rows_));
  EXPECT_FALSE(ElametOdenirBM1(f, clauses_[1].Sozler, 9, rows_));
  TElamet clauseType = feature("17~0~0~0~ctemr");
  EXPECT_FALSE(ElametOdenirBM1(clauseType, clauses_[1].Sozler, 0, rows_));  // a list has no type
  TElamet success = feature("2~0~0~0~003", 9, 42, 1);
  EXPECT_TRUE(ElametOdenirB(success, clauses_, 1, 0, rows_));
  EXPECT_TRUE(logContains(u"     {əlamət \"he\" (42) (güclü) id:9 (BM)}"));
}

}  // namespace
