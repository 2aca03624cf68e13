// Adverbial clauses and converbs of everyday letters through the shipped tables, each in
// its variants (persons, plural, negation, question, tense, an order, a second clause):
// "since" with -dığından bəri and the perfect after it; "before" with -mazdan; the reason
// in -dığına görə; the object a clause of time shares ("it"); the comparison of a manner
// after the ablative; the "if" clause of the same person as its main clause; "elə" as
// the "so" of an adjective predicate; the converb said twice; an order before its clause
// of "as soon as"; "just as" of being; "the more ..., the more"; the verb phrases "yemək
// ye" and "yuxuya get".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedAdverbialClauses : public ShippedAzEnTest {};

TEST_F(ShippedAdverbialClauses, SinceClauseIsPastAndTheMainPresentItsPerfect) {
  expectTranslations({
      {"Mən Bakıya köçdüyümdən bəri çox işləyirəm.", "I have worked hard since I moved to Baku."},
      {"Biz gəldiyimizdən bəri yağış yağır.", "It has rained since we came."},
      {"Sən gəldiyindən bəri biz gülürük.", "We have laughed since you came."},
      {"O getdikdən bəri tək yaşayıram.", "I have lived alone since he left."},
      // A nominal predicate keeps its present; the copula "-dır" is no verb of "-ır".
      {"Onlar evləndiklərindən bəri xoşbəxtdirlər.", "Since they married, they are happy."},
  });
}

TEST_F(ShippedAdverbialClauses, NegativeAoristBeforeEvvelIsBefore) {
  expectTranslations({
      {"Film başlamazdan əvvəl popkorn aldıq.", "Before the film started, we bought popcorn."},
      {"Mən yatmazdan əvvəl kitab oxuyuram.", "Before I sleep, I read a book."},
      {"Qonaqlar gəlməzdən əvvəl evi təmizlədik.", "Before the guests came, we cleaned the house."},
      {"Atam işə getməzdən qabaq çay içir.", "Before my father goes to work, he drinks tea."},
  });
}

TEST_F(ShippedAdverbialClauses, ParticipleInTheDativeBeforeGoreIsTheReason) {
  expectTranslations({
      {"O xəstə olduğuna görə gəlmədi.", "Because he was ill, he did not come."},
      {"Mən gec qaldığıma görə üzr istədim.", "Because I was late, I apologized."},
      {"Biz yorulduğumuza görə evə qayıtdıq.", "Because we got tired, we returned home."},
      {"Onlar gəlmədiklərinə görə biz getdik.", "Because they did not come, we went."},
  });
}

TEST_F(ShippedAdverbialClauses, ClauseOfTimeWithoutItsObjectSaysIt) {
  expectTranslations({
      {"O yazdığından sonra məktubu göndərdi.", "After he wrote it, he sent the letter."},
      {"Sən yazdıqdan sonra məktubu göndər.", "After you write it, send the letter."},
      // An object of its own, a verb without one, or no object after it: no "it".
      {"Mən kitabı oxuduqdan sonra yatdım.", "After I read the book, I slept."},
      {"O gəldikdən sonra kitabı oxudum.", "After he came, I read the book."},
      {"Atam gələn kimi, biz yemək yedik.", "As soon as my father came, we ate."},
  });
}

TEST_F(ShippedAdverbialClauses, AdverbAfterTheAblativeComparesAlsoWhereTheVerbSaysAbout) {
  expectTranslations({
      {"Qardaşım ingiliscə məndən yaxşı danışır.", "My brother speaks English better than me."},
      {"Sən ondan yaxşı yazırsan.", "You write better than him."},
  });
}

TEST_F(ShippedAdverbialClauses, ConditionOfTheSamePersonIsNoListWithItsMainVerb) {
  expectTranslations({
      {"Gəlsəydim, gedərdim.", "If I had come, I would have gone."},
      {"Gəlsəm, gedərəm.", "If I come, I will go."},
      {"Bilməsəydik, gəlməzdik.", "If we had not known, we would not have come."},
      {"Onlar gəlməsəydilər, biz gedərdik.", "If they had not come, we would have gone."},
      {"Yağış yağmasaydı, parka gedərdik.", "If it had not rained, we would have gone to the park."},
  });
}

TEST_F(ShippedAdverbialClauses, EleBeforeAnAdjectivePredicateIsSo) {
  expectTranslations({
      {"Otaq elə isti idi ki, pəncərəni açdım.", "The room was so hot that I opened the window."},
      {"Mən elə acam ki, hər şeyi yeyərəm.", "I am so hungry that I will eat everything."},
      {"Onlar elə xoşbəxt idilər ki, ağladılar.", "They were so happy that they cried."},
      {"Biz elə yorğun deyilik.", "We are not so tired."},
      {"Hava elə soyuqdurmu?", "Is the weather so cold?"},
  });
}

