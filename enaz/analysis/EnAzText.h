// English text inside the English to Azerbaijani engine: the sentence is read as
// 8-bit text in one fixed single-byte code page, the program's stand-in for the
// system's ANSI code page (Windows-1251, never the locale).
#pragma once

#include "common/Text.h"

#include <string>
#include <string_view>

namespace enaz {

inline std::string WideToAnsi(std::u16string_view text) { return vrn::wideToCp1251(text); }
inline std::u16string AnsiToWide(std::string_view text) { return vrn::cp1251ToWide(text); }

// Literal engine texts written in UTF-8 in the source, as UTF-16 for the log.
inline std::u16string wide(std::string_view utf8) { return vrn::utf8ToWide(utf8); }

}  // namespace enaz
