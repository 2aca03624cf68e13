/*
 * Implements the letter-form helpers declared in the header. The two conversions hand straight to
 * the common letter routines. The case changes move ASCII letters and the form's letters by 32
 * byte values. The rest trim, split, test prefixes and recognise numbers, and none of them keep
 * any state.
 */
#include "tables/unEnAzTools2.h"

#include "common/AzLetters.h"
#include "common/PascalString.h"

std::u16string vrn::AzToWide(std::string_view form) { return azFormToWide(form); }

std::string vrn::WideToAz(std::u16string_view wide) { return wideToAzForm(wide); }

namespace {

char lowerAz(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  // Adds 32 to a capital, whether ASCII or in the form's range from kAzFirstCapital up to
  // kAzFirstSmall, so 'A' (65) becomes 'a' (97); every other byte is returned unchanged.
  return (b >= 'A' && b <= 'Z') || (b >= vrn::kAzFirstCapital && b < vrn::kAzFirstSmall) ? static_cast<char>(b + 32) : c;
}

}  // namespace

std::string vrn::LowerCaseAz(std::string_view s) {
  std::string out(s);
  for (char& c : out) c = lowerAz(c);
  return out;
}

bool vrn::LowersToAz(std::string_view text, std::string_view lowered) {
  if (text.size() != lowered.size()) return false;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (lowerAz(text[i]) != lowered[i]) return false;
  return true;
}

std::string vrn::UpperCaseAz(std::string_view s) {
  std::string out(s);
  for (char& c : out) {
    const unsigned char b = static_cast<unsigned char>(c);
    // Every byte from kAzFirstSmall up to 255 is lowered by 32, since this range has no upper
    // bound, unlike the capital range in lowerAz; ASCII a..z moves the same way.
    if ((b >= 'a' && b <= 'z') || b >= kAzFirstSmall) c = static_cast<char>(b - 32);
  }
  return out;
}

bool vrn::StartsTextAz(std::string_view prefix, std::string_view text) {
  if (text.size() < prefix.size()) return false;
  for (std::size_t i = 0; i < prefix.size(); ++i)
    if (asciiLower(prefix[i]) != asciiLower(text[i])) return false;
  return true;
}

void vrn::SplitString(std::string_view s, char separator, stringarray& pieces) {
  pieces.clear();
  std::size_t start = 0;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] != separator) continue;
    // Each separator closes a piece even when it is empty, so "a,,b" gives "a", "", "b", while
    // "a," gives only "a".
    pieces.push_back(Trim(s.substr(start, i - start)));
    start = i + 1;
  }
  std::string rest = Trim(s.substr(start));
  // The last piece is dropped only when it trims to nothing, so an empty `s` leaves `pieces`
  // empty.
  if (!rest.empty()) pieces.push_back(std::move(rest));
}

std::u16string vrn::PartAtSeparator(std::u16string_view s, bool before) {
  const auto p = s.find(u'.');
  // Without a full stop the whole text comes back untrimmed, for either value of `before`.
  if (p == std::u16string_view::npos) return std::u16string(s);
  return Trim(before ? s.substr(0, p) : s.substr(p + 1));
}

bool vrn::IsNumber(std::string_view s) {
  if (s.empty()) return false;
  if (s.front() == '+' || s.front() == '-') s.remove_prefix(1);
  // The one decimal mark: the first full stop, or when there is none the first
  // comma, and only after the first character.
  std::size_t mark = s.find('.');
  if (mark == std::string_view::npos) mark = s.find(',');
  // A mark at position 0 after the sign is not a mark, so ".5" fails. "-3,5" passes with its comma
  // at 1. "1.2.3" fails at its second stop. A lone "+" is empty here and passes.
  if (mark == 0) mark = std::string_view::npos;
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (i == mark) continue;
    if (s[i] < '0' || s[i] > '9') return false;
  }
  return true;
}

