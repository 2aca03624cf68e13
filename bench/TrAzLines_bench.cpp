// Not a timing: a working tool over the shipped Turkish to Azerbaijani tables.
//   TrAzLines_bench < lines.txt           translates every line on its own and prints
//                                         "source<TAB>translation".
//   TrAzLines_bench --forms < words.txt   prints the Azerbaijani word forms the engine
//                                         gives, one a line, first time only, in the
//                                         order of the input: the words of each
//                                         translation in small letters, of three
//                                         letters or more, from lines without an
//                                         unknown word. Makes the word-form list the
//                                         other direction's vocabulary is measured on
//                                         (tests/fixtures/azen/frequent-forms.txt).
// Lines that start with "#" are skipped.
//   cmake --build build-bench --target TrAzLines_bench varonel_data
#include "traz/unTrAzTercume.h"

#include "SampleLines.h"

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/unTrAzData.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace {

struct Translation {
  std::u16string text;
  bool unknown = false;
};

Translation translateLine(const std::string& line) {
  Translation out;
  const vrn::EngineCallbacks previous = vrn::setEngineCallbacks(
      {[](int) {},
       [&out](const std::u16string& text, int, int, int, int, const std::vector<std::u16string>& words) {
         out.text += text;
         out.unknown = out.unknown || !words.empty();
       },
       [](int) {}});
  traz::TranslateTrAzText(vrn::utf8ToWide(line));
  vrn::setEngineCallbacks(previous);
  while (!out.text.empty() && (out.text.back() == u'\n' || out.text.back() == u'\r' || out.text.back() == u' '))
    out.text.pop_back();
  return out;
}

// A letter of the Azerbaijani alphabet in small letters, or a capital one.
bool isSmallLetter(char16_t c) {
  static const std::u16string small = u"abcçdeəfgğhxıijkqlmnoöprsştuüvyz";
  return small.find(c) != std::u16string::npos;
}

// The words of a translation that are written in small letters only, three or more.
std::vector<std::u16string> smallWords(const std::u16string& text) {
  std::vector<std::u16string> words;
  std::u16string word;
  bool clean = true;
  const auto flush = [&] {
    if (clean && word.size() >= 3) words.push_back(word);
    word.clear();
    clean = true;
  };
  for (const char16_t c : text) {
    if (c == u' ' || c == u',' || c == u'.' || c == u'?' || c == u'!') {
      flush();
      continue;
    }
    if (!isSmallLetter(c)) clean = false;
    word += c;
  }
  flush();
  return words;
}

}  // namespace

int main(int argc, char** argv) {
  const bool formsMode = argc > 1 && std::string_view(argv[1]) == "--forms";
  try {
    vrn::setProgramFolder(std::filesystem::path(VARONEL_BINARY_DIR));
    vrn::LoadTrAzDatabase();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  vrn::setProcessMessagesHook([] {});
  std::set<std::u16string> seen;
  bench::forEachSourceLine([&](const std::string&, const std::string& source) {
    const Translation got = translateLine(source);
    if (!formsMode) {
      std::cout << source << '\t' << vrn::wideToUtf8(got.text) << '\n';
      return;
    }
    if (got.unknown) return;
    for (const std::u16string& word : smallWords(got.text))
      if (seen.insert(word).second) std::cout << vrn::wideToUtf8(word) << '\n';
  });
  vrn::UnloadTrAzDatabase();
  return 0;
}
