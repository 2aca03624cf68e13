// Ordinal numbers over the shipped tables: the listed ordinals carry the ordinal code
// of a number ("006072"), so the noun-phrase passes make them attributes of the noun
// after them instead of counting it ("the second book", not "the second books").
#include "AzEnBuilders.h"

#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProseduralar.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedOrdinals = ShippedAzEnTest;

TEST_F(ShippedOrdinals, AnOrdinalIsTheAttributeOfItsNoun) {
  expectTranslations({
      {"İkinci kitabı oxudum.", "I read the second book."},
      {"Mən birinci kitabı oxudum.", "I read the first book."},
      {"İkinci qapını açdı.", "He opened the second door."},
      {"Üçüncü dərs başladı.", "The third lesson started."},
      {"Yeddinci gün gəldi.", "The seventh day came."},
  });
  TSoz w;
  AnalyseWord(form("onuncu"), w);
  EXPECT_EQ(w.codes, "006072");
}

}  // namespace
}  // namespace azen::testing
