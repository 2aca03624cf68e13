// Test builders of the Azerbaijani to English engine, shared by the tests of every
// stage: Azerbaijani text in the engine's forms, word records, a clause written into
// the shared clause arrays, the direction's tables filled in memory with the packer's
// own writer, and a fixture that puts the engine back to its state at program start.
#pragma once

#include "azen/driver/UnAzEnTransfer.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "tables/BazaUnit.h"

#include "tests/support/EngineCapture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

namespace azen::testing {

using testsupport::CallbackCapture;
using testsupport::Delivery;
using testsupport::PumpHook;

// Azerbaijani text written in UTF-8, in the 8-bit form; a character the form cannot
// hold fails the test.
std::string form(std::string_view utf8);
// The same as a view (the 8-bit form widened by Windows-1251).
std::u16string view(std::string_view utf8);
// UTF-8 as UTF-16 (English and user text).
std::u16string u16(std::string_view utf8);
// UTF-16 as UTF-8, for readable failures.
std::string utf8(std::u16string_view text);
// The 8-bit form (or a view of it) back as UTF-8.
std::string formUtf8(std::string_view form);
std::string viewUtf8(std::u16string_view view);

// One slot of a clause: the word (UTF-8), its code string and English; the stem is
// the word and the other arrays stay empty unless given.
struct ClauseWord {
  std::string word;
  std::string codes;
  std::string english;
  std::string punct = {};
  std::string flags = {};
  std::string marks = {};
};

// Resets the shared clause arrays and writes `words` into slots 1..n with
// ClauseWordCount n and positions numbered.
void setClause(const std::vector<ClauseWord>& words);
// The word forms of slots 1..ClauseWordCount (UTF-8), the code strings, the English.
std::vector<std::string> clauseWords();
std::vector<std::string> clauseCodes();
std::vector<std::string> clauseEnglish();

// The direction's tables as the engine reads them, filled in memory with the packer's
// writer (sorted as the packer sorts). Words are given in UTF-8 and stored in the
// letter form. Build with the adders, then install(); the destructor empties every
// table it filled and the dictionary sets.
class AzEnTables {
public:
  AzEnTables();
  ~AzEnTables();
  AzEnTables(const AzEnTables&) = delete;
  AzEnTables& operator=(const AzEnTables&) = delete;

  struct Entry {
    std::string stem;               // UTF-8, small letters
    std::string stemClass;          // field 3
    std::string english;            // field 6
    std::string flags = "0000000000";  // field 4
    std::string mark = {};          // field 2
    std::string gloss = {};         // field 1 (UTF-8); the stem when empty
    std::string flags2 = "00000";   // field 5
    std::string present = {}, past = {}, participle = {}, ingForm = {}, lastField = {};
  };
  // A main dictionary entry.
  AzEnTables& word(Entry entry);
  // A homonym record: key (UTF-8) and the reading in the main dictionary's terms.
  AzEnTables& homonym(Entry entry);
  // A suffix: form (UTF-8), code string, class mark.
  AzEnTables& suffix(std::string form, std::string codes, std::string mark);
  // Rows of any other table of the direction, fields already in their file form.
  AzEnTables& rows(vrn::TCommonTable& table, int fieldCount,
                   std::vector<std::vector<std::string>> records);

  // Fills the tables and builds the dictionary sets.
  void install();

private:
  struct OtherTable {
    vrn::TCommonTable* table;
    int fieldCount;
    std::vector<std::vector<std::string>> records;
  };
  std::vector<std::vector<std::string>> main_, homonyms_, suffixes_;
  std::vector<OtherTable> others_;
};

// A fresh engine for every test: state at program start and no tables (AzEnTables
// fills them); after the test the real fragment stages are back.
class AzEnEngineTest : public ::testing::Test {
protected:
  void SetUp() override;
  void TearDown() override;
};

// The same over the tables packed from data/AzEn into the build tree, loaded as the
// program loads them.
class ShippedAzEnTest : public AzEnEngineTest {
protected:
  void SetUp() override;
  void TearDown() override;
};

// The English `TranslateAzEn` delivers for `source` (UTF-8), without the blank after
// its last sentence.
std::string translatedText(const std::string& source);

// A sentence (UTF-8) and the English that the shipped tables must give it.
struct TranslationCase {
  const char* az;
  const char* en;
};
// Every sentence of the table translates exactly; a miss names its sentence.
void expectTranslations(std::initializer_list<TranslationCase> cases);

// A word form (UTF-8) and what the word analysis must find for it: its stem, English
// and code string.
struct WordFormCase {
  const char* word;
  const char* stem;
  const char* english;
  const char* codes;
};
// Analyses each form over the installed tables; a row that fails names its word.
void expectWordForms(std::initializer_list<WordFormCase> cases);

// Stand-ins for the three fragment stages while it lives: the analysis writes the
// words of the clause as slots (codes "002"), nothing is combined, and the synthesis
// gives `english(clause words)` for the clause.
class FakeFragmentStages {
public:
  FakeFragmentStages();
  ~FakeFragmentStages();
  FakeFragmentStages(const FakeFragmentStages&) = delete;
  FakeFragmentStages& operator=(const FakeFragmentStages&) = delete;

  // The clause texts the analysis was given (UTF-8 of the 8-bit form), in order.
  std::vector<std::string> clauses;
  // The English the synthesis gives for a clause (words joined by blanks, UTF-8);
  // by default the words themselves, each prefixed "en:".
  std::function<std::string(const std::string& clause)> english;

private:
  FragmentStages saved_;
};

}  // namespace azen::testing
