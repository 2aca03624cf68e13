// Homogeneous members of the English to Azerbaijani engine: coordinated members of
// one sentence function ("A, B and C"). The detection records them as groups of the
// sentence; the syntax stage prepares the groups; a clause is expanded into clause
// parts, one per side; after compression the groups are rebuilt from the parts;
// and synthesis looks groups up through the small routines at the end.
#pragma once

#include "tables/unEnAzTools.h"

#include <string_view>

namespace enaz {

// ---------------------------------------------------------------------------
// Detection.

// Finds the groups of the sentence's words, one coordinated pair per cycle, and
// leaves in `words` only the first side of each group. The caller empties `groups`
// first and writes `report` to the debug log.
// The candidate parts compressed by the rule checks add their rows to `combinations`.
void HemcinsUzvleriTap(TCumle& words, THemcinsUzvlerMassivi& groups, TBirleshmeler& combinations,
                       TWideStringArray& report);
// The pair of one cycle: `result` ends with one candidate or none.
void VariantlariTap(TCumle& words, const THemcinsUzvlerMassivi& groups, TBirleshmeler& combinations,
                    TVariantlarMassivi& result, TWideStringArray& report);
// Every candidate pair whose parts lie between word `first` and word `last`.
void VariantlariQur(TVariantlarMassivi& candidates, const TCumle& words, int first, int last);
// The sentence has a comma or an inner coordinating conjunction that may join members.
bool HemcinsEhtimaliVar(const TCumle& words);
// The right end of the coordinated stretch that ends at or before word i.
int SagSerhediTap(const TCumle& words, int i);
// The first word of a run of n coordinated parts ending at `end` (which may move left).
int UzvSirasininBashi(const TCumle& words, int n, int& end);
void VergulSayiniYoxla(TVariantlarMassivi& candidates, const TCumle& words);
void VariantMetnleriniSadelesdir(TVariantlarMassivi& candidates);

// Lets the message loop run every few dozen calls; true when the user asked to stop.
// The search of a long sentence calls it at every candidate and every cycle.
bool CoordinationSearchStopped();

// The used-split list of the detection in hand (numbers of words that ended a
// chosen left part).
intarray& usedSplits();

// ---------------------------------------------------------------------------
// Rule checks of candidate pairs.

// Accepts at most one candidate (by the pair rules) and rejects the others it saw.
void VariantlariMuqayiseEt(const TCumle& words, TVariantlarMassivi& candidates,
                           TBirleshmeler& combinations);
// True when an exclusion rule holds for the candidate; then report lines are added.
bool VariantElametleriniYoxla(const TCumle& words, const TVariantlar& candidate,
                              const TBirleshmeler& combinations, TWideStringArray& report);
// The pair is one of infinitives ("to A and B").
bool MesderHemcinsi(const TVariantlar& candidate, const TCumle& words);
// The nearest comma-word or coordinating conjunction before word a; -1.
int EvvelkiAyiriciTap(const TCumle& words, int a);
bool BashKodlarEynidir(const TCumle& left, const TCumle& right);
void SozlerinMetni(const TCumle& words, std::string& text);

// ---------------------------------------------------------------------------
// Steps of the syntax stage.

// Writes the groups to the debug log; spreads the first side's article to the others.
void HemcinsUzvleriYaz(TCumle_2& sentence);
// Before the sentence is compressed: dump, commas put back, person tags.
void HemcinsUzvleriSixmadanEvvel(TCumle_2& sentence);
// After the compression: undoes groups with an empty side, keeps the apposition
// board on the group, gives member words their group numbers. `copy` is the word
// list taken before detection.
void HemcinsUzvlerinEmali(TCumle_2& sentence, const TCumle& copy);
// Words without a group take the numbers of their first reading that has one.
void HemcinsIdleriniKochur(TCumle_2& sentence);
void HemcinsIdleriniKochur(TCumle& words);

// ---------------------------------------------------------------------------
// Expansion into clause parts and rebuild of the groups.

// Appends the clause parts of a clause's words to `parts`: part k takes side k of
// every group (all groups advancing together). Rows that the merging of nested
// members copies are appended to `combinations`.
void HemcinsUzvleriAc(TCumle& words, THemcinsUzvlerMassivi& groups, THCumleMassivi& parts,
                      TBirleshmeler1& combinations);
// Appends the words of group g's current side to `out`; true while g has sides left.
bool TerefiAl(TCumle& out, int g, THemcinsUzvlerMassivi& groups, TBirleshmeler1& combinations);
void TerefSozunuBirleshdir(TCumle& out, const TUzvMassiv& members, int j, TBirleshmeler1& combinations,
                           const THemcinsUzvlerMassivi& groups);
int BirleshmeniKochur(int a, int b, intarray& olds, TBirleshmeler1& combinations, intarray& news);
int IdniEvezEt(TSoz_SB& reading, std::int32_t key, std::int32_t value);
// Rebuilds the member lists of the groups from compressed clause parts.
void HemcinsMassiviniYenidenYig(const TCumle& words, THemcinsUzvlerMassivi& groups,
                                const THCumleMassivi& parts);

// ---------------------------------------------------------------------------
// Look-ups for the clause analysis and synthesis.

// The reading of the word that names the earliest group, when its readings belong to
// more than one group; -1 otherwise.
int HemcinsSBIndeksi(const TSoz& word);
// The next group of a clause's parts not yet in `seen` whose members differ between
// two neighbouring parts: its id, the part where it is first met and the last part
// where it changes. The caller empties `seen` for each clause and calls until false.
bool HCBegEndPos(const THCumleMassivi& parts, int& begin, int& end, intarray& seen, int& groupId);
// A reading of the word belongs to group `id`.
bool SozdeHemcinsIdVar(const TSoz& word, int id);
bool IntMassivdeVar(const intarray& values, int high, std::int32_t key);
// The word is a conjunction ("008") whose first reading's tags hold `tag`.
bool SozdeRolVar(const TSoz& word, std::string_view tag);
// The number of distinct groups in the clause's first part, less one; -1 for none.
int HemcinsQrupSayi(const TBudaqCumle& clause);

}  // namespace enaz
