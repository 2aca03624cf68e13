/*
 * Reads fixture files of tab-separated samples and splits an expected translation into its
 * alternative references.
 */
#include "tests/support/SampleFile.h"

#include <fstream>
#include <string_view>

std::vector<testsupport::Sample> testsupport::readSamples(const std::string& fixture) {
  std::ifstream in(std::string(VARONEL_SOURCE_DIR) + "/tests/fixtures/" + fixture);
  std::vector<Sample> samples;
  std::string line;
  while (std::getline(in, line)) {
    if (line.empty() || line.starts_with("#")) continue;
    const auto tab = line.find('\t');
    // Only the first tab splits the line, so any later tabs stay in the expected text.
    if (tab == std::string::npos) continue;
    samples.push_back({line.substr(0, tab), line.substr(tab + 1)});
  }
  return samples;
}

std::vector<std::string> testsupport::referencesOf(const std::string& expected) {
  constexpr std::string_view kBar = " | ";
  std::vector<std::string> refs;
  std::size_t from = 0;
  // For example, "a | b" gives "a" and "b"; a text without the separator gives itself alone.
  for (std::size_t bar; (bar = expected.find(kBar, from)) != std::string::npos; from = bar + kBar.size())
    refs.push_back(expected.substr(from, bar - from));
  refs.push_back(expected.substr(from));
  return refs;
}
