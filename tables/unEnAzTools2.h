// The single-byte Azerbaijani letter form of the English to Azerbaijani and
// Turkish to Azerbaijani engines, its conversions to and from UTF-16, case
// changes of 8-bit engine text, and the small string routines the engines, the
// table loaders and the version check share.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrn {

using stringarray = std::vector<std::string>;
using stringtable = std::vector<stringarray>;
using intarray = std::vector<std::int32_t>;
using intmatris = std::vector<intarray>;

// The brackets and quotes skipped when looking for the first letter of a sentence:
// ( [ { } ] " U+201D U+201C ' U+2018 « ». The right single quote U+2019 is not one.
inline constexpr std::u16string_view MoterizelerVeDirnaqlar =
    u"([{}])\"\u201D\u201C'\u2018\u00AB\u00BB";

// Bytes 192..255 become their letters, every other byte the code unit of its value.
std::u16string AzToWide(std::string_view form);
// Letters become their bytes, every other code unit its low 8 bits.
std::string WideToAz(std::u16string_view wide);

// Change the case of A..Z and of the form's letters; every other byte stays.
std::string LowerCaseAz(std::string_view s);
std::string UpperCaseAz(std::string_view s);
// LowerCaseAz(text) == lowered, without building the lowered text.
bool LowersToAz(std::string_view text, std::string_view lowered);

// True when `text` begins with `prefix`, A..Z folded; an empty prefix always holds.
bool StartsTextAz(std::string_view prefix, std::string_view text);

// The pieces of `s` between separators, trimmed; empty inner pieces are kept, an
// empty last piece is not.
void SplitString(std::string_view s, char separator, stringarray& pieces);

// The text before (or after) the first full stop, trimmed; `s` unchanged when it
// holds no full stop.
std::u16string PartAtSeparator(std::u16string_view s, bool before);

// Digits with an optional sign and one decimal full stop or comma after the first
// character. A lone sign counts as a number.
bool IsNumber(std::string_view s);

// The 0-based index of the first element equal to `v`, -1 when there is none.
template <class T, class U>
int VariantIndex(std::span<const T> values, const U& v) {
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] == v) return static_cast<int>(i);
  return -1;
}
template <class T, class U>
int VariantIndex(const std::vector<T>& values, const U& v) {
  return VariantIndex(std::span<const T>(values), v);
}

}  // namespace vrn
