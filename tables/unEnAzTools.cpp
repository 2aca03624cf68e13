/*
 * Holds the engine's shared globals and the helpers that the rest of the program calls on
 * sentences, words and readings: copies, code-prefix tests, array edits, ID look-ups, neighbour
 * searches, code classes and letter case. The copy functions assign a whole source record and then
 * put back the fields the destination keeps; the keepOwnFields overloads list those fields, and
 * AddWord and Menimset_TCumle rely on them. Several copies and look-ups catch every exception and
 * send it to WriteLog instead of throwing. Logging stores nothing until DebugLog has been
 * constructed and DebugLogOn is set. Code-class look-ups return -1 until CodeClassList has been
 * filled.
 */
#include "tables/unEnAzTools.h"

#include "common/Checked.h"
#include "common/EngineCallbacks.h"
#include "common/PascalString.h"
#include "common/Text.h"
#include "tables/BazaUnit.h"

#include <algorithm>
#include <exception>
#include <stdexcept>

namespace enaz {

// ---------------------------------------------------------------------------
// Globals.

bool ShowVariants = true;
// Empty until someone constructs it; while it is empty, appendToDebugLog drops every line,
// whatever DebugLogOn says.
std::optional<DebugLogList> DebugLog;
// Only WriteLog reads this flag; appendToDebugLog writes past it.
bool DebugLogOn = true;
stringarray AtlananKodlar = {"005"};
// NextSerial is the only writer here, so the first call after start returns 1.
std::int32_t SerialNo = 0;
std::int32_t HemcinsUzvlerSayi = 0;
std::u16string SBdeIndeksErrorText;
std::string EnAzDataFolder;
TAppBoards AppBoards;
intarray VergulluSozIdleri;
TCumle BolunenCumle;
vrn::TCommonTable tblOmTipler;
// A line's position in this list is the class number that KodSinfiniTap returns and that the class
// bit strings use.
std::optional<std::vector<std::u16string>> CodeClassList;

}  // namespace enaz

using namespace enaz;

namespace {

// "<head> {<message>}", the form of every error line of the debug log.
std::u16string errorLine(std::u16string_view head, const char* message) {
  // For example, head u"SƏHV! SBdəFel()" and message "bad index" give u"SƏHV! SBdəFel() {bad
  // index}"; an exception that is not a std::exception gets empty braces.
  std::u16string line(head);
  line += u" {";
  line += vrn::utf8ToWide(message);
  line += u'}';
  return line;
}

// Runs `copy`; an error is written to the debug log under `head`, and what was
// copied before it stays in place.
template <class Copy>
void copyLoggingErrors(std::u16string_view head, Copy&& copy) {
  // Nothing is rethrown, so the caller carries on after a failed copy as if it had succeeded, with
  // only the log line to show for it.
  try {
    copy();
  } catch (const std::exception& e) {
    WriteLog(errorLine(head, e.what()));
  } catch (...) {
    WriteLog(errorLine(head, ""));
  }
}

template <class T>
void eraseAt(std::vector<T>& list, int i) {
  // Called only for its range check, which must run before erase: an index out of range would
  // otherwise reach iterator arithmetic unchecked.
  vrn::checkedAt(list, i);
  list.erase(list.begin() + i);
}

// Exact equality, not a prefix: a word whose NeticeMetni is "#x" does not count as marked "#".
bool hasMarker(const TSoz& word, std::string_view marker) { return word.NeticeMetni == marker; }

// The result of a word search that found nothing.
void setNoWord(TSoz& word) {
  // Resets every field, then marks it "#", the marker that RemoveMarkedWords deletes on.
  word = TSoz{};
  word.NeticeMetni = "#";
}

// The result of a reading search that found nothing.
void setNoReading(TSoz_SB& reading) {
  reading = TSoz_SB{};
  reading.SechilmishMena = "#";
}

// Only the first ID counts, so a reading holding the ID later in its list does not match; an empty
// list never matches.
bool startsWithID(const TSoz_SB& reading, std::int32_t id) {
  return !reading.IDler.empty() && reading.IDler.front() == id;
}

// The copies take the whole source record and then put back what the destination
// keeps, so that a field added to a record later travels with every copy. Each
// keepOwnFields gives `copy` the fields that the copy of its record leaves as they
// were in `own` (the destination, or a fresh record where the copy fills a slot the
// destination did not have); `own` is left moved from.

void keepOwnFields(TSoz& copy, TSoz& own) { copy.EnFormalar = std::move(own.EnFormalar); }

void keepOwnFields(TQrfInf& copy, TQrfInf& own) {
  copy.Metn3 = std::move(own.Metn3);
  copy.CumleSerhedi = own.CumleSerhedi;
}

void keepOwnFields(TShablonInf& copy, TShablonInf& own) {
  copy.Sira2 = std::move(own.Sira2);
  copy.Sira5 = std::move(own.Sira5);
  copy.Sira6 = std::move(own.Sira6);
  copy.Sira7 = std::move(own.Sira7);
}

// Declared ahead so that keepOwnSlots, defined next, can see these two overloads: an unqualified
// call in a template finds functions of this unnamed namespace only if they were declared before
// the template.
void keepOwnFields(THCumle& copy, THCumle& own);
void keepOwnFields(TBudaqCumle& copy, TBudaqCumle& own);

// Slot by slot: slot i keeps what slot i of `own` had, a slot beyond `own` what a
// fresh record has.
template <class T>
void keepOwnSlots(std::vector<T>& copy, std::vector<T>& own) {
  // For example, with 3 slots in `copy` and 2 in `own`, slots 0 and 1 take their kept fields from
  // own[0] and own[1], and slot 2 takes them from a fresh T; slots of `own` past the end of `copy`
  // are dropped.
  for (std::size_t i = 0; i < copy.size(); ++i) {
    // Made again on each pass, because keepOwnFields moves out of it.
    T fresh;
    keepOwnFields(copy[i], i < own.size() ? own[i] : fresh);
  }
}

// Menimset_TCumle appends fresh copies (AddWord): every word keeps what a fresh word has.
void keepFreshWordFields(TCumle& words) {
  // Each word gets the EnFormalar of a default TSoz, not the source's and not the destination's.
  for (TSoz& word : words) {
    TSoz fresh;
    keepOwnFields(word, fresh);
  }
}

// A clause part: its template with Menimset_TShablonInf, its words with Menimset_TCumle.
void keepOwnFields(THCumle& copy, THCumle& own) {
  // The template keeps the destination's own fields, while the words get fresh ones, which matches
  // what Menimset_TCumle gives them when it appends through AddWord.
  keepOwnFields(copy.Shablon, own.Shablon);
  keepFreshWordFields(copy.Sozler);
}

void keepOwnFields(TBudaqCumle& copy, TBudaqCumle& own) {
  keepOwnSlots(copy.Hisseler, own.Hisseler);
  keepOwnSlots(copy.Sozler, own.Sozler);
  keepOwnFields(copy.BashSoz, own.BashSoz);
  keepOwnFields(copy.QrfInf, own.QrfInf);
}

}  // namespace

