#include "traz/unTrAzTercume.h"

#include "TrAzFixture.h"

#include <gtest/gtest.h>

using namespace traz;
using traztest::az;
using traztest::suffixRow;
using traztest::translateWord;
using traztest::u8az;

namespace {

// A small dictionary whose suffix rows read the same whatever buffer and code rules
// apply: every form begins with a consonant, or follows a consonant.
traztest::TrAzRows wordRows() {
  return {.al = {{"ab", "ab", "002"},
                 {"abc", "abc", "002"},
                 {"al", "al", "001"},
                 {"ara", "axtar", "001"},
                 {"bakü", "bakı", "002"},
                 {"bil", "bil", "001"},
                 {"çok", "çox", "005"},
                 {"de", "də", "009"},
                 {"de#2", "de", "001"},
                 {"ev", "ev", "002"},
                 {"gel", "gəl", "001"},
                 {"geç", "gec", "005"},
                 {"geç#1", "keç", "001"},
                 {"hala", "bibi", "002"},
                 {"hala~", "hələ", "005"},
                 {"kitap", "kitab", "002"},
                 {"ve", "və", "009"}},
          .shek = {suffixRow("cd", {"cd", "cd"}),
                   suffixRow("da", {"da", "də"}),
                   suffixRow("de", {"da", "də"}),
                   suffixRow("dı", {"dı", "di", "du", "dü"}),
                   suffixRow("ti", {"dı", "di", "du", "dü"}),
                   suffixRow("ıyor", {"ır", "ir", "ur", "ür"}),
                   suffixRow("yecek", {"acaq", "əcək"}),
                   suffixRow("lar", {"lar", "lər"}),
                   suffixRow("ler", {"lar", "lər"})}};
}

class WordLookup : public ::testing::Test {
protected:
  void SetUp() override { traztest::fillTrAzTables(wordRows()); }
  void TearDown() override { traztest::clearTrAzTables(); }
};

// The record a translation leaves, as UTF-8 for readable failures.
struct Found {
  std::string translation, stem, suffix, code;
  bool notFound;
};

Found lookUp(const std::string& word) {
  const TSoz r = translateWord(word);
  // The translation is always the stem's translation followed by the chain.
  const bool cutOrSplit = r.Form.find_first_of("-/\\<>.,:?!;(\")") != std::string::npos ||
                          r.Translation.find(' ') != std::string::npos;
  if (!r.NotFound && !cutOrSplit) {
    EXPECT_EQ(r.Translation, r.StemTranslation + TrAzRemoveDashes(r.SuffixChain)) << word;
  }
  return {u8az(r.Translation), u8az(r.Stem), u8az(r.Suffix), r.Code, r.NotFound};
}

void expectFound(const std::string& word, const Found& expected) {
  const Found f = lookUp(word);
  EXPECT_EQ(f.translation, expected.translation) << word;
  EXPECT_EQ(f.stem, expected.stem) << word;
  EXPECT_EQ(f.suffix, expected.suffix) << word;
  EXPECT_EQ(f.code, expected.code) << word;
  EXPECT_EQ(f.notFound, expected.notFound) << word;
}

}  // namespace

TEST_F(WordLookup, StemsAndSuffixes) {
  expectFound("kitap", {"kitab", "kitap", "", "002", false});
  expectFound("Kitaplar", {"kitablar", "kitap", "lar", "002", false});
  expectFound("evlerde", {"evlərdə", "ev", "lerde", "002", false});
  // The longest stem "abc" leaves "d", which is no suffix; the shorter "ab" takes "cd".
  expectFound("abcd", {"abcd", "ab", "cd", "002", false});
  // An adverb or a particle takes no suffix.
  expectFound("çoklar", {"çoklar", "", "", "", true});
  expectFound("veler", {"veler", "", "", "", true});
}

TEST_F(WordLookup, HomographsTryThePlainRowFirstThenItsContinuations) {
  expectFound("geç", {"gec", "geç", "", "005", false});
  // "geç#1" is the last row of the table, and still reached.
  expectFound("geçti", {"keçdi", "geç", "ti", "001", false});
}

