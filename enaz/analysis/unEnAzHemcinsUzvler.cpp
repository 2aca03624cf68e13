// Expansion of a clause into clause parts by its homogeneous groups, the rebuild of
// the groups after compression, and the group look-ups.
#include "enaz/analysis/unEnAzHemcinsUzvler.h"

#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzHemcinsUzvler2.h"

#include "common/Checked.h"

#include <algorithm>
#include <exception>
#include <map>
#include <set>
#include <utility>

namespace enaz {

namespace {

// The expansion's two counters: calls of TerefiAl under one top-level call, and
// groups that ran out of sides during one part.
struct ExpansionCounters {
  std::int32_t calls = 0;
  std::int32_t exhausted = 0;
};
ExpansionCounters counters;

// A top-level TerefiAl call gives up after this many nested calls.
constexpr std::int32_t kMaxSideCalls = 15;
// A clause is expanded into at most this many parts: as many as the words a sentence
// is cut at, so that a list of every word of it keeps each member ("b, b, b, ...").
constexpr int kMaxClauseParts = 64;

bool isGroupIndex(const THemcinsUzvlerMassivi& groups, int g) { return g >= 0 && at(g) < groups.size(); }

bool hasID(const intarray& ids, std::int32_t id) { return std::find(ids.begin(), ids.end(), id) != ids.end(); }

// Adds `id` to the IDler of every reading of `word` that lacks it.
void addIdToReadings(TSoz& word, std::int32_t id) {
  for (TSoz_SB& r : word.Oxunushlar)
    if (!hasID(r.IDler, id)) r.IDler.push_back(id);
}

// The main reading of a word among the sentence's combination rows.
int mainReadingOf(const TSoz& word, const TBirleshmeler1& combinations) {
  TBirleshmeler view;
  view.Birleshmeler1 = combinations;
  return SBdeEsasID(word, view);
}

// The renumbering of `Sag`: the rows between x and y are copied and the readings of
// `word` are pointed at the copies.
void Sag(TSoz& word, int x, int y, TBirleshmeler1& combinations) {
  try {
    intarray olds;
    intarray news;
    BirleshmeniKochur(x, y, olds, combinations, news);
    for (std::size_t i = 0; i < olds.size(); ++i)
      for (TSoz_SB& r : word.Oxunushlar) IdniEvezEt(r, olds[i], news[i]);
  } catch (const std::exception& e) {
    WriteLog(u"SEHV! Sag() {" + AnsiToWide(e.what()) + u"}");
  }
}

// Keeps one word per group, and one reading per nested group in each word; drops
// words of groups that stand inside a member of another group.
void keepOneWordPerGroup(TCumle& words, const THemcinsUzvlerMassivi& groups) {
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int g = words[i].HemcinsQrup;
    if (g == -1) continue;
    for (std::size_t j = words.size(); j-- > i + 1;)
      if (words[j].HemcinsQrup == g) DeleteWord(words, static_cast<int>(j));
  }
  for (std::size_t i = 0; i < words.size(); ++i) {
    const int g = words[i].HemcinsQrup;
    if (isGroupIndex(groups, g) && groups[at(g)].Eded1 != -1) DeleteWord(words, static_cast<int>(i));
    if (i >= words.size()) break;
    for (std::size_t k = 0; k < words[i].Oxunushlar.size(); ++k) {
      const int q = words[i].Oxunushlar[k].HemcinsQrup;
      if (q == -1) continue;
      TSB& readings = words[i].Oxunushlar;
      for (std::size_t r = readings.size(); r-- > k + 1;)
        if (readings[r].HemcinsQrup == q) DeleteReading(readings, static_cast<int>(r));
      for (std::size_t j = words.size(); j-- > i + 1;)
        if (words[j].HemcinsQrup == q) DeleteWord(words, static_cast<int>(j));
    }
  }
}

// Later duplicates (same Nomre) of a part's words go. A duplicate that holds more
// readings is the word with a side's members joined to it ("am" of "I am not a doctor,
// my friend", whose second side is "am my friend"): it takes the first one's place, so
// that the members are not lost with it.
void dropRepeatedWords(TCumle& words) {
  std::map<std::int32_t, std::size_t> seen;
  TCumle kept;
  for (TSoz& w : words) {
    const auto [at, first] = seen.try_emplace(w.Nomre, kept.size());
    if (first) {
      kept.push_back(std::move(w));
    } else if (w.Oxunushlar.size() > kept[at->second].Oxunushlar.size()) {
      kept[at->second] = std::move(w);
    }
  }
  words = std::move(kept);
}

// The readings of the words of a side that share an ID with a reading of `word`
// (from reading `from` on) take that reading's IDler.
void shareIds(TTeref& side, const TSoz& word, std::size_t from) {
  for (std::size_t r = from; r < word.Oxunushlar.size(); ++r)
    for (TUzv& m : side.Uzvler)
      for (TSoz_SB& mr : m.Soz.Oxunushlar)
        if (mr.ID == word.Oxunushlar[r].ID) mr.IDler = word.Oxunushlar[r].IDler;
}

// Puts a nested group's side, or the word's place in its parent group, back after
// the member lists were emptied.
void restoreNested(const TSoz& w, THemcinsUzvlerMassivi& groups, const THemcinsUzvlerMassivi& saved) {
  const int own = w.HemcinsQrup;
  for (std::size_t r = 0; r < w.Oxunushlar.size(); ++r) {
    const int t = w.Oxunushlar[r].HemcinsQrup;
    if (t == -1 || t == own || !isGroupIndex(groups, t)) continue;
    if (groups[at(t)].Eded1 != own) return;
    const int s = w.Oxunushlar[r].Eded1;
    if (s < 0 || at(s) >= groups[at(t)].Terefler.size() || at(s) >= saved[at(t)].Terefler.size()) break;
    TerefiKochur(saved[at(t)].Terefler[at(s)], groups[at(t)].Terefler[at(s)]);
    shareIds(groups[at(t)].Terefler[at(s)], w, r);
    break;
  }
  const int parent = groups[at(own)].Eded1;
  if (!isGroupIndex(groups, parent)) return;
  const std::int32_t parentWord = groups[at(own)].Eded2;
  int side = -1;
  const TTerefMassiv& savedSides = saved[at(parent)].Terefler;
  for (std::size_t a = 0; a < savedSides.size(); ++a)
    for (const TUzv& m : savedSides[a].Uzvler)
      if (m.Soz.Nomre == parentWord) side = static_cast<int>(a);
  // No side of the parent holds the parent word: the word has no place to go back to.
  if (side < 0 || at(side) >= groups[at(parent)].Terefler.size()) return;
  TTeref& now = groups[at(parent)].Terefler[at(side)];
  const TUzvMassiv& before = savedSides[at(side)].Uzvler;
  if (now.Uzvler.size() >= before.size()) return;
  TUzv member;
  member.Indeks = before[now.Uzvler.size()].Indeks;
  Menimset_TSoz(member.Soz, w);
  now.Uzvler.push_back(std::move(member));
  shareIds(now, w, 0);
}

}  // namespace

