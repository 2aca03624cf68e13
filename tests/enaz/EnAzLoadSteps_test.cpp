// The engine steps that the English to Azerbaijani load runs, installed the way the
// shell installs them, over a copy of the built data folder.
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tests/support/DialogCapture.h"
#include "tests/support/ProgramFolderCopy.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

namespace {

class EnAzLoadWithTheEngine : public ::testing::Test {
protected:
  void SetUp() override {
    enaz::SetEnAzPaths();
    enaz::setEnAzEngineSteps(
        {&enaz::PrioritetleriYukle, &enaz::ElametleriYukle, &enaz::ElametleriTemizle});
  }
  void TearDown() override {
    enaz::UnloadEnAzDatabase();
    enaz::setEnAzEngineSteps({});
  }

  testsupport::ProgramFolderCopy folder{"EnAz"};
  testsupport::DialogCapture dialogs;
};

}  // namespace

// The rule file is read last; without it the load fails naming the file, with every
// table already open, and a later load succeeds once the file is back.
TEST_F(EnAzLoadWithTheEngine, AMissingRuleFileFailsTheLoadAfterTheLastTable) {
  ASSERT_TRUE(enaz::LoadEnAzDatabase());
  for (const char* file : {"omelam.vrn", "elametler.txt"}) {
    SCOPED_TRACE(file);
    const bool scrambled = std::string(file) == "omelam.vrn";
    folder.takeAway(file);
    try {
      enaz::ElametleriYukle(scrambled);
      ADD_FAILURE() << "the rules loaded without their file";
    } catch (const std::runtime_error& e) {
      EXPECT_NE(std::string(e.what()).find(file), std::string::npos) << e.what();
    }
    if (scrambled) {
      EXPECT_THROW(enaz::LoadEnAzDatabase(), std::runtime_error);
      EXPECT_GT(enaz::tblYarimchiqCumleTip.FieldCount, 0) << "the last table is open";
      EXPECT_EQ(enaz::EnAzDictionarySets.size(), 1u);
    }
    folder.putBack(file);
    EXPECT_NO_THROW(enaz::ElametleriYukle(scrambled));
  }
  EXPECT_TRUE(enaz::LoadEnAzDatabase());
  EXPECT_TRUE(dialogs.boxes.empty());
}
