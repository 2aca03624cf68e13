// The synthesis driver, prepositions, quoted passages, word forms and the final
// corrections of the sentence string.
#include "enaz/synthesis/unEnAzSintez.h"

#include "SintezTestSupport.h"
#include "common/PascalString.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class Synthesis : public EnAzEngineTest {
protected:
  // ShowVariants is global and some tests switch it on, so it is reset before the base teardown
  // for every test that follows.
  void TearDown() override {
    ShowVariants = false;
    EnAzEngineTest::TearDown();
  }
};

// ---------------------------------------------------------------------------
// Prepositions.

// "with" + a word whose added reading carries the predicate's person suffix.
TCumle prepositionBefore(bool personSuffix, int ownReadings = 2) {
  // Words: he, with, her, goes. Only "her" is shaped further: it gets extra copies of its reading,
  // then an added reading.
  TCumle words{synthWord("he", "003000", {"o"}), synthWord("with", "007000", {"ilə"}),
               synthWord("her", "003000", {"onun"}), synthWord("goes", "001000", {"gedir"})};
  TSB& next = words[2].Oxunushlar;
  // With the default of 2, "her" has readings 0 and 1 plus the added one at 2. After the move,
  // "with" takes place 2 and the added reading shifts to 3, hence the four readings asserted
  // below.
  for (int r = 1; r < ownReadings; ++r) next.push_back(next.front());
  TSoz_SB added = next.front();
  added.Tip = kAddedReading;
  TShekilchi suffix;
  suffix.Isare = personSuffix ? "x" : "";
  // The person is judged by the Isare of a suffix on the added reading's first meaning. An empty
  // Isare counts as no person.
  added.Menalar.front().Shekilchiler.push_back(suffix);
  next.push_back(added);
  return words;
}

TEST_F(Synthesis, APrepositionMovesIntoTheWordThatCarriesThePerson) {
  TCumle_2 s = oneClause(prepositionBefore(true));
  SozonununYeriniDeyish(s);
  const TCumle& words = s.BudaqCumleler[0].Hisseler[0].Sozler;
  ASSERT_EQ(words[2].Oxunushlar.size(), 4u);
  EXPECT_EQ(words[2].Oxunushlar[2].EnMetn, "with");
  EXPECT_EQ(words[2].Oxunushlar[2].Tip, kAddedReading);
  EXPECT_EQ(meaningWords(words[2].Oxunushlar[2]), (std::vector<std::string>{"ilə"}));
  // The preposition keeps its reading, but its meaning is emptied to "" rather than removed.
  EXPECT_EQ(meaningWords(words[1].Oxunushlar[0]), (std::vector<std::string>{""}));
  EXPECT_TRUE(logHas("     SözönüSözŞəkKimiƏlavəOlundu(with)"));
}

// The reading type is a set of bits: a reading of type 17 (a complement joined to its
// copula) is an added reading here as it is for the suffix steps.
TEST_F(Synthesis, AReadingWithTheAddedBitCountsAsAddedForPrepositions) {
  TCumle words = prepositionBefore(true);
  words[2].Oxunushlar.back().Tip = kAddedReading + 1;
  TCumle_2 s = oneClause(words);
  SozonununYeriniDeyish(s);
  const TSB& next = s.BudaqCumleler[0].Hisseler[0].Sozler[2].Oxunushlar;
  ASSERT_EQ(next.size(), 4u);
  EXPECT_EQ(next[2].EnMetn, "with");
  // The added reading keeps its own type after being pushed one place on.
  EXPECT_EQ(next[3].Tip, kAddedReading + 1);
}

TEST_F(Synthesis, APrepositionStaysWhereTheRulesDoNotApply) {
  // No person suffix on the added reading.
  TCumle_2 noPerson = oneClause(prepositionBefore(false));
  // The following word has only its first reading besides the added one.
  TCumle_2 onlyFirst = oneClause(prepositionBefore(true, 1));
  // The preposition is the first word of its part.
  TCumle first = prepositionBefore(true);
  // Dropping "he" makes "with" the first word of the part.
  first.erase(first.begin());
  TCumle_2 atStart = oneClause(first);
  // Two readings, both prepositions.
  TCumle_2 twoReadings = oneClause(prepositionBefore(true));
  TSB& prep = twoReadings.BudaqCumleler[0].Hisseler[0].Sozler[1].Oxunushlar;
  // A second copy of the preposition reading gives the word two readings.
  prep.push_back(prep.front());
  for (TCumle_2* s : {&noPerson, &onlyFirst, &atStart, &twoReadings}) {
    const TCumle_2 before = *s;
    SozonununYeriniDeyish(*s);
    // The whole sentence is compared, so any change at all in these four cases fails.
    EXPECT_EQ(*s, before);
  }
}

