// Sentence compression over a small kodbir table: the priority list, the order of
// joins, the blocks, and the combination rows and readings a join leaves.
#include "enaz/analysis/unEnAzCumleniSix.h"

#include "EnAzBuilders.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

// One kodbir record: the fields a join reads, the rest empty.
std::vector<std::string> rule(std::string number, std::string pair, std::string type,
                              std::string priority, std::string joined, bool forbids = false) {
  // A kodbir record has 20 fields. The join test shows where they end up: field 0 becomes the
  // row's Qayda, field 2 its Nov, field 7 the unit's code and field 15 its Metn. Field 6 holds the
  // forbid flag as "True" or "False".
  std::vector<std::string> r(20);
  r[0] = std::move(number);
  r[1] = std::move(pair);
  r[2] = std::move(type);
  r[3] = std::move(priority);
  r[6] = forbids ? "True" : "False";
  r[7] = std::move(joined);
  r[8] = "1";
  r[9] = "1";
  r[15] = "row text";
  return r;
}

// Prioritetler is a global list that PrioritetleriYukle fills, so TearDown empties it before the
// next test.
class Compression : public EnAzEngineTest {
protected:
  void TearDown() override {
    Prioritetler.clear();
    EnAzEngineTest::TearDown();
  }
  // The tables must be installed before PrioritetleriYukle runs, because the load reads the kodbir
  // records that were just installed.
  void rules(std::vector<std::vector<std::string>> records,
             std::vector<std::vector<std::string>> types = {}) {
    tables.rows(tblKodBir, 20, std::move(records));
    tables.rows(tblBirleshmeTipleri, 3, std::move(types));
    tables.install();
    PrioritetleriYukle();
  }
  EnAzTables tables;
};

// With -1, -1 the whole sentence is compressed. The blocking test shows that the bounded calls (1,
// 1) and (0, 2) join nothing.
bool compress(TCumle_2& s) {
  return CumleniSix(s.Sozler, s.HemcinsUzvler, s.Birleshmeler, -1, -1);
}

TEST_F(Compression, PrioritiesAreDistinctAndAscending) {
  rules({rule("1", "a b", "0", "30", "x"), rule("2", "a b", "0", "7", "x"),
         rule("3", "a b", "0", "30", "x"), rule("4", "a b", "0", "high", "x")});
  // The record with the non-number "high" is logged as a warning. The two records with priority 30
  // leave a single 30, and the list is sorted ascending.
  EXPECT_EQ(Prioritetler, (intarray{-1, 7, 30}));
  EXPECT_TRUE(logHas("XƏBƏRDARLIQ! Ədəd olmayan prioritet var!"));
  // A second load starts afresh.
  PrioritetleriYukle();
  // A second load gives the same list, not a longer one.
  EXPECT_EQ(Prioritetler, (intarray{-1, 7, 30}));
}

TEST_F(Compression, JoinMakesOneUnitWithBothReadingsAndARow) {
  // The join-type row for type 5 is what makes the right member the head, as the row's ID check
  // further down shows.
  rules({rule("17", "004000 002000", "5", "10", "002000")}, {{"5", "", "2"}});
  TCumle_2 s = analysed("old man sleeps", {"004000", "002000", "001000"});
  // The row index of "man" is read before the join, because the join's SagIndeks must point back
  // to it.
  const int manRow = s.Sozler[1].Oxunushlar[0].IDler.back();
  EXPECT_TRUE(compress(s));
  EXPECT_FALSE(State.SixilmaGedir);
  ASSERT_EQ(s.Sozler.size(), 2u);
  const TSoz& unit = s.Sozler[0];
  EXPECT_EQ(unit.KodInf.Kod, "002000");
  ASSERT_EQ(unit.Oxunushlar.size(), 2u);
  EXPECT_EQ(unit.Oxunushlar[0].EnMetn, "old");
  EXPECT_EQ(unit.Oxunushlar[1].EnMetn, "man");
  const TBirleshme1& row = s.Birleshmeler.Birleshmeler1.back();
  const int rowIndex = static_cast<int>(s.Birleshmeler.Birleshmeler1.size()) - 1;
  EXPECT_EQ(row.Qayda, 17);
  EXPECT_EQ(row.Nov, 5);
  EXPECT_EQ(row.Kod, "002000");
  EXPECT_EQ(row.Metn, "row text");
  EXPECT_EQ(row.SolIndeks, 0);
  EXPECT_EQ(row.SagIndeks, manRow);
  // Type 5 has the right member as head: the row takes the right member's id.
  EXPECT_EQ(row.ID, s.Birleshmeler.Birleshmeler1[manRow].ID);
  // Every reading of the new unit ends with the index of the new row, so both member readings
  // refer to the join.
  for (const TSoz_SB& r : unit.Oxunushlar) EXPECT_EQ(r.IDler.back(), rowIndex);
}

