/*
 * Gives a test its own program folder: the constructor copies the built data folder into a
 * temporary root and makes that root the program folder until the object is destroyed; takeAway
 * and putBack move one data file between the data folder and the root.
 */
#include "tests/support/ProgramFolderCopy.h"

#include "common/Hooks.h"

#include <stdexcept>

namespace fs = std::filesystem;

fs::path testsupport::builtDataFolder(std::string_view direction) {
  return fs::path(VARONEL_BINARY_DIR) / "Database" / direction;
}

testsupport::ProgramFolderCopy::ProgramFolderCopy(std::string_view direction)
    : root_("program"), dataFolder_(root_.path() / "Database" / direction) {
  const auto built = builtDataFolder(direction);
  // This is checked before copying, so a missing build fails with a hint to build the data first.
  if (!fs::is_directory(built))
    throw std::runtime_error(built.string() + ": no data folder; build the data first");
  fs::create_directories(dataFolder_.parent_path());
  fs::copy(built, dataFolder_, fs::copy_options::recursive);
  vrn::setProgramFolder(root_.path());
}

testsupport::ProgramFolderCopy::~ProgramFolderCopy() { vrn::setProgramFolder({}); }

fs::path testsupport::ProgramFolderCopy::dataFile(std::string_view name) const {
  return dataFolder_ / name;
}

void testsupport::ProgramFolderCopy::takeAway(std::string_view name) {
  fs::rename(dataFile(name), root_.path() / name);
}

void testsupport::ProgramFolderCopy::putBack(std::string_view name) {
  fs::rename(root_.path() / name, dataFile(name));
}
