#include "common/EngineCallbacks.h"

#include <utility>

namespace vrn {

void* CallbackOwner = nullptr;

static EngineCallbacks& installed() {
  static EngineCallbacks callbacks;
  return callbacks;
}

void ProgressSetMax(void*, int n) {
  if (installed().progressSetMax) installed().progressSetMax(n);
}

void ShowTranslatedSentence(void*, const std::u16string& text, int sourceStart, int sourceEnd,
                            int translationStart, int translationEnd,
                            const std::vector<std::u16string>& words) {
  if (installed().showTranslatedSentence)
    installed().showTranslatedSentence(text, sourceStart, sourceEnd, translationStart,
                                       translationEnd, words);
}

void ProgressStep(void*, int n) {
  if (installed().progressStep) installed().progressStep(n);
}

void DebugClear(void*) {}
void DebugSentenceBegin(void*) {}
void DebugShowErrors(void*, const std::u16string&) {}
void DebugStage(void*, int) {}

EngineCallbacks setEngineCallbacks(EngineCallbacks callbacks) {
  return std::exchange(installed(), std::move(callbacks));
}

}  // namespace vrn
