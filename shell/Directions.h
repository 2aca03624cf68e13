// The translation directions by number, as every window, service, the dispatcher
// and the document file use them. Free of Qt, so that the dispatcher and the tests
// without windows read the same numbers.
#pragma once

#include <string_view>

namespace shell {

inline constexpr int kDirectionEnAz = 0;  // English to Azerbaijani
inline constexpr int kDirectionAzEn = 1;  // Azerbaijani to English
inline constexpr int kDirectionTrAz = 2;  // Turkish to Azerbaijani
inline constexpr int kDirectionCount = 3;
// New documents and the start-up load take this one.
inline constexpr int kDefaultDirection = kDirectionEnAz;

constexpr bool isKnownDirection(int d) { return d >= 0 && d < kDirectionCount; }

// The direction a text most likely wants, told by its letters: "ə" only Azerbaijani
// writes; "ğ", "ı" and "ş" without it are Turkish; anything else is taken for English.
constexpr int directionOfLetters(std::u16string_view text) {
  bool turkish = false;
  for (const char16_t c : text) {
    if (c == u'ə' || c == u'Ə') return kDirectionAzEn;
    if (c == u'ğ' || c == u'Ğ' || c == u'ı' || c == u'ş' || c == u'Ş') turkish = true;
  }
  return turkish ? kDirectionTrAz : kDirectionEnAz;
}

}  // namespace shell
