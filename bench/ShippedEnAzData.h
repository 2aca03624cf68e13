// Loads the packed English to Azerbaijani tables of the build tree (Database/EnAz
// beside the program folder) with the engine's own load steps, for the benchmarks
// and tools of this folder; throws when they do not load.
#pragma once

#include "common/Hooks.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"

#include <filesystem>
#include <stdexcept>

namespace bench {

inline void loadShippedEnAzData() {
  vrn::setProgramFolder(std::filesystem::path(VARONEL_BINARY_DIR));
  enaz::SetEnAzPaths();
  enaz::setEnAzEngineSteps({&enaz::PrioritetleriYukle, &enaz::ElametleriYukle, &enaz::ElametleriTemizle});
  if (!enaz::LoadEnAzDatabase()) throw std::runtime_error("the English to Azerbaijani tables did not load");
}

}  // namespace bench
