/*
 * Runs the clean-up passes of clause analysis one at a time through runPassCases. These cover
 * whole code-string rewrites, a lone 087, homonyms chosen by a neighbouring word, mark b, number
 * plurals, the ability verb and 053087 codes. Tests that need homonym readings build and install
 * an AzEnTables first, because the passes look readings up there. One test fills the homonym table
 * by hand with a reading that is marked again, and checks that homonymsByPrecedingWord still
 * returns with a fixed sweep count.
 */
#include "ClausePassCases.h"

#include "tables/UnAzEnData.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClauseCleanup : public AzEnEngineTest {};

// Gathers the marks of words 1 to ClauseWordCount, 1-based like the other clause arrays, so a
// check can compare every mark at once.
std::vector<std::string> marks() {
  std::vector<std::string> out;
  for (int i = 1; i <= ClauseWordCount; ++i) out.push_back(ClauseMarks[i]);
  return out;
}

// Worked values: 002008053 becomes 002053074, 001080 becomes 001008 and 002087080 becomes 002080.
// In the third case 001026 before the noun b becomes 001024, while 001057025 keeps its code
// because a comma follows it, and the last word, with no noun after it, stays 001025.
TEST_F(ClauseCleanup, CodeCleanupRows) {
  const auto pass = passes::codeCleanup;
  runPassCases({
      {"whole strings", pass,
       {{"a", "002008053", "a"}, {"b", "001080", "b"}, {"c", "002087080", "c"}, {"d", "002004087080", "d"},
        {"e", "001022053", "e"}, {"f", "001022004053", "f"}},
       {"a", "b", "c", "d", "e", "f"},
       {"002053074", "001008", "002080", "002004080", "001022074", "001022004074"},
       {"a", "b", "c", "d", "e", "f"}},
      {"a noun ending in 008, and verb-noun starts", pass,
       {{"a", "002053008", "a"}, {"b", "001036061004", "b"}, {"c", "001036021", "c"}},
       {"a", "b", "c"}, {"002053080", "001037061004", "001037021"}, {"a", "b", "c"}},
      {"before a noun, unless a comma follows", pass,
       {{"a", "001026", "a"}, {"b", "002", "b"}, {"c", "001057025", "c", ","}, {"d", "002", "d"},
        {"e", "001025", "e"}},
       {"a", "b", "c", "d", "e"}, {"001024", "002", "001057025", "002", "001025"},
       {"a", "b", "c", "d", "e"}},
  });
}

// 087 is dropped from 002087080 unless the word before ends in the genitive 080. The check runs on
// the rewritten code of the previous word, so in the third case b's new 002080 counts as a
// genitive and c keeps its 087.
TEST_F(ClauseCleanup, Lone087) {
  const auto pass = passes::lone087;
  runPassCases({
      {"no genitive before: 087 goes", pass, {{"a", "002", "a"}, {"b", "002087080", "b"}},
       {"a", "b"}, {"002", "002080"}, {"a", "b"}},
      {"a genitive before keeps it", pass, {{"a", "002080", "a"}, {"b", "002087080", "b"}},
       {"a", "b"}, {"002080", "002087080"}, {"a", "b"}},
      {"the word that held it is searched for the next one", pass,
       {{"a", "002", "a"}, {"b", "002087080", "b"}, {"c", "002087080", "c"}},
       {"a", "b", "c"}, {"002", "002080", "002087080"}, {"a", "b", "c"}},
  });
}

// A word marked * before a verb becomes an adverb (005). It takes the homonym reading's English
// when a key such as "yaxşı 001" exists, and otherwise an ly form of its own English.
// attributeHomonymsBeforeBe only clears the marks, while the before-verb pass recodes a word
// before "olur" but keeps "quick".
TEST_F(ClauseCleanup, AttributeHomonymsBeforeBeAndVerbs) {
  AzEnTables tables;
  tables.homonym({.stem = "yaxşı 001", .stemClass = "005", .english = "well"});
  tables.install();
  runPassCases({
      {"before be the mark goes", passes::attributeHomonymsBeforeBe,
       {{"tez", "004", "quick", "", "", "*"}, {"x", "004", "x"}, {"olur", "001011", "be*"}},
       {"tez", "x", "olur"}, {"004", "004", "001011"}, {"quick", "x", "be*"},
       {}, [] { EXPECT_EQ(marks(), (std::vector<std::string>{"", "", ""})); }},
      {"no key: an adverb in ly, once for all the verbs after it", passes::attributeHomonymsBeforeVerb,
       {{"tez", "004", "quick", "", "", "*"}, {"qaç", "001011", "run"}, {"gəl", "001011", "come"}},
       {"tez", "qaç", "gəl"}, {"005", "001011", "001011"}, {"quickly", "run", "come"},
       {}, [] { EXPECT_EQ(ClauseMarks[1], ""); }},
      {"a key: the homonym reading", passes::attributeHomonymsBeforeVerb,
       {{"yaxşı", "004", "good", "", "", "*"}, {"oxuyur", "001011", "read"}},
       {"yaxşı", "oxuyur"}, {"005", "001011"}, {"well", "read"}},
      {"a noun between stops the scan", passes::attributeHomonymsBeforeVerb,
       {{"tez", "004", "quick", "", "", "*"}, {"ev", "002", "house"}, {"qaç", "001011", "run"}},
       {"tez", "ev", "qaç"}, {"004", "002", "001011"}, {"quick", "house", "run"},
       {}, [] { EXPECT_EQ(ClauseMarks[1], "*"); }},
      {"before be it turns adverb", passes::attributeHomonymsBeforeVerb,
       {{"tez", "004", "quick", "", "", "*"}, {"olur", "001011", "be"}},
       {"tez", "olur"}, {"005", "001011"}, {"quick", "be"}},
  });
}

