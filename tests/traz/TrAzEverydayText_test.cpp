// Everyday sentences through the shipped tables: the vocabulary of daily life, names,
// the first senses of frequent words, the question particle and the forms of known
// stems. Each table holds the cases of one rule or one kind of data.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "common/Hooks.h"
#include "tables/unTrAzData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace traz;
using traztest::u8;
using traztest::w;

namespace {

class EverydayText : public traztest::ShippedTrAzTables {};

struct Case {
  const char* source;
  const char* expected;
};

// The translation of a text and its unknown words, each followed by a blank.
std::pair<std::string, std::string> translate(const std::string& source) {
  traztest::FakeHost host;
  TranslateTrAzText(w(source));
  std::string unknown;
  for (const auto& d : host.deliveries)
    for (const auto& word : d.words) unknown += u8(word) + " ";
  return {u8(host.translation()), unknown};
}

// Every sentence translates as given, with no word left unknown.
void expectSentences(std::initializer_list<Case> cases) {
  for (const Case& c : cases) EXPECT_EQ(translate(c.source), std::make_pair(std::string(c.expected), std::string()))
      << c.source;
}

// Every sentence translates as given, with the unknown words given (each followed by a
// blank).
struct CaseWithUnknown {
  const char* source;
  const char* expected;
  const char* unknown;
};
void expectSentencesWithUnknown(std::initializer_list<CaseWithUnknown> cases) {
  for (const CaseWithUnknown& c : cases)
    EXPECT_EQ(translate(c.source), std::make_pair(std::string(c.expected), std::string(c.unknown)))
        << c.source;
}

}  // namespace

TEST_F(EverydayText, WordsOfDailyLife) {
  expectSentences({{"Çenem ağrıyor.", "Çənəm ağrıyır."},
                   {"Maskeni tak.", "Maskanı tax."},
                   {"Sonbaharda yağmur yağar.", "Payızda yağış yağar."},
                   {"Portakal suyu içtim.", "Portağal suyu içdim."},
                   {"Bavulumu hazırladım.", "Çamadanımı hazırladım."},
                   {"Hekime gittim.", "Həkimə getdim."},
                   {"Çok tembelsin.", "Çox tənbəlsən."},
                   {"Yağmur yağıyor.", "Yağış yağır."},
                   {"Onu dövdü.", "Onu döydü."},
                   {"Kediyi besle.", "Pişiyi bəslə."},
                   {"Kutuyu kaldır.", "Qutunu qaldır."},
                   {"Arabayı durdur.", "Maşını durdur."},
                   {"Onunla karşılaştım.", "Onunla qarşılaşdım."},
                   {"Beni korkuttun.", "Məni qorxutdun."}});
}

TEST_F(EverydayText, NamesTakeTheirAzerbaijaniForm) {
  expectSentences({{"Türkiye'nin başkenti Ankara'dır.", "Türkiyənin paytaxtı Ankaradır."},
                   {"Ben Türkiye'de yaşıyorum.", "Mən Türkiyədə yaşayıram."},
                   {"Bakü'ye gittik.", "Bakıya getdik."},
                   {"Avustralya'ya uçtuk.", "Avstraliyaya uçduq."},
                   {"Yunanistan'a gittik.", "Yunanıstana getdik."},
                   {"Macaristan güzel.", "Macarıstan gözəl."},
                   {"Atina'da yaşıyor.", "Afinada yaşayır."},
                   {"Erivan'dan geldi.", "İrəvandan gəldi."},
                   {"Ali ve Ayşe geldi.", "Əli və Ayşə gəldi."},
                   // A name in lower case keeps its capital in Azerbaijani.
                   {"bakü", "Bakı"},
                   // Language names: "X dili", in lower case inside a sentence.
                   {"O Kazakça konuşur.", "O qazax dili danışar."},
                   {"Türkçe biliyor musun?", "Türk dili bilirsənmi?"},
                   // Words Azerbaijani writes in lower case inside a sentence.
                   {"Dün Türkler geldi.", "Dünən türklər gəldi."},
                   {"Ahmet Bey geldi.", "Əhməd bəy gəldi."}});
}

// A capitalised word inside a sentence that is no key as a whole is a name: it is not
// cut into a common stem and endings, and it is listed as unknown.
TEST_F(EverydayText, AnUnknownCapitalisedWordInsideASentenceStaysAName) {
  expectSentencesWithUnknown({
      {"Dün Kemal geldi.", "Dünən Kemal gəldi.", "Kemal "},
      {"Dün Gülden geldi.", "Dünən Gülden gəldi.", "Gülden "},
      {"Bunu Kitapta buldum.", "Bunu Kitapta tapdım.", "Kitapta "},
      // At the start of a sentence, or after an opening quote, it is read as usual.
      {"Kitapta buldum.", "Kitabda tapdım.", ""},
      {"Bunu \"Kitapta\" buldum.", "Bunu \"Kitabda\" tapdım.", ""},
  });
}

