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
      {"Atamın evə gəldiyini eşitdim.", "I heard that my father came home."},
      // Without a genitive the shared spelling of "his" and "your" is the third person.
      {"O, kitabı oxuduğunu dedi.", "He said that he read the book."},
      // A question word opens the clause instead of "that".
      {"Onun nə oxuduğunu bilirəm.", "I know what he read."},
  });
}

// A clause opened by "ki" is the object of the clause before it, with a comma after
// "ki" or without: each clause keeps its own verb; a question asks in the main clause.
TEST_F(ShippedObjectClauses, KiOpensAnObjectClauseWithOrWithoutAComma) {
  expectTranslations({
      {"Mən bilirəm ki o bilir.", "I know that he knows."},
      {"Mən bilirəm ki, o bilir.", "I know that he knows."},
      {"Bilirəm ki sən yorğunsan.", "I know that you are tired."},
      {"O dedi ki sabah gələcək.", "He said that he would come tomorrow."},
      {"Onlar bilirlər ki biz buradayıq.", "They know that we are here."},
      {"Mən eşitdim ki Anar xəstədir.", "I heard that Anar is ill."},
      {"Mən düşünmürəm ki o gələcək.", "I do not think that he will come."},
      {"Mən bilirəm ki o bilir ki sən bilirsən.", "I know that he knows that you know."},
      // A noun or adjective predicate, or a past copula, before "ki".
      {"Mən şadam ki sən buradasan.", "I am glad that you are here."},
      {"Mən əminəm ki o gələcək.", "I am sure that he will come."},
      {"Biz şadıq ki siz gəldiniz.", "We are glad that you came."},
      {"O qədər yorğun idim ki yata bilmədim.", "I was so tired that I could not sleep."},
      {"Mən əmin deyiləm ki o gələcək.", "I am not sure that he will come."},
      {"Biz şad deyilik ki, siz getdiniz.", "We are not glad that you went."},
      // The question is the main clause's.
      {"Sən bilirsən ki mən yorğunam?", "Do you know that I am tired?"},
      {"Bilirsənmi ki o gəlib?", "Do you know that he has come?"},
      {"Onlar deyirlər ki o xəstədir?", "Do they say that he is ill?"},
  });
  // Ten clauses joined by "ki" keep ten verbs.
  const std::string en = translatedText("O oxuyur ki o oxuyur ki o oxuyur ki o oxuyur ki o oxuyur ki "
                                        "o oxuyur ki o oxuyur ki o oxuyur ki o oxuyur ki o oxuyur.");
  std::size_t reads = 0;
  for (std::size_t at = en.find("reads"); at != std::string::npos; at = en.find("reads", at + 1)) ++reads;
  EXPECT_EQ(reads, 10u) << en;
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
