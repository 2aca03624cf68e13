#include "enaz/synthesis/unEnAzShekilchi.h"

// Seam: the suffix machinery arrives with suffix synthesis; no suffix is added.
bool enaz::ShekilciElaveEt(TSB&, int, int, std::string_view, const TBirleshmeler&, bool) {
  return false;
}
