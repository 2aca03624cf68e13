// Noun phrases with owners and attributes, and "have", through the shipped tables:
// an adjective or a count inside an attribute in -lı, each rule with its variants
// (persons, plural, negation, question, tense, a second clause) and the readings that
// must stay.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedOwnedAndHad : public ShippedAzEnTest {};

TEST_F(ShippedOwnedAndHad, AnAdjectiveOrCountBeforeANounInLiBelongsToThatAttribute) {
  expectTranslations({
      {"Qırmızı paltarlı qadın mənim xalamdır.", "The woman in the red dress is my aunt."},
      {"Qırmızı paltarlı qadını gördüm.", "I saw the woman in the red dress."},
      {"Qırmızı paltarlı qadın kim idi?", "Who was the woman in the red dress?"},
      {"Ağ köynəkli oğlan gəlmədi.", "The boy in the white shirt did not come."},
      {"Qara pencəkli adam mənim atamdır.", "The man in the black jacket is my father."},
      {"Qırmızı paltarlı qadın gülümsədi və getdi.", "The woman in the red dress smiled and left."},
      // Hair is one; the paired parts of the body are plural.
      {"Uzun saçlı qız mənim bacımdır.", "The girl with long hair is my sister."},
      {"Uzun saçlı qızlar gəldilər.", "The girls with long hair came."},
      {"Mənim qara gözlü bacım var.", "I have a sister with black eyes."},
      // A count makes the noun of the attribute plural and leaves the head alone.
      {"Biz iki otaqlı ev aldıq.", "We bought a house with two rooms."},
      // "boy" (height) with its adjective is one adjective.
      {"Uzun boylu oğlan basketbol oynayır.", "The tall boy plays basketball."},
      {"Qısa boylu qız mənim bacımdır.", "The short girl is my sister."},
      // Without a word before it the attribute is as it was.
      {"Südlü çay içirəm.", "I drink tea with milk."},
      {"Şəkərsiz qəhvə içmirəm.", "I do not drink coffee without sugar."},
  });
}

TEST_F(ShippedOwnedAndHad, AnOrderKeepsItsVerbFirstOverThePlaceBeforeIt) {
  expectTranslations({
      {"Uşağı məktəbə apar.", "Take the child to school."},
      {"Pulu bankda saxla.", "Keep the money at the bank."},
      {"Kitabı sabah oxu.", "Read the book tomorrow."},
      {"Məktubu Əliyə göndər.", "Send the letter to Ali."},
      {"Qapını yavaş bağla.", "Close the door slowly."},
      {"Uşaqları parka aparın.", "Take the children to the park."},
      // A verb of putting says where the thing comes to rest: on it, or in a container.
      {"Kitabı masaya qoy.", "Put the book on the table."},
      {"Kitabı masaya qoyun.", "Put the book on the table."},
      {"Kitabı masaya qoyma.", "Do not put the book on the table."},
      {"Bişmiş yeməyi soyuducuya qoy.", "Put the cooked food in the fridge."},
      {"Pulu cibinə qoy.", "Put the money in your pocket."},
      {"Şəkli divara as.", "Hang the picture on the wall."},
      {"Mən kitabı masaya qoydum.", "I put the book on the table."},
      {"O, açarı çantasına qoydu.", "He put the key in his bag."},
      {"Qəzeti masaya qoydunmu?", "Did you put the newspaper on the table?"},
      // The one told owns what the order names, also after a demonstrative.
      {"Bu kitabı dostuna ver.", "Give this book to your friend."},
      {"O kitabı çantana qoy.", "Put that book in your bag."},
      {"Telefonunu söndür, zəhmət olmasa.", "Turn off your phone, please."},
      {"O, kitabı dostuna verdi.", "He gave the book to his friend."},
      // The object right before the order, and a verb of motion, as before.
      {"Uşağı apar.", "Take the child."},
      {"Məktəbə gedin.", "Go to school."},
  });
}

