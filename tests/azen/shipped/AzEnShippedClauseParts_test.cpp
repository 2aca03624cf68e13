// Clauses and their parts through the shipped tables, each in its variants (persons,
// plural, names, negation, tense, a question, a second clause): an infinitive with its
// own words before an attribute with the copula ("it is ... to"); a question of
// confirmation after the statement's last comma ("..., deyilmi?", "elə deyilmi", "hə"),
// whose English tag takes the clause's subject, tense and polarity; "nə X, nə də Y" over
// nominal predicates; "heç vaxt" with the negated copula; a nominal predicate alone
// after a comma, which has the first clause's subject; "o" before two joined bare nouns
// (the pronoun before a verb that takes them, "that" before a nominal predicate); an
// infinitive with its own words before a noun one has (a chance, time, a wish); a time
// that opens the clause before its subject and a nominal predicate; a passive participle
// before its noun, with its own time or place (the past participle after the noun);
// "həm X, həm də Y", "ya X, ya da Y" and "X və Y" over nominal predicates; a list of persons summed by
// "hamımız".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedClauseParts : public ShippedAzEnTest {};

TEST_F(ShippedClauseParts, InfinitiveWithItsWordsBeforeAnAttributeIsItIsToDo) {
  expectTranslations({
      {"Onun kimi yaxşı müəllim tapmaq çətindir.", "It is difficult to find a good teacher like him."},
      {"Onu tapmaq çətin deyil.", "It is not difficult to find him."},
      {"Onu görmək çox xoşdur.", "It is very pleasant to see him."},
      {"Bu işi bitirmək asandır.", "It is easy to finish this work."},
      {"Bu kitabı oxumaq maraqlı idi.", "It was interesting to read this book."},
      {"Ucuz ev tapmaq çətindir.", "It is difficult to find a cheap house."},
      {"Yeni dil öyrənmək çətindir.", "It is difficult to learn a new language."},
      {"Səninlə danışmaq xoşdur.", "It is pleasant to speak with you."},
      {"Uşaqlara kömək etmək vacibdir.", "It is important to help children."},
      {"Onun kimi dost tapmaq çətindir?", "Is it difficult to find a friend like him?"},
      // A bare noun alone before the infinitive stays its -ing subject; a subject of
      // its own keeps the verb of wanting.
      {"Çay içmək xoşdur.", "Drinking tea is pleasant."},
      {"Biz onu tapmaq istəmirik.", "We do not want to find him."},
  });
}

TEST_F(ShippedClauseParts, ConfirmationTagTakesTheSubjectTenseAndPolarity) {
  expectTranslations({
      {"Sən tələbəsən, deyilmi?", "You are a student, aren't you?"},
      {"Sən gələcəksən, deyilmi?", "You will come, won't you?"},
      {"O dünən gəldi, deyilmi?", "He came yesterday, didn't he?"},
      {"O gəlmədi, deyilmi?", "He did not come, did he?"},
      {"Hava soyuqdur, elə deyilmi?", "The weather is cold, isn't it?"},
      {"Onlar evdədir, deyilmi?", "They are at home, aren't they?"},
      {"Sən bunu bilirsən, deyilmi?", "You know this, don't you?"},
      {"Mən haqlıyam, deyilmi?", "I am right, aren't I?"},
      {"Əli bu gün işləmir, deyilmi?", "Ali does not work today, does he?"},
      {"Uşaqlar yatıb, deyilmi?", "The children have gone to bed, haven't they?"},
      {"Anan müəllimdir, deyilmi?", "Your mother is a teacher, isn't she?"},
      {"Siz sabah gəlməyəcəksiniz, deyilmi?", "You will not come tomorrow, will you?"},
      {"O, Bakıda yaşayır, hə?", "He lives in Baku, doesn't he?"},
      // The tag asks about the clause that carries the sentence.
      {"Sən bilirsən ki, o gəlməyəcək, deyilmi?", "You know that he will not come, don't you?"},
      {"O gəldi, amma sən gəlmədin, deyilmi?", "He came, but you did not come, did you?"},
  });
}

TEST_F(ShippedClauseParts, ACommaBeforeAnotherWordIsNoTag) {
  // Without the question mark, or with a word that is no tag, the sentence is as before.
  expectTranslations({
      {"Sən gəlirsən?", "Are you coming?"},
      {"O gəldi, amma sən gəlmədin.", "He came, but you did not come."},
  });
}

TEST_F(ShippedClauseParts, NeitherNorOverNominalPredicatesNegatesOnce) {
  expectTranslations({
      {"O nə gənc, nə də qocadır.", "He is neither young nor old."},
      {"Bu kitab nə maraqlı, nə də faydalıdır.", "This book is neither interesting nor helpful."},
      {"Otaq nə böyük, nə də kiçikdir.", "The room is neither big nor small."},
      {"Əli nə zəngin, nə də kasıbdır.", "Ali is neither rich nor poor."},
      {"Hava nə isti idi, nə də soyuq.", "The weather was neither hot nor cold."},
      // Over objects of a verb the pair stays one negated verb.
      {"Mən nə çay içirəm, nə də qəhvə.", "I do not drink tea or coffee."},
      {"Onlar nə zəngin, nə də kasıbdırlar.", "They are neither rich nor poor."},
  });
}

