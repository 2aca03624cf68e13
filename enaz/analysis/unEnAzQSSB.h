// Fixed expressions of the English to Azerbaijani engine: runs of words that match
// a pattern of the fixed-expression table (qssb) fold into one word whose only reading
// is of the fixed-expression kind. The folded words stay, as copies, in a group of the
// sentence (QSSBler), so that synthesis can fill the expression's template with them.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

// The stage: the article pass, and only when that folded nothing the plain pass.
// True when anything was folded.
bool QSSBleriTap(TCumle_2& sentence);

// Scans until a scan folds nothing; true when any scan folded. The number of folds is
// bounded by twice the number of words (every fold shortens the sentence or folds a
// word for good); reaching the bound ends the repetition with a warning in the log.
bool QSSBTapTekrarla(TCumle& words, TQSSBar& groups, TBirleshmeler1& combinations,
                     bool articlePass);

// One scan over the table: folds the first match found and answers true, or false.
bool QSSBTap(TCumle& words, TQSSBar& groups, TBirleshmeler1& combinations, bool articlePass);

}  // namespace enaz
