// Pair rules for a number before a noun, an attribute before a noun, an attached
// word, a postposition group before a noun, a capitalised word after a possessed
// noun, the "as" postposition, and the case-slot join of non-verbs.
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Later.h"
#include "azen/driver/unAzEnProcs.h"

namespace azen::comb {

namespace {

constexpr int kOrderFlagDigit = 10;  // attribute: 0 before the noun, 1 after it
constexpr int kNameFlagDigit = 1;
// The place in a noun's English where an attribute is put.
constexpr std::u16string_view kAttributePlace = u" # ";
constexpr std::u16string_view kAsThatOne = u"as (like) #that one";
// The four slots that caseSlot can produce, for the digits 3 to 6.
constexpr std::u16string_view kCaseSlots[] = {u"[3H]", u"[4H]", u"[5H]", u"[6H]"};

PairOutcome numberBeforeNoun(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (a.codes[i - 1] != codes::kNumberClass || a.codes[i] != codes::kNounClass)
    return PairOutcome::Next;
  // Number English "three" with noun English "book" gives "-(the) three books", the plural coming
  // from the plural service. The plural code is added only when it is missing.
  a.en.set(i, u"-(the) " + a.en[i - 1] + u" " + englishPlural(a.en[i], a.codes[i]));
  if (!has(a.codes[i], codes::kPlural)) a.codes.set(i, a.codes[i] + std::string(codes::kPlural));
  a.words.set(i, a.words[i - 1] + u" " + a.words[i]);
  emptySlot(r, i - 1);
  return PairOutcome::Restart;
}

PairOutcome attributeBeforeNoun(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  const std::string& c = a.codes[i];
  if (a.codes[i - 1] != codes::kAttributeClass ||
      (firstCode(c) != codes::kNounClass && firstTwoCodes(c) != codes::kVerbNoun036 &&
       firstTwoCodes(c) != codes::kVerbNoun136))
    return PairOutcome::Next;
  const std::u16string attribute = a.en[i - 1];
  std::u16string noun = a.en[i];
  // With attribute "big": flag digit '1' gives "house big"; noun English "the # house" gives "the
  // big house".
  if (flagDigit(a.flags[i - 1], kOrderFlagDigit) == '1') {
    noun = noun + u" " + attribute;
  } else if (has(noun, kAttributePlace)) {
    replaceIn(noun, kAttributePlace, u" " + attribute + u" ");
  } else {
    // Digit "0", and any other digit: an attribute whose place the dictionary does
    // not say goes before the noun rather than disappearing.
    noun = attribute + u" " + noun;
  }
  a.en.set(i, noun);
  emptySlot(r, i - 1);
  return PairOutcome::Restart;
}

PairOutcome attachedWord(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (a.codes[i] != codes::kCode015) return PairOutcome::Next;
  // Both slots' punctuation is kept inside the joined text, and slot i-1's own mark is cleared so
  // that it does not appear twice. Here slot i is folded back into slot i-1.
  const std::u16string p1 = WidenView(a.punct[i - 1]);
  const std::u16string p2 = WidenView(a.punct[i]);
  a.words.set(i - 1, a.words[i - 1] + p1 + u" " + a.words[i] + p2);
  a.en.set(i - 1, a.en[i - 1] + p1 + u" " + a.en[i] + p2);
  a.punct.set(i - 1, "");
  emptySlot(r, i);
  return PairOutcome::Restart;
}

// No restart: the rules after it test the compacted slots at the same i.
void postpositionGroupBeforeNoun(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  // The rule needs a 065 word whose last word is in kLastWordList11, followed by a noun with flag
  // digit 10 equal to '1'. The group's English goes after the noun's.
  if (lastCode(a.codes[i - 1]) != codes::kCode065 ||
      !inList(lastWord8(r, i - 1), words::kLastWordList11.view()) ||
      firstCode(a.codes[i]) != codes::kNounClass || flagDigit(a.flags[i], kOrderFlagDigit) != '1')
    return;
  a.en.set(i, a.en[i] + u" " + a.en[i - 1]);
  emptySlot(r, i - 1);
  // The compaction happens here because this rule returns no outcome to restart the turn.
  compact(r);
}

bool laterVerbForm(const CombRun& r, int i) {
  // Only the first verb-class word with more than one code decides the result. The result is false
  // when that word's last code is not in the list or there is no such word.
  for (int k = i + 1; k <= r.count(); ++k) {
    const std::string& c = r.a.codes[k];
    if (firstCode(c) == codes::kVerbClass && c.size() > 3)
      return inList(lastCode(c), codes::kLaterVerbLastCodes);
  }
  return false;
}

PairOutcome nameAfterPossessed(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  const std::string& prev = a.codes[i - 1];
  if (firstCode(prev) != codes::kNounClass ||
      (!inList(lastCode(prev), codes::kPossessiveLast4b) &&
       lastTwoCodes(prev) != codes::kPlural053))
    return PairOutcome::Next;
  // Rule 4 before it compacts without a restart: slot i may lie past the last word.
  if (slotFlagDigit(r, i, kNameFlagDigit) != '1' ||
      !startsWithOneOf(r, i, words::kCapitalLetters30.view()))
    return PairOutcome::Next;
  if (!laterVerbForm(r, i)) return PairOutcome::Next;
  azinPrefix(r, i - 1);
  a.en.set(i, a.en[i - 1] + u" " + a.en[i]);
  emptySlot(r, i - 1);
  return PairOutcome::Restart;
}

void withAs(CombRun& r, int i) {
  std::u16string& prev = r.a.en.at(i - 1);
  // "as (like) #that one" becomes "-with as that one"; any other English is prefixed with "-with
  // ".
  prev = prev == kAsThatOne ? std::u16string(u"-with as that one") : u"-with " + prev;
}

PairOutcome asPostposition(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (!inList(a.codes[i - 1], codes::kCode065Strings) ||
      !has(a.words[i - 1], WidenView(words::kAsWord.view())))
    return PairOutcome::Next;
  // An attribute predicate, when the word two slots back is of class 1, takes "as", and the turn
  // leaves the passes.
  if (a.codes[i] == codes::kAttributePredicate && WordClass(a.codes[i - 2]) == 1) {
    a.en.set(i, u"as " + a.en[i]);
    withAs(r, i);
    return PairOutcome::LeavePasses;
  }
  if (inList(a.codes[i], codes::kCodes004005) &&
      a.words[i + 1].substr(0, 5) == WidenView(words::kNotWord.view())) {
    a.en.set(i, u"not so " + a.en[i]);
    a.codes.set(i, std::string(codes::kAttributeClass));
    withAs(r, i);
    return PairOutcome::LeavePasses;
  }
  return PairOutcome::Next;
}

PairOutcome caseSlotJoin(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (a.punct[i - 1] == "," || firstCode(a.codes[i]) == codes::kVerbClass) return PairOutcome::Next;
  bool slotted = false;
  for (const std::u16string_view s : kCaseSlots) slotted = slotted || has(a.en[i], s);
  if (!slotted) return PairOutcome::Next;
  const std::string& prev = a.codes[i - 1];
  const int position = casePosition(lastCode(prev));
  // The previous code string must be at least four characters long, end in a code found in
  // SuffixCodeNumbers, and not be an inserted "and".
  if (prev.size() < 4 || position == 0 || prev == codes::kInsertedAnd) return PairOutcome::Next;
  // The turn restarts whether the coordination steps took the pair or the case slot was filled.
  if (!coordinationSteps(r, i)) fillCaseSlot(r, i, position, false);
  return PairOutcome::Restart;
}

}  // namespace
}  // namespace azen::comb

azen::comb::PairOutcome azen::comb::numberRules(CombRun& r, int i) {
  for (auto rule : {numberBeforeNoun, attributeBeforeNoun, attachedWord}) {
    const PairOutcome o = rule(r, i);
    if (o != PairOutcome::Next) return o;
  }
  // This step runs between the two rule lists, so nameAfterPossessed and the rules after it test
  // the compacted slots at the same i.
  postpositionGroupBeforeNoun(r, i);
  for (auto rule : {nameAfterPossessed, asPostposition, caseSlotJoin}) {
    const PairOutcome o = rule(r, i);
    if (o != PairOutcome::Next) return o;
  }
  return PairOutcome::Next;
}
