// Possession over the shipped tables through `TranslateAzEn`: the third person
// possessive -(s)ı takes its owner from the subject ("his", "her" by the person marks
// of the word list, "its", "their") or from the verb, a genitive pronoun before the
// noun says the owner itself, the noun before "var"/"yox" with its genitive becomes a
// have-construction, "var" without an owner says "there is", and the verb "yaz" keeps
// its reading before verb suffixes while "yazda" stays the season. The sentences are
// chosen with few bare nouns: the English article is not this rule's business.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedPossession : public ShippedAzEnTest {};

TEST_F(ShippedPossession, ThirdPersonPossessiveTakesTheSubjectAsOwner) {
  expectTranslations({
      // A plural subject, a plural pronoun: "their".
      {"Tələbələr məktublarını yazdılar.", "The students wrote their letters."},
      {"Onlar evlərinə getdilər.", "They went to their houses."},
      {"Uşaqlar otaqlarında oynayırlar.", "The children play in their rooms."},
      // A person noun: "his"; one marked female: "her"; "o": "his".
      {"Atam maşınını satdı.", "My father sold his car."},
      {"Bacım kitabını oxuyur.", "My sister reads her book."},
      {"Ana uşağını sevir.", "The mother loves her child."},
      {"O, kitabını oxuyur.", "He reads his book."},
      {"Bacılarım otaqlarında oxuyurlar.", "My sisters read in their rooms."},
      // A word the dictionary lacks is most often a name: "his".
      {"Rəşid kitabını oxudu.", "Rəşid read his book."},
      // A thing: "its"; right before the possessed noun it is a compound's first half.
      {"Şirkət öz işçilərinə pul verdi.", "The company gave money to its own workers."},
      {"Maşın qapısını açdı.", "He opened the car door."},
      // The cases keep their words before the determiner.
      {"Qız anasına zəng edir.", "The girl calls her mother."},
      // No subject word: the verb's person. "I" owns no -(s)ı: someone else, "his".
      {"Kitabını oxuyur.", "He reads his book."},
      {"Məktublarını yazdılar.", "They wrote their letters."},
      {"Kitabını oxudum.", "I read his book."},
      {"Mən evinə getdim.", "I went to his house."},
      {"Mən atası ilə danışdım.", "I spoke with his father."},
      // A genitive pronoun names the owner itself.
      {"Mən onun kitabını oxudum.", "I read his book."},
      {"Onların evinə getdik.", "We went to their house."},
      // After "sənin" the ending is "your", written like "his" + the accusative.
      {"Sənin kitabını oxudum.", "I read your book."},
      {"Sənin evinə gəldim.", "I came to your house."},
      {"Sizin kitabınızı oxudum.", "I read your book."},
      // Speech leaves the possessive out after a genitive pronoun: the pronoun's.
      {"Onların kəndinə getdik.", "We went to their village."},
      {"Bizim evdə üç otaq var.", "There are three rooms in our house."},
  });
}

TEST_F(ShippedPossession, ThePossessedNounBeforeVarOrYoxIsAHaveConstruction) {
  expectTranslations({
      {"Onların iki uşağı var.", "They have two children."},
      {"Mənim bir bacım var.", "I have a sister."},
      {"Onun maşını yoxdur.", "He does not have a car."},
      {"Bizim evimiz var.", "We have a house."},
      {"Sənin kitabın var.", "You have a book."},
      {"Mənim üç qardaşım var.", "I have three brothers."},
      {"Bizim maşınımız yoxdur.", "We do not have a car."},
      {"Onların evi var.", "They have a house."},
      {"Atamın maşını var.", "My father has a car."},
      {"Qardaşımın iki oğlu var.", "My brother has two sons."},
      {"Mənim böyük evim var.", "I have a big house."},
      {"Onun almaları yoxdur.", "He does not have apples."},
      // The possessive alone names the owner; the third person's is "he".
      {"Bacım var.", "I have a sister."},
      {"Bacısı var.", "He has a sister."},
      {"Bilirəm ki, onun bacısı var.", "I know that he has a sister."},
      // A bare noun before the possessed one makes a compound, which has no owner.
      {"Bağda alma ağacları var.", "There are apple trees in the garden."},
      {"İki qardaşım var.", "I have two brothers."},
      {"Maşınımız yoxdur.", "We do not have a car."},
      {"Kitabın var?", "Do you have a book?"},
      // A mass noun takes no "a".
      {"Vaxtım yoxdur.", "I do not have time."},
      {"Mənim pulum yoxdur.", "I do not have money."},
      {"Mənim ev tapşırığım var.", "I have homework."},
      // "an" by the sound of the word.
      {"Mənim bir almam var.", "I have an apple."},
      {"Mənim universitetim var.", "I have a university."},
  });
}

