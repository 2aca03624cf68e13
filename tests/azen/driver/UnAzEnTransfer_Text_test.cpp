// The text driver with stand-in clause stages: the synthesis gives the clause's own
// words (or what a test asks), so that the cutting into sentences, their bounds, the
// delivery and the finishing of the English show on their own.
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "tables/UnAzEnData.h"

#include "common/EngineCallbacks.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace azen::testing {
namespace {

class TextDriver : public AzEnEngineTest {
protected:
  // Translates `text` and returns the delivered texts (UTF-8).
  std::vector<std::string> translate(const std::u16string& text) {
    result_.clear();
    TranslateAzEn(text, result_);
    std::vector<std::string> out;
    for (const Delivery& d : capture_.deliveries) out.push_back(utf8(d.text));
    return out;
  }
  std::string result() const { return utf8(result_); }

  FakeFragmentStages fake_;
  CallbackCapture capture_;
  std::u16string result_;
};

using Strings = std::vector<std::string>;

TEST_F(TextDriver, SentencesEndAtTheirTerminators) {
  struct Case {
    const char* text;
    Strings delivered;
    const char* why;
  };
  const Case cases[] = {
      {"Bir. İki! Üç? Dörd", {"Bir. ", "İki! ", "Üç? ", "Dörd"}, "three ends and none"},
      {"Qiymət 3.5 manat. Ev.", {"Qiymət 3.5 manat. ", "Ev. "}, "a stop before a digit"},
      {"Ev.kitab", {"Ev.kitab"}, "a stop before a letter"},
      // The abbreviation loses its stop to the normalising replacements afterwards; the
      // stand-in synthesis hands its "s" on as it is, and the post-editor joins a lone
      // " s " to the word before it as it does an English possessive.
      {"Alma, armud və s. gəldi. Ev.", {"Alma, armud vəs gəldi. ", "Ev. "},
       "the stop of the abbreviation"},
      {"Ev. Alma və s. gəldi.", {"Ev. ", "Alma vəs gəldi. "}, "also in a later sentence"},
      // An abbreviation with stops inside it ends no sentence before a small letter or
      // a digit; before a capital or at the end it does, with its one stop.
      {"Saat 7 p.m. gəldi. Ev.", {"Saat 7 p.m. gəldi. ", "Ev. "}, "p.m. inside the sentence"},
      {"Bu e.g. kitab, i.e. 5 dəftər. Ev.", {"Bu e.g. kitab, i.e. 5 dəftər. ", "Ev. "},
       "e.g. and i.e. before a small letter and a digit"},
      {"Gəldi 7 p.m. Ev.", {"Gəldi 7 p.m. ", "Ev. "}, "p.m. before a capital ends it"},
      {"Bu b.e. Ev. g. ev", {"Bu b.e. ", "Ev. ", "g. ", "Ev"}, "one letter alone is no such abbreviation"},
      {"Bir {iki:} üç.", {"Bir {iki:} üç. "}, "a colon before a closing brace"},
      {"Bir [iki!] üç. Dörd", {"Bir [iki!] üç. ", "Dörd"}, "an exclamation mark before ]"},
      {"Nə?! Bəli.", {"Nə?", "! ", "Bəli. "}, "\"?!\" ends at the question mark"},
      {"Bir...İki", {"Bir...", "İki"}, "three stops"},
      {"Bir..\r\nİki", {"Bir..\r\n", "İki"}, "two stops and a line break"},
      // The stand-in synthesis gives the words as they are; an English capital is made.
      {"Bir;iki:üç", {"Bir;", "Iki:", "Üç"}, "semicolon and colon"},
      {"Bir\tiki", {"Bir\t", "Iki"}, "a tab"},
      {"Bir\niki\rüç", {"Bir\n", "Iki\r", "Üç"}, "lone line breaks"},
  };
  for (const Case& c : cases) {
    capture_.deliveries.clear();
    EXPECT_EQ(translate(u16(c.text)), c.delivered) << c.why;
    // The result is the concatenation of the delivered texts.
    std::string joined;
    for (const std::string& d : c.delivered) joined += d;
    EXPECT_EQ(result(), joined) << c.why;
  }
}

TEST_F(TextDriver, BoundsProgressAndTheCallbacks) {
  translate(u"Oğlan kitab oxuyur.");
  EXPECT_EQ(capture_.maxima, (std::vector<int>{19}));
  EXPECT_EQ(capture_.steps, (std::vector<int>{20}));
  ASSERT_EQ(capture_.deliveries.size(), 1u);
  const Delivery& d = capture_.deliveries[0];
  EXPECT_EQ(utf8(d.text), "Oğlan kitab oxuyur. ");
  // The stop was matched with the blank the driver appends; the bound stays in the text.
  EXPECT_EQ(d.sourceStart, 0);
  EXPECT_EQ(d.sourceEnd, 19);
  EXPECT_EQ(d.targetStart, 0);
  EXPECT_EQ(d.targetEnd, 20);
}

TEST_F(TextDriver, BoundsOfSeveralSentencesStayInsideTheText) {
  struct Bounds {
    int s0, s1, t0, t1;
  };
  const std::u16string text = u"Bir iki. Üç dörd. Beş";
  translate(text);
  ASSERT_EQ(capture_.deliveries.size(), 3u);
  // The replacements make the opening "Bir iki" "Bir neçə" (a few), one character longer.
  const Bounds expected[] = {{0, 9, 0, 10}, {9, 18, 10, 19}, {18, 21, 19, 22}};
  for (std::size_t i = 0; i < 3; ++i) {
    const Delivery& d = capture_.deliveries[i];
    EXPECT_EQ(d.sourceStart, expected[i].s0) << i;
    EXPECT_EQ(d.sourceEnd, expected[i].s1) << i;
    EXPECT_EQ(d.targetStart, expected[i].t0) << i;
    EXPECT_EQ(d.targetEnd, expected[i].t1) << i;
  }
  // Four sentences without an end after the last: still no bound past the text.
  capture_.deliveries.clear();
  translate(u"A. B. C. D");
  ASSERT_EQ(capture_.deliveries.size(), 4u);
  EXPECT_EQ(capture_.deliveries.back().sourceEnd, 10);
}

TEST_F(TextDriver, PumpThenProgressThenTheSentence) {
  std::vector<std::string> events;
  vrn::EngineCallbacks recording;
  recording.progressSetMax = [&](int n) { events.push_back("max " + std::to_string(n)); };
  recording.progressStep = [&](int n) { events.push_back("step " + std::to_string(n)); };
  recording.showTranslatedSentence = [&](const std::u16string& text, int, int, int, int,
                                         const std::vector<std::u16string>&) {
    events.push_back("show " + utf8(text));
  };
  const vrn::EngineCallbacks saved = vrn::setEngineCallbacks(recording);
  PumpHook pump([&] { events.push_back("pump"); });
  std::u16string result;
  TranslateAzEn(u"Ev. Bağ", result);
  vrn::setEngineCallbacks(saved);
  // The last sentence's body keeps the blank appended behind the text: its step is 4.
  EXPECT_EQ(events, (Strings{"max 7", "pump", "step 4", "show Ev. ", "pump", "step 4", "show Bağ"}));
}

TEST_F(TextDriver, QuestionParticlesDoNotShiftTheBoundsOfLaterSentences) {
  // " mi?", " mü?" become " ?": the bounds still point into the user's text.
  const std::u16string text = u"Gəldi mi? Ev. Bilir mü? Bağ.";
  translate(text);
  ASSERT_EQ(capture_.deliveries.size(), 4u);
  EXPECT_EQ(utf8(capture_.deliveries[0].text), "Gəldi? ");
  EXPECT_EQ(utf8(capture_.deliveries[2].text), "Bilir? ");
  const int starts[] = {0, 10, 14, 24};
  const int ends[] = {10, 14, 24, 28};
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(capture_.deliveries[i].sourceStart, starts[i]) << i;
    EXPECT_EQ(capture_.deliveries[i].sourceEnd, ends[i]) << i;
  }
}

