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

}  // namespace
}  // namespace azen::testing
