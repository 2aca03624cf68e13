// The noun phrase of everyday sentences through the shipped tables, each rule with its
// variants (persons, plural, negation, question, tense, a name) and the sentences that
// must keep the older reading: a noun in -ı that opens its clause as the possessed
// subject, the plural after a count and on "was"/"has", a noun predicate after a plural
// subject, titles before and after a name, -dakı after a possessive and "on" before a
// surface, quoted names and quoted speech, a genitive pronoun before a genitive, by-names
// after a first name, ages as attributes and the verb phrases of school and the doctor.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedNounPhrases : public ShippedAzEnTest {};

TEST_F(ShippedNounPhrases, ANounInIOpeningItsClauseIsThePossessedSubject) {
  expectTranslations({
      {"Maşını çox bahadır.", "His car is very expensive."},
      {"Evi böyük deyil.", "His house is not big."},
      {"Evi böyükdürmü?", "Is his house big?"},
      // A verb whose object is another word, a verb without an object, the plural.
      {"Dostları bizi gözləmirdi.", "His friends were not waiting for us."},
      {"Qardaşı dünən gəldi.", "His brother came yesterday."},
      {"Dostları gəldilər.", "His friends came."},
      // The object of a verb that takes one, or a clause with a subject of its own.
      {"Evi gördüm.", "I saw the house."},
      {"Kitabı oxudu.", "He read the book."},
      {"Kitabı Əli oxudu.", "Ali read the book."},
  });
}

TEST_F(ShippedNounPhrases, ACountAndAPluralSubjectMakeTheVerbPlural) {
  expectTranslations({
      {"Üç uşaq oynayır.", "Three children play."},
      {"İki qız gəlmir.", "Two girls do not come."},
      {"İki qız gəlirmi?", "Do two girls come?"},
      {"5 uşaq oynayır.", "5 children play."},
      {"İki böyük qız gəlir.", "Two big girls come."},
      {"On tələbə kitab oxuyur.", "Ten students read a book."},
      {"Bir qız gəlir.", "A girl comes."},
      {"Mən iki kitab alıram.", "I buy two books."},
      // "was" and "has" agree with a plural, an owned plural or a plural pronoun.
      {"Uşaqlar gözləyirdi.", "The children were waiting."},
      {"Uşaqlar gözləmirdi.", "The children were not waiting."},
      {"Dostlarım gəlirdi.", "My friends were coming."},
      {"Onlar gözləyirdi.", "They were waiting."},
      {"O gözləyirdi.", "He was waiting."},
      {"Mənim dostlarım gəlmişdir.", "My friends have come."},
  });
}

TEST_F(ShippedNounPhrases, ANounPredicateAfterAPluralSubjectIsPlural) {
  expectTranslations({
      {"Onlar həkimdir.", "They are doctors."},
      {"Onlar yaxşı həkimdir.", "They are good doctors."},
      {"Onlar həkim deyil.", "They are not doctors."},
      {"Bunlar kitabdır.", "These are books."},
      // A collective noun stays one.
      {"Onlar yaxşı ailədir.", "They are a good family."},
      // "adam" counted or in the plural is people.
      {"Otaqda beş adam oturur.", "Five people sit in the room."},
      {"O həkimdir.", "He is a doctor."},
      // Members joined by "və" or "da, ... da" before a nominal predicate.
      {"Kitab və qələm masadadır.", "The book and the pen are on the table."},
      {"Kitab və qələm masada idi.", "The book and the pen were on the table."},
      {"Mənim anam və atam həkimdir.", "My mother and father are doctors."},
      // "qız" with an owner is a daughter.
      {"Qızım həkimdir.", "My daughter is a doctor."},
      {"Bacımın qızı gəldi.", "My sister's daughter came."},
      {"Qız gəldi.", "The girl came."},
      // "siz" may be one person; with "hamınız" it is many.
      {"Siz tələbəsiniz.", "You are a student."},
      {"Siz hamınız tələbəsiniz.", "You are all students."},
      {"Hamınız tələbəsiniz.", "You are all students."},
      {"Siz hamınız həkim idiniz.", "You were all doctors."},
      {"Siz hamınız yaxşı tələbəsiniz.", "You are all good students."},
      {"Biz hamımız həkimik.", "We are all doctors."},
  });
}

