// The shipped Turkish to Azerbaijani tables against everyday sentences whose words
// Azerbaijani says otherwise, expressions that are not word for word, and forms
// that a reading stem by stem would turn into another word; one test per sentence.
// A sentence the data do not give exactly yet would be listed below with its current
// output and the reason, so that any change to it shows; every sentence comes out
// exactly now.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "common/Hooks.h"
#include "tables/unTrAzData.h"

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

using namespace traz;
using traztest::u8;
using traztest::w;

namespace {

using testsupport::Sample;

std::vector<Sample> readEverydaySamples() { return testsupport::readSamples("traz/tr-az-everyday.tsv"); }

struct Waiting {
  std::string output, reason;
};

// Source sentence -> what it gives today and what it waits for.
const std::map<std::string, Waiting>& waitingSentences() {
  static const std::map<std::string, Waiting> waiting = {};
  return waiting;
}

class TrAzEverydaySamples : public traztest::ShippedTrAzTables {};

class TrAzEverydaySample : public TrAzEverydaySamples, public ::testing::WithParamInterface<Sample> {};

std::string everydayName(const ::testing::TestParamInfo<Sample>& info) {
  return "everyday" + std::to_string(info.index + 1);
}

}  // namespace

TEST(TrAzEverydaySampleList, HoldsTheTwentyThreeSentences) {
  const auto samples = readEverydaySamples();
  ASSERT_EQ(samples.size(), 23u);
  for (const auto& [source, waiting] : waitingSentences()) {
    bool listed = false;
    for (const Sample& s : samples) listed = listed || s.source == source;
    EXPECT_TRUE(listed) << "a waiting sentence that is no sample: " << source;
  }
}

TEST_P(TrAzEverydaySample, Translates) {
  const Sample& sample = GetParam();
  SCOPED_TRACE(sample.source);
  traztest::FakeHost host;
  TranslateTrAzText(w(sample.source));
  const std::string got = u8(host.translation());
  if (const auto it = waitingSentences().find(sample.source); it != waitingSentences().end()) {
    EXPECT_EQ(got, it->second.output) << "the pinned output changed";
    GTEST_SKIP() << it->second.reason;
  }
  EXPECT_EQ(got, sample.expected);
  for (const auto& d : host.deliveries) EXPECT_TRUE(d.words.empty()) << "every word of the sentence is known";
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrAzEverydaySample, ::testing::ValuesIn(readEverydaySamples()), everydayName);
