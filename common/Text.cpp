/*
 * Converts between UTF-8, UTF-16 and Windows-1251 text. Decoding UTF-8 puts one U+FFFD in place of
 * each bad byte and splits code points above the BMP into surrogate pairs. Encoding to UTF-8
 * rejoins the pairs and replaces lone surrogates. For Windows-1251, the Cyrillic block is computed
 * and 0x80..0xBF comes from a table.
 */
#include "common/Text.h"

#include <array>

std::u16string vrn::utf8ToWide(std::string_view s) {
  std::u16string out;
  out.reserve(s.size());
  std::size_t i = 0;
  while (i < s.size()) {
    const Utf8Char c = decodeUtf8(s, i);
    // Length 0 marks a malformed sequence. Only its first byte is replaced and skipped, so a bad
    // run of three bytes yields three U+FFFD.
    if (c.length == 0) {
      out.push_back(u'\uFFFD');
      ++i;
      continue;
    }
    if (c.code >= 0x10000) {
      // For example, U+1F600 gives above = 0xF600, so the high unit is 0xD800+0x3D = 0xD83D and
      // the low unit is 0xDC00+0x200 = 0xDE00.
      const char32_t above = c.code - 0x10000;
      out.push_back(static_cast<char16_t>(0xD800 + (above >> 10)));
      out.push_back(static_cast<char16_t>(0xDC00 + (above & 0x3FF)));
    } else {
      out.push_back(static_cast<char16_t>(c.code));
    }
    i += c.length;
  }
  return out;
}

namespace vrn {
// Writes one code point as 1 to 4 bytes chosen by its range. The values reaching it never exceed
// 0x10FFFF, the largest a surrogate pair can form.
static void appendUtf8(std::string& out, char32_t cp) {
  if (cp < 0x80) {
    out.push_back(static_cast<char>(cp));
  } else if (cp < 0x800) {
    out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else if (cp < 0x10000) {
    out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  } else {
    out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
    out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
  }
}

}  // namespace vrn

std::string vrn::wideToUtf8(std::u16string_view s) {
  std::string out;
  out.reserve(s.size());
  for (std::size_t i = 0; i < s.size(); ++i) {
    char32_t c = s[i];
    // Only a high surrogate directly followed by a low one forms a pair. The pair consumes both
    // units, hence the extra ++i.
    if (c >= 0xD800 && c <= 0xDBFF && i + 1 < s.size() && s[i + 1] >= 0xDC00 && s[i + 1] <= 0xDFFF) {
      c = 0x10000 + ((c - 0xD800) << 10) + (s[i + 1] - 0xDC00);
      ++i;
    } else if (c >= 0xD800 && c <= 0xDFFF) {
      c = 0xFFFD;
    }
    appendUtf8(out, c);
  }
  return out;
}

// Windows-1251 bytes 0x80..0xBF; 0xC0..0xFF are U+0410..U+044F, below 0x80 is ASCII.
namespace vrn {
static constexpr std::array<char16_t, 64> kCp1251High = {
    0x0402, 0x0403, 0x201A, 0x0453, 0x201E, 0x2026, 0x2020, 0x2021,  // 80
    0x20AC, 0x2030, 0x0409, 0x2039, 0x040A, 0x040C, 0x040B, 0x040F,  // 88
    0x0452, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90
    0x0098, 0x2122, 0x0459, 0x203A, 0x045A, 0x045C, 0x045B, 0x045F,  // 98
    0x00A0, 0x040E, 0x045E, 0x0408, 0x00A4, 0x0490, 0x00A6, 0x00A7,  // A0
    0x0401, 0x00A9, 0x0404, 0x00AB, 0x00AC, 0x00AD, 0x00AE, 0x0407,  // A8
    0x00B0, 0x00B1, 0x0406, 0x0456, 0x0491, 0x00B5, 0x00B6, 0x00B7,  // B0
    0x0451, 0x2116, 0x0454, 0x00BB, 0x0458, 0x0405, 0x0455, 0x0457,  // B8
};

}  // namespace vrn

char16_t vrn::cp1251ToWideChar(unsigned char b) {
  if (b < 0x80) return b;
  if (b >= 0xC0) return static_cast<char16_t>(0x0410 + (b - 0xC0));
  return kCp1251High[b - 0x80];
}

// Answers -1 for a character outside the code page. The bytes 0x80..0xBF are found by a linear
// search of the table.
int vrn::wideCharToCp1251(char16_t c) {
  if (c < 0x80) return c;
  if (c >= 0x0410 && c <= 0x044F) return 0xC0 + (c - 0x0410);
  for (std::size_t i = 0; i < kCp1251High.size(); ++i)
    if (kCp1251High[i] == c) return static_cast<int>(0x80 + i);
  return -1;
}

std::u16string vrn::cp1251ToWide(std::string_view bytes) {
  std::u16string out(bytes.size(), u'\0');
  for (std::size_t i = 0; i < bytes.size(); ++i)
    out[i] = cp1251ToWideChar(static_cast<unsigned char>(bytes[i]));
  return out;
}

// A character with no Windows-1251 byte takes the replacement, so the output keeps exactly one
// byte per input unit.
std::string vrn::wideToCp1251(std::u16string_view wide, char replacement) {
  std::string out(wide.size(), '\0');
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const int b = wideCharToCp1251(wide[i]);
    out[i] = b < 0 ? replacement : static_cast<char>(b);
  }
  return out;
}

