// Possession and existence in their everyday variants over the shipped tables: the
// have-construction in a condition ("Vaxtın olsa" If you have time), the condition that
// did not come true with its "would have", the owner in the locative ("Sizdə otaq
// var?", "Kitab məndədir."), a common noun as the owner ("the teacher has"), "kimin" as
// the owner asked about ("Who has a pen?"), the have reading in a reason clause, the two
// members of "between", "hamımız" as the subject, and "çox" before a verb of a state
// ("was very glad").
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedPossessionVariants : public ShippedAzEnTest {};

TEST_F(ShippedPossessionVariants, HaveInAConditionInEveryPerson) {
  expectTranslations({
      // "vaxtın" before "olsa" is "your time", not a genitive; "əgər" written or not.
      {"Vaxtın olsa, zəng et.", "If you have time, call."},
      {"Əgər pulun olsa, mənə ver.", "If you have money, give me."},
      {"Əgər vaxtın olsa bizə gəl.", "If you have time, come to us."},
      {"Vaxtınız olsa, bizə gəlin.", "If you have time, come to us."},
      {"Sualın olsa, mənə yaz.", "If you have a question, write me."},
      {"Bizim pulumuz olsa, ev alarıq.", "If we have money, we will buy a house."},
      // The third person with its owner in the genitive: a pronoun, a common noun.
      {"Əgər onların maşını olsa, bizi aparsınlar.", "If they have a car, let them take us."},
      {"Müəllimin vaxtı olsa, bizə kömək edər.", "If the teacher has time, he helps us."},
      // Negated, and with a time word before the noun.
      {"Əgər sabah vaxtım olmasa, sənə yazaram.", "If I do not have time tomorrow, I will write you."},
      // The past condition of having: "had", and the main clause's "would".
      {"Pulum olsaydı, maşın alardım.", "If I had money, I would buy a car."},
      {"Pulum olsaydı, yeni maşın alardım.", "If I had money, I would buy a new car."},
      {"Bizim pulumuz olsaydı, ev alardıq.", "If we had money, we would buy a house."},
      {"Pulun olmasaydı, nə edərdin?", "If you did not have money, what would you do?"},
  });
}

TEST_F(ShippedPossessionVariants, HaveInAReasonClause) {
  expectTranslations({
      // The possessed noun before "olmadığı üçün" is had, not the subject of "be".
      {"Pulum olmadığı üçün heç nə almadım.", "I did not buy anything because I did not have money."},
      {"Vaxtım olmadığı üçün gəlmədim.", "I did not come because I did not have time."},
      {"Bizim pulumuz olmadığı üçün evdə qaldıq.", "We stayed at home because we did not have money."},
      {"Onun maşını olduğu üçün tez gəldi.", "Because he had a car, he came quickly."},
      // A subject with its predicate keeps the copula.
      {"Onun evdə olmadığı üçün gəlmədim.", "I did not come because he was not at home."},
      {"Hava isti olduğu üçün dənizə getdik.", "Because the weather was hot, we went to the sea."},
  });
}

TEST_F(ShippedPossessionVariants, OlWithASubjectOrAParticleStaysTheCopula) {
  // A subject of its own, or the particle of a concession, leaves "ol" its own reading:
  // no "have" comes in.
  for (const char* source : {"Bu sənin kitabın olsa, götür.", "Pul az olsa da, biz xoşbəxt idik."}) {
    SCOPED_TRACE(source);
    const std::string english = translatedText(source);
    EXPECT_EQ(english.find("have"), std::string::npos) << english;
  }
}

TEST_F(ShippedPossessionVariants, ThePastConditionSaysWhatWouldHaveHappened) {
  expectTranslations({
      {"Sən gəlsəydin, Leyla çox sevinərdi.", "If you had come, Leyla would have been very glad."},
      {"O gəlsəydi, mən sevinərdim.", "If he had come, I would have been glad."},
      {"Mən bilsəydim, sənə deyərdim.", "If I had known, I would have told you."},
      {"O gəlməsəydi, biz gedərdik.", "If he had not come, we would have gone."},
      {"Siz gəlsəydiniz, onlar sevinərdilər.", "If you had come, they would have been glad."},
      // Without such a condition -ardı is "would", the third person too.
      {"Leyla gələrdi.", "Leyla would come."},
      {"Mən gələrdim.", "I would come."},
  });
}

