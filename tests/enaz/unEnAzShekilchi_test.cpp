/*
 * Tests the suffix synthesis. ShekilciElaveEt and ShekKodElaveEt attach suffix codes to one
 * meaning of one reading, ShekilchiZenciriniQur builds the Azerbaijani word form from them, and
 * the two check functions rewrite finished forms. Most tests build a word with wordOf, add codes
 * with an empty combination set, rebuild, and compare AzSoz after converting it with
 * vrn::azToUtf8. Several tests replace rows of tblEnAz, tblSozShek, tblBerpaShek or tblMorfonTip
 * with vrnpack::fillTable to reach particular branches. Faults are checked as lines in the suffix
 * log, not as exceptions.
 */
#include "enaz/synthesis/unEnAzShekilchi.h"

#include "SuffixTestSupport.h"
#include "common/AzLetters.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <vector>

namespace enaz::testing {
namespace {

class unEnAzShekilchi : public SuffixTest {};

std::vector<std::string> slotsOf(const TShekKodMassivi& list) {
  std::vector<std::string> out;
  // Each entry is flattened to "suffix/tag/slot", so a single vector comparison checks order,
  // contents and slot together.
  for (const auto& c : list) out.push_back(c.Shek + "/" + c.Kod + "/" + std::to_string(c.Yer));
  return out;
}

std::vector<std::string> suffixCodesOf(const TShekilchiMassivi& list) {
  std::vector<std::string> out;
  for (const auto& s : list) out.push_back(s.Kod);
  return out;
}

// The word form of `stem` (UTF-8) with the suffixes of `codes`, for a word of `code`.
std::string formOf(const std::string& stem, const std::string& code,
                   std::initializer_list<const char*> suffixCodes, const std::string& tags = {}) {
  // Every code goes to reading 0, meaning 0, and a code that is not handled fails the test. The
  // returned form is still in the engine's encoding, so callers convert it with vrn::azToUtf8.
  TSoz w = wordOf(code, stem, 1, tags);
  const TBirleshmeler none;
  for (const char* c : suffixCodes)
    EXPECT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, c, none, true)) << c;
  ShekilchiZenciriniQur(w);
  return w.Oxunushlar[0].Menalar[0].AzSoz;
}

TEST_F(unEnAzShekilchi, ShekKodElaveEtKeepsOneCodePerSlotHighestFirst) {
  TSoz w = wordOf("002000", az("kitab"));
  ShekKodElaveEt(w.Oxunushlar, 0, 0, sc::kLocative, "oz");      // slot 70
  ShekKodElaveEt(w.Oxunushlar, 0, 0, sc::kPlural, "sonra");     // slot 90
  ShekKodElaveEt(w.Oxunushlar, 0, 0, sc::kAccusative, "mens");  // slot 70 again
  ShekKodElaveEt(w.Oxunushlar, 0, 0, "999999", "oz");           // unknown: nothing
  ShekKodElaveEt(w.Oxunushlar, 5, 0, sc::kPlural, "oz");        // no such reading: nothing
  // One entry is kept per slot, in descending slot order. The second slot-70 call leaves the first
  // entry (tag "oz") in place. An unknown code and a reading index past the end add nothing and do
  // not fail.
  EXPECT_EQ(slotsOf(w.Oxunushlar[0].Menalar[0].ShekKodlar),
            (std::vector<std::string>{"010013/sonra/90", "010007/oz/70"}));
}

TEST_F(unEnAzShekilchi, ShekKodElaveEtWarnsOfAReadingWithoutMeanings) {
  TSoz w = wordOf("002000", "");
  w.Oxunushlar[0].EnMetn = "book";
  ShekKodElaveEt(w.Oxunushlar, 0, 0, sc::kPlural, "oz");
  EXPECT_TRUE(suffixLogHas(u"XƏBƏRDARLIQ! \"book\" sözünün mənasözü boşdur!"));
}

