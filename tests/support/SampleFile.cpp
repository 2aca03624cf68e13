#include "tests/support/SampleFile.h"

#include <fstream>

std::vector<testsupport::Sample> testsupport::readSamples(const std::string& fixture) {
  std::ifstream in(std::string(VARONEL_SOURCE_DIR) + "/tests/fixtures/" + fixture);
  std::vector<Sample> samples;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.starts_with("#")) continue;
    const auto tab = line.find('\t');
    if (tab == std::string::npos) continue;
    samples.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return samples;
}