// ---------------------------------------------------------------------------
// Quoted passages.

TEST_F(Synthesis, AQuotedPassageIsTranslatedAsASentenceOfItsOwn) {
  std::u16string expected;
  // The expected text comes from translating the passage alone first. Clearing the log afterwards
  // leaves only the lines of the nested run under test.
  CumleTercume(u"good morning", expected);
  DebugLog->Clear();
  TCumle_2 s = oneClause({synthWord("said", "001000", {"dedi"}), synthWord("q", "002000")});
  TSoz_SB& quoted = s.BudaqCumleler[0].Hisseler[0].Sozler[1].Oxunushlar[0];
  quoted.QrfInf.Dirnaq.DirnaqMetni = "good morning";
  // Two earlier meanings stand in for whatever the reading held; the passage must replace them
  // with exactly one.
  quoted.Menalar = {meaning("a"), meaning("b")};
  // Switched off here to show that the step switches logging on again afterwards.
  DebugLogOn = false;
  DirnaqlarinTercumesi(s);
  ASSERT_EQ(quoted.Menalar.size(), 1u);
  EXPECT_EQ(quoted.Menalar[0].AzSoz, vrn::WideToAz(expected));
  EXPECT_EQ(quoted.Menalar[0].AzSozIlk, vrn::WideToAz(expected));
  EXPECT_TRUE(DebugLogOn);  // on again after the passage, whatever it was before
  // The nested run logs only what goes to the log directly (the punctuation header).
  for (const std::string& line : logLines()) EXPECT_EQ(vrn::Trim(line), line == " DURGULARIN SINTEZI " ? "DURGULARIN SINTEZI" : "") << line;
}

// ---------------------------------------------------------------------------
// Word forms.

TEST_F(Synthesis, VariantsFollowTheFirstMeaningWhenShown) {
  TSoz word = synthWord("x", "002000", {"A", "B", "A", "C"});
  // A, B, A, C become ev, bina, ev, yurd. The repeated ev is not shown again among the variants.
  for (TMenaSozAz& m : word.Oxunushlar[0].Menalar) m.AzSoz = az(m.AzSoz == "A"   ? u"ev"
                                                                 : m.AzSoz == "B" ? u"bina"
                                                                                  : u"yurd");
  ShowVariants = true;
  SozunSBniSintezEt(word, 0);
  EXPECT_EQ(word.NeticeMetni, az(u"ev (bina, yurd)"));
  ShowVariants = false;
  SozunSBniSintezEt(word, 0);
  EXPECT_EQ(word.NeticeMetni, az(u"ev"));
  // An empty meaning and a repeated one add no variant, so no brackets appear even with variants
  // shown.
  TSoz repeats = synthWord("x", "002000", {az(u"ev"), "", az(u"ev")});
  ShowVariants = true;
  SozunSBniSintezEt(repeats, 0);
  EXPECT_EQ(repeats.NeticeMetni, az(u"ev"));
}

TEST_F(Synthesis, EveryReadingWithMeaningsGivesOneWrappedForm) {
  TSoz word = synthWord("x", "002000", {az(u"kitab")});
  TSoz_SB second = word.Oxunushlar[0];
  second.Menalar = {meaning(az(u"oxu"))};
  second.QrfInf.Dirnaq.AchanDirnaq = "\"";
  second.QrfInf.Dirnaq.BaglayanDirnaq = "\"";
  second.QrfInf.Sarghi.ArxaMetn = az(u"(x)");
  TSoz_SB empty = word.Oxunushlar[0];
  empty.Menalar.clear();
  word.Oxunushlar.push_back(empty);
  word.Oxunushlar.push_back(second);
  // The reading without meanings contributes nothing. The quoted reading brings its quotes and its
  // trailing text, and the forms are separated by blanks.
  SozunSBniSintezEt(word, 0);
  EXPECT_EQ(word.NeticeMetni, az(u"kitab \"oxu\" (x)"));
}

