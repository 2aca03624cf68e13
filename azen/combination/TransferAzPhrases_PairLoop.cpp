// The per-word pair-rule loop and its first rules: the marked-word merge, the
// pronoun-led noun pair, the three-word genitive, the swaps of genitive chains, the
// subject-slot fill and the subject of weather verbs.
#include "azen/AzEnCodes.h"
#include "azen/combination/TransferAzPhrases_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include <string>

namespace azen::comb {
namespace {

// Written into a swapped word form: the marked word's English is put behind the
// English of the slot after it in a later pass.
constexpr std::u16string_view kMergeMark = u" QSM ";
// The subject slot in a verb's English and the words of weather verbs.
constexpr std::u16string_view kSubjectSlot = u"mub";
constexpr std::u16string_view kWeatherWords[] = {u" rain ", u" snow "};

PairOutcome markedWordMerge(CombRun& r, int i) {
  if (!has(r.a.words[i], kMergeMark)) return PairOutcome::Next;
  azinPrefix(r, i);
  r.a.en.set(i + 1, r.a.en[i + 1] + u" " + r.a.en[i]);
  emptySlot(r, i);
  return PairOutcome::Restart;
}

PairOutcome pronounLedNounPair(CombRun& r, int i) {
  if (!inList(r.a.codes[i], codes::kSubjectPronounCodes) ||
      r.a.codes[i + 1] + " " + r.a.codes[i + 2] != codes::kNounPair002054)
    return PairOutcome::Next;
  join(r, i + 1, i + 2, u" ");
  r.a.codes.set(i + 2, std::string(codes::kAttributeClass));
  return PairOutcome::Restart;
}

// A variant of the three-word genitive: the middle word's code, the keys the first
// code string and the start of the third make, how much of the third's code string
// goes, and whether the English reads "third of (the) first middle".
struct GenitiveVariant {
  std::string_view middle;
  std::size_t keyChars;
  std::string_view keys[2];
  std::size_t cutTo;
  bool ofForm;
};

constexpr GenitiveVariant kGenitiveVariants[] = {
    {codes::kMiddle061, 6, {codes::kGenitiveOf053[0], codes::kGenitiveOf053[1]}, 6, true},
    {codes::kMiddle061, 9, {codes::kGenitiveOf004053[0], codes::kGenitiveOf004053[1]}, 9, true},
    {codes::kMiddle022, 6, {codes::kPronounOf044, ""}, 9, false},
    {codes::kMiddle022, 9, {codes::kPronounOf004044, ""}, 9, false},
};

PairOutcome threeWordGenitive(CombRun& r, int i) {
  if (r.count() < 3) return PairOutcome::Next;
  const ClauseArrayRefs& a = r.a;
  for (const GenitiveVariant& v : kGenitiveVariants) {
    if (!has(" " + a.codes[i + 1] + " ", v.middle)) continue;
    const std::string key = a.codes[i] + " " + a.codes[i + 2].substr(0, v.keyChars);
    if (key != v.keys[0] && key != v.keys[1]) continue;
    const std::string& third = a.codes[i + 2];
    const std::u16string english = v.ofForm ? a.en[i + 2] + u" of (the) " + a.en[i] + u" " + a.en[i + 1]
                                             : a.en[i] + u" " + a.en[i + 2] + u" " + a.en[i + 1];
    a.words.set(i + 2, a.words[i] + u" " + a.words[i + 1] + u" " + a.words[i + 2]);
    a.en.set(i + 2, english);
    a.codes.set(i + 2, std::string(firstCode(third)) +
                           (third.size() > v.cutTo ? third.substr(v.cutTo) : std::string()));
    emptySlot(r, i);
    emptySlot(r, i + 1);
    return PairOutcome::Restart;
  }
  return PairOutcome::Next;
}

// A finite verb form: every entry of the list begins with the verb class, so the
// class is tested first (the subject search tests every later word of the clause).
bool finiteVerb(std::string_view c) {
  return firstCode(c) == codes::kVerbClass && inList(c, codes::kFiniteVerbCodes);
}

std::string chainKey(const CombRun& r, int i) {
  return firstLastCode(r.a.codes[i]) + " " + firstLastCode(r.a.codes[i + 1]) + " " +
         firstLastCode(r.a.codes[i + 2]);
}

// Rules 4 to 6: they set changed but never restart.
void genitiveChainSwaps(CombRun& r, int i) {
  if (r.count() >= 4) {
    const std::string key = chainKey(r, i) + " " + r.a.codes[i + 3];
    if (key == codes::kGenitiveChainKeys[0] || key == codes::kGenitiveChainKeys[1]) {
      swapWithNext(r, i);
      r.changed = true;
    }
  }
  if (r.count() < 3) return;
  for (const std::string_view key : codes::kMarkedSwapKeys) {
    if (chainKey(r, i) != key) continue;
    swapWithNext(r, i);
    r.a.words.set(i, r.a.words[i] + std::u16string(kMergeMark));
    r.changed = true;
  }
}

bool subjectGuard(const CombRun& r, int i) {
  const std::string& c = r.a.codes[i];
  if (c == codes::kNounClass || c == codes::kPronounClass || c == codes::kPluralPronoun ||
      c == codes::kPluralNoun)
    return true;
  return c == codes::kNoun086 && lastCode(r.a.codes[i - 1]) != codes::kGenitive;
}

void subjectSlotFill(CombRun& r, int i) {
  if (!subjectGuard(r, i) || r.a.punct[i] == ",") return;
  const int last = r.count();
  for (int j = i + 1; j <= last; ++j) {
    if (!finiteVerb(r.a.codes[j]) || !has(r.a.en[j], kSubjectSlot)) continue;
    r.a.words.set(j, r.a.words[i] + u" " + r.a.words[j]);
    azinPrefix(r, i);
    // A title before the subject ("cənab Məmmədov") goes with it, as the noun group
    // rule would have joined it.
    const bool titled = i > 1 && r.a.codes[i - 1] == codes::kCodeAAA;
    std::u16string verb = r.a.en[j];
    replaceIn(verb, kSubjectSlot, titled ? r.a.en[i - 1] + u" " + r.a.en[i] : r.a.en[i]);
    r.a.en.set(j, verb);
    emptySlot(r, i);
    if (titled) emptySlot(r, i - 1);
    compact(r);
    r.changed = true;
    return;
  }
}

void weatherVerbSubject(CombRun& r, int i) {
  if (!finiteVerb(r.a.codes[i])) return;
  for (const std::u16string_view w : kWeatherWords) {
    if (!has(r.a.en[i], w)) continue;
    std::u16string verb = r.a.en[i];
    replaceIn(verb, kSubjectSlot, u"it");
    r.a.en.set(i, verb);
    return;
  }
}

}  // namespace
}  // namespace azen::comb

