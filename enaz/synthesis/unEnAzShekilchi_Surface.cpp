// Surface forms: vowel harmony, the joint rules between stem and suffixes, and the
// checks on the finished chain.
#include "enaz/synthesis/unEnAzShekilchi.h"

#include "common/PascalString.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/synthesis/AzLetterRoles.h"
#include "enaz/synthesis/SuffixCodeFields.h"
#include "enaz/synthesis/SuffixCodes.h"
#include "enaz/synthesis/SuffixTableSearch.h"
#include "enaz/synthesis/SynthesisLog.h"
#include "tables/UnDmEnAzDataModule.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

using namespace std::string_view_literals;
using namespace enaz;
namespace L = enaz::letters;

namespace {

constexpr int kFirstVariantField = 3;
constexpr int kVariantFields = 4;
constexpr int kMorfonTypeField = 1;
constexpr int kChainField = 1;
constexpr int kReplacementField = 2;

bool endsWithVowel(std::string_view s) { return !s.empty() && L::isVowel(s.back()); }
bool beginsWithVowel(std::string_view s) { return !s.empty() && L::isVowel(s.front()); }
bool endsWithDigit(std::string_view s) { return !s.empty() && isDigit(s.back()); }

// The small letter of an A..Z or form capital; every other byte as it is (as
// LowerCaseAz does for a whole text).
char lowerOf(char c) {
  const auto b = static_cast<unsigned char>(c);
  if ((b >= 'A' && b <= 'Z') || (b >= vrn::kAzFirstCapital && b < vrn::kAzFirstSmall))
    return static_cast<char>(b + 32);
  return c;
}

// "1", "10".."19", "100".."199": the suffix types whose decimal text begins with 1.
bool typeTextBeginsWithOne(int type) {
  return type == 1 || (type >= 10 && type <= 19) || (type >= 100 && type <= 199);
}

// The alternant of `c` under pair `pair`, or 0 when `c` is not that pair's consonant.
char alternantOf(char c, const L::Alternation& pair) {
  if (c == pair.small) return pair.smallAlternant;
  if (c == pair.capital) return pair.capitalAlternant;
  return 0;
}

// A column text of a suffix: a decimal field number; anything else is an error.
int columnOf(const std::string& text) {
  int column = 0;
  for (const char c : text) {
    if (c < '0' || c > '9' || column > 99) {
      column = -1;
      break;
    }
    column = column * 10 + (c - '0');
  }
  if (text.empty() || column < 0)
    throw std::invalid_argument("suffix column \"" + text + "\" is not a field number");
  return column;
}

// The currency and percent signs after which a suffix is joined by a hyphen.
constexpr std::u16string_view kSigns = u"%$¢€£₣₤¥";

// The form, read in the system's code page, is a piece of kSigns: a percent or
// currency sign standing alone.
bool isSignText(std::string_view form) {
  if (form.empty() || form.size() > kSigns.size()) return false;
  char16_t wide[kSigns.size()];
  for (std::size_t i = 0; i < form.size(); ++i)
    wide[i] = vrn::cp1251ToWideChar(static_cast<unsigned char>(form[i]));
  return kSigns.find(std::u16string_view(wide, form.size())) != std::u16string_view::npos;
}

// A quoted title or name that the synthesis translated whole (slash sides excepted):
// its English opens with a capital ("The Little Prince"); quoted everyday words ("the
// house car") take their endings inside the quotes as the words themselves would.
bool isQuotedPassage(const TSoz_SB& reading) {
  const std::string& english = reading.QrfInf.Dirnaq.DirnaqMetni;
  return OpensWithCapital(english) && !reading.QrfInf.Dirnaq.BaglayanDirnaq.empty() &&
         Tapilir(reading.Kateqoriyalar, codes::kCatQuotation) && !Tapilir(reading.Kateqoriyalar, codes::kCatSlashSides);
}

// The working state of the joint rules for suffix k of one meaning.
struct Joint {
  const TSoz_SB& reading;
  TMenaSozAz& meaning;
  TShekilchiMassivi& suffixes;
  int k;

