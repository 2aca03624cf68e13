// Numbers written as several words joined into one slot ("2 milyon 300 min"), and
// counts of repetitions, alone or per period, turned into English frequencies.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"

#include <string>

namespace azen::passes {

namespace {

bool isNumber(const ClauseView& c, int i) { return c.codes(i) == codes::kNumberClass; }
// Compared in small letters: the word may open the sentence ("Həftədə üç dəfə ...").
bool wordIn(const ClauseView& c, int i, const lists::WordList& list) { return list.has(AzEnLowerCase(c.word(i))); }

std::string thousandWord() { return std::string(lists::ThousandWord.entry()); }
std::string hundredWord() { return std::string(lists::HundredWord.entry()); }

// The word forms of slots first..last joined by blanks (8-bit); the same of English.
std::string wordsOf(const ClauseView& c, int first, int last) {
  std::string out;
  for (int k = first; k <= last; ++k) out += (k > first ? " " : "") + c.word(k);
  return out;
}
std::u16string englishOf(const ClauseView& c, int first, int last) {
  std::u16string out;
  for (int k = first; k <= last; ++k) out += (k > first ? u" " : u"") + c.en(k);
  return out;
}

// Slots first..last become the one slot `into` (one of them) with the given word
// form and English, coded as a number; the others are cleared and removed at once.
void joinNumber(ClauseView& c, int first, int last, int into, const std::string& words,
                const std::u16string& english) {
  c.setWord(into, words);
  c.setEn(into, english);
  c.setCodes(into, codes::kNumberClass);
  // A joined number is read: the homonym mark of its word ("min" ride) goes with it.
  c.clearMark(into);
  for (int k = first; k <= last; ++k)
    if (k != into) c.clear(k);
  c.compact();
}
void joinTwo(ClauseView& c, int i) {
  joinNumber(c, i, i + 1, i, wordsOf(c, i, i + 1), englishOf(c, i, i + 1));
}

// A group word between two numbers ("2 milyard 300 milyon [5 min]"). A group word
// with no number after it joins the number before it alone; once the group is
// joined, the words after it are left to the next steps.
void groupWords(ClauseView& c, int i) {
  if (!wordIn(c, i + 1, lists::NumberGroupWordsA)) return;
  if (isNumber(c, i + 2) && wordIn(c, i + 3, lists::NumberGroupWordsB)) {
    if (isNumber(c, i + 4) && wordIn(c, i + 5, lists::ThousandWord))
      joinNumber(c, i, i + 5, i + 5, wordsOf(c, i, i + 4) + " " + thousandWord(),
                 englishOf(c, i, i + 4) + u" thousand ");
    else
      joinNumber(c, i, i + 3, i + 3, wordsOf(c, i, i + 3), englishOf(c, i, i + 3));
    return;
  }
  if (!isNumber(c, i + 2)) joinTwo(c, i);
}

// A lead word before a number of hundreds or thousands ("2 milyon 300 min 5 yüz").
void leadWords(ClauseView& c, int i) {
  if (!wordIn(c, i + 1, lists::HundredLeadWords)) return;
  bool joined = false;
  if (isNumber(c, i + 2) && wordIn(c, i + 3, lists::HundredWord)) {
    joinNumber(c, i, i + 3, i + 3, wordsOf(c, i, i + 2) + " " + hundredWord() + " ",
               englishOf(c, i, i + 2) + u" hundred");
    joined = true;
  }
  if (isNumber(c, i + 2) && wordIn(c, i + 3, lists::ThousandWord)) {
    if (isNumber(c, i + 4) && wordIn(c, i + 5, lists::HundredWord)) {
      joinNumber(c, i, i + 5, i + 5,
                 wordsOf(c, i, i + 2) + " " + thousandWord() + " " + c.word(i + 4) + " " +
                     hundredWord() + " ",
                 englishOf(c, i, i + 2) + u" thousand " + c.en(i + 4) + u" hundred ");
      c.setFlags(i, codes::kNumberFlags);
    } else {
      joinNumber(c, i, i + 3, i + 3, wordsOf(c, i, i + 2) + " " + thousandWord(),
                 englishOf(c, i, i + 2) + u" thousand");
    }
    return;
  }
  // A lead word alone joins the number before it; once a hundred is joined, the word
  // after the group is no part of it.
  if (joined || (isNumber(c, i + 2) && c.punct(i + 1).empty())) return;
  joinTwo(c, i);
}

// A number before the thousand word, with or without hundreds after it.
void thousands(ClauseView& c, int i) {
  if (!wordIn(c, i + 1, lists::ThousandWord)) return;
  if (isNumber(c, i + 2) && wordIn(c, i + 3, lists::HundredWord)) {
    joinNumber(c, i, i + 3, i + 3,
               c.word(i) + " " + thousandWord() + " " + c.word(i + 2) + " " + hundredWord(),
               c.en(i) + u" thousand " + c.en(i + 2) + u" hundred");
    return;
  }
  joinNumber(c, i, i + 1, i + 1, c.word(i) + " " + thousandWord(), c.en(i) + u" thousand");
}

// A number before the hundred word: the hundred word's slot takes the number's English.
void hundreds(ClauseView& c, int i) {
  if (!wordIn(c, i + 1, lists::HundredWord)) return;
  c.setEn(i + 1, c.en(i) + u" hundred");
  c.setCodes(i + 1, codes::kNumberClass);
  c.clear(i);
  c.compact();
}

bool isOne(const ClauseView& c, int i) {
  const std::string w = c.word(i);
  return w == "1" || lists::OneWord.has(w);
}

std::u16string pluralOf(const ClauseView& c, int i) {
  std::string plural;
  EnPlural(NarrowView(c.en(i)), c.codes(i), plural);
  return WidenView(plural);
}

void fold(ClauseView& c, int into, std::u16string english, std::string_view code,
          std::initializer_list<int> cleared) {
  c.setEn(into, std::move(english));
  c.setCodes(into, code);
  for (int k : cleared) c.clear(k);
  c.compact();
}

// ---- numbers spelled in several words ----

// The 1-based place of `word` among the blank-separated entries of `list`; 0 when it
// is none of them.
int placeInList(std::string_view list, std::string_view word) {
  int place = 0;
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(' ', start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start) {
      ++place;
      if (list.substr(start, end - start) == word) return place;
    }
    start = end + 1;
  }
  return 0;
}

// A number word's kind and value: a unit (1-9), a ten (10-90), the hundred, or a power
// of a thousand.
struct SpelledWord {
  enum Kind { None, Unit, Ten, Hundred, Power } kind = None;
  unsigned long long value = 0;
};

SpelledWord spelledWord(const ClauseView& c, int i) {
  const std::string stem = AzEnLowerCase(c.stem(i));
  const bool numberClass = kit::classOf(c.codes(i)) == codes::kNumberClass;
  if (numberClass) {
    if (const int u = placeInList(lists::kUnitNumberWordsText.view(), stem); u > 0)
      return {SpelledWord::Unit, static_cast<unsigned long long>(u)};
    if (const int t = placeInList(lists::kTenNumberWordsText.view(), stem); t > 0)
      return {SpelledWord::Ten, static_cast<unsigned long long>(t) * 10};
    if (lists::HundredWord.has(stem)) return {SpelledWord::Hundred, 100};
  }
  // "min" is also a verb; bare after a number it is the thousand.
  if (const int p = placeInList(lists::kPowerNumberWordsText.view(), stem);
      p > 0 && (numberClass || c.suffixCodes(i).empty())) {
    unsigned long long power = 1;
    for (int k = 0; k < p; ++k) power *= 1000;
    return {SpelledWord::Power, power};
  }
  return {};
}

// The value of a run of number words read in order: units after tens, tens after
// the hundred, the hundred after its units, each power after the group it counts and
// below the power before it. `add` takes the next word and says whether it fits.
class SpelledValue {
public:
  bool add(const SpelledWord& w) {
    switch (w.kind) {
      case SpelledWord::Unit:
        if (small_ % 10 != 0) return false;
        small_ += w.value;
        return true;
      case SpelledWord::Ten:
        if (small_ != 0) return false;
        small_ = w.value;
        return true;
      case SpelledWord::Hundred:
        if (hundreds_ != 0 || small_ >= 10) return false;
        hundreds_ = (small_ == 0 ? 1 : small_) * 100;
        small_ = 0;
        return true;
      case SpelledWord::Power: {
        if (lastPower_ != 0 && w.value >= lastPower_) return false;
        const unsigned long long group = hundreds_ + small_;
        total_ += (group == 0 ? 1 : group) * w.value;
        lastPower_ = w.value;
        hundreds_ = small_ = 0;
        return true;
      }
      case SpelledWord::None: break;
    }
    return false;
  }
  unsigned long long value() const { return total_ + hundreds_ + small_; }

private:
  unsigned long long total_ = 0, hundreds_ = 0, small_ = 0, lastPower_ = 0;
};

// A number below a thousand in English words ("two hundred and thirty-five").
std::u16string englishBelowThousand(unsigned long long n) {
  static constexpr std::u16string_view kOnes[] = {
      u"",        u"one",     u"two",       u"three",    u"four",     u"five",    u"six",
      u"seven",   u"eight",   u"nine",      u"ten",      u"eleven",   u"twelve",  u"thirteen",
      u"fourteen", u"fifteen", u"sixteen",  u"seventeen", u"eighteen", u"nineteen"};
  static constexpr std::u16string_view kTens[] = {u"",      u"",      u"twenty",  u"thirty", u"forty",
                                                  u"fifty", u"sixty", u"seventy", u"eighty", u"ninety"};
  std::u16string out;
  if (n >= 100) out = std::u16string(kOnes[n / 100]) + u" hundred";
  const unsigned long long rest = n % 100;
  if (rest == 0) return out;
  if (!out.empty()) out += u" and ";
  if (rest < 20) return out + std::u16string(kOnes[rest]);
  out += kTens[rest / 10];
  if (rest % 10 != 0) out += u"-" + std::u16string(kOnes[rest % 10]);
  return out;
}

// A number in English words ("one thousand nine hundred and eighty-five").
std::u16string englishNumber(unsigned long long n) {
  static constexpr std::u16string_view kPowers[] = {u"", u" thousand", u" million", u" billion", u" trillion"};
  std::u16string out;
  unsigned long long scale = 1;
  int power = 0;
  while (scale <= n / 1000 && power < 4) {
    scale *= 1000;
    ++power;
  }
  for (; power >= 0; --power, scale /= 1000) {
    const unsigned long long group = (n / scale) % 1000;
    if (group == 0) continue;
    // The last group below a hundred after a higher one takes "and" (two thousand and five).
    const bool joined = !out.empty() && power == 0 && group < 100;
    if (!out.empty()) out += joined ? u" and " : u" ";
    out += englishBelowThousand(group) + std::u16string(kPowers[power]);
  }
  return out;
}

}  // namespace

