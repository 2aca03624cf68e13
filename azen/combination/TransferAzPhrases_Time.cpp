// Pair rules for time expressions: a time-relation word ("before", "after") with the
// span before it becomes one time slot; and the end of a word's turn.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Later.h"
#include "azen/driver/unAzEnProcs.h"

namespace azen::comb {

namespace {

constexpr std::size_t kTimeEndingLength = 5;

bool relationWord(const CombRun& r, int i) {
  return wordInList(r, i, words::kTimeRelationWords.view());
}

// The English of the relation word after a span that ends the time slot ("two years
// ago", "an hour later"), or between a span and the form it is counted from ("two hours
// before the lesson").
std::u16string joiner(const CombRun& r, int i, bool spanLast) {
  const bool before = wordInList(r, i, words::kTimeBeforeWords.view());
  if (spanLast) return before ? u" ago " : u" later ";
  return before ? u" before " : u" after ";
}

// Word k is a form that can stand before a relation word: an ablative, or a "when"
// form of the b11 kind.
bool timeForm(const CombRun& r, int k) {
  const std::string& c = r.a.codes[k];
  if (lastCode(c) == codes::kCase005 && c.size() > 3) return true;
  if (lastCode(c) != codes::kCodeB11) return false;
  const std::string w = word8(r, k);
  return w.size() >= kTimeEndingLength &&
         inList(w.substr(w.size() - kTimeEndingLength), words::kTimeEndings.view());
}

bool unitWord(std::string_view w) { return inList(w, words::kTimeUnitWords.view()); }

void timeSlot(CombRun& r, int i, std::u16string english) {
  r.a.en.set(i, std::move(english));
  r.a.codes.set(i, std::string(codes::kFoldedDateOrTime));
}

PairOutcome countedSpan(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (i < 3 || !relationWord(r, i) || a.codes[i - 2] != codes::kNumberClass ||
      !wordInList(r, i - 1, words::kTimeUnitWords.view()))
    return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  const std::string count = word8(r, i - 2);
  if (count != "1" && count != words::kSingularCountWord.view())
    a.en.set(i - 1, englishPlural(a.en[i - 1], a.codes[i - 1]));
  timeSlot(r, i, a.en[i - 2] + u" " + a.en[i - 1] + joiner(r, i, true));
  emptySlot(r, i - 2);
  emptySlot(r, i - 1);
  return PairOutcome::Restart;
}

PairOutcome unitBeforeForm(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (!relationWord(r, i)) return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  // Slot 0 holds no word: its empty last word is no unit.
  if (!unitWord(lastWord8(r, i - 2)) || !timeForm(r, i - 1)) return PairOutcome::Next;
  timeSlot(r, i, a.en[i - 2] + joiner(r, i, false) + a.en[i - 1]);
  emptySlot(r, i - 2);
  emptySlot(r, i - 1);
  return PairOutcome::Restart;
}

PairOutcome formBeforeRelation(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (!relationWord(r, i) || !timeForm(r, i - 1)) return PairOutcome::Next;
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  if (lastCode(a.codes[i - 1]) == codes::kCodeB11) {
    std::u16string form = a.en[i - 1];
    // The word "since", never the letters of a longer word.
    replaceWholeWords(form, u"since", u"");
    a.en.set(i - 1, form);
  }
  const std::string relation = word8(r, i);
  if (wordInList(r, i, words::kTimeBeforeWords.view())) {
    if (relation == words::kTimeBeforeWord.view()) {
      std::u16string e = a.en[i];
      replaceIn(e, u"at first", u"before");
      a.en.set(i, e);
    }
  } else if (relation == words::kTimeAfterWord.view()) {
    a.en.set(i, u"after");
  }
  timeSlot(r, i, a.en[i] + u" " + a.en[i - 1]);
  a.words.set(i, a.words[i - 1] + u" " + a.words[i]);
  emptySlot(r, i - 1);
  return PairOutcome::Restart;
}

bool unitBeforeRelation(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (!unitWord(lastWord8(r, i - 1)) && !wordInList(r, i - 1, words::kTimeUnitWords.view()))
    return false;
  timeSlot(r, i, a.en[i - 1] + joiner(r, i, true));
  emptySlot(r, i - 1);
  return true;
}

}  // namespace
}  // namespace azen::comb

azen::comb::PairOutcome azen::comb::timeRules(CombRun& r, int i) {
  for (auto rule : {countedSpan, unitBeforeForm, formBeforeRelation}) {
    const PairOutcome o = rule(r, i);
    if (o != PairOutcome::Next) return o;
  }
  if (relationWord(r, i)) {
    if (coordinationSteps(r, i)) return PairOutcome::Restart;
    if (unitBeforeRelation(r, i)) return PairOutcome::Restart;
  }
  // The end of the turn: no rule applied, the loop goes on with the next word.
  singleBlanks(r);
  return PairOutcome::Next;
}
