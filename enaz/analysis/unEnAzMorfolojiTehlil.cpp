#include "enaz/analysis/unEnAzMorfolojiTehlil.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzQrafematikTehlil.h"
#include "tables/BazaUnit.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools2.h"

#include <algorithm>
#include <cstdint>

using namespace enaz;

namespace {

constexpr int kNoRow = -1;

vrn::TCommonTable& codeTableOf(int set) {
  return *vrn::checkedAt(EnAzDictionarySets, set).MainCodes;
}

// The first record of `table` whose `keyField` is `key` and whose `codeField` begins
// with `prefix`, walking the key field's index (every record when it has none); the
// table's current record is left on it. kNoRow when there is none.
int findCodeRow(vrn::TCommonTable& table, int keyField, int codeField, std::string_view prefix,
                std::string_view key) {
  if (!table.LocateIn(keyField, key)) return kNoRow;
  if (!table.hasIndex(keyField)) {
    for (int rec = 0; rec < table.RecordCount; ++rec) {
      if (table.cellView(keyField, rec) != key) continue;
      if (!KodBashlayir(table.cellView(codeField, rec), prefix)) continue;
      table.Current = rec;
      return rec;
    }
    return kNoRow;
  }
  while (!table.Eof() && table.cellView(keyField, table.Current) == key) {
    if (KodBashlayir(table.cellView(codeField, table.Current), prefix)) return table.Current;
    table.IndexNext(keyField);
  }
  return kNoRow;
}

// The first code row of an entry in its set's code table; kNoRow when it has none.
int firstCodeRow(int set, int entry) {
  vrn::TCommonTable& codes = codeTableOf(set);
  return codes.LocateIn(1, decimal(entry)) ? codes.Current : kNoRow;
}

std::string padded(std::string_view code) {
  std::string c(code);
  if (c.size() == 3) c += codes::kNoSubclass;
  return c;
}

// The class prefix that an English ending gives its stem.
std::string classPrefixOf(const SuffixRow& suffix) {
  const int n = suffix.present && suffix.classNumber != 0 ? suffix.classNumber : 2;
  const std::string_view classCode = vrn::checkedAt(SinifKodlari, n - 1);
  const std::string_view three = classCode.substr(0, 3);
  return three == codes::kVerbClass ? std::string(codes::kVerb) : std::string(three);
}

void addToken(std::string& list, std::string_view token) {
  list += ' ';
  list += token;
}

// Every comma of the number stands before a group of three digits ("1,000,000"): the
// groups are written apart with blanks. Any other comma ("--9,1") is the number's own.
bool commasGroupThousands(std::string_view text) {
  for (std::size_t at = text.find(','); at != std::string_view::npos; at = text.find(',', at + 1)) {
    std::size_t digits = 0;
    while (at + 1 + digits < text.size() && isDigit(text[at + 1 + digits])) ++digits;
    if (digits != 3) return false;
  }
  return true;
}

// The reading of a token that no dictionary holds, by its form; false when its form
// says nothing. `text` becomes the grouped number's text with blanks.
bool readTokenForm(TSoz& word, TSoz_SB& r, std::string& text) {
  const int range = RangeKind(text);
  std::string_view code, category;
  if (IsDate(text) || range == 2) {
    code = codes::kDateOrTime;
    category = codes::kCatDate;
  } else if (IsTime(text) || range == 3) {
    code = codes::kDateOrTime;
    category = codes::kCatTime;
  } else if (IsNumberToken(text) || range == 1) {
    if (IsGroupedNumber(text) && commasGroupThousands(text)) text = vrn::ReplaceAll(text, ",", " ");
    r.EnMetn = r.Metn = r.Kok = r.Metn3 = r.Kok2 = text;
    code = codes::kNumber;
    category = codes::kCatNumber;
  } else if (IsUrlOrEmail(text) || IsFilePath(text)) {
    code = codes::kNoun;
    category = codes::kCatAddress;
  } else {
    return false;
  }
  r.Nomre = 0;
  r.KodInf.KodId = 0;
  r.KodInf.Kod = std::string(code);
  addToken(r.Kateqoriyalar, category);
  addToken(r.Teqler, codes::kTagUnknownWord);
  word.KodInf = r.KodInf;
  return true;
}

// Code rows, class string and homonym type of a dictionary entry (step 5 of the look-up).
void readEntry(TSoz_SB& r) {
  const vrn::TCommonTable& main = *vrn::checkedAt(EnAzDictionarySets, r.DestIndeksi).Main;
  r.Kok2 = main.FieldValue(2);
  r.OmTip = vrn::wholeNumberOf(main.FieldValue(3));
  vrn::TCommonTable& codes = codeTableOf(r.DestIndeksi);
  const std::string entry = decimal(r.Nomre);
  r.KodSetirleri.clear();
  std::string bits(25, '0'), texts1, texts2;
  const int first = firstCodeRow(r.DestIndeksi, r.Nomre);
  for (int rec = first; rec != kNoRow && rec < codes.RecordCount; ++rec) {
    if (codes.cellView(1, rec) != entry) break;
    TKodSetri row;
    row.SetirNomresi = vrn::wholeNumberOf(codes.cellView(0, rec));
    row.Sutun1 = codes.Cell(2, rec);
    row.Sutun2 = codes.Cell(3, rec);
    row.Sutun3 = codes.Cell(4, rec);
    row.Ceki = std::atof(codes.Cell(5, rec).c_str());
    KodSinfiniQoy(row.Sutun1, bits);
    texts1 += (texts1.empty() ? "" : " ") + row.Sutun2;
    texts2 += (texts2.empty() ? "" : " ") + row.Sutun3;
    r.KodSetirleri.push_back(std::move(row));
  }
  if (first != kNoRow) codes.Current = first;
  if (r.OmTip == codes::kTypeAdverbRetry && !Tapilir(r.Kateqoriyalar, codes::kCatIzm))
    addToken(r.Kateqoriyalar, codes::kCatIzm);
  r.KodInf.KodSutunlari1 = texts1;
  r.KodInf.KodSutunlari2 = texts2;
  if (r.OmTip != 0) return;
  r.KodInf.SinifSetri = bits;
  if (KodSinfiSayi(bits) <= 1) return;
  if (tblOmTipler.LocateIn(1, bits)) {
    r.OmTip = vrn::wholeNumberOf(tblOmTipler.FieldValue(0));
    return;
  }
  r.OmTip = 0;
  WriteLog(formatLog(u"XƏBƏRDARLIQ! %s sözünün omonimlik tipi tapılmadı", {AnsiToWide(r.EnMetn)}));
}

// Fills the reading from code row `rec` of its set's code table.
void KodCedvelindenDoldur(TSoz& word, TSoz_SB& r, int rec) {
  const vrn::TCommonTable& codes = codeTableOf(r.DestIndeksi);
  r.KodInf.KodId = vrn::wholeNumberOf(codes.cellView(0, rec));
  std::string code = codes.Cell(2, rec);
  if (code == codes::kNounSubclass101) code = std::string(codes::kNoun);
  if (code == codes::kAdjectiveSubclass101) code = std::string(codes::kAdjective);
  if (!r.EnShekilchiler.empty()) {
    const std::string& first = r.EnShekilchiler[0].Kod;
    const bool verbWithS = KodBashlayir(code, codes::kVerbClass) && first == codes::kSuffixThirdPerson;
    // The suffix table is keyed by the ending; a code that is no ending keeps the code.
    if (!verbWithS && tblShekilchi.Locate(first)) code = tblShekilchi.FieldValue(2);
  }
  r.KodInf.Kod = code;
  r.Teqler = codes.Cell(3, rec);
  r.Kateqoriyalar = codes.Cell(4, rec);
  word.KodInf = r.KodInf;
}

// The length of the longest ending of the suffix table, read once per contents of the
// table: a word is cut no deeper than that, so a long word costs its length.
std::size_t longestSuffixEnding() {
  static std::size_t longest = 0;
  static std::uint64_t generation = 0;
  static bool read = false;
  if (read && generation == tblShekilchi.contentsGeneration()) return longest;
  longest = 0;
  for (int rec = 0; rec < tblShekilchi.RecordCount; ++rec)
    longest = std::max(longest, tblShekilchi.cellView(0, rec).size());
  generation = tblShekilchi.contentsGeneration();
  read = true;
  return longest;
}

bool typeNameBegins(int type, std::string_view head) {
  return type != 0 && KodBashlayir(OmTipAdi(type), head);
}

}  // namespace

