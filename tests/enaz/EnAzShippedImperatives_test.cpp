// Imperatives of more than one verb and negated imperatives after "please" and "let us"
// through the shipped data. Every verb of an imperative joined by "and" is an imperative
// ("Bura gəl və otur"), a verb with an object of its own after a verb that takes none
// is a clause of its own that keeps its object ("Otur və mənə qulaq as"), "please" makes
// every verb polite, and "please do not" and "let us not" deny the polite imperative and
// the first person plural ("getməyin", "getməyək"). Statements of the same shape keep
// their tense and person.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedImperatives = ShippedEnAzSentenceTest;

TEST_F(ShippedImperatives, EveryVerbOfAnImperativeListIsAnImperative) {
  const EnglishAzerbaijani cases[] = {
      {"Come here and sit down.", "Bura gəl və otur."},
      {"Sit down and listen to me.", "Otur və mənə qulaq as."},
      {"Come here and help me.", "Bura gəl və mənə kömək et."},
      {"Sit down and help me.", "Otur və mənə kömək et."},
      {"Wash your hands and eat your soup.", "Əllərini yu və şorbanı ye."},
      {"Go home and sleep.", "Evə get və yat."},
      {"Take your bag and go home.", "Çantanı götür və evə get."},
      {"Come here and tell me the truth.", "Bura gəl və mənə həqiqəti de."},
      {"Stop and look at me!", "Dayan və mənə bax!"},
      {"Don't go and don't call.", "Getmə və zəng etmə."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedImperatives, PleaseMakesEveryVerbPolite) {
  const EnglishAzerbaijani cases[] = {
      {"Please sit down and wait.", "Zəhmət olmasa, oturun və gözləyin."},
      {"Please come in and sit down.", "Zəhmət olmasa, içəri gəlin və oturun."},
      {"Please don't go.", "Zəhmət olmasa, getməyin."},
      {"Please don't smoke here.", "Zəhmət olmasa, burada siqaret çəkməyin."},
      {"Please do not touch the paintings.", "Zəhmət olmasa, rəsmlərə toxunmayın."},
      {"Please don't open the window.", "Zəhmət olmasa, pəncərəni açmayın."},
      {"Please don't tell my mother.", "Zəhmət olmasa, anama deməyin."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedImperatives, LetUsNotDeniesTheFirstPersonPlural) {
  const EnglishAzerbaijani cases[] = {
      {"Let's not argue.", "Mübahisə etməyək."},
      {"Let us not wait.", "Gözləməyək."},
      {"Let's go.", "Gedək."},
      {"Let's not go there today.", "Bu gün ora getməyək."},
      {"Let's come back here.", "Bura qayıdaq."},
      {"Don't go there.", "Ora getmə."},
      {"Please don't come here.", "Zəhmət olmasa, bura gəlməyin."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedImperatives, StatementsOfTheSameShapeKeepTheirTense) {
  const EnglishAzerbaijani cases[] = {
      {"He sat down and helped me.", "O oturdu və mənə kömək etdi."},
      {"They came here and helped us.", "Onlar bura gəldilər və bizə kömək etdilər."},
      {"He stood up and looked at me.", "O ayağa qalxdı və mənə baxdı."},
      {"We cooked and ate the fish.", "Biz balığı bişirdik və yedik."},
  };
  expectTranslations(cases);
}

}  // namespace

namespace {

using ShippedClausesOfTimeWithBe = ShippedEnAzSentenceTest;

// A present "be" with an adjective, a noun or a place in a clause of time stands on
// "ol" before the converb, as the past does: "yorğun olanda", not "yorğunanda".
TEST_F(ShippedClausesOfTimeWithBe, APresentBeTakesOlBeforeTheConverb) {
  const EnglishAzerbaijani cases[] = {
      {"When I am tired, I sleep.", "Mən yorğun olanda yatıram."},
      {"When you are ready, call me.", "Sən hazır olanda mənə zəng et."},
      {"When she is sad, she sings.", "O kədərli olanda oxuyur."},
      {"When we are hungry, we eat.", "Biz ac olanda yeyirik."},
      {"When they are at home, they watch TV.", "Onlar evdə olanda televizora baxırlar."},
      {"When he is a doctor, he will help us.", "O həkim olanda bizə kömək edəcək."},
      {"After I am ready, I will call you.", "Mən hazır olduqdan sonra sənə zəng edəcəyəm."},
      {"When the weather is cold, we stay at home.", "Hava soyuq olanda biz evdə qalırıq."},
      {"When I was tired, I slept.", "Mən yorğun olanda yatdım."},
  };
  expectTranslations(cases);
}

}  // namespace

namespace {

using ShippedClausesOfWhen = ShippedEnAzSentenceTest;

// "when" before a noun subject and a verb in -s (read as a plural noun too) opens a
// clause of time, whose converb stands before the main clause, an imperative or a
// statement; after a verb of knowing it stays the question word.
TEST_F(ShippedClausesOfWhen, WhenBeforeANounAndAVerbInSIsTheConjunction) {
  const EnglishAzerbaijani cases[] = {
      {"When the train stops, open the door.", "Qatar dayananda qapını aç."},
      {"When your mother calls, answer the phone.", "Anan zəng edəndə telefona cavab ver."},
      {"When the bus comes, we will go.", "Avtobus gələndə biz gedəcəyik."},
      {"When he calls, tell him.", "O zəng edəndə ona de."},
      {"When the shop opens, we will buy bread.", "Mağaza açılanda biz çörək alacağıq."},
  };
  expectTranslations(cases);
}

}  // namespace