  std::string& F() { return meaning.AzSoz; }
  const std::string& B() const { return meaning.AzSozIlk; }
  int T() const { return meaning.Bayraq2; }
  TShekilchi& S() { return suffixes.at(static_cast<std::size_t>(k)); }
  const TShekilchi& S0() const { return suffixes.at(0); }
  const TShekilchi* P() const {
    return k > 0 ? &suffixes.at(static_cast<std::size_t>(k - 1)) : nullptr;
  }
  const TShekilchi* N() const {
    return static_cast<std::size_t>(k + 1) < suffixes.size()
               ? &suffixes[static_cast<std::size_t>(k + 1)]
               : nullptr;
  }
  bool codeStarts(std::string_view prefix) const {
    return KodBashlayir(reading.KodInf.Kod, prefix);
  }
  bool hasTag(std::string_view tag) const { return Tapilir(reading.Teqler, tag); }
  // The first suffix of a noun whose meaning is a compound of the possessive kind: its
  // last word already carries the possessive, so a case takes "n" as after one.
  bool afterPossessiveCompound() const {
    const std::string& f = meaning.AzSoz;
    // A compound put back on its stem (tibb bacı-lar) has no possessive of its own.
    return k == 0 && f == B() && codeStarts(codes::kNoun) && f.find(' ') != std::string::npos &&
           std::find(L::kPossessiveEndings.begin(), L::kPossessiveEndings.end(), f.back()) !=
               L::kPossessiveEndings.end();
  }

