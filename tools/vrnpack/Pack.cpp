/*
 * Compiles table sources into packed table files. packFolder reads the manifest and refuses any
 * .tsv the manifest does not list. It then runs packTable for each entry (readTsv, sortTable under
 * an empty table of the entry's class, then writeTable) into a staging folder, and packs the rule
 * file when there is one. Only after that does the staging folder replace the output folder.
 * fillTable uses the same sortTable to load sorted cells and indexes into a table in memory, and
 * dumpTable turns a loaded table back into tab-separated text.
 */
#include "tools/vrnpack/Pack.h"

#include "tools/vrnpack/SourceText.h"
#include "tools/vrnpack/Tsv.h"

#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <numeric>
#include <set>
#include <stdexcept>
#include <string>
#include <system_error>

namespace vrnpack {
namespace {

constexpr std::string_view kRuleSource = "elametler.txt";
constexpr std::string_view kRuleFile = "omelam.vrn";
constexpr std::string_view kManifestName = "tables.txt";

// The writer's runtime_error is rethrown as PackError, so file failures leave packing as the type
// its header names.
void writeBytes(const std::filesystem::path& file, std::string_view bytes) {
  try {
    vrn::writeFileBytes(file, bytes);
  } catch (const std::runtime_error& e) {
    throw PackError(e.what());
  }
}

// Record numbers 0..count-1 in stable order of `key(record)` under `order`.
template <class Key>
std::vector<std::int32_t> stableOrder(const vrn::TCommonTable& order, std::int32_t count, Key key) {
  // The numbers 0..count-1 are sorted by the class's Compare of their keys; stable_sort keeps
  // equal keys in source order, so keys "b", "a", "b" give 1, 0, 2.
  std::vector<std::int32_t> records(static_cast<std::size_t>(count));
  std::iota(records.begin(), records.end(), 0);
  std::stable_sort(records.begin(), records.end(), [&](std::int32_t a, std::int32_t b) {
    return order.Compare(key(a), key(b)) < 0;
  });
  return records;
}

}  // namespace

}  // namespace vrnpack

std::unique_ptr<vrn::TCommonTable> vrnpack::newTable(TableClass tableClass) {
  switch (tableClass) {
    case TableClass::Plain:
      return std::make_unique<vrn::TCommonTable>();
    case TableClass::Qssb:
      return std::make_unique<vrn::TQSSBTable>();
    case TableClass::Id:
      return std::make_unique<vrn::TCommonTableID>();
  }
  return nullptr;
}

vrnpack::PackedTable vrnpack::sortTable(const vrn::TCommonTable& order, std::int32_t fieldCount,
                      std::vector<std::vector<std::string>> rows,
                      const std::vector<std::int32_t>& indexedFields) {
  if (fieldCount < 1) throw std::invalid_argument("sortTable: a table needs at least one field");
  // Every row must have exactly fieldCount cells before anything is moved.
  for (std::size_t r = 0; r < rows.size(); ++r)
    if (rows[r].size() != static_cast<std::size_t>(fieldCount))
      throw std::invalid_argument("sortTable: row " + std::to_string(r) + " has " +
                                  std::to_string(rows[r].size()) + " cells for " +
                                  std::to_string(fieldCount) + " fields");
  const auto count = static_cast<std::int32_t>(rows.size());
  const std::vector<std::int32_t> byKey =
      stableOrder(order, count, [&](std::int32_t r) -> const std::string& { return rows[r][0]; });

  PackedTable table;
  table.fieldCount = fieldCount;
  // The cells are field-major: cells[f][i] is field f of the i-th record in key order. The strings
  // are moved out of rows, which this function owns as a by-value parameter.
  table.cells.assign(static_cast<std::size_t>(fieldCount), {});
  for (auto& field : table.cells) field.reserve(rows.size());
  for (std::int32_t r : byKey)
    for (std::int32_t f = 0; f < fieldCount; ++f)
      table.cells[f].push_back(std::move(rows[r][f]));

  // Indexes are built over the already sorted cells, so their record numbers are sorted positions:
  // values "z" and "a" at records 0 and 1 give the index 1, 0. A bad field number is caught here,
  // after sorting.
  for (std::int32_t f : indexedFields) {
    if (f < 0 || f >= fieldCount)
      throw std::invalid_argument("sortTable: no field " + std::to_string(f) + " to index");
    const auto& field = table.cells[static_cast<std::size_t>(f)];
    table.index.push_back(
        {f, stableOrder(order, count, [&](std::int32_t r) -> const std::string& { return field[r]; })});
  }
  return table;
}

