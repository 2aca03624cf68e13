// Everyday senses and spans of time through the shipped tables: a word's sense by its
// neighbour (the bank of a river, "leave" after an adjective, "take" after a span of
// time, the river before a verb of flowing), the half word before the hour to come, a
// counted span of time up to "qədər", a time lasting up to now with the present, the
// instrument with "-la", the host in the locative before a verb of staying, the one
// missed with "üçün", and a compound before a verb phrase.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedEverydaySenses : public ShippedAzEnTest {};

TEST_F(ShippedEverydaySenses, AWordsSenseByItsNeighbour) {
  expectTranslations({
      // The shore of the sea or a lake, the bank of a river: "on" both.
      {"Qız çayın sahilində oturub.", "The girl is sitting on the bank of the river."},
      {"Biz çayın sahilində gəzdik.", "We walked on the bank of the river."},
      {"Çayın sahili çox gözəldir.", "The bank of the river is very beautiful."},
      {"O, dənizin sahilində oturub.", "He is sitting on the shore of the sea."},
      {"Uşaqlar gölün sahilində oynayırlar.", "The children play on the shore of the lake."},
      // The bank that is a place of work stays "at".
      {"Atam bankda işləyir.", "My father works at the bank."},
      // "qoy" after an adjective or a place is "leave", in the perfect as in the past.
      {"Kimsə qapını açıq qoyub.", "Someone has left the door open."},
      {"O, pəncərəni açıq qoydu.", "He left the window open."},
      {"Atam açarları maşında qoyub.", "My father has left the keys in the car."},
      {"Kitabı stolun üstünə qoydum.", "I put the book onto the table."},
      // "çək" after a span of time is "take".
      {"Yol iki saat çəkdi.", "The road took two hours."},
      {"İş üç gün çəkəcək.", "The work will take three days."},
      {"Dərs bir saat çəkir.", "The lesson takes an hour."},
      // "çay" before a verb of flowing is the river; before a verb of drinking tea.
      {"Çay axır.", "The river flows."},
      {"Bu çay sürətlə axır.", "This river flows rapidly."},
      {"Kiçik çay axırdı.", "The small river was flowing."},
      {"Mən çay içirəm.", "I drink tea."},
      // Going to bed late or early.
      {"Mən dünən gec yatdım.", "I went to bed late yesterday."},
      {"Sən gec yatırsan.", "You go to bed late."},
      {"Uşaqlar erkən yatırlar.", "The children go to bed early."},
      {"Biz gec yatmadıq.", "We did not go to bed late."},
      {"Sən gec yatırsan?", "Do you go to bed late?"},
  });
}

TEST_F(ShippedEverydaySenses, TheHalfWordBeforeTheHourToCome) {
  expectTranslations({
      {"Saat yarım doqquzda səni qapının qarşısında gözləyəcəyəm.",
       "I will wait for you in front of the door at half past eight."},
      {"Saat yarım ikidə gəldi.", "He came at half past one."},
      {"Dərs saat yarım onda başlayır.", "The lesson starts at half past nine."},
      {"Yarım yeddidə evə qayıdıram.", "I return home at half past six."},
      {"Saat yarım 9-da gəl.", "Come at half past 8."},
      {"Saat yarım üç idi.", "It was half past two."},
      {"İndi saat yarım beşdir.", "Now it is half past four."},
  });
  // Before a noun it stays the half of a measure.
  const std::string english = translatedText("Yarım saat gözlədim.");
  EXPECT_EQ(english.find("past"), std::string::npos) << english;
}

TEST_F(ShippedEverydaySenses, SpansOfTimeAndDistance) {
  expectTranslations({
      // A counted span up to "qədər"; the hour of the clock stays "until".
      {"Üç saata qədər gözlədik.", "We waited for up to three hours."},
      {"Beş günə qədər qaldıq.", "We stayed for up to five days."},
      {"Saat beşə qədər gözlə.", "Wait until five."},
      {"Biz axşama qədər işlədik.", "We worked until the evening."},
      // A time lasting up to now: the present is the English perfect.
      {"Salam, necəsən? Çoxdandır görüşmürük.", "Hello, how are you? We have not met for a long time."},
      {"Çoxdandır onu görmürəm.", "I have not seen him for a long time."},
      {"Çoxdandır məktub yazmırsan.", "You have not written a letter for a long time."},
      {"Atam çoxdandır siqaret çəkmir.", "My father has not smoked for a long time."},
      {"Üç gündür yağış yağır.", "It has rained for three days."},
      {"Mən on ildir siqaret çəkmirəm.", "I have not smoked for ten years."},
      {"Biz bir həftədir onu gözləyirik.", "We have waited for him for a week."},
      // A number and a noun in -lık measure the noun after them.
      {"Yüz otuz iki səhifəlik kitab aldım.", "I bought a one hundred and thirty-two page book."},
      {"O, 200 səhifəlik kitab yazıb.", "He has written a 200-page book."},
      {"Mən beş nəfərlik masa sifariş etdim.", "I ordered a five-person table."},
      {"On manatlıq kitab aldım.", "I bought a ten-manat book."},
      {"Üç günlük səfər planlaşdırırıq.", "We plan a three-day trip."},
      {"İki litrlik şüşə al.", "Buy a two-litre bottle."},
      // A counted unit before the word of distance is how far away.
      {"Bakı Gəncədən 360 km uzaqdadır.", "Baku is 360 km away from Ganja."},
      {"Dəniz buradan on kilometr uzaqdadır.", "The sea is ten kilometres away from here."},
      {"Kənd şəhərdən beş km uzaqdır.", "The village is five km away from the city."},
      {"Kənd şəhərdən uzaqdadır.", "The village is far away from the city."},
      {"Mənim evim məktəbdən uzaqda deyil.", "My house is not far away from the school."},
      {"İki saatdır səni gözləyirəm.", "I have waited for you for two hours."},
  });
}

