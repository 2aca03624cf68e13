// The tokenizer and the word routines of the sentence driver.
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "enaz/analysis/EnAzState.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

// Tests read and set the engine's State through this fixture, as the unknown-word tests below do
// with State.TapilmayanSozler.
class Words : public EnAzEngineTest {};

// What the tokenizer split off one word, in the order the fields are listed.
struct Token {
  std::string metn, opening, closing, openBracket, closeBracket, durgu, metn1, metn2;
  // The defaulted equality compares all eight strings field by field, so EXPECT_EQ on two token
  // vectors fails on any single differing field, and the operator<< below prints both sides.
  bool operator==(const Token&) const = default;
};
std::ostream& operator<<(std::ostream& os, const Token& t) {
  return os << "{" << t.metn << "|" << t.opening << "|" << t.closing << "|" << t.openBracket
            << "|" << t.closeBracket << "|" << t.durgu << "|" << t.metn1 << "|" << t.metn2 << "}";
}

// Fields left out default to empty, so tok("he") stands for a plain word with no quote, bracket,
// separator or side text.
Token tok(std::string metn, std::string opening = {}, std::string closing = {},
          std::string openBracket = {}, std::string closeBracket = {}, std::string durgu = {},
          std::string metn1 = {}, std::string metn2 = {}) {
  return {std::move(metn), std::move(opening), std::move(closing), std::move(openBracket),
          std::move(closeBracket), std::move(durgu), std::move(metn1), std::move(metn2)};
}

// Splits the text with SozleriAyir and checks, for every word, that its first reading mirrors the
// word and carries the untranslated defaults: result text "<Bazada yoxdur>", code "000", group -1
// and the reading ID equal to the word number. Only then is the first reading projected into a
// Token.
std::vector<Token> tokensOf(const std::string& text) {
  TCumle words;
  SozleriAyir(text, words);
  std::vector<Token> tokens;
  for (const TSoz& w : words) {
    // at(0) throws on a word with no reading, so the test fails instead of reading out of range.
    const TSoz_SB& r = w.Oxunushlar.at(0);
    EXPECT_EQ(w.Metn, r.Metn);
    EXPECT_EQ(r.EnMetn, r.Metn);
    EXPECT_EQ(w.NeticeMetni, "<Bazada yoxdur>");
    EXPECT_EQ(w.KodInf.Kod, "000");
    EXPECT_EQ(w.HemcinsQrup, -1);
    EXPECT_EQ(r.ID, w.Nomre);
    tokens.push_back({r.Metn, r.QrfInf.Dirnaq.AchanDirnaq, r.QrfInf.Dirnaq.BaglayanDirnaq,
                      r.QrfInf.Sarghi.AchanMoterize, r.QrfInf.Sarghi.BaglayanMoterize, r.Durgu,
                      r.QrfInf.Metn1, r.QrfInf.Metn2});
  }
  return tokens;
}

TEST_F(Words, SozleriAyirSplitsQuotesBracketsAndSeparators) {
  struct Case {
    std::string text;
    std::vector<Token> tokens;
  };
  // The cases pin the token rules. In "\"Hello,\" he said" the comma inside the quotes is recorded
  // both as durgu and as metn1. A single dash, a double dash and a trailing hyphen ("a-") all give
  // durgu "," with metn2 "--", while an inner hyphen keeps "well-known" whole. An apostrophe after
  // "students" stays in the word unless the word opened with a quote. Runs of blanks yield no
  // empty tokens.
  const Case cases[] = {
      {"\"Hello,\" he said",
       {tok("Hello", "\"", "\"", "", "", ",", ",", ""), tok("he"), tok("said")}},
      {"\"Hello\", he",
       {tok("Hello", "\"", "\"", "", "", ",", ",", ""), tok("he")}},
      {"(see below)", {tok("see", "", "", "(", ""), tok("below", "", "", "", ")")}},
      {"the students' books", {tok("the"), tok("students'"), tok("books")}},
      {"'students' books", {tok("students", "'", "'"), tok("books")}},
      {"'tis it'", {tok("tis", "'"), tok("it", "", "'")}},
      {"yes -- no", {tok("yes", "", "", "", "", ",", "", "--"), tok("no")}},
      {"yes - no", {tok("yes", "", "", "", "", ",", "", "--"), tok("no")}},
      {"well-known a-", {tok("well-known"), tok("a", "", "", "", "", ",", "", "--")}},
      {"(a), b", {tok("a", "", "", "(", ")", ",", ",", ""), tok("b")}},
      {"He said:'go'\"", {tok("He"), tok("said:'go", "", "'\"")}},
      {"  two   blanks ", {tok("two"), tok("blanks")}},
  };
  // Streaming the text names the failing case in the gtest message.
  for (const Case& c : cases) EXPECT_EQ(tokensOf(c.text), c.tokens) << c.text;
}