TEST_F(unEnAzShekilchi, SuffixesOfOnePriorityShareOnePlace) {
  TSoz w = wordOf("002000", az("kitab"));
  const TBirleshmeler none;
  ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, sc::kLocative, none, true));
  ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, sc::kPlural, none, true));
  ShekilchiZenciriniQur(w);
  // The surface is taken after a rebuild, so the assertion below can show that adding a suffix
  // does not recompute Shek.
  const std::string oldShek = w.Oxunushlar[0].Menalar[0].Shekilchiler[1].Shek;
  ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, sc::kAccusative, none, true));
  const auto& s = w.Oxunushlar[0].Menalar[0].Shekilchiler;
  // The accusative shares slot 70 with the locative already present, so the list keeps two
  // entries. The slot-70 entry now has Bayraq1 5, Nomre 70, Metn3 "EnAz" and Metn4 "9", and the
  // log names both codes.
  ASSERT_EQ(suffixCodesOf(s), (std::vector<std::string>{"010013", "010007"}));
  EXPECT_EQ(s[1].Bayraq1, 5);
  EXPECT_EQ(s[1].Nomre, 70);
  EXPECT_EQ(s[1].Shek, oldShek) << "the surface stays until the forms are rebuilt";
  EXPECT_EQ(s[1].Metn3, "EnAz");
  EXPECT_EQ(s[1].Metn4, "9");
  EXPECT_TRUE(suffixLogHas(u"Şəkilçilər prioriteti eynidir: 010009 -> 010007"));
}

TEST_F(unEnAzShekilchi, UnknownOrEmptyCodesAreNotHandled) {
  TSoz w = wordOf("002000", az("kitab"));
  const TBirleshmeler none;
  EXPECT_FALSE(ShekilciElaveEt(w.Oxunushlar, 0, 0, "999999", none, true));
  EXPECT_FALSE(ShekilciElaveEt(w.Oxunushlar, 0, 0, "", none, true));
  TSB empty;
  // An unknown or empty code returns false, and so does a reading list with no reading 0. kPerson3
  // returns true but has no suffix numbers, so the list stays empty.
  EXPECT_FALSE(ShekilciElaveEt(empty, 0, 0, sc::kPlural, none, true));
  // A code without suffix numbers is handled and adds nothing.
  EXPECT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, sc::kPerson3, none, true));
  EXPECT_TRUE(w.Oxunushlar[0].Menalar[0].Shekilchiler.empty());
}

TEST_F(unEnAzShekilchi, ClearFlagKeepsOnlyTheNegation) {
  auto rows = std::vector<std::vector<std::string>>{
      {"0", "090001", "temiz", "", "55", "1", "", "", "", "9", "", "", "x"},
      {"0", "090002", "temiz2", "", "56", "TRUE", "", "", "", "", "", "", ""},
      {"0", "062015", "fmc", "", "96", "0", "", "", "", "19", "", "", ""},
      {"0", sc::kNegation, "inkar", "", "65", "0", "", "", "", "11", "", "", ""},
      {"0", sc::kPlural, "cem", "", "90", "0", "", "", "", "1", "", "", ""},
      {"0", sc::kLocative, "yer", "", "70", "0", "", "", "", "7", "", "", ""},
      {"0", "090003", "code as suffix", "", "57", "0", "x", "", "", "", "", "", "c"}};
  // fillTable replaces the table with 13-column rows. The row for 090001 has "1" in column 5 and
  // is added after three ordinary suffixes. Only one earlier code survives, which leaves the
  // negation as the only kept suffix by elimination.
  vrnpack::fillTable(tblEnAz, 13, rows, {1});
  const TBirleshmeler none;
  TSoz w = wordOf("001000", az("gəl"));
  auto& r = w.Oxunushlar;
  for (const char* c : {sc::kNegation, sc::kPlural, sc::kLocative})
    ASSERT_TRUE(ShekilciElaveEt(r, 0, 0, c, none, true));
  ASSERT_TRUE(ShekilciElaveEt(r, 0, 0, "090001", none, true));
  EXPECT_EQ(suffixCodesOf(r[0].Menalar[0].Shekilchiler),
            (std::vector<std::string>{"023002", "090001"}));

  // A passive participle tagged "fmc" also receives the suffixes of "062015".
  TSoz p = wordOf("001000010", az("yaz"), 2, " fmc");
  // The word code "001000010" together with the " fmc" tag makes 090002 bring in the suffixes of
  // row 062015 instead of adding its own.
  ASSERT_TRUE(ShekilciElaveEt(p.Oxunushlar, 0, 0, "090002", none, true));
  EXPECT_EQ(suffixCodesOf(p.Oxunushlar[0].Menalar[0].Shekilchiler),
            (std::vector<std::string>{"062015"}));

  // Field 6 without field 9: the code itself is appended as a suffix, unsorted.
  ASSERT_TRUE(ShekilciElaveEt(r, 0, 0, "090003", none, true));
  const TShekilchi& last = r[0].Menalar[0].Shekilchiler.back();
  EXPECT_EQ(last.Kod, "090003");
  EXPECT_EQ(last.Nomre, 0);
  EXPECT_EQ(last.Metn4, "9");
  EXPECT_EQ(last.Isare, "c");
}

