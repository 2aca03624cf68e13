#include "enaz/synthesis/SuffixConditions.h"

// SEAM: the rule store and its interpreters are not part of the engine yet. Until
// they are, these answer "the feature does not hold", so a table row that demands a
// feature is passed over and rows without one still apply. When the interpreters
// land, each becomes ElametiGotur followed by ElametOdenir (reading level) or
// ElametOdenirBM (clause level).
bool enaz::suffixFeatureHoldsAtReading(int, const TCumle&, int, int) { return false; }

bool enaz::suffixFeatureHoldsAtWord(int, const TBudaqCumleMassivi&, int, int, int,
                                    const TBirleshmeler&) {
  return false;
}
