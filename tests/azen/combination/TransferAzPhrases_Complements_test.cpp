/*
 * Tests comb::complementRules, the pair rule that lets a verb or a closing word take the word
 * before it. Each PairCase names the slot the rule is called at, the outcome it must return
 * (Restart, Next or EndTurn) and the words, codes and English left afterwards. Cases cover case
 * slots marked in the verb's English such as "[4H]", the default complement, be-clauses ending in
 * "kimi" or "təki", particles and the dropped word before a time-relation word. The flag tests
 * call the rule by hand and compact before reading the verb's flags.
 */
#include "LaterRulesTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

using comb::PairOutcome;

// Flag strings for the verbs: the second digit set for a verb taking a genitive, the third for a
// dative.
constexpr const char* kTakes2 = "0100000000";
constexpr const char* kTakes3 = "0010000000";
// Same digits as kTakes2 but given to a noun, so the bare noun itself takes a genitive and the
// verb's turn ends.
constexpr const char* kBareTakes2 = "0100000000";

class ComplementRulesTest : public LaterRulesTest {};

TEST_F(ComplementRulesTest, AVerbTakesTheWordBeforeIntoItsCaseSlot) {
  AzEnTables tables;
  // The Xeber rows name predicate codes; "001961" is among them, yet its case still restarts. The
  // Azin row supplies "the" for an accusative "002074".
  tables.rows(vrn::tblAzEnXeber, 2, {{"001011", "x"}, {"001961", "x"}})
      .rows(vrn::tblAzEnAzin, 4, {{"002074", "the", "", ""}})
      .install();
  // Each case calls the rule at slot 2, or at slot 3 where a bare noun stands first, so the word
  // before is the candidate complement.
  const std::vector<PairCase> cases = {
      {"accusative into [4H]",
       {{"kitabı", "002074", "book*", "", kF}, {"oxu", "001", "read [4H]", "", kTakes4}}, 2,
       PairOutcome::Restart, {"kitabı oxu"}, {"001"}, {"read the book"}},
      {"dative into [3H]",
       {{"evə", "002003", "house", "", kF}, {"get", "001", "go [3H]", "", kTakes3}}, 2,
       PairOutcome::Restart, {"evə get"}, {"001"}, {"go house"}},
      {"a dative the verb does not take",
       {{"evə", "002003", "house", "", kF}, {"get", "001", "go [4H]", "", kTakes4}}, 2,
       PairOutcome::Next, {"evə", "get"}, {"002003", "001"}, {"house", "go [4H]"}},
      {"a bare noun fills the default slot",
       {{"kitab", "002", "book", "", kF}, {"oxu", "001", "read [4H]", "", kTakes4}}, 2,
       PairOutcome::Restart, {"kitab oxu"}, {"001"}, {"read book"}},
      {"a bare noun that itself takes a genitive ends the turn",
       {{"kitab", "002", "book", "", kBareTakes2}, {"oxu", "001", "read [4H]", "", kTakes4}},
       2, PairOutcome::EndTurn, {"kitab", "oxu"}, {"002", "001"}, {"book", "read [4H]"}},
      {"a predicate form ends the turn (057 and 037 go from the key)",
       {{"kitab", "002", "book", "", kF}, {"oxu", "001057037011", "reads [4H]", "", kTakes4}},
       2, PairOutcome::EndTurn, {"kitab", "oxu"}, {"002", "001057037011"},
       {"book", "reads [4H]"}},
      {"961 fills even when the predicate table knows it",
       {{"kitab", "002", "book", "", kF}, {"oxu", "001961", "read [4H]", "", kTakes4}}, 2,
       PairOutcome::Restart, {"kitab oxu"}, {"001961"}, {"read book"}},
      {"a comma before: no complement",
       {{"kitab", "002", "book", ",", kF}, {"oxu", "001", "read [4H]", "", kTakes4}}, 2,
       PairOutcome::Next, {"kitab", "oxu"}, {"002", "001"}, {"book", "read [4H]"}},
      {"the joining word is no default complement",
       {{"və", "013", "and", "", kF}, {"oxu", "001", "read [4H]", "", kTakes4}}, 2,
       PairOutcome::Next, {"və", "oxu"}, {"013", "001"}, {"and", "read [4H]"}},
      {"a genitive complement has no slot: its English goes in front",
       {{"evin", "002080", "house's", "", kF}, {"gəl", "001", "come", "", kTakes2}}, 2,
       PairOutcome::Restart, {"evin gəl"}, {"001"}, {"house's come"}},
      {"an accusative after a bare noun: function word, object mark, English",
       {{"kitab", "002", "book", "", kF}, {"evi", "002074", "house", "", kF},
        {"al", "001", "buy [4H]", "", kTakes4}},
       3, PairOutcome::Restart, {"kitab", "evi al"}, {"002", "001"}, {"book", "buy the #house"}},
      {"coordinated complements are gathered first",
       {{"kitab", "002", "book", ",", kF}, {"dəftər", "002", "notebook", "", kF},
        {"al", "001", "buy [4H]", "", kTakes4}},
       3, PairOutcome::Restart, {"kitab, dəftər", "al"}, {"002", "001"},
       {"book, notebook", "buy [4H]"}},
  };
  runPairCases(cases, comb::complementRules);
}

