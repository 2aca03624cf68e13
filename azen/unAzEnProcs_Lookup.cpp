// Dictionary look-up, word-form analysis and the number tests.
#include "azen/unAzEnProcs.h"

#include "common/PascalString.h"

#include <algorithm>
#include <string>

namespace {

constexpr char16_t kCommaMark = u'\u0002';

bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

bool azen::AzEnIsNumber(std::string_view text) {
  if (text.empty()) return false;
  std::string s(text);
  if (s[0] == '+' || s[0] == '-') s.erase(0, 1);
  // One separator is allowed: the first ".", else the first ",", else a "/" that
  // stands between two characters.
  const long long dot = vrn::Pos('.', s);
  const long long comma = vrn::Pos(',', s);
  const long long slash = vrn::Pos('/', s);
  if (dot > 0) {
    if (dot > 1) s[static_cast<std::size_t>(dot - 1)] = '0';
  } else if (comma > 0) {
    if (comma > 1) s[static_cast<std::size_t>(comma - 1)] = '0';
  } else if (slash > 1 && slash < static_cast<long long>(s.size())) {
    s[static_cast<std::size_t>(slash - 1)] = '0';
  }
  return std::all_of(s.begin(), s.end(), isDigit);
}

void azen::ProtectNumberCommas(std::u16string& text) {
  // Commas followed by something other than a blank are marked.
  for (std::size_t i = 0; i + 1 < text.size(); ++i)
    if (text[i] == u',' && text[i + 1] != u' ') text[i] = kCommaMark;
  // A word (between blanks and commas) whose one marked comma makes it a number keeps
  // that comma. A word with two marks or more is never a number: at most one
  // separator is allowed.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != u' ' && text[end] != u',') ++end;
    const auto marks = std::count(text.begin() + static_cast<std::ptrdiff_t>(start),
                                  text.begin() + static_cast<std::ptrdiff_t>(end), kCommaMark);
    if (marks == 1) {
      std::u16string word = text.substr(start, end - start);
      std::replace(word.begin(), word.end(), kCommaMark, u',');
      if (AzEnIsNumber(NarrowView(word)))
        std::replace(text.begin() + static_cast<std::ptrdiff_t>(start),
                     text.begin() + static_cast<std::ptrdiff_t>(end), kCommaMark, u',');
    }
    start = end + 1;
  }
  text = vrn::ReplaceAll(text, std::u16string_view(&kCommaMark, 1), u", ");
}
