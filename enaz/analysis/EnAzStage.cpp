#include "enaz/analysis/EnAzStage.h"

#include "common/Text.h"
#include "tables/unEnAzTools.h"

std::u16string enaz::formatLog(std::u16string_view pattern,
                               std::initializer_list<std::u16string_view> args) {
  return formatLog(pattern, std::vector<std::u16string_view>(args));
}

std::u16string enaz::formatLog(std::u16string_view pattern,
                               const std::vector<std::u16string_view>& args) {
  std::u16string line;
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    const bool place = pattern[i] == u'%' && i + 1 < pattern.size() &&
                       (pattern[i + 1] == u's' || pattern[i + 1] == u'd');
    if (place && next != args.end()) {
      line += *next++;
      ++i;
      continue;
    }
    line += pattern[i];
  }
  return line;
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
  args.push_back(message);
  WriteLog(formatLog(pattern, args));
}
