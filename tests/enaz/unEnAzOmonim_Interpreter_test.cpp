// The word-level interpreter: positions, collections, punctuation between, the last
// place, the hard-wired phrase feature, word units and the log lines.
#include "enaz/analysis/unEnAzOmonim.h"

#include "OmonimFixture.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class WordLevel : public OmonimTest {};

bool holds(const TCumle& s, int i, int j, std::string_view conditions, int id = 5000) {
  TElamet f = feature(conditions, id);
  return ElametOdenir(f, s, i, j);
}

TEST_F(WordLevel, InactiveOrEmptyFeaturesDoNotHoldAndAreNotCounted) {
  const TCumle s = SentenceBuilder().word(R("a", "002000"));
  TElamet off = feature("2~0~0~0~002");
  off.active = 0;
  TElamet empty = feature("2~0~0~0~002");
  empty.conditions.clear();
  EXPECT_FALSE(ElametOdenir(off, s, 0, 0));
  EXPECT_FALSE(ElametOdenir(empty, s, 0, 0));
  EXPECT_EQ(State.EOSay, 0);
  EXPECT_TRUE(holds(s, 0, 0, "2~0~0~0~002"));
  EXPECT_EQ(State.EOSay, 1);
}

TEST_F(WordLevel, AMissingRelativeTargetFailsEvenNegated) {
  const TCumle s = SentenceBuilder().word(R("a", "002000")).word(R("b", "001000"));
  EXPECT_FALSE(holds(s, 1, 0, "2~1~0~1~005"));
  EXPECT_FALSE(holds(s, 0, 0, "2~-1~0~1~005"));
  EXPECT_TRUE(holds(s, 0, 0, "2~1~0~1~005"));
}

TEST_F(WordLevel, PunctuationBetweenBlocksUnlessTheFeatureTestsIt) {
  // Word 2 ends with a comma; word 3 looks left across it.
  const TCumle s = SentenceBuilder()
                       .word(R("w0", "002000"))
                       .word(R("w1", "002000"))
                       .word(R("w2", "002000").punct(","))
                       .word(R("w3", "001000"))
                       .word(R("w4", "005000"));
  const Case kCases[] = {
      {3, "2~-1~0~0~002", false},                 // across the comma
      {3, "2~-1~0~0~002&10~-1~0~0~,", true},      // the feature tests that comma
      {3, "2~-2~0~0~002&10~-1~0~0~,", true},
      {3, "2~-1~0~0~002&10~-2~0~1~;", false},     // a punctuation test aimed elsewhere
      {3, "2~-1~0~0~002&10~10000~0~0~,", true},   // beyond +-100: counts for any word
      {2, "2~1~0~0~001", false},                  // to the right, the base word's own comma
      {1, "2~1~0~0~002", true},                   // up to the word before the target
      {3, "2~999~0~0~005", true},                 // collections are not checked
  };
  for (const Case& c : kCases)
    EXPECT_EQ(holds(s, c.word, 0, c.condition), c.holds) << c.condition << " at word " << c.word;
}

TEST_F(WordLevel, PositionsBeyondAHundredCountFromTheLastPlace) {
  TCumle s;
  SentenceBuilder b;
  for (int w = 0; w < 8; ++w) b.word(R("w" + std::to_string(w), w == 6 ? "004000" : "002000"));
  s = b.build();
  State.SonYer = {5, 0};
  EXPECT_TRUE(holds(s, 0, 0, "2~10001~0~0~004"));
  // The relative target became the last place.
  EXPECT_EQ(State.SonYer.word, 6);
  EXPECT_TRUE(holds(s, 0, 0, "2~10000~0~0~004"));
  EXPECT_TRUE(holds(s, 0, 0, "2~9999~0~0~002"));
  // Unset, the number is a plain offset and finds nothing.
  startSentenceRuleState();
  EXPECT_FALSE(holds(s, 0, 0, "2~10001~0~1~004"));
}

TEST_F(WordLevel, ExtremePositionsFindNothing) {
  const TCumle s = SentenceBuilder().word(R("a", "002000")).word(R("b", "001000"));
  for (bool lastPlaceSet : {false, true}) {
    State.SonYer = lastPlaceSet ? LastPlace{1, 0} : LastPlace{};
    for (const char* condition : {"2~-2147483648~0~1~x", "2~2147483647~0~1~x", "2~-2147483648~64~1~x",
                                  "2~2147483647~32~1~x"})
      EXPECT_FALSE(holds(s, 0, 0, condition)) << condition << " last place set " << lastPlaceSet;
  }
}

