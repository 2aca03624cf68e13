// The main() of a folder's Qt Test program: runs the test object of the file named by
// the first argument (its stem, "MAIN_qtest"); the arguments after it go to Qt Test.
// Without a known name it lists the names and fails.
#include "tests/support/qtest/QTestRegistry.h"

#include <cstdio>
#include <map>
#include <string>

namespace testsupport {

namespace {

std::map<std::string, QTestEntry>& registry() {
  static std::map<std::string, QTestEntry> entries;
  return entries;
}

std::string stemOf(const std::string& path) {
  const std::string::size_type slash = path.find_last_of('/');
  std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
  const std::string::size_type dot = name.find('.');
  if (dot != std::string::npos) name.erase(dot);
  return name;
}

}  // namespace

bool registerQTest(const char* sourceFile, QTestEntry entry) {
  const bool fresh = registry().emplace(stemOf(sourceFile), entry).second;
  if (!fresh) std::fprintf(stderr, "Two Qt Test objects registered for %s\n", sourceFile);
  return fresh;
}

}  // namespace testsupport

int main(int argc, char* argv[]) {
  const auto& entries = testsupport::registry();
  const auto found = argc > 1 ? entries.find(argv[1]) : entries.end();
  if (found == entries.end()) {
    std::fprintf(stderr, "usage: %s <test file> [Qt Test options]; test files:\n", argc > 0 ? argv[0] : "qtests");
    for (const auto& [name, entry] : entries) std::fprintf(stderr, "  %s\n", name.c_str());
    return 2;
  }
  // The test object sees the program name and the options that follow its own name.
  argv[1] = argv[0];
  return found->second(argc - 1, argv + 1);
}
