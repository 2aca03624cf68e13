// The rule toolkit of the clause analysis. Every pass of the analysis is a short
// rule over these helpers: a view of the clause slots, code and text tests, table
// access, readings, slot actions, loop forms, a runner for rows of code rewrites and
// a builder for clause patterns.
//
// Slot policy: a read outside the arrays (or past a string's end) gives the empty
// value, so a rule may look past either end of the clause or test a digit a short
// flag string lacks (it tests false). A write outside the arrays raises
// vrn::RangeError; the stage wrapper drops it.
#pragma once

#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProseduralar.h"

#include <functional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vrn {
class TCommonTable;
}

namespace azen::kit {

// ---- the clause ----

// The clause arrays as the passes see them: Azerbaijani arrays (words, stems) as
// 8-bit text, English as UTF-16, every other array as it is stored.
class ClauseView {
public:
  explicit ClauseView(const ClauseArrayRefs& arrays) : a_(arrays) {}

  const ClauseArrayRefs& arrays() const { return a_; }
  int n() const { return a_.wordCount; }

  std::string word(int i) const;   // 8-bit
  std::string stem(int i) const;   // 8-bit
  const std::u16string& en(int i) const { return a_.en[i]; }
  const std::string& codes(int i) const { return a_.codes[i]; }
  const std::string& suffixCodes(int i) const { return a_.suffixCodes[i]; }
  const std::string& stemCodes(int i) const { return a_.stemCodes[i]; }
  const std::string& mark(int i) const { return a_.marks[i]; }
  const std::string& punct(int i) const { return a_.punct[i]; }
  const std::string& flags(int i) const { return a_.flags[i]; }
  const std::string& flags2(int i) const { return a_.flags2[i]; }
  const std::string& pastForm(int i) const { return a_.pastForms[i]; }
  const std::string& partForm(int i) const { return a_.partForms[i]; }
  int dictIndex(int i) const { return a_.dictIndex[i]; }

  // The k-th character (1-based) of the flags; '\0' when the string is shorter.
  char flag(int i, int k) const;
  char flag2(int i, int k) const;
  bool markIs(int i, std::string_view m) const { return mark(i) == m; }
  bool commaAfter(int i) const { return punct(i) == ","; }

  void setWord(int i, std::string_view word8);
  void setStem(int i, std::string_view stem8);
  void setEn(int i, std::u16string_view english) { a_.en.set(i, std::u16string(english)); }
  void setCodes(int i, std::string_view c) { a_.codes.set(i, std::string(c)); }
  void setSuffixCodes(int i, std::string_view c) { a_.suffixCodes.set(i, std::string(c)); }
  void setStemCodes(int i, std::string_view c) { a_.stemCodes.set(i, std::string(c)); }
  void setMark(int i, std::string_view m) { a_.marks.set(i, std::string(m)); }
  void clearMark(int i) { a_.marks.set(i, {}); }
  void setPunct(int i, std::string_view p) { a_.punct.set(i, std::string(p)); }
  void setFlags(int i, std::string_view f) { a_.flags.set(i, std::string(f)); }
  void setFlags2(int i, std::string_view f) { a_.flags2.set(i, std::string(f)); }
  void appendCode(int i, std::string_view code) { a_.codes.at(i) += code; }
  // Every `from` in the code string replaced by `to`.
  void rewriteCodes(int i, std::string_view from, std::string_view to);

