// Word combinations: runs of words merged into one combination word, the split verb
// combinations put back together, hyphenated words split, "to be" codes.
#include "enaz/analysis/unEnAzSozBir.h"

#include "EnAzBuilders.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class SozBir : public EnAzEngineTest {
protected:
  // A combination (id, text, context type, homonym type) and its code rows
  // (code, tags), numbered 500, 501, ...
  void combination(std::string id, std::string text, std::vector<std::pair<std::string, std::string>> rows,
                   std::string context = "0") {
    combinations_.push_back({id, std::move(text), std::move(context), "0"});
    for (auto& [code, tags] : rows)
      codeRows_.push_back({std::to_string(500 + codeRows_.size()), id, code, tags, "", "1"});
  }
  void install() {
    tables_.rows(tblSozBir, 4, combinations_, {1}).rows(tblSozBirKod, 6, codeRows_, {1}).standardSuffixes();
    tables_.install();
  }
  static bool hasTag(const TSoz& w, std::string_view tag) { return Tapilir(w.Oxunushlar[0].Teqler, tag); }

  EnAzTables tables_;
  std::vector<std::vector<std::string>> combinations_, codeRows_;
};

TEST_F(SozBir, LookAfterBecomesOneCodedWord) {
  combination("1", "look after", {{"001000", "fts"}});
  install();
  TCumle_2 s = sentenceFrom("I look after him", {"003", "001000", "007", "003"});
  SozBirleshmeleri(s);
  ASSERT_EQ(textOf(s.Sozler), "I look after him");  // the merged word keeps the run's text
  ASSERT_EQ(s.Sozler.size(), 3u);
  const TSoz& w = s.Sozler[1];
  EXPECT_EQ(w.Metn, "look after");
  EXPECT_EQ(w.GirishNomresi, 1);
  EXPECT_EQ(w.KodInf.Kod, "001000");
  const TSoz_SB& r = w.Oxunushlar[0];
  EXPECT_EQ(r.Nov, 1);
  EXPECT_EQ(r.Nomre, 1);
  EXPECT_EQ(r.KodInf.KodId, 500);
  EXPECT_EQ(r.Metn, "look after");
  ASSERT_EQ(r.KodSetirleri.size(), 1u);
  EXPECT_EQ(r.KodSetirleri[0].Sutun1, "001000");
  EXPECT_TRUE(hasTag(w, "fts"));
  EXPECT_TRUE(hasTag(w, "sso")) << "a combination ending in a preposition is marked";
}

// The ending of the first word is cut off, the combination must have a verb row, and
// the merged word carries the ending as its English suffix.
TEST_F(SozBir, TakesPartInIsFoundThroughItsEnding) {
  combination("2", "take part in", {{"001000", ""}});
  install();
  TCumle_2 s = sentenceFrom("he takes part in it", {"003", "001000", "002000", "007", "003"});
  SozBirleshmeleri(s);
  ASSERT_EQ(s.Sozler.size(), 3u);
  const TSoz& w = s.Sozler[1];
  EXPECT_EQ(w.GirishNomresi, 2);
  EXPECT_EQ(w.Oxunushlar[0].Metn, "takes part in");
  EXPECT_EQ(w.KodInf.Kod, "001000");
  ASSERT_EQ(w.Oxunushlar[0].EnShekilchiler.size(), 1u);
  EXPECT_EQ(w.Oxunushlar[0].EnShekilchiler[0].Kod, "083");
}

TEST_F(SozBir, AnAdverbBetweenVerbAndParticleMovesOut) {
  combination("3", "look after", {{"001000", ""}});
  install();
  TCumle_2 s = sentenceFrom("look carefully after them", {"001000", "005000", "007", "003"});
  SozBirleshmeleri(s);
  EXPECT_EQ(textOf(s.Sozler), "carefully look after them");
  ASSERT_EQ(s.Sozler.size(), 3u);
  EXPECT_EQ(s.Sozler[1].GirishNomresi, 3);
}

