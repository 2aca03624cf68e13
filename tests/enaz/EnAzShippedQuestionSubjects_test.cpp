// Questions whose subject is a noun phrase, ages, clock times, rough lengths of time and
// a person called after an imperative, through the shipped data. A question keeps the
// order of its statement when its subject is a determiner, adjectives and a noun under
// be, do, a modal or have ("Böyük it təhlükəlidir?", "Bacın çayı sevir?"); "mine",
// "yours", ... after be take the copula; a plural noun of people called after a comma
// makes the imperative plural ("Pəncərəni açmayın, uşaqlar").
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedQuestionSubjects = ShippedEnAzSentenceTest;

TEST_F(ShippedQuestionSubjects, ANounPhraseSubjectGoesBeforeItsPredicate) {
  const EnglishAzerbaijani cases[] = {
      // be with adjectives before the noun, a possessive, a place, "being"
      {"Is the big dog dangerous?", "Böyük it təhlükəlidir?"},
      {"Is your new car red?", "Yeni maşının qırmızıdır?"},
      {"Are your old friends here?", "Köhnə dostların buradadırlar?"},
      {"Are the windows being cleaned now?", "Pəncərələr indi təmizlənir?"},
      {"Was the car being repaired?", "Maşın təmir edilirdi?"},
      // do, a modal and have with a possessive or an article and adjectives
      {"Does your sister like tea?", "Bacın çayı sevir?"},
      {"Doesn't your sister speak English?", "Bacın ingiliscə danışmır?"},
      {"Did your brother call you?", "Qardaşın sənə zəng etdi?"},
      {"Can your little sister swim?", "Kiçik bacın üzə bilər?"},
      {"Will the new teacher come tomorrow?", "Yeni müəllim sabah gələcək?"},
      {"Has your sister finished her work?", "Bacın işini bitirmişdir?"},
      // possession under do: the owner's genitive
      {"Does your sister have a car?", "Bacının maşını var?"},
      {"Do your parents have a garden?", "Valideynlərinin bağı var?"},
      // the plain subjects stay as they were
      {"Is the dog dangerous?", "İt təhlükəlidir?"},
      {"Does Tom like tea?", "Tom çayı sevir?"},
  };
  expectTranslations(cases);
}

TEST_F(ShippedQuestionSubjects, APossessivePronounAfterBeTakesTheCopula) {
  const EnglishAzerbaijani cases[] = {
      {"Is this book yours?", "Bu kitab sənindir?"},
      {"This book is yours.", "Bu kitab sənindir."},
      {"Is this pen hers?", "Bu qələm onundur?"},
      {"The big house is ours.", "Böyük ev bizimdir."},
      {"Is the book theirs?", "Kitab onlarındır?"},
  };
  expectTranslations(cases);
}

TEST_F(ShippedQuestionSubjects, AgesClockTimesAndRoughLengths) {
  const EnglishAzerbaijani cases[] = {
      {"How old is your daughter?", "Qızının neçə yaşı var?"},
      {"How old are your parents?", "Valideynlərinin neçə yaşı var?"},
      {"How old is your little brother?", "Kiçik qardaşının neçə yaşı var?"},
      {"How old is the boy?", "Oğlanın neçə yaşı var?"},
      {"How old is Tom?", "Tomun neçə yaşı var?"},
      {"I get up at half past six.", "Mən saat altı otuzda qalxıram."},
      {"We met at half past seven.", "Biz saat yeddi otuzda görüşdük."},
      {"The train leaves at a quarter past nine.", "Qatar saat doqquz on beşdə gedir."},
      // The time as a predicate: "saat" and the hour, with the copula.
      {"It is ten o'clock.", "Saat ondur."},
      {"It is half past six.", "Saat altı otuzdur."},
      {"It was nine o'clock.", "Saat doqquz idi."},
      {"Is it eight o'clock?", "Saat səkkizdir?"},
      {"It is not ten o'clock yet.", "Hələ saat on deyil."},
      // A quarter to the hour: the hour in the dative and "on beş dəqiqə qalmış".
      {"I get up at a quarter to eight.", "Mən saat səkkizə on beş dəqiqə qalmış qalxıram."},
      {"Did you come at a quarter to nine?", "Sən saat doqquza on beş dəqiqə qalmış gəldin?"},
      {"I will call you at a quarter to three.", "Mən saat üçə on beş dəqiqə qalmış sənə zəng edəcəyəm."},
      {"I waited about an hour.", "Mən təxminən bir saat gözlədim."},
      {"We walked for about an hour.", "Biz təxminən bir saat gəzdik."},
      {"They stayed about three days.", "Onlar təxminən üç gün qaldılar."},
      {"It doesn't matter.", "Fərqi yoxdur."},
      {"It didn't matter.", "Fərqi yox idi."},
  };
  expectTranslations(cases);
}

// A plural noun of people after the last comma is no member of a list with the object:
// it is called, and the imperative speaks to many. A name keeps the singular, and a
// list after a negated predicate stays a list.
TEST_F(ShippedQuestionSubjects, PeopleCalledAfterAnImperativeMakeItPlural) {
  const EnglishAzerbaijani cases[] = {
      {"Don't open the window, children.", "Pəncərəni açmayın, uşaqlar."},
      {"Sit down, children.", "Oturun, uşaqlar."},
      {"Close the door, boys.", "Qapını bağlayın, oğlanlar."},
      {"Don't shout, kids.", "Qışqırmayın, uşaqlar."},
      {"Help me, friends.", "Mənə kömək edin, dostlar."},
      {"Close the door, Tom.", "Qapını bağla, Tom."},
      {"They are not doctors, teachers or writers.", "Onlar həkim, müəllim və ya yazıçı deyillər."},
  };
  expectTranslations(cases);
}

}  // namespace
