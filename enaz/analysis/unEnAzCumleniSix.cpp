#include "enaz/analysis/unEnAzCumleniSix.h"

#include "enaz/analysis/EnAzCells.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"

#include "common/Errors.h"
#include "common/PascalString.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace enaz {

intarray Prioritetler;

void PrioritetleriYukle() {
  Prioritetler.clear();
  for (int rec = 0; rec < tblKodBir.RecordCount; ++rec) {
    const int priority = integerOr(tblKodBir.Cell(3, rec), -1);
    if (priority == -1) WriteLog(u"XƏBƏRDARLIQ! Ədəd olmayan prioritet var!");
    if (!IntListdedir(Prioritetler, priority)) Prioritetler.push_back(priority);
  }
  std::sort(Prioritetler.begin(), Prioritetler.end());
}

namespace {

constexpr int kRightToLeftPriority = 55;

// The kodbir fields a join reads.
enum KodBirField {
  kRule = 0,
  kCodePair = 1,
  kType = 2,
  kPriority = 3,
  kLeftFeatures = 4,
  kRightFeatures = 5,
  kForbids = 6,
  kJoinedCode = 7,
  kLeftTip = 8,
  kRightTip = 9,
  kLeftReading = 13,
  kRightReading = 14,
  kRowText = 15,
  kLeftMainFeatures = 16,
  kRightMainFeatures = 17,
  kNewTags = 18,
  kNewCategories = 19,
};

int quotedCount(const TSoz& w, bool opening) {
  return static_cast<int>(std::count_if(w.Oxunushlar.begin(), w.Oxunushlar.end(), [&](const TSoz_SB& r) {
    return !(opening ? r.QrfInf.Dirnaq.AchanDirnaq : r.QrfInf.Dirnaq.BaglayanDirnaq).empty();
  }));
}

// The reading a feature list of the rule is tested at: "i" the first, "s" the last,
// anything else the main reading (-1 when there is none).
int chosenReading(std::string_view choice, const TSoz& w, const TBirleshmeler& combinations) {
  if (!choice.empty() && choice[0] == 'i') return 0;
  if (!choice.empty() && choice[0] == 's') return static_cast<int>(w.Oxunushlar.size()) - 1;
  return SBdeEsasID(w, combinations);
}

bool allHold(std::string_view ids, const TCumle& words, int word, int reading) {
  for (const int id : idsOf(ids)) {
    TElamet feature;
    ElametiGotur(id, feature);
    if (!ElametOdenir(feature, words, word, reading)) return false;
  }
  return true;
}

bool featuresHold(int rec, const TCumle& words, int p, const TBirleshmeler& combinations) {
  auto cell = [&](int field) { return tblKodBir.Cell(field, rec); };
  const std::string left = cell(kLeftFeatures), right = cell(kRightFeatures);
  const std::string leftMain = cell(kLeftMainFeatures), rightMain = cell(kRightMainFeatures);
  if (vrn::Trim(left + right + leftMain + rightMain).empty()) return true;
  const TSoz& l = words[p];
  const TSoz& r = words[p + 1];
  return allHold(left, words, p, chosenReading(cell(kLeftReading), l, combinations)) &&
         allHold(right, words, p + 1, chosenReading(cell(kRightReading), r, combinations)) &&
         allHold(leftMain, words, p, SBdeEsasID(l, combinations)) &&
         allHold(rightMain, words, p + 1, SBdeEsasID(r, combinations));
}

// What every join attempt compares of a kodbir record, read once per contents of
// the table: each attempt walks the whole table.
struct RuleHead {
  int priority = -1;
  std::string pair;
  bool typeOne = false;
};

const std::vector<RuleHead>& ruleHeads() {
  static std::vector<RuleHead> heads;
  static std::uint64_t generation = 0;
  static bool read = false;
  if (read && generation == tblKodBir.contentsGeneration()) return heads;
  heads.clear();
  for (int rec = 0; rec < tblKodBir.RecordCount; ++rec)
    heads.push_back({integerOr(tblKodBir.Cell(kPriority, rec), -1), tblKodBir.Cell(kCodePair, rec),
                     integerOr(tblKodBir.Cell(kType, rec), 0) == 1});
  generation = tblKodBir.contentsGeneration();
  read = true;
  return heads;
}

// The first kodbir record that fits the pair at p with priority c; -1 when none.
// Records are read by cell, never through the table's current record: a feature test
// may compress a copy of its own and walk the table meanwhile.
int fittingRecord(int c, const TCumle& words, int p, const TBirleshmeler& combinations) {
  const TSoz& l = words[p];
  const TSoz& r = words[p + 1];
  const std::string pair = l.KodInf.Kod + " " + r.KodInf.Kod;
  const bool rightIsAmbiguousAdjective =
      r.Oxunushlar.size() > 1 && KodBashlayir(r.Oxunushlar[0].KodInf.Kod, codes::kAmbiguousAdjective);
  const std::vector<RuleHead>& heads = ruleHeads();
  for (int rec = 0; rec < static_cast<int>(heads.size()); ++rec) {
    const RuleHead& head = heads[rec];
    if (head.priority != c || head.pair != pair) continue;
    if (head.typeOne && rightIsAmbiguousAdjective) continue;
    if (!featuresHold(rec, words, p, combinations)) continue;
    return rec;
  }
  return -1;
}

std::uint8_t tipOf(std::string_view cell) {
  const int value = integerOr(cell, 0);
  if (value < 0 || value > 255) throw vrn::RangeError("Tip outside 0..255");
  return static_cast<std::uint8_t>(value);
}

bool join(TCumle& words, int p, int c, TBirleshmeler& combinations) {
  TSoz& l = words.at(p);
  TSoz& r = words.at(p + 1);
  if (!l.Oxunushlar.at(l.Oxunushlar.size() - 1).Durgu.empty()) return false;
  if (quotedCount(l, false) > quotedCount(l, true)) return false;
  if (quotedCount(r, true) > quotedCount(r, false)) return false;

  const int rec = fittingRecord(c, words, p, combinations);
  if (rec < 0 || isTrueText(tblKodBir.Cell(kForbids, rec))) return false;
  auto cell = [&](int field) { return tblKodBir.Cell(field, rec); };

  const std::uint8_t leftTip = tipOf(cell(kLeftTip));
  const std::uint8_t rightTip = tipOf(cell(kRightTip));
  for (TSoz_SB& reading : l.Oxunushlar) reading.Tip = leftTip;
  for (TSoz_SB& reading : r.Oxunushlar)
    if (reading.Tip == 1 || reading.Tip == 2) reading.Tip = rightTip;
  l.KodInf.Kod = cell(kJoinedCode);

  TBirleshmeler1& rows = combinations.Birleshmeler1;
  TBirleshme1 row;
  row.Qayda = integerOr(cell(kRule), 0);
  row.Nov = integerOr(cell(kType), 0);
  row.Kod = cell(kJoinedCode);
  row.Metn = cell(kRowText);
  row.SolIndeks = l.Oxunushlar.at(0).IDler.at(l.Oxunushlar.at(0).IDler.size() - 1);
  row.SagIndeks = r.Oxunushlar.at(0).IDler.at(r.Oxunushlar.at(0).IDler.size() - 1);
  const std::int32_t own = static_cast<std::int32_t>(rows.size());
  row.ID = own;
  if (tblBirleshmeTipleri.Locate(vrn::Trim(cell(kType)))) {
    const int head = integerOr(tblBirleshmeTipleri.FieldValue(2), 0);
    if (head == 1) row.ID = rows.at(row.SolIndeks).ID;
    if (head == 2) row.ID = rows.at(row.SagIndeks).ID;
  }
  rows.push_back(row);
  for (TSoz_SB& reading : l.Oxunushlar) reading.IDler.push_back(own);
  for (TSoz_SB& reading : r.Oxunushlar) reading.IDler.push_back(own);
  const std::size_t leftCount = l.Oxunushlar.size();
  AddReadingsOfWord(r, l.Oxunushlar);
  r.NeticeMetni = "#";
  RemoveMarkedWords(words);

  const std::string tags = vrn::Trim(cell(kNewTags));
  const std::string categories = vrn::Trim(cell(kNewCategories));
  if (!tags.empty() || !categories.empty()) {
    TSoz& unit = words[p];
    const int main = SBdeEsasID(unit, combinations);
    // "bir" stands before the first word of a compound of nouns on the right, not
    // inside it ("yaxşı bir məktəb müəllimi", "gözəl bir Avropa şəhəri").
    const TSoz_SB* first = leftCount < unit.Oxunushlar.size() ? &unit.Oxunushlar[leftCount] : nullptr;
    const bool birBeforeCompound =
        tags == codes::kTagBir && main >= 0 && static_cast<std::size_t>(main) > leftCount &&
        first != nullptr &&
        (KodBashlayir(first->KodInf.Kod, codes::kNounClass) ||
         Tapilir(first->Teqler, codes::kTagPeopleOrPlace));
    if (main >= 0) {
      if (birBeforeCompound) {
        std::string& firstTags = unit.Oxunushlar[leftCount].Teqler;
        firstTags = vrn::Trim(firstTags).empty() ? tags : firstTags + " " + tags;
      } else if (!tags.empty()) {
        unit.Oxunushlar[main].Teqler = tags;
      }
      if (!categories.empty()) unit.Oxunushlar[main].Kateqoriyalar = categories;
    }
  }
  return true;
}

}  // namespace

