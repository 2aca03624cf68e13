// Joining words over the shipped tables: "və", "ya", "yaxud" carry the code the
// coordination rules key on, so the members around them join (nouns in a case each
// with its own function word, verbs with their shared subject, "or" between drinks),
// and the copula written apart ("idi") has the class the clause split closes a clause
// at, so that a "when" clause before it is a past.
#include "AzEnBuilders.h"

#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProseduralar.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

using ShippedJoiningWords = ShippedAzEnTest;

TEST_F(ShippedJoiningWords, TheJoiningWordsCarryTheJoiningCode) {
  for (const char* word : {"və", "ya", "yaxud"}) {
    TSoz w;
    AnalyseWord(form(word), w);
    EXPECT_EQ(w.codes, codes::kInsertedAnd) << word;
  }
}

TEST_F(ShippedJoiningWords, MembersAroundAJoiningWordJoin) {
  expectTranslations({
      // Nouns in a case: each keeps its own article or preposition.
      {"Mən kitabı və qələmi gördüm.", "I saw the book and the pen."},
      {"Mən atanı və ananı gördüm.", "I saw the father and the mother."},
      {"Biz parkda və bağda oynadıq.", "We played in the park and in the garden."},
      {"Mən kitabı ya dəftəri alacağam.", "I will buy the book or the notebook."},
      // Verbs: one subject, the "and" between them once.
      {"O gəldi və getdi.", "He came and went."},
      {"Uşaqlar güldü və oynadı.", "The children laughed and played."},
      {"Biz oturduq və danışdıq.", "We sat and spoke."},
      // "ya" alone is "or"; a bare "çay" in a list of drinks is tea.
      {"Çay ya qəhvə içək.", "Let's drink tea or coffee."},
      {"Su ya süd için.", "Drink water or milk."},
      {"Biz qəhvə ya çay içərik.", "We will drink coffee or tea."},
  });
}

// "ilə" stays the postposition "with" (or the verb's own case English): the pass of
// postpositions reads it, not the joining rules.
TEST_F(ShippedJoiningWords, IleStaysAPostposition) {
  expectTranslations({
      {"Mən Leyla ilə görüşdüm.", "I met Leyla."},
      {"Mən atam ilə getdim.", "I went with my father."},
  });
}

TEST_F(ShippedJoiningWords, TheCopulaWrittenApartEndsAPastSentence) {
  // "idi" after a "when" clause: the sentence goes on in the past.
  expectTranslations({
      {"O gələndə mən evdə idim.", "When he came, I was at home."},
      {"O gələndə biz evdə idik.", "When he came, we were at home."},
      {"Qonaq gələndə hava soyuq idi.", "When the guest came, the weather was cold."},
      {"Mən qayıdanda sən xəstə idin.", "When I returned, you were ill."},
  });
  TSoz w;
  AnalyseWord(form("idi"), w);
  EXPECT_EQ(w.codes, codes::kClass011);
}

}  // namespace
}  // namespace azen::testing
