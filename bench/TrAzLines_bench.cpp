// Not a timing: a working tool over the shipped Turkish to Azerbaijani tables.
//   TrAzLines_bench < lines.txt          translates every line on its own and prints
//                                        "source<TAB>translation"; a line "a<TAB>b"
//                                        is taken as a sample (source, expected) and
//                                        marked "ok" or "--"; a count ends the output.
//   TrAzLines_bench --unknown < lines    prints the lines that come back with an
//                                        unknown word, and the words.
//   TrAzLines_bench --words < lines      prints each line's translation and, word by
//                                        word, the stem, the suffixes, the code and
//                                        the Azerbaijani stem and suffix chain found.
//   TrAzLines_bench --collisions < words prints the words read as a stem and endings
//                                        whose Azerbaijani is what the dictionary
//                                        gives for another Turkish word ("yazıcı" ->
//                                        "yazıçı", the translation of "yazar"): each
//                                        wants a look, and a row of its own when the
//                                        reading lands on a wrong word.
// Lines that start with "#" are skipped.
//   cmake --build build-bench --target TrAzLines_bench varonel_data
#include "traz/unTrAzTercume.h"

#include "SampleLines.h"

#include "common/AzLetters.h"
#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::vector<std::string> unknownWords;
std::u16string delivered;

std::string translateLine(const std::string& text) {
  unknownWords.clear();
  delivered.clear();
  traz::TranslateTrAzText(vrn::utf8ToWide(text));
  while (!delivered.empty() && (delivered.back() == u'\n' || delivered.back() == u'\r' || delivered.back() == u' '))
    delivered.pop_back();
  return vrn::wideToUtf8(delivered);
}

// The analysis of every word of `text`, translated as one piece.
void printWords(const std::string& text) {
  std::u16string translation;
  traz::TranslateTrAzPiece(vrn::utf8ToWide(text), translation);
  for (int i = 0; i < traz::TrAzWordCount; ++i) {
    const traz::TSoz& word = traz::TrAzWords[static_cast<std::size_t>(i)];
    std::cout << "  " << vrn::wideToUtf8(word.SourceWord) << "\t" << vrn::azToUtf8(word.Stem) << " + "
              << vrn::azToUtf8(word.Suffix) << "\t" << word.Code << "\t" << vrn::azToUtf8(word.StemTranslation)
              << " | " << vrn::azToUtf8(word.SuffixChain) << (word.NotFound ? "\tnot found" : "")
              << (word.Absorbed ? "\tabsorbed" : "") << '\n';
  }
}

// Every single-word translation of the dictionary, in lower case, with its keys.
std::multimap<std::string, std::string> keysByTranslation() {
  std::multimap<std::string, std::string> keys;
  const vrn::TCommonTable& al = vrn::tblTrAzAl;
  for (int r = 0; r < al.RecordCount; ++r) {
    const std::string key = traz::TrAzKeyBeforeHash(al.Cell(0, r)).empty() ? al.Cell(0, r)
                                                                            : traz::TrAzKeyBeforeHash(al.Cell(0, r));
    keys.emplace(vrn::LowerCaseAz(al.Cell(1, r)), key);
  }
  return keys;
}

// The line's single word, when its reading took endings and gave another key's word.
void printCollision(const std::string& text, const std::multimap<std::string, std::string>& keys) {
  std::u16string translation;
  traz::TranslateTrAzPiece(vrn::utf8ToWide(text), translation);
  if (traz::TrAzWordCount != 1) return;
  const traz::TSoz& word = traz::TrAzWords[0];
  if (word.NotFound || word.Suffix.empty()) return;
  const std::string lower = vrn::LowerCaseAz(word.Form);
  const auto [from, to] = keys.equal_range(vrn::LowerCaseAz(word.Translation));
  std::string others;
  for (auto it = from; it != to; ++it) {
    if (it->second == lower) return;
    others += " " + vrn::azToUtf8(it->second);
  }
  if (others.empty()) return;
  std::cout << text << '\t' << vrn::azToUtf8(word.Translation) << "\t" << vrn::azToUtf8(word.Stem) << " + "
            << vrn::azToUtf8(word.Suffix) << "\t{" << others << " }\n";
}

}  // namespace

int main(int argc, char** argv) {
  const std::string_view mode = argc > 1 ? std::string_view(argv[1]) : std::string_view();
  const bool unknownMode = mode == "--unknown";
  const bool wordsMode = mode == "--words";
  const bool collisionMode = mode == "--collisions";
  try {
    vrn::setProgramFolder(std::filesystem::path(VARONEL_BINARY_DIR));
    vrn::LoadTrAzDatabase();
  } catch (const std::exception& e) {
    std::cerr << e.what() << '\n';
    return 1;
  }
  vrn::setEngineCallbacks({[](int) {},
                           [](const std::u16string& text, int, int, int, int, const std::vector<std::u16string>& words) {
                             delivered += text;
                             for (const auto& w : words) unknownWords.push_back(vrn::wideToUtf8(w));
                           },
                           [](int) {}});
  vrn::setProcessMessagesHook([] {});

  if (collisionMode) {
    const auto keys = keysByTranslation();
    bench::forEachSourceLine([&](const std::string&, const std::string& source) { printCollision(source, keys); });
    vrn::UnloadTrAzDatabase();
    return 0;
  }
  std::size_t hits = 0;
  const std::size_t lines = bench::forEachSourceLine([&](const std::string& line, const std::string& source) {
    const std::string got = translateLine(source);
    if (unknownMode) {
      if (bench::printUnknownLine(source, got, unknownWords)) ++hits;
      return;
    }
    if (bench::printSampleLine(line, source, got)) ++hits;
    if (wordsMode) printWords(source);
  });
  std::cout << (unknownMode ? "known: " : "exact: ") << hits << " of " << lines << '\n';
  vrn::UnloadTrAzDatabase();
  return 0;
}
