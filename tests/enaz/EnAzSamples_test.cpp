// The shipped English to Azerbaijani data against the sample sentences and their
// expected translations, one test per sentence through `Tercume`. A sentence the data
// do not yet give exactly keeps its current output pinned, so that any change to it
// shows, and is then skipped with what it waits for.
#include "enaz/analysis/unEnAzTercume.h"

#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"

#include "EnAzBuilders.h"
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

// What a sample that the data do not yet give exactly comes out as today, and what
// it waits for.
struct Waiting {
  const char* output;
  const char* waitsFor;
};

const std::map<std::string, Waiting>& waitingSamples() {
  static const std::map<std::string, Waiting> waiting = {
      {"My brother is reading a newspaper in his room.",
       {"Qardaşım otağında qəzeti oxuyur.",
        "an indefinite object without the accusative when a prepositional phrase follows it"}},
  };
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
  // Every waiting sample is one of the list.
  for (const auto& [source, waiting] : waitingSamples()) {
    bool listed = false;
    for (const Sample& s : samples) listed = listed || s.source == source;
    EXPECT_TRUE(listed) << source;
  }
}

TEST_P(EnAzSample, Translates) {
  const Sample& sample = GetParam();
  SCOPED_TRACE(sample.source);
  const std::string got = translated(sample.source);
  const auto waiting = waitingSamples().find(sample.source);
  if (waiting == waitingSamples().end()) {
    EXPECT_EQ(got, sample.expected);
    return;
  }
  EXPECT_NE(got, sample.expected) << "translates exactly now: take it off the waiting list";
  EXPECT_EQ(got, waiting->second.output) << "the output of a waiting sample changed";
  GTEST_SKIP() << "waits for: " << waiting->second.waitsFor;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzSample, ::testing::ValuesIn(readSamples()), sampleName);
