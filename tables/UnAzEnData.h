// The data of the Azerbaijani to English direction: its 17 tables, the folder they
// come from, and the dictionary sets through which the engine looks words up.
#pragma once

#include "tables/BazaUnit.h"

#include <filesystem>
#include <string>
#include <vector>

namespace vrn {

// The program's folder followed by "Database/AzEn/"; set by each LoadAzEnDatabase.
const std::filesystem::path& AzEnDataFolder();

// The tables, in load order. They exist empty from the start; the load fills them and
// the unload empties them again.
extern TCommonTable tblAzEnShakilchi;    //  1 suffixes
extern TCommonTable tblAzEnXeber;        //  2 predicates
extern TCommonTable tblAzEnTsbSon;       //  3 code pairs
extern TCommonTable tblAzEnMubteda;      //  4 subjects
extern TCommonTable tblAzEnPolysemy;     //  5
extern TCommonTable tblAzEnAzin;         //  6 verb forms, function words
extern TCommonTable tblAzEnTrafaret;     //  7
extern TCommonTable tblAzEnKorrekt;      //  8 opened, read by nothing
extern TCommonTable tblAzEnOmonimler;    //  9 homonyms
extern TCommonTable tblAzEnTFTMub;       // 10 clause templates ...
extern TCommonTable tblAzEnTFTst;        // 11
extern TCommonTable tblAzEnTFT053to074;  // 12
extern TCommonTable tblAzEnTFTBS;        // 13
extern TCommonTable tblAzEnTFTAd2hal;    // 14
extern TCommonTable tblAzEnTFTMain;      // 15
extern TCommonTable tblAzEnTFTFraq;      // 16
extern TCommonTable tblAzEnAlsb;         // 17 main dictionary

// One dictionary: the main table and its homonym table (globals above).
struct TAzEnDictionarySet {
  TCommonTable* Main = nullptr;
  TCommonTable* Homonyms = nullptr;
  std::u16string Name;
};

// The domain list: a word's ClauseDictIndex is a position in it. Built at the start
// of every text; emptied by the unload.
extern std::vector<TAzEnDictionarySet> AzEnDictionarySets;

// Sets AzEnDataFolder and fills the 17 tables one after another. A table that
// cannot be opened shows the table reader's box and ends the load by SilentAbort;
// the tables filled before it stay until the next load or the unload empties them.
void LoadAzEnDatabase();

// Empties the 17 tables and the dictionary sets.
void UnloadAzEnDatabase();

// The direction's tables in load order.
std::vector<TCommonTable*> azEnTables();

// One set, "Ümumişlək": tblAzEnAlsb with tblAzEnOmonimler, as they are now.
void BuildAzEnDictionarySets();

}  // namespace vrn
