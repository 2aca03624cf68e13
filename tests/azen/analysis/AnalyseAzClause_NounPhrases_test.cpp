/*
 * Checks the noun-phrase passes on small clauses: numbers, attributes and demonstratives, genitive
 * chains, comma and conjunction grouping, plurals and infinitives, relative clauses and articles.
 * Most tests feed tables of cases to runPassCases. Each case gives input words, the expected
 * words, codes and English, and optionally a setup before the pass and a check after it. A pass
 * usually merges a modifier into the slot of the word it modifies, fills the "#" or "STRF" place
 * in that English or prefixes it, and recodes the slot. GroupCommaLists is called directly with
 * the first and last word of a range.
 */
#include "ClausePassCases.h"

#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

// Some setups set coordination marks, which live outside the clause.
class ClauseNounPhrases : public AzEnEngineTest {
protected:
  // The marks are cleared before the base teardown, so a mark set in one test cannot reach a later
  // one.
  void TearDown() override {
    passes::clearCoordinationMarks();
    AzEnEngineTest::TearDown();
  }
};

// Two ten-digit flag strings that differ only in the first digit. The cases that join "10" to
// "than" or "5" to "dəfə" put kFlags1 on the number.
const std::string kFlags0 = "0000000000";
const std::string kFlags1 = "1000000000";

// Before an attribute, a number keeps the attribute's slot and gives code 006 and "5 big"; a comma
// after the attribute stops this. "5-dən 10" gives "10 than 5", and "5-ə yaxın" gives " about 5".
// An ordinal recodes its head to 004, as in "the 3rd class". Before "nömrəli" or "saylı" the
// number takes its English ordinal suffix: 11 takes "th", 22 "nd", 1 "st".
TEST_F(ClauseNounPhrases, Numbers) {
  // The chain "a və b və c" gives two slots, "red and green" then "green and blue"; the middle
  // attribute is used again to fill the slot emptied by the first merge. A comma between
  // attributes gives "red, green". A number fills the "#" in an adverb's or noun's English. The
  // word "bir" is dropped before its noun. A digit 1 stays in its own slot, except before a
  // possessed noun, which it joins without pluralising.
  const auto pass = passes::nounPhraseNumbers;
  // A number before a possessed noun (002053) makes it counted, 002004053, with plural English
  // "-(the) 3 books". A plural noun keeps 002004 and its singular English. A bare noun with no
  // irregular plural stays apart from the number, as does any noun after a number ending in a
  // comma.
  runPassCases({
      {"a number moves before its attribute and joins it", pass,
       {{"böyük", "004", "big", "", kFlags0}, {"5", "006", "5", "", kFlags0}},
       {"böyük"}, {"006"}, {"5 big"}},
      {"a comma after the attribute stops the exchange", pass,
       {{"böyük", "004", "big", ","}, {"5", "006", "5"}},
       {"böyük", "5"}, {"004", "006"}, {"big", "5"}},
      {"than", pass,
       {{"5-dən", "006005", "5"}, {"10", "006", "10", "", kFlags1}},
       {"5-dən 10"}, {"006"}, {"10 than 5"}},
      {"about", pass,
       {{"5-ə", "006003", "5"}, {"yaxın", "004", "near"}}, {"5-ə yaxın"}, {"006"}, {" about 5"}},
      {"an ordinal before its head word", pass,
       {{"3-cü", "006072", "3rd"}, {"sinif", "002", "class"}}, {"sinif"}, {"004"}, {"the 3rd class"}},
      {"numbered: 11 takes th", pass,
       {{"11", "006", "11"}, {"nömrəli", "004", "numbered"}}, {"11 nömrəli"}, {"004"}, {"the 11th"}},
      {"numbered: 22 and 1", pass,
       {{"22", "006", "22"}, {"saylı", "004", "x"}, {"ev", "002", "house", ","}, {"1", "006", "1"},
        {"nömrəli", "004", "x"}},
       {"22 saylı", "ev", "1 nömrəli"}, {"004", "002", "004"}, {"the 22nd", "house", "the 1st"}},
      {"an ordinal suffix alone", pass, {{"5-ci", "006072", "the 5th"}}, {"5-ci"}, {"004"}, {"the 5th"}},
      {"attributes and conjunctions: the emptied slot is filled again", pass,
       {{"a", "004", "red"}, {"və", "013", "and"}, {"b", "004", "green"}, {"və", "013", "and"},
        {"c", "004", "blue"}},
       {"a və b", " və c"}, {"004", "004"}, {"red and green", "green and blue"}},
      {"two attributes with a comma", pass,
       {{"a", "004", "red", ","}, {"b", "004", "green"}}, {"a, b"}, {"004"}, {"red, green"}},
      {"a number into the slot of an adverb", pass,
       {{"5", "006", "5", "", kFlags1}, {"dəfə", "005", "# times"}}, {"5 dəfə"}, {"005"}, {"5 times"}},
      {"an attribute into a noun's slot", pass,
       {{"qırmızı", "004", "red"}, {"kitab", "002", "the # book"}},
       {"qırmızı kitab"}, {"002"}, {"the red book"}},
      {"a number into a noun's slot", pass,
       {{"3", "006", "3"}, {"kitab", "002", "# book"}}, {"3 kitab"}, {"002"}, {" -the 3 book"}},
      {"the word one goes; a digit one stays where no noun follows it", pass,
       {{"bir", "004", "a"}, {"kitab", "002", "book"}, {"1", "006", "1"}}, {"kitab", "1"}, {"002", "006"},
       {"book", "1"}},
      {"a digit one before its noun stays: the user wrote it", pass,
       {{"1", "006", "1"}, {"kitab", "002", "book"}}, {"1", "kitab"}, {"006", "002"}, {"1", "book"}},
      {"a digit one joins its possessed noun and counts one", pass,
       {{"1", "006", "1"}, {"kitabı", "002053", "book"}}, {"1 kitabı"}, {"002053"}, {"-(the) 1 book"}},
      {"a number before a counted noun keeps the count", pass,
       {{"62", "006", "62"}, {"4", "006", "4"}, {"kitabı", "002053", "book"}}, {"62 4 kitabı"}, {"002004053"},
       {"-(the) 62 4 books"}},
      {"number and possessed noun", pass,
       {{"3", "006", "3"}, {"kitabı", "002053", "book"}}, {"3 kitabı"}, {"002004053"}, {"-(the) 3 books"}},
      {"number and plural noun keeps its code", pass,
       {{"3", "006", "3"}, {"kitablar", "002004", "book"}}, {"3 kitablar"}, {"002004"}, {"-(the) 3 book"}},
      {"a bare noun without an irregular plural is left", pass,
       {{"3", "006", "3"}, {"kitab", "002", "book"}}, {"3", "kitab"}, {"006", "002"}, {"3", "book"}},
      {"a number ending in a comma is not joined to the noun", pass,
       {{"3,", "006", "3,"}, {"kitabı", "002053", "book"}}, {"3,", "kitabı"}, {"006", "002053"},
       {"3,", "book"}},
  });
}