TEST_F(ComplementRulesTest, FlagDigitsAfterTheComplement) {
  struct Case {
    std::string name;
    std::vector<ClauseWord> clause;
    std::string stemMark;
    std::string verbFlags;
  };
  // Traced: filling the dative clears the third digit, "0011000000" to "0001000000"; filling [4H]
  // by default clears its digit back to kF; with the stem mark "AH" the default digit becomes 't'
  // instead.
  const std::vector<Case> cases = {
      {"the filled case is used up",
       {{"evə", "002003", "house", "", kF}, {"get", "001", "go [3H]", "", "0011000000"}}, "",
       "0001000000"},
      {"the default case is used up",
       {{"ev", "002", "house", "", kF}, {"get", "001", "go [4H]", "", kTakes4}}, "", kF},
      {"a marked word with no earlier case complement spends the default digit",
       {{"ev", "002", "house", "", kF}, {"get", "001", "go [4H]", "", kTakes4}}, "AH",
       "000t000000"},
  };
  for (const Case& c : cases) {
    setClause(c.clause);
    // The mark goes on slot 1, the noun that will fill the verb's slot.
    if (!c.stemMark.empty()) ClauseStemCodes.set(1, c.stemMark);
    comb::CombRun r = sharedRun();
    EXPECT_EQ(comb::complementRules(r, 2), PairOutcome::Restart) << c.name;
    comb::compact(r);
    // After the merge the verb stands in the last slot, so ClauseWordCount indexes it.
    EXPECT_EQ(ClauseFlags[ClauseWordCount], c.verbFlags) << c.name;
  }
  // The spent digit keeps the rule away on the next pass.
  comb::CombRun r = sharedRun();
  EXPECT_EQ(comb::complementRules(r, 2), PairOutcome::Next);
}

