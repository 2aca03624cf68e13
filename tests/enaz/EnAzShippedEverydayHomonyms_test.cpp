// Everyday words of two classes or two tenses read by their neighbours through the
// shipped data: a verb or adjective first before its object is the imperative ("Clean
// your room"), a verb that is its own past ("read", "put", "cut") takes the past beside a
// time of the past, a verb or noun after an auxiliary and "not" is the verb ("It didn't
// rain"), a word in -s after be is the predicate noun ("are nurses"), "broken" after be
// is the state ("sınıqdır") and before "by" or in a question of "when" the passive, and
// "break" without an object is "sın".
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedEverydayHomonyms = ShippedEnAzSentenceTest;

TEST_F(ShippedEverydayHomonyms, AVerbOrAdjectiveFirstBeforeItsObjectIsTheImperative) {
  const EnglishAzerbaijani cases[] = {
      {"Clean your room now.", "İndi otağını təmizlə."},
      {"Clean it.", "Onu təmizlə."},
      {"Clean them now.", "İndi onları təmizlə."},
      {"Clean your shoes, please.", "Ayaqqabılarını təmizlə, zəhmət olmasa."},
      {"Open your book.", "Kitabını aç."},
      {"Clean the kitchen.", "Mətbəxi təmizlə."},
      {"Clean rooms are nice.", "Təmiz otaqlar gözəldir."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydayHomonyms, AVerbThatIsItsOwnPastTakesThePastBesideATimeOfThePast) {
  const EnglishAzerbaijani cases[] = {
      {"I read that book last year.", "Mən keçən il o kitabı oxudum."},
      {"I read the letter yesterday.", "Mən dünən məktubu oxudum."},
      {"We read the letter yesterday.", "Biz dünən məktubu oxuduq."},
      {"We put the boxes in the car last night.", "Biz dünən gecə qutuları maşına qoyduq."},
      {"Yesterday I cut my finger.", "Dünən mən barmağımı kəsdim."},
      {"You put it there last week.", "Sən keçən həftə orada onu qoydun."},
      {"Did you read it yesterday?", "Sən dünən onu oxudun?"},
      {"I read books every day.", "Mən hər gün kitab oxuyuram."},
      {"I will read it tomorrow.", "Mən sabah onu oxuyacağam."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydayHomonyms, AWordAfterAnAuxiliaryAndNotIsTheVerb) {
  const EnglishAzerbaijani cases[] = {
      {"It didn't rain.", "Yağış yağmadı."},
      {"It won't rain tomorrow.", "Sabah yağış yağmayacaq."},
      {"I don't play football.", "Mən futbol oynamıram."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydayHomonyms, BreakAndBrokenByTheirNeighbours) {
  const EnglishAzerbaijani cases[] = {
      {"The glass broke.", "Stəkan sındı."},
      {"The cups broke.", "Fincanlar sındı."},
      {"He broke the glass.", "O, stəkanı sındırdı."},
      {"My phone is broken.", "Telefonum sınıqdır."},
      {"The phones are broken.", "Telefonlar sınıqdır."},
      {"My phone was broken.", "Telefonum sınıq idi."},
      {"Is your phone broken?", "Telefonun sınıqdır?"},
      {"The window was broken by the boy.", "Pəncərə oğlan tərəfindən sındırıldı."},
      {"When was the window broken?", "Pəncərə nə vaxt sındırıldı?"},
      {"The broken window is here.", "Sındırılmış pəncərə buradadır."},
      {"He has broken his leg.", "O, ayağını sındırmışdır."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydayHomonyms, AWordInSAfterBeIsThePredicateNoun) {
  const EnglishAzerbaijani cases[] = {
      {"They are cooks.", "Onlar aşpazdırlar."},
      {"Are they nurses?", "Onlar tibb bacısıdırlar?"},
      {"She was a nurse.", "O tibb bacısı idi."},
      {"We are guides in this museum.", "Biz bu muzeydə bələdçiyik."},
  };
  expectTranslations(cases);
}

}  // namespace
