// Sample sentences of a direction's shipped data, one test per sentence. A sentence the
// data do not yet give exactly is on a waiting list with its current output, pinned so
// that any change to it shows, and what it waits for; it is then skipped.
#pragma once

#include "tests/support/SampleFile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace testsupport {

struct WaitingSample {
  const char* output;
  const char* waitsFor;
};
using WaitingSamples = std::map<std::string, WaitingSample>;

// Every waiting sentence is one of the list.
inline void expectWaitingListed(const std::vector<Sample>& samples, const WaitingSamples& waiting) {
  for (const auto& [source, pinned] : waiting) {
    bool listed = false;
    for (const Sample& s : samples) listed = listed || s.source == source;
    EXPECT_TRUE(listed) << source;
  }
}

// The sample translates exactly (`got` is the direction's output for it); a waiting
// one comes out as pinned and is skipped.
inline void expectSampleOutput(const Sample& sample, const std::string& got, const WaitingSamples& waiting) {
  SCOPED_TRACE(sample.source);
  const auto pinned = waiting.find(sample.source);
  if (pinned == waiting.end()) {
    EXPECT_EQ(got, sample.expected);
    return;
  }
  EXPECT_NE(got, sample.expected) << "translates exactly now: take it off the waiting list";
  EXPECT_EQ(got, pinned->second.output) << "the output of a waiting sentence changed";
  GTEST_SKIP() << "waits for: " << pinned->second.waitsFor;
}

// The same for a sample whose expected translation gives several references: `got`
// equal to any of them is exact.
inline void expectOneOfReferences(const Sample& sample, const std::string& got, const WaitingSamples& waiting) {
  const auto refs = referencesOf(sample.expected);
  const bool exact = std::find(refs.begin(), refs.end(), got) != refs.end();
  expectSampleOutput(sample, exact ? sample.expected : got, waiting);
}

}  // namespace testsupport