// An attribute's position follows its last flag digit: 0 puts it before the noun, 1 after, and 2
// drops its English. An irregular plural in the present-form slot gets the attribute too ("little
// children"). Before a verb, the attribute fills the verb's "#"; for a verb flagged 0000001000 it
// is prefixed instead. Code 001025026 loses 025. "olan" after a participle disappears, and the
// participle's code goes from 001022 to 001011.
TEST_F(ClauseNounPhrases, AttributesAndDemonstratives) {
  // "bu" stays in its own slot as "these" before a plural and as "this" before a possessed noun.
  // Before a bare noun it merges into the noun's slot. "o" also merges but keeps its own slot,
  // coded 004. With a comma after it, "bu" becomes "it", or "these" with code 003004 before a
  // plural, and the comma is cleared. "o" only loses the comma.
  const auto pass = passes::nounPhraseAttributes;
  // An attribute whose first flag digit is 2 goes two places on into a possessed noun flagged 2,
  // whose first flag digit then becomes "*". "o və" stays the pronoun "he" before a personal
  // pronoun, or before a noun whose second flag string is "01000". Before anything else it becomes
  // "that" (004), and "bu kitab" merges into one slot.
  runPassCases({
      {"an attribute into a verb's slot", pass,
       {{"yaxşı", "004", "well"}, {"oxuyur", "001011", "# read"}}, {"yaxşı oxuyur"}, {"001011"}, {"well read"}},
      {"an attribute before a verb flagged 7", pass,
       {{"tez", "004", "quick"}, {"gəl", "001011", "come", "", "0000001000"}}, {"tez gəl"}, {"001011"},
       {"quick come"}},
      {"025026", pass, {{"a", "001025026", "a b"}}, {"a"}, {"001026"}, {"a b"}},
      {"attribute before its noun", pass,
       {{"x", "002", "x"}, {"qırmızı", "004", "red", "", kFlags0}, {"alma", "002", "apple"}},
       {"x", "alma"}, {"002", "002"}, {"x", "red apple"}},
      {"attribute after its noun", pass,
       {{"x", "002", "x"}, {"qırmızı", "004", "red", "", "0000000001"}, {"alma", "002", "apple"}},
       {"x", "alma"}, {"002", "002"}, {"x", "apple red"}},
      {"attribute with another side digit is lost", pass,
       {{"x", "002", "x"}, {"qırmızı", "004", "red", "", "0000000002"}, {"alma", "002", "apple"}},
       {"x", "alma"}, {"002", "002"}, {"x", "apple"}},
      {"the attribute also goes before an irregular plural", pass,
       {{"x", "002", "x"}, {"balaca", "004", "little", "", kFlags0}, {"uşaq", "002", "child"}},
       {"x", "uşaq"}, {"002", "002"}, {"x", "little child"},
       [] { ClausePresForms.set(3, "children"); },
       [] { EXPECT_EQ(ClausePresForms[2], "little children"); }},
      {"these before a plural", pass,
       {{"bu", "004", "this"}, {"kitablar", "002004", "books"}}, {"bu", "kitablar"}, {"004", "002004"},
       {"these", "books"}},
      {"this before a possessed noun", pass,
       {{"bu", "004", "this"}, {"kitabı", "002053", "book"}}, {"bu", "kitabı"}, {"004", "002053"},
       {"this", "book"}},
      {"near before a bare noun: the noun's slot survives", pass,
       {{"bu", "004", "this"}, {"ev", "002", "house"}}, {"ev"}, {"002"}, {"this house"}},
      {"far before a bare noun: its own slot survives", pass,
       {{"o", "004", "that"}, {"ev", "002", "house"}}, {"o"}, {"004"}, {"that house"}},
      {"near with a comma is it", pass,
       {{"bu", "003", "this", ","}, {"ev", "002", "house"}}, {"bu", "ev"}, {"003", "002"}, {"it", "house"},
       {}, [] { EXPECT_EQ(ClausePunct[1], ""); }},
      {"near with a comma before a plural", pass,
       {{"bu", "003", "this", ","}, {"evlər", "002004", "houses"}}, {"bu", "evlər"}, {"003004", "002004"},
       {"these", "houses"}},
      {"far with a comma loses the comma only", pass,
       {{"o", "003", "he", ","}, {"gəldi", "001061", "came"}}, {"o", "gəldi"}, {"003", "001061"},
       {"he", "came"}, {}, [] { EXPECT_EQ(ClausePunct[1], ""); }},
      {"an attribute flagged 2 into a possessed noun two places on", pass,
       {{"yaxşı", "004", "good", "", "0100000000"}, {"ev", "002", "house"},
        {"sahibi", "002053", "the # owner", "", "0200000000"}},
       {"ev", "sahibi"}, {"002", "002053"}, {"house", "the good owner"},
       {}, [] { EXPECT_EQ(ClauseFlags[2], "0*00000000"); }},
      {"far joined to a personal pronoun is the pronoun", pass,
       {{"o", "003", "he"}, {"və", "013", "and"}, {"mən", "003", "I"}, {"gəldik", "001016043", "came"}},
       {"o", "və", "mən", "gəldik"}, {"003", "013", "003", "001016043"}, {"he", "and", "I", "came"}},
      {"far joined to a noun naming a person is the pronoun", pass,
       {{"o", "003", "he"}, {"və", "013", "and"}, {"qardaşım", "002086", "brother"}, {"gəldi", "001016", "came"}},
       {"o", "və", "qardaşım", "gəldi"}, {"003", "013", "002086", "001016"}, {"he", "and", "brother", "came"},
       [] { ClauseFlags2.set(3, "01000"); }},
      {"far joined to a thing stays the demonstrative", pass,
       {{"o", "003", "he"}, {"və", "013", "and"}, {"bu", "003", "this"}, {"kitab", "002", "book"}},
       {"o", "və", "kitab"}, {"004", "013", "002"}, {"that", "and", "this book"}},
      {"an attribute before an adverb", pass,
       {{"çox", "004", "very"}, {"tez", "005", "quickly"}}, {"çox tez"}, {"005"}, {"very quickly"}},
      {"a participle tail word", pass,
       {{"gələn", "001022", "coming"}, {"olan", "001", "being"}}, {"gələn"}, {"001011"}, {"coming"}},
  });
}

