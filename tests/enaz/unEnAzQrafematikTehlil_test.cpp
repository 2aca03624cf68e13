// Graphematic analysis: the token tests and the six passes.
#include "enaz/analysis/unEnAzQrafematikTehlil.h"

#include "EnAzBuilders.h"
#include "OmonimFixture.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

// Adds nothing to EnAzEngineTest; tests that depend on dictionary lookups install their own tables
// through EnAzTables before they analyse a sentence.
class Graphematics : public EnAzEngineTest {};

using Test = bool (*)(std::string_view);
// One row of the table-driven token checks. The name is stored next to the function pointer
// because a pointer would print only as an address in the failure message.
struct TokenCase {
  const char* name;
  Test test;
  const char* token;
  bool holds;
};

TEST_F(Graphematics, TokenTests) {
  EnAzTables tables;
  // "smithy" is stored without the name categories that "Smith" has. Below, "J.Smithy" is refused
  // while the absent "J.Zorgson" is accepted, so the initial-and-surname test refuses a dictionary
  // word that lacks those categories and does not require every surname to be in the dictionary.
  tables.word("Smith", "002000", "", "ins ads").word("smithy", "002000").install();
  // The rows fix the boundaries: "24:60" passes but "25:00" and seconds of 61 fail; a lone sign,
  // an empty token and a trailing point fail; two different separators in one decimal fail; "1,23"
  // has a short group and is not a grouped number; a year of 3001 and a day of 0 fail the date
  // test; "FILE.TXT" in capitals and a forward-slash drive path are not file paths.
  const TokenCase cases[] = {
      {"IsDigitString", IsDigitString, "123", true},
      {"IsDigitString", IsDigitString, "-12", true},
      {"IsDigitString", IsDigitString, "+", false},
      {"IsDigitString", IsDigitString, "", false},
      {"IsDigitString", IsDigitString, "1a", false},
      {"IsDecimalNumber", IsDecimalNumber, "3.5", true},
      {"IsDecimalNumber", IsDecimalNumber, "-3,5", true},
      {"IsDecimalNumber", IsDecimalNumber, "1/2", true},
      {"IsDecimalNumber", IsDecimalNumber, "3.", false},
      {"IsDecimalNumber", IsDecimalNumber, "1.2.3", false},
      {"IsDecimalNumber", IsDecimalNumber, "1.2,3", false},
      {"IsGroupedNumber", IsGroupedNumber, "1,234,567", true},
      {"IsGroupedNumber", IsGroupedNumber, "ab,123", true},
      {"IsGroupedNumber", IsGroupedNumber, "-1.234", true},
      {"IsGroupedNumber", IsGroupedNumber, "12345", false},
      {"IsGroupedNumber", IsGroupedNumber, "1,23", false},
      {"IsNumberToken", IsNumberToken, "1,234,567", true},
      {"IsNumberToken", IsNumberToken, "", false},
      {"IsTime", IsTime, "12:30", true},
      {"IsTime", IsTime, "24:60", true},
      {"IsTime", IsTime, "25:00", false},
      {"IsTime", IsTime, "10:20:61", false},
      {"IsTime", IsTime, "10:20:30", true},
      {"IsTime", IsTime, "10:", false},
      {"IsTime", IsTime, "1:2:3:4", false},
      {"IsDate", IsDate, "12.05.2008", true},
      {"IsDate", IsDate, "2008-05-12", true},
      {"IsDate", IsDate, "12/05/2008", true},
      {"IsDate", IsDate, "12\\05\\2008", true},
      {"IsDate", IsDate, "31.13.2008", false},
      {"IsDate", IsDate, "0.05.2008", false},
      {"IsDate", IsDate, "12.05.3001", false},
      {"IsDate", IsDate, "12.05", false},
      {"IsInitials", IsInitials, "J.", true},
      {"IsInitials", IsInitials, "J.R.", true},
      {"IsInitials", IsInitials, "j.", false},
      {"IsInitials", IsInitials, "JR.", false},
      {"IsInitialAndSurname", IsInitialAndSurname, "J.Smith", true},
      {"IsInitialAndSurname", IsInitialAndSurname, "J.Zorgson", true},
      {"IsInitialAndSurname", IsInitialAndSurname, "J.Smithy", false},
      {"IsInitialAndSurname", IsInitialAndSurname, "J.R.Smith", false},
      {"IsInitialAndSurname", IsInitialAndSurname, "J.smith", false},
      {"IsInitialsAndSurname", IsInitialsAndSurname, "J.R.Smith", true},
      {"IsInitialsAndSurname", IsInitialsAndSurname, "J.R.SMITH", false},
      {"IsUrlOrEmail", IsUrlOrEmail, "www.x.az", true},
      {"IsUrlOrEmail", IsUrlOrEmail, "http://x", true},
      {"IsUrlOrEmail", IsUrlOrEmail, "a@b.az", true},
      {"IsUrlOrEmail", IsUrlOrEmail, "a@b", false},
      {"IsFilePath", IsFilePath, "C:\\dir", true},
      {"IsFilePath", IsFilePath, "file.txt", true},
      {"IsFilePath", IsFilePath, "FILE.TXT", false},
      {"IsFilePath", IsFilePath, "C:/dir", false},
      {"IsLatinText", IsLatinText, "don't \"go\" well-known", true},
      {"IsLatinText", IsLatinText, "go2", false},
  };
  // EXPECT keeps going after a failure, and the streamed name and token show which row broke, so
  // one bad row does not hide the rest.
  for (const TokenCase& c : cases) EXPECT_EQ(c.test(c.token), c.holds) << c.name << " " << c.token;

  // RangeKind classifies by what stands on both sides of the hyphen: 1 for two numbers (plain or
  // decimal), 3 for two times and 2 for two dates. It gives 0 for letters, for a time followed by
  // a plain number, for an empty left half and for a token with no hyphen.
  const std::pair<const char*, int> ranges[] = {
      {"1-3", 1}, {"1.5-2,5", 1}, {"12:00-13:30", 3}, {"12.05.2008-13.05.2008", 2},
      {"a-b", 0}, {"12:00-3", 0}, {"-3", 0},          {"13", 0}};
  for (const auto& [token, kind] : ranges) EXPECT_EQ(RangeKind(token), kind) << token;
  // Positions are one-based and 0 means not found. In "well-known-x" the first hyphen is the fifth
  // character, so the first mark is taken. In "and/or" the slash is the fourth character.
  EXPECT_EQ(HyphenPos("well-known-x"), 5);
  EXPECT_EQ(SlashPos("and/or"), 4);
  EXPECT_EQ(HyphenPos("none"), 0);
}