azen::comb::PairOutcome azen::comb::firstPairRules(CombRun& r, int i) {
  for (auto rule : {markedWordMerge, pronounLedNounPair}) {
    const PairOutcome o = rule(r, i);
    if (o != PairOutcome::Next) return o;
  }
  r.changed = false;
  if (const PairOutcome o = threeWordGenitive(r, i); o != PairOutcome::Next) return o;
  genitiveChainSwaps(r, i);
  subjectSlotFill(r, i);
  weatherVerbSubject(r, i);
  return PairOutcome::Next;
}

azen::comb::PairOutcome azen::comb::pairRulesOfWord(CombRun& r, int i) {
  if (const PairOutcome o = firstPairRules(r, i); o != PairOutcome::Next) return o;
  // The first word's turn ends here: every later rule looks back at least one word.
  if (i == 1) return PairOutcome::EndTurn;
  r.changed = false;
  for (auto group : {postpositionGroups, nounGroupRules, possessiveRules, laterPairRules}) {
    const PairOutcome o = group(r, i);
    if (o != PairOutcome::Next) return o;
  }
  return PairOutcome::Next;
}

void azen::comb::pairRuleLoop(CombRun& r) {
  r.changed = false;
  const int n = r.count();
  for (int i = 1; i <= n; ++i) {
    switch (pairRulesOfWord(r, i)) {
      case PairOutcome::Restart:
        compact(r);
        r.changed = true;
        return;
      case PairOutcome::LeavePasses:
        compact(r);
        r.changed = false;
        return;
      case PairOutcome::Next:
      case PairOutcome::EndTurn:
        break;
    }
  }
}

