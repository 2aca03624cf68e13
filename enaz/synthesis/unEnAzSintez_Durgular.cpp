// Clause punctuation and clause order, both decided by rule tables whose rows name
// homonym features that must hold for the clause, the clause before it and the
// clause after it; the first row that fits decides.
#include "enaz/synthesis/unEnAzSintez.h"

#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/unEnAzSintaksis.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/synthesis/AzLetterRoles.h"
#include "enaz/synthesis/ClauseType.h"
#include "enaz/synthesis/SintezCodes.h"
#include "enaz/synthesis/unEnAzShekilchi.h"
#include "enaz/synthesis/unEnAzShekilchilerinSintezi.h"
#include "enaz/synthesis/SintezFeatures.h"
#include "enaz/synthesis/SuffixCodeFields.h"
#include "enaz/synthesis/SuffixTableSearch.h"
#include "tables/BazaUnit.h"
#include "tables/UnDmEnAzDataModule.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::string_view_literals;
namespace sc = enaz::codes;

namespace {

using enaz::TBudaqCumle;
using enaz::TBudaqCumleMassivi;

constexpr int kMainField = 1, kLeftField = 2, kRightField = 3, kResultField = 4, kSuffixField = 5;

std::int32_t featureId(const std::string& cell) {
  if (!vrn::IsNumber(cell))
    throw std::invalid_argument("a feature field holds \"" + cell + "\", not a whole number");
  return vrn::wholeNumberOf(cell);
}

bool isLinkWordClause(const TBudaqCumle& clause) {
  return enaz::TekSozKod008(clause.Sozler) || clause.Hisseler.empty();
}

// The head words of the clause and of its neighbours stand as word 0 of their first
// parts while the rows are tested, so that features can test the conjunctions; they
// leave again however the test ends.
class HeadWordsInPlace {
public:
  HeadWordsInPlace(TBudaqCumleMassivi& clauses, std::initializer_list<int> indexes)
      : clauses_(clauses) {
    for (int c : indexes) {
      if (c < 0 || c >= static_cast<int>(clauses.size())) continue;
      TBudaqCumle& clause = clauses[static_cast<std::size_t>(c)];
      if (clause.Hisseler.empty()) continue;
      enaz::InsertWord(clause.Hisseler.front().Sozler, clause.BashSoz, 0);
      inserted_.push_back(c);
    }
  }
  ~HeadWordsInPlace() { remove(); }
  HeadWordsInPlace(const HeadWordsInPlace&) = delete;
  HeadWordsInPlace& operator=(const HeadWordsInPlace&) = delete;
  void remove() {
    for (int c : inserted_) {
      auto& words = clauses_[static_cast<std::size_t>(c)].Hisseler.front().Sozler;
      if (!words.empty()) words.erase(words.begin());
    }
    inserted_.clear();
  }

private:
  TBudaqCumleMassivi& clauses_;
  std::vector<int> inserted_;
};

// Fields 1 to 3 of `row` hold for clause x with neighbours p and n (-1 for none).
bool rowFits(const vrn::TCommonTable& table, int row, const TBudaqCumleMassivi& clauses, int x,
             int p, int n, const enaz::TBirleshmeler& combinations) {
  const std::string main = table.Cell(kMainField, row);
  const std::string left = table.Cell(kLeftField, row);
  const std::string right = table.Cell(kRightField, row);
  bool tested = false;
  if (!main.empty()) {
    tested = true;
    if (!enaz::featureHoldsInClause(featureId(main), clauses, x, 0, 0, combinations)) return false;
  }
  if (!left.empty()) {
    if (p < 0) {
      if (left != "-2") return false;  // "-2": the clause is the first; no test counted
    } else {
      tested = true;
      if (left == "-2") return false;
      if (left != "-1") {
        const TBudaqCumle& before = clauses[static_cast<std::size_t>(p)];
        const int last = before.Hisseler.empty()
                             ? -1
                             : static_cast<int>(before.Hisseler.front().Sozler.size()) - 1;
        if (!enaz::featureHoldsInClause(featureId(left), clauses, p, 0, last, combinations))
          return false;
      }
    }
  }
  if (!right.empty()) {
    if (n < 0) {
      if (right != "-2") return false;
    } else {
      tested = true;
      if (right == "-2") return false;
      if (right != "-1" &&
          !enaz::featureHoldsInClause(featureId(right), clauses, n, 0, 0, combinations))
        return false;
    }
  }
  return tested;
}

int firstFittingRow(const vrn::TCommonTable& table, const TBudaqCumleMassivi& clauses, int x,
                    int p, int n, const enaz::TBirleshmeler& combinations) {
  for (int row = 0; row < table.RecordCount; ++row)
    if (rowFits(table, row, clauses, x, p, n, combinations)) return row;
  return -1;
}

// The last word of the part that writes a word: an auxiliary without a word of its
// own ("is" of the passive "is closed") hands the suffix on to the verb before it
// ("bağlanırsa"). The part's last word when none writes one; nullptr for no words.
enaz::TSoz* lastWrittenWord(enaz::THCumle& part) {
  for (auto w = part.Sozler.rbegin(); w != part.Sozler.rend(); ++w) {
    if (w->Oxunushlar.empty()) continue;
    const enaz::TSoz_SB& reading = w->Oxunushlar.back();
    if (!reading.Menalar.empty() && !reading.Menalar.front().AzSoz.empty()) return &*w;
  }
  return part.Sozler.empty() ? nullptr : &part.Sozler.back();
}

// A converb of a clause of time, or the participle of a cause, after an adjective or
// noun that a present "be" joined ("When I am tired", "Because he is ill") stands on
// "ol", as the past's does: "yorğun olanda", "xəstə olduğu üçün".
void presentBeTakesOl(enaz::TSB& readings, const std::string& suffix) {
  if (std::find(std::begin(sc::kConverbsOfTime), std::end(sc::kConverbsOfTime), suffix) ==
      std::end(sc::kConverbsOfTime))
    return;
  const bool presentBe = std::any_of(readings.begin(), readings.end(), [](const enaz::TSoz_SB& r) {
    return enaz::Tapilir(r.Teqler, sc::kTagBePresent);
  });
  if (!presentBe || readings.empty()) return;
  enaz::TSoz_SB& last = readings.back();
  if (last.Menalar.empty()) return;
  enaz::TMenaSozAz& m = last.Menalar.front();
  if (m.AzSozIlk.empty()) return;
  m.AzSozIlk += enaz::letters::kAuxiliaryOl.view();
  enaz::WriteLog(u"     İndikiBeOl(" + vrn::AzToWide(m.AzSozIlk) + u")");
}

// The person digit of the predicate's person ending ("040013": 3), before a clause's
// participle takes the tense and the person off; empty for a predicate without one.
std::string personEndingOf(const enaz::TSoz_SB& reading) {
  if (reading.Menalar.empty()) return {};
  for (const enaz::TShekilchi& s : reading.Menalar.front().Shekilchiler)
    if (s.Kod.size() == 6 && s.Kod.starts_with(sc::kPersonEndingPrefix)) return s.Kod.substr(5);
  return {};
}

std::string personOfPredicate(const enaz::TSoz_SB& reading) {
  const std::string person = personEndingOf(reading);
  return person.empty() ? "3" : person;
}

// A participle of a clause that names its subject's person ("-dığı üçün": olduğum,
// olduğun, olduğu) takes the possessive of that person, by the person-suffix type of
// its code.
bool addPersonOfParticiple(enaz::TSB& readings, int reading, const std::string& suffix,
                           const std::string& person, const enaz::TBirleshmeler& combinations) {
  // Only a code that takes the person ending off gives one back.
  if (!enaz::searchIn(enaz::tblEnAz, enaz::kCodeField, suffix) ||
      !enaz::isTrueText(enaz::currentCell(enaz::tblEnAz, enaz::kClearField)))
    return false;
  const std::string type = enaz::ShexsShekTipiniTap({enaz::TSintezShek{suffix, std::string()}},
                                                    sc::kCategoryPredicate);
  if (type.empty()) return false;
  const std::string code = enaz::ShexsShekTipeGoreShekKodu(person, type);
  if (code.empty()) return false;
  for (int m = 0; m < static_cast<int>(readings[static_cast<std::size_t>(reading)].Menalar.size()); ++m)
    enaz::ShekilciElaveEt(readings, reading, m, code, combinations, false);
  return true;
}

// "o" as the subject of a clause whose predicate is a participle with a person takes
// its comma, so that it does not read as "that" before the predicate's noun or
// adjective ("O, xəstə olduğu üçün").
void subjectOTakesComma(enaz::TBudaqCumle& clause) {
  if (clause.Hisseler.empty()) return;
  for (enaz::TSoz& word : clause.Hisseler.front().Sozler)
    for (enaz::TSoz_SB& reading : word.Oxunushlar) {
      if (reading.KodInf.Kod != sc::kSubjectPronoun || reading.Tip == sc::kAddedReading) continue;
      for (enaz::TMenaSozAz& meaning : reading.Menalar)
        if (meaning.AzSozIlk == enaz::letters::kNStemThird.view()) {
          meaning.AzSozIlk += ",";
          meaning.AzSoz = meaning.AzSozIlk;
        }
      return;
    }
}

std::vector<std::string> suffixCodesOf(const std::string& cell) {
  std::vector<std::string> codes;
  std::size_t at = 0;
  while (at < cell.size()) {
    const std::size_t blank = std::min(cell.find(' ', at), cell.size());
    if (blank > at) codes.push_back(cell.substr(at, blank - at));
    at = blank + 1;
  }
  return codes;
}

void logPunctuationRow(const vrn::TCommonTable& table, int row) {
  auto cell = [&](int field) { return enaz::AnsiToWide(table.Cell(field, row)); };
  enaz::WriteLog(u"  Əsas əlamət : " + cell(kMainField));
  enaz::WriteLog(u"  Sol əlamət  : " + cell(kLeftField));
  enaz::WriteLog(u"  Sağ əlamət  : " + cell(kRightField));
  enaz::WriteLog(u"  Durğu       : " + vrn::AzToWide(table.Cell(kResultField, row)));
  enaz::WriteLog(std::u16string(52, u' '));
}

}  // namespace

