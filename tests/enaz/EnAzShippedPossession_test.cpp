// Possession and plural agreement through the whole direction with the shipped data:
// a possessive determiner becomes the possessive suffix of its noun, a plural subject
// naming people gives its verb the plural person ending, "have" before a noun phrase
// is possession (the owner in the genitive, the thing owned with the owner's
// possessive, "var"), and a numeral keeps its noun singular.
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzQrafematikTehlil.h"
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "ShippedEnAz.h"
#include "common/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

using ShippedPossession = ShippedEnAzSentenceTest;

// "his" or "her" in a clause of "I", "you" or "we" names an owner who is no subject:
// the pronoun "onun" stays before the possessed noun, in a statement, a question, the
// negative, the future, with an adjective or a compound between; with a subject of the
// third person the owner is the subject and only the suffix speaks.
TEST_F(ShippedPossession, AThirdPersonOwnerBesideAnotherSubjectKeepsOnun) {
  expectTranslations({
      {"I don’t know her phone number.", "Mən onun telefon nömrəsini bilmirəm."},
      {"I saw his car.", "Mən onun maşınını gördüm."},
      {"We met his father in Baku.", "Biz Bakıda onun atası ilə görüşdük."},
      {"Did you see her new dress?", "Sən onun yeni paltarını gördün?"},
      {"I won't forget his words.", "Mən onun sözlərini unutmayacağam."},
      {"He loves his work.", "O, işini sevir."},
      {"Anar knows her phone number.", "Anar telefon nömrəsini bilir."},
      {"My car is bigger than his car.", "Mənim maşınım onun maşınından böyükdür."},
  });
}

// A list of bare plural objects names kinds: every member stands without plural and
// accusative, in every person, tense, the negative and a question; a verb of liking,
// an article, a possessive or a single plural object keep them.
TEST_F(ShippedPossession, AListOfBarePluralObjectsIsSingularAndIndefinite) {
  expectTranslations({
      {"I bought apples, oranges and bananas.", "Mən alma, portağal və banan aldım."},
      {"She sells flowers and fruits.", "O, gül və meyvə satır."},
      {"They didn't buy books and pens.", "Onlar kitab və qələm almadılar."},
      {"We will buy bread and eggs.", "Biz çörək və yumurta alacağıq."},
      {"Anar bought apples and oranges.", "Anar alma və portağal aldı."},
      {"I like apples and oranges.", "Mən almaları və portağalları sevirəm."},
      {"I bought the apples and the oranges.", "Mən almaları və portağalları aldım."},
      {"I bought my books and pens.", "Mən kitablarımı və qələmlərimi aldım."},
      {"I bought apples.", "Mən almaları aldım."},
  });
}

// The determiner gives no word of its own: its person and number choose the
// possessive suffix, also through an adjective, before a case ending and on a plural
// noun; "their" is the plural possessive -ları; "her" is the possessive before a noun
// and the personal pronoun elsewhere; a possessed owner with "'s" takes the genitive
// after its possessive; "his" and "her" after "I", "you" or "we" keep "onun" (below).
TEST_F(ShippedPossession, PossessiveDeterminersBecomeThePossessiveSuffixOfTheirNoun) {
  expectTranslations({
      {"My father works in the bank.", "Atam bankda işləyir."},
      {"Your brother speaks slowly.", "Qardaşın yavaş danışır."},
      {"His mother lives in the village.", "Anası kənddə yaşayır."},
      {"Their teacher reads a book.", "Müəllimləri kitab oxuyur."},
      {"I read my book.", "Mən kitabımı oxuyuram."},
      {"We love our children.", "Biz uşaqlarımızı sevirik."},
      {"My sisters live in the city.", "Bacılarım şəhərdə yaşayırlar."},
      {"The students read their books.", "Tələbələr kitablarını oxuyurlar."},
      {"She loves her mother.", "O, anasını sevir."},
      {"She reads her book.", "O, kitabını oxuyur."},
      {"I like her work.", "Mən onun işini bəyənirəm."},
      {"I saw her.", "Mən onu gördüm."},
      {"I saw my brother's car.", "Mən qardaşımın maşınını gördüm."},
      {"My father's house stands near the river.", "Atamın evi çayın yaxınlığında durur."},
  });
}

// A noun in the genitive names its possessor itself: the thing owned takes the third
// person singular possessive whatever the owner's number (uşaqların anası), and stays
// plural only when it is a plural itself (uşaqların oyuncaqları); "their" alone gives
// the plural possessive (evləri).
TEST_F(ShippedPossession, APluralOwnerInTheGenitiveGivesTheThirdPersonSingular) {
  expectTranslations({
      {"The children's mother is kind.", "Uşaqların anası mehribandır."},
      {"I know the women's names.", "Mən qadınların adlarını bilirəm."},
      {"The men's office is small.", "Kişilərin ofisi kiçikdir."},
      {"I met the women's teacher.", "Mən qadınların müəllimi ilə görüşdüm."},
      {"The children's toys are old.", "Uşaqların oyuncaqları köhnədir."},
      {"Their garden is small.", "Bağları kiçikdir."},
  });
}

// A regular plural with the apostrophe after its -s owns the noun after it: the plural
// in the genitive ("müəllimlərin"), also as an object's owner and after a possessive
// determiner.
TEST_F(ShippedPossession, APluralWithTheApostropheIsThePluralGenitive) {
  expectTranslations({
      {"The teachers' room is big.", "Müəllimlərin otağı böyükdür."},
      {"I saw the boys' bikes.", "Mən oğlanların velosipedlərini gördüm."},
      {"The dogs' food is here.", "İtlərin yeməyi buradadır."},
      {"My parents' house is old.", "Valideynlərimin evi köhnədir."},
  });
}

