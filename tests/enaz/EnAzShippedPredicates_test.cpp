// The shipped English to Azerbaijani data through the whole direction, for predicates
// and clauses: the copula on adjective, noun and question-word predicates, a list of
// adjectives as one predicate, relative clauses as participles before their noun, the
// clause after a verb of saying in the present, and the conjunctions between clauses.
#include "enaz/analysis/unEnAzTercume.h"

#include "ShippedEnAz.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzState.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools.h"

#include <gtest/gtest.h>

#include <string>

using namespace enaz;
using namespace enaz::testing;

using ShippedPredicates = ShippedEnAzSentenceTest;

// A present form of be joins the adjective or noun after it: the predicate takes the
// copula by the subject's person and vowel harmony (-dır, -dir, -dur, -dür; -yəm after
// a vowel); a past form stays the word "idi" after it, with its own person ending.
TEST_F(ShippedPredicates, CopulaOnAdjectiveAndNounPredicates) {
  const EnglishAzerbaijani cases[] = {
      {"The child is ill.", "Uşaq xəstədir."},
      {"The book is interesting.", "Kitab maraqlıdır."},
      {"The teacher is young.", "Müəllim gəncdir."},
      {"The school is new.", "Məktəb yenidir."},
      {"He is a teacher.", "O müəllimdir."},
      {"I am ill.", "Mən xəstəyəm."},
      {"We are happy.", "Biz xoşbəxtik."},
      {"They are happy.", "Onlar xoşbəxtdirlər."},
      {"The water was cold.", "Su soyuq idi."},
      {"I was ill.", "Mən xəstə idim."},
  };
  expectTranslations(cases);
}

// A question word first, before a present form of be, is the predicate: it takes the
// copula, and the subject moves before it.
TEST_F(ShippedPredicates, QuestionWordAsPredicate) {
  const EnglishAzerbaijani cases[] = {
      {"Where is the new school?", "Yeni məktəb haradadır?"},
      {"Where are the books?", "Kitablar haradadır?"},
      {"What is this?", "Bu nədir?"},
      {"Who is that man?", "O kişi kimdir?"},
  };
  expectTranslations(cases);
}

// Two adjectives joined by "and" after be make one predicate: the copula goes on the
// last of them only.
TEST_F(ShippedPredicates, AdjectiveListAsOnePredicate) {
  const EnglishAzerbaijani cases[] = {
      {"The river is long and wide.", "Çay uzun və enlidir."},
      {"The room is small and dark.", "Otaq kiçik və qaranlıqdır."},
      {"They are young and happy.", "Onlar gənc və xoşbəxtdirlər."},
  };
  expectTranslations(cases);
}

// A relative clause becomes a participle before its noun: with a subject of its own,
// -dıq with the subject's person (a pronoun subject drops, a noun takes the genitive);
// about its subject, -an. "which" or "that" after a noun never joins the noun after it.
TEST_F(ShippedPredicates, RelativeClausesAsParticiples) {
  const EnglishAzerbaijani cases[] = {
      {"The book which you gave me is interesting.", "Mənə verdiyin kitab maraqlıdır."},
      {"The letter which she wrote is long.", "Yazdığı məktub uzundur."},
      {"The film which we saw was interesting.", "Gördüyümüz film maraqlı idi."},
      {"The woman who works in the shop is kind.", "Mağazada işləyən qadın mehribandır."},
      {"The boy who lives here is ill.", "Burada yaşayan oğlan xəstədir."},
      {"The letter which the teacher wrote is long.", "Müəllimin yazdığı məktub uzundur."},
      {"The book that the boy read is interesting.", "Oğlanın oxuduğu kitab maraqlıdır."},
  };
  expectTranslations(cases);
}

