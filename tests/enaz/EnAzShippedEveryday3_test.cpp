// Everyday English through the whole direction with the shipped data, a third round:
// the clause of "that" after verbs of saying and knowing, a conjunction last in a
// line, compound nouns of the possessive kind in the plural and with a possessive,
// the passive after a modal and after "be not", clauses whose predicate is a passive
// or a form of be, and a noun with "bir" before the past copula. Each kind is tried
// with several sentences.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

namespace enaz::testing {
namespace {

using ShippedEveryday3 = ShippedEnAzSentenceTest;

// "that" after a verb of saying or knowing (or such an adjective) before a clause is
// the conjunction "ki", also when an article follows it ("that the bus"), and after a
// verb of telling and its person ("told me that"); the clause's verb stays in it. "that"
// before a noun without an article is still the demonstrative.
TEST_F(ShippedEveryday3, ThatAfterAVerbOfSayingOpensAClauseOfKi) {
  const EnglishAzerbaijani cases[] = {
      {"He said that the bus came.", "O dedi ki, avtobus gəldi."},
      {"She knows that the door is open.", "O bilir ki, qapı açıqdır."},
      {"I heard that the shop was closed.", "Mən eşitdim ki, mağaza bağlandı."},
      {"They said that the road was closed.", "Onlar dedilər ki, yol bağlandı."},
      {"He told me that the train was late.", "O, mənə dedi ki, qatar gecdir."},
      {"We are glad that the rain stopped.", "Biz şadıq ki, yağış dayandı."},
      {"I am sure that he is not a doctor.", "Mən əminəm ki, o həkim deyil."},
      {"He knows that she is not a teacher.", "O bilir ki, o müəllim deyil."},
      {"I know that man.", "Mən o kişini tanıyıram."},
  };
  expectTranslations(cases);
}

// A line that ends in a conjunction keeps it, with the comma its clause takes: every
// word the user typed is translated.
TEST_F(ShippedEveryday3, AConjunctionLastInTheLineStays) {
  const EnglishAzerbaijani cases[] = {
      {"I like tea and", "Mən çayı sevirəm və"},
      {"We went home, but", "Biz evə getdik, amma"},
      {"She left because", "O getdi, çünki"},
  };
  expectTranslations(cases);
}

// A compound noun of the possessive kind (tibb bacısı, yataq otağı, ad günü, diş həkimi,
// pul kisəsi) takes the plural on the stem of its last word and keeps its possessive
// after it (tibb bacıları, yataq otaqları, ad günləri); a possessive of another person
// goes on that stem too (tibb bacım, yataq otaqlarımız); the third person keeps the
// compound's own (tibb bacısının).
TEST_F(ShippedEveryday3, CompoundNounsOfThePossessiveKind) {
  const EnglishAzerbaijani cases[] = {
      {"The nurses came.", "Tibb bacıları gəldilər."},
      {"I saw the nurses.", "Mən tibb bacılarını gördüm."},
      {"My nurse is kind.", "Tibb bacım mehribandır."},
      {"I saw the nurse.", "Mən tibb bacısını gördüm."},
      {"Our bedrooms are small.", "Yataq otaqlarımız kiçikdir."},
      {"We cleaned the bathrooms.", "Biz vanna otaqlarını təmizlədik."},
      {"Their birthdays are in June.", "Ad günləri iyundadır."},
      {"I like Sundays.", "Mən bazar günlərini bəyənirəm."},
      {"The dentists are busy.", "Diş həkimləri məşğuldurlar."},
      {"I lost my wallet.", "Mən pul kisəmi itirdim."},
      {"We lost our wallets.", "Biz pul kisələrimizi itirdik."},
  };
  expectTranslations(cases);
}

// The passive after will, must, should and can: be gives no word, the participle takes
// the passive and the mood (yazılacaq, bağlanmalıdır, açıla bilir), the negation
// (göndərilməyəcək, təmizlənməməlidir), and the adverbs before be stand before it
// (tezliklə satılacaq). A vowel stem's passive is "n" alone (təmizlənəcək, oxunmalıdır).
TEST_F(ShippedEveryday3, PassiveAfterAModal) {
  const EnglishAzerbaijani cases[] = {
      {"The windows will be cleaned tomorrow.", "Pəncərələr sabah təmizlənəcək."},
      {"The cake must be eaten today.", "Tort bu gün yeyilməlidir."},
      {"The books must be read.", "Kitablar oxunmalıdır."},
      {"The box can be opened.", "Qutu açıla bilir."},
      {"The letters will not be sent.", "Məktublar göndərilməyəcək."},
      {"The room must not be cleaned.", "Otaq təmizlənməməlidir."},
      {"The car will soon be sold.", "Maşın tezliklə satılacaq."},
      {"The letter will never be written.", "Məktub heç vaxt yazılmayacaq."},
  };
  expectTranslations(cases);
}

// The passive after "be not" is the negated passive of be's tense (açılmadı,
// bağlanmır); a regular form and one that is also its past (read, cut) alike.
TEST_F(ShippedEveryday3, PassiveAfterBeNot) {
  const EnglishAzerbaijani cases[] = {
      {"The door was not opened.", "Qapı açılmadı."},
      {"The rooms were not cleaned.", "Otaqlar təmizlənmədi."},
      {"The shop is not closed.", "Mağaza bağlanmır."},
      {"The book was read.", "Kitab oxundu."},
      {"The bread was cut.", "Çörək kəsildi."},
  };
  expectTranslations(cases);
}

// A clause whose predicate is a passive or a form of be keeps its conjunction ("ki",
// "çünki", "əgər"): its subject is found. A clause of if takes -sa after the person of
// be (yorğunsansa, xəstədirsə, bağlanırsa) and the plain conditional without be
// (yağsa); a clause of time keeps the passive in its converb (açılanda).
TEST_F(ShippedEveryday3, ClausesOfAPassiveOrOfBe) {
  const EnglishAzerbaijani cases[] = {
      {"If the door is closed, we will wait.", "Əgər qapı bağlanırsa, biz gözləyəcəyik."},
      {"We stayed at home because the road was closed.", "Biz evdə qaldıq, çünki yol bağlandı."},
      {"If you are tired, we will stop.", "Əgər sən yorğunsansa, biz dayanacağıq."},
      {"If he is ill, he will stay at home.", "Əgər o xəstədirsə, evdə qalacaq."},
      {"If he is not at home, call me.", "Əgər o evdə deyilsə, mənə zəng et."},
      {"If it rains, we will stay at home.", "Əgər yağış yağsa, biz evdə qalacağıq."},
      {"When the door was opened, we saw him.", "Qapı açılanda biz onu gördük."},
      {"After the letter was written, he left.", "Məktub yazıldıqdan sonra o getdi."},
  };
  expectTranslations(cases);
}

// A noun with "a" and an adjective keeps its "bir" before the past copula, which takes
// the person alone (yaxşı bir həkim idi); "it" as the subject of be gives no word.
TEST_F(ShippedEveryday3, ANounWithBirBeforeThePastCopula) {
  const EnglishAzerbaijani cases[] = {
      {"He was a good doctor.", "O yaxşı bir həkim idi."},
      {"It was a cold day.", "Soyuq bir gün idi."},
      {"She was a famous writer.", "O məşhur bir yazıçı idi."},
      {"My grandmother was a kind woman.", "Nənəm mehriban bir qadın idi."},
      {"It was not a good day.", "Yaxşı bir gün deyildi."},
  };
  expectTranslations(cases);
}

// "a" with an adjective before a compound of two nouns gives "bir" before the whole
// compound, not inside it, as the predicate of be in the present and the past and as
// an object (yaxşı bir məktəb müəllimidir, gözəl bir Avropa şəhəri).
TEST_F(ShippedEveryday3, BirBeforeACompoundNoun) {
  const EnglishAzerbaijani cases[] = {
      {"She is a good school teacher.", "O yaxşı bir məktəb müəllimidir."},
      {"This is a nice birthday party.", "Bu, gözəl bir ad günü şənliyidir."},
      {"He is a famous German writer.", "O məşhur bir alman yazıçısıdır."},
      {"Baku is a beautiful European city.", "Bakı gözəl bir Avropa şəhəridir."},
      {"She was a famous German writer.", "O məşhur bir alman yazıçısı idi."},
      {"There is a big school bag here.", "Burada böyük bir məktəb çantası var."},
      {"He is a good doctor.", "O yaxşı bir həkimdir."},
  };
  expectTranslations(cases);
}

// A predicate noun keeps its possessive before the past copula, whether a possessive
// determiner, a compound of two nouns or "of" gives it: the copula word takes the
// person alone (müəllimim idi, avtobus sürücüsü idi, kitabın sonu idi).
TEST_F(ShippedEveryday3, APossessedNounBeforeThePastCopula) {
  const EnglishAzerbaijani cases[] = {
      {"He was my teacher.", "O müəllimim idi."},
      {"They were our friends.", "Onlar dostlarımız idilər."},
      {"You were my best friend.", "Sən ən yaxşı dostum idin."},
      {"She was a good school teacher.", "O yaxşı bir məktəb müəllimi idi."},
      {"They were bus drivers.", "Onlar avtobus sürücüləri idilər."},
      {"That was the end of the book.", "O kitabın sonu idi."},
      {"It was not my fault.", "Günahım deyildi."},
  };
  expectTranslations(cases);
}

// A relative clause of "who" with be and an -ing form after its noun is a relative
// clause, not a question: it stands before its noun as a participle (oxuyan kişi).
TEST_F(ShippedEveryday3, WhoWithBeAfterItsNounIsARelativeClause) {
  const EnglishAzerbaijani cases[] = {
      {"The man who is reading a book is my father.", "Kitab oxuyan kişi atamdır."},
      {"The children who are playing are happy.", "Oynayan uşaqlar xoşbəxtdirlər."},
      {"I know the man who is sitting there.", "Mən orada oturan kişini tanıyıram."},
  };
  expectTranslations(cases);
}

// A person ending that opens with a vowel takes "y" after a vowel (xəstəyik,
// evdəyik); a place after be with "this", "that", a possessive or an adjective before
// its noun is the predicate and takes the copula (bu otaqdayam, otağımdadırlar).
TEST_F(ShippedEveryday3, BeBeforeAPlace) {
  const EnglishAzerbaijani cases[] = {
      {"We are ill.", "Biz xəstəyik."},
      {"We are at home.", "Biz evdəyik."},
      {"We are in Baku.", "Biz Bakıdayıq."},
      {"I am in this room.", "Mən bu otaqdayam."},
      {"They are in my room.", "Onlar otağımdadırlar."},
      {"The cat is under my bed.", "Pişik yatağımın altındadır."},
      {"She is in the big garden.", "O böyük bağdadır."},
      {"We are in a small village.", "Biz kiçik bir kənddəyik."},
  };
  expectTranslations(cases);
}

// "been" after "have" is "ol" in the perfect (olmuşdur, olmamışam); before a participle
// it gives no word and the participle is the perfect passive (satılmışdır).
TEST_F(ShippedEveryday3, HaveBeen) {
  const EnglishAzerbaijani cases[] = {
      {"Tom has been in London.", "Tom Londonda olmuşdur."},
      {"I have been here.", "Mən burada olmuşam."},
      {"I have not been there.", "Mən orada olmamışam."},
      {"The house has been sold.", "Ev satılmışdır."},
      {"The letters have not been written.", "Məktublar yazılmamışdır."},
  };
  expectTranslations(cases);
}

// "do" after its subject or an auxiliary and before its object, or last after an
// auxiliary, is the full verb et- with its tense and the object's accusative.
TEST_F(ShippedEveryday3, DoAsAFullVerb) {
  const EnglishAzerbaijani cases[] = {
      {"I did my work.", "Mən işimi etdim."},
      {"She will do her homework.", "O, ev tapşırığını edəcək."},
      {"What did you do?", "Sən nə etdin?"},
      {"I want to do it.", "Mən onu etmək istəyirəm."},
      {"They did a good job.", "Onlar yaxşı bir iş etdilər."},
      {"Do your homework!", "Ev tapşırığını et!"},
      {"I have done my work.", "Mən işimi etmişəm."},
      {"Did you see him?", "Sən onu gördün?"},
  };
  expectTranslations(cases);
}

// "what" before a noun asks which (hansı kitab); before a verb and in an exclamation
// with "a" it stays "nə". "this morning", "this year" and the like are adverbs of time
// unless a verb of theirs follows.
TEST_F(ShippedEveryday3, WhatBeforeANounAndThisMorning) {
  const EnglishAzerbaijani cases[] = {
      {"What book do you want?", "Sən hansı kitabı istəyirsən?"},
      {"What films do you like?", "Sən hansı filmləri bəyənirsən?"},
      {"What do you want?", "Sən nə istəyirsən?"},
      {"What a nice day!", "Nə gözəl bir gün!"},
      {"We met this morning.", "Biz bu səhər görüşdük."},
      {"I will learn English this year.", "Mən bu il ingilis dilini öyrənəcəyəm."},
      {"She is busy this week.", "O bu həftə məşğuldur."},
      {"This year is good.", "Bu il yaxşıdır."},
  };
  expectTranslations(cases);
}

// A clause after a verb of saying or knowing (or such an adjective) without "that" is
// a clause of "ki" all the same: at a subject pronoun, at "you", "it" or a name before
// an auxiliary, at a determiner and its noun before an auxiliary, and past the person
// of a verb of telling. An object stays an object ("I know you", "I told him the
// truth"), and "you know" keeps its own word.
TEST_F(ShippedEveryday3, AClauseOfThatWithoutThat) {
  const EnglishAzerbaijani cases[] = {
      {"I think he is right.", "Mən düşünürəm ki, o haqlıdır."},
      {"I know you are busy.", "Mən bilirəm ki, sən məşğulsan."},
      {"I am sure you will win.", "Mən əminəm ki, sən qazanacaqsan."},
      {"I hope we will meet again.", "Mən ümid edirəm ki, biz yenə görüşəcəyik."},
      {"I think the film is good.", "Mən düşünürəm ki, film yaxşıdır."},
      {"I think Tom is right.", "Mən düşünürəm ki, Tom haqlıdır."},
      {"He told me he was tired.", "O, mənə dedi ki, yorğundur."},
      {"Do you think he will come?", "Sən düşünürsən ki, o gələcək?"},
      {"I know you.", "Mən səni tanıyıram."},
      {"I told him the truth.", "Mən ona həqiqəti dedim."},
      {"You know I love you.", "Bilirsən mən səni sevirəm."},
  };
  expectTranslations(cases);
}

// "there was", "there were" are "var idi", "there is no" is "yoxdur", "there will be"
// is "olacaq"; a question of how many or how much with "there" puts its place first
// ("Stolda neçə kitab var?").
TEST_F(ShippedEveryday3, ThereIsAndHowMany) {
  const EnglishAzerbaijani cases[] = {
      {"There were two children in the room.", "Otaqda iki uşaq var idi."},
      {"There was a cat in the garden.", "Bağda bir pişik var idi."},
      {"There is no milk.", "Süd yoxdur."},
      {"There was no water.", "Su yox idi."},
      {"There will be a party tomorrow.", "Sabah bir şənlik olacaq."},
      {"How many books are there on the table?", "Stolda neçə kitab var?"},
      {"How much milk is there in the fridge?", "Soyuducuda nə qədər süd var?"},
      {"How many children were there in the room?", "Otaqda neçə uşaq var idi?"},
      {"How many students are there?", "Neçə tələbə var?"},
  };
  expectTranslations(cases);
}

// "may" and "might" are bil- in the aorist after the verb's form before it (gələ bilər,
// negated çəkə bilməzsən); more degree adverbs join their adjective (tamamilə
// faydasızdır); an adverb or preposition last in the sentence is the adverb (çöldə).
TEST_F(ShippedEveryday3, MayDegreeAdverbsAndOutside) {
  const EnglishAzerbaijani cases[] = {
      {"It may rain tomorrow.", "Sabah yağış yağa bilər."},
      {"You may go.", "Sən gedə bilərsən."},
      {"May I come in?", "Mən içəri gələ bilərəm?"},
      {"You may not smoke here.", "Sən burada siqaret çəkə bilməzsən."},
      {"They may not come.", "Onlar gələ bilməzlər."},
      {"This map is completely useless.", "Bu xəritə tamamilə faydasızdır."},
      {"He is almost ready.", "O, demək olar ki hazırdır."},
      {"It is cold outside.", "Çöldə soyuqdur."},
      {"He is always at home.", "O, həmişə evdədir."},
      {"My brother is always at work.", "Qardaşım həmişə işdədir."},
      {"We went to bed early.", "Biz tez yatdıq."},
  };
  expectTranslations(cases);
}

// A relative clause, with its pronoun or without, after a noun that be joined stands
// before that unit (Bu, aldığımız evdir); one without its pronoun after any noun with a
// determiner is a relative clause all the same (İçdiyin su soyuq deyildi).
TEST_F(ShippedEveryday3, RelativeClausesAfterAPredicateNounOrWithoutAPronoun) {
  const EnglishAzerbaijani cases[] = {
      {"This is the book that I read.", "Bu, oxuduğum kitabdır."},
      {"He was the man who helped me.", "O mənə kömək edən kişi idi."},
      {"They are the people who live here.", "Onlar burada yaşayan insanlardırlar."},
      {"This is the house we bought.", "Bu, aldığımız evdir."},
      {"The car we bought is red.", "Aldığımız maşın qırmızıdır."},
      {"I lost the pen you gave me.", "Mən mənə verdiyin qələmi itirdim."},
      {"Where is the money I gave you?", "Sənə verdiyim pul haradadır?"},
      {"In the morning we went to school.", "Səhər biz məktəbə getdik."},
      {"Every day we go to school.", "Hər gün biz məktəbə gedirik."},
  };
  expectTranslations(cases);
}

// A question of a question word and be whose last word is a participle or an
// adjective takes the order of its statement: the passive with its tense and the
// question word before it ("harada tikildi"), the adjective as the predicate; a noun
// last ("the French teacher") keeps the question as it is.
TEST_F(ShippedEveryday3, AQuestionWordBeforeBeAndAParticiple) {
  const EnglishAzerbaijani cases[] = {
      {"Where was the bridge built?", "Körpü harada tikildi?"},
      {"When was the window broken?", "Pəncərə nə vaxt sındırıldı?"},
      {"Why was the shop closed?", "Mağaza niyə bağlandı?"},
      {"When were the letters sent?", "Məktublar nə vaxt göndərildi?"},
      {"Where was the money found?", "Pul harada tapıldı?"},
      {"Why was the girl angry?", "Qız niyə hirsli idi?"},
      {"Where is the French teacher?", "Fransız müəllimi haradadır?"},
  };
  expectTranslations(cases);
}

}  // namespace
}  // namespace enaz::testing
