// Coordinated words over the shipped tables: bare nouns joined as the object each take
// the article English wants, and "o" joined to another person is the pronoun "he";
// "al-" with a thing is "buy", with the nouns that say otherwise its own verb.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedCoordinatedPersonsObjects : public ShippedAzEnTest {};

// Each bare member of a coordinated object takes its own indefinite article: "a" or
// "an" for one countable thing, none for a mass noun or a plural; a list with commas
// too. A subject chain keeps "the".
TEST_F(ShippedCoordinatedPersonsObjects, EachBareObjectMemberTakesItsArticle) {
  expectTranslations({
      {"Mən alma və armud aldım.", "I bought an apple and a pear."},
      {"Kitab və qələm aldım.", "I bought a book and a pen."},
      {"Biz ev və maşın aldıq.", "We bought a house and a car."},
      {"Uşaq alma və armud yedi.", "The child ate an apple and a pear."},
      {"Mən alma, armud və gilas aldım.", "I bought an apple, a pear and a cherry."},
      {"Mən böyük alma və kiçik armud aldım.", "I bought a big apple and a small pear."},
      {"Mən çörək və su aldım.", "I bought bread and water."},
      {"Mən alma və armudlar aldım.", "I bought an apple and pears."},
      {"Mən qız və oğlan gördüm.", "I saw a girl and a boy."},
      {"Qız və oğlan kitab aldı.", "The girl and the boy bought a book."},
  });
}

// "al-" with a thing is "buy"; the nouns it is said with otherwise keep their object
// and choose the verb.
TEST_F(ShippedCoordinatedPersonsObjects, TakeWithAThingIsBuy) {
  expectTranslations({
      {"Mən ona kitab aldım.", "I bought him a book."},
      {"Kitabı al.", "Buy the book."},
      {"Mən məktub aldım.", "I received a letter."},
      {"Mən duş aldım.", "I took a shower."},
      {"O, mükafat aldı.", "He received an award."},
      {"O, icazə aldı.", "He got permission."},
      {"Mən qardaşımdan xəbər aldım.", "I heard from my brother."},
  });
}

// "o" joined to a person is "he", first or last in the coordination, with "və" or
// with the paired particle; a coordination naming a pronoun is the subject of a verb
// of "we" or "you", whatever its other members.
TEST_F(ShippedCoordinatedPersonsObjects, OJoinedToAPersonIsHe) {
  expectTranslations({
      {"O və mən gəldik.", "He and I came."},
      {"O da, mən də gəldik.", "He and I came."},
      {"O və qardaşım gəldi.", "He and my brother came."},
      {"O və onlar gəldilər.", "He and they came."},
      {"Mən və o gəldik.", "I and he came."},
      {"Sən də, o da gəlin.", "You and he come."},
      {"Sən və o gəldiniz.", "You and he came."},
      {"O və sən gəldiniz.", "He and you came."},
      {"Sən və o gəlməlisiniz.", "You and he must come."},
      {"Sən və Vüqar gəldiniz.", "You and Vugar came."},
      {"Mən və qardaşım gəldik.", "I and my brother came."},
      {"Mən və qardaşım evdəyik.", "I and my brother are at home."},
  });
  // Before a thing "o" still points at it.
  const std::string things = translatedText("Mən o və bu kitabı gördüm.");
  EXPECT_EQ(things.find("he"), std::string::npos) << things;
}

}  // namespace
}  // namespace azen::testing
