// The clause routines the sentence driver runs after the syntax stage, and the
// homonym resolution it runs before it. They arrive with the homonym-resolution
// work (rule store, interpreter, homonymy driver); until then each one is a seam
// that leaves the sentence as it is.
#include "enaz/analysis/unEnAzTercume.h"

// Seam: clause punctuation stays on the words.
void enaz::SadeCumleDurgusu(TBudaqCumleMassivi&) {}
// Seam: no negation is placed.
void enaz::InkarinAnalizi(TBudaqCumleMassivi&, TBirleshmeler&) {}
// Seam: the combinations are not written to the debug log.
void enaz::BirleshmeleriGoster(const TCumle_2&) {}
// Seam: the clause parts are not written to the debug log.
void enaz::HemcinsCumleleriGoster(const TBudaqCumleMassivi&) {}
// Seam: subject pronouns of imperative clauses stay.
void enaz::EmrEvezliyiniSil(TBudaqCumleMassivi&) {}
// Seam: every reading stays as morphology gave it.
void enaz::OmonimlikHelliEt(TCumle&) {}
