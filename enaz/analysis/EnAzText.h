// English text inside the English to Azerbaijani engine: the sentence is read as
// 8-bit text in one fixed single-byte code page, the program's stand-in for the
// system's ANSI code page (Windows-1251, never the locale).
#pragma once

#include "common/Text.h"

#include <exception>
#include <string>
#include <string_view>

namespace enaz {

inline std::string WideToAnsi(std::u16string_view text) { return vrn::wideToCp1251(text); }
inline std::u16string AnsiToWide(std::string_view text) { return vrn::cp1251ToWide(text); }

// Literal engine texts written in UTF-8 in the source, as UTF-16 for the log.
inline std::u16string wide(std::string_view utf8) { return vrn::utf8ToWide(utf8); }

// What a word keeps (as its second text) of a dash typed after it, and what the
// synthesis writes in the dash's place until the driver puts the typed dash back.
inline constexpr std::string_view kTypedDash = "--";

// A number as the log and the tables write it: wide for the log, 8-bit for a table key.
inline std::u16string number(long long n) { return vrn::utf8ToWide(std::to_string(n)); }
inline std::string decimal(int n) { return std::to_string(n); }

// An exception's message for the log.
inline std::u16string errorText(const std::exception& e) { return vrn::utf8ToWide(e.what()); }

// ASCII letter and digit tests of the 8-bit text; other bytes are neither.
inline bool isCapital(char c) { return c >= 'A' && c <= 'Z'; }
inline bool isSmall(char c) { return c >= 'a' && c <= 'z'; }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }

// The text with A..Z made small; every other byte as it is.
inline std::string asciiLower(std::string_view s) {
  std::string out(s);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

// The English of a title or a name opens with a capital past its article, which the
// analysis may have written small ("the Little Prince").
inline bool OpensWithCapital(std::string_view english) {
  for (std::string_view article : {"the ", "a ", "an "})
    if (english.size() > article.size() && asciiLower(english.substr(0, article.size())) == article) {
      english.remove_prefix(article.size());
      break;
    }
  return !english.empty() && isCapital(english.front());
}

// Nouns that say what a quoted text is ("the word \"peace\"", "the book \"Ali and
// Nino\""); "opus" is the work that a title names after a verb of reading or writing.
inline bool IsNounOfQuotedName(std::string_view word) {
  static constexpr std::string_view kNouns[] = {
      "word",   "book",    "film",      "movie",   "song",  "novel",   "poem",     "story",
      "name",   "phrase",  "expression", "term",   "magazine", "newspaper", "album", "play",
      "series", "show",    "programme", "program", "painting", "opera", "tale",   "slogan",
      "sign",   "message", "question",  "answer",  "opus"};
  const std::string lowered = asciiLower(word);
  for (std::string_view n : kNouns)
    if (n == lowered) return true;
  return false;
}

}  // namespace enaz
