// The shipped Azerbaijani to English data against everyday sentences, each standing
// for a kind (a name for any name, a country for any place), one test per sentence.
// A sentence the engine does not give exactly yet is listed below with its current
// output and the reason, so that any change to it shows.
#include "AzEnBuilders.h"

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

using testsupport::Sample;

std::vector<Sample> readEverydaySamples() { return testsupport::readSamples("azen/az-en-everyday.tsv"); }

struct Waiting {
  std::string output, reason;
};

// Source sentence -> what it gives today and what it waits for.
const std::map<std::string, Waiting>& waitingSentences() {
  static const std::map<std::string, Waiting> waiting = {
  };
  return waiting;
}

class AzEnEverydaySample : public ShippedAzEnTest, public ::testing::WithParamInterface<Sample> {};

std::string everydayName(const ::testing::TestParamInfo<Sample>& info) {
  return "everyday" + std::to_string(info.index + 1);
}

}  // namespace

TEST(AzEnEverydaySampleList, HoldsTheThirtyEightSentences) {
  const auto samples = readEverydaySamples();
  ASSERT_EQ(samples.size(), 38u);
  for (const auto& [source, waiting] : waitingSentences()) {
    bool listed = false;
    for (const Sample& s : samples) listed = listed || s.source == source;
    EXPECT_TRUE(listed) << "a waiting sentence that is no sample: " << source;
  }
}

TEST_P(AzEnEverydaySample, Translates) {
  const Sample& sample = GetParam();
  const std::string got = translatedText(sample.source);
  if (const auto it = waitingSentences().find(sample.source); it != waitingSentences().end()) {
    EXPECT_EQ(got, it->second.output) << "the pinned output changed: " << sample.source;
    GTEST_SKIP() << it->second.reason;
  }
  EXPECT_EQ(got, sample.expected) << sample.source;
}

INSTANTIATE_TEST_SUITE_P(Shipped, AzEnEverydaySample, ::testing::ValuesIn(readEverydaySamples()), everydayName);

}  // namespace azen::testing