// An attribute before a noun marked "i" that a possessed noun flagged 2 follows joins
// that noun, which takes its homonym English first; without the mark it does not.
TEST_F(ClauseNounPhrases, AnAttributeJoinsAMarkedNounBeforeAPossessedOne) {
  // The homonym of "ev" supplies "home", the English the marked noun takes once the attribute
  // joins it.
  AzEnTables tables;
  tables.homonym({.stem = "ev", .stemClass = "002", .english = "home"});
  tables.install();
  const auto pass = passes::nounPhraseAttributes;
  // With the mark "i" on "ev" and "sahibi" flagged 2, "big" joins "ev" and its English switches to
  // "home". A comma after the attribute leaves all three words and the dictionary English.
  runPassCases({
      {"the marked noun", pass,
       {{"böyük", "004", "big"}, {"ev", "002", "house", "", "", "i"},
        {"sahibi", "002053", "owner", "", "0200000000"}},
       {"ev", "sahibi"}, {"002", "002053"}, {"big home", "owner"}},
      {"a comma after the attribute", pass,
       {{"böyük", "004", "big", ","}, {"ev", "002", "house", "", "", "i"},
        {"sahibi", "002053", "owner", "", "0200000000"}},
       {"böyük", "ev", "sahibi"}, {"004", "002", "002053"}, {"big", "house", "owner"}},
  });
}

