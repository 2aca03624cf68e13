// Whether a table is loaded: a loaded table has its fields, an emptied one none.
#pragma once

#include "tables/BazaUnit.h"

namespace tabletests {

inline bool isFilled(const vrn::TCommonTable& table) { return table.FieldCount > 0; }

}  // namespace tabletests
