// Records, copies, the debug log, code tests and array editing of unEnAzTools.
#include "tables/unEnAzTools.h"

#include "common/Errors.h"
#include "unEnAzTools_builders.h"

#include <gtest/gtest.h>

#include <climits>
#include <stdexcept>

using namespace enaz;
using namespace enaz::testing;

namespace {

// A meaning with every field set, the texts marked with `tag`.
TMenaSozAz fullMeaning(const std::string& tag) {
  // Each field gets a value that differs from its default, and the texts carry `tag`, so comparing
  // whole records notices any field a copy drops.
  TMenaSozAz m;
  m.Shert = tag + "-shert";
  m.AzSoz = tag + "-az";
  m.AzSozIlk = tag + "-ilk";
  m.Metn = tag + "-metn";
  m.ShekKodlar = {{"062", tag, 3}};
  m.Shekilchiler = {{"lar", "010", "m3", "m4", "x", 7, 1, 2}};
  m.Bayraq1 = 1;
  m.Sira = 2;
  m.Bayraq2 = 3;
  m.Shekler.Evvel = {{"e1", tag}};
  m.Shekler.Oz = {{"o1", tag}, {"o2", tag}};
  m.Shekler.Sonra = {{"s1", tag}};
  return m;
}

// A reading with every field set, the texts marked with `tag`.
TSoz_SB fullReading(std::int32_t id, const std::string& tag) {
  // Starts from the builder with the tags "mub s3t" and the IDs {id, 5}; the TCumle_2 test relies
  // on these tags being unchanged in the source.
  TSoz_SB r = reading(id, "002000", "mub s3t", {id, 5});
  r.Nomre = id + 100;
  // Replaces the whole code record that `reading` filled, keeping the same code text.
  r.KodInf = {id, "002000", std::string(25, '0'), tag + "-c1", tag + "-c2"};
  r.KodSetirleri = {{1, "a", "b", "c", 0.5, 25.0}};
  r.Metn = tag + "-metn";
  r.Metn3 = tag + "-metn3";
  r.Kok2 = tag + "-kok2";
  r.Kok = tag + "-kok";
  r.SechilmishMena = tag + "-sechilmish";
  r.ElaveMetn1 = "e1";
  r.ElaveMetn2 = "e2";
  r.ElaveMetn3 = "e3";
  r.ElaveMetn4 = "e4";
  r.ElaveMetn5 = "e5";
  r.ShexsMetni = "shexs";
  r.Durgu = ",";
  r.Bayraq1 = 1;
  r.OmTip = 9;
  r.Artikl = 2;
  r.Tip = 8;
  r.Shekilchiler = {{"da", "020", "", "", "", 1, 0, 0}};
  r.EnShekilchiler = {{"s", 1}};
  r.Bayraq2 = 2;
  r.HemcinsQrup = 1;
  r.Eded1 = 2;
  r.Eded2 = 3;
  r.Bayraq3 = 4;
  r.Kateqoriyalar = "vxt dat";
  r.Nov = 1;
  // Two meanings, so a test can change the second one and check that the source's stays as it was.
  r.Menalar = {fullMeaning(tag + "a"), fullMeaning(tag + "b")};
  r.QSSBIndeksi = 4;
  r.DestIndeksi = 5;
  r.QrfInf.Metn1 = "q1";
  r.QrfInf.Metn3 = "q3";
  r.QrfInf.Reg = rBkicik;
  return r;
}

TSoz fullWord(const std::string& tag) {
  // Readings 1 and 2 hold Menalar, Shekilchiler and IDler, so the deep-copy test can change them
  // at several depths.
  TSoz w = word(tag, "002000", {fullReading(1, tag), fullReading(2, tag)});
  w.Nomre = 11;
  w.GirishNomresi = 12;
  w.KodInf = {3, "002000", std::string(25, '1'), "k1", "k2"};
  w.Bayraq1 = 1;
  w.NeticeMetni = tag + "-netice";
  w.Metn2 = "m2";
  w.Metn3 = "m3";
  w.SadeKod = "ism";
  w.ShexsMetni = "sh";
  w.Bayraq2 = 2;
  w.HemcinsQrup = 3;
  w.HemcinsTeref = 4;
  w.HemcinsUzv = 5;
  w.Bayraq3 = 6;
  w.Oxunushlar2 = {fullReading(3, tag)};
  // The one field Menimset_TSoz leaves alone, which is why the copy tests clear it from their
  // expected value.
  w.EnFormalar = {{"go", "went", "", "", "."}};
  w.Indeksler = {0, 4, 7};
  return w;
}

// CumleSerhedi is 1 whatever the tag, so comparing the "dst" and "src" versions cannot tell whose
// value was kept; the later case with 7 can.
TQrfInf fullQrfInf(const std::string& tag) {
  TQrfInf q;
  q.Metn1 = tag + "1";
  q.Metn2 = tag + "2";
  q.Metn3 = tag + "3";
  q.Dirnaq = {"\"", "\"", 2, 5, tag + "-dirnaq"};
  q.Sarghi = {"(", ")", tag + "-on", tag + "-arxa"};
  q.Reg = rBoyuk;
  q.CumleSerhedi = 1;
  return q;
}

// Every value is offset by `base`, so a copy test can tell which side a field came from; for
// example base 1 gives Sira1 {1, 2, 3} and Eded4 5.
TShablonInf fullShablon(int base) {
  TShablonInf s;
  s.XeberYeri = base;
  s.MubtedaYeri = base + 1;
  s.Eded3 = base + 2;
  s.Sira1 = {base, base + 1, base + 2};
  s.Sira2 = {base + 20};
  s.Sira3 = {base + 30};
  s.Sira4 = {base + 40, base + 41};
  s.Sira5 = {base + 50};
  s.Sira6 = {base + 60};
  s.Sira7 = {base + 70};
  s.Metn1 = "metn1-" + std::to_string(base);
  s.Metn2 = "metn2-" + std::to_string(base);
  s.Eded4 = base + 4;
  return s;
}

}  // namespace