void enaz::DurgularinSintezi(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations) {
  appendToDebugLog(std::u16string(20, u' '));
  appendToDebugLog(u" DURGULARIN SINTEZI ");
  appendToDebugLog(std::u16string(20, u' '));
  const vrn::TCommonTable& table = tblDurgununSintezi;
  const int count = static_cast<int>(clauses.size());
  for (int x = 0; x < count; ++x) {
    try {
      if (isLinkWordClause(clauses[static_cast<std::size_t>(x)])) continue;
      const int p = x - 1, n = x + 1 < count ? x + 1 : -1;
      HeadWordsInPlace heads(clauses, {x, p, n});
      const int row = firstFittingRow(table, clauses, x, p, n, combinations);
      if (row < 0) continue;
      TBudaqCumle& clause = clauses[static_cast<std::size_t>(x)];
      clause.Durgu = table.Cell(kResultField, row);
      // The suffix field may name several codes, blank-separated, added in their order
      // (the conditional and the past copula of an unreal condition: "olsaydım").
      const std::vector<std::string> suffixes = suffixCodesOf(table.Cell(kSuffixField, row));
      for (const std::string& suffix : suffixes)
        for (THCumle& part : clause.Hisseler) {
          TSoz* last = lastWrittenWord(part);
          if (last == nullptr || last->Oxunushlar.empty()) continue;
          TSB& readings = last->Oxunushlar;
          const int reading = static_cast<int>(readings.size()) - 1;
          const std::string person = personOfPredicate(readings.back());
          presentBeTakesOl(readings, suffix);
          ShekilciElaveEt(readings, reading, 0, suffix, combinations, true);
          if (addPersonOfParticiple(readings, reading, suffix, person, combinations))
            subjectOTakesComma(clause);
        }
      logPunctuationRow(table, row);
    } catch (...) {
      WriteLog(u"Səhv! (Durguların sintezi)");
    }
  }
}

