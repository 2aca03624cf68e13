// Paired particles, a name called first and quoted speech through the shipped tables,
// each with its variants (persons, a name, an owned noun, plural, negation, question,
// tense) and the sentences that must keep their older reading: "isə" setting a clause
// against the one before, "ya ..., ya da ..." opening the sentence, "təkcə X deyil, Y
// də" with X the subject, a name or a person called before a pronoun, quoted speech
// before a verb of saying, writing or asking, and "X-dan başqa" opening a question.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedPairsAndCalls : public ShippedAzEnTest {};

TEST_F(ShippedPairsAndCalls, WhereasAfterACommaIsAndWithTheComma) {
  expectTranslations({
      {"Qardaşım universitetdə oxuyur, bacım isə məktəbdə işləyir.",
       "My brother studies at the university, and my sister works at the school."},
      {"Mən çay içirəm, o isə qəhvə içir.", "I drink tea, and he drinks coffee."},
      {"Atam həkimdir, anam isə müəllimdir.", "My father is a doctor, and my mother is a teacher."},
      {"Biz evdə qaldıq, onlar isə parka getdilər.", "We stayed at home, and they went to the park."},
      {"Mən Bakıda yaşayıram, bacım isə Gəncədə yaşayır.", "I live in Baku, and my sister lives in Ganja."},
      {"Bu gün hava istidir, sabah isə soyuq olacaq.", "The weather is hot today, and it will be cold tomorrow."},
      // The user's comma before "və" between two clauses stays.
      {"Mən gəldim, və o getdi.", "I came, and he went."},
  });
}

TEST_F(ShippedPairsAndCalls, EitherOpensTheSentenceBeforeAClauseOrASubject) {
  expectTranslations({
      {"Ya sən gəl, ya da mən gəlim.", "Either you come, or I come."},
      {"Ya Leyla, ya da Orxan gələcək.", "Either Leyla or Orkhan will come."},
      {"Ya qardaşım, ya da bacım gəlmədi.", "Either my brother or sister did not come."},
      {"Ya kitab oxu, ya da yat.", "Either read a book or sleep."},
      // A goal or a time stands after the verb in English: no "either" in front.
      {"Ya Bakıya, ya da Gəncəyə gedəcəyik.", "We will go to Baku or Ganja."},
      {"Ya bu gün, ya da sabah gedəcəyik.", "We will go today or tomorrow."},
  });
}

TEST_F(ShippedPairsAndCalls, NotOnlyTheFirstSubjectButAlsoTheSecond) {
  expectTranslations({
      {"Təkcə mən deyil, qardaşım da gəldi.", "Not only I but also my brother came."},
      {"Təkcə o deyil, biz də yorulduq.", "Not only he but also we got tired."},
      {"Təkcə Leyla deyil, Orxan da gəldi.", "Not only Leyla but also Orkhan came."},
      {"Təkcə sən deyil, mən də bilirəm.", "Not only you but also I know."},
      {"Təkcə atam deyil, anam da işləyir.", "Not only my father but also my mother works."},
      {"Yalnız mən deyil, sən də gecikdin.", "Not only I but also you were late."},
      // The object keeps the pair inside its clause.
      {"Mən təkcə kitabı deyil, dəftəri də aldım.", "I bought not only the book, but also the notebook."},
  });
}

TEST_F(ShippedPairsAndCalls, ANameCalledBeforeAPronounOpensTheSentence) {
  expectTranslations({
      {"Leyla, sən haradasan?", "Leyla, where are you?"},
      {"Leyla, sən sabah gələcəksən?", "Leyla, will you come tomorrow?"},
      {"Ana, mən gəldim.", "Mother, I came."},
      {"Dostum, sən haqlısan.", "My friend, you are right."},
      {"Müəllim, mən bilmirəm.", "Teacher, I do not know."},
      {"Leyla, sən gəlmədin?", "Leyla, did you not come?"},
      {"Orxan, biz səni gözləyirik.", "Orkhan, we are waiting for you."},
      // A list of subjects is no call.
      {"Orxan, Leyla və mən gəldik.", "Orkhan, Leyla and I came."},
  });
}

TEST_F(ShippedPairsAndCalls, QuotedSpeechBeforeAVerbOfSayingIsTranslated) {
  expectTranslations({
      {"Anam \"Tez gəl\" yazdı.", "My mother wrote \"Come quickly\"."},
      {"Orxan \"Mən yorğunam\" dedi.", "Orkhan said \"I am tired\"."},
      {"Uşaq \"Mən ac deyiləm\" dedi.", "The child said \"I am not hungry\"."},
      {"Onlar \"Biz hazırıq\" dedilər.", "They said \"We are ready\"."},
      {"O \"Sabah gələcəyəm\" dedi.", "He said \"I will come tomorrow\"."},
      {"Leyla \"Biz evdəyik\" yazdı.", "Leyla wrote \"We are at home\"."},
      {"Bacım \"Mən səni sevirəm\" dedi.", "My sister said \"I love you\"."},
      // Asked, it is a question.
      {"Dostum \"Sən haradasan\" soruşdu.", "My friend asked \"Where are you\"."},
      // A quoted title before another word, and a quoted entry, keep their readings.
      {"Biz \"Əli və Nino\" romanını oxuduq.", "We read the \"Əli və Nino\" novel."},
      {"Mən ona \"Sağ ol\" dedim.", "I told him \"thanks\"."},
  });
}

TEST_F(ShippedPairsAndCalls, BesidesInAQuestionFollowsTheVerb) {
  expectTranslations({
      {"Kitabdan başqa nə aldın?", "What did you buy except the book?"},
      {"Bundan başqa nə istəyirsən?", "What do you want except this?"},
      {"Səndən başqa kim gəldi?", "Who came except you?"},
      {"Leyladan başqa kim bilir?", "Who knows except Leyla?"},
      // Not a question: the phrase keeps its place.
      {"Atamdan başqa hamı yatır.", "Everyone sleeps except my father."},
  });
}

}  // namespace
}  // namespace azen::testing
