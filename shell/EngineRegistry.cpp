#include "shell/EngineRegistry.h"

#include "azen/driver/UnAzEnTransfer.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "shell/UnVrnDispatcher.h"
#include "tables/UnAzEnData.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools.h"
#include "tables/unTrAzData.h"
#include "traz/unTrAzTercume.h"

// Wiring of each direction, in the dispatcher's routing:
//   0: load LoadEnAzDatabase, unload UnloadEnAzDatabase, setShowVariants sets
//      ShowVariants, translate Tercume(text, result), stop sets EnAzStopFlag;
//   1: LoadAzEnDatabase, UnloadAzEnDatabase, TranslateAzEn(text, result), stop
//      clears AzEnRunning;
//   2: LoadTrAzDatabase, UnloadTrAzDatabase, TranslateTrAzText(text) leaving the
//      result untouched, stop sets TrAzStop.
// A direction whose engine is not in this build yet has its loaders only.
//
// The English to Azerbaijani loader lives in tables/, below the engine, so the engine
// steps it runs (priorities, homonym rules) are installed here too.

void shell::setEngineDataPaths() { enaz::SetEnAzPaths(); }

void shell::buildEngineLists() { enaz::BuildCodeClassList(); }

void shell::registerEngines() {
  enaz::setEnAzEngineSteps(
      {&enaz::PrioritetleriYukle, &enaz::ElametleriYukle, &enaz::ElametleriTemizle});

  DirectionEntries enAz;
  enAz.load = [] { enaz::LoadEnAzDatabase(); };
  enAz.unload = [] { enaz::UnloadEnAzDatabase(); };
  enAz.setShowVariants = [](bool variants) { enaz::ShowVariants = variants; };
  enAz.translate = [](const std::u16string& text, std::u16string& result) {
    enaz::Tercume(text, result);
  };
  enAz.stop = [] { enaz::State.EnAzStopFlag = true; };
  setDirectionEntries(0, std::move(enAz));

  DirectionEntries azEn;
  azEn.load = [] { vrn::LoadAzEnDatabase(); };
  azEn.unload = [] { vrn::UnloadAzEnDatabase(); };
  azEn.translate = [](const std::u16string& text, std::u16string& result) {
    azen::TranslateAzEn(text, result);
  };
  azEn.stop = [] { azen::StopAzEn(); };
  setDirectionEntries(1, std::move(azEn));

  DirectionEntries trAz;
  trAz.load = [] { vrn::LoadTrAzDatabase(); };
  trAz.unload = [] { vrn::UnloadTrAzDatabase(); };
  trAz.translate = [](const std::u16string& text, std::u16string&) {
    traz::TranslateTrAzText(text);
  };
  trAz.stop = [] { traz::TrAzStop = true; };
  setDirectionEntries(2, std::move(trAz));
}
