// Not a timing: a working tool over the shipped Azerbaijani to English tables.
//   AzEnLines_bench < lines.txt          translates every line on its own and prints
//                                        "source<TAB>translation"; a line "a<TAB>b"
//                                        is taken as a sample (source, expected) and
//                                        marked "ok" or "--"; a count ends the output.
//   AzEnLines_bench --unknown < lines    prints the lines that come back with an
//                                        unknown word, and the words.
//   AzEnLines_bench --words < lines      prints each word of each line with the stem,
//                                        English and code string the word-form
//                                        analysis gives it ("?" for an unknown word).
//   AzEnLines_bench --stages < lines     translates as the default does and prints each
//                                        fragment's slots (word, codes, English) after
//                                        the clause analysis and after the combination
//                                        rules, and the synthesis's English.
// Lines that start with "#" are skipped.
//   cmake --build build-bench --target AzEnLines_bench varonel_data
#include "azen/analysis/AnalyseAzClause.h"
#include "azen/combination/TransferAzPhrases.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "azen/synthesis/SynthesiseEnClause.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"

#include "SampleLines.h"

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/UnAzEnData.h"

#include <exception>
#include <filesystem>
#include <iostream>
#include <sstream>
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

// Each blank-separated word of the line with its analysis.
void printWordAnalyses(const std::string& line) {
  std::istringstream words(line);
  for (std::string word; words >> word;) {
    const std::string form = azen::AzEnWideToInternal(vrn::utf8ToWide(word));
    azen::TSoz record;
    unknownWords.clear();
    azen::UnknownWords.clear();
    azen::AnalyseWord(form, record);
    const bool unknown = !azen::UnknownWords.empty();
    std::cout << word << '\t' << vrn::wideToUtf8(azen::AzEnInternalToWide(azen::NarrowView(record.stem)))
              << '\t' << vrn::wideToUtf8(record.english) << '\t' << record.codes << (unknown ? "\t?" : "")
              << '\n';
  }
}

void printSlots(const char* stage) {
  std::cout << "  " << stage << ':';
  for (int i = 1; i <= azen::ClauseWordCount; ++i)
    std::cout << " [" << vrn::wideToUtf8(azen::AzEnInternalToWide(azen::NarrowView(azen::ClauseWords[i])))
              << " " << azen::ClauseCodes[i] << " \"" << vrn::wideToUtf8(azen::ClauseEn[i]) << "\"]";
  std::cout << '\n';
}

// The real stages of a fragment, each followed by a print of what it left.
void installPrintingStages() {
  using namespace azen;
  FragmentStages stages;
  stages.analyse = [](const std::u16string& clause) {
    std::cout << "fragment: " << vrn::wideToUtf8(AzEnInternalToWide(NarrowView(clause))) << '\n';
    try {
      AnalyseAzClause(clause, ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes, ClauseMarks,
                      ClauseStemCodes, ClausePunct, ClauseFlags, ClausePresForms, ClausePastForms,
                      ClausePartForms, ClauseIngForms, ClauseField11, ClausePositions, ClauseDictIndex,
                      ClauseWordCount);
    } catch (...) {
      std::cout << "  (analysis failed)\n";
    }
    printSlots("analysis");
  };
  stages.transfer = [] {
    try {
      TransferAzPhrases(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes, ClauseMarks,
                        ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2, ClausePresForms,
                        ClausePastForms, ClausePartForms, ClauseIngForms, ClauseField11, ClausePositions,
                        ClauseDictIndex, ClauseWordCount);
    } catch (...) {
      std::cout << "  (combination failed)\n";
    }
    printSlots("combination");
  };
  stages.synthesise = [](std::u16string& result) {
    SynthesiseEnClause(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes, ClauseMarks,
                       ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2, ClausePresForms,
                       ClausePastForms, ClausePartForms, ClauseIngForms, ClauseField11, ClausePositions,
                       ClauseWordCount, result);
    std::cout << "  synthesis: " << vrn::wideToUtf8(result) << '\n';
  };
  replaceFragmentStages(std::move(stages));
}

}  // namespace

int main(int argc, char** argv) {
  const bool unknownMode = argc > 1 && std::string_view(argv[1]) == "--unknown";
  const bool wordsMode = argc > 1 && std::string_view(argv[1]) == "--words";
  if (argc > 1 && std::string_view(argv[1]) == "--stages") installPrintingStages();
  try {
    vrn::setProgramFolder(std::filesystem::path(VARONEL_BINARY_DIR));
    vrn::LoadAzEnDatabase();
    vrn::BuildAzEnDictionarySets();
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
    if (wordsMode) {
      printWordAnalyses(source);
      return;
    }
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
