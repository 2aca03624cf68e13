// Sentence rewrites of possession that the clause analysis reads better in another
// spelling: the have-construction written with "ol" in a condition ("Vaxtın olsa, ...")
// becomes the one with "var"/"yox" after "əgər", which the have-construction reads
// ("əgər vaxtın var, ..." If you have time, ...).
#pragma once

#include <string>

namespace azen {

// On the sentence's 8-bit form, its first letter small.
void HaveInConditions(std::string& text);

}  // namespace azen
