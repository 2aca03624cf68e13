#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/SynthesiseEnClause.h"
#include "azen/SynthesiseEnClause_Steps.h"
#include "azen/UnAzEnTransfer.h"
#include "azen/unAzEnProseduralar.h"

#include "tables/UnAzEnData.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace azen::testing {
namespace {

// Flag strings: digit 2 "1" puts an adverbial in front; digit 4 "1" marks a verb that
// takes an object; digit 9 "1" marks a noun read as a time adverbial.
constexpr const char* kPlain = "0000000000";
constexpr const char* kFront = "0100000000";
constexpr const char* kTakesObject = "0001000000";
constexpr const char* kTimeNoun = "0000000010";

// A clause as the analysis leaves "Oğlan kitab oxuyur": the verb's English carries its
// subject slot, the end mark of the verb phrase and the object slot.
const ClauseWord kBoy{"oğlan", "002", "the boy", "", kPlain};
const ClauseWord kBook{"kitab", "002", "a book", "", kPlain};
const ClauseWord kReads{"oxuyur", "001011", "he/she/it mub reads \x02 [4H]", "", kTakesObject};

// The rows the clauses below need: which code strings are predicates (and their
// class), and which subject fits which class.
void installTables(AzEnTables& t) {
  t.rows(vrn::tblAzEnXeber, 2,
         {{"001011", "F"}, {"001057011", "F"}, {"002032", "N"}, {"001022", "F"}})
      .rows(vrn::tblAzEnMubteda, 2, {{"002+F", ""}, {"002004+F", ""}, {"002+N", ""}})
      .rows(vrn::tblAzEnAzin, 4, {{"001011", "he/she/it mub", "s", ""}});
}

std::string synthesise() {
  std::u16string result = u"(none)";
  RunSynthesiseEnClause(result);
  return utf8(result);
}

class ClauseSynthesisTest : public AzEnEngineTest {
protected:
  void SetUp() override {
    AzEnEngineTest::SetUp();
    installTables(tables_);
    State.SentenceEnd = ".";
  }
  // Installs the tables, with the rows a test added.
  void SetUpTables() { tables_.install(); }
  AzEnTables tables_;
};

struct ClauseCase {
  const char* what;
  std::vector<ClauseWord> words;
  const char* english;
};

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
    setClause(c.words);
    EXPECT_EQ(synthesise(), c.english) << c.what;
  }
}

TEST_F(ClauseSynthesisTest, ANegatedCopulaAloneKeepsNothingBeforeIt) {
  SetUpTables();
  // In a question the post-editor adds no "it", so the text is the copula alone and
  // "there is not" must not cut more than the text holds.
  State.SentenceEnd = "?";
  setClause({{"yoxdur", "002032", "is not", "", kPlain}});
  EXPECT_EQ(synthesise(), "there is not");
}

TEST_F(ClauseSynthesisTest, APlaceWordMarkedMKeepsItsBlankInTheEndAdverbials) {
  SetUpTables();
  // The verb takes no object (digit 4 "0"); with two nominals left the word marked "m"
  // is a place: " in the ..." must not run into the adverbial before it.
  setClause({kBoy, kBook, {"oxuyur", "001011", "he/she/it mub reads \x02", "", kPlain},
             {"indi", "105", "now", "", kPlain}, {"şəhər", "002", "city", "", kPlain, "m"}});
  EXPECT_NE(synthesise().find("now in the city"), std::string::npos);
}

TEST_F(ClauseSynthesisTest, TheModalWordComesOutOnce) {
  SetUpTables();
  setClause({kBoy, {"gərək", "101", "must", "", kPlain},
             {"oxuyur", "001011", "he/she/it mub read \x02", "", kTakesObject}});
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
  EXPECT_EQ(synthesise(), "as soon as he comes the book");
}

TEST_F(ClauseSynthesisTest, AQuestionWithAModalWordPutsTheModalFirst) {
  SetUpTables();
  State.SentenceEnd = "?";
  setClause({{"siz", "003", "you", "", kPlain}, {"bilərsiniz", "101", "can", "", kPlain},
             {"oxuyursunuz", "001022", "read \x02", "", kPlain}});
  ClauseRoles.set(2, "*");
  EXPECT_EQ(synthesise(), "can you read");
}

// ---- the clause pattern ----

struct PatternCase {
  std::vector<ClauseWord> words;
  const char* pattern;
  std::vector<int> places;
};

TEST_F(ClauseSynthesisTest, ClausePatternTokens) {
  tables_.rows(vrn::tblAzEnXeber, 2, {{"001022", "F"}, {"011", "P"}});
  SetUpTables();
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
    synthesis::ClauseSynthesis s(ClauseWords, ClauseStems, ClauseEn, ClauseCodes,
                                 ClauseSuffixCodes, ClauseMarks, ClauseStemCodes, ClausePunct,
                                 ClauseFlags, ClauseFlags2, ClausePresForms, ClausePastForms,
                                 ClausePartForms, ClauseIngForms, ClauseField11, ClausePositions,
                                 ClauseWordCount);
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
    for (const std::string& p : c.punct) words.push_back({"söz", "002", "word", p, kPlain});
    setClause(words);
    synthesis::ClauseSynthesis s(ClauseWords, ClauseStems, ClauseEn, ClauseCodes,
                                 ClauseSuffixCodes, ClauseMarks, ClauseStemCodes, ClausePunct,
                                 ClauseFlags, ClauseFlags2, ClausePresForms, ClausePastForms,
                                 ClausePartForms, ClauseIngForms, ClauseField11, ClausePositions,
                                 ClauseWordCount);
    s.cutSegments();
    EXPECT_EQ(s.segmentBounds, c.bounds);
    EXPECT_EQ(s.segmentPunct, c.segmentPunct);
  }
}

