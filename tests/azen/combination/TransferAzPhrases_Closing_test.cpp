/*
 * Tests the closing passes of the word-combination stage. Each step runs through runStepCases over
 * a table of cases. A case gives the input words (form, codes, English, optional punctuation and
 * flags) and the expected words, codes, English and, where given, punctuation. Tables a step reads
 * are installed with AzEnTables before its cases run, and thenCompact adds the compaction that
 * some steps need before their result is compared.
 */
#include "LaterRulesTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

// Flag string whose tenth digit is 1; an adverb with it is moved by adverbsToVerbs, while the
// all-zero string in the "stays in place" case keeps it where it is.
constexpr const char* kMovable = "0000000001";

class ClosingPassesTest : public LaterRulesTest {};

// A step followed by the compaction the closing row runs after it.
std::function<void(comb::CombRun&)> thenCompact(void (*step)(comb::CombRun&)) {
  // Runs the step and then comb::compact on the same run, so the case's expected words are those
  // left after the step's emptied slots are closed up.
  return [step](comb::CombRun& r) {
    step(r);
    comb::compact(r);
  };
}

TEST_F(ClosingPassesTest, FunctionWords) {
  AzEnTables tables;
  // Azin row columns as these cases use them: code key, function word put in front of the English,
  // an unused field here, and a third field that replaces the English. "004065" has an empty first
  // field, so only " #that" remains.
  tables
      .rows(vrn::tblAzEnAzin, 4,
            {{"002079", "in", "", ""}, {"004065", "", "", "that"}, {"001", "to", "", ""}})
      .install();
  // The "#" marks the noun apart from the function word; when the English already holds "#", the
  // function word is set in front with a blank, as in "in big #house".
  const std::vector<StepCase> cases = {
      {"the function word and the apart mark",
       {{"evdə", "002079", "house"}}, {"evdə"}, {"002079"}, {"in #house"}},
      {"an English that has the apart mark gets a blank",
       {{"evdə", "002079", "big #house"}}, {"evdə"}, {"002079"}, {"in big #house"}},
      {"a time slot's suffixes after a noun stem",
       {{"səhər", "105079", "morning"}}, {"səhər"}, {"105079"}, {"in #morning"}},
      {"a bare class is not tried again",
       {{"səhər", "105", "morning"}}, {"səhər"}, {"105"}, {"morning"}},
      {"a verb class is not tried again",
       {{"gəl", "001079", "come"}}, {"gəl"}, {"001079"}, {"come"}},
      {"field 3 replaces the English, an empty field 1 leaves the mark",
       {{"elə", "004065", "so"}}, {"elə"}, {"004065"}, {" #that"}},
      {"\"not only\" of the pair rule goes before the function word",
       {{"evdə", "002079", " not only house, but also"}}, {"evdə"}, {"002079"},
       {" not only in #house, but also"}},
      {"a name after \"not only\" takes its case's words without \"the\"",
       {{"Bakıda", "002079", " not only Baku, but also"}}, {"Bakıda"}, {"002079"},
       {" not only in #Baku, but also"}},
      {"verbs and translated segments are never touched",
       {{"gəl", "001", "come"}, {"&&&&&&", "002079", "seg"}}, {"gəl", "&&&&&&"},
       {"001", "002079"}, {"come", "seg"}},
  };
  runStepCases(cases, comb::functionWords);
}

