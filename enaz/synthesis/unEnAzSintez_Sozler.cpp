// Word by word: fixed-expression templates filled with their slot words, the
// members of a word combination put in Azerbaijani order, and the output text of
// every word from the meanings of its readings.
#include "enaz/synthesis/unEnAzSintez.h"

#include "common/PascalString.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzQrafematikTehlil.h"
#include "enaz/synthesis/SintezCodes.h"
#include "enaz/synthesis/unEnAzShekilchi.h"
#include "enaz/synthesis/SintezFeatures.h"
#include "tables/BazaUnit.h"
#include "tables/UnDmEnAzDataModule.h"

#include <algorithm>

using namespace std::string_view_literals;
namespace sc = enaz::codes;

namespace {

using enaz::TSoz;

// Runs `each(word, index)` over every word of every clause part (index: its place in
// the part), then over the word of every side of every homogeneous group and the
// words of its members (index -1).
template <class Each>
void forEveryWord(enaz::TBudaqCumleMassivi& clauses, enaz::THemcinsUzvlerMassivi& groups,
                  Each&& each) {
  for (enaz::TBudaqCumle& clause : clauses)
    for (enaz::THCumle& part : clause.Hisseler)
      for (std::size_t i = 0; i < part.Sozler.size(); ++i)
        each(part.Sozler[i], static_cast<int>(i));
  for (enaz::THemcinsUzvler& group : groups)
    for (enaz::TTeref& side : group.Terefler) {
      each(side.Soz, -1);
      for (enaz::TUzv& member : side.Uzvler) each(member.Soz, -1);
    }
}

// A Boolean cell: a number other than zero, or "true" in any letter case.
bool isTrueCell(std::string_view text) {
  std::string lower(text);
  for (char& ch : lower) ch = vrn::asciiLower(ch);
  if (lower == "true") return true;
  return vrn::IsNumber(lower) && vrn::wholeNumberOf(lower) != 0;
}

constexpr int kMembersChangePlacesField = 6;

bool membersChangePlaces(std::int32_t kind) {
  if (!enaz::tblBirleshmeTipleri.Locate(std::to_string(kind))) return false;
  return isTrueCell(enaz::tblBirleshmeTipleri.FieldValue(kMembersChangePlacesField));
}

bool holdsId(const enaz::TSoz_SB& reading, std::int32_t id) {
  return vrn::VariantIndex(reading.IDler, id) >= 0;
}

// Opening quotation counted against closing ones from `from` towards `to`.
int quoteBalance(const enaz::TSB& readings, int from, int to, bool forward) {
  int count = 0;
  const int step = forward ? 1 : -1;
  for (int i = from; forward ? i <= to : i >= to; i += step) {
    const enaz::Quotation& q = readings[static_cast<std::size_t>(i)].QrfInf.Dirnaq;
    const bool open = !q.AchanDirnaq.empty(), close = !q.BaglayanDirnaq.empty();
    if (forward) count += (open ? 1 : 0) - (close ? 1 : 0);
    else count += (close ? 1 : 0) - (open ? 1 : 0);
    if (count == 0) break;
  }
  return count;
}

void reorderMembers(TSoz& word, const enaz::TBirleshme1& row) {
  enaz::TSB& readings = word.Oxunushlar;
  const int size = static_cast<int>(readings.size());
  int a = -1, b = -1;
  for (int r = 0; r < size && a < 0; ++r)
    if (holdsId(readings[static_cast<std::size_t>(r)], row.SolIndeks)) a = r;
  for (int r = size - 1; r >= 0 && b < 0; --r)
    if (holdsId(readings[static_cast<std::size_t>(r)], row.SagIndeks)) b = r;
  if (a < 0 || b < 0 || b < a) return;
  std::vector<int> marks;  // 2 the left member, 1 the right one
  int c = -1;
  for (int r = a; r <= b; ++r) {
    const bool left = holdsId(readings[static_cast<std::size_t>(r)], row.SolIndeks);
    marks.push_back(left ? 2 : 1);
    if (left) c = r;
  }
  // One quotation around both members becomes one around each of them.
  const enaz::Quotation& qa = readings[static_cast<std::size_t>(a)].QrfInf.Dirnaq;
  const enaz::Quotation& qb = readings[static_cast<std::size_t>(b)].QrfInf.Dirnaq;
  const int n = (!qa.AchanDirnaq.empty() && qa.BaglayanDirnaq.empty())
                    ? quoteBalance(readings, a, c, true) : 0;
  const int m = (a < b && !qb.BaglayanDirnaq.empty() && qb.AchanDirnaq.empty())
                    ? quoteBalance(readings, b, a + 1, false) : 0;
  if (n == 1 && m == 1 && c >= a && c < b) {
    readings[static_cast<std::size_t>(a)].QrfInf.Dirnaq.AchanDirnaq.clear();
    readings[static_cast<std::size_t>(c)].QrfInf.Dirnaq.BaglayanDirnaq = "\"";
    readings[static_cast<std::size_t>(b)].QrfInf.Dirnaq.BaglayanDirnaq.clear();
    readings[static_cast<std::size_t>(c + 1)].QrfInf.Dirnaq.AchanDirnaq = "\"";
  }
  // The right member's readings first, each member keeping its own order.
  std::vector<std::pair<int, enaz::TSoz_SB>> span;
  for (int r = a; r <= b; ++r)
    span.emplace_back(marks[static_cast<std::size_t>(r - a)], readings[static_cast<std::size_t>(r)]);
  std::stable_partition(span.begin(), span.end(), [](const auto& e) { return e.first == 1; });
  for (int r = a; r <= b; ++r)
    readings[static_cast<std::size_t>(r)] = std::move(span[static_cast<std::size_t>(r - a)].second);
}

std::vector<std::string> englishWordsWithoutArticles(const std::string& text) {
  vrn::stringarray pieces;
  vrn::SplitString(text, ' ', pieces);
  std::vector<std::string> words;
  for (std::string& piece : pieces)
    if (piece != "a" && piece != "an" && piece != "the") words.push_back(std::move(piece));
  return words;
}

bool isSlotCharacter(char ch) {
  return (ch >= '0' && ch <= '9') || ch == ':' || ch == ',' || ch == '&';
}

// The slot of marker "#k" in the template: the marker with its code list up to and
// including the closing ";"; the marker alone when no ";" closes it.
std::string slotText(const std::string& tmpl, const std::string& marker) {
  const std::size_t at = tmpl.find(marker);
  if (at == std::string::npos) return marker;
  for (std::size_t i = at + marker.size(); i < tmpl.size(); ++i) {
    if (tmpl[i] == ';') return tmpl.substr(at, i - at + 1);
    if (!isSlotCharacter(tmpl[i])) break;
  }
  return marker;
}

// A noun in the plural ("-s", or a plural of its own) fills its slot in the plural:
// "in the boxes" is "qutularda", "about animals" "heyvanlar haqqında"; after a numeral
// it does not.
bool isPluralNoun(const enaz::TSoz_SB& reading) {
  if (!enaz::KodBashlayir(reading.KodInf.Kod, sc::kNounClass)) return false;
  if (enaz::Tapilir(reading.Teqler, sc::kTagPlural)) return true;
  return std::any_of(reading.EnShekilchiler.begin(), reading.EnShekilchiler.end(),
                     [](const enaz::TShekEn& s) { return s.Kod == sc::kSuffixThirdPerson; });
}

void addSlotSuffixes(TSoz& slotWord, const std::string& slot, bool afterNumeral,
                     enaz::TBirleshmeler& combinations) {
  const std::size_t colon = slot.find(':');
  vrn::stringarray codes;
  if (colon != std::string::npos)
    vrn::SplitString(slot.substr(colon + 1, slot.size() - colon - 2), ',', codes);
  enaz::TSoz_SB& reading = slotWord.Oxunushlar.at(0);
  if (!afterNumeral && isPluralNoun(reading) &&
      std::find(codes.begin(), codes.end(), sc::kPlural) == codes.end())
    codes.insert(codes.begin(), std::string(sc::kPlural));
  if (codes.empty()) return;
  enaz::TMenaSozAz& meaning = reading.Menalar.at(0);
  for (const std::string& code : codes) {
    enaz::TShekKod entry;
    entry.Shek = code.substr(0, code.find('&'));
    meaning.ShekKodlar.push_back(entry);
  }
  const enaz::TShekKodMassivi list = meaning.ShekKodlar;
  for (const enaz::TShekKod& entry : list)
    enaz::ShekilciElaveEt(slotWord.Oxunushlar, 0, 0, entry.Shek, combinations, true);
  enaz::ShekilchiZenciriniQur(slotWord);
}

void fillTemplate(enaz::TSoz_SB& reading, enaz::TQSSB& group, enaz::TBirleshmeler& combinations) {
  std::string tmpl = reading.Menalar.front().AzSoz;
  const std::vector<std::string> english = englishWordsWithoutArticles(reading.EnMetn);
  int k = 0;
  for (std::size_t j = 0; j < english.size(); ++j) {
    if (!english[j].starts_with("#")) continue;
    ++k;
    const std::string slot = slotText(tmpl, "#" + std::to_string(k));
    TSoz& slotWord = group.Sozler.at(j);
    // A noun after a numeral stays singular: "iki qardaş haqqında".
    const bool afterNumeral = j > 0 && enaz::KodBashlayir(group.Sozler.at(j - 1).KodInf.Kod, sc::kNumberClass);
    addSlotSuffixes(slotWord, slot, afterNumeral, combinations);
    const std::string& filler = slotWord.Oxunushlar.at(0).Menalar.at(0).AzSoz;
    if (const std::size_t at = tmpl.find(slot); at != std::string::npos)
      tmpl.replace(at, slot.size(), filler);
  }
  reading.Menalar.front().AzSoz = tmpl;
  reading.Menalar.front().AzSozIlk = tmpl;
}

}  // namespace

