#include "enaz/analysis/unEnAzQrafematikTehlil.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools2.h"

#include <algorithm>
#include <string>
#include <utility>

using namespace enaz;

namespace {

constexpr int kMaxSplitPasses = 1000;
// A word of more hyphens and slashes than a compound has ("state-of-the-art",
// "mother-in-law", "and/or") is the user's token ("a-a-a-..."), kept whole: split, each
// of its thousand parts would carry the rest of it through the sentence's stages.
constexpr std::size_t kMostCompoundJoints = 8;

bool hasMoreJointsThanACompound(std::string_view text) {
  std::size_t joints = 0;
  for (const char c : text)
    if ((c == '-' || c == '/') && ++joints > kMostCompoundJoints) return true;
  return false;
}
// A word whose first hyphen or slash stands between two digits ("7774-6st",
// "2011-07-06%", "27/6/2001st") is a number with something written against it: split,
// its numbers went apart ("7774 6st"). It stays whole, as typed.
// A sign before the first number counts as the number's ("-5-81026", "+7-12").
bool joinsNumbers(std::string_view text) {
  if (text.size() > 1 && (text[0] == '-' || text[0] == '+') && isDigit(text[1])) text.remove_prefix(1);
  const std::size_t joint = text.find_first_of("-/");
  return joint != std::string_view::npos && joint > 0 && joint + 1 < text.size() && isDigit(text[joint - 1]) &&
         isDigit(text[joint + 1]);
}
// A hyphen between two digits: written together, the numbers would be one.
bool hyphenBetweenDigits(std::string_view text) {
  for (std::size_t k = 1; k + 1 < text.size(); ++k)
    if (text[k] == '-' && isDigit(text[k - 1]) && isDigit(text[k + 1])) return true;
  return false;
}
// A part with no letter and no digit ("@", "#", "%") is no word of its own: split off,
// it is a mark of the engine or nothing to translate, and the user's text goes with it.
bool hasLetterOrDigit(std::string_view text) {
  return std::any_of(text.begin(), text.end(), [](char c) {
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<unsigned char>(c) >= 0x80;
  });
}
constexpr std::string_view kQuotedPassage = "\"...\"";
// Rule categories of quotations that are not folded into one word: a feature of the
// first holds at the opening word and one of the second at the closing word.
constexpr int kKeptQuoteOpening = 171;
constexpr int kKeptQuoteClosing = 172;


bool isLetter(char c) { return isCapital(c) || isSmall(c); }
bool hasBlank(std::string_view s) { return s.find(' ') != std::string_view::npos; }

void addTokens(std::string& list, std::string_view tokens) {
  list += ' ';
  list += tokens;
}

// The reading of a word analysed afresh: the graphematic information and the
// punctuation of `old`, the texts `text`, everything else as a new word has it.
TSoz_SB freshReading(const TSoz_SB& old, const std::string& text, std::int32_t id) {
  TSoz_SB r;
  r.ID = id;
  r.QrfInf = old.QrfInf;
  r.Durgu = old.Durgu;
  r.Artikl = old.Artikl;
  r.HemcinsQrup = -1;
  r.Metn = r.EnMetn = r.Metn3 = r.Kok = text;
  return r;
}

// A word of `text` with a new serial number, analysed by morphology.
TSoz analysedWord(const std::string& text, const TSoz_SB& like) {
  TSoz w;
  w.Nomre = NextSerial();
  w.Metn = text;
  w.NeticeMetni = std::string(kNotInDatabase);
  w.KodInf.Kod = std::string(codes::kNotFound);
  w.HemcinsQrup = -1;
  w.Oxunushlar.push_back(freshReading(like, text, w.Nomre));
  MorfolojiTehlil(w);
  return w;
}

// The headword of the reading's dictionary is written in capitals: the word is an
// acronym of the dictionary, whatever case it has in the text.
bool isCapitalsHeadword(const TSoz_SB& r) {
  if (r.Nomre == 0 || r.DestIndeksi < 0 ||
      static_cast<std::size_t>(r.DestIndeksi) >= EnAzDictionarySets.size())
    return false;
  vrn::TCommonTable& main = *EnAzDictionarySets[static_cast<std::size_t>(r.DestIndeksi)].Main;
  if (!main.LocateIn(1, r.Metn)) return false;
  const std::string headword = main.FieldValue(1);
  return std::any_of(headword.begin(), headword.end(), isCapital) &&
         headword == vrn::UpperCaseAz(headword);
}

TReg regOf(const TCumle& words, int i) {
  if (i < 0 || static_cast<std::size_t>(i) >= words.size()) return rNamelum;
  const TSoz& w = words[static_cast<std::size_t>(i)];
  return w.Oxunushlar.empty() ? rNamelum : w.Oxunushlar[0].QrfInf.Reg;
}

// Neighbours all in capitals: both for an inner element, the one there is for an end.
template <class RegAt>
bool neighboursAllCapitals(int i, int count, RegAt regAt) {
  if (count <= 1) return false;
  if (i == 0) return regAt(1) == rBoyuk;
  if (i == count - 1) return regAt(i - 1) == rBoyuk;
  return regAt(i - 1) == rBoyuk && regAt(i + 1) == rBoyuk;
}

bool smallAfterFirst(std::string_view s) {
  return !s.empty() && std::all_of(s.begin() + 1, s.end(), isSmall);
}

// The tests of a capitalised unknown word, each adding the personal-name tokens once.
int nameTestsHolding(const std::string& t) {
  int n = 0;
  if (smallAfterFirst(t) || (t.size() > 4 && t.starts_with("Mac") && smallAfterFirst(t.substr(3))))
    ++n;
  if (t.size() > 2 && t.starts_with("Mc") && smallAfterFirst(t.substr(2))) ++n;
  if (t.starts_with("El") && smallAfterFirst(t.substr(2))) ++n;
  if (t.size() > 1 && t[1] == '\'' && smallAfterFirst(t.substr(2))) ++n;
  if (!hasBlank(t) && (IsInitials(t.substr(0, 4)) || IsInitials(t.substr(0, 2)))) ++n;
  return n;
}

bool hasAnyCategory(std::string_view categories, std::initializer_list<std::string_view> list) {
  return std::any_of(list.begin(), list.end(),
                     [&](std::string_view c) { return Tapilir(categories, c); });
}

void makePersonalName(TSoz& w, bool setCode) {
  TSoz_SB& r = firstReading(w);
  w.KodInf.KodId = 0;
  r.KodInf.KodId = 0;
  addTokens(r.Kateqoriyalar, "ins ads");
  r.OmTip = 0;
  if (!setCode) return;
  // A name is a noun for the word as for its reading: the joins and the phrase
  // chunker read the word's code ("Mr Brown", not "Mr" and the adjective "brown").
  r.KodInf.Kod = std::string(codes::kNoun);
  w.KodInf.Kod = r.KodInf.Kod;
}

// A name read with the ending "-s" ("Adams": "Adam" and the plural).
bool isNameInS(const TSoz_SB& r) {
  return Tapilir(r.Kateqoriyalar, codes::kCatName) &&
         std::any_of(r.EnShekilchiler.begin(), r.EnShekilchiler.end(),
                     [](const TShekEn& s) { return s.Kod == codes::kSuffixThirdPerson; });
}

// After a title a name in "-s" is the name as written, no plural ("Prof. Adams": "Professor
// Adams"): the word is a name of no dictionary entry.
void keepNameAsWritten(TSoz& w) {
  TSoz_SB& r = firstReading(w);
  r.EnShekilchiler.clear();
  r.EnMetn = r.Kok = r.Metn3 = w.Metn;
  makePersonalName(w, true);
}

// Joins initials into the following word: its texts become "initials text".
void joinInitials(TSoz& initials, TSoz& next) {
  TSoz_SB& r = firstReading(next);
  r.Metn = firstReading(initials).Metn + " " + r.Metn;
  r.EnMetn = r.Kok = r.Metn3 = next.Metn = r.Metn;
  initials.NeticeMetni = "#";
}

std::string articleText(const TSoz_SB& r) {
  return r.Artikl == 1 ? "a " : r.Artikl == 2 ? "the " : "";
}

// Marks the quotation that word i opens with `quote`; true when one was found. A
// closing text that ends with the quote closes it (an apostrophe quotation nested in
// a double one closes both with "'\"").
bool markQuotation(TCumle& words, std::size_t i, char quote) {
  const std::string q(1, quote);
  Quotation& d = firstReading(words[i]).QrfInf.Dirnaq;
  if (d.AchanDirnaq != q) return false;
  const auto closes = [quote](const Quotation& e) { return e.BaglayanDirnaq.find(quote) != std::string::npos; };
  if (closes(d)) {
    d.Bayraq = 1;
    return true;
  }
  int count = 1;
  for (std::size_t j = i + 1; j < words.size(); ++j) {
    const Quotation& e = firstReading(words[j]).QrfInf.Dirnaq;
    if (e.AchanDirnaq == q) ++count;
    if (closes(e)) --count;
    if (count != 0) continue;
    d.Bayraq = 2;
    d.Eded = static_cast<std::int32_t>(j);
    return true;
  }
  return false;
}


// A personal name recognised by the name or the title next to it.
void nameByNeighbours(TCumle& words) {
  const int count = static_cast<int>(words.size());
  for (int i = 0; i < count; ++i) {
    const TSoz& w = words[static_cast<std::size_t>(i)];
    const TSoz_SB& r = firstReading(w);
    const bool loneName = Tapilir(r.Kateqoriyalar, codes::kCatName) && !hasBlank(r.EnMetn);
    if (loneName && r.Durgu.empty() && i + 1 < count &&
        (w.KodInf.Kod == codes::kNoun || codes::isNotFound(w.KodInf.Kod))) {
      TSoz& next = words[static_cast<std::size_t>(i + 1)];
      const TSoz_SB& n = firstReading(next);
      if (KodBashlayir(next.KodInf.Kod, codes::kNoun) && n.QrfInf.Reg == rBkicik &&
          !hasBlank(next.Metn) &&
          !hasAnyCategory(n.Kateqoriyalar, {codes::kCatName, codes::kCatTitle, codes::kCatMur,
                                            codes::kCatPerson, codes::kCatTsk}))
        makePersonalName(next, false);
    }
    if (loneName && i > 0) {
      TSoz& prev = words[static_cast<std::size_t>(i - 1)];
      const TSoz_SB& p = firstReading(prev);
      if (KodBashlayir(prev.KodInf.Kod, codes::kNoun) &&
          (p.QrfInf.Reg == rBkicik || p.QrfInf.Reg == rSerbest) && p.Durgu.empty() &&
          !hasBlank(prev.Metn) &&
          !hasAnyCategory(p.Kateqoriyalar, {codes::kCatName, codes::kCatTitle, codes::kCatMur,
                                            codes::kCatPerson, codes::kCatAdc}))
        makePersonalName(prev, false);
    }
    const bool title = Tapilir(r.Kateqoriyalar, codes::kCatMur) && !hasBlank(r.EnMetn) &&
                       r.Durgu.empty();
    if (title && i + 1 < count) {
      TSoz& next = words[static_cast<std::size_t>(i + 1)];
      const TSoz_SB& n = firstReading(next);
      const bool capital = n.QrfInf.Reg == rBkicik || n.QrfInf.Reg == rBoyuk;
      if (!Tapilir(n.Kateqoriyalar, codes::kCatName) && capital) makePersonalName(next, true);
      else if (capital && isNameInS(n)) keepNameAsWritten(next);
    }
  }
}

}  // namespace

