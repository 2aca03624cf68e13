// Verb forms that head a subordinate clause.
//
// The tense of a "when" clause. The -anda form has no tense of its own: it happens at
// the time of the rest of the sentence, so English gives it the past when the
// sentence goes on in the past ("O gələndə biz yeyirdik." "When he came, we were
// eating.") and the present otherwise ("Gələndə zəng edərəm." "When I come, I call.").
//
// The -(y)ıb converb ("götürüb getdi") is a verb of its own in English, in the tense and
// person of the predicate that follows it ("took ... and left"). The sentence's clause
// split gave its word that predicate's code and cut it off as a clause of its own; the
// clause analysis reads the word again from its text, so the code is taken back here.
//
// Before "əvvəl" (before) and "sonra" (after) the verb stands in the ablative: the
// negative converb -madan ("yatmadan əvvəl") or the participle -dıqdan ("bitirdikdən
// sonra"). English says "before sleeping", "after finishing": the -ing form, which is
// the English of the -araq converb, not "without sleeping" as -madan alone.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnCumleniBol.h"

#include <string>
#include <string_view>

namespace azen::passes {

namespace {

// A predicate in the past that is no verb: the copula written apart ("idi", "idim":
// its class is the one the clause split closes a clause at) or a nominal predicate
// with its past ("xəstəydim").
bool nominalPastPredicate(int j) {
  const std::string& code = SentenceCodes[j];
  if (code.starts_with(codes::kClass011))
    return AzEnLowerCase(SentenceWords[j]).starts_with(words::kPastCopula.view());
  return !code.starts_with(codes::kVerbClass) &&
         code.find(std::string(codes::kPredicateForm) + std::string(codes::kSimplePast)) != std::string::npos;
}

// The first later verb of the sentence after the word `word` with the -anda form is a
// past (-dı, also after -ır, or -mış), or a later predicate without a verb is ("O
// gələndə mən evdə idim." "When he came, I was at home."). One scan over the
// sentence's words.
bool sentenceGoesOnInPast(const std::string& word) {
  bool seen = false;
  for (int j = 1; j <= SentenceWordCount; ++j) {
    const std::string& code = SentenceCodes[j];
    if (seen && nominalPastPredicate(j)) return true;
    if (!code.starts_with(codes::kVerbClass)) continue;
    if (!seen) {
      seen = SentenceWords[j] == word && code.ends_with(codes::kWhenForm);
      continue;
    }
    if (code.ends_with(codes::kWhenForm)) continue;
    const std::string_view tail = std::string_view(code).substr(codes::kVerbClass.size());
    return tail.find(codes::kSimplePast) != std::string_view::npos ||
           tail.find(codes::kPerfect) != std::string_view::npos;
  }
  return false;
}

// A verb code string with a tense or person after the class, other than the converb's.
bool finiteVerbCode(const std::string& code) {
  return code.starts_with(codes::kVerbClass) && code.size() > codes::kVerbClass.size() &&
         code.find(codes::kClauseClosing) == std::string::npos &&
         code.find(codes::kClauseClosingMarked) == std::string::npos &&
         !code.ends_with(codes::kWhenForm);
}

std::string withoutNegation(const std::string& code) {
  const std::string_view rest = std::string_view(code).substr(codes::kVerbClass.size());
  if (!rest.starts_with(codes::kCode037)) return code;
  return std::string(codes::kVerbClass) + std::string(rest.substr(codes::kCode037.size()));
}

// The code the sentence's split gave the word (empty when it left the converb's own).
std::string sentenceCodeOf(const std::string& word) {
  for (int j = 1; j <= SentenceWordCount; ++j)
    if (SentenceWords[j] == word) return finiteVerbCode(SentenceCodes[j]) ? SentenceCodes[j] : std::string();
  return {};
}

}  // namespace

void whenClauseTense(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    if (c.codes(i) != codes::kVerbWhenForm) continue;
    if (sentenceGoesOnInPast(c.word(i))) c.setCodes(i, std::string(codes::kVerbPast));
  }
}

void converbsBeforeTimeWords(ClauseView& c) {
  const std::string relationWords(words::kTimeRelationWords.view());
  for (int i = 1; i < c.n(); ++i) {
    if (c.codes(i) != codes::kVerbWithoutConverb && c.codes(i) != codes::kVerbParticipleAblative) continue;
    if (relationWords.find(" " + AzEnLowerCase(c.word(i + 1)) + " ") == std::string::npos) continue;
    c.setCodes(i, std::string(codes::kVerbIngConverb));
  }
}

void converbTakesPredicateForm(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    if (c.codes(i) != codes::kVerb012) continue;
    std::string taken = sentenceCodeOf(c.word(i));
    // Right before its predicate the split leaves the converb in the clause: the next
    // verb of the clause gives the form, without its negation ("gəlib getmədi" "came
    // and did not go").
    for (int k = i + 1; k <= c.n() && taken.empty(); ++k) {
      if (!finiteVerbCode(c.codes(k))) continue;
      // "oxuyub bitirdi": what was finished is the reading ("finished reading").
      taken = AzEnLowerCase(c.stem(k)) == words::kFinishVerbStem.view() ? std::string(codes::kVerbIngConverb)
                                                                         : withoutNegation(c.codes(k));
    }
    if (!taken.empty()) c.setCodes(i, taken);
  }
}

}  // namespace azen::passes
