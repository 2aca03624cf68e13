// How the English is read where a word or a mark can stand for two things, through the
// shipped tables: a quoted title after a verb of reading, watching or singing names
// what it is and leaves its case to that noun, a title alone takes its endings after
// its closing quote; "there" after a noun and its "-ing" form is that participle's
// place, not "there is"; "without" before an "-ing" form is the converb -madan, before
// a noun the adjective in -sız.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedReadingKinds = ShippedEnAzSentenceTest;

// A title right after read, watch, sing, listen to: the quoted words keep their own
// form and the noun after them ("əsər", "film", "mahnı") takes the possessive and the
// case; in every tense, negated, asked and ordered.
TEST_F(ShippedReadingKinds, AQuotedTitleAfterAVerbOfReadingOrWatchingNamesWhatItIs) {
  expectTranslations({
      {"Have you read \"The Old Man and the Sea\"?", "Sən \"Qoca kişi və dəniz\" əsərini oxumusan?"},
      {"I read \"Ali and Nino\" twice.", "Mən \"Ali və Nino\" əsərini iki dəfə oxudum."},
      {"They are reading \"The Little Prince\".", "Onlar \"Kiçik şahzadə\" əsərini oxuyurlar."},
      {"I have never read \"Hamlet\".", "Mən heç vaxt \"Hamlet\" əsərini oxumamışam."},
      {"Read \"The Little Prince\" to your son.", "\"Kiçik şahzadə\" əsərini oğluna oxu."},
      {"We watched \"Titanic\" yesterday.", "Biz dünən \"Titanic\" filminə baxdıq."},
      {"We will not watch \"Avatar\" tonight.", "Biz bu gecə \"Avatar\" filminə baxmayacağıq."},
      {"I watched \"The Lion King\" with my kids.", "Mən uşaqlarımla \"Aslan kralı\" filminə baxdım."},
      {"She sang \"Happy Birthday\" to me.", "O, \"Ad günün mübarək\" mahnısını mənə oxudu."},
      {"I am listening to \"Yesterday\" now.", "Mən indi \"Dünən\" mahnısına qulaq asıram."},
  });
}

// One quoted word that is no noun or verb (an adverb, an interjection) before the noun
// that names it is that noun's name, not a word of the sentence.
TEST_F(ShippedReadingKinds, OneQuotedWordBeforeTheNounThatNamesItIsItsName) {
  expectTranslations({
      {"She loves the song \"Yesterday\".", "O, \"Dünən\" mahnısını sevir."},
      {"She loves the song \"Hello\".", "O, \"Salam\" mahnısını sevir."},
      {"Do you know the word \"hope\"?", "Sən \"ümid\" sözünü bilirsən?"},
  });
}

// A title with no noun to carry its case takes its endings after the closing quote,
// joined by a hyphen; quoted everyday words take them inside, and speech with its own
// mark is no title.
TEST_F(ShippedReadingKinds, ATitleAloneTakesItsEndingsAfterTheClosingQuote) {
  expectTranslations({
      {"My son loves \"Harry Potter\".", "Oğlum \"Harri Potter\"-i sevir."},
      {"I love \"Ali and Nino\".", "Mən \"Ali və Nino\"-nu sevirəm."},
      {"I will buy \"The Little Prince\" tomorrow.", "Mən sabah \"Kiçik şahzadə\"-ni alacağam."},
      {"My favourite film is \"Titanic\".", "Sevimli filmim \"Titanic\"-dir."},
      {"\"Ali and Nino\" is a famous novel.", "\"Ali və Nino\" məşhur bir romandır."},
      {"I saw \"the house (red) car\".", "Mən \"ev maşınını\" (qırmızı) gördüm."},
      {"He shouted \"Stop!\" and ran away.", "O, \"Dayan!\" qışqırdı və qaçdı."},
      {"She wrote \"Hi\" on the card.", "O, kartda \"Salam\" yazdı."},
  });
}

// "there" after a noun and its "-ing" form says where the participle is: the noun
// phrase stays whole, and "there is" of a thing that exists keeps its "var" elsewhere.
TEST_F(ShippedReadingKinds, ThereAfterAnIngFormIsItsPlace) {
  expectTranslations({
      {"The boys playing there are my sons.", "Orada oynayan oğlanlar oğullarım."},
      {"The girl waiting there was my sister.", "Orada gözləyən qız bacım idi."},
      {"There is a cat in the garden.", "Bağda bir pişik var."},
      {"In the building there is a shop.", "Binada bir mağaza var."},
      {"In the evening there was a party.", "Axşam bir şənlik var idi."},
  });
  EXPECT_EQ(translated("The man sitting there is my uncle.").rfind("Orada oturan kişi", 0), 0u);
}

// "without" before an "-ing" form is the negative converb -madan, with its object
// before it; before a noun, with or without a possessive, the noun in -sız.
TEST_F(ShippedReadingKinds, WithoutIsTheConverbBeforeAnIngFormAndSizBeforeANoun) {
  expectTranslations({
      {"He left without saying goodbye.", "O sağ ol demədən getdi."},
      {"She went out without taking her umbrella.", "O, çətirini götürmədən çölə çıxdı."},
      {"Do not leave without eating.", "Yemədən getmə."},
      {"They came without calling us.", "Onlar bizə zəng etmədən gəldilər."},
      {"I drink coffee without sugar.", "Mən şəkərsiz qəhvə içirəm."},
      {"We cannot live without water.", "Biz susuz yaşaya bilmirik."},
      {"She came without her husband.", "O, ərisiz gəldi."},
      {"He left without a word.", "O, sözsüz getdi."},
  });
}

}  // namespace
}  // namespace enaz::testing
