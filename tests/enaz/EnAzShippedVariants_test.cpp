// Constructions in their everyday variants through the whole direction with the shipped
// data: a negated modal keeps the prohibition, a negated auxiliary's question takes the
// order of its statement, the conjunctions though, although, unless, since and so that
// give their clause its form, "be to" before a verb is no combination, "look out of".
// Each kind is tried in several persons, tenses and orders of its clauses.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedVariants = ShippedEnAzSentenceTest;

// "must not" and "should not" put the necessity on the negated verb, in every person,
// also with be (the full verb "ol") and in a question; "can not", "could not" and "may
// not" stay with bil-.
TEST_F(ShippedVariants, NegatedModalsKeepTheProhibition) {
  expectTranslations({
      {"You must not smoke here.", "Sən burada siqaret çəkməməlisən."},
      {"Students must not use phones.", "Tələbələr telefonlardan istifadə etməməlidirlər."},
      {"We must not forget it.", "Biz onu unutmamalıyıq."},
      {"He must not come.", "O gəlməməlidir."},
      {"I must not eat sugar.", "Mən şəkər yeməməliyəm."},
      {"You should not go.", "Sən getməməlisən."},
      {"You shouldn't lie.", "Sən yalan danışmamalısan."},
      {"You mustn't go.", "Sən getməməlisən."},
      {"You must not be late.", "Sən gecikməməlisən."},
      {"You should not be sad.", "Sən kədərli olmamalısan."},
      {"They must not be here.", "Onlar burada olmamalıdırlar."},
      {"You must not go, because it is late.", "Sən getməməlisən, çünki gecdir."},
      {"You may not smoke here.", "Sən burada siqaret çəkə bilməzsən."},
      {"We could not sleep.", "Biz yata bilmədik."},
  });
}

// A question that opens with a negated auxiliary ("Can't you", "Won't you") takes the
// order of its statement as the plain one does; the "not" stays after its auxiliary.
TEST_F(ShippedVariants, NegatedAuxiliaryQuestionsTakeTheStatementOrder) {
  expectTranslations({
      {"Must I not go?", "Mən getməməliyəm?"},
      {"Can't you swim?", "Sən üzə bilməzsən?"},
      {"Won't you come?", "Sən gəlməyəcəksən?"},
      {"Aren't you tired?", "Sən yorğun deyilsən?"},
      {"Didn't they call you?", "Onlar sənə zəng etmədilər?"},
      {"Haven't you seen it?", "Sən onu görməmişsən?"},
      {"Shouldn't we wait?", "Biz gözləməməliyik?"},
      {"Isn't it cold today?", "Bu gün soyuq deyil?"},
  });
}

// A question word before a negated auxiliary: the statement's order with its "not",
// the question word before the verb; "why" with be asks about the whole predicate.
TEST_F(ShippedVariants, NegatedQuestionsWithAQuestionWordKeepTheNegation) {
  expectTranslations({
      {"Why don't you go?", "Sən niyə getmirsən?"},
      {"Why do not you go?", "Sən niyə getmirsən?"},
      {"Why didn't he call?", "O niyə zəng etmədi?"},
      {"Why can't you come?", "Sən niyə gələ bilməzsən?"},
      {"Why don't we go to the cinema?", "Biz kinoya niyə getmirik?"},
      {"Where don't you go?", "Sən hara getmirsən?"},
      {"What don't you understand?", "Sən nə başa düşmürsən?"},
      {"Why isn't he coming?", "O niyə gəlmir?"},
      {"Why do you go?", "Sən niyə gedirsən?"},
      {"Why are you here?", "Sən niyə buradasan?"},
      {"Why is he not here?", "O niyə burada deyil?"},
      {"Why aren't you happy?", "Sən niyə xoşbəxt deyilsən?"},
  });
}

