// Through the shipped tables: a verb the user writes twice keeps both copies; the
// senses a neighbour or a phrase chooses (a fixed phrase of school, "yaxşı ol", "güclü
// külək", "ötən həftə", the passives with a sense of their own); "except" and the
// other postpositions after a noun owned by "my", "your" or "our"; the negated past
// of a verb whose English is "be ...".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedRepeatsAndSenses : public ShippedAzEnTest {};

TEST_F(ShippedRepeatsAndSenses, ARepeatedVerbKeepsEachCopy) {
  expectTranslations({
      {"O yazdı, yazdı.", "He wrote, wrote."},
      {"Onlar qaçdılar, qaçdılar, qaçdılar.", "They ran, ran, ran."},
      {"O gəlmədi, gəlmədi.", "He did not come, did not come."},
      {"O oxuyur, oxuyur.", "He reads, reads."},
      {"Leyla yazdı, yazdı.", "Leyla wrote, wrote."},
      {"Uşaq ağladı, ağladı və yatdı.", "The child cried, cried and slept."},
      // A person ending says its pronoun again with each copy.
      {"Mən gəldim, gəldim.", "I came, I came."},
      {"Biz güldük, güldük.", "We laughed, we laughed."},
      {"Sən gözlədin, gözlədin.", "You waited, you waited."},
      // Two different verbs share their subject as before.
      {"O yazdı, oxudu.", "He wrote, read."},
      {"Biz oxuduq, yazdıq.", "We read, wrote."},
  });
}

TEST_F(ShippedRepeatsAndSenses, ANeighbourOrAPhraseChoosesTheSense) {
  expectTranslations({
      {"Hər şey yaxşı olacaq.", "Everything will be good."},
      {"Hava yaxşı olacaq.", "The weather will be good."},
      {"O yaxşı oxuyur.", "He reads well."},
      {"Siz mənim ən yaxın dostlarımsınız.", "You are my closest friends."},
      {"Leyla onun yaxın dostudur.", "Leyla is his close friend."},
      {"Güclü külək əsir.", "The strong wind blows."},
      {"O güclü adamdır.", "He is a powerful man."},
      {"Tələbələrdən ikisi imtahandan kəsildi.", "Two of the students failed the exam."},
      {"Mən imtahandan kəsilmədim.", "I did not fail the exam."},
      {"Sən imtahandan kəsildin?", "Did you fail the exam?"},
      {"Biz sabah imtahan verəcəyik.", "We will take an exam tomorrow."},
      {"O imtahan vermədi.", "He did not take an exam."},
      {"Toy Bakıda keçirildi.", "The wedding was held in Baku."},
      {"İclas sabah keçiriləcək.", "The session will be held tomorrow."},
      {"Biz vaxtında gəldik.", "We came on time."},
      {"O, vaxtında gəlmədi.", "He did not come on time."},
      {"Onlar bizdən zəngindirlər.", "They are richer than us."},
      {"O zəngin adamdır.", "He is a rich man."},
      {"Ötən həftə xəstə idim.", "I was ill last week."},
      {"Ötən il Bakıda yaşayırdıq.", "We were living in Baku last year."},
      {"Ötən ay o gəlmədi.", "He did not come last month."},
  });
}

TEST_F(ShippedRepeatsAndSenses, APostpositionTakesANounOwnedByAPerson) {
  expectTranslations({
      {"Qardaşımdan başqa hamı gəldi.", "Everyone came except my brother."},
      {"Dostlarımdan başqa heç kim gəlmədi.", "Nobody came except my friends."},
      {"Bacımdan başqa heç kim gəlmədi.", "Nobody came except my sister."},
      {"Anamdan başqa hamı bilir.", "Everyone knows except my mother."},
      {"Evimizdən başqa hər şey satıldı.", "Everything was sold except our house."},
      {"Dostumdan sonra gəldim.", "I came after my friend."},
  });
}

TEST_F(ShippedRepeatsAndSenses, TheNegatedPastOfBeAgreesWithItsSubject) {
  expectTranslations({
      {"Ev tikilmədi.", "The house was not built."},
      {"Evlər tikilmədi.", "The houses were not built."},
      {"Kitablar tapılmadı.", "The books were not found."},
      {"Konsert keçirilmədi.", "The concert was not held."},
      {"Biz qorxmadıq.", "We were not afraid."},
  });
}

}  // namespace
}  // namespace azen::testing
