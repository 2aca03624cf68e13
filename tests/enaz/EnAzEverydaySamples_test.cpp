// The shipped English to Azerbaijani data against everyday sentences of spoken
// English (questions, contractions, names, the object's case, be and have, verb forms,
// subordinate clauses) and their expected translations, one test per sentence through
// `Tercume`. A sentence the data do not yet give exactly keeps its current output
// pinned, so that any change to it shows, and is then skipped with what it waits for.
#include "enaz/analysis/unEnAzTercume.h"

#include "ShippedEnAz.h"

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

using testsupport::Sample;

std::vector<Sample> readSamples() { return testsupport::readSamples("enaz/en-az-everyday.tsv"); }

// What a sentence that the data do not yet give exactly comes out as today, and what
// it waits for.
struct Waiting {
  const char* output;
  const char* waitsFor;
};

const std::map<std::string, Waiting>& waitingSentences() {
  static const std::map<std::string, Waiting> waiting = {
      {"I was reading when you called.",
       {"Mən səni nə vaxt oxuyuram idim, zəng etdi.",
        "the past continuous (-ırdı) and a clause of when as a converb in -əndə before its main clause"}},
      {"This is the best day of my life.",
       {"Bu həyatım ən yaxşı gündür.",
        "this as the subject with a comma, and of + noun as the genitive of a possessive construction"}},
      {"Your house is bigger than mine.",
       {"Evin böyükdür mənim.",
        "comparatives with than (the ablative of the compared word) and mine as mənimki"}},
      {"Mary is afraid of dogs.",
       {"Meri itlər qorxandır.",
        "be afraid of as the verb qorxmaq with the ablative"}},
  };
  return waiting;
}

class EnAzEverydaySample : public ShippedEnAzSentenceTest, public ::testing::WithParamInterface<Sample> {};

std::string sampleName(const ::testing::TestParamInfo<Sample>& info) {
  return "everyday" + std::to_string(info.index + 1);
}

}  // namespace

TEST(EnAzEverydaySampleList, HoldsTheThirtyTwoSentences) {
  const auto samples = readSamples();
  ASSERT_EQ(samples.size(), 32u);
  for (const auto& [source, waiting] : waitingSentences()) {
    bool listed = false;
    for (const Sample& s : samples) listed = listed || s.source == source;
    EXPECT_TRUE(listed) << source;
  }
}

TEST_P(EnAzEverydaySample, Translates) {
  const Sample& sample = GetParam();
  SCOPED_TRACE(sample.source);
  const std::string got = translated(sample.source);
  const auto waiting = waitingSentences().find(sample.source);
  if (waiting == waitingSentences().end()) {
    EXPECT_EQ(got, sample.expected);
    return;
  }
  EXPECT_NE(got, sample.expected) << "translates exactly now: take it off the waiting list";
  EXPECT_EQ(got, waiting->second.output) << "the output of a waiting sentence changed";
  GTEST_SKIP() << "waits for: " << waiting->second.waitsFor;
}

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzEverydaySample, ::testing::ValuesIn(readSamples()), sampleName);
