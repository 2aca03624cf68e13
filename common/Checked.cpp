/*
 * Raises the range and overflow errors behind the checked accesses and arithmetic. The GCC/Clang
 * overflow builtins compute the wrapped result and report whether it fit.
 */
#include "common/Checked.h"

// The message gives the valid range as 0 to size-1, so an empty container reads 0..-1.
void vrn::throwRangeError(long long index, std::size_t size) {
  throw RangeError("Range check error: index " + std::to_string(index) + " outside 0.." +
                   std::to_string(static_cast<long long>(size) - 1));
}

[[noreturn]] static void throwOverflow(const char* op) {
  throw vrn::OverflowError(std::string("Integer overflow in ") + op);
}

int vrn::checkedAdd(int a, int b) {
  int r = 0;
  if (__builtin_add_overflow(a, b, &r)) throwOverflow("addition");
  return r;
}

int vrn::checkedSub(int a, int b) {
  int r = 0;
  if (__builtin_sub_overflow(a, b, &r)) throwOverflow("subtraction");
  return r;
}

int vrn::checkedMul(int a, int b) {
  int r = 0;
  if (__builtin_mul_overflow(a, b, &r)) throwOverflow("multiplication");
  return r;
}

