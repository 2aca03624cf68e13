// Characters the 8-bit form has no place for are marked per sentence and put back
// into the English wherever their words went.
#include "AzEnBuilders.h"

#include "azen/driver/ForeignRuns.h"
#include "azen/driver/unAzEnProcs.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

// The keeper of `text` and its view, as the driver makes them.
struct Converted {
  explicit Converted(const std::u16string& text)
      : internal(AzEnWideToInternal(text)), runs(text, internal), view(WidenView(internal)) {}
  std::string internal;
  ForeignRuns runs;
  std::u16string view;
};

TEST(ForeignRuns, EachRunGetsItsOwnMarkAndComesBackWhereverItWent) {
  Converted c(u"José və Мария gəldi 😀.");
  std::u16string sentence = c.view;
  c.runs.markSentence(sentence);
  // Each run, of one character or several, becomes one mark of its own.
  EXPECT_EQ(sentence, view("Jos") + u"\u0098a\u0098" + view(" və ") + u"\u0098b\u0098" +
                          view(" gəldi ") + u"\u0098c\u0098.");

  // The English holds the marks in another order, one of them twice, one inside a
  // longer word.
  std::u16string english = u"\u0098c\u0098 \u0098b\u0098 and Jos\u0098a\u0098's \u0098b\u0098 came.";
  c.runs.restore(english);
  EXPECT_EQ(utf8(english), "😀 Мария and José's Мария came.");
}

TEST(ForeignRuns, SentencesTakeTheirCharactersInTurn) {
  Converted c(u"Ésa gəldi. Öz ñandu. Ev.");
  std::u16string first = u"\u0098sa gəldi";
  std::u16string second = u"Öz \u0098andu";
  std::u16string third = u"Ev";
  c.runs.markSentence(first);
  std::u16string english1 = first;
  c.runs.restore(english1);
  EXPECT_EQ(utf8(english1), "Ésa gəldi");
  c.runs.markSentence(second);
  std::u16string english2 = second;
  c.runs.restore(english2);
  EXPECT_EQ(utf8(english2), "Öz ñandu");
  // A sentence without foreign characters leaves a mark-like text of the English as
  // it is: it is no mark of its own.
  c.runs.markSentence(third);
  std::u16string english3 = u"Ev \u0098a\u0098";
  c.runs.restore(english3);
  EXPECT_EQ(english3, u"Ev \u0098a\u0098");
}

TEST(ForeignRuns, PiecesOfMarksStayAsTheyAre) {
  Converted c(u"ß");
  std::u16string sentence = c.view;
  c.runs.markSentence(sentence);
  ASSERT_EQ(sentence, u"\u0098a\u0098");
  const std::u16string pieces[] = {u"\u0098a", u"a\u0098", u"\u0098\u0098", u"\u0098z\u0098",
                                   u"\u0098A\u0098"};
  for (const std::u16string& piece : pieces) {
    std::u16string english = piece;
    c.runs.restore(english);
    EXPECT_EQ(english, piece) << utf8(piece);
  }
}

TEST(ForeignRuns, ManyRunsTakeLongerNumbers) {
  std::u16string text;
  for (int i = 0; i < 30; ++i) {
    text.push_back(u'é');
    text.push_back(static_cast<char16_t>(u'0' + i % 10));
    text.push_back(u' ');
  }
  Converted c(text);
  std::u16string sentence = c.view;
  c.runs.markSentence(sentence);
  // The 27th run is numbered "ba" and does not collide with the second, "b".
  EXPECT_NE(sentence.find(u"\u0098ba\u0098"), std::u16string::npos);
  std::u16string english = sentence;
  c.runs.restore(english);
  EXPECT_EQ(english, text);
}

}  // namespace
}  // namespace azen::testing
