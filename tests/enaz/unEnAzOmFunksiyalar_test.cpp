// The condition functions on readings, through the word-level interpreter: one table
// of small sentences and conditions per behaviour.
#include "enaz/analysis/unEnAzOmFunksiyalar.h"

#include "OmonimFixture.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

// It means the money, and Books.
TCumle sampleSentence() {
  TSoz_SB books = R("Books", "002000").suffix("083").punct(".");
  books.QrfInf.Reg = rBkicik;
  books.Bayraq3 = 5;
  TSoz_SB means = R("means", "001000").cats(" fel ");
  means.KodInf.KodSutunlari1 = " ab1 ";
  means.KodInf.KodSutunlari2 = " sm2 ";
  return SentenceBuilder()
      .word(R("It", "003100").tags(" mub "))
      .word(means)
      .word(R("the money", "002000").article(2).tags(" cem ").punct(","))
      .word(R("and", "008000"))
      .word(books);
}

// Every reading function on the sample sentence; each row tests reading 0 of a word.
const Case kReadingCases[] = {
    // 1: suffix code, the last three digits of a nine-digit code, "means" as plural
    {4, "1~0~0~0~083", true},      {1, "1~0~0~0~083", true},     {0, "1~0~0~0~083", false},
    {1, "1~0~0~0~083|100", false},
    // 2: code prefix
    {1, "2~0~0~0~001", true},      {1, "2~0~0~1~001", false},    {2, "2~-1~0~0~003|001", true},
    {1, "2~0~0~0~0011", false},
    // 3: text, lower-cased and trimmed
    {1, "3~0~0~0~ MEANS ", true},  {1, "3~0~0~0~mean", false},
    // 6: readings of the sentence; 7: flat place from the start or the end
    {0, "6~0~0~0~5", true},        {0, "6~0~0~0~4", false},      {4, "7~0~0~0~-1", true},
    {0, "7~0~0~0~1", true},        {1, "7~0~0~0~1|-1", false},
    // 8: article mark or article text; 9: article type
    {2, "8~0~0~0", true},          {1, "8~0~0~0", false},        {2, "9~0~0~0~2", true},
    {2, "9~0~0~0~1", false},
    // 10: punctuation; 11: the byte; 12: person, empty as s3t; 13: homonymy type
    {2, "10~0~0~0~,", true},       {1, "10~0~0~0~,", false},     {4, "11~0~0~0~5", true},
    {0, "12~0~0~0~s3t", true},     {0, "12~0~0~0~s1t", false},   {0, "13~0~0~0~0", true},
    // 14, 15, 21, 25: tags, categories, code columns (substrings)
    {2, "14~0~0~0~cem", true},     {1, "15~0~0~0~fel", true},    {1, "21~0~0~0~ab1", true},
    {0, "21~0~0~0~mub", true},     {1, "25~0~0~0~sm2", true},    {1, "25~0~0~0~fel", true},
    {0, "25~0~0~0~fel", false},
    // 20: letter case; 24: plural
    {4, "20~0~0~0~4", true},       {4, "20~0~0~0~2", false},     {2, "24~0~0~0", true},
    {4, "24~0~0~0", true},         {1, "24~0~0~0", false},
    // Numbers no table lists never hold, negated or not.
    {1, "4~0~0~0", false},         {1, "5~0~0~1", false},        {1, "0~0~0~1", false},
    {1, "26~0~0~1", false},
};

class ReadingFunctions : public OmonimTest {};

TEST_F(ReadingFunctions, EachFunctionOnTheSampleSentence) {
  const TCumle s = sampleSentence();
  for (const Case& c : kReadingCases) {
    TElamet f = feature(c.condition);
    EXPECT_EQ(ElametOdenir(f, s, c.word, 0), c.holds) << c.condition << " at word " << c.word;
  }
}

TEST_F(ReadingFunctions, ANumericTestOfATextArgumentDoesNotHoldAndIsLogged) {
  const TCumle s = sampleSentence();
  for (const char* condition : {"9~0~0~0~abc", "9~0~0~1~abc", "20~0~0~1~x"}) {
    TElamet f = feature(condition, 77);
    EXPECT_FALSE(ElametOdenir(f, s, 2, 0)) << condition;
  }
  EXPECT_TRUE(logContains(
      u"SƏHV! (Omonimlik[ƏLAMƏT ID: 77].CallFunction([9], the money, 2, 0) (EOSay: 1) {"));
}

TEST_F(ReadingFunctions, TextOfAnEdFormComparesItsStem) {
  const TCumle s = SentenceBuilder()
                       .word(R("walked", "001000010").kok("walked").kok2("walk"))
                       .word(R("red", "004000").kok("red"));
  TElamet walk = feature("3~0~0~0~walk");
  EXPECT_TRUE(ElametOdenir(walk, s, 0, 0));
  TElamet red = feature("3~0~0~0~red");
  EXPECT_TRUE(ElametOdenir(red, s, 1, 0));  // no Kok2: the text itself
}

TEST_F(ReadingFunctions, UndecidedWhileTheStageRuns) {
  const TCumle s = SentenceBuilder()
                       .word(R("run", "001000").om(5).tags(" xyz ").person("s1t"))
                       .word(R("ran", "001000010").om(201).tags(" xyz "));
  struct Undecided {
    int word;
    const char* condition;
    bool duringStage, afterStage;
  };
  const Undecided kCases[] = {
      {0, "14~0~0~1~abc", false, true},  // type 5: undecided, even negated
      {0, "14~0~0~0~xyz", false, true},
      {1, "14~0~0~0~xyz", true, true},   // type 201 decides
      {0, "15~0~0~1~abc", false, true},
      {0, "12~0~0~1~s3t", false, true},  // rule B: any unsettled reading
      {1, "12~0~0~1~s1t", false, true},
  };
  for (const Undecided& c : kCases) {
    for (bool stageFlag : {false, true}) {
      State.MerheleBayragi = stageFlag;
      TElamet f = feature(c.condition);
      EXPECT_EQ(ElametOdenir(f, s, c.word, 0), stageFlag ? c.afterStage : c.duringStage)
          << c.condition << " stage flag " << stageFlag;
    }
  }
}