TEST_F(WordLevel, ChainedConditionsMoveTheLastPlaceToTheMatch) {
  // "to" somewhere to the right, and the reading right after it is a verb.
  const TCumle s = SentenceBuilder()
                       .word(R("want", "001000"))
                       .word(R("very", "005000"))
                       .word(R("to", "009000"))
                       .word(R("go", "001000"))
                       .word(R("home", "002000"));
  EXPECT_TRUE(holds(s, 0, 0, "3~999~0~0~to&2~10001~0~0~001"));
  EXPECT_EQ(State.SonYer.word, 3);
  EXPECT_FALSE(holds(s, 0, 0, "3~999~0~0~very&2~10001~0~0~001"));
  // Left collections run nearest first.
  EXPECT_TRUE(holds(s, 4, 0, "3~-999~0~0~to&2~10001~0~0~001"));
}

TEST_F(WordLevel, CollectionsStopAtStopReadings) {
  const auto sentence = [](int conjunctionType) {
    return SentenceBuilder()
        .word(R("x", "002000"))
        .word(R("y", "004000"))
        .word(R("and", "008000").om(conjunctionType))
        .word(R("went", "001000"))
        .build();
  };
  // Flag 2 stops at the conjunction: ambiguous, the condition fails before its test.
  EXPECT_FALSE(holds(sentence(4), 0, 0, "2~999~2~1~001"));
  // Settled: the readings before it are tested.
  EXPECT_TRUE(holds(sentence(0), 0, 0, "2~999~2~0~004"));
  EXPECT_FALSE(holds(sentence(0), 0, 0, "2~999~2~0~001"));
  EXPECT_TRUE(holds(sentence(0), 0, 0, "2~999~0~0~001"));
  // Flag 16 stops at a conjunction without "bhm" only.
  TCumle bhm = sentence(0);
  bhm[2].Oxunushlar[0].Teqler = " bhm ";
  EXPECT_TRUE(holds(bhm, 0, 0, "2~999~16~0~001"));
  EXPECT_FALSE(holds(sentence(0), 0, 0, "2~999~16~0~001"));
}

TEST_F(WordLevel, LeftCollectionAfterACommaTestsAnEmptyList) {
  const TCumle s = SentenceBuilder().word(R("x", "002000").punct(",")).word(R("y", "001000"));
  EXPECT_FALSE(holds(s, 1, 0, "2~-999~1~0~002"));
  EXPECT_TRUE(holds(s, 1, 0, "2~-999~1~1~002"));
  EXPECT_TRUE(holds(s, 1, 0, "2~-999~0~0~002"));
}

TEST_F(WordLevel, RightCollectionVisitsTheFollowingWordsFirst) {
  const TCumle s = SentenceBuilder()
                       .word({R("a", "002000"), R("a2", "004000")})
                       .word(R("b", "001000").punct("."))
                       .word(R("c", "005000"));
  // Punctuation after an appended reading ends the collection (flag 1).
  EXPECT_FALSE(holds(s, 0, 0, "2~999~1~0~005"));
  // Word 0's later reading comes after the following words.
  EXPECT_TRUE(holds(s, 0, 0, "2~999~0~0~004"));
  EXPECT_EQ(State.TapilanSBYeri, 2);
}

TEST_F(WordLevel, SkipListPositionsPassAdverbsButNotAmbiguousOnes) {
  const auto sentence = [](int adverbType) {
    return SentenceBuilder()
        .word(R("x", "002000"))
        .word(R("quickly", "005000").om(adverbType))
        .word(R("ran", "001000"))
        .build();
  };
  EXPECT_TRUE(holds(sentence(0), 0, 0, "2~1~32~0~001"));
  EXPECT_FALSE(holds(sentence(0), 0, 0, "2~1~0~0~001"));
  EXPECT_FALSE(holds(sentence(3), 0, 0, "2~1~32~1~002"));  // passing an ambiguous adverb
}

TEST_F(WordLevel, TheHardWiredPhraseFeature) {
  vrnpack::fillTable(tblSB204, 1, {{"ice cream"}});
  storeRule(ruleLine(2743, 3, 1, "2~0~0~0"));
  const TCumle s = SentenceBuilder()
                       .word(R("Ice", "002000"))
                       .word(R("cream", "002000"))
                       .word(R("ice", "002000").punct(","))
                       .word(R("cream", "002000").article(2))
                       .word(R("ice", "002000"))
                       .word(R("cream", "002000").article(1));
  const auto phrase = [&](int i) {
    TElamet f;
    ElametiGotur(2743, f);
    return ElametOdenir(f, s, i, 0);
  };
  EXPECT_TRUE(phrase(0));
  EXPECT_FALSE(phrase(1));  // "cream ice" is no phrase
  EXPECT_FALSE(phrase(2));  // a comma after the word
  EXPECT_FALSE(phrase(4));  // an article on the next word
  EXPECT_FALSE(phrase(5));  // the last word
  // Its rule line must still be active.
  TElamet off;
  ElametiGotur(2743, off);
  off.active = 0;
  EXPECT_FALSE(ElametOdenir(off, s, 0, 0));
  tblSB204.Clear();
}

