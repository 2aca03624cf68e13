// A fresh, empty folder under the system's temporary folder that lives as long as
// the object and is removed with everything in it at the end.
#pragma once

#include <filesystem>
#include <string_view>

namespace testsupport {

class TempFolder {
public:
  // `purpose` becomes part of the folder's name, to tell the folders of a failed run
  // apart; the name also holds the process id and a serial number, so tests run in
  // parallel processes, or twice in one, never share a folder.
  explicit TempFolder(std::string_view purpose = "test");
  ~TempFolder();
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }
  // The path of `name` (UTF-8) inside the folder.
  std::filesystem::path operator/(std::string_view name) const;

private:
  std::filesystem::path path_;
};

}  // namespace testsupport