// ---------------------------------------------------------------------------
// Copies.

TEST_F(EnAzTools, Menimset_TSozCopiesEveryFieldButTheEnglishForms) {
  const TSoz source = fullWord("src");
  TSoz destination;
  Menimset_TSoz(destination, source);
  // A default destination has no English forms and Menimset_TSoz does not copy them, so the
  // expected word is the source with its forms cleared.
  TSoz expected = source;
  expected.EnFormalar.clear();  // the destination had none, and keeps none
  EXPECT_EQ(destination, expected);

  TSoz withForms;
  withForms.EnFormalar = {{"a", "b", "c", "d", "e"}};
  const TCumle_en kept = withForms.EnFormalar;
  // The destination's forms survive even though every other field, readings included, is
  // overwritten by a word that has none.
  Menimset_TSoz(withForms, word("plain", "001"));
  EXPECT_EQ(withForms.EnFormalar, kept);
  EXPECT_EQ(withForms.Metn, "plain");
  EXPECT_TRUE(withForms.Oxunushlar.empty());
}

// The copy must be deep: changing meanings, shapes, suffixes, IDs, the reading count and the
// indexes of the copy must leave the source equal to a freshly built one.
TEST_F(EnAzTools, CopiedWordChangesWithoutTouchingItsSource) {
  const TSoz source = fullWord("src");
  TSoz copy;
  Menimset_TSoz(copy, source);
  copy.Oxunushlar[0].Menalar[1].AzSoz = "changed";
  copy.Oxunushlar[1].Menalar[0].Shekler.Oz.clear();
  copy.Oxunushlar[0].Shekilchiler[0].Shek = "changed";
  copy.Oxunushlar[1].IDler.push_back(99);
  copy.Oxunushlar.pop_back();
  copy.Indeksler[0] = 42;
  EXPECT_EQ(source, fullWord("src"));
}

TEST_F(EnAzTools, Menimset_TQrfInfKeepsTheDestinationsThirdTextAndBoundaryMark) {
  TQrfInf destination = fullQrfInf("dst");
  // Everything comes from the source except Metn3, which stays "dst3", and CumleSerhedi.
  Menimset_TQrfInf(destination, fullQrfInf("src"));
  TQrfInf expected = fullQrfInf("src");
  expected.Metn3 = "dst3";
  expected.CumleSerhedi = fullQrfInf("dst").CumleSerhedi;
  EXPECT_EQ(destination, expected);

  TQrfInf marked;
  marked.CumleSerhedi = 7;
  // The default source would overwrite a copied CumleSerhedi; keeping 7 shows the destination's
  // value stays.
  Menimset_TQrfInf(marked, TQrfInf{});
  EXPECT_EQ(marked.CumleSerhedi, 7);
}

