// Clause types and apposition: the clause-type tables type the clauses and the
// segments of the apposition board; some types are then completed (a borrowed or a
// placeholder subject), and typed segments that stand on their own become clauses.
#include "enaz/analysis/unEnAzSintaksis.h"

#include "enaz/analysis/EnAzCells.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzHemcinsUzvler.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzOmonim_part2.h"
#include "tables/UnDmEnAzDataModule.h"

#include <algorithm>
#include <functional>
#include <string>
#include <utility>

namespace enaz {

namespace {

// The fields of the two clause-type tables.
enum TypeField { kMain = 1, kLeft = 2, kRight = 3, kTag = 4, kExtract = 6, kDropComma = 7 };
constexpr int kAnyNeighbour = -1;
constexpr int kNeighbourOrNone = -2;

bool featureHolds(std::string_view idCell, const std::function<bool(TElamet&)>& test) {
  TElamet feature;
  ElametiGotur(integerOr(idCell, 0), feature);
  return test(feature);
}

// How one record of a type table judges one unit (a clause or a segment). `holdsAt`
// tests a feature id at the unit itself (0), the one before (-1) or after (+1).
struct UnitTests {
  bool hasBefore = false;
  bool hasAfter = false;
  std::function<bool(std::string_view id, int side)> holdsAt;
};

bool recordFits(const vrn::TCommonTable& table, int rec, const UnitTests& unit) {
  bool tested = false;
  bool main = true, left = true, right = true;
  const std::string mainId = vrn::Trim(table.Cell(kMain, rec));
  if (!mainId.empty()) {
    tested = true;
    main = unit.holdsAt(mainId, 0);
  }
  auto side = [&](int field, bool exists, int direction, bool& result) {
    const std::string cell = vrn::Trim(table.Cell(field, rec));
    if (cell.empty()) return;
    const int value = integerOr(cell, 0);
    if (!exists) {
      result = value == kNeighbourOrNone;
      return;
    }
    tested = true;
    result = value == kAnyNeighbour || value == kNeighbourOrNone || unit.holdsAt(cell, direction);
  };
  if (main) side(kLeft, unit.hasBefore, -1, left);
  if (main && left) side(kRight, unit.hasAfter, 1, right);
  return tested && main && left && right;
}

// The first record of `table` that fits; -1 when none. A fit is written to the log.
int firstFittingRecord(const vrn::TCommonTable& table, const UnitTests& unit) {
  for (int rec = 0; rec < table.RecordCount; ++rec) {
    if (!recordFits(table, rec, unit)) continue;
    WriteLog(u"  Əsas əlamət: " + AnsiToWide(table.Cell(kMain, rec)));
    WriteLog(u"  Sol əlamət: " + AnsiToWide(table.Cell(kLeft, rec)));
    WriteLog(u"  Sağ əlamət: " + AnsiToWide(table.Cell(kRight, rec)));
    WriteLog(u"  Cümlə tipi: " + AnsiToWide(table.Cell(kTag, rec)));
    WriteLog(u"                    ");
    return rec;
  }
  return -1;
}

}  // namespace

// ---------------------------------------------------------------------------
// Clause types.

void CumleTipleriniVer(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations) {
  WriteLog(u"                    ");
  WriteLog(u"  Cümlə tiplərinin verilmə əlamətləri.");
  WriteLog(u"--------------------------------------");
  const int count = static_cast<int>(clauses.size());
  for (int c = 0; c < count; ++c) {
    if (Tapilir(clauses[c].Tip, "ctapp") || Tapilir(clauses[c].Tip, "ctikf")) continue;
    // The head words stand at the front of their clauses while the features look.
    const int from = std::max(c - 1, 0), to = std::min(c + 1, count - 1);
    for (int k = from; k <= to; ++k) InsertWord(clauses[k].Sozler, clauses[k].BashSoz, 0);
    try {
      UnitTests unit;
      unit.hasBefore = c > 0;
      unit.hasAfter = c + 1 < count;
      unit.holdsAt = [&](std::string_view id, int side) {
        const int k = c + side;
        const TCumle& words = clauses[k].Sozler;
        // The clause itself and the one after: their head word's place; the one
        // before: its last word that is no adverb.
        const int position = side < 0 ? CumledeIndexZerfsiz(words, lastIndex(words), true, -1)
                                      : CumledeIndexZerfsiz(words, 0, true, 1);
        return featureHolds(
            id, [&](TElamet& f) { return ElametOdenirB(f, clauses, k, position, combinations); });
      };
      const int rec = firstFittingRecord(tblCumleTipi, unit);
      if (rec >= 0) clauses[c].Tip += " " + tblCumleTipi.Cell(kTag, rec);
    } catch (...) {
      logStageError(u"SƏHV! (CümləTipləriniVer) {%s}");
    }
    for (int k = from; k <= to; ++k) DeleteWord(clauses[k].Sozler, 0);
  }
}

// ---------------------------------------------------------------------------
// Completions by type.

namespace {

// The subject word that stands in for a subject the clause does not name.
TSoz placeholderSubject(TBirleshmeler& combinations, bool subjectless) {
  TSoz w;
  w.KodInf.Kod = std::string(codes::kNoun);
  w.SadeKod = "ism";
  w.Nomre = -1;
  w.HemcinsQrup = -1;
  TSoz_SB r;
  r.KodInf.Kod = std::string(codes::kNoun);
  r.HemcinsQrup = -1;
  r.ElaveMetn1 = "ism";
  if (subjectless) r.Teqler += " s3t";
  TBirleshme1 row;
  row.ID = static_cast<std::int32_t>(combinations.Birleshmeler1.size());
  combinations.Birleshmeler1.push_back(row);
  r.IDler = {row.ID};
  w.Oxunushlar.push_back(std::move(r));
  return w;
}

// An indirect question names its subject first, in the genitive, and the question word
// after it ("onun harada yaşadığını", "onun nə istədiyini"), and so does the question
// after "I wonder" ("Maraqlıdır, o niyə getdi"): the question word that opens the clause
// goes right before the clause's first verb.
void moveQuestionWordAfterSubject(TCumle& words) {
  static constexpr std::string_view kQuestionWords[] = {"where", "what", "why", "how",
                                                        "when", "who", "whom"};
  if (words.size() < 3) return;
  const std::string first = asciiLower(words[0].Metn);
  if (std::find(std::begin(kQuestionWords), std::end(kQuestionWords), first) == std::end(kQuestionWords))
    return;
  for (std::size_t k = 2; k < words.size(); ++k) {
    if (!KodBashlayir(words[k].KodInf.Kod, codes::kVerbClass)) continue;
    TSoz moved = words[0];
    DeleteWord(words, 0);
    InsertWord(words, moved, static_cast<int>(k) - 1);
    return;
  }
}

void removeTag(std::string& tags, std::string_view tag) {
  const auto at = tags.find(tag);
  if (at == std::string::npos) return;
  tags.erase(at, std::min(tag.size() + 1, tags.size() - at));
}

}  // namespace

void BCTipineGoreTamamla(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                         TBirleshmeler& combinations) {
  for (int a = 0; a < static_cast<int>(clauses.size()); ++a) {
    TBudaqCumle& c = clauses[a];
    if (c.Eded6 != -1 && c.Eded7 != -1) c.Tip += " ctneq";
    if (Tapilir(c.Tip, "ctxbh")) {
      XeberHemcinsininEmali(clauses, groups, a, combinations);
    } else if (Tapilir(c.Tip, "ctemr")) {
      if (!c.Sozler.empty()) {
        const int r = SBdeEsasID(c.Sozler[0], combinations);
        if (r >= 0) removeTag(c.Sozler[0].Oxunushlar[r].Teqler, "fiz");
      }
      InsertWord(c.Sozler, placeholderSubject(combinations, false), 0);
    } else if (Tapilir(c.Tip, "ctmbs")) {
      InsertWord(c.Sozler, placeholderSubject(combinations, true), 0);
    } else if (Tapilir(c.Tip, "ctsql") || Tapilir(c.Tip, "ctwnd")) {
      moveQuestionWordAfterSubject(c.Sozler);
    }
  }
}

void XeberHemcinsininEmali(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups, int a,
                           TBirleshmeler& combinations) {
  try {
    // The first clause has no clause before it to borrow from and stays as it is.
    if (a <= 0 || a >= static_cast<int>(clauses.size())) return;
    int i = a - 1;
    for (int k = a - 1; k >= 0; --k) {
      const std::string& tip = clauses[k].Tip;
      if (Tapilir(tip, "ctxbh")) continue;
      if ((Tapilir(tip, "cttyn") && SozdeRolVar(clauses[a].BashSoz, "bhm")) ||
          Tapilir(tip, "ctneq")) {
        i = k;
        break;
      }
    }
    const TBudaqCumle& source = clauses[i];
    int k = source.Eded6;
    const int n = static_cast<int>(source.Sozler.size());
    if (k < 0 || k >= n) return;
    if (KodBashlayir(source.Sozler[k].KodInf.Kod, codes::kAdverbClass)) {
      // An adverb at the subject's place: the subject is the word after it, if any.
      if (++k >= n) return;
    }
    TSoz subject;
    Menimset_TSoz(subject, source.Sozler[k]);
    subject.HemcinsQrup = -1;
    for (TSoz_SB& r : subject.Oxunushlar) r.HemcinsQrup = -1;
    for (const THemcinsUzvler& g : groups)
      for (const TTeref& side : g.Terefler) {
        if (side.Uzvler.empty() || side.Uzvler[0].Soz.Nomre != subject.Nomre) continue;
        const int mine = SBdeEsasID(subject, combinations);
        const int theirs = SBdeEsasID(side.Uzvler[0].Soz, combinations);
        if (mine >= 0 && theirs >= 0)
          subject.Oxunushlar[mine].Teqler = side.Uzvler[0].Soz.Oxunushlar[theirs].Teqler;
      }
    TBudaqCumle& target = clauses[a];
    InsertWord(target.Sozler, subject, 0);

    if (k + 1 < n && KodBashlayir(source.Sozler[k + 1].KodInf.Kod, codes::kAdverbClass)) ++k;
    if (k + 1 < n && source.Sozler[k + 1].KodInf.Kod == codes::kAuxiliary) {
      const TSoz& auxiliary = source.Sozler[k + 1];
      const bool hasOwn = target.Sozler.size() > 1 && target.Sozler[1].KodInf.Kod == codes::kAuxiliary &&
                          target.Sozler[1].Metn != "not";
      if (!hasOwn) InsertWord(target.Sozler, auxiliary, 1);
    }
    target.Eded1 = source.Eded1;
    if (Tapilir(source.Tip, "ctneq") || Tapilir(source.Tip, "ctxbh")) {
      const auto same = std::find_if(source.Sozler.begin(), source.Sozler.end(),
                                     [&](const TSoz& w) { return w.Nomre == subject.Nomre; });
      if (same != source.Sozler.end()) {
        TSB& mine = target.Sozler[0].Oxunushlar;
        for (std::size_t r = 0; r < mine.size() && r < same->Oxunushlar.size(); ++r)
          mine[r].Teqler = same->Oxunushlar[r].Teqler;
      }
    }
    if (!target.Sozler[0].Oxunushlar.empty()) target.Sozler[0].Oxunushlar[0].Teqler += " sxh";
  } catch (...) {
    WriteLog(u"Səhv! (XəbərHəmcinsininemalı )");
  }
}

bool ElametQrupunuYoxla(const TCumle& words, int position, int priorityClass, int category,
                        const TBirleshmeler& combinations, bool flag) {
  TElametMassivi& features = KateqoriyaElametleri(category, priorityClass);
  if (features.empty()) return !flag;
  return std::any_of(features.begin(), features.end(), [&](TElamet& f) {
    return ElametOdenirBM1(f, words, position, combinations);
  });
}

// ---------------------------------------------------------------------------
// Apposition.

bool dashAfterWord(const TSoz& word) {
  return !word.Oxunushlar.empty() && word.Oxunushlar.back().QrfInf.Metn2 == kTypedDash;
}

void YarimchiqCumleTipleriniVer(TCumle& copy, TCumle_2& sentence, TAppBoards& board,
                                TBirleshmeler& combinations) {
  const int count = static_cast<int>(board.size());
  for (int s = count - 1; s >= 0; --s) {
    TAppBoard& seg = board[s];
    UnitTests unit;
    unit.hasBefore = s > 0;
    unit.hasAfter = s + 1 < count;
    unit.holdsAt = [&](std::string_view id, int side) {
      const TAppBoard& at = board[s + side];
      int position = 0;
      if (side == 0) position = CumledeIndexZerfsiz(copy, at.BashIndeks, at.BashIndeks != at.SonIndeks, 1);
      if (side < 0) position = CumledeIndexZerfsiz(copy, at.SonIndeks, at.BashIndeks != at.SonIndeks, -1);
      if (side > 0) position = CumledeIndexZerfsiz(copy, at.BashIndeks, at.BashIndeks != at.SonIndeks, 1);
      return featureHolds(id, [&](TElamet& f) { return ElametOdenirBM1(f, copy, position, combinations); });
    };
    // A segment the user set off with a dash on either side keeps its place and its
    // dashes, and reads as part of its clause ("Ali - my friend - is here": "Ali -
    // dostum - buradadır"): no comma stands around it.
    bool holdsVerb = false;
    for (int k = seg.BashIndeks; k <= seg.SonIndeks; ++k)
      for (const TSoz_SB& r : copy.at(k).Oxunushlar) holdsVerb = holdsVerb || codes::isVerb(r.KodInf.Kod);
    if (s > 0 && s + 1 < count && !holdsVerb && dashAfterWord(copy.at(board[s - 1].SonIndeks)) &&
        dashAfterWord(copy.at(seg.SonIndeks))) {
      for (const int at : {board[s - 1].SonIndeks, seg.SonIndeks}) {
        const int word = SozuIDileTap(sentence.Sozler, copy.at(at).Oxunushlar.back().ID);
        if (word >= 0)
          for (TSoz_SB& r : sentence.Sozler[word].Oxunushlar) r.Durgu.clear();
      }
      continue;
    }
    // The last member of a list that a dash closes is no apposition of the member
    // before its comma: "Bread, milk, eggs - buy them all" keeps its list in its
    // order ("Çörək, süd, yumurta - hamısını al").
    if (s > 0 && s + 1 < count && !holdsVerb && dashAfterWord(copy.at(seg.SonIndeks)) &&
        !dashAfterWord(copy.at(board[s - 1].SonIndeks)))
      continue;
    const int rec = firstFittingRecord(tblYarimchiqCumleTip, unit);
    if (rec < 0) continue;
    const TSoz& first = copy.at(seg.BashIndeks);
    const TSoz& last = copy.at(seg.SonIndeks);
    if (first.Oxunushlar.empty() || last.Oxunushlar.empty()) continue;
    seg.BashID = first.Oxunushlar.front().ID;
    seg.SonID = last.Oxunushlar.back().ID;
    seg.Tip = tblYarimchiqCumleTip.Cell(kTag, rec);
    const int startWord = SozuIDileTap(sentence.Sozler, seg.BashID);
    if (startWord >= 0 && !sentence.Sozler[startWord].Oxunushlar.empty())
      sentence.Sozler[startWord].Oxunushlar.front().Teqler += " aps";
    const int endWord = SozuIDileTap(sentence.Sozler, seg.SonID);
    if (endWord >= 0 && !sentence.Sozler[endWord].Oxunushlar.empty()) {
      TSB& readings = sentence.Sozler[endWord].Oxunushlar;
      readings.front().Teqler = readings.back().Teqler + " aps";
    }
    const std::string extract = vrn::Trim(tblYarimchiqCumleTip.Cell(kExtract, rec));
    const std::string drop = vrn::Trim(tblYarimchiqCumleTip.Cell(kDropComma, rec));
    int flags = seg.Bayraqlar;
    if (!extract.empty()) flags = (flags & ~0xFF) | (isTrueText(extract) ? 1 : 0);
    if (!drop.empty()) flags = (flags & ~0xFF00) | (isTrueText(drop) ? 0x100 : 0);
    seg.Bayraqlar = flags;
  }
}

void AppBoardQur(TCumle_2& sentence) {
  AppBoards.clear();
  TCumle copy;
  Menimset_TCumle(copy, sentence.Sozler);
  THemcinsUzvlerMassivi none;
  CumleniSix(copy, none, sentence.Birleshmeler, -1, -1);
  const int n = static_cast<int>(copy.size());
  int start = 0;
  for (int k = 0; k < n; ++k) {
    const bool ends = k == n - 1 ||
                      (hasTrailingComma(copy[k]) && !SozdeRolVar(copy[k + 1], "bhm"));
    if (!ends) continue;
    // A comma after the last word would open a segment without words: there is none.
    TAppBoard seg;
    seg.BashIndeks = start;
    seg.SonIndeks = k;
    AppBoards.push_back(seg);
    for (int m = start; m < k; ++m)
      if (hasTrailingComma(copy[m])) copy[m].Oxunushlar.back().Durgu.clear();
    start = k + 1;
  }
  YarimchiqCumleTipleriniVer(copy, sentence, AppBoards, sentence.Birleshmeler);
}

namespace {

int firstWordWithFirstId(const TCumle& words, std::int32_t id) {
  for (int k = 0; k < static_cast<int>(words.size()); ++k)
    if (!words[k].Oxunushlar.empty() && words[k].Oxunushlar.front().ID == id) return k;
  return -1;
}

// The anchor of an apposition after word w: the word's number, or for a word that
// stands for a homogeneous group the id of the group's last member's last reading.
std::int32_t anchorOf(const TSoz& w, const THemcinsUzvlerMassivi& groups) {
  if (w.HemcinsQrup == -1) return w.Nomre;
  if (w.HemcinsQrup < 0 || w.HemcinsQrup >= static_cast<int>(groups.size())) return w.Nomre;
  const THemcinsUzvler& g = groups[w.HemcinsQrup];
  if (g.Terefler.empty() || g.Terefler.back().Uzvler.empty() ||
      g.Terefler.back().Uzvler.back().Soz.Oxunushlar.empty())
    return w.Nomre;
  return g.Terefler.back().Uzvler.back().Soz.Oxunushlar.back().ID;
}

}  // namespace

void AppozisiyaCumleleriniAyir(TCumle_2& sentence, const THemcinsUzvlerMassivi& groups,
                               TBudaqCumleMassivi& clauses) {
  TCumle& words = sentence.Sozler;
  for (const TAppBoard& seg : AppBoards) {
    if (seg.Tip.empty()) continue;
    if (!appExtracts(seg)) {
      if (!appDropsComma(seg)) continue;
      int last = -1;
      for (int k = 0; k < static_cast<int>(words.size()); ++k)
        if (!words[k].Oxunushlar.empty() && words[k].Oxunushlar.front().ID == seg.BashID) last = k;
      if (last > 0 && !words[last - 1].Oxunushlar.empty()) words[last - 1].Oxunushlar.back().Durgu.clear();
      continue;
    }
    const int j = firstWordWithFirstId(words, seg.BashID);
    if (j < 0) continue;
    int a = -1;
    for (int k = j; k < static_cast<int>(words.size()); ++k)
      if (!words[k].Oxunushlar.empty() && words[k].Oxunushlar.back().ID == seg.SonID) a = k;
    if (a < 0) continue;
    TBudaqCumle c;
    c.Eded6 = c.Eded7 = -1;
    c.BashSoz.HemcinsQrup = -1;
    for (int k = j; k <= a; ++k) {
      AddWord(c.Sozler, words[k]);
      words[k].NeticeMetni = "@";
    }
    if (!c.Sozler.back().Oxunushlar.empty()) c.Sozler.back().Oxunushlar.back().Durgu.clear();
    c.Tip += " " + seg.Tip;
    if (j > 0 && appDropsComma(seg) && !words[j - 1].Oxunushlar.empty())
      words[j - 1].Oxunushlar.back().Durgu.clear();
    c.Eded5 = j > 0 ? anchorOf(words[j - 1], groups) : 0;
    c.Eded1 = j;
    c.Eded2 = a;
    clauses.push_back(std::move(c));
  }
  words.erase(std::remove_if(words.begin(), words.end(),
                             [](const TSoz& w) { return w.NeticeMetni == "@"; }),
              words.end());
}

}  // namespace enaz
