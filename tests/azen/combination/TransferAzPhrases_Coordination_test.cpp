/*
 * Checks the coordination passes that gather listed or joined words of a clause into one slot:
 * comma lists of caseless words, comma joins, joins around the joining word və coded 013, joins
 * looked up in the code-pair table, and pairs around a hyphen. Each test lists cases of a starting
 * clause and the words, codes and English expected after one call of a pass, and hands them with
 * the pass to runStepCases. Tests that need codes for words inside multiword groups set edgeCodes
 * first. Table-driven tests install their rows in an AzEnTables before the cases run.
 */
#include "LaterRulesTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

// Adds nothing to LaterRulesTest and only groups the coordination cases under one name.
class CoordinationPassesTest : public LaterRulesTest {};

// Three words coded 002, each of the first two ending in a comma, fold into the first slot as
// "alma, armud, gilas" with English "apple, pear, cherry" and keep code 002. A list of two before
// a bare verb coded 001 is left, and a word coded 002003 carries a case and stops the list.
TEST_F(CoordinationPassesTest, CommaListsOfCaselessWords) {
  const std::vector<StepCase> cases = {
      {"a list of three becomes one slot",
       {{"alma", "002", "apple", ","}, {"armud", "002", "pear", ","}, {"gilas", "002", "cherry"},
        {"al", "001011", "buy"}},
       {"alma, armud, gilas", "al"}, {"002", "001011"}, {"apple, pear, cherry", "buy"},
       {"", ""}},
      {"a clause ending in a bare verb keeps its lists",
       {{"alma", "002", "apple", ","}, {"armud", "002", "pear"}, {"al", "001", "buy"}},
       {"alma", "armud", "al"}, {"002", "002", "001"}, {"apple", "pear", "buy"}},
      {"a word with a case is no member",
       {{"alma", "002", "apple", ","}, {"evə", "002003", "home"}}, {"alma", "evə"},
       {"002", "002003"}, {"apple", "home"}},
  };
  runStepCases(cases, comb::commaListPass);
}

TEST_F(CoordinationPassesTest, CommaJoins) {
  // Gives words at the edges of the multiword groups below their own codes. məktəbə matches the
  // 002003 of evə, and gedir ends a group coded 001011, which lets those groups be compared with
  // the single word before them.
  edgeCodes = {{"məktəbə", "002003"}, {"gedir", "001011"}};
  // In the first case the English keeps "to" only on the first verb, giving "to read [4H], write
  // [4H]", and bracketed slots are never dropped. Later cases show that a shared word goes only as
  // a whole word: "into" keeps its "to" while "run to the" becomes "run the", and a double blank
  // removes nothing.
  const std::vector<StepCase> cases = {
      {"like verbs drop the words they share, case slots stay",
       {{"oxu", "001011", "to read [4H]", ","}, {"yaz", "001011", "to write [4H]"}},
       {"oxu, yaz"}, {"001011"}, {"to read [4H], write [4H]"}},
      {"a case slot shared in the middle stays",
       {{"ver", "001", "to give [3H] [4H]", ","}, {"göndər", "001", "to send [3H] [4H]"}},
       {"ver, göndər"}, {"001"}, {"to give [3H] [4H], send [3H] [4H]"}},
      {"a blank after a blank is no word to remove",
       {{"qaç", "001", "run  x", ","}, {"get", "001", "walk  fast y"}}, {"qaç, get"}, {"001"},
       {"run  x, walk  fast y"}},
      {"a shared word stays where it ends a longer word",
       {{"get", "001", "to go x", ","}, {"qaç", "001", "run into the"}}, {"get, qaç"}, {"001"},
       {"to go x, run into the"}},
      {"and goes where it stands as a word",
       {{"get", "001", "to go x", ","}, {"qaç", "001", "run to the"}}, {"get, qaç"}, {"001"},
       {"to go x, run the"}},
      {"a plural and a bare noun are like members",
       {{"evlər", "002004", "houses", ","}, {"bağ", "002", "garden"}}, {"evlər, bağ"},
       {"002"}, {"houses, garden"}},
      {"a member before a group that starts with a like word",
       {{"evə", "002003", "to house", ","}, {"məktəbə gedən", "004", "going to school"}},
       {"evə , məktəbə gedən"}, {"004"}, {"to house , going to school"}},
      {"a group ending in a verb comes first",
       {{"evə", "002003", "home", ","}, {"məktəbə gedir", "001011", "goes to school"}},
       {"məktəbə gedir , evə"}, {"001011"}, {"goes to school , home"}},
      {"an unlike single word is left",
       {{"evə", "002003", "home", ","}, {"gedir", "001011", "goes"}}, {"evə", "gedir"},
       {"002003", "001011"}, {"home", "goes"}},
  };
  runStepCases(cases, comb::commaJoinPass);
}

