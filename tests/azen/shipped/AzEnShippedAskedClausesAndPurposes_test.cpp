// Clauses asked of a person, clauses of purpose and converbs through the shipped
// tables: the person a question is asked of is the subject of the asked clause that
// writes none, an order before "ki" closes its clause, "boş" of a person is free.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedAskedClausesAndPurposes : public ShippedAzEnTest {};

TEST_F(ShippedAskedClausesAndPurposes, AskedClauseIsAboutThePersonAsked) {
  expectTranslations({
      {"Ondan soruş ki, sabah boşdur, ya yox.", "Ask him whether he is free tomorrow or not."},
      {"Ondan soruşun ki, bu gün evdədir, ya yox.", "Ask him whether he is at home today or not."},
      {"Əlidən soruş ki, sabah gələcək, ya yox.", "Ask Ali whether he will come tomorrow or not."},
      {"Anamdan soruşdum ki, yorğundur, ya yox.", "I asked my mother whether she is tired or not."},
      {"Bacından soruş ki, evdədir, ya yox.", "Ask your sister whether she is at home or not."},
      {"Uşaqlardan soruş ki, acdırlar, ya yox.", "Ask the children whether they are hungry or not."},
      {"Əlidən soruşmadım ki, gəlir, ya yox.", "I did not ask Ali whether he is coming or not."},
      // A subject of its own stays.
      {"Müəllimdən soruşdum ki, imtahan sabahdır, ya yox.",
       "I asked the teacher whether the exam is tomorrow or not."},
      {"Bilmirəm ki, o sabah boşdur, ya yox.", "I do not know whether he is free tomorrow or not."},
      // A question word: the person first, then the question's order.
      {"Ondan soruş ki, nə vaxt gələcək.", "Ask him when he will come."},
      {"Anamdan soruş ki, nə vaxt gələcək.", "Ask my mother when she will come."},
  });
}

TEST_F(ShippedAskedClausesAndPurposes, EmptyOfAPersonIsFree) {
  expectTranslations({
      {"Mən sabah boşam.", "I am free tomorrow."},
      {"Sən bu axşam boşsan?", "Are you free tonight?"},
      {"O, sabah boş deyil.", "He is not free tomorrow."},
      // A thing stays empty.
      {"Otaq boşdur.", "The room is empty."},
      {"Stəkan boşdur.", "The glass is empty."},
  });
}

}  // namespace
}  // namespace azen::testing
