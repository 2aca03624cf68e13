// The only door from the shell to the engines. For a direction number it loads or
// frees the direction's tables, translates a text, or asks the running translation
// to stop. The unit is free of Qt so that it can be tested without a window.
//
// The engines themselves are reached through a small table of entry points per
// direction, filled at start-up (EngineRegistry.cpp). A direction whose entries are
// missing behaves like a direction the program does not know: loading and freeing
// succeed doing nothing, and a translation leaves the result as it was.
#pragma once

#include "shell/Directions.h"

#include <functional>
#include <string>

namespace shell {

// The calls the dispatcher makes into one engine.
struct DirectionEntries {
  // The loader and its twin. Their own results are not used: only an exception
  // counts as a failure.
  std::function<void()> load;
  std::function<void()> unload;
  // Copies the variants switch into the engine before a text (English to
  // Azerbaijani only).
  std::function<void(bool variants)> setShowVariants;
  // Translates the whole source text. An engine that only delivers through the
  // callbacks leaves `result` untouched.
  std::function<void(const std::u16string& text, std::u16string& result)> translate;
  // Sets the engine's stop flag so that it ends after the sentence in hand.
  std::function<void()> stop;
};

// Installs the entries of one direction and returns the ones they replace.
// Numbers outside 0..2 are ignored.
DirectionEntries setDirectionEntries(int direction, DirectionEntries entries);

class TVrnDispatcher {
public:
  // True unless an exception leaves the loader; a failure shows an error box.
  bool LoadDatabase(int direction);
  bool UnloadDatabase(int direction);
  // `result` becomes the source text when an exception leaves the engine; nothing
  // is shown then.
  void TranslateText(const std::u16string& text, int direction, bool variants,
                     std::u16string& result);
  void StopTranslation(int direction);
};

// Created at start-up and kept for the life of the process.
extern TVrnDispatcher* VrnDispatcher;

}  // namespace shell
