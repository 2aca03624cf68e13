// Detection of homogeneous members: one coordinated pair of sentence parts per
// cycle, recorded as a group (or as a further side of one).
#include "enaz/analysis/unEnAzHemcinsUzvler.h"

#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzHemcinsUzvler2.h"
#include "enaz/analysis/unEnAzSintaksis.h"

#include "common/Checked.h"
#include "common/Hooks.h"
#include "common/PascalString.h"

#include <algorithm>
#include <exception>
#include <string>

namespace enaz {

namespace {

// Run sizes stop here.
constexpr int kMaxRunParts = 14;

// The longest side a candidate pair may have, in words. The pair rules name at most
// three simplified codes a side ("fel szo ism"), and a compressed code stands for a
// noun phrase of a few words ("to the big old house"); a longer stretch is no member.
// The bound keeps the candidates of a run in proportion to its separators, not to the
// square of its length.
constexpr int kMaxSideWords = 8;

// The coordination search lets the message loop run every so many steps, so that a
// long sentence does not freeze the window and a stop is heard inside it.
constexpr int kStepsPerPump = 64;
// Persists between calls: CoordinationSearchStopped counts each call here and resets it to 0 after
// pumping, so the message loop runs once per kStepsPerPump calls, whichever sentence they come
// from.
int stepsSincePump = 0;

// Numbers (Nomre) of the words that ended the left part of a lone surviving candidate in
// VariantlariTap; HemcinsUzvleriTap clears it for each sentence, and usedSplits() hands it out by
// reference.
intarray usedSplitList;

// The comma belongs to a word, not to a word of its own: a word counts as a comma word when its
// last reading's punctuation is exactly ",".
bool isCommaWord(const TSoz& w) { return lastOf(w).Durgu == ","; }
bool isCode008(const TSoz& w) { return Kod008dir(w.KodInf.Kod); }

// Linear scans of AppBoards: true when any board ends (SonID) or starts (BashID) at the word with
// this number.
bool isBoardEnd(std::int32_t id) {
  return std::any_of(AppBoards.begin(), AppBoards.end(), [id](const TAppBoard& b) { return b.SonID == id; });
}
bool isBoardStart(std::int32_t id) {
  return std::any_of(AppBoards.begin(), AppBoards.end(), [id](const TAppBoard& b) { return b.BashID == id; });
}

// With a conjunction, BolguIndeks is the conjunction word, so the left part ends one word before
// it; with a comma, BolguIndeks is the comma-carrying word itself, which is the left part's last
// word.
int leftLastIndex(const TVariantlar& v) { return v.Baglayici ? v.BolguIndeks - 1 : v.BolguIndeks; }

// The candidate pair's words are put back as the (possibly compressed) parts, and
// its positions are taken again in the new sentence.
void applyPair(TCumle& words, TVariantlar& v) {
  if (v.SolHisse.empty() || v.SagHisse.empty()) throw vrn::RangeError("coordinated pair without a part");
  TSoz& leftLast = vrn::checkedAt(words, leftLastIndex(v));
  const TSoz& rightLast = vrn::checkedAt(words, v.SonIndeks);
  if (lastOf(rightLast).Durgu == "," && !leftLast.Oxunushlar.empty()) leftLast.Oxunushlar.back().Durgu = ",";
  if (Tapilir(lastOf(rightLast).Teqler, "aps") && !leftLast.Oxunushlar.empty())
    leftLast.Oxunushlar.back().Teqler += " aps";
  TSoz conjunction;
  // The conjunction is copied now because every word from BashIndeks to SonIndeks, the conjunction
  // included, is marked "#" next and removed at the end.
  if (v.Baglayici) Menimset_TSoz(conjunction, vrn::checkedAt(words, v.BolguIndeks));
  for (int i = v.BashIndeks; i <= v.SonIndeks; ++i) vrn::checkedAt(words, i).NeticeMetni = "#";
  int pos = v.BashIndeks;
  // The parts and the conjunction are inserted from BashIndeks on, in front of the marked old
  // words, which RemoveMarkedWords then drops.
  for (const TSoz& w : v.SolHisse) InsertWord(words, w, pos++);
  if (v.Baglayici) InsertWord(words, conjunction, pos++);
  for (const TSoz& w : v.SagHisse) InsertWord(words, w, pos++);
  RemoveMarkedWords(words);

  // Positions are taken again from the first left word's number. Example: left 2 words, right 3,
  // conjunction, first word found at 5: BolguIndeks 6 and SonIndeks 9, then 7 (the conjunction)
  // and 10; SolSonIndeks is 1, relative to BashIndeks.
  const int left = static_cast<int>(v.SolHisse.size());
  const int right = static_cast<int>(v.SagHisse.size());
  const std::int32_t firstNomre = v.SolHisse.front().Nomre;
  v.BashIndeks = -1;
  for (std::size_t i = 0; i < words.size() && v.BashIndeks < 0; ++i)
    if (words[i].Nomre == firstNomre) v.BashIndeks = static_cast<int>(i);
  if (v.BashIndeks < 0) throw vrn::RangeError("coordinated pair lost its first word");
  v.BolguIndeks = v.BashIndeks + left - 1;
  v.SonIndeks = v.BashIndeks + left + right - 1;
  v.SolSonIndeks = left - 1;
  if (v.Baglayici) {
    ++v.SonIndeks;
    ++v.BolguIndeks;
  }
}

// True also for an empty range (from > to).
bool wordsInGroup(const TCumle& words, int from, int to, int g) {
  for (int i = from; i <= to; ++i)
    if (vrn::checkedAt(words, i).HemcinsQrup != g) return false;
  return true;
}

// Both parts are groups already: the right one is merged into the left one.
bool mergeGroups(TCumle& words, THemcinsUzvlerMassivi& groups, const TVariantlar& v) {
  // h is the group of the pair's first word and c that of its last; without two distinct groups in
  // range there is nothing to merge and recordPair tries the other ways.
  const int h = words[at(v.BashIndeks)].HemcinsQrup;
  const int c = words[at(v.SonIndeks)].HemcinsQrup;
  if (h < 0 || c < 0 || h == c || at(h) >= groups.size() || at(c) >= groups.size()) return false;
  try {
    // offset is the number of sides h had before the merge, so QrupuSil can renumber the sides
    // taken over from c.
    const int offset = static_cast<int>(groups[at(h)].Terefler.size());
    // after is the first word past the left part (the conjunction when there is one); it and the
    // right part are marked "#" for the RemoveMarkedWords call that follows recordPair.
    const int after = v.BashIndeks + v.SolSonIndeks + 1;
    QruplariBirleshdir(groups[at(h)], groups[at(c)], words, after);
    QrupuSil(groups, c, words, h, offset);
    for (int i = after; i <= v.SonIndeks; ++i) vrn::checkedAt(words, i).NeticeMetni = "#";
    return true;
  } catch (const std::exception&) {
    return false;
  }
}

// Records the applied pair as a group: merged, added to an existing group as a side,
// or a new group.
void recordPair(TCumle& words, THemcinsUzvlerMassivi& groups, const TVariantlar& v) {
  // Order of the ways: merge two groups; else add the pair as a side to the group holding all of
  // the left part, when its first word has member number 0; else likewise to the right part's
  // group; else a new group.
  if (mergeGroups(words, groups, v)) return;
  const TSoz& first = vrn::checkedAt(words, v.BashIndeks);
  const int h = first.HemcinsQrup;
  if (h >= 0 && at(h) < groups.size() && first.HemcinsUzv == 0 &&
      wordsInGroup(words, v.BashIndeks, leftLastIndex(v), h)) {
    VariantdanTerefQur(words, groups[at(h)], v, h);
    return;
  }
  const int r0 = v.BolguIndeks + 1;
  if (r0 <= v.SonIndeks) {
    const TSoz& rightFirst = vrn::checkedAt(words, r0);
    const int c = rightFirst.HemcinsQrup;
    if (c >= 0 && at(c) < groups.size() && rightFirst.HemcinsUzv == 0 && wordsInGroup(words, r0, v.SonIndeks, c)) {
      VariantdanTerefQur(words, groups[at(c)], v, c);
      return;
    }
  }
  groups.emplace_back();
  const int g = static_cast<int>(groups.size()) - 1;
  // -1 in Eded1 and Eded2 marks a group that sits inside no other group.
  groups.back().Eded1 = -1;
  groups.back().Eded2 = -1;
  struct Saved {
    int word;
    std::int32_t group, side, member;
  };
  std::vector<Saved> heads;
  // Each word of the pair whose last reading has a group points its nested group (the word's own
  // group, else the reading's) at the new group g and the word's number, when it is member 0; its
  // numbers are saved for restoring.
  for (int l = v.BashIndeks; l <= v.SonIndeks; ++l) {
    TSoz& w = vrn::checkedAt(words, l);
    if (lastOf(w).HemcinsQrup < 0) continue;
    const int nested = w.HemcinsQrup >= 0 ? w.HemcinsQrup : lastOf(w).HemcinsQrup;
    if (w.HemcinsUzv == 0 && nested >= 0 && at(nested) < groups.size()) {
      groups[at(nested)].Eded1 = g;
      groups[at(nested)].Eded2 = w.Nomre;
    }
    heads.push_back({l, w.HemcinsQrup, w.HemcinsTeref, w.HemcinsUzv});
  }
  VariantdanUzvQur(words, groups[at(g)], v, g);
  // After VariantdanUzvQur has built group g, each saved word gets its earlier group, side and
  // member numbers set again.
  for (const Saved& s : heads) setGroupNumbers(words[at(s.word)], s.group, s.side, s.member, false);
}

// Commas of group ends leave the words (they are remembered in VergulluSozIdleri).
void takeCommasAway(TCumle& words, THemcinsUzvlerMassivi& groups) {
  // A group whose last side's last member carries a comma has the number of its first side's last
  // member remembered; then the punctuation of every side's last member is cleared, both in the
  // group and in each sentence word with that number.
  VergulluSozIdleri.clear();
  for (THemcinsUzvler& g : groups) {
    if (g.Terefler.empty()) continue;
    const TTeref& lastSide = g.Terefler.back();
    const TTeref& firstSide = g.Terefler.front();
    if (!lastSide.Uzvler.empty() && !firstSide.Uzvler.empty() && isCommaWord(lastSide.Uzvler.back().Soz))
      VergulluSozIdleri.push_back(firstSide.Uzvler.back().Soz.Nomre);
    for (TTeref& side : g.Terefler) {
      if (side.Uzvler.empty()) continue;
      TSoz& member = side.Uzvler.back().Soz;
      if (!member.Oxunushlar.empty()) member.Oxunushlar.back().Durgu.clear();
      for (TSoz& w : words)
        if (w.Nomre == member.Nomre && !w.Oxunushlar.empty()) w.Oxunushlar.back().Durgu.clear();
    }
  }
}

}  // namespace

// A reference, so callers read and change the same list that VariantlariTap fills.
intarray& usedSplits() { return usedSplitList; }

// A quick test: true for a comma word followed by any word where neither first reading is tagged
// "aps", or for a coordinating conjunction that is neither first nor last and is not followed by a
// code-008 word; false for fewer than two words.
bool HemcinsEhtimaliVar(const TCumle& words) {
  const std::size_t n = words.size();
  for (std::size_t i = 0; i + 1 < n; ++i)
    if (isCommaWord(words[i]) && !Tapilir(firstOf(words[i]).Teqler, "aps") &&
        !Tapilir(firstOf(words[i + 1]).Teqler, "aps"))
      return true;
  for (std::size_t i = 1; i + 1 < n; ++i)
    if (isCoordinatingConjunction(words[i]) && !isCode008(words[i + 1])) return true;
  return false;
}

// Walks left from i up to the nearest comma word or conjunction; each code-008 word met moves the
// result to the word before it, so the leftmost one wins. Example: i=6, 008 at 5 and 3, comma at
// 1: result 4, then 2.
int SagSerhediTap(const TCumle& words, int i) {
  int result = i;
  for (int j = i; j >= 0; --j) {
    const TSoz& w = vrn::checkedAt(words, j);
    if (isCommaWord(w) || isCoordinatingConjunction(w)) break;
    if (isCode008(w) && j - 1 >= 0) result = j - 1;
  }
  return result;
}

// For n > 2, end (kept by the caller between runs) first moves left past the nearest 008 word or
// comma boundary. Then separators are counted back from end; the run starts after the word where
// the count reaches n. Example n=2, end 9, commas on words 6 and 3: returns 4.
int UzvSirasininBashi(const TCumle& words, int n, int& end) {
  const int last = static_cast<int>(words.size()) - 1;
  if (n > 2) {
    for (int i = end; i >= 0; --i) {
      const TSoz& w = vrn::checkedAt(words, i);
      if (isCode008(w)) {
        end = i - 1;
        break;
      }
      if (isCommaWord(w) && i != end) {
        end = SagSerhediTap(words, i);
        break;
      }
    }
  }
  int count = 0;
  for (int i = end; i >= 0; --i) {
    const TSoz& w = vrn::checkedAt(words, i);
    bool justOpened = false;
    // A conjunction opens the count only as the first separator; justOpened keeps that same word
    // out of the 008 check, and a later 008 word ends the run there.
    if (count == 0 && isCoordinatingConjunction(w)) {
      count = 1;
      justOpened = true;
    }
    if (!justOpened && count == 1 && isCode008(w)) return i + 1;
    if (isCommaWord(w) && i != last && i != end && !(i + 1 <= last && isCode008(words[at(i + 1)]))) ++count;
    if (count == n) return i + 1;
  }
  return 0;
}

// Pumps messages on every kStepsPerPump-th call, but reports the stop flag on every call.
bool CoordinationSearchStopped() {
  if (++stepsSincePump >= kStepsPerPump) {
    stepsSincePump = 0;
    vrn::ProcessMessages();
  }
  return State.EnAzStopFlag;
}

// Every pair (i, j) within [first, last], at most 2 * kMaxSideWords apart, becomes a candidate;
// Metn joins the simplified codes with a "," at the first separator, e.g. "fel szo", conjunction,
// "fel" gives "fel szo, fel".
void VariantlariQur(TVariantlarMassivi& candidates, const TCumle& words, int first, int last) {
  const int lastWord = static_cast<int>(words.size()) - 1;
  // A candidate is only ever accepted with a separator (a comma word or a
  // coordinating conjunction) inside it; the positions of those come first.
  std::vector<int> separators;
  for (int l = std::max(first, 0); l <= last; ++l) {
    const TSoz& w = vrn::checkedAt(words, l);
    if (isCommaWord(w) || isCoordinatingConjunction(w)) separators.push_back(l);
  }
  const auto separatorWithin = [&separators](int i, int j) {
    // separators is ascending, so lower_bound gives the first separator at or after i.
    const auto s = std::lower_bound(separators.begin(), separators.end(), i);
    return s != separators.end() && *s <= j;
  };
  for (int i = first; i < last; ++i) {
    const TSoz& wi = vrn::checkedAt(words, i);
    if (Tapilir(firstOf(wi).Teqler, "aps") && isBoardEnd(wi.Nomre)) continue;
    // Both sides and the separator between them.
    const int farthest = std::min(last, i + 2 * kMaxSideWords);
    for (int j = i + 1; j <= farthest; ++j) {
      const TSoz& wj = vrn::checkedAt(words, j);
      // A word that starts a board ends every longer pair from i, hence break, not continue.
      if (Tapilir(firstOf(wj).Teqler, "aps") && isBoardStart(wj.Nomre)) break;
      if (!separatorWithin(i, j)) continue;
      if (isCoordinatingConjunction(wi) || isCoordinatingConjunction(wj)) continue;
      TVariantlar c;
      c.BashIndeks = i;
      c.SonIndeks = j;
      c.BolguIndeks = 0;
      bool separated = false;
      int k = 0;
      for (int l = i; l <= j; ++l) {
        const TSoz& w = words[at(l)];
        const bool conjunction = isCoordinatingConjunction(w);
        if (!lastOf(w).Durgu.empty()) ++k;
        if (conjunction) {
          if (!c.Metn.empty()) {
            if (c.Metn.back() != ',') {
              c.Metn += ",";
              if (c.BolguIndeks == 0) c.BolguIndeks = l;
            } else {
              c.BolguIndeks = l;
            }
            c.Baglayici = true;
            separated = true;
          }
        } else {
          c.Metn = vrn::Trim(c.Metn + " " + w.SadeKod);
        }
        // A comma counts as the separator only when it is not the sentence's last word, is not
        // followed by a conjunction (which separates instead) and no separator has been seen yet.
        if (isCommaWord(w) && l != lastWord && !(l + 1 <= lastWord && isCoordinatingConjunction(words[at(l + 1)])) &&
            !separated && !c.Metn.empty() && c.Metn.back() != ',') {
          c.Metn += ",";
          c.Baglayici = false;
          if (c.BolguIndeks == 0) c.BolguIndeks = l;
          separated = true;
        }
        if (isCommaWord(w) || conjunction) c.Qebul = true;
        if (k > 1 && l < j) {
          c.Qebul = false;
          k = 1;
        }
      }
      // A trailing "," comes from a separator on the pair's last word; dropping it leaves no
      // comma, so VergulSayiniYoxla rejects the candidate.
      if (c.Metn.empty())
        c.Qebul = false;
      else if (c.Metn.back() == ',')
        c.Metn.pop_back();
      candidates.push_back(std::move(c));
    }
  }
  VergulSayiniYoxla(candidates, words);
  RedVariantlariSil(candidates);
}

// Only two parts pass: exactly one comma in Metn and at most one comma word before SonIndeks, a
// comma on the last word being allowed.
void VergulSayiniYoxla(TVariantlarMassivi& candidates, const TCumle& words) {
  for (TVariantlar& c : candidates) {
    const auto commas = std::count(c.Metn.begin(), c.Metn.end(), ',');
    if (commas != 1) c.Qebul = false;
    int commaWords = 0;
    for (int l = c.BashIndeks; l < c.SonIndeks; ++l)
      if (isCommaWord(vrn::checkedAt(words, l))) ++commaWords;
    if (commaWords > 1) c.Qebul = false;
  }
}

void VariantMetnleriniSadelesdir(TVariantlarMassivi& candidates) {
  for (TVariantlar& c : candidates) {
    if (!Tapilir(c.Metn, "fel")) continue;
    c.FelBayragi = 100;
    // Adverbs inside a part leave the pattern; each round deletes one, so it ends.
    for (;;) {
      const std::size_t pos = c.Metn.find("zrf");
      // Stops at a "zrf" that begins the text or the right part. Example: "fel zrf szo, fel" gives
      // pos 4, end 7, and erasing " zrf" leaves "fel szo, fel".
      if (pos == std::string::npos || pos == 0 || (pos >= 2 && c.Metn.compare(pos - 2, 2, ", ") == 0)) break;
      std::size_t end = c.Metn.find_first_of(" ,", pos);
      if (end == std::string::npos) end = c.Metn.size();
      c.Metn.erase(pos - 1, end - (pos - 1));
    }
    const std::size_t notAt = c.Metn.find("not");
    // A "not" that opens the right part goes with its blank: "fel, not fel" becomes "fel, fel".
    if (notAt != std::string::npos && notAt >= 2 && c.Metn.compare(notAt - 2, 2, ", ") == 0)
      c.Metn.erase(notAt - 1, 4);
  }
}

void VariantlariTap(TCumle& words, const THemcinsUzvlerMassivi& /*groups: the words carry them*/,
                    TBirleshmeler& combinations, TVariantlarMassivi& result, TWideStringArray& report) {
  result.clear();
  try {
    if (words.empty()) return;
    // Runs of 2 to kMaxRunParts parts all end at end and widen leftward; the sort puts the
    // candidate ending earliest, then the shortest, first, and that one is returned alone.
    int end = SagSerhediTap(words, static_cast<int>(words.size()) - 1);
    for (int n = 2; n <= kMaxRunParts; ++n) {
      const int b = UzvSirasininBashi(words, n, end);
      TVariantlarMassivi candidates;
      VariantlariQur(candidates, words, b, end);
      std::stable_sort(candidates.begin(), candidates.end(), [](const TVariantlar& x, const TVariantlar& y) {
        if (x.SonIndeks != y.SonIndeks) return x.SonIndeks < y.SonIndeks;
        return x.SonIndeks - x.BashIndeks < y.SonIndeks - y.BashIndeks;
      });
      VariantMetnleriniSadelesdir(candidates);
      VariantlariMuqayiseEt(words, candidates, combinations);
      RedVariantlariSil(candidates);
      for (TVariantlar& c : candidates)
        if (VariantElametleriniYoxla(words, c, combinations, report)) c.Qebul = false;
      RedVariantlariSil(candidates);
      // A lone candidate whose split word was used before is dropped when it has no conjunction
      // and its right part's last word has no comma.
      if (candidates.size() == 1) {
        const TVariantlar& c = candidates.front();
        const std::int32_t split = vrn::checkedAt(words, leftLastIndex(c)).Nomre;
        const bool usedBefore = IntListdedir(usedSplitList, split);
        usedSplitList.push_back(split);
        if (usedBefore && !c.Baglayici && lastOf(vrn::checkedAt(words, c.SonIndeks)).Durgu != ",")
          candidates.clear();
      }
      if (!candidates.empty()) {
        result.push_back(candidates.front());
        return;
      }
      // A run reaching the sentence start cannot grow by more parts.
      if (b == 0) return;
    }
  } catch (const std::exception&) {
    WriteLog(wide("Səhv! Variantları Tap"));
    result.clear();
  }
}

void HemcinsUzvleriTap(TCumle& words, THemcinsUzvlerMassivi& groups, TBirleshmeler& combinations,
                       TWideStringArray& report) {
  try {
    // Simplified codes come first: VariantlariQur builds each candidate's text from SadeKod.
    SadeKodlariTeyinEt(words);
    usedSplitList.clear();
    if (HemcinsEhtimaliVar(words)) {
      // Every cycle takes the right part's words out of the sentence, so there are
      // never more cycles than words.
      const std::size_t maxCycles = words.size() + 1;
      std::int32_t marker = -1;
      bool previous = false;
      for (std::size_t cycle = 0; cycle < maxCycles && !CoordinationSearchStopped(); ++cycle) {
        TVariantlarMassivi found;
        VariantlariTap(words, groups, combinations, found, report);
        // marker is the first word of the last applied right part; if it is still in the sentence
        // unmarked, the new find is dropped and the search ends.
        if (previous && !found.empty()) {
          const bool stillThere = std::any_of(words.begin(), words.end(), [marker](const TSoz& w) {
            return w.Nomre == marker && w.NeticeMetni != "#";
          });
          if (stillThere) found.clear();
        }
        if (found.empty()) break;
        TVariantlar& pair = found.front();
        applyPair(words, pair);
        marker = pair.SagHisse.front().Nomre;
        previous = true;
        recordPair(words, groups, pair);
        // Removes the words that mergeGroups marked "#".
        RemoveMarkedWords(words);
      }
    }
    // Runs even when no coordination seemed likely, so VergulluSozIdleri is always refilled.
    takeCommasAway(words, groups);
  } catch (const std::exception& e) {
    WriteLog(wide("SƏHV! Həmcins üzvləri tap {") + AnsiToWide(e.what()) + u"}");
  }
}

}  // namespace enaz
