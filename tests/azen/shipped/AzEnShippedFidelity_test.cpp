// Nothing the user typed is lost or garbled over the shipped tables, round three: a
// word of many bars or hashes, bars around nothing, text against a closing quote,
// numbers before a noun, the source's own repetitions, long comma pieces, brackets
// that close without opening, a predicate in -mış, a bracket after a pronoun, English
// that opens with a bracket, and the words a sentence-initial capital hid.
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/unAzEnProseduralar.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

class ShippedFidelity : public ShippedAzEnTest {};

std::string unitsFilling(const std::string& unit, std::size_t bytes) {
  std::string out;
  while (out.size() + unit.size() <= bytes) out += unit;
  return out;
}

// A word without blanks of a short unit and a mark the engine carries, said again and
// again: it comes back whole, its first letter a capital as a sentence's is.
TEST_F(ShippedFidelity, AWordOfManyBarsOrHashesComesBackWhole) {
  for (const std::string unit : {"a|", "a#", "1|", "kitab|"}) {
    const std::string word = unitsFilling(unit, 8 * 1024);
    std::string expected = word;
    expected[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(expected[0])));
    EXPECT_EQ(translatedText(word), expected) << unit;
  }
  EXPECT_TRUE(State.SentencesGivenAsTyped.empty());
}

// Bars mark a segment only around something to translate and only where its stand-in
// can be a word of its own; other bars are the user's and stay, and no bar ever turns
// into the stand-in.
TEST_F(ShippedFidelity, BarsAroundNothingOrAgainstOtherBarsStay) {
  struct Case {
    const char* az;
    const char* en;
  };
  for (const Case& c : std::vector<Case>{
           {"|||a|||", "|||a|||"},
           {"||ё|| |plonkbf|", "||ё|| |plonkbf|"},
           {"Mən || gördüm.", "I saw ||."},
           {"|a||b|", "|a||b|"},
       })
    EXPECT_EQ(translatedText(c.az), c.en) << c.az;
  // A segment standing apart is still translated on its own.
  const std::string en = translatedText("Mən |kitab|, |qələm| aldım.");
  EXPECT_NE(en.find("|book|, |pen|"), std::string::npos) << en;
  EXPECT_EQ(en.find('&'), std::string::npos) << en;
}

// Text written against a closing quote that is no ending of the quoted word stays
// after the quotes; an ending still reads as one.
TEST_F(ShippedFidelity, TextAgainstAClosingQuoteStays) {
  EXPECT_EQ(translatedText("\"plonkfb \"11:45"), "\"Plonkfb \"11:45");
  const std::string two = translatedText("Mən \"kitab\"zmb gördüm.");
  EXPECT_NE(two.find("\"book\"zmb"), std::string::npos) << two;
  EXPECT_EQ(translatedText("Mən \"Qəbələ\"də oldum."), "I was in the \"Gabala\".");
}

// Every number the user wrote before a noun stays: the digit 1 counts one (the word
// "bir" is the article), two numbers stay both, and a word the dictionary lacks comes
// back as written, with no -s.
TEST_F(ShippedFidelity, NumbersBeforeANounStayAsWritten) {
  expectTranslations({
      {"1 kitab", "1 book"},
      {"Mən 1 kitab aldım.", "I bought 1 book."},
      {"Mən bir kitab aldım.", "I bought a book."},
      {"Mən 1 böyük alma aldım.", "I bought 1 big apple."},
      {"Evdə 1 pişik var.", "There is 1 cat in the house."},
      {"Mən 62 4 uşaq gördüm.", "I saw 62 4 children."},
      {"Mən 7 3 qələm aldım.", "I bought 7 3 pens."},
      {"Mən 2 plonkbf gördüm.", "I saw 2 plonkbf."},
      {"Mən 3 rəf aldım.", "I bought 3 shelves."},
  });
}

// The source's own repetitions stay: a clock time, a whole clause, a conjunction the
// sentence opens with or ends with.
TEST_F(ShippedFidelity, TheSourcesOwnRepetitionsAndJoiningWordsStay) {
  expectTranslations({
      {"10:30 10:30 10:30", "At 10:30 at 10:30 at 10:30"},
      {"Mən gəldim, mən gəldim, mən gəldim.", "I came, I came, I came."},
      {"O yazdı, o yazdı.", "He wrote, he wrote."},
      {"Və mən gəldim.", "And I came."},
  });
  // A conjunction the user doubled stays doubled.
  expectTranslations({{"və və və", "And and and"}});
  const std::string ends = translatedText("Qız yazır və.");
  EXPECT_NE(ends.find("and"), std::string::npos) << ends;
  const std::string times = translatedText(unitsFilling("10:30 ", 8 * 1024));
  std::size_t count = 0;
  for (std::size_t at = times.find("10:30"); at != std::string::npos; at = times.find("10:30", at + 5)) ++count;
  EXPECT_EQ(count, 8u * 1024 / 6);
}

