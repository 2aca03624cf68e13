#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

// The outputs of one word-form analysis.
struct Analysis {
  std::string stem;
  std::string english;
  std::string gloss, mark, stemClass, flags, flags2, present, past, participle, ingForm, last;
  int dictIndex = -7;
  std::string suffixMark;
};

Analysis analyse(std::string_view word) {
  Analysis a;
  std::u16string english = u"(untouched)";
  a.gloss = a.mark = a.stemClass = "(untouched)";
  std::string stem = "(untouched)";
  AnalyseWordForm(view(word), english, a.gloss, a.mark, a.stemClass, a.flags, a.flags2, a.present,
                  a.past, a.participle, a.ingForm, a.last, a.dictIndex, stem);
  a.stem = stem == "(untouched)" ? stem : formUtf8(stem);
  a.english = utf8(english);
  a.suffixMark = State.FirstSuffixMark;
  return a;
}

class WordForms : public AzEnEngineTest {
protected:
  void SetUp() override {
    AzEnEngineTest::SetUp();
    tables_.word({.stem = "kitab", .stemClass = "002", .english = "book"})
        .word({.stem = "kitabxana", .stemClass = "002", .english = "library"})
        .word({.stem = "oxu", .stemClass = "001", .english = "read*", .past = "read"})
        .word({.stem = "ad", .stemClass = "002", .english = "name", .flags = "0000001000"})
        .word({.stem = "yaz", .stemClass = "002", .english = "summer", .mark = "*"})
        .homonym({.stem = "yaz", .stemClass = "001", .english = "write*", .gloss = "yazmaq"})
        .word({.stem = "gəz", .stemClass = "001", .english = "walk*"})
        .word({.stem = "gə", .stemClass = "002", .english = "ge"})
        .word({.stem = "bura", .stemClass = "005079", .english = "here"})
        .word({.stem = "10", .stemClass = "006", .english = "ten", .gloss = "on"})
        .word({.stem = "su", .stemClass = "002", .english = "water", .flags = "01"})
        .word({.stem = "al", .stemClass = "001", .english = "take*"})
        .word({.stem = "alma", .stemClass = "002", .english = "apple"})
        .suffix("yur", "011", "f")
        .suffix("madı", "037016", "f")
        // One form, two chains: the verb's past first, the copula's past after a noun.
        .suffix("dı", "016", "f")
        .suffix("dı", "032016", "i")
        .suffix("nı", "074", "i")
        .suffix("ya", "003", "i")
        .suffix("ır", "011", "f")
        .suffix("lar", "004", "i")
        .suffix("da", "079", "i")
        .suffix("zda", "079", "i")
        .suffix("ın", "036053", "i")
        .suffix("ları", "044053", "i");
    tables_.install();
  }
  AzEnTables tables_;
};

TEST_F(WordForms, LongestStemWhoseSuffixesParseAndAgree) {
  struct Case {
    const char* word;
    const char* stem;
    const char* stemClass;
    const char* english;
    const char* suffixMark;
  };
  const Case cases[] = {
      {"kitab", "kitab", "002", "book", "(untouched)"},     // whole word, no parse
      {"kitablar", "kitab", "002", "book", "i"},
      {"kitabxana", "kitabxana", "002", "library", "(untouched)"},
      {"kitabxanada", "kitabxana", "002", "library", "i"},   // longest stem first
      {"oxuyur", "oxu", "001", "read*", "f"},
      {"Oxuyur", "Oxu", "001", "read*", "f"},               // the stem as cut from the word
      {"ad", "ad", "002", "name", "(untouched)"},           // found bare ...
      {"yazır", "yaz", "001", "write*", "f"},               // a homonym of the verb class
      {"yazlar", "yaz", "002", "summer", "i"},              // the noun itself
      {"gəzda", "gə", "002", "ge", "i"},                    // "gəz" is a verb: a shorter stem
      {"burada", "bura", "005079", "here", "i"},            // a long class needs no agreement
      {"buraır", "bura", "005079", "here", "f"},
  };
  for (const Case& c : cases) {
    State.FirstSuffixMark = "(untouched)";
    const Analysis a = analyse(c.word);
    EXPECT_EQ(a.stem, c.stem) << c.word;
    EXPECT_EQ(a.stemClass, c.stemClass) << c.word;
    EXPECT_EQ(a.english, c.english) << c.word;
    EXPECT_EQ(a.suffixMark, c.suffixMark) << c.word;
    EXPECT_EQ(a.flags.size(), 11u) << c.word;
    EXPECT_EQ(a.dictIndex, 0) << c.word;
  }
}

