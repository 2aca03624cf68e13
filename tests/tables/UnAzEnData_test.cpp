/*
 * Tests the AzEn loader against a fixed list of its 17 tables in load order. Each test gets its
 * own program folder copy and dialog capture, and teardown unloads so the global tables start
 * empty. The tests check that file paths follow the program folder at each load, that the built
 * folder holds exactly the listed files, and that a missing file aborts with one box, leaving only
 * the earlier tables filled. They also check that dictionary sets are built once and cleared on
 * unload.
 */
#include "tables/UnAzEnData.h"

#include "TableFill.h"
#include "common/Errors.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tests/support/DialogCapture.h"
#include "tests/support/ProgramFolderCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <string>

using namespace vrn;
namespace fs = std::filesystem;
using tabletests::isFilled;

namespace {

// Pairs a file name with the global table object the load must fill from it.
struct ExpectedAzEnTable {
  const char* file;
  TCommonTable* table;
};

// The direction's tables in the order the load must open them.
const ExpectedAzEnTable kAzEnTables[] = {
    {"shakilchi.vrn", &tblAzEnShakilchi},     {"xeber.vrn", &tblAzEnXeber},
    {"tsbson.vrn", &tblAzEnTsbSon},           {"mubteda.vrn", &tblAzEnMubteda},
    {"polysemy.vrn", &tblAzEnPolysemy},       {"azin.vrn", &tblAzEnAzin},
    {"trafaret.vrn", &tblAzEnTrafaret},       {"korrekt.vrn", &tblAzEnKorrekt},
    {"omonimler.vrn", &tblAzEnOmonimler},     {"TFTMub.vrn", &tblAzEnTFTMub},
    {"TFTst.vrn", &tblAzEnTFTst},             {"TFT053to074.vrn", &tblAzEnTFT053to074},
    {"TFTBS.vrn", &tblAzEnTFTBS},             {"TFTAd2hal.vrn", &tblAzEnTFTAd2hal},
    {"TFTMain.vrn", &tblAzEnTFTMain},         {"TFTFraq.vrn", &tblAzEnTFTFraq},
    {"alsb.vrn", &tblAzEnAlsb},
};

// How many of the direction's tables are open (an open table has at least one field).
int filledAzEnTables() {
  // Counts from 0 (all emptied) to 17 (all loaded).
  return static_cast<int>(std::count_if(std::begin(kAzEnTables), std::end(kAzEnTables),
                                        [](const ExpectedAzEnTable& t) { return isFilled(*t.table); }));
}

class AzEnLoad : public ::testing::Test {
protected:
  // TearDown runs before the members are destroyed, so the tables are unloaded while the program
  // folder still points at the copy.
  void TearDown() override { UnloadAzEnDatabase(); }

  testsupport::ProgramFolderCopy folder{"AzEn"};
  testsupport::DialogCapture dialogs;
};

}  // namespace

TEST_F(AzEnLoad, OpensEveryTableFromTheDataFolderOfTheMoment) {
  LoadAzEnDatabase();
  EXPECT_TRUE(dialogs.boxes.empty());
  // The trailing "" adds a separator, so the folder is expected to end in one.
  EXPECT_EQ(AzEnDataFolder(), folder.root() / "Database" / "AzEn" / "");
  for (const auto& t : kAzEnTables) {
    EXPECT_EQ(t.table->FileName, folder.dataFile(t.file)) << t.file;
    EXPECT_TRUE(isFilled(*t.table)) << t.file;
  }

  // Each load takes the folder anew from the program folder.
  testsupport::ProgramFolderCopy other{"AzEn"};
  // The second copy has its own root and replaces the program folder; loading again without
  // unloading must pick up the new root.
  LoadAzEnDatabase();
  EXPECT_EQ(AzEnDataFolder(), other.root() / "Database" / "AzEn" / "");
  EXPECT_EQ(tblAzEnAlsb.FileName, other.dataFile("alsb.vrn"));
}

TEST_F(AzEnLoad, TheBuiltFolderHoldsExactlyTheTablesTheLoadOpens) {
  std::set<std::string> expected, built;
  for (const auto& t : kAzEnTables) expected.insert(t.file);
  // Reads the build output rather than the copy and compares only .vrn files; other files there
  // are ignored.
  for (const auto& entry : fs::directory_iterator(testsupport::builtDataFolder("AzEn")))
    if (entry.path().extension() == ".vrn") built.insert(entry.path().filename().string());
  EXPECT_EQ(built, expected);
}

TEST_F(AzEnLoad, AMissingTableStopsTheLoadAtItsPlaceAndALaterLoadSucceeds) {
  // Each round removes the k-th file: with k = 3 (mubteda.vrn), only shakilchi, xeber and tsbson
  // may be filled afterwards. Since every round follows a full load, a failing load must also
  // leave the tables from k on empty.
  for (int k = 0; k < static_cast<int>(std::size(kAzEnTables)); ++k) {
    const char* file = kAzEnTables[k].file;
    SCOPED_TRACE(file);
    folder.takeAway(file);
    dialogs.boxes.clear();
    EXPECT_THROW(LoadAzEnDatabase(), SilentAbort);
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const std::string box = dialogs.texts()[0];
    // rfind at position 0 tests that the box starts with this prefix.
    EXPECT_EQ(box.rfind("Faylın açılmasında səhv! (", 0), 0u) << box;
    EXPECT_NE(box.find(file), std::string::npos) << box;
    for (int i = 0; i < static_cast<int>(std::size(kAzEnTables)); ++i)
      EXPECT_EQ(isFilled(*kAzEnTables[i].table), i < k) << kAzEnTables[i].file;

    folder.putBack(file);
    dialogs.boxes.clear();
    LoadAzEnDatabase();
    EXPECT_TRUE(dialogs.boxes.empty());
    // A full load after the file is back must fill all 17 tables again.
    EXPECT_EQ(filledAzEnTables(), 17);
  }
}

TEST_F(AzEnLoad, DictionarySetsHoldOneSetAndNeverOutliveTheTables) {
  LoadAzEnDatabase();
  // Building twice still yields one set, so a build replaces the sets rather than appending.
  BuildAzEnDictionarySets();
  BuildAzEnDictionarySets();
  ASSERT_EQ(AzEnDictionarySets.size(), 1u);
  EXPECT_EQ(AzEnDictionarySets[0].Main, &tblAzEnAlsb);
  EXPECT_EQ(AzEnDictionarySets[0].Homonyms, &tblAzEnOmonimler);
  EXPECT_EQ(AzEnDictionarySets[0].Name, u"Ümumişlək");

  // One unload must empty every table and also clear the sets that point into them.
  UnloadAzEnDatabase();
  EXPECT_EQ(filledAzEnTables(), 0);
  EXPECT_TRUE(AzEnDictionarySets.empty());
}