// Each reading's key pairs a stem with a neighbour's code: "002 yaz" matches after a word coded
// 002, and "***080 gül" is found after the longer 002004080. "qaz 001" is found from the class of
// the verb that follows.
TEST_F(ClauseCleanup, HomonymsByThePrecedingWord) {
  AzEnTables tables;
  tables.homonym({.stem = "002 yaz", .stemClass = "001", .english = "write"});
  tables.homonym({.stem = "***080 gül", .stemClass = "001", .english = "laugh"});
  tables.homonym({.stem = "qaz 001", .stemClass = "001", .english = "dig"});
  // A reading that is marked as a homonym again: the sweeps must still end.
  tables.homonym({.stem = "003 dön", .stemClass = "002", .english = "turn", .mark = "*"});
  tables.install();
  // The wrapper drops the sweep count the pass returns; only the bounded-sweep test below reads
  // it.
  const auto pass = [](kit::ClauseView& c) { passes::homonymsByPrecedingWord(c); };
  runPassCases({
      {"key from a short previous code string", pass,
       {{"məktub", "002", "letter"}, {"yaz", "002", "summer", "", "", "*"}},
       {"məktub", "yaz"}, {"002", "001"}, {"letter", "write"}},
      {"the any-codes key after a long one", pass,
       {{"evin", "002004080", "house"}, {"gül", "002", "rose", "", "", "*"}},
       {"evin", "gül"}, {"002004080", "001"}, {"house", "laugh"}},
      {"key from the next word's class", pass,
       {{"qaz", "002", "goose", "", "", "*"}, {"et", "001011", "do"}},
       {"qaz", "et"}, {"001", "001011"}, {"dig", "do"}},
      {"an attribute before a verb without a reading", pass,
       {{"tez", "004", "quick", "", "", "*"}, {"gəl", "001011", "come"}},
       {"tez", "gəl"}, {"005", "001011"}, {"quickly", "come"}},
      {"a number before a # English loses the mark only", pass,
       {{"beş", "006", "five", "", "", "*"}, {"x", "002", "# books"}},
       {"beş", "x"}, {"006", "002"}, {"five", "# books"}},
  });
}

// The row keeps the stem "dön" and the "*" mark in its fourth column, so each sweep re-marks the
// word. The pass must still stop, returning 3, and leave the reading's English "turn" on the
// second word.
TEST_F(ClauseCleanup, HomonymSweepsAreBoundedWhenTheDataMarksAReadingAgain) {
  AzEnTables tables;
  tables.install();
  // The reading keeps its stem and is marked "*" again: every sweep finds it anew.
  vrnpack::fillTable(vrn::tblAzEnOmonimler, 13,
                     {{form("003 dön"), form("dön"), "", "*", "002", "0000000000", "00000", "turn",
                       "", "", "", "", ""}});
  // Rebuilds the dictionary sets from the row just written; install() built them before that row
  // was in the table.
  vrn::BuildAzEnDictionarySets();
  setClause({{"o", "003", "he"}, {"dön", "002", "x", "", "", "*"}});
  for (int i = 1; i <= 2; ++i) ClauseDictIndex.set(i, 0);
  kit::ClauseView c = sharedView();
  EXPECT_EQ(passes::homonymsByPrecedingWord(c), 3);
  EXPECT_EQ(utf8(ClauseEn[2]), "turn");
}

