// The syntax stage of the English to Azerbaijani engine: the sentence's words become
// branch clauses (TBudaqCumle) with their parts, conjunctions, types, predicates and
// subjects, and each clause part gets its phrase tree.
//
// Topic files: unEnAzSintaksis.cpp (the stage and the clause builder),
// unEnAzSintaksis_Frazalar.cpp (simplified codes and the phrase chunker),
// unEnAzSintaksis_Tipler.cpp (clause types, their completions, apposition),
// unEnAzSintaksis_Sintez.cpp (conjunction suffixes and clause exchange for synthesis).
#pragma once

#include "tables/unEnAzTools.h"

#include <cstdint>
#include <string>
#include <vector>

namespace enaz {

// ---------------------------------------------------------------------------
// The stage and the clause builder.

// Builds the sentence's clauses; `scratch` receives the copy of the words taken
// before the homogeneous groups are found. False when no clause came out, or when a
// clause typed "ctyar" is neither a lone conjunction nor an apposition. Afterwards
// the sentence's own word list is empty: every word lives in the clauses.
bool SintaktikTehlil(TCumle_2& sentence, TCumle& scratch);

// Simplified codes, apposition clauses, commas put back, then the clause builder.
// False when no words are left for the builder or when it fails.
bool SadeCumleler(TCumle_2& sentence, THemcinsUzvlerMassivi& groups,
                  TBudaqCumleMassivi& clauses, TBirleshmeler& combinations);

// Cuts the words into clauses and completes them (conjunctions, inner clauses,
// phrase analysis, types, completions, parts, order). Always true.
bool SadeCumlelereBol(const TCumle_2& sentence, TBirleshmeler& combinations,
                      TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups);

// From word a + 1: true at the first finite verb ("001000"); false at the first word
// with a trailing comma or a conjunction, or at the end.
bool SagdaFelVar(const TCumle& words, int a);
// The first word after a that is neither an adverb nor an auxiliary is a finite verb.
bool NovbetiSozFeldir(const TCumle& words, int a);

// The steps of the clause builder after the cut, in the order it runs them.
void BaglayicilarinEmali(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations);
void DaxiliBudaqCumle(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations);
void BCShablonInfTap(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations);
void BCHisseShablonlariniQur(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                             TBirleshmeler& combinations);
// Orders the clauses by their start position.
void BCleriSirala(TBudaqCumleMassivi& clauses);

// ---------------------------------------------------------------------------
// Simplified codes and the phrase chunker.

// Every word's SadeKod from table sadekodlar (the code itself when it is not listed).
void SadeKodlariTeyinEt(TCumle& words);

// One phrase of the chunker's working list.
struct TFraza {
  std::int32_t Nov = 0;  // 0 word, 50 noun with a prepositional phrase, 60 prepositional
                         // phrase, 70 verb group, 100 clause
  std::string Kod;
  std::int32_t Setir = -1;  // its row in the second combination list; -1 none
  bool operator==(const TFraza&) const = default;
};
using TFrazalar = std::vector<TFraza>;

// The chunker over the words of one clause or clause part: rows of the phrase tree go
// to combinations.Birleshmeler2, the predicate and subject get " xeb" and " mub".
// Sets info's XeberYeri, MubtedaYeri and Eded4 (the root row).
void ShablonInfTap(TCumle& words, TBirleshmeler& combinations, TShablonInf& info);
// One reduction pass; true when two or more phrases were merged.
bool FrazalariBirleshdir(TFrazalar& phrases, TBirleshmeler2& rows, TCumle& words);
// The final step: clause node, predicate and subject.
void XeberVeMubtedaniTap(TFrazalar& phrases, TBirleshmeler& combinations, TCumle& words,
                         TShablonInf& info, int& subject);
bool MubtedaOlaBiler(const TFraza& phrase, const TBirleshmeler& combinations,
                     const TCumle& words);
// Folds runs of simplified codes for the homogeneous-member comparison.
bool TerkibleriBirleshdir(TTerkibler& items);

// ---------------------------------------------------------------------------
// Clause types, their completions and apposition.

void AppBoardQur(TCumle_2& sentence);
void YarimchiqCumleTipleriniVer(TCumle& copy, TCumle_2& sentence, TAppBoards& board,
                                TBirleshmeler& combinations);
void CumleTipleriniVer(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations);
void BCTipineGoreTamamla(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                         TBirleshmeler& combinations);
void XeberHemcinsininEmali(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups, int a,
                           TBirleshmeler& combinations);
// True when a feature of the category and priority class holds at the position;
// with no such feature, true exactly when `flag` is false.
bool ElametQrupunuYoxla(const TCumle& words, int position, int priorityClass, int category,
                        const TBirleshmeler& combinations, bool flag);
// The typed apposition segments that make clauses of their own leave the sentence as
// clauses typed by their segment; `groups` gives the anchor of a clause after a group.
void AppozisiyaCumleleriniAyir(TCumle_2& sentence, const THemcinsUzvlerMassivi& groups,
                               TBudaqCumleMassivi& clauses);

// The two flags of an apposition segment, one byte each of TAppBoard::Bayraqlar.
inline bool appExtracts(const TAppBoard& b) { return (b.Bayraqlar & 0xFF) != 0; }
inline bool appDropsComma(const TAppBoard& b) { return ((b.Bayraqlar >> 8) & 0xFF) != 0; }

// ---------------------------------------------------------------------------
// For sentence assembly.

// Puts the suffix codes of the conjunction's first meaning on the clause's first
// word, its subject and its predicate.
void BaglayicilarinSintezi(TBudaqCumle& clause, const std::string& type,
                           TBirleshmeler& combinations, const std::string& firstOutput,
                           int predicate, int subject, TSoz conjunction);
// Exchanges clauses a and b.
void BCYeriniDeyish(TBudaqCumleMassivi& clauses, int a, int b);

}  // namespace enaz