// ---------------------------------------------------------------------------
// Expansion.

bool TerefiAl(TCumle& out, int g, THemcinsUzvlerMassivi& groups, TBirleshmeler1& combinations) {
  try {
    if (++counters.calls >= kMaxSideCalls) return false;
    // A number that names no group (one removed since) gives nothing and counts as
    // a group out of sides, so that the part loop does not wait for it.
    if (!isGroupIndex(groups, g) || groups[at(g)].Terefler.empty()) {
      ++counters.exhausted;
      return false;
    }
    const int last = static_cast<int>(groups[at(g)].Terefler.size()) - 1;
    const int c = std::min(groups[at(g)].Eded3, last);
    const TTeref side = groups[at(g)].Terefler[at(c)];
    bool nestedMore = false;
    for (const TUzv& member : side.Uzvler) {
      int nested = -1;
      for (std::size_t j = 0; j < groups.size() && nested < 0; ++j)
        if (groups[j].Eded1 == g && SBdeIDvar(member.Soz.Oxunushlar, groups[j].Eded2))
          nested = static_cast<int>(j);
      if (nested >= 0) {
        nestedMore = TerefiAl(out, nested, groups, combinations);
        TerefSozunuBirleshdir(out, side.Uzvler, nested, combinations, groups);
        break;
      }
      if (!out.empty() && out.back().Nomre == member.Soz.Nomre) break;
      AddWord(out, member.Soz);
    }
    THemcinsUzvler& group = groups[at(g)];
    if (!nestedMore) ++group.Eded3;
    const bool more = group.Eded3 <= last;
    if (!more) ++counters.exhausted;
    return more;
  } catch (const std::exception&) {
    WriteLog(wide("(Səhv!) HəmcinsÜzvlər.TərəfiAl"));
    return false;
  }
}

