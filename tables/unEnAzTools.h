// The records the English to Azerbaijani stages hand on to each other, and the
// small routines every stage uses on them.
//
// A sentence under translation is one tree of plain records: the sentence
// (TCumle_2) holds its words (TCumle), each word its dictionary readings (TSB),
// each reading its Azerbaijani meanings, suffixes and graphematic information.
// Records are values: copying one copies everything inside it. The Menimset_
// routines are the copies the stages ask for by name; a few of them keep some of
// the destination's fields on purpose (listed with each routine). They copy the
// whole record and then put back what the destination keeps, so a field added to a
// record later is copied too.
//
// Deep copies throughout. In the records' first form a plain assignment of a record
// shares the arrays inside it, and Menimset_TCumle_2 shares the words of each
// fixed-expression group (QSSBler) with its source. Here no copy shares anything:
// a stage copies a record to change one side without the other, and a shared array
// would let a change made through the copy show in the source (and go with it when
// the source is freed). Contents at the moment of the copy are the same either way.
//
// All strings are 8-bit engine text (the letter form of unEnAzTools2.h) unless
// they are std::u16string. Integer fields start at 0, as in a freshly grown
// array; a stage that means "none" (-1) writes it.
#pragma once

#include "tables/unEnAzTools2.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vrn {
class TCommonTable;
}

