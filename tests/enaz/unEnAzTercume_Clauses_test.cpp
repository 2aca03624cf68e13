// The clause routines of the sentence driver and the services for other stages.
#include "enaz/analysis/unEnAzTercume.h"

#include "OmonimFixture.h"
#include "common/AzLetters.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class ClauseRoutines : public OmonimTest {
protected:
  // Tests fill these two tables through vrnpack::fillTable, so they are cleared here to keep one
  // test's rows out of the next, before the base fixture tears down its own state.
  void TearDown() override {
    tblInkarElametininIshi.Clear();
    tblCumleUzvQrmInf.Clear();
    OmonimTest::TearDown();
  }
  // Wraps the words in a clause part and sets Shablon.XeberYeri to the predicate's index; the
  // default -1 means the part has no predicate.
  static THCumle partOf(TCumle words, int predicate = -1) {
    THCumle part;
    part.Sozler = std::move(words);
    part.Shablon.XeberYeri = predicate;
    return part;
  }
};

// With one clause the full stop stays on the word. With two, the comma of the first part that
// holds words moves to the clause and leaves the word; the empty part before it is passed over.
TEST_F(ClauseRoutines, PunctuationMovesToTheClauseOnlyWithTwoClauses) {
  TBudaqCumleMassivi one(1);
  one[0].Hisseler.push_back(partOf(SentenceBuilder().word(R("go", "001000").punct("."))));
  SadeCumleDurgusu(one);
  EXPECT_EQ(one[0].Hisseler[0].Sozler[0].Oxunushlar[0].Durgu, ".");
  EXPECT_EQ(one[0].Durgu, "");

  TBudaqCumleMassivi two(2);
  two[0].Hisseler.push_back(partOf({}));
  two[0].Hisseler.push_back(partOf(SentenceBuilder().word(R("came", "001000").punct(","))));
  two[0].Hisseler.push_back(partOf(SentenceBuilder().word(R("x", "002000").punct(";"))));
  two[1].Hisseler.push_back(partOf(SentenceBuilder().word(R("went", "001000"))));
  SadeCumleDurgusu(two);
  EXPECT_EQ(two[0].Durgu, ",");
  EXPECT_EQ(two[0].Hisseler[1].Sozler[0].Oxunushlar[0].Durgu, "");
  EXPECT_EQ(two[0].Hisseler[2].Sozler[0].Oxunushlar[0].Durgu, ";");  // only the first part
  EXPECT_EQ(two[1].Durgu, "");
}

TEST_F(ClauseRoutines, NegationGoesToTheNearestVerbBefore) {
  // Maps feature 7002 to -100 and 7003 to 1; the rules stored next give each feature its
  // conditions.
  vrnpack::fillTable(tblInkarElametininIshi, 2, {{"7002", "-100"}, {"7003", "1"}});
  storeRule(ruleLine(7002, 102, 1, "3~0~0~0~not&2~-1~0~0~005"));
  storeRule(ruleLine(7003, 102, 1, "3~0~0~0~not"));
  THCumle part = partOf(SentenceBuilder()
                            .word(R("he", "003100"))
                            .word({R("has", "001500"), R("has", "002000")})
                            .word(R("really", "005000"))
                            .word(R("not", "009000").tags(" hin"))
                            .word(R("gone", "001000086")));
  // The predicate index given is 4 ("gone"), yet the negation lands on "has", skipping the adverb
  // "really"; "gone" keeps its empty tags.
  InkarArtir(part, 4, {});
  // Feature 7002 (-100): the nearest verb reading before, its readings last first.
  EXPECT_EQ(part.Sozler[1].Oxunushlar[0].Teqler, " ink");
  // Only the 001500 reading of "has" takes " ink"; its 002000 reading stays untagged.
  EXPECT_EQ(part.Sozler[1].Oxunushlar[1].Teqler, "");
  EXPECT_EQ(part.Sozler[4].Oxunushlar[0].Teqler, "");
  // The log names the word that took the negation, after five blanks and a "!".
  EXPECT_TRUE(logContains(u"     !has"));

  // Without the adverb feature 7003 holds: the reading one place on.
  THCumle plain = partOf(SentenceBuilder()
                             .word(R("not", "009000").tags(" hin"))
                             .word(R("gone", "001000086")));
  // No predicate here (-1), so feature 7003 chooses the word after "not", which is "gone" at index
  // 1.
  InkarArtir(plain, -1, {});
  EXPECT_EQ(plain.Sozler[1].Oxunushlar[0].Teqler, " ink");
}

// A "not" with no predicate and no holding feature gets the single meaning "yox" and logs a
// warning. Once a predicate index is set, the predicate's reading takes " ink" instead, and a
// different warning is logged.
TEST_F(ClauseRoutines, ALoneNotWithoutAPredicateBecomesNo) {
  THCumle part = partOf(SentenceBuilder().word(R("not", "009000").tags(" hin")).word(R("now", "005000")));
  InkarArtir(part, -1, {});
  ASSERT_EQ(part.Sozler[0].Oxunushlar[0].Menalar.size(), 1u);
  EXPECT_EQ(part.Sozler[0].Oxunushlar[0].Menalar[0].AzSoz, vrn::azFromUtf8("yox"));
  EXPECT_TRUE(logContains(u"XƏBƏRDARLIQ: \"İnkar artırıla bilmədi\" {Heç bir əlamət ödənmir və XeberPos=-1}"));
  // With a predicate the predicate's reading takes the negation.
  THCumle withVerb = partOf(SentenceBuilder().word(R("not", "009000").tags(" hin")).word(R("go", "001000")), 1);
  InkarArtir(withVerb, 1, {});
  EXPECT_EQ(withVerb.Sozler[1].Oxunushlar[0].Teqler, " ink");
  EXPECT_TRUE(logContains(u"XƏBƏRDARLIQ: \"İnkar tapılmayıb xəbərə artırıldı\""));
}

