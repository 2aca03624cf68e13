// The clause routines the sentence driver runs after the syntax stage, and the
// services of the driver's unit for other stages.
#include "enaz/analysis/unEnAzTercume.h"

#include "common/AzLetters.h"
#include "common/Checked.h"
#include "common/PascalString.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzHemcinsUzvler.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"
#include "enaz/analysis/unEnAzSozBir.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools2.h"

#include <charconv>
#include <exception>
#include <set>
#include <stdexcept>

using namespace enaz;
using vrn::AzToWide;
using vrn::LowerCaseAz;

namespace {

constexpr int kNegationCategory = 102;
constexpr std::int32_t kToNotId = 100000;
constexpr std::int32_t kNearestVerbBefore = -100;
constexpr std::int32_t kNoNegationRow = -1;
constexpr int kPredicateUnknown = -1;
constexpr std::string_view kNegationTag = " ink";

void tagNegation(TSoz_SB& r) {
  r.Teqler += kNegationTag;
  WriteLog(u"     !" + AzToWide(r.EnMetn));
}

// The Azerbaijani "no" in the engine's letter form.
std::string azerbaijaniNo() { return vrn::azFromUtf8("yox"); }

// The offset the negation table gives a feature, kNoNegationRow when it has no row.
std::int32_t negationOffset(std::int32_t id) {
  if (!tblInkarElametininIshi.Locate(std::to_string(id))) return kNoNegationRow;
  return vrn::wholeNumberOf(tblInkarElametininIshi.FieldValue(1));
}

// The predicate's selected reading gets the negation; false when it has none.
bool tagPredicate(THCumle& part, int predicate, const TBirleshmeler& combinations) {
  TSoz& word = vrn::checkedAt(part.Sozler, predicate);
  const int r = SBdeEsasID(word, combinations);
  if (r < 0) return false;
  tagNegation(vrn::checkedAt(word.Oxunushlar, r));
  return true;
}

// The nearest verb reading before word i, its readings last to first.
TSoz_SB* nearestVerbBefore(THCumle& part, int i) {
  for (int w = i - 1; w >= 0; --w) {
    TSB& readings = part.Sozler[static_cast<std::size_t>(w)].Oxunushlar;
    for (std::size_t r = readings.size(); r-- > 0;)
      if (KodBashlayir(readings[r].KodInf.Kod, codes::kVerbClass)) return &readings[r];
  }
  return nullptr;
}

TSoz_SB* readingWithId(THCumle& part, std::int32_t id) {
  for (TSoz& w : part.Sozler)
    for (TSoz_SB& r : w.Oxunushlar)
      if (r.ID == id) return &r;
  return nullptr;
}

std::int32_t featureNumber(const std::string& text) {
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (text.empty() || error != std::errc() || end != text.data() + text.size())
    throw std::invalid_argument("\"" + text + "\" is not a feature number");
  return value;
}

}  // namespace

// With fewer than two clauses nothing moves. Otherwise, in each clause, the first part (in order)
// whose last word's last reading has punctuation gives it to the clause, and that reading's
// punctuation is cleared. The break means only one part per clause gives up its punctuation; parts
// with no words or no punctuation are passed over.
void enaz::SadeCumleDurgusu(TBudaqCumleMassivi& clauses) {
  if (clauses.size() < 2) return;
  for (TBudaqCumle& clause : clauses)
    for (THCumle& part : clause.Hisseler) {
      if (part.Sozler.empty()) continue;
      TSB& readings = part.Sozler.back().Oxunushlar;
      if (readings.empty() || readings.back().Durgu.empty()) continue;
      clause.Durgu = readings.back().Durgu;
      readings.back().Durgu.clear();
      break;
    }
}

// Each part with words is searched with the predicate position from its template. An exception
// stops the remaining parts and clauses, but tags already added stay.
void enaz::InkarinAnalizi(TBudaqCumleMassivi& clauses, const TBirleshmeler& combinations) {
  try {
    for (TBudaqCumle& clause : clauses)
      for (THCumle& part : clause.Hisseler)
        if (!part.Sozler.empty()) InkarArtir(part, part.Shablon.XeberYeri, combinations);
  } catch (const std::exception&) {
    WriteLog(u"SƏHV! (İnkarın analizi)");
  }
}

