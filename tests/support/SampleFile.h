// Sample sentences kept as fixtures: one "source<TAB>expected translation" a line;
// empty lines and lines beginning with "#" are passed over.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace testsupport {

struct Sample {
  std::string source, expected;
};

// The samples of a file below tests/fixtures, e.g. "traz/samples.tsv"; none when
// the file cannot be read.
std::vector<Sample> readSamples(const std::string& fixture);

// The references of an expected translation: one, or several separated by " | ",
// any of which counts as right.
std::vector<std::string> referencesOf(const std::string& expected);

// Names a parameterised test's sample by its source sentence.
inline void PrintTo(const Sample& sample, std::ostream* out) { *out << sample.source; }

}  // namespace testsupport
