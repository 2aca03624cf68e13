// Log lines of the suffix synthesis. Errors go through the engine's one stage
// wrapper (guardedStage, enaz/analysis/EnAzStage.h); its line patterns are passed
// as "..."sv literals, whose length is known without counting: the suffix routines
// run for every suffix of every word.
#pragma once

#include "enaz/analysis/EnAzStage.h"

#include <string>
#include <string_view>

namespace enaz {

// Engine text (the letter form) as UTF-16, for log lines.
std::u16string wideOf(std::string_view form);

}  // namespace enaz
