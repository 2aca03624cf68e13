// Polysemy: the choice among the meanings of each reading by the conditions the
// meaning tables give them.
//
// A condition is written in a small language: alternatives separated by blanks, each
// a conjunction of atoms joined by "&"; an atom tests the reading itself or a reading
// at a position relative to it (before, after, the subject, the predicate, the other
// side of an "of" combination), the clause, the sentence, a named condition, or a
// homonym feature of the rule file. A leading "! " negates the whole condition.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>
#include <string_view>

namespace enaz {

// The stage: every reading of every clause word, the head word of every clause, and
// the conjunction of every side of a list, in the place it takes after its side.
void Polisemiya(TCumle_2& sentence);
// The choice for reading l of word k of part p of clause c: the first meaning whose
// condition holds keeps exactly the meanings with that condition; failing ones go.
void SozunPolisemiyasi(TCumle_2& sentence, int c, int p, int l, int k);
// Evaluates the condition of meaning m of reading l of word k of part p of clause c.
bool ShertiYoxla(std::string_view condition, const TCumle_2& sentence, int c, int m, int l,
                 int k, int p);
// The expansion of a named condition; empty for a name the language does not know.
std::string ShertinIfadesi(std::string_view name, const TBudaqCumleMassivi& clauses, int c);
// A copy of the first reading, in word order and then reading order, tagged as the
// subject ("mub") or the predicate ("xeb").
bool MubtedaSBniGotur(TSoz_SB& reading, const TCumle& words);
bool XeberSBniGotur(TSoz_SB& reading, const TCumle& words);
// The reading on the other side of an "of" combination with reading l of word k.
bool OfTerefiniGotur(TSoz_SB& reading, const TCumle& words, const TBirleshmeler& combinations,
                     int l, int k);

}  // namespace enaz