TEST_F(ClauseNounPhrases, GenitiveChainsAndHeads) {
  // The fake dictionary knows the stem "qapı" (002) and the suffix "sı" (053).
  FakeDictionary dictionary({{"qapı", "002", "door"}}, {{"sı", "053"}});
  const auto pass = passes::nounPhraseGenitives;
  // A noun between a genitive and a possessed noun joins the possessed one, giving "qapı rəngi".
  // An attribute fills a "#" ("the big house") or replaces "STRF" ("big-house"). After a word
  // ending in 005 it does not join, unless its code is "004i". A phrase possessed by a genitive
  // gets 053 appended, so 002 becomes 002053 and 002004 becomes 002004053. 002086 stays as it is.
  runPassCases({
      {"a noun between a genitive and a possessed noun", pass,
       {{"evin", "002080", "of the house"}, {"qapı", "002", "door"}, {"rəngi", "002053", "colour"}},
       {"evin", "qapı rəngi"}, {"002080", "002053"}, {"of the house", "door colour"}},
      {"a genitive pronoun chain", pass,
       {{"onun", "003080", "his"}, {"ev", "002", "house"}, {"qapısı", "002004053", "doors"}},
       {"onun", "ev qapısı"}, {"003080", "002004053"}, {"his", "house doors"}},
      {"an attribute into the noun's slot", pass,
       {{"x", "003", "x"}, {"böyük", "004", "big"}, {"ev", "002", "the # house"}},
       {"x", "böyük ev"}, {"003", "002"}, {"x", "the big house"}},
      {"an attribute in place of STRF", pass,
       {{"x", "003", "x"}, {"böyük", "004", "big"}, {"ev", "002", "STRF-house"}},
       {"x", "böyük ev"}, {"003", "002"}, {"x", "big-house"}},
      {"an attribute after a word ending in 005 stays", pass,
       {{"evdə", "002005", "at home"}, {"böyük", "004", "big"}, {"ev", "002", "house"}},
       {"evdə", "böyük", "ev"}, {"002005", "004", "002"}, {"at home", "big", "house"}},
      {"a genitive attribute there joins", pass,
       {{"evdə", "002005", "at home"}, {"böyük", "004i", "big"}, {"ev", "002", "house"}},
       {"evdə", "böyük ev"}, {"002005", "002"}, {"at home", "big house"}},
      {"a possessed phrase gets its 053", pass,
       {{"evin", "002080", "of the house"}, {"qırmızı qapısı", "002", "red door"}},
       {"evin", "qırmızı qapısı"}, {"002080", "002053"}, {"of the house", "red door"}},
      {"a plural possessed phrase", pass,
       {{"evin", "002080", "of the house"}, {"qırmızı qapısı", "002004", "red doors"}},
       {"evin", "qırmızı qapısı"}, {"002080", "002004053"}, {"of the house", "red doors"}},
      {"053086 becomes 086", pass,
       {{"evin", "002080", "of the house"}, {"qırmızı qapısı", "002086", "red door"}},
       {"evin", "qırmızı qapısı"}, {"002080", "002086"}, {"of the house", "red door"}},
  });
}