void TerefSozunuBirleshdir(TCumle& out, const TUzvMassiv& members, int j, TBirleshmeler1& combinations,
                           const THemcinsUzvlerMassivi& groups) {
  if (members.size() != 1 || out.empty() || !isGroupIndex(groups, j)) return;
  const TTerefMassiv& sides = groups[at(j)].Terefler;
  if (sides.empty() || sides[0].Uzvler.empty() || sides[0].Uzvler[0].Soz.Oxunushlar.empty()) return;
  TSoz w;
  Menimset_TSoz(w, members[0].Soz);
  const std::int32_t h = sides[0].Uzvler[0].Soz.Oxunushlar[0].ID;
  const int e = mainReadingOf(w, combinations);
  int x = -1;
  int y = -1;
  TSoz& first = out.front();
  for (int a = static_cast<int>(w.Oxunushlar.size()) - 1; a >= 0; --a) {
    const TSoz_SB& ra = w.Oxunushlar[at(a)];
    if (ra.ID == h) {
      if (a > 0) {
        for (const std::int32_t id : w.Oxunushlar[at(a - 1)].IDler) {
          if (!hasID(ra.IDler, id)) continue;
          if (x < 0) {
            x = id;
            if (!first.Oxunushlar.empty() && !first.Oxunushlar[0].IDler.empty())
              y = first.Oxunushlar[0].IDler.back();
          }
          addIdToReadings(first, id);
        }
      }
      if (!ra.IDler.empty()) addIdToReadings(first, ra.IDler.back());
    }
    if (a == e) {
      const int f = mainReadingOf(first, combinations);
      if (f >= 0 && !first.Oxunushlar[at(f)].IDler.empty() && !ra.IDler.empty())
        first.Oxunushlar[at(f)].IDler[0] = ra.IDler[0];
    }
    const bool wasHead = ra.ID == h;
    DeleteReading(w.Oxunushlar, a);
    if (wasHead) break;
  }
  for (const TSoz_SB& r : first.Oxunushlar) AddReading(r, w.Oxunushlar);
  // The rows are copied only when the side's word shares a combination with the
  // reading before the group's head; otherwise there is nothing to renumber.
  if ((first.Oxunushlar.empty() || first.Oxunushlar[0].ID != h) && x >= 0 && y >= 0)
    Sag(w, x, y, combinations);
  Menimset_TSoz(first, w);
}

int BirleshmeniKochur(int a, int b, intarray& olds, TBirleshmeler1& combinations, intarray& news) {
  const int n = static_cast<int>(combinations.size());
  TBirleshme1 copy = vrn::checkedAt(combinations, a);
  const std::int32_t rowB = vrn::checkedAt(combinations, b).ID;
  if (copy.SagIndeks >= 0 && copy.SagIndeks < n && copy.ID == combinations[at(copy.SagIndeks)].ID) copy.ID = b;
  copy.SagIndeks = rowB;
  combinations.push_back(copy);
  olds.push_back(a);
  news.push_back(n);
  for (int i = a + 1; i < n; ++i) {
    if (combinations[at(i)].SagIndeks != a) continue;
    BirleshmeniKochur(i, n, olds, combinations, news);
    break;
  }
  return n;
}

int IdniEvezEt(TSoz_SB& reading, std::int32_t key, std::int32_t value) {
  for (std::size_t i = 1; i < reading.IDler.size(); ++i) {
    if (reading.IDler[i] != key) continue;
    reading.IDler[i] = value;
    return static_cast<int>(i);
  }
  return static_cast<int>(reading.IDler.size());
}

