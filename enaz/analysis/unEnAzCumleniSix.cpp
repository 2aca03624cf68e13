#include "enaz/analysis/unEnAzCumleniSix.h"

// Sentence compression, and with it the priority list, arrives with the syntax
// stage; the load already calls this at its place after the combination types.
void enaz::PrioritetleriYukle() {}

// The compression arrives with the syntax stage; until then no words are joined.
bool enaz::CumleniSix(TCumle&, THemcinsUzvlerMassivi&, TBirleshmeler&, int, int) { return false; }