// ---------------------------------------------------------------------------

bool enaz::QuoteFeatureHolds(const TCumle& words, int i, int category) {
  for (int priorityClass = 0; priorityClass <= 3; ++priorityClass)
    for (TElamet& feature : KateqoriyaElametleri(category, priorityClass))
      if (ElametOdenir(feature, words, i, 0)) return true;
  return false;
}

void enaz::QrafematikTehlil(TCumle_2& sentence) {
  SplitHyphenatedWords(sentence);
  BoyukHerfleYazilma(sentence);
  AdSoyad(sentence, sentence.QSSBler);
  guardedStage(u"SƏHV! QrafematikTəhlil() {%s}", [&] {
    MarkYearNumbers(sentence);
    CollapseQuotedPassages(sentence);
    MarkPercentages(sentence);
  });
}

namespace {

// The sides of a word joined by slashes ("km/h", "his/her", "50/month", "yes/no/maybe"),
// each with a letter or a digit; empty for a word that is no such joint: a number
// ("15/8/1965"), an address ("example.org/news", "www.x.az/a"), a slash at an end.
// An address with a path: a host name before the first slash ("example.org/news").
bool isAddressWithPath(std::string_view text) {
  const std::size_t slash = text.find('/');
  if (slash == std::string_view::npos) return false;
  if (IsUrlOrEmail(std::string(text))) return true;
  const std::string_view host = text.substr(0, slash);
  for (std::size_t dot = host.find('.'); dot != std::string_view::npos; dot = host.find('.', dot + 1))
    if (dot > 0 && dot + 1 < host.size() && isLetter(host[dot - 1]) && isLetter(host[dot + 1])) return true;
  return false;
}

std::vector<std::string> slashSides(std::string_view text) {
  if (text.find('/') == std::string_view::npos || joinsNumbers(text) || isAddressWithPath(text)) return {};
  std::vector<std::string> sides;
  for (std::size_t from = 0;;) {
    const std::size_t at = text.find('/', from);
    sides.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) break;
    from = at + 1;
  }
  for (const std::string& side : sides)
    if (!hasLetterOrDigit(side)) return {};
  return sides;
}

