/*
 * These tests check that TVrnDispatcher sends load, unload, translate and stop calls for a
 * direction index to the entries installed for that direction with shell::setDirectionEntries, and
 * that it reports failures through error boxes or by falling back to the source text. The fixture
 * puts a counting fake engine into every direction. It records the engine callbacks and the
 * captured dialogs, and TearDown restores what SetUp replaced, so each test starts from the same
 * table.
 */
#include "shell/UnVrnDispatcher.h"

#include "FakeEngine.h"
#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "tests/support/DialogCapture.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>

using shell::TVrnDispatcher;

namespace {

// Three fake engines in the dispatcher's table, the boxes shown and the callbacks
// received; everything is put back afterwards.
class DispatcherTest : public ::testing::Test {
protected:
  void SetUp() override {
    for (int d = 0; d < shell::kDirectionCount; ++d)
      saved_[d] = shell::setDirectionEntries(d, engines_[d].Entries());
    // setEngineCallbacks returns the callbacks it replaces, and they are kept for TearDown. The
    // three lambdas fill maxima_, shown_ and steps_ in that order.
    savedCallbacks_ = vrn::setEngineCallbacks(
        {[this](int n) { maxima_.push_back(n); },
         [this](const std::u16string& text, int, int, int, int,
                const std::vector<std::u16string>&) { shown_.push_back(text); },
         [this](int n) { steps_.push_back(n); }});
  }
  void TearDown() override {
    for (int d = 0; d < shell::kDirectionCount; ++d)
      shell::setDirectionEntries(d, std::move(saved_[d]));
    vrn::setEngineCallbacks(std::move(savedCallbacks_));
    // The hook is cleared because a test may install one that captures its own locals by
    // reference, and those locals are gone once the test body returns.
    vrn::setProcessMessagesHook({});
  }

  int totalCalls() const {
    int n = 0;
    // The sum over every counter of every fake engine is zero only when no entry was reached at
    // all.
    for (const auto& e : engines_) n += e.loads + e.unloads + e.texts + e.stops;
    return n;
  }

  TVrnDispatcher dispatcher_;
  std::array<fake::FakeEngine, shell::kDirectionCount> engines_;
  std::array<shell::DirectionEntries, shell::kDirectionCount> saved_;
  vrn::EngineCallbacks savedCallbacks_;
  testsupport::DialogCapture dialogs_;
  // This reference can bind safely because dialogs_ is declared above it, and members are
  // initialised in declaration order.
  std::vector<testsupport::ShownBox>& boxes_ = dialogs_.boxes;
  std::vector<int> maxima_, steps_;
  std::vector<std::u16string> shown_;
};

}  // namespace

TEST_F(DispatcherTest, EachOperationReachesOnlyTheEngineOfItsDirection) {
  for (int d = 0; d < shell::kDirectionCount; ++d) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(dispatcher_.LoadDatabase(d));
    EXPECT_TRUE(dispatcher_.UnloadDatabase(d));
    std::u16string result;
    // The fake engine upper-cases the text, so "ab." comes back as "AB.".
    dispatcher_.TranslateText(u"ab.", d, true, result);
    EXPECT_EQ(result, u"AB.");
    dispatcher_.StopTranslation(d);
    for (int other = 0; other < shell::kDirectionCount; ++other) {
      // After pass d, engines 0 to d have each had one call of every kind and the later ones none.
      // For example, at d = 1 engines 0 and 1 expect 1 and engine 2 expects 0.
      const int expected = other <= d ? 1 : 0;
      EXPECT_EQ(engines_[other].loads, expected) << other;
      EXPECT_EQ(engines_[other].unloads, expected) << other;
      EXPECT_EQ(engines_[other].texts, expected) << other;
      EXPECT_EQ(engines_[other].stops, expected) << other;
    }
  }
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DispatcherTest, UnknownDirectionsAndMissingEntriesDoNothing) {
  // These directions have no entry. Load and unload still answer true, translation leaves the
  // caller's result unchanged, and no engine counter moves.
  for (int d : {3, -1, 100}) {
    SCOPED_TRACE(d);
    EXPECT_TRUE(dispatcher_.LoadDatabase(d));
    EXPECT_TRUE(dispatcher_.UnloadDatabase(d));
    std::u16string result = u"kept";
    dispatcher_.TranslateText(u"text.", d, true, result);
    EXPECT_EQ(result, u"kept");
    dispatcher_.StopTranslation(d);
  }
  EXPECT_EQ(totalCalls(), 0);

  // A direction whose engine has not been wired yet behaves the same way.
  shell::setDirectionEntries(1, {});
  EXPECT_TRUE(dispatcher_.LoadDatabase(1));
  EXPECT_TRUE(dispatcher_.UnloadDatabase(1));
  std::u16string result = u"kept";
  dispatcher_.TranslateText(u"text.", 1, false, result);
  EXPECT_EQ(result, u"kept");
  dispatcher_.StopTranslation(1);
  EXPECT_TRUE(shown_.empty());
  EXPECT_TRUE(maxima_.empty());
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DispatcherTest, FailedLoadOrUnloadShowsOneErrorBoxAndAnswersFalse) {
  engines_[2].loadFailures = 1;
  EXPECT_FALSE(dispatcher_.LoadDatabase(2));
  ASSERT_EQ(boxes_.size(), 1u);
  EXPECT_EQ(boxes_[0].text, u"Bazanı yükləyərkən səhv yarandı");
  EXPECT_EQ(boxes_[0].type, vrn::DialogType::Error);
  EXPECT_EQ(boxes_[0].buttons, unsigned(vrn::mbOK));

  EXPECT_TRUE(dispatcher_.LoadDatabase(2));  // the next try runs the loader again
  EXPECT_EQ(engines_[2].loads, 2);
  EXPECT_EQ(boxes_.size(), 1u);

  engines_[0].unloadFails = true;
  EXPECT_FALSE(dispatcher_.UnloadDatabase(0));
  ASSERT_EQ(boxes_.size(), 2u);
  EXPECT_EQ(boxes_[1].text, u"Bazanı yaddaşdan silərkən səhv yarandı");
  EXPECT_EQ(boxes_[1].type, vrn::DialogType::Error);
}

