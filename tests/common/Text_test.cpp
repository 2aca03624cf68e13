/*
 * Checks the text conversions of common/Text.h. It covers single-byte cp1251 to UTF-16 and back,
 * whole strings in both directions with a replacement for characters cp1251 lacks, UTF-8 to UTF-16
 * and back with U+FFFD for malformed input, the one-character UTF-8 decoder, and the hex digit
 * reader.
 */
#include "common/Text.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <set>

using namespace vrn;

// Each of the 256 bytes must decode to a character no other byte gives and encode back to itself.
// A shared character would make wideCharToCp1251 return the other byte.
TEST(Text, Cp1251DecodesEveryByteAndEncodesItBack) {
  std::set<char16_t> seen;
  for (int b = 0; b < 256; ++b) {
    const char16_t c = cp1251ToWideChar(static_cast<unsigned char>(b));
    EXPECT_TRUE(seen.insert(c).second) << "byte " << b << " shares its character";
    EXPECT_EQ(wideCharToCp1251(c), b) << "byte " << b;
  }
}

TEST(Text, Cp1251KnownCharacters) {
  struct Case { int byte; char16_t wide; };
  // The pairs come from the ASCII range, the 0x80 to 0x9F range and both ends of the Cyrillic
  // letters. 0x98 is expected to map to U+0098 itself.
  constexpr Case kCases[] = {{0x41, u'A'},      {0x88, u'\u20AC'}, {0x91, u'\u2018'},
                             {0x92, u'\u2019'}, {0x97, u'\u2014'}, {0x98, u'\u0098'},
                             {0xAB, u'\u00AB'}, {0xB9, u'\u2116'}, {0xC0, u'\u0410'},
                             {0xDF, u'\u042F'}, {0xE0, u'\u0430'}, {0xFF, u'\u044F'}};
  for (const auto& c : kCases) {
    EXPECT_EQ(cp1251ToWideChar(static_cast<unsigned char>(c.byte)), c.wide) << c.byte;
    EXPECT_EQ(wideCharToCp1251(c.wide), c.byte) << c.byte;
  }
}

TEST(Text, Cp1251ReplacesWhatItCannotHold) {
  // -1 marks a character with no cp1251 byte. The string form puts '?' in its place by default, or
  // the character passed as its second argument.
  EXPECT_EQ(wideCharToCp1251(u'\u0259'), -1);  // ə
  EXPECT_EQ(wideToCp1251(u"a\u0259b\u20AC"), "a?b\x88");
  EXPECT_EQ(wideToCp1251(u"\u0259", '_'), "_");
  EXPECT_EQ(cp1251ToWide("\xC0\x88z"), u"\u0410\u20ACz");
}

TEST(Text, Utf8RoundTrip) {
  // The text needs one, two and three UTF-8 bytes per character, and U+1F600 needs four bytes and
  // a surrogate pair in UTF-16, so the round trip exercises every length.
  const std::u16string text = u"Az\u0259rbaycan \u0130\u0131 \u00AB\u00BB \U0001F600";
  EXPECT_EQ(utf8ToWide(wideToUtf8(text)), text);
  EXPECT_EQ(wideToUtf8(u"\u0259"), "\xC9\x99");
}

TEST(Text, MalformedUtf8BecomesReplacementCharacters) {
  struct Case { std::string in; std::u16string out; };
  // Each byte that can neither start nor continue a valid sequence gives its own U+FFFD. The
  // overlong NUL therefore gives two, and the three-byte forms give three.
  const Case kCases[] = {
      {"a\xFF" "b", u"a\uFFFDb"},       // byte that never starts a sequence
      {"\xC9", u"\uFFFD"},              // truncated at the end
      {"\xC0\x80", u"\uFFFD\uFFFD"},    // overlong NUL
      {"\xE0\x80\x80", u"\uFFFD\uFFFD\uFFFD"},
      {"\xED\xA0\x80", u"\uFFFD\uFFFD\uFFFD"},  // encoded surrogate
  };
  for (const auto& c : kCases) EXPECT_EQ(utf8ToWide(c.in), c.out) << c.in;
  // A lone high surrogate has no code point, so it is written as the UTF-8 of U+FFFD.
  EXPECT_EQ(wideToUtf8(std::u16string(1, u'\xD800')), "\xEF\xBF\xBD");
}

TEST(Text, DecodeUtf8GivesCodeAndLengthOrRefuses) {
  struct Case { std::string_view in; char32_t code; std::size_t length; };
  // A length of 0 means the decoder refused the input. The code is then left unchecked.
  constexpr Case kCases[] = {
      {"a", U'a', 1},           {"\xC9\x99", U'\u0259', 2}, {"\xE2\x82\xAC", U'\u20AC', 3},
      {"\xF0\x9F\x98\x80", U'\U0001F600', 4},
      {"\x80", 0, 0},           // continuation byte without a lead
      {"\xC9", 0, 0},           // cut off by the end
      {"\xC9z", 0, 0},          // continuation missing
      {"\xC1\xBF", 0, 0},       // overlong
      {"\xED\xB0\x80", 0, 0},   // surrogate
      {"\xF4\x90\x80\x80", 0, 0},  // beyond U+10FFFF
      {"\xF8\x88\x80\x80\x80", 0, 0},
  };
  for (const auto& c : kCases) {
    const Utf8Char got = decodeUtf8(c.in, 0);
    EXPECT_EQ(got.length, c.length) << c.in;
    if (c.length == 0) continue;
    EXPECT_EQ(static_cast<std::uint32_t>(got.code), static_cast<std::uint32_t>(c.code)) << c.in;
  }
  // decodeUtf8 must be constexpr. Decoding from offset 1 skips 'x' and reads the two-byte sequence
  // after it.
  static_assert(decodeUtf8("x\xC9\x99", 1).length == 2, "usable while compiling");
}

TEST(Text, HexDigitValue) {
  for (char c = '0'; c <= '9'; ++c) EXPECT_EQ(hexDigitValue(c), c - '0');
  for (int k = 0; k < 6; ++k) {
    EXPECT_EQ(hexDigitValue(static_cast<char>('a' + k)), 10 + k);
    EXPECT_EQ(hexDigitValue(static_cast<char>('A' + k)), 10 + k);
  }
  // The characters just outside the digit and letter ranges, NUL and a byte above 0x7F must all
  // give -1.
  for (char c : {'g', 'G', ' ', '/', ':', '@', '`', '\0', '\xC9'}) EXPECT_EQ(hexDigitValue(c), -1) << int(c);
}
