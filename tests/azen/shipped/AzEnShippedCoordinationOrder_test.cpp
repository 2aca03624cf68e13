// Coordination, comparison and word order through the shipped tables, each in its
// variants (persons, plural, negation, question, tense, a modifier, a name): "hər"
// before its noun, the adverb of frequency at the end of an order, an order to the
// speaker ("inan!"), joined past verbs in a question, the owner's question "kimin" and
// "sənin ...(ı)n idi", an order before its "please", "sonra" sharing the subject, the
// articles of members joined by "və ya", "ya ... ya da" in order, "yoxsa" asking each
// alternative.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedCoordinationOrder : public ShippedAzEnTest {};

TEST_F(ShippedCoordinationOrder, EveryQualifiesTheNounAfterIt) {
  expectTranslations({
      {"Hər bir tələbə kitab aldı.", "Every student bought a book."},
      {"Hər tələbə kitab aldı.", "Every student bought a book."},
      {"Hər uşaq oyuncaq sevir.", "Every child loves a toy."},
      {"Hər tələbə kitab almadı.", "Every student did not buy a book."},
      {"Hər tələbə kitab aldı?", "Did every student buy a book?"},
      {"Hər ev bağlı idi.", "Every house was closed."},
      {"Hər yeni tələbə gəldi.", "Every new student came."},
      // No article before "every" in a case the article would take.
      {"Mən hər kitabı oxudum.", "I read every book."},
      {"Hər şəhərdə park var.", "There is a park in every city."},
      // The time qualifier keeps its reading.
      {"Mən hər gün işləyirəm.", "I work every day."},
      {"Hər həftə kinoya gedirik.", "We go to the cinema every week."},
  });
}

TEST_F(ShippedCoordinationOrder, AnOrderSaysOftenLast) {
  expectTranslations({
      {"Tez-tez bizə gəl.", "Come to us often."},
      {"Bizə tez-tez gəl.", "Come to us often."},
      {"Tez-tez gəlməyin.", "Do not come often."},
      {"Tez-tez parkda gəz.", "Walk in the park often."},
      {"Məktubu tez-tez oxu.", "Read the letter often."},
      {"Anamıza tez-tez zəng edin.", "Call our mother often."},
      {"Tez-tez bizə gəl, zəhmət olmasa.", "Come to us often, please."},
      // A statement and a question keep "often" before the verb; "always" opens an order.
      {"O tez-tez bizə gəlir.", "He often comes to us."},
      {"Tez-tez bizə gəlirsən?", "Do you often come to us?"},
      {"Həmişə vaxtında gəl.", "Always come on time."},
  });
}

TEST_F(ShippedCoordinationOrder, AnOrderSaidAloneToTheSpeakerNamesHim) {
  expectTranslations({
      {"Mən gördüm, gördüm, inan!", "I saw, I saw, believe me!"},
      {"İnan!", "Believe me!"},
      {"İnanın!", "Believe me!"},
      {"Bağışla!", "Excuse me!"},
      {"Bağışlayın, saat neçədir?", "Excuse me, what time is it?"},
      // An object of its own, a negation or a question keeps the verb as it is.
      {"Ona inan.", "Believe him."},
      {"Mənə inan.", "Believe me."},
      {"İnanma!", "Do not believe!"},
      {"İnanırsan?", "Do you believe?"},
  });
}

TEST_F(ShippedCoordinationOrder, JoinedPastVerbsAskWithOneDid) {
  expectTranslations({
      {"Sən məktubu yazdın və göndərdin?", "Did you write the letter and send it?"},
      {"O məktubu yazdı və göndərdi?", "Did he write that letter and send it?"},
      {"Sən məktubu yazmadın və göndərmədin?", "Did you not write the letter and send it?"},
      // The statement keeps the past of each verb.
      {"Sən məktubu yazdın və göndərdin.", "You wrote the letter and sent it."},
  });
}

TEST_F(ShippedCoordinationOrder, WhoseAsksTheOwnerOfThePredicate) {
  expectTranslations({
      {"Bunlar kimin açarlarıdır?", "Whose keys are these?"},
      {"Bu kimin evidir?", "Whose house is this?"},
      {"O kimin maşınıdır?", "Whose car is that?"},
      {"Bunlar kimin kitablarıdır?", "Whose books are these?"},
      {"Onlar kimin uşaqlarıdır?", "Whose children are they?"},
      // The past, with the copula joined or apart.
      {"Bu kimin kitabıydı?", "Whose book was this?"},
      {"Bu kimin kitabı idi?", "Whose book was this?"},
      {"Bunlar kimin açarları idi?", "Whose keys were these?"},
      // "kimin" as the predicate itself.
      {"Bu kimindir?", "Whose is this?"},
  });
}

