// Homogeneous members of the English to Azerbaijani engine: the group look-ups that
// other stages call, the detection of the groups and their expansion into clause parts.
#pragma once

#include "tables/unEnAzTools.h"

#include <string_view>

namespace enaz {

// The next group of a clause's parts not yet in `seen` (its id, its first and its
// last part); the caller empties `seen` for each clause. Not built yet: a seam that
// finds no group and answers false.
bool HCBegEndPos(const THCumleMassivi& parts, int& begin, int& end, intarray& seen, int& groupId);
// A reading of the word belongs to group `id`.
bool SozdeHemcinsIdVar(const TSoz& word, int id);
// The word is a conjunction ("008") whose first reading's tags hold `tag`.
bool SozdeRolVar(const TSoz& word, std::string_view tag);

// The detection of the groups of a sentence's words; `report` receives the lines
// for the debug log. Not built yet: a seam that finds no group.
void HemcinsUzvleriTap(const TCumle& words, THemcinsUzvlerMassivi& groups,
                       const TBirleshmeler1& combinations, TWideStringArray& report);
// Appends the clause parts of the words to `parts`. Without groups the words are one
// part; the expansion by groups is not built yet, so for now that holds with groups
// too.
void HemcinsUzvleriAc(TCumle& words, THemcinsUzvlerMassivi& groups, THCumleMassivi& parts,
                      const TBirleshmeler1& combinations);

}  // namespace enaz
