// The wiring of each direction's engine entries into the dispatcher's table.
#include "shell/EngineRegistry.h"

#include "common/EngineCallbacks.h"
#include "shell/UnVrnDispatcher.h"
#include "tables/unEnAzTools.h"
#include "traz/unTrAzTercume.h"

#include <gtest/gtest.h>

using namespace shell;

namespace {

// The entries installed for a direction (read by swapping them out and back).
DirectionEntries entriesOf(int direction) {
  DirectionEntries entries = SetDirectionEntries(direction, {});
  SetDirectionEntries(direction, entries);
  return entries;
}

}  // namespace

TEST(EngineRegistry, WiresTheEntriesOfEachDirection) {
  struct Case { int direction; bool translate, stop, variants; };
  // English to Azerbaijani and Azerbaijani to English have their loaders only
  // until their engines are in the build.
  constexpr Case kCases[] = {{0, false, false, true}, {1, false, false, false}, {2, true, true, false}};
  const DirectionEntries before[] = {entriesOf(0), entriesOf(1), entriesOf(2)};
  RegisterEngines();
  for (const Case& c : kCases) {
    const DirectionEntries e = entriesOf(c.direction);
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

  for (int d = 0; d < 3; ++d) SetDirectionEntries(d, before[d]);
}