TEST_F(WordLookup, NarrowedStemVowelsAreRestored) {
  // "ara" + "ıyor": the stem is looked up again with its two-way vowel.
  expectFound("arıyor", {"axtarır", "ar", "ıyor", "001", false});
  // "de" + "yecek" after the front marker: the stem gets the extra front vowel, the
  // narrowed vowel leaves the suffix, and the plain row (a particle) gives way to the
  // verb row.
  const Found f = lookUp("diyecek");
  EXPECT_FALSE(f.notFound);
  EXPECT_EQ(f.stem, "d");
  EXPECT_EQ(f.suffix, "yecek");
  EXPECT_EQ(f.code, "001");
}

TEST_F(WordLookup, NumbersTakeEndingsAndKeepTheirDigits) {
  // Azerbaijani writes a hyphen between a number and its endings.
  expectFound("1990da", {"1990-da", "1990", "da", "006", false});
  // The number before the apostrophe is known, so that reading stands; the
  // apostrophe does not go out, the hyphen does.
  expectFound("1990'da", {"1990-da", "1990", "", "006", false});
  expectFound("9'da", {"9-da", "9", "", "006", false});
  expectFound("12,5", {"12,5", "12,5", "", "006", false});
  expectFound("-3.25", {"-3.25", "-3.25", "", "006", false});
  TSoz rec;
  startWordBudget();
  EXPECT_EQ(TrAzAnalyseWord("12.", rec, false), "#") << "an abbreviation is no number";
  EXPECT_EQ(TrAzAnalyseWord("1..2", rec, false), "#") << "two marks together end the number";
}

TEST_F(WordLookup, DigitGroupsStayOneNumberAndTakeTheEndingsOfTheirSpokenLastWord) {
  // Thousand dots, decimals, addresses and clock times are one number each; the
  // ending follows what is said last: "bir milyon", "yeddi", "doqquz", "iki", "otuz".
  expectFound("1.000.000", {"1.000.000", "1.000.000", "", "006", false});
  expectFound("12.345,67", {"12.345,67", "12.345,67", "", "006", false});
  expectFound("192.168.1.1", {"192.168.1.1", "192.168.1.1", "", "006", false});
  expectFound("1.000.000'da", {"1.000.000-da", "1.000.000", "", "006", false});
  expectFound("12.345,67'de", {"12.345,67-də", "12.345,67", "", "006", false});
  expectFound("9:00'da", {"9:00-da", "9:00", "", "006", false});
  expectFound("2:00'de", {"2:00-də", "2:00", "", "006", false});
  expectFound("16:00'da", {"16:00-da", "16:00", "", "006", false});
  expectFound("10:30'da", {"10:30-da", "10:30", "", "006", false});
  expectFound("7:15'de", {"7:15-də", "7:15", "", "006", false});
  expectFound("26.09.2013'de", {"26.09.2013-də", "26.09.2013", "", "006", false});
}

TEST_F(WordLookup, NamesWithEndings) {
  // Unknown: the name as written with the Azerbaijani ending, still not found.
  expectFound("Ankara'da", {"Ankarada", "Ankara", "da", "002", true});
  // A word in capitals gives harmony no vowel to read and counts as front.
  expectFound("ANKARA'da", {"ANKARAdə", "ANKARA", "da", "002", true});
  // Known: its translation with the ending, read at the apostrophe.
  expectFound("Bakü'de", {"bakıda", "bakü", "", "002", false});
  // A quote mark in front is no name with endings; the word without it is tried.
  expectFound("'ev", {"ev", "ev", "", "002", false});
}

TEST_F(WordLookup, CutAtPunctuation) {
  expectFound("ev-kitap", {"ev-kitab", "ev", "", "002", false});
  expectFound("ev,kitap", {"ev, kitab", "ev", "", "002", false});
  expectFound("ev/Kitaplar", {"ev/Kitablar", "ev", "", "002", false});
  expectFound("ev.kitap.ev", {"ev. kitab. ev", "ev", "", "002", false});
  // One unknown half leaves the whole word unknown.
  expectFound("ev-xyz", {"ev-xyz", "", "", "", true});
  expectFound("-ev", {"-ev", "", "", "", true});
  // The key of an old spelling is no typed word: its letters and a number after a
  // hyphen are two words.
  expectFound("hala-2", {"bibi-2", "hala", "", "002", false});
}

