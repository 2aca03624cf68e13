// The homonymy driver: class order and restart, the four modes, the hidden commas,
// the bound on changes and the fresh last place of every sentence.
#include "enaz/analysis/unEnAzOmonim.h"

#include "OmonimFixture.h"
#include "enaz/analysis/unEnAzTercume.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class Homonymy : public OmonimTest {
protected:
  // A rule of category `type` that always holds at a reading: its place is never 0.
  static std::string always(int id, int type, int priorityClass, std::string_view name, int mode,
                            int target = 0) {
    return ruleLine(id, type, priorityClass, "7~0~0~1~0", name, target, mode);
  }
};

TEST_F(Homonymy, SettledSentencesOnlyHideAndRestoreCommas) {
  storeRule(always(1, 5, 1, "002", 3));
  TCumle s = SentenceBuilder()
                 .word(R("tea", "002000").punct(","))
                 .word(R("and", "008000"))
                 .word(R("milk", "002000").punct(","))
                 .word(R("please", "005000"));
  const TCumle before = s;
  OmonimlikHelliEt(s);
  EXPECT_EQ(s, before);
  EXPECT_EQ(State.EOSay, 0);  // no reading was ambiguous
}

TEST_F(Homonymy, ACommaBeforeAndIsHiddenWhileTheRulesRun) {
  // Settles "run" as a verb only when no comma follows the word two places back.
  storeRule(ruleLine(1, 5, 1, "10~-2~0~1~,", "001", 0, 3));
  TCumle s = SentenceBuilder()
                 .word(R("cats", "002000").punct(","))
                 .word(R("or", "008000"))
                 .word(R("run", "002000").om(5));
  OmonimlikHelliEt(s);
  EXPECT_EQ(s[2].Oxunushlar[0].KodInf.Kod, "001000");
  EXPECT_EQ(s[0].Oxunushlar[0].Durgu, ",");  // back afterwards
  // Before another word the comma stays visible.
  TCumle t = SentenceBuilder()
                 .word(R("cats", "002000").punct(","))
                 .word(R("but", "008000"))
                 .word(R("run", "002000").om(5));
  OmonimlikHelliEt(t);
  EXPECT_EQ(t[2].Oxunushlar[0].OmTip, 5);
}

TEST_F(Homonymy, ChoosingANounMarksAPluralReading) {
  storeRule(always(1, 5, 1, "002", 0));
  TCumle s = SentenceBuilder().word(R("book", "001000").om(5).kok("books").tags(" xyz"));
  s[0].Oxunushlar[0].Metn3 = "book";
  OmonimlikHelliEt(s);
  const TSoz_SB& r = s[0].Oxunushlar[0];
  EXPECT_EQ(r.OmTip, 0);
  ASSERT_EQ(r.EnShekilchiler.size(), 1u);
  EXPECT_EQ(r.EnShekilchiler[0].Kod, "083");
  EXPECT_EQ(r.Bayraq1, 1);
  EXPECT_EQ(r.ShexsMetni, "s3c");
  EXPECT_EQ(r.Teqler, " xyz cem ");
  EXPECT_EQ(r.KodInf.Kod, "002000");
  EXPECT_EQ(s[0].KodInf.Kod, "002000");
}

TEST_F(Homonymy, ChoosingAnotherClassDropsThePluralTag) {
  storeRule(always(1, 5, 1, "004", 0));
  TCumle s = SentenceBuilder().word(
      R("goods", "002000").om(5).kok("goods").tags(" a cem b").row("011200", 1));
  s[0].Oxunushlar[0].Metn3 = "good";
  OmonimlikHelliEt(s);
  EXPECT_EQ(s[0].Oxunushlar[0].Teqler, " a b");
  EXPECT_EQ(s[0].Oxunushlar[0].OmTip, 0);
}

TEST_F(Homonymy, ALongOldCodeOfTheChosenClassComesBack) {
  storeRule(always(1, 5, 1, "002101", 0));
  TCumle s = SentenceBuilder().word(R("x", "002000555").om(5));
  OmonimlikHelliEt(s);
  EXPECT_EQ(s[0].Oxunushlar[0].KodInf.Kod, "002000555");  // "002101" is read as "002000"
  EXPECT_EQ(s[0].KodInf.Kod, "002000555");
}

TEST_F(Homonymy, SettingAClassCodeAndReadingAVerbForm) {
  storeRule(always(1, 5, 1, "001", 3));
  storeRule(always(2, 201, 1, "001000010", 0));  // category 201 applies mode 1 whatever its mode
  TCumle s = SentenceBuilder()
                 .word(R("run", "002000").om(5))
                 .word(R("walked", "004000").om(201).tags(" sso"));
  OmonimlikHelliEt(s);
  EXPECT_EQ(s[0].Oxunushlar[0].KodInf.Kod, "001000");
  EXPECT_EQ(s[1].Oxunushlar[0].KodInf.Kod, "001000010");
  EXPECT_EQ(s[1].KodInf.Kod, "001000010");
  EXPECT_EQ(s[1].Oxunushlar[0].OmTip, 0);
  EXPECT_EQ(s[1].Oxunushlar[0].Teqler, " sso sso");
}

