// Segments between bars, quotations and bracketed stretches, each run on the
// sentence with stand-in clause stages that give "EN[" + the clause's words + "]".
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/UnAzEnTransfer.h"

#include <gtest/gtest.h>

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
  std::string sentence() const { return viewUtf8(State.AzEnSentence); }

  FakeFragmentStages fake_;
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
      {"ev |qırmızı alma| var ", "ev &&&&&& var ", {"EN[qırmızı alma]"}, "a segment"},
      {"|a| və |b| ", "&&&&&& və &&&&&& ", {"EN[a]", "EN[b]"}, "two, in order"},
      {"ev |a| b| ", "ev |a| b| ", {"old"}, "an odd count: nothing, the queue kept"},
      {"ev | a| ", "ev < a> ", {"EN[a]"}, "a blank after the opening bar: no placeholder"},
      {"ev |a | ", "ev &&&&&& ", {"EN[a]"}, "a blank before the closing bar"},
      {"ev|kitab|da ", "ev&&&&&&da ", {"EN[kitab]"}, "against letters: inside a longer word"},
      {"ev || ", "ev &&&&&& ", {" "}, "an empty segment"},
      {"<a> |a| ", "<a> &&&&&& ", {"EN[a]"}, "text that looks like a placeholder stays"},
      {"ev ", "ev ", {}, "no bars: the queues are emptied"},
  };
  for (const Case& c : cases) {
    State.SegmentTextsQueue.assign(1, u"old");
    State.SegmentCodesQueue.assign(1, "old");
    codes_.clear();
    State.AzEnSentence = view(c.in);
    TranslateSegments();
    EXPECT_EQ(sentence(), c.out) << c.why;
    std::vector<std::string> texts;
    for (const std::u16string& t : State.SegmentTextsQueue) texts.push_back(utf8(t));
    EXPECT_EQ(texts, c.texts) << c.why;
    EXPECT_EQ(State.SegmentCodesQueue.size(), c.texts.size()) << c.why;
    EXPECT_FALSE(State.SegmentMode) << c.why;
  }
}

TEST_F(SentenceStages, SegmentCodesComeFromTheSynthesisOfEachSegment) {
  State.AzEnSentence = view("|a| |b| ");
  TranslateSegments();
  EXPECT_EQ(State.SegmentCodesQueue, (std::vector<std::string>{"c", "cc"}));
  EXPECT_EQ(State.SegmentLastCodes, "");
}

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

TEST_F(SentenceStages, Brackets) {
  struct Case {
    const char* in;
    const char* out;
    const char* why;
  };
  const Case cases[] = {
      {"ev (qırmızı alma) var ", "ev ^{EN[qırmızı~alma]}^ var ", "a stretch"},
      {"ev ( a ) var ", "ev ^{EN[a]}^ var ", "blanks inside: still replaced, the stage ends"},
      {"ev (a ) var ", "ev ^{EN[a]}^ var ", "a blank before the closing one"},
      {"ev () var ", "ev ^{~}^ var ", "empty brackets"},
      {"ev ( var ", "ev ( var ", "no closing bracket"},
      {"ev ) a ( b ", "ev ) a ( b ", "the closing one first"},
      {"(a (b) c) ", "^{EN[a~^{b]}^ c) ", "nested: the outer opens, the inner closes"},
      {"(a) (b) ", "^{EN[a]}^ ^{EN[b]}^ ", "one pair at a time"},
  };
  for (const Case& c : cases) {
    State.AzEnSentence = view(c.in);
    TranslateBrackets();
    EXPECT_EQ(sentence(), c.out) << c.why;
  }
}

}  // namespace
}  // namespace azen::testing
