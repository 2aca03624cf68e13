/*
 * Checks the whole suffix pass ShekilchilerinSintezi on small sentences, and separately the
 * routines it uses. Those are ShekilchileriArtir, which puts the Evvel, Oz and Sonra codes into
 * ShekKodlar and Shekilchiler on the right words, the fx2, fxt and negation adjustments, the
 * person-suffix helpers, ShekKodunAdi and the AddTo helpers. Each test fills only the tables it
 * needs. The fixture adds a fiz row so that fiz tags give a present code. ShekilchiBerpaEt is
 * called after ShekilchileriArtir where word forms are needed without the rest of the pass.
 */
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"

#include "SuffixTestSupport.h"
#include "enaz/synthesis/SynthesisLog.h"
#include "enaz/synthesis/unEnAzShekilchi.h"
#include "tools/vrnpack/Pack.h"

#include <gtest/gtest.h>

#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

namespace enaz::testing {
namespace {

class unEnAzShekilchilerinSintezi : public SuffixTest {
 protected:
  void SetUp() override {
    SuffixTest::SetUp();
    // Runs after the base SetUp. The single row maps the fiz tag to kPresent in the Oz column, so
    // boyReadsBook's verb gets a present tense.
    vrnpack::fillTable(tblQrmInfElametleri, 5, {{"fiz", "0", "", sc::kPresent, ""}});
  }
};

// "The boy reads the book": subject, verb with a present tag and an accusative
// for its object, object with its article.
TCumle_2 boyReadsBook(int article, const std::string& subjectTags = " mub") {
  TSoz boy = wordOf("002000", az("oğlan"), 1, subjectTags);
  TSoz reads = wordOf("001000", az("oxu"), 2, " xeb fiz");
  reads.Oxunushlar[0].Menalar[0].Shekler.Sonra = {code(sc::kAccusative, "sonra")};
  TSoz book = wordOf("002000", az("kitab"), 3);
  // Article 1 makes the object indefinite, which drops the verb's accusative; article 2 keeps it.
  book.Oxunushlar[0].Artikl = static_cast<std::uint8_t>(article);
  TCumle_2 s = sentenceOf({{boy, reads, book}});
  // Word 0 is set as the subject, so an s1t tag on it decides the verb's person.
  s.BudaqCumleler[0].Hisseler[0].Shablon.MubtedaYeri = 0;
  return s;
}

TEST_F(unEnAzShekilchilerinSintezi, ASentenceGetsItsWordForms) {
  TCumle_2 s = boyReadsBook(2);
  ShekilchilerinSintezi(s);
  EXPECT_EQ(formAt(s, 0), "oğlan");
  EXPECT_EQ(formAt(s, 1), "oxuyur");
  EXPECT_EQ(formAt(s, 2), "kitabı");
  // The log opens with this header line before any code lines.
  EXPECT_EQ(logLinesWide().front(), u"-Şəkilçilər-=======================");
  EXPECT_TRUE(suffixLogHas(u"      SonraŞək \"en3\" 010007[pr:70]{təs. hal ()} [sonra]"));

  // An indefinite object keeps no accusative; a first-person subject gives the verb
  // its person suffix.
  TCumle_2 t = boyReadsBook(1, " mub s1t");
  // The s1t tag gives the verb oxuyuram, and article 1 leaves kitab without a suffix.
  ShekilchilerinSintezi(t);
  EXPECT_EQ(formAt(t, 1), "oxuyuram");
  EXPECT_EQ(formAt(t, 2), "kitab");
}

TEST_F(unEnAzShekilchilerinSintezi, BeforeCodesLandOnTheSubject) {
  for (const bool withAddedReading : {false, true}) {
    TSoz subject = wordOf("002000", az("ev"), 1, " mub");
    if (withAddedReading) {
      TSoz_SB added = readingOf(9, "002000", az("daha"));
      // With Tip 16 the added reading is the one the Evvel code lands on, hence target index 1.
      added.Tip = 16;
      subject.Oxunushlar.push_back(added);
    }
    TSoz verb = wordOf("001000", az("gəl"), 2);
    verb.Oxunushlar[0].Menalar[0].Shekler.Evvel = {code(sc::kLocative, "evvel")};
    TCumle_2 s = sentenceOf({{subject, verb}});
    ShekilchileriArtir(s);
    const int target = withAddedReading ? 1 : 0;
    // The code is stored twice: once in ShekKodlar with its tag, and once as the Kod of the first
    // suffix in Shekilchiler.
    EXPECT_EQ(slotCodesOf(meaningAt(s, 0, target).ShekKodlar), (Strings{"010009/evvel"}));
    EXPECT_EQ(vrn::azToUtf8(meaningAt(s, 0, target).Shekilchiler.at(0).Kod), "010009");
    EXPECT_EQ(meaningAt(s, 1).Shekler.Evvel.size(), 1u) << "the list itself stays";
  }
}

TEST_F(unEnAzShekilchilerinSintezi, OnlyTheMainReadingMovesItsAfterCodes) {
  TSoz verb = wordOf("001000", az("gəl"), 1);
  verb.Oxunushlar.push_back(readingOf(2, "001000", az("get")));
  verb.Oxunushlar[0].IDler = {1, 0};
  verb.Oxunushlar[1].IDler = {50};
  verb.Oxunushlar[0].Menalar[0].Shekler.Sonra = {code(sc::kAccusative, "sonra")};
  verb.Oxunushlar[1].Menalar[0].Shekler.Sonra = {code(sc::kDative, "sonra")};
  TSoz noun = wordOf("002000", az("ev"), 3);
  TCumle_2 s = sentenceOf({{verb, noun}});
  // The combination row ends in 50, the first ID of reading 1. So reading 1 is the main one, and
  // only its kDative code, 010008, reaches the noun; reading 0's kAccusative does not.
  s.Birleshmeler.Birleshmeler1 = {TBirleshme1{0, 0, 1, "", "", 0, 0, 50}};
  ShekilchileriArtir(s);
  EXPECT_EQ(slotCodesOf(meaningAt(s, 1).ShekKodlar), (Strings{"010008/sonra"}));
}

TEST_F(unEnAzShekilchilerinSintezi, AfterCodesWithoutANextWord) {
  struct Case {
    std::vector<TSintezShek> after;
    const char* verbCode;
    Strings kept;
  };
  // With no next word, a lone kAccusative is dropped. Next to 023003 on a 001000 verb both codes
  // stay on the verb itself. On a 001901 verb both are dropped.
  const std::vector<Case> cases = {
      {{code(sc::kAccusative, "sonra")}, "001000", {}},
      {{code("023003", "sonra"), code(sc::kAccusative, "a")}, "001000", {"010007/a"}},
      {{code("023003", "sonra"), code(sc::kAccusative, "a")}, "001901", {}},
  };
  vrnpack::fillTable(tblEnAz, 13,
                     {{"0", "023003", "x", "", "20", "0", "", "", "", "", "", "", ""},
                      {"0", sc::kAccusative, "t", "", "70", "0", "", "", "", "5", "", "", ""}},
                     {1});
  for (const auto& c : cases) {
    TSoz verb = wordOf(c.verbCode, az("gəl"), 1);
    verb.Oxunushlar[0].Menalar[0].Shekler.Sonra = c.after;
    TSoz adverb = wordOf("005000", az("tez"), 2);  // searches pass adverbs over
    TCumle_2 s = sentenceOf({{verb, adverb}});
    ShekilchileriArtir(s);
    const Strings all = slotCodesOf(meaningAt(s, 0).ShekKodlar);
    if (c.kept.empty())
      EXPECT_TRUE(all.empty()) << c.verbCode;
    else
      EXPECT_EQ(all, (Strings{"010007/a", "023003/sonra"})) << c.verbCode;
  }
}

TEST_F(unEnAzShekilchilerinSintezi, FxtAndFx2KeepOnlyTheirInfos) {
  TSoz w = wordOf("001000", az("var"));
  TSoz_SB& r = w.Oxunushlar[0];
  r.Menalar.push_back(r.Menalar[0]);
  // Each entry is code, tag and a number. fx2 keeps the ink and s entries, while fxt keeps only
  // the ink one.
  r.Menalar[0].ShekKodlar = {{"A", "ink", 3}, {"B", "s", 2}, {"C", "oz", 1}};
  r.Menalar[1].ShekKodlar = r.Menalar[0].ShekKodlar;
  r.Menalar[0].Metn = " fx2";
  r.Menalar[1].Metn = " fxt";
  FX2ShekSil(w);
  FXTShekSil(w);
  EXPECT_EQ(slotCodesOf(r.Menalar[0].ShekKodlar), (Strings{"A/ink", "B/s"}));
  EXPECT_EQ(slotCodesOf(r.Menalar[1].ShekKodlar), (Strings{"A/ink"}));
}

TEST_F(unEnAzShekilchilerinSintezi, DoNotMovesTheNegationToTheAuxiliary) {
  // Word 0 is a 001500 word with an adverb between it and the verb. FelinInkniDuzelt is given
  // index 0 and returns true in both cases below.
  auto build = [](int verbReadings) {
    TSoz aux = wordOf("001500", az("et"), 1);
    TSoz adverb = wordOf("005000", az("heç"), 2);
    TSoz verb = wordOf("001000", az("gəl"), 3, " ink");
    verb.Oxunushlar[0].Menalar[0].ShekKodlar = {{sc::kNegation, "ink", 65}};
    while (static_cast<int>(verb.Oxunushlar.size()) < verbReadings)
      verb.Oxunushlar.push_back(verb.Oxunushlar[0]);
    return TCumle{aux, adverb, verb};
  };
  TCumle words = build(1);
  EXPECT_TRUE(FelinInkniDuzelt(words, 0));
  // The negation reaches the auxiliary as kNegation, 023002, with its tag, and the verb is left
  // with no code.
  EXPECT_EQ(slotCodesOf(words[0].Oxunushlar[0].Menalar[0].ShekKodlar), (Strings{"023002/ink"}));
  EXPECT_TRUE(words[2].Oxunushlar[0].Menalar[0].ShekKodlar.empty());

  // The verb's second reading has no counterpart on the auxiliary: its negation
  // stays on the verb instead of being lost.
  words = build(2);
  EXPECT_TRUE(FelinInkniDuzelt(words, 0));
  EXPECT_TRUE(words[2].Oxunushlar[0].Menalar[0].ShekKodlar.empty());
  EXPECT_EQ(slotCodesOf(words[2].Oxunushlar[1].Menalar[0].ShekKodlar), (Strings{"023002/ink"}));

  // In the whole pass the rest of the part is not looked at once a code moved.
  TCumle_2 s = sentenceOf({build(1)});
  // The verb's kPresent code gives gəlir, while the auxiliary takes the negation as etmə.
  wordAt(s, 2).Oxunushlar[0].Menalar[0].Shekler.Oz = {code(sc::kPresent, "oz")};
  ShekilchileriArtir(s);
  ShekilchiBerpaEt(s.BudaqCumleler);
  EXPECT_EQ(formAt(s, 0), "etmə");
  EXPECT_EQ(formAt(s, 2), "gəlir");
}

TEST_F(unEnAzShekilchilerinSintezi, CodesFromSixGoToAPrecedingPreposition) {
  vrnpack::fillTable(tblEnAz, 13,
                     {{"0", "060005", "qoshma", "", "5", "0", "", "", "", "7", "", "", ""}}, {1});
  for (const bool prepositionHasWord : {true, false}) {
    TSoz prep = wordOf("007000", prepositionHasWord ? az("üçün") : "", 1);
    // A preposition with no word of its own, plus a second empty meaning, does not take the
    // suffix, so it stays on the noun.
    if (!prepositionHasWord) prep.Oxunushlar[0].Menalar.push_back(meaningOf(""));
    TSoz noun = wordOf("002000", az("ev"), 2);
    noun.Oxunushlar[0].Menalar[0].Shekler.Oz = {code("060005", "oz")};
    TCumle_2 s = sentenceOf({{prep, noun}});
    ShekilchileriArtir(s);
    EXPECT_EQ(meaningAt(s, 0).Shekilchiler.size(), prepositionHasWord ? 1u : 0u);
    EXPECT_EQ(meaningAt(s, 1).Shekilchiler.size(), prepositionHasWord ? 0u : 1u);
  }
}

TEST_F(unEnAzShekilchilerinSintezi, ASeparateWordSurvivesOnlyFromTheLastMeaning) {
  TSoz noun = wordOf("002000", az("dost"), 1);
  // Here kWith sits on meaning 0 of a two-meaning reading, so no separate reading is made. Below,
  // the same code on the last meaning adds reading 1 with ilə.
  noun.Oxunushlar[0].Menalar.push_back(meaningOf(az("yoldaş")));
  noun.Oxunushlar[0].Menalar[0].Shekler.Oz = {code(sc::kWith, "oz")};
  TCumle_2 s = sentenceOf({{noun}});
  ShekilchileriArtir(s);
  EXPECT_EQ(wordAt(s, 0).Oxunushlar.size(), 1u);

  TSoz last = wordOf("002000", az("dost"), 1);
  last.Oxunushlar[0].Menalar.push_back(meaningOf(az("yoldaş")));
  last.Oxunushlar[0].Menalar[1].Shekler.Oz = {code(sc::kWith, "oz")};
  TCumle_2 t = sentenceOf({{last}});
  ShekilchileriArtir(t);
  ASSERT_EQ(wordAt(t, 0).Oxunushlar.size(), 2u);
  EXPECT_EQ(vrn::azToUtf8(wordAt(t, 0).Oxunushlar[1].Menalar[0].AzSoz), "ilə");
}

TEST_F(unEnAzShekilchilerinSintezi, PersonSuffixesByCategory) {
  const TSintezShekMassivi verbList = {code(sc::kAccusative, ""), code(sc::kPresent, "fiz")};
  // ShexsShekTipiniTap finds x1 for category x among the list's codes, and nothing for m.
  // ShexsShekTipeGoreShekKodu maps persons 1 and 6 of type x1 to kPerson1 and kPerson6. Person 7,
  // or an empty type, gives an empty code.
  EXPECT_EQ(ShexsShekTipiniTap(verbList, "x"), "x1");
  EXPECT_EQ(ShexsShekTipiniTap(verbList, "m"), "");
  EXPECT_EQ(ShexsShekTipeGoreShekKodu("1", "x1"), sc::kPerson1);
  EXPECT_EQ(ShexsShekTipeGoreShekKodu("6", "x1"), sc::kPerson6);
  EXPECT_EQ(ShexsShekTipeGoreShekKodu("7", "x1"), "");
  EXPECT_EQ(ShexsShekTipeGoreShekKodu("1", ""), "");

  TSintezShekMassivi list = verbList;
  // Person 2 of category x is appended as 040002 tagged s, after the existing codes. An empty
  // list, or a category with no matching code, is left as it is.
  SintezShekeShexsElaveEt(list, "2", "x");
  EXPECT_EQ(listOf(list), (Strings{"010007/", "020001/fiz", "040002/s"}));
  TSintezShekMassivi none;
  SintezShekeShexsElaveEt(none, "2", "x");
  EXPECT_TRUE(none.empty());
  SintezShekeShexsElaveEt(list, "2", "m");  // no code of that category
  EXPECT_EQ(list.size(), 3u);

  TSintezShekMassivi destination;
  // The source list's kPossessive code, with person 1 and category m, adds 041001 with an empty
  // tag to the destination.
  SintezShekMassivineShexsElaveEt({code(sc::kPossessive, "mens")}, destination, "1", "m");
  EXPECT_EQ(listOf(destination), (Strings{"041001/"}));
}

TEST_F(unEnAzShekilchilerinSintezi, ShekKodunAdi) {
  // The names come from the third and fourth columns, shortened, with the fourth in brackets. For
  // example, "mensubiyyet <3>" and "shexs" give "məns. 3 (şəxs)". An unknown code gives an empty
  // name.
  vrnpack::fillTable(
      tblEnAz, 13,
      {{"0", "010018", "mensubiyyet <3>", "shexs", "80", "", "", "", "", "", "", "", ""},
       {"0", "010007", az("tesirlik"), "umumi xeber", "70", "", "", "", "", "", "", "", ""}},
      {1});
  EXPECT_EQ(ShekKodunAdi("010018"), u"məns. 3 (şəxs)");
  EXPECT_EQ(ShekKodunAdi("010007"), u"təs. (üm. xəb.)");
  EXPECT_EQ(ShekKodunAdi("999999"), u"");
}

TEST_F(unEnAzShekilchilerinSintezi, AddToListsTrimAndRefuseEmptyCodes) {
  TMenaSozAz m;
  // Codes are trimmed before they are stored. A code of only spaces is not added, while an empty
  // tag is accepted.
  AddToEvvelShek(m, " 010003 ", "yiy");
  AddToOzShek(m, "  ", "oz");
  AddToSonraShek(m, "010007", "");
  EXPECT_EQ(listOf(m.Shekler.Evvel), (Strings{"010003/yiy"}));
  EXPECT_TRUE(m.Shekler.Oz.empty());
  EXPECT_EQ(listOf(m.Shekler.Sonra), (Strings{"010007/"}));
}

// An error is written under the name of the routine it happened in, and the
// synthesis goes on with the rest.
TEST_F(unEnAzShekilchilerinSintezi, AnErrorStaysInsideItsRoutine) {
  // No serial number is left for a separate word: that word is lost with its error
  // line, the code's own suffixes and the other words are still built.
  TCumle_2 withWord = boyReadsBook(2);
  meaningAt(withWord, 2).Shekler.Oz = {code(sc::kWith, "oz")};
  // SerialNo is saved and put back afterwards, so the change stays inside this test.
  const std::int32_t serial = SerialNo;
  // At the int32 maximum no serial number is left for the kWith word, so its extra reading is
  // never added.
  SerialNo = std::numeric_limits<std::int32_t>::max();
  ShekilchilerinSintezi(withWord);
  SerialNo = serial;
  EXPECT_TRUE(suffixLogHas(u"SƏHV! Şəkilçi.SozShek() {"));
  EXPECT_EQ(wordAt(withWord, 2).Oxunushlar.size(), 1u);
  EXPECT_EQ(formAt(withWord, 1), "oxuyur");
  EXPECT_EQ(formAt(withWord, 2), "kitabı");

  // A broken suffix inside the run: its word keeps its stem, and the forms of the
  // other words are still built.
  TCumle_2 s = boyReadsBook(2);
  // A hand-made suffix on the subject, with bad in its column field, makes VariantiTap fail.
  meaningAt(s, 0).Shekilchiler.push_back(
      TShekilchi{"", sc::kAccusative, "EnAz", "bad", "", 1, 0, 0});
  ShekilchilerinSintezi(s);
  EXPECT_TRUE(suffixLogHas(u"SƏHV! Şəkilçi.VariantiTap() {suffix column \"bad\""));
  EXPECT_EQ(formAt(s, 0), "oğlan");
  EXPECT_EQ(formAt(s, 1), "oxuyur");
  EXPECT_EQ(formAt(s, 2), "kitabı");
}

}  // namespace
}  // namespace enaz::testing
