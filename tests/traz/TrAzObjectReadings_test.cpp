// A Turkish noun in "-ı/-i/-u/-ü" after a consonant is the accusative or the third
// person's possessive; Azerbaijani tells them apart after a vowel ("musiqini",
// "musiqisi"). Through the shipped tables: the sentence decides, the subject and the
// person of the verb do not.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "common/Hooks.h"

#include <gtest/gtest.h>

#include <string>

using namespace traz;
using traztest::u8;
using traztest::w;

namespace {

class ObjectReadings : public traztest::ShippedTrAzTables {};

struct ReadingCase {
  const char* source;
  const char* expected;
};

std::string translatedSentence(const std::string& source) {
  traztest::FakeHost host;
  TranslateTrAzText(w(source));
  return u8(host.translation());
}

void expectReadings(std::initializer_list<ReadingCase> cases) {
  for (const ReadingCase& c : cases) EXPECT_EQ(translatedSentence(c.source), c.expected) << c.source;
}

}  // namespace

TEST_F(ObjectReadings, BeforeAVerbTheNounIsItsObjectWhateverTheSubject) {
  expectReadings({
      // A subject in the singular, in the plural, with a possessive, or none.
      {"Çocuk müziği sevdi.", "Uşaq musiqini sevdi."},
      {"Ali uçağı gördü.", "Əli təyyarəni gördü."},
      {"Çocuklar müziği sevdi.", "Uşaqlar musiqini sevdi."},
      {"Öğrenciler sonucu öğrendi.", "Tələbələr nəticəni öyrəndi."},
      {"Annem müziği sevdi.", "Anam musiqini sevdi."},
      {"Kardeşim uçağı gördü.", "Qardaşım təyyarəni gördü."},
      {"Sonucu öğrendiler.", "Nəticəni öyrəndilər."},
  });
}

TEST_F(ObjectReadings, EveryPersonTenseNegationAndQuestion) {
  expectReadings({
      {"Müziği sevdim.", "Musiqini sevdim."},
      {"Müziği sevdin.", "Musiqini sevdin."},
      {"Müziği sevdi.", "Musiqini sevdi."},
      {"Müziği sevdik.", "Musiqini sevdik."},
      {"Müziği sevdiniz.", "Musiqini sevdiniz."},
      {"Uçağı göreceğiz.", "Təyyarəni görəcəyik."},
      {"Müziği dinliyorlar.", "Musiqini dinləyirlər."},
      {"Müziği sevmedi.", "Musiqini sevmədi."},
      {"Sonucu öğrenmediler.", "Nəticəni öyrənmədilər."},
      {"Müziği açar mısın?", "Musiqini açarsanmı?"},
      {"Sonucu öğrendin mi?", "Nəticəni öyrəndinmi?"},
      {"Müziği sevmiyor musun?", "Musiqini sevmirsənmi?"},
  });
}

TEST_F(ObjectReadings, AnInfinitiveAParticipleOrWordsBetweenLeadToTheVerb) {
  expectReadings({
      {"Uçağı görmek istiyorum.", "Təyyarəni görmək istəyirəm."},
      {"Müziği dinlemek istedik.", "Musiqini dinləmək istədik."},
      {"Uçağı gören adam geldi.", "Təyyarəni görən adam gəldi."},
      {"Uçağı dün gördüm.", "Təyyarəni dünən gördüm."},
      {"Müziği çocuklara çaldı.", "Musiqini uşaqlara çaldı."},
      {"Uçağı havaalanında gördük.", "Təyyarəni hava limanında gördük."},
      // A subject after the object, a pronoun in the dative.
      {"Sonucu herkes biliyor.", "Nəticəni hamı bilir."},
      {"Müziği kim açtı?", "Musiqini kim açdı?"},
      {"Sonucu bana söyledi.", "Nəticəni mənə söylədi."},
  });
}

TEST_F(ObjectReadings, TheGenitiveOwnerKeepsThePossessive) {
  expectReadings({
      {"Ahmet'in müziği güzel.", "Əhmədin musiqisi gözəl."},
      {"Ahmet'in müziği çaldı.", "Əhmədin musiqisi çaldı."},
      {"Onun uçağı kalktı.", "Onun təyyarəsi qalxdı."},
      {"Onun yeni uçağı kalktı.", "Onun yeni təyyarəsi qalxdı."},
      {"Benim uçağım kalktı.", "Mənim təyyarəm qalxdı."},
      {"Evin kapısı açık.", "Evin qapısı açıq."},
      // "sonunda" is an adverb of its own too; after a genitive it is the noun.
      {"Sokağın sonunda bir ev var.", "Küçənin sonunda bir ev var."},
  });
}