TEST_F(ShippedNounPhrases, ATitleGoesBeforeTheName) {
  expectTranslations({
      {"Cənab Məmmədov gəldi.", "Mr Məmmədov came."},
      {"Xanım Əliyeva bizə gəlmədi.", "Mrs Əliyeva did not come to us."},
      {"Mən doktor Həsənovu gördüm.", "I saw Doctor Həsənov."},
      {"Professor Məmmədov dərs deyir.", "Professor Məmmədov teaches."},
      // Before a place, with an ending of its own or without a name: the noun.
      {"Prezident Bakıya gəldi.", "The president came to Baku."},
      {"Mən xanımla danışdım.", "I spoke with the lady."},
      {"Mənim atam doktordur.", "My father is a doctor."},
      {"Bu xanım kimdir?", "Who is this lady?"},
      // A title after a first name, with the case of the pair.
      {"Leyla xanım gəldi.", "Ms Leyla came."},
      {"Kamran müəllimi gördüm.", "I saw Mr Kamran."},
      {"Elçin bəy gəlirmi?", "Does Mr Elchin come?"},
      {"Leyla xanım bizə gəlmədi.", "Ms Leyla did not come to us."},
      {"Mən Kamran müəllimin kitabını oxudum.", "I read Mr Kamran's book."},
      // The title as the predicate.
      {"Kamran müəllimdir.", "Kamran is a teacher."},
  });
}

TEST_F(ShippedNounPhrases, ALocativeAttributeAfterAPossessive) {
  expectTranslations({
      {"Cibimdəki pul itdi.", "The money in my pocket got lost."},
      {"Onun otağındakı kitablar köhnədir.", "The books in his room are old."},
      {"Evindəki pişik ağdır.", "The cat in his house is white."},
      {"Bizim otaqdakı stol köhnədir.", "The table in our room is old."},
      // "on" before a surface, "in"/"at" elsewhere.
      {"Kitab masadadır.", "The book is on the table."},
      {"Şəkil divardadır.", "The picture is on the wall."},
      {"Mən evdə oturdum.", "I sat at home."},
  });
}

TEST_F(ShippedNounPhrases, QuotedNamesAndQuotedSpeech) {
  expectTranslations({
      {"O \"Xalq\" qəzetini oxuyur.", "He reads the \"Xalq\" newspaper."},
      {"Biz «Neftçi» komandasını sevirik.", "We love the \"Neftçi\" team."},
      {"\"Gəl!\" - dedi.", "\"Come!\" he said."},
      {"\"Gəl!\" - dedim.", "\"Come!\" I said."},
      {"\"Sağ ol\" dedim.", "I said \"thanks\"."},
  });
}

TEST_F(ShippedNounPhrases, OwnersNamesAndAges) {
  expectTranslations({
      // A genitive pronoun owns the genitive noun after it.
      {"Bizim evin qapısı açıqdır.", "The door of our house is open."},
      {"Sizin məktəbin direktoru gəldi.", "The director of your school came."},
      // A by-name in -i whole, after a first name one name.
      {"Gəncəvinin şeirləri gözəldir.", "Ganjavi's poems are beautiful."},
      {"Mən Nizami Gəncəvi adına küçədə yaşayıram.", "I live in the street named after Nizami Ganjavi."},
      {"Kamran Leylanı gördü.", "Kamran saw Leyla."},
      // Ages as attributes.
      {"70 yaşlı kişi gəldi.", "A 70-year-old man came."},
      {"Mən beş yaşlı uşağı gördüm.", "I saw the five-year-old child."},
      {"O səkkiz yaşlı qızdır.", "She is an eight-year-old girl."},
      {"Beş yaşında olan qızım məktəbə getmir.", "My five-year-old daughter does not go to school."},
      {"Mən on yaşında olan uşağı gördüm.", "I saw the ten-year-old child."},
      {"Otuz beş yaşında olan kişi gəldi.", "The thirty-five-year-old man came."},
      // The verb phrases.
      {"Mən dərs demirəm.", "I do not teach."},
      {"Həkim məni müayinə etdi.", "The doctor examined me."},
      {"Sən imtahan verəcəksən?", "Will you take an exam?"},
  });
}

}  // namespace
}  // namespace azen::testing
