#include "tables/UnAzEnData.h"

#include "common/Hooks.h"

#include <iterator>
#include <string_view>

namespace vrn {

std::unique_ptr<TCommonTable> tblAzEnShakilchi;
std::unique_ptr<TCommonTable> tblAzEnXeber;
std::unique_ptr<TCommonTable> tblAzEnTsbSon;
std::unique_ptr<TCommonTable> tblAzEnMubteda;
std::unique_ptr<TCommonTable> tblAzEnPolysemy;
std::unique_ptr<TCommonTable> tblAzEnAzin;
std::unique_ptr<TCommonTable> tblAzEnTrafaret;
std::unique_ptr<TCommonTable> tblAzEnKorrekt;
std::unique_ptr<TCommonTable> tblAzEnOmonimler;
std::unique_ptr<TCommonTable> tblAzEnTFTMub;
std::unique_ptr<TCommonTable> tblAzEnTFTst;
std::unique_ptr<TCommonTable> tblAzEnTFT053to074;
std::unique_ptr<TCommonTable> tblAzEnTFTBS;
std::unique_ptr<TCommonTable> tblAzEnTFTAd2hal;
std::unique_ptr<TCommonTable> tblAzEnTFTMain;
std::unique_ptr<TCommonTable> tblAzEnTFTFraq;
std::unique_ptr<TCommonTable> tblAzEnAlsb;

TAzEnDictionarySets AzEnDictionarySets;

namespace {

struct TableEntry {
  std::string_view file;
  std::unique_ptr<TCommonTable>* global;
};

// The tables in load order. Some names mix cases; the files must match them exactly.
constexpr TableEntry kTables[] = {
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
static_assert(std::size(kTables) == 17);

std::filesystem::path& azEnDataFolder() {
  static std::filesystem::path folder;
  return folder;
}

void freeTables() {
  AzEnDictionarySets.clear();
  for (const auto& entry : kTables) entry.global->reset();
}

}  // namespace

const std::filesystem::path& AzEnDataFolder() { return azEnDataFolder(); }

void LoadAzEnDatabase() {
  azEnDataFolder() = ProgramFolder() / "Database" / "AzEn" / "";
  // What an earlier, failed load left behind goes before anything new is made.
  freeTables();
  for (const auto& entry : kTables) {
    auto& table = *entry.global;
    table = std::make_unique<TCommonTable>();
    table->FileName = AzEnDataFolder() / entry.file;
    table->Open();
  }
}

void UnloadAzEnDatabase() { freeTables(); }

void BuildAzEnDictionarySets() {
  AzEnDictionarySets.assign(
      1, TAzEnDictionarySet{tblAzEnAlsb.get(), tblAzEnOmonimler.get(), u"Ümumişlək"});
}

}  // namespace vrn
