// The condition that did not come true. "Sən gəlsəydin, Leyla sevinərdi." says what
// would have happened had the condition been met: English puts the condition in the
// past perfect ("If you had come", the verb-form rows of -saydı) and the main verb in
// "would have" with the participle ("Leyla would have been glad"). The -ardı of the
// main clause reads "would" by itself ("Mən gələrdim." I would come); only after a
// -saydı verb of the sentence does it become "would have".
//
// The have-construction in such a condition ("Pulum olsaydı" if I had money) is
// rewritten before the analysis to "var idi", which is no -saydı verb, and the copula
// "olsaydı" is left: their main clause keeps "would" ("I would buy a car").
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/AzLetters.h"

#include <string>
#include <string_view>

namespace azen::passes {

namespace {

// The verb's codes after the class and the negation.
std::string_view tenseTail(std::string_view codes) {
  if (!codes.starts_with(codes::kVerbClass)) return {};
  std::string_view tail = codes.substr(codes::kVerbClass.size());
  if (tail.starts_with(codes::kCode037)) tail.remove_prefix(codes::kCode037.size());
  return tail;
}

// The copula "ol" in such a condition leaves the main verb's "would" ("Varlı olsaydım,
// ev alardım." If I were rich, I would buy a house).
constexpr vrn::AzForm kCopulaConditional("olsa");
constexpr vrn::AzForm kNegatedCopulaConditional("olmasa");

bool sentenceHasPastCondition() {
  for (int j = 1; j <= SentenceWordCount; ++j) {
    if (!tenseTail(SentenceFullCodes[j]).starts_with(codes::kPastConditional)) continue;
    const std::string word = AzEnLowerCase(SentenceWords[j]);
    if (word.starts_with(kCopulaConditional.view()) || word.starts_with(kNegatedCopulaConditional.view())) continue;
    return true;
  }
  return false;
}

}  // namespace

void wouldHaveAfterPastCondition(ClauseView& c) {
  bool known = false, past = false;
  for (int i = 1; i <= c.n(); ++i) {
    const std::string& k = c.codes(i);
    const std::string_view tail = tenseTail(k);
    if (!tail.starts_with(codes::kPastAorist)) continue;
    if (!known) {
      past = sentenceHasPastCondition();
      known = true;
    }
    if (!past) return;
    const std::size_t at = k.size() - tail.size();
    c.setCodes(i, std::string(k).replace(at, codes::kPastAorist.size(), codes::kPastAoristOfAPastCondition));
    const std::string& s = c.suffixCodes(i);
    const std::size_t in = s.find(codes::kPastAorist);
    if (in != std::string::npos && in % 3 == 0)
      c.setSuffixCodes(i, std::string(s).replace(in, codes::kPastAorist.size(), codes::kPastAoristOfAPastCondition));
  }
}

}  // namespace azen::passes
