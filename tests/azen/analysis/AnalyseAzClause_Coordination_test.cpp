/*
 * Tests the coordination passes: the additive particle, the marks that pair coordinated words, and
 * the have constructions. The particle can be dropped and replaced by a trailing "too" in
 * State.TrailingWord. The marks pair words across a comma or "və" and stay readable by slot for
 * the later noun-phrase plural pass, until the next clause's analysis clears them. A have
 * construction is built from a genitive, a possessed noun and a predicate such as "var" or
 * "yoxdur". Each test builds a clause, runs one pass on the shared view and compares the words,
 * codes, English, marks or trailing word.
 */
#include "AnalyseAzClauseFixtures.h"
#include "ClausePassCases.h"

#include "azen/AzEnState.h"
#include "azen/analysis/AnalyseAzClause.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClauseCoordination : public AzEnEngineTest {};

TEST_F(ClauseCoordination, AdditiveParticle) {
  struct TooCase {
    const char* what;
    std::vector<ClauseWord> clause;
    std::vector<std::string> words;
    const char* trailing;
  };
  // For example "mən Həmçinin gəldim" loses the particle and gets "too", whatever its capital. Two
  // particles, or one after a number or a 070-coded word, are left in place with no trailing word.
  const TooCase cases[] = {
      {"one particle becomes the trailing too",
       {{"mən", "003", "I"}, {"Həmçinin", "005", "also"}, {"gəldim", "001", "came"}},
       {"mən", "gəldim"}, "too"},
      {"two particles: nothing",
       {{"mən", "003", "I"}, {"həmçinin", "005", "also"}, {"habelə", "005", "also"}},
       {"mən", "həmçinin", "habelə"}, ""},
      {"after a number the particle stays",
       {{"5", "006", "5"}, {"həmçinin", "005", "also"}}, {"5", "həmçinin"}, ""},
      {"after a 070 word the particle stays",
       {{"gəlsə", "001070", "come"}, {"həmçinin", "005", "also"}}, {"gəlsə", "həmçinin"}, ""},
      {"after the blocking word: removed, no adverb",
       {{"nə", "005", "neither"}, {"həmçinin", "005", "also"}}, {"nə"}, ""},
      {"a cancelling word anywhere empties the adverb",
       {{"heç", "005", "never"}, {"mən", "003", "I"}, {"həmçinin", "005", "also"}}, {"heç", "mən"}, ""},
  };
  for (const TooCase& k : cases) {
    setClause(k.clause);
    // The pass writes into the shared state, so the trailing word is cleared first; otherwise a
    // "too" left by an earlier case would leak into the next check.
    State.TrailingWord.clear();
    kit::ClauseView c = sharedView();
    passes::additiveParticle(c);
    EXPECT_EQ(clauseWords(), k.words) << k.what;
    EXPECT_EQ(utf8(State.TrailingWord), k.trailing) << k.what;
  }
}

TEST_F(ClauseCoordination, MarksOfCoordinatedWords) {
  struct MarkCase {
    const char* what;
    std::vector<ClauseWord> clause;
    std::vector<int> possessed, sameClass;
  };
  // possessed lists the slots marked when the possessed codes must be equal, and sameClass the
  // slots marked for a shared class. "ev" (002) and "kitabı" (002053) share only the class, so
  // only sameClass marks them. "və" or a bridge word after the comma is skipped, so slots 1 and 3
  // are marked.
  const MarkCase cases[] = {
      {"a comma between two words of one class",
       {{"ev", "002", "house", ","}, {"kitabı", "002053", "book"}}, {}, {1, 2}},
      {"a comma between equal possessed codes",
       {{"evi", "002053", "house", ","}, {"kitabı", "002053", "book"}}, {1, 2}, {1, 2}},
      {"an inserted and between them",
       {{"evi", "002053", "house"}, {"və", "013", "and"}, {"kitabı", "002053", "book"}}, {1, 3}, {1, 3}},
      {"a bridge word after the comma",
       {{"evi", "002053", "house", ","}, {"bu", "004", "this"}, {"kitabı", "002053", "book"}}, {1, 3}, {1, 3}},
      {"no comma, no and: no marks",
       {{"evi", "002053", "house"}, {"kitabı", "002053", "book"}}, {}, {}},
  };
  // Collects the 1-based slots whose mark is set, reading the marks by slot number up to the
  // clause's word count.
  const auto marked = [](const passes::CoordinationMarks& m) {
    std::vector<int> out;
    for (int i = 1; i <= ClauseWordCount; ++i)
      if (m[static_cast<std::size_t>(i)]) out.push_back(i);
    return out;
  };
  for (const MarkCase& k : cases) {
    setClause(k.clause);
    kit::ClauseView c = sharedView();
    EXPECT_EQ(marked(passes::coordinationMarks(c, passes::Coordinated::SamePossessedCodes)), k.possessed)
        << k.what;
    EXPECT_EQ(marked(passes::coordinationMarks(c, passes::Coordinated::SameClass)), k.sameClass) << k.what;
  }
}

