// Routines of neighbouring stages that synthesis calls and that are not in the tree
// yet: the suffix synthesis, the homonym-rule feature tests, the clause routines of
// the sentence driver and the homogeneous-group look-ups. Each is declared as its
// own unit will declare it; unEnAzSintez_Seams.cpp holds a seam for each until that
// unit arrives (documented there), after which its entry here goes.
#pragma once

#include "tables/unEnAzTools.h"

#include <functional>
#include <string>
#include <string_view>

namespace enaz {

// Suffix synthesis.
void ShekilchilerinSintezi(TCumle_2& sentence);
bool ShekilciElaveEt(TSB& readings, int reading, int meaning, std::string_view code,
                     const TBirleshmeler& combinations, bool allowWordSuffix);
void ShekilchiBerpaEt(TBudaqCumleMassivi& clauses);
void ShekilchiZenciriniQur(TSoz& word);
void AddToEvvelShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark);
void AddToOzShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark);
void AddToSonraShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark);

// Clause routines of the sentence driver and of the syntax stage.
void HemcCumlelerinEmali(TBudaqCumleMassivi& clauses);
void BaglayicilarinSintezi(TBudaqCumle& clause, const std::string& type,
                           TBirleshmeler& combinations, const std::string& firstOutput,
                           int predicate, int subject, TSoz conjunction);
void BCYeriniDeyish(TBudaqCumleMassivi& clauses, int a, int b);

// Homogeneous-group look-ups.
int HemcinsSBIndeksi(const TSoz& word);
int HemcinsQrupSayi(const TBudaqCumle& clause);

// ---------------------------------------------------------------------------
// The homonym features of the rule file as synthesis tests them, by feature id:
// at word `w` of a word list (polysemy) and at word `w` of part `p` of clause `c`
// (clause punctuation and order). A feature that does not hold, or that the rule
// store does not know, answers false.
bool featureHoldsAtWord(int id, const TCumle& words, int w, const TBirleshmeler& combinations);
bool featureHoldsInClause(int id, const TBudaqCumleMassivi& clauses, int c, int p, int w,
                          const TBirleshmeler& combinations);

// Tests replace the rule store's answers with their own through these while they
// live; empty means the rule store decides.
struct FeatureTests {
  std::function<bool(int id, const TCumle& words, int w)> atWord;
  std::function<bool(int id, const TBudaqCumleMassivi& clauses, int c, int p, int w)> inClause;
};
extern FeatureTests featureTestOverride;

}  // namespace enaz
