// Everyday pairs, idioms and light verbs through the shipped tables: "X da, Y da"
// before a negation, "ona görə" opening a clause, participles of verbs whose stem is
// also a noun, colours and lengths of time, ages and dress, meals and leaving, holidays
// celebrated, places in front, services had done, a family by a first name, and the
// adjectives and spans of time.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedEverydayIdioms : public ShippedAzEnTest {};

TEST_F(ShippedEverydayIdioms, BothBeforeANegationIsNeitherNor) {
  expectTranslations({
      // Things there are none of.
      {"Soyuducuda süd də, pendir də yoxdur.", "There is neither milk nor cheese in the fridge."},
      {"Evdə çörək də, su da yox idi.", "There was neither bread nor water in the house."},
      {"Masada təzə çörək də, pendir də yoxdur.", "There is neither fresh bread nor cheese on the table."},
      // Subjects of a negated verb: the verb loses its negation.
      {"Mən də, qardaşım da gəlmədik.", "Neither I nor my brother came."},
      {"Dünən Əli də, Aygün də gəlmədi.", "Neither Ali nor Aygun came yesterday."},
      {"O da, mən də gəlmədik.", "Neither he nor I came."},
      {"Sabah mən də, sən də işləməyəcəyik.", "Neither I nor you will work tomorrow."},
      {"Biz də, onlar da bilmirdik.", "Neither we nor they knew."},
      // Objects of a negated verb are "or".
      {"O, çay da, qəhvə də içmir.", "He does not drink tea or coffee."},
      {"Çay da, qəhvə də içmirəm.", "I do not drink tea or coffee."},
      // A positive verb keeps "and"; "nə ..., nə də" stays itself.
      {"Əli də, Vəli də gəldi.", "Ali and Vali came."},
      {"Onun nə maşını var, nə də evi.", "He has neither a car nor a house."},
      {"Nə mən, nə də o gəldi.", "Neither I nor he came."},
  });
}

TEST_F(ShippedEverydayIdioms, ForThatReasonOpeningAClause) {
  expectTranslations({
      // After a comma: "so", the verb keeping its own subject.
      {"Onun başı ağrıyır, ona görə yatır.", "His head hurts, so he sleeps."},
      {"Hava soyuq idi, buna görə evdə qaldıq.", "The weather was cold, so we stayed at home."},
      {"Uşaq xəstədir, ona görə məktəbə getmir.", "The child is ill, so he does not go to school."},
      {"Avtobus gecikdi, ona görə də işə gec gəldim.", "The bus was late, so I came to work late."},
      {"Mən yorğunam, ona görə yatmaq istəyirəm.", "I am tired, so I want to sleep."},
      {"Anam xəstədir, ona görə də evdə qalır.", "My mother is ill, so she stays at home."},
      // Opening the sentence: "that is why".
      {"Ona görə gəlmədim.", "That is why I did not come."},
      {"Ona görə də evdə qaldım.", "That is why I stayed at home."},
      {"Buna görə çox sevinirəm.", "That is why I am very glad."},
      // Of any other pronoun, or inside a clause, the postposition stays.
      {"Mən ona görə gəldim.", "I came because of him."},
      {"Sənə görə gəldim.", "Because of you, I came."},
  });
}

TEST_F(ShippedEverydayIdioms, AParticipleBeforeANounIsNoOwnedNoun) {
  expectTranslations({
      // "qalan" before a noun is qal+an, not qala+n (your fort); of a thing, "left".
      {"Masanın üstündə qalan sənədləri Elçinə ver.", "Give the documents left on the table to Elchin."},
      {"Qalan pulu mənə ver.", "Give me the money left."},
      {"Qalan pul masadadır.", "The money left is on the table."},
      {"Soyuducuda qalan yeməyi kim yedi?", "Who ate the food left in the fridge?"},
      // Of a person it stays "who stays".
      {"Evdə qalan uşaqlar yatır.", "The children who stay at home sleep."},
      // The owned noun stays where "sənin" owns it or no noun follows.
      {"Sənin qalan çox gözəldir.", "Your fort is very beautiful."},
      {"Qala çox qədimdir.", "The fort is very ancient."},
  });
}

