// The homonym features of the rule file as synthesis asks for them, with a way for
// tests to answer in the rule store's place.
#pragma once

#include "tables/unEnAzTools.h"

#include <functional>

namespace enaz {

// The homonym features of the rule file as synthesis tests them, by feature id:
// at word `w` of a word list (polysemy) and at word `w` of part `p` of clause `c`
// (clause punctuation and order). A feature that does not hold, or that the rule
// store does not know, answers false.
bool featureHoldsAtWord(int id, const TCumle& words, int w, const TBirleshmeler& combinations);
bool featureHoldsInClause(int id, const TBudaqCumleMassivi& clauses, int c, int p, int w,
                          const TBirleshmeler& combinations);

// Tests replace the rule store's answers with their own through these while they
// live; empty means the rule store decides.
struct FeatureTests {
  std::function<bool(int id, const TCumle& words, int w)> atWord;
  std::function<bool(int id, const TBudaqCumleMassivi& clauses, int c, int p, int w)> inClause;
};
extern FeatureTests featureTestOverride;

}  // namespace enaz