TEST_F(Synthesis, CombinationMembersChangePlacesWhenTheirKindSaysSo) {
  EnAzTables tables;
  // Field 7 of a combination kind decides whether its members change places: "1" for kind 3, "0"
  // for kind 4.
  tables.rows(tblBirleshmeTipleri, 7,
              {{"3", "", "", "", "", "", "1"}, {"4", "", "", "", "", "", "0"}});
  tables.install();
  TBirleshmeler combinations;
  combinations.Birleshmeler1.resize(3);
  combinations.Birleshmeler1[2].SolIndeks = 0;
  combinations.Birleshmeler1[2].SagIndeks = 1;
  auto word = [] {
    TSoz w = synthWord("x", "002000");
    TSoz_SB left = w.Oxunushlar[0], right = w.Oxunushlar[0];
    left.EnMetn = "left";
    // Each reading's IDler hold its own index and the combination index 2, which ties the two
    // readings to combination 2 (left 0, right 1).
    left.IDler = {0, 2};
    right.EnMetn = "right";
    right.IDler = {1, 2};
    w.Oxunushlar = {left, right};
    return w;
  };
  for (const auto& [kind, swapped] : {std::pair{3, true}, std::pair{4, false}}) {
    combinations.Birleshmeler1[2].Nov = kind;
    TSoz w = word();
    BirleshmelerinYeriniDeyish(w, combinations);
    EXPECT_EQ(w.Oxunushlar[0].EnMetn, swapped ? "right" : "left") << kind;
  }
}

// A quotation around both members still encloses the two after they change places.
TEST_F(Synthesis, AQuotationAroundBothMembersStaysAroundBoth) {
  EnAzTables tables;
  // "true" in field 7 also makes the members change places, as the assertion below shows.
  tables.rows(tblBirleshmeTipleri, 7, {{"3", "", "", "", "", "", "true"}});
  tables.install();
  TBirleshmeler combinations;
  combinations.Birleshmeler1.resize(3);
  combinations.Birleshmeler1[2] = {0, 0, 3, "", "", 0, 1, 0};
  TSoz w = synthWord("x", "002000");
  TSoz_SB left = w.Oxunushlar[0], right = w.Oxunushlar[0];
  left.EnMetn = "left";
  left.IDler = {0, 2};
  left.QrfInf.Dirnaq.AchanDirnaq = "\"";
  right.EnMetn = "right";
  right.IDler = {1, 2};
  right.QrfInf.Dirnaq.BaglayanDirnaq = "\"";
  w.Oxunushlar = {left, right};
  BirleshmelerinYeriniDeyish(w, combinations);
  ASSERT_EQ(w.Oxunushlar[0].EnMetn, "right");
  // The quote marks stay in their positions, not with their readings: the opening one is now on
  // "right", the closing one on "left".
  EXPECT_EQ(w.Oxunushlar[0].QrfInf.Dirnaq.AchanDirnaq, "\"");
  EXPECT_EQ(w.Oxunushlar[0].QrfInf.Dirnaq.BaglayanDirnaq, "");
  EXPECT_EQ(w.Oxunushlar[1].QrfInf.Dirnaq.AchanDirnaq, "");
  EXPECT_EQ(w.Oxunushlar[1].QrfInf.Dirnaq.BaglayanDirnaq, "\"");
}

// A slot that no ";" closes is the marker alone; the code list behind it stays text.
TEST_F(Synthesis, ASlotWithoutItsClosingMarkIsTheMarkerAlone) {
  TCumle_2 s = oneClause({synthWord("x", "002000")});
  s.QSSBler.resize(1);
  s.QSSBler[0].Sozler = {synthWord("#", "002000", {az(u"ev")})};
  TSoz_SB& reading = s.BudaqCumleler[0].Hisseler[0].Sozler[0].Oxunushlar[0];
  reading.Nov = 2;
  reading.QSSBIndeksi = 0;
  reading.EnMetn = "#";
  reading.Menalar = {meaning(az(u"#1:010003 gəl"))};
  QSSBninSintezi(s.BudaqCumleler, s.HemcinsUzvler, s.QSSBler, s.Birleshmeler);
  // "#1" becomes the group word's meaning "ev". With no ";" after it, ":010003 gəl" is kept as
  // text.
  EXPECT_EQ(reading.Menalar[0].AzSoz, az(u"ev:010003 gəl"));
}

