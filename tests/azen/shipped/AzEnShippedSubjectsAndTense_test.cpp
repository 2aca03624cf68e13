// The English subject, its article and agreement, and the tense an everyday sentence
// wants: a bare noun before a time or date and "ol" is the subject ("The meeting will
// be at three"), a verb form that reads as a longer verb's order is the present of the
// shorter one after its subject ("Dərs bitir." The lesson ends). Each through the
// shipped tables.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedSubjectsAndTense : public ShippedAzEnTest {};

TEST_F(ShippedSubjectsAndTense, ANounBeforeATimeAndBeIsTheSubject) {
  expectTranslations({
      {"İclas saat üçdə olacaq.", "The meeting will be at three."},
      {"İclas sabah olacaq.", "The meeting will be tomorrow."},
      {"Bayram yanvarın birində olacaq.", "The holiday will be on the first of January."},
      {"Toy şənbə günü olacaq.", "The wedding will be on Saturday."},
      {"Ad günüm şənbə günü olacaq.", "My birthday will be on Saturday."},
      {"İmtahan cümə günü olmayacaq.", "The exam will not be on Friday."},
      {"İmtahan bazar ertəsi oldu.", "The exam was on Monday."},
      {"İclas saat üçdə oldu.", "The meeting was at three."},
      {"Toy sabah olacaq?", "Will the wedding be tomorrow?"},
      {"Dərslər saat doqquzda olacaq.", "The lessons will be at nine."},
      // A noun right before "ol" is what the subject becomes; a clause that opens with
      // the time says what there will be.
      {"Qardaşım gələn il həkim olacaq.", "My brother will be a doctor next year."},
      {"O, sabah həkim olacaq.", "He will be a doctor tomorrow."},
      {"Sabah iclas olacaq.", "There will be a meeting tomorrow."},
      {"Şənbə günü toy olacaq.", "There will be a wedding on Saturday."},
  });
}

TEST_F(ShippedSubjectsAndTense, TheFormOfALongerVerbAfterItsSubjectIsTheShorterVerbsPresent) {
  expectTranslations({
      {"Dərs saat ikidə bitir.", "The lesson ends at two."},
      {"Dərs bitir.", "The lesson ends."},
      {"Mənim dərsim saat üçdə bitir.", "My lesson ends at three."},
      {"Dərs saat ikidə bitir, sonra evə gedirik.", "The lesson ends at two, then we go home."},
      {"Yemək bişir.", "The food cooks."},
      {"Gəmi yavaş-yavaş batır.", "The ship sinks slowly."},
      {"Dərs bitmir.", "The lesson does not end."},
      {"Film nə vaxt bitir?", "When does the film end?"},
      // With an object, or as an order, it is the longer verb.
      {"Kitabı bitir.", "Finish the book."},
      {"İşini bitir!", "Finish your work!"},
      {"O, dərsi bitirir.", "He finishes the lesson."},
  });
}

}  // namespace
}  // namespace azen::testing