// A sentence analysed by morphology, as the graphematic passes receive it.
TCumle_2 analysedSentence(std::string_view text) {
  // Dictionary codes and categories come from morphology. The graphematic passes below then see
  // words that already have their readings.
  TCumle_2 s = sentenceFrom(text);
  CumleninMorfolojiTehlili(s.Sozler);
  return s;
}

TEST_F(Graphematics, InitialsJoinTheSurname) {
  EnAzTables tables;
  tables.word("Smith", "002000", "", "ins ads").install();
  TCumle_2 known = analysedSentence("J. Smith came");
  // A surname found in the dictionary with the name categories makes AdSoyad keep all three words.
  // The first word's reading becomes type 2 with text "#" and QSSBIndeksi 0. That points to a new
  // expression whose text is "J. #1" and whose first element carries "J. Smith".
  AdSoyad(known, known.QSSBler);
  ASSERT_EQ(textOf(known.Sozler), "J. Smith came");
  const TSoz_SB& r = known.Sozler[0].Oxunushlar[0];
  EXPECT_EQ(r.Nov, 2);
  EXPECT_EQ(r.EnMetn, "#");
  ASSERT_EQ(known.QSSBler.size(), 1u);
  EXPECT_EQ(known.QSSBler[0].Metn, "J. #1");
  EXPECT_EQ(known.QSSBler[0].Sozler.at(0).Metn, "J. Smith");
  EXPECT_EQ(r.QSSBIndeksi, 0);

  TCumle_2 unknown = analysedSentence("J.R. Smithson came");
  // An unknown capitalised surname after two initials takes the other route. The word itself gets
  // code "002000" and the name categories, and no expression is recorded.
  AdSoyad(unknown, unknown.QSSBler);
  ASSERT_EQ(textOf(unknown.Sozler), "J.R. Smithson came");
  EXPECT_EQ(unknown.Sozler[0].KodInf.Kod, "002000");
  EXPECT_TRUE(Tapilir(unknown.Sozler[0].Oxunushlar[0].Kateqoriyalar, "ins ads"));
  EXPECT_TRUE(unknown.QSSBler.empty());
}