TEST_F(ShippedEverydayIdioms, AColourThatIsAlsoANoun) {
  expectTranslations({
      // Before a noun and as the predicate of a noun: blue.
      {"Balaca qızının gözləri göydür.", "His little daughter's eyes are blue."},
      {"Mənim gözlərim göydür.", "My eyes are blue."},
      {"Onun maşını göydür.", "His car is blue."},
      {"Dəniz göydür.", "The sea is blue."},
      {"Sənin maşının göydür?", "Is your car blue?"},
      {"Göy dəniz çox gözəldir.", "The blue sea is very beautiful."},
      // Alone, in a case or as a subject: the sky.
      {"Göy çox aydındır.", "The sky is very clear."},
      {"Uşaq göyə baxır.", "The child looks at the sky."},
      {"Quşlar göydə uçur.", "The birds fly in the sky."},
      {"Göy guruldayır.", "It thunders."},
      // The greens of the market.
      {"Bazardan göy-göyərti aldım.", "I bought greens from the market."},
  });
}

TEST_F(ShippedEverydayIdioms, TheTimeSomethingTakesOrLasts) {
  expectTranslations({
      // A count of time before "çək" without a subject: "it takes", with the way after it.
      {"Bakıdan Şəkiyə avtobusla beş saat çəkir.", "It takes five hours by bus from Baku to Sheki."},
      {"Bakıdan Gəncəyə qatarla dörd saat çəkəcək.", "It will take four hours by train from Baku to Ganja."},
      {"Bakıdan Şəkiyə beş saat çəkir.", "It takes five hours from Baku to Sheki."},
      {"İki saat çəkdi.", "It took two hours."},
      // With a subject the count is its object.
      {"Yol iki saat çəkdi.", "The road took two hours."},
      // How long.
      {"Nə qədər çəkir?", "How long does it take?"},
      {"Yol nə qədər çəkir?", "How long does the road take?"},
      {"Bu iş nə qədər çəkəcək?", "How long will this work take?"},
      // After "uzun" it lasts.
      {"Bu il qış çox uzun çəkdi.", "Winter lasted very long this year."},
      {"Söhbət uzun çəkmədi.", "The conversation did not last long."},
      {"Film uzun çəkəcək.", "The film will last long."},
  });
}

TEST_F(ShippedEverydayIdioms, TurningAnAgeAndDressingWarmly) {
  expectTranslations({
      // "N yaşına gir" is to turn N, in any tense and person.
      {"Qızım gələn ay yeddi yaşına girəcək.", "My daughter will turn seven next month."},
      {"Oğlum sabah on yaşına girir.", "My son is turning ten tomorrow."},
      {"Mən keçən il otuz yaşına girdim.", "I turned thirty last year."},
      {"Nənəm bu il səksən yaşına girdi.", "My grandma turned eighty this year."},
      {"Uşaq 5 yaşına girdi.", "The child turned 5."},
      {"Oğlum on yaşındadır.", "My son is ten years old."},
      // "qalın", "isti" before "geyin" is warmly; before a noun they keep their sense.
      {"Bu gün hava çox soyuqdur, qalın geyin.", "The weather is very cold today, dress warmly."},
      {"İsti geyin.", "Dress warmly."},
      {"Uşaqlar isti geyinmişdilər.", "The children had dressed warmly."},
      {"Mən qalın geyindim.", "I dressed warmly."},
      {"Qalın kitab aldım.", "I bought a thick book."},
      {"İsti çay içdim.", "I drank hot tea."},
      {"Su isti idi.", "The water was hot."},
  });
}

