// A program folder of the test's own that holds a copy of one data folder built
// beside the program (Database/<direction>), so that a test may take files away.
#pragma once

#include "tests/support/TempFolder.h"

#include <filesystem>
#include <string_view>

namespace testsupport {

// The data folder of `direction` that the build made beside the program.
std::filesystem::path builtDataFolder(std::string_view direction);

class ProgramFolderCopy {
public:
  // Copies the built data folder and makes the copy's root the program folder until
  // the object goes.
  explicit ProgramFolderCopy(std::string_view direction);
  ~ProgramFolderCopy();
  ProgramFolderCopy(const ProgramFolderCopy&) = delete;
  ProgramFolderCopy& operator=(const ProgramFolderCopy&) = delete;

  const std::filesystem::path& root() const { return root_.path(); }
  std::filesystem::path dataFile(std::string_view name) const;

  // Moves a data file out of the data folder and back.
  void takeAway(std::string_view name);
  void putBack(std::string_view name);

private:
  TempFolder root_;
  std::filesystem::path dataFolder_;
};

}  // namespace testsupport
