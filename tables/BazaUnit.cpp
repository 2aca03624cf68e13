/*
 * Loads a table file into one block of length-prefixed cells with per-field index orders, and
 * answers searches on it by binary search (in record order for Locate, in index order for
 * LocateIn) or by a scan. Open clears, reads the cells through setCells and then calls LoadIndex;
 * setContents takes the same path from memory. Every change of cells or indexes goes through
 * contentsChanged, whose new generation number empties the remembered answers of Locate and
 * LocateIn on their next use. The walks move Current and the end flag, and every comparison goes
 * through the virtual Compare, which the two subclasses replace.
 */
#include "tables/BazaUnit.h"

#include "common/Errors.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/VrnFormat.h"

#include <algorithm>
#include <atomic>
#include <initializer_list>
#include <limits>
#include <stdexcept>

namespace vrn {
namespace {

// The message with each "%s" replaced, in order, by the next argument (all UTF-8).
std::u16string formatMessage(std::string_view pattern, std::initializer_list<std::string_view> args) {
  std::string text;
  auto next = args.begin();
  for (std::size_t i = 0; i < pattern.size(); ++i) {
    // A "%s" with no argument left stays as written, and extra arguments are dropped; e.g. "(%s)
    // {%s}" with "a.vrn" and "bad" gives "(a.vrn) {bad}".
    if (pattern[i] == '%' && i + 1 < pattern.size() && pattern[i + 1] == 's' && next != args.end()) {
      text += *next++;
      ++i;
      continue;
    }
    text += pattern[i];
  }
  return utf8ToWide(text);
}

// Shows a load failure and ends the load without a further message.
[[noreturn]] void failLoad(std::string_view pattern, std::initializer_list<std::string_view> args) {
  // The dialog comes first, then SilentAbort, so the caller's action ends without a second box.
  messageDialog(formatMessage(pattern, args), DialogType::Error, mbOK);
  throw SilentAbort();
}

const std::vector<std::int32_t>& noIndex() {
  // A function-local static lets indexOf hand out a reference even when the field has no index.
  static const std::vector<std::int32_t> empty;
  return empty;
}

// Maps any comparison result to -1, 0 or 1; e.g. 7 gives 1.
int signOf(int v) { return (v > 0) - (v < 0); }

}  // namespace

}  // namespace vrn

// --- TCommonTable ---

vrn::TCommonTable::TCommonTable() = default;

void vrn::TCommonTable::contentsChanged() {
  // One counter is shared by every table, so no two contents anywhere get the same number; the +1
  // makes the first number 1, never the 0 a new table starts with.
  static std::atomic<std::uint64_t> lastGeneration{0};
  generation_ = lastGeneration.fetch_add(1, std::memory_order_relaxed) + 1;
}
vrn::TCommonTable::~TCommonTable() = default;

void vrn::TCommonTable::Open() {
  // Clearing first means a failed read leaves an empty table, never the previous file's cells.
  Clear();
  RestartKeyStream();
  const std::string name = FileName.string();
  VrnContents contents;
  try {
    contents = readVrn(FileName);
  } catch (const VrnBadMagic&) {
    failLoad("Səhv! Fayl korlanmışdır. (%s)", {name});
  } catch (const std::exception& e) {
    failLoad("Faylın açılmasında səhv! (%s) {%s}", {name, e.what()});
  }
  setCells(contents.fieldCount, contents.recordCount, std::move(contents.bytes.data),
           std::move(contents.starts.data));
  try {
    LoadIndex();
  } catch (const SilentAbort&) {
    throw;
  } catch (const std::exception& e) {
    failLoad("Faylın açılmasında səhv! (%s) {%s}", {name, e.what()});
  }
}

void vrn::TCommonTable::LoadIndex() {
  // Every way out of here may have changed the indexes.
  struct Changed {
    TCommonTable& table;
    ~Changed() { table.contentsChanged(); }
  } changed{*this};
  RestartKeyStream();
  const std::filesystem::path indexFile = indexFileNameOf(FileName);
  const std::string name = indexFile.string();
  std::optional<std::vector<std::vector<std::int32_t>>> loaded;
  try {
    loaded = readVrx(indexFile, FieldCount, RecordCount);
  } catch (const VrxCountMismatch&) {
    // Before the message the indexes are reset to one empty entry per field, so the cells stay
    // loaded and LocateIn falls back to scanning.
    index_.assign(static_cast<std::size_t>(FieldCount), {});
    failLoad("Səhv! \"%s\" indeks faylı korlanmışdır!", {name});
  } catch (const VrxDamaged& e) {
    index_.assign(static_cast<std::size_t>(FieldCount), {});
    failLoad("Səhv! \"%s\" indeks faylı korlanmışdır! (%s)", {name, e.what()});
  }
  // No value means no index file (or another magic): every field stays unindexed, without a
  // message.
  if (!loaded) {
    index_.assign(static_cast<std::size_t>(FieldCount), {});
    return;
  }
  index_ = std::move(*loaded);
}