TEST_F(ShippedOwnedAndHad, NothingHadInEveryPerson) {
  expectTranslations({
      {"Bu işdən başqa mənim heç nəyim yoxdur.", "I have nothing except this work."},
      {"Heç nəyim yoxdur.", "I have nothing."},
      {"Sənin heç nəyin yoxdur.", "You have nothing."},
      {"Onun heç nəyi yoxdur.", "He has nothing."},
      {"Bizim heç nəyimiz yoxdur.", "We have nothing."},
      {"Sizin heç nəyiniz yoxdur.", "You have nothing."},
      {"Onların heç nəyi yoxdur.", "They have nothing."},
      {"Mənim heç nəyim yox idi.", "I had nothing."},
      // Without an owner "heç nə" is as it was.
      {"Heç nə yoxdur.", "There is nothing."},
      {"Mən heç nə bilmirəm.", "I do not know anything."},
  });
}

TEST_F(ShippedOwnedAndHad, TheOwnerOfAPossessiveOverALikePhraseAPlaceOrATime) {
  expectTranslations({
      {"Sənin kimi dostum yoxdur.", "I do not have a friend like you."},
      {"Sənin kimi dostum var.", "I have a friend like you."},
      {"Onun kimi müəllimimiz yoxdur.", "We do not have a teacher like him."},
      {"Mənim sənin kimi qardaşım var.", "I have a brother like you."},
      {"Bu şəhərdə dostum yoxdur.", "I do not have a friend in this city."},
      {"Bakıda qohumlarımız var.", "We have relatives in Baku."},
      {"Çərşənbə axşamı dərsimiz var.", "We have a lesson on Tuesday."},
      {"Bazar günü qonağımız var.", "We have a guest on Sunday."},
      {"Cümə axşamı dərsim var.", "I have a lesson on Thursday."},
      {"Çərşənbə axşamı dərsimiz var?", "Do we have a lesson on Tuesday?"},
      {"Çərşənbə axşamı dərsimiz var idi.", "We had a lesson on Tuesday."},
      {"Bazar günü Əlinin dərsi var.", "Ali has a lesson on Sunday."},
      // A place with no owner said stays "there is"; a bare noun before makes a compound.
      {"Evdə pişik yoxdur.", "There is no cat in the house."},
      {"Ev tapşırığım var.", "I have homework."},
  });
}

TEST_F(ShippedOwnedAndHad, KimiAfterABareNounIsARoleWithBirElseALikeness) {
  expectTranslations({
      {"Biz bir dost kimi danışdıq.", "We spoke as friends."},
      {"O, bir müəllim kimi danışdı.", "He spoke as a teacher."},
      {"Mən bir ana kimi narahatam.", "I am worried as a mother."},
      {"Onlar bir ailə kimi yaşayırlar.", "They live as a family."},
      {"O, uşaq kimi ağlayır.", "He cries like a child."},
      {"Onlar uşaq kimi oynayırlar.", "They play like children."},
      {"Bu ev saray kimi böyükdür.", "This house is big like a palace."},
      // An owned noun, a name or a pronoun keeps its own determiner.
      {"Sən qardaşım kimi danışırsan.", "You speak like my brother."},
      {"O, Leyla kimi oxuyur.", "He reads like Leyla."},
  });
}

TEST_F(ShippedOwnedAndHad, AnAddressOrANumberTakesItsEndingsAfterAHyphen) {
  expectTranslations({
      {"Mənim e-poçtum ali_55@gmail.com-dur.", "My e-mail is ali_55@gmail.com."},
      {"Onun e-mail ünvanı leyla@mail.ru-dur.", "His e-mail address is leyla@mail.ru."},
      {"Sənin e-poçtun nədir?", "What is your e-mail?"},
      {"E-poçtunu yaz.", "Write your e-mail."},
      {"Mənə e-poçt göndər.", "Send me an e-mail."},
      {"Mənim telefonum 050-123-45-67-dir.", "My phone is 050-123-45-67."},
      {"Mənim nömrəm 0501234567-dir.", "My number is 0501234567."},
  });
}

TEST_F(ShippedOwnedAndHad, AnAttributeOfTheThingHad) {
  expectTranslations({
      {"Mənim yaxşı dostum var.", "I have a good friend."},
      {"Mənim yaxşı dostum yoxdur.", "I do not have a good friend."},
      {"Mənim çox yaxşı dostum var.", "I have a very good friend."},
      {"Sənin yaxşı maşının var?", "Do you have a good car?"},
      {"Onun gözəl bağı var.", "He has a beautiful garden."},
      {"Mənim sabah dərsim var.", "I have a lesson tomorrow."},
      // "last", "first" single the thing out.
      {"Kitabın son səhifəsi yoxdur.", "The book does not have the last page."},
      {"Maşının təkəri yoxdur.", "The car does not have a wheel."},
  });
}

