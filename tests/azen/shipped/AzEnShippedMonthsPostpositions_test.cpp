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

// "tərəf" and "doğru" after a dative are "toward", also after a possessed dative of the
// third person; "doğru" elsewhere keeps its adjective.
TEST_F(ShippedMonthsPostpositions, DirectionPostpositionsAfterADative) {
  expectTranslations({
      {"Uşaq anasına tərəf qaçdı.", "The child ran toward his mother."},
      {"Qız atasına tərəf getdi.", "The girl went toward her father."},
      {"Uşaqlar müəllimlərinə tərəf qaçdılar.", "The children ran toward their teachers."},
      {"Mən dostuma tərəf getdim.", "I went toward my friend."},
      {"O, mənə tərəf gəldi.", "He came toward me."},
      {"O, dənizə doğru baxdı.", "He looked toward the sea."},
      {"Biz dənizə doğru getdik.", "We went toward the sea."},
      {"Onlar şəhərə doğru gedirlər.", "They go toward the city."},
      {"Bu doğru deyil.", "This is not true."},
      {"Sən doğru deyirsən.", "You tell the truth."},
  });
}

// A place in the dative before "qədər" with a verb of motion is how far one went; a
// time, or a verb of no motion, keeps "until".
TEST_F(ShippedMonthsPostpositions, APlaceBeforeQederIsAsFarAs) {
  expectTranslations({
      {"Biz Nərminin evinə qədər piyada getdik.", "We went as far as Narmin's house on foot."},
      {"Mən dostumun evinə qədər getdim.", "I went as far as my friend's house."},
      {"Evimizə qədər qaçdıq.", "We ran as far as our house."},
      {"O, məktəbə qədər qaçdı.", "He ran as far as the school."},
      {"Onlar Bakıya qədər uçdular.", "They flew as far as Baku."},
      {"Mən körpüyə qədər gedəcəyəm.", "I will go as far as the bridge."},
      {"Mən axşama qədər işlədim.", "I worked until the evening."},
      {"Biz səhərə qədər getdik.", "We went until the morning."},
      {"Bazar gününə qədər gözləyəcəyəm.", "I will wait until Sunday."},
      {"Saat beşə qədər gözlə.", "Wait until five."},
      // The owner said by a genitive owned by the speaker.
      {"Dostumun sözlərinə görə, o gəlmir.", "According to my friend, he does not come."},
  });
}

}  // namespace
}  // namespace azen::testing
