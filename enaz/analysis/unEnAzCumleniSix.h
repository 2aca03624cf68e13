// Sentence compression of the English to Azerbaijani engine: the combination
// priorities read while the direction's tables load, and the compression itself.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

// Reads the distinct priorities of the code-pair rules (table kodbir) in ascending
// order. The load calls it right after the combination-type table is open.
void PrioritetleriYukle();

// Compresses words first..last (first -1: the whole list) of `words` in place into
// combination units; true when a join was made. Not built yet: it makes no join and
// returns false, so every word stays a unit of its own.
bool CumleniSix(TCumle& words, THemcinsUzvlerMassivi& groups, TBirleshmeler& combinations,
                int first, int last);

}  // namespace enaz