// "That" after a verb of saying or thinking is "ki," with the reported clause after it,
// which keeps the present; "because", "but", "if" and "and" come out as words of their
// own before the subject, and a clause of "if" ends its predicate in -sa. "and" inside
// a list or a predicate stays one word; "that" without a verb after it is no conjunction.
TEST_F(ShippedPredicates, ConjunctionsBetweenClauses) {
  const EnglishAzerbaijani cases[] = {
      {"The doctor said that the child was ill.", "Həkim dedi ki, uşaq xəstədir."},
      {"He said that they were happy.", "O dedi ki, onlar xoşbəxtdirlər."},
      {"I know that you are a teacher.", "Mən bilirəm ki, sən müəllimsən."},
      {"She thinks that the film is interesting.", "O düşünür ki, film maraqlıdır."},
      {"I stayed at home because I was ill.", "Mən evdə qaldım, çünki xəstə idim."},
      {"He is ill but he works.", "O xəstədir, amma işləyir."},
      {"If he comes, we stay at home.", "Əgər o gəlirsə, biz evdə qalırıq."},
      {"We stay at home if you are ill.", "Əgər sən xəstəsənsə, biz evdə qalırıq."},
      {"I know that man.", "Mən o kişini tanıyıram."},
      {"I read and he writes.", "Mən oxuyuram və o yazır."},
      {"She is ill and he works.", "O xəstədir və o işləyir."},
      {"He reads and writes.", "O oxuyur və yazır."},
      {"The boy and the girl play in the garden.", "Oğlan və qız bağda oynayırlar."},
  };
  expectTranslations(cases);
}

// A person called after the predicate, with a comma before it and nothing after ("my
// friend", "our teacher", a person's name), or between commas after a noun predicate or
// before a subject and its verb, is no member of a list with the predicate or the subject:
// the predicate keeps its copula and "deyil" in every person, number and tense, the
// person called keeps its possessive and takes none of the copula, before or after
// its clause. "my" with an adjective alone, called last or first, is that adjective as
// a noun with the possessive ("əzizim"). A place's name after a comma is no person
// called, nor is an adjective of a list of attributes.
TEST_F(ShippedPredicates, APersonCalledAfterThePredicateIsNoListMember) {
  const EnglishAzerbaijani cases[] = {
      {"I am not a doctor, my friend.", "Mən həkim deyiləm, dostum."},
      {"You are not a doctor, my friend.", "Sən həkim deyilsən, dostum."},
      {"He is not a doctor, my friend.", "O həkim deyil, dostum."},
      {"We are not teachers, my friends.", "Biz müəllim deyilik, dostlarım."},
      {"They are not doctors, my friends.", "Onlar həkim deyillər, dostlarım."},
      {"I was not a doctor, my friend.", "Mən həkim deyildim, dostum."},
      {"We were not teachers, my friends.", "Biz müəllim deyildik, dostlarım."},
      {"Are you not a doctor, my friend?", "Sən həkim deyilsən, dostum?"},
      {"I am a doctor, my friend.", "Mən həkiməm, dostum."},
      {"He is a doctor, my friend.", "O həkimdir, dostum."},
      {"I am not tired, my friend.", "Mən yorğun deyiləm, dostum."},
      {"I am not a doctor, Anar.", "Mən həkim deyiləm, Anar."},
      {"My friend, I am not a doctor.", "Dostum, mən həkim deyiləm."},
      {"I love you, my friend.", "Mən səni sevirəm, dostum."},
      {"I know the teacher, Anar.", "Mən müəllimi tanıyıram, Anar."},
      {"He lives in Paris, France.", "O, Parisdə, Fransada yaşayır."},
      {"She is not a student, my dear.", "O tələbə deyil, əzizim."},
      {"My dear, I am tired.", "Əzizim, mən yorğunam."},
      {"My old, red car is here.", "Köhnə, qırmızı maşınım buradadır."},
      {"I am not a doctor, my friend, but a teacher.", "Mən həkim deyiləm, dostum, amma müəlliməm."},
      {"I am not a doctor, my friend, I am a teacher.", "Mən həkim deyiləm, dostum, mən müəlliməm."},
      {"You are not a doctor, my friend, you are a teacher.", "Sən həkim deyilsən, dostum, sən müəllimsən."},
      {"I am tired, my friend, but happy.", "Mən yorğunam, dostum, amma xoşbəxtəm."},
      {"Tom, Ann and Bob came.", "Tom, Enn və Bob gəldilər."},
  };
  expectTranslations(cases);
}