// The word of sides joined by slashes becomes one word, as a quoted passage does, whose
// text synthesis translates side by side: the slashes and every side stay where the
// user wrote them ("km/h", "bəli/xeyr"); split, the slash went and the sides were read
// as two members of the sentence ("yox bəli").
void collapseSlashSides(TSoz& w) {
  TSoz_SB& r = firstReading(w);
  // The word keeps its text: a quotation folded around it reads it from there.
  r.QrfInf.Dirnaq.DirnaqMetni = w.Metn;
  r.Metn = r.EnMetn = r.Metn3 = r.Kok = std::string(kQuotedPassage);
  w.KodInf.Kod = r.KodInf.Kod = std::string(codes::kNoun);
  w.KodInf.KodId = r.KodInf.KodId = 0;
  r.OmTip = 0;
  r.Teqler.clear();
  r.EnShekilchiler.clear();
  r.Kateqoriyalar = " " + std::string(codes::kCatQuotation) + " " + std::string(codes::kCatSlashSides);
}

}  // namespace

void enaz::SplitHyphenatedWords(TCumle_2& sentence) {
  guardedStage(u"SƏHV! (Defisli sözlər)", [&] {
    TCumle& words = sentence.Sozler;
    for (int pass = 0; pass < kMaxSplitPasses; ++pass) {
      bool split = false;
      for (int i = 0; i < static_cast<int>(words.size()) && !split; ++i) {
        const TSoz& w = words[static_cast<std::size_t>(i)];
        if (!codes::isNotFound(w.KodInf.Kod)) continue;
        if (HyphenPos(w.Metn) == 0 && SlashPos(w.Metn) == 0) continue;
        if (hasMoreJointsThanACompound(w.Metn) || joinsNumbers(w.Metn) || isAddressWithPath(w.Metn)) continue;
        if (!slashSides(w.Metn).empty()) {
          collapseSlashSides(words[static_cast<std::size_t>(i)]);
          continue;
        }
        split = SplitHyphenatedWord(words, i);
      }
      if (!split) return;
    }
  });
}