// A number spelled in several words is one slot, the last word's, which keeps its
// endings: "otuz beş" thirty-five, "iki yüz on" two hundred and ten, "otuz beşinci"
// the ordinal thirty-fifth. Only the last word of the run may carry endings.
void spelledNumbers(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    SpelledValue value;
    if (!c.suffixCodes(i).empty() || !value.add(spelledWord(c, i))) continue;
    int last = i;
    while (last < c.n() && c.suffixCodes(last).empty() && c.punct(last).empty() &&
           value.add(spelledWord(c, last + 1)))
      ++last;
    if (last == i) continue;
    std::u16string english = englishNumber(value.value());
    if (c.suffixCodes(last).starts_with(codes::kOrdinal)) {
      // A year or another ordinal of thousands is written in digits, as the date rules
      // read one ("min doqquz yüz səksən beşinci ildə" in 1985).
      const std::string digits = std::to_string(value.value());
      english = value.value() >= 1000 ? u"the " + kit::ascii16(digits + std::string(kit::englishOrdinalSuffix(digits)))
                                      : EnOrdinal(english);
    }
    std::string words, stems;
    for (int k = i; k <= last; ++k) {
      words += (k > i ? " " : "") + c.word(k);
      stems += (k > i ? " " : "") + AzEnLowerCase(c.stem(k));
    }
    c.setWord(last, words);
    c.setStem(last, stems);
    c.setEn(last, english);
    c.setStemCodes(last, codes::kNumberClass);
    c.setCodes(last, std::string(codes::kNumberClass) + c.suffixCodes(last));
    c.setFlags(last, codes::kNumberFlags);
    c.clearMark(last);
    for (int k = i; k < last; ++k) c.clear(k);
    c.compact();
  }
}

