// A stand-in engine for shell tests. It keeps the contract of the real engines:
// ProgressSetMax once with the length of the text; per sentence ShowTranslatedSentence
// (UTF-16 offsets from 0, a line break counting as the two characters CR LF, ends one
// past the terminator, translation positions in the concatenation of what was
// delivered) and ProgressStep with the source sentence's length; then it lets the
// message loop run once and ends after the sentence in hand when its stop flag is
// set. The flag is cleared when a text starts, as the real engines do.
//
// A sentence ends after ".", "!" or "?" together with the blanks and line breaks
// that follow, or at the end of the text. Its "translation" is the sentence in
// capitals (ASCII letters only), so every delivered piece is as long as its source.
// Words listed in `unknownWords` are reported as not found in every sentence that
// holds them, those of `unknownInSentence` only in the sentence of that number (from
// 0); each sentence is delivered with its own words, as the program's engines do.
#pragma once

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "shell/UnVrnDispatcher.h"

#include <functional>
#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace fake {

struct Delivery {
  std::u16string text;
  int sourceStart, sourceEnd, translationStart, translationEnd;
  std::vector<std::u16string> words;
};

inline bool isTerminator(char16_t c) { return c == u'.' || c == u'!' || c == u'?'; }
inline bool isTrailingBlank(char16_t c) { return c == u' ' || c == u'\r' || c == u'\n'; }

// Start and end (one past) of each sentence of `text`.
inline std::vector<std::pair<int, int>> cutSentences(const std::u16string& text) {
  std::vector<std::pair<int, int>> sentences;
  const int n = static_cast<int>(text.size());
  int start = 0;
  int i = 0;
  while (i < n) {
    if (!isTerminator(text[i])) {
      ++i;
      continue;
    }
    ++i;
    while (i < n && isTrailingBlank(text[i])) ++i;
    sentences.emplace_back(start, i);
    start = i;
  }
  if (start < n) sentences.emplace_back(start, n);
  return sentences;
}

inline std::u16string upperAscii(std::u16string s) {
  for (char16_t& c : s)
    if (c >= u'a' && c <= u'z') c = static_cast<char16_t>(c - u'a' + u'A');
  return s;
}

struct FakeEngine {
  // The engine's stop flag: set to stop, cleared when a text starts.
  bool stopFlag = false;
  std::vector<std::u16string> unknownWords;
  std::vector<std::pair<int, std::u16string>> unknownInSentence;
  // Throw after delivering this many sentences (-1: never).
  int throwAfterSentences = -1;
  // Loads that fail before one succeeds; unloads fail while `unloadFails` is set.
  int loadFailures = 0;
  bool unloadFails = false;
  // Runs inside every load, where a real loader lets the message loop run.
  std::function<void()> duringLoad;

  int loads = 0, unloads = 0, stops = 0, pumps = 0, texts = 0;
  bool lastVariants = false;
  std::vector<Delivery> deliveries;  // what this engine sent, in order

  void Translate(const std::u16string& text, std::u16string& result) {
    ++texts;
    stopFlag = false;
    result.clear();
    vrn::ProgressSetMax(vrn::CallbackOwner, static_cast<int>(text.size()));
    int delivered = 0;
    for (const auto& [start, end] : cutSentences(text)) {
      const std::u16string source = text.substr(start, end - start);
      std::vector<std::u16string> notFound;
      collectUnknown(source, delivered, notFound);
      const std::u16string piece = upperAscii(source);
      const int trStart = static_cast<int>(result.size());
      result += piece;
      Delivery d{piece, start, end, trStart, static_cast<int>(result.size()), notFound};
      deliveries.push_back(d);
      vrn::ShowTranslatedSentence(vrn::CallbackOwner, d.text, d.sourceStart, d.sourceEnd,
                                  d.translationStart, d.translationEnd, d.words);
      vrn::ProgressStep(vrn::CallbackOwner, end - start);
      if (++delivered == throwAfterSentences) throw std::runtime_error("fake engine failed");
      ++pumps;
      vrn::ProcessMessages();
      if (stopFlag) break;
    }
  }

  // Entries for the dispatcher's table.
  shell::DirectionEntries Entries() {
    shell::DirectionEntries e;
    e.load = [this] {
      ++loads;
      if (duringLoad) duringLoad();
      if (loadFailures > 0) {
        --loadFailures;
        throw std::runtime_error("table missing");
      }
    };
    e.unload = [this] {
      ++unloads;
      if (unloadFails) throw std::runtime_error("unload failed");
    };
    e.setShowVariants = [this](bool v) { lastVariants = v; };
    e.translate = [this](const std::u16string& text, std::u16string& result) {
      Translate(text, result);
    };
    e.stop = [this] {
      ++stops;
      stopFlag = true;
    };
    return e;
  }

private:
  void collectUnknown(const std::u16string& sentence, int number, std::vector<std::u16string>& found) const {
    for (const auto& w : unknownWords) {
      if (sentence.find(w) == std::u16string::npos) continue;
      if (std::find(found.begin(), found.end(), w) == found.end()) found.push_back(w);
    }
    for (const auto& [at, w] : unknownInSentence)
      if (at == number && std::find(found.begin(), found.end(), w) == found.end()) found.push_back(w);
  }
};

}  // namespace fake
