/*
 * Checks the English clause synthesis two ways over the same shared clause arrays: whole clauses
 * through RunSynthesiseEnClause, and single steps through a synthesis::ClauseSynthesis built on
 * those arrays, whose working texts, bounds and slots each test reads back. setClause fills the
 * arrays, the fixtures gather the predicate, subject and verb-form rows, and a test that needs
 * more rows adds them before they are installed. segmentOf presets the predicate so that a later
 * step can be called without the steps before it. Snapshots and replaced fragment stages drive the
 * template re-run cases and the one end-to-end translation.
 */
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/synthesis/PostEditEnglish.h"
#include "azen/synthesis/SynthesiseEnClause.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProseduralar.h"

#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azen::testing {
namespace {

// Flag strings: digit 2 "1" puts an adverbial in front; digit 4 "1" marks a verb that
// takes an object; digit 9 "1" marks a noun read as a time adverbial.
constexpr const char* kPlain = "0000000000";
// The same digit-2 flag serves as the name flag of a noun: the name-flag tests below pass kFront
// on nouns such as "Ali" to mark them.
constexpr const char* kFront = "0100000000";
// Digit 4 also shows in the clause pattern as [1] against [0] for kPlain, and it decides whether
// nouns in 053 or 074 become the complement in ObjectsAndRemainingClassesFindTheirPlace.
constexpr const char* kTakesObject = "0001000000";
constexpr const char* kTimeNoun = "0000000010";

// A clause as the analysis leaves "Oğlan kitab oxuyur": the verb's English carries its
// subject slot, the end mark of the verb phrase and the object slot.
const ClauseWord kBoy{"oğlan", "002", "the boy", "", kPlain};
// kBoy and kBook both carry code 002, so which one becomes the subject is settled by order: with
// the boy first the clause gives "the boy reads a book".
const ClauseWord kBook{"kitab", "002", "a book", "", kPlain};
// The "he/she/it mub" part is what fillSubjectSlots fills with the subject, and [4H] is what
// fillCaseSlots fills from the complement; SubjectSlots and CaseSlotsOfThePredicate show each
// being filled.
const ClauseWord kReads{"oxuyur", "001011", "he/she/it mub reads \x02 [4H]", "", kTakesObject};

// The rows the clauses below need: which code strings are predicates (and their
// class), and which subject fits which class.
void installTables(AzEnTables& t) {
  // Each predicate row pairs a code string with its class letter; the subject rows join subject
  // codes and a class with "+", so 002+F admits a subject coded 002 before a class-F predicate.
  t.rows(vrn::tblAzEnXeber, 2,
         {{"001011", "F"}, {"001057011", "F"}, {"002032", "N"}, {"001022", "F"}})
      .rows(vrn::tblAzEnMubteda, 2, {{"002+F", ""}, {"002004+F", ""}, {"002+N", ""}})
      .rows(vrn::tblAzEnAzin, 4, {{"001011", "he/she/it mub", "s", ""}});
}

// The synthesis working on the shared clause arrays, for the steps one by one.
synthesis::ClauseSynthesis overSharedArrays() {
  // The object works on the global clause arrays themselves, so a step's edits are read back
  // afterwards through ClauseEn, ClauseWords and ClauseCodes, as the step tests do.
  return synthesis::ClauseSynthesis(ClauseWords, ClauseStems, ClauseEn, ClauseCodes,
                                    ClauseSuffixCodes, ClauseMarks, ClauseStemCodes, ClausePunct,
                                    ClauseFlags, ClauseFlags2, ClausePresForms, ClausePastForms,
                                    ClausePartForms, ClauseIngForms, ClauseField11,
                                    ClausePositions, ClauseWordCount);
}

// The English of the slots of a segment, first to last.
std::vector<std::string> segmentEnglish(const synthesis::ClauseSynthesis& s) {
  // Slots are numbered from 1, and a step that lowers last drops the trailing slots from this
  // list; this is how the template and join tests see words leave the segment.
  std::vector<std::string> english;
  for (int w = s.first; w <= s.last; ++w) english.push_back(utf8(ClauseEn[w]));
  return english;
}

std::string synthesise() {
  // Seeded with "(none)" so that a run which writes no result stays visible; the chain-template
  // case checks the result against this seed.
  std::u16string result = u"(none)";
  RunSynthesiseEnClause(result);
  return utf8(result);
}

// Rows are gathered in tables_ during SetUp but installed only by SetUpTables, so a test can add
// rows of its own first, as ClausePatternTokens does.
class ClauseSynthesisTest : public AzEnEngineTest {
protected:
  void SetUp() override {
    AzEnEngineTest::SetUp();
    installTables(tables_);
    // Cases that must keep a copula or a modal alone switch this to a question end.
    State.SentenceEnd = ".";
  }
  // Installs the tables, with the rows a test added.
  void SetUpTables() { tables_.install(); }
  AzEnTables tables_;
};

// One whole-clause case: a label printed on failure, the words handed to setClause, and the
// English the synthesis must give.
struct ClauseCase {
  const char* what;
  std::vector<ClauseWord> words;
  const char* english;
};

// Worked example, the plural case: subject codes 002004 make "is" in "he/she/it mub is \x02 here"
// agree and the subject fills the slot, giving "the boys are here". The pronoun cases show
// agreement running both ways: "are a teacher" after "he" becomes "is", and "is a teacher" after
// "they" becomes "are".
const ClauseCase kClauseCases[] = {
    {"subject, object, verb", {kBoy, kBook, kReads}, "the boy reads a book"},
    {"no object slot in the verb",
     {kBoy, kBook, {"oxuyur", "001011", "he/she/it mub reads \x02", "", kTakesObject}},
     "the boy reads a book"},
    {"plural subject makes the copula agree",
     {{"oğlanlar", "002004", "the boys", "", kPlain},
      {"buradadır", "001011", "he/she/it mub is \x02 here", "", kPlain}},
     "the boys are here"},
    {"singular pronoun and a nominal predicate",
     {{"o", "003", "he", "", kPlain}, {"müəllimdir", "002032", "are a teacher", "", kPlain}},
     "he is a teacher"},
    {"plural pronoun and a nominal predicate",
     {{"onlar", "003004", "they", "", kPlain}, {"müəllimdir", "002032", "is a teacher", "", kPlain}},
     "they are a teacher"},
    {"a one-word segment before a comma is not assembled",
     {{"bəli", "005", "yes", ",", kPlain}, kBoy, {"oxuyur", "001011", "he/she/it mub reads \x02", "", kTakesObject}},
     "yes, the boy reads"},
    {"an end adverbial", {kBoy, kBook, kReads, {"indi", "105", "now", "", kPlain}},
     "the boy reads a book now"},
    {"a front adverbial", {{"indi", "105", "now", "", kFront}, kBoy, kBook, kReads},
     "now the boy reads a book"},
    {"a lead word", {{"amma", "", "but", "", kPlain}, kBoy, kBook, kReads},
     "but the boy reads a book"},
    {"a time of day in the morning", {kBoy, kBook, kReads, {"səhər", "002", "morning", "", kPlain}},
     "the boy reads a book in the morning"},
    {"a time of day at night", {kBoy, kBook, kReads, {"gecə", "002", "night", "", kPlain}},
     "the boy reads a book at night"},
    {"a day", {kBoy, kBook, kReads, {"bazar ertəsi", "002", "Monday", "", kPlain}},
     "the boy reads a book on Monday"},
    {"a predicate read as there is",
     {{"masada", "002074", "on the table", "", kPlain}, kBook,
      {"var", "001011", "there is", "", kPlain}},
     "there is a book on the table"},
    // Flags shorter than the digits the steps test read as "not set": the clause is
    // not lost.
    {"short flag strings",
     {{"oğlan", "002", "the boy", "", ""}, {"kitab", "002", "a book", "", "0"}, kReads},
     "the boy reads a book"},
    // A time noun joins the end adverbials with a blank, not glued to "now".
    {"a time noun after another end adverbial",
     {kBoy, kBook, kReads, {"indi", "105", "now", "", kPlain}, {"gün", "002", "today", "", kTimeNoun}},
     "the boy reads a book now today"},
};

TEST_F(ClauseSynthesisTest, ClausesComeOutInEnglishOrder) {
  SetUpTables();
  for (const ClauseCase& c : kClauseCases) {
    // setClause replaces the whole clause each round, so no case sees words left by the one
    // before; a failing case is named by its label.
    setClause(c.words);
    EXPECT_EQ(synthesise(), c.english) << c.what;
  }
}

TEST_F(ClauseSynthesisTest, ANegatedCopulaAloneKeepsNothingBeforeIt) {
  SetUpTables();
  // In a question the post-editor adds no "it", so the text is the copula alone and
  // "there is not" must not cut more than the text holds.
  State.SentenceEnd = "?";
  // One word coded 002032, a class-N row, with nothing before it: the rewrite to "there is not"
  // must work on a text that holds only the copula.
  setClause({{"yoxdur", "002032", "is not", "", kPlain}});
  EXPECT_EQ(synthesise(), "there is not");
}

// Each of the four negated copulas that ends the clause becomes "there ... not"; one
// that does not end it is left (a question, so the post-editor adds no "it").
TEST_F(ClauseSynthesisTest, ANegatedCopulaAtTheEndBecomesThereIsNot) {
  SetUpTables();
  // A question end, so the copula stays the whole text; the fifth case, "was not here", does not
  // end in the copula and comes back unchanged.
  State.SentenceEnd = "?";
  const struct {
    const char* copula;
    const char* english;
  } cases[] = {
      {"is not", "there is not"},   {"are not", "there are not"},
      {"was not", "there was not"}, {"were not", "there were not"},
      {"was not here", "was not here"},
  };
  for (const auto& c : cases) {
    setClause({{"yoxdur", "002032", c.copula, "", kPlain}});
    EXPECT_EQ(synthesise(), c.english) << c.copula;
  }
}

TEST_F(ClauseSynthesisTest, APlaceWordMarkedMKeepsItsBlankInTheEndAdverbials) {
  SetUpTables();
  // The verb takes no object (digit 4 "0"); with two nominals left the word marked "m"
  // is a place: " in the ..." must not run into the adverbial before it.
  setClause({kBoy, kBook, {"oxuyur", "001011", "he/she/it mub reads \x02", "", kPlain},
             {"indi", "105", "now", "", kPlain}, {"şəhər", "002", "city", "", kPlain, "m"}});
  // Only the run of end adverbials is checked, as a substring, so where the rest of the clause
  // lands does not matter here.
  EXPECT_NE(synthesise().find("now in the city"), std::string::npos);
}

TEST_F(ClauseSynthesisTest, TheModalWordComesOutOnce) {
  SetUpTables();
  setClause({kBoy, {"gərək", "101", "must", "", kPlain},
             {"oxuyur", "001011", "he/she/it mub read \x02", "", kTakesObject}});
  // Slot 2, the modal word, gets the role "*". The two checks below mean "must" occurs exactly
  // once: find equal to rfind rules out a second copy, the npos check rules out none.
  ClauseRoles.set(2, "*");
  const std::string english = synthesise();
  EXPECT_EQ(english.find("must"), english.rfind("must")) << english;
  EXPECT_NE(english.find("must"), std::string::npos) << english;
}

TEST_F(ClauseSynthesisTest, AsSoonAsTakesTheSubjectAsAWholeWord) {
  SetUpTables();
  // The subject "he" is moved after "as soon as"; the "he" inside "the" stays.
  setClause({{"o", "003", "he", "", kPlain},
             {"gələn kimi", "001011", "as soon as mub comes \x02", "", kPlain},
             {"kitab", "002", "the book", "", kPlain}});
  // A plain substring search would also match the "he" in "the"; the expected text shows only the
  // standalone pronoun moved, after "as soon as".
  EXPECT_EQ(synthesise(), "as soon as he comes the book");
}

TEST_F(ClauseSynthesisTest, AQuestionWithAModalWordPutsTheModalFirst) {
  SetUpTables();
  // In running text a question mark comes with the blank or line end after it.
  struct Case {
    const char* sentenceEnd;
    const char* english;
  };
  // Each question end, bare or followed by a blank or CRLF, gives "can you read"; only the ". "
  // end keeps the statement order "you can read".
  const Case cases[] = {{"?", "can you read"}, {"? ", "can you read"}, {"?\r\n", "can you read"},
                        {". ", "you can read"}};
  for (const Case& c : cases) {
    State.SentenceEnd = c.sentenceEnd;
    setClause({{"siz", "003", "you", "", kPlain}, {"bilərsiniz", "101", "can", "", kPlain},
               {"oxuyursunuz", "001022", "read \x02", "", kPlain}});
    ClauseRoles.set(2, "*");
    EXPECT_EQ(synthesise(), c.english) << c.sentenceEnd;
  }
}

// ---- the clause pattern ----

struct PatternCase {
  // One entry per token of the pattern, giving the slot that token came from; a slot can appear
  // twice, as in the 011 case.
  std::vector<ClauseWord> words;
  const char* pattern;
  std::vector<int> places;
};

TEST_F(ClauseSynthesisTest, ClausePatternTokens) {
  // Added before SetUpTables so that 001022 and 011 are predicate rows when the pattern is built.
  tables_.rows(vrn::tblAzEnXeber, 2, {{"001022", "F"}, {"011", "P"}});
  SetUpTables();
  // Worked example, the first case: the noun keeps its comma as "002," and the object-taking
  // predicate gives "FX[1]", from slots 1 and 2. The bracketed digit follows flag digit 4: [1]
  // with kTakesObject, [0] with kPlain, as the 001025004 and 001036079 cases show.
  const PatternCase cases[] = {
      {{{"kitab", "002", "book", ",", kPlain}, {"oxudu", "001022", "read", "", kTakesObject}},
       " 002, FX[1]",
       {1, 2}},
      {{{"yazır", "001025", "x", "", kTakesObject}}, " FS[1]", {1}},
      {{{"yazır", "001025080", "x", "", kTakesObject}}, " FS[080][1]", {1}},
      {{{"yazır", "001025004", "x", "", kPlain}}, " FS[053][0]004", {1}},
      {{{"yazan", "001036053", "x", "", kTakesObject}}, " M[053][1]", {1}},
      {{{"yazanı", "001036074", "x", "", kTakesObject}}, " M[074][1]", {1}},
      {{{"yazandan", "001036079", "x", "", kPlain}}, " M[ihs][0]", {1}},
      {{{"Bakı", "002", "Baku", "", kFront}, {"kitabın", "002080", "of the book", "", kPlain}},
       " Ad 002080",
       {1, 2}},
      {{{"Bakının", "002080", "of Baku", "", kFront}}, " Ad080", {1}},
      {{{"o", "003", "he", "", kPlain}, {"şey", "002", "thing", "", kPlain, "-"},
        {"kim", "002", "who", "", kPlain, "j"}},
       " 003 Sol IS",
       {1, 2, 3}},
      // A word coded "011" that is also a predicate gives two tokens.
      {{{"idi", "011", "was", "", kPlain}}, " XI 011", {1, 1}},
  };
  for (const PatternCase& c : cases) {
    setClause(c.words);
    synthesis::ClauseSynthesis s = overSharedArrays();
    // Only the pattern step runs, so the tokens come straight from the codes, punctuation, flags
    // and marks of the words.
    s.buildClausePattern();
    EXPECT_EQ(s.clausePattern, c.pattern);
    EXPECT_EQ(s.tokenPlaces, c.places) << c.pattern;
  }
}

TEST_F(ClauseSynthesisTest, CommaSegments) {
  SetUpTables();
  struct Case {
    std::vector<std::string> punct;
    std::vector<int> bounds;
    std::vector<std::string> segmentPunct;
  };
  // Entry 0 is unused; segment k runs from bounds[k] + 1 to bounds[k + 1].
  const Case cases[] = {
      {{"", "", ""}, {0, 0, 3}, {"", "", ""}},
      {{",", "", ""}, {0, 0, 1, 3}, {"", "", ",", ""}},
      {{"", ",", "."}, {0, 0, 2, 3}, {"", "", ",", ","}},
  };
  for (const Case& c : cases) {
    std::vector<ClauseWord> words;
    // Every word is the same noun and only the punctuation differs, so the bounds depend on
    // punctuation alone.
    for (const std::string& p : c.punct) words.push_back({"söz", "002", "word", p, kPlain});
    setClause(words);
    synthesis::ClauseSynthesis s = overSharedArrays();
    s.cutSegments();
    EXPECT_EQ(s.segmentBounds, c.bounds);
    EXPECT_EQ(s.segmentPunct, c.segmentPunct);
  }
}

// ---- the clause template ----

TEST_F(ClauseSynthesisTest, AClauseTemplateRestoresTheSnapshotAndRereadsOneWord) {
  // The TFTst rows map a segment pattern to a template field; the homonym rows give "böyük" and
  // "çox böyük" the code 004 and the English "big" that the re-read word is expected to carry.
  tables_.rows(vrn::tblAzEnTFTst, 2, {{"002 002", "2"}, {"002 002 002", "1+2"}})
      .homonym({"böyük", "004", "big"})
      .homonym({"çox böyük", "004", "big"})
      .word({"böyük", "004", "large"});
  SetUpTables();
  struct Case {
    const char* fourth;       // the word at position 4 before the merge
    const char* fourthEn;
    const char* expectedEn;   // its English after the template
  };
  const Case cases[] = {{"böyük", "large", "big"}, {"çox böyük", "very large", "very big"}};
  for (const Case& c : cases) {
    // What the combination rules saw: four words. Then they merged two, and the word
    // that gave the second token now stands in slot 3, numbered 4 before the merge.
    setClause({{"ev", "002", "house", "", kPlain}, {"və", "005", "and", "", kPlain},
               {"bağ", "005", "garden", "", kPlain}, {c.fourth, "002", c.fourthEn, "", kPlain}});
    // The snapshot keeps the four-word clause as the combination rules saw it; the three-word
    // clause set next is the merged one the synthesis starts from.
    TakeClauseSnapshot(sharedClauseArrays());
    setClause({{"ev", "002", "house", "", kPlain}, {"və bağ", "005", "and garden", "", kPlain},
               {c.fourth, "002", c.fourthEn, "", kPlain}});
    ClausePositions.set(3, "4");
    synthesise();
    // Slot 4 exists only after the four-word snapshot is put back; the re-read word ends with code
    // 004 and "big" in place of "large", with "very" kept in the second case.
    EXPECT_EQ(ClauseCodes[4], "004") << c.fourth;
    EXPECT_EQ(utf8(ClauseEn[4]), c.expectedEn) << c.fourth;
  }
  // A template of chains ("+") leaves the clause to the segment templates.
  setClause({{"ev", "002", "house", "", kPlain}, {"bağ", "002", "garden", "", kPlain},
             {"böyük", "002", "large", "", kPlain}});
  // The snapshot is taken while slot 3 still reads "large"; finding "merged" there afterwards
  // shows the chain template "1+2" did not put the snapshot back.
  TakeClauseSnapshot(sharedClauseArrays());
  ClauseEn.set(3, u"merged");
  EXPECT_NE(synthesise(), "(none)");
  EXPECT_EQ(utf8(ClauseEn[3]), "merged");
}

TEST_F(ClauseSynthesisTest, ATemplateRerunThatSynthesisesAgainEnds) {
  tables_.rows(vrn::tblAzEnTFTst, 2, {{"002 002 FX[1]", "1"}}).homonym({"oğlan", "002", "lad"});
  SetUpTables();
  setClause({kBoy, kBook, kReads});
  TakeClauseSnapshot(sharedClauseArrays());
  // Combination rules that give the re-read word its noun code back and synthesise
  // the clause again each time they run: the synthesis they start must not start
  // another re-run, or the two would call each other without end.
  int transfers = 0;
  FragmentStages stages;
  stages.transfer = [&] {
    ++transfers;
    // A failed ASSERT_LT returns from the lambda before the inner synthesis, so an endless re-run
    // ends as a failure at five transfers instead of a hang.
    ASSERT_LT(transfers, 5);
    // Code 002 goes back on slot 1, so the inner synthesis sees the clause the template matched.
    ClauseCodes.set(1, "002");
    std::u16string inner;
    RunSynthesiseEnClause(inner);
  };
  // The stages are swapped in only around the synthesis and restored before the checks, so the
  // default stages are back for later tests whatever the outcome.
  const FragmentStages saved = replaceFragmentStages(stages);
  const std::string english = synthesise();
  replaceFragmentStages(saved);
  // Exactly one transfer: the outer synthesis started one re-run, and the synthesis inside that
  // re-run started none.
  EXPECT_EQ(transfers, 1);
  EXPECT_NE(english, "(none)");
}

TEST_F(ClauseSynthesisTest, ATemplateOnArraysOfItsOwnLeavesTheSharedClauseAlone) {
  tables_.rows(vrn::tblAzEnTFTst, 2, {{"002 002 FX[1]", "1"}}).homonym({"oğlan", "002", "lad"});
  SetUpTables();
  // The word-combination rules synthesise part of a clause on arrays of their own.
  setClause({kBoy, kBook, kReads});
  TakeClauseSnapshot(sharedClauseArrays());
  // The copies are taken after the snapshot; the shared clause is then replaced with "qız yazır",
  // so any write to the shared arrays would show in the checks below.
  mywidearray words = ClauseWords, stems = ClauseStems, en = ClauseEn;
  myarray codes = ClauseCodes, suffixCodes = ClauseSuffixCodes, marks = ClauseMarks,
          stemCodes = ClauseStemCodes, punct = ClausePunct, flags = ClauseFlags,
          flags2 = ClauseFlags2, pres = ClausePresForms, past = ClausePastForms,
          part = ClausePartForms, ing = ClauseIngForms, field11 = ClauseField11,
          positions = ClausePositions;
  int count = ClauseWordCount;
  setClause({{"qız", "002", "the girl", "", kPlain}, {"yazır", "001011", "writes", "", kPlain}});
  bool sharedRerun = false;
  FragmentStages stages;
  // A call to this stage would mean the re-run went to the shared clause; the template is expected
  // to re-run on the copies only.
  stages.transfer = [&] { sharedRerun = true; };
  const FragmentStages saved = replaceFragmentStages(stages);
  std::u16string result;
  SynthesiseEnClause(words, stems, en, codes, suffixCodes, marks, stemCodes, punct, flags, flags2,
                     pres, past, part, ing, field11, positions, count, result);
  replaceFragmentStages(saved);
  EXPECT_FALSE(sharedRerun);
  // The shared arrays still hold the two words set after the copies were taken.
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"qız", "yazır"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"the girl", "writes"}));
  // The restore and the re-read reached the arrays of its own: the word the template
  // named is an attribute now (code "004") and goes to the end (the word-combination
  // rules that run on them may put words of their own before it).
  EXPECT_TRUE(utf8(result).ends_with("a book reads the boy")) << utf8(result);
}

