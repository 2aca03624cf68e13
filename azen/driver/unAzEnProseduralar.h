// The clause under translation: the per-clause word arrays that the clause analysis
// fills, the word-combination rules rewrite and merge and the English synthesis reads;
// their snapshot; the analysed-word record TSoz; the compaction routines.
//
// Slot 0 of every array holds no word; slots 1..ClauseWordCount hold the words of the
// clause in order, and slot i of every array belongs to word i. Reading a slot outside
// an array gives the empty value, so a rule may look one word past either end of the
// clause; writing outside an array raises vrn::RangeError, which the stage's wrapper
// drops.
//
// The canonical argument order of the arrays (the one every stage routine, the
// compaction and the snapshot helpers keep):
//   Words, Stems, En, Codes, SuffixCodes, Marks, StemCodes, Punct, Flags, Flags2,
//   PresForms, PastForms, PartForms, IngForms, Field11, Positions, DictIndex, WordCount
#pragma once

#include "common/Checked.h"

#include <cstddef>
#include <string>
#include <utility>
#include <vector>

namespace azen {

// Slots of every per-clause array (0..199); a clause holds at most 199 words.
inline constexpr int kClauseSlots = 200;
// ClauseDictIndex has one slot more (0..200).
inline constexpr int kDictIndexSlots = 201;

// A dynamic array of slots with the checked access described above.
template <class T>
class SlotArray {
public:
  SlotArray() = default;
  explicit SlotArray(int slots) { reset(slots); }

  int size() const { return static_cast<int>(slots_.size()); }

  // The slot's value; the empty value for a slot outside the array.
  const T& operator[](int i) const {
    if (i < 0 || i >= size()) return emptyValue();
    return slots_[static_cast<std::size_t>(i)];
  }
  // The slot for writing; vrn::RangeError outside the array.
  T& at(int i) { return vrn::checkedAt(slots_, i); }
  void set(int i, T value) { at(i) = std::move(value); }

  // `slots` empty slots.
  void reset(int slots) {
    const std::size_t n = static_cast<std::size_t>(slots < 0 ? 0 : slots);
    // Clauses reset the same number of slots again and again: empty the ones there
    // in place (most are empty already) instead of assigning every one anew.
    if (slots_.size() != n) slots_.resize(n);
    for (T& v : slots_)
      if (v != T{}) v = T{};
  }
  // Keeps the slots below `slots`; new slots are empty.
  void resize(int slots) { slots_.resize(static_cast<std::size_t>(slots < 0 ? 0 : slots)); }

  friend bool operator==(const SlotArray&, const SlotArray&) = default;

private:
  static const T& emptyValue() {
    static const T empty{};
    return empty;
  }
  std::vector<T> slots_;
};

// Arrays of 8-bit strings (engine form or ASCII codes) and of UTF-16 strings.
using myarray = SlotArray<std::string>;
using mywidearray = SlotArray<std::u16string>;
using DictIndexArray = SlotArray<int>;

// One analysed Azerbaijani word (AnalyseWord, AnalyseEdgeWord).
struct TSoz {
  std::u16string word;         // the word as written, engine form widened
  std::u16string stem;         // the stem the word-form analysis found
  std::u16string english;      // dictionary field 6, or the word itself when unknown
  std::string codes;           // stem class code followed by the suffix codes
  std::string gloss;           // "  [ " + dictionary field 1 + " ]", or a label
  std::string mark;            // dictionary field 2 ("*" marks a homonym)
  std::string stemClass;       // dictionary field 3, first three digits
  std::string flags;           // dictionary field 4 with "1" appended, cut to 10
  std::string flags2;          // dictionary field 5
  std::string present;         // dictionary field 7 (irregular present or plural)
  std::string past;            // dictionary field 8
  std::string participle;      // dictionary field 9
  std::string ingForm;         // dictionary field 10
  std::string field11;         // dictionary field 11, carried with the word
  std::string suffixCodes;     // the suffix code chain; "***" without a parse

