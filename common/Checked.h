// Checked access: an index outside its container raises RangeError, an integer
// operation that overflows raises OverflowError.
#pragma once

#include "common/Errors.h"

#include <cstddef>
#include <string>

namespace vrn {

[[noreturn]] void throwRangeError(long long index, std::size_t size);

// The element at a 0-based index; RangeError when the index lies outside.
template <class Container>
auto& checkedAt(Container& c, long long index) {
  if (index < 0 || static_cast<unsigned long long>(index) >= c.size())
    throwRangeError(index, c.size());
  return c[static_cast<std::size_t>(index)];
}

// The byte or character at a 1-based string position; RangeError when it lies outside.
template <class String>
auto& checkedChar(String& s, long long position) {
  if (position < 1 || static_cast<unsigned long long>(position) > s.size())
    throwRangeError(position, s.size());
  return s[static_cast<std::size_t>(position - 1)];
}

int checkedAdd(int a, int b);
int checkedSub(int a, int b);
int checkedMul(int a, int b);

}  // namespace vrn