  void MorfonTipiYaz();
  void KokdeSaitSal();
  void KokdeSamitDeyish();
  void ShekilchideSaitSal();
  void ShekilchideSamitDeyish();
  void SamitElaveEt();
  void MesderinUchuncuShexsi();
  void TireElaveEt();
  void InkarDuzelt();
  void SayShekilchisi();
};

void Joint::MorfonTipiYaz() {
  guardedStage(u"SƏHV! Şəkilçi.MorfonTipiYaz() {%s}"sv, [&] {
    const std::string& f = F();
    std::string_view last = f;
    if (f.find_first_of(" -") != std::string::npos) {
      long long p = static_cast<long long>(f.size()) - 1;
      while (p >= 1 && f[static_cast<std::size_t>(p - 1)] != ' ' &&
             f[static_cast<std::size_t>(p - 1)] != '-')
        --p;
      if (p < 1)
        throw std::invalid_argument("the form's only blank or hyphen is its last character");
      last = std::string_view(f).substr(static_cast<std::size_t>(p));
    }
    // The key is built in one buffer kept between calls: this runs for every suffix.
    static thread_local std::string key;
    key.assign(last);
    for (char& c : key) c = lowerOf(c);
    int type = 0;
    if (searchKey(tblMorfonTip, key))
      type = vrn::wholeNumberOf(currentCell(tblMorfonTip, kMorfonTypeField));
    if (type < 0 || type > 255)
      throw std::out_of_range("morphonological type " + std::to_string(type) + " is above 255");
    meaning.Bayraq2 = static_cast<std::uint8_t>(type);
  });
}

void Joint::KokdeSaitSal() {
  guardedStage(u"SƏHV! Şəkilçi.KokdeSaitSal() {%s}"sv, [&] {
    const int t0 = S0().Bayraq1;
    if (T() != codes::kStemDropsVowel || S().Shek != S0().Shek) return;
    // Every case and possessive that opens with a vowel: oğlu, oğlun, oğluna; sinfin.
    if (t0 != 1 && t0 != 2 && t0 != codes::kSuffixTypeGenitive && t0 != codes::kSuffixTypeAccusative &&
        t0 != codes::kSuffixTypeDative && t0 != codes::kSuffixTypePossessive3)
      return;
    if (!codeStarts(codes::kNoun) || !beginsWithVowel(S0().Shek) || F() != B()) return;
    for (long long i = static_cast<long long>(B().size()); i >= 1; --i) {
      if (!L::isVowel(B()[static_cast<std::size_t>(i - 1)])) continue;
      vrn::Delete(F(), i, 1);
      return;
    }
  });
}

void Joint::KokdeSamitDeyish() {
  guardedStage(u"SƏHV! Şəkilçi.KokdeSamitDeyish() {%s}"sv, [&] {
    if (T() == codes::kStemKeepsConsonant || F().empty()) return;
    for (int i = 0; i < static_cast<int>(L::kAlternations.size()); ++i) {
      if (i == L::kVerbOnlyAlternation && !codeStarts(codes::kVerbClass)) continue;
      const char to = alternantOf(F().back(), L::kAlternations[static_cast<std::size_t>(i)]);
      if (to == 0) continue;
      F().back() = to;
      return;
    }
  });
}

void Joint::ShekilchideSaitSal() {
  guardedStage(u"SƏHV! Şəkilçi.ShekilchideSaitSal() {%s}"sv, [&] {
    if (!codeStarts(codes::kVerb)) return;
    if (endsWithVowel(B()) && S().Shek == S0().Shek) return;
    const TShekilchi* p = P();
    bool drop = p != nullptr && p->Bayraq1 == codes::kSuffixTypeDropsNext;
    if (!drop && p != nullptr && p->Bayraq1 == 0 && endsWithVowel(F()) && beginsWithVowel(S().Shek))
      drop = F().back() != S().Shek.front() || !hasTag(codes::kTagNoVowelDrop);
    if (drop) vrn::Delete(S().Shek, 1, 1);
  });
}

void Joint::ShekilchideSamitDeyish() {
  guardedStage(u"SƏHV! Şəkilçi.ShekilchideSamitDeyish() {%s}"sv, [&] {
    if (T() != codes::kStemPassiveN || S().Bayraq1 != codes::kSuffixTypePassive || S().Shek.empty())
      return;
    S().Shek.back() = L::kBuffer1;
  });
}

// The third-person possessive of an infinitive is built on -ma/-mə with "s": "gəlməsini",
// "kömək etməsini", not "gəlməyini", which is the second person.
void Joint::MesderinUchuncuShexsi() {
  guardedStage(u"SƏHV! Şəkilçi.MesderinUchuncuShexsi() {%s}"sv, [&] {
    const TShekilchi* p = P();
    if (S().Bayraq1 != codes::kSuffixTypePossessive3 || p == nullptr ||
        p->Bayraq1 != codes::kSuffixTypeInfinitive || F().empty())
      return;
    const char last = F().back();
    if (last != L::az(u'q') && last != L::az(u'k')) return;
    F().pop_back();
    S().Shek.insert(S().Shek.begin(), L::kBuffer3);
  });
}

void Joint::TireElaveEt() {
  guardedStage(u"SƏHV! Şəkilçi.TireElaveEt() {%s}"sv, [&] {
    // A translated quotation takes its endings after a hyphen, which the assembly puts
    // after the closing quote ("Harri Potter"-i): the quoted words keep their own form.
    if (isQuotedPassage(reading)) {
      if (F() == B() && !F().empty()) F() += '-';
      return;
    }
    const bool sign = isSignText(F());
    if (!hasTag(codes::kTagUnknownWord) && !sign) return;
    if (B().find('-') != std::string::npos) {
      if (vrn::Pos('-', F()) == 1) F() += '-';
    } else if (F().find('-') == std::string::npos) {
      F() += '-';
    }
  });
}

void Joint::SamitElaveEt() {
  guardedStage(u"SƏHV! Şəkilçi.SamitElaveEt() {%s}"sv, [&] {
    std::string& s = S().Shek;
    if (s.empty()) return;
    const int type = S().Bayraq1;
    const TShekilchi* p = P();
    // "o" and "bu" standing alone keep the "n" of their stem before the locative and
    // the ablative too: "ondan", "bunda", not "odan".
    if (k == 0 && type == codes::kSuffixTypeLocative &&
        (F() == L::kNStemThird.view() || F() == L::kNStemThis.view())) {
      s.insert(s.begin(), L::kBuffer1);
      return;
    }
    if (beginsWithVowel(s) && endsWithVowel(F())) {
      if (type == codes::kSuffixTypePossessive3 && afterPossessiveCompound()) {
        // The compound's own possessive serves: "ad günü partiyası", not "ad günüsü".
        s.clear();
        return;
      }
      std::string w(1, L::kBuffer1);
      // A verb takes the buffer "y" (the passive "n"), and so do the participles and
      // converbs of their own codes ("oxuyub", "yeyərək"); a verbal noun's case after
      // its possessive does not ("bilməsini"). A stem of the "y" type takes "y" before
      // the passive too ("deyildi", "yeyildi").
      if (codeStarts(codes::kVerb) || codeStarts(codes::kNonFiniteVerbForms)) {
        // A vowel stem's passive is "n" alone, whatever follows it: "oxunmadı",
        // "bağlanmalıdır", not "oxunulmadı" ("y" stems apart: "deyildi").
        if (type == codes::kSuffixTypePassive && T() != codes::kStemTakesY) {
          s.assign(1, L::kBuffer1);
          return;
        }
        const bool n = (type == codes::kSuffixTypePassive || type == 2) && T() != codes::kStemTakesY;
        s.insert(s.begin(), n ? L::kBuffer1 : L::kBuffer2);
        return;
      }
      if (type == codes::kSuffixTypeAccusative && T() == codes::kStemTakesY) w = L::kBuffer2;
      if (typeTextBeginsWithOne(type)) {
        if (T() == codes::kStemTakesY) {
          w = L::kBuffer2;
        } else if (type == codes::kSuffixTypePossessive3) {
          w = L::kBuffer3;
        } else {
          vrn::Delete(s, 1, 1);
          w.clear();
        }
      } else {
        if (type == codes::kSuffixTypeDative) w = L::kBuffer1;
        if (p != nullptr && p->Bayraq1 == codes::kSuffixTypeLocative) w = L::kBuffer2;
        if (type == codes::kSuffixTypePersonVowel) w = L::kBuffer2;
      }
      if (k == 0) TireElaveEt();
      if (S().Bayraq2 == 2) {
        bool n;
        if (p != nullptr)
          n = typeTextBeginsWithOne(p->Bayraq1) && type == codes::kSuffixTypeDative;
        else
          n = (reading.KodInf.Kod == codes::kPronounIt || afterPossessiveCompound()) &&
              type == codes::kSuffixTypeDative;
        s.insert(s.begin(), n ? L::kBuffer1 : L::kBuffer2);
      }
      if (S().Bayraq2 == 4) s.insert(0, w);
    } else if (beginsWithVowel(s)) {
      if (k == 0) TireElaveEt();
    } else {
      TireElaveEt();
      if (endsWithVowel(F()) && type == codes::kSuffixTypeLocative &&
          ((p != nullptr && typeTextBeginsWithOne(p->Bayraq1)) || afterPossessiveCompound()))
        s.insert(s.begin(), L::kBuffer1);
    }
  });
}

void Joint::InkarDuzelt() {
  guardedStage(u"SƏHV! Şəkilçi.InkarDuzelt() {%s}"sv, [&] {
    const TShekilchi* n = N();
    if (S().Bayraq1 != codes::kSuffixTypeNegation || n == nullptr) return;
    if (codeStarts(codes::kBareInfinitive) || codeStarts(codes::kGerund)) return;
    if (hasTag(codes::kTagNoVowelDrop)) return;
    if (!beginsWithVowel(n->Shek) || n->Bayraq1 == codes::kSuffixTypeFuture) return;
    if (KodBashlayir(n->Kod, codes::kImperative)) return;
    if (!S().Shek.empty()) S().Shek.pop_back();
  });
}

void Joint::SayShekilchisi() {
  guardedStage(u"SƏHV! Şəkilçi.SayShekilchisi() {%s}"sv, [&] {
    if (!endsWithDigit(F())) return;
    std::string joined(1, '-');
    joined += S().Shek;
    S().Shek = std::move(joined);
  });
}

}  // namespace

