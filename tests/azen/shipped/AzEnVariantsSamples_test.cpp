// The shipped Azerbaijani to English data against the everyday variants of the
// constructions of the clause analysis and the combination stage
// (tests/fixtures/azen/az-en-variants.tsv: a plural, another person, a negation, a
// question, a modifier, a name), one test per sentence through the program's entry.
// Each line may give several English references; any of them counts. A sentence the
// data do not yet give is on the waiting list with its current output, pinned so that
// any change shows, and what it waits for; it is then skipped.
#include "AzEnBuilders.h"

#include "tests/support/PinnedSamples.h"
#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

using testsupport::referencesOf;
using testsupport::Sample;
using testsupport::WaitingSamples;

std::vector<Sample> readVariantSamples() { return testsupport::readSamples("azen/az-en-variants.tsv"); }

const WaitingSamples& variantsWaiting() {
  static const WaitingSamples waiting = {};
  return waiting;
}

class AzEnVariantSample : public ShippedAzEnTest, public ::testing::WithParamInterface<Sample> {};

std::string variantName(const ::testing::TestParamInfo<Sample>& info) {
  return "variant" + std::to_string(info.index + 1);
}

}  // namespace

TEST(AzEnVariantSampleList, HoldsTheFortyFiveSentencesAndEveryWaitingOneIsAmongThem) {
  const auto samples = readVariantSamples();
  ASSERT_EQ(samples.size(), 45u);
  testsupport::expectWaitingListed(samples, variantsWaiting());
  EXPECT_EQ(referencesOf(samples[7].expected),
            (std::vector<std::string>{"I bought the book and read it.", "I bought and read the book."}));
}

TEST_P(AzEnVariantSample, TranslatesAsOneOfItsReferences) {
  const Sample& sample = GetParam();
  testsupport::expectOneOfReferences(sample, translatedText(sample.source), variantsWaiting());
}

INSTANTIATE_TEST_SUITE_P(Shipped, AzEnVariantSample, ::testing::ValuesIn(readVariantSamples()), variantName);

}  // namespace azen::testing
