/*
 * Drives two clause passes through runPassCases: the pass that settles coordinated verbs and
 * verb-form codes, and the pass that adds case slots, moves adverbs and joins closing verbs. Each
 * case gives a name, the pass and the starting words (word, code, English, then optional
 * punctuation, flags and saved mark). It then gives the words, codes and English expected to
 * remain, with an optional setup step before the pass and extra checks after it. The first test
 * installs look-up rows and a homonym because several cases read the auxiliary English and the
 * closing verb's reading from those tables.
 */
#include "ClausePassCases.h"

#include "azen/AzEnState.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClauseVerbsAndSlots : public AzEnEngineTest {};

// Exclamation rule as the cases show it: 001036087 becomes 001037 when the sentence end starts
// with "!", whether a blank or a line break follows. With ". " it stays, and a preceding "ki"
// blocks the change. A question end ("? ") also stops gərək from pairing with its 001009 verb.
TEST_F(ClauseVerbsAndSlots, CoordinatedVerbsAndTheVerbFormPass) {
  AzEnTables tables;
  // Four-column auxiliary rows keyed by code strings. The two-code key "001036 001011" built from
  // two adjacent verbs is preferred over the single "001036", which the first two cases compare.
  tables.rows(vrn::tblAzEnAzin, 4,
              {{"001036 001011", "they mub", "", ""}, {"001036", "he/she/it mub", "", ""}});
  // Reading for gərək with class 004. The closing-verb case expects its English "it is necessary"
  // once gərək is recoded to 605 and its partner to 001036.
  tables.homonym({.stem = "gərək 001009", .stemClass = "004", .english = "it is necessary"});
  tables.install();
  const auto pass = passes::coordinatedVerbsAndVerbFormPass;
  // Setup shared by the exclamation cases: a bare "!" with nothing after it.
  const auto exclaim = [] { State.SentenceEnd = "!"; };
  // Worked trace of the first case: getmək (001036) and istəyir (001011) give the key "001036
  // 001011". Its row's "they mub" goes before "go", keeping the row's two trailing blanks, while
  // "want" is untouched. In the last case kaş disappears and both 001057009 verbs become
  // 001057209, though kaş stood only before the first.
  runPassCases({
      {"an auxiliary key wins over the verb's own", pass,
       {{"getmək", "001036", "go"}, {"istəyir", "001011", "want"}},
       {"getmək", "istəyir"}, {"001036", "001011"}, {"they mub go  ", "want"}},
      {"the verb's own key", pass,
       {{"getmək", "001036", "go"}}, {"getmək"}, {"001036"}, {"he/she/it mub go  "}},
      {"no key leaves the English", pass,
       {{"gəlir", "001011", "come"}}, {"gəlir"}, {"001011"}, {"come"},
       {}, [] { EXPECT_EQ(State.SuffixCodeNumbers, "080|2 003|3 074|4 036|4 079|5 005|6"); }},
      {"a possessed noun before a present form", pass,
       {{"evin", "002080", "x"}, {"qapı", "002", "door"}, {"var", "011", "is"}},
       {"evin", "qapı", "var"}, {"002080", "002053", "011"}, {"x", "door", "is"}},
      {"the first word's code spread over a list", pass,
       {{"evini", "002053", "x"}, {"həm", "013", "both"}, {"bağı", "002053", "y", ","}, {"bağçanı", "002053", "z"},
        {"gördü", "001061", "saw"}},
       {"evini", "həm", "bağı", "bağçanı", "gördü"}, {"002074", "013", "002074", "002074", "001061"},
       {"x", "both", "y", "z", "saw"}},
      {"an adverb taken by the next word", pass,
       {{"sürətlə", "002005", "with speed"}, {"kimi", "004", "like"}}, {"kimi"}, {"105"}, {"like with speed"}},
      {"verbs joined by a conjunction", pass,
       {{"gəldi", "001061", "came"}, {"və", "013", "and"}, {"getdi", "001061", "went"}},
       {"gəldi", "getdi"}, {"001061", "001061"}, {"came and", "went"},
       {}, [] { EXPECT_EQ(ClausePunct[1], ","); }},
      {"verbs joined by a comma share the later code", pass,
       {{"gəl", "001037", "come", ","}, {"otur", "001037011", "sit"}},
       {"gəl", "otur"}, {"001037011", "001037011"}, {"come", "sit"},
       {}, [] { EXPECT_EQ(ClauseMarks[1], "001037"); }},
      {"an exclamation", pass, {{"gəl", "001036087", "come"}}, {"gəl"}, {"001037"}, {"come"}, exclaim},
      // The mark as running text hands it on: with the blank or the line break after it.
      {"an exclamation mark and a blank", pass, {{"gəl", "001036087", "come"}}, {"gəl"}, {"001037"},
       {"come"}, [] { State.SentenceEnd = "! "; }},
      {"an exclamation mark and a line break", pass, {{"gəl", "001036087", "come"}}, {"gəl"},
       {"001037"}, {"come"}, [] { State.SentenceEnd = "!\r\n"; }},
      {"no exclamation", pass, {{"gəl", "001036087", "come"}}, {"gəl"}, {"001036087"}, {"come"},
       [] { State.SentenceEnd = ". "; }},
      {"an exclamation blocked by a word", pass,
       {{"ki", "011", "that"}, {"gəl", "001036087", "come"}}, {"ki", "gəl"}, {"011", "001036087"},
       {"that", "come"}, exclaim},
      {"a closing verb with its partner", pass,
       {{"gərək", "004", "must"}, {"gəlsin", "001009", "come"}}, {"gərək", "gəlsin"}, {"605", "001036"},
       {"it is necessary", "he/she/it mub come  "}},
      {"not in a question", pass,
       {{"gərək", "004", "must"}, {"gəlsin", "001009", "come"}}, {"gərək", "gəlsin"}, {"004", "001009"},
       {"must", "come"}, [] { State.SentenceEnd = "? "; }},
      {"a first-word trigger goes once", pass,
       {{"kaş", "005", "if only"}, {"gələydi", "001057009", "came"}, {"x", "002", "x"}, {"görəydi", "001057009", "saw"}},
       {"gələydi", "x", "görəydi"}, {"001057209", "002", "001057209"}, {"came", "x", "saw"}},
  });
}

