// The finite verb forms of the shipped tables through `TranslateAzEn`: each tense in
// each person, and its negation, gives its English form with the subject before it
// (the stages write no articles). The subject of a third-person verb is found either
// by the combination rule that fills the present's slot or by the synthesis through
// the listed subjects of the other forms' predicate class.
#include "AzEnBuilders.h"


#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedVerbForms : public ShippedAzEnTest {};

TEST_F(ShippedVerbForms, TensesPersonsAndNegation) {
  struct Case {
    const char* az;
    const char* en;
  };
  const Case cases[] = {
      {"Mən kitab oxuyuram.", "I read book."},
      {"Sən kitab oxuyursan.", "You read book."},
      {"Biz kitab oxuyuruq.", "We read book."},
      {"Onlar kitab oxuyurlar.", "They read book."},
      {"Mən kitab oxumuram.", "I do not read book."},
      {"Oğlan kitab oxudu.", "Boy read book."},
      {"Mən kitab oxudum.", "I read book."},
      {"Biz kitab oxumadıq.", "We did not read book."},
      {"Oğlan kitab oxuyacaq.", "Boy will read book."},
      {"Mən kitab oxuyacağam.", "I will read book."},
      {"Oğlan kitab oxumayacaq.", "Boy will not read book."},
      {"Oğlan kitab oxumuşdur.", "Boy has read book."},
      {"Mən kitab oxumuşam.", "I have read book."},
      {"Biz kitab oxumamışıq.", "We have not read book."},
      {"Qız gəldi.", "Girl came."},
      {"Qız gəlmədi.", "Girl did not come."},
      {"Qız gəlmişdir.", "Girl has come."},
      {"Uşaq oynayır.", "Child plays."},
      {"Qızlar gəldilər.", "Girls came."},
      {"Uşaqlar oynayırlar.", "Children play."},
      {"Uşaqlar gəlmədilər.", "Children did not come."},
  };
  for (const Case& c : cases) EXPECT_EQ(translatedText(c.az), c.en) << c.az;
}

}  // namespace
}  // namespace azen::testing
