// The steps of the syntax stage that the rule store steers: clause boundaries
// (categories 167 and 165), a relative conjunction kept in its clause (166), clause
// types by feature, and features of fixed expressions.
#include "enaz/analysis/unEnAzSintaksis.h"

#include "OmonimFixture.h"
#include "enaz/analysis/unEnAzQSSB.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class SyntaxRules : public OmonimTest {
protected:
  EnAzTables tables;
};

std::vector<std::string> clauseTexts(const TCumle_2& s) {
  std::vector<std::string> texts;
  for (const TBudaqCumle& c : s.BudaqCumleler) texts.push_back(textOf(c.Sozler));
  return texts;
}

TEST_F(SyntaxRules, ClauseEndFeatureOpensAClause) {
  storeRule(ruleLine(7001, 167, 1, "3~0~0~0~who"));
  TCumle_2 s = analysed("boy sees man who reads book",
                        {"002000", "001000", "002000", "003300", "001000", "002000"});
  TCumle scratch;
  EXPECT_TRUE(SintaktikTehlil(s, scratch));
  EXPECT_EQ(clauseTexts(s), (std::vector<std::string>{"boy sees man", "who reads book"}));
  const TBudaqCumle& relative = s.BudaqCumleler[1];
  EXPECT_EQ(std::make_pair(relative.Eded1, relative.Eded2), std::make_pair(3, 5));
  EXPECT_EQ(relative.Sozler[0].Oxunushlar[0].QrfInf.CumleSerhedi, 1);
  EXPECT_FALSE(State.SerhedeQederTopla);
  EXPECT_TRUE(logContains(u"   Cümlə sonu və əvvəli əlamətləri  --------- "));
}

TEST_F(SyntaxRules, ClauseStartFeatureEndsTheInnerClause) {
  storeRule(ruleLine(7001, 167, 1, "3~0~0~0~who"));
  storeRule(ruleLine(7101, 165, 1, "3~0~0~0~sleeps"));
  TCumle_2 s = analysed("man who reads sleeps",
                        {"002000", "003300", "001000", "001000"});
  TCumle scratch;
  SintaktikTehlil(s, scratch);
  // The inner clause ends before "sleeps"; the words around it stay one clause.
  EXPECT_EQ(clauseTexts(s), (std::vector<std::string>{"man sleeps", "who reads"}));
  EXPECT_EQ(s.BudaqCumleler[1].Eded2, 2);
}

TEST_F(SyntaxRules, ClauseEndMovesBackOverAnOpeningAdverb) {
  // "he" ends the clause before it; the adverb after a conjunction belongs to the
  // new clause, and a range that only repeats the conjunction's range is dropped.
  storeRule(ruleLine(7001, 167, 1, "3~0~0~0~he"));
  TCumle_2 s = analysed("boy sleeps and then he reads",
                        {"002000", "001000", "008000", "005000", "003000", "001000"});
  TCumle scratch;
  SintaktikTehlil(s, scratch);
  EXPECT_EQ(clauseTexts(s), (std::vector<std::string>{"boy sleeps", "then he reads"}));
  const TBudaqCumle& second = s.BudaqCumleler.at(1);
  EXPECT_EQ(second.BashSoz.Metn, "and");
  EXPECT_EQ(second.Sozler[0].Oxunushlar[0].QrfInf.CumleSerhedi, 1);
  EXPECT_EQ(second.Sozler[1].Oxunushlar[0].QrfInf.CumleSerhedi, 0);
}

TEST_F(SyntaxRules, RelativeConjunctionStaysWhenItsFeatureHolds) {
  storeRule(ruleLine(7201, 166, 0, "3~0~0~0~what"));
  TCumle_2 kept = analysed("I know what he reads",
                           {"003000", "001000", "008000", "003000", "001000"});
  kept.Sozler[2].Oxunushlar[0].Teqler = "bcu";
  TCumle scratch;
  SintaktikTehlil(kept, scratch);
  ASSERT_EQ(kept.BudaqCumleler.size(), 2u);
  EXPECT_EQ(textOf(kept.BudaqCumleler[1].Sozler), "what he reads");
  EXPECT_EQ(kept.BudaqCumleler[1].Sozler[0].SadeKod, "ism");
  EXPECT_TRUE(kept.BudaqCumleler[1].BashSoz.Metn.empty());

  TCumle_2 head = analysed("I know that he reads",
                           {"003000", "001000", "008000", "003000", "001000"});
  head.Sozler[2].Oxunushlar[0].Teqler = "bcu";
  SintaktikTehlil(head, scratch);
  ASSERT_EQ(head.BudaqCumleler.size(), 2u);
  EXPECT_EQ(textOf(head.BudaqCumleler[1].Sozler), "he reads");
  EXPECT_EQ(head.BudaqCumleler[1].BashSoz.Metn, "that");
  EXPECT_EQ(head.BudaqCumleler[1].Eded1, 3);
}

TEST_F(SyntaxRules, ClauseTypeByTheHeadWordOfTheClause) {
  // The clause's conjunction stands at its front while the types are given.
  storeRule(ruleLine(7301, 1, 1, "3~0~0~0~because"));
  tables.rows(tblCumleTipi, 5, {{"1", "7301", "", "", "ctsbb"}}).install();
  TCumle_2 s = analysed("boy sleeps because he reads",
                        {"002000", "001000", "008000", "003000", "001000"});
  TCumle scratch;
  SintaktikTehlil(s, scratch);
  ASSERT_EQ(s.BudaqCumleler.size(), 2u);
  EXPECT_FALSE(Tapilir(s.BudaqCumleler[0].Tip, "ctsbb"));
  EXPECT_TRUE(Tapilir(s.BudaqCumleler[1].Tip, "ctsbb"));
  EXPECT_EQ(textOf(s.BudaqCumleler[1].Sozler), "he reads");
  EXPECT_TRUE(logContains(u"  Cümlə tipi: ctsbb"));
}

TEST_F(SyntaxRules, FixedExpressionFeaturesAtBothEnds) {
  // Left feature at the first word's reading 0, right feature at the last word's
  // last reading.
  storeRule(ruleLine(7401, 1, 1, "3~0~0~0~at"));
  storeRule(ruleLine(7402, 1, 1, "15~0~0~0~yes"));
  tables.rows(tblQSSB, 8, {{"at #002000", "7401", "7402", "005000", "", "", "", ""}}).install();
  TCumle_2 s = analysed("at last", {"007000", "002000"});
  TSoz_SB second = s.Sozler[1].Oxunushlar[0];
  second.Kateqoriyalar = "yes";
  s.Sozler[1].Oxunushlar.push_back(second);
  EXPECT_TRUE(QSSBleriTap(s));
  // The right feature holds at the first reading only: no fold.
  TCumle_2 notLast = analysed("at last", {"007000", "002000"});
  TSoz_SB plain = notLast.Sozler[1].Oxunushlar[0];
  notLast.Sozler[1].Oxunushlar[0].Kateqoriyalar = "yes";
  notLast.Sozler[1].Oxunushlar.push_back(plain);
  EXPECT_FALSE(QSSBleriTap(notLast));
}

}  // namespace
