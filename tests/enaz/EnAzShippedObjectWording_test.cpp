// Writing the Azerbaijani of everyday objects through the shipped data: "any" in a
// question and under a negation, bare plural objects that name a kind, "like" with an
// -ing form, seeing a doctor and travelling around, a cousin said of a girl, "them all",
// a list that a dash closes, a noun before "of us", and a quantity before a list.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedObjectWording = ShippedEnAzSentenceTest;

// "any" with its noun: nothing of its own in a question, "heç bir" under a negation,
// the noun in the singular and without the accusative either way.
TEST_F(ShippedObjectWording, AnyBeforeANounCountsNothingInAQuestionAndIsHecBirUnderANegation) {
  const EnglishAzerbaijani cases[] = {
      {"Did you buy any apples?", "Sən alma aldın?"},
      {"I didn't buy any apples.", "Mən heç bir alma almadım."},
      {"Are there any eggs?", "Yumurta var?"},
      {"Are any eggs left?", "Yumurta qalıb?"},
      {"Do you have any books?", "Sənin kitabın var?"},
      {"We don't have any questions.", "Bizim heç bir sualımız yoxdur."},
      {"They didn't see any cars on the road.", "Onlar yolda heç bir maşın görmədilər."},
      {"He didn't make any mistakes.", "O, heç bir səhv etmədi."},
      {"Does Anar have any friends in Baku?", "Anarın Bakıda dostu var?"},
      {"Is there any milk?", "Süd var?"},
  };
  expectTranslations(cases);
}

// A bare plural object of an -ing form or of the plain present names a kind; a verb of
// liking, the past, a definite object and an example after the plural keep it.
TEST_F(ShippedObjectWording, ABarePluralObjectOfAnIngFormOrOfThePlainPresentNamesAKind) {
  const EnglishAzerbaijani cases[] = {
      {"I like reading books.", "Mən kitab oxumağı xoşlayıram."},
      {"She likes watching films.", "O, filmə baxmağı xoşlayır."},
      {"I read books every day.", "Mən hər gün kitab oxuyuram."},
      {"He doesn't read newspapers.", "O, qəzet oxumur."},
      {"My father collects stamps.", "Atam marka toplayır."},
      {"Do you eat vegetables?", "Sən tərəvəz yeyirsən?"},
      {"They sell flowers.", "Onlar gül satırlar."},
      {"I like apples.", "Mən almaları sevirəm."},
      {"She lit the candles.", "O, şamları yandırdı."},
      {"I visited cities like Baku.", "Mən Bakı kimi şəhərləri ziyarət etdim."},
  };
  expectTranslations(cases);
}

// "like" with an -ing form is xoşla, in every person, negated and asked.
TEST_F(ShippedObjectWording, LikeWithAnIngFormIsXoshla) {
  const EnglishAzerbaijani cases[] = {
      {"Do you like cooking?", "Sən yemək bişirməyi xoşlayırsan?"},
      {"We don't like waiting.", "Biz gözləməyi xoşlamırıq."},
  };
  expectTranslations(cases);
}

// Seeing a doctor is görün- with the dative; travelling around a place is gəz- with the
// accusative; "see" elsewhere stays gör (its participle too).
TEST_F(ShippedObjectWording, CommonVerbPhrasesOfEverydayLife) {
  const EnglishAzerbaijani cases[] = {
      {"You must see a doctor.", "Sən həkimə görünməlisən."},
      {"I will see a doctor tomorrow.", "Mən sabah həkimə görünəcəyəm."},
      {"You should see a dentist.", "Sən diş həkiminə görünməlisən."},
      {"The film we saw was good.", "Gördüyümüz film yaxşı idi."},
      {"I would travel around the world.", "Mən dünyanı gəzərdim."},
      {"They travel around the country.", "Onlar ölkəni gəzirlər."},
  };
  expectTranslations(cases);
}

