// Words of time, goals of motion and adverbs inside the verb through the shipped
// tables. No word of the list carries the flag digit 9 of a time noun, no verb the code
// pair of the "-to" dative, and no adverb the flag digit 10 that joins it to the next
// verb: the passes of the clause analysis and the synthesis that read the words
// themselves give this English.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedTimeGoalAdverbs : public ShippedAzEnTest {};

TEST_F(ShippedTimeGoalAdverbs, TimeNounsAreEndAdverbials) {
  expectTranslations({
      {"Mən axşam yatdım.", "I slept in the evening."},
      {"Biz gecə işlədik.", "We worked at night."},
      {"Mən səhər gəldim.", "I came in the morning."},
  });
}

TEST_F(ShippedTimeGoalAdverbs, DativeGoalsOfMotion) {
  expectTranslations({
      {"Mən məktəbə getdim.", "I went to school."},
      {"O, evə qayıtdı.", "He returned home."},
  });
}

TEST_F(ShippedTimeGoalAdverbs, AdverbsInsideTheVerb) {
  expectTranslations({
      {"O artıq gəlib.", "He has already come."},
      {"O hələ gəlməyib.", "He has not come yet."},
      {"O yaxşı oxuyur.", "He reads well."},
      {"O gec gəldi.", "He came late."},
  });
}

}  // namespace
}  // namespace azen::testing
