#include "azen/AzEnState.h"

#include "azen/driver/unAzEnProseduralar.h"

namespace azen {

TAzEnState State;

}  // namespace azen

void azen::ResetAzEnState() {
  State = TAzEnState{};
  ResetClauseArrays();
  ClausePositions.reset(kClauseSlots);
  ClauseDictIndex.reset(kDictIndexSlots);
  ClauseSpare.reset(kClauseSlots);
  TakeClauseSnapshot(sharedClauseArrays());
  AzEnEdgeSoz = TSoz{};
}

void azen::StartAzEnText() {
  // A text depends on nothing an earlier text left behind, an aborted one included.
  State = TAzEnState{};
  State.AzEnRunning = true;
}