TEST_F(Homonymy, AnotherTypeIsTriedInALaterPass) {
  storeRule(always(1, 5, 1, "", 2, 9));
  storeRule(always(2, 9, 2, "004", 3));
  TCumle s = SentenceBuilder().word(R("x", "002000").om(5));
  OmonimlikHelliEt(s);
  EXPECT_EQ(s[0].Oxunushlar[0].KodInf.Kod, "004000");
  EXPECT_EQ(s[0].Oxunushlar[0].OmTip, 0);
}

TEST_F(Homonymy, TargetTypeZeroStopsTheSearchForThatReading) {
  storeRule(always(1, 5, 1, "", 2, 0));
  storeRule(always(2, 5, 1, "002", 3));  // same class, later: never reached
  storeRule(always(3, 5, 2, "004", 3));  // the next class is
  TCumle s = SentenceBuilder().word(R("x", "001000").om(5));
  OmonimlikHelliEt(s);
  EXPECT_EQ(s[0].Oxunushlar[0].KodInf.Kod, "004000");
}

TEST_F(Homonymy, StrongFeaturesFirstAndTheFirstThatHoldsWins) {
  storeRule(always(1, 5, 0, "006", 3));
  storeRule(always(2, 5, 2, "005", 3));
  storeRule(always(3, 5, 1, "002", 3));
  storeRule(always(4, 5, 1, "004", 3));
  TCumle s = SentenceBuilder().word(R("x", "001000").om(5));
  OmonimlikHelliEt(s);
  EXPECT_EQ(s[0].Oxunushlar[0].KodInf.Kod, "002000");
  // Class 0 is tried last.
  Elametler[5][1].clear();
  Elametler[5][2].clear();
  TCumle t = SentenceBuilder().word(R("x", "001000").om(5));
  OmonimlikHelliEt(t);
  EXPECT_EQ(t[0].Oxunushlar[0].KodInf.Kod, "006000");
}

TEST_F(Homonymy, ARuleWaitsForItsNeighbourToBeSettled) {
  // "x" becomes a noun after a verb; "y" becomes a verb by a weak rule.
  storeRule(ruleLine(1, 5, 1, "2~-1~0~0~001", "002", 0, 3));
  storeRule(always(2, 6, 2, "001", 3));
  TCumle s = SentenceBuilder().word(R("y", "002000").om(6)).word(R("x", "004000").om(5));
  State.MerheleBayragi = false;
  OmonimlikHelliEt(s);
  State.MerheleBayragi = true;
  EXPECT_EQ(s[0].Oxunushlar[0].KodInf.Kod, "001000");
  EXPECT_EQ(s[1].Oxunushlar[0].KodInf.Kod, "002000");
}

TEST_F(Homonymy, WordUnitConditionsSeeEveryChangeOfTheRun) {
  // "x" becomes a noun when the next unit is an adjective, which "y" becomes later.
  storeRule(ruleLine(1, 5, 1, "2~1~64~0~004", "002", 0, 3));
  storeRule(always(2, 6, 2, "004", 3));
  TCumle s = SentenceBuilder().word(R("x", "001000").om(5)).word(R("y", "002000").om(6));
  OmonimlikHelliEt(s);
  EXPECT_EQ(s[1].KodInf.Kod, "004000");
  EXPECT_EQ(s[0].Oxunushlar[0].KodInf.Kod, "002000");
}

TEST_F(Homonymy, TypesTurningBackAndForthEndWithAWarning) {
  storeRule(always(1, 5, 1, "", 2, 6));
  storeRule(always(2, 6, 1, "", 2, 5));
  TCumle s = SentenceBuilder().word(R("x", "002000").om(5).punct(",")).word(R("and", "008000"));
  OmonimlikHelliEt(s);
  EXPECT_TRUE(logContains(u"XƏBƏRDARLIQ! (Omonimlik"));
  const int type = s[0].Oxunushlar[0].OmTip;
  EXPECT_TRUE(type == 5 || type == 6);
  EXPECT_EQ(s[0].Oxunushlar[0].Durgu, ",");  // the sentence goes on whole
}

TEST_F(Homonymy, ATypeOutsideTheStoreIsLoggedPerReading) {
  TCumle s = SentenceBuilder().word(R("x", "002000").om(400));
  OmonimlikHelliEt(s);
  EXPECT_TRUE(logContains(u"SƏHV! (Omonimlik.OmAraşdır - Prioritet: 1 {"));
  EXPECT_EQ(s[0].Oxunushlar[0].OmTip, 400);
}

