// A noun or adjective the dictionary lists whole that is also a finite verb form
// ("gələcək" the future and "will come", "dayanacaq" a stop and "will stop", "axır"
// the end and "flows"): as the last word of a clause, after what can be its subject
// or its adverbial, it is the verb ("O sabah gələcək." "He will come tomorrow.",
// "Çay axır." "The river flows."); before a noun, or after an attribute or a
// genitive, it keeps the dictionary's reading ("gələcək il" next year, "parlaq
// gələcək" a bright future).
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include <string>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;

// The word before may be the verb's subject or adverbial: a noun, pronoun or adverb
// (with a case or none), not an attribute, a number or a genitive, which would make
// the last word a noun.
bool beforeAVerb(const ClauseView& c, int i) {
  const std::string_view cls = classOf(c.codes(i));
  if (cls != codes::kNounClass && cls != codes::kPronounClass && cls != codes::kAdverbClass) return false;
  return c.codes(i).size() == 3 || lastCode(c.codes(i)) != codes::kGenitive;
}

}  // namespace

void clauseFinalVerbForm(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || (c.codes(n) != codes::kNounClass && c.codes(n) != codes::kAttributeClass)) return;
  if (!beforeAVerb(c, n - 1) || c.commaAfter(n - 1)) return;
  const std::string w = AzEnLowerCase(c.word(n));
  if (w.size() < 4 || w.find(' ') != std::string::npos) return;
  // The longest verb stem whose rest is a finite form that makes a predicate.
  for (std::size_t m = w.size() - 1; m >= 2; --m) {
    const std::string chain = kit::parseSuffixes(w.substr(m), codes::kVerbClass);
    if (chain == codes::kNoParse || chain.empty()) continue;
    const std::string form = std::string(codes::kVerbClass) + chain;
    if (!vrn::tblAzEnXeber.Locate(form)) continue;
    const std::string stem = w.substr(0, m);
    const kit::WordReading r = kit::probeWord(stem);
    if (!r.found()) continue;
    if (r.stemClass == codes::kVerbClass) {
      kit::putReading(c, n, r);
    } else {
      // The verb may be the stem's homonym ("ax" ah, and flow).
      if (!kit::homonymHas(r.dictIndex, stem) ||
          classOf(kit::homonymTable(r.dictIndex)->FieldValue(4)) != codes::kVerbClass)
        continue;
      kit::putReading(c, n, r);
      kit::takeHomonymReading(c, n, kit::MarkAfterReading::Clear, false);
    }
    c.clearMark(n);
    c.setSuffixCodes(n, chain);
    c.setCodes(n, form);
    return;
  }
}

}  // namespace azen::passes
