/*
 * Routes synthesis's homonym-feature tests either to a test's override in featureTestOverride or
 * to the rule store, which fetches the feature by id and evaluates it at a word or at a clause
 * word.
 */
#include "enaz/synthesis/SintezFeatures.h"

#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzOmonim_part2.h"

// Both members start empty, so the rule store answers until a test assigns one.
enaz::FeatureTests enaz::featureTestOverride;

// The rule store's features, tested where synthesis needs them.
bool enaz::featureHoldsAtWord(int id, const TCumle& words, int w,
                              const TBirleshmeler& combinations) {
  // An override answers without the combinations, which its signature does not carry.
  if (featureTestOverride.atWord) return featureTestOverride.atWord(id, words, w);
  TElamet feature;
  ElametiGotur(id, feature);
  return ElametOdenirBM1(feature, words, w, combinations);
}

bool enaz::featureHoldsInClause(int id, const TBudaqCumleMassivi& clauses, int c, int p, int w,
                                const TBirleshmeler& combinations) {
  if (featureTestOverride.inClause) return featureTestOverride.inClause(id, clauses, c, p, w);
  TElamet feature;
  ElametiGotur(id, feature);
  return ElametOdenirBM(feature, clauses, c, p, w, combinations);
}
