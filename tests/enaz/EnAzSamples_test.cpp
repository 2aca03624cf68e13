// The shipped English to Azerbaijani data against the sample sentences and their
// expected translations, one test per sentence through `Tercume`. A sentence the data
// do not yet give exactly keeps its current output pinned, so that any change to it
// shows, and is then skipped with what it waits for.
#include "enaz/analysis/unEnAzTercume.h"

#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"

#include "EnAzBuilders.h"
#include "PinnedSamples.h"
#include "ShippedEnAz.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzState.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools.h"

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <map>
#include <ostream>
#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

using testsupport::Sample;

std::vector<Sample> readSamples() { return testsupport::readSamples("enaz/en-az.tsv"); }

const WaitingSamples& waitingSamples() {
  static const WaitingSamples waiting = {};
  return waiting;
}

class EnAzSample : public ShippedEnAzSentenceTest, public ::testing::WithParamInterface<Sample> {};

std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
  return "sample" + std::to_string(info.index + 1);
}

}  // namespace

TEST(EnAzSampleList, HoldsTheTwentySentences) {
  const auto samples = readSamples();
  ASSERT_EQ(samples.size(), 20u);
  expectWaitingListed(samples, waitingSamples());
}

TEST_P(EnAzSample, Translates) { expectSampleTranslation(GetParam(), waitingSamples()); }

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzSample, ::testing::ValuesIn(readSamples()), sampleName);
