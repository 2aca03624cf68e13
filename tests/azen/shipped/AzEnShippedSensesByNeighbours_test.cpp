// Words of two senses through the shipped tables, each read by its neighbours: a noun by
// the verb of its clause or the word before it (tea or river, watch or hour, spring or
// write), an adjective by the noun it is said of (fresh or new), a verb by its object
// or its goal (catch, rent, make it to, get home, study), a measure of a thing in the
// genitive, a place by its name ("Kür çayı"), and a name in -a/-ə that is another name
// in the dative.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedSensesByNeighbours : public ShippedAzEnTest {};

TEST_F(ShippedSensesByNeighbours, ANounByTheVerbOfItsClause) {
  expectTranslations({
      // Tea is drunk, brewed and wanted, whatever stands between it and the verb.
      {"Mən çayı şəkərsiz içirəm.", "I drink the tea without sugar."},
      {"Qonaqlar çayı içdilər.", "The guests drank the tea."},
      {"O, çayı içməyəcək.", "He will not drink the tea."},
      {"Leyla çay hazırladı.", "Leyla prepared tea."},
      // A river is swum in, crossed, and overflows; a verb before it in the list of tea
      // ("çay 001") does not turn it back.
      {"Uşaqlar çayda üzürlər.", "The children swim in the river."},
      {"Biz çayda üzmədik.", "We did not swim in the river."},
      {"Çay daşdı.", "The river overflowed."},
      // A watch is bought, lost, stops and is dear; a count of hours stays hours.
      {"Mən yeni saat aldım.", "I bought a new watch."},
      {"Onun saatı dayanıb.", "His watch has stopped."},
      {"Saatımı itirmişəm.", "I have lost my watch."},
      {"Bu saat çox bahalıdır.", "This watch is very expensive."},
      // The negation of what there is stays with the other sense.
      {"Qolumda saat yoxdur.", "There is no watch in my arm."},
      {"Mən iki saat gözlədim.", "I waited two hours."},
      {"Dərs bir saat çəkdi.", "The lesson took an hour."},
      // Spring comes and begins, and is this, last or next spring; "yaz" with its
      // object, or after a pronoun in a case, stays the order to write.
      {"Yaz başladı.", "The spring started."},
      {"Gələn yaz evlənəcəklər.", "They will marry next spring."},
      {"Keçən yaz çox yağış yağdı.", "It rained last spring a lot."},
      {"Adını yaz.", "Write your name."},
      // A doctor writes a prescription; a recipe is given.
      {"Həkim resept yazdı.", "The doctor wrote a prescription."},
      {"Anam mənə tort resepti verdi.", "My mother gave me a cake recipe."},
      {"Həkim ona dərman yazmadı.", "The doctor did not prescribe him medicine."},
      // News is found out, not held.
      {"Sən xəbər tutdun?", "Did you find out?"},
      {"Onlar hər şeyi xəbər tutdular.", "They found out everything."},
      // The tongue burns and hurts; a language is known.
      {"Dilim yanır.", "My tongue burns."},
      {"Sən hansı dili bilirsən?", "Which language do you know?"},
      // Gas, a noun before a verb, is no order to dig.
      {"Qaz bahalaşıb.", "The gas has got more expensive."},
      {"Bunu yaz.", "Write this."},
      {"Ona məktub yaz.", "Write him a letter."},
  });
}

TEST_F(ShippedSensesByNeighbours, FreshFoodAndNewThings) {
  expectTranslations({
      {"Dostumun atasının maşını təzədir.", "My friend's father's car is new."},
      {"Onun telefonu təzədir.", "His phone is new."},
      {"Mənim təzə ayaqqabılarım var.", "I have new shoes."},
      {"Təzə evimiz böyükdür.", "Our new house is big."},
      {"Bu çörək təzədir.", "This bread is fresh."},
      {"Balıq təzə deyil.", "The fish is not fresh."},
      {"Süd təzədir?", "Is the milk fresh?"},
      {"Təzə meyvə aldım.", "I bought fresh fruit."},
      {"Evdə təzə çörək yoxdur.", "There is no fresh bread in the house."},
      // Right before a finished deed it is "just".
      {"O, təzə gəlib.", "He has just come."},
      {"Mən təzə gəlmişəm.", "I have just come."},
  });
}

