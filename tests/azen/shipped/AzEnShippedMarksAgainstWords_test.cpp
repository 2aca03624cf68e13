// The user's marks written against a word over the shipped tables: a bracket without
// its pair, square and curly brackets, a closing quote without its opening. The word is
// read and translated, and the mark stays against it; texts of many brackets and
// quotes in a row, an opening bracket left at the end and sentences of numbers and
// marks alone keep every character.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

class ShippedMarksAgainstWords : public ShippedAzEnTest {};

TEST_F(ShippedMarksAgainstWords, AWordWithALoneClosingMarkIsTranslated) {
  expectTranslations({
      {"Mən gəldim) və getdim.", "I came) and went."},
      {"Qız yazdı) və getdi.", "The girl wrote) and left."},
      {"Uşaq yatdı].", "The child slept]."},
      {"Mən kitab oxudum) və yatdım.", "I read a book) and slept."},
      {"Biz çörək aldıq».", "We bought bread»."},
      {"Şəhər böyükdür].", "The city is big]."},
      {"O, məktub yazdı.)", "He wrote a letter.)"},
  });
}

TEST_F(ShippedMarksAgainstWords, SquareAndCurlyBracketsAroundWordsStay) {
  expectTranslations({
      {"Mən [qırmızı alma] aldım.", "I bought [a red apple]."},
      {"Mən {kitab} oxudum.", "I read {a book}."},
      // A number in brackets is a reference, kept whole.
      {"Mən gəldim [2].", "I came [2]."},
  });
}

// Every bracket, quote, digit and mark of the source is in the English as often as the
// user typed it (quotes counted alike, whatever their shape).
std::map<char32_t, int> marksOf(const std::string& utf8Text) {
  static const std::u32string kMarks = U"()[]{}#*~^&|;:!?/\\0123456789\"";
  std::map<char32_t, int> count;
  std::u32string text;
  for (std::size_t i = 0; i < utf8Text.size();) {
    const auto b = static_cast<unsigned char>(utf8Text[i]);
    const std::size_t n = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
    char32_t c = n == 1 ? b : b & (0xFF >> (n + 1));
    for (std::size_t k = 1; k < n && i + k < utf8Text.size(); ++k)
      c = (c << 6) | (static_cast<unsigned char>(utf8Text[i + k]) & 0x3F);
    i += n;
    if (c == U'«' || c == U'»' || c == U'“' || c == U'”') c = U'"';
    if (kMarks.find(c) != std::u32string::npos) ++count[c];
  }
  return count;
}

TEST_F(ShippedMarksAgainstWords, ManyBracketsAndQuotesInARowKeepEveryMark) {
  const std::vector<std::string> texts = {
      "((( ))) [[[ ]]] {{ }}",
      "Mən \"kitab\" (qələm) [dəftər] {su} aldım.",
      "Mən ((kitab) (qələm)) aldım.",
      "Mən kitab)) (qələm aldım.",
      "Mən gəldim))))) və getdim.",
      "Mən ]]] gəldim.",
      "\"(Mən) [gəldim]\"",
      "Mən \"kitab\") aldım.",
      "Mən kitab} aldım. O [gəldi. Biz «oxuduq».",
      "10:30 (20:45) [7:15]",
  };
  for (const std::string& text : texts) {
    const std::string en = translatedText(text);
    EXPECT_EQ(marksOf(en), marksOf(text)) << text << " -> " << en;
  }
}

TEST_F(ShippedMarksAgainstWords, AnOpeningBracketAtTheEndAndMarksAloneStay) {
  expectTranslations({
      {"Mən gəldim (", "I came ("},
      {"Mən gəldim [[", "I came [["},
      {"O gəldi (\"", "He came (\""},
      {"12 34, 56.", "12 34, 56."},
      {"(1) [2] {3} \"4\"", "(1) [2] {3} \"4\""},
      {"1) 2) 3)", "1) 2) 3)"},
  });
}

}  // namespace
}  // namespace azen::testing