TEST_F(Graphematics, CapitalisedUnknownWordsBecomeNamesOrAbbreviations) {
  struct Case {
    const char* word;
    int nameTokens;
  };
  // The prefixed shapes Mc, Mac, O' and El still count as a single capitalised word. Small
  // letters, a capital inside the word or a digit get no name tag. Counting the occurrences also
  // catches a tag added twice.
  const Case cases[] = {{"Zorg", 1}, {"McZorg", 1}, {"MacZorg", 1}, {"O'Zorg", 1},
                        {"ElZorg", 1}, {"zorg", 0}, {"ZoRg", 0},   {"Zo2g", 0}};
  for (const Case& c : cases) {
    TCumle_2 s = analysedSentence(std::string("x ") + c.word);
    // The second word's letter case is classified before AdSoyad runs, and the expectations depend
    // on that order.
    SozBoyukHerfleYazilma(s.Sozler[1], 1);
    AdSoyad(s, s.QSSBler);
    const std::string& cats = s.Sozler[1].Oxunushlar[0].Kateqoriyalar;
    int n = 0;
    for (std::size_t p = cats.find("ins ads"); p != std::string::npos; p = cats.find("ins ads", p + 1)) ++n;
    EXPECT_EQ(n, c.nameTokens) << c.word << " [" << cats << "]";
  }
  TCumle_2 nato = analysedSentence("x NATO");
  BoyukHerfleYazilma(nato);
  AdSoyad(nato, nato.QSSBler);
  // An unknown all-capitals word, after the sentence-wide case pass, ends with exactly the
  // category " abr" and no name tag.
  EXPECT_EQ(nato.Sozler[1].Oxunushlar[0].Kateqoriyalar, " abr");
}

TEST_F(Graphematics, HyphenatedWordsJoinOrSplit) {
  EnAzTables tables;
  // "re-" and "-like" are stored with their hyphen, and "wellknown" is stored without it. This
  // lets the cases tell a joined word, a prefix or suffix half that keeps its hyphen, and a plain
  // split apart.
  tables.word("wellknown", "004000").word("re-", "009000", "prf").word("enter", "001000")
      .word("-like", "004000").word("red", "004000").word("blue", "004000").install();
  struct Case {
    const char* text;
    const char* after;
    std::vector<std::string> codes;
  };
  // "bird" is not in the dictionary and keeps code "000" while "-like" is found. "red/blue" stays
  // one word with code "002000". A three-part word splits at each hyphen.
  const Case cases[] = {
      {"well-known", "wellknown", {"004000"}},
      {"re-enter", "re- enter", {"009000", "001000"}},
      {"bird-like", "bird -like", {"000", "004000"}},
      {"red-blue", "red blue", {"004000", "004000"}},
      // Words joined by a slash stay one word, translated side by side.
      {"red/blue", "red/blue", {"002000"}},
      {"red-blue-red", "red blue red", {"004000", "004000", "004000"}},
      // A word that is joined, or that cannot be split, does not keep the words after
      // it from being split.
      {"well-known red-blue", "wellknown red blue", {"004000", "004000", "004000"}},
      {"-x red-blue", "-x red blue", {"000", "004000", "004000"}},
  };
  // Each case starts from a fresh morphologically analysed sentence, so nothing carries over from
  // one split to the next.
  for (const Case& c : cases) {
    TCumle_2 s = analysedSentence(c.text);
    SplitHyphenatedWords(s);
    EXPECT_EQ(textOf(s.Sozler), c.after) << c.text;
    EXPECT_EQ(codesOf(s.Sozler), c.codes) << c.text;
  }
  // The parts share out what stood around the word.
  TCumle_2 s = analysedSentence("red-blue");
  // The quotes and the comma are placed on the single reading before the split, so the assertions
  // below show how they are shared between the two parts.
  auto& q = s.Sozler[0].Oxunushlar[0];
  q.QrfInf.Dirnaq.AchanDirnaq = "\"";
  q.QrfInf.Dirnaq.BaglayanDirnaq = "\"";
  q.Durgu = ",";
  SplitHyphenatedWords(s);
  ASSERT_EQ(s.Sozler.size(), 2u);
  const TSoz_SB& left = s.Sozler[0].Oxunushlar[0];
  const TSoz_SB& right = s.Sozler[1].Oxunushlar[0];
  // The opening quote stays on the left part and the hyphen is recorded in its Metn3. The closing
  // quote and the comma move to the right part. The parts get different Nomre values, so later
  // stages can tell them apart.
  EXPECT_EQ(left.QrfInf.Dirnaq.AchanDirnaq, "\"");
  EXPECT_EQ(left.QrfInf.Dirnaq.BaglayanDirnaq, "");
  EXPECT_EQ(left.QrfInf.Metn3, "-");
  EXPECT_EQ(left.Durgu, "");
  EXPECT_EQ(right.QrfInf.Dirnaq.BaglayanDirnaq, "\"");
  EXPECT_EQ(right.Durgu, ",");
  EXPECT_NE(s.Sozler[0].Nomre, s.Sozler[1].Nomre);
}

