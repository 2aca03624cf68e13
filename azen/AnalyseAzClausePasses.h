// The passes of the clause analysis, one function each, in the order the frame runs
// them (AnalyseAzClause.cpp). Declared here so that a test can run one pass on a
// clause it built.
#pragma once

#include "azen/AzClauseKit.h"

#include <string>
#include <string_view>
#include <vector>

namespace azen::passes {

using kit::ClauseView;

// Most words a clause holds (slots 1..199). Words beyond it stay in the last slot.
inline constexpr int kMaxClauseWords = kClauseSlots - 1;

// ---- the clause text, before it is split ----
// Enclitic particles dropped, paired conjunctions normalised; the text comes back
// trimmed with one blank at its end. 8-bit text in and out.
std::string rewriteClauseText(std::string text);
// The number of words of the rewritten text (its blanks; 0 for an empty text).
int countClauseWords(std::string_view text);

// ---- word analysis ----
// Cuts the words off `text` into slots 1..n of the clause and analyses each.
void analyseClauseWords(ClauseView& c, std::string text);

// ---- numbers, dates and clock times ----
void decimalPoints(ClauseView& c);
void numberRanges(ClauseView& c);
void datesAndClockTimes(ClauseView& c);
bool IsDateText(std::string_view text);
bool IsClockTime(std::string_view text);

// ---- lexical passes ----
void possessorCodes(ClauseView& c);
void obligationConstruction(ClauseView& c);
void segmentPlaceholders(ClauseView& c);
void backslashNames(ClauseView& c);
void homonymousNumbers(ClauseView& c);
void multiWordEntries(ClauseView& c);

// ---- homonym readings chosen by marks ----
void markLBeforeFlaggedWord(ClauseView& c);
void markLWithWordsBefore(ClauseView& c);
void noun054AsAttribute(ClauseView& c);
void markOneOnSuffixedWord(ClauseView& c);
void markHBeforeClasses(ClauseView& c);
void markA(ClauseView& c);
void markB(ClauseView& c);
void markC(ClauseView& c);
void markComma(ClauseView& c);
void markHOnLastWord(ClauseView& c);
void markHOnOtherWords(ClauseView& c);
void markF(ClauseView& c);
void markDBeforeVerb(ClauseView& c);

// ---- lexical rules ----
void particleAfter070(ClauseView& c);
void timeQualifiers(ClauseView& c);
void ages(ClauseView& c);
void namedAfter(ClauseView& c);
void locativePronoun(ClauseView& c);
void comparativeAndSuperlative(ClauseView& c);
void attributeBeforePronoun(ClauseView& c);
void closingLexicalRewrites(ClauseView& c);

// ==== Clause patterns, phase-E merges and rewrites, dates and times of day ====

// ---- clause patterns ----
// Possessive determiners from the clause pattern; the particle that patterns skip
// dropped.
void possessiveDeterminers(ClauseView& c);
// Possessed codes read as object codes, genitives after the anchor word as possessed,
// a clause-final attribute as a noun.
void suffixCodePatterns(ClauseView& c);

// ---- coordination marks, the additive particle and have-constructions ----
// Marks of coordinated words, by slot (0..200): words with a comma or an inserted
// "and" between them, or a bridge word ("004", "006", "001061", "001022") before the
// second.
using CoordinationMarks = std::vector<bool>;
enum class Coordinated {
  SamePossessedCodes,  // equal code strings that hold "053"
  SameClass,           // equal code strings or the same class
};
CoordinationMarks coordinationMarks(const ClauseView& c, Coordinated alikeBy);
void additiveParticle(ClauseView& c);
void haveConstructions(ClauseView& c, const CoordinationMarks& marks);
void additiveParticleAndHave(ClauseView& c);

// ---- numbers in words and frequencies ----
void numbersInWords(ClauseView& c);
void frequencies(ClauseView& c);
void numbersAndFrequencies(ClauseView& c);  // the two above, in this order

// ---- comparison, superlative and modal merges ----
void comparisonAndModals(ClauseView& c);

// ---- closing code rewrites ----
void closingCodeRewrites(ClauseView& c);

// ---- dates ----
// Folds every date around a month word into one slot; returns the cycles it made
// (bounded by the number of words plus one).
int foldDates(ClauseView& c);
void dates(ClauseView& c);

// ---- times of day ----
void timesOfDay(ClauseView& c);

}  // namespace azen::passes
