/*
 * Tests the rules that join genitives and possessive codes to the word they belong to, plus
 * several related rules. These include clause templates from a six-column table, distance and
 * of/than phrases, verb nouns marked f, verb forms joined by "and" or by commas, ilə read as a
 * postposition, and the comparative. Most tests list cases of a starting clause with the words,
 * codes and English expected after one call and run them through runStepCases. The ilə test
 * instead installs a homonym record and checks codes and flags directly.
 */
#include "LaterRulesTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

// Ten flag digits with only the fourth set. The verb comma list joins two forms only when their
// flags match digit for digit.
constexpr const char* kGenitiveFlags = "0001000000";

class GenitivePassesTest : public LaterRulesTest {};

// A genitive coded 002080 leaves the clause and its English goes after the possessed word as "of
// (the) house", while 053 is cut so qapısı ends 002. A listed pronoun genitive instead puts its
// English in front: "his book". With two genitives, the first takes the possessed word and the
// second stays.
TEST_F(GenitivePassesTest, GenitivesJoinTheWordTheyPossess) {
  const std::vector<StepCase> cases = {
      {"a genitive before a possessed word: of (the)",
       {{"evin", "002080", "house"}, {"böyük", "004", "big"}, {"qapısı", "002053", "door"}},
       {"böyük", "qapısı"}, {"004", "002"}, {"big", "door of (the) house"}},
      {"a listed pronoun genitive goes first",
       {{"onun", "003080", "his"}, {"kitabı", "002053", "book"}}, {"kitabı"}, {"002"},
       {"his book"}},
      {"two genitives, one possessed word: the second finds none",
       {{"a", "002080", "A"}, {"b", "002080", "B"}, {"c", "002053", "C"}}, {"b", "c"},
       {"002080", "002"}, {"B", "C of (the) A"}},
  };
  runStepCases(cases, comb::genitive053Pass);
  // Only the first possessive code found is removed: 002098086 loses 098 and becomes 002086, and
  // the English order stays "house's door".
  const std::vector<StepCase> possessive = {
      {"044 is tried before 098, only the code found goes",
       {{"evin", "002080", "house's"}, {"qapım", "002098086", "door"}}, {"qapım"}, {"002086"},
       {"house's door"}},
      {"no possessive code after the genitive",
       {{"evin", "002080", "house's"}, {"qapı", "002", "door"}}, {"evin", "qapı"},
       {"002080", "002"}, {"house's", "door"}},
  };
  runStepCases(possessive, comb::genitivePossessivePass);
}

TEST_F(GenitivePassesTest, ClauseTemplates) {
  AzEnTables tables;
  // Each row pairs a two-word code pattern with the new code parts for each word. "003 001" turns
  // o into 003074 with English "him/her/its" and gör into 001011. "003080 001036" leaves mənim as
  // 003 reading "I" and takes "of/than" out of the verb noun.
  tables
      .rows(vrn::tblAzEnTrafaret, 6,
            {{"003 001", "", "003", "074", "001", "011"},
             {"003080 001036", "", "003", "", "001036", ""}})
      .install();
  const std::vector<StepCase> cases = {
      {"a pronoun made an object",
       {{"o", "003", "he/she/it"}, {"gör", "001057011", "see"}}, {"o", "gör"},
       {"003074", "001011"}, {"him/her/its", "see"}},
      {"a possessive made a subject, of/than goes from a verb noun",
       {{"mənim", "003080", "my"}, {"gəlmək", "001036", "of/than coming"}}, {"mənim", "gəlmək"},
       {"003", "001036"}, {"I", "coming"}},
      {"a pattern the table does not know changes nothing",
       {{"o", "003", "he/she/it"}, {"ev", "002", "house"}}, {"o", "ev"}, {"003", "002"},
       {"he/she/it", "house"}},
  };
  runStepCases(cases, comb::clauseTemplateStep);
}

TEST_F(GenitivePassesTest, DistancesOfThanAndMarkedWords) {
  // The ablative and the number fold into the distance word as "in the distance of 1 kilometre
  // from the house". In this output the plural "kilometres" after 1 becomes "kilometre". Without a
  // distance word all three words stay.
  const std::vector<StepCase> distances = {
      {"one kilometre from the house",
       {{"evdən", "002005", "the house"}, {"1 km", "006", "1 kilometres"},
        {"məsafədə", "002079", "at a distance"}},
       {"məsafədə"}, {"002079"}, {"in the distance of 1 kilometre from the house"}},
      {"a unit of one letter matches any word starting with it",
       {{"evdən", "002005", "the house"}, {"5", "006", "5 miles"},
        {"aralıda", "002079", "away"}},
       {"aralıda"}, {"002079"}, {"in the distance of 5 miles from the house"}},
      {"without a distance word nothing changes",
       {{"evdən", "002005", "the house"}, {"5 km", "006", "5 km"}, {"gəl", "001", "come"}},
       {"evdən", "5 km", "gəl"}, {"002005", "006", "001"}, {"the house", "5 km", "come"}},
  };
  runStepCases(distances, comb::distanceScan);
  const std::vector<StepCase> ofThan = {
      {"an ablative verb form before a time slot",
       {{"gəldiyindən", "001005", "coming"}, {"x", "105", "two days"}}, {"x"}, {"105"},
       {"two days -of/than coming"}},
  };
  runStepCases(ofThan, comb::ofThanScan);
  const std::vector<StepCase> marked = {
      {"a verb noun marked f is a noun",
       {{"gəlmə", "001036074", "coming", "", "", "f"}, {"gəlmə", "001036074", "coming"}},
       {"gəlmə", "gəlmə"}, {"002074", "001036074"}, {"coming", "coming"}},
  };
  runStepCases(marked, comb::markedVerbNouns);
}

