// Shared by the loader tests: a program folder of the test's own that holds a copy of
// the data folders built beside the program (so a test may take files away), and the
// capture of the message boxes and message-loop runs that a load makes.
#pragma once

#include "common/Hooks.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace loadertest {

class ProgramFolderCopy {
public:
  // Copies Database/<direction> of the build tree and makes the copy's root the
  // program folder.
  explicit ProgramFolderCopy(std::string_view direction);
  ~ProgramFolderCopy();
  ProgramFolderCopy(const ProgramFolderCopy&) = delete;
  ProgramFolderCopy& operator=(const ProgramFolderCopy&) = delete;

  const std::filesystem::path& root() const { return root_; }
  std::filesystem::path dataFile(std::string_view name) const;

  // Moves a data file out of the folder and back.
  void takeAway(std::string_view name);
  void putBack(std::string_view name);

private:
  std::filesystem::path root_;
  std::filesystem::path dataFolder_;
};

// The boxes shown through the message dialog while it lives.
class DialogCapture {
public:
  DialogCapture();
  ~DialogCapture();
  DialogCapture(const DialogCapture&) = delete;
  DialogCapture& operator=(const DialogCapture&) = delete;

  std::vector<std::u16string> texts;
};

// The data folders the build made beside the program.
std::filesystem::path builtDataFolder(std::string_view direction);

}  // namespace loadertest
