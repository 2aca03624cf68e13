// Homonym rules of the English to Azerbaijani engine: the rule store that the
// direction's load fills from the rule file and its unload clears.
#pragma once

#include "tables/unEnAzTools.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace enaz {

// Reads the homonym rules into the store: `omelam.vrn` (scrambled line by line) from
// the direction's data folder when Scrambled is set, else its plain twin
// `elametler.txt`. An unreadable file ends with an exception that fails the load.
void ElametleriYukle(bool Scrambled);

// Empties the rule store.
void ElametleriTemizle();

// ---------------------------------------------------------------------------
// Rules and their tests. The interpreter arrives with homonym resolution; until then
// the store is empty, so no feature holds (the answer an empty store gives).

// One condition of a feature.
struct TFuncCall {
  std::int32_t function = 0;  // the condition function's number
  std::int32_t position = 0;
  std::int32_t flags = 0;
  TVariantArray arguments;    // each argument as text
  std::uint8_t negation = 0;  // non-zero inverts the result
  std::uint8_t satisfied = 0; // result of the last evaluation
  TWideStringArray texts;     // kept empty
  bool operator==(const TFuncCall&) const = default;
};
using TFuncCallMassivi = std::vector<TFuncCall>;

// One feature: a rule line of the rule file.
struct TElamet {
  std::int32_t ID = 0;
  std::int32_t unused = 0;
  std::int32_t priorityClass = 0;  // 1 strong, 2 weak, 3 very weak, 0 tried last
  TFuncCallMassivi conditions;     // all must hold, in this order
  std::int32_t category = 0;       // 0..333; for homonymy the type it resolves
  std::int32_t targetType = 0;     // the homonymy type a mode-2 feature gives
  std::int32_t mode = 0;           // how the homonymy driver applies it, 0..3
  std::string name;                // a class code for the homonymy modes 0, 1 and 3
  std::uint8_t satisfied = 0;      // result of the last evaluation
  std::uint8_t active = 0;         // 0: the feature never holds
  std::uint8_t spare = 0;          // read from the file, used by no stage
  std::array<std::u16string, 6> texts;  // descriptions, not evaluated
  bool operator==(const TElamet&) const = default;
};
using TElametMassivi = std::vector<TElamet>;

// The stored list of the features of one category and class, in file order.
TElametMassivi& KateqoriyaElametleri(int Category, int Class);

// A copy of the first feature with this ID; the cleared, inactive feature for an ID of
// 0 or less or one not found.
void ElametiGotur(int ID, TElamet& Feature);

// True when the feature holds for reading J of word I.
bool ElametOdenir(TElamet& Feature, const TCumle& Sentence, int I, int J);

}  // namespace enaz