// ---------------------------------------------------------------------------
// Debug log.

DebugLogList::DebugLogList(std::size_t maxLines) : maxLines_(std::max<std::size_t>(maxLines, 1)) {}

// Drops the oldest lines first. Because the constructor raises maxLines to at least 1, the newest
// line always survives; with a limit of 3, the fourth Add removes the first.
void DebugLogList::Add(std::u16string line) {
  lines_.push_back(std::move(line));
  while (lines_.size() > maxLines_) lines_.pop_front();
}

// Each key gets ". aaa" appended so that keyOfClassLine reads the key back: "001. aaa" yields
// "001".
std::vector<std::u16string> enaz::codeClassLines() {
  std::vector<std::u16string> lines;
  lines.reserve(kCodeClassKeys.size());
  for (std::string_view key : kCodeClassKeys)
    lines.push_back(std::u16string(key.begin(), key.end()) + u". aaa");
  return lines;
}

void enaz::WriteLog(std::u16string_view text) {
  if (!DebugLogOn) return;
  appendToDebugLog(text);
}

void enaz::appendToDebugLog(std::u16string_view text) {
  if (!DebugLog) return;
  DebugLog->Add(std::u16string(text));
}

void enaz::DebugShowSentence(void*, const TCumle_2&, const std::u16string&, const std::u16string&) {}

// ---------------------------------------------------------------------------
// Copies.

void enaz::Menimset_TSoz(TSoz& d, const TSoz& s) {
  // Copying onto itself would change nothing, so it returns before a full copy is made.
  if (&d == &s) return;
  // The assignment to `d` comes last, so an exception while copying `s` leaves `d` as it was; only
  // EnFormalar stays from `d`.
  TSoz copy = s;
  keepOwnFields(copy, d);
  d = std::move(copy);
}

// A plain assignment: every field comes from `s`, and nothing of `d` is kept.
void enaz::Menimset_TSoz_SB(TSoz_SB& d, const TSoz_SB& s) { d = s; }

void enaz::Menimset_TMenaSozAz(TMenaSozAz& d, const TMenaSozAz& s) { d = s; }

void enaz::Menimset_TShekilchi(TShekilchi& d, const TShekilchi& s) {
  copyLoggingErrors(u"SƏHV! Mənimsət_TShekilchi()", [&] { d = s; });
}

void enaz::Menimset_TSintezShek(TSintezShek& d, const TSintezShek& s) { d = s; }

void enaz::Menimset_TShekKod(TShekKod& d, const TShekKod& s) { d = s; }

void enaz::Menimset_TQrfInf(TQrfInf& d, const TQrfInf& s) {
  copyLoggingErrors(u"SƏHV! Mənimsət_TQrfInf()", [&] {
    TQrfInf copy = s;
    keepOwnFields(copy, d);
    d = std::move(copy);
  });
}

// Sira2, Sira5, Sira6 and Sira7 stay from `d`, and every other field comes from `s`.
void enaz::Menimset_TShablonInf(TShablonInf& d, const TShablonInf& s) {
  copyLoggingErrors(u"SƏHV! Mənimsət_TShablonInf()", [&] {
    TShablonInf copy = s;
    keepOwnFields(copy, d);
    // Metn1 comes over in a step of its own, whose failure is logged apart and
    // does not stop the copy.
    copy.Metn1 = std::move(d.Metn1);
    // At this point Metn1 still holds `d`'s old value. If the guarded copy below fails, `d` keeps
    // its old Metn1 alongside everything else from `s`, and the outer copy does not stop.
    d = std::move(copy);
    copyLoggingErrors(u"SƏHV! Mənimsət_TShablonInf_SıraNömrələri()", [&] { d.Metn1 = s.Metn1; });
  });
}

void enaz::Menimset_TCumle(TCumle& d, const TCumle& s) {
  // Needed: clearing `d` would otherwise empty `s` too, and nothing would be copied.
  if (&d == &s) return;
  copyLoggingErrors(u"SƏHV! Mənimsət_TCumle()", [&] {
    // Because the words go through AddWord, each one gets fresh EnFormalar. If an error occurs
    // part way through, `d` holds only the words added before it.
    d.clear();
    d.reserve(s.size());
    for (const TSoz& word : s) AddWord(d, word);
  });
}

void enaz::Menimset_TBudaqCumle(TBudaqCumle& d, const TBudaqCumle& s) {
  if (&d == &s) return;
  copyLoggingErrors(u"SƏHV! Mənimsət_TBudaqCumle()", [&] {
    // Clause parts and words keep their fields slot by slot from `d`'s slot at the same index, and
    // the head word and QrfInf keep `d`'s fields.
    TBudaqCumle copy = s;
    keepOwnFields(copy, d);
    d = std::move(copy);
  });
}

void enaz::Menimset_TCumle_2(TCumle_2& d, const TCumle_2& s) {
  if (&d == &s) return;
  copyLoggingErrors(u"SƏHV! Mənimsət_TCumle_2()", [&] {
    // The words get fresh kept fields, the clauses get `d`'s slot by slot, and QrfInf and the
    // homonym members (HemcinsUzvler) stay from `d`.
    TCumle_2 copy = s;
    keepFreshWordFields(copy.Sozler);
    keepOwnSlots(copy.BudaqCumleler, d.BudaqCumleler);
    keepOwnFields(copy.QrfInf, d.QrfInf);
    copy.HemcinsUzvler = std::move(d.HemcinsUzvler);
    d = std::move(copy);
  });
}

