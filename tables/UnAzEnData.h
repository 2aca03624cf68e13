// The data of the Azerbaijani to English direction: its 17 tables, the folder they
// come from, and the dictionary sets through which the engine looks words up.
#pragma once

#include "tables/BazaUnit.h"

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vrn {

// The program's folder followed by "Database/AzEn/"; set by each LoadAzEnDatabase.
const std::filesystem::path& AzEnDataFolder();

// The tables, in load order, all TCommonTable; null until the load creates them.
extern std::unique_ptr<TCommonTable> tblAzEnShakilchi;    //  1 suffixes
extern std::unique_ptr<TCommonTable> tblAzEnXeber;        //  2 predicates
extern std::unique_ptr<TCommonTable> tblAzEnTsbSon;       //  3 code pairs
extern std::unique_ptr<TCommonTable> tblAzEnMubteda;      //  4 subjects
extern std::unique_ptr<TCommonTable> tblAzEnPolysemy;     //  5
extern std::unique_ptr<TCommonTable> tblAzEnAzin;         //  6 verb forms, function words
extern std::unique_ptr<TCommonTable> tblAzEnTrafaret;     //  7
extern std::unique_ptr<TCommonTable> tblAzEnKorrekt;      //  8 opened, read by nothing
extern std::unique_ptr<TCommonTable> tblAzEnOmonimler;    //  9 homonyms
extern std::unique_ptr<TCommonTable> tblAzEnTFTMub;       // 10 clause templates ...
extern std::unique_ptr<TCommonTable> tblAzEnTFTst;        // 11
extern std::unique_ptr<TCommonTable> tblAzEnTFT053to074;  // 12
extern std::unique_ptr<TCommonTable> tblAzEnTFTBS;        // 13
extern std::unique_ptr<TCommonTable> tblAzEnTFTAd2hal;    // 14
extern std::unique_ptr<TCommonTable> tblAzEnTFTMain;      // 15
extern std::unique_ptr<TCommonTable> tblAzEnTFTFraq;      // 16
extern std::unique_ptr<TCommonTable> tblAzEnAlsb;         // 17 main dictionary

// One dictionary: the main table and its homonym table, borrowed from the globals.
struct TAzEnDictionarySet {
  TCommonTable* Main = nullptr;
  TCommonTable* Homonyms = nullptr;
  std::u16string Name;
};
using TAzEnDictionarySets = std::vector<TAzEnDictionarySet>;

// The domain list: a word's ClauseDictIndex is a position in it. Built at the start
// of every text; emptied by the unload, so that no set outlives its tables.
extern TAzEnDictionarySets AzEnDictionarySets;

// Sets AzEnDataFolder and opens the 17 tables one after another. A table that
// cannot be opened shows the table reader's box and ends the load by SilentAbort;
// the tables opened before it stay until the next load or the unload frees them.
void LoadAzEnDatabase();

// Frees the 17 tables and the dictionary sets.
void UnloadAzEnDatabase();

// One set, "Ümumişlək": tblAzEnAlsb with tblAzEnOmonimler, as they are now.
void BuildAzEnDictionarySets();

}  // namespace vrn
