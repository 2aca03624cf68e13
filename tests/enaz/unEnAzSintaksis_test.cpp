// The syntax stage over small sentences: the phrase chunker's trees, the clause
// builder's ranges, conjunctions, clause types and their completions, apposition.
#include "enaz/analysis/unEnAzSintaksis.h"

#include "EnAzBuilders.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "tables/UnDmEnAzDataModule.h"

#include "common/PascalString.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace enaz;
using namespace enaz::testing;

namespace {

class Syntax : public EnAzEngineTest {};

// A sentence of words and codes as the driver hands it to the stage: every word its
// own combination row.
void setComma(TSoz& w) { w.Oxunushlar.back().Durgu = ","; }
void setTags(TSoz& w, std::string tags) { w.Oxunushlar[0].Teqler = std::move(tags); }

bool hasTag(const TSoz& w, std::string_view tag) {
  return std::any_of(w.Oxunushlar.begin(), w.Oxunushlar.end(),
                     [&](const TSoz_SB& r) { return Tapilir(r.Teqler, tag); });
}

// ---------------------------------------------------------------------------
// Chunker.

TEST_F(Syntax, SubjectAndPredicateOfASimpleClause) {
  TCumle_2 s = analysed("boy reads book", {"002000", "001000", "002000"});
  TShablonInf info;
  ShablonInfTap(s.Sozler, s.Birleshmeler, info);
  EXPECT_EQ(info.XeberYeri, 1);
  EXPECT_EQ(info.MubtedaYeri, 0);
  EXPECT_TRUE(hasTag(s.Sozler[1], " xeb"));
  EXPECT_TRUE(hasTag(s.Sozler[0], " mub"));
  EXPECT_FALSE(hasTag(s.Sozler[2], "xeb") || hasTag(s.Sozler[2], "mub"));
  const TBirleshmeler2& rows = s.Birleshmeler.Birleshmeler2;
  // Three leaves, the verb group over "reads book", the clause node.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[3].Nov, 70);
  EXPECT_EQ(rows[3].Uzvler, (intarray{1, 2}));
  EXPECT_EQ(rows[3].BashUzv, s.Sozler[1].Nomre);
  EXPECT_EQ(rows[4].Nov, 100);
  EXPECT_EQ(rows[4].BashUzv, -1);
  EXPECT_EQ(info.Eded4, 4);
  EXPECT_EQ(s.Sozler[2].Indeksler, (intarray{2, 3, 4}));
  EXPECT_EQ(s.Sozler[0].Indeksler, (intarray{0, 4}));
}

TEST_F(Syntax, PrepositionalPhrasesNestFromTheRight) {
  TCumle_2 s = analysed("in house of king", {"007000", "002000", "007000", "002000"});
  TShablonInf info;
  ShablonInfTap(s.Sozler, s.Birleshmeler, info);
  const TBirleshmeler2& rows = s.Birleshmeler.Birleshmeler2;
  ASSERT_EQ(rows.size(), 7u);
  EXPECT_EQ(rows[4].Nov, 60);  // "of king"
  EXPECT_EQ(rows[4].Uzvler, (intarray{2, 3}));
  EXPECT_EQ(rows[5].Nov, 50);  // "house of king"
  EXPECT_EQ(rows[5].Uzvler, (intarray{1, 4}));
  EXPECT_EQ(rows[6].Nov, 60);  // the whole
  EXPECT_EQ(rows[6].Uzvler, (intarray{0, 5}));
  EXPECT_EQ(info.Eded4, 6);
  EXPECT_EQ(info.XeberYeri, -1);
  EXPECT_EQ(info.MubtedaYeri, -1);
}

TEST_F(Syntax, OneWordClauseKeepsItsLeafAsRoot) {
  TCumle_2 s = analysed("go", {"001000"});
  s.Birleshmeler.Birleshmeler2.resize(3);  // rows of earlier clauses keep their places
  TShablonInf info;
  ShablonInfTap(s.Sozler, s.Birleshmeler, info);
  EXPECT_EQ(s.Birleshmeler.Birleshmeler2.size(), 4u);
  EXPECT_EQ(info.Eded4, 3);
  EXPECT_EQ(info.XeberYeri, -1);
}

TEST_F(Syntax, NounDoesNotTakeAnIntoPhrase) {
  TCumle_2 into = analysed("man into room", {"002000", "007000", "002000"});
  TCumle_2 in = analysed("man in room", {"002000", "007000", "002000"});
  TShablonInf info;
  ShablonInfTap(into.Sozler, into.Birleshmeler, info);
  ShablonInfTap(in.Sozler, in.Birleshmeler, info);
  auto kinds = [](const TBirleshmeler2& rows) {
    std::vector<int> k;
    for (const TBirleshme2& r : rows) k.push_back(r.Nov);
    return k;
  };
  EXPECT_EQ(kinds(into.Birleshmeler.Birleshmeler2), (std::vector<int>{0, 0, 0, 60, 100}));
  EXPECT_EQ(kinds(in.Birleshmeler.Birleshmeler2), (std::vector<int>{0, 0, 0, 60, 50}));
}

// "from London to Paris": the noun before the "to" phrase does not take it when the
// phrase before the noun is a "from" phrase. The phrase before is found by its own
// row, also when rows of earlier clauses stand before this clause's rows.
TEST_F(Syntax, FromToPairIsFoundByThePhraseNotByTheRowIndex) {
  for (const int earlierRows : {0, 4}) {
    TCumle_2 s = analysed("flight from London to Paris",
                          {"002000", "007000", "002000", "007000", "002000"});
    s.Birleshmeler.Birleshmeler2.resize(earlierRows);
    TShablonInf info;
    ShablonInfTap(s.Sozler, s.Birleshmeler, info);
    const TBirleshmeler2& rows = s.Birleshmeler.Birleshmeler2;
    const int london = earlierRows + 2;
    const bool londonTookTo = std::any_of(rows.begin(), rows.end(), [&](const TBirleshme2& r) {
      return r.Nov == 50 && !r.Uzvler.empty() && r.Uzvler[0] == london;
    });
    EXPECT_FALSE(londonTookTo) << "earlier rows: " << earlierRows;
    // The two prepositional phrases join (rule of two phrases, flag 0).
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const TBirleshme2& r) {
      return r.Nov == 60 && r.Bayraq == 0;
    })) << "earlier rows: " << earlierRows;
  }
}

