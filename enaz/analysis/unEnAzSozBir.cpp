#include "enaz/analysis/unEnAzSozBir.h"

// Seam: the combination dictionary is not searched yet, so every word stays a word
// of its own.
void enaz::SozBirleshmeleri(TCumle_2&) {}

// Seams: the combination dictionary is not read yet.
bool enaz::SozBirleshmeKodunuYaz(TSoz&, int, int, const std::string&) { return false; }
bool enaz::SozBirleshmesiniTap(TSoz&, int, const std::string&, const std::string&) { return false; }
