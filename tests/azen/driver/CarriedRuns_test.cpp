// The runs a sentence carries through its translation under placeholders: kept as
// typed or as a translation, put back where a rule dropped them, restored.
#include "AzEnBuilders.h"

#include "azen/driver/CarriedRuns.h"
#include "azen/driver/unAzEnProcs.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

// `utf8` as a view (or as English, `asView` false) with "@n" written for the
// placeholder of run n.
std::u16string withPlaceholders(std::string_view utf8, bool asView = true) {
  std::u16string out;
  for (std::size_t i = 0; i < utf8.size(); ++i) {
    if (utf8[i] == '@') {
      out += CarriedRuns::kMark;
      for (++i; i < utf8.size() && utf8[i] >= '0' && utf8[i] <= '9'; ++i) out += static_cast<char16_t>(utf8[i]);
      out += CarriedRuns::kMark;
      --i;
    } else {
      std::size_t end = i;
      while (end < utf8.size() && utf8[end] != '@') ++end;
      out += asView ? view(utf8.substr(i, end - i)) : u16(utf8.substr(i, end - i));
      i = end - 1;
    }
  }
  return out;
}

TEST(CarriedRuns, MarksAreKeptAsTypedAndComeBack) {
  CarriedRuns runs;
  std::u16string sentence = view("Mən ## gördüm a*b ~ ") + std::u16string(1, CarriedRuns::kMark);
  const std::u16string typed = AzEnInternalToWide(NarrowView(sentence));
  runs.keepMarks(sentence, [](char16_t c) {
    return c == u'#' || c == u'*' || c == u'~' || c == CarriedRuns::kMark;
  });
  // One run per stretch of marks; no mark is left in the sentence but placeholders.
  EXPECT_EQ(runs.size(), 4u);
  EXPECT_EQ(sentence.find(u'#'), std::u16string::npos);
  EXPECT_EQ(sentence, withPlaceholders("Mən @0 gördüm a@1b @2 @3"));
  std::u16string english = AzEnInternalToWide(NarrowView(sentence));
  runs.restore(english);
  EXPECT_EQ(english, typed);
}

TEST(CarriedRuns, OnlyWholePlaceholdersOfKnownRunsAreRead) {
  CarriedRuns runs;
  runs.keep(u"#");
  const std::u16string m(1, CarriedRuns::kMark);
  struct Case {
    std::u16string text;
    std::u16string restored;
  };
  const Case cases[] = {
      {m + u"0" + m, u"#"},
      {m + m, m + m},                          // no number
      {m + u"0", m + u"0"},                    // not closed
      {m + u"x" + m, m + u"x" + m},            // not a number
      {m + u"7" + m, m + u"7" + m},            // no such run
      {m + u"1234567890" + m, m + u"1234567890" + m},  // too long to be one
      {u"a" + m + u"0" + m + m + u"0" + m + u"b", u"a##b"},
  };
  for (const Case& c : cases) {
    std::u16string text = c.text;
    runs.restore(text);
    EXPECT_EQ(utf8(text), utf8(c.restored)) << utf8(c.text);
  }
}

TEST(CarriedRuns, TranslationsHoldEarlierRunsAndNestDeepWithoutRecursion) {
  CarriedRuns runs;
  std::u16string inner = runs.keep(u"#");
  // A bracket inside a bracket, ten thousand deep: each translation holds the one before.
  for (int depth = 0; depth < 10000; ++depth) inner = runs.carry(u"(" + inner + u")");
  std::u16string text = u"x " + inner + u" y";
  runs.restore(text);
  EXPECT_EQ(text.size(), 4u + 20000u + 1u);
  EXPECT_EQ(text.substr(0, 12), u"x ((((((((((");
  EXPECT_EQ(text.substr(text.size() - 4), u")) y");
  EXPECT_NE(text.find(u"(#)"), std::u16string::npos);
}