TEST_F(Homonymy, ThePlaceSetEarlierInTheSentenceCarriesIntoTheRules) {
  // Settles "x" as a noun when the reading after the last place is a noun.
  storeRule(ruleLine(1, 5, 1, "2~10001~0~0~002", "002", 0, 3));
  const TCumle sentence = SentenceBuilder().word(R("x", "004000").om(5)).word(R("tea", "002000"));
  TCumle fresh = sentence;
  OmonimlikHelliEt(fresh);
  EXPECT_EQ(fresh[0].Oxunushlar[0].OmTip, 5) << "no place yet: the rule finds nothing";
  // An earlier stage of the same sentence (the first fixed-expression pass) left the
  // last place on its first reading; homonym resolution counts on from there.
  State.SonYer = {0, 0};
  TCumle after = sentence;
  OmonimlikHelliEt(after);
  EXPECT_EQ(after[0].Oxunushlar[0].OmTip, 0);
  EXPECT_EQ(after[0].Oxunushlar[0].KodInf.Kod, "002000");
}

TEST_F(Homonymy, ASentenceDoesNotInheritTheLastPlaceOfTheOneBefore) {
  // A sentence before left the last place on one of its readings; the sentence driver
  // starts every sentence without one.
  State.SonYer = {3, 1};
  std::u16string translation;
  CumleTercume(u"Tea.", translation);
  EXPECT_FALSE(State.SonYer.isSet());
}

}  // namespace

namespace {

// The homonymy modes re-read readings from the dictionary.
class HomonymyWithDictionary : public OmonimTest {
protected:
  EnAzTables tables;
};

TEST_F(HomonymyWithDictionary, ChoosingAClassRefillsTheReadingFromItsEntry) {
  tables.word("light", "004000", " sif ").codeRow("002000", " ism ", " isq ");
  tables.install();
  storeRule(ruleLine(1, 5, 1, "7~0~0~1~0", "002", 0, 0));
  TCumle s = SentenceBuilder().word(R("light", "004000").om(5).tags(" sif "));
  s[0].Oxunushlar[0].Nomre = 1;
  OmonimlikHelliEt(s);
  const TSoz_SB& r = s[0].Oxunushlar[0];
  EXPECT_EQ(r.KodInf.Kod, "002000");
  EXPECT_EQ(r.KodInf.KodId, EnAzTables::codeRowNumber(1));  // the noun row
  EXPECT_EQ(r.Teqler, " ism ");
  EXPECT_EQ(r.OmTip, 0);
}

TEST_F(HomonymyWithDictionary, AVerbFormIsReadFromItsBaseForm) {
  tables.word("ride", "001000", " fel ");
  tables.install();
  storeRule(ruleLine(2, 203, 1, "7~0~0~1~0", "001000086", 0, 3));
  TCumle s = SentenceBuilder().word(R("riding", "002000").om(203));
  OmonimlikHelliEt(s);
  const TSoz_SB& r = s[0].Oxunushlar[0];
  EXPECT_EQ(r.KodInf.KodId, EnAzTables::codeRowNumber(0));  // re-read as "ride"
  EXPECT_EQ(r.Nomre, 1);
  EXPECT_EQ(r.KodInf.Kod, "001000086");
  EXPECT_EQ(s[0].KodInf.Kod, "001000086");
  EXPECT_EQ(r.OmTip, 0);
}

}  // namespace

namespace {

// The sentence driver runs homonym resolution after morphology, with the stage flag
// cleared while it runs.
TEST_F(HomonymyWithDictionary, TheSentenceDriverSettlesAmbiguousWords) {
  tables.word("boy", "002000").word("reads", "001000", "", "", "", 5).codeRow("002000");
  tables.install();
  // "reads" after a noun is a verb.
  storeRule(ruleLine(5001, 5, 1, "2~-1~0~0~002", "001", 0, 3));
  TCumle_2 record = sentenceFrom("boy reads");
  ASSERT_TRUE(analyseSentence(record));
  // The syntax stage has moved the words into the sentence's clause.
  ASSERT_EQ(record.BudaqCumleler.size(), 1u);
  ASSERT_EQ(record.BudaqCumleler[0].Sozler.size(), 2u);
  const TSoz_SB& reads = record.BudaqCumleler[0].Sozler[1].Oxunushlar[0];
  EXPECT_EQ(reads.KodInf.Kod, "001000");
  EXPECT_EQ(reads.OmTip, 0);
  EXPECT_TRUE(logContains(u"     {əlamət \"reads\" (5) (güclü) id:5001}"));
  EXPECT_TRUE(State.MerheleBayragi);
}

}  // namespace
