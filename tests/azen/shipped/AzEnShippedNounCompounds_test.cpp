// Noun compounds over the shipped tables: a bare noun right before a noun with a
// possessive ending ("maşın qapısı" the car door) is one noun phrase wherever it stands,
// with the article, number and case English gives a plain noun; a genitive or a
// possessive before it owns the whole compound; "bağlı" after a subject is "closed".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedNounCompounds = ShippedAzEnTest;

TEST_F(ShippedNounCompounds, TheCompoundAsSubject) {
  expectTranslations({
      {"Maşın qapısı açıqdır.", "The car door is open."},
      {"Avtobus dayanacağı uzaqdır.", "The bus stop is far."},
      {"Futbol komandası gəldi.", "The football team came."},
      // The bare -ı of a consonant stem, which the look-up reads as the accusative, is
      // the compound's before a nominal predicate or a verb without an object.
      {"Universitet binası böyükdür.", "The university building is big."},
      {"Şəhər parkı böyükdür.", "The city park is big."},
      {"Məktəb müəllimi xəstədir.", "The school teacher is ill."},
      {"Məktəb müəllimi gəldi.", "The school teacher came."},
      {"Məktəb binası tikildi.", "The school building was built."},
  });
}

TEST_F(ShippedNounCompounds, TheCompoundAsObject) {
  expectTranslations({
      {"Mən avtobus biletini itirdim.", "I lost the bus ticket."},
      {"O, su şüşəsini götürdü.", "He took the water bottle."},
      // Without the accusative it is the indefinite object.
      {"Biz kitab mağazası açdıq.", "We opened a book shop."},
  });
}

TEST_F(ShippedNounCompounds, AGenitiveOrAPossessiveOwnsTheWholeCompound) {
  expectTranslations({
      {"Qardaşımın məktəb çantası yenidir.", "My brother's school bag is new."},
      {"Atamın maşın qapısını açdım.", "I opened my father's car door."},
      {"Bizim futbol komandası uddu.", "Our football team won."},
      {"Onların kitab mağazası bağlıdır.", "Their book shop is closed."},
      // "sənin" before it: the -(ı)n is "your", not the genitive.
      {"Sənin kitab rəfin doludur.", "Your book shelf is full."},
      {"Mənim maşın qapım sınıqdır.", "My car door is broken."},
      // "telefon nömrəni": the -nı after a vowel is "your" with the accusative.
      {"Telefon nömrəni ver.", "Give your phone number."},
      {"Onun telefon nömrəsini bilirəm.", "I know his phone number."},
  });
}

TEST_F(ShippedNounCompounds, APersonFirstHalfWhereThePersonOwnsNothing) {
  expectTranslations({
      {"Qonaq otağı böyükdür.", "The guest room is big."},
      {"Qadın paltarı bahadır.", "The woman dress is expensive."},
      {"Qonaq otağım böyükdür.", "My guest room is big."},
      // The verb's person ending is the subject: the person is no owner.
      {"Qonaq otağında oturduq.", "We sat in the guest room."},
  });
}

TEST_F(ShippedNounCompounds, TheCompoundBeforeAPostpositionAndInACase) {
  expectTranslations({
      {"Biz avtobus dayanacağının yanında gözlədik.", "We waited beside the bus stop."},
      {"Biz universitet binası haqqında danışdıq.", "We talked about the university building."},
      {"Mən kitab mağazasına getdim.", "I went to the book shop."},
      {"Uşaqlar şəhər parkında oynayırlar.", "The children play in the city park."},
      {"Biz kitab mağazamızın yanında gözlədik.", "We waited beside our book shop."},
  });
}

TEST_F(ShippedNounCompounds, TheCompoundAsANounPredicate) {
  expectTranslations({
      {"Bu avtobus dayanacağıdır.", "This is a bus stop."},
      {"O universitet müəllimidir.", "He is a university teacher."},
      {"Bu məktəb binasıdır.", "This is a school building."},
      {"Bu kitab mağazası deyil.", "This is not a book shop."},
      {"Bu bizim futbol komandamızdır.", "This is our football team."},
  });
}

TEST_F(ShippedNounCompounds, ThePluralCompound) {
  expectTranslations({
      {"Maşın qapıları açıqdır.", "The car doors are open."},
      {"Şəhər parkları gözəldir.", "The city parks are beautiful."},
      {"Mən kitab mağazalarını gördüm.", "I saw the book shops."},
      {"Futbol oyunçuları gəldilər.", "The football players came."},
  });
}

TEST_F(ShippedNounCompounds, AFirstHalfOfTwoWords) {
  // "dəmir yol" is the railway before a possessed noun ("dəmir yolu" alone).
  expectTranslations({
      {"Dəmir yol stansiyası uzaqdır.", "The railway station is far."},
      {"Biz dəmir yol stansiyasına getdik.", "We went to the railway station."},
      {"Dəmir yolu uzundur.", "The railway is long."},
      // A compound the dictionary holds whole is possessed after a genitive.
      {"Atamın əmək haqqı artdı.", "My father's wage increased."},
      {"Şəhərin dəmir yolu uzundur.", "The railway of the city is long."},
  });
}