// A word whose first two readings are "to" and "not" is settled without the table. Its "not"
// reading loses its tags and the feature number is kToNotId. Otherwise the first category-102
// feature, in the order KateqoriyaElametleri returns them, that holds at reading j of word i gives
// its ID.
bool enaz::InkarElametiniYoxla(THCumle& part, int i, int j, int& id, int priorityClass) {
  TSoz& word = vrn::checkedAt(part.Sozler, i);
  if (word.Oxunushlar.size() > 1 && word.Oxunushlar[0].EnMetn == "to" &&
      word.Oxunushlar[1].EnMetn == "not") {
    word.Oxunushlar[1].Teqler.clear();
    id = kToNotId;
    return true;
  }
  for (TElamet& feature : KateqoriyaElametleri(kNegationCategory, priorityClass)) {
    if (!ElametOdenir(feature, part.Sozler, i, j)) continue;
    id = feature.ID;
    return true;
  }
  return false;
}

// Only readings tagged negatable are handled. A negation feature sends the tag either to the
// nearest verb before the word or to the neighbour at the table's offset. With no feature, the tag
// goes to the predicate, or, when the predicate is unknown, only a warning is logged.
void enaz::InkarArtir(THCumle& part, int predicate, const TBirleshmeler& combinations) {
  for (std::size_t i = 0; i < part.Sozler.size(); ++i)
    for (std::size_t j = 0; j < part.Sozler[i].Oxunushlar.size(); ++j) {
      if (!Tapilir(part.Sozler[i].Oxunushlar[j].Teqler, codes::kTagNegatable)) continue;
      const int wi = static_cast<int>(i), rj = static_cast<int>(j);
      int id = 0;
      if (InkarElametiniYoxla(part, wi, rj, id, 1)) {
        const std::int32_t n = negationOffset(id);
        // The table's offset asks for the nearest earlier verb reading. When there is none, the
        // clause predicate takes the tag, unless its position is unknown.
        if (n == kNearestVerbBefore) {
          if (TSoz_SB* verb = nearestVerbBefore(part, wi)) {
            tagNegation(*verb);
          } else if (predicate == kPredicateUnknown) {
            WriteLog(u"SƏHV: \"İnkar artırıla bilmədi\" {XeberPos=-1}");
          } else {
            tagPredicate(part, predicate, combinations);
          }
          continue;
        }
        // Any other offset is handed to QonshuSBniTap, skipping AtlananKodlar. The reading it
        // finds is a local copy, so the tag goes on the first reading in the part with the same
        // ID. If nothing is found, nothing is tagged.
        int w2 = -1, r2 = -1;
        TSoz_SB found;
        if (QonshuSBniTap(part.Sozler, wi, rj, n, w2, r2, AtlananKodlar, found))
          if (TSoz_SB* target = readingWithId(part, found.ID)) tagNegation(*target);
        continue;
      }
      // With no feature and no known predicate, a "not" in a part of more than one word gets "yox"
      // as its first meaning; a meaning is created when it has none. The warning is logged for
      // every reading that reaches this branch.
      if (predicate == kPredicateUnknown) {
        TSoz_SB& r = part.Sozler[i].Oxunushlar[j];
        if (LowerCaseAz(r.EnMetn) == "not" && part.Sozler.size() > 1) {
          if (r.Menalar.empty()) r.Menalar.emplace_back();
          r.Menalar.front().AzSoz = azerbaijaniNo();
        }
        WriteLog(u"XƏBƏRDARLIQ: \"İnkar artırıla bilmədi\" {Heç bir əlamət ödənmir və XeberPos=-1}");
        continue;
      }
      // The predicate's chosen reading takes the tag; the warning is written only when there was a
      // reading to tag.
      if (tagPredicate(part, predicate, combinations))
        WriteLog(u"XƏBƏRDARLIQ: \"İnkar tapılmayıb xəbərə artırıldı\"");
    }
}

// Only clauses whose type holds the imperative or the Ctxbh code are touched, and only the first
// word of each part. That word counts only when its first reading carries the imperative-subject
// tag. All its readings lose code id, texts and root, but the word stays, so word positions do not
// shift.
void enaz::EmrEvezliyiniSil(TBudaqCumleMassivi& clauses) {
  for (TBudaqCumle& clause : clauses) {
    if (!Tapilir(clause.Tip, codes::kClauseImperative) && !Tapilir(clause.Tip, codes::kClauseCtxbh)) continue;
    for (THCumle& part : clause.Hisseler) {
      if (part.Sozler.empty()) continue;
      TSoz& first = part.Sozler.front();
      if (first.Oxunushlar.empty() || !Tapilir(first.Oxunushlar.front().Teqler, codes::kTagImperativeSubject)) continue;
      for (TSoz_SB& r : first.Oxunushlar) {
        r.KodInf.KodId = 0;
        r.EnMetn.clear();
        r.Metn.clear();
        r.Metn3.clear();
        r.Kok.clear();
      }
    }
  }
}