TEST_F(unEnAzShekilchi, ASeparateWordGoesBeforeOrAfterItsReading) {
  // Column 2 of tblSozShek places the separate word: "1" inserts it before the reading and "0"
  // after it. Column 3 is a code given to the new reading.
  vrnpack::fillTable(tblSozShek, 4,
                     {{"daha", az("daha"), "1", sc::kPlural}, {"ile", az("ilə"), "0", ""}});
  const TBirleshmeler none;
  TSoz w = wordOf("004000", az("böyük"));
  // Two readings are inserted in front, so the target is reading 2. This checks that insertion
  // happens at the given index and that the source moves to index 3 with its ID unchanged.
  w.Oxunushlar.insert(w.Oxunushlar.begin(), 2, readingOf(7, "004000", az("x")));
  w.Oxunushlar[0].ID = 5;
  const std::int32_t sourceId = w.Oxunushlar[2].ID;
  ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 2, 0, sc::kComparative, none, true));
  ASSERT_EQ(w.Oxunushlar.size(), 4u);
  const TSoz_SB& added = w.Oxunushlar[2];
  // The new reading has Tip 16 and KodId 0, and shares the source's IDler, so it belongs to the
  // same combination rows.
  EXPECT_EQ(added.Tip, 16);
  EXPECT_EQ(added.Menalar[0].AzSoz, az("daha"));
  EXPECT_EQ(added.KodInf.KodId, 0);
  EXPECT_EQ(added.IDler, w.Oxunushlar[3].IDler);
  EXPECT_EQ(w.Oxunushlar[3].ID, sourceId);
  // The separate word's own code went to the new reading.
  EXPECT_EQ(suffixCodesOf(added.Menalar[0].Shekilchiler), (std::vector<std::string>{"010013"}));

  TSoz v = wordOf("002000", az("dost"));
  ASSERT_TRUE(ShekilciElaveEt(v.Oxunushlar, 0, 0, sc::kWith, none, true));
  ASSERT_EQ(v.Oxunushlar.size(), 2u);
  EXPECT_EQ(v.Oxunushlar[1].Menalar[0].AzSoz, az("ilə"));
  // Without the word-suffix branch the code only adds its ordinary suffixes.
  TSoz u = wordOf("002000", az("dost"));
  // When the last argument is false, the tblSozShek branch is skipped and no reading is added.
  ASSERT_TRUE(ShekilciElaveEt(u.Oxunushlar, 0, 0, sc::kWith, none, false));
  EXPECT_EQ(u.Oxunushlar.size(), 1u);
}