// though, although and even though: the clause stands first with its verb in the
// conditional and "da" after it (was: the full verb "ol", "it" gives no word; a present
// be keeps its copula and takes -sa after its person: "varlıdırsa da"); unless: the
// negated conditional, before or after its main clause, and with be "if" and the
// negated copula; since of a cause: "madam ki" (the preposition stays "bəri"); so that:
// "ki" with its comma and the wish of the person of its clause (bilsinlər, bilim, bilək).
TEST_F(ShippedVariants, ConjunctionsGiveTheirClauseItsForm) {
  expectTranslations({
      {"Although it was late, we continued working.", "Gec olsa da, biz işləməyə davam etdik."},
      {"Although she studied hard, she failed.", "O, çox oxusa da, uğursuz oldu."},
      {"Even though it rained, we played.", "Yağış yağsa da, biz oynadıq."},
      {"Unless it rains, we will play.", "Yağış yağmasa, biz oynayacağıq."},
      {"We will play unless it rains.", "Yağış yağmasa, biz oynayacağıq."},
      {"Unless we hurry, we will be late.", "Biz tələsməsək, gecikəcəyik."},
      {"Unless I hurry, I will be late.", "Mən tələsməsəm, gecikəcəyəm."},
      {"Unless he is at home, we will go.", "Əgər o evdə deyilsə, biz gedəcəyik."},
      {"We will go unless it is cold.", "Əgər soyuq deyilsə, biz gedəcəyik."},
      {"Unless you are sure, wait.", "Əgər əmin deyilsənsə, gözlə."},
      {"UNLESS YOU ARE SURE, WAIT.", "ƏGƏR ƏMİN DEYİLSƏNSƏ, GÖZLƏ."},
      {"If you do not hurry, you will be late.", "Əgər sən tələsməsən, gecikəcəksən."},
      {"Since you are here, we can start.", "Madam ki sən buradasan, biz başlaya bilirik."},
      {"We stayed at home since it was cold.", "Madam ki soyuq idi, biz evdə qaldıq."},
      {"I have lived here since 2010.", "Mən 2010-dan bəri burada yaşayıram."},
      {"He works so that his children can study.", "O işləyir ki, uşaqları oxuya bilsinlər."},
      {"Speak slowly so that they understand.", "Yavaş danış ki, onlar başa düşsünlər."},
      {"I work so that I can live.", "Mən işləyirəm ki, yaşaya bilim."},
      {"We hurry so that we can come.", "Biz tələsirik ki, gələ bilək."},
      {"Speak loudly so that you can hear.", "Uca danış ki, eşidə biləsən."},
  });
}

// A clause of time or condition and the imperative after its comma are two clauses, not
// a list of two verbs: the clause of time ends in its converb, the clause of if takes the
// plain conditional before the imperative, also when it follows it in English, and
// leaves out "you", whom the imperative addresses; a subject of another person stays.
TEST_F(ShippedVariants, AClauseBeforeAnImperativeIsNoListWithIt) {
  expectTranslations({
      {"When he comes, tell him.", "O gələndə ona de."},
      {"When you arrive, call me.", "Sən gələndə mənə zəng et."},
      {"Before you leave, close the door.", "Sən getmədən əvvəl qapını bağla."},
      {"If you see her, call me.", "Əgər onu görsən, mənə zəng et."},
      {"If you see Tom, tell him.", "Əgər Tomu görsən, ona de."},
      {"If you do not know, ask him.", "Əgər bilməsən, ondan soruş."},
      {"Call me if you see her.", "Əgər onu görsən, mənə zəng et."},
      {"Tell him if he comes.", "Əgər o gəlsə, ona de."},
      {"If you see her, I will call you.", "Əgər sən onu görsən, mən sənə zəng edəcəyəm."},
      {"If it rains, we will stay at home.", "Əgər yağış yağsa, biz evdə qalacağıq."},
      {"When he came, we left.", "O gələndə biz getdik."},
  });
}

