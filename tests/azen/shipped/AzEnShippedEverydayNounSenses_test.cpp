// Everyday nouns and word senses over the shipped tables, each kind in its variants
// (persons, tenses, negation, questions, other nouns and names): the owner a noun's
// meaning gives its possessive, a woman named in the clause before, a reason first, the
// sense of a verb by its object, adjectives of fit with the dative, "the other one".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedEverydayNounSenses = ShippedAzEnTest;

// "əri" is a woman's husband whoever the third person is; a woman who opens the clause
// before a contrast owns the possessed words of the clause after it and is its "she".
TEST_F(ShippedEverydayNounSenses, AWomanOwnsTheThirdPersonPossessive) {
  expectTranslations({
      {"Nə Səbinə, nə də əri bu xəbəri eşitməyib.", "Neither Sabina nor her husband has heard this news."},
      {"Səbinə gəldi, amma əri gəlmədi.", "Sabina came, but her husband did not come."},
      {"Onun əri həkimdir.", "Her husband is a doctor."},
      {"Əri ilə danışdım.", "I spoke with her husband."},
      {"Ərini gördüm.", "I saw her husband."},
      {"Ərim evdədir.", "My husband is at home."},
      {"Onun arvadı həkimdir.", "His wife is a doctor."},
      {"Leyla gəldi, amma qardaşı gəlmədi.", "Leyla came, but her brother did not come."},
      {"Leyla gəldi, amma çantasını unutdu.", "Leyla came, but forgot her bag."},
      // A man, or a subject of the clause's own, keeps "his".
      {"Əli gəldi, amma çantasını unutdu.", "Ali came, but forgot his bag."},
      {"Leyla gəldi, amma Əli kitabını unutdu.", "Leyla came, but Ali forgot his book."},
  });
}

// "görə" after a noun the third person owns is "because of his ..."; a reason that opens
// a statement goes first with its comma; "işə çıx" is going to work.
TEST_F(ShippedEverydayNounSenses, AReasonFirstAndGoingToWork) {
  expectTranslations({
      {"Xəstəliyinə görə bu gün işə çıxmadı.", "Because of his illness, he did not go to work today."},
      {"Anam xəstəliyinə görə işə getmədi.", "My mother did not go to work because of her illness."},
      {"Xəstəliyimə görə gəlmədim.", "Because of my illness, I did not come."},
      {"Yağışa görə evdə qaldıq.", "Because of the rain, we stayed at home."},
      {"Yağışa görə gəlmədilər.", "Because of the rain, they did not come."},
      {"Anasına görə getmədi.", "Because of his mother, he did not go."},
      {"Sabah işə çıxacağam.", "I will go to work tomorrow."},
      {"Sən niyə işə çıxmadın?", "Why did you not go to work?"},
      {"O, hər gün saat səkkizdə işə çıxır.", "He goes to work at eight every day."},
      // The phrase is written with the dative: leaving work is no going to it.
      {"İşdən çıxanda mənə zəng et.", "When you leave work, call me."},
      // A question keeps the reason after its verb.
      {"Yağışa görə gəlmədin?", "Did you not come because of the rain?"},
  });
}

// The verb's sense by its object: the phone opened is answered, a salary or a letter
// taken is got, points gathered are got (a score when an adjective rates them), and
// dressing in something is wearing it (putting it on in the past).
TEST_F(ShippedEverydayNounSenses, AVerbsSenseByItsObject) {
  expectTranslations({
      {"Sən niyə dünən telefonu açmadın?", "Why did you not answer the phone yesterday?"},
      {"O, telefonu açmır.", "He does not answer the phone."},
      {"Telefonu aç!", "Answer the phone!"},
      {"Qapını açdım.", "I opened the door."},
      {"Bu ay maaşımı gec aldım.", "I got my salary this month late."},
      {"Cavab almadın?", "Did you not get an answer?"},
      {"İcazə aldınmı?", "Did you get permission?"},
      {"Biz maaş aldıq.", "We got paid."},
      {"Mən çörək aldım.", "I bought bread."},
      {"Tələbə imtahanda yüksək bal topladı.", "The student got a high score at the exam."},
      {"O, 90 bal topladı.", "He got 90 points."},
      {"Sən neçə bal topladın?", "How many points did you get?"},
      {"Bilmirəm, sabah nə geyinəcəyəm.", "I do not know what I will wear tomorrow."},
      {"O, həmişə qara paltar geyinir.", "He always wears a black dress."},
      {"Qız yeni don geyinmişdi.", "The girl had put on a new dress."},
      {"Uşaqlar geyindi.", "The children dressed."},
  });
}

// "don" after a demonstrative or an adjective is the dress, not the verb freeze.
TEST_F(ShippedEverydayNounSenses, AVerbStemAfterAModifierIsItsNoun) {
  expectTranslations({
      {"Bu don çox gözəldir.", "This dress is very beautiful."},
      {"O don bahadır.", "That dress is expensive."},
      {"Yeni don aldım.", "I bought a new dress."},
      {"Su dondu.", "The water froze."},
  });
}

