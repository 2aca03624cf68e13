// Reading the cells of the engine's rule tables: whole numbers, feature-id lists and
// Boolean texts as the table files write them.
#pragma once

#include "common/PascalString.h"
#include "tables/unEnAzTools2.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace enaz {

// The whole number a trimmed cell holds (an optional sign and digits that fit in 32
// bits); nothing for any other text, the empty one included.
inline std::optional<int> integerOf(std::string_view cell) {
  const std::string text = vrn::Trim(cell);
  if (text.empty()) return std::nullopt;
  const char* begin = text.data();
  if (*begin == '+') ++begin;
  int value = 0;
  const char* end = text.data() + text.size();
  const auto [last, error] = std::from_chars(begin, end, value);
  if (error != std::errc{} || last != end) return std::nullopt;
  return value;
}

inline int integerOr(std::string_view cell, int fallback) {
  return integerOf(cell).value_or(fallback);
}

// "true" in any case, or "1".
inline bool isTrueText(std::string_view cell) {
  const std::string text = vrn::LowerCaseAz(vrn::Trim(cell));
  return text == "true" || text == "1";
}

// The blank-separated ids of a cell; a piece that is no number counts as 0.
inline std::vector<int> idsOf(std::string_view cell) {
  std::vector<int> ids;
  std::size_t i = 0;
  while (i < cell.size()) {
    if (cell[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t e = cell.find(' ', i);
    if (e == std::string_view::npos) e = cell.size();
    ids.push_back(integerOr(cell.substr(i, e - i), 0));
    i = e;
  }
  return ids;
}

}  // namespace enaz
