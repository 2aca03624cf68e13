// Sample sentences of the shipped English to Azerbaijani data, one test per sentence
// through `Tercume`, with the waiting list of tests/support/PinnedSamples.h.
#pragma once

#include "ShippedEnAz.h"
#include "tests/support/PinnedSamples.h"

namespace enaz::testing {

using testsupport::expectWaitingListed;
using testsupport::WaitingSample;
using testsupport::WaitingSamples;

inline void expectSampleTranslation(const testsupport::Sample& sample, const WaitingSamples& waiting) {
  testsupport::expectSampleOutput(sample, translated(sample.source), waiting);
}

}  // namespace enaz::testing