bool CumleniSix(TCumle& words, THemcinsUzvlerMassivi& groups, TBirleshmeler& combinations,
                int first, int last) {
  // A compression that a feature test starts inside this one must not clear the
  // switch for the rest of this one: the old value comes back on every exit.
  const FlagScope compressing(State.SixilmaGedir, true);
  if (first == -1) {
    first = 0;
    last = static_cast<int>(words.size()) - 1;
  }
  if (words.size() == 1 || last - first < 1 || first < 0 ||
      last >= static_cast<int>(words.size()))
    return false;
  if (!groups.empty()) HemcinsQruplariniSix(words, groups, combinations);

  bool joined = false;
  const int range = last - first;
  int joins = 0;
  int c = 0;
  int p = 0;
  try {
    std::size_t i = 0;
    while (i < Prioritetler.size()) {
      c = Prioritetler[i];
      bool passJoined = false;
      if (c == kRightToLeftPriority) {
        for (p = last - 1; p >= first && !passJoined; --p) passJoined = join(words, p, c, combinations);
      } else {
        for (p = first; p <= last - 1 && !passJoined; ++p) passJoined = join(words, p, c, combinations);
      }
      RemoveMarkedWords(words);
      if (passJoined) {
        // Every join takes one word away, so the passes that join are fewer than the
        // words of the range; the bound holds whatever the table says.
        joined = true;
        --last;
        i = 0;
        if (++joins > range) {
          WriteLog(u"XƏBƏRDARLIQ! (CümləniSıx) dövr həddə çatdı");
          break;
        }
      } else {
        ++i;
      }
    }
  } catch (...) {
    logStageError(u"SƏHV! CümləniSıx(pr:%d, i:%d) {%s}",
                  {wide(std::to_string(c)), wide(std::to_string(p))});
  }
  return joined;
}

}  // namespace enaz
