// Fixture and builders shared by the suffix tests: fresh suffix tables and debug
// log for every test, words with one reading and one meaning.
#pragma once

#include "SuffixTestTables.h"
#include "tables/unEnAzTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enaz::testing {

inline TMenaSozAz meaningOf(const std::string& stem) {
  TMenaSozAz m;
  m.AzSoz = stem;
  m.AzSozIlk = stem;
  return m;
}

inline TSoz_SB readingOf(std::int32_t id, std::string code, const std::string& stem,
                         std::string tags = {}) {
  TSoz_SB r;
  r.ID = id;
  r.KodInf.Kod = std::move(code);
  r.Teqler = std::move(tags);
  r.EnMetn = "en" + std::to_string(id);
  r.IDler = {id};
  if (!stem.empty()) r.Menalar.push_back(meaningOf(stem));
  return r;
}

inline TSoz wordOf(std::string code, const std::string& stem, std::int32_t id = 1,
                   std::string tags = {}) {
  TSoz w;
  w.Metn = "w" + std::to_string(id);
  w.KodInf.Kod = code;
  w.Oxunushlar.push_back(readingOf(id, std::move(code), stem, std::move(tags)));
  return w;
}

inline std::vector<std::u16string> logLines() {
  std::vector<std::u16string> lines;
  if (!DebugLog) return lines;
  for (std::size_t i = 0; i < DebugLog->Count(); ++i) lines.push_back((*DebugLog)[i]);
  return lines;
}

inline bool logHas(std::u16string_view part) {
  for (const auto& line : logLines())
    if (line.find(part) != std::u16string::npos) return true;
  return false;
}

class SuffixTest : public ::testing::Test {
protected:
  void SetUp() override {
    DebugLog.emplace();
    DebugLogOn = true;
    installSuffixTables();
  }
  void TearDown() override {
    clearSuffixTables();
    DebugLog.reset();
    DebugLogOn = true;
  }
};

}  // namespace enaz::testing
