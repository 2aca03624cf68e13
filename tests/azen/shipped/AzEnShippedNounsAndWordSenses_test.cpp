// Nouns and word senses over the shipped tables, each kind in its variants (persons,
// tenses, negation, questions): a possessed noun closing the clause after its object
// that is also the past of a verb one letter shorter, a measure of two senses after a
// number, a time up to now before "var" or "yox", a day of the month as a thing,
// "oxu" of pupils and students, the dative of throwing, "çox vaxt" before a verb that
// takes time, and the wishes and nouns of several words in the word lists.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedNounsAndWordSenses = ShippedAzEnTest;

// "dərdi" is his trouble and dər+di picked: after a bare object it is the verb, and the
// bare stem before it ("gül" laugh and flower) is the object; a genitive before it, or a
// nominal predicate, keeps the noun. "dəstə" after a number is a bunch, alone a group.
TEST_F(ShippedNounsAndWordSenses, ThePastOfAShorterVerbAfterItsObject) {
  expectTranslations({
      {"Gül bağdan bir dəstə gül dərdi.", "Gül picked a bunch of flowers from the garden."},
      {"Sən gül dərdinmi?", "Did you pick a flower?"},
      {"Mən bağdan gül dərdim.", "I picked a flower from the garden."},
      {"Onun dərdi böyükdür.", "His trouble is big."},
      {"Bu, mənim dərdimdir.", "This is my trouble."},
      {"Ona bir dəstə gül verdim.", "I gave him a bunch of flowers."},
      {"İki dəstə açar tapdım.", "I found two bunches of keys."},
      {"Dəstə gəldi.", "The group came."},
  });
}

// A count of time with -dır before "var" or "yox" says how long there has been a thing:
// the perfect of "there is", "for" the time, also asked; the verb's up-to-now stays;
// a bare verb stem before "yox idi" is its noun.
TEST_F(ShippedNounsAndWordSenses, ATimeUpToNowBeforeExistence) {
  expectTranslations({
      {"Evdə iki gündür qaz yoxdur.", "There has been no gas in the house for two days."},
      {"Bir həftədir işıq yoxdur.", "There has been no light for a week."},
      {"Kənddə üç ildir məktəb var.", "There has been a school in the village for three years."},
      {"İki gündür evdə qaz yoxdur?", "Has there been no gas in the house for two days?"},
      {"Üç ildir onu görmürəm.", "I have not seen him for three years."},
      {"Evdə qaz yox idi.", "There was no gas in the house."},
  });
}

// A day of a month in the genitive chain is a thing of its own, a subject or an object;
// a weekday said of it is one of its kind.
TEST_F(ShippedNounsAndWordSenses, ADayOfTheMonthAsAThing) {
  expectTranslations({
      {"Ayın on üçü cümə günüdür.", "The thirteenth of the month is a Friday."},
      {"Mayın doqquzu şənbədir.", "The ninth of May is a Saturday."},
      {"Mayın beşi bayramdır.", "The fifth of May is a holiday."},
      {"Ayın beşini gözləyirik.", "We are waiting for the fifth of the month."},
      {"Bu gün ayın iyirmisidir.", "It is the twentieth of the month today."},
  });
}

// Pupils and students, counted or not, study in any place of theirs; with a thing read
// they read it.
TEST_F(ShippedNounsAndWordSenses, PupilsStudy) {
  expectTranslations({
      {"Bizim sinifdə iyirmi iki şagird oxuyur.", "Twenty-two pupils study in our class."},
      {"Sinifdə otuz tələbə oxuyur.", "Thirty students study in the class."},
      {"Bizim qrupda on tələbə oxuyurdu.", "Ten students were studying in our group."},
      {"Şagirdlər sinifdə kitab oxuyur.", "The pupils read a book in the class."},
  });
}

// The dative of throwing is where the thing lands, "into" it, and a person's "to";
// "zibil qutusu" is one noun in every case.
TEST_F(ShippedNounsAndWordSenses, TheDativeOfThrowing) {
  expectTranslations({
      {"Sınmış stəkanı zibil qutusuna at.", "Throw the broken glass into the bin."},
      {"Kağızı zibil qutusuna atdı.", "He threw the paper into the bin."},
      {"Kağızları zibil qutusuna atmayın.", "Do not throw the papers into the bin."},
      {"Topu uşağa at.", "Throw the ball to the child."},
      {"Zibil qutusu doludur.", "The bin is full."},
  });
}

