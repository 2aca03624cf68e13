// Fixed expressions folded over a small qssb table: word and code elements, the two
// passes, earlier expressions, and the group and combination row of each fold.
#include "enaz/analysis/unEnAzQSSB.h"

#include "EnAzBuilders.h"
#include "enaz/analysis/unEnAzSintaksis.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class FixedExpressions : public EnAzEngineTest {
protected:
  EnAzTables tables;
  // pattern, left and right feature, code, template, tags, categories, homonym type
  void expressions(std::vector<std::vector<std::string>> rows) {
    tables.rows(tblQSSB, 8, std::move(rows)).install();
  }
};

TEST_F(FixedExpressions, WordsFoldIntoOneExpression) {
  expressions({{"in spite of", "", "", "007000", "baxmayaraq", "qss", "zdd", " 12 "}});
  TCumle_2 s = analysed("in spite of rain", {"007000", "002000", "007000", "002000"});
  s.Sozler[2].Oxunushlar[0].Durgu = ";";
  const auto rowsBefore = s.Birleshmeler.Birleshmeler1.size();
  ASSERT_TRUE(QSSBleriTap(s));
  ASSERT_EQ(textOf(s.Sozler), "in spite of rain");
  ASSERT_EQ(s.Sozler.size(), 2u);
  const TSoz& folded = s.Sozler[0];
  EXPECT_EQ(folded.Metn, "in spite of");
  EXPECT_EQ(folded.KodInf.Kod, "007000");
  EXPECT_EQ(folded.KodInf.KodId, 0);
  EXPECT_EQ(folded.GirishNomresi, -1);
  ASSERT_EQ(folded.Oxunushlar.size(), 1u);
  const TSoz_SB& r = folded.Oxunushlar[0];
  EXPECT_EQ(r.Nov, 2);
  EXPECT_EQ(r.QSSBIndeksi, 0);
  EXPECT_EQ(r.Nomre, -1);
  EXPECT_EQ(r.EnMetn, "in spite of");
  EXPECT_EQ(r.Durgu, ";");  // the last folded word's punctuation
  EXPECT_EQ(r.Teqler, "qss");
  EXPECT_EQ(r.Kateqoriyalar, "zdd");
  EXPECT_EQ(r.OmTip, 12);
  ASSERT_EQ(s.Birleshmeler.Birleshmeler1.size(), rowsBefore + 1);
  EXPECT_EQ(r.IDler, intarray{static_cast<int>(rowsBefore)});
  EXPECT_EQ(s.Birleshmeler.Birleshmeler1.back().ID, static_cast<int>(rowsBefore));
  ASSERT_EQ(s.QSSBler.size(), 1u);
  EXPECT_EQ(textOf(s.QSSBler[0].Sozler), "in spite of");
  EXPECT_TRUE(s.QSSBler[0].Metn.empty());
}

TEST_F(FixedExpressions, CodeElementsAndCategoryTokens) {
  expressions({{"take #002000&tim part", "", "", "001000", "", "", "", ""}});
  TCumle_2 hit = analysed("take home part", {"001000", "002000", "003000"});
  hit.Sozler[1].Oxunushlar[0].Kateqoriyalar = "abc tim";
  TCumle_2 miss = analysed("take home part", {"001000", "002000", "003000"});
  EXPECT_TRUE(QSSBleriTap(hit));
  EXPECT_EQ(hit.Sozler.size(), 1u);
  EXPECT_EQ(textOf(hit.QSSBler.at(0).Sozler), "take home part");
  EXPECT_FALSE(QSSBleriTap(miss));
  EXPECT_EQ(miss.Sozler.size(), 3u);
}

TEST_F(FixedExpressions, AmbiguousWordsMatchOnlyCodeElements) {
  expressions({{"by #002000", "", "", "005000", "", "", "", ""}});
  TCumle_2 s = analysed("by far", {"007000", "002000"});
  s.Sozler[1].Oxunushlar.push_back(s.Sozler[1].Oxunushlar[0]);
  EXPECT_TRUE(QSSBleriTap(s));
  TCumle_2 ambiguousWord = analysed("by far", {"007000", "002000"});
  ambiguousWord.Sozler[0].Oxunushlar.push_back(ambiguousWord.Sozler[0].Oxunushlar[0]);
  EXPECT_FALSE(QSSBleriTap(ambiguousWord));
}

