// The clause and its verb in everyday lines, through the shipped tables: the present of
// a deed going on or planned against the present of a habit or a state, "-a qədər" as
// a deadline or a span, a part of the day opening a clause with a doer of its own, and
// the speaker's own order.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedClauseVerbs : public ShippedAzEnTest {};

TEST_F(ShippedClauseVerbs, AQuestionOfTheMomentAsksAboutWhatGoesOn) {
  expectTranslations({
      {"Nə vaxt gəlirsən?", "When are you coming?"},
      {"Siz nə vaxt gəlirsiniz?", "When are you coming?"},
      {"Nə vaxt gedirsən?", "When are you going?"},
      {"Niyə ağlayırsan?", "Why are you crying?"},
      {"Siz niyə gülürsünüz?", "Why are you laughing?"},
      // A time asked of another deed is a habit; a place it comes from too.
      {"Sən nə vaxt yatırsan?", "When do you sleep?"},
      {"Haradan gəlirsən?", "Where do you come from?"},
  });
}

TEST_F(ShippedClauseVerbs, ComingOrGoingSaidAloneIsUnderWay) {
  expectTranslations({
      {"Gəlirəm!", "I am coming!"},
      {"Gedirik.", "We are going."},
      {"Gəlmirəm.", "I am not coming."},
      {"Gəlirlər.", "They are coming."},
      {"Kim gəlir?", "Who is coming?"},
      // With a goal it keeps the simple present.
      {"Atam evə gəlir.", "My father comes home."},
  });
}

TEST_F(ShippedClauseVerbs, WhatAskedOfTheSpeakerOrTheHearerKeepsTheirPronoun) {
  expectTranslations({
      {"Dünən nə etdin?", "What did you do yesterday?"},
      {"Sabah nə edəcəksən?", "What will you do tomorrow?"},
      {"Sabah nə edirsən?", "What are you doing tomorrow?"},
      {"Nə etdik?", "What did we do?"},
      {"Axşam nə yedik?", "What did we eat in the evening?"},
      {"Biz nə edək?", "What shall we do?"},
      {"Mən nə edim?", "What shall I do?"},
      {"Nə edərdin?", "What would you do?"},
      {"Sən nə edərdin?", "What would you do?"},
      {"Hara gedərdin?", "Where would you go?"},
      // With its pronoun written, or of another, as before.
      {"Sən nə dedin?", "What did you say?"},
      {"O nə dedi?", "What did he say?"},
      {"Nə oldu?", "What happened?"},
  });
}

TEST_F(ShippedClauseVerbs, StillBeforeThePresentIsADeedGoingOn) {
  expectTranslations({
      {"O, hələ yatır.", "He is still sleeping."},
      {"Biz hələ işləyirik.", "We are still working."},
      {"Uşaqlar hələ oynayırlar.", "The children are still playing."},
      {"Sən hələ oxuyursan?", "Are you still reading?"},
      // Before a negation it is "yet".
      {"O, hələ gəlməyib.", "He has not come yet."},
      {"Mən hələ bilmirəm.", "I do not know yet."},
  });
}

TEST_F(ShippedClauseVerbs, ATimeStillToComeMakesThePresentAPlan) {
  expectTranslations({
      {"Sabah Bakıya gedirəm.", "I am going to Baku tomorrow."},
      {"Gələn həftə biz Gəncəyə gedirik.", "We are going to Ganja next week."},
      {"Leyla sabah gəlir.", "Leyla is coming tomorrow."},
      {"Sabah mən işləmirəm.", "I am not working tomorrow."},
      // A state stays simple; a habit too.
      {"Sabah bilirəm.", "I know tomorrow."},
      {"Mən hər gün işə gedirəm.", "I go to work every day."},
  });
}

TEST_F(ShippedClauseVerbs, AnOrderBesideTellsWhatGoesOnNow) {
  expectTranslations({
      {"Yavaş danış, uşaq yatır.", "Speak slowly, the child is sleeping."},
      {"Səs salmayın, körpə yatır.", "Do not make noise, the baby is sleeping."},
      {"Tez ol, avtobus gəlir.", "Hurry up, the bus is coming."},
      {"Narahat olmayın, mən gəlirəm.", "Do not worry, I am coming."},
      {"Bax, yağış yağır.", "Look, it is raining."},
      {"Yağış yağır.", "It is raining."},
      // Without an order or a time the present of a deed stays simple.
      {"Pişik stulun altında yatır.", "The cat sleeps under the chair."},
      {"Burada tez-tez yağış yağır.", "It often rains here."},
  });
}

