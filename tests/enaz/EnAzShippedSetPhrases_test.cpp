// Set phrases of letters and chat through the whole direction with the shipped data,
// each in its everyday variants (persons, number, negation, question, tense, a modal, a
// name, a second clause): verb idioms that Azerbaijani says with other words ("keep in
// touch": əlaqə saxla), an -ing form as the subject of its clause (the infinitive in
// -maq) with the time phrases of a day ("before bed", "after work"), an adjective
// spelled like a noun or a verb after be or a degree adverb ("light": yüngül), and
// "have no idea" read as not knowing, with "mean" of a person as "demək istə".
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedSetPhrases = ShippedEnAzSentenceTest;

// A verb idiom is one combination with its own meaning, inflected as a verb in every
// person and tense: no word of it is read on its own ("Toxunuşda saxlayaq").
TEST_F(ShippedSetPhrases, VerbIdiomsTakeTheirOwnMeaningInEveryForm) {
  const EnglishAzerbaijani cases[] = {
      {"Let's keep in touch.", "Əlaqə saxlayaq."},
      {"We kept in touch for years.", "Biz illərlə əlaqə saxladıq."},
      {"We will keep in touch.", "Biz əlaqə saxlayacağıq."},
      {"They did not keep in touch.", "Onlar əlaqə saxlamadılar."},
      {"Did you keep in touch with Anar?", "Sən Anarla əlaqə saxladın?"},
      {"Get in touch with me tomorrow.", "Sabah mənimlə əlaqə saxla."},
      {"She got in touch with her teacher.", "O, müəllimi ilə əlaqə saxladı."},
      {"I will get in touch with you next week.", "Mən gələn həftə səninlə əlaqə saxlayacağam."},
      {"I caught a cold.", "Mən soyuqladım."},
      {"You caught a cold.", "Sən soyuqladın."},
      {"We made a decision.", "Biz qərar verdik."},
      {"Did you make a decision?", "Sən qərar verdin?"},
      {"You have to make a decision.", "Sən qərar verməlisən."},
      {"She will make a decision tomorrow.", "O, sabah qərar verəcək."},
      {"We had a good time.", "Biz yaxşı vaxt keçirdik."},
      {"Have a good time!", "Yaxşı vaxt keçir!"},
      {"Did you have a good time in London?", "Sən Londonda yaxşı vaxt keçirdin?"},
      {"The children had a great time at the party.", "Uşaqlar şənlikdə əla vaxt keçirdilər."},
      {"Have fun!", "Əylən!"},
      {"We had fun.", "Biz əyləndik."},
      {"I am running late.", "Mən gecikirəm."},
      {"We are running late.", "Biz gecikirik."},
      {"Anar is running late.", "Anar gecikir."},
      {"She takes care of her grandmother.", "O, nənəsinə qulluq edir."},
      {"Take care of the children.", "Uşaqlara qulluq et."},
      {"Please take care of yourself.", "Zəhmət olmasa, özünə yaxşı baxın."},
      {"Learning a language takes time.", "Dil öyrənmək vaxt aparır."},
      {"Waiting for the bus takes a long time.", "Avtobusu gözləmək çox vaxt aparır."},
      {"I walk to work every day.", "Mən hər gün işə piyada gedirəm."},
      {"She walked to school yesterday.", "O, dünən məktəbə piyada getdi."},
      // "make" before "sure" is "ol"; the clause after it keeps its "ki".
      {"Please make sure that the children are asleep.",
       "Zəhmət olmasa, əmin olun ki, uşaqlar yuxudadırlar."},
      {"Make sure that you have your keys.", "Əmin ol ki, sənin açarların var."},
      // "make" elsewhere keeps its own senses, in a relative clause too.
      {"The mistake that you made was small.", "Etdiyin səhv kiçik idi."},
  };
  expectTranslations(cases);
}

// "It is up to" a person is "asılı" with the person's ablative, in the present and the
// past; the time phrases of a day are adverbs of their own, not a clause of time.
TEST_F(ShippedSetPhrases, UpToAPersonAndTheTimePhrasesOfADay) {
  const EnglishAzerbaijani cases[] = {
      {"It's up to you.", "Bu səndən asılıdır."},
      {"It is up to them.", "Bu onlardan asılıdır."},
      {"It's up to us.", "Bu bizdən asılıdır."},
      {"It was up to you.", "Bu səndən asılı idi."},
      {"It was up to me.", "Bu məndən asılı idi."},
      {"It is up to Anar.", "Bu Anardan asılıdır."},
      {"I go to the gym after work.", "Mən işdən sonra idman zalına gedirəm."},
      {"We watched TV after dinner.", "Biz şam yeməyindən sonra televizora baxdıq."},
      {"We play football after class.", "Biz dərsdən sonra futbol oynayırıq."},
      // With an article "after" keeps the noun as it is.
      {"Turn right after the school.", "Məktəbdən sonra sağa dön."},
  };
  expectTranslations(cases);
}

