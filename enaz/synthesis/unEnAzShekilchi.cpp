/*
 * Attaches suffix codes and suffixes to the Azerbaijani meanings of readings, driven by the
 * current records of the suffix-code table tblEnAz, the suffix table tblShekAz and the word-suffix
 * table tblSozShek. ShekilciElaveEt finds a code's row and may clear earlier suffixes. It then
 * either hands a separate-word code to SozShek, which inserts an added reading and calls back in,
 * or passes the row's suffix numbers to TekShekilchi, which keeps the list ordered by priority.
 * Every search moves a table's current record, so callers search the code's row again before
 * reading on. The file-wide suffixNesting counter bounds the mutual recursion.
 */
#include "enaz/synthesis/unEnAzShekilchi.h"

#include "common/PascalString.h"
#include "enaz/synthesis/SuffixCodeFields.h"
#include "enaz/synthesis/SuffixCodes.h"
#include "enaz/synthesis/SuffixTableSearch.h"
#include "enaz/synthesis/SynthesisLog.h"
#include "tables/UnDmEnAzDataModule.h"

#include <charconv>
#include <stdexcept>
#include <string>
#include <utility>

using namespace std::string_view_literals;
using namespace enaz;

namespace {

// Fields of the suffix-code table that only this file reads (the shared ones: SuffixCodeFields.h).
constexpr int kCodeAsSuffixField = 6;
// Key into tblSozShek; an empty cell means the code is never written as a separate word.
constexpr int kWordSuffixKeyField = 7;
// Fields 9 to 11 each hold a suffix number; the labels "9", "10" and "11" in ShekilciElaveEt name
// these same three fields.
constexpr int kFirstNumberField = 9;
constexpr int kLastNumberField = 11;

// Fields of the suffix table.
constexpr int kSuffixTypeField = 1;
// Suffixes with equal priority replace one another in TekShekilchi rather than both being kept.
constexpr int kPriorityField = 2;

// Fields of the word-suffix table.
constexpr int kSeparateWordField = 1;
constexpr int kPlacedBeforeField = 2;
constexpr int kOwnCodeField = 3;

constexpr std::string_view kSourceEnAz = "EnAz";

// Reads a cell of the table's current record as a whole number, so the right row must already be
// found.
int currentNumber(const vrn::TCommonTable& table, int field) {
  return vrn::wholeNumberOf(currentCell(table, field));
}

bool hasText(std::string_view text, std::string_view part) { return Tapilir(text, part); }

// Exchange sort, highest key first: elements i < j swap when key(i) < key(j).
template <class T, class Key>
void exchangeSortDescending(std::vector<T>& list, Key key) {
  // The sort is not stable. For keys [1a, 1b, 2], i=0 swaps with j=2 to give [2, 1b, 1a], so equal
  // keys can change order.
  const std::size_t n = list.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    for (std::size_t j = i + 1; j < n; ++j)
      if (key(list[i]) < key(list[j])) std::swap(list[i], list[j]);
}

// How deep ShekilciElaveEt is nested right now. A code whose rows lead back to
// itself (the clear flag's extra code, a separate word's own code) would otherwise
// call it without end.
int suffixNesting = 0;

// Counts one level for as long as the guard lives. If the constructor throws, the destructor never
// runs, so the counter stays balanced.
class NestingGuard {
 public:
  explicit NestingGuard(std::string_view code) {
    // With kMaxSuffixNesting 8, calls one to eight raise the counter from 0 to 8, and the ninth
    // nested call throws.
    if (suffixNesting >= kMaxSuffixNesting)
      throw std::runtime_error("suffix code " + std::string(code) +
                               " leads back to itself through its table rows");
    ++suffixNesting;
  }
  ~NestingGuard() { --suffixNesting; }
  NestingGuard(const NestingGuard&) = delete;
  NestingGuard& operator=(const NestingGuard&) = delete;
};

// True only when both indexes fall inside their lists, which makes the unchecked indexing that
// follows valid.
bool isValidMeaning(const TSB& readings, int reading, int meaning) {
  if (reading < 0 || static_cast<std::size_t>(reading) >= readings.size()) return false;
  const auto& meanings = readings[static_cast<std::size_t>(reading)].Menalar;
  return meaning >= 0 && static_cast<std::size_t>(meaning) < meanings.size();
}

}  // namespace