TEST_F(EverydayText, FirstSensesOfFrequentWords) {
  expectSentences({{"Beni bağışla.", "Məni bağışla."},
                   {"Geç kaldım.", "Gecikdim."},
                   {"Geç kaldın mı?", "Gecikdinmi?"},
                   {"Zaten biliyorum.", "Artıq bilirəm."},
                   {"Maçı kazandık.", "Oyunu udduq."},
                   {"Çok para kazandı.", "Çox pul qazandı."},
                   {"Beni ara.", "Mənə zəng et."},
                   {"Seni aradım.", "Sənə zəng etdim."},
                   {"Beni aradın mı?", "Mənə zəng etdinmi?"},
                   {"Anahtarımı arıyorum.", "Açarımı axtarıram."},
                   {"Çiçekler güzel.", "Güllər gözəl."},
                   {"Çalışıyorum.", "İşləyirəm."},
                   {"Erkek kardeşim geldi.", "Qardaşım gəldi."},
                   {"Kafası çok iyi çalışıyor.", "Başı çox yaxşı işləyir."},
                   {"Kafanı kullan.", "Başını istifadə et."},
                   {"Kafayı yedim.", "Dəli oldum."},
                   {"Bu sıradan bir gün.", "Bu adi bir gün."}});
}

// The question particle follows the person ending: "gəlirsənmi", never "gəlirmisən".
TEST_F(EverydayText, TheQuestionParticleFollowsThePersonEnding) {
  expectSentences({{"Geliyor musun?", "Gəlirsənmi?"},
                   {"Gelir misin?", "Gələrsənmi?"},
                   {"İyi misin?", "Yaxşısanmı?"},
                   {"Hazır mısınız?", "Hazırsınızmı?"},
                   {"Gelecek miyiz?", "Gələcəyikmi?"},
                   {"Hasta mıyım?", "Xəstəyəmmi?"},
                   {"Okuyor muyuz?", "Oxuyuruqmu?"},
                   {"Yorgun muydun?", "Yorğundunmu?"},
                   {"Geldin mi?", "Gəldinmi?"}});
}

TEST_F(EverydayText, FormsOfKnownStems) {
  expectSentences({// A final k, p, ç or nk that Turkish softens before a vowel.
                   {"Büyüğüz.", "Böyüyük."},
                   {"Hastalığı ağır.", "Xəstəliyi ağır."},
                   {"Çiçeği aldım.", "Gülü aldım."},
                   {"Rengi güzel.", "Rəngi gözəl."},
                   // "bugün" and "nerede" with endings and the copula.
                   {"Bugünü unutma.", "Bu günü unutma."},
                   {"Bugünden sonra.", "Bu gündən sonra."},
                   {"Bugüne kadar bekledim.", "Bu günə qədər gözlədim."},
                   {"Neredesiniz?", "Haradasınız?"},
                   {"Neredeler?", "Haradalar?"},
                   {"Neredeydi?", "Haradaydı?"},
                   {"Nerelisin?", "Haralısan?"},
                   // The passive of known verbs.
                   {"Mektup yazıldı.", "Məktub yazıldı."},
                   {"Tutuklandı.", "Həbs edildi."},
                   {"Aranıyor.", "Axtarılır."},
                   {"Şarkı söylendi.", "Mahnı söyləndi."},
                   // The plural imperative.
                   {"Gidin!", "Gedin!"},
                   {"Yapın!", "Edin!"},
                   {"Bekleyin!", "Gözləyin!"},
                   {"Okuyun!", "Oxuyun!"},
                   // Not a longer noun with the possessive: "koşu" + "n", "gösteri" + "n".
                   {"Koşun!", "Qaçın!"},
                   {"Gösterin.", "Göstərin."},
                   {"Kapın açık.", "Qapın açıq."},
                   // The second person "n" before a case ending, after an Azerbaijani
                   // consonant ("para" -> "pul").
                   {"Paranı ver.", "Pulunu ver."},
                   {"Parana bak.", "Puluna bax."},
                   {"Arabanı gördüm.", "Maşınını gördüm."},
                   {"Onun parasını aldım.", "Onun pulunu aldım."},
                   // Stems that drop their last vowel before a vowel.
                   {"Boynunu kırdı.", "Boynunu sındırdı."},
                   {"İzninizle.", "İcazənizlə."},
                   // A number keeps a hyphen before its endings.
                   {"Saat 9'da geldi.", "Saat 9-da gəldi."},
                   {"2010'da doğdum.", "2010-da anadan oldum."}});
}

