// Conversions between UTF-8 (source literals, files of our own) and UTF-16 (the
// engines' wide text), and the fixed Windows-1251 codec that stands for the
// system's ANSI code page everywhere. Nothing here depends on the locale.
#pragma once

#include <string>
#include <string_view>

namespace vrn {

// Malformed UTF-8 becomes U+FFFD, one per bad byte.
std::u16string Utf8ToWide(std::string_view utf8);
// A lone surrogate becomes U+FFFD.
std::string WideToUtf8(std::u16string_view wide);

// Windows-1251: every byte has a character (the unassigned 0x98 maps to U+0098),
// so decoding is total and encoding a decoded text gives its bytes back.
char16_t Cp1251ToWideChar(unsigned char byte);
// The byte of a character, or -1 when Windows-1251 has none.
int WideCharToCp1251(char16_t c);
std::u16string Cp1251ToWide(std::string_view bytes);
// Characters that Windows-1251 cannot hold become `replacement`.
std::string WideToCp1251(std::u16string_view wide, char replacement = '?');

}  // namespace vrn