TEST_F(ShippedPossessionVariants, TheOwnerInTheLocative) {
  expectTranslations({
      {"Sizdə otaq varmı?", "Do you have a room?"},
      {"Məndə pul var.", "I have money."},
      {"Məndə pul yoxdur.", "I do not have money."},
      {"Onlarda maşın var.", "They have a car."},
      {"Bizdə iki otaq var.", "We have two rooms."},
      {"Səndə qələm var?", "Do you have a pen?"},
      {"Məndə vaxt yox idi.", "I did not have time."},
      // As the predicate: the owner holds a known thing.
      {"Kitab məndədir.", "I have the book."},
      {"Pul səndədir?", "Do you have the money?"},
      {"Kitablar bizdədir.", "We have the books."},
  });
}

TEST_F(ShippedPossessionVariants, ACommonNounOwnsWithTheArticle) {
  expectTranslations({
      {"Müəllimin çox şagirdi var.", "The teacher has many pupils."},
      {"Müəllimin vaxtı var.", "The teacher has time."},
      {"Müəllimlərin vaxtı yoxdur.", "The teachers do not have time."},
      {"Kəndin məktəbi var.", "The village has a school."},
      {"Uşağın oyuncağı yoxdur.", "The child does not have a toy."},
      // A name, a possessive or a demonstrative says it already.
      {"Leylanın vaxtı var.", "Leyla has time."},
      {"Atamın maşını var.", "My father has a car."},
      {"Bu müəllimin çox şagirdi var.", "This teacher has many pupils."},
  });
}

TEST_F(ShippedPossessionVariants, HecBeforeAPossessedTimeIsNoNever) {
  expectTranslations({
      // "heç vaxt" is "never" only without a possessive on "vaxt".
      {"Bizim heç vaxtımız yoxdur.", "We do not have any time."},
      {"Mənim heç vaxtım yoxdur.", "I do not have any time."},
      {"Onun heç vaxtı yoxdur.", "He does not have any time."},
      {"Sizin heç vaxtınız var?", "Do you have any time?"},
      {"Mən heç vaxt gəlmirəm.", "I never come."},
  });
}

TEST_F(ShippedPossessionVariants, WhoHasAsksWithTheOwner) {
  expectTranslations({
      {"Kimin qələmi var?", "Who has a pen?"},
      {"Kimin iki qardaşı var?", "Who has two brothers?"},
      {"Kimin sualı var?", "Who has a question?"},
      // Other owners still ask with "do".
      {"Sənin bacın var?", "Do you have a sister?"},
  });
}

TEST_F(ShippedPossessionVariants, BetweenTwoMembers) {
  expectTranslations({
      // The instrumental written against the first member, "ilə" apart.
      {"Evlə məktəb arasında böyük bir park var.", "There is a big park between the house and the school."},
      {"Məktəblə ev arasında bir mağaza var.", "There is a shop between the school and the house."},
      {"Saat beş ilə altı arasında gəl.", "Come between five and six."},
      // Two genitive pronouns before "ara" with a possessive.
      {"Sənin və mənim aramda sirr yoxdur.", "There is no secret between you and me."},
      {"Bizim və sizin aramızda problem yoxdur.", "There is no problem between us and you."},
      // Without "arasında" the instrumental stays "with".
      {"Mən anamla gəldim.", "I came with my mother."},
  });
}

TEST_F(ShippedPossessionVariants, AllOfUsAsTheSubject) {
  expectTranslations({
      {"Bazar günü hamımız evdə olacağıq.", "We will all be at home on Sunday."},
      {"Hamımız gəldik.", "We all came."},
      {"Biz hamımız gəldik.", "We all came."},
      {"Hamımız yorğunuq.", "We are all tired."},
      {"Hamınız gələcəksiniz?", "Will you all come?"},
      {"Mən, sən və o, hamımız dostuq.", "I, you and he, we are all friends."},
      // "hamısı" after "onlar" is theirs, in every tense and with a noun predicate.
      {"Onlar hamısı evdədir.", "They are all at home."},
      {"Onlar hamısı evdə idi.", "They were all at home."},
      {"Onlar hamısı gəldi.", "They all came."},
      {"Onlar hamısı həkimdir.", "They are all doctors."},
  });
}

TEST_F(ShippedPossessionVariants, VeryBeforeTheAdjectiveOfAStateVerb) {
  expectTranslations({
      {"O çox sevindi.", "He was very glad."},
      {"O çox yoruldu.", "He got very tired."},
      {"Leyla çox sevinəcək.", "Leyla will be very glad."},
      {"Mən çox sevinirəm.", "I am very glad."},
      // Other verbs keep "a lot" and "very much".
      {"O çox işləyir.", "He works hard."},
      {"Mən səni çox sevirəm.", "I love you very much."},
  });
}

}  // namespace
}  // namespace azen::testing
