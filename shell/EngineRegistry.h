// The one place where the shell meets the engines' entry points. The program block
// calls these at start-up; everything else reaches the engines through
// TVrnDispatcher.
#pragma once

namespace shell {

// Sets the data paths of the English to Azerbaijani direction (start-up step before
// the splash window).
void setEngineDataPaths();

// Has the English to Azerbaijani data build its code-class list and debug log (the
// main window's creation; the direction's unload frees them).
void buildEngineLists();

// Installs the engine steps the English to Azerbaijani loader runs, and fills the
// dispatcher's table with the load, unload, translate and stop entries of every
// engine this build contains. A direction left out is "not available yet":
// its load and unload succeed doing nothing and its translation delivers nothing.
void registerEngines();

}  // namespace shell