void numbersInWords(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (!isNumber(c, i) || !wordIn(c, i + 1, lists::NumberLinkWords)) return false;
    groupWords(c, i);
    leadWords(c, i);
    thousands(c, i);
    hundreds(c, i);
    return true;
  });
}

namespace {

// A count of repetitions in English: "once", "twice", "three times".
std::u16string repetitions(const ClauseView& c, int number) {
  if (isOne(c, number)) return u"once";
  if (c.en(number) == u"two" || c.word(number) == "2") return u"twice";
  return c.en(number) + u" times";
}

// A count the dictionary joined into one adverb ("iki dəfə" twice).
bool joinedCount(const ClauseView& c, int i) {
  const std::string w = AzEnLowerCase(c.word(i));
  const std::size_t blank = w.rfind(' ');
  return kit::classOf(c.codes(i)) == codes::kAdverbClass && blank != std::string::npos &&
         lists::TimesWord.has(w.substr(blank + 1));
}

// The English period after "hər" at slot i ("hər il", or "hər" and "il" apart): "year";
// empty when none.
std::u16string everyPeriod(const ClauseView& c, int i) {
  const std::string w = AzEnLowerCase(c.word(i));
  const std::size_t blank = w.find(' ');
  const std::string first = w.substr(0, blank);
  const std::string period = blank == std::string::npos ? AzEnLowerCase(c.word(i + 1)) : w.substr(blank + 1);
  if (!lists::EveryWord.has(first) || !lists::PeriodNouns.has(period) || period.find(' ') != std::string::npos)
    return {};
  if (blank == std::string::npos) return c.en(i + 1);
  const kit::WordReading r = kit::analyseWord(period);
  return r.found() ? r.english : std::u16string();
}

}  // namespace

