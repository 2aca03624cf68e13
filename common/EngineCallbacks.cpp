/*
 * Keeps one process-wide set of receivers and forwards the progress and sentence calls to
 * whichever receivers are set. The owner argument is ignored, and the debug hooks have empty
 * bodies.
 */
#include "common/EngineCallbacks.h"

#include <utility>

namespace vrn {
void* CallbackOwner = nullptr;

// The function-local static is built on first use, so the forwarders work even when they are
// called before any setter has run.
static EngineCallbacks& installed() {
  static EngineCallbacks callbacks;
  return callbacks;
}

}  // namespace vrn

void vrn::ProgressSetMax(void*, int n) {
  if (installed().progressSetMax) installed().progressSetMax(n);
}

void vrn::ShowTranslatedSentence(void*, const std::u16string& text, int sourceStart, int sourceEnd,
                            int translationStart, int translationEnd,
                            const std::vector<std::u16string>& words) {
  if (installed().showTranslatedSentence)
    installed().showTranslatedSentence(text, sourceStart, sourceEnd, translationStart,
                                       translationEnd, words);
}

void vrn::ProgressStep(void*, int n) {
  if (installed().progressStep) installed().progressStep(n);
}

void vrn::DebugClear(void*) {}
void vrn::DebugSentenceBegin(void*) {}
void vrn::DebugShowErrors(void*, const std::u16string&) {}
void vrn::DebugStage(void*, int) {}

vrn::EngineCallbacks vrn::setEngineCallbacks(EngineCallbacks callbacks) {
  // The new set replaces the old one whole, so a receiver left empty in it silences that call even
  // if one was installed before.
  return std::exchange(installed(), std::move(callbacks));
}