// Accepts "true" in any case, or an optional sign followed only by digits with at least one
// non-zero digit. For example, "TRUE" and "007" give true, while "-0", "+", "" and "1.0" give
// false.
bool enaz::isTrueText(std::string_view text) {
  if (text.empty()) return false;
  if (text.size() == 4) {
    static constexpr std::string_view kTrue = "true";
    bool same = true;
    for (std::size_t i = 0; i < 4 && same; ++i) same = (text[i] | 0x20) == kTrue[i];
    if (same) return true;
  }
  std::size_t i = (text[0] == '+' || text[0] == '-') ? 1 : 0;
  if (i == text.size()) return false;
  bool nonZero = false;
  for (; i < text.size(); ++i) {
    if (text[i] < '0' || text[i] > '9') return false;
    nonZero = nonZero || text[i] != '0';
  }
  return nonZero;
}

void enaz::ShekKodElaveEt(TSB& readings, int reading, int meaning, std::string_view code,
                          std::string_view info) {
  guardedStage(u"SƏHV! Şəkilçilər.ShekKodElaveEt() {%s}"sv, [&] {
    // The search also makes the code's row current, and the slot below is read from that row.
    if (!searchIn(tblEnAz, kCodeField, code) || reading < 0) return;
    if (static_cast<std::size_t>(reading) >= readings.size()) return;
    TSoz_SB& r = readings[static_cast<std::size_t>(reading)];
    // A reading with no meanings is logged as a warning; an out-of-range meaning is skipped
    // silently.
    if (r.Menalar.empty()) {
      WriteLog(formatLog(u"XƏBƏRDARLIQ! \"%s\" sözünün mənasözü boşdur!", {wideOf(r.EnMetn)}));
      return;
    }
    if (meaning < 0 || static_cast<std::size_t>(meaning) >= r.Menalar.size()) return;
    const int slot = currentNumber(tblEnAz, kSlotField);
    TShekKodMassivi& list = r.Menalar[static_cast<std::size_t>(meaning)].ShekKodlar;
    bool placed = false;
    for (TShekKod& held : list) {
      // A taken slot keeps its info and changes only its code.
      if (held.Yer != slot) continue;
      held.Shek = std::string(code);
      placed = true;
      break;
    }
    if (!placed) list.push_back(TShekKod{std::string(code), std::string(info), slot});
    // Highest slot first after every insertion.
    exchangeSortDescending(list, [](const TShekKod& c) { return c.Yer; });
  });
}

void enaz::TekShekilchi(TShekilchiMassivi& suffixes, int number, std::string_view code,
                        std::string_view category, std::string_view column,
                        std::string_view source) {
  guardedStage(u"SƏHV! Şəkilçi.TekShekilchi() {%s}"sv, [&] {
    char digits[16];
    // The number becomes its decimal text as the key, e.g. 42 → "42"; 16 characters hold any int.
    const auto end = std::to_chars(digits, digits + sizeof digits, number).ptr;
    if (!searchKey(tblShekAz, std::string_view(digits, static_cast<std::size_t>(end - digits))))
      return;
    const int priority = currentNumber(tblShekAz, kPriorityField);
    const auto type = static_cast<std::uint8_t>(currentNumber(tblShekAz, kSuffixTypeField));
    TShekilchi* same = nullptr;
    for (TShekilchi& s : suffixes)
      if (s.Nomre == priority) {
        same = &s;
        break;
      }
    // A new priority appends an entry, while an equal priority overwrites code, source, column,
    // type and category in place and keeps Nomre.
    if (same == nullptr) {
      TShekilchi& s = suffixes.emplace_back();
      s.Kod.assign(code);
      s.Nomre = priority;
      s.Metn3.assign(source);
      s.Metn4.assign(column);
      s.Bayraq1 = type;
      s.Isare.assign(category);
    } else {
      if (DebugLogOn && DebugLog)
        WriteLog(u"Şəkilçilər prioriteti eynidir: " + wideOf(same->Kod) + u" -> " + wideOf(code));
      same->Kod.assign(code);
      same->Metn3.assign(source);
      same->Bayraq1 = type;
      same->Metn4.assign(column);
      same->Isare.assign(category);
    }
    exchangeSortDescending(suffixes, [](const TShekilchi& s) { return s.Nomre; });
  });
}

