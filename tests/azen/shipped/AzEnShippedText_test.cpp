// Whole texts over the shipped tables, as the document window gets them: every
// character the user typed comes back, and the words the dictionaries lack are listed.
#include "AzEnBuilders.h"

#include "azen/driver/UnAzEnTransfer.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedText = ShippedAzEnTest;
using Strings = std::vector<std::string>;

// The deliveries of `text` (UTF-8).
std::vector<Delivery> deliveriesOf(const std::string& text) {
  CallbackCapture capture;
  std::u16string result;
  TranslateAzEn(u16(text), result);
  return capture.deliveries;
}

Strings wordsOf(const Delivery& d) {
  Strings out;
  for (const std::u16string& w : d.words) out.push_back(utf8(w));
  return out;
}

TEST_F(ShippedText, LettersOutsideTheAlphabetComeBackAsTyped) {
  expectTranslations({
      {"José dünən gəldi.", "José came yesterday."},
      {"Анна dünən gəldi.", "Анна came yesterday."},
      {"Müller və José gəldilər.", "Müller and José came."},
      {"Σοφία kitab oxuyur.", "Σοφία reads a book."},
      {"Mən 😀 gördüm.", "I saw 😀."},
      // Sentences take their own characters in turn.
      {"Анна gəldi. Ñandú gəldi.", "Анна came. Ñandú came."},
  });
}

TEST_F(ShippedText, ForeignLettersKeepTheBoundsAndAreListedAsTyped) {
  const std::vector<Delivery> d = deliveriesOf("Анна gəldi. Ev.");
  ASSERT_EQ(d.size(), 2u);
  EXPECT_EQ(utf8(d[0].text), "Анна came. ");
  EXPECT_EQ(wordsOf(d[0]), Strings{"Анна"});
  EXPECT_EQ(d[0].sourceStart, 0);
  EXPECT_EQ(d[0].sourceEnd, 12);
  EXPECT_EQ(d[1].sourceStart, 12);
  EXPECT_EQ(d[0].targetEnd, static_cast<int>(d[0].text.size()));
}

// The window marks the listed words: every clause, bracket and segment of a sentence
// gives its own, each once; a word the translation knows is never among them.
TEST_F(ShippedText, EveryUnknownWordOfTheSentenceIsListedAndNoKnownOne) {
  struct Case {
    const char* text;
    Strings words;
  };
  const Case cases[] = {
      {"Qwertyx gəldi, zxcvb getdi.", {"Qwertyx", "zxcvb"}},
      {"Qwertyx gəldi və qwertyx getdi.", {"Qwertyx", "qwertyx"}},
      {"Qwertyx (zxcvb) gəldi.", {"zxcvb", "Qwertyx"}},
      {"O |zxcvb| gəldi.", {"zxcvb"}},
      // Known words that end like a case ending are not read again as a shorter,
      // unknown stem.
      {"Qadın.", {}}, {"Maşın.", {}}, {"Uzun.", {}}, {"Gün.", {}}, {"Yaxın.", {}},
      {"Bir qadın.", {}},
  };
  for (const Case& c : cases) {
    const std::vector<Delivery> d = deliveriesOf(c.text);
    ASSERT_EQ(d.size(), 1u) << c.text;
    EXPECT_EQ(wordsOf(d[0]), c.words) << c.text;
  }
}

TEST_F(ShippedText, ABareNounEndingAVerblessClauseStaysANoun) {
  expectTranslations({
      {"Bir qadın.", "A woman."},
      {"Bir gözəl qadın.", "A beautiful woman."},
      {"Qadın.", "Woman."},
  });
}

TEST_F(ShippedText, QuestionsWithTheParticleApartOrJoined) {
  expectTranslations({
      // The particle as a word of its own, in each harmony form.
      {"O gəldi mi?", "Did he come?"},
      {"Sən məni gördün mü?", "Did you see me?"},
      {"O, oxudu mu?", "Did he read?"},
      {"Bu sənin kitabındır mı?", "Is this your book?"},
      // Joined to the verb or the predicate, as it is written.
      {"O gəldimi?", "Did he come?"},
      {"Sən gəlirsənmi?", "Are you coming?"},
      {"Bu kitabdırmı?", "Is this a book?"},
      {"Sən müəllimsənmi?", "Are you a teacher?"},
      {"O evdədirmi?", "Is he at home?"},
  });
}

// The question mark and the exclamation mark as running text hands them on, with the
// blank or the line break after them, still make a question or an exclamation.
TEST_F(ShippedText, AQuestionOrAnExclamationAnywhereInTheText) {
  expectTranslations({
      {"Sən gəldin? Mən gəldim.", "Did you come? I came."},
      {"O gəldimi? Bəli.", "Did he come? Yes."},
      {"Sən gəldin?\r\nMən gəldim.", "Did you come?\r\nI came."},
      // The clause before the last is a statement.
      {"O gəldi, sən getdin?", "He came, did you go?"},
      {"Qapını açma! Otur.", "Do not open the door! Sit."},
  });
}

}  // namespace
}  // namespace azen::testing