TEST_F(FixedExpressions, ArticlePassFirstPlainPassOnlyWithoutFold) {
  expressions({{"the end", "", "", "002000", "", "", "", ""}});
  // The article stands on the reading: only the article pass sees it.
  TCumle_2 withArticle = analysed("end", {"002000"});
  withArticle.Sozler[0].Oxunushlar[0].Artikl = 2;
  EXPECT_TRUE(QSSBleriTap(withArticle));
  EXPECT_EQ(withArticle.Sozler[0].Metn, "the end");
  // No article on the reading: the plain pass needs the word "the".
  TCumle_2 plain = analysed("the end", {"010000", "002000"});
  EXPECT_TRUE(QSSBleriTap(plain));
  EXPECT_EQ(plain.Sozler.size(), 1u);
  TCumle_2 none = analysed("end", {"002000"});
  EXPECT_FALSE(QSSBleriTap(none));
}

TEST_F(FixedExpressions, AFewIsOneElementAndShortSentencesFailQuietly) {
  expressions({{"A few #002000", "", "", "004000", "", "", "", ""},
               {"at all", "", "", "005000", "", "", "", ""}});
  TCumle_2 s = analysed("few books", {"004000", "002000"});
  s.Sozler[0].Oxunushlar[0].Metn = "a few";
  EXPECT_TRUE(QSSBleriTap(s));
  ASSERT_EQ(s.Sozler.size(), 1u);
  EXPECT_EQ(s.Sozler[0].Metn, "a~few #002000");
  TCumle_2 tooShort = analysed("at", {"007000"});
  EXPECT_FALSE(QSSBleriTap(tooShort));
  EXPECT_TRUE(logLines().empty());
}

TEST_F(FixedExpressions, EarlierExpressionStandsForItsWords) {
  // "as well" folds first (more words sort first, so the longer pattern is tried
  // first and fails); the next scan matches "as well as" through the folded word.
  expressions({{"as well as", "", "", "008000", "", "", "", ""},
               {"as well", "", "", "005000", "", "", "", ""}});
  TCumle_2 s = analysed("as well", {"007000", "005000"});
  EXPECT_TRUE(QSSBleriTap(s));
  EXPECT_EQ(s.Sozler.at(0).Metn, "as well");
  TCumle_2 longer = analysed("as", {"007000"});
  longer.Sozler.insert(longer.Sozler.begin(), s.Sozler[0]);
  EXPECT_TRUE(QSSBleriTap(longer));
  ASSERT_EQ(longer.Sozler.size(), 1u);
  EXPECT_EQ(longer.Sozler[0].Metn, "as well as");
  EXPECT_EQ(longer.Sozler[0].KodInf.Kod, "008000");
  // Slots 0 and 1 both hold the earlier expression.
  const TQSSB& g = longer.QSSBler.back();
  ASSERT_EQ(g.Sozler.size(), 3u);
  EXPECT_EQ(g.Sozler[0].Metn, "as well");
  EXPECT_EQ(g.Sozler[1].Metn, "as well");
  EXPECT_EQ(g.Sozler[2].Metn, "as");
}