// A code whose rows lead back to itself stops with an error line instead of
// calling itself without end.
TEST_F(unEnAzShekilchi, ACodeThatLeadsBackToItselfStops) {
  // Row 079999 names the separate word "loop", whose code is 079999 again. Rows 078881 and 078882
  // point at each other through "a" and "b". Row 062015 meets its own code through the " fmc" tag
  // of the word.
  auto rows = std::vector<std::vector<std::string>>{
      {"0", "079999", "self", "", "10", "0", "", "loop", "", "1", "", "", ""},
      {"0", "078881", "a", "", "10", "0", "", "a", "", "", "", "", ""},
      {"0", "078882", "b", "", "11", "0", "", "b", "", "", "", "", ""},
      {"0", "062015", "fmc", "", "96", "1", "", "", "", "", "", "", ""},
      {"0", sc::kPlural, "cem", "", "90", "0", "", "", "", "1", "", "", ""}};
  vrnpack::fillTable(tblEnAz, 13, rows, {1});
  vrnpack::fillTable(tblSozShek, 4,
                     {{"a", az("bir"), "0", "078882"},
                      {"b", az("iki"), "0", "078881"},
                      {"loop", "", "0", "079999"}});
  const TBirleshmeler none;
  for (const char* code : {"079999", "078881"}) {
    // The log is cleared for each code, so suffixLogHas sees only that run's error line.
    DebugLog->Clear();
    TSoz w = wordOf("002000", az("ev"));
    ShekilciElaveEt(w.Oxunushlar, 0, 0, code, none, true);
    EXPECT_TRUE(suffixLogHas(u"SƏHV! Şəkilçi.ShekilciElaveEt() {suffix code")) << code;
    // The nesting limit bounds how many separate-word readings a cycle can add before the error
    // stops it.
    EXPECT_LE(w.Oxunushlar.size(), 1u + kMaxSuffixNesting) << code;
  }
  DebugLog->Clear();
  TSoz p = wordOf("001000010", az("yaz"), 3, " fmc");
  ShekilciElaveEt(p.Oxunushlar, 0, 0, "062015", none, true);
  EXPECT_TRUE(suffixLogHas(u"SƏHV! Şəkilçi.ShekilciElaveEt() {suffix code 062015"));
  // The engine still works afterwards.
  TSoz ok = wordOf("002000", az("ev"));
  // A normal code still succeeds after the cycles, so an error exit leaves no state that blocks
  // later calls.
  EXPECT_TRUE(ShekilciElaveEt(ok.Oxunushlar, 0, 0, sc::kPlural, none, true));
}

struct FormCase {
  const char* stem;
  const char* code;
  std::vector<const char*> suffixes;
  const char* form;
};