// "çox vaxt" before a verb that takes time is a lot of time, in every tense, negated
// and asked; with an object of the verb it stays "usually". The wishes of a good trip.
TEST_F(ShippedNounsAndWordSenses, TakingTimeAndWishes) {
  expectTranslations({
      {"Bu iş çox vaxt çəkəcək.", "This work will take a lot of time."},
      {"Yol çox vaxt çəkmədi.", "The road did not take a lot of time."},
      {"Bu iş çox vaxt çəkir?", "Does this work take a lot of time?"},
      {"Mən çox vaxt şəkil çəkirəm.", "I usually take a picture."},
      {"Yolunuz açıq olsun.", "Have a good trip."},
      {"Yolun uğurlu olsun.", "Have a good trip."},
  });
}

// A listed name in the accusative opening an order is a possessed noun when written
// small it is one ("Əlini" your hand, not Ali); elsewhere it stays the name. An
// adjective with a case ending that has a noun reading is that noun ("soyuqdan").
TEST_F(ShippedNounsAndWordSenses, APossessedNounThatLooksLikeAName) {
  expectTranslations({
      {"Əlini yu.", "Wash your hand."},
      {"Əlini yuma.", "Do not wash your hand."},
      {"Əlini mənə ver.", "Give me your hand."},
      {"Əllərinizi yuyun.", "Wash your hands."},
      {"Əli gəldi.", "Ali came."},
      {"Əlini gördüm.", "I saw Ali."},
      {"Soyuqdan qorxuram.", "I am afraid of the cold."},
  });
}

// "düz de" is being right in every person and tense, negated and asked; "düz" before
// another verb stays straight. The present of a verb said with "be" opening the clause
// with its "you" is "you are".
TEST_F(ShippedNounsAndWordSenses, SayingStraightIsBeingRight) {
  expectTranslations({
      {"Düz deyirsən.", "You are right."},
      {"Düz deyirsən?", "Are you right?"},
      {"Siz düz deyirsiniz.", "You are right."},
      {"O düz demir.", "He is not right."},
      {"Sən düz deyirdin.", "You were right."},
      {"Mən düz dedim.", "I was right."},
      {"Düz getdi.", "He went straight."},
      {"Gecikirsən.", "You are late."},
      {"Sabah evdə olacaqsan?", "Will you be at home tomorrow?"},
  });
}

// Everyday words the lists lacked: "əl çək" with its ablative is giving something up,
// in every tense and negated; a hand pulled stays a hand; a hole, a baguette, bathing.
TEST_F(ShippedNounsAndWordSenses, EverydayWordsTheListsLacked) {
  expectTranslations({
      {"Oğlan siqaretdən əl çəkdi.", "The boy gave up the cigarette."},
      {"Atam siqaretdən əl çəkməyəcək.", "My father will not give up the cigarette."},
      {"Əlini çək!", "Pull your hand!"},
      {"Uşaq oyuq qazdı.", "The child dug a hole."},
      {"Bağda dərin oyuq var.", "There is a deep hole in the garden."},
      {"Anam uşağı çimizdirir.", "My mother bathes the child."},
      {"İki baqet aldım.", "I bought two baguettes."},
  });
}

// "iç" with the possessive of the one bored before "sıxıl" is feeling bored in that
// person and tense, negated and asked, a genitive before it the subject; "darıx" with
// no one missed is the same, with someone missed it keeps missing.
TEST_F(ShippedNounsAndWordSenses, FeelingBored) {
  expectTranslations({
      {"İçim sıxılır.", "I feel bored."},
      {"Onun içi sıxıldı.", "He felt bored."},
      {"Bizim içimiz sıxılmır.", "We do not feel bored."},
      {"İçin sıxılır?", "Do you feel bored?"},
      {"Uşaqların içi sıxılacaq.", "The children will feel bored."},
      {"Evdə darıxdım.", "I felt bored at home."},
      {"Sənin üçün darıxıram.", "I miss you."},
      {"Anam üçün darıxıram.", "I miss my mother."},
  });
}

}  // namespace
}  // namespace azen::testing
