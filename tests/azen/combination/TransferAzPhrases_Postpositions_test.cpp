/*
 * Checks the rule that groups a word with a following postposition, particle or link word into one
 * clause slot. Each case gives the clause words (Azerbaijani, codes, English, optional
 * punctuation), the position passed to the rule, the outcome expected, and the words, codes and
 * English the clause should then hold. The two later tests call the rule directly, so they can
 * look at the punctuation and the particle English that the table cases do not show.
 */
#include "CombTestCases.h"

#include "azen/AzEnState.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

using comb::PairOutcome;

class PostpositionGroupsTest : public AzEnEngineTest {};

// The cases cover grouped nouns and verb forms, a "between" pair whose first name needs a capital
// letter, and cases the rule leaves ungrouped. Ungrouped means another code on the postposition or
// a comma before it.
TEST_F(PostpositionGroupsTest, GroupsAroundPostpositionsParticlesAndLinkWords) {
  AzEnTables tables;
  // This row gives code "002079" the English "the", which only the function-word case relies on to
  // get "for the house".
  tables.rows(vrn::tblAzEnAzin, 4, {{"002079", "the", "", ""}}).install();
  const std::vector<PairCase> cases = {
      {"postposition before a noun the table lacks: apart mark",
       {{"ev", "002", "house"}, {"üçün", "011", "for"}}, 2, PairOutcome::Restart, {"ev üçün"},
       {"002065"}, {"for #house"}},
      {"postposition with the noun's function word",
       {{"ev", "002079", "house"}, {"üçün", "011", "for"}}, 2, PairOutcome::Restart,
       {"ev üçün"}, {"002079065"}, {"for the house"}},
      {"postposition after a verb form: no mark",
       {{"gəl", "001036", "coming"}, {"üçün", "011", "for"}}, 2, PairOutcome::Restart,
       {"gəl üçün"}, {"001036065"}, {"for coming"}},
      {"second postposition on a marked noun: one mark only",
       {{"ev", "002", "for #house"}, {"sonra", "011", "after"}}, 2, PairOutcome::Restart,
       {"ev sonra"}, {"002065"}, {"after for #house"}},
      {"the 965 postposition leaves its own code",
       {{"ev", "002", "house"}, {"ərzində", "011", "during"}}, 2, PairOutcome::Restart,
       {"ev ərzində"}, {"002965"}, {"during #house"}},
      {"listed postposition of another code: no group",
       {{"ev", "002", "house"}, {"üçün", "002", "for"}}, 2, PairOutcome::Next, {"ev", "üçün"},
       {"002", "002"}, {"house", "for"}},
      {"comma before the postposition: no group",
       {{"ev", "002", "house", ","}, {"üçün", "011", "for"}}, 2, PairOutcome::Next,
       {"ev", "üçün"}, {"002", "011"}, {"house", "for"}},
      {"between: two capitalised names joined by with",
       {{"Əli ilə", "002065", "Ali"}, {"Vəli", "002", "Vali"}, {"arasında", "011", "between"}}, 2,
       PairOutcome::LeavePasses, {"arasında"}, {"002079"}, {"between -with/by Ali and Vali"}},
      {"between: the with-ending on the first name",
       {{"Kamilla", "002064", "Kamil"}, {"Vəli", "002", "Vali"}, {"arasında", "011", "between"}},
       2, PairOutcome::LeavePasses, {"arasında"}, {"002079"}, {"between -with/by Kamil and Vali"}},
      {"between: a small letter stops it",
       {{"əli ilə", "002065", "Ali"}, {"Vəli", "002", "Vali"}, {"arasında", "011", "between"}}, 2,
       PairOutcome::Next, {"əli ilə", "Vəli", "arasında"}, {"002065", "002", "011"},
       {"Ali", "Vali", "between"}},
      {"word after the 965 group takes it behind its English",
       {{"ev ərzində", "002965", "during #house"}, {"iş", "002", "work"}}, 2, PairOutcome::Restart,
       {"ev ərzində iş"}, {"002"}, {"work during #house"}},
      {"link word: its English in front, the comma after it moves",
       {{"ev", "002", "house"}, {"kimi", "005", "like", ","}, {"iş", "002", "work"}}, 2,
       PairOutcome::Restart, {"ev kimi", "iş"}, {"002", "002"}, {"like house", "work"}},
  };
  // All cases share the fixture's tables, so the row installed above is in place for every case.
  runPairCases(cases, comb::postpositionGroups);
}

TEST_F(PostpositionGroupsTest, LinkWordKeepsTheCommaAfterIt) {
  setClause({{"ev", "002", "house"}, {"kimi", "005", "like", ","}, {"iş", "002", "work"}});
  comb::CombRun r = sharedRun();
  // This is an ASSERT, so compacting and the comma check below do not run when the rule fails to
  // group.
  ASSERT_EQ(comb::postpositionGroups(r, 2), PairOutcome::Restart);
  // Compacting removes the slot merged away, so index 1 below is the slot after the new group, not
  // the link word's old slot.
  comb::compact(r);
  // The comma written on the link word must survive the regrouping in this slot.
  EXPECT_EQ(ClausePunct[1], ",");
}

TEST_F(PostpositionGroupsTest, ParticlesLeaveTheClauseLaterOnesFirst) {
  // The clause has two "isə" particles with different English, so the order they leave the clause
  // in shows up in the stored text.
  setClause({{"o", "003", "he"}, {"isə", "005", "as for"}, {"ev", "002", "house"},
             {"isə", "005", "though"}});
  comb::CombRun r = sharedRun();
  EXPECT_EQ(comb::postpositionGroups(r, 2), PairOutcome::Restart);
  comb::compact(r);
  // This call uses position 3 because the first call and compaction shortened the clause by one
  // word.
  EXPECT_EQ(comb::postpositionGroups(r, 3), PairOutcome::Restart);
  comb::compact(r);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"o", "ev"}));
  // The later particle's English stands first, and each piece keeps a trailing blank.
  EXPECT_EQ(utf8(State.ClauseParticleEn), "though as for ");
}

}  // namespace
}  // namespace azen::testing
