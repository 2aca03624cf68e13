// Kinship compounds: "əmi oğlu", "xala qızı" (an uncle's son, an aunt's daughter) are
// one English word, "cousin". Speech puts the possessive on either half: "əmim oğlu"
// and "xala qızım" both say "my cousin". The two slots become one, the compound's, with
// the owner's possessive and the second half's case and predicate endings.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"

#include <string>

namespace azen::passes {

namespace {

using kit::classOf;
namespace k = codes;

// The three-digit code after the class, or empty.
std::string_view firstSuffix(std::string_view codeString) {
  return codeString.size() >= 6 ? codeString.substr(3, 3) : std::string_view();
}

bool isPossessive(std::string_view code) {
  return code == k::kCode053 || code == k::kCode086 || code == k::kCode087 || code == k::kCode044 ||
         code == k::kCode098;
}

// The dictionary's compound of the kin word in slot j and the child noun in slot j + 1;
// not found when the pair is no listed compound.
kit::WordReading compoundReading(const ClauseView& c, int j) {
  const std::string child = c.stem(j + 1);
  std::string_view form;
  if (lists::SonStems.has(child)) form = lists::kSonPossessedForm.view();
  else if (lists::DaughterStems.has(child)) form = lists::kDaughterPossessedForm.view();
  if (form.empty() || c.stem(j).empty()) return {};
  return kit::probeWord(c.stem(j) + " " + std::string(form), c.dictIndex(j));
}

}  // namespace

void kinshipCompounds(ClauseView& c) {
  bool merged = false;
  for (int j = 1; j < c.n(); ++j) {
    const std::string& kin = c.codes(j);
    const std::string& child = c.codes(j + 1);
    if (classOf(kin) != k::kNounClass || classOf(child) != k::kNounClass || c.commaAfter(j))
      continue;
    // The kin word is bare or carries only the owner's possessive.
    const std::string_view owner = firstSuffix(kin);
    if (kin.size() > 6 || (!owner.empty() && !isPossessive(owner))) continue;
    // The child noun carries the compound's -(s)ı (read as the accusative when bare) or,
    // after a bare kin word, the owner's possessive.
    const std::string_view childFirst = firstSuffix(child);
    std::string codes;
    if (!owner.empty()) {
      if (childFirst != k::kCode053 && child != std::string(k::kNounClass) + std::string(k::kCase074))
        continue;
      codes = std::string(k::kNounClass) + std::string(owner) + child.substr(6);
    } else {
      if (!isPossessive(childFirst)) continue;
      // A bare -(s)ı is the compound's own mark, not an owner.
      codes = childFirst == k::kCode053 ? std::string(k::kNounClass) + child.substr(6) : child;
    }
    const kit::WordReading r = compoundReading(c, j);
    if (!r.found() || r.stem.find(' ') == std::string::npos) continue;
    const std::string word = c.word(j) + " " + c.word(j + 1);
    kit::putReading(c, j + 1, r);
    c.setWord(j + 1, word);
    c.setCodes(j + 1, codes);
    c.setSuffixCodes(j + 1, codes.substr(3));
    c.clear(j);
    merged = true;
    ++j;
  }
  if (merged) c.compact();
}

}  // namespace azen::passes
