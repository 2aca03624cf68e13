#include "tables/UnDmEnAzDataModule.h"

#include "TableFill.h"
#include "common/Errors.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/VrnFormat.h"
#include "tests/support/DialogCapture.h"
#include "tests/support/ProgramFolderCopy.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <typeinfo>
#include <vector>

using namespace enaz;
using vrn::SilentAbort;
using vrn::TCommonTable;
using vrn::TCommonTableID;
using vrn::TQSSBTable;
namespace fs = std::filesystem;
using tabletests::isFilled;

namespace {

struct ExpectedEnAzTable {
  const char* file;
  TCommonTable* table;
  const std::type_info* tableClass;
};

const std::type_info& kPlain = typeid(TCommonTable);
const std::type_info& kQssb = typeid(TQSSBTable);
const std::type_info& kId = typeid(TCommonTableID);

// The direction's tables in the order the load must open them.
const ExpectedEnAzTable kEnAzTables[] = {
    {"avtsozluk.vrn", &tblAvtSozluk, &kPlain},
    {"avtsozlukkod.vrn", &tblAvtSozlukKod, &kPlain},
    {"avtsozlukaz.vrn", &tblAvtSozlukAz, &kPlain},
    {"sozbir.vrn", &tblSozBir, &kPlain},
    {"sozbirkod.vrn", &tblSozBirKod, &kPlain},
    {"sozbiraz.vrn", &tblSozBirAz, &kPlain},
    {"qssb.vrn", &tblQSSB, &kQssb},
    {"hemcinsuzvler.vrn", &tblHemcinsUzvler, &kPlain},
    {"durgununsintezi.vrn", &tblDurgununSintezi, &kId},
    {"qisaltma.vrn", &tblQisaltma, &kQssb},
    {"shekilchi.vrn", &tblShekilchi, &kPlain},
    {"kodbir.vrn", &tblKodBir, &kPlain},
    {"birleshmetipleri.vrn", &tblBirleshmeTipleri, &kPlain},
    {"sd.vrn", &tblSD, &kPlain},
    {"morfontip.vrn", &tblMorfonTip, &kPlain},
    {"enaz.vrn", &tblEnAz, &kPlain},
    {"shexsshek.vrn", &tblShexsShek, &kPlain},
    {"shexsshektipi.vrn", &tblShexsShekTipi, &kPlain},
    {"sozshek.vrn", &tblSozShek, &kPlain},
    {"shekaz.vrn", &tblShekAz, &kPlain},
    {"berpashek.vrn", &tblBerpaShek, &kPlain},
    {"mesdershek.vrn", &tblMesderShek, &kPlain},
    {"qrminfelametleri.vrn", &tblQrmInfElametleri, &kPlain},
    {"cumleuzvqrminf.vrn", &tblCumleUzvQrmInf, &kPlain},
    {"hemcbirelametleri.vrn", &tblHemcBirElametleri, &kPlain},
    {"hemcelamet.vrn", &tblHemcElamet, &kPlain},
    {"sadecumleyeri.vrn", &tblSadeCumleYeri, &kPlain},
    {"cumletipi.vrn", &tblCumleTipi, &kId},
    {"sadekodlar.vrn", &tblSadeKodlar, &kPlain},
    {"sb204.vrn", &tblSB204, &kPlain},
    {"omtipler.vrn", &tblOmTipler, &kPlain},
    {"inkarelametininishi.vrn", &tblInkarElametininIshi, &kPlain},
    {"yarimchiqcumletip.vrn", &tblYarimchiqCumleTip, &kId},
};

// How many of the direction's tables are open (an open table has at least one field).
int filledEnAzTables() {
  return static_cast<int>(std::count_if(std::begin(kEnAzTables), std::end(kEnAzTables),
                                        [](const ExpectedEnAzTable& t) { return isFilled(*t.table); }));
}

// The engine's own steps stand above the tables; these do nothing.
EnAzEngineSteps quietSteps() {
  return {[] {}, [](bool) {}, [] {}};
}

class EnAzLoad : public ::testing::Test {
protected:
  void SetUp() override {
    SetEnAzPaths();
    setEnAzEngineSteps(quietSteps());
  }
  void TearDown() override {
    vrn::setProcessMessagesHook({});
    setEnAzEngineSteps(quietSteps());
    UnloadEnAzDatabase();
    setEnAzEngineSteps({});
  }

  testsupport::ProgramFolderCopy folder{"EnAz"};
  testsupport::DialogCapture dialogs;
};

}  // namespace

TEST_F(EnAzLoad, OpensEveryTableWithItsClassFromTheDataFolder) {
  ASSERT_TRUE(LoadEnAzDatabase());
  EXPECT_TRUE(dialogs.boxes.empty());
  EXPECT_EQ(fs::path(EnAzDataFolder), folder.root() / "Database" / "EnAz" / "");
  for (const auto& t : kEnAzTables) {
    EXPECT_EQ(typeid(*t.table), *t.tableClass) << t.file;
    EXPECT_EQ(t.table->FileName, folder.dataFile(t.file)) << t.file;
    EXPECT_TRUE(isFilled(*t.table)) << t.file;
  }
  // The code and meaning tables are walked in the order of their field 1, so the data
  // must give them index files where the reader looks for them.
  for (const auto* walked : {&tblAvtSozlukKod, &tblAvtSozlukAz, &tblSozBirKod, &tblSozBirAz})
    EXPECT_TRUE(fs::is_regular_file(vrn::indexFileNameOf(walked->FileName))) << walked->FileName;
}