// Wraps the combined particle-and-have pass for runFoldCases.
void have(kit::ClauseView& c) { passes::additiveParticleAndHave(c); }

// The class-based marks are the clause's from phase E on: the possessor pattern and the
// number plurals read them by slot. A number before a coordinated noun then gives the
// plural alone, with no article mark and no plural code.
TEST_F(ClauseCoordination, TheMarksOfPhaseEAreTheClausesForTheLaterPasses) {
  // The additive-particle-and-have pass leaves the class marks on slots 2 and 4, the two nouns
  // joined by "və". nounPhrasePlurals then folds "iki" into slot 2 as "two books" and keeps the
  // noun's code at "002053".
  setClause({{"iki", "006", "two"}, {"kitab", "002053", "book"}, {"və", "013", "and"},
             {"dəftər", "002053", "notebook"}});
  kit::ClauseView c = sharedView();
  passes::additiveParticleAndHave(c);
  std::vector<int> marked;
  // Scans every slot from 0 up to kClauseSlots, so a mark left outside the two nouns would also
  // fail the check.
  for (int slot = 0; slot < kClauseSlots; ++slot)
    if (passes::coordinationMark(slot)) marked.push_back(slot);
  EXPECT_EQ(marked, (std::vector<int>{2, 4}));
  passes::nounPhrasePlurals(c);
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"two books", "and", "notebook"}));
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"002053", "013", "002053"}));
  // The next clause starts without them.
  AnalyseAzClause(u"", ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes, ClauseMarks,
                  ClauseStemCodes, ClausePunct, ClauseFlags, ClausePresForms, ClausePastForms,
                  ClausePartForms, ClauseIngForms, ClauseField11, ClausePositions, ClauseDictIndex,
                  ClauseWordCount);
  // Analysing an empty text starts a new clause, and that clears the marks set for the previous
  // one.
  EXPECT_FALSE(passes::coordinationMark(2));
  EXPECT_FALSE(passes::coordinationMark(4));
}

TEST_F(ClauseCoordination, HaveConstructions) {
  // A genitive, then a possessed noun, then "var" or "yoxdur" becomes "have" or "do not have". The
  // genitive's codes drop to "003" or "002", the noun gains "002003", and the predicate usually
  // becomes "001035075" or "001". "çox" gives "a lot of" and the noun "002004003". A predicate
  // outside both lists keeps "there was", and a clause without a genitive is left as it was.
  runFoldCases(have, {
      {"my ... there is: I have",
       {{"mənim", "003080", "my"}, {"kitabım", "002086", "book"}, {"var", "var", "there is"}},
       {}, {"mənim", "kitabım", "var"}, {"003", "002003", "001035075"}, {"I", "book", "have* (a) -to -(the)"}},
      {"your ... there is not: you do not have",
       {{"sənin", "003080", "your"}, {"pulun", "002080", "money"}, {"yoxdur", "001", "there is not"}},
       {}, {"sənin", "pulun", "yoxdur"}, {"003", "002003", "001"},
       {"you", "money", "do* not have (a) -to -(the)"}},
      {"a genitive noun: the codes of the construction, have",
       {{"Əlinin", "002080", "Ali's"}, {"maşını", "002053", "car"}, {"var", "var", "there is"}},
       {}, {"Əlinin", "maşını", "var"}, {"002", "002003", "001"}, {"Ali's", "car", "have* (a) -to -(the)"}},
      {"my before a noun without 086 is passed over for an earlier genitive",
       {{"Əlinin", "002080", "Ali's"}, {"mənim", "003080", "my"}, {"maşını", "002053", "car"}, {"var", "var", "there is"}},
       {}, {"Əlinin", "mənim", "maşını", "var"}, {"002", "003080", "002003", "001"},
       {"Ali's", "my", "car", "have* (a) -to -(the)"}},
      {"much: the plural inserted, a lot of it had",
       {{"mənim", "003080", "my"}, {"pulum", "002086", "money"}, {"çox", "004", "much"}},
       {}, {"mənim", "pulum", "çox"}, {"003", "002004003", "001"},
       {"I", "money", "have* a lot of -to "}},
      {"a predicate in neither list keeps its English",
       {{"mənim", "003080", "my"}, {"evim", "002086", "house"}, {"var imiş", "var", "there was"}},
       {}, {"mənim", "evim", "var imiş"}, {"003", "002003", "001035075"}, {"I", "house", "there was"}},
      {"no genitive: nothing",
       {{"kitab", "002086", "book"}, {"var", "var", "there is"}},
       {}, {"kitab", "var"}, {"002086", "var"}, {"book", "there is"}},
  });
}

}  // namespace
}  // namespace azen::testing