// Where a run the English lost is put back: beside the nearest run before it that the
// English has, else before the nearest one after it, else at the end, or at the start
// when only marks preceded it in the source. The source word holding it comes back
// as the English shows a word kept as written.
TEST(CarriedRuns, ALostRunGoesBackBesideItsNeighbour) {
  struct Case {
    const char* source;
    const char* english;
    const char* expected;
    const char* why;
  };
  const Case cases[] = {
      {"a @0 b @1 c", "A @0 B C", "A @0 @1 B C", "after the run before it"},
      {"a @0 b @1 c", "A B @1 C", "A B @0 @1 C", "before the run after it"},
      {"a @0 b", "A B", "A B @0", "no neighbour: at the end"},
      {"@0 a b", "A B", "@0 A B", "only marks before it: at the start"},
      {"a ^{@0}^ b", "A B", "A B (@0)", "the bracket wrapper comes as brackets"},
      {"a şə@0x b", "A B", "A B şə@0x", "the whole word that held it, in its own letters"},
      {"a @0 @1 b", "A B", "A B @0 @1", "two lost ones keep their order"},
      {"a @0 b", "A @0 B", "A @0 B", "nothing lost: unchanged"},
  };
  for (const Case& c : cases) {
    CarriedRuns runs;
    runs.keep(u"#");
    runs.keep(u"*");
    std::u16string english = withPlaceholders(c.english, false);
    runs.ensureCarried(english, withPlaceholders(c.source));
    EXPECT_EQ(utf8(english), utf8(withPlaceholders(c.expected, false))) << c.why;
  }
}

// A mark written against a word is an edge run: the word is read without it, it keeps
// to the side it was written on when restored, and a word that lost only its edge runs
// gets those back, not the word again.
TEST(CarriedRuns, EdgeMarksComeOffTheirWordAndKeepToTheirSide) {
  CarriedRuns runs;
  std::u16string sentence = view("gəldim) və [kitab] ( a");
  runs.keepEdgeMarks(sentence, [&](std::size_t i) {
    const char16_t c = sentence[i];
    return c == u')' || c == u'[' || c == u']' || c == u'(';
  });
  EXPECT_EQ(sentence, withPlaceholders("gəldim@0 və @1kitab@2 @3 a"));
  struct Edges {
    const char* word;
    std::size_t lead, trail;
  };
  const Edges cases[] = {
      {"gəldim@0", 0, 6},      // a trailing run
      {"@1kitab@2", 3, 8},     // both sides
      {"gəldim.@0", 0, 6},     // a stop written among the runs goes with them
      {"gəldim.", 0, 7},       // a stop alone is the word's own
      {"a@0b", 0, 5},          // a run inside the word: no edges
      {"@1@0", 0, 6},          // nothing to read
  };
  for (const Edges& e : cases) {
    const std::u16string word = withPlaceholders(e.word);
    const CarriedRuns::WordEdges edges = runs.wordEdges(word);
    EXPECT_EQ(edges.leadEnd, e.lead) << e.word;
    EXPECT_EQ(edges.trailStart, e.trail) << e.word;
  }
  // A number in brackets ("[12]") is a reference, kept whole.
  EXPECT_FALSE(runs.wordEdges(withPlaceholders("@112@2")).any(8));
  // A run kept by keep() is no edge run: "#12" stays one word.
  CarriedRuns plain;
  plain.keep(u"#");
  EXPECT_FALSE(plain.wordEdges(withPlaceholders("@0kitab")).any(8));

  // The blanks the English put between an edge run and the side it was written on go;
  // a run written apart keeps its blanks.
  std::u16string english = withPlaceholders("I came @0 and @1 a book @2 @3 x", false);
  runs.restore(english);
  EXPECT_EQ(utf8(english), "I came) and [a book] ( x");
  // Lost from the English, a word read without its edge runs gets only them back.
  std::u16string lost = u"I came and went";
  runs.ensureCarried(lost, withPlaceholders("gəldim@0 və getdim"));
  runs.restore(lost);
  EXPECT_EQ(utf8(lost), "I came and went)");
}

TEST(CarriedRuns, WordsToTranslate) {
  EXPECT_TRUE(HasWordToTranslate(view("# a #")));
  EXPECT_TRUE(HasWordToTranslate(view("5")));
  EXPECT_TRUE(HasWordToTranslate(view("ş")));
  EXPECT_FALSE(HasWordToTranslate(view("# \" | - ( ) ")));
  // A placeholder's digits are no number of the user's.
  EXPECT_FALSE(HasWordToTranslate(withPlaceholders("^{@12}^ @3")));
  EXPECT_EQ(utf8(SourceAsEnglish(view("^{a}^ «b~c» d\x03" "e"))), "(a) \"b c\" d-e");
}

}  // namespace
}  // namespace azen::testing
