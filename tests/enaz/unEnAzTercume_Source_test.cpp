// Source-text preparation, contractions, restored symbols and bracketed passages.
#include "enaz/analysis/unEnAzTercume.h"

#include "EnAzBuilders.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzState.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

using namespace enaz;
using namespace enaz::testing;

namespace {

class Source : public EnAzEngineTest {};

std::string sourceUtf8(std::u16string_view s) { return vrn::wideToUtf8(s); }
std::u16string sourceWide(std::string_view s) { return vrn::utf8ToWide(s); }

std::string prepared(std::string_view text) {
  std::u16string t = sourceWide(text);
  PrepareSourceText(t);
  return sourceUtf8(t);
}

TEST_F(Source, PrepareSourceTextRewritesInItsOrder) {
  EnAzTables tables;
  tables.install();
  struct Case {
    const char *text, *after;
  };
  const Case cases[] = {
      {"its a dog", "it is a dog"},
      {"Its the end", "It is the end"},
      {"ITS AN OX", "IT IS AN OX"},
      {"up to ten, cannot go", "up_to ten, can not go"},
      {"he noted it", "he noteed it"},
      {"NOTED.", "NOTEED."},
      {"hoping, dined", "hopeing, dineed"},
      {"Founding fathers founded", "Found2ing fathers found2ed"},
      {"Noting HOPED, dining.", "Noting HOPEED, dineing."},  // no capitalised form of these
      {"gonna win 5bn now", "going to win 5 bn now"},
      {"5-th and 21st", "5th and 21th"},
      {"$5", "$ 5"},
      {"\xE2\x82\xAC" "5", "#euro 5"},
      {"\xC2\xA3" "5", "#pound2  5"},
      {"5\xC2\xB0" "C now", "5 \xC2\xB0" "C now"},
      {"\xC2\xAB" "yes\xC2\xBB", "\"yes\""},
      {"soft\xC2\xAD" "ware", "software"},
      {"a\xE2\x80\x94" "b", "a -- b"},
      {"it\xE2\x80\x99s ''x''", "it's \"x\""},
      {"in the mid-nineteen", "in the middle of nineteen"},
      {"a,b 1,000 a,\"b", "a, b 1,000 a,\"b"},
  };
  for (const Case& c : cases) EXPECT_EQ(prepared(c.text), c.after) << c.text;
}

TEST_F(Source, PrepareCommasPutsABlankAfterACommaBetweenWords) {
  const std::pair<const char*, const char*> cases[] = {
      {"a,b,c", "a, b, c"}, {"1,000", "1,000"}, {"a,\"b", "a,\"b"}, {"a,'b", "a,'b"},
      {",a", ",a"},         {"a,", "a,"},       {"a\xC2\xB4s", "a's"},
  };
  for (const auto& [text, after] : cases) {
    std::u16string t = sourceWide(text);
    PrepareCommas(t);
    EXPECT_EQ(sourceUtf8(t), after) << text;
  }
}

TEST_F(Source, ContractionsExpandFromTheTable) {
  EnAzTables tables;
  tables.contraction("n't", "not").contraction("it's", "it is", true)
      .contraction("'d", "had/would").install();
  const std::pair<const char*, const char*> cases[] = {
      {"I don't know", " I do not know "},
      {"It's fine", "  It is fine "},
      {"IT'S FINE", "  IT IS FINE "},
      {"I DON'T KNOW", " I DO NOT KNOW "},
      {"no, it's, yes", " no,  it is, yes "},
      {"bit's end", "bit's end"},
      {"he'd have gone", " he would have gone "},
      {"nothing here", "nothing here"},
  };
  for (const auto& [text, after] : cases) {
    std::u16string t = sourceWide(text);
    ExpandContractions(t);
    EXPECT_EQ(sourceUtf8(t), after) << text;
  }
}

// The rows are read again when the table's contents change.
TEST_F(Source, ContractionsFollowTheTableNowLoaded) {
  std::u16string t = u"I can't say";
  {
    EnAzTables tables;
    tables.contraction("n't", "not").install();
    ExpandContractions(t);
    EXPECT_EQ(t, u" I ca not say ");
  }
  EnAzTables other;
  other.contraction("can't", "can not", true).install();
  t = u"I can't say";
  ExpandContractions(t);
  EXPECT_EQ(t, u" I  can not say ");
}

// A row whose expansion brings its own form back would restart the search for ever;
// the expansion stops, logs, and leaves the text as it came.
TEST_F(Source, ContractionRestartsAreBounded) {
  EnAzTables tables;
  tables.contraction("zz", "zz").install();
  std::u16string t = u"a zz b";
  ExpandContractions(t);
  EXPECT_EQ(t, u"a zz b");
  EXPECT_TRUE(logHas("SƏHV! (Qısaltmaları tap)")) << ::testing::PrintToString(logLines());
}

// The match is searched in the UTF-16 text itself: letters outside the code page
// before the contraction do not shift it.
TEST_F(Source, ContractionsAreFoundInTheWideText) {
  EnAzTables tables;
  tables.contraction("n't", "not").install();
  std::u16string t = u"\u0259\u011F\u015F don't go";
  ExpandContractions(t);
  EXPECT_EQ(t, u" \u0259\u011F\u015F do not go ");
}

TEST_F(Source, RestoreSymbols) {
  std::u16string t = u"#euro 5, #pound1 #pound2 #pound3 ,.";
  RestoreSymbols(t);
  EXPECT_EQ(t, u"\u20AC 5, \u20A4 \u00A3 \u20A3 .");
}

// ---------------------------------------------------------------------------

TCumle_2 tokenised(const std::string& text) {
  TCumle_2 s;
  SozleriAyir(text, s.Sozler);
  return s;
}

// Words with a letter outside the 8-bit form give way to placeholders of plain
// characters and come back unchanged; words the form holds stay as they are.
TEST_F(Source, WordsOutsideTheEightBitFormAreKeptAndRestored) {
  struct Case {
    const char* text;
    std::vector<const char*> kept;
  };
  const Case cases[] = {
      {"I live in Gəncə.", {"Gəncə"}},
      {"Müller works in Zürich, near the café.", {"Müller", "Zürich", "café"}},
      {"I like 🍕 and (naïve) tea!", {"🍕", "naïve"}},
      // Windows-1251 holds Cyrillic, but the form reads its bytes as Azerbaijani letters.
      {"Москва is big, ёж too.", {"Москва", "ёж"}},
      // A word of "#" alone is the engine's own mark of a word to remove.
      {"I saw # and ## here.", {"#", "##"}},
      {"plain words only", {}},
      {"日本 and 中国", {"日本", "中国"}},
      {"See #1# and ##2## in Gəncə.", {"Gəncə"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::u16string text = sourceWide(c.text);
    const KeptWords kept = KeepWordsOutsideAnsi(text);
    ASSERT_EQ(kept.words.size(), c.kept.size());
    for (std::size_t i = 0; i < kept.words.size(); ++i) EXPECT_EQ(sourceUtf8(kept.words[i]), c.kept[i]);
    EXPECT_EQ(vrn::cp1251ToWide(vrn::wideToCp1251(text)), text) << "the 8-bit form holds the sentence now";
    RestoreKeptWords(text, kept);
    EXPECT_EQ(sourceUtf8(text), c.text);
  }
}

// Twelve kept words: the placeholder of the first is no part of the eleventh's.
TEST_F(Source, KeptWordsComeBackEachInItsPlace) {
  std::string sentence;
  for (int i = 1; i <= 12; ++i) sentence += "ə" + std::to_string(i) + " x ";
  std::u16string text = sourceWide(sentence);
  const KeptWords kept = KeepWordsOutsideAnsi(text);
  ASSERT_EQ(kept.words.size(), 12u);
  std::u16string restored = text;
  RestoreKeptWords(restored, kept);
  EXPECT_EQ(sourceUtf8(restored), sentence);
}

// The restore reads whole placeholders only, wherever the engine put them: against
// a mark of its own, twice in a row, or with a number of no kept word.
TEST_F(Source, KeptWordsComeBackFromWholePlaceholdersOnly) {
  KeptWords kept;
  kept.words = {u"ə"};
  kept.mark = u"##";
  std::u16string text = u"###1## ##1##1## ##2## ##x## ##1";
  RestoreKeptWords(text, kept);
  EXPECT_EQ(sourceUtf8(text), "#ə ə1## ##2## ##x## ##1");
}

// A yes/no question that opens with an auxiliary and a subject (a pronoun, a name, or a
// determiner with its noun) takes the order of its statement; anything else stays.
TEST_F(Source, AQuestionTakesTheOrderOfItsStatement) {
  const std::pair<const char*, const char*> cases[] = {
      {"Are you busy", "You are busy"},
      {"Can you help me", "You can help me"},
      {"Am I late", "I am late"},
      {"do they live here", "they do live here"},
      {"ARE YOU BUSY", "YOU ARE BUSY"},
      {"Is there a bank near here", "There is a bank near here"},
      {"Is the film good", "The film is good"},
      {"Is your brother a doctor", "Your brother is a doctor"},
      {"Does Tom work here", "Tom does work here"},
      {"Is this your book", "This is your book"},
      {"Are these apples fresh", "These apples are fresh"},
      {"IS TOM HERE", "IS TOM HERE"},
      {"Is the film", "Is the film"},
      {"Is the big film good", "Is the big film good"},
      {"Is the film good today", "Is the film good today"},
      {"Is your brother at home", "Your brother is at home"},
      {"Are the children playing", "The children are playing"},
      {"Is that true", "Is that true"},
      {"Is the, film good", "Is the, film good"},
      {"Where are you", "Where are you"},
      {"Are you", "Are you"},
      {"You are busy", "You are busy"},
      // A question of how many with "there": "there is" first, the place after it.
      {"How many horses are there in Sweden", "There are how many horses in Sweden"},
      {"What is there in the box", "There is what in the box"},
      {"HOW MANY CARS ARE THERE IN TOWN", "THERE ARE HOW MANY CARS IN TOWN"},
      // With nothing after "there" the order needs no change ("Neçə tələbə var?").
      {"How much milk is there", "How much milk is there"},
      // Be before a participle last: the passive's statement, the question word after it.
      {"Where was the door opened", "The door was opened where"},
      {"When were you married", "You were married when"},
      {"Where is the film", "Where is the film"},
      {"What time is it now", "What time is it now"},
      // A negated auxiliary keeps its "not" after it; an expanded contraction's blank
      // before the first word stays.
      {"Can not you swim", "You can not swim"},
      {" Can not you swim", " You can not swim"},
      {"Is not your brother at home", "Your brother is not at home"},
      {"DO NOT YOU KNOW", "YOU DO NOT KNOW"},
      {"Is not that true", "Is not that true"},
      {"Can not", "Can not"},
  };
  for (const auto& [text, after] : cases) {
    std::u16string t = sourceWide(text);
    PutSubjectBeforeAuxiliary(t);
    EXPECT_EQ(sourceUtf8(t), after) << text;
  }
}

// "unless" with a form of be in its clause (within a few words, before a comma) reads as
// "if" with be negated; an "unless" of another verb, or whose be is negated already,
// stays (so does a be with a mark after it), and the letter case of the word goes with
// it.
TEST_F(Source, UnlessBeforeBeReadsAsIfNot) {
  const std::pair<const char*, const char*> cases[] = {
      {"Unless you are sure, wait", "If you are not sure, wait"},
      {"We go unless it is cold", "We go if it is not cold"},
      {"UNLESS IT WAS LATE", "IF IT WAS not LATE"},
      {"Unless the old man is ill", "If the old man is not ill"},
      {"Unless you hurry, you are late", "Unless you hurry, you are late"},
      {"Unless he is not here", "Unless he is not here"},
      {"unless you are, then", "unless you are, then"},
  };
  for (const auto& [text, after] : cases) {
    std::u16string t = sourceWide(text);
    ReadUnlessBeAsIfNot(t);
    EXPECT_EQ(sourceUtf8(t), after) << text;
  }
}

// A clause after a verb of saying or knowing without "that" gets it where a subject
// opens the clause; an object, a comma and "you know" leave the text as it is.
TEST_F(Source, AClauseOfSayingGetsItsThat) {
  const std::pair<const char*, const char*> cases[] = {
      {"I think he is right.", "I think that he is right."},
      {"She said they left.", "She said that they left."},
      {"I know you are busy.", "I know that you are busy."},
      {"I know you.", "I know you."},
      {"I know you well.", "I know you well."},
      {"I hope it will rain.", "I hope that it will rain."},
      {"I said it.", "I said it."},
      {"He told me he was tired.", "He told me that he was tired."},
      {"I told him the truth.", "I told him the truth."},
      {"I think the film is good.", "I think that the film is good."},
      {"I know the man.", "I know the man."},
      {"I think Tom is right.", "I think that Tom is right."},
      {"I think, he is right.", "I think, he is right."},
      {"I think that he is right.", "I think that he is right."},
      {"You know I love you.", "You know I love you."},
      {"I am sure we can.", "I am sure that we can."},
  };
  for (const auto& [text, after] : cases) {
    std::u16string t = sourceWide(text);
    InsertImpliedThat(t);
    EXPECT_EQ(sourceUtf8(t), after) << text;
  }
}

// A relative clause without its pronoun after a noun with a determiner gets "that";
// a phrase of time put first, or a noun phrase first without a verb after the clause,
// stays as it is.
TEST_F(Source, ARelativeClauseGetsItsPronoun) {
  const std::pair<const char*, const char*> cases[] = {
      {"The water you drank was cold.", "The water that you drank was cold."},
      {"She is the only woman I want.", "She is the only woman that I want."},
      {"I lost the pen you gave me.", "I lost the pen that you gave me."},
      {"Where is the money I gave you?", "Where is the money that I gave you?"},
      {"In the morning we went to school.", "In the morning we went to school."},
      {"The next day we went home.", "The next day we went home."},
      {"This time we will win.", "This time we will win."},
      {"I told the boy he was late.", "I told the boy he was late."},
      {"I know the man.", "I know the man."},
      {"The man and I went home.", "The man and I went home."},
      // a conjunction of time or condition after the noun opens a clause of its own
      {"Wash your hands before you eat.", "Wash your hands before you eat."},
      {"Call your mother after you arrive.", "Call your mother after you arrive."},
      {"Wait in the car until I come.", "Wait in the car until I come."},
  };
  for (const auto& [text, after] : cases) {
    std::u16string t = sourceWide(text);
    InsertImpliedRelativePronoun(t);
    EXPECT_EQ(sourceUtf8(t), after) << text;
  }
}

TEST_F(Source, BracketedPassagesLeaveTheSentence) {
  TCumle_2 s = tokenised("He said (see below), nothing.");
  TranslateBracketedParts(s);
  EXPECT_EQ(textOf(s.Sozler), "He said nothing.");
  EXPECT_EQ(s.Sozler[1].Oxunushlar[0].Durgu, ",");

  TCumle_2 leading = tokenised("(see below) it");
  TranslateBracketedParts(leading);
  EXPECT_EQ(textOf(leading.Sozler), "it");

  TCumle_2 unclosed = tokenised("He said (see below nothing");
  TranslateBracketedParts(unclosed);
  EXPECT_EQ(textOf(unclosed.Sozler), "He said see below nothing");

  TCumle_2 nested = tokenised("a (b [c] d) e (f) g");
  TranslateBracketedParts(nested);
  EXPECT_EQ(textOf(nested.Sozler), "a e g");
}

// The nested run delivers nothing, and whatever it did, the run around it finds its
// switches as it left them.
TEST_F(Source, NestedRunSwitchesComeBackOnEveryExit) {
  CallbackCapture capture;
  for (bool logOn : {true, false}) {
    DebugLogOn = logOn;
    TCumle_2 s = tokenised("He (see (x) below) went.");
    TranslateBracketedParts(s);
    EXPECT_EQ(textOf(s.Sozler), "He went.");
    EXPECT_EQ(DebugLogOn, logOn);
    EXPECT_FALSE(State.NestedTranslation);
    EXPECT_EQ(State.NestedDepth, 0);
  }
  EXPECT_TRUE(capture.deliveries.empty());
  EXPECT_TRUE(capture.maxima.empty());
}

// Brackets nested deeper than any text needs do not run the stack out: past the
// depth bound the innermost passages stay in the passage around them.
TEST_F(Source, DeeplyNestedBracketsAreBounded) {
  const int levels = kMaxBracketDepth + 10;
  std::string text = "x ";
  for (int k = 0; k < levels; ++k) text += "( ";
  text += "y";
  for (int k = 0; k < levels; ++k) text += " )";
  TCumle_2 s = tokenised(text + " z");
  TranslateBracketedParts(s);
  EXPECT_EQ(textOf(s.Sozler), "x z");
  EXPECT_EQ(State.NestedDepth, 0);
  EXPECT_FALSE(State.NestedTranslation);
  // The run at the bound analysed the brackets still around "y" as words of its own;
  // without the bound only "y" would have reached the analysis.
  EXPECT_GT(State.TapilmayanSozler.size(), 1u);
  EXPECT_NE(std::find(State.TapilmayanSozler.begin(), State.TapilmayanSozler.end(), u"y"),
            State.TapilmayanSozler.end());
}

TEST_F(Source, BracketedTranslationHangsOnTheWordBefore) {
  // The nested run translates the passage through the sentence driver; its words,
  // which no dictionary knows, come back as they are.
  TCumle_2 s = tokenised("He said (see below!) nothing");
  TranslateBracketedParts(s);
  EXPECT_EQ(textOf(s.Sozler), "He said nothing");
  EXPECT_EQ(s.Sozler[1].Oxunushlar[0].QrfInf.Sarghi.ArxaMetn, vrn::WideToAz(u"(see below!)"));

  TCumle_2 first = tokenised("(see below!) nothing");
  TranslateBracketedParts(first);
  EXPECT_EQ(first.QrfInf.Sarghi.OnMetn, vrn::WideToAz(u"(see below!)"));
}

}  // namespace

namespace {

std::string rewritten(void (*pass)(std::u16string&), std::string_view text) {
  std::u16string t = vrn::utf8ToWide(text);
  pass(t);
  return vrn::wideToUtf8(t);
}

TEST(SourcePasses, SinceBeforeAClauseBesideAPerfectBecomesEverSince) {
  struct Case {
    const char *text, *after;
  };
  const Case cases[] = {
      {"I haven't seen her since we finished school", "I haven't seen her ever since we finished school"},
      {"He has not called since he left", "He has not called ever since he left"},
      {"Since we moved to Baku, we have made many friends", "Ever since we moved to Baku, we have made many friends"},
      {"They have lived here since my brother left", "They have lived here ever since my brother left"},
      // a cause without a perfect, a point of time, "ever since" itself: as typed
      {"Since you are tired, go to bed", "Since you are tired, go to bed"},
      {"I have lived here since Monday", "I have lived here since Monday"},
      {"I have lived here ever since we met", "I have lived here ever since we met"},
      {"I had a dog since we were children", "I had a dog since we were children"},
  };
  for (const Case& c : cases) EXPECT_EQ(rewritten(ReadSinceBesideAPerfectAsTime, c.text), c.after) << c.text;
}

TEST(SourcePasses, BeforeClosingAPerfectBecomesPreviouslyAfterItsAuxiliary) {
  struct Case {
    const char *text, *after;
  };
  const Case cases[] = {
      {"We had never seen the sea before.", "We had previously never seen the sea."},
      {"I have seen this film before", "I have previously seen this film"},
      {"You have been to Baku before?", "You have previously been to Baku?"},
      // "not", a noun of time, a clause of before, no perfect: as typed
      {"They had not met before.", "They had not met before."},
      {"He left the day before.", "He left the day before."},
      {"They had eaten before I came.", "They had eaten before I came."},
      {"I saw him before.", "I saw him before."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rewritten(ReadFinalBeforeOfAPerfectAsPreviously, c.text), c.after) << c.text;
}

}  // namespace

namespace {

TEST(SourcePasses, ThanksForAnIngFormBecomesAClauseOfBecauseFirst) {
  struct Case {
    const char *text, *after;
  };
  const Case cases[] = {
      {"Thank you for helping me yesterday.", "Because you were helping me yesterday, thank you."},
      {"Thanks for calling", "Because you were calling, thank you"},
      {"I am sorry for being late!", "Because I was late, I am sorry!"},
      {"Sorry for waiting", "Because I was waiting, I am sorry"},
      // a noun after "for" and other sentences: as typed
      {"Thank you for your help.", "Thank you for your help."},
      {"I am sorry for him.", "I am sorry for him."},
      {"We waited for hours.", "We waited for hours."},
  };
  for (const Case& c : cases) EXPECT_EQ(rewritten(ReadThanksForAnIngFormAsCause, c.text), c.after) << c.text;
}

}  // namespace

namespace {

TEST(SourcePasses, PleaseAfterAClauseFirstPutsTheRequestFirst) {
  struct Case {
    const char *text, *after;
  };
  const Case cases[] = {
      {"When you finish, please close the door.", "Please close the door when you finish."},
      {"As soon as I call, please come", "Please come as soon as I call"},
      {"If it rains, please stay inside!", "Please stay inside if it rains!"},
      // no "please" right after the comma, no clause of time or condition first
      {"When you finish, close the door.", "When you finish, close the door."},
      {"Tom, please close the door.", "Tom, please close the door."},
  };
  for (const Case& c : cases)
    EXPECT_EQ(rewritten(ReadPleaseAfterAClauseFirstAsRequestFirst, c.text), c.after) << c.text;
}

}  // namespace
