// The verb phrase and its persons over the shipped tables: the hearer of a verb of
// saying and the receiver of a giving verb in the dative, the aorist of "I", "you" and
// "we" as the future, the listed future noun with the verb's endings, and existence and
// having with the negative pronouns and "heç".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedPredicates = ShippedAzEnTest;

TEST_F(ShippedPredicates, AHearerInTheDativeMakesSayingTellAndComesRightAfterTheVerb) {
  expectTranslations({
      {"Mən sənə bir sirr danışacağam.", "I will tell you a secret."},
      {"Biz ona hər şeyi danışdıq.", "We told him everything."},
      {"Anam bizə nağıl danışmadı.", "My mother did not tell us a tale."},
      {"Ona bu xəbəri kim dedi?", "Who told him this news?"},
      {"Mən ona dedim.", "I told him."},
      {"Kamran ona hər şeyi danışdı, sonra getdi.", "Kamran told him everything, then went."},
      // Without a hearer the verbs keep their own English.
      {"O, ingiliscə danışır.", "He speaks English."},
      {"Biz bu barədə danışdıq.", "We talked about this."},
      {"O dedi ki, gəlməyəcək.", "He said that he would not come."},
  });
}

TEST_F(ShippedPredicates, TheReceiverGoesBeforeTheThingOrAfterItWithToOrFor) {
  expectTranslations({
      {"Mən sənə şəkilləri göndərərəm.", "I will send you the pictures."},
      {"O, bizə şəkilləri göstərdi.", "He showed us the pictures."},
      {"Leyla mənə məktub yazdı.", "Leyla wrote me a letter."},
      // The thing in the accusative before the receiver.
      {"Mən oxuduğumdan sonra kitabı sənə verərəm.", "After I read it, I will give you the book."},
      {"O, bunu bizə satdı.", "He sold this to us."},
      // The verbs that say the receiver with "to".
      {"Biz onlara hər şeyi izah etdik.", "We explained everything to them."},
      {"Müəllim bizə dərsi izah etdi.", "The teacher explained the lesson to us."},
      {"Mən sizə bu kitabı tövsiyə edirəm.", "I recommend this book to you."},
      // A noun in the dative is who a thing is bought for.
      {"Mən qardaşıma velosiped alacağam.", "I will buy a bicycle for my brother."},
  });
}

TEST_F(ShippedPredicates, TheAoristOfTheSpeakerAndTheHearerIsTheFuture) {
  expectTranslations({
      {"Sabah sənə zəng edərəm.", "I will call you tomorrow."},
      {"Mən bunu etmərəm.", "I will not do this."},
      {"Biz sizə kömək edərik.", "We will help you."},
      {"Dostlar, sabah görüşərik.", "Friends, we will meet tomorrow."},
      {"Sabah gələrsənmi?", "Will you come tomorrow?"},
      // Asked without a time to come it asks about a habit; the third person and the
      // ability verb keep the present.
      {"Qəhvə içərsən?", "Do you drink coffee?"},
      {"O gələr.", "He comes."},
      {"Mən kitab oxuya bilərəm.", "I can read a book."},
  });
}

TEST_F(ShippedPredicates, TheListedFutureWithThePluralOrTheQuestionParticleIsTheVerb) {
  expectTranslations({
      {"Dostlarım sabah gələcəklər.", "My friends will come tomorrow."},
      {"Uşaqlar sabah gələcəklər.", "The children will come tomorrow."},
      {"Onlar gəlməyəcəklər.", "They will not come."},
      {"Qonaqlar axşam gələcəklərmi?", "Will the guests come in the evening?"},
      {"O sabah gələcəkmi?", "Will he come tomorrow?"},
      {"Sən sabah gələcəksənmi?", "Will you come tomorrow?"},
      // Before a noun it is still "next".
      {"Gələcək il Bakıya gedəcəyik.", "We will go to Baku next year."},
  });
}

TEST_F(ShippedPredicates, ANegativePronounSaysThereIsNone) {
  expectTranslations({
      {"Evdə heç nə yoxdur.", "There is nothing in the house."},
      {"Burada kimsə yoxdur.", "There is nobody here."},
      {"Otaqda heç kim yox idi.", "There was nobody in the room."},
      {"Masanın üstündə heç nə yox idi.", "There was nothing on the table."},
      {"Burada kimsə varmı?", "Is there anyone here?"},
      {"Bağda kimsə var.", "There is someone in the garden."},
      // With a verb the negative pronoun is the negation as before.
      {"Heç kim gəlmədi.", "Nobody came."},
      {"Mən heç nə bilmirəm.", "I do not know anything."},
  });
}

TEST_F(ShippedPredicates, HecInAHaveConstructionIsAnyOrAtAll) {
  expectTranslations({
      {"Onun heç maşını yoxdur.", "He does not have a car at all."},
      {"Mənim heç bacım yox idi.", "I did not have a sister at all."},
      {"Mənim heç pulum yoxdur.", "I do not have any money."},
      {"Sizin heç sualınız var?", "Do you have any questions?"},
      {"Sənin heç dostun yoxdur?", "Do you not have any friends?"},
      // Without "heç" the construction is as before; its negated question asks with "do".
      {"Onun maşını yoxdur.", "He does not have a car."},
      {"Sənin dostun yoxdur?", "Do you not have a friend?"},
  });
}

TEST_F(ShippedPredicates, BeAsARuleBecomingAndThePoliteYou) {
  expectTranslations({
      {"O, həmişə evdə olur.", "He is always at home."},
      {"Mən həmişə evdə oluram.", "I am always at home."},
      {"Onlar tez-tez burada olurlar.", "They are often here."},
      {"O, həkim oldu.", "He became a doctor."},
      {"Mən müəllim oldum.", "I became a teacher."},
      {"Uşaqlar böyük oldular.", "The children became big."},
      // A place and the weather keep "was", a clause of concession its own verb.
      {"O, evdə oldu.", "He was at home."},
      {"Dünən çox isti oldu.", "It was very hot yesterday."},
      {"Soyuq olsa da, o, gödəkçəsiz çıxdı.", "Although it was cold, he went out without a jacket."},
      {"Siz müəllimsiniz?", "Are you a teacher?"},
      {"Siz həkimsiniz.", "You are a doctor."},
      {"Siz müəllim deyilsiniz.", "You are not a teacher."},
      {"Mən artıq nahar etmişəm.", "I have already had lunch."},
      {"Biz saat birdə nahar edəcəyik.", "We will have lunch at one."},
      {"Kompüterim xarab olub.", "My computer has broken down."},
      // "görün" after an adjective is how its subject looks.
      {"O, yorğun görünür.", "He looks tired."},
      {"Sən xoşbəxt görünürsən.", "You look happy."},
      {"Bu çanta bahalı görünür.", "This bag looks expensive."},
      {"Görünür, o gəlməyəcək.", "Apparently, he will not come."},
  });
}

}  // namespace
}  // namespace azen::testing
