/*
 * Tests two table-driven passes by installing a one-row pattern table per case and running the
 * pass through runFoldCases. A row's first field is a key of tokens for the candidate words,
 * ending in a verb token. Its second field lists places, which pick candidates by position, and
 * the possessive table adds a person field. Places that are not numbers or that fall outside the
 * candidates are passed over, and a clause that matches no row stays unchanged.
 */
#include "AnalyseAzClauseFixtures.h"
#include "ClausePassCases.h"

#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

class ClausePatterns : public AzEnEngineTest {};

// Flag string given to the verbs; with it the verb matches the 'FS[0]' key token, while the case
// without it matches a bare 'FS'.
const char* const kFlags = "0000000000";

// A pattern table with one row, installed for one case.
struct PatternCase {
  const char* what;
  // Rows for the installed table, each with as many strings as the fields argument of
  // runPatternCases.
  std::vector<std::vector<std::string>> rows;
  std::vector<ClauseWord> clause;
  std::vector<std::string> words, codes, english;
};

// Each case fills and installs its own rows before the pass runs, and is then checked as a single
// fold case with an empty third field.
void runPatternCases(vrn::TCommonTable& table, int fields, void (*pass)(kit::ClauseView&),
                     const std::vector<PatternCase>& cases) {
  for (const PatternCase& k : cases) {
    AzEnTables tables;
    tables.rows(table, fields, k.rows);
    tables.install();
    runFoldCases(pass, {{k.what, k.clause, {}, k.words, k.codes, k.english}});
  }
}