TEST_F(unEnAzShekilchi, WordFormsFollowHarmonyAndTheJointRules) {
  const std::vector<FormCase> cases = {
      {"kitab", "002000", {sc::kAccusative}, "kitabı"},
      {"kitab", "002000", {sc::kLocative}, "kitabda"},
      {"ev", "002000", {sc::kLocative}, "evdə"},
      {"ev", "002000", {sc::kAccusative}, "evi"},
      {"göz", "002000", {sc::kAccusative}, "gözü"},
      {"su", "002000", {sc::kPoss3}, "suyu"},
      {"su", "002000", {sc::kAccusative}, "suyu"},
      {"su", "002000", {sc::kGenitive}, "sunun"},
      {"ata", "002000", {sc::kPoss3}, "atası"},
      {"ata", "002000", {sc::kPoss3, sc::kLocative}, "atasında"},
      {"ata", "002000", {sc::kPoss3, sc::kDative}, "atasına"},
      {"ata", "002000", {sc::kAccusative}, "atanı"},
      {"ata", "002000", {sc::kGenitive}, "atanın"},
      {"ata", "002000", {sc::kDative}, "ataya"},
      {"ata", "002000", {sc::kPoss1}, "atam"},
      {"ata", "002000", {sc::kPoss2}, "atan"},
      {"kitab", "002000", {sc::kPoss1}, "kitabım"},
      {"kitab", "002000", {sc::kPlural, sc::kAccusative}, "kitabları"},
      {"ev", "002000", {sc::kPlural, sc::kLocative}, "evlərdə"},
      {"ev", "002000", {sc::kAblative}, "evdən"},
      {"o", "003361", {sc::kDative}, "ona"},
      {"uşaq", "002000", {sc::kAccusative}, "uşağı"},
      {"çörək", "002000", {sc::kAccusative}, "çörəyi"},
      {"at", "002000", {sc::kAccusative}, "atı"},
      {"bank", "002000", {sc::kAccusative}, "bankı"},
      {"oğul", "002000", {sc::kPoss3}, "oğlu"},
      {"ağız", "002000", {sc::kPoss1}, "ağzım"},
      {"oğul", "002000", {sc::kLocative}, "oğulda"},
      {"oxu", "001000", {sc::kPresent}, "oxuyur"},
      {"gəl", "001000", {sc::kPresent}, "gəlir"},
      {"gəl", "001000", {sc::kFuture}, "gələcək"},
      {"oxu", "001000", {sc::kFuture}, "oxuyacaq"},
      {"get", "001000", {sc::kPresent}, "gedir"},
      {"at", "001000", {sc::kPresent}, "atır"},
      {"gəl", "001000", {sc::kPast}, "gəldi"},
      {"oxu", "001000", {sc::kPast}, "oxudu"},
      {"gəl", "001000", {sc::kNegation, sc::kPresent}, "gəlmir"},
      {"oxu", "001000", {sc::kNegation, sc::kPresent}, "oxumur"},
      {"gəl", "001000", {sc::kNegation, sc::kFuture}, "gəlməyəcək"},
      {"gəl", "001000", {sc::kNegation, sc::kPast}, "gəlmədi"},
      {"gəl", "001000", {sc::kPresent, sc::kPerson1}, "gəlirəm"},
      {"oxu", "001000", {sc::kFuture, sc::kPerson1}, "oxuyacağam"},
      {"gəl", "001000", {sc::kFuture, sc::kPerson1}, "gələcəyəm"},
      {"oxu", "001000", {sc::kPresent, sc::kPerson4}, "oxuyuruq"},
      {"gəl", "001000", {sc::kPresent, sc::kPerson2}, "gəlirsən"},
      {"gəl", "001000", {sc::kPresent, sc::kPerson5}, "gəlirsiniz"},
      {"gəl", "001000", {sc::kPresent, sc::kPerson6}, "gəlirlər"},
      {"gəl", "001000", {sc::kPresent, sc::kPerson3}, "gəlir"},
      {"yaz", "001000", {sc::kPassive, sc::kPresent}, "yazılır"},
      {"al", "001000", {sc::kPassive, sc::kPresent}, "alınır"},
      // A vowel stem's passive is "n" alone, whatever follows it.
      {"oxu", "001000", {sc::kPassive}, "oxun"},
      {"oxu", "001000", {sc::kPassive, sc::kNegation, sc::kPast}, "oxunmadı"},
      {"oxu", "001000", {sc::kPassive, sc::kFuture}, "oxunacaq"},
      {"gəl", "001921", {sc::kParticiple}, "gələn"},
      {"oxu", "001000", {sc::kInfinitive}, "oxumaq"},
      {"gəl", "001000", {sc::kImperative}, "gəl"},
      // Numbers take the vowel of their spoken last word.
      {"5", "006000", {sc::kLocative}, "5-də"},
      {"6", "006000", {sc::kLocative}, "6-da"},
      {"25", "006000", {sc::kGenitive}, "25-in"},
      {"40", "006000", {sc::kGenitive}, "40-ın"},
      {"100", "006000", {sc::kGenitive}, "100-ün"},
      {"1000000", "006000", {sc::kGenitive}, "1000000-un"},
      {"0", "006000", {sc::kGenitive}, "0-ın"},
      {"9", "006000", {sc::kLocative}, "9-da"},
      {"1000", "006000", {sc::kLocative}, "1000-də"},
      {"$", "002000", {sc::kLocative}, "$-da"},
      {"%", "002000", {sc::kGenitive}, "%-in"},
  };
  // Every case starts from a fresh word. The stem and the wanted form are UTF-8, and az converts
  // the stem into the engine's encoding.
  for (const auto& c : cases) {
    TSoz w = wordOf(c.code, az(c.stem));
    const TBirleshmeler none;
    for (const char* s : c.suffixes)
      ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, s, none, true));
    ShekilchiZenciriniQur(w);
    EXPECT_EQ(vrn::azToUtf8(w.Oxunushlar[0].Menalar[0].AzSoz), c.form) << c.stem;
    // A second rebuild gives the same form.
    ShekilchiZenciriniQur(w);
    EXPECT_EQ(vrn::azToUtf8(w.Oxunushlar[0].Menalar[0].AzSoz), c.form) << c.stem << " (again)";
  }
}