// ---- segment steps ----

TEST_F(ClauseSynthesisTest, ASplitCompoundPredicateDoesNotOverwriteTheNextSegment) {
  tables_.word({"iş", "002", "work"});
  SetUpTables();
  // The first segment is one compound predicate; its noun part needs a slot behind
  // the segment, which is the first word of the next segment.
  setClause({{"iş gördü", "001057011", "he/she/it mub did \x02 the work", ",", kPlain},
             kBoy, {"oxuyur", "001011", "he/she/it mub reads \x02", "", kTakesObject}});
  // The compound splits into a verb and its noun part "the work"; the word count rising from 3 to
  // 4 shows a slot was added rather than kBoy overwritten, and "the boy reads" still appears.
  const std::string english = synthesise();
  EXPECT_NE(english.find("the boy reads"), std::string::npos) << english;
  EXPECT_NE(english.find("the work did"), std::string::npos) << english;
  EXPECT_EQ(ClauseWordCount, 4);
}

TEST_F(ClauseSynthesisTest, APossessiveSubjectFillsTheVerbsSlot) {
  SetUpTables();
  struct Case {
    const char* verbEnglish;
    std::vector<std::string> english;
  };
  const Case cases[] = {{"then mub has it", {"then I has it"}},
                        {"has it", {"has it"}}};
  for (const Case& c : cases) {
    setClause({{"mənim", "002080", "my", "", kPlain},
               {"var", "001011", c.verbEnglish, "", kPlain, "y"}});
    synthesis::ClauseSynthesis s = overSharedArrays();
    // The segment is set by hand to both slots, since cutSegments does not run.
    s.first = 1;
    s.last = 2;
    s.possessiveSubjects();
    EXPECT_EQ(s.last, 1) << c.verbEnglish;
    EXPECT_EQ(utf8(ClauseEn[1]), c.english[0]) << c.verbEnglish;
  }
}

