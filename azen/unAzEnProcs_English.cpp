/*
 * Forms the English plural of a word by regular spelling rules after its star marks are removed. A
 * word whose codes are longer than three characters and already hold 004 comes back unchanged.
 */
#include "azen/unAzEnProcs.h"

#include "common/PascalString.h"

namespace {

bool endsWith(std::string_view s, std::string_view tail) { return s.ends_with(tail); }

bool isVowel(char c) { return c == 'a' || c == 'o' || c == 'u' || c == 'e' || c == 'i'; }

}  // namespace

void azen::EnPlural(std::string_view word, std::string_view codes, std::string& plural) {
  // A word the analysis already marked plural stays as it is.
  if (codes.size() > 3 && codes.find("004") != std::string_view::npos) {
    plural = std::string(word);
    return;
  }
  std::string w = vrn::ReplaceAll(word, "*", "");
  const std::size_t n = w.size();
  if (endsWith(w, "s") || endsWith(w, "sh") || endsWith(w, "ch") || endsWith(w, "x") ||
      endsWith(w, "o")) {
    plural = w + "es";
  } else if (n >= 2 && w[n - 1] == 'y' && !isVowel(w[n - 2])) {
    plural = w.substr(0, n - 1) + "ies";
  } else if (endsWith(w, "f")) {
    plural = w.substr(0, n - 1) + "ves";
  } else if (endsWith(w, "fe")) {
    plural = w.substr(0, n - 2) + "ves";
  } else {
    plural = w + "s";
  }
}
