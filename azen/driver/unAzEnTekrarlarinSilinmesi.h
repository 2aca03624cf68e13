// Removal of repeated words from a finished English sentence.
#pragma once

#include <string>

namespace azen {

// The longest run of words that counts as a repetition. Runs the clause stages repeat
// by mistake are a few words long; a longer run that follows itself is text the user
// repeated, and the bound keeps the cleaning linear in the length of the sentence.
inline constexpr int kLongestRepeatedRun = 48;

// First drops one copy of every run of words that follows itself, until none is
// left; then drops both copies of a run whose first word stands once with and once
// without a leading hyphen. Words compare without regard to letter case; a final
// full stop stays at the end. `text` is UTF-16 English.
//
// `sourceRepeats` repetitions are the source's own and stay: the first that many
// found are kept (CountRepetitions of the source sentence), so a name the user wrote
// three times in a row, or "çox çox", keeps its copies in the English.
//
// `typed`, when given, is the source sentence: a copy goes only when the English keeps
// every number of it (digits joined by single separators, "1 000" being two) at least
// as often as the source holds it, so the user's "7 7-yə" or "1 000 000" keeps every
// group, whatever the English put around them.
void RemoveRepetitions(std::u16string& text, int sourceRepeats = 0, const std::u16string* typed = nullptr);

// How many copies the first pass would drop from `text` (any UTF-16 text: the
// Azerbaijani sentence as typed, compared in the same way).
int CountRepetitions(const std::u16string& text);

}  // namespace azen
