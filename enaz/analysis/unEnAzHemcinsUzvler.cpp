#include "enaz/analysis/unEnAzHemcinsUzvler.h"

#include <algorithm>
#include <utility>

// Seam: groups arrive with the homogeneous-member stage; until then a clause has none.
bool enaz::HCBegEndPos(const THCumleMassivi&, int&, int&, intarray&, int&) { return false; }

bool enaz::SozdeHemcinsIdVar(const TSoz& word, int id) {
  return std::any_of(word.Oxunushlar.begin(), word.Oxunushlar.end(),
                     [&](const TSoz_SB& r) { return r.HemcinsQrup == id; });
}

bool enaz::SozdeRolVar(const TSoz& word, std::string_view tag) {
  return Kod008dir(word.KodInf.Kod) && !word.Oxunushlar.empty() &&
         Tapilir(word.Oxunushlar[0].Teqler, tag);
}

// Seam: no group is found.
void enaz::HemcinsUzvleriTap(const TCumle&, THemcinsUzvlerMassivi&, const TBirleshmeler1&,
                             TWideStringArray&) {}

void enaz::HemcinsUzvleriAc(TCumle& words, THemcinsUzvlerMassivi&, THCumleMassivi& parts,
                            const TBirleshmeler1&) {
  THCumle part;
  Menimset_TCumle(part.Sozler, words);
  parts.push_back(std::move(part));
}