TEST_F(ShippedClauseParts, NeverWithTheNegatedCopulaStandsAfterBe) {
  expectTranslations({
      {"O heç vaxt evdə deyil.", "He is never at home."},
      {"Mən heç vaxt gec deyiləm.", "I am never late."},
      {"Biz heç vaxt yorğun deyilik.", "We are never tired."},
      {"O heç vaxt evdə deyildi.", "He was never at home."},
      {"Onlar heç vaxt xoşbəxt deyildilər.", "They were never happy."},
      {"Bu mağaza heç vaxt açıq deyil.", "This shop is never open."},
      // A negated verb keeps "never" in its verb group; "heç kim" is the subject.
      {"O heç vaxt gəlmir.", "He never comes."},
      {"Heç kim evdə deyil.", "Nobody is at home."},
  });
}

TEST_F(ShippedClauseParts, SecondPredicateWithoutSubjectTakesTheFirstClausesSubject) {
  expectTranslations({
      {"O həkim deyil, müəllimdir.", "He is not a doctor, he is a teacher."},
      {"O evdə deyildi, işdə idi.", "He was not at home, he was at work."},
      {"O gənc deyil, qocadır.", "He is not young, he is old."},
      {"Anam evdə deyil, işdədir.", "My mother is not at home, she is at work."},
      {"Uşaqlar evdə deyil, məktəbdədir.", "The children are not at home, they are at school."},
      {"Əli həkim deyil, müəllimdir.", "Ali is not a doctor, he is a teacher."},
      {"Biz tələbə deyilik, müəllimik.", "We are not students, we are teachers."},
      {"O evdədir, amma xəstədir.", "He is at home, but he is ill."},
      {"O gəldi, amma xəstə idi.", "He came, but he was ill."},
      {"Bu kitab maraqlıdır, amma bahadır.", "This book is interesting, but it is expensive."},
      // A word of weather has no subject but "it".
      {"O evdə deyil, soyuqdur.", "He is not at home, it is cold."},
  });
}

TEST_F(ShippedClauseParts, OBeforeJoinedObjectsOfAVerbIsThePronoun) {
  expectTranslations({
      {"O kitab və qələm aldı.", "He bought a book and a pen."},
      {"O çay və qəhvə içdi.", "He drank tea and coffee."},
      {"O alma və armud yeyir.", "He eats an apple and a pear."},
      {"O ev və maşın aldı.", "He bought a house and a car."},
      {"O çörək və pendir alacaq.", "He will buy bread and cheese."},
      {"O kitab və qələm aldı?", "Did he buy a book and a pen?"},
      // The pair as the subject keeps the demonstrative.
      {"O kitab və qələm mənimdir.", "That book and pen are mine."},
      {"Mən kitab və qələm aldım.", "I bought a book and a pen."},
  });
}

TEST_F(ShippedClauseParts, InfinitiveWithItsWordsCompletesTheNounHad) {
  expectTranslations({
      {"Sizə kömək etmək imkanım yoxdur.", "I do not have an opportunity to help you."},
      {"Sənə zəng etməyə vaxtım olmadı.", "I did not have time to call you."},
      {"Kitab oxumağa vaxtım yoxdur.", "I do not have time to read books."},
      {"Ona kömək etməyə vaxtım yoxdur.", "I do not have time to help him."},
      {"Sənə zəng etməyə vaxtım var.", "I have time to call you."},
      {"Bizim səyahət etmək imkanımız var.", "We have an opportunity to travel."},
      {"Onun bizə kömək etmək imkanı var.", "He has an opportunity to help us."},
      {"Onun oxumağa vaxtı yoxdur.", "He does not have time to read."},
      {"Səninlə danışmaq istəyim var.", "I have a wish to speak with you."},
      {"Sənin məni dinləmək həvəsin yoxdur?", "Do you not have enthusiasm to listen to me?"},
      {"Mənim səni gözləməyə vaxtım yoxdur.", "I do not have time to wait for you."},
      {"Bu kitabı oxumağa vaxtım yoxdur.", "I do not have time to read this book."},
      {"Onun bizə zəng etmək fikri var.", "He has an idea to call us."},
  });
}