// A long comma piece that is no dictionary entry is translated with its clause, not
// dropped.
TEST_F(ShippedFidelity, ALongCommaPieceIsTranslated) {
  const std::string en = translatedText(
      "Biz, bütün günü şəhərin mərkəzindəki böyük parkda gəzən və dostlarla söhbət edən adamlar kimi, çox yorulduq.");
  for (const char* word : {"park", "friends", "tired"}) EXPECT_NE(en.find(word), std::string::npos) << en;
  const std::string school = translatedText(
      "Məktəbdə, ən yaxşı müəllimlərin dərs dediyi və uşaqların çox sevdiyi böyük otaqda oturaraq, kitab oxuduq.");
  for (const char* word : {"teachers", "children", "room", "book"})
    EXPECT_NE(school.find(word), std::string::npos) << school;
}

// Words before a bracket that closes without opening are no list marker, and a colon
// inside a bracket leaves the bracket whole.
TEST_F(ShippedFidelity, BracketsWithAColonOrWithoutTheirOpeningStayWhole) {
  const std::string closed = translatedText("Onlar gəldi) və oturdular.");
  EXPECT_EQ(closed.find("Onlar galdi"), std::string::npos) << closed;
  // The word before the bracket is read and translated; the bracket stays against it.
  EXPECT_NE(closed.find("came)"), std::string::npos) << closed;
  const std::string colon = translatedText("Kitab (bax: üçüncü səhifə) masadadır.");
  EXPECT_NE(colon.find("(bax: third"), std::string::npos) << colon;
  EXPECT_EQ(colon.find("uchunju"), std::string::npos) << colon;
}

// A clause-final predicate in -mış is never deleted, with or without a noun before it.
TEST_F(ShippedFidelity, APredicateInMishStays) {
  expectTranslations({
      {"Evə gəlmiş.", "He has come home."},
      {"Uşaq yatmış.", "The child has gone to bed."},
      {"Mən evə gəlmişəm.", "I have come home."},
  });
  const std::string read = translatedText("O kitabı oxumuş.");
  EXPECT_NE(read.find("has read"), std::string::npos) << read;
  EXPECT_NE(read.find("book"), std::string::npos) << read;
}

// A bracket after a subject pronoun stays beside it; the pronoun comes once.
TEST_F(ShippedFidelity, ABracketAfterASubjectPronounStaysBesideIt) {
  expectTranslations({
      {"Mən (müəllim) gəldim.", "I (teacher) came."},
      {"Mən (Bakıdan) gəldim.", "I (from Baku) came."},
      {"Mən (həkim) kitab oxudum.", "I (doctor) read a book."},
      {"Sən (tələbə) gəldin.", "You (student) came."},
  });
}

// English that opens with a bracket's translation takes its capital inside the bracket.
TEST_F(ShippedFidelity, EnglishOpeningWithABracketTakesItsCapital) {
  expectTranslations({
      {"(qırmızı kitab) burada idi.", "(Red book) was here."},
      {"(kiçik uşaq) evdədir.", "(Small child) is at home."},
  });
}

// The words a sentence-initial capital hid are read as in the middle of a sentence;
// an abbreviation ending the English gives the sentence its one stop; a particle the
// combination rules took out opens its clause.
TEST_F(ShippedFidelity, SentenceInitialCapitalsAbbreviationsAndParticles) {
  expectTranslations({
      {"Saat 10:30-da gəldi.", "He came at 10:30."},
      {"Saat 7:15-də yatdım.", "I slept at 7:15."},
      {"Həm mən, həm sən gəldik.", "I and you came."},
      {"Axşam saat 7-də gəldi.", "He came at 7 p.m."},
      {"Səhər saat 6-da durdum.", "I got up at 6 a.m."},
      {"Mən isə evdə qaldım.", "However I stayed at home."},
  });
  const std::string pair = translatedText("O da, mən də gəldik.");
  EXPECT_EQ(pair.find(" da"), std::string::npos) << pair;
  EXPECT_NE(pair.find("and"), std::string::npos) << pair;
  expectTranslations({
      {"Mən də, sən də gəldik.", "I and you came."},
      {"Süd də, qəhvə də, su da içdim.", "I drank milk, coffee and water."},
  });
}

// "too" goes with its clause, also where no segment of the clause was assembled to take
// it; it never moves into the next sentence.
TEST_F(ShippedFidelity, TooStaysWithItsClause) {
  expectTranslations({
      {"Mən də. O gəldi.", "I, too. He came."},
      {"O gəldi, mən də.", "He came, I, too."},
      {"Sən də gəldin.", "You came, too."},
  });
}

// The first clause the process analyses runs through all its passes, also when an
// early pass folds two words into one.
TEST_F(ShippedFidelity, TheFirstClauseOfTheProcessIsAnalysedWhole) {
  ClausePositions.reset(0);
  EXPECT_EQ(translatedText("Mən saat 10:30-da gəldim."), "I came at 10:30.");
}

}  // namespace
}  // namespace azen::testing
