// Everyday pairs, idioms and light verbs through the shipped tables: "X da, Y da"
// before a negation, "ona görə" opening a clause, participles of verbs whose stem is
// also a noun, colours and lengths of time, ages and dress, meals and leaving, holidays
// celebrated, places in front, services had done, a family by a first name, and the
// adjectives and spans of time.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedEverydayIdioms : public ShippedAzEnTest {};

TEST_F(ShippedEverydayIdioms, BothBeforeANegationIsNeitherNor) {
  expectTranslations({
      // Things there are none of.
      {"Soyuducuda süd də, pendir də yoxdur.", "There is neither milk nor cheese in the fridge."},
      {"Evdə çörək də, su da yox idi.", "There was neither bread nor water in the house."},
      {"Masada təzə çörək də, pendir də yoxdur.", "There is neither fresh bread nor cheese on the table."},
      // Subjects of a negated verb: the verb loses its negation.
      {"Mən də, qardaşım da gəlmədik.", "Neither I nor my brother came."},
      {"Dünən Əli də, Aygün də gəlmədi.", "Neither Ali nor Aygun came yesterday."},
      {"O da, mən də gəlmədik.", "Neither he nor I came."},
      {"Sabah mən də, sən də işləməyəcəyik.", "Neither I nor you will work tomorrow."},
      {"Biz də, onlar da bilmirdik.", "Neither we nor they knew."},
      // Objects of a negated verb are "or".
      {"O, çay da, qəhvə də içmir.", "He does not drink tea or coffee."},
      {"Çay da, qəhvə də içmirəm.", "I do not drink tea or coffee."},
      // A positive verb keeps "and"; "nə ..., nə də" stays itself.
      {"Əli də, Vəli də gəldi.", "Ali and Vali came."},
      {"Onun nə maşını var, nə də evi.", "He has neither a car nor a house."},
      {"Nə mən, nə də o gəldi.", "Neither I nor he came."},
  });
}

}  // namespace
}  // namespace azen::testing
