// Homonym rules of the English to Azerbaijani engine: the rule records and the rule
// store that the direction's load fills from the rule file, the word-level rule
// interpreter (a feature tested at a dictionary reading of a sentence word) and the
// homonymy driver that settles ambiguous readings with the store.
//
// A rule is a feature (TElamet): a numbered list of conditions (TFuncCall) that must
// all hold. The parser (ElametleriYukle, ElametSetriniOxu) turns rule lines into these
// records and evaluates nothing; the interpreters only read them, apart from the
// scratch marks (satisfied) and the name that the frequency condition writes.
//
// The clause-level interpreter is in unEnAzOmonim_part2.h, the condition functions in
// unEnAzOmFunksiyalar.h.
#pragma once

#include "enaz/analysis/EnAzState.h"
#include "tables/unEnAzTools.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace enaz {

// ---------------------------------------------------------------------------
// Records.

// Bits of a condition's flags, as the rule file writes them in decimal.
namespace flags {
inline constexpr std::int32_t kStopAtPunctuation = 0x01;       // 1: collections stop after punctuation
inline constexpr std::int32_t kStopAtConjunction = 0x02;       // 2: stop at class 008
inline constexpr std::int32_t kStopAtFiniteVerb = 0x04;        // 4: stop at 001000
inline constexpr std::int32_t kStopAtPronoun = 0x08;           // 8: stop at 003361
inline constexpr std::int32_t kStopAtPlainConjunction = 0x10;  // 16: stop at 008 without "bhm"
inline constexpr std::int32_t kSkipList = 0x20;                // 32: count past AtlananKodlar (005)
inline constexpr std::int32_t kWordUnits = 0x40;               // 64: test compressed word units
inline constexpr std::int32_t kSkipAuxiliary = 0x80;           // 128: clause level, skip 001500
inline constexpr std::int32_t kSkipParticle = 0x100;           // 256: clause level, skip 009
inline constexpr std::int32_t kSkipTakenOut = 0x40000000;      // 1073741824: clause level, skip "@"
}  // namespace flags

// Position codes of a condition; any other value is a relative offset.
namespace positions {
inline constexpr std::int32_t kRight = 999;
inline constexpr std::int32_t kLeft = -999;
inline constexpr std::int32_t kRightOfLast = 999999;
inline constexpr std::int32_t kLeftOfLast = -999999;
inline constexpr std::int32_t kAll = 99999;
// An offset larger than this in absolute value counts from the last place, less kFromLast.
inline constexpr std::int32_t kLastPlaceThreshold = 100;
inline constexpr std::int32_t kFromLast = 10000;
// The size of a position; any number a rule line holds, the most negative included.
inline long long magnitude(std::int32_t position) {
  return position < 0 ? -static_cast<long long>(position) : position;
}
}  // namespace positions

// One condition of a feature.
struct TFuncCall {
  std::int32_t function = 0;  // the condition function's number
  std::int32_t position = 0;
  std::int32_t flags = 0;
  TVariantArray arguments;    // each argument as text
  std::uint8_t negation = 0;  // non-zero inverts the result
  std::uint8_t satisfied = 0; // result of the last evaluation
  TWideStringArray texts;     // kept empty
  bool operator==(const TFuncCall&) const = default;
};
using TFuncCallMassivi = std::vector<TFuncCall>;

// One feature: a rule line of the rule file.
struct TElamet {
  std::int32_t ID = 0;
  std::int32_t unused = 0;
  std::int32_t priorityClass = 0;  // 1 strong, 2 weak, 3 very weak, 0 tried last
  TFuncCallMassivi conditions;     // all must hold, in this order
  std::int32_t category = 0;       // 0..333; for homonymy the type it resolves
  std::int32_t targetType = 0;     // the homonymy type a mode-2 feature gives
  std::int32_t mode = 0;           // how the homonymy driver applies it, 0..3
  std::string name;                // a class code for the homonymy modes 0, 1 and 3
  std::uint8_t satisfied = 0;      // result of the last evaluation
  std::uint8_t active = 0;         // 0: the feature never holds
  std::uint8_t spare = 0;          // read from the file, used by no stage
  std::array<std::u16string, 6> texts;  // descriptions, not evaluated
  bool operator==(const TElamet&) const = default;
};
using TElametMassivi = std::vector<TElamet>;
// Per category, the features of each priority class 0..3.
using TElametMassivleri = std::vector<std::array<TElametMassivi, 4>>;

inline constexpr int kCategoryCount = 334;
inline constexpr int kClassCount = 4;

// The rule store: kCategoryCount elements once cleared or loaded.
extern TElametMassivleri Elametler;

// ---------------------------------------------------------------------------
// The rule file and the store.

