// Everyday nouns with two senses chosen by their neighbours, over the shipped tables:
// "ay" month or moon, "yaş" age or wet, "bağça" garden or kindergarten, "hələ" still or
// yet; "axtar" look for as an action going on; a noun in -lı with its article ("with a
// balcony"); the means of sending and paying with "by"; games played without an article;
// the owner in the locative with "only", "heç" and a sum of money, and a person as owner;
// how long with "for"; staying as a guest.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedTwoSenseNouns = ShippedAzEnTest;

// The moon shines, rises and sets; a count, "bu", "keçən" or "gələn" keep the month.
TEST_F(ShippedTwoSenseNouns, TheMoonByItsVerbTheMonthByItsCount) {
  expectTranslations({
      {"Gecə göydə ay parlayırdı.", "The moon was shining in the sky at night."},
      {"Ay parlamır.", "The moon does not shine."},
      {"Ay işığında gəzirdik.", "We were walking in the moonlight."},
      {"Bu ay mən çox işlədim.", "I worked hard this month."},
      {"Keçən ay Bakıya getdik.", "We went to Baku last month."},
      {"Üç ay əvvəl gəldi.", "He came three months ago."},
  });
}

// "yaş" after a subject is the predicate "wet", in every tense and negated; with a
// number, a possessive or a case it stays the age.
TEST_F(ShippedTwoSenseNouns, WetAsAPredicateAgeWithItsEndings) {
  expectTranslations({
      {"Yol yaş idi.", "The road was wet."},
      {"Dəsmal yaş deyil.", "The towel is not wet."},
      {"Torpaq yaşdır.", "The land is wet."},
      {"Ayaqqabılarım yaş olmuşdu.", "My shoes had been wet."},
      {"Paltarlarım hələ yaşdır.", "My clothes are still wet."},
      {"Qızım beş yaşındadır.", "My daughter is five years old."},
      {"Sənin neçə yaşın var?", "How old are you?"},
      {"Otuz yaşında olan müəllim gəldi.", "The thirty-year-old teacher came."},
  });
}

// "hələ": still before the verb or after "be" in a clause without a negation, yet at
// the end of a negated one.
TEST_F(ShippedTwoSenseNouns, StillOrYetByTheNegation) {
  expectTranslations({
      {"O hələ işləyir.", "He is still working."},
      {"Mən hələ məktəbdəyəm.", "I am still at school."},
      {"O hələ uşaqdır.", "He is still a child."},
      {"Mən hələ də səni sevirəm.", "I still love you."},
      {"Sən hələ işləyirsən?", "Are you still working?"},
      {"Atam hələ işdədir, anam isə evdədir.", "My father is still at work, and my mother is at home."},
      {"O hələ gəlməyib.", "He has not come yet."},
      {"Paltarlar hələ quru deyil.", "The clothes are not dry yet."},
      {"Hələ vaxt yoxdur.", "There is no time yet."},
      {"Mən onu hələ görmürəm.", "I do not see him yet."},
  });
}

// A garden by default; the children go to and come from the kindergarten.
TEST_F(ShippedTwoSenseNouns, GardenOrKindergarten) {
  expectTranslations({
      {"Uşaqlar bağçada top oynayırdılar.", "The children were playing ball in the garden."},
      {"Mən bağçada işləyirəm.", "I work in the garden."},
      {"Qızım uşaq bağçasına gedir.", "My daughter goes to the kindergarten."},
      {"Oğlum bağçadan gəldi.", "My son came from the kindergarten."},
      {"O, uşağı bağçaya apardı.", "He took the child to the kindergarten."},
  });
}

// Looking for something is going on now unless a habit is named.
TEST_F(ShippedTwoSenseNouns, LookingForIsGoingOn) {
  expectTranslations({
      {"Mən açarımı axtarıram.", "I am looking for my key."},
      {"Mən açarımı axtarmıram.", "I am not looking for my key."},
      {"Biz səni axtarırdıq.", "We were looking for you."},
      {"Dünən açarımı axtardım.", "I looked for my key yesterday."},
      {"Orxan evi axtarır.", "Orkhan is looking for the house."},
  });
}

// A countable noun in -lı is one of its kind; a mass, a plural and a modified noun are not.
TEST_F(ShippedTwoSenseNouns, WithANounInLi) {
  expectTranslations({
      {"Balkonlu mənzil axtarırıq.", "We are looking for an apartment with a balcony."},
      {"Mən maşınlı adam tanıyıram.", "I know a man with a car."},
      {"Bağçalı ev aldıq.", "We bought a house with a garden."},
      {"Şəkərli çay içirəm.", "I drink tea with sugar."},
      {"Eynəkli qız gəldi.", "The girl with glasses came."},
      {"Uzun saçlı qız gəldi.", "The girl with long hair came."},
  });
}

// Sending and paying by a means: "by" and the bare noun, in every tense and negated.
TEST_F(ShippedTwoSenseNouns, ByPostByCard) {
  expectTranslations({
      {"Məktub poçtla göndərildi.", "The letter was sent by post."},
      {"Mən sənə məktubu poçtla göndərdim.", "I sent you the letter by post."},
      {"Məktubu poçtla göndərmədim.", "I did not send the letter by post."},
      {"Pulu kartla ödədim.", "I paid the money by card."},
      {"Bağlamanı kuryerlə göndərəcəyik.", "We will send the package by courier."},
      {"Anam kartla ödəmək istəmir.", "My mother does not want to pay by card."},
      {"Ona telefonla zəng etdim.", "I called him on the phone."},
      {"Biz qatarla getdik.", "We went by train."},
  });
}

