/*
 * Owns the four Turkish to Azerbaijani tables and the folder they are read from. A fixed list
 * pairs each file with its table, and load, unload and the listing all walk that list, so they
 * share its order. The folder lives in a function-local static that each load sets.
 */
#include "tables/unTrAzData.h"

#include "common/Hooks.h"

#include <iterator>
#include <string_view>

namespace vrn {
TCommonTable tblTrAzAl;
TCommonTable tblTrAzSB;
TCommonTable tblTrAzShek;
TCommonTable tblTrAzMF;

namespace {

struct TrAzTableFile {
  std::string_view file;
  TCommonTable* table;
};

// The tables in the order they are opened.
constexpr TrAzTableFile kTrAzTables[] = {
    {"al.vrn", &tblTrAzAl},
    {"sb.vrn", &tblTrAzSB},
    {"shek.vrn", &tblTrAzShek},
    {"mf.vrn", &tblTrAzMF},
};
// Keeps the list in step with the four tables the header declares.
static_assert(std::size(kTrAzTables) == 4);

std::filesystem::path& trAzDataFolder() {
  static std::filesystem::path folder;
  return folder;
}

void freeTrAzTables() {
  for (const auto& entry : kTrAzTables) entry.table->Clear();
}

}  // namespace
}  // namespace vrn

const std::filesystem::path& vrn::TrAzDataFolder() { return trAzDataFolder(); }

void vrn::LoadTrAzDatabase() {
  // The trailing empty element gives the folder a closing separator.
  trAzDataFolder() = programFolder() / "Database" / "TrAz" / "";
  // What an earlier, failed load left behind goes before anything new is made.
  freeTrAzTables();
  for (const auto& entry : kTrAzTables) {
    entry.table->FileName = TrAzDataFolder() / entry.file;
    // FileName has to be set before Open. A failing table stops the loop, and the tables before it
    // stay filled.
    entry.table->Open();
  }
}

void vrn::UnloadTrAzDatabase() { freeTrAzTables(); }

std::vector<vrn::TCommonTable*> vrn::trAzTables() {
  std::vector<TCommonTable*> tables;
  for (const auto& entry : kTrAzTables) tables.push_back(entry.table);
  return tables;
}
