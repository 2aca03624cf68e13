// Sentence rewrites of possession that the clause analysis reads better in another
// spelling: the have-construction written with "ol" in a condition ("Vaxtın olsa, ...")
// becomes the one with "var"/"yox" after "əgər", which the have-construction reads
// ("əgər vaxtın var, ..." If you have time, ...); the members of "between" written as
// the postposition phrase reads them.
#pragma once

#include <string>

namespace azen {

// On the sentence's 8-bit form, its first letter small.
void HaveInConditions(std::string& text);

// Is the word (8-bit, lower case) a possessed noun that "ol" after it makes a
// have-construction: a possessive of the first or second person (or "-ın"), or of the
// third with the genitive `before` (8-bit, lower case; empty when none) as its owner?
bool OwnedBeforeOl(const std::string& word, const std::string& before);

// "X-lə Y arasında" and "sənin və mənim aramda" (between X and Y, between you and me)
// are written as "X ilə Y arasında", "sən ilə mən arasında", which the postposition
// phrase reads. On the sentence's 8-bit form.
void BetweenPairs(std::string& text);

}  // namespace azen
