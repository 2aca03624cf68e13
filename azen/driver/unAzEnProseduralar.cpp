/*
 * Holds the shared clause arrays, their snapshot, the unknown-word list and the edge-word scratch
 * record, plus the routines that reset, compact, widen, number, snapshot and restore a set of
 * clause arrays. Most routines take a ClauseArrayRefs, so they work on the shared set from
 * sharedClauseArrays or on a stage's own arrays. Every shifting routine moves the same slot index
 * through all its arrays together, so slot i of each array still describes word i.
 * TakeClauseSnapshot copies slots 1..wordCount aside, and RestoreClauseSnapshot writes them back
 * and resets the count.
 */
#include "azen/driver/unAzEnProseduralar.h"

#include <string>

namespace azen {

mywidearray ClauseWords;
mywidearray ClauseStems;
mywidearray ClauseEn;
myarray ClauseCodes;
myarray ClauseSuffixCodes;
myarray ClauseFlags;
myarray ClauseFlags2;
myarray ClauseMarks;
myarray ClauseStemCodes;
myarray ClausePunct;
myarray ClausePresForms;
myarray ClausePastForms;
myarray ClausePartForms;
myarray ClauseIngForms;
myarray ClauseField11;
myarray ClauseRoles;
myarray ClausePositions;
myarray ClauseSpare;
DictIndexArray ClauseDictIndex;
int ClauseWordCount = 0;

mywidearray SnapWords;
mywidearray SnapStems;
mywidearray SnapEn;
myarray SnapCodes;
myarray SnapSuffixCodes;
myarray SnapFlags;
myarray SnapMarks;
myarray SnapStemCodes;
myarray SnapPunct;
myarray SnapPresForms;
myarray SnapPastForms;
myarray SnapIngForms;
myarray SnapField11;
int SnapWordCount = 0;

std::vector<std::u16string> UnknownWords;
TSoz AzEnEdgeSoz;

}  // namespace azen

namespace {

// Slot `to` takes the value of slot `from` (the empty value when `from` lies outside).
template <class T>
void moveSlot(azen::SlotArray<T>& a, int to, int from) {
  // The value is copied because operator[] returns a const reference, possibly to the shared empty
  // value. So shifting from slot wordCount+1 pulls an empty value into the old last slot.
  T value = a[from];
  a.set(to, std::move(value));
}

// The fold applies moveSlot to each array in argument order; if a write throws on one array, the
// arrays before it have already moved.
template <class... Arrays>
void moveSlotIn(int to, int from, Arrays&... arrays) {
  (moveSlot(arrays, to, from), ...);
}

template <class T>
void copySlots(const azen::SlotArray<T>& from, azen::SlotArray<T>& to, int count) {
  // Slot 0 is never copied; a count reaching past the target's size throws at the first missing
  // slot.
  for (int i = 1; i <= count; ++i) to.set(i, from[i]);
}

}  // namespace

azen::ClauseArrayRefs azen::sharedClauseArrays() {
  // The initializers must follow the member order of ClauseArrayRefs, not the declaration order
  // above (marks comes before flags here); ClauseRoles and ClauseSpare are not part of the set.
  return {ClauseWords,     ClauseStems,     ClauseEn,        ClauseCodes,   ClauseSuffixCodes,
          ClauseMarks,     ClauseStemCodes, ClausePunct,     ClauseFlags,   ClauseFlags2,
          ClausePresForms, ClausePastForms, ClausePartForms, ClauseIngForms, ClauseField11,
          ClausePositions, ClauseDictIndex, ClauseWordCount};
}

void azen::ResetClauseArrays() {
  for (mywidearray* a : {&ClauseWords, &ClauseStems, &ClauseEn}) a->reset(kClauseSlots);
  // ClauseRoles is reset here although no ClauseArrayRefs reaches it; ClausePositions and
  // ClauseSpare are left as they are.
  for (myarray* a : {&ClauseCodes, &ClauseSuffixCodes, &ClauseFlags, &ClauseFlags2, &ClauseMarks,
                     &ClauseStemCodes, &ClausePunct, &ClausePresForms, &ClausePastForms,
                     &ClausePartForms, &ClauseIngForms, &ClauseField11, &ClauseRoles})
    a->reset(kClauseSlots);
  // The dictionary index keeps its values from clause to clause; it only needs its slots.
  if (ClauseDictIndex.size() < kDictIndexSlots) ClauseDictIndex.resize(kDictIndexSlots);
  ClauseWordCount = 0;
  UnknownWords.clear();
}

int azen::compactWordArrays(const ClauseArrayRefs& a) {
  int i = 1;
  // Each removal lowers the count, so the walk ends after at most count steps.
  while (i <= a.wordCount) {
    // After a removal i is not advanced, so a run of empty slots is removed one by one. For
    // example, with "a","","","b" and count 4, the loop ends with "a","b" and count 2.
    if (!a.words[i].empty()) {
      ++i;
      continue;
    }
    for (int j = i; j <= a.wordCount; ++j)
      moveSlotIn(j, j + 1, a.words, a.stems, a.en, a.codes, a.suffixCodes, a.marks, a.stemCodes,
                 a.punct, a.flags, a.flags2, a.presForms, a.pastForms, a.partForms, a.ingForms,
                 a.field11, a.positions, a.dictIndex);
    --a.wordCount;
  }
  return a.wordCount;
}

