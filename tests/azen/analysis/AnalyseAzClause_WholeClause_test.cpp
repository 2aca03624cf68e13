/*
 * Runs whole clauses through analyseClause with a small fake dictionary and verb-form table. The
 * tests check the slot forms, codes and English that result, that clauses at the word limit run to
 * the end, and that unusual table numbers or marker-like user text do not stop the run. The
 * WholeClauses fixture installs the table in SetUp after the base SetUp, and keeps the
 * FakeDictionary as a member so it is live throughout each test. The helpers en, clauseText and
 * expectCompleteRun read the shared arrays that analyseClause fills, in slots 1 to
 * ClauseWordCount.
 */
#include "ClausePassCases.h"

#include "azen/AzEnState.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

// A small dictionary and verb-form table for whole clauses.
class WholeClauses : public AzEnEngineTest {
protected:
  void SetUp() override {
    AzEnEngineTest::SetUp();
    // Keys can carry suffix codes after the verb's own codes, so "oxudular", coded "001061004",
    // matches the "they mub" row with kind P1 rather than the plain 001061 row.
    tables_.rows(vrn::tblAzEnAzin, 4,
                 {{"001011", "he/she/it mub", "s", ""},
                  {"001061", "he/she/it mub", "P1", ""},
                  {"001061004", "they mub", "P1", ""},
                  {"001011004", "they mub", "6", ""},
                  {"002004", "", "s", ""},
                  {"002004053", "", "s", ""},
                  {"002004074", "", "s", ""}});
    tables_.install();
  }
  AzEnTables tables_;
  // The first list holds words as (form, class, English) and the second holds suffixes as (form,
  // codes). A compound suffix such as "dular" maps to two code groups, "061004".
  FakeDictionary dictionary_{{{"oğlan", "002", "boy"},
                              {"kitab", "002", "book"},
                              {"oxu", "001", "read"},
                              {"alma", "002", "apple"},
                              {"armud", "002", "pear"},
                              {"ev", "002", "house"},
                              {"qapı", "002", "door"},
                              {"bu", "004", "this"},
                              {"böyük", "004", "big"},
                              {"qırmızı", "004", "red"},
                              {"işlə", "001", "work"},
                              {"oyna", "001", "play"},
                              {"gözlə", "001", "wait"},
                              {"tez", "005", "quickly"},
                              {"və", "013", "and"}},
                             {{"lar", "004"}, {"lər", "004"}, {"yır", "011"}, {"ın", "080"}, {"in", "080"},
                              {"ı", "053"}, {"sı", "053"}, {"yur", "011"}, {"ir", "011"},
                              {"dı", "061"}, {"di", "061"}, {"dır", "032"}, {"dür", "032"}, {"ə", "003"},
                              {"ları", "004074"}, {"dular", "061004"}}};
};

// Slot 0 is skipped; words sit in slots 1 to ClauseWordCount.
std::vector<std::string> en() {
  std::vector<std::string> out;
  for (int i = 1; i <= ClauseWordCount; ++i) out.push_back(tidyEnglish(i));
  return out;
}

TEST_F(WholeClauses, ClausesFromWordsToVerbForms) {
  struct Case {
    const char* clause;
    std::vector<std::string> words, codes, english;
  };
  // The clause can have fewer slots than words. In "Bu kitablar böyükdür", "bu" folds into "these
  // books". In "O evə getdi", "getdi" is not in the dictionary and stays as it is, with the class
  // "002".
  const Case cases[] = {
      {"Oğlan kitab oxuyur", {"Oğlan", "kitab", "oxuyur"}, {"002", "002", "001011"},
       {"the boy", "a book", "he/she/it mub reads"}},
      {"Bu kitablar böyükdür", {"kitablar", "böyükdür"}, {"002004", "004032"}, {"these books", "big"}},
      {"Evin qapısı qırmızıdır", {"Evin", "qapısı", "qırmızıdır"}, {"002080", "002053", "004032"},
       {"house", "door", "red"}},
      {"Oğlan 3 alma gözlədi", {"Oğlan", "3 alma", "gözlədi"}, {"002", "002", "001061"},
       {"the boy", "3 apples", "he/she/it mub waited"}},
      {"Oğlan tez işlədi", {"Oğlan", "tez", "işlədi"}, {"002", "005", "001061"},
       {"the boy", "quickly", "he/she/it mub worked"}},
      {"O evə getdi", {"evə", "getdi"}, {"002003", "002"}, {"that house", "getdi"}},
      {"Qırmızı alma və böyük armud", {"alma", "və", "armud"}, {"002", "013", "002"},
       {"the red apple", "and", "big pear"}},
      {"Oğlanlar kitabları oxudular", {"Oğlanlar", "kitabları", "oxudular"}, {"002004", "002004074", "001061004"},
       {"the boys", "books", "they mub readed"}},
      {"Bu kitab", {"kitab"}, {"002"}, {"this book"}},
      // The verb without -lar agrees with its plural subject.
      {"Oğlanlar oynayır", {"Oğlanlar", "oynayır"}, {"002004", "001011004"}, {"the boys", "they mub play*"}},
  };
  for (const Case& k : cases) {
    analyseClause(k.clause);
    EXPECT_EQ(clauseWords(), k.words) << k.clause;
    EXPECT_EQ(clauseCodes(), k.codes) << k.clause;
    EXPECT_EQ(en(), k.english) << k.clause;
    // Every clause is expected to leave the same SuffixCodeNumbers, which expectCompleteRun treats
    // as the sign that the last passes ran.
    EXPECT_EQ(State.SuffixCodeNumbers, "080|2 003|3 074|4 036|4 079|5 005|6") << k.clause;
  }
}

