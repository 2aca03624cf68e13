// Relative clauses, orders and measure phrases over the shipped tables, through
// `TranslateAzEn`: a participle before a noun becomes an English relative clause with
// the words it governs after its verb; an order at the end of a clause gets its
// negation, its pronoun objects right after the verb and "please" in front; a number,
// a measure noun and a noun are one noun ("a glass of water").
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

namespace azen::testing {
namespace {

class ShippedRelativesOrders : public ShippedAzEnTest {};

TEST_F(ShippedRelativesOrders, ParticipleBeforeANounIsARelativeClause) {
  expectTranslations({
      // -dığ- with its person: "which" + that person + the past.
      {"Oxuduğum kitabı gördün.", "You saw the book which I read."},
      {"Bizim gördüyümüz filmi sevirəm.", "I love the film which we saw."},
      {"Oxumadığım kitabı gördün.", "You saw the book which I did not read."},
      // -acağ- tells of what is to come; an attribute stays before the noun.
      {"Oxuyacağım kitabı gördün.", "You saw the book which I will read."},
      {"Oxuduğum maraqlı kitabı gördün.", "You saw the interesting book which I read."},
      // The dative pronoun it governs comes after its verb.
      {"Mənə verdiyin kitabı oxudum.", "I read the book which you gave me."},
      // A genitive names the subject, also with a possessive of its own.
      {"Onun yazdığı məktub gəldi.", "The letter which he wrote came."},
      {"Qızın yazdığı məktubu oxudum.", "I read the letter which the girl wrote."},
      {"Atamın verdiyi pul", "The money which my father gave"},
      {"Dünən gördüyüm qız gəldi.", "The girl who I saw yesterday came."},
      // -an: "who" for persons; a present, but the verbs of coming and going tell
      // of the one who came.
      {"Gələn adam oturdu.", "The man who came sat."},
      {"Gələn adamı gördüm.", "I saw the man who came."},
      {"Burada yaşayan qadın gəldi.", "The woman who lives here came."},
      {"Gəlməyən tələbə gəldi.", "The student who did not come came."},
      // "olan" is "which is", agreeing with its noun.
      {"Evdə olmayan adam gəldi.", "The man who is not at home came."},
      {"Burada olan uşaqlar gəldilər.", "The children who are here came."},
      // The noun of a verb without an object is its place or time; a noun with a
      // homonym keeps its reading.
      {"Gəldiyim gün", "The day when I came"},
      {"İşlədiyim şəhər", "The city where I worked"},
      // A plural genitive subject.
      {"Onların oxuduğu kitablar", "The books which they read"},
      // A bare noun before a verb that takes an object is its object.
      {"Kitab oxuyan tələbə gəldi.", "The student who reads a book came."},
      // A plural noun is inflected, not the end of the clause.
      {"Bağda oynayan uşaqlar güləşirlər.", "The children who play in the garden wrestle."},
      {"Yazdığım məktubları oxudun.", "You read the letters which I wrote."},
      // A relative clause inside another one.
      {"Mənə verdiyin kitabı oxuyan qız gəldi.", "The girl who reads the book which you gave me came."},
  });
}

TEST_F(ShippedRelativesOrders, WordsThatStayOutOfTheRelativeClause) {
  // A person before the participle is the sentence's subject, not its object.
  const std::string girl = translatedText("Oğlan oxuyan qızı gördü.");
  EXPECT_TRUE(girl.ends_with("saw the girl who reads.")) << girl;
  // A nominative pronoun before it is the subject of the sentence.
  EXPECT_EQ(translatedText("Mən oxuduğum kitabı sevirəm."), "I love the book which I read.");
  // An unknown word after the participle is no noun it qualifies.
  const std::string name = translatedText("Gələn Rəşid oturdu.");
  EXPECT_EQ(name.find("who"), std::string::npos) << name;
}

TEST_F(ShippedRelativesOrders, OrdersTakeTheirObjectsAfterTheVerb) {
  expectTranslations({
      {"Getmə!", "Do not go!"},
      {"Qapını açma!", "Do not open the door!"},
      {"Pəncərəni açmayın.", "Do not open the window."},
      {"Ona baxma!", "Do not look at him!"},
      // A consonant stem's plural order the look-up reads as a genitive.
      {"Bizə danışın.", "Tell us."},
      {"Mənə deyin.", "Tell me."},
      // The listed order, not its homonym (gəlin "bride").
      {"Gəlin!", "Come!"},
      {"Zəhmət olmasa, gəlin.", "Please come."},
      {"Zəhmət olmasa, oturun.", "Please sit."},
      {"Lütfən, oturun.", "Please sit."},
      {"Çörəyi mənə ver.", "Give me the bread."},
      {"Kitabı ona verin.", "Give him the book."},
      {"Mənə bax!", "Look at me!"},
      // The dative pronoun before the accusative one.
      {"Bunu mənə ver.", "Give me this."},
      {"Buraya gəl.", "Come here."},
      {"Bizə gəlin.", "Come to us."},
      // "Please" after the order keeps its place and its comma.
      {"Qapını bağla, zəhmət olmasa.", "Close the door, please."},
  });
}

// "xahiş edirəm" (I ask) around an order is "please", as "zəhmət olmasa" is ("I do a
// request, ..." was the fault).
TEST_F(ShippedRelativesOrders, XahisEdiremIsPlease) {
  expectTranslations({
      {"Xahiş edirəm, pəncərəni açın.", "Please, open the window."},
      {"Pəncərəni açın, xahiş edirəm.", "Open the window, please."},
      {"Xahiş edirəm.", "Please."},
      // After the one asked, in the ablative, it is the verb ("From you please." was the
      // fault).
      {"Sizdən xahiş edirəm.", "I do a request from you."},
  });
}

TEST_F(ShippedRelativesOrders, PronounsInTheDativeOrAccusativeAreObjects) {
  expectTranslations({
      {"Onu gördüm.", "I saw him."},
      {"Biz onları gördük.", "We saw them."},
      {"Mən səni sevirəm.", "I love you."},
      // The subject keeps its form.
      {"Mən onu tanımadım.", "I did not know him."},
  });
}

TEST_F(ShippedRelativesOrders, MeasurePhrasesAreOneNoun) {
  expectTranslations({
      {"Zəhmət olmasa, mənə bir stəkan su verin.", "Please give me a glass of water."},
      {"Mənə iki fincan çay verin.", "Give me two cups of tea."},
      {"Mənə bir parça çörək ver.", "Give me a piece of bread."},
      {"Bir şüşə süd gətir.", "Bring a bottle of milk."},
      {"Mən bir stəkan su içdim.", "I drank a glass of water."},
      {"O, iki fincan çay içdi.", "He drank two cups of tea."},
      {"Mənə bir parça çörək və bir stəkan su verin.", "Give me a piece of bread and a glass of water."},
      // The dictionary's own plural of the measure noun.
      {"İki kilo şəkər aldım.", "I bought two kilos of sugar."},
      // A case on the noun brings its own article.
      {"Bir stəkan suyu iç.", "Drink the glass of water."},
  });
  // An unknown word after the measure noun may be a verb: no "of" before it.
  const std::string broke = translatedText("Bir stəkan sındı.");
  EXPECT_EQ(broke.find(" of "), std::string::npos) << broke;
}

}  // namespace
}  // namespace azen::testing
