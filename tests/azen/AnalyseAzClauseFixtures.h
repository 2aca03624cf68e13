// Fixtures of the clause-analysis tests: a small dictionary that stands in for the
// engine's word analysis, and the clause view over the shared arrays.
#pragma once

#include "AzEnBuilders.h"

#include "azen/analysis/AnalyseAzClausePasses.h"
#include "azen/analysis/AzClauseKit.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

namespace azen::testing {

// The shared clause arrays as the passes see them.
kit::ClauseView sharedView();

// A dictionary of stems and suffixes (UTF-8) installed as the word services while it
// lives: the longest known stem wins, whether or not its rest parses (so that the
// stem repair of the word analysis is reached); a word with none gets the unknown
// reading. Multi-word look-ups go to the installed tables.
class FakeDictionary {
public:
  struct Stem {
    std::string stem;
    std::string stemClass;
    std::string english;
    std::string mark = {};
    std::string flags2 = "00000";
  };
  FakeDictionary(std::vector<Stem> stems, std::vector<std::pair<std::string, std::string>> suffixes);
  ~FakeDictionary();
  FakeDictionary(const FakeDictionary&) = delete;
  FakeDictionary& operator=(const FakeDictionary&) = delete;

  // The words the analysis was asked about (UTF-8), in order.
  std::vector<std::string> asked;

private:
  kit::WordReading analyse(const std::string& word8);
  std::string parse(std::string_view part) const;
  void edgeWord(std::string_view phrase, char selector, TSoz& record);
  std::map<std::string, Stem> stems_;                 // by 8-bit stem
  std::map<std::string, std::string> suffixes_;       // 8-bit form -> codes
  std::unique_ptr<kit::ScopedWordServices> scope_;
};

// Runs the whole analysis on `clause` (UTF-8) over the shared arrays.
void analyseClause(std::string_view clause);

}  // namespace azen::testing
