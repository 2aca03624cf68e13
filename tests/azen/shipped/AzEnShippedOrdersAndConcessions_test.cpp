// Orders, concessions and negated predicates through the shipped tables, each in its
// variants (persons, plural, names, negation, tense, a second clause): an order whose
// company or tool ("sabunla", "dostunla") follows its verb; a nominal predicate after
// "amma"/"ancaq" whose subject is the person who did the first clause's deed; "heç
// vaxt" with a negated "ol" (never after be); have ("pulu olsa da") inside a
// concession; "heç nə" before a verb with an object; a count before "yox"; two
// participles joined by "və" before their noun; "ac" with the copula of "we" ("acıq").
#include "AzEnBuilders.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ShippedOrdersAndConcessions : public ShippedAzEnTest {};

TEST_F(ShippedOrdersAndConcessions, OrderKeepsItsVerbFirstBeforeCompanyOrTool) {
  expectTranslations({
      {"Əllərinizi sabunla yuyun.", "Wash your hands with soap."},
      {"Şorbanı qaşıqla ye.", "Eat the soup with a spoon."},
      {"Çörəyi yağla ye.", "Eat the bread with butter."},
      {"Məktubu qələmlə yazma.", "Do not write the letter with a pen."},
      {"Bu sözü qələmlə yazmayın.", "Do not write this word with a pen."},
      {"Dostunla danış.", "Speak with your friend."},
      {"Dostlarınızla oynamayın.", "Do not play with your friends."},
      {"Anarla danış.", "Speak with Anar."},
      {"Sabah dostunla gəl.", "Come with your friend tomorrow."},
      {"Qardaşınla evə get.", "Go home with your brother."},
      // A verb that says its company as its object keeps it there.
      {"Dostunla görüş.", "Meet your friend."},
      // A statement keeps its order.
      {"Mən şorbanı qaşıqla yedim.", "I ate the soup with a spoon."},
  });
}

TEST_F(ShippedOrdersAndConcessions, PredicateAfterButTakesThePersonOfTheFirstDeed) {
  expectTranslations({
      {"Anam gəldi, amma yorğun idi.", "My mother came, but she was tired."},
      {"Atam işlədi, amma xəstə idi.", "My father worked, but he was ill."},
      {"Qardaşım gəldi, ancaq xoşbəxt deyildi.", "My brother came, but he was not happy."},
      {"Anar gəldi, amma yorğun idi.", "Anar came, but he was tired."},
      {"Leyla gəldi, amma xəstə idi.", "Leyla came, but she was ill."},
      {"Qonaqlar gəldi, amma ac idilər.", "The guests came, but they were hungry."},
      {"Atam evə qayıtdı, amma yorğun idi.", "My father returned home, but he was tired."},
      {"Bacım gəldi, ancaq xəstədir.", "My sister came, but she is ill."},
      {"Mən gəldim, amma yorğun idim.", "I came, but I was tired."},
      // A thing the deed was done to, and the weather, stay "it".
      {"Atam kitab aldı, amma köhnə idi.", "My father bought a book, but it was old."},
      {"Anam maşını sürdü, amma köhnə idi.", "My mother drove the car, but it was old."},
      {"Hava soyudu, amma günəşli idi.", "The weather got cold, but it was sunny."},
  });
}

TEST_F(ShippedOrdersAndConcessions, NeverGoesAfterBe) {
  expectTranslations({
      {"Onlar heç vaxt evdə olmur.", "They are never at home."},
      {"Mən heç vaxt xəstə olmuram.", "I am never ill."},
      {"Atam heç vaxt yorğun olmur.", "My father is never tired."},
      {"Siz heç vaxt evdə olmursunuz.", "You are never at home."},
      {"O heç vaxt evdə olmadı.", "He was never at home."},
      {"Uşaqlar heç vaxt səhər ac olmur.", "The children are never hungry in the morning."},
      {"O heç vaxt evdə olmur, həmişə işdədir.", "He is never at home, he is always at work."},
      {"O heç vaxt evdə olmayacaq.", "He will never be at home."},
      {"Onlar heç vaxt gəlmir.", "They never come."},
  });
}

TEST_F(ShippedOrdersAndConcessions, HaveInsideAConcession) {
  expectTranslations({
      {"Pulu olsa da, heç nə almadı.", "Although he had money, he bought nothing."},
      {"Onun pulu olsa da, heç nə almadı.", "Although he had money, he bought nothing."},
      {"Vaxtım olsa da, getmədim.", "Although I had time, I did not go."},
      {"Vaxtımız olsa da, gəlmədik.", "Although we had time, we did not come."},
      {"Maşını olsa da, avtobusla gedir.", "Although he has a car, he goes by bus."},
      {"Pulum olmasa da, xoşbəxtəm.", "Although I do not have money, I am happy."},
      // A state and a plain condition are left to their own rules.
      {"Yorğun olsam da, işlədim.", "Although I was tired, I worked."},
      {"Pulum olsa, ev alaram.", "If I have money, I will buy a house."},
  });
}

TEST_F(ShippedOrdersAndConcessions, NothingBeforeAVerbWithAnObjectIsItsObject) {
  expectTranslations({
      {"Heç nə almadı.", "He bought nothing."},
      {"Heç nə demədi.", "He said nothing."},
      {"Heç nə görmədik.", "We did not see anything."},
      {"Heç nə olmadı.", "Nothing happened."},
      {"Heç nə dəyişmədi.", "Nothing changed."},
  });
}

TEST_F(ShippedOrdersAndConcessions, CountBeforeYoxDeniesTheNumber) {
  expectTranslations({
      {"Evimizdə iki otaq yoxdur.", "There are not two rooms in our house."},
      {"Sinifdə beş uşaq yoxdur.", "There are not five children in the class."},
      {"Sinifdə beş uşaq yox idi.", "There were not five children in the class."},
      {"Bağda iki böyük ağac yoxdur.", "There are not two big trees in the garden."},
      {"Evdə pişik yoxdur.", "There is no cat in the house."},
      {"Bizim iki maşınımız yoxdur.", "We do not have two cars."},
  });
}

TEST_F(ShippedOrdersAndConcessions, TwoJoinedParticiplesMakeOneRelativeClause) {
  expectTranslations({
      {"Bağda oynayan və gülən uşaqlar bizim qonşulardır.",
       "The children who play in the garden and laugh are our neighbors."},
      {"Oynayan və gülən uşaqlar bizim qonşulardır.", "The children who play and laugh are our neighbors."},
      {"Oturan və gülən qadın mənim anamdır.", "The woman who sits and laughs is my mother."},
      // One participle alone stays the -ing form.
      {"Ağlayan uşaq yatdı.", "The crying child slept."},
  });
}

TEST_F(ShippedOrdersAndConcessions, HungryWithTheCopulaOfWe) {
  expectTranslations({
      {"Biz çox acıq.", "We are very hungry."},
      {"Biz acıq?", "Are we hungry?"},
      {"Biz ac deyilik.", "We are not hungry."},
      {"Biz xəstəyik.", "We are ill."},
  });
}

}  // namespace
}  // namespace azen::testing
