// Clauses that are a verb's object through the shipped tables: the -dığ- or -acağ-
// participle with its person in the accusative before a verb ("Onun gəldiyini
// bilirəm." "I know that he came."). The relative-clause step of the analysis makes
// the participle and the words it governs one slot with the English of the clause, so
// the combination rules' predicate pattern sees only the main verb: the predicate
// patterns and piece groups that could re-run a nested clause on its own have nothing
// to cut, and ship empty.
#include "AzEnBuilders.h"
#include "CombTestCases.h"

#include "azen/driver/UnAzEnTransfer.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedObjectClauses : public ShippedAzEnTest {};

TEST_F(ShippedObjectClauses, ParticipleInTheAccusativeIsAThatClause) {
  expectTranslations({
      // The sample of the kind.
      {"Onun gəldiyini bilirəm.", "I know that he came."},
      {"Mən onun gələcəyini bilirəm.", "I know that he will come."},
      {"Sənin gəldiyini gördüm.", "I saw that you came."},
      {"Onların getdiyini gördük.", "We saw that they went."},
      {"Mənim gəldiyimi bilir.", "He knows that I came."},
      {"Onun gəlmədiyini bilirəm.", "I know that he did not come."},
      // The words the participle governs go with it; a genitive noun is its subject.
      {"Onun kitabı oxuduğunu bilirəm.", "I know that he read the book."},
      {"Atamın evə gəldiyini eşitdim.", "I heard that my father came to the house."},
      // Without a genitive the shared spelling of "his" and "your" is the third person.
      {"O, kitabı oxuduğunu dedi.", "He said that he read the book."},
      // A question word opens the clause instead of "that".
      {"Onun nə oxuduğunu bilirəm.", "I know what he read."},
  });
}

TEST_F(ShippedObjectClauses, TheNestedClauseReachesTheCombinationRulesAsOneSlot) {
  RunAnalyseAzClause(form("Onun gəldiyini bilirəm"));
  comb::CombRun r = sharedRun();
  const comb::PredicatePattern p = comb::predicatePattern(r);
  // The clause is one slot without a token of its own; the pattern is the main verb's.
  EXPECT_EQ(p.text, " FX[1]");
  EXPECT_EQ(p.places, std::vector<int>({2}));
  EXPECT_EQ(vrn::tblAzEnTFTMain.RecordCount, 0);
  EXPECT_EQ(vrn::tblAzEnTFTFraq.RecordCount, 0);
}

}  // namespace
}  // namespace azen::testing
