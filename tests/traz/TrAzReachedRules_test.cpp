// The rules of the engine that the shipped tables must reach: every suffix row can be
// chosen somewhere, and sentences of each kind that a row, a mark or a fixed form
// serves translate through the shipped tables.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include "tables/BazaUnit.h"
#include "tables/unTrAzData.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

using namespace traz;
using traztest::u8;
using traztest::u8az;
using traztest::w;

namespace {

class ReachedRules : public traztest::ShippedTrAzTables {};

struct ReachedCase {
  const char* source;
  const char* expected;
};

// The translation of a text and its unknown words, each followed by a blank.
std::pair<std::string, std::string> translateReached(const std::string& source) {
  traztest::FakeHost host;
  TranslateTrAzText(w(source));
  std::string unknown;
  for (const auto& d : host.deliveries)
    for (const auto& word : d.words) unknown += u8(word) + " ";
  return {u8(host.translation()), unknown};
}

// Every sentence translates as given, with no word left unknown.
void expectReachedSentences(std::initializer_list<ReachedCase> cases) {
  for (const ReachedCase& c : cases)
    EXPECT_EQ(translateReached(c.source), std::make_pair(std::string(c.expected), std::string())) << c.source;
}

}  // namespace

// A suffix row that an earlier row of its key always beats, or that no walk over
// continuation rows reaches, is dead data: its reading never comes out.
TEST_F(ReachedRules, EverySuffixRowCanBeChosen) {
  const vrn::TCommonTable& shek = vrn::tblTrAzShek;
  ASSERT_GT(shek.RecordCount, 400);
  std::string dead;
  for (int row = 0; row < shek.RecordCount; ++row) {
    const std::string key(shek.cellView(0, row));
    std::string base = TrAzKeyBeforeHash(key);
    if (base.empty()) base = key;
    // The rows of the key from its plain row on, as the walk meets them.
    int plain = row;
    while (plain > 0 && TrAzKeyBeforeHash(shek.cellView(0, plain)) == base) --plain;
    if (std::string(shek.cellView(0, plain)) != base) {
      dead += u8az(key) + " (no plain row) ";
      continue;
    }
    for (int earlier = plain; earlier < row; ++earlier) {
      if (!TrAzSuffixRowShadows(earlier, row)) continue;
      dead += u8az(key) + " (after " + u8az(std::string(shek.cellView(0, earlier))) + ") ";
      break;
    }
  }
  EXPECT_EQ(dead, "");
}

// A consonant-final Turkish noun whose Azerbaijani ends in a vowel: before a verb its
// "-ı" is the accusative, elsewhere the possessive; its "-ın" is the genitive before a
// noun and the second person's possessive where no noun follows.
TEST_F(ReachedRules, TheNextWordSettlesAccusativeAndPossessive) {
  expectReachedSentences({{"Uçağı gördüm.", "Təyyarəni gördüm."},
                   {"Müziği dinle.", "Musiqini dinlə."},
                   {"Uçağı dün gördüm.", "Təyyarəni dünən gördüm."},
                   {"Uçağı mı gördün?", "Təyyarənimi gördün?"},
                   {"Onun uçağı kalktı.", "Onun təyyarəsi qalxdı."},
                   {"Bu onun uçağı.", "Bu onun təyyarəsi."},
                   {"Uçağın nerede?", "Təyyarən haradadır?"},
                   {"Bu senin uçağın.", "Bu sənin təyyarəndir."},
                   {"Uçağın kanadı kırık.", "Təyyarənin qanadı sınıq."},
                   {"Uçağında kaldı.", "Təyyarəsində qaldı."},
                   {"Kitabı okudum.", "Kitabı oxudum."},
                   // A verb of the third person: the object when a subject stands before
                   // it, else the possessed noun is the subject.
                   {"Ali uçağı gördü.", "Əli təyyarəni gördü."},
                   {"O müziği dinledi.", "O musiqini dinlədi."},
                   {"Kası ağrıyor.", "Əzələsi ağrıyır."},
                   {"Dün kası ağrıdı.", "Dünən əzələsi ağrıdı."},
                   {"Uçağı kalktı.", "Təyyarəsi qalxdı."},
                   {"Müziği dinleyin.", "Musiqini dinləyin."},
                   {"Uçağı göreceğiz.", "Təyyarəni görəcəyik."},
                   // An s of the stem is no buffer of the possessive.
                   {"Kası gördüm.", "Əzələni gördüm."},
                   // A pronoun's "-ın" is its genitive; a possessed phrase carries its
                   // possessive already.
                   {"Herkesin.", "Hamının."},
                   {"Eşini gördüm.", "Həyat yoldaşını gördüm."},
                   {"Eşi geldi.", "Həyat yoldaşı gəldi."},
                   {"Eninde sonunda geldi.", "Gec-tez gəldi."},
                   {"Örneğin elma.", "Məsələn alma."}});
}

// The personal ending after "-acaktı", "-ıyordu" takes the two-way vowel only for a
// verb right after that form: a noun's possessive after them stays, and so does a word
// spoken to after a comma.
TEST_F(ReachedRules, APossessiveAfterAPastFormStays) {
  expectReachedSentences({{"O gün gelecekti, dostum.", "O gün gələcəkdi, dostum."},
                          {"Çok çalışıyordu, kardeşim.", "Çox işləyirdi, qardaşım."},
                          {"Gelecekti kardeşim.", "Gələcəkdi qardaşım."}});
}