void enaz::QSSBniSintezEt(TSoz& word, TQSSBar& fixedGroups, TBirleshmeler& combinations) {
  try {
    for (TSoz_SB& reading : word.Oxunushlar) {
      if (reading.Nov != sc::kFixedExpressionReading || reading.Menalar.empty()) continue;
      if (reading.QSSBIndeksi < 0 || reading.QSSBIndeksi >= static_cast<int>(fixedGroups.size()))
        continue;
      fillTemplate(reading, fixedGroups[static_cast<std::size_t>(reading.QSSBIndeksi)],
                   combinations);
    }
  } catch (...) {
    logStageError(u"SƏHV! Sintez.QSSBniSintezEt(%s) {%s}"sv, {AnsiToWide(word.Metn)});
  }
}

void enaz::QSSBninSintezi(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                          TQSSBar& fixedGroups, TBirleshmeler& combinations) {
  guardedStage(u"SƏHV! Sintez.QSSBninSintezi() {%s}"sv, [&] {
    forEveryWord(clauses, groups,
                 [&](TSoz& word, int) { QSSBniSintezEt(word, fixedGroups, combinations); });
  });
}

void enaz::BirleshmelerinYeriniDeyish(TSoz& word, const TBirleshmeler& combinations) {
  try {
    const TBirleshmeler1& rows = combinations.Birleshmeler1;
    for (std::size_t i = 0; i < rows.size(); ++i) {
      if (rows[i].Nov == 0 || !IDSBdedir(static_cast<std::int32_t>(i), word)) continue;
      if (!membersChangePlaces(rows[i].Nov)) continue;
      reorderMembers(word, rows[i]);
    }
  } catch (...) {
    TBirSoz list;
    BirSozlereCevir(word, list);
    std::string text;
    for (const BirSozEntry& e : list) text += e.EnMetn;
    WriteLog(u"SƏHV! (Sintez.BirləşmələrinYeriniDəyiş) " + AnsiToWide(text));
  }
}