// Person 1 writes 'his/her/its #', person 2 'your #' and person 3 'their #' before the picked
// candidate's English, and drops its 053. An empty person drops only the 053, and person 7 does
// nothing. In the 'x 9 2' row, 'x' and '9' are skipped and place 2 picks 'kitabı', so 'evi' keeps
// 002053. An 'msh' key token needs an 080 word before it, and the particle 'axı' is removed even
// when nothing matches.
TEST_F(ClausePatterns, PossessiveDeterminers) {
  runPatternCases(vrn::tblAzEnTFTMub, 3, passes::possessiveDeterminers, {
      {"a hit gives the candidate its determiner and drops its 053",
       {{"053 FS[0]", "1", "1"}},
       {{"kitabı", "002053", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"kitabı", "oxudu"}, {"002", "001022"}, {"his/her/its #book", "read"}},
      {"the last person mark serves every further candidate",
       {{"053 053 FS[0]", "2 1", "3"}},
       {{"evi", "002053", "house"}, {"kitabı", "002053", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"evi", "kitabı", "oxudu"}, {"002", "002", "001022"}, {"their #house", "their #book", "read"}},
      {"an empty person field only takes the 053 off; a bad place is passed over",
       {{"053 053 FS[0]", "x 9 2", ""}},
       {{"evi", "002053", "house"}, {"kitabı", "002053", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"evi", "kitabı", "oxudu"}, {"002053", "002", "001022"}, {"house", "book", "read"}},
      {"another person mark changes nothing",
       {{"053 FS[0]", "1", "7"}},
       {{"kitabı", "002053", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"kitabı", "oxudu"}, {"002053", "001022"}, {"book", "read"}},
      {"a short flag string leaves the digit out of the token",
       {{"053 FS", "1", "2"}},
       {{"kitabı", "002053", "book"}, {"oxudu", "001022", "read"}},
       {"kitabı", "oxudu"}, {"002", "001022"}, {"your #book", "read"}},
      {"a closed gate builds no pattern; the particle still goes",
       {{"msh 053 FS[0]", "1", "1"}},
       {{"evim", "002086", "house"}, {"kitabı", "002053", "book"}, {"axı", "005", "after all"},
        {"oxudu", "001022", "read", "", kFlags}},
       {"evim", "kitabı", "oxudu"}, {"002086", "002053", "001022"}, {"house", "book", "read"}},
      {"the gate word before opens it",
       {{"080 msh 053 FS[0]", "1", "1"}},
       {{"mənim", "003080", "my"}, {"evim", "002086", "house"}, {"kitabı", "002053", "book"},
        {"oxudu", "001022", "read", "", kFlags}},
       {"mənim", "evim", "kitabı", "oxudu"}, {"003080", "002086", "002", "001022"},
       {"my", "house", "his/her/its #book", "read"}},
      {"a punctuated pronoun stands as a bare noun without its comma",
       {{"002 053 FS[0]", "1", "1"}},
       {{"özü", "003", "self", ","}, {"kitabı", "002053", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"özü", "kitabı", "oxudu"}, {"003", "002", "001022"}, {"self", "his/her/its #book", "read"}},
      {"a following conjunction puts a comma after the token",
       {{"053, 053 FS[0]", "1 2", "1"}},
       {{"kitabı", "002053", "book"}, {"və", "013", "and"}, {"evi", "002053", "house"},
        {"oxudu", "001022", "read", "", kFlags}},
       {"kitabı", "və", "evi", "oxudu"}, {"002", "013", "002", "001022"},
       {"his/her/its #book", "and", "his/her/its #house", "read"}},
      {"no row: nothing",
       {},
       {{"kitabı", "002053", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"kitabı", "oxudu"}, {"002053", "001022"}, {"book", "read"}},
  });
}

// A picked candidate's 053 becomes 074, or 074 is appended when the candidate has no 053. With
// places '2 9 1', the second and first candidates change and 9 is skipped. A comma-joined word
// before the token word changes along with it. After 'onun', a genitive 080 turns into 053. With
// no row, a 004 word that ends the clause after a verb becomes 002.
TEST_F(ClausePatterns, SuffixCodePatterns) {
  runPatternCases(vrn::tblAzEnTFT053to074, 2, passes::suffixCodePatterns, {
      {"a possessed candidate becomes an object",
       {{"053 FS[0]", "1"}},
       {{"kitabı", "002053", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"kitabı", "oxudu"}, {"002074", "001022"}, {"book", "read"}},
      {"a candidate without 053 gets 074 appended",
       {{"002 FS[0]", "1"}},
       {{"kitab", "002", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"kitab", "oxudu"}, {"002074", "001022"}, {"book", "read"}},
      {"places in the row's order; a place out of range passed over",
       {{"053 002 FS[0]", "2 9 1"}},
       {{"kitabı", "002053", "book"}, {"ev", "002", "house"}, {"oxudu", "001022", "read", "", kFlags}},
       {"kitabı", "ev", "oxudu"}, {"002074", "002074", "001022"}, {"book", "house", "read"}},
      {"a row naming no candidate changes nothing",
       {{"053 FS[0]", "9"}},
       {{"kitabı", "002053", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"kitabı", "oxudu"}, {"002053", "001022"}, {"book", "read"}},
      {"coordinated possessed words: the last has the token, a hit rewrites them all",
       {{"053 FS[0]", "1"}},
       {{"evi", "002053", "house", ","}, {"kitabı", "002053", "book"}, {"oxudu", "001022", "read", "", kFlags}},
       {"evi", "kitabı", "oxudu"}, {"002074", "002074", "001022"}, {"house", "book", "read"}},
      {"genitives after the anchor word read as possessed",
       {{form("onun") + " 080 FS[0]", "1"}},
       {{"onun", "003080", "his"}, {"kitabın", "002080", "book's"}, {"oxudu", "001022", "read", "", kFlags}},
       {"onun", "kitabın", "oxudu"}, {"003080", "002053", "001022"}, {"his", "book's", "read"}},
      {"a clause-final attribute after a verb is a noun",
       {},
       {{"gəlir", "001022", "comes", "", kFlags}, {"tez", "004", "early"}},
       {"gəlir", "tez"}, {"001022", "002"}, {"comes", "early"}},
      {"after a noun it stays",
       {},
       {{"ev", "002", "house"}, {"tez", "004", "early"}},
       {"ev", "tez"}, {"002", "004"}, {"house", "early"}},
  });
}

}  // namespace
}  // namespace azen::testing