TEST_F(Words, ArticlesBecomeAMarkOnTheNextWord) {
  TCumle_2 s = sentenceFrom("\"a dog and the cat a");
  s.Sozler[0].Oxunushlar[0].QrfInf.Dirnaq.AchanDirnaq = "\"";
  s.Sozler[0].Oxunushlar[0].QrfInf.Sarghi.OnMetn = "before";
  s.Sozler[0].Oxunushlar[0].QrfInf.Sarghi.ArxaMetn = "after";
  s.Sozler[0].Oxunushlar[0].EnMetn = "a";
  // Each article is removed and marked on the next word: 1 for "a", 0 for none, 2 for "the". The
  // final "a" has no next word and stays. The quote of the removed "a" moves to "dog", and its
  // before and after texts join with a blank.
  ArtiklleriAyir(s);
  EXPECT_EQ(textOf(s.Sozler), "dog and cat a");
  const TSoz_SB& dog = s.Sozler[0].Oxunushlar[0];
  EXPECT_EQ(dog.Artikl, 1);
  EXPECT_EQ(dog.QrfInf.Dirnaq.AchanDirnaq, "\"");
  EXPECT_EQ(dog.QrfInf.Sarghi.OnMetn, "before after");
  EXPECT_EQ(s.Sozler[1].Oxunushlar[0].Artikl, 0);
  EXPECT_EQ(s.Sozler[2].Oxunushlar[0].Artikl, 2);
}

TEST_F(Words, SaidAndANameChangePlacesOnlyInATwoWordSentence) {
  TCumle_2 s = sentenceFrom("Said John");
  s.Sozler[1].Oxunushlar[0].Kateqoriyalar = " ins ads";
  // The swap happens only with exactly two words and " ads" among the second word's categories, so
  // the three-word sentence and "it" stay in order.
  SaidIleAdinYeriniDeyish(s);
  EXPECT_EQ(textOf(s.Sozler), "John Said");

  TCumle_2 three = sentenceFrom("said John today");
  three.Sozler[1].Oxunushlar[0].Kateqoriyalar = " ads";
  SaidIleAdinYeriniDeyish(three);
  EXPECT_EQ(textOf(three.Sozler), "said John today");

  TCumle_2 notName = sentenceFrom("said it");
  SaidIleAdinYeriniDeyish(notName);
  EXPECT_EQ(textOf(notName.Sozler), "said it");
}

TEST_F(Words, EveryWordGetsItsLeafCombinationRow) {
  TCumle_2 s = sentenceFrom("boy reads books");
  s.Sozler[2].Oxunushlar.push_back(s.Sozler[2].Oxunushlar[0]);
  // Builds one row per word, with ID equal to the word index and Nov 0. Every reading of the word
  // gets IDler {index}, including the reading copied onto "books".
  BirleshmeMassivleriniQur(s);
  ASSERT_EQ(s.Birleshmeler.Birleshmeler1.size(), 3u);
  for (int i = 0; i < 3; ++i) {
    const TBirleshme1& row = s.Birleshmeler.Birleshmeler1[static_cast<std::size_t>(i)];
    EXPECT_EQ(row.ID, i);
    EXPECT_EQ(row.Nov, 0);
    for (const TSoz_SB& r : s.Sozler[static_cast<std::size_t>(i)].Oxunushlar)
      EXPECT_EQ(r.IDler, intarray{i});
  }
}

