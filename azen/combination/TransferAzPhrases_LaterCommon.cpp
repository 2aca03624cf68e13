// Helpers shared by the later pair rules and the passes after the pass loop, the
// order of the later rule groups in a word's turn, and the order of the passes.
#include "azen/combination/TransferAzPhrases_Later.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/Checked.h"
#include "common/PascalString.h"

// The engine's own edge-word analysis and English plural; tests put stand-ins in
// their place.
azen::comb::WordServices& azen::comb::wordServices() {
  // The record is built on the first call only, and the reference lets a test swap either member
  // for every later caller.
  static WordServices services{&AnalyseEdgeWord, &EnPlural};
  return services;
}

std::string azen::comb::edgeWordCodes(const CombRun& r, int k, char selector) {
  // The shared record is cleared first, so an empty slot or a missing service yields empty codes
  // and not those of the word analysed before.
  AzEnEdgeSoz = TSoz{};
  const std::string phrase = word8(r, k);
  if (!phrase.empty() && wordServices().edgeWord)
    wordServices().edgeWord(phrase, selector, AzEnEdgeSoz);
  return AzEnEdgeSoz.codes;
}

std::string azen::comb::lastWord8(const CombRun& r, int k) {
  const std::string w = vrn::Trim(word8(r, k));
  // After trimming, the text past the last blank is kept: "bu kitab" gives "kitab", and a form
  // without a blank comes back whole.
  const std::size_t blank = w.rfind(' ');
  return blank == std::string::npos ? w : w.substr(blank + 1);
}

std::u16string azen::comb::englishPlural(std::u16string_view english, std::string_view codes) {
  const std::string word = NarrowView(english);
  // Without a plural service the English comes back as it was given.
  if (!wordServices().plural) return std::u16string(english);
  std::string plural;
  wordServices().plural(word, codes, plural);
  return AzEnInternalToWide(plural);
}

void azen::comb::englishOfThreeInto(CombRun& r, int j) {
  // English "a", "b", "c" in slots j-1, j, j+1 gives "a b c" in slot j+1. Slot j-1 must exist, so
  // j is at least 2.
  r.a.en.set(j + 1, r.a.en[j - 1] + u" " + r.a.en[j] + u" " + r.a.en[j + 1]);
  emptySlot(r, j - 1);
  emptySlot(r, j);
}

int azen::comb::casePosition(std::string_view code) {
  return static_cast<int>(vrn::Pos(code, State.SuffixCodeNumbers));
}

char azen::comb::caseDigit(int position) {
  // The case digit is the character four places after the position where the code begins in the
  // same string.
  return vrn::checkedChar(State.SuffixCodeNumbers, position + 4);
}

std::u16string azen::comb::caseSlot(char digit) {
  // Only the digits '3' to '6' have slots (the four in kCaseSlots). '\0' gives an empty slot,
  // which sends fillCaseSlot to the branch that puts the complement before the governing word.
  if (digit < '3' || digit > '6') return {};
  return std::u16string(u"[") + static_cast<char16_t>(digit) + u"H]";
}

char azen::comb::fillCaseSlot(CombRun& r, int i, int position, bool defaultFourth) {
  const ClauseArrayRefs& a = r.a;
  // The object mark: an accusative complement right after a bare noun.
  if (i >= 3 && lastCode(a.codes[i - 1]) == codes::kCase074 && a.codes[i - 2] == codes::kNounClass)
    a.en.set(i - 1, u"#" + a.en[i - 1]);
  azinPrefix(r, i - 1);
  std::u16string complement = a.en[i - 1];
  replaceIn(complement, u"*", u"");
  a.en.set(i - 1, complement);
  char digit = '\0';
  // A position takes precedence over defaultFourth: position 0 with defaultFourth gives '4', and
  // so "[4H]".
  if (position > 0) digit = caseDigit(position);
  else if (defaultFourth) digit = '4';
  const std::u16string slot = caseSlot(digit);
  std::u16string governing = a.en[i];
  // Governing English "look at [4H]" with complement "the book" and digit '4' becomes "look at the
  // book".
  if (!slot.empty() && has(governing, slot)) {
    replaceIn(governing, slot, complement);
  } else {
    // The governing word has no slot for this case: the complement's English goes
    // before it, so that no word the user typed disappears.
    governing = complement + u" " + governing;
  }
  a.en.set(i, governing);
  // Slot i-1's word form goes in front of slot i's, and slot i-1 is emptied; a later compact
  // removes it.
  a.words.set(i, a.words[i - 1] + u" " + a.words[i]);
  emptySlot(r, i - 1);
  return digit;
}

void azen::comb::repeatingPass(CombRun& r, const std::function<bool(CombRun&, int)>& rule, int from,
                   int toBeforeEnd) {
  bool applied = true;
  while (applied) {
    applied = false;
    // The end is recomputed on each scan because compaction shortens the clause. Each scan starts
    // again at `from`, since the slot numbers after a removed slot have shifted.
    const int last = r.count() - toBeforeEnd;
    for (int j = from; j <= last; ++j) {
      if (!rule(r, j)) continue;
      compact(r);
      applied = true;
      break;
    }
  }
}

void azen::comb::singleBlanks(CombRun& r) {
  for (int j = 1; j <= r.count(); ++j) {
    std::u16string e = r.a.en[j];
    // Slots without a double blank are not written back. The loop repeats until no double blank is
    // left, so a run of any length ends as one blank.
    if (!has(e, u"  ")) continue;
    while (has(e, u"  ")) replaceIn(e, u"  ", u" ");
    r.a.en.set(j, e);
  }
}

azen::comb::PairOutcome azen::comb::laterPairRules(CombRun& r, int i) {
  // The first group whose outcome is not Next decides the turn, and the groups after it are not
  // tried.
  for (auto group : {joinRules, numberRules, complementRules, timeRules}) {
    const PairOutcome o = group(r, i);
    if (o != PairOutcome::Next) return o;
  }
  return PairOutcome::Next;
}

void azen::comb::coordinationPasses(CombRun& r) {
  for (auto pass :
       {commaListPass, commaJoinPass, joiningWordPass, joiningWordTablePass, hyphenPass})
    pass(r);
}

void azen::comb::genitiveAndPatternPasses(CombRun& r) {
  for (auto step : {genitive053Pass, genitivePossessivePass, clauseTemplateStep, distanceScan,
                    ofThanScan, markedVerbNouns, andFormScan, verbCommaListScan, joiningWordAs011,
                    comparativeStep})
    step(r);
}

void azen::comb::closingPasses(CombRun& r) {
  functionWords(r);
  joiningWordIntoComma(r);
  orTriples(r);
  adverbsToVerbs(r);
  // Slots emptied by the passes above are removed here, before the order-object pass looks across
  // neighbouring slots.
  compact(r);
  orderObjectAcrossAdjuncts(r);
  exchange101(r);
  exceptAfterAblative(r);
  remainingJoiningWords(r);
  compact(r);
}
