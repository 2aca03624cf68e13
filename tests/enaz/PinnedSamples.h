// Sample sentences of the shipped English to Azerbaijani data, one test per sentence
// through `Tercume`. A sentence the data do not yet give exactly is on a waiting list
// with its current output, pinned so that any change to it shows, and what it waits
// for; it is then skipped.
#pragma once

#include "ShippedEnAz.h"
#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace enaz::testing {

struct WaitingSample {
  const char* output;
  const char* waitsFor;
};
using WaitingSamples = std::map<std::string, WaitingSample>;

// Every waiting sentence is one of the list.
inline void expectWaitingListed(const std::vector<testsupport::Sample>& samples, const WaitingSamples& waiting) {
  for (const auto& [source, pinned] : waiting) {
    bool listed = false;
    for (const testsupport::Sample& s : samples) listed = listed || s.source == source;
    EXPECT_TRUE(listed) << source;
  }
}

// The sample translates exactly; a waiting one comes out as pinned and is skipped.
inline void expectSampleTranslation(const testsupport::Sample& sample, const WaitingSamples& waiting) {
  SCOPED_TRACE(sample.source);
  const std::string got = translated(sample.source);
  const auto pinned = waiting.find(sample.source);
  if (pinned == waiting.end()) {
    EXPECT_EQ(got, sample.expected);
    return;
  }
  EXPECT_NE(got, sample.expected) << "translates exactly now: take it off the waiting list";
  EXPECT_EQ(got, pinned->second.output) << "the output of a waiting sentence changed";
  GTEST_SKIP() << "waits for: " << pinned->second.waitsFor;
}

}  // namespace enaz::testing