TEST_F(ShippedSensesByNeighbours, AVerbByItsObjectOrGoal) {
  expectTranslations({
      // "tut": catching what flees or moves, renting a home, and a counted or
      // described fish is caught, not fished.
      {"Polis oğrunu dünən axşam tutdu.", "The police officer caught the thief last night."},
      {"Polis cinayətkarı tutmadı.", "The police officer did not catch the criminal."},
      {"Topu tut!", "Catch the ball!"},
      {"Biz qatarı tuta bilmədik.", "We could not catch the train."},
      {"Onlar otaq tutdular.", "They rented a room."},
      {"Atam böyük bir balıq tutdu.", "My father caught a big fish."},
      {"Atam iki balıq tutdu.", "My father caught two fish."},
      {"Babam balıq tutur.", "My grandfather fishes."},
      // Held by the hand: the hand in the ablative is what is held; a name takes no
      // "my", so "Əlim" is the hand.
      {"Uşaq anasının əlindən tutdu.", "The child held his mother's hand."},
      {"Əlimdən tut.", "Hold my hand."},
      {"Əlim ağrıyır.", "My hand hurts."},
      {"Əli gəldi.", "Ali came."},
      // "çat" with a dative: a vehicle caught, class or work made it to, home got.
      {"Avtobus gecikdiyi üçün dərsə çata bilmədim.", "Because the bus was late, I could not make it to class."},
      {"Mən işə vaxtında çatdım.", "I made it to work on time."},
      {"Qatara çatdıq.", "We caught the train."},
      {"Biz avtobusa çata bilmədik.", "We could not catch the bus."},
      {"Evə gec çatdım.", "I got home late."},
      {"Onlar evə çatmadılar.", "They did not get home."},
      // A thing given as a present; "hədiyyə" alone stays the thing given.
      {"Kamran mənə gözəl bir saat hədiyyə etdi.", "Kamran gave me a beautiful watch as a present."},
      {"Atam mənə saat bağışladı.", "My father gave me a watch as a present."},
      {"Anam mənə kitab hədiyyə etdi.", "My mother gave me a book as a present."},
      {"Sən mənə kitab hədiyyə etdin?", "Did you give me a book as a present?"},
      {"Leyla ona saat hədiyyə edəcək.", "Leyla will give him a watch as a present."},
      {"Mən sənə bu kitabı hədiyyə edirəm.", "I am giving you this book as a present."},
      {"Anam bacıma kitab hədiyyə etdi.", "My mother gave a book as a present to my sister."},
      // Things counted take their plural on the last word: they are given alone.
      {"Dostum mənə iki kitab hədiyyə etdi.", "My friend gave me two books."},
      {"Mən ona hədiyyə verdim.", "I gave him a present."},
      {"Məni bağışla.", "Excuse me."},
      {"Sən görüşə çatdın?", "Did you make it to the meeting?"},
      // Getting off a vehicle or at a stop; wearing what one puts on, in the present.
      {"Biz avtobusdan düşdük.", "We got off the bus."},
      {"Mən avtobusdan düşmədim.", "I did not get off the bus."},
      {"Qiymətlər düşüb.", "The prices have fallen."},
      {"Uşaq yerə düşdü.", "The child fell down."},
      {"Atam gözlük taxır.", "My father wears glasses."},
      {"Atam papağını taxdı.", "My father put on his hat."},
      // "oxu" at a school, a named place or abroad, with nothing read, is studying.
      {"Qardaşım gələn il Bakıda oxuyacaq.", "My brother will study in Baku next year."},
      {"Onlar Bakıda oxumurlar.", "They do not study in Baku."},
      {"Mən xaricdə oxumaq istəyirəm.", "I want to study abroad."},
      {"Sən harada oxuyursan?", "Where do you study?"},
      {"Atam parkda qəzet oxuyur.", "My father reads a newspaper in the park."},
  });
}

