/*
 * Checks the lexical rule passes, each of which rewrites a clause's words, codes and English in
 * place. Every case goes through runRuleCases: the clause is loaded, an optional setup adjusts
 * per-word tables, a view is taken, and the pass runs on that view. All three columns are then
 * compared with the expected ones. The cases show merges, where several input words collapse into
 * one slot whose code and English carry the result, and refusals, where the clause comes back
 * unchanged. The last test also reads side tables after the pass, so passes keep state beyond the
 * three compared columns.
 */
#include "AnalyseAzClauseFixtures.h"

#include <gtest/gtest.h>

#include <functional>

namespace azen::testing {
namespace {

class ClauseLexicalRules : public AzEnEngineTest {
protected:
  kit::ClauseView c = sharedView();
};

// One table row holds the label printed with any failure, the pass under test, the input words,
// and the words, codes and English expected afterwards. The lists are compared whole, so a dropped
// or merged word shows as a shorter list.
struct RuleCase {
  const char* what;
  void (*pass)(kit::ClauseView&);
  std::vector<ClauseWord> clause;
  std::vector<std::string> words, codes, english;
  // Empty by default. When set, it runs after the clause is loaded and before the view is taken,
  // so values it writes into per-word tables are what the pass reads.
  std::function<void()> setup = {};
};

// Cases run in order on the one shared clause. EXPECT_EQ does not stop on a mismatch, so a failing
// case still lets the later ones run.
void runRuleCases(const std::vector<RuleCase>& cases) {
  for (const RuleCase& k : cases) {
    setClause(k.clause);
    if (k.setup) k.setup();
    // The view is taken anew for each case, after setClause and setup have filled the tables.
    kit::ClauseView c = sharedView();
    k.pass(c);
    EXPECT_EQ(clauseWords(), k.words) << k.what;
    EXPECT_EQ(clauseCodes(), k.codes) << k.what;
    EXPECT_EQ(clauseEnglish(), k.english) << k.what;
  }
}

// Code 070 on a verb absorbs a following particle: "hələ" (005) disappears and its 015 is
// appended, so 001070 becomes 001070015. After 001011 nothing moves. A 004 qualifier joins a
// following 002 time word into one 002 slot. Its English is either replaced ("Keçən il" gives
// "last year") or kept as written ("that same day").
TEST_F(ClauseLexicalRules, ParticlesAndTimeQualifiers) {
  runRuleCases({
      {"particle after 070", passes::particleAfter070,
       {{"gəlsin", "001070", "come"}, {"hələ", "005", "yet"}, {"ev", "002", "house"}},
       {"gəlsin", "ev"}, {"001070015", "002"}, {"come", "house"}},
      {"no particle after another code", passes::particleAfter070,
       {{"gəlir", "001011", "come"}, {"hələ", "005", "yet"}},
       {"gəlir", "hələ"}, {"001011", "005"}, {"come", "yet"}},
      {"qualifiers with fixed English", passes::timeQualifiers,
       {{"Keçən", "004", "passing"}, {"il", "002", "year"}, {"hər", "004", "each"}, {"gün", "002", "day"}},
       {"Keçən il", "hər gün"}, {"002", "002"}, {"last year", "every day"}},
      {"a qualifier without fixed English still merges", passes::timeQualifiers,
       {{"həmin", "004", "that same"}, {"gün", "002", "day"}},
       {"həmin gün"}, {"002"}, {"that same day"}},
      {"no time word after", passes::timeQualifiers,
       {{"bu", "004", "this"}, {"kitab", "002", "book"}},
       {"bu", "kitab"}, {"004", "002"}, {"this", "book"}},
  });
}

// Codes are trimmed as words merge. In case b the age word 002053079 loses 053 and becomes 002079
// when the genitive pronoun joins it, and the pronoun's "he" turns into "his". A predicative age
// word is recoded 001035, and number words before it are joined first ("qırx iki" gives
// "forty-two"). A following "oldu" or "olan" is drawn into the age word's slot, and that slot
// takes the code 001.
TEST_F(ClauseLexicalRules, Ages) {
  runRuleCases({
      {"a: pronoun before an age word", passes::ages,
       {{"mən", "003", "I"}, {"yaşda", "002", "age"}},
       {"yaşda"}, {"002"}, {"-in/on/at my age"}},
      {"a: an English already possessive stays", passes::ages,
       {{"sən", "003", "your"}, {"yaşda", "002", "age"}},
       {"yaşda"}, {"002"}, {"-in/on/at your age"}},
      // b: the case row's "in/on/at" gives way to the marker; as an adverbial the age
      // word says "at", as the predicate it says nothing ("I was your age"). The
      // dictionary's "he" of the genitive is made its possessive, and the possessive
      // code goes with it.
      {"b: genitive pronoun", passes::ages,
       {{"onun", "003080", "he"}, {"yaşında", "002053079", "age"}},
       {"yaşında"}, {"002079"}, {"-in/on/at at his age"}},
      {"b: genitive pronoun before the age word as the predicate", passes::ages,
       {{"sənin", "003080", "your"}, {"yaşında", "002053079032016041", "age"}},
       {"yaşında"}, {"002079032016041"}, {"-in/on/at your age"}},
      {"c: number, age word, be", passes::ages,
       {{"5", "006", "5"}, {"yaşında", "002", "age"}, {"idi", "001", "was"}},
       {"5", "yaşında", "idi"}, {"006", "002", "001"}, {"5", "age", "was"}},
      {"c: be-form", passes::ages,
       {{"5", "006", "5"}, {"yaşında", "002", "age"}, {"oldu", "001", "became"}},
       {"5", "yaşında oldu"}, {"006", "001"}, {"5", "be* # years old"}},
      {"c: attributive be-form", passes::ages,
       {{"5", "006", "5"}, {"yaşında", "002", "age"}, {"olan", "001", "being"}},
       {"5", "yaşında olan"}, {"006", "001"}, {"5", "years old"}},
      {"d: above the age of", passes::ages,
       {{"18", "006", "18"}, {"yaşından", "002", "x"}, {"yuxarı", "004", "above"}, {"olanlar", "001", "those"}},
       {"18 yaşından yuxarı olanlar"}, {"001"}, {"those above the age of 18"}},
      {"e: age predicate", passes::ages,
       {{"7", "006", "7"}, {"yaşındadır", "002", "x"}},
       {"7", "yaşındadır"}, {"006", "001035"}, {"7", "be* # years old"}},
      {"e: the words of the number joined first", passes::ages,
       {{"qırx", "006", "forty"}, {"iki", "006", "two"}, {"yaşındadır", "002", "x"}},
       {"qırx iki", "yaşındadır"}, {"006", "001035"}, {"forty-two", "be* # years old"}},
      {"the age in the past, the copula written apart", passes::ages,
       {{"7", "006", "7"}, {"yaşında", "002053079032016004", "x"}},
       {"7", "yaşında"}, {"006", "001035"}, {"7", "were # years old"}},
      {"f: early age", passes::ages,
       {{"erkən", "004", "early"}, {"yaşda", "002", "age"}},
       {"erkən yaşda"}, {"002"}, {"-in/on/at at an early age"}},
      {"g: aged", passes::ages,
       {{"70", "006", "70"}, {"yaşlı", "004", "old"}, {"kişi", "002", "man"}},
       {"70 yaşlı", "kişi"}, {"004", "002"}, {"a 70-year-old", "man"}},
  });
}

// "Name adına noun" keeps only the noun, which ends up as "street named after Nizami". A lowercase
// name still counts when its fifth field is "01". A non-name before "adına" leaves all three
// words. The locative pronoun's 003032 becomes 002032. "hər" before a personal pronoun is recoded
// 002, but before "ora" it stays 004. The closing rewrites drop 087 from 002053087005 and turn 080
// into 053 in 002080003, while 002087005 is kept.
TEST_F(ClauseLexicalRules, NamedAfterLocativePronounAndCodes) {
  runRuleCases({
      {"named after twice", passes::namedAfter,
       {{"Nizami", "002", "Nizami"}, {"adına", "002", "x"}, {"küçə", "002", "street"},
        {"Füzuli", "002", "Fuzuli"}, {"adına", "002", "x"}, {"park", "002", "park"}},
       {"küçə", "park"}, {"002", "002"}, {"street named after Nizami", "park named after Fuzuli"}},
      {"named after a flagged name before a noun", passes::namedAfter,
       {{"nizami", "002", "Nizami", "", "01"}, {"adına", "002", "x"}, {"küçə", "002", "street"}},
       {"küçə"}, {"002"}, {"street named after Nizami"}},
      {"no name before", passes::namedAfter,
       {{"bu", "004", "this"}, {"adına", "002", "x"}, {"küçə", "002", "street"}},
       {"bu", "adına", "küçə"}, {"004", "002", "002"}, {"this", "x", "street"}},
      {"locative pronoun", passes::locativePronoun,
       {{"kitab", "002", "book", "", "01"}, {"bizdədir", "003032", "x"}},
       {"kitab", "bizdədir"}, {"002", "002032"}, {"book", "he/she/it mub is/are at us"}},
      {"attribute before a personal pronoun", passes::attributeBeforePronoun,
       {{"hər", "004", "each"}, {"biz", "003", "we"}, {"hər", "004", "each"}, {"o", "003", "he"},
        {"hər", "004", "each"}, {"onlardan", "003", "them"}, {"hər", "004", "each"}, {"ora", "003", "there"}},
       {"hər", "biz", "hər", "o", "hər", "onlardan", "hər", "ora"},
       {"002", "003", "002", "003", "002", "003", "004", "003"},
       {"each", "we", "each", "he", "each", "them", "each", "there"}},
      {"closing rewrites", passes::closingLexicalRewrites,
       {{"a", "002053087005", "a"}, {"b", "002080003", "b"}, {"c", "002087005", "c"}},
       {"a", "b", "c"}, {"002053005", "002053003", "002087005"}, {"a", "b", "c"}},
  });
}

TEST_F(ClauseLexicalRules, ComparativeAndSuperlative) {
  // The homonym of "çox" supplies "many" for the case whose setup points word 1 at dictionary
  // index 0.
  AzEnTables tables;
  tables.homonym({.stem = "çox", .stemClass = "005", .english = "many"});
  tables.install();
  // Builds a setup for one case: word 1 gets the given flag string, and word 2's irregular forms
  // go into the past-form slot ("better") and the participle slot ("best"). A final flag digit of
  // 1 yields "better" and a 2 yields "-(a) the best". In both cases the degree word's text is
  // emptied while its English stays.
  const auto withDegree = [](const char* flags) {
    return [flags] {
      ClauseFlags.set(1, flags);
      ClausePastForms.set(2, "better");
      ClausePartForms.set(2, "best");
    };
  };
  runRuleCases({
      {"comparative from the irregular form", passes::comparativeAndSuperlative,
       {{"daha", "005", "more", "", "", "#"}, {"yaxşı", "004", "good"}},
       {"", "yaxşı"}, {"005", "004"}, {"more", "better"}, withDegree("000000001")},
      {"superlative from the irregular form", passes::comparativeAndSuperlative,
       {{"ən", "005", "most", "", "", "#"}, {"yaxşı", "004", "good"}},
       {"", "yaxşı"}, {"005", "004"}, {"most", "-(a) the best"}, withDegree("000000002")},
      {"regular comparative", passes::comparativeAndSuperlative,
       {{"daha", "005", "more", "", "000000001", "#"}, {"gözəl", "004", "beautiful"}},
       {"", "gözəl"}, {"005", "004"}, {"more", "more beautiful"}},
      // The word says an amount of its own there ("daha su" more water): it stays.
      {"before a noun: the homonym reading", passes::comparativeAndSuperlative,
       {{"çox", "005", "very", "", "", "#"}, {"kitab", "002", "book"}},
       {"çox", "kitab"}, {"005", "002"}, {"many", "book"}, [] { ClauseDictIndex.set(1, 0); }},
      {"before a noun without a homonym", passes::comparativeAndSuperlative,
       {{"daha", "005", "more", "", "000000001", "#"}, {"su", "002", "water"}},
       {"daha", "su"}, {"005", "002"}, {"more", "water"}},
  });
  // "more" written before the adjective is its comparative from now on.
  EXPECT_EQ(ClausePastForms[2], "") << "the last case has no adjective";
  // After a regular comparative, the adjective's past-form slot holds the built English "more
  // beautiful"; the case just before left that slot empty.
  setClause({{"daha", "005", "more", "", "000000001", "#"}, {"gözəl", "004", "beautiful"}});
  kit::ClauseView compared = sharedView();
  passes::comparativeAndSuperlative(compared);
  EXPECT_EQ(ClausePastForms[2], "more beautiful");
  // Before a verb (001), "daha" compares nothing; the pass instead sets the mark "*" on word 1.
  setClause({{"daha", "005", "more", "", "000000001", "#"}, {"get", "001", "go"}});
  kit::ClauseView view = sharedView();
  passes::comparativeAndSuperlative(view);
  EXPECT_EQ(ClauseMarks[1], "*");
}

}  // namespace
}  // namespace azen::testing