TEST_F(CoordinationPassesTest, JoiningWords) {
  // As in the comma joins, məktəbə and gedir get codes so the groups that begin or end with them
  // can be compared with evə.
  edgeCodes = {{"məktəbə", "002003"}, {"gedir", "001011"}};
  // Like the comma joins, but the members stand on both sides of və in one slot. The shared lead
  // "will" leaves the second verb, giving "will go and come", and a group ending in a verb is
  // moved in front of the single word.
  const std::vector<StepCase> cases = {
      {"like verbs: the common lead goes from the second",
       {{"gedəcək", "001", "will go"}, {"və", "013", "and"}, {"gələcək", "001", "will come"}},
       {"gedəcək və gələcək"}, {"001"}, {"will go and come"}},
      {"unlike, before a group with a like first word",
       {{"evə", "002003", "home"}, {"və", "013", "and"}, {"məktəbə gedən", "004", "going"}},
       {"evə və məktəbə gedən"}, {"004"}, {"home and going"}},
      {"unlike, before a group ending in a verb: the group first",
       {{"evə", "002003", "home"}, {"və", "013", "and"}, {"məktəbə gedir", "001011", "goes"}},
       {"məktəbə gedir və evə"}, {"001011"}, {"goes and home"}},
      {"unlike single words are left",
       {{"evə", "002003", "home"}, {"və", "013", "and"}, {"gedir", "001011", "goes"}},
       {"evə", "və", "gedir"}, {"002003", "013", "001011"}, {"home", "and", "goes"}},
  };
  runStepCases(cases, comb::joiningWordPass);
}

TEST_F(CoordinationPassesTest, JoiningWordsByThePairTable) {
  AzEnTables tables;
  // The row key "002 004" gives the codes of the two members in order, and the joined word takes
  // the last two columns together, so "ev və böyük" becomes 002004. The reversed pair 004 then 002
  // has no row and stays as three words.
  tables.rows(vrn::tblAzEnTsbSon, 4, {{"002 004", "", "002", "004"}}).install();
  const std::vector<StepCase> cases = {
      {"a pair the table knows",
       {{"ev", "002", "house"}, {"və", "013", "and"}, {"böyük", "004", "big"}},
       {"ev və böyük"}, {"002004"}, {"house and big"}},
      {"a pair it does not know",
       {{"böyük", "004", "big"}, {"və", "013", "and"}, {"ev", "002", "house"}},
       {"böyük", "və", "ev"}, {"004", "013", "002"}, {"big", "and", "house"}},
  };
  runStepCases(cases, comb::joiningWordTablePass);
}

TEST_F(CoordinationPassesTest, HyphenPairs) {
  AzEnTables tables;
  // Gives code 002086 the function word "my" and code 004 the function word "the".
  tables.rows(vrn::tblAzEnAzin, 4, {{"002086", "my", "", ""}, {"004", "the", "", ""}}).install();
  // A word coded 002086 is shown as "my city" and its code is cut to 002. Two attributes coded 004
  // each get "the", but a second attribute coded 004032 blocks the function words. An attribute
  // next to an adverb coded 005 is not joined.
  const std::vector<StepCase> cases = {
      {"a range of names",
       {{"Bakı", "002", "Baku"}, {"-", "011", "-"}, {"Gəncə", "002", "Ganja"}},
       {"Bakı - Gəncə"}, {"002"}, {"Baku - Ganja"}},
      {"a possessive code goes after its function word was looked up",
       {{"Bakı", "002", "Baku"}, {"və", "013", "and"}, {"şəhərim", "002086", "city"}},
       {"Bakı və şəhərim"}, {"002"}, {"Baku and my city"}},
      {"attributes, the second a predicate: no function words",
       {{"az", "004", "little"}, {"-", "011", "-"}, {"çox", "004032", "much"}},
       {"az - çox"}, {"004032"}, {"little - much"}},
      {"attributes get their function words",
       {{"az", "004", "little"}, {"-", "011", "-"}, {"çox", "004", "much"}}, {"az - çox"},
       {"004"}, {"the little - the much"}},
      {"an attribute and an adverb are left",
       {{"az", "004", "little"}, {"-", "011", "-"}, {"tez", "005", "soon"}},
       {"az", "-", "tez"}, {"004", "011", "005"}, {"little", "-", "soon"}},
  };
  runStepCases(cases, comb::hyphenPass);
}

}  // namespace
}  // namespace azen::testing
