// Tables of cases for the word-combination rules: a clause written into the shared
// arrays, one rule group (or step) run on it, and the clause it leaves.
#pragma once

#include "AzEnBuilders.h"

#include "azen/combination/TransferAzPhrases_Steps.h"

#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

namespace azen::testing {

inline comb::CombRun sharedRun() { return comb::CombRun{sharedClauseArrays(), true}; }

// Words without flags get ten "0"s, as the analysis gives every word.
inline void setClauseWithFlags(std::vector<ClauseWord> clause) {
  for (ClauseWord& w : clause)
    if (w.flags.empty()) w.flags = "0000000000";
  setClause(clause);
}

inline const char* outcomeName(comb::PairOutcome o) {
  switch (o) {
    case comb::PairOutcome::Next: return "Next";
    case comb::PairOutcome::Restart: return "Restart";
    case comb::PairOutcome::LeavePasses: return "LeavePasses";
    case comb::PairOutcome::EndTurn: return "EndTurn";
  }
  return "?";
}

// One case of a per-word rule group: the clause, the word whose turn it is, the
// outcome and the clause after the loop's compaction.
struct PairCase {
  std::string name;
  std::vector<ClauseWord> clause;
  int i;
  comb::PairOutcome outcome;
  std::vector<std::string> words;
  std::vector<std::string> codes;
  std::vector<std::string> english;
};

using PairGroup = std::function<comb::PairOutcome(comb::CombRun&, int)>;

inline void expectClause(const std::string& name, const std::vector<std::string>& words,
                         const std::vector<std::string>& codes,
                         const std::vector<std::string>& english) {
  EXPECT_EQ(clauseWords(), words) << name;
  EXPECT_EQ(clauseCodes(), codes) << name;
  EXPECT_EQ(clauseEnglish(), english) << name;
}

inline void runPairCases(const std::vector<PairCase>& cases, const PairGroup& group) {
  for (const PairCase& c : cases) {
    setClause(c.clause);
    comb::CombRun r = sharedRun();
    comb::PairOutcome o = comb::PairOutcome::Next;
    try {
      o = group(r, c.i);
    } catch (const std::exception& e) {
      ADD_FAILURE() << c.name << ": " << e.what();
      continue;
    }
    if (o == comb::PairOutcome::Restart || o == comb::PairOutcome::LeavePasses) comb::compact(r);
    EXPECT_STREQ(outcomeName(o), outcomeName(c.outcome)) << c.name;
    expectClause(c.name, c.words, c.codes, c.english);
  }
}

}  // namespace azen::testing
