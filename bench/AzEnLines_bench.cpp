// Not a timing: a working tool over the shipped Azerbaijani to English tables.
//   AzEnLines_bench < lines.txt          translates every line on its own and prints
//                                        "source<TAB>translation"; a line "a<TAB>b"
//                                        is taken as a sample (source, expected) and
//                                        marked "ok" or "--"; a count ends the output.
//   AzEnLines_bench --unknown < lines    prints the lines that come back with an
//                                        unknown word, and the words.
// Lines that start with "#" are skipped.
//   cmake --build build-bench --target AzEnLines_bench varonel_data
#include "azen/driver/UnAzEnTransfer.h"

#include "SampleLines.h"

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/UnAzEnData.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> unknownWords;

std::string translateLine(const std::string& text) {
  unknownWords.clear();
  std::u16string result;
  azen::TranslateAzEn(vrn::utf8ToWide(text), result);
  while (!result.empty() && (result.back() == u'\n' || result.back() == u'\r' || result.back() == u' '))
    result.pop_back();
  return vrn::wideToUtf8(result);
}

}  // namespace

int main(int argc, char** argv) {
  const bool unknownMode = argc > 1 && std::string_view(argv[1]) == "--unknown";
  try {
    vrn::setProgramFolder(std::filesystem::path(VARONEL_BINARY_DIR));
    vrn::LoadAzEnDatabase();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  vrn::setEngineCallbacks({[](int) {},
                           [](const std::u16string&, int, int, int, int, const std::vector<std::u16string>& words) {
                             for (const auto& w : words) unknownWords.push_back(vrn::wideToUtf8(w));
                           },
                           [](int) {}});
  vrn::setProcessMessagesHook([] {});

  std::size_t hits = 0;
  const std::size_t lines = bench::forEachSourceLine([&](const std::string& line, const std::string& source) {
    const std::string got = translateLine(source);
    if (unknownMode) {
      if (bench::printUnknownLine(source, got, unknownWords)) ++hits;
      return;
    }
    if (bench::printSampleLine(line, source, got)) ++hits;
  });
  std::cout << (unknownMode ? "known: " : "exact: ") << hits << " of " << lines << '\n';
  vrn::UnloadAzEnDatabase();
  return 0;
}