bool enaz::ShekilciElaveEt(TSB& readings, int reading, int meaning, std::string_view code,
                           const TBirleshmeler& combinations, bool allowWordSuffix) {
  bool handled = false;
  guardedStage(u"SƏHV! Şəkilçi.ShekilciElaveEt() {%s}"sv, [&] {
    if (readings.empty() || code.empty()) return;
    // The guard comes before any search, so each nested entry counts even when its code turns out
    // to be unknown.
    const NestingGuard guard(code);
    if (!searchIn(tblEnAz, kCodeField, code)) return;
    if (!isValidMeaning(readings, reading, meaning)) return;
    if (isTrueText(currentCell(tblEnAz, kClearField))) {
      // The loop runs from the end, so deleting index i leaves the unvisited lower indexes in
      // place.
      TShekilchiMassivi& suffixes = readings[static_cast<std::size_t>(reading)]
                                        .Menalar[static_cast<std::size_t>(meaning)]
                                        .Shekilchiler;
      // The negation and the passive belong to the stem, not to the form the clear
      // takes off: "gəlməyəndə", "açılanda", "yazıldıqdan sonra".
      for (int i = static_cast<int>(suffixes.size()) - 1; i >= 0; --i)
        if (suffixes[static_cast<std::size_t>(i)].Kod != codes::kNegation &&
            suffixes[static_cast<std::size_t>(i)].Kod != codes::kPassive)
          DeleteShekilchi(suffixes, i);
      const TSoz_SB& r = readings[static_cast<std::size_t>(reading)];
      // A past participle tagged fmc gets the passive fmc code, with word suffixes disallowed for
      // that nested call.
      if (KodBashlayir(r.KodInf.Kod, codes::kPastParticiple) && hasText(r.Teqler, codes::kTagFmc)) {
        ShekilciElaveEt(readings, reading, meaning, codes::kPassiveFmc, combinations, false);
        // The call above moved the table's current record; the code's row is read on.
        if (!searchIn(tblEnAz, kCodeField, code)) return;
      }
    }
    // A code without a word-suffix key is never written as a separate word.
    if (allowWordSuffix && !currentCell(tblEnAz, kWordSuffixKeyField).empty()) {
      bool before = false;
      // When the separate word applies, nothing more is added here; SozShek itself adds the code's
      // ordinary suffixes.
      if (SozShek(readings, reading, meaning, before, combinations)) {
        handled = true;
        return;
      }
      // SozShek may have searched on; the code's row is read on.
      if (!searchIn(tblEnAz, kCodeField, code)) return;
    }
    // The row's cells are copied: TekShekilchi moves only the suffix table, but the
    // category and column must outlive any later search.
    const std::string category(currentCell(tblEnAz, kCategoryField));
    // Both flags come from the code's row, and they decide whether the code itself becomes a
    // suffix.
    const bool codeAsSuffix = !currentCell(tblEnAz, kCodeAsSuffixField).empty();
    const bool firstNumberEmpty = currentCell(tblEnAz, kFirstNumberField).empty();
    int numbers[kLastNumberField - kFirstNumberField + 1];
    bool present[kLastNumberField - kFirstNumberField + 1];
    for (int f = kFirstNumberField; f <= kLastNumberField; ++f) {
      const std::string_view cell = currentCell(tblEnAz, f);
      present[f - kFirstNumberField] = !cell.empty();
      // All three numbers are read before any TekShekilchi call, since those calls search
      // tblShekAz.
      numbers[f - kFirstNumberField] = cell.empty() ? 0 : vrn::wholeNumberOf(cell);
    }
    TMenaSozAz& m =
        readings[static_cast<std::size_t>(reading)].Menalar[static_cast<std::size_t>(meaning)];
    static constexpr std::string_view kColumns[] = {"9", "10", "11"};
    for (int f = 0; f <= kLastNumberField - kFirstNumberField; ++f)
      if (present[f])
        TekShekilchi(m.Shekilchiler, numbers[f], code, category, kColumns[f], kSourceEnAz);
    // Appended after the sorted entries with no priority lookup or re-sort, labelled as field 9.
    if (codeAsSuffix && firstNumberEmpty) {
      TShekilchi s;
      s.Kod = std::string(code);
      s.Metn3 = std::string(kSourceEnAz);
      s.Metn4 = std::string(kColumns[0]);
      s.Isare = category;
      m.Shekilchiler.push_back(std::move(s));
    }
    // Counts as handled even when the row gives no suffix numbers at all.
    handled = true;
  });
  return handled;
}

