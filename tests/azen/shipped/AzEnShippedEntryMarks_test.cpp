// The class, English and marks of the word lists' entries, over the shipped tables: an
// uncountable noun takes no "a", a noun of a person owns with "his" or "her", a verb that
// takes an object reads the bare noun before it as that object, an English plural the
// rules would get wrong is given, an adverb of frequency goes before the verb, and a word
// reads its everyday sense.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedEntryMarks = ShippedAzEnTest;

TEST_F(ShippedEntryMarks, MassPersonObjectAndPluralMarksShowInTheSentence) {
  expectTranslations({
      // mass: no "a" before an uncountable noun.
      {"Mən sübut tapdım.", "I found evidence."},
      {"Biz yeni avadanlıq aldıq.", "We bought new equipment."},
      {"Uşaq şokolad yedi.", "The child ate chocolate."},
      // person and female: the owner of the third person possessive.
      {"Futbolçu topunu itirdi.", "The footballer lost his ball."},
      {"Qulluqçu otağını təmizlədi.", "The maid cleaned her room."},
      // vt: the bare noun before the verb is its object, the doer is in the verb.
      {"Çörək bölür.", "He divides bread."},
      // pl=: the plural of an English noun that is plural already.
      {"Eynəklər stolun üstündədir.", "The glasses are on the table."},
      {"Şalvarlarım yeni idi.", "My pants were new."},
  });
}

TEST_F(ShippedEntryMarks, FrontAdverbsGoBeforeTheVerb) {
  expectTranslations({
      {"O yəqin gələcək.", "He will probably come."},
      {"Mən bu filmi həqiqətən sevirəm.", "I really love this film."},
      {"Biz əsasən evdə yeyirik.", "We mostly eat at home."},
  });
}

TEST_F(ShippedEntryMarks, WordsReadTheirEverydaySense) {
  expectTranslations({
      {"Bu çox məşhur mahnıdır.", "This is a very famous song."},
      {"Kişi həkim gəldi.", "The male doctor came."},
      {"Ev yaxındır.", "The house is close."},
      {"Mənə dərman lazımdır.", "I need medicine."},
      {"Sənin rəyin nədir?", "What is your opinion?"},
      {"Küçə dar idi.", "The street was narrow."},
      {"O, kobud oğlandır.", "He is a rude boy."},
  });
}

}  // namespace
}  // namespace azen::testing
