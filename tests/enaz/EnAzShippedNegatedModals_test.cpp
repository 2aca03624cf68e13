// Negated auxiliaries of necessity, of the future and of the past habit through the
// whole direction with the shipped data. "do not have to" and "need not" deny the
// necessity ("getməli deyiləm"), unlike "must not", the prohibition ("getməməliyəm");
// "not going to" negates the future of the verb after it; "was going to" is the future
// in the past. Each form is tried in every person, with a noun subject, in the past,
// in a question, with its contractions, with an object and before a second clause.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedNegatedModals = ShippedEnAzSentenceTest;

TEST_F(ShippedNegatedModals, NotHavingToDeniesTheNecessityInEveryPerson) {
  const EnglishAzerbaijani cases[] = {
      {"I don't have to go.", "Mən getməli deyiləm."},
      {"You don't have to come.", "Sən gəlməli deyilsən."},
      {"He doesn't have to work.", "O işləməli deyil."},
      {"She doesn't have to work.", "O işləməli deyil."},
      {"We do not have to go.", "Biz getməli deyilik."},
      {"They don't have to come.", "Onlar gəlməli deyillər."},
      {"My brother doesn't have to work.", "Qardaşım işləməli deyil."},
      {"The children don't have to sleep.", "Uşaqlar yatmalı deyillər."},
      {"You don't have to buy the book.", "Sən kitabı almalı deyilsən."},
      {"We do not have to go to school today.", "Biz bu gün məktəbə getməli deyilik."},
      {"I haven't got to go.", "Mən getməli deyiləm."},
      {"You don't have to be sad.", "Sən kədərli olmalı deyilsən."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedNegatedModals, NotNeedingToDeniesTheNecessity) {
  const EnglishAzerbaijani cases[] = {
      {"He does not need to go.", "O getməli deyil."},
      {"We don't need to hurry.", "Biz tələsməli deyilik."},
      {"I don't need to go.", "Mən getməli deyiləm."},
      {"My parents don't need to work.", "Valideynlərim işləməli deyillər."},
      {"You don't need to do it.", "Sən onu etməli deyilsən."},
      {"You needn't go.", "Sən getməli deyilsən."},
      {"He need not come.", "O gəlməli deyil."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedNegatedModals, NotHavingToInThePastTakesThePastOfDeyil) {
  const EnglishAzerbaijani cases[] = {
      {"I did not have to go.", "Mən getməli deyildim."},
      {"I didn't have to go.", "Mən getməli deyildim."},
      {"We did not have to wait.", "Biz gözləməli deyildik."},
      {"He didn't need to go.", "O getməli deyildi."},
      {"They did not need to work.", "Onlar işləməli deyildilər."},
      {"You didn't need to buy the book.", "Sən kitabı almalı deyildin."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedNegatedModals, QuestionsAndSecondClausesKeepTheDenial) {
  const EnglishAzerbaijani cases[] = {
      {"Do I have to go?", "Mən getməliyəm?"},
      {"Don't you have to work?", "Sən işləməli deyilsən?"},
      {"Doesn't he have to work?", "O işləməli deyil?"},
      {"I don't have to go, but he has to go.", "Mən getməli deyiləm, amma o getməlidir."},
      {"You don't have to wait, because the bus is late.",
       "Sən gözləməli deyilsən, çünki avtobus gecdir."},
      {"When he comes, I don't have to go.", "O gələndə mən getməli deyiləm."},
  };
  expectTranslations(cases);
}

// The prohibition and the positive forms around the denied necessity stay as they were;
// be after "have to" is the full verb, or before a participle the passive.
TEST_F(ShippedNegatedModals, MustNotAndThePositiveNecessityStay) {
  const EnglishAzerbaijani cases[] = {
      {"I must not go.", "Mən getməməliyəm."},
      {"You must not go.", "Sən getməməlisən."},
      {"He should not come.", "O gəlməməlidir."},
      {"I have to go.", "Mən getməliyəm."},
      {"He has to work.", "O işləməlidir."},
      {"He needs to go.", "O getməlidir."},
      {"I had to go.", "Mən getməliydim."},
      {"They had to work.", "Onlar işləməliydilər."},
      {"You have to be sad.", "Sən kədərli olmalısan."},
      {"I had to be here.", "Mən burada olmalıydım."},
      {"The door has to be closed.", "Qapı bağlanmalıdır."},
      {"The letters need to be written.", "Məktublar yazılmalıdır."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedNegatedModals, NotGoingToNegatesTheFuture) {
  const EnglishAzerbaijani cases[] = {
      {"I am not going to go.", "Mən getməyəcəyəm."},
      {"I'm not going to go.", "Mən getməyəcəyəm."},
      {"I'm not going to tell him.", "Mən ona deməyəcəyəm."},
      {"We aren't going to go.", "Biz getməyəcəyik."},
      {"They are not going to come.", "Onlar gəlməyəcəklər."},
      {"She isn't going to sing.", "O oxumayacaq."},
      {"Aren't you going to eat?", "Sən yeməyəcəksən?"},
      {"I am going to go.", "Mən gedəcəyəm."},
      {"Are you going to eat?", "Sən yeyəcəksən?"},
      {"I will not go.", "Mən getməyəcəyəm."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedNegatedModals, WasGoingToIsTheFutureInThePast) {
  const EnglishAzerbaijani cases[] = {
      {"I was going to go.", "Mən gedəcəkdim."},
      {"We were going to go.", "Biz gedəcəkdik."},
      {"I was going to call you.", "Mən sənə zəng edəcəkdim."},
      {"She was not going to come.", "O gəlməyəcəkdi."},
      {"He wasn't going to go.", "O getməyəcəkdi."},
      {"You weren't going to go.", "Sən getməyəcəkdin."},
      {"They weren't going to come.", "Onlar gəlməyəcəkdilər."},
      {"The boys were not going to play.", "Oğlanlar oynamayacaqdılar."},
  };
  expectTranslations(cases);
}

// "going to" before a place with an article or a possessive is the verb go with its
// direction, not the future: neither "not" nor "was" before it is lost.
TEST_F(ShippedNegatedModals, GoingToAPlaceIsTheVerbGo) {
  const EnglishAzerbaijani cases[] = {
      {"I am not going to the park.", "Mən parka getmirəm."},
      {"He was going to the shop.", "O, mağazaya gedirdi."},
      {"We were not going to the cinema.", "Biz kinoya getmirdik."},
      {"We are going to my house.", "Biz evimə gedirik."},
      {"They are going to a party.", "Onlar şənliyə gedirlər."},
      {"I am going to visit my friend.", "Mən dostumu ziyarət edəcəyəm."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedNegatedModals, DidNotUseToNegatesThePastHabit) {
  const EnglishAzerbaijani cases[] = {
      {"I used to go.", "Mən əvvəllər gedirdim."},
      {"I didn't use to go.", "Mən əvvəllər getmirdim."},
      {"She did not use to smoke.", "O, əvvəllər siqaret çəkmirdi."},
      {"They didn't use to work here.", "Onlar burada əvvəllər işləmirdilər."},
  };
  expectTranslations(cases);
}

}  // namespace
