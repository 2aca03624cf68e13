// Comparatives and superlatives over the shipped tables: the degree words "daha" and
// "ən" give the adjective after them its degree (its own -er form, or "more"), a noun
// in the ablative is what it is compared with, and coordinated predicates are compared
// together.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedComparison = ShippedAzEnTest;

TEST_F(ShippedComparison, TheDegreeWordGivesTheAdjectiveItsDegree) {
  expectTranslations({
      {"Bu yol daha uzundur.", "This road is longer."},
      {"Ən kiçik uşaq gəldi.", "The youngest child came."},
      {"Bu şəhər ən gözəldir.", "This city is the most beautiful."},
      {"Daha böyük ev aldım.", "I bought a bigger house."},
      // Before a noun the word says an amount.
      {"Daha çörək ver.", "Give more bread."},
  });
}

TEST_F(ShippedComparison, TheNounInTheAblativeIsWhatItIsComparedWith) {
  expectTranslations({
      {"Bu ev o evdən daha kiçikdir.", "This house is smaller than that house."},
      {"Bu ev o evdən kiçikdir.", "This house is smaller than that house."},
      {"Bu kitab o kitabdan daha maraqlıdır.", "This book is more interesting than that book."},
      {"Mənim maşınım sənin maşınından daha sürətlidir.", "My car is faster than your car."},
  });
}

TEST_F(ShippedComparison, CoordinatedPredicatesAreComparedTogether) {
  expectTranslations({
      {"Bu kitab o kitabdan daha maraqlı və daha gözəldir.",
       "This book is more interesting and more beautiful than that book."},
      {"Bu otaq o otaqdan təmiz və işıqlıdır.", "This room is cleaner and brighter than that room."},
      {"Bu ev daha təmiz və daha böyükdür.", "This house is cleaner and bigger."},
  });
}

}  // namespace
}  // namespace azen::testing
