// Suffixes of an Azerbaijani meaning: suffix codes turned into suffixes of a reading.
#pragma once

#include "tables/unEnAzTools.h"

#include <string_view>

namespace enaz {

// Adds the suffixes of `code` to meaning `meaning` of reading `reading`, or, when
// allowWordSuffix is set and the code is written as a separate word, inserts an
// added reading carrying that word. True when the code was handled. Not built yet: a
// seam that adds nothing and answers false.
bool ShekilciElaveEt(TSB& readings, int reading, int meaning, std::string_view code,
                     const TBirleshmeler& combinations, bool allowWordSuffix);

}  // namespace enaz