// An -ing form first in its clause is the subject, the infinitive in -maq, with its
// object and its adverbs before it; be after it keeps its negation and the order of a
// statement, and a question of "is" or "was" takes that order too.
TEST_F(ShippedSetPhrases, AnIngFormFirstIsTheSubject) {
  const EnglishAzerbaijani cases[] = {
      {"Reading before bed helps me sleep.", "Yatmazdan əvvəl oxumaq mənə yatmağa kömək edir."},
      {"Walking after dinner is good for you.", "Şam yeməyindən sonra gəzmək sənin üçün yaxşıdır."},
      {"Walking is not difficult.", "Gəzmək çətin deyil."},
      {"Writing letters is not easy.", "Məktub yazmaq asan deyil."},
      {"Cooking dinner every day is not easy.", "Hər gün şam yeməyi bişirmək asan deyil."},
      {"Swimming after lunch is not a good idea.", "Nahardan sonra üzmək yaxşı bir fikir deyil."},
      {"Is swimming difficult?", "Üzmək çətindir?"},
      {"Was cooking difficult for you?", "Yemək bişirmək sənin üçün çətin idi?"},
      {"Is learning English hard?", "İngilis dilini öyrənmək çətindir?"},
      {"Is smoking bad for you?", "Siqaret çəkmək sənin üçün pisdir?"},
      {"Is swimming a good idea?", "Üzmək yaxşı bir fikirdir?"},
      {"Walking to work is healthy.", "İşə piyada getmək sağlamdır."},
      {"Swimming is fun.", "Üzmək əyləncəlidir."},
      {"Swimming every day will help you.", "Hər gün üzmək sənə kömək edəcək."},
      {"Learning languages was always easy for her.", "Dilləri öyrənmək onun üçün həmişə asan idi."},
      {"Smoking will not help you.", "Siqaret çəkmək sənə kömək etməyəcək."},
      {"Running does not help me.", "Qaçmaq mənə kömək etmir."},
      {"Travelling by train was not cheap.", "Qatarla səyahət etmək ucuz deyildi."},
      // First in a clause after a conjunction, with its verb after it, too.
      {"Swimming is fun, but running is boring.", "Üzmək əyləncəlidir, amma qaçmaq darıxdırıcıdır."},
      {"He said that cooking was easy.", "O dedi ki, yemək bişirmək asandır."},
      {"I know that smoking is bad.", "Mən bilirəm ki, siqaret çəkmək pisdir."},
      {"If walking is difficult, take a taxi.", "Əgər gəzmək çətindirsə, taksiyə min."},
      {"Because walking is healthy, I walk every day.", "Gəzmək sağlam olduğu üçün mən hər gün gəzirəm."},
      // Without a verb of its own after it, an -ing form after "and" keeps its tense.
      {"They were laughing and talking.", "Onlar gülürdülər və danışırdılar."},
      {"She stopped talking and left.", "O danışmağı dayandırdı və getdi."},
      // A pronoun, a name or a noun after "is" stays the subject of the -ing form.
      {"Is she swimming?", "O üzür?"},
      {"Is Anar swimming?", "Anar üzür?"},
      {"Is the baby sleeping?", "Körpə yatır?"},
  };
  expectTranslations(cases);
}

