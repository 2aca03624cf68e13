// The data of the English to Azerbaijani direction: its 33 tables, the dictionary
// sets through which the engine's look-ups loop, and the load and unload of the
// whole direction. The load also has the analysis engine read its combination
// priorities and homonym rules, and it makes the code-class list and the debug log,
// which live as long as the direction's tables.
//
// The data folder (EnAzDataFolder) and the homonym-type table (tblOmTipler, table 31)
// are globals of the shared records unit; the load fills them like the others.
#pragma once

#include "tables/BazaUnit.h"
#include "tables/unEnAzTools.h"

#include <functional>
#include <string>
#include <vector>

namespace enaz {

// The tables, in load order. They exist empty from the start; the load fills them and
// the unload empties them again. A failed load leaves the tables before the failure
// filled and the others empty.
extern vrn::TCommonTable tblAvtSozluk;            //  1 main dictionary
extern vrn::TCommonTable tblAvtSozlukKod;         //  2 its code rows
extern vrn::TCommonTable tblAvtSozlukAz;          //  3 its meanings
extern vrn::TCommonTable tblSozBir;               //  4 combination dictionary
extern vrn::TCommonTable tblSozBirKod;            //  5 its code rows
extern vrn::TCommonTable tblSozBirAz;             //  6 its meanings
extern vrn::TQSSBTable tblQSSB;                   //  7 fixed expressions
extern vrn::TCommonTable tblHemcinsUzvler;        //  8
extern vrn::TCommonTableID tblDurgununSintezi;    //  9
extern vrn::TQSSBTable tblQisaltma;               // 10 contractions
extern vrn::TCommonTable tblShekilchi;            // 11
extern vrn::TCommonTable tblKodBir;               // 12
extern vrn::TCommonTable tblBirleshmeTipleri;     // 13
extern vrn::TCommonTable tblSD;                   // 14
extern vrn::TCommonTable tblMorfonTip;            // 15
extern vrn::TCommonTable tblEnAz;                 // 16
extern vrn::TCommonTable tblShexsShek;            // 17
extern vrn::TCommonTable tblShexsShekTipi;        // 18
extern vrn::TCommonTable tblSozShek;              // 19
extern vrn::TCommonTable tblShekAz;               // 20
extern vrn::TCommonTable tblBerpaShek;            // 21
extern vrn::TCommonTable tblMesderShek;           // 22
extern vrn::TCommonTable tblQrmInfElametleri;     // 23
extern vrn::TCommonTable tblCumleUzvQrmInf;       // 24
extern vrn::TCommonTable tblHemcBirElametleri;    // 25
extern vrn::TCommonTable tblHemcElamet;           // 26
extern vrn::TCommonTable tblSadeCumleYeri;        // 27
extern vrn::TCommonTableID tblCumleTipi;          // 28
extern vrn::TCommonTable tblSadeKodlar;           // 29
extern vrn::TCommonTable tblSB204;                // 30
//                        tblOmTipler             // 31 (unEnAzTools.h)
extern vrn::TCommonTable tblInkarElametininIshi;  // 32
extern vrn::TCommonTableID tblYarimchiqCumleTip;  // 33

// One dictionary: the word dictionary with its code and meaning tables, and the
// word-combination dictionary with its own two. The tables are the globals above.
struct TEnAzDictionarySet {
  vrn::TCommonTable* Main = nullptr;
  vrn::TCommonTable* MainCodes = nullptr;
  vrn::TCommonTable* MainAz = nullptr;
  vrn::TCommonTable* Combinations = nullptr;
  vrn::TCommonTable* CombinationCodes = nullptr;
  vrn::TCommonTable* CombinationsAz = nullptr;
  std::u16string Name;
};

// The engine loops over these; a reading's DestIndeksi indexes this array. Built by
// each load, emptied by the unload.
extern std::vector<TEnAzDictionarySet> EnAzDictionarySets;

// Sets EnAzDataFolder to the program folder followed by "Database/EnAz/"; called once
// at start-up.
void SetEnAzPaths();

// Fills the 33 tables in order, letting the message loop run between groups of them,
// and has the analysis engine load its priorities and rules through the installed
// engine steps. A table that cannot be opened shows the table reader's box and ends
// the load by SilentAbort; an engine step that was never installed ends it with
// std::logic_error naming the step; every other failure leaves as its own exception.
// Returns true.
//
// While it runs the message loop, a second load of the direction is refused with
// SilentAbort and an unload with false; enAzDatabaseLoading tells the other commands
// not to start (a translation would meet half-loaded tables).
bool LoadEnAzDatabase();

// Empties the 33 tables, the homonym rules, the dictionary sets, the code-class list
// and the debug log. False, without a message, when anything fails or a load is
// running; true otherwise.
bool UnloadEnAzDatabase();

// The direction's 33 tables in load order.
std::vector<vrn::TCommonTable*> enAzTables();

// True while LoadEnAzDatabase runs (also inside the message loop it lets run).
bool enAzDatabaseLoading();

// One set, "Ümm", over the six dictionary tables.
void BuildEnAzDictionarySets();

// Makes the code-class list with its 17 lines and an empty debug log, each only when
// it does not exist yet.
void BuildCodeClassList();
// Frees both lists and marks them absent.
void FreeCodeClassList();

// The three steps of the load and unload that belong to the analysis engine, which
// stands above the tables: the shell installs the engine's routines at start-up
// (shell/EngineRegistry.cpp), tests install their own. A step left empty is an error
// when the load or unload reaches it (see LoadEnAzDatabase).
struct EnAzEngineSteps {
  std::function<void()> PrioritetleriYukle;
  std::function<void(bool Scrambled)> ElametleriYukle;
  std::function<void()> ElametleriTemizle;
};
// Installs `steps` and returns the table it replaces.
EnAzEngineSteps setEnAzEngineSteps(EnAzEngineSteps steps);

}  // namespace enaz
