/*
 * Checks the traz helper functions against fixed cases: vowel tables and harmony classes,
 * letter-case classes, foreign-word detection, word and key helpers, record lookup, case transfer,
 * dash removal, MF classes and vowel normalisation. Most tests loop over a table of cases and
 * stream the input into each failure message, so the failing case is named. Lookup tests fill the
 * shared tables with traztest::fillTrAzTables and clear them again afterwards, so later tests
 * start from empty tables.
 */
#include "traz/unTrAzTipler.h"

#include "TrAzFixture.h"

#include "tables/BazaUnit.h"
#include "tables/unTrAzData.h"

#include <gtest/gtest.h>

#include <initializer_list>

using namespace traz;
using traztest::az;
using traztest::u8az;
using traztest::w;

namespace {

// The harmony classes TrAzLastVowelClass gives a text; '0' (the start value kept)
// for none.
struct VowelClassCase {
  const char* text;
  char c4, c2;
};

// Both outputs start at '0', so an expected '0' means the call left that output alone.
void expectLastVowelClasses(std::initializer_list<VowelClassCase> cases) {
  for (const VowelClassCase& c : cases) {
    char c4 = '0', c2 = '0';
    TrAzLastVowelClass(az(c.text), c4, c2);
    EXPECT_EQ(c4, c.c4) << c.text;
    EXPECT_EQ(c2, c.c2) << c.text;
  }
}

}  // namespace

// Position k must give class '1'+k, so the third vowel (k = 2) of either table has to come back as
// '3'.
TEST(unTrAzTipler, LetterTablesFollowTheHarmonyClasses) {
  // Each vowel of the four-way and two-way tables carries the class of its position.
  for (std::size_t k = 0; k < TrAzVowels4.size(); ++k) {
    char c4 = 0, c2 = 0;
    ASSERT_TRUE(TrAzVowelClass(TrAzVowels4[k], c4, c2)) << k;
    EXPECT_EQ(c4, static_cast<char>('1' + k)) << k;
  }
  for (std::size_t k = 0; k < TrAzVowels2.size(); ++k) {
    char c4 = 0, c2 = 0;
    ASSERT_TRUE(TrAzVowelClass(TrAzVowels2[k], c4, c2)) << k;
    EXPECT_EQ(c2, static_cast<char>('1' + k)) << k;
  }
  // The preset outputs show that a refused character leaves them untouched.
  char c4 = 'x', c2 = 'y';
  EXPECT_FALSE(TrAzVowelClass(az("A")[0], c4, c2)) << "only small vowels count";
  EXPECT_EQ(c4, 'x');
  EXPECT_EQ(TrAzVowels.size(), 9u);
  EXPECT_EQ(TrAzConsonants.size(), 24u);
  for (const char c : TrAzVowels) EXPECT_FALSE(isTrAzConsonant(c));
}

struct CaseClassCase {
  const char* form;
  LetterCase expected;
};
using enum LetterCase;
// Only the part before the first apostrophe is classed: "Ankara'DA" is Capitalised and "'Ankara",
// with nothing before the apostrophe, is Empty; a form of digits alone counts as Lower.
constexpr CaseClassCase kCaseClassCases[] = {
    {"", Empty},           {"kitap", Lower},   {"1990", Lower},        {"KİTAP", Upper},
    {"K", Upper},          {"Kitap", Capitalised}, {"Çocuk", Capitalised}, {"kiTap", Mixed},
    {"KiTap", Mixed},      {"ANKARA'da", Upper}, {"Ankara'DA", Capitalised}, {"'Ankara", Empty},
    {"İstanbul", Capitalised}, {"ıSPARTA", Mixed},
};

TEST(unTrAzTipler, CaseClassLooksAtThePartBeforeTheApostrophe) {
  for (const auto& c : kCaseClassCases)
    EXPECT_EQ(static_cast<int>(TrAzCaseClass(az(c.form))), static_cast<int>(c.expected)) << c.form;
}

struct ForeignCase {
  const char* word;
  bool foreign;
};
// Hyphen, slash, comma and guillemets keep a word native, while an ellipsis, a dash, a curly quote
// or a letter outside the sets makes it foreign; the empty word is not foreign.
const ForeignCase kForeignCases[] = {
    {"kitap", false},      {"Çocuk", false},   {"İĞÜŞÖÇ", false}, {"a-b/c", false},
    {"12,5", false},       {"word", false},    {"«söz»", false},  {"café", true},
    {"книга", true},       {"50₹", true},      {"Ûmit", true},    {"ev…ev", true},
    {"ev—ev", true},       {"ev‘ev", true},    {"ə", true},       {"", false},
    // The currency signs and the percent sign write sums, which take endings
    // ("100$'dır", "50€'ya"); the characters the euro, the lira and the franc stand
    // as in the letter form are foreign when typed.
    {"50%", false},        {"%50", false},     {"100$", false},   {"5#", true},
    {"50€", false},        {"5£", false},      {"100¥", false},   {"5¬", true},
    {"75¢", false},        {"20₤", false},     {"100₣", false},   {"5¤", true},
    {"5¦", true},
};

