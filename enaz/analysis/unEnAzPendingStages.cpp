#include "enaz/analysis/unEnAzPendingStages.h"

#include <algorithm>

// Morphology's re-reads arrive with the dictionary stage; until then nothing is found.
bool enaz::SozunOxunushlari(TSoz&, int, int, bool, const std::string&) { return false; }
bool enaz::SozuTehlilEt(TSoz&, int, const std::string&, bool, const std::string&) { return false; }
std::string enaz::EnglishSuffixes(const std::string& stem, const std::string&) { return stem; }

// The combination dictionary arrives with the word-combination stage.
bool enaz::SozBirleshmeKodunuYaz(TSoz&, int, int, const std::string&) { return false; }
bool enaz::SozBirleshmesiniTap(TSoz&, int, const std::string&, const std::string&) { return false; }

// Homogeneous groups arrive with their stage; until then a clause has none.
bool enaz::HCBegEndPos(const THCumleMassivi&, int&, int&, intarray&, int&) { return false; }

bool enaz::SozdeHemcinsIdVar(const TSoz& word, int id) {
  return std::any_of(word.Oxunushlar.begin(), word.Oxunushlar.end(),
                     [&](const TSoz_SB& r) { return r.HemcinsQrup == id; });
}