namespace {

// A row of the grammatical-information table as the pass reads it: the word class, the
// feature numbers and the tag.
struct TaggingRow {
  std::string wordClass, ids, tag;
  std::vector<std::int32_t> features;
};

// The rows, read once per contents of the table: the pass walks them for every reading.
const std::vector<TaggingRow>& taggingRows() {
  // Cached rows are reused while the table's contents generation is unchanged, so edits to the
  // table are read again. A bad feature number throws before generation and read are updated, so
  // the next call reads the table afresh.
  static std::vector<TaggingRow> rows;
  static std::uint64_t generation = 0;
  static bool read = false;
  const vrn::TCommonTable& table = tblCumleUzvQrmInf;
  if (read && generation == table.contentsGeneration()) return rows;
  rows.clear();
  for (int row = 0; row < table.RecordCount; ++row) {
    TaggingRow r{table.Cell(0, row), table.Cell(1, row), table.Cell(2, row), {}};
    stringarray pieces;
    // Feature numbers are separated by blanks; empty pieces from doubled blanks are skipped, so
    // "12  40" gives {12, 40}.
    vrn::SplitString(vrn::Trim(r.ids), ' ', pieces);
    for (const std::string& piece : pieces)
      if (!piece.empty()) r.features.push_back(featureNumber(piece));
    rows.push_back(std::move(r));
  }
  generation = table.contentsGeneration();
  read = true;
  return rows;
}

}  // namespace

// For every reading, each table row of the same word class is tried. The row's features are
// checked in order, and the first one that does not hold ends that row.
void enaz::QrammatikTehlil(THCumle& part) {
  try {
    const std::vector<TaggingRow>& rows = taggingRows();
    for (std::size_t i = 0; i < part.Sozler.size(); ++i)
      for (std::size_t j = 0; j < part.Sozler[i].Oxunushlar.size(); ++j) {
        const std::string wordClass = vrn::Copy(part.Sozler[i].Oxunushlar[j].KodInf.Kod, 1, 3);
        for (const TaggingRow& row : rows) {
          if (row.wordClass != wordClass) continue;
          for (const std::int32_t id : row.features) {
            TElamet feature;
            ElametiGotur(id, feature);
            if (!ElametOdenir(feature, part.Sozler, static_cast<int>(i), static_cast<int>(j))) break;
            TSoz_SB& r = part.Sozler[i].Oxunushlar[j];
            // Trailing blanks are trimmed before " tag " is added, so tags stay separated by
            // single blanks and the text ends with a blank.
            r.Teqler = vrn::TrimRight(r.Teqler) + " " + row.tag + " ";
            WriteLog(u"     <" + AzToWide(r.EnMetn) + u" " + AzToWide(wordClass) + u" " +
                     AzToWide(row.ids) + u" " + AzToWide(row.tag) + u">");
          }
        }
      }
  } catch (const std::exception& e) {
    WriteLog(u"SƏHV! QrammatikTehlil() {" + errorText(e) + u"}");
  }
}

// The kind of the word's first reading picks the re-read: 0 refills from a dictionary entry, 1
// from a combination entry. Any other kind, or a word with no readings, gives false. The suffix
// row is empty here.
bool enaz::ElametShertiniYoxla(TSoz& word, int r, int entry, const std::string& code) {
  if (word.Oxunushlar.empty()) return false;
  switch (word.Oxunushlar.front().Nov) {
    case 0: return SozunOxunushlari(word, r, entry, SuffixRow{}, code);
    case 1: return SozBirleshmeKodunuYaz(word, r, entry, code);
    default: return false;
  }
}

bool enaz::ElametShertiniYoxla2(TSoz& word, int r, const std::string& text, const std::string& code) {
  if (word.Oxunushlar.empty()) return false;
  switch (word.Oxunushlar.front().Nov) {
    case 0: return SozuTehlilEt(word, r, text, SuffixRow{}, code);
    case 1: return SozBirleshmesiniTap(word, r, text, code);
    default: return false;
  }
}

// HCBegEndPos hands out each homogeneous group with its id and its first and end parts. Words
// carrying the id lose meanings outside the group. In parts after the first part, this hits
// readings before the word's first group reading; in parts before end, readings after its last
// one. Example: readings [x, g, y] in a part inside both ranges lose the meanings of x and y.
void enaz::HemcCumlelerinEmali(TBudaqCumleMassivi& clauses) {
  try {
    for (TBudaqCumle& clause : clauses) {
      intarray seen;
      THCumleMassivi& parts = clause.Hisseler;
      int begin = 0, end = 0, id = 0;
      // Each group is handed out once (seen), so the walk ends with the groups.
      while (HCBegEndPos(parts, begin, end, seen, id)) {
        for (std::size_t p = static_cast<std::size_t>(begin) + 1; p < parts.size(); ++p)
          for (TSoz& w : parts[p].Sozler) {
            if (!SozdeHemcinsIdVar(w, id)) continue;
            for (TSoz_SB& r : w.Oxunushlar) {
              if (r.HemcinsQrup == id) break;
              r.Menalar.clear();
            }
          }
        // The end bound is also checked against the part count, so an end past the clause stops at
        // its last part.
        for (int p = 0; p < end && static_cast<std::size_t>(p) < parts.size(); ++p)
          for (TSoz& w : parts[static_cast<std::size_t>(p)].Sozler) {
            if (!SozdeHemcinsIdVar(w, id)) continue;
            for (std::size_t r = w.Oxunushlar.size(); r-- > 0;) {
              if (w.Oxunushlar[r].HemcinsQrup == id) break;
              w.Oxunushlar[r].Menalar.clear();
            }
          }
      }
    }
  } catch (const std::exception& e) {
    WriteLog(u"SƏHV! Sintez.HəmcCümlələrinEmalı() {" + errorText(e) + u"}");
  }
}

