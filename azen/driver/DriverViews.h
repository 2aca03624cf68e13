// Small tests on the 8-bit text views that the driver's units share.
#pragma once

#include <string_view>

namespace azen::views {

constexpr bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool startsWith(std::string_view s, std::string_view prefix) { return s.starts_with(prefix); }
inline bool endsWith(std::string_view s, std::string_view suffix) { return s.ends_with(suffix); }
inline bool contains(std::string_view s, std::string_view part) {
  return s.find(part) != std::string_view::npos;
}

}  // namespace azen::views
