#include "enaz/analysis/unEnAzSozBir.h"

#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"
#include "enaz/analysis/unEnAzQrafematikTehlil.h"

#include "common/Errors.h"
#include "common/PascalString.h"
#include "tables/BazaUnit.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools2.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <exception>
#include <cstdint>
#include <functional>
#include <string>
#include <typeinfo>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

namespace enaz {

namespace {

// Fields of the combination table and of its code table.
constexpr int kCombId = 0;
constexpr int kCombText = 1;
constexpr int kCombContext = 2;
constexpr int kCombHomonymType = 3;
constexpr int kRowNumber = 0;
constexpr int kRowComb = 1;
constexpr int kRowCode = 2;
constexpr int kRowTags = 3;
constexpr int kRowCategories = 4;
constexpr int kRowWeight = 5;

// A run longer than this is never tried.
constexpr int kMaxWindowWords = 8;

// The first words (up to the first blank) of the texts of a combination table.
struct FirstWordHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
};
using FirstWords = std::unordered_set<std::string, FirstWordHash, std::equal_to<>>;

std::string_view firstWordOf(std::string_view text) { return text.substr(0, text.find(' ')); }

// The first words of the table's texts, gathered once per contents of the table.
const FirstWords& firstWordsOf(const vrn::TCommonTable& table) {
  static std::unordered_map<std::uint64_t, FirstWords> gathered;
  const std::uint64_t generation = table.contentsGeneration();
  if (const auto known = gathered.find(generation); known != gathered.end()) return known->second;
  // Tables reloaded again and again (as tests do) leave no trail of old contents.
  if (gathered.size() >= 16) gathered.clear();
  FirstWords& words = gathered[generation];
  for (int r = 0; r < table.RecordCount; ++r) words.emplace(firstWordOf(table.cellView(kCombText, r)));
  return words;
}

// Most runs tried are no combination: a text whose first word begins no text of the
// table cannot equal one, and is not searched for. Tables that compare otherwise than
// byte by byte are always searched.
bool mayHoldText(const vrn::TCommonTable& table, std::string_view text) {
  if (typeid(table) != typeid(vrn::TCommonTable)) return true;
  return firstWordsOf(table).contains(firstWordOf(text));
}

// LocateIn on the text field, skipped (with the same outcome) when the text cannot be
// there.
bool locateCombinationText(vrn::TCommonTable& table, std::string_view text) {
  if (mayHoldText(table, text)) return table.LocateIn(kCombText, text);
  table.Current = -1;
  table.IndexPos = -1;
  return false;
}

// Whether a text that begins with `first` and a blank may be a combination of some
// dictionary set, as SozBirleshmeniYoxla looks it up: trimmed, in lower case, and
// without an opening quote or bracket (or, with only blanks after it, a closing one).
// False only when no such text can be found.
bool mayBeginCombination(std::string_view first) {
  if (first.empty() || static_cast<unsigned char>(first.front()) <= 32) return true;
  // With only blanks after it the text ends with `first`, trimmed.
  std::string_view trimmed = first;
  while (!trimmed.empty() && static_cast<unsigned char>(trimmed.back()) <= 32) trimmed.remove_suffix(1);
  std::array<std::string_view, 6> heads{};
  std::size_t count = 0;
  for (const std::string_view f : {first, trimmed}) {
    heads[count++] = firstWordOf(f);
    if (std::string_view("\"'([").find(f.front()) == std::string_view::npos) continue;
    const std::string_view unwrapped = firstWordOf(f.substr(1));
    heads[count++] = unwrapped;
    if (!unwrapped.empty()) heads[count++] = unwrapped.substr(0, unwrapped.size() - 1);
  }
  const auto hasUpper = [](std::string_view s) {
    return std::any_of(s.begin(), s.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  };
  for (const TEnAzDictionarySet& set : EnAzDictionarySets) {
    if (set.Combinations == nullptr) continue;
    if (typeid(*set.Combinations) != typeid(vrn::TCommonTable)) return true;
    const FirstWords& words = firstWordsOf(*set.Combinations);
    for (std::size_t h = 0; h < count; ++h)
      if (words.contains(heads[h]) || (hasUpper(heads[h]) && words.contains(asciiLower(heads[h])))) return true;
  }
  return false;
}

double floatOf(std::string_view s) {
  const std::string t = vrn::Trim(s);
  double v = 0;
  const auto [end, ec] = std::from_chars(t.data(), t.data() + t.size(), v);
  if (ec != std::errc() || end != t.data() + t.size()) return 0;
  return v;
}

void appendTrimmed(std::string& list, std::string_view item) {
  list = vrn::Trim(list + " " + std::string(item));
}

std::string lastChars(std::string_view s, std::size_t n) {
  return std::string(s.substr(s.size() - std::min(n, s.size())));
}

void replaceFirst(std::string& s, std::string_view what, std::string_view with) {
  if (what.empty()) return;
  const std::size_t at = s.find(what);
  if (at != std::string::npos) s.replace(at, what.size(), with);
}

vrn::TCommonTable* combinationsOf(int set) {
  if (set < 0 || static_cast<std::size_t>(set) >= EnAzDictionarySets.size()) return nullptr;
  return EnAzDictionarySets[static_cast<std::size_t>(set)].Combinations;
}
vrn::TCommonTable* combinationCodesOf(int set) {
  if (set < 0 || static_cast<std::size_t>(set) >= EnAzDictionarySets.size()) return nullptr;
  return EnAzDictionarySets[static_cast<std::size_t>(set)].CombinationCodes;
}

// The records of `table` whose field 1 is `key`, in the order of that field's index
// (file order when it has none).
std::vector<int> rowsOfCombination(vrn::TCommonTable& table, const std::string& key) {
  std::vector<int> rows;
  if (!table.LocateIn(kRowComb, key)) return rows;
  if (!table.hasIndex(kRowComb)) {
    for (int rec = 0; rec < table.RecordCount; ++rec)
      if (table.cellView(kRowComb, rec) == key) rows.push_back(rec);
    return rows;
  }
  while (!table.Eof() && table.cellView(kRowComb, table.Current) == key) {
    rows.push_back(table.Current);
    table.IndexNext(kRowComb);
  }
  return rows;
}

// The first row of combination `key` whose code begins with `prefix`; -1.
int codeRowWithPrefix(vrn::TCommonTable& table, const std::string& key, std::string_view prefix) {
  for (const int rec : rowsOfCombination(table, key))
    if (KodBashlayir(table.cellView(kRowCode, rec), prefix)) return rec;
  return -1;
}

// The class prefix a combination must have a code row of when ending `ending` was
// taken off word k of its run (0 the first word).
std::string classPrefixOfEnding(std::string_view ending, const SuffixRow& suffix, int k) {
  const std::string lower = vrn::LowerCaseAz(ending);
  if (lower == "s" || lower == "es") return k == 0 ? std::string(codes::kVerb) : std::string(codes::kNounClass);
  // A missing class number counts as the noun class.
  const int c = suffix.classNumber == 0 ? 2 : suffix.classNumber;
  if (c < 1 || c > static_cast<int>(SinifKodlari.size()))
    throw vrn::RangeError("suffix class number " + decimal(c) + " outside 1..4");
  const std::string prefix(SinifKodlari[static_cast<std::size_t>(c - 1)].substr(0, 3));
  return prefix == codes::kVerbClass ? std::string(codes::kVerb) : prefix;
}

// Surface and match forms of a word of a run (the first word also carries its
// trailing punctuation in both).
TSoz_en formOf(const TSoz& w, bool first, bool beForms) {
  const TSoz_SB& r = firstOf(w);
  const std::string_view punctuation = first ? std::string_view(r.Durgu) : std::string_view();
  // The text between the brackets and quotes that open and close around the word.
  const bool bare = r.QrfInf.Sarghi.AchanMoterize.empty() && r.QrfInf.Dirnaq.AchanDirnaq.empty() &&
                    r.QrfInf.Dirnaq.BaglayanDirnaq.empty() && r.QrfInf.Sarghi.BaglayanMoterize.empty() &&
                    punctuation.empty();
  auto enclosed = [&](std::string_view middle) {
    if (bare) return std::string(middle);
    std::string out;
    out.reserve(r.QrfInf.Sarghi.AchanMoterize.size() + r.QrfInf.Dirnaq.AchanDirnaq.size() + middle.size() +
                r.QrfInf.Dirnaq.BaglayanDirnaq.size() + r.QrfInf.Sarghi.BaglayanMoterize.size() +
                punctuation.size());
    out += r.QrfInf.Sarghi.AchanMoterize;
    out += r.QrfInf.Dirnaq.AchanDirnaq;
    out += middle;
    out += r.QrfInf.Dirnaq.BaglayanDirnaq;
    out += r.QrfInf.Sarghi.BaglayanMoterize;
    out += punctuation;
    return out;
  };
  TSoz_en f;
  f.Durgu = r.Durgu;
  f.Forma = enclosed(w.Metn);
  if (!first) {
    f.Kok = enclosed(r.Kok);
    return f;
  }
  f.Kok = enclosed(r.Kok2.empty() ? r.Kok : r.Kok2);
  if (beForms) {
    if (Tapilir(r.Teqler, codes::kTagBareVerbBlocked)) f.Kok = "be";
    replaceFirst(f.Kok, "has", "have");
  }
  return f;
}

// The forms of every word of a sentence, made once per pass: as a run's first word
// and as a later word.
struct SentenceForms {
  TCumle_en asFirst;
  TCumle_en asLater;
};

SentenceForms formsOf(const TCumle& words, bool beForms) {
  SentenceForms forms;
  forms.asFirst.reserve(words.size());
  forms.asLater.reserve(words.size());
  for (const TSoz& w : words) {
    forms.asFirst.push_back(formOf(w, true, beForms));
    forms.asLater.push_back(formOf(w, false, beForms));
  }
  return forms;
}

// One candidate run of words: `length` words from `start`.
struct Window {
  Window(const SentenceForms& sentenceForms, int from, int count)
      : forms(&sentenceForms), start(from), length(count) {}

  // The run's words as they stand, blank-separated: the text tried first.
  void buildPlainText() {
    text = form(0).Forma;
    for (int i = 1; i < length; ++i) {
      text += ' ';
      text += form(i).Forma;
    }
  }

  // The forms of word i of the run (0 the first).
  const TSoz_en& form(int i) const {
    const std::size_t at = static_cast<std::size_t>(start + i);
    return i == 0 ? forms->asFirst[at] : forms->asLater[at];
  }

  bool rejected = false;
  std::string text;
  const SentenceForms* forms;
  int start = 0;
  int length = 0;
};

// The run's text with word k shortened by its last n characters, put back together
// with the ending (`restore`) or left cut. Runs of kMaxWindowWords words or more are
// rejected. The text is written over `w.text`, keeping its buffer.
// Word k of the run shortened by its last n characters (with its punctuation unless it
// is the last word), put back together with the ending (`restore`) or left cut.
std::string shortenedWord(const Window& w, int n, int k, bool restore) {
  const TSoz_en& fk = w.form(k);
  const bool kIsLast = k == w.length - 1;
  const std::size_t keep = fk.Kok.size() - static_cast<std::size_t>(n);
  std::string cut = fk.Kok.substr(0, keep);
  if (!kIsLast) cut += fk.Durgu;
  return restore ? EnglishSuffixes(cut, std::string_view(fk.Kok).substr(keep)) : cut;
}

void PencereMetniniQur(Window& w, int n, int k, bool restore) {
  if (w.length >= kMaxWindowWords) {
    w.text.clear();
    w.rejected = true;
    return;
  }
  // Word k as the text shows it; a restored word also takes its punctuation back.
  const std::string shortened = shortenedWord(w, n, k, restore);
  std::string& text = w.text;
  text.clear();
  if (k == 0) {
    text += shortened;
    if (restore) text += w.form(0).Durgu;
  } else {
    text += w.form(0).Kok;
  }
  for (int i = 1; i < w.length; ++i) {
    const TSoz_en& f = w.form(i);
    const bool last = i == w.length - 1;
    text += ' ';
    if (i != k) {
      text += f.Kok;
      if (!last) text += f.Durgu;
    } else {
      text += shortened;
      if (restore && !last) text += f.Durgu;
    }
  }
}

// One window pass over a sentence.
class WindowPass {
public:
  WindowPass(TCumle& words, bool beForms, bool contextTypes)
      : words_(words), beForms_(beForms), contextTypes_(contextTypes) {}

  void run() {
    repeat_ = true;
    while (repeat_) {
      repeat_ = false;
      consumed_.assign(words_.size(), false);
      chances_.assign(words_.size(), FirstWordChances{});
      // A merge changes only words it consumes, so the forms taken before the
      // pass hold for every run still tried.
      const SentenceForms forms = formsOf(words_, beForms_);
      const int n = static_cast<int>(words_.size());
      // Every run of two or more words up to the longest tried, longest first, then
      // leftmost first.
      for (int len = std::min(n, kMaxWindowWords); len >= 2; --len) {
        for (int s = 0; s + len <= n; ++s) {
          if (coversConsumed(s, len)) continue;
          Window w(forms, s, len);
          tryWindow(w);
        }
      }
      RemoveMarkedWords(words_);
    }
  }

private:
  // What a run's first word allows, per first word of the pass (-1 not known yet): the
  // first word is the same for every run from it.
  struct FirstWordChances {
    signed char plain = -1, lastWordCuts = -1;
    std::array<signed char, 8> firstWordCuts{-1, -1, -1, -1, -1, -1, -1, -1};  // by n * 2 + restore
    bool endingsMade = false;
    std::array<std::string, 4> endings;  // by n: the stem's last n letters, in small letters
  };

  const std::array<std::string, 4>& firstWordEndings(const Window& w) {
    FirstWordChances& ch = chances_[static_cast<std::size_t>(w.start)];
    if (!ch.endingsMade) {
      const std::string& kok = w.form(0).Kok;
      for (std::size_t n = 1; n < ch.endings.size() && n < kok.size(); ++n)
        ch.endings[n] = vrn::LowerCaseAz(lastChars(kok, n));
      ch.endingsMade = true;
    }
    return ch.endings;
  }

  static bool remembered(signed char& known, const std::function<bool()>& find) {
    if (known < 0) known = find() ? 1 : 0;
    return known == 1;
  }

  bool plainTextMayMatch(const Window& w) {
    return remembered(chances_[static_cast<std::size_t>(w.start)].plain,
                      [&] { return mayBeginCombination(w.form(0).Forma); });
  }

  bool cutTextsMayMatch(const Window& w) {
    return remembered(chances_[static_cast<std::size_t>(w.start)].lastWordCuts,
                      [&] { return mayBeginCombination(w.form(0).Kok); });
  }

  bool firstCutMayMatch(const Window& w, int n, bool restore) {
    signed char& known =
        chances_[static_cast<std::size_t>(w.start)].firstWordCuts[static_cast<std::size_t>(n * 2 + (restore ? 1 : 0))];
    return remembered(known, [&] {
      std::string first = shortenedWord(w, n, 0, restore);
      if (restore) first += w.form(0).Durgu;
      return mayBeginCombination(first);
    });
  }

  // The suffix row of an ending (ShekilchiCedveldeVar), looked up once per pass;
  // nullptr when the table has none.
  const SuffixRow* suffixRowOf(const std::string& ending) {
    auto known = suffixRows_.find(ending);
    if (known == suffixRows_.end()) {
      SuffixRow row;
      const bool present = ShekilchiCedveldeVar(ending, row);
      known = suffixRows_.emplace(ending, std::pair{present, std::move(row)}).first;
    }
    return known->second.first ? &known->second.second : nullptr;
  }

  bool coversConsumed(int start, int length) const {
    for (int i = start; i < start + length; ++i)
      if (consumed_[static_cast<std::size_t>(i)]) return true;
    return false;
  }

  bool tryWindow(Window& w) {
    // The plain text begins with the first word as it stands and a blank.
    if (plainTextMayMatch(w)) {
      w.buildPlainText();
      int set = -1;
      if (SozBirleshmeniYoxla(w.text, "", SuffixRow{}, set, -1) && SozBirleshmesiniQur(w, set, 0, -1))
        return true;
    }
    return tryLastWordCut(w) || tryFirstWordCut(w);
  }

  bool tryLastWordCut(Window& w) {
    // Every cut text of the run begins with its first word's stem and a blank.
    if (!cutTextsMayMatch(w)) return false;
    const int k = w.length - 1;
    const std::string& kok = w.form(k).Kok;
    const int len = static_cast<int>(kok.size());
    for (int n = 0; n <= std::min(3, len - 1); ++n) {
      // Without a suffix row for the ending neither text of this cut can match.
      const std::string ending = lastChars(kok, static_cast<std::size_t>(n));
      const SuffixRow* found = suffixRowOf(ending);
      if (found == nullptr) continue;
      const SuffixRow& row = *found;
      for (const bool restore : {false, true}) {
        if (w.rejected) return false;
        PencereMetniniQur(w, n, k, restore);
        if (w.rejected) return false;
        int set = -1;
        if (SozBirleshmeniYoxla(w.text, ending, row, set, k) && SozBirleshmesiniQur(w, set, n, k))
          return true;
      }
    }
    return false;
  }

  bool tryFirstWordCut(Window& w) {
    const std::string& kok = w.form(0).Kok;
    const int len = static_cast<int>(kok.size());
    // Only the verb endings, and the plural ones left cut, are tried: none is longer
    // than three letters.
    const std::array<std::string, 4>& endings = firstWordEndings(w);
    for (int n = 1; n <= std::min(3, len - 1); ++n) {
      const std::string& ending = endings[static_cast<std::size_t>(n)];
      const bool verbEnding = ending == "ing" || ending == "ed";
      const bool pluralEnding = ending == "s" || ending == "es";
      if (!verbEnding && !pluralEnding) continue;
      const SuffixRow* found = suffixRowOf(ending);
      if (found == nullptr) continue;
      const SuffixRow& row = *found;
      for (const bool restore : {false, true}) {
        if (!verbEnding && restore) continue;
        if (w.rejected) return false;
        // The text begins with the shortened first word and a blank; a run too long
        // to try is left to PencereMetniniQur to refuse.
        if (w.length < kMaxWindowWords && !firstCutMayMatch(w, n, restore)) continue;
        PencereMetniniQur(w, n, 0, restore);
        if (w.rejected) return false;
        int set = -1;
        if (SozBirleshmeniYoxla(w.text, ending, row, set, 0) && SozBirleshmesiniQur(w, set, n, 0))
          return true;
      }
    }
    return false;
  }

  // An article ("a", "an", "the": no word yet, it becomes a mark of the next word
  // later) or a possessive determiner stands before the noun that decides.
  static bool isDeterminer(const TSoz& word) {
    if (word.KodInf.Kod == codes::kPossessiveDeterminer) return true;
    if (!codes::isNotFound(word.KodInf.Kod)) return false;
    const std::string text = asciiLower(word.Metn);
    return text == "a" || text == "an" || text == "the";
  }

  // A combination whose context type asks for it is refused by the first word after
  // it that is not passed over.
  bool refusedByContext(const Window& w, const std::string& context, const vrn::TCommonTable& comb) {
    const bool type1 = context == "1";
    for (std::size_t i = static_cast<std::size_t>(w.start + w.length); i < words_.size(); ++i) {
      const std::string& code = words_[i].KodInf.Kod;
      const int type = firstOf(words_[i]).OmTip;
      const bool passedOver = type1 ? (code == codes::kAdjective ||
                                       KodBashlayir(code, codes::kNonFiniteVerbForms) ||
                                       code == codes::kNumber || type == codes::kTypePastParticiple ||
                                       isDeterminer(words_[i]))
                                    : code == codes::kPlainAdverb;
      if (passedOver) continue;
      const bool refuses = type1 ? (code == codes::kNoun || type == 1) : (code == codes::kVerb || type == 1);
      if (!refuses) return false;
      WriteLog(u"     " + AnsiToWide(comb.FieldValue(kCombText)) + wide(" birləşməsi silindi"));
      return true;
    }
    return false;
  }

  // A combination that ends in "on" before a day or a month leaves "on" to the time
  // after it: "work on Saturdays" is "şənbə günləri işlə", not "üzərində işlə".
  bool endsBeforeADay(std::size_t e) const {
    if (e + 1 >= words_.size() || asciiLower(words_[e].Metn) != "on") return false;
    const TSoz& next = words_[e + 1];
    if (next.Oxunushlar.empty() || !Tapilir(firstOf(next).Kateqoriyalar, codes::kCatTime)) return false;
    WriteLog(u"     " + AnsiToWide(words_[e].Metn) + wide(" günün adından əvvəl birləşməyə girmir"));
    return true;
  }

  // Validates the run and merges it into its first word.
  bool SozBirleshmesiniQur(Window& w, int set, int n, int k) {
    vrn::TCommonTable& comb = *combinationsOf(set);
    const std::string context = comb.FieldValue(kCombContext);
    if (context == "1" || context == "2") {
      if (!contextTypes_ || refusedByContext(w, context, comb)) {
        w.rejected = true;
        return false;
      }
    }
    const std::size_t s = static_cast<std::size_t>(w.start);
    const std::size_t e = s + static_cast<std::size_t>(w.length) - 1;
    if (endsBeforeADay(e)) {
      w.rejected = true;
      return false;
    }
    if (words_[s].Oxunushlar.empty() || MarksInsideRun(words_, static_cast<int>(s), static_cast<int>(e))) {
      w.rejected = true;
      return false;
    }
    repeat_ = true;
    const std::string oldLookup = words_[s].Oxunushlar[0].EnMetn;
    const bool hadFtb = Tapilir(words_[s].Oxunushlar[0].Teqler, codes::kTagBareVerbBlocked);
    const bool hadKec = Tapilir(words_[s].Oxunushlar[0].Teqler, codes::kTagIrregularPast);
    const OwnPast ownPast = n == 0 ? ownPastOf(words_[s].Oxunushlar[0]) : OwnPast{};
    TSoz kept;
    Menimset_TSoz(kept, words_[s]);
    const TSoz_SB last = firstOf(words_[e]);

    TSoz& word = words_[s];
    rewriteFirstWord(word, w, set, comb, oldLookup, last);
    if (!SozBirleshmeKodunuYaz(word, 0, word.Oxunushlar[0].Nomre, "")) {
      repeat_ = false;
      Menimset_TSoz(words_[s], kept);
      w.rejected = true;
      return false;
    }
    for (std::size_t i = s; i <= e; ++i) consumed_[i] = true;
    for (std::size_t i = s + 1; i <= e; ++i) words_[i].NeticeMetni = "#";

    TSoz_SB& merged = words_[s].Oxunushlar[0];
    if (hadKec) appendTrimmed(merged.Teqler, codes::kTagIrregularPast);
    if (beForms_ && hadFtb) {
      const std::string beCode = ToBeKodu(oldLookup);
      if (!beCode.empty())
        appendTrimmed(merged.Teqler, beCode);
      else
        WriteLog(wide("XƏBƏRDARLIQ! to be-nin tipi tapılmadı! (") + AnsiToWide(merged.EnMetn) + u" - " +
                 AnsiToWide(oldLookup) + u")");
    }
    const bool endsWithPreposition = KodBashlayir(last.KodInf.Kod, codes::kPrepositionClass);
    if (endsWithPreposition) appendTrimmed(merged.Teqler, codes::kTagSso);
    merged.EnShekilchiler.clear();
    if (n > 0) applyEnding(words_[s], w.form(k).Kok, n);
    fillCodeRows(words_[s], set, endsWithPreposition, ownPast);
    settleHomonymType(merged);
    return true;
  }

  // The run's first word becomes the combination word: its first reading takes the
  // run's texts, the combination's entry and type, and the marks of the run's end.
  void rewriteFirstWord(TSoz& word, const Window& w, int set, const vrn::TCommonTable& comb,
                        const std::string& oldLookup, const TSoz_SB& last) const {
    const std::size_t s = static_cast<std::size_t>(w.start);
    TSoz_SB& r = word.Oxunushlar[0];
    r.EnMetn = w.text;
    r.Kok = r.EnMetn;
    for (std::size_t i = s + 1; i < s + static_cast<std::size_t>(w.length); ++i)
      r.Metn += " " + firstOf(words_[i]).Metn;
    r.Metn3 = r.EnMetn;
    if (!r.Kok2.empty()) {
      std::string spelled = w.text;
      replaceFirst(spelled, oldLookup, r.Kok2);
      r.Kok2 = spelled;
    }
    word.Metn = w.text;
    r.DestIndeksi = set;
    r.OmTip = vrn::wholeNumberOf(comb.FieldValue(kCombHomonymType));
    r.Nomre = vrn::wholeNumberOf(comb.FieldValue(kCombId));
    word.GirishNomresi = r.Nomre;
    r.Durgu = last.Durgu;
    r.QrfInf.Metn1 = last.QrfInf.Metn1;
    r.QrfInf.Sarghi.BaglayanMoterize = last.QrfInf.Sarghi.BaglayanMoterize;
    r.QrfInf.Sarghi.ArxaMetn = PassagesOfRun(words_, static_cast<int>(s), static_cast<int>(s) + w.length - 1);
    r.QrfInf.Dirnaq.BaglayanDirnaq = last.QrfInf.Dirnaq.BaglayanDirnaq;
    r.QrfInf.Reg = rNamelum;
  }

  // The ending cut from the run gives the merged word its class and suffix.
  static void applyEnding(TSoz& word, const std::string& matchForm, int n) {
    TSoz_SB& r = word.Oxunushlar[0];
    const SuffixRow row = FindSuffixRow(vrn::LowerCaseAz(lastChars(matchForm, static_cast<std::size_t>(n))));
    if (!row.present) return;
    const std::string tail = row.classCode.size() > 3 ? row.classCode.substr(3) : std::string();
    r.KodInf.Kod = r.KodInf.Kod.substr(0, 3) + tail;
    if (r.KodInf.Kod == codes::kVerbWith006) r.KodInf.Kod = codes::kVerbClass;
    word.KodInf.Kod = r.KodInf.Kod;
    if (r.OmTip == 0) r.EnShekilchiler.push_back(TShekEn{row.suffixCode, static_cast<std::uint8_t>(row.keepsClass)});
    if (r.KodInf.Kod.substr(0, 3) == row.typeClearingPrefix) r.OmTip = 0;
    if (r.OmTip == 0 && !row.keepsClass) {
      word.KodInf.Kod = row.classCode;
      r.KodInf.Kod = word.KodInf.Kod;
    }
  }

  // A verb form that is its own past ("put", "cut", "set"): the tags its present row
  // has and its past row lacks, and the other way round. Not found when the reading
  // has no such pair of rows.
  struct OwnPast {
    bool found = false;
    std::vector<std::string> presentOnly;
    std::vector<std::string> pastOnly;
  };

  static OwnPast ownPastOf(const TSoz_SB& r) {
    const TKodSetri* present = nullptr;
    const TKodSetri* past = nullptr;
    for (const TKodSetri& row : r.KodSetirleri) {
      if (row.Sutun1 == codes::kVerb && present == nullptr) present = &row;
      if (row.Sutun1 == codes::kPastParticiple && past == nullptr) past = &row;
    }
    OwnPast result;
    if (present == nullptr || past == nullptr) return result;
    result.found = true;
    const std::vector<std::string> presentTags = blankSeparated(present->Sutun2);
    const std::vector<std::string> pastTags = blankSeparated(past->Sutun2);
    for (const std::string& tag : presentTags)
      if (std::find(pastTags.begin(), pastTags.end(), tag) == pastTags.end()) result.presentOnly.push_back(tag);
    for (const std::string& tag : pastTags)
      if (std::find(presentTags.begin(), presentTags.end(), tag) == presentTags.end()) result.pastOnly.push_back(tag);
    return result;
  }

  static std::vector<std::string> blankSeparated(std::string_view text) {
    std::vector<std::string> items;
    std::size_t i = 0;
    while (i < text.size()) {
      const std::size_t end = std::min(text.find(' ', i), text.size());
      if (end > i) items.emplace_back(text.substr(i, end - i));
      i = end + 1;
    }
    return items;
  }

  // The past row of a combination whose verb is its own past: its verb row with the
  // verb's past tags in place of its present ones ("He put down the book": the homonym
  // rules choose the past as they do for "put" alone).
  static TKodSetri pastRowOf(const TKodSetri& verbRow, const OwnPast& ownPast) {
    TKodSetri row = verbRow;
    row.Sutun1 = codes::kPastParticiple;
    std::string tags;
    for (const std::string& tag : blankSeparated(verbRow.Sutun2))
      if (std::find(ownPast.presentOnly.begin(), ownPast.presentOnly.end(), tag) == ownPast.presentOnly.end())
        appendTrimmed(tags, tag);
    for (const std::string& tag : ownPast.pastOnly) appendTrimmed(tags, tag);
    row.Sutun2 = tags;
    return row;
  }

  // The merged reading's code rows, joined columns, class bits and homonym type.
  static void fillCodeRows(TSoz& word, int set, bool endsWithPreposition, const OwnPast& ownPast) {
    TSoz_SB& r = word.Oxunushlar[0];
    vrn::TCommonTable& table = *combinationCodesOf(set);
    const std::string key = decimal(r.Nomre);
    if (!table.LocateIn(kRowComb, key)) return;
    r.KodSetirleri.clear();
    std::string bits(25, '0');
    std::string col3;
    std::string col4;
    while (!table.Eof() && vrn::wholeNumberOf(table.FieldValue(kRowComb)) == r.Nomre) {
      TKodSetri row;
      row.SetirNomresi = vrn::wholeNumberOf(table.FieldValue(kRowNumber));
      row.Sutun1 = table.FieldValue(kRowCode);
      row.Sutun2 = table.FieldValue(kRowTags);
      row.Sutun3 = table.FieldValue(kRowCategories);
      row.Ceki = floatOf(table.FieldValue(kRowWeight));
      r.KodSetirleri.push_back(row);
      KodSinfiniQoy(row.Sutun1, bits);
      appendTrimmed(col3, row.Sutun2);
      appendTrimmed(col4, row.Sutun3);
      table.Next();
    }
    if (ownPast.found && r.OmTip == 0) {
      const auto verbRow = std::find_if(r.KodSetirleri.begin(), r.KodSetirleri.end(),
                                        [](const TKodSetri& row) { return row.Sutun1 == codes::kVerb; });
      const bool hasPast = std::any_of(r.KodSetirleri.begin(), r.KodSetirleri.end(),
                                       [](const TKodSetri& row) { return row.Sutun1 == codes::kPastParticiple; });
      if (verbRow != r.KodSetirleri.end() && !hasPast) {
        const TKodSetri past = pastRowOf(*verbRow, ownPast);
        r.KodSetirleri.push_back(past);
        KodSinfiniQoy(past.Sutun1, bits);
        appendTrimmed(col3, past.Sutun2);
        appendTrimmed(col4, past.Sutun3);
      }
    }
    if (r.OmTip == codes::kTypeAdverbRetry && !Tapilir(r.Kateqoriyalar, codes::kCatIzm))
      appendTrimmed(r.Kateqoriyalar, codes::kCatIzm);
    if (endsWithPreposition) appendTrimmed(col3, codes::kTagSso);
    r.KodInf.KodSutunlari1 = col3;
    r.KodInf.KodSutunlari2 = col4;
    if (r.OmTip != 0) return;
    r.KodInf.SinifSetri = bits;
    if (KodSinfiSayi(bits) <= 1) return;
    if (tblOmTipler.LocateIn(1, bits)) {
      r.OmTip = vrn::wholeNumberOf(tblOmTipler.FieldValue(0));
    } else {
      r.OmTip = 0;
      WriteLog(wide("XƏBƏRDARLIQ! ") + AnsiToWide(r.EnMetn) + wide(" sözünün omonimlik tipi tapılmadı"));
    }
  }

  static void settleHomonymType(TSoz_SB& r) {
    if (r.OmTip >= 200) {
      r.KodInf.SinifSetri = OmTipAdi(r.OmTip);
      return;
    }
    if (r.KodInf.Kod == codes::kIngForm) {
      r.OmTip = codes::kTypeIngForm;
      r.KodInf.SinifSetri = OmTipAdi(r.OmTip);
    } else if (r.KodInf.Kod == codes::kPastParticiple && !Tapilir(r.Teqler, codes::kTagIrregularPast)) {
      r.OmTip = codes::kTypePastParticiple;
      r.KodInf.SinifSetri = OmTipAdi(r.OmTip);
    }
  }

  TCumle& words_;
  bool beForms_;
  bool contextTypes_;
  bool repeat_ = false;
  std::vector<bool> consumed_;
  std::unordered_map<std::string, std::pair<bool, SuffixRow>> suffixRows_;
  std::vector<FirstWordChances> chances_;
};

// Exchanges words a and b, leaving the graphematic record and the trailing
// punctuation of their last readings where they stood.
void exchangeKeepingMarks(TCumle& words, std::size_t a, std::size_t b) {
  std::swap(words[a], words[b]);
  if (words[a].Oxunushlar.empty() || words[b].Oxunushlar.empty()) return;
  TSoz_SB& ra = words[a].Oxunushlar.back();
  TSoz_SB& rb = words[b].Oxunushlar.back();
  std::swap(ra.QrfInf, rb.QrfInf);
  std::swap(ra.Durgu, rb.Durgu);
}

// Splits word i at character p (0-based); the character at p goes.
void splitAt(TCumle& words, std::size_t i, std::size_t p) {
  TSoz& word = words[i];
  const std::string rest = word.Metn.substr(p + 1);
  word.Metn = word.Metn.substr(0, p);
  if (word.Oxunushlar.empty()) word.Oxunushlar.resize(1);
  TSoz_SB& r = word.Oxunushlar[0];
  r.Metn = r.EnMetn = r.Kok = word.Metn;

  TSoz added;
  added.Metn = rest;
  added.Nomre = NextSerial();
  TSoz_SB ar;
  ar.ID = added.Nomre;
  ar.EnMetn = ar.Kok = rest;
  if (!r.QrfInf.Dirnaq.AchanDirnaq.empty() && !r.QrfInf.Dirnaq.BaglayanDirnaq.empty())
    ar.QrfInf.Dirnaq.BaglayanDirnaq = std::exchange(r.QrfInf.Dirnaq.BaglayanDirnaq, std::string());
  if (!r.Durgu.empty()) {
    ar.Durgu = std::exchange(r.Durgu, std::string());
    ar.QrfInf.Metn1 = std::exchange(r.QrfInf.Metn1, std::string());
  }
  added.Oxunushlar.push_back(ar);
  MorfolojiTehlil(word);
  MorfolojiTehlil(added);
  InsertWord(words, added, static_cast<int>(i) + 1);
}

// Combination `text` of the found set has a verb row tagged "fts" and no row tagged
// "fek".
bool isSplittableVerbCombination(int set) {
  vrn::TCommonTable* codeTable = combinationCodesOf(set);
  if (codeTable == nullptr) return false;
  vrn::TCommonTable& table = *codeTable;
  const std::string id = combinationsOf(set)->FieldValue(kCombId);
  bool verbRow = false;
  for (const int rec : rowsOfCombination(table, id)) {
    const std::string_view tags = table.cellView(kRowTags, rec);
    if (Tapilir(tags, codes::kTagFek)) return false;
    if (KodBashlayir(table.cellView(kRowCode, rec), codes::kVerb) && Tapilir(tags, "fts")) verbRow = true;
  }
  return verbRow;
}

// The verb's form as its combinations are written: an irregular form's dictionary
// spelling is its lemma with "ed" ("took": "takeed"), so "took ... off" finds "take off".
std::string verbLemma(const TSoz_SB& verb) {
  const std::string& spelling = verb.Kok2;
  if (spelling.size() > 2 && spelling.ends_with("ed")) return spelling.substr(0, spelling.size() - 2);
  return verb.EnMetn;
}

// Word w (when there is one) begins a noun phrase: an article (no word of its own yet),
// a noun, a pronoun, a possessive determiner or a numeral.
bool opensNounPhrase(const TCumle& words, int w) {
  if (w < 0 || static_cast<std::size_t>(w) >= words.size()) return false;
  const TSoz& word = words[static_cast<std::size_t>(w)];
  const std::string& code = word.KodInf.Kod;
  if (codes::isNotFound(code)) {
    const std::string text = asciiLower(word.Metn);
    return text == "a" || text == "an" || text == "the";
  }
  return KodBashlayir(code, codes::kNounClass) || KodBashlayir(code, codes::kPronounClass) ||
         KodBashlayir(code, codes::kNumeralClass);
}

// One move of the object pass; false when no verb and particle qualify.
bool moveParticleToVerb(TCumle& words) {
  const int n = static_cast<int>(words.size());
  for (int v = n - 3; v >= 0; --v) {
    const TSoz& verb = words[static_cast<std::size_t>(v)];
    if (!KodBashlayir(verb.KodInf.Kod, codes::kVerb) || !Tapilir(firstOf(verb).Teqler, "fts")) continue;
    for (int j = v + 2; j < n; ++j) {
      bool punctuated = false;
      for (int i = v; i < j; ++i) punctuated = punctuated || !lastOf(words[static_cast<std::size_t>(i)]).Durgu.empty();
      if (punctuated) break;  // every later j has the same word in between
      const std::string text = verbLemma(firstOf(verb)) + " " + firstOf(words[static_cast<std::size_t>(j)]).EnMetn;
      int set = -1;
      if (!SozBirleshmesiLugetdeVar(text, set) || asciiLower(lastChars(text, 3)) == " of") continue;
      if (!isSplittableVerbCombination(set)) continue;
      // A particle with a noun phrase after it is a preposition of its own ("put the
      // cup on the table"), no part of the verb; past a comma after the particle the
      // next clause begins ("When he woke me up, I ..."), which opens no phrase of it.
      if (lastOf(words[static_cast<std::size_t>(j)]).Durgu.empty() && opensNounPhrase(words, j + 1)) continue;
      const int between = j - v - 1;
      if (between < 1 || between > 2) continue;
      bool object = false;
      for (int i = v + 1; i < j; ++i) {
        const std::string& code = words[static_cast<std::size_t>(i)].KodInf.Kod;
        object = object || KodBashlayir(code, codes::kNounClass) || KodBashlayir(code, codes::kPronounClass);
      }
      if (!object) continue;
      TSoz particle = words[static_cast<std::size_t>(j)];
      words.erase(words.begin() + j);
      words.insert(words.begin() + v + 1, std::move(particle));
      const std::size_t at = static_cast<std::size_t>(v + 1);
      const std::size_t from = static_cast<std::size_t>(j);
      if (!words[at].Oxunushlar.empty() && !words[from].Oxunushlar.empty()) {
        std::swap(words[at].Oxunushlar.back().QrfInf, words[from].Oxunushlar.back().QrfInf);
        std::swap(words[at].Oxunushlar.back().Durgu, words[from].Oxunushlar.back().Durgu);
      }
      for (int i = v + 2; i <= j; ++i)
        for (TSoz_SB& r : words[static_cast<std::size_t>(i)].Oxunushlar) r.Teqler += " atm";
      return true;
    }
  }
  return false;
}

}  // namespace

bool SozBirleshmesiLugetdeVar(std::string_view text, int& set) {
  // Text already in lower case is looked up once.
  const bool hasUpper = std::any_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
  const std::string lower = hasUpper ? asciiLower(text) : std::string();
  for (std::size_t s = 0; s < EnAzDictionarySets.size(); ++s) {
    vrn::TCommonTable* comb = EnAzDictionarySets[s].Combinations;
    if (comb == nullptr) continue;
    if (locateCombinationText(*comb, text) || (hasUpper && locateCombinationText(*comb, lower))) {
      set = static_cast<int>(s);
      return true;
    }
  }
  return false;
}

bool ShekilchiCedveldeVar(std::string_view text, SuffixRow& row) {
  const std::string ending = vrn::LowerCaseAz(vrn::Trim(text));
  if (ending.empty()) {
    row = SuffixRow{};
    return true;
  }
  row = FindSuffixRow(ending);
  return row.present;
}

bool SozBirleshmeniYoxla(std::string_view text, std::string_view ending, const SuffixRow& suffix,
                         int& set, int k) {
  const std::string trimmed = vrn::Trim(text);
  if (trimmed.empty()) return false;
  bool found = SozBirleshmesiLugetdeVar(trimmed, set);
  // Quotes and brackets around the run: the opening one always, the closing one
  // only when no ending was cut from the run's last word.
  const std::array<std::pair<char, char>, 4> wrappers = {
      std::pair{'"', '"'}, std::pair{'\'', '\''}, std::pair{'(', ')'}, std::pair{'[', ']'}};
  for (const auto& [open, close] : wrappers) {
    if (found) break;
    std::string_view t = trimmed;
    if (!t.empty() && t.front() == open) t.remove_prefix(1);
    const bool dropsClose = open == '"' || open == '\'' ? ending.empty() : true;
    if (dropsClose && !t.empty() && t.back() == close) t.remove_suffix(1);
    // The unwrapped text was looked up already.
    if (t.size() == trimmed.size()) continue;
    found = !t.empty() && SozBirleshmesiLugetdeVar(t, set);
  }
  if (!found) return false;
  const vrn::TCommonTable& comb = *combinationsOf(set);
  // A combination ending in the pronoun "I" takes no -s.
  const std::string combText = comb.FieldValue(kCombText);
  if (combText.size() >= 2 && combText.compare(combText.size() - 2, 2, " I") == 0 && ending == "s")
    return false;
  if (ending.empty()) return true;
  const std::string prefix = classPrefixOfEnding(ending, suffix, k);
  vrn::TCommonTable* codeTable = combinationCodesOf(set);
  return codeTable != nullptr && codeRowWithPrefix(*codeTable, comb.FieldValue(kCombId), prefix) >= 0;
}

std::string ToBeKodu(std::string_view group) {
  static constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kBeForms = {{
      {"be", "be0"},
      {"am", "be1"},
      {"is", "be1"},
      {"are", "be1"},
      {"was", "be2"},
      {"were", "be2"},
      {"has beed", "be3"},
      {"have beed", "be3"},
      {"haveed beed", "be2"},
      {"will be", "be4"},
      {"shall be", "be4"},
      {"would be", "be5"},
      {"should be", "be5"},
      {"would have beed", "b6"},
  }};
  std::string g(group);
  std::string negation;
  const std::string padded = " " + g + " ";
  if (const std::size_t at = padded.find(" not "); at != std::string::npos) {
    g = vrn::Trim(padded.substr(0, at) + " " + padded.substr(at + 5));
    negation = " ink";
  }
  for (const auto& [form, code] : kBeForms)
    if (g == form) return vrn::Trim(std::string(code) + negation);
  return {};
}

void SozBirleshmeleriniBirleshdir(TCumle_2& sentence, bool beForms, bool contextTypes) {
  try {
    WindowPass(sentence.Sozler, beForms, contextTypes).run();
  } catch (const std::exception& e) {
    WriteLog(wide("SƏHV! Söz birləşmələrinin tapılması {") + AnsiToWide(e.what()) + u"}");
  }
}

bool DefisliSozBirleshmeleri(TCumle_2& sentence) {
  TCumle& words = sentence.Sozler;
  const std::size_t n = words.size();
  bool changed = false;
  for (std::size_t i = 0; i < n && i < words.size(); ++i) {
    TSoz& word = words[i];
    if (!codes::isNotFound(word.KodInf.Kod)) continue;
    std::string joined = word.Metn;
    std::erase(joined, '-');
    int set = -1;
    if (SozuLugetdeTap(joined, set)) continue;
    const std::size_t p = word.Metn.find('-');
    if (p == std::string::npos || p + 1 == word.Metn.size()) continue;
    std::string spaced = word.Metn;
    std::replace(spaced.begin(), spaced.end(), '-', ' ');
    bool split = false;
    if (SozBirleshmesiLugetdeVar(spaced, set)) {
      word.Metn = spaced;
      split = true;
    }
    for (std::size_t m = 1; !split && m <= p + 1; ++m) {
      const std::string ending = spaced.substr(spaced.size() - m);
      const std::string stem = spaced.substr(0, spaced.size() - m);
      const SuffixRow row = FindSuffixRow(vrn::LowerCaseAz(ending));
      split = row.present && SozBirleshmeniYoxla(stem, ending, row, set, -1);
    }
    if (!split) continue;
    splitAt(words, i, p);
    changed = true;
  }
  return changed;
}

bool ArasinaZerfGirenFeliBirleshme(TCumle_2& sentence) {
  TCumle& words = sentence.Sozler;
  // Two adverbs side by side could trade places for ever; a sentence needs no more
  // exchanges than it has pairs of words.
  const std::size_t maxScans = words.size() * words.size() + 1;
  bool any = false;
  for (std::size_t scan = 0; scan < maxScans; ++scan) {
    bool changed = false;
    for (std::size_t i = 1; i + 1 < words.size(); ++i) {
      if (!KodBashlayir(words[i].KodInf.Kod, codes::kAdverbClass)) continue;
      const std::string text = firstOf(words[i - 1]).Kok + " " + firstOf(words[i + 1]).Kok;
      TSoz probe;
      probe.Oxunushlar.resize(1);
      probe.Oxunushlar[0].EnMetn = text;
      if (!SozBirleshmesiniTap(probe, 0, text, "") || !codes::isVerb(probe.KodInf.Kod)) continue;
      exchangeKeepingMarks(words, i - 1, i);
      changed = true;
      break;
    }
    if (!changed) break;
    any = true;
  }
  return any;
}

bool ArasinaTamamliqGirenFeliBirleshme(TCumle_2& sentence) {
  bool any = false;
  try {
    // Each move brings one particle next to its verb; more moves than words means the
    // particles are chasing each other.
    const std::size_t maxMoves = sentence.Sozler.size() + 1;
    for (std::size_t move = 0; move < maxMoves && moveParticleToVerb(sentence.Sozler); ++move) any = true;
  } catch (const std::exception& e) {
    WriteLog(wide("SƏHV! ArasınaTamamlıqGirənFeliBirləşmə() {") + AnsiToWide(e.what()) + u"}");
  }
  return any;
}

void SozBirleshmeleri(TCumle_2& sentence) {
  SozBirleshmeleriniBirleshdir(sentence, false, false);
  SozBirleshmeleriniBirleshdir(sentence, false, true);
  SozBirleshmeleriniBirleshdir(sentence, true, true);
  const auto twoMorePasses = [&sentence] {
    SozBirleshmeleriniBirleshdir(sentence, false, true);
    SozBirleshmeleriniBirleshdir(sentence, true, true);
  };
  if (DefisliSozBirleshmeleri(sentence)) twoMorePasses();
  if (ArasinaZerfGirenFeliBirleshme(sentence)) twoMorePasses();
  if (ArasinaTamamliqGirenFeliBirleshme(sentence)) twoMorePasses();
}

namespace {

// A code row the merge gave the combination beside its table's rows (the past of a
// verb that is its own past): the reading takes its code and tags.
bool writeOwnCodeRow(TSoz& word, TSoz_SB& reading, const std::string& code) {
  const auto row = std::find_if(reading.KodSetirleri.begin(), reading.KodSetirleri.end(),
                                [&](const TKodSetri& own) { return KodBashlayir(own.Sutun1, code); });
  if (row == reading.KodSetirleri.end()) return false;
  reading.KodInf.KodId = row->SetirNomresi;
  reading.KodInf.Kod = row->Sutun1;
  reading.Teqler = row->Sutun2;
  reading.Kateqoriyalar = row->Sutun3;
  word.KodInf = reading.KodInf;
  reading.Nov = 1;
  return true;
}

}  // namespace

bool SozBirleshmeKodunuYaz(TSoz& word, int r, int entry, const std::string& code) {
  if (r < 0 || static_cast<std::size_t>(r) >= word.Oxunushlar.size()) return false;
  TSoz_SB& reading = word.Oxunushlar[static_cast<std::size_t>(r)];
  vrn::TCommonTable* table = combinationCodesOf(reading.DestIndeksi);
  if (table == nullptr || table->RecordCount == 0) return false;
  const std::string key = decimal(entry);
  if (!table->LocateIn(kRowComb, key)) return false;
  int rec = table->Current;
  if (!code.empty()) {
    rec = codeRowWithPrefix(*table, key, code);
    if (rec < 0) return writeOwnCodeRow(word, reading, code);
  }
  reading.KodInf.KodId = vrn::wholeNumberOf(table->cellView(kRowNumber, rec));
  std::string kod(table->cellView(kRowCode, rec));
  if (kod == codes::kNounSubclass101) kod = codes::kNoun;
  if (kod == codes::kAdjectiveSubclass101) kod = codes::kAdjective;
  reading.KodInf.Kod = kod;
  reading.Teqler = table->cellView(kRowTags, rec);
  reading.Kateqoriyalar = table->cellView(kRowCategories, rec);
  word.KodInf = reading.KodInf;
  word.Metn3 = reading.ElaveMetn5;
  word.Bayraq3 = reading.Bayraq3;
  word.ShexsMetni = reading.ShexsMetni;
  reading.Nov = 1;
  return true;
}

bool SozBirleshmesiniTap(TSoz& word, int r, const std::string& text, const std::string& code) {
  if (r < 0 || static_cast<std::size_t>(r) >= word.Oxunushlar.size()) return false;
  int set = -1;
  if (!SozBirleshmeniYoxla(text, "", SuffixRow{}, set, -1)) return false;
  word.Oxunushlar[static_cast<std::size_t>(r)].DestIndeksi = set;
  const int id = vrn::wholeNumberOf(combinationsOf(set)->FieldValue(kCombId));
  return SozBirleshmeKodunuYaz(word, r, id, code);
}

}  // namespace enaz
