// Everyday words and set phrases whose Azerbaijani sense depends on what stands around
// them, through the shipped data: "left" after be (what remains), "miss" of a person,
// a vehicle, a lesson or a chance, "study" without an object, "pass" or "fail" an exam,
// "speak" a number of languages, "cost" a price, "party", "join", "get" and "keep"
// before an adjective, "keep" before an -ing form, "take" a vehicle, an exam or a
// medicine, "take off" of a plane, "turn on" a radio or a light, "make" a drink or a
// meal, "run" of a vehicle, "a lot of" before an object, currencies after a numeral,
// days after "last" and "next", and the idioms of letters and chat. A degree adverb
// ("very much", "a lot") stands after a definite object, right before its verb.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedEverydaySenses = ShippedEnAzSentenceTest;

TEST_F(ShippedEverydaySenses, LeftAfterBeIsWhatRemains) {
  const EnglishAzerbaijani cases[] = {
      {"How much time is left?", "Nə qədər vaxt qalıbdır?"},
      {"Three apples are left.", "Üç alma qalıbdır."},
      {"Two cakes were left on the table.", "İki tort stolda qalmış idi."},
      {"There is nothing left in the fridge.", "Soyuducuda heç nə qalmayıb."},
      {"There was no bread left.", "Çörək qalmamışdı."},
      {"There are only two tickets left.", "Cəmi iki bilet qalıb."},
      {"There is still some cake left.", "Hələ bir az tort qalıb."},
      // The side and the past of leave keep their senses.
      {"The shop is on the left.", "Mağaza soldadır."},
      {"Turn to the right.", "Sağa dön."},
      {"My left hand hurts.", "Sol əlim incidir."},
      {"She left the room.", "O, otaqdan çıxdı."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydaySenses, MissAPersonAVehicleALessonOrAChance) {
  const EnglishAzerbaijani cases[] = {
      {"I miss my family very much.", "Mən ailəm üçün çox darıxıram."},
      {"We miss you.", "Biz sənin üçün darıxırıq."},
      {"Do you miss your friends?", "Sən dostların üçün darıxırsan?"},
      {"She missed the bus.", "O, avtobusdan qaldı."},
      {"I don't want to miss the train.", "Mən qatardan qalmaq istəmirəm."},
      {"He missed the lesson yesterday.", "O, dünən dərsi buraxdı."},
      {"Don't miss this chance.", "Bu şansı qaçırma."},
      {"She misses her old school.", "O, köhnə məktəbi üçün darıxır."},
      {"Will you miss me?", "Sən mənim üçün darıxacaqsan?"},
      {"I don't miss him.", "Mən onun üçün darıxmıram."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydaySenses, VerbsWhoseSenseDependsOnTheirObject) {
  const EnglishAzerbaijani cases[] = {
      {"I visited my grandmother last Sunday.", "Mən keçən bazar günü nənəmi ziyarət etdim."},
      {"They visited us last weekend.", "Onlar keçən həftə sonu bizi ziyarət etdilər."},
      {"If she studied more, she would pass the exam.", "Əgər o daha çox oxusaydı, imtahandan keçərdi."},
      {"He studies at the university.", "O, universitetdə oxuyur."},
      {"Did you pass the test?", "Sən imtahandan keçdin?"},
      {"He can speak three languages.", "O, üç dildə danışa bilir."},
      {"How many languages can you speak?", "Sən neçə dildə danışa bilərsən?"},
      {"She didn't pass the test.", "O, imtahandan keçmədi."},
      {"The ticket costs twenty dollars.", "Bilet iyirmi dollara başa gəlir."},
      {"This bag costs ten euros.", "Bu çanta on avroya başa gəlir."},
      {"I paid fifteen manats for three books.", "Mən üç kitab üçün on beş manat ödədim."},
      {"I want to book a table for two.", "Mən iki nəfərlik stol sifariş etmək istəyirəm."},
      {"He took a taxi to the airport.", "O, hava limanına taksiyə mindi."},
      {"Can you make some tea?", "Sən bir az çay dəmləyə bilərsən?"},
      {"She made breakfast for us.", "O, bizim üçün səhər yeməyi hazırladı."},
      {"She made a cake.", "O, tort bişirdi."},
      {"The bus runs every ten minutes.", "Avtobus hər on dəqiqə işləyir."},
      {"She runs a small shop.", "O, kiçik bir mağaza idarə edir."},
      {"The plane took off on time.", "Təyyarə vaxtında havaya qalxdı."},
      {"Please take off your shoes.", "Zəhmət olmasa, ayaqqabılarını çıxarın."},
      {"Don't turn the music on.", "Musiqini açma."},
      {"She turned on the computer.", "O, kompüteri açdı."},
      {"Can you turn on the light?", "Sən işığı yandıra bilərsən?"},
      {"I get a lot of emails every day.", "Mən hər gün çoxlu e-məktub alıram."},
      {"She is taking an exam tomorrow.", "O, sabah imtahan verir."},
      {"He failed the exam.", "O, imtahandan kəsildi."},
      {"She took the medicine.", "O, dərmanı içdi."},
      {"I have to catch the bus.", "Mən avtobusa çatmalıyam."},
      {"He always keeps his promises.", "O, həmişə vədlərinə əməl edir."},
      // "can't stand" a thing or a person is bearing it; before a place, standing.
      {"I can't stand this noise.", "Mən bu səs-küyə dözə bilmirəm."},
      {"She can't stand her boss.", "O, rəisinə dözə bilmir."},
      {"I can't stand here.", "Mən burada dura bilmirəm."},
      {"Don't stand there.", "Orada durma."},
      {"We are going to throw a party on Saturday.", "Biz şənbə günü şənlik təşkil edəcəyik."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydaySenses, GetAndKeepBeforeAnAdjectiveAreBecomeAndStay) {
  const EnglishAzerbaijani cases[] = {
      {"Please keep quiet.", "Zəhmət olmasa, sakit olun."},
      {"Keep calm and carry on.", "Sakit ol və davam et."},
      {"I got tired after work.", "Mən işdən sonra yoruldum."},
      // Before an adjective and its noun "get" is still receiving.
      {"She got a new job.", "O, yeni bir iş aldı."},
      {"I got your message.", "Mən mesajını aldım."},
      {"I get bored at home.", "Mən evdə darıxıram."},
      {"It is getting dark.", "Qaranlıq düşür."},
      {"It got dark early.", "Tez qaranlıq düşdü."},
      {"The food is getting cold.", "Yemək soyuyur."},
      // Before an -ing form "keep" goes on doing it.
      {"He keeps calling me.", "O, mənə zəng etməyə davam edir."},
      {"She kept talking.", "O danışmağa davam etdi."},
      {"Keep the change.", "Dəyişikliyi saxla."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydaySenses, PartyIsACelebrationUnlessPolitical) {
  const EnglishAzerbaijani cases[] = {
      {"I am not going to the party tonight.", "Mən bu gecə şənliyə getmirəm."},
      {"We had a great party last night.", "Bizim dünən gecə böyük bir şənliyimiz vardı."},
      {"She joined a political party.", "O, siyasi bir partiyaya qoşuldu."},
      {"We joined the club last year.", "Biz keçən il kluba qoşulduq."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydaySenses, IdiomsOfLettersAndChat) {
  const EnglishAzerbaijani cases[] = {
      {"It's raining cats and dogs outside.", "Çöldə leysan yağır."},
      {"It was raining cats and dogs.", "Leysan yağırdı."},
      {"This test was a piece of cake.", "Bu imtahan çox asan idi."},
      {"I am under the weather today.", "Mən bu gün bir az xəstəyəm."},
      {"Break a leg!", "Uğurlar!"},
      {"Good luck with your exam!", "İmtahanında uğurlar!"},
      {"My brother (the older one) lives in London.", "Qardaşım (böyük olanı) Londonda yaşayır."},
      {"I like it very much.", "Mən onu çox bəyənirəm."},
      {"I missed you so much!", "Mən sənin üçün çox darıxdım!"},
      {"He turned down the offer.", "O, təklifi rədd etdi."},
      {"It's none of your business.", "Bu səni maraqlandırmır."},
      {"Better late than never.", "Heç vaxtdan gec yaxşıdır."},
      {"It's not a big deal.", "Bu o qədər də vacib deyil."},
      {"Take your time.", "Tələsmə."},
      {"What's wrong?", "Nə olub?"},
      {"That's right.", "Düzdür."},
      {"Let's have a break.", "Fasilə verək."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydaySenses, ACountedObjectTakesNoAccusativeAndARelativeClauseKeepsThePlainVerb) {
  const EnglishAzerbaijani cases[] = {
      {"I read a lot of books.", "Mən çoxlu kitab oxudum."},
      {"She drinks a lot of water.", "O, çoxlu su içir."},
      {"I bought three books.", "Mən üç kitab aldım."},
      {"We have plenty of time.", "Bizim çoxlu vaxtımız var."},
      // A sense chosen by the object or by an adjective after the verb is not the
      // participle of a relative clause.
      {"The mistake you made was small.", "Etdiyin səhv kiçik idi."},
      {"The book I got yesterday is good.", "Dünən aldığım kitab yaxşıdır."},
  };
  expectTranslations(cases);
}

}  // namespace
