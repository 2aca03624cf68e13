// The clause templates of one place through the shipped tables. Such a template makes
// the word of one token of the clause pattern an attribute and runs the combination
// rules again. The pattern's tokens do not tell a determiner or an attribute from a
// personal pronoun or a noun of time: a determiner before its noun and a pronoun
// before a time noun or a complement give one pattern, so a row would turn a subject
// or an adverb of time into an attribute. No such row ships; the word list makes the
// determiners attributes by their class instead ("bəzi" some).
#include "AzEnBuilders.h"

#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

#include <string>

namespace azen::testing {
namespace {

class ShippedClauseTemplates : public ShippedAzEnTest {};

// The clause pattern the synthesis looks up for the clause `text` (UTF-8, one clause)
// after the analysis and the combination rules.
std::string clausePatternOf(const std::string& text) {
  RunAnalyseAzClause(form(text));
  RunTransferAzPhrases();
  synthesis::ClauseSynthesis s(ClauseWords, ClauseStems, ClauseEn, ClauseCodes, ClauseSuffixCodes,
                               ClauseMarks, ClauseStemCodes, ClausePunct, ClauseFlags, ClauseFlags2,
                               ClausePresForms, ClausePastForms, ClausePartForms, ClauseIngForms,
                               ClauseField11, ClausePositions, ClauseWordCount);
  s.buildClausePattern();
  return s.clausePattern;
}

TEST_F(ShippedClauseTemplates, APatternDoesNotTellAnAttributeFromASubjectOrATimeWord) {
  // A word that could be an attribute (a determiner before its noun) shares its
  // pattern with a personal pronoun before a noun of time or a complement. (A bare
  // noun before another is joined into a compound before the pattern is made.)
  EXPECT_EQ(clausePatternOf("Hansı uşaq gəldi"), clausePatternOf("Mən səhər gəldim"));
  EXPECT_EQ(clausePatternOf("Hansı uşaq gəldi"), clausePatternOf("Mən müəllim oldum"));
  // So no template of one place ships: every row is a segment template ("a+b").
  for (int r = 0; r < vrn::tblAzEnTFTst.RecordCount; ++r)
    EXPECT_NE(vrn::tblAzEnTFTst.Cell(1, r).find('+'), std::string::npos) << r;
}

TEST_F(ShippedClauseTemplates, DeterminersAreAttributesByTheirClass) {
  expectTranslations({
      {"Bəzi uşaqlar gəldi.", "Some children came."},
      {"Bəzi tələbələr gəlmədi.", "Some students did not come."},
      {"Bəziləri evdə qaldı.", "Some stayed at home."},
      {"Hər uşaq gəldi.", "Every child came."},
      // The shapes a template would have taken keep their readings.
      {"Mən səhər gəldim.", "I came in the morning."},
      {"Mən səhər işə getdim.", "I went to work in the morning."},
  });
}

}  // namespace
}  // namespace azen::testing
