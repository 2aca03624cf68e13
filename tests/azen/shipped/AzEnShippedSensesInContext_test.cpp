// Word senses that their neighbours choose, articles, measures and prices over the
// shipped tables, each kind in its variants (persons, tenses, negation, questions, a
// name, a modifier): liking with "xoşuna gəl" and its owner, a verb whose object
// chooses its English ("filmə baxdı" watched, "maşına mindi" got into, "qiymət aldı"
// got a grade), the weather noun as a subject, the article of an owned subject's object
// and of a weather noun with an attribute, "at" before events and workplaces, the
// ages of brothers and sisters, finishing school, a measure of a thing, "by" before a
// share and "for" before a price.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedSensesInContext = ShippedAzEnTest;

// The one who likes is the subject whatever the tense; a genitive noun names him, the
// liked thing is the object, and "like" without one says "it".
TEST_F(ShippedSensesInContext, LikingInEveryTenseAndPerson) {
  expectTranslations({
      {"Tomun Bakı çox xoşuna gəldi.", "Tom liked Baku very much."},
      {"Leylanın bu şəhər xoşuna gəlmir.", "Leyla does not like this city."},
      {"Kitab atamın xoşuna gəlməyib.", "My father has not liked the book."},
      {"Yeni film uşaqların çox xoşuna gəldi.", "The children liked the new film very much."},
      {"Film onun xoşuna gəlmişdi.", "He had liked the film."},
      {"Bu mahnı sizin xoşunuza gələcək.", "You will like this song."},
      {"Şəhər bizim xoşumuza gəlmişdi.", "We had liked the city."},
      {"Musiqi onların xoşuna gəlirmi?", "Do they like music?"},
      {"Film xoşunuza gəldimi?", "Did you like the film?"},
      {"Sənin xoşuna gəldimi?", "Did you like it?"},
      {"Xoşuma gəlmədi.", "I did not like it."},
  });
}

// A verb phrase that keeps its object chooses the verb's English by that object, also
// with words between them; a dative object of watching or boarding is the English
// direct object.
TEST_F(ShippedSensesInContext, TheObjectChoosesTheVerb) {
  expectTranslations({
      {"Mən bu filmə üç dəfə baxmışam.", "I have watched this film three times."},
      {"Siz bu filmə baxmısınızmı?", "Have you watched this film?"},
      {"Leyla dünən axşam maraqlı bir filmə baxdı.", "Leyla watched an interesting film last night."},
      {"Mən filmə baxmadım.", "I did not watch the film."},
      {"Hansı filmə baxdın?", "Which film did you watch?"},
      {"Mən pəncərəyə baxdım.", "I looked at the window."},
      {"Kişi maşına mindi.", "The man got into the car."},
      {"Biz sənin maşınına mindik.", "We got into your car."},
      {"O, avtobusa mindi.", "He got on the bus."},
      {"Məktubu dünən aldım.", "I received the letter yesterday."},
      {"Sən məktub aldın?", "Did you receive a letter?"},
      {"Bu ağıllı qız imtahandan yaxşı qiymət aldı.", "This smart girl got a good grade in the exam."},
      {"Biz Füzuli adına məktəbdə oxuyuruq.", "We study at the school named after Fuzuli."},
      {"Qardaşım universitetdə oxuyur.", "My brother studies at the university."},
  });
}

// "yağış" is the rain; with "yağ" it is the verb "rain" and its subject "it".
TEST_F(ShippedSensesInContext, TheRainAsASubject) {
  expectTranslations({
      {"Yağış dayandı.", "The rain stopped."},
      {"Yağış yağır.", "It is raining."},
      {"Əgər yağış yağmasa, gələcəyəm.", "If it does not rain, I will come."},
      {"Əgər qar yağsa, gəlməyəcəyəm.", "If it snows, I will not come."},
  });
}

// The object of a verb whose subject is an owned noun is indefinite; a weather noun
// with an attribute is one of its kind.
TEST_F(ShippedSensesInContext, IndefiniteArticles) {
  expectTranslations({
      {"Atası ona yeni velosiped aldı.", "His father bought him a new bicycle."},
      {"Atam yeni maşın aldı.", "My father bought a new car."},
      {"Səhər güclü külək əsdi.", "A strong wind blew in the morning."},
      {"Külək əsdi.", "The wind blew."},
      {"Külək dayandı.", "The wind stopped."},
  });
}

