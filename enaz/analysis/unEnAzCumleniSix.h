// Sentence compression of the English to Azerbaijani engine: the combination
// priorities read while the direction's tables load.
#pragma once

namespace enaz {

// Reads the distinct priorities of the code-pair rules (table kodbir) in ascending
// order. The load calls it right after the combination-type table is open.
void PrioritetleriYukle();

}  // namespace enaz
