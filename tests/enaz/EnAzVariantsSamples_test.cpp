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

#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

using testsupport::Sample;

std::vector<Sample> readVariantsSamples() { return testsupport::readSamples("enaz/en-az-variants.tsv"); }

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
  for (const Sample& s : samples) EXPECT_GE(testsupport::referencesOf(s.expected).size(), 1u) << s.source;
  EXPECT_EQ(testsupport::referencesOf(samples[0].expected).size(), 2u);
}

TEST_P(EnAzVariantsSample, Translates) {
  const Sample& sample = GetParam();
  testsupport::expectOneOfReferences(sample, translated(sample.source), variantsWaiting());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzVariantsSample, ::testing::ValuesIn(readVariantsSamples()), variantsName);