// ---- the clause template ----

TEST_F(ClauseSynthesisTest, AClauseTemplateRestoresTheSnapshotAndRereadsOneWord) {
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
    TakeClauseSnapshot(sharedClauseArrays());
    setClause({{"ev", "002", "house", "", kPlain}, {"və bağ", "005", "and garden", "", kPlain},
               {c.fourth, "002", c.fourthEn, "", kPlain}});
    ClausePositions.set(3, "4");
    synthesise();
    EXPECT_EQ(ClauseCodes[4], "004") << c.fourth;
    EXPECT_EQ(utf8(ClauseEn[4]), c.expectedEn) << c.fourth;
  }
  // A template of chains ("+") leaves the clause to the segment templates.
  setClause({{"ev", "002", "house", "", kPlain}, {"bağ", "002", "garden", "", kPlain},
             {"böyük", "002", "large", "", kPlain}});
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
    ASSERT_LT(transfers, 5);
    ClauseCodes.set(1, "002");
    std::u16string inner;
    RunSynthesiseEnClause(inner);
  };
  const FragmentStages saved = replaceFragmentStages(stages);
  const std::string english = synthesise();
  replaceFragmentStages(saved);
  EXPECT_EQ(transfers, 1);
  EXPECT_NE(english, "(none)");
}

TEST_F(ClauseSynthesisTest, ATemplateOnArraysOfItsOwnLeavesTheSharedClauseAlone) {
  tables_.rows(vrn::tblAzEnTFTst, 2, {{"002 002 FX[1]", "1"}}).homonym({"oğlan", "002", "lad"});
  SetUpTables();
  // The word-combination rules synthesise part of a clause on arrays of their own.
  setClause({kBoy, kBook, kReads});
  TakeClauseSnapshot(sharedClauseArrays());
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
  stages.transfer = [&] { sharedRerun = true; };
  const FragmentStages saved = replaceFragmentStages(stages);
  std::u16string result;
  SynthesiseEnClause(words, stems, en, codes, suffixCodes, marks, stemCodes, punct, flags, flags2,
                     pres, past, part, ing, field11, positions, count, result);
  replaceFragmentStages(saved);
  EXPECT_FALSE(sharedRerun);
  EXPECT_EQ(clauseWords(), (std::vector<std::string>{"qız", "yazır"}));
  EXPECT_EQ(clauseEnglish(), (std::vector<std::string>{"the girl", "writes"}));
  // The restore and the re-read reached the arrays of its own: the word the template
  // named is an attribute now (code "004") and goes to the end.
  EXPECT_EQ(utf8(result), "a book reads the boy");
}

// ---- segment steps ----

TEST_F(ClauseSynthesisTest, ASplitCompoundPredicateDoesNotOverwriteTheNextSegment) {
  tables_.word({"iş", "002", "work"});
  SetUpTables();
  // The first segment is one compound predicate; its noun part needs a slot behind
  // the segment, which is the first word of the next segment.
  setClause({{"iş gördü", "001057011", "he/she/it mub did \x02 the work", ",", kPlain},
             kBoy, {"oxuyur", "001011", "he/she/it mub reads \x02", "", kTakesObject}});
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
    synthesis::ClauseSynthesis s(ClauseWords, ClauseStems, ClauseEn, ClauseCodes,
                                 ClauseSuffixCodes, ClauseMarks, ClauseStemCodes, ClausePunct,
                                 ClauseFlags, ClauseFlags2, ClausePresForms, ClausePastForms,
                                 ClausePartForms, ClauseIngForms, ClauseField11, ClausePositions,
                                 ClauseWordCount);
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
  tables_.rows(vrn::tblAzEnTFTst, 2,
               {{"002 003 002 FX[1]", "1+3"}, {"002 002 003 FX[1]", "3+1"},
                {"002 002 002 002 FX[1]", "1+2 3+4"}, {"003 002 002 FX[1]", "1+2+3"},
                {"002 002 FX[1]", "2"}});
  SetUpTables();
  const ClauseWord n1{"ev", "002", "house", "", kPlain};
  const ClauseWord n2{"bağ", "002", "garden", "", kPlain};
  const ClauseWord p3{"o", "003", "he", "", kPlain};
  const ClauseWord hash{"yol", "002", "the # road", "", kPlain};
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
    synthesis::ClauseSynthesis s(ClauseWords, ClauseStems, ClauseEn, ClauseCodes,
                                 ClauseSuffixCodes, ClauseMarks, ClauseStemCodes, ClausePunct,
                                 ClauseFlags, ClauseFlags2, ClausePresForms, ClausePastForms,
                                 ClausePartForms, ClauseIngForms, ClauseField11, ClausePositions,
                                 ClauseWordCount);
    s.first = 1;
    s.last = ClauseWordCount;
    s.scanPredicate();
    s.buildSegmentPattern();
    s.applySegmentTemplate();
    std::vector<std::string> english;
    for (int w = s.first; w <= s.last; ++w) english.push_back(utf8(ClauseEn[w]));
    EXPECT_EQ(english, c.english) << c.field << " / " << s.segmentPattern;
  }
}

TEST_F(ClauseSynthesisTest, NounPhrasesOfANominalPredicateJoinUntilNoPairIsLeft) {
  tables_.rows(vrn::tblAzEnMubteda, 2, {{"002+N", ""}, {"002053+N", ""}});
  SetUpTables();
  struct Case {
    const char* what;
    std::vector<ClauseWord> words;
    const char* english;
  };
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
  EXPECT_EQ(utf8(capture.deliveries[0].text), "The boy reads a book. ");
  EXPECT_EQ(utf8(result), "The boy reads a book. ");
}

}  // namespace
}  // namespace azen::testing
