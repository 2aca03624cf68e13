#include "enaz/analysis/unEnAzSozBir.h"

// Seam: the combination dictionary is not searched yet, so every word stays a word
// of its own.
void enaz::SozBirleshmeleri(TCumle_2&) {}
