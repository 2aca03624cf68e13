// Verb phrases ("kömək et", "baş çək", "zəng et"): the polysemy pass gives the first
// word the phrase's sense; the verb after it still carries its own English and the
// suffixes that say tense and person. The two become one verb in the verb's slot, so
// the clause has one predicate ("Mən sənə kömək edirəm." "I help you.", not "I make
// help you.").
#include "azen/AnalyseAzClausePasses.h"

#include "azen/AzEnCodes.h"

#include <vector>

namespace azen::passes {

namespace {

constexpr std::string_view kMarkPolysemy = "r";

}  // namespace

std::vector<int> verbPhraseStarts(const ClauseView& c) {
  std::vector<int> starts;
  for (int i = 1; i < c.n(); ++i)
    if (c.markIs(i, kMarkPolysemy)) starts.push_back(i);
  return starts;
}

void joinVerbPhrases(ClauseView& c, const std::vector<int>& starts) {
  const ClauseArrayRefs& a = c.arrays();
  // From the last start down: a merge moves only the slots after it.
  for (auto it = starts.rbegin(); it != starts.rend(); ++it) {
    const int i = *it;
    // The polysemy pass clears the mark of a word whose phrase it found.
    if (c.markIs(i, kMarkPolysemy)) continue;
    if (kit::classOf(c.codes(i)) != codes::kVerbClass) continue;
    if (kit::classOf(c.codes(i + 1)) != codes::kVerbClass) continue;
    // The verb keeps its word form and suffix codes; the sense and the English forms
    // are the phrase's.
    c.setStem(i + 1, c.stem(i));
    c.setFlags(i + 1, c.flags(i));
    a.presForms.set(i + 1, a.presForms[i]);
    a.pastForms.set(i + 1, a.pastForms[i]);
    a.partForms.set(i + 1, a.partForms[i]);
    a.ingForms.set(i + 1, a.ingForms[i]);
    a.field11.set(i + 1, a.field11[i]);
    c.mergeInto(i, i + 1, c.en(i));
  }
}

}  // namespace azen::passes
