// Nominal predicates over the shipped tables: a noun, adjective, pronoun, locative or
// question word with -dır, a person ending, the copula written apart ("idi", "deyil")
// or no ending at the end of a verbless clause gives "is/are/am", "was/were" or "is
// not" after the subject, and a question puts the copula (and its question word)
// first. English articles are another rule's business: the sentences are compared
// with "the", "a" and "an" taken out of both sides.
#include "AzEnBuilders.h"

#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

#include <cctype>
#include <sstream>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

// The code strings the clause analysis leaves for one clause (UTF-8 in).
std::vector<std::string> analysedCodes(const std::string& clause) {
  vrn::BuildAzEnDictionarySets();
  RunAnalyseAzClause(form(clause + " "));
  return clauseCodes();
}

class ShippedCopula : public ShippedAzEnTest {};

TEST_F(ShippedCopula, StatementsInEveryPersonTenseAndNegation) {
  expectTranslations({
      {"Ev böyükdür.", "The house is big."},
      {"Mən müəlliməm.", "I am a teacher."},
      {"Sən yorğunsan.", "You are tired."},
      {"Biz tələbəyik.", "We are students."},
      {"Onlar müəllimdirlər.", "They are teachers."},
      {"Uşaqlar bağdadırlar.", "The children are in the garden."},
      {"Kitab stolun üstündədir.", "The book is on the table."},
      {"Həkim dedi ki, uşaq xəstədir.", "The doctor said that the child is ill."},
      {"Hava soyuq idi.", "The weather was cold."},
      {"Mən yorğun idim.", "I was tired."},
      {"Dünən çox isti idi.", "It was very hot yesterday."},
      {"Ev böyük deyil.", "The house is not big."},
      {"Mən müəllim deyiləm.", "I am not a teacher."},
      {"Sən xəstə deyilsən.", "You are not ill."},
      {"Otaq soyuq deyildi.", "The room was not cold."},
      {"Ev böyük.", "The house is big."},
      {"Onlar evdədirlər.", "They are at home."},
      {"Anam evdə deyil.", "My mother is not at home."},
      {"Uşaq ağlayır, çünki acdır.", "The child cries because it is hungry."},
      {"Uşaqlar xoşbəxtdirlər.", "The children are happy."},
      {"Atam həkimdir.", "My father is a doctor."},
  });
}

TEST_F(ShippedCopula, CoordinatedPredicatesStayInTheirOrder) {
  expectTranslations({
      {"Çay uzun və enlidir.", "The river is long and wide."},
      {"Göl dərin və soyuqdur.", "The lake is deep and cold."},
      {"Otaq böyük, işıqlı və təmizdir.", "The room is big, bright and clean."},
  });
}

TEST_F(ShippedCopula, QuestionsPutTheCopulaFirst) {
  expectTranslations({
      {"Yeni məktəb haradadır?", "Where is the new school?"},
      {"Sən necəsən?", "How are you?"},
      {"Bu nədir?", "What is this?"},
      {"O kimdir?", "Who is he?"},
      {"Mən kiməm?", "Who am I?"},
      {"Kitab harada?", "Where is the book?"},
      {"Bu nə idi?", "What was this?"},
      {"Sən yorğunsan?", "Are you tired?"},
      {"Ev böyükdür?", "Is the house big?"},
      {"Kim müəllimdir?", "Who is the teacher?"},
  });
}

TEST_F(ShippedCopula, APredicateAloneTakesTheSubjectOfItsEnding) {
  expectTranslations({
      {"Necəsən?", "How are you?"},
      {"Haradasan?", "Where are you?"},
      {"Yorğunsan?", "Are you tired?"},
      {"Hazıram.", "I am ready."},
      {"Xəstədir.", "It is ill."},
  });
}

TEST_F(ShippedCopula, ADemonstrativeBeforeThePredicateIsItsSubject) {
  expectTranslations({
      {"Bu kitabdır.", "This is a book."},
      {"O müəllimdir.", "He is a teacher."},
      {"Bu kitab maraqlıdır.", "This book is interesting."},
      // Past "bir" and attributes, and past a name in the genitive that owns the
      // predicate: a demonstrative qualifies neither.
      {"Bu bir kitabdır.", "This is a book."},
      {"Bu yeni bir kitabdır.", "This is a new book."},
      {"O bir müəllimdir.", "He is a teacher."},
      {"Bu Kamranın evidir.", "This is Kamran's house."},
      {"Bu Kamranın maşını deyil.", "This is not Kamran's car."},
  });
}