namespace enaz {

using vrn::intarray;
using vrn::intmatris;
using vrn::stringarray;
using vrn::stringtable;

// ---------------------------------------------------------------------------
// Letter-case classes of a source word or phrase, applied again to its
// translation. Stored in one byte.
enum TReg : std::uint8_t {
  rNamelum = 0,       // no class: an empty word
  rSerbest = 1,       // free: no rule applies (one letter, mixed case)
  rKicik = 2,         // all small letters, or no letters at all
  rBoyuk = 3,         // all capitals
  rBkicik = 4,        // capital first letter, the rest small
  rBkicikBkicik = 5,  // a phrase whose every word is capitalised
};

// ---------------------------------------------------------------------------
// Codes.

// The grammatical code of a word or reading.
struct TKod {
  std::int32_t KodId = 0;     // dictionary entry whose meanings belong to the reading
  std::string Kod;            // digit string; its first three digits give the word class
  std::string SinifSetri;     // 25 characters "0"/"1", one per line of CodeClassList
  std::string KodSutunlari1;  // texts of the code rows, joined
  std::string KodSutunlari2;  // further texts of the code rows, joined
  bool operator==(const TKod&) const = default;
};

// One row of the code table of a reading.
struct TKodSetri {
  std::int32_t SetirNomresi = 0;
  std::string Sutun1;
  std::string Sutun2;
  std::string Sutun3;
  double Ceki = 0;  // weight
  double Pay = 0;   // share of the row in percent (filled by the frequency condition)
  bool operator==(const TKodSetri&) const = default;
};
// The code rows of a reading. The array stands for a record whose only field it
// would be, so rows read as KodSetirleri[i].
using TKodlar = std::vector<TKodSetri>;

// ---------------------------------------------------------------------------
// Graphematic information around a word, reading, clause or sentence.

struct Quotation {
  std::string AchanDirnaq;     // opening quote
  std::string BaglayanDirnaq;  // closing quote
  std::uint8_t Bayraq = 0;     // 1 quoted by itself; 2 opens a quotation closing at word Eded
  std::int32_t Eded = 0;
  std::string DirnaqMetni;  // text of a quoted fragment, translated on its own
  bool operator==(const Quotation&) const = default;
};

struct Wrapping {
  std::string AchanMoterize;     // opening bracket
  std::string BaglayanMoterize;  // closing bracket
  std::string OnMetn;            // text placed before the word
  std::string ArxaMetn;          // text placed after the word
  bool operator==(const Wrapping&) const = default;
};

struct TQrfInf {
  std::string Metn1;  // moves together with the reading's Durgu
  std::string Metn2;
  std::string Metn3;
  Quotation Dirnaq;
  Wrapping Sarghi;
  TReg Reg = rNamelum;  // letter-case class of the source
  std::uint8_t CumleSerhedi = 0;  // clause-boundary mark
  bool operator==(const TQrfInf&) const = default;
};

// ---------------------------------------------------------------------------
// Meanings and suffixes.

// One suffix.
struct TShekilchi {
  std::string Shek;   // surface form
  std::string Kod;    // suffix code
  std::string Metn3;  // source of the suffix
  std::string Metn4;  // its column
  std::string Isare;  // category; "x" marks the predicate's person suffix
  std::int32_t Nomre = 0;       // priority
  std::uint8_t Bayraq1 = 0;     // suffix type
  std::uint8_t Bayraq2 = 0;     // number of variants
  bool operator==(const TShekilchi&) const = default;
};
using TShekilchiMassivi = std::vector<TShekilchi>;

// A suffix code of a meaning's code list.
struct TShekKod {
  std::string Shek;  // the suffix code itself
  std::string Kod;   // mark of the list or step it came from
  std::int32_t Yer = 0;  // slot
  bool operator==(const TShekKod&) const = default;
};
using TShekKodMassivi = std::vector<TShekKod>;

// A suffix code to be synthesised.
struct TSintezShek {
  std::string Kod;
  std::string Metn;
  bool operator==(const TSintezShek&) const = default;
};
using TSintezShekMassivi = std::vector<TSintezShek>;

// The three ordered suffix-code lists of a meaning.
struct SuffixLists {
  TSintezShekMassivi Evvel;  // before the stem
  TSintezShekMassivi Oz;     // its own
  TSintezShekMassivi Sonra;  // after
  bool operator==(const SuffixLists&) const = default;
};

// One Azerbaijani meaning of a reading.
struct TMenaSozAz {
  std::string Shert;     // condition under which the meaning applies
  std::string AzSoz;     // the Azerbaijani word, worked on by synthesis
  std::string AzSozIlk;  // the word as fetched from the table
  std::string Metn;
  TShekKodMassivi ShekKodlar;
  TShekilchiMassivi Shekilchiler;
  std::uint8_t Bayraq1 = 0;
  std::int32_t Sira = 0;      // order among the reading's meanings
  std::uint8_t Bayraq2 = 0;   // morphonological type
  SuffixLists Shekler;
  bool operator==(const TMenaSozAz&) const = default;
};

// ---------------------------------------------------------------------------
// Words and readings.

// One English form of a word.
struct TSoz_en {
  std::string Kok;    // stem
  std::string Forma;  // surface form
  std::string Metn3;
  std::string Metn4;
  std::string Durgu;  // following punctuation
  bool operator==(const TSoz_en&) const = default;
};
using TCumle_en = std::vector<TSoz_en>;

// One English suffix.
struct TShekEn {
  std::string Kod;
  std::uint8_t Bayraq = 0;
  bool operator==(const TShekEn&) const = default;
};

// One dictionary reading of a word.
struct TSoz_SB {
  std::int32_t ID = 0;
  std::int32_t Nomre = 0;  // entry number in its dictionary
  TKod KodInf;
  TKodlar KodSetirleri;
  std::string Metn;
  std::string EnMetn;  // the English word as looked up
  std::string Metn3;   // stands as the meaning when there is no dictionary entry
  std::string Kok2;
  std::string Kok;
  std::string SechilmishMena;  // "#" in a search result that holds no reading
  std::string ElaveMetn1;
  std::string ElaveMetn2;
  std::string ElaveMetn3;
  std::string ElaveMetn4;
  std::string ElaveMetn5;
  std::string ShexsMetni;
  std::string Durgu;  // punctuation after the word
  std::uint8_t Bayraq1 = 0;
  std::int32_t OmTip = 0;    // homonym type (0 settled)
  std::uint8_t Artikl = 0;   // 0 none, 1 indefinite, 2 definite
  std::uint8_t Tip = 0;      // 1, 4, 8 or 32 (SBTipleriTap); 16 added by synthesis
  TShekilchiMassivi Shekilchiler;
  std::vector<TShekEn> EnShekilchiler;
  std::uint8_t Bayraq2 = 0;
  std::int32_t HemcinsQrup = 0;
  std::int32_t Eded1 = 0;
  std::int32_t Eded2 = 0;
  std::uint8_t Bayraq3 = 0;
  std::string Teqler;         // blank-separated three-letter tags
  std::string Kateqoriyalar;  // blank-separated category tokens
  std::int32_t Nov = 0;       // 0 word, 1 word combination, 2 fixed expression
  std::vector<TMenaSozAz> Menalar;
  intarray IDler;  // element 0 its own entry, then rows of Birleshmeler1
  std::int32_t QSSBIndeksi = 0;
  std::int32_t DestIndeksi = 0;
  TQrfInf QrfInf;
  bool operator==(const TSoz_SB&) const = default;
};
using TSB = std::vector<TSoz_SB>;

// One word of a sentence or clause.
struct TSoz {
  std::int32_t Nomre = 0;          // serial number (NextSerial)
  std::int32_t GirishNomresi = 0;  // entry number of the word
  TKod KodInf;
  std::uint8_t Bayraq1 = 0;
  std::string Metn;         // source text
  std::string NeticeMetni;  // result text; "#" an empty slot, "@" skipped by searches
  std::string Metn2;
  std::string Metn3;
  std::string SadeKod;  // simplified code
  std::string ShexsMetni;
  std::uint8_t Bayraq2 = 0;
  std::int32_t HemcinsQrup = 0;
  std::int32_t HemcinsTeref = 0;
  std::int32_t HemcinsUzv = 0;
  std::uint8_t Bayraq3 = 0;
  TSB Oxunushlar;
  TSB Oxunushlar2;
  TCumle_en EnFormalar;
  intarray Indeksler;  // rows of Birleshmeler2 the word belongs to
  bool operator==(const TSoz&) const = default;
};
using TCumle = std::vector<TSoz>;
using TCumleMassivi = std::vector<TCumle>;

// ---------------------------------------------------------------------------
// Clauses and sentences.

// Template information of a clause part.
struct TShablonInf {
  std::int32_t XeberYeri = 0;    // word index of the predicate
  std::int32_t MubtedaYeri = 0;  // word index of the subject
  std::int32_t Eded3 = 0;
  intarray Sira1;
  intarray Sira2;
  intarray Sira3;
  intarray Sira4;
  intarray Sira5;
  intarray Sira6;
  intarray Sira7;
  std::string Metn1;
  std::string Metn2;
  std::int32_t Eded4 = 0;  // row of the single phrase left after chunking
  bool operator==(const TShablonInf&) const = default;
};

// A clause part.
struct THCumle {
  TCumle Sozler;
  TShablonInf Shablon;
  bool operator==(const THCumle&) const = default;
};
using THCumleMassivi = std::vector<THCumle>;

// A branch clause.
struct TBudaqCumle {
  THCumleMassivi Hisseler;
  std::int32_t Eded1 = 0;
  std::int32_t Eded2 = 0;
  std::int32_t Eded3 = 0;
  std::int32_t Eded4 = 0;
  std::int32_t Eded5 = 0;
  TCumle Sozler;
  TSoz BashSoz;  // head word
  std::string Durgu;
  std::string Tip;  // clause-type tags
  std::int32_t Eded6 = 0;
  std::int32_t Eded7 = 0;
  TQrfInf QrfInf;
  bool operator==(const TBudaqCumle&) const = default;
};
using TBudaqCumleMassivi = std::vector<TBudaqCumle>;

// Homogeneous members: a group has sides, a side has members.
struct TUzv {
  std::int32_t Indeks = 0;  // the word's index
  TSoz Soz;
  bool operator==(const TUzv&) const = default;
};
using TUzvMassiv = std::vector<TUzv>;

struct TTeref {
  TUzvMassiv Uzvler;
  TSoz Soz;
  bool operator==(const TTeref&) const = default;
};
using TTerefMassiv = std::vector<TTeref>;

struct THemcinsUzvler {
  TTerefMassiv Terefler;
  std::int32_t Eded1 = 0;  // parent group
  std::int32_t Eded2 = 0;  // Nomre of the word standing for the group in its parent
  std::int32_t Eded3 = 0;
  std::int32_t Eded4 = 0;
  bool operator==(const THemcinsUzvler&) const = default;
};
using THemcinsUzvlerMassivi = std::vector<THemcinsUzvler>;

// One word combination found in a sentence.
struct TBirleshme1 {
  std::int32_t Qayda = 0;  // rule or table row
  std::int32_t Eded2 = 0;
  std::int32_t Nov = 0;  // combination type
  std::string Kod;
  std::string Metn;
  std::int32_t SolIndeks = 0;  // left node
  std::int32_t SagIndeks = 0;  // right node
  std::int32_t ID = 0;         // the id readings carry in their IDler
  bool operator==(const TBirleshme1&) const = default;
};
using TBirleshmeler1 = std::vector<TBirleshme1>;

// One row of the phrase tree of a clause part.
struct TBirleshme2 {
  std::int32_t Nov = 0;      // 0 leaf; else the kind of phrase built (50, 60, 70, 100)
  intarray Uzvler;           // member rows, left to right
  std::int32_t BashUzv = 0;  // head: a leaf's word Nomre, -1 for the clause node
  std::int32_t Bayraq = 0;
  bool operator==(const TBirleshme2&) const = default;
};
using TBirleshmeler2 = std::vector<TBirleshme2>;

struct TBirleshmeler {
  TBirleshmeler1 Birleshmeler1;
  TBirleshmeler2 Birleshmeler2;
  bool operator==(const TBirleshmeler&) const = default;
};

// One fixed-expression group.
struct TQSSB {
  std::vector<TSoz> Sozler;
  std::string Metn;
  bool operator==(const TQSSB&) const = default;
};
using TQSSBar = std::vector<TQSSB>;

// A whole sentence under translation.
struct TCumle_2 {
  TCumle Sozler;
  TBudaqCumleMassivi BudaqCumleler;
  THemcinsUzvlerMassivi HemcinsUzvler;
  TBirleshmeler Birleshmeler;
  TQSSBar QSSBler;
  TQrfInf QrfInf;
  std::string SonIsare;  // end mark
  bool operator==(const TCumle_2&) const = default;
};

// ---------------------------------------------------------------------------
// Further records and arrays of single stages.

// One candidate pair of coordinated parts of a sentence.
struct TVariantlar {
  std::int32_t BashIndeks = 0;
  std::int32_t SonIndeks = 0;
  std::int32_t BolguIndeks = 0;
  std::int32_t SolSonIndeks = 0;
  std::int32_t FelBayragi = 0;
  std::string Metn;
  bool Baglayici = false;
  TCumle SolHisse;
  TCumle SagHisse;
  bool Qebul = false;
  bool operator==(const TVariantlar&) const = default;
};
using TVariantlarMassivi = std::vector<TVariantlar>;

// An item of the folding of simplified codes.
struct TTerkib {
  std::string Kod;     // the code
  std::string Kodlar;  // the folded codes
  std::int32_t Say = 0;  // the folded count
  bool operator==(const TTerkib&) const = default;
};
using TTerkibler = std::vector<TTerkib>;

// One apposition segment.
struct TAppBoard {
  std::int32_t BashIndeks = 0;  // start word in the compressed copy
  std::int32_t SonIndeks = 0;   // end word
  // The extract flag and the drop-comma flag, one byte each, share this integer.
  std::int32_t Bayraqlar = 0;
  std::string Tip;  // type tag; empty when untyped
  std::int32_t BashID = 0;  // ID of the first reading of the first word
  std::int32_t SonID = 0;   // ID of the last reading of the last word
  bool operator==(const TAppBoard&) const = default;
};
using TAppBoards = std::vector<TAppBoard>;

// One reading as BirSozlereCevir lists it.
struct BirSozEntry {
  std::string EnMetn;
  std::string SechilmishMena;
  intarray IDler;
  bool operator==(const BirSozEntry&) const = default;
};
using TBirSoz = std::vector<BirSozEntry>;

using TCumelSerhedler = std::vector<std::pair<std::int32_t, std::int32_t>>;
using THemcSilElametTipArray = std::vector<std::pair<std::int32_t, std::int32_t>>;
// Arguments of a rule condition, each held as text.
using TVariantArray = stringarray;
using TWideStringArray = std::vector<std::u16string>;

// ---------------------------------------------------------------------------
// The debug log: lines that the stages append while logging is on. Nothing in
// the program reads it, so it keeps only the latest lines and cannot grow
// without bound over a long session.
class DebugLogList {
public:
  static constexpr std::size_t kDefaultMaxLines = 10000;

