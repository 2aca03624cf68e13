// Subordinate and non-finite clauses of everyday letters through the shipped tables,
// each in its variants (persons, plural, negation, a name, a second clause): the -(y)ıb
// converb with a place of its own and a clause after "and" that shares its subject.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedClauseVariants : public ShippedAzEnTest {};

TEST_F(ShippedClauseVariants, AConverbWithItsOwnPlaceIsAVerbOfItsOwn) {
  expectTranslations({
      {"O, evə gəlib yatmadı.", "He came home and did not sleep."},
      {"Biz evə gəlib yatdıq.", "We came home and slept."},
      {"Qardaşım məktəbə gedib qayıtmadı.", "My brother went to school and did not return."},
      {"Uşaqlar parka gedib oynadılar.", "The children went to the park and played."},
      // Without a place, or with an object of both verbs, the two verbs stay together.
      {"O gəlib getdi.", "He came and went."},
      {"Atam qəzeti oxuyub bitirdi.", "My father finished reading the newspaper."},
  });
}

TEST_F(ShippedClauseVariants, AClauseAfterAndSharesTheSubjectBeforeIt) {
  expectTranslations({
      {"Anam bazara gedib meyvə aldı.", "My mother went to the market and bought fruit."},
      {"Mən bazara gedib meyvə aldım.", "I went to the market and bought fruit."},
      {"Leyla bazara gedib alma aldı.", "Leyla went to the market and bought an apple."},
      {"Anam gəldi və yemək bişirdi.", "My mother came and cooked food."},
      {"Biz evdə idik və çay içdik.", "We were at home and drank tea."},
      // Another person, or a subject written out, keeps its pronoun.
      {"Mən gəldim və kitab aldın.", "I came and you bought a book."},
      {"Mən gəldim və o kitab aldı.", "I came and he bought a book."},
  });
}

}  // namespace
}  // namespace azen::testing
