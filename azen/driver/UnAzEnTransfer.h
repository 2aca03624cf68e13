// The entry of the Azerbaijani to English direction and its text driver: sentences,
// their normalising replacements, segments between vertical bars, quotations,
// bracketed stretches, and the fragment runner through which every clause or
// stretch is translated.
#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace azen {

// The dispatcher's entry for direction 1: rebuilds the dictionary sets and runs
// TranslateAzEnText. Nothing leaves it: an error calls AzEnErrorHook and `result`
// keeps the sentences delivered before it.
void TranslateAzEn(const std::u16string& text, std::u16string& result);

// The per-text driver: cuts the text into sentences, translates and delivers each
// through the engine callbacks with its bounds, lets the message loop run after each
// and stops when State.AzEnRunning is cleared. `result` is the concatenation of the
// delivered texts. A sentence whose translation fails (memory ran out, or any other
// error leaves it) goes out as the user typed it and is recorded in
// State.SentencesGivenAsTyped; an error in the delivery ends the text.
void TranslateAzEnText(const std::u16string& text, std::u16string& result);

// The dispatcher's stop for direction 1.
void StopAzEn();

// The list marker at the front of `text` (8-bit): leading blanks, control
// characters, "*", "<", ">", the bullet and "›", then a number of at most three
// digits with ") " or ". " after it.
std::string SplitListNumber(std::string_view text);

// Translates one clause or stretch (a view): blank text comes back unchanged;
// otherwise the dictionary sets are rebuilt and the three stages run over the shared
// clause arrays. Every error is dropped but std::bad_alloc, which passes to the text
// driver; `result` is empty when the synthesis did not finish.
void TranslateAzEnFragment(const std::u16string& text, std::u16string& result);

// The three stage wrappers: each runs its stage over the shared clause arrays in the
// canonical order and drops every error (but std::bad_alloc), so the arrays keep what
// the stage wrote.
void RunAnalyseAzClause(std::string_view clause);
void RunTransferAzPhrases();
void RunSynthesiseEnClause(std::u16string& result);

// Stand-ins for the three stages of a fragment, for tests of the driver before (or
// without) the real stages: an empty member runs the real stage. The wrappers still
// drop every error a stand-in raises.
struct FragmentStages {
  std::function<void(const std::u16string& clause)> analyse;
  std::function<void()> transfer;
  std::function<void(std::u16string& result)> synthesise;
};
// Installs `stages` and returns the ones it replaces.
FragmentStages replaceFragmentStages(FragmentStages stages);

// The sentence stages on State.AzEnSentence, in the driver's order.
void ApplySentenceRewrites();      // on State.NormalisedSentence
void SplitPredicatePossible();     // on State.NormalisedSentence, after the rewrites
// Pairs of bars around a stretch translated first; bars that would leave no word of
// their own for the stretch's placeholder, or hold nothing to translate, are the
// user's and stay.
void TranslateSegments();
void MarkQuotations();
// The brackets the bracket stage cannot pair (a ")" without its "(", a "(" without its
// ")") and the square and curly ones are the user's marks: each run of them is carried
// (State.Carried), so that the word it is written against is read without it; the ")"
// of a list marker stays for the clause prefix.
void CarryLoneBrackets();
// Each bracketed stretch, the inner one first, becomes the bracket wrapper around the
// placeholder of its translation (State.Carried).
void TranslateBrackets();

}  // namespace azen
