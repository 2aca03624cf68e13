/*
 * Builds the test inputs declared in EnAzBuilders.h: words and sentences made from text and codes,
 * direction tables filled in memory through the packer's fillTable, readers of the debug log, the
 * per-test engine reset, and a packed program folder. EnAzTables only collects rows until
 * install() fills the tables; its destructor empties them again. PackedDirection copies the
 * project's manifest and rule file, writes the given sources, packs them into Database/EnAz,
 * points the program at the folder and installs the load steps. Its destructor undoes these steps
 * in reverse.
 */
#include "EnAzBuilders.h"

#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzTercume.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tools/vrnpack/Pack.h"

#include "common/Text.h"

#include <filesystem>
#include <fstream>
#include <utility>

namespace enaz::testing {

// Each call draws a new serial from NextSerial, so the word's Nomre and its reading's ID are equal
// to each other but differ between words. HemcinsQrup is -1 on both the word and the reading.
TSoz wordFrom(std::string_view text, std::string_view code) {
  TSoz w;
  w.Nomre = NextSerial();
  w.Metn = std::string(text);
  w.NeticeMetni = "<Bazada yoxdur>";
  w.KodInf.Kod = std::string(code);
  w.HemcinsQrup = -1;
  TSoz_SB r;
  r.ID = w.Nomre;
  // The single reading copies the word's text into all four of its text fields.
  r.Metn = r.EnMetn = r.Metn3 = r.Kok = w.Metn;
  r.KodInf.Kod = w.KodInf.Kod;
  r.HemcinsQrup = -1;
  w.Oxunushlar.push_back(std::move(r));
  return w;
}

TCumle_2 sentenceFrom(std::string_view text, const std::vector<std::string>& codes) {
  TCumle_2 s;
  std::size_t i = 0;
  // Runs of blanks are skipped, so leading, trailing or doubled blanks give no empty word. Empty
  // text gives a sentence with no words.
  while (i < text.size()) {
    if (text[i] == ' ') {
      ++i;
      continue;
    }
    std::size_t e = text.find(' ', i);
    if (e == std::string_view::npos) e = text.size();
    const std::size_t k = s.Sozler.size();
    // k is the index the new word will have. For example, "a b" with codes {"001"} gives the codes
    // "001" and "000".
    s.Sozler.push_back(wordFrom(text.substr(i, e - i), k < codes.size() ? codes[k] : "000"));
    i = e;
  }
  return s;
}

TCumle_2 analysed(std::string_view text, const std::vector<std::string>& codes) {
  TCumle_2 s = sentenceFrom(text, codes);
  BirleshmeMassivleriniQur(s);
  return s;
}

std::string textOf(const TCumle& words) {
  std::string t;
  // A blank is added only between words, never before the first.
  for (const TSoz& w : words) t += (t.empty() ? "" : " ") + w.Metn;
  return t;
}

std::vector<std::string> codesOf(const TCumle& words) {
  std::vector<std::string> c;
  for (const TSoz& w : words) c.push_back(w.KodInf.Kod);
  return c;
}

// ---------------------------------------------------------------------------

EnAzTables::EnAzTables() = default;

// Clears the dictionary sets and the five fixed tables even if install() never ran, then every
// table passed to rows(). The cast gives the braced list a single element type, because
// tblQisaltma's type differs from that of the others.
EnAzTables::~EnAzTables() {
  EnAzDictionarySets.clear();
  for (vrn::TCommonTable* t : {&tblAvtSozluk, &tblAvtSozlukKod, &tblShekilchi, &tblOmTipler,
                               static_cast<vrn::TCommonTable*>(&tblQisaltma)})
    t->Clear();
  for (const OtherTable& o : others_) o.table->Clear();
}

EnAzTables& EnAzTables::word(std::string headword, std::string code, std::string tags,
                             std::string categories, std::string secondStem, int homonymType) {
  // Entry cells are the 1-based entry number, headword, second stem and homonym type. The first
  // entry is therefore "1".
  main_.push_back({std::to_string(main_.size() + 1), std::move(headword), std::move(secondStem),
                   std::to_string(homonymType)});
  return codeRow(std::move(code), std::move(tags), std::move(categories));
}

EnAzTables& EnAzTables::codeRow(std::string code, std::string tags, std::string categories) {
  // Code row cells are the KodId, the number of the entry added last, the code, tags, categories
  // and "1". main_ must not be empty here. For example, word("a","001") followed by codeRow("002")
  // gives rows 100 and 101, both of entry "1".
  codes_.push_back({std::to_string(codeRowNumber(static_cast<int>(codes_.size()))),
                    main_.back()[0], std::move(code), std::move(tags), std::move(categories),
                    "1"});
  return *this;
}

EnAzTables& EnAzTables::bareEntry(std::string headword) {
  // The entry has the same four cells, with an empty second stem and homonym type "0".
  main_.push_back({std::to_string(main_.size() + 1), std::move(headword), "", "0"});
  return *this;
}

EnAzTables& EnAzTables::suffix(std::string ending, std::string suffixCode, std::string classCode,
                               bool keepsClass, int classNumber, std::string typeClearingPrefix) {
  // keepsClass is stored as the text "True" or "False".
  suffixes_.push_back({std::move(ending), std::move(suffixCode), std::move(classCode),
                       keepsClass ? "True" : "False", std::to_string(classNumber),
                       std::move(typeClearingPrefix)});
  return *this;
}

EnAzTables& EnAzTables::standardSuffixes() {
  return suffix("'s", "084", "002000084", false, 2)
      .suffix("ed", "010", "001000010", false, 1)
      .suffix("es", "083", "002000", true, 2)
      .suffix("ing", "086", "001000086", false, 1)
      .suffix("s", "083", "002000", true, 2);
}

EnAzTables& EnAzTables::homonymType(int number, std::string classBits) {
  types_.push_back({std::to_string(number), std::move(classBits)});
  return *this;
}

EnAzTables& EnAzTables::contraction(std::string form, std::string expansion, bool wholeWord) {
  // A whole-word contraction is marked "1" and any other is left empty.
  contractions_.push_back({std::move(form), std::move(expansion), wholeWord ? "1" : ""});
  return *this;
}

EnAzTables& EnAzTables::rows(vrn::TCommonTable& table, int fieldCount,
                             std::vector<std::vector<std::string>> records,
                             std::vector<std::int32_t> indexedFields) {
  // Only a pointer to the table is kept, so the table must outlive this object, whose destructor
  // clears it.
  others_.push_back({&table, fieldCount, std::move(records), std::move(indexedFields)});
  return *this;
}

void EnAzTables::install() {
  // Other tables are filled first. Entries, code rows and homonym types are indexed on field 1,
  // while suffixes and contractions are not indexed. The dictionary sets are built only after
  // every table is filled.
  for (const OtherTable& o : others_)
    vrnpack::fillTable(*o.table, o.fieldCount, o.records, o.indexedFields);
  vrnpack::fillTable(tblAvtSozluk, 4, main_, {1});
  vrnpack::fillTable(tblAvtSozlukKod, 6, codes_, {1});
  vrnpack::fillTable(tblShekilchi, 6, suffixes_);
  vrnpack::fillTable(tblOmTipler, 2, types_, {1});
  vrnpack::fillTable(tblQisaltma, 3, contractions_);
  BuildEnAzDictionarySets();
}

// ---------------------------------------------------------------------------

std::vector<std::string> logLines() {
  std::vector<std::string> lines;
  // Without a debug log the list is empty.
  if (!DebugLog) return lines;
  for (std::size_t i = 0; i < DebugLog->Count(); ++i)
    lines.push_back(vrn::wideToUtf8((*DebugLog)[i]));
  return lines;
}

bool logHas(std::string_view utf8) {
  // Only a match of the whole line counts.
  for (const std::string& line : logLines())
    if (line == utf8) return true;
  return false;
}

void EnAzEngineTest::SetUp() {
  // The state is reset, and a fresh empty log and the code-class list are put in place before each
  // test.
  ResetEnAzState();
  DebugLog.emplace();
  CodeClassList = codeClassLines();
}

void EnAzEngineTest::TearDown() {
  // TearDown resets the state again and drops the log and the list, so later code finds no log and
  // logLines returns an empty list.
  ResetEnAzState();
  DebugLog.reset();
  CodeClassList.reset();
}

}  // namespace enaz::testing

