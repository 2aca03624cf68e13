// Detection of homogeneous members: coordinated parts of a sentence found by the pair
// rules and recorded as groups, the first side staying in the sentence.
#include "enaz/analysis/unEnAzHemcinsUzvler.h"

#include "EnAzBuilders.h"
#include "enaz/analysis/unEnAzSintaksis.h"
#include "tables/UnDmEnAzDataModule.h"

#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzTercume.h"

#include <gtest/gtest.h>

#include "common/Hooks.h"
#include "enaz/analysis/EnAzState.h"

#include <map>
#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

// Simplified codes: nouns "ism", adjectives "sif", articles "art".
constexpr const char* kHemcinsNoun = "002000";
constexpr const char* kAdjective = "004000";
constexpr const char* kArticle = "009100";
constexpr const char* kConjunction = "008000";

class HemcinsTap : public EnAzEngineTest {
protected:
  // Pair rules: pattern and id, no further tests.
  void install(std::vector<std::pair<std::string, std::string>> rules,
               std::vector<std::vector<std::string>> exclusions = {}) {
    std::vector<std::vector<std::string>> rows;
    for (auto& [pattern, id] : rules) rows.push_back({pattern, "", "", id, "", "", "", "", "", "1"});
    tables_.rows(tblSadeKodlar, 2, {{kHemcinsNoun, "ism"}, {kAdjective, "sif"}, {kArticle, "art"}})
        .rows(tblHemcinsUzvler, 10, rows)
        .rows(tblHemcElamet, 4, std::move(exclusions));
    tables_.install();
  }

  // Words of the text; "and" and "or" are coordinating conjunctions, a trailing
  // comma goes to the word's reading.
  static TCumle wordsOf(std::string_view text, const std::vector<std::string>& codes) {
    TCumle_2 s = sentenceFrom(text, codes);
    for (TSoz& w : s.Sozler) {
      if (w.Metn == "and" || w.Metn == "or") w.Oxunushlar[0].Teqler = "bhm";
      if (w.Metn.size() > 1 && w.Metn.back() == ',') {
        w.Metn.pop_back();
        w.Oxunushlar[0].Metn = w.Oxunushlar[0].EnMetn = w.Metn;
        w.Oxunushlar[0].Durgu = ",";
      }
    }
    return s.Sozler;
  }

  static std::vector<std::string> sideTexts(const THemcinsUzvler& g) {
    std::vector<std::string> out;
    for (const TTeref& side : g.Terefler) {
      TCumle members;
      for (const TUzv& m : side.Uzvler) members.push_back(m.Soz);
      out.push_back(textOf(members));
    }
    return out;
  }

  EnAzTables tables_;
  THemcinsUzvlerMassivi groups_;
  TBirleshmeler rows_;
  TWideStringArray report_;
};

TEST_F(HemcinsTap, TheBoysAndTheGirls) {
  install({{"art ism, art ism", "1"}});
  TCumle words = wordsOf("the boys and the girls",
                         {kArticle, kHemcinsNoun, kConjunction, kArticle, kHemcinsNoun});
  HemcinsUzvleriTap(words, groups_, rows_, report_);
  EXPECT_EQ(textOf(words), "the boys");
  ASSERT_EQ(groups_.size(), 1u);
  EXPECT_EQ(sideTexts(groups_[0]), (std::vector<std::string>{"the boys", "the girls"}));
  EXPECT_EQ(groups_[0].Terefler[0].Soz.Metn, "and");
  EXPECT_EQ(groups_[0].Eded1, -1);
  for (int i = 0; i < 2; ++i) {
    EXPECT_EQ(words[i].HemcinsQrup, 0);
    EXPECT_EQ(words[i].HemcinsTeref, 0);
    EXPECT_EQ(words[i].HemcinsUzv, i);
    EXPECT_EQ(words[i].Oxunushlar[0].HemcinsQrup, 0);
  }
  EXPECT_EQ(groups_[0].Terefler[1].Uzvler[1].Soz.HemcinsTeref, 1);
  EXPECT_TRUE(logHas("                           Həmcins id :  1"));
}

