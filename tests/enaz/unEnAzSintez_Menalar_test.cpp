// The meanings of the readings: table rows in their order, code rewrites, the
// readings that are visited, and a meaning table without an index.
#include "enaz/synthesis/unEnAzSintez.h"

#include "SintezTestSupport.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

#include <algorithm>

using namespace enaz;
using namespace enaz::testing;

namespace {

// Adds nothing to EnAzEngineTest, so each test here builds and installs its own tables and reads
// the log through that base fixture.
class Meanings : public EnAzEngineTest {};

// A meaning-table row: id, condition, word, order, before, own, after, tags, field 10.
std::vector<std::string> row(std::string key, std::string id, std::string condition,
                             std::string word, std::string order, std::string own = {},
                             std::string after = {}, std::string ignored = {}) {
  // The key comes first and is followed by the id. The "before" and "tags" slots are always left
  // empty. The last value is field 10: the first test shows that a row with a non-empty field 10
  // ("x") gives no meaning.
  return {key, id, condition, word, order, "", own, after, "", "", ignored};
}

// The English text "word" is what the log lines checked below print for the reading.
TSoz_SB meaningsReading(std::int32_t id, std::string_view code = "002000") {
  TSoz_SB r;
  r.KodInf.KodId = id;
  r.KodInf.Kod = std::string(code);
  r.EnMetn = "word";
  return r;
}

// Keeps only the codes, in list order, so a rewritten suffix list can be compared as plain
// strings.
std::vector<std::string> codes(const TSintezShekMassivi& list) {
  std::vector<std::string> out;
  for (const TSintezShek& e : list) out.push_back(e.Kod);
  return out;
}

// Id 40 has visible rows with orders 3, 0 and 1, which come out as a7, a5, a6: order 1 first, then
// 3, and order 0 last. The id-41 row and the row with field 10 set are left out. The log line
// shows the English text with the first meaning.
TEST_F(Meanings, RowsOfOneIdComeInOrderOfTheirOrderNumbers) {
  EnAzTables tables;
  tables.rows(tblAvtSozlukAz, 11,
              {row("5", "40", "", "a5", "3"), row("6", "40", "", "a6", "0"),
               row("7", "40", "", "a7", "1"), row("8", "41", "", "other", "1"),
               row("9", "40", "", "hidden", "2", "", "", "x")},
              {1});
  tables.install();
  TSoz_SB r = meaningsReading(40);
  // An empty group list, because no reading here belongs to a fixed expression.
  SozunMenalariniTap(r, {});
  EXPECT_EQ(meaningWords(r), (std::vector<std::string>{"a7", "a5", "a6"}));
  EXPECT_TRUE(logHas("     word → a7"));
}

// Without an index on the id field the rows are still all found, and the walk ends.
TEST_F(Meanings, ATableWithoutIdIndexIsScannedAndTheWalkEnds) {
  // The rows are given without the last argument, so the table has no id index. Order still
  // decides: b (order 2) comes after a (order 1).
  EnAzTables tables;
  tables.rows(tblAvtSozlukAz, 11,
              {row("1", "40", "", "b", "2"), row("2", "40", "", "a", "1"),
               row("3", "41", "", "c", "1")});
  tables.install();
  TSoz_SB r = meaningsReading(40);
  SozunMenalariniTap(r, {});
  EXPECT_EQ(meaningWords(r), (std::vector<std::string>{"a", "b"}));
}

TEST_F(Meanings, TransitiveBeforeIntransitive) {
  struct Case {
    int vtOrder, viOrder, vtAfter, viAfter;
  };
  // Each case gives the vt order, the vi order, then the vt and vi orders expected afterwards.
  // Worked: 2/1 becomes 1/2, and 0/3 becomes 3/999. Both 4/4 and 0/0 become 1001/1002, which puts
  // them behind the neutral meaning at 998.
  const Case cases[] = {{2, 1, 1, 2}, {0, 3, 3, 999}, {4, 4, 1001, 1002}, {0, 0, 1001, 1002}};
  for (const Case& c : cases) {
    std::vector<TMenaSozAz> list{meaning("vi", "vi", c.viOrder), meaning("x", "", 998),
                                 meaning("vt", "vt", c.vtOrder)};
    MenalariSirala(list);
    for (const auto& m : list) {
      if (m.AzSoz == "vt") {
        EXPECT_EQ(m.Sira, c.vtAfter) << c.vtOrder << "/" << c.viOrder;
      }
      if (m.AzSoz == "vi") {
        EXPECT_EQ(m.Sira, c.viAfter) << c.vtOrder << "/" << c.viOrder;
      }
    }
    const auto vt = std::find_if(list.begin(), list.end(), [](auto& m) { return m.AzSoz == "vt"; });
    const auto vi = std::find_if(list.begin(), list.end(), [](auto& m) { return m.AzSoz == "vi"; });
    // Besides the numbers, the transitive meaning must sit ahead of the intransitive one in the
    // sorted list itself.
    EXPECT_LT(vt, vi);
  }
}

// The exchange sort lets equal orders change places: 5, 5, 1 ends 1, 5 (second), 5 (first).
TEST_F(Meanings, EqualOrdersMayChangePlaces) {
  std::vector<TMenaSozAz> list{meaning("first", "", 5), meaning("second", "", 5),
                               meaning("one", "", 1)};
  MenalariSirala(list);
  EXPECT_EQ(list[0].AzSoz, "one");
  EXPECT_EQ(list[1].AzSoz, "second");
  EXPECT_EQ(list[2].AzSoz, "first");
}

TEST_F(Meanings, SuffixCodesAreRewrittenOnTheWayIn) {
  EnAzTables tables;
  // All three rows keep the same id, so one table serves all three part-of-speech codes below.
  // Only the reading's code changes how the suffix codes are rewritten.
  tables.rows(tblAvtSozlukAz, 11,
              {row("1", "50", "", "pair", "1", "010015", "010018 010019"),
               row("2", "50", "", "mixed", "2", "010015 010018"),
               row("3", "50", "vi", "intransitive", "3", "", "010007")},
              {1});
  tables.install();
  TSoz_SB noun = meaningsReading(50, "002000");
  SozunMenalariniTap(noun, {});
  ASSERT_EQ(noun.Menalar.size(), 3u);
  // For a noun, a lone own code 010015 becomes two codes, 010016 and 010013. In the after list,
  // 010018 010019 becomes 010013 010003.
  EXPECT_EQ(codes(noun.Menalar[0].Shekler.Oz), (std::vector<std::string>{"010016", "010013"}));
  EXPECT_EQ(codes(noun.Menalar[0].Shekler.Sonra), (std::vector<std::string>{"010013", "010003"}));
  // Followed by 010018, the code 010015 is kept, and the 010018 becomes 010013 for a noun.
  EXPECT_EQ(codes(noun.Menalar[1].Shekler.Oz), (std::vector<std::string>{"010015", "010013"}));
  // The "vi" row still gives a meaning for the noun, but its after code 010007 leaves no suffix at
  // all.
  EXPECT_TRUE(noun.Menalar[2].Shekler.Sonra.empty());

  TSoz_SB preposition = meaningsReading(50, "007000");
  SozunMenalariniTap(preposition, {});
  // For a preposition, 010015 010018 comes through unchanged.
  EXPECT_EQ(codes(preposition.Menalar[1].Shekler.Oz),
            (std::vector<std::string>{"010015", "010018"}));
  TSoz_SB verb = meaningsReading(50, "001000");
  SozunMenalariniTap(verb, {});
  // For a verb, 010018 is kept while 010019 still becomes 010003.
  EXPECT_EQ(codes(verb.Menalar[0].Shekler.Sonra), (std::vector<std::string>{"010018", "010003"}));
}

TEST_F(Meanings, ReadingsWithoutEntryOrOfFixedExpressions) {
  // Id 0 has no entry, so the reading's Metn3 becomes its only meaning.
  TSoz_SB unknown = meaningsReading(0);
  unknown.Metn3 = "London";
  SozunMenalariniTap(unknown, {});
  EXPECT_EQ(meaningWords(unknown), (std::vector<std::string>{"London"}));

  TQSSBar groups(1);
  groups[0].Metn = "hazır ifadə";
  TSoz_SB fixed = meaningsReading(3);
  // Nov 2 and a group index take the meaning from that group's Metn. Neither this case nor the one
  // above needs an installed table.
  fixed.Nov = 2;
  fixed.QSSBIndeksi = 0;
  SozunMenalariniTap(fixed, groups);
  EXPECT_EQ(meaningWords(fixed), (std::vector<std::string>{"hazır ifadə"}));

  TSoz_SB missing = meaningsReading(77);
  EnAzTables tables;
  tables.rows(tblAvtSozlukAz, 11, {row("1", "50", "", "x", "1")}, {1});
  tables.install();
  // Id 77 is absent from the installed table: there are no meanings, and a warning naming the
  // English text is logged.
  SozunMenalariniTap(missing, {});
  EXPECT_TRUE(missing.Menalar.empty());
  EXPECT_TRUE(logHas("XƏBƏRDARLIQ! \"word\" sözünün tərcüməsi yoxdur!"));
}

TEST_F(Meanings, OnlyTheFirstReadingOfAFixedExpressionWordIsVisited) {
  TCumle_2 s = oneClause({synthWord("boy", "002000")});
  s.BudaqCumleler[0].Hisseler[0].Sozler[0].Oxunushlar[0].Metn3 = "x";
  TSoz groupWord = synthWord("a", "002000");
  // The second reading is a copy of the first, so only the visit order can explain why it stays
  // without meanings.
  groupWord.Oxunushlar.push_back(groupWord.Oxunushlar.front());
  s.QSSBler.resize(1);
  s.QSSBler[0].Sozler.push_back(groupWord);
  TercumeleriGotur(s);
  EXPECT_EQ(s.QSSBler[0].Sozler[0].Oxunushlar[0].Menalar.size(), 1u);
  EXPECT_TRUE(s.QSSBler[0].Sozler[0].Oxunushlar[1].Menalar.empty());
  EXPECT_EQ(meaningWords(s.BudaqCumleler[0].Hisseler[0].Sozler[0].Oxunushlar[0]),
            (std::vector<std::string>{"x"}));
  // The walk ends its log with a single blank line.
  EXPECT_EQ(logLines().back(), " ");
}

}  // namespace
