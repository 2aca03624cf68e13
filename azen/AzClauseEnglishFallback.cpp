// A stand-in for the English plural of unAzEnProcs.h, linked only while the library
// has no definition of its own: it is weak, so the engine's inflection replaces it as
// soon as it is linked in. It gives the regular plural.
#include "azen/unAzEnProcs.h"

[[gnu::weak]] void azen::EnPlural(std::string_view word, std::string_view, std::string& plural) {
  plural = std::string(word);
  if (!plural.empty()) plural += 's';
}
