// The English order around a nominal predicate. English puts the copula of a question
// before the subject ("Is the house big?") and a question word before both ("Where is
// the school?", "How are you?", "What is this?"), where Azerbaijani keeps the order of
// the statement ("Məktəb haradadır?").
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"

#include <string>
#include <string_view>

namespace azen::synthesis {

namespace c = azen::codes;

namespace {

// The copulas the predicate tables write, as whole words (after agreement).
constexpr std::u16string_view kCopulas[] = {u"am", u"is", u"are", u"is/are",
                                            u"was", u"were", u"was/were"};
// English question words that go before the copula.
constexpr std::u16string_view kQuestionWords[] = {u"where", u"what", u"who", u"whom", u"whose",
                                                  u"which", u"how", u"why", u"when"};

bool isCopula(std::u16string_view w) {
  for (const std::u16string_view c : kCopulas)
    if (w == c) return true;
  return false;
}

// The first word of `text` and the rest after its blank; marks "#" before it go.
std::u16string_view firstWord(std::u16string_view text, std::u16string_view& rest) {
  while (!text.empty() && (text.front() == u'#' || text.front() == u' ')) text.remove_prefix(1);
  const std::size_t blank = text.find(u' ');
  rest = blank == std::u16string_view::npos ? std::u16string_view() : text.substr(blank + 1);
  return text.substr(0, blank == std::u16string_view::npos ? text.size() : blank);
}

bool isQuestionWord(std::u16string_view text) {
  std::u16string_view rest;
  const std::u16string_view w = firstWord(text, rest);
  for (const std::u16string_view q : kQuestionWords)
    if (w == q) return true;
  return false;
}

// The adjectives that "how" asks the degree of ("how old are you").
bool isHowDegree(std::u16string_view word) {
  for (const std::u16string_view d : {u"old", u"long", u"far", u"tall", u"often", u"much"})
    if (word == d) return true;
  return false;
}

std::u16string joined(std::initializer_list<std::u16string_view> parts) {
  std::u16string out;
  for (const std::u16string_view p : parts) {
    if (p.empty()) continue;
    if (!out.empty()) out += u' ';
    out += p;
  }
  return out;
}

}  // namespace

bool ClauseSynthesis::nominalPredicateWord(int w) const {
  return !startsWith(codes[w], c::kVerbClass) && contains(codes[w], c::kPredicateForm);
}

void ClauseSynthesis::nominalLeadConjunction() {
  if (verbalPredicate() || !contains(predicateCodes, c::kPredicateForm) || first > last ||
      !startsWith(codes[first], c::kConjunctionClass))
    return;
  // "çünki acdır": the conjunction that opens the clause leads its English ("because it
  // is hungry") instead of trailing the predicate as a leftover word.
  State.LeadText = en[first] + u" " + State.LeadText;
  removeWord(first);
  compact();
}

void ClauseSynthesis::nominalPredicateOrder() {
  if (verbalPredicate() || !contains(predicateCodes, c::kPredicateForm)) return;
  // The predicate reads [the subject its template took in] copula [not] rest.
  const std::u16string p = u" " + trimmed(predicateText) + u" ";
  std::size_t at = std::u16string::npos;
  std::u16string be;
  for (std::size_t b = 0; b + 1 < p.size(); b = p.find(u' ', b + 1)) {
    const std::size_t e = p.find(u' ', b + 1);
    const std::u16string_view w = std::u16string_view(p).substr(b + 1, e - b - 1);
    if (isCopula(w)) {
      at = b;
      be = std::u16string(w);
      break;
    }
  }
  if (at == std::u16string::npos) return;
  const std::u16string taken = trimmed(replaced(p.substr(0, at + 1), u" mub ", u" "));
  const std::u16string given = trimmed(subjectText);
  if (!taken.empty() && !given.empty()) return;  // two subjects: the order stands
  std::u16string subject = taken.empty() ? given : taken;
  std::u16string_view rest = std::u16string_view(p).substr(at + 1 + be.size());
  std::u16string negation;
  if (rest.starts_with(u" not ")) {
    negation = u"not";
    rest.remove_prefix(4);
  }
  const std::u16string tail = trimmed(rest);
  // Without a subject the copula has none to agree with: "it is", "it was".
  if (subject.empty() && (be == u"is/are" || be == u"was/were")) {
    subject = u"it";
    be = be.substr(0, be.find(u'/'));
  }
  if (!IsQuestionEnd(State.SentenceEnd)) {
    // A statement keeps its order; only the missing subject is supplied, and the
    // adverbs English says before a verb go after the copula ("O həmişə evdədir." "He
    // is always at home.").
    const std::u16string front = trimmed(frontAdverbials);
    if (taken.empty() && given.empty() && subject == u"it")
      predicateText = joined({subject, be, negation, front, tail});
    else if (!front.empty())
      predicateText = joined({trimmed(p.substr(0, at + 1)), be, negation, front, tail});
    frontAdverbials.clear();
    return;
  }
  if (isQuestionWord(tail)) {
    // "where is the school", "what is this": the question word, the copula, the
    // subject, and whatever followed the question word.
    std::u16string_view after;
    std::u16string question(firstWord(tail, after));
    // "how old", "how long": the adjective goes with the question word.
    std::u16string_view afterDegree;
    const std::u16string_view degree = firstWord(after, afterDegree);
    if (question == u"how" && isHowDegree(degree)) {
      question += u' ';
      question += degree;
      after = afterDegree;
    }
    predicateText = joined({question, be, negation, subject, trimmed(after)});
  } else {
    // A question word as the subject keeps the order ("who is the teacher").
    if (subject.empty() || isQuestionWord(subject)) return;
    predicateText = joined({be, subject, negation, tail});
  }
  subjectText.clear();
}

// "X kimi" right before an adjective that is the predicate, X owned, named or pointed
// at, is the equal of a comparison: "as ADJ as X" ("O, qardaşı kimi hündürdür." He is as tall as his brother;
// "Bu ev köhnə evimiz kimi böyük deyil." This house is not as big as our old house).
void ClauseSynthesis::equativeLike() {
  constexpr std::u16string_view kLike = u"like ";
  for (int w = 1; w < wordCount; ++w) {
    const std::string& next = codes[w + 1];
    if (!startsWith(en[w], kLike) || !startsWith(next, c::kAttributeClass) ||
        next.substr(c::kAttributeClass.size(), c::kPredicateForm.size()) != c::kPredicateForm)
      continue;
    // A bare noun is a likeness ("saray kimi böyükdür" big like a palace).
    const std::u16string compared = en[w].substr(kLike.size());
    if (startsWith(compared, u"a ") || startsWith(compared, u"an ")) continue;
    const std::size_t mark = en[w + 1].find(u'#');
    if (mark == std::u16string::npos || mark + 1 >= en[w + 1].size()) continue;
    std::u16string adjective = en[w + 1];
    adjective.insert(mark + 1, u"as ");
    en.set(w + 1, adjective);
    en.set(w, u"as " + en[w].substr(kLike.size()));
  }
}

}  // namespace azen::synthesis
