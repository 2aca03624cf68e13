// String routines with the semantics the translation algorithms are written in:
// positions count from 1, Copy clamps, Pos answers 0 when nothing is found (also
// for an empty needle), Delete and Insert never throw, and a replace-all with an
// empty pattern changes nothing. They work on 8-bit (std::string) and UTF-16
// (std::u16string) text alike. Use them where an algorithm speaks in positions.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vrn {

template <class C>
using Str = std::basic_string<C>;
template <class C>
using StrView = std::basic_string_view<C>;

// Count characters from 1-based `index`; an index below 1 counts as 1.
template <class C>
Str<C> Copy(StrView<C> s, long long index, long long count) {
  if (index < 1) index = 1;
  const long long len = static_cast<long long>(s.size());
  if (index > len || count <= 0) return {};
  if (count > len - index + 1) count = len - index + 1;
  return Str<C>(s.substr(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count)));
}
inline std::string Copy(const std::string& s, long long index, long long count) {
  return Copy<char>(std::string_view(s), index, count);
}
inline std::u16string Copy(const std::u16string& s, long long index, long long count) {
  return Copy<char16_t>(std::u16string_view(s), index, count);
}

// 1-based position of the first `needle` at or after `from`, 0 when there is none.
template <class C>
long long PosEx(StrView<C> needle, StrView<C> s, long long from = 1) {
  if (needle.empty() || from < 1 || from > static_cast<long long>(s.size())) return 0;
  const auto p = s.find(needle, static_cast<std::size_t>(from - 1));
  return p == StrView<C>::npos ? 0 : static_cast<long long>(p) + 1;
}
inline long long Pos(std::string_view needle, std::string_view s) { return PosEx<char>(needle, s); }
inline long long Pos(std::u16string_view needle, std::u16string_view s) {
  return PosEx<char16_t>(needle, s);
}
inline long long Pos(char c, std::string_view s) { return PosEx<char>(std::string_view(&c, 1), s); }
inline long long Pos(char16_t c, std::u16string_view s) {
  return PosEx<char16_t>(std::u16string_view(&c, 1), s);
}

// Remove up to `count` characters from 1-based `index`; nothing outside the string.
template <class C>
void Delete(Str<C>& s, long long index, long long count) {
  const long long len = static_cast<long long>(s.size());
  if (index < 1 || index > len || count <= 0) return;
  if (count > len - index + 1) count = len - index + 1;
  s.erase(static_cast<std::size_t>(index - 1), static_cast<std::size_t>(count));
}

// Insert `what` before 1-based `index`; below 1 inserts in front, past the end appends.
template <class C>
void Insert(StrView<C> what, Str<C>& s, long long index) {
  if (index < 1) index = 1;
  const long long len = static_cast<long long>(s.size());
  if (index > len + 1) index = len + 1;
  s.insert(static_cast<std::size_t>(index - 1), what);
}
inline void Insert(std::string_view what, std::string& s, long long index) {
  Insert<char>(what, s, index);
}
inline void Insert(std::u16string_view what, std::u16string& s, long long index) {
  Insert<char16_t>(what, s, index);
}

template <class C>
constexpr C asciiLower(C c) {
  return (c >= C('A') && c <= C('Z')) ? C(c + 32) : c;
}

// Every occurrence of `from`, left to right and without overlap, becomes `to`.
// An empty `from` changes nothing. `ignoreCase` folds ASCII letters only.
template <class C>
Str<C> ReplaceAll(StrView<C> s, StrView<C> from, StrView<C> to, bool ignoreCase = false) {
  if (from.empty()) return Str<C>(s);
  Str<C> out;
  out.reserve(s.size());
  std::size_t i = 0;
  if (!ignoreCase) {
    // Exact matches: copy the runs between them whole.
    for (std::size_t p = s.find(from); p != StrView<C>::npos; p = s.find(from, i)) {
      out.append(s.substr(i, p - i));
      out.append(to);
      i = p + from.size();
    }
    out.append(s.substr(i));
    return out;
  }
  while (i < s.size()) {
    bool hit = s.size() - i >= from.size();
    for (std::size_t k = 0; hit && k < from.size(); ++k) hit = asciiLower(s[i + k]) == asciiLower(from[k]);
    if (hit) {
      out.append(to);
      i += from.size();
    } else {
      out.push_back(s[i++]);
    }
  }
  return out;
}
inline std::string ReplaceAll(std::string_view s, std::string_view from, std::string_view to,
                              bool ignoreCase = false) {
  return ReplaceAll<char>(s, from, to, ignoreCase);
}
inline std::u16string ReplaceAll(std::u16string_view s, std::u16string_view from,
                                 std::u16string_view to, bool ignoreCase = false) {
  return ReplaceAll<char16_t>(s, from, to, ignoreCase);
}

// Trimming removes the characters up to and including the space (codes 0..32).
template <class C>
constexpr bool isBlankOrControl(C c) {
  return static_cast<unsigned>(static_cast<std::make_unsigned_t<C>>(c)) <= 32u;
}
template <class C>
Str<C> TrimLeft(StrView<C> s) {
  std::size_t b = 0;
  while (b < s.size() && isBlankOrControl(s[b])) ++b;
  return Str<C>(s.substr(b));
}
template <class C>
Str<C> TrimRight(StrView<C> s) {
  std::size_t e = s.size();
  while (e > 0 && isBlankOrControl(s[e - 1])) --e;
  return Str<C>(s.substr(0, e));
}
template <class C>
Str<C> Trim(StrView<C> s) {
  std::size_t b = 0, e = s.size();
  while (b < e && isBlankOrControl(s[b])) ++b;
  while (e > b && isBlankOrControl(s[e - 1])) --e;
  return Str<C>(s.substr(b, e - b));
}
inline std::string Trim(std::string_view s) { return Trim<char>(s); }
inline std::u16string Trim(std::u16string_view s) { return Trim<char16_t>(s); }
inline std::string TrimLeft(std::string_view s) { return TrimLeft<char>(s); }
inline std::u16string TrimLeft(std::u16string_view s) { return TrimLeft<char16_t>(s); }
inline std::string TrimRight(std::string_view s) { return TrimRight<char>(s); }
inline std::u16string TrimRight(std::u16string_view s) { return TrimRight<char16_t>(s); }

}  // namespace vrn
