// A personal pronoun in the dative after a verb of motion over the shipped tables: the
// goal takes "to" before its object form ("bizə gəlir" comes to us), and "o" before
// such a pronoun is the subject "he", not a demonstrative.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedPronounGoals = ShippedAzEnTest;

TEST_F(ShippedPronounGoals, APronounInTheDativeIsTheGoalOfMotion) {
  expectTranslations({
      {"O, tez-tez bizə gəlir.", "He often comes to us."},
      {"Mən sizə gələcəyəm.", "I will come to you."},
      {"Dostum bizə gəldi.", "My friend came to us."},
      {"Sabah sənə gələcəyəm.", "I will come to you tomorrow."},
      // A verb that is no motion keeps the pronoun as its object.
      {"O, tez-tez bizə zəng edir.", "He often calls us."},
      {"Mənə bax.", "Look at me."},
  });
}

TEST_F(ShippedPronounGoals, OBeforeAPronounInACaseIsHe) {
  expectTranslations({
      {"O bizə gəlir.", "He comes to us."},
      {"O onlara getdi.", "He went to them."},
      {"O məni gördü.", "He saw me."},
      {"O ona kitab verdi.", "He gave him a book."},
  });
}

}  // namespace
}  // namespace azen::testing