TEST_F(ComplementRulesTest, BeClauses) {
  // A be-clause folds into one slot with code "305" and an English built from subject, "is/are" or
  // "was/were", optional "not" and predicate; the tense follows the clause's last verb ("061"
  // keeps the negative present, "071" turns it past).
  const std::vector<PairCase> cases = {
      {"as X is Y",
       {{"o", "003", "he"}, {"müəllim", "002", "teacher"}, {"olduğu", "002", "being"},
        {"kimi", "011", "like", "", kF}},
       2, PairOutcome::Restart, {"o müəllim olduğundan "}, {"305"}, {"as he is/are teacher"}},
      {"first person",
       {{"mən", "003", "I"}, {"müəllim", "002", "teacher"}, {"olduğum", "002", "being"},
        {"təki", "011", "like", "", kF}},
       2, PairOutcome::Restart, {"mən müəllim olduğundan "}, {"305"}, {"as I am teacher"}},
      {"negative in a place",
       {{"o", "003", "he"}, {"evdə", "002079", "house"}, {"olmadığı", "002", "being"},
        {"kimi", "011", "like", "", kF}},
       2, PairOutcome::Restart, {"o evdə olmadığından "}, {"305"},
       {"as he is/are not in/on/at  house"}},
      {"past from the clause's last verb",
       {{"o", "003", "he"}, {"müəllim", "002", "teacher"}, {"olduğu", "002", "being"},
        {"kimi", "011", "like", "", kF}, {"idi", "001061", "was"}},
       2, PairOutcome::Restart, {"o müəllim olduğundan ", "idi"}, {"305", "001061"},
       {"as he was/were teacher", "was"}},
      {"the negative stays in the present after 061",
       {{"o", "003", "he"}, {"müəllim", "002", "teacher"}, {"olmadığı", "002", "being"},
        {"kimi", "011", "like", "", kF}, {"idi", "001061", "was"}},
       2, PairOutcome::Restart, {"o müəllim olmadığından ", "idi"}, {"305", "001061"},
       {"as he is/are not teacher", "was"}},
      {"the negative turns past after 071",
       {{"o", "003", "he"}, {"müəllim", "002", "teacher"}, {"olmadığı", "002", "being"},
        {"kimi", "011", "like", "", kF}, {"idi", "001071", "was"}},
       2, PairOutcome::Restart, {"o müəllim olmadığından ", "idi"}, {"305", "001071"},
       {"as he was/were not teacher", "was"}},
      {"without the closing word nothing happens",
       {{"o", "003", "he"}, {"müəllim", "002", "teacher"}, {"olduğu", "002", "being"}}, 2,
       PairOutcome::Next, {"o", "müəllim", "olduğu"}, {"003", "002", "002"},
       {"he", "teacher", "being"}},
      {"the scan: one word of the be form, anywhere in the clause",
       {{"tez", "005", "soon"}, {"o", "003", "he"}, {"müəllim", "002", "teacher"},
        {"olduğundan", "002", "being", "", kF}},
       2, PairOutcome::Restart, {"tez", "olduğundan"}, {"005", "305"},
       {"soon", "as he is/are teacher"}},
      {"the scan: negative first person",
       {{"mən", "003", "I"}, {"müəllim", "002", "teacher"},
        {"olmadığımdan", "002", "being", "", kF}},
       2, PairOutcome::Restart, {"olmadığımdan"}, {"305"}, {"as I am not teacher"}},
      {"the opening rule: the possessor becomes the subject",
       {{"mənim", "003080", "my"}, {"evdə", "002079", "house"},
        {"olduğumdan", "002", "being", "", kF}},
       2, PairOutcome::Restart, {"olduğumdan"}, {"305"}, {"that I am in/on/at house"}},
      {"the opening rule swaps whole pronouns, not the letters of a word",
       {{"ordunun", "002080", "the army of my hour"}, {"evdə", "002079", "house"},
        {"olduğundan", "002", "being", "", kF}},
       2, PairOutcome::Restart, {"olduğundan"}, {"305"},
       {"that the army of I hour is/are in/on/at house"}},
      {"person verb form before the closing word: its subject slot takes the word",
       {{"o", "003", "he"}, {"gəldiyi", "001096003", "he/she/it mub came"},
        {"kimi", "011", "like", "", kF}},
       2, PairOutcome::Restart, {"kimi"}, {"305"}, {"as he came"}},
      {"person verb form without a subject slot",
       {{"o", "003", "he"}, {"gəldiyi", "001096003", "coming"}, {"kimi", "011", "like", "", kF}},
       2, PairOutcome::Restart, {"kimi"}, {"305"}, {"as he coming"}},
  };
  runPairCases(cases, comb::complementRules);
}

TEST_F(ComplementRulesTest, BeClauseSlotsCarryACommaAndNoSecondCase) {
  // The closing word's flags here also have the second digit set; after the rule slot 1 carries a
  // comma and that digit is cleared, so no second case is taken.
  setClause({{"o", "003", "he"}, {"müəllim", "002", "teacher"}, {"olduğu", "002", "being"},
             {"kimi", "011", "like", "", "0111000000"}});
  comb::CombRun r = sharedRun();
  ASSERT_EQ(comb::complementRules(r, 2), PairOutcome::Restart);
  comb::compact(r);
  EXPECT_EQ(ClausePunct[1], ",");
  EXPECT_EQ(ClauseFlags[1], "0011000000");
}

TEST_F(ComplementRulesTest, ParticlesAndTheDroppedWord) {
  // A particle joins a preceding noun or place with code "011" and adds no English of its own, but
  // after a verb it is left; the word before a time-relation word is dropped and the rule returns
  // Next, not Restart.
  const std::vector<PairCase> cases = {
      {"a particle after a noun adds no English",
       {{"ev", "002", "house"}, {"dahi", "011", "even"}}, 2, PairOutcome::Restart,
       {"ev dahi"}, {"011"}, {"house"}},
      {"a particle after a place",
       {{"evdə", "002079", "house"}, {"dahi", "011", "even"}}, 2, PairOutcome::Restart,
       {"evdə dahi"}, {"011"}, {"in/on/at house"}},
      {"a particle after a verb is left",
       {{"gəl", "001", "come", "", kF}, {"dahi", "011", "even"}}, 2, PairOutcome::Next,
       {"gəl", "dahi"}, {"001", "011"}, {"come", "even"}},
      {"the word before a time-relation word goes, without a restart",
       {{"gəl", "001", "come"}, {"bundan", "003005", "from this"}, {"sonra", "011", "after"}},
       2, PairOutcome::Next, {"gəl", "sonra"}, {"001", "011"}, {"come", "after"}},
  };
  runPairCases(cases, comb::complementRules);
}

}  // namespace
}  // namespace azen::testing
