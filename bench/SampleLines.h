// The line tools over the shipped tables: lines "source" or "source<TAB>expected" from
// standard input, "#" lines and empty lines skipped, each translated on its own.
#pragma once

#include <cstddef>
#include <iostream>
#include <string>
#include <vector>

namespace bench {

// Calls each(line, source) for every line to translate; the number of such lines.
template <class Each>
std::size_t forEachSourceLine(Each each) {
  std::size_t lines = 0;
  std::string line;
  while (std::getline(std::cin, line)) {
    if (line.empty() || line[0] == '#') continue;
    ++lines;
    each(line, line.substr(0, line.find('\t')));
  }
  return lines;
}

// Prints "source<TAB>translation"; a line that carries its expected translation after a
// tab is marked "ok" or "--", a miss followed by the expected text. True on a match.
inline bool printSampleLine(const std::string& line, const std::string& source, const std::string& got) {
  const std::size_t tab = line.find('\t');
  const bool sample = tab != std::string::npos;
  const bool exact = sample && got == line.substr(tab + 1);
  std::cout << (sample ? (exact ? "ok " : "-- ") : "") << source << '\t' << got;
  if (sample && !exact) std::cout << "\t[" << line.substr(tab + 1) << "]";
  std::cout << '\n';
  return exact;
}

// Prints "source<TAB>translation<TAB>{ words }" for a line that came back with unknown
// words; true, and nothing printed, when there were none.
inline bool printUnknownLine(const std::string& source, const std::string& got,
                             const std::vector<std::string>& unknown) {
  if (unknown.empty()) return true;
  std::cout << source << '\t' << got << "\t{";
  for (const auto& w : unknown) std::cout << ' ' << w;
  std::cout << " }\n";
  return false;
}

}  // namespace bench