// A phrase of attribute and possessed noun ("türk dili", "səhər yeməyi") puts the
// pronominal n before a case ending; the accusative and genitive already have it.
TEST_F(EverydayText, ACaseEndingAfterAPossessedPhraseTakesThePronominalN) {
  expectSentences({{"Türkçede çok kelime var.", "Türk dilində çox söz var."},
                   {"Kahvaltıda yumurta yedim.", "Səhər yeməyində yumurta yedim."},
                   {"Kahvaltıya geldi.", "Səhər yeməyinə gəldi."},
                   {"Almancadan çeviriyorum.", "Alman dilindən çevirirəm."},
                   {"Türkçeyi seviyorum.", "Türk dilini sevirəm."},
                   {"Ad gününde geldi.", "Ad günündə gəldi."},
                   // A one-word stem and a copula are left as they were.
                   {"Evde oturdum.", "Evdə oturdum."},
                   {"Odada kaldım.", "Otaqda qaldım."},
                   {"Bu Türkçedir.", "Bu türk dilidir."}});
}

// Inside a sentence a language name with endings is still the language.
TEST_F(EverydayText, ALanguageNameTakesEndingsInsideASentence) {
  expectSentences({{"Ben İngilizceyi iyi biliyorum.", "Mən ingilis dilini yaxşı bilirəm."},
                   {"Arkadaşım Almancayı öğreniyor.", "Dostum alman dilini öyrənir."},
                   {"Kitabı Türkçeden çevirdim.", "Kitabı türk dilindən çevirdim."},
                   {"Türkçe ve İngilizce biliyorum.", "Türk dili və ingilis dili bilirəm."}});
}

// A verbal noun with a possessive before "lazım" or "gerek" is the mood of necessity;
// after a genitive it stays a possessed verbal noun that "lazım" follows.
TEST_F(EverydayText, TheVerbalNounBeforeTheWordOfNeedIsTheMoodOfNecessity) {
  expectSentences({{"Gitmem lazım.", "Getməliyəm."},
                   {"Ona söylemen lazım.", "Ona söyləməlisən."},
                   {"Çalışmamız gerek.", "İşləməliyik."},
                   {"Okumanız lazım.", "Oxumalısınız."},
                   {"Eve gitmemiz gerekiyor.", "Evə getməliyik."},
                   {"Bunu yapmam gerek.", "Bunu etməliyəm."},
                   {"Ben gitmem lazım.", "Mən getməliyəm."},
                   // A causative or a passive before the verbal noun stays in the mood.
                   {"Saçlarımı kestirmem lazım.", "Saçlarımı kəsdirməliyəm."},
                   {"Bunu yaptırmamız gerek.", "Bunu etdirməliyik."},
                   {"Yıkanmam lazım.", "Yuyunmalıyam."},
                   {"Benim gitmem lazım.", "Mənim getməyim lazım."},
                   // A noun that merely ends in a vowel and n is no genitive.
                   {"Benzin almamız lazım.", "Benzin almalıyıq."},
                   {"Onun gelmesi gerek.", "Onun gəlməsi lazım."},
                   {"Ali'nin gelmesi gerek.", "Əlinin gəlməsi lazım."},
                   // The negative aorist alone keeps its sense.
                   {"Ben gitmem.", "Mən getmərəm."},
                   {"Gitmem, lazım değil.", "Getmərəm, lazım deyil."}});
}

// The passive takes its form from the Azerbaijani stem, not from the Turkish one.
TEST_F(EverydayText, ThePassiveFollowsTheAzerbaijaniStem) {
  expectSentences({{"Kitap okundu.", "Kitab oxundu."},
                   {"Ev temizlendi.", "Ev təmizləndi."},
                   {"Para ödendi.", "Pul ödəndi."},
                   {"Her yerde arandı.", "Hər yerdə axtarıldı."},
                   {"Mektup yazıldı.", "Məktub yazıldı."},
                   {"Kapı açıldı.", "Qapı açıldı."},
                   {"Bulundu.", "Tapıldı."},
                   {"Ekmek alındı.", "Çörək alındı."}});
}

// Forms of everyday speech: the verbal noun declines as the infinitive, "-dığında" is
// the converb "-əndə", a noun reading before the capability verb gives way to a verb
// with the converb vowel, and a loan word keeps its final k.
TEST_F(EverydayText, EverydayVerbForms) {
  expectSentences({{"Kitap okumayı seviyorum.", "Kitab oxumağı sevirəm."},
                   {"Yüzmeyi bilmiyorum.", "Üzməyi bilmirəm."},
                   {"Okumaya başladı.", "Oxumağa başladı."},
                   {"Geldiğinde beni ara.", "Gələndə mənə zəng et."},
                   {"Okuduğunda anlarsın.", "Oxuyanda anlayarsan."},
                   {"Gittiğinde yaz.", "Gedəndə yaz."},
                   {"Bu gömleği deneyebilir miyim?", "Bu köynəyi sınaya bilərəmmi?"},
                   {"Fişi alabilir miyim?", "Çeki ala bilərəmmi?"},
                   {"Hafta sonu pikniğe gidelim.", "Həftə sonu piknikə gedək."},
                   {"Otobüs geç geldi.", "Avtobus gec gəldi."},
                   {"Sınavı geçtim.", "İmtahanı keçdim."}});
}

