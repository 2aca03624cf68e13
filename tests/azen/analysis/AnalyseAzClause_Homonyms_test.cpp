/*
 * Tests the mark passes that choose a homonym reading from a small table installed for the test.
 * Each case builds a clause of words from dictionary set 0 and may run a setup that sets flags or
 * stems. It then runs one pass and compares the codes, the English and the mark left in each slot.
 * A letter mark on a word names the rule that may change it. When the rule's condition holds the
 * word changes its reading and loses the mark; otherwise the mark stays, or only the mark goes.
 */
#include "AnalyseAzClauseFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace azen::testing {
namespace {

using Pass = void (*)(kit::ClauseView&);

// One case: the pass to run, the clause, and the expected codes, English and marks per slot. An
// optional setup runs after the clause is set and before the pass.
struct MarkCase {
  const char* what;
  Pass pass;
  std::vector<ClauseWord> clause;
  std::vector<std::string> codes, english, marks;
  std::function<void()> setup = {};
};

// A clause whose words all come from dictionary set 0, over a homonym table.
class ClauseHomonyms : public AzEnEngineTest {
protected:
  // Every word gets dictionary index 0, so each homonym lookup reads the same set.
  void clause(const std::vector<ClauseWord>& words) {
    setClause(words);
    for (int i = 1; i <= ClauseWordCount; ++i) ClauseDictIndex.set(i, 0);
  }
  // Each case on its own clause: the pass, then codes, English and marks.
  void runMarkCases(const std::vector<MarkCase>& cases);
  // The view is made once with the fixture and used for every case.
  kit::ClauseView c = sharedView();
};

void ClauseHomonyms::runMarkCases(const std::vector<MarkCase>& cases) {
  for (const MarkCase& k : cases) {
    clause(k.clause);
    // setup runs after clause(), so the flags or stems it sets are not overwritten when the clause
    // is filled.
    if (k.setup) k.setup();
    k.pass(c);
    EXPECT_EQ(clauseCodes(), k.codes) << k.what;
    EXPECT_EQ(clauseEnglish(), k.english) << k.what;
    std::vector<std::string> marks;
    // Marks are read by 1-based slot up to the word count the pass leaves.
    for (int i = 1; i <= ClauseWordCount; ++i) marks.push_back(ClauseMarks[i]);
    EXPECT_EQ(marks, k.marks) << k.what;
  }
}

TEST_F(ClauseHomonyms, ReadingsChosenByMarks) {
  // Some keys are two words ("bu yaz", "çox yaz") for the rule that reads the word before, and one
  // key is a stem followed by digits ("qaz001").
  AzEnTables tables;
  tables.homonym({.stem = "yaz", .stemClass = "002", .english = "spring"});
  tables.homonym({.stem = "bu yaz", .stemClass = "002", .english = "this spring"});
  tables.homonym({.stem = "çox yaz", .stemClass = "002", .english = "much spring"});
  tables.homonym({.stem = "üz", .stemClass = "001", .english = "swim"});
  tables.homonym({.stem = "qaz001", .stemClass = "002", .english = "goose"});
  tables.homonym({.stem = "gül", .stemClass = "006", .english = "rose"});
  tables.homonym({.stem = "bal", .stemClass = "002", .english = "score"});
  tables.install();
  // A dictionary with no words and two suffixes with their codes, in scope while every case below
  // runs.
  FakeDictionary dictionary({}, {{"lar", "004"}, {"da", "005"}});
  // "l": when slot 2's flags2 starts with '1', "yaz" becomes the 002 noun "spring"; with
  // "001037011" it stays "write" and keeps its mark. The rule reading the word before finds "bu
  // yaz", or looks past a 004 word to "çox yaz". "b" takes "score" only for the lower-case "bal",
  // "c" only for the suffixed one, "," only without a comma after, and "f" only right after
  // "gözəl". "d" before a verb gives code "205" and keeps the English.
  const std::vector<MarkCase> cases = {
      {"l before a word flagged in flags2, verb code", passes::markLBeforeFlaggedWord,
       {{"yaz", "001022", "write", "", "", "l"}, {"x", "002", "x"}},
       {"002", "002"}, {"spring", "x"}, {"", ""}, [] { ClauseFlags2.set(2, "10000"); }},
      {"l before an unflagged word stays", passes::markLBeforeFlaggedWord,
       {{"yaz", "001022", "write", "", "", "l"}, {"x", "002", "x"}},
       {"001022", "002"}, {"write", "x"}, {"l", ""}, [] { ClauseFlags2.set(2, "00000"); }},
      {"l before a flagged word, a negated verb code", passes::markLBeforeFlaggedWord,
       {{"yaz", "001037022", "write", "", "", "l"}, {"x", "002", "x"}},
       {"002", "002"}, {"spring", "x"}, {"", ""}, [] { ClauseFlags2.set(2, "10000"); }},
      {"l before a flagged word, no verb code", passes::markLBeforeFlaggedWord,
       {{"yaz", "001037011", "write", "", "", "l"}, {"x", "002", "x"}},
       {"001037011", "002"}, {"write", "x"}, {"l", ""}, [] { ClauseFlags2.set(2, "10000"); }},
      {"l read with the word before", passes::markLWithWordsBefore,
       {{"bu", "004", "this"}, {"yaz", "001", "write", "", "", "l"}},
       {"004", "002"}, {"this", "this spring"}, {"", ""}},
      {"l after a word coded 004 looks two places back", passes::markLWithWordsBefore,
       {{"çox", "002", "much"}, {"gözəl", "004", "nice"}, {"yaz", "001", "write", "", "", "l"}},
       {"002", "004", "002"}, {"much", "nice", "much spring"}, {"", "", ""}},
      {"l without a key keeps its mark", passes::markLWithWordsBefore,
       {{"o", "003", "he"}, {"yaz", "001", "write", "", "", "l"}},
       {"003", "001"}, {"he", "write"}, {"", "l"}},
      {"a with the next word's codes", passes::markA,
       {{"qaz", "001", "dig", "", "", "a"}, {"gəl", "001", "come"}},
       {"002", "001"}, {"goose", "come"}, {"", ""}},
      {"a: a record that is no noun is refused", passes::markA,
       {{"üz", "002", "face", "", "", "a"}, {"gəl", "001", "come"}},
       {"002", "001"}, {"face", "come"}, {"", ""}},
      {"a last after a verb: the record must be a noun", passes::markA,
       {{"o", "001095", "he"}, {"üz", "004", "x", "", "", "a"}},
       {"001095", "004"}, {"he", "x"}, {"", ""}},
      {"a last after a verb with a noun record", passes::markA,
       {{"o", "001095", "he"}, {"gül", "004", "x", "", "", "a"}},
       {"001095", "006"}, {"he", "rose"}, {"", ""}},
      {"b: a small first letter", passes::markB,
       {{"Bal", "002", "honey", "", "", "b"}, {"bal", "002", "honey", "", "", "b"}},
       {"002", "002"}, {"honey", "score"}, {"", ""}},
      {"c: only a suffixed word", passes::markC,
       {{"bal", "002", "honey", "", "", "c"}, {"ballar", "002004", "honey", "", "", "c"}},
       {"002", "002004"}, {"honey", "score"}, {"", ""}, [] { ClauseStems.set(2, view("bal")); }},
      {",: only without a comma after", passes::markComma,
       {{"bal", "002", "honey", ",", "", ","}, {"bal", "002", "honey", "", "", ","}},
       {"002", "002"}, {"honey", "score"}, {"", ""}},
      {"f: after an attribute", passes::markF,
       {{"gözəl", "004", "nice"}, {"bal", "002", "honey", "", "", "f"}, {"bal", "002", "honey", "", "", "f"}},
       {"004", "002", "002"}, {"nice", "score", "honey"}, {"", "", ""}},
      {"d before a verb", passes::markDBeforeVerb,
       {{"yavaş", "004", "slow", "", "", "d"}, {"get", "001", "go"}, {"yavaş", "004", "slow", "", "", "d"}},
       {"205", "001", "004"}, {"slow", "go", "slow"}, {"", "", "d"}},
      // The attribute of "-lı" says "with ..." after its noun.
      {"002054 and mark 1", passes::noun054AsAttribute,
       {{"x", "002054", "x", "", "", "q"}, {"y", "002", "y", "", "", "q"}},
       {"004", "002"}, {"with x", "y"}, {"", "q"}},
      {"mark 1 on a suffixed word", passes::markOneOnSuffixedWord,
       {{"x", "002004", "x", "", "", "1"}, {"y", "002", "y", "", "", "1"}},
       {"002004", "002"}, {"x", "y"}, {"", "1"}},
  };
  runMarkCases(cases);
}

TEST_F(ClauseHomonyms, MarkHTakesAShorterStem) {
  // "gözəl" splits into the stem "göz" and the suffix "əl", so a word read with the shorter stem
  // gets codes "002099" and English "eye".
  FakeDictionary dictionary({{"gözəl", "004", "nice"}, {"göz", "002", "eye"}}, {{"əl", "099"}, {"lər", "004"}});
  // The "h" mark takes the shorter stem on the last word and before a verb. Before a noun or a -ma
  // verbal noun it keeps both the word and its mark. On other words only the mark is dropped.
  const std::vector<MarkCase> cases = {
      {"last word of class 004 without suffixes", passes::markHOnLastWord,
       {{"x", "002", "x"}, {"gözəl", "004", "nice", "", "", "h"}}, {"002", "002099"}, {"x", "eye"}, {"", ""}},
      {"other word of class 004 without suffixes only loses its mark", passes::markHOnOtherWords,
       {{"gözəl", "004", "nice", "", "", "h"}, {"x", "002", "x"}}, {"004", "002"}, {"nice", "x"}, {"", ""}},
      {"before a verb", passes::markHBeforeClasses,
       {{"gözəl", "004", "nice", "", "", "h"}, {"get", "001", "go"}}, {"002099", "001"}, {"eye", "go"}, {"", ""}},
      {"before a noun keeps it", passes::markHBeforeClasses,
       {{"gözəl", "004", "nice", "", "", "h"}, {"ev", "002", "house"}}, {"004", "002"}, {"nice", "house"}, {"h", ""}},
      {"before a verbal noun in -ma", passes::markHBeforeClasses,
       {{"gözəl", "004", "nice", "", "", "h"}, {"yazma", "001036", "writing"}}, {"004", "001036"}, {"nice", "writing"}, {"h", ""}},
  };
  runMarkCases(cases);
}

}  // namespace
}  // namespace azen::testing
