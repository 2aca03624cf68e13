// Word order over the shipped tables where English and Azerbaijani differ: a question
// with a finite verb puts its question word first and its auxiliary ("do", "does",
// "did", "will", "were") before the subject; a frequency adverbial ("every evening")
// goes after the object; the dative of a verb of motion is its goal ("to the market",
// "home", "to school").
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <initializer_list>

namespace azen::testing {
namespace {

class ShippedQuestions : public ShippedAzEnTest {};

TEST_F(ShippedQuestions, QuestionWordFirstThenAuxiliaryAndSubject) {
  expectTranslations({
      {"Sən harada yaşayırsan?", "Where do you live?"},
      {"Onlar harada yaşayırlar?", "Where do they live?"},
      {"Sən nə vaxt gəlirsən?", "When are you coming?"},
      {"Siz nə vaxt gəldiniz?", "When did you come?"},
      {"Siz hara gedirsiniz?", "Where are you going?"},
      // "do" as the verb itself still takes the auxiliary "do".
      {"Sən nə edirsən?", "What do you do?"},
      {"Sən nə etdin?", "What did you do?"},
      // The third person singular of the present takes "does", a past "did".
      {"Qatar nə vaxt gəlir?", "When does the train come?"},
      {"Anan nə bişirir?", "What does your mother cook?"},
      {"Onlar nə aldılar?", "What did they buy?"},
      // "nə üçün" is "why"; the past of "be late" inverts its own "were".
      {"Nə üçün gecikdin?", "Why were you late?"},
  });
}

// "nə qədərdir" asks a price or an amount as "nədir" asks a thing: "how much is".
TEST_F(ShippedQuestions, HowMuchIsAskedWithTheCopula) {
  expectTranslations({
      {"Bu kitab nə qədərdir?", "How much is this book?"},
      {"Bilet nə qədərdir?", "How much is the ticket?"},
      {"Bakıda kirayə nə qədərdir?", "How much is the rent in Baku?"},
  });
}

// "neçə" or "nə qədər" with the noun before "var" asks how many there are: the question
// word leads and "there" follows its verb ("There is how many chairs ..." was the fault).
TEST_F(ShippedQuestions, HowManyThereAreLeadsTheQuestion) {
  expectTranslations({
      {"Bu otaqda neçə stul var?", "How many chairs are there in this room?"},
      {"Bu kənddə nə qədər ev var?", "How many houses are there in this village?"},
      {"Parkda neçə uşaq var idi?", "How many children were there in the park?"},
      {"Sinifdə otuz şagird var.", "There are thirty pupils in the class."},
  });
}

// So does "nə qədər" or "neçə" as the predicate with the copula written apart or
// "neçədir" ("How was the price many?" was the fault); the hour keeps "what time".
TEST_F(ShippedQuestions, HowMuchWasAskedWithTheCopulaApart) {
  expectTranslations({
      {"Qiymət nə qədər idi?", "How much was the price?"},
      {"Bilet neçə idi?", "How much was the ticket?"},
      {"Bu çanta neçədir?", "How much is this bag?"},
      {"Bu neçədir?", "How much is this?"},
      {"Saat neçədir?", "What time is it?"},
  });
}

TEST_F(ShippedQuestions, DativeQuestionWordLeavesItsPrepositionAtTheEnd) {
  expectTranslations({
      // A verb that ends the clause keeps its reading: "yaz" is "write", not the
      // noun "spring".
      {"Kimə yazırsan?", "Who do you write to?"},
      {"Sən nəyə baxırsan?", "What do you look at?"},
      {"Kimə gedirsən?", "Who do you go to?"},
      {"Sən kimə kitab verdin?", "Who did you give a book to?"},
  });
}

TEST_F(ShippedQuestions, WhichTakesItsNounAlong) {
  expectTranslations({
      {"Hansı kitabı oxudun?", "Which book did you read?"},
      // The noun the clause put after the verb, and the preposition of its case.
      {"Sən hansı kitabı oxuyursan?", "Which book do you read?"},
      {"Sən hansı şəhərdə yaşayırsan?", "Which city do you live in?"},
      {"Sən hansı məktəbə gedirsən?", "Which school do you go to?"},
      // "haradan" is "where ... from".
      {"Sən haradan gəlirsən?", "Where do you come from?"},
  });
}

TEST_F(ShippedQuestions, YesNoQuestionsInvertTheAuxiliary) {
  expectTranslations({
      {"Bu yol şəhərə gedir?", "Does this road go to the city?"},
      {"Sən kitab oxuyursan?", "Do you read a book?"},
      {"Sən dünən məktəbə getdin?", "Did you go to school yesterday?"},
      {"Sən sabah oxuyacaqsan?", "Will you read tomorrow?"},
      // The perfect of the second persons drops its ş: görmüsünüz, oxumusan.
      {"Siz bu filmi görmüsünüz?", "Have you seen this film?"},
      {"Sən bu kitabı oxumusan?", "Have you read this book?"},
      {"Qatar gecikdi?", "Was the train late?"},
      // "yesterday" and "evening" make one adverbial; "baxmaq" looks "at".
      {"Dünən axşam filmə baxdın?", "Did you watch the film last night?"},
      // A negated verb keeps its "not" after the subject.
      {"Sən kitab oxumursan?", "Do you not read a book?"},
      // A verb alone names its subject by its ending, and asks all the same, with the
      // question particle written against it or without.
      {"Gəlirsən?", "Are you coming?"},
      {"Gəlirsənmi?", "Are you coming?"},
      {"Gəldi?", "Did he come?"},
      {"Gəldilər?", "Did they come?"},
      {"Gələcəksən?", "Will you come?"},
      {"Gəlmədin?", "Did you not come?"},
      {"Oxuyub?", "Has he read?"},
      // A verb phrase whose English is no form of its last word.
      {"Sən ona kömək edirsən?", "Do you help him?"},
      {"Ona kömək edirsiniz?", "Do you help him?"},
      {"Sən onu başa düşürsən?", "Do you understand him?"},
      {"Sən ona kömək etmirsən?", "Do you not help him?"},
      {"Sən ona nə vaxt zəng edəcəksən?", "When will you call him?"},
      // A verb whose English is "be ...", and the past of the present, ask with be.
      {"Qorxursan?", "Are you afraid?"},
      {"O gecikir?", "Is he late?"},
      {"Niyə qorxursan?", "Why are you afraid?"},
      {"Gəlirdin?", "Were you coming?"},
      {"O oxuyurdu?", "Was he reading?"},
      {"Sən harada yaşayırdın?", "Where were you living?"},
  });
}

TEST_F(ShippedQuestions, StatementsAndSubjectQuestionsKeepTheirOrder) {
  expectTranslations({
      // The question word is the subject: nothing to invert.
      {"Bu çantanı kim aldı?", "Who bought this bag?"},
      {"Sən gəlirsən.", "You come."},
      {"Təyyarə gecikdi.", "The plane was late."},
      {"Onlar gecikdilər.", "They were late."},
      // A plural subject takes "were" without the verb's plural ending.
      {"Uşaqlar gecikdi.", "The children were late."},
  });
}

TEST_F(ShippedQuestions, FrequencyAdverbialGoesAfterTheObject) {
  expectTranslations({
      {"Oğlan hər axşam kitab oxuyur.", "The boy reads a book every evening."},
      {"Mən hər gün on saat işləyirəm.", "I work ten hours every day."},
      {"Qız hər səhər süd içir.", "The girl drinks milk every morning."},
      {"Mən hər səhər idman edirəm.", "I do sport every morning."},
      {"Biz hər gün məktub yazırıq.", "We write a letter every day."},
      // An hour in the locative alone is a clock time, before the part of the day.
      {"Atam axşam yeddidə evə qayıdır.", "My father returns home at seven in the evening."},
      {"Mağaza saat doqquzda açılır və altıda bağlanır.", "The shop opens at nine and closes at six."},
      // Nothing after it: it stays where it is.
      {"Mən hər gün işləyirəm.", "I work every day."},
  });
}

TEST_F(ShippedQuestions, DativeOfMotionIsTheGoal) {
  expectTranslations({
      {"Onlar dünən bazara getdilər.", "They went to the market yesterday."},
      {"Mən dünən kinoya getdim.", "I went to the cinema yesterday."},
      {"Biz parka gəldik.", "We came to the park."},
      // "ev" is "home"; school and work take no article.
      {"Mən evə gedirəm.", "I go home."},
      {"Atam bu gün işə getmədi.", "My father did not go to work today."},
      {"Uşaqlar məktəbə gedirlər.", "The children go to school."},
      // A name or a possessor already determines the goal.
      {"O, iki dəfə Londona getmişdir.", "He has gone to London twice."},
      {"Biz nənəmizə gedirik.", "We go to our grandma."},
      // A vehicle with -la is "by ...", after the goal.
      {"Biz avtobusla işə gedirik.", "We go to work by bus."},
      {"Mən qatarla Bakıya getdim.", "I went to Baku by train."},
  });
}

TEST_F(ShippedQuestions, DativeOfOtherVerbsTakesNoGoal) {
  // Only a verb of motion has a goal: the dative of "give" is its receiver, and a
  // vehicle with another verb is no means of travel.
  for (const char* az : {"Həkim ona dərman verdi.", "Mən maşınla oynayıram."}) {
    const std::string en = translatedText(az);
    EXPECT_EQ(en.find("to the"), std::string::npos) << az << " -> " << en;
    EXPECT_EQ(en.find("by "), std::string::npos) << az << " -> " << en;
  }
  // A noun receiver follows the thing with "to", as "müəllimə verdim" does.
  expectTranslations({{"Həkim xəstəyə dərman verdi.", "The doctor gave medicine to the patient."}});
}

// "nə vaxtdan" (with or without "bəri") before a present verb asks how long it has
// gone on: the perfect, "how long" first.
TEST_F(ShippedQuestions, SinceWhenAsksHowLong) {
  expectTranslations({
      {"Sən nə vaxtdan Bakıda yaşayırsan?", "How long have you lived in Baku?"},
      {"Nə vaxtdan bəri burada işləyirsən?", "How long have you worked here?"},
      {"O, nə vaxtdan ingilis dili öyrənir?", "How long has he learnt English?"},
      {"Siz nə vaxtdan bir-birinizi tanıyırsınız?", "How long have you known each other?"},
      {"Onlar nə vaxtdan burada yaşayırlar?", "How long have they lived here?"},
      {"Nə vaxtdan bəri məni gözləyirsən?", "How long have you waited for me?"},
      // "nə vaxt" alone asks when.
      {"Nə vaxt gəldin?", "When did you come?"},
      {"Nə vaxtdan bəri?", "Since when?"},
  });
}

}  // namespace
}  // namespace azen::testing