bool azen::insertWordSlot(const ClauseArrayRefs& a, int at) {
  // Slot wordCount+1 must exist to receive the top word. With 200 slots, count 198 is accepted,
  // but count 199 returns false.
  if (at < 1 || at > a.wordCount + 1 || a.wordCount + 1 >= a.words.size()) return false;
  // The shift runs from the top down, so each slot is copied before the one below overwrites it.
  for (int j = a.wordCount; j >= at; --j)
    moveSlotIn(j + 1, j, a.words, a.stems, a.en, a.codes, a.suffixCodes, a.marks, a.stemCodes,
               a.punct, a.flags, a.flags2, a.presForms, a.pastForms, a.partForms, a.ingForms,
               a.field11, a.positions, a.dictIndex);
  // The new slot keeps the position and dictionary set of the word it stands before.
  for (mywidearray* w : {&a.words, &a.stems, &a.en}) w->set(at, {});
  for (myarray* s : {&a.codes, &a.suffixCodes, &a.marks, &a.stemCodes, &a.punct, &a.flags,
                     &a.flags2, &a.presForms, &a.pastForms, &a.partForms, &a.ingForms, &a.field11})
    s->set(at, {});
  ++a.wordCount;
  return true;
}

int azen::CompactWordArrays(mywidearray& Words, mywidearray& Stems, mywidearray& En,
                            myarray& Codes, myarray& SuffixCodes, myarray& Marks,
                            myarray& StemCodes, myarray& Punct, myarray& Flags, myarray& Flags2,
                            myarray& PresForms, myarray& PastForms, myarray& PartForms,
                            myarray& IngForms, myarray& Field11, myarray& Positions,
                            DictIndexArray& DictIndex, int& WordCount) {
  return compactWordArrays({Words, Stems, En, Codes, SuffixCodes, Marks, StemCodes, Punct, Flags,
                            Flags2, PresForms, PastForms, PartForms, IngForms, Field11, Positions,
                            DictIndex, WordCount});
}

void azen::CompactSynthesisArrays(mywidearray& Words, mywidearray& Stems, mywidearray& En,
                                  myarray& Codes, myarray& SuffixCodes, myarray& Marks,
                                  myarray& StemCodes, myarray& Punct, myarray& Flags,
                                  myarray& Flags2, myarray& PresForms, myarray& PastForms,
                                  myarray& PartForms, myarray& IngForms, myarray& Field11,
                                  myarray& Roles, int& first, int& last) {
  // A negative first is clamped to 0, so slot 0 is also tested for an empty word.
  int i = first < 0 ? 0 : first;
  while (i <= last) {
    if (!Words[i].empty()) {
      ++i;
      continue;
    }
    // Role labels move with their words, so that a label read by slot after a
    // compaction still belongs to the word it was written for.
    for (int j = i; j < last; ++j)
      moveSlotIn(j, j + 1, Words, Stems, En, Codes, SuffixCodes, Marks, StemCodes, Punct, Flags,
                 Flags2, PresForms, PastForms, PartForms, IngForms, Field11, Roles);
    --last;
  }
}

void azen::NumberClausePositions(const ClauseArrayRefs& a) {
  // Slots above wordCount keep whatever they held; count 3 gives "1","2","3" in slots 1..3.
  if (a.positions.size() != kClauseSlots) a.positions.resize(kClauseSlots);
  for (int n = 1; n <= a.wordCount; ++n) a.positions.set(n, std::to_string(n));
}

namespace {

// Each array of the snapshot with the clause array it copies, in one place.
template <class Visit>
void forEachSnapshotPair(const azen::ClauseArrayRefs& a, Visit visit) {
  using namespace azen;
  // PartForms, Flags2, Positions and DictIndex have no snapshot array. The clause array is always
  // passed first, so a lambda picks the copy direction by which parameter it makes const.
  visit(a.words, SnapWords);
  visit(a.stems, SnapStems);
  visit(a.en, SnapEn);
  visit(a.codes, SnapCodes);
  visit(a.suffixCodes, SnapSuffixCodes);
  visit(a.flags, SnapFlags);
  visit(a.marks, SnapMarks);
  visit(a.stemCodes, SnapStemCodes);
  visit(a.punct, SnapPunct);
  visit(a.presForms, SnapPresForms);
  visit(a.pastForms, SnapPastForms);
  visit(a.ingForms, SnapIngForms);
  visit(a.field11, SnapField11);
}

}  // namespace

void azen::TakeClauseSnapshot(const ClauseArrayRefs& a) {
  const int count = a.wordCount;
  forEachSnapshotPair(a, [count](const auto& clause, auto& snap) {
    // Resetting first empties snapshot slots above count that are left from an earlier, longer
    // clause.
    snap.reset(kClauseSlots);
    copySlots(clause, snap, count);
  });
  SnapWordCount = count;
}

void azen::RestoreClauseSnapshot(const ClauseArrayRefs& a) {
  const int count = SnapWordCount;
  // Clause slots above the snapshot count keep their current values; only slots 1..count are
  // overwritten.
  forEachSnapshotPair(a, [count](auto& clause, const auto& snap) { copySlots(snap, clause, count); });
  // The count is set only after every copy succeeds, so a throwing copy leaves the old count in
  // place.
  a.wordCount = count;
}
