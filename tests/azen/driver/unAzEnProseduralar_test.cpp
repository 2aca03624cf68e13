/*
 * Tests for the per-word clause arrays: the bounds rules of the slot arrays, and the operations
 * that close, open, compact and restore slots across all the parallel arrays together. The arrays
 * and ClauseWordCount are shared state, so each test first empties them with ResetClauseArrays and
 * resets ClausePositions on its own before filling slots. Words sit in slots from 1 up. tagSlot
 * writes a string into every array that names both the array and the word, and tagsOf reads those
 * strings back in the same order as expectedTags builds them. That way a slot that moved in one
 * array but stayed put in another shows up as a mismatch.
 */
#include "AzEnBuilders.h"

#include "azen/driver/unAzEnProseduralar.h"

#include "common/Errors.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

// Slot 199 takes a write and slot 200 throws, so writes are bounded at 199. Reads at 200 or -1
// give the empty value instead of throwing, while at(-1) throws; DictIndexArray reads 0 even far
// outside, at 500.
TEST(AzEnSlotArray, ReadsOutsideGiveTheEmptyValueWritesOutsideThrow) {
  myarray a(kClauseSlots);
  a.set(199, "last");
  EXPECT_EQ(a[199], "last");
  EXPECT_EQ(a[200], "");
  EXPECT_EQ(a[-1], "");
  EXPECT_THROW(a.set(200, "x"), vrn::RangeError);
  EXPECT_THROW(a.at(-1), vrn::RangeError);
  DictIndexArray d(kDictIndexSlots);
  EXPECT_EQ(d[500], 0);
  d.set(200, 3);
  EXPECT_EQ(d[200], 3);
}

// Writes into every one of the seventeen arrays of slot i a value naming the array
// and the word, so that a slot that moved in one array but not in another shows.
void tagSlot(int i, const std::string& w) {
  // Each tag is a prefix on the word, for example tagSlot(3, "w3") gives ClauseStems[3] = "sw3",
  // ClauseCodes[3] = "cw3" and ClauseDictIndex[3] = 103.
  const std::u16string v = u16(w);
  ClauseWords.set(i, v);
  ClauseStems.set(i, u"s" + v);
  ClauseEn.set(i, u"e" + v);
  for (auto [array, tag] : {std::pair{&ClauseCodes, "c"}, {&ClauseSuffixCodes, "x"},
                            {&ClauseMarks, "m"}, {&ClauseStemCodes, "sc"}, {&ClausePunct, "p"},
                            {&ClauseFlags, "f"}, {&ClauseFlags2, "f2"}, {&ClausePresForms, "pr"},
                            {&ClausePastForms, "pa"}, {&ClausePartForms, "pp"},
                            {&ClauseIngForms, "i"}, {&ClauseField11, "11"},
                            {&ClausePositions, "n"}})
    array->set(i, tag + w);
  ClauseDictIndex.set(i, 100 + i);
}

// The tags of slot i, one string.
std::string tagsOf(int i) {
  // The arrays must be joined in exactly the order expectedTags uses, or every comparison fails.
  std::string t = utf8(ClauseWords[i]) + "|" + utf8(ClauseStems[i]) + "|" + utf8(ClauseEn[i]);
  for (const myarray* a : {&ClauseCodes, &ClauseSuffixCodes, &ClauseMarks, &ClauseStemCodes,
                           &ClausePunct, &ClauseFlags, &ClauseFlags2, &ClausePresForms,
                           &ClausePastForms, &ClausePartForms, &ClauseIngForms, &ClauseField11,
                           &ClausePositions})
    t += "|" + (*a)[i];
  return t + "|" + std::to_string(ClauseDictIndex[i]);
}

// Builds the tag string that a slot should hold once the word w has landed in it, with dictIndex
// being that word's original 100 + n.
std::string expectedTags(const std::string& w, int dictIndex) {
  return w + "|s" + w + "|e" + w + "|c" + w + "|x" + w + "|m" + w + "|sc" + w + "|p" + w + "|f" +
         w + "|f2" + w + "|pr" + w + "|pa" + w + "|pp" + w + "|i" + w + "|11" + w + "|n" + w +
         "|" + std::to_string(dictIndex);
}

class CompactWordArraysTest : public AzEnEngineTest {};

