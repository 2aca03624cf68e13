// Not a timing: a record of everything the English to Azerbaijani engine delivers
// over the shipped tables, to compare byte for byte before and after a change that
// must not alter the output. It translates bench/data/everyday-en.txt whole and line
// by line and the sample sentences of tests/fixtures/enaz/en-az.tsv, each with the
// variants switch off and on, and writes every delivered piece with its positions,
// the unknown-word count, the result text and the debug-log lines to standard output.
//   cmake --build build-bench --target EnAzDump_bench varonel_data
//   build-bench/bench/EnAzDump_bench > before.txt   (and again after the change)
#include "enaz/analysis/unEnAzTercume.h"

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

std::vector<std::string> fileLines(const char* path) {
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty() && line[0] != '#') out.push_back(line);
  return out;
}

void translate(const std::string& label, const std::string& text) {
  std::cout << "=== " << label << "\n";
  enaz::DebugLog->Clear();
  std::u16string result;
  enaz::Tercume(vrn::utf8ToWide(text), result);
  std::cout << "result: " << vrn::wideToUtf8(result) << "\n";
  for (std::size_t i = 0; i < enaz::DebugLog->Count(); ++i)
    std::cout << "log: " << vrn::wideToUtf8((*enaz::DebugLog)[i]) << "\n";
}

}  // namespace

int main() {
  vrn::setProgramFolder(std::filesystem::path(VARONEL_BINARY_DIR));
  enaz::DebugLog.emplace(100000000);
  enaz::SetEnAzPaths();
  enaz::setEnAzEngineSteps({&enaz::PrioritetleriYukle, &enaz::ElametleriYukle, &enaz::ElametleriTemizle});
  if (!enaz::LoadEnAzDatabase()) {
    std::cerr << "the English to Azerbaijani tables did not load\n";
    return 1;
  }
  vrn::setEngineCallbacks(
      {[](int n) { std::cout << "max " << n << "\n"; },
       [](const std::u16string& text, int s0, int s1, int t0, int t1, const std::vector<std::u16string>& words) {
         std::cout << "piece " << s0 << ' ' << s1 << ' ' << t0 << ' ' << t1 << " unknown " << words.size() << ": "
                   << vrn::wideToUtf8(text) << "\n";
       },
       [](int n) { std::cout << "step " << n << "\n"; }});
  vrn::setProcessMessagesHook([] {});

  const std::vector<std::string> lines = fileLines(VARONEL_SOURCE_DIR "/bench/data/everyday-en.txt");
  const std::vector<std::string> samples = fileLines(VARONEL_SOURCE_DIR "/tests/fixtures/enaz/en-az.tsv");
  for (const bool variants : {false, true}) {
    enaz::ShowVariants = variants;
    const std::string mode = variants ? "variants on" : "variants off";
    std::string whole;
    for (const std::string& line : lines) whole += line + "\r\n";
    translate("whole text, " + mode, whole);
    for (std::size_t i = 0; i < lines.size(); ++i) translate("line " + std::to_string(i + 1) + ", " + mode, lines[i]);
    for (const std::string& sample : samples)
      translate("sample, " + mode, sample.substr(0, sample.find('\t')));
  }
  enaz::UnloadEnAzDatabase();
  return 0;
}