void HemcinsUzvleriAc(TCumle& words, THemcinsUzvlerMassivi& groups, THCumleMassivi& parts,
                      TBirleshmeler1& combinations) {
  for (THemcinsUzvler& g : groups) g.Eded3 = 0;
  keepOneWordPerGroup(words, groups);
  int p = 0;  // where the readings of an expanded reading go; kept from part to part
  for (int k = 1;; ++k) {
    counters.exhausted = 0;
    parts.emplace_back();
    TCumle& part = parts.back().Sozler;
    part.reserve(words.size());
    int expanded = 0;
    bool anyGroup = false;
    bool lastResult = false;
    for (const TSoz& word : words) {
      if (word.HemcinsQrup == -1) {
        AddWord(part, word);
        const int placed = static_cast<int>(part.size()) - 1;
        TSB& readings = part.back().Oxunushlar;
        intarray groupsOfReadings;
        for (const TSoz_SB& r : readings)
          if (r.HemcinsQrup != -1) groupsOfReadings.push_back(r.HemcinsQrup);
        std::erase_if(readings, [](const TSoz_SB& r) { return r.HemcinsQrup != -1; });
        for (const std::int32_t g : groupsOfReadings) {
          anyGroup = true;
          TCumle list;
          counters.calls = 0;
          lastResult = TerefiAl(list, g, groups, combinations);
          if (list.empty()) continue;
          InsertReadingsOfWord(list[0], part[at(placed)].Oxunushlar, p);
          p = placed + 1;
          for (std::size_t w = 1; w < list.size(); ++w) {
            InsertWord(part, list[w], placed + static_cast<int>(w));
            p = placed + static_cast<int>(w) + 1;
          }
        }
        continue;
      }
      if (!isGroupIndex(groups, word.HemcinsQrup)) continue;
      anyGroup = true;
      TCumle list;
      counters.calls = 0;
      lastResult = TerefiAl(list, word.HemcinsQrup, groups, combinations);
      ++expanded;
      for (const TSoz& w : list) AddWord(part, w);
    }
    if (!anyGroup || k >= kMaxClauseParts) break;
    if (counters.exhausted < expanded) continue;
    if (!lastResult) break;
  }
  for (THemcinsUzvler& g : groups) g.Eded3 = 0;
  for (THCumle& part : parts) dropRepeatedWords(part.Sozler);
}

// ---------------------------------------------------------------------------
// Rebuild.

void HemcinsMassiviniYenidenYig(const TCumle& /*words: the parts hold the words*/,
                                THemcinsUzvlerMassivi& groups, const THCumleMassivi& parts) {
  try {
    // Which number comes after which in some part. Only the numbers the parts hold
    // are related, so the relation grows with the clause, not with the session.
    std::set<std::pair<std::int32_t, std::int32_t>> after;
    for (const THCumle& part : parts) {
      intarray order;
      for (const TSoz& w : part.Sozler) {
        order.push_back(w.Nomre);
        for (std::size_t r = 1; r < w.Oxunushlar.size(); ++r) order.push_back(w.Oxunushlar[r].ID);
      }
      for (std::size_t later = 0; later < order.size(); ++later)
        for (std::size_t earlier = 0; earlier < later; ++earlier) after.insert({order[later], order[earlier]});
    }
    for (THemcinsUzvler& g : groups)
      for (TTeref& side : g.Terefler)
        for (std::size_t i = 0; i < side.Uzvler.size(); ++i)
          for (std::size_t j = i + 1; j < side.Uzvler.size(); ++j)
            if (after.count({side.Uzvler[i].Soz.Nomre, side.Uzvler[j].Soz.Nomre}) != 0)
              std::swap(side.Uzvler[i].Soz, side.Uzvler[j].Soz);

    THemcinsUzvlerMassivi saved(groups.size());
    for (std::size_t g = 0; g < groups.size(); ++g) HemcinsUzvleriKochur(groups[g], saved[g]);

    THCumleMassivi numbered = parts;
    for (THCumle& part : numbered) HemcinsIdleriniKochur(part.Sozler);
    for (THemcinsUzvler& g : groups)
      for (TTeref& side : g.Terefler) side.Uzvler.clear();

    std::vector<intarray> handled;
    for (const THCumle& part : numbered) {
      for (const TSoz& w : part.Sozler) {
        if (!isGroupIndex(groups, w.HemcinsQrup)) continue;
        intarray ids;
        for (const TSoz_SB& r : w.Oxunushlar) ids.push_back(r.ID);
        if (std::find(handled.begin(), handled.end(), ids) != handled.end()) continue;
        TTerefMassiv& sides = groups[at(w.HemcinsQrup)].Terefler;
        if (w.HemcinsTeref >= 0 && at(w.HemcinsTeref) < sides.size()) {
          TTeref& side = sides[at(w.HemcinsTeref)];
          const bool repeats = !side.Uzvler.empty() && !w.Oxunushlar.empty() &&
                               !side.Uzvler.back().Soz.Oxunushlar.empty() &&
                               side.Uzvler.back().Soz.Oxunushlar[0].ID == w.Oxunushlar[0].ID;
          if (!repeats) {
            TUzv member;
            Menimset_TSoz(member.Soz, w);
            side.Uzvler.push_back(std::move(member));
          }
        }
        restoreNested(w, groups, saved);
        handled.push_back(std::move(ids));
      }
    }
  } catch (const std::exception&) {
    WriteLog(wide(" Səhv! (Həmcins massivini yenidən yıg)"));
  }
}

