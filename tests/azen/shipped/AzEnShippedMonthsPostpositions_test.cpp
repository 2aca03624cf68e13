// Months and postpositions through the shipped tables. A month carries a mark of its
// own (not the place mark "m", which the synthesis reads as "in the ..."): "in May",
// never "in the May"; the month name with the word for month ("may ayında") is the
// month. The postpositions of the word list, also "dək", "sayəsində", "ardınca" and
// "əvəzinə", come before their noun phrase.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedMonthsPostpositions : public ShippedAzEnTest {};

TEST_F(ShippedMonthsPostpositions, AMonthIsNeverInTheMonth) {
  expectTranslations({
      {"O, mayda gəldi.", "He came in May."},
      {"Uşaqlar may ayında məktəbə getdi.", "The children went to school in May."},
      {"Biz may ayında dənizə gedəcəyik.", "We will go to the sea in May."},
      {"May ayı gəldi.", "May came."},
      {"İyun ayından işləyirəm.", "I work from June."},
      // Before the genitive the month word joins the date rules.
      {"May ayının beşində gəldi.", "He came on the fifth of May."},
  });
  for (const char* sentence : {"May ayı gəldi.", "O, may ayı gəldi.", "Mən mayda işlədim."})
    EXPECT_EQ(translatedText(sentence).find("the May"), std::string::npos) << sentence;
}

TEST_F(ShippedMonthsPostpositions, PostpositionsBeforeTheirNounPhrase) {
  expectTranslations({
      {"Biz axşama dək işlədik.", "We worked until the evening."},
      {"Sənin sayəsində qazandım.", "I won thanks to you."},
      {"O, atasının ardınca getdi.", "He went after his father."},
      {"O, qardaşının əvəzinə gəldi.", "He came instead of his brother."},
      {"Mən kitab əvəzinə jurnal aldım.", "I bought a magazine instead of the book."},
      // A postposition phrase before a noun follows it in English.
      {"Mən uşaqlar üçün kitab aldım.", "I bought a book for the children."},
  });
}

}  // namespace
}  // namespace azen::testing