TEST_F(ObjectReadings, AVerbThatTakesNoObjectOrNoVerbKeepsThePossessive) {
  expectReadings({
      {"Kası ağrıyor.", "Əzələsi ağrıyır."},
      {"Uçağı kalktı.", "Təyyarəsi qalxdı."},
      {"Müziği çok güzel.", "Musiqisi çox gözəl."},
      {"Uçağı geç kaldı.", "Təyyarəsi gecikdi."},
      {"Sonucu belli oldu.", "Nəticəsi bəlli oldu."},
      {"Müziği kulağa hoş geliyor.", "Musiqisi qulağa xoş gəlir."},
      {"Babamın uçağı indi.", "Atamın təyyarəsi endi."},
      // A pronoun in the accusative is the verb's object: the noun before is its subject.
      {"Uçağı bizi bekledi.", "Təyyarəsi bizi gözlədi."},
  });
}

TEST_F(ObjectReadings, ABareNounAfterTheSubjectMakesACompound) {
  expectReadings({
      {"Ben halk müziği severim.", "Mən xalq musiqisi sevərəm."},
      {"Dün film müziği dinledik.", "Dünən film musiqisi dinlədik."},
      // First in the sentence, or after an adjective, the bare noun is the subject.
      {"Küçük çocuk müziği sevdi.", "Kiçik uşaq musiqini sevdi."},
      {"Biz klasik müziği severiz.", "Biz klassik musiqini sevərik."},
  });
}

TEST_F(ObjectReadings, ACompoundHeadAfterItsBareNounWhereverItStands) {
  expectReadings({
      // First in the sentence before a verb of the first or second person, after "bir",
      // after a subject with a possessive, in a question.
      {"Halk müziği dinledik.", "Xalq musiqisi dinlədik."},
      {"Halk müziği dinle.", "Xalq musiqisi dinlə."},
      {"Bir savaş uçağı gördüm.", "Bir döyüş təyyarəsi gördüm."},
      {"Dün bir yolcu uçağı gördük.", "Dünən bir sərnişin təyyarəsi gördük."},
      {"Kardeşim rock müziği dinliyor.", "Qardaşım rok musiqisi dinləyir."},
      {"Caz müziği sever misin?", "Caz musiqisi sevərsənmi?"},
      {"Türk müziği seviyorum.", "Türk musiqisi sevirəm."},
      // A noun that is no person, first before a verb of the third person, is the
      // compound's; a person is the subject.
      {"Futbol takımı kazandı.", "Futbol komandası uddu."},
      {"Çocuk müziği sevdi.", "Uşaq musiqini sevdi."},
      // A noun of a material stands bare as an adjective does, a time of day as an
      // adverb.
      {"Deri koltuğu sattık.", "Dəri kreslonu satdıq."},
      {"Bu sabah müziği dinledim.", "Bu səhər musiqini dinlədim."},
      {"Her akşam müziği açar.", "Hər axşam musiqini açar."},
      // With its own accusative the compound is the definite object.
      {"Halk müziğini dinledik.", "Xalq musiqisini dinlədik."},
  });
}

TEST_F(ObjectReadings, APassiveOrAnIntransitiveVerbTakesNoObject) {
  expectReadings({
      // The passive by its suffix after a consonant, after l, after a vowel, in every
      // tense.
      {"Kuralı değiştirildi.", "Qaydası dəyişdirildi."},
      {"Sonucu yarın açıklanacak.", "Nəticəsi sabah açıqlanacaq."},
      {"Örneği silindi.", "Nümunəsi silindi."},
      {"Sonucu açıklanmadı.", "Nəticəsi açıqlanmadı."},
      {"Müziği değiştirilmiş.", "Musiqisi dəyişdirilmiş."},
      {"Savaş uçağı vuruldu.", "Döyüş təyyarəsi vuruldu."},
      // A verb that takes none by its mark, negated too.
      {"Sonucu değişmedi.", "Nəticəsi dəyişmədi."},
      {"Kuralı değişti.", "Qaydası dəyişdi."},
      // The active verbs take the object.
      {"Kuralı değiştirdik.", "Qaydanı dəyişdirdik."},
      {"Sonucu açıkladılar.", "Nəticəni açıqladılar."},
      // "alınca" is the converb of "al-", no passive.
      {"Sonucu alınca aradım.", "Nəticəni alanda axtardım."},
  });
}