// Words and compounds of shopping, travel, weather, home and health.
TEST_F(EverydayText, WordsOfShoppingTravelAndHome) {
  expectSentences({{"Poşet istemiyorum.", "Paket istəmirəm."},
                   {"Pasaportumu kaybettim.", "Pasportumu itirdim."},
                   {"Uçağımız rötar yaptı.", "Təyyarəmiz gecikdi."},
                   {"Havalimanında iki saat bekledik.", "Hava limanında iki saat gözlədik."},
                   {"Valizimi taşıyabilir misin?", "Çamadanımı daşıya bilərsənmi?"},
                   {"Şemsiyeni al.", "Çətirini al."},
                   {"Hava bulutlu.", "Hava buludlu."},
                   {"Bugün hava serin.", "Bu gün hava sərin."},
                   {"Kapıyı kilitledim.", "Qapını kilidlədim."},
                   {"Meslektaşlarım çok iyi.", "Həmkarlarım çox yaxşı."},
                   {"Annem yemek yapıyor.", "Anam yemək bişirir."},
                   {"Resim yapıyorum.", "Şəkil çəkirəm."},
                   {"Acele et!", "Tələs!"},
                   {"Ev kirası çok yüksek.", "Ev kirayəsi çox yüksək."},
                   {"Öksürüyorum.", "Öskürürəm."}});
}
// A noun takes one case ending: a cut that puts two in a row gives way to a verb form.
TEST_F(EverydayText, NoTwoCaseEndingsInARow) {
  expectSentences({{"Uyumadan önce kitap okurum.", "Yatmadan əvvəl kitab oxuyaram."},
                   {"Uyumadan çıktı.", "Yatmadan çıxdı."},
                   // One case ending after a possessive or a plural still stands.
                   {"Evimizden geldi.", "Evimizdən gəldi."},
                   {"Arabalarda kaldı.", "Maşınlarda qaldı."},
                   // Words that such a cut hid ("bin-a-da", "ad-a-da").
                   {"Binadan çıktı.", "Binadan çıxdı."},
                   {"Adada kaldık.", "Adada qaldıq."}});
}

// Senses of words that an everyday sentence decides: "ara-" with a person is "zəng et-"
// with the dative, "özle-" is "darıx-" with "üçün", "ateş" of a person is the fever,
// "işte" after a noun at the end of a sentence is "işdə".
TEST_F(EverydayText, SensesChosenByTheSentence) {
  expectSentences({{"Annemi aradım.", "Anama zəng etdim."},
                   {"Babamı arayacağım.", "Atama zəng edəcəyəm."},
                   {"Doktoru ara!", "Həkimə zəng et!"},
                   {"Ateşim var.", "Qızdırmam var."},
                   {"Çocuğun ateşi var.", "Uşağın qızdırması var."},
                   {"Seni özledim.", "Sənin üçün darıxdım."},
                   {"Ailemi özledim.", "Ailəm üçün darıxdım."},
                   {"Babam işte.", "Atam işdə."},
                   {"O işte.", "O işdə."},
                   // At the start, or after a verb, it stays the particle.
                   {"İşte babam.", "Bax atam."},
                   {"Çok açım.", "Çox acam."},
                   {"Açız.", "Acıq."},
                   {"Denizde yüzdük.", "Dənizdə üzdük."},
                   {"Dün yüzdüm.", "Dünən üzdüm."},
                   {"Yüz lira.", "Yüz lirə."}});
}

// A word the dictionary lacks keeps every letter before the question particle: its
// last consonant does not soften as a known stem's would ("gələcək" -> "gələcəyik").
TEST_F(EverydayText, AnUnknownWordKeepsItsLettersBeforeTheQuestionParticle) {
  expectSentencesWithUnknown({
      {"Plonkpftk miyiz?", "Plonkpftkuqmu?", "Plonkpftk "},
      {"zırtabak mıyız?", "zırtabakıqmı?", "zırtabak "},
      {"Kuzqıt mıyım?", "Kuzqıtammı?", "Kuzqıt "},
      // A known stem still softens.
      {"Gelecek miyiz?", "Gələcəyikmi?", ""},
  });
}