void vrn::TCommonTable::Clear() {
  FieldCount = 0;
  RecordCount = 0;
  bytes_.reset();
  starts_.reset();
  // Swapping with an empty vector releases the memory, which clear() would keep; Current and
  // IndexPos keep their values.
  std::vector<std::vector<std::int32_t>>().swap(index_);
  std::vector<LocatedKeys>().swap(located_);
  contentsChanged();
}


std::string vrn::TCommonTable::Cell(int field, int record) const {
  // Copies the view; a field or record outside the table gives "" through cellView.
  return std::string(cellView(field, record));
}

// With Current at -1, as after a failed search, this gives "".
std::string vrn::TCommonTable::FieldValue(int field) const { return Cell(field, Current); }

bool vrn::TCommonTable::hasIndex(int field) const {
  // An empty per-field vector means no index, as does a field outside index_.
  return field >= 0 && static_cast<std::size_t>(field) < index_.size() &&
         !index_[static_cast<std::size_t>(field)].empty();
}

const std::vector<std::int32_t>& vrn::TCommonTable::indexOf(int field) const {
  return hasIndex(field) ? index_[static_cast<std::size_t>(field)] : noIndex();
}

template <class RecordAt>
int vrn::TCommonTable::firstEqual(int field, std::string_view key, int count, RecordAt recordAt) const {
  // Keeps halving below every hit, so the first of several equal records is found
  // in log2(count) steps wherever the bisection first meets the key.
  int lo = 0, hi = count - 1, found = -1;
  // Trace with cells a, b, b, b, c and key b: mid 2 hits (found 2, hi 1), mid 0 is smaller (lo 1),
  // mid 1 hits (found 1, hi 0), and the loop ends with 1. A count of 0 gives hi -1 and returns -1
  // at once.
  while (lo <= hi) {
    // Written this way so that lo + hi is never formed and cannot overflow.
    const int mid = lo + (hi - lo) / 2;
    const int c = Compare(key, cellView(field, recordAt(mid)));
    if (c < 0) {
      hi = mid - 1;
    } else if (c > 0) {
      lo = mid + 1;
    } else {
      found = mid;
      hi = mid - 1;
    }
  }
  return found;
}


bool vrn::TCommonTable::Locate(std::string_view key) {
  eof_ = Current >= RecordCount;
  // A miss leaves no current record.
  Current = -1;
  // A file may announce records without any field: there is nothing to search.
  if (FieldCount <= 0) return false;
  // Answers from earlier contents are dropped once the generation has moved on.
  if (recordsFor_ != generation_) {
    locatedRecords_.clear();
    recordsFor_ = generation_;
  }
  // The transparent hash and equal_to<> let a string_view look up without building a string; a
  // std::string is made only to store a new key.
  auto known = locatedRecords_.find(key);
  if (known == locatedRecords_.end()) {
    // When full, the whole cache starts again rather than dropping single keys.
    if (locatedRecords_.size() >= kMaxLocatedKeys) locatedRecords_.clear();
    // Field 0 is bisected in record order, so the records must be sorted by field 0 under Compare.
    const int record = firstEqual(0, key, RecordCount, [](int position) { return position; });
    // Misses are stored too (record -1), so a missing key is searched only once per generation.
    known = locatedRecords_.emplace(std::string(key), Located{record, -1}).first;
  }
  const int found = known->second.record;
  if (found < 0) return false;
  Current = found;
  return true;
}

bool vrn::TCommonTable::LocateIn(int field, std::string_view key) {
  Current = -1;
  IndexPos = -1;
  // A field outside the table leaves Current and IndexPos at -1 and the end flag unchanged.
  if (field < 0 || field >= FieldCount) return false;
  LocatedKeys& answers = locatedIn(field);
  auto known = answers.find(key);
  if (known == answers.end()) {
    if (answers.size() >= kMaxLocatedKeys) answers.clear();
    known = answers.emplace(std::string(key), search(field, key)).first;
  }
  const Located& found = known->second;
  if (found.record < 0) return false;
  Current = found.record;
  IndexPos = found.indexPos;
  // A hit is a current record: a walk from it must not stop at once because an
  // earlier walk ended.
  eof_ = false;
  return true;
}