void enaz::SBdeYerleriDeyish(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                             TBirleshmeler& combinations) {
  guardedStage(u"SƏHV! Sintez.SBdəYerləriDəyiş() {%s}"sv, [&] {
    forEveryWord(clauses, groups,
                 [&](TSoz& word, int) { BirleshmelerinYeriniDeyish(word, combinations); });
  });
}

namespace {

// The first meaning's word, followed by the other meanings in parentheses when the
// variants are shown.
std::string meaningsForm(const enaz::TSoz_SB& reading) {
  const auto& meanings = reading.Menalar;
  std::vector<std::string> seen{meanings.front().AzSoz};
  std::string form = meanings.front().AzSoz;
  if (meanings.size() < 2) return form;
  std::string alternatives = " (";
  for (std::size_t i = 1; i < meanings.size(); ++i) {
    const std::string& word = meanings[i].AzSoz;
    if (word.empty() || std::find(seen.begin(), seen.end(), word) != seen.end()) continue;
    seen.push_back(word);
    alternatives += word + ", ";
  }
  if (!alternatives.ends_with(", ") || !enaz::ShowVariants) return form;
  alternatives.replace(alternatives.size() - 2, 2, ")");
  return form + alternatives;
}

// A quoted word or passage with endings joined by a hyphen ("Harri Potter-i",
// "Titanic-dir"): the closing quote goes before the hyphen ("Harri Potter"-i); the
// quoted words keep their form (the title's capital may differ from the stem's case).
// Only a title or a name does, one whose English opens with a capital.
std::string quotedWithEndingsAfter(const enaz::TSoz_SB& reading, const std::string& inner) {
  const enaz::Quotation& d = reading.QrfInf.Dirnaq;
  const std::size_t bare = reading.Menalar.empty() ? 0 : reading.Menalar.front().AzSozIlk.size();
  if (d.AchanDirnaq.empty() || d.BaglayanDirnaq.empty() || bare == 0 || inner.size() <= bare + 1 ||
      inner[bare] != '-' || inner.find(" (") != std::string::npos)
    return d.AchanDirnaq + inner + d.BaglayanDirnaq;
  const std::string& english = d.DirnaqMetni.empty() ? reading.Metn : d.DirnaqMetni;
  if (!enaz::OpensWithCapital(english))
    return d.AchanDirnaq + inner + d.BaglayanDirnaq;
  return d.AchanDirnaq + inner.substr(0, bare) + d.BaglayanDirnaq + inner.substr(bare);
}

std::string wrappedForm(const enaz::TSoz_SB& reading) {
  const enaz::TQrfInf& q = reading.QrfInf;
  std::string form = q.Sarghi.AchanMoterize + quotedWithEndingsAfter(reading, meaningsForm(reading)) +
                     q.Sarghi.BaglayanMoterize;
  if (!q.Sarghi.ArxaMetn.empty()) form += " " + q.Sarghi.ArxaMetn;
  if (!q.Sarghi.OnMetn.empty()) form = q.Sarghi.OnMetn + " " + form;
  return form;
}

// The texts placed before and after a reading (translated bracketed passages).
std::string passagesAround(const enaz::TSoz_SB& reading) {
  const enaz::Wrapping& around = reading.QrfInf.Sarghi;
  if (around.OnMetn.empty() || around.ArxaMetn.empty()) return around.OnMetn + around.ArxaMetn;
  return around.OnMetn + " " + around.ArxaMetn;
}

// English writes some common words with a capital that Azerbaijani writes small
// ("English" → "ingilis dili", "Monday" → "bazar ertəsi", "January" → "yanvar"):
// a capitalised word that the dictionary knows, and that names no person or place,
// keeps the case of its meaning. So does a title before a name, abbreviated too
// ("Mr Brown", "Dr. Smith" → "cənab Brown", "doktor Smit"): the sentence's first
// letter is made capital apart. Capitals of a whole word still carry over, and so does
// the capital of a word that opens a quotation.
bool meaningKeepsItsCase(const enaz::TSoz_SB& reading) {
  using namespace enaz;
  if (reading.QrfInf.Reg != rBkicik || reading.KodInf.Kod == codes::kNotFound) return false;
  // The first word of a quoted title keeps its capital ("War and Peace": "Müharibə və sülh").
  if (!reading.QrfInf.Dirnaq.AchanDirnaq.empty()) return false;
  if (Tapilir(reading.Kateqoriyalar, codes::kCatTitle)) return true;
  static constexpr std::string_view kNamed[] = {codes::kCatName, codes::kCatAdc, codes::kCatAdk,
                                                codes::kCatAbbreviation};
  return std::none_of(std::begin(kNamed), std::end(kNamed),
                      [&](std::string_view cat) { return Tapilir(reading.Kateqoriyalar, cat); });
}

}  // namespace

