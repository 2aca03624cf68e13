#include "AnalyseAzClauseFixtures.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClauseAnalysisDatesAndNumbers : public AzEnEngineTest {};

// Whole clauses through the analysis: the word analysis gives the codes, the merges,
// dates and times of day fold them. "-di" is the finite past (061); 022 would make
// "gəldi" a present participle.
TEST_F(ClauseAnalysisDatesAndNumbers, WholeClauses) {
  struct WholeCase {
    const char* clause;
    std::vector<std::string> words, codes, english;
  };
  FakeDictionary dictionary({{"saat", "002", "hour"}, {"gəl", "001", "come"}, {"dəfə", "002", "time"},
                             {"gün", "002", "day"}, {"min", "002", "thousand"}, {"may", "002", "May", "t"}},
                            {{"də", "079"}, {"da", "079"}, {"di", "061"}, {"ın", "080"}});
  const WholeCase cases[] = {
      {"saat 5-də gəldi", {"5-də", "gəldi"}, {"105", "001061"}, {"at 5", "come"}},
      {"gündə 3 dəfə gəldi", {"dəfə", "gəldi"}, {"105", "001061"}, {"3 times a day", "come"}},
      {"5 min gəldi", {"5 min", "gəldi"}, {"006", "001061"}, {"5 thousand", "come"}},
      {"mayın 5-də gəldi", {"5-də", "gəldi"}, {"105", "001061"}, {"on the 5th of May", "come"}},
      {"may 5-də gəldi", {"may", "5-də", "gəldi"}, {"002", "006079", "001061"}, {"May", "5", "come"}},
  };
  for (const WholeCase& k : cases) {
    analyseClause(k.clause);
    EXPECT_EQ(clauseWords(), k.words) << k.clause;
    EXPECT_EQ(clauseCodes(), k.codes) << k.clause;
    EXPECT_EQ(clauseEnglish(), k.english) << k.clause;
  }
}

}  // namespace
}  // namespace azen::testing
