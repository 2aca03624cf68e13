// Tables of small clauses for the passes of the clause analysis: each row builds its
// clause, runs one pass (or a frame step) and names the word forms, code strings and
// English it must leave; a row prints its name when it fails.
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

struct PassCase {
  const char* what;
  void (*pass)(kit::ClauseView&);
  std::vector<ClauseWord> clause;
  std::vector<std::string> words, codes, english;
  // Runs after the clause is built (forms, flags2, the sentence end ...).
  std::function<void()> setup = {};
  // Checked after the pass (marks, punctuation, forms ...).
  std::function<void()> also = {};
};

// Every row on its own clause; the words come from dictionary set 0.
void runPassCases(const std::vector<PassCase>& cases);

// The English of slot i with its blanks trimmed, runs of blanks made single and
// control characters dropped: the inflection routines leave blanks and a mark where
// the verb ends, which the post-editor removes.
std::string tidyEnglish(int i);

}  // namespace azen::testing
