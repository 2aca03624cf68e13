#include "enaz/synthesis/unEnAzSintez_Seams.h"

#include <utility>

// Seams. Each does nothing (or finds nothing) until the stage it stands for arrives;
// none of them makes up a result.

enaz::FeatureTests enaz::featureTestOverride;

// Seam: no suffix is synthesised; the meanings keep their bare words.
void enaz::ShekilchilerinSintezi(TCumle_2&) {}
// Seam: no suffix is added.
bool enaz::ShekilciElaveEt(TSB&, int, int, std::string_view, const TBirleshmeler&, bool) {
  return false;
}
// Seam: the surface forms stay as they are.
void enaz::ShekilchiBerpaEt(TBudaqCumleMassivi&) {}
void enaz::ShekilchiZenciriniQur(TSoz&) {}

// The three code lists of a meaning take each code with the mark of its list.
void enaz::AddToEvvelShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark) {
  meaning.Shekler.Evvel.push_back({std::string(code), std::string(mark)});
}
void enaz::AddToOzShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark) {
  meaning.Shekler.Oz.push_back({std::string(code), std::string(mark)});
}
void enaz::AddToSonraShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark) {
  meaning.Shekler.Sonra.push_back({std::string(code), std::string(mark)});
}

// Seam: no homogeneous clause part is processed.
void enaz::HemcCumlelerinEmali(TBudaqCumleMassivi&) {}
// Seam: conjunctions get no suffixes.
void enaz::BaglayicilarinSintezi(TBudaqCumle&, const std::string&, TBirleshmeler&,
                                 const std::string&, int, int, TSoz) {}
void enaz::BCYeriniDeyish(TBudaqCumleMassivi& clauses, int a, int b) {
  std::swap(clauses.at(static_cast<std::size_t>(a)), clauses.at(static_cast<std::size_t>(b)));
}

// Seams: no word belongs to a homogeneous group.
int enaz::HemcinsSBIndeksi(const TSoz&) { return -1; }
int enaz::HemcinsQrupSayi(const TBudaqCumle&) { return -1; }

// Seams until the rule store arrives: without it no feature holds.
bool enaz::featureHoldsAtWord(int id, const TCumle& words, int w, const TBirleshmeler&) {
  if (featureTestOverride.atWord) return featureTestOverride.atWord(id, words, w);
  return false;
}
bool enaz::featureHoldsInClause(int id, const TBudaqCumleMassivi& clauses, int c, int p, int w,
                                const TBirleshmeler&) {
  if (featureTestOverride.inClause) return featureTestOverride.inClause(id, clauses, c, p, w);
  return false;
}
