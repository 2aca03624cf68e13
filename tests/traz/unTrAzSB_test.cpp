// The rules across words, through whole sentences over small tables: compounds,
// enclitics and the existential form, the two-way adverb, years, and the line
// rewrites.
#include "traz/unTrAzSB.h"
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include <gtest/gtest.h>

#include <functional>

using namespace traz;
using traztest::FakeHost;
using traztest::suffixRow;
using traztest::u8;
using traztest::w;

namespace {

traztest::Row verbSuffix(std::string key, std::vector<std::string> forms) {
  traztest::Row r = suffixRow(std::move(key), std::move(forms));
  r[5] = "f";
  return r;
}

class AcrossWords : public ::testing::Test {
protected:
  void SetUp() override {
    traztest::fillTrAzTables(
        {.al = {{"abc", "abc", "002"},
                {"ben", "mən", "003"},
                {"bir", "bir", "006"},
                {"bulunmaktadır", "bulunmaqdadır", "001"},
                {"da", "də", "009"},
                {"de", "də", "009"},
                {"dolayısıyla", "buna görə/səbəbindən", "005"},
                {"en", "en", "002"},
                {"ev", "ev", "002"},
                {"gel", "gəl", "001"},
                {"git", "get", "001"},
                {"güzel", "gözəl", "004"},
                {"iki", "iki", "006"},
                {"kardeş", "qardaş", "002"},
                {"kitap", "kitab", "002"},
                {"koru", "qoru", "001"},
                {"kız", "qız", "002"},
                {"lüzum", "lazım olan", "004"},
                {"mi", "mi", "009", "1"},
                {"o", "o", "003"},
                {"ol", "ol", "001"},
                {"tire", "-", "002"},
                {"yağmur", "yağış", "002"},
                {"yapmakta", "etməkdə(i)r", "001"},
                {"yıl", "il", "002"},
                {"üç", "üç", "006"}},
         .sb = {{"abc kardeş", "brat", "002"},
                {"bir iki üç", "altı", "006"},
                {"kız kardeş", "bacı", "002"},
                {"kız xyz", "yox", "002"}},
         .shek = {verbSuffix("acaktı", {"acaqdı", "əcəkdi"}), verbSuffix("din", {"dın", "din", "dun", "dün"}),
                  verbSuffix("mesi", {"ması", "məsi"}), verbSuffix("miş", {"mış", "miş", "muş", "müş"}),
                  suffixRow("larda", {"larda", "lərdə"}), suffixRow("lı", {"lı", "li", "lu", "lü"}),
                  suffixRow("um", {"ım", "im", "um", "üm"}), verbSuffix("yucu", {"yıcı", "yici", "yucu", "yücü"}), suffixRow("ının", {"ının", "inin", "unun", "ünün"})},
         .mf = {}});
  }
  void TearDown() override { traztest::clearTrAzTables(); }

  static std::string translate(const std::string& source) {
    FakeHost host;
    TranslateTrAzText(w(source));
    return u8(host.translation());
  }
};

struct Case {
  const char* source;
  const char* expected;
};

void expectTranslations(std::initializer_list<Case> cases,
                        const std::function<std::string(const std::string&)>& translate) {
  for (const Case& c : cases) EXPECT_EQ(translate(c.source), c.expected) << c.source;
}

}  // namespace

TEST_F(AcrossWords, CompoundsJoinTwoNeighboursSeparatedByOneBlank) {
  expectTranslations({{"kız kardeş", "bacı"},
                      {"Kız kardeş geldin", "Bacı gəldin"},
                      {"kız Kardeş", "bacı"},
                      {"KIZ KARDEŞ", "BACI"},
                      {"kız, kardeş", "qız, qardaş"},
                      {"kız  kardeş", "qız  qardaş"},
                      {"kız\tkardeş", "qız\tqardaş"},
                      // An unknown second word is never joined; an unknown first one is.
                      {"kız xyz", "qız xyz"},
                      {"abc kardeş", "brat"},
                      // Compounds have two words.
                      {"bir iki üç", "bir iki üç"}},
                     translate);
}

TEST_F(AcrossWords, EncliticsAttachAfterAPlainBlankWithTheHarmonyOfTheWordBefore) {
  expectTranslations({{"geldin mi?", "gəldinmi?"},
                      {"kitap mi", "kitabmı"},
                      {"kitap, mi", "kitab, mi"},
                      // Nothing in "-" tells the vowel: both words stay as they are.
                      {"tire mi", "- mi"},
                      {"gelmiş bulunmaktadır.", "gəlmişdir."},
                      {"güzel bulunmaktadır", "gözəldir"},
                      // The comma between them is kept, so they stay apart.
                      {"güzel, bulunmaktadır", "gözəl, bulunmaqdadır"},
                      {"ev bulunmaktadır", "ev bulunmaqdadır"}},
                     translate);
}

