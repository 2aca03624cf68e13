// Verb predicates of letters and chat lines through the shipped tables, each in its
// variants (persons, plural, negation, question, a name, a second clause): the present
// of an action going on against the present of a habit, the necessity of the past
// written apart, the sentence adverbs set off by a comma and the ability verb "bacar".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedPredicateVariants : public ShippedAzEnTest {};

TEST_F(ShippedPredicateVariants, WaitingInThePresentIsGoingOn) {
  expectTranslations({
      {"Mən səni gözləyirəm.", "I am waiting for you."},
      {"O bizi gözləmir.", "He is not waiting for us."},
      {"Uşaqlar avtobusu gözləyir.", "The children are waiting for the bus."},
      {"Leyla məni gözləyir.", "Leyla is waiting for me."},
      {"Siz məni gözləyirsiniz?", "Are you waiting for me?"},
      {"Kim gözləyir?", "Who is waiting?"},
      {"Mən səni gözləyirəm, tez gəl.", "I am waiting for you, come quickly."},
      // The past continuous and the future keep their own forms.
      {"Biz sizi gözləyirdik.", "We were waiting for you."},
  });
}

TEST_F(ShippedPredicateVariants, AHabitKeepsTheSimplePresent) {
  expectTranslations({
      {"O, hər səhər avtobusu gözləyir.", "He waits for the bus every morning."},
      {"Biz həmişə səni gözləyirik.", "We always wait for you."},
      {"Sən hər gün gəlirsən?", "Do you come every day?"},
      {"O hər gün gəlir.", "He comes every day."},
  });
}

TEST_F(ShippedPredicateVariants, AskingTheHearerAboutComingAndGoingIsAboutNow) {
  expectTranslations({
      {"Gəlirsiniz?", "Are you coming?"},
      {"Sən gəlmirsən?", "Are you not coming?"},
      {"Niyə getmirsən?", "Why are you not going?"},
      {"Hara gedirsiniz?", "Where are you going?"},
      // A goal or a source asks about a habit; a time about a plan.
      {"Sən məktəbə gedirsən?", "Do you go to school?"},
      {"Haradan gəlirsən?", "Where do you come from?"},
      {"Nə vaxt gəlirsən?", "When are you coming?"},
      // A statement of coming keeps the simple present.
      {"Atam evə gəlir.", "My father comes home."},
  });
}

TEST_F(ShippedPredicateVariants, TheNecessityOfThePastWrittenApartIsHadTo) {
  expectTranslations({
      {"Onlar getməli idilər.", "They had to go."},
      {"Mən işləməli idim.", "I had to work."},
      {"Leyla gəlməli idi, amma gəlmədi.", "Leyla had to come, but did not come."},
      {"Siz oxumalı oldunuz.", "You had to read."},
      {"Biz evə getməli olduq.", "We had to go home."},
  });
}

TEST_F(ShippedPredicateVariants, SentenceAdverbsSetOffByAComma) {
  expectTranslations({
      {"Bəlkə o gəlməyəcək.", "Maybe he will not come."},
      {"Ola bilsin, biz gecikəcəyik.", "Maybe we will be late."},
      {"Bəlkə sən haqlısan.", "Maybe you are right."},
      {"Elə bil ki, hamı yatır.", "It is as if everyone sleeps."},
      {"Yəqin ki, o evdədir.", "He is probably at home."},
  });
}

TEST_F(ShippedPredicateVariants, TheAbilityVerbInThePresentIsCan) {
  expectTranslations({
      {"Mən üzməyi bacarıram.", "I can swim."},
      {"Sən üzməyi bacarırsan?", "Can you swim?"},
      {"Uşaqlar oxumağı bacarmır.", "The children cannot read."},
      {"Leyla ingiliscə danışmağı bacarır.", "Leyla can speak English."},
      // The past says that it came off, or did not.
      {"O üzməyi bacarmadı.", "He did not manage to swim."},
  });
}

TEST_F(ShippedPredicateVariants, TheFutureOfBeAskedAndAtWork) {
  expectTranslations({
      {"Salam, sabah işdə olacaqsan?", "Hello, will you be at work tomorrow?"},
      {"Sabah evdə olacaqsan?", "Will you be at home tomorrow?"},
      {"Siz sabah işdə olacaqsınız?", "Will you be at work tomorrow?"},
      {"O sabah işdə olacaq?", "Will he be at work tomorrow?"},
      {"Mən sabah işdə olacağam.", "I will be at work tomorrow."},
      {"Biz işdə idik.", "We were at work."},
      {"O işdədir.", "He is at work."},
      // "this work" stays the work.
      {"Bu işdə çətinlik var.", "There is a difficulty in this work."},
      // A greeting before a question keeps its place.
      {"Salam, gəlirsən?", "Hello, are you coming?"},
      {"Salam, sən kitabı oxudun?", "Hello, did you read the book?"},
  });
}

TEST_F(ShippedPredicateVariants, TheParticipleOfAChangeThatIsOverTellsThePast) {
  expectTranslations({
      {"Qolu sınan oğlan xəstəxanadadır.", "The boy whose arm broke is in the hospital."},
      {"Sınan stəkan masanın üstündədir.", "The glass which broke is on the table."},
      {"İtən pişik evə qayıtdı.", "The cat which got lost returned home."},
      {"Yıxılan uşaq ağladı.", "The child who fell cried."},
      {"Sınmayan stəkan", "The glass which did not break"},
  });
}

}  // namespace
}  // namespace azen::testing
