/*
 * Makes a uniquely named folder under the system temporary folder and removes it with its contents
 * on destruction.
 */
#include "tests/support/TempFolder.h"

#include <unistd.h>

#include <atomic>
#include <string>
#include <system_error>

namespace fs = std::filesystem;

testsupport::TempFolder::TempFolder(std::string_view purpose) {
  static std::atomic<int> serial{0};
  path_ = fs::temp_directory_path() / ("varonel-" + std::string(purpose) + "-" +
                                       std::to_string(::getpid()) + "-" + std::to_string(serial++));
  fs::remove_all(path_);
  fs::create_directories(path_);
}

testsupport::TempFolder::~TempFolder() {
  std::error_code ignored;
  fs::remove_all(path_, ignored);
}

fs::path testsupport::TempFolder::operator/(std::string_view name) const {
  // The name goes through a u8string so its bytes are read as UTF-8, not in the native narrow
  // encoding.
  return path_ / fs::path(std::u8string(name.begin(), name.end()));
}