// The first cycle joins B and C, the next puts A in front of that group.
TEST_F(HemcinsTap, ACommaBAndC) {
  install({{"ism, ism", "2"}});
  TCumle words = wordsOf("A, B and C", {kHemcinsNoun, kHemcinsNoun, kConjunction, kHemcinsNoun});
  HemcinsUzvleriTap(words, groups_, rows_, report_);
  EXPECT_EQ(textOf(words), "A");
  ASSERT_EQ(groups_.size(), 1u);
  EXPECT_EQ(sideTexts(groups_[0]), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(groups_[0].Terefler[1].Soz.Metn, "and");
  EXPECT_EQ(groups_[0].Terefler[2].Uzvler[0].Soz.HemcinsTeref, 2);
  EXPECT_EQ(words[0].HemcinsQrup, 0);
  EXPECT_TRUE(words[0].Oxunushlar.back().Durgu.empty()) << "the comma between sides leaves the word";
}

// "A or B and C": the "or" joins the new first side to the group; it follows that
// side, and the group's last side stays without a conjunction.
TEST_F(HemcinsTap, AConjunctionBeforeAnAddedSideFollowsThatSide) {
  install({{"ism, ism", "2"}});
  TCumle words = wordsOf("A or B and C",
                         {kHemcinsNoun, kConjunction, kHemcinsNoun, kConjunction, kHemcinsNoun});
  HemcinsUzvleriTap(words, groups_, rows_, report_);
  ASSERT_EQ(groups_.size(), 1u);
  EXPECT_EQ(sideTexts(groups_[0]), (std::vector<std::string>{"A", "B", "C"}));
  EXPECT_EQ(groups_[0].Terefler[0].Soz.Metn, "or");
  EXPECT_EQ(groups_[0].Terefler[1].Soz.Metn, "and");
  EXPECT_EQ(groups_[0].Terefler[2].Soz.Metn, "");
}

// "D, big B and C": the group B/C stands inside the second side of the group D/big B.
TEST_F(HemcinsTap, AGroupInsideAGroup) {
  install({{"ism, ism", "2"}, {"ism, sif ism", "3"}});
  TCumle words = wordsOf("D, big B and C",
                         {kHemcinsNoun, kAdjective, kHemcinsNoun, kConjunction, kHemcinsNoun});
  const std::int32_t b = words[2].Nomre;
  HemcinsUzvleriTap(words, groups_, rows_, report_);
  EXPECT_EQ(textOf(words), "D");
  ASSERT_EQ(groups_.size(), 2u);
  EXPECT_EQ(sideTexts(groups_[0]), (std::vector<std::string>{"B", "C"}));
  EXPECT_EQ(sideTexts(groups_[1]), (std::vector<std::string>{"D", "big B"}));
  EXPECT_EQ(groups_[0].Eded1, 1) << "group 0 stands inside group 1";
  EXPECT_EQ(groups_[0].Eded2, b);
  EXPECT_EQ(words[0].HemcinsQrup, 1);

  THCumleMassivi parts;
  HemcinsUzvleriAc(words, groups_, parts, rows_.Birleshmeler1);
  std::vector<std::string> texts;
  for (const THCumle& p : parts) texts.push_back(textOf(p.Sozler));
  EXPECT_EQ(texts, (std::vector<std::string>{"D", "big B", "big C"}));
}

TEST_F(HemcinsTap, NoCommaNoConjunctionNoGroup) {
  install({{"ism, ism", "2"}});
  TCumle words = wordsOf("A saw B", {kHemcinsNoun, "001000", kHemcinsNoun});
  EXPECT_FALSE(HemcinsEhtimaliVar(words));
  HemcinsUzvleriTap(words, groups_, rows_, report_);
  EXPECT_TRUE(groups_.empty());
  EXPECT_EQ(textOf(words), "A saw B");
}

TEST_F(HemcinsTap, APatternWithoutARuleMakesNoGroup) {
  install({{"sif, sif", "4"}});
  TCumle words = wordsOf("A and B", {kHemcinsNoun, kConjunction, kHemcinsNoun});
  HemcinsUzvleriTap(words, groups_, rows_, report_);
  EXPECT_TRUE(groups_.empty());
  EXPECT_EQ(textOf(words), "A and B");
}

// The exclusion rule "-33"/"-33" holds for every candidate and reports it.
TEST_F(HemcinsTap, AnExclusionRuleThatAlwaysHoldsStopsEveryPair) {
  install({{"ism, ism", "2"}}, {{"-33", "-33", "", ""}});
  TCumle words = wordsOf("A and B", {kHemcinsNoun, kConjunction, kHemcinsNoun});
  HemcinsUzvleriTap(words, groups_, rows_, report_);
  EXPECT_TRUE(groups_.empty());
  ASSERT_EQ(report_.size(), 4u);
  EXPECT_EQ(report_[1], u"Sol tərəf : A   Əlamət sol  : -33");
}

// A long stretch without punctuation around one conjunction: "w0 w1 ... and ... wn".
struct LongRun {
  std::string text;
  std::vector<std::string> codes;
};
LongRun longRun(int words, int conjunctionAt, const char* fillerCode) {
  LongRun r;
  for (int i = 0; i < words; ++i) {
    const bool conjunction = i == conjunctionAt;
    r.text += (i ? " " : "") + (conjunction ? std::string("and") : "w" + std::to_string(i));
    r.codes.push_back(conjunction ? kConjunction : fillerCode);
  }
  return r;
}

// The candidates of a run are as many for a sentence of 400 words as for one of 40:
// each lies around the conjunction and has sides of a member's size, so the search
// grows with the separators, not with the square of the length.
TEST_F(HemcinsTap, CandidatesOfALongRunStayNearTheirSeparator) {
  install({{"ism, ism", "2"}});
  std::vector<std::size_t> counts;
  for (const int length : {40, 400}) {
    const LongRun run = longRun(length, length / 2, kHemcinsNoun);
    TCumle words = wordsOf(run.text, run.codes);
    SadeKodlariTeyinEt(words);
    TVariantlarMassivi candidates;
    VariantlariQur(candidates, words, 0, length - 1);
    SCOPED_TRACE(length);
    ASSERT_FALSE(candidates.empty());
    for (const TVariantlar& c : candidates) {
      EXPECT_LT(c.BashIndeks, length / 2);
      EXPECT_GT(c.SonIndeks, length / 2);
      EXPECT_LE(c.SonIndeks - c.BashIndeks, 20) << "a side longer than any member";
    }
    counts.push_back(candidates.size());
  }
  EXPECT_EQ(counts[0], counts[1]);
}

// Inside a long sentence the pair next to the conjunction is still found.
TEST_F(HemcinsTap, APairInsideALongSentenceIsFound) {
  install({{"art ism, art ism", "1"}});
  LongRun run = longRun(300, -1, kAdjective);
  run.text += " the boys and the girls";
  for (const char* code : {kArticle, kHemcinsNoun, kConjunction, kArticle, kHemcinsNoun})
    run.codes.push_back(code);
  TCumle words = wordsOf(run.text, run.codes);
  HemcinsUzvleriTap(words, groups_, rows_, report_);
  ASSERT_EQ(groups_.size(), 1u);
  EXPECT_EQ(sideTexts(groups_[0]), (std::vector<std::string>{"the boys", "the girls"}));
}

// The search lets the message loop run inside a long sentence, and a stop asked for
// there ends it: the list of many members is cut short, and no word stays marked.
TEST_F(HemcinsTap, TheMessageLoopRunsAndAStopIsHeardInsideTheSearch) {
  install({{"ism, ism", "2"}});
  std::string text = "m0";
  std::vector<std::string> codes{kHemcinsNoun};
  for (int i = 1; i < 120; ++i) {
    text += " and m" + std::to_string(i);
    codes.push_back(kConjunction);
    codes.push_back(kHemcinsNoun);
  }
  const auto sidesFound = [&](bool stop) {
    int pumps = 0;
    const vrn::ProcessMessagesHook previous = vrn::setProcessMessagesHook([&pumps, stop] {
      ++pumps;
      if (stop) State.EnAzStopFlag = true;
    });
    TCumle words = wordsOf(text, codes);
    groups_.clear();
    HemcinsUzvleriTap(words, groups_, rows_, report_);
    vrn::setProcessMessagesHook(previous);
    State.EnAzStopFlag = false;
    EXPECT_GT(pumps, 0) << (stop ? "with" : "without") << " a stop";
    std::size_t sides = 0;
    for (const THemcinsUzvler& g : groups_) sides += g.Terefler.size();
    for (const TSoz& w : words) EXPECT_NE(w.NeticeMetni, "#") << "a word marked for removal stayed";
    return sides;
  };
  const std::size_t whole = sidesFound(false);
  EXPECT_EQ(whole, 120u) << "every member joins the group";
  EXPECT_LT(sidesFound(true), whole);
}

TEST(HemcinsTapScope, RightBoundaryAndRunStart) {
  TCumle_2 s = sentenceFrom("x A B and C",
                            {kHemcinsNoun, kHemcinsNoun, kHemcinsNoun, kConjunction, kHemcinsNoun});
  s.Sozler[1].Oxunushlar[0].Durgu = ",";
  s.Sozler[3].Oxunushlar[0].Teqler = "bhm";
  EXPECT_EQ(SagSerhediTap(s.Sozler, 4), 4);
  int end = 4;
  EXPECT_EQ(UzvSirasininBashi(s.Sozler, 2, end), 2) << "the comma after A closes a run of two";
  EXPECT_EQ(end, 4);
}

TEST(HemcinsTapTexts, VerbPatternsLoseInnerAdverbsAndNot) {
  TVariantlarMassivi c(2);
  c[0].Metn = "fel zrf, not fel";
  c[1].Metn = "ism zrf, ism";
  VariantMetnleriniSadelesdir(c);
  EXPECT_EQ(c[0].Metn, "fel, fel");
  EXPECT_EQ(c[0].FelBayragi, 100);
  EXPECT_EQ(c[1].Metn, "ism zrf, ism");
  EXPECT_EQ(c[1].FelBayragi, 0);
}

}  // namespace

