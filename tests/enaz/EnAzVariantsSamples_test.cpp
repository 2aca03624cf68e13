// The shipped English to Azerbaijani data against the everyday variants of the
// constructions (tests/fixtures/enaz/en-az-variants.tsv: "must not", clauses of unless
// and although, "is to", a clause before an imperative, two objects, "-ing" attributes,
// the passive of "being", particle verbs, be with a prepositional predicate, a list of
// infinitives), one test per sentence through `Tercume`. A line may give several
// references separated by " | ": the sentence is exact when the output is one of them.
// A sentence the data do not yet give exactly keeps its current output pinned here
// with what it waits for.
#include "enaz/analysis/unEnAzTercume.h"

#include "PinnedSamples.h"

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

using testsupport::Sample;

std::vector<Sample> readVariantsSamples() { return testsupport::readSamples("enaz/en-az-variants.tsv"); }

// The references of a line, in their order.
std::vector<std::string> referencesOf(const Sample& sample) {
  std::vector<std::string> references;
  constexpr std::string_view kBar = " | ";
  std::size_t at = 0;
  for (;;) {
    const std::size_t bar = sample.expected.find(kBar, at);
    references.push_back(sample.expected.substr(at, bar == std::string::npos ? bar : bar - at));
    if (bar == std::string::npos) return references;
    at = bar + kBar.size();
  }
}

const WaitingSamples& variantsWaiting() {
  static const WaitingSamples waiting = {
  };
  return waiting;
}

class EnAzVariantsSample : public ShippedEnAzSentenceTest, public ::testing::WithParamInterface<Sample> {};

std::string variantsName(const ::testing::TestParamInfo<Sample>& info) {
  return "variants_" + std::to_string(info.index + 1);
}

}  // namespace

TEST(EnAzVariantsSampleList, HoldsTheSeventeenSentences) {
  const auto samples = readVariantsSamples();
  ASSERT_EQ(samples.size(), 17u);
  expectWaitingListed(samples, variantsWaiting());
  for (const Sample& s : samples) EXPECT_GE(referencesOf(s).size(), 1u) << s.source;
  EXPECT_EQ(referencesOf(samples[0]).size(), 2u);
}

TEST_P(EnAzVariantsSample, Translates) {
  const Sample& sample = GetParam();
  SCOPED_TRACE(sample.source);
  const std::string got = translated(sample.source);
  const std::vector<std::string> references = referencesOf(sample);
  const bool exact = std::find(references.begin(), references.end(), got) != references.end();
  const auto pinned = variantsWaiting().find(sample.source);
  if (pinned == variantsWaiting().end()) {
    EXPECT_TRUE(exact) << got;
    return;
  }
  EXPECT_FALSE(exact) << "translates exactly now: take it off the waiting list";
  EXPECT_EQ(got, pinned->second.output) << "the output of a waiting sentence changed";
  GTEST_SKIP() << "waits for: " << pinned->second.waitsFor;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzVariantsSample, ::testing::ValuesIn(readVariantsSamples()), variantsName);
