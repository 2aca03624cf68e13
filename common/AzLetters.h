// The Azerbaijani letter table of the single-byte letter form: the 32 capitals
// occupy the bytes 192..223 and each small letter lies 32 above its capital.
// The order follows the Cyrillic look-alikes, so that the Windows-1251 view of a
// word in the form reads like it ("kitab" shows as "китаб"). Every table, literal
// and conversion of the program uses this one table.
#pragma once

#include "common/Text.h"

#include <array>
#include <cstddef>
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
constexpr char16_t azLetterOfByte(unsigned char b) {
  if (b >= kAzFirstSmall) return kAzSmalls[b - kAzFirstSmall];
  if (b >= kAzFirstCapital) return kAzCapitals[b - kAzFirstCapital];
  return b;
}

// The byte of an Azerbaijani letter, or -1 when `c` is not one of the 64 letters.
constexpr int azByteOfLetter(char16_t c) {
  for (std::size_t i = 0; i < kAzCapitals.size(); ++i) {
    if (kAzCapitals[i] == c) return kAzFirstCapital + static_cast<int>(i);
    if (kAzSmalls[i] == c) return kAzFirstSmall + static_cast<int>(i);
  }
  return -1;
}

// The byte that stands for `c` in the letter form: a letter's own byte, any other
// character below 192 its own code; -1 when the form cannot hold `c` (from 192 up,
// a byte that is not the character's own letter would read back as a letter).
constexpr int azFormByteOf(char32_t c) {
  if (c > 0xFFFF) return -1;
  const int letter = azByteOfLetter(static_cast<char16_t>(c));
  if (letter >= 0) return letter;
  return c < kAzFirstCapital ? static_cast<int>(c) : -1;
}

// The form's bytes as UTF-16: each byte its letter (azLetterOfByte), one character
// per byte.
std::u16string azFormToWide(std::string_view form);
// UTF-16 text in the form: each letter its byte, every other code unit its low 8
// bits, one byte per character. `allHeld`, when given, tells whether every character
// had a byte of its own (azFormByteOf).
std::string wideToAzForm(std::u16string_view wide, bool* allHeld = nullptr);

// Azerbaijani text written in UTF-8 (as in source literals and table sources), in
// the letter form. A character that is neither a letter nor below code 192 is
// refused: `ok` is cleared and its low byte stands in its place.
std::string azFromUtf8(std::string_view utf8, bool* ok = nullptr);

// The form bytes back as UTF-8, for messages, logs and table dumps.
std::string azToUtf8(std::string_view form);

// A UTF-8 literal turned into the letter form while compiling; a malformed sequence
// or a character the form cannot hold does not compile. The engines write the
// letters and words their rules test against this way:
//   inline constexpr AzForm kVowels("eəiöüaıou");   ... kVowels.view()
template <std::size_t N>
struct AzForm {
  char bytes[N] = {};
  std::size_t length = 0;

  consteval AzForm(const char (&utf8)[N]) {
    const std::string_view text(utf8, N - 1);
    std::size_t i = 0;
    while (i < text.size() && text[i] != '\0') {
      const Utf8Char c = decodeUtf8(text, i);
      if (c.length == 0) throw "malformed UTF-8 in a letter-form literal";
      const int byte = azFormByteOf(c.code);
      if (byte < 0) throw "a character the letter form cannot hold";
      bytes[length++] = static_cast<char>(byte);
      i += c.length;
    }
  }
  constexpr std::string_view view() const { return {bytes, length}; }
};

}  // namespace vrn
