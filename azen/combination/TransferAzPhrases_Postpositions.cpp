// Pair rules around postpositions, the clause particle and link words, and the
// "between A and B" rule.
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "tables/UnAzEnData.h"

#include "common/PascalString.h"

namespace azen::comb {
namespace {

// The mark that keeps a noun's English apart from a postposition put before it.
constexpr std::u16string_view kApartMark = u" #";

// Pair rules that fold the word at slot i into a neighbour. A postposition or link word joins the
// slot before it. The clause particle moves into the shared State.ClauseParticleEn. A word after a
// slot whose last code is 965 absorbs that slot. A "between" word takes the two nouns before it.
// Every rule reads slot i-1, most refuse when a comma stands before slot i, and each merge but the
// between rule first lets coordinationSteps restart the pass.
bool noCommaBefore(const CombRun& r, int i) { return r.a.punct[i - 1] != ","; }

PairOutcome postpositionGroup(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (!wordInList(r, i, words::kPostpositionWords.view()) || !noCommaBefore(r, i) ||
      (a.codes[i] != codes::kClass011 && a.codes[i] != codes::kPostpositionClass))
    return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  // "ilə" says what its verb gives the case ("dostum ilə görüşdüm" met my friend).
  const std::u16string post = has(" " + word8(r, i), words::kWithWord.view())
                                  ? verbCaseEnglish(r, i, kWithMark, a.en[i])
                                  : a.en[i];
  const std::u16string noun = a.en[i - 1];
  // With no English for the postposition, the noun's function word from tblAzEnAzin field 1 goes
  // before the noun, when its code has an entry.
  if (post.empty())
    a.en.set(i - 1, vrn::tblAzEnAzin.Locate(a.codes[i - 1])
                        ? vrn::Trim(AzEnInternalToWide(vrn::tblAzEnAzin.FieldValue(1)) + u" " + noun)
                        : noun);
  else if (firstCode(a.codes[i - 1]) == codes::kVerbClass)
    a.en.set(i - 1, post + u" " + noun);
  else if (vrn::tblAzEnAzin.Locate(a.codes[i - 1]))
    a.en.set(i - 1, post + u" " + AzEnInternalToWide(vrn::tblAzEnAzin.FieldValue(1)) + u" " + noun);
  else if (has(noun, kApartMark))
    a.en.set(i - 1, post + u" " + noun);
  else
    a.en.set(i - 1, post + std::u16string(kApartMark) + noun);
  // The slot before keeps the punctuation between the two words here and takes slot i's
  // punctuation below, so slot i can be emptied without losing any marks.
  a.words.set(i - 1, a.words[i - 1] + WidenView(a.punct[i - 1]) + u" " + a.words[i]);
  const bool is965 = word8(r, i) == words::kPostposition965.view();
  // Only the postposition kPostposition965 appends code 965; after965Group later matches on this
  // last code.
  a.codes.set(i - 1, a.codes[i - 1] + std::string(is965 ? codes::kCode965 : codes::kCode065));
  a.punct.set(i - 1, a.punct[i]);
  emptySlot(r, i);
  return PairOutcome::Restart;
}

PairOutcome particleGroup(CombRun& r, int i) {
  if (word8(r, i) != words::kClauseParticleWord.view() || !noCommaBefore(r, i))
    return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  // Each particle's English is put in front of what State already collected, and slot i is
  // emptied.
  State.ClauseParticleEn = r.a.en[i] + u" " + State.ClauseParticleEn;
  emptySlot(r, i);
  return PairOutcome::Restart;
}

bool endsWithOneOf(std::string_view w, std::string_view endings) {
  // Only the final two characters are compared, so a word shorter than two never matches.
  return w.size() >= 2 && inList(w.substr(w.size() - 2), endings);
}

PairOutcome betweenRule(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  const std::string with = word8(r, i - 1);
  const bool capitals = startsWithOneOf(r, i - 1, words::kCapitalLetters32.view()) &&
                        startsWithOneOf(r, i, words::kCapitalLetters32.view());
  // The rule needs a noun ending in case 064 or 065 with the "with" word or ending, then a bare
  // noun, then the between word, and both nouns must start with a capital.
  if (!inList(lastCode(a.codes[i - 1]), codes::kCase064065List) ||
      firstCode(a.codes[i - 1]) != codes::kNounClass ||
      !(has(with, words::kWithWord.view()) || endsWithOneOf(with, words::kWithEndings.view())) ||
      a.codes[i] != codes::kNounClass || word8(r, i + 1) != words::kBetweenWord.view() || !capitals)
    return PairOutcome::Next;
  // For nouns A and B, the between slot becomes "<its English> -with/by A and B" under code 079,
  // and both noun slots are emptied.
  a.en.set(i + 1, a.en[i + 1] + u" -with/by " + a.en[i - 1] + u" and " + a.en[i]);
  a.codes.set(i + 1, std::string(codes::kNounWith079));
  emptySlot(r, i - 1);
  emptySlot(r, i);
  return PairOutcome::LeavePasses;
}

PairOutcome after965Group(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (lastCode(a.codes[i - 1]) != codes::kCode965 || !noCommaBefore(r, i)) return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  // The source words stay in their written order, while slot i's English comes first and the
  // absorbed group follows it.
  a.words.set(i, a.words[i - 1] + u" " + a.words[i]);
  a.en.set(i, a.en[i] + u" " + a.en[i - 1]);
  emptySlot(r, i - 1);
  return PairOutcome::Restart;
}

PairOutcome linkWordGroup(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (!wordInList(r, i, words::kLinkWords4.view()) || !noCommaBefore(r, i)) return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  a.words.set(i - 1, a.words[i - 1] + u" " + a.words[i]);
  // A noun's own function word ("my" of "qardaşım") goes after the link word, as a
  // postposition's does ("like my brother"), and the phrase is one like a postposition's.
  if (firstCode(a.codes[i - 1]) != codes::kVerbClass && vrn::tblAzEnAzin.Locate(a.codes[i - 1]) &&
      !vrn::tblAzEnAzin.FieldValue(1).empty()) {
    a.en.set(i - 1, a.en[i] + u" " + AzEnInternalToWide(vrn::tblAzEnAzin.FieldValue(1)) + u" " + a.en[i - 1]);
    a.codes.set(i - 1, a.codes[i - 1] + std::string(codes::kCode065));
  } else {
    a.en.set(i - 1, a.en[i] + u" " + a.en[i - 1]);
  }
  a.punct.set(i - 1, a.punct[i]);
  emptySlot(r, i);
  return PairOutcome::Restart;
}

}  // namespace
}  // namespace azen::comb

azen::comb::PairOutcome azen::comb::postpositionGroups(CombRun& r, int i) {
  // The order matters: the first rule whose outcome is not Next decides the turn, and later rules
  // never see it.
  for (auto rule : {postpositionGroup, particleGroup, betweenRule, after965Group, linkWordGroup}) {
    const PairOutcome o = rule(r, i);
    if (o != PairOutcome::Next) return o;
  }
  return PairOutcome::Next;
}

