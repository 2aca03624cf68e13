// First names that are also common words, sums of money in two units and prices, the
// senses of "hesab" and "izlə" by their neighbours, a verb phrase's dative object after a
// subject, and adjectives with the case they govern, over the shipped tables.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedNamesMoneyAndSenses = ShippedAzEnTest;

// A first name that is also a word: the name as the subject of a person's deed, in a
// person's case, beside another name, before a title or a person as its predicate;
// capitalised inside a sentence always.
TEST_F(ShippedNamesMoneyAndSenses, AFirstNameThatIsAlsoAWordIsTheNameWhereAPersonIsMeant) {
  expectTranslations({
      {"Lalə mənə bir hədiyyə verdi.", "Lalə gave me a present."},
      {"Gül bu gün gəlmədi.", "Gül did not come today."},
      {"Ulduz məktəbdə işləyir.", "Ulduz works at the school."},
      {"Bahar bizə məktub yazdı.", "Bahar wrote us a letter."},
      {"Aslan sabah Bakıya gedəcək.", "Aslan will go to Baku tomorrow."},
      {"Polad işləmir.", "Polad does not work."},
      {"Lalənin qardaşı həkimdir.", "Lalə's brother is a doctor."},
      {"Ulduzla kinoya getdik.", "We went to the cinema with Ulduz."},
      {"Mən Lalə ilə danışdım.", "I spoke with Lalə."},
      {"Dünən Arzu və Ümid bizə gəldilər.", "Arzu and Ümid came to us yesterday."},
      {"Mələk mənim bacımdır.", "Mələk is my sister."},
      {"Aydın müəllim bizə dərs deyir.", "Mr Aydın teaches us."},
      {"Lalə Məmmədova bizə gəldi.", "Lalə Məmmədova came to us."},
      {"Nərgiz anasına zəng etdi.", "Nargiz called her mother."},
      {"Arzunun ad günü bazar günüdür.", "Arzu's birthday is Sunday."},
      {"Ulduzun maşını yenidir.", "Ulduz's car is new."},
      {"Dəniz hələ evə gəlməyib.", "Dəniz has not come home yet."},
      {"Lalə bu gün işdə deyil.", "Lalə is not at work today."},
      {"Polad məndən razı deyil.", "Polad is not pleased with me."},
      {"Sevinc və Lalə bacıdırlar.", "Sevinc and Lalə are sisters."},
      {"Günay Ulduzla danışır.", "Gunay speaks with Ulduz."},
      {"Kamran Gülə zəng etdi.", "Kamran called Gül."},
      {"Bu gün Lalənin ad günüdür.", "It is Lalə's birthday today."},
      {"Biz Bahara hədiyyə aldıq.", "We bought a present for Bahar."},
      {"Aslan bu il universitetə daxil oldu.", "Aslan entered university this year."},
      {"Ümid bu il universitetə daxil oldu.", "Ümid entered university this year."},
      {"Ulduz Gəncədə yaşayır.", "Ulduz lives in Ganja."},
  });
}

// A name written with the letters of the language takes no article from its case.
TEST_F(ShippedNamesMoneyAndSenses, ANameInTheLettersOfTheLanguageTakesNoArticle) {
  expectTranslations({
      {"Sabah Ümidlə görüşəcəyəm.", "I will meet Ümid tomorrow."},
      {"Sabah Zərnişanla görüşəcəyəm.", "I will meet Zərnişan tomorrow."},
      {"Mən Ülkərə məktub yazdım.", "I wrote a letter to Ülkər."},
      {"Mən Əsmərə zəng etdim.", "I called Əsmər."},
  });
}

// Where no person is meant the word keeps its sense: a plural, a nominal predicate, the
// spring that comes, a count or a determiner before the noun; a bare verb stem alone is
// the order.
TEST_F(ShippedNamesMoneyAndSenses, TheCommonWordStaysWhereNoPersonIsMeant) {
  expectTranslations({
      {"Ulduzlar parlayır.", "The stars shine."},
      {"Dəniz sakit oldu.", "The sea became calm."},
      {"Aslan çox güclü heyvandır.", "The lion is a very powerful animal."},
      {"Gül çox gözəldir.", "The flower is very beautiful."},
      {"Gülün rəngi qırmızıdır.", "The color of the flower is red."},
      {"Dənizin suyu soyuqdur.", "The water of the sea is cold."},
      {"Bahar gəldi.", "The spring came."},
      {"O, mənə bir gül verdi.", "He gave me a flower."},
      {"Gül!", "Laugh!"},
      {"O güldü.", "He laughed."},
      {"Yaz!", "Write!"},
  });
}

