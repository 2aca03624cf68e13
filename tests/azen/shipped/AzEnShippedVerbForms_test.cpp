// The finite verb forms of the shipped tables through `TranslateAzEn`: each tense in
// each person, and its negation, gives its English form with the subject before it
// (a bare noun subject with "the", a bare object with "a"). The subject of a
// third-person verb is found either by the combination rule that fills the present's
// slot or by the synthesis through the listed subjects of the other forms' predicate
// class.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedVerbForms : public ShippedAzEnTest {};

TEST_F(ShippedVerbForms, TensesPersonsAndNegation) {
  expectTranslations({
      {"Mən kitab oxuyuram.", "I read a book."},
      {"Sən kitab oxuyursan.", "You read a book."},
      {"Biz kitab oxuyuruq.", "We read a book."},
      {"Onlar kitab oxuyurlar.", "They read a book."},
      {"Mən kitab oxumuram.", "I do not read a book."},
      {"Oğlan kitab oxudu.", "The boy read a book."},
      {"Mən kitab oxudum.", "I read a book."},
      {"Biz kitab oxumadıq.", "We did not read a book."},
      {"Oğlan kitab oxuyacaq.", "The boy will read a book."},
      {"Mən kitab oxuyacağam.", "I will read a book."},
      {"Oğlan kitab oxumayacaq.", "The boy will not read a book."},
      {"Oğlan kitab oxumuşdur.", "The boy has read a book."},
      {"Mən kitab oxumuşam.", "I have read a book."},
      {"Biz kitab oxumamışıq.", "We have not read a book."},
      {"Qız gəldi.", "The girl came."},
      {"Qız gəlmədi.", "The girl did not come."},
      {"Qız gəlmişdir.", "The girl has come."},
      {"Uşaq oynayır.", "The child plays."},
      {"Qızlar gəldilər.", "The girls came."},
      {"Uşaqlar oynayırlar.", "The children play."},
      {"Uşaqlar gəlmədilər.", "The children did not come."},
  });
}

// A plural subject takes the plural English verb also where the Azerbaijani verb
// leaves its -lar off.
TEST_F(ShippedVerbForms, PluralSubjectWithoutPluralVerb) {
  expectTranslations({
      {"Uşaqlar oynayır.", "The children play."},
      {"Uşaqlar gəlmir.", "The children do not come."},
      {"Qızlar kitab oxuyur.", "The girls read a book."},
      {"Qızlar və oğlanlar gəlmir.", "The girls and the boys do not come."},
      {"Oğlan gəlir.", "The boy comes."},
  });
}

// The person ending is the subject of "I", "you" and "we": a bare noun before such a
// verb, with no pronoun in the clause, is its object and must not take the ending's place.
TEST_F(ShippedVerbForms, PersonEndingIsTheSubjectBeforeANoun) {
  expectTranslations({
      {"Kitab oxuyuruq.", "We read a book."},
      {"Kitab oxuyuram.", "I read a book."},
      {"Məktub yazacağıq.", "We will write a letter."},
      {"Üç alma yedik.", "We ate three apples."},
      {"İki fincan çay içdik.", "We drank two cups of tea."},
  });
}

// The spoken forms of the first person's future (-acam) and of "siz" (-sız).
TEST_F(ShippedVerbForms, SpokenPersonEndings) {
  expectTranslations({
      {"Mən sabah gedəcəm.", "I will go tomorrow."},
      {"Mən gəlməyəcəm.", "I will not come."},
      {"Siz burada yaşayırsız?", "Do you live here?"},
      {"Siz gələcəksiz?", "Will you come?"},
  });
}

// The perfect of "ol" after a place, a noun or an adjective is "have been" in every
// person (no word takes its codes); before a name that closes the clause the stay is a
// visit, "been to".
TEST_F(ShippedVerbForms, ThePerfectOfBeAndVisitedPlaces) {
  expectTranslations({
      {"Mən Londonda olmuşam.", "I have been to London."},
      {"Biz Bakıda olmuşuq.", "We have been to Baku."},
      {"O Romada olub.", "He has been to Rome."},
      {"Biz heç vaxt Parisdə olmamışıq.", "We have never been to Paris."},
      {"Mən Londonda olmuşdum.", "I had been to London."},
      {"Mən xəstə olmuşam.", "I have been ill."},
      {"Mən evdə olmuşam.", "I have been at home."},
  });
}

}  // namespace
}  // namespace azen::testing
