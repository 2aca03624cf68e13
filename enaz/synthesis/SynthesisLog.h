// Log lines of the suffix synthesis: formatting of the fixed line texts and the
// one wrapper that keeps an error inside the step that raised it.
#pragma once

#include "tables/unEnAzTools.h"

#include <cstddef>
#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>

namespace enaz {

// `format` with each "%s" replaced by the next argument, in order; a "%s" without
// an argument left is dropped.
std::u16string formatLog(std::u16string_view format,
                         std::initializer_list<std::u16string_view> args);

// Engine text (the letter form) as UTF-16, for log lines.
std::u16string wideOf(std::string_view form);

// The message of the exception in flight, as UTF-16 (empty when it carries none).
std::u16string currentErrorMessage();

// Runs `body`. An error is written to the debug log as `errorFormat` with its
// message in place of "%s", and stays there: the caller goes on. True when
// `body` ended normally.
template <class Body>
bool runLogged(std::u16string_view errorFormat, Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    WriteLog(formatLog(errorFormat, {currentErrorMessage()}));
    return false;
  }
}
// The same for a literal line, whose length is then known without counting: the
// suffix routines run this for every suffix of every word.
template <std::size_t N, class Body>
bool runLogged(const char16_t (&errorFormat)[N], Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    WriteLog(formatLog(std::u16string_view(errorFormat, N - 1), {currentErrorMessage()}));
    return false;
  }
}

}  // namespace enaz