TEST_F(CompactWordArraysTest, EmptiedSlotsGoInAllSeventeenArrays) {
  struct Case {
    std::vector<int> emptied;
    std::vector<std::string> left;
  };
  // Each case lists the slots whose word is blanked and the words expected in slots 1 onward
  // afterwards.
  const Case cases[] = {
      {{3}, {"w1", "w2", "w4", "w5", "w6"}},
      {{3, 4}, {"w1", "w2", "w5", "w6"}},  // two adjacent: both go
      {{1, 6}, {"w2", "w3", "w4", "w5"}},
      {{1, 2, 3, 4, 5, 6}, {}},
      {{}, {"w1", "w2", "w3", "w4", "w5", "w6"}},
  };
  for (const Case& c : cases) {
    ResetClauseArrays();
    ClausePositions.reset(kClauseSlots);
    for (int i = 1; i <= 6; ++i) tagSlot(i, "w" + std::to_string(i));
    ClauseWordCount = 6;
    for (int i : c.emptied) ClauseWords.set(i, u"");
    // Only ClauseWords is blanked; an empty word is what marks a slot for removal.
    const int count = CompactWordArrays(ClauseWords, ClauseStems, ClauseEn, ClauseCodes,
                                        ClauseSuffixCodes, ClauseMarks, ClauseStemCodes,
                                        ClausePunct, ClauseFlags, ClauseFlags2, ClausePresForms,
                                        ClausePastForms, ClausePartForms, ClauseIngForms,
                                        ClauseField11, ClausePositions, ClauseDictIndex,
                                        ClauseWordCount);
    ASSERT_EQ(count, static_cast<int>(c.left.size())) << c.emptied.size();
    ASSERT_EQ(ClauseWordCount, count);
    for (int i = 1; i <= count; ++i) {
      const std::string& w = c.left[static_cast<std::size_t>(i - 1)];
      // The expected index comes from the word's own number, so "w5" now in slot 3 must still
      // carry 105, which proves the dictionary index moved with it.
      EXPECT_EQ(tagsOf(i), expectedTags(w, 100 + std::stoi(w.substr(1)))) << "slot " << i;
    }
    // The slot behind the last word took what lay behind the words: nothing.
    EXPECT_EQ(ClauseWords[count + 1], u"") << count;
  }
}

TEST_F(CompactWordArraysTest, AFullClauseCompactsWithoutRunningPastTheArrays) {
  ResetClauseArrays();
  ClausePositions.reset(kClauseSlots);
  for (int i = 1; i <= 199; ++i) tagSlot(i, "w" + std::to_string(i));
  ClauseWordCount = 199;
  ClauseWords.set(100, u"");
  // With 199 words the arrays hold no spare slot. Blanking slot 100 shifts w101 to w199 down by
  // one, and slot 199 must come out empty.
  compactWordArrays(sharedClauseArrays());
  EXPECT_EQ(ClauseWordCount, 198);
  // w101 now in slot 100 keeps its index 100 + 101 = 201.
  EXPECT_EQ(tagsOf(100), expectedTags("w101", 201));
  EXPECT_EQ(tagsOf(198), expectedTags("w199", 299));
  EXPECT_EQ(ClauseWords[199], u"");
}

// A clause of `count` tagged words "w1" ... over emptied arrays.
void tagClause(int count) {
  ResetClauseArrays();
  ClausePositions.reset(kClauseSlots);
  for (int i = 1; i <= count; ++i) tagSlot(i, "w" + std::to_string(i));
  ClauseWordCount = count;
}

TEST_F(CompactWordArraysTest, AnInsertedSlotMovesTheWordsBehindItInAllArrays) {
  tagClause(4);
  // Opening slot 2 in four words pushes w2 to w4 into slots 3 to 5 and raises the count to 5.
  ASSERT_TRUE(insertWordSlot(sharedClauseArrays(), 2));
  EXPECT_EQ(ClauseWordCount, 5);
  EXPECT_EQ(tagsOf(1), expectedTags("w1", 101));
  for (int i = 3; i <= 5; ++i) {
    const std::string w = "w" + std::to_string(i - 1);
    EXPECT_EQ(tagsOf(i), expectedTags(w, 100 + i - 1)) << "slot " << i;
  }
  // The new slot is empty but for the position and dictionary set of its neighbour.
  EXPECT_EQ(ClauseWords[2], u"");
  EXPECT_EQ(ClauseCodes[2], "");
  EXPECT_EQ(ClauseFlags2[2], "");
  // The new slot takes the position and dictionary index of the word that was in slot 2 (w2), and
  // every other array is left empty.
  EXPECT_EQ(ClausePositions[2], "nw2");
  EXPECT_EQ(ClauseDictIndex[2], 102);
  // After the last word, too.
  ASSERT_TRUE(insertWordSlot(sharedClauseArrays(), 6));
  EXPECT_EQ(ClauseWordCount, 6);
  EXPECT_EQ(tagsOf(5), expectedTags("w4", 104));
}

