// The feature tests of the rule language that the suffix steps ask for: a tag's
// row of the grammatical-information table and a row of the infinitive-suffix
// table may name a feature that must hold before their codes are added.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

// The feature numbered `featureId` of the rule store holds at reading `reading` of
// word `word` (the word-level interpreter).
bool suffixFeatureHoldsAtReading(int featureId, const TCumle& words, int word, int reading);

// The feature numbered `featureId` of the rule store holds at word `word` of part
// `part` of clause `clause` (the clause-level interpreter).
bool suffixFeatureHoldsAtWord(int featureId, const TBudaqCumleMassivi& clauses, int clause,
                              int part, int word, const TBirleshmeler& combinations);

}  // namespace enaz
