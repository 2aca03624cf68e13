#include "enaz/synthesis/SuffixTableSearch.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace {

// One remembered search: where in the field's order the key was found, or where
// it would stand.
struct Place {
  const vrn::TCommonTable* table = nullptr;
  int field = -1;
  std::string key;
  int position = -1;
  bool found = false;
};

constexpr std::size_t kPlaces = 512;  // a power of two

std::size_t slotOf(const vrn::TCommonTable* table, int field, std::string_view key) {
  std::uint64_t h = 1469598103934665603ull ^ reinterpret_cast<std::uintptr_t>(table) ^
                    static_cast<std::uint64_t>(field);
  for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  return static_cast<std::size_t>(h ^ (h >> 29)) & (kPlaces - 1);
}

std::array<Place, kPlaces>& places() {
  static thread_local std::array<Place, kPlaces> remembered;
  return remembered;
}

// The record at `position` of the order searched: the index of the field, or the
// records themselves for field 0 searched by Locate.
struct Order {
  const vrn::TCommonTable& table;
  int field;
  const std::vector<std::int32_t>* index;  // null: record order
  int size() const { return index != nullptr ? static_cast<int>(index->size()) : table.RecordCount; }
  int recordAt(int position) const {
    return index != nullptr ? (*index)[static_cast<std::size_t>(position)] : position;
  }
  int compareAt(std::string_view key, int position) const {
    return table.Compare(key, table.cellView(field, recordAt(position)));
  }
};

// The remembered place still gives what a full search would.
bool stillHolds(const Order& order, std::string_view key, const Place& place) {
  const int n = order.size();
  const int p = place.position;
  if (p < 0 || p > n) return false;
  if (place.found) {
    if (p == n || order.compareAt(key, p) != 0) return false;
    return p == 0 || order.compareAt(key, p - 1) != 0;
  }
  // Absent: the neighbours of the gap sort before and after the key.
  if (p > 0 && order.compareAt(key, p - 1) <= 0) return false;
  return p == n || order.compareAt(key, p) < 0;
}

// First position whose cell is not below the key.
int lowerBound(const Order& order, std::string_view key) {
  int lo = 0, hi = order.size();
  while (lo < hi) {
    const int mid = lo + (hi - lo) / 2;
    if (order.compareAt(key, mid) > 0)
      lo = mid + 1;
    else
      hi = mid;
  }
  return lo;
}

bool search(vrn::TCommonTable& table, const Order& order, std::string_view key,
            bool setIndexPos) {
  Place& place = places()[slotOf(&table, order.field, key)];
  const bool known = place.table == &table && place.field == order.field && place.key == key;
  if (known && stillHolds(order, key, place)) {
    if (!place.found) {
      table.Current = -1;
      if (setIndexPos) table.IndexPos = -1;
      return false;
    }
    table.Current = order.recordAt(place.position);
    if (setIndexPos) table.IndexPos = place.position;
    return true;
  }
  // The table's own search decides; its answer is remembered.
  const bool found = setIndexPos ? table.LocateIn(order.field, key) : table.Locate(key);
  place.table = &table;
  place.field = order.field;
  place.key.assign(key);
  place.found = found;
  place.position = found ? (setIndexPos ? table.IndexPos : table.Current) : lowerBound(order, key);
  return found;
}

}  // namespace

bool enaz::searchIn(vrn::TCommonTable& table, int field, std::string_view key) {
  if (field < 0 || field >= table.FieldCount || !table.hasIndex(field))
    return table.LocateIn(field, key);
  return search(table, Order{table, field, &table.indexOf(field)}, key, true);
}

bool enaz::searchKey(vrn::TCommonTable& table, std::string_view key) {
  if (table.FieldCount <= 0) return table.Locate(key);
  return search(table, Order{table, 0, nullptr}, key, false);
}
