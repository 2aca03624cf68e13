#include "enaz/analysis/unEnAzQSSB.h"

// Seam: the fixed-expression table is not read yet; nothing folds.
bool enaz::QSSBleriTap(TCumle_2&) { return false; }
