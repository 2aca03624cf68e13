// The syntax stage of the English to Azerbaijani engine: the sentence's words become
// branch clauses with their clause parts and phrase trees.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

// Builds the sentence's clauses; `scratch` is a working word array the caller drops.
// False when no clause came out. Not built yet: a seam that builds no clause and
// answers false.
bool SintaktikTehlil(TCumle_2& sentence, TCumle& scratch);

}  // namespace enaz