TEST_F(SozBir, AnObjectBetweenVerbAndParticleLetsTheParticleBack) {
  combination("4", "take off", {{"001000", "fts"}});
  install();
  TCumle_2 s = sentenceFrom("take it off", {"001000", "003", "005000"});
  s.Sozler[0].Oxunushlar[0].Teqler = "fts";
  SozBirleshmeleri(s);
  ASSERT_EQ(s.Sozler.size(), 2u);
  EXPECT_EQ(s.Sozler[0].GirishNomresi, 4);
  EXPECT_EQ(s.Sozler[1].Metn, "it");
  EXPECT_TRUE(hasTag(s.Sozler[1], "atm"));
}

// Two adverbs that each make a verb combination with the word after them would trade
// places for ever; the pass stops.
TEST_F(SozBir, TwoAdverbsThatKeepTradingPlacesDoNotHang) {
  combination("5", "a c", {{"001000", ""}});
  combination("6", "b c", {{"001000", ""}});
  install();
  TCumle_2 s = sentenceFrom("x a b c", {"002000", "005000", "005000", "002000"});
  EXPECT_TRUE(ArasinaZerfGirenFeliBirleshme(s));
  EXPECT_EQ(s.Sozler.size(), 4u);
}

TEST_F(SozBir, ContextTypeOneIsRefusedBeforeANoun) {
  combination("7", "look after", {{"001000", ""}}, "1");
  install();
  TCumle_2 refused = sentenceFrom("look after big house", {"001000", "007", "004000", "002000"});
  SozBirleshmeleri(refused);
  EXPECT_EQ(refused.Sozler.size(), 4u);
  EXPECT_TRUE(logHas("     look after birləşməsi silindi"));
  TCumle_2 alone = sentenceFrom("look after", {"001000", "007"});
  SozBirleshmeleri(alone);
  EXPECT_EQ(alone.Sozler.size(), 1u);
}

// A combination that ends in the pronoun "I" takes no plural -s (the test reads the
// combination's text; its id is a number and never ends in " I").
TEST_F(SozBir, ACombinationEndingInIRefusesTheEndingS) {
  combination("8", "see I", {{"002000", ""}});
  combination("9", "see it", {{"002000", ""}});
  install();
  TCumle_2 pronoun = sentenceFrom("see Is", {"001000", "000"});
  SozBirleshmeleri(pronoun);
  EXPECT_EQ(pronoun.Sozler.size(), 2u);
  TCumle_2 noun = sentenceFrom("see its", {"001000", "000"});
  SozBirleshmeleri(noun);
  ASSERT_EQ(noun.Sozler.size(), 1u);
  EXPECT_EQ(noun.Sozler[0].GirishNomresi, 9);
}

TEST_F(SozBir, AnUnknownHyphenatedWordIsSplitAndMerged) {
  combination("10", "well known", {{"004000", ""}});
  install();
  TCumle_2 s = sentenceFrom("a well-known man", {"004000", "000", "002000"});
  EXPECT_TRUE(DefisliSozBirleshmeleri(s));
  EXPECT_EQ(textOf(s.Sozler), "a well known man");
  EXPECT_NE(s.Sozler[1].Nomre, s.Sozler[2].Nomre);
  SozBirleshmeleriniBirleshdir(s, false, true);
  ASSERT_EQ(s.Sozler.size(), 3u);
  EXPECT_EQ(s.Sozler[1].GirishNomresi, 10);
}

TEST_F(SozBir, LookUpsGiveAReadingTheCombinationsData) {
  combination("11", "give up", {{"002000", "a"}, {"001000", "b"}});
  install();
  TSoz w = wordFrom("give up");
  EXPECT_TRUE(SozBirleshmesiniTap(w, 0, "give up", "001"));
  EXPECT_EQ(w.KodInf.Kod, "001000");
  EXPECT_EQ(w.Oxunushlar[0].Teqler, "b");
  EXPECT_EQ(w.Oxunushlar[0].Nov, 1);
  EXPECT_FALSE(SozBirleshmeKodunuYaz(w, 0, 11, "005"));
  EXPECT_FALSE(SozBirleshmeKodunuYaz(w, 0, 99, ""));
  EXPECT_FALSE(SozBirleshmeKodunuYaz(w, 3, 11, ""));
  EXPECT_FALSE(SozBirleshmesiniTap(w, 0, "give in", ""));
}

