// Through the shipped tables: a verb the user writes twice keeps both copies; the
// senses a neighbour or a phrase chooses (a fixed phrase of school, "yaxşı ol", "güclü
// külək", "ötən həftə", the passives with a sense of their own); "except" and the
// other postpositions after a noun owned by "my", "your" or "our"; an adverb between
// a point in time and its verb; "sonra" opening a clause; "only" and "not only ... but
// also"; "evdə" after a demonstrative; the negated past of a verb whose English is
// "be ...".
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
      {"Güclü külək əsir.", "A strong wind blows."},
      {"O güclü adamdır.", "He is a powerful man."},
      {"Tələbələrdən ikisi imtahandan kəsildi.", "Two of the students failed the exam."},
      {"Mən imtahandan kəsilmədim.", "I did not fail the exam."},
      {"Sən imtahandan kəsildin?", "Did you fail the exam?"},
      {"Biz sabah imtahan verəcəyik.", "We will take an exam tomorrow."},
      {"O imtahan vermədi.", "He did not take an exam."},
      {"Toy Bakıda keçirildi.", "The wedding was held in Baku."},
      {"İclas sabah keçiriləcək.", "The meeting will be held tomorrow."},
      {"Biz vaxtında gəldik.", "We came on time."},
      {"O, vaxtında gəlmədi.", "He did not come on time."},
      {"Onlar bizdən zəngindirlər.", "They are richer than us."},
      {"O zəngin adamdır.", "He is a rich man."},
      {"Ötən həftə xəstə idim.", "I was ill last week."},
      {"Ötən il Bakıda yaşayırdıq.", "We were living in Baku last year."},
      {"Ötən ay o gəlmədi.", "He did not come last month."},
  });
}

// The noun "bed" is not the past of be after an article or a preposition (the post-edit
// had made it "was/were"); the past of be itself still takes its person.
TEST_F(ShippedRepeatsAndSenses, TheNounBedAfterAnArticleOrAPrepositionStaysBed) {
  expectTranslations({
      {"Uşaq yataqdadır.", "The child is on the bed."},
      {"Mən yatağa getdim.", "I went to the bed."},
      {"O, yatağı düzəltdi.", "He made the bed."},
      {"Uşaqlar yataqda idilər.", "The children were on the bed."},
      {"Biz evdə idik.", "We were at home."},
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

TEST_F(ShippedRepeatsAndSenses, AnAdverbBetweenAPointInTimeAndTheVerbGoesWithTheVerb) {
  expectTranslations({
      {"Mən dünən gec yatdım.", "I went to bed late yesterday."},
      {"Dünən bütün gün qar yağdı.", "It snowed all day yesterday."},
      {"Biz sabah erkən gedəcəyik.", "We will go early tomorrow."},
      {"Sən dünən gec gəldin?", "Did you come late yesterday?"},
      {"O dünən gec gəlmədi.", "He did not come late yesterday."},
      {"Mən hər gün gec yatıram.", "I go to bed late every day."},
      {"Leyla dünən yaxşı oxudu.", "Leyla read well yesterday."},
      // "bütün" and a unit of time make a time adverbial, also without a point in time.
      {"Qonşumuzun iti bütün gecə hürdü.", "Our neighbor's dog barked all night."},
      {"Mən bütün gün işlədim.", "I worked all day."},
      {"O bütün gecə yatmadı.", "He did not sleep all night."},
      {"Biz bütün yay dənizdə üzdük.", "We swam in the sea all summer."},
      // Without a point in time the adverb stays where it was.
      {"Mən gec yatdım.", "I went to bed late."},
  });
}

TEST_F(ShippedRepeatsAndSenses, SonraOpeningAClauseIsThen) {
  expectTranslations({
      {"Onlar güldülər, oynadılar, sonra yatdılar.", "They laughed, played, then slept."},
      {"O güldü və sonra getdi.", "He laughed and then went."},
      {"Sonra evə getdim.", "Then I went home."},
      {"Sonra o gəlmədi.", "Then he did not come."},
      // Inside the clause it keeps its readings.
      {"Sən sonra gələcəksən?", "Will you come later?"},
      {"Mən dərsdən sonra gəldim.", "I came after the lesson."},
  });
}

TEST_F(ShippedRepeatsAndSenses, OnlyLimitsTheWordAfterIt) {
  expectTranslations({
      {"Biz yalnız Bakıya deyil, Şəkiyə də getdik.", "We went not only to Baku, but also to Sheki."},
      {"O təkcə Bakıya deyil, Gəncəyə də gedəcək.", "He will go not only to Baku, but also to Ganja."},
      {"Biz yalnız şəhərə deyil, kəndə də getdik.", "We went not only to the city, but also to the village."},
      {"Mən təkcə kitabı deyil, qəzeti də oxudum.", "I read not only the book, but also the newspaper."},
      {"Təkcə mən gəldim.", "Only I came."},
      {"Yalnız o bilir.", "Only he knows."},
      {"Təkcə biz getmədik.", "Only we did not go."},
      {"Yalnız siz gələcəksiniz?", "Will only you come?"},
      {"Təkcə onlar qaldılar.", "Only they stayed."},
      // "ancaq" before a clause is "but".
      {"Ancaq mən kitab oxudum.", "But I read a book."},
  });
}

TEST_F(ShippedRepeatsAndSenses, ADemonstrativeKeepsTheHouseOfEvdə) {
  expectTranslations({
      {"O, o evdə yaşayır.", "He lives in that house."},
      {"Mən o evdə yaşayıram.", "I live in that house."},
      {"Biz bu evdə yaşayırıq.", "We live in this house."},
      {"Sən o evdə yaşamırsan?", "Do you not live in that house?"},
      // "o" opening the clause or after its conjunction is the subject.
      {"O evdə yaşayır.", "He lives at home."},
      {"Amma o evdə qaldı.", "But he stayed at home."},
      {"Biz evdə qaldıq.", "We stayed at home."},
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
