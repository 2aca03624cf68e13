// Exception types shared by the engines, the table reader and the shell.
#pragma once

#include <stdexcept>
#include <string>

namespace vrn {

// Ends the current user action without a message. Handlers that catch everything
// treat it like any other failure, but nothing is shown for it.
class SilentAbort : public std::exception {
public:
  const char* what() const noexcept override { return ""; }
};

// An index outside a string or an array, raised by the checked accesses of common/
// where an algorithm relies on the check (a stage catches it and logs its error line).
class RangeError : public std::out_of_range {
public:
  explicit RangeError(const std::string& what) : std::out_of_range(what) {}
};

// An integer operation that overflowed, raised by the checked arithmetic of common/
// where a counter must not wrap around.
class OverflowError : public std::overflow_error {
public:
  explicit OverflowError(const std::string& what) : std::overflow_error(what) {}
};

}  // namespace vrn
