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

// Both the list test and the instantiation below call this, so the file is read at instantiation
// and again when the list test runs.
std::vector<Sample> readSamples() { return testsupport::readSamples("azen/az-en.tsv"); }

const WaitingSamples& waitingSamples() {
  // Built once on first call; each entry keys a source sentence to the output it gives now and
  // what it waits for.
  static const WaitingSamples waiting = {
      {"Yeni məktəb haradadır?",
       {"The new school where?",
        "a question word with the copula -dır needs a pattern of TFTMain that the data do not have yet"}},
      {"Tələbələr məktublarını yazdılar.",
       {"Wrote the students letters.",
        "the plural past with a plural noun subject and a possessive object comes out before its subject; the possessive object gives no \"their\""}},
      {"O, üzə bilir.",
       {"He knows face.",
        "the dative -a of \"üz\" is read as the noun (face), so the ability verb pass never sees a verb before \"bil\""}},
      {"Onların iki uşağı var.",
       {"The two children they there is.",
        "possession with \"var\" needs a have-construction pattern the data do not have yet; \"uşağı\" is read as the accusative and takes \"the\""}},
      {"Həkim dedi ki, uşaq xəstədir.",
       {"The doctor said that the child patient.",
        "the copula -dır after an adjective gives no \"is\"; \"xəstə\" is listed as the noun (patient)"}},
      {"Mən heç vaxt dənizi görməmişəm.",
       {"I have not seen the sea never.",
        "\"never\" stays at the end and the negated verb keeps its \"not\" beside it"}},
      {"Qardaşım otağında qəzet oxuyur.",
       {"My brother reads a newspaper room.",
        "the possessive -ı with the locative (otağında) gives neither \"in\" nor \"his\""}},
      {"Qızlar və oğlanlar mahnı oxudular.",
       {"The girls and the boys read a song.",
        "the past of \"oxu\" is read, its English \"sing\" needs the object \"mahnı\""}},
      {"Mənə verdiyin kitab maraqlıdır.",
       {"Give the book interesting I.",
        "the relative participle -dığın with its object before it needs TFT templates the data do not have yet"}},
      {"Çay uzun və enlidir.",
       {"The river and wide long.",
        "the copula -dır on the last of two coordinated adjectives needs a predicate pattern the data do not have yet"}},
      {"Zəhmət olmasa, mənə bir stəkan su verin.",
       {"Please, a glass water give I.",
        "the polite imperative -in after \"zəhmət olmasa\" and the measure phrase \"bir stəkan su\" need patterns the data do not have yet"}},
  };
  // A reference to the static, so both tests check against the same map.
  return waiting;
}

// Each instance gets one Sample from the file on top of the ShippedAzEnTest setup.
class AzEnSample : public ShippedAzEnTest, public ::testing::WithParamInterface<Sample> {};

std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
  // The 1-based index names each case: the first row gives "sample1", a name gtest accepts since
  // it holds only letters and digits.
  return "sample" + std::to_string(info.index + 1);
}

}  // namespace

TEST(AzEnSampleList, HoldsTheTwentySentences) {
  const auto samples = readSamples();
  // ASSERT stops here on a wrong count, so the waiting list is checked only against a full list of
  // twenty.
  ASSERT_EQ(samples.size(), 20u);
  testsupport::expectWaitingListed(samples, waitingSamples());
}

TEST_P(AzEnSample, Translates) {
  // Translates the sample's source and hands the text, the sample and the waiting list to the
  // shared check.
  testsupport::expectSampleOutput(GetParam(), translatedText(GetParam().source), waitingSamples());
}

// The rows are read when the suite is instantiated, before any test runs; a count other than
// twenty fails only the list test, and the rows read still run.
INSTANTIATE_TEST_SUITE_P(Shipped, AzEnSample, ::testing::ValuesIn(readSamples()), sampleName);

}  // namespace azen::testing