// Between a genitive and the participle of its relative phrase the comma lists are
// grouped; a further genitive before the participle stops that.
TEST_F(ClauseNounPhrases, CommaListsBetweenAGenitiveAndItsParticiple) {
  // Between the genitive and the participle 001136053, the list "alma, armud" becomes one slot
  // coded 004i. A genitive "evin" before the participle leaves the list as separate words.
  const auto pass = passes::nounPhraseGenitives;
  runPassCases({
      {"a list before the participle", pass,
       {{"uşağın", "002080", "of the child"}, {"alma", "002", "apple", ","}, {"armud", "002", "pear"},
        {"aldığı", "001136053", "bought"}, {"yer", "002053", "place"}},
       {"uşağın", "alma, armud", "aldığı", "yer"}, {"002080", "004i", "001136053", "002053"},
       {"of the child", "apple, pear", "bought", "place"}},
      {"a further genitive first", pass,
       {{"uşağın", "002080", "of the child"}, {"alma", "002", "apple", ","}, {"armud", "002", "pear"},
        {"evin", "002080", "of the house"}, {"aldığı", "001136053", "bought"}, {"yer", "002053", "place"}},
       {"uşağın", "alma", "armud", "evin", "aldığı", "yer"},
       {"002080", "002", "002", "002080", "001136053", "002053"},
       {"of the child", "apple", "pear", "of the house", "bought", "place"}},
  });
}

// A plural noun between a genitive and a possessed genitive before a verb of the
// second person is an attribute of that possessed noun (a singular one is taken by the
// broader rule for any noun before a possessed one); before another person it stays.
TEST_F(ClauseNounPhrases, APluralNounBeforeAPossessedGenitiveIsItsAttribute) {
  // Only the verb's code differs between the two cases. With 001096, "qapılar" joins "rənginin" as
  // "doors of colour"; with 001095 nothing moves.
  const auto pass = passes::nounPhraseGenitives;
  runPassCases({
      {"second person", pass,
       {{"evin", "002080", "of the house"}, {"qapılar", "002004", "doors"}, {"rənginin", "002053080", "of colour"},
        {"bilirsən", "001096", "you know"}},
       {"evin", "qapılar rənginin", "bilirsən"}, {"002080", "002053080", "001096"},
       {"of the house", "doors of colour", "you know"}},
      {"first person", pass,
       {{"evin", "002080", "of the house"}, {"qapılar", "002004", "doors"}, {"rənginin", "002053080", "of colour"},
        {"bilirəm", "001095", "I know"}},
       {"evin", "qapılar", "rənginin", "bilirəm"}, {"002080", "002004", "002053080", "001095"},
       {"of the house", "doors", "of colour", "I know"}},
  });
}

TEST_F(ClauseNounPhrases, GenitiveAttributeTakesItsHomonymEnglish) {
  AzEnTables tables;
  tables.homonym({.stem = "böyük", .stemClass = "004", .english = "great"});
  tables.install();
  // The mark "j" on the attribute "böyük" (code 004i) makes the merged slot use its homonym
  // English "great" in place of "big".
  runPassCases({{"a genitive attribute marked j", passes::nounPhraseGenitives,
                 {{"evin", "002080", "x"}, {"böyük", "004i", "big", "", "", "j"}, {"ev", "002", "house"}},
                 {"evin", "böyük ev"}, {"002080", "002"}, {"x", "great house"}}});
}

TEST_F(ClauseNounPhrases, CommaBeforeAPhraseThatEndsInAVerb) {
  // The dictionary splits "açdı" into "aç" plus "dı" (061), so the phrase can be seen to end in a
  // verb.
  FakeDictionary dictionary({{"qapı", "002", "door"}, {"aç", "001", "open"}}, {{"dı", "061"}});
  setClause({{"alma", "002", "apple", ","}, {"qapı açdı", "001061", "opened the door"}});
  kit::ClauseView c = sharedView();
  // With the range from 1 to 2, the two words join with the verb phrase moved first; the comma is
  // kept as " , " in both the text and the English.
  passes::GroupCommaLists(c, 1, 2);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"qapı açdı , alma"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"opened the door , apple"}));
}

