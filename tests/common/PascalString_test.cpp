/*
 * Tests the Pascal-style one-based string helpers on byte strings and UTF-16 strings. Out-of-range
 * positions and counts are clamped, or they give an empty or unchanged result; none of these calls
 * is expected to throw.
 */
#include "common/PascalString.h"

#include <gtest/gtest.h>

using namespace vrn;

TEST(PascalString, CopyClamps) {
  struct Case { long long index, count; const char* out; };
  // An index below 1 moves to 1 (-5,1 gives "a"), and a count past the end stops at the end (4,9
  // gives "de"). An index past the length, or a count of zero or less, gives "".
  constexpr Case kCases[] = {{1, 3, "abc"}, {2, 2, "bc"}, {0, 2, "ab"},  {-5, 1, "a"},
                             {4, 9, "de"},  {6, 1, ""},   {5, 0, ""},    {3, -1, ""}};
  for (const auto& c : kCases)
    EXPECT_EQ(Copy(std::string("abcde"), c.index, c.count), c.out) << c.index << "," << c.count;
  // Positions count UTF-16 units, so ə is a single character.
  EXPECT_EQ(Copy(std::u16string(u"\u0259x"), 1, 1), u"\u0259");
}

TEST(PascalString, PosCountsFromOneAndAnswersZero) {
  // Pos gives the one-based index of the first match, or 0 when there is no match or the needle is
  // empty.
  EXPECT_EQ(Pos("b", "abcb"), 2);
  EXPECT_EQ(Pos("z", "abc"), 0);
  EXPECT_EQ(Pos("", "abc"), 0);
  EXPECT_EQ(Pos('c', "abc"), 3);
  // PosEx starts at the given one-based offset; offset 5 lies past "abcb", so the result is 0.
  EXPECT_EQ(PosEx<char>("b", "abcb", 3), 4);
  EXPECT_EQ(PosEx<char>("b", "abcb", 5), 0);
  EXPECT_EQ(Pos(u"\u0259", u"a\u0259"), 2);
}

TEST(PascalString, DeleteAndInsertNeverThrow) {
  struct Case { long long index, count; const char* out; };
  // Unlike Copy, Delete does not clamp index 0: that index, like one past the end, leaves the
  // string unchanged. A count running past the end deletes up to the end.
  constexpr Case kDeletes[] = {{2, 2, "ade"}, {4, 10, "abc"}, {0, 2, "abcde"},
                               {6, 1, "abcde"}, {1, 0, "abcde"}, {1, 5, ""}};
  for (const auto& c : kDeletes) {
    std::string s = "abcde";
    Delete(s, c.index, c.count);
    EXPECT_EQ(s, c.out) << c.index << "," << c.count;
  }
  struct InsertCase { long long index; const char* out; };
  // The index is clamped into 1..length+1, so 9 appends and -1 prepends.
  constexpr InsertCase kInserts[] = {{1, "XYab"}, {2, "aXYb"}, {3, "abXY"}, {9, "abXY"}, {-1, "XYab"}};
  for (const auto& c : kInserts) {
    std::string s = "ab";
    Insert("XY", s, c.index);
    EXPECT_EQ(s, c.out) << c.index;
  }
}

TEST(PascalString, ReplaceAll) {
  // Scanning resumes after each replacement, so "..." becomes "." followed by the leftover ".".
  EXPECT_EQ(ReplaceAll("a..b...c", "..", "."), "a.b..c");
  EXPECT_EQ(ReplaceAll("abc", "", "x"), "abc");
  EXPECT_EQ(ReplaceAll("aXa", "x", "yy", true), "ayya");
  EXPECT_EQ(ReplaceAll("aXa", "x", "yy"), "aXa");
  EXPECT_EQ(ReplaceAll(u" \u201C q \u201D ", u"\u201C", u"\""), u" \" q \u201D ");
  // Matches at both ends, side by side, and replacements that hold the pattern.
  EXPECT_EQ(ReplaceAll("..a....", "..", "-"), "-a--");
  // Matches do not overlap and inserted text is not searched again, so each a becomes aa exactly
  // once.
  EXPECT_EQ(ReplaceAll("aaa", "a", "aa"), "aaaaaa");
  EXPECT_EQ(ReplaceAll("abc", "abcd", "x"), "abc");
  EXPECT_EQ(ReplaceAll("abc", "abc", ""), "");
  EXPECT_EQ(ReplaceAll("AbAB", "ab", "-", true), "--");
}

TEST(PascalString, TrimTakesControlCharactersAndSpaces) {
  // Control characters such as \x01 are trimmed along with spaces, but byte 0xE0 and U+00A0 are
  // kept.
  EXPECT_EQ(Trim(std::string_view("\t\r\n a b \x01")), "a b");
  EXPECT_EQ(TrimLeft(std::string_view("  a ")), "a ");
  EXPECT_EQ(TrimRight(std::string_view("  a ")), "  a");
  EXPECT_EQ(Trim(std::string_view("\xE0 ")), "\xE0");  // letter bytes are not blanks
  EXPECT_EQ(Trim(std::u16string_view(u"\u00A0x ")), u"\u00A0x");
}