// "yumaq" is "yu" (wash) with the infinitive; "yum" (close) only of the eyes or lips.
TEST_F(ShippedEverydayNounSenses, WashingUnlessTheEyesAreClosed) {
  expectTranslations({
      {"Bu paltarları yumaq lazımdır.", "It is necessary to wash these clothes."},
      {"Maşını yumaq lazımdır.", "It is necessary to wash the car."},
      {"Qabları yumaq istəmirəm.", "I do not want to wash the dishes."},
      {"Əllərini yumaq lazımdır.", "It is necessary to wash his hands."},
      {"Gözlərimizi yumaq.", "Let's close our eyes."},
      {"Gözlərini yum.", "Close your eyes."},
      {"Gözlərini yumdu.", "He closed his eyes."},
  });
}

// An adjective of fit or of ease with the person in the dative: "tight on me", "too big
// for you", "difficult for my mother".
TEST_F(ShippedEverydayNounSenses, AnAdjectiveWithThePersonInTheDative) {
  expectTranslations({
      {"Bu ayaqqabılar mənə dardır.", "These shoes are tight on me."},
      {"Bu ayaqqabılar mənə dar idi.", "These shoes were tight on me."},
      {"Bu köynək sənə böyükdür.", "This shirt is too big for you."},
      {"Bu şalvar ona uzundur.", "This pants is too long for him."},
      {"Bu otaq bizə kiçikdir.", "This room is too small for us."},
      {"Bu don sənə kiçik deyil?", "Is this dress not too small for you?"},
      {"Bu köynək uşağa böyükdür.", "This shirt is too big for the child."},
      {"Bu köynək qardaşıma böyükdür.", "This shirt is too big for my brother."},
      {"Bu iş anama çətindir.", "This work is difficult for my mother."},
      {"Bu ad mənə tanışdır.", "This name is familiar to me."},
      // Before its noun the adjective keeps its own sense, also past "bir".
      {"Mən böyük şəhərə getdim.", "I went to the big city."},
      {"Nənəm dünən bizə uzun bir məktub yazdı.", "My grandma wrote us a long letter yesterday."},
      {"Mən qardaşıma qəzəbliyəm.", "I am angry with my brother."},
  });
}

// "o biri" (and "digəri") that no noun follows is "the other one"; before its noun it
// stays "the other".
TEST_F(ShippedEverydayNounSenses, TheOtherOne) {
  expectTranslations({
      {"Bu çörək təzədir, o biri isə bayatdır.", "This bread is fresh, and the other one is stale."},
      {"O biri gəlmədi.", "The other one did not come."},
      {"Digəri gəlmədi.", "The other one did not come."},
      {"O biri qırmızıdır.", "The other one is red."},
      {"O biri böyük evdir.", "The other one is a big house."},
      {"Digərləri getdi.", "The others went."},
      {"O biri kitabı ver.", "Give the other book."},
      {"O biri böyük ev bizimdir.", "The other big house is ours."},
      {"Digər tələbələr gəldi.", "The other students came."},
  });
}

// A clock time in the locative with the predicate's ending is the predicate: "is at
// nine", with the day said before it ("is tomorrow at three").
TEST_F(ShippedEverydayNounSenses, ATimeAsThePredicate) {
  expectTranslations({
      {"Görüşümüz sabah saat üçdədir.", "Our meeting is tomorrow at three."},
      {"Dərs saat doqquzdadır.", "The lesson is at nine."},
      {"İclas bu gün saat ikidədir.", "The meeting is today at two."},
      {"Şam yeməyi saat yeddidədir.", "The dinner is at seven."},
      {"Konsert axşam saat yeddidədir.", "The concert is at seven in the evening."},
      {"Dərs saat doqquzda başlayır.", "The lesson starts at nine."},
      {"Saat üçdür.", "It is three o'clock."},
  });
}

// The master of a repair is the repairman; money wanted is asked for.
TEST_F(ShippedEverydayNounSenses, TheRepairmanAsksForMoney) {
  expectTranslations({
      {"Kranı təmir edən usta çox pul istədi.", "The repairman who repaired the tap asked for a lot of money."},
      {"O, məndən pul istədi.", "He asked for money from me."},
      {"Usta gəldimi?", "Did the master come?"},
      {"Atam yaxşı ustadır.", "My father is a good master."},
  });
}

// The wind or the fog there is, stated, is the weather: "it is windy", "very" for "çox".
TEST_F(ShippedEverydayNounSenses, WindyWeather) {
  expectTranslations({
      {"Bu gün bayıra çıxmadıq, çünki çox külək var idi.",
       "We did not go outside today because it was very windy."},
      {"Çöldə çox külək var.", "It is very windy outside."},
      {"Çöldə külək var.", "It is windy outside."},
      {"Səhər duman var idi.", "It was foggy in the morning."},
      {"Külək var idi.", "It was windy."},
      {"Külək yoxdur.", "There is no wind."},
      {"Küləkdən qorxuram.", "I am afraid of the wind."},
  });
}

TEST_F(ShippedEverydayNounSenses, UpstairsAndDownstairs) {
  // "yuxarı"/"aşağı" before a neighbour or a floor say which one; alone they are up/down.
  expectTranslations({
      {"Yuxarı qonşumuz pişiyini itirib.", "Our upstairs neighbour has lost his cat."},
      {"Aşağı qonşumuz çox səs salır.", "Our downstairs neighbour makes a lot of noise."},
      {"Yuxarı mərtəbədə yaşayırıq.", "We live on the upper floor."},
      {"Başım ağrıyır, bir az uzanacağam.", "My head hurts, I will lie down a little."},
  });
}

}  // namespace
}  // namespace azen::testing
