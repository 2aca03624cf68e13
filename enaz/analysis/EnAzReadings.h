// Small reads of words and their readings that many analysis passes make: an index of
// the engine's int loops as a container position, the first and last reading of a word,
// the punctuation after a word, and the result text of a word the dictionary lacks.
#pragma once

#include "common/Checked.h"
#include "tables/unEnAzTools.h"

#include <cstddef>
#include <string_view>

namespace enaz {

inline std::size_t at(int i) { return static_cast<std::size_t>(i); }

// The first and the last reading of a word; an empty reading when it has none.
inline const TSoz_SB kNoReading{};
inline const TSoz_SB& firstOf(const TSoz& w) { return w.Oxunushlar.empty() ? kNoReading : w.Oxunushlar.front(); }
inline const TSoz_SB& lastOf(const TSoz& w) { return w.Oxunushlar.empty() ? kNoReading : w.Oxunushlar.back(); }

// The first reading of a word, which must have one.
inline TSoz_SB& firstReading(TSoz& w) { return vrn::checkedAt(w.Oxunushlar, 0); }
inline const TSoz_SB& firstReading(const TSoz& w) { return vrn::checkedAt(w.Oxunushlar, 0); }

inline bool hasTrailingComma(const TSoz& w) {
  return !w.Oxunushlar.empty() && w.Oxunushlar.back().Durgu == ",";
}

inline bool hasTrailingPunctuation(const TSoz& w) {
  return !w.Oxunushlar.empty() && !w.Oxunushlar.back().Durgu.empty();
}

inline int lastIndex(const TCumle& words) { return static_cast<int>(words.size()) - 1; }

// The result text of a word the dictionary does not hold.
inline constexpr std::string_view kNotInDatabase = "<Bazada yoxdur>";

}  // namespace enaz