TEST_F(ShippedAdverbialClauses, ConverbSaidTwiceIsTheIngAfterTheVerbAndItsComplements) {
  expectTranslations({
      {"Günay gülə-gülə otağa girdi.", "Gunay entered the room laughing."},
      {"Uşaqlar qaça-qaça məktəbə getdilər.", "The children went to school running."},
      {"O ağlaya-ağlaya danışdı.", "He spoke crying."},
      {"Mən gülə-gülə kitabı oxudum.", "I read the book laughing."},
      {"Sən niyə gülə-gülə danışırsan?", "Why do you speak laughing?"},
  });
}

TEST_F(ShippedAdverbialClauses, AnAraqConverbAfterItsSubjectIsTheIngAfterTheVerbsComplements) {
  expectTranslations({
      {"Qız gülərək otağa girdi.", "The girl entered the room laughing."},
      {"Uşaq ağlayaraq evə qaçdı.", "The child ran home crying."},
      {"Uşaqlar oynayaraq parka getdilər.", "The children went to the park playing."},
      {"Qızlar gülərək otağa girmədilər.", "The girls did not enter the room laughing."},
      {"Mən gülərək ona baxdım.", "I looked at him laughing."},
      // A bare noun before a verb that takes an object is its object.
      {"Kitab oxuyaraq yatdım.", "I slept reading a book."},
      {"Gələn ildən başlayaraq işləyəcəyəm.", "I will work starting from next year."},
  });
}

TEST_F(ShippedAdverbialClauses, OrderGoesBeforeItsClauseOfAsSoonAs) {
  expectTranslations({
      {"Dərs bitən kimi evə get.", "Go home as soon as the lesson ends."},
      {"Film bitən kimi yatın!", "Sleep as soon as the film ends!"},
      // A statement keeps the clause of time first.
      {"Evə çatan kimi zəng etdim.", "As soon as I got home, I called."},
  });
}

TEST_F(ShippedAdverbialClauses, BeingAsSomeoneElseIsJustAs) {
  expectTranslations({
      {"Sən həkim olduğun kimi, mən də həkiməm.", "Just as you are a doctor, I am a doctor, too."},
      {"Biz xoşbəxt olduğumuz kimi, onlar da xoşbəxtdirlər.", "Just as we are happy, they are happy, too."},
      {"O xəstə olduğu kimi, mən də xəstəyəm.", "Just as he is ill, I am ill, too."},
      {"Atam həkim olduğu kimi, mən də həkiməm.", "Just as my father is a doctor, I am a doctor, too."},
      // Another verb keeps "as" with its person.
      {"Sən dediyin kimi etdim.", "As you said, I did."},
  });
}

TEST_F(ShippedAdverbialClauses, HowMuchMoreAndSoMuchMoreIsTheMoreTheMore) {
  expectTranslations({
      {"Nə qədər çox işləsən, bir o qədər çox qazanarsan.", "The more you work, the more you win."},
      {"O nə qədər çox yesə, bir o qədər çox kökələr.", "The more he eats, the more he gains weight."},
      {"Onlar nə qədər çox danışsalar, bir o qədər çox yorulurlar.", "The more they speak, the more they get tired."},
      // "nə qədər" alone asks how much.
      {"Bu nə qədərdir?", "How much is this?"},
  });
}

TEST_F(ShippedAdverbialClauses, VerbPhrasesOfEatingAndFallingAsleep) {
  expectTranslations({
      {"O yuxuya getdi.", "He fell asleep."},
      {"Biz yemək yedik.", "We ate."},
      // The nouns alone keep their own English.
      {"Yemək hazırdır.", "The food is ready."},
  });
}

TEST_F(ShippedAdverbialClauses, TheWhenFormOfGorIsNoPostposition) {
  // "görə" (because of) takes no endings: "görəndə" is the -əndə of "gör".
  expectTranslations({
      {"Səni görəndə çox sevindim.", "When I saw you, I was very glad."},
      {"Onu görəndə güldüm.", "When I saw him, I laughed."},
      {"Məni görəndə gülümsədi.", "When he saw me, he smiled."},
      {"Yağış yağdığına görə evdə qaldıq.", "Because it rained, we stayed at home."},
      {"Mən onu görə bilmədim.", "I could not see him."},
  });
}

}  // namespace
}  // namespace azen::testing
