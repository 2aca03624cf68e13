// The complements a verb governs by their case, over the shipped tables. No verb of the
// word list carries the flag digits of the dative, locative or ablative slot ("[3H]",
// "[5H]", "[6H]"): the passes that place the complement do their work instead, and
// these tests hold them. The dative is the goal or the recipient of the synthesis
// ("to the teacher", "comes to us"), the ablative takes the verb's own English of the
// word list (abl=: "afraid of", nothing after "use"), and the locative is a place
// adverbial after the verb ("took part in the conference").
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedCaseComplements = ShippedAzEnTest;

TEST_F(ShippedCaseComplements, TheAblativeTakesTheVerbsOwnEnglish) {
  expectTranslations({
      {"Uşaq itdən qorxur.", "The child is afraid of the dog."},
      {"Mən kompüterdən istifadə edirəm.", "I use the computer."},
      {"Biz bu təklifdən imtina etdik.", "We refused this suggestion."},
      {"O, müəllimdən soruşdu.", "He asked the teacher."},
      // "ibarət ol" consists of: the word list's abl=of ("consists from" was the fault).
      {"Komanda mənim dostlarımdan ibarət olur.", "The team consists of my friends."},
  });
}

// "yerləş" with a place in the locative says where a thing is ("is located"); after a
// dative it is "settle" (the word list's after=***003). "settles in" was the fault.
TEST_F(ShippedCaseComplements, YerlesWithALocativeIsLocated) {
  expectTranslations({
      {"Məktəb parkın yanında yerləşirdi.", "The school was located beside the park."},
      {"Otel şəhərin mərkəzində yerləşir?", "Is the hotel located in the center of the city?"},
      {"Kitabxana harada yerləşir?", "Where is the library located?"},
  });
}

TEST_F(ShippedCaseComplements, TheLocativeIsAPlaceAfterTheVerb) {
  expectTranslations({
      {"Tələbələr konfransda iştirak etdilər.", "The students took part in the conference."},
      {"Mən yarışda iştirak edəcəyəm.", "I will take part in the race."},
  });
}

TEST_F(ShippedCaseComplements, TheDativeIsTheGoalOrTheRecipient) {
  expectTranslations({
      {"Mən kitabı müəllimə verdim.", "I gave the book to the teacher."},
      {"Dostum bizə gəldi.", "My friend came to us."},
      {"Mən ona kömək etdim.", "I helped him."},
  });
}

}  // namespace
}  // namespace azen::testing
