// The shipped Azerbaijani to English data against the second set of everyday variants
// (tests/fixtures/azen/az-en-variants-2.tsv: letters and chat lines in other persons,
// tenses, with negations, questions, owned and counted subjects, names and quotes),
// one test per sentence through the program's entry. Each line may give several
// English references; any of them counts. A sentence the data do not yet give is on
// the waiting list with its current output, pinned so that any change shows, and the
// construction it waits for; it is then skipped.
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

std::vector<Sample> readSecondVariantSamples() { return testsupport::readSamples("azen/az-en-variants-2.tsv"); }

const WaitingSamples& secondVariantsWaiting() {
  static const WaitingSamples waiting = {
      {"Universitetin tələbələrinin çoxu kənddən gəlib.",
       {"Most of the university's students have come from the village.",
        "genitive chains and owned nouns"}},
      {"Sözü kəsilən müəllim susdu.",
       {"The teacher whose word was cut kept quiet.",
        "titles with names"}},
      {"Biz keçən həftə nənəmgilə getmişdik.",
       {"We had gone to my grandma's last week.",
        "the kinship word: \"grandma\" for \"grandmother\""}},
      {"Mən müəllim olduğum kimi, o da müəllimdir.",
       {"Just as I am a teacher, he is a teacher, too.",
        "\"like\" and \"as soon as\" with kimi"}},
  };
  return waiting;
}

class AzEnSecondVariantSample : public ShippedAzEnTest, public ::testing::WithParamInterface<Sample> {};

std::string secondVariantName(const ::testing::TestParamInfo<Sample>& info) {
  return "variant" + std::to_string(info.index + 1);
}

}  // namespace

TEST(AzEnSecondVariantSampleList, HoldsTheSentencesAndEveryWaitingOneIsAmongThem) {
  const auto samples = readSecondVariantSamples();
  ASSERT_EQ(samples.size(), 291u);
  testsupport::expectWaitingListed(samples, secondVariantsWaiting());
  EXPECT_EQ(referencesOf(samples[0].expected),
            (std::vector<std::string>{"\"Will you come tomorrow?\" he asked.", "\"Will you come tomorrow?\" she asked."}));
}

TEST_P(AzEnSecondVariantSample, TranslatesAsOneOfItsReferences) {
  const Sample& sample = GetParam();
  testsupport::expectOneOfReferences(sample, translatedText(sample.source), secondVariantsWaiting());
}

INSTANTIATE_TEST_SUITE_P(Shipped, AzEnSecondVariantSample, ::testing::ValuesIn(readSecondVariantSamples()),
                         secondVariantName);

}  // namespace azen::testing