TEST(unTrAzTipler, ForeignWordsHoldACharacterOutsideTheSetsOrTheLetterForm) {
  for (const auto& c : kForeignCases)
    EXPECT_EQ(TrAzIsForeignWord(w(c.word)), c.foreign) << c.word;
}

TEST(unTrAzTipler, WordHasLettersReadsTheSourceOfAForeignWord) {
  TSoz word;
  word.Form = "123.";
  EXPECT_FALSE(TrAzWordHasLetters(word));
  word.Form = az("ş");
  EXPECT_TRUE(TrAzWordHasLetters(word));
  // Once the form is kOrig, the letters are looked for in SourceWord instead.
  word.Form = std::string(kOrig);
  word.SourceWord = w("50€");
  EXPECT_FALSE(TrAzWordHasLetters(word)) << "\"#orig#\" itself must not count";
  word.SourceWord = w("café");
  EXPECT_TRUE(TrAzWordHasLetters(word));
}

// The search begins before the given index and skips Absorbed words: from 3 it passes 2 and 1 to
// reach 0, and from 0 it finds nothing and gives -1.
TEST(unTrAzTipler, PrevUnabsorbedWordSkipsJoinedWords) {
  TSozler words(4);
  words[1].Absorbed = true;
  words[2].Absorbed = true;
  EXPECT_EQ(TrAzPrevUnabsorbedWord(words, 3), 0);
  EXPECT_EQ(TrAzPrevUnabsorbedWord(words, 1), 0);
  EXPECT_EQ(TrAzPrevUnabsorbedWord(words, 0), -1);
  words[0].Absorbed = true;
  EXPECT_EQ(TrAzPrevUnabsorbedWord(words, 3), -1);
}

// The key is the text before the first '#'; a key with no '#' gives the empty string, not itself.
TEST(unTrAzTipler, KeyBeforeHash) {
  EXPECT_EQ(TrAzKeyBeforeHash("yüz#1"), "yüz");
  EXPECT_EQ(TrAzKeyBeforeHash("a#b#c"), "a");
  EXPECT_EQ(TrAzKeyBeforeHash("yüz"), "");
  EXPECT_EQ(TrAzKeyBeforeHash("#1"), "");
  EXPECT_EQ(TrAzKeyBeforeHash(""), "");
}

// "bin#1", "yüz#1" and "yüz#2" are continuation rows that carry their own codes in the third
// field.
class LocateWithCode : public ::testing::Test {
protected:
  void SetUp() override {
    // "yüz#2" is the last row of the table.
    traztest::fillTrAzTables({.al = {{"bin", "min", "006"},
                                     {"bin#1", "min", "001"},
                                     {"yüz", "yüz", "006"},
                                     {"yüz#1", "üz", "001"},
                                     {"yüz#2", "üz", "002"}}});
  }
  void TearDown() override { traztest::clearTrAzTables(); }
};

// "bin" with code 002 fails because bin#1 holds 001 and the next row already has another key; a
// match leaves the table on the found record.
TEST_F(LocateWithCode, FindsThePlainRowOrAContinuationRow) {
  ASSERT_TRUE(TrAzLocateWithCode(az("yüz"), "006", false));
  EXPECT_EQ(vrn::tblTrAzAl.FieldValue(1), az("yüz"));
  ASSERT_TRUE(TrAzLocateWithCode(az("yüz"), "001", false));
  EXPECT_EQ(vrn::tblTrAzAl.FieldValue(0), az("yüz#1"));
  ASSERT_TRUE(TrAzLocateWithCode(az("bin"), "001", false));
  EXPECT_EQ(vrn::tblTrAzAl.FieldValue(0), az("bin#1"));
  EXPECT_FALSE(TrAzLocateWithCode(az("bin"), "002", false)) << "the walk stops at the next key";
  EXPECT_FALSE(TrAzLocateWithCode(az("on"), "006", false));
}

TEST_F(LocateWithCode, ReachesAContinuationRowThatIsTheTablesLastRow) {
  ASSERT_TRUE(TrAzLocateWithCode(az("yüz"), "002", false));
  EXPECT_EQ(vrn::tblTrAzAl.Current, vrn::tblTrAzAl.RecordCount - 1);
}