SuffixRow enaz::FindSuffixRow(std::string_view ending) {
  SuffixRow row;
  if (ending.empty() || !tblShekilchi.Locate(ending)) return row;
  row.present = true;
  row.ending = tblShekilchi.FieldValue(0);
  row.suffixCode = tblShekilchi.FieldValue(1);
  row.classCode = tblShekilchi.FieldValue(2);
  row.keepsClass = vrn::LowerCaseAz(tblShekilchi.FieldValue(3)) == "true" ||
                   tblShekilchi.FieldValue(3) == "1";
  row.classNumber = vrn::wholeNumberOf(tblShekilchi.FieldValue(4));
  row.typeClearingPrefix = tblShekilchi.FieldValue(5);
  return row;
}

bool enaz::CedveldeKodVar(vrn::TCommonTable& table, int keyField, int codeField,
                          std::string_view prefix, std::string_view key) {
  return findCodeRow(table, keyField, codeField, prefix, key) != kNoRow;
}

bool enaz::SozuLugetdeTap(std::string_view text, int& set) {
  const std::string lower = vrn::LowerCaseAz(text);
  for (std::size_t s = 0; s < EnAzDictionarySets.size(); ++s) {
    vrn::TCommonTable& main = *EnAzDictionarySets[s].Main;
    for (const std::string_view form : {text, std::string_view(lower)}) {
      if (!main.LocateIn(1, form)) continue;
      // An entry without any code row has no reading to give: it is no word.
      const int hit = main.Current;
      if (firstCodeRow(static_cast<int>(s), vrn::wholeNumberOf(main.cellView(0, hit))) == kNoRow)
        continue;
      main.Current = hit;
      set = static_cast<int>(s);
      return true;
    }
  }
  return false;
}

