// Not a timing: a working tool over the shipped English to Azerbaijani tables.
//   EnAzLines_bench < lines.txt          translates every line on its own and prints
//                                        "source<TAB>translation"; a line "a<TAB>b"
//                                        is taken as a sample (source, expected) and
//                                        marked "ok" or "--"; a count ends the output.
//   EnAzLines_bench --log < lines.txt    as the first, with the engine's debug log.
//   EnAzLines_bench --unknown < words    translates every word form on its own and
//                                        counts the forms that come back with an
//                                        unknown word; those are printed.
//   EnAzLines_bench --whole < lines.txt  translates the lines as one text, joined by CR LF
//                                        as the document pane hands a text over, and
//                                        prints "source<TAB>translation" for each
//                                        paragraph of the result, then the number of
//                                        paragraph breaks typed and kept.
// Lines that start with "#" are skipped.
//   cmake --build build-bench --target EnAzLines_bench varonel_data
#include "enaz/analysis/unEnAzTercume.h"

#include "SampleLines.h"
#include "ShippedEnglish.h"

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools.h"

#include <exception>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::size_t unknownCount = 0;

std::string translateLine(const std::string& text) {
  unknownCount = 0;
  std::u16string result;
  enaz::Tercume(vrn::utf8ToWide(text), result);
  while (!result.empty() && (result.back() == u'\n' || result.back() == u'\r')) result.pop_back();
  return vrn::wideToUtf8(result);
}

}  // namespace

int main(int argc, char** argv) {
  const bool unknownMode = argc > 1 && std::string_view(argv[1]) == "--unknown";
  const bool logMode = argc > 1 && std::string_view(argv[1]) == "--log";
  if (logMode) enaz::DebugLog.emplace(100000000);
  try {
    bench::loadShippedEnAz();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  enaz::ShowVariants = false;
  vrn::setEngineCallbacks({[](int) {},
                           [](const std::u16string&, int, int, int, int, const std::vector<std::u16string>& words) {
                             unknownCount += words.size();
                           },
                           [](int) {}});
  vrn::setProcessMessagesHook([] {});

  if (argc > 1 && std::string_view(argv[1]) == "--whole") {
    std::vector<std::string> sources;
    bench::forEachSourceLine([&](const std::string&, const std::string& source) { sources.push_back(source); });
    std::string text;
    for (const std::string& source : sources) text += (text.empty() ? "" : "\r\n") + source;
    const std::string got = translateLine(text);
    std::vector<std::string> paragraphs;
    for (std::size_t from = 0;;) {
      const std::size_t at = got.find("\r\n", from);
      paragraphs.push_back(got.substr(from, at == std::string::npos ? std::string::npos : at - from));
      if (at == std::string::npos) break;
      from = at + 2;
    }
    for (std::size_t k = 0; k < sources.size() && k < paragraphs.size(); ++k)
      std::cout << sources[k] << '\t' << paragraphs[k] << '\n';
    std::cout << "paragraph breaks typed " << (sources.empty() ? 0 : sources.size() - 1) << ", kept "
              << paragraphs.size() - 1 << '\n';
    enaz::UnloadEnAzDatabase();
    return 0;
  }

  std::size_t hits = 0;
  const std::size_t lines = bench::forEachSourceLine([&](const std::string& line, const std::string& source) {
    if (logMode) enaz::DebugLog->Clear();
    const std::string got = translateLine(source);
    if (logMode)
      for (std::size_t i = 0; i < enaz::DebugLog->Count(); ++i)
        std::cout << "log: " << vrn::wideToUtf8((*enaz::DebugLog)[i]) << "\n";
    if (unknownMode) {
      if (unknownCount == 0)
        ++hits;
      else
        std::cout << source << '\t' << got << '\n';
      return;
    }
    if (bench::printSampleLine(line, source, got)) ++hits;
  });
  std::cout << (unknownMode ? "known: " : "exact: ") << hits << " of " << lines << '\n';
  enaz::UnloadEnAzDatabase();
  return 0;
}