// ---------------------------------------------------------------------------
// Code tests.

bool enaz::KodBashlayir(std::string_view code, std::string_view prefix) {
  // substr clips to the code's length, so the code "00" does not start with "001", while an empty
  // prefix matches every code.
  return code.substr(0, prefix.size()) == prefix;
}

// An empty list matches nothing.
bool enaz::KodSiyahidaBashlayir(std::string_view code, const stringarray& list) {
  return std::any_of(list.begin(), list.end(),
                     [&](const std::string& prefix) { return KodBashlayir(code, prefix); });
}

bool enaz::Kod008dir(std::string_view code) { return KodBashlayir(code, "008"); }

bool enaz::TekSozKod008(const TCumle& words) {
  return words.size() == 1 && Kod008dir(words.front().KodInf.Kod);
}

// Compares only the first three characters of the two codes: "001921" against "002" counts as a
// change of class, unless the last listed word is marked "@". An empty index list never does.
bool enaz::KodSinfiDeyishir(const intarray& indexes, int i, const TCumle& words) {
  if (indexes.empty()) return false;
  const TSoz& last = vrn::checkedAt(words, indexes.back());
  const TSoz& word = vrn::checkedAt(words, i);
  return std::string_view(last.KodInf.Kod).substr(0, 3) !=
             std::string_view(word.KodInf.Kod).substr(0, 3) &&
         !hasMarker(last, "@");
}

bool enaz::IntListdedir(const intarray& list, std::int32_t n) {
  return std::find(list.begin(), list.end(), n) != list.end();
}

bool enaz::Tapilir(std::string_view text, std::string_view part) { return vrn::Pos(part, text) > 0; }

// Searches every ID of every reading, unlike startsWithID, which looks only at the first.
bool enaz::IDSBdedir(std::int32_t id, const TSoz& word) {
  return std::any_of(word.Oxunushlar.begin(), word.Oxunushlar.end(),
                     [&](const TSoz_SB& r) { return IntListdedir(r.IDler, id); });
}

bool enaz::IDCumlededir(std::int32_t id, const TCumle& words) {
  return std::any_of(words.begin(), words.end(),
                     [&](const TSoz& w) { return IDSBdedir(id, w); });
}

std::int32_t enaz::NextSerial() {
  SerialNo = vrn::checkedAdd(SerialNo, 1);
  return SerialNo;
}

// ---------------------------------------------------------------------------
// Array editing.

namespace {

// Menimset_TSoz into a fresh word: the copy with what a fresh word keeps of its own.
TSoz freshCopyOf(const TSoz& word) {
  // Equals Menimset_TSoz into a default TSoz: everything comes from `word` except the fields a
  // fresh word keeps.
  TSoz copy = word;
  TSoz fresh;
  keepOwnFields(copy, fresh);
  return copy;
}

}  // namespace

// The copy must be complete before push_back, because a reallocation would free `word` while it is
// still being read.
void enaz::AddWord(TCumle& words, const TSoz& word) {
  // Copy first: `word` may be an element of `words`.
  TSoz copy = freshCopyOf(word);
  words.push_back(std::move(copy));
}

void enaz::InsertWord(TCumle& words, const TSoz& word, int i) {
  // i may equal size() to append, which is why the range reported counts size() + 1 positions.
  if (i < 0 || static_cast<std::size_t>(i) > words.size()) vrn::throwRangeError(i, words.size() + 1);
  TSoz copy = freshCopyOf(word);
  words.insert(words.begin() + i, std::move(copy));
}

void enaz::InsertWords(TCumle& words, const TCumle& source, int i) {
  // Inserting into `words` would shift and reallocate the very elements being read, so a
  // self-insert goes through a copy.
  if (&words == &source) {
    const TCumle own = source;
    InsertWords(words, own, i);
    return;
  }
  // The last first, each at i, so that they stand in their order.
  for (std::size_t k = source.size(); k-- > 0;) InsertWord(words, source[k], i);
}

void enaz::DeleteWord(TCumle& words, int i) { eraseAt(words, i); }

// Removes exactly the words whose NeticeMetni is "#", such as those that setNoWord left behind.
void enaz::RemoveMarkedWords(TCumle& words) {
  std::erase_if(words, [](const TSoz& w) { return hasMarker(w, "#"); });
}

void enaz::AddReading(const TSoz_SB& reading, TSB& readings) {
  // The reading is copied before push_back, so it may be an element of `readings` itself.
  TSoz_SB copy;
  Menimset_TSoz_SB(copy, reading);
  readings.push_back(std::move(copy));
}

void enaz::AddReadingsOfWord(const TSoz& word, TSB& readings) {
  // Counted once: the word's own list may be the one that grows.
  const std::size_t count = word.Oxunushlar.size();
  // For example, when `readings` is the word's own two-reading list, exactly two copies are
  // appended, giving four; re-reading size() on each pass would never reach the end.
  for (std::size_t k = 0; k < count; ++k) AddReading(word.Oxunushlar[k], readings);
}

void enaz::InsertReading(const TSoz_SB& reading, TSB& readings, int i) {
  if (i < 0 || static_cast<std::size_t>(i) > readings.size())
    vrn::throwRangeError(i, readings.size() + 1);
  TSoz_SB copy;
  Menimset_TSoz_SB(copy, reading);
  readings.insert(readings.begin() + i, std::move(copy));
}

void enaz::InsertReadingsOfWord(const TSoz& word, TSB& readings, int i) {
  // Any index at or past the end appends instead of raising an error; only a negative index is
  // rejected.
  if (i >= 0 && static_cast<std::size_t>(i) >= readings.size()) {
    AddReadingsOfWord(word, readings);
    return;
  }
  if (i < 0) vrn::throwRangeError(i, readings.size());
  const TSB source = word.Oxunushlar;  // the word's list may be `readings` itself
  // Reading k goes to i + k, so the word's readings stand in their order starting at i: with i = 1
  // and two readings, they land at 1 and 2.
  for (std::size_t k = 0; k < source.size(); ++k)
    InsertReading(source[k], readings, i + static_cast<int>(k));
}

