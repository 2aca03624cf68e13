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
// such a verb is no first part of a compound either ("her friends presents"), nor a
// noun naming a person ("the teacher flowers"); a personal pronoun right after it is
// the receiver whatever its form.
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
      {"She gives her friends presents.", "O, dostlarına hədiyyə verir."},
      {"The boys gave the teacher flowers.", "Oğlanlar müəllimə gülləri verdilər."},
      {"He gave the school bags.", "O, məktəb çantalarını verdi."},
      {"He gave me a gift.", "O, mənə hədiyyə verdi."},
      // "you", "her" and "it" right after the verb are its receiver too.
      {"He gave you a gift.", "O, sənə hədiyyə verdi."},
      {"He gave her a gift.", "O, ona hədiyyə verdi."},
      // A word with an article of its own after the pronoun is its noun, not a verb.
      {"She gave you a present.", "O, sənə hədiyyə verdi."},
      {"They present a new film.", "Onlar yeni bir film təqdim edirlər."},
      {"She showed you the photos.", "O, sənə fotoları göstərdi."},
      {"I will send her a letter.", "Mən ona məktub göndərəcəyəm."},
      {"Give her the book!", "Ona kitabı ver!"},
      {"Did you give her the money?", "Sən ona pulu verdin?"},
      {"He gave it a name.", "O, ona ad verdi."},
      // A compound of two nouns stays one, and a possessive determiner takes it whole.
      {"I saw the school bus.", "Mən məktəb avtobusunu gördüm."},
      {"My school bag is red.", "Məktəb çantam qırmızıdır."},
      {"I lost my school bag.", "Mən məktəb çantamı itirdim."},
      {"Our school teacher is kind.", "Məktəb müəllimimiz mehribandır."},
      {"My car keys are here.", "Maşın açarlarım buradadır."},
      {"My leather jacket is black.", "Dəri pencəyim qaradır."},
      {"I gave my teacher flowers.", "Mən müəllimimə gülləri verdim."},
      {"He met my brother Tom.", "O, qardaşım Tomla görüşdü."},
      {"His sister plays tennis.", "Bacısı tennis oynayır."},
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
// the passive of a verb does, after a form of be and after "will be" or a modal and
// "be", and stays in the third person singular; a combination of be and an adjective
// with its preposition is no passive.
TEST_F(ShippedPhraseKinds, ThePassiveOfAVerbAndItsPrepositionGivesTheSubjectItsCase) {
  const EnglishAzerbaijani cases[] = {
      {"The baby was looked after by her aunt.", "Körpəyə xalası tərəfindən qulluq edildi."},
      {"The children were looked after.", "Uşaqlara qulluq edildi."},
      {"The baby is looked after by her aunt.", "Körpəyə xalası tərəfindən qulluq edilir."},
      {"The picture was looked at.", "Şəklə baxıldı."},
      {"He was laughed at.", "Ona gülüldü."},
      {"The baby will be looked after.", "Körpəyə qulluq ediləcək."},
      {"The baby must be looked after by her aunt.", "Körpəyə xalası tərəfindən qulluq edilməlidir."},
      {"He will be laughed at.", "Ona gülüləcək."},
      {"The windows will be cleaned tomorrow.", "Pəncərələr sabah təmizlənəcək."},
      {"He looked after the baby.", "O, körpəyə qulluq etdi."},
      {"He was interested in art.", "O, sənətlə maraqlanırdı."},
      {"They were scared of dogs.", "Onlar itlərdən qorxurdular."},
  };
  expectTranslations(cases);
}

