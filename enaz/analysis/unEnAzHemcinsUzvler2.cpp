/*
 * Keeps the copies and numbers of homogeneous groups consistent while groups are built, copied,
 * extended, merged and removed. Each word and reading carries group and side numbers (and a member
 * number). These numbers appear in the sentence, in each side's conjunction word and in each
 * member copy, so renaming must visit all three places. Groups are built from a chosen pair by
 * VariantdanUzvQur, or extended by VariantdanTerefQur. Right-hand words are marked with
 * NeticeMetni "#".
 */
#include "enaz/analysis/unEnAzHemcinsUzvler2.h"

#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/unEnAzHemcinsUzvler.h"

#include "common/Checked.h"

#include <exception>
#include <utility>

namespace enaz {

namespace {

// Applies `rename` to the (group, side) numbers of a word and of its readings
// (a reading keeps its side number in Eded1).
template <typename Rename>
void renameInWord(TSoz& word, const Rename& rename) {
  // -1 marks a word outside every group, so only grouped words are renamed.
  if (word.HemcinsQrup != -1) rename(word.HemcinsQrup, word.HemcinsTeref);
  for (TSoz_SB& r : word.Oxunushlar)
    if (r.HemcinsQrup != -1) rename(r.HemcinsQrup, r.Eded1);
}

template <typename Rename>
void renameEverywhere(TCumle& words, THemcinsUzvlerMassivi& groups, const Rename& rename) {
  // The sentence words and the copies inside the groups must agree, so one rename reaches both.
  for (TSoz& w : words) renameInWord(w, rename);
  for (THemcinsUzvler& g : groups)
    for (TTeref& side : g.Terefler) {
      renameInWord(side.Soz, rename);
      for (TUzv& m : side.Uzvler) renameInWord(m.Soz, rename);
    }
}

}  // namespace

bool isCoordinatingConjunction(const TSoz& word) {
  return SozdeRolVar(word, codes::kTagKeepsConjunction);
}

// With readingsToo false the readings keep their old numbers; a reading holds side and member in
// Eded1 and Eded2.
void setGroupNumbers(TSoz& word, int group, int side, int member, bool readingsToo) {
  word.HemcinsQrup = group;
  word.HemcinsTeref = side;
  word.HemcinsUzv = member;
  if (!readingsToo) return;
  for (TSoz_SB& r : word.Oxunushlar) {
    r.HemcinsQrup = group;
    r.Eded1 = side;
    r.Eded2 = member;
  }
}

void UzvuKochur(const TUzv& from, TUzv& to) {
  to.Indeks = from.Indeks;
  Menimset_TSoz(to.Soz, from.Soz);
}

void TerefiKochur(const TTeref& from, TTeref& to) {
  // Without this guard, assign would empty from.Uzvler before the copy loop read it.
  if (&from == &to) return;
  Menimset_TSoz(to.Soz, from.Soz);
  to.Uzvler.assign(from.Uzvler.size(), TUzv{});
  for (std::size_t i = 0; i < from.Uzvler.size(); ++i) UzvuKochur(from.Uzvler[i], to.Uzvler[i]);
}

void QrupuKochur(THemcinsUzvler& to, const THemcinsUzvler& from) {
  if (&from == &to) return;
  to.Terefler.assign(from.Terefler.size(), TTeref{});
  for (std::size_t i = 0; i < from.Terefler.size(); ++i) TerefiKochur(from.Terefler[i], to.Terefler[i]);
}

void HemcinsUzvleriKochur(const THemcinsUzvler& from, THemcinsUzvler& to) {
  // Appending to to.Terefler while iterating it could reallocate; the local copy also keeps
  // existing sides, since this appends rather than replaces.
  const THemcinsUzvler source = from;  // `to` may be `from`
  for (const TTeref& side : source.Terefler) {
    to.Terefler.emplace_back();
    TerefiKochur(side, to.Terefler.back());
  }
  to.Eded1 = source.Eded1;
  to.Eded2 = source.Eded2;
  to.Eded3 = source.Eded3;
  to.Eded4 = static_cast<std::uint8_t>(source.Eded4);
}

void TerefElaveEt(THemcinsUzvler& group, const TTeref& side, int p) {
  // p may equal the side count, meaning append: a group with 2 sides takes p from 0 to 2.
  if (p < 0 || at(p) > group.Terefler.size()) vrn::throwRangeError(p, group.Terefler.size() + 1);
  TTeref copy;
  TerefiKochur(side, copy);
  group.Terefler.insert(group.Terefler.begin() + p, std::move(copy));
  // Inserting at 0 into sides 0 and 1 moves them to 1 and 2, and their members take 1 and 2. The
  // inserted side's members keep the numbers they came with.
  for (std::size_t s = at(p) + 1; s < group.Terefler.size(); ++s)
    for (TUzv& m : group.Terefler[s].Uzvler) {
      m.Soz.HemcinsTeref = static_cast<std::int32_t>(s);
      if (!m.Soz.Oxunushlar.empty()) m.Soz.Oxunushlar[0].Eded1 = static_cast<std::int32_t>(s);
    }
}

void QruplariBirleshdir(THemcinsUzvler& target, const THemcinsUzvler& source, const TCumle& words,
                        int a) {
  try {
    // The conjunction is set on the old last side before source's sides follow, so it stands
    // between the two groups.
    if (a >= 0 && at(a) < words.size() && isCoordinatingConjunction(words[at(a)]) && !target.Terefler.empty())
      Menimset_TSoz(target.Terefler.back().Soz, words[at(a)]);
    // Copying first keeps the loop valid when target and source are the same object, as the header
    // allows.
    const THemcinsUzvler own = source;  // `source` may be `target`
    for (const TTeref& side : own.Terefler) {
      target.Terefler.emplace_back();
      TerefiKochur(side, target.Terefler.back());
    }
  } catch (const std::exception&) {
    // The merge stays as far as it went.
  }
}

void QrupuSil(THemcinsUzvlerMassivi& groups, int a, TCumle& words, int mergedInto, int sideOffset) {
  if (a < 0 || at(a) >= groups.size()) vrn::throwRangeError(a, groups.size());
  // The numbers a later group is known by after the removal.
  const auto shifted = [a](int g) { return g > a ? g - 1 : g; };
  // The target is computed before the erase. With a=1 and mergedInto=3, the target becomes 2,
  // group 0 stays 0 and group 2 becomes 1.
  const int target = mergedInto < 0 ? -1 : shifted(mergedInto);
  groups.erase(groups.begin() + a);
  renameEverywhere(words, groups, [&](std::int32_t& g, std::int32_t& side) {
    if (g == a) {
      if (target < 0) {
        g = -1;
        return;
      }
      g = target;
      // The merged group's sides follow the target's own sides. With sideOffset 2, a word on side
      // 1 of group a lands on side 3 of the target.
      side += sideOffset;
      return;
    }
    g = shifted(g);
  });
  for (THemcinsUzvler& g : groups) {
    // Eded1 holds a parent group number; a child of the removed group follows it to the target, or
    // to -1.
    if (g.Eded1 == a)
      g.Eded1 = target;
    else if (g.Eded1 != -1)
      g.Eded1 = shifted(g.Eded1);
  }
}

void VariantdanUzvQur(TCumle& words, THemcinsUzvler& group, const TVariantlar& pair, int g) {
  group.Terefler.emplace_back();
  // With BashIndeks 4 and SolSonIndeks 2, the left part is words 4..6 and afterLeft is 7.
  const int afterLeft = pair.BashIndeks + pair.SolSonIndeks + 1;
  const bool conjunctionAfter = afterLeft >= 0 && at(afterLeft) < words.size() &&
                                isCoordinatingConjunction(words[at(afterLeft)]);
  for (int i = pair.BashIndeks; i <= pair.SonIndeks; ++i) {
    TSoz& word = vrn::checkedAt(words, i);
    // The side number is taken each time because a side may be started in the middle of the loop.
    const int side = static_cast<int>(group.Terefler.size()) - 1;
    TTeref& current = group.Terefler.back();
    setGroupNumbers(word, g, side, static_cast<int>(current.Uzvler.size()));
    TUzv member;
    member.Indeks = i;
    Menimset_TSoz(member.Soz, word);
    current.Uzvler.push_back(std::move(member));
    // The conjunction was numbered and added as a member first. It is then taken back out and
    // becomes the left side's conjunction word, and a fresh side begins.
    if (conjunctionAfter && i == afterLeft) {
      current.Uzvler.pop_back();
      Menimset_TSoz(current.Soz, word);
      group.Terefler.emplace_back();
    } else if (!conjunctionAfter && i == pair.BashIndeks + pair.SolSonIndeks) {
      current.Soz.NeticeMetni = "#";  // the side is followed by a comma
      group.Terefler.emplace_back();
    }
    // Words from afterLeft on, the conjunction included, are hidden from the sentence's output.
    // The left part's words stay.
    if (i >= afterLeft) word.NeticeMetni = "#";
  }
}

void VariantdanTerefQur(TCumle& words, THemcinsUzvler& group, const TVariantlar& pair, int g) {
  if (group.Terefler.empty()) return;
  const TTeref& lastSide = group.Terefler.back();
  // m is the sentence index of the group's last member, or -1 when the last side is empty.
  const int m = lastSide.Uzvler.empty() ? -1 : lastSide.Uzvler.back().Indeks;
  if (pair.BashIndeks < m) {
    // The pair lies before the group's end: the left part becomes the new first side.
    const TTeref& first = group.Terefler.front();
    // The pair must end inside the group's first side, otherwise nothing is added.
    if (first.Uzvler.empty() || first.Uzvler.back().Indeks < pair.SonIndeks) return;
    int end = pair.BolguIndeks;
    TTeref side;
    TSoz& split = vrn::checkedAt(words, pair.BolguIndeks);
    if (isCoordinatingConjunction(split)) {
      // The conjunction stands between the new side and the old first side, so it
      // follows the new side (not the group's last side, where it would close the
      // group: "A or B and C" would read "A, B and C or").
      Menimset_TSoz(side.Soz, split);
      split.NeticeMetni = "#";
      end = pair.BolguIndeks - 1;
    }
    for (int i = pair.BashIndeks; i <= end; ++i) {
      TSoz& word = vrn::checkedAt(words, i);
      // Side 0 because the side is inserted at 0. TerefElaveEt renumbers the member copies of the
      // sides after it.
      setGroupNumbers(word, g, 0, static_cast<int>(side.Uzvler.size()));
      TUzv member;
      member.Indeks = i;
      Menimset_TSoz(member.Soz, word);
      side.Uzvler.push_back(std::move(member));
    }
    // With a conjunction, the split word itself is hidden too; otherwise hiding starts after it.
    for (int i = pair.Baglayici ? pair.BolguIndeks : pair.BolguIndeks + 1; i <= pair.SonIndeks; ++i)
      vrn::checkedAt(words, i).NeticeMetni = "#";
    TerefElaveEt(group, side, 0);
    return;
  }
  // The group is the left part: the right part becomes its new last side.
  int i = pair.BashIndeks + pair.SolSonIndeks + 1;
  if (i >= 0 && at(i) < words.size() && isCoordinatingConjunction(words[at(i)])) {
    Menimset_TSoz(group.Terefler.back().Soz, words[at(i)]);
    words[at(i)].NeticeMetni = "#";
    ++i;
  }
  group.Terefler.emplace_back();
  const int side = static_cast<int>(group.Terefler.size()) - 1;
  for (; i <= pair.SonIndeks; ++i) {
    TSoz& word = vrn::checkedAt(words, i);
    TTeref& current = group.Terefler.back();
    // Readings are left as they were; only the word gets the new numbers.
    setGroupNumbers(word, g, side, static_cast<int>(current.Uzvler.size()), false);
    TUzv member;
    member.Indeks = i;
    Menimset_TSoz(member.Soz, word);
    current.Uzvler.push_back(std::move(member));
    word.NeticeMetni = "#";
  }
}

void RedVariantlariSil(TVariantlarMassivi& candidates) {
  // Only accepted candidates (Qebul) remain.
  std::erase_if(candidates, [](const TVariantlar& c) { return !c.Qebul; });
}

void VariantiSil(TVariantlarMassivi& candidates, int i) {
  if (i < 0 || at(i) >= candidates.size()) vrn::throwRangeError(i, candidates.size());
  candidates.erase(candidates.begin() + i);
}

void VariantiKochur(TVariantlar& to, const TVariantlar& from) { to = from; }

}  // namespace enaz
