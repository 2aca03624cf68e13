// Suffix chains over small suffix tables: forms by harmony class, buffer letters and
// joint marks, code requirements and new codes, letter conditions, further rows of a
// key, the softening of final consonants, and the cost of words with many splits.
#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <initializer_list>

using namespace traz;
using traztest::az;
using traztest::Row;
using traztest::u8az;

namespace {

// A suffix row with every field: key, forms, requirement, buffer, new code, letter
// condition and first-position marker.
Row row(std::string key, std::vector<std::string> forms, std::string requirement = "",
        std::string buffer = "", std::string newCode = "", std::string condition = "",
        std::string firstPosition = "") {
  Row r = traztest::suffixRow(std::move(key), std::move(forms));
  r[5] = std::move(requirement);
  r[7] = std::move(buffer);
  r[8] = std::move(newCode);
  r[9] = std::move(condition);
  r[10] = std::move(firstPosition);
  return r;
}

// The chain in UTF-8, "#" when the suffix text does not analyse.
std::string chain(const std::string& suffix, const std::string& stemTranslation,
                  const std::string& sourceBefore, const std::string& code) {
  startWordBudget();
  return u8az(TrAzSuffixChain(az(suffix), az(stemTranslation), az(sourceBefore), code));
}

// One chain to check: the suffix text, the stem's translation, the source before the
// suffix, the word's code, and the chain expected ("#" when it does not analyse).
struct ChainCase {
  std::string suffix, stemTranslation, sourceBefore, code, expected;
};

void expectChains(std::initializer_list<ChainCase> cases) {
  for (const ChainCase& c : cases)
    EXPECT_EQ(chain(c.suffix, c.stemTranslation, c.sourceBefore, c.code), c.expected)
        << c.suffix << " after " << c.stemTranslation << " (" << c.code << ")";
}

class SuffixChain : public ::testing::Test {
protected:
  void TearDown() override { traztest::clearTrAzTables(); }
  void fill(std::vector<Row> shek, std::vector<Row> mf = {}) {
    traztest::fillTrAzTables({.al = {}, .sb = {}, .shek = std::move(shek), .mf = std::move(mf)});
  }
};

}  // namespace

TEST_F(SuffixChain, FormsFollowTheHarmonyOfTheTextBuiltSoFar) {
  fill({row("ler", {"lar", "lər"}), row("imiz", {"ımız", "imiz", "umuz", "ümüz"}),
        row("de", {"da", "də"}), row("dı", {"dı", "di", "du", "dü"})});
  expectChains({
      {"", "ev", "ev", "002", ""},
      {"lerimizde", "ev", "ev", "002", "lər-imiz-də"},
      {"lerimizde", "uşaq", "çocuk", "002", "lar-ımız-da"},
      {"imiz", "göz", "göz", "002", "ümüz"},
      // The stem gives no class: the chain starts from class 1.
      {"dı", "", "", "001", "dı"},
      {"lerx", "ev", "ev", "002", "#"},
  });
}

TEST_F(SuffixChain, AVowelAfterAVowelTakesABufferOrLosesItsFirstLetter) {
  fill({row("yor", {"ır", "ir", "ur", "ür"}, "", "y"), row("m", {"ım", "im", "um", "üm"}, "", "1"),
        row("ı", {"ı", "i", "u", "ü"}), row("la", {"la", "lə"}, "", "y")});
  expectChains({
      {"yor", "oxu", "oku", "001", "y`ur"},
      {"m", "ata", "baba", "002", "m"},
      // No buffer of its own: the default one.
      {"ı", "qapı", "kapı", "002", "n`ı"},
      // A buffer of its own is put even before a consonant.
      {"la", "ata", "baba", "002", "y`la"},
      {"la", "ev", "ev", "002", "lə"},
      {"yor", "gəl", "gel", "001", "ir"},
  });
  EXPECT_EQ(TrAzRemoveDashes(az("y`ur")), az("yur"));
}

TEST_F(SuffixChain, TheLastSuffixsBufferJoinsTheFormsBeforeIt) {
  // "b" loses its first vowel after a vowel and still begins with one; the join in
  // front of it is then decided by the buffer of the chain's last row.
  fill({row("a", {"a", "ə"}), row("b", {"aa", "əə"}, "", "1"), row("c", {"x", "x"}, "", "s")});
  expectChains({
      {"abc", "ev", "ev", "002", "ə-s`ə-s`x"},
      {"ab", "ev", "ev", "002", "ə-"},
  });
  // A form that loses its only letter leaves nothing of the suffix.
  fill({row("a", {"a", "ə"}), row("b", {"a", "ə"}, "", "1")});
  expectChains({{"ab", "ev", "ev", "002", "ə"}});
}