TEST_F(Syntax, FoldingOfSimplifiedCodes) {
  TTerkibler items;
  for (const char* c : {"szo", "ism", "fsi", "ism", "crd", "ism"}) items.push_back({c, "", 0});
  EXPECT_TRUE(TerkibleriBirleshdir(items));
  std::vector<std::string> left;
  for (const TTerkib& t : items) left.push_back(t.Kod);
  // "crd ism" after an "ism" is no run of its own; "ism fsi ism" folds, and the
  // nested search stops at the "szo" before it.
  EXPECT_EQ(left, (std::vector<std::string>{"szo", "ism", "crd", "ism"}));
  EXPECT_EQ(items[1].Kodlar, "fsi ism");
  EXPECT_EQ(items[1].Say, 2);

  TTerkibler plain = {{"ism", "", 0}, {"szo_tn", "", 0}, {"ism", "", 0}};
  EXPECT_FALSE(TerkibleriBirleshdir(plain));
  EXPECT_EQ(plain.size(), 3u);
}

// ---------------------------------------------------------------------------
// Clause building.

TEST_F(Syntax, TwoClausesJoinedByAConjunction) {
  TCumle_2 s = analysed("boy reads book and girl writes letter",
                        {"002000", "001000", "002000", "008000", "002000", "001000", "002000"});
  setTags(s.Sozler[3], "bhm");
  TCumle scratch;
  EXPECT_TRUE(SintaktikTehlil(s, scratch));
  EXPECT_TRUE(s.Sozler.empty());
  ASSERT_EQ(s.BudaqCumleler.size(), 2u);
  const TBudaqCumle& first = s.BudaqCumleler[0];
  const TBudaqCumle& second = s.BudaqCumleler[1];
  EXPECT_EQ(textOf(first.Sozler), "boy reads book");
  EXPECT_EQ(textOf(second.Sozler), "girl writes letter");
  EXPECT_EQ(std::make_pair(first.Eded1, first.Eded2), std::make_pair(0, 2));
  EXPECT_EQ(std::make_pair(second.Eded1, second.Eded2), std::make_pair(4, 6));
  EXPECT_TRUE(first.BashSoz.Metn.empty());
  EXPECT_EQ(first.BashSoz.Oxunushlar.at(0).Teqler, "bbg");
  EXPECT_EQ(second.BashSoz.Metn, "and");
  for (const TBudaqCumle* c : {&first, &second}) {
    EXPECT_TRUE(Tapilir(c->Tip, "ctneq"));
    EXPECT_EQ(c->Eded6, 0);
    EXPECT_EQ(c->Eded7, 1);
    ASSERT_EQ(c->Hisseler.size(), 1u);
    const THCumle& part = c->Hisseler[0];
    EXPECT_EQ(part.Shablon.XeberYeri, 1);
    EXPECT_EQ(part.Shablon.MubtedaYeri, 0);
    EXPECT_TRUE(hasTag(part.Sozler[1], " xeb"));
    EXPECT_TRUE(hasTag(part.Sozler[0], " mub"));
    EXPECT_EQ(part.Sozler[0].SadeKod, "002000");
  }
}

