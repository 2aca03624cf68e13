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
      // A question keeps the reason after its verb.
      {"Yağışa görə gəlmədin?", "Did you not come because of the rain?"},
  });
}

}  // namespace
}  // namespace azen::testing
