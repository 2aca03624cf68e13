// The English to Azerbaijani direction reached through the dispatcher's table as
// the program registers it.
#include "shell/EngineRegistry.h"

#include "common/EngineCallbacks.h"
#include "enaz/analysis/EnAzState.h"
#include "shell/UnVrnDispatcher.h"

#include <gtest/gtest.h>

#include <array>

namespace {

TEST(EngineRegistry, EnglishToAzerbaijaniTranslatesAndStops) {
  std::array<shell::DirectionEntries, shell::kDirectionCount> saved;
  for (int d = 0; d < shell::kDirectionCount; ++d) saved[d] = shell::SetDirectionEntries(d, {});
  std::vector<std::u16string> shown;
  auto savedCallbacks = vrn::setEngineCallbacks(
      {nullptr,
       [&](const std::u16string& text, int, int, int, int, const std::vector<std::u16string>&) {
         shown.push_back(text);
       },
       nullptr});
  enaz::ResetEnAzState();

  shell::RegisterEngines();
  shell::TVrnDispatcher dispatcher;
  std::u16string result = u"before";
  dispatcher.TranslateText(u"One. Two!", 0, false, result);
  EXPECT_EQ(shown, (std::vector<std::u16string>{u". ", u"!", u"\r\n"}));
  EXPECT_EQ(result, u". !\r\n");
  dispatcher.StopTranslation(0);
  EXPECT_TRUE(enaz::State.EnAzStopFlag);

  enaz::ResetEnAzState();
  vrn::setEngineCallbacks(std::move(savedCallbacks));
  for (int d = 0; d < shell::kDirectionCount; ++d) shell::SetDirectionEntries(d, saved[d]);
}

}  // namespace
