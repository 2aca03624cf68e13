// The data of the English to Azerbaijani direction: its 33 tables, the folder they
// come from, the dictionary sets through which the engine's look-ups loop, and the
// load and unload of the whole direction. The load also has the analysis engine
// read its combination priorities and homonym rules, and it makes the code-class
// list and the debug log, which live as long as the direction's tables.
#pragma once

#include "tables/BazaUnit.h"

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace vrn {

// The program's folder followed by "Database/EnAz/"; set by SetEnAzPaths.
const std::filesystem::path& EnAzDataFolder();

// The tables, in load order; each is empty (null) until the load creates it, and
// a failed load leaves the tables it created before the failure in place.
extern std::unique_ptr<TCommonTable> tblAvtSozluk;            //  1 main dictionary
extern std::unique_ptr<TCommonTable> tblAvtSozlukKod;         //  2 its code rows
extern std::unique_ptr<TCommonTable> tblAvtSozlukAz;          //  3 its meanings
extern std::unique_ptr<TCommonTable> tblSozBir;               //  4 combination dictionary
extern std::unique_ptr<TCommonTable> tblSozBirKod;            //  5 its code rows
extern std::unique_ptr<TCommonTable> tblSozBirAz;             //  6 its meanings
extern std::unique_ptr<TCommonTable> tblQSSB;                 //  7 TQSSBTable
extern std::unique_ptr<TCommonTable> tblHemcinsUzvler;        //  8
extern std::unique_ptr<TCommonTable> tblDurgununSintezi;      //  9 TCommonTableID
extern std::unique_ptr<TCommonTable> tblQisaltma;             // 10 TQSSBTable
extern std::unique_ptr<TCommonTable> tblShekilchi;            // 11
extern std::unique_ptr<TCommonTable> tblKodBir;               // 12
extern std::unique_ptr<TCommonTable> tblBirleshmeTipleri;     // 13
extern std::unique_ptr<TCommonTable> tblSD;                   // 14
extern std::unique_ptr<TCommonTable> tblMorfonTip;            // 15
extern std::unique_ptr<TCommonTable> tblEnAz;                 // 16
extern std::unique_ptr<TCommonTable> tblShexsShek;            // 17
extern std::unique_ptr<TCommonTable> tblShexsShekTipi;        // 18
extern std::unique_ptr<TCommonTable> tblSozShek;              // 19
extern std::unique_ptr<TCommonTable> tblShekAz;               // 20
extern std::unique_ptr<TCommonTable> tblBerpaShek;            // 21
extern std::unique_ptr<TCommonTable> tblMesderShek;           // 22
extern std::unique_ptr<TCommonTable> tblQrmInfElametleri;     // 23
extern std::unique_ptr<TCommonTable> tblCumleUzvQrmInf;       // 24
extern std::unique_ptr<TCommonTable> tblHemcBirElametleri;    // 25
extern std::unique_ptr<TCommonTable> tblHemcElamet;           // 26
extern std::unique_ptr<TCommonTable> tblSadeCumleYeri;        // 27
extern std::unique_ptr<TCommonTable> tblCumleTipi;            // 28 TCommonTableID
extern std::unique_ptr<TCommonTable> tblSadeKodlar;           // 29
extern std::unique_ptr<TCommonTable> tblSB204;                // 30
extern std::unique_ptr<TCommonTable> tblOmTipler;             // 31
extern std::unique_ptr<TCommonTable> tblInkarElametininIshi;  // 32
extern std::unique_ptr<TCommonTable> tblYarimchiqCumleTip;    // 33 TCommonTableID

// One dictionary: the word dictionary with its code and meaning tables, and the
// word-combination dictionary with its own two. The tables are borrowed from the
// globals above.
struct TEnAzDictionarySet {
  TCommonTable* Main = nullptr;
  TCommonTable* MainCodes = nullptr;
  TCommonTable* MainAz = nullptr;
  TCommonTable* Combinations = nullptr;
  TCommonTable* CombinationCodes = nullptr;
  TCommonTable* CombinationsAz = nullptr;
  std::u16string Name;
};
using TEnAzDictionarySets = std::vector<TEnAzDictionarySet>;

// The engine loops over these; a reading's DestIndeksi indexes this array. Built by
// each load; emptied by the unload, so that no set outlives its tables.
extern TEnAzDictionarySets EnAzDictionarySets;

// Sets EnAzDataFolder from the program folder; called once at start-up.
void SetEnAzPaths();

// Opens the 33 tables in order, letting the message loop run between groups of
// them, and has the analysis engine load its priorities and rules. A table that
// cannot be opened shows the table reader's box and ends the load by SilentAbort;
// every other failure leaves as its own exception. Returns true.
//
// While it runs the message loop, a second load of the direction is refused with
// SilentAbort and an unload with false; EnAzDatabaseLoading tells the other
// commands not to start (a translation would meet half-loaded tables).
bool LoadEnAzDatabase();

// Frees the 33 tables, the homonym rules, the dictionary sets, the code-class list
// and the debug log. False, without a message, when anything fails or a load is
// running; true otherwise.
bool UnloadEnAzDatabase();

// True while LoadEnAzDatabase runs (also inside the message loop it lets run).
bool EnAzDatabaseLoading();

// One set, "Ümm", over the six dictionary tables as they are now.
void BuildEnAzDictionarySets();

// Makes the code-class list with its 17 lines and an empty debug log, each only
// when it does not exist yet.
void BuildCodeClassList();
// Frees both lists and marks them absent.
void FreeCodeClassList();

// The three steps of the load and unload that belong to the analysis engine. The
// loader calls them through this table so that their places can be watched; an
// empty member stands for the engine's own routine.
struct EnAzEngineSteps {
  std::function<void()> PrioritetleriYukle;
  std::function<void(bool Scrambled)> ElametleriYukle;
  std::function<void()> ElametleriTemizle;
};
// Installs `steps` and returns the table it replaces.
EnAzEngineSteps SetEnAzEngineSteps(EnAzEngineSteps steps);

}  // namespace vrn
