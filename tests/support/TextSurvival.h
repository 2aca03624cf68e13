// What a translation keeps of the user's text in any direction, whatever its wording:
// every number with its digits and separators together, as often as it was typed; no
// fewer brackets, quotes and marks; every word written in a script the engine does not
// translate. `lostFromTyped` names each piece that the translation lost (empty when
// nothing was), so that a test over a table of lines says which line lost what.
#pragma once

#include <algorithm>
#include <cstddef>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace testsupport {

// The paragraph breaks (CR LF) of a text, as the document pane joins its paragraphs.
inline std::size_t paragraphBreaks(std::string_view text) {
  std::size_t n = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string_view::npos; at = text.find("\r\n", at + 2)) ++n;
  return n;
}

// The characters counted as brackets, quotes, slashes and marks.
inline constexpr std::string_view kCountedMarks = "()[]{}\"@#\\|*~^&+=/";

namespace survival {

// The code point that starts at `at` of UTF-8 text, and its length in bytes.
inline char32_t codePointAt(std::string_view text, std::size_t at, std::size_t& length) {
  const auto byte = [&](std::size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char b = byte(at);
  length = b < 0x80 ? 1 : b < 0xE0 ? 2 : b < 0xF0 ? 3 : 4;
  if (at + length > text.size()) length = 1;
  if (length == 1) return b;
  char32_t c = b & (0x3F >> (length - 1));
  for (std::size_t k = 1; k < length; ++k) c = (c << 6) | (byte(at + k) & 0x3F);
  return c;
}

inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isNumberSeparator(char c) { return c == '.' || c == ',' || c == ':' || c == '-' || c == '/'; }

// The numbers of the text: runs of digits joined by single separators ("555-123-4567",
// "26.03.1970", "4:28"), each as often as it stands there.
inline std::map<std::string, int> numbersOf(std::string_view text) {
  std::map<std::string, int> numbers;
  for (std::size_t i = 0; i < text.size();) {
    if (!isDigit(text[i]) || (i > 0 && isDigit(text[i - 1]))) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && isDigit(text[end])) ++end;
    while (end + 1 < text.size() && isNumberSeparator(text[end]) && isDigit(text[end + 1])) {
      ++end;
      while (end < text.size() && isDigit(text[end])) ++end;
    }
    ++numbers[std::string(text.substr(i, end - i))];
    i = end;
  }
  return numbers;
}

inline bool endsWord(char c) {
  return std::string_view(" \t\r\n.,;:!?()[]{}\"'").find(c) != std::string_view::npos;
}

// The words of the text that hold a letter outside ASCII and outside `ownLetters`
// (UTF-8): a script, or letters, the engine does not translate.
inline std::vector<std::string> foreignWordsOf(std::string_view text, std::string_view ownLetters) {
  std::vector<std::string> words;
  for (std::size_t i = 0; i < text.size();) {
    if (endsWord(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    bool foreign = false;
    while (end < text.size() && !endsWord(text[end])) {
      std::size_t length = 1;
      const char32_t c = codePointAt(text, end, length);
      if (c >= 0x80 && ownLetters.find(text.substr(end, length)) == std::string_view::npos) foreign = true;
      end += length;
    }
    if (foreign) words.emplace_back(text.substr(i, end - i));
    i = end;
  }
  return words;
}

}  // namespace survival

// How a translation may write a typed number.
enum class NumberForms {
  AsTyped,    // as typed only
  OrEnglish,  // as typed, or with the English decimal point and group commas: a number
              // of Azerbaijani text "3,5", "1.321,17" may be "3.5", "1,321.17"
};

// Whether apostrophes are counted as quotes: one that stands at the edge of a word
// ("'#'", "'never", "4\"'", "'bəli'"), not between two letters ("can't", "John's").
enum class SingleQuotes { NotCounted, Counted };

namespace survival {

// A letter of any script (a byte of a UTF-8 letter beyond ASCII counts as one).
inline bool isLetterByte(char c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
}

// The apostrophes of the text that stand as quotes.
inline std::size_t quotingApostrophes(std::string_view text) {
  std::size_t count = 0;
  for (std::size_t k = 0; k < text.size(); ++k)
    if (text[k] == '\'' && !(k > 0 && k + 1 < text.size() && isLetterByte(text[k - 1]) && isLetterByte(text[k + 1])))
      ++count;
  return count;
}

// A number with its points and commas swapped: "1.321,17" "1,321.17".
inline std::string swappedPointsAndCommas(std::string number) {
  for (char& c : number) c = c == '.' ? ',' : c == ',' ? '.' : c;
  return number;
}

}  // namespace survival

// The pieces of `typed` that `translated` lost, each described; empty when it kept
// them all. `ownLetters` are the letters beyond ASCII the engine reads as its own
// language's (UTF-8).
inline std::vector<std::string> lostFromTyped(std::string_view typed, std::string_view translated,
                                              std::string_view ownLetters = {},
                                              NumberForms forms = NumberForms::AsTyped,
                                              SingleQuotes quotes = SingleQuotes::NotCounted) {
  std::vector<std::string> lost;
  std::map<std::string, int> kept = survival::numbersOf(translated);
  for (const auto& [number, count] : survival::numbersOf(typed)) {
    const auto found = kept.find(number);
    int times = found == kept.end() ? 0 : found->second;
    if (forms == NumberForms::OrEnglish && times < count) {
      // An English form counts once for each typed number it can stand for.
      const std::string english = survival::swappedPointsAndCommas(number);
      auto other = kept.find(english);
      if (english != number && other != kept.end() && other->second > 0) {
        const int taken = std::min(count - times, other->second);
        other->second -= taken;
        times += taken;
      }
    }
    if (times < count)
      lost.push_back("number " + number + " typed " + std::to_string(count) + " times, kept " +
                     std::to_string(times));
  }
  for (const char mark : kCountedMarks) {
    const auto typedCount = std::count(typed.begin(), typed.end(), mark);
    const auto keptCount = std::count(translated.begin(), translated.end(), mark);
    if (keptCount < typedCount)
      lost.push_back(std::string("mark ") + mark + " typed " + std::to_string(typedCount) + " times, kept " +
                     std::to_string(keptCount));
  }
  if (quotes == SingleQuotes::Counted) {
    const std::size_t typedCount = survival::quotingApostrophes(typed);
    const std::size_t keptCount = survival::quotingApostrophes(translated);
    if (keptCount < typedCount)
      lost.push_back("mark ' typed " + std::to_string(typedCount) + " times, kept " + std::to_string(keptCount));
  }
  for (const std::string& word : survival::foreignWordsOf(typed, ownLetters)) {
    // The sentence's capital may open it ("oxudu=ёлка" Oxudu=ёлка).
    std::string capital = word;
    if (capital[0] >= 'a' && capital[0] <= 'z') capital[0] = static_cast<char>(capital[0] - 'a' + 'A');
    if (translated.find(word) == std::string_view::npos && translated.find(capital) == std::string_view::npos)
      lost.push_back("word " + word);
  }
  return lost;
}

}  // namespace testsupport