TEST_F(ShippedClauseParts, TimeBeforeSubjectAndPredicateIsTheTimeAdverbial) {
  expectTranslations({
      {"Bu ay kirayə çox bahadır.", "The rent is very expensive this month."},
      {"Keçən ay kirayə ucuz idi.", "The rent was cheap last month."},
      {"Bu il qış çox soyuq idi.", "The winter was very cold this year."},
      {"Bu səhər hava soyuq idi.", "The weather was cold this morning."},
      {"Bu həftə mağaza bağlıdır.", "The shop is closed this week."},
      {"Bu il kirayə baha deyil.", "The rent is not expensive this year."},
      {"Bu ay kirayə bahadır?", "Is the rent expensive this month?"},
      {"Hər gün hava soyuqdur.", "The weather is cold every day."},
      // With no subject of its own the time is the subject.
      {"Bu il çox soyuq idi.", "This year was very cold."},
      // So is a noun before a verb that takes no object.
      {"Bu səhər avtobus gecikdi.", "The bus was late this morning."},
      {"Hər gün atam kitab oxuyur.", "My father reads a book every day."},
  });
}

TEST_F(ShippedClauseParts, PassiveParticipleWithItsWordsFollowsTheNoun) {
  expectTranslations({
      {"Dünən alınan çörək hələ təzədir.", "The bread bought yesterday is still fresh."},
      {"Bu gün yazılan məktubu göndərdim.", "I sent the letter written today."},
      {"Keçən həftə alınan maşın xarab oldu.", "The car bought last week broke down."},
      {"Keçən il tikilən ev çox böyükdür.", "The house built last year is very big."},
      {"Dünən bişirilən yemək dadlı idi.", "The food cooked yesterday was delicious."},
      {"Dünən satılan ev köhnə idi.", "The house sold yesterday was old."},
      // Alone it is an attribute before the noun.
      {"Alınan çörək təzədir.", "The bought bread is fresh."},
      {"Satılan evi gördüm.", "I saw the sold house."},
      // The finite passive and the active participle keep their readings.
      {"Məktub yazıldı.", "The letter was written."},
      {"Kitablar oxunur.", "The books are read."},
      {"Bakıdan gələn qatar gecikdi.", "The train which came from Baku was late."},
  });
}

TEST_F(ShippedClauseParts, BothAndOverNominalPredicates) {
  expectTranslations({
      {"O həm müəllim, həm də yazıçıdır.", "He is both a teacher and a writer."},
      {"Anam həm həkim, həm də müəllimdir.", "My mother is both a doctor and a teacher."},
      {"Mən həm tələbə, həm də işçiyəm.", "I am both a student and a worker."},
      {"Otaq həm böyük, həm də işıqlıdır.", "The room is both big and bright."},
      {"Bu kitab həm maraqlı, həm də faydalıdır.", "This book is both interesting and helpful."},
      // Two nouns before the predicate's "və" stay one clause; two subjects stay subjects.
      {"Atam həkim və müəllimdir.", "My father is a doctor and teacher."},
      {"Kitab və qələm stoldadır.", "The book and the pen are on the table."},
      // Over the objects of a verb the pair stays "and".
      {"O həm çay, həm də qəhvə içir.", "He drinks tea and coffee."},
  });
}

TEST_F(ShippedClauseParts, ListOfPersonsKeepsThePronounOfItsSummingWord) {
  expectTranslations({
      {"Mən, sən və o, hamımız gedəcəyik.", "I, you and he, we will all go."},
      // Without the summing word, or with the pronoun alone, nothing is added.
      {"Mən, sən və o dostuq.", "I, you and he are friends."},
      {"Biz hamımız dostuq.", "We are all friends."},
  });
}

TEST_F(ShippedClauseParts, EitherOrOverNominalPredicates) {
  expectTranslations({
      {"O ya həkim, ya da müəllimdir.", "He is either a doctor or a teacher."},
      {"Anam ya həkimdir, ya da müəllimdir.", "My mother is either a doctor or a teacher."},
      {"Mən ya yorğunam, ya da xəstəyəm.", "I am either tired or ill."},
      {"Sən ya haqlısan, ya da səhvsən.", "You are either right or wrong."},
      {"Onlar ya tələbədirlər, ya da müəllimdirlər.", "They are either students or teachers."},
      // Members of a verb keep their reading.
      {"Ya çay, ya da qəhvə içəcəm.", "I will drink tea or coffee."},
      {"Mən ya bu gün, ya da sabah gələcəyəm.", "I will come today or tomorrow."},
  });
}

// Nouns or names joined by "və" before the present are its subject in every person of
// the group, negated and with a time word; a bare object after them stays the object.
TEST_F(ShippedClauseParts, NounsJoinedByAndAreTheSubjectOfThePresent) {
  expectTranslations({
      {"Anam və atam gəlirlər.", "My mother and father come."},
      {"Anam və atam işləmirlər.", "My mother and father do not work."},
      {"Elnur və Sevinc sabah gəlirlər.", "Elnur and Sevinc are coming tomorrow."},
      {"Qız və oğlan kitab oxuyurlar.", "The girl and the boy read a book."},
      {"Anam və atam evdə işləyirlər.", "My mother and father work at home."},
      {"Oğlan kitab oxuyur.", "The boy reads a book."},
  });
}

}  // namespace
}  // namespace azen::testing
