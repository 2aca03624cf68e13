/*
 * Tests the replaceable hooks and engine callbacks. With nothing installed each call falls back to
 * a default, an installed std::function receives every call and its arguments, and installing an
 * empty one stops the forwarding. Also checks that the checked index and arithmetic helpers throw
 * RangeError or OverflowError.
 */
#include "common/Checked.h"
#include "common/EngineCallbacks.h"
#include "common/Hooks.h"

#include <gtest/gtest.h>

#include <climits>
#include <vector>

using namespace vrn;

TEST(Hooks, DefaultsDoNothing) {
  ProcessMessages();
  // Without a hook the dialog answers without asking: OK for an OK-only box, and Cancel when the
  // buttons are Yes, No and Cancel.
  EXPECT_EQ(messageDialog(u"x", DialogType::Error, mbOK), DialogResult::OK);
  EXPECT_EQ(messageDialog(u"x", DialogType::Confirmation, mbYes | mbNo | mbCancel),
            DialogResult::Cancel);
  EXPECT_FALSE(programFolder().empty());
  ProgressSetMax(CallbackOwner, 3);
  ShowTranslatedSentence(CallbackOwner, u"a", 0, 1, 0, 1, {});
  ProgressStep(CallbackOwner, 1);
}

TEST(Hooks, InstalledHooksReceiveTheCalls) {
  int pumps = 0;
  setProcessMessagesHook([&] { ++pumps; });
  std::u16string shown;
  setMessageDialogHook([&](std::u16string_view text, DialogType type, unsigned buttons) {
    shown = text;
    EXPECT_EQ(type, DialogType::Warning);
    EXPECT_EQ(buttons, unsigned(mbYes | mbNo));
    return DialogResult::No;
  });
  ProcessMessages();
  ProcessMessages();
  EXPECT_EQ(pumps, 2);
  EXPECT_EQ(messageDialog(u"Sual", DialogType::Warning, mbYes | mbNo), DialogResult::No);
  EXPECT_EQ(shown, u"Sual");
  // The hooks are global, so they are cleared before the test ends; otherwise lambdas capturing
  // these locals by reference would outlive them.
  setProcessMessagesHook({});
  setMessageDialogHook({});
  ProcessMessages();
  EXPECT_EQ(pumps, 2);

  setProgramFolder("/tmp/varonel-folder");
  EXPECT_EQ(programFolder(), std::filesystem::path("/tmp/varonel-folder"));
  setProgramFolder({});
}

TEST(Hooks, CallbacksForwardEveryValue) {
  std::vector<int> steps;
  int max = 0;
  std::u16string text;
  std::vector<int> positions;
  std::vector<std::u16string> words;
  setEngineCallbacks({[&](int n) { max = n; },
                      [&](const std::u16string& t, int a, int b, int c, int d,
                          const std::vector<std::u16string>& w) {
                        text = t;
                        positions = {a, b, c, d};
                        words = w;
                      },
                      [&](int n) { steps.push_back(n); }});
  ProgressSetMax(CallbackOwner, 40);
  // The four ints and the word list must arrive unchanged, in the same order.
  ShowTranslatedSentence(CallbackOwner, u"Salam.", 0, 7, 0, 6, {u"zzz"});
  ProgressStep(CallbackOwner, 7);
  setEngineCallbacks({});
  // The callbacks were cleared just before, so this step of 9 is dropped and steps holds only the
  // 7.
  ProgressStep(CallbackOwner, 9);
  EXPECT_EQ(max, 40);
  EXPECT_EQ(text, u"Salam.");
  EXPECT_EQ(positions, (std::vector<int>{0, 7, 0, 6}));
  EXPECT_EQ(words, std::vector<std::u16string>{u"zzz"});
  EXPECT_EQ(steps, std::vector<int>{7});
}

TEST(Checked, IndexAndOverflowChecksRaise) {
  std::vector<int> v{1, 2, 3};
  EXPECT_EQ(checkedAt(v, 2), 3);
  // checkedAt counts from zero, so index 3 on a three-element vector and index -1 both throw.
  EXPECT_THROW(checkedAt(v, 3), RangeError);
  EXPECT_THROW(checkedAt(v, -1), RangeError);
  std::string s = "ab";
  // checkedChar counts from one: for "ab", 1 is 'a', while 0 and 3 are out of range.
  EXPECT_EQ(checkedChar(s, 1), 'a');
  EXPECT_THROW(checkedChar(s, 0), RangeError);
  EXPECT_THROW(checkedChar(s, 3), RangeError);
  EXPECT_EQ(checkedAdd(2, 3), 5);
  EXPECT_THROW(checkedAdd(INT_MAX, 1), OverflowError);
  EXPECT_THROW(checkedSub(INT_MIN, 1), OverflowError);
  // 2^20 times 2^12 is 2^32, which is past INT_MAX where int has 32 bits.
  EXPECT_THROW(checkedMul(1 << 20, 1 << 12), OverflowError);
  EXPECT_STREQ(SilentAbort().what(), "");
}