TEST_F(SuffixChain, CodesDecideWhichRowsFit) {
  fill({row("ler", {"lar", "lər"}, "i"), row("ler#2", {"lar", "lər"}, "8"),
        row("di", {"dı", "di", "du", "dü"}, "f", "", "008"), row("m", {"ım", "im", "um", "üm"}, "i", "1"),
        row("m#2", {"m", "m"}, "8"), row("mek", {"maq", "mək"}, "f", "", "002")});
  expectChains({
      {"ler", "ev", "ev", "002", "lər"},
      {"ler", "gəl", "gel", "001", "#"},
      {"diler", "gəl", "gel", "001", "di-lər"},
      {"dim", "gəl", "gel", "001", "di-m"},
      {"dim", "ev", "ev", "002", "#"},
      // A new code lets nominal suffixes follow a verbal noun.
      {"mekler", "gəl", "gel", "001", "mək-lər"},
      // Adverbs and particles take none of them; an empty code takes every row.
      {"ler", "çox", "çok", "005", "#"},
      {"di", "al", "al", "", "dı"},
  });
}

TEST(TrAzCodeFits, Table) {
  struct Case {
    std::string code, requirement;
    bool fits;
  };
  const Case cases[] = {{"", "f", true},     {"001", "", true},     {"005", "5", false},
                        {"009", "9", false}, {"003", "3", true},    {"001", "f", true},
                        {"002", "f", false}, {"002", "i", true},    {"006", "i", true},
                        {"001", "i", false}, {"008", "8", true},    {"008", "008", true},
                        {"001", "8", false}, {"004", "x", false}};
  for (const Case& c : cases)
    EXPECT_EQ(TrAzCodeFits(c.code, az(c.requirement)), c.fits) << c.code << " / " << c.requirement;
}

// A dative, locative or ablative row that declines nouns is refused right after another;
// the same forms with a new code (a converb) or without a requirement are no case.
TEST_F(SuffixChain, NoCaseEndingFollowsAnother) {
  fill({row("a", {"a", "ə"}, "i"), row("da", {"da", "də"}, "i"), row("dan", {"dan", "dən"}, "i"),
        row("nda", {"nda", "ndə"}, "2"), row("ki", {"kı", "ki"}, "i"), row("ler", {"lar", "lər"}, "i"),
        row("e", {"a", "ə"}, "f", "", "005"), row("o", {"a", "ə"})});
  expectChains({
      {"adan", "ev", "ev", "002", "#"},
      {"dada", "ev", "ev", "002", "#"},
      {"andan", "ev", "ev", "002", "#"},
      {"ndaa", "iş", "iş", "002", "#"},
      // One case ending after another suffix, or a suffix after it, still stands.
      {"lerdan", "ev", "ev", "002", "lər-dən"},
      {"dadan", "ev", "ev", "002", "#"},
      {"daki", "ev", "ev", "002", "də-ki"},
      {"dakida", "ev", "ev", "002", "də-ki-də"},
      // Rows that share the forms but are no case ending.
      {"eda", "gəl", "gel", "001", "#"},
      {"oda", "ev", "ev", "002", "ə-də"},
      {"dao", "ev", "ev", "002", "də-n`ə"},
  });
}

// A noun puts its possessive before its case ending: after a dative, locative or
// ablative no possessive and no accusative or genitive follows ("hal-e-n" is no
// reading), while the plural as the person "they" and the copula still do.
TEST_F(SuffixChain, NoPossessiveFollowsACaseEnding) {
  fill({row("e", {"a", "ə"}, "i"), row("de", {"da", "də"}, "i"), row("den", {"dan", "dən"}, "i"),
        row("n", {"ın", "in", "un", "ün"}, "i", "1"), row("im", {"ım", "im", "um", "üm"}, "i"),
        row("i", {"ı", "i", "u", "ü"}, "i"), row("in", {"ın", "in", "un", "ün"}, "i"),
        row("ler", {"lar", "lər"}, "i"), row("leri", {"ları", "ləri"}, "i"),
        row("yim", {"am", "əm"}, "i", "y", "008")});
  expectChains({
      {"en", "hal", "hal", "002", "#"},
      {"deim", "ev", "ev", "002", "#"},
      {"deni", "ev", "ev", "002", "#"},
      {"dei", "ev", "ev", "002", "#"},
      {"dein", "ev", "ev", "002", "#"},
      // The same suffixes before the case ending.
      {"imde", "ev", "ev", "002", "im-də"},
      {"lerinden", "ev", "ev", "002", "ləri-n-dən"},
      // After a case: the plural as a person, the copula with its new code.
      {"deler", "ev", "ev", "002", "də-lər"},
      {"deyim", "ev", "ev", "002", "də-y`əm"},
  });
}

TEST_F(SuffixChain, LetterConditionsAndTheFirstPosition) {
  fill({row("ı", {"ı", "i", "u", "ü"}, "", "s", "", "s"), row("ı#2", {"ı", "i", "u", "ü"}, "", "n", "", "v"),
        row("ce", {"cə", "cə"}, "", "", "", "", "b"), row("ler", {"lar", "lər"})});
  // After a consonant the first row, after a vowel the continuation row.
  expectChains({
      {"ı", "kitab", "kitap", "002", "ı"},
      {"ı", "qapı", "kapı", "002", "n`ı"},
      // Without a source text before it the condition is not asked.
      {"ı", "qapı", "", "002", "s`ı"},
      {"celer", "türk", "türk", "002", "cə-lər"},
      {"lerce", "türk", "türk", "002", "#"},
  });
}