TEST_F(EnAzTools, Menimset_TShablonInfCopiesOnlyTheFirstThirdAndFourthSequences) {
  TShablonInf destination = fullShablon(100);
  const TShablonInf source = fullShablon(1);
  // Sira1, Sira3 and Sira4 come from the source, as do the positions, numbers and texts; base 1
  // gives Eded4 1 + 4 = 5.
  Menimset_TShablonInf(destination, source);
  EXPECT_EQ(destination.Sira1, (intarray{1, 2, 3}));
  EXPECT_EQ(destination.Sira3, source.Sira3);
  EXPECT_EQ(destination.Sira4, source.Sira4);
  // The other four sequences come from fullShablon(100), so their first elements are at least 100,
  // while the source's are below 100.
  for (const intarray* kept : {&destination.Sira2, &destination.Sira5, &destination.Sira6,
                               &destination.Sira7})
    EXPECT_GE(kept->front(), 100) << "a sequence that stays the destination's was copied";
  EXPECT_EQ(destination.XeberYeri, 1);
  EXPECT_EQ(destination.MubtedaYeri, 2);
  EXPECT_EQ(destination.Eded3, 3);
  EXPECT_EQ(destination.Metn1, "metn1-1");
  EXPECT_EQ(destination.Metn2, "metn2-1");
  EXPECT_EQ(destination.Eded4, 5);
}

TEST_F(EnAzTools, Menimset_TCumleReplacesTheWordsWithIndependentCopies) {
  TCumle destination = {word1("x", "001", 1), word1("y", "001", 2), word1("z", "001", 3)};
  destination[0].EnFormalar = {{"x", "x", "", "", ""}};
  TCumle source = {fullWord("a"), fullWord("b")};
  // Three words become two; each is a copy built in a fresh slot, so the English forms of the old
  // first word are gone.
  Menimset_TCumle(destination, source);
  ASSERT_EQ(textsOf(destination), (std::vector<std::string>{"a", "b"}));
  // Each word is appended into a new slot: no English forms travel.
  EXPECT_TRUE(destination[0].EnFormalar.empty());
  TSoz expected = source[1];
  expected.EnFormalar.clear();
  EXPECT_EQ(destination[1], expected);
  destination[1].Oxunushlar[0].Metn = "changed";
  // Changing the copy leaves the source's "b-metn" intact, so the readings were copied and not
  // shared.
  EXPECT_EQ(source[1].Oxunushlar[0].Metn, "b-metn");

  // Copying a sentence onto itself keeps its words.
  Menimset_TCumle(source, source);
  EXPECT_EQ(textsOf(source), (std::vector<std::string>{"a", "b"}));
}

TEST_F(EnAzTools, Menimset_TBudaqCumleFollowsThePartCopiesAndKeepsSlotForms) {
  TBudaqCumle source;
  source.Eded1 = 1;
  source.Eded5 = 5;
  source.Durgu = ",";
  source.Tip = "ctneq";
  source.BashSoz = fullWord("head");
  source.Sozler = {fullWord("a"), fullWord("b")};
  source.Hisseler = {{{fullWord("p")}, fullShablon(1)}};
  source.Eded6 = 6;
  source.Eded7 = 7;
  source.QrfInf = fullQrfInf("src");

  TBudaqCumle destination;
  destination.Sozler = {word("old", "001")};
  destination.Sozler[0].EnFormalar = {{"old", "", "", "", ""}};
  destination.Hisseler = {{{}, fullShablon(100)}, {{}, fullShablon(200)}};
  destination.QrfInf = fullQrfInf("dst");

  // Words are copied into the destination's existing slots, unlike Menimset_TCumle, so slot 0
  // keeps its "old" form. The parts shrink from two to one, and each template goes through
  // Menimset_TShablonInf: Sira2 stays 120 from fullShablon(100 + 20), while Sira1 becomes {1, 2,
  // 3}. QrfInf follows Menimset_TQrfInf, so Metn3 stays "dst3".
  Menimset_TBudaqCumle(destination, source);
  EXPECT_EQ(destination.Eded1, 1);
  EXPECT_EQ(destination.Eded5, 5);
  EXPECT_EQ(destination.Durgu, ",");
  EXPECT_EQ(destination.Tip, "ctneq");
  EXPECT_EQ(destination.Eded6, 6);
  EXPECT_EQ(destination.Eded7, 7);
  EXPECT_EQ(destination.BashSoz.Metn, "head");
  ASSERT_EQ(textsOf(destination.Sozler), (std::vector<std::string>{"a", "b"}));
  // Words go into the destination's slots one by one: the first slot keeps its forms.
  ASSERT_EQ(destination.Sozler[0].EnFormalar.size(), 1u);
  EXPECT_EQ(destination.Sozler[0].EnFormalar[0].Kok, "old");
  ASSERT_EQ(destination.Hisseler.size(), 1u);
  EXPECT_EQ(textsOf(destination.Hisseler[0].Sozler), (std::vector<std::string>{"p"}));
  EXPECT_EQ(destination.Hisseler[0].Shablon.Sira1, (intarray{1, 2, 3}));
  EXPECT_EQ(destination.Hisseler[0].Shablon.Sira2, (intarray{120}));
  EXPECT_EQ(destination.QrfInf.Metn1, "src1");
  EXPECT_EQ(destination.QrfInf.Metn3, "dst3");
}

