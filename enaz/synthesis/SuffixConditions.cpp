#include "enaz/synthesis/SuffixConditions.h"

#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzOmonim_part2.h"

// Each test fetches the feature from the rule store; a number the store does not
// hold gives the cleared, inactive feature, which never holds.
bool enaz::suffixFeatureHoldsAtReading(int featureId, const TCumle& words, int word, int reading) {
  TElamet feature;
  ElametiGotur(featureId, feature);
  return ElametOdenir(feature, words, word, reading);
}

bool enaz::suffixFeatureHoldsAtWord(int featureId, const TBudaqCumleMassivi& clauses, int clause,
                                    int part, int word, const TBirleshmeler& combinations) {
  TElamet feature;
  ElametiGotur(featureId, feature);
  return ElametOdenirBM(feature, clauses, clause, part, word, combinations);
}
