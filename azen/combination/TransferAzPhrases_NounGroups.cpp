// Noun-group pair rules: slot i-1 folded into slot i so that the pair's English is
// one noun group.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "tables/UnAzEnData.h"

#include <utility>

namespace azen::comb {
namespace {

bool beginsNoun(std::string_view c) {
  return firstCode(c) == codes::kNounClass || firstTwoCodes(c) == codes::kVerbNoun036;
}

// ClauseEn[i] := ClauseEn[i] + J + ClauseEn[i-1]; slot i-1 emptied.
void joinBehind(CombRun& r, int i, std::u16string_view J) {
  r.a.en.set(i, r.a.en[i] + std::u16string(J) + r.a.en[i - 1]);
  emptySlot(r, i - 1);
}

// The subject pronoun a pronoun's last code names, in place of " STRF ".
std::u16string_view subjectPronounOf(std::string_view last) {
  static constexpr std::pair<std::string_view, std::u16string_view> kPronouns[] = {
      {codes::kCode089, u" you "}, {codes::kCode083, u" you "}, {codes::kCode097, u" we "},
      {codes::kCode095, u" I "},   {codes::kCode096, u" he/she/it "}, {codes::kCode196, u" they "}};
  for (const auto& [code, pronoun] : kPronouns)
    if (code == last) return pronoun;
  return {};
}

PairOutcome pronounBeforeNoun(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (a.punct[i - 1] == "," || !inList(a.codes[i - 1], codes::kPronounCodeList) ||
      !beginsNoun(a.codes[i]))
    return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  const std::u16string_view pronoun = subjectPronounOf(lastCode(a.codes[i - 1]));
  if (!pronoun.empty()) {
    std::u16string e = a.en[i - 1];
    replaceIn(e, u" STRF ", pronoun);
    a.en.set(i - 1, e);
  }
  a.words.set(i, a.words[i - 1] + u" " + a.words[i]);
  joinBehind(r, i, u" ");
  return PairOutcome::Restart;
}

// The English of the homonym record of slot k's word, from the homonym table of the
// dictionary set that knew the word; nothing when the set number is not one of the
// sets (a slot filled by a rule may carry any number). The key is the word in small
// letters, as the table's keys are: a capital at the start of a sentence is no other
// word ("Günəş enerjisi" solar energy).
void homonymEnglish(CombRun& r, int k) {
  const int set = r.a.dictIndex[k];
  if (set < 0 || static_cast<std::size_t>(set) >= vrn::AzEnDictionarySets.size()) return;
  vrn::TCommonTable* homonyms = vrn::AzEnDictionarySets[static_cast<std::size_t>(set)].Homonyms;
  if (homonyms == nullptr || !homonyms->Locate(AzEnLowerCase(word8(r, k)))) return;
  if (has(r.a.en[k], u" ")) return;
  r.a.en.set(k, AzEnInternalToWide(homonyms->FieldValue(7)));
}

PairOutcome markedNounBefore053(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (a.punct[i - 1] == "," || a.codes[i - 1] != codes::kNounClass ||
      !has(a.codes[i], codes::kCode053) || a.marks[i - 1] != codes::kHomonymNounMark)
    return PairOutcome::Next;
  homonymEnglish(r, i - 1);
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  joinEnglish(r, i - 1, i, u" ");
  removeCode(r, i, codes::kCode053);
  return PairOutcome::Restart;
}

PairOutcome beforeKindWord(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (a.punct[i - 1] == "," || word8(r, i) != words::kKindWord.view() || a.en[i] != u"kind (type)")
    return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  joinBehind(r, i, u" of ");
  return PairOutcome::Restart;
}

PairOutcome absorbedWhole(CombRun& r, int i) {
  if (r.a.codes[i - 1] != codes::kCodeAAA) return PairOutcome::Next;
  joinEnglish(r, i - 1, i, u" ");
  return PairOutcome::Restart;
}

PairOutcome noun058BeforeNoun(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (a.punct[i - 1] == "," || a.codes[i - 1] != codes::kNoun058 || !beginsNoun(a.codes[i]))
    return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  joinBehind(r, i, u" of ");
  removeCode(r, i, codes::kCode053);
  return PairOutcome::Restart;
}

PairOutcome word079058BeforeNoun(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (a.punct[i - 1] == "," || lastTwoCodes(a.codes[i - 1]) != codes::kCase079058 ||
      !beginsNoun(a.codes[i]))
    return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  azinPrefix(r, i - 1);
  joinBehind(r, i, u" ");
  return PairOutcome::Restart;
}

}  // namespace
}  // namespace azen::comb

azen::comb::PairOutcome azen::comb::nounGroupRules(CombRun& r, int i) {
  for (auto rule : {pronounBeforeNoun, markedNounBefore053, beforeKindWord, absorbedWhole,
                    noun058BeforeNoun, word079058BeforeNoun}) {
    const PairOutcome o = rule(r, i);
    if (o != PairOutcome::Next) return o;
  }
  return PairOutcome::Next;
}