int enaz::EdedinSonSaiti(std::string_view form) {
  if (form.empty()) return 0;
  const char last = form.back();
  if (last == '%') return 2;
  if (last == '$' || static_cast<unsigned char>(last) == 0x88) return 1;  // 0x88: the euro sign
  const char16_t wide = vrn::cp1251ToWideChar(static_cast<unsigned char>(last));
  if (std::u16string_view(u"¢£₣₤¥").find(wide) != std::u16string_view::npos) return 1;
  {
    std::size_t i = (form[0] == '-' || form[0] == '+') ? 1 : 0;
    bool zero = i < form.size();
    for (; i < form.size() && zero; ++i) zero = form[i] == '0';
    if (zero) return 1;
  }
  if (isDigit(last)) {
    switch (last) {
      case '1':
      case '2':
      case '5':
      case '7':
      case '8': return 2;
      case '3':
      case '4': return 4;
      case '6': return 1;
      case '9': return 3;
      default: break;
    }
  }
  if (form.size() >= 2 && isDigit(form[form.size() - 2]) && isDigit(last)) {
    const int two = (form[form.size() - 2] - '0') * 10 + (last - '0');
    switch (two) {
      case 10:
      case 30: return 3;
      case 20:
      case 50:
      case 70:
      case 80: return 2;
      case 40:
      case 60:
      case 90: return 1;
      default: break;
    }
  }
  if (form.ends_with("000000000")) return 1;
  if (form.ends_with("000000")) return 3;
  if (form.ends_with("000")) return 2;
  if (form.ends_with("00")) return 4;
  return 0;
}