TEST_F(Syntax, CommaCutsAndAFinalConjunctionKeepsItsPlace) {
  // A line cut off after "and": the conjunction is a clause of its own, last, so that
  // every word the user typed is translated.
  TCumle_2 s = analysed("boy reads girl writes and",
                        {"002000", "001000", "002000", "001000", "008000"});
  setComma(s.Sozler[1]);
  TCumle scratch;
  SintaktikTehlil(s, scratch);
  ASSERT_EQ(s.BudaqCumleler.size(), 3u);
  EXPECT_EQ(textOf(s.BudaqCumleler[0].Sozler), "boy reads");
  EXPECT_EQ(textOf(s.BudaqCumleler[1].Sozler), "girl writes");
  EXPECT_EQ(s.BudaqCumleler[1].Eded2, 3);
  EXPECT_EQ(textOf(s.BudaqCumleler[2].Sozler), "and");
  EXPECT_EQ(s.BudaqCumleler[2].Eded1, 4);
}

TEST_F(Syntax, TwoLeadingConjunctionsAndASecondFiniteVerb) {
  // After the comma "but" does not cut and "if" after it neither: the range begins
  // with two conjunctions.
  TCumle_2 s = analysed("boy reads but if girl writes sings",
                        {"002000", "001000", "008000", "008000", "002000", "001000", "001000"});
  setComma(s.Sozler[1]);
  TCumle scratch;
  SintaktikTehlil(s, scratch);
  std::vector<std::string> texts, heads;
  for (const TBudaqCumle& c : s.BudaqCumleler) {
    texts.push_back(textOf(c.Sozler));
    heads.push_back(c.BashSoz.Metn);
  }
  // "but" stands alone; "if" heads "girl writes"; "sings" is split off as a clause of
  // its own typed "ctikf".
  EXPECT_EQ(texts, (std::vector<std::string>{"boy reads", "but", "girl writes", "sings"}));
  EXPECT_EQ(heads, (std::vector<std::string>{"", "", "if", ""}));
  EXPECT_TRUE(Tapilir(s.BudaqCumleler[3].Tip, "ctikf"));
  EXPECT_EQ(s.BudaqCumleler[3].Eded1, 6);
}

TEST_F(Syntax, BhmConjunctionBeforeAVerbDoesNotCutWhileOnePositionIsPending) {
  // "boy, who reads and writes, sleeps": the comma before the "btb" word opens a
  // pending place; the "bhm" conjunction before the verb "writes" then does not cut.
  TCumle_2 s = analysed("boy who reads and writes sleeps",
                        {"002000", "008000", "001000", "008000", "001000", "001000"});
  setComma(s.Sozler[0]);
  setTags(s.Sozler[1], "btb");
  setTags(s.Sozler[3], "bhm");
  EXPECT_TRUE(SagdaFelVar(s.Sozler, 1));
  EXPECT_TRUE(NovbetiSozFeldir(s.Sozler, 3));
  BolunenCumle = s.Sozler;
  TBudaqCumleMassivi clauses;
  SadeCumlelereBol(s, s.Birleshmeler, clauses, s.HemcinsUzvler);
  std::vector<std::string> texts;
  for (const TBudaqCumle& c : clauses) texts.push_back(textOf(c.Sozler));
  // One primary range; the second and third finite verbs split it.
  EXPECT_EQ(texts.front(), "boy who reads and");
}