TEST_F(ShippedCoordinationOrder, ANounInNAfterSeninIsOwnedBeforeTheCopula) {
  expectTranslations({
      {"Bunlar sənin ayaqqabıların idi?", "Were these your shoes?"},
      {"Bu sənin kitabın idi?", "Was this your book?"},
      {"Bunlar sənin ayaqqabıların idi.", "These were your shoes."},
      {"O sənin dostun idi.", "He was your friend."},
      {"Bunlar sənin kitabların deyildi?", "Were these not your books?"},
      {"Bu sənin kitabın deyil.", "This is not your book."},
      // A genitive of a thing stays "of".
      {"Bu kitabın rəngi qırmızı idi.", "The color of this book was red."},
  });
}

TEST_F(ShippedCoordinationOrder, AnOrderBeforeItsPleaseKeepsItsObjectsAfterTheVerb) {
  expectTranslations({
      {"Mənə bir stəkan su verin, zəhmət olmasa.", "Give me a glass of water, please."},
      {"Mənə kitabı ver, zəhmət olmasa.", "Give me the book, please."},
      {"Qapını açmayın, zəhmət olmasa.", "Do not open the door, please."},
      {"Zəhmət olmasa, mənə bir stəkan su verin.", "Please give me a glass of water."},
      {"Mənə bir stəkan su verin.", "Give me a glass of water."},
  });
}

TEST_F(ShippedCoordinationOrder, ThenSharesTheSubjectOfTheClauseBefore) {
  expectTranslations({
      {"Onlar güldülər, oynadılar, sonra yatdılar.", "They laughed, played, then slept."},
      {"Biz yedik, sonra yatdıq.", "We ate, then slept."},
      {"O gəldi, sonra getdi.", "He came, then went."},
      {"Mən yazdım və sonra göndərdim.", "I wrote and then sent."},
      // Another person, a pronoun written or a clause of its own keep the pronoun.
      {"Mən gəldim, sonra getdin.", "I came, then you went."},
      {"Mən yedim, sonra o getdi.", "I ate, then he went."},
      {"Biz yedik, sonra biz yatdıq.", "We ate, then we slept."},
      {"Sonra yatdıq.", "Then we slept."},
  });
}

TEST_F(ShippedCoordinationOrder, MembersJoinedByOrTakeTheirArticlesEach) {
  expectTranslations({
      {"Alma və ya armud istəyirsən?", "Do you want an apple or a pear?"},
      {"Mən alma və ya armud istəyirəm.", "I want an apple or a pear."},
      {"Kitab və ya qələm al.", "Buy a book or a pen."},
      {"Maşın və ya avtobus gələcək.", "The car or the bus will come."},
      // A mass noun takes none; "və" as before.
      {"Çay və ya qəhvə istəyirsən?", "Do you want tea or coffee?"},
      {"Alma və armud aldım.", "I bought an apple and a pear."},
  });
}

TEST_F(ShippedCoordinationOrder, EitherOrKeepsTheOrderOfItsMembers) {
  expectTranslations({
      {"Ya çay, ya da qəhvə gətir.", "Bring tea or coffee."},
      {"Ya kitab, ya da qələm al.", "Buy a book or a pen."},
      {"Mən ya çay, ya da qəhvə içirəm.", "I drink tea or coffee."},
      {"Ya Leyla, ya da Orxan gələcək.", "Either Leyla or Orkhan will come."},
      {"Ya bu gün, ya da sabah gələcəyəm.", "I will come today or tomorrow."},
      {"Ya alma, ya armud, ya da gilas al.", "Buy an apple or a pear or a cherry."},
  });
}

TEST_F(ShippedCoordinationOrder, YoxsaAsksEachAlternative) {
  expectTranslations({
      {"Sən gələcəksən, yoxsa mən gəlim?", "Will you come, or shall I come?"},
      {"Siz gedirsiniz, yoxsa qalırsınız?", "Do you go, or do you stay?"},
      {"O gəldi, yoxsa getdi?", "Did he come, or did he go?"},
      {"Çay istəyirsən, yoxsa qəhvə?", "Do you want tea, or coffee?"},
      // The first person's question names its speaker once.
      {"Mən gəlim?", "Shall I come?"},
      {"Biz gedək?", "Shall we go?"},
      // Two words with no verb are one member each.
      {"Sən, yoxsa o?", "You or he?"},
      {"Leyla, yoxsa Orxan?", "Leyla or Orkhan?"},
      // Without "yoxsa" only the last clause asks.
      {"Mən gəldim, sən getdin?", "I came, did you go?"},
  });
}

}  // namespace
}  // namespace azen::testing