namespace {

constexpr int kRowNotSearched = -2;

// VariantiTap with the suffix table's record of suffix k remembered in `row`
// (kRowNotSearched at first; -1 when a search failed), so that the second pass
// over a word does not search the same rows again.
void chooseVariant(TMenaSozAz& meaning, int k, int& count, int& row) {
  guardedStage(u"SƏHV! Şəkilçi.VariantiTap() {%s}"sv, [&] {
    TShekilchi& s = meaning.Shekilchiler.at(static_cast<std::size_t>(k));
    if (s.Metn3.empty()) return;
    if (row == kRowNotSearched) {
      row = -1;
      if (!searchIn(tblEnAz, kCodeField, s.Kod)) return;
      const int column = columnOf(s.Metn4);
      if (!searchKey(tblShekAz, currentCell(tblEnAz, column))) return;
      row = tblShekAz.Current;
    }
    if (row < 0) return;
    std::string& f = meaning.AzSoz;
    if (f.empty()) return;

    int variants = kVariantFields;
    for (int i = 0; i < kVariantFields; ++i)
      if (tblShekAz.cellView(kFirstVariantField + i, row).empty()) {
        variants = i;
        break;
      }

    int harmony = 0;
    for (std::size_t i = f.size(); i-- > 0 && harmony == 0;) {
      if (const char az = L::latinVowelToForm(f[i]); az != 0) f[i] = az;
      harmony = L::harmonyClass(f[i]);
    }
    if (harmony == 0) harmony = EdedinSonSaiti(f);
    if (harmony == 0) harmony = 2;

    int variant = 0;
    switch (variants) {
      case 1: variant = 1; break;
      case 2: variant = L::isBackClass(harmony) ? 1 : 2; break;
      // Three variants stand for the first three classes; a front rounded vowel
      // takes the front unrounded one.
      case 3: variant = harmony <= 3 ? harmony : 2; break;
      case 4: variant = harmony; break;
      default: break;  // no variant: the surface stays as it is
    }
    count = variants;
    if (variant > 0) s.Shek.assign(tblShekAz.cellView(variant + 2, row));
  });
}

// The morphonological type of the last word of `form` (after its last blank or
// hyphen), 0 when the table has none.
int lastWordType(std::string_view form) {
  const std::size_t cut = form.find_last_of(" -");
  static thread_local std::string key;
  key.assign(cut == std::string_view::npos ? form : form.substr(cut + 1));
  for (char& c : key) c = lowerOf(c);
  if (key.empty() || !searchKey(tblMorfonTip, key)) return 0;
  return vrn::wholeNumberOf(currentCell(tblMorfonTip, kMorfonTypeField));
}

}  // namespace

