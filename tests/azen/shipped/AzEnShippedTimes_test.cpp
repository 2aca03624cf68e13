// Clock times, days of the week and dates of everyday speech over the shipped tables:
// the hour word with an hour in words or digits, the part of the day, half past, a
// weekday as the day something happens, a day of a month and a year in digits.
#include "AzEnBuilders.h"

#include "azen/driver/UnAzEnTransfer.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azen::testing {
namespace {

class ShippedTimes : public ShippedAzEnTest {};

TEST_F(ShippedTimes, TheHourWithTheCopulaSaysWhatTimeItIs) {
  expectTranslations({
      {"Saat üçdür.", "It is three o'clock."},
      {"Saat dörddür.", "It is four o'clock."},
      {"Saat beşdir.", "It is five o'clock."},
      {"Saat neçədir?", "What time is it?"},
      // The copula written apart, the past and the negation.
      {"Saat beş idi.", "It was five o'clock."},
      {"Saat 5 idi.", "It was 5 o'clock."},
      {"Saat beş deyil.", "It is not five o'clock."},
      {"Saat beş deyildi.", "It was not five o'clock."},
  });
}

TEST_F(ShippedTimes, MinutesPastAndToTheHourSayWhatTimeItIs) {
  expectTranslations({
      // The hour gone by in the accusative and "keç": minutes past it, the hour as said.
      {"Saat dördü on dəqiqə keçir.", "It is ten minutes past four."},
      {"Saat altını iyirmi dəqiqə keçir.", "It is twenty minutes past six."},
      {"Saat 8-i 5 dəqiqə keçib.", "It is 5 minutes past 8."},
      {"Saat ikini beş keçir.", "It is five past two."},
      // The hour to come in the dative and "qal" or "var": minutes to it.
      {"Saat ona beş dəqiqə qalıb.", "It is five minutes to ten."},
      {"Saat beşə on dəqiqə qalır.", "It is ten minutes to five."},
      {"Saat ikiyə iyirmi dəqiqə var.", "It is twenty minutes to two."},
      {"Saat 3-ə 10 dəqiqə qalıb.", "It is 10 minutes to 3."},
      // A past tense of the verb: "it was".
      {"Saat dördü on beş dəqiqə keçmişdi.", "It was fifteen minutes past four."},
      {"Saat yeddini beş dəqiqə keçirdi.", "It was five minutes past seven."},
      {"Saat birə on dəqiqə qalırdı.", "It was ten minutes to one."},
  });
}

TEST_F(ShippedTimes, SmallHoursOfTheNightAreBeforeNoon) {
  expectTranslations({
      {"Gecə saat 2-də zəng etdi.", "He called at 2 a.m."},
      {"Biz gecə saat 3-də gəlmədik.", "We did not come at 3 a.m."},
      {"Gecə 2-də zəng etdi.", "He called at 2 a.m."},
      // The late hours of the night and the evening stay after noon.
      {"Gecə saat 11-də yatdım.", "I slept at 11 p.m."},
      {"Axşam saat 6-da gəldim.", "I came at 6 p.m."},
      {"Səhər saat 7-də gəldim.", "I came at 7 a.m."},
      {"Sən axşam saat 9-da zəng edəcəksən?", "Will you call at 9 p.m.?"},
  });
}

TEST_F(ShippedTimes, ADayBeforeAMonthInTheLocativeIsTheDaySomethingHappens) {
  expectTranslations({
      {"Biz 5 mayda gəldik.", "We came on 5 May."},
      {"Mən 1 sentyabrda məktəbə gedəcəyəm.", "I will go to school on 1 September."},
      {"O, beş mayda gəlmədi.", "He did not come on the fifth of May."},
      // A day and a month that is no adverb of time stay "of".
      {"5 may bayramdır.", "5 of May is a holiday."},
  });
}

TEST_F(ShippedTimes, AfterADayThePartOfTheDayFollowsTheHour) {
  expectTranslations({
      {"Şənbə günü axşam saat 8-də gələcəyik.", "We will come on Saturday at 8 in the evening."},
      {"Biz cümə günü axşam saat 6-da görüşmədik.", "We did not meet on Friday at 6 in the evening."},
      {"Mayın 9-da səhər saat 10-da parad başlayır.", "The parade starts on the 9th of May at 10 in the morning."},
      {"Cümə günü gecə saat 11-də yatdım.", "I slept on Friday at 11 at night."},
  });
}

TEST_F(ShippedTimes, ASpanOfHoursRunsFromOneToTheOther) {
  expectTranslations({
      {"Mağaza saat 10-dan 6-ya qədər işləyir.", "The shop works from 10 to 6."},
      {"Mən saat 9-dan 5-ə qədər işləyirəm.", "I work from 9 to 5."},
      {"Biz saat ikidən beşə qədər gözlədik.", "We waited from two to five."},
      {"O, saat 8-dən 10-a qədər yatmadı.", "He did not sleep from 8 to 10."},
      // Two hours with "ilə" and "arasında".
      {"Biz saat 2 ilə 4 arasında gəlmədik.", "We did not come between 2 and 4."},
      {"O, saat üç ilə dörd arasında zəng edəcək.", "He will call between three and four."},
      {"Mən saat 9 ilə 10 arasında işləyirəm.", "I work between 9 and 10."},
  });
}

TEST_F(ShippedTimes, TheYearWordInThePluralNamesTheDecade) {
  expectTranslations({
      {"Mən 1990-cı illərdə Bakıda yaşayırdım.", "I was living in Baku in the 1990s."},
      {"O, 80-ci illərdə işləmirdi.", "He was not working in the 80s."},
      // One year stays the year.
      {"2020-ci ildə gəldim.", "I came in 2020."},
  });
}

TEST_F(ShippedTimes, OnlyAnHourWithTwoDigitMinutesIsATime) {
  expectTranslations({
      {"Mən saat 9.15-də gəldim.", "I came at 9.15."},
      // A decimal number and thousands written with a point are amounts.
      {"Mən 2.5 kilo alma aldım.", "I bought 2.5 kilos of apples."},
      {"Mən 10.000 manat verdim.", "I gave 10,000 manats."},
  });
}

TEST_F(ShippedTimes, AnHourInAnySpelledFormIsTheTimeOfTheVerb) {
  expectTranslations({
      {"Dərs saat onda başlayır.", "The lesson starts at ten."},
      {"Qatar saat səkkizdə gəlir.", "The train comes at eight."},
      {"Saat ikidə gəlirəm.", "I come at two."},
      {"Gecə saat on birdə yatdı.", "He slept at eleven at night."},
      {"Mən səhər saat yeddidə oyanıram.", "I wake up at seven in the morning."},
      {"Yeddi yarımda səhər yeməyi yeyirəm.", "I eat breakfast at half past seven."},
      {"Səkkiz yarımda gəldi.", "He came at half past eight."},
      {"Axşam saat yeddidə gəldi.", "He came at seven in the evening."},
      {"Saat 7-də gəldi.", "He came at 7."},
  });
}

// Speech leaves the hour word out after the part of the day.
TEST_F(ShippedTimes, APartOfTheDayBeforeAnHourWithoutTheHourWord) {
  expectTranslations({
      {"Səhər yeddidə oyandım.", "I woke up at seven in the morning."},
      {"Gecə ikidə yatdı.", "He slept at two at night."},
      // Without an hour after it the evening word stays the time of its own.
      {"Axşam gəldi.", "He came in the evening."},
      {"Səhər gəldi.", "He came in the morning."},
  });
}

TEST_F(ShippedTimes, AWeekdayBeforeTheVerbIsWhenItHappens) {
  expectTranslations({
      {"Cümə günü gəlirəm.", "I come on Friday."},
      {"Mən cümə günü gəlirəm.", "I come on Friday."},
      {"Şənbə günü gəldi.", "He came on Saturday."},
      {"Bazar ertəsi gəldi.", "He came on Monday."},
  });
}

TEST_F(ShippedTimes, ADayOfAMonthAndAYearInDigits) {
  expectTranslations({
      {"Mayın beşində gəldi.", "He came on the fifth of May."},
      {"Yanvarın ikisində gəldi.", "He came on the second of January."},
      {"Martın onunda gəldi.", "He came on the tenth of March."},
      {"2024-cü ildə gəldi.", "He came in 2024."},
      {"1999-cu ildə gəldi.", "He came in 1999."},
  });
}

// A frequency that opens the sentence, with its period written with a capital.
TEST_F(ShippedTimes, AFrequencyOpeningTheSentence) {
  expectTranslations({
      {"Ayda bir dəfə görüşürük.", "We meet once a month."},
      {"Həftədə iki dəfə üzürəm.", "I swim twice a week."},
      {"İldə bir dəfə gəlir.", "He comes once a year."},
  });
}

TEST_F(ShippedTimes, LastOrNextBeforeAWeekdayOfTwoWordsIsWhichDay) {
  expectTranslations({
      // The weekday of two words as one entry: "last" or "next", no relative clause.
      {"Keçən bazar günü evdə idim.", "I was at home last Sunday."},
      {"Gələn cümə axşamı gələcəyəm.", "I will come next Thursday."},
      {"Keçən çərşənbə axşamı dostum gəldi.", "My friend came last Tuesday."},
      {"Gələn bazar ertəsi işə gedəcəksən?", "Will you go to work next Monday?"},
      {"Keçən cümə axşamı nə etdin?", "What did you do last Thursday?"},
      {"Gələn bazar günü toy olacaq.", "There will be a wedding next Sunday."},
      // The weekday and its day word apart; "bazar" there is Sunday.
      {"Keçən şənbə günü kinoya getmədik.", "We did not go to the cinema last Saturday."},
      {"Ötən cümə günü atam xəstə idi.", "My father was ill last Friday."},
  });
}

TEST_F(ShippedTimes, MinutesToOrPastAnHourBeforeAPlaceAreTheTimeOfTheVerb) {
  expectTranslations({
      // "qalmış" or "keçmiş" stays with the clock time before a place or a verb phrase.
      {"Qatar saat altıya on dəqiqə qalmış yola düşür.", "The train leaves at ten to six."},
      {"Saat beşə beş dəqiqə qalmış evə gəldim.", "I came home at five to five."},
      {"Saat yeddini on dəqiqə keçmiş yola düşdük.", "We left at ten past seven."},
      {"Biz saat ikiyə iyirmi dəqiqə qalmış stansiyaya gəlməmişdik.",
       "We had not come to the station at twenty to two."},
      {"Saat üçə beş qalmış məktəbdən çıxdı.", "He left the school at five to three."},
  });
}

}  // namespace
}  // namespace azen::testing
