/*
 * CallbackCapture swaps in engine callbacks that append each maximum, step and delivered sentence
 * to its vectors, and it restores the saved set when destroyed. PumpHook counts each message pump
 * and runs its function each time.
 */
#include "tests/support/EngineCapture.h"

#include "common/Hooks.h"

#include <utility>

testsupport::CallbackCapture::CallbackCapture() {
  vrn::EngineCallbacks c;
  c.progressSetMax = [this](int n) { maxima.push_back(n); };
  c.showTranslatedSentence = [this](const std::u16string& text, int s0, int s1, int t0, int t1,
                                    const std::vector<std::u16string>& words) {
    deliveries.push_back({text, s0, s1, t0, t1, words});
  };
  c.progressStep = [this](int n) { steps.push_back(n); };
  saved_ = vrn::setEngineCallbacks(std::move(c));
}

testsupport::CallbackCapture::~CallbackCapture() { vrn::setEngineCallbacks(std::move(saved_)); }

testsupport::PumpHook::PumpHook(std::function<void()> onPump) : onPump_(std::move(onPump)) {
  vrn::setProcessMessagesHook([this] {
    ++count;
    if (onPump_) onPump_();
  });
}

// Destruction installs an empty hook; no earlier hook is kept to put back.
testsupport::PumpHook::~PumpHook() { vrn::setProcessMessagesHook({}); }