// A cousin said of a girl or a woman is əmiqızı, of anyone else əmioğlu.
TEST_F(ShippedObjectWording, ACousinNamedAfterAGirlIsEmiqizi) {
  const EnglishAzerbaijani cases[] = {
      {"The girl who won the prize is my cousin.", "Mükafatı qazanan qız əmiqızımdır."},
      {"He is my cousin.", "O əmioğlumdur."},
  };
  expectTranslations(cases);
}

// "them all", "you all", "all of them": hamısı, hamınız in the case of the verb.
TEST_F(ShippedObjectWording, AllAfterAnObjectPronounIsHamisiOfThatPerson) {
  const EnglishAzerbaijani cases[] = {
      {"I bought them all.", "Mən hamısını aldım."},
      {"Take them all.", "Hamısını götür."},
      {"I love you all.", "Mən hamınızı sevirəm."},
      {"Take all of them.", "Hamısını götür."},
  };
  expectTranslations(cases);
}

// A list that a dash closes keeps its members in their order; a segment between two
// dashes or two commas still reads as before.
TEST_F(ShippedObjectWording, AListThatADashClosesKeepsItsOrder) {
  const EnglishAzerbaijani cases[] = {
      {"Bread, milk, eggs - buy them all.", "Çörək, süd, yumurtalar - hamısını al."},
      {"Pens, books, bags - we sell everything.", "Qələmlər, kitablar, çantalar - biz hər şeyi satırıq."},
      {"Ali - my friend - is here.", "Ali - dostum - buradadır."},
      {"My friend, a doctor, lives here.", "Həkim olan dostum burada yaşayır."},
  };
  expectTranslations(cases);
}

// A noun before "of us", "of me" takes the possessive of that person; before "of them"
// the third person's, and a pronoun before "of" keeps its own form.
TEST_F(ShippedObjectWording, ANounBeforeOfAndAPronounTakesThatPersonsPossessive) {
  const EnglishAzerbaijani cases[] = {
      {"Look at this photo of us.", "Bizim bu fotomuza bax."},
      {"This is a picture of me.", "Bu, mənim şəklimdir."},
      {"This is a photo of them.", "Bu, onların fotosudur."},
      {"He is a friend of us.", "O, bizim dostumuzdur."},
  };
  expectTranslations(cases);
}

// A quantity before the first member of a list leaves every bare member indefinite; a
// member with "the" or an owner keeps its case.
TEST_F(ShippedObjectWording, AQuantityBeforeAListMeasuresEveryBareMember) {
  const EnglishAzerbaijani cases[] = {
      {"Bring some bread, cheese and apples.", "Bir az çörək, pendir və alma gətir."},
      {"Buy some apples and oranges.", "Bir neçə alma və portağal al."},
      {"I bought some eggs, milk and apples.", "Mən bir neçə yumurta, süd və alma aldım."},
      {"I bought some bread and the apples.", "Mən bir az çörək və almaları aldım."},
      {"Bring some bread and my books.", "Bir az çörək və kitablarımı gətir."},
  };
  expectTranslations(cases);
}

// "each" last in the sentence, after a price or a number, is "hər biri" of the subject;
// before a noun it stays "hər", and before "of" "hər bir".
TEST_F(ShippedObjectWording, EachLastAfterANumberIsHerBiri) {
  const EnglishAzerbaijani cases[] = {
      {"The tickets cost forty dollars each.", "Biletlər hər biri qırx dollara başa gəlir."},
      {"The apples cost two manats each.", "Almalar hər biri iki manata başa gəlir."},
      {"They cost ten dollars each.", "Onlar hər biri on dollara başa gəlirlər."},
      {"Each student has a book.", "Hər tələbənin kitabı var."},
      {"Each day is different.", "Hər gün fərqlidir."},
      {"Each of them came.", "Onlardan hər biri gəldi."},
  };
  expectTranslations(cases);
}

}  // namespace