enaz::testing::PackedDirection::PackedDirection(
    const std::vector<std::pair<std::string, std::string>>& sources)
    : root_("enaz-direction") {
  namespace fs = std::filesystem;
  const fs::path source = root_ / "source";
  fs::create_directories(source);
  const fs::path data = fs::path(VARONEL_SOURCE_DIR) / "data" / "EnAz";
  fs::copy_file(data / "tables.txt", source / "tables.txt");
  fs::copy_file(data / "elametler.txt", source / "elametler.txt");
  // Sources are written in binary mode so their line ends reach the packer exactly as given.
  for (const auto& [file, text] : sources) std::ofstream(source / file, std::ios::binary) << text;
  fs::create_directories(root_ / "Database" / "EnAz");
  vrnpack::packFolder(source, root_ / "Database" / "EnAz");
  // The engine's paths are set once the program folder points at the temporary root. The steps
  // installed before are kept in savedSteps_ so the destructor can restore them.
  vrn::setProgramFolder(root_.path());
  SetEnAzPaths();
  savedSteps_ = setEnAzEngineSteps({&PrioritetleriYukle, &ElametleriYukle, &ElametleriTemizle});
}

enaz::testing::PackedDirection::~PackedDirection() {
  // Unloading comes before the saved steps are restored and the program folder is cleared. root_
  // is destroyed only after this body runs.
  UnloadEnAzDatabase();
  setEnAzEngineSteps(std::move(savedSteps_));
  vrn::setProgramFolder({});
}