TEST_F(ShippedNounCompounds, ClosedAfterASubject) {
  expectTranslations({
      {"Kitab mağazası bağlıdır.", "The book shop is closed."},
      {"Kitab mağazası bağlı idi.", "The book shop was closed."},
      {"Mağazalar bağlıdır.", "The shops are closed."},
      {"Qapı bağlı deyildi.", "The door was not closed."},
      // A homonym read with the copula written apart keeps it.
      {"Hava yaxşı idi.", "The weather was good."},
  });
}

TEST_F(ShippedNounCompounds, TwoFirstHalvesJoinedByVe) {
  expectTranslations({
      {"Bağda alma və armud ağacları var.", "There are apple and pear trees in the garden."},
      {"Mən kitab və jurnal mağazasına getdim.", "I went to the book and magazine shop."},
  });
}

TEST_F(ShippedNounCompounds, NoCompoundWhereTheNounsAreSubjectAndObject) {
  expectTranslations({
      // Before "my", "our" with a case, or before a genitive, the noun may be the
      // subject: it is where no other subject follows and the predicate is of the
      // third person.
      {"Məktəb evimizdən uzaqdır.", "The school is far from our house."},
      {"Avtobus dayanacağı evimizin qarşısındadır.", "The bus stop is in front of our house."},
      {"Şəhər parkında uşaqlar oynayır.", "The children play in the city park."},
      // A thing noun opening the clause before the definite object of a verb of the
      // third person is its subject.
      {"Pişik siçanı tutdu.", "The cat caught the mouse."},
      {"Şirkət işçiləri topladı.", "The company collected the workers."},
      // A person owns the noun after it; a time of day is an adverb.
      {"Uşaq kitabı oxudu.", "The child read the book."},
      {"Ana uşağını sevir.", "The mother loves her child."},
      {"Külək qapını açdı.", "The wind opened the door."},
      {"Mən səhər kitabı oxudum.", "I read the book in the morning."},
  });
}

TEST_F(ShippedNounCompounds, ADayOpeningTheClauseIsItsTimeBeforeAPersonOrAPlace) {
  expectTranslations({
      {"Həftə sonu dostlarımla görüşdüm.", "I met my friends at the weekend."},
      {"Həftə sonu anamı gördüm.", "I saw my mother at the weekend."},
      {"Həftə sonu qardaşım gəldi.", "My brother came at the weekend."},
      {"Həftə sonu kəndimizə getdik.", "We went to our village at the weekend."},
      {"Həftə sonu dostlarınızla görüşəcəksiniz?", "Will you meet your friends at the weekend?"},
      {"Bazar günü dostlarımla futbol oynadıq.", "We played football with my friends on Sunday."},
      // A thing owned stays the compound's head.
      {"Həftə sonu planlarım dəyişdi.", "My weekend plans changed."},
      {"Ad günü hədiyyəm çox gözəl idi.", "My birthday present was very beautiful."},
  });
}

// A listed compound ("sinif yoldaşı" classmate) keeps its English in the plural, where
// the head takes -lar/-lər before the compound's -(s)ı, and with any person's ending
// and case in place of that -(s)ı.
TEST_F(ShippedNounCompounds, AListedCompoundInThePluralAndWithAPerson) {
  expectTranslations({
      {"Sinif yoldaşlarım gəldi.", "My classmates came."},
      {"Onun sinif yoldaşları gəldi.", "His classmates came."},
      {"İş yoldaşlarım bizə gəldi.", "My colleagues came to us."},
      {"Diş həkimləri gəldi.", "The dentists came."},
      {"Ad günlərinizi unutmuram.", "I do not forget your birthdays."},
      {"Diş fırçalarımız buradadır.", "Our toothbrushes are here."},
      {"Sinif yoldaşlarımla danışdım.", "I spoke with my classmates."},
      {"Mən sinif yoldaşlarıma zəng etdim.", "I called my classmates."},
      {"Mən sinif yoldaşıma zəng etdim.", "I called my classmate."},
      {"Sinif yoldaşınız gəldi?", "Did your classmate come?"},
      {"Sinif yoldaşımın adı Əlidir.", "My classmate's name is Ali."},
  });
}

// "hamısı" and its kin after a noun in the genitive: "all" straight before a
// possessive, "of" before the others; in the accusative the whole is the object.
TEST_F(ShippedNounCompounds, AllOrMostOfAPossessedPlural) {
  expectTranslations({
      {"Sinif yoldaşlarımın hamısı futbolu sevir.", "All my classmates love football."},
      {"Dostlarımın hamısı gəldi.", "All my friends came."},
      {"Qonşularımızın hamısı gəldi.", "All our neighbors came."},
      {"Onun dostlarının hamısı getdi.", "All his friends left."},
      {"Onların uşaqlarının hamısı məktəbə gedir.", "All their children go to school."},
      {"Sinif yoldaşlarımızın çoxu gəlmədi.", "Most of our classmates did not come."},
      {"Məktəb yoldaşlarımın yarısı Bakıda yaşayır.", "Half of my schoolmates live in Baku."},
      {"Kitablarımın hamısını oxudum.", "I read all my books."},
      {"Pulumun hamısını xərclədim.", "I spent all my money."},
      {"Tələbələrin hamısı imtahanı verdi.", "All of the students took an exam."},
  });
}

}  // namespace
}  // namespace azen::testing