bool enaz::SplitHyphenatedWord(TCumle& words, int i) {
  TSoz& word = vrn::checkedAt(words, i);
  const TSoz_SB old = firstReading(word);
  const std::string text = word.Metn;
  const int hyphen = HyphenPos(text);
  const int p = hyphen != 0 ? hyphen : SlashPos(text);

  // Written together, the word may be in the dictionary.
  TSoz joined = word;
  joined.Metn = vrn::ReplaceAll(text, "-", "");
  joined.Oxunushlar = {freshReading(old, joined.Metn, old.ID)};
  MorfolojiTehlil(joined);
  if (!codes::isNotFound(joined.KodInf.Kod) && !hyphenBetweenDigits(text)) {
    word = joined;
    return false;
  }

  std::string left = vrn::Copy(text, 1, p), right = vrn::Copy(text, p + 1, text.size());
  bool chosen = false;
  if (tblAvtSozluk.LocateIn(1, left)) {
    const TSoz prefix = analysedWord(left, old);
    const std::string& tags = firstReading(prefix).Teqler;
    chosen = Tapilir(tags, codes::kTagPrefix) || Tapilir(tags, codes::kTagPrefix1);
  }
  if (!chosen) {
    left = vrn::Copy(text, 1, p - 1);
    right = vrn::Copy(text, p, text.size());
    chosen = tblAvtSozluk.LocateIn(1, right);
  }
  if (!chosen) right = vrn::Copy(text, p + 1, text.size());
  if (!hasLetterOrDigit(left) || !hasLetterOrDigit(right)) return false;

  // The left part keeps what opened the word, the right part gets what closed it.
  TSoz_SB leftLike = old, rightLike;
  leftLike.QrfInf.Dirnaq.BaglayanDirnaq.clear();
  leftLike.QrfInf.Sarghi.BaglayanMoterize.clear();
  leftLike.Durgu.clear();
  leftLike.QrfInf.Metn1.clear();
  leftLike.QrfInf.Metn2.clear();
  rightLike.QrfInf.Dirnaq.BaglayanDirnaq = old.QrfInf.Dirnaq.BaglayanDirnaq;
  rightLike.QrfInf.Sarghi.BaglayanMoterize = old.QrfInf.Sarghi.BaglayanMoterize;
  rightLike.QrfInf.Metn1 = old.QrfInf.Metn1;
  rightLike.QrfInf.Metn2 = old.QrfInf.Metn2;
  rightLike.Durgu = old.Durgu;

  TSoz leftWord = analysedWord(left, leftLike);
  firstReading(leftWord).QrfInf.Metn3 = "-";
  const TSoz rightWord = analysedWord(right, rightLike);
  words[static_cast<std::size_t>(i)] = leftWord;
  InsertWord(words, rightWord, i + 1);
  return true;
}

