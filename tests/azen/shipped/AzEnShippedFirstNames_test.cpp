// First names over the shipped tables: a name of the first-name list (flag digit 3
// "2") joins the capitalised surname after it into one name, whose English keeps the
// order, also when the surname has a case.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedFirstNames = ShippedAzEnTest;

TEST_F(ShippedFirstNames, AFirstNameJoinsTheSurnameAfterIt) {
  expectTranslations({
      {"Kamran Məmmədov gəldi.", "Kamran Məmmədov came."},
      {"Orxan Əliyev gəldi.", "Orkhan Əliyev came."},
      {"Ramin Hüseynov getdi.", "Ramin Hüseynov left."},
      {"Anar Rzayev kitab yazdı.", "Anar Rzayev wrote a book."},
      {"Tural Quliyev həkimdir.", "Tural Quliyev is a doctor."},
      {"Mən Elçin Məmmədovu gördüm.", "I saw Elchin Məmmədov."},
  });
}

TEST_F(ShippedFirstNames, ANameInAVowelInsideTheSentenceIsNoDative) {
  // Listed names in -a/-ə keep their last vowel after another word, own with "'s", take
  // their cases, and a woman's name gives "she" to the clause after her reason.
  expectTranslations({
      {"Dünən Musa gəldi.", "Musa came yesterday."},
      {"Dünən Mirzə gəldi.", "Mirza came yesterday."},
      {"Musaya zəng etdim.", "I called Musa."},
      {"Zərifənin kitabı buradadır.", "Zarifa's book is here."},
      {"Musa xəstə olduğu üçün gəlmədi.", "Because Musa was ill, he did not come."},
      {"Aynur xəstə olduğu üçün bu gün dərsə gəlmədi.", "Because Aynur was ill, she did not come to lesson today."},
      {"Leyla yorğun olduğu üçün kitabını oxumadı.", "Because Leyla was tired, she did not read her book."},
  });
}

}  // namespace
}  // namespace azen::testing