namespace {

// Every move is a rotation of clauses [first, last): `middle` becomes the first.
void rotateClauses(TBudaqCumleMassivi& clauses, int first, int middle, int last) {
  try {
    const int size = static_cast<int>(clauses.size());
    if (first < 0 || first > middle || middle > last || last > size)
      throw std::out_of_range("clause move outside the sentence");
    std::rotate(clauses.begin() + first, clauses.begin() + middle, clauses.begin() + last);
  } catch (...) {
    enaz::WriteLog(u"Səhv! (Murəkkəb cümlənin yerinin dəyişməsi)");
  }
}

}  // namespace

void enaz::BCniCtneqOnuneKechir(TBudaqCumleMassivi& clauses, int k) {
  if (k - 2 < 0 || k >= static_cast<int>(clauses.size())) return;
  if (!hasType(clauses[static_cast<std::size_t>(k - 2)], sc::kClauseMain)) return;
  rotateClauses(clauses, k - 2, k, k + 1);
}

void enaz::BCniCtxbhlerdenSonraKechir(TBudaqCumleMassivi& clauses, int k) {
  const int size = static_cast<int>(clauses.size());
  int b = k + 1;
  while (b < size && hasType(clauses[static_cast<std::size_t>(b)], sc::kClauseCtxbh)) ++b;
  rotateClauses(clauses, k - 1, k, b);
}