// A bare verb after the object pronoun of let, make or help is their infinitive, as it
// would be after "to": let gives it the object's possessive and the dative ("allow me to
// go" says the same), make and help the dative -mağa (make of laugh and cry is their
// causative: "məni güldürdü"); "let us" first stays the first
// person imperative, and make without a verb after its object is "et".
TEST_F(ShippedVariants, ABareVerbAfterTheObjectOfLetOrMake) {
  expectTranslations({
      {"Let me go.", "Mənim getməyimə icazə ver."},
      {"He let us play.", "O, bizim oynamağımıza icazə verdi."},
      {"Let them come.", "Onların gəlmələrinə icazə ver."},
      {"She will let me stay.", "O, mənim qalmağıma icazə verəcək."},
      {"He allowed me to go.", "O, mənim getməyimə icazə verdi."},
      {"She made me laugh.", "O, məni güldürdü."},
      {"You made me cry.", "Sən məni ağlatdın."},
      {"They make us laugh.", "Onlar bizi güldürürlər."},
      {"The teacher made us write.", "Müəllim bizi yazmağa məcbur etdi."},
      {"He helped me carry the box.", "O, mənə qutunu daşımağa kömək etdi."},
      {"Can you help me find it?", "Sən mənə onu tapmağa kömək edə bilərsən?"},
      {"She helps us.", "O, bizə kömək edir."},
      {"Let us go home.", "Evə gedək."},
      {"He made a cake.", "O, tort bişirdi."},
      {"We made soup.", "Biz şorba bişirdik."},
      {"He made a mistake.", "O, səhv etdi."},
  });
}

// A bare verb after a noun object of let, make, help and after the object of a verb of
// perception (there an -ing form too) is their complement, not a clause of its own:
// watch gives the verbal noun with the object's possessive and the dative, see, hear and
// feel the participle -dığı with the accusative, the object in the genitive; a
// possessive determiner or an
// adjective may stand before the noun, "her" there is the pronoun, and make and help put
// their object first. Without a verb after it the object keeps its place and "her"
// before a noun stays the possessive.
TEST_F(ShippedVariants, ABareVerbAfterANounObjectOrAfterAVerbOfPerception) {
  expectTranslations({
      {"She watched her son play football.", "O, oğlunun futbol oynamasına baxdı."},
      {"I will watch my brother swim.", "Mən qardaşımın üzməsinə baxacağam."},
      {"We watched her dance.", "Biz onun rəqs etməsinə baxdıq."},
      {"I saw him go.", "Mən onun getdiyini gördüm."},
      {"They saw us play.", "Onlar bizim oynadığımızı gördülər."},
      {"Did you hear the baby cry?", "Sən körpənin ağladığını eşitdin?"},
      {"He did not see his brother come.", "O, qardaşının gəldiyini görmədi."},
      {"We heard her sing.", "Biz onun oxuduğunu eşitdik."},
      {"I heard the children laugh.", "Mən uşaqların güldüklərini eşitdim."},
      {"He felt the ground move.", "O, yerin hərəkət etdiyini hiss etdi."},
      {"I saw two cats run away.", "Mən iki pişiyin qaçdığını gördüm."},
      {"We watched the leaves fall.", "Biz yarpaqların düşməsinə baxdıq."},
      {"I saw the children playing in the park.", "Mən uşaqların parkda oynadıqlarını gördüm."},
      {"I saw him running.", "Mən onun qaçdığını gördüm."},
      {"We watched the boys playing football.", "Biz oğlanların futbol oynamalarına baxdıq."},
      {"She heard her baby crying.", "O, körpəsinin ağladığını eşitdi."},
      {"I am watching TV.", "Mən televizora baxıram."},
      {"I saw him fall.", "Mən onun yıxıldığını gördüm."},
      {"She felt the house shake during the earthquake.", "O, evin zəlzələ ərzində silkələndiyini hiss etdi."},
      {"Let the dog sleep.", "İtin yatmasına icazə ver."},
      {"Don't let her go.", "Onun getməsinə icazə vermə."},
      {"She let her daughter go.", "O, qızının getməsinə icazə verdi."},
      {"Make your brother help you.", "Qardaşını sənə kömək etməyə məcbur et."},
      {"They made their students read the book.", "Onlar tələbələrini kitabı oxumağa məcbur etdilər."},
      {"She made the children laugh.", "O, uşaqları güldürdü."},
      {"Don't make your sister cry.", "Bacını ağlatma."},
      {"She made her cry.", "O, onu ağlatdı."},
      {"He helped his mother cook dinner.", "O, anasına şam yeməyi bişirməyə kömək etdi."},
      {"We saw Professor Adams yesterday.", "Biz dünən professor Adamsı gördük."},
      {"I saw her book.", "Mən onun kitabını gördüm."},
      {"I watch TV every day.", "Mən hər gün televizora baxıram."},
  });
}

