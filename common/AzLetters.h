// The Azerbaijani letter table of the single-byte letter form: the 32 capitals
// occupy the bytes 192..223 and each small letter lies 32 above its capital.
// The order follows the Cyrillic look-alikes, so that the Windows-1251 view of a
// word in the form reads like it ("kitab" shows as "китаб"). Every table, literal
// and conversion of the program uses this one table.
#pragma once

#include <array>
#include <string>
#include <string_view>

namespace vrn {

inline constexpr unsigned char kAzFirstCapital = 192;
inline constexpr unsigned char kAzFirstSmall = 224;

// Capital letters by byte 192..223.
inline constexpr std::array<char16_t, 32> kAzCapitals = {
    u'A', u'B', u'V', u'Q', u'D', u'E', u'J', u'Z',              // 192..199
    u'\u0130', u'Y', u'K', u'L', u'M', u'N', u'O', u'P',         // 200 İ
    u'R', u'S', u'T', u'U', u'F', u'X', u'C', u'\u00C7',         // 208..215 Ç
    u'\u015E', u'G', u'\u011E', u'H', u'I', u'\u00D6', u'\u00DC', u'\u018F',  // Ş G Ğ H I Ö Ü Ə
};

// Small letters by byte 224..255 (each the small form of the capital 32 below).
inline constexpr std::array<char16_t, 32> kAzSmalls = {
    u'a', u'b', u'v', u'q', u'd', u'e', u'j', u'z',
    u'i', u'y', u'k', u'l', u'm', u'n', u'o', u'p',
    u'r', u's', u't', u'u', u'f', u'x', u'c', u'\u00E7',
    u'\u015F', u'g', u'\u011F', u'h', u'\u0131', u'\u00F6', u'\u00FC', u'\u0259',  // ş g ğ h ı ö ü ə
};

// The letter a byte stands for; bytes below 192 stand for the code point of the same value.
constexpr char16_t AzLetterOfByte(unsigned char b) {
  if (b >= kAzFirstSmall) return kAzSmalls[b - kAzFirstSmall];
  if (b >= kAzFirstCapital) return kAzCapitals[b - kAzFirstCapital];
  return b;
}

// The byte of an Azerbaijani letter, or -1 when `c` is not one of the 64 letters.
constexpr int AzByteOfLetter(char16_t c) {
  for (std::size_t i = 0; i < kAzCapitals.size(); ++i) {
    if (kAzCapitals[i] == c) return kAzFirstCapital + static_cast<int>(i);
    if (kAzSmalls[i] == c) return kAzFirstSmall + static_cast<int>(i);
  }
  return -1;
}

// Azerbaijani text written in UTF-8 (as in source literals and table sources), in
// the letter form. A character that is neither a letter nor below code 256 is
// refused: `ok` is cleared and its low byte stands in its place.
std::string AzFromUtf8(std::string_view utf8, bool* ok = nullptr);

// The form bytes back as UTF-8, for messages, logs and table dumps.
std::string AzToUtf8(std::string_view form);

}  // namespace vrn
