/*
 * Checks single lexical passes on small clauses: possessor codes, the obligation construction,
 * segment placeholders, backslash names, homonymous numbers and multi-word entries. Several passes
 * read or consume shared state besides the clause: State.PossessorWord, the segment queues,
 * UnknownWords, installed tables and a fake suffix dictionary. The tests check that this state is
 * emptied or pruned afterwards. Each test loads its clause with setClause and then runs the pass
 * on the view the fixture took at construction.
 */
#include "AnalyseAzClauseFixtures.h"

#include "azen/AzEnState.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClauseLexical : public AzEnEngineTest {
protected:
  kit::ClauseView c = sharedView();
};

// The possessor word selects the code appended to the first verb; "my" turns 001035 into
// 001035075, and "his" appends nothing. The second verb keeps its six-digit base. The possessor
// word is cleared, so no later verb can take it.
TEST_F(ClauseLexical, PossessorCodesGoToTheFirstPossessiveVerbOnly) {
  struct Case { const char* possessor; const char* codes; const char* second; };
  const Case cases[] = {
      {"my", "001035075", "001035"},   {"our", "001071001", "001071"},
      {"their", "001070004", "001070"}, {"your", "001035092", "001035"},
      {"your1", "001070087", "001070"}, {"his", "001035", "001035"},
  };
  for (const Case& k : cases) {
    State.PossessorWord = k.possessor;
    // Only the first six digits form the input code; the full string is what word 2 must end with.
    const std::string codes = std::string(k.codes).substr(0, 6);
    // Both verbs get the same code, so only position decides which one receives the possessor
    // code.
    setClause({{"kitab", "002", "book"}, {"xoşu gəlir", codes, "like"}, {"gəlir", codes, "like"}});
    passes::possessorCodes(c);
    EXPECT_EQ(ClauseCodes[2], k.codes) << k.possessor;
    EXPECT_EQ(ClauseCodes[3], k.second) << k.possessor;
    EXPECT_EQ(State.PossessorWord, "") << k.possessor;
  }
}

// "getmə" (001037057025) followed by "olur" becomes an obligation. The first code drops its
// trailing 025 and gains 036003. "olur" becomes "məcbur ol" with the English "be* # compelled".
// The later "getmə" (001025) and the noun are untouched.
TEST_F(ClauseLexical, ObligationConstruction) {
  setClause({{"getmə", "001037057025", "go"}, {"olur", "001011", "be"}, {"getmə", "001025", "go"}, {"evdə", "002", "x"}});
  passes::obligationConstruction(c);
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"001037057036003", "001011", "001025", "002"}));
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"getmə", "məcbur ol", "getmə", "evdə"}));
  EXPECT_EQ(clauseEnglish()[1], "be* # compelled");
}

TEST_F(ClauseLexical, SegmentPlaceholdersTakeTheQueuesInOrder) {
  // The queues are read front first and hold one code and one text, so only one placeholder can be
  // filled.
  State.SegmentCodesQueue = {"002004"};
  State.SegmentTextsQueue = {u"the books"};
  setClause({{"&&&&&&", "002", "&&&&&&"}, {"və", "013", "and"}, {"&&&&&&", "002", "&&&&&&"}});
  // Both placeholders start listed as unknown; a filled one is removed from the list.
  UnknownWords = {u"&&&&&&", u"&&&&&&"};
  passes::segmentPlaceholders(c);
  // Only the placeholder that got no segment stays listed as unknown.
  EXPECT_EQ(UnknownWords, (std::vector<std::u16string>{u"&&&&&&"}));
  // The second placeholder finds the queues empty (the user typed it) and keeps its reading.
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"002004", "013", "002"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"the books", "and", "&&&&&&"}));
  // Both queues end empty because the first placeholder took their only entries.
  EXPECT_TRUE(State.SegmentCodesQueue.empty());
  EXPECT_TRUE(State.SegmentTextsQueue.empty());
}

// A backslash separates a name from its suffix and is removed from the text. A capitalised name
// with 053 becomes 002074, a lowercase one keeps 002053, and a trailing backslash with no suffix
// simply disappears.
TEST_F(ClauseLexical, BackslashNames) {
  setClause({{"Rəna\\nın", "002053", "x"}, {"rəna\\nın", "002053", "y"}, {"Rəna\\", "002", "z"}});
  passes::backslashNames(c);
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"002074", "002053", "002"}));
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"Rənanın", "rənanın", "Rəna"}));
}

