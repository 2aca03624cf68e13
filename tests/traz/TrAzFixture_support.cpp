/*
 * Builds the Turkish to Azerbaijani tables in memory from readable rows and supplies a fake host
 * for the engine. Each row's cells are turned into letter form with az, padded or cut to the
 * table's field count, and handed to vrnpack::fillTable. FakeHost swaps in recording callbacks and
 * a message-loop hook when it is built, and puts the previous ones back when it is destroyed, so
 * it must outlive the translation it observes. translateWord prepares a one-word list and runs the
 * word translator on it.
 */
#include "TrAzFixture.h"

#include "common/AzLetters.h"
#include "common/Text.h"
#include "tables/unTrAzData.h"
#include "tools/vrnpack/Pack.h"

namespace traztest {

std::string az(const std::string& utf8) { return vrn::azFromUtf8(utf8); }
std::u16string w(const std::string& utf8) { return vrn::utf8ToWide(utf8); }
std::string u8(const std::u16string& wide) { return vrn::wideToUtf8(wide); }
std::string u8az(const std::string& form) { return vrn::azToUtf8(form); }

static void fill(vrn::TCommonTable& table, std::int32_t fieldCount,
                 const std::vector<Row>& rows) {
  std::vector<std::vector<std::string>> cells;
  for (const Row& row : rows) {
    std::vector<std::string> converted;
    for (const std::string& cell : row) converted.push_back(az(cell));
    // Short rows get empty cells and long ones lose the cells beyond fieldCount, so every row has
    // exactly the table's width.
    converted.resize(static_cast<std::size_t>(fieldCount));
    cells.push_back(std::move(converted));
  }
  vrnpack::fillTable(table, fieldCount, std::move(cells));
}

void fillTrAzTables(const TrAzRows& rows) {
  fill(vrn::tblTrAzAl, 4, rows.al);
  fill(vrn::tblTrAzSB, 4, rows.sb);
  fill(vrn::tblTrAzShek, 11, rows.shek);
  fill(vrn::tblTrAzMF, 2, rows.mf);
}

void clearTrAzTables() {
  vrn::tblTrAzAl.Clear();
  vrn::tblTrAzSB.Clear();
  vrn::tblTrAzShek.Clear();
  vrn::tblTrAzMF.Clear();
}

Row suffixRow(std::string key, std::vector<std::string> forms) {
  Row row{std::move(key)};
  for (auto& form : forms) row.push_back(std::move(form));
  // Eleven is the suffix table's width (see fillTrAzTables); suffixRow("lar", {"lar", "lər"})
  // gives the key, two forms and eight empty cells.
  row.resize(11);
  return row;
}

FakeHost::FakeHost() {
  // The replaced callbacks are kept so the destructor can restore them, which lets hosts nest and
  // unwind in reverse order.
  previous_ = vrn::setEngineCallbacks(
      {[this](int n) { maxima.push_back(n); },
       [this](const std::u16string& text, int sourceStart, int sourceEnd, int translationStart,
              int translationEnd, const std::vector<std::u16string>& words) {
         deliveries.push_back({text, sourceStart, sourceEnd, translationStart, translationEnd, words});
       },
       [this](int n) { steps.push_back(n); }});
  previousPump_ = vrn::setProcessMessagesHook([this] {
    ++pumps;
    if (onPump) onPump();
  });
}

FakeHost::~FakeHost() {
  vrn::setEngineCallbacks(std::move(previous_));
  vrn::setProcessMessagesHook(std::move(previousPump_));
}

std::u16string FakeHost::translation() const {
  std::u16string all;
  for (const auto& d : deliveries) all += d.text;
  return all;
}

traz::TSoz translateWord(const std::string& utf8Word) {
  traz::TSozler words(1);
  words[0].Form = az(utf8Word);
  words[0].SourceWord = w(utf8Word);
  // The case class is taken from the letter form, set before translating as the piece driver would
  // set it.
  words[0].CaseClass = traz::TrAzCaseClass(words[0].Form);
  traz::TranslateTrAzWord(words, 0, false);
  return words[0];
}

void ShippedTrAzTables::SetUpTestSuite() {
  // The program folder is set first so that the load reads the tables packed under the build
  // directory.
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  vrn::LoadTrAzDatabase();
}

void ShippedTrAzTables::TearDownTestSuite() { vrn::UnloadTrAzDatabase(); }

}  // namespace traztest