void enaz::BCniYaxinCtneqOnuneKechir(TBudaqCumleMassivi& clauses, int k) {
  for (int b = std::min(k, static_cast<int>(clauses.size())) - 1; b >= 0; --b)
    if (hasType(clauses[static_cast<std::size_t>(b)], sc::kClauseMain)) {
      rotateClauses(clauses, b, k, k + 1);
      return;
    }
}

namespace {

// Where the words of a source part go in a target part; always inside the part.
int insertionIndex(const enaz::THCumle& part, int mode) {
  const int count = static_cast<int>(part.Sozler.size());
  int at = 0;
  if (mode == 1) {
    at = part.Shablon.MubtedaYeri + 1;
    if (at < 0) at = 1;
  } else if (mode == -2) {
    at = part.Shablon.XeberYeri >= 0 ? part.Shablon.XeberYeri : count - 1;
  }
  return std::clamp(at, 0, count);
}

}  // namespace

void enaz::BCniBCyeYerleshdir(TBudaqCumle& target, const THCumleMassivi& sourceParts, int mode) {
  if (sourceParts.empty()) return;
  if (sourceParts.size() < target.Hisseler.size()) {
    for (std::size_t i = 0; i < target.Hisseler.size(); ++i) {
      const THCumle& source = sourceParts[std::min(i, sourceParts.size() - 1)];
      THCumle& part = target.Hisseler[i];
      InsertWords(part.Sozler, source.Sozler, insertionIndex(part, mode));
    }
    return;
  }
  target.Hisseler.resize(sourceParts.size());
  for (std::size_t i = 0; i < sourceParts.size(); ++i) {
    THCumle& part = target.Hisseler[i];
    InsertWords(part.Sozler, sourceParts[i].Sozler, insertionIndex(part, mode));
  }
}

void enaz::MurekkebCumledeCumleSirasi(TBudaqCumleMassivi& clauses, TBirleshmeler& combinations) {
  if (clauses.size() <= 1) return;
  std::vector<int> list;
  for (std::size_t c = 0; c < clauses.size(); ++c)
    if (!hasType(clauses[c], sc::kClauseAppositive)) list.push_back(static_cast<int>(c));
  const vrn::TCommonTable& table = tblSadeCumleYeri;
  std::size_t i = 0;
  while (i < list.size()) {
    try {
      const int x = list[i];
      const int p = i > 0 ? list[i - 1] : -1;
      const int n = i + 1 < list.size() ? list[i + 1] : -1;
      if (isLinkWordClause(clauses[static_cast<std::size_t>(x)])) {
        ++i;
        continue;
      }
      int row = -1;
      {
        HeadWordsInPlace heads(clauses, {x, p, n});
        row = firstFittingRow(table, clauses, x, p, n, combinations);
      }
      // Every action concerns the clause before; at the first place there is none.
      if (row >= 0 && p >= 0) {
        const std::string action = table.Cell(kResultField, row);
        if (action == "-2" || action == "1") {
          BCniBCyeYerleshdir(clauses[static_cast<std::size_t>(p)],
                             clauses[static_cast<std::size_t>(x)].Hisseler, action == "1" ? 1 : -2);
          DeleteBudaqCumle(clauses, x);
          list.erase(list.begin() + static_cast<std::ptrdiff_t>(i));
          for (std::size_t j = i; j < list.size(); ++j) --list[j];
          continue;  // the clause that followed x now stands at position i
        }
        if (action == "0") {
          const bool last = x == static_cast<int>(clauses.size()) - 1 || i + 1 == list.size();
          if (hasType(clauses[static_cast<std::size_t>(p)], sc::kClauseCtxbh))
            BCniYaxinCtneqOnuneKechir(clauses, x);
          else if (last)
            BCYeriniDeyish(clauses, x, p);
          else if (n >= 0 && hasType(clauses[static_cast<std::size_t>(n)], sc::kClauseCtxbh))
            BCniCtxbhlerdenSonraKechir(clauses, x);
          else if (hasType(clauses[static_cast<std::size_t>(x)], sc::kClauseZam) &&
                   hasType(clauses[static_cast<std::size_t>(p)], sc::kClauseParenthetical))
            BCniCtneqOnuneKechir(clauses, x);
          else
            BCYeriniDeyish(clauses, x, p);
        }
      }
    } catch (...) {
      WriteLog(u"Səhv! (MurekkebCumledeCumleSirasi)");
    }
    ++i;
  }
}