// "Bir az" matches the homonym "bir az", becomes 005 "a little" and loses its "*" mark. "bir
// kitab" has no two-word homonym, so it stays 006 and keeps its mark. The following word's slot is
// left as it was.
TEST_F(ClauseLexical, HomonymousNumbersReadWithTheNextWord) {
  AzEnTables tables;
  tables.homonym({.stem = "bir az", .stemClass = "005", .english = "a little"});
  tables.install();
  setClause({{"Bir", "006", "one", "", "", "*"}, {"az", "004", "few"},
             {"bir", "006", "one", "", "", "*"}, {"kitab", "002", "book"}});
  // Both number words point at the first homonym row, the only one installed.
  ClauseDictIndex.set(1, 0);
  ClauseDictIndex.set(3, 0);
  passes::homonymousNumbers(c);
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"005", "004", "006", "002"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"a little", "few", "one", "book"}));
  // No suffix is put back: the word form stays longer than the stem.
  EXPECT_EQ(ClauseMarks[1], "");
  EXPECT_EQ(ClauseMarks[3], "*");
}

// Entries are matched longest first, then leftmost. In "dəmir yol stansiyası" the two-word "dəmir
// yol" wins, and "yol stansiyası" can no longer match because "yol" is used up. A match collapses
// its words into one slot carrying the entry's class and English.
TEST_F(ClauseLexical, MultiWordEntriesLongestFirstThenLeftmost) {
  AzEnTables tables;
  tables.word({.stem = "dəmir yol", .stemClass = "002", .english = "railway"});
  tables.word({.stem = "yol stansiyası", .stemClass = "002", .english = "station"});
  tables.word({.stem = "a b", .stemClass = "002", .english = "ab"});
  tables.word({.stem = "b c", .stemClass = "002", .english = "bc"});
  tables.word({.stem = "ağ ev", .stemClass = "002087", .english = "White House", .flags = "0000000100"});
  tables.word({.stem = "x, y", .stemClass = "004", .english = "x comma y"});
  tables.install();
  // The suffix table lets the inflected last word be split: "evidə" is "ev" plus "i" (087) plus
  // "də" (005).
  FakeDictionary dictionary({}, {{"də", "005"}, {"i", "087"}});
  struct Case {
    std::vector<ClauseWord> clause;
    std::vector<std::string> words, codes, english;
  };
  const Case cases[] = {
      // Equal lengths: the leftmost wins, the overlapping one is not tried.
      {{{"a", "002", "1"}, {"b", "002", "2"}, {"c", "002", "3"}},
       {"a b", "c"}, {"002", "002"}, {"ab", "3"}},
      // An inflected last word: the entry's codes, then its suffixes without "087".
      {{{"Ağ", "004", "white"}, {"evidə", "002", "house"}},
       {"Ağ evidə"}, {"002005"}, {"White House"}},
      // A comma inside counts only when the entry has it.
      {{{"x", "002", "1", ","}, {"y", "002", "2"}}, {"x, y"}, {"004"}, {"x comma y"}},
      {{{"dəmir", "002", "1", ","}, {"yol", "002", "2"}}, {"dəmir", "yol"}, {"002", "002"}, {"1", "2"}},
      {{{"dəmir", "002", "iron"}, {"yol", "002", "road"}, {"stansiyası", "002", "s"}},
       {"dəmir yol", "stansiyası"}, {"002", "002"}, {"railway", "s"}},
  };
  // Each case reloads the clause and reuses the fixture's view.
  for (const Case& k : cases) {
    setClause(k.clause);
    passes::multiWordEntries(c);
    // Failures are labelled by the first expected word, which differs per case.
    EXPECT_EQ(clauseWords(), k.words) << k.words[0];
    EXPECT_EQ(clauseCodes(), k.codes) << k.words[0];
    EXPECT_EQ(clauseEnglish(), k.english) << k.words[0];
  }
}

// This entry's flags make an inflected match fail. "ağ evdə" stays two words even though "evdə"
// splits into "ev" plus "də".
TEST_F(ClauseLexical, MultiWordEntryRefusingSuffixesIsNotInflected) {
  AzEnTables tables;
  tables.word({.stem = "ağ ev", .stemClass = "002", .english = "White House", .flags = "0000001000"});
  tables.install();
  FakeDictionary dictionary({}, {{"də", "005"}});
  setClause({{"ağ", "004", "white"}, {"evdə", "002005", "house"}});
  passes::multiWordEntries(c);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"ağ", "evdə"}));
}

}  // namespace
}  // namespace azen::testing