TEST_F(GenitivePassesTest, VerbFormsJoined) {
  // gəlib joins the later verb coded 001011 past the verb noun, and "came and" goes in front of
  // its English. The "he/she/it mub" subject slot is removed, leaving the double blank in "came
  // and  went". A lead of "həm də" keeps the form apart.
  const std::vector<StepCase> andForms = {
      {"a 012 form joins the next verb with and, its subject slot goes",
       {{"gəlib", "001012", "came"}, {"gəlmək", "001036", "coming"},
        {"getdi", "001011", "he/she/it mub went"}},
       {"gəlmək", "getdi"}, {"001036", "001011"}, {"coming", "came and  went"}},
      {"the both-and phrase keeps it apart",
       {{"həm də gəlib", "001012", "came"}, {"getdi", "001011", "went"}},
       {"həm də gəlib", "getdi"}, {"001012", "001011"}, {"came", "went"}},
      {"no later verb",
       {{"gəlib", "001012", "came"}, {"ev", "002", "house"}}, {"gəlib", "ev"},
       {"001012", "002"}, {"came", "house"}},
  };
  runStepCases(andForms, comb::andFormScan);
  const std::vector<StepCase> commaLists = {
      {"verb forms with the same flags: the subject slot goes whatever its case",
       {{"gəldi", "001011", "came", ",", kGenitiveFlags}, {"getdi", "001011", "He/She/It mub went", "", kGenitiveFlags}},
       {"gəldi getdi"}, {"001011"}, {"came,  went"}},
      {"flags that differ in one digit keep them apart",
       {{"gəldi", "001011", "came", ",", kGenitiveFlags}, {"getdi", "001011", "went", "", "0011000000"}},
       {"gəldi", "getdi"}, {"001011", "001011"}, {"came", "went"}},
      {"a second form longer by more than one code",
       {{"gəl", "001", "come", ",", kGenitiveFlags}, {"getdi", "001011071", "went", "", kGenitiveFlags}},
       {"gəl", "getdi"}, {"001", "001011071"}, {"come", "went"}},
  };
  runStepCases(commaLists, comb::verbCommaListScan);
}

TEST_F(GenitivePassesTest, WithReadAsAPostposition) {
  AzEnTables tables;
  // Installs a homonym record for ilə with stem class 011, English "with" and its own flag string.
  tables.homonym({.stem = "ilə", .stemClass = "011", .english = "with", .flags = "1000000001"})
      .install();
  struct Case {
    std::string name;
    std::vector<ClauseWord> clause;
    std::string codes;
    std::string flags;
  };
  // Between unlike words ilə takes code 011 and the homonym's flags. Between two pronouns coded
  // 003 it keeps 013 and its zero flags.
  const std::vector<Case> cases = {
      {"between unlike words",
       {{"mən", "003", "I"}, {"ilə", "013", "and"}, {"gəl", "001", "come"}}, "011", "1000000001"},
      {"between like words it stays the joining word",
       {{"mən", "003", "I"}, {"ilə", "013", "and", "", "0000000000"}, {"sən", "003", "you"}},
       "013", "0000000000"},
  };
  for (const Case& c : cases) {
    setClause(c.clause);
    ClauseDictIndex.set(2, 0);
    comb::CombRun r = sharedRun();
    comb::joiningWordAs011(r);
    EXPECT_EQ(ClauseCodes[2], c.codes) << c.name;
    EXPECT_EQ(ClauseFlags[2], c.flags) << c.name;
  }
}

TEST_F(GenitivePassesTest, TheComparative) {
  // An ablative before a predicate attribute coded 004032 changes the attribute's English to "more
  // big than -from". A clause of only two words is left.
  const std::vector<StepCase> cases = {
      {"an ablative before a predicate attribute",
       {{"mən", "003", "I"}, {"səndən", "003005", "you"}, {"böyük", "004032", "big"}},
       {"mən", "səndən", "böyük"}, {"003", "003005", "004032"}, {"I", "you", "more big than -from"}},
      {"a clause of two words",
       {{"səndən", "003005", "you"}, {"böyük", "004032", "big"}}, {"səndən", "böyük"},
       {"003005", "004032"}, {"you", "big"}},
  };
  runStepCases(cases, comb::comparativeStep);
  setClause({{"mən", "003", "I"}, {"səndən", "003005", "you"}, {"böyük", "004032", "big"}});
  // With a form in the attribute's past-form slot, that form replaces "more big": "bigger than
  // -from".
  ClausePastForms.set(3, "bigger");
  comb::CombRun r = sharedRun();
  comb::comparativeStep(r);
  EXPECT_EQ(utf8(ClauseEn[3]), "bigger than -from");
}

}  // namespace
}  // namespace azen::testing
