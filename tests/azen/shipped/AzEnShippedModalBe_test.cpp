// "ola bilər" after a predicate is the modal of "be" ("may be"), and alone it is "it is
// possible"; the sentence adverb "besides" written as "bundan başqa/savayı/əlavə" with
// its comma. Each in its variants through the shipped tables.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedModalBe : public ShippedAzEnTest {};

TEST_F(ShippedModalBe, APredicateBeforeOlaBilerIsMayBe) {
  expectTranslations({
      {"O, evdə ola bilər.", "He may be at home."},
      {"Leyla evdə ola bilər.", "Leyla may be at home."},
      {"Biz evdə ola bilərik.", "We may be at home."},
      {"Mən səhv ola bilərəm.", "I may be wrong."},
      {"O, müəllim ola bilər.", "He may be a teacher."},
      {"Bu sual çətin ola bilər.", "This question may be difficult."},
      {"Bu xəbər doğru ola bilər.", "This news may be true."},
      {"Kitab stolun üstündə ola bilər.", "The book may be on the table."},
  });
}

TEST_F(ShippedModalBe, ItsNegationAndOtherVerbsKeepCan) {
  expectTranslations({
      {"O, evdə ola bilmir.", "He cannot be at home."},
      {"O gələ bilər.", "He can come."},
  });
}

TEST_F(ShippedModalBe, OlaBilerStandingAloneIsPossible) {
  expectTranslations({
      {"Bu ola bilər.", "This is possible."},
      {"Bəli, ola bilər.", "Yes, possible."},
  });
}

TEST_F(ShippedModalBe, BundanBasqaWithItsCommaIsBesides) {
  expectTranslations({
      {"Bundan savayı, mənim vaxtım yoxdur.", "Besides, I do not have time."},
      {"Bundan başqa, mənim vaxtım yoxdur.", "Besides, I do not have time."},
      {"Bundan əlavə, o gəlmədi.", "Besides, he did not come."},
      {"Bundan savayı, biz yorğunuq.", "Besides, we are tired."},
      // Without the comma it is "except this" on the verb.
      {"Bundan başqa heç nə bilmirəm.", "I do not know anything except this."},
  });
}

}  // namespace
}  // namespace azen::testing
