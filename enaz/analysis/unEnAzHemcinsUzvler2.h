// Records of the homogeneous groups of the English to Azerbaijani engine: copying
// sides and groups, building a group (or a further side) from a coordinated pair of
// sentence parts, and merging two groups.
//
// A group (THemcinsUzvler) has sides, a side members; a member holds a copy of its
// word. The words of a group's first side stay in the sentence and carry the group,
// side and member numbers (on the word and on every reading); the words of the
// other sides live only in the group.
#pragma once

#include "tables/unEnAzTools.h"

namespace enaz {

// A coordinating conjunction: an "008" word whose first reading is tagged "bhm".
bool isCoordinatingConjunction(const TSoz& word);

void UzvuKochur(const TUzv& from, TUzv& to);
// A deep copy of a side: its conjunction word and every member.
void TerefiKochur(const TTeref& from, TTeref& to);
// The sides of `to` become deep copies of the sides of `from`; the numbers stay.
void QrupuKochur(THemcinsUzvler& to, const THemcinsUzvler& from);
// Appends deep copies of the sides of `from` to `to` and copies its four numbers.
void HemcinsUzvleriKochur(const THemcinsUzvler& from, THemcinsUzvler& to);
// Inserts a copy of `side` at p; the sides from p on move up one place and their
// member words take their new side number.
void TerefElaveEt(THemcinsUzvler& group, const TTeref& side, int p);

// Appends the sides of `source` to `target`; word a of `words`, when it is a
// coordinating conjunction, becomes the conjunction after target's last side.
// Errors inside are swallowed: the merge stays as far as it went.
void QruplariBirleshdir(THemcinsUzvler& target, const THemcinsUzvler& source, const TCumle& words,
                        int a);
// Removes group a. Every group, side and parent number kept in `words`, in the
// member copies and in the groups is brought up to date: numbers of later groups
// move down by one, and group a's words are renamed to `mergedInto` (with their side
// numbers shifted by `sideOffset`) when a was merged into another group, else they
// lose their group.
void QrupuSil(THemcinsUzvlerMassivi& groups, int a, TCumle& words, int mergedInto = -1,
              int sideOffset = 0);

// A new group g from a chosen pair (its first side the left part, then the right).
void VariantdanUzvQur(TCumle& words, THemcinsUzvler& group, const TVariantlar& pair, int g);
// The part of the pair that is not group g becomes a further side of it.
void VariantdanTerefQur(TCumle& words, THemcinsUzvler& group, const TVariantlar& pair, int g);

// Candidate lists.
void RedVariantlariSil(TVariantlarMassivi& candidates);
void VariantiSil(TVariantlarMassivi& candidates, int i);
void VariantiKochur(TVariantlar& to, const TVariantlar& from);

// The group, side and member numbers of a word and of all its readings.
void setGroupNumbers(TSoz& word, int group, int side, int member, bool readingsToo = true);

}  // namespace enaz
