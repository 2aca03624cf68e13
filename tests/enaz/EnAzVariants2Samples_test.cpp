// The shipped English to Azerbaijani data against the second set of everyday variants
// (tests/fixtures/enaz/en-az-variants-2.tsv: negated subjects before an auxiliary,
// homonyms of everyday words, imperatives joined by "and", "please" and "let us" with
// "not", indirect questions, the past perfect, ages and clock times, two objects, lists
// over clauses, quotations), one test per sentence through `Tercume`. A line may give
// several references separated by " | ": the sentence is exact when the output is one of
// them. A sentence the data do not yet give exactly keeps its current output pinned here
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

std::vector<Sample> readVariants2Samples() { return testsupport::readSamples("enaz/en-az-variants-2.tsv"); }

const WaitingSamples& variants2Waiting() {
  static const WaitingSamples waiting = {
      {"She took a photo of us.", {"O, bizim şəkil çəkdi.", "a verb whose sense depends on its object or particle (move to, run a company, take a photo, have a meal, leave something)"}},
      {"We had never seen the sea before.", {"Biz əvvəllər heç vaxt dənizi görməmişdik.", "an object with \"the\" of a thing never met, without the accusative"}},
      {"She is at her sister's house.", {"O bacısının evindədir.", "the copula after a place in the locative of a possessed noun"}},
  };
  return waiting;
}

class EnAzVariants2Sample : public ShippedEnAzSentenceTest, public ::testing::WithParamInterface<Sample> {};

std::string variants2Name(const ::testing::TestParamInfo<Sample>& info) {
  return "variants2_" + std::to_string(info.index + 1);
}

}  // namespace

TEST(EnAzVariants2SampleList, HoldsTheHundredAndTwentySentences) {
  const auto samples = readVariants2Samples();
  ASSERT_EQ(samples.size(), 120u);
  expectWaitingListed(samples, variants2Waiting());
  for (const Sample& s : samples) EXPECT_GE(testsupport::referencesOf(s.expected).size(), 1u) << s.source;
}

TEST_P(EnAzVariants2Sample, Translates) {
  const Sample& sample = GetParam();
  testsupport::expectOneOfReferences(sample, translated(sample.source), variants2Waiting());
}

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzVariants2Sample, ::testing::ValuesIn(readVariants2Samples()), variants2Name);