TEST_F(ShippedPossession, QuantityWordsInsideTheClauseAreNoHavePredicate) {
  // "çox" before the verb is "much" (its English is not settled here): the possessed
  // object before it keeps its owner and no "have" comes in.
  const std::string got = translatedText("Qız anasını çox sevir.");
  EXPECT_NE(got.find("loves her mother"), std::string::npos) << got;
  EXPECT_EQ(got.find("have"), std::string::npos) << got;
}

TEST_F(ShippedPossession, TheImpliedOwnerNeedsAFreeSlot) {
  // 198 words leave the clause arrays room for the owner's slot; 199 fill them, and
  // the possessive keeps its own English instead.
  const auto clause = [](int adverbs) {
    std::string text;
    // An adverb with no other reading ("yaxşı" is "good" before a noun).
    for (int k = 0; k < adverbs; ++k) text += "indi ";
    return text + "bacım var.";
  };
  const std::string roomy = translatedText(clause(196));
  EXPECT_NE(roomy.find("I have a sister"), std::string::npos) << roomy;
  const std::string full = translatedText(clause(197));
  EXPECT_NE(full.find("my sister"), std::string::npos) << full;
  EXPECT_EQ(full.find("have"), std::string::npos) << full;
}

TEST_F(ShippedPossession, VarWithoutAnOwnerSaysThereIs) {
  expectTranslations({
      {"Evdə pişik var.", "There is a cat in the house."},
      {"Bağda ağaclar var.", "There are trees in the garden."},
      {"Sinifdə otuz şagird var.", "There are thirty pupils in the class."},
      {"Evdə pişik yoxdur.", "There is no cat in the house."},
      {"Otaqda stullar yoxdur.", "There are no chairs in the room."},
      // "yox" as an answer stays itself.
      {"Yox, mən gəlmədim.", "No, I did not come."},
  });
}

// "idi" after "var" or "yox" puts the construction in the past.
TEST_F(ShippedPossession, VarIdiIsThePast) {
  expectTranslations({
      {"Mənim maşınım var idi.", "I had a car."},
      {"Mənim maşınım yox idi.", "I did not have a car."},
      {"Onun bacısı var idi.", "He had a sister."},
      {"Onların iki uşağı var idi.", "They had two children."},
      {"Evdə kitab var idi.", "There was a book in the house."},
      {"Sinifdə otuz şagird var idi.", "There were thirty pupils in the class."},
      {"Evdə pişik yox idi.", "There was no cat in the house."},
  });
}

TEST_F(ShippedPossession, VerbSuffixesKeepTheVerbReadingOfAHomonym) {
  expectTranslations({
      {"Mən yazdım.", "I wrote."},
      {"Onlar yazırlar.", "They write."},
      {"Sən məktubu yazacaqsan.", "You will write the letter."},
      {"O, məktubu yazır.", "He writes the letter."},
      {"Biz yazda gəldik.", "We came in the spring."},
  });
}

// Possessed nouns of one owner joined by "və" before "var" are the things the owner
// has, each with its number or article, with or without the genitive.
TEST_F(ShippedPossession, CoordinatedThingsHad) {
  expectTranslations({
      {"Mənim qardaşım və bacım var.", "I have a brother and a sister."},
      {"Bizim üç oğlumuz və iki qızımız var.", "We have three sons and two daughters."},
      {"Onun maşını və evi var.", "He has a car and a house."},
      {"Anarın iti və pişiyi var.", "Anar has a dog and a cat."},
      {"Mənim bir qardaşım var.", "I have a brother."},
  });
}

// A noun whose third-person possessive found its owner is the subject of a predicate.
TEST_F(ShippedPossession, ANounOfAKnownOwnerIsTheSubject) {
  expectTranslations({
      {"Onların evi böyükdür.", "Their house is big."},
      {"Onun kitabı haradadır?", "Where is his book?"},
      {"Onun maşını məktəbin yanındadır.", "His car is beside the school."},
  });
}

}  // namespace
}  // namespace azen::testing
