// The shipped Turkish to Azerbaijani tables against the variant samples
// (tests/fixtures/traz/tr-az-variants.tsv: an accusative that reads like a
// possessive, numbers with thousand dots, whole-hour times, words read whole;
// tests/fixtures/traz/tr-az-variants-2.tsv: the object or the possessive in every
// word order, the question particle's vowel, ordinals, everyday words), one test per
// sentence. A line may give several references, separated by " | "; any of
// them counts. A sentence the data do not yet give would keep its output pinned here
// with what it waits for; every sentence comes out as one of its references now.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "common/Hooks.h"

#include "tests/support/PinnedSamples.h"
#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace traz;
using traztest::u8;
using traztest::w;

namespace {

using testsupport::Sample;

std::vector<Sample> readVariantSamples() { return testsupport::readSamples("traz/tr-az-variants.tsv"); }

const testsupport::WaitingSamples& variantsWaiting() {
  static const testsupport::WaitingSamples waiting = {};
  return waiting;
}

class TrAzVariantSample : public traztest::ShippedTrAzTables, public ::testing::WithParamInterface<Sample> {};

std::string variantName(const ::testing::TestParamInfo<Sample>& info) {
  return "variant" + std::to_string(info.index + 1);
}

}  // namespace

TEST(TrAzVariantSampleList, HoldsTheTenSentencesWithTheirReferences) {
  const auto samples = readVariantSamples();
  ASSERT_EQ(samples.size(), 10u);
  EXPECT_EQ(testsupport::referencesOf(samples[0].expected),
            (std::vector<std::string>{"Uşaqlar musiqini sevdi.", "Uşaqlar musiqini sevdilər."}));
  testsupport::expectWaitingListed(samples, variantsWaiting());
}

TEST_P(TrAzVariantSample, TranslatesAsOneOfItsReferences) {
  const Sample& sample = GetParam();
  traztest::FakeHost host;
  TranslateTrAzText(w(sample.source));
  const std::string got = u8(host.translation());
  for (const auto& d : host.deliveries) EXPECT_TRUE(d.words.empty()) << "every word of the sentence is known";
  testsupport::expectOneOfReferences(sample, got, variantsWaiting());
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrAzVariantSample, ::testing::ValuesIn(readVariantSamples()), variantName);

namespace {

std::vector<Sample> readSecondVariantSamples() { return testsupport::readSamples("traz/tr-az-variants-2.tsv"); }

// Source sentence -> what it gives today and what it waits for; every sentence comes
// out as one of its references now.
const testsupport::WaitingSamples& secondVariantsWaiting() {
  static const testsupport::WaitingSamples waiting = {};
  return waiting;
}

class TrAzSecondVariantSample : public traztest::ShippedTrAzTables, public ::testing::WithParamInterface<Sample> {};

}  // namespace

TEST(TrAzVariantSampleList, HoldsTheFortyThreeSecondSentences) {
  const auto samples = readSecondVariantSamples();
  ASSERT_EQ(samples.size(), 43u);
  EXPECT_EQ(testsupport::referencesOf(samples[0].expected),
            (std::vector<std::string>{"Xalq musiqisi dinlədik.", "Xalq musiqisinə qulaq asdıq."}));
  testsupport::expectWaitingListed(samples, secondVariantsWaiting());
}

TEST_P(TrAzSecondVariantSample, TranslatesAsOneOfItsReferences) {
  const Sample& sample = GetParam();
  traztest::FakeHost host;
  TranslateTrAzText(w(sample.source));
  const std::string got = u8(host.translation());
  for (const auto& d : host.deliveries) EXPECT_TRUE(d.words.empty()) << "every word of the sentence is known";
  testsupport::expectOneOfReferences(sample, got, secondVariantsWaiting());
}

INSTANTIATE_TEST_SUITE_P(Shipped, TrAzSecondVariantSample, ::testing::ValuesIn(readSecondVariantSamples()),
                         variantName);
