// A negated subject or object ("nobody", "nothing", "no one", "none of") denies the verb
// of its clause, also when an auxiliary (will, would, has, is, ...) or an auxiliary and an
// adverb stand between them: the denial goes to the verb, whose negated future, perfect,
// aorist or present keeps the meaning ("Heç kim sənə kömək etməyəcək", not "edəcək").
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedNegatedSubjects = ShippedEnAzSentenceTest;

TEST_F(ShippedNegatedSubjects, ANegatedSubjectBeforeAnAuxiliaryDeniesTheVerb) {
  const EnglishAzerbaijani cases[] = {
      {"Nobody will help you.", "Heç kim sənə kömək etməyəcək."},
      {"No one will know.", "Heç kim bilməyəcək."},
      {"Nothing will change.", "Heç nə dəyişməyəcək."},
      {"Nothing has changed.", "Heç nə dəyişməmişdir."},
      {"Nobody has called me.", "Heç kim mənə zəng etməmişdir."},
      {"Nobody would believe it.", "Heç kim ona inanmazdı."},
      {"Nobody is coming.", "Heç kim gəlmir."},
      {"Nobody will be there.", "Heç kim orada olmayacaq."},
      {"Nobody will come?", "Heç kim gəlməyəcək?"},
      {"Nobody will ever know.", "Heç kim heç bilməyəcək."},
      {"None of them will come.", "Onlardan heç biri gəlməyəcək."},
      {"None of my friends has called.", "Dostlarımdan heç biri zəng etməmişdir."},
      {"None of us would go.", "Bizdən heç biri getməzdi."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedNegatedSubjects, ANegatedSubjectRightBeforeItsVerbStillDeniesIt) {
  const EnglishAzerbaijani cases[] = {
      {"Nobody came.", "Heç kim gəlmədi."},
      {"Nobody knows.", "Heç kim bilmir."},
      {"Nothing happened.", "Heç nə baş vermədi."},
      {"Nobody can help you.", "Heç kim sənə kömək edə bilmir."},
      {"Nobody was at home.", "Heç kim evdə deyildi."},
      {"None of them came.", "Onlardan heç biri gəlmədi."},
      {"None of my friends came.", "Dostlarımdan heç biri gəlmədi."},
  };
  expectTranslations(cases);
}

}  // namespace