// An "-ing" form with an article or a determiner before a noun is the participle, the
// noun's attribute in -an ("yatan körpə"); after be it stays the continuous, after a
// verb of liking the object, first in the sentence the gerund. A few "-ing" compounds
// are words of their own (üzgüçülük hovuzu).
TEST_F(ShippedPhraseKinds, AnIngFormBeforeItsNounIsTheAttributeParticiple) {
  const EnglishAzerbaijani cases[] = {
      {"The sleeping baby is quiet.", "Yatan körpə sakitdir."},
      {"The crying child wants his mother.", "Ağlayan uşaq anasını istəyir."},
      {"We watched the rising sun.", "Biz qalxan günəşə baxdıq."},
      {"This crying child is hungry.", "Bu ağlayan uşaq acdır."},
      {"Some sleeping children woke up.", "Bəzi yatan uşaqlar oyandılar."},
      {"The baby is sleeping.", "Körpə yatır."},
      {"She was reading the letter.", "O, məktubu oxuyurdu."},
      {"I like reading books.", "Mən kitab oxumağı xoşlayıram."},
      {"Reading books is fun.", "Kitab oxumaq əyləncəlidir."},
      {"The swimming pool is big.", "Üzgüçülük hovuzu böyükdür."},
      {"I cleaned the living room.", "Mən qonaq otağını təmizlədim."},
      {"I lost my sleeping bag.", "Mən yataq kisəmi itirdim."},
  };
  expectTranslations(cases);
}

// "being" after a finite be (and "not") makes the passive of be's tense, after "was" or
// "were" the past continuous (-ırdı); "having been" before a participle gives it the
// converb of the passive (-ılıb), "having" alone the active one.
TEST_F(ShippedPhraseKinds, BeingAndHavingBeenBeforeAParticiple) {
  const EnglishAzerbaijani cases[] = {
      {"The room is being cleaned.", "Otaq təmizlənir."},
      {"The rooms are being cleaned.", "Otaqlar təmizlənir."},
      {"The house is being built.", "Ev tikilir."},
      {"The room is not being cleaned.", "Otaq təmizlənmir."},
      {"We are being followed.", "Biz izlənirik."},
      {"I am being watched.", "Mənə baxılır."},
      {"The room was being cleaned.", "Otaq təmizlənirdi."},
      {"The letters were being written.", "Məktublar yazılırdı."},
      {"The house was not being built.", "Ev tikilmirdi."},
      {"I was being watched.", "Mənə baxılırdı."},
      {"The car was being repaired when I came.", "Mən gələndə maşın təmir edilirdi."},
      {"The room was cleaned.", "Otaq təmizləndi."},
      {"Having been invited, we came.", "Dəvət edilib, biz gəldik."},
      {"Having finished the work, he left.", "İşi bitirib, o getdi."},
  };
  expectTranslations(cases);
}

// Be with a prepositional phrase whose preposition is a word after its noun (about:
// haqqında, for: üçün) keeps its copula on that word, as a place after be does on its
// case ("sevgi haqqındadır", "qutulardadır"); a personal pronoun before "üçün" is in
// the genitive, and a plural noun of such a phrase stays plural.
TEST_F(ShippedPhraseKinds, BeWithAPrepositionalPredicateKeepsItsCopula) {
  const EnglishAzerbaijani cases[] = {
      {"The book is about love.", "Kitab sevgi haqqındadır."},
      {"This letter is for you.", "Bu məktub sənin üçündür."},
      {"The books were about animals.", "Kitablar heyvanlar haqqında idi."},
      {"The book is not about love.", "Kitab sevgi haqqında deyil."},
      {"The letter will be for you.", "Məktub sənin üçün olacaq."},
      {"Is this letter for me?", "Bu məktub mənim üçündür?"},
      {"The story is about my grandfather.", "Hekayə babam haqqındadır."},
      {"The film is about a young girl.", "Film gənc bir qız haqqındadır."},
      {"The gift is for us.", "Hədiyyə bizim üçündür."},
      {"This is for him.", "Bu, onun üçündür."},
      {"The book is about him.", "Kitab onun haqqındadır."},
      {"The film was about them.", "Film onların haqqında idi."},
      {"The song is about it.", "Mahnı onun haqqındadır."},
      {"The books are in the boxes.", "Kitablar qutulardadır."},
      {"The film is about two brothers.", "Film iki qardaş haqqındadır."},
      {"The cake is for three children.", "Tort üç uşaq üçündür."},
      {"This gift is for everybody.", "Bu hədiyyə hamı üçündür."},
      {"The book is about love and it is good.", "Kitab sevgi haqqındadır və yaxşıdır."},
      {"I think that the book is about love.", "Mən düşünürəm ki, kitab sevgi haqqındadır."},
  };
  expectTranslations(cases);
}