// The quick-action element goes; the stem before it is read as Turkish writes it
// before a consonant, and without the buffer y after a vowel.
TEST_F(ReachedRules, TheQuickActionElementGoes) {
  expectReachedSentences({{"Hemen gidiverdi.", "Dərhal getdi."},
                          {"Kapıyı açıverdi.", "Qapını açdı."},
                          {"Kitabı okuyuverdim.", "Kitabı oxudum."},
                          {"O hemen gidiverir.", "O dərhal gedər."}});
}

// Numbers, clock times, dates, sums and abbreviations keep their marks and take their
// endings after a hyphen; a number whose spoken word ends in a vowel takes the buffer.
TEST_F(ReachedRules, NumbersTimesAndAbbreviationsWithTheirEndings) {
  expectReachedSentences({{"Tren 7:15'te kalkıyor.", "Qatar 7:15-də qalxır."},
                          {"Ders 10:30'da bitiyor.", "Dərs 10:30-da bitir."},
                          {"Saat 7:15 geldi.", "Saat 7:15 gəldi."},
                          {"26.09.2013 tarihinde geldi.", "26.09.2013 tarixində gəldi."},
                          {"6'ya geldi.", "6-ya gəldi."},
                          {"7'ye kadar.", "7-yə qədər."},
                          {"20'ye kadar say.", "20-yə qədər say."},
                          {"3'ü gördüm.", "3-ü gördüm."},
                          {"ABD'de yaşıyor.", "ABŞ-da yaşayır."},
                          {"5'er kitap aldık.", "5-ər kitab aldıq."},
                          {"6'şar elma verdi.", "6-şar alma verdi."},
                          {"Fiyat 100$'dır.", "Qiymət 100$-dır."},
                          // "yüzer" is the verb, not the distributive of "yüz".
                          {"Ara sıra yüzerim.", "Arabir üzərəm."}});
  // An abbreviation the dictionary lacks keeps its letters and is still listed.
  EXPECT_EQ(translateReached("NATO'ya katıldı."), std::make_pair(std::string("NATO-ya qoşuldu."), std::string("NATO'ya ")));
  EXPECT_EQ(translateReached("BMT'ye gitti."), std::make_pair(std::string("BMT-yə getdi."), std::string("BMT'ye ")));
}

// After a year the possessive of "yıl" and its n go before every case ending, and a
// month after its day is written in small letters, also with an ending.
TEST_F(ReachedRules, YearsAndMonths) {
  expectReachedSentences({{"2013 yılında evlendiler.", "2013-cü ildə evləndilər."},
                          {"2020 yılına kadar.", "2020-ci ilə qədər."},
                          {"2001 yılından beri.", "2001-ci ildən bəri."},
                          {"1990 yılının sonu.", "1990-cı ilin sonu."},
                          {"12 Mart'ta geldi.", "12 martda gəldi."},
                          {"O 5 Ocak'ta doğdu.", "O 5 yanvarda anadan oldu."},
                          {"Ankara'da yaşıyor.", "Ankarada yaşayır."}});
}

// Verb forms: the reported past before the second person, the past of "ye-" after its
// object, the plural negative imperative, and the question particle with the copula.
TEST_F(ReachedRules, VerbFormsTheNeighboursSettle) {
  expectReachedSentences({{"Çok yorulmuşsun.", "Çox yorulmusan."},
                          {"Gelmişsiniz.", "Gəlmisiniz."},
                          {"Yorulmuşum.", "Yorulmuşam."},
                          {"Eve gelip yemek yedi.", "Evə gəlib yemək yedi."},
                          {"Çocuk elmayı yedi.", "Uşaq almanı yedi."},
                          {"Saat yedi.", "Saat yeddi."},
                          {"Yedi kitap aldım.", "Yeddi kitab aldım."},
                          {"Konuşmayın.", "Danışmayın."},
                          {"Okumayın.", "Oxumayın."},
                          {"Gelmeyin!", "Gəlməyin!"},
                          {"Okumayı sevmem.", "Oxumağı sevmərəm."},
                          {"Kötü müdür?", "Pisdirmi?"},
                          {"Müdür geldi.", "Müdir gəldi."},
                          {"O müdür?", "O müdir?"}});
}

// "lüzum" is a word of the dictionary, with its combinations; after an agent noun the
// rule for its stem finds it but cuts no letter of a one-word translation.
TEST_F(ReachedRules, TheNeedWord) {
  expectReachedSentences({{"Buna lüzum yok.", "Buna ehtiyac yoxdur."},
                          {"Lüzum duymadım.", "Ehtiyac hiss etmədim."},
                          {"Koruyucu lüzumu.", "Qoruyucu lüzumu."}});
}

// The single-word dictionary is looked up one token at a time, and tokens hold no
// blank: a key with a blank belongs to the word-combination dictionary.
TEST_F(ReachedRules, EveryWordKeyIsOneToken) {
  const vrn::TCommonTable& al = vrn::tblTrAzAl;
  ASSERT_GT(al.RecordCount, 4000);
  std::string withBlank;
  for (int row = 0; row < al.RecordCount; ++row)
    if (al.cellView(0, row).find(' ') != std::string_view::npos) withBlank += u8az(std::string(al.cellView(0, row))) + " ";
  EXPECT_EQ(withBlank, "");
  expectReachedSentences({{"Bunu tercüme ettim.", "Bunu tərcümə etdim."},
                          // "en" is the superlative; "en#2" the width, which takes endings.
                          {"En güzel ev.", "Ən gözəl ev."},
                          {"En başta.", "Ən başda."},
                          {"Masanın eni iki metre.", "Masanın eni iki metr."}});
}