void enaz::BoyukHerfleYazilma(TCumle_2& sentence) {
  guardedStage(u"SƏHV! QrafematikTəhlil.BöyükHərfləYazılma() {%s}", [&] {
    TCumle& words = sentence.Sozler;
    for (std::size_t i = 0; i < words.size(); ++i)
      SozBoyukHerfleYazilma(words[i], static_cast<int>(i));
    const int count = static_cast<int>(words.size());
    for (int i = 0; i < count; ++i) {
      TSoz_SB& r = firstReading(words[static_cast<std::size_t>(i)]);
      if (!Tapilir(r.Kateqoriyalar, codes::kCatAbbreviation) && !isCapitalsHeadword(r)) continue;
      const bool capitals =
          neighboursAllCapitals(i, count, [&](int k) { return regOf(words, k); });
      r.QrfInf.Reg = capitals ? rBoyuk : rSerbest;
    }
  });
}

void enaz::SozBoyukHerfleYazilma(TSoz& word, int index) {
  guardedStage(u"SƏHV! QrafematikTəhlil.BöyükHərfləYazılma() {%s}", [&] {
    TSB& readings = word.Oxunushlar;
    const int count = static_cast<int>(readings.size());
    std::vector<bool> unset(readings.size());
    for (int k = 0; k < count; ++k) {
      TSoz_SB& r = readings[static_cast<std::size_t>(k)];
      unset[static_cast<std::size_t>(k)] = r.QrfInf.Reg == rNamelum;
      if (!unset[static_cast<std::size_t>(k)] || !IsLatinText(r.Metn)) continue;
      const TReg reg = IfadeninReqi(r.Metn);
      if (reg == rNamelum) continue;
      // A capital that only starts the sentence says nothing about the word.
      r.QrfInf.Reg = (reg == rBkicik && index == 0 && k == 0) ? rSerbest : reg;
    }
    for (int k = 0; k < count; ++k) {
      TSoz_SB& r = readings[static_cast<std::size_t>(k)];
      if (!unset[static_cast<std::size_t>(k)] || r.QrfInf.Reg != rNamelum) continue;
      const bool capitals = neighboursAllCapitals(k, count, [&](int j) {
        return readings[static_cast<std::size_t>(j)].QrfInf.Reg;
      });
      r.QrfInf.Reg = capitals ? rBoyuk : rSerbest;
    }
  });
}

