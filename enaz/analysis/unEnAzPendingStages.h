// Routines of stages that are not built yet but that homonym resolution and the
// clause routines already call: dictionary re-reads (morphology), combination
// look-ups (word combinations) and the homogeneous-group look-ups. Each one is a
// named seam that does nothing and finds nothing, as documented below, until its
// stage lands and replaces it.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>

namespace enaz {

// Morphology: fill reading r of the word from the code rows of dictionary entry
// `entry` (for `code` when it is not empty). Seam: finds nothing, returns false.
bool SozunOxunushlari(TSoz& word, int r, int entry, bool withSuffix, const std::string& code);
// Morphology: analyse `text` into reading r of the word. Seam: returns false.
bool SozuTehlilEt(TSoz& word, int r, const std::string& text, bool withSuffix,
                  const std::string& code);
// Morphology: the stem's dictionary form before an English suffix. Seam: the stem
// itself.
std::string EnglishSuffixes(const std::string& stem, const std::string& suffix);

// Word combinations: code a combination reading from its entry, or find a combination
// for a text. Seams: return false.
bool SozBirleshmeKodunuYaz(TSoz& word, int r, int entry, const std::string& code);
bool SozBirleshmesiniTap(TSoz& word, int r, const std::string& text, const std::string& code);

// Homogeneous members: the next group of a clause's parts not yet in `seen` (its id,
// first and last part). Seam: no groups, returns false.
bool HCBegEndPos(const THCumleMassivi& parts, int& begin, int& end, intarray& seen, int& groupId);
// A reading of the word belongs to group `id`.
bool SozdeHemcinsIdVar(const TSoz& word, int id);

}  // namespace enaz