// "at" before events and places of work or study; school and work as such take no
// article; a surface keeps "on".
TEST_F(ShippedSensesInContext, AtBeforeEventsAndWorkplaces) {
  expectTranslations({
      {"Uşaqlarınız məktəbdədirlərmi?", "Are your children at school?"},
      {"Atam işdədir.", "My father is at work."},
      {"O, işdə deyil.", "He is not at work."},
      {"O, məktəbdə işləyir.", "He works at the school."},
      {"O, iclasda danışdı.", "He spoke at the meeting."},
      {"O, «Şərq qapısı» qəzetində işləyir.", "He works at the \"Şərq qapısı\" newspaper."},
      {"Mən stansiyada gözlədim.", "I waited at the station."},
      {"Kitab masanın üstündədir.", "The book is on the table."},
  });
}

// Small and big brothers and sisters are younger and older; a finished school takes
// no article unless a word determines it.
TEST_F(ShippedSensesInContext, AgesOfKinAndFinishedSchools) {
  expectTranslations({
      {"Onun ən kiçik qızı məktəbə gedir.", "His youngest daughter goes to school."},
      {"Mənim ən böyük qardaşım həkimdir.", "My oldest brother is a doctor."},
      {"Kiçik bacım gəldi.", "My younger sister came."},
      {"Orta məktəbi bitirdim.", "I finished secondary school."},
      {"Məktəbi keçən il bitirdim.", "I finished school last year."},
      {"O, bu məktəbi bitirib.", "He has finished this school."},
      {"O, işini bitirdi.", "He finished his work."},
  });
}

// A measure up to which a thing is bought, a change by a share, and a price.
TEST_F(ShippedSensesInContext, MeasuresSharesAndPrices) {
  expectTranslations({
      {"Mən iki kiloya qədər üzüm aldım.", "I bought about two kilos of grapes."},
      {"Beş litrə qədər su içdim.", "I drank about five litres of water."},
      {"Qiymət 12,5 faiz artıb.", "The price has increased by 12.5 percent."},
      {"Qiymətlər 10 faiz azaldı.", "The prices decreased by 10 percent."},
      {"Maaşım iyirmi faiz artdı.", "My salary increased by twenty percent."},
      {"Bu ev 50 min manata satılır.", "This house is sold for 50 thousand manats."},
      {"Mən maşını 5000 manata aldım.", "I bought the car for 5000 manats."},
      {"Bu kitab iyirmi manata başa gəldi.", "This book cost twenty manats."},
      {"Bilet on manata başa gəlir.", "The ticket costs ten manats."},
  });
}

// A span "later" from now is "in" that span; of the past it stays "later".
TEST_F(ShippedSensesInContext, SpansFromNow) {
  expectTranslations({
      {"İki gün sonra görüşək.", "Let's meet in two days."},
      {"Üç il sonra qayıdacağam.", "I will return in three years."},
      {"İki gün sonra gəldi.", "He came two days later."},
      {"Bir az sonra zəng edəcəyəm.", "I will call a little later."},
      {"Bir az sonra getdi.", "He went a little later."},
  });
}

// A first name that is also a common word is the name after a title and before a
// surname; a title before a place is the noun.
TEST_F(ShippedSensesInContext, FirstNamesAfterTitles) {
  expectTranslations({
      {"Prezident İlham Əliyev Bakıya gəldi.", "President Ilham Əliyev came to Baku."},
      {"Cənab Kamran Məmmədov gəldi.", "Mr Kamran Məmmədov came."},
      {"Prezident Bakıya gəldi.", "The president came to Baku."},
  });
}

// "evə çat" is getting home, in every person and tense, negated, after a name and in
// a clause of time.
TEST_F(ShippedSensesInContext, ReachingHomeIsGettingHome) {
  expectTranslations({
      {"Biz evə çatdıq.", "We got home."},
      {"Sən evə çatmadın.", "You did not get home."},
      {"Mən evə çatacağam.", "I will get home."},
      {"Uşaqlar evə çatdılar.", "The children got home."},
      {"Əli evə çatdı və yatdı.", "Ali got home and slept."},
      {"Evə çatan kimi zəng et.", "Call as soon as you get home."},
  });
}

// The -(y)ıb of a verb of posture closing the sentence is the state going on now, in
// the singular and the plural, after a name; a verb of another kind keeps the perfect,
// and -(y)ıb linking two verbs stays "and".
TEST_F(ShippedSensesInContext, APostureLeftIsGoingOn) {
  expectTranslations({
      {"Əli stulda oturub.", "Ali is sitting on the chair."},
      {"Uşaqlar divanda oturub.", "The children are sitting on the sofa."},
      {"Qonaqlar gəlib.", "The guests have come."},
      {"Qız oturub kitab oxudu.", "The girl sat and read a book."},
  });
}

}  // namespace
}  // namespace azen::testing