TEST(WordFallbacks, SplitAndDroppedElements) {
  traztest::fillTrAzTables({.al = {{"al", "al", "001"}, {"bil", "bil", "001"}, {"ev", "ev", "002"},
                                   {"gel", "gəl", "001"}},
                            .shek = {suffixRow("di", {"dı", "di", "du", "dü"}), suffixRow("e", {"a", "ə"}),
                                     suffixRow("ir", {"ar", "ər"})}});
  struct Case {
    const char* word;
    const char* translation;
  };
  const Case cases[] = {
      {"gelebilir", "gələ bilər"},  // the capability verb as a second word
      {"alıverdi", "aldı"},         // the quick-action element is left unsaid
      {"evıverdi", "evıverdi"},     // what remains must be a verb
      {"bilir", "bilər"},           // the element at the start is the verb itself
  };
  for (const auto& c : cases) EXPECT_EQ(u8az(translateWord(c.word).Translation), c.translation) << c.word;
  traztest::clearTrAzTables();
}

TEST(WordFallbacks, JointElements) {
  traztest::fillTrAzTables({.al = {{"bil", "bil", "001"}, {"ed", "et", "001"}, {"gel", "gəl", "001"},
                                   {"oku", "oxu", "001"}, {"yat", "yat", "001"}},
                            .shek = {suffixRow("maz", {"maz", "məz"}), suffixRow("mez", {"maz", "məz"})},
                            .mf = {{"yat", "2"}}});
  struct Case {
    const char* word;
    const char* translation;
  };
  const Case cases[] = {
      {"gelemez", "gələ bilməz"},    // front joint element
      {"okuyamaz", "oxuya bilməz"},  // back element after a vowel stem: the buffer y
      {"edemez", "edə bilməz"},      // the stem's final t becomes d
      {"yatamaz", "yata bilməz"},    // unless the word keeps its consonant
  };
  for (const auto& c : cases) EXPECT_EQ(u8az(translateWord(c.word).Translation), c.translation) << c.word;
  traztest::clearTrAzTables();
}

TEST(WordFallbacks, AJointStemWithoutTranslationIsNotFound) {
  traztest::fillTrAzTables({.al = {{"bil", "bil", "001"}, {"gel", "", "001"}},
                            .shek = {suffixRow("mez", {"maz", "məz"})}});
  const TSoz r = translateWord("gelemez");
  EXPECT_TRUE(r.NotFound);
  EXPECT_EQ(u8az(r.Translation), "gelemez");
  traztest::clearTrAzTables();
}

TEST(WordFallbacks, PathologicalWordsEndAsNotFound) {
  // Every letter is a stem and a suffix, so the analysis could branch at each one.
  traztest::fillTrAzTables({.al = {{"a", "a", "002"}, {"aa", "aa", "002"}},
                            .shek = {suffixRow("a", {"a", "a"}), suffixRow("aa", {"aa", "aa"}),
                                     suffixRow("b", {"b", "b"})}});
  const std::string letters(20000, 'a');
  std::string hyphens = "a";
  for (int i = 0; i < 10000; ++i) hyphens += "-a";
  std::string quotes = "a";
  for (int i = 0; i < 10000; ++i) quotes += "'a";
  for (const std::string* word : std::vector<const std::string*>{&letters, &hyphens, &quotes}) {
    const TSoz r = translateWord(*word);
    EXPECT_TRUE(r.NotFound) << word->size();
    EXPECT_EQ(r.Translation, az(*word));
  }
  // The same words inside a piece go out unchanged.
  std::u16string translation;
  TranslateTrAzPiece(traztest::w(hyphens + " a"), translation);
  EXPECT_EQ(translation, traztest::w(hyphens + " a"));
  traztest::clearTrAzTables();
}

