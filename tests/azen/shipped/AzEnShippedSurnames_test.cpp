// Surnames over the shipped tables: a woman's surname in -ova after her first name is
// her name, not a man's surname in -ov with the dative (after a man's first name it
// still is that dative); a surname keeps its own ending before a case ending
// ("Əhmədovanı" is Əhmədova + the accusative), and one in -lı or -zadə is a name
// whole.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedSurnames = ShippedAzEnTest;

TEST_F(ShippedSurnames, AWomansSurnameAfterHerFirstNameIsNoDative) {
  expectTranslations({
      {"Leyla Həsənova gəldi.", "Leyla Həsənova came."},
      {"Aysel Məmmədova həkimdir.", "Aysel Məmmədova is a doctor."},
      {"Leyla Sadıqova müəllimdir.", "Leyla Sadıqova is a teacher."},
      {"Günel Quliyeva müəllimdir.", "Gunel Quliyeva is a teacher."},
      // After a man's first name the -a is the dative.
      {"Biz Orxan Həsənova zəng etdik.", "We called Orkhan Həsənov."},
  });
}

TEST_F(ShippedSurnames, ASurnameKeepsItsEndingBeforeACase) {
  expectTranslations({
      {"Mən Nigar Əhmədovanı tanıyıram.", "I know Nigar Əhmədova."},
      {"Günel Rüstəmovanın evi böyükdür.", "Gunel Rüstəmova's house is big."},
      {"Aysel Babayevaya məktub yazdım.", "I wrote a letter to Aysel Babayeva."},
      {"Ramin Səfərli gəldi.", "Ramin Səfərli came."},
      {"Elvin Mirzəlinin kitabı buradadır.", "Elvin Mirzəli's book is here."},
      {"Mən Tural Əlizadəni gördüm.", "I saw Tural Əlizadə."},
  });
}

}  // namespace
}  // namespace azen::testing