// ---------------------------------------------------------------------------
// Types, completions, apposition.

class SyntaxTables : public Syntax {
protected:
  EnAzTables tables;
};

TEST_F(SyntaxTables, ClauseTypesNeedATestAndTheirNeighbours) {
  // Record 1: any clause with a clause before it. Record 2 (-2 both sides) fits any
  // clause of a sentence of several, and never one alone.
  tables.rows(tblCumleTipi, 5,
              {{"1", "", "-1", "", "ctsec"}, {"2", "", "-2", "-2", "ctmbs"}}).install();
  TCumle_2 s = analysed("reads book, writes letter", {"001000", "002000", "001000", "002000"});
  setComma(s.Sozler[1]);
  TCumle scratch;
  SintaktikTehlil(s, scratch);
  ASSERT_EQ(s.BudaqCumleler.size(), 2u);
  EXPECT_TRUE(Tapilir(s.BudaqCumleler[0].Tip, "ctmbs"));
  EXPECT_FALSE(Tapilir(s.BudaqCumleler[0].Tip, "ctsec"));
  EXPECT_TRUE(Tapilir(s.BudaqCumleler[1].Tip, "ctsec"));
  // The subjectless first clause got the placeholder subject.
  const TBudaqCumle& c = s.BudaqCumleler[0];
  ASSERT_EQ(c.Sozler.size(), 3u);
  const TSoz& placeholder = c.Sozler[0];
  EXPECT_EQ(placeholder.Nomre, -1);
  EXPECT_EQ(placeholder.KodInf.Kod, "002000");
  EXPECT_EQ(placeholder.SadeKod, "ism");
  EXPECT_TRUE(hasTag(placeholder, " s3t"));
  ASSERT_EQ(placeholder.Oxunushlar[0].IDler.size(), 1u);
  const int row = placeholder.Oxunushlar[0].IDler[0];
  EXPECT_EQ(s.Birleshmeler.Birleshmeler1.at(row).ID, row);
  EXPECT_EQ(c.Hisseler.at(0).Shablon.XeberYeri, 1);
  EXPECT_EQ(c.Hisseler.at(0).Shablon.MubtedaYeri, 0);

  TCumle_2 alone = analysed("reads book", {"001000", "002000"});
  SintaktikTehlil(alone, scratch);
  ASSERT_EQ(alone.BudaqCumleler.size(), 1u);
  EXPECT_EQ(vrn::Trim(alone.BudaqCumleler[0].Tip), "");
}

TEST_F(SyntaxTables, AppositionBecomesAClauseAnchoredAfterItsWord) {
  // A segment with segments on both sides is an apposition that leaves its clause
  // and takes the comma before it away.
  tables.rows(tblYarimchiqCumleTip, 8, {{"1", "", "-1", "-1", "ctapp", "", "True", "True"}})
      .install();
  TCumle_2 s = analysed("Baku capital grows fast", {"002000", "002000", "001000", "005000"});
  setComma(s.Sozler[0]);
  setComma(s.Sozler[1]);
  const int baku = s.Sozler[0].Nomre;
  TCumle scratch;
  EXPECT_TRUE(SintaktikTehlil(s, scratch));
  ASSERT_EQ(AppBoards.size(), 3u);
  EXPECT_EQ(AppBoards[1].Tip, "ctapp");
  EXPECT_TRUE(AppBoards[0].Tip.empty());

  ASSERT_EQ(s.BudaqCumleler.size(), 2u);
  const TBudaqCumle& main = s.BudaqCumleler[0];
  const TBudaqCumle& app = s.BudaqCumleler[1];
  EXPECT_EQ(textOf(main.Sozler), "Baku grows fast");
  EXPECT_EQ(textOf(app.Sozler), "capital");
  EXPECT_TRUE(Tapilir(app.Tip, "ctapp"));
  EXPECT_EQ(app.Eded5, baku);
  EXPECT_EQ(std::make_pair(app.Eded1, app.Eded2), std::make_pair(1, 1));
  EXPECT_TRUE(hasTag(app.Sozler[0], "aps"));
  EXPECT_TRUE(hasTag(app.Sozler[0], " inc"));
  EXPECT_TRUE(hasTag(main.Sozler[0], " csr"));
  EXPECT_TRUE(hasTag(main.Sozler[1], " cev"));
  // Both commas are gone: the apposition's own and the one before it.
  EXPECT_TRUE(main.Sozler[0].Oxunushlar.back().Durgu.empty());
  EXPECT_TRUE(app.Sozler[0].Oxunushlar.back().Durgu.empty());
  EXPECT_TRUE(Tapilir(main.Tip, "ctneq"));
  EXPECT_EQ(main.Hisseler.at(0).Shablon.XeberYeri, 1);
  EXPECT_EQ(main.Hisseler.at(0).Shablon.MubtedaYeri, 0);
}