TEST_F(EnAzTools, Menimset_TCumle_2LeavesTheDestinationsHomogeneousGroups) {
  TCumle_2 source;
  source.Sozler = {fullWord("a"), fullWord("b")};
  source.BudaqCumleler.resize(2);
  source.BudaqCumleler[1].Tip = "ctikf";
  source.HemcinsUzvler.resize(2);
  source.HemcinsUzvler[0].Eded1 = -1;
  source.Birleshmeler.Birleshmeler1 = {{1, 2, 3, "k", "m", 0, 1, 9}};
  source.Birleshmeler.Birleshmeler2 = {{70, {0, 1}, 5, 1}};
  source.QSSBler = {{{word("q", "002")}, "qssb"}};
  source.QrfInf = fullQrfInf("src");
  source.SonIsare = ".";

  TCumle_2 empty;
  // HemcinsUzvler is never copied: an empty destination stays empty although the source has two
  // groups, and the one group below keeps its 77.
  Menimset_TCumle_2(empty, source);
  EXPECT_TRUE(empty.HemcinsUzvler.empty());
  EXPECT_EQ(textsOf(empty.Sozler), (std::vector<std::string>{"a", "b"}));
  ASSERT_EQ(empty.BudaqCumleler.size(), 2u);
  EXPECT_EQ(empty.BudaqCumleler[1].Tip, "ctikf");
  EXPECT_EQ(empty.Birleshmeler, source.Birleshmeler);
  EXPECT_EQ(empty.QSSBler, source.QSSBler);
  EXPECT_EQ(empty.QrfInf.Metn2, "src2");
  EXPECT_EQ(empty.SonIsare, ".");

  TCumle_2 withGroups;
  withGroups.HemcinsUzvler.resize(1);
  withGroups.HemcinsUzvler[0].Eded2 = 77;
  Menimset_TCumle_2(withGroups, source);
  ASSERT_EQ(withGroups.HemcinsUzvler.size(), 1u);
  EXPECT_EQ(withGroups.HemcinsUzvler[0].Eded2, 77);

  // The sentence's words are deep copies: changing them leaves the source's tags "mub s3t".
  empty.Sozler[0].Oxunushlar[0].Teqler = "changed";
  EXPECT_EQ(source.Sozler[0].Oxunushlar[0].Teqler, "mub s3t");
}

// ---------------------------------------------------------------------------
// Debug log.

TEST_F(EnAzTools, WriteLogWritesOnlyWhileLoggingIsOnAndTheLogExists) {
  WriteLog(u"one");
  DebugLogOn = false;
  // Only WriteLog checks DebugLogOn; appendToDebugLog writes even while logging is off.
  WriteLog(u"hidden");
  appendToDebugLog(u"direct");
  DebugLogOn = true;
  WriteLog(u"SƏHV! two");
  EXPECT_EQ(logLines(), (std::vector<std::u16string>{u"one", u"direct", u"SƏHV! two"}));

  // With no log present, both calls must do nothing, and neither creates the log.
  DebugLog.reset();
  WriteLog(u"no list");  // must not fail
  appendToDebugLog(u"no list");
  EXPECT_FALSE(DebugLog.has_value());
}