// "-mak zorunda" with its person and tense is the mood of necessity; "zorunda kal-" is
// "-malı ol-".
TEST_F(EverydayText, TheInfinitiveBeforeZorundaIsTheMoodOfNecessity) {
  expectSentences({{"Bunu yapmak zorundayım.", "Bunu etməliyəm."},
                   {"Gitmek zorundasın.", "Getməlisən."},
                   {"O gitmek zorunda.", "O getməlidir."},
                   {"Çalışmak zorundayız.", "İşləməliyik."},
                   {"Beklemek zorundasınız.", "Gözləməlisiniz."},
                   {"Onlar gitmek zorundalar.", "Onlar getməlidirlər."},
                   {"Dün çalışmak zorundaydım.", "Dünən işləməliydim."},
                   {"Okumak zorundaydık.", "Oxumalıydıq."},
                   {"Söylememek zorundayım.", "Söyləməməliyəm."},
                   {"Gitmek zorunda mısın?", "Getməlisənmi?"},
                   {"Gitmek zorunda değilim.", "Getməli deyiləm."},
                   {"Gitmek zorunda kaldım.", "Getməli oldum."},
                   {"Beklemek zorunda kalacaksın.", "Gözləməli olacaqsan."},
                   // "zorunda" after a noun keeps its own sense.
                   {"Evde kalmaya zorunda değilsin.", "Evdə qalmağa məcbur deyilsən."}});
}

// A verb whose Azerbaijani takes the dative ("umursa-" -> "əhəmiyyət ver-") turns the
// accusative object before it into the dative; a possessive subject stays as it is.
TEST_F(EverydayText, AnAccusativeObjectTakesTheDativeTheVerbWants) {
  expectSentences({{"Beni umursamıyor.", "Mənə əhəmiyyət vermir."},
                   {"Onları umursamadık.", "Onlara əhəmiyyət vermədik."},
                   {"Annemi umursamıyor.", "Anama əhəmiyyət vermir."},
                   {"Kimseyi umursamaz.", "Heç kimə əhəmiyyət verməz."},
                   {"Kapıyı umursama.", "Qapıya əhəmiyyət vermə."},
                   {"Sağlığını önemse.", "Sağlamlığına əhəmiyyət ver."},
                   {"Annesi umursamıyor.", "Anası əhəmiyyət vermir."},
                   // A comma between them: no object of the verb.
                   {"Beni, umursamıyor.", "Məni, əhəmiyyət vermir."},
                   // A verb without the mark keeps the accusative.
                   {"Beni bekliyor.", "Məni gözləyir."}});
}

// "özle-" is "darıx-" with "üçün": a pronoun object takes its genitive ("sənin
// üçün"), a plural pronoun and a noun stay bare ("onlar üçün", "ailəm üçün"); an
// adverb between object and verb stays where it is.
TEST_F(EverydayText, AnAccusativeObjectOfDarixTakesUcun) {
  expectSentences({{"Seni çok özledim.", "Sənin üçün çox darıxdım."},
                   {"Onları özledim.", "Onlar üçün darıxdım."},
                   {"Bizi özlediniz mi?", "Bizim üçün darıxdınızmı?"},
                   {"Kediyi özledim.", "Pişik üçün darıxdım."},
                   {"Annesini çok özlüyor.", "Anası üçün çox darıxır."},
                   {"Arkadaşlarımı özledim.", "Dostlarım üçün darıxdım."},
                   {"Beni hiç umursamıyor.", "Mənə heç əhəmiyyət vermir."}});
}

// A compound that ends in its possessive ("buzdolabı") and is one Azerbaijani word
// ("soyuducu") drops the n Turkish puts before a case ending; other nouns that end in
// a vowel keep it as the possessive "your".
TEST_F(EverydayText, ACompoundEndingInItsPossessiveDropsItsNBeforeACase) {
  expectSentences({{"Buzdolabında süt kalmadı.", "Soyuducuda süd qalmadı."},
                   {"Buzdolabına koy.", "Soyuducuya qoy."},
                   {"Buzdolabından al.", "Soyuducudan al."},
                   {"Buzdolabını aç.", "Soyuducunu aç."},
                   {"Buzdolabım bozuldu.", "Soyuducum xarab oldu."},
                   {"Çamaşır makinesinde ne var?", "Paltaryuyan maşında nə var?"},
                   {"Bulaşık makinesini boşalttın mı?", "Qabyuyan maşını boşaltdınmı?"},
                   {"Buzdolabının kapısı açık.", "Soyuducunun qapısı açıq."},
                   {"Yılbaşında evdeydik.", "Yeni ildə evdəydik."},
                   {"Trafik ışığında durduk.", "Svetoforda durduq."},
                   {"Kapında bekliyorum.", "Qapında gözləyirəm."}});
}