namespace {

// A reading belongs to combination row `row` when that row number is in its ID list.
bool carries(const TSoz_SB& r, std::int32_t row) { return IntListdedir(r.IDler, row); }

// The shown set keys on the word's number, so a word is listed once per display however many times
// it is reached.
void BirleshmeniGoster(const TSoz& word, const TBirleshmeler1& rows, std::set<std::int32_t>& shown) {
  if (!shown.insert(word.Nomre).second) return;
  try {
    const TSB& readings = word.Oxunushlar;
    // The row's index in the array is the ID readings carry for it; rows of kind 0 are not shown.
    for (std::size_t e = 0; e < rows.size(); ++e) {
      const TBirleshme1& row = rows[e];
      const auto id = static_cast<std::int32_t>(e);
      if (row.Nov == 0) continue;
      if (std::none_of(readings.begin(), readings.end(), [&](const TSoz_SB& r) { return carries(r, id); }))
        continue;
      long long from = -1, to = -1;
      // The span runs from the first reading carrying the left index to the last reading carrying
      // the right index. Inside it, readings with the left index feed the left text and all others
      // the right. Example: [a(L), b(R), c(R)] gives left "a" and right "b c".
      for (std::size_t r = 0; r < readings.size(); ++r) {
        if (from < 0 && carries(readings[r], row.SolIndeks)) from = static_cast<long long>(r);
        if (carries(readings[r], row.SagIndeks)) to = static_cast<long long>(r);
      }
      if (from < 0 || to < from) continue;
      std::string left, right;
      for (long long r = from; r <= to; ++r) {
        const TSoz_SB& reading = readings[static_cast<std::size_t>(r)];
        (carries(reading, row.SolIndeks) ? left : right) += reading.Kok + " ";
      }
      left = vrn::Trim(left);
      right = vrn::Trim(right);
      // A row whose span holds no reading on one side is not logged.
      if (left.empty() || right.empty()) continue;
      WriteLog(u"     Birləşmə[Tip:" + vrn::utf8ToWide(std::to_string(row.Nov)) + u"][ID:" +
               vrn::utf8ToWide(std::to_string(row.Qayda)) + u"][Kod:" + AzToWide(row.Kod) + u"] [" +
               AzToWide(left) + u"] [" + AzToWide(right) + u"]");
    }
  } catch (const std::exception&) {
    WriteLog(u"SƏHV! CümləTərcümə.BirləşməniGöstər()" + AzToWide(word.Metn));
  }
}

}  // namespace

// One shown set serves the whole sentence, so a word reached through several parts is logged only
// once.
void enaz::BirleshmeleriGoster(const TCumle_2& sentence) {
  WriteLog(u" ");
  WriteLog(u"-Birləşmələr-========================");
  WriteLog(u" ");
  std::set<std::int32_t> shown;
  for (const TBudaqCumle& clause : sentence.BudaqCumleler)
    for (const THCumle& part : clause.Hisseler)
      for (const TSoz& word : part.Sozler)
        BirleshmeniGoster(word, sentence.Birleshmeler.Birleshmeler1, shown);
}

// Writes one log line per clause part: the English text of every reading of every word, followed
// by the clause's type.
void enaz::HemcinsCumleleriGoster(const TBudaqCumleMassivi& clauses) {
  WriteLog(u"    ");
  WriteLog(u"-Həmcins Cümlələr-======================");
  WriteLog(u" ");
  for (const TBudaqCumle& clause : clauses)
    for (const THCumle& part : clause.Hisseler) {
      std::u16string line = u"     ";
      for (const TSoz& word : part.Sozler)
        for (const TSoz_SB& r : word.Oxunushlar) line += u" " + AzToWide(r.EnMetn);
      WriteLog(line + u"  Tip = " + AzToWide(clause.Tip));
    }
  WriteLog(u"    ");
}
