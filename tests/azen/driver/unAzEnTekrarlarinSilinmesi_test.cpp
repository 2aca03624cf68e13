#include "AzEnBuilders.h"

#include "azen/driver/unAzEnTekrarlarinSilinmesi.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

struct RepetitionCase {
  const char* in;
  const char* out;
};
constexpr RepetitionCase kRepetitionCases[] = {
    {"the the boy.", "the boy."},                    // one copy stays; the stop stays last
    {"a b c a b c d", "a b c d"},                    // a run of three
    {"The the boy", "the boy"},                      // case ignored; the later copy stays
    {"to -to go", "go"},                             // with and without a hyphen: both go
    {"-the the book.", "book."},
    {"word, word", "word, word"},                    // a comma makes another word
    {"  a clean text.  ", "a clean text."},
    {"a a a a.", "a."},
    {".", "."},
    {"", ""},
    {"go to to to school", "go to school"},
    {"Şəhər şəhər gözəldir", "şəhər gözəldir"},       // an unknown word's own letters
    {"I went to the the park and and sang.", "I went to the park and sang."},
    {"is/are is/are (the)", "is/are (the)"},
};

TEST(AzEnRepetitions, RemoveRepetitions) {
  for (const RepetitionCase& c : kRepetitionCases) {
    std::u16string text = u16(c.in);
    RemoveRepetitions(text);
    EXPECT_EQ(utf8(text), c.out) << c.in;
  }
}

TEST(AzEnRepetitions, ALongRepeatedTextEnds) {
  std::u16string text;
  for (int i = 0; i < 300; ++i) text += u"ab ";
  RemoveRepetitions(text);
  EXPECT_EQ(text, u"ab");
}

TEST(AzEnRepetitions, AVeryLongSentenceIsCleanedWindowByWindow) {
  // 6,000 words of two alternating words: each window of 600 words comes down to one
  // copy of the pair; every window is the same, and the windows stay apart.
  std::u16string text;
  for (int i = 0; i < 3000; ++i) text += u"ab cd ";
  RemoveRepetitions(text);
  std::u16string expected;
  for (int w = 0; w < 10; ++w) expected += (w ? u" " : u"") + std::u16string(u"ab cd");
  EXPECT_EQ(text, expected);
}

}  // namespace
}  // namespace azen::testing
