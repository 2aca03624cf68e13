// Every table a direction's manifest lists is opened by that direction's loader with
// the manifest's class and field count, and the loader opens nothing else. The
// expectations come from data/<Dir>/tables.txt itself.
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unTrAzData.h"
#include "tests/support/DialogCapture.h"
#include "tests/support/ProgramFolderCopy.h"
#include "tools/vrnpack/Manifest.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <typeinfo>
#include <vector>

namespace fs = std::filesystem;

namespace {

// One entry per data folder: load and unload run that direction's loader, and tables gives the
// tables it holds after a load, which the test checks against the folder's manifest.
struct Direction {
  const char* folder;
  std::function<void()> load;
  std::function<void()> unload;
  std::function<std::vector<vrn::TCommonTable*>()> tables;
};

// EnAz needs engine steps set before its paths and load, so its entry wraps them in lambdas and
// clears the steps after unloading; AzEn and TrAz pass their loader functions as they are.
const Direction kDirections[] = {
    {"EnAz",
     [] {
       // The engine's own steps stand above the tables; these do nothing.
       enaz::setEnAzEngineSteps({[] {}, [](bool) {}, [] {}});
       enaz::SetEnAzPaths();
       enaz::LoadEnAzDatabase();
     },
     [] {
       enaz::UnloadEnAzDatabase();
       enaz::setEnAzEngineSteps({});
     },
     &enaz::enAzTables},
    {"AzEn", &vrn::LoadAzEnDatabase, &vrn::UnloadAzEnDatabase, &vrn::azEnTables},
    {"TrAz", &vrn::LoadTrAzDatabase, &vrn::UnloadTrAzDatabase, &vrn::trAzTables},
};

// Maps the manifest's class to the expected table type; a value outside the three cases yields
// typeid(void), which no table can match, so such an entry fails.
const std::type_info& classOf(vrnpack::TableClass tableClass) {
  switch (tableClass) {
    case vrnpack::TableClass::Plain: return typeid(vrn::TCommonTable);
    case vrnpack::TableClass::Qssb: return typeid(vrn::TQSSBTable);
    case vrnpack::TableClass::Id: return typeid(vrn::TCommonTableID);
  }
  return typeid(void);
}

}  // namespace

TEST(DirectionTables, EveryManifestTableIsOpenedWithItsClassAndFieldCount) {
  for (const Direction& d : kDirections) {
    SCOPED_TRACE(d.folder);
    const vrnpack::Manifest manifest =
        vrnpack::readManifest(fs::path(VARONEL_SOURCE_DIR) / "data" / d.folder / "tables.txt");
    // The copy sets the program folder, so it must exist before d.load() for the loader to read
    // from it.
    testsupport::ProgramFolderCopy folder(d.folder);
    testsupport::DialogCapture dialogs;
    ASSERT_NO_THROW(d.load());
    // Any message box counts as a failed load, even when nothing is thrown.
    EXPECT_TRUE(dialogs.boxes.empty());

    // Keyed by bare file name, so two tables opening the same file count once.
    std::map<std::string, vrn::TCommonTable*> opened;
    for (vrn::TCommonTable* table : d.tables()) {
      // dataFile("") ends in a separator, so its parent_path is the data folder itself: for
      // /tmp/x/Database/AzEn/ it is /tmp/x/Database/AzEn.
      EXPECT_EQ(table->FileName.parent_path(), folder.dataFile("").parent_path());
      opened[table->FileName.filename().string()] = table;
    }
    // Equal counts plus the lookup below mean the loader opens no file outside the manifest.
    EXPECT_EQ(opened.size(), manifest.tables.size()) << "the loader opens a table the manifest lacks";
    for (const vrnpack::TableEntry& entry : manifest.tables) {
      SCOPED_TRACE(entry.fileName);
      const auto found = opened.find(entry.fileName);
      ASSERT_NE(found, opened.end()) << "no table of the loader opens it";
      // type_info equality is exact: a derived class does not match its base.
      EXPECT_EQ(typeid(*found->second), classOf(entry.tableClass));
      EXPECT_EQ(found->second->FieldCount, entry.fieldCount);
    }
    // Unloading before the next direction lets each load start from empty tables; a failed ASSERT
    // above leaves the test before this line.
    d.unload();
  }
}