TEST_F(ShippedOwnedAndHad, AQuantityPredicateSaysHowMuchIsHad) {
  expectTranslations({
      {"Mənim pulum çoxdur.", "I have a lot of money."},
      {"Mənim pulum çox deyil.", "I do not have much money."},
      {"Mənim vaxtım azdır.", "I have little time."},
      {"Mənim vaxtım az idi.", "I had little time."},
      {"Onun dostları çoxdur.", "He has a lot of friends."},
      {"Onun dostları çox idi.", "He had a lot of friends."},
      {"Onun pulu çox deyildi.", "He did not have much money."},
      {"Bizim kitablarımız çox deyil.", "We do not have many books."},
      {"Sənin pulun çoxdur?", "Do you have a lot of money?"},
      {"Atamın pulu az idi.", "My father had little money."},
      // The plain have-construction in the past, as before.
      {"Mənim bacım var idi.", "I had a sister."},
      {"Onun maşını yox idi.", "He did not have a car."},
  });
}

// "az" and "çox" before a noun: a mass noun stays singular with "little" and "a lot
// of", a countable one is counted in the plural; owned or bare, had or an object.
TEST_F(ShippedOwnedAndHad, FewAndManyBeforeAMassNounSayHowMuch) {
  expectTranslations({
      {"Az pulum var.", "I have little money."},
      {"Onun az vaxtı var.", "He has little time."},
      {"Onların az vaxtı var.", "They have little time."},
      {"Çox pulum var.", "I have a lot of money."},
      {"Az su iç.", "Drink little water."},
      {"Az pul xərclədim.", "I spent little money."},
      {"Çox su içirəm.", "I drink a lot of water."},
      {"O, çox çay içir.", "He drinks a lot of tea."},
      {"Çox vaxtım yoxdur.", "I do not have a lot of time."},
      // A countable noun keeps "few" and the plural.
      {"Mənim az dostum var.", "I have few friends."},
      {"Mənim az kitabım var.", "I have few books."},
  });
}

// "yox" after a noun whose adjective is a homonym ("yaxşı" well / good): the "no" goes
// before the adjective in every tense and in a question.
TEST_F(ShippedOwnedAndHad, NoneOfANounWithAnAdjectiveThatIsAlsoAnAdverb) {
  expectTranslations({
      {"Bu şəhərdə yaxşı restoran yoxdur.", "There is no good restaurant in this city."},
      {"Bu kənddə yaxşı həkim yoxdur.", "There is no good doctor in this village."},
      {"Bizim kənddə yaxşı həkim yox idi.", "There was no good doctor in our village."},
      {"Evdə yaxşı yemək yox idi.", "There was no good food in the house."},
      {"Burada yaxşı məktəb yoxdur?", "Is there no good school here?"},
      // With "var" the adjective is plain.
      {"Bu şəhərdə yaxşı restoran var.", "There is a good restaurant in this city."},
      {"Evdə təzə çörək yoxdur.", "There is no fresh bread in the house."},
  });
}

// A noun in "-ı" before a postposition that takes the bare noun is owned, never the
// accusative, whatever the person of the subject, tense or negation.
TEST_F(ShippedOwnedAndHad, ANounInIBeforeAPostpositionHasAnOwner) {
  expectTranslations({
      {"Mən qardaşı ilə danışdım.", "I spoke with his brother."},
      {"O, qardaşı ilə gəldi.", "He came with his brother."},
      {"Sən qardaşı ilə danışdın?", "Did you speak with his brother?"},
      {"Mən dostu ilə gələcəyəm.", "I will come with his friend."},
      {"Mən qardaşı üçün hədiyyə aldım.", "I bought a present for his brother."},
      {"Biz dostu haqqında danışdıq.", "We talked about his friend."},
      {"O, atası ilə danışmadı.", "He did not speak with his father."},
      // Before a verb the same ending is the accusative.
      {"Mən kitabı oxudum.", "I read the book."},
  });
}