TEST_F(TextDriver, OnlyAParticleStandingAsAWordIsDropped) {
  struct Case {
    const char* text;
    const char* delivered;
  };
  const Case cases[] = {
      // Each harmony form, and one opening a line.
      {"O gəldi mı?", "O gəldi?"},  {"O gəldi mi?", "O gəldi?"}, {"O oxudu mu?", "O oxudu?"},
      {"O gördü mü?", "O gördü?"},  {"mi?", "?"},
      // Letters that end a word are the word's: a particle joined to its word is a
      // suffix the word analysis reads, and "adamı" stays whole.
      {"O adamı?", "O adamı?"},     {"Gəldimi?", "Gəldimi?"},    {"Bu ami?", "Bu ami?"},
      // A particle not before a question mark stays.
      {"O mi gəldi.", "O mi gəldi."},
  };
  for (const Case& c : cases) {
    capture_.deliveries.clear();
    translate(u16(c.text));
    ASSERT_EQ(capture_.deliveries.size(), 1u) << c.text;
    // The terminator takes the blank the driver appends behind the text.
    EXPECT_EQ(utf8(capture_.deliveries[0].text), std::string(c.delivered) + " ") << c.text;
    EXPECT_EQ(capture_.deliveries[0].sourceEnd, static_cast<int>(u16(c.text).size())) << c.text;
  }
}