bool enaz::SozunTipi(TSoz& word, int r, std::string_view text, const SuffixRow& suffix,
                     std::string_view code) {
  TSoz_SB& reading = vrn::checkedAt(word.Oxunushlar, r);
  std::string form(text);
  int set = 0;
  bool hit = SozuLugetdeTap(form, set);
  if (hit) {
    const std::string entry = vrn::checkedAt(EnAzDictionarySets, set).Main->FieldValue(0);
    reading.Nomre = vrn::wholeNumberOf(entry);
    reading.DestIndeksi = set;
    if (!code.empty())
      hit = CedveldeKodVar(codeTableOf(set), 1, 2, padded(code), entry);
  }
  if (!hit) {
    reading.Nomre = 0;
    if (!readTokenForm(word, reading, form)) return false;
  }
  reading.Metn3 = form;
  reading.EnMetn = form;
  if (reading.Nomre != 0) readEntry(reading);
  if (!SozunOxunushlari(word, r, reading.Nomre, suffix)) return !reading.KodInf.Kod.empty();
  word.GirishNomresi = reading.Nomre;
  return true;
}

bool enaz::SozunOxunushlari(TSoz& word, int r, int entry, const SuffixRow& suffix,
                            std::string_view code) {
  TSoz_SB& reading = vrn::checkedAt(word.Oxunushlar, r);
  const std::string prefix = classPrefixOf(suffix);
  if (entry == 0) {
    if (!suffix.present) return false;
    reading.KodInf.Kod = padded(prefix);
    word.KodInf.Kod = reading.KodInf.Kod;
    return true;
  }
  const int set = reading.DestIndeksi;
  vrn::TCommonTable& codes = codeTableOf(set);
  const std::string key = decimal(entry);
  int row = kNoRow;
  const bool keepsDoubleClass = suffix.keepsClass && typeNameBegins(reading.OmTip, "11");
  if (suffix.present && !keepsDoubleClass) {
    row = findCodeRow(codes, 1, 2, prefix, key);
    if (row == kNoRow && suffix.suffixCode == codes::kSuffixThirdPerson &&
        (reading.OmTip == 0 || typeNameBegins(reading.OmTip, "1")))
      row = findCodeRow(codes, 1, 2, codes::kVerbClass, key);
    if (row != kNoRow) {
      reading.OmTip = 0;
    } else {
      if (reading.OmTip != codes::kTypeAdverbRetry) return false;
      row = findCodeRow(codes, 1, 2, codes::kAdverbClass, key);
      if (row == kNoRow) return false;
      reading.KodInf.Kod = padded(prefix);
      word.KodInf.Kod = reading.KodInf.Kod;
      reading.OmTip = 0;
      KodCedvelindenDoldur(word, reading, row);
      return true;
    }
  } else {
    // An entry without a code row has nothing to fill the reading with.
    row = firstCodeRow(set, entry);
    if (row == kNoRow) return false;
  }
  if (!code.empty()) {
    const int coded = findCodeRow(codes, 1, 2, code, key);
    if (coded != kNoRow) {
      row = coded;
      if (reading.OmTip < 0) reading.OmTip = 0;
    }
  }
  KodCedvelindenDoldur(word, reading, row);
  return true;
}