TEST_F(SuffixChain, AFinalKOrQSoftensBeforeAVowel) {
  fill({row("acak", {"acaq", "əcək"}, "", "y"), row("ım", {"am", "əm"}), row("lık", {"lıq", "lik", "luq", "lük"}),
        row("ı", {"ı", "i", "u", "ü"})});
  expectChains({
      {"acakım", "qal", "kal", "001", "acağ-am"},
      {"acakım", "gəl", "gel", "001", "əcəy-əm"},
      {"lıkı", "gözəl", "güzel", "004", "liy-i"},
  });
}

TEST_F(SuffixChain, TheStemsFinalConsonantAlternatesUnlessItsWordKeepsIt) {
  fill({}, {{"bank", "2"}});
  struct Case {
    std::string text, next, code, result;
  };
  const Case cases[] = {{"çörək", "i", "002", "çörəy"},  {"uşaq", "ı", "002", "uşağ"},
                        {"get", "ir", "001", "ged"},      {"get", "di", "001", "get"},
                        {"sənət", "i", "002", "sənət"},   {"bank", "ı", "002", "bank"},
                        {"böyük bank", "ı", "002", "böyük bank"},
                        {"plastik", "i", "002", "plastik"}, {"kitab", "ı", "002", "kitab"},
                        {"çörək", "", "002", "çörək"},    {"çörək", "`i", "002", "çörək"}};
  for (const Case& c : cases)
    EXPECT_EQ(u8az(alternateFinalConsonant(az(c.text), az(c.next), c.code)), c.result) << c.text;
  EXPECT_EQ(TrAzMFClass(az("plastik")), 2);
  EXPECT_EQ(TrAzMFClass(az("kiçik")), 0);
}

TEST_F(SuffixChain, ContinuationRowsAreTriedInTableOrder) {
  fill({row("da", {"da", "də"}, "i"), row("da#2", {"DA", "DƏ"}, "f"), row("da#3", {"xa", "xə"})});
  expectChains({
      {"da", "ev", "ev", "002", "də"},
      {"da", "gəl", "gel", "001", "DƏ"},
      {"da", "çox", "çok", "007", "xa"},
  });
}

TEST_F(SuffixChain, WordsWithManySplitsCostFewLookups) {
  // Every run of one to four letters is a suffix, but nothing takes the final "b":
  // a search that tried each split again would need billions of look-ups.
  fill({row("a", {"a", "a"}), row("aa", {"a", "a"}), row("aaa", {"a", "a"}), row("aaaa", {"a", "a"}),
        row("ab", {"b", "b"})});
  const std::string many(60, 'a');
  startWordBudget();
  EXPECT_EQ(TrAzSuffixChain(az(many + "c"), "x", "x", "002"), "#");
  EXPECT_GT(lookupsLeftInWord(), kWordLookupBudget - 5000);
  // The same text with a way through still finds it.
  startWordBudget();
  EXPECT_NE(TrAzSuffixChain(az(many + "b"), "x", "x", "002"), "#");
  EXPECT_GT(lookupsLeftInWord(), kWordLookupBudget - 5000);

  // Whole words: a few thousand characters of them translate at once.
  traztest::fillTrAzTables({.al = {{"a", "a", "002"}, {"aa", "a", "002"}},
                            .sb = {},
                            .shek = {row("a", {"a", "a"}), row("aa", {"a", "a"}), row("aaa", {"a", "a"})},
                            .mf = {}});
  const auto start = std::chrono::steady_clock::now();
  for (int i = 0; i < 100; ++i) {
    const TSoz r = traztest::translateWord(std::string(40, 'a') + "c");
    EXPECT_TRUE(r.NotFound);
  }
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST_F(SuffixChain, OptionalBuffersAreSettledAtTheLineEnd) {
  fill({});
  TSozler words(3);
  words[0].Form = az("evi");
  words[0].StemTranslation = az("ev");
  words[0].SuffixChain = az("s(n)ı-da");
  words[1].Form = az("kapısı");
  words[1].StemTranslation = az("qapı");
  words[1].SuffixChain = az("n`ı");
  words[2].Form = az("kapıyı");
  words[2].StemTranslation = az("qapı");
  words[2].SuffixChain = az("n`ı");
  words[2].Translation = az("qapını");
  for (int k = 0; k < 3; ++k) TrAzBufferConsonantForms(words, k);
  EXPECT_EQ(u8az(words[0].SuffixChain), "s`ı-da");
  EXPECT_EQ(u8az(words[0].Translation), "evsıda");
  EXPECT_EQ(u8az(words[1].Translation), "qapısı");
  EXPECT_EQ(u8az(words[2].Translation), "qapını");
}