// A plural subject that names people (a regular plural, an irregular one, one with a
// possessive) takes the plural person ending in the present and the past; a plural of
// things does not.
TEST_F(ShippedPossession, APluralSubjectNamingPeopleTakesThePluralPersonEnding) {
  expectTranslations({
      {"The boys play in the garden.", "Oğlanlar bağda oynayırlar."},
      {"The women work in the hospital.", "Qadınlar xəstəxanada işləyirlər."},
      {"Our friends live in the city.", "Dostlarımız şəhərdə yaşayırlar."},
      {"Their children play in the garden.", "Uşaqları bağda oynayırlar."},
      {"The doctors work in the hospital.", "Həkimlər xəstəxanada işləyirlər."},
      {"The trees grow slowly.", "Ağaclar yavaş böyüyür."},
      {"The cats sleep.", "Pişiklər yatır."},
  });
}

// "have" before a noun phrase: the owner in the genitive ("mənim", "bizim" for the
// first person), the thing owned with the owner's possessive, the predicate "var"
// without a person of its own, "vardı" in the past; a numeral keeps the noun singular.
TEST_F(ShippedPossession, HaveBeforeANounPhraseIsPossession) {
  expectTranslations({
      {"I have a brother.", "Mənim qardaşım var."},
      {"We have a big house.", "Bizim böyük bir evimiz var."},
      {"You have a car.", "Sənin maşının var."},
      {"The boy has a dog.", "Oğlanın iti var."},
      {"She has three sisters.", "Onun üç bacısı var."},
      {"The boy has two books.", "Oğlanın iki kitabı var."},
      {"They had two children.", "Onların iki uşağı vardı."},
      {"I had a dog.", "Mənim itim vardı."},
  });
}

// A numeral or a quantifier keeps its noun singular, for a regular and an irregular
// plural; the verb of such a subject naming people still takes the plural ending.
TEST_F(ShippedPossession, ANumeralOrQuantifierKeepsItsNounSingular) {
  expectTranslations({
      {"Two women work in the hospital.", "İki qadın xəstəxanada işləyirlər."},
      {"Three children play in the garden.", "Üç uşaq bağda oynayırlar."},
      {"Several boys play in the garden.", "Bir neçə oğlan bağda oynayırlar."},
      {"The boy has many books.", "Oğlanın çox kitabı var."},
      {"We have a lot of friends.", "Bizim çoxlu dostumuz var."},
      {"People live in the city.", "İnsanlar şəhərdə yaşayırlar."},
  });
}

// The object of a transitive verb takes the accusative when it is definite or
// possessed, and none when it has the indefinite article.
TEST_F(ShippedPossession, OnlyADefiniteOrPossessedObjectTakesTheAccusative) {
  expectTranslations({
      {"My brother is reading a newspaper.", "Qardaşım qəzet oxuyur."},
      {"My brother is reading the newspaper.", "Qardaşım qəzeti oxuyur."},
      {"Our teacher reads a book.", "Müəllimimiz kitab oxuyur."},
      {"Our teacher reads the book.", "Müəllimimiz kitabı oxuyur."},
      {"My sister wrote a letter.", "Bacım məktub yazdı."},
      {"My sister wrote her letter.", "Bacım məktubunu yazdı."},
  });
}

// A prepositional phrase after an object with "a" leaves it indefinite (kitab yazdı);
// one with "the" keeps the accusative, and an object of "of" is possessed and keeps it.
TEST_F(ShippedPossession, AnIndefiniteObjectBeforeAPrepositionalPhrase) {
  expectTranslations({
      {"She wrote a letter about her trip.", "O, səfəri haqqında məktub yazdı."},
      {"She bought a dress for her daughter.", "O, qızı üçün paltar aldı."},
      {"I found a key under the table.", "Mən stolun altında açar tapdım."},
      {"He read the story about the war.", "O, müharibə haqqında hekayəni oxudu."},
      {"I saw a picture of his house.", "Mən onun evinin şəklini gördüm."},
  });
}

// "have", "has" and "had" are the full verb before a noun phrase (also after an adverb) and
// stay the auxiliary before a participle or "to"; "do" after its subject and before its
// object is the full verb ("Mən işimi edirəm"). "her" is the
// possessive determiner before a noun and the personal pronoun elsewhere.
TEST_F(ShippedPossession, HaveAndHerAreReadByTheWordsAfterThem) {
  struct Case {
    const char* text;
    std::vector<std::string> codes;  // of the words left after the articles
  };
  const std::vector<Case> cases = {
      {"They have two children", {"003361", "001000", "006000", "002000"}},
      {"She has a car", {"003361", "001000", "002000"}},
      {"We have some bread", {"003361", "001000", "006000", "002000"}},
      {"I have seen the film", {"003361", "001500", "001000", "002000"}},
      {"They had a car", {"003361", "001000", "002000"}},
      {"She had seen the film", {"003361", "001500", "001000", "002000"}},
      {"I have never seen the sea", {"003361", "001500", "005021", "001000", "002000"}},
      {"We have to go", {"003361", "001500", "007000", "001000"}},
      {"I do my work", {"003361", "001000", "003100", "002000"}},
      {"She reads her book", {"003361", "001000", "003100", "002000"}},
      {"Her brother works", {"003100", "002000", "001000"}},
      {"I saw her", {"003361", "001000010", "003361"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(codesAfterHomonymRules(c.text), c.codes);
  }
}
