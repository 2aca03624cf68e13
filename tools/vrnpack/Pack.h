// The table compiler: sorts the records of a source under the reader class's own
// comparison, builds the indexes, and writes `.vrn` and `.vrx` files; also the rule
// file of the homonym rules and the dump of a table back to source text.
//
// Tests use the same code to make table fixtures, broken ones included (write a
// PackedTable, then damage the bytes with the writers of tables/VrnFormat.h).
#pragma once

#include "tables/BazaUnit.h"
#include "tables/VrnFormat.h"
#include "tools/vrnpack/Manifest.h"

#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace vrnpack {

// A table ready to be written: cells field-major in key order, and the index blocks.
struct PackedTable {
  std::int32_t fieldCount = 0;
  std::vector<std::vector<std::string>> cells;
  std::vector<vrn::VrxBlock> index;

  std::int32_t recordCount() const {
    return cells.empty() ? 0 : static_cast<std::int32_t>(cells.front().size());
  }
};

// An empty table of the reader class a manifest names.
std::unique_ptr<vrn::TCommonTable> newTable(TableClass tableClass);

// Sorts `rows` (row-major, each `fieldCount` cells) stably by field 0 under the
// Compare of `order`, and makes for each of `indexedFields` the record numbers in
// stable key order of that field. std::invalid_argument for a row of another length.
PackedTable sortTable(const vrn::TCommonTable& order, std::int32_t fieldCount,
                      std::vector<std::vector<std::string>> rows,
                      const std::vector<std::int32_t>& indexedFields = {});

// Writes `vrnFile` and, when the table has index blocks, its `.vrx` file (an index
// file left from an earlier run is removed when there are none).
void writeTable(const std::filesystem::path& vrnFile, const PackedTable& table);

// Fills `table` in memory as if it had been packed and opened: sorted under its own
// Compare, with the listed fields indexed. For tests that need a table without files.
void fillTable(vrn::TCommonTable& table, std::int32_t fieldCount,
               std::vector<std::vector<std::string>> rows,
               const std::vector<std::int32_t>& indexedFields = {});

// Packs one manifest entry from `sourceFolder` into `outputFolder`.
void packTable(const TableEntry& entry, const std::filesystem::path& sourceFolder,
               const std::filesystem::path& outputFolder);

// Packs a whole source folder: every table of its tables.txt, and the homonym rule
// file when the folder holds elametler.txt. A .tsv without a manifest entry is
// refused. Throws PackError.
void packFolder(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder);

// The homonym rule file: from the plain `elametler.txt` (UTF-8, byte-order mark
// optional) writes `omelam.vrn` (each line scrambled, CR LF line ends, no mark) and
// the plain twin `elametler.txt` (with the mark, CR LF line ends) into
// `outputFolder`. A line holding a byte that would scramble into CR or LF is refused.
void packRuleFile(const std::filesystem::path& plainFile, const std::filesystem::path& outputFolder);

// The table as source text: one line per record, fields formatted per `encodings`
// (fields beyond the list as raw).
std::string dumpTable(const vrn::TCommonTable& table, const std::vector<Encoding>& encodings);

}  // namespace vrnpack