// Two nouns joined by "and" or "or" after be, or two adjectives after be and "not", the
// last words of the sentence, fold into one predicate: the copula, "idi" or "deyil" go
// after the last member only, in every person, number and tense. "or" of a statement is
// "və ya", of a question "yoxsa", and between two clauses "yoxsa" after a comma; a noun
// with a verb after it stays the subject of a clause of its own. A member of several
// words keeps the list, and its conjunction is not lost.
TEST_F(ShippedPredicates, MembersOfANounPredicateShareItsCopula) {
  const EnglishAzerbaijani cases[] = {
      {"He is a doctor and a teacher.", "O həkim və müəllimdir."},
      {"I am not a doctor or a teacher.", "Mən həkim və ya müəllim deyiləm."},
      {"You are not a doctor or a teacher.", "Sən həkim və ya müəllim deyilsən."},
      {"We are not doctors or teachers.", "Biz həkim və ya müəllim deyilik."},
      {"She was a doctor and a teacher.", "O həkim və müəllim idi."},
      {"I was not a doctor or a teacher.", "Mən həkim və ya müəllim deyildim."},
      {"He will not be a doctor or a teacher.", "O, həkim və ya müəllim olmayacaq."},
      {"Is he a doctor or a teacher?", "O həkim yoxsa müəllimdir?"},
      {"Is he not a doctor or a teacher?", "O həkim yoxsa müəllim deyil?"},
      {"He is not tired or ill.", "O yorğun və ya xəstə deyil."},
      {"They are not tired or ill.", "Onlar yorğun və ya xəstə deyillər."},
      {"He is a doctor and his wife is a teacher.", "O həkimdir və arvadı müəllimdir."},
      {"I drink tea or coffee.", "Mən çay və ya qəhvə içirəm."},
      {"Do you want tea or coffee?", "Sən çay yoxsa qəhvə istəyirsən?"},
      {"Hurry, or you will be late.", "Tələs, yoxsa sən gecikəcəksən."},
      {"The house is not big or old.", "Ev böyük və ya köhnə deyil."},
      {"The room is very small and dark.", "Otaq çox kiçikdir və qaranlıqdır."},
      {"Is this your book or mine?", "Bu, kitabındır yoxsa mənimdir?"},
      {"It is a big house or a small flat.", "Böyük bir evdir və ya kiçik yastıdır."},
      {"He is a doctor and happy.", "O həkimdir və xoşbəxtdir."},
  };
  expectTranslations(cases);
}

// A member after "but" with no verb of its own is the rest of a present predicate of
// be: it keeps "amma" before it and takes the copula with the person of the clause
// before ("müəlliməm", "müəllimdir"); after a past be it stays bare, and a clause of
// "but" with a subject and a verb of its own keeps them. Be alone after its subject
// stands for the predicate the clause before denied ("amma o həkimdir").
TEST_F(ShippedPredicates, AMemberAfterButTakesThePresentCopula) {
  const EnglishAzerbaijani cases[] = {
      {"He is not a doctor but a teacher.", "O həkim deyil, amma müəllimdir."},
      {"I am not a doctor but a teacher.", "Mən həkim deyiləm, amma müəlliməm."},
      {"You are not a doctor but a teacher.", "Sən həkim deyilsən, amma müəllimsən."},
      {"We are not doctors but teachers.", "Biz həkim deyilik, amma müəllimlərik."},
      {"I am tired but happy.", "Mən yorğunam, amma xoşbəxtəm."},
      {"The book is old but interesting.", "Kitab köhnədir, amma maraqlıdır."},
      {"She was not a doctor but a nurse.", "O həkim deyildi, amma tibb bacısı."},
      {"I am not a doctor, but he is a teacher.", "Mən həkim deyiləm, amma o müəllimdir."},
      {"He is ill but works.", "O xəstədir, amma işləyir."},
      {"I am not a doctor, but he is.", "Mən həkim deyiləm, amma o həkimdir."},
      {"He is not tired, but I am.", "O yorğun deyil, amma mən yorğunam."},
      {"I was not a doctor, but he was.", "Mən həkim deyildim, amma o həkim idi."},
  };
  expectTranslations(cases);
}