// A word or an expression the dictionary holds as a whole decides over a reading
// stem by stem, which would land on another Azerbaijani word ("ara" + "sıra" ->
// "axtar sıra", "yazı" + "cı" -> "yazıçı"); with endings, capitalised, in any person.
TEST_F(EverydayText, TheDictionaryDecidesOverAReadingStemByStem) {
  expectSentences({{"Halen burada.", "Hələ də burada."},
                   {"Yazıcı çalışmıyor.", "Printer işləmir."},
                   {"Yazıcıyı kapat.", "Printeri bağla."},
                   {"Yeni bir yazıcı aldım.", "Yeni bir printer aldım."},
                   {"Ara sıra yüzerim.", "Arabir üzərəm."},
                   {"Ara sıra.", "Arabir."},
                   {"Her şey yolunda.", "Hər şey qaydasındadır."},
                   {"Her şey yolunda mı?", "Hər şey qaydasındadırmı?"},
                   {"Her şey yolundaydı.", "Hər şey qaydasındaydı."},
                   // Before a verb the expression loses its copula.
                   {"Her şey yolunda gidiyor.", "Hər şey qaydasında gedir."},
                   {"Bu yaz tatile gideceğiz.", "Bu yay tətilə gedəcəyik."},
                   {"Yazın denize gireriz.", "Yayda dənizə girərik."},
                   {"Hiç umurumda değil.", "Heç vecimə deyil."},
                   {"Umurunda değil.", "Vecinə deyil."},
                   {"Umurumuzda değil.", "Vecimizə deyil."},
                   {"Umurlarında değil.", "Veclərinə deyil."},
                   {"Bilgisayarım bozuldu.", "Kompüterim xarab oldu."},
                   {"Yaşam çok güzel.", "Həyat çox gözəl."},
                   {"Bahçede yılan gördüm.", "Bağçada ilan gördüm."}});
}

// Turkish writes the instrumental after a vowel with a y ("arabayla"): a "-la" right
// after a vowel makes a verb ("karşıla-", "kovala-"), never a noun with "with".
TEST_F(EverydayText, ALaAfterAVowelMakesAVerb) {
  expectSentences({{"Onu havalimanında karşıladık.", "Onu hava limanında qarşıladıq."},
                   {"Köpek kediyi kovaladı.", "İt pişiyi qovaladı."},
                   {"Kağıdı parçaladı.", "Kağızı parçaladı."},
                   {"Bundan faydalandım.", "Bundan faydalandım."},
                   // A verb in -la with the aorist r reads as the plural of its noun.
                   {"Cevaplar doğru.", "Cavablar doğru."},
                   {"Belgeler masada.", "Sənədlər masada."},
                   {"Soruları cevapladı.", "Suallara cavab verdi."},
                   {"İşler yolunda.", "İşlər qaydasındadır."},
                   // A verb whose row does not say so stays the verb.
                   {"Film sekizde başlar.", "Film səkkizdə başlayar."},
                   // The instrumental itself.
                   {"Arabayla geldim.", "Maşınla gəldim."},
                   {"Annemle konuştum.", "Anamla danışdım."},
                   {"Kalemle yaz.", "Qələmlə yaz."}});
}

// Greetings and wishes that Azerbaijani says otherwise, and "hoşuna git-" in every
// person, which Azerbaijani says with "gəl-".
TEST_F(EverydayText, ExpressionsThatAreNotWordForWord) {
  expectSentences({{"Kolay gelsin.", "İşinizə uğurlar."},
                   {"İyi şanslar!", "Uğurlar!"},
                   {"Ne haber?", "Nə var, nə yox?"},
                   {"Ne yazık ki gelmedi.", "Təəssüf ki gəlmədi."},
                   {"Bana göre doğru.", "Məncə doğru."},
                   {"Ona göre gelmedi.", "Ona görə gəlmədi."},
                   {"Hoşuma gitti.", "Xoşuma gəldi."},
                   {"Bu film hoşuna gitti mi?", "Bu film xoşuna gəldimi?"},
                   {"Film hoşumuza gitmedi.", "Film xoşumuza gəlmədi."},
                   {"Anahtarım kayboldu.", "Açarım itdi."}});
}

// "sor-" says its dative object in the ablative ("ona sordum" -> "ondan soruşdum"),
// "nefret et-" its ablative object in the dative ("ondan nefret ediyorum" -> "ona nifrət
// edirəm"); a softened t of "et-" still finds the combination ("acele ediyor").
TEST_F(EverydayText, ObjectsOfAskingAndHating) {
  expectSentences({{"Ona sordum.", "Ondan soruşdum."},
                   {"Annene sor.", "Anandan soruş."},
                   {"Öğretmene sordum.", "Müəllimdən soruşdum."},
                   {"Kime sordun?", "Kimdən soruşdun?"},
                   {"Yolu sordum.", "Yolu soruşdum."},
                   {"Ondan nefret ediyorum.", "Ona nifrət edirəm."},
                   {"Bu oyundan nefret ediyorum.", "Bu oyuna nifrət edirəm."},
                   {"Acele ediyor.", "Tələsir."},
                   {"Onu takip ediyorum.", "Onu izləyirəm."},
                   {"Dans edecek misin?", "Rəqs edəcəksənmi?"}});
}