// The first two cases show the star dropped from the English and the slots the flags call for
// appended after it. A slot already written, like "[3H]" in "give [3H]", is kept in place and not
// added again.
TEST_F(ClauseVerbsAndSlots, CaseSlotsAdverbsAndClosing) {
  const auto pass = passes::caseSlotsAdverbsAndClosing;
  const std::string before = "0100000000";  // flag 2: the adverb goes before its verb
  // Adverbs taken out of the clause end up after a " | " separator in the verb's English. When
  // verbs are listed with commas or "və", they merge into the last verb, writing the shared "will"
  // once, so "will read, write, sing | fast" keeps only c and x. "hətta", or an adverb whose last
  // flag is 1, stays as its own word.
  runPassCases({
      {"stars dropped, case slots added", pass,
       {{"gör", "001011", "see*", "", "0011000000"}}, {"gör"}, {"001011"}, {"see [4H] [3H]"}},
      {"a slot already in the English is not added", pass,
       {{"ver", "001011", "give [3H]", "", "0011111000"}}, {"ver"}, {"001011"}, {"give [3H] [4H] [6H] [5H]"}},
      {"the closing verb joins its partner", pass,
       {{"gərək", "605", "must"}, {"gəl", "001036", "come"}}, {"gəl"}, {"001036"}, {"must come"}},
      {"an adverb into the verb's slot", pass,
       {{"tez", "005", "quickly", "", before}, {"gəl", "001011", "come zrf"}}, {"gəl"}, {"001011"},
       {"come quickly"}},
      {"an adverb before a verb without a slot", pass,
       {{"tez", "005", "quickly", "", before}, {"gəl", "001011", "come"}}, {"gəl"}, {"001011"},
       {"quickly come"}, [] { ClauseStemCodes.set(2, "come"); },
       [] { EXPECT_EQ(ClauseStemCodes[1], "quickly come"); }},
      {"an adverb after its verb", pass,
       {{"yavaş", "205", "slowly"}, {"gəzir", "001011", "walk"}, {"x", "002", "home"}},
       {"gəzir", "x"}, {"001011", "002"}, {"walk | slowly", "home"}},
      {"verbs listed with commas, shared words once", pass,
       {{"tez", "005", "fast"}, {"a", "001011", "will read", ","}, {"b", "001011", "will write", ","},
        {"c", "001011", "will sing"}, {"x", "002", "now"}},
       {"c", "x"}, {"001011", "002"}, {"will read, write, sing | fast", "now"}},
      {"verbs listed with a conjunction", pass,
       {{"tez", "005", "fast"}, {"a", "001011", "will read"}, {"və", "013", "and"}, {"b", "001011", "will write"},
        {"x", "002", "now"}},
       {"b", "x"}, {"001011", "002"}, {"will read and write | fast", "now"}},
      {"a staying adverb", pass,
       {{"hətta", "005", "even"}, {"gəl", "001011", "come"}, {"x", "002", "x"}},
       {"hətta", "gəl", "x"}, {"005", "001011", "002"}, {"even", "come", "x"}},
      {"an adverb flagged to stay", pass,
       {{"tez", "005", "fast", "", "0000000001"}, {"gəl", "001011", "come"}, {"x", "002", "x"}},
       {"tez", "gəl", "x"}, {"005", "001011", "002"}, {"fast", "come", "x"}},
      {"a folded time before a predicate", pass,
       {{"dünən", "105", "yesterday"}, {"evdə", "002032", "at home"}, {"x", "002", "x"}},
       {"evdə", "x"}, {"002032", "002"}, {"at home yesterday", "x"}},
      {"which before a noun", pass,
       {{"olmalı", "001057024", "must"}, {"ev", "002", "house"}}, {"olmalı", "ev"}, {"001057024", "002"},
       {"which must", "house"}},
      {"a saved code string comes back, a mark f gets the infinitive", pass,
       {{"gəl", "001037011", "come", "", "", "001037"}, {"oxu", "002", "read", "", "", "f"}},
       {"gəl", "oxu"}, {"001037", "001036"}, {"come", "-to read"}},
  });
}

}  // namespace
}  // namespace azen::testing
