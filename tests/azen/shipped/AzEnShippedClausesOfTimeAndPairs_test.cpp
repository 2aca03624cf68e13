// Clauses and their order through the shipped tables, each in its variants (persons,
// plural, owned nouns, names, negation, tense, a second clause): "onda" as the time
// "then" and as the hour or the owner it also spells; "nə X var, nə də Y" (have neither
// ... nor); a question after a verb of knowing and its comma (the indirect question); a
// clause of "after" without a subject of its own before a main clause with its place or
// object; a postposition with its genitive inside an -an relative clause; -madan after
// the main verb's object (before it ...); "X ilə Y-ı" as a pair of subjects of different
// owners; "kəsil" after a joining word; "az"/"çox" of an owned noun before "olsa da"; a
// clause of "since" after a main clause in the perfect; "ya X, ya da Y" of two clauses.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedClausesOfTimeAndPairs : public ShippedAzEnTest {};

TEST_F(ShippedClausesOfTimeAndPairs, TheAnParticipleInTheDativeBeforeQederIsAClauseOfUntil) {
  expectTranslations({
      {"Uşaqlar yatana qədər televizora baxmırıq.", "We do not watch the television until the children sleep."},
      {"Sən gələnə qədər gözləyəcəyəm.", "I will wait until you come."},
      {"Yağış dayanana qədər evdə qaldıq.", "We stayed at home until the rain stopped."},
      {"Mən gələnə qədər gözlə.", "Wait until I come."},
      {"Atam qayıdana qədər biz evdə olduq.", "We were at home until my father returned."},
      // A question keeps the clause of time first.
      {"Uşaqlar yatana qədər televizora baxmırıq?", "Until the children sleep, do we not watch the television?"},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, AnArkenClauseBeforeAnImpersonalClauseIsTheIngAfterIt) {
  expectTranslations({
      {"Maşın sürərkən telefonla danışmaq olmaz.", "It is not allowed to speak on the phone while driving a car."},
      {"Yemək yeyərkən danışmaq olmaz.", "Speaking is not allowed while eating."},
      {"Küçədə gəzərkən siqaret çəkmək olmaz.", "Smoking is not allowed while walking in the street."},
      // With a person of its own the main clause keeps the clause of time first.
      {"Mən işləyərkən musiqi dinləyirəm.", "While I work, I listen to music."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, AClauseClosingWithYaYoxAsksWhetherItIsSo) {
  expectTranslations({
      {"Bilmirəm, o sabah gələcək, ya yox.", "I do not know whether he will come tomorrow or not."},
      {"Bilmirəm, qatar gecikdi, ya yox.", "I do not know whether the train was late or not."},
      {"Soruş, onlar gəlirlər, ya yox.", "Ask whether they are coming or not."},
      {"Bilmək istəyirəm, sən gələcəksən, yoxsa yox.", "I want to know whether you will come or not."},
      // After "ki" no "that" comes before "whether".
      {"Bilmirəm ki, o bu gün işdədir, ya yox.", "I do not know whether he is at work today or not."},
      {"Bilmirəm ki, qatar gecikdi, ya yox.", "I do not know whether the train was late or not."},
      // Two alternatives stay a question of their own.
      {"Sən gələcəksən, yoxsa mən gəlim?", "Will you come, or shall I come?"},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, OndaIsThenOutsideAHaveClauseAndAnHour) {
  expectTranslations({
      {"Mən onda kitab oxuyurdum.", "I was reading a book then."},
      {"Onda biz evdə idik.", "We were at home then."},
      {"Biz onda çox gənc idik.", "We were very young then."},
      {"Onda sən niyə gəlmədin?", "Why did you not come then?"},
      // The hour ten in the locative stays the hour.
      {"Dərs saat onda başlayır.", "The lesson starts at ten."},
      // The pronoun's own locative stays a word of its own.
      {"Kitab ondadır.", "The book is with him."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, NeitherNorOverHaveNamesBothThingsHad) {
  expectTranslations({
      {"Nə pulum var, nə də vaxtım.", "I have neither money nor time."},
      {"Nə onun maşını var, nə də evi.", "He has neither a car nor a house."},
      {"Onun nə qardaşı var, nə də bacısı.", "He has neither a brother nor a sister."},
      {"Bizim nə evimiz var, nə də maşınımız.", "We have neither a house nor a car."},
      {"Nə sənin maşının var, nə də evin.", "You have neither a car nor a house."},
      {"Nə pulum var idi, nə də vaxtım.", "I had neither money nor time."},
      {"Nə pul var, nə də iş var.", "There is neither money nor work."},
      {"Onların nə evi var, nə də maşını.", "They have neither a house nor a car."},
      // A pair of deeds keeps its negated verb.
      {"Nə Leylanı gördüm, nə də Orxanı.", "I did not see Leyla or Orkhan."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, AQuestionAfterAVerbOfKnowingAndItsCommaIsIndirect) {
  expectTranslations({
      {"Bilmirəm, o nə vaxt qayıdacaq.", "I do not know when he will return."},
      {"Bilmirəm, o harada yaşayır.", "I do not know where he lives."},
      {"Bilmirəm, onlar nə istəyir.", "I do not know what they want."},
      {"Mən bilmirəm, o necə gəldi.", "I do not know how he came."},
      {"Bilmirik, avtobus nə vaxt gələcək.", "We do not know when the bus will come."},
      {"Soruşdu ki, qatar saat neçədə gəlir.", "He asked what time the train came."},
      {"Soruşdu ki, mən neçə yaşındayam.", "He asked how old I was."},
      // A clause joined by its conjunction asks nothing.
      {"Soruşdum, amma o heç nə demədi.", "I asked, but he said nothing."},
      // Asking whether the hearer knows.
      {"Bilirsən, o nə vaxt gələcək?", "Do you know when he will come?"},
      {"Bilirsən, Əli harada yaşayır?", "Do you know where Ali lives?"},
      {"Bilirsən, mən səni sevirəm.", "You know, I love you."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, AClauseOfAfterOpensTheSentenceWhereTheMainVerbHasItsOwnPlace) {
  expectTranslations({
      {"İşi bitirdikdən sonra evə qayıtdım.", "After finishing the work, I returned home."},
      {"Dərsləri bitirdikdən sonra parka getdik.", "After finishing the lessons, we went to the park."},
      {"Məktubu yazdıqdan sonra poçta getdim.", "After writing the letter, I went to the post."},
      {"İşi bitirdikdən sonra dostuma zəng etdim.", "After finishing the work, I called my friend."},
      {"İşi bitirdikdən sonra biz kinoya gedəcəyik.", "After finishing the work, we will go to the cinema."},
      // The third person names its subject after the comma.
      {"Məktubu yazdıqdan sonra poçta getdi.", "After writing the letter, he went to the post."},
      {"Çayı içdikdən sonra evə getdilər.", "After drinking the tea, they went home."},
      {"Leyla məktubu yazdıqdan sonra poçta getdi.", "After Leyla wrote the letter, she went to the post."},
      // The verb alone, or a phrase of bare words, keeps the clause after it.
      {"Kitabı oxuduqdan sonra yatdım.", "I slept after reading the book."},
      {"Evə qayıtdıqdan sonra duş qəbul etdim.", "I took a shower after returning home."},
      {"İşi bitirdikdən sonra hara getdin?", "Where did you go after finishing the work?"},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, APostpositionWithItsGenitiveStaysInTheRelativeClause) {
  expectTranslations({
      {"Pəncərənin yanında oturan kişi mənim müəllimimdir.", "The man who sits beside the window is my teacher."},
      {"Stolun üstündə olan kitab mənimdir.", "The book which is on the table is mine."},
      {"Masanın arxasında oturan oğlan danışmır.", "The boy who sits behind the table does not speak."},
      {"Onun yanında oturan qız kimdir?", "Who is the girl who sits beside him?"},
      {"Ağacın altında yatan it böyükdür.", "The dog which sleeps under the tree is big."},
      // A name in the clause takes no article.
      {"Bakıda yaşayan dostum mənə məktub yazdı.", "My friend who lives in Baku wrote me a letter."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, MadanAfterTheMainVerbsObjectIsBeforeIt) {
  expectTranslations({
      {"Çayı soyumadan iç.", "Drink the tea before it gets cold."},
      {"Şorbanı soyumadan iç.", "Drink the soup before it gets cold."},
      {"Çayı soyumadan içdim.", "I drank the tea before it got cold."},
      // A verb that takes the object too shares it: without.
      {"Məktubu oxumadan atdı.", "He threw away without reading the letter."},
      {"Atam gəlmədən evi təmizlədik.", "Before my father came, we cleaned the house."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, JoinedSubjectsOfDifferentOwnersKeepEachItsOwn) {
  expectTranslations({
      {"Qardaşım ilə dostu bağdadır.", "My brother and his friend are in the garden."},
      {"Leyla ilə qardaşı məktəbdədir.", "Leyla and her brother are at school."},
      {"Anam və bacısı gəldilər.", "My mother and her sister came."},
      {"Atam və qardaşı gəldi.", "My father and his brother came."},
      {"Mənim kitabım və sənin qələmin buradadır.", "My book and your pen are here."},
      {"Atam və anam evdədir.", "My father and mother are at home."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, FailingAfterAJoiningWordIsSaidOfThePersonBefore) {
  expectTranslations({
      {"O, çox çalışdı, amma kəsildi.", "He worked hard, but failed."},
      {"O çox oxudu, amma yenə kəsildi.", "He read a lot, but failed again."},
      {"Mən kəsildim.", "I failed."},
      {"Su kəsildi.", "The water was cut."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, AnAmountOfAnOwnedNounConcededIsWhatSomeoneHas) {
  expectTranslations({
      {"Vaxtım az olsa da, sənə kömək edərəm.", "Although I have little time, I will help you."},
      {"Pulum az olsa da, xoşbəxtəm.", "Although I have little money, I am happy."},
      {"Onun pulu çox olsa da, o xoşbəxt deyil.", "Although he has a lot of money, he is not happy."},
      {"Pulumuz az olsa da, biz xoşbəxt idik.", "Although we had little money, we were happy."},
      {"Onun vaxtı az olsa da, bizə kömək etdi.", "Although he had little time, he helped us."},
      {"Pul az olsa da, biz xoşbəxt idik.", "Although the money was little, we were happy."},
      {"Su az idi.", "The water was little."},
      {"Uşaqlar az idi.", "The children were few."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, AClauseOfSinceFollowsAMainClauseInThePerfect) {
  expectTranslations({
      {"Sən getdiyindən bəri darıxıram.", "I have missed you since you left."},
      {"O gəldiyindən bəri işləyirik.", "We have worked since he came."},
      {"Biz evləndiyimizdən bəri burada yaşayırıq.", "We have lived here since we married."},
      {"Mən Bakıya köçdüyümdən bəri onu görməmişəm.", "I have not seen him since I moved to Baku."},
      // Before a present it may be "because": the order stays.
      {"O xəstələndiyindən bəri işə getmir.", "Since he fell ill, he does not go to work."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, ABareNounBeforeAnInfinitiveOfPurposeIsItsOwnObject) {
  expectTranslations({
      {"Dil öyrənmək üçün məşq etmək lazımdır.", "It is necessary to train to learn a language."},
      {"Pul qazanmaq üçün işləmək lazımdır.", "It is necessary to work to earn money."},
      {"Maşın almaq üçün çox pul qazanmaq lazımdır.", "It is necessary to earn a lot of money to buy a car."},
      {"Çörək almaq üçün mağazaya getdi.", "He went to the shop to buy bread."},
  });
}

TEST_F(ShippedClausesOfTimeAndPairs, EitherOrOfTwoClausesOpensWithEither) {
  expectTranslations({
      {"Ya mən zəng edəcəyəm, ya da sən yazacaqsan.", "Either I will call, or you will write."},
      {"Ya o gəlir, ya da biz gedirik.", "Either he comes, or we go."},
      {"Ya kinoya gedəcəyik, ya da evdə qalacağıq.", "Either we will go to the cinema, or we will stay at home."},
      {"Ya mən gəlim, ya da sən gəl.", "Either I come, or you come."},
      {"Ya bu gün gələrəm, ya da sabah.", "I will come either today or tomorrow."},
      // A time of day after the second time is part of it.
      {"Ya bu axşam görüşərik, ya da sabah səhər.", "We will meet either this evening or tomorrow morning."},
  });
}

}  // namespace
}  // namespace azen::testing