TEST_F(Synthesis, AFixedExpressionTemplateTakesItsSlotWords) {
  TSoz groupWord = synthWord("#", "002000", {az(u"kitab")});
  TSoz the = synthWord("the", "000");
  TCumle_2 s = oneClause({synthWord("x", "002000")});
  s.QSSBler.resize(1);
  s.QSSBler[0].Sozler = {groupWord, the};
  TSoz_SB& reading = s.BudaqCumleler[0].Hisseler[0].Sozler[0].Oxunushlar[0];
  reading.Nov = 2;
  reading.QSSBIndeksi = 0;
  reading.EnMetn = "the # and #";
  reading.Menalar = {meaning(az(u"#1:010003; və #2"))};
  // The group words are now kitab, the and qələm.
  s.QSSBler[0].Sozler.push_back(synthWord("#", "002000", {az(u"qələm")}));
  // English words after the article is dropped: "#", "and", "#" -> group words 0 and 2.
  QSSBninSintezi(s.BudaqCumleler, s.HemcinsUzvler, s.QSSBler, s.Birleshmeler);
  EXPECT_EQ(reading.Menalar[0].AzSoz, az(u"kitab və qələm"));
  EXPECT_EQ(reading.Menalar[0].AzSozIlk, reading.Menalar[0].AzSoz);
  ASSERT_EQ(s.QSSBler[0].Sozler[0].Oxunushlar[0].Menalar[0].ShekKodlar.size(), 1u);
  // The code between ":" and ";" leaves the text and is recorded on slot word 0 instead.
  EXPECT_EQ(s.QSSBler[0].Sozler[0].Oxunushlar[0].Menalar[0].ShekKodlar[0].Shek, "010003");
}

// ---------------------------------------------------------------------------
// Final corrections.

TEST_F(Synthesis, FinalCorrectionsOfBlanksAndConjunctionCommas) {
  struct Case {
    std::u16string in, out;
  };
  // Runs of blanks shrink to one. ", ki" becomes " ki,", with "ki" lower-cased even inside
  // upper-case text. A comma on either side of "və" is dropped.
  const Case cases[] = {{u"a   b", u"a b"},
                        {u"a         b", u"a b"},
                        {u"bilir, ki gəlir", u"bilir ki, gəlir"},
                        {u"BİLİR, Kİ GƏLİR", u"BİLİR ki, GƏLİR"},
                        {u"ev, və bağ", u"ev və bağ"},
                        {u"ev və, bağ", u"ev və bağ"}};
  for (const Case& c : cases) {
    std::string s = az(c.in);
    SonDuzelishler2(s);
    EXPECT_EQ(vrn::AzToWide(s), c.out);
  }
}

TEST_F(Synthesis, PhrasesAreReplacedLongestFirstWithCaseAndPunctuationKept) {
  EnAzTables tables;
  // Two fields per row, a phrase and its replacement. "bir az" is a prefix of "bir az da", so that
  // pair shows which one wins. The two ping/pong rows undo each other.
  tables.rows(tblSD, 2,
              {{az(u"bir az"), az(u"azca")},
               {az(u"bir az da"), az(u"bir qədər")},
               {az(u"artıq"), ""},
               {az(u"köhnə"), az(u"qədim")},
               {"ping pong", "pong ping"},
               {"pong ping", "ping pong"}});
  tables.install();
  struct Case {
    std::u16string in, out;
  };
  // The longer phrase wins, and upper-case text is matched and stays upper case. Brackets and
  // commas around a phrase are kept. An empty replacement removes the phrase together with one
  // blank.
  const Case cases[] = {{u"o bir az da gəldi", u"o bir qədər gəldi"},
                        {u"o bir az gəldi", u"o azca gəldi"},
                        {u"O BİR AZ GƏLDİ", u"O AZCA GƏLDİ"},
                        {u"(köhnə), ev", u"(qədim), ev"},
                        {u"o (bir az) gəldi", u"o (azca) gəldi"},
                        {u"ev artıq gəldi", u"ev gəldi"}};
  for (const Case& c : cases) {
    std::string s = az(c.in);
    SonDuzelishler2(s);
    // On failure, the message shows the length of the input as wide text.
    EXPECT_EQ(vrn::AzToWide(s), c.out) << vrn::AzToWide(az(c.in)).size();
  }
  // Two rows that give each other back: the passes are bounded.
  std::string cycle = "ping pong";
  SonDuzelishler2(cycle);
  // Either end state is accepted; the test only requires that the passes stop.
  EXPECT_TRUE(cycle == "ping pong" || cycle == "pong ping");

  // Another table: its own phrases are found, the old ones no longer.
  EnAzTables other;
  other.rows(tblSD, 2, {{az(u"ev gəldi"), az(u"evə gəldi")}});
  // Installing a new table replaces the phrase list, so "bir az" is left alone while "ev gəldi" is
  // replaced.
  other.install();
  std::string s = az(u"o bir az ev gəldi");
  SonDuzelishler2(s);
  EXPECT_EQ(vrn::AzToWide(s), u"o bir az evə gəldi");
}

}  // namespace
