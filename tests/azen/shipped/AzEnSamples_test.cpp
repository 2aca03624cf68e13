// The shipped Azerbaijani to English data against the sample sentences and their
// expected translations, one test per sentence through `TranslateAzEn` over the tables
// the build packs from data/AzEn.
#include "AzEnBuilders.h"

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azen::testing {
namespace {

using testsupport::Sample;

std::vector<Sample> readSamples() { return testsupport::readSamples("azen/az-en.tsv"); }

class AzEnSample : public ShippedAzEnTest, public ::testing::WithParamInterface<Sample> {};

std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
  return "sample" + std::to_string(info.index + 1);
}

}  // namespace

TEST(AzEnSampleList, HoldsTheTwentySentences) { EXPECT_EQ(readSamples().size(), 20u); }

TEST_P(AzEnSample, Translates) {
  EXPECT_EQ(translatedText(GetParam().source), GetParam().expected) << GetParam().source;
}

INSTANTIATE_TEST_SUITE_P(Shipped, AzEnSample, ::testing::ValuesIn(readSamples()), sampleName);

}  // namespace azen::testing
