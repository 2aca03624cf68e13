// Paired conjunctions, concessions and the optative question through the shipped tables,
// each in its variants (persons, plural, names, owned nouns, negation, tense, a second
// clause): "nə X, nə də Y" of subjects and of predicates; "hətta" opening the sentence;
// "təkcə X deyil, Y də" of bare nouns and places; "X ilə Y" as the pair of subjects
// before a nominal predicate; "darıx" with the one missed; the main clause after "-sa
// da" with its subject and its copula; a question word in an optative question; "istər X
// olsun, istərsə də Y" (whether); -madan with a subject of its own (before); the
// infinitive of purpose after a verb of going; "N time sonra" of the future (in); "ya X,
// ya da Y" inside the clause, also with the verb said once after the first member.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedPairedClauses : public ShippedAzEnTest {};

TEST_F(ShippedPairedClauses, NeitherNorOfSubjectsLeadsTheSentenceAndTheVerbLosesItsNegation) {
  expectTranslations({
      {"Nə Leyla, nə də Orxan bunu bilmir.", "Neither Leyla nor Orkhan knows this."},
      {"Nə mən, nə də sən bunu bilirik.", "Neither I nor you know this."},
      {"Nə qardaşım, nə də bacım gəldi.", "Neither my brother nor my sister came."},
      {"Nə atam, nə də anam zəng etmədi.", "Neither my father nor my mother called."},
      {"Nə o, nə də mən getməyəcəyik.", "Neither he nor I will go."},
      {"Nə uşaqlar, nə də valideynlər evdə idi.", "Neither the children nor the parents were at home."},
  });
}

TEST_F(ShippedPairedClauses, NeitherNorWithTheVerbAfterTheFirstSubjectIsSaidForBoth) {
  expectTranslations({
      {"Nə sən zəng etdin, nə də o.", "Neither you nor he called."},
      {"Nə mən bilirəm, nə də o.", "Neither I nor he knows."},
      {"Nə Leyla gəldi, nə də Orxan.", "Neither Leyla nor Orkhan came."},
      {"Nə o gəldi, nə də mən.", "Neither he nor I came."},
      {"Nə biz gələcəyik, nə də onlar.", "Neither we nor they will come."},
      {"Nə mən bunu bilmirəm, nə də sən.", "Neither I nor you know this."},
      {"Nə uşaqlar yatdı, nə də biz.", "Neither the children nor we slept."},
      {"Nə anam zəng etdi, nə də atam.", "Neither my mother nor my father called."},
      {"Nə sən gəlmədin, nə də Orxan.", "Neither you nor Orkhan came."},
      // Members in a case are the objects of one verb.
      {"Nə Leylanı gördüm, nə də Orxanı.", "I did not see Leyla or Orkhan."},
  });
}

TEST_F(ShippedPairedClauses, NeitherNorOfPredicatesKeepsTheNegation) {
  expectTranslations({
      {"Hava nə isti idi, nə də soyuq.", "The weather was neither hot nor cold."},
      {"Biz nə ac idik, nə də yorğun.", "We were neither hungry nor tired."},
      // "o" before the pair is the subject, not "that".
      {"O nə kitab oxuyur, nə də qəzet.", "He does not read a book or a newspaper."},
      {"Mən nə çay içirəm, nə də qəhvə.", "I do not drink tea or coffee."},
  });
}

TEST_F(ShippedPairedClauses, AStateConcededBeforeThePresentIsAFact) {
  expectTranslations({
      {"Mən xəstə olsam da, işə gedirəm.", "Although I am ill, I go to work."},
      {"Onlar kasıb olsalar da, hər gün bizə kömək edirlər.", "Although they are poor, they help us every day."},
      {"Sən gənc olsan da, çox şey bilirsən.", "Although you are young, you know many things."},
      // Before the future the concession stays open; an event stays "even if".
      {"Hava soyuq olsa da, gedəcəyik.", "Even if the weather is cold, we will go."},
      {"Yağış yağsa da, gedəcəyik.", "Even if it rains, we will go."},
      {"Yağış yağsa da, biz getdik.", "Although it rained, we went."},
  });
}

TEST_F(ShippedPairedClauses, EvenOpeningTheSentenceLeadsTheEnglish) {
  expectTranslations({
      {"Hətta uşaqlar da bunu bilir.", "Even the children know this."},
      {"Hətta o da gəlmədi.", "Even he did not come."},
      {"Hətta mən də bunu bilmirdim.", "Even I did not know this."},
      {"Hətta Leyla da gəldi.", "Even Leyla came."},
  });
}

