/*
 * Fills the debug-log patterns of the stages: both formatLog overloads share one substitution
 * routine, and logStageError reads the message of the exception in flight and adds it after the
 * leading arguments.
 */
#include "enaz/analysis/EnAzStage.h"

#include "common/Text.h"
#include "tables/unEnAzTools.h"

#include <iterator>

namespace {

// The pattern with each %s or %d replaced by the next argument; placeholders beyond
// the arguments stay as they are. Text between placeholders is copied in runs.
template <class Args>
std::u16string formatWith(std::u16string_view pattern, const Args& args) {
  std::u16string line;
  line.reserve(pattern.size() + 32);
  auto next = std::begin(args);
  std::size_t copied = 0;
  for (std::size_t i = pattern.find(u'%'); i != std::u16string_view::npos && i + 1 < pattern.size();
       i = pattern.find(u'%', i + 1)) {
    if (next == std::end(args)) break;
    // A % followed by anything else is copied as text and uses up no argument.
    if (pattern[i + 1] != u's' && pattern[i + 1] != u'd') continue;
    line.append(pattern.substr(copied, i - copied));
    line.append(*next++);
    copied = i + 2;
    // The loop step then searches from copied, just past the placeholder; "a%sb%d" with {x} gives
    // "axb%d".
    i = copied - 1;
  }
  line.append(pattern.substr(copied));
  return line;
}

}  // namespace

std::u16string enaz::formatLog(std::u16string_view pattern,
                               std::initializer_list<std::u16string_view> args) {
  return formatWith(pattern, args);
}

std::u16string enaz::formatLog(std::u16string_view pattern,
                               const std::vector<std::u16string_view>& args) {
  return formatWith(pattern, args);
}

std::u16string enaz::currentErrorMessage() {
  try {
    throw;
  } catch (const std::exception& e) {
    return vrn::utf8ToWide(e.what());
  } catch (...) {
    return {};
  }
}

void enaz::logStageError(std::u16string_view pattern,
                         std::initializer_list<std::u16string_view> leading) {
  const std::u16string message = currentErrorMessage();
  std::vector<std::u16string_view> args(leading);
  // The message goes last, so it fills the first place the leading arguments leave open.
  args.push_back(message);
  WriteLog(formatLog(pattern, args));
}
