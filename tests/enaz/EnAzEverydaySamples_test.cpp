// The shipped English to Azerbaijani data against everyday sentences of spoken
// English (questions, contractions, names, the object's case, be and have, verb forms,
// subordinate clauses) and their expected translations, one test per sentence through
// `Tercume`. A sentence the data do not yet give exactly would keep its current output
// pinned here, so that any change to it shows, and be skipped with what it waits for;
// every sentence comes out exactly now.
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

std::vector<Sample> readEverydaySamples() { return testsupport::readSamples("enaz/en-az-everyday.tsv"); }

const WaitingSamples& waitingSentences() {
  static const WaitingSamples waiting = {};
  return waiting;
}

class EnAzEverydaySample : public ShippedEnAzSentenceTest, public ::testing::WithParamInterface<Sample> {};

std::string everydaySampleName(const ::testing::TestParamInfo<Sample>& info) {
  return "everyday" + std::to_string(info.index + 1);
}

}  // namespace

TEST(EnAzEverydaySampleList, HoldsTheThirtyTwoSentences) {
  const auto samples = readEverydaySamples();
  ASSERT_EQ(samples.size(), 32u);
  expectWaitingListed(samples, waitingSentences());
}

TEST_P(EnAzEverydaySample, Translates) { expectSampleTranslation(GetParam(), waitingSentences()); }

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzEverydaySample, ::testing::ValuesIn(readEverydaySamples()),
                         everydaySampleName);
