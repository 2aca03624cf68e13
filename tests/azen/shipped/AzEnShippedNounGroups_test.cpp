// Noun groups of the word-combination rules through the shipped tables: a noun marked
// "qualifies" in the word list, before a possessed noun, says the adjective of its
// second reading ("günəş enerjisi" solar energy); a title ("cənab", the word list's
// class t) goes before the name after it ("Mr Məmmədov") and is the noun of its second
// reading before anything else; a noun with "-lı" is "with ..." after its noun.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedNounGroups : public ShippedAzEnTest {};

TEST_F(ShippedNounGroups, QualifyingNounSaysItsAdjective) {
  expectTranslations({
      // The compound is the subject and takes its article ("Electoral campaign
      // started." was the compound without one); a mass noun said of its kind in the
      // present takes none.
      {"Günəş enerjisi ucuzdur.", "Solar energy is cheap."},
      {"Günəş enerjisi ucuz idi.", "The solar energy was cheap."},
      {"Seçki kampaniyası başladı.", "The electoral campaign started."},
      {"Bələdiyyə binası böyükdür.", "The municipal building is big."},
      {"Bu seçki kampaniyasıdır.", "This is an electoral campaign."},
      // Inside a genitive chain the noun is the chain's attribute and says the same.
      {"Mən atamın seçki kampaniyasını gördüm.", "I saw my father's electoral campaign."},
      // Alone the noun keeps its first reading.
      {"Mən seçkiyə getdim.", "I went to the election."},
      {"Şəhərdə yaşayıram.", "I live in the city."},
  });
}

TEST_F(ShippedNounGroups, TitleBeforeAName) {
  expectTranslations({
      {"Cənab Məmmədov gəldi.", "Mr Məmmədov came."},
      {"Mən cənab Həsənovu gördüm.", "I saw Mr Həsənov."},
      // The title goes with its name into the subject slot of the present.
      {"Cənab Məmmədov Bakıya gəlir.", "Mr Məmmədov comes to Baku."},
      // Before any other word the title is the noun.
      {"Bu cənab kimdir?", "Who is this sir?"},
  });
}

TEST_F(ShippedNounGroups, NounWithLiIsWithAfterItsNoun) {
  expectTranslations({
      {"Mən südlü çay içdim.", "I drank tea with milk."},
      {"O, şəkərli qəhvə sevir.", "He loves coffee with sugar."},
      {"O, ətli plov yedi.", "He ate pilaf with meat."},
      // A word of the list that ends alike keeps its own reading.
      {"Maraqlı kitab oxudum.", "I read an interesting book."},
  });
}

}  // namespace
}  // namespace azen::testing