TEST_F(EnAzLoad, TheBuiltFolderHoldsExactlyTheTablesTheLoadOpens) {
  std::set<std::string> expected, built;
  for (const auto& t : kEnAzTables) expected.insert(t.file);
  for (const auto& entry : fs::directory_iterator(testsupport::builtDataFolder("EnAz")))
    if (entry.path().extension() == ".vrn" && entry.path().filename() != "omelam.vrn")
      built.insert(entry.path().filename().string());
  EXPECT_EQ(built, expected);
}

TEST_F(EnAzLoad, BuildsOneDictionarySetOverTheSixDictionaryTables) {
  ASSERT_TRUE(LoadEnAzDatabase());
  ASSERT_EQ(EnAzDictionarySets.size(), 1u);
  const auto& set = EnAzDictionarySets[0];
  EXPECT_EQ(set.Main, &tblAvtSozluk);
  EXPECT_EQ(set.MainCodes, &tblAvtSozlukKod);
  EXPECT_EQ(set.MainAz, &tblAvtSozlukAz);
  EXPECT_EQ(set.Combinations, &tblSozBir);
  EXPECT_EQ(set.CombinationCodes, &tblSozBirKod);
  EXPECT_EQ(set.CombinationsAz, &tblSozBirAz);
  EXPECT_EQ(set.Name, u"Ümm");
  BuildEnAzDictionarySets();
  EXPECT_EQ(EnAzDictionarySets.size(), 1u) << "a rebuild replaces the set";
}

// The message loop runs after BuildCodeClassList and after tables 3, 6, 15 and 33; the
// priorities load right after table 13; the rules come last, from the scrambled file,
// once the dictionary sets exist.
TEST_F(EnAzLoad, RunsTheMessageLoopAndTheEngineStepsInTheirPlaces) {
  std::vector<std::string> trace;
  vrn::setProcessMessagesHook([&] {
    trace.push_back("pump " + std::to_string(filledEnAzTables()) +
                    (CodeClassList && DebugLog ? "" : " without the lists"));
  });
  setEnAzEngineSteps({
      [&] {
        trace.push_back("priorities " + std::to_string(filledEnAzTables()));
        EXPECT_TRUE(isFilled(tblBirleshmeTipleri)) << "the combination types are open";
      },
      [&](bool scrambled) {
        trace.push_back(std::string("rules ") + (scrambled ? "scrambled " : "plain ") +
                        std::to_string(filledEnAzTables()) + " sets " +
                        std::to_string(EnAzDictionarySets.size()));
      },
      [&] { trace.push_back("clear rules"); },
  });
  ASSERT_TRUE(LoadEnAzDatabase());
  const std::vector<std::string> expected = {"pump 0",  "pump 3",  "pump 6",
                                             "priorities 13", "pump 15", "pump 33",
                                             "rules scrambled 33 sets 1"};
  EXPECT_EQ(trace, expected);

  trace.clear();
  EXPECT_TRUE(UnloadEnAzDatabase());
  EXPECT_EQ(trace, std::vector<std::string>{"clear rules"});
}

// A table that cannot be opened ends the load with the table reader's box and its
// silent abort; the tables before it stay filled, none from it on is. Once the file
// is back, the next load fills everything.
TEST_F(EnAzLoad, AMissingTableStopsTheLoadAtItsPlaceAndALaterLoadSucceeds) {
  for (int k = 0; k < static_cast<int>(std::size(kEnAzTables)); ++k) {
    const char* file = kEnAzTables[k].file;
    SCOPED_TRACE(file);
    folder.takeAway(file);
    dialogs.boxes.clear();
    EXPECT_THROW(LoadEnAzDatabase(), SilentAbort);
    EXPECT_FALSE(enAzDatabaseLoading());
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    const std::string box = dialogs.texts()[0];
    EXPECT_EQ(box.rfind("Faylın açılmasında səhv! (", 0), 0u) << box;
    EXPECT_NE(box.find(file), std::string::npos) << box;
    for (int i = 0; i < static_cast<int>(std::size(kEnAzTables)); ++i)
      EXPECT_EQ(isFilled(*kEnAzTables[i].table), i < k) << kEnAzTables[i].file;

    folder.putBack(file);
    dialogs.boxes.clear();
    EXPECT_TRUE(LoadEnAzDatabase());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(filledEnAzTables(), 33);
  }
}