TEST_F(unEnAzShekilchi, AnUntranslatedLatinWordTakesItsLastVowel) {
  // "Smith" in plain Latin letters: its "i" decides and becomes the form's "i".
  std::string smith = "Smith";
  // The " bzy" tag goes to wordOf. The Latin stem's last vowel chooses the variant, and a hyphen
  // separates the stem from the suffix.
  EXPECT_EQ(vrn::azToUtf8(formOf(smith, "002000", {sc::kGenitive}, " bzy")), "Smith-in");
  EXPECT_EQ(vrn::azToUtf8(formOf("Bob", "002000", {sc::kLocative}, " bzy")), "Bob-da");
}

struct NumberCase {
  const char* form;
  int harmony;
};

TEST_F(unEnAzShekilchi, EdedinSonSaitiFollowsTheSpokenNumber) {
  // These classes agree with the forms above: "25" gives 2 as in "25-in", "40" gives 1 as in
  // "40-ın", "100" gives 4 as in "100-ün", and "1000000" gives 3 as in "1000000-un". Letters and
  // the empty string give 0.
  const NumberCase cases[] = {
      {"25", 2}, {"100", 4}, {"1000000", 3}, {"40", 1},  {"0", 1},  {"000", 1},  {"6", 1},
      {"3", 4},  {"9", 3},   {"10", 3},      {"20", 2},  {"90", 1}, {"1000", 2}, {"3000000000", 1},
      {"%", 2},  {"$", 1},   {"\x88", 1},    {"abc", 0}, {"", 0}};
  for (const auto& c : cases) EXPECT_EQ(EdedinSonSaiti(c.form), c.harmony) << c.form;
}

TEST_F(unEnAzShekilchi, HarmonyFollowsTheFormBuiltSoFar) {
  // Two-variant plural after a back stem, then a four-variant suffix harmonising
  // with the plural's vowel.
  TSoz w = wordOf("002000", az("qız"));
  const TBirleshmeler none;
  // The plural records 2 in Bayraq2 and the possessive records 4. The possessive's vowel follows
  // the plural's back vowel, giving "qızlarım", not the stem alone.
  ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, sc::kPlural, none, true));
  ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, sc::kPoss1, none, true));
  ShekilchiZenciriniQur(w);
  const auto& m = w.Oxunushlar[0].Menalar[0];
  EXPECT_EQ(vrn::azToUtf8(m.AzSoz), "qızlarım");
  EXPECT_EQ(m.Shekilchiler[0].Bayraq2, 2);
  EXPECT_EQ(m.Shekilchiler[1].Bayraq2, 4);
}