// A possessed predicate after a genitive pronoun of the third person ("onun",
// "onların"): "is his", "was their", with the copula joined or written apart (the -ı
// after the genitive is the possessive, not the accusative).
TEST_F(ShippedCopula, APredicateOwnedByAThirdPerson) {
  expectTranslations({
      {"Bu onun maşınıdır.", "This is his car."},
      {"Bu onların evidir.", "This is their house."},
      {"Mən onun qardaşıyam.", "I am his brother."},
      {"Bu onun maşını deyil.", "This is not his car."},
      {"Bu onun maşını idi.", "This was his car."},
      {"O, qardaşımın dostu idi.", "He was my brother's friend."},
  });
}

TEST_F(ShippedCopula, TheCopulaWrittenApartJoinsItsWord) {
  struct CodeCase {
    const char* clause;
    std::vector<std::string> codes;
  };
  const CodeCase cases[] = {
      {"Ev böyük deyil", {"002", "004032037"}},
      {"Mən yorğun deyildim", {"003", "004032037016041"}},
      {"Biz bağda idik", {"003004", "002079032016043"}},
      {"Onlar müəllim deyillər", {"003004", "002032037004"}},
      {"Onlar məktəbdə deyildirlər", {"003004", "002079032037004"}},
      // An existence word keeps its code and takes "idi" into its word: "there was".
      {"Evdə kitab var idi", {"002079", "002", "var"}},
      // After the perfect -mış it makes the past perfect, as -mışdı does.
      {"Qız gəlmiş idi", {"002", "001061016"}},
      // Nor does a genitive, for which no predicate row exists: "deyil" keeps its slot.
      {"Bu ev onların deyil", {"002", "003004080", "009"}},
  };
  for (const CodeCase& c : cases) EXPECT_EQ(analysedCodes(c.clause), c.codes) << c.clause;
}

TEST_F(ShippedCopula, OnlyTheClauseEndIsAPredicate) {
  // "ildir" before the verb is no predicate: one predicate, one clause. The time lasting
  // up to now makes the verb the perfect ("We have lived in this city for ten years").
  EXPECT_EQ(analysedCodes("Biz bu şəhərdə on ildir yaşayırıq").back(), "001061043");
  const std::vector<std::string> duration = analysedCodes("Biz on ildir yaşayırıq");
  for (const std::string& codes : duration) EXPECT_EQ(codes.find("032"), std::string::npos);
  // A bare adjective or question word ends a verbless clause as its predicate; "var"
  // does not, and neither does an attribute before its noun.
  EXPECT_EQ(analysedCodes("Ev böyük"), (std::vector<std::string>{"002", "004032"}));
  EXPECT_EQ(analysedCodes("Kitab harada"), (std::vector<std::string>{"002", "005032"}));
  EXPECT_EQ(analysedCodes("Evdə kitab var").back(), "var");
}

TEST_F(ShippedCopula, ThePredicateKeepsItsReadingAtTheClauseEnd) {
  // The homonyms by context would trade "what" for "neither" and "ill" for "patient".
  expectTranslations({
      {"Bu nədir?", "What is this?"},
      {"Uşaq xəstədir.", "The child is ill."},
      {"Hava soyuqdur.", "The weather is cold."},
  });  // A possessed word is a noun: the adjective reading of "qonşu" (adjacent) gives way
  // to the noun (neighbour).
  analysedCodes("Qız bizim qonşumuzdur");
  EXPECT_EQ(clauseEnglish().back(), "neighbor");
}

TEST_F(ShippedCopula, ChayIsTeaWhenItIsDrunkAndARiverOtherwise) {
  expectTranslations({
      {"Biz çay içirik.", "We drink tea."},
      {"Çay uzun və enlidir.", "The river is long and wide."},
  });
}

// A pronoun in the genitive as the predicate is the possessive pronoun.
TEST_F(ShippedCopula, AGenitivePronounPredicateIsMineOrYours) {
  expectTranslations({
      {"Bu kitab mənimdir.", "This book is mine."},
      {"Bu ev onundur.", "This house is his."},
      {"Bu maşın bizimdir.", "This car is ours."},
      {"Bu ev onlarındır.", "This house is theirs."},
      {"Bu kitablar sizindir.", "These books are yours."},
  });
}

// A noun in the genitive as the predicate names the owner ("is Kamran's", "is my
// brother's"); the noun before it is the subject, not the first half of a compound
// ("This is your book Kamran." and "This car father." were the faults).
TEST_F(ShippedCopula, AGenitiveNounPredicateNamesTheOwner) {
  expectTranslations({
      {"Bu qələm Leylanındır.", "This pen is Leyla's."},
      {"Çanta Kamranındır.", "The bag is Kamran's."},
      {"Bu ev qardaşımındır.", "This house is my brother's."},
      {"Bu qələm Leylanındır?", "Is this pen Leyla's?"},
      {"Bu məktəb binasıdır.", "This is a school building."},
  });
}

