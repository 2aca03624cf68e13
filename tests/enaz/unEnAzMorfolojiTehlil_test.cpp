// Morphology: dictionary readings, English endings, token readings, homonym types.
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"

#include "EnAzBuilders.h"
#include "tables/UnDmEnAzDataModule.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class Morphology : public EnAzEngineTest {};

TEST(EnglishSuffixes, RestoresTheDictionaryForm) {
  struct Case {
    const char *stem, *suffix, *form;
  };
  // Each row joins a stem and an ending back into a dictionary form. "carri"+"ed" turns i into y,
  // giving "carry", and keeps the capital of "Carri". "stopp"+"ed" drops the doubled consonant.
  // "mak"+"ing" gains an e. "book"+"s" and "quiet"+"ly" come back unchanged.
  const Case cases[] = {
      {"carri", "ed", "carry"}, {"Carri", "ed", "Carry"}, {"wolv", "es", "wolf"},
      {"knive", "s", "knife"},  {"stopp", "ed", "stop"},  {"ly", "ing", "lie"},
      {"mak", "ing", "make"},   {"hop", "ed", "hope"},    {"tri", "es", "try"},
      {"ai", "ed", "aie"},      {"swimm", "ing", "swim"}, {"book", "s", "book"},
      {"happi", "er", "happy"}, {"bigg", "est", "big"},   {"read", "'s", "read"},
      {"nic", "er", "nice"},    {"larg", "est", "large"}, {"clos", "er", "close"},
      {"happi", "ly", "happy"}, {"quiet", "ly", "quiet"}, {"basical", "ly", "basic"},
      {"possib", "ly", "possible"}, {"simp", "ly", "simple"}, {"dai", "ly", "dai"},
  };
  // The streamed stem and ending name the failing row, because the comparison alone shows only the
  // two forms.
  for (const Case& c : cases) EXPECT_EQ(EnglishSuffixes(c.stem, c.suffix), c.form) << c.stem << "+" << c.suffix;
}

// Flattens a word's one reading into strings, so a single EXPECT_EQ with the defaulted == checks
// every field. The field order must match the braced list in analysedMorphology and the rows of
// the tables below.
struct Reading {
  std::string wordCode, code, enMetn, kok, metn;
  std::vector<std::string> suffixes;
  std::string categories, tags;
  bool operator==(const Reading&) const = default;
};
// Lets gtest print a Reading when a comparison fails: fields are separated by bars, and each
// suffix code is followed by a comma.
std::ostream& operator<<(std::ostream& os, const Reading& r) {
  os << "{" << r.wordCode << "|" << r.code << "|" << r.enMetn << "|" << r.kok << "|" << r.metn << "|";
  for (const auto& s : r.suffixes) os << s << ",";
  return os << "|" << r.categories << "|" << r.tags << "}";
}

// Runs morphology on a single word and expects exactly one reading. With none, at(0) throws and
// the test fails at that point.
Reading analysedMorphology(const std::string& text) {
  TSoz w = wordFrom(text);
  MorfolojiTehlil(w);
  EXPECT_EQ(w.Oxunushlar.size(), 1u);
  const TSoz_SB& r = w.Oxunushlar.at(0);
  std::vector<std::string> suffixes;
  for (const TShekEn& s : r.EnShekilchiler) suffixes.push_back(s.Kod);
  // wordCode comes from the word and code from its reading, so the tables can show where they
  // differ. Suffix codes follow the order of EnShekilchiler.
  return {w.KodInf.Kod, r.KodInf.Kod, r.EnMetn, r.Kok, r.Metn, suffixes, r.Kateqoriyalar, r.Teqler};
}