TEST_F(ClauseSynthesisTest, SegmentTemplatesJoinChainsOfTokens) {
  struct Case {
    const char* field;
    std::vector<ClauseWord> words;
    std::vector<std::string> english;  // the segment after the template
  };
  // Template fields: numbers joined by "+" name the slots of one chain, blanks separate chains,
  // and a single number makes no pair, as the last case shows.
  tables_.rows(vrn::tblAzEnTFTst, 2,
               {{"002 003 002 FX[1]", "1+3"}, {"002 002 003 FX[1]", "3+1"},
                {"002 002 002 002 FX[1]", "1+2 3+4"}, {"003 002 002 FX[1]", "1+2+3"},
                {"002 002 FX[1]", "2"}});
  SetUpTables();
  const ClauseWord n1{"ev", "002", "house", "", kPlain};
  const ClauseWord n2{"bağ", "002", "garden", "", kPlain};
  const ClauseWord p3{"o", "003", "he", "", kPlain};
  const ClauseWord hash{"yol", "002", "the # road", "", kPlain};
  // Worked example, "1+3 into #": slot 3 reads "the # road", and slot 1's English takes the place
  // of "#", giving "the house  road" with both blanks kept. Without "#", slot 3's English follows
  // slot 1's, "house garden". The pronoun in slot 2 stays a word of its own.
  const Case cases[] = {
      {"1+3", {n1, p3, n2}, {"he", "house garden"}},
      {"1+3 into #", {n1, p3, hash}, {"he", "the house  road"}},
      {"3+1", {n1, n2, p3}, {"he house", "garden"}},
      {"1+2 3+4", {n1, n2, n1, n2}, {"house garden", "house garden"}},
      {"1+2+3", {p3, n1, n2}, {"he house garden"}},
      {"2 (one number: no pair)", {n1, n2}, {"house", "garden"}},
  };
  for (const Case& c : cases) {
    std::vector<ClauseWord> words = c.words;
    words.push_back({"oxuyur", "001011", "reads", "", kTakesObject});
    setClause(words);
    synthesis::ClauseSynthesis s = overSharedArrays();
    // Each key ends in FX[1], the token of the object-taking predicate added after the words, so
    // the whole segment up to the verb is matched.
    s.first = 1;
    s.last = ClauseWordCount;
    s.scanPredicate();
    s.buildSegmentPattern();
    s.applySegmentTemplate();
    const std::vector<std::string> english = segmentEnglish(s);
    EXPECT_EQ(english, c.english) << c.field << " / " << s.segmentPattern;
  }
}

