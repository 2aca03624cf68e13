/*
 * These tests cover the sentence map. A TVrnSentenceBounds holds pairs of source (Orig) and
 * translation (Trans) ranges, and FindSentenceBound finds the pair that holds a position on one
 * side. ShiftSentenceBounds and ShrinkSentenceBounds move one side from a given pair onward.
 * adjustSentenceBounds updates the source side after a TextEdit or refuses the edit, and
 * hasSentenceBreak looks for sentence-breaking characters. threePairs() builds the shared map, in
 * which neighbouring pairs share their edges, and show() prints it as "[os,oe ts,te]".
 */
#include "shell/UnVrnSentenceBounds.h"

#include "common/Errors.h"

#include <gtest/gtest.h>

#include <climits>

using namespace shell;

namespace {

// Three sentences: source 0-10, 10-20, 20-30; translation 0-12, 12-25, 25-40.
TVrnSentenceBounds threePairs() {
  TVrnSentenceBounds m;
  AddSentenceBound(m, 0, 10, 0, 12);
  AddSentenceBound(m, 10, 20, 12, 25);
  AddSentenceBound(m, 20, 30, 25, 40);
  return m;
}

std::string show(const TVrnSentenceBounds& m) {
  std::string out;
  for (const auto& b : m.Bounds)
    out += "[" + std::to_string(b.OrigStart) + "," + std::to_string(b.OrigEnd) + " " +
           std::to_string(b.TransStart) + "," + std::to_string(b.TransEnd) + "]";
  return out;
}

}  // namespace

TEST(UnVrnSentenceBounds, FindSentenceBound) {
  const TVrnSentenceBounds m = threePairs();
  struct Case { int position, side, index; };
  // Side 0 is the source and side 1 the translation. Position 10 ends pair 0 and starts pair 1 and
  // resolves to pair 0, so 11 is the first position found in pair 1. Position 31 lies past the
  // last end and -1 lies before the start, and both give -1.
  constexpr Case kCases[] = {
      {0, 0, 0},  {5, 0, 0},   {10, 0, 0},  // a shared edge gives the earlier pair
      {11, 0, 1}, {30, 0, 2},  {31, 0, -1}, {-1, 0, -1},
      {12, 1, 0}, {13, 1, 1},  {40, 1, 2},  {41, 1, -1},
      {5, 2, -1}, {5, -1, -1},              // no such side
  };
  for (const Case& c : kCases)
    EXPECT_EQ(FindSentenceBound(m, c.position, c.side), c.index) << c.position << "/" << c.side;
  EXPECT_EQ(FindSentenceBound(TVrnSentenceBounds{}, 0, 0), -1);
}

TEST(UnVrnSentenceBounds, ShiftAndShrinkMoveOneSideFromTheBoundOn) {
  TVrnSentenceBounds m = threePairs();
  // Shifting from pair 1 by 3 moves pair 1's end (20 to 23) but not its start, and moves both
  // edges of pair 2 (20,30 to 23,33). Shrinking the translation side from pair 0 by 2 follows the
  // same pattern: 12 becomes 10, then 12,25 becomes 10,23 and 25,40 becomes 23,38.
  ShiftSentenceBounds(m, 1, 3, kSideOriginal);
  EXPECT_EQ(show(m), "[0,10 0,12][10,23 12,25][23,33 25,40]");
  ShrinkSentenceBounds(m, 0, 2, kSideTranslation);
  EXPECT_EQ(show(m), "[0,10 0,10][10,23 10,23][23,33 23,38]");

  const TVrnSentenceBounds before = m;
  // A negative pair index and an empty map are both expected to leave the map unchanged, with no
  // exception.
  ShrinkSentenceBounds(m, -1, 5, kSideOriginal);
  ShiftSentenceBounds(m, -1, 5, kSideTranslation);
  EXPECT_EQ(m, before);
  TVrnSentenceBounds empty;
  ShiftSentenceBounds(empty, 0, 5, kSideOriginal);
  ShrinkSentenceBounds(empty, 0, 5, kSideOriginal);
  EXPECT_TRUE(empty.Bounds.empty());
}

TEST(UnVrnSentenceBounds, OverflowAndBadIndexRaiseAndKeepTheMap) {
  TVrnSentenceBounds m;
  AddSentenceBound(m, 0, 10, 0, 10);
  // The second pair ends at INT_MAX - 1, so shifting it by 5 would overflow. Shrinking by INT_MIN
  // raises OverflowError as well, and index 2 is past the last of the two pairs. After each of
  // these throws, the map must equal its earlier copy.
  AddSentenceBound(m, 10, INT_MAX - 1, 10, 20);
  const TVrnSentenceBounds before = m;
  EXPECT_THROW(ShiftSentenceBounds(m, 0, 5, kSideOriginal), vrn::OverflowError);
  EXPECT_EQ(m, before);
  EXPECT_THROW(ShrinkSentenceBounds(m, 0, INT_MIN, kSideOriginal), vrn::OverflowError);
  EXPECT_THROW(ShiftSentenceBounds(m, 2, 1, kSideOriginal), vrn::RangeError);
  EXPECT_EQ(m, before);
}

