// How the English is read where a word or a mark can stand for two things, through the
// shipped tables: a quoted title after a verb of reading, watching or singing names
// what it is and leaves its case to that noun, a title alone takes its endings after
// its closing quote; "there" after a noun and its "-ing" form is that participle's
// place, not "there is"; "without" before an "-ing" form is the converb -madan, before
// a noun the adjective in -sız; "as" a role, a time or a cause; "what kind of" and
// "what ... like" ask which one and how.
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
      {"He left without saying goodbye.", "O sağollaşmadan getdi."},
      {"She went out without taking her umbrella.", "O, çətirini götürmədən çölə çıxdı."},
      {"Do not leave without eating.", "Yemədən getmə."},
      {"They came without calling us.", "Onlar bizə zəng etmədən gəldilər."},
      {"I drink coffee without sugar.", "Mən şəkərsiz qəhvə içirəm."},
      {"We cannot live without water.", "Biz susuz yaşaya bilmirik."},
      {"She came without her husband.", "O, ərisiz gəldi."},
      {"He left without a word.", "O, sözsüz getdi."},
  });
}

// "as" before a noun with an article and no verb after it is the role "kimi"; before
// a subject, was or were and an "-ing" form it is the time during which (-arkən); before
// a subject and be with an adjective it stays the cause.
TEST_F(ShippedReadingKinds, AsIsARoleATimeOrACause) {
  expectTranslations({
      {"He works as a teacher.", "O, müəllim kimi işləyir."},
      {"She worked as a waitress last year.", "O, keçən il ofisiant kimi işlədi."},
      {"My brother does not work as a driver.", "Qardaşım sürücü kimi işləmir."},
      {"Do you work as a doctor?", "Sən həkim kimi işləyirsən?"},
      {"As I was leaving, the phone rang.", "Mən gedərkən telefon zəng çaldı."},
      {"The phone rang as I was leaving.", "Mən gedərkən telefon zəng çaldı."},
      {"As the children were sleeping, we watched TV.", "Uşaqlar yatarkən biz televizora baxdıq."},
      {"As I was tired, I went to bed.", "Mən yorğun olduğum üçün yatdım."},
  });
}

// "what kind of" asks which one; "what ... like" with be asks how a thing is, in the
// present, the past and the future; "like" of liking stays the verb.
TEST_F(ShippedReadingKinds, WhatKindOfAndWhatIsItLikeAskWhichAndHow) {
  expectTranslations({
      {"What kind of music do you like?", "Sən hansı musiqini bəyənirsən?"},
      {"What kinds of films does she watch?", "O, hansı filmlərə baxır?"},
      {"Which type of coffee do they drink?", "Onlar hansı qəhvəni içirlər?"},
      {"What kind of books did your father read?", "Atan hansı kitabları oxudu?"},
      {"What is the weather like?", "Hava necədir?"},
      {"What is your sister like?", "Bacın necədir?"},
      {"What was the film like?", "Film necə idi?"},
      {"What will the weather be like tomorrow?", "Hava sabah necə olacaq?"},
      {"What do you like?", "Sən nə bəyənirsən?"},
  });
}

// A question word before was or were and the subject: the subject first, the question
// word and "idi" with the subject's person after it.
TEST_F(ShippedReadingKinds, AQuestionWordBeforeAPastBeIsThePredicate) {
  expectTranslations({
      {"How was the film?", "Film necə idi?"},
      {"Where were you yesterday?", "Dünən sən harada idin?"},
      {"Where were they last night?", "Dünən gecə onlar harada idilər?"},
      {"Where was I?", "Mən harada idim?"},
      {"How were you?", "Sən necə idin?"},
      {"Where was your brother?", "Qardaşın harada idi?"},
      {"What was your name?", "Adın nə idi?"},
      {"How is the weather?", "Hava necədir?"},
  });
}

// A word that is a noun or a verb: first before is or was it is the subject noun;
// after a subject pronoun, "to" or an auxiliary the verb; with an article the noun.
TEST_F(ShippedReadingKinds, ANounOrVerbIsReadByItsPlace) {
  expectTranslations({
      {"Work is hard today.", "İş bu gün çətindir."},
      {"Love is blind.", "Sevgi kordur."},
      {"Help is coming.", "Kömək gəlir."},
      {"Change is good.", "Dəyişiklik yaxşıdır."},
      {"Work was hard yesterday.", "İş dünən çətin idi."},
      {"Light the candle.", "Şamı yandır."},
      {"We fish in the lake on Saturdays.", "Biz şənbə günləri göldə balıq tuturuq."},
      {"They fish every weekend.", "Onlar hər həftə sonu balıq tuturlar."},
      {"Do you fish?", "Sən balıq tutursan?"},
      {"I bought a fish.", "Mən balıq aldım."},
      {"I need to iron my shirt.", "Mən köynəyimi ütüləməliyəm."},
      {"She irons her clothes every Sunday.", "O, hər bazar günü paltarını ütüləyir."},
      {"The iron is hot.", "Dəmir istidir."},
  });
}

// "about" before "to" and a verb after be is what is about to happen: the future now,
// or the future in the past; before a number it is "təxminən", before a topic
// "haqqında".
TEST_F(ShippedReadingKinds, AboutToIsWhatIsGoingToHappen) {
  expectTranslations({
      {"I am about to leave.", "Mən indi gedəcəyəm."},
      {"The train is about to leave.", "Qatar indi gedəcək."},
      {"They are about to eat dinner.", "Onlar indi şam yeməyi yeyəcəklər."},
      {"Are you about to leave?", "Sən indi gedəcəksən?"},
      {"I am about to leave, wait for me.", "Mən indi gedəcəyəm, məni gözlə."},
      {"We were about to call you.", "Biz sənə zəng edəcəkdik."},
      {"She was about to cry.", "O ağlayacaqdı."},
      {"The book is about love.", "Kitab sevgi haqqındadır."},
      {"About fifty people came.", "Təxminən əlli insan gəldilər."},
  });
}

// A request for a measure of a thing ("a glass of water") keeps the measure with its
// noun, as a request for the thing alone does.
TEST_F(ShippedReadingKinds, ARequestForAMeasureOfAThingKeepsItsNoun) {
  expectTranslations({
      {"Can I have a glass of water?", "Bir stəkan su ala bilərəm?"},
      {"Can we have a cup of tea, please?", "Bir fincan çay ala bilərik, zəhmət olmasa?"},
      {"Can I have a piece of cake?", "Bir parça tort ala bilərəm?"},
      {"Can I have a coffee?", "Bir qəhvə ala bilərəm?"},
      {"Can we have the menu?", "Menyunu ala bilərik?"},
  });
}

// A verb that is transitive with an object and intransitive without one: close, as
// open; "great" after be is the praise "əla", before a noun the size "böyük".
TEST_F(ShippedReadingKinds, AWordTakesTheSenseOfItsPlace) {
  expectTranslations({
      {"What time does the shop close?", "Mağaza saat neçədə bağlanır?"},
      {"The door closed.", "Qapı bağlandı."},
      {"They closed the shop.", "Onlar mağazanı bağladılar."},
      {"Please close the window.", "Zəhmət olmasa, pəncərəni bağlayın."},
      {"The food is great.", "Yemək əladır."},
      {"You are great!", "Sən əlasan!"},
      {"It is a great city.", "Böyük bir şəhərdir."},
      {"The children liked the cooked fish.", "Uşaqlar bişirilmiş balığı sevdilər."},
      {"The fried fish was good.", "Qızardılmış balıq yaxşı idi."},
  });
}

}  // namespace
}  // namespace enaz::testing
