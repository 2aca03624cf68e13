#include "enaz/analysis/unEnAzQSSB.h"

#include "enaz/analysis/EnAzCells.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzQrafematikTehlil.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools2.h"

#include "common/PascalString.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace enaz {
namespace {

// One element of a pattern: a word to match by its text, or a code with optional
// category tokens.
struct PatternElement {
  bool isWord = true;
  std::string word;
  std::string code;
  std::uint8_t article = 0;  // article pass: 1 "a"/"an", 2 "the" stood before it
  stringarray tokens;
};

// The pattern text as the folded word carries it: lower case, "a few" as one token
// written "a~few", trimmed.
std::string preparedPattern(std::string_view field) {
  std::string text = " " + vrn::LowerCaseAz(field) + " ";
  text = vrn::ReplaceAll(text, " a few ", " a~few ", true);
  return vrn::Trim(text);
}

std::vector<PatternElement> patternElements(const std::string& prepared, bool articlePass) {
  stringarray pieces;
  vrn::SplitString(prepared, ' ', pieces);
  std::vector<PatternElement> elements;
  std::uint8_t pending = 0;
  for (const std::string& token : pieces) {
    // Two blanks in a row leave an empty piece; it is no element.
    if (token.empty()) continue;
    if (articlePass && (token == "a" || token == "an")) {
      pending = 1;
      continue;
    }
    if (articlePass && token == "the") {
      pending = 2;
      continue;
    }
    PatternElement e;
    e.article = pending;
    pending = 0;
    if (token[0] == '#') {
      e.isWord = false;
      const std::string rest = token.substr(1);
      const auto amp = rest.find('&');
      e.code = rest.substr(0, amp);
      if (amp != std::string::npos) vrn::SplitString(rest.substr(amp + 1), ',', e.tokens);
    } else {
      e.word = vrn::ReplaceAll(token, "~", " ");
    }
    elements.push_back(std::move(e));
  }
  return elements;
}

// The patterns of the table in both passes, read once per contents of the table:
// every scan walks the whole table again.
struct Pattern {
  std::string prepared;
  std::vector<PatternElement> withArticles;
  std::vector<PatternElement> plain;
};

// The records of the patterns of one pass by their first element, in record order:
// those that begin with a word by that word; those that begin with a code and go on
// with a word ("#006000 kilos of") by that second word, as they cannot match in a
// sentence without it; the other ones that begin with a code apart. Patterns without
// elements are in none.
struct FirstElementIndex {
  std::unordered_map<std::string, std::vector<int>> byWord;
  std::unordered_map<std::string, std::vector<int>> byCodeThenWord;
  std::vector<int> byCode;
};

struct Patterns {
  std::vector<Pattern> all;
  FirstElementIndex withArticles;
  FirstElementIndex plain;

