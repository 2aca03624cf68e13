/*
 * Checks the rule that folds a time span before a relation word such as "sonra" or "əvvəl" into
 * one slot coded "105" with English like "3 days ago". Cases list the clause words, the position
 * passed to the rule, the outcome, and the words, codes and English the clause should then hold. A
 * second test checks that a turn of the rule leaves every slot's English with single blanks.
 */
#include "LaterRulesTestCases.h"

namespace azen::testing {
namespace {

using comb::PairOutcome;

class TimeRulesTest : public LaterRulesTest {};

// Count words decide the unit's number: "3" gives "days", while "1" and "bir" keep it singular.
// The English relation word is chosen by form, as "ago", "later" or "after".
TEST_F(TimeRulesTest, TimeExpressionsBecomeOneTimeSlot) {
  // Cases with position 3 fold the unit and the relation word into one slot. Cases with position 2
  // pair a when-form or ablative directly with the relation word.
  const std::vector<PairCase> cases = {
      {"a number and a unit before: the plural",
       {{"3", "006", "3"}, {"gün", "002", "day"}, {"əvvəl", "011", "before"}}, 3,
       PairOutcome::Restart, {"əvvəl"}, {"105"}, {"3 days ago "}},
      {"the number 1 keeps the unit singular",
       {{"1", "006", "1"}, {"gün", "002", "day"}, {"sonra", "011", "after"}}, 3,
       PairOutcome::Restart, {"sonra"}, {"105"}, {"1 day later "}},
      {"so does the count word one",
       {{"bir", "006", "one"}, {"il", "002", "year"}, {"qabaq", "011", "before"}}, 3,
       PairOutcome::Restart, {"qabaq"}, {"105"}, {"one year ago "}},
      {"a unit, a when-form and the relation word: the joiner between",
       {{"iki gün", "002", "two days"}, {"gəldikdə", "001b11", "coming"},
        {"sonra", "011", "after"}},
       3, PairOutcome::Restart, {"sonra"}, {"105"}, {"two days after coming"}},
      {"an ablative before the after-word: after",
       {{"gəl", "001", "come"}, {"evdən", "002005", "from the house"}, {"sonra", "011", "later"}},
       3, PairOutcome::Restart, {"gəl", "evdən sonra"}, {"001", "105"},
       {"come", "after from the house"}},
      {"the other after-word keeps its English",
       {{"gəl", "001", "come"}, {"evdən", "002005", "the house"}, {"sonradan", "011", "later"}},
       3, PairOutcome::Restart, {"gəl", "evdən sonradan"}, {"001", "105"},
       {"come", "later the house"}},
      {"the before-word reads before for at first",
       {{"gəl", "001", "come"}, {"dərsdən", "002005", "the lesson"},
        {"öncə", "011", "at first"}},
       3, PairOutcome::Restart, {"gəl", "dərsdən öncə"}, {"001", "105"},
       {"come", "before the lesson"}},
      {"a when-form loses since, also as the first word",
       {{"gəldikdə", "001b11", "since coming"}, {"əvvəl", "011", "before"}}, 2,
       PairOutcome::Restart, {"gəldikdə əvvəl"}, {"105"}, {"before  coming"}},
      {"the word since only: a longer word keeps its letters",
       {{"gəldikdə", "001b11", "since sincerely coming"}, {"əvvəl", "011", "before"}}, 2,
       PairOutcome::Restart, {"gəldikdə əvvəl"}, {"105"}, {"before  sincerely coming"}},
      {"a b11 form without the when-ending is no time form",
       {{"gəlir", "001b11", "comes"}, {"əvvəl", "011", "before"}}, 2, PairOutcome::Next,
       {"gəlir", "əvvəl"}, {"001b11", "011"}, {"comes", "before"}},
      {"a unit group right before the relation word: the joiner at the end",
       {{"gəl", "001", "come"}, {"bir gün", "002", "one day"}, {"əvvəl", "011", "before"}}, 3,
       PairOutcome::Restart, {"gəl", "əvvəl"}, {"001", "105"},
       {"come", "one day ago "}},
      {"a relation word after no time span is left",
       {{"gəl", "001", "come"}, {"kitab", "002", "book"}, {"əvvəl", "011", "before"}}, 3,
       PairOutcome::Next, {"gəl", "kitab", "əvvəl"}, {"001", "002", "011"},
       {"come", "book", "before"}},
  };
  // A relation word after no time span, or after a "b11" form without the when-ending, yields Next
  // and leaves every slot unchanged.
  runPairCases(cases, comb::timeRules);
}

// None of these words form a time span, yet each slot's English still has its runs of blanks
// squeezed to one, and a leading blank stays as one.
TEST_F(TimeRulesTest, TheEndOfATurnLeavesSingleBlanksEverywhere) {
  const std::vector<PairCase> cases = {
      {"runs of blanks in every slot",
       {{"a", "002", "x  y"}, {"b", "002", "p   q  r"}, {"c", "002", "  z"}}, 2,
       PairOutcome::Next, {"a", "b", "c"}, {"002", "002", "002"}, {"x y", "p q r", " z"}},
  };
  runPairCases(cases, comb::timeRules);
}

}  // namespace
}  // namespace azen::testing
