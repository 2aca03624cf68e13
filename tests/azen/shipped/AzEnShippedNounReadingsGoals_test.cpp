// Readings a word takes from its endings and its neighbours, and the goal of "apar",
// over the shipped tables: an adjective with a case ending is used as a noun, a bare
// "-la" verb stem before a finite verb is a noun with "with", and "apar" takes its
// goal with "to" and a pronoun receiver after the thing.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedNounReadingsGoals = ShippedAzEnTest;

TEST_F(ShippedNounReadingsGoals, AnAdjectiveWithACaseEndingIsANoun) {
  expectTranslations({
      {"Doktor Həsənov xəstəni müayinə etdi.", "Doctor Həsənov examined the patient."},
      {"O, xəstəni görmədi.", "He did not see the patient."},
      {"Xəstəyə dərman verdim.", "I gave medicine to the patient."},
      {"Xəstənin anası gəldi.", "The patient's mother came."},
      // As a predicate or before its noun it stays the adjective.
      {"Mən xəstəyəm.", "I am ill."},
      {"Sən xəstəsən?", "Are you ill?"},
      {"Biz xəstə idik.", "We were ill."},
      {"O xəstə deyil.", "He is not ill."},
  });
}

TEST_F(ShippedNounReadingsGoals, ALaStemBeforeAFiniteVerbIsANounWithWith) {
  expectTranslations({
      // A bare ball played with is one of its kind: "a ball".
      {"Mən topla oynadım.", "I played with a ball."},
      {"O, topla oynamır.", "He does not play with a ball."},
      {"Orxan topla oynayacaq.", "Orkhan will play with a ball."},
      // Alone or before a joining word it is the verb.
      {"Kitabları topla.", "Collect the books."},
      {"Topla və get.", "Collect and go."},
  });
}

TEST_F(ShippedNounReadingsGoals, TheReflexiveGenitiveBeforeAnOwnedNounIsOwn) {
  expectTranslations({
      {"Leyla özünün şəklini göstərdi.", "Leyla showed her own picture."},
      {"Onlar özlərinin evlərini satdılar.", "They sold their own houses."},
      {"Mən özümün evimi satdım.", "I sold my own house."},
      {"Biz özümüzün maşınımızı sürürük.", "We drive our own car."},
      {"O, özünün kitabını oxumadı.", "He did not read his own book."},
      // Without an owned noun after it the pronoun stays.
      {"Mən özüm yazdım.", "I wrote myself."},
  });
}

// "özünü" is yourself or himself by the verb's person; with "hiss et" English says no
// reflexive.
TEST_F(ShippedNounReadingsGoals, TheReflexiveObjectTakesTheVerbsPerson) {
  expectTranslations({
      {"O özünü güzgüdə gördü.", "He saw himself in the mirror."},
      {"Leyla özünü güzgüdə gördü.", "Leyla saw herself in the mirror."},
      {"Özünü qoru.", "Protect yourself."},
      {"Nənəm bu gün özünü yaxşı hiss etmir.", "My grandma does not feel well today."},
      {"Sən özünü necə hiss edirsən?", "How do you feel?"},
      {"O, özünü günahkar hiss edir.", "He feels guilty."},
      {"Onlar özlərini yaxşı hiss edirlər.", "They feel well."},
  });
}

TEST_F(ShippedNounReadingsGoals, TheGoalOfAparTakesTo) {
  expectTranslations({
      {"Kitabı məktəbə apardım.", "I took the book to school."},
      {"O, uşağı bağçaya apardı.", "He took the child to the kindergarten."},
      {"Biz uşaqları parka aparmadıq.", "We did not take the children to the park."},
      {"Onu xəstəxanaya aparacağıq?", "Will we take him to the hospital?"},
      {"O, məni evə apardı.", "He took me home."},
      // A pronoun receiver follows the thing.
      {"Mən ona kitab apardım.", "I took a book to him."},
      {"Biz onlara çörək aparacağıq.", "We will take bread to them."},
      // "gətir" keeps its receiver first.
      {"Anam bizə çörək gətirdi.", "My mother brought us bread."},
  });
}

}  // namespace
}  // namespace azen::testing