TEST_F(Compression, LowerPriorityNumbersJoinFirst) {
  // Left to right the pair "a b" would join first; its priority is the higher number.
  rules({rule("1", "004000 002000", "0", "20", "002000"),
         rule("2", "002000 002100", "0", "10", "002200")});
  // If "big town" joined first, its 002000 unit would then join "hall" through rule 2 into a
  // single word. Two words left shows that rule 2 ran first.
  TCumle_2 s = analysed("big town hall", {"004000", "002000", "002100"});
  EXPECT_TRUE(compress(s));
  EXPECT_EQ(codesOf(s.Sozler), (std::vector<std::string>{"004000", "002200"}));
}

TEST_F(Compression, Priority55JoinsFromTheRight) {
  rules({rule("1", "006000 006000", "0", "55", "006000")});
  TCumle_2 s = analysed("one two three", {"006000", "006000", "006000"});
  const int twoRow = s.Sozler[1].Oxunushlar[0].IDler.back();
  EXPECT_TRUE(compress(s));
  ASSERT_EQ(s.Sozler.size(), 1u);
  const TBirleshmeler1& rows = s.Birleshmeler.Birleshmeler1;
  // There are three word rows (0 to 2) and two join rows. Row 3 starts at "two", so the right pair
  // joined first, and row 4 then joins "one" (row 0) with that unit.
  ASSERT_EQ(rows.size(), 5u);
  EXPECT_EQ(rows[3].SolIndeks, twoRow);  // "two three" joined first
  EXPECT_EQ(rows[4].SolIndeks, 0);
}

TEST_F(Compression, PunctuationForbiddingRecordsAndShortRangesBlock) {
  rules({rule("1", "004000 002000", "0", "10", "x", true),
         rule("2", "004000 002000", "0", "10", "002000"),
         rule("3", "002000 002000", "0", "10", "002000")});
  // Record 1 forbids the pair, and record 2 for the same pair still does not join it.
  TCumle_2 forbidden = analysed("old man", {"004000", "002000"});
  EXPECT_FALSE(compress(forbidden));
  EXPECT_EQ(forbidden.Sozler.size(), 2u);

  TCumle_2 comma = analysed("London Paris", {"002000", "002000"});
  // A comma after the first word is enough to stop record 3 from joining the two nouns.
  comma.Sozler[0].Oxunushlar[0].Durgu = ",";
  EXPECT_FALSE(compress(comma));

  TCumle_2 nouns = analysed("London Paris", {"002000", "002000"});
  EXPECT_FALSE(CumleniSix(nouns.Sozler, nouns.HemcinsUzvler, nouns.Birleshmeler, 1, 1));
  EXPECT_FALSE(CumleniSix(nouns.Sozler, nouns.HemcinsUzvler, nouns.Birleshmeler, 0, 2));
  EXPECT_EQ(nouns.Sozler.size(), 2u);
  EXPECT_TRUE(compress(nouns));
}

// A compression started inside another (a feature test compressing a copy) leaves
// the switch of the outer one raised.
TEST_F(Compression, NestedCompressionKeepsTheSwitchOfTheOuterOne) {
  rules({rule("1", "002000 002000", "0", "10", "002000")});
  TCumle_2 s = analysed("London Paris", {"002000", "002000"});
  // Raised here as an outer compression would leave it.
  State.SixilmaGedir = true;
  EXPECT_TRUE(compress(s));
  EXPECT_TRUE(State.SixilmaGedir);
}

TEST_F(Compression, AMissingReadingEndsTheCompressionWithALine) {
  rules({rule("1", "002000 002000", "0", "10", "002000")});
  TCumle_2 s = analysed("London Paris", {"002000", "002000"});
  // Clearing the readings makes the compression fail. The log line starts with "SƏHV!
  // CümləniSıx(pr:10, i:0)", which holds the priority and the word index.
  s.Sozler[0].Oxunushlar.clear();
  EXPECT_FALSE(compress(s));
  // The switch is lowered even when the compression fails.
  EXPECT_FALSE(State.SixilmaGedir);
  bool logged = false;
  for (const std::string& line : logLines())
    logged = logged || line.starts_with("SƏHV! CümləniSıx(pr:10, i:0)");
  EXPECT_TRUE(logged);
}

}  // namespace
