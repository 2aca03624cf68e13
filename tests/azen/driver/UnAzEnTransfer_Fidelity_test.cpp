// Nothing the user typed is lost or garbled by the text driver, with stand-in clause
// stages: a sentence whose translation fails comes back as typed and is recorded, the
// text goes on; a word of many carried marks goes back whole, once.
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/CarriedRuns.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnTekrarlarinSilinmesi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <new>
#include <string>
#include <vector>

namespace azen::testing {
namespace {

class DriverFidelity : public AzEnEngineTest {
protected:
  std::vector<std::string> translate(const std::u16string& text) {
    capture_.deliveries.clear();
    result_.clear();
    TranslateAzEn(text, result_);
    std::vector<std::string> out;
    for (const Delivery& d : capture_.deliveries) out.push_back(utf8(d.text));
    return out;
  }

  FakeFragmentStages fake_;
  CallbackCapture capture_;
  std::u16string result_;
};

using Strings = std::vector<std::string>;

// Memory running out inside a clause stage is no silent loss: the sentence goes out as
// the user typed it (its list marker, its dropped question particle and its foreign
// letters too), the failure is recorded with its bounds, and the next sentence is
// translated as usual.
TEST_F(DriverFidelity, ASentenceWhoseMemoryRunsOutComesBackAsTyped) {
  fake_.english = [](const std::string& clause) -> std::string {
    if (clause.find("boom") != std::string::npos) throw std::bad_alloc();
    return "en:" + clause;
  };
  EXPECT_EQ(translate(u"Ev. 2) José boom gəldin mi? Su."),
            (Strings{"En:Ev. ", "2) José boom gəldin mi? ", "En:Su. "}));
  ASSERT_EQ(State.SentencesGivenAsTyped.size(), 1u);
  EXPECT_EQ(State.SentencesGivenAsTyped[0], "4-26: out of memory");
  EXPECT_EQ(capture_.deliveries[1].sourceStart, 4);
  EXPECT_EQ(capture_.deliveries[1].sourceEnd, 28);
  EXPECT_TRUE(capture_.deliveries[1].words.empty());
  // The result is the concatenation of what was delivered, the bounds in step.
  EXPECT_EQ(utf8(result_), "En:Ev. 2) José boom gəldin mi? En:Su. ");
  EXPECT_EQ(capture_.deliveries[2].targetStart, capture_.deliveries[1].targetEnd);
}

// The English lost every mark of a word holding many: the word goes back once, with all
// of them, in one walk however many it holds.
TEST_F(DriverFidelity, AWordOfManyLostMarksGoesBackOnce) {
  CarriedRuns runs;
  std::u16string source = view("x ");
  std::string word;
  for (int i = 0; i < 300; ++i) {
    source += view("a") + runs.keep(u"|");
    word += "a|";
  }
  source += view(" y");
  std::u16string english = u"X Y";
  runs.ensureCarried(english, source);
  EXPECT_EQ(std::count(english.begin(), english.end(), CarriedRuns::kMark), 600);
  runs.restore(english);
  EXPECT_EQ(utf8(english), "X Y " + word);
}

// Only the English nouns that take -ves do: a word the dictionary lacks comes as the
// user wrote it and takes -s.
TEST(EnglishPluralFidelity, OnlyKnownNounsInFTakeVes) {
  struct Case {
    const char* word;
    const char* plural;
  };
  for (const Case& c : {Case{"knife", "knives"}, Case{"leaf", "leaves"}, Case{"kitchen knife", "kitchen knives"},
                        Case{"plonkbf", "plonkbfs"}, Case{"zrafe", "zrafes"}, Case{"pilaf", "pilafs"},
                        Case{"chef", "chefs"}}) {
    std::string plural;
    EnPlural(c.word, "002", plural);
    EXPECT_EQ(plural, c.plural) << c.word;
  }
}

// The source's own repetitions stay in the English also where the English repeats a
// run of several words: the walk goes on after the copy it kept, so that the same
// repetition read one word later is not a new one.
TEST(RepetitionFidelity, ARunRepeatedAsOftenAsTheSourceStays) {
  struct Case {
    const char* english;
    int sourceRepeats;
    const char* kept;
  };
  for (const Case& c : {Case{"at 10:30 at 10:30 at 10:30", 2, "at 10:30 at 10:30 at 10:30"},
                        Case{"at 10:30 at 10:30 at 10:30", 1, "at 10:30 at 10:30"},
                        Case{"at 10:30 at 10:30 at 10:30", 0, "at 10:30"},
                        Case{"I came, I came, I came.", 1, "I came, I came, I came."},
                        Case{"a b c a b c x x", 1, "a b c a b c x"}}) {
    std::u16string text = u16(c.english);
    RemoveRepetitions(text, c.sourceRepeats);
    EXPECT_EQ(utf8(text), c.kept) << c.english << " / " << c.sourceRepeats;
  }
}

// A list marker is one short token before ")"; words before a bracket that closes
// without opening stay words of the clause.
TEST(ClausePrefixFidelity, OnlyAShortTokenIsAListMarker) {
  struct Case {
    const char* clause;
    const char* left;
    const char* prefix;
  };
  for (const Case& c : {Case{"ş) birinci ", "birinci ", "sh) "}, Case{"1234) ev ", "ev ", "1234) "},
                        Case{"iv) ev ", "ev ", "iv) "}, Case{"mən gəldim) və getdim ", "mən gəldim) və getdim ", ""},
                        Case{"beşinci fəsil) kitabda var ", "beşinci fəsil) kitabda var ", ""},
                        Case{"kitablar) var ", "kitablar) var ", ""}}) {
    std::u16string clause = view(c.clause);
    std::u16string prefix;
    ClausePrefix(clause, prefix);
    EXPECT_EQ(viewUtf8(clause), c.left) << c.clause;
    EXPECT_EQ(utf8(prefix), c.prefix) << c.clause;
  }
}

// A colon or semicolon inside a bracket that closes on its line ends no sentence.
TEST_F(DriverFidelity, AColonInsideABracketEndsNoSentence) {
  EXPECT_EQ(translate(u"Bu (bax: iki; üç) var. Su: ev."), (Strings{"Bu (bax: iki; üç) var. ", "Su: ", "Ev. "}));
  // Without its ")" on the line the colon ends the sentence as before.
  EXPECT_EQ(translate(u"Bu (bax: iki\r\nüçüncü) var."), (Strings{"Bu (bax: ", "Iki\r\n", "Üçüncü) var. "}));
}

// A sentence of exactly as many words as the sentence holds loses none (a clause holds
// one fewer); in a question too long for one pass only the last stretch is a question.
TEST_F(DriverFidelity, LongSentencesGoInStretchesAndOnlyTheLastIsAQuestion) {
  std::vector<std::string> ends;
  fake_.english = [&](const std::string& clause) {
    ends.push_back(State.SentenceEnd);
    return clause;
  };
  for (const int words : {199, 200, 201}) {
    std::string text = "w0";
    for (int i = 1; i < words; ++i) text += " w" + std::to_string(i);
    ends.clear();
    const std::vector<std::string> out = translate(u16(text + "?"));
    ASSERT_EQ(out.size(), 1u);
    EXPECT_TRUE(out[0].starts_with("W0 ")) << words;
    for (int i = 1; i < words; i += 37)
      EXPECT_NE(out[0].find("w" + std::to_string(i) + " "), std::string::npos) << words << ": w" << i;
    EXPECT_NE(out[0].find("w" + std::to_string(words - 1) + "?"), std::string::npos) << words;
    ASSERT_FALSE(ends.empty());
    EXPECT_EQ(ends.back(), "? ") << words;
    for (std::size_t k = 0; k + 1 < ends.size(); ++k) EXPECT_EQ(ends[k], ".") << words << " stretch " << k;
    EXPECT_EQ(ends.size(), words < 200 ? 1u : 2u) << words;
  }
}

}  // namespace
}  // namespace azen::testing
