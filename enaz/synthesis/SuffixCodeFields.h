// The fields of the suffix-code table that several suffix-synthesis files read.
#pragma once

namespace enaz {

inline constexpr int kCodeField = 1;
inline constexpr int kSlotField = 4;
// The clear flag: the code takes the tense and the person off the form before it.
inline constexpr int kClearField = 5;
inline constexpr int kCategoryField = 12;

}  // namespace enaz
