// Homogeneous groups: their records, the expansion of a clause into clause parts, the
// rebuild of the groups from the parts, the syntax-stage steps and the look-ups.
#include "enaz/analysis/unEnAzHemcinsUzvler.h"

#include "EnAzBuilders.h"
#include "enaz/analysis/unEnAzHemcinsUzvler2.h"
#include "enaz/analysis/unEnAzTercume.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

using namespace enaz;
using namespace enaz::testing;

namespace {

// Adds nothing to EnAzEngineTest. The tests that read the engine's log with logHas or set shared
// state such as SerialNo or VergulluSozIdleri use it, while the pure look-ups further down run as
// plain TEST cases.
class Hemcins : public EnAzEngineTest {};

// A word that stands in group g, side s, member m (word and readings).
TSoz memberWord(std::string_view text, int g, int s, int m) {
  TSoz w = wordFrom(text, "002000");
  // The group numbers go on after wordFrom, so every copy taken from the returned word carries the
  // same group, side and member. That includes copies placed in the clause and in a side.
  setGroupNumbers(w, g, s, m);
  return w;
}

TTeref sideOf(std::vector<TSoz> words, const TSoz& conjunction = TSoz{}) {
  TTeref side;
  // Member numbers run 0, 1, … in the order given, whatever the words' own member numbers say. For
  // example, sideOf({a2, a1}) puts a2 at member 0, and TheRebuildFollowsTheOrderOfTheParts relies
  // on that.
  for (std::size_t i = 0; i < words.size(); ++i) side.Uzvler.push_back(TUzv{static_cast<std::int32_t>(i), words[i]});
  // A default TSoz stands for no conjunction, as on a group's last side.
  side.Soz = conjunction;
  return side;
}

THemcinsUzvler groupOf(std::vector<TTeref> sides, int parent = -1, int parentWord = -1) {
  THemcinsUzvler g;
  g.Terefler = std::move(sides);
  // Eded1 is the index of the group this one stands inside, and Eded2 is the Nomre of the word it
  // replaces there. -1 in both marks a top-level group.
  g.Eded1 = parent;
  g.Eded2 = parentWord;
  return g;
}

std::vector<std::string> partTexts(const THCumleMassivi& parts) {
  std::vector<std::string> out;
  for (const THCumle& p : parts) out.push_back(textOf(p.Sozler));
  return out;
}

// How often each word number stands in the members of all groups.
std::map<std::int32_t, int> memberCounts(const THemcinsUzvlerMassivi& groups) {
  // The map counts every appearance of a word number. A count above 1 means one word sits in two
  // members after a rebuild.
  std::map<std::int32_t, int> counts;
  for (const THemcinsUzvler& g : groups)
    for (const TTeref& s : g.Terefler)
      for (const TUzv& m : s.Uzvler) ++counts[m.Soz.Nomre];
  return counts;
}

// "I saw A and B": A stays in the clause, B lives in the group.
struct OneGroup {
  TCumle words;
  THemcinsUzvlerMassivi groups;
  TSoz a, b;
  OneGroup() {
    a = memberWord("A", 0, 0, 0);
    b = memberWord("B", 0, 1, 0);
    words = {wordFrom("I", "003"), wordFrom("saw", "001000"), a};
    groups = {groupOf({sideOf({a}, wordFrom("and", "008")), sideOf({b})})};
  }
};

TEST_F(Hemcins, OneGroupOfTwoSidesGivesTwoParts) {
  OneGroup f;
  THCumleMassivi parts;
  TBirleshmeler1 rows;
  HemcinsUzvleriAc(f.words, f.groups, parts, rows);
  EXPECT_EQ(partTexts(parts), (std::vector<std::string>{"I saw A", "I saw B"}));
  // Eded3 is the per-group side cursor that the expansion moves. After the call it must be 0
  // again, so a later expansion starts from side 0.
  EXPECT_EQ(f.groups[0].Eded3, 0) << "the cursors are put back";
}

TEST_F(Hemcins, TwoGroupsAdvanceTogether) {
  const TSoz a = memberWord("A", 0, 0, 0), b = memberWord("B", 0, 1, 0);
  const TSoz c = memberWord("C", 1, 0, 0), d = memberWord("D", 1, 1, 0);
  TCumle words = {a, wordFrom("saw", "001000"), c};
  THemcinsUzvlerMassivi groups = {groupOf({sideOf({a}), sideOf({b})}), groupOf({sideOf({c}), sideOf({d})})};
  THCumleMassivi parts;
  TBirleshmeler1 rows;
  HemcinsUzvleriAc(words, groups, parts, rows);
  // Part k takes side k of every group at once. This gives two parts, not the four of a cross
  // product.
  EXPECT_EQ(partTexts(parts), (std::vector<std::string>{"A saw C", "B saw D"}));
}

TEST_F(Hemcins, ThreeSidesGiveThreeParts) {
  const TSoz a = memberWord("A", 0, 0, 0), b = memberWord("B", 0, 1, 0), c = memberWord("C", 0, 2, 0);
  TCumle words = {a, wordFrom("came", "001000")};
  THemcinsUzvlerMassivi groups = {groupOf({sideOf({a}), sideOf({b}), sideOf({c})})};
  THCumleMassivi parts;
  TBirleshmeler1 rows;
  HemcinsUzvleriAc(words, groups, parts, rows);
  EXPECT_EQ(partTexts(parts), (std::vector<std::string>{"A came", "B came", "C came"}));
}

// "X and Z, or Y": group 1 (X, Z) stands inside the member X of group 0 (X, Y).
TEST_F(Hemcins, ANestedGroupIsExpandedInItsMembersPlace) {
  const TSoz x = memberWord("X", 0, 0, 0), y = memberWord("Y", 0, 1, 0);
  const TSoz z = memberWord("Z", 1, 1, 0);
  TCumle words = {x, wordFrom("came", "001000")};
  THemcinsUzvlerMassivi groups = {groupOf({sideOf({x}), sideOf({y})}),
                                  groupOf({sideOf({x}), sideOf({z})}, 0, x.Nomre)};
  THCumleMassivi parts;
  TBirleshmeler1 rows;
  HemcinsUzvleriAc(words, groups, parts, rows);
  // The nested group's sides X and Z are expanded in place of X before the parent moves on to Y,
  // which gives X, Z, Y in that order.
  ASSERT_EQ(parts.size(), 3u);
  EXPECT_EQ(parts[0].Sozler[0].Oxunushlar[0].Metn, "X");
  EXPECT_EQ(parts[1].Sozler[0].Oxunushlar[0].Metn, "Z");
  EXPECT_EQ(parts[2].Sozler[0].Oxunushlar[0].Metn, "Y");
  for (const THCumle& p : parts) EXPECT_EQ(p.Sozler.back().Metn, "came");
}

TEST_F(Hemcins, AClauseWithoutGroupsIsOnePart) {
  TCumle words = {wordFrom("I", "003"), wordFrom("came", "001000")};
  THemcinsUzvlerMassivi groups;
  THCumleMassivi parts;
  TBirleshmeler1 rows;
  HemcinsUzvleriAc(words, groups, parts, rows);
  ASSERT_EQ(parts.size(), 1u);
  // With no groups, the single part is an exact copy of the clause words.
  EXPECT_EQ(parts[0].Sozler, words);
}

// A number kept in a word that names no group (a group removed since) expands to
// nothing and ends the parts instead of looping to the part limit.
TEST_F(Hemcins, AWordNamingNoGroupExpandsToNothing) {
  TCumle words = {memberWord("A", 0, 0, 0), wordFrom("came", "001000")};
  words[0].HemcinsQrup = 0;
  THemcinsUzvlerMassivi groups;
  THCumleMassivi parts;
  TBirleshmeler1 rows;
  HemcinsUzvleriAc(words, groups, parts, rows);
  // The word naming the missing group 0 is dropped, and the expansion stops after one part. It
  // does not repeat parts up to the limit.
  EXPECT_EQ(partTexts(parts), (std::vector<std::string>{"came"}));
}

TEST_F(Hemcins, ExpansionAndRebuildKeepEveryWordInOnePlace) {
  const TSoz a = memberWord("A", 0, 0, 0), b = memberWord("B", 0, 1, 0), c = memberWord("C", 0, 2, 0);
  TCumle words = {wordFrom("I", "003"), wordFrom("saw", "001000"), a};
  THemcinsUzvlerMassivi groups = {groupOf({sideOf({a}), sideOf({b}), sideOf({c})})};
  THCumleMassivi parts;
  TBirleshmeler1 rows;
  HemcinsUzvleriAc(words, groups, parts, rows);
  for (const THCumle& p : parts) {
    std::map<std::int32_t, int> seen;
    // The check runs per part. The same word may appear in different parts, as the verb does, but
    // never twice in one part.
    for (const TSoz& w : p.Sozler) EXPECT_EQ(++seen[w.Nomre], 1) << "a word twice in one part";
  }
  // The rebuild reads the sides back from the parts just made. Each of A, B and C must come back
  // as one member of its own side and nowhere else.
  HemcinsMassiviniYenidenYig(words, groups, parts);
  ASSERT_EQ(groups[0].Terefler.size(), 3u);
  const std::vector<std::string> expected = {"A", "B", "C"};
  for (std::size_t s = 0; s < 3; ++s) {
    ASSERT_EQ(groups[0].Terefler[s].Uzvler.size(), 1u) << s;
    EXPECT_EQ(groups[0].Terefler[s].Uzvler[0].Soz.Metn, expected[s]);
  }
  for (const auto& [nomre, count] : memberCounts(groups)) EXPECT_EQ(count, 1) << nomre;
}

// The order relation of the rebuild holds only the numbers of the words present: a
// session whose serial numbers have grown large needs no larger table.
TEST_F(Hemcins, TheRebuildDoesNotGrowWithTheSerialCounter) {
  // This is 647 below the largest 32-bit int, so the words built next get numbers in that range.
  // The check is that the rebuild neither logs its error nor loses B.
  SerialNo = 2'147'483'000;
  OneGroup f;
  THCumleMassivi parts;
  TBirleshmeler1 rows;
  HemcinsUzvleriAc(f.words, f.groups, parts, rows);
  HemcinsMassiviniYenidenYig(f.words, f.groups, parts);
  EXPECT_FALSE(logHas(" Səhv! (Həmcins massivini yenidən yıg)"));
  ASSERT_EQ(f.groups[0].Terefler.size(), 2u);
  ASSERT_EQ(f.groups[0].Terefler[1].Uzvler.size(), 1u);
  EXPECT_EQ(f.groups[0].Terefler[1].Uzvler[0].Soz.Nomre, f.b.Nomre);
}

// Members of a side come back in the order the parts give them.
TEST_F(Hemcins, TheRebuildFollowsTheOrderOfTheParts) {
  const TSoz a1 = memberWord("big", 0, 0, 0), a2 = memberWord("A", 0, 0, 1), b = memberWord("B", 0, 1, 0);
  // Side 0 is built out of order (A, then big), while part 0 lists big before A. The rebuild must
  // take the parts' order.
  THemcinsUzvlerMassivi groups = {groupOf({sideOf({a2, a1}), sideOf({b})})};
  THCumleMassivi parts(2);
  parts[0].Sozler = {a1, a2, wordFrom("came", "001000")};
  parts[1].Sozler = {b, wordFrom("came", "001000")};
  // An empty clause word list is enough, because the rebuild here works from the groups and the
  // parts alone.
  HemcinsMassiviniYenidenYig({}, groups, parts);
  ASSERT_EQ(groups[0].Terefler[0].Uzvler.size(), 2u);
  EXPECT_EQ(groups[0].Terefler[0].Uzvler[0].Soz.Metn, "big");
  EXPECT_EQ(groups[0].Terefler[0].Uzvler[1].Soz.Metn, "A");
}

// Group 1 merged into group 0 (which had two sides); group 2 moves down to 1 and its
// parent link follows.
TEST_F(Hemcins, GroupNumbersStayRightAfterAMerge) {
  TCumle words = {memberWord("A", 0, 0, 0), memberWord("C", 1, 0, 0), memberWord("E", 2, 0, 0)};
  THemcinsUzvlerMassivi groups = {groupOf({sideOf({words[0]}), sideOf({memberWord("B", 0, 1, 0)})}),
                                  groupOf({sideOf({words[1]}), sideOf({memberWord("D", 1, 1, 0)})}),
                                  groupOf({sideOf({words[2]}), sideOf({memberWord("F", 2, 1, 0)})}, 1, 7)};
  // This is read before the merge, while group 0 still has its own two sides. Group 1's sides then
  // take side numbers 2 and 3, as the checks on C and D expect.
  const int offset = static_cast<int>(groups[0].Terefler.size());
  QruplariBirleshdir(groups[0], groups[1], words, 1);
  // After the removal, group 2 becomes group 1. Its parent link, which pointed at group 1, must
  // now point at group 0. Its parent word number, 7, stays as it was.
  QrupuSil(groups, 1, words, 0, offset);
  ASSERT_EQ(groups.size(), 2u);
  ASSERT_EQ(groups[0].Terefler.size(), 4u);
  EXPECT_EQ(words[1].HemcinsQrup, 0);
  EXPECT_EQ(words[1].HemcinsTeref, 2);
  EXPECT_EQ(words[1].Oxunushlar[0].HemcinsQrup, 0);
  // A reading's Eded1 holds the side number, here 2, alongside the word's own HemcinsTeref.
  EXPECT_EQ(words[1].Oxunushlar[0].Eded1, 2);
  const TSoz& d = groups[0].Terefler[3].Uzvler[0].Soz;
  EXPECT_EQ(d.Metn, "D");
  EXPECT_EQ(d.HemcinsQrup, 0);
  EXPECT_EQ(d.HemcinsTeref, 3);
  EXPECT_EQ(words[2].HemcinsQrup, 1);
  EXPECT_EQ(groups[1].Terefler[1].Uzvler[0].Soz.HemcinsQrup, 1);
  EXPECT_EQ(groups[1].Eded1, 0) << "the parent was merged into group 0";
  EXPECT_EQ(groups[1].Eded2, 7);
}

TEST_F(Hemcins, ANewSideInFrontRenumbersTheMovedSides) {
  THemcinsUzvlerMassivi groups = {groupOf({sideOf({memberWord("B", 0, 0, 0)}), sideOf({memberWord("C", 0, 1, 0)})})};
  // Inserting A at side 0 shifts B to side 1 and C to side 2. Both the words' HemcinsTeref and
  // their readings' Eded1 must follow the shift.
  TerefElaveEt(groups[0], sideOf({memberWord("A", 0, 0, 0)}), 0);
  ASSERT_EQ(groups[0].Terefler.size(), 3u);
  EXPECT_EQ(groups[0].Terefler[1].Uzvler[0].Soz.Metn, "B");
  EXPECT_EQ(groups[0].Terefler[1].Uzvler[0].Soz.HemcinsTeref, 1);
  EXPECT_EQ(groups[0].Terefler[2].Uzvler[0].Soz.Oxunushlar[0].Eded1, 2);
}

// ---------------------------------------------------------------------------
// Syntax-stage steps.

TEST_F(Hemcins, ASideWithoutMembersUndoesTheGroups) {
  TCumle_2 s;
  s.Sozler = {wordFrom("A", "002000"), wordFrom("and", "008"), wordFrom("B", "002000")};
  const TCumle copy = s.Sozler;
  s.Sozler.resize(1);
  // The second side is an empty TTeref, with no members and no conjunction.
  s.HemcinsUzvler = {groupOf({sideOf({s.Sozler[0]}), TTeref{}})};
  HemcinsUzvlerinEmali(s, copy);
  EXPECT_TRUE(s.HemcinsUzvler.empty());
  // The groups are dropped and the clause words are restored from the copy, so "A and B" reads
  // whole again.
  EXPECT_EQ(textOf(s.Sozler), "A and B");
}

TEST_F(Hemcins, MemberWordsTakeTheirGroupFromAReading) {
  TCumle_2 s;
  TSoz unit = wordFrom("the", "002000");
  TSoz_SB second = unit.Oxunushlar[0];
  second.HemcinsQrup = 0;
  // In the second reading, Eded1 = 1 and Eded2 = 0 name side 1, member 0 of group 0. That reading
  // is where the member word gets its group from.
  second.Eded1 = 1;
  second.Eded2 = 0;
  unit.Oxunushlar.push_back(second);
  s.Sozler = {unit};
  s.HemcinsUzvler = {groupOf({sideOf({memberWord("A", 0, 0, 0)}), sideOf({unit})})};
  HemcinsUzvlerinEmali(s, s.Sozler);
  const TSoz& m = s.HemcinsUzvler[0].Terefler[1].Uzvler[0].Soz;
  EXPECT_EQ(m.HemcinsQrup, 0);
  EXPECT_EQ(m.HemcinsTeref, 1);
  // The copy step then carries the group and side from the member back to the clause word. Without
  // it, s.Sozler[0] would keep the numbers wordFrom gave it.
  HemcinsIdleriniKochur(s);
  EXPECT_EQ(s.Sozler[0].HemcinsQrup, 0);
  EXPECT_EQ(s.Sozler[0].HemcinsTeref, 1);
}

TEST_F(Hemcins, PersonTagsCommasAndArticlesBeforeCompression) {
  TCumle_2 s;
  TSoz a = memberWord("A", 0, 0, 0), b1 = memberWord("big", 0, 1, 0), b2 = memberWord("B", 0, 1, 1);
  a.Oxunushlar[0].Artikl = 2;
  s.Sozler = {a};
  s.HemcinsUzvler = {groupOf({sideOf({a}), sideOf({b1, b2})})};
  // A's number is listed here. The checks then expect a comma after the clause's A and after B,
  // the last member of side 1.
  VergulluSozIdleri = {a.Nomre};
  HemcinsUzvleriSixmadanEvvel(s);
  const TTerefMassiv& sides = s.HemcinsUzvler[0].Terefler;
  // Side 0 has one member, so the first member of each side gets " hs3". Side 1's second member
  // gets no tag.
  EXPECT_EQ(sides[0].Uzvler[0].Soz.Oxunushlar[0].Teqler, " hs3") << "the single-member side gives person 3";
  EXPECT_EQ(sides[1].Uzvler[0].Soz.Oxunushlar[0].Teqler, " hs3");
  EXPECT_EQ(sides[1].Uzvler[1].Soz.Oxunushlar[0].Teqler, "");
  EXPECT_EQ(sides[1].Uzvler[0].Soz.Oxunushlar[0].Artikl, 2) << "the first side's article spreads";
  EXPECT_EQ(sides[1].Uzvler[1].Soz.Oxunushlar.back().Durgu, ",");
  EXPECT_EQ(s.Sozler[0].Oxunushlar.back().Durgu, ",");
  EXPECT_TRUE(logHas("-Həmcins Üzvlər-======================"));
  EXPECT_TRUE(logHas("       Teref[1]"));
}

TEST_F(Hemcins, NoSingleMemberSideNoPersonTag) {
  TCumle_2 s;
  s.HemcinsUzvler = {groupOf({sideOf({memberWord("a", 0, 0, 0), memberWord("A", 0, 0, 1)}),
                              sideOf({memberWord("b", 0, 1, 0), memberWord("B", 0, 1, 1)})})};
  HemcinsUzvleriSixmadanEvvel(s);
  // With every side holding two members, no side gets a person tag.
  for (const TTeref& side : s.HemcinsUzvler[0].Terefler) EXPECT_EQ(side.Uzvler[0].Soz.Oxunushlar[0].Teqler, "");
}

// ---------------------------------------------------------------------------
// Look-ups.

TSoz unitOf(std::vector<std::pair<int, int>> groupAndId) {
  TSoz w = wordFrom("unit", "002000");
  // The readings are cleared first, so the word has exactly the readings given, each carrying only
  // a group and an ID.
  w.Oxunushlar.clear();
  for (const auto& [g, id] : groupAndId) {
    TSoz_SB r;
    r.HemcinsQrup = g;
    r.ID = id;
    w.Oxunushlar.push_back(r);
  }
  return w;
}

TEST(HemcinsLookUps, GroupReadingOfAWord) {
  // One reading, readings with no group, and readings that all name the same group each give -1.
  EXPECT_EQ(HemcinsSBIndeksi(unitOf({{0, 1}})), -1);
  EXPECT_EQ(HemcinsSBIndeksi(unitOf({{-1, 1}, {-1, 2}})), -1);
  EXPECT_EQ(HemcinsSBIndeksi(unitOf({{2, 1}, {2, 2}})), -1);
  // The first grouped reading here is at index 1, with group 3, yet the expected index is 2.
  EXPECT_EQ(HemcinsSBIndeksi(unitOf({{-1, 1}, {3, 2}, {1, 3}, {1, 4}})), 2);
  EXPECT_EQ(HemcinsSBIndeksi(unitOf({{-1, 1}, {3, 2}})), 1);
}

TEST(HemcinsLookUps, GroupCountAndIntSearch) {
  TBudaqCumle clause;
  // A clause with no parts, or one whose words carry no group readings, gives -1.
  EXPECT_EQ(HemcinsQrupSayi(clause), -1);
  clause.Hisseler.resize(1);
  clause.Hisseler[0].Sozler = {unitOf({{-1, 1}})};
  EXPECT_EQ(HemcinsQrupSayi(clause), -1);
  clause.Hisseler[0].Sozler = {unitOf({{0, 1}, {1, 2}}), unitOf({{1, 3}})};
  EXPECT_EQ(HemcinsQrupSayi(clause), 1);
  // The middle argument bounds the search. With 1, the 5 at index 1 is found but the 6 at index 2
  // is not. A bound of 5 on a one-element array finds nothing.
  EXPECT_TRUE(IntMassivdeVar({4, 5, 6}, 1, 5));
  EXPECT_FALSE(IntMassivdeVar({4, 5, 6}, 1, 6));
  EXPECT_FALSE(IntMassivdeVar({4}, 5, 7));
}

TEST_F(Hemcins, BeginAndEndOfAGroupInTheParts) {
  THCumleMassivi parts(3);
  parts[0].Sozler = {unitOf({{0, 10}, {1, 20}})};
  parts[1].Sozler = {unitOf({{0, 11}, {1, 20}})};
  // Group 0's ID goes 10, 11, 11 across the parts and group 1's goes 20, 20, 21. Group 0 therefore
  // changes only between parts 0 and 1.
  parts[2].Sozler = {unitOf({{0, 11}, {1, 21}})};
  intarray seen;
  int begin = -1, end = -1, id = -1;
  // Group 0 is the first group found. Its number is added to seen, and the next call returns false
  // because seen holds it.
  ASSERT_TRUE(HCBegEndPos(parts, begin, end, seen, id));
  EXPECT_EQ(id, 0);
  EXPECT_EQ(begin, 0);
  EXPECT_EQ(end, 1) << "group 0 changes between parts 0 and 1 only";
  EXPECT_FALSE(HCBegEndPos(parts, begin, end, seen, id)) << "each group is reported once";
}

// Only the reading that HemcinsSBIndeksi picks is a word's group reading: a word whose
// one reading names the group (or whose readings all name it) is passed over.
TEST_F(Hemcins, TheEndOfAGroupIsReadFromTheGroupReadings) {
  for (const std::vector<std::pair<int, int>>& last :
       {std::vector<std::pair<int, int>>{{0, 12}}, {{0, 12}, {0, 13}}}) {
    THCumleMassivi parts(3);
    parts[0].Sozler = {unitOf({{0, 10}, {1, 20}})};
    parts[1].Sozler = {unitOf({{0, 10}, {1, 21}})};
    parts[2].Sozler = {unitOf(last)};
    intarray seen;
    int begin = -1, end = -1, id = -1;
    // The last part's word gives no group reading. Group 0's ID 10 in parts 0 and 1 is never seen
    // to change, so no begin and end are reported.
    EXPECT_FALSE(HCBegEndPos(parts, begin, end, seen, id)) << last.size() << " readings";
  }
}

// Synthesis keeps, in a clause expanded into parts, only the meanings that belong to
// each part: readings before the group's reading lose theirs in the parts after the
// group's first part, readings after it in the parts before its last part.
TEST_F(Hemcins, ClausePartsKeepTheMeaningsOfTheirOwnSide) {
  auto unitWithMeanings = [](std::vector<std::pair<int, int>> groupAndId) {
    TSoz w = unitOf(std::move(groupAndId));
    for (TSoz_SB& r : w.Oxunushlar) r.Menalar.resize(1);
    return w;
  };
  auto meaningsLeft = [](const TSoz& w) {
    std::vector<std::size_t> counts;
    for (const TSoz_SB& r : w.Oxunushlar) counts.push_back(r.Menalar.size());
    return counts;
  };
  TBudaqCumleMassivi clauses(2);
  THCumleMassivi& parts = clauses[0].Hisseler;
  parts.resize(3);
  // Each unit's group reading sits at index 1, between two readings with no group. The second word
  // has no group reading at all.
  parts[0].Sozler = {unitWithMeanings({{-1, 1}, {0, 10}, {-1, 2}}), unitWithMeanings({{-1, 5}})};
  parts[1].Sozler = {unitWithMeanings({{-1, 1}, {0, 11}, {-1, 2}})};
  parts[2].Sozler = {unitWithMeanings({{-1, 1}, {0, 11}, {-1, 2}})};
  // A clause without groups keeps everything.
  clauses[1].Hisseler.resize(1);
  clauses[1].Hisseler[0].Sozler = {unitWithMeanings({{-1, 1}, {-1, 2}})};
  // Every clause in the array is handled, including the second one, which has no groups.
  HemcCumlelerinEmali(clauses);
  // Group 0 changes between parts 0 and 1: it begins in part 0 and ends in part 1.
  EXPECT_EQ(meaningsLeft(parts[0].Sozler[0]), (std::vector<std::size_t>{1, 1, 0}));
  EXPECT_EQ(meaningsLeft(parts[0].Sozler[1]), (std::vector<std::size_t>{1})) << "no group reading";
  // Parts 1 and 2 come after the first part, so the reading before the group reading is emptied.
  // Neither part lies before the last part (1), so the reading after it keeps its meaning.
  EXPECT_EQ(meaningsLeft(parts[1].Sozler[0]), (std::vector<std::size_t>{0, 1, 1}));
  EXPECT_EQ(meaningsLeft(parts[2].Sozler[0]), (std::vector<std::size_t>{0, 1, 1}));
  EXPECT_EQ(meaningsLeft(clauses[1].Hisseler[0].Sozler[0]), (std::vector<std::size_t>{1, 1}));
}

}  // namespace
