// What the English to Azerbaijani benchmarks share: the shipped tables loaded as the
// program loads them, and the lines of the everyday English text.
#pragma once

#include "common/Hooks.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"

#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace bench {

inline void loadShippedEnAz() {
  vrn::setProgramFolder(std::filesystem::path(VARONEL_BINARY_DIR));
  enaz::SetEnAzPaths();
  enaz::setEnAzEngineSteps(
      {&enaz::PrioritetleriYukle, &enaz::ElametleriYukle, &enaz::ElametleriTemizle});
  if (!enaz::LoadEnAzDatabase()) throw std::runtime_error("the English to Azerbaijani tables did not load");
}

// The non-empty lines of bench/data/everyday-en.txt.
inline std::vector<std::string> everydayLines() {
  const char* path = VARONEL_SOURCE_DIR "/bench/data/everyday-en.txt";
  std::ifstream in(path);
  if (!in) throw std::runtime_error(std::string("cannot read ") + path);
  std::vector<std::string> out;
  std::string line;
  while (std::getline(in, line))
    if (!line.empty()) out.push_back(line);
  return out;
}

}  // namespace bench
