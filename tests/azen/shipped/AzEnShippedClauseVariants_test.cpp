// Subordinate and non-finite clauses of everyday letters through the shipped tables,
// each in its variants (persons, plural, negation, a name, a second clause): the -(y)ıb
// converb with a place of its own and a clause after "and" that shares its subject; a
// reason in -dığı üçün first; relative clauses with an owned subject, of a place in the
// sentence's time, and the -ing attribute; "as soon as"; "ki" after wanting and
// asking; the "be" of a conditional.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedClauseVariants : public ShippedAzEnTest {};

TEST_F(ShippedClauseVariants, AConverbWithItsOwnPlaceIsAVerbOfItsOwn) {
  expectTranslations({
      {"O, evə gəlib yatmadı.", "He came home and did not sleep."},
      {"Biz evə gəlib yatdıq.", "We came home and slept."},
      {"Qardaşım məktəbə gedib qayıtmadı.", "My brother went to school and did not return."},
      {"Uşaqlar parka gedib oynadılar.", "The children went to the park and played."},
      // Without a place, or with an object of both verbs, the two verbs stay together.
      {"O gəlib getdi.", "He came and went."},
      {"Atam qəzeti oxuyub bitirdi.", "My father finished reading the newspaper."},
  });
}

TEST_F(ShippedClauseVariants, AClauseAfterAndSharesTheSubjectBeforeIt) {
  expectTranslations({
      {"Anam bazara gedib meyvə aldı.", "My mother went to the market and bought fruit."},
      {"Mən bazara gedib meyvə aldım.", "I went to the market and bought fruit."},
      {"Leyla bazara gedib alma aldı.", "Leyla went to the market and bought an apple."},
      {"Anam gəldi və yemək bişirdi.", "My mother came and cooked."},
      {"Biz evdə idik və çay içdik.", "We were at home and drank tea."},
      // Another person, or a subject written out, keeps its pronoun.
      {"Mən gəldim və kitab aldın.", "I came and you bought a book."},
      {"Mən gəldim və o kitab aldı.", "I came and he bought a book."},
  });
}

TEST_F(ShippedClauseVariants, AnOwnedSubjectSpelledAsTheAccusativeOpensAWhoseClause) {
  expectTranslations({
      {"Saçı uzun olan qız mənim bacımdır.", "The girl whose hair is long is my sister."},
      {"Evi böyük olan adam varlıdır.", "The man whose house is big is rich."},
      {"Maşını xarab olan sürücü gözləyir.", "The driver whose car is broken is waiting."},
      // The state told of takes the sentence's past; what someone is lasts.
      {"Qiyməti ucuz olan paltarı aldım.", "I bought the dress whose price was cheap."},
      {"Saçı qısa olan oğlan gəlmədi.", "The boy whose hair was short did not come."},
      {"İti hürən qonşu gəldi.", "The neighbor whose dog barked came."},
      {"Atası həkim olan uşaq gəldi.", "The child whose father is a doctor came."},
      // A verb that takes an object keeps the accusative as its object.
      {"Kitabı oxuyan qız gəldi.", "The girl who reads the book came."},
  });
}

TEST_F(ShippedClauseVariants, APlaceWhereSomethingGoesOnHasTheSentencesTime) {
  expectTranslations({
      {"Bizim yaşadığımız ev köhnədir.", "The house where we live is old."},
      {"Onun işlədiyi şirkət böyükdür.", "The company where he works is big."},
      {"Sənin işlədiyin şirkət böyükdür.", "The company where you work is big."},
      {"Onların yaşadığı ev köhnədir.", "The house where they live is old."},
      {"Mənim yaşadığım ev böyük idi.", "The house where I lived was big."},
      // What was done once keeps its past.
      {"Atamın doğulduğu kənd kiçikdir.", "The village where my father was born is small."},
      {"Bizim yaşadığımız evi satdılar.", "They sold the house where we lived."},
  });
}

TEST_F(ShippedClauseVariants, ALoneParticipleOfAStateIsTheIngAttribute) {
  expectTranslations({
      {"Ağlayan uşağı anası qucaqladı.", "His mother hugged the crying child."},
      {"Mən ağlayan uşağı gördüm.", "I saw the crying child."},
      {"Yanan evə baxdıq.", "We looked at the burning house."},
      {"Gülən qızlar gəldi.", "The laughing girls came."},
      // Negated, or a verb of a deed, it stays a relative clause.
      {"Ağlamayan uşaq gəldi.", "The child who does not cry came."},
      {"Oxuyan qız gəldi.", "The girl who reads came."},
  });
}

TEST_F(ShippedClauseVariants, AParticipleBeforeKimiIsAsSoonAsWithOrWithoutItsComma) {
  expectTranslations({
      {"O, gələn kimi mənə zəng etdi.", "As soon as he came, he called me."},
      {"Sən, gələn kimi mənə yaz.", "Write me as soon as you come."},
      {"O gələn kimi getdim.", "As soon as he came, I went."},
      {"Biz gələn kimi o getdi.", "As soon as we came, he went."},
      {"Atam gələn kimi, biz yedik.", "As soon as my father came, we ate."},
      // After a noun or a pronoun "kimi" is "like".
      {"O, uşaq kimi ağladı.", "He cried like a child."},
      {"Mən sənin kimi oxuyuram.", "I read like you."},
  });
}

TEST_F(ShippedClauseVariants, AWishWithKiAfterWantIsTheObjectAndTheInfinitive) {
  expectTranslations({
      {"İstəyirəm ki, onlar gəlsinlər.", "I want them to come."},
      {"Mən istəmirəm ki, o getsin.", "I do not want him to go."},
      {"Anam istəyir ki, biz tez gələk.", "My mother wants us to come quickly."},
      {"Atam istəmir ki, biz gedək.", "My father does not want us to go."},
      {"Müəllim istədi ki, uşaqlar otursunlar.", "The teacher wanted the children to sit."},
      // After another verb "ki" stays "that".
      {"Bilirəm ki, o gəlir.", "I know that he comes."},
  });
}

TEST_F(ShippedClauseVariants, AQuestionWithKiAfterAskIsAskedInTheStatementsOrder) {
  expectTranslations({
      {"Mən soruşdum ki, o haradadır.", "I asked where he was."},
      {"Soruşdu ki, saat neçədir.", "He asked what time it was."},
      {"O soruşdu ki, sən haradasan.", "He asked where you were."},
      {"O soruşdu ki, uşaqlar haradadır.", "He asked where the children were."},
      {"Soruşdum ki, o nə vaxt gələcək.", "I asked when he would come."},
      // Asking in the present keeps the present.
      {"Soruşuram ki, o haradadır.", "I ask where he is."},
  });
}

TEST_F(ShippedClauseVariants, TheBeOfAConditionalAgreesWithItsSubject) {
  expectTranslations({
      {"Əgər o evdə olsa, zəng et.", "If he is at home, call."},
      {"Əgər mən evdə olsam, zəng et.", "If I am at home, call."},
      {"Əgər biz evdə olsaq, gəl.", "If we are at home, come."},
      {"Əgər onlar evdə olsalar, zəng et.", "If they are at home, call."},
      {"Əgər sən evdə olsan, gələrəm.", "If you are at home, I will come."},
  });
}

}  // namespace
}  // namespace azen::testing