// In the article pass an earlier expression's article is compared like any other
// element's: "big deal" carrying the article "a" continues into "a big deal of".
TEST_F(FixedExpressions, EarlierExpressionMatchesWithItsOwnArticle) {
  expressions({{"a big deal of #002000", "", "", "004000", "", "", "", ""},
               {"big deal", "", "", "002000", "", "", "", ""}});
  TCumle_2 earlier = analysed("big deal", {"004000", "002000"});
  earlier.Sozler[0].Oxunushlar[0].Artikl = 1;
  ASSERT_TRUE(QSSBleriTap(earlier));
  ASSERT_EQ(earlier.Sozler.size(), 1u);
  EXPECT_EQ(earlier.Sozler[0].Oxunushlar[0].Artikl, 1);
  TCumle_2 s = analysed("of money", {"007000", "002000"});
  s.Sozler.insert(s.Sozler.begin(), earlier.Sozler[0]);
  EXPECT_TRUE(QSSBleriTap(s));
  ASSERT_EQ(s.Sozler.size(), 1u);
  EXPECT_EQ(s.Sozler[0].Metn, "a big deal of #002000");
}

// A one-word pattern folds its word once: the folded word never matches a word
// element again, so the repetition ends.
TEST_F(FixedExpressions, RepetitionEnds) {
  expressions({{"rain", "", "", "002000", "", "", "", ""}});
  TCumle_2 s = analysed("rain rain rain", {"002000", "002000", "002000"});
  EXPECT_TRUE(QSSBleriTap(s));
  EXPECT_EQ(s.QSSBler.size(), 3u);
  EXPECT_FALSE(QSSBleriTap(s));
}

// A fixed expression folded before the syntax stage is one word of its clause.
TEST_F(FixedExpressions, FoldedExpressionIsOneWordOfItsClause) {
  expressions({{"in spite of", "", "", "007000", "", "", "", ""}});
  TCumle_2 s = analysed("boy reads in spite of rain",
                        {"002000", "001000", "007000", "002000", "007000", "002000"});
  ASSERT_TRUE(QSSBleriTap(s));
  TCumle scratch;
  EXPECT_TRUE(SintaktikTehlil(s, scratch));
  ASSERT_EQ(s.BudaqCumleler.size(), 1u);
  const TBudaqCumle& c = s.BudaqCumleler[0];
  ASSERT_EQ(c.Sozler.size(), 4u);
  EXPECT_EQ(c.Sozler[2].Metn, "in spite of");
  EXPECT_EQ(c.Eded6, 0);
  EXPECT_EQ(c.Eded7, 1);
  // The folded preposition takes "rain" into a prepositional phrase of the verb group.
  const TBirleshmeler2& rows = s.Birleshmeler.Birleshmeler2;
  EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [&](const TBirleshme2& r) {
    return r.Nov == 60 && r.BashUzv == c.Sozler[2].Nomre;
  }));
}

}  // namespace

// Only the expressions that can begin at one of the sentence's words are tried, but
// still in record order: the earlier record folds even when its first word stands
// later in the sentence than the first word of another that matches.
TEST_F(FixedExpressions, EarlierRecordFoldsFirstWhereverItsFirstWordStands) {
  expressions({{"rain falls", "", "", "002000", "", "", "", ""},
               {"heavy rain", "", "", "002000", "", "", "", ""}});
  TCumle_2 s = analysed("heavy rain falls", {"004000", "002000", "001000"});
  ASSERT_TRUE(QSSBleriTap(s));
  ASSERT_EQ(s.QSSBler.size(), 1u) << "the two expressions overlap: one fold only";
  EXPECT_EQ(textOf(s.QSSBler[0].Sozler), "rain falls");
}

// The expressions tried follow the table: after a reload with other rows the words
// of the new rows fold and those of the old ones do not.
TEST_F(FixedExpressions, TriedExpressionsFollowTheTable) {
  expressions({{"heavy rain", "", "", "002000", "", "", "", ""}});
  TCumle_2 first = analysed("heavy rain", {"004000", "002000"});
  ASSERT_TRUE(QSSBleriTap(first));
  expressions({{"cold wind", "", "", "002000", "", "", "", ""}});
  TCumle_2 old = analysed("heavy rain", {"004000", "002000"});
  EXPECT_FALSE(QSSBleriTap(old));
  TCumle_2 fresh = analysed("cold wind", {"004000", "002000"});
  ASSERT_TRUE(QSSBleriTap(fresh));
  EXPECT_EQ(fresh.Sozler.at(0).Metn, "cold wind");
}