TEST_F(WordForms, FieldsOfTheMainEntryAndOfTheHomonym) {
  Analysis a = analyse("oxuyur");
  EXPECT_EQ(a.gloss, "  [ " + form("oxu") + " ]");
  EXPECT_EQ(a.flags, "00000000001");
  EXPECT_EQ(a.flags2, "00000");
  EXPECT_EQ(a.past, "read");
  a = analyse("yazır");
  EXPECT_EQ(a.gloss, "  [ " + form("yazmaq") + " ]");
  EXPECT_EQ(a.mark, "");
}

TEST_F(WordForms, UnknownWords) {
  struct Case {
    const char* word;
    const char* why;
  };
  const Case cases[] = {
      {"x", "one letter, tried once"},
      {"adlar", "the stem takes no suffixes"},
      {"kitabqq", "the rest has no parse"},
      {"gəzlar", "a verb stem with a noun suffix, and no shorter stem parses"},
      {"şəhər", "no entry at all"},
      {"11", "a number no dictionary has"},
  };
  for (const Case& c : cases) {
    UnknownWords.clear();
    const Analysis a = analyse(c.word);
    SCOPED_TRACE(c.why);
    EXPECT_EQ(a.stemClass, "002") << c.word;
    EXPECT_EQ(a.flags, "1000000000") << c.word;
    EXPECT_EQ(a.flags2, "00000") << c.word;
    EXPECT_EQ(a.mark, "") << c.word;
    EXPECT_EQ(a.english, c.word) << c.word;  // real letters, not their form bytes
    EXPECT_EQ(a.stem, c.word) << c.word;
    ASSERT_EQ(UnknownWords.size(), 1u) << c.word;
    EXPECT_EQ(utf8(UnknownWords[0]), c.word);
  }
}

TEST_F(WordForms, AWordNotStartingWithALetterIsLookedUpWhole) {
  const Analysis a = analyse("10");
  EXPECT_EQ(a.english, "ten");
  EXPECT_EQ(a.stem, "10");
  EXPECT_EQ(a.stemClass, "006");
  EXPECT_EQ(a.gloss, "  [ " + form("on") + " ]");
  EXPECT_TRUE(UnknownWords.empty());
}

TEST_F(WordForms, AnEmptyWordAssignsNothing) {
  const Analysis a = analyse("");
  EXPECT_EQ(a.stem, "(untouched)");
  EXPECT_EQ(a.english, "(untouched)");
  EXPECT_EQ(a.dictIndex, -7);
}

TEST_F(WordForms, AVeryLongWordEnds) {
  // A stem the dictionary knows followed by a long rest without a parse.
  std::string word = "kitab";
  for (int i = 0; i < 20000; ++i) word += "q";
  const Analysis a = analyse(word);
  EXPECT_EQ(a.stemClass, "002");
  EXPECT_EQ(a.flags, "1000000000");
}

TEST_F(WordForms, LookUpInDomainsRefusesASuffixedStemThatTakesNone) {
  int index = -1;
  EXPECT_TRUE(LookUpInDomains(form("ad"), index, ""));
  EXPECT_EQ(index, 0);
  index = -1;
  EXPECT_FALSE(LookUpInDomains(form("ad"), index, form("lar")));
  EXPECT_EQ(index, 0);  // the set that had the stem
  // A flag string too short to hold the digit: the stem takes suffixes.
  EXPECT_TRUE(LookUpInDomains(form("su"), index, form("lar")));
  index = -1;
  EXPECT_FALSE(LookUpInDomains(form("yox"), index, ""));
  EXPECT_EQ(index, -1);
}