// A word whose readings are "to" and "not" holds its own negation: the check returns true, sets id
// to 100000 and clears the " hin" tag of the "not" reading.
TEST_F(ClauseRoutines, ToNotIsItsOwnNegation) {
  THCumle part = partOf(SentenceBuilder().word({R("to", "009000"), R("not", "009000").tags(" hin")}));
  int id = 0;
  EXPECT_TRUE(InkarElametiniYoxla(part, 0, 1, id, 1));
  EXPECT_EQ(id, 100000);
  EXPECT_EQ(part.Sozler[0].Oxunushlar[1].Teqler, "");
}

// Only the clause whose Tip is " ctemr " (blanks included) loses the subject's English text and
// root; the " ctneq " clause keeps "you".
TEST_F(ClauseRoutines, AnImperativeSubjectLosesItsTexts) {
  TBudaqCumleMassivi clauses(2);
  for (TBudaqCumle& c : clauses)
    c.Hisseler.push_back(partOf(SentenceBuilder().word(R("you", "003100").tags(" sxh")).word(R("go", "001000"))));
  clauses[0].Tip = " ctemr ";
  clauses[1].Tip = " ctneq ";
  EmrEvezliyiniSil(clauses);
  const TSoz_SB& dropped = clauses[0].Hisseler[0].Sozler[0].Oxunushlar[0];
  EXPECT_EQ(dropped.EnMetn, "");
  EXPECT_EQ(dropped.Kok, "");
  EXPECT_EQ(dropped.KodInf.Kod, "003100");  // the word stays
  EXPECT_EQ(clauses[0].Hisseler[0].Sozler.size(), 2u);
  EXPECT_EQ(clauses[1].Hisseler[0].Sozler[0].Oxunushlar[0].EnMetn, "you");
}

// Rules 11, 12 and 13 test code 002, the word "book" and the word "pen". For "book" (002000), row
// 11 holds and adds "aaa", and row 12 holds and adds "bbb". Row "13 11" fails at 13. Row 001 is
// for another code. So " x  " becomes " x aaa bbb ".
TEST_F(ClauseRoutines, GrammaticalInformationTagsEveryHoldingFeatureOfARow) {
  storeRule(ruleLine(11, 150, 1, "2~0~0~0~002"));
  storeRule(ruleLine(12, 150, 1, "3~0~0~0~book"));
  storeRule(ruleLine(13, 150, 1, "3~0~0~0~pen"));
  vrnpack::fillTable(tblCumleUzvQrmInf, 3,
                     {{"002", "11", "aaa"}, {"002", "12", "bbb"}, {"002", "13 11", "ccc"}, {"001", "11", "ddd"}});
  THCumle part = partOf(SentenceBuilder().word(R("book", "002000").tags(" x  ")));
  QrammatikTehlil(part);
  // Two rows hold; the third stops at its first feature.
  EXPECT_EQ(part.Sozler[0].Oxunushlar[0].Teqler, " x aaa bbb ");
  EXPECT_TRUE(logContains(u"     <book 002 11 aaa>"));

  // A feature id that is not a number ("x1") makes the pass log its error.
  vrnpack::fillTable(tblCumleUzvQrmInf, 3, {{"002", "x1", "aaa"}});
  QrammatikTehlil(part);
  EXPECT_TRUE(logContains(u"SƏHV! QrammatikTehlil() {"));
}

// Both readings list 2 in IDler, the index of join in Birleshmeler1, so the combination's log line
// shows both.
TEST_F(ClauseRoutines, TheDebugViewsOfCombinationsAndClauses) {
  TCumle_2 sentence;
  TBirleshme1 join;
  join.Nov = 5;
  join.Qayda = 3;
  join.Kod = "002";
  join.SolIndeks = 0;
  join.SagIndeks = 1;
  sentence.Birleshmeler.Birleshmeler1 = {TBirleshme1{}, TBirleshme1{}, join};
  TSoz_SB big = R("big", "004000");
  big.IDler = {0, 2};
  TSoz_SB dog = R("dog", "002000");
  dog.IDler = {1, 2};
  sentence.BudaqCumleler.resize(1);
  sentence.BudaqCumleler[0].Tip = "ctneq";
  sentence.BudaqCumleler[0].Hisseler.push_back(partOf(SentenceBuilder().word({big, dog})));
  BirleshmeleriGoster(sentence);
  EXPECT_TRUE(logContains(u"     Birləşmə[Tip:5][ID:3][Kod:002] [big] [dog]"));
  // The clause view prints the clause's words, then its Tip.
  HemcinsCumleleriGoster(sentence.BudaqCumleler);
  EXPECT_TRUE(logContains(u"      big dog  Tip = ctneq"));
}

}  // namespace