TEST_F(ObjectReadings, ASubjectOrASecondObjectBetweenTheObjectAndItsVerb) {
  expectReadings({
      // A noun in the plural, with a possessive, a name, a person, a pronoun with "de".
      {"Kuralı çocuklar bilmiyor.", "Qaydanı uşaqlar bilmir."},
      {"Sonucu annem söyledi.", "Nəticəni anam söylədi."},
      {"Müziği Ali seçti.", "Musiqini Əli seçdi."},
      {"Örneği Ayşe buldu.", "Nümunəni Ayşə tapdı."},
      {"Olayı polis araştırıyor.", "Hadisəni polis araşdırır."},
      {"Uçağı biz de gördük.", "Təyyarəni biz də gördük."},
      {"Müziği kardeşlerim sevmedi.", "Musiqini qardaşlarım sevmədi."},
      // Two objects joined by "ve": the first is one too.
      {"Kuralı ve örneği okudum.", "Qaydanı və nümunəni oxudum."},
      {"Sonucu ve kuralı bilmiyorum.", "Nəticəni və qaydanı bilmirəm."},
      {"Koltuğu ve masayı boyadık.", "Kreslonu və masanı boyadıq."},
      // A noun and "et-" are one verb.
      {"Mazereti kabul etmedim.", "Bəhanəni qəbul etmədim."},
      // A bare noun that is no person is an object of its own: the word before is
      // the subject; so is a second noun after "ve" with no accusative.
      {"Kardeşi kitap okudu.", "Qardaşı kitab oxudu."},
      {"Kuralı ve örnek yok.", "Qaydası və nümunə yox."},
  });
}

TEST_F(ObjectReadings, TheSecondPersonsGenitiveOwnsItsOwnPossessive) {
  expectReadings({
      {"Senin müziğini seviyorum.", "Sənin musiqini sevirəm."},
      {"Senin uçağını bekliyoruz.", "Sənin təyyarəni gözləyirik."},
      {"Senin sonucunu gördüm.", "Sənin nəticəni gördüm."},
      {"Senin yeni örneğini okudum.", "Sənin yeni nümunəni oxudum."},
      // The third person's genitive keeps the third person.
      {"Onun müziğini seviyorum.", "Onun musiqisini sevirəm."},
  });
}

TEST_F(ObjectReadings, AVerbBeforeItsNounInMaReadsAsTheNecessity) {
  expectReadings({
      {"Ormanı korumalıyız.", "Meşəni qorumalıyıq."},
      {"Sonucu denemeliyiz.", "Nəticəni sınamalıyıq."},
      {"Ormanı korumalısın.", "Meşəni qorumalısan."},
      // The noun itself stays.
      {"Ormanın koruması zor.", "Meşənin qoruması çətin."},
  });
}

// The question particle after a person ending follows the vowel of that ending, not
// the word's; the ordinals above three are numbers with their own ending.
TEST_F(ObjectReadings, TheQuestionParticleFollowsThePersonEndingBeforeIt) {
  expectReadings({
      {"Görüyor musun?", "Görürsənmi?"},
      {"Okuyor musun?", "Oxuyursanmı?"},
      {"Yorgun musun?", "Yorğunsanmı?"},
      {"Türk müsün?", "Türksənmi?"},
      {"Okuyor musunuz?", "Oxuyursunuzmu?"},
      {"Okuyor muyuz?", "Oxuyuruqmu?"},
      {"Gelecek misin?", "Gələcəksənmi?"},
      {"Hazır mısın?", "Hazırsanmı?"},
      // The past copula after a vowel keeps its y.
      {"Evde miydiler?", "Evdəydilərmi?"},
      {"Onlar okulda mıydılar?", "Onlar məktəbdəydilərmi?"},
      {"Evde miydin?", "Evdəydinmi?"},
      {"Yorgun muydun?", "Yorğundunmu?"},
  });
}

TEST_F(ObjectReadings, OrdinalsAboveThree) {
  expectReadings({
      {"Evimiz beşinci katta.", "Evimiz beşinci mərtəbədə."},
      {"Dördüncü gün geldi.", "Dördüncü gün gəldi."},
      {"Bu onuncu denemem.", "Bu onuncu cəhdimdir."},
      {"Altıncı sınıf.", "Altıncı sinif."},
      {"Yedinci kat.", "Yeddinci mərtəbə."},
      {"Sekizinci sayfayı oku.", "Səkkizinci səhifəni oxu."},
      {"Dokuzuncu ay.", "Doqquzuncu ay."},
      {"Yirminci yüzyıl.", "İyirminci əsr."},
      {"Otuzuncu doğum günüm.", "Otuzuncu ad günüm."},
      {"Yüzüncü yıl.", "Yüzüncü il."},
      // The agent noun of a noun keeps its ending.
      {"Yolcu geldi.", "Sərnişin gəldi."},
      {"Balıkçı geldi.", "Balıqçı gəldi."},
  });
}
