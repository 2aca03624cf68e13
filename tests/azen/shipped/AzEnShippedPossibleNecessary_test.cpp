// "mümkündür", "vacibdir", "lazımdır" through the shipped tables. The sentence
// replacements write them as the word and "olur" apart; the clause analysis puts the
// nominal predicate back where no construction of its own took the pair. A
// demonstrative or a noun before it is its subject ("This is possible."); an
// infinitive is said after a "possible" predicate with "to" ("It is possible to go.").
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedPossibleNecessary : public ShippedAzEnTest {};

TEST_F(ShippedPossibleNecessary, PredicateOfTheReplacementsPutBack) {
  expectTranslations({
      // The sample of the kind.
      {"Bu mümkündür.", "This is possible."},
      {"Hər şey mümkündür.", "Everything is possible."},
      {"Bu vacibdir.", "This is important."},
      {"Bu lazımdır.", "This is necessary."},
      {"Kitab lazımdır.", "The book is necessary."},
      // The pair as written reads the same.
      {"Bu mümkün olur.", "This is possible."},
  });
}

TEST_F(ShippedPossibleNecessary, InfinitiveAfterThePossiblePredicate) {
  expectTranslations({
      {"Getmək mümkündür.", "It is possible to go."},
      {"Orada üzmək mümkündür.", "It is possible to swim there."},
      {"Bunu etmək mümkündür.", "It is possible to do this."},
      {"İngilis dili öyrənmək vacibdir.", "It is important to learn English."},
      // "lazımdır" after an infinitive keeps the construction of its own.
      {"Getmək lazımdır.", "It is necessary to go."},
  });
}

// The aorist (-ar/-ər, negated -maz/-məz) is a finite predicate like the present: its
// subject, its bare object after the verb, its plural, its question; so is "bilər" of
// "can" after a converb, the polite request among them.
TEST_F(ShippedPossibleNecessary, TheAoristAndCanArePredicates) {
  expectTranslations({
      {"Mən kitab oxuya bilərəm.", "I can read a book."},
      {"Mən su içə bilərəm.", "I can drink water."},
      {"Uşaqlar oynaya bilərlər.", "The children can play."},
      {"Mən gələ bilərəm, amma o gələ bilməz.", "I can come, but he cannot come."},
      {"Gələ bilərsən?", "Can you come?"},
      {"Mənə kömək edə bilərsən?", "Can you help me?"},
      {"Biz cəhd edə bilərik.", "We can try."},
      {"O gələr.", "He comes."},
      {"Anar tennis oynayar.", "Anar plays tennis."},
      {"Uşaqlar oynayar.", "The children play."},
      {"Anar gəlməz.", "Anar does not come."},
      // The speaker's own aorist promises: the future.
      {"Mən gəlmərəm.", "I will not come."},
      {"Onlar gələrlər?", "Do they come?"},
      {"Sən nə vaxt gələrsən?", "When do you come?"},
  });
}

}  // namespace
}  // namespace azen::testing
