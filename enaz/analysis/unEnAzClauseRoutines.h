// The clause routines the sentence driver runs after syntax (clause punctuation,
// negation, the imperative subject, the debug views), and the services the unit
// gives other stages: the grammatical-information pass of the syntax stage, the two
// dictionary re-reads of homonym resolution and the drop of meanings outside a
// homogeneous group that synthesis asks for.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>

namespace enaz {

// With two clauses or more, the punctuation after each clause's first part that ends
// in punctuation moves from its last reading to the clause.
void SadeCumleDurgusu(TBudaqCumleMassivi& clauses);

// Puts the negation tag " ink" on the right reading of every clause part.
void InkarinAnalizi(TBudaqCumleMassivi& clauses, const TBirleshmeler& combinations);
void InkarArtir(THCumle& part, int predicate, const TBirleshmeler& combinations);
// A negation feature (category 102, class `priorityClass`) holds at reading j of
// word i; its number goes to `id` ("to not": 100000).
bool InkarElametiniYoxla(THCumle& part, int i, int j, int& id, int priorityClass);

// A subject pronoun of an imperative clause loses its texts.
void EmrEvezliyiniSil(TBudaqCumleMassivi& clauses);

// Tags the readings of a clause part by the feature rows of tblCumleUzvQrmInf.
void QrammatikTehlil(THCumle& part);

// Re-fill reading r of the word for a class code: from its dictionary entry (a word)
// or its combination entry (a combination); false for other kinds.
bool ElametShertiniYoxla(TSoz& word, int r, int entry, const std::string& code);
// Re-analyse reading r of the word from a text for a class code.
bool ElametShertiniYoxla2(TSoz& word, int r, const std::string& text, const std::string& code);

// In each clause, the readings of a homogeneous group's words outside the group lose
// their meanings.
void HemcCumlelerinEmali(TBudaqCumleMassivi& clauses);

// Debug views of the combinations and the clauses.
void BirleshmeleriGoster(const TCumle_2& sentence);
void HemcinsCumleleriGoster(const TBudaqCumleMassivi& clauses);

}  // namespace enaz