// Azerbaijani verbs that keep their final t before a vowel ("artır", "batır"), beside
// those that change it ("gedir", "unudur").
TEST_F(EverydayText, VerbsThatKeepTheirFinalT) {
  expectSentences({{"Fiyatlar her gün artıyor.", "Qiymətlər hər gün artır."},
                   {"Güneş batıyor.", "Günəş batır."},
                   {"Fiyatlar artacak.", "Qiymətlər artacaq."},
                   {"Gidiyor.", "Gedir."},
                   {"Unutuyor.", "Unudur."},
                   {"Raporu yarına kadar bitirmem gerekiyor.", "Hesabatı sabaha qədər bitirməliyəm."}});
}

// A question word that is the whole predicate of a subject of the third person takes
// the copula ("Açarlar haradadır?"); alone, before a verb, with a subject of the first
// or second person, or with its own person ending it does not.
TEST_F(EverydayText, AQuestionWordThatIsAThirdPersonsPredicateTakesTheCopula) {
  expectSentences({{"Anahtarlar nerede?", "Açarlar haradadır?"},
                   {"Babam şimdi nerede?", "Atam indi haradadır?"},
                   {"Bu nerede?", "Bu haradadır?"},
                   {"Toplantı ne zaman?", "İclas nə vaxtdır?"},
                   {"Sınavın ne zaman?", "İmtahanın nə vaxtdır?"},
                   {"ANAHTARLAR NEREDE?", "AÇARLAR HARADADIR?"},
                   // No subject, or the question word before a verb.
                   {"Nerede?", "Harada?"},
                   {"Şimdi nerede?", "İndi harada?"},
                   {"Ne zaman?", "Nə vaxt?"},
                   {"Babam nerede çalışıyor?", "Atam harada işləyir?"},
                   {"Ne zaman geliyorsun?", "Nə vaxt gəlirsən?"},
                   // No question: the rule waits for the question mark.
                   {"Anahtarlar nerede.", "Açarlar harada."},
                   // The first and second person.
                   {"Siz nerede?", "Siz harada?"},
                   {"Ben nerede?", "Mən harada?"},
                   {"Neredeyiz?", "Haradayıq?"},
                   {"Neredesin?", "Haradasan?"},
                   {"Annem neredeydi?", "Anam haradaydı?"}});
}

// A name written in capitals keeps its endings in the case they were written in.
TEST_F(EverydayText, ANameInCapitalsKeepsTheCaseOfItsEndings) {
  expectSentences({{"İZMİR'E gidiyoruz.", "İZMİRƏ gedirik."},
                   {"İzmir'e gidiyoruz.", "İzmirə gedirik."},
                   {"BAKÜ'DEN geldik.", "BAKIDAN gəldik."},
                   {"ALİ'NİN kitabı.", "ƏLİNİN kitabı."},
                   {"ANKARA'da kaldık.", "ANKARAda qaldıq."},
                   {"ANKARA'DA KALDIK.", "ANKARADA QALDIQ."}});
}

// The optative of "ol-" is no possessive of "olay" (the event), and the negative
// optative of the first person is "-mayım", "-mayaq".
TEST_F(EverydayText, TheOptativeOfTheFirstPerson) {
  expectSentences({{"Sakin olayım.", "Sakit olum."},
                   {"Dikkatli olayım mı?", "Diqqətli olummu?"},
                   {"Sağlıklı olalım.", "Sağlam olaq."},
                   {"Mutlu olsunlar.", "Xoşbəxt olsunlar."},
                   {"Yalnız olmayayım.", "Yalnız olmayım."},
                   {"Oraya gitmeyelim.", "Ora getməyək."},
                   {"Geç kalmayayım.", "Gecikməyim."},
                   {"Bu olay kötü.", "Bu hadisə pis."},
                   {"Olayımı anlattım.", "Hadisəmi danışdım."}});
}