// A conjunction between a word and a phrase whose first word ends like that word
// joins them; the phrase goes first when its last word is a verb. A phrase whose first
// word ends otherwise is left.
TEST_F(ClauseNounPhrases, ConjunctionBeforeAPhraseStartingLikeTheWordBefore) {
  // Stems and suffixes for reading the phrase words: "bağı" is "bağ" plus "ı" (053), "bağda" is
  // "bağ" plus "da" (079), and "açdı" is "aç" plus "dı" (061).
  FakeDictionary dictionary({{"qapı", "002", "door"}, {"aç", "001", "open"}, {"armud", "002", "pear"},
                             {"bağ", "002", "garden"}, {"almalar", "002", "apples"}},
                            {{"dı", "061"}, {"ı", "053"}, {"da", "079"}});
  struct Case {
    const char* what;
    std::vector<ClauseWord> clause;
    std::vector<std::string> words, english;
  };
  const Case cases[] = {
      {"the phrase ends in a noun",
       {{"alma", "002", "apple"}, {"və", "013", "and"}, {"armud bağı", "002053", "pear garden"}},
       {"alma və armud bağı"}, {"apple and pear garden"}},
      {"the phrase ends in a verb",
       {{"alma", "002", "apple"}, {"və", "013", "and"}, {"qapı açdı", "001061", "opened the door"}},
       {"qapı açdı və alma"}, {"opened the door and apple"}},
      {"the phrase's first word ends otherwise",
       {{"alma", "002", "apple"}, {"və", "013", "and"}, {"bağda açdı", "001061", "opened in the garden"}},
       {"alma", "və", "bağda açdı"}, {"apple", "and", "opened in the garden"}},
  };
  for (const Case& k : cases) {
    setClause(k.clause);
    kit::ClauseView c = sharedView();
    // The range covers all three words; only the words and the English are compared here.
    passes::GroupCommaLists(c, 1, 3);
    EXPECT_EQ(clauseWords(), k.words) << k.what;
    EXPECT_EQ(clauseEnglish(), k.english) << k.what;
  }
}

TEST_F(ClauseNounPhrases, CommaAndConjunctionGroups) {
  AzEnTables tables;
  // A two-column table mapping code 004 to "very". Both attributes around the listed conjunction
  // "-" (009) get this prefix.
  tables.rows(vrn::tblAzEnAzin, 2, {{"004", "very"}});
  // With this pair-table row, "alma və armuda" (002 with 002003) is grouped under code 002004.
  tables.rows(vrn::tblAzEnTsbSon, 4, {{"002 002003", "", "002", "004"}});
  tables.install();
  struct Case {
    const char* what;
    std::vector<ClauseWord> clause;
    int first, last;
    std::vector<std::string> words, codes, english;
  };
  // Commas merge nouns into one 002 slot even when one of them is plural. "və" merges two words
  // whose last codes are equal.
  const Case cases[] = {
      {"three nouns with commas", {{"alma", "002", "apple", ","}, {"armud", "002", "pear", ","}, {"gavalı", "002", "plum"}},
       1, 3, {"alma, armud, gavalı"}, {"002"}, {"apple, pear, plum"}},
      {"plural and singular with a comma", {{"almalar", "002004", "apples", ","}, {"armud", "002", "pear"}},
       1, 2, {"almalar, armud"}, {"002"}, {"apples, pear"}},
      {"a conjunction between equal last codes", {{"alma", "002", "apple"}, {"və", "013", "and"}, {"armud", "002", "pear"}},
       1, 3, {"alma və armud"}, {"002"}, {"apple and pear"}},
      {"a conjunction by the pair table", {{"alma", "002", "apple"}, {"və", "013", "and"}, {"armuda", "002003", "pear"}},
       1, 3, {"alma və armuda"}, {"002004"}, {"apple and pear"}},
      {"attributes around a listed conjunction", {{"qırmızı", "004", "red"}, {"-", "009", "-"}, {"yaşıl", "004", "green"}},
       1, 3, {"qırmızı - yaşıl"}, {"004"}, {"very red - very green"}},
  };
  // first and last are word positions, counted from 1, that bound the range to group.
  for (const Case& k : cases) {
    setClause(k.clause);
    kit::ClauseView c = sharedView();
    passes::GroupCommaLists(c, k.first, k.last);
    EXPECT_EQ(clauseWords(), k.words) << k.what;
    EXPECT_EQ(clauseCodes(), k.codes) << k.what;
    EXPECT_EQ(clauseEnglish(), k.english) << k.what;
  }
}