// A sum in two units is one amount in the written order, as the price in the dative,
// as a predicate and after "oldu" (came to); a price before the thing bought follows it.
TEST_F(ShippedNamesMoneyAndSenses, SumsInTwoUnitsAndPrices) {
  expectTranslations({
      {"Hesab otuz iki manat əlli qəpik oldu.", "The bill came to thirty-two manats fifty qapiks."},
      {"Çörək bir manat əlli qəpikdir.", "The bread is one manat fifty qapiks."},
      {"Kitab on beş manat qırx qəpik idi.", "The book was fifteen manats forty qapiks."},
      {"Bilet üç manat iyirmi qəpik dəyər.", "The ticket costs three manats twenty qapiks."},
      {"Mən bu köynəyi beş manat əlli qəpiyə aldım.", "I bought this shirt for five manats fifty qapiks."},
      {"Mənə iyirmi qəpik lazımdır.", "I need twenty qapiks."},
      {"O, beş manata su aldı.", "He bought water for five manats."},
      {"Mən iki dollara su aldım.", "I bought water for two dollars."},
      {"Mən on manata iki kitab aldım.", "I bought two books for ten manats."},
      {"Mən beş manata təzə çörək aldım.", "I bought fresh bread for five manats."},
      {"O, maşını on min manata satdı.", "He sold the car for ten thousand manats."},
  });
}

// "hesab" is the bill one pays or brings, the account one opens or closes at a bank and
// the score of a game.
TEST_F(ShippedNamesMoneyAndSenses, BillAccountOrScore) {
  expectTranslations({
      {"Hesabı ödədik.", "We paid the bill."},
      {"Hesabı ödəmədik.", "We did not pay the bill."},
      {"Ofisiant hesabı gətirdi.", "The waitress brought the bill."},
      {"Zəhmət olmasa, hesabı gətirin.", "Please bring the bill."},
      {"Mən bankda hesab açdım.", "I opened an account at the bank."},
      {"O, bankda yeni hesab açdı.", "He opened a new account at the bank."},
      {"Hesabımı bağladım.", "I closed my account."},
      {"Siz hesab açmısınız?", "Have you opened an account?"},
  });
}

// "izlə" is watching a film, a series, a match or the news; following a person; a time
// adverbial before the bare thing watched takes nothing of its article.
TEST_F(ShippedNamesMoneyAndSenses, WatchingOrFollowing) {
  expectTranslations({
      {"Onlar bütün gecə film izləyirdilər.", "They were watching a film all night."},
      {"Onlar bütün gecə mahnı oxuyurdular.", "They were singing a song all night."},
      {"Sən bu serialı izləyirsən?", "Are you watching this series?"},
      {"Atam hər gün xəbərləri izləyir.", "My father watches the news every day."},
      {"Mən matçı izləmədim.", "I did not watch the match."},
      {"Polis onu izləyirdi.", "The police officer was following him."},
      {"Həftədə iki dəfə idmana gedirəm.", "I go to the gym twice a week."},
      {"O, hər səhər idmana gedir.", "He goes to the gym every morning."},
  });
}

// The dative of "zəng et" and "kömək et" is the English object in every tense, also when
// the subject stands before the phrase.
TEST_F(ShippedNamesMoneyAndSenses, APhraseDativeIsTheObjectInEveryTense) {
  expectTranslations({
      {"O, anasına zəng vurdu.", "He called his mother."},
      {"O, hər axşam anasına zəng edir.", "He calls his mother every evening."},
      {"O hər axşam anasına zəng vurur.", "He calls his mother every evening."},
      {"Mən hər gün nənəmə zəng edirəm.", "I call my grandma every day."},
      {"Biz müəllimə kömək edirik.", "We help the teacher."},
      {"O, anasına zəng etmir.", "He does not call his mother."},
      {"Sən atana zəng edirsən?", "Do you call your father?"},
  });
}

