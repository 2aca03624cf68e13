// Segments between bars, quotations and bracketed stretches, each run on the
// sentence with stand-in clause stages that give "EN[" + the clause's words + "]".
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProcs.h"

#include <gtest/gtest.h>

#include <deque>

namespace azen::testing {
namespace {

class SentenceStages : public AzEnEngineTest {
protected:
  SentenceStages() {
    fake_.english = [this](const std::string& clause) {
      codes_ += "c";
      State.SegmentLastCodes = codes_;
      return "EN[" + clause + "]";
    };
  }
  // The driver sentence as UTF-8, placeholders and wrappers included.
  std::string sentence() const { return viewUtf8(State.AzEnSentence); }
  // A view as the English shows the characters it carries (Windows-1251 beside the
  // letters of the form), placeholders included.
  static std::string english(const std::u16string& v) { return utf8(AzEnInternalToWide(NarrowView(v))); }

  FakeFragmentStages fake_;
  // Grows across calls until a test clears it, so later segments see the earlier letters too.
  std::string codes_;
};

TEST_F(SentenceStages, Segments) {
  struct Case {
    const char* in;
    const char* out;
    std::vector<std::string> texts;
    const char* why;
  };
  const Case cases[] = {
      {"ev |qırmızı alma| var ", "ev &&&&&& var ", {"|EN[qırmızı alma]|"}, "a segment"},
      {"|a| və |b| ", "&&&&&& və &&&&&& ", {"|EN[a]|", "|EN[b]|"}, "two, in order"},
      {"ev |a| b| ", "ev |a| b| ", {"old"}, "an odd count: nothing, the queue kept"},
      {"ev | a| ", "ev &&&&&& ", {"|EN[a]|"}, "a blank after the opening bar: trimmed, replaced"},
      {"ev |a | ", "ev &&&&&& ", {"|EN[a]|"}, "a blank before the closing bar"},
      {"ev|kitab|da ", "ev|kitab|da ", {}, "against letters: the word's own bars, no segment"},
      {"a|b| |c| ", "a|b| &&&&&& ", {"|EN[c]|"}, "each pair on its own"},
      {"ev || ", "ev || ", {}, "bars around nothing: the user's, no segment"},
      {"||a|| ", "||a|| ", {}, "bars against bars: no segment, no stand-in"},
      {"|a||b| ", "|a||b| ", {}, "two segments written together: the user's bars"},
      {"|a|, b ", "&&&&&&, b ", {"|EN[a]|"}, "a comma after the bars: still a word of its own"},
      {"<a> |a| ", "<a> &&&&&& ", {"|EN[a]|"}, "text that looks like a placeholder stays"},
      {"ev ", "ev ", {}, "no bars: the queues are emptied"},
  };
  // The queues are seeded with "old" so the odd-bar case can show they are kept untouched and the
  // no-bar case that they are emptied.
  for (const Case& c : cases) {
    State.SegmentTextsQueue.assign(1, u"old");
    State.SegmentCodesQueue.assign(1, "old");
    codes_.clear();
    State.AzEnSentence = view(c.in);
    TranslateSegments();
    EXPECT_EQ(sentence(), c.out) << c.why;
    std::vector<std::string> texts;
    // Each segment's English keeps the user's bars, carried around it.
    for (std::u16string t : State.SegmentTextsQueue) {
      // Carried.restore puts back the bars carried around each segment's English, so the texts
      // show "|EN[...]|".
      State.Carried.restore(t);
      texts.push_back(utf8(t));
    }
    EXPECT_EQ(texts, c.texts) << c.why;
    EXPECT_EQ(State.SegmentCodesQueue.size(), c.texts.size()) << c.why;
    // Segment mode is only set while segments are translated and must be off again afterwards.
    EXPECT_FALSE(State.SegmentMode) << c.why;
  }
}

TEST_F(SentenceStages, SegmentCodesComeFromTheSynthesisOfEachSegment) {
  State.AzEnSentence = view("|a| |b| ");
  TranslateSegments();
  // The second entry is "cc" because codes_ was not cleared between the two segments; the stage
  // then clears SegmentLastCodes.
  EXPECT_EQ(State.SegmentCodesQueue, (std::deque<std::string>{"c", "cc"}));
  EXPECT_EQ(State.SegmentLastCodes, "");
}

// Inside a closed quotation, blanks become "~", a hyphen becomes \x03 and straight quotes become
// guillemets. An opening quote with no partner becomes a guillemet but its blanks stay.
TEST_F(SentenceStages, Quotations) {
  struct Case {
    const char* in;
    const char* out;
  };
  const Case cases[] = {
      {"o \"qırmızı alma\" dedi ", "o «qırmızı~alma» dedi "},
      {"\"a-b c\" ", "«a\x03" "b~c» "},
      {"o \"qırmızı alma dedi ", "o «qırmızı alma dedi "},   // an opening quote alone
      {"\"a\" \"b c\" \"d ", "«a» «b~c» «d "},
      {"«a b» ", "«a~b» "},                                  // guillemets count as quotes
      {"no quotes ", "no quotes "},
  };
  for (const Case& c : cases) {
    State.AzEnSentence = view(c.in);
    MarkQuotations();
    EXPECT_EQ(utf8(State.AzEnSentence), utf8(view(c.out))) << c.in;
  }
}

// Placeholders are numbered in the order pairs are translated, so a nested pair's inner stretch
// gets ‡0‡ and the outer ‡1‡.
TEST_F(SentenceStages, Brackets) {
  // A stretch becomes one word: the wrapper around the placeholder of its translation;
  // the placeholders give the translations back.
  struct Case {
    const char* in;
    const char* out;
    const char* restored;
    const char* why;
  };
  const Case cases[] = {
      {"ev (qırmızı alma) var ", "ev ^{‡0‡}^ var ", "ev ^{EN[qırmızı alma]}^ var ", "a stretch"},
      {"ev ( a ) var ", "ev ^{‡0‡}^ var ", "ev ^{EN[a]}^ var ", "blanks inside: trimmed"},
      {"ev (a ) var ", "ev ^{‡0‡}^ var ", "ev ^{EN[a]}^ var ", "a blank before the closing one"},
      {"ev () var ", "ev ^{‡0‡}^ var ", "ev ^{}^ var ", "empty brackets: nothing to translate"},
      {"ev ( var ", "ev ( var ", "ev ( var ", "no closing bracket"},
      {"ev ) a ( b ", "ev ) a ( b ", "ev ) a ( b ", "the closing one first"},
      {"(a (b) c) ", "^{‡1‡}^ ", "^{EN[a ^{EN[b]}^ c]}^ ", "nested: the inner pair first"},
      {"((a)) ", "^{‡1‡}^ ", "^{(EN[a])}^ ", "a bracket in a bracket: nothing more to translate"},
      {"(a) (b) (c) ", "^{‡0‡}^ ^{‡1‡}^ ^{‡2‡}^ ", "^{EN[a]}^ ^{EN[b]}^ ^{EN[c]}^ ", "each pair"},
      {"( (a) ", "( ^{‡0‡}^ ", "( ^{EN[a]}^ ", "an unpaired opening one stays"},
  };
  // Carried is cleared so each case numbers its placeholders from 0.
  for (const Case& c : cases) {
    State.Carried.clear();
    State.AzEnSentence = view(c.in);
    TranslateBrackets();
    EXPECT_EQ(english(State.AzEnSentence), c.out) << c.why;
    std::u16string restored = State.AzEnSentence;
    State.Carried.restore(restored);
    EXPECT_EQ(english(restored), c.restored) << c.why;
  }
}

// The brackets the bracket stage cannot pair, and the square and curly ones, become
// edge runs; a list marker's bracket stays; a quote left over at the end of a word is
// carried as typed.
TEST_F(SentenceStages, LoneBracketsAndAClosingQuoteAloneAreCarried) {
  // Each case must restore to exactly its input, so carrying loses no character.
  struct Case {
    const char* in;
    const char* out;
    const char* why;
  };
  const Case cases[] = {
      {"gəldim) və getdim ", "gəldim‡0‡ və getdim ", "a closing one alone"},
      {"(a) b) c ", "(a) b‡0‡ c ", "the one left over after a pair"},
      {"a ((b) c ", "a ‡0‡(b) c ", "an opening one left over"},
      {"[kitab] {su} ", "‡0‡kitab‡1‡ ‡2‡su‡3‡ ", "square and curly ones"},
      {"a)) b ", "a‡0‡ b ", "a run of them is one"},
      {"ş) kitab ", "ş) kitab ", "a list marker's"},
      {"(a) ", "(a) ", "a pair stays for the bracket stage"},
  };
  for (const Case& c : cases) {
    State.Carried.clear();
    State.AzEnSentence = view(c.in);
    CarryLoneBrackets();
    EXPECT_EQ(english(State.AzEnSentence), c.out) << c.why;
    std::u16string restored = State.AzEnSentence;
    State.Carried.restore(restored);
    EXPECT_EQ(english(restored), c.in) << c.why;
  }
  // A closing guillemet at the end of a word is carried as placeholder ‡0‡ and comes back as
  // typed.
  State.Carried.clear();
  State.AzEnSentence = view("kitab» aldım ");
  MarkQuotations();
  EXPECT_EQ(english(State.AzEnSentence), "kitab‡0‡ aldım ");
  std::u16string restored = State.AzEnSentence;
  State.Carried.restore(restored);
  EXPECT_EQ(english(restored), "kitab» aldım ");
  // An opening quote alone still opens its word's quotation.
  State.AzEnSentence = view("o \"kitab aldı ");
  MarkQuotations();
  EXPECT_EQ(utf8(State.AzEnSentence), utf8(view("o «kitab aldı ")));
}

TEST_F(SentenceStages, ABracketsTranslationThatLosesACarriedRunGetsItBack) {
  fake_.english = [](const std::string&) { return "EN"; };
  State.Carried.clear();
  const std::u16string mark = State.Carried.keep(u"#");
  State.AzEnSentence = view("ev (a ") + mark + view(" b) var ");
  TranslateBrackets();
  std::u16string restored = State.AzEnSentence;
  State.Carried.restore(restored);
  EXPECT_EQ(english(restored), "ev ^{EN #}^ var ");
}

}  // namespace
}  // namespace azen::testing