  const FirstElementIndex& index(bool articlePass) const { return articlePass ? withArticles : plain; }
};

void addToIndex(FirstElementIndex& index, const std::vector<PatternElement>& elements, int rec) {
  if (elements.empty()) return;
  if (elements[0].isWord)
    index.byWord[elements[0].word].push_back(rec);
  else if (elements.size() > 1 && elements[1].isWord && elements[1].word.find(' ') == std::string::npos)
    index.byCodeThenWord[elements[1].word].push_back(rec);
  else
    index.byCode.push_back(rec);
}

const Patterns& patterns() {
  static Patterns read;
  static std::uint64_t generation = 0;
  static bool made = false;
  if (made && generation == tblQSSB.contentsGeneration()) return read;
  read = Patterns{};
  for (int rec = 0; rec < tblQSSB.RecordCount; ++rec) {
    Pattern p;
    p.prepared = preparedPattern(tblQSSB.Cell(0, rec));
    p.withArticles = patternElements(p.prepared, true);
    p.plain = patternElements(p.prepared, false);
    addToIndex(read.withArticles, p.withArticles, rec);
    addToIndex(read.plain, p.plain, rec);
    read.all.push_back(std::move(p));
  }
  generation = tblQSSB.contentsGeneration();
  made = true;
  return read;
}

bool isFoldedWord(const TSoz& w) { return w.Oxunushlar.size() == 1 && w.Oxunushlar[0].Nov == 2; }

bool articleFits(const PatternElement& e, const TSoz_SB& r, bool articlePass) {
  return !articlePass || e.article == r.Artikl;
}

bool wordElementFits(const PatternElement& e, const TSoz& w, bool articlePass) {
  if (!e.isWord || w.Oxunushlar.size() != 1) return false;
  const TSoz_SB& r = w.Oxunushlar[0];
  return vrn::LowersToAz(r.Metn, e.word) && articleFits(e, r, articlePass);
}

bool tokensFit(const PatternElement& e, const TSoz_SB& r) {
  for (const std::string& t : e.tokens)
    if (!t.empty() && !Tapilir(r.Kateqoriyalar, t)) return false;
  return true;
}

// A code element at a word after the first of a match.
bool codeElementFits(const PatternElement& e, const TSoz& w, bool articlePass) {
  if (e.isWord || w.KodInf.Kod != e.code || isFoldedWord(w) || w.Oxunushlar.empty())
    return false;
  return articleFits(e, w.Oxunushlar[0], articlePass) && tokensFit(e, w.Oxunushlar[0]);
}

// Matches the first element (or, for an expression folded earlier, the first k
// elements) at word i. Gives the number of extra elements the first word stands for.
bool firstFits(const std::vector<PatternElement>& elements, const TSoz& w, bool articlePass,
               int& extra) {
  extra = 0;
  const PatternElement& e = elements[0];
  if (!e.isWord) {
    if (w.KodInf.Kod != e.code || isFoldedWord(w)) return false;
    if (e.tokens.empty()) return true;
    if (w.Oxunushlar.empty()) return false;
    return tokensFit(e, w.Oxunushlar[0]) && articleFits(e, w.Oxunushlar[0], articlePass);
  }
  if (w.Oxunushlar.size() != 1) return false;
  const TSoz_SB& r = w.Oxunushlar[0];
  if (r.Nov == 0 || r.Nov == 1) return wordElementFits(e, w, articlePass);
  // An expression folded earlier stands for the first k elements. Its article is
  // compared like every other element's: equal articles match.
  stringarray pieces;
  vrn::SplitString(r.Metn, ' ', pieces);
  const int k = static_cast<int>(pieces.size());
  if (k == 0 || k >= static_cast<int>(elements.size())) return false;
  for (int g = 0; g < k; ++g)
    if (!elements[g].isWord || !vrn::LowersToAz(pieces[g], elements[g].word)) return false;
  if (!articleFits(e, r, articlePass)) return false;
  extra = k - 1;
  return true;
}

bool featureOfWordHolds(std::string_view idCell, const TCumle& words, int i, int j) {
  const auto id = integerOf(idCell);
  if (!id || *id == 0) return true;
  TElamet feature;
  ElametiGotur(*id, feature);
  return ElametOdenir(feature, words, i, j);
}

// "there" right after a noun and its "-ing" form is the place of that participle ("the
// man sitting there is my uncle"): no "there is" of a thing that exists starts at it.
bool thereAfterAParticipleOfANoun(const std::vector<PatternElement>& elements, const TCumle& words, int i) {
  if (i < 2 || elements.empty() || !elements.front().isWord || elements.front().word != "there") return false;
  const TSoz& ing = words[static_cast<std::size_t>(i) - 1];
  const TSoz& noun = words[static_cast<std::size_t>(i) - 2];
  const auto hasCode = [](const TSoz& w, std::string_view code) {
    return std::any_of(w.Oxunushlar.begin(), w.Oxunushlar.end(),
                       [&](const TSoz_SB& r) { return KodBashlayir(r.KodInf.Kod, code); });
  };
  if (ing.Oxunushlar.empty() || (!hasCode(ing, codes::kIngForm) && !hasCode(ing, codes::kParticiple1)) ||
      ing.Oxunushlar.front().Artikl != 0 || !ing.Oxunushlar.front().Durgu.empty())
    return false;
  return hasCode(noun, codes::kNounClass) && !noun.Oxunushlar.empty() && noun.Oxunushlar.front().Durgu.empty();
}

// Tries a match of record rec's pattern at word i; gives its last word.
bool matchAt(int rec, const std::vector<PatternElement>& elements, const TCumle& words, int i,
             bool articlePass, int& extra, int& last) {
  if (!firstFits(elements, words[i], articlePass, extra)) return false;
  if (thereAfterAParticipleOfANoun(elements, words, i)) return false;
  const int n = static_cast<int>(elements.size());
  const int count = static_cast<int>(words.size());
  for (int g = extra + 1; g < n; ++g) {
    const int j = i + g - extra;
    if (j >= count) return false;
    const PatternElement& e = elements[g];
    const bool fits = e.isWord ? wordElementFits(e, words[j], articlePass)
                               : codeElementFits(e, words[j], articlePass);
    if (!fits) return false;
  }
  last = i + n - extra - 1;
  if (MarksInsideRun(words, i, last)) return false;
  const int lastReading = static_cast<int>(words[last].Oxunushlar.size()) - 1;
  return featureOfWordHolds(tblQSSB.Cell(1, rec), words, i, 0) &&
         featureOfWordHolds(tblQSSB.Cell(2, rec), words, last, lastReading);
}

void fold(TCumle& words, TQSSBar& groups, TBirleshmeler1& combinations, int i, int n, int extra,
          int last, const std::string& prepared) {
  TQSSB group;
  group.Sozler.resize(n);
  for (int g = 0; g < n; ++g) Menimset_TSoz(group.Sozler[g], words[g <= extra ? i : i + g - extra]);
  groups.push_back(std::move(group));
  const int groupIndex = static_cast<int>(groups.size()) - 1;

  const TSoz& lastWord = words[last];
  const bool keepQrf = !lastWord.Oxunushlar.empty();
  const TQrfInf kept = keepQrf ? lastWord.Oxunushlar.back().QrfInf : TQrfInf{};
  const std::string passages = PassagesOfRun(words, i, last);
  const std::string lastDurgu = lastWord.Oxunushlar.empty() ? "" : lastWord.Oxunushlar[0].Durgu;
  for (int k = i + 1; k <= last; ++k) words[k].NeticeMetni = "#";

  TSoz& w = words[i];
  if (w.Oxunushlar.empty()) w.Oxunushlar.emplace_back();
  w.Oxunushlar.resize(1);
  w.KodInf.KodId = tblQSSB.Current;
  w.KodInf.Kod = tblQSSB.FieldValue(3);
  w.Metn = prepared;
  w.GirishNomresi = -1;
  w.Bayraq3 = 0;
  w.ShexsMetni.clear();

  TSoz_SB& r = w.Oxunushlar[0];
  r.Nov = 2;
  r.QSSBIndeksi = groupIndex;
  r.KodInf = w.KodInf;
  r.Nomre = -1;
  r.Metn = r.EnMetn = r.Metn3 = r.Kok = w.Metn;
  r.ShexsMetni.clear();
  r.ElaveMetn3.clear();
  r.Durgu = lastDurgu;
  r.EnShekilchiler.clear();
  r.OmTip = integerOr(tblQSSB.FieldValue(7), 0);
  r.Teqler = tblQSSB.FieldValue(5);
  r.Kateqoriyalar = tblQSSB.FieldValue(6);
  r.Tip = 0;

  TBirleshme1 row;
  row.ID = static_cast<std::int32_t>(combinations.size());
  combinations.push_back(row);
  r.IDler = {row.ID};
  if (keepQrf && kept.Metn1 != "#") {
    r.QrfInf.Sarghi.BaglayanMoterize = kept.Sarghi.BaglayanMoterize;
    r.QrfInf.Dirnaq.BaglayanDirnaq = kept.Dirnaq.BaglayanDirnaq;
  }
  // A dash the user typed after the expression's last word stays after the expression.
  r.QrfInf.Metn2 = keepQrf ? kept.Metn2 : std::string();
  r.QrfInf.Sarghi.ArxaMetn = passages;
  RemoveMarkedWords(words);
}

// The texts a pattern's first word element can match in the sentence: the lower-case
// text of each word with one reading, or for an expression folded earlier its first
// word. A pattern that begins with a word none of them is cannot match anywhere.
std::vector<std::string> firstWordTexts(const TCumle& words) {
  std::vector<std::string> texts;
  for (const TSoz& w : words) {
    if (w.Oxunushlar.size() != 1) continue;
    const TSoz_SB& r = w.Oxunushlar[0];
    if (r.Nov == 0 || r.Nov == 1) {
      texts.push_back(vrn::LowerCaseAz(r.Metn));
      continue;
    }
    stringarray pieces;
    vrn::SplitString(r.Metn, ' ', pieces);
    if (!pieces.empty()) texts.push_back(vrn::LowerCaseAz(pieces[0]));
  }
  return texts;
}

// The records that may match in a sentence, in record order: every pattern that
// begins with a code and has no word after it, and those whose first word (or whose
// word after the first code) is the first-word text of one of the sentence's words.
std::vector<int> candidateRecords(const FirstElementIndex& index, const std::vector<std::string>& firstWords) {
  std::vector<int> records = index.byCode;
  for (const std::string& text : firstWords) {
    if (const auto found = index.byWord.find(text); found != index.byWord.end())
      records.insert(records.end(), found->second.begin(), found->second.end());
    if (const auto found = index.byCodeThenWord.find(text); found != index.byCodeThenWord.end())
      records.insert(records.end(), found->second.begin(), found->second.end());
  }
  std::sort(records.begin(), records.end());
  records.erase(std::unique(records.begin(), records.end()), records.end());
  return records;
}

std::u16string passName(bool articlePass) { return articlePass ? u"artiklla" : u"artiklsız"; }

}  // namespace