TEST_F(ReadingFunctions, CodeTestOfAnInfinitiveAndOfAmbiguousReadings) {
  const TCumle toGo = SentenceBuilder().word(R("to", "009000")).word(R("go", "001000"));
  TElamet finite = feature("2~99999~0~0~001000");
  EXPECT_FALSE(ElametOdenir(finite, toGo, 0, 0));  // "go" follows "to"
  TElamet verb = feature("2~99999~0~0~001");
  EXPECT_TRUE(ElametOdenir(verb, toGo, 0, 0));

  // While the stage runs, an ambiguous reading matches only when every code row does.
  State.MerheleBayragi = false;
  const TCumle nouns = SentenceBuilder()
                           .word(R("x", "002000").om(7).row("002000", 1).row("002100", 1))
                           .word(R("y", "002000").om(7).row("002000", 1).row("001000", 1))
                           .word(R("z", "001000").om(201).row("001000", 1).row("002000", 1));
  const Case kCases[] = {
      {0, "2~0~0~0~002", true},    // every row a noun
      {1, "2~0~0~0~002", false},   // a verb row: undecided
      {1, "2~0~0~1~002", false},   // undecided is false whatever the negation
      {2, "2~0~0~0~001", false},   // a "-ed" type is undecided
      {0, "2~0~0~1~005", true},    // negated and not even by class bits: the ordinary test
  };
  for (const Case& c : kCases) {
    TElamet f = feature(c.condition);
    EXPECT_EQ(ElametOdenir(f, nouns, c.word, 0), c.holds) << c.condition << " at word " << c.word;
  }
}

class FrequencyTest : public OmonimTest {
protected:
  void SetUp() override {
    OmonimTest::SetUp();
    // Type 7 marks the classes "001000" (line 0) and "002" (line 1).
    vrnpack::fillTable(tblOmTipler, 2, {{"7", "1100000000000000000000000"}}, {1});
  }
  void TearDown() override {
    tblOmTipler.Clear();
    OmonimTest::TearDown();
  }
};

TEST_F(FrequencyTest, TheShareOfAMarkedRowNamesTheFeature) {
  const TCumle s = SentenceBuilder().word(
      R("book", "002000").om(7).row("002000", 3).row("001000", 1).row("005000", 50));
  TElamet f = feature("22~0~0~0~60");
  EXPECT_TRUE(ElametOdenir(f, s, 0, 0));
  EXPECT_EQ(f.name, "002");  // 3 of 4: 75 %
  EXPECT_EQ(State.TapilanSBYeri, 0);
  TElamet high = feature("22~0~0~0~80");
  high.name = "old";
  EXPECT_FALSE(ElametOdenir(high, s, 0, 0));
  EXPECT_EQ(high.name, "");
  TElamet negated = feature("22~0~0~1~80");
  EXPECT_TRUE(ElametOdenir(negated, s, 0, 0));
}

TEST_F(FrequencyTest, FalseOutrightCases) {
  const Case kCases[] = {
      {0, "22~0~0~1~60", false},  // a row of 100 %: false even negated
      {1, "22~0~0~1~60", false},  // no marked weight at all
      {2, "22~0~0~1", false},     // no threshold
      {2, "22~0~0~1~x", false},   // a threshold that is no number
      {2, "22~999~0~1~10", false},  // the list must hold exactly one reading
  };
  const TCumle s = SentenceBuilder()
                       .word(R("a", "002000").om(7).row("002000", 4).row("005000", 1))
                       .word(R("b", "002000").om(7).row("002000", 0).row("001000", 0))
                       .word(R("c", "002000").om(7).row("002000", 1).row("001000", 1));
  for (const Case& c : kCases) {
    TElamet f = feature(c.condition);
    EXPECT_EQ(ElametOdenir(f, s, c.word, 0), c.holds) << c.condition << " at word " << c.word;
  }
}

TEST(ReadingTests, SmallTestsOfTheRecordRoutines) {
  TSB readings{R("in", "007000"), R("x", "002000")};
  EXPECT_TRUE(OxunushdaKod007(readings));
  readings.erase(readings.begin());
  EXPECT_FALSE(OxunushdaKod007(readings));
  EXPECT_TRUE(SBdeFekVar(R("x", "001").tags(" fek ")));
  EXPECT_FALSE(SBdeFemVar(R("x", "001").tags(" fek ")));
  EXPECT_TRUE(SBdeFemVar(R("x", "001").tags(" fem ")));
}

TEST(FunctionTables, LevelsListTheirOwnNumbers) {
  EXPECT_NE(readingFunction(13), nullptr);
  EXPECT_EQ(clauseFunction(13), nullptr);  // homonymy type: readings only
  EXPECT_EQ(wordUnitFunction(17), nullptr);
  EXPECT_NE(clauseFunction(17), nullptr);  // clause type: clause level only
  EXPECT_EQ(wordUnitFunction(23), SozYeriVar);
  EXPECT_EQ(readingFunction(16), nullptr);
}

}  // namespace