// Stems that Turkish softens before a vowel, and names, over a small dictionary.
class StemForms : public ::testing::Test {
protected:
  void SetUp() override {
    traztest::fillTrAzTables({.al = {{"ev", "ev", "002"},
                                     {"hastalık", "xəstəlik", "002"},
                                     {"kitap", "kitab", "002"},
                                     {"ağaç", "ağac", "002"},
                                     {"renk", "rəng", "002"},
                                     {"türk", "türk", "004"},
                                     {"tür", "növ", "002"},
                                     {"türkiye", "Türkiyə", "002"},
                                     {"et", "et", "001"},
                                     {"anla", "anla", "001"},
                                     {"anlat", "danış", "001"},
                                     {"kat", "qat", "002"},
                                     {"kapı", "qapı", "002"},
                                     {"buzdolabı", "soyuducu", "002", "p"}},
                              .shek = {suffixRow("ı", {"ı", "i", "u", "ü"}),
                                       suffixRow("iyor", {"ır", "ir", "ur", "ür"}),
                                       suffixRow("dı", {"dı", "di", "du", "dü"}),
                                       suffixRow("nda", {"nda", "ndə"}),
                                       suffixRow("da", {"da", "də"}),
                                       suffixRow("i", {"ı", "i", "u", "ü"}),
                                       suffixRow("de", {"da", "də"}),
                                       suffixRow("kiye", {"kiyə", "kiyə"}),
                                       suffixRow("nin", {"nın", "nin", "nun", "nün"}),
                                       suffixRow("ler", {"lar", "lər"})}});
  }
  void TearDown() override { traztest::clearTrAzTables(); }
};

TEST_F(StemForms, ASoftenedFinalConsonantIsLookedUpHard) {
  const std::pair<const char*, Found> cases[] = {
      {"hastalığı", {"xəstəliyi", "hastalık", "ı", "002", false}},
      {"kitabı", {"kitabı", "kitap", "ı", "002", false}},
      {"ağacı", {"ağacı", "ağaç", "ı", "002", false}},
      {"rengi", {"rəngi", "renk", "i", "002", false}},
      // Only before a vowel, and "g" only after "n".
      {"hastalığde", {"hastalığde", "", "", "", true}},
      {"kitabde", {"kitabde", "", "", "", true}},
  };
  for (const auto& [word, expected] : cases) expectFound(word, expected);
}

// The t of "et-" softens to d before a vowel ("ed-iyor"); a noun's t does not, so a
// noun row is no reading for a d ("kad-ı" is not "kat"), and neither do other verbs
// ("anlad-ı" is "anla-dı", not "anlat-ı").
TEST_F(StemForms, TheSoftenedTOfEtIsLookedUpOnAVerbRowOnly) {
  const std::pair<const char*, Found> cases[] = {
      {"ediyor", {"edir", "et", "iyor", "001", false}},
      {"anladı", {"anladı", "anla", "dı", "001", false}},
      {"kadı", {"kadı", "", "", "", true}},
      {"katı", {"qatı", "kat", "ı", "002", false}},
  };
  for (const auto& [word, expected] : cases) expectFound(word, expected);
}

// A row marked as a compound that ends in its possessive drops the n Turkish puts
// before a case ending; an unmarked noun keeps it as the possessive "your".
TEST_F(StemForms, ACompoundEndingInItsPossessiveDropsTheNBeforeACase) {
  const std::pair<const char*, Found> cases[] = {
      {"buzdolabında", {"soyuducuda", "buzdolabı", "nda", "002", false}},
      {"kapında", {"qapında", "kapı", "nda", "002", false}},
  };
  for (const auto& [word, expected] : cases) expectFound(word, expected);
}

TEST_F(StemForms, ANameTakesItsEndingsAfterItsApostropheOnly) {
  const std::pair<const char*, Found> cases[] = {
      {"türkiye", {"Türkiyə", "türkiye", "", "002", false}},
      {"türkiye'nin", {"Türkiyənin", "türkiye", "", "002", false}},
      {"Türkiye'nin", {"Türkiyənin", "türkiye", "", "002", false}},
      // Without the apostrophe the name is no stem; "tür" + "kiye" + "nin" is read.
      {"türkiyenin", {"növkiyənin", "tür", "kiyenin", "002", false}},
      // A capitalised word with an apostrophe is a name: the part before it must be
      // known whole, and the word is not read again without the apostrophe.
      {"Evler'de", {"Evlerdə", "Evler", "de", "002", true}},
      {"evler'de", {"evlərdə", "ev", "ler", "002", false}},
  };
  for (const auto& [word, expected] : cases) expectFound(word, expected);
}