  friend bool operator==(const TSoz&, const TSoz&) = default;
};

// The shared per-clause arrays, in declaration order.
extern mywidearray ClauseWords;    // word forms (view); empty = slot to be removed
extern mywidearray ClauseStems;
extern mywidearray ClauseEn;       // English of each slot
extern myarray ClauseCodes;
extern myarray ClauseSuffixCodes;
extern myarray ClauseFlags;
extern myarray ClauseFlags2;
extern myarray ClauseMarks;
extern myarray ClauseStemCodes;
extern myarray ClausePunct;
extern myarray ClausePresForms;
extern myarray ClausePastForms;
extern myarray ClausePartForms;
extern myarray ClauseIngForms;
extern myarray ClauseField11;
extern myarray ClauseRoles;        // role labels of the synthesis
extern myarray ClausePositions;    // the word's number at the time of numbering
extern myarray ClauseSpare;        // belongs to the set; passed to no stage
extern DictIndexArray ClauseDictIndex;  // never reset between clauses
extern int ClauseWordCount;

// The snapshot the word-combination rules take at their start and the synthesis
// restores (thirteen arrays and the count).
extern mywidearray SnapWords;
extern mywidearray SnapStems;
extern mywidearray SnapEn;
extern myarray SnapCodes;
extern myarray SnapSuffixCodes;
extern myarray SnapFlags;
extern myarray SnapMarks;
extern myarray SnapStemCodes;
extern myarray SnapPunct;
extern myarray SnapPresForms;
extern myarray SnapPastForms;
extern myarray SnapIngForms;
extern myarray SnapField11;
extern int SnapWordCount;

// The Unicode forms of the words the word-form analysis did not know, in the order
// met; emptied by every clause analysis. The driver gathers each fragment's list into
// the sentence's (State.SentenceUnknownWords), which it delivers.
extern std::vector<std::u16string> UnknownWords;
// While it lives, look-ups that only ask (a shorter stem tried, the edge word of a
// joined slot) list nothing: what they add to UnknownWords goes again at its end.
// A word is listed only where the clause keeps its unknown reading.
class UnknownWordsKept {
public:
  UnknownWordsKept() : size_(UnknownWords.size()) {}
  ~UnknownWordsKept() {
    if (UnknownWords.size() > size_) UnknownWords.resize(size_);
  }
  UnknownWordsKept(const UnknownWordsKept&) = delete;
  UnknownWordsKept& operator=(const UnknownWordsKept&) = delete;

private:
  std::size_t size_;
};
// Scratch record into which the word-combination rules copy an AnalyseEdgeWord result.
extern TSoz AzEnEdgeSoz;

// References to one set of clause arrays in the canonical order, so that a helper
// can work on the shared arrays or on a stage's own.
struct ClauseArrayRefs {
  mywidearray& words;
  mywidearray& stems;
  mywidearray& en;
  myarray& codes;
  myarray& suffixCodes;
  myarray& marks;
  myarray& stemCodes;
  myarray& punct;
  myarray& flags;
  myarray& flags2;
  myarray& presForms;
  myarray& pastForms;
  myarray& partForms;
  myarray& ingForms;
  myarray& field11;
  myarray& positions;
  DictIndexArray& dictIndex;
  int& wordCount;
};

// The shared arrays above.
ClauseArrayRefs sharedClauseArrays();

// Empties the arrays of the shared set that a clause analysis resets (all but
// ClausePositions and ClauseDictIndex) to kClauseSlots slots each, ClauseWordCount
// to 0 and UnknownWords.
void ResetClauseArrays();

// Removes every slot of 1..WordCount whose word form is empty: the slots behind it
// move down by one in all seventeen arrays and WordCount drops by one. Returns the
// new count (callers may ignore it; WordCount is updated).
int CompactWordArrays(mywidearray& Words, mywidearray& Stems, mywidearray& En, myarray& Codes,
                      myarray& SuffixCodes, myarray& Marks, myarray& StemCodes, myarray& Punct,
                      myarray& Flags, myarray& Flags2, myarray& PresForms, myarray& PastForms,
                      myarray& PartForms, myarray& IngForms, myarray& Field11,
                      myarray& Positions, DictIndexArray& DictIndex, int& WordCount);
int compactWordArrays(const ClauseArrayRefs& a);
// Opens an empty slot at `at` (1..WordCount + 1): the slots from `at` on move up by one
// in every array and WordCount grows by one. False, and nothing moved, when the
// arrays hold no more slot.
bool insertWordSlot(const ClauseArrayRefs& a, int at);

// The synthesis' compaction over slots first..last: an empty word slot is removed
// by moving the slots behind it (up to `last`) down in the fifteen word arrays and
// in `Roles`, and `last` drops by one. Slots before `first` and behind the old
// `last` never move; the old last slot keeps a copy of the slot before it.
// ClausePositions and ClauseDictIndex are not moved.
void CompactSynthesisArrays(mywidearray& Words, mywidearray& Stems, mywidearray& En,
                            myarray& Codes, myarray& SuffixCodes, myarray& Marks,
                            myarray& StemCodes, myarray& Punct, myarray& Flags, myarray& Flags2,
                            myarray& PresForms, myarray& PastForms, myarray& PartForms,
                            myarray& IngForms, myarray& Field11, myarray& Roles, int& first,
                            int& last);

// Numbers the words (ClausePositions-like slot n := n in decimal for n = 1..count,
// kClauseSlots slots) of `a`.
void NumberClausePositions(const ClauseArrayRefs& a);

// The snapshot of the word-combination rules: the thirteen snapshot arrays get
// kClauseSlots slots, slots 1..count copy `a`, SnapWordCount := count.
void TakeClauseSnapshot(const ClauseArrayRefs& a);
// The synthesis' restore: slots 1..SnapWordCount of the thirteen arrays back into
// `a`, and its count from SnapWordCount. PartForms, Flags2, Positions and DictIndex
// keep what they hold.
void RestoreClauseSnapshot(const ClauseArrayRefs& a);

}  // namespace azen