TEST_F(TextDriver, LineBreaksAndAListNumberComeBackInFrontOfTheSentence) {
  translate(u"\r\n\r\n1. Ev gəldi. 2) Bağ.");
  ASSERT_EQ(capture_.deliveries.size(), 2u);
  EXPECT_EQ(utf8(capture_.deliveries[0].text), "\r\n\r\n1. Ev gəldi. ");
  EXPECT_EQ(capture_.deliveries[0].sourceStart, 0);
  EXPECT_EQ(capture_.deliveries[0].sourceEnd, 17);
  EXPECT_EQ(utf8(capture_.deliveries[1].text), "2) Bağ. ");
  EXPECT_EQ(capture_.deliveries[1].sourceStart, 17);
}

TEST_F(TextDriver, SplitListNumber) {
  struct Case {
    const char* text;
    const char* prefix;
  };
  const Case cases[] = {
      {"1. Ev", "1. "},       {"12) Ev", "12) "},    {"123) Ev", "123) "},  {"1234) Ev", ""},
      {" * 3. Ev", " * 3. "}, {"\x95 Ev", "\x95 "},  {"\x9B Ev", "\x9B "},  {"a) Ev", ""},
      {"Ev. 1", ""},          {") Ev", ""},          {"1 2) Ev", ""},       {"", ""},
      {"3) 4. Ev", "3) "},
  };
  for (const Case& c : cases) EXPECT_EQ(SplitListNumber(c.text), c.prefix) << c.text;
}

TEST_F(TextDriver, CleaningBeforeTheStages) {
  std::vector<std::string> seen;
  fake_.english = [&](const std::string& clause) {
    seen.push_back(clause);
    return std::string("x");
  };
  translate(u"Ev ,  bağ\u00AD ,  a,b 1,5.");
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], "Ev, bağ, a, b 1,5");
  EXPECT_EQ(capture_.steps, (std::vector<int>{2 + 17}));
}

TEST_F(TextDriver, FinishingTheEnglish) {
  struct Case {
    const char* english;
    const char* delivered;
  };
  const Case cases[] = {
      {"the boy reads a book", "The boy reads a book. "},
      {"  the the boy  ", "The boy. "},
      {"\"the boy\" reads", "\"The boy\" reads. "},
      {"(the) \"book\"", "\"Book\". "},
      {"a \"book", "A \"book. "},
      {"it is/are (the)", ". "},
      {"(The) \r\nboy\r\n", "boy. "},  // the capital comes before the mark goes
      {"ə şəhər", "Ə şəhər. "},
      {"", ". "},
  };
  for (const Case& c : cases) {
    capture_.deliveries.clear();
    const std::string english = c.english;
    fake_.english = [&](const std::string&) { return english; };
    EXPECT_EQ(translate(u"Ev."), Strings{c.delivered}) << c.english;
  }
}

