// The fields of the suffix-code table that several suffix-synthesis files read.
#pragma once

namespace enaz {

inline constexpr int kCodeField = 1;
inline constexpr int kSlotField = 4;
inline constexpr int kCategoryField = 12;

}  // namespace enaz
