// Words read by their neighbours over the shipped tables: a noun the dictionary lists
// whole that ends the clause as a finite verb form is the verb; "çay" after an
// adjective is the river, and tea again after the adjectives of tea (a reading under
// a context key that carries the mark "l" on); a small letter chooses the other
// reading of a word marked "b", a verb after it the manner adverb of an adjective
// marked "d"; "və ya" is the one joining word "or"; members of
// unlike codes around a joining word join by the code-pair table.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

using ShippedReadingsInContext = ShippedAzEnTest;

TEST_F(ShippedReadingsInContext, AListedNounEndingTheClauseAsAVerbFormIsTheVerb) {
  expectTranslations({
      {"O sabah gələcək.", "He will come tomorrow."},
      {"Qonaqlar axşam gələcək.", "The guests will come in the evening."},
      {"Avtobus burada dayanacaq.", "The bus will stop here."},
      {"Su axır.", "The water flows."},
      // After a postposition that closes an adverbial of the verb.
      {"O, dostu ilə gələcək.", "He will come with his friend."},
      {"Onlar bizim üçün gələcəklər.", "They will come for us."},
      {"O, dərsdən əvvəl gələcək?", "Will he come before the lesson?"},
      // Before a noun, after an attribute or a genitive, the noun stays.
      {"Gələcək il Bakıya gedəcəyik.", "We will go to Baku next year."},
      {"Biz gələcək haqqında danışdıq.", "We talked about the future."},
      {"Bizim gələcək.", "Our future."},
      {"Kitabın axırı maraqlıdır.", "The end of the book is interesting."},
  });
}

TEST_F(ShippedReadingsInContext, AnAdjectiveChoosesTheReadingAndTheWordBeforeChoosesAgain) {
  expectTranslations({
      {"Dərin çay axır.", "The deep river flows."},
      // The mark the river reading carries on: tea after the adjectives of tea.
      {"İsti çay içdim.", "I drank hot tea."},
      {"Biz qara çay içdik.", "We drank black tea."},
      {"Mən şirin çay sevirəm.", "I love sweet tea."},
      // Without an adjective: tea before a verb, the river as the subject.
      {"Biz çay içdik.", "We drank tea."},
      {"Çay uzun və enlidir.", "The river is long and wide."},
  });
}

// "ax" is the interjection "ah" written with a capital (mark "b"), the verb "flow"
// written small and with a verb's suffixes.
TEST_F(ShippedReadingsInContext, ASmallLetterChoosesTheOtherReading) {
  expectTranslations({
      {"Ax, nə gözəl gündür!", "Ah, what is a beautiful day!"},
      {"Ax, mən yoruldum.", "Ah, I got tired."},
      {"Yavaş ax, çay!", "Flow slowly, river!"},
      {"Su axdı.", "The water flowed."},
  });
}

// An adjective marked "d" before a verb is a manner adverb after it; before a noun it
// stays the attribute.
TEST_F(ShippedReadingsInContext, AnAdjectiveMarkedDBeforeAVerbIsAMannerAdverb) {
  expectTranslations({
      {"O sürətli qaçır.", "He runs fast."},
      {"Uşaqlar sürətli qaçdılar.", "The children ran fast."},
      {"O düz getdi.", "He went straight."},
      {"Sürətli maşın gəldi.", "The fast car came."},
      {"Bu yol düzdür.", "This road is straight."},
  });
}

TEST_F(ShippedReadingsInContext, OrInTwoWordsIsOneJoiningWord) {
  expectTranslations({
      {"Mən çay və ya su içirəm.", "I drink tea or water."},
      {"Biz parkda və ya bağda oynayırıq.", "We play in the park or in the garden."},
      {"Kitabı və ya dəftəri götür.", "Take the book or notebook."},
      {"O gəlir və ya gedir?", "He comes or goes?"},
  });
}

// The code-pair table joins a bare noun and a plural around a joining word (the
// coordination pass after the pass loop reads it before the closing triples would).
TEST_F(ShippedReadingsInContext, UnlikeMembersJoinByTheCodePairTable) {
  expectTranslations({
      {"Otaqda stul ya kreslolar var.", "There are a chair or armchairs in the room."},
      {"Həyətdə it ya pişiklər var.", "There are a dog or cats in the yard."},
  });
}

}  // namespace
}  // namespace azen::testing