TEST_F(Words, UnknownWordsBecomeNamesAndAreListedButNumbersAreNot) {
  TCumle_2 s = sentenceFrom("Zorg 1,5 boy", {"000", "000", "002000"});
  s.Sozler[0].KodInf.KodId = 7;
  // "Zorg" has code "000" and becomes a name: code "002000", KodId reset from 7 to 0, its own text
  // as result and tag " bzy" on its reading. "1,5" keeps "000" and stays out of the list.
  TapilmayanSozleriQeydEt(s.Sozler);
  const TSoz& zorg = s.Sozler[0];
  EXPECT_EQ(zorg.KodInf.Kod, "002000");
  EXPECT_EQ(zorg.KodInf.KodId, 0);
  EXPECT_EQ(zorg.NeticeMetni, "Zorg");
  EXPECT_EQ(zorg.Oxunushlar[0].KodInf.Kod, "002000");
  EXPECT_EQ(zorg.Oxunushlar[0].Teqler, " bzy");
  EXPECT_EQ(s.Sozler[1].KodInf.Kod, "000");
  EXPECT_EQ(State.TapilmayanSozler, std::vector<std::u16string>{u"Zorg"});
}

TEST_F(Words, TheListOfUnknownWordsGathersItsQuotesInFront) {
  TCumle_2 s = sentenceFrom("Zorg 12 Blip boy Quux", {"000", "000", "000", "002000", "000"});
  // Each unknown word appears quoted. The number 12 and the known "boy" are skipped. A sentence
  // with no unknown word gives the empty string.
  EXPECT_EQ(TapilmayanSozlerinSiyahisi(s), "\"\"\"Zorg\" ,\"Blip\" ,\"Quux\"");
  EXPECT_EQ(TapilmayanSozlerinSiyahisi(sentenceFrom("boy", {"002000"})), "");
}

TEST_F(Words, ParticiplesAfterHavingAndBeingTakeTheirCodes) {
  struct Case {
    std::string text;
    std::vector<std::string> codes;
    std::string after;
    std::string code;
  };
  const Case cases[] = {
      {"having been taken", {"001000", "001500", "001000010"}, "taken", "001925"},
      {"having taken", {"001000", "001000010"}, "taken", "001924"},
      {"being taken", {"001000", "001000010"}, "taken", "001923"},
      {"was taken", {"001000", "001000010"}, "was taken", "001000010"},
  };
  for (const Case& c : cases) {
    TCumle_2 s = sentenceFrom(c.text, c.codes);
    // "having been", "having" and "being" are removed and set the participle code to 001925,
    // 001924 or 001923 on both the word and its reading. After "was" the text and the code stay
    // unchanged.
    FeliSifetleriTap(s);
    EXPECT_EQ(textOf(s.Sozler), c.after) << c.text;
    EXPECT_EQ(s.Sozler.back().KodInf.Kod, c.code) << c.text;
    EXPECT_EQ(s.Sozler.back().Oxunushlar[0].KodInf.Kod, c.code) << c.text;
  }
}

TEST_F(Words, BareVerbAfterAVerbIsABareInfinitive) {
  struct Case {
    std::string text;
    std::vector<std::string> codes;
    std::string lastCode;
  };
  const Case cases[] = {
      {"let go", {"001000", "001000"}, "001901"},
      {"help me go", {"001000", "003201", "001000"}, "001901"},
      {"boy go", {"002000", "001000"}, "001000"},
  };
  for (const Case& c : cases) {
    TCumle_2 s = sentenceFrom(c.text, c.codes);
    // A bare verb ("001000") right after a verb, or after a verb and a "003201" word, becomes
    // "001901". After the noun "boy" it keeps its code.
    BirleshmeMassivleriniQur(s);
    TosuzMesder(s);
    EXPECT_EQ(s.Sozler.back().KodInf.Kod, c.lastCode) << c.text;
    EXPECT_EQ(s.Sozler.back().Oxunushlar[0].KodInf.Kod, c.lastCode) << c.text;
  }
  TCumle_2 comma = sentenceFrom("stop, go", {"001000", "001000"});
  comma.Sozler[0].Oxunushlar[0].Durgu = ",";
  // A comma after the first verb, or the tag " ftb" on the second word, keeps the code at
  // "001000".
  TosuzMesder(comma);
  EXPECT_EQ(comma.Sozler[1].KodInf.Kod, "001000");
  TCumle_2 tagged = sentenceFrom("let go", {"001000", "001000"});
  tagged.Sozler[1].Oxunushlar[0].Teqler = " ftb";
  TosuzMesder(tagged);
  EXPECT_EQ(tagged.Sozler[1].KodInf.Kod, "001000");
}

}  // namespace
