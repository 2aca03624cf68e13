// The wiring of each direction's engine entries into the dispatcher's table, and
// the English to Azerbaijani direction reached through it as the program registers it.
#include "shell/EngineRegistry.h"

#include "azen/AzEnState.h"

#include "common/EngineCallbacks.h"
#include "enaz/analysis/EnAzState.h"
#include "shell/UnVrnDispatcher.h"
#include "tables/unEnAzTools.h"
#include "traz/unTrAzTercume.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(EngineRegistry, EnglishToAzerbaijaniTranslatesAndStops) {
  std::array<shell::DirectionEntries, shell::kDirectionCount> saved;
  for (int d = 0; d < shell::kDirectionCount; ++d) saved[d] = shell::setDirectionEntries(d, {});
  std::vector<std::u16string> shown;
  auto savedCallbacks = vrn::setEngineCallbacks(
      {nullptr,
       [&](const std::u16string& text, int, int, int, int, const std::vector<std::u16string>&) {
         shown.push_back(text);
       },
       nullptr});
  enaz::ResetEnAzState();

  shell::registerEngines();
  shell::TVrnDispatcher dispatcher;
  std::u16string result = u"before";
  dispatcher.TranslateText(u"One. Two!", 0, false, result);
  // Without tables every word is unknown and comes back as it is.
  EXPECT_EQ(shown, (std::vector<std::u16string>{u"One. ", u"Two!", u"\r\n"}));
  EXPECT_EQ(result, u"One. Two!\r\n");
  dispatcher.StopTranslation(0);
  EXPECT_TRUE(enaz::State.EnAzStopFlag);

  enaz::ResetEnAzState();
  vrn::setEngineCallbacks(std::move(savedCallbacks));
  for (int d = 0; d < shell::kDirectionCount; ++d) shell::setDirectionEntries(d, saved[d]);
}

// The entries installed for a direction (read by swapping them out and back).
shell::DirectionEntries entriesOf(int direction) {
  shell::DirectionEntries entries = shell::setDirectionEntries(direction, {});
  shell::setDirectionEntries(direction, entries);
  return entries;
}

TEST(EngineRegistry, WiresTheEntriesOfEachDirection) {
  struct Case { int direction; bool translate, stop, variants; };
  constexpr Case kCases[] = {{0, true, true, true}, {1, true, true, false}, {2, true, true, false}};
  const shell::DirectionEntries before[] = {entriesOf(0), entriesOf(1), entriesOf(2)};
  shell::registerEngines();
  for (const Case& c : kCases) {
    const shell::DirectionEntries e = entriesOf(c.direction);
    EXPECT_TRUE(e.load && e.unload) << c.direction;
    EXPECT_EQ(static_cast<bool>(e.translate), c.translate) << c.direction;
    EXPECT_EQ(static_cast<bool>(e.stop), c.stop) << c.direction;
    EXPECT_EQ(static_cast<bool>(e.setShowVariants), c.variants) << c.direction;
  }

  // English to Azerbaijani: the variants switch is the engine's flag.
  const bool variants = enaz::ShowVariants;
  entriesOf(0).setShowVariants(!variants);
  EXPECT_EQ(enaz::ShowVariants, !variants);
  entriesOf(0).setShowVariants(variants);

  // Turkish to Azerbaijani: stop sets the engine's flag; a translation delivers
  // through the callbacks and leaves the caller's result as it was.
  traz::TrAzStop = false;
  entriesOf(2).stop();
  EXPECT_TRUE(traz::TrAzStop);
  int deliveries = 0;
  const vrn::EngineCallbacks old = vrn::setEngineCallbacks(
      {[](int) {}, [&deliveries](const std::u16string&, int, int, int, int, const std::vector<std::u16string>&) {
         ++deliveries;
       },
       [](int) {}});
  std::u16string result = u"kept";
  entriesOf(2).translate(u"Ev. Kitab.", result);
  vrn::setEngineCallbacks(old);
  EXPECT_EQ(result, u"kept");
  EXPECT_EQ(deliveries, 2);

  // Azerbaijani to English: stop clears the engine's running flag; a translation
  // delivers every sentence and returns their concatenation.
  azen::State.AzEnRunning = true;
  entriesOf(1).stop();
  EXPECT_FALSE(azen::State.AzEnRunning);
  std::vector<std::u16string> shown;
  const vrn::EngineCallbacks old1 = vrn::setEngineCallbacks(
      {[](int) {}, [&shown](const std::u16string& text, int, int, int, int, const std::vector<std::u16string>&) {
         shown.push_back(text);
       },
       [](int) {}});
  result = u"before";
  entriesOf(1).translate(u"Ev. Kitab.", result);
  vrn::setEngineCallbacks(old1);
  EXPECT_EQ(shown.size(), 2u);
  EXPECT_EQ(result, shown.size() == 2 ? shown[0] + shown[1] : u"");
  azen::ResetAzEnState();

  for (int d = 0; d < 3; ++d) shell::setDirectionEntries(d, before[d]);
}

}  // namespace