// A participle is the attribute of its noun before it: an "-ing" form after its noun
// with a place after it, in a subject before its verb; an "-ing" form with "a" after
// "there is" or with a prepositional phrase after the noun. A relative clause of "can"
// or "could" gives the modal the participle and the verb the converb -a, negated too.
TEST_F(ShippedVariants, ParticiplesAndModalsOfARelativeClauseGoBeforeTheirNoun) {
  expectTranslations({
      {"The dog sitting under the table is ours.", "Stolun altında oturan it bizimdir."},
      {"The children playing in the park are happy.", "Parkda oynayan uşaqlar xoşbəxtdirlər."},
      {"There is a sleeping cat on the sofa.", "Divanda yatan pişik var."},
      {"I saw a crying child in the park.", "Mən parkda ağlayan uşaq gördüm."},
      {"He found the stolen money in the car.", "O, oğurlanmış pulu maşında tapdı."},
      {"The sleeping baby in the room is quiet.", "Otaqda yatan körpə sakitdir."},
      {"I know a man who can fix your computer.", "Mən kompüterini düzəldə bilən kişi tanıyıram."},
      {"She has a friend who can speak French.", "Onun fransızca danışa bilən dostu var."},
      {"The students who can speak English will go to London.",
       "İngiliscə danışa bilən tələbələr Londona gedəcəklər."},
      {"The boy who could not swim stayed at home.", "Üzə bilməyən oğlan evdə qaldı."},
      {"The people who could come were happy.", "Gələ bilən insanlar xoşbəxt idilər."},
      {"Who can help me?", "Kim mənə kömək edə bilər?"},
      {"The man who lives here is my uncle.", "Burada yaşayan kişi əmimdir."},
  });
}

// "leaves" is the plural of the noun "leaf" (a leave is taken in the singular); "fall" of a
// person is "yıxıl", of anything else "düş".
TEST_F(ShippedVariants, LeavesFallAndPeopleFallDown) {
  expectTranslations({
      {"The leaves fell.", "Yarpaqlar düşdü."},
      {"The leaves are green.", "Yarpaqlar yaşıldır."},
      {"He leaves at eight.", "O, saat səkkizdə gedir."},
      {"She took a leave.", "O, məzuniyyət götürdü."},
      {"The book fell from the table.", "Kitab stoldan düşdü."},
      {"Prices will fall.", "Qiymətlər düşəcək."},
      {"She fell in the street.", "O, küçədə yıxıldı."},
      {"Did you fall?", "Sən yıxıldın?"},
  });
}

// A sea or an ocean of two words is one name, and a place "on" a sea is on its shore
// (the genitive and "sahilində"); "on" anything else stays the locative.
TEST_F(ShippedVariants, APlaceOnASeaIsOnItsShore) {
  expectTranslations({
      {"Baku is on the Caspian Sea.", "Bakı Xəzər dənizinin sahilindədir."},
      {"Odessa is on the Black Sea.", "Odessa Qara dənizin sahilindədir."},
      {"The town is on the sea.", "Şəhər dənizin sahilindədir."},
      {"Our capital, Baku, is on the Caspian Sea.", "Paytaxtımız Bakı Xəzər dənizinin sahilindədir."},
      {"We swam in the Caspian Sea.", "Biz Xəzər dənizində üzdük."},
      {"The book is on the table.", "Kitab stoldadır."},
  });
}

