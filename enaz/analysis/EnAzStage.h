// The one way a stage of the English to Azerbaijani engine meets its own errors.
//
// Every stage catches what goes wrong inside it, writes one line to the debug log
// naming itself, and lets the sentence go on with what was built. A line pattern
// holds "%s" (and "%d") places: formatLog fills them in order, and guardedStage puts
// the error's message into the last "%s" left open.
#pragma once

#include <exception>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace enaz {

// `pattern` with each "%s" or "%d" replaced by the next of `args`, in order. Places
// without an argument stay as written.
std::u16string formatLog(std::u16string_view pattern,
                         std::initializer_list<std::u16string_view> args);
std::u16string formatLog(std::u16string_view pattern, const std::vector<std::u16string_view>& args);

// The message of the exception in flight, as UTF-16; empty for one that carries no
// message (the silent abort) or is no std::exception.
std::u16string currentErrorMessage();

// Writes the error line of a stage: `pattern` filled with `leading` and then the
// message of the exception in flight (the pattern as it is when it has no place
// left). Call only inside a catch block.
void logStageError(std::u16string_view pattern,
                   std::initializer_list<std::u16string_view> leading = {});

// Runs `body`; an exception that leaves it is written to the debug log through
// logStageError(pattern). True when the body ran to its end.
template <class Body>
bool guardedStage(std::u16string_view pattern, Body&& body) {
  try {
    body();
    return true;
  } catch (...) {
    logStageError(pattern);
    return false;
  }
}

}  // namespace enaz
