// Morphology of the English to Azerbaijani engine: every word of a sentence gets its
// dictionary reading (the entry that holds the word as written, in lower case, or
// the stem left when an English ending is taken off), with the code, tags,
// categories and code rows of that entry; tokens no dictionary holds get a code from
// their form (dates, times, numbers, addresses, paths).
#pragma once

#include "enaz/analysis/EnAzCodes.h"
#include "tables/unEnAzTools.h"

#include <array>
#include <string>
#include <string_view>

namespace vrn {
class TCommonTable;
}

namespace enaz {

// The class codes an English ending gives, chosen by field 4 of the suffix table.
inline constexpr std::array<std::string_view, 4> SinifKodlari = {codes::kVerb, codes::kNoun, codes::kAdjective,
                                                                 codes::kNumber};

void CumleninMorfolojiTehlili(TCumle& words);
void MorfolojiTehlil(TSoz& word);

// The English ending in hand (a row of the suffix table), or none. The stages that
// look an ending up pass it on explicitly instead of leaving it as the table's
// current record.
struct SuffixRow {
  bool present = false;
  std::string ending;      // field 0
  std::string suffixCode;  // field 1
  std::string classCode;   // field 2
  bool keepsClass = false; // field 3
  int classNumber = 0;     // field 4; 0 when empty
  std::string typeClearingPrefix;  // field 5
};
// The row of the suffix table for `ending`; present false when there is none.
SuffixRow FindSuffixRow(std::string_view ending);

// Classifies and looks up `text` into reading r of the word. `suffix` is the ending
// taken off (present false for none); `code` narrows the hit to entries with a code
// row beginning with it.
bool SozunTipi(TSoz& word, int r, std::string_view text, const SuffixRow& suffix,
               std::string_view code = {});
// Fills reading r from the code rows of dictionary entry `entry` (0: none).
bool SozunOxunushlari(TSoz& word, int r, int entry, const SuffixRow& suffix,
                      std::string_view code = {});
// One reading, SozunTipi, then SozunOxunushlari with the word's entry.
bool SozuTehlilEt(TSoz& word, int r, std::string_view text, const SuffixRow& suffix,
                  std::string_view code = {});
// Is `text` (as written, else in lower case) a headword of some dictionary set;
// `set` receives the set's index.
bool SozuLugetdeTap(std::string_view text, int& set);
// The stem's dictionary form before `suffix` (carri + ed: carry).
std::string EnglishSuffixes(std::string_view stem, std::string_view suffix);
// A row of `table` whose `keyField` equals `key` has a `codeField` beginning with
// `prefix`; the key field is searched through its index.
bool CedveldeKodVar(vrn::TCommonTable& table, int keyField, int codeField,
                    std::string_view prefix, std::string_view key);

}  // namespace enaz