void vrnpack::writeTable(const std::filesystem::path& vrnFile, const PackedTable& table) {
  try {
    vrn::writeVrn(vrnFile, table.fieldCount, table.cells);
    const std::filesystem::path indexFile = vrn::indexFileNameOf(vrnFile);
    // With no index blocks, a .vrx left by an earlier pack is removed; removing a file that does
    // not exist is not an error.
    if (table.index.empty()) {
      std::filesystem::remove(indexFile);
      return;
    }
    vrn::writeVrx(indexFile, table.recordCount(), table.index);
  } catch (const std::exception& e) {
    throw PackError(e.what());
  }
}

void vrnpack::fillTable(vrn::TCommonTable& table, std::int32_t fieldCount,
               std::vector<std::vector<std::string>> rows,
               const std::vector<std::int32_t>& indexedFields) {
  const PackedTable packed = sortTable(table, fieldCount, std::move(rows), indexedFields);
  // There is one slot per field, left empty for fields without an index and filled from the blocks
  // by their field number.
  std::vector<std::vector<std::int32_t>> index(static_cast<std::size_t>(fieldCount));
  for (const vrn::VrxBlock& block : packed.index)
    index[static_cast<std::size_t>(block.field)] = block.records;
  table.setContents(fieldCount, packed.cells, index);
}

void vrnpack::packTable(const TableEntry& entry, const std::filesystem::path& sourceFolder,
               const std::filesystem::path& outputFolder) {
  const std::filesystem::path source = sourceFolder / sourceNameOf(entry.fileName);
  std::vector<std::vector<std::string>> rows;
  // A missing source leaves rows empty, so an empty table is packed.
  if (std::filesystem::exists(source)) rows = readTsv(source, entry);
  // This table object only supplies its class's Compare for sorting.
  const std::unique_ptr<vrn::TCommonTable> order = newTable(entry.tableClass);
  writeTable(outputFolder / entry.fileName,
             sortTable(*order, entry.fieldCount, std::move(rows), entry.indexedFields));
}

namespace {

// A new, empty folder beside `target` (same parent, so a rename can move it into
// place), removed with its contents unless moveIntoPlace has put it where `target` was.
class StagingFolder {
public:
  explicit StagingFolder(const std::filesystem::path& target) {
    // The target is normalised, and a target given with a trailing slash, whose filename is empty,
    // is stepped up so it still names the folder itself.
    target_ = std::filesystem::absolute(target).lexically_normal();
    if (target_.filename().empty()) target_ = target_.parent_path();
    const std::filesystem::path parent = target_.parent_path();
    // Built step by step: g++ 12 warns falsely (-Wrestrict) on "." + string at -O2.
    std::string tag = ".";
    tag += target_.filename().string();
    tag += '.';
    // The process id in both names keeps runs in separate processes from sharing a staging folder.
    tag += std::to_string(::getpid());
    path_ = parent / (tag + ".packing");
    old_ = parent / (tag + ".old");
    std::error_code ec;
    // Each step runs only if the one before succeeded; a staging folder left by an earlier run
    // with the same process id is cleared first.
    std::filesystem::create_directories(parent, ec);
    if (!ec) std::filesystem::remove_all(path_, ec);
    if (!ec) std::filesystem::create_directory(path_, ec);
    if (ec) throw vrnpack::PackError(path_.string() + ": cannot create the folder: " + ec.message());
  }
  ~StagingFolder() {
    std::error_code ignored;
    // After moveIntoPlace, path_ no longer exists, so this removes only a pack that failed; errors
    // are ignored because a destructor must not throw.
    std::filesystem::remove_all(path_, ignored);
  }
  StagingFolder(const StagingFolder&) = delete;
  StagingFolder& operator=(const StagingFolder&) = delete;

  const std::filesystem::path& path() const { return path_; }