// Edits on the source side of threePairs(); the translation side never moves.
TEST(UnVrnSentenceBounds, AdjustForEdits) {
  struct Case {
    const char* what;
    TextEdit edit;
    bool kept;
    const char* source;  // the source ranges afterwards when kept
  };
  const Case kCases[] = {
      {"one letter typed inside", {5, 0, 1}, true, "0,11 11,21 21,31"},
      {"one letter typed at a pair's start joins that pair", {10, 0, 1}, true, "0,10 10,21 21,31"},
      {"one letter typed after the last pair", {30, 0, 1}, true, "0,10 10,20 20,30"},
      {"a full stop typed", {5, 0, 1, false, true}, false, ""},
      {"one character deleted inside", {5, 1, 0}, true, "0,9 9,19 19,29"},
      {"one character deleted at a pair's end", {9, 1, 0}, true, "0,9 9,19 19,29"},
      {"one deleted with the caret ending at a start", {10, 1, 0}, false, ""},
      {"one deleted with the caret ending at the very start", {0, 1, 0}, false, ""},
      {"a full stop deleted inside, one character", {5, 1, 0, true, false}, true, "0,9 9,19 19,29"},
      {"a word selected and typed over", {12, 4, 1, false, false, true}, true, "0,10 10,17 17,27"},
      {"a selection holding '?' typed over", {12, 4, 1, true, false, true}, false, ""},
      {"a selection at a pair's start deleted", {10, 3, 0, false, false, true}, true,
       "0,10 10,17 17,27"},
      {"a selection across two pairs deleted", {8, 4, 0, false, false, true}, false, ""},
      {"abc pasted inside", {15, 0, 3}, true, "0,10 10,23 23,33"},
      {"a long text pasted near a pair's end", {8, 0, 20}, true, "0,30 30,40 40,50"},
      {"a text pasted at a pair's start", {20, 0, 15}, true, "0,10 10,20 20,45"},
      {"a text with a full stop pasted", {15, 0, 8, false, true}, false, ""},
      {"a format change", {3, 0, 0}, true, "0,10 10,20 20,30"},
  };
  for (const Case& c : kCases) {
    // Each case starts from a fresh map. A kept edit moves every source edge after the edit point
    // by the inserted count minus the removed count. For example, {15,0,3} inside pair 1 gives
    // 10,23 and then 23,33, and {8,0,20} near pair 0's end gives 0,30, 30,40 and 40,50.
    TVrnSentenceBounds m = threePairs();
    EXPECT_EQ(adjustSentenceBounds(m, kSideOriginal, c.edit), c.kept) << c.what;
    if (!c.kept) {
      EXPECT_EQ(m, threePairs()) << c.what << ": a refused edit leaves the map to its caller";
      continue;
    }
    std::string source;
    for (const auto& b : m.Bounds)
      source += (source.empty() ? "" : " ") + std::to_string(b.OrigStart) + "," +
                std::to_string(b.OrigEnd);
    EXPECT_EQ(source, c.source) << c.what;
    for (std::size_t i = 0; i < m.Bounds.size(); ++i) {
      // Whether or not an edit is kept, the translation side must match threePairs() pair for
      // pair.
      EXPECT_EQ(m.Bounds[i].TransStart, threePairs().Bounds[i].TransStart) << c.what;
      EXPECT_EQ(m.Bounds[i].TransEnd, threePairs().Bounds[i].TransEnd) << c.what;
    }
  }
}

TEST(UnVrnSentenceBounds, EditsOutsideAllPairsMoveTheLaterOnes) {
  TVrnSentenceBounds m;
  // These pairs leave a gap at 0-5 and another at 10-12. Inserting 2 at position 2, before both
  // pairs, moves every edge by 2. Deleting 1 at position 13, in the gap, moves only the later
  // pair, from 14,22 to 13,21.
  AddSentenceBound(m, 5, 10, 0, 4);
  AddSentenceBound(m, 12, 20, 4, 9);
  ASSERT_TRUE(adjustSentenceBounds(m, kSideOriginal, TextEdit{2, 0, 2}));
  EXPECT_EQ(show(m), "[7,12 0,4][14,22 4,9]");
  ASSERT_TRUE(adjustSentenceBounds(m, kSideOriginal, TextEdit{13, 1, 0}));  // in the gap
  EXPECT_EQ(show(m), "[7,12 0,4][13,21 4,9]");
}

TEST(UnVrnSentenceBounds, hasSentenceBreak) {
  struct Case { const char16_t* text; bool holds; };
  // The full stop, "!", "?", ":", CR and U+2029 count as breaks. ";" and "," do not, and an empty
  // text holds no break.
  constexpr Case kCases[] = {{u"abc", false}, {u"a.b", true}, {u"!", true}, {u"why?", true},
                             {u"a:b", true},  {u"a\rb", true}, {u"a\u2029b", true},
                             // A table's cell begins, a table ends.
                             {u"a\uFDD0b", true}, {u"a\uFDD1", true},
                             {u"a;b,c", false}, {u"", false}};
  for (const Case& c : kCases)
    EXPECT_EQ(hasSentenceBreak(QStringView(c.text)), c.holds) << QString::fromUtf16(c.text).toStdString();
}