TEST_F(AcrossWords, TheAdverbYearsAndNumbers) {
  expectTranslations({{"dolayısıyla gel", "buna görə gəl"},
                      {"yağmur dolayısıyla", "yağış səbəbindən"},
                      {"yağmur, dolayısıyla", "yağış, buna görə"},
                      {"1990 yılının", "1990-cı ilin"},
                      {"1985 YILININ", "1985-Cİ İLİN"},
                      {"3990 yılının", "3990 ilinin"},
                      {"1990'lı yıllarda", "1990-cı illərdə"},
                      {"5'er", "5"}},
                     translate);
}

TEST_F(AcrossWords, AYearAtALineEndTakesItsEndingFromTheNextLine) {
  // The genitive's own ending is cut when its line ends.
  expectTranslations({{"1990\fyılının", "1990-cı\rilin"}}, translate);
  // An attached word at a line end leaves the break where it was.
  expectTranslations({{"kitap mi\fev", "kitabmı\rev"}}, translate);
}

TEST_F(AcrossWords, LineRewrites) {
  expectTranslations({{"en güzel ev", "ən gözəl ev"},
                      {"en ev", "en ev"},
                      {"yapmakta.", "etməkdər."},
                      {"yapmakta ev", "etməkdə(i)r ev"},
                      // The stem's five letters go only as a word of their own.
                      {"koruyucu lüzum", "qoruyucu olan"},
                      {"olacaktı olum.", "olacaqdı olam."},
                      {"olacaktı olum ev", "olacaqdı olum ev"},
                      // A word after a comma is spoken to, and a noun keeps its possessive.
                      {"olacaktı, olum.", "olacaqdı, olum."},
                      {"olacaktı kardeşum.", "olacaqdı qardaşım."},
                      {"ben de", "mən də"},
                      {"o da", "o da"},
                      {"ben, de", "mən, de"},
                      {"de", "də"},
                      // "-" gives no class: the particle keeps the one found before it.
                      {"o da tire de", "o da - da"}},
                     translate);
}

TEST(TrAzIsYear, FourCharactersFromOneOrTwo) {
  EXPECT_TRUE(TrAzIsYear("1990"));
  EXPECT_TRUE(TrAzIsYear("2024"));
  EXPECT_FALSE(TrAzIsYear("3000"));
  EXPECT_FALSE(TrAzIsYear("199"));
  EXPECT_FALSE(TrAzIsYear("19a0"));
  EXPECT_FALSE(TrAzIsYear("19900"));
}

// The question particle with a person ending follows the ending: the enclitic rows
// carry "sanmı", "ammı", "ıqmı". After a vowel an enclitic that begins with a vowel
// takes the buffer y; after a front vowel its q is k; after a compound it attaches to
// the compound.
TEST(Enclitics, ThePersonEndingComesBeforeTheParticle) {
  traztest::fillTrAzTables({.al = {{"iyi", "yaxşı", "004"},
                                   {"hasta", "xəstə", "004"},
                                   {"hazır", "hazır", "004"},
                                   {"büyük", "böyük", "004"},
                                   {"kız", "qız", "002"},
                                   {"kardeş", "qardaş", "002"},
                                   {"misin", "sanmı", "009", "1"},
                                   {"miyim", "ammı", "009", "1"},
                                   {"miyiz", "ıqmı", "009", "1"},
                                   {"mi", "mi", "009", "1"}},
                            .sb = {{"kız kardeş", "bacı", "002"}}});
  const auto translate = [](const std::string& source) {
    FakeHost host;
    TranslateTrAzText(w(source));
    return u8(host.translation());
  };
  expectTranslations({{"iyi misin?", "yaxşısanmı?"},
                      {"hazır misin?", "hazırsanmı?"},
                      {"hasta miyim?", "xəstəyəmmi?"},
                      {"hazır miyim?", "hazırammı?"},
                      {"hazır miyiz?", "hazırıqmı?"},
                      {"büyük miyiz?", "böyüyükmü?"},
                      {"iyi miyiz?", "yaxşıyıqmı?"},
                      {"kız kardeş mi?", "bacımı?"},
                      {"kız kardeş, mi?", "bacı, mi?"}},
                     translate);
  traztest::clearTrAzTables();
}