// A number with a possessed noun becomes 002004053 with "-(the) 3 apples". A noun with a
// coordination mark keeps 002053 and gets plain "3 apples". A finite verb, a bare verb or a
// present participle after a number is left alone, and a later number still takes its noun. A
// verbal noun (001036) between a genitive and a possessed noun becomes 004, and its English loses
// the "|".
TEST_F(ClauseNounPhrases, PluralsInfinitivesAndParticiples) {
  // A verbal noun before an ordinary word gains "-to" prefixes and an -ing form. A starred verb
  // gives "want to reading", and a form already in the -ing slot is used as it stands; before
  // "məqsədi" nothing is added. "üçün" after an infinitive turns it into "to read" and empties the
  // postposition's English. A dative pronoun before such an infinitive moves into its slot ("to
  // help to you") and leaves its own text empty.
  const auto pass = passes::nounPhrasePlurals;
  // Genitives and possessives are counted. With one of each, the noun between them becomes 004;
  // with more genitives, "evinin" is recoded 002053. A participle at the start, with "read" in its
  // participle slot, becomes 004 "unread ". A participle after another word stays.
  runPassCases({
      {"a number and a possessed noun", pass,
       {{"3", "006", "3"}, {"alma", "002053", "apple"}}, {"3 alma"}, {"002004053"}, {"-(the) 3 apples"}},
      {"a coordinated noun keeps its code", pass,
       {{"3", "006", "3"}, {"alma", "002053", "apple"}}, {"3 alma"}, {"002053"}, {"3 apples"},
       [] { passes::setCoordinationMark(2, true); }},
      {"a number leaves the clause's finite verb alone", pass,
       {{"3", "006", "3"}, {"gəldi", "001061", "come*"}}, {"3", "gəldi"}, {"006", "001061"}, {"3", "come*"}},
      {"a number before a bare verb", pass,
       {{"3", "006", "3"}, {"gəl", "001", "come"}}, {"3", "gəl"}, {"006", "001"}, {"3", "come"}},
      {"a number before a present participle gets no -ing verb", pass,
       {{"3", "006", "3"}, {"gələn", "001022", "come*"}, {"adam", "002", "man"}},
       {"3", "gələn", "adam"}, {"006", "001022", "002"}, {"3", "come*", "man"}},
      {"past a verb the next number still takes its noun", pass,
       {{"3", "006", "3"}, {"gəldi", "001061", "come*"}, {"5", "006", "5"}, {"alma", "002053", "apple"}},
       {"3", "gəldi", "5 alma"}, {"006", "001061", "002004053"}, {"3", "come*", "-(the) 5 apples"}},
      {"a verbal noun between a genitive and a possessed noun", pass,
       {{"evin", "002080", "of house"}, {"alma", "001036", "taking | x"}, {"yeri", "002053", "place"}},
       {"evin", "alma", "yeri"}, {"002080", "004", "002053"}, {"of house", "taking x", "place"}},
      {"-to with a starred verb", pass,
       {{"oxuma", "001036", "want to read*"}, {"x", "002", "x"}}, {"oxuma", "x"}, {"001036", "002"},
       {"-to -to (the) want to reading", "x"}},
      {"-to with an irregular -ing form", pass,
       {{"oxuma", "001036", "read"}, {"x", "002", "x"}}, {"oxuma", "x"}, {"001036", "002"},
       {"-to (the) the reading", "x"}, [] { ClauseIngForms.set(1, "the reading"); }},
      {"-to is blocked before a block word", pass,
       {{"oxuma", "001036", "read"}, {"məqsədi", "002", "aim"}}, {"oxuma", "məqsədi"}, {"001036", "002"},
       {"read", "aim"}},
      {"üçün after the infinitive is its purpose: to, and the postposition says nothing", pass,
       {{"oxumaq", "001036", "read"}, {"üçün", "002", "for"}}, {"oxumaq", "üçün"}, {"001036", "002"},
       {"to read", ""}},
      {"a pronoun in the dative before the infinitive of purpose goes into it (its slot is cleared)", pass,
       {{"sənə", "003003", "you"}, {"kömək_etmək", "001036", "help"}, {"üçün", "002", "for"}},
       {"", "sənə kömək_etmək", "üçün"}, {"003003", "001036", "002"}, {"you", "to help to you", ""}},
      {"counts: one genitive, one possessive", pass,
       {{"evin", "002080", "x"}, {"qapı", "002", "door"}, {"rəngi", "002053", "colour"}},
       {"evin", "qapı", "rəngi"}, {"002080", "004", "002053"}, {"x", "door", "colour"}},
      {"counts: more genitives than possessives", pass,
       {{"onun", "003080", "his"}, {"evinin", "002080", "x"}, {"bağın", "002080", "y"}, {"qapısı", "002053", "z"}},
       {"onun", "evinin", "bağın", "qapısı"}, {"003080", "002053", "002080", "002053"}, {"his", "x", "y", "z"}},
      {"a participle at the start", pass,
       {{"oxunmamış", "001037061", "read*"}, {"kitab", "002", "book"}}, {"oxunmamış", "kitab"}, {"004", "002"},
       {"unread ", "book"}, [] { ClausePartForms.set(1, "read"); }},
      {"a participle after another word stays", pass,
       {{"x", "002", "x"}, {"oxunan", "001061", "read*"}}, {"x", "oxunan"}, {"002", "001061"}, {"x", "read*"}},
  });
}

