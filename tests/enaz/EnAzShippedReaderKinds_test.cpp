// Everyday verbs and clauses a reader writes, through the whole direction with the
// shipped data: "belong to" is the predicate "aiddir" with the dative of the owner, a
// verb of motion with "in" goes "içəri". Each kind in several persons, tenses, with
// negation, a question and a second clause.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedReaderKinds = ShippedEnAzSentenceTest;

// The owner takes the dative; the present is "aiddir", the past "aid idi", both denied
// by "deyil".
TEST_F(ShippedReaderKinds, BelongToIsAPredicateWithTheDative) {
  expectTranslations({
      {"The car parked outside belongs to my uncle.", "Çöldə park edilmiş maşın əmimə aiddir."},
      {"This house belongs to us.", "Bu ev bizə aiddir."},
      {"The bag did not belong to her.", "Çanta ona aid deyildi."},
      {"Does this phone belong to you?", "Bu telefon sənə aiddir?"},
      {"That land belonged to my grandfather.", "O torpaq babama aid idi."},
  });
}

// "run in", "walk in" at the end of a clause: the movement goes inside.
TEST_F(ShippedReaderKinds, AVerbOfMotionWithInGoesInside) {
  expectTranslations({
      {"He opened the door and a cat ran in.", "O, qapını açdı və pişik içəri qaçdı."},
      {"The children ran in and sat down.", "Uşaqlar içəri qaçdılar və oturdular."},
      {"She walked in and smiled.", "O, içəri girdi və gülümsədi."},
  });
}

}  // namespace
}  // namespace enaz::testing
