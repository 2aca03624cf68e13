// A table of small clauses for one pass of the clause analysis: each row builds its
// clause, runs the pass and compares the slots it leaves.
#pragma once

#include "AnalyseAzClauseFixtures.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace azen::testing {

// A clause, the stems that differ from their words (slot, UTF-8), and the slots the
// pass leaves: word forms, code strings and English.
struct FoldCase {
  const char* what;
  std::vector<ClauseWord> clause;
  std::vector<std::pair<int, std::string>> stems;
  std::vector<std::string> words, codes, english;
};

inline void runFoldCases(const std::function<void(kit::ClauseView&)>& pass,
                         const std::vector<FoldCase>& cases) {
  for (const FoldCase& k : cases) {
    setClause(k.clause);
    for (const auto& [slot, stem] : k.stems) ClauseStems.set(slot, view(stem));
    kit::ClauseView c = sharedView();
    pass(c);
    EXPECT_EQ(clauseWords(), k.words) << k.what;
    EXPECT_EQ(clauseCodes(), k.codes) << k.what;
    EXPECT_EQ(clauseEnglish(), k.english) << k.what;
  }
}

}  // namespace azen::testing
