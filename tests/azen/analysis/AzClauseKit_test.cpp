/*
 * Unit tests for the clause helpers. They cover ordinal suffixes, three-digit code queries,
 * blank-bounded and substring list searches, word lists, slot reads past the arrays, the walk and
 * untilStable loops, code rules, pattern place numbers and homonym reading. The plain TESTs call
 * the helpers directly. The AzClauseKitSlots cases load shared clause arrays with setClause, act
 * on them through a ClauseView from sharedView, and read the result back with clauseWords,
 * clauseCodes or clauseEnglish.
 */
#include "AnalyseAzClauseFixtures.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/analysis/AzClauseKit.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using namespace azen::kit;

// Fixture with no members of its own; it gives the TEST_F cases the engine's shared clause arrays
// and their helpers.
class AzClauseKitSlots : public AzEnEngineTest {};

TEST(AzClauseKit, OrdinalSuffixFollowsTheLastTwoDigits) {
  struct Case { const char* number; const char* suffix; };
  // The last two digits decide first, so "11", "12", "13", "111" and "112" take "th" while "101"
  // takes "st"; "0" and the empty string fall to "th".
  const Case cases[] = {{"1", "st"},   {"2", "nd"},   {"3", "rd"},   {"4", "th"},  {"11", "th"},
                        {"12", "th"},  {"13", "th"},  {"21", "st"},  {"22", "nd"}, {"23", "rd"},
                        {"101", "st"}, {"111", "th"}, {"112", "th"}, {"0", "th"},  {"", "th"}};
  for (const Case& c : cases) EXPECT_EQ(englishOrdinalSuffix(c.number), c.suffix) << c.number;
}

TEST(AzClauseKit, CodeTestsOnShortAndLongStrings) {
  struct Case { const char* codes; const char* cls; const char* last; bool suffixed; };
  // Codes come in three-digit groups: "001011" has class "001", last code "011" and counts as
  // suffixed, while a string of one group or less ("002", "00", "") is its own class and last code
  // and is not suffixed.
  const Case cases[] = {{"001011", "001", "011", true}, {"002", "002", "002", false},
                        {"00", "00", "00", false},      {"", "", "", false}};
  for (const Case& c : cases) {
    EXPECT_EQ(classOf(c.codes), c.cls) << c.codes;
    EXPECT_EQ(lastCode(c.codes), c.last) << c.codes;
    EXPECT_EQ(hasSuffixCodes(c.codes), c.suffixed) << c.codes;
  }
}

TEST(AzClauseKit, VerbListIsSearchedBlankBoundedOrAnywhere) {
  EXPECT_TRUE(inVerbList("001025"));
  EXPECT_FALSE(inVerbList("00102"));   // part of an entry, not an entry
  // verbListHolds accepts any substring of the list, so "00102" matches inside the entry "001025"
  // that inVerbList requires whole.
  EXPECT_TRUE(verbListHolds("00102"));
  EXPECT_FALSE(inVerbList("002"));
  // inList wants the word bounded by blanks on both sides, which is why "b" inside " bb " does not
  // count.
  EXPECT_TRUE(inList(" a bb c ", "bb"));
  EXPECT_FALSE(inList(" a bb c ", "b"));
}

TEST(AzClauseKit, WordListsMatchByTheirOwnRule) {
  struct Case { const lists::WordList* list; const char* word; bool has; };
  const Case cases[] = {
      {&lists::TimeQualifierWords, "keçən", true},  {&lists::TimeQualifierWords, "keç", false},
      {&lists::BeVerbStart, "olan", true},           {&lists::BeVerbStart, "bol", false},
      {&lists::DateEndingsA, "2008da", true},        {&lists::DateEndingsA, "dax", false},
      {&lists::ClockWord, "saat", true},             {&lists::ClockWord, "saatda", false},
      {&lists::TimeQualifierWords, "", false},
  };
  // Each list pairs a word it holds with a near miss, so a list matching by the wrong rule fails
  // one of the two; the empty word matches nothing.
  for (const Case& c : cases) EXPECT_EQ(c.list->has(form(c.word)), c.has) << c.word;
}

TEST_F(AzClauseKitSlots, ReadsPastTheArraysAndShortFlagsAreEmpty) {
  // The fifth field is the flag string "01", so flag(1, 2) reads its second digit and flag(1, 3)
  // runs past its end.
  setClause({{"kitab", "002", "book", "", "01"}});
  ClauseView c = sharedView();
  EXPECT_EQ(c.flag(1, 2), '1');
  EXPECT_EQ(c.flag(1, 3), '\0');  // a digit the short string lacks tests false
  EXPECT_EQ(c.flag(0, 1), '\0');
  // Reads past kClauseSlots give empty values, but a write there throws vrn::RangeError.
  EXPECT_EQ(c.codes(kClauseSlots), "");
  EXPECT_EQ(c.word(kClauseSlots + 5), "");
  EXPECT_THROW(c.setCodes(kClauseSlots, "002"), vrn::RangeError);
}