void HemcinsQruplariniSix(const TCumle& words, THemcinsUzvlerMassivi& groups, TBirleshmeler& combinations) {
  TCumle copy;
  for (const TSoz& w : words) AddWord(copy, w);
  THCumleMassivi parts;
  HemcinsUzvleriAc(copy, groups, parts, combinations.Birleshmeler1);
  for (THCumle& part : parts) {
    THemcinsUzvlerMassivi none;
    CumleniSix(part.Sozler, none, combinations, -1, -1);
  }
  HemcinsMassiviniYenidenYig(words, groups, parts);
}

// ---------------------------------------------------------------------------
// Look-ups.

int HemcinsSBIndeksi(const TSoz& word) {
  const TSB& readings = word.Oxunushlar;
  if (readings.size() <= 1) return -1;
  std::size_t first = 0;
  while (first < readings.size() && readings[first].HemcinsQrup == -1) ++first;
  if (first == readings.size()) return -1;
  const bool allOneGroup = std::all_of(readings.begin(), readings.end(), [&](const TSoz_SB& r) {
    return r.HemcinsQrup == readings[first].HemcinsQrup;
  });
  if (allOneGroup) return -1;
  std::size_t best = first;
  for (std::size_t r = first + 1; r < readings.size(); ++r)
    if (readings[r].HemcinsQrup != -1 && readings[r].HemcinsQrup < readings[best].HemcinsQrup) best = r;
  return static_cast<int>(best);
}

bool HCBegEndPos(const THCumleMassivi& parts, int& begin, int& end, intarray& seen, int& groupId) {
  try {
    begin = 0;
    end = static_cast<int>(parts.size()) - 1;
    // The group reading of a word (the one HemcinsSBIndeksi picks) when it belongs
    // to group `id`; nullptr otherwise.
    const auto groupReading = [](const TSoz& w, int id) -> const TSoz_SB* {
      const int x = HemcinsSBIndeksi(w);
      if (x < 0 || w.Oxunushlar[at(x)].HemcinsQrup != id) return nullptr;
      return &w.Oxunushlar[at(x)];
    };
    for (std::size_t i = 0; i < parts.size(); ++i) {
      for (const TSoz& word : parts[i].Sozler) {
        const int x = HemcinsSBIndeksi(word);
        if (x < 0) continue;
        begin = static_cast<int>(i);
        groupId = word.Oxunushlar[at(x)].HemcinsQrup;
        if (IntListdedir(seen, groupId)) continue;
        seen.push_back(groupId);
        for (std::size_t b = parts.size(); b-- > 1;) {
          for (const TSoz& k : parts[b].Sozler) {
            const TSoz_SB* rk = groupReading(k, groupId);
            if (rk == nullptr) continue;
            for (const TSoz& l : parts[b - 1].Sozler) {
              const TSoz_SB* rl = groupReading(l, groupId);
              if (rl == nullptr || rl->ID == rk->ID) continue;
              end = static_cast<int>(b);
              return true;
            }
          }
        }
      }
    }
    return false;
  } catch (const std::exception&) {
    WriteLog(wide("Səhv! (HCBegEndPos)"));
    return false;
  }
}

bool SozdeHemcinsIdVar(const TSoz& word, int id) {
  return std::any_of(word.Oxunushlar.begin(), word.Oxunushlar.end(),
                     [&](const TSoz_SB& r) { return r.HemcinsQrup == id; });
}

bool SozdeRolVar(const TSoz& word, std::string_view tag) {
  return Kod008dir(word.KodInf.Kod) && !word.Oxunushlar.empty() && Tapilir(word.Oxunushlar[0].Teqler, tag);
}

bool IntMassivdeVar(const intarray& values, int high, std::int32_t key) {
  for (int i = 0; i <= high && at(i) < values.size(); ++i)
    if (values[at(i)] == key) return true;
  return false;
}

int HemcinsQrupSayi(const TBudaqCumle& clause) {
  if (clause.Hisseler.empty()) return -1;
  std::set<std::int32_t> ids;
  for (const TSoz& w : clause.Hisseler[0].Sozler)
    for (const TSoz_SB& r : w.Oxunushlar)
      if (r.HemcinsQrup != -1) ids.insert(r.HemcinsQrup);
  return static_cast<int>(ids.size()) - 1;
}

}  // namespace enaz
