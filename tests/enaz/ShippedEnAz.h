// A fixture for the tests of the shipped English to Azerbaijani data: the packed
// Database/EnAz of the build tree, copied into a program folder of its own and loaded
// by the direction's loader with the engine's load steps; no message box may show.
#pragma once

#include "EnAzBuilders.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tests/support/DialogCapture.h"
#include "tests/support/ProgramFolderCopy.h"

#include <gtest/gtest.h>

namespace enaz::testing {

class ShippedEnAzTest : public EnAzEngineTest {
protected:
  void SetUp() override {
    EnAzEngineTest::SetUp();
    SetEnAzPaths();
    setEnAzEngineSteps(loadSteps());
    ASSERT_TRUE(LoadEnAzDatabase());
    ASSERT_TRUE(dialogs.boxes.empty());
  }
  void TearDown() override {
    UnloadEnAzDatabase();
    setEnAzEngineSteps({});
    EnAzEngineTest::TearDown();
  }
  // The steps the load runs besides its tables: the program's own by default.
  virtual EnAzEngineSteps loadSteps() const {
    return {&PrioritetleriYukle, &ElametleriYukle, &ElametleriTemizle};
  }

  testsupport::ProgramFolderCopy folder{"EnAz"};
  testsupport::DialogCapture dialogs;
};

}  // namespace enaz::testing
