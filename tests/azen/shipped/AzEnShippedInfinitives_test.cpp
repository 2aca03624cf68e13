// Infinitives, necessity and the -(y)ıb perfect over the shipped tables through
// `TranslateAzEn`: the infinitive a verb governs takes "to" (or -ing after the verbs of
// liking), "lazımdır" is "it is necessary" or "need", -malı is "must" in every person
// and with the negation, -(y)ıb that ends the sentence is the perfect while inside it
// links two verbs, and the passive of a verb the dictionary gives only in the active.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedInfinitives : public ShippedAzEnTest {};

TEST_F(ShippedInfinitives, InfinitiveComplementTakesToOrIng) {
  expectTranslations({
      // Bare -maq before "istə", with its object after it in English.
      {"Mən kitab oxumaq istəyirəm.", "I want to read a book."},
      {"O, məktub yazmaq istəyir.", "He wants to write a letter."},
      {"Uşaq süd içmək istəmir.", "The child does not want to drink milk."},
      {"Onlar oynamaq istəmirlər.", "They do not want to play."},
      // The dative -mağa before "başla".
      {"Yazmağa başladı.", "He started to write."},
      {"Uşaqlar oynamağa başladılar.", "The children started to play."},
      {"Biz işləməyə başladıq.", "We started to work."},
      // The accusative -mağı before "sev": the -ing form, the listed one where the rule
      // would spell it wrongly.
      {"Qardaşım futbol oynamağı sevir.", "My brother loves playing football."},
      {"Mən üzməyi sevirəm.", "I love swimming."},
      {"O, qaçmağı sevir.", "He loves running."},
  });
}

TEST_F(ShippedInfinitives, TimeToAndGoingHome) {
  expectTranslations({
      // The infinitive owned by "vaxt" takes the whole predicate.
      {"Yatmaq vaxtıdır.", "It is time to sleep."},
      {"İşləmək vaxtıdır.", "It is time to work."},
      {"Evə getmək vaxtıdır.", "It is time to go home."},
      // "evə" before a verb of going is "home", before other verbs the house.
      {"Biz evə getmək istəyirik.", "We want to go home."},
      {"Atam evə gəldi.", "My father came home."},
      {"Onlar evə qayıtdılar.", "They returned home."},
  });
  const std::string looking = translatedText("Mən evə baxıram.");
  EXPECT_EQ(looking.find("home"), std::string::npos) << looking;
}

TEST_F(ShippedInfinitives, TheGoalOfAnInfinitiveOfMotionTakesTo) {
  expectTranslations({
      // The dative before an infinitive of motion that "istə" governs is its goal.
      {"Mən Bakıya getmək istəyirəm.", "I want to go to Baku."},
      {"Onlar Fransaya qayıtmaq istəyirlər.", "They want to return to France."},
      {"Atam bazara getmək istəmir.", "My father does not want to go to the market."},
      {"Biz məktəbə getmək istəyirik.", "We want to go to school."},
      // So is the dative before a verb of motion that "bil" took ("can go").
      {"Mən Bakıya gedə bilərəm.", "I can go to Baku."},
      {"Biz sabah Parisə uça bilmərik.", "We cannot fly to Paris tomorrow."},
      {"Mən məktəbə gələ bilmədim.", "I could not come to school."},
      {"Sən evə gedə bilərsən.", "You can go home."},
  });
}

TEST_F(ShippedInfinitives, LazimdirIsNecessaryOrNeed) {
  expectTranslations({
      {"Getmək lazımdır.", "It is necessary to go."},
      {"Mənə getmək lazımdır.", "I need to go."},
      {"Mənə kömək lazımdır.", "I need help."},
      {"Ona su lazımdır.", "He needs water."},
      {"Bizə vaxt lazımdır.", "We need time."},
  });
}

TEST_F(ShippedInfinitives, NecessityIsMustInEveryPerson) {
  expectTranslations({
      {"Mən işləməliyəm.", "I must work."},
      {"Sən getməlisən.", "You must go."},
      {"O, sabah gəlməlidir.", "He must come tomorrow."},
      {"Biz gözləməliyik.", "We must wait."},
      {"Siz bu kitabı oxumalısınız.", "You must read this book."},
      {"Onlar işləməlidirlər.", "They must work."},
      {"Mən getməməliyəm.", "I must not go."},
      {"Onlar getməməlidirlər.", "They must not go."},
  });
}

TEST_F(ShippedInfinitives, IbEndingTheSentenceIsThePerfect) {
  expectTranslations({
      {"Hava dəyişib.", "The weather has changed."},
      {"Uşaq böyüyüb.", "The child has grown."},
      // A possessed subject: the bare perfect would be read as its participle.
      {"Atam gəlib.", "My father has come."},
      {"Atam gəlməyib.", "My father has not come."},
      // A plural subject makes the verb plural though speech leaves out its -lar.
      {"Onlar gedib.", "They have gone."},
      {"Qonaqlar gəlib.", "The guests have come."},
      {"Uşaqlar gəliblər.", "The children have come."},
      // Asking who did it is the simple past in English.
      {"Bu məktubu kim yazıb?", "Who wrote this letter?"},
      {"Kim gəlməyib?", "Who did not come?"},
  });
}

TEST_F(ShippedInfinitives, PassiveOfAListedVerbIsBePlusParticiple) {
  // The dictionary lists "tik", "yaz", "oxu" only: the passive -ıl, -n is read from the
  // chain, and each tense gives its own form of "be".
  expectTranslations({
      {"Məktub yazılıb.", "The letter has been written."},
      {"Kitab oxunur.", "The book is read."},
      {"Ev tikildi.", "The house was built."},
      {"Ev tikiləcək.", "The house will be built."},
      {"Məktub yazılmalıdır.", "The letter must be written."},
  });
}

TEST_F(ShippedInfinitives, IbInsideTheSentenceStaysALink) {
  // The first clause of two is followed by another: its -(y)ıb is no perfect.
  for (const char* az : {"O, gəlib getdi.", "Mən evə gəlib yatdım."}) {
    const std::string english = translatedText(az);
    EXPECT_EQ(english.find("has "), std::string::npos) << az << " -> " << english;
    EXPECT_EQ(english.find("have "), std::string::npos) << az << " -> " << english;
    EXPECT_NE(english.find(" and "), std::string::npos) << az << " -> " << english;
  }
}

}  // namespace
}  // namespace azen::testing
