/*
 * Checks the one-byte letter form the table routines use. WideToAz and AzToWide map the 64 letters
 * of kAlphabet into bytes 192–255 and back, and other characters keep only their low byte.
 * LowerCaseAz and UpperCaseAz shift by 32, both within ASCII and within that letter block. The
 * later tests cover the plain text helpers: a case-blind prefix test, splitting, taking a part at
 * a full stop and number syntax.
 */
#include "tables/unEnAzTools2.h"

#include "common/AzLetters.h"
#include "common/Text.h"

#include <gtest/gtest.h>

#include <cctype>

using namespace vrn;

namespace {
const std::u16string kAlphabet =
    u"ABCÇDEƏFGĞHXIİJKQLMNOÖPRSŞTUÜVYZabcçdeəfgğhxıijkqlmnoöprsştuüvyz";
}

TEST(unEnAzTools2, EveryLetterHasItsOwnByteAndComesBack) {
  ASSERT_EQ(kAlphabet.size(), 64u);
  const std::string form = WideToAz(kAlphabet);
  ASSERT_EQ(form.size(), 64u);
  for (std::size_t i = 0; i < form.size(); ++i)
    EXPECT_GE(static_cast<unsigned char>(form[i]), 192) << "letter " << i;
  EXPECT_EQ(AzToWide(form), kAlphabet);
  // The reverse direction: every byte of the letter block must survive AzToWide and then WideToAz,
  // so no two letters can share a byte.
  for (int b = 192; b < 256; ++b) {
    const std::string one(1, static_cast<char>(b));
    EXPECT_EQ(WideToAz(AzToWide(one)), one) << b;
  }
}

TEST(unEnAzTools2, CapitalAndSmallLie32Apart) {
  for (int b = 192; b < 224; ++b) {
    const std::string capital(1, static_cast<char>(b)), small(1, static_cast<char>(b + 32));
    EXPECT_EQ(LowerCaseAz(capital), small) << b;
    EXPECT_EQ(UpperCaseAz(small), capital) << b;
  }
  EXPECT_EQ(LowerCaseAz(WideToAz(u"I")), WideToAz(u"ı"));
  EXPECT_EQ(LowerCaseAz(WideToAz(u"İ")), WideToAz(u"i"));
  EXPECT_EQ(UpperCaseAz(WideToAz(u"i")), WideToAz(u"İ"));
}

// LowersToAz answers LowerCaseAz(text) == lowered without making the lowered text.
TEST(unEnAzTools2, LowersToAzComparesWithTheLowerCaseText) {
  const std::string capitalSchwa = WideToAz(u"Ə"), smallSchwa = WideToAz(u"ə");
  struct Case {
    std::string text, lowered;
    bool holds;
  };
  // "a few" against "a~few" fails because LowersToAz only lowers and compares. No blank is turned
  // into a tilde, and text of a different length never matches.
  const Case kCases[] = {
      {"Look", "look", true},        {"look", "look", true},      {"LOOK", "look", true},
      {"look", "Look", false},       {"looks", "look", false},    {"", "", true},
      {"", "a", false},              {capitalSchwa + "l", smallSchwa + "l", true},
      {"A~few", "a~few", true},      {"a few", "a~few", false},
  };
  for (const Case& c : kCases) {
    EXPECT_EQ(LowersToAz(c.text, c.lowered), c.holds) << c.text << " / " << c.lowered;
    EXPECT_EQ(LowerCaseAz(c.text) == c.lowered, c.holds) << c.text << " / " << c.lowered;
  }
}

TEST(unEnAzTools2, BytesBelow192StandForThemselves) {
  for (int b = 0; b < 192; ++b) {
    const std::string one(1, static_cast<char>(b));
    const std::u16string wide = AzToWide(one);
    ASSERT_EQ(wide.size(), 1u);
    // Below 192, AzToWide widens a byte as it is, so the code unit equals the byte value.
    EXPECT_EQ(wide[0], static_cast<char16_t>(b)) << b;
    // An ASCII letter other than w reads back as the letter of the form.
    const bool letter = std::isalpha(b) && b != 'w' && b != 'W';
    // WideToAz moves every ASCII letter except w and W into the letter block, so those bytes do
    // not come back unchanged. Every other low byte does.
    EXPECT_EQ(static_cast<unsigned char>(WideToAz(wide)[0]) >= 192, letter) << b;
    if (!letter) {
      EXPECT_EQ(WideToAz(wide), one) << b;
    }
  }
}

TEST(unEnAzTools2, WideToAzKeepsLowBytesOfOtherCharacters) {
  EXPECT_EQ(WideToAz(u"w"), "w");
  EXPECT_EQ(WideToAz(u"W"), "W");
  // U+00E0 keeps its low byte 0xE0, which AzToWide then reads as the letter a. U+2014 keeps 0x14.
  // The output always has one byte per UTF-16 unit.
  const std::string agrave = WideToAz(u"\u00E0");
  EXPECT_EQ(agrave, "\xE0");
  EXPECT_EQ(AzToWide(agrave), u"a");
  EXPECT_EQ(WideToAz(u"\u2014"), "\x14");
  const std::u16string mixed = u"Kitab, 12 «söz» — ə!";
  EXPECT_EQ(WideToAz(mixed).size(), mixed.size());
}