bool QSSBTap(TCumle& words, TQSSBar& groups, TBirleshmeler1& combinations, bool articlePass) {
  try {
    const Patterns& read = patterns();
    const std::vector<Pattern>& all = read.all;
    const std::vector<int> candidates = candidateRecords(read.index(articlePass), firstWordTexts(words));
    for (const int rec : candidates) {
      try {
        tblQSSB.Current = rec;
        const std::string& prepared = all[rec].prepared;
        const std::vector<PatternElement>& elements =
            articlePass ? all[rec].withArticles : all[rec].plain;
        for (int i = 0; i < static_cast<int>(words.size()); ++i) {
          int extra = 0;
          int last = i;
          if (!matchAt(rec, elements, words, i, articlePass, extra, last)) continue;
          // A feature test may walk the table itself; the fold reads this record.
          tblQSSB.Current = rec;
          fold(words, groups, combinations, i, static_cast<int>(elements.size()), extra, last,
               prepared);
          return true;
        }
      } catch (...) {
        logStageError(u"SƏHV! (QSSBTap(%s, recno: %d) {%s}",
                      {passName(articlePass), wide(std::to_string(rec))});
      }
    }
    // A search that folds nothing ends at the last record, as one that tried every
    // record in turn.
    const int last = static_cast<int>(all.size()) - 1;
    if (last >= 0 && (candidates.empty() || candidates.back() != last)) tblQSSB.Current = last;
  } catch (...) {
    logStageError(u"SƏHV! (QSSBTap(%s) {%s}", {passName(articlePass)});
  }
  return false;
}

bool QSSBTapTekrarla(TCumle& words, TQSSBar& groups, TBirleshmeler1& combinations,
                     bool articlePass) {
  bool any = false;
  const std::size_t bound = 2 * words.size() + 2;
  try {
    for (std::size_t folds = 0; QSSBTap(words, groups, combinations, articlePass); ++folds) {
      any = true;
      if (folds + 1 >= bound) {
        WriteLog(u"XƏBƏRDARLIQ! (QSSBTap) dövr həddə çatdı");
        break;
      }
    }
  } catch (...) {
    // The repetition ends silently; what was folded stays.
  }
  return any;
}

bool QSSBleriTap(TCumle_2& sentence) {
  TBirleshmeler1& rows = sentence.Birleshmeler.Birleshmeler1;
  if (QSSBTapTekrarla(sentence.Sozler, sentence.QSSBler, rows, true)) return true;
  return QSSBTapTekrarla(sentence.Sozler, sentence.QSSBler, rows, false);
}

}  // namespace enaz
