// Comparatives and superlatives over the shipped tables: the degree words "daha" and
// "ən" give the adjective after them its degree (its own -er form, or "more"), a noun
// in the ablative is what it is compared with, and coordinated predicates are compared
// together.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedComparison = ShippedAzEnTest;

// The degree word before an adjective gives the comparative ("daha uzun" is "longer") or the
// superlative with "the" ("ən kiçik" is "the youngest"), and "gözəl" takes "most" rather than an
// ending; before a noun "daha" is an amount, not a degree.
TEST_F(ShippedComparison, TheDegreeWordGivesTheAdjectiveItsDegree) {
  // Each pair is the Azerbaijani sentence and the whole English it must give, punctuation
  // included.
  expectTranslations({
      {"Bu yol daha uzundur.", "This road is longer."},
      {"Ən kiçik uşaq gəldi.", "The youngest child came."},
      {"Bu şəhər ən gözəldir.", "This city is the most beautiful."},
      {"Daha böyük ev aldım.", "I bought a bigger house."},
      // Before a noun the word says an amount.
      {"Daha çörək ver.", "Give more bread."},
  });
}

// The ablative noun becomes "than" and that noun; "daha" may be left out, as the first two pairs
// give the same English, and a possessed ablative such as "sənin maşınından" keeps its owner as
// "your car".
TEST_F(ShippedComparison, TheNounInTheAblativeIsWhatItIsComparedWith) {
  expectTranslations({
      {"Bu ev o evdən daha kiçikdir.", "This house is smaller than that house."},
      {"Bu ev o evdən kiçikdir.", "This house is smaller than that house."},
      {"Bu kitab o kitabdan daha maraqlıdır.", "This book is more interesting than that book."},
      {"Mənim maşınım sənin maşınından daha sürətlidir.", "My car is faster than your car."},
  });
}

// A word between the ablative and the adjective is the size of the difference: "xeyli" and "çox"
// both give "much", "qat-qat" gives "far", "bir az" gives "a little", and it stands before "more"
// when "daha" is written too; the negation, the past and the question keep it.
TEST_F(ShippedComparison, ADegreeBetweenTheAblativeAndTheAdjectiveSaysByHowMuch) {
  expectTranslations({
      {"Bakı Gəncədən xeyli böyükdür.", "Baku is much bigger than Ganja."},
      {"Bakı Gəncədən çox böyükdür.", "Baku is much bigger than Ganja."},
      {"Bakı Gəncədən qat-qat böyükdür.", "Baku is far bigger than Ganja."},
      {"Sən məndən bir az hündürsən.", "You are a little taller than me."},
      {"Biz sizdən xeyli gəncik.", "We are much younger than you."},
      {"Bu kitab o kitabdan bir az daha maraqlıdır.", "This book is a little more interesting than that book."},
      {"Bu ev o evdən xeyli böyük idi.", "This house was much bigger than that house."},
      {"Mən səndən çox böyük deyiləm.", "I am not much bigger than you."},
      {"Bakı Gəncədən xeyli böyükdürmü?", "Is Baku much bigger than Ganja?"},
      {"Bu gün dünəndən bir az soyuqdur.", "Today is a little colder than yesterday."},
  });
}

// The -dəki form in the ablative ("şəhərdəkindən") compares with the same thing in another place,
// so English repeats only the place, "than in the city", and the subject's locative goes after its
// noun, "the life in the village".
TEST_F(ShippedComparison, TheThingInAnotherPlaceComparesWithTheThingInThisPlace) {
  expectTranslations({
      {"Kənddə həyat şəhərdəkindən daha sakitdir.", "The life in the village is calmer than in the city."},
      {"Bakıda hava Gəncədəkindən xeyli istidir.", "The weather in Baku is much hotter than in Ganja."},
      {"Kənddə hava şəhərdəkindən bir az soyuq idi.", "The weather in the village was a little colder than in the city."},
  });
}

// One ablative serves every adjective joined by "və", with or without "daha" on each; without an
// ablative the adjectives still take their degree but no "than" follows.
TEST_F(ShippedComparison, CoordinatedPredicatesAreComparedTogether) {
  expectTranslations({
      {"Bu kitab o kitabdan daha maraqlı və daha gözəldir.",
       "This book is more interesting and more beautiful than that book."},
      {"Bu otaq o otaqdan təmiz və işıqlıdır.", "This room is cleaner and brighter than that room."},
      {"Bu ev daha təmiz və daha böyükdür.", "This house is cleaner and bigger."},
  });
}