TEST_F(CompactWordArraysTest, NoSlotIsInsertedIntoFullArraysOrOutsideTheWords) {
  tagClause(199);
  // With 199 words there is no room, so the call returns false and leaves every slot untouched.
  EXPECT_FALSE(insertWordSlot(sharedClauseArrays(), 1));
  EXPECT_EQ(ClauseWordCount, 199);
  EXPECT_EQ(tagsOf(1), expectedTags("w1", 101));
  EXPECT_EQ(tagsOf(199), expectedTags("w199", 299));
  ClauseWordCount = 3;
  // With a count of 3, slot 0 and slot 5 are refused, while slot 4 (count + 1) would be accepted,
  // as the test above shows.
  EXPECT_FALSE(insertWordSlot(sharedClauseArrays(), 0));
  EXPECT_FALSE(insertWordSlot(sharedClauseArrays(), 5));
  EXPECT_EQ(ClauseWordCount, 3);
  EXPECT_EQ(tagsOf(4), expectedTags("w4", 104));
}

TEST_F(CompactWordArraysTest, CompactSynthesisArraysMovesOnlyWithinItsSlots) {
  ResetClauseArrays();
  ClausePositions.reset(kClauseSlots);
  for (int i = 1; i <= 11; ++i) {
    tagSlot(i, "w" + std::to_string(i));
    ClauseRoles.set(i, "r" + std::to_string(i));
  }
  ClauseWords.set(3, u"");
  ClauseWords.set(6, u"");
  // first and last are in-out bounds. The blank slot 6 lies inside 5 to 9 and is closed, so last
  // drops to 8; the blank slot 3 lies before first and stays.
  int first = 5, last = 9;
  CompactSynthesisArrays(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                         ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2,
                         ClausePresForms, ClausePastForms, ClausePartForms, ClauseIngForms,
                         ClauseField11, ClauseRoles, first, last);
  EXPECT_EQ(first, 5);
  EXPECT_EQ(last, 8);
  EXPECT_EQ(ClauseWords[3], u"");  // before the first slot: stays
  EXPECT_EQ(utf8(ClauseWords[6]), "w7");
  EXPECT_EQ(ClauseCodes[6], "cw7");
  EXPECT_EQ(ClauseFlags2[8], "f2w9");
  EXPECT_EQ(ClauseRoles[6], "r7");  // role labels move with their words
  // The slot that was last keeps its old contents rather than being cleared.
  EXPECT_EQ(utf8(ClauseWords[9]), "w9");  // the old last slot keeps a copy
  EXPECT_EQ(utf8(ClauseWords[10]), "w10");
  // Positions and dictionary indexes never move here.
  EXPECT_EQ(ClausePositions[6], "nw6");
  EXPECT_EQ(ClauseDictIndex[6], 106);
}

TEST_F(CompactWordArraysTest, RestoreBringsBackThirteenArraysAndTheCount) {
  setClause({{"oğlan", "002", "boy"}, {"kitab", "002", "book"}, {"oxuyur", "001011", "read*"}});
  ClausePartForms.set(2, "before");
  ClauseFlags2.set(2, "before");
  // The snapshot is taken before the simulated merge and is what RestoreClauseSnapshot later
  // copies back.
  TakeClauseSnapshot(sharedClauseArrays());
  // A merge: word 2 absorbed into word 1, the count lowered.
  ClauseWords.set(1, view("oğlan kitab"));
  ClauseEn.set(1, u"boy's book");
  ClauseCodes.set(1, "002080");
  ClauseWords.set(2, view("oxuyur"));
  ClauseWords.set(3, u"");
  ClausePartForms.set(2, "merged");
  ClauseFlags2.set(2, "merged");
  ClauseWordCount = 2;
  RestoreClauseSnapshot(sharedClauseArrays());
  EXPECT_EQ(ClauseWordCount, 3);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"oğlan", "kitab", "oxuyur"}));
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"002", "002", "001011"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"boy", "book", "read*"}));
  // Not part of the snapshot: they keep the merged state.
  EXPECT_EQ(ClausePartForms[2], "merged");
  EXPECT_EQ(ClauseFlags2[2], "merged");
}

}  // namespace
}  // namespace azen::testing
