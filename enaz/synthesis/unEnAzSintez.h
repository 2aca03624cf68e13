// The synthesis of the English to Azerbaijani engine: the Azerbaijani sentence from
// the analysed sentence record.
//
// The driver Sintez runs the stages in a fixed order over the record; each works in
// place. Topic files: unEnAzSintez.cpp (driver, quoted passages, prepositions),
// unEnAzSintez_Menalar.cpp (meanings of the readings), unEnAzSintez_Sozler.cpp (word
// forms, fixed-expression templates, member order), unEnAzSintez_Cumle.cpp (sentence
// assembly), unEnAzSintez_SozSirasi.cpp (word order inside clause parts),
// unEnAzSintez_Durgular.cpp (clause punctuation and clause order),
// unEnAzSintez_SonDuzelish.cpp (final corrections of the sentence string). The choice
// among the meanings has its own unit, unEnAzPolisemiya.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>
#include <string_view>

namespace enaz {

// ---------------------------------------------------------------------------
// Driver.

// Fills `result` with the finished sentence in the engines' 8-bit letter form. The
// record is changed by the stages. An error that reaches the driver itself ends the
// stages and leaves `result` as the caller gave it.
void Sintez(TCumle_2& sentence, std::string& result);
// Each reading that stands for a quoted passage gets the passage's translation (a
// nested sentence translation) as its one meaning.
void DirnaqlarinTercumesi(TCumle_2& sentence);
// A preposition before a word that carries the predicate's person suffix on an added
// reading moves into that word as an added reading of its own.
void SozonununYeriniDeyish(TCumle_2& sentence);

// Reading type of a reading that a synthesis stage inserts to carry a further word.
inline constexpr std::uint8_t kAddedReading = 16;

// The reading type is a set of bits: a reading is an added one when it carries that bit
// (a complement joined to its copula is one too, with type 17), for every stage alike.
inline bool isAddedReading(const TSoz_SB& reading) { return (reading.Tip & kAddedReading) != 0; }

// ---------------------------------------------------------------------------
// Meanings of the readings.

void TercumeleriGotur(TCumle_2& sentence);
// Appends the meanings of one reading and orders them; `groups` are the sentence's
// fixed-expression groups.
void SozunMenalariniTap(TSoz_SB& reading, const TQSSBar& groups);
// Orders a meaning list: the first "vt" meaning before the first "vi" one, meanings
// without an order behind those with one.
void MenalariSirala(std::vector<TMenaSozAz>& meanings);

// ---------------------------------------------------------------------------
// Word forms, fixed-expression templates, member order.

void QSSBninSintezi(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                    TQSSBar& fixedGroups, TBirleshmeler& combinations);
void QSSBniSintezEt(TSoz& word, TQSSBar& fixedGroups, TBirleshmeler& combinations);
void SBdeYerleriDeyish(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                       TBirleshmeler& combinations);
void BirleshmelerinYeriniDeyish(TSoz& word, const TBirleshmeler& combinations);
void SBniSintezEt(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                  TBirleshmeler& combinations);
// The output text of one word; `index` is its place in its clause part (-1 for the
// words of homogeneous groups).
void SozunSBniSintezEt(TSoz& word, int index);

// ---------------------------------------------------------------------------
// Sentence assembly.

void CumleninSintezi(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                     TBirleshmeler& combinations, std::string& result);
void DirnaqlariBCyeKechir(TBudaqCumleMassivi& clauses);
void BCBaglayicilarinSintezi(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations);
void BoshBCleriSil(TBudaqCumleMassivi& clauses);
// The text of clause `c` (quotation marks and punctuation included).
std::string clauseText(TBudaqCumleMassivi& clauses, int c, const THemcinsUzvlerMassivi& groups);
// Appends the text of homogeneous group `group` to the group text under construction.
void HemcinsUzvTap(THCumleMassivi& parts, int group, const THemcinsUzvlerMassivi& groups,
                   int passes);
// Embeds appositive and parenthetical clauses into the word they refer to.
void embedClauses(TBudaqCumleMassivi& clauses, const THemcinsUzvlerMassivi& groups);

// ---------------------------------------------------------------------------
// Word order inside clause parts.

void SozSirasiniQur(TBudaqCumleMassivi& clauses, const TBirleshmeler& combinations);

// ---------------------------------------------------------------------------
// Clause punctuation and clause order.

void DurgularinSintezi(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations);
void MurekkebCumledeCumleSirasi(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations);
void BCniCtneqOnuneKechir(TBudaqCumleMassivi& clauses, int k);
void BCniCtxbhlerdenSonraKechir(TBudaqCumleMassivi& clauses, int k);
void BCniYaxinCtneqOnuneKechir(TBudaqCumleMassivi& clauses, int k);
void BCniBCyeYerleshdir(TBudaqCumle& target, const THCumleMassivi& sourceParts, int mode);

// ---------------------------------------------------------------------------
// Final corrections of the sentence string.

void SonDuzelishler2(std::string& sentence);
bool SDdenEvezEt(std::string& text);

// The two conjunctions whose commas the final corrections set, in the letter form:
// "ki" (that, opening a content clause) and "və" (and).
std::string subordinatingConjunction(bool upper);
std::string coordinatingConjunction(bool upper);
// The phrase pass of the final corrections runs at most this many times: a table
// row whose replacement holds a phrase of the table again cannot repeat for ever.
inline constexpr int kMaxPhrasePasses = 16;

}  // namespace enaz