TEST_F(ClauseSynthesisTest, NounPhrasesOfANominalPredicateJoinUntilNoPairIsLeft) {
  // These rows admit subjects coded 002 and 002053 before a class-N predicate.
  tables_.rows(vrn::tblAzEnMubteda, 2, {{"002+N", ""}, {"002053+N", ""}});
  SetUpTables();
  struct Case {
    const char* what;
    std::vector<ClauseWord> words;
    const char* english;
  };
  // Worked example: two bare nouns are not joined, giving "house is big garden"; with 053 followed
  // by 075 the nouns join and come out together before the predicate, "house door is big".
  const Case cases[] = {
      {"two bare nouns never join",
       {{"ev", "002", "house", "", kPlain}, {"bağ", "002", "garden", "", kPlain},
        {"böyükdür", "002032", "is big", "", kPlain}},
       "house is big garden"},
      {"a possessed noun before a noun in 075",
       {{"evin", "002053", "house", "", kPlain}, {"qapısı", "002075", "door", "", kPlain},
        {"böyükdür", "002032", "is big", "", kPlain}},
       "house door is big"},
      {"three in a row after two scans",
       {{"a", "002053", "one", "", kPlain}, {"b", "002053", "two", "", kPlain},
        {"c", "002075", "three", "", kPlain}, {"böyükdür", "002032", "is big", "", kPlain}},
       "one two three is big"},
  };
  for (const Case& c : cases) {
    setClause(c.words);
    EXPECT_EQ(synthesise(), c.english) << c.what;
  }
}

// ---- end to end ----

TEST_F(ClauseSynthesisTest, OglanKitabOxuyurThroughTheEntry) {
  SetUpTables();
  // The analysis and the combination rules as they will fill the arrays for this
  // sentence: the analysis chooses the articles (a bare object is indefinite) and
  // inflects the verb with its subject template; the combination rules number the
  // words and take their snapshot.
  FragmentStages stages;
  // The analyse stage ignores its input and sets the clause; the transfer stage numbers the
  // positions and then takes the snapshot.
  stages.analyse = [](const std::u16string&) { setClause({kBoy, kBook, kReads}); };
  stages.transfer = [] {
    NumberClausePositions(sharedClauseArrays());
    TakeClauseSnapshot(sharedClauseArrays());
  };
  const FragmentStages saved = replaceFragmentStages(stages);
  CallbackCapture capture;
  std::u16string result;
  TranslateAzEn(u"Oğlan kitab oxuyur.", result);
  replaceFragmentStages(saved);
  ASSERT_EQ(capture.deliveries.size(), 1u);
  // The single delivery to the callback and the returned text agree: the first letter is
  // capitalised and the clause ends in a full stop and a blank.
  EXPECT_EQ(utf8(capture.deliveries[0].text), "The boy reads a book. ");
  EXPECT_EQ(utf8(result), "The boy reads a book. ");
}

}  // namespace
}  // namespace azen::testing

// ---- the steps one by one ----

