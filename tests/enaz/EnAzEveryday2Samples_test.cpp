// The shipped English to Azerbaijani data against the second set of everyday kinds
// (tests/fixtures/enaz/en-az-everyday-2.tsv: the word that picks a sense, case and
// quantity, questions and clauses, set phrases), one test per sentence through
// `Tercume`. A sentence the data do not yet give exactly would keep its current output
// pinned here with what it waits for; every sentence comes out exactly now.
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

std::vector<Sample> readEveryday2Samples() { return testsupport::readSamples("enaz/en-az-everyday-2.tsv"); }

const WaitingSamples& everyday2Waiting() {
  static const WaitingSamples waiting = {};
  return waiting;
}

class EnAzEveryday2Sample : public ShippedEnAzSentenceTest, public ::testing::WithParamInterface<Sample> {};

std::string everyday2Name(const ::testing::TestParamInfo<Sample>& info) {
  return "everyday2_" + std::to_string(info.index + 1);
}

}  // namespace

TEST(EnAzEveryday2SampleList, HoldsTheThirtyFourSentences) {
  const auto samples = readEveryday2Samples();
  ASSERT_EQ(samples.size(), 34u);
  expectWaitingListed(samples, everyday2Waiting());
}

TEST_P(EnAzEveryday2Sample, Translates) { expectSampleTranslation(GetParam(), everyday2Waiting()); }

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzEveryday2Sample, ::testing::ValuesIn(readEveryday2Samples()), everyday2Name);