vrn::TCommonTable::LocatedKeys& vrn::TCommonTable::locatedIn(int field) {
  // The size test also rebuilds when FieldCount differs from the number of per-field maps; a
  // rebuild empties the answers of every field at once.
  if (locatedFor_ != generation_ || located_.size() != static_cast<std::size_t>(FieldCount)) {
    located_.assign(static_cast<std::size_t>(FieldCount), {});
    locatedFor_ = generation_;
  }
  return located_[static_cast<std::size_t>(field)];
}

vrn::TCommonTable::Located vrn::TCommonTable::search(int field, std::string_view key) const {
  // With an index, positions 0 to RecordCount-1 are bisected and each maps to its record through
  // order; e.g. order 2, 0, 1 makes position 0 read record 2. The result keeps both record and
  // position, so IndexNext can continue from it.
  if (hasIndex(field)) {
    const std::vector<std::int32_t>& order = index_[static_cast<std::size_t>(field)];
    const int found = firstEqual(field, key, RecordCount, [&order](int position) {
      return order[static_cast<std::size_t>(position)];
    });
    if (found < 0) return {};
    return {order[static_cast<std::size_t>(found)], found};
  }
  // Without an index no order is assumed: the first equal record in record order wins, and
  // IndexPos is -1.
  for (int r = 0; r < RecordCount; ++r)
    if (Compare(key, cellView(field, r)) == 0) return {r, -1};
  return {};
}

void vrn::TCommonTable::First() {
  // Current becomes 0 even in an empty table; only the end flag tells that it holds nothing.
  Current = 0;
  eof_ = RecordCount <= 0;
}

void vrn::TCommonTable::Next() {
  // With 3 records and Current 2, the end flag is set and Current stays 2; with no records the
  // test is Current >= -1, so a Current of -1 or more ends at once.
  if (Current >= RecordCount - 1) {
    eof_ = true;
    return;
  }
  ++Current;
  eof_ = false;
}

void vrn::TCommonTable::IndexGoto(int field, int pos) {
  // Past the end the flag is set while Current and IndexPos keep their values.
  if (pos >= RecordCount) {
    eof_ = true;
    return;
  }
  // A negative position changes nothing, not even the end flag.
  if (pos < 0) return;
  // Without an index there is no next position: ending the walk keeps the callers'
  // "IndexNext while the key still matches" loops from spinning on one record.
  if (!hasIndex(field)) {
    eof_ = true;
    return;
  }
  IndexPos = pos;
  Current = index_[static_cast<std::size_t>(field)][static_cast<std::size_t>(pos)];
}

void vrn::TCommonTable::IndexNext(int field) {
  // Capping at RecordCount keeps IndexPos + 1 from overflowing and sends a finished walk straight
  // to the end flag; after a search without an index (IndexPos -1) this goes to position 0.
  IndexGoto(field, IndexPos < RecordCount ? IndexPos + 1 : RecordCount);
}

int vrn::TCommonTable::Compare(std::string_view key, std::string_view cell) const {
  // string_view compare orders bytes as unsigned values, as memcmp does, with a shorter prefix
  // first; signOf reduces the result to -1, 0 or 1.
  return signOf(key.compare(cell));
}

void vrn::TCommonTable::setCells(std::int32_t fieldCount, std::int32_t recordCount,
                            std::unique_ptr<char[]> bytes, std::unique_ptr<std::uint32_t[]> starts) {
  FieldCount = fieldCount;
  RecordCount = recordCount;
  bytes_ = std::move(bytes);
  starts_ = std::move(starts);
  // Every field starts without an index; LoadIndex or setContents fills them afterwards.
  index_.assign(static_cast<std::size_t>(fieldCount), {});
  contentsChanged();
}

