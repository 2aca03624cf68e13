// The order of the English sentence over the shipped tables: the bare object next to
// its verb, then the goal and the place, the company, the time, and last what the action
// is done except or without; times said in the plural as habits; the receiver of a verb
// of giving or wishing before the thing; datives that keep "to" or take "for"; the role
// one works as; the place one leaves; the "no" of a negated existence before the
// noun's attributes.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedSentenceOrder = ShippedAzEnTest;

TEST_F(ShippedSentenceOrder, TheCompanyFollowsTheObjectAndThePlaceAndPrecedesTheTime) {
  expectTranslations({
      {"Mən bu axşam dostlarımla futbol oynayacağam.", "I will play football with my friends tonight."},
      {"Sən sabah dostlarınla futbol oynayacaqsan?", "Will you play football with your friends tomorrow?"},
      {"Biz dostlarımızla şahmat oynadıq.", "We played chess with our friends."},
      {"Sən anamla çay içdin?", "Did you drink tea with my mother?"},
      {"Biz dostlarımızla parkda gəzdik.", "We walked in the park with our friends."},
      {"Mən sabah Əli ilə kinoya gedəcəyəm.", "I will go to the cinema with Ali tomorrow."},
      {"Onlar uşaqlarla oynamadılar.", "They did not play with the children."},
      {"Mən Əli ilə kitabxanada dərs oxuyuram, sonra evə gedirəm.",
       "I study in the library with Ali, then go home."},
      // A means of talking is "on the" and follows the person talked with.
      {"Qardaşımla telefonla danışdım.", "I spoke with my brother on the phone."},
      {"Həmişə telefonla danışır.", "He always speaks on the phone."},
      // The question word of the company goes first, its "with" last.
      {"Kiminlə danışırsan?", "Who do you speak with?"},
      {"O, kiminlə yaşayır?", "Who does he live with?"},
      {"Siz kiminlə gəldiniz?", "Who did you come with?"},
      // With a nominal predicate the order stays.
      {"Mən səninlə razıyam.", "I am in agreement with you."},
  });
}

TEST_F(ShippedSentenceOrder, ATimeInThePluralIsWhenAHabitHappens) {
  expectTranslations({
      {"Mən səhərlər qəhvə içmirəm.", "I do not drink coffee in the mornings."},
      {"O, axşamlar televizora baxmır.", "He does not watch the television in the evenings."},
      {"Səhərlər idman edirsən?", "Do you do sport in the mornings?"},
      {"Atam gecələr yatmır.", "My father does not sleep at night."},
      {"Mən həftə sonları kitab oxuyuram.", "I read a book at weekends."},
      {"Biz bazar günləri futbol oynayırıq.", "We play football on Sundays."},
      {"Onlar cümə günləri işləmirlər.", "They do not work on Fridays."},
      {"Şənbələr işləmirəm.", "I do not work on Saturdays."},
      // With a case it is the noun still, and before "ol" what is said to be so unless
      // another noun is.
      {"Mən səhərləri sevirəm.", "I love mornings."},
      {"Axşamlar uzun olur.", "Evenings are long."},
      {"Səhərlər hava sərin olur.", "The weather is cool in the mornings."},
  });
}

TEST_F(ShippedSentenceOrder, TheTimeFollowsTheGoal) {
  expectTranslations({
      {"Biz keçən həftə nənəmgilə getmişdik.", "We had gone to my grandma's last week."},
      {"Keçən ay biz nənəmgilə getdik.", "We went to my grandma's last month."},
      {"Onlar dünən bizə gəlmədilər.", "They did not come to us yesterday."},
  });
}

TEST_F(ShippedSentenceOrder, ExceptAndWithoutCloseTheClause) {
  expectTranslations({
      {"Həftə sonundan başqa hər gün işləyirəm.", "I work every day except the weekend."},
      {"Bazar günündən başqa hər gün məktəbə gedirik.", "We go to school every day except Sunday."},
      {"Cümə günündən başqa hər gün gəlirəm.", "I come every day except Friday."},
      {"Cümə gününə qədər gözləyəcəyəm.", "I will wait until Friday."},
      {"Səhər yeməyi yemədən evdən çıxdım.", "I left the house without eating breakfast."},
      {"O, heç nə demədən otaqdan çıxdı.", "He left the room without saying anything."},
  });
}

