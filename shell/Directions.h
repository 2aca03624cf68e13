// The translation directions by number, as every window, service, the dispatcher
// and the document file use them. Free of Qt, so that the dispatcher and the tests
// without windows read the same numbers.
#pragma once

namespace shell {

inline constexpr int kDirectionEnAz = 0;  // English to Azerbaijani
inline constexpr int kDirectionAzEn = 1;  // Azerbaijani to English
inline constexpr int kDirectionTrAz = 2;  // Turkish to Azerbaijani
inline constexpr int kDirectionCount = 3;
// New documents and the start-up load take this one.
inline constexpr int kDefaultDirection = kDirectionEnAz;

constexpr bool isKnownDirection(int d) { return d >= 0 && d < kDirectionCount; }

}  // namespace shell
