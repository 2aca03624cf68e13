// Numbers in words over the shipped tables: the ordinal ending -(ı)ncı is read on any
// number word (the word list holds no ordinal), so every ordinal carries the ordinal
// code and its noun stays singular; a number spelled in several words is one number,
// its ordinal included, and a year spelled out reads as the year.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedNumberWords = ShippedAzEnTest;

TEST_F(ShippedNumberWords, TheOrdinalEndingIsReadOnEveryNumberWord) {
  expectWordForms({
      {"birinci", "bir", "first", "006072"},
      {"altıncı", "altı", "sixth", "006072"},
      {"doqquzuncu", "doqquz", "ninth", "006072"},
      {"iyirminci", "iyirmi", "twentieth", "006072"},
      {"qırxıncı", "qırx", "fortieth", "006072"},
      {"səksəninci", "səksən", "eightieth", "006072"},
      {"yüzüncü", "yüz", "hundredth", "006072"},
      {"ikincisi", "iki", "second", "006072053"},
      // Only a number takes it: a noun or an adjective ending so stays itself.
      {"narıncı", "narıncı", "orange", "004"},
  });
  expectTranslations({
      {"Otuzuncu səhifəni açın.", "Open the thirtieth page."},
      {"Biz iyirminci əsrdə yaşamadıq.", "We did not live in the twentieth century."},
      {"Altıncı qapı açıqdır.", "The sixth door is open."},
  });
}

TEST_F(ShippedNumberWords, ANumberInSeveralWordsIsOneNumber) {
  expectTranslations({
      {"Mən qırx iki kitab aldım.", "I bought forty-two books."},
      {"Əlli yeddi alma aldıq.", "We bought fifty-seven apples."},
      {"Kitabxanada iki yüz on kitab var.", "There are two hundred and ten books in the library."},
      {"Biz yüz səksən dörd manat verdik.", "We gave one hundred and eighty-four manats."},
  });
}

TEST_F(ShippedNumberWords, AnOrdinalInSeveralWordsIsTheAttributeOfItsNoun) {
  expectTranslations({
      {"Qırx ikinci səhifəni oxudum.", "I read the forty-second page."},
      {"O, on birinci sinifdə oxuyur.", "He is in the eleventh grade."},
      {"Yetmiş üçüncü otaq boşdur.", "The seventy-third room is empty."},
      {"Biz iki min on beşinci ildə Gəncədə yaşadıq.", "We lived in Ganja in 2015."},
  });
}

}  // namespace
}  // namespace azen::testing