TEST_F(EnAzTools, DebugLogKeepsTheLatestLinesWithinItsBound) {
  // A bound of 3 keeps the last three of the five lines written. A default-built list uses
  // kDefaultMaxLines.
  DebugLog.emplace(3);
  for (const char16_t* line : {u"1", u"2", u"3", u"4", u"5"}) WriteLog(line);
  EXPECT_EQ(logLines(), (std::vector<std::u16string>{u"3", u"4", u"5"}));
  EXPECT_EQ(DebugLogList().maxLines(), DebugLogList::kDefaultMaxLines);
}

// ---------------------------------------------------------------------------
// Code tests.

TEST_F(EnAzTools, CodePrefixTests) {
  struct Case {
    const char* code;
    const char* prefix;
    bool holds;
  };
  // An empty prefix always matches, a code shorter than its prefix does not, and the prefix must
  // stand at the start, so "1008" fails for "008".
  constexpr Case kCases[] = {{"001234", "001", true}, {"00", "001", false},
                             {"002", "", true},       {"", "", true},
                             {"", "0", false},        {"0081", "008", true},
                             {"1008", "008", false}};
  for (const Case& c : kCases)
    EXPECT_EQ(KodBashlayir(c.code, c.prefix), c.holds) << c.code << " / " << c.prefix;

  // True when the code starts with any prefix in the list; an empty list gives false.
  EXPECT_TRUE(KodSiyahidaBashlayir("009100", {"005", "009"}));
  EXPECT_FALSE(KodSiyahidaBashlayir("001", {"005", "009"}));
  EXPECT_FALSE(KodSiyahidaBashlayir("001", {}));
  // True only for a sentence of exactly one word whose code starts with "008".
  EXPECT_TRUE(TekSozKod008({word("and", "008100")}));
  EXPECT_FALSE(TekSozKod008({word("and", "008100"), word("so", "008")}));
  EXPECT_FALSE(TekSozKod008({word("go", "001")}));
  EXPECT_TRUE(Tapilir("mub s3t", "s3t"));
  // An empty text to find, or an empty text to search in, gives false.
  EXPECT_FALSE(Tapilir("mub s3t", ""));
  EXPECT_FALSE(Tapilir("", "mub"));
}

TEST_F(EnAzTools, KodSinfiDeyishirComparesTheLastUsedWordsClass) {
  const TCumle words = {word("go", "001000"), word("home", "002000"), word("went", "001100"),
                        word("x", "002100")};
  // The last index in the list picks the word compared with the word at the second argument. For
  // {2, 0} and 1, "001000" is compared with "002000", a different class; for {3} and 1, "002100"
  // and "002000" share a class.
  EXPECT_FALSE(KodSinfiDeyishir({}, 1, words));
  EXPECT_TRUE(KodSinfiDeyishir({2, 0}, 1, words));
  EXPECT_FALSE(KodSinfiDeyishir({1, 0}, 2, words));  // "001000" and "001100": same class
  EXPECT_FALSE(KodSinfiDeyishir({3}, 1, words));
  TCumle taken = words;
  taken[0].NeticeMetni = "@";
  // A word whose result text is "@" never counts as a change.
  EXPECT_FALSE(KodSinfiDeyishir({0}, 1, taken));
  // An index past the sentence raises RangeError rather than giving false.
  EXPECT_THROW(KodSinfiDeyishir({7}, 1, words), vrn::RangeError);
}

TEST_F(EnAzTools, NextSerialCountsOnAndRefusesToOverflow) {
  // SerialNo is global and the fixture does not reset it, so the test sets it first and puts it
  // back to 0 at the end.
  SerialNo = 41;
  EXPECT_EQ(NextSerial(), 42);
  EXPECT_EQ(NextSerial(), 43);
  EXPECT_EQ(SerialNo, 43);
  SerialNo = INT32_MAX;
  // Counting past INT32_MAX raises OverflowError instead of wrapping.
  EXPECT_THROW(NextSerial(), vrn::OverflowError);
  SerialNo = 0;
}

// ---------------------------------------------------------------------------
// Array editing.

