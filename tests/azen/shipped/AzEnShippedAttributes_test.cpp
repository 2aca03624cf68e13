// Attributes over the shipped tables: an adjective before a noun predicate is its
// attribute (a plain adjective compares only with a noun in the ablative), a
// demonstrative before the attributes of a noun predicate is the subject, "çox" is
// "very" before an adjective or adverb and "many" before a noun, and a bare noun right
// before a possessed one is the first half of a compound, whoever the subject is.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedAttributes = ShippedAzEnTest;

TEST_F(ShippedAttributes, AnAdjectiveBeforeANounPredicateIsItsAttribute) {
  expectTranslations({
      {"Bakı böyük şəhərdir.", "Baku is a big city."},
      {"Gəncə gözəl şəhərdir.", "Ganja is a beautiful city."},
      // With a noun in the ablative the adjective compares.
      {"Bu ev o evdən kiçikdir.", "This house is smaller than that house."},
  });
}

TEST_F(ShippedAttributes, ADemonstrativeBeforeTheAttributesIsTheSubject) {
  expectTranslations({
      {"Bu yeni evdir.", "This is a new house."},
      {"Bu pis fikirdir.", "This is a bad idea."},
      {"O yaxşı həkimdir.", "He is a good doctor."},
      {"O köhnə dostumdur.", "He is my old friend."},
      {"Bu böyük və gözəl evdir.", "This is a big and beautiful house."},
  });
}

TEST_F(ShippedAttributes, ChoxIsVeryBeforeAnAttributeAndManyBeforeANoun) {
  expectTranslations({
      {"Bu çox gözəl kitabdır.", "This is a very beautiful book."},
      {"Bu çox maraqlı kitabdır.", "This is a very interesting book."},
      {"Bu ev çox böyükdür.", "This house is very big."},
      {"Bu çox yaxşıdır.", "This is very good."},
      // Before an adverb, also one the verb after it chooses.
      {"O çox yaxşı oxuyur.", "He reads very well."},
      {"O çox tez gəldi.", "He came very quickly."},
      {"Çox kitab oxudum.", "I read many books."},
  });
}

TEST_F(ShippedAttributes, ABareNounBeforeAPossessedOneMakesACompound) {
  expectTranslations({
      {"Mən maşın qapısını açdım.", "I opened the car door."},
      {"Mən ev açarını itirdim.", "I lost the house key."},
      {"Biz şəhər parkında gəzdik.", "We walked in the city park."},
      {"Onlar kənd evlərini gördülər.", "They saw the village houses."},
      // A person before it is the owner.
      {"Ana uşağını sevir.", "The mother loves her child."},
  });
}

TEST_F(ShippedAttributes, AMisParticipleBeforeANounIsTheEnglishPastParticiple) {
  expectTranslations({
      {"Bişmiş yumurta yedim.", "I ate a cooked egg."},
      {"Onlar bişmiş ət yemədilər.", "They did not eat cooked meat."},
      {"Mən sınmış stəkanı atdım.", "I threw away the broken glass."},
      {"Uşaq sınmış oyuncaqla oynayır.", "The child plays with the broken toy."},
      {"Biz bağlanmış qapını açdıq.", "We opened the closed door."},
      // The passive, in the plural, and negated.
      {"Yazılmış məktubları oxudum.", "I read the written letters."},
      {"Oxunmuş kitabı qaytardım.", "I gave back the read book."},
      // "apar" is to take something or someone somewhere.
      {"Yazılmış məktubları apardım.", "I took the written letters."},
      {"Biz bişmiş əti apardıq.", "We took the cooked meat."},
      {"O, açılmamış məktubu oxudu.", "He read the unopened letter."},
      // The state an opening leaves is the adjective; its negation keeps the participle.
      {"Açılmış qapıdan girdik.", "We entered through the open door."},
      {"Açılmış pəncərələri bağladım.", "I closed the open windows."},
      // The past perfect of the passive stays the verb of its clause.
      {"Məktub yazılmışdı.", "The letter had been written."},
  });
}

}  // namespace
}  // namespace azen::testing
