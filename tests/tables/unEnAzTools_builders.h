// Small builders of words and readings for the tests of unEnAzTools, and a
// fixture that gives every test a fresh debug log and code-class list.
#pragma once

#include "tables/unEnAzTools.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

namespace enaz::testing {

inline TSoz_SB reading(std::int32_t id, std::string code, std::string tags = {},
                       intarray ids = {}) {
  TSoz_SB r;
  r.ID = id;
  r.KodInf.Kod = std::move(code);
  r.Teqler = std::move(tags);
  r.IDler = std::move(ids);
  r.EnMetn = "r" + std::to_string(id);
  return r;
}

inline TSoz word(std::string text, std::string code, TSB readings = {}) {
  TSoz w;
  w.Metn = text;
  w.NeticeMetni = std::move(text);
  w.KodInf.Kod = std::move(code);
  w.Oxunushlar = std::move(readings);
  return w;
}

// A word with one reading of the same code, its ID `id`.
inline TSoz word1(std::string text, std::string code, std::int32_t id) {
  return word(std::move(text), code, {reading(id, code)});
}

// The texts of the words, in order.
inline std::vector<std::string> textsOf(const TCumle& words) {
  std::vector<std::string> texts;
  for (const TSoz& w : words) texts.push_back(w.Metn);
  return texts;
}

// The IDs of the readings, in order.
inline std::vector<std::int32_t> idsOf(const TSB& readings) {
  std::vector<std::int32_t> ids;
  for (const TSoz_SB& r : readings) ids.push_back(r.ID);
  return ids;
}

// The lines of the debug log, as UTF-16.
inline std::vector<std::u16string> logLines() {
  std::vector<std::u16string> lines;
  if (!DebugLog) return lines;
  for (std::size_t i = 0; i < DebugLog->Count(); ++i) lines.push_back((*DebugLog)[i]);
  return lines;
}

class EnAzTools : public ::testing::Test {
protected:
  void SetUp() override {
    DebugLog.emplace();
    DebugLogOn = true;
    CodeClassList = codeClassLines();
  }
  void TearDown() override {
    DebugLog.reset();
    CodeClassList.reset();
    DebugLogOn = true;
  }
};

}  // namespace enaz::testing
