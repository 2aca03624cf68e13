#include "AzEnBuilders.h"

#include "azen/driver/unAzEnTekrarlarinSilinmesi.h"

#include "common/PascalString.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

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

TEST(AzEnRepetitions, AVeryLongSentenceIsCleanedWhole) {
  // 6,000 words of two alternating words come down to one copy of the pair, however
  // long the sentence: the cleaning walks it once.
  std::u16string text;
  for (int i = 0; i < 3000; ++i) text += u"ab cd ";
  RemoveRepetitions(text);
  EXPECT_EQ(text, u"ab cd");
}

TEST(AzEnRepetitions, RepetitionsLongerThanTheLongestRunStay) {
  std::u16string run;
  for (int i = 0; i <= kLongestRepeatedRun; ++i) run += u"w" + u16(std::to_string(i)) + u" ";
  std::u16string text = run + run;
  RemoveRepetitions(text);
  EXPECT_EQ(text, vrn::Trim(run + run));
  std::u16string shorter = run.substr(run.find(u' ') + 1);  // kLongestRepeatedRun words
  text = shorter + shorter;
  RemoveRepetitions(text);
  EXPECT_EQ(text, vrn::Trim(shorter));
}

// The source's own repetitions stay: as many as the source sentence holds, the first
// found in the English; the rest are the translation's and go.
struct SourceRepetitionCase {
  const char* source;
  const char* english;
  const char* out;
};
constexpr SourceRepetitionCase kSourceRepetitionCases[] = {
    {"Tofiq Tofiq Tofiq gəldi", "Tofiq Tofiq Tofiq came.", "Tofiq Tofiq Tofiq came."},
    {"Tofiq gəldi", "Tofiq Tofiq came.", "Tofiq came."},
    {"Mən çox çox yaxşıyam", "I am very very good", "I am very very good"},
    {"Mən çox yaxşıyam", "I am very very good", "I am very good"},
    {"Gəl, gəl, gəl", "Come, come, come", "Come, come, come"},
    {"Oğlan kitab oxuyur oğlan kitab oxuyur",
     "the boy reads a book the boy reads a book the boy reads a book",
     "the boy reads a book the boy reads a book"},
    {"Şəki şəki", "Şəki şəki şəki", "Şəki şəki"},
};

TEST(AzEnRepetitions, TheSourcesOwnRepetitionsStay) {
  for (const SourceRepetitionCase& c : kSourceRepetitionCases) {
    std::u16string text = u16(c.english);
    RemoveRepetitions(text, CountRepetitions(u16(c.source)));
    EXPECT_EQ(utf8(text), c.out) << c.source;
  }
}

TEST(AzEnRepetitions, CountRepetitionsCountsWhatTheFirstPassWouldDrop) {
  EXPECT_EQ(CountRepetitions(u"a a a."), 2);
  EXPECT_EQ(CountRepetitions(u"a b a b c"), 1);
  EXPECT_EQ(CountRepetitions(u"Ana ana"), 1);
  EXPECT_EQ(CountRepetitions(u"ana, ana"), 0);
  EXPECT_EQ(CountRepetitions(u""), 0);
}

TEST(AzEnRepetitions, ThousandsOfTheSourcesOwnCopiesStay) {
  std::u16string source;
  for (int i = 0; i < 6553; ++i) source += u"Plonk ";
  std::u16string text = source;
  RemoveRepetitions(text, CountRepetitions(source));
  EXPECT_EQ(std::count(text.begin(), text.end(), u' '), 6552);
  EXPECT_EQ(text.size(), source.size() - 1);
  // "a a a a": each copy the source has stays; the English's own fifth goes.
  text = u"a a a a a";
  RemoveRepetitions(text, CountRepetitions(u"a a a a"));
  EXPECT_EQ(text, u"a a a a");
}

}  // namespace
// Given the source, a copy goes only when the English keeps every typed number as
// often as typed: the user's "7 7-yə" and groups written with blanks stay, a number the
// translation doubled goes, and words around a number are cleaned as before.
TEST(AzEnRepetitions, EveryTypedNumberStaysAsOftenAsTyped) {
  const struct {
    const char* source;
    const char* english;
    const char* out;
  } cases[] = {
      {"7 7-yə", "to 7 7", "to 7 7"},
      {"Mən 1 000 000-a aldım", "I bought 1 000 000.", "I bought 1 000 000."},
      {"Sən 1 000 000 1 000 000 eşitdin", "You heard 1 000 000 1 000 000.", "You heard 1 000 000 1 000 000."},
      {"Mən 5 5-ə bölürəm", "I divide 5 5 5.", "I divide 5 5."},
      {"Mən 5 kitab aldım", "I bought 5 5 books.", "I bought 5 books."},
      {"Mən 3,5 3,5 gördüm", "I saw 3.5 3.5.", "I saw 3.5 3.5."},
      {"Mən 10:30 gördüm", "I saw at 10:30 at 10:30.", "I saw at 10:30."},
      {"Mən 7 kitab gördüm", "I saw the the 7 books.", "I saw the 7 books."},
      {"Mən 7 gördüm", "I saw -7 7.", "I saw -7 7."},
  };
  for (const auto& c : cases) {
    const std::u16string source = u16(c.source);
    std::u16string text = u16(c.english);
    RemoveRepetitions(text, CountRepetitions(source), &source);
    EXPECT_EQ(utf8(text), c.out) << c.source;
  }
}

}  // namespace azen::testing
