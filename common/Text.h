// Conversions between UTF-8 (source literals, files of our own) and UTF-16 (the
// engines' wide text), and the fixed Windows-1251 codec that stands for the
// system's ANSI code page everywhere. Nothing here depends on the locale.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vrn {

// One character decoded from UTF-8: its code point and how many bytes it took;
// length 0 when the bytes at the position are no well-formed sequence (a stray or
// missing continuation byte, an overlong form, a surrogate, beyond U+10FFFF, or a
// sequence cut off by the end).
struct Utf8Char {
  char32_t code = 0;
  std::size_t length = 0;
};

// The character whose UTF-8 sequence starts at `pos` (< s.size()). The one UTF-8
// decoder of the program; constexpr, so that literals can be converted while compiling.
constexpr Utf8Char decodeUtf8(std::string_view s, std::size_t pos) {
  const auto lead = static_cast<unsigned char>(s[pos]);
  if (lead < 0x80) return {lead, 1};
  std::size_t length = 0;
  char32_t code = 0;
  char32_t least = 0;
  if ((lead & 0xE0u) == 0xC0u) {
    length = 2, code = lead & 0x1Fu, least = 0x80;
  } else if ((lead & 0xF0u) == 0xE0u) {
    length = 3, code = lead & 0x0Fu, least = 0x800;
  } else if ((lead & 0xF8u) == 0xF0u) {
    length = 4, code = lead & 0x07u, least = 0x10000;
  } else {
    return {};
  }
  if (length > s.size() - pos) return {};
  for (std::size_t k = 1; k < length; ++k) {
    const auto next = static_cast<unsigned char>(s[pos + k]);
    if ((next & 0xC0u) != 0x80u) return {};
    code = (code << 6) | (next & 0x3Fu);
  }
  if (code < least || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

// The value of a hexadecimal digit (0-9, a-f, A-F), or -1 for any other character.
constexpr int hexDigitValue(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Malformed UTF-8 becomes U+FFFD, one per bad byte.
std::u16string utf8ToWide(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string wideToUtf8(std::u16string_view wide);

// Windows-1251: every byte has a character (the unassigned 0x98 maps to U+0098),
// so decoding is total and encoding a decoded text gives its bytes back.
char16_t cp1251ToWideChar(unsigned char byte);
// The byte of a character, or -1 when Windows-1251 has none.
int wideCharToCp1251(char16_t c);
std::u16string cp1251ToWide(std::string_view bytes);
// Characters that Windows-1251 cannot hold become `replacement`.
std::string wideToCp1251(std::u16string_view wide, char replacement = '?');

}  // namespace vrn