void frequencies(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (isNumber(c, i) && wordIn(c, i + 1, lists::PeriodWords)) {
      if (isOne(c, i)) c.setEn(i, u"a");
      // "bir gündə üç dəfə" three times a day; "iki gündə bir dəfə" once every two days.
      // The count may be one word of the dictionary ("bir dəfə" once, "iki dəfə" twice).
      const bool counted = isNumber(c, i + 2) && wordIn(c, i + 3, lists::TimesWord);
      if (counted || joinedCount(c, i + 2)) {
        const std::u16string period = isOne(c, i) ? IndefiniteArticle(c.en(i + 1)) + u" " + c.en(i + 1)
                                                  : u"every " + c.en(i) + u" " + pluralOf(c, i + 1);
        if (counted)
          fold(c, i + 3, repetitions(c, i + 2) + u" " + period, codes::kFoldedDateOrTime, {i + 2, i + 1, i});
        else
          fold(c, i + 2, c.en(i + 2) + u" " + period, codes::kFoldedDateOrTime, {i + 1, i});
        return false;
      }
    }
    // "hər il bir dəfə" (as the replacements write "ildə bir dəfə"), "hər gün iki dəfə":
    // once a year, twice a day; the dictionary may have joined "hər il" or the count.
    const std::u16string period = everyPeriod(c, i);
    if (!period.empty()) {
      const int at = AzEnLowerCase(c.word(i)).find(' ') == std::string::npos ? i + 1 : i;
      std::u16string a = IndefiniteArticle(period) + u" " + period;
      // A count before it ("iki ildə bir dəfə", which the replacements wrote "iki hər
      // il bir dəfə"): "once every two years".
      const int from = i > 1 && isNumber(c, i - 1) && !isOne(c, i - 1) && !c.commaAfter(i - 1) ? i - 1 : i;
      if (from < i) {
        std::string plural;
        EnPlural(NarrowView(period), codes::kNounClass, plural);
        a = u"every " + c.en(from) + u" " + WidenView(plural);
      }
      if (isNumber(c, at + 1) && wordIn(c, at + 2, lists::TimesWord)) {
        fold(c, at + 2, repetitions(c, at + 1) + u" " + a, codes::kFoldedDateOrTime, {at + 1, at, i, from});
        return false;
      }
      if (joinedCount(c, at + 1)) {
        fold(c, at + 1, c.en(at + 1) + u" " + a, codes::kFoldedDateOrTime, {at, i, from});
        return false;
      }
    }
    // A period before its count: "həftədə üç dəfə" three times a week.
    if (wordIn(c, i, lists::PeriodWords) && isNumber(c, i + 1) && wordIn(c, i + 2, lists::TimesWord)) {
      fold(c, i + 2, repetitions(c, i + 1) + u" " + IndefiniteArticle(c.en(i)) + u" " + c.en(i),
           codes::kFoldedDateOrTime, {i + 1, i});
      return false;
    }
    if (wordIn(c, i, lists::PeriodWords) && joinedCount(c, i + 1)) {
      fold(c, i + 1, c.en(i + 1) + u" " + IndefiniteArticle(c.en(i)) + u" " + c.en(i),
           codes::kFoldedDateOrTime, {i});
      return false;
    }
    if (isNumber(c, i) && wordIn(c, i + 1, lists::TimesWord))
      fold(c, i + 1, repetitions(c, i), codes::kFolded505, {i});
    return false;
  });
}

void numbersAndFrequencies(ClauseView& c) {
  numbersInWords(c);
  frequencies(c);
}

}  // namespace azen::passes