// Mark b swaps in the homonym reading only for a word after the first whose first letter is small.
// "bakı" as the first word, or "Bakı" with a capital, keeps "looking".
TEST_F(ClauseCleanup, MarkBSkipsTheFirstWordAndCapitals) {
  AzEnTables tables;
  tables.homonym({.stem = "bakı", .stemClass = "002", .english = "Baku"});
  tables.install();
  const auto pass = passes::contextMarkB;
  runPassCases({
      {"second word, small letter", pass,
       {{"x", "002", "x"}, {"bakı", "002", "looking", "", "", "b"}},
       {"x", "bakı"}, {"002", "002"}, {"x", "Baku"}},
      {"first word", pass, {{"bakı", "002", "looking", "", "", "b"}}, {"bakı"}, {"002"}, {"looking"}},
      {"capital letter", pass,
       {{"x", "002", "x"}, {"Bakı", "002", "looking", "", "", "b"}},
       {"x", "Bakı"}, {"002", "002"}, {"x", "looking"}},
  });
}

// Worked trace: 5, alma (last flag 2) and ağacı become alma coded 004 with "5 apples", and the
// number's flags are left all zero. With "bir" the English stays "one apple". Before qədər the
// phrase becomes "about 5 years", and before məbləğində it becomes "in the sum of 5 manats", with
// the last flag of word 1 set to 1. A number whose first flag is 1 is left alone.
TEST_F(ClauseCleanup, NumberPlurals) {
  const auto pass = passes::numberPlurals;
  const std::string number = "0000000000";
  const std::string counted2 = "0000000002", counted3 = "0000000003";
  runPassCases({
      {"number, counted noun, noun", pass,
       {{"5", "006", "5", "", number}, {"alma", "002", "apple", "", counted2}, {"ağacı", "002", "tree"}},
       {"alma", "ağacı"}, {"004", "002"}, {"5 apples", "tree"},
       {}, [] { EXPECT_EQ(ClauseFlags[1], "0000000000"); }},
      {"one stays singular", pass,
       {{"bir", "006", "one", "", number}, {"alma", "002", "apple", "", counted2}, {"ağacı", "002", "tree"}},
       {"alma", "ağacı"}, {"004", "002"}, {"one apple", "tree"}},
      {"about", pass,
       {{"5", "006", "5", "", number}, {"il", "002003", "year", "", counted2}, {"qədər", "005", "as"}},
       {"qədər"}, {"004"}, {"about 5 years"}},
      {"about with the middle word", pass,
       {{"5", "006", "5", "", number}, {"nəfərə", "002003", "person"}, {"qədər", "005", "as"}},
       {"qədər"}, {"006"}, {"about 5"}},
      {"in the sum of", pass,
       {{"5", "006", "5", "", number}, {"manat", "002", "manat", "", counted3}, {"məbləğində", "002", "sum"}},
       {"məbləğində"}, {"004"}, {"in the sum of 5 manats"},
       {}, [] { EXPECT_EQ(ClauseFlags[1], "0000000001"); }},
      {"a number flagged 1 is no number word", pass,
       {{"5", "006", "5", "", "1000000000"}, {"alma", "002", "apple", "", counted2}, {"ağac", "002", "tree"}},
       {"5", "alma", "ağac"}, {"006", "002", "002"}, {"5", "apple", "tree"}},
  });
}

// The converb 001003 followed by bilər merges into one word "oxuya bilər" coded 001026 with
// English "can* read", and sets can or could as its present, past, participle and ing forms. Any
// other verb after the converb leaves both words. 053087 is removed before a case (002053005) and
// becomes the genitive 002080 without one.
TEST_F(ClauseCleanup, AbilityVerbAndPossessiveCodes) {
  runPassCases({
      {"converb and the verb of ability", passes::abilityVerb,
       {{"oxuya", "001003", "read*"}, {"bilər", "001026", "know"}},
       {"oxuya bilər"}, {"001026"}, {"can* read"},
       {}, [] {
         EXPECT_EQ(ClausePresForms[1], "can");
         EXPECT_EQ(ClausePastForms[1], "could");
         EXPECT_EQ(ClausePartForms[1], "could");
         EXPECT_EQ(ClauseIngForms[1], "can");
       }},
      {"another verb after it", passes::abilityVerb,
       {{"oxuya", "001003", "read"}, {"gəlir", "001011", "come"}},
       {"oxuya", "gəlir"}, {"001003", "001011"}, {"read", "come"}},
      {"053087 rewrites", passes::code053087Cleanup,
       {{"a", "002053087005", "a"}, {"b", "002053087", "b"}, {"c", "002053087079", "c"}},
       {"a", "b", "c"}, {"002053005", "002080", "002053079"}, {"a", "b", "c"}},
  });
}

}  // namespace
}  // namespace azen::testing