TEST_F(Morphology, ReadingsOfWordsEndingsAndTokens) {
  EnAzTables tables;
  tables.standardSuffixes()
      .word("boy", "002000", "", "ins")
      .word("read", "001000", "fiz")
      .word("dog", "002000")
      .word("John", "002000", "", "ads")
      .word("carry", "001000")
      .word("wolf", "002000")
      .word("stop", "001000")
      .word("went", "001000010", "kec")
      .word("taken", "001000010")
      .install();
  struct Case {
    const char* text;
    Reading reading;
  };
  // For "carried" the stem "carri" is restored to "carry" (enMetn). kok is that form plus the raw
  // ending, "carryed". The nine-digit code appends the ending's "010" to carry's "001000".
  // "Smith's" has no entry yet reads as "002000084". "Zorg" falls to "000". Number and address
  // tokens get categories and tags with a leading space, and "1,000,000" comes out with spaces.
  const Case cases[] = {
      {"boy", {"002000", "002000", "boy", "boy", "boy", {}, "ins", ""}},
      {"Boy", {"002000", "002000", "Boy", "Boy", "Boy", {}, "ins", ""}},
      {"Dogs", {"002000", "002000", "Dog", "Dogs", "Dogs", {"083"}, "", ""}},
      {"reads", {"001000", "001000", "read", "reads", "reads", {"083"}, "", "fiz"}},
      {"carried", {"001000010", "001000010", "carry", "carryed", "carried", {"010"}, "", ""}},
      {"wolves", {"002000", "002000", "wolf", "wolfes", "wolves", {"083"}, "", ""}},
      {"stopped", {"001000010", "001000010", "stop", "stoped", "stopped", {"010"}, "", ""}},
      {"John's", {"002000084", "002000084", "John", "John's", "John's", {"084"}, "ads", ""}},
      {"Smith's", {"002000084", "002000084", "Smith", "Smith", "Smith", {"084"}, "", ""}},
      {"12:30", {"005001", "005001", "12:30", "12:30", "12:30", {}, " vxt", " bzy"}},
      {"12.05.2008", {"005001", "005001", "12.05.2008", "12.05.2008", "12.05.2008", {}, " dat", " bzy"}},
      {"1-3", {"006000", "006000", "1-3", "1-3", "1-3", {}, " srq", " bzy"}},
      {"1,000,000", {"006000", "006000", "1 000 000", "1 000 000", "1 000 000", {}, " srq", " bzy"}},
      {"www.x.com", {"002000", "002000", "www.x.com", "www.x.com", "www.x.com", {}, " emf", " bzy"}},
      {"C:\\x", {"002000", "002000", "C:\\x", "C:\\x", "C:\\x", {}, " emf", " bzy"}},
      {"Zorg", {"000", "000", "Zorg", "Zorg", "Zorg", {}, "", ""}},
  };
  for (const Case& c : cases) EXPECT_EQ(analysedMorphology(c.text), c.reading) << c.text;
}

TEST_F(Morphology, PastParticiplesAndIngFormsGetTheirHomonymTypes) {
  EnAzTables tables;
  // Types 201 and 203 carry the class strings "pp" and "ing", which a reading of that type copies
  // into SinifSetri.
  tables.standardSuffixes().word("went", "001000010", "kec").word("taken", "001000010")
      .word("make", "001000").homonymType(201, "pp").homonymType(203, "ing").install();
  TSoz taken = wordFrom("taken");
  MorfolojiTehlil(taken);
  EXPECT_EQ(taken.Oxunushlar[0].OmTip, 201);
  EXPECT_EQ(taken.Oxunushlar[0].KodInf.SinifSetri, "pp");
  TSoz went = wordFrom("went");
  MorfolojiTehlil(went);
  // "went" has the same code as "taken" and differs only by the tag "kec", and its reading gets
  // type 0.
  EXPECT_EQ(went.Oxunushlar[0].OmTip, 0);
  TSoz making = wordFrom("making");
  MorfolojiTehlil(making);
  // "mak"+"ing" restores "make", so the ending code "086" is appended to make's "001000". kok
  // joins form and ending as "makeing".
  EXPECT_EQ(making.KodInf.Kod, "001000086");
  EXPECT_EQ(making.Oxunushlar[0].Kok, "makeing");
  EXPECT_EQ(making.Oxunushlar[0].OmTip, 203);
}

TEST_F(Morphology, CodeRowsClassStringAndHomonymType) {
  EnAzTables tables;
  // Code rows are numbered in install order: book's own 002000 row is row 0 and its added 001000
  // row is row 1. The first row fills KodInf.
  tables.word("book", "002000", "", "ins").codeRow("001000", "fiz", "")
      .word("light", "002000").codeRow("004000")
      .homonymType(7, "1100000000000000000000000")
      .install();
  TSoz book = wordFrom("book");
  MorfolojiTehlil(book);
  const TSoz_SB& r = book.Oxunushlar[0];
  ASSERT_EQ(r.KodSetirleri.size(), 2u);
  EXPECT_EQ(r.KodSetirleri[0].SetirNomresi, EnAzTables::codeRowNumber(0));
  EXPECT_EQ(r.KodSetirleri[1].Sutun1, "001000");
  EXPECT_EQ(r.KodInf.KodId, EnAzTables::codeRowNumber(0));
  EXPECT_EQ(r.KodInf.Kod, "002000");
  EXPECT_EQ(r.OmTip, 7);
  EXPECT_EQ(r.KodInf.KodSutunlari1, "fiz");
  EXPECT_EQ(book.GirishNomresi, 1);

  TSoz light = wordFrom("light");
  MorfolojiTehlil(light);
  EXPECT_EQ(light.Oxunushlar[0].OmTip, 0);
  // "light" has classes 002 and 004, giving "0101" followed by zeros. No type lists that string,
  // so OmTip stays 0 and a warning names the word.
  EXPECT_EQ(light.Oxunushlar[0].KodInf.SinifSetri, "0101000000000000000000000");
  EXPECT_TRUE(logHas("XƏBƏRDARLIQ! light sözünün omonimlik tipi tapılmadı"));
}

