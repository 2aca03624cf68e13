// Everyday words that were read as something else, over the shipped tables: the verb
// phrase "yola düş" (leave) against its noun "yola düşmə", a verb whose t turns d
// before a vowel, "birisi gün" in two words, "görüş" before a verb as the meeting, a
// day in words after a month in the genitive (not "üçün" for), "ayın" as the month
// (not "your bear"), and a number of years between two compared ages.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedEverydayReadings = ShippedAzEnTest;

TEST_F(ShippedEverydayReadings, SettingOffIsOneVerbInEveryForm) {
  expectTranslations({
      {"Avtobus saat doqquzda yola düşdü.", "The bus left at nine."},
      {"Biz sabah yola düşəcəyik.", "We will leave tomorrow."},
      {"Sən nə vaxt yola düşürsən?", "When do you leave?"},
      {"Mən yola düşmürəm.", "I do not leave."},
      // The negated forms are the verb, not the noun "departure" with an ending.
      {"Qatar yola düşmədi.", "The train did not leave."},
      {"Gəmi yola düşməyəcək.", "The ship will not leave."},
      {"Qatar hələ yola düşməyib.", "The train has not left yet."},
      {"Biz yola düşməliyik.", "We must leave."},
      // The noun keeps its possessive and its compounds.
      {"Qatarın yola düşməsi gecikdi.", "The departure of the train was late."},
      {"Yola düşmə vaxtı gəldi.", "The departure time came."},
  });
}

TEST_F(ShippedEverydayReadings, DayAfterTomorrowAndAVerbWithItsDStem) {
  expectTranslations({
      {"Mən birisi gün gedəcəyəm.", "I will go the day after tomorrow."},
      {"O, birisi gün gəlməyəcək.", "He will not come the day after tomorrow."},
      {"Birisi gün imtahanım var.", "I have an exam the day after tomorrow."},
      {"Birisi gəldi.", "Someone came."},
      {"Anam tort düzəldir.", "My mother makes a cake."},
      {"Uşaqlar qar adamı düzəldəcəklər.", "The children will make a snowman."},
      // "düzəl" (get better) keeps its own past.
      {"Hava düzəldi.", "The weather got better."},
  });
}

// "görüş" right before a verb or a clock time is the meeting that verb tells of; an order keeps the verb.
TEST_F(ShippedEverydayReadings, MeetingBeforeAVerbIsTheNoun) {
  expectTranslations({
      {"Görüş bitdi.", "The meeting ended."},
      {"Görüş başlamadı.", "The meeting did not start."},
      {"Görüş saat beşdə bitdi.", "The meeting ended at five."},
      {"Dostunla görüş.", "Meet your friend."},
      {"Onunla görüş və qayıt.", "Meet him and return."},
      {"Biz görüşdük.", "We met."},
  });
}

TEST_F(ShippedEverydayReadings, DayInWordsAfterAMonth) {
  expectTranslations({
      {"Biz aprelin üçündə Gəncəyə uçacağıq.", "We will fly to Ganja on the third of April."},
      {"Mayın birində gəldik.", "We came on the first of May."},
      {"Leyla iyunun ikisində gəldi.", "Leyla came on the second of June."},
      // As the predicate, with its negation and its past.
      {"Toyumuz avqustun üçündədir.", "Our wedding is on the third of August."},
      {"İmtahan mayın birində deyil.", "The exam is not on the first of May."},
      {"Konsert iyunun beşində idi.", "The concert was on the fifth of June."},
      // "ayın" is the month the day is counted in, with the word that says which.
      {"Ayın beşində gələcəyəm.", "I will come on the fifth of the month."},
      {"Hər ayın beşində ona zəng edirəm.", "I call him on the fifth of every month."},
      {"Bu ayın on beşində imtahan var.", "There is an exam on the fifteenth of this month."},
      {"Ayın sonunda gedirik.", "We go in the end of the month."},
      // The bear keeps its own forms.
      {"Ayının balası yatır.", "The child of the bear sleeps."},
      {"Ayını gördüm.", "I saw the bear."},
  });
}

TEST_F(ShippedEverydayReadings, YearsBetweenTwoAges) {
  expectTranslations({
      {"Qardaşım məndən dörd yaş böyükdür.", "My brother is four years older than me."},
      {"Mən ondan üç yaş kiçiyəm.", "I am three years younger than him."},
      {"Biz onlardan iki yaş kiçiyik.", "We are two years younger than them."},
      {"Sən məndən bir yaş böyüksən?", "Are you a year older than me?"},
      {"Kamran Leyladan on iki yaş böyükdür.", "Kamran is twelve years older than Leyla."},
      {"O, məndən iki yaş böyük idi.", "He was two years older than me."},
      // Without the years the adjective keeps its own comparative.
      {"Orxan məndən böyükdür.", "Orkhan is bigger than me."},
  });
}

}  // namespace
}  // namespace azen::testing
