// The shipped Azerbaijani to English data against the sample sentences and their
// expected translations, one test per sentence through `TranslateAzEn` over the tables
// the build packs from data/AzEn. A sentence the data do not yet give exactly keeps
// its current output pinned, so that any change to it shows, and is skipped with
// what it waits for.
#include "AzEnBuilders.h"


#include "tests/support/PinnedSamples.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azen::testing {
namespace {

using testsupport::Sample;
using testsupport::WaitingSamples;

std::vector<Sample> readSamples() { return testsupport::readSamples("azen/az-en.tsv"); }

const WaitingSamples& waitingSamples() {
  static const WaitingSamples waiting = {
      {"Oğlan kitab oxuyur.",
       {"Boy reads book.",
        "English articles: no rule of the three clause stages writes \"the\" or \"a\" before a bare noun"}},
      {"Uşaqlar bağda oynayırlar.",
       {"Children play in the garden.",
        "articles: no rule writes \"the\" before the plural subject"}},
      {"Yeni məktəb haradadır?",
       {"Where is new school?",
        "articles: no rule writes \"the\" before the subject of the copula"}},
      {"Tələbələr məktublarını yazdılar.",
       {"The students letters spring.",
        "\"yazdılar\" is read with the noun yaz (spring): the homonym wins before the past suffix and the words come out in the wrong order; the possessive object gives no \"their\""}},
      {"O, üzə bilir.",
       {"He knows face.",
        "the dative -a of \"üz\" is read as the noun (face), so the ability verb pass never sees a verb before \"bil\""}},
      {"Biz kiçik bir kənddə yaşayırıq.",
       {"We live in the small village.",
        "the locative gives \"in the\"; \"bir\" before the noun gives no \"a\" in its place"}},
      {"Onların iki uşağı var.",
       {"The two children they there is.",
        "possession with \"var\" needs a have-construction pattern the data do not have yet; \"uşağı\" is read as the accusative and takes \"the\""}},
      {"Həkim dedi ki, uşaq xəstədir.",
       {"Doctor said that child is ill.",
        "articles: no rule writes \"the\" before the bare subjects of either clause"}},
      {"Mən heç vaxt dənizi görməmişəm.",
       {"I have not seen the sea never.",
        "\"never\" stays at the end and the negated verb keeps its \"not\" beside it"}},
      {"Qardaşım otağında qəzet oxuyur.",
       {"My brother reads newspaper room.",
        "articles: no \"a\" before the bare object; the possessive -ı with the locative (otağında) gives neither \"in\" nor \"his\""}},
      {"Qızlar və oğlanlar mahnı oxudular.",
       {"Girls and boys read song.",
        "articles; the past of \"oxu\" is read, its English \"sing\" needs the object \"mahnı\""}},
      {"Qoca qadın tək yaşayır.",
       {"Old woman lives alone.",
        "English articles: no rule writes \"the\" before the subject"}},
      {"Pişik stulun altında yatır.",
       {"Cat sleeps under the chair.",
        "articles: no rule writes \"the\" before the bare subject"}},
      {"Mənə verdiyin kitab maraqlıdır.",
       {"Book is interesting give I.",
        "the relative participle -dığın with its object before it needs TFT templates the data do not have yet; articles"}},
      {"Mağaza saat doqquzda açılır.",
       {"Store opens at nine.",
        "articles; \"mağaza\" is listed as \"store\"; \"saat doqquzda\" gives \"at nine\""}},
      {"Çay uzun və enlidir.",
       {"River is long and wide.",
        "articles: no rule writes \"the\" before the subject of the copula"}},
      {"Zəhmət olmasa, mənə bir stəkan su verin.",
       {"Please, glass water give I.",
        "the polite imperative -in after \"zəhmət olmasa\" and the measure phrase \"bir stəkan su\" need patterns the data do not have yet"}},
  };
  return waiting;
}

class AzEnSample : public ShippedAzEnTest, public ::testing::WithParamInterface<Sample> {};

std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
  return "sample" + std::to_string(info.index + 1);
}

}  // namespace

TEST(AzEnSampleList, HoldsTheTwentySentences) {
  const auto samples = readSamples();
  ASSERT_EQ(samples.size(), 20u);
  testsupport::expectWaitingListed(samples, waitingSamples());
}

TEST_P(AzEnSample, Translates) {
  testsupport::expectSampleOutput(GetParam(), translatedText(GetParam().source), waitingSamples());
}

INSTANTIATE_TEST_SUITE_P(Shipped, AzEnSample, ::testing::ValuesIn(readSamples()), sampleName);

}  // namespace azen::testing