// The word forms and English of the clause in one text.
std::string clauseText() {
  std::string text;
  for (int i = 1; i <= ClauseWordCount; ++i) text += viewUtf8(ClauseWords[i]) + " " + utf8(ClauseEn[i]) + " ";
  return text;
}

// The analysis ran to its last passes: the verb forms set the suffix code numbers.
void expectCompleteRun(const std::string& clause) {
  // The string is cleared first, so a value left over from an earlier clause cannot satisfy the
  // check.
  State.SuffixCodeNumbers.clear();
  EXPECT_NO_THROW(analyseClause(clause)) << clause.substr(0, 60);
  EXPECT_EQ(State.SuffixCodeNumbers, "080|2 003|3 074|4 036|4 079|5 005|6") << clause.substr(0, 60);
  EXPECT_GE(ClauseWordCount, 1);
  EXPECT_LE(ClauseWordCount, passes::kMaxClauseWords);
}

TEST_F(WholeClauses, ClausesOfTheFullLengthRunToTheEnd) {
  // Each clause is built from kMaxClauseWords - 1 cycled tokens plus "oxuyur", so it has exactly
  // the maximum word count. The second cycle mixes numbers, an ordinal, a demonstrative and a bare
  // comma.
  const std::vector<std::string> cycles[] = {
      {"ev"},
      {"evin", "qapı", "qapısı", "3", "alma", "bu", "kitablar", "böyük", "və", "tez", "oxuyur", "o", "1",
       "3-cü", "evə", ","},
  };
  for (const std::vector<std::string>& cycle : cycles) {
    std::string clause;
    for (int k = 0; k < passes::kMaxClauseWords - 1; ++k) clause += cycle[k % cycle.size()] + " ";
    clause += "oxuyur";
    expectCompleteRun(clause);
  }
  // The last word of a clause of only nouns and its verb keeps its verb form.
  std::string clause;
  // Every slot before the verb holds the noun "ev"; the ASSERT stops the test if the clause did
  // not fill all the slots.
  for (int k = 0; k < passes::kMaxClauseWords - 1; ++k) clause += "ev ";
  analyseClause(clause + "oxuyur");
  ASSERT_EQ(ClauseWordCount, passes::kMaxClauseWords);
  EXPECT_EQ(tidyEnglish(ClauseWordCount), "he/she/it mub reads");
}

TEST_F(WholeClauses, MalformedTableNumbersLeaveTheClauseWhole) {
  // Each value is placed in the number column of a TFTBS row; the verb-form row beside it uses the
  // template "*mub*", the kind P9 and the replacement "{s}".
  const char* const places[] = {"x", "0", "-1", "99", "", "1 x 9 0", "١"};
  for (const char* place : places) {
    AzEnTables tables;
    tables.rows(vrn::tblAzEnTFTBS, 2, {{form("özümüzün") + " 002 002 F[0]", place}});
    tables.rows(vrn::tblAzEnAzin, 4, {{"001011", "*mub*", "P9", "{s}"}, {"002", "", "s", ""}});
    tables.install();
    // Failures are labelled with the value under test.
    SCOPED_TRACE(place);
    expectCompleteRun("özümüzün kitab oxuyur");
  }
}

TEST_F(WholeClauses, MarkerStringsInUserTextStayText) {
  // The clause contains strings such as zrf, mdl, {s}, [4H] and a code string, which the passes
  // use as markers inside the English, as well as ordinary words.
  const std::string clause = "# zrf kitab [4H] ^{x}^ &&&&&& kitab{s} mdl STRF | (+) * 001011 our # oxuyur";
  expectCompleteRun(clause);
  const std::string text = clauseText();
  // Each marker only has to appear somewhere in the forms or the English of the whole clause, not
  // in any particular slot.
  for (const char* marker : {"zrf", "[4H]", "^{x}^", "{s}", "mdl", "STRF", "(+)", "001011"})
    EXPECT_NE(text.find(marker), std::string::npos) << marker << " in " << text;
}

}  // namespace
}  // namespace azen::testing
