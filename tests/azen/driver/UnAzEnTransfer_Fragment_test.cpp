#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProseduralar.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace azen::testing {
namespace {

class FragmentRunner : public AzEnEngineTest {};

TEST_F(FragmentRunner, BlankTextComesBackUnchangedWithoutRunningAStage) {
  FakeFragmentStages fake;
  for (const std::u16string text : {u"", u" ", u"  \t "}) {
    std::u16string result = u"old";
    TranslateAzEnFragment(text, result);
    EXPECT_EQ(result, text);
  }
  EXPECT_TRUE(fake.clauses.empty());
}

TEST_F(FragmentRunner, StagesRunInOrderOverTheSharedArrays) {
  std::vector<std::string> order;
  FragmentStages stages;
  stages.analyse = [&](const std::u16string& clause) {
    order.push_back("analyse " + viewUtf8(clause));
    setClause({{"kitab", "002", "book"}});
  };
  stages.transfer = [&] {
    order.push_back("transfer " + std::to_string(ClauseWordCount));
    ClauseEn.set(1, u"a book");
  };
  stages.synthesise = [&](std::u16string& result) {
    order.push_back("synthesise");
    result = ClauseEn[1];
  };
  const FragmentStages saved = replaceFragmentStages(stages);
  std::u16string result;
  TranslateAzEnFragment(view("kitab "), result);
  replaceFragmentStages(saved);
  EXPECT_EQ(order, (std::vector<std::string>{"analyse kitab ", "transfer 1", "synthesise"}));
  EXPECT_EQ(result, u"a book");
}

TEST_F(FragmentRunner, AFailingStageCostsOnlyWhatItWasDoing) {
  struct Case {
    const char* failing;
    const char* result;
  };
  // The analysis and the combination fail after writing: the next stage still runs
  // on what they wrote. A synthesis that fails leaves no English at all, not even
  // an earlier fragment's.
  const Case cases[] = {{"analyse", "book"}, {"transfer", "a book"}, {"synthesise", ""}};
  for (const Case& c : cases) {
    const std::string failing = c.failing;
    FragmentStages stages;
    stages.analyse = [&](const std::u16string&) {
      setClause({{"kitab", "002", "book"}});
      if (failing == "analyse") throw std::runtime_error("analysis");
    };
    stages.transfer = [&] {
      if (failing == "analyse") return;
      ClauseEn.set(1, u"a book");
      if (failing == "transfer") throw std::out_of_range("combination");
    };
    stages.synthesise = [&](std::u16string& result) {
      if (failing == "synthesise") throw 42;
      result = ClauseEn[1];
    };
    const FragmentStages saved = replaceFragmentStages(stages);
    std::u16string result = u"earlier fragment";
    TranslateAzEnFragment(view("kitab "), result);
    replaceFragmentStages(saved);
    EXPECT_EQ(utf8(result), c.result) << c.failing;
  }
}

TEST_F(FragmentRunner, TheRealStagesAreWiredAndLeaveTheDriverStateAlone) {
  // Until the stages are built they change nothing; the runner must still call them
  // through the wrappers without touching the driver's sentence.
  State.AzEnSentence = view("oğlan kitab oxuyur ");
  State.PhraseMode = u"f";
  std::u16string result = u"x";
  TranslateAzEnFragment(State.AzEnSentence, result);
  EXPECT_EQ(viewUtf8(State.AzEnSentence), "oğlan kitab oxuyur ");
  EXPECT_EQ(State.PhraseMode, u"f");
}

class AzEnEntry : public AzEnEngineTest {};

TEST_F(AzEnEntry, NothingLeavesTheEntryAndDeliveredSentencesStay) {
  FakeFragmentStages fake;
  int calls = 0;
  fake.english = [&](const std::string& clause) {
    if (++calls == 2) throw std::logic_error("second sentence");
    return "en " + clause;
  };
  // The fake's throw is inside a stage and dropped: the second sentence comes out
  // empty, the third is translated.
  CallbackCapture capture;
  std::u16string result;
  EXPECT_NO_THROW(TranslateAzEn(u"Bir. İki. Üç.", result));
  ASSERT_EQ(capture.deliveries.size(), 3u);
  EXPECT_EQ(utf8(result), "En Bir. . En Üç. ");
}

TEST_F(AzEnEntry, StopEndsTheTextAfterTheCurrentSentence) {
  FakeFragmentStages fake;
  CallbackCapture capture;
  PumpHook pump([] { StopAzEn(); });
  std::u16string result;
  TranslateAzEn(u"Bir. İki. Üç.", result);
  ASSERT_EQ(capture.deliveries.size(), 1u);
  EXPECT_EQ(utf8(capture.deliveries[0].text), "Bir. ");
  EXPECT_EQ(utf8(result), "Bir. ");
  EXPECT_EQ(pump.count, 1);
}

}  // namespace
}  // namespace azen::testing
