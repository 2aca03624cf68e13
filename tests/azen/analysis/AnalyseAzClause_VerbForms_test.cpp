/*
 * Tests how the verb-form table and the late clause passes rewrite a clause's English. Each test
 * fills an AzEnTables, calls install() before any pass runs, then sets up the shared clause arrays
 * and applies one pass, either directly or through runPassCases. The expectations read the shared
 * arrays afterwards, such as ClauseEn, ClauseCodes, ClauseSuffixCodes and ClausePunct.
 * applyToLastWord locates the table record keyed by the last word's codes and then applies the
 * kind, so the lookup and the pass always concern the same word.
 */
#include "ClausePassCases.h"

#include "azen/AzEnState.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

namespace azen::testing {
namespace {

// Adds nothing to AzEnEngineTest; it only groups the verb-form tests.
class ClauseVerbForms : public AzEnEngineTest {};

// The verb-form record of the last word's code string, applied to the last word.
void applyToLastWord(kit::ClauseView& c) {
  // Locate runs first so that the record whose key is the last word's codes is current when the
  // pass applies its kind.
  vrn::tblAzEnAzin.Locate(c.codes(c.n()));
  passes::ApplyVerbFormKind(c, c.n());
}

// Overwrites the last word's flags and gives it the suffix codes "011"; ModalRewrites calls it
// after setClause so these values replace whatever setClause put in that slot.
void keepInflection() {
  ClauseFlags.set(ClauseWordCount, "0000001000");
  ClauseSuffixCodes.set(ClauseWordCount, "011");
}

// Rows of the verb-form table: key, subject template, kind, replacement English.
void installVerbForms(AzEnTables& tables) {
  // The 4 is the number of columns in each row. The kinds used are "" (none), P1 to P4, "6", "s",
  // "(s)" and "'s", and one row carries replacement English instead. Keys are whole code strings,
  // so "001070" and "001071" are separate records that share a template.
  tables.rows(vrn::tblAzEnAzin, 4,
              {{"001070", "he/she/it mub", "", ""},
               {"001071", "he/she/it mub", "P3", ""},
               {"001011", "I mub", "s", ""},
               {"001912", "", "P2", ""},
               {"001061", "", "P1", ""},
               {"001072", "", "P4", ""},
               {"001073", "", "6", ""},
               {"002004", "", "s", ""},
               {"002099", "", "s", ""},
               {"002098", "", "s", ""},
               {"002097", "", "s", ""},
               {"002096", "", "", "the police"},
               {"002095", "", "(s)", ""},
               {"002094", "", "'s", ""}});
}

// Covers the empty kind and P3, and two cases in which the English is left uninflected: a leading
// " mdl" marker and a leading star.
TEST_F(ClauseVerbForms, KindsOfTheVerbFormTable) {
  AzEnTables tables;
  installVerbForms(tables);
  tables.install();
  // Each case gives a name, the pass, the input words as (form, codes, English), the expected
  // forms, codes and English, then an optional setup run before the pass and an optional check run
  // after it. In the first case, "go" becomes the template, then "go", then two blanks, and the
  // stem code becomes "go".
  runPassCases({
      {"no kind: the template before a one-word English", applyToLastWord,
       {{"gəlsin", "001070", "go"}}, {"gəlsin"}, {"001070"}, {"he/she/it mub go  "},
       {}, [] { EXPECT_EQ(ClauseStemCodes[1], "go"); }},
      {"no kind: the template before the starred word", applyToLastWord,
       {{"gəlsin", "001070", "will go* home"}}, {"gəlsin"}, {"001070"},
       {"will he/she/it mub go* home  "}},
      {"-ing kind with an irregular -ing form takes that form", applyToLastWord,
       {{"uzan", "001071", "lie"}}, {"uzan"}, {"001071"}, {"he/she/it mub lying    "},
       [] { ClauseIngForms.set(1, "lying"); }},
      {"a modal marker keeps the verb out of inflection", applyToLastWord,
       {{"gəlsin", "001070", " mdl go"}}, {"gəlsin"}, {"001070"}, {"go  "}},
      {"an English that begins with a star is not inflected", applyToLastWord,
       {{"gəlsin", "001070", "*go"}}, {"gəlsin"}, {"001070"}, {"*go  "}},
  });
}

// The past, participle, -ing with participle and base-form kinds inflect the verb's
// English, taking the dictionary's irregular forms where it gives them.
TEST_F(ClauseVerbForms, PastParticipleIngAndBaseKinds) {
  AzEnTables tables;
  installVerbForms(tables);
  tables.install();
  // Empty past and participle mean the dictionary gives no irregular form, so the regular -ed form
  // is expected.
  struct Case {
    const char* what;
    const char* codes;
    const char* english;
    const char* past;
    const char* participle;
    const char* result;
  };
  // The codes select the kind through installVerbForms: 001061 is P1, 001912 is P2, 001072 is P4
  // and 001073 is "6". For example, P4 with "go" and "gone" gives "going (gone)".
  const Case cases[] = {
      {"past, regular", "001061", "walk", "", "", "walked"},
      {"past, irregular", "001061", "go", "went", "gone", "went"},
      {"participle, regular", "001912", "walk", "", "", "walked"},
      {"participle, irregular", "001912", "go", "went", "gone", "gone"},
      {"-ing and participle", "001072", "go", "went", "gone", "going (gone)"},
      {"base form", "001073", "go", "went", "gone", "go"},
  };
  for (const Case& k : cases) {
    // The irregular forms are set after setClause and before sharedView, so the view and the pass
    // see them.
    setClause({{"x", k.codes, k.english}});
    ClausePastForms.set(1, k.past);
    ClausePartForms.set(1, k.participle);
    kit::ClauseView c = sharedView();
    applyToLastWord(c);
    EXPECT_EQ(tidyEnglish(1), k.result) << k.what;
  }
}

TEST_F(ClauseVerbForms, PresentAfterAPronounOtherThanThirdPerson) {
  AzEnTables tables;
  installVerbForms(tables);
  tables.install();
  struct Case {
    std::vector<ClauseWord> clause;
    const char* english;
  };
  const Case cases[] = {
      {{{"mən", "003", "I"}, {"gedirəm", "001011", "go"}}, "I mub go"},
      {{{"o", "003", "he"}, {"gedir", "001011", "go"}}, "I mub goes"},
      {{{"gedir", "001011", "go"}}, "I mub goes"},
  };
  for (const Case& k : cases) {
    setClause(k.clause);
    kit::ClauseView c = sharedView();
    applyToLastWord(c);
    // Only the last slot, which holds the verb, is checked; a failure is labelled with the
    // clause's first word.
    EXPECT_EQ(tidyEnglish(ClauseWordCount), k.english) << k.clause.front().word;
  }
}

TEST_F(ClauseVerbForms, ModalRewrites) {
  AzEnTables tables;
  tables.install();
  struct Case {
    const char* english;
    const char* rewritten;
  };
  // The modal is rewritten according to what precedes it. "was not" before "can" gives "could
  // not"; "do not" gives "cannot"; "will not" and "would" give "be able to". The star after "can"
  // is dropped, zrf moves after the modal or after "be", and "zrf could" alone becomes "should".
  const Case cases[] = {
      {"he can* go", "he can go  "},
      {"he was not zrf can go", "he could not zrf go  "},
      {"they do not zrf can go", "they cannot zrf go  "},
      {"he did not zrf can not go", "he could not zrf go  "},
      {"he will not zrf can go", "he will not zrf be able to go  "},
      {"he was zrf can go", "he could zrf go  "},
      {"he would zrf can go", "he would zrf be able to go  "},
      {"we have zrf could go", "we have could zrf go  "},
      {"he zrf can go", "he can zrf go  "},
      {"he zrf could go", "he should zrf go  "},
      {"you do not zrf be", "you do not be zrf  "},
      {"it does not zrf be", "it does not be zrf  "},
  };
  for (const Case& k : cases) {
    setClause({{"x", "001070", k.english}});
    keepInflection();
    kit::ClauseView c = sharedView();
    applyToLastWord(c);
    // ClauseEn is read raw, so the two trailing blanks the pass leaves are part of the expected
    // text.
    EXPECT_EQ(utf8(ClauseEn[1]), k.rewritten) << k.english;
  }
}

TEST_F(ClauseVerbForms, PairsWhatQuestionsAndExclamations) {
  AzEnTables tables;
  installVerbForms(tables);
  tables.install();
  // Odd slots get "eaten" and even slots get "drunk", so each adjacent pair reads "eaten and
  // drunk" however many pairs the clause holds.
  const auto participles = [] {
    for (int i = 1; i <= ClauseWordCount; ++i) ClausePartForms.set(i, i % 2 ? "eaten" : "drunk");
  };
  const auto question = [] { State.SentenceEnd = "?"; };
  // After verbPairs, a pair becomes one slot that keeps the second verb's form and codes, and the
  // first slot's punctuation becomes a comma. The four-word case gives two such slots.
  runPassCases({
      {"a verb pair joins with and", passes::verbPairs,
       {{"yeyib", "001912", "eat"}, {"içdi", "001037961", "drink"}},
       {"içdi"}, {"001037961"}, {"eaten and drunk"},
       participles, [] { EXPECT_EQ(ClausePunct[1], ","); }},
      {"two pairs, one per sweep", passes::verbPairs,
       {{"a", "001912", "eat"}, {"b", "001037961", "drink"}, {"c", "001912", "eat"}, {"d", "001037961", "drink"}},
       {"b", "d"}, {"001037961", "001037961"}, {"eaten and drunk", "eaten and drunk"}, participles},
      {"what before a verb", passes::whatBeforeVerb,
       {{"nə", "004", "what"}, {"edir", "001011", "do", "", "0001000000"}},
       {"nə edir"}, {"001011"}, {"what do"}},
      {"what before a verb without the flag", passes::whatBeforeVerb,
       {{"nə", "004", "what"}, {"edir", "001011", "do"}},
       {"nə", "edir"}, {"004", "001011"}, {"what", "do"}},
      // The question mark says the question: the particle joined to the last verb or
      // predicate goes, and none is added.
      {"the question particle joined to the verb", passes::questionParticle,
       {{"gəlirmi", "001011073", "come"}}, {"gəlirmi"}, {"001011"}, {"come"},
       [] {
         // A question mark followed by a blank still counts as a question; the trailing "073" is
         // removed from both the codes and the suffix codes.
         State.SentenceEnd = "? ";
         ClauseSuffixCodes.set(1, "011073");
       },
       [] { EXPECT_EQ(ClauseSuffixCodes[1], "011"); }},
      {"joined to a predicate", passes::questionParticle,
       {{"müəllimsənmi", "002032042073", "teacher"}}, {"müəllimsənmi"}, {"002032042"}, {"teacher"},
       question},
      {"the existence word's -mı", passes::questionParticle,
       {{"varmı", "var086074", "there is"}}, {"varmı"}, {"var"}, {"there is"},
       [] {
         // A line break after the question mark also counts; "var086074" is reduced to "var".
         State.SentenceEnd = "?\r\n";
         ClauseSuffixCodes.set(1, "086074");
       }},
      {"a verb without the particle gets none", passes::questionParticle,
       {{"gəlir", "001011", "come"}}, {"gəlir"}, {"001011"}, {"come"}, question},
      {"a noun's -mı is its own", passes::questionParticle,
       {{"atamı", "002086074", "father"}}, {"atamı"}, {"002086074"}, {"father"}, question},
      {"no question", passes::questionParticle,
       {{"gəlirmi", "001011073", "come"}}, {"gəlirmi"}, {"001011073"}, {"come"},
       [] { State.SentenceEnd = ". "; }},
      {"an exclamation", passes::exclamationImperative,
       {{"gəl", "001036", "come"}}, {"gəl"}, {"001037"}, {"come"}, [] { State.SentenceEnd = "!"; }},
      {"an exclamation in running text", passes::exclamationImperative,
       {{"gəl", "001036", "come"}}, {"gəl"}, {"001037"}, {"come"}, [] { State.SentenceEnd = "! "; }},
      {"no exclamation", passes::exclamationImperative,
       {{"gəl", "001036", "come"}}, {"gəl"}, {"001036"}, {"come"}, [] { State.SentenceEnd = ". "; }},
  });
}

// The polysemy row's 12 columns hold the phrase form, the stem, the class code "001", the flags
// and the English "strike". The dictionary holds only the suffix "a" with codes "003".
TEST_F(ClauseVerbForms, PolysemyAndTranslationChoice) {
  AzEnTables tables;
  installVerbForms(tables);
  tables.rows(vrn::tblAzEnPolysemy, 12,
              {{form("baş vur"), form("baş"), "", "", "001", "0000000000", "strike", "", "", "", "", ""}});
  tables.install();
  FakeDictionary dictionary({}, {{"a", "003"}});
  runPassCases({
      {"polysemy by the next stem, suffixes back", passes::polysemy,
       {{"başa", "002003", "head", "", "", "r"}, {"vurdu", "001", "hit"}},
       {"başa", "vurdu"}, {"001003", "001"}, {"strike", "hit"},
       [] {
         // Polysemy matches on the stems of this word and the next, so both stems are set. The
         // result "001003" keeps the suffix part "003" behind the row's class "001", and the first
         // word's "r" field is emptied.
         ClauseStems.set(1, view("baş"));
         ClauseStems.set(2, view("vur"));
       },
       [] { EXPECT_EQ(ClauseMarks[1], ""); }},
      {"a modal marks the verb before it", passes::modal101,
       {{"gəl", "001", "come"}, {"bildi", "101061", "can"}},
       {"gəl", "could"}, {"001", "101"}, {" mdl come", "can"},
       [] { ClausePastForms.set(2, "could"); }},
      {"a modal without an irregular past keeps its word", passes::modal101,
       {{"gəl", "001", "come"}, {"bildi", "101061", "can"}},
       {"gəl", "bildi"}, {"001", "101061"}, {" mdl come", "can"}},
      {"a modal first in the clause marks nothing", passes::modal101,
       {{"bilər", "101011", "can"}}, {"bilər"}, {"101011"}, {"can"},
       {}, [] { EXPECT_EQ(utf8(ClauseEn[0]), ""); }},
      {"translation choice", passes::translationChoice,
       {{"a", "002004", "book"}, {"b", "002099", "piece{s} of cake"}, {"c", "002096", "x"},
        {"d", "002095", "book"}, {"e", "002094", "John"}, {"&&&&&&", "002004", "q"},
        {"f", "001011", "go"}, {"g", "002953", "h"}},
       {"a", "b", "c", "d", "e", "&&&&&&", "f", "g"},
       {"002004", "002099", "002096", "002095", "002094", "002004", "001011", "002053"},
       {"books", "pieces of cake", "the police", "book(s)", "John's", "q", "go", "h"}},
      {"irregular plurals after a possessive start", passes::translationChoice,
       {{"a", "002098", "his/her/its #child"}, {"b", "002097", "his/her/its #"}},
       {"a", "b"}, {"002098", "002097"}, {"his/her/its #children", "children"},
       [] {
         // The "#" before "child" marks where the plural from ClausePresForms goes. Where nothing
         // follows "#", the possessive start is dropped and only "children" remains.
         ClausePresForms.set(1, "children");
         ClausePresForms.set(2, "children");
       }},
      {"forward join of whole words only", passes::forwardJoin,
       {{"təxminən", "005", "about"}, {"5", "006", "5"}, {"x", "002", "x"}, {"mi", "002", "y"}},
       {"təxminən 5", "x", "mi"}, {"006", "002", "002"}, {"about 5", "x", "y"}},
  });
}

}  // namespace
}  // namespace azen::testing
