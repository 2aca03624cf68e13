// The concession through the shipped tables: "-sa da" after a verb ("Yağış yağsa da,
// biz getdik."), which the closing rewrites read as the verbal noun before "baxmayaraq"
// (despite), and that written form itself ("onun gəlməsinə baxmayaraq"). English says it
// with a clause that opens the sentence: "although" and the past when the sentence goes
// on in the past, "even if" and the present otherwise.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedConcessive : public ShippedAzEnTest {};

TEST_F(ShippedConcessive, ConcessionOpensTheSentence) {
  expectTranslations({
      // The sample of the kind.
      {"Yağış yağsa da, biz getdik.", "Although it rained, we went."},
      // Without the comma the despite rule finds the particle as the clause wrote it.
      {"Külək əssə də biz getdik.", "Although the wind blew, we went."},
      {"O gəlsə də, mən getmədim.", "Although he came, I did not go."},
      {"Uşaq yorulsa da, o oynadı.", "Although the child got tired, he played."},
      // The negated verb keeps its negation; "ol" takes the person of its own subject.
      {"Külək əsməsə də, biz getmədik.", "Although the wind did not blow, we did not go."},
      {"Hava soyuq olsa da, biz getdik.", "Although the weather was cold, we went."},
      // The main clause in the future: the concession is a condition, "even if".
      {"Yağış yağsa da, biz gedəcəyik.", "Even if it rains, we will go."},
      // The verbal noun before "baxmayaraq" as written; its genitive is the subject.
      {"Onun gəlməsinə baxmayaraq, biz getdik.", "Although he came, we went."},
      // The persons of the conditional keep their person.
      {"Mən gəlsəm də, o getdi.", "Although I came, he went."},
      {"Onlar gəlsələr də, biz getdik.", "Although they came, we went."},
      {"Sən gəlməsən də, mən gedəcəyəm.", "Even if you do not come, I will go."},
      // "nə qədər" (or "neçə", as the replacements write it inside a sentence): the
      // degree goes with the conjunction.
      {"Nə qədər gözləsək də, o gəlmədi.", "However much we waited, he did not come."},
      {"O nə qədər çalışsa da, o bacarmadı.", "However hard he tried, he did not manage."},
  });
}

TEST_F(ShippedConcessive, ConditionWithoutTheParticleStaysIf) {
  expectTranslations({
      {"O gəlsə, biz gedəcəyik.", "If he comes, we will go."},
      {"Siz gəlsəniz, mən gedərəm.", "If you come, I will go."},
  });
}

}  // namespace
}  // namespace azen::testing
