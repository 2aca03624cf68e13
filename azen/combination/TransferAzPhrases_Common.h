// Shared pieces of the word-combination rules: the run record every rule works on,
// the code-string and word tests, and the common actions (joins, emptying,
// compaction, the swap, the table actions and the coordination steps).
//
// A rule reads a slot through the arrays' tolerant reads and writes through their
// checked writes, so a write past the 200 slots raises vrn::RangeError and ends the
// run; flag digits are read and written through checked character access as well.
#pragma once

#include "azen/driver/unAzEnProseduralar.h"

#include <string>
#include <string_view>

namespace azen::comb {

// One run of the rules: the arrays it was given and its pass flag.
struct CombRun {
  ClauseArrayRefs a;
  bool changed = true;

  int count() const { return a.wordCount; }
};

// What a rule of the per-word loop tells the loop.
enum class PairOutcome {
  Next,         // did not apply, or applied and the next rule follows for the same word
  Restart,      // compact, set changed, leave the loop: a new pass begins
  LeavePasses,  // compact, leave the loop with changed cleared: the passes end
  EndTurn,      // the turn of this word ends; the next word follows
};

// ---- code strings (tolerant: short strings give what they have) ----
std::string_view firstCode(std::string_view c);
std::string_view firstTwoCodes(std::string_view c);
std::string_view lastCode(std::string_view c);
std::string_view lastTwoCodes(std::string_view c);
// First code followed by last code.
std::string firstLastCode(std::string_view c);
// Plain substring test; an empty needle is never found.
bool has(std::string_view s, std::string_view needle);
bool has(std::u16string_view s, std::u16string_view needle);
// " " + item + " " occurs in the blank-padded list.
bool inList(std::string_view item, std::string_view list);
// Every `from` in `s` becomes `to` (an empty `from` changes nothing).
void replaceIn(std::string& s, std::string_view from, std::string_view to);
void replaceIn(std::u16string& s, std::u16string_view from, std::u16string_view to);
// The same for whole words only: `from` is replaced where no letter or digit stands
// right before it or right after it ("my" in "my book", not in "army" or "hour").
void replaceWholeWords(std::u16string& s, std::u16string_view from, std::u16string_view to);
// The code string without its last code, followed by `code`.
std::string withLastCode(std::string_view c, std::string_view code);
// c with every "037" and then every "057" removed.
std::string without037057(std::string_view c);
// CodeInTail as a value.
std::string tail(std::string_view c, std::string_view code);
// Flag digit n (1-based) of a flag string; vrn::RangeError past its end.
char flagDigit(const std::string& flags, int n);
// Flag digit n of slot k, or 0 for a slot past the clause's last word: a rule that
// runs in the same turn after a compaction without a restart reads such a slot, whose
// flags were emptied. A slot of the clause is read as flagDigit reads it.
char slotFlagDigit(const CombRun& r, int k, int n);
void setFlagDigit(myarray& flags, int slot, int n, char digit);

// ---- words ----
// The word form of slot k in the 8-bit form, and lower-cased by the code page.
std::string word8(const CombRun& r, int k);
std::string lower8(const CombRun& r, int k);
// The word of slot k (padded) is in the 8-bit list.
bool wordInList(const CombRun& r, int k, std::string_view list);
// Slot k is the "and" the coordination inserted, standing for a joining word of its list.
bool isJoiningWord(const CombRun& r, int k);
// `key` is a predicate of the predicate table.
bool inXeber(std::string_view key);
// The first character of slot k's word form is one of `letters`.
bool startsWithOneOf(const CombRun& r, int k, std::string_view letters);
// ASCII English into UTF-16.
std::u16string en(std::string_view ascii);

// ---- common actions ----
void emptySlot(CombRun& r, int k);
void compact(CombRun& r);
// Join slot a into slot b with J (word forms and English in clause order).
void join(CombRun& r, int a, int b, std::u16string_view J);
// As join, but slot b keeps its word form.
void joinEnglish(CombRun& r, int a, int b, std::u16string_view J);
// Slots a and b into c, word forms and English in clause order.
void join3(CombRun& r, int a, int b, int c, std::u16string_view J);
// Twelve arrays exchange slots k and k+1; marks, punctuation, second flags,
// positions and dictionary index stay with the position.
void swapWithNext(CombRun& r, int k);
// Code string := field 2 + field 3 of the code-pair record found, suffix codes :=
// field 3 (codesOnly: the code string alone).
void tsbsonRecode(CombRun& r, int k, bool codesOnly = false);
// The function-word table's field 1 (plus `glue`) before slot k's English when its
// whole code string is found; true when found.
bool azinPrefix(CombRun& r, int k, std::u16string_view glue = u" ");
// The English a case puts before the noun in slot k (the verb-form table's field 1),
// without its closing "the" when the noun's English opens with its own article.
std::u16string caseWordsBefore(const CombRun& r, int k, std::u16string words);
// The English the first verb after slot k in its clause part gives a complement in the
// case `mark` names (CaseComplementEnglish), `fallback` when no verb follows.
std::u16string verbCaseEnglish(const CombRun& r, int k, std::string_view mark, std::u16string_view fallback);
// Every `code` removed from slot k's code string and suffix codes.
void removeCode(CombRun& r, int k, std::string_view code);
// "our ", "your ", "my " before the English for the codes 044, 098, 086.
void possessiveMarks(CombRun& r, int k);
// The seven coordination steps at slot i; true when one fired (the caller restarts).
bool coordinationSteps(CombRun& r, int i);

}  // namespace azen::comb
