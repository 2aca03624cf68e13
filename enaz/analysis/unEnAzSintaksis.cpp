// The syntax stage and the clause builder: the sentence is cut into clauses at
// commas and conjunctions (the primary cut), refined by the clause-boundary features
// of the rule store, and every clause gets its conjunction, phrase tree, type and
// parts.
#include "enaz/analysis/unEnAzSintaksis.h"

#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzHemcinsUzvler.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzOmonim_part2.h"
#include "enaz/analysis/unEnAzTercume.h"

#include <algorithm>
#include <string>
#include <utility>

namespace enaz {

namespace {

// Marks a word as taken by writing into its result text. boundaryRanges clears every mark before
// buildFromRanges, which marks words again as it fills clauses.
constexpr std::string_view kTaken = "@";

bool isConjunction(const TSoz& w) { return Kod008dir(w.KodInf.Kod); }
bool isAdverb(const TSoz& w) { return KodBashlayir(w.KodInf.Kod, codes::kAdverbClass); }
bool isTaken(const TSoz& w) { return w.NeticeMetni == kTaken; }
void take(TSoz& w) { w.NeticeMetni = std::string(kTaken); }
void dropTrailingPunctuation(TSoz& w) {
  if (!w.Oxunushlar.empty()) w.Oxunushlar.back().Durgu.clear();
}

}  // namespace

// Looks right of a for a verb code. A comma or a conjunction stops the search, but a verb that
// carries the comma still counts, because the verb test comes first.
bool SagdaFelVar(const TCumle& words, int a) {
  for (int k = a + 1; k < static_cast<int>(words.size()); ++k) {
    if (KodBashlayir(words[k].KodInf.Kod, codes::kVerb)) return true;
    if (hasTrailingComma(words[k]) || isConjunction(words[k])) return false;
  }
  return false;
}

// Adverbs and auxiliaries are passed over; the first other word decides.
bool NovbetiSozFeldir(const TCumle& words, int a) {
  for (int k = a + 1; k < static_cast<int>(words.size()); ++k) {
    const std::string& code = words[k].KodInf.Kod;
    if (KodBashlayir(code, codes::kAdverbClass) || KodBashlayir(code, codes::kAuxiliary)) continue;
    return KodBashlayir(code, codes::kVerb);
  }
  return false;
}

// ---------------------------------------------------------------------------
// The primary cut and the boundary features.

namespace {

TCumelSerhedler primaryCut(const TCumle& words) {
  TCumelSerhedler ranges;
  const int n = static_cast<int>(words.size());
  int start = 0;
  intarray pending;
  for (int i = 0; i < n; ++i) {
    const TSoz& w = words[i];
    const bool comma = hasTrailingComma(w);
    const bool conjunction = isConjunction(w);
    if (!((comma && !conjunction) || (conjunction && i > 0))) continue;
    if (conjunction && i > 0 && (hasTrailingComma(words[i - 1]) || isConjunction(words[i - 1])))
      continue;
    if (i != n - 1) {
      const TSoz& next = words[i + 1];
      // The cut is put off when the comma comes before a word with the "btb" role, or when this
      // word has that role and no conjunction follows, and a verb lies ahead before the next
      // comma. The word after is then kept in pending until a real cut clears it.
      const bool opensLater = (comma && SozdeRolVar(next, "btb")) ||
                              (SozdeRolVar(w, "btb") && !isConjunction(next));
      if (opensLater && SagdaFelVar(words, i + 1)) {
        pending.push_back(i + 1);
        continue;
      }
      if (pending.size() == 1) {
        if (SozdeRolVar(w, "bhm") && NovbetiSozFeldir(words, i + 1)) continue;
        if (comma && NovbetiSozFeldir(words, i)) continue;
      }
    }
    // A comma closes the range on its own word. A conjunction instead opens the next range, and if
    // a second conjunction follows, the first becomes a one-word range (i,i).
    if (comma) {
      ranges.emplace_back(start, i);
      start = i + 1;
    } else {
      ranges.emplace_back(start, i - 1);
      start = i;
      if (i + 1 < n && isConjunction(words[i + 1])) {
        ranges.emplace_back(i, i);
        start = i + 1;
      }
    }
    pending.clear();
  }
  // A conjunction last in the sentence (a line cut off after "and") stays in the last
  // range: every word the user typed is translated.
  ranges.emplace_back(start, n - 1);
  return ranges;
}

// Adds (s, e) to the ranges and takes its words.
void addTakenRange(TCumelSerhedler& ranges, TCumle& words, int s, int e) {
  ranges.emplace_back(s, e);
  // The bounds are clamped to the sentence, so a range reaching past either end takes only real
  // words.
  for (int k = std::max(s, 0); k <= e && k < static_cast<int>(words.size()); ++k) take(words[k]);
}

// The range from an end position a, with the word before it (a conjunction inside the
// primary range, or an adverb) drawn in.
void addBoundaryRange(TCumelSerhedler& ranges, TCumle& words, int rangeStart, int a, int e) {
  int s = a;
  if (a > 0) {
    // The punctuation of the word before the end is cleared even when that word is not drawn in. A
    // conjunction is drawn in only if it lies inside the primary range; an adverb is drawn in
    // always.
    dropTrailingPunctuation(words[a - 1]);
    if ((rangeStart < a && isConjunction(words[a - 1])) || isAdverb(words[a - 1])) s = a - 1;
  }
  addTakenRange(ranges, words, s, e);
}

// The rightmost untaken word of the range at which a clause-end feature holds.
int clauseEnd(const TCumle& words, const TCumle& copy, int rs, int re,
              const TBirleshmeler& combinations) {
  // Feature class 1 is tried across the whole range before class 2, and so on. A lower class
  // therefore wins over a rightmost match of a higher class. Feature positions are counted within
  // the copy, so k - rs.
  for (int cls = 1; cls <= 3; ++cls) {
    TElametMassivi& features = KateqoriyaElametleri(167, cls);
    for (int k = re; k >= rs; --k) {
      if (isTaken(words[k])) continue;
      for (TElamet& f : features)
        if (ElametOdenirBM1(f, copy, k - rs, combinations)) return k;
    }
  }
  return -1;
}

void boundaryOfRange(TCumle& words, const std::pair<int, int>& range, TCumelSerhedler& r2,
                     intarray& usedEnds, const TBirleshmeler& combinations) {
  const auto [rs, re] = range;
  // A range of one word, or an empty one, has no inner boundary.
  if (re - rs < 1) return;
  TCumle copy;
  copy.reserve(static_cast<std::size_t>(re - rs + 1));
  for (int k = rs; k <= re; ++k) AddWord(copy, words[k]);
  int a = clauseEnd(words, copy, rs, re, combinations);
  if (a < 0) return;

  // The end moves back over a conjunction pair and over an adverb that opens the
  // clause, one adjustment after the other.
  if (a >= 1 && isConjunction(words[a]) && isConjunction(words[a - 1])) --a;
  // The test a > 1 keeps words[a - 2] inside the sentence. Either of these steps may move a below
  // rs, which is why the copy is marked only when a >= rs.
  if (a > 1 && isAdverb(words[a - 1]) &&
      (hasTrailingComma(words[a - 2]) || isConjunction(words[a - 2])))
    --a;
  if (a == 1 && isAdverb(words[0]) && !words[0].Oxunushlar.empty() &&
      words[0].Oxunushlar[0].Durgu.empty())
    a = 0;
  // The mark goes on the copy too: the inner-clause features below read the copy, and
  // their collections must stop at the boundary just found.
  if (!words[a].Oxunushlar.empty()) words[a].Oxunushlar[0].QrfInf.CumleSerhedi = 1;
  if (a >= rs && !copy[a - rs].Oxunushlar.empty())
    copy[a - rs].Oxunushlar[0].QrfInf.CumleSerhedi = 1;

  // An end carrying a comma closes its clause at once (with a conjunction before it drawn in), and
  // the clause-start features are not read.
  if (hasTrailingComma(words[a])) {
    int s = a;
    if (rs < a && isConjunction(words[a - 1])) {
      s = a - 1;
      take(words[a - 1]);
    }
    r2.emplace_back(s, a);
    take(words[a]);
    dropTrailingPunctuation(words[a]);
    return;
  }

  for (int cls = 1; cls <= 3; ++cls) {
    TElametMassivi& features = KateqoriyaElametleri(165, cls);
    if (features.empty()) continue;
    for (int k = a + 1; k <= re; ++k) {
      bool found = false;
      for (std::size_t fi = 0; fi < features.size(); ++fi) {
        if (ElametOdenirBM1(features[fi], copy, k - rs, combinations)) {
          addBoundaryRange(r2, words, rs, a, k - 1);
          found = true;
          break;
        }
        // Only while the first feature is being tried, a conjunction already taken also ends the
        // clause at the word before it.
        if (fi == 0 && isTaken(words[k]) && isConjunction(words[k])) {
          addBoundaryRange(r2, words, rs, a, k - 1);
          break;
        }
      }
      if (found) break;
    }
  }

  // Each end position opens its tail range once per sentence. The tail from a to the range end is
  // added only if word a was not already taken.
  if (IntListdedir(usedEnds, a) || KodSinfiDeyishir(usedEnds, a, words)) return;
  usedEnds.push_back(a);
  if (!isTaken(words[a])) {
    addTakenRange(r2, words, a, re);
    if (a > 0) dropTrailingPunctuation(words[a - 1]);
  }
  // A tail that is the whole primary range minus its opening conjunction is dropped, so the
  // primary range, conjunction included, stands alone.
  if (!r2.empty() && r2.back().first == rs + 1 && r2.back().second == re &&
      isConjunction(words[rs]))
    r2.pop_back();
}

TCumelSerhedler boundaryRanges(TCumle& words, const TCumelSerhedler& r1,
                               const TBirleshmeler& combinations) {
  TCumelSerhedler r2;
  // The flag is held true while the boundary features are read.
  const FlagScope collecting(State.SerhedeQederTopla, true);
  WriteLog(u" ");
  WriteLog(u" ");
  WriteLog(u"   Cümlə sonu və əvvəli əlamətləri  --------- ");
  WriteLog(u" ");
  intarray usedEnds;
  for (const auto& range : r1) {
    // A failure in one range is logged, and the remaining ranges are still searched.
    try {
      boundaryOfRange(words, range, r2, usedEnds, combinations);
    } catch (...) {
      logStageError(u"SƏHV! (Cümlə sərhədləri) {%s}");
    }
  }
  // The taken marks served only the boundary search; buildFromRanges starts with every word
  // untaken.
  for (TSoz& w : words) w.NeticeMetni.clear();
  WriteLog(u" ");
  return r2;
}

// ---------------------------------------------------------------------------
// Clauses from the ranges.

void setPositionsFromWords(TBudaqCumle& clause, const TCumle& sentenceWords) {
  if (clause.Sozler.empty()) return;
  // The clause's positions follow its first and last remaining words, found by their Nomre in the
  // full sentence.
  clause.Eded1 = SozuIDileTap(sentenceWords, clause.Sozler.front().Nomre);
  clause.Eded2 = SozuIDileTap(sentenceWords, clause.Sozler.back().Nomre);
}

TBudaqCumle newClause(int start, int end) {
  TBudaqCumle c;
  c.Eded1 = start;
  c.Eded2 = end;
  // -1 means no subject or predicate place yet; BCShablonInfTap sets them.
  c.Eded6 = -1;
  c.Eded7 = -1;
  c.BashSoz.HemcinsQrup = -1;
  return c;
}

void buildFromRanges(TCumle& words, const TCumle& sentenceWords, const TCumelSerhedler& r1,
                     const TCumelSerhedler& r2, TBudaqCumleMassivi& clauses) {
  // Clauses already present, such as apposition clauses, are not filtered below; only the clauses
  // built here lose their taken words.
  const std::size_t firstNew = clauses.size();
  // Boundary ranges are filled before primary ranges. A word they already hold is taken by the
  // time an overlapping primary range reaches it, so the removal below drops it from the primary
  // clause.
  for (const TCumelSerhedler* list : {&r2, &r1})
    for (const auto& [s, e] : *list) {
      TBudaqCumle c = newClause(s, e);
      const int first = std::max(s, 0), last = std::min(e, lastIndex(words));
      if (last >= first) c.Sozler.reserve(static_cast<std::size_t>(last - first + 1));
      for (int k = std::max(s, 0); k <= e && k < static_cast<int>(words.size()); ++k) {
        AddWord(c.Sozler, words[k]);
        take(words[k]);
      }
      clauses.push_back(std::move(c));
    }
  for (std::size_t i = firstNew; i < clauses.size(); ++i) {
    TCumle& cw = clauses[i].Sozler;
    cw.erase(std::remove_if(cw.begin(), cw.end(), [](const TSoz& w) { return isTaken(w); }),
             cw.end());
  }
  for (TBudaqCumle& c : clauses)
    if (!Tapilir(c.Tip, "ctapp")) setPositionsFromWords(c, sentenceWords);
  clauses.erase(std::remove_if(clauses.begin(), clauses.end(),
                               [](const TBudaqCumle& c) { return c.Sozler.empty(); }),
                clauses.end());
  BCleriSirala(clauses);

  // A clause that begins with two conjunctions gives the first its own clause.
  const std::size_t count = clauses.size();
  // count is fixed beforehand, so the one-conjunction clauses appended here are not split again.
  for (std::size_t i = 0; i < count; ++i) {
    TBudaqCumle& c = clauses[i];
    if (c.Sozler.size() < 2 || !isConjunction(c.Sozler[0]) || !isConjunction(c.Sozler[1])) continue;
    TBudaqCumle lone = newClause(c.Eded1, c.Eded1);
    AddWord(lone.Sozler, c.Sozler[0]);
    DeleteWord(c.Sozler, 0);
    ++c.Eded1;
    clauses.push_back(std::move(lone));
  }
  // A clause that ends with a conjunction hands it to the next clause as its head. A
  // clause that is only a conjunction stays: handing its word on would leave it empty.
  for (std::size_t i = 0; i + 1 < clauses.size(); ++i) {
    TBudaqCumle& c = clauses[i];
    // The next clause in the list receives the conjunction as its head. A one-word clause is
    // skipped, so a lone conjunction is never emptied.
    if (c.Sozler.size() < 2 || !isConjunction(c.Sozler.back())) continue;
    Menimset_TSoz(clauses[i + 1].BashSoz, c.Sozler.back());
    DeleteWord(c.Sozler, lastIndex(c.Sozler));
    --c.Eded2;
  }
  // A second finite verb opens a clause of its own.
  for (std::size_t i = 0; i < clauses.size(); ++i) {
    // The split falls at the second verb-coded word. Appended rests are visited too, so a clause
    // with three verbs ends as three clauses.
    int verbs = 0;
    int at = -1;
    for (int k = 0; k < static_cast<int>(clauses[i].Sozler.size()); ++k)
      if (KodBashlayir(clauses[i].Sozler[k].KodInf.Kod, codes::kVerb) && ++verbs == 2) {
        at = k;
        break;
      }
    if (at < 0) continue;
    // Its positions come from its words below, not from these zeros.
    TBudaqCumle rest = newClause(0, 0);
    rest.Tip = clauses[i].Tip + " ctikf";
    for (int k = at; k < static_cast<int>(clauses[i].Sozler.size()); ++k)
      AddWord(rest.Sozler, clauses[i].Sozler[k]);
    clauses[i].Sozler.resize(at);
    setPositionsFromWords(clauses[i], sentenceWords);
    setPositionsFromWords(rest, sentenceWords);
    clauses.push_back(std::move(rest));
  }
  BCleriSirala(clauses);
}

}  // namespace

void BCleriSirala(TBudaqCumleMassivi& clauses) {
  // Sorts clauses by ascending start position (Eded1), swapping in place.
  for (std::size_t i = 0; i < clauses.size(); ++i)
    for (std::size_t j = i + 1; j < clauses.size(); ++j)
      if (clauses[j].Eded1 < clauses[i].Eded1) std::swap(clauses[i], clauses[j]);
}

// ---------------------------------------------------------------------------
// Conjunctions, inner clauses, phrase analysis and parts.

void BaglayicilarinEmali(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations) {
  try {
    for (TBudaqCumle& c : clauses) {
      if (c.Sozler.size() < 2 || !isConjunction(c.Sozler[0])) continue;
      // A "bcu" conjunction whose feature group 166 holds at the clause start stays in the clause
      // as a noun ("ism"). Any other opening conjunction moves to the head, and the clause start
      // moves past it.
      if (SozdeRolVar(c.Sozler[0], "bcu") &&
          ElametQrupunuYoxla(BolunenCumle, c.Eded1, 0, 166, combinations, true)) {
        c.Sozler[0].SadeKod = "ism";
        continue;
      }
      Menimset_TSoz(c.BashSoz, c.Sozler[0]);
      DeleteWord(c.Sozler, 0);
      ++c.Eded1;
    }
    // A clause left without a head gets an empty head reading tagged "bbg", so every clause has
    // one.
    for (TBudaqCumle& c : clauses) {
      if (!c.BashSoz.Metn.empty() || !c.BashSoz.Oxunushlar.empty()) continue;
      TSoz_SB reading;
      reading.Teqler = "bbg";
      c.BashSoz.Oxunushlar.push_back(reading);
    }
  } catch (...) {
    WriteLog(u"(Səhv! BağlayıcılarınEmalı)");
  }
}

void DaxiliBudaqCumle(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations) {
  try {
    for (TBudaqCumle& inner : clauses) {
      // Eded5 holds the Nomre of a word in the clause that contains this inner clause; 0 means
      // none.
      if (inner.Eded5 == 0 || inner.Sozler.empty()) continue;
      auto outer = std::find_if(clauses.begin(), clauses.end(), [&](const TBudaqCumle& c) {
        return std::any_of(c.Sozler.begin(), c.Sozler.end(),
                           [&](const TSoz& w) { return w.Nomre == inner.Eded5; });
      });
      if (outer == clauses.end()) continue;
      const int innerLast = inner.Sozler.back().Nomre;
      // Only an inner clause ending before the outer clause's last word is marked. The outer word
      // before that end is tagged " csr", the outer word after it " cev", and the inner first word
      // " inc".
      if (innerLast >= outer->Sozler.back().Nomre) continue;
      int k = -1;
      for (int m = 0; m < static_cast<int>(outer->Sozler.size()); ++m)
        if (outer->Sozler[m].Nomre < innerLast) k = m;
      if (k < 0 || k + 1 >= static_cast<int>(outer->Sozler.size())) continue;
      TSoz& before = outer->Sozler[k];
      if (!before.Oxunushlar.empty()) before.Oxunushlar.back().Teqler += " csr";
      TSoz& after = outer->Sozler[k + 1];
      // A negative result means the word has no main reading, so no tag is added.
      const int ra = SBdeEsasID(after, combinations);
      if (ra >= 0) after.Oxunushlar[ra].Teqler += " cev";
      TSoz& first = inner.Sozler[0];
      const int rf = SBdeEsasID(first, combinations);
      if (rf >= 0) first.Oxunushlar[rf].Teqler += " inc";
    }
  } catch (...) {
    WriteLog(u"Səhv. (DaxiliBudaqCumle) ");
  }
}

void BCShablonInfTap(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations) {
  for (TBudaqCumle& c : clauses) {
    TShablonInf info;
    ShablonInfTap(c.Sozler, combinations, info);
    // Eded6 is the subject place and Eded7 the predicate place, from the clause template.
    c.Eded6 = info.MubtedaYeri;
    c.Eded7 = info.XeberYeri;
  }
}

void BCHisseShablonlariniQur(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                             TBirleshmeler& combinations) {
  for (TBudaqCumle& c : clauses) {
    c.Hisseler.clear();
    // The clause's parts are rebuilt from the homogeneous-member groups each time.
    HemcinsUzvleriAc(c.Sozler, groups, c.Hisseler, combinations.Birleshmeler1);
    const bool placeholderSubject = Tapilir(c.Tip, "ctemr") || Tapilir(c.Tip, "ctmbs");
    for (THCumle& part : c.Hisseler) {
      if (!part.Sozler.empty()) {
        SadeKodlariTeyinEt(part.Sozler);
        TShablonInf info;
        ShablonInfTap(part.Sozler, combinations, info);
        Menimset_TShablonInf(part.Shablon, info);
        part.Shablon.XeberYeri = info.XeberYeri;
        part.Shablon.MubtedaYeri = info.MubtedaYeri;
        part.Shablon.Eded4 = info.Eded4;
      }
      // For "ctemr" and "ctmbs" clauses the places are forced to subject 0 and predicate 1, in
      // empty parts too.
      if (placeholderSubject) {
        part.Shablon.XeberYeri = 1;
        part.Shablon.MubtedaYeri = 0;
      }
    }
  }
}

// ---------------------------------------------------------------------------
// The clause builder.

bool SadeCumlelereBol(const TCumle_2& sentence, TBirleshmeler& combinations,
                      TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups) {
  // The stages all work on the shared BolunenCumle copy. The primary cut must come first, since
  // the boundary search reads its ranges, and clauses are built from both sets of ranges.
  Menimset_TCumle(BolunenCumle, sentence.Sozler);
  const TCumelSerhedler r1 = primaryCut(BolunenCumle);
  const TCumelSerhedler r2 = boundaryRanges(BolunenCumle, r1, combinations);
  buildFromRanges(BolunenCumle, sentence.Sozler, r1, r2, clauses);
  BaglayicilarinEmali(clauses, combinations);
  DaxiliBudaqCumle(clauses, combinations);
  BCShablonInfTap(clauses, combinations);
  CumleTipleriniVer(clauses, combinations);
  BCTipineGoreTamamla(clauses, groups, combinations);
  BCHisseShablonlariniQur(clauses, groups, combinations);
  BCleriSirala(clauses);
  return true;
}

bool SadeCumleler(TCumle_2& sentence, THemcinsUzvlerMassivi& groups,
                  TBudaqCumleMassivi& clauses, TBirleshmeler& combinations) {
  try {
    // Apposition clauses are split off first and may leave the sentence empty. Each word listed in
    // VergulluSozIdleri gets a comma as trailing punctuation, so the primary cut sees it.
    clauses.clear();
    SadeKodlariTeyinEt(sentence.Sozler);
    AppozisiyaCumleleriniAyir(sentence, groups, clauses);
    for (TSoz& w : sentence.Sozler)
      if (IntListdedir(VergulluSozIdleri, w.Nomre) && !w.Oxunushlar.empty())
        w.Oxunushlar.back().Durgu = ",";
    if (sentence.Sozler.empty()) return false;
    return SadeCumlelereBol(sentence, combinations, clauses, groups);
  } catch (...) {
    WriteLog(u"SƏHV! (SadeCumleler)");
    return false;
  }
}

// ---------------------------------------------------------------------------
// The stage.

namespace {

void grammaticalPass(TCumle& words) {
  THCumle part;
  // The words are moved into a part for grammatical analysis and moved back.
  part.Sozler = std::move(words);
  QrammatikTehlil(part);
  words = std::move(part.Sozler);
}

// Whether the homogeneous-member search may find a group; a test that fails says yes.
bool mayHoldGroups(const TCumle& words) {
  try {
    return HemcinsEhtimaliVar(words);
  } catch (...) {
    // A failed test means yes, so the copy is still made.
    return true;
  }
}

bool clausesAreSound(const TBudaqCumleMassivi& clauses) {
  if (clauses.empty()) return false;
  return std::none_of(clauses.begin(), clauses.end(), [](const TBudaqCumle& c) {
    // A clause of type "ctyar" makes the result unsound, unless it passes TekSozKod008 or is an
    // apposition. An empty clause list is unsound too.
    return Tapilir(c.Tip, "ctyar") && !TekSozKod008(c.Sozler) && !Tapilir(c.Tip, "ctapp");
  });
}

}  // namespace

bool SintaktikTehlil(TCumle_2& sentence, TCumle& scratch) {
  THemcinsUzvlerMassivi& groups = sentence.HemcinsUzvler;
  groups.clear();
  grammaticalPass(sentence.Sozler);

  AppBoards.clear();
  AppBoardQur(sentence);
  // The words before the homogeneous-member search, put back when a group it finds
  // cannot stand. The search finds no group in a sentence without a comma or a
  // coordinating conjunction (and nothing later adds one), so there the copy is
  // never read and is not made.
  if (mayHoldGroups(sentence.Sozler)) Menimset_TCumle(scratch, sentence.Sozler);

  TWideStringArray report;
  HemcinsUzvleriTap(sentence.Sozler, groups, sentence.Birleshmeler, report);
  for (const std::u16string& line : report) WriteLog(line);
  HemcinsUzvleriSixmadanEvvel(sentence);
  CumleniSix(sentence.Sozler, groups, sentence.Birleshmeler, -1, -1);
  HemcinsUzvlerinEmali(sentence, scratch);
  HemcinsIdleriniKochur(sentence);
  HemcinsUzvleriYaz(sentence);

  SadeCumleler(sentence, groups, sentence.BudaqCumleler, sentence.Birleshmeler);
  // The group counters are reset, and the group count is published once the clauses are built.
  for (THemcinsUzvler& g : groups) g.Eded4 = 0;
  HemcinsUzvlerSayi = static_cast<std::int32_t>(groups.size());

  // Soundness is judged before the parts get their own grammatical analysis.
  const bool sound = clausesAreSound(sentence.BudaqCumleler);
  for (TBudaqCumle& c : sentence.BudaqCumleler)
    for (THCumle& part : c.Hisseler) QrammatikTehlil(part);
  // From here on the sentence's words live only in its clauses.
  sentence.Sozler.clear();
  return sound;
}

}  // namespace enaz
