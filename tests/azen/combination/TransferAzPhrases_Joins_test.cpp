/*
 * Tests joinRules on neighbouring words. Each PairCase gives a clause, the index of the word being
 * tried, the expected outcome, and the clause expected afterwards. In every case here, Restart
 * comes with a join and Next with the pair left as it was. The first test installs a two-column
 * Xeber row and an Azin row giving 002065 the function word "the", and gives beş the code 006 for
 * the number-led group cases.
 */
#include "LaterRulesTestCases.h"

#include "tables/UnAzEnData.h"

namespace azen::testing {
namespace {

using comb::PairOutcome;

class JoinRulesTest : public LaterRulesTest {};

TEST_F(JoinRulesTest, GuardedJoinsFoldTheWordBeforeIntoTheNextSlot) {
  AzEnTables tables;
  tables.rows(vrn::tblAzEnXeber, 2, {{"001011", "x"}})
      .rows(vrn::tblAzEnAzin, 4, {{"002065", "the", "", ""}})
      .install();
  edgeCodes = {{"beş", "006"}};
  // After the ablative plural 002004005, beşi becomes noun 002 and the plural follows as "of the
  // houses"; each 053 goes and a later 074 stays. For the place mark, "STRF " with its closing
  // blank is replaced by the possessed noun, giving "like door there". Without the closing blank
  // the noun's English goes in front. The pair 001912, 001961 becomes one slot coded 105.
  const std::vector<PairCase> cases = {
      {"number with a possessed code after an ablative plural: \"of\" the plural, read as a noun",
       {{"evlər", "002004005", "from the houses"}, {"beşi", "006053", "five"}}, 2,
       PairOutcome::Restart, {"beşi"}, {"002"}, {"five of the houses"}},
      {"every 053 goes, later codes stay; a bare plural takes \"the\"",
       {{"evlər", "002004005", "houses"}, {"beşi", "006053074", "five"}}, 2,
       PairOutcome::Restart, {"beşi"}, {"002074"}, {"five of the houses"}},
      {"the pronoun biri after a plural ablative is one of them",
       {{"onlardan", "003004005", "from them"}, {"biri", "003", "one"}}, 2,
       PairOutcome::Restart, {"biri"}, {"002"}, {"one of them"}},
      {"004 at the start is no plural inside the ablative",
       {{"onlar", "004005", "them"}, {"beşi", "006053", "five"}}, 2, PairOutcome::Next,
       {"onlar", "beşi"}, {"004005", "006053"}, {"them", "five"}},
      {"a noun led by a number after an ablative plural: from (of)",
       {{"onlar", "004005", "them"}, {"beş kitabı", "002053", "five books"}}, 2,
       PairOutcome::Restart, {"beş kitabı"}, {"002"}, {"five books from (of) them"}},
      {"a noun not led by a number is left",
       {{"onlar", "004005", "them"}, {"yaxşı kitabı", "002053", "good book"}}, 2,
       PairOutcome::Next, {"onlar", "yaxşı kitabı"}, {"004005", "002053"},
       {"them", "good book"}},
      {"a verb that is no predicate form takes the postposition group behind",
       {{"ev üçün", "002065", "house"}, {"gəlmək", "001036", "coming"}}, 2,
       PairOutcome::Restart, {"gəlmək"}, {"001036"}, {"coming the house"}},
      {"a predicate form (after 037 and 057 go) is left",
       {{"ev üçün", "002065", "house"}, {"gəlir", "001037057011", "comes"}}, 2,
       PairOutcome::Next, {"ev üçün", "gəlir"}, {"002065", "001037057011"},
       {"house", "comes"}},
      {"a possessed noun fills the possessor place of the group after a genitive",
       {{"onun", "002080", "his"}, {"ev kimi", "003064", "like STRF there"},
        {"qapısı", "002053", "door"}},
       3, PairOutcome::Restart, {"onun", "qapısı"}, {"002080", "002053"},
       {"his", "like door there"}},
      {"a place mark without its closing blank is no place: behind",
       {{"onun", "002080", "his"}, {"ev kimi", "003064", "like STRF"},
        {"qapısı", "002053", "door"}},
       3, PairOutcome::Restart, {"onun", "qapısı"}, {"002080", "002053"},
       {"his", "door like STRF"}},
      {"the genitive join needs a word two before",
       {{"ev kimi", "003064", "like STRF there"}, {"qapısı", "002053", "door"}}, 2,
       PairOutcome::Next, {"ev kimi", "qapısı"}, {"003064", "002053"},
       {"like STRF there", "door"}},
      {"the pair 912 961 is one time slot",
       {{"gələndə", "001912", "when"}, {"gəldi", "001961", "came"}}, 2, PairOutcome::Restart,
       {"gəldi"}, {"105"}, {"when came"}},
  };
  runPairCases(cases, comb::joinRules);
}

TEST_F(JoinRulesTest, PronounTemplatesTakeTheWordBefore) {
  // ki with a person code takes the word before into its STRF place, and a pronoun partner gives
  // code 305: "as I STRF am" after mən becomes "as me am". After a noun, the second person keeps
  // its pronoun and codes, while the third person drops the pronoun. Without STRF the word goes in
  // front, and an attribute coded 004 is no partner.
  const std::vector<PairCase> cases = {
      {"first person: I STRF",
       {{"mən", "003", "me"}, {"ki", "001095005", "as I STRF am"}}, 2, PairOutcome::Restart,
       {"ki"}, {"305"}, {"as me am"}},
      {"second person after a pronoun",
       {{"sən", "003", "you"}, {"ki", "001083005", "as you STRF are"}}, 2,
       PairOutcome::Restart, {"ki"}, {"305"}, {"as you are"}},
      {"second person after a noun: the bare place, the pronoun stays, codes stay",
       {{"kitab", "002", "book"}, {"ki", "001083005", "you STRF are"}}, 2,
       PairOutcome::Restart, {"ki"}, {"001083005"}, {"you book are"}},
      {"third person after a noun: the pronoun goes",
       {{"kitab", "002", "book"}, {"ki", "001096005", "as he/she/it STRF is"}}, 2,
       PairOutcome::Restart, {"ki"}, {"001096005"}, {"as book is"}},
      {"first person plural",
       {{"biz", "003", "us"}, {"ki", "001097005", "as we STRF are"}}, 2,
       PairOutcome::Restart, {"ki"}, {"305"}, {"as us are"}},
      {"second person plural",
       {{"siz", "003", "you all"}, {"ki", "001089005", "as you STRF are"}}, 2,
       PairOutcome::Restart, {"ki"}, {"305"}, {"as you all are"}},
      {"third person plural after a plural noun",
       {{"kitablar", "002004", "books"}, {"ki", "001196005", "as they STRF are"}}, 2,
       PairOutcome::Restart, {"ki"}, {"305"}, {"as books are"}},
      {"a template that is absent keeps the word before in front",
       {{"mən", "003", "me"}, {"ki", "001095005", "as am"}}, 2, PairOutcome::Restart, {"ki"},
       {"305"}, {"me as am"}},
      {"an attribute is no template partner",
       {{"bu", "004", "this"}, {"ki", "001095005", "as I STRF am"}}, 2, PairOutcome::Next,
       {"bu", "ki"}, {"004", "001095005"}, {"this", "as I STRF am"}},
  };
  runPairCases(cases, comb::joinRules);
}

}  // namespace
}  // namespace azen::testing