TEST(unEnAzTools2, TextOfLettersAndLowCharactersRoundTrips) {
  // Round trips because every character here is either an alphabet letter or below 192. The
  // guillemets are U+00AB and U+00BB.
  const std::u16string text = u"Bakı şəhəri, 2024-cü il: \"Günəş\" çıxdı? Öz (ğ) üçün.\r\n\t«x»";
  EXPECT_EQ(AzToWide(WideToAz(text)), text);
}

TEST(unEnAzTools2, CaseRoutinesTouchOnlyLetters) {
  std::string all;
  for (int b = 0; b < 256; ++b) all.push_back(static_cast<char>(b));
  const std::string lower = LowerCaseAz(all), upper = UpperCaseAz(all);
  ASSERT_EQ(lower.size(), 256u);
  ASSERT_EQ(upper.size(), 256u);
  for (int b = 0; b < 256; ++b) {
    const bool asciiCapital = b >= 'A' && b <= 'Z', asciiSmall = b >= 'a' && b <= 'z';
    // 192–223 is the capital half of the letter block and 224–255 the small half. Every byte
    // outside ASCII letters and this block must come back untouched.
    const bool formCapital = b >= 192 && b < 224, formSmall = b >= 224;
    const int expectLower = (asciiCapital || formCapital) ? b + 32 : b;
    const int expectUpper = (asciiSmall || formSmall) ? b - 32 : b;
    EXPECT_EQ(static_cast<unsigned char>(lower[b]), expectLower) << b;
    EXPECT_EQ(static_cast<unsigned char>(upper[b]), expectUpper) << b;
  }
  EXPECT_EQ(AzToWide(UpperCaseAz(WideToAz(u"ağac və çiçək"))), u"AĞAC VƏ ÇİÇƏK");
}

TEST(unEnAzTools2, StartsTextAz) {
  struct Case { const char* prefix; const char* text; bool holds; };
  // An empty prefix matches any text, including an empty one. A prefix longer than the text never
  // matches. ASCII case is ignored.
  constexpr Case kCases[] = {{"Ab", "abc", true},   {"abcd", "abc", false}, {"", "abc", true},
                             {"", "", true},        {"abc", "ABC", true},   {"b", "abc", false},
                             {"\xC0", "\xE0", false}};  // form letters are not folded
  for (const auto& c : kCases)
    EXPECT_EQ(StartsTextAz(c.prefix, c.text), c.holds) << c.prefix << " / " << c.text;
}

TEST(unEnAzTools2, SplitString) {
  struct Case { const char* text; char separator; stringarray pieces; };
  // Pieces are trimmed of blanks and tabs, and one trailing empty piece is dropped ("a,," gives
  // "a" and ""). Leading empty pieces stay, and blank input gives no pieces. The "left over" seed
  // shows that the output is emptied first.
  const Case kCases[] = {
      {"2.2.5.128", '.', {"2", "2", "5", "128"}},
      {"  one piece  ", ',', {"one piece"}},
      {"a,,", ',', {"a", ""}},
      {"a, ,b", ',', {"a", "", "b"}},
      {"a,b,", ',', {"a", "b"}},
      {"a,b, \t", ',', {"a", "b"}},
      {",a", ',', {"", "a"}},
      {"", ',', {}},
      {"   ", ',', {}},
  };
  for (const auto& c : kCases) {
    stringarray pieces{"left over"};
    SplitString(c.text, c.separator, pieces);
    EXPECT_EQ(pieces, c.pieces) << '"' << c.text << '"';
  }
}

TEST(unEnAzTools2, PartAtSeparator) {
  // The split is at the first full stop only. With true, the part before it comes back untrimmed,
  // and with false, the part after it comes back without its leading blank. Text without a stop is
  // returned whole for true.
  EXPECT_EQ(PartAtSeparator(u"001000. aaa", true), u"001000");
  EXPECT_EQ(PartAtSeparator(u"001000. aaa", false), u"aaa");
  EXPECT_EQ(PartAtSeparator(u"  no stop  ", true), u"  no stop  ");
  EXPECT_EQ(PartAtSeparator(u"a.b.c", false), u"b.c");
  EXPECT_EQ(PartAtSeparator(u".x", true), u"");
}

TEST(unEnAzTools2, IsNumber) {
  struct Case { const char* text; bool holds; };
  // Accepted forms are an optional sign, digits, and at most one "." or "," after at least one
  // digit. A lone sign is accepted. Empty text, a leading separator, blanks, letters or a second
  // sign are refused.
  constexpr Case kCases[] = {{"12", true},   {"-3.5", true}, {"5.", true},   {"1,5", true},
                             {"+", true},    {"-", true},    {"007", true},  {".5", false},
                             {"1.2.3", false}, {"", false},  {",5", false},  {"1,2,3", false},
                             {"1.5,3", false}, {"12a", false}, {" 1", false}, {"+-1", false}};
  for (const auto& c : kCases) EXPECT_EQ(IsNumber(c.text), c.holds) << '"' << c.text << '"';
}