TEST_F(ShippedSentenceOrder, ThePlaceGoneOutOfIsWhatOneLeaves) {
  expectTranslations({
      {"Mən otaqdan çıxmadım.", "I did not leave the room."},
      {"Sən evdən nə vaxt çıxırsan?", "What time do you leave the house?"},
      {"Siz otaqdan niyə çıxdınız?", "Why did you leave the room?"},
      {"Uşaqlar məktəbdən çıxıb evə getdilər.", "The children left the school and went home."},
  });
}

TEST_F(ShippedSentenceOrder, TheReceiverOfGivingOrWishingPrecedesTheThing) {
  expectTranslations({
      {"Qardaşım mənə maşınını verdi.", "My brother gave me his car."},
      {"O, sənə şəkillərini göstərəcək.", "He will show you his pictures."},
      {"Mən ona kitabımı vermədim.", "I did not give him my book."},
      {"Bacım mənə kitabını göstərmədi.", "My sister did not show me her book."},
      {"Sən mənə kitab verdin?", "Did you give me a book?"},
      {"Sənə uğurlar arzulayıram!", "I wish you good luck!"},
      {"Biz onlara uğurlar arzuladıq.", "We wished them good luck."},
      // The verbs that say "to" keep the receiver after the thing.
      {"Müəllim bizə yeni dərsi izah etdi.", "The teacher explained the new lesson to us."},
      // A person named by a noun follows the thing with "to" ("for" after "al").
      {"Müəllim uşaqlara nağıl danışdı.", "The teacher told a tale to the children."},
      {"O, tələbələrə dərsi izah etdi.", "He explained the lesson to the students."},
      {"Atam uşaqlara dondurma aldı.", "My father bought ice cream for the children."},
      {"Mən qardaşıma kitab verdim.", "I gave a book to my brother."},
  });
}

TEST_F(ShippedSentenceOrder, DativesKeepToOrTakeForOrNothing) {
  expectTranslations({
      // A question particle on the verb keeps the goal.
      {"Siz sabah bizə gələcəksinizmi?", "Will you come to us tomorrow?"},
      {"Müəllim tələbələri imtahana hazırlayır.", "The teacher prepares the students for the exam."},
      {"Biz imtahana hazırlaşmırıq.", "We do not get ready for the exam."},
      {"Onlar toya hazırlaşırlar.", "They get ready for the wedding."},
      {"Sən niyə mesajıma cavab vermirsən?", "Why do you not answer my message?"},
      {"Mən sualına cavab verə bilmədim.", "I could not answer his question."},
      // An activity gone (out) to.
      {"Yağışa görə gəzintiyə getmədik.", "Because of the rain, we did not go for a walk."},
      {"Sabah gəzintiyə gedək.", "Let's go for a walk tomorrow."},
      {"Biz axşam gəzintiyə çıxdıq.", "We went out for a walk in the evening."},
      {"Onlar balığa getdilər.", "They went fishing."},
  });
}

TEST_F(ShippedSentenceOrder, ABareNounBeforeWorkIsTheRole) {
  expectTranslations({
      {"Rəşad Lənkəranda müəllim işləyir.", "Rashad works as a teacher in Lankaran."},
      {"Mən həkim işləyirəm.", "I work as a doctor."},
      {"Anam əvvəllər tibb bacısı işləyirdi.", "My mother was working as a nurse previously."},
      {"Sən harada işləyirsən?", "Where do you work?"},
  });
}

TEST_F(ShippedSentenceOrder, TheNoOfANegatedExistencePrecedesTheAttributes) {
  expectTranslations({
      {"Mağazada təzə çörək yox idi.", "There was no fresh bread in the shop."},
      {"Otaqda böyük stol yox idi.", "There was no big table in the room."},
      {"Evdə süd yoxdur.", "There is no milk in the house."},
  });
}

}  // namespace
}  // namespace azen::testing