void enaz::PutReading(const TSoz_SB& reading, TSB& readings, int i, int shift) {
  if (shift < -1 || shift > 1)
    throw std::invalid_argument("PutReading: shift " + std::to_string(shift) +
                                " is none of -1, 0, +1");
  TSoz_SB added;
  Menimset_TSoz_SB(added, reading);
  // Everything taken from `old` (Reg, IDler) is read before the insert below, which may reallocate
  // and leave this reference dangling.
  const TSoz_SB& old = vrn::checkedAt(readings, i);
  // A word written in capitals stays so in every reading put beside it.
  if (old.QrfInf.Reg == rBoyuk) added.QrfInf.Reg = rBoyuk;
  if (shift == 0) {
    readings[i] = std::move(added);
    return;
  }
  // A reading put beside another takes its IDler; a replacement (shift 0) keeps the incoming
  // reading's own IDler.
  added.IDler = old.IDler;
  // With readings [X, Y] and i = 0, shift +1 gives [X, new, Y] and shift -1 gives [new, X, Y].
  const int d = shift > 0 ? i + 1 : i;
  readings.insert(readings.begin() + d, std::move(added));
}

void enaz::DeleteReading(TSB& readings, int i) { eraseAt(readings, i); }

void enaz::DeleteShekilchi(TShekilchiMassivi& suffixes, int i) { eraseAt(suffixes, i); }

void enaz::DeleteSintezShek(TSintezShekMassivi& list, int i) { eraseAt(list, i); }

void enaz::DeleteShekKod(TShekKodMassivi& list, int i) { eraseAt(list, i); }

void enaz::DeleteBudaqCumle(TBudaqCumleMassivi& clauses, int i) { eraseAt(clauses, i); }

bool enaz::DeleteSintezShekByText(TSintezShekMassivi& list, std::string_view text) {
  // Removes only the first entry whose Kod matches and reports whether one was found.
  const auto it =
      std::find_if(list.begin(), list.end(), [&](const TSintezShek& s) { return s.Kod == text; });
  if (it == list.end()) return false;
  list.erase(it);
  return true;
}

// ---------------------------------------------------------------------------
// Look-ups.

bool enaz::SBdeIDvar(const TSB& readings, std::int32_t id) {
  // Tests the reading's single ID field, not its IDler list.
  return std::any_of(readings.begin(), readings.end(),
                     [&](const TSoz_SB& r) { return r.ID == id; });
}

// Gives the first word in sentence order that holds a reading with this ID, or -1.
int enaz::SozuIDileTap(const TCumle& words, std::int32_t id) {
  for (std::size_t w = 0; w < words.size(); ++w)
    if (SBdeIDvar(words[w].Oxunushlar, id)) return static_cast<int>(w);
  return -1;
}

// Searches word by word and, inside each word, reading by reading, so the earliest match wins; on
// failure both outputs are set to -1.
bool enaz::IDileSBTap3(const TCumle& words, std::int32_t id, int& word, int& reading) {
  for (std::size_t w = 0; w < words.size(); ++w) {
    const TSB& readings = words[w].Oxunushlar;
    for (std::size_t r = 0; r < readings.size(); ++r) {
      if (!startsWithID(readings[r], id)) continue;
      word = static_cast<int>(w);
      reading = static_cast<int>(r);
      return true;
    }
  }
  word = -1;
  reading = -1;
  return false;
}

void enaz::IDileSBTap(std::int32_t id, const TCumle& words, std::array<std::int32_t, 4>& position) {
  int word = -1, reading = -1;
  IDileSBTap3(words, id, word, reading);
  // The first two entries are always 0, and the last two hold the word and reading, or -1 and -1.
  position = {0, 0, word, reading};
}

// The reading whose IDler starts with the row's ID, or -1.
int enaz::IDileSBTap2(const TSoz& word, const TBirleshme1& row) {
  for (std::size_t r = 0; r < word.Oxunushlar.size(); ++r)
    if (startsWithID(word.Oxunushlar[r], row.ID)) return static_cast<int>(r);
  return -1;
}

int enaz::SBdeEsasID(const TSoz& word, const TBirleshmeler& combinations) {
  try {
    const TSB& readings = word.Oxunushlar;
    if (readings.empty()) return -1;
    if (readings.size() == 1) return 0;
    // The first reading's last combination names the combination the word
    // stands in; the main reading is the one that combination was made from.
    const intarray& ids = readings.front().IDler;
    // For example, if the first reading's IDler is [7, 2], row 2 of Birleshmeler1 is taken; if its
    // ID is 40, the result is the first reading whose IDler starts with 40. An empty IDler gives
    // row -1, which is left to checkedAt's range check.
    const int row = ids.empty() ? -1 : ids.back();
    const std::int32_t id = vrn::checkedAt(combinations.Birleshmeler1, row).ID;
    for (std::size_t r = 0; r < readings.size(); ++r)
      if (startsWithID(readings[r], id)) return static_cast<int>(r);
    return -1;
  } catch (const std::exception& e) {
    // Any failure becomes -1 here, so callers cannot tell an error from a word with no main
    // reading.
    WriteLog(errorLine(u"SƏHV! SBdəƏsasID()", e.what()));
  } catch (...) {
    WriteLog(errorLine(u"SƏHV! SBdəƏsasID()", ""));
  }
  return -1;
}

void enaz::SBniSech(const TSoz& word, const TBirleshmeler& combinations, TSoz_SB& reading) {
  // No main reading leaves `reading` marked "#" rather than copying some other reading.
  const int r = SBdeEsasID(word, combinations);
  if (r < 0) {
    setNoReading(reading);
    return;
  }
  Menimset_TSoz_SB(reading, word.Oxunushlar[r]);
}

// The first reading whose code starts with "001", or -1.
int enaz::SBdeFel(const TSoz& word) {
  try {
    for (std::size_t r = 0; r < word.Oxunushlar.size(); ++r)
      if (KodBashlayir(word.Oxunushlar[r].KodInf.Kod, "001")) return static_cast<int>(r);
  } catch (const std::exception& e) {
    WriteLog(errorLine(u"SƏHV! SBdəFel()", e.what()));
  } catch (...) {
    WriteLog(errorLine(u"SƏHV! SBdəFel()", ""));
  }
  return -1;
}

