// The user's abbreviations written with stops over the shipped tables: none splits
// its sentence, loses a letter or moves its words; the English "p.m." and "a.m." after
// an hour are its time of day, "və s." closes its list, "məsələn" is "for example".
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedAbbreviations : public ShippedAzEnTest {};

TEST_F(ShippedAbbreviations, AnHourWithPmOrAmIsItsTime) {
  expectTranslations({
      {"Saat 7 p.m. gəldi.", "He came at 7 p.m."},
      {"Saat 7 p.m.-də gəldi.", "He came at 7 p.m."},
      {"Dərs 8 a.m.-da başlayır.", "The lesson starts at 8 a.m."},
      {"Mən saat 11 p.m.-dən sonra yatdım.", "I slept after 11 p.m."},
      {"Avtobus 6:40 a.m.-da gəlir.", "The bus comes at 6:40 a.m."},
      {"O 9 A.M.-da işə getdi.", "He went to work at 9 A.M."},
      // Ending the sentence, the abbreviation gives it its one stop.
      {"Qonaqlar 8 p.m. gəldilər. Biz oturduq.", "The guests came at 8 p.m. We sat."},
  });
}

TEST_F(ShippedAbbreviations, AbbreviationsWithStopsStayInTheirSentence) {
  expectTranslations({
      {"Mən meyvə, e.g. alma aldım.", "I bought fruit, e.g. an apple."},
      {"Biz çörək, pendir və s. aldıq.", "We bought bread, cheese and so on."},
      {"O, dəftər, qələm və s. gətirdi.", "He brought a notebook, a pen and so on."},
      {"Məsələn, o gəldi.", "For example, he came."},
  });
  // Every letter and stop of an abbreviation the dictionary lacks stays, in one
  // sentence.
  const std::string era = translatedText("O, b.e. 5-ci əsrdə yaşayıb.");
  EXPECT_NE(era.find("b.e. "), std::string::npos) << era;
  EXPECT_NE(era.find("5th century"), std::string::npos) << era;
  const std::string that = translatedText("Kitab, i.e. jurnal gəldi.");
  const std::size_t ie = that.find("i.e. ");
  ASSERT_NE(ie, std::string::npos) << that;
  EXPECT_EQ(that.find(". ", ie + 4), std::string::npos) << that;
}

}  // namespace
}  // namespace azen::testing
