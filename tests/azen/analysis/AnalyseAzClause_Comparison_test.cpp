/*
 * Checks the comparison-and-modals pass on small built clauses. Each case sets a clause of words
 * with codes and English, runs passes::comparisonAndModals on the shared view, and compares the
 * words, codes and English left after the merge. Comparison and degree words fold into the word
 * they qualify, and a than-noun keeps its own slot. A superlative or modal verb folds into one
 * word and writes its English and verb forms, and the final be-word folds its codes back. The last
 * test checks the stem codes slot 1 gets from a later flagged verb.
 */
#include "AnalyseAzClauseFixtures.h"
#include "ClausePassCases.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClauseComparison : public AzEnEngineTest {};

// Wraps the pass as a plain function of the view so runFoldCases can take it like the other pass
// tables.
void comparison(kit::ClauseView& c) { passes::comparisonAndModals(c); }

TEST_F(ClauseComparison, ComparisonAndDegreeWords) {
  // Each case gives the clause and then the expected words, codes and English after the fold. In
  // the first case "daha" joins "maraqlıdır" into "daha maraqlıdır" with English "more
  // interesting", while "məndən" stays alone as the than-noun. A degree word joins a noun only
  // when that noun has the degree ending: "xeyli" passes "kitab" by and joins "azlıq".
  runFoldCases(comparison, {
      {"than-noun after the comparison word",
       {{"daha", "004", "more"}, {"məndən", "003005", "me"}, {"maraqlıdır", "004032", "interesting"}},
       {}, {"məndən", "daha maraqlıdır"}, {"003005", "004032"},
       {"-from/than -from/than than me", "more interesting"}},
      {"than-noun before the comparison word, a number compared",
       {{"ondan", "003005", "him"}, {"daha", "004", "more"}, {"5-dir", "006032", "5"}},
       {}, {"ondan", "daha 5-dir"}, {"003005", "006032"}, {"-from/than -from/than than him", "5 more"}},
      {"comparison word before an attribute",
       {{"daha", "004", "more"}, {"gözəl", "004", "beautiful"}},
       {}, {"daha gözəl"}, {"004"}, {"beautiful more"}},
      {"comparison word before a noun predicate",
       {{"daha", "004", "more"}, {"evdir", "002032", "house"}},
       {}, {"daha evdir"}, {"002032"}, {"house more"}},
      {"degree word before a number",
       {{"təxminən", "004", "about"}, {"5", "006", "5"}},
       {}, {"təxminən 5"}, {"006"}, {"5 about"}},
      {"degree word before a noun with a degree ending, not before another noun",
       {{"xeyli", "004", "much"}, {"kitab", "002", "book"}, {"azlıq", "002", "minority"}},
       {}, {"kitab", "xeyli azlıq"}, {"002", "002"}, {"book", "minority much"}},
  });
}

// One comparison word compares one predicate: a second predicate keeps its own
// English, and the than-noun stays in its slot (the compacted arrays put it where the
// comparison word stood, and a second merge took it for the comparison word).
TEST_F(ClauseComparison, OneComparisonWordComparesOnePredicate) {
  // The than-noun is inserted at slot 2 (after "daha") when than is 2, and at slot 1 (before it)
  // when than is 1. Both placements must give the same result.
  for (const int than : {2, 1}) {
    std::vector<ClauseWord> clause = {{"daha", "004", "more"}, {"uzundur", "004032", "long"},
                                      {"və", "013", "and"}, {"yaxşıdır", "004032", "good"}};
    clause.insert(clause.begin() + (than - 1), ClauseWord{"ondan", "003005", "him"});
    setClause(clause);
    // In both orders slot 3 holds "uzundur", so the past form set here is the English the merged
    // comparison "daha uzundur" must show.
    ClausePastForms.set(3, "longer");
    kit::ClauseView c = sharedView();
    passes::comparisonAndModals(c);
    // The expected words are the same for both insert positions: the than-noun first, then the
    // merged comparison, then "və" and the second predicate.
    EXPECT_EQ(clauseWords(), (std::vector<std::string>{"ondan", "daha uzundur", "və", "yaxşıdır"}))
        << "than-noun in slot " << than;
    EXPECT_EQ(clauseEnglish(),
              (std::vector<std::string>{"-from/than -from/than than him", "longer", "and", "good"}))
        << "than-noun in slot " << than;
  }
}