TEST_F(ShippedEverydaySenses, ThePartnersOfAVerb) {
  expectTranslations({
      // The instrument or toy is one of its kind; a person, a vehicle, a determined or
      // qualified noun keep their own.
      {"Uşaqlar topla oynayırlar.", "The children play with a ball."},
      {"Biz topla oynadıq.", "We played with a ball."},
      {"Uşaqlar topla oynamırlar.", "The children do not play with a ball."},
      {"Sən qələmlə yazırsan?", "Do you write with a pen?"},
      {"Bıçaqla kəsdim.", "I cut with a knife."},
      {"O, qırmızı topla oynayır.", "He plays with the red ball."},
      {"O, bu qələmlə yazır.", "He writes with this pen."},
      {"Müəllimlə danışdım.", "I spoke with the teacher."},
      {"Anamla danışdım.", "I spoke with my mother."},
      {"Avtobusla gəldim.", "I came by bus."},
      {"Maşınla getdik.", "We went by car."},
      // The host in the locative before a verb of staying.
      {"Mən dostumda qaldım.", "I stayed with my friend."},
      {"O, bizdə yaşayır.", "He lives with us."},
      {"Onlar sizdə qalacaqlar?", "Will they stay with you?"},
      {"Mən səndə qalmayacağam.", "I will not stay with you."},
      {"Biz evdə qaldıq.", "We stayed at home."},
      {"Bu gecə bizdə qal.", "Stay with us tonight."},
      // A person's household with "-gil" and its case.
      {"Mən əmimgildə qaldım.", "I stayed at my uncle's."},
      {"Sabah dayımgilə gedəcəyik.", "We will go to my uncle's tomorrow."},
      {"Xalamgildən gəldim.", "I came from my aunt's."},
      {"Atamgilə gedirəm.", "I go to my father's."},
      // The goal of a verb of motion in an "if" clause.
      {"Bakıya gəlsən, mütləq bizdə qal.", "If you come to Baku, definitely stay with us."},
      {"Məktəbə getsən, kitabı al.", "If you go to school, buy the book."},
      {"Evə qayıtsan, mənə yaz.", "If you return home, write me."},
      {"Bazara getsəniz, çörək alın.", "If you go to the market, buy bread."},
      {"Londona gəlsələr, onları görəcəyik.", "If they come to London, we will see them."},
      // The one missed with "üçün" is the object of "miss".
      {"Mən sənin üçün çox darıxmışam.", "I have missed you a lot."},
      {"Biz sizin üçün darıxdıq.", "We missed you."},
      {"Sən mənim üçün darıxırsan?", "Do you miss me?"},
      {"Onun üçün darıxmıram.", "I do not miss him."},
      {"Mən onun üçün kitab aldım.", "I bought a book for him."},
      // "çox" before a verb phrase that keeps its noun in English: "a lot of" the noun.
      {"Bizim qonşular çox səs salır.", "Our neighbors make a lot of noise."},
      {"Uşaqlar çox səs salmadılar.", "The children did not make a lot of noise."},
      {"Onlar çox səs salacaqlar?", "Will they make a lot of noise?"},
      {"Qonşular səs salır.", "The neighbors make noise."},
      {"Sən çox kömək etdin.", "You helped a lot."},
      // A compound before a verb phrase: its first words are the object.
      {"Atam universitetdə tarix dərsi deyir.", "My father teaches history at the university."},
      {"Mən uşaqlara musiqi dərsi deyirəm.", "I teach music to the children."},
      {"Müəllim fizika dərsi demir.", "The teacher does not teach physics."},
      {"O, bizə ingilis dili dərsi deyir.", "He teaches us English."},
  });
}

}  // namespace
}  // namespace azen::testing