// The age a person has ("yaşım var") is the age the person is, in every person, with
// the owner in the genitive or in the possessive alone; "neçə" asks "how old".
TEST_F(ShippedCopula, AgesAreWhatTheOwnerIs) {
  expectTranslations({
      {"Mənim otuz yaşım var.", "I am thirty years old."},
      {"Sizin qırx yaşınız var.", "You are forty years old."},
      {"Anarın on yaşı var.", "Anar is ten years old."},
      {"Uşaqların beş yaşı var.", "The children are five years old."},
      {"Bizim uşağımızın beş yaşı var.", "Our child is five years old."},
      {"Sənin neçə yaşın var?", "How old are you?"},
      {"Neçə yaşın var?", "How old are you?"},
      {"Anarın neçə yaşı var?", "How old is Anar?"},
      {"Sən neçə yaşındasan?", "How old are you?"},
      {"O neçə yaşındadır?", "How old is he?"},
      {"Mən iyirmi yaşındayam.", "I am twenty years old."},
  });
}

// A day word alone before a noun predicate is its subject, also after a lead phrase
// and its comma; with another subject it stays the time.
TEST_F(ShippedCopula, ADayWordBeforeANounPredicateIsItsSubject) {
  expectTranslations({
      {"Sabah şənbədir.", "Tomorrow is Saturday."},
      {"Dünən cümə idi.", "Yesterday was Friday."},
      {"Bu gün bayramdır.", "Today is a holiday."},
      {"Bildiyimiz kimi, bu gün bayramdır.", "As we know, today is a holiday."},
      {"Dediyim kimi, dünən şənbə idi.", "As I said, yesterday was Saturday."},
      {"Bildiyin kimi, sabah bayramdır?", "As you know, is tomorrow a holiday?"},
      {"Bu gün hava soyuqdur.", "The weather is cold today."},
  });
}

// A noun in -(n)ın alone before a question predicate is "your", not a genitive; the
// question word with its degree leads ("how much").
TEST_F(ShippedCopula, QuestionPredicatesAboutWhatOneHas) {
  expectTranslations({
      {"Adın nədir?", "What is your name?"},
      {"Maşının haradadır?", "Where is your car?"},
      {"Onun adı nədir?", "What is his name?"},
      // "neçəyə" asks the price.
      {"Bu kitab neçəyədir?", "How much is this book?"},
  });
}

TEST_F(ShippedCopula, AnOrderToBeSomethingSaysItBeforeThePlace) {
  // The order of "ol" with a bare attribute before it and a place before that: the
  // attribute goes with "be"; without a place, or with "evdə", nothing moves.
  expectTranslations({
      {"Yolda ehtiyatlı ol.", "Be careful in the road."},
      {"Sinifdə sakit olun.", "Be calm in the class."},
      {"Məktəbdə diqqətli ol.", "Be careful at school."},
      {"Ehtiyatlı ol.", "Be careful."},
      {"Evdə sakit ol.", "Be calm at home."},
      {"Sabah evdə ol.", "Be at home tomorrow."},
  });
}

TEST_F(ShippedCopula, ComingBackFromAnEverydayPlaceTakesNoArticle) {
  // The bare ablative of work, school, class or home before a verb of coming; a
  // demonstrative or an owner keeps the place itself.
  expectTranslations({
      {"Atam işdən qayıtdı.", "My father returned from work."},
      {"Uşaqlar məktəbdən gəldi.", "The children came from school."},
      {"Biz dərsdən gəlirik.", "We come from class."},
      {"Mən evdən gəldim.", "I came from home."},
      {"Atam işdən gec gəldi.", "My father came from work late."},
      {"O, bu məktəbdən gəldi.", "He came from this school."},
      {"Qardaşımın işindən gəldim.", "I came from my brother's work."},
  });
}

TEST_F(ShippedCopula, OnTheWayAndNothingAlone) {
  // The bare locative of "yol" as the predicate is on the way; before a verb, or with a
  // demonstrative, it stays the road. "heç nə" alone, or set off at the opening, is
  // nothing.
  expectTranslations({
      {"Mən yoldayam.", "I am on the way."},
      {"Biz yoldayıq.", "We are on the way."},
      {"Atam yoldadır.", "My father is on the way."},
      {"Bu yolda çox maşın var.", "There are many cars in this road."},
      {"Heç nə.", "Nothing."},
      {"Heç nə, evdəyəm.", "Nothing, I am at home."},
      {"Heç nə demədi.", "He said nothing."},
  });
}

}  // namespace
}  // namespace azen::testing
