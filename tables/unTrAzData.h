// The data of the Turkish to Azerbaijani direction: its four tables and the folder
// they come from. The engine only reads the tables; every key and value is text in
// the single-byte letter form, and every table compares keys as plain bytes.
#pragma once

#include "tables/BazaUnit.h"

#include <filesystem>
#include <memory>

namespace vrn {

// The program's folder followed by "Database/TrAz/"; set by each LoadTrAzDatabase.
const std::filesystem::path& TrAzDataFolder();

// The tables, all TCommonTable; null until the load creates them.
extern std::unique_ptr<TCommonTable> tblTrAzAl;    // single words and stems
extern std::unique_ptr<TCommonTable> tblTrAzSB;    // word combinations
extern std::unique_ptr<TCommonTable> tblTrAzShek;  // suffixes
extern std::unique_ptr<TCommonTable> tblTrAzMF;    // word endings of translations

// Sets TrAzDataFolder, creates the four tables and opens them in the order al, sb,
// shek, mf. A table that cannot be opened shows the table reader's box and ends the
// load by SilentAbort; the tables opened before it stay until the next load or the
// unload frees them.
void LoadTrAzDatabase();

// Frees the four tables.
void UnloadTrAzDatabase();

}  // namespace vrn
