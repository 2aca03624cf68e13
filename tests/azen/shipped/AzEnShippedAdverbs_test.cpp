// Adverbs over the shipped tables: an adverb of frequency (flag digit 2 of the word
// list's "front") goes before the verb, after its auxiliary and after the copula; the
// others keep the place after the verb.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedAdverbs = ShippedAzEnTest;

TEST_F(ShippedAdverbs, AFrequencyAdverbGoesBeforeTheVerb) {
  expectTranslations({
      {"O həmişə kitab oxuyur.", "He always reads a book."},
      {"O həmişə gec gəlir.", "He always comes late."},
      {"Biz tez-tez kinoya gedirik.", "We often go to the cinema."},
      {"Mən adətən evdə oxuyuram.", "I usually read at home."},
      {"O bəzən bizə zəng edir.", "He sometimes calls us."},
      {"Onlar daim işləyirlər.", "They always work."},
      {"O artıq getdi.", "He already went."},
      // After the auxiliary of the future and of the ability verb.
      {"Biz həmişə oxuyacağıq.", "We will always read."},
      {"O həmişə gələ bildi.", "He could always come."},
      // After the copula of a nominal predicate.
      {"O həmişə evdədir.", "He is always at home."},
      {"Mən həmişə xoşbəxtəm.", "I am always happy."},
  });
}

TEST_F(ShippedAdverbs, OtherAdverbsFollowTheVerb) {
  expectTranslations({
      {"O tez gəlir.", "He comes quickly."},
      {"O pis yazır.", "He writes badly."},
      {"O sonra gəldi.", "He came later."},
  });
}

TEST_F(ShippedAdverbs, ArtiqWithANegationIsAnymoreAtTheClausesEnd) {
  expectTranslations({
      {"Atam artıq siqaret çəkmir.", "My father does not smoke anymore."},
      {"Mən artıq orada işləmirəm.", "I do not work there anymore."},
      {"Biz artıq gənc deyilik.", "We are not young anymore."},
      {"Sən artıq uşaq deyilsən!", "You are not a child anymore!"},
      {"O artıq bizimlə yaşamır?", "Does he not live with us anymore?"},
      {"Mən artıq onu sevmirəm, amma o məni sevir.", "I do not love him anymore, but he loves me."},
      {"Soyuducuda artıq süd yoxdur.", "There is no milk in the fridge anymore."},
      {"Evdə artıq çörək yox idi.", "There was no bread in the house anymore."},
      // Also in a clause reported after "ki".
      {"O dedi ki, artıq siqaret çəkmir.", "He said that he did not smoke anymore."},
      // Without a negation it stays "already".
      {"Artıq gec idi.", "It was already late."},
      {"Biz artıq yemək yedik.", "We already ate."},
  });
}

TEST_F(ShippedAdverbs, AClauseAContrastOpensKeepsItsOwnPersonsPronoun) {
  expectTranslations({
      {"Mən onu çağırdım, amma gəlmədi.", "I called him, but he did not come."},
      {"Ona iki dəfə mesaj yazdım, amma cavab vermədi.", "I wrote him a message twice, but he did not answer."},
      {"Biz gözlədik, amma gəlmədilər.", "We waited, but they did not come."},
      {"Hava soyuq idi, amma qar yağmadı.", "The weather was cold, but it did not snow."},
      // The same person goes without it.
      {"Anam gəldi, amma tez getdi.", "My mother came, but went early."},
      {"O gəldi, amma tez getdi.", "He came, but went early."},
      {"Onlar güldülər, oynadılar, sonra yatdılar.", "They laughed, played, then slept."},
  });
}

}  // namespace
}  // namespace azen::testing
