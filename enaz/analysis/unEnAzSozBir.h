// Word combinations of the English to Azerbaijani engine: runs of adjacent words
// that form an entry of the combination dictionary become one word.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

// The word-combination stage of the sentence driver. Not built yet: a seam that
// leaves the sentence as it is.
void SozBirleshmeleri(TCumle_2& sentence);

}  // namespace enaz
