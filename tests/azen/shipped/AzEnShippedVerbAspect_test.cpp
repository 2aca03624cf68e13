// The verb's tense and aspect through the shipped tables, each in its variants (persons,
// plural, owned nouns, negation, tense, a second clause): a "when" clause of a deed that
// takes a while beside a past is the past continuous, a deed done at a point keeps the
// simple past; the -arkən converb is "while"; a pronoun of the speaker or the hearer
// gives the present "when" clause its person; coming or going with a companion or with
// "da/də" is under way (the continuous), and going along with the speaker or the hearer
// is coming.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedVerbAspect : public ShippedAzEnTest {};

TEST_F(ShippedVerbAspect, AWhenClauseOfALastingDeedBesideAPastIsThePastContinuous) {
  expectTranslations({
      {"Anam yemək bişirəndə mən kitab oxuyurdum.", "When my mother was cooking, I was reading a book."},
      {"Uşaqlar yatanda biz evi təmizləyirdik.", "When the children were sleeping, we were cleaning the house."},
      {"Biz parkda gəzəndə yağış başladı.", "When we were walking in the park, the rain started."},
      {"Mən kitab oxuyanda telefon zəng çaldı.", "When I was reading a book, the phone rang."},
      {"Qardaşım oxuyanda heç kim danışmırdı.", "When my brother was reading, nobody was speaking."},
      // A deed done at a point keeps the simple past, in the main clause's aspect or not.
      {"O gələndə mən yatırdım.", "When he came, I was sleeping."},
      {"Mən evə çatanda zəng etdim.", "When I got home, I called."},
      {"Mən evdən çıxanda yağış yağırdı.", "When I left the house, it was raining."},
      // Beside a present or a future the "when" clause is a present.
      {"Anam yemək bişirəndə mən kitab oxuyuram.", "When my mother cooks, I read a book."},
      {"Sən oxuyanda mən yatacağam.", "When you read, I will sleep."},
  });
}

TEST_F(ShippedVerbAspect, TheArkenConverbIsWhileWithItsDeedGoingOn) {
  expectTranslations({
      {"Biz yemək yeyərkən qonaqlar gəldi.", "While we were eating, the guests came."},
      {"Onlar işləyərkən mən gözləyirdim.", "While they were working, I was waiting."},
      {"Atam maşın sürərkən radioya qulaq asırdı.", "While my father was driving a car, he was listening to the radio."},
      {"Mən kitab oxuyarkən musiqiyə qulaq asıram.", "While I read a book, I listen to the music."},
  });
}

TEST_F(ShippedVerbAspect, APronounGivesAPresentWhenClauseItsPerson) {
  expectTranslations({
      {"Mən evə gələndə yatıram.", "When I come home, I sleep."},
      {"Sən gələndə biz yeyəcəyik.", "When you come, we will eat."},
      {"Biz yeyəndə danışmırıq.", "When we eat, we do not speak."},
      {"Siz gələndə mən evdə olacağam.", "When you come, I will be at home."},
      {"Onlar gələndə biz gedəcəyik.", "When they come, we will go."},
      {"Mən gələndə o yatırdı.", "When I came, he was sleeping."},
  });
}

TEST_F(ShippedVerbAspect, ComingOrGoingWithACompanionOrTooIsUnderWay) {
  expectTranslations({
      {"Mən də səninlə gedirəm.", "I am coming with you, too."},
      {"Onlar da bizimlə gəlir.", "They are coming with us, too."},
      {"Sən də bizimlə gəlirsən?", "Are you coming with us, too?"},
      {"Mən səninlə gəlmirəm.", "I am not coming with you."},
      {"Səninlə gəlirəm.", "I am coming with you."},
      {"Mən də gəlirəm.", "I am coming, too."},
      // Going along with anyone else stays going; a negation takes "either".
      {"Onlar onunla gedir.", "They are going with him."},
      {"O da gəlmir.", "He is not coming, either."},
      // A habit and a subject alone keep the simple present.
      {"Mən hər gün səninlə gedirəm.", "I go with you every day."},
      {"Oğlan gəlir.", "The boy comes."},
  });
}

TEST_F(ShippedVerbAspect, SnowGoesOnLikeRainAndHecKesIsNobody) {
  expectTranslations({
      {"Qar yağır.", "It is snowing."},
      {"Bu gün qar yağır?", "Is it snowing today?"},
      {"Burada hər qış qar yağır.", "It snows here every winter."},
      {"Heç kəs mənə inanmır.", "Nobody believes me."},
      {"Heç kəs gəlmədi.", "Nobody came."},
      {"Mən heç kəsə demədim.", "I did not tell anybody."},
      {"Orada heç kəsi görmədim.", "I did not see anybody there."},
  });
}

TEST_F(ShippedVerbAspect, TheSpeakersOwnOrderAfterDecidingOrPromisingIsTheInfinitive) {
  expectTranslations({
      {"Biz qərar verdik ki, getməyək.", "We decided not to go."},
      {"Mən qərar verdim ki, bu gün işləməyim.", "I decided not to work today."},
      {"Onlar razılaşdılar ki, sabah görüşək.", "They agreed to meet tomorrow."},
      {"Mən söz verdim ki, gəlim.", "I promised to come."},
      {"Biz söz verdik ki, kömək edək.", "We promised to help."},
  });
}

TEST_F(ShippedVerbAspect, TheLikedThingInTheAblativeBeforeXosGelIsLiked) {
  expectTranslations({
      {"Onun bu mahnıdan xoşu gəlir.", "He likes this song."},
      {"Mən bu filmdən xoşum gəlmədi.", "I did not like this film."},
      {"Bu kitabdan xoşum gəldi.", "I liked this book."},
      {"Sənin çaydan xoşun gəlir?", "Do you like tea?"},
      {"Tomun bu şəhərdən xoşu gəlmir.", "Tom does not like this city."},
      {"Bizim bu evdən xoşumuz gəlir.", "We like this house."},
      {"Onlar bu oyundan xoşları gəldi.", "They liked this game."},
      // The dative form says the same.
      {"Bu mahnı mənim xoşuma gəlir.", "I like this song."},
  });
}

TEST_F(ShippedVerbAspect, TheHatedThingInTheAblativeBeforeZehleGetIsHated) {
  expectTranslations({
      {"İtlərdən zəhləm gedir.", "I hate dogs."},
      {"Mənim bu mahnıdan zəhləm gedir.", "I hate this song."},
      {"Biz yağışdan zəhləmiz getmir.", "We do not hate rain."},
      {"Sənin qışdan zəhlən gedir?", "Do you hate winter?"},
      {"Tomun məktəbdən zəhləsi gedirdi.", "Tom hated school."},
  });
}

TEST_F(ShippedVerbAspect, ThePerfectOfGettingTiredIsBeingTired) {
  expectTranslations({
      {"Mən yorulmuşam.", "I am tired."},
      {"Yorulmusan?", "Are you tired?"},
      {"Biz yorulmamışıq.", "We are not tired."},
      {"O, yorulmuşdu.", "He was tired."},
      {"Uşaqlar yorulub.", "The children are tired."},
      {"Mən çox yorulmuşam.", "I am very tired."},
  });
}

}  // namespace
}  // namespace azen::testing
