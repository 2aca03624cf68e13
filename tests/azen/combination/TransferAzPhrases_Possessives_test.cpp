/*
 * Checks possessiveRules, which joins a possessor with the possessed word after it into one slot,
 * the English ending in the second slot once compact has run. runPairCases covers pronoun
 * genitives, noun genitives, names, time nouns and possessive-suffixed possessors. The other tests
 * cover a starred flag and the m mark, a possessor chosen by its last suffix code, flags too short
 * for the digit read, and turn indexes past the last word.
 */
#include "CombTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

using comb::PairOutcome;

constexpr const char* kFlags = "0000000000";
// Flag digit 2 set, as on all three capitalised-name cases.
constexpr const char* kGenitiveFlags = "0100000000";

// Uses AzEnEngineTest unchanged.
class PossessiveRulesTest : public AzEnEngineTest {};

TEST_F(PossessiveRulesTest, PossessorAndPossessedBecomeOneSlot) {
  AzEnTables tables;
  // The rows give the English a possessor's code brings into the phrase. 002079080 gives "the",
  // 004i gives "many" and 002086 gives "my", as in "the door of my house".
  tables.rows(vrn::tblAzEnAzin, 4, {{"002079080", "the", "", ""}, {"004i", "many", "", ""}, {"002086", "my", "", ""}})
      .install();
  // A genitive pronoun with 003080 goes into a STRF slot or in front, and a comma after it stops
  // only the first-person rule. A genitive noun owns with "of" behind the possessed noun, and a
  // dative possessed code 002053003 puts "to" in front and keeps 002003. A capitalised name takes
  // the apostrophe form unless its stem is all capitals or its marked English runs on. After a
  // longer possessor, the time noun's English comes out as "period", not the slot's "era".
  const std::vector<PairCase> cases = {
      {"first person after a genitive pronoun",
       {{"x", "003080", "X"}, {"ev", "002086", "house"}}, 2, PairOutcome::Restart, {"ev"},
       {"002"}, {"X house"}},
      {"first person with the possessor slot",
       {{"x", "003080", "X"}, {"ev", "002086", "a STRF my b"}}, 2, PairOutcome::Restart, {"ev"},
       {"002"}, {"a X b"}},
      {"a comma after the possessor stops the first-person rule only",
       {{"x", "003080", "X", ",", kFlags}, {"ev", "002086", "house"}}, 2, PairOutcome::Next,
       {"x", "ev"}, {"003080", "002086"}, {"X", "house"}},
      {"pronoun genitive outside the third persons: of",
       {{"sizin", "003080", "your"}, {"ev", "002053", "house"}}, 2, PairOutcome::Restart,
       {"ev"}, {"002"}, {"house of your"}},
      {"third-person pronoun side by side",
       {{"onların", "003004080", "their"}, {"ev", "002053", "house"}}, 2, PairOutcome::Restart,
       {"ev"}, {"002"}, {"their house"}},
      {"his/her/its into the slot becomes it",
       {{"onun", "003080", "his/her/its"}, {"ev", "002053", "STRF house"}}, 2,
       PairOutcome::Restart, {"ev"}, {"002"}, {"it house"}},
      {"second person with 087",
       {{"sənin", "003080", "your"}, {"ev", "002087", "house"}}, 2, PairOutcome::Restart,
       {"ev"}, {"002"}, {"your house"}},
      {"second person with 087 on the blocking stem: nothing",
       {{"sənin", "003080", "your", "", kFlags}, {"kitab", "002087", "book"}}, 2, PairOutcome::Next,
       {"sənin", "kitab"}, {"003080", "002087"}, {"your", "book"}},
      {"first person plural with 044, whatever its code",
       {{"bizim", "004", "our"}, {"ev", "002044", "house"}}, 2, PairOutcome::Restart, {"ev"},
       {"002"}, {"our house"}},
      {"genitive pronoun with 098",
       {{"x", "003080", "X"}, {"ev", "002098", "house"}}, 2, PairOutcome::Restart, {"ev"},
       {"002"}, {"X house"}},
      {"genitive before a person code: behind, codes stay",
       {{"ev", "002080", "house"}, {"gəl", "001036096", "coming"}}, 2, PairOutcome::Restart,
       {"gəl"}, {"001036096"}, {"coming house"}},
      {"genitive before a person code fills its slot",
       {{"ev", "002080", "house"}, {"gəl", "001036096", "the he/she/it STRF coming"}}, 2,
       PairOutcome::Restart, {"gəl"}, {"001036096"}, {"the house coming"}},
      {"noun genitive: a thing owns with of",
       {{"ev", "002080", "house", "", kFlags}, {"qapı", "002053", "door"}}, 2,
       PairOutcome::Restart, {"qapı"}, {"002"}, {"the door of the house"}},
      {"noun genitive: the possessor keeps its own possessive",
       {{"ev", "002086080", "house", "", kFlags}, {"qapı", "002053", "door"}}, 2,
       PairOutcome::Restart, {"qapı"}, {"002"}, {"the door of my house"}},
      {"noun genitive: a possessed noun in the dative says to",
       {{"ev", "002080", "house", "", kFlags}, {"qapı", "002053003", "door"}}, 2,
       PairOutcome::Restart, {"qapı"}, {"002003"}, {"to the door of the house"}},
      {"noun genitive: a word the dictionary lacks owns with 's",
       {{"Rəşid", "002080", "Rəşid", "", "1000000000"}, {"kitab", "002053", "book"}}, 2,
       PairOutcome::Restart, {"kitab"}, {"002"}, {"Rəşid's book"}},
      {"noun genitive with its function word and apart mark",
       {{"ev", "002079080", "house", "", kFlags}, {"qapı", "002053", "door"}}, 2,
       PairOutcome::Restart, {"qapı"}, {"002"}, {"the door of the house"}},
      {"noun genitive into an of-slot",
       {{"ev", "002080", "house", "", kFlags}, {"qapı", "002053", "the door STRFof"}}, 2,
       PairOutcome::Restart, {"qapı"}, {"002"}, {"the door of house"}},
      {"capitalised name: apostrophe form",
       {{"Bakı", "002080", "Baku", "", kGenitiveFlags}, {"şəhər", "002053", "city"}}, 2,
       PairOutcome::Restart, {"şəhər"}, {"002"}, {"Baku's -the city"}},
      {"name whose stem is all capitals: no apostrophe form",
       {{"BAKI", "002080", "Baku", "", kGenitiveFlags}, {"şəhər", "002053", "city"}}, 2,
       PairOutcome::Restart, {"şəhər"}, {"002"}, {"the city of Baku"}},
      {"name whose marked English goes on with more words: no apostrophe form",
       {{"Bakı", "002080", "-the #Baku city", "", kGenitiveFlags}, {"şəhər", "002053", "port"}},
       2, PairOutcome::Restart, {"şəhər"}, {"002"}, {"the port of -the #Baku city"}},
      {"036 possessor: of (the)",
       {{"gəl", "001036", "coming"}, {"vaxt", "002053", "hour"}}, 2, PairOutcome::Restart,
       {"vaxt"}, {"002"}, {"hour of (the) coming"}},
      {"time noun after a one-word possessor",
       {{"dərs", "002", "lesson", "", kFlags}, {"vaxtı", "002053", "time"}}, 2,
       PairOutcome::Restart, {"vaxtı"}, {"002"}, {"lesson time"}},
      {"time noun after a longer possessor",
       {{"dərs", "002004", "long lessons", "", kFlags}, {"dövrü", "002053074", "era"}}, 2,
       PairOutcome::Restart, {"dövrü"}, {"002"}, {"period of long lessons"}},
      {"time noun taken once already: nothing",
       {{"dərs", "002", "lesson", "", kFlags}, {"vaxtı", "002", "time", "", "", "m"}}, 2,
       PairOutcome::Next, {"dərs", "vaxtı"}, {"002", "002"}, {"lesson", "time"}},
      {"possessive-suffixed possessor side by side",
       {{"ev", "002", "house", "", kFlags}, {"qapı", "002053", "door", "", kFlags}}, 2,
       PairOutcome::Restart, {"qapı"}, {"002"}, {"house door"}},
      {"possessor with its function word: of",
       {{"ev", "004i", "houses", "", kFlags}, {"qapı", "002053", "door", "", kFlags}}, 2,
       PairOutcome::Restart, {"qapı"}, {"002"}, {"door of many houses"}},
      {"possessor into the slot",
       {{"ev", "002", "house", "", kFlags}, {"qapı", "002053", "STRF door", "", kFlags}}, 2,
       PairOutcome::Restart, {"qapı"}, {"002"}, {"house door"}},
  };
  runPairCases(cases, comb::possessiveRules);
}

