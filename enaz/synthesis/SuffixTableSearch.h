// Table searches of the suffix synthesis that remember where they found a key.
//
// Building a word form searches the same few rows of the suffix tables again and
// again (every code, every suffix, both passes, every word). A remembered place
// is used again only after checking, against the table as it is now, that it is
// exactly what the full search would give: the first equal record in the field's
// order, or the gap where the key would stand when it is absent. A table that was
// reloaded or refilled in between is therefore searched afresh, never misread.
#pragma once

#include "tables/BazaUnit.h"

#include <string_view>

namespace enaz {

// As table.LocateIn(field, key): the found record becomes current (IndexPos its
// place in the index). Fields without an index are searched in full each time.
bool searchIn(vrn::TCommonTable& table, int field, std::string_view key);

// As table.Locate(key) on field 0: the first equal record becomes current.
bool searchKey(vrn::TCommonTable& table, std::string_view key);

}  // namespace enaz
