#include "common/AzLetters.h"

#include "common/Text.h"

#include <gtest/gtest.h>

using namespace vrn;

namespace {
constexpr AzForm kWord("kitab Ə");
}

TEST(AzLetters, AzFormConvertsLiteralsWhileCompiling) {
  static_assert(kWord.view() == "\xEA\xE8\xF2\xE0\xE1 \xDF");
  EXPECT_EQ(kWord.view(), wideToAzForm(u"kitab Ə"));
  EXPECT_EQ(azFormToWide(kWord.view()), u"kitab Ə");
}

// 'à' (U+00E0) would be stored as byte 224, which reads back as 'a'; a character
// beyond U+FFFF has no single byte at all.
TEST(AzLetters, WideToAzFormTellsWhetherEveryCharacterWasHeld) {
  struct Case { std::u16string_view in; std::string_view form; bool held; };
  constexpr Case kCases[] = {
      {u"ağ w", "\xE0\xFA w", true},
      {u"\u00E0", "\xE0", false},
      {u"\u00BB", "\xBB", true},
      {u"\u0410", "\x10", false},
  };
  for (const auto& c : kCases) {
    bool held = !c.held;
    EXPECT_EQ(wideToAzForm(c.in, &held), c.form);
    EXPECT_EQ(held, c.held);
  }
  EXPECT_EQ(azFormByteOf(U'\U0001F600'), -1);
  bool ok = true;
  EXPECT_EQ(azFromUtf8("\xF0\x9F\x98\x80", &ok).size(), 2u) << "one byte per UTF-16 unit";
  EXPECT_FALSE(ok);
}

TEST(AzLetters, Utf8LiteralsBecomeFormBytes) {
  bool ok = false;
  EXPECT_EQ(azFromUtf8("kitab", &ok), wideToAzForm(u"kitab"));
  EXPECT_TRUE(ok);
  EXPECT_EQ(azToUtf8(azFromUtf8("Günəş çıxdı «bu»", &ok)), "Günəş çıxdı «bu»");
  EXPECT_TRUE(ok);
  azFromUtf8("à", &ok);
  EXPECT_FALSE(ok);
  azFromUtf8("\xE2\x80\x94", &ok);  // an em dash has no byte of its own
  EXPECT_FALSE(ok);
  // The Windows-1251 view of a word reads like its Cyrillic look-alike.
  EXPECT_EQ(cp1251ToWide(azFromUtf8("kitab")), u"китаб");
}
