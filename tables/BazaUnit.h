// The table reader: every engine keeps its linguistic knowledge in tables of the
// program's own format (`.vrn`, with an optional `.vrx` index file). A table is
// loaded whole into memory and then searched by key, read field by field at its
// current record, or walked in record order or in the order of a field's index.
//
// The three classes differ only in how a key compares with a cell:
//   TCommonTable    ordinal, case-sensitive bytes;
//   TQSSBTable      by the number of spaces only (more words sort first);
//   TCommonTableID  as whole numbers (a text that is no number counts as 0).
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace vrn {

class TCommonTable {
public:
  // Create: an empty table with no fields, no records, `Current` 0.
  TCommonTable();
  virtual ~TCommonTable();

  TCommonTable(const TCommonTable&) = delete;
  TCommonTable& operator=(const TCommonTable&) = delete;

  // Number of fields (columns) and records (rows) of the loaded table.
  std::int32_t FieldCount = 0;
  std::int32_t RecordCount = 0;
  // Position of the current record within the index of the field last searched or
  // walked by index; -1 after a search that did not go through an index.
  std::int32_t IndexPos = 0;
  // Number of the current record, 0-based; -1 means none. The engines assign it to
  // walk a table themselves.
  std::int32_t Current = 0;
  // Full path of the `.vrn` file; the loader sets it before `Open`.
  std::filesystem::path FileName;

  // Loads `FileName` and then its index file. A failure shows its message in the
  // message dialog and ends the caller's action with SilentAbort.
  void Open();
  // Loads the index file (the `.vrn` name with the extension `.vrx`); called by Open.
  // No index file, or one with another magic, leaves the table without indexes.
  void LoadIndex();
  // Releases cells and indexes; both counts become 0.
  void Clear();

  // The cell, or the empty string when `field` or `record` lies outside the table.
  std::string Cell(int field, int record) const;
  // The cell of the current record, or the empty string when `field` or `Current`
  // lies outside the table.
  std::string FieldValue(int field) const;

  // Binary search of field 0; the first of several equal records becomes current.
  bool Locate(std::string_view key);
  // Searches `field` through its index (the first equal in index order becomes
  // current), or record by record when the field has no index.
  bool LocateIn(int field, std::string_view key);

  // `Current` 0; the end flag is set when the table has no records.
  void First();
  // Moves to the next record, or sets the end flag (keeping `Current`) on the last.
  void Next();
  // The end flag.
  bool Eof() const { return eof_; }

  // Makes the record at position `pos` of the index of `field` current. On a field
  // without an index, or past the last position, the end flag is set instead, so
  // an index walk always ends.
  void IndexGoto(int field, int pos);
  // IndexGoto(field, IndexPos + 1).
  void IndexNext(int field);

  // Negative when `key` sorts before `cell`, zero when equal, positive when after.
  virtual int Compare(std::string_view key, std::string_view cell) const;

  // --- beyond the engines' interface: for the table tools, tests and benchmarks ---

  // A number that changes whenever the cells or the indexes change (load, index
  // load, fill, clear) and is never given to two contents, even of two tables:
  // lets a caller that remembers search results know they still hold.
  std::uint64_t contentsGeneration() const { return generation_; }

  // The cell without a copy; valid until the table is cleared, reloaded or destroyed.
  std::string_view cellView(int field, int record) const {
    if (field < 0 || field >= FieldCount || record < 0 || record >= RecordCount) return {};
    const std::size_t at = static_cast<std::size_t>(field) * static_cast<std::size_t>(RecordCount) +
                           static_cast<std::size_t>(record);
    const char* cell = bytes_.get() + starts_[at];
    return std::string_view(cell + 1, static_cast<unsigned char>(*cell));
  }
  // True when `field` has an index.
  bool hasIndex(int field) const;
  // The index of `field` (record numbers in key order), empty when it has none.
  const std::vector<std::int32_t>& indexOf(int field) const;

  // Fills the table in memory, as Open would from a file: `cells` field-major
  // (cells[field][record]), `fieldCount` entries of equal length; `index` is empty
  // or has `fieldCount` entries, each empty or a permutation of the record numbers.
  // Records and index entries must already be in key order (vrnpack::fillTable in
  // tools/vrnpack/Pack.h sorts rows first). Throws std::invalid_argument when the
  // shapes do not match.
  void setContents(std::int32_t fieldCount, const std::vector<std::vector<std::string>>& cells,
                   const std::vector<std::vector<std::int32_t>>& index = {});

private:
  // Takes over the cells of a decoded file (see bytes_ and starts_).
  void setCells(std::int32_t fieldCount, std::int32_t recordCount,
                std::unique_ptr<char[]> bytes, std::unique_ptr<std::uint32_t[]> starts);
  // First position of [0, count) whose cell (through `recordAt`) compares equal to
  // `key`, or -1. Records must be in ascending order under Compare.
  template <class RecordAt>
  int firstEqual(int field, std::string_view key, int count, RecordAt recordAt) const;

  // All cells of the table in one block: each cell is its length byte followed by its
  // bytes, and starts_[field * RecordCount + record] is the offset of the length byte.
  // One block keeps loading close to the cost of reading the file.
  std::unique_ptr<char[]> bytes_;
  std::unique_ptr<std::uint32_t[]> starts_;
  // Per field, the record numbers in key order; empty when the field has no index.
  std::vector<std::vector<std::int32_t>> index_;
  bool eof_ = false;
  std::uint64_t generation_ = 0;
  // Gives the contents a new generation.
  void contentsChanged();

  // What LocateIn found for a key: the record and index position it made current
  // (-1 and -1 when it found none).
  struct Located {
    std::int32_t record = -1;
    std::int32_t indexPos = -1;
  };
  struct KeyHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
  };
  using LocatedKeys = std::unordered_map<std::string, Located, KeyHash, std::equal_to<>>;
  // The answers of LocateIn per field for the contents of generation locatedFor_: the
  // dictionary searches ask for the same keys sentence after sentence. At most
  // kMaxLocatedKeys keys a field are kept; a full field starts again empty.
  static constexpr std::size_t kMaxLocatedKeys = 16384;
  std::vector<LocatedKeys> located_;
  std::uint64_t locatedFor_ = 0;
  // The answers of `field`, emptied first when the contents changed since they were given.
  LocatedKeys& locatedIn(int field);
  // LocateIn without its answers: the search itself.
  Located search(int field, std::string_view key) const;
  // The answers of Locate in the same way: a word's analysis asks for every
  // beginning of the word in every dictionary, most of them in every sentence.
  LocatedKeys locatedRecords_;
  std::uint64_t recordsFor_ = 0;
};

// Fixed-expression and abbreviation tables: compares the number of spaces only.
class TQSSBTable : public TCommonTable {
public:
  // CountSpaces(cell) - CountSpaces(key): records with more words sort first, and any
  // two texts with the same number of spaces are equal.
  int Compare(std::string_view key, std::string_view cell) const override;
};

// Tables with numeric keys: compares whole numbers; a text that is no number is 0.
class TCommonTableID : public TCommonTable {
public:
  int Compare(std::string_view key, std::string_view cell) const override;
};

// The number of space characters (code 32) of `s`.
int CountSpaces(std::string_view s);

// The whole number a cell of a numeric table stands for: an optional sign and
// decimal digits that fit in 32 bits; anything else counts as 0.
std::int32_t wholeNumberOf(std::string_view s);

}  // namespace vrn