TEST_F(ShippedPairedClauses, NotOnlyButAlsoOfBareNounsAndPlaces) {
  expectTranslations({
      {"Mən təkcə çay deyil, qəhvə də içirəm.", "I drink not only tea, but also coffee."},
      {"Sən təkcə alma deyil, armud da yedin.", "You ate not only an apple, but also a pear."},
      {"O təkcə kitab deyil, jurnal da aldı.", "He bought not only a book, but also a magazine."},
      {"Biz təkcə Bakıda deyil, Gəncədə də olduq.", "We were not only in Baku, but also in Ganja."},
  });
}

TEST_F(ShippedPairedClauses, IleJoinsTwoSubjectsBeforeANominalPredicateOrAThirdPersonVerb) {
  expectTranslations({
      {"Kitab ilə qələm stolun üstündədir.", "The book and the pen are on the table."},
      {"Anam ilə atam evdə idi.", "My mother and father were at home."},
      {"Leyla ilə Orxan gəldi.", "Leyla and Orkhan came."},
      // A verb of the first person keeps "with"; so does a pair before "arasında".
      {"Leyla ilə kinoya getdim.", "I went to the cinema with Leyla."},
      {"Bakı ilə Gəncə arasında yol uzundur.", "The road between Baku and Ganja is long."},
  });
}

TEST_F(ShippedPairedClauses, DarixMissesTheOneInTheAblativeOrTheSubjectOfTheSinceClause) {
  expectTranslations({
      {"Səndən darıxıram.", "I miss you."},
      {"Biz anamızdan çox darıxırıq.", "We miss our mother a lot."},
      {"Sən getdiyindən bəri darıxıram.", "I have missed you since you left."},
      {"O gedəndən bəri darıxırıq.", "We have missed him since he left."},
      {"O gedəndən sonra darıxdıq.", "After he left, we missed him."},
  });
}

TEST_F(ShippedPairedClauses, MainClauseAfterAConcessionKeepsItsSubjectAndItsCopula) {
  expectTranslations({
      {"Yorğun olsa da, bizə kömək etdi.", "Although he was tired, he helped us."},
      {"Yorğun olsalar da, bizə kömək etdilər.", "Although they were tired, they helped us."},
      {"O xəstə olsa da, məktəbə gəldi.", "Although he was ill, he came to school."},
      {"Hava soyuq olsa da, biz evdə idik.", "Although the weather was cold, we were at home."},
      {"Yorğun olsam da, xoşbəxt idim.", "Although I was tired, I was happy."},
      {"Biz gəlsək də, o evdə deyildi.", "Although we came, he was not at home."},
      {"Hava soyuq olsa da, biz xoşbəxtik.", "Even if the weather is cold, we are happy."},
  });
}

TEST_F(ShippedPairedClauses, QuestionWordOfAnOptativeQuestionAsksFirst) {
  expectTranslations({
      {"Səndən başqa kimə inanım?", "Whom shall I believe except you?"},
      {"Hara gedim?", "Where shall I go?"},
      {"Nə vaxt gələk?", "When shall we come?"},
      {"Niyə gedim?", "Why shall I go?"},
  });
}

TEST_F(ShippedPairedClauses, IsterIstersedeOpensWithWhether) {
  expectTranslations({
      {"İstər yay olsun, istərsə də qış, biz dənizə gedirik.", "Whether it is summer or winter, we go to the sea."},
      {"İstər isti olsun, istərsə də soyuq, mən gəzməyə çıxıram.", "Whether it is hot or cold, I go out for a walk."},
      {"İstər yağış, istərsə də qar, o hər gün işə gedir.", "Whether it is rain or snow, he goes to work every day."},
      {"İstər səhər olsun, istərsə də axşam, mənə zəng et.", "Whether it is morning or evening, call me."},
  });
}

TEST_F(ShippedPairedClauses, MadanWithItsOwnSubjectIsBefore) {
  expectTranslations({
      {"Atam gəlmədən evi təmizlədik.", "Before my father came, we cleaned the house."},
      {"Qonaqlar gəlmədən yemək hazırladıq.", "Before the guests came, we prepared food."},
      {"Leyla oyanmadan biz çıxdıq.", "Before Leyla woke up, we left."},
      {"Sən gəlmədən mən getməyəcəyəm.", "Before you come, I will not go."},
      // The subject shared with the main clause keeps "without".
      {"O danışmadan getdi.", "He went without speaking."},
      {"Mən danışmadan getdim.", "I went without speaking."},
  });
}