TEST_F(AzClauseKitSlots, WalkKeepsItsBoundWhenAMergeLowersTheCount) {
  setClause({{"a", "002", "a"}, {"b", "002", "b"}, {"c", "002", "c"}, {"d", "002", "d"},
             {"e", "002", "e"}});
  ClauseView c = sharedView();
  std::vector<std::string> seen;
  // walk fixes its bound at 5 on entry: the merge at i == 2 drops the count to 4, slot 3 now holds
  // "d", so i = 3 sees "d", i = 4 "e" and i = 5 an emptied slot.
  walk(1, c.n(), [&](int i) {
    seen.push_back(formUtf8(c.word(i)));
    if (i == 2) c.mergeInto(2, 3, u"b c");
    return false;
  });
  // Iteration 4 sees the fifth word, iteration 5 an empty slot.
  EXPECT_EQ(seen, (std::vector<std::string>{"a", "b", "d", "e", ""}));
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"a", "b c", "d", "e"}));
}

TEST(AzClauseKit, UntilStableStopsAtItsLimit) {
  int walks = 0;
  // untilStable counts calls to the step and stops when it returns false or the limit is reached:
  // an always-true step gives 5, while ++walks < 3 returns true, true, false and gives 3.
  EXPECT_EQ(untilStable(5, [&] { return ++walks > 0; }), 5);
  walks = 0;
  EXPECT_EQ(untilStable(5, [&] { return ++walks < 3; }), 3);
}

TEST_F(AzClauseKitSlots, CodeRulesRunRowByRowOverEverySlot) {
  setClause({{"a", "053087005", "a"}, {"b", "002080003", "b"}, {"c", "006", "c"}});
  ClauseView c = sharedView();
  // Traced: slot a "053087005" holds "087" and becomes "053005"; slot b "002080003" ends in "003",
  // its tail is rewritten to "002053003", and row four then sets it to "004"; slot c has class
  // "006" and is set to "105", which makes four changes in all.
  const CodeRule rules[] = {
      {CodeTest::Holds, "087", "053087005", "053005", CodeAction::Rewrite},
      {CodeTest::ClassIs, "006", "", "105", CodeAction::Set},
      {CodeTest::LastIs, "003", "080003", "053003", CodeAction::Rewrite},
      // Sees the string the row before made.
      {CodeTest::Is, "002053003", "", "004", CodeAction::Set},
  };
  EXPECT_EQ(runCodeRules(c, rules), 4);
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"053005", "004", "105"}));
}

TEST(AzClauseKit, PlaceNumbersSkipItemsThatAreNoNumbers) {
  struct Case { const char* cell; int max; std::vector<int> places; };
  const Case cases[] = {{"1 3 12", 12, {1, 3, 12}},
                        {"1 x 3", 9, {1, 3}},
                        {"2 -1 99999999999 4", 9, {2, 4}},
                        {"0 1", 9, {1}},
                        {"", 9, {}},
                        {"  5  ", 9, {5}}};
  // Blank-separated items count only when they are whole integers from 1 to max, the bound
  // included; "x", "-1", the overflowing number and "0" are dropped.
  for (const Case& c : cases) EXPECT_EQ(PatternBuilder::placeNumbers(c.cell, c.max), c.places) << c.cell;
  EXPECT_EQ(PatternBuilder::digitPlaces("1 2a3", 2), (std::vector<int>{1, 2}));
  PatternBuilder p;
  for (const char* token : {" 002 ", "", "IX[001]"}) p.append(token);
  // append trims blanks from each token, skips empty ones and joins the rest with a single blank.
  EXPECT_EQ(p.key(), "002 IX[001]");
}

TEST_F(AzClauseKitSlots, HomonymReadingOfAMissingSetChangesNothing) {
  setClause({{"gül", "002", "flower"}});
  // Dictionary set 7 is never installed, so readHomonym returns false and the English stays
  // "flower".
  ClauseDictIndex.set(1, 7);  // no such set
  ClauseView c = sharedView();
  EXPECT_FALSE(readHomonym(c, 1, form("gül"), MarkAfterReading::Clear, true));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"flower"}));
}

TEST_F(AzClauseKitSlots, HomonymReadingPutsTheSuffixesBack) {
  AzEnTables tables;
  tables.homonym({.stem = "gül", .stemClass = "001", .english = "laugh", .mark = "x"});
  tables.install();
  // The fake dictionary knows the suffix "ür" with code "011"; together with the stem record's
  // class "001" this yields the codes "001011" checked below.
  FakeDictionary dictionary({}, {{"ür", "011"}});
  setClause({{"gülür", "002", "flower", "", "", "b"}});
  ClauseDictIndex.set(1, 0);
  ClauseView c = sharedView();
  EXPECT_TRUE(readHomonym(c, 1, form("gül"), MarkAfterReading::FromRecord, true));
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"001011"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"laugh"}));
  EXPECT_EQ(ClauseMarks[1], "x");
  EXPECT_EQ(viewUtf8(ClauseStems[1]), "gül");
}

}  // namespace
}  // namespace azen::testing
