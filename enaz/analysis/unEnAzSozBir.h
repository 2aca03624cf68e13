// Word combinations of the English to Azerbaijani engine: runs of adjacent words
// that form an entry of the combination dictionary become one word whose first
// reading describes the combination. Split verb combinations (an adverb or an
// object between the verb and its particle) are put back together first, and
// unknown hyphenated words are split so that their parts can be found.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>
#include <string_view>

namespace vrn {
class TCommonTable;
}

namespace enaz {

struct SuffixRow;

// The word-combination stage of the sentence driver: three window passes, then the
// hyphen, adverb and object passes, each followed by two more window passes when it
// changed the sentence.
void SozBirleshmeleri(TCumle_2& sentence);

// One window pass: scans repeated while the last merge of a scan succeeded.
// `beForms` normalises forms of "to be"; `contextTypes` admits combinations whose
// context (the words after them) must be checked.
void SozBirleshmeleriniBirleshdir(TCumle_2& sentence, bool beForms, bool contextTypes);

// Searches a candidate text in the combination dictionaries (as it is, then without
// surrounding quotes or brackets). With a non-empty ending the combination must have
// a code row of the class the ending gives (`suffix` is the ending's row of the
// suffix table); k is the index of the shortened word in its run (0 the first, -1
// none). On success `set` is the dictionary set, whose combination table stands on
// the found record.
bool SozBirleshmeniYoxla(std::string_view text, std::string_view ending, const SuffixRow& suffix,
                         int& set, int k);
// `text` as it is, else lower-cased (ASCII letters only), is a combination of some set.
bool SozBirleshmesiLugetdeVar(std::string_view text, int& set);
// The trimmed, lower-cased ending's row of the suffix table; an empty ending needs
// no row and is accepted.
bool ShekilchiCedveldeVar(std::string_view text, SuffixRow& row);
// The tense code of a "to be" group ("will not be": "be4 ink"); empty when the group
// is none of the known ones.
std::string ToBeKodu(std::string_view group);

// Splits unknown hyphenated words whose parts make a combination; true when any was.
bool DefisliSozBirleshmeleri(TCumle_2& sentence);
// Puts an adverb that stands between a verb and its particle after the pair.
bool ArasinaZerfGirenFeliBirleshme(TCumle_2& sentence);
// Brings a particle back next to its verb across the verb's object ("take it off").
bool ArasinaTamamliqGirenFeliBirleshme(TCumle_2& sentence);

// Codes reading r of `word` from the code rows of combination `entry` of the set
// the reading names (`DestIndeksi`); with a non-empty `code`, from the first row
// whose code begins with it. False when the entry (or such a row) is missing.
bool SozBirleshmeKodunuYaz(TSoz& word, int r, int entry, const std::string& code);
// Finds the combination `text` and codes reading r from it as above.
bool SozBirleshmesiniTap(TSoz& word, int r, const std::string& text, const std::string& code);

}  // namespace enaz