bool enaz::IsPossessiveCompoundNoun(const TSoz_SB& reading, const TMenaSozAz& meaning) {
  const std::string& form = meaning.AzSozIlk;
  if (!KodBashlayir(reading.KodInf.Kod, codes::kNoun) || form.find(' ') == std::string::npos ||
      !L::isVowel(form.back()))
    return false;
  const int type = lastWordType(form);
  return type >= codes::kStemCompoundAfterVowel && type <= codes::kStemCompoundBackToK;
}

namespace {

// A consonant put back before its alternant: "otağ" -> "otaq" by pair `pair`.
void alternationBack(std::string& form, const L::Alternation& pair) {
  if (form.empty()) return;
  if (form.back() == pair.smallAlternant) form.back() = pair.small;
  else if (form.back() == pair.capitalAlternant) form.back() = pair.capital;
}

// The stem of a compound noun of the possessive kind ("tibb bacısı" -> "tibb bacı",
// "yataq otağı" -> "yataq otaq", "ad günü" -> "ad gün") when its suffixes hold the
// plural or the possessive of another person, which go on the stem: "tibb bacıları",
// "yataq otağım". The form itself otherwise; a one-word form always.
std::string compoundStemFor(const TSoz_SB& reading, const TMenaSozAz& meaning) {
  const std::string& form = meaning.AzSozIlk;
  const bool onStem = std::any_of(
      meaning.Shekilchiler.begin(), meaning.Shekilchiler.end(), [](const TShekilchi& s) {
        return s.Kod == codes::kPlural || codes::isPersonPossessionCode(s.Kod);
      });
  if (!onStem || !IsPossessiveCompoundNoun(reading, meaning)) return form;
  std::string stem = form;
  const int type = lastWordType(form);
  stem.pop_back();
  if (type == codes::kStemCompoundAfterVowel) {
    if (stem.back() != L::kBuffer3 || stem.size() < 2 || !L::isVowel(stem[stem.size() - 2]))
      return form;
    stem.pop_back();
  } else if (type == codes::kStemCompoundBackToQ) {
    alternationBack(stem, L::kAlternations[L::kAlternationQG]);
  } else if (type == codes::kStemCompoundBackToK) {
    alternationBack(stem, L::kAlternations[L::kAlternationKY]);
  }
  return stem;
}

// The remembered rows of one word's suffixes, meaning by meaning in reading order.
using RowMemo = std::vector<int>;

void findChain(TSoz& word, RowMemo* memo) {
  try {
    for (TSoz_SB& reading : word.Oxunushlar)
      for (TMenaSozAz& meaning : reading.Menalar)
        for (std::size_t k = 0; k < meaning.Shekilchiler.size(); ++k) {
          int count = 0;
          int row = kRowNotSearched;
          chooseVariant(meaning, static_cast<int>(k), count, row);
          if (memo != nullptr) memo->push_back(row);
          TShekilchi& s = meaning.Shekilchiler[k];
          s.Bayraq2 = static_cast<std::uint8_t>(count);
          meaning.AzSoz += s.Shek;
        }
  } catch (...) {
    WriteLog(u"SƏHV! (Şəkilçilər.ShekilchiZenciriniTap())");
  }
}

void joinChain(TSoz& word, RowMemo* memo) {
  try {
    std::size_t at = 0;
    for (TSoz_SB& reading : word.Oxunushlar) {
      for (TMenaSozAz& meaning : reading.Menalar) {
        for (std::size_t k = 0; k < meaning.Shekilchiler.size(); ++k) {
          if (k == 0) meaning.AzSoz = compoundStemFor(reading, meaning);
          int count = 0;
          int local = kRowNotSearched;
          int& row = memo != nullptr && at < memo->size() ? (*memo)[at] : local;
          ++at;
          chooseVariant(meaning, static_cast<int>(k), count, row);
          meaning.Shekilchiler[k].Bayraq2 = static_cast<std::uint8_t>(count);
          ShekilchiniDuzelt(reading, meaning, meaning.Shekilchiler, static_cast<int>(k));
          meaning.AzSoz += meaning.Shekilchiler[k].Shek;
        }
      }
      for (TMenaSozAz& meaning : reading.Menalar) {
        ShekilchiZenciriniYoxla(meaning);
        SozunSonunuYoxla(meaning);
      }
    }
  } catch (...) {
    WriteLog(u"SƏHV! (Şəkilçilər.ShekilchiZenciriniTopla())");
  }
}

}  // namespace

