// Test builders of the English to Azerbaijani engine, shared by the tests of every
// stage: a sentence record from text and codes, the direction's tables filled in
// memory from a few rows, a capture of what the engine delivers through the engine
// callbacks, and a fixture that puts the engine back to its state at program start.
#pragma once

#include "tables/BazaUnit.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools.h"

#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "tests/support/EngineCapture.h"
#include "tests/support/TempFolder.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace enaz::testing {

// A word as the tokenizer makes it: Metn, one reading with the same texts, the code
// on word and reading, a fresh serial number as Nomre and reading ID.
TSoz wordFrom(std::string_view text, std::string_view code = "000");

// A sentence of words cut at blanks; codes[i] is the code of word i ("000" when the
// list is shorter).
TCumle_2 sentenceFrom(std::string_view text, const std::vector<std::string>& codes = {});
// The same sentence with its combination rows built.
TCumle_2 analysed(std::string_view text, const std::vector<std::string>& codes);

// The Metn of every word, joined by single blanks.
std::string textOf(const TCumle& words);
// The code of every word, in order.
std::vector<std::string> codesOf(const TCumle& words);

// The direction's tables as the analysis reads them, filled in memory. Entries get
// the numbers 1, 2, ...; code rows the numbers 100, 101, ... (all of three digits, so
// that the byte order of the table keeps the rows of an entry together). Build with
// the adders, then install(); the destructor empties every table it filled.
class EnAzTables {
public:
  EnAzTables();
  ~EnAzTables();
  EnAzTables(const EnAzTables&) = delete;
  EnAzTables& operator=(const EnAzTables&) = delete;

  // A dictionary entry with one code row.
  EnAzTables& word(std::string headword, std::string code, std::string tags = {},
                   std::string categories = {}, std::string secondStem = {},
                   int homonymType = 0);
  // A further code row of the entry added last.
  EnAzTables& codeRow(std::string code, std::string tags = {}, std::string categories = {});
  // An entry without any code row.
  EnAzTables& bareEntry(std::string headword);
  // A row of the suffix table.
  EnAzTables& suffix(std::string ending, std::string suffixCode, std::string classCode,
                     bool keepsClass, int classNumber, std::string typeClearingPrefix = {});
  // The English endings 's, ed, es, ing and s, with the codes of the sample data.
  EnAzTables& standardSuffixes();
  EnAzTables& homonymType(int number, std::string classBits);
  EnAzTables& contraction(std::string form, std::string expansion, bool wholeWord = false);
  // Rows of any other table of the direction (row-major, `fieldCount` cells each),
  // sorted and indexed on install as the packer would; emptied again at the end.
  EnAzTables& rows(vrn::TCommonTable& table, int fieldCount,
                   std::vector<std::vector<std::string>> records,
                   std::vector<std::int32_t> indexedFields = {});

  // Fills the tables and the dictionary sets.
  void install();

  // The code-row number (KodId) of code row `k` (0-based, in the order added).
  static int codeRowNumber(int k) { return 100 + k; }

private:
  struct OtherTable {
    vrn::TCommonTable* table;
    int fieldCount;
    std::vector<std::vector<std::string>> records;
    std::vector<std::int32_t> indexedFields;
  };
  std::vector<std::vector<std::string>> main_, codes_, suffixes_, types_, contractions_;
  std::vector<OtherTable> others_;
};

// What the engine delivered through the callbacks, and the message pump it let run.
using testsupport::CallbackCapture;
using testsupport::Delivery;
using testsupport::PumpHook;

// The debug log's lines, as UTF-8 for readable failures.
std::vector<std::string> logLines();
// True when some line of the debug log equals `utf8`.
bool logHas(std::string_view utf8);

// A program folder whose Database/EnAz holds the direction's tables packed from the
// project's manifest and rule file and the given source rows ({file name, TSV text}),
// with the engine's load steps installed as the program installs them; the caller
// loads. Unloads and puts everything back at the end.
class PackedDirection {
public:
  explicit PackedDirection(const std::vector<std::pair<std::string, std::string>>& sources);
  ~PackedDirection();
  PackedDirection(const PackedDirection&) = delete;
  PackedDirection& operator=(const PackedDirection&) = delete;

private:
  testsupport::TempFolder root_;
  EnAzEngineSteps savedSteps_;
};

// A fresh engine for every test: state at program start, an empty debug log, the
// code-class list, the engine's own steps; the tables are left to EnAzTables.
class EnAzEngineTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
};

}  // namespace enaz::testing
