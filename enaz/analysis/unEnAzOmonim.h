// Homonym rules of the English to Azerbaijani engine: the rule store that the
// direction's load fills from the rule file and its unload clears.
#pragma once

namespace enaz {

// Reads the homonym rules into the store: `omelam.vrn` (scrambled line by line) from
// the direction's data folder when Scrambled is set, else its plain twin
// `elametler.txt`. An unreadable file ends with an exception that fails the load.
void ElametleriYukle(bool Scrambled);

// Empties the rule store.
void ElametleriTemizle();

}  // namespace enaz
