/*
 * Remembers the result of each Locate or LocateIn call in a fixed table of 1024 slots, keyed by
 * table, field and key. A stored answer is reused only while the table's contents generation is
 * unchanged. On reuse it restores Current and IndexPos as the search left them.
 */
#include "enaz/synthesis/SuffixTableSearch.h"

#include <array>
#include <cstdint>
#include <string>

namespace {

// One remembered answer.
struct Answer {
  const vrn::TCommonTable* table = nullptr;
  std::uint64_t generation = 0;
  // -2 matches no real call, so a slot that was never filled never matches.
  int field = -2;  // -1: a search of field 0 by Locate
  std::string key;
  bool found = false;
  std::int32_t current = -1;
  std::int32_t indexPos = -1;
};

// A power of two lets the hash be masked to a slot instead of reduced by division.
constexpr std::size_t kAnswers = 1024;  // a power of two

std::size_t slotOf(const vrn::TCommonTable* table, int field, std::string_view key) {
  std::uint64_t h = 1469598103934665603ull ^ reinterpret_cast<std::uintptr_t>(table) ^
                    static_cast<std::uint64_t>(field + 2);
  for (const char c : key) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
  // Folding the high bits down before masking lets them reach the ten bits kept. Each slot holds
  // one answer, so a colliding search simply overwrites it.
  return static_cast<std::size_t>(h ^ (h >> 29)) & (kAnswers - 1);
}

Answer& answerFor(const vrn::TCommonTable* table, int field, std::string_view key) {
  // The engine translates on one thread; the answers belong to it.
  static std::array<Answer, kAnswers> answers;
  return answers[slotOf(table, field, key)];
}

// `field` -1 stands for Locate, any other for LocateIn.
bool search(vrn::TCommonTable& table, int field, std::string_view key) {
  Answer& a = answerFor(&table, field, key);
  // All four must match, because a slot can hold another table's or another key's answer.
  if (a.table == &table && a.generation == table.contentsGeneration() && a.field == field &&
      a.key == key) {
    table.Current = a.current;
    if (field >= 0) table.IndexPos = a.indexPos;
    return a.found;
  }
  // The table's Current and IndexPos after a real search are stored for replay.
  a.found = field >= 0 ? table.LocateIn(field, key) : table.Locate(key);
  a.table = &table;
  a.generation = table.contentsGeneration();
  a.field = field;
  a.key.assign(key);
  a.current = table.Current;
  a.indexPos = table.IndexPos;
  return a.found;
}

}  // namespace

bool enaz::searchIn(vrn::TCommonTable& table, int field, std::string_view key) {
  // A negative field bypasses remembering, since -1 is the marker of a Locate answer.
  if (field < 0) return table.LocateIn(field, key);
  return search(table, field, key);
}

bool enaz::searchKey(vrn::TCommonTable& table, std::string_view key) {
  return search(table, -1, key);
}