TEST_F(Graphematics, LetterCaseClasses) {
  struct Case {
    const char* text;
    std::vector<TReg> regs;
  };
  // The expected classes: the sentence's first word, the pronoun "I", mixed case and digits are
  // free (rSerbest); a capital word inside the sentence is rBkicik; all-capitals words in
  // all-capitals text are rBoyuk.
  const Case cases[] = {
      {"The boy reads", {rSerbest, rKicik, rKicik}},
      {"I saw Tom", {rSerbest, rKicik, rBkicik}},
      {"READ THE BOOK", {rBoyuk, rBoyuk, rBoyuk}},
      {"mixed CaSe 12", {rKicik, rSerbest, rSerbest}},
      {"x \xE9t\xE9", {rSerbest, rSerbest}},
  };
  for (const Case& c : cases) {
    TCumle_2 s = sentenceFrom(c.text);
    BoyukHerfleYazilma(s);
    // The TReg values are converted to ints so the two vectors compare as ints and print when they
    // differ.
    std::vector<int> regs, expected(c.regs.begin(), c.regs.end());
    for (const TSoz& w : s.Sozler) regs.push_back(w.Oxunushlar[0].QrfInf.Reg);
    EXPECT_EQ(regs, expected) << c.text;
  }
}

// The capitals test reads the headword of the dictionary: a word the dictionary
// writes in capitals is free in mixed text and in capitals among capitals.
TEST_F(Graphematics, CapitalsHeadwordMakesTheWordFree) {
  EnAzTables tables;
  // "NATO" is stored in capitals and "plan" in small letters, so the dictionary headword decides
  // the outcome rather than the text's own letters.
  tables.word("NATO", "002000").word("plan", "002000").install();
  TCumle_2 s = analysedSentence("the NATO plan");
  BoyukHerfleYazilma(s);
  // In mixed text the headword in capitals makes "NATO" free. Among capitals it stays rBoyuk. The
  // small-letter headword of "plan" keeps rKicik.
  EXPECT_EQ(s.Sozler[1].Oxunushlar[0].QrfInf.Reg, rSerbest);
  TCumle_2 caps = analysedSentence("THE NATO PLAN");
  BoyukHerfleYazilma(caps);
  EXPECT_EQ(caps.Sozler[1].Oxunushlar[0].QrfInf.Reg, rBoyuk);
  // A headword in small letters keeps the word's own class.
  TCumle_2 small = analysedSentence("x plan y");
  BoyukHerfleYazilma(small);
  EXPECT_EQ(static_cast<int>(small.Sozler[1].Oxunushlar[0].QrfInf.Reg), rKicik);
}

TEST_F(Graphematics, YearsAndPercentages) {
  TCumle_2 s = analysedSentence("1999 3000 2008 199 12% x% 1,5%");
  // Every code is set to "000" first, so the percentage pass's effect shows as a code change.
  // "12%" and "1,5%" become "006000", and "12%" keeps its English text. "x%" stays "000". "zil"
  // goes to 1999 and 2008 but not to 3000 or the three-digit 199.
  for (TSoz& w : s.Sozler) w.KodInf.Kod = "000";
  MarkYearNumbers(s);
  MarkPercentages(s);
  std::vector<std::string> cats;
  for (const TSoz& w : s.Sozler) cats.push_back(w.Oxunushlar[0].Kateqoriyalar);
  EXPECT_EQ(cats[0].find("zil") != std::string::npos, true);
  EXPECT_EQ(cats[1].find("zil") != std::string::npos, false);
  EXPECT_EQ(cats[2].find("zil") != std::string::npos, true);
  EXPECT_EQ(cats[3].find("zil") != std::string::npos, false);
  EXPECT_EQ(codesOf(s.Sozler)[4], "006000");
  EXPECT_EQ(codesOf(s.Sozler)[5], "000");
  EXPECT_EQ(codesOf(s.Sozler)[6], "006000");
  EXPECT_EQ(s.Sozler[4].Oxunushlar[0].EnMetn, "12%");
}

