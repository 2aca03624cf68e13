/*
 * Compares the free search functions with a reference table filled the same way: after every
 * refill both tables run the same search on column 1 and the same plain key search, and the
 * answer, the current row and the index position must all match.
 */
#include "enaz/synthesis/SuffixTableSearch.h"

#include "tables/BazaUnit.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace enaz {
namespace {

using Rows = std::vector<std::vector<std::string>>;

// Each search must answer exactly as the table's own search, also after the table
// was refilled under the remembered places.
TEST(SuffixTableSearch, AnswersAsTheTableDoesAfterEveryRefill) {
  vrn::TCommonTable table;
  vrn::TCommonTable reference;
  const std::vector<Rows> fillings = {
      {{"a", "010003"}, {"b", "010007"}, {"c", "010009"}},
      {{"a", "010001"}, {"b", "010007"}, {"c", "010007"}, {"d", "010009"}},  // 010007 twice
      {{"a", "010009"}},
      {},
      {{"x", "010003"}, {"y", "010004"}, {"z", "010007"}},
  };
  const std::vector<std::string> keys = {"010003", "010007", "010009", "010008", "", "999"};
  // Two rounds, so that the first filling also follows the last one; the fillings include one with
  // a repeated key and an empty table.
  for (int round = 0; round < 2; ++round)
    for (const Rows& rows : fillings) {
      vrnpack::fillTable(table, 2, rows, {1});
      vrnpack::fillTable(reference, 2, rows, {1});
      for (const std::string& key : keys) {
        const bool expected = reference.LocateIn(1, key);
        EXPECT_EQ(searchIn(table, 1, key), expected) << key;
        EXPECT_EQ(table.Current, reference.Current) << key;
        EXPECT_EQ(table.IndexPos, reference.IndexPos) << key;
        // The plain key search asks for "b" for the empty key and "c" for every other key.
        const bool expected0 = reference.Locate(key.empty() ? "b" : "c");
        EXPECT_EQ(searchKey(table, key.empty() ? "b" : "c"), expected0);
        EXPECT_EQ(table.Current, reference.Current);
      }
    }
}

}  // namespace
}  // namespace enaz
