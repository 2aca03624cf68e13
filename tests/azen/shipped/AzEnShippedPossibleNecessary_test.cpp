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
      {"İngilis dili öyrənmək vacibdir.", "It is important to study English."},
      // "lazımdır" after an infinitive keeps the construction of its own.
      {"Getmək lazımdır.", "It is necessary to go."},
  });
}

}  // namespace
}  // namespace azen::testing
