// Suffix synthesis of a sentence: the steps that decide which suffix codes each
// Azerbaijani meaning receives, the moves of the codes to the words they belong
// to, and the turn of codes into suffixes and word forms.
//
// A meaning carries three code lists: Shekler.Evvel for the clause's subject,
// Shekler.Oz for itself and Shekler.Sonra for the word that follows. The steps run
// in a fixed order over the whole sentence; each keeps its errors to itself (one
// "SƏHV!" line in the debug log) and the next step goes on with what was built.
// Every step takes the sentence: its clauses, groups and combinations.
#pragma once

#include "tables/unEnAzTools.h"

#include <string>
#include <string_view>

namespace enaz {

// The whole suffix synthesis of one sentence, in its steps (kSteps).
void ShekilchilerinSintezi(TCumle_2& sentence);

// ---------------------------------------------------------------------------
// Code moves and codes to suffixes.

// Moves the code lists to their targets and turns every code into suffixes.
void ShekilchileriArtir(TCumle_2& sentence);
// A meaning marked "fx2" keeps only the codes of info "s" or "ink".
void FX2ShekSil(TSoz& word);
// A meaning marked "fxt" keeps only the codes of info "ink".
void FXTShekSil(TSoz& word);
// Meanings tagged "fxn" lose their negation codes: they are negative in themselves.
void InkarliMenaninInkariniSil(TSoz& word);
// Moves the negation of the verb after a "do" auxiliary at word k to the auxiliary.
// True when a code was moved.
bool FelinInkniDuzelt(TCumle& words, int k);
// Turns the codes of every meaning of word k into suffixes.
void ShekKodElaveEt(TCumle& words, int k, const TBirleshmeler& combinations);

// ---------------------------------------------------------------------------
// Code lists and person suffixes.

// Append (code, mark) to a meaning's before, own or after list; the code is
// trimmed first and an empty code is not appended.
void AddToEvvelShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark);
void AddToOzShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark);
void AddToSonraShek(TMenaSozAz& meaning, std::string_view code, std::string_view mark);

// Appends (person suffix, "s") to `list`, the suffix chosen for `person` by the
// first code of the list whose category is `category`.
void SintezShekeShexsElaveEt(TSintezShekMassivi& list, std::string_view person,
                             std::string_view category);
// The same choice made on `source`; (person suffix, "") goes to `destination`.
void SintezShekMassivineShexsElaveEt(const TSintezShekMassivi& source,
                                     TSintezShekMassivi& destination, std::string_view person,
                                     std::string_view category);
// The person-suffix type of the first code of the list of that category; empty
// when there is none.
std::string ShexsShekTipiniTap(const TSintezShekMassivi& list, std::string_view category);
// The person suffix's code for a person and a person-suffix type; empty when none.
std::string ShexsShekTipeGoreShekKodu(std::string_view person, std::string_view type);
// The readable name of a suffix code for the debug log; empty when it is unknown.
std::u16string ShekKodunAdi(std::string_view code);

// ---------------------------------------------------------------------------
// Steps on tags, possession, person and the imperative.

void QrmInfiuzelt(TCumle_2& sentence);                     // step 1
void BirleshmelerdeShekler(TCumle_2& sentence);            // step 5
void YiyelikShekler(TCumle_2& sentence);                   // step 7
void QrmInfdekiShekler(TCumle_2& sentence);                // step 9
void SozonulereMensYiyelikShexsArtir(TCumle_2& sentence);  // step 10
void XebereShexsShekArtir(TCumle_2& sentence);             // step 14
void EmrdenZamanSil(TCumle_2& sentence);                   // step 17
// The imperative's tense in clause `clause`.
void ZamanSil(TCumle_2& sentence, int clause);
// The first verb with a tense of each part of the clause takes `imperative` in its place.
void ImperativeOfParts(TCumle_2& sentence, int clause, std::string_view imperative);

// ---------------------------------------------------------------------------
// Steps on verb forms, passives, participles and constructions.

void FelinQrmInfiniSil(TCumle_2& sentence);  // step 2
void FekdenFIZveFKZSil(TCumle_2& sentence);
void FeldenFIZveFKZSil(TCumle_2& sentence);
void MechuldaMubtedayaSonraShekArtir(TCumle_2& sentence);  // step 3
void FelinSonraShekiniSil(TCumle_2& sentence);             // step 4
void CemShekSil(TCumle_2& sentence);                       // step 6
void ToBeIleBaslayanlardanFIZiSil(TCumle_2& sentence);     // step 8
void predicateNounInSingular(TCumle_2& sentence);          // step 16
void HaveShexsShekArtir(TCumle_2& sentence);               // step 11
void FOLShekSil(TCumle_2& sentence);                       // step 12
void F2TShekArtir(TCumle_2& sentence);                     // step 13
void MesCerFSteShekArtir(TCumle_2& sentence);              // step 15

}  // namespace enaz
