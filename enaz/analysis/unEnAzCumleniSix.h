// Sentence compression of the English to Azerbaijani engine: adjacent words of a
// clause fold into combination units by the code-pair rules of the kodbir table,
// lowest priority number first, until no rule applies. The priorities are read once,
// while the direction's tables load.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

// The distinct priorities of the kodbir rules in ascending order (a priority that is
// no number counts as -1). Filled by PrioritetleriYukle.
extern intarray Prioritetler;

// Reads the distinct priorities of the code-pair rules (table kodbir) in ascending
// order. The load calls it right after the combination-type table is open; a load
// after another starts from an empty list.
void PrioritetleriYukle();

// Compresses words first..last (first -1: the whole list) of `words` in place into
// combination units; true when a join was made. New combination rows go to the
// first combination list. With homogeneous groups, the groups are first brought up to
// date with the compressed clause parts (HemcinsQruplariniSix).
bool CumleniSix(TCumle& words, THemcinsUzvlerMassivi& groups, TBirleshmeler& combinations,
                int first, int last);

// The group path of the compression: the words expanded into clause parts by the
// groups, each part compressed, the groups rebuilt from the compressed parts.
void HemcinsQruplariniSix(const TCumle& words, THemcinsUzvlerMassivi& groups,
                          TBirleshmeler& combinations);

}  // namespace enaz