// The last small vowel decides: "oxu" gives '3','1' and "üst" '4','2'; with no small vowel, as in
// "krt" or the capitals of "KİTAB", both classes are '2'; a closing bracket leaves both at '0'.
TEST(unTrAzTipler, LastVowelClassReadsTheLastVowelOrCountsAsFront) {
  expectLastVowelClasses({{"kitab", '1', '1'}, {"ev", '2', '2'},   {"oxu", '3', '1'}, {"gözəl", '2', '2'},
                          {"üst", '4', '2'},   {"KİTAB", '2', '2'}, {"krt", '2', '2'}, {"evdə)", '0', '0'},
                          {"", '0', '0'}});
}

// Upper raises all of the text, Capitalised only its first letter, and Lower and Mixed leave it;
// with StemTranslation "ankara", "ANKARA'da" raises only the stem part while "ANKARA'DA" raises
// the ending too.
TEST(unTrAzTipler, ApplyCaseFollowsTheSourceWord) {
  struct Case {
    const char* form;
    const char* stemTranslation;
    const char* text;
    const char* expected;
  };
  const Case cases[] = {
      {"kitap", "", "kitab", "kitab"},
      {"Kız", "", "bacı və qız", "Bacı və qız"},
      {"KİTAP", "", "kitab", "KİTAB"},
      {"ANKARA'da", "ankara", "ankarada", "ANKARAda"},
      {"ANKARA'DA", "ankara", "ankarada", "ANKARADA"},
      {"kiTap", "", "kitab", "kitab"},
      {"Ev", "", "", ""},
  };
  for (const auto& c : cases) {
    TSoz word;
    word.Form = az(c.form);
    word.CaseClass = TrAzCaseClass(word.Form);
    word.StemTranslation = az(c.stemTranslation);
    std::string text = az(c.text);
    TrAzApplyCase(text, word);
    EXPECT_EQ(u8az(text), c.expected) << c.form;
  }
}

TEST(unTrAzTipler, RemoveDashesDropsDashesAndJointMarks) {
  EXPECT_EQ(TrAzRemoveDashes(az("lər-imiz-də")), az("lərimizdə"));
  EXPECT_EQ(TrAzRemoveDashes(az("y`ur-am")), az("yuram"));
  EXPECT_EQ(TrAzRemoveDashes(""), "");
}

// The class is looked up for the last word after a blank or a dash, lower-cased and with leading
// '?' passed over; a word absent from the table, or one whose class is not a number, gives 0.
TEST(unTrAzTipler, MFClassReadsTheLastWordOfATranslation) {
  traztest::fillTrAzTables({.mf = {{"park", "2"}, {"çək", "2"}, {"bad", "x"}}});
  EXPECT_EQ(TrAzMFClass(az("park")), 2);
  EXPECT_EQ(TrAzMFClass(az("böyük PARK")), 2) << "last word, lower-cased";
  EXPECT_EQ(TrAzMFClass(az("şəkil-çək")), 2);
  EXPECT_EQ(TrAzMFClass(az("???park")), 2);
  EXPECT_EQ(TrAzMFClass(az("uşaq")), 0);
  EXPECT_EQ(TrAzMFClass(az("bad")), 0) << "a class that is no number";
  traztest::clearTrAzTables();
}

// The two largest numbers and bracketed text leave the start values, and "Abş" gets a class that
// differs from both "abş" and "ABŞ".
TEST(unTrAzTipler, NumbersSignsAndTheAbbreviationFollowTheirSpokenForm) {
  expectLastVowelClasses({
      {"1", '2', '2'},       {"6", '1', '1'},          {"9", '3', '1'},       {"40", '1', '1'},
      {"100", '4', '2'},     {"2000", '2', '2'},       {"1000000", '3', '1'}, {"0", '1', '1'},
      {"3.5", '2', '2'},     {"1990", '1', '1'},       {"30", '3', '1'},      {"70", '2', '2'},
      {"3000000000", '0', '0'}, {"12345678901234", '0', '0'},
      {"25$", '1', '1'},     {"50%", '2', '2'},        {"25€", '3', '1'},     {"5£", '3', '1'},
      {"100¥", '1', '1'},        {"abş", '1', '1'},     {"ABŞ", '1', '1'},     {"Abş", '2', '2'},
      {"(1990)", '0', '0'},  {"evdə)", '0', '0'}});
  // Text that is no number or sign gives '#'.
  EXPECT_EQ(TrAzNumberVowel("abc"), '#');
  EXPECT_EQ(TrAzSignVowel("abc"), '#');
}

// Harmony variants fold together: e and ə become a, i and u become ı, and o stays.
TEST(unTrAzTipler, NormalizeVowelsNeutralisesHarmony) {
  EXPECT_EQ(TrAzNormalizeVowels(az("mesi")), az("ması"));
  EXPECT_EQ(TrAzNormalizeVowels(az("musu")), az("mısı"));
  EXPECT_EQ(TrAzNormalizeVowels(az("iyordu")), az("ıyordı"));
  EXPECT_EQ(TrAzNormalizeVowels(az("əcək")), az("acak"));
}
