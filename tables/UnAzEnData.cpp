/*
 * Defines the 17 global tables of the Azerbaijani to English direction and loads them one after
 * another from the program's Database/AzEn folder. The kAzEnTables list drives loading, unloading
 * and azEnTables alike, so a table added there is handled by all three. The load empties
 * everything first, then opens each table in list order; a failing Open throws SilentAbort out of
 * the loop. The dictionary sets point at two of these tables and are emptied along with them.
 */
#include "tables/UnAzEnData.h"

#include "common/Hooks.h"

#include <iterator>
#include <string_view>

namespace vrn {

TCommonTable tblAzEnShakilchi;
TCommonTable tblAzEnXeber;
TCommonTable tblAzEnTsbSon;
TCommonTable tblAzEnMubteda;
TCommonTable tblAzEnPolysemy;
TCommonTable tblAzEnAzin;
TCommonTable tblAzEnTrafaret;
TCommonTable tblAzEnKorrekt;
TCommonTable tblAzEnOmonimler;
TCommonTable tblAzEnTFTMub;
TCommonTable tblAzEnTFTst;
TCommonTable tblAzEnTFT053to074;
TCommonTable tblAzEnTFTBS;
TCommonTable tblAzEnTFTAd2hal;
TCommonTable tblAzEnTFTMain;
TCommonTable tblAzEnTFTFraq;
TCommonTable tblAzEnAlsb;

std::vector<TAzEnDictionarySet> AzEnDictionarySets;

namespace {

// Pairs a file name with the global table it fills.
struct AzEnTableFile {
  std::string_view file;
  TCommonTable* table;
};

// The tables in load order. Some names mix cases; the files must match them exactly.
constexpr AzEnTableFile kAzEnTables[] = {
    {"shakilchi.vrn", &tblAzEnShakilchi},  {"xeber.vrn", &tblAzEnXeber},
    {"tsbson.vrn", &tblAzEnTsbSon},        {"mubteda.vrn", &tblAzEnMubteda},
    {"polysemy.vrn", &tblAzEnPolysemy},    {"azin.vrn", &tblAzEnAzin},
    {"trafaret.vrn", &tblAzEnTrafaret},    {"korrekt.vrn", &tblAzEnKorrekt},
    {"omonimler.vrn", &tblAzEnOmonimler},  {"TFTMub.vrn", &tblAzEnTFTMub},
    {"TFTst.vrn", &tblAzEnTFTst},          {"TFT053to074.vrn", &tblAzEnTFT053to074},
    {"TFTBS.vrn", &tblAzEnTFTBS},          {"TFTAd2hal.vrn", &tblAzEnTFTAd2hal},
    {"TFTMain.vrn", &tblAzEnTFTMain},      {"TFTFraq.vrn", &tblAzEnTFTFraq},
    {"alsb.vrn", &tblAzEnAlsb},
};
// A list with more or fewer entries stops the build until the count here is changed too.
static_assert(std::size(kAzEnTables) == 17);

std::filesystem::path& azEnDataFolder() {
  static std::filesystem::path folder;
  return folder;
}

void freeAzEnTables() {
  // The sets go first, so no set remains that refers to the emptied tables.
  AzEnDictionarySets.clear();
  for (const auto& entry : kAzEnTables) entry.table->Clear();
}

}  // namespace
}  // namespace vrn

const std::filesystem::path& vrn::AzEnDataFolder() { return azEnDataFolder(); }

void vrn::LoadAzEnDatabase() {
  // The trailing "" adds an empty element, so the folder path ends with a separator.
  azEnDataFolder() = programFolder() / "Database" / "AzEn" / "";
  // What an earlier, failed load left behind goes before anything new is made.
  freeAzEnTables();
  for (const auto& entry : kAzEnTables) {
    // Open reads FileName, so it must be set before the call.
    entry.table->FileName = AzEnDataFolder() / entry.file;
    entry.table->Open();
  }
}

void vrn::UnloadAzEnDatabase() { freeAzEnTables(); }

void vrn::BuildAzEnDictionarySets() {
  // assign(1, ...) replaces the sets of an earlier text with exactly one.
  AzEnDictionarySets.assign(
      1, TAzEnDictionarySet{&tblAzEnAlsb, &tblAzEnOmonimler, u"Ümumişlək"});
}

std::vector<vrn::TCommonTable*> vrn::azEnTables() {
  std::vector<vrn::TCommonTable*> tables;
  // A new vector is built on each call, in the list's order.
  for (const auto& entry : kAzEnTables) tables.push_back(entry.table);
  return tables;
}