// typeBits is a mask over the Tip values set by SBTipleriTap (1, 4, 8, 32): a mask of 12 matches
// Tip 4 or 8. With `first` set, the earliest match is returned, otherwise the last.
int enaz::SBdeIndeks(const TSB& readings, int typeBits, bool first) {
  int found = -1;
  for (std::size_t r = 0; r < readings.size(); ++r) {
    if ((readings[r].Tip & typeBits) == 0) continue;
    found = static_cast<int>(r);
    if (first) break;
  }
  return found;
}

std::string enaz::OmTipAdi(std::int32_t n) {
  // Looks up the row by n's decimal text and returns field 1; an empty string when Locate finds
  // nothing.
  if (!tblOmTipler.Locate(std::to_string(n))) return {};
  return tblOmTipler.FieldValue(1);
}

bool enaz::OrtaqMenaVar(const TSoz& word1, const TSoz& word2, const TBirleshmeler& combinations) {
  // Both words must have a main reading: -1 from SBdeEsasID goes straight to checkedAt.
  const TSoz_SB& main1 = vrn::checkedAt(word1.Oxunushlar, SBdeEsasID(word1, combinations));
  const TSoz_SB& main2 = vrn::checkedAt(word2.Oxunushlar, SBdeEsasID(word2, combinations));
  std::string first = vrn::Trim(main1.Kateqoriyalar);
  const std::string second = vrn::Trim(main2.Kateqoriyalar);
  if (first.empty() && second.empty()) return true;
  // Each token but the last is looked for with the blank after it, so a token
  // standing last in the second text matches only the first text's last token.
  for (long long blank = vrn::Pos(' ', first); blank > 0; blank = vrn::Pos(' ', first)) {
    // For example, with "ab cd" the blank is at 3, so the piece is "ab ", blank included. Matches
    // are substring matches in `second`, not whole-token comparisons.
    const std::string piece = vrn::Copy(first, 1, blank);
    if (vrn::Pos(piece, second) > 0) return true;
    vrn::Delete(first, 1, blank);
  }
  // Once all blanks are gone, the last token is looked for without a blank. For example, "a b"
  // against "x b": "a " is not found, and then "b" is.
  return vrn::Pos(first, second) > 0;
}

std::string enaz::ShexsNomresi(const TSoz_SB& reading) {
  struct PersonTag {
    std::string_view tag, digit;
  };
  // A list that holds "you" (hs2) is the plural you, like "we" (hs1) and "they"
  // (hs3). "s2c" is the plural you that agreement with a plural predicate gives
  // "you" (which also carries "s2t"), so it is tried before "s2t".
  static constexpr PersonTag kPersonTags[] = {{"hs1", "4"}, {"hs2", "5"}, {"hs3", "6"},
                                              {"s2c", "5"}, {"s1t", "1"}, {"s2t", "2"},
                                              {"s1c", "4"}, {"s3c", "6"}};
  // The first tag in table order that appears anywhere in Teqler wins: "hs1 s1t" gives "4". A
  // reading with none of the tags is third person, "3".
  for (const PersonTag& p : kPersonTags)
    if (Tapilir(reading.Teqler, p.tag)) return std::string(p.digit);
  return "3";
}

std::string enaz::ShexsNomresiSechilmish(const TSoz& word, const TBirleshmeler& combinations) {
  int r = SBdeEsasID(word, combinations);
  if (r < 0) {
    // Without a main reading, it falls back to the first reading of Tip 1, the plain type set by
    // SBTipleriTap.
    const auto it = std::find_if(word.Oxunushlar.begin(), word.Oxunushlar.end(),
                                 [](const TSoz_SB& x) { return x.Tip == 1; });
    if (it == word.Oxunushlar.end()) return "3";
    r = static_cast<int>(it - word.Oxunushlar.begin());
  }
  return ShexsNomresi(word.Oxunushlar[r]);
}

static const TCumle& partWords(const TCumle_2& sentence, int c, int p) {
  // Both indexes go through checkedAt, so a clause or part number out of range is caught here.
  return vrn::checkedAt(vrn::checkedAt(sentence.BudaqCumleler, c).Hisseler, p).Sozler;
}

bool enaz::MubtedaniTap(const TCumle_2& sentence, int c, int p, TSoz_SB& reading, int& word,
                        int& readingIndex) {
  const TCumle& words = partWords(sentence, c, p);
  // The first reading tagged "mub", in word order and then reading order, wins. On failure the
  // outputs become -1 and `reading` is marked "#".
  for (std::size_t w = 0; w < words.size(); ++w) {
    const TSB& readings = words[w].Oxunushlar;
    for (std::size_t r = 0; r < readings.size(); ++r) {
      if (!Tapilir(readings[r].Teqler, "mub")) continue;
      Menimset_TSoz_SB(reading, readings[r]);
      word = static_cast<int>(w);
      readingIndex = static_cast<int>(r);
      return true;
    }
  }
  word = -1;
  readingIndex = -1;
  setNoReading(reading);
  return false;
}

bool enaz::IsAttributeParticiple(const TCumle& words, int w) {
  // A word without a following word is never an attribute participle, since the test below needs
  // the code of word w + 1.
  if (w < 0 || static_cast<std::size_t>(w) + 1 >= words.size()) return false;
  const TSoz& word = words[static_cast<std::size_t>(w)];
  const std::string& code = word.KodInf.Kod;
  if (!KodBashlayir(code, "001921") && !KodBashlayir(code, "001922")) return false;
  if (!KodBashlayir(words[static_cast<std::size_t>(w) + 1].KodInf.Kod, "002")) return false;
  // The participle of a passive or a perfect is the predicate: after an auxiliary (or a
  // unit an auxiliary closes, "001120": "there has been a mistake"), or tagged "mcp"
  // ("are called prisoners").
  // An article on the participle opens a noun phrase after them too ("there is a
  // sleeping cat").
  const bool withArticle = !word.Oxunushlar.empty() && word.Oxunushlar[0].Artikl != 0;
  // Only an exact preceding code counts, and only when the participle's first reading has no
  // article.
  if (w >= 1 && !withArticle) {
    const std::string& before = words[static_cast<std::size_t>(w) - 1].KodInf.Kod;
    if (before == "001500" || before == "001120") return false;
  }
  // A word with no readings passes, because there is no tag to check.
  return word.Oxunushlar.empty() || !Tapilir(word.Oxunushlar[0].Teqler, "mcp");
}

