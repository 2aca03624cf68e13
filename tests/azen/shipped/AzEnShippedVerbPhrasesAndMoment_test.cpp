// Verb phrases and the moment of the present through the shipped tables: being late,
// asking where one was, visiting a host, the words of the moment before a present, and
// being in a condition that did not come true.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedVerbPhrasesAndMoment : public ShippedAzEnTest {};

TEST_F(ShippedVerbPhrasesAndMoment, BeingLateIsAPhraseOfBe) {
  // "gec qal" is being late in every person, tense and the negation, an order and a
  // question; what one is late for takes "for". "qal" alone keeps staying.
  expectTranslations({
      {"Niyə gec qaldın?", "Why were you late?"},
      {"Mən gec qalmadım.", "I was not late."},
      {"O həmişə gec qalır.", "He is always late."},
      {"Sən həmişə gec qalırsan?", "Are you always late?"},
      {"Gec qalma!", "Do not be late!"},
      {"Sabah gec qalacağam.", "I will be late tomorrow."},
      {"Dərsə gec qaldım.", "I was late for the lesson."},
      {"Əli işə gec qaldı.", "Ali was late for work."},
      {"Onlar qatara gec qaldılar.", "They were late for the train."},
      {"Biz gec qalmışıq.", "We have been late."},
      {"Evdə tək qaldı.", "He stayed alone at home."},
      {"Mən bu gün evdə qalacağam.", "I will stay at home today."},
  });
}

TEST_F(ShippedVerbPhrasesAndMoment, WhereOneStayedAskedAloneIsWhereOneWas) {
  // The past of "qal" asked with "harada" beside no more than its subject and a time
  // asks where one was; a place beside it or a time to come keeps staying.
  expectTranslations({
      {"Harada qaldın?", "Where were you?"},
      {"Siz harada qaldınız?", "Where were you?"},
      {"O harada qaldı?", "Where was he?"},
      {"Tom harada qaldı?", "Where was Tom?"},
      {"Atan harada qaldı?", "Where was your father?"},
      {"Dünən harada qaldın?", "Where were you yesterday?"},
      {"Harada qalmısan?", "Where have you been?"},
      {"Bakıda harada qaldınız?", "Where did you stay in Baku?"},
      {"Bu gecə harada qalacaqsan?", "Where will you stay tonight?"},
      {"Biz oteldə qaldıq.", "We stayed in the hotel."},
  });
}

TEST_F(ShippedVerbPhrasesAndMoment, ComingAsAGuestToAHostIsVisiting) {
  // With the host in the dative before it "qonaq gəl" (and "qonaq get") is visiting, an
  // order to come and visit; the guest or the guests alone are who come.
  expectTranslations({
      {"Bizə qonaq gəlin.", "Come and visit us."},
      {"Mənə qonaq gəl.", "Come and visit me."},
      {"Bizə qonaq gəlməyin.", "Do not visit us."},
      {"Bizə tez-tez qonaq gəlin.", "Come and visit us often."},
      {"Sabah bizə qonaq gələcəklər.", "They will visit us tomorrow."},
      {"Onlar bizə tez-tez qonaq gəlirlər.", "They often visit us."},
      {"Tom bizə qonaq gəldi.", "Tom visited us."},
      {"Əli bizə qonaq gəlmədi.", "Ali did not visit us."},
      {"Siz bizə nə vaxt qonaq gələcəksiniz?", "When will you visit us?"},
      {"Nənəmə qonaq getdik.", "We visited my grandma."},
      {"Nənənə qonaq get.", "Go and visit your grandma."},
      {"Qonaqlar gəldi.", "The guests came."},
      {"Qonaqlar getdi.", "The guests left."},
  });
}

TEST_F(ShippedVerbPhrasesAndMoment, WordsOfTheMomentMakeTheDeedGoOn) {
  // "bu an", "bu anda", "bu dəqiqə" and "indi" make the present a deed going on, asked
  // with the pronoun written too; a habit keeps the simple present.
  expectTranslations({
      {"Bu an atam yemək bişirir.", "My father is cooking right now."},
      {"Bu anda o, kitab oxuyur.", "He is reading a book right now."},
      {"Bu dəqiqə biz işləmirik.", "We are not working right now."},
      {"Sən bu an nə oxuyursan?", "What are you reading right now?"},
      {"Sən indi nə edirsən?", "What are you doing now?"},
      {"Siz indi nə edirsiniz?", "What are you doing now?"},
      {"Sən indi harada işləyirsən?", "Where are you working now?"},
      {"O, bu an evdədir.", "He is at home right now."},
      {"Mən hər gün çay içirəm.", "I drink tea every day."},
      {"O hər səhər qəzet oxuyur.", "He reads a newspaper every morning."},
  });
}

