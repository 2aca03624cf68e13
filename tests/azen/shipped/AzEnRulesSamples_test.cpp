// The shipped Azerbaijani to English data against sentences whose English needs a rule
// of the clause analysis or the combination stage reading what the data carries (a
// code, a mark, a flag digit, a context key or a pattern row), one test per sentence.
// Each line may give several English references; any of them counts.
#include "AzEnBuilders.h"

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

using testsupport::referencesOf;
using testsupport::Sample;

std::vector<Sample> readRuleSamples() { return testsupport::readSamples("azen/az-en-rules.tsv"); }

class AzEnRuleSample : public ShippedAzEnTest, public ::testing::WithParamInterface<Sample> {};

std::string ruleSampleName(const ::testing::TestParamInfo<Sample>& info) {
  return "rule" + std::to_string(info.index + 1);
}

}  // namespace

TEST(AzEnRuleSampleList, HoldsTheTwentySentencesWithTheirReferences) {
  const auto samples = readRuleSamples();
  ASSERT_EQ(samples.size(), 20u);
  EXPECT_EQ(referencesOf(samples[1].expected),
            (std::vector<std::string>{"He came and went.", "He came and he went."}));
}

TEST_P(AzEnRuleSample, TranslatesAsOneOfItsReferences) {
  const Sample& sample = GetParam();
  const std::string got = translatedText(sample.source);
  const auto refs = referencesOf(sample.expected);
  EXPECT_TRUE(std::find(refs.begin(), refs.end(), got) != refs.end())
      << sample.source << "\n  got: " << got << "\n  any of: " << sample.expected;
}

INSTANTIATE_TEST_SUITE_P(Shipped, AzEnRuleSample, ::testing::ValuesIn(readRuleSamples()), ruleSampleName);

}  // namespace azen::testing