void enaz::AdSoyad(TCumle_2& sentence, TQSSBar& groups) {
  guardedStage(u"SƏHV! (Ad Soyad)", [&] {
    TCumle& words = sentence.Sozler;
    // Initials join the surname after them.
    for (std::size_t i = 0; i + 1 < words.size(); ++i) {
      TSoz& initials = words[i];
      if (initials.NeticeMetni == "#" || !IsInitials(firstReading(initials).Metn)) continue;
      TSoz& next = words[i + 1];
      TSoz_SB& r = firstReading(next);
      const std::string initialsText = firstReading(initials).Metn;
      if (KodBashlayir(next.KodInf.Kod, codes::kNoun) && Tapilir(r.Kateqoriyalar, codes::kCatName)) {
        joinInitials(initials, next);
        TQSSB group;
        group.Metn = initialsText + " #1";
        group.Sozler.push_back(next);
        groups.push_back(std::move(group));
        r.Nov = 2;
        r.EnMetn = "#";
        r.QSSBIndeksi = static_cast<std::int32_t>(groups.size() - 1);
      } else if (codes::isNotFound(next.KodInf.Kod)) {
        joinInitials(initials, next);
        addTokens(r.Kateqoriyalar, "ins ads");
        next.KodInf.Kod = r.KodInf.Kod = std::string(codes::kNoun);
      }
    }
    RemoveMarkedWords(words);

    // Capitalised words that no dictionary knows.
    for (TSoz& w : words) {
      const bool unknown = codes::isNotFound(w.KodInf.Kod) ||
                           (KodBashlayir(w.KodInf.Kod, codes::kNoun) && w.KodInf.KodId == 0);
      if (!unknown) continue;
      TSoz_SB& r = firstReading(w);
      if (r.QrfInf.Reg == rBoyuk && vrn::Trim(r.Kateqoriyalar).empty()) {
        addTokens(r.Kateqoriyalar, codes::kCatAbbreviation);
        continue;
      }
      const std::string& t = r.Metn;
      if (t.empty() || !isCapital(t[0])) continue;
      if (!std::all_of(t.begin() + 1, t.end(), [](char c) { return isLetter(c) || c == '\''; }))
        continue;
      for (int n = nameTestsHolding(t); n > 0; --n) addTokens(r.Kateqoriyalar, "ins ads");
    }

    // Names by their neighbours.
    const bool allCapitalised = std::all_of(words.begin(), words.end(), [](const TSoz& w) {
      return !w.Metn.empty() && isCapital(w.Metn[0]);
    });
    if (words.size() == 2 || !allCapitalised) nameByNeighbours(words);
  });
}

void enaz::MarkYearNumbers(TCumle_2& sentence) {
  for (TSoz& w : sentence.Sozler) {
    TSoz_SB& r = firstReading(w);
    const std::string& t = r.EnMetn;
    if (t.size() != 4 || (t[0] != '1' && t[0] != '2') || !IsDigitString(t)) continue;
    addTokens(r.Kateqoriyalar, codes::kCatYear);
  }
}

namespace {

bool isNegationWord(std::string_view text) {
  const std::string lower = asciiLower(text);
  return lower == "not" || lower == "never";
}

bool negationWithoutVerb(const TCumle& words, int first, int last) {
  bool negation = false;
  for (int k = first; k <= last; ++k) {
    const TSoz& w = words[static_cast<std::size_t>(k)];
    for (const TSoz_SB& r : w.Oxunushlar)
      if (codes::isVerb(r.KodInf.Kod)) return false;
    negation = negation || isNegationWord(w.Metn);
  }
  return negation;
}

}  // namespace