bool enaz::SozuTehlilEt(TSoz& word, int r, std::string_view text, const SuffixRow& suffix,
                        std::string_view code) {
  TSoz_SB& reading = vrn::checkedAt(word.Oxunushlar, r);
  if (!SozunTipi(word, r, text, suffix, code)) return false;
  return SozunOxunushlari(word, r, reading.Nomre, suffix, code);
}

std::string enaz::EnglishSuffixes(std::string_view stem, std::string_view suffix) {
  const std::string ls = vrn::LowerCaseAz(stem), lx = vrn::LowerCaseAz(suffix);
  const std::string s(stem);
  const std::size_t n = ls.size();
  auto is = [&](std::initializer_list<std::string_view> list) {
    for (std::string_view x : list)
      if (lx == x) return true;
    return false;
  };
  auto isConsonant = [](char c) {
    return c >= 'a' && c <= 'z' && std::string_view("aeiou").find(c) == std::string_view::npos;
  };
  if (is({"es", "es'", "ed", "eth", "er", "est", "ly"}) && n > 2 && ls[n - 1] == 'i' &&
      isConsonant(ls[n - 2]))
    return s.substr(0, n - 1) + "y";
  if (lx == "ly") {
    // basic-ally, simp-ly, possib-ly: the adjective in -ic, -ple, -ble.
    if (ls.ends_with("ical")) return s.substr(0, n - 2);
    if (n > 2 && (ls.ends_with("b") || ls.ends_with("p"))) return s + "le";
    return s;
  }
  if (is({"s", "es"})) {
    if (n >= 1 && ls[n - 1] == 'v') return s.substr(0, n - 1) + "f";
    if (n >= 2 && ls.ends_with("ve")) return s.substr(0, n - 2) + "f" + s.substr(n - 1);
  }
  if (is({"ed", "ing", "ings", "er", "est"}) && n > 1 && ls[n - 1] == ls[n - 2])
    return s.substr(0, n - 1);
  if (is({"ing", "ings"})) return n >= 1 && ls[n - 1] == 'y' ? s.substr(0, n - 1) + "ie" : s + "e";
  // A stem in a silent "e" keeps one "e" before "-ed", "-er" and "-est" (liked, nicer, largest).
  if (is({"ed", "er", "est"})) return s + "e";
  return s;
}

