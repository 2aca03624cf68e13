// Verb forms that head a subordinate clause.
//
// The tense of a "when" clause. The -anda form has no tense of its own: it happens at
// the time of the rest of the sentence, so English gives it the past when the
// sentence goes on in the past ("O gələndə biz yeyirdik." "When he came, we were
// eating.") and the present otherwise ("Gələndə zəng edərəm." "When I come, I call.").
//
// Before "əvvəl" (before) and "sonra" (after) the verb stands in the ablative: the
// negative converb -madan ("yatmadan əvvəl") or the participle -dıqdan ("bitirdikdən
// sonra"). English says "before sleeping", "after finishing": the -ing form, which is
// the English of the -araq converb, not "without sleeping" as -madan alone.
#include "azen/AnalyseAzClausePasses.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/unAzEnProcs.h"
#include "azen/unAzEnCumleniBol.h"

#include <string>
#include <string_view>

namespace azen::passes {

namespace {

// The first later verb of the sentence after the word `word` with the -anda form is a
// past (-dı, also after -ır, or -mış). One scan over the sentence's words.
bool sentenceGoesOnInPast(const std::string& word) {
  bool seen = false;
  for (int j = 1; j <= SentenceWordCount; ++j) {
    const std::string& code = SentenceCodes[j];
    if (!code.starts_with(codes::kVerbClass)) continue;
    if (!seen) {
      seen = SentenceWords[j] == word && code.ends_with(codes::kWhenForm);
      continue;
    }
    if (code.ends_with(codes::kWhenForm)) continue;
    const std::string_view tail = std::string_view(code).substr(codes::kVerbClass.size());
    return tail.find(codes::kCopulaPast) != std::string_view::npos ||
           tail.find(codes::kCode061) != std::string_view::npos;
  }
  return false;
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

}  // namespace azen::passes