namespace azen::testing {
namespace {

// A segment of the given words (slots 1..n) with the predicate already taken out.
synthesis::ClauseSynthesis segmentOf(const std::vector<ClauseWord>& words,
                                     const std::string& predicateCodes,
                                     const std::string& predicateFlags, const char* predicate) {
  setClause(words);
  synthesis::ClauseSynthesis s = overSharedArrays();
  s.first = 1;
  s.last = ClauseWordCount;
  s.segmentNumber = 1;
  // The predicate's codes, flags and English are set directly, so steps that come after the
  // predicate scan can be called on their own; an empty word list leaves last at 0.
  s.predicateCodes = predicateCodes;
  s.predicateFlags = predicateFlags;
  s.predicateText = u16(predicate);
  return s;
}

class SynthesisSteps : public AzEnEngineTest {
protected:
  void SetUp() override {
    AzEnEngineTest::SetUp();
    installTables(tables_);
    // Unlike ClauseSynthesisTest, the rows are installed at once; a test that adds rows calls
    // tables_.install() again, as PredicateKeys does.
    tables_.install();
  }
  AzEnTables tables_;
};

TEST_F(SynthesisSteps, SubjectAgreement) {
  struct Case {
    const char* codes;
    const char* subject;
    const char* predicateCodes;
    const char* before;
    const char* after;
  };
  // Worked examples: a pronoun chooses the copula, "are happy" after "he" becomes "is happy", and
  // "was/were" resolves by number; a subject coded 002 resolves only slash forms, so "are here"
  // stays after "the boy". "was* here" after "they" gives "were  here". The star after "be" is
  // dropped for "you" and "You" but kept for "he".
  const Case cases[] = {
      // pronoun subjects
      {"003", "he", "002032", "are happy", "is happy"},
      {"003", "he", "002032", "is/are happy", "is happy"},
      {"003", "he", "002032", "were here", "was here"},
      {"003", "he", "002032", "was/were here", "was here"},
      {"003004", "they", "002032", "is happy", "are happy"},
      {"003004", "they", "002032", "is/are happy", "are happy"},
      {"003004", "they", "002032", "was* here", "were  here"},
      {"003004", "they", "002032", "was/were here", "were here"},
      // after a modal "be" keeps its base
      {"003", "you", "001022", "will be* happy", "will be happy"},
      {"003004", "you", "001022", "will be* happy", "will be happy"},
      {"003004", "you", "001022", "may be* happy", "may be happy"},
      {"003", "You", "001", "do be* happy", "do be happy"},
      {"003", "he", "001022", "will be* happy", "will be* happy"},
      // subjects the subject table lists for the predicate's class
      {"002", "the boy", "001011", "are here", "are here"},
      {"002", "the boy", "001011", "were here", "were here"},
      {"002", "the boy", "001011", "have/has gone", "has gone"},
      {"002004", "the boys", "001011", "have/has gone", "have gone"},
      {"002004", "the boys", "001011", "does not go", "do not go"},
      {"002004", "the boys", "001011", "was/were here", "were here"},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s =
        segmentOf({{"söz", c.codes, c.subject, "", kPlain}}, c.predicateCodes, kPlain, c.before);
    // The class is set by hand to F because scanPredicate does not run here; F is what the 002+F
    // subject row matches.
    s.predicateClass = "F";
    s.findSubject();
    EXPECT_EQ(utf8(s.predicateText), c.after) << c.subject << " / " << c.before;
    EXPECT_EQ(utf8(s.subjectText), c.subject) << c.subject << " / " << c.before;
    EXPECT_EQ(s.subjectCodes, c.codes) << c.subject << " / " << c.before;
    EXPECT_EQ(s.last, 0) << "the subject leaves the segment";
  }
}

TEST_F(SynthesisSteps, AListedSubjectStaysWhenThePredicateRefusesIt) {
  // A predicate ending in 075 takes no listed subject unless it is "I" or "we"; a
  // plural verbal predicate takes a bare noun only when it is coordinated.
  struct Case {
    const char* predicateCodes;
    const char* subject;
    bool taken;
  };
  // Worked example: 001075 refuses "the boy" but takes "we"; the plural 001011004 takes only "the
  // boy and the girl". A refused subject stays in the segment, so last stays 1.
  const Case cases[] = {{"001075", "the boy", false}, {"001075", "we", true},
                        {"001011004", "the boy", false}, {"001011004", "the boy and the girl", true},
                        {"001011", "the boy", true}};
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s =
        segmentOf({{"söz", "002", c.subject, "", kPlain}}, c.predicateCodes, kPlain, "go");
    s.predicateClass = "F";
    s.findSubject();
    EXPECT_EQ(!s.subjectText.empty(), c.taken) << c.predicateCodes << " " << c.subject;
    EXPECT_EQ(s.last, c.taken ? 0 : 1) << c.predicateCodes << " " << c.subject;
  }
}

// A coordination naming a personal pronoun among its members is a subject of persons
// whatever its last member's code ("Sən və Vüqar" you and Vugar), and the verb of "you"
// keeps it; a coordination of things, or one in a case, is no such subject.
TEST_F(SynthesisSteps, ACoordinationOfPersonsIsTheSubject) {
  struct Case {
    const char* words;
    const char* codes;
    const char* subject;
    const char* predicate;
    bool taken;
  };
  // Only coordinations with "və" that name a pronoun become 003004; "Mən qardaşım" has no
  // conjunction, and "qardaşımı" with 002036 is the member in a case.
  const Case cases[] = {
      {"Sən və Vüqar", "002", "you and Vugar", "you mub came", true},
      {"Mən və qardaşım", "002086", "I and my brother", "we mub came", true},
      {"o və Vüqar", "002", "he and Vugar", "they mub came", true},
      {"kitab və qələm", "002", "book and pen", "they mub came", false},
      {"Mən qardaşım", "002086", "I my brother", "we mub came", false},
      {"Mən və qardaşımı", "002036", "I and my brother", "they mub saw", false},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s =
        segmentOf({{c.words, c.codes, c.subject, "", kPlain}}, "001016045", kPlain, c.predicate);
    s.predicateClass = "F";
    s.findSubject();
    EXPECT_EQ(s.subjectCodes == "003004", c.taken) << c.words;
    if (!c.taken) continue;
    EXPECT_EQ(utf8(s.subjectText), c.subject) << c.words;
    // forcedSubjects must leave a subject of persons as it is, even before a verb of "you".
    s.forcedSubjects();
    EXPECT_EQ(utf8(s.subjectText), c.subject) << c.words;
  }
  // A lone noun before the verb of "you" is still its complement.
  synthesis::ClauseSynthesis s = segmentOf({}, "001016045", kPlain, "you mub came");
  // With no words and a lone noun as the subject, forcedSubjects makes "you" the subject and puts
  // "the brother" at the start of the complement.
  s.subjectText = u"the brother";
  s.forcedSubjects();
  EXPECT_EQ(utf8(s.subjectText), "you");
  EXPECT_EQ(utf8(s.complementText).find("the brother"), 0u);
}

TEST_F(SynthesisSteps, SubjectSlots) {
  struct Case {
    const char* subject;
    const char* subjectCodes;
    const char* before;
    const char* after;
    bool consumed;
  };
  // Worked examples: "Ali and Vali" is coded 002 yet turns "is" into "are"; "the boy" before "they
  // mub are" makes the verb singular. A lower-case "i" fills the slot, while "I" is consumed and
  // leaves the text unchanged. "reads" and "is possible mub to go" keep the subject.
  const Case cases[] = {
      {"the boy", "002", "he/she/it mub reads", "the boy reads", true},
      {"the boys", "002004", "he/she/it mub is here", "the boys are here", true},
      {"Ali and Vali", "002", "he/she/it mub is here", "Ali and Vali are here", true},
      {"the boy", "002", "they mub are here", "the boy is here", true},
      {"i", "003", "I mub was/were here", "i was here", true},
      {"I", "003", "I mub was/were here", "I mub was/were here", true},
      {"you", "003", "you mub was/were here", "you were here", true},
      {"the boy", "002", "he/she/it mub has was/were here", "the boy was here", true},
      {"the boys", "002004", "they mub didn't bed here", "the boys were not here", true},
      {"the boy", "002", "reads", "reads", false},
      {"the boy", "002", "is possible mub to go", "is possible mub to go", false},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s = segmentOf({}, "001011", kPlain, c.before);
    s.subjectText = u16(c.subject);
    s.subjectCodes = c.subjectCodes;
    s.fillSubjectSlots();
    EXPECT_EQ(utf8(s.predicateText), c.after) << c.subject << " / " << c.before;
    EXPECT_EQ(s.subjectText.empty(), c.consumed) << c.subject << " / " << c.before;
  }
}

TEST_F(SynthesisSteps, PossibleAndNecessaryPredicatesTakeTheSubjectAfterThem) {
  struct Case {
    const char* predicateCodes;
    const char* before;
    const char* after;
    bool consumed;
  };
  // Worked example: "to go" goes after "is possible" or after the word in the mub place, "is
  // possible today to go", but before "now" after "is necessary". A "#", a predicate code other
  // than 002032, or another adjective leaves the subject where it was.
  const Case cases[] = {
      {"002032", "is possible", "is possible to go", true},
      {"002032", "is possible mub today", "is possible today to go", true},
      {"002032", "is necessary", "is necessary to go", true},
      {"002032", "is necessary mub now", "is necessary to go now", true},
      {"002032", "is/are #necessary", "is/are #necessary", false},
      {"001011", "is necessary", "is necessary", false},
      {"002032", "is good", "is good", false},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s = segmentOf({}, c.predicateCodes, kPlain, c.before);
    s.subjectText = u"to go";
    s.possibleForms();
    s.necessaryForms();
    // Trimming and collapsing double blanks lets one expectation serve whatever blanks the two
    // steps leave.
    std::u16string p = synthesis::trimmed(s.predicateText);
    p = synthesis::replaced(p, u"  ", u" ");
    EXPECT_EQ(utf8(p), c.after) << c.before;
    EXPECT_EQ(s.subjectText.empty(), c.consumed) << c.before;
  }
}

TEST_F(SynthesisSteps, FixedNegationsAndPluralMarks) {
  struct Case {
    const char* subjectCodes;
    const char* before;
    const char* after;
  };
  // Worked examples: "don't was/were not" loses "don't" and resolves by number; "has" becomes
  // "have" only for 002004. "(s)" drops for a singular and becomes "s" for a plural, but in
  // "box(s) and box(s)" only the first changes, to "boxes".
  const Case cases[] = {
      {"002", "don't was/were not here", "was not here"},
      {"002004", "don't was/were not here", "were not here"},
      {"002", "don't is/are not here", "is not here"},
      {"002004", "he/she/it mub has gone", "he/she/it mub have gone"},
      {"002", "he/she/it mub has gone", "he/she/it mub has gone"},
      {"002", "he/she/it mub has bed ill", "was ill"},
      {"002", "eat apple(s) daily", "eat apple daily"},
      {"002004", "eat apple(s) daily", "eat apples daily"},
      {"002004", "carry box(s) and box(s)", "carry boxes and box(s)"},
      {"002004", "(s) alone", "s alone"},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s = segmentOf({}, "001011", kPlain, c.before);
    s.subjectCodes = c.subjectCodes;
    s.fixedForms();
    s.pluralMarks();
    EXPECT_EQ(utf8(synthesis::trimmed(s.predicateText)), c.after) << c.subjectCodes << " " << c.before;
  }
}

TEST_F(SynthesisSteps, ObjectsAndRemainingClassesFindTheirPlace) {
  struct Case {
    const char* codes;
    const char* predicateFlags;
    const char* subject;
    const char* place;  // which working text gets the word
  };
  // Worked examples: with no subject a 001011 word goes to the front adverbials, with one it goes
  // to the end; 053 and 074 become the complement only with an object-taking predicate, and with
  // empty predicate flags a bare noun is not placed.
  const Case cases[] = {
      {"001011", kPlain, "", "front105"},
      {"001011", kPlain, "the boy", "end105"},
      {"001057a11", kPlain, "", "end105"},
      {"002091", kPlain, "", "end005"},
      {"002079", kPlain, "", "end005"},
      {"002", kPlain, "", "complement"},
      {"002053", kTakesObject, "", "complement"},
      {"002053", kPlain, "", "none"},
      {"002074", kTakesObject, "", "complement"},
      {"002074", kPlain, "", "none"},
      {"002065", kPlain, "", "end305"},
      {"002080", kPlain, "", "object"},
      {"001036080", kPlain, "", "object"},
      {"002", "", "", "none"},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s =
        segmentOf({{"söz", c.codes, "word", "", kPlain}}, "001011", c.predicateFlags, "go");
    s.subjectText = u16(c.subject);
    s.objects();
    const std::pair<const char*, const std::u16string*> places[] = {
        {"front105", &s.front105}, {"end105", &s.end105},   {"end005", &s.end005},
        {"complement", &s.complementText}, {"end305", &s.end305}, {"object", &s.objectText}};
    std::string found = "none";
    for (const auto& [name, text] : places)
      if (synthesis::contains(*text, u"word")) found = name;
    EXPECT_EQ(found, c.place) << c.codes << " flags " << c.predicateFlags;
    EXPECT_EQ(s.last, found == "none" ? 1 : 0) << c.codes;
    // Every case expects the same SuffixCodeNumbers value, whichever word was placed.
    EXPECT_EQ(State.SuffixCodeNumbers, "080|2 003|3 074|4 036|4 005|6");
  }
}

TEST_F(SynthesisSteps, AdverbialClasses) {
  struct Case {
    const char* codes;
    const char* flags;
    const char* place;
  };
  // Each class has a front text and an end text, chosen by flag digit 2; yet 001022812 goes to the
  // end even with kFront, and 001083005 to the front without it. Codes outside these classes place
  // nothing.
  const Case cases[] = {
      {"105", kFront, "front105"}, {"105", kPlain, "end105"},   {"205", kFront, "front205"},
      {"205", kPlain, "end205"},   {"001022812", kFront, "end205"}, {"305", kFront, "front305"},
      {"001083005", kPlain, "front305"}, {"305", kPlain, "end305"}, {"405", kFront, "front405"},
      {"405", kPlain, "end405"},   {"505", kFront, "front505"}, {"505", kPlain, "end505"},
      {"005", kFront, "front005"}, {"005", kPlain, "end005"},   {"", kPlain, "none"},
      {"002", kPlain, "none"},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s = segmentOf({{"söz", c.codes, "word", "", c.flags}}, "", "", "");
    s.sortAdverbials();
    const std::pair<const char*, const std::u16string*> places[] = {
        {"front105", &s.front105}, {"end105", &s.end105}, {"front205", &s.front205},
        {"end205", &s.end205},     {"front305", &s.front305}, {"end305", &s.end305},
        {"front405", &s.front405}, {"end405", &s.end405}, {"front505", &s.front505},
        {"end505", &s.end505},     {"front005", &s.front005}, {"end005", &s.end005}};
    std::string found = "none";
    for (const auto& [name, text] : places)
      if (*text == u" word") found = name;
    EXPECT_EQ(found, c.place) << c.codes << " " << c.flags;
  }
}

TEST_F(SynthesisSteps, PredicateKeys) {
  // Installed again over the fixture's rows; 001022, a predicate row in installTables, is expected
  // below to give no class.
  tables_.rows(vrn::tblAzEnXeber, 2,
               {{"001011", "F"}, {"002105", "A"}, {"004", "D"}, {"002053", "P"},
                {"001071", "T"}, {"001061004", "Q"}});
  tables_.install();
  struct Case {
    const char* codes;
    const char* predicateClass;  // empty: not a predicate
  };
  // Worked examples: 001bil011 and 001BIL011 have no row of their own yet find class F, 002004053
  // finds P and 005105 finds A; a code that finds no class leaves predicateText empty.
  const Case cases[] = {
      {"001011", "F"},     {"001037011", "F"}, {"001057011", "F"}, {"001bil011", "F"},
      {"001BIL011", "F"},  {"005105", "A"},    {"004", "D"},       {"002004053", "P"},
      {"001171", "T"},     {"001061004", "Q"}, {"001011004", "F"}, {"002", ""},
      {"001022", ""},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s = segmentOf({{"söz", c.codes, "word", "", kPlain}}, "", "", "");
    s.predicateText.clear();
    s.scanPredicate();
    EXPECT_EQ(s.predicateClass, c.predicateClass) << c.codes;
    EXPECT_EQ(utf8(s.predicateText), *c.predicateClass ? "word" : "") << c.codes;
  }
}

TEST_F(SynthesisSteps, PredicateScanJoinsTwoPredicatesAndTheVerbalNounBefore) {
  struct Case {
    std::vector<ClauseWord> words;
    const char* predicate;
    const char* form;  // of the last predicate word
  };
  // Worked example: two predicates join with "and"; a verbal noun in 001036 before an
  // object-taking verb comes after it with any [4H] dropped, while before a verb taking no object
  // it stays out. Every case keeps the last predicate's form and the codes 001011.
  const Case cases[] = {
      {{{"oxuyur", "001011", "reads", "", kPlain}, {"yazır", "001011", "writes", "", kTakesObject}},
       "reads and writes",
       "yazır"},
      {{{"oxumağı", "001036", "reading", "", kPlain},
        {"sevir", "001011", "likes [4H]", "", kTakesObject}},
       "likes reading",
       "sevir"},
      {{{"oxumağı", "001036", "reading", "", kPlain}, {"sevir", "001011", "likes", "", kTakesObject}},
       "likes reading",
       "sevir"},
      // A verb that takes no object keeps the verbal noun before it.
      {{{"oxumağı", "001036", "reading", "", kPlain}, {"gedir", "001011", "goes", "", kPlain}},
       "goes",
       "gedir"},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s = segmentOf(c.words, "", "", "");
    s.predicateText.clear();
    s.scanPredicate();
    EXPECT_EQ(utf8(s.predicateText), c.predicate);
    EXPECT_EQ(viewUtf8(s.predicateForm), c.form);
    EXPECT_EQ(s.predicateCodes, "001011");
  }
}

TEST_F(SynthesisSteps, DativesOfAGivingVerbGetTo) {
  synthesis::ClauseSynthesis s =
      segmentOf({{"məktəbə", "002003", "school", "", kPlain}, {"ona", "003003", "him", "", kPlain},
                 {"ev", "002", "house", "", kPlain}},
                "001057009", kPlain, "gives");
  s.datives();
  // A bare noun counts as a nominal: nothing happens while one is there.
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"school", "him", "house"}));
  synthesis::ClauseSynthesis t =
      segmentOf({{"məktəbə", "002003", "school", "", kPlain}, {"ona", "003003", "him", "", kPlain}},
                "001057009", kPlain, "gives");
  // Without the bare noun both datives get "-to " and lose their last three code digits, 002003 to
  // 002 and 003003 to 003.
  t.datives();
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"-to school", "-to him"}));
  EXPECT_EQ(clauseCodes(), (std::vector<std::string>{"002", "003"}));
}