bool enaz::NovbetiSozuTap(const TCumle_2& sentence, int c, int p, int start, int a, int& word,
                          int& readingIndex, const TSoz_SB*& reading) {
  const TCumle& words = partWords(sentence, c, p);
  const bool fromPreposition = start >= 0 && static_cast<std::size_t>(start) < words.size() &&
                               KodBashlayir(words[static_cast<std::size_t>(start)].KodInf.Kod, "007");
  word = -1;
  readingIndex = -1;
  reading = nullptr;
  // The scan starts just after `start` and goes forward only; long long keeps start + 1 from
  // overflowing.
  for (long long j = static_cast<long long>(start) + 1; j >= 0 && j < static_cast<long long>(words.size());
       ++j) {
    const std::string& code = words[j].KodInf.Kod;
    // A date or a clock time ("005001") is the object of a preposition before it
    // ("at 7:15": "saat 7:15-də"); other adverbs are passed over.
    if (KodBashlayir(code, "005") && !(code == "005001" && fromPreposition)) continue;
    if (KodBashlayir(code, "009")) continue;
    if (IsAttributeParticiple(words, static_cast<int>(j))) continue;
    if (KodBashlayir(code, "007")) {
      // A preposition is looked through only after a reading tagged "isx".
      const TSoz& from = vrn::checkedAt(words, start);
      if (Tapilir(vrn::checkedAt(from.Oxunushlar, a).Teqler, "isx")) continue;
      return false;
    }
    word = static_cast<int>(j);
    // The word is found even when it has no main reading: the result is then true, with
    // readingIndex -1 and `reading` left null.
    readingIndex = SBdeEsasID(words[j], sentence.Birleshmeler);
    if (readingIndex >= 0) reading = &words[j].Oxunushlar[readingIndex];
    return true;
  }
  return false;
}

bool enaz::NovbetiSozuTap(const TCumle_2& sentence, int c, int p, int start, int a, int& word,
                          int& readingIndex, TSoz_SB& reading) {
  // Marked "#" first, so a found word without a main reading hands back "#" together with true.
  setNoReading(reading);
  const TSoz_SB* found = nullptr;
  const bool result = NovbetiSozuTap(sentence, c, p, start, a, word, readingIndex, found);
  if (found != nullptr) Menimset_TSoz_SB(reading, *found);
  return result;
}

int enaz::CumledeIndexZerfsiz(const TCumle& words, int i, bool go, int step) {
  try {
    // A step of 0 would never leave an adverb at i.
    if (!go || step == 0) return i;
    const long long count = static_cast<long long>(words.size());
    // The loop stops before index 0, so the first word is never examined. For example, with codes
    // [001, 005, 005, 002], i = 1 and step 1 give 3, while i = 2 and step -1 pass 2 and 1 and then
    // return 2 unchanged.
    for (long long c = i; c >= 1 && c < count; c += step)
      if (!KodBashlayir(words[c].KodInf.Kod, "005")) return static_cast<int>(c);
  } catch (...) {
    WriteLog(u"Sehv. (CumledeIndexZerfsiz)");
  }
  return i;
}

bool enaz::KichikHerfleBashlamir(std::u16string_view text) {
  // Brackets and quotes are passed over, and the first other character decides. Only ASCII a–z
  // counts as small, and empty text or text made only of brackets gives true.
  for (char16_t ch : text) {
    if (vrn::MoterizelerVeDirnaqlar.find(ch) != std::u16string_view::npos) continue;
    return !(ch >= u'a' && ch <= u'z');
  }
  return true;
}

// ---------------------------------------------------------------------------
// Neighbour searches.

bool enaz::SozuGotur(const TCumle& words, int i, int d, TSoz& word) {
  int index = -1;
  // The found index is thrown away.
  return SozuGoturIndex(words, i, d, index, word);
}

bool enaz::SozuGoturIndex(const TCumle& words, int i, int d, int& index, TSoz& word) {
  // Summed in long long so that i + d cannot overflow int. When the word is not found, `index` is
  // left as it was and `word` is marked "#".
  const long long j = static_cast<long long>(i) + d;
  if (j < 0 || j >= static_cast<long long>(words.size())) {
    setNoWord(word);
    return false;
  }
  Menimset_TSoz(word, words[j]);
  index = static_cast<int>(j);
  return true;
}

bool enaz::QonshuSozuTap(const TCumle& words, int i, int n, const stringarray& skip, int& index,
                         TSoz& word) {
  // Marked words are not passed over here; only the codes in `skip` are.
  return QonshuSozuTapAt(words, i, n, skip, false, index, word);
}

bool enaz::QonshuSozuTap2(const TCumle& words, int i, int n, const stringarray& skip, TSoz& word) {
  int index = -1;
  return QonshuSozuTapAt(words, i, n, skip, false, index, word);
}

bool enaz::QonshuSozuTapAt(const TCumle& words, int i, int n, const stringarray& skip,
                           bool skipMarked, int& index, TSoz& word) {
  // index is -1 when there is no such neighbour, and `word` is then marked "#".
  index = neighbourIndex(words, i, n, skip, skipMarked);
  if (index < 0) {
    setNoWord(word);
    return false;
  }
  Menimset_TSoz(word, words[static_cast<std::size_t>(index)]);
  return true;
}

int enaz::neighbourIndex(const TCumle& words, int i, int n, const stringarray& skip, bool skipMarked) {
  const long long count = static_cast<long long>(words.size());
  // n = 0 returns i itself, provided it is in range.
  if (n == 0) return i < 0 || i >= count ? -1 : i;
  const int step = n > 0 ? 1 : -1;
  long long remaining = n > 0 ? static_cast<long long>(n) : -static_cast<long long>(n);
  // Steps toward the sign of n and counts only words that are not skipped. For example, with codes
  // [001, 005, 002, 003], i = 0, n = 2 and skip {"005"}: 1 is skipped, 2 is the first counted and
  // 3 the second, so 3 is returned.
  for (long long j = static_cast<long long>(i) + step; j >= 0 && j < count; j += step) {
    const TSoz& candidate = words[static_cast<std::size_t>(j)];
    if (skipMarked && hasMarker(candidate, "@")) continue;
    if (KodSiyahidaBashlayir(candidate.KodInf.Kod, skip)) continue;
    if (--remaining > 0) continue;
    return static_cast<int>(j);
  }
  return -1;
}

