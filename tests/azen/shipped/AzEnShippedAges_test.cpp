// Ages through the shipped tables: a number before the age predicate ("iyirmi
// yaşındadır" is twenty years old) is "be" with "years old", the verb-form row of the
// age predicate giving "be" its person; the past with the copula written apart; the
// words of a number before the age word as one number; a genitive pronoun before the
// age word ("onun yaşında" at his age).
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedAges : public ShippedAzEnTest {};

TEST_F(ShippedAges, NumberBeforeTheAgeWordIsYearsOld) {
  expectTranslations({
      // The sample of the kind.
      {"O, iyirmi yaşındadır.", "He is twenty years old."},
      {"Bacım on yaşındadır.", "My sister is ten years old."},
      {"Mən otuz yaşındayam.", "I am thirty years old."},
      {"Sən on səkkiz yaşındasan.", "You are eighteen years old."},
      {"Onlar yeddi yaşındadırlar.", "They are seven years old."},
      // The words of one number.
      {"Babam yetmiş üç yaşındadır.", "My grandfather is seventy-three years old."},
      {"O, 16 yaşındadır.", "He is 16 years old."},
      // The past, with the copula written apart.
      {"O, iyirmi yaşında idi.", "He was twenty years old."},
      {"Mən on yaşında idim.", "I was ten years old."},
      // The owner's age with "var" keeps its own "be".
      {"Mənim iyirmi yaşım var.", "I am twenty years old."},
      {"Uşaqların beş yaşı var.", "The children are five years old."},
  });
}

TEST_F(ShippedAges, GenitivePronounBeforeTheAgeWord) {
  expectTranslations({
      {"Onun yaşında mən işləyirdim.", "I was working at his age."},
      {"Mən sənin yaşında idim.", "I was your age."},
  });
}

TEST_F(ShippedAges, HaveConstructionsOfTheSameCodeKeepTheirEnglish) {
  // The have-constructions share the age predicate's code; its verb-form row leaves
  // their English as the analysis wrote it.
  expectTranslations({
      {"Onun maşını yoxdur.", "He does not have a car."},
      {"Mənim bacım var.", "I have a sister."},
  });
}

}  // namespace
}  // namespace azen::testing