namespace {

// Through the syntax stage: the clause keeps one word list and gets one part per side.
TEST_F(HemcinsTap, TheSyntaxStageMakesOnePartPerSide) {
  install({{"art ism, art ism", "1"}});
  TCumle_2 s;
  s.Sozler = wordsOf("the boys and the girls came",
                     {kArticle, kHemcinsNoun, kConjunction, kArticle, kHemcinsNoun, "001000"});
  TCumle scratch;
  SintaktikTehlil(s, scratch);
  ASSERT_EQ(s.BudaqCumleler.size(), 1u);
  std::vector<std::string> parts;
  for (const THCumle& p : s.BudaqCumleler[0].Hisseler) parts.push_back(textOf(p.Sozler));
  EXPECT_EQ(parts, (std::vector<std::string>{"the boys came", "the girls came"}));
  EXPECT_EQ(HemcinsUzvlerSayi, 1);
}

}  // namespace

namespace {

// Compression with groups: each side is compressed in its own clause part and the
// group's members become the compressed units.
TEST_F(HemcinsTap, CompressionRebuildsTheMembersFromTheCompressedParts) {
  std::vector<std::string> join(20);
  join[0] = "17";
  join[1] = "004000 002000";
  join[2] = "5";
  join[3] = "10";
  join[6] = "False";
  join[7] = "002000";
  join[8] = join[9] = "1";
  tables_.rows(tblKodBir, 20, {join}).rows(tblBirleshmeTipleri, 3, {{"5", "", "2"}});
  install({{"sif ism, sif ism", "1"}});
  PrioritetleriYukle();
  TCumle_2 s;
  s.Sozler = wordsOf("old A and old B came",
                     {kAdjective, kHemcinsNoun, kConjunction, kAdjective, kHemcinsNoun, "001000"});
  BirleshmeMassivleriniQur(s);
  HemcinsUzvleriTap(s.Sozler, s.HemcinsUzvler, s.Birleshmeler, report_);
  ASSERT_EQ(s.HemcinsUzvler.size(), 1u);
  CumleniSix(s.Sozler, s.HemcinsUzvler, s.Birleshmeler, -1, -1);
  Prioritetler.clear();
  const THemcinsUzvler& g = s.HemcinsUzvler[0];
  ASSERT_EQ(g.Terefler.size(), 2u);
  for (std::size_t side = 0; side < 2; ++side) {
    ASSERT_EQ(g.Terefler[side].Uzvler.size(), 1u) << side;
    const TSoz& unit = g.Terefler[side].Uzvler[0].Soz;
    ASSERT_EQ(unit.Oxunushlar.size(), 2u) << side;
    EXPECT_EQ(unit.Oxunushlar[0].EnMetn, "old");
    EXPECT_EQ(unit.Oxunushlar[1].EnMetn, side == 0 ? "A" : "B");
  }
  std::map<std::int32_t, int> counts;
  for (const TTeref& side : g.Terefler)
    for (const TUzv& m : side.Uzvler) ++counts[m.Soz.Nomre];
  for (const auto& [nomre, count] : counts) EXPECT_EQ(count, 1) << nomre;
}

}  // namespace