// "light" (a noun, an adjective and a verb) after be, a linking verb or a degree
// adverb is the adjective; before a noun with an article of its own, after a modal or
// with its own article it keeps the verb and the noun. "fair" before "hair" is "sarı".
TEST_F(ShippedSetPhrases, AnAdjectiveSpelledLikeANounAfterBeOrADegreeAdverb) {
  const EnglishAzerbaijani cases[] = {
      {"This bag is very light.", "Bu çanta çox yüngüldür."},
      {"The box was light.", "Qutu yüngül idi."},
      {"The bags were very light.", "Çantalar çox yüngül idi."},
      {"Is your bag light?", "Çantan yüngüldür?"},
      {"My suitcase is not very light.", "Çamadanım çox yüngül deyil."},
      {"It looks very light.", "O, çox yüngül görünür."},
      {"I will light the candles.", "Mən şamları yandıracağam."},
      {"Turn on the light.", "İşığı yandır."},
      {"The light was too bright.", "İşıq çox parlaq idi."},
      {"She has fair hair.", "Onun sarı saçı var."},
      {"The party was fun.", "Şənlik əyləncəli idi."},
      {"That's very kind of you.", "Çox mehribansan."},
  };
  expectTranslations(cases);
}

// "have no idea" is not knowing: the clause of a question word after it is an indirect
// question; "mean" of a person is "demək istə", of a word "mənasını ver".
TEST_F(ShippedSetPhrases, HaveNoIdeaIsNotKnowing) {
  const EnglishAzerbaijani cases[] = {
      {"I have no idea what he meant.", "Mən onun nə demək istədiyini bilmirəm."},
      {"I have no idea where she lives.", "Mən onun harada yaşadığını bilmirəm."},
      {"I had no idea that you were here.", "Mən bilmirdim ki, sən buradasan."},
      {"I have no idea.", "Mən bilmirəm."},
      {"Do you have any idea what time it is?", "Sən saatın neçə olduğunu bilirsən?"},
      {"I don't know what he meant.", "Mən onun nə demək istədiyini bilmirəm."},
      {"What do you mean?", "Sən nə demək istəyirsən?"},
      {"What did she mean?", "O, nə demək istəyirdi?"},
      {"What does this word mean?", "Bu söz nə mənasını verir?"},
      {"What does that mean?", "Bu nə deməkdir?"},
  };
  expectTranslations(cases);
}

// Set phrases of letters and chat stand for themselves; "see you" is a farewell only
// first in its sentence, and elsewhere the verb and its object ("səni görmək").
TEST_F(ShippedSetPhrases, ChatPhrasesAndFarewellsOnlyWhereTheyStand) {
  const EnglishAzerbaijani cases[] = {
      {"See you tomorrow!", "Sabah görüşərik!"},
      {"See you soon.", "Tezliklə görüşərik."},
      {"I want to see you tomorrow.", "Mən sabah səni görmək istəyirəm."},
      {"I will see you at school.", "Mən səni məktəbdə görəcəyəm."},
      {"Have a nice weekend!", "Həftə sonunuz xoş keçsin!"},
      {"Take it easy.", "Özünü yorma."},
      {"Help yourself.", "Buyurun."},
      {"Make yourself at home.", "Özünü evdəki kimi hiss et."},
      {"I'm sorry to hear that.", "Bunu eşitdiyimə təəssüf edirəm."},
      {"What's up?", "Nə var, nə yox?"},
      {"Sounds good.", "Yaxşı fikirdir."},
      {"He talks all the time.", "O, həmişə danışır."},
      {"Please call me as soon as possible.", "Zəhmət olmasa, mümkün qədər tez mənə zəng edin."},
      {"Please come as soon as possible.", "Zəhmət olmasa, mümkün qədər tez gəlin."},
      {"They will eat as soon as we come.", "Biz gələn kimi onlar yeyəcəklər."},
      {"Let me know.", "Mənə de."},
      {"Please let us know.", "Zəhmət olmasa, bizə deyin."},
      {"We made friends with them.", "Biz onlarla dost olduq."},
      {"I made friends with Anar.", "Mən Anarla dost oldum."},
      {"Let's take a break.", "Fasilə verək."},
      {"Have a look at this photo.", "Bu fotoya bax."},
      {"Take a look at my car.", "Maşınıma bax."},
      {"She had a look at the map.", "O, xəritəyə baxdı."},
      {"I got dressed quickly.", "Mən tez geyindim."},
      // "relax" with an object makes its object rest; without one it rests itself.
      {"Music relaxes me.", "Musiqi məni rahatlaşdırır."},
      {"The walk relaxed her.", "Gəzinti onu rahatlaşdırdı."},
      {"We relaxed on the beach.", "Biz çimərlikdə dincəldik."},
      {"I want to relax.", "Mən dincəlmək istəyirəm."},
      {"Please take a seat.", "Zəhmət olmasa, oturun."},
  };
  expectTranslations(cases);
}

}  // namespace
}  // namespace enaz::testing
