#include "enaz/analysis/unEnAzSintaksis.h"

// Seam: no clause is built yet, so the sentence reaches synthesis without clauses.
bool enaz::SintaktikTehlil(TCumle_2&, TCumle&) { return false; }