TEST_F(TextDriver, ADictionaryPhraseIsOneClauseAndLosesItsArticleMarks) {
  AzEnTables tables;
  tables.word({.stem = "sabahın xeyir", .stemClass = "004", .english = "good morning"});
  tables.install();
  fake_.english = [](const std::string&) { return std::string("(the) good morning"); };
  EXPECT_EQ(translate(u"Sabahın xeyir!"), Strings{"Good morning! "});
  EXPECT_EQ(State.PhraseMode, u"t");
}

TEST_F(TextDriver, AQuestionOfSeveralClausesEndsWithItsMark) {
  AzEnTables tables;
  tables.word({.stem = "oxu", .stemClass = "001", .english = "read*"})
      .word({.stem = "yaz", .stemClass = "001", .english = "write*"})
      .suffix("yur", "011", "f")
      .suffix("ır", "011", "f")
      .rows(vrn::tblAzEnXeber, 2, {{"001011", "F"}});
  tables.install();
  std::vector<std::string> ends;
  fake_.english = [&](const std::string& clause) {
    ends.push_back(State.SentenceEnd);
    return clause;
  };
  // A bare "?": every clause but the last is translated as a statement.
  translate(u"Oğlan oxuyur və qız yazır və ana oxuyur?Ev.");
  EXPECT_EQ(ends, (Strings{".", ".", "?", ". "}));
  ASSERT_EQ(capture_.deliveries.size(), 2u);
  EXPECT_EQ(utf8(capture_.deliveries[0].text), "Oğlan oxuyur and qız yazır and ana oxuyur?");
  // A conjunction after the last clause is a clause of its own (no joiner stands for
  // it); the question keeps its mark.
  ends.clear();
  capture_.deliveries.clear();
  translate(u"Qız yazır və?Ev.");
  ASSERT_EQ(capture_.deliveries.size(), 2u);
  EXPECT_EQ(utf8(capture_.deliveries[0].text), "Qız yazır və?");
  // A question mark with a blank or a line break after it, as running text has it:
  // the same, and the last clause gets the terminator back whole, so the delivery
  // keeps the user's characters and bounds.
  for (const std::u16string terminator : {u"? ", u"?\r\n"}) {
    ends.clear();
    capture_.deliveries.clear();
    translate(u"Oğlan oxuyur və qız yazır" + terminator + u"Ev.");
    const std::string end = utf8(terminator);
    EXPECT_EQ(ends, (Strings{".", end, ". "})) << end;
    ASSERT_EQ(capture_.deliveries.size(), 2u);
    EXPECT_EQ(utf8(capture_.deliveries[0].text), "Oğlan oxuyur and qız yazır" + end);
    EXPECT_EQ(capture_.deliveries[1].sourceStart, 25 + static_cast<int>(terminator.size()));
  }
}

TEST_F(TextDriver, ASentenceLongerThanTheWordArraysLosesNoWord) {
  AzEnTables tables;
  tables.word({.stem = "yaz", .stemClass = "001", .english = "write*"})
      .suffix("ır", "011", "f")
      .rows(vrn::tblAzEnXeber, 2, {{"001011", "F"}});
  tables.install();
  std::string text;
  for (int i = 0; i < 170; ++i) text += "qız yazır, ";
  text += "ev yazır.";
  // Each clause's English is marked with its number, so that no two clauses read the
  // same and none is taken for a repetition.
  std::size_t clauseCount = 0;
  fake_.english = [&](const std::string& clause) {
    return clause + " n" + std::to_string(++clauseCount);
  };
  translate(u16(text));
  ASSERT_EQ(capture_.deliveries.size(), 1u);
  const std::string english = utf8(capture_.deliveries[0].text);
  std::size_t written = 0;
  for (std::size_t p = english.find("yazır"); p != std::string::npos; p = english.find("yazır", p + 1))
    ++written;
  EXPECT_EQ(written, 171u);
  EXPECT_NE(english.find("ev yazır n" + std::to_string(clauseCount) + ". "), std::string::npos);
  EXPECT_GT(clauseCount, 100u);
}