TEST_F(SynthesisSteps, ObliqueCasesGoToTheEndInThreePasses) {
  synthesis::ClauseSynthesis s =
      segmentOf({{"evdə", "002005", "at home", "", kPlain}, {"evdən", "002079", "from home", "", kPlain},
                 {"evə", "002003", "to the house", "", kPlain}, {"ev", "002", "house", "", kPlain},
                 {"o", "003", "he", "", kPlain}},
                "001011", kPlain, "goes");
  // The three case words leave the segment into end405, in the order to the house, from home, at
  // home, the reverse of their slots; "ev" and "o" remain, so last falls from 5 to 2.
  s.obliqueCases();
  EXPECT_EQ(utf8(s.end405), " to the house from home at home");
  EXPECT_EQ(s.last, 2);
}

TEST_F(SynthesisSteps, ThreeNounsJoinByTheirNameFlags) {
  struct Case {
    const char* flags2;  // digit 2 of the three nouns
    std::vector<std::string> english;
  };
  // Worked example: with only "Ali" named (100) the name and "house" join with "-(the)"; with no
  // name, or only the middle named, "ali house" joins plainly; with the last named (001) the last
  // two join; with two names (110) nothing joins.
  const Case cases[] = {{"100", {"Ali -(the) house", "door"}},
                        {"000", {"ali house", "door"}},
                        {"010", {"ali house", "door"}},
                        {"001", {"ali", "house door"}},
                        {"110", {"Ali", "house", "door"}}};
  for (const Case& c : cases) {
    std::vector<ClauseWord> words;
    const char* names[] = {"Ali", "house", "door"};
    for (int i = 0; i < 3; ++i) {
      const bool named = c.flags2[i] == '1';
      // An unnamed first noun gets the lower-case "ali", so a capital letter cannot stand in for
      // the flag.
      words.push_back({"söz", "002", named ? names[i] : (i == 0 ? "ali" : names[i]), "",
                       named ? kFront : kPlain});
    }
    synthesis::ClauseSynthesis s = segmentOf(words, "001011", kTakesObject, "sees");
    s.threeNounsByFlags();
    // compact takes the emptied slots out, so segmentEnglish lists only the words still standing.
    s.compact();
    const std::vector<std::string> english = segmentEnglish(s);
    EXPECT_EQ(english, c.english) << c.flags2;
  }
}

