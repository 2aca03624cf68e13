// What an engine delivers through the engine callbacks, and the message pump it lets
// run, captured for tests of any direction.
#pragma once

#include "common/EngineCallbacks.h"

#include <functional>
#include <string>
#include <vector>

namespace testsupport {

// One ShowTranslatedSentence call.
struct Delivery {
  std::u16string text;
  int sourceStart = 0, sourceEnd = 0, targetStart = 0, targetEnd = 0;
  std::vector<std::u16string> words;
};

// Records every callback while it lives; the receivers before it come back at the end.
class CallbackCapture {
public:
  CallbackCapture();
  ~CallbackCapture();
  CallbackCapture(const CallbackCapture&) = delete;
  CallbackCapture& operator=(const CallbackCapture&) = delete;

  std::vector<int> maxima;
  std::vector<int> steps;
  std::vector<Delivery> deliveries;

private:
  vrn::EngineCallbacks saved_;
};

// Runs `onPump` each time the engine lets the message loop run, while it lives.
class PumpHook {
public:
  explicit PumpHook(std::function<void()> onPump);
  ~PumpHook();
  PumpHook(const PumpHook&) = delete;
  PumpHook& operator=(const PumpHook&) = delete;
  int count = 0;

private:
  std::function<void()> onPump_;
};

}  // namespace testsupport