// A class number outside 1..4 in the suffix table is bad data: the pass logs its
// error and ends, the sentence stays as far as it was.
TEST_F(SozBir, ABadSuffixClassEndsThePassWithItsLine) {
  combination("12", "look after", {{"001000", ""}});
  tables_.suffix("ly", "090", "005000", false, 7);
  install();
  TCumle_2 s = sentenceFrom("look afterly", {"001000", "000"});
  SozBirleshmeleriniBirleshdir(s, false, false);
  EXPECT_EQ(s.Sozler.size(), 2u);
  ASSERT_FALSE(logLines().empty());
  EXPECT_EQ(logLines().back().rfind("SƏHV! Söz birləşmələrinin tapılması {", 0), 0u) << logLines().back();
}

// The run is looked up as written, in small letters, and without the quotes or
// brackets around it.
TEST_F(SozBir, ARunIsFoundInCapitalsAndInsideQuotesOrBrackets) {
  combination("13", "look after", {{"001000", ""}});
  install();
  for (const char* text : {"I LOOK AFTER him", "I \"look after\" him", "I (look after) him",
                           "I [Look After] him"}) {
    TCumle_2 s = sentenceFrom(text, {"003", "001000", "007", "003"});
    SozBirleshmeleri(s);
    ASSERT_EQ(s.Sozler.size(), 3u) << text;
    EXPECT_EQ(s.Sozler[1].GirishNomresi, 13) << text;
  }
  TCumle_2 other = sentenceFrom("I look at him", {"003", "001000", "007", "003"});
  SozBirleshmeleri(other);
  EXPECT_EQ(other.Sozler.size(), 4u);
}

// Runs whose first word begins no combination are passed over quickly; that must
// follow the combination table now loaded.
TEST_F(SozBir, AnotherCombinationTableIsSearchedByItsOwnWords) {
  combination("14", "look after", {{"001000", ""}});
  install();
  TCumle_2 first = sentenceFrom("I look after him", {"003", "001000", "007", "003"});
  SozBirleshmeleri(first);
  EXPECT_EQ(first.Sozler.size(), 3u);

  EnAzTables other;
  other.rows(tblSozBir, 4, {{"15", "give up", "0", "0"}}, {1})
      .rows(tblSozBirKod, 6, {{"600", "15", "001000", "", "", "1"}}, {1})
      .standardSuffixes();
  other.install();
  TCumle_2 gone = sentenceFrom("I look after him", {"003", "001000", "007", "003"});
  SozBirleshmeleri(gone);
  EXPECT_EQ(gone.Sozler.size(), 4u);
  TCumle_2 found = sentenceFrom("he gives up it", {"003", "001000", "005000", "003"});
  SozBirleshmeleri(found);
  ASSERT_EQ(found.Sozler.size(), 3u);
  EXPECT_EQ(found.Sozler[1].GirishNomresi, 15);
}

TEST(SozBirToBe, CodesOfToBeGroups) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"is", "be1"},          {"were", "be2"},          {"have beed", "be3"},
      {"haveed beed", "be2"}, {"will not be", "be4 ink"}, {"would have beed", "b6"},
      {"be going", ""},       {"", ""}};
  for (const auto& [group, code] : cases) EXPECT_EQ(ToBeKodu(group), code) << group;
}

TEST_F(SozBir, FewerThanTwoWordsOnlyLoseMarkedWords) {
  install();
  TCumle_2 s = sentenceFrom("alone");
  SozBirleshmeleriniBirleshdir(s, true, true);
  EXPECT_EQ(s.Sozler.size(), 1u);
  s.Sozler[0].NeticeMetni = "#";
  SozBirleshmeleriniBirleshdir(s, false, false);
  EXPECT_TRUE(s.Sozler.empty());
}

}  // namespace