void enaz::VariantiTap(TMenaSozAz& meaning, int k, int& count) {
  int row = kRowNotSearched;
  chooseVariant(meaning, k, count, row);
}

void enaz::ShekilchiniDuzelt(const TSoz_SB& reading, TMenaSozAz& meaning,
                             TShekilchiMassivi& suffixes, int k) {
  guardedStage(u"SƏHV! Şəkilçi.ShekilchiniDuzelt() {%s}"sv, [&] {
    if (meaning.AzSoz.empty()) return;
    Joint j{reading, meaning, suffixes, k};
    j.MorfonTipiYaz();
    if (!j.S().Shek.empty() && !endsWithDigit(j.F())) {
      if (beginsWithVowel(j.S().Shek)) {
        j.MesderinUchuncuShexsi();
        j.KokdeSaitSal();
        j.KokdeSamitDeyish();
        j.ShekilchideSaitSal();
        j.ShekilchideSamitDeyish();
        j.SamitElaveEt();
      } else {
        j.SamitElaveEt();
        j.InkarDuzelt();
      }
    } else {
      j.SayShekilchisi();
    }
  });
}

void enaz::ShekilchiZenciriniYoxla(TMenaSozAz& meaning) {
  guardedStage(u"SƏHV! Şəkilçi.ShekilchiZenciriniYoxla() {%s}"sv, [&] {
    const std::string_view form = meaning.AzSoz;
    const std::string_view chain = meaning.AzSozIlk.size() < form.size()
                                       ? form.substr(meaning.AzSozIlk.size())
                                       : std::string_view();
    // An empty chain is a bare stem: no restoration row may rewrite it.
    if (chain.empty() || !searchIn(tblBerpaShek, kChainField, chain)) return;
    const std::string replacement(currentCell(tblBerpaShek, kReplacementField));
    std::string& b = meaning.AzSozIlk;
    if (beginsWithVowel(replacement) && meaning.Bayraq2 != codes::kStemKeepsConsonant &&
        !b.empty()) {
      for (int i = 0; i < L::kVerbOnlyAlternation; ++i) {
        const char to = alternantOf(b.back(), L::kAlternations[static_cast<std::size_t>(i)]);
        if (to == 0) continue;
        b.back() = to;
        break;
      }
    }
    meaning.AzSoz = b + replacement;
  });
}

void enaz::SozunSonunuYoxla(TMenaSozAz& meaning) {
  guardedStage(u"SƏHV! Şəkilçi.SozunSonunuYoxla() {%s}"sv, [&] {
    std::string& f = meaning.AzSoz;
    if (!L::mayHoldWordEndSequence(f)) return;
    for (const auto& seq : L::kWordEndSequences) {
      const std::size_t at = f.find(seq);
      if (at == std::string::npos) continue;
      f.erase(at + 2, 2);
      return;
    }
  });
}

void enaz::ShekilchiZenciriniTap(TSoz& word) { findChain(word, nullptr); }

void enaz::ShekilchiZenciriniTopla(TSoz& word) { joinChain(word, nullptr); }

void enaz::ShekilchiZenciriniQur(TSoz& word) {
  // Both passes read the same suffix rows: the second takes them from the first.
  static thread_local RowMemo memo;
  memo.clear();
  findChain(word, &memo);
  joinChain(word, &memo);
}

void enaz::ShekilchiBerpaEt(TBudaqCumleMassivi& clauses) {
  guardedStage(u"SƏHV! Şəkilçilər.ShekilchiBerpaEt() {%s}"sv, [&] {
    for (TBudaqCumle& clause : clauses)
      for (THCumle& part : clause.Hisseler)
        for (TSoz& word : part.Sozler) ShekilchiZenciriniQur(word);
  });
}