TEST_F(ShippedVerbPhrasesAndMoment, BeingInAConditionThatDidNotComeTrueIsWere) {
  // The copula's -saydı beside a main verb's "would" is "were" in every person and the
  // negation; a deed's -saydı keeps the past perfect and "would have".
  expectTranslations({
      {"Varlı olsaydım, ev alardım.", "If I were rich, I would buy a house."},
      {"Xəstə olmasaydım, gələrdim.", "If I were not ill, I would come."},
      {"O, evdə olsaydı, ona deyərdim.", "If he were at home, I would tell him."},
      {"Biz orada olsaydıq, kömək edərdik.", "If we were there, we would help."},
      {"Əgər sən burada olsaydın, biz sevinərdik.", "If you were here, we would be glad."},
      {"Pulum olsaydı, maşın alardım.", "If I had money, I would buy a car."},
      {"Sən gəlsəydin, Leyla sevinərdi.", "If you had come, Leyla would have been glad."},
  });
}

TEST_F(ShippedVerbPhrasesAndMoment, WhatHappensToSomeone) {
  // "nə" with "ol" or "baş ver" is a happening, the dative before it the one it happens
  // to, in each tense and with "heç nə" before a negation; a subject of its own before
  // "nə" and "ol" of a need stay as they were.
  expectTranslations({
      {"Sənə nə olub?", "What has happened to you?"},
      {"Ona nə oldu?", "What happened to him?"},
      {"Onlara nə oldu?", "What happened to them?"},
      {"Uşağa nə oldu?", "What happened to the child?"},
      {"Anama nə olub?", "What has happened to my mother?"},
      {"Əliyə nə olub?", "What has happened to Ali?"},
      {"Sənə nə olacaq?", "What will happen to you?"},
      {"Ona nə baş verdi?", "What happened to him?"},
      {"Ona nəsə olub.", "Something has happened to him."},
      {"Mənə heç nə olmayacaq.", "Nothing will happen to me."},
      {"Nə oldu?", "What happened?"},
      {"Orada nə baş verdi?", "What happened there?"},
      {"Sənə nə lazımdır?", "What do you need?"},
  });
}

TEST_F(ShippedVerbPhrasesAndMoment, VisitingTakesItsHostAsTheObject) {
  // "baş çək" and "baş vur" take the one visited in the dative as the English object;
  // "baş ver" keeps its "to".
  expectTranslations({
      {"Biz sabah nənəmizə baş çəkəcəyik.", "We will visit our grandma tomorrow."},
      {"Həftədə bir dəfə valideynlərimə baş çəkirəm.", "I visit my parents once a week."},
      {"Sən nənənə baş çəkdin?", "Did you visit your grandma?"},
      {"Xəstəxanada dostuma baş çəkmədim.", "I did not visit my friend in the hospital."},
      {"Kimə baş çəkdin?", "Who did you visit?"},
      {"Bizə baş vur.", "Visit us."},
  });
}

TEST_F(ShippedVerbPhrasesAndMoment, WhatIsStudiedAndWhatIsBaked) {
  // A school subject right before "oxu" is studied, a book read; bread and cakes are
  // baked, a meal cooked.
  expectTranslations({
      {"Əli universitetdə tarix oxuyur.", "Ali studies history at the university."},
      {"Mən riyaziyyat oxuyuram.", "I study math."},
      {"Mən tarix kitabı oxuyuram.", "I read a history book."},
      {"Kitabı oxudum.", "I read the book."},
      {"Anam çörək bişirdi.", "My mother baked bread."},
      {"Nənəm tort bişirəcək.", "My grandma will bake a cake."},
      {"Anam bu gün çörək bişirmədi.", "My mother did not bake bread today."},
      {"Sən tort bişirə bilərsən?", "Can you bake a cake?"},
      {"Anam yemək bişirir.", "My mother cooks."},
  });
}

TEST_F(ShippedVerbPhrasesAndMoment, ACountOfTimeInTheDativeIsWithin) {
  // The time within which a deed is done, in each tense, with its object or an adverb
  // between; one unit takes "a" or "an".
  expectTranslations({
      {"Beş dəqiqəyə gəlirəm.", "I come in five minutes."},
      {"İki günə qayıdacağam.", "I will return in two days."},
      {"Bu işi bir həftəyə bitirəcəyik.", "We will finish this work in a week."},
      {"Üç aya evimizi təmir edəcəyik.", "We will repair our house in three months."},
      {"Bir həftəyə bu kitabı oxuyaram.", "I will read this book in a week."},
  });
}

}  // namespace
}  // namespace azen::testing
