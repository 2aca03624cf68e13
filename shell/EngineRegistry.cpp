#include "shell/EngineRegistry.h"

#include "shell/UnVrnDispatcher.h"

namespace shell {

// Wiring of each direction as its engine lands, in the dispatcher's routing:
//   0: load LoadEnAzDatabase, unload UnloadEnAzDatabase, setShowVariants sets
//      ShowVariants, translate Tercume(text, result), stop sets EnAzStopFlag;
//   1: LoadAzEnDatabase, UnloadAzEnDatabase, TranslateAzEn(text, result), stop
//      clears AzEnRunning;
//   2: LoadTrAzDatabase, UnloadTrAzDatabase, TranslateTrAzText(text) leaving the
//      result untouched, stop sets TrAzStop.
// SetEngineDataPaths calls SetEnAzPaths and BuildEngineLists BuildCodeClassList once
// the English to Azerbaijani loader is wired.

void SetEngineDataPaths() {}

void BuildEngineLists() {}

void RegisterEngines() {
  for (int d = 0; d < kDirectionCount; ++d) SetDirectionEntries(d, {});
}

}  // namespace shell
