/*
 * Defines the engine's one shared state record and resets it together with the shared-records
 * globals.
 */
#include "enaz/analysis/EnAzState.h"

#include "tables/unEnAzTools.h"

namespace enaz {

TEnAzState State;

}  // namespace enaz

void enaz::ResetEnAzState() {
  State = TEnAzState{};
  DebugLogOn = true;
  SerialNo = 0;
  HemcinsUzvlerSayi = 0;
  SBdeIndeksErrorText.clear();
  AppBoards.clear();
  VergulluSozIdleri.clear();
  BolunenCumle.clear();
}