TEST_F(SyntaxTables, TypedSegmentWithoutExtractStaysInItsClause) {
  tables.rows(tblYarimchiqCumleTip, 8, {{"1", "", "-1", "-1", "ctyyy", "", "False", ""}}).install();
  TCumle_2 s = analysed("Baku capital grows", {"002000", "002000", "001000"});
  setComma(s.Sozler[0]);
  setComma(s.Sozler[1]);
  TCumle scratch;
  SintaktikTehlil(s, scratch);
  bool tagged = false;
  for (const TBudaqCumle& c : s.BudaqCumleler)
    for (const TSoz& w : c.Sozler)
      if (w.Metn == "capital") tagged = hasTag(w, "aps");
  EXPECT_TRUE(tagged);
  for (const TBudaqCumle& c : s.BudaqCumleler) EXPECT_FALSE(Tapilir(c.Tip, "ctyyy"));
}

TEST_F(SyntaxTables, HomogeneousPredicateBorrowsTheSubject) {
  tables.rows(tblCumleTipi, 5, {{"1", "", "-1", "", "ctxbh"}}).install();
  TCumle_2 s = analysed("boy reads and writes letter",
                        {"002000", "001000", "008000", "001000", "002000"});
  TCumle scratch;
  SintaktikTehlil(s, scratch);
  ASSERT_EQ(s.BudaqCumleler.size(), 2u);
  const TBudaqCumle& second = s.BudaqCumleler[1];
  EXPECT_EQ(textOf(second.Sozler), "boy writes letter");
  EXPECT_EQ(second.Eded1, 0);
  EXPECT_TRUE(hasTag(second.Sozler[0], " sxh"));
  EXPECT_EQ(second.Sozler[0].HemcinsQrup, -1);

  // An auxiliary after the borrowed subject comes along as the second word.
  TCumle_2 helper = analysed("boy will read and write letter",
                             {"002000", "001500", "001000", "008000", "001000", "002000"});
  SintaktikTehlil(helper, scratch);
  ASSERT_EQ(helper.BudaqCumleler.size(), 2u);
  EXPECT_TRUE(Tapilir(helper.BudaqCumleler[0].Tip, "ctneq"));
  EXPECT_EQ(textOf(helper.BudaqCumleler[1].Sozler), "boy will write letter");
}

// ---------------------------------------------------------------------------
// For synthesis.

TEST_F(Syntax, ClauseExchangeCopiesBothWays) {
  TBudaqCumleMassivi clauses(3);
  clauses[0].Tip = "a";
  clauses[2].Tip = "c";
  clauses[2].Sozler.push_back(wordFrom("x"));
  BCYeriniDeyish(clauses, 0, 2);
  EXPECT_EQ(clauses[0].Tip, "c");
  EXPECT_EQ(textOf(clauses[0].Sozler), "x");
  EXPECT_EQ(clauses[2].Tip, "a");
  EXPECT_TRUE(clauses[2].Sozler.empty());
  BCYeriniDeyish(clauses, 0, 7);  // outside: logged, the array stays
  EXPECT_EQ(clauses[0].Tip, "c");
  EXPECT_TRUE(logHas("Səhv!  (BCYeriniDeyish)"));
}

}  // namespace