TEST_F(Graphematics, QuotedPassagesCollapseIntoOneWord) {
  TCumle_2 s = sentenceFrom("He read \"the old man\", then");
  TCumle words;
  // Quotes as the tokenizer splits them.
  for (TSoz& w : s.Sozler) {
    TSoz_SB& r = w.Oxunushlar[0];
    if (w.Metn.front() == '"') {
      r.QrfInf.Dirnaq.AchanDirnaq = "\"";
      w.Metn = r.Metn = w.Metn.substr(1);
    }
    if (w.Metn.ends_with("\",")) {
      r.QrfInf.Dirnaq.BaglayanDirnaq = "\"";
      r.Durgu = ",";
      w.Metn = r.Metn = w.Metn.substr(0, w.Metn.size() - 2);
    }
  }
  CollapseQuotedPassages(s);
  // The three quoted words fold into one word printed as "...". Its reading keeps the passage text
  // with the last word's comma, categories "adx", code "002000", and the closing quote and comma
  // taken from the last word.
  ASSERT_EQ(textOf(s.Sozler), "He read \"...\" then");
  const TSoz_SB& r = s.Sozler[2].Oxunushlar[0];
  EXPECT_EQ(r.QrfInf.Dirnaq.DirnaqMetni, "the old man,");
  EXPECT_EQ(r.Kateqoriyalar, "adx");
  EXPECT_EQ(r.KodInf.Kod, "002000");
  EXPECT_EQ(r.QrfInf.Dirnaq.BaglayanDirnaq, "\"");
  EXPECT_EQ(r.Durgu, ",");

  // A whole sentence in quotes stays as it is.
  TCumle_2 whole = sentenceFrom("a b");
  // The quotes span the whole sentence here, so nothing folds. The first word is still marked as
  // opening a multi-word passage (Bayraq 2) and its Eded 1 names the closing word.
  whole.Sozler[0].Oxunushlar[0].QrfInf.Dirnaq.AchanDirnaq = "\"";
  whole.Sozler[1].Oxunushlar[0].QrfInf.Dirnaq.BaglayanDirnaq = "\"";
  CollapseQuotedPassages(whole);
  EXPECT_EQ(textOf(whole.Sozler), "a b");
  EXPECT_EQ(whole.Sozler[0].Oxunushlar[0].QrfInf.Dirnaq.Bayraq, 2);
  EXPECT_EQ(whole.Sozler[0].Oxunushlar[0].QrfInf.Dirnaq.Eded, 1);
}

// Quotes split off the words as the tokenizer does it: a leading double quote or
// apostrophe opens, a trailing "'\"", double quote or apostrophe closes.
TCumle_2 quotedSentence(const char* text) {
  TCumle_2 s = sentenceFrom(text);
  for (TSoz& w : s.Sozler) {
    Quotation& d = w.Oxunushlar[0].QrfInf.Dirnaq;
    if (w.Metn.front() == '"' || w.Metn.front() == '\'') {
      d.AchanDirnaq = w.Metn.substr(0, 1);
      w.Metn.erase(0, 1);
    }
    // Two-mark closings are tried first. "'\"" and "\"'" are taken whole, before a single-mark
    // closing can match only their last character.
    for (const char* closing : {"'\"", "\"'", "\"", "'"}) {
      if (!w.Metn.ends_with(closing)) continue;
      d.BaglayanDirnaq = closing;
      w.Metn.resize(w.Metn.size() - d.BaglayanDirnaq.size());
      break;
    }
    w.Oxunushlar[0].Metn = w.Metn;
  }
  return s;
}

