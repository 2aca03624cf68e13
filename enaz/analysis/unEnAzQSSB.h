// Fixed expressions of the English to Azerbaijani engine: runs of words that match
// a pattern of the fixed-expression table fold into one word.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

// The fixed-expression stage; true when anything was folded. Not built yet: a seam
// that folds nothing and answers false.
bool QSSBleriTap(TCumle_2& sentence);

}  // namespace enaz
