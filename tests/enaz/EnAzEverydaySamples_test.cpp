// The shipped English to Azerbaijani data against everyday sentences of spoken
// English (questions, contractions, names, the object's case, be and have, verb forms,
// subordinate clauses) and their expected translations, one test per sentence through
// `Tercume`. A sentence the data do not yet give exactly keeps its current output
// pinned, so that any change to it shows, and is then skipped with what it waits for.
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

std::vector<Sample> readSamples() { return testsupport::readSamples("enaz/en-az-everyday.tsv"); }

const WaitingSamples& waitingSentences() {
  static const WaitingSamples waiting = {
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
  expectWaitingListed(samples, waitingSentences());
}

TEST_P(EnAzEverydaySample, Translates) { expectSampleTranslation(GetParam(), waitingSentences()); }

INSTANTIATE_TEST_SUITE_P(Shipped, EnAzEverydaySample, ::testing::ValuesIn(readSamples()), sampleName);