TEST_F(unEnAzShekilchi, TheChecksAfterTheChain) {
  // A restoration row replaces the whole suffix part; an empty replacement leaves
  // the stem alone.
  vrnpack::fillTable(tblBerpaShek, 3, {{"0", az("ıdı"), az("ıdır")}, {"0", az("lərdə"), ""}}, {1});
  TMenaSozAz m = meaningOf(az("kitab"));
  m.AzSoz = az("kitabıdı");
  ShekilchiZenciriniYoxla(m);
  EXPECT_EQ(vrn::azToUtf8(m.AzSoz), "kitabıdır");
  m = meaningOf(az("uşaq"));
  m.AzSoz = az("uşaqıdı");
  ShekilchiZenciriniYoxla(m);
  // The consonant alternation is written into AzSozIlk as well, so later rebuilds start from
  // "uşağ".
  EXPECT_EQ(vrn::azToUtf8(m.AzSozIlk), "uşağ") << "the stem's consonant alternates and stays so";
  EXPECT_EQ(vrn::azToUtf8(m.AzSoz), "uşağıdır");
  m = meaningOf(az("ev"));
  m.AzSoz = az("evlərdə");
  ShekilchiZenciriniYoxla(m);
  EXPECT_EQ(vrn::azToUtf8(m.AzSoz), "ev");
  // A bare stem is never rewritten.
  vrnpack::fillTable(tblBerpaShek, 3, {{"0", "", az("lar")}}, {1});
  m = meaningOf(az("ev"));
  ShekilchiZenciriniYoxla(m);
  EXPECT_EQ(vrn::azToUtf8(m.AzSoz), "ev");

  m = meaningOf(az("gəlmiyir"));
  SozunSonunuYoxla(m);
  // SozunSonunuYoxla shortens the negated present: "miyir" becomes "mir" and "muyur" becomes
  // "mur". A form without that ending, such as "quyuyu", is left unchanged.
  EXPECT_EQ(vrn::azToUtf8(m.AzSoz), "gəlmir");
  m = meaningOf(az("oxumuyur"));
  SozunSonunuYoxla(m);
  EXPECT_EQ(vrn::azToUtf8(m.AzSoz), "oxumur");
  m = meaningOf(az("quyuyu"));
  SozunSonunuYoxla(m);
  EXPECT_EQ(vrn::azToUtf8(m.AzSoz), "quyuyu");
}

TEST_F(unEnAzShekilchi, ASuffixWithoutASurfaceAfterDigitsIsAHyphen) {
  vrnpack::fillTable(tblEnAz, 13,
                     {{"0", "090009", "kod", "", "5", "0", "x", "", "", "", "", "", ""}}, {1});
  TSoz w = wordOf("006000", "5");
  const TBirleshmeler none;
  ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, "090009", none, true));
  ShekilchiZenciriniQur(w);
  EXPECT_EQ(w.Oxunushlar[0].Menalar[0].AzSoz, "5-");
}

TEST_F(unEnAzShekilchi, AMeaningWithoutSuffixesKeepsItsForm) {
  TSoz w = wordOf("002000", az("kitab"));
  w.Oxunushlar[0].Menalar[0].AzSoz = az("kitab kimi");
  // The meaning has no suffixes, so the rebuild must not cut the two-word form back to its stem.
  ShekilchiZenciriniQur(w);
  EXPECT_EQ(vrn::azToUtf8(w.Oxunushlar[0].Menalar[0].AzSoz), "kitab kimi");
}

TEST_F(unEnAzShekilchi, BadColumnsAndTypesAreLoggedNotThrown) {
  TSoz w = wordOf("002000", az("kitab"));
  const TBirleshmeler none;
  ASSERT_TRUE(ShekilciElaveEt(w.Oxunushlar, 0, 0, sc::kLocative, none, true));
  // The damaged Metn4 "x9" is logged by VariantiTap and nothing is thrown. The morphonology row
  // with the type "300" is logged by MorfonTipiYaz. With Metn4 restored, the form is still
  // "kitabda".
  w.Oxunushlar[0].Menalar[0].Shekilchiler[0].Metn4 = "x9";
  ShekilchiZenciriniQur(w);
  EXPECT_TRUE(suffixLogHas(u"SƏHV! Şəkilçi.VariantiTap() {"));
  vrnpack::fillTable(tblMorfonTip, 2, {{az("kitab"), "300"}});
  w.Oxunushlar[0].Menalar[0].Shekilchiler[0].Metn4 = "9";
  ShekilchiZenciriniQur(w);
  EXPECT_TRUE(suffixLogHas(u"SƏHV! Şəkilçi.MorfonTipiYaz() {"));
  EXPECT_EQ(vrn::azToUtf8(w.Oxunushlar[0].Menalar[0].AzSoz), "kitabda");
}

}  // namespace
}  // namespace enaz::testing