TEST_F(ShippedOwnedAndHad, AnOwnedThingThatAPersonHoldsIsWithThem) {
  expectTranslations({
      {"Qapının açarı məndədir.", "The key of the door is with me."},
      {"Mənim kitabım səndədir.", "My book is with you."},
      {"Sənin telefonun məndədir.", "Your phone is with me."},
      {"Pul ondadır.", "The money is with him."},
      {"Maşının açarları ondadır.", "The keys of the car are with him."},
      // A bare thing is had, as before.
      {"Kitab məndədir.", "I have the book."},
      {"Açar səndədir?", "Do you have the key?"},
      {"Açarlar bizdədir.", "We have the keys."},
  });
}

TEST_F(ShippedOwnedAndHad, AThingOwnedBeforeOlIsHadInItsTense) {
  expectTranslations({
      {"Sabah bizim qonaqlarımız olacaq.", "We will have guests tomorrow."},
      {"Mənim maşınım olacaq.", "I will have a car."},
      {"Sabah dərsimiz olmayacaq.", "We will not have a lesson tomorrow."},
      {"Dünən dərsimiz oldu.", "We had a lesson yesterday."},
      {"Maşınım olmadı.", "I did not have a car."},
      {"Gələn il bizim uşağımız olacaq.", "We will have a child next year."},
      // Without an owner it is what there is, as before.
      {"Sabah dərs olacaq.", "There will be a lesson tomorrow."},
      {"Dünən görüş oldu.", "There was a meeting yesterday."},
  });
}

TEST_F(ShippedOwnedAndHad, AClockTimeBetweenTheOwnerAndTheThingHad) {
  expectTranslations({
      // The owner said by the possessive alone agrees as without the time.
      {"Sabah saat onda dərsiniz var?", "Do you have a lesson at ten tomorrow?"},
      // The part of the day goes with a near day after the hour.
      {"Sabah səhər saat onda iclasımız var.", "We have a meeting at ten tomorrow morning."},
      {"Sabah axşam saat yeddidə görüşümüz var.", "We have a meeting at seven tomorrow evening."},
      {"Bu gün axşam saat yeddidə gələcəyəm.", "I will come at seven this evening."},
      {"Dünən səhər saat altıda oyandım.", "I woke up at six yesterday morning."},
      {"Bu gün saat beşdə gələcəyəm.", "I will come at five today."},
      {"Saat beşdə görüşüm var.", "I have a meeting at five."},
      {"Saat beşdə görüşüm yoxdur.", "I do not have a meeting at five."},
      {"Saat üçdə dərsimiz var idi.", "We had a lesson at three."},
      // A genitive owner before the time owns the thing after it.
      {"Onun saat beşdə dərsi var.", "He has a lesson at five."},
      {"Onun saat beşdə dərsi yoxdur.", "He does not have a lesson at five."},
      {"Bizim saat onda iclasımız var.", "We have a meeting at ten."},
      {"Mənim saat altıda qatarım var.", "I have a train at six."},
      {"Sənin saat ikidə imtahanın var?", "Do you have an exam at two?"},
      {"Onların saat yeddidə konserti var.", "They have a concert at seven."},
      {"Əlinin saat beşdə dərsi var.", "Ali has a lesson at five."},
      // Without an owner the time stays a time of the clause.
      {"Mən saat yeddidə oyanıram.", "I wake up at seven."},
      {"Sabah saat səkkizdə gələcəyəm.", "I will come at eight tomorrow."},
  });
}

TEST_F(ShippedOwnedAndHad, AGirlHadIsADaughter) {
  expectTranslations({
      {"Onun bir qızı var.", "He has a daughter."},
      {"Onun qızı var.", "He has a daughter."},
      {"Onun iki qızı var.", "He has two daughters."},
      {"Qızım var.", "I have a daughter."},
      {"Bizim qızımız yoxdur.", "We do not have a daughter."},
      {"Sənin qızın var?", "Do you have a daughter?"},
      {"Əlinin iki qızı var idi.", "Ali had two daughters."},
      // Among coordinated things had.
      {"Bacımın iki oğlu və bir qızı var.", "My sister has two sons and a daughter."},
      {"Mənim bir qızım və iki oğlum var.", "I have a daughter and two sons."},
      {"Əlinin qızı həkimdir.", "Ali's daughter is a doctor."},
      // Without an owner she stays a girl.
      {"Sinifdə beş qız var.", "There are five girls in the class."},
      {"Bir qız gəldi.", "A girl came."},
  });
}

}  // namespace
}  // namespace azen::testing
