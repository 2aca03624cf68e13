/*
 * Tests the loading and unloading of the four Turkish to Azerbaijani tables. The fixture writes
 * one-record .vrn files into Database/TrAz under a temporary program folder and points the program
 * folder at it. After each test it unloads the tables and clears the program folder. The tests
 * check each table's file, field count, record count and key lookup. They also check that a
 * missing table stops the load with SilentAbort after one dialog naming the file, that a later
 * load succeeds, and that unloading empties every table.
 */
#include "tables/unTrAzData.h"

#include "TableFill.h"
#include "common/AzLetters.h"
#include "common/Errors.h"
#include "common/Hooks.h"
#include "common/Text.h"
#include "tables/VrnFormat.h"
#include "tests/support/DialogCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

using namespace vrn;
namespace fs = std::filesystem;
using tabletests::isFilled;

namespace {

// A program folder with the four Turkish to Azerbaijani tables, each of one record.
class TrAzLoader : public ::testing::Test {
protected:
  void SetUp() override {
    fs::create_directories(folder_);
    // The record lengths set each table's field count: 4, 4, 11 and 2, as the first test expects.
    writeTable("al.vrn", {"kitap", "kitab", "002", ""});
    writeTable("sb.vrn", {"kız kardeş", "bacı", "002", ""});
    writeTable("shek.vrn", {"lar", "lar", "lər", "", "", "i", "", "", "", "", ""});
    writeTable("mf.vrn", {"park", "2"});
    setProgramFolder(program_.path());
  }
  void TearDown() override {
    // Unloads before the folder is cleared, so no test sees tables left from the previous one.
    UnloadTrAzDatabase();
    setProgramFolder({});
  }

  // One record; every field is text of the letter form.
  void writeTable(const std::string& file, const std::vector<std::string>& record) {
    std::vector<std::vector<std::string>> cells;
    // Every field becomes a single cell converted from UTF-8, so every file holds exactly one
    // record.
    for (const auto& field : record) cells.push_back({azFromUtf8(field)});
    writeVrn(folder_ / file, static_cast<std::int32_t>(record.size()), cells);
  }

  testsupport::TempFolder program_{"traz"};
  fs::path folder_ = program_.path() / "Database" / "TrAz";
  // Collects the message boxes the loader shows, so the failure test can count them and read their
  // text.
  testsupport::DialogCapture dialogs_;
};

}  // namespace

TEST_F(TrAzLoader, OpensTheFourTablesFromTheDirectionsFolder) {
  LoadTrAzDatabase();
  // The trailing empty component means the folder path ends with a separator.
  EXPECT_EQ(TrAzDataFolder(), program_.path() / "Database" / "TrAz" / "");
  struct Expected {
    TCommonTable* table;
    const char* file;
    int fields;
    const char* key;
  };
  const Expected expected[] = {{&tblTrAzAl, "al.vrn", 4, "kitap"},
                               {&tblTrAzSB, "sb.vrn", 4, "kız kardeş"},
                               {&tblTrAzShek, "shek.vrn", 11, "lar"},
                               {&tblTrAzMF, "mf.vrn", 2, "park"}};
  for (const auto& e : expected) {
    SCOPED_TRACE(e.file);
    const TCommonTable& table = *e.table;
    EXPECT_EQ(table.FileName, folder_ / e.file);
    EXPECT_EQ(table.FieldCount, e.fields);
    EXPECT_EQ(table.RecordCount, 1);
    EXPECT_TRUE(e.table->Locate(azFromUtf8(e.key)));
  }
  EXPECT_EQ(tblTrAzAl.FieldValue(1), azFromUtf8("kitab"));
  EXPECT_TRUE(dialogs_.boxes.empty());
}

TEST_F(TrAzLoader, AMissingTableEndsTheLoadAndALaterLoadTriesAgain) {
  fs::remove(folder_ / "shek.vrn");
  EXPECT_THROW(LoadTrAzDatabase(), SilentAbort);
  ASSERT_EQ(dialogs_.boxes.size(), 1u);
  // The one dialog names the missing file.
  EXPECT_NE(dialogs_.texts()[0].find("shek.vrn"), std::string::npos) << dialogs_.texts()[0];
  // The tables opened before the failure stay; the one after it was never made.
  EXPECT_TRUE(isFilled(tblTrAzAl));
  EXPECT_TRUE(isFilled(tblTrAzSB));
  // The order in which the tables are opened puts mf.vrn after shek.vrn, so the abort leaves it
  // unfilled.
  EXPECT_FALSE(isFilled(tblTrAzMF));

  writeTable("shek.vrn", {"lar", "lar", "lər", "", "", "i", "", "", "", "", ""});
  // No unload comes between the failed load and this one; the retry still fills the last two
  // tables.
  LoadTrAzDatabase();
  EXPECT_TRUE(isFilled(tblTrAzShek));
  EXPECT_TRUE(isFilled(tblTrAzMF));
}

TEST_F(TrAzLoader, UnloadEmptiesEveryTable) {
  LoadTrAzDatabase();
  UnloadTrAzDatabase();
  EXPECT_FALSE(isFilled(tblTrAzAl));
  EXPECT_FALSE(isFilled(tblTrAzSB));
  EXPECT_FALSE(isFilled(tblTrAzShek));
  EXPECT_FALSE(isFilled(tblTrAzMF));
}
