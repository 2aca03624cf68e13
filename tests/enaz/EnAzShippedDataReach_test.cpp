// Rules that test a tag, a code, a type or a table row which the shipped data once
// never carried, each shown firing through the shipped tables by sentences of its kind:
// participles with their suffixes, phrasal verbs split by their object, combinations a
// following noun refuses, passives that give their subject a case, titles before
// names, the homonym type of "forbidden", hyphenated prefixes and "both ... and"; and
// the clock times, quoted brackets and plural predicates that lost characters or
// person.
#include "ShippedEnAz.h"

#include <gtest/gtest.h>

#include <string>

namespace enaz::testing {
namespace {

using ShippedDataReach = ShippedEnAzSentenceTest;

// A participle takes its row of the infinitive-suffix table: as an attribute the
// passive -mış of a verb that takes an object (before or after its noun, which keeps
// its place and takes the verb's case), after "having" the converb -ıb (also of an
// irregular participle); the participle of the passive keeps its own tense.
TEST_F(ShippedDataReach, ParticiplesTakeTheirSuffixes) {
  expectTranslations({
      {"The book written by him is old.", "Onun tərəfindən yazılmış kitab köhnədir."},
      {"He found the stolen money.", "O, oğurlanmış pulu tapdı."},
      {"The broken window is here.", "Sındırılmış pəncərə buradadır."},
      {"I saw the broken car.", "Mən sındırılmış maşını gördüm."},
      {"Having finished the work, he left.", "İşi bitirib, o getdi."},
      {"Having read the letter, she smiled.", "Məktubu oxuyub, o gülümsədi."},
      {"The letter was written yesterday.", "Məktub dünən yazıldı."},
      {"The letters were written by her.", "Məktublar onun tərəfindən yazıldı."},
  });
}

// A phrasal verb whose object stands between the verb and its particle (tag fts on
// the verb and on the combination) is put together again; an irregular form finds its
// combination by its lemma.
TEST_F(ShippedDataReach, SplitPhrasalVerbsComeTogether) {
  expectTranslations({
      {"Turn the light off.", "İşığı söndür."},
      {"Turn off the light.", "İşığı söndür."},
      {"Pick me up at six.", "Saat altıda məni götür."},
      {"Take your shoes off.", "Ayaqqabılarını çıxar."},
      {"She picked the box up.", "O, qutunu götürdü."},
      {"He took his coat off.", "O, paltosunu çıxardı."},
  });
}

// A combination of context type 1 ("look out", "come in") is refused by a noun after
// it, past its article; the verb and the preposition or adverb then give the noun its
// case. Without a noun, and for the combinations whose noun is their object, the
// combination stands.
TEST_F(ShippedDataReach, CombinationsAFollowingNounRefuses) {
  expectTranslations({
      {"He looked out the window.", "O, pəncərədən çölə baxdı."},
      {"Look out!", "Ehtiyatlı ol!"},
      {"She came in the room.", "O, otağa gəldi."},
      {"Come in, please.", "İçəri gəl, zəhmət olmasa."},
      {"They went out the door.", "Onlar qapıdan çölə getdilər."},
      {"We went out.", "Biz çölə çıxdıq."},
      {"Get out of my room!", "Otağımdan çıx!"},
      {"We got on the bus.", "Biz avtobusa mindik."},
      {"He got off the train.", "O, qatardan düşdü."},
  });
}

// Be (tag ftb, or "be" after "will" or a modal, also with "not") before a participle
// whose verb governs a case of its own gives that case to the subject, and the verb
// stays in the third person; a passive without that object keeps its plain subject.
TEST_F(ShippedDataReach, PassiveGivesItsSubjectTheCase) {
  expectTranslations({
      {"She was given a present.", "Ona hədiyyə verildi."},
      {"He was asked a question.", "Ondan sual soruşuldu."},
      {"I was given a book.", "Mənə kitab verildi."},
      {"The children were shown a film.", "Uşaqlara film göstərildi."},
      {"The letter was sent yesterday.", "Məktub dünən göndərildi."},
      {"The book was given to me.", "Kitab mənə verildi."},
      {"She will be given a present.", "Ona hədiyyə veriləcək."},
      {"I will be given a book.", "Mənə kitab veriləcək."},
      {"He will be asked a question.", "Ondan sual soruşulacaq."},
      {"They will be told the truth.", "Onlara həqiqət deyiləcək."},
      {"She will not be given a present.", "Ona hədiyyə verilməyəcək."},
      {"Will she be given a present?", "Ona hədiyyə veriləcək?"},
      {"He must be given a chance.", "Ona şans verilməlidir."},
      {"The letter will be sent tomorrow.", "Məktub sabah göndəriləcək."},
      {"He will not be a doctor.", "O, həkim olmayacaq."},
  });
}

// A title (category mur) makes the capitalised word after it a name, also where that
// word is an adjective of the dictionary. The title (category tit) is written small
// inside the sentence, abbreviated too; first in the sentence it takes the capital.
TEST_F(ShippedDataReach, TitleBeforeAName) {
  expectTranslations({
      {"Mrs White is my teacher.", "Xanım White müəllimimdir."},
      {"Dr Green works here.", "Doktor Green burada işləyir."},
      {"We visited Mr Black today.", "Biz bu gün cənab Blackı ziyarət etdik."},
      {"Yesterday Mrs Green called me.", "Dünən xanım Green mənə zəng etdi."},
      {"I saw Dr. Smith.", "Mən doktor Smiti gördüm."},
  });
}

// "forbidden" is a verb, an adjective and a participle (homonym type 25): after be
// it is the adjective, as "easy" is.
TEST_F(ShippedDataReach, ForbiddenAfterBeIsTheAdjective) {
  expectTranslations({
      {"It is forbidden to park here.", "Burada park etmək qadağandır."},
      {"It is easy to park here.", "Burada park etmək asandır."},
      {"Smoking is forbidden.", "Siqaret çəkmək qadağandır."},
      {"This is a forbidden place.", "Bu, qadağan bir yerdir."},
  });
}

// Every homonym type that a class set of the shipped dictionary creates has rules of
// its own in the rule file: a type without them would leave its words to chance.
TEST_F(ShippedDataReach, EveryHomonymTypeHasRules) {
  int types = 0;
  for (tblOmTipler.First(); !tblOmTipler.Eof(); tblOmTipler.Next()) {
    const int type = vrn::wholeNumberOf(tblOmTipler.FieldValue(0));
    ++types;
    ASSERT_GT(type, 0);
    ASSERT_LT(type, kCategoryCount);
    int rules = 0;
    for (int c = 0; c < kClassCount; ++c)
      for (const TElamet& f : KateqoriyaElametleri(type, c)) rules += f.active != 0 ? 1 : 0;
    EXPECT_GT(rules, 0) << "homonym type " << type << " has no rule";
  }
  EXPECT_GT(types, 20);
}

// A prefix written with a hyphen (tag prf, pr1) splits from the word after it.
TEST_F(ShippedDataReach, HyphenatedPrefixes) {
  expectTranslations({
      {"He re-read the letter.", "O, yenidən məktubu oxudu."},
      {"She re-opened the door.", "O, yenidən qapını açdı."},
      {"I met his ex-wife.", "Mən onun keçmiş arvadı ilə görüşdüm."},
  });
}

// "both ... and": the pair rule 25 keeps the list, "both" in a list is "həm" and the
// second member takes "həm də".
TEST_F(ShippedDataReach, BothAnd) {
  expectTranslations({
      {"We saw both the film and the play.", "Biz həm filmi, həm də oyunu gördük."},
      {"I like both tea and coffee.", "Mən həm çayı, həm də qəhvəni sevirəm."},
      {"Both my brother and my sister live here.", "Həm qardaşım, həm də bacım burada yaşayırlar."},
  });
}

// A clock time before closing punctuation is one word: no sentence ends at its colon,
// and after "at" it takes "saat" and the locative.
TEST_F(ShippedDataReach, ClockTimeStaysWhole) {
  expectTranslations({
      {"Come at 7:15!", "Saat 7:15-də gəl!"},
      {"The train leaves at 10:30.", "Qatar saat 10:30-da gedir."},
      {"We met at 8:05 yesterday.", "Biz dünən saat 8:05-də görüşdük."},
  });
}

// A clock time or another adverb at the end of a clause before its comma stays whole
// in its clause: the adverb and the word after the comma are no list when a subject
// and its verb follow (feature 3204), so the next clause keeps its subject and person;
// the comma ends the clause. A comma that ends the sentence is written once, last.
TEST_F(ShippedDataReach, ClockTimeBeforeACommaStaysInItsClause) {
  expectTranslations({
      {"They call her 18:40, then they eat.", "Onlar 18:40 ona zəng edirlər, sonra yeyirlər."},
      {"She met us 6:05, then she went home.", "O, 6:05 bizimlə görüşdü, sonra evə getdi."},
      {"I visit him today, then I sleep.", "Mən bu gün onu ziyarət edirəm, sonra yatıram."},
      {"They call her 18:40,", "Onlar 18:40 ona zəng edirlər,"},
      {"I saw the film yesterday,", "Mən dünən filmi gördüm,"},
      {"Hello,", "Salam,"},
  });
}

// A bracketed passage inside a quotation that the analysis makes one word stays,
// after the quotation.
TEST_F(ShippedDataReach, BracketInsideQuotation) {
  expectTranslations({
      {"I saw \"5 house (0) car\".", "Mən \"5 ev maşını\" (0) gördüm."},
      {"I saw \"the house (red) car\".", "Mən \"ev maşınını\" (qırmızı) gördüm."},
  });
}

// A noun after a plural subject and the past copula says what each of them was: it
// stands in the singular, and the copula takes the person.
TEST_F(ShippedDataReach, PluralPredicateNounBeforePastCopula) {
  expectTranslations({
      {"We were students.", "Biz tələbə idik."},
      {"They were teachers.", "Onlar müəllim idilər."},
      {"We are students.", "Biz tələbəyik."},
      {"We were happy.", "Biz xoşbəxt idik."},
  });
}

// "you" whose predicate after be is a plural noun (past an adjective, a possessive
// or "not") is the plural "siz", and the copula takes its person; the noun itself is
// singular as after "we", unless a possessive holds it ("dostlarımsınız"). A singular
// predicate, an adjective or a place keeps "sən".
TEST_F(ShippedDataReach, YouWithAPluralPredicateNounIsSiz) {
  expectTranslations({
      {"You were doctors.", "Siz həkim idiniz."},
      {"You are teachers.", "Siz müəllimsiniz."},
      {"You were good drivers.", "Siz yaxşı sürücü idiniz."},
      {"You are my friends.", "Siz dostlarımsınız."},
      {"You were not pilots.", "Siz pilot deyildiniz."},
      {"Are you students?", "Siz tələbəsiniz?"},
      {"You were a doctor.", "Sən həkim idin."},
      {"You are tired.", "Sən yorğunsan."},
      {"You are in the rooms.", "Sən otaqlardasan."},
  });
}

// "you" asked with could or would is the polite "siz" (feature 3380 of
// `cumleuzvqrminf`), its verb in the person of siz; can, will and a list keep "sən".
TEST_F(ShippedDataReach, YouAskedWithCouldOrWouldIsThePoliteSiz) {
  expectTranslations({
      {"Could you help me?", "Siz mənə kömək edə bilərsiniz?"},
      {"Could you open the window?", "Siz pəncərəni aça bilərsiniz?"},
      {"Could you call me tomorrow?", "Siz sabah mənə zəng edə bilərsiniz?"},
      {"Could you tell me the time?", "Siz mənə vaxtı deyə bilərsiniz?"},
      {"Could you not do that?", "Siz onu edə bilməzsiniz?"},
      {"Can you help me?", "Sən mənə kömək edə bilərsən?"},
      {"Will you help me?", "Sən mənə kömək edəcəksən?"},
  });
}

// A list takes the person of a member that stands alone, in either number ("we",
// "you" and a plural noun make the list plural), on the member that names each side's
// person: the noun after a possessive, whose own person still chooses the noun's
// possessive suffix.
TEST_F(ShippedDataReach, AListTakesThePersonOfItsPronoun) {
  expectTranslations({
      {"You and he left.", "Sən və o getdiniz."},
      {"You and she are singers.", "Sən və o müğənnisiniz."},
      {"My uncle and I left.", "Əmim və mən getdik."},
      {"You and your aunt left.", "Sən və xalan getdiniz."},
      {"He and his son left.", "O və oğlu getdilər."},
      {"My mother and you were friends.", "Anam və sən dost idiniz."},
      {"The girls and we left.", "Qızlar və biz getdik."},
  });
}

// A name called first in the sentence, with its comma, is no list member with the
// subject after it (the row `3205 3206` of `hemcelamet`): the verb keeps the subject's
// own person; a list of names with commas before its verb is still one subject.
TEST_F(ShippedDataReach, ANameCalledFirstIsNoListWithTheSubject) {
  expectTranslations({
      {"Tom, you are my brother.", "Tom, sən qardaşımsan."},
      {"Anna, I am your friend.", "Anna, mən dostunam."},
      {"Tom, Mary, Ann came.", "Tom, Meri, Enn gəldilər."},
      {"Tom, Mary and I left.", "Tom, Meri və mən getdik."},
      {"Tom, you and I left.", "Tom, sən və mən getdik."},
  });
}

// The passive of the "y" stems de- and ye- is deyil-, yeyil- (morphonological type 3),
// also as a participle; their other forms keep their buffer "y". "it" before is or was
// and the passive of a verb of saying or knowing gives no word (feature 4377): the
// passive is impersonal, before its clause of "ki" too; "it" of a thing stays.
TEST_F(ShippedDataReach, PassiveOfSayAndEatIsImpersonal) {
  expectTranslations({
      {"The bread was eaten.", "Çörək yeyildi."},
      {"The cakes are eaten quickly.", "Tortlar tez yeyilir."},
      {"The words were said quietly.", "Sözlər sakitcə deyildi."},
      {"The eaten apple was red.", "Yeyilmiş alma qırmızı idi."},
      {"It was said that the train came.", "Deyildi ki, qatar gəldi."},
      {"It is known that he came.", "Bilinir ki, o gəldi."},
      {"It is believed that they are at home.", "İnanılır ki, onlar evdədirlər."},
      {"It was eaten.", "O yeyildi."},
      {"They say that the film is good.", "Onlar deyirlər ki, film yaxşıdır."},
      {"We eat bread every day.", "Biz hər gün çörək yeyirik."},
  });
}

}  // namespace
}  // namespace enaz::testing
