// Days of a month, "surprised by" and the verbs of "have a party", "have a shower", "go
// for a walk" through the shipped data. A day is written "mayın 5-də" however the
// English orders it ("on May 5", "on the 5th of May", "on 12 June"); the month "May"
// with its capital is no modal. A fixed verb with its noun takes the tense of "have"
// and its person, and plain "have" with a noun stays possession.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedDatesAndSetVerbs = ShippedEnAzSentenceTest;

TEST_F(ShippedDatesAndSetVerbs, ADayOfAMonthIsTheMonthsGenitiveAndTheDay) {
  const EnglishAzerbaijani cases[] = {
      {"We will meet on May 5.", "Biz mayın 5-də görüşəcəyik."},
      {"The meeting is on the 5th of May.", "Görüş mayın 5-dədir."},
      {"He was born on 12 June.", "O iyunun 12-də doğuldu."},
      {"We met on the 3rd of March.", "Biz martın 3-də görüşdük."},
      {"On May 5th, we went home.", "Mayın 5-də, biz evə getdik."},
      {"He came on the 2nd June.", "O iyunun 2-də gəldi."},
      {"I was born in May.", "Mən mayda doğuldum."},
      {"May I come in?", "Mən içəri gələ bilərəm?"},
      {"It may rain.", "Yağış yağa bilər."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedDatesAndSetVerbs, SurprisedByIsTheVerbWithTheDative) {
  const EnglishAzerbaijani cases[] = {
      {"She was surprised by the news.", "O, xəbərə təəccübləndi."},
      {"We were surprised at his answer.", "Biz onun cavabına təəccübləndik."},
      {"I am surprised by your words.", "Mən sözlərinə təəccüblənirəm."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedDatesAndSetVerbs, AVerbWithItsNounTakesTheTenseAndPerson) {
  const EnglishAzerbaijani cases[] = {
      {"They had a party last night.", "Onlar dünən gecə qonaqlıq verdilər."},
      {"We will have a party on Saturday.", "Biz şənbə günü qonaqlıq verəcəyik."},
      {"She usually has a shower in the morning.", "O, adətən səhər duş qəbul edir."},
      {"He takes a shower every morning.", "O, hər səhər duş qəbul edir."},
      {"After we ate, we went for a walk.", "Biz yedikdən sonra gəzməyə getdik."},
      {"Let's go for a walk.", "Gəzməyə gedək."},
      {"I have a car.", "Mənim maşınım var."},
      {"They had a house.", "Onların evi vardı."},
  };
  expectTranslations(cases);
}

// "has been" with a state or a place and "since" is a state that still holds: the
// present of be; without "since", and before "to" or an -ing form, the perfect stays.
TEST_F(ShippedDatesAndSetVerbs, BeenSinceIsTheStateThatStillHolds) {
  const EnglishAzerbaijani cases[] = {
      {"He's been here since Monday.", "O, bazar ertəsindən bəri buradadır."},
      {"He has been here since Monday.", "O, bazar ertəsindən bəri buradadır."},
      {"She's been ill since Friday.", "O, cümədən bəri xəstədir."},
      {"I have been busy since morning.", "Mən səhərdən bəri məşğulam."},
      {"I've been tired since yesterday.", "Mən dünəndən bəri yorğunam."},
      {"We have been at home since Sunday.", "Biz bazar günündən bəri evdəyik."},
      {"My sister has been ill since Friday.", "Bacım cümədən bəri xəstədir."},
      {"Has she been ill since Friday?", "O, cümədən bəri xəstədir?"},
      {"He has been to London.", "O, Londonda olmuşdur."},
      {"She has been ill.", "O, xəstə olmuşdur."},
      {"I have been working here since May.", "Mən maydan bəri burada işləyirəm."},
  };
  expectTranslations(cases);
}

// "free" of a person after be is "boş" (not busy), before a noun "azad"; "cook" with
// no object is "yemək bişir".
TEST_F(ShippedDatesAndSetVerbs, AnEverydayWordTakesItsSenseFromItsPlace) {
  const EnglishAzerbaijani cases[] = {
      {"When you are free, write to me.", "Sən boş olanda mənə yaz."},
      {"Are you free tomorrow?", "Sən sabah boşsan?"},
      {"This is a free country.", "Bu, azad bir ölkədir."},
      {"My wife was cooking.", "Arvadım yemək bişirirdi."},
      {"He is cooking.", "O yemək bişirir."},
      {"She cooked the fish.", "O, balığı bişirdi."},
  };
  expectTranslations(cases);
}

// A place owned by a noun in "'s" after be keeps the copula; after another verb it is
// the place alone.
TEST_F(ShippedDatesAndSetVerbs, APlaceOfAnOwnersNounAfterBeTakesTheCopula) {
  const EnglishAzerbaijani cases[] = {
      {"He is at his friend's house.", "O dostunun evindədir."},
      {"We are at my brother's house.", "Biz qardaşımın evindəyik."},
      {"The book is in my brother's room.", "Kitab qardaşımın otağındadır."},
      {"I am at my uncle's house.", "Mən əmimin evindəyəm."},
      {"I live in my brother's house.", "Mən qardaşımın evində yaşayıram."},
  };
  expectTranslations(cases);
}

// The person told is in the dative, also when it is "nobody", "everyone" or "someone";
// the object of another verb keeps the accusative.
TEST_F(ShippedDatesAndSetVerbs, ThePersonToldIsInTheDative) {
  const EnglishAzerbaijani cases[] = {
      {"I will tell nobody.", "Mən heç kimə deməyəcəyəm."},
      {"Don't tell anybody.", "Heç kimə demə."},
      {"I told everyone.", "Mən hamıya dedim."},
      {"Did you tell anyone?", "Sən kimsəyə dedin?"},
      {"I saw nobody.", "Mən heç kimi görmədim."},
      {"I love everyone.", "Mən hamını sevirəm."},
      {"Nobody will help you.", "Heç kim sənə kömək etməyəcək."},
  };
  expectTranslations(cases);
}

}  // namespace