// Moves (w, r) one place along the flat sequence of all readings of all words;
// false when the sequence ends.
static bool stepReading(const TCumle& words, int& w, int& r, int direction) {
  // w and r must already name a reading. Words with no readings are stepped over in both
  // directions, and only the sign of `direction` is used.
  if (direction > 0) {
    if (static_cast<std::size_t>(r) + 1 < words[w].Oxunushlar.size()) {
      ++r;
      return true;
    }
    for (std::size_t next = static_cast<std::size_t>(w) + 1; next < words.size(); ++next) {
      if (words[next].Oxunushlar.empty()) continue;
      w = static_cast<int>(next);
      r = 0;
      return true;
    }
    return false;
  }
  if (r > 0) {
    --r;
    return true;
  }
  for (int prev = w - 1; prev >= 0; --prev) {
    if (words[prev].Oxunushlar.empty()) continue;
    w = prev;
    r = static_cast<int>(words[prev].Oxunushlar.size()) - 1;
    return true;
  }
  return false;
}

// Hands out the reading at (w, r) when `found`, else none: -1, -1 and an empty reading.
static bool handOutReading(const enaz::TCumle& words, bool found, int w, int r, int& w2, int& r2,
                           enaz::TSoz_SB& reading) {
  if (!found) {
    w2 = -1;
    r2 = -1;
    setNoReading(reading);
    return false;
  }
  enaz::Menimset_TSoz_SB(reading, words[w].Oxunushlar[r]);
  w2 = w;
  r2 = r;
  return true;
}

bool enaz::SBniGotur(const TCumle& words, int w, int r, int d, int& w2, int& r2, TSoz_SB& reading) {
  // Called only to reject a starting position that names no reading.
  vrn::checkedAt(vrn::checkedAt(words, w).Oxunushlar, r);
  long long remaining = d >= 0 ? static_cast<long long>(d) : -static_cast<long long>(d);
  // Takes |d| single steps across the flat list, so d = 0 hands out the start reading. For
  // example, with words of 2 and 3 readings, (0, 1) and d = 2 go to (1, 0) and then (1, 1).
  for (; remaining > 0; --remaining)
    if (!stepReading(words, w, r, d)) return handOutReading(words, false, w, r, w2, r2, reading);
  return handOutReading(words, true, w, r, w2, r2, reading);
}

bool enaz::SBniGotur2(const TCumle& words, int w, int r, int d, TSoz_SB& reading) {
  int w2 = -1, r2 = -1;
  return SBniGotur(words, w, r, d, w2, r2, reading);
}

bool enaz::QonshuSBniTap(const TCumle& words, int w, int r, int n, int& w2, int& r2,
                         const stringarray& skip, TSoz_SB& reading) {
  vrn::checkedAt(vrn::checkedAt(words, w).Oxunushlar, r);
  long long remaining = n >= 0 ? static_cast<long long>(n) : -static_cast<long long>(n);
  // n = 0 counts as found at once and hands out the start reading.
  bool found = remaining == 0;
  while (!found && stepReading(words, w, r, n)) {
    const TSoz_SB& candidate = words[w].Oxunushlar[r];
    if (KodSiyahidaBashlayir(candidate.KodInf.Kod, skip)) {
      // An unsettled homonym may not be what its code says: do not look past it.
      if (candidate.OmTip != 0) break;
      continue;
    }
    // Only readings not in `skip` count toward n.
    found = --remaining == 0;
  }
  return handOutReading(words, found, w, r, w2, r2, reading);
}

// ---------------------------------------------------------------------------
// Code classes.

namespace {

// PartAtSeparator(line, true) without a copy: the text before the first full stop,
// trimmed, or the whole line when it has none.
std::u16string_view keyOfClassLine(std::u16string_view line) {
  // For example, u" 004 . x" gives u"004": the text before the first full stop, with blanks and
  // control characters trimmed from both ends.
  const std::size_t p = line.find(u'.');
  if (p == std::u16string_view::npos) return line;
  std::u16string_view key = line.substr(0, p);
  while (!key.empty() && vrn::isBlankOrControl(key.front())) key.remove_prefix(1);
  while (!key.empty() && vrn::isBlankOrControl(key.back())) key.remove_suffix(1);
  return key;
}

}  // namespace

int enaz::KodSinfiniTap(std::string_view code) {
  // Returns -1 until CodeClassList has been filled.
  if (!CodeClassList) return -1;
  // The code is widened with AzToWide so that it compares exactly against the wide keys; there is
  // no prefix matching at this step.
  const std::u16string key = vrn::AzToWide(code);
  const std::vector<std::u16string>& lines = *CodeClassList;
  for (std::size_t i = 0; i < lines.size(); ++i)
    if (keyOfClassLine(lines[i]) == key) return static_cast<int>(i);
  return -1;
}

int enaz::KodSinfiIndeksi(std::string_view code) {
  // Tries the whole code, then its first six characters, then its first three: "001921x" tries
  // "001921x", "001921" and finally "001". A code of exactly six or three characters skips the
  // shortening step that would repeat it.
  int n = KodSinfiniTap(code);
  if (n == -1 && code.size() > 6) n = KodSinfiniTap(code.substr(0, 6));
  if (n == -1 && code.size() > 3) {
    std::string_view head = code.substr(0, 3);
    // Class "011" words are placed in the class of "004" by their longer codes.
    if (head == "011") head = "004";
    n = KodSinfiniTap(head);
  }
  return n;
}

void enaz::KodSinfiniQoy(std::string_view code, std::string& bits) {
  // A code with no class leaves `bits` untouched.
  const int n = KodSinfiIndeksi(code);
  if (n == -1) return;
  // Position n + 1 is the same one that KodSinfiVar reads. `bits` must already be long enough,
  // since it is never lengthened here.
  vrn::checkedChar(bits, n + 1) = '1';
}

