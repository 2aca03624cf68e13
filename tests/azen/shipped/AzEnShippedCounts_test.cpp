// Counts through the shipped tables: a count of repetitions after a count of periods
// ("üç ayda bir dəfə" once every three months), also where the dictionary joined the
// count ("bir dəfə" once) or the replacements wrote the period as "hər il"; the sums of
// money and the approximate counts that the word list's unit and money nouns open
// ("100 manat məbləğində" in the sum of 100 manats, "beş kiloya qədər" about five
// kilos).
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedCounts : public ShippedAzEnTest {};

TEST_F(ShippedCounts, RepetitionsInACountOfPeriods) {
  expectTranslations({
      // The sample of the kind.
      {"O, üç ayda bir dəfə gəlir.", "He comes once every three months."},
      {"Biz iki həftədə bir dəfə görüşürük.", "We meet once every two weeks."},
      {"Mən beş gündə üç dəfə qaçıram.", "I run three times every five days."},
      {"O, iki ildə bir dəfə gəlir.", "He comes once every two years."},
      // One period: "a".
      {"O, bir ildə iki dəfə gəlir.", "He comes twice a year."},
      {"O, gündə iki dəfə yeyir.", "He eats twice a day."},
  });
}

TEST_F(ShippedCounts, SumsAndApproximateCounts) {
  expectTranslations({
      {"Biz 100 manat məbləğində pul ödədik.", "We paid money in the sum of 100 manats."},
      {"O, 20 dollar məbləğində pul göndərdi.", "He sent money in the sum of 20 dollars."},
      {"O, beş kiloya qədər aldı.", "He bought about five kilos."},
      {"Beş nəfər gəldi.", "Five people came."},
  });
}

TEST_F(ShippedCounts, MoreOrLessBeforeABareObjectIsHowMuchOfIt) {
  expectTranslations({
      {"Həkim dedi ki, mən daha çox su içməliyəm.", "The doctor said that I must drink more water."},
      {"Biz daha az çörək yedik.", "We ate less bread."},
      {"Sən daha çox meyvə yeməlisən.", "You must eat more fruit."},
      {"Mən daha az şəkər istifadə edirəm.", "I use less sugar."},
      {"Uşaqlar daha az süd içmirlər?", "Do the children not drink less milk?"},
      {"Daha çox su iç!", "Drink more water!"},
      // A noun that is counted is in the plural.
      {"O daha çox kitab oxuyur.", "He reads more books."},
      // Without a noun, or after a verb of liking, it is how much the verb is done.
      {"Sən daha çox işləməlisən.", "You must work more."},
      {"Mən daha çox çay sevirəm.", "I love tea more."},
  });
}

}  // namespace
}  // namespace azen::testing
