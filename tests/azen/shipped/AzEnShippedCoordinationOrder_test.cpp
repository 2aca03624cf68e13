// Coordination, comparison and word order through the shipped tables, each in its
// variants (persons, plural, negation, question, tense, a modifier, a name): "hər"
// before its noun, the adverb of frequency at the end of an order.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedCoordinationOrder : public ShippedAzEnTest {};

TEST_F(ShippedCoordinationOrder, EveryQualifiesTheNounAfterIt) {
  expectTranslations({
      {"Hər bir tələbə kitab aldı.", "Every student bought a book."},
      {"Hər tələbə kitab aldı.", "Every student bought a book."},
      {"Hər uşaq oyuncaq sevir.", "Every child loves a toy."},
      {"Hər tələbə kitab almadı.", "Every student did not buy a book."},
      {"Hər tələbə kitab aldı?", "Did every student buy a book?"},
      {"Hər ev bağlı idi.", "Every house was closed."},
      {"Hər yeni tələbə gəldi.", "Every new student came."},
      // No article before "every" in a case the article would take.
      {"Mən hər kitabı oxudum.", "I read every book."},
      {"Hər şəhərdə park var.", "There is a park in every city."},
      // The time qualifier keeps its reading.
      {"Mən hər gün işləyirəm.", "I work every day."},
      {"Hər həftə kinoya gedirik.", "We go to the cinema every week."},
  });
}

TEST_F(ShippedCoordinationOrder, AnOrderSaysOftenLast) {
  expectTranslations({
      {"Tez-tez bizə gəl.", "Come to us often."},
      {"Bizə tez-tez gəl.", "Come to us often."},
      {"Tez-tez gəlməyin.", "Do not come often."},
      {"Tez-tez parkda gəz.", "Walk in the park often."},
      {"Məktubu tez-tez oxu.", "Read the letter often."},
      {"Anamıza tez-tez zəng edin.", "Call our mother often."},
      {"Tez-tez bizə gəl, zəhmət olmasa.", "Come to us often, please."},
      // A statement and a question keep "often" before the verb; "always" opens an order.
      {"O tez-tez bizə gəlir.", "He often comes to us."},
      {"Tez-tez bizə gəlirsən?", "Do you often come to us?"},
      {"Həmişə vaxtında gəl.", "Always come on time."},
  });
}

}  // namespace
}  // namespace azen::testing