// Expects tblEnAz's current record to be the code's row, because the code and its word-suffix key
// are read from it.
bool enaz::SozShek(TSB& readings, int reading, int meaning, bool& before,
                   const TBirleshmeler& combinations) {
  bool applied = false;
  guardedStage(u"SƏHV! Şəkilçi.SozShek() {%s}"sv, [&] {
    if (readings.empty()) return;
    // Copied because the nested ShekilciElaveEt below searches tblEnAz again.
    const std::string code(currentCell(tblEnAz, kCodeField));
    if (!searchKey(tblSozShek, currentCell(tblEnAz, kWordSuffixKeyField))) return;
    if (!isValidMeaning(readings, reading, meaning)) return;
    const std::string separateWord(currentCell(tblSozShek, kSeparateWordField));
    const std::string ownCode(currentCell(tblSozShek, kOwnCodeField));
    before = isTrueText(currentCell(tblSozShek, kPlacedBeforeField));

    const TSoz_SB& source = readings[static_cast<std::size_t>(reading)];
    // The added reading takes the source's code info and texts, a fresh ID, KodId 0 and -1 group
    // and number fields, and its one meaning is the separate word.
    TSoz_SB added;
    TMenaSozAz word;
    word.AzSoz = separateWord;
    word.AzSozIlk = separateWord;
    added.Menalar.push_back(std::move(word));
    added.Tip = codes::kAddedReading;
    added.KodInf = source.KodInf;
    added.KodInf.KodId = 0;
    added.ElaveMetn1 = source.ElaveMetn1;
    added.ElaveMetn2 = source.ElaveMetn2;
    added.ElaveMetn5 = source.ElaveMetn5;
    added.ShexsMetni = source.ShexsMetni;
    added.Durgu = source.Durgu;
    added.Bayraq1 = source.Bayraq1;
    added.Bayraq2 = source.Bayraq2;
    added.ID = NextSerial();
    added.HemcinsQrup = -1;
    added.Eded1 = -1;
    added.Eded2 = -1;

    // The code's ordinary suffixes still go to the source meaning.
    ShekilciElaveEt(readings, reading, meaning, code, combinations, false);

    // If the separate word is empty, nothing is inserted and the own code goes to the source
    // reading. Otherwise the added reading is taken to sit at reading when placed before, or at
    // reading + 1 when placed after.
    int target = reading;
    if (!added.Menalar[0].AzSoz.empty()) {
      PutReading(added, readings, reading, before ? -1 : +1);
      target = before ? reading : reading + 1;
    }
    // Word suffixes are allowed here, so the own code may nest again; the nesting guard bounds
    // this.
    if (!ownCode.empty()) ShekilciElaveEt(readings, target, 0, ownCode, combinations, true);
    applied = true;
  });
  return applied;
}