TEST_F(ShippedPairedClauses, MadanAfterAThingOfAVerbWithoutObjectIsBefore) {
  expectTranslations({
      {"Dərs bitmədən çıxma.", "Before the lesson ends, do not go out."},
      {"Günəş batmadan evə qayıdın.", "Before the sun sinks, return home."},
      {"Yağış dayanmadan çıxmayın.", "Before the rain stops, do not go out."},
      {"Dərs bitmədən biz getdik.", "Before the lesson ended, we went."},
      // The object of a verb that takes one, the subject the main clause shares, and the
      // one told to do both stay "without".
      {"Su içmədən getdi.", "He went without drinking the water."},
      {"Maşın dayanmadan getdi.", "The car went without stopping."},
      {"Sən soruşmadan götürmə.", "Do not take without asking."},
  });
}

TEST_F(ShippedPairedClauses, InfinitiveInTheDativeBeforeAVerbOfGoingIsThePurpose) {
  expectTranslations({
      {"Mən çörək almağa getdim.", "I went to buy bread."},
      {"O, işləməyə gəldi.", "He came to work."},
      {"Biz gəzməyə çıxdıq.", "We went out for a walk."},
      {"Uşaqlar üzməyə getdilər.", "The children went for a swim."},
      {"O, dərs oxumağa getmədi.", "He did not go to study."},
      {"Sən nə almağa getdin?", "What did you go to buy?"},
  });
}

TEST_F(ShippedPairedClauses, SpanAfterNowInTheFutureIsIn) {
  expectTranslations({
      {"İki ay sonra toy olacaq.", "There will be a wedding in two months."},
      {"Üç gün sonra imtahan olacaq.", "There will be an exam in three days."},
      {"Beş dəqiqə sonra film başlayacaq.", "The film will start in five minutes."},
      // Of the past it stays "after".
      {"İki ay sonra toy oldu.", "There was a wedding after two months."},
  });
}

TEST_F(ShippedPairedClauses, ParticleAfterAPronounOpeningTheSecondPieceIsToo) {
  expectTranslations({
      {"O gəldi, mən də gəldim.", "He came, I came, too."},
      {"Leyla yorğun idi, biz də yorğun idik.", "Leyla was tired, we were tired, too."},
      {"Mən müəllim olduğum kimi, o da müəllimdir.", "Just as I am a teacher, he is a teacher, too."},
  });
}

TEST_F(ShippedPairedClauses, DoingAsAnotherSaidIsDoingSo) {
  expectTranslations({
      {"Sən dediyin kimi, biz də etdik.", "As you said, we did so."},
      {"Onun dediyi kimi, mən də etdim.", "As he said, I did so."},
      {"Mən dediyim kimi, o da etdi.", "As I said, he did so."},
      {"Siz dediyiniz kimi, onlar da etdilər.", "As you said, they did so."},
      {"Sən dediyin kimi, biz də etmədik.", "As you said, we did not do so."},
      {"Sən dediyin kimi, biz də edəcəyik.", "As you say, we will do so."},
      // The same act done twice keeps "too".
      {"Sən etdiyin kimi, mən də etdim.", "As you did, I did, too."},
      {"O gəldi, mən də etdim.", "He came, I did, too."},
  });
}

TEST_F(ShippedPairedClauses, EitherOrInsideTheClauseAndWithTheVerbSaidOnce) {
  expectTranslations({
      {"Ya bu gün zəng edərəm, ya da sabah.", "I will call either today or tomorrow."},
      {"Ya çay içərəm, ya da qəhvə.", "I will drink either tea or coffee."},
      {"Ya bu gün kitab oxuyaram, ya da sabah.", "I will read a book either today or tomorrow."},
      {"Ya sabah gələrəm, ya da birisi gün.", "I will come either tomorrow or the day after tomorrow."},
      // A determiner goes with its member.
      {"Ya bu axşam gələrəm, ya da sabah.", "I will come either this evening or tomorrow."},
      {"Ya bu həftə yazaram, ya da sabah.", "I will write either this week or tomorrow."},
      // Clauses and subjects keep "either" first.
      {"Ya sən gəl, ya da mən gəlim.", "Either you come, or I come."},
      {"Ya Leyla, ya da Orxan gələcək.", "Either Leyla or Orkhan will come."},
  });
}

}  // namespace
}  // namespace azen::testing
