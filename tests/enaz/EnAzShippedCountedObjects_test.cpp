// Objects counted by a numeral and the everyday words of family and school through the
// shipped data. A numeral with no article, determiner or owner before its noun says how
// many, not which: the verb gives no accusative ("otuz altı yumurta aldım"); with "the",
// a possessive or "of" the object stays definite. "about" before a numeral is a rough
// number ("təxminən iyirmi").
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedCountedObjects = ShippedEnAzSentenceTest;

TEST_F(ShippedCountedObjects, ANumeralAloneMakesTheObjectIndefinite) {
  const EnglishAzerbaijani cases[] = {
      {"I bought thirty-six eggs.", "Mən otuz altı yumurta aldım."},
      {"She has written three letters.", "O, üç məktub yazmışdır."},
      {"He ate five apples.", "O, beş alma yedi."},
      {"I read two books last week.", "Mən keçən həftə iki kitab oxudum."},
      {"We bought two kilos of apples.", "Biz iki kilo alma aldıq."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedCountedObjects, AnArticleAnOwnerOrOfKeepsTheObjectDefinite) {
  const EnglishAzerbaijani cases[] = {
      {"I saw my two friends.", "Mən iki dostumu gördüm."},
      {"I bought his three books.", "Mən onun üç kitabını aldım."},
      {"I bought the three books.", "Mən üç kitabı aldım."},
      {"I saw two of them.", "Mən onlardan ikisini gördüm."},
  };
  expectTranslations(cases);
}

// A bare plural after its adjective names no particular things: no accusative; "the",
// a possessive or a verb of liking keeps it.
TEST_F(ShippedCountedObjects, ABarePluralAfterItsAdjectiveIsIndefinite) {
  const EnglishAzerbaijani cases[] = {
      {"The women bought new dresses.", "Qadınlar yeni paltarlar aldılar."},
      {"We sold old books.", "Biz köhnə kitablar satdıq."},
      {"He bought new shoes yesterday.", "O, dünən yeni ayaqqabılar aldı."},
      {"She bought the new dresses.", "O, yeni paltarları aldı."},
      {"I bought my new shoes.", "Mən yeni ayaqqabılarımı aldım."},
      {"I like red apples.", "Mən qırmızı almaları sevirəm."},
      {"I love old films.", "Mən köhnə filmləri sevirəm."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedCountedObjects, AboutBeforeANumeralIsARoughNumber) {
  const EnglishAzerbaijani cases[] = {
      {"About twenty people came to the wedding.", "Təxminən iyirmi insan toya gəldilər."},
      {"We talked about the film.", "Biz film haqqında danışdıq."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedCountedObjects, WordsOfFamilySchoolAndTime) {
  const EnglishAzerbaijani cases[] = {
      {"My mother-in-law lives with us.", "Qayınanam bizimlə yaşayır."},
      {"My father-in-law is a doctor.", "Qayınatam həkimdir."},
      {"Mrs. Hasanova is our headmaster.", "Xanım Hasanova direktorumuzdur."},
      {"I met my classmate.", "Mən sinif yoldaşımla görüşdüm."},
      {"I need a new phone charger.", "Mənə yeni bir telefon şarj cihazı lazımdır."},
      {"He came home at midnight.", "O, gecəyarısı evə gəldi."},
      {"We eat at noon.", "Biz günorta yeyirik."},
  };
  expectTranslations(cases);
}

}  // namespace

namespace {

using ShippedPossessiveOverAList = ShippedEnAzSentenceTest;

// A possessive determiner before the first of two nouns owns the second too when that
// one stands bare: "qardaşım və bacım"; a name, a noun with an article or a possessive
// of its own keeps what it has.
TEST_F(ShippedPossessiveOverAList, ADeterminerOwnsBothMembers) {
  const EnglishAzerbaijani cases[] = {
      {"My brother and sister live in Baku.", "Qardaşım və bacım Bakıda yaşayırlar."},
      {"Our teachers and parents were at the concert.", "Müəllimlərimiz və valideynlərimiz konsertdə idilər."},
      {"His wife and children came.", "Arvadı və uşaqları gəldilər."},
      {"Your book and pen are here.", "Kitabın və qələmin buradadırlar."},
      {"My uncle and aunt have a big garden there.", "Əmimin və xalamın orada böyük bir bağı var."},
      {"My brother and Anar came.", "Qardaşım və Anar gəldilər."},
      {"My brother and Mary came.", "Qardaşım və Meri gəldilər."},
  };
  expectTranslations(cases);
}

}  // namespace
