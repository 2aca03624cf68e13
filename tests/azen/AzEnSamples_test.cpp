// The shipped Azerbaijani to English data against the sample sentences and their
// expected translations, one test per sentence through `TranslateAzEn` over the tables
// the build packs from data/AzEn. A sentence the data do not yet give exactly keeps
// its current output pinned, so that any change to it shows, and is skipped with
// what it waits for.
#include "AzEnBuilders.h"

#include "azen/UnAzEnTransfer.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/UnAzEnData.h"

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
  };
  return waiting;
}

class AzEnSample : public AzEnEngineTest, public ::testing::WithParamInterface<Sample> {
protected:
  void SetUp() override {
    AzEnEngineTest::SetUp();
    vrn::setProgramFolder(VARONEL_BINARY_DIR);
    vrn::LoadAzEnDatabase();
  }
  void TearDown() override {
    vrn::UnloadAzEnDatabase();
    vrn::setProgramFolder({});
    AzEnEngineTest::TearDown();
  }
  // The English the direction delivers for `source`, without the blank after it.
  static std::string translated(const std::string& source) {
    CallbackCapture capture;
    std::u16string result;
    TranslateAzEn(u16(source), result);
    std::string english = utf8(result);
    while (!english.empty() && english.back() == ' ') english.pop_back();
    return english;
  }
};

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
  testsupport::expectSampleOutput(GetParam(), translated(GetParam().source), waitingSamples());
}

INSTANTIATE_TEST_SUITE_P(Shipped, AzEnSample, ::testing::ValuesIn(readSamples()), sampleName);

}  // namespace azen::testing
