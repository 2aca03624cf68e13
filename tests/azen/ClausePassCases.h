// A table of small clauses for the passes of the clause analysis: each row builds
// its clause, runs one pass (or a frame step) and names the word forms, code strings
// and English it must leave; a row prints its name when it fails.
#pragma once

#include "AnalyseAzClauseFixtures.h"

#include <functional>
#include <string>
#include <vector>

namespace azen::testing {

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
