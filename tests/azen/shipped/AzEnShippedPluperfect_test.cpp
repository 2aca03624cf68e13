// The past perfect over the shipped tables: -mışdı and -mış with the copula written
// apart ("gəlmiş idi") are "had come" in every person, negated, passive and asked; a
// clause after a "when" clause and one joined by "və" keep their own predicate.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedPluperfect = ShippedAzEnTest;

TEST_F(ShippedPluperfect, MisdiIsThePastPerfectInEveryPerson) {
  expectTranslations({
      {"Mən gəlmişdim.", "I had come."},
      {"Sən gəlməmişdin.", "You had not come."},
      {"Biz oxumuşduq.", "We had read."},
      {"Siz yazmışdınız.", "You had written."},
      {"Uşaqlar yatmışdılar.", "The children had gone to bed."},
      {"Qonaqlar artıq getmişdilər.", "The guests had already left."},
      {"O heç vaxt Bakıya getməmişdi.", "He had never gone to Baku."},
      {"Məktub yazılmışdı.", "The letter had been written."},
      {"Ev artıq tikilmişdi.", "The house had already been built."},
  });
}

TEST_F(ShippedPluperfect, TheCopulaWrittenApartMakesThePastPerfect) {
  expectTranslations({
      {"Mən kitabı oxumuş idim.", "I had read the book."},
      {"Sən gəlməmiş idin.", "You had not come."},
      {"Onlar yatmış idilər.", "They had gone to bed."},
  });
}

TEST_F(ShippedPluperfect, AQuestionPutsHadFirst) {
  expectTranslations({
      {"O gəlmişdimi?", "Had he come?"},
      {"Onlar getmişdilərmi?", "Had they gone?"},
      {"Sən kitabı oxumuşdun?", "Had you read the book?"},
      {"O nə vaxt gəlmişdi?", "When had he come?"},
  });
}

TEST_F(ShippedPluperfect, APastPerfectClauseBesideAnother) {
  expectTranslations({
      {"Biz gələndə o getmişdi.", "When we came, he had gone."},
      {"Mən evə qayıdanda onlar yatmışdılar.", "When I returned home, they had gone to bed."},
      {"O getmişdi və biz gəldik.", "He had gone and we came."},
      {"Qonaqlar gəlmiş idilər və biz çay içdik.", "The guests had come and we drank tea."},
      {"Biz gəlmişdik, amma o getmişdi.", "We had come, but he had gone."},
      // The copula written apart with its person closes its clause as "idi" does.
      {"Biz evdə idik və çay içdik.", "We were at home and drank tea."},
      {"Mən xəstə idim və evdə qaldım.", "I was ill and stayed at home."},
  });
}

}  // namespace
}  // namespace azen::testing