TEST_F(ShippedSensesByNeighbours, AMeasureOfAThing) {
  expectTranslations({
      {"Pomidorun kilosu neçəyədir?", "How much is a kilo of tomatoes?"},
      {"Almanın kilosu neçəyədir?", "How much is a kilo of apples?"},
      // A mass stays in the singular.
      {"Şəkərin kilosu neçəyədir?", "How much is a kilo of sugar?"},
      {"Südün litri neçəyədir?", "How much is a litre of milk?"},
      {"Ətin kilosu bahadır.", "A kilo of meat is expensive."},
      {"Yumurtanın qutusu neçəyədir?", "How much is a box of eggs?"},
      // A thing of two senses in the sense its measure gives.
      {"Çayın paketi neçəyədir?", "How much is a packet of tea?"},
      // What a thing owns that is no measure keeps its owner.
      {"Bu kitabın qiyməti neçədir?", "How much is the price of this book?"},
  });
}

TEST_F(ShippedSensesByNeighbours, APlaceByItsName) {
  expectTranslations({
      {"Kür çayı uzundur.", "The Kür River is long."},
      {"Kür çayı axır.", "The Kür River flows."},
      {"Biz Kür çayında üzdük.", "We swam in the Kür River."},
      {"Mən Bakı şəhərində yaşayıram.", "I live in the city of Baku."},
      {"Nizami küçəsində bir kafe var.", "There is a cafe in Nizami Street."},
      // A person, or any name before a verb that takes the noun, is the subject.
      {"Leyla dənizi sevir.", "Leyla loves the sea."},
      {"Elvin çayı içdi.", "Elvin drank the tea."},
  });
}

TEST_F(ShippedSensesByNeighbours, ANameInTheDative) {
  expectTranslations({
      {"Sən Nərminə zəng vurmusan?", "Have you called Narmin?"},
      {"Mən Nərminə kitab verdim.", "I gave a book to Narmin."},
      // The longer name as the subject of its clause stays that name.
      {"Nərminə gəldi.", "Narmina came."},
      {"Musa bu gün gəldi.", "Musa came today."},
      {"Londona gəlsələr, onları görəcəyik.", "If they come to London, we will see them."},
  });
}

// A bare verb stem with a homonym inside a clause, before a verb with a tense, before
// var/yox or before the noun it is the first half of, is the noun; an order keeps the verb.
TEST_F(ShippedSensesByNeighbours, ABareStemBeforeAVerbOrExistenceIsTheNoun) {
  expectTranslations({
      {"Mən sənə gül aldım.", "I bought you a flower."},
      {"Bizdə qaz yoxdur.", "We do not have gas."},
      {"Kənddə qaz var.", "There is gas in the village."},
      // Before a noun it is the first half of, and a verb with a tense.
      {"Mətbəxdən qaz iyi gəlir.", "The gas smell comes from the kitchen."},
      {"O, bağda yer qazır.", "He digs a place in the garden."},
      {"Get yat!", "Go sleep!"},
      {"Gəl gedək.", "Let's go."},
  });
}

// "bal" is points when one scores, gathers or loses it and honey elsewhere; the towns
// of the country are names in every case.
TEST_F(ShippedSensesByNeighbours, PointsOrHoneyAndTheTownsOfTheCountry) {
  expectTranslations({
      {"O, oyunda on bal qazandı.", "He won ten points in the game."},
      {"Mən bal yeyirəm.", "I eat honey."},
      {"Bal çox şirindir.", "The honey is very sweet."},
      {"Biz yayda Qusara getdik.", "We went to Gusar in the summer."},
      {"Atam Şəmkirdən gəlib.", "My father has come from Shamkir."},
  });
}

}  // namespace
}  // namespace azen::testing