  // Clear: the slot's word emptied, which marks it for removal.
  void clear(int i) { a_.words.set(i, {}); }
  // Removes the cleared slots of 1..n from every array; returns the new count.
  int compact() { return compactWordArrays(a_); }
  // Merge: slot `from` joins slot `into` (word forms joined by a blank in slot order),
  // `into` takes `english`, `from` is cleared and the arrays compacted.
  void mergeInto(int from, int into, std::u16string_view english);

private:
  ClauseArrayRefs a_;
};

// A noun naming a person (second flag digit 2: a person or a female person).
bool namesAPerson(const ClauseView& c, int i);
// A name: a word the dictionary lacks (most often a person's name), or one whose English
// is written with a capital (places, months, days; "the Caucasus" too).
bool isNameWord(const ClauseView& c, int i);

// ---- code strings ----

std::string_view firstN(std::string_view codes, std::size_t n);
inline std::string_view classOf(std::string_view codes) { return firstN(codes, 3); }
// The last three characters (the whole string when shorter).
std::string_view lastCode(std::string_view codes);
inline bool holds(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
// A blank, `part` and a blank occur in the blank-bounded `list`.
bool inList(std::string_view list, std::string_view part);
// Every `part` removed (replace-all with nothing).
std::string removeAll(std::string_view text, std::string_view part);
// Has the string codes after its stem class (suffixes)?
inline bool hasSuffixCodes(std::string_view codes) { return codes.size() > 3; }
// The codes after the class, three digits each, tested one by one (never a match
// across two codes): one of them is `code`; one of them is in the blank-bounded
// `list`; every one of them is in it (false for a tail that is no whole codes).
bool hasSuffixCode(std::string_view codes, std::string_view code);
bool suffixCodesHoldAny(std::string_view codes, std::string_view list);
bool suffixCodesAllIn(std::string_view codes, std::string_view list);

// The verb code strings many rules test, blank-bounded.
inline constexpr std::string_view kVerbList = codes::kVerbCodeList;
inline bool inVerbList(std::string_view part) { return inList(kVerbList, part); }
inline bool verbListHolds(std::string_view part) { return holds(kVerbList, part); }

// ---- text ----

// Is the byte one of the capitals (192..223) or small letters (224..255) of the form?
bool isFormCapital(char byte);
bool isFormSmall(char byte);
// The ordinal ending of a whole number in English: "st", "nd", "rd" by the last
// digit, "th" for 11, 12, 13 (by the last two digits) and every other number.
std::string_view englishOrdinalSuffix(std::string_view number);
// An existence word without the past joined to it ("var idi" is read as "var"); other
// words as they are (8-bit form).
std::string withoutExistencePast(const std::string& word8);
// The English without the stars that mark its inflecting word.
std::u16string withoutStars(std::u16string english);
// ASCII text as UTF-16 and back (English literals of the rules).
std::u16string ascii16(std::string_view ascii);
// The first `n` bytes (all when shorter) and the rest.
std::string_view headOf(std::string_view s, std::size_t n);
std::string_view tailAfter(std::string_view s, std::size_t n);
// A decimal integer made of digits only; -1 for an empty, signed or unreadable text.
int decimalOrMinusOne(std::string_view digits);

// ---- word analysis (through replaceable services) ----

// One reading of a word form as the dictionary analysis gives it.
struct WordReading {
  std::string stem;        // 8-bit
  std::u16string english;
  std::string gloss, mark, stemClass, flags, flags2;
  std::string present, past, participle, ingForm, lastField;
  int dictIndex = 0;
  // Found in a dictionary (a dictionary reading carries 11 flag digits).
  bool found() const;
};

// The dictionary routines the passes call. By default the engine's own; a test may
// install others for one clause with ScopedWordServices.
struct WordServices {
  std::function<WordReading(const std::string& word8, int dictIndex)> analyse;
  // The suffix part's codes; `stemClass` (may be empty) picks the reading of a form
  // two chains share.
  std::function<std::string(std::string_view suffixPart, std::string_view stemClass)> parseSuffixes;
  std::function<bool(std::string_view key, int& index, std::string_view rest)> lookUp;
  // The first ('f') or last ('l') word of a phrase analysed into a word record.
  std::function<void(std::string_view phrase, char selector, TSoz& record)> edgeWord;
};
const WordServices& wordServices();
class ScopedWordServices {
public:
  explicit ScopedWordServices(WordServices services);
  ~ScopedWordServices();
  ScopedWordServices(const ScopedWordServices&) = delete;
  ScopedWordServices& operator=(const ScopedWordServices&) = delete;

private:
  WordServices saved_;
};

WordReading analyseWord(const std::string& word8, int dictIndex = 0);
// The same for a look-up that only asks (a shorter stem, another reading tried): an
// unknown text is not listed among the clause's unknown words.
WordReading probeWord(const std::string& word8, int dictIndex = 0);
std::string parseSuffixes(std::string_view suffixPart, std::string_view stemClass = {});

// Writes a reading into slot i: stem, English, mark, stem class, flags and flags2
// (cut to their kept lengths), forms, last field and dictionary set.
void putReading(ClauseView& c, int i, const WordReading& r);

// ---- tables ----

// The homonym table of dictionary set `set`; nullptr for a set that does not exist.
vrn::TCommonTable* homonymTable(int set);
// Locates `key` in that table (false when there is none).
bool homonymHas(int set, std::string_view key);

enum class MarkAfterReading { Clear, FromRecord };
// The homonym reading of slot i from the record `homonymHas` made current: stem,
// codes, stem codes, English, flags, flags2, forms and last field; the mark cleared
// or taken from the record; with `suffixesBack`, the word form's part after the new
// stem parsed and appended to the codes.
void takeHomonymReading(ClauseView& c, int i, MarkAfterReading mark, bool suffixesBack);
// `takeHomonymReading` when the set's homonym table has `key`; true when it had.
bool readHomonym(ClauseView& c, int i, std::string_view key, MarkAfterReading mark,
                 bool suffixesBack);
// Re-analysis of slot i with a stem one character shorter than its own.
void reanalyseShorterStem(ClauseView& c, int i);

// ---- loop forms ----

// body(i) for i = from..to, the bound fixed before the walk (a merge inside lowers
// the count, the walk still visits the slots past it). Returns whether any body
// call returned true.
bool walk(int from, int to, const std::function<bool(int)>& body);
// A walk repeated while it changes something, at most `maxWalks` times: every merge
// removes a slot, so a clause of n words needs at most n + 1 walks.
int untilStable(int maxWalks, const std::function<bool()>& oneWalk);

// ---- rows of code rewrites ----

enum class CodeTest { Is, Holds, FirstN, LastIs, ClassIs };
enum class CodeAction { Set, Rewrite };
struct CodeRule {
  CodeTest test;
  std::string_view when;  // the text the test compares
  std::string_view from;  // Rewrite: replaced text; Set: unused
  std::string_view to;    // Rewrite: its replacement; Set: the new code string
  CodeAction action;
};
bool codeRuleApplies(const CodeRule& rule, std::string_view codes);
// Each row in order over slots 1..n; returns the number of slots changed.
int runCodeRules(ClauseView& c, std::span<const CodeRule> rules);

// ---- clause patterns ----

// A clause pattern: tokens joined by single blanks, trimmed, as the pattern tables
// key them; and the place numbers a table row gives for it.
class PatternBuilder {
public:
  void append(std::string_view token);
  const std::string& key() const { return key_; }
  // Place numbers of a table cell: blank-separated decimal items; an item that is no
  // number (or lies outside 1..maxPlace) is skipped, never an error.
  static std::vector<int> placeNumbers(std::string_view cell, int maxPlace);
  // The digit form: every digit is one place number, blanks are ignored, any other
  // character is skipped.
  static std::vector<int> digitPlaces(std::string_view cell, int maxPlace);

private:
  std::string key_;
};

}  // namespace azen::kit
