// The engine-facing side of the shell's interface tools: the three callbacks
// through which every engine reports progress and delivers translated sentences,
// and the debug hooks of the English to Azerbaijani engine. The shell installs the
// receivers at start-up; tests install fakes. With nothing installed the calls do
// nothing.
//
// Contract kept by every engine: ProgressSetMax once per text, before the first
// sentence; after each sentence or piece ShowTranslatedSentence and ProgressStep (the
// Azerbaijani to English engine steps the progress first, then shows the sentence).
// Positions are UTF-16 offsets from 0, a line break counting as CR LF, each end one
// past the last character; translation positions count in the concatenation of
// all texts delivered so far.
#pragma once

#include <functional>
#include <string>
#include <vector>

namespace vrn {

// Passed as the first argument of every callback and hook; nothing assigns it.
extern void* CallbackOwner;

void ProgressSetMax(void* owner, int n);
void ShowTranslatedSentence(void* owner, const std::u16string& text, int sourceStart,
                            int sourceEnd, int translationStart, int translationEnd,
                            const std::vector<std::u16string>& words);
void ProgressStep(void* owner, int n);

// Debug hooks of the English to Azerbaijani engine; they have no effect.
void DebugClear(void* owner);
void DebugSentenceBegin(void* owner);
void DebugShowErrors(void* owner, const std::u16string& text);
void DebugStage(void* owner, int stage);

struct EngineCallbacks {
  std::function<void(int n)> progressSetMax;
  std::function<void(const std::u16string& text, int sourceStart, int sourceEnd,
                     int translationStart, int translationEnd,
                     const std::vector<std::u16string>& words)>
      showTranslatedSentence;
  std::function<void(int n)> progressStep;
};

// Installs the receivers and returns the ones they replace.
EngineCallbacks setEngineCallbacks(EngineCallbacks callbacks);

}  // namespace vrn
