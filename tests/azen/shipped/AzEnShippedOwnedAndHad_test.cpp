// Noun phrases with owners and attributes, and "have", through the shipped tables:
// an adjective or a count inside an attribute in -lı, each rule with its variants
// (persons, plural, negation, question, tense, a second clause) and the readings that
// must stay.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedOwnedAndHad : public ShippedAzEnTest {};

TEST_F(ShippedOwnedAndHad, AnAdjectiveOrCountBeforeANounInLiBelongsToThatAttribute) {
  expectTranslations({
      {"Qırmızı paltarlı qadın mənim xalamdır.", "The woman in the red dress is my aunt."},
      {"Qırmızı paltarlı qadını gördüm.", "I saw the woman in the red dress."},
      {"Qırmızı paltarlı qadın kim idi?", "Who was the woman in the red dress?"},
      {"Ağ köynəkli oğlan gəlmədi.", "The boy in the white shirt did not come."},
      {"Qara pencəkli adam mənim atamdır.", "The man in the black jacket is my father."},
      {"Qırmızı paltarlı qadın gülümsədi və getdi.", "The woman in the red dress smiled and went."},
      // Hair is one; the paired parts of the body are plural.
      {"Uzun saçlı qız mənim bacımdır.", "The girl with long hair is my sister."},
      {"Uzun saçlı qızlar gəldilər.", "The girls with long hair came."},
      {"Mənim qara gözlü bacım var.", "I have a sister with black eyes."},
      // A count makes the noun of the attribute plural and leaves the head alone.
      {"Biz iki otaqlı ev aldıq.", "We bought a house with two rooms."},
      // Without a word before it the attribute is as it was.
      {"Südlü çay içirəm.", "I drink tea with milk."},
  });
}

}  // namespace
}  // namespace azen::testing