TEST_F(EnAzTools, WordInsertionKeepsTheOrderOfTheInsertedWords) {
  TCumle words = {word("a", "001"), word("e", "001")};
  InsertWords(words, {word("b", "002"), word("c", "002"), word("d", "002")}, 1);
  EXPECT_EQ(textsOf(words), (std::vector<std::string>{"a", "b", "c", "d", "e"}));

  // Valid positions run from 0 to the size: 5 appends to five words, and 0 prepends.
  InsertWord(words, word("f", "003"), 5);
  InsertWord(words, word("start", "003"), 0);
  EXPECT_EQ(textsOf(words), (std::vector<std::string>{"start", "a", "b", "c", "d", "e", "f"}));

  // Inserting a sentence into itself at its end appends a copy of its seven words, giving 14.
  InsertWords(words, words, 7);  // the sentence's own words, appended
  EXPECT_EQ(words.size(), 14u);
  EXPECT_EQ(words[7].Metn, "start");
  EXPECT_EQ(words[13].Metn, "f");

  AddWord(words, words[0]);  // a word of the array itself
  EXPECT_EQ(words.back().Metn, "start");

  // After AddWord there are 15 words, so -1 and 16 lie outside 0 to 15.
  EXPECT_THROW(InsertWord(words, word("x", "001"), -1), vrn::RangeError);
  EXPECT_THROW(InsertWord(words, word("x", "001"), 16), vrn::RangeError);
}

TEST_F(EnAzTools, DeletingWords) {
  TCumle words = {word("a", "001"), word("#", "001"), word("b", "001"), word("@", "001"),
                  word("#", "002")};
  DeleteWord(words, 0);
  EXPECT_EQ(textsOf(words), (std::vector<std::string>{"#", "b", "@", "#"}));
  // Index 4 is out of range after the delete left four words.
  EXPECT_THROW(DeleteWord(words, 4), vrn::RangeError);
  EXPECT_THROW(DeleteWord(words, -1), vrn::RangeError);

  // Every word whose text is "#" goes, whatever its code; "@" stays.
  RemoveMarkedWords(words);
  EXPECT_EQ(textsOf(words), (std::vector<std::string>{"b", "@"}));

  TCumle allMarked = {word("#", "001"), word("#", "002"), word("#", "003")};
  RemoveMarkedWords(allMarked);
  EXPECT_TRUE(allMarked.empty());
}

TEST_F(EnAzTools, AddingAndInsertingReadings) {
  TSoz w = word("w", "001", {reading(1, "001"), reading(2, "001")});
  // Passing the word's own reading list still appends each reading once: 1, 2 becomes 1, 2, 1, 2.
  AddReadingsOfWord(w, w.Oxunushlar);  // the word's own list grows by its copies
  EXPECT_EQ(idsOf(w.Oxunushlar), (std::vector<std::int32_t>{1, 2, 1, 2}));

  TSB readings = {reading(10, "002"), reading(11, "002")};
  InsertReadingsOfWord(word("v", "001", {reading(5, "001"), reading(6, "001")}), readings, 1);
  EXPECT_EQ(idsOf(readings), (std::vector<std::int32_t>{10, 5, 6, 11}));
  // Unlike InsertWord, a position past the end does not throw here; 9 with four readings appends.
  InsertReadingsOfWord(word("v", "001", {reading(7, "001")}), readings, 9);  // past the end
  EXPECT_EQ(idsOf(readings), (std::vector<std::int32_t>{10, 5, 6, 11, 7}));
  // Inserting a word's readings into its own list at 0 doubles it from four to eight.
  InsertReadingsOfWord(w, w.Oxunushlar, 0);
  EXPECT_EQ(idsOf(w.Oxunushlar), (std::vector<std::int32_t>{1, 2, 1, 2, 1, 2, 1, 2}));
  // A negative position still raises RangeError.
  EXPECT_THROW(InsertReadingsOfWord(w, readings, -1), vrn::RangeError);

  InsertReading(reading(20, "003"), readings, 5);
  AddReading(reading(21, "003"), readings);
  EXPECT_EQ(idsOf(readings), (std::vector<std::int32_t>{10, 5, 6, 11, 7, 20, 21}));
  // After AddReading there are seven readings; 5 was the size, so it was accepted, but 8 lies past
  // the end.
  EXPECT_THROW(InsertReading(reading(22, "003"), readings, 8), vrn::RangeError);
}