TEST_F(ClauseNounPhrases, AttributeJoinsAndRelativeClauses) {
  const auto pass = passes::nounPhraseRelatives;
  const std::string verbFlags = "0000000000";
  // Supplies the participle form that the relative-clause English uses for word 3.
  const auto opened = [] { ClausePartForms.set(3, "opened"); };
  // The possessed noun, participle and noun collapse into the possessed slot, recoded 002, as "the
  // house of which (whose) door is opened ". 037 in the participle code adds "not", and 026 gives
  // "that will be". After a genitive, all four words stay.
  runPassCases({
      {"attribute first", pass,
       {{"qırmızı", "004", "red", "", kFlags0}, {"alma", "002", "apple"}}, {"alma"}, {"002"}, {"red apple"}},
      {"attribute after", pass,
       {{"qırmızı", "004", "red", "", "0000000001"}, {"alma", "002", "apple"}}, {"alma"}, {"002"}, {"apple red"}},
      {"a relative clause with is", pass,
       {{"x", "003", "x"}, {"qapısı", "002053", "door"}, {"açılan", "001022", "open*", "", verbFlags}, {"ev", "002", "house"}},
       {"x", "qapısı"}, {"003", "002"}, {"x", "the house of which (whose) door is opened "}, opened},
      {"negated", pass,
       {{"x", "003", "x"}, {"qapısı", "002053", "door"}, {"açılmayan", "001037022", "open*", "", verbFlags}, {"ev", "002", "house"}},
       {"x", "qapısı"}, {"003", "002"}, {"x", "the house of which (whose) door is  not opened "}, opened},
      {"future", pass,
       {{"x", "003", "x"}, {"qapısı", "002053", "door"}, {"açılacaq", "001026", "open*", "", verbFlags}, {"ev", "002", "house"}},
       {"x", "qapısı"}, {"003", "002"}, {"x", "the house of which (whose) door that will be opened "}, opened},
      {"not after a genitive", pass,
       {{"evin", "002080", "x"}, {"qapısı", "002053", "door"}, {"açılan", "001022", "open*", "", verbFlags}, {"ev", "002", "house"}},
       {"evin", "qapısı", "açılan", "ev"}, {"002080", "002053", "001022", "002"}, {"x", "door", "open*", "house"}},
  });
}

// A bare object before its verb and the bare nouns joined to it by "and" or commas
// each take their own indefinite article; a mass noun takes none, a person addressed
// before a comma is no member, and a subject chain keeps "the".
TEST_F(ClauseNounPhrases, CoordinatedBareObjectsTakeTheirArticles) {
  const auto pass = passes::nounPhraseArticles;
  // The flag string that keeps "su" without an article inside the list.
  const std::string mass = "0000000100";
  // Sets the second flag string of word 1, which marks "uşaq" as the person addressed.
  const auto addressed = [] { ClauseFlags2.set(1, "01000"); };
  // Each bare noun in the object list before the verb gets its own indefinite article ("an apple",
  // "a pear"). "uşaq" before its comma stays bare. "qız və oğlan gəldi" is a subject chain and
  // takes "the".
  runPassCases({
      {"two members joined by and", pass,
       {{"mən", "003", "I"}, {"alma", "002", "apple"}, {"və", "013", "and"}, {"armud", "002", "pear"},
        {"aldım", "001016041", "buy*"}},
       {"mən", "alma", "və", "armud", "aldım"}, {"003", "002", "013", "002", "001016041"},
       {"I", "an apple", "and", "a pear", "buy*"}},
      {"three members, a comma and and; a mass noun bare", pass,
       {{"alma", "002", "apple", ","}, {"su", "002", "water", "", mass}, {"və", "013", "and"},
        {"qələm", "002", "pen"}, {"aldım", "001016041", "buy*"}},
       {"alma", "su", "və", "qələm", "aldım"}, {"002", "002", "013", "002", "001016041"},
       {"an apple", "water", "and", "a pen", "buy*"}},
      {"a person addressed before a comma is no member", pass,
       {{"uşaq", "002", "child", ","}, {"alma", "002", "apple"}, {"və", "013", "and"}, {"armud", "002", "pear"},
        {"al", "001", "buy*"}},
       {"uşaq", "alma", "və", "armud", "al"}, {"002", "002", "013", "002", "001"},
       {"child", "an apple", "and", "a pear", "buy*"}, addressed},
      {"a subject chain keeps the definite article", pass,
       {{"qız", "002", "girl"}, {"və", "013", "and"}, {"oğlan", "002", "boy"}, {"gəldi", "001016", "come*"}},
       {"qız", "və", "oğlan", "gəldi"}, {"002", "013", "002", "001016"}, {"the girl", "and", "the boy", "come*"}},
  });
}

}  // namespace
}  // namespace azen::testing
