// Polysemy: the choice among meanings and the condition language.
#include "enaz/synthesis/unEnAzPolisemiya.h"

#include "SintezTestSupport.h"
#include "enaz/synthesis/SintezFeatures.h"

#include <gtest/gtest.h>

using namespace enaz;
using namespace enaz::testing;

namespace {

class Polysemy : public EnAzEngineTest {
protected:
  void TearDown() override {
    // The hook set in ClauseNegationQuestionAndFeatures captures that test's locals by reference,
    // so it is reset before the base teardown; otherwise a later test could call it with those
    // locals gone.
    featureTestOverride = {};
    EnAzEngineTest::TearDown();
  }
};

// "reads" (a verb) followed by the given words.
TCumle_2 verbBefore(const std::vector<std::pair<std::string, std::string>>& after) {
  // Word 0 is always the verb "reads" (001000), and the given words follow it at 1, 2, and so on;
  // the tests reach them as clause 0, part 0.
  TCumle words{synthWord("reads", "001000")};
  for (const auto& [text, code] : after) words.push_back(synthWord(text, code));
  return oneClause(std::move(words));
}

bool polysemyHolds(const TCumle_2& s, std::string_view condition, int k = 0) {
  // A copy is used so that the meaning installed below never changes the caller's sentence, and
  // one sentence can serve many cases.
  TCumle_2 copy = s;
  TSoz_SB& r = copy.BudaqCumleler[0].Hisseler[0].Sozler[static_cast<std::size_t>(k)].Oxunushlar[0];
  // The tested word gets one meaning, "m", carrying the condition;
  // ClauseNegationQuestionAndFeatures shows a feature test seeing "m" as the selected meaning.
  r.Menalar = {meaning("m", std::string(condition))};
  return ShertiYoxla(condition, copy, 0, 0, 0, k, 0);
}

// Of A{vt}, B, C{vt} and D{vi}, "vt" holds because the noun "book" follows. Every meaning with
// that condition stays (A and C), while the unconditioned B and D{vi} are dropped. The log names
// the word, the condition and the first kept meaning.
TEST_F(Polysemy, TheFirstHoldingConditionKeepsItsMeaningsOnly) {
  TCumle_2 s = verbBefore({{"book", "002000"}});
  s.BudaqCumleler[0].Hisseler[0].Sozler[0].Oxunushlar[0].Menalar = {
      meaning("A", "vt"), meaning("B"), meaning("C", "vt"), meaning("D", "vi")};
  SozunPolisemiyasi(s, 0, 0, 0, 0);
  EXPECT_EQ(meaningWords(s.BudaqCumleler[0].Hisseler[0].Sozler[0].Oxunushlar[0]),
            (std::vector<std::string>{"A", "C"}));
  EXPECT_TRUE(logHas("     pol: \"reads\" {vt} \"A\""));
}

TEST_F(Polysemy, WhenNoConditionHoldsTheUnconditionedMeaningsStay) {
  // With no following word "vt" fails, and "sual" fails because the sentence is no question, so
  // only the unconditioned B stays. Without such a meaning the list ends up empty.
  TCumle_2 s = verbBefore({});
  TSB& readings = s.BudaqCumleler[0].Hisseler[0].Sozler[0].Oxunushlar;
  readings[0].Menalar = {meaning("A", "vt"), meaning("B"), meaning("C", "sual")};
  SozunPolisemiyasi(s, 0, 0, 0, 0);
  EXPECT_EQ(meaningWords(readings[0]), (std::vector<std::string>{"B"}));
  readings[0].Menalar = {meaning("A", "vt"), meaning("C", "sual")};
  SozunPolisemiyasi(s, 0, 0, 0, 0);
  EXPECT_TRUE(readings[0].Menalar.empty());
}

struct ConditionCase {
  const char* condition;
  bool holds;
};

TEST_F(Polysemy, ConditionLanguageOnAVerbBeforeANoun) {
  TCumle_2 s = verbBefore({{"quickly", "005000"}, {"book", "002000"}, {"today", "005000"}});
  // The article flag on "book" is what ">[art]" and ">[qmart]" find, while ">[mart]" does not.
  s.BudaqCumleler[0].Hisseler[0].Sozler[2].Oxunushlar[0].Artikl = 1;
  const ConditionCase cases[] = {
      {"!", true},         {"vt", true},          {"! vt", false},     {"vi", false},
      {">[002]", true},    {">2[002]", false},    {">[005]", false},   {">2[005]", false},
      {">book", true},     {">Book", true},       {"reads", true},     {"book", false},
      {">[art]", true},    {">[mart]", false},    {">[qmart]", true},  {"[001]&>[002]", true},
      {"[001]&>[004]", false}, {"[004] [001]", true}, {"!>[002]", false}, {"emr", false},
      {"!emr", true},      {"sual", false},       {"(4)", true},       {"(3)", false},
      {"(1.)", true},      {"(-4.)", true},       {"(-1.)", false},    {"!(-1.)", true},
      {"clause", false},   {"1164", false},       {"<[002]", false},   {"no  where", true}};
  // From the verb, adverbs are skipped: ">[002]" reaches "book" past "quickly", and ">2[002]"
  // fails because "today" is skipped as well. A space is "or" and "&" is "and". The word test
  // ignores case. "(4)" counts the four words, "(1.)" is the place from the left and "(-4.)" the
  // place from the right.
  for (const ConditionCase& c : cases) EXPECT_EQ(polysemyHolds(s, c.condition), c.holds) << c.condition;
}

TEST_F(Polysemy, PositionsCountWordsAndPlaces) {
  // A noun (not a verb) counts adverbs as neighbours; the ing-form test of "1164".
  TCumle_2 s = oneClause({synthWord("he", "003000"), synthWord("likes", "001000"),
                          synthWord("swimming", "001000086"), synthWord("very", "005000"),
                          synthWord("much", "005000")});
  // From "likes", "1164" holds because the next word is 001000086. ">2[005]" fails because both
  // adverbs are skipped. "(2.)" and "(-4.)" both name place 2 of 5.
  const ConditionCase fromLikes[] = {{"1164", true}, {"1165", false}, {">2[005]", false},
                                     {"(2.)", true}, {"(-4.)", true}, {"<he", true},
                                     {"$m[003]", false}};
  for (const ConditionCase& c : fromLikes)
    EXPECT_EQ(polysemyHolds(s, c.condition, 1), c.holds) << c.condition;
  // From the adverb "very", "<2likes" looks two words left (past "swimming"), and "(-2.)" and
  // "(4.)" both name place 4 of 5.
  const ConditionCase fromVery[] = {{">much", true}, {"(-2.)", true}, {"(4.)", true},
                                    {"<2swimming", false}, {"<2likes", true}};
  for (const ConditionCase& c : fromVery) EXPECT_EQ(polysemyHolds(s, c.condition, 3), c.holds) << c.condition;
  // The subject and the predicate by their tags.
  s.BudaqCumleler[0].Hisseler[0].Sozler[0].Oxunushlar[0].Teqler = "mub";
  s.BudaqCumleler[0].Hisseler[0].Sozler[1].Oxunushlar[0].Teqler = "xeb";
  EXPECT_TRUE(polysemyHolds(s, "$m[003]", 3));
  EXPECT_TRUE(polysemyHolds(s, "$xlikes", 3));
  EXPECT_FALSE(polysemyHolds(s, "$xhe", 3));
}

TEST_F(Polysemy, ClauseNegationQuestionAndFeatures) {
  TCumle_2 s = verbBefore({{"book", "002000"}});
  s.BudaqCumleler.push_back(s.BudaqCumleler[0]);
  s.BudaqCumleler[0].Tip = "ctneq ctxbh";
  // Word 1 is the last word of clause 0, and clause 1 follows it.
  EXPECT_TRUE(polysemyHolds(s, "clause", 1));  // the last word of a clause that another follows
  EXPECT_FALSE(polysemyHolds(s, "clause", 0));
  EXPECT_TRUE(polysemyHolds(s, "[ctxbh]"));
  EXPECT_FALSE(polysemyHolds(s, "[ctapp]"));
  // The closing "?" makes "sual" hold, but it does not make "inkar" hold; only the "ink" tag on
  // "reads" does.
  s.SonIsare = "?";
  EXPECT_TRUE(polysemyHolds(s, "sual"));
  EXPECT_FALSE(polysemyHolds(s, "inkar"));
  s.BudaqCumleler[0].Hisseler[0].Sozler[0].Oxunushlar[0].Teqler = "ink";
  EXPECT_TRUE(polysemyHolds(s, "inkar", 1));
  // A feature id goes to the rule store, tested on the part's words at the word.
  int askedId = 0, askedWord = -1;
  std::string seenMeaning;
  featureTestOverride.atWord = [&](int id, const TCumle& words, int w) {
    askedId = id;
    askedWord = w;
    seenMeaning = words[static_cast<std::size_t>(w)].Oxunushlar[0].SechilmishMena;
    // Only id 2398 holds; "77" therefore fails, because the hook returns false for it.
    return id == 2398;
  };
  EXPECT_TRUE(polysemyHolds(s, "2398", 1));
  EXPECT_EQ(askedId, 2398);
  EXPECT_EQ(askedWord, 1);
  EXPECT_EQ(seenMeaning, "m");
  EXPECT_FALSE(polysemyHolds(s, "77"));
}

TEST_F(Polysemy, NamedConditionsExpandOrAreEnglishWords) {
  TCumle_2 s = oneClause({synthWord("mechul", "002000"), synthWord("x", "001000")});
  // "mechul" is a name the language knows: its expansion decides, not the word's text.
  EXPECT_FALSE(polysemyHolds(s, "mechul", 0));
  // Any other name is compared with the tested word.
  EXPECT_TRUE(polysemyHolds(s, "x", 1));
  EXPECT_FALSE(polysemyHolds(s, "vrefl", 0));
  // An unknown name and "clause" both expand to an empty text, so they are tested directly
  // instead.
  EXPECT_TRUE(ShertinIfadesi("nosuchname", s.BudaqCumleler, 0).empty());
  EXPECT_EQ(ShertinIfadesi("clause", s.BudaqCumleler, 0), "");
  EXPECT_TRUE(polysemyHolds(s, "! animobj", 0));
  // A blank after "!" does not change the result.
  EXPECT_EQ(polysemyHolds(s, "!animobj", 0), polysemyHolds(s, "! animobj", 0));
}

TEST_F(Polysemy, TheHeadWordIsChosenForInFrontOfTheFirstPart) {
  TCumle_2 s = verbBefore({{"book", "002000"}});
  TSoz head = synthWord("that", "008000");
  head.NeticeMetni.clear();
  // "ki" needs "reads" to follow and "o" needs "vt". Polisemiya keeps only "ki", because the head
  // word is judged as standing in front of the first part.
  head.Oxunushlar[0].Menalar = {meaning("ki", ">reads"), meaning("o", "vt")};
  s.BudaqCumleler[0].BashSoz = head;
  Polisemiya(s);
  EXPECT_EQ(meaningWords(s.BudaqCumleler[0].BashSoz.Oxunushlar[0]),
            (std::vector<std::string>{"ki"}));
  // The head word is not added to the part's words.
  EXPECT_EQ(s.BudaqCumleler[0].Hisseler[0].Sozler.size(), 2u);
}

TEST_F(Polysemy, CategoriesEnglishSuffixesAndTheOfSide) {
  EnAzTables tables;
  tables.suffix("s", "083", "001000", true, 0);
  tables.install();
  // "cup of tea": the "of" combination joins "cup" (left) and "tea" (right).
  TCumle_2 s = oneClause({synthWord("cup", "002000"), synthWord("of", "007000"),
                          synthWord("tea", "002000")});
  TCumle& words = s.BudaqCumleler[0].Hisseler[0].Sozler;
  words[2].Oxunushlar[0].Kateqoriyalar = "qid ict";
  TBirleshmeler1& rows = s.Birleshmeler.Birleshmeler1;
  // Rows 0 and 1 hold the reading IDs of "cup" and "tea"; row 2, of kind 7, joins them as left and
  // right. Each reading's IDler lists row 2, which ties it to that combination.
  rows.resize(3);
  rows[0].ID = words[0].Oxunushlar[0].ID;
  rows[1].ID = words[2].Oxunushlar[0].ID;
  rows[2].Nov = 7;
  rows[2].SolIndeks = 0;
  rows[2].SagIndeks = 1;
  words[0].Oxunushlar[0].IDler = {words[0].Oxunushlar[0].ID, 2};
  words[2].Oxunushlar[0].IDler = {words[2].Oxunushlar[0].ID, 2};
  // "$of" tests the right side of the combination, so "{ict}" and "tea" hold. ">2{qid}" reaches
  // "tea" because "cup" is a noun and skips nothing, while "cup" itself has no categories.
  const ConditionCase fromCup[] = {{"$of{ict}", true}, {"$of{ins}", false}, {"$oftea", true},
                                   {">2{qid}", true},  {"{qid}", false}};
  for (const ConditionCase& c : fromCup) EXPECT_EQ(polysemyHolds(s, c.condition, 0), c.holds) << c.condition;
  EXPECT_FALSE(polysemyHolds(s, "$oftea", 2));  // "tea" is no left side
  // An English suffix item looks the suffix up and compares its code.
  words[0].Oxunushlar[0].EnShekilchiler = {TShekEn{"083", 0}};
  EXPECT_TRUE(polysemyHolds(s, "[-s]", 0));
  EXPECT_FALSE(polysemyHolds(s, "[-ed]", 0));
  EXPECT_FALSE(polysemyHolds(s, "[-s]", 2));
}

TEST_F(Polysemy, NegationByWithout) {
  TCumle_2 s = oneClause({synthWord("without", "007000"), synthWord("sugar", "002000")});
  // The negation of "without" is found at the word after it, not at "without" itself.
  EXPECT_TRUE(polysemyHolds(s, "inkar", 1));
  EXPECT_FALSE(polysemyHolds(s, "inkar", 0));
  TCumle_2 notVerb = oneClause({synthWord("he", "003000"), synthWord("do not", "001000"),
                                synthWord("go", "001901")});
  // The root "do not" is what marks this verb as negated.
  notVerb.BudaqCumleler[0].Hisseler[0].Sozler[1].Oxunushlar[0].Kok = "do not";
  EXPECT_TRUE(polysemyHolds(notVerb, "inkar", 1));
  EXPECT_FALSE(polysemyHolds(notVerb, "inkar", 2));  // the nearest verb, "go", says no "not"
  EXPECT_FALSE(polysemyHolds(notVerb, "inkar", 0));
}

}  // namespace