// Two infinitives joined by "and" or "or" ("və ya"; in a question "yoxsa"), the second
// last in its clause, are a list inside their clause, in a statement, a question, a
// negation and the past; with an object after the second they stay two clauses, and
// "need to" keeps its necessity.
TEST_F(ShippedVariants, AListOfInfinitivesStaysInItsClause) {
  expectTranslations({
      {"I want to read and write.", "Mən oxumaq və yazmaq istəyirəm."},
      {"She likes to sing and dance.", "O, oxumağı və rəqs etməyi sevir."},
      {"He wants to stay or go.", "O, qalmaq və ya getmək istəyir."},
      {"Do you want to stay or go?", "Sən qalmaq yoxsa getmək istəyirsən?"},
      {"Do you want to read and write?", "Sən oxumaq və yazmaq istəyirsən?"},
      {"I do not want to read and write.", "Mən oxumaq və yazmaq istəmirəm."},
      {"I wanted to read and write.", "Mən oxumaq və yazmaq istəyirdim."},
      {"I want to go and see it.", "Mən getmək istəyirəm və onu görürəm."},
      {"We need to eat and sleep.", "Biz yeməliyik və yatmalıyıq."},
  });
}

// "be late" of a person is the verb gecik- in every person and tense the copula takes
// there; "it" of the time keeps "gec".
TEST_F(ShippedVariants, BeLateOfAPersonIsGecikmek) {
  expectTranslations({
      {"Unless you hurry, you will be late.", "Sən tələsməsən, gecikəcəksən."},
      {"You will be late.", "Sən gecikəcəksən."},
      {"We will not be late.", "Biz gecikməyəcəyik."},
      {"They will be late.", "Onlar gecikəcəklər."},
      {"I was late.", "Mən gecikdim."},
      {"We were late.", "Biz gecikdik."},
      {"You are late.", "Sən gecikirsən."},
      {"Don't be late!", "Gecikmə!"},
      {"It is late.", "Gecdir."},
      {"It will be late.", "Gec olacaq."},
      {"Although it was late, we continued working.", "Gec olsa da, biz işləməyə davam etdik."},
  });
}

// "be to" before a verb is no combination: after a noun the infinitive is the
// predicate, after a personal pronoun the duty; "been to" a place stays the combination,
// and "it is hard to" keeps its infinitive subject.
TEST_F(ShippedVariants, BeToBeforeAVerbIsNoCombination) {
  expectTranslations({
      {"My plan is to travel.", "Planım səyahət etməkdir."},
      {"Our goal is to win.", "Məqsədimiz qazanmaqdır."},
      {"Our goals are to win.", "Məqsədlərimiz qazanmaqdır."},
      {"His dream was to become a doctor.", "Yuxusu həkim olmaq idi."},
      {"Their plan was to leave early.", "Planları tez getmək idi."},
      {"You are to stay here.", "Sən burada qalmalısan."},
      {"I am to meet him.", "Mən onunla görüşməliyəm."},
      {"He is to come tomorrow.", "O, sabah gəlməlidir."},
      {"We are to wait.", "Biz gözləməliyik."},
      {"They are to leave.", "Onlar getməlidirlər."},
      {"They were to leave.", "Onlar getməli idilər."},
      {"She was to sing.", "O, oxumalı idi."},
      {"I have been to London.", "Mən Londonda olmuşam."},
      {"Have you been to Baku?", "Sən Bakıda olmusan?"},
      {"Is it hard to learn French?", "Fransız dilini öyrənmək çətindir?"},
  });
}

// "look out of" gives its noun the ablative and reads "çölə bax", in every tense, in a
// question and an imperative; "look out" alone keeps its own sense.
TEST_F(ShippedVariants, LookOutOf) {
  expectTranslations({
      {"He looked out of the window.", "O, pəncərədən çölə baxdı."},
      {"They looked out of the car.", "Onlar maşından çölə baxdılar."},
      {"She is looking out of the window.", "O, pəncərədən çölə baxır."},
      {"I will look out of the window.", "Mən pəncərədən çölə baxacağam."},
      {"Did you look out of the window?", "Sən pəncərədən çölə baxdın?"},
      {"Look out of the window!", "Pəncərədən çölə bax!"},
      {"He looked out.", "O ehtiyatlı oldu."},
  });
}

}  // namespace
}  // namespace enaz::testing