TEST_F(EnAzTools, PutReadingShifts) {
  struct Case {
    int shift;
    std::vector<std::int32_t> ids;  // reading IDs afterwards
    int at;                         // where the new reading stands
  };
  const Case kCases[] = {{0, {1, 9, 3}, 1}, {1, {1, 2, 9, 3}, 2}, {-1, {1, 9, 2, 3}, 1}};
  for (const Case& c : kCases) {
    TSB readings = {reading(1, "001", "", {0}), reading(2, "001", "", {1, 4}),
                    reading(3, "001", "", {2})};
    readings[1].QrfInf.Reg = rBoyuk;
    TSoz_SB added = reading(9, "010", "", {77});
    // Shift 0 replaces the reading at index 1, shift 1 puts the new one after it and shift -1
    // before it. In every case the new reading takes the neighbour's rBoyuk case.
    PutReading(added, readings, 1, c.shift);
    EXPECT_EQ(idsOf(readings), c.ids) << "shift " << c.shift;
    const TSoz_SB& put = readings[c.at];
    EXPECT_EQ(put.QrfInf.Reg, rBoyuk) << "shift " << c.shift;
    // A reading put beside another takes over its combinations.
    const intarray expectedIds = c.shift == 0 ? intarray{77} : intarray{1, 4};
    // Replacing keeps the new reading's own IDler {77}; placing it beside index 1 takes that
    // neighbour's {1, 4}.
    EXPECT_EQ(put.IDler, expectedIds) << "shift " << c.shift;
    // The reading passed in is not changed; it keeps the default case rNamelum.
    EXPECT_EQ(added.QrfInf.Reg, rNamelum);
  }

  TSB plain = {reading(1, "001"), reading(2, "001")};
  // A neighbour whose case is rNamelum leaves the placed reading rNamelum.
  PutReading(reading(9, "010"), plain, 1, 1);
  EXPECT_EQ(plain[2].QrfInf.Reg, rNamelum);
  // A reading taken from the list itself is placed correctly: copied after index 0.
  PutReading(plain[0], plain, 0, 1);  // a reading of the list itself
  EXPECT_EQ(idsOf(plain), (std::vector<std::int32_t>{1, 1, 2, 9}));
  // The index must name an existing reading: 4 equals the size of the list and is refused. A shift
  // of 2 is refused with invalid_argument.
  EXPECT_THROW(PutReading(reading(9, "010"), plain, 4, 0), vrn::RangeError);
  EXPECT_THROW(PutReading(reading(9, "010"), plain, 0, 2), std::invalid_argument);
}

TEST_F(EnAzTools, DeletingFromTheOtherLists) {
  TSB readings = {reading(1, "001"), reading(2, "001")};
  DeleteReading(readings, 0);
  EXPECT_EQ(idsOf(readings), (std::vector<std::int32_t>{2}));
  // One reading is left, so index 1 is out of range.
  EXPECT_THROW(DeleteReading(readings, 1), vrn::RangeError);

  TShekilchiMassivi suffixes(2);
  suffixes[1].Shek = "lar";
  DeleteShekilchi(suffixes, 0);
  ASSERT_EQ(suffixes.size(), 1u);
  EXPECT_EQ(suffixes[0].Shek, "lar");

  TShekKodMassivi codes = {{"a", "", 0}, {"b", "", 1}};
  DeleteShekKod(codes, 1);
  EXPECT_EQ(codes, (TShekKodMassivi{{"a", "", 0}}));

  TBudaqCumleMassivi clauses(3);
  clauses[2].Tip = "last";
  DeleteBudaqCumle(clauses, 1);
  ASSERT_EQ(clauses.size(), 2u);
  EXPECT_EQ(clauses[1].Tip, "last");
  // Two clauses are left, so index 2 is out of range.
  EXPECT_THROW(DeleteBudaqCumle(clauses, 2), vrn::RangeError);

  TSintezShekMassivi list = {{"010", "a"}, {"020", "b"}, {"010", "c"}};
  DeleteSintezShek(list, 1);
  // Only the first entry with text "010" is removed, and the return reports whether one was found.
  EXPECT_TRUE(DeleteSintezShekByText(list, "010"));
  EXPECT_EQ(list, (TSintezShekMassivi{{"010", "c"}}));
  // With no entry matching "020", the call returns false and the list stays as it was.
  EXPECT_FALSE(DeleteSintezShekByText(list, "020"));
  EXPECT_EQ(list.size(), 1u);
}
