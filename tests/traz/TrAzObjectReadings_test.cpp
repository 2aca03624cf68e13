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
