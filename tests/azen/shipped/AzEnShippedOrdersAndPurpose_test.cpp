// Orders and chat lines: a forbidding order without its "you", "qoy" with an emphatic
// reflexive, the owned noun of an order as "your", a first clause with a person ending
// before a question; the infinitive of purpose with its own object; the date asked.
// Each in its variants through the shipped tables.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedOrdersAndPurpose : public ShippedAzEnTest {};

TEST_F(ShippedOrdersAndPurpose, APersonPredicateBeforeACommaEndsItsOwnClause) {
  // The question belongs to the second clause only.
  expectTranslations({
      {"Evdəyəm, sən haradasan?", "I am at home, where are you?"},
      {"Biz hazırıq, siz gəlirsiniz?", "We are ready, are you coming?"},
      {"Mən xəstəyəm, bu gün gəlməyəcəyəm.", "I am ill, I will not come today."},
      {"Hazıram, gedək?", "I am ready, shall we go?"},
      {"Mən yorğunam, amma xoşbəxtəm.", "I am tired, but I am happy."},
  });
}

TEST_F(ShippedOrdersAndPurpose, AForbiddingOrderForbidsWithoutItsYou) {
  expectTranslations({
      {"Siz bu kitabı oxumayın.", "Do not read this book."},
      {"Sən narahat olma.", "Do not worry."},
      {"Sən gəlmə, mən gələcəyəm.", "Do not come, I will come."},
      {"Qapını açma, soyuqdur.", "Do not open the door, it is cold."},
      {"Ağlama, mən buradayam.", "Do not cry, I am here."},
      {"Bunu etmə, yoxsa peşman olarsan.", "Do not do this, or you will regret."},
      // An order that is no forbidding keeps the "you" it is said with.
      {"Sən get.", "You go."},
  });
}

TEST_F(ShippedOrdersAndPurpose, TheReflexiveAfterASubjectStresses) {
  expectTranslations({
      {"Qoy o özü qərar versin.", "Let him decide himself."},
      {"Qoy özü gəlsin.", "Let him come himself."},
      {"Qoy uşaqlar oynasınlar.", "Let the children play."},
      {"O özü gəldi.", "He came himself."},
      {"Mən özüm gəldim.", "I came myself."},
  });
}

TEST_F(ShippedOrdersAndPurpose, TheOwnedNounOfAnOrderIsYours) {
  expectTranslations({
      {"Əllərini yu.", "Wash your hands."},
      {"Yeməkdən əvvəl əllərini yu.", "Wash your hands before meals."},
      {"Otağını təmizlə.", "Clean your room."},
      {"Dişlərini fırçala.", "Brush your teeth."},
      {"Telefonunu söndür, zəhmət olmasa.", "Turn off your phone, please."},
      // A genitive names the owner, a vowel stem's -sını is his, and outside an order
      // the third person stays.
      {"Onun kitabını götür.", "Take his book."},
      {"Anasını çağır.", "Call his mother."},
      {"Anar kitabını götürdü.", "Anar took his book."},
  });
}

TEST_F(ShippedOrdersAndPurpose, HelpAndCallTakeTheirDativeAsObject) {
  expectTranslations({
      {"Mənə zəng et.", "Call me."},
      {"O mənə zəng etmədi.", "He did not call me."},
      {"Ona kömək et.", "Help him."},
      {"Anama kömək etdim.", "I helped my mother."},
      {"O bizə kömək etmədi.", "He did not help us."},
  });
}

TEST_F(ShippedOrdersAndPurpose, TheInfinitiveOfPurposeClosesTheClause) {
  expectTranslations({
      {"Çörək almaq üçün mağazaya getdim.", "I went to the shop to buy bread."},
      {"O, ingilis dilini öyrənmək üçün Londona getdi.", "He went to London to learn English."},
      {"Sabah səni görmək üçün Bakıya gələcəyəm.", "I will come to Baku to see you tomorrow."},
      {"Mən pul qazanmaq üçün işləyirəm.", "I work to earn money."},
      {"Dərs oxumaq üçün kitabxanaya getdim.", "I went to the library to study."},
      {"Sənə kömək etmək üçün buradayam.", "I am here to help you."},
      {"Biz dənizə baxmaq üçün sahilə getdik.", "We went to the shore to look at the sea."},
      {"Ona zəng etmək üçün telefon aldım.", "I bought a phone to call him."},
      {"Bakıya getmək üçün bilet aldım.", "I bought a ticket to go to Baku."},
  });
}

TEST_F(ShippedOrdersAndPurpose, AnOrderAfterKiIsThePurposeOfTheDeed) {
  expectTranslations({
      {"Tez gəl ki, vaxtında çataq.", "Come quickly so that we reach on time."},
      {"Biz tez çıxdıq ki, qatara çataq.", "We left early so that we catch the train."},
      {"Qapını bağla ki, pişik çıxmasın.", "Close the door so that the cat does not go out."},
      {"Uşağı tut ki, yıxılmasın.", "Hold the child so that he does not fall."},
      {"Onu çağır ki, bizə kömək etsin.", "Call him so that he helps us."},
      // After wanting, deciding or saying the order keeps its own reading.
      {"Mən istəyirəm ki, onlar gəlsinlər.", "I want them to come."},
      {"Biz qərar verdik ki, getməyək.", "We decided not to go."},
  });
}

TEST_F(ShippedOrdersAndPurpose, ABareNounBeforeAnInfinitiveIsItsObject) {
  // The doer is the one the verb's ending names, not the noun.
  expectTranslations({
      {"Pul qazanmaq üçün çox işləyir.", "He works hard to earn money."},
      {"Kitab almaq üçün gəldilər.", "They came to buy a book."},
      {"Kitab oxumaq istəyir.", "He wants to read a book."},
      {"Futbol oynamağı sevirlər.", "They love playing football."},
      // A noun that can do the wanting is the subject.
      {"Uşaq oynamaq istəyir.", "The child wants to play."},
  });
}

TEST_F(ShippedOrdersAndPurpose, EverydayVerbPhrasesOfANounAndAVerb) {
  expectTranslations({
      {"Sən mənə bu sualı vermə.", "Do not ask me this question."},
      {"O mənə çox sual verir.", "He asks me many questions."},
      {"Sual verə bilərəm?", "Can I ask a question?"},
      {"O mənə xəbər verdi.", "He informed me."},
      {"Buna fikir ver.", "Pay attention to this."},
      {"Mən şəkil çəkdim.", "I took a picture."},
      {"Onlar şəkil çəkmədilər.", "They did not take a picture."},
      {"Anam yemək bişirir.", "My mother cooks."},
      {"Mən yemək bişirmək üçün evə getdim.", "I went home to cook."},
      {"Biz səhv etmədik.", "We did not make a mistake."},
      {"Diqqət et!", "Pay attention!"},
      {"Pizza sifariş verdik.", "We ordered a pizza."},
  });
}

TEST_F(ShippedOrdersAndPurpose, TheDateIsAskedWithItsDay) {
  expectTranslations({
      {"Bu gün ayın neçəsidir?", "What is the date today?"},
      {"Sabah ayın neçəsidir?", "What is the date tomorrow?"},
      {"Ayın neçəsidir?", "What is the date?"},
      {"Aygün Leylanın ən yaxın rəfiqəsidir.", "Aygun is Leyla's closest friend."},
  });
}

}  // namespace
}  // namespace azen::testing
