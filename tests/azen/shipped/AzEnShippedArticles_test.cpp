// English articles over the shipped tables: a bare noun takes "the" as the subject and
// "a"/"an" as the object right before its verb (nothing for a plural or a mass noun),
// "bir" is the indefinite article wherever the noun stands, and a noun that a name,
// possessive, demonstrative, number or genitive already determines takes none.
#include "AzEnBuilders.h"

#include "azen/analysis/AnalyseAzClausePasses.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedArticles : public ShippedAzEnTest {};

TEST_F(ShippedArticles, SubjectTakesTheAndBareObjectTakesA) {
  expectTranslations({
      {"Oğlan kitab oxuyur.", "The boy reads a book."},
      {"Qız məktub oxudu.", "The girl read a letter."},
      {"Qoca qadın tək yaşayır.", "The old woman lives alone."},
      {"Pişik stulun altında yatır.", "The cat sleeps under the chair."},
      {"Uşaqlar bağda oynayırlar.", "The children play in the garden."},
      {"Qatar saat səkkizdə gəlir.", "The train comes at eight."},
      // The object before the verb, an adjective joined to it; "an" before a vowel.
      {"Atam qırmızı maşın sürür.", "My father drives a red car."},
      {"Dostum maraqlı kitab oxuyur.", "My friend reads an interesting book."},
      // The verb's person ending is the subject: the bare noun is its object, also
      // of a verb the word list does not mark as taking one.
      {"Mən kitab oxuyuram.", "I read a book."},
      {"Biz yeni ev aldıq.", "We bought a new house."},
      {"Qardaşım alma yeyir.", "My brother eats an apple."},
  });
}

TEST_F(ShippedArticles, PluralAndMassObjectsStayBare) {
  expectTranslations({
      {"Mən kitablar oxuyuram.", "I read books."},
      {"Anam çörək bişirir.", "My mother bakes bread."},
      {"Biz su içirik.", "We drink water."},
      {"Uşaq süd içir.", "The child drinks milk."},
      // The imperative's subject is its addressee.
      {"Kitab oxu.", "Read a book."},
  });
}

TEST_F(ShippedArticles, TheObjectOfLikingNamesItsKind) {
  expectTranslations({
      // A plural or mass object of a verb of liking is the kind: its accusative brings
      // no "the", also with a degree adverb before the verb.
      {"Mən kitabları sevirəm.", "I love books."},
      {"Biz musiqini sevirik.", "We love music."},
      {"Mən çayı xoşlayıram.", "I like tea."},
      {"Uşaqlar almaları çox sevirlər.", "The children love apples very much."},
      {"Mən böyük itləri sevirəm.", "I love big dogs."},
      {"Mən rok musiqisini sevirəm.", "I love rock music."},
      // A countable singular is the one thing, and a mass noun with an attribute may
      // be the portion at hand; a determiner keeps its place.
      {"O, isti çayı sevmir.", "He does not love the hot tea."},
      {"O, kitabı sevir.", "He loves the book."},
      {"Mən bu kitabları sevirəm.", "I love these books."},
      {"Mən onun kitablarını sevirəm.", "I love his books."},
      // Other verbs keep the definite object.
      {"Mən almaları yedim.", "I ate the apples."},
      // The plural in the ablative before a verb of fear is the kind feared; the
      // singular and the ablative of other verbs keep "the".
      {"Mən itlərdən qorxuram.", "I am afraid of dogs."},
      {"Mən itdən qorxuram.", "I am afraid of the dog."},
      {"Biz itlərdən qaçdıq.", "We ran from the dogs."},
  });
}

TEST_F(ShippedArticles, CoordinatedSubjectsEachTakeThe) {
  expectTranslations({
      {"Qızlar və oğlanlar gəldilər.", "The girls and the boys came."},
      {"Qızlar və oğlanlar mahnı oxudular.", "The girls and the boys sang a song."},
  });
}

TEST_F(ShippedArticles, BirIsTheIndefiniteArticle) {
  expectTranslations({
      {"Biz kiçik bir kənddə yaşayırıq.", "We live in a small village."},
      {"Anam böyük bir xəstəxanada işləyir.", "My mother works in a big hospital."},
      {"Onlar yeni bir ev tikirlər.", "They build a new house."},
      {"Bir oğlan gəldi.", "A boy came."},
      {"Mən bir saat gözlədim.", "I waited an hour."},
      // "bir" goes with the measure; what is measured takes none.
      {"Bir stəkan süd içdim.", "I drank a glass of milk."},
  });
}

TEST_F(ShippedArticles, DeterminedNounsTakeNoArticle) {
  expectTranslations({
      // Possessive, demonstrative, number.
      {"Qardaşım gəldi.", "My brother came."},
      {"Mən bu kitabı oxudum.", "I read this book."},
      {"Müəllimimiz yavaş danışır.", "Our teacher speaks slowly."},
      // A time of day named by a bare noun is an adverb.
      {"Qız axşam gəldi.", "The girl came in the evening."},
      {"Səhər qatar gəldi.", "The train came in the morning."},
  });
}

TEST_F(ShippedArticles, ExistenceAndAbsence) {
  // Existence makes its noun indefinite, absence leaves it bare; a number
  // determines its noun.
  expectTranslations({
      {"Masanın üstündə bir kitab var.", "There is a book on the table."},
      {"Stolun yanında bir çanta var.", "There is a bag beside the table."},
      {"Bu gün məktəbdə dərs yoxdur.", "There is no lesson at school today."},
      {"Sinifdə otuz şagird var.", "There are thirty pupils in the class."},
  });
}

// The article word by the sound its noun begins with.
TEST(IndefiniteArticle, ByTheFirstSound) {
  const struct {
    const char16_t* english;
    const char16_t* article;
  } cases[] = {
      {u"book", u"a"},         {u"apple", u"an"},       {u"old woman", u"an"},
      {u"university", u"a"},   {u"hour", u"an"},        {u"  egg", u"an"},
      {u"European city", u"a"}, {u"Interesting book", u"an"}, {u"", u"a"},
  };
  for (const auto& c : cases)
    EXPECT_EQ(passes::IndefiniteArticle(c.english), c.article) << std::u16string(c.english).size();
}

// The dative of "gir", "qoşul" and "zəng et" is the English direct object with its
// article; of "ver", "yaz" and "göndər" the person it goes to.
TEST_F(ShippedArticles, DativeObjectsAndRecipients) {
  expectTranslations({
      {"O, evə girdi.", "He entered the house."},
      {"O, kluba qoşuldu.", "He joined the club."},
      {"O, mənim otağıma girdi.", "He entered my room."},
      {"Mən anama zəng etdim.", "I called my mother."},
      {"Anar Leylaya zəng etdi.", "Anar called Leyla."},
      {"Mən kitabı müəllimə verdim.", "I gave the book to the teacher."},
      {"Mən məktubu dostuma yazdım.", "I wrote the letter to my friend."},
      {"Anar evə getdi.", "Anar went home."},
  });
}

}  // namespace
}  // namespace azen::testing
