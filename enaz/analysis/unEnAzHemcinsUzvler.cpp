#include "enaz/analysis/unEnAzHemcinsUzvler.h"

#include <algorithm>

// Seam: groups arrive with the homogeneous-member stage; until then a clause has none.
bool enaz::HCBegEndPos(const THCumleMassivi&, int&, int&, intarray&, int&) { return false; }

bool enaz::SozdeHemcinsIdVar(const TSoz& word, int id) {
  return std::any_of(word.Oxunushlar.begin(), word.Oxunushlar.end(),
                     [&](const TSoz_SB& r) { return r.HemcinsQrup == id; });
}
