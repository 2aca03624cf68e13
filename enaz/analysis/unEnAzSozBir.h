// Word combinations of the English to Azerbaijani engine: runs of adjacent words
// that form an entry of the combination dictionary become one word.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>

namespace enaz {

// The word-combination stage of the sentence driver. Not built yet: a seam that
// leaves the sentence as it is.
void SozBirleshmeleri(TCumle_2& sentence);

// Homonym resolution's re-reads of a combination reading: reading r coded from its
// combination entry for a class code, or a combination found for a text. Not built
// yet: seams that find nothing and answer false.
bool SozBirleshmeKodunuYaz(TSoz& word, int r, int entry, const std::string& code);
bool SozBirleshmesiniTap(TSoz& word, int r, const std::string& text, const std::string& code);

}  // namespace enaz
