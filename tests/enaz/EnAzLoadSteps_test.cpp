// The engine steps that the English to Azerbaijani load runs, installed the way the
// shell installs them, over a copy of the built data folder.
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "common/Errors.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/VrnFormat.h"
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

// A rule line outside the store's range fails the direction's load after the tables;
// the rules read before it stay until the next load clears them.
TEST_F(EnAzLoadWithTheEngine, ARuleOutsideTheStoreFailsTheLoad) {
  const std::string good = "1\t12\t2\t\t1\t0\t\t0\t0\t3~0~0~0~x";
  const std::string bad = "2\t12\t4\t\t1\t0\t\t0\t0\t3~0~0~0~x";
  vrn::writeFileBytes(folder.dataFile("omelam.vrn"),
                      vrn::scrambleRuleLine(good) + "\r\n" + vrn::scrambleRuleLine(bad) + "\r\n");
  try {
    enaz::LoadEnAzDatabase();
    ADD_FAILURE() << "the load accepted class 4";
  } catch (const vrn::RangeError& e) {
    EXPECT_NE(std::string(e.what()).find("omelam.vrn:2: the class 4"), std::string::npos) << e.what();
  }
  EXPECT_EQ(enaz::KateqoriyaElametleri(12, 2).size(), 1u);
  EXPECT_TRUE(dialogs.boxes.empty());
}
