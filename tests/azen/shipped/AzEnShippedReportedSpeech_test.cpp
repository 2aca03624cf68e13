// Reported speech through the shipped tables, each in its variants (persons, plural,
// names, owned nouns, negation, modal, tense): after a past verb of saying, asking,
// writing or knowing English moves the reported tense back (the future "would", "can"
// "could", the present of a deed its past, the continuous and the perfect theirs); an
// indirect question puts its copula into the past too; a state said with the copula
// keeps its present after "said", and one of a person said without a subject is "he"
// or "she", not "it".
#include "AzEnBuilders.h"

#include "azen/driver/ReportedSpeech.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedReportedSpeech : public ShippedAzEnTest {};

TEST_F(ShippedReportedSpeech, APastVerbOfSayingMovesTheReportedTenseBack) {
  expectTranslations({
      {"Dostum yazdı ki, Bakıda işləyir.", "My friend wrote that he worked in Baku."},
      {"Leyla dedi ki, məni sevir.", "Leyla said that she loved me."},
      {"Mən ona dedim ki, gələ bilmirəm.", "I told him that I could not come."},
      {"Qardaşım dedi ki, kitabı oxuyub.", "My brother said that he had read the book."},
      {"Müəllim dedi ki, imtahan çətin olacaq.", "The teacher said that the exam would be difficult."},
      {"Sən dedin ki, bizə kömək edəcəksən.", "You said that you would help us."},
      {"Orxan dedi ki, indi işləyir.", "Orkhan said that he was working now."},
      {"Mən bilirdim ki, o gələcək.", "I knew that he would come."},
      {"O dedi ki, uşaqlar parkda oynayır.", "He said that the children played in the park."},
      {"Dostum dedi ki, maşın almaq istəyir.", "My friend said that he wanted to buy a car."},
      // Inside one clause as well.
      {"Biz dedik ki, evə getmişik.", "We said that we had gone home."},
  });
}

TEST_F(ShippedReportedSpeech, AnIndirectQuestionAfterAskedIsInThePast) {
  expectTranslations({
      {"Müəllim soruşdu ki, niyə gecikmişəm.", "The teacher asked why I was late."},
      {"Anam soruşdu ki, harada yaşayıram.", "My mother asked where I lived."},
      {"O soruşdu ki, mən nə içirəm.", "He asked what I drank."},
      {"O soruşdu ki, sən haradasan.", "He asked where you were."},
  });
}

TEST_F(ShippedReportedSpeech, AStateSaidWithTheCopulaKeepsItsPresentAndItsPerson) {
  expectTranslations({
      {"Atam dedi ki, yorğundur.", "My father said that he is tired."},
      {"Bacım yazdı ki, xəstədir.", "My sister wrote that she is ill."},
      {"O mənə dedi ki, ac deyil.", "He told me that he is not hungry."},
      {"Biz dedik ki, yorulmuşuq.", "We said that we are tired."},
      {"Onlar dedilər ki, evdə deyillər.", "They said that they are not at home."},
      // The weather stays "it".
      {"Dedi ki, soyuqdur.", "He said that it is cold."},
      // A present verb of saying moves nothing.
      {"O deyir ki, sabah gələcək.", "He says that he will come tomorrow."},
  });
}

TEST(ReportedSpeechEnglish, TheSimplePastOfRegularAndIrregularVerbs) {
  const struct {
    std::u16string base, past;
  } cases[] = {{u"go", u"went"},   {u"live", u"lived"},  {u"stop", u"stopped"}, {u"carry", u"carried"},
               {u"play", u"played"}, {u"open", u"opened"}, {u"work", u"worked"}, {u"think", u"thought"}};
  for (const auto& c : cases) EXPECT_EQ(EnglishSimplePast(c.base), c.past);
}

}  // namespace
}  // namespace azen::testing