void vrn::TCommonTable::setContents(std::int32_t fieldCount,
                               const std::vector<std::vector<std::string>>& cells,
                               const std::vector<std::vector<std::int32_t>>& index) {
  // All checks come before Clear, so a throw leaves the current contents untouched.
  if (fieldCount < 0 || cells.size() != static_cast<std::size_t>(fieldCount))
    throw std::invalid_argument("setContents: " + std::to_string(cells.size()) +
                                " fields for a field count of " + std::to_string(fieldCount));
  // Field 0 sets the record count; no fields means no records.
  const std::size_t records = cells.empty() ? 0 : cells.front().size();
  if (records > static_cast<std::size_t>(std::numeric_limits<std::int32_t>::max()))
    throw std::invalid_argument("setContents: too many records");
  if (!index.empty() && index.size() != cells.size())
    throw std::invalid_argument("setContents: the index has " + std::to_string(index.size()) +
                                " fields, the table " + std::to_string(cells.size()));
  std::string bytes;
  std::vector<std::uint32_t> starts;
  starts.reserve(cells.size() * records);
  // Cells are laid out field by field, matching cellView's field * RecordCount + record; e.g. one
  // field with "ab" and "" gives the bytes 2, a, b, 0 and the starts 0 and 3.
  for (std::size_t f = 0; f < cells.size(); ++f) {
    if (cells[f].size() != records)
      throw std::invalid_argument("setContents: field " + std::to_string(f) + " has " +
                                  std::to_string(cells[f].size()) + " records, field 0 has " +
                                  std::to_string(records));
    for (const std::string& cell : cells[f]) {
      // The length is stored in a single byte, hence the 255-byte limit.
      if (cell.size() > kMaxCellLength)
        throw std::invalid_argument("setContents: a cell of field " + std::to_string(f) + " has " +
                                    std::to_string(cell.size()) + " bytes; at most 255");
      starts.push_back(static_cast<std::uint32_t>(bytes.size()));
      bytes.push_back(static_cast<char>(cell.size()));
      bytes += cell;
    }
  }
  for (std::size_t f = 0; f < index.size(); ++f) {
    if (index[f].empty()) continue;
    if (index[f].size() != records)
      throw std::invalid_argument("setContents: the index of field " + std::to_string(f) +
                                  " has " + std::to_string(index[f].size()) + " entries for " +
                                  std::to_string(records) + " records");
    for (std::int32_t r : index[f])
      if (r < 0 || static_cast<std::size_t>(r) >= records)
        throw std::invalid_argument("setContents: the index of field " + std::to_string(f) +
                                    " names record " + std::to_string(r));
  }
  Clear();
  // No zero fill is needed, since every byte is copied over next.
  auto byteBlock = std::make_unique_for_overwrite<char[]>(bytes.size());
  std::copy(bytes.begin(), bytes.end(), byteBlock.get());
  auto startBlock = std::make_unique_for_overwrite<std::uint32_t[]>(starts.size());
  std::copy(starts.begin(), starts.end(), startBlock.get());
  setCells(fieldCount, static_cast<std::int32_t>(records), std::move(byteBlock),
           std::move(startBlock));
  // This comes after setCells, which reset the indexes to empty; contentsChanged follows because
  // the indexes changed after setCells gave its number.
  if (!index.empty()) index_ = index;
  contentsChanged();
}

// --- the variants ---

int vrn::CountSpaces(std::string_view s) {
  int n = 0;
  for (char c : s)
    if (c == ' ') ++n;
  return n;
}

std::int32_t vrn::wholeNumberOf(std::string_view s) {
  std::size_t i = 0;
  bool negative = false;
  // A sign alone, like an empty text, gives 0.
  if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
  if (i == s.size()) return 0;
  long long value = 0;
  for (; i < s.size(); ++i) {
    if (s[i] < '0' || s[i] > '9') return 0;
    value = value * 10 + (s[i] - '0');
    // Stopping above 2147483648 keeps the value from growing further and still lets "-2147483648"
    // through; "2147483648" itself fails the check below and gives 0, and "12a" gives 0 at the
    // digit test.
    if (value > 2147483648LL) return 0;
  }
  if (negative) value = -value;
  if (value > std::numeric_limits<std::int32_t>::max()) return 0;
  return static_cast<std::int32_t>(value);
}

int vrn::TQSSBTable::Compare(std::string_view key, std::string_view cell) const {
  // With key "a b" (1 space) and cell "a b c" (2 spaces) the result is 1: the key sorts after the
  // cell, so records with more spaces come first.
  return signOf(CountSpaces(cell) - CountSpaces(key));
}

int vrn::TCommonTableID::Compare(std::string_view key, std::string_view cell) const {
  // By sign: the difference of two 32-bit numbers need not fit in 32 bits.
  const std::int32_t a = wholeNumberOf(key), b = wholeNumberOf(cell);
  // E.g. key "7" and cell "x" compare as 7 and 0, giving 1.
  return (a > b) - (a < b);
}