// Every word decides whether it opens a quotation: a passage in apostrophes is found
// also in a sentence that holds a passage in double quotes.
TEST_F(Graphematics, EachWordOpensItsOwnKindOfQuotation) {
  struct Case {
    const char* text;
    // From the cases: Bayraq 1 marks a one-word quotation and Bayraq 2 marks a word inside a
    // multi-word passage, with Eded the index of the passage's closing word. Both words of the
    // nested passage carry 2 and closing index 4.
    std::vector<std::pair<int, int>> marks;  // per word: flag, closing word (-1 none)
  };
  const Case cases[] = {
      {"He said \"yes\" and 'no way' today",
       {{0, -1}, {0, -1}, {1, -1}, {0, -1}, {2, 5}, {0, -1}, {0, -1}}},
      {"'Yes' and \"no way\" then", {{1, -1}, {0, -1}, {2, 3}, {0, -1}, {0, -1}}},
      // An apostrophe passage nested in a double one closes both with "'\"".
      {"He read \"a 'good book'\" then", {{0, -1}, {0, -1}, {2, 4}, {2, 4}, {0, -1}, {0, -1}}},
      // And a double one nested in an apostrophe passage with "\"'".
      {"I 'never \"4\"' worked", {{0, -1}, {2, 2}, {1, -1}, {0, -1}}},
  };
  for (const Case& c : cases) {
    TCumle_2 s = quotedSentence(c.text);
    FindQuotedPassages(s.Sozler);
    std::vector<std::pair<int, int>> marks;
    for (const TSoz& w : s.Sozler) {
      const Quotation& d = w.Oxunushlar[0].QrfInf.Dirnaq;
      marks.emplace_back(d.Bayraq, d.Bayraq == 2 ? d.Eded : -1);
    }
    EXPECT_EQ(marks, c.marks) << c.text;
  }
  TCumle_2 both = quotedSentence("He said \"yes\" and 'no way' today");
  // Only the two-word apostrophe passage folds into "..." and keeps "no way" as its text. The
  // one-word quotation "yes" stays a word of its own.
  CollapseQuotedPassages(both);
  EXPECT_EQ(textOf(both.Sozler), "He said yes and \"...\" today");
  EXPECT_EQ(both.Sozler[4].Oxunushlar[0].QrfInf.Dirnaq.DirnaqMetni, "no way");
}

// A quotation whose opening and closing words satisfy the rule features of the two
// kept-quotation categories stays in the sentence; the closing word gets a comma.
TEST_F(Graphematics, QuotationsNamedByRulesStayUnfolded) {
  // Each call builds a fresh sentence because CollapseQuotedPassages changes the sentence it is
  // given.
  auto quoted = [] {
    TCumle_2 s = sentenceFrom("He said \"go home\" then",
                              {"003000", "001000", "001000", "002000", "005000"});
    s.Sozler[2].Oxunushlar[0].QrfInf.Dirnaq.AchanDirnaq = "\"";
    s.Sozler[3].Oxunushlar[0].QrfInf.Dirnaq.BaglayanDirnaq = "\"";
    for (TSoz& w : s.Sozler) {
      std::erase(w.Metn, '"');
      w.Oxunushlar[0].Metn = w.Metn;
    }
    return s;
  };
  ElametleriTemizle();
  // Opening word a verb (class 0), closing word a noun (class 3): both must hold.
  storeRule(ruleLine(9001, 171, 0, "2~0~0~0~001"));
  TCumle_2 kept = quoted();
  CollapseQuotedPassages(kept);
  EXPECT_EQ(textOf(kept.Sozler), "He said \"...\" then") << "one feature alone folds the quotation";

  // With the closing word's rule (category 172) also stored, the quotation stays in the sentence
  // and its closing word "home" gets a comma.
  storeRule(ruleLine(9002, 172, 3, "2~0~0~0~002"));
  kept = quoted();
  CollapseQuotedPassages(kept);
  EXPECT_EQ(textOf(kept.Sozler), "He said go home then");
  EXPECT_EQ(kept.Sozler[3].Oxunushlar[0].Durgu, ",");
  ElametleriTemizle();
}

TEST_F(Graphematics, QrafematikTehlilRunsItsPassesInOrder) {
  EnAzTables tables;
  tables.word("red", "004000").word("blue", "004000").install();
  TCumle_2 s = analysedSentence("Red-blue 1999 5%");
  // The expectations pin the order of the passes. The hyphen split comes before letter case, so
  // "Red", now the first part, is free and "blue" is small. The year and percentage passes still
  // mark "1999" and "5%".
  QrafematikTehlil(s);
  EXPECT_EQ(textOf(s.Sozler), "Red blue 1999 5%");
  // Split first, then letter case over the parts: the sentence's first word is free.
  EXPECT_EQ(s.Sozler[0].Oxunushlar[0].QrfInf.Reg, rSerbest);
  EXPECT_EQ(s.Sozler[1].Oxunushlar[0].QrfInf.Reg, rKicik);
  EXPECT_TRUE(Tapilir(s.Sozler[2].Oxunushlar[0].Kateqoriyalar, "zil"));
  EXPECT_EQ(s.Sozler[3].KodInf.Kod, "006000");
}

}  // namespace