TEST_F(WordForms, ParseSuffixChain) {
  struct Case {
    const char* rest;
    const char* codes;
    const char* firstMark;
  };
  const Case cases[] = {
      {"", "", ""},
      {"lar", "004", "i"},
      {"-lar", "004", "i"},
      {"LAR", "004", "i"},
      {"ları", "044074", "i"},     // the chain rewritten
      {"ın", "036053", "i"},
      {"dı", "016", "f"},          // without a stem class the first reading
      // Only a whole chain of the table: rows are never strung together.
      {"larda", "***", ""},
      {"yurlar", "***", ""},
      {"larq", "***", ""},
      {"q", "***", ""},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ParseSuffixChain(form(c.rest)), c.codes) << c.rest;
    EXPECT_EQ(State.FirstSuffixMark, c.firstMark) << c.rest;
  }
  // A stem class picks the reading of its own class where the form has one.
  EXPECT_EQ(ParseSuffixChain(form("dı"), "002"), "032016");
  EXPECT_EQ(State.FirstSuffixMark, "i");
  EXPECT_EQ(ParseSuffixChain(form("dı"), "001"), "016");
  EXPECT_EQ(ParseSuffixChain(form("lar"), "001"), "004");
  EXPECT_EQ(State.FirstSuffixMark, "i");
}

TEST_F(WordForms, AStemTakesTheSecondReadingOfASuffixOnlyWhenNoStemTakesTheFirst) {
  struct Case {
    const char* word;
    const char* stem;
    const char* english;
  };
  const Case cases[] = {
      {"almadı", "al", "take*"},   // al + -madı before alma + -dı
      {"kitabdı", "kitab", "book"},  // no stem reads -dı as a verb past: the copula's
      {"oxudı", "oxu", "read*"},
  };
  for (const Case& c : cases) {
    const Analysis a = analyse(c.word);
    EXPECT_EQ(a.stem, c.stem) << c.word;
    EXPECT_EQ(a.english, c.english) << c.word;
  }
  // A string of suffix rows is no chain: the word stays unknown.
  UnknownWords.clear();
  EXPECT_EQ(analyse("almanıyada").stemClass, "002");
  EXPECT_EQ(UnknownWords.size(), 1u);
}

struct NumberCase {
  const char* text;
  bool number;
};
constexpr NumberCase kNumberCases[] = {
    // A sign alone is no number ("5 + 5 = 10").
    {"", false},      {"+", false},     {"-", false},     {"12", true},   {"-12", true},
    {"1.5", true},    {"1,5", true},    {"1/2", true},    {"1.2.3", false}, {"12/", false},
    {"/2", false},    {".5", false},    {"1.5,2", false}, {"1a", false},  {"+-1", false},
};

TEST(AzEnNumbers, AzEnIsNumber) {
  for (const NumberCase& c : kNumberCases)
    EXPECT_EQ(AzEnIsNumber(c.text), c.number) << '"' << c.text << '"';
}

struct CommaCase {
  const char* in;
  const char* out;
};
constexpr CommaCase kCommaCases[] = {
    {"1,5 kq", "1,5 kq"},         {"a, b", "a, b"},         {"a,b", "a, b"},
    {"1,2,3", "1, 2, 3"},         {"x,", "x,"},             {"3,5,a", "3, 5, a"},
    {"ev,1,5", "ev, 1, 5"},       {",5", ", 5"},             {"a,,b", "a, , b"},
    // A decimal comma after group dots, before an ending, after a mark stays.
    {"1.321,17 kq", "1.321,17 kq"}, {"3,5-də", "3,5-də"},    {"a=3,5|b", "a=3,5|b"},
    {"1.32,17", "1.32, 17"},
};

TEST(AzEnNumbers, ProtectNumberCommas) {
  for (const CommaCase& c : kCommaCases) {
    std::u16string text = u16(c.in);
    ProtectNumberCommas(text);
    EXPECT_EQ(utf8(text), c.out) << c.in;
  }
}

}  // namespace
}  // namespace azen::testing
