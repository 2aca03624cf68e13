// "o" before a word a demonstrative does not qualify is the pronoun "he": before a
// time adverbial the time qualifiers made ("hər gün", "keçən il") and before a name,
// as before a verb or an adverb; also before an owned object, before "bir" and before
// the adjective of "ol".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedDemonstratives = ShippedAzEnTest;

TEST_F(ShippedDemonstratives, OBeforeATimeAdverbialOrANameIsHe) {
  expectTranslations({
      {"O hər gün gəlir.", "He comes every day."},
      {"O hər səhər qaçır.", "He runs every morning."},
      {"O hər axşam kitab oxuyur.", "He reads a book every evening."},
      {"O keçən il gəldi.", "He came last year."},
      {"O bu gün gəlmədi.", "He did not come today."},
      {"O Bakıya getdi.", "He went to Baku."},
      {"O Kamranı gördü.", "He saw Kamran."},
  });
}

TEST_F(ShippedDemonstratives, OBeforeAnOwnedObjectBirOrTheComplementOfBeIsHe) {
  expectTranslations({
      // An owned noun in a case other than the genitive, with or without its genitive
      // pronoun, or a noun after "bir": "o" that opens the clause is its subject.
      {"O mənim kitabımı götürdü.", "He took my book."},
      {"O onun maşınını sürdü.", "He drove his car."},
      {"O bizim evimizə gəldi.", "He came to our house."},
      {"O bir alma yedi.", "He ate an apple."},
      // An adjective before a form of "ol" is its complement, no attribute.
      {"O xoşbəxt olacaq.", "He will be happy."},
      {"O yorğun olur.", "He is tired."},
      {"O gözəl olmayacaq.", "He will not be beautiful."},
      // After a subject of its own "o" points at the noun.
      {"Mən o bir kitabı aldım.", "I bought that book."},
  });
}

// Before a noun and an adjective predicate "o" qualifies the noun: the subject is the
// noun phrase, no word of it lost ("He is good." was the noun dropped).
TEST_F(ShippedDemonstratives, OBeforeANounAndAnAdjectivePredicateIsThat) {
  expectTranslations({
      {"O ev böyükdür.", "That house is big."},
      {"O maşın qırmızıdır.", "That car is red."},
      {"O kitablar yaxşıdır.", "Those books are good."},
      {"O yaxşıdır.", "He is good."},
  });
}

// "o" as the subject of a noun predicate: "it" before a thing, "she" before a female
// person, "he" before another person.
TEST_F(ShippedDemonstratives, OBeforeANounPredicateIsItSheOrHe) {
  expectTranslations({
      {"O kitabdır.", "It is a book."},
      {"O yaxşı kitabdır.", "It is a good book."},
      {"O sənin maşınındır.", "It is your car."},
      {"O mənim anamdır.", "She is my mother."},
      {"O, çox gözəl qadın idi.", "She was a very beautiful woman."},
      {"O həkimdir.", "He is a doctor."},
      {"O mənim dostumdur.", "He is my friend."},
      {"O Anardır.", "He is Anar."},
      {"O Leyladır.", "She is Leyla."},
      {"O nədir?", "What is that?"},
      // Before the owners of the predicate, and never before a place.
      {"O mənim qardaşımın dostudur.", "He is my brother's friend."},
      {"O bizim evimizin qapısıdır.", "It is the door of our house."},
      {"O qardaşımın kitabını oxudu.", "He read my brother's book."},
      {"O, indi parkdadır.", "He is in the park now."},
  });
}

// Before a number in a case, a number and a span of time, or a number and the object
// of a verb, "o" opens the clause as its subject; before a number and the subject of
// the verb or of a copula it points at them, "those" or "these" for more than one, and
// the counted subject takes the plural of "be".
TEST_F(ShippedDemonstratives, OBeforeANumberIsHeUnlessItCountsTheSubject) {
  expectTranslations({
      {"O 5-ə qədər gözlədi.", "He waited until 5."},
      {"O beşə qədər saydı.", "He counted until five."},
      {"O üç gün gözlədi.", "He waited three days."},
      {"O iki saat işlədi.", "He worked two hours."},
      {"O beş kitab aldı.", "He bought five books."},
      {"O 3 alma yedi.", "He ate 3 apples."},
      {"O iki qız gəldi.", "Those two girls came."},
      {"Mən o beş kitabı aldım.", "I bought those five books."},
      {"Bu beş kitab yaxşıdır.", "These five books are good."},
      {"Beş kitab yaxşıdır.", "Five books are good."},
      {"Bir kitab yaxşıdır.", "A book is good."},
  });
}

TEST_F(ShippedDemonstratives, HeminPointsAndOVaxtIsThen) {
  // "həmin" (that same) is a determiner of its own, no "hə" with endings; "o vaxt" and
  // "həmin vaxt" are "then", no subject.
  expectTranslations({
      {"Həmin restoran çox bahadır.", "That restaurant is very expensive."},
      {"Həmin gün yağış yağırdı.", "It was raining that day."},
      {"Mən həmin adamı tanıyıram.", "I know that man."},
      {"O vaxt mən evdə idim.", "I was at home then."},
      {"Həmin vaxt o Bakıda yaşayırdı.", "He was living in Baku then."},
      {"O vaxt gələcəyəm.", "I will come then."},
      {"O, vaxtında gəlmədi.", "He did not come on time."},
  });
}

}  // namespace
}  // namespace azen::testing
