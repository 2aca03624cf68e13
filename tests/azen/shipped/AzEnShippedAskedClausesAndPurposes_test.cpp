// Clauses asked of a person, clauses of purpose and converbs through the shipped
// tables: the person a question is asked of is the subject of the asked clause that
// writes none, an order before "ki" closes its clause, "boş" of a person is free.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedAskedClausesAndPurposes : public ShippedAzEnTest {};

TEST_F(ShippedAskedClausesAndPurposes, AskedClauseIsAboutThePersonAsked) {
  expectTranslations({
      {"Ondan soruş ki, sabah boşdur, ya yox.", "Ask him whether he is free tomorrow or not."},
      {"Ondan soruşun ki, bu gün evdədir, ya yox.", "Ask him whether he is at home today or not."},
      {"Əlidən soruş ki, sabah gələcək, ya yox.", "Ask Ali whether he will come tomorrow or not."},
      {"Anamdan soruşdum ki, yorğundur, ya yox.", "I asked my mother whether she is tired or not."},
      {"Bacından soruş ki, evdədir, ya yox.", "Ask your sister whether she is at home or not."},
      {"Uşaqlardan soruş ki, acdırlar, ya yox.", "Ask the children whether they are hungry or not."},
      {"Əlidən soruşmadım ki, gəlir, ya yox.", "I did not ask Ali whether he is coming or not."},
      // A subject of its own stays.
      {"Müəllimdən soruşdum ki, imtahan sabahdır, ya yox.",
       "I asked the teacher whether the exam is tomorrow or not."},
      {"Bilmirəm ki, o sabah boşdur, ya yox.", "I do not know whether he is free tomorrow or not."},
      // A question word: the person first, then the question's order.
      {"Ondan soruş ki, nə vaxt gələcək.", "Ask him when he will come."},
      {"Anamdan soruş ki, nə vaxt gələcək.", "Ask my mother when she will come."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, EmptyOfAPersonIsFree) {
  expectTranslations({
      {"Mən sabah boşam.", "I am free tomorrow."},
      {"Sən bu axşam boşsan?", "Are you free tonight?"},
      {"O, sabah boş deyil.", "He is not free tomorrow."},
      // A thing stays empty.
      {"Otaq boşdur.", "The room is empty."},
      {"Stəkan boşdur.", "The glass is empty."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, SpanOfHoursWithThePartsOfTheDay) {
  expectTranslations({
      {"Mağaza səhər saat ondan axşam altıya qədər açıqdır.",
       "The shop is open from ten in the morning until six in the evening."},
      {"Bank səhər doqquzdan axşam beşə qədər işləyir.",
       "The bank works from nine in the morning until five in the evening."},
      {"Biz səhər saat 9-dan axşam 6-ya qədər işləyirik.", "We work from 9 a.m. until 6 p.m."},
      {"Mağaza saat ondan axşam yeddiyə kimi açıq idi.", "The shop was open from ten until seven in the evening."},
      // Without the parts of the day, and with "kimi".
      {"Mən doqquzdan beşə qədər işləyirəm.", "I work from nine to five."},
      {"Mağaza saat ondan altıya qədər açıqdır.", "The shop is open from ten to six."},
      {"Dərs saat ikidən dördə kimi davam edir.", "The lesson continues from two to four."},
      {"Mən ondan beşə qədər evdə olacağam.", "I will be at home from ten to five."},
      // "ondan" without a later hour is the pronoun.
      {"Ondan soruş.", "Ask him."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, BareNounBeforeAPurposeIsItsObject) {
  expectTranslations({
      {"Mənzil almaq üçün pul yığırıq.", "We save money to buy an apartment."},
      {"Maşın almaq üçün pul yığıram.", "I save money to buy a car."},
      {"Mən mənzil almaq üçün pul yığmıram.", "I do not save money to buy an apartment."},
      {"Siz ev almaq üçün pul yığırsınız?", "Do you save money to buy a house?"},
      {"Atam maşın almaq üçün pul yığır.", "My father saves money to buy a car."},
      {"Biz mənzil almaq üçün pul yığacağıq.", "We will save money to buy an apartment."},
      {"Qardaşım ev almaq üçün pul yığıb.", "My brother has saved money to buy a house."},
      // Without a second noun the order was already the purpose's.
      {"Çörək almaq üçün mağazaya getdim.", "I went to the shop to buy bread."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, ConverbWithAGoalBeforeAnOrder) {
  expectTranslations({
      {"Bazara gedib bir az meyvə al.", "Go to the market and buy some fruit."},
      {"Mağazaya gedib çörək al!", "Go to the shop and buy bread!"},
      {"Sən bazara gedib meyvə al.", "You go to the market and buy fruit."},
      {"Evə gedib yatın.", "Go home and sleep."},
      {"Evə gəlib yat.", "Come home and sleep."},
      // "let's" once for both.
      {"Mağazaya gedib çörək alaq.", "Let's go to the shop and buy bread."},
      {"Parka gedib gəzək.", "Let's go to the park and walk."},
      // Without a goal the converb stays with its order; a past keeps its person.
      {"Gəlib otur.", "Come and sit."},
      {"Evə gəlib yatdım.", "I came home and slept."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, ALittleBeforeAMassNounIsSome) {
  expectTranslations({
      {"Mənə bir az çörək al.", "Buy me some bread."},
      {"Bir az su içdim.", "I drank some water."},
      {"Bir az pul ver.", "Give some money."},
      // Before a verb, and after the noun, it stays "a little".
      {"Bir az gözlə.", "Wait a little."},
      {"O, ingiliscə bir az danışır.", "He speaks a little English."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, OptativeOfIOrYouAfterAPurposeKi) {
  expectTranslations({
      {"Sabah tezdən duracağam ki, qatara çatım.", "I will get up early tomorrow so that I catch the train."},
      {"Tez gedirəm ki, avtobusa çatım.", "I go quickly so that I catch the bus."},
      {"Tez get ki, gecikməyəsən.", "Go quickly so that you are not late."},
      {"Tez gəlin ki, gecikməyəsiniz.", "Come quickly so that you are not late."},
      {"Mən yavaş danışıram ki, sən başa düşəsən.", "I speak slowly so that you understand."},
      {"Pul ver ki, çörək alasan.", "Give money so that you buy bread."},
      {"Pul yığıram ki, maşın alım.", "I save money so that I buy a car."},
      // After a request the optative is what is asked.
      {"Xahiş edirəm ki, sabah gələsiniz.", "Please come tomorrow."},
      {"Xahiş edirəm ki, gecikməyəsən.", "Please do not be late."},
      {"Xahiş edirəm, gecikmə.", "Please, do not be late."},
      // A noun with "my" after a genitive stays the noun.
      {"Bu mənim atımdır.", "This is my horse."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, WishWithQoyAndOlsun) {
  expectTranslations({
      {"Qoy səfəriniz uğurlu olsun!", "May your trip be successful!"},
      {"Qoy uşaqlar xoşbəxt olsunlar.", "May the children be happy."},
      {"Qoy səfəriniz uğurlu keçsin.", "May your trip go well."},
      {"Qoy Allah səni qorusun!", "May God protect you!"},
      // Any other order with "qoy" lets.
      {"Qoy uşaqlar oynasın.", "Let the children play."},
      {"Qoy o gəlsin.", "Let him come."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, SoBeforeAnAdjectiveAStateOrANoun) {
  expectTranslations({
      {"Bilmirəm, Orxan niyə bu qədər gecikir.", "I do not know why Orkhan is so late."},
      {"Sən niyə belə gecikdin?", "Why were you so late?"},
      {"Mən bu qədər yorulmamışam.", "I am not so tired."},
      {"Biz bu qədər yorulduq.", "We got so tired."},
      {"O bu qədər yorğundur.", "He is so tired."},
      {"Niyə o qədər pul xərclədin?", "Why did you spend so much money?"},
      {"O qədər su içdim ki, yata bilmədim.", "I drank so much water that I could not sleep."},
      // Before a deed it stays "so".
      {"Belə etmə.", "Do not do so."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, SayInARelativeOfAThingIsMention) {
  expectTranslations({
      {"Sənin dediyin kitabı aldım.", "I bought the book which you mentioned."},
      {"Müəllimin dediyi kitabı oxudum.", "I read the book which the teacher mentioned."},
      {"Sizin dediyiniz restorana getdik.", "We went to the restaurant which you mentioned."},
      {"Dediyin film maraqlı idi.", "The film which you mentioned was interesting."},
      // Words and things that are said keep "said".
      {"Onun dediyi sözləri başa düşmədim.", "I did not understand the words which he said."},
      {"Onun dediyi şey doğrudur.", "The thing which he said is true."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, NameBeforeAnOwnedNounWithKimiOwnsIt) {
  expectTranslations({
      {"Gülnar anası kimi gözəl mahnı oxuyur.", "Gulnar sings a beautiful song like her mother."},
      {"Orxan atası kimi danışır.", "Orkhan speaks like his father."},
      {"Sən atan kimi danışırsan.", "You speak like your father."},
      {"Nigar anası ilə gəldi.", "Nigar came with her mother."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, InfinitiveBeforeAWantedRelative) {
  expectTranslations({
      {"Mənim almaq istədiyim maşın bahadır.", "The car which I wanted to buy is expensive."},
      {"Sənin görmək istədiyin adam gəldi.", "The man who you wanted to see came."},
      {"Oxumaq istədiyi kitab budur.", "It is this book which he wanted to read."},
      {"Ona demək istədiyim söz budur.", "It is this word which I wanted to tell him."},
  });
}

}  // namespace
}  // namespace azen::testing
