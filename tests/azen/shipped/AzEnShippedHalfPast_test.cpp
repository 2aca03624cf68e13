// Half past the hour through the shipped tables: the hour word, the coming hour in the
// genitive and the half word ("saat beşin yarısında" at half past four). The look-up
// gives the half word its stem "yarı" and the possessive as a code; the hour that
// follows in words is said in words, in digits in digits. The genitive of some hours is
// read by the look-up as another word ("üçün" for, "onun" his): before the half word
// it is the hour.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedHalfPast : public ShippedAzEnTest {};

TEST_F(ShippedHalfPast, TheComingHourInTheGenitiveAndTheHalfWord) {
  expectTranslations({
      // The sample of the kind.
      {"Saat beşin yarısında gəldi.", "He came at half past four."},
      {"Biz saat yeddinin yarısında yedik.", "We ate at half past six."},
      {"Saat 8-in yarısında gəldim.", "I came at half past 7."},
      // The genitives the look-up reads as other words.
      {"Saat üçün yarısında gəldi.", "He came at half past two."},
      {"Saat onun yarısında yatdım.", "I slept at half past nine."},
      {"Saat birin yarısından sonra gəldi.", "He came after half past twelve."},
      // The half word as the predicate.
      {"İndi saat dördün yarısıdır.", "It is half past three now."},
  });
}

TEST_F(ShippedHalfPast, WithoutTheHalfWordTheWordKeepsItsReading) {
  // "üçün" after the hour word but before no half word is the postposition.
  const std::string english = translatedText("Bu saat üçün pul verdim.");
  EXPECT_NE(english.find("for"), std::string::npos) << english;
  EXPECT_EQ(english.find("three"), std::string::npos) << english;
}

}  // namespace
}  // namespace azen::testing