// The steps belong to the engine above the tables: one the shell never installed
// fails the load or unload where it is due, naming the step.
TEST_F(EnAzLoad, AStepNeverInstalledFailsWhereItIsDueNamingIt) {
  struct MissingStep {
    const char* name;
    void (*remove)(EnAzEngineSteps&);
    int tablesOpen;
  };
  const MissingStep cases[] = {
      {"PrioritetleriYukle", [](EnAzEngineSteps& s) { s.PrioritetleriYukle = nullptr; }, 13},
      {"ElametleriYukle", [](EnAzEngineSteps& s) { s.ElametleriYukle = nullptr; }, 33},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    EnAzEngineSteps steps = quietSteps();
    c.remove(steps);
    setEnAzEngineSteps(steps);
    try {
      LoadEnAzDatabase();
      ADD_FAILURE() << "the load went through";
    } catch (const std::logic_error& e) {
      EXPECT_NE(std::string(e.what()).find(c.name), std::string::npos) << e.what();
    }
    EXPECT_EQ(filledEnAzTables(), c.tablesOpen);
    EXPECT_FALSE(enAzDatabaseLoading());
  }

  EnAzEngineSteps steps = quietSteps();
  steps.ElametleriTemizle = nullptr;
  setEnAzEngineSteps(steps);
  EXPECT_FALSE(UnloadEnAzDatabase());
  EXPECT_TRUE(dialogs.boxes.empty());
}

// The main window may make the code-class list and the debug log before the first
// load; the load keeps what they hold, and the unload frees them with the tables.
TEST_F(EnAzLoad, UnloadEmptiesEveryTableTheSetsAndTheLists) {
  BuildCodeClassList();
  DebugLog->Add(u"written before the load");
  ASSERT_TRUE(LoadEnAzDatabase());
  ASSERT_EQ(filledEnAzTables(), 33);
  ASSERT_TRUE(DebugLog.has_value());
  EXPECT_EQ(DebugLog->Count(), 1u);

  EXPECT_TRUE(UnloadEnAzDatabase());
  EXPECT_EQ(filledEnAzTables(), 0);
  EXPECT_TRUE(EnAzDictionarySets.empty());
  EXPECT_FALSE(CodeClassList.has_value());
  EXPECT_FALSE(DebugLog.has_value());
  EXPECT_TRUE(UnloadEnAzDatabase()) << "unloading twice is harmless";

  ASSERT_TRUE(LoadEnAzDatabase());
  EXPECT_TRUE(CodeClassList.has_value() && DebugLog.has_value()) << "a later load makes them again";
}

TEST(EnAzLists, BuildCodeClassListMakesEachListOnlyWhenItIsAbsent) {
  FreeCodeClassList();
  BuildCodeClassList();
  ASSERT_TRUE(CodeClassList.has_value());
  ASSERT_TRUE(DebugLog.has_value());
  EXPECT_EQ(CodeClassList->size(), 17u);
  EXPECT_EQ(CodeClassList->at(14), u"001000010. aaa");
  EXPECT_EQ(KodSinfiIndeksi("001000010"), 14) << "the look-ups read the built list";
  EXPECT_EQ(DebugLog->Count(), 0u);

  (*CodeClassList)[0] = u"changed. aaa";
  DebugLog->Add(u"kept");
  BuildCodeClassList();
  EXPECT_EQ(CodeClassList->at(0), u"changed. aaa");
  EXPECT_EQ(DebugLog->Count(), 1u);

  FreeCodeClassList();
  EXPECT_FALSE(CodeClassList.has_value());
  EXPECT_FALSE(DebugLog.has_value());
}

TEST_F(EnAzLoad, UnloadReportsAFailureByItsResultWithoutABox) {
  ASSERT_TRUE(LoadEnAzDatabase());
  setEnAzEngineSteps({{}, {}, [] { throw std::runtime_error("rule store broken"); }});
  EXPECT_FALSE(UnloadEnAzDatabase());
  EXPECT_TRUE(dialogs.boxes.empty());
}

// A user command reaching the message loop that the load runs must neither load the
// direction again nor free it under the running load.
TEST_F(EnAzLoad, CommandsDuringTheLoadCannotReloadOrUnloadTheDirection) {
  int pumps = 0;
  vrn::setProcessMessagesHook([&] {
    ++pumps;
    EXPECT_TRUE(enAzDatabaseLoading());
    EXPECT_THROW(LoadEnAzDatabase(), SilentAbort);
    EXPECT_FALSE(UnloadEnAzDatabase());
  });
  ASSERT_TRUE(LoadEnAzDatabase());
  EXPECT_EQ(pumps, 5);
  EXPECT_FALSE(enAzDatabaseLoading());
  EXPECT_EQ(filledEnAzTables(), 33);
  EXPECT_TRUE(dialogs.boxes.empty());

  // The mark goes with a failed load too, so the next load is not refused.
  vrn::setProcessMessagesHook({});
  folder.takeAway("sd.vrn");
  EXPECT_THROW(LoadEnAzDatabase(), SilentAbort);
  EXPECT_FALSE(enAzDatabaseLoading());
  folder.putBack("sd.vrn");
  EXPECT_TRUE(LoadEnAzDatabase());
}