// Reads the rule file into the store: `omelam.vrn` (every line unscrambled) when
// Scrambled is set, else `elametler.txt` (its first three characters, the byte-order
// mark, dropped), both from EnAzDataFolder. A file that cannot be opened, a line with
// fewer than ten fields, a condition with fewer than four "~" parts, a class outside
// 0..3 or a category outside 0..333 ends the load with an exception naming the file
// and line; the lines read before stay in the store.
void ElametleriYukle(bool Scrambled);

// Empties the store and makes it kCategoryCount empty categories.
void ElametleriTemizle();

// Parses one rule line (plain text, TAB-separated fields) into `feature`. Throws
// std::invalid_argument, saying what is wrong, for a short line or a short condition.
// Class and category are not range-checked here (the loader checks them).
void ElametSetriniOxu(std::string_view line, TElamet& feature);

// The stored list of the features of one category and class, in file order: the list
// itself, so marks written into its features stay in the store. RangeError for a class
// outside 0..3 or a category outside the store.
TElametMassivi& KateqoriyaElametleri(int Category, int Class);

// A copy of the first feature with this ID (categories 1..333, classes 0..3, file
// order), without its descriptions; the cleared, inactive feature for an ID of 0 or
// less or one not found.
void ElametiGotur(int ID, TElamet& Feature);

// ---------------------------------------------------------------------------
// Shared state of the rule tests.

// The rule tests share the last place, the recorded match indexes and the switches
// SixilmaGedir, EOSay, MerheleBayragi and SerhedeQederTopla with the sentence driver
// and compression: they are fields of the engine state (EnAzState.h).

// Clears the rule-test state a sentence must not inherit from the sentences before it
// (the last place and the recorded match indexes). The sentence driver calls it when a
// sentence starts, so a sentence analyses the same wherever it stands in a text.
void startSentenceRuleState();

// ---------------------------------------------------------------------------
// Word-level interpreter.

// True when the feature holds for reading J of word I (J = -1: a word without a
// chosen reading; reading positions then count from just before word I's first
// reading). The sentence is not changed. Errors are logged and give false.
bool ElametOdenir(TElamet& Feature, const TCumle& Sentence, int I, int J);

// Evaluates condition K (Cond) of Feature at reading J of word I and records the
// result in Cond's satisfied mark.
bool ShertiYoxla(TFuncCall& Cond, const TCumle& Sentence, int I, int J, TElamet& Feature, int K);

// The features answered in code (2743: the word and the next one form a phrase of
// tblSB204). True when it handled the feature; `result` then holds the answer.
bool DaxiliElametYoxla(const TElamet& Feature, const TCumle& Sentence, int I, int J,
                       bool& result);

// The compressed copy for word-unit conditions: every word its own combination row,
// then each stretch of at least two settled words compressed. Inside a compression
// that a word-unit condition started, the copy stays uncompressed, so a feature that
// the compression tests cannot start the same compression again without end.
void OmonimsizHisseleriSix(TCumle& Copy, TBirleshmeler& Combinations);

// Every word its own combination row: the readings' IDler emptied, then one row per
// word (fields zero but the word index) entered in each of its readings.
void BirleshmeMassivleriniQur(TCumle& Words, TBirleshmeler1& Rows);

// While it lives, the word-unit conditions tested on `sentence` share one compressed
// copy of it instead of compressing a copy each. Whoever changes the sentence calls
// changed() right after (the homonymy driver does, after every feature it applies).
class SharedWordUnits {
public:
  explicit SharedWordUnits(const TCumle& sentence);
  ~SharedWordUnits();
  SharedWordUnits(const SharedWordUnits&) = delete;
  SharedWordUnits& operator=(const SharedWordUnits&) = delete;
  static void changed();

private:
  const TCumle* saved_;
};

// The compression that word-unit conditions and the place condition run on their
// copies (CumleniSix). Tests may put their own; returns the one it replaces.
using WordCompressor = bool (*)(TCumle& words, THemcinsUzvlerMassivi& groups,
                                TBirleshmeler& combinations, int first, int last);
WordCompressor setWordCompressor(WordCompressor compressor);
// Runs the installed compression with the recursion guard of OmonimsizHisseleriSix.
bool compressForConditions(TCumle& words, TBirleshmeler& combinations, int first, int last);

// ---------------------------------------------------------------------------
// Homonymy driver.

// Settles the ambiguous readings of the sentence with the rule store.
void OmonimlikHelliEt(TCumle& Sentence);
// One pass with one priority class; true when a reading changed.
bool PrioritetKecidi(TCumle& Sentence, int Class);
// Tries the features of one class on reading J of word I; true when one was applied.
bool OmArashdir(TCumle& Sentence, int I, int J, int Class);

// Changes of one sentence after which the homonymy driver stops with a warning: a
// feature that turns a reading's type back and forth would otherwise never end.
int homonymyChangeLimit(const TCumle& sentence);

// The priority class as the success log lines name it (" (güclü)", ...; empty for 0).
std::u16string priorityClassWord(int priorityClass);

}  // namespace enaz
