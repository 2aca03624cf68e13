// The subject slots of the predicate's English, the "possible" and "necessary"
// predicates, "there is" predicates and the English word order of a segment.
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"

namespace azen::synthesis {

namespace c = azen::codes;
namespace wd = azen::words;

namespace {

bool startsWithAny(std::u16string_view text, std::initializer_list<std::u16string_view> list) {
  for (const std::u16string_view p : list)
    if (startsWith(text, p)) return true;
  return false;
}
bool equalsAny(std::u16string_view text, std::initializer_list<std::u16string_view> list) {
  for (const std::u16string_view p : list)
    if (text == p) return true;
  return false;
}

bool possibleForm(std::u16string_view t) {
  return startsWithAny(t, {u"is possible mub", u"is #possible mub", u"is possible mubs",
                           u"is possible mub(s)", u"is/are possible mub", u"is/are #possible mub"}) ||
         equalsAny(t, {u"is/are possible", u"is/are #possible", u"is/are (the) #possible",
                       u"is possible", u"is #possible"}) ||
         contains(t, u"is/are (the) #possible to");
}

bool necessaryForm(std::u16string_view t) {
  return startsWithAny(t, {u"is necessary mub", u"is #necessary mub", u"is necessary mubs",
                           u"is necessary mub(s)"}) ||
         equalsAny(t, {u"is necessary", u"is #necessary", u"is/are necessary",
                       u"is/are #necessary"});
}

// Every " mub ", " mubs " and " mub(s) " of `text` + " " becomes " " + `by` + " ".
std::u16string fillBareSlots(const std::u16string& text, const std::u16string& by) {
  std::u16string t = text + u" ";
  for (const std::u16string_view slot : {u" mub ", u" mubs ", u" mub(s) "})
    t = replaced(t, slot, u" " + by + u" ");
  return t;
}

std::u16string joinTrimmed(std::initializer_list<const std::u16string*> parts) {
  std::u16string out;
  for (const std::u16string* p : parts) {
    const std::u16string t = trimmed(*p);
    if (t.empty()) continue;
    if (!out.empty()) out += u' ';
    out += t;
  }
  return out;
}

// Removes every whole-word occurrence of `phrase` (a word run between blanks or the
// ends of the text); a phrase inside a longer word stays.
std::u16string removeWholeWords(const std::u16string& text, const std::u16string& phrase) {
  if (phrase.empty()) return text;
  const auto isEdge = [&](std::size_t at) { return at >= text.size() || text[at] == u' '; };
  std::u16string out;
  std::size_t from = 0;
  while (true) {
    const auto at = text.find(phrase, from);
    if (at == std::u16string::npos) break;
    const bool whole = (at == 0 || text[at - 1] == u' ') && isEdge(at + phrase.size());
    out += text.substr(from, at - from);
    if (!whole) out += phrase;
    from = at + phrase.size();
  }
  return out + text.substr(from);
}

}  // namespace

void ClauseSynthesis::cleanSubject() {
  for (const std::u16string_view slot : {u"[3H]", u"[4H]", u"[5H]", u"[6H]"})
    subjectText = replaced(subjectText, slot, u"");
}

// The subject a "possible" predicate takes after it: an infinitive ("Getmək mümkündür."
// "It is possible to go."). Any other subject stands before it as before any predicate
// ("Bu mümkündür." "This is possible.", not "is possible this").
bool ClauseSynthesis::possibleWithInfinitive() const {
  return possibleForm(predicateText) && trimmed(subjectText).starts_with(u"to ");
}

void ClauseSynthesis::fillSubjectSlots() {
  if (subjectText.empty() || possibleWithInfinitive()) return;
  bool consumed = false;
  for (const std::u16string_view slot : {u"I mub", u"you mub", u"he/she/it mub",
                                         u"he/she/it (that) mub", u"we mub", u"they mub"})
    consumed = consumed || contains(predicateText, slot);
  const std::u16string& S = subjectText;
  // "I" with the bracket the user wrote after it ("Mən (müəllim)") fills the slot, so
  // that the bracket stays beside the pronoun.
  // So does a coordination that names "I" among its members ("Kitab və mən gördüm."
  // The book and I saw): the verb's "I" is one of them.
  const auto namesI = [&S] {
    if (!contains(S, u" and ")) return false;
    for (std::size_t at = 0; at < S.size();) {
      const std::size_t from = S.find_first_not_of(u" ,", at);
      if (from == std::u16string::npos) break;
      const std::size_t to = std::min(S.find_first_of(u" ,", from), S.size());
      if (std::u16string_view(S).substr(from, to - from) == u"I") return true;
      at = to;
    }
    return false;
  };
  const bool small_i = S == u"i" || (startsWith(S, u"I ^{") && endsWith(S, u"}^")) ||
                       pronounWithCarriedMarks(S, u"I") || namesI();
  const bool notPronoun = S != u"he/she/it";
  // The "and" of a relative clause joins its verbs, not two subjects ("the man who sits
  // in the corner and reads a newspaper is").
  std::u16string_view head = S;
  for (const std::u16string_view relative : {u" who ", u" which "})
    head = head.substr(0, std::min(head.find(relative), head.size()));
  const bool plural = contains(subjectCodes, c::kPlural) || head.find(u" and ") != std::u16string_view::npos;
  struct Row {
    std::u16string_view search;
    std::u16string by;
    bool when;
  };
  const Row rows[] = {
      {u"I mub was/were ", S + u" was ", small_i},
      {u"you mub was/were ", S + u" were ", true},
      {u"he/she/it mub was/were ", S + u" was ", true},
      {u"he/she/it (that) mub has was/were ", S + u" was ", notPronoun},
      {u"he/she/it mub has was/were ", S + u" was ", true},
      {u"we mub was/were ", S + u" were ", true},
      {u"they mub was/were ", S + u" were ", true},
      {u"they mub didn't bed ", S + u" were not ", true},
      {u"I mub", S, small_i},
      {u"you mub", S, true},
      {u"he/she/it (that) mub", S, notPronoun},
      {u" mub is ", u" mub are ", plural},
      {u" mub are ", u" mub is ", !plural},
      {u"he/she/it mub", S, true},
      {u"we mub", S, true},
      {u"they mub", S, true}};
  for (const Row& r : rows)
    if (r.when) predicateText = replaced(predicateText, r.search, r.by);
  if (consumed) subjectText.clear();
}

// Two verbs joined by "and" that share one object ("Kitabı aldım və oxudum."): the
// object follows the first verb and "it" (or "them") the second: "I bought the book and
// read it".
void ClauseSynthesis::sharedObject() {
  // The joining word may carry the mark of the comma it moved with.
  static constexpr std::u16string_view kJoined = u"and [4H], ";
  static constexpr std::u16string_view kSlot = u"[4H]";
  const std::size_t at = predicateText.find(kJoined);
  const std::u16string object = trimmed(complementText);
  if (at == std::u16string::npos || object.empty()) return;
  const std::size_t second = predicateText.find(kSlot, at + kJoined.size());
  if (second == std::u16string::npos) return;
  const bool plural = object.size() > 1 && object.back() == u's' && object[object.size() - 2] != u's';
  predicateText.replace(second, kSlot.size(), plural ? u"them" : u"it");
  predicateText.replace(at, kJoined.size(), u"[4H] and ");
}

void ClauseSynthesis::fillCaseSlots() {
  // A clause a contrast opens, with no object of its own, has the object of the clause
  // before ("Kitabı aldım, amma oxumadım." I bought the book, but I did not read it).
  if (trimmed(complementText).empty() && contains(predicateText, u"[4H]") && opensWithContrast)
    complementText = State.ObjectOfClauseBefore;
  if (contains(predicateText, u"[4H]") &&
      !inList(NarrowView(predicateForm), wd::kSlot4HExceptions.view())) {
    sharedObject();
    predicateText = replaced(predicateText, u"[4H]", complementText);
    complementText.clear();
  }
  if (contains(predicateText, u"[5H]") && NarrowView(predicateForm) == wd::kSlot5HPredicateForm.view()) {
    predicateText = replaced(predicateText, u"[5H]", end405);
    end405.clear();
  }
  predicateText = trimmed(predicateText);
}

void ClauseSynthesis::possibleForms() {
  if (subjectText.empty() || !possibleWithInfinitive()) return;
  predicateText += u" " + subjectText;
  subjectText.clear();
  predicateText = fillBareSlots(predicateText, subjectText);
}

void ClauseSynthesis::necessaryForms() {
  if (subjectText.empty() || verbalPredicate() || !necessaryForm(predicateText)) return;
  const std::u16string padded = predicateText + u" ";
  bool consumed = contains(padded, u" mub ") || contains(padded, u" mubs ") ||
                  contains(padded, u" mub(s) ");
  if (predicateText == u"is necessary" || predicateText == u"is/are necessary") {
    predicateText += u" " + subjectText;
    consumed = true;
  }
  predicateText = fillBareSlots(predicateText, subjectText);
  if (consumed) subjectText.clear();
}

void ClauseSynthesis::words001022() {
  for (int w = first; w <= last; ++w)
    if (codes[w] == c::kVerb022) predicateText += u" " + en[w];
}

void ClauseSynthesis::groupAdverbials() {
  frontAdverbials = joinTrimmed({&front105, &front305, &front405, &front205, &front005, &front505});
  endAdverbials = joinTrimmed(
      {&end505, &end305, &end405, &endCompany, &end205, &end005, &endExcept, &end105, &endWithout});
  for (std::u16string* t : {&front105, &front305, &front405, &front205, &front005, &front505, &end505, &end305,
                            &end405, &endCompany, &end205, &end005, &endExcept, &end105, &endWithout})
    t->clear();
}

void ClauseSynthesis::thereIs() {
  std::u16string t = u" " + trimmed(predicateText) + u" ";
  for (const std::u16string_view w : {u" zrf ", u" nots ", u" not "}) t = replaced(t, w, u" ");
  static constexpr std::u16string_view kThere =
      u" there is there are there is/are there was there were many there was/were there are many "
      u"there has been there have been ";
  if (!contains(kThere, t)) return;
  // "Bağda neçə ağac var?" How many trees are there in the garden?: the counted question
  // word leads, "there" follows its verb.
  const std::u16string bare = trimmed(t);
  if (IsQuestionEnd(State.SentenceEnd) && asciiLowered(trimmed(subjectText)).starts_with(u"how many ") &&
      bare.starts_with(u"there ") && trimmed(predicateText) == bare) {
    predicateText = bare.starts_with(u"there w") ? u"were there" : u"are there";
    return;
  }
  std::swap(subjectText, predicateText);
  // A question asks "is there": "Burada bank var?" Is there a bank here?
  if (!IsQuestionEnd(State.SentenceEnd)) return;
  static constexpr std::u16string_view kAsked[][2] = {
      {u"there is/are ", u"is there "}, {u"there was/were ", u"was there "}, {u"there is ", u"is there "},
      {u"there are ", u"are there "},   {u"there was ", u"was there "},      {u"there were ", u"were there "},
      {u"there has been ", u"has there been "}, {u"there have been ", u"have there been "}};
  const std::u16string s = trimmed(subjectText) + u" ";
  for (const auto& [told, asked] : kAsked)
    if (s.starts_with(told)) {
      subjectText = std::u16string(asked) + s.substr(told.size());
      return;
    }
}

void ClauseSynthesis::leftovers() {
  for (int w = first; w <= last; ++w) objectText += u" " + en[w];
}

void ClauseSynthesis::segmentText() {
  const std::u16string L = trimmed(State.LeadText);
  const std::u16string P = trimmed(predicateText);
  const std::u16string C = trimmed(complementText);
  const std::u16string O = trimmed(objectText);
  const std::u16string E = trimmed(endAdverbials);
  const std::u16string F = trimmed(frontAdverbials);
  const std::u16string S = trimmed(subjectText);
  const std::u16string M = trimmed(modalText);
  std::u16string subjectUsed;
  std::u16string text;
  if (!IsQuestionEnd(State.SentenceEnd)) {
    std::u16string sPrime = u" " + S + u" ";
    if (imperativePredicate() && asciiLowered(sPrime) == u" you ") sPrime.clear();
    subjectUsed = sPrime;
    text = L + u" " + F + sPrime + M + u" " + P + u" " + C + u" " + O + u" " + E;
  } else if (!M.empty()) {
    subjectUsed = S;
    text = M + u" " + L + u" " + F + u" " + S + u" " + P + u" " + C + u" " + O + u" " + E;
  } else {
    subjectUsed = S;
    text = L + u" " + F + u" " + S + u" " + M + u" " + P + u" " + C + u" " + O + u" " + E;
  }
  if (segmentNumber == 1) englishClauseText = text;
  else englishClauseText += u" " + text;
  State.LeadText.clear();
  englishClauseText += WidenView(segmentPunct[static_cast<std::size_t>(segmentNumber + 1)]);
  if (contains(englishClauseText, u"as soon as mub")) {
    // Only whole words of the subject go: as a plain substring "he" would be cut out
    // of "the".
    const std::u16string subject = trimmed(subjectUsed);
    englishClauseText = removeWholeWords(englishClauseText, subject);
    englishClauseText = replaced(englishClauseText, u"as soon as mub", u"as soon as " + subject);
  }
  // The word belongs to a later segment when a comma of the clause stands before it.
  if (!State.TrailingWord.empty() && State.TrailingWordCommas > 0 &&
      contains(segmentPunct[static_cast<std::size_t>(segmentNumber + 1)], ",")) {
    --State.TrailingWordCommas;
    return;
  }
  if (!State.TrailingWord.empty()) {
    // A negated predicate, also one the analysis already wrote with its "not" ("O da
    // gəlmir." He is not coming either), takes "either".
    if (contains(predicateCodes, c::kCode037) || contains(u" " + englishClauseText + u" ", u" not "))
      State.TrailingWord = u"either";
    // Before the comma that closes the segment ("If you come too, I will go").
    const bool comma = !englishClauseText.empty() && englishClauseText.back() == u',';
    if (comma) englishClauseText.pop_back();
    englishClauseText += (comma ? u" " : u", ") + State.TrailingWord + (comma ? u"," : u"");
    State.TrailingWord.clear();
  }
}

}  // namespace azen::synthesis
