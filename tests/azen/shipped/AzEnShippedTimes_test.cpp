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

TEST_F(ShippedTimes, OnlyAnHourWithTwoDigitMinutesIsATime) {
  expectTranslations({
      {"Mən saat 9.15-də gəldim.", "I came at 9.15."},
      // A decimal number and thousands written with a point are amounts.
      {"Mən 2.5 kilo alma aldım.", "I bought 2.5 kilos of apple."},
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

}  // namespace
}  // namespace azen::testing