TEST_F(DispatcherTest, EngineErrorGivesTheSourceTextWithoutABox) {
  // The fake throws after delivering one sentence. The dispatcher then hands back the whole source
  // text, and the sentence already passed to the show callback stays in shown_.
  engines_[2].throwAfterSentences = 1;
  std::u16string result = u"old";
  dispatcher_.TranslateText(u"Bir. Iki.", 2, false, result);
  EXPECT_EQ(result, u"Bir. Iki.");
  EXPECT_EQ(shown_.size(), 1u);  // what was delivered before the error stays delivered
  EXPECT_TRUE(boxes_.empty());
}

TEST_F(DispatcherTest, DeliveringOnlyEngineLeavesTheResultUntouched) {
  // The Turkish to Azerbaijani entry delivers through the callbacks only.
  shell::DirectionEntries e = engines_[2].Entries();
  // This entry throws away its output parameter, so any text in result must come from the
  // dispatcher. It stays unchanged, while shown_ gets each sentence with its trailing space.
  e.translate = [this](const std::u16string& text, std::u16string&) {
    std::u16string ignored;
    engines_[2].Translate(text, ignored);
  };
  shell::setDirectionEntries(2, e);
  std::u16string result = u"caller's text";
  dispatcher_.TranslateText(u"Bir. Iki.", 2, true, result);
  EXPECT_EQ(result, u"caller's text");
  EXPECT_EQ(shown_, (std::vector<std::u16string>{u"BIR. ", u"IKI."}));
}

TEST_F(DispatcherTest, VariantsSwitchIsCopiedBeforeEveryEnglishText) {
  std::u16string result;
  dispatcher_.TranslateText(u"a.", 0, true, result);
  EXPECT_TRUE(engines_[0].lastVariants);
  dispatcher_.TranslateText(u"a.", 0, false, result);
  EXPECT_FALSE(engines_[0].lastVariants);
  // Other directions ignore the switch.
  engines_[1].lastVariants = false;
  dispatcher_.TranslateText(u"a.", 1, true, result);
  EXPECT_FALSE(engines_[1].lastVariants);
}

TEST_F(DispatcherTest, StopEndsTheTextAfterTheSentenceInHand) {
  // The stop arrives through the message loop that the engine runs after a sentence.
  int pumps = 0;
  // The hook runs after each sentence. The stop comes on the second pump, so two sentences are
  // kept, and the engine's stop entry is called once.
  vrn::setProcessMessagesHook([&] {
    if (++pumps == 2) dispatcher_.StopTranslation(1);
  });
  std::u16string result;
  dispatcher_.TranslateText(u"One. Two. Three. Four.", 1, false, result);
  EXPECT_EQ(result, u"ONE. TWO. ");
  EXPECT_EQ(shown_.size(), 2u);
  EXPECT_EQ(engines_[1].stops, 1);

  // A stop while no text runs does not reach the next text.
  vrn::setProcessMessagesHook({});
  // This stop comes while no text is running. The next text still delivers both of its sentences,
  // which shows that a stop is not remembered for later.
  dispatcher_.StopTranslation(1);
  shown_.clear();
  dispatcher_.TranslateText(u"One. Two.", 1, false, result);
  EXPECT_EQ(shown_.size(), 2u);
}

