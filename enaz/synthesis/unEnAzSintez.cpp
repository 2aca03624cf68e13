#include "enaz/synthesis/unEnAzSintez.h"

// Seam: no synthesis stage exists yet, so the sentence gives no Azerbaijani text.
void enaz::Sintez(TCumle_2&, std::string& result) { result.clear(); }