namespace {

// A rule may forbid a pair by the combination types of its parts; "#i" stands for
// any type on one side, and the types are compared whole, two-digit ones included.
TEST_F(HemcinsTap, ForbiddenCombinationTypesAreComparedWhole) {
  for (const std::string& forbidden : {std::string("#12 #i"), std::string("#i #3"), std::string("#12 #3")}) {
    EnAzTables tables;
    tables.rows(tblSadeKodlar, 2, {{kHemcinsNoun, "ism"}})
        .rows(tblHemcinsUzvler, 10, {{"ism, ism", "", "", "2", "", "", "", "", "", "1"}})
        .rows(tblHemcBirElametleri, 2, {{"2", forbidden}});
    tables.install();
    TCumle words = wordsOf("A and B", {kHemcinsNoun, kConjunction, kHemcinsNoun});
    SadeKodlariTeyinEt(words);
    TBirleshmeler rows;
    rows.Birleshmeler1.resize(2);
    rows.Birleshmeler1[0].Nov = 12;
    rows.Birleshmeler1[1].Nov = 3;
    words[0].Oxunushlar[0].IDler = {words[0].Nomre, 0};
    words[2].Oxunushlar[0].IDler = {words[2].Nomre, 1};
    TVariantlarMassivi candidates;
    VariantlariQur(candidates, words, 0, 2);
    ASSERT_EQ(candidates.size(), 1u);
    VariantlariMuqayiseEt(words, candidates, rows);
    EXPECT_FALSE(candidates[0].Qebul) << forbidden;
  }
  EnAzTables tables;
  tables.rows(tblSadeKodlar, 2, {{kHemcinsNoun, "ism"}})
      .rows(tblHemcinsUzvler, 10, {{"ism, ism", "", "", "2", "", "", "", "", "", "1"}})
      .rows(tblHemcBirElametleri, 2, {{"2", "#1 #i"}});
  tables.install();
  TCumle words = wordsOf("A and B", {kHemcinsNoun, kConjunction, kHemcinsNoun});
  SadeKodlariTeyinEt(words);
  TBirleshmeler rows;
  rows.Birleshmeler1.resize(1);
  rows.Birleshmeler1[0].Nov = 12;
  words[0].Oxunushlar[0].IDler = {words[0].Nomre, 0};
  TVariantlarMassivi candidates;
  VariantlariQur(candidates, words, 0, 2);
  ASSERT_EQ(candidates.size(), 1u);
  VariantlariMuqayiseEt(words, candidates, rows);
  EXPECT_TRUE(candidates[0].Qebul) << "type 12 is not type 1";
}

}  // namespace

namespace {

TEST_F(HemcinsTap, InfinitivesAfterTo) {
  install({});
  TCumle words = wordsOf("to read and write", {"000", "001000", kConjunction, "001000"});
  SadeKodlariTeyinEt(words);
  TVariantlar pair;
  AddWord(pair.SolHisse, words[1]);
  EXPECT_TRUE(MesderHemcinsi(pair, words));
  EXPECT_EQ(EvvelkiAyiriciTap(words, 3), 2);
  TCumle plain = wordsOf("I read and write", {"003", "001000", kConjunction, "001000"});
  SadeKodlariTeyinEt(plain);
  TVariantlar other;
  AddWord(other.SolHisse, plain[1]);
  EXPECT_FALSE(MesderHemcinsi(other, plain));
  TVariantlar first;
  AddWord(first.SolHisse, plain[0]);
  EXPECT_FALSE(MesderHemcinsi(first, plain)) << "nothing stands before the first word";
}

}  // namespace