void enaz::SozunSBniSintezEt(TSoz& word, int index) {
  try {
    SozBoyukHerfleYazilma(word, index);
    word.NeticeMetni.clear();
    for (TSoz_SB& reading : word.Oxunushlar) {
      if (reading.Menalar.empty()) continue;
      const std::string separator = word.NeticeMetni.empty() ? "" : " ";
      const TReg reg = meaningKeepsItsCase(reading) ? rSerbest : reading.QrfInf.Reg;
      for (TMenaSozAz& meaning : reading.Menalar) ReqiTetbiqEt(meaning.AzSoz, reg);
      word.NeticeMetni += separator + wrappedForm(reading);
    }
    // A word without a meaning of its own ("not" of a negated verb, "my" without its
    // noun) still gives the passages written around it.
    if (word.NeticeMetni.empty() && !word.Oxunushlar.empty()) word.NeticeMetni = passagesAround(word.Oxunushlar[0]);
    word.NeticeMetni = vrn::Trim(word.NeticeMetni);
  } catch (...) {
    logStageError(u"SƏHV! Sintez.SBniSintezEt(%s) {%s}"sv, {AnsiToWide(word.Metn)});
  }
}

void enaz::SBniSintezEt(TBudaqCumleMassivi& clauses, THemcinsUzvlerMassivi& groups,
                        TBirleshmeler&) {
  guardedStage(u"SƏHV! Sintez.SBniSintezEt() {%s}"sv, [&] {
    forEveryWord(clauses, groups, [](TSoz& word, int index) { SozunSBniSintezEt(word, index); });
  });
}
