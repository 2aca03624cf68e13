// Everyday nouns and word senses over the shipped tables, each kind in its variants
// (persons, tenses, negation, questions, other nouns and names): the owner a noun's
// meaning gives its possessive, and a woman named in the clause before.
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
      {"Leyla gəldi, amma çantasını unutdu.", "Leyla came, but she forgot her bag."},
      // A man, or a subject of the clause's own, keeps "his".
      {"Əli gəldi, amma çantasını unutdu.", "Ali came, but forgot his bag."},
      {"Leyla gəldi, amma Əli kitabını unutdu.", "Leyla came, but Ali forgot his book."},
  });
}

}  // namespace
}  // namespace azen::testing
