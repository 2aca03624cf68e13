// The clause-level rule interpreter: a feature tested at a word of a clause part, a
// whole clause or a plain word list, with the word and clause condition functions.
// It shares the last place with the word level and uses only its word, counted
// within the clause part under test.
#pragma once

#include "enaz/analysis/unEnAzOmonim.h"

namespace enaz {

// The feature at word W of part P of clause C.
bool ElametOdenirBM(TElamet& Feature, const TBudaqCumleMassivi& Clauses, int C, int P, int W,
                    const TBirleshmeler& Birleshmeler);
// The feature at word W of clause C's own complete word list.
bool ElametOdenirB(TElamet& Feature, const TBudaqCumleMassivi& Clauses, int C, int W,
                   const TBirleshmeler& Birleshmeler);
// The feature at word W of a plain word list (one clause of one part).
bool ElametOdenirBM1(TElamet& Feature, const TCumle& Words, int W, const TBirleshmeler& Birleshmeler);

// One condition at word W of part P of clause C; sets Cond's satisfied mark.
bool ShertiYoxlaB(TFuncCall& Cond, const TBudaqCumleMassivi& Clauses, int C, int P, int W,
                  const TBirleshmeler& Birleshmeler);

}  // namespace enaz
