// The clause-text rewrites read the clause's first word in its small letters and a
// particle with the comma after it; the analysis of the first clause of the process
// runs to its end.
#include "AnalyseAzClauseFixtures.h"

#include "azen/AzEnState.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

TEST(AnalyseAzClauseTextFidelity, TheFirstWordsCapitalAndAParticlesComma) {
  struct Case {
    const char* text;
    const char* rewritten;
  };
  const Case cases[] = {
      // The sentence's capital on a paired conjunction or a particle.
      {"Həm Ali, həm Vəli gəldi", "Ali və Vəli gəldi "},
      {"Ya Ali, ya Vəli gələcək", "Ali və ya Vəli gələcək "},
      {"İstər Ali, istərsə də Vəli", "Ali və ya Vəli "},
      // The particle with a comma after it: the particle goes, the comma stays; after
      // the pronoun that opens the clause it is "too". Two make a pair (below).
      {"kitab da, qələm var", "kitab, qələm var "},
      {"O da, gəldi", "O həmçinin, gəldi "},
      {"O da, mən də gəldik", "O və mən gəldik "},
      // "X da, Y da" is "X və Y", as the paired conjunctions are.
      {"kitab da, qələm də var", "kitab və qələm var "},
      {"çay da, qəhvə də, su da içdim", "çay, qəhvə və su içdim "},
      // Without the comma after the first it is no pair.
      {"kitab da qələm də var", "kitab qələm var "},
      // Other capitals stay as they were; the particle after a name that opens the
      // clause is the additive one.
      {"Ali da gəldi", "Ali həmçinin gəldi "},
      {"Yenə də gəldim", "Yenə də gəldim "},
  };
  for (const Case& c : cases)
    EXPECT_EQ(formUtf8(passes::rewriteClauseText(form(c.text))), c.rewritten) << c.text;
}

}  // namespace
}  // namespace azen::testing
