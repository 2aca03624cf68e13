/*
 * Runs the pass tables and tidies a slot's English for comparison; each row rebuilds the shared
 * clause first.
 */
#include "ClausePassCases.h"

#include "azen/AzEnState.h"

#include <gtest/gtest.h>

namespace azen::testing {

void runPassCases(const std::vector<PassCase>& cases) {
  for (const PassCase& k : cases) {
    setClause(k.clause);
    for (int i = 1; i <= ClauseWordCount; ++i) ClauseDictIndex.set(i, 0);
    // Cleared before setup, so a row's setup can set its own end and no earlier row's end carries
    // over.
    State.SentenceEnd.clear();
    if (k.setup) k.setup();
    kit::ClauseView c = sharedView();
    k.pass(c);
    EXPECT_EQ(clauseWords(), k.words) << k.what;
    EXPECT_EQ(clauseCodes(), k.codes) << k.what;
    EXPECT_EQ(clauseEnglish(), k.english) << k.what;
    if (k.also) {
      SCOPED_TRACE(k.what);
      k.also();
    }
  }
}

std::string tidyEnglish(int i) {
  std::string out;
  // On a signed char the bytes of a UTF-8 letter are negative, so the control check below keeps
  // them.
  for (const char ch : utf8(ClauseEn[i])) {
    // Control characters are marks of the inflection that the post-editor removes.
    if (ch >= 0 && ch < ' ') continue;
    // Drops leading and doubled blanks: " reads  \x02 " becomes "reads" after the trim below.
    if (ch == ' ' && (out.empty() || out.back() == ' ')) continue;
    out += ch;
  }
  while (!out.empty() && out.back() == ' ') out.pop_back();
  return out;
}

}  // namespace azen::testing