TEST_F(PossessiveRulesTest, StarredPossessedTakesOfOnceAndTimeNounIsMarked) {
  // Flag digit 2 of the possessed word is *, giving "door of house"; slot 1's flags are all zero
  // afterwards.
  setClause({{"ev", "002", "house", "", kFlags}, {"qapı", "002053", "door", "", "0*00000000"}});
  comb::CombRun r = sharedRun();
  ASSERT_EQ(comb::possessiveRules(r, 2), PairOutcome::Restart);
  comb::compact(r);
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"door of house"}));
  EXPECT_EQ(ClauseFlags[1], "0000000000");

  // The same run is reused for a new clause set into the shared arrays. The time noun zamanı comes
  // out with mark m, which an earlier case shows blocks a second take.
  setClause({{"dərs", "002", "lesson", "", kFlags}, {"zamanı", "002053", "time"}});
  ASSERT_EQ(comb::possessiveRules(r, 2), PairOutcome::Restart);
  comb::compact(r);
  EXPECT_EQ(ClauseMarks[1], "m");
}

TEST_F(PossessiveRulesTest, PossessorByItsLastSuffixCode) {
  struct Case {
    std::string suffixCodes;
    bool fires;
  };
  // Only the last code counts: 086, 098 and 053086 fire, while 053 and an empty string leave door
  // alone.
  const Case cases[] = {{"086", true}, {"053086", true}, {"098", true}, {"053", false}, {"", false}};
  for (const Case& c : cases) {
    setClause({{"ev", "002079", "house", "", kFlags}, {"qapı", "002053", "door", "", kFlags}});
    // Set after setClause, so the suffix codes under test replace whatever setClause put in slot
    // 1.
    ClauseSuffixCodes.set(1, c.suffixCodes);
    comb::CombRun r = sharedRun();
    EXPECT_EQ(comb::possessiveRules(r, 2) == PairOutcome::Restart, c.fires) << c.suffixCodes;
    comb::compact(r);
    // back() reads the slot that holds the joined English when the rule fires, and the plain
    // "door" when it does not.
    EXPECT_EQ(clauseEnglish().back(), c.fires ? "house door" : "door") << c.suffixCodes;
  }
}

TEST_F(PossessiveRulesTest, FlagsTooShortForTheDigitTestedEndTheRun) {
  // A one-digit flag string makes the read of a later digit throw vrn::RangeError.
  setClause({{"ev", "002", "house", "", "0"}, {"qapı", "002053", "door"}});
  comb::CombRun r = sharedRun();
  EXPECT_THROW(comb::possessiveRules(r, 2), vrn::RangeError);
}

// A turn past the last word (after a compaction without a restart) reads slots whose
// flags were emptied: no error, nothing joined.
TEST_F(PossessiveRulesTest, ATurnPastTheLastWordReadsNoFlags) {
  setClause({{"ev", "002", "house", "", kFlags}, {"qapı", "002053", "door", "", kFlags}});
  comb::CombRun r = sharedRun();
  // Indexes 3 and 4 lie past the two-word clause.
  for (const int i : {3, 4}) {
    // Starts from Restart, so the Next check fails if the call throws before assigning.
    PairOutcome outcome = PairOutcome::Restart;
    EXPECT_NO_THROW(outcome = comb::possessiveRules(r, i)) << i;
    EXPECT_EQ(outcome, PairOutcome::Next) << i;
  }
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"ev", "qapı"}));
}

}  // namespace
}  // namespace azen::testing