TEST_F(ShippedEverydayIdioms, MealsHadAndWorkLeft) {
  expectTranslations({
      // A meal with "et" is had.
      {"Gəlin bu gün naharı birlikdə edək.", "Let's have lunch today together."},
      {"Biz şam yeməyini evdə etdik.", "We had dinner at home."},
      {"Biz naharı evdə etdik.", "We had lunch at home."},
      {"Biz nahar etdik.", "We had lunch."},
      // "işdən" with "çıx" is leaving work, in any tense and person.
      {"Mən bu gün işdən tez çıxa bilmərəm.", "I cannot leave work today early."},
      {"O, işdən çıxdı.", "He left work."},
      {"Atam işdən çıxmadı.", "My father did not leave work."},
      {"Biz işdən çıxırıq.", "We leave work."},
      // The house stays the house.
      {"Uşaqlar evdən çıxmadılar.", "The children did not leave the house."},
  });
}

TEST_F(ShippedEverydayIdioms, HolidaysAreCelebrated) {
  expectTranslations({
      {"Mart ayında Novruz bayramını qeyd edirik.", "We celebrate Novruz holiday in March."},
      {"Ad gününü qeyd etdik.", "We celebrated the birthday."},
      {"Biz onun ad gününü evdə qeyd edəcəyik.", "We will celebrate his birthday at home."},
      {"Bayramı qeyd etmədik.", "We did not celebrate the holiday."},
      {"Toyumuzun il dönümünü qeyd etdik.", "We celebrated the anniversary of our wedding."},
      // Anything else is mentioned.
      {"Bunu qeyd et.", "Mention this."},
      {"O, bu faktı qeyd etdi.", "He mentioned this fact."},
  });
}

TEST_F(ShippedEverydayIdioms, InFrontOfAPlaceAndParked) {
  expectTranslations({
      // "qabağında" is "qarşısında": in front of.
      {"Sizin maşınınız qapının qabağında dayanıb.", "Your car is parked in front of the door."},
      {"Qapının qabağında uşaqlar oynayır.", "The children play in front of the door."},
      {"Mən evin qabağında gözləyirəm.", "I am waiting in front of the house."},
      {"Evin qabağındakı ağac çox böyükdür.", "The tree in front of the house is very big."},
      // A vehicle that has stopped stands parked; other things have stopped.
      {"Maşınlar evin qarşısında dayanıblar.", "The cars are parked in front of the house."},
      {"Taksi qapının qabağında dayanıb?", "Is the taxi parked in front of the door?"},
      {"Maşın dayandı.", "The car stopped."},
      {"Saat dayanıb.", "The watch has stopped."},
  });
}

TEST_F(ShippedEverydayIdioms, TheAdjectivesOfADayAndWholeSpans) {
  expectTranslations({
      // A day's adjective in -ki goes into the verb phrase that took its noun.
      {"Leyla dünənki imtahandan keçdimi?", "Did Leyla pass yesterday's exam?"},
      {"O, bugünkü imtahandan keçdi.", "He passed today's exam."},
      {"Mən sabahkı imtahandan keçəcəyəm.", "I will pass tomorrow's exam."},
      // "bütün günü", "bütün gecəni": a span, not owned.
      {"Bütün gecəni yatmadım.", "I did not sleep all night."},
      {"Biz bütün günü evdə oturduq.", "We sat all day at home."},
      {"Bütün günü işlədim.", "I worked all day."},
      {"Bütün ili işlədik.", "We worked all year."},
  });
}

TEST_F(ShippedEverydayIdioms, AHouseholdByAFirstName) {
  expectTranslations({
      // "-gil" after a first name, listed or not, before a verb.
      {"Biz Rəşadgilə getdik.", "We went to Rashad's."},
      {"Biz Leylagilə getdik.", "We went to Leyla's."},
      // After a kinship noun as before.
      {"Bibimgilə gedirik.", "We go to my aunt's."},
      {"Nənəmgilə getdik.", "We went to my grandma's."},
  });
}

}  // namespace
}  // namespace azen::testing