  // The old folder steps aside, the new one takes its name, the old one goes.
  void moveIntoPlace() const {
    std::error_code ec;
    std::filesystem::remove_all(old_, ec);
    // The old folder is renamed aside before the new one takes its name, because renaming onto a
    // non-empty folder fails.
    const bool hadOld = std::filesystem::exists(target_);
    if (hadOld) std::filesystem::rename(target_, old_, ec);
    if (!ec) std::filesystem::rename(path_, target_, ec);
    if (ec) {
      std::error_code ignored;
      // If the swap failed after the old folder was moved aside, the old folder is moved back.
      if (hadOld && !std::filesystem::exists(target_)) std::filesystem::rename(old_, target_, ignored);
      throw vrnpack::PackError(target_.string() + ": cannot replace the folder: " + ec.message());
    }
    std::filesystem::remove_all(old_, ec);
  }

private:
  std::filesystem::path target_, path_, old_;
};

}  // namespace

void vrnpack::packFolder(const std::filesystem::path& sourceFolder, const std::filesystem::path& outputFolder) {
  const Manifest manifest = readManifest(sourceFolder / kManifestName);

  // A source the manifest does not name would be left out without a word: refuse it.
  std::set<std::filesystem::path> sources;
  // Only .tsv files at the top level are checked; the set orders them, so the first unlisted
  // source by path is the one reported.
  for (const auto& item : std::filesystem::directory_iterator(sourceFolder))
    if (item.path().extension() == ".tsv") sources.insert(item.path());
  for (const std::filesystem::path& source : sources) {
    const bool listed = std::any_of(manifest.tables.begin(), manifest.tables.end(), [&](const TableEntry& t) {
      return sourceNameOf(t.fileName) == source.filename().string();
    });
    if (!listed)
      throw PackError(source.string() + ": no entry for this source in " +
                      (sourceFolder / kManifestName).string());
  }

  // Everything is packed into a fresh folder beside the output folder, which takes
  // the output folder's place only when all of it succeeded: a refused source leaves
  // the tables of the last good pack, not a mixture.
  const StagingFolder staging(outputFolder);
  // A throw here destroys the staging folder and leaves the output folder as it was.
  for (const TableEntry& entry : manifest.tables) packTable(entry, sourceFolder, staging.path());
  const std::filesystem::path rules = sourceFolder / kRuleSource;
  if (std::filesystem::exists(rules)) packRuleFile(rules, staging.path());
  staging.moveIntoPlace();
}

void vrnpack::packRuleFile(const std::filesystem::path& plainFile, const std::filesystem::path& outputFolder) {
  // sourceLines drops a leading mark and CR characters, so LF or CR LF input, with or without the
  // mark, gives the same output.
  const std::string bytes = readSourceFile(plainFile, "file");
  const std::vector<std::string_view> rows = sourceLines(bytes);
  std::string scrambled, plain(kUtf8Bom);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const std::string_view row = rows[i];
    const std::size_t line = i + 1;
    const std::string coded = vrn::scrambleRuleLine(row);
    // CR LF ends each scrambled line, so a scrambled form holding CR or LF could not be read back
    // as one line; the message shows the source byte at that column.
    const std::size_t lineEnd = coded.find_first_of("\r\n");
    if (lineEnd != std::string::npos) {
      const auto b = static_cast<unsigned>(static_cast<unsigned char>(row[lineEnd]));
      throw PackError(plainFile.string() + ":" + std::to_string(line) + ": byte " +
                      std::to_string(b) + " at column " + std::to_string(lineEnd + 1) +
                      " would scramble into a line end; a rule line cannot hold it");
    }
    scrambled += coded;
    scrambled += "\r\n";
    plain += row;
    plain += "\r\n";
  }
  // Both files are written only after every line has passed, so a refused line writes nothing.
  writeBytes(outputFolder / kRuleFile, scrambled);
  writeBytes(outputFolder / kRuleSource, plain);
}

// Fields are separated by tabs and each record ends with LF; an empty table gives the empty
// string.
std::string vrnpack::dumpTable(const vrn::TCommonTable& table, const std::vector<Encoding>& encodings) {
  std::string out;
  for (int r = 0; r < table.RecordCount; ++r) {
    for (int f = 0; f < table.FieldCount; ++f) {
      if (f > 0) out += '\t';
      const Encoding encoding =
          static_cast<std::size_t>(f) < encodings.size() ? encodings[f] : Encoding::Raw;
      out += formatCell(table.cellView(f, r), encoding);
    }
    out += '\n';
  }
  return out;
}

