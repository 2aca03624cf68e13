// Kinds of phrases through the whole direction with the shipped data, each in its
// everyday variants (persons, number, negation, question, tense, a modal, a second
// clause): a noun that receives the object of a verb of two objects, a particle verb
// with its object after the particle, an "-ing" attribute and "being" before a
// participle, be with a prepositional predicate, a name in "-s" after a title and a
// noun of material before its noun.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedPhraseKinds = ShippedEnAzSentenceTest;

// A noun after a verb of two objects, followed by a noun phrase that opens with an
// article, a determiner or a possessive determiner, is the receiver in the dative and
// the second noun phrase the object: no compound of the two. A plural noun right after
// such a verb is no first part of a compound either ("her friends presents").
TEST_F(ShippedPhraseKinds, ANounReceiverOfAVerbOfTwoObjectsTakesTheDative) {
  const EnglishAzerbaijani cases[] = {
      {"He gave his sister a gift.", "O, bacısına hədiyyə verdi."},
      {"I gave my brother a book.", "Mən qardaşıma kitab verdim."},
      {"You gave your mother a present.", "Sən anana hədiyyə verdin."},
      {"We sent our teacher a letter.", "Biz müəllimimizə məktub göndərdik."},
      {"They sent their friends a letter.", "Onlar dostlarına məktub göndərdilər."},
      {"She showed the teacher her homework.", "O, müəllimə ev tapşırığını göstərdi."},
      {"They showed their father the photos.", "Onlar atalarına fotoları göstərdilər."},
      {"He gave the boy a book.", "O, oğlana kitab verdi."},
      {"He did not give his sister a gift.", "O, bacısına hədiyyə vermədi."},
      {"Did he give his sister a gift?", "O, bacısına hədiyyə verdi?"},
      {"He will give his sister a gift.", "O, bacısına hədiyyə verəcək."},
      {"He has given his sister a gift.", "O, bacısına hədiyyə vermişdir."},
      {"He can give his sister a gift.", "O, bacısına hədiyyə verə bilir."},
      {"He gave his sister a big gift.", "O, bacısına böyük bir hədiyyə verdi."},
      {"He gave his sister a gift and left.", "O, bacısına hədiyyə verdi və getdi."},
      {"When he came, he gave his son a toy.", "O gələndə oğluna oyuncaq verdi."},
      {"She gives her friends presents.", "O, dostlarına hədiyyələri verir."},
      {"He gave me a gift.", "O, mənə hədiyyə verdi."},
      // A compound of two nouns stays one.
      {"I saw the school bus.", "Mən məktəb avtobusunu gördüm."},
  };
  expectTranslations(cases);
}

// A particle verb takes its object before its meaning, with the particle right after
// the verb or after the object ("yerə qoy"); a verb that is its own past ("put") keeps
// the past in its combination where it would alone: after he, she, it or a noun in the
// singular.
TEST_F(ShippedPhraseKinds, AParticleVerbTakesItsObjectAndItsTense) {
  const EnglishAzerbaijani cases[] = {
      {"He put down the book.", "O, kitabı yerə qoydu."},
      {"He put the book down.", "O, kitabı yerə qoydu."},
      {"He put down his bag.", "O, çantasını yerə qoydu."},
      {"She puts down the phone.", "O, telefonu yerə qoyur."},
      {"They did not put down the bags.", "Onlar çantaları yerə qoymadılar."},
      {"Will you put down the book?", "Sən kitabı yerə qoyacaqsan?"},
      {"He has put down the book.", "O, kitabı yerə qoymuşdur."},
      {"Put down the gun!", "Silahı yerə qoy!"},
      {"She put on her coat.", "O, paltosunu geyindi."},
      {"My mother put on her coat.", "Anam paltosunu geyindi."},
      {"He put away the toys.", "O, oyuncaqları yığışdırdı."},
      {"I put on my coat every day.", "Mən hər gün paltomu geyinirəm."},
      {"He will put on his coat.", "O, paltosunu geyinəcək."},
      {"He picked up the book.", "O, kitabı götürdü."},
  };
  expectTranslations(cases);
}

// The passive of a verb and its preposition hands the verb's case to the subject, as
// the passive of a verb does, and stays in the third person singular; a combination of
// be and an adjective with its preposition is no passive.
TEST_F(ShippedPhraseKinds, ThePassiveOfAVerbAndItsPrepositionGivesTheSubjectItsCase) {
  const EnglishAzerbaijani cases[] = {
      {"The baby was looked after by her aunt.", "Körpəyə xalası tərəfindən qulluq edildi."},
      {"The children were looked after.", "Uşaqlara qulluq edildi."},
      {"The baby is looked after by her aunt.", "Körpəyə xalası tərəfindən qulluq edilir."},
      {"The picture was looked at.", "Şəklə baxıldı."},
      {"He was laughed at.", "Ona gülüldü."},
      {"He looked after the baby.", "O, körpəyə qulluq etdi."},
      {"He was interested in art.", "O, sənətlə maraqlanırdı."},
      {"They were scared of dogs.", "Onlar itlərdən qorxurdular."},
  };
  expectTranslations(cases);
}

}  // namespace
}  // namespace enaz::testing