TEST_F(WordLevel, TheSuccessLineAndItsSwitch) {
  const TCumle s = SentenceBuilder().word(R("book", "002000").om(7));
  TElamet f = feature("2~0~0~0~002", 61, 7, 2);
  EXPECT_TRUE(ElametOdenir(f, s, 0, 0));
  EXPECT_TRUE(logContains(u"     {əlamət \"book\" (7) (zəif) id:61}"));
  DebugLog->Clear();
  State.SixilmaGedir = true;
  EXPECT_TRUE(ElametOdenir(f, s, 0, 0));
  EXPECT_TRUE(debugLogLines().empty());
}

TEST_F(WordLevel, AWordWithoutAChosenReadingCountsFromBeforeItsFirstReading) {
  const TCumle s = SentenceBuilder()
                       .word(R("x", "002000"))
                       .word({R("y", "004000"), R("y", "001000")})
                       .word(R("z", "005000"));
  EXPECT_TRUE(holds(s, 1, -1, "2~1~0~0~004"));
  EXPECT_TRUE(holds(s, 1, -1, "2~-1~0~0~002"));
  EXPECT_FALSE(holds(s, 1, -1, "2~0~0~1~009"));  // offset 0 finds nothing
  EXPECT_TRUE(holds(s, 1, -1, "2~999~0~0~001"));  // the word's own readings come last
  EXPECT_TRUE(holds(s, 1, -1, "2~1~64~0~005"));   // word units use the word alone
}

// --- word units ---

// Joins words first..last into the first one, as compression makes a unit.
bool joinAll(TCumle& words, THemcinsUzvlerMassivi&, TBirleshmeler&, int first, int last) {
  for (int w = first + 1; w <= last; ++w)
    for (const TSoz_SB& r : words[static_cast<std::size_t>(w)].Oxunushlar)
      words[static_cast<std::size_t>(first)].Oxunushlar.push_back(r);
  words[static_cast<std::size_t>(first)].KodInf.Kod = "002900";
  words.erase(words.begin() + first + 1, words.begin() + last + 1);
  return true;
}

TEST_F(WordLevel, WordUnitsSeeStretchesOfSettledWordsAsOneUnit) {
  const WordCompressor old = setWordCompressor(joinAll);
  // The old man saw: "the old man" is settled, "saw" ambiguous.
  const TCumle s = SentenceBuilder()
                       .word(R("old", "004000"))
                       .word(R("man", "002000"))
                       .word(R("saw", "001000").om(5))
                       .word(R("it", "003000"));
  EXPECT_TRUE(holds(s, 2, 0, "2~-1~64~0~002900"));  // the unit left of "saw"
  EXPECT_EQ(State.SonYer.word, 0);                        // its first word
  EXPECT_FALSE(holds(s, 2, 0, "2~-2~64~1~004"));    // no second unit to the left
  EXPECT_TRUE(holds(s, 2, 0, "2~1~64~0~003"));      // a single settled word stays
  EXPECT_TRUE(holds(s, 2, 0, "7~0~64~0~3"));        // places count in the sentence
  setWordCompressor(old);
  // Without compression every word is a unit.
  EXPECT_TRUE(holds(s, 2, 0, "2~-2~64~0~004"));
}

int compressionCalls = 0;

// A compression that, like the real one, tests a feature with a word-unit condition.
bool compressionTestingWordUnits(TCumle& words, THemcinsUzvlerMassivi&, TBirleshmeler&, int first,
                                 int) {
  ++compressionCalls;
  TElamet f = feature("2~1~64~0~002");
  ElametOdenir(f, words, first, 0);
  return false;
}

TEST_F(WordLevel, AWordUnitConditionInsideACompressionDoesNotCompressAgain) {
  const WordCompressor old = setWordCompressor(compressionTestingWordUnits);
  compressionCalls = 0;
  const TCumle s = SentenceBuilder()
                       .word(R("a", "002000"))
                       .word(R("b", "002000"))
                       .word(R("c", "001000").om(5));
  EXPECT_FALSE(holds(s, 2, 0, "2~-1~64~1~002"));
  // One compression for the outer condition; the inner one used its copy as it was.
  EXPECT_EQ(compressionCalls, 1);
  setWordCompressor(old);
}

}  // namespace