// "deyil" with its personal ending gives "am/are not" and "deyildi" gives "was not", and a pronoun
// in the ablative takes its object form, "than me" or "than them".
TEST_F(ShippedComparison, ANegatedPredicateComparesInEveryPersonAndTense) {
  expectTranslations({
      {"Mən səndən gənc deyiləm.", "I am not younger than you."},
      {"Sən məndən uzun deyilsən.", "You are not longer than me."},
      {"Biz onlardan güclü deyilik.", "We are not more powerful than them."},
      {"Onlar bizdən güclü deyillər.", "They are not more powerful than us."},
      {"Bu ev o evdən böyük deyildi.", "This house was not bigger than that house."},
      {"Mənim otağım sənin otağından kiçik deyil.", "My room is not smaller than your room."},
  });
}

// "bu gün" and "dünən" are the subject here, not adverbs of time, and the day in the ablative
// stays bare, "than yesterday".
TEST_F(ShippedComparison, ADayComparedWithAnotherDayIsTheSubject) {
  expectTranslations({
      {"Bu gün dünəndən isti idi.", "Today was hotter than yesterday."},
      {"Bu gün dünəndən soyuq deyil.", "Today is not colder than yesterday."},
      {"Bu gün dünəndən soyuqdurmu?", "Is today colder than yesterday?"},
      {"Dünən bu gündən isti idi.", "Yesterday was hotter than today."},
      {"Bu gün dünəndən daha soyuqdur.", "Today is colder than yesterday."},
      {"Hava dünəndən soyuqdur.", "The weather is colder than yesterday."},
  });
}

// After a pronoun's ablative "çox" compares the verb, "more than him"; with no ablative, as in the
// last pair, it is "hard".
TEST_F(ShippedComparison, ADegreeAdverbAfterAPronounsAblativeCompares) {
  expectTranslations({
      {"Biz ondan çox işləyirik.", "We work more than him."},
      {"Mən səndən çox oxuyuram.", "I read more than you."},
      {"Onlar bizdən daha çox işləyirdilər.", "They were working more than us."},
      {"Sən məndən daha çox işləyirsən?", "Do you work more than me?"},
      {"Biz ondan daha yaxşı oxuyuruq.", "We read better than him."},
      {"Biz çox işləyirik.", "We work hard."},
  });
}

// A name or a period in the ablative compares an adverb too, while a place name in the ablative
// stays "from" and "tez" is then "quickly", not "earlier".
TEST_F(ShippedComparison, APersonsNameOrAPeriodInTheAblativeComparesAnAdverb) {
  expectTranslations({
      {"Bu il keçən ildən çox işlədik.", "This year we worked more than last year."},
      {"Leyla Əlidən daha çox oxuyur.", "Leyla reads more than Ali."},
      {"Mən Əlidən çox işləyirəm.", "I work more than Ali."},
      {"Əli Vəlidən yaxşı oxuyur.", "Ali reads better than Vali."},
      {"Leyla Əlidən tez gəldi.", "Leyla came earlier than Ali."},
      // A place in the ablative is where one comes from.
      {"Mən Bakıdan tez gəldim.", "I came from Baku quickly."},
      {"Bu il keçən ildən isti idi.", "This year was hotter than last year."},
  });
}

// "keçən" and "gələn" before a period are "last" and "next", even when the period carries a case
// ending.
TEST_F(ShippedComparison, LastAndNextBeforeAPeriodInACaseAreNoRelativeClause) {
  expectTranslations({
      {"Gələn ildən başlayaraq işləyəcəyəm.", "I will work starting from next year."},
      {"Keçən il Bakıya getdik.", "We went to Baku last year."},
      {"Gələn həftə gələcəyəm.", "I will come next week."},
      {"Keçən həftədən bəri xəstəyəm.", "I am ill since last week."},
      {"Gələn həftəyə qədər gözlə.", "Wait until next week."},
  });
}

TEST_F(ShippedComparison, ATimeComparedWithAnotherTimeOpensTheEnglish) {
  expectTranslations({
      {"Bu il keçən ildən daha çox işlədim.", "This year I worked more than last year."},
      {"Bu həftə keçən həftədən çox oxudum.", "This week I read more than last week."},
      {"O, bu il keçən ildən daha çox işləmədi.", "This year he did not work more than last year."},
  });
}

}  // namespace
}  // namespace azen::testing