// A list after a negated predicate of be is closed by "deyil" with the person, in the
// present and the past, of nouns and adjectives, of members of more words: its members
// take no copula of their own and no blank before their commas; the same list without
// "not" keeps a copula on each member (present) or "idi" after the last (past).
TEST_F(ShippedPredicates, AListAfterANegatedPredicateEndsInDeyil) {
  const EnglishAzerbaijani cases[] = {
      {"I am not a doctor, a teacher or a writer.", "Mən həkim, müəllim və ya yazıçı deyiləm."},
      {"I was not a doctor, a teacher or a writer.", "Mən həkim, müəllim və ya yazıçı deyildim."},
      {"He is not tired, hungry or ill.", "O yorğun, ac və ya xəstə deyil."},
      {"I was not tired, hungry or ill.", "Mən yorğun, ac və ya xəstə deyildim."},
      {"They are not doctors, teachers or writers.", "Onlar həkim, müəllim və ya yazıçı deyillər."},
      {"I am not a good doctor or a teacher.", "Mən yaxşı bir həkim və ya müəllim deyiləm."},
      {"He is not very tired or ill.", "O, çox yorğun və ya xəstə deyil."},
      {"I am a doctor, a teacher and a writer.", "Mən həkiməm, müəlliməm və yazıçıyam."},
      {"I was a doctor, a teacher and a writer.", "Mən həkim, müəllim və yazıçı idim."},
  };
  expectTranslations(cases);
}

// A plural noun after be says what each member of a plural subject is: it stands in
// the singular in every person, tense, with "not", in a question, after an adjective
// and in a list; after a plural noun subject the present copula takes no plural person,
// after "they" or a list of names it does. A possessor or "the" keeps the plural, and a
// plural subject after be in a question of place stays plural.
TEST_F(ShippedPredicates, APluralNounAfterBeIsSingular) {
  const EnglishAzerbaijani cases[] = {
      {"We are students.", "Biz tələbəyik."},
      {"We are not students.", "Biz tələbə deyilik."},
      {"Are we students?", "Biz tələbəyik?"},
      {"They were doctors.", "Onlar həkim idilər."},
      {"They weren't doctors.", "Onlar həkim deyildilər."},
      {"They will be teachers.", "Onlar müəllim olacaqlar."},
      {"You are drivers.", "Siz sürücüsünüz."},
      {"We are good friends.", "Biz yaxşı dostuq."},
      {"Anar and Leyla are teachers.", "Anar və Leyla müəllimdirlər."},
      {"My brothers are doctors.", "Qardaşlarım həkimdir."},
      {"The children are not students.", "Uşaqlar tələbə deyillər."},
      {"They are doctors and we are teachers.", "Onlar həkimdirlər və biz müəllimik."},
      {"You are my best friends.", "Siz ən yaxşı dostlarımsınız."},
      {"They are my friends.", "Onlar dostlarımdırlar."},
      {"They are the best students.", "Onlar ən yaxşı tələbələrdirlər."},
      {"Where are the books?", "Kitablar haradadır?"},
      {"We are in the rooms.", "Biz otaqlardayıq."},
  };
  expectTranslations(cases);
}