TEST_F(ClosingPassesTest, JoiningWordsAndTriples) {
  AzEnTables tables;
  // The TsbSon row lets a 002 word and a 004 word join across "ya"; the middle slot then takes the
  // three forms and the codes "002004".
  tables.rows(vrn::tblAzEnTsbSon, 4, {{"002 004", "", "002", "004"}}).install();
  const std::vector<StepCase> comma = {
      {"a joining word after a comma goes into it",
       {{"ev", "002", "house", ","}, {"və", "013", "and"}, {"bağ", "002", "garden"}},
       {"ev", "bağ"}, {"002", "002"}, {"house", "garden"}, {", and", ""}},
      {"without a comma it stays",
       {{"ev", "002", "house"}, {"və", "013", "and"}, {"bağ", "002", "garden"}},
       {"ev", "və", "bağ"}, {"002", "013", "002"}, {"house", "and", "garden"}, {"", "", ""}},
  };
  runStepCases(comma, comb::joiningWordIntoComma);
  const std::vector<StepCase> triples = {
      {"like neighbours: the English goes right, the left word form goes",
       {{"çay", "002", "tea"}, {"ya", "013", "or"}, {"qəhvə", "002", "coffee"}}, {"qəhvə"},
       {"002"}, {"tea or coffee"}},
      {"unlike neighbours the table knows: the middle slot holds the three",
       {{"çay", "002", "tea"}, {"ya", "013", "or"}, {"böyük", "004", "big"}},
       {"çay ya böyük"}, {"002004"}, {"tea or big"}},
      {"unlike neighbours it does not know",
       {{"böyük", "004", "big"}, {"ya", "013", "or"}, {"çay", "002", "tea"}},
       {"böyük", "ya", "çay"}, {"004", "013", "002"}, {"big", "or", "tea"}},
  };
  // Like neighbours need no table row: "tea or" moves into the right word and the left word goes,
  // while unlike neighbours in the order 004, 002 have no row and stay as three slots.
  runStepCases(triples, comb::orTriples);
  const std::vector<StepCase> remaining = {
      {"a joining word anywhere after the first slot becomes punctuation",
       {{"və", "013", "and"}, {"ev", "002", "house"}, {"və", "013", "and"},
        {"bağ", "002", "garden"}},
       {"və", "ev", "bağ"}, {"013", "002", "002"}, {"and", "house", "garden"},
       {"", ", and", ""}},
  };
  // Only the "və" after the first slot becomes ", and" on the preceding word; the opening "və"
  // stays.
  runStepCases(remaining, thenCompact(comb::remainingJoiningWords));
}

TEST_F(ClosingPassesTest, AdverbsExchangeAndExcept) {
  // The verb's English can hold "zrf" as the adverb's place, which the adverb's English replaces;
  // otherwise it goes after the verb's English.
  const std::vector<StepCase> adverbs = {
      {"an adverb goes behind the next verb",
       {{"tez", "005", "quickly", "", kMovable}, {"ev", "002", "home"}, {"gəl", "001", "come"}},
       {"ev", "tez gəl"}, {"002", "001"}, {"home", "come quickly"}},
      {"into the verb's adverb place",
       {{"tez", "005", "quickly", "", kMovable}, {"gəl", "001", "come zrf here"}},
       {"tez gəl"}, {"001"}, {"come quickly here"}},
      {"an adverb that stays in place",
       {{"tez", "005", "quickly", "", "0000000000"}, {"gəl", "001", "come"}}, {"tez", "gəl"},
       {"005", "001"}, {"quickly", "come"}},
      {"no verb after it",
       {{"gəl", "001", "come"}, {"tez", "005", "quickly", "", kMovable}}, {"gəl", "tez"},
       {"001", "005"}, {"come", "quickly"}},
  };
  runStepCases(adverbs, thenCompact(comb::adverbsToVerbs));
  const std::vector<StepCase> exchange = {
      {"a 001003 word moves behind every 101 word after it",
       {{"gəl", "001003", "come"}, {"x", "101", "a"}, {"y", "101", "b"}}, {"x", "y", "gəl"},
       {"101", "101", "001003"}, {"a", "b", "come"}},
  };
  // The 001003 word passes both 101 words, so it ends after the last of them.
  runStepCases(exchange, comb::exchange101);
  const std::vector<StepCase> except = {
      {"except after an ablative",
       {{"səndən", "003005", "you"}, {"savayı", "011", "except"}}, {"savayı səndən"}, {"011"},
       {"except you"}},
      {"not after a comma",
       {{"səndən", "003005", "you", ","}, {"savayı", "011", "except"}}, {"səndən", "savayı"},
       {"003005", "011"}, {"you", "except"}},
  };
  // A comma after the ablative blocks the rule; without one, "savayı" takes the ablative's form
  // behind it and keeps its own code "011".
  runStepCases(except, comb::exceptAfterAblative);
}

}  // namespace
}  // namespace azen::testing
