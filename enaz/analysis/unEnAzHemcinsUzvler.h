// Homogeneous members of the English to Azerbaijani engine: the group look-ups that
// other stages call.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

// The next group of a clause's parts not yet in `seen` (its id, its first and its
// last part); the caller empties `seen` for each clause. Not built yet: a seam that
// finds no group and answers false.
bool HCBegEndPos(const THCumleMassivi& parts, int& begin, int& end, intarray& seen, int& groupId);
// A reading of the word belongs to group `id`.
bool SozdeHemcinsIdVar(const TSoz& word, int id);

}  // namespace enaz
