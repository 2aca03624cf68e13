// Everyday words whose reading the sentence around them settles, through the shipped
// data: "left" after a negated subject ("nothing", "nobody") or in a question of "any"
// (what remains: qalmayıb, qalıb); "a friend of mine" (the owner's genitive and the
// possessive on the noun); a word that is a noun or a verb first in a request, before an
// article, a possessive or an object pronoun, or after "please" (the verb: "Light the
// candle" -> "Şamı yandır"); an adverb of manner or certainty between be and an -ing
// form or a noun, which is no predicate of be ("I am just kidding" -> "sadəcə zarafat
// edirəm"), while an adverb of place after be still is ("Mən buradayam"); "can I have"
// a thing, the request to get it ("Hesabı ala bilərəm?").
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

using ShippedEverydayWordsLeftOver = ShippedEnAzSentenceTest;

TEST_F(ShippedEverydayWordsLeftOver, LeftAfterANegatedSubjectOrInAQuestionOfAny) {
  const EnglishAzerbaijani cases[] = {
      {"Nothing is left.", "Heç nə qalmayıb."},
      {"Nobody is left.", "Heç kim qalmayıb."},
      {"No one is left.", "Heç kim qalmayıb."},
      {"Nothing was left.", "Heç nə qalmamışdı."},
      {"Nobody was left.", "Heç kim qalmamışdı."},
      {"Nothing will be left.", "Heç nə qalmayacaq."},
      {"There is nobody left.", "Heç kim qalmayıb."},
      {"Is any time left?", "Vaxt qalıb?"},
      {"Is there any milk left?", "Süd qalıb?"},
      {"Are there any tickets left?", "Bilet qalıb?"},
      {"Is anything left?", "Bir şey qalıb?"},
      {"Is anybody left?", "Kimsə qalıb?"},
      {"Was any bread left?", "Çörək qalmışdı?"},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydayWordsLeftOver, AFriendOfMineTakesTheOwnersPossessive) {
  const EnglishAzerbaijani cases[] = {
      {"He is an old friend of mine.", "O, mənim köhnə dostumdur."},
      {"She is a good friend of ours.", "O, bizim yaxşı dostumuzdur."},
      {"This is a friend of mine.", "Bu, mənim dostumdur."},
      {"Is he a friend of yours?", "O, sənin dostundur?"},
      {"He was a neighbour of theirs.", "O, onların qonşusu idi."},
      {"He is not a friend of mine.", "O, mənim dostum deyil."},
      {"Anna is a friend of hers.", "Anna onun dostudur."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydayWordsLeftOver, ANounOrVerbFirstInARequestIsTheVerb) {
  const EnglishAzerbaijani cases[] = {
      {"Light the candle.", "Şamı yandır."},
      {"Light the fire, please.", "Odu yandır, zəhmət olmasa."},
      {"Please light the candles.", "Zəhmət olmasa, şamları yandırın."},
      {"Light it.", "Onu yandır."},
      {"Light the candles and close the door.", "Şamları yandır və qapını bağla."},
      {"Water the plants.", "Bitkiləri sula."},
      {"Please water the flowers.", "Zəhmət olmasa, gülləri sulayın."},
      {"Water your plants.", "Bitkilərini sula."},
      {"Book a table for two.", "İki nəfərlik stol sifariş et."},
      // Not first, or with a verb of its own after it, the word keeps its reading.
      {"She waters the garden every day.", "O, hər gün bağı sulayır."},
      {"Water is cold.", "Su soyuqdur."},
      {"She lit the candles.", "O, şamları yandırdı."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydayWordsLeftOver, AnAdverbOfMannerAfterBeIsNoPredicate) {
  const EnglishAzerbaijani cases[] = {
      {"I'm just kidding.", "Mən sadəcə zarafat edirəm."},
      {"He is just kidding.", "O, sadəcə zarafat edir."},
      {"Is he just kidding?", "O, sadəcə zarafat edir?"},
      {"We were just talking.", "Biz sadəcə danışırdıq."},
      {"I am really trying.", "Mən həqiqətən çalışıram."},
      {"He said he was just kidding.", "O dedi ki, sadəcə zarafat edirdi."},
      {"They are just friends.", "Onlar sadəcə dostdurlar."},
      {"She is just a child.", "O, sadəcə uşaqdır."},
      // An adverb of place or time after be is still its predicate.
      {"I am here.", "Mən buradayam."},
      {"He was at home.", "O evdə idi."},
      {"She was here yesterday.", "O, dünən burada idi."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydayWordsLeftOver, CanIHaveAThingIsARequestToGetIt) {
  const EnglishAzerbaijani cases[] = {
      {"Can I have the bill, please?", "Hesabı ala bilərəm, zəhmət olmasa?"},
      {"Can I have a coffee?", "Bir qəhvə ala bilərəm?"},
      {"Can we have two teas, please?", "İki çay ala bilərik, zəhmət olmasa?"},
      {"Can I have some water?", "Bir az su ala bilərəm?"},
      {"Can I have a look?", "Mən baxa bilərəm?"},
      {"We will have a look.", "Biz baxacağıq."},
      // Another verb idiom of have keeps its own sense.
      {"I can have a rest.", "Mən dincələ bilirəm."},
  };
  expectTranslations(cases);
}

TEST_F(ShippedEverydayWordsLeftOver, ThisAndThatTakeTheirNBeforeACase) {
  const EnglishAzerbaijani cases[] = {
      {"Look at this.", "Buna bax."},
      {"Listen to this.", "Buna qulaq as."},
      {"Have a look at that.", "Ona bax."},
      {"Think about this.", "Bunun haqqında düşün."},
      {"I like this.", "Mən bunu bəyənirəm."},
      {"Wake up.", "Oyan."},
  };
  expectTranslations(cases);
}

}  // namespace