TEST_F(TextDriver, EachSentenceDeliversItsOwnUnknownWords) {
  fake_.english = [](const std::string& clause) {
    UnknownWords.assign(1, u16(clause));
    return clause;
  };
  translate(u"Zxq. Qwx.");
  ASSERT_EQ(capture_.deliveries.size(), 2u);
  EXPECT_EQ(capture_.deliveries[0].words, std::vector<std::u16string>{u"Zxq"});
  EXPECT_EQ(capture_.deliveries[1].words, std::vector<std::u16string>{u"Qwx"});
  // A sentence with nothing to analyse carries no unknown words of the one before.
  capture_.deliveries.clear();
  translate(u"Zxq. .");
  ASSERT_EQ(capture_.deliveries.size(), 2u);
  EXPECT_TRUE(capture_.deliveries[1].words.empty());
}

TEST_F(TextDriver, AnErrorOutsideTheStagesEndsTheTextAndKeepsWhatWasDelivered) {
  int shown = 0;
  vrn::EngineCallbacks throwing;
  throwing.showTranslatedSentence = [&](const std::u16string&, int, int, int, int,
                                        const std::vector<std::u16string>&) {
    if (++shown == 2) throw std::runtime_error("window gone");
  };
  const vrn::EngineCallbacks saved = vrn::setEngineCallbacks(throwing);
  std::u16string result;
  EXPECT_NO_THROW(TranslateAzEn(u"Bir. İki. Üç.", result));
  vrn::setEngineCallbacks(saved);
  EXPECT_EQ(shown, 2);
  EXPECT_EQ(utf8(result), "Bir. İki. ");
}

TEST_F(TextDriver, NothingLeaksFromOneTextIntoTheNext) {
  State.LeadText = u"leak";
  State.TrailingWord = u"leak";
  State.SegmentTextsQueue.assign(2, u"leak");
  State.CombOnceFlag = true;
  State.PossessorWord = "leak";
  std::vector<std::string> seen;
  fake_.english = [&](const std::string& clause) {
    seen.push_back(utf8(State.LeadText) + utf8(State.TrailingWord) + State.PossessorWord +
                   std::to_string(State.SegmentTextsQueue.size()) + (State.CombOnceFlag ? "!" : ""));
    return clause;
  };
  translate(u"Ev.");
  EXPECT_EQ(seen, Strings{"0"});
}

TEST_F(TextDriver, EveryLoopEndsOnOddInput) {
  const std::u16string texts[] = {
      u"", u"   ", u"\r\n\r\n\r\n", u".....", u"?!?!?!", u"((((", u"))))", u"( x) ( y )",
      u"||| | |", u"\"\"\"", u"1. 2. 3. 4.", std::u16string(3000, u'.'),
      std::u16string(3000, u'('), std::u16string(3000, u'|'), std::u16string(5000, u'a'),
  };
  for (const std::u16string& text : texts) {
    capture_.deliveries.clear();
    translate(text);
    EXPECT_FALSE(capture_.deliveries.empty()) << utf8(text.substr(0, 20));
    std::u16string joined;
    for (const Delivery& d : capture_.deliveries) joined += d.text;
    EXPECT_EQ(joined, result_);
    for (const Delivery& d : capture_.deliveries) {
      EXPECT_LE(d.sourceStart, d.sourceEnd);
      EXPECT_LE(d.sourceEnd, static_cast<int>(text.size()));
    }
  }
}

}  // namespace
}  // namespace azen::testing
