// Suffixes of an Azerbaijani meaning: suffix codes placed in slots, codes turned
// into suffixes ordered by priority (or into a separate word carried by an added
// reading), and the surface forms chosen by vowel harmony and the joint rules.
//
// Tables read (all through their current records): the suffix-code table tblEnAz,
// the suffix table tblShekAz, the word-suffix table tblSozShek, the morphonological
// types tblMorfonTip and the suffix restoration table tblBerpaShek.
#pragma once

#include "tables/unEnAzTools.h"

#include <string_view>

namespace enaz {

// ---------------------------------------------------------------------------
// Codes and suffixes.

// Puts `code` with its info into the code list of meaning `meaning` of reading
// `reading`, at the slot the suffix-code table gives it; a taken slot only changes
// its code. Unknown codes and indexes outside the lists do nothing.
void ShekKodElaveEt(TSB& readings, int reading, int meaning, std::string_view code,
                    std::string_view info);

// Adds the suffixes of `code` to meaning `meaning` of reading `reading`, or, when
// allowWordSuffix is set and the code is written as a separate word, inserts an
// added reading carrying that word before or after the reading. True when the code
// was handled; false for empty readings, an empty or unknown code, or an error.
bool ShekilciElaveEt(TSB& readings, int reading, int meaning, std::string_view code,
                     const TBirleshmeler& combinations, bool allowWordSuffix);

// Inserts suffix `number` of the suffix table into `suffixes` by priority; a suffix
// of the same priority takes over the new code in place.
void TekShekilchi(TShekilchiMassivi& suffixes, int number, std::string_view code,
                  std::string_view category, std::string_view column, std::string_view source);

// The word-suffix branch of ShekilciElaveEt, for the code whose row is the current
// record of the suffix-code table. True when it applied; `before` receives the
// placement flag.
bool SozShek(TSB& readings, int reading, int meaning, bool& before,
             const TBirleshmeler& combinations);

// ---------------------------------------------------------------------------
// Surface forms.

// Rebuilds the forms of every meaning of every reading of every word of the clauses.
void ShekilchiBerpaEt(TBudaqCumleMassivi& clauses);
// Both passes over one word.
void ShekilchiZenciriniQur(TSoz& word);
// First pass: chooses variants against the working form as it stands.
void ShekilchiZenciriniTap(TSoz& word);
// Second pass: rebuilds the working form from the stem with the joint rules, then
// runs the two checks on every meaning.
void ShekilchiZenciriniTopla(TSoz& word);

// Chooses the surface of suffix k of the meaning by vowel harmony; `count`
// receives the suffix's number of variants.
void VariantiTap(TMenaSozAz& meaning, int k, int& count);
// The harmony class (1 to 4) of the last vowel of the spoken form of a number or
// sign written in `form`; 0 when no rule gives one.
int EdedinSonSaiti(std::string_view form);

// The joint rules for suffix k of the meaning.
void ShekilchiniDuzelt(const TSoz_SB& reading, TMenaSozAz& meaning, TShekilchiMassivi& suffixes,
                       int k);

// A noun whose meaning is a compound of the possessive kind that the morphonological
// types name by its last word ("tibb bacısı", "yataq otağı", "ad günü").
bool IsPossessiveCompoundNoun(const TSoz_SB& reading, const TMenaSozAz& meaning);

// Replaces a suffix chain that the restoration table corrects.
void ShekilchiZenciriniYoxla(TMenaSozAz& meaning);
// Shortens the first of the fixed word-end sequences found in the working form.
void SozunSonunuYoxla(TMenaSozAz& meaning);

// A Boolean text: a number other than zero, or "true" in any letter case.
bool isTrueText(std::string_view text);

// The deepest nesting of ShekilciElaveEt (a code's rows may lead to further codes).
inline constexpr int kMaxSuffixNesting = 8;

}  // namespace enaz