// An entry whose code table holds no row has no reading to give: it is no word, and
// the reading is never filled from a row of another entry.
TEST_F(Morphology, AnEntryWithoutCodeRowsCountsAsNotFound) {
  EnAzTables tables;
  tables.word("cat", "002000").bareEntry("ghost").install();
  // set receives an output of the look-up; only the found or not-found result is checked.
  int set = -1;
  EXPECT_TRUE(SozuLugetdeTap("cat", set));
  EXPECT_FALSE(SozuLugetdeTap("ghost", set));
  TSoz ghost = wordFrom("ghost");
  MorfolojiTehlil(ghost);
  // The reading stays at code "000" with KodId 0 instead of taking a row of "cat".
  EXPECT_EQ(ghost.KodInf.Kod, "000");
  EXPECT_EQ(ghost.Oxunushlar[0].KodInf.KodId, 0);
}

TEST_F(Morphology, CodeNarrowsTheLookUp) {
  EnAzTables tables;
  tables.word("book", "002000").codeRow("001000", "fiz").install();
  TSoz w = wordFrom("book");
  // The code prefix "001" selects book's added verb row together with its tag. The prefix "004"
  // matches no row of the entry, so the call fails.
  EXPECT_TRUE(SozuTehlilEt(w, 0, "book", SuffixRow{}, "001"));
  EXPECT_EQ(w.Oxunushlar[0].KodInf.Kod, "001000");
  EXPECT_EQ(w.Oxunushlar[0].Teqler, "fiz");
  EXPECT_FALSE(SozuTehlilEt(w, 0, "book", SuffixRow{}, "004"));
  EXPECT_TRUE(CedveldeKodVar(tblAvtSozlukKod, 1, 2, "0010", "1"));
  EXPECT_FALSE(CedveldeKodVar(tblAvtSozlukKod, 1, 2, "004", "1"));
  EXPECT_FALSE(CedveldeKodVar(tblAvtSozlukKod, 1, 2, "", "2"));
}

// An ending whose class the entry lacks: "-s" of a verb falls back on the verb
// rows; a word of type 81 is read as an adverb; otherwise the ending is no ending
// of that word.
TEST_F(Morphology, EndingsThatTheEntryDoesNotTakeDirectly) {
  EnAzTables tables;
  tables.standardSuffixes()
      .word("fast", "004000", "", "", "", 81).codeRow("005000", "zrf")
      .word("run", "001000").codeRow("002000")
      .word("seem", "001000", "", "", "", 9)
      .word("gold", "006000")
      .homonymType(9, "0100000000000000000000000")
      .homonymType(81, "1000000000000000000000000")
      .install();
  TSoz fasts = wordFrom("fasts");
  MorfolojiTehlil(fasts);
  // The "-s" reading lands on fast's 005000 row, with that row's tag and type 0.
  EXPECT_EQ(fasts.KodInf.Kod, "005000");
  EXPECT_EQ(fasts.Oxunushlar[0].OmTip, 0);
  EXPECT_EQ(fasts.Oxunushlar[0].Teqler, "zrf");

  TSoz runs = wordFrom("runs");
  MorfolojiTehlil(runs);
  EXPECT_EQ(runs.KodInf.Kod, "002000");
  EXPECT_EQ(runs.Oxunushlar[0].KodInf.KodId, EnAzTables::codeRowNumber(3));

  // A type whose name does not begin with "1" keeps "-s" off the verb rows.
  TSoz seems = wordFrom("seems");
  MorfolojiTehlil(seems);
  EXPECT_EQ(seems.KodInf.Kod, "000");

  TSoz golds = wordFrom("golds");
  MorfolojiTehlil(golds);
  // "gold" has no verb row and no homonymy type, so "-s" fits no reading and the word gets "000".
  EXPECT_EQ(golds.KodInf.Kod, "000");
}

TEST_F(Morphology, EveryWordOfTheSentenceGetsOneReading) {
  EnAzTables tables;
  tables.word("boy", "002000").install();
  TCumle words = sentenceFrom("boy Zorg").Sozler;
  // Word 1 is given a second copy of its reading, so the check below shows the sentence pass
  // leaves one reading even where there were two.
  words[1].Oxunushlar.push_back(words[1].Oxunushlar[0]);
  CumleninMorfolojiTehlili(words);
  EXPECT_EQ(codesOf(words), (std::vector<std::string>{"002000", "000"}));
  EXPECT_EQ(words[1].Oxunushlar.size(), 1u);
}

}  // namespace