  explicit DebugLogList(std::size_t maxLines = kDefaultMaxLines);

  // Appends a line, dropping the oldest when the list is full.
  void Add(std::u16string line);
  void Clear() { lines_.clear(); }
  std::size_t Count() const { return lines_.size(); }
  const std::u16string& operator[](std::size_t i) const { return lines_.at(i); }
  std::size_t maxLines() const { return maxLines_; }

private:
  std::deque<std::u16string> lines_;
  std::size_t maxLines_;
};

// ---------------------------------------------------------------------------
// Shared globals of the English to Azerbaijani engine.

// Follow a word that has several translations with the others in parentheses.
extern bool ShowVariants;
// The debug log; absent until the English to Azerbaijani data create it.
extern std::optional<DebugLogList> DebugLog;
// WriteLog writes only while this is on; on from the start.
extern bool DebugLogOn;
// Class codes that neighbour searches skip.
extern stringarray AtlananKodlar;
// The counter behind NextSerial.
extern std::int32_t SerialNo;
// Number of homogeneous groups of the sentence in hand.
extern std::int32_t HemcinsUzvlerSayi;
// Index errors of the sentence in hand, for the debug error hook.
extern std::u16string SBdeIndeksErrorText;
// The data folder of the direction, set once at start-up.
extern std::string EnAzDataFolder;
// Apposition board of the sentence in hand.
extern TAppBoards AppBoards;
// Numbers of the words whose trailing comma homogeneous-member detection took away.
extern intarray VergulluSozIdleri;
// Working copy of the clause words that the simple-sentence splitter cuts.
extern TCumle BolunenCumle;
// The homonym-type names (field 0 the type number, field 1 its name). Opened
// and freed by the English to Azerbaijani loader.
extern vrn::TCommonTable tblOmTipler;

// The code-class list: lines "key. filler"; a class's line number is its
// position in TKod::SinifSetri. Absent until the English to Azerbaijani data
// build it (from codeClassLines()).
extern std::optional<std::vector<std::u16string>> CodeClassList;

// The keys of the 17 lines of the code-class list, in line order. Lines 12 and
// 13 repeat earlier keys, so no search ever returns them.
inline constexpr std::array<std::string_view, 17> kCodeClassKeys = {
    "001000", "002",    "003",    "004",    "005",       "006",       "007", "008", "001901",
    "001910", "001921", "001922", "002",    "004",       "001000010", "001000086", "011"};

// The 17 lines of the code-class list, each key + ". aaa".
std::vector<std::u16string> codeClassLines();

// ---------------------------------------------------------------------------
// Debug log and debug hooks.

// Appends `text` to the debug log while DebugLogOn is set and the log exists.
void WriteLog(std::u16string_view text);
// Appends `text` whatever DebugLogOn says (the stages that write to the list
// directly); nothing when the log does not exist.
void appendToDebugLog(std::u16string_view text);
// The sentence-display hook of the debugging shell; it has no effect.
void DebugShowSentence(void* owner, const TCumle_2& sentence, const std::u16string& text,
                       const std::u16string& stage);

// ---------------------------------------------------------------------------
// Copies. Each overwrites the destination.

// Every field except EnFormalar, which keeps the destination's value.
void Menimset_TSoz(TSoz& destination, const TSoz& source);
void Menimset_TSoz_SB(TSoz_SB& destination, const TSoz_SB& source);
void Menimset_TMenaSozAz(TMenaSozAz& destination, const TMenaSozAz& source);
void Menimset_TShekilchi(TShekilchi& destination, const TShekilchi& source);
void Menimset_TSintezShek(TSintezShek& destination, const TSintezShek& source);
void Menimset_TShekKod(TShekKod& destination, const TShekKod& source);
// Every field except Metn3 and CumleSerhedi, which keep the destination's values.
void Menimset_TQrfInf(TQrfInf& destination, const TQrfInf& source);
// Of the seven sequences only Sira1, Sira3 and Sira4; the others keep the destination's.
void Menimset_TShablonInf(TShablonInf& destination, const TShablonInf& source);
// Empties the destination and appends every word with AddWord.
void Menimset_TCumle(TCumle& destination, const TCumle& source);
void Menimset_TBudaqCumle(TBudaqCumle& destination, const TBudaqCumle& source);
// Everything except HemcinsUzvler: the destination keeps its own groups.
void Menimset_TCumle_2(TCumle_2& destination, const TCumle_2& source);

// ---------------------------------------------------------------------------
// Code tests.

// The first Length(prefix) characters of `code` are `prefix`; an empty prefix holds.
bool KodBashlayir(std::string_view code, std::string_view prefix);
// KodBashlayir holds for some element of `list`.
bool KodSiyahidaBashlayir(std::string_view code, const stringarray& list);
bool Kod008dir(std::string_view code);
// Exactly one word, and its code starts with "008".
bool TekSozKod008(const TCumle& words);
// With k the last index of `indexes`: the word classes of words k and i differ and
// word k is not marked "@". False for an empty list.
bool KodSinfiDeyishir(const intarray& indexes, int i, const TCumle& words);
bool IntListdedir(const intarray& list, std::int32_t n);
// `part` occurs in `text` (an empty part never does).
bool Tapilir(std::string_view text, std::string_view part);
// Some reading of the word has `id` in its IDler.
bool IDSBdedir(std::int32_t id, const TSoz& word);
bool IDCumlededir(std::int32_t id, const TCumle& words);
// The next serial number; raises OverflowError when the counter is exhausted.
std::int32_t NextSerial();

// ---------------------------------------------------------------------------
// Array editing. Every routine stores copies (Menimset_), so the array owns its
// records. An index outside the array raises vrn::RangeError.

void AddWord(TCumle& words, const TSoz& word);
// Valid i: 0 .. size (size appends).
void InsertWord(TCumle& words, const TSoz& word, int i);
// The words of `source` at i, i + 1, ... in their order.
void InsertWords(TCumle& words, const TCumle& source, int i);
void DeleteWord(TCumle& words, int i);
// Deletes every word whose NeticeMetni is "#".
void RemoveMarkedWords(TCumle& words);
void AddReading(const TSoz_SB& reading, TSB& readings);
void AddReadingsOfWord(const TSoz& word, TSB& readings);
void InsertReading(const TSoz_SB& reading, TSB& readings, int i);
// Past the last index this appends; otherwise the readings go to i, i + 1, ...
void InsertReadingsOfWord(const TSoz& word, TSB& readings, int i);
// shift 0 replaces reading i; +1 inserts after it, -1 before it, the new reading
// taking reading i's IDler. The new reading inherits rBoyuk from reading i.
// Any other shift raises std::invalid_argument.
void PutReading(const TSoz_SB& reading, TSB& readings, int i, int shift);
void DeleteReading(TSB& readings, int i);
void DeleteShekilchi(TShekilchiMassivi& suffixes, int i);
void DeleteSintezShek(TSintezShekMassivi& list, int i);
void DeleteShekKod(TShekKodMassivi& list, int i);
void DeleteBudaqCumle(TBudaqCumleMassivi& clauses, int i);
// Removes the first element whose Kod is `text`; true when one was removed.
bool DeleteSintezShekByText(TSintezShekMassivi& list, std::string_view text);

// ---------------------------------------------------------------------------
// Look-ups. A reading found is addressed by word index and reading index; a
// search result that holds no reading has SechilmishMena "#".

bool SBdeIDvar(const TSB& readings, std::int32_t id);
// Index of the first word with a reading of this ID; -1.
int SozuIDileTap(const TCumle& words, std::int32_t id);
// position = {0, 0, word, reading} of the first reading whose IDler starts with
// `id`; {0, 0, -1, -1} when there is none (callers test the last element).
void IDileSBTap(std::int32_t id, const TCumle& words, std::array<std::int32_t, 4>& position);
bool IDileSBTap3(const TCumle& words, std::int32_t id, int& word, int& reading);
// First reading of `word` whose IDler starts with the ID of `row`; -1.
int IDileSBTap2(const TSoz& word, const TBirleshme1& row);
// The main reading of a word: -1 without readings, 0 with one; otherwise the
// first reading whose IDler starts with the ID of the combination that ends the
// first reading's IDler. Errors are logged and give -1.
int SBdeEsasID(const TSoz& word, const TBirleshmeler& combinations);
// A copy of the main reading. When the word has none: a fresh reading (every field
// empty) whose SechilmishMena is "#"; nothing of what `reading` held stays.
void SBniSech(const TSoz& word, const TBirleshmeler& combinations, TSoz_SB& reading);
// First reading whose code starts with "001"; -1.
int SBdeFel(const TSoz& word);
// First (or last) reading whose Tip shares a bit with typeBits; -1.
int SBdeIndeks(const TSB& readings, int typeBits, bool first);
// The name of homonym type n from tblOmTipler; empty when there is none.
std::string OmTipAdi(std::int32_t n);
// The main readings of the two words share a category token.
bool OrtaqMenaVar(const TSoz& word1, const TSoz& word2, const TBirleshmeler& combinations);
// The person-and-number digit of a reading, "3" when its tags name none.
std::string ShexsNomresi(const TSoz_SB& reading);
// ShexsNomresi of the main reading, else of the first reading of type 1; "3"
// when the word has neither.
std::string ShexsNomresiSechilmish(const TSoz& word, const TBirleshmeler& combinations);
// The first reading tagged "mub" in part p of clause c. True when found.
bool MubtedaniTap(const TCumle_2& sentence, int c, int p, TSoz_SB& reading, int& word,
                  int& readingIndex);
// True when word w is a participle ("001921", "001922"; not one after having or being,
// which governs an object of its own) right before a noun ("002"): that noun's
// attribute ("the stolen money"), passed over by a verb looking for its object. Not
// after an auxiliary ("001500"), nor tagged "mcp": then it is the predicate.
bool IsAttributeParticiple(const TCumle& words, int w);
// The next word after `start` in part p of clause c that is not an adverb
// ("005"; after a preposition a date or a time, "005001", counts) nor "009", nor a participle that is the attribute of the noun after it
// (IsAttributeParticiple); a preposition ("007") is passed over only while reading a
// of the start word is tagged "isx" (start and a must then name a word and one of
// its readings: RangeError otherwise). Gives the word, its main reading's index
// and a copy of it, and true. When there is no such word: false, word and
// readingIndex -1. When the word has no main reading: true, its index and
// readingIndex -1. Wherever no reading is copied, `reading` is a fresh reading
// whose SechilmishMena is "#", which is what callers test.
bool NovbetiSozuTap(const TCumle_2& sentence, int c, int p, int start, int a, int& word,
                    int& readingIndex, TSoz_SB& reading);
// The same search without the copy: `reading` points at the main reading of the word
// found (valid while the sentence's words stay as they are), null wherever the
// search above gives the fresh "#" reading.
bool NovbetiSozuTap(const TCumle_2& sentence, int c, int p, int start, int a, int& word,
                    int& readingIndex, const TSoz_SB*& reading);
// From i, stepping by `step`, the first index c with 1 <= c < size whose code is
// not an adverb's ("005"); i when go is false or none is met.
int CumledeIndexZerfsiz(const TCumle& words, int i, bool go, int step);
// False only when the first character after brackets and quotes is a..z.
bool KichikHerfleBashlamir(std::u16string_view text);

// ---------------------------------------------------------------------------
// Neighbour searches. A result is a copy; "#" in NeticeMetni (word) or
// SechilmishMena (reading) when nothing was found. They answer whether they found.

bool SozuGotur(const TCumle& words, int i, int d, TSoz& word);
// As SozuGotur; `index` is set only when found.
bool SozuGoturIndex(const TCumle& words, int i, int d, int& index, TSoz& word);
// n = 0 word i; n < 0 the -n-th word before i; n > 0 the n-th after, counting only
// words whose code starts with none of the prefixes of `skip`. index -1 when none.
bool QonshuSozuTap(const TCumle& words, int i, int n, const stringarray& skip, int& index,
                   TSoz& word);
bool QonshuSozuTap2(const TCumle& words, int i, int n, const stringarray& skip, TSoz& word);
// As QonshuSozuTap; with skipMarked, words marked "@" are passed over uncounted.
bool QonshuSozuTapAt(const TCumle& words, int i, int n, const stringarray& skip, bool skipMarked,
                     int& index, TSoz& word);
// The index QonshuSozuTapAt finds, without copying the word; -1 when none.
int neighbourIndex(const TCumle& words, int i, int n, const stringarray& skip, bool skipMarked);
// The reading d places from reading r of word w in the flat sequence of all
// readings of all words. w2 and r2 are -1 when the sequence ends first.
bool SBniGotur(const TCumle& words, int w, int r, int d, int& w2, int& r2, TSoz_SB& reading);
bool SBniGotur2(const TCumle& words, int w, int r, int d, TSoz_SB& reading);
// The n-th reading before (n < 0) or after (n > 0) reading r of word w, counting
// only readings whose code starts with none of `skip`; passing over a reading of
// an unsettled homonym (OmTip not 0) ends the search without result.
bool QonshuSBniTap(const TCumle& words, int w, int r, int n, int& w2, int& r2,
                   const stringarray& skip, TSoz_SB& reading);

// ---------------------------------------------------------------------------
// Code classes.

// The first line of CodeClassList whose key is `code`; -1.
int KodSinfiniTap(std::string_view code);
// KodSinfiniTap, then with the first six characters, then with the first three
// ("011" searched as "004").
int KodSinfiIndeksi(std::string_view code);
// Sets the code's class character of `bits`; nothing when the class is unknown.
void KodSinfiniQoy(std::string_view code, std::string& bits);
bool KodSinfiVar(std::string_view code, std::string_view bits);
int KodSinfiSayi(std::string_view bits);

// ---------------------------------------------------------------------------
// Letter case.

TReg SozunReqi(std::string_view word);
TReg IfadeninReqi(std::string_view phrase);
void ReqiTetbiqEt(std::string& text, TReg reg);

// ---------------------------------------------------------------------------
// Other.

// Tip of every reading: 4 preposition code "007", 8 tag "fek", 32 tag "fem", else 1.
void SBTipleriTap(TCumle& words);
// One entry per reading of the word.
void BirSozlereCevir(const TSoz& word, TBirSoz& list);
// One row per word: text with its punctuation, code, "[tags]", "{categories}".
void CumleCedveli(const TCumle& words, stringtable& table);
// Hands the sentence to the sentence-display hook. The hook reads it during the call
// and keeps nothing, so it is given the sentence itself rather than a copy: the copy
// cost as much as a stage, at every stage mark of every sentence.
void CumleniGoster(const TCumle_2& sentence, const std::u16string& text,
                   const std::u16string& stage);

}  // namespace enaz