bool enaz::KodSinfiVar(std::string_view code, std::string_view bits) {
  if (code.empty() || bits.empty()) return false;
  const int n = KodSinfiIndeksi(code);
  if (n == -1) return false;
  return vrn::checkedChar(bits, n + 1) == '1';
}

// The number of classes set, since each class occupies one '1'.
int enaz::KodSinfiSayi(std::string_view bits) {
  return static_cast<int>(std::count(bits.begin(), bits.end(), '1'));
}

// ---------------------------------------------------------------------------
// Letter case.

static bool isAllSmall(std::string_view s) { return vrn::LowerCaseAz(s) == s; }
// Both tests compare with a case-mapped copy, so text that the mapping leaves unchanged, such as
// digits alone, passes both.
static bool isAllCapital(std::string_view s) { return vrn::UpperCaseAz(s) == s; }

// Capital first letter, the rest small.
static std::string capitalised(std::string_view s) {
  // Only the first byte of `s` is upper-cased; an empty `s` gives an empty result.
  return vrn::UpperCaseAz(s.substr(0, 1)) + vrn::LowerCaseAz(s.substr(std::min<std::size_t>(1, s.size())));
}

TReg enaz::SozunReqi(std::string_view word) {
  // Checked in this order: "Baku" gives rBkicik, "BaKu" gives rSerbest, "BAKU" gives rBoyuk, and
  // "1ab" already equals its lower case, so it gives rKicik.
  if (word.empty()) return rNamelum;
  if (word.size() == 1) return rSerbest;
  if (isAllSmall(word)) return rKicik;
  if (isAllCapital(word)) return rBoyuk;
  if (!isAllCapital(word.substr(0, 1))) return rSerbest;
  return isAllSmall(word.substr(1)) ? rBkicik : rSerbest;
}

TReg enaz::IfadeninReqi(std::string_view phrase) {
  if (phrase.empty()) return rSerbest;
  // Text with no blank is classed as a single word.
  if (phrase.find(' ') == std::string_view::npos) return SozunReqi(phrase);
  stringarray pieces;
  vrn::SplitString(phrase, ' ', pieces);
  if (pieces.size() < 2) return rSerbest;
  std::vector<TReg> classes;
  // Every word must share the pattern: "NEW YORK" gives rBoyuk, "New York" gives rBkicikBkicik and
  // "New york" gives rBkicik, while "A Cat" gives rSerbest, because a one-letter word is rSerbest.
  for (const std::string& piece : pieces) classes.push_back(SozunReqi(piece));
  const auto all = [&](std::size_t from, TReg reg) {
    return std::all_of(classes.begin() + from, classes.end(), [&](TReg c) { return c == reg; });
  };
  if (all(0, rBoyuk)) return rBoyuk;
  if (all(0, rBkicik)) return rBkicikBkicik;
  if (classes.front() == rBkicik && all(1, rKicik)) return rBkicik;
  return rSerbest;
}

void enaz::ReqiTetbiqEt(std::string& text, TReg reg) {
  switch (reg) {
    case rBoyuk:
      // A text already starting with two capitals keeps its own spelling.
      if (!isAllCapital(std::string_view(text).substr(0, 2))) text = vrn::UpperCaseAz(text);
      return;
    case rBkicik:
      // Only all-small text is changed: "new york" becomes "New york", and text that already has a
      // capital is left alone.
      if (isAllSmall(text)) text = capitalised(text);
      return;
    case rBkicikBkicik: {
      if (!isAllSmall(text)) return;
      stringarray pieces;
      // The words are rejoined with single blanks, so "new york" becomes "New York".
      vrn::SplitString(text, ' ', pieces);
      std::string joined;
      for (std::size_t i = 0; i < pieces.size(); ++i) {
        if (i > 0) joined += ' ';
        joined += capitalised(pieces[i]);
      }
      text = std::move(joined);
      return;
    }
    case rNamelum:
    case rSerbest:
    case rKicik:
      return;
  }
}

// ---------------------------------------------------------------------------
// Other.

void enaz::SBTipleriTap(TCumle& words) {
  try {
    for (TSoz& word : words) {
      for (TSoz_SB& reading : word.Oxunushlar) {
        // The tests go in order and the first one that matches sets the type, so a "007" code
        // gives 4 even when the reading is tagged "fek". The values are the bits that SBdeIndeks
        // masks.
        if (KodBashlayir(reading.KodInf.Kod, "007"))
          reading.Tip = 4;
        else if (Tapilir(reading.Teqler, "fek"))
          reading.Tip = 8;
        else if (Tapilir(reading.Teqler, "fem"))
          reading.Tip = 32;
        else
          reading.Tip = 1;
      }
    }
  } catch (...) {
    WriteLog(u"SƏHV! (SBTipləri tap)");
  }
}

void enaz::BirSozlereCevir(const TSoz& word, TBirSoz& list) {
  // Cleared first, then filled with one entry per reading, in order.
  list.clear();
  for (const TSoz_SB& reading : word.Oxunushlar)
    list.push_back({reading.EnMetn, reading.SechilmishMena, reading.IDler});
}

void enaz::CumleCedveli(const TCumle& words, stringtable& table) {
  table.clear();
  for (const TSoz& word : words) {
    const TSB& readings = word.Oxunushlar;
    stringarray row(4);
    // Column 0 is the word with the punctuation of its last reading appended; columns 2 and 3 stay
    // empty when the first reading has no tags or categories.
    row[0] = word.Metn + (readings.empty() ? std::string() : readings.back().Durgu);
    row[1] = word.KodInf.Kod;
    if (!readings.empty() && !readings.front().Teqler.empty())
      row[2] = "[" + readings.front().Teqler + "]";
    if (!readings.empty() && !readings.front().Kateqoriyalar.empty())
      row[3] = "{" + readings.front().Kateqoriyalar + "}";
    table.push_back(std::move(row));
  }
}

void enaz::CumleniGoster(const TCumle_2& sentence, const std::u16string& text,
                         const std::u16string& stage) {
  // Passes vrn::CallbackOwner as the owner; DebugShowSentence as defined here ignores all its
  // arguments.
  DebugShowSentence(vrn::CallbackOwner, sentence, text, stage);
}
