// Table searches of the suffix synthesis that remember what they found.
//
// Building a word form searches the same few rows of the suffix tables again and
// again (every code, every suffix, both passes, every word). A search remembers its
// answer together with the table's contents generation; the answer is used again
// only while the table still holds those very contents, so a table that was
// reloaded, refilled or cleared in between is searched afresh. A remembered answer
// sets Current (and IndexPos) as the search would; the end flag of a walk is left
// as it was, so walk a table with First, never straight after one of these. The
// answers belong to the one thread that translates.
#pragma once

#include "tables/BazaUnit.h"

#include <string_view>

namespace enaz {

// As table.LocateIn(field, key): the found record becomes current (IndexPos its
// place in the index when the field has one).
bool searchIn(vrn::TCommonTable& table, int field, std::string_view key);

// As table.Locate(key) on field 0: the first equal record becomes current.
bool searchKey(vrn::TCommonTable& table, std::string_view key);

// The cell of `field` in the table's current record.
inline std::string_view currentCell(const vrn::TCommonTable& table, int field) {
  return table.cellView(field, table.Current);
}

}  // namespace enaz
