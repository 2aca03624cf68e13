/*
 * Implements the shared builders. Text helpers convert between UTF-8 and the engine's 8-bit form.
 * setClause and the readers work on slots 1..ClauseWordCount of the shared arrays. AzEnTables
 * collects rows and writes them with the packer's fillTable only in install(). The fixtures reset
 * engine state around each test, and FakeFragmentStages swaps the fragment stages for the lifetime
 * of the object.
 */
#include "AzEnBuilders.h"

#include "azen/AzEnState.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/UnAzEnData.h"
#include "tools/vrnpack/Pack.h"

#include "common/AzLetters.h"
#include "common/Hooks.h"
#include "common/PascalString.h"
#include "common/Text.h"

#include <utility>

namespace azen::testing {

std::string form(std::string_view utf8) {
  bool ok = true;
  std::string bytes = vrn::azFromUtf8(utf8, &ok);
  // A non-fatal check, so the bytes are still returned and the test goes on.
  EXPECT_TRUE(ok) << "the letter form cannot hold " << utf8;
  return bytes;
}

std::u16string view(std::string_view utf8) { return WidenView(form(utf8)); }
std::u16string u16(std::string_view utf8) { return vrn::utf8ToWide(utf8); }
std::string utf8(std::u16string_view text) { return vrn::wideToUtf8(text); }
std::string formUtf8(std::string_view bytes) { return vrn::azToUtf8(bytes); }
std::string viewUtf8(std::u16string_view v) { return formUtf8(NarrowView(v)); }

void setClause(const std::vector<ClauseWord>& words) {
  // Resetting first means slots past the new words keep nothing from an earlier clause.
  ResetClauseArrays();
  int i = 0;
  for (const ClauseWord& w : words) {
    ++i;
    ClauseWords.set(i, view(w.word));
    ClauseStems.set(i, view(w.word));
    ClauseEn.set(i, u16(w.english));
    ClauseCodes.set(i, w.codes);
    // The stem code is the first three characters of the codes, or all of them when there are
    // fewer.
    ClauseStemCodes.set(i, w.codes.substr(0, 3));
    ClausePunct.set(i, w.punct);
    ClauseFlags.set(i, w.flags);
    ClauseMarks.set(i, w.marks);
  }
  ClauseWordCount = i;
  // Positions are numbered only after the count is set.
  NumberClausePositions(sharedClauseArrays());
}

std::vector<std::string> clauseWords() {
  std::vector<std::string> out;
  for (int i = 1; i <= ClauseWordCount; ++i) out.push_back(viewUtf8(ClauseWords[i]));
  return out;
}

std::vector<std::string> clauseCodes() {
  std::vector<std::string> out;
  for (int i = 1; i <= ClauseWordCount; ++i) out.push_back(ClauseCodes[i]);
  return out;
}

std::vector<std::string> clauseEnglish() {
  std::vector<std::string> out;
  for (int i = 1; i <= ClauseWordCount; ++i) out.push_back(utf8(ClauseEn[i]));
  return out;
}

// ---------------------------------------------------------------------------

AzEnTables::AzEnTables() = default;

AzEnTables::~AzEnTables() {
  // The sets are emptied before the tables, and every table of the direction is cleared, not only
  // the ones this object filled.
  vrn::AzEnDictionarySets.clear();
  for (vrn::TCommonTable* t : vrn::azEnTables()) t->Clear();
}

AzEnTables& AzEnTables::word(Entry e) {
  const std::string gloss = e.gloss.empty() ? e.stem : e.gloss;
  // Twelve fields in file order: stem, gloss, mark, class, flags, flags2, English, then the five
  // verb fields. This is why install passes 12 for the main table.
  main_.push_back({form(e.stem), form(gloss), e.mark, e.stemClass, e.flags, e.flags2, e.english,
                   e.present, e.past, e.participle, e.ingForm, e.lastField});
  return *this;
}

AzEnTables& AzEnTables::homonym(Entry e) {
  const std::string gloss = e.gloss.empty() ? e.stem : e.gloss;
  // The same twelve fields behind a leading key, 13 in all.
  homonyms_.push_back({form(e.stem), form(e.stem), form(gloss), e.mark, e.stemClass, e.flags,
                       e.flags2, e.english, e.present, e.past, e.participle, e.ingForm,
                       e.lastField});
  return *this;
}

AzEnTables& AzEnTables::suffix(std::string suffixForm, std::string codes, std::string mark) {
  suffixes_.push_back({form(suffixForm), std::move(codes), std::move(mark)});
  return *this;
}

AzEnTables& AzEnTables::rows(vrn::TCommonTable& table, int fieldCount,
                             std::vector<std::vector<std::string>> records) {
  others_.push_back({&table, fieldCount, std::move(records)});
  return *this;
}

void AzEnTables::install() {
  // The other tables and the three dictionary tables are all filled before the sets are built over
  // them.
  for (const OtherTable& o : others_) vrnpack::fillTable(*o.table, o.fieldCount, o.records);
  vrnpack::fillTable(vrn::tblAzEnAlsb, 12, main_);
  vrnpack::fillTable(vrn::tblAzEnOmonimler, 13, homonyms_);
  vrnpack::fillTable(vrn::tblAzEnShakilchi, 3, suffixes_);
  vrn::BuildAzEnDictionarySets();
}

// ---------------------------------------------------------------------------

// Stand-in stages a fixture member installed before SetUp stay in place.
void AzEnEngineTest::SetUp() { ResetAzEnState(); }

void AzEnEngineTest::TearDown() {
  // An empty FragmentStages brings the real stages back, as the class promises, before the state
  // reset.
  replaceFragmentStages({});
  ResetAzEnState();
}

void ShippedAzEnTest::SetUp() {
  AzEnEngineTest::SetUp();
  // The folder must be set before the load, which builds its paths from it.
  vrn::setProgramFolder(VARONEL_BINARY_DIR);
  vrn::LoadAzEnDatabase();
  vrn::BuildAzEnDictionarySets();
}

void ShippedAzEnTest::TearDown() {
  // The reverse of SetUp: unload, clear the folder, then the base teardown.
  vrn::UnloadAzEnDatabase();
  vrn::setProgramFolder({});
  AzEnEngineTest::TearDown();
}

std::string translatedText(const std::string& source) {
  CallbackCapture capture;
  std::u16string result;
  TranslateAzEn(u16(source), result);
  std::string english = utf8(result);
  while (!english.empty() && english.back() == ' ') english.pop_back();
  return english;
}

void expectTranslations(std::initializer_list<TranslationCase> cases) {
  // Streaming the source names the failing sentence, and the remaining cases still run.
  for (const TranslationCase& c : cases) EXPECT_EQ(translatedText(c.az), c.en) << c.az;
}

void expectWordForms(std::initializer_list<WordFormCase> cases) {
  for (const WordFormCase& c : cases) {
    TSoz w;
    AnalyseWord(form(c.word), w);
    EXPECT_EQ(viewUtf8(w.stem), c.stem) << c.word;
    EXPECT_EQ(utf8(w.english), c.english) << c.word;
    EXPECT_EQ(w.codes, c.codes) << c.word;
  }
}

FakeFragmentStages::FakeFragmentStages() {
  // By default the words are returned unchanged.
  english = [](const std::string& clause) { return clause; };
  FragmentStages fake;
  fake.analyse = [this](const std::u16string& clause) {
    const std::string text = viewUtf8(vrn::Trim(clause));
    clauses.push_back(text);
    ResetClauseArrays();
    std::size_t i = 0;
    int slot = 0;
    while (i < text.size()) {
      std::size_t e = text.find(' ', i);
      if (e == std::string::npos) e = text.size();
      // Runs of blanks make no empty slots. For "a  b": slot 1 is "a", the empty stretch at 2 is
      // skipped, and slot 2 is "b".
      if (e > i) {
        ++slot;
        ClauseWords.set(slot, view(text.substr(i, e - i)));
        ClauseCodes.set(slot, "002");
      }
      i = e + 1;
    }
    ClauseWordCount = slot;
  };
  // The transfer does nothing, so the synthesis sees the slots exactly as the analysis wrote them.
  fake.transfer = [] {};
  fake.synthesise = [this](std::u16string& result) {
    // Each word stands for itself, as the engine's English gives an unknown word: its
    // bytes as the form and Windows-1251 read them.
    std::string words;
    for (int i = 1; i <= ClauseWordCount; ++i)
      words += (words.empty() ? "" : " ") + utf8(AzEnInternalToWide(NarrowView(ClauseWords[i])));
    result = u16(english(words));
  };
  // The previous stages are kept in saved_ and put back by the destructor, so nested fakes unwind
  // in reverse order.
  saved_ = replaceFragmentStages(std::move(fake));
}

FakeFragmentStages::~FakeFragmentStages() { replaceFragmentStages(std::move(saved_)); }

}  // namespace azen::testing