// A locative owner keeps the have-construction with "only" or "heç" before the thing, a
// sum of money ("manat pul" counts the manats), and a person or a name as the owner.
TEST_F(ShippedTwoSenseNouns, HaveWithALocativeOwner) {
  expectTranslations({
      {"Məndə cəmi iyirmi manat pul var.", "I have only twenty manats."},
      {"Məndə iyirmi manat pul var.", "I have twenty manats."},
      {"Məndə ancaq on manat var.", "I have only ten manats."},
      {"Səndə cəmi beş manat var?", "Do you have only five manats?"},
      {"Bizdə yalnız bir otaq var.", "We have only one room."},
      {"Onun yalnız bir oğlu var.", "He has only one son."},
      {"Mənim cəmi iki dostum var.", "I have only two friends."},
      {"Cəmi beş nəfər gəldi.", "Only five people came."},
      {"Onun beş manatı var.", "He has five manats."},
      {"Bu ev 50 min manata satılır.", "This house is sold for 50 thousand manats."},
      {"Məndə heç pul yoxdur.", "I do not have any money."},
      {"Onlarda heç kitab yox idi.", "They did not have a book at all."},
      {"Atamda maşın var.", "My father has a car."},
      {"Qardaşımda pul yoxdur.", "My brother does not have money."},
      {"Müəllimdə kitab var?", "Does the teacher have a book?"},
      {"Orxanda yeni telefon var.", "Orkhan has a new phone."},
      {"Bakıda metro var.", "There is a metro in Baku."},
      {"Evdə çörək yoxdur.", "There is no bread in the house."},
  });
}

// A count of a time unit alone before the verb says how long, with "for"; a postposition
// after it, a verb whose subject the time is, a story's "bir gün" and working a count of
// hours keep their own.
TEST_F(ShippedTwoSenseNouns, HowLongWithFor) {
  expectTranslations({
      {"Biz orada üç saat gözlədik.", "We waited there for three hours."},
      {"Mən iki il Londonda yaşadım.", "I lived in London for two years."},
      {"Biz iki saat işlədik.", "We worked two hours."},
      {"O iki saat işləmədi.", "He did not work for two hours."},
      {"Onlar üç gün gəlmədilər.", "They did not come for three days."},
      {"Mən bir saat yatdım.", "I slept for an hour."},
      {"Mən iki saat kitab oxudum.", "I read a book for two hours."},
      {"İki gün sonra gəldi.", "He came two days later."},
      {"Bir həftə keçdi.", "A week passed."},
      {"Saat dördü on dəqiqə keçir.", "It is ten minutes past four."},
      {"Sabah bizim qonaqlarımız olacaq.", "We will have guests tomorrow."},
      {"Üç ildir burada yaşayıram.", "I have lived for three years here."},
  });
}

// Being a guest somewhere is staying there; the host in the locative is "with".
TEST_F(ShippedTwoSenseNouns, StayingAsAGuest) {
  expectTranslations({
      {"Biz Bakıda iki gün qonaq olduq.", "We stayed in Baku for two days."},
      {"Mən sizdə qonaq olmaq istəyirəm.", "I want to stay with you."},
      {"Onlar bizdə bir həftə qonaq oldular.", "They stayed with us for a week."},
      {"Dostum bizdə qonaq olacaq.", "My friend will stay with us."},
      {"Bu gecə bizdə qal.", "Stay with us tonight."},
      {"Qonaq gəldi.", "The guest came."},
  });
}

// A part of the day before a possessed noun and "var" or "yox" is when one has it.
TEST_F(ShippedTwoSenseNouns, HaveWithAPartOfTheDay) {
  expectTranslations({
      {"Axşam görüşüm var.", "I have a meeting in the evening."},
      {"Səhər iclasımız var.", "We have a meeting in the morning."},
      {"Axşam vaxtım yoxdur.", "I do not have time in the evening."},
      {"Axşam qonaqlarımız var.", "We have guests in the evening."},
      {"Çərşənbə axşamı dərsimiz var.", "We have a lesson on Tuesday."},
      {"Sabah imtahanım var.", "I have an exam tomorrow."},
  });
}

// "iş" is work, uncountable: looking for work, a lot of work.
TEST_F(ShippedTwoSenseNouns, WorkIsUncountable) {
  expectTranslations({
      {"O, iş axtarır.", "He is looking for work."},
      {"Mənim çox işim var.", "I have a lot of work."},
      {"Bu gün iş yoxdur.", "There is no work today."},
      {"İşə gedirəm.", "I go to work."},
  });
}

// "yarısı", "hamısı", "çoxu" of a genitive chain: a genitive pronoun before it owns the
// chain's first noun or repeats the possessive.
TEST_F(ShippedTwoSenseNouns, PartOfAGenitiveChainWithItsOwner) {
  expectTranslations({
      {"Bizim şəhərin evlərinin yarısı köhnədir.", "Half of our city's houses are old."},
      {"Şəhərin evlərinin yarısı köhnədir.", "Half of the city's houses are old."},
      {"Mənim dostlarımın hamısı gəldi.", "All my friends came."},
      {"Tələbələrin çoxu gəlmədi.", "Most of the students did not come."},
  });
}

}  // namespace
}  // namespace azen::testing
