#include "AzEnBuilders.h"

#include "azen/synthesis/PostEditEnglish.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/AzLetters.h"
#include "common/Text.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

TEST(AzEnTextForms, TextWithoutLettersPassesByteForByte) {
  const std::u16string text = u"12, 3.5 - (7)! ?:;\"'[]{}<>|&%$#@\t\r\n";
  const std::string internal = AzEnWideToInternal(text);
  ASSERT_EQ(internal.size(), text.size());
  for (std::size_t i = 0; i < text.size(); ++i)
    EXPECT_EQ(static_cast<unsigned char>(internal[i]), text[i]) << "at " << i;
  EXPECT_EQ(AzEnInternalToWide(internal), text);
}

TEST(AzEnTextForms, EveryLetterComesBackAndTakesItsTableByte) {
  for (int b = vrn::kAzFirstCapital; b <= 255; ++b) {
    const char16_t letter = vrn::azLetterOfByte(static_cast<unsigned char>(b));
    const std::u16string one(1, letter);
    const std::string internal = AzEnWideToInternal(one);
    ASSERT_EQ(internal.size(), 1u);
    EXPECT_EQ(static_cast<unsigned char>(internal[0]), b) << utf8(one);
    EXPECT_EQ(AzEnInternalToWide(internal), one) << b;
  }
}

struct CharCase {
  char16_t in;
  unsigned char byte;
  char16_t back;  // what AzEnInternalToWide gives for the byte
  const char* why;
};
// Characters outside the letter table: ASCII and the Windows-1251 characters keep
// their byte, typographic double quotes become the ASCII one, and a character the
// form has no place for becomes one neutral byte: never a letter (Latin-1 "à" would
// otherwise read back as "a") and never a terminator.
constexpr CharCase kCharCases[] = {
    {u'w', 'w', u'w', "Latin letter Azerbaijani does not use"},
    {u'\u201C', '"', u'"', "left double quotation mark"},
    {u'\u201D', '"', u'"', "right double quotation mark"},
    {u'\u201E', '"', u'"', "low double quotation mark"},
    {u'\u00AB', 171, u'\u00AB', "guillemet stays for the quotation stage"},
    {u'\u2022', 149, u'\u2022', "bullet is the list mark, not a quote"},
    {u'\u2026', 133, u'\u2026', "ellipsis keeps its own byte"},
    {u'\u2013', 150, u'\u2013', "en dash"},
    {u'\u00AD', 173, u'\u00AD', "soft hyphen"},
    {u'\u00E0', kForeignCharByte, u'\u0098', "Latin-1 a with grave"},
    {u'\u0430', kForeignCharByte, u'\u0098', "Cyrillic a would read as a letter"},
    {u'\u4E2D', kForeignCharByte, u'\u0098', "a character far outside"},
};

TEST(AzEnTextForms, CharactersOutsideTheLetterTable) {
  for (const CharCase& c : kCharCases) {
    const std::string internal = AzEnWideToInternal(std::u16string(1, c.in));
    ASSERT_EQ(internal.size(), 1u) << c.why;
    EXPECT_EQ(static_cast<unsigned char>(internal[0]), c.byte) << c.why;
    EXPECT_EQ(AzEnInternalToWide(internal), std::u16string(1, c.back)) << c.why;
  }
}

TEST(AzEnTextForms, NarrowingKeepsAzerbaijaniLettersThatWindows1251Lacks) {
  // English that carries an unknown word's Unicode form goes through 8 bits on its
  // way; its letters must come back.
  const std::u16string english = u16("the şəhər of Gəncə");
  EXPECT_EQ(AzEnInternalToWide(NarrowView(english)), english);
  // A view narrows to the bytes it stands for.
  EXPECT_EQ(NarrowView(view("kitab")), form("kitab"));
}

struct LowerCase {
  const char* in;
  const char* lower;
};
constexpr LowerCase kLowerCases[] = {
    {"OĞLAN", "oğlan"}, {"İLQAR", "ilqar"}, {"IŞIQ", "ışıq"}, {"Əli ABC", "əli abc"},
    {"çörək", "çörək"}, {"12,5!", "12,5!"},
};

TEST(AzEnTextForms, AzEnLowerCase) {
  for (const LowerCase& c : kLowerCases)
    EXPECT_EQ(formUtf8(AzEnLowerCase(form(c.in))), c.lower) << c.in;
}

TEST(AzEnTextForms, Cp1251LowerCaseFoldsTheUpperHalfToo) {
  EXPECT_EQ(Cp1251LowerCase("\xA8\x80Q"), "\xB8\x90q");
  EXPECT_EQ(AzEnLowerCase("\xA8\x80Q"), "\xA8\x80q");
}

struct TranslitCase {
  const char* az;
  const char* latin;
};
constexpr TranslitCase kTranslitCases[] = {
    {"Şəki", "Shaki"},         {"Ağdam", "Aghdam"},        {"çay", "chay"},
    {"Xaçmaz", "Khachmaz"},    {"Cəlil", "Jalil"},         {"Gəncə", "Ganja"},
    {"Qazax", "Gazakh"},       {"Ordubad", "Ordubad"},     {"qonaq", "gonak"},
    {"qonaq evi", "gonak evi"}, {"5q", "5k"},              {"Yəhya", "Yehya"},
    {"İlqar", "Ilgar"},        {"Işıq", "Ishik"},          {"Ümid", "Umid"},
    {"Ş", "Sh"},               {"12:30, #1!", "12:30, #1!"},
};

TEST(AzEnTextForms, Transliterate) {
  for (const TranslitCase& c : kTranslitCases)
    EXPECT_EQ(Transliterate(form(c.az)), c.latin) << c.az;
}

TEST(AzEnTextForms, NormaliseQuotes) {
  std::u16string text = u"\u201Ca\u201D \u00ABb\u00BB \"c\" \u201Ed";
  NormaliseQuotes(text);
  EXPECT_EQ(text, u"\"a\" \"b\" \"c\" \u201Ed");
}

}  // namespace
}  // namespace azen::testing
