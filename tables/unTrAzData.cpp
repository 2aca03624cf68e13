#include "tables/unTrAzData.h"

#include "common/Hooks.h"

#include <iterator>
#include <string_view>

namespace vrn {

std::unique_ptr<TCommonTable> tblTrAzAl;
std::unique_ptr<TCommonTable> tblTrAzSB;
std::unique_ptr<TCommonTable> tblTrAzShek;
std::unique_ptr<TCommonTable> tblTrAzMF;

namespace {

struct TableEntry {
  std::string_view file;
  std::unique_ptr<TCommonTable>* global;
};

// The tables in the order they are opened.
constexpr TableEntry kTables[] = {
    {"al.vrn", &tblTrAzAl},
    {"sb.vrn", &tblTrAzSB},
    {"shek.vrn", &tblTrAzShek},
    {"mf.vrn", &tblTrAzMF},
};
static_assert(std::size(kTables) == 4);

std::filesystem::path& trAzDataFolder() {
  static std::filesystem::path folder;
  return folder;
}

void freeTables() {
  for (const auto& entry : kTables) entry.global->reset();
}

}  // namespace

const std::filesystem::path& TrAzDataFolder() { return trAzDataFolder(); }

void LoadTrAzDatabase() {
  trAzDataFolder() = ProgramFolder() / "Database" / "TrAz" / "";
  // Whatever an earlier, failed load left behind goes before anything new is made.
  freeTables();
  for (const auto& entry : kTables) {
    auto& table = *entry.global;
    table = std::make_unique<TCommonTable>();
    table->FileName = TrAzDataFolder() / entry.file;
    table->Open();
  }
}

void UnloadTrAzDatabase() { freeTables(); }

}  // namespace vrn
