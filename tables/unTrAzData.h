// The data of the Turkish to Azerbaijani direction: its four tables and the folder
// they come from. The engine only reads the tables; every key and value is text in
// the single-byte letter form, and every table compares keys as plain bytes.
#pragma once

#include "tables/BazaUnit.h"

#include <filesystem>
#include <vector>

namespace vrn {

// The program's folder followed by "Database/TrAz/"; set by each LoadTrAzDatabase.
const std::filesystem::path& TrAzDataFolder();

// The tables. They exist empty from the start; the load fills them and the unload
// empties them again.
extern TCommonTable tblTrAzAl;    // single words and stems
extern TCommonTable tblTrAzSB;    // word combinations
extern TCommonTable tblTrAzShek;  // suffixes
extern TCommonTable tblTrAzMF;    // word endings of translations

// Sets TrAzDataFolder and fills the four tables in the order al, sb, shek, mf. A
// table that cannot be opened shows the table reader's box and ends the load by
// SilentAbort; the tables filled before it stay until the next load or the unload
// empties them.
void LoadTrAzDatabase();

// Empties the four tables.
void UnloadTrAzDatabase();

// The direction's tables in load order.
std::vector<TCommonTable*> trAzTables();

}  // namespace vrn