// A name in "-s" after a title is the name as written, no plural of a shorter name,
// and its verb stays singular; a noun of material before its noun gives the compound no
// possessive ("dəmir qapı"), while a compound of two other nouns keeps it; either
// compound with "a" is an indefinite object.
TEST_F(ShippedPhraseKinds, ANameAfterATitleAndANounOfMaterial) {
  const EnglishAzerbaijani cases[] = {
      {"Prof. Adams teaches history.", "Professor Adams tarix öyrədir."},
      {"Prof. Adams does not teach history.", "Professor Adams tarix öyrətmir."},
      {"Mr Adams is here.", "Cənab Adams buradadır."},
      {"We saw Prof. Adams yesterday.", "Biz dünən professor Adamsı gördük."},
      {"Dr. Adams and Mr Brown came.", "Doktor Adams və cənab Brown gəldilər."},
      // The titles written in full keep a name that is also a word a name.
      {"I met Professor Brown.", "Mən professor Brown ilə görüşdüm."},
      {"I saw Professor Adams.", "Mən professor Adamsı gördüm."},
      {"President Brown came to Baku.", "Prezident Brown Bakıya gəldi."},
      {"Captain Smith called me.", "Kapitan Smit mənə zəng etdi."},
      {"He opened the iron door.", "O, dəmir qapını açdı."},
      {"We opened the iron doors.", "Biz dəmir qapıları açdıq."},
      {"The stone wall is old.", "Daş divar köhnədir."},
      {"I have a paper bag.", "Mənim kağız çantam var."},
      {"The iron is hot.", "Dəmir istidir."},
      {"The car door is open.", "Maşın qapısı açıqdır."},
      // A compound with "a" is an indefinite object, without the accusative.
      {"She wears a gold ring.", "O, qızıl üzük geyinir."},
      {"He built a stone wall.", "O, daş divar tikdi."},
      {"I bought a school bag.", "Mən məktəb çantası aldım."},
      {"I bought the school bag.", "Mən məktəb çantasını aldım."},
  };
  expectTranslations(cases);
}

}  // namespace
}  // namespace enaz::testing

namespace enaz::testing {
namespace {

using ShippedEverydayPhrases = ShippedEnAzSentenceTest;

// "turn down" of a sound is "səsini azalt" with its object in the genitive, apart or
// together, in every form; "go out" is "çölə çıx"; a verb's "on" before a day is no
// combination with the verb ("şənbə günləri işləyirəm"), before a thing it still is;
// "a minute" and "a moment" are "bir dəqiqə" and "bir an"; "o" before a day takes its
// comma.
TEST_F(ShippedEverydayPhrases, ParticlesDaysAndMomentsOfEverydaySpeech) {
  const EnglishAzerbaijani cases[] = {
      {"Turn the radio down.", "Radionun səsini azalt."},
      {"Don't turn the music down.", "Musiqinin səsini azaltma."},
      {"Can you turn the TV down?", "Sən televizorun səsini azalda bilərsən?"},
      {"He turned the music down.", "O, musiqinin səsini azaltdı."},
      {"Let's go out tonight.", "Bu gecə çölə çıxaq."},
      {"Did you go out yesterday?", "Sən dünən çölə çıxdın?"},
      {"They don't want to go out.", "Onlar çölə çıxmaq istəmirlər."},
      {"I work on Saturdays.", "Mən şənbə günləri işləyirəm."},
      {"He works on Mondays.", "O, bazar ertələri işləyir."},
      {"We didn't work on Sunday.", "Biz bazar günü işləmədik."},
      {"He is working on a new book.", "O, yeni bir kitab üzərində işləyir."},
      {"Please wait a minute.", "Zəhmət olmasa, bir dəqiqə gözləyin."},
      {"I waited a minute.", "Mən bir dəqiqə gözlədim."},
      {"Can you wait a moment?", "Sən bir an gözləyə bilərsən?"},
  };
  expectTranslations(cases);
}

}  // namespace
}  // namespace enaz::testing