namespace {

// The word becomes one quoted passage holding `text`, a noun that the synthesis
// translates whole.
void becomeQuotedPassage(TSoz& w, std::string text) {
  TSoz_SB& r = firstReading(w);
  r.QrfInf.Dirnaq.DirnaqMetni = std::move(text);
  w.Metn = std::string(kQuotedPassage);
  r.Metn = r.EnMetn = r.Metn3 = r.Kok = w.Metn;
  w.KodInf.Kod = r.KodInf.Kod = std::string(codes::kNoun);
  w.KodInf.KodId = r.KodInf.KodId = 0;
  r.OmTip = 0;
  r.Teqler.clear();
  r.Kateqoriyalar = std::string(codes::kCatQuotation);
}

// One quoted word with its own exclamation or question mark inside a longer sentence
// ("He shouted \"Stop!\" and ran away.") is a sentence of its own: it becomes a quoted
// passage that the synthesis translates whole ("Dayan!"), its mark inside the quotes.
bool foldExclamationOrQuestion(TSoz& w) {
  TSoz_SB& r = firstReading(w);
  const Quotation& q = r.QrfInf.Dirnaq;
  if (q.AchanDirnaq != "\"" || q.BaglayanDirnaq != "\"" || !r.Durgu.empty()) return false;
  if (w.Metn.size() < 2 || (w.Metn.back() != '!' && w.Metn.back() != '?') || !isLetter(w.Metn.front())) return false;
  becomeQuotedPassage(w, w.Metn);
  r.EnShekilchiler.clear();
  return true;
}

// One quoted word before the noun that says what it names ("the \"Yesterday\" song",
// "the \"Frozen\" film") is that noun's name: a word with no reading of a noun would be
// read as an adverb, an interjection or an attribute, and the noun would lose its
// possessive; it becomes a quoted passage that the synthesis translates whole. A word
// that may be a verb keeps its readings, whose rules find the noun ("hope": ümid).
bool foldNameBeforeItsNoun(TCumle& words, std::size_t i) {
  if (i + 1 >= words.size()) return false;
  TSoz& w = words[i];
  TSoz_SB& r = firstReading(w);
  const Quotation& q = r.QrfInf.Dirnaq;
  if (q.AchanDirnaq != "\"" || q.BaglayanDirnaq != "\"" || !r.Durgu.empty() || w.Metn.empty()) return false;
  if (!IsNounOfQuotedName(words[i + 1].Metn)) return false;
  for (const TSoz_SB& reading : w.Oxunushlar)
    if (KodBashlayir(reading.KodInf.Kod, codes::kNounClass) || codes::isNotFound(reading.KodInf.Kod) ||
        codes::isVerb(reading.KodInf.Kod))
      return false;
  becomeQuotedPassage(w, w.Metn);
  r.EnShekilchiler.clear();
  return true;
}

}  // namespace

void enaz::FindQuotedPassages(TCumle& words) {
  // Each word decides for itself: one that opens no double-quoted passage may still
  // open one in apostrophes, whatever the other words of the sentence hold.
  for (std::size_t i = 0; i < words.size(); ++i)
    if (!markQuotation(words, i, '"')) markQuotation(words, i, '\'');
}

