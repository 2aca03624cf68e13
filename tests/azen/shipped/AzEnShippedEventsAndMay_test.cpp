// "ol" and its modals in everyday sentences: a demonstrative before an attribute and
// "ola bilər" is the subject; the negated converb before "bilər" is "may not"; "Ola
// bilər ki" before an order is "may"; "ol" after a bare noun says what there is or
// what happens; "olmaz"/"olar" after an infinitive forbid or allow; an infinitive in
// the dative before a noun is what the noun is for. Each through the shipped tables.
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedEventsAndMay : public ShippedAzEnTest {};

TEST_F(ShippedEventsAndMay, ADemonstrativeBeforeAnAttributeAndBeIsTheSubject) {
  expectTranslations({
      {"Bu doğru ola bilər.", "This may be true."},
      {"Bu mümkün ola bilər.", "This may be possible."},
      {"Bu çox doğru ola bilər.", "This may be very true."},
      {"Bu çətin ola bilməz.", "This cannot be difficult."},
      {"Bu yaxşı olacaq.", "This will be good."},
      {"Bu doğru ola bilərmi?", "Can this be true?"},
      // Before a noun it stays the noun's determiner.
      {"Bu kitab maraqlı ola bilər.", "This book may be interesting."},
  });
}

TEST_F(ShippedEventsAndMay, TheNegatedConverbBeforeBilerIsMayNot) {
  expectTranslations({
      {"O gəlməyə bilər.", "He may not come."},
      {"Mən sabah işə getməyə bilərəm.", "I may not go to work tomorrow."},
      {"Biz gəlməyə bilərik.", "We may not come."},
      {"Uşaqlar məktəbə getməyə bilərlər.", "The children may not go to school."},
      {"Anam bu gün işə getməyə bilər.", "My mother may not go to work today."},
      {"O evdə olmaya bilər.", "He may not be at home."},
      {"Sən haqlı olmaya bilərsən.", "You may not be right."},
      {"Bu doğru olmaya bilər.", "This may not be true."},
      // Without the negation it stays "can"; before another verb the form is the
      // infinitive's dative.
      {"O gələ bilər.", "He can come."},
      {"O oxumağa başladı.", "He started to read."},
  });
}

TEST_F(ShippedEventsAndMay, OlaBilerKiBeforeAnOrderIsMay) {
  expectTranslations({
      {"Ola bilər ki, o gəlməsin.", "He may not come."},
      {"Ola bilər ki, o gəlsin.", "He may come."},
      {"Ola bilər ki, biz gecikək.", "We may be late."},
      {"Ola bilər ki, onlar bizi görməsinlər.", "They may not see us."},
      {"Ola bilər ki, mən sabah gəlməyim.", "I may not come tomorrow."},
      {"Ola bilər ki, Əli bu gün işə getməsin.", "Ali may not go to work today."},
      {"Ola bilər ki, uşaqlar evdə olmasınlar.", "The children may not be at home."},
      // Before any other predicate it is "maybe".
      {"Ola bilər ki, o gəlməyəcək.", "Maybe he will not come."},
      {"Ola bilər ki, sən haqlısan.", "Maybe you are right."},
  });
}

TEST_F(ShippedEventsAndMay, BeAfterABareNounSaysWhatThereIs) {
  expectTranslations({
      {"Sabah iclas olacaq.", "There will be a meeting tomorrow."},
      {"Şəhərdə böyük yanğın oldu.", "There was a big fire in the city."},
      {"Tələbələr ilə müəllimlər arasında görüş oldu.",
       "There was a meeting between the students and the teachers."},
      {"Şənbə günü toy olacaq.", "There will be a wedding on Saturday."},
      {"Cümə günü məktəbdə konsert oldu.", "There was a concert at the school on Friday."},
      {"Bu barədə danışmağa vaxt olmadı.", "There was no time to talk about this."},
      // A subject of its own keeps "be".
      {"Bazar günü biz evdə olacağıq.", "We will be at home on Sunday."},
      {"O, müəllim ola bilər.", "He may be a teacher."},
  });
}

TEST_F(ShippedEventsAndMay, BeAfterWhatOrSomethingIsHappen) {
  expectTranslations({
      {"Nə isə oldu?", "Did something happen?"},
      {"Dünən nə oldu?", "What happened yesterday?"},
      {"Nə olacaq?", "What will happen?"},
      // "nə" as the predicate of a subject stays "be".
      {"Onun adı nə oldu?", "What was his name?"},
  });
}

TEST_F(ShippedEventsAndMay, AnInfinitiveBeforeOlmazOrOlar) {
  expectTranslations({
      {"Burada siqaret çəkmək olmaz.", "Smoking is not allowed here."},
      {"Burada danışmaq olmaz.", "Speaking is not allowed here."},
      {"Burada maşın saxlamaq olmaz.", "It is not allowed to stop the car here."},
      {"Burada oturmaq olar?", "May I sit here?"},
      {"Burada oturmaq olar.", "You may sit here."},
  });
}

TEST_F(ShippedEventsAndMay, ADativeInfinitiveBeforeANounIsWhatItIsFor) {
  expectTranslations({
      {"Mənim danışmağa vaxtım yoxdur.", "I do not have time to speak."},
      {"Oxumağa kitab aldım.", "I bought a book to read."},
      {"Mən oxumağa başladım.", "I started to read."},
  });
}

TEST_F(ShippedEventsAndMay, ATimeWordFirstQualifiesHaveAndThereIs) {
  expectTranslations({
      {"Bu həftə mənim çox işim var.", "I have a lot of work this week."},
      {"Gələn ay mənim imtahanım var.", "I have an exam next month."},
      {"Bu il bizim tətilimiz yoxdur.", "We do not have a holiday this year."},
      {"Keçən həftə mənim vaxtım yox idi.", "I did not have time last week."},
      {"Bazar ertəsi iclas var.", "There is a meeting on Monday."},
      {"Bazar ertəsi bizim dərsimiz yoxdur.", "We do not have a lesson on Monday."},
      {"Şənbə günü evdə heç kim yox idi.", "There was nobody in the house on Saturday."},
  });
}

TEST_F(ShippedEventsAndMay, ManyBeforeAMassNounIsALotOf) {
  expectTranslations({
      {"Onun çox pulu var.", "He has a lot of money."},
      {"Onların çoxlu pulu var idi.", "They had a lot of money."},
      {"Bizim çox vaxtımız yoxdur.", "We do not have a lot of time."},
      {"Sənin çox işin var?", "Do you have a lot of work?"},
      // A countable noun stays "many".
      {"Mənim çox kitabım var.", "I have many books."},
      {"Çox adam gəldi.", "Many people came."},
  });
}

TEST_F(ShippedEventsAndMay, CoxuAfterAPluralGenitiveIsMostOf) {
  expectTranslations({
      {"Tələbələrin çoxu gəldi.", "Most of the students came."},
      {"Kitabların çoxu köhnədir.", "Most of the books are old."},
      {"Uşaqların çoxu məktəbə gedir.", "Most of the children go to school."},
      {"İşçilərin çoxu evdə işləyir.", "Most of the workers work at home."},
      {"Müəllimlərin çoxu gəlmədi.", "Most of the teachers did not come."},
  });
}

}  // namespace
}  // namespace azen::testing
