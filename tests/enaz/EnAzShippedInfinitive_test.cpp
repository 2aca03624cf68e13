// "to" + verb after a verb, through the whole direction with the shipped data: the
// infinitive is the object of the verb before it. It stays in that verb's clause, before
// it, in -maq ("almaq istəyirəm"), or in -mağı after a verb that governs the accusative
// (learn, like, love: "üzməyi öyrənir"), or in -mağa after one that governs the dative
// (try, begin, decide: "açmağa çalışdı"); "to" elsewhere stays the preposition of the dative.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedInfinitiveObject = ShippedEnAzSentenceTest;

TEST_F(ShippedInfinitiveObject, StaysInItsVerbsClauseBeforeTheVerb) {
  expectTranslations({
      {"I want to buy a new phone.", "Mən yeni bir telefon almaq istəyirəm."},
      {"She wants to sleep.", "O, yatmaq istəyir."},
      {"I want to see the film.", "Mən filmi görmək istəyirəm."},
      {"My sister wants to write a letter.", "Bacım məktub yazmaq istəyir."},
      {"He wanted to buy a car.", "O, maşın almaq istəyirdi."},
      {"I want to go to the market.", "Mən bazara getmək istəyirəm."},
      {"I do not want to go.", "Mən getmək istəmirəm."},
      {"They want to come.", "Onlar gəlmək istəyirlər."},
      {"He wants to run.", "O, qaçmaq istəyir."},
      {"She wants to work.", "O, işləmək istəyir."},
      {"I want to be happy.", "Mən xoşbəxt olmaq istəyirəm."},
      {"She wants to be a doctor.", "O, həkim olmaq istəyir."},
  });
}

TEST_F(ShippedInfinitiveObject, TakesTheAccusativeOfAVerbThatGovernsIt) {
  expectTranslations({
      {"The girl is learning to swim.", "Qız üzməyi öyrənir."},
      {"The children are learning to read.", "Uşaqlar oxumağı öyrənirlər."},
      {"She learned to swim.", "O, üzməyi öyrəndi."},
      {"We love to sing.", "Biz oxumağı sevirik."},
      {"He forgot to close the window.", "O, pəncərəni bağlamağı unutdu."},
      {"I prefer to walk.", "Mən gəzməyi üstün tuturam."},
  });
}

TEST_F(ShippedInfinitiveObject, TakesTheDativeOfAVerbThatGovernsIt) {
  expectTranslations({
      {"He tried to open the door.", "O, qapını açmağa çalışdı."},
      {"She began to cry.", "O, ağlamağa başladı."},
      {"She began to run.", "O, qaçmağa başladı."},
      {"We decided to stay.", "Biz qalmağa qərar verdik."},
      {"They agreed to help us.", "Onlar bizə kömək etməyə razılaşdılar."},
      {"They hope to win.", "Onlar qazanmağa ümid edirlər."},
      {"I hate to wait.", "Mən gözləməyə nifrət edirəm."},
      {"I hope to be there.", "Mən orada olmağa ümid edirəm."},
  });
}

// After a verb of motion the infinitive says what for, in the dative.
TEST_F(ShippedInfinitiveObject, AfterAVerbOfMotionSaysWhatFor) {
  expectTranslations({
      {"They came to help us.", "Onlar bizə kömək etməyə gəldilər."},
      {"He came to see us.", "O, bizi görməyə gəldi."},
      {"We go to school.", "Biz məktəbə gedirik."},
  });
}

// The particle reading needs a verb on both sides: after a verb before a noun, and after
// a noun, "to" keeps its dative; so does "to" before a word that could be a verb but has
// an article ("the market", "the park" are nouns there).
TEST_F(ShippedInfinitiveObject, ToWithoutAVerbOnBothSidesStaysThePreposition) {
  expectTranslations({
      {"We go to school.", "Biz məktəbə gedirik."},
      {"He came to the house.", "O, evə gəldi."},
      {"I want to go to the market.", "Mən bazara getmək istəyirəm."},
      {"We went to the park.", "Biz parka getdik."},
      {"They ran to the store.", "Onlar mağazaya qaçdılar."},
  });
  EXPECT_EQ(codesAfterHomonymRules("I want to buy it"),
            (std::vector<std::string>{"003361", "001000", "003201", "001000", "003361"}));
  EXPECT_EQ(codesAfterHomonymRules("We go to school"),
            (std::vector<std::string>{"003361", "001000", "007000", "002000"}));
}

// "be" is the full verb after "to", and after "will", "must" or "should", whose form it
// takes (olacaq); elsewhere it stays the auxiliary.
TEST_F(ShippedInfinitiveObject, BeIsTheInfinitiveOnlyAfterTo) {
  expectTranslations({
      {"The weather can be cold.", "Hava soyuq ola bilir."},
      {"Be quiet.", "Sakit ol."},
  });
  EXPECT_EQ(codesAfterHomonymRules("I want to be happy"),
            (std::vector<std::string>{"003361", "001000", "003201", "001000", "004000"}));
  EXPECT_EQ(codesAfterHomonymRules("It will be cold"),
            (std::vector<std::string>{"003361", "001500", "001000", "004000"}));
  EXPECT_EQ(codesAfterHomonymRules("It can be cold"),
            (std::vector<std::string>{"003361", "001500", "001500", "004000"}));
}

// "like" after do, does or did not is the verb, negated, not the preposition "kimi"
// (of food and drink it is sevmək).
TEST_F(ShippedInfinitiveObject, LikeAfterDoNotIsTheVerb) {
  expectTranslations({
      {"He does not like cold water.", "O, soyuq suyu sevmir."},
      {"She does not like coffee.", "O, qəhvəni sevmir."},
      {"I did not like the film.", "Mən filmi bəyənmədim."},
  });
}

// "like" after a plural noun (or "most" and its noun) with no verb before it in the
// clause is the verb; after an object it stays "kimi".
TEST_F(ShippedInfinitiveObject, LikeAfterAPluralSubjectIsTheVerb) {
  expectTranslations({
      {"People like music.", "İnsanlar musiqini bəyənirlər."},
      {"My friends like music.", "Dostlarım musiqini bəyənirlər."},
      {"Dogs like bones.", "İtlər sümükləri bəyənir."},
      {"I visited cities like Baku.", "Mən Bakı kimi şəhərləri ziyarət etdim."},
      // "most" with its plural noun is a plural subject too.
      {"Most people like summer.", "İnsanların çoxu yayı bəyənir."},
      {"Most dogs like bones.", "İtlərin çoxu sümükləri bəyənir."},
  });
}

}  // namespace
}  // namespace enaz::testing
