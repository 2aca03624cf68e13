// vrnpack: compiles table sources into the program's table files, and prints a
// table file back as source text through the program's own reader.
//
//   vrnpack pack <source-folder> <output-folder>
//   vrnpack dump <table.vrn> [<tables.txt>]
//   vrnpack --help
//
// dump takes the table's class and field encodings from the manifest found of its
// file name; without a manifest the table is read as plain and printed as raw.
#include "common/Errors.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tools/vrnpack/Manifest.h"
#include "tools/vrnpack/Pack.h"

#include <cstdio>
#include <iostream>
#include <string>

namespace {

constexpr const char* kUsage =
    "usage: vrnpack pack <source-folder> <output-folder>\n"
    "       vrnpack dump <table.vrn> [<tables.txt>]\n"
    "pack compiles the tables.txt and .tsv sources of a folder (and elametler.txt) into\n"
    "table files; a failed pack leaves the output folder as it was. dump prints a table\n"
    "file back as source text, with the class and encodings of its manifest entry.\n";

int dump(const std::filesystem::path& file, const std::filesystem::path& manifestFile) {
  vrnpack::TableEntry entry;
  if (!manifestFile.empty()) {
    const vrnpack::Manifest manifest = vrnpack::readManifest(manifestFile);
    const vrnpack::TableEntry* found = vrnpack::findTable(manifest, file.filename().string());
    if (!found) {
      std::cerr << manifestFile.string() << ": no entry for " << file.filename().string() << "\n";
      return 1;
    }
    entry = *found;
  }
  // The reader reports load failures in the message dialog: here that is stderr.
  vrn::setMessageDialogHook([](std::u16string_view text, vrn::DialogType, unsigned) {
    std::cerr << vrn::wideToUtf8(text) << "\n";
    return vrn::DialogResult::OK;
  });
  const std::unique_ptr<vrn::TCommonTable> table = vrnpack::newTable(entry.tableClass);
  table->FileName = file;
  try {
    table->Open();
  } catch (const vrn::SilentAbort&) {
    return 1;
  }
  std::cout << vrnpack::dumpTable(*table, entry.encodings);
  return 0;
}

}  // namespace

int main(int argc, char** argv) {
  const std::string command = argc > 1 ? argv[1] : "";
  if (argc == 2 && (command == "--help" || command == "-h")) {
    std::cout << kUsage;
    return 0;
  }
  try {
    if (command == "pack" && argc == 4) {
      vrnpack::packFolder(argv[2], argv[3]);
      return 0;
    }
    if (command == "dump" && (argc == 3 || argc == 4)) return dump(argv[2], argc == 4 ? argv[3] : "");
  } catch (const std::exception& e) {
    std::cerr << "vrnpack: " << e.what() << "\n";
    return 1;
  }
  std::cerr << kUsage;
  return 2;
}
