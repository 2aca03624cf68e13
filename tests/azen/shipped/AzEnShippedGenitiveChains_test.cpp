// Genitive chains over the shipped tables through `TranslateAzEn`: a noun in the
// genitive and the noun it owns. A person owns with "'s" and keeps its own determiner
// ("atamın maşınını" "my father's car"), a thing with "of" ("evin qapısını" "the door
// of the house"); the bare -ı after a genitive is the possessive, not the accusative;
// a bare noun before a possessed one stays a compound. Sentences end in a verb: the
// copula is not this rule's business.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedGenitiveChains : public ShippedAzEnTest {};

TEST_F(ShippedGenitiveChains, APersonOwnsWithApostropheS) {
  expectTranslations({
      // The possessor's own possessive stays before it.
      {"Mən atamın maşınını gördüm.", "I saw my father's car."},
      {"Anamın bacısı gəldi.", "My mother's sister came."},
      // A consonant stem's bare -ı after the genitive: the possessive.
      {"Qardaşımın dostu gəldi.", "My brother's friend came."},
      // A person without a determiner takes "the"; a plural takes the apostrophe alone.
      {"Mən müəllimin kitabını oxudum.", "I read the teacher's book."},
      {"Qızın anası gəldi.", "The girl's mother came."},
      // A name the dictionary lacks keeps its genitive ending on its form: it is cut off.
      {"Rəşidin kitabını oxudum.", "I read Rəşid's book."},
      {"Mən Nərminənin evinə getdim.", "I went to Narmina's house."},
      {"Rəşid kitabını oxudu.", "Rəşid read his book."},
      // An adjective in the genitive takes its noun reading: the neighbour, not "adjacent".
      {"Qonşunun iti hürür.", "The neighbor's dog barks."},
      {"Qonşunun uşağı gəldi.", "The neighbor's child came."},
      {"Mən uşaqların oyuncaqlarını gördüm.", "I saw the children's toys."},
      // A possessed possessor takes its owner from the subject ("her mother's").
      {"Qız anasının kitabını oxudu.", "The girl read her mother's book."},
      // A case on the possessed noun goes before the whole phrase.
      {"Biz bacımın evinə getdik.", "We went to my sister's house."},
      {"Mən bacımın evində yaşayıram.", "I live in my sister's house."},
  });
}

TEST_F(ShippedGenitiveChains, AThingOwnsWithOf) {
  expectTranslations({
      {"Biz evin qapısını açdıq.", "We opened the door of the house."},
      {"Evin qapısı açıldı.", "The door of the house opened."},
      {"Mən kitabın adını bilmirəm.", "I do not know the name of the book."},
      {"Məktəbin müəllimləri gəldi.", "The teachers of the school came."},
      {"Mən şəhərin küçələrini sevirəm.", "I love the streets of the city."},
      // An adjective in -i ending the phrase is the possessed noun it comes from;
      // before a noun it stays the adjective.
      {"Biz şəhərin mərkəzində yaşayırıq.", "We live in the center of the city."},
      {"Mən şəhərin mərkəzinə getdim.", "I went to the center of the city."},
      // A place name from the dictionary takes no article.
      {"Mən Bakının mərkəzində yaşayıram.", "I live in the center of Baku."},
      // A noun the look-up took whole ("ayı" bear) is the possessed one after a genitive.
      {"Mən ilin son ayını sevirəm.", "I love the last month of the year."},
  });
}

TEST_F(ShippedGenitiveChains, KinshipCompoundsAreOneWord) {
  expectTranslations({
      // The possessive on the second half or on the first: "my cousin" both.
      {"Xala qızım gəldi.", "My cousin came."},
      {"Mən dayım oğlunu gördüm.", "I saw my cousin."},
      {"Mənim əmim oğlu var.", "I have a cousin."},
      {"Xala qızı gəldi.", "The cousin came."},
      // A genitive keeps its own reading: the aunt's daughter.
      {"Mən xalamın qızını gördüm.", "I saw my aunt's daughter."},
  });
}

TEST_F(ShippedGenitiveChains, CompoundsAndPostpositionsKeepTheirOwnReading) {
  expectTranslations({
      // No genitive: a compound, not an owner.
      {"Maşın qapısını açdı.", "He opened the car door."},
      {"Mən avtobus dayanacağında gözlədim.", "I waited at the bus stop."},
      // A postposition after the genitive governs it, with the genitive's own owner.
      {"Pişik stulun altında yatır.", "The cat sleeps under the chair."},
      {"Uşaq evin qarşısında oynayır.", "The child plays in front of the house."},
      {"Mən bankın yanında gözlədim.", "I waited beside the bank."},
      {"O, anasının yanına qaçdı.", "He ran to his mother."},
      {"Mən atamın yanında oturdum.", "I sat beside my father."},
      // A genitive pronoun is said by the noun's determiner alone.
      {"Onun kitabını oxudum.", "I read his book."},
  });
}

TEST_F(ShippedGenitiveChains, EachListedOwnerSaysItsOwnPossessive) {
  expectTranslations({
      {"Əlinin və Leylanın kitabları buradadır.", "Ali's and Leyla's books are here."},
      {"Qardaşımın və bacımın dostları gəldi.", "My brother's and sister's friends came."},
      {"Anamın və atamın evi böyükdür.", "My mother's and father's house is big."},
      // A thing owns with "of" and stays as it was.
      {"Evin və maşının qapısı açıqdır.", "The door of the house and car is open."},
      {"Atamın dostu gəldi.", "My father's friend came."},
  });
}

}  // namespace
}  // namespace azen::testing
