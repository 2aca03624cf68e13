// Cutting a sentence into clauses: the sentence's words with their code strings, the
// verb forms that close a clause made explicit, the clause split, the comma pieces,
// the clause prefix, and the analysis of a phrase's edge word.
#pragma once

#include "azen/driver/unAzEnProseduralar.h"

#include <string>
#include <string_view>

namespace azen {

// Slots of the sentence word arrays (1..200; slot 0 unused).
inline constexpr int kSentenceSlots = 201;
inline constexpr int kMaxSentenceWords = 200;

// The sentence's words (8-bit), the comma each carried, its code string (the clause
// split removes codes from it) and a second copy that keeps them.
extern myarray SentenceWords;
extern myarray SentencePunct;
extern myarray SentenceCodes;
extern myarray SentenceFullCodes;
extern int SentenceWordCount;

// Fills SentenceWords and SentencePunct from slot 1 (words cut at blanks, a trailing
// comma split off). Words past the 200th are not kept.
void SplitWords(std::string_view sentence);
// The number of leading non-empty entries of SentenceWords.
int CountSentenceWords();
// Analyses one word (8-bit) into `record`.
void AnalyseWord(std::string_view word, TSoz& record);
// Empties the clause lists, splits and analyses the words, normalises their codes.
void AnalyseSentenceWords(std::string_view sentence);
// Inserts the conjunction word after verb forms that close a clause inside the sentence.
void MarkPredicates();
// The word (8-bit) closes a clause of a text that lacks its stops: a form the
// predicate table holds, with no comma after it and no conjunction ("və", "yaxud",
// "ki") as the next word `next`.
bool EndsRunOnClause(std::string_view word, std::string_view next);
// True when the text (8-bit), lower-cased, is a key of a domain dictionary.
bool IsDictionaryPhrase(std::string_view text);

// Cuts the analysed sentence into State.SentenceClauses and State.ClauseSeparators.
void SplitIntoClauses();
// False for an empty text; true when it is longer than 70 characters (starting with a
// letter of the form) or 100 (otherwise).
bool IsLongPiece(std::string_view text);
// The two code strings share their first three and their last three characters.
bool SameEdgeCodes(std::string_view a, std::string_view b);

// Cuts long stretches between commas out of `clause` (a view); the English of the last
// cut one that a dictionary knows comes back as `leadIn` followed by ", ".
void CommaPieces(std::u16string& clause, std::u16string& leadIn);
// Splits a list marker off `clause` (a view) into `prefix` (Latin letters and digits).
void ClausePrefix(std::u16string& clause, std::u16string& prefix);
// Where the ")" of the list marker that opens `clause` (a view) stands: one token of a
// few characters before ") " ("ş) ", "iv) "), no "(" before it; npos when there is none.
std::size_t ListMarkerBracket(const std::u16string& clause);
// Analyses the first ('f'), the last ('l') or the whole (any other) word of `phrase`
// (8-bit) into `record`; an empty phrase leaves the record as it was.
void AnalyseEdgeWord(std::string_view phrase, char selector, TSoz& record);

}  // namespace azen
