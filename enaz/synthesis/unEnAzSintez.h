// The synthesis driver of the English to Azerbaijani engine: the Azerbaijani
// sentence from the analysed sentence record.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>

namespace enaz {

// Fills `result` with the finished sentence in the engines' 8-bit letter form. The
// record is changed by the stages. Not built yet: a seam that leaves `result` empty.
void Sintez(TCumle_2& sentence, std::string& result);

}  // namespace enaz