TEST_F(StemForms, ACapitalisedWordInsideASentenceIsFoundWholeOrAsAnAdjective) {
  struct Case {
    const char* source;
    const char* expected;
    std::size_t unknown;
  };
  const Case cases[] = {
      {"Evler ev", "Evlər ev", 0},
      {"ev Evler", "ev Evler", 1},
      {"ev Ev", "ev ev", 0},
      {"ev Türkler", "ev türklər", 0},
      {"ev. Evler", "ev. Evlər", 0},
      {"ev \"Evler\"", "ev \"Evlər\"", 0},
  };
  for (const Case& c : cases) {
    traztest::FakeHost host;
    TranslateTrAzText(traztest::w(c.source));
    EXPECT_EQ(traztest::u8(host.translation()), c.expected) << c.source;
    std::size_t unknown = 0;
    for (const auto& d : host.deliveries) unknown += d.words.size();
    EXPECT_EQ(unknown, c.unknown) << c.source;
  }
}

// A noun that is a verb stem and a vowel, followed by the possessive "n", is the
// plural imperative of the verb; other nouns keep the possessive.
TEST(PluralImperative, TheVerbReadingWinsOverANounOfOneMoreVowel) {
  traztest::Row imperative = suffixRow("in", {"ın", "in", "un", "ün"});
  imperative[5] = "f";
  traztest::fillTrAzTables({.al = {{"ver", "ver", "001"},
                                   {"veri", "məlumat", "002"},
                                   {"kapı", "qapı", "002"},
                                   {"kap", "qab", "002"},
                                   {"gelin", "gəlin", "002"},
                                   {"gel", "gəl", "001"}},
                            .shek = {imperative, suffixRow("n", {"n", "n"})}});
  const std::pair<const char*, Found> cases[] = {
      {"verin", {"verin", "ver", "in", "001", false}},
      // "kap" is no verb: the possessive stays.
      {"kapın", {"qapın", "kapı", "n", "002", false}},
      // A whole key is not touched.
      {"gelin", {"gəlin", "gelin", "", "002", false}},
  };
  for (const auto& [word, expected] : cases) expectFound(word, expected);
  traztest::clearTrAzTables();
}

// Right after the stem "nı" is the second person "n" and the accusative: after an
// Azerbaijani consonant the chain is "-un-u", not "-nu". After a possessive, or after an
// Azerbaijani vowel, the key "nı" stands.
TEST(SecondPersonBeforeACase, IsNotTheNOfAPossessive) {
  traztest::Row secondPerson = suffixRow("n", {"ın", "in", "un", "ün"});
  secondPerson[7] = "1";
  // The third person: "-ı" after a consonant, "-sı" after a vowel.
  traztest::Row thirdPerson = suffixRow("sı", {"ı", "i", "u", "ü"});
  thirdPerson[7] = "s";
  traztest::fillTrAzTables({.al = {{"para", "pul", "002"}, {"kafa", "kəllə", "002"}, {"masa", "masa", "002"}},
                            .shek = {secondPerson, thirdPerson, suffixRow("ı", {"ı", "i", "u", "ü"}),
                                     suffixRow("nı", {"nı", "ni", "nu", "nü"})}});
  const std::pair<const char*, Found> cases[] = {
      {"paranı", {"pulunu", "para", "nı", "002", false}},
      {"kafanı", {"kəlləni", "kafa", "nı", "002", false}},
      {"parasını", {"pulunu", "para", "sını", "002", false}},
      {"kafasını", {"kəlləsini", "kafa", "sını", "002", false}},
      {"masanı", {"masanı", "masa", "nı", "002", false}},
  };
  for (const auto& [word, expected] : cases) expectFound(word, expected);
  traztest::clearTrAzTables();
}
