#include "enaz/synthesis/SynthesisLog.h"

#include "common/Text.h"
#include "tables/unEnAzTools2.h"

std::u16string enaz::formatLog(std::u16string_view format,
                               std::initializer_list<std::u16string_view> args) {
  std::u16string line;
  line.reserve(format.size() + 32);
  auto next = args.begin();
  for (std::size_t i = 0; i < format.size(); ++i) {
    if (format[i] == u'%' && i + 1 < format.size() && format[i + 1] == u's') {
      if (next != args.end()) line += *next++;
      ++i;
      continue;
    }
    line += format[i];
  }
  return line;
}

std::u16string enaz::wideOf(std::string_view form) { return vrn::AzToWide(form); }

std::u16string enaz::currentErrorMessage() {
  try {
    throw;
  } catch (const std::exception& e) {
    return vrn::utf8ToWide(e.what());
  } catch (...) {
    return {};
  }
}
