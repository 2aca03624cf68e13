// "o" before a word a demonstrative does not qualify is the pronoun "he": before a
// time adverbial the time qualifiers made ("hər gün", "keçən il") and before a name,
// as before a verb or an adverb.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedDemonstratives = ShippedAzEnTest;

TEST_F(ShippedDemonstratives, OBeforeATimeAdverbialOrANameIsHe) {
  expectTranslations({
      {"O hər gün gəlir.", "He comes every day."},
      {"O hər səhər qaçır.", "He runs every morning."},
      {"O hər axşam kitab oxuyur.", "He reads a book every evening."},
      {"O keçən il gəldi.", "He came last year."},
      {"O bu gün gəlmədi.", "He did not come today."},
      {"O Bakıya getdi.", "He went to Baku."},
      {"O Kamranı gördü.", "He saw Kamran."},
  });
}

}  // namespace
}  // namespace azen::testing
