/*
 * Gives each test a private program folder: the constructor copies the built data folder of one
 * direction into a fresh temporary root and points the program folder there, and the destructor
 * resets it and deletes the root. takeAway and putBack move a data file between the data folder
 * and the root so that a load can be made to miss it. DialogCapture installs a message-dialog hook
 * that records every text and answers OK, then removes the hook on destruction. Both classes set
 * process-wide hooks, so a second live instance replaces the first's setting.
 */
#include "LoaderFixture.h"

#include <unistd.h>

#include <atomic>
#include <stdexcept>

namespace fs = std::filesystem;

namespace loadertest {

fs::path builtDataFolder(std::string_view direction) {
  return fs::path(VARONEL_BINARY_DIR) / "Database" / direction;
}

ProgramFolderCopy::ProgramFolderCopy(std::string_view direction) {
  // Tests of one program may run in parallel processes: the name holds the process id.
  static std::atomic<int> serial{0};
  // The serial separates folders within one process: the second copy made by process 4242 is
  // varonel-loader-4242-1.
  root_ = fs::temp_directory_path() / ("varonel-loader-" + std::to_string(::getpid()) + "-" +
                                       std::to_string(serial++));
  // Clears anything left under the same name by an earlier process with the same id.
  fs::remove_all(root_);
  dataFolder_ = root_ / "Database" / direction;
  fs::create_directories(dataFolder_.parent_path());
  const auto built = builtDataFolder(direction);
  if (!fs::is_directory(built))
    throw std::runtime_error(built.string() + ": no data folder; build the data first");
  fs::copy(built, dataFolder_, fs::copy_options::recursive);
  vrn::SetProgramFolder(root_);
}

ProgramFolderCopy::~ProgramFolderCopy() {
  vrn::SetProgramFolder({});
  std::error_code ec;
  // The error_code overload keeps a failed removal from throwing out of the destructor.
  fs::remove_all(root_, ec);
}

fs::path ProgramFolderCopy::dataFile(std::string_view name) const { return dataFolder_ / name; }

void ProgramFolderCopy::takeAway(std::string_view name) {
  // The file is moved to the root, beside Database, so it stays inside the copy and is deleted
  // with it.
  fs::rename(dataFile(name), root_ / name);
}

void ProgramFolderCopy::putBack(std::string_view name) {
  fs::rename(root_ / name, dataFile(name));
}

DialogCapture::DialogCapture() {
  vrn::SetMessageDialogHook([this](std::u16string_view text, vrn::DialogType, unsigned) {
    texts.emplace_back(text);
    return vrn::DialogResult::OK;
  });
}

DialogCapture::~DialogCapture() { vrn::SetMessageDialogHook({}); }

}  // namespace loadertest