TEST_F(ClauseComparison, SuperlativesModalsAndFoldedWords) {
  runFoldCases(comparison, {
      {"superlative",
       {{"Ən", "005", "most"}, {"gözəl", "004", "beautiful"}},
       {}, {"gözəl"}, {"004"}, {"the most beautiful"}},
      {"can not: no forms",
       {{"gələ", "001003", "come*"}, {"bilməz", "001022", "can"}},
       {}, {"gələ bilməz"}, {"001022"}, {"can* not come"}},
      {"can",
       {{"gələ", "001057003", "come*"}, {"bilər", "001024", "can"}},
       {}, {"gələ bilər"}, {"001024"}, {"can* come"}},
      {"a word dropped before an ordinal",
       {{"ən", "005", "most"}, {"birinci", "006072", "first"}},
       {}, {"birinci"}, {"006072"}, {"first"}},
      {"the final be-word folds its codes into the word before",
       {{"gəlmiş", "001022", "come"}, {"olmuşdur", "001026011", "be"}},
       {}, {"gəlmiş"}, {"001022011"}, {"come"}},
      {"a one-word clause keeps its word",
       {{"olmuşdur", "001026011", "be"}},
       {}, {"olmuşdur"}, {"001026011"}, {"be"}},
      {"not after a comma",
       {{"gəlmiş", "001022", "come", ","}, {"olmuşdur", "001026011", "be"}},
       {}, {"gəlmiş", "olmuşdur"}, {"001022", "001026011"}, {"come", "be"}},
      {"a verb before a comma takes the later verb's further codes",
       {{"gəlir", "001022", "come", ","}, {"gedir", "001022053", "go"}},
       {}, {"gəlir", "gedir"}, {"001022053", "001022053"}, {"come", "go"}},
      {"an equal verb before a noun stops the search",
       {{"gəlir", "001022", "come", ","}, {"gedir", "001022", "go"}, {"ev", "002", "house"},
        {"qalır", "001022053", "stay"}},
       {}, {"gəlir", "gedir", "ev", "qalır"}, {"001022", "001022", "002", "001022053"},
       {"come", "go", "house", "stay"}},
  });
  // Slot 1's present form is expected empty after the fold cases, so the forms read below come
  // from this clause's run alone.
  EXPECT_EQ(ClausePresForms[1], "");
  setClause({{"gələ", "001003", "come*"}, {"bilər", "001024", "can"}});
  kit::ClauseView c = sharedView();
  passes::comparisonAndModals(c);
  // The can modal fills all four verb forms of its folded slot: present "can", past "could",
  // participle "could" and -ing form "can".
  EXPECT_EQ((std::vector<std::string>{ClausePresForms[1], ClausePastForms[1], ClausePartForms[1],
                                      ClauseIngForms[1]}),
            (std::vector<std::string>{"can", "could", "could", "can"}));
}

TEST_F(ClauseComparison, MarkBeforeALaterFlaggedVerb) {
  struct MarkCase {
    const char* what;
    std::vector<ClauseWord> clause;
    const char* stemCodes;
  };
  // The fifth ClauseWord field is the flag string. A flagged verb right after the noun leaves slot
  // 1's stem codes at "002", a second flagged verb further on sets them to "AH", and an unflagged
  // verb changes nothing.
  const MarkCase cases[] = {
      {"the flagged verb right after is passed over",
       {{"ev", "002", "house"}, {"al", "001", "buy", "", "0001000000"}}, "002"},
      {"a later flagged verb marks",
       {{"ev", "002", "house"}, {"al", "001", "buy", "", "0001000000"}, {"sat", "001", "sell", "", "0001000000"}},
       "AH"},
      {"an unflagged verb does not",
       {{"ev", "002", "house"}, {"bu", "004", "this"}, {"sat", "001", "sell", "", "0000000000"}}, "002"},
  };
  for (const MarkCase& k : cases) {
    setClause(k.clause);
    kit::ClauseView c = sharedView();
    passes::comparisonAndModals(c);
    EXPECT_EQ(ClauseStemCodes[1], k.stemCodes) << k.what;
  }
}

}  // namespace
}  // namespace azen::testing