void enaz::CollapseQuotedPassages(TCumle_2& sentence) {
  TCumle& words = sentence.Sozler;
  FindQuotedPassages(words);
  const int last = static_cast<int>(words.size()) - 1;
  for (int i = 0; i <= last; ++i) {
    TSoz& opening = words[static_cast<std::size_t>(i)];
    if (last > 0 && foldExclamationOrQuestion(opening)) continue;
    if (foldNameBeforeItsNoun(words, static_cast<std::size_t>(i))) continue;
    const Quotation& d = firstReading(opening).QrfInf.Dirnaq;
    if (opening.NeticeMetni == "#" || d.Bayraq != 2) continue;
    const int e = d.Eded;
    if (e <= i || e > last) continue;
    // A quotation that is the whole sentence stays as it is.
    if (i == 0 && e == last) continue;
    TSoz& closing = words[static_cast<std::size_t>(e)];
    if (QuoteFeatureHolds(words, i, kKeptQuoteOpening) &&
        QuoteFeatureHolds(words, e, kKeptQuoteClosing)) {
      firstReading(closing).Durgu = ",";
      continue;
    }
    // A quotation with a negation and no verb of its own ("I 'never' worked") marks words
    // of the sentence's predicate: folded, its negation would leave the verb. Its words
    // stay in the sentence with their quotes.
    if (negationWithoutVerb(words, i, e)) {
      i = e;
      continue;
    }
    const TSoz_SB& first = firstReading(opening);
    std::string english = articleText(first) + opening.Metn + first.Durgu;
    for (int k = i + 1; k < e; ++k) {
      const TSoz& inner = words[static_cast<std::size_t>(k)];
      const TSoz_SB& r = firstReading(inner);
      english += " " + r.QrfInf.Dirnaq.AchanDirnaq + articleText(r) + inner.Metn +
                 r.QrfInf.Dirnaq.BaglayanDirnaq + r.Durgu;
    }
    // The closing word's own quotes stay inside the passage; the quote that closes the
    // passage, and what the user typed after it, close the folded word.
    const TSoz_SB closed = firstReading(closing);
    const std::string& closes = closed.QrfInf.Dirnaq.BaglayanDirnaq;
    const std::size_t outer = std::min(closes.rfind(first.QrfInf.Dirnaq.AchanDirnaq), closes.size());
    english += " " + closed.QrfInf.Dirnaq.AchanDirnaq + articleText(closed) + closing.Metn + closes.substr(0, outer) +
               closed.Durgu;
    // The translations of bracketed passages that followed words of the quotation
    // ("5 house (0) car") stay, after the quotation: the passage is translated as one
    // text, in which they have no word of their own.
    std::string passages = first.QrfInf.Sarghi.ArxaMetn;
    for (int k = i + 1; k <= e; ++k) {
      const std::string& attached = firstReading(words[static_cast<std::size_t>(k)]).QrfInf.Sarghi.ArxaMetn;
      if (!attached.empty()) passages += (passages.empty() ? "" : " ") + attached;
    }

    TSoz_SB& r = firstReading(opening);
    becomeQuotedPassage(opening, vrn::Trim(english));
    r.QrfInf.Dirnaq.BaglayanDirnaq = closes.substr(outer);
    r.Durgu = closed.Durgu;
    r.QrfInf.Sarghi.ArxaMetn = passages;
    for (int k = i + 1; k <= e; ++k) words[static_cast<std::size_t>(k)].NeticeMetni = "#";
    i = e;
  }
  RemoveMarkedWords(words);
}

bool enaz::MarksInsideRun(const TCumle& words, int first, int last) {
  for (int k = first; k <= last; ++k) {
    for (const TSoz_SB& r : vrn::checkedAt(words, k).Oxunushlar) {
      const TQrfInf& q = r.QrfInf;
      if (k > first && (!q.Sarghi.AchanMoterize.empty() || !q.Dirnaq.AchanDirnaq.empty())) return true;
      if (k < last && (!q.Sarghi.BaglayanMoterize.empty() || !q.Dirnaq.BaglayanDirnaq.empty())) return true;
    }
  }
  return false;
}

std::string enaz::PassagesOfRun(const TCumle& words, int first, int last) {
  std::string passages;
  const auto add = [&passages](const std::string& text) {
    if (!text.empty()) passages += (passages.empty() ? "" : " ") + text;
  };
  for (int k = first; k <= last; ++k) {
    const TSoz& w = vrn::checkedAt(words, k);
    if (w.Oxunushlar.empty()) continue;
    const Wrapping& around = w.Oxunushlar[0].QrfInf.Sarghi;
    if (k > first) add(around.OnMetn);
    add(around.ArxaMetn);
  }
  return passages;
}

void enaz::MarkPercentages(TCumle_2& sentence) {
  for (TSoz& w : sentence.Sozler) {
    if (!codes::isNotFound(w.KodInf.Kod) || !w.Metn.ends_with('%')) continue;
    if (!IsNumberToken(std::string_view(w.Metn).substr(0, w.Metn.size() - 1))) continue;
    w.KodInf.Kod = std::string(codes::kNumber);
    for (TSoz_SB& r : w.Oxunushlar) {
      r.Metn = r.EnMetn = r.Metn3 = r.Kok = w.Metn;
      r.KodInf.Kod = w.KodInf.Kod;
    }
  }
}
