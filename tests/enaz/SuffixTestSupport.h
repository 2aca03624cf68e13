// Fixture and builders shared by the suffix tests: fresh suffix tables and debug
// log for every test, words with one reading and one meaning.
#pragma once

#include "EnAzBuilders.h"
#include "SuffixTestTables.h"
#include "tables/unEnAzTools.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enaz::testing {

using Strings = std::vector<std::string>;

// A suffix code with its mark.
inline TSintezShek code(const char* kod, const char* mark) { return TSintezShek{kod, mark}; }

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

// A sentence of one clause (or more) with one part each.
inline TCumle_2 sentenceOf(std::vector<TCumle> parts, std::string tip = {}) {
  TCumle_2 s;
  for (TCumle& words : parts) {
    TBudaqCumle clause;
    clause.Tip = tip;
    THCumle part;
    part.Sozler = std::move(words);
    part.Shablon.MubtedaYeri = -1;
    clause.Hisseler.push_back(std::move(part));
    s.BudaqCumleler.push_back(std::move(clause));
  }
  return s;
}

inline TSoz& wordAt(TCumle_2& s, int k, int clause = 0) {
  return s.BudaqCumleler.at(static_cast<std::size_t>(clause))
      .Hisseler.at(0)
      .Sozler.at(static_cast<std::size_t>(k));
}
inline TMenaSozAz& meaningAt(TCumle_2& s, int k, int reading = 0, int meaning = 0, int clause = 0) {
  return wordAt(s, k, clause)
      .Oxunushlar.at(static_cast<std::size_t>(reading))
      .Menalar.at(static_cast<std::size_t>(meaning));
}
inline std::string formAt(TCumle_2& s, int k, int reading = 0, int meaning = 0, int clause = 0) {
  return vrn::azToUtf8(meaningAt(s, k, reading, meaning, clause).AzSoz);
}

// "code/mark" of every element of a code list.
inline std::vector<std::string> listOf(const TSintezShekMassivi& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e.Kod + "/" + e.Metn);
  return out;
}
inline std::vector<std::string> slotCodesOf(const TShekKodMassivi& list) {
  std::vector<std::string> out;
  for (const auto& e : list) out.push_back(e.Shek + "/" + e.Kod);
  return out;
}

inline std::vector<std::u16string> logLinesWide() {
  std::vector<std::u16string> lines;
  if (!DebugLog) return lines;
  for (std::size_t i = 0; i < DebugLog->Count(); ++i) lines.push_back((*DebugLog)[i]);
  return lines;
}

// Some line of the debug log holds `part`.
inline bool suffixLogHas(std::u16string_view part) {
  for (const auto& line : logLinesWide())
    if (line.find(part) != std::u16string::npos) return true;
  return false;
}

// The engine at its start state (EnAzEngineTest) with the suffix data set installed.
class SuffixTest : public EnAzEngineTest {
 protected:
  void SetUp() override {
    EnAzEngineTest::SetUp();
    installSuffixTables();
  }
  void TearDown() override {
    clearSuffixTables();
    EnAzEngineTest::TearDown();
  }
};

}  // namespace enaz::testing
