// Seams of the rule interpreter until homonym resolution brings it: the store is
// empty and no feature holds, which is what an empty store answers.
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzOmonim_part2.h"

enaz::TElametMassivi& enaz::KateqoriyaElametleri(int, int) {
  static TElametMassivi none;
  none.clear();
  return none;
}

void enaz::ElametiGotur(int, TElamet& Feature) { Feature = TElamet{}; }

bool enaz::ElametOdenir(TElamet&, const TCumle&, int, int) { return false; }

bool enaz::ElametOdenirB(TElamet&, const TBudaqCumleMassivi&, int, int, const TBirleshmeler&) {
  return false;
}

bool enaz::ElametOdenirBM1(TElamet&, const TCumle&, int, const TBirleshmeler&) { return false; }