TEST_F(SynthesisSteps, AdverbSlotsTakeTheFirstFrontAdverbOfTheClause) {
  // The adverb may stand in an earlier segment; it leaves the clause.
  setClause({{"tez", "105", "quickly", ",", kFront}, kBoy,
             {"qaçır", "001011", "he/she/it mub runs zrf \x02", "", kPlain}});
  synthesis::ClauseSynthesis s = overSharedArrays();
  s.first = 2;
  s.last = 3;
  s.fillAdverbSlots();
  // The "zrf" place takes "quickly", and the adverb's own slot is emptied although it lies before
  // first.
  EXPECT_EQ(utf8(ClauseEn[3]), "he/she/it mub runs quickly \x02");
  EXPECT_TRUE(ClauseWords[1].empty());
}

TEST_F(SynthesisSteps, TrailingWordAndImperatives) {
  tables_.rows(vrn::tblAzEnXeber, 2, {{"001", "F"}, {"001011", "F"}, {"001037011", "F"}});
  tables_.install();
  struct Case {
    const char* verbCodes;
    const char* trailing;
    const char* english;
  };
  // Worked examples: the bare code 001 drops "you", while 001011 keeps it; the trailing "too"
  // follows after a comma, and becomes "either" with 001037011.
  const Case cases[] = {
      {"001", "", "read the book"},
      {"001011", "", "you read the book"},
      {"001011", "too", "you read the book, too"},
      {"001037011", "too", "you read the book, either"},
  };
  for (const Case& c : cases) {
    State.SentenceEnd = ".";
    State.TrailingWord = u16(c.trailing);
    setClause({{"sən", "003", "you", "", kPlain}, {"kitabı", "002074", "the book", "", kPlain},
               {"oxu", c.verbCodes, "read \x02", "", kTakesObject}});
    // The driver post-edits the sentence once more; that joins the comma to the word.
    std::u16string english = u16(synthesise());
    PostEditEnglish(english);
    EXPECT_EQ(utf8(english), c.english) << c.verbCodes << " " << c.trailing;
    // TrailingWord is consumed by the synthesis, which is why both state fields are set anew each
    // round.
    EXPECT_TRUE(State.TrailingWord.empty());
  }
}

TEST_F(SynthesisSteps, WordsMarkedMArePlacesWhenThePredicateHasEnoughNominals) {
  struct Case {
    const char* what;
    const char* predicateFlags;
    std::vector<ClauseWord> words;  // the word marked "m" is "şəhər"
    bool placed;
    const char* codesAfter;         // of "şəhər" when it stays
  };
  const ClauseWord house{"ev", "002", "house", "", kPlain};
  const ClauseWord city{"şəhər", "002", "city", "", kPlain, "m"};
  const ClauseWord door053{"qapısı", "002053", "door", "", kPlain};
  // Worked examples: "city", marked m, goes to end105 as " in the city" when an object verb has
  // three nominals, or two plus one in 053, or a plain verb has two. Otherwise it stays, and with
  // an object verb and two nominals it is recoded 002053.
  const Case cases[] = {
      {"object verb, two nominals, none in 053", kTakesObject, {house, city}, false, "002053"},
      {"object verb, two nominals and one in 053", kTakesObject, {house, city, door053}, true, ""},
      {"object verb, three nominals", kTakesObject, {house, house, city}, true, ""},
      {"plain verb, two nominals", kPlain, {house, city}, true, ""},
      {"plain verb, one nominal", kPlain, {city}, false, "002"},
      {"no predicate flags", "", {house, city}, false, "002"},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s = segmentOf(c.words, "001011", c.predicateFlags, "sees");
    s.datives();
    s.wordsMarkedM();
    EXPECT_EQ(utf8(s.end105), c.placed ? " in the city" : "") << c.what;
    if (c.placed) continue;
    int m = 0;
    for (int w = s.first; w <= s.last; ++w)
      if (viewUtf8(ClauseWords[w]) == "şəhər") m = w;
    ASSERT_GT(m, 0) << c.what;
    EXPECT_EQ(ClauseCodes[m], c.codesAfter) << c.what;
  }
}

TEST_F(SynthesisSteps, AWordMarkedZIsReadAgainAndFillsTheAdverbSlot) {
  tables_.homonym({"alma", "005", "quickly", "0100000000"});
  tables_.install();
  synthesis::ClauseSynthesis s =
      segmentOf({{"ev", "002", "house", "", kPlain}, {"alma", "002", "apple", "", kPlain, "z"}},
                "001011", kPlain, "he/she/it mub eats zrf");
  // The predicate is placed in slot 3, behind the two words; once the z word leaves, predicateSlot
  // moves down to 2.
  s.predicateSlot = 3;
  s.wordsMarkedZ();
  // The re-read finds the homonym "alma" coded 005, and its English "quickly" fills the "zrf"
  // place.
  EXPECT_EQ(utf8(s.predicateText), "he/she/it mub eats quickly");
  EXPECT_EQ(clauseWords()[0], "ev");
  EXPECT_EQ(s.last, 1);
  EXPECT_EQ(s.predicateSlot, 2);
  // With one counted word the "z" word is not read again.
  synthesis::ClauseSynthesis t = segmentOf({{"alma", "002", "apple", "", kPlain, "z"}}, "001011",
                                           kPlain, "he/she/it mub eats zrf");
  t.wordsMarkedZ();
  EXPECT_EQ(utf8(t.predicateText), "he/she/it mub eats zrf");
  EXPECT_EQ(t.last, 1);
}

TEST_F(SynthesisSteps, NumberPhrasesAndThreeNominals) {
  // A number with a unit of time or measure is a measure adverbial.
  tables_.word({"il", "002", "year"});
  tables_.install();
  synthesis::ClauseSynthesis s =
      segmentOf({{"ev", "002", "house", "", kPlain}, {"3 il", "002", "3 years", "", kPlain}},
                "001011", kTakesObject, "builds");
  s.numberPhrases();
  // "3 il" ends in a word listed with the English "year", so "3 years" goes to end505 and leaves,
  // and only "house" remains.
  EXPECT_EQ(utf8(s.end505), " 3 years");
  EXPECT_EQ(s.last, 1);

  struct Case {
    const char* middleForm;
    const char* middleEnglish;
    const char* joined;
  };
  // Worked example: a middle nominal starting with a number joins as "two books (of) -(the)
  // table", while an adjective phrase joins plainly, "big book table"; either way the first noun
  // stays and the segment loses one slot.
  const Case cases[] = {{"2 kitab", "two books", "two books (of) -(the) table"},
                        {"böyük kitab", "big book", "big book table"}};
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis t =
        segmentOf({{"ev", "002", "house", "", kPlain}, {c.middleForm, "002", c.middleEnglish, "", kPlain},
                   {"stol", "002", "table", "", kPlain}},
                  "001011", kTakesObject, "sees");
    t.threeNominals();
    EXPECT_EQ(clauseEnglish()[0], "house") << c.middleForm;
    EXPECT_EQ(t.last, 2) << c.middleForm;
    EXPECT_EQ(utf8(ClauseEn[2]), c.joined) << c.middleForm;
  }
}