// An adjective takes the preposition of the case it governs; an ablative before another
// adjective stays the comparison.
TEST_F(ShippedNamesMoneyAndSenses, AnAdjectiveTakesThePrepositionOfItsCase) {
  expectTranslations({
      {"Mən heç kimə qəzəbli deyiləm.", "I am not angry with anybody."},
      {"O, mənə qəzəblidir.", "He is angry with me."},
      {"Müəllim çox qəzəbli idi.", "The teacher was very angry."},
      {"O, səndən razıdır.", "He is pleased with you."},
      {"Anam məndən çox razıdır.", "My mother is very pleased with me."},
      {"Mən imtahana hazıram.", "I am ready for the exam."},
      {"Biz səfərə hazırıq.", "We are ready for the trip."},
      {"O, məndən böyükdür.", "He is bigger than me."},
      {"Bu ev o evdən böyükdür.", "This house is bigger than that house."},
  });
}

// "yolda" of a deed is on the way; a road named by a word before it, or what is on the
// road, keeps the road; playing or stopping there too.
TEST_F(ShippedNamesMoneyAndSenses, OnTheWayOrOnTheRoad) {
  expectTranslations({
      {"Məktəbə gedəndə yolda köhnə dostumu gördüm.", "When I went to school, I saw my old friend on the way."},
      {"O, yolda çörək aldı.", "He bought bread on the way."},
      {"Biz yolda danışdıq.", "We spoke on the way."},
      {"Evə qayıdanda yolda Lalə ilə görüşdüm.", "When I returned home, I met Lalə on the way."},
      {"Yolda maşın var.", "There is a car in the road."},
      {"Uşaqlar yolda oynayırlar.", "The children play in the road."},
      {"Maşın yolda dayandı.", "The car stopped in the road."},
  });
}

// Lessons one does are homework, with the owner the possessive names; a school class
// with its number is the grade one is in, and reading a book in the class stays
// reading.
TEST_F(ShippedNamesMoneyAndSenses, HomeworkAndTheGradeOneIsIn) {
  expectTranslations({
      {"Anam yemək bişirəndə mən dərslərimi edirdim.", "When my mother was cooking, I was doing my homework."},
      {"O, dərslərini etmədi.", "He did not do his homework."},
      {"Qız dərslərini edir.", "The girl does her homework."},
      {"Biz dərslərimizi etdik.", "We did our homework."},
      {"Müəllim bizə dərs deyir.", "The teacher teaches us."},
      {"Dərs saat doqquzda başlayır.", "The lesson starts at nine."},
      {"Qızım səkkizinci sinifdə oxuyur.", "My daughter is in the eighth grade."},
      {"O, beşinci sinifdə oxumur.", "He is not in the fifth grade."},
      {"Biz eyni sinifdə oxuyurduq.", "We were in the same grade."},
      {"Qardaşım onuncu sinifdə oxuyacaq.", "My brother will be in the tenth grade."},
      {"Mən sinifdə kitab oxuyuram.", "I read a book in the class."},
      {"Bacım ikinci kursda oxuyur.", "My sister studies in the second course."},
  });
}

// A verb that is "be" and a word agrees with a plural noun subject in the present, with
// its negation after "are".
TEST_F(ShippedNamesMoneyAndSenses, BeAndAWordAfterAPluralNoun) {
  expectTranslations({
      {"Uşaqlar itdən qorxurlar.", "The children are afraid of the dog."},
      {"Qızlar itdən qorxur.", "The girls are afraid of the dog."},
      {"Uşaqlar itdən qorxmurlar.", "The children are not afraid of the dog."},
      {"Uşaqlar həmişə itdən qorxmurlar.", "The children are not always afraid of the dog."},
      {"Uşaqlar altıncı sinifdə oxuyurlar.", "The children are in the sixth grade."},
      {"Uşaqlar itdən qorxacaqlar.", "The children will be afraid of the dog."},
      {"Uşaqlar itdən qorxurdular.", "The children were afraid of the dog."},
      {"Onlar itdən qorxurlar.", "They are afraid of the dog."},
  });
}

}  // namespace
}  // namespace azen::testing