TEST_F(ShippedClauseVerbs, ALimitBeforeAFinishedDeedIsADeadline) {
  expectTranslations({
      {"Sən bu işi sabaha qədər bitirməlisən.", "You must finish this work by tomorrow."},
      {"Hesabatı cümə gününə qədər göndər.", "Send the report by Friday."},
      {"Məktubu axşama qədər yaz.", "Write the letter by the evening."},
      // A lasting deed lasts until it.
      {"Mən saat beşə qədər işləyirəm.", "I work until five."},
      {"Biz sabaha qədər gözləyəcəyik.", "We will wait until tomorrow."},
      {"O, gecəyə qədər oxudu.", "He read until the night."},
  });
}

TEST_F(ShippedClauseVerbs, APartOfTheDayFirstIsTheClausesTime) {
  expectTranslations({
      {"Axşam mənə zəng et.", "Call me in the evening."},
      {"Axşam görüşək.", "Let's meet in the evening."},
      {"Axşam külək əsə bilər.", "The wind may blow in the evening."},
      {"Səhər tez dur.", "Get up early in the morning."},
      {"Gəlin, axşam kinoya gedək.", "Let's go to the cinema in the evening."},
      {"Gecə biz yatmadıq.", "We did not sleep at night."},
      {"Axşam evdə olacağam.", "I will be at home in the evening."},
      // With no other doer it is what the clause speaks of.
      {"Axşam gözəl idi.", "Evening was beautiful."},
  });
}

TEST_F(ShippedClauseVerbs, TheSpeakersOwnOrderAsksLeave) {
  expectTranslations({
      {"Mən tez yatım.", "Let me go to bed early."},
      {"Mən gedim.", "Let me go."},
      {"Mən sənə kömək edim.", "Let me help you."},
      {"Mən getməyim.", "Let me not go."},
      {"Mən qapını açım?", "Shall I open the door?"},
      {"Qoy mən danışım.", "Let me speak."},
      {"Qoy mən sənə kömək edim.", "Let me help you."},
      {"Mən sənə bir şey deyim.", "Let me tell you something."},
      {"Sizə nəsə göstərim.", "Let me show you something."},
      {"Gəlin, bir şey yeyək.", "Let's eat something."},
      // Set against another's turn it names the speaker.
      {"Ya sən gəl, ya da mən gəlim.", "Either you come, or I come."},
  });
}

TEST_F(ShippedClauseVerbs, ASubstanceOrASpanIsHadWithoutAnArticle) {
  expectTranslations({
      {"Vaxtım olmadı.", "I did not have time."},
      {"Mən gəlmək istəyirdim, amma vaxtım olmadı.", "I wanted to come, but I did not have time."},
      {"Sabah vaxtımız olmayacaq.", "We will not have time tomorrow."},
      {"Evdə suyumuz olmadı.", "We did not have water at home."},
      // A thing one counts keeps its article.
      {"Maşınım olmadı.", "I did not have a car."},
  });
}

TEST_F(ShippedClauseVerbs, ManyWhoWillBeOneThingAreItInThePlural) {
  expectTranslations({
      {"Siz hamınız həkim olacaqsınız.", "You will all be doctors."},
      {"Onlar müəllim olacaqlar.", "They will be teachers."},
      {"Biz dost olacağıq.", "We will be friends."},
      {"Onlar həkim oldular.", "They became doctors."},
      {"Siz tələbə olacaqsınız?", "Will you be students?"},
      // "be" after "will" keeps its base with "you".
      {"Siz evdə olacaqsınız.", "You will be at home."},
      {"Siz ac olacaqsınız.", "You will be hungry."},
      // One keeps the article.
      {"Mən həkim olacağam.", "I will be a doctor."},
      {"O, müəllim olacaq.", "He will be a teacher."},
  });
}

TEST_F(ShippedClauseVerbs, WhatOneNeedsTakesItsAttributesAndArticle) {
  expectTranslations({
      {"Mənə yeni telefon lazımdır.", "I need a new phone."},
      {"Bizə böyük ev lazımdır.", "We need a big house."},
      {"Mənə telefon lazımdır.", "I need a phone."},
      {"Mənə pul lazımdır.", "I need money."},
      {"Bizə kömək lazımdır.", "We need help."},
      {"Onlara vaxt lazımdır.", "They need time."},
      {"Sənə nə lazımdır?", "What do you need?"},
      {"Mənə getmək lazımdır.", "I need to go."},
  });
}

}  // namespace
}  // namespace azen::testing