namespace {

// A plural noun with the apostrophe of the possessive after its -s ("the teachers'
// room") reads as the plural noun with the ending "'s" after it: the plural and the
// genitive ("müəllimlərin otağı"). False when the word is no such plural noun; the
// word is then analysed as written.
bool readPluralPossessive(TSoz& word) {
  const std::string text = word.Metn;
  const std::string lower = vrn::LowerCaseAz(text);
  if (lower.size() < 4 || !lower.ends_with("s'")) return false;
  const SuffixRow possessive = FindSuffixRow("'s");
  if (!possessive.present) return false;
  const TSoz asWritten = word;
  word.Metn = text.substr(0, text.size() - 1);
  MorfolojiTehlil(word);
  word.Metn = text;
  TSoz_SB& r = word.Oxunushlar[0];
  const bool pluralSuffix = std::any_of(r.EnShekilchiler.begin(), r.EnShekilchiler.end(), [](const TShekEn& s) {
    return s.Kod == codes::kSuffixThirdPerson;
  });
  if (!KodBashlayir(r.KodInf.Kod, codes::kNounClass) || (!pluralSuffix && !Tapilir(r.Teqler, codes::kTagPlural))) {
    word = asWritten;
    return false;
  }
  r.EnShekilchiler.push_back(TShekEn{possessive.suffixCode, static_cast<std::uint8_t>(possessive.keepsClass)});
  if (!possessive.keepsClass) word.KodInf.Kod = r.KodInf.Kod = possessive.classCode;
  if (!Tapilir(r.Teqler, codes::kTagPlural)) r.Teqler += (r.Teqler.empty() ? "" : " ") + std::string(codes::kTagPlural);
  r.OmTip = 0;
  return true;
}

}  // namespace

void enaz::MorfolojiTehlil(TSoz& word) {
  if (readPluralPossessive(word)) return;
  try {
    word.Oxunushlar.resize(1);
    TSoz_SB& r = word.Oxunushlar[0];
    if (SozunTipi(word, 0, word.Metn, SuffixRow{})) {
      r.Kok = r.Kok2.empty() ? r.EnMetn : r.Kok2;
    } else {
      const std::string& text = word.Metn;
      const std::size_t deepest = std::min(text.size(), longestSuffixEnding());
      for (std::size_t len = 1; len <= deepest; ++len) {
        const std::string ending = vrn::LowerCaseAz(text.substr(text.size() - len));
        const std::string stem = text.substr(0, text.size() - len);
        const SuffixRow suffix = FindSuffixRow(ending);
        if (!suffix.present) continue;
        bool found = SozunTipi(word, 0, stem, suffix);
        std::string kokText = text;
        if (!found && ending == "'s" && !stem.empty() && stem[0] >= 'A' && stem[0] <= 'Z') {
          // An unknown capitalised name with a possessive ending is taken as the name.
          r.Metn = r.EnMetn = r.Metn3 = kokText = stem;
          found = true;
        }
        const TShekEn ownSuffix{suffix.suffixCode, static_cast<std::uint8_t>(suffix.keepsClass)};
        if (found) {
          r.EnShekilchiler = {ownSuffix};
          r.Kok = kokText;
          if (r.OmTip == 0 && !suffix.keepsClass) word.KodInf.Kod = r.KodInf.Kod = suffix.classCode;
          break;
        }
        const std::string restored = EnglishSuffixes(stem, ending);
        if (!SozunTipi(word, 0, restored, suffix)) continue;
        r.EnShekilchiler = {ownSuffix};
        if (r.KodInf.Kod.substr(0, 3) == suffix.typeClearingPrefix) r.OmTip = 0;
        r.Kok = restored + ending;
        if (!suffix.keepsClass) word.KodInf.Kod = r.KodInf.Kod = suffix.classCode;
        break;
      }
    }
    if (r.OmTip != 0) {
      r.KodInf.SinifSetri = OmTipAdi(r.OmTip);
    } else if (r.KodInf.Kod == codes::kIngForm) {
      r.OmTip = codes::kTypeIngForm;
      r.KodInf.SinifSetri = OmTipAdi(r.OmTip);
    } else if (r.KodInf.Kod == codes::kPastParticiple && !Tapilir(r.Teqler, codes::kTagIrregularPast)) {
      r.OmTip = codes::kTypePastParticiple;
      r.KodInf.SinifSetri = OmTipAdi(r.OmTip);
    }
  } catch (...) {
    logStageError(u"SƏHV! MorfolojiTəhlil().\"%s\" {%s}", {AnsiToWide(word.Metn)});
  }
}

void enaz::CumleninMorfolojiTehlili(TCumle& words) {
  for (TSoz& w : words)
    guardedStage(u"SƏHV! (Morfoloji təhlil)", [&] { MorfolojiTehlil(w); });
}