TEST_F(SynthesisSteps, NounPairsJoinWithAnArticleMark) {
  struct Case {
    const char* what;
    ClauseWord first;
    const char* predicateForm;
    std::vector<std::string> english;
  };
  // Worked example: two plain nouns join as "house -(the) door"; a capital in the form "Bakı", the
  // name flag, or the predicate form "olur" keeps them apart.
  const Case cases[] = {
      {"two plain nouns", {"ev", "002", "house", "", kPlain}, "oxuyur", {"house -(the) door"}},
      {"a capital first", {"Bakı", "002", "Baku", "", kPlain}, "oxuyur", {"Baku", "door"}},
      {"a name first", {"ev", "002", "house", "", kFront}, "oxuyur", {"house", "door"}},
      {"a predicate of the short beginning", {"ev", "002", "house", "", kPlain}, "olur",
       {"house", "door"}},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s =
        segmentOf({c.first, {"qapı", "002", "door", "", kPlain}}, "001011", kPlain, "sees");
    s.predicateForm = view(c.predicateForm);
    s.nounPairsWithArticle();
    const std::vector<std::string> english = segmentEnglish(s);
    EXPECT_EQ(english, c.english) << c.what;
  }
}

TEST_F(ClauseSynthesisTest, ACompoundPredicateSplitInTheLastSegmentUsesTheSlotAfterTheClause) {
  tables_.word({"iş", "002", "work"});
  SetUpTables();
  // No next segment exists, so the noun part takes the slot after the clause, yet the word count
  // is expected to stay 1.
  setClause({{"iş gördü", "001057011", "he/she/it mub did \x02 the work", "", kPlain}});
  EXPECT_EQ(synthesise(), "the work did");
  EXPECT_EQ(ClauseWordCount, 1);
}

TEST_F(SynthesisSteps, PronounPredicatesComplementsAndThePluralVerbForm) {
  // A pronominal predicate takes the subject after it.
  synthesis::ClauseSynthesis s = segmentOf({}, "003032", kPlain, "is mine");
  s.subjectText = u"the book";
  s.pronominalPredicates();
  // After the pronominal predicate "is mine" the subject follows, giving "is mine the book", and
  // is consumed.
  EXPECT_EQ(utf8(s.predicateText), "is mine the book");
  EXPECT_TRUE(s.subjectText.empty());
  // A pronoun predicate takes the nouns of the segment as its complement.
  synthesis::ClauseSynthesis t =
      segmentOf({{"müəllim", "002", "teacher", "", kPlain}, {"tələbələr", "002004", "students", "", kPlain},
                 {"evə", "002003", "home", "", kPlain}},
                "003", kPlain, "");
  t.nominalComplements();
  // The plain nouns, singular and plural, form the complement and leave; "evə" in 002003 is the
  // one word left.
  EXPECT_EQ(utf8(t.complementText), " teacher students");
  EXPECT_EQ(t.last, 1);
  // A plural subject of a verb the verb-form table reads with "s" takes the verb's
  // base form, and "does" becomes "do".
  synthesis::ClauseSynthesis u = segmentOf({}, "001011", kPlain, "he/she/it mub does not reads");
  u.subjectCodes = "002004";
  u.predicateBase = u"he/she/it mub does not read";
  u.pluralDo();
  EXPECT_EQ(utf8(u.predicateText), "he/she/it mub do not reads");
  // pluralVerbForm puts predicateBase in place of the text and adds 004 to the predicate codes, so
  // the "do" from pluralDo does not survive.
  u.pluralVerbForm();
  EXPECT_EQ(utf8(u.predicateText), "he/she/it mub does not read");
  EXPECT_EQ(u.predicateCodes, "001011004");
  // A singular subject keeps the form.
  synthesis::ClauseSynthesis v = segmentOf({}, "001011", kPlain, "he/she/it mub reads");
  v.subjectCodes = "002";
  v.predicateBase = u"read";
  // A singular subject leaves the text as it is; predicateBase "read" goes unused.
  v.pluralVerbForm();
  EXPECT_EQ(utf8(v.predicateText), "he/she/it mub reads");
}

TEST_F(SynthesisSteps, CaseSlotsOfThePredicate) {
  struct Case {
    const char* form;
    const char* before;
    const char* after;
  };
  // Worked example: [4H] takes the complement for the form "oxuyur" but not for "var"; [5H] takes
  // end405 for "qorxur" but not for "oxuyur".
  const Case cases[] = {
      {"oxuyur", "reads [4H] slowly", "reads the book slowly"},
      {"var", "there is [4H]", "there is [4H]"},
      {"qorxur", "is afraid of [5H]", "is afraid of the dog"},
      {"oxuyur", "is afraid of [5H]", "is afraid of [5H]"},
  };
  for (const Case& c : cases) {
    synthesis::ClauseSynthesis s = segmentOf({}, "001011", kPlain, c.before);
    s.predicateForm = view(c.form);
    s.complementText = u"the book";
    s.end405 = u"the dog";
    s.fillCaseSlots();
    EXPECT_EQ(utf8(s.predicateText), c.after) << c.form << " / " << c.before;
  }
}

TEST_F(SynthesisSteps, NamesBeforeAndInsideNounPhrases) {
  // A name, a capitalised noun and a noun in 074: the capitalised noun joins the
  // complement with an article mark.
  synthesis::ClauseSynthesis s =
      segmentOf({{"Əli", "002", "Ali", "", kFront}, {"Bakı", "002", "Baku", "", kPlain},
                 {"şəhərini", "002074", "city", "", kPlain}},
                "001011", kTakesObject, "sees");
  s.capitalisedMiddleNoun();
  // The capitalised "Bakı" and the 074 noun join as "Baku -the city" in slot 2; the name in slot 1
  // is untouched and slot 3 leaves, so last is 2.
  EXPECT_EQ(clauseEnglish()[0], "Ali");
  EXPECT_EQ(utf8(ClauseEn[2]), "Baku -the city");
  EXPECT_EQ(s.last, 2);
  // Four nouns before a possessive head, by their name flags.
  struct Case {
    const char* flags2;
    std::vector<std::string> english;
  };
  // Worked example: with names in slots 1 and 4 (1001) the last two join as "c -(the) d" and slot
  // 3 is emptied; with only slot 2 named, slot 1 joins into it and slots 3 and 4 join plainly;
  // with no names nothing changes.
  const Case cases[] = {{"1001", {"a", "b", "", "c -(the) d"}},
                        {"0100", {"", "a b", "", "c d"}},
                        {"0000", {"a", "b", "c", "d"}}};
  for (const Case& c : cases) {
    std::vector<ClauseWord> words;
    const char* english[] = {"a", "b", "c", "d"};
    for (int i = 0; i < 4; ++i)
      words.push_back({"söz", i == 3 ? "002065" : "002", english[i], "",
                       c.flags2[i] == '1' ? kFront : kPlain});
    synthesis::ClauseSynthesis t = segmentOf(words, "001011", kPlain, "sees");
    t.fourNounsBeforePossessive();
    std::vector<std::string> out;
    // An emptied slot reads as "" through its ClauseWords entry, whatever English it still holds.
    for (int w = 1; w <= 4; ++w) out.push_back(ClauseWords[w].empty() ? "" : utf8(ClauseEn[w]));
    EXPECT_EQ(out, c.english) << c.flags2;
  }
}

TEST(SynthesisHelpers, CapitalsOfTheLetterFormOnly) {
  struct Case {
    const char* word;
    bool capital;
  };
  // An empty form has no capital (it does not end the clause); Latin capitals are not
  // capitals of the letter form.
  const Case cases[] = {{"", false}, {"Bakı", true}, {"bakı", false}, {"Əli", true}, {"əli", false}};
  // "Bakı" and "Əli" begin with a capital of the letter form; the UTF-16 English "Baku" below is
  // expected to give false.
  for (const Case& c : cases)
    EXPECT_EQ(synthesis::beginsWithCapital(view(c.word)), c.capital) << c.word;
  EXPECT_FALSE(synthesis::beginsWithCapital(u"Baku"));
}

}  // namespace
}  // namespace azen::testing