TEST_F(EverydayText, WordsThatAnotherRowOrReadingUsedToTake) {
  expectSentences({
      // The face, not the number, with a possessive; the number bare.
      {"Yüzünü yıka.", "Üzünü yu."},
      {"Yüzü çok güzel.", "Üzü çox gözəl."},
      {"Yüzümde bir yara var.", "Üzümdə bir yara var."},
      {"Yüz kitap aldım.", "Yüz kitab aldım."},
      {"Yüzün kızarmış.", "Üzün qızarmış."},
      // An adjective after a genitive with no noun after it is a possessed noun.
      {"Bu, güneşin resmidir.", "Bu, günəşin şəklidir."},
      {"Bu onun resmi.", "Bu onun şəkli."},
      {"Onun resmi bir görevi var.", "Onun rəsmi bir vəzifəsi var."},
      {"Onun güzel.", "Onun gözəl."},
      {"Hiç kimse beni anlamıyor.", "Heç kim məni anlamır."},
      {"İkinci satır burada.", "İkinci sətir burada."},
      {"Üçüncü satırı oku.", "Üçüncü sətri oxu."},
      {"Annem bana bir kazak ördü.", "Anam mənə bir sviter toxudu."},
      {"Arabayı yıkattım.", "Maşını yudurdum."},
      {"Seni destekliyoruz.", "Səni dəstəkləyirik."},
      {"Radyonun sesini kıs.", "Radionun səsini azalt."},
      // "merak et-" of a person is worry, with "üçün"; of a thing curiosity, with "ilə".
      {"Seni merak ettim.", "Sənin üçün narahat oldum."},
      {"Annemi merak ediyorum.", "Anam üçün narahat oluram."},
      {"Sonucu merak ediyorum.", "Nəticə ilə maraqlanıram."},
      {"Bu konuyu çok merak ediyorum.", "Bu mövzu ilə çox maraqlanıram."},
      {"Merak etme.", "Narahat olma."},
      {"Babam Almanya'dan döndü.", "Atam Almaniyadan qayıtdı."},
      {"Sağa dön.", "Sağa dön."},
      {"Önümüzdeki ay yeni eve taşınacağız.", "Gələn ay yeni evə köçəcəyik."},
      {"Sevgili Ayşe, mektubunu dün aldım.", "Əziz Ayşə, məktubunu dünən aldım."},
      {"Onun sevgilisi geldi.", "Onun sevgilisi gəldi."},
      // The plural of a noun that a verb in "-la" reads like, with a possessive or a case
      // no aorist takes; the aorist's own persons stay.
      {"Planlarımız", "Planlarımız"},
      {"Planlarımızı anlattım.", "Planlarımızı danışdım."},
      {"Bunu planlarız.", "Bunu planlaşdırarıq."},
  });
}

TEST_F(EverydayText, TheExistentialFormAfterALocativeOrAPassivePast) {
  expectSentences({
      {"Öğrenciler sınıfta bulunmaktadır.", "Tələbələr sinifdədir."},
      {"Proje tamamlanmış bulunmaktadır.", "Layihə tamamlanmışdır."},
      {"Onlar gitmiş bulunmaktadır.", "Onlar getmişdir."},
      // Alone, after a bare noun, it is "var".
      {"Şehirde iki müze bulunmaktadır.", "Şəhərdə iki muzey var."},
  });
}

TEST_F(EverydayText, TheAoristOfAPassiveSaysWhatIsDoneAsARule) {
  expectSentences({
      {"Bu kapı her gün açılır.", "Bu qapı hər gün açılır."},
      {"Kitap okunur.", "Kitab oxunur."},
      {"Bu ev satılır.", "Bu ev satılır."},
      // Other verbs keep the aorist.
      {"Ara sıra yüzerim.", "Arabir üzərəm."},
      {"Kapı açılmaz.", "Qapı açılmaz."},
  });
}

TEST_F(EverydayText, ANounWithThePossessiveAfterBuIsThePredicate) {
  expectSentences({
      {"Bu benim evim.", "Bu mənim evimdir."},
      {"Bu senin hatan.", "Bu sənin səhvindir."},
      {"Bu bizim evimiz.", "Bu bizim evimizdir."},
      {"Bu kitabım.", "Bu kitabımdır."},
      {"Geldim. Bu benim evim.", "Gəldim. Bu mənim evimdir."},
      // Not the predicate: an adjective after it, a question, a clause after a comma,
      // "o" (which may stand before the noun as "that").
      {"Bu kitabım güzel.", "Bu kitabım gözəl."},
      {"Bu benim evim mi?", "Bu mənim evimmi?"},
      {"Bu evim, o senin evin.", "Bu evim, o sənin evin."},
      {"O benim evim.", "O mənim evim."},
  });
}

TEST_F(EverydayText, TheSiblingOfAGirlOrAWomanIsASister) {
  expectSentences({
      {"Dün gördüğün kız benim kardeşim.", "Dünən gördüyün qız mənim bacım."},
      {"Bu kadın onun kardeşi.", "Bu qadın onun bacısı."},
      // A girl of another sentence, or one who owns the sibling, says nothing of it.
      {"Kız geldi. Kardeşim gitti.", "Qız gəldi. Qardaşım getdi."},
      {"Kızın kardeşi geldi.", "Qızın qardaşı gəldi."},
      {"Kardeşim geldi.", "Qardaşım gəldi."},
  });
}
