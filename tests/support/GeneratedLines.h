// Lines of mixed kinds, made from a seed, for the rule of TextSurvival.h: common words
// of a direction among digits, dates, clock times, numbers with group dots and hyphens,
// brackets, quotes, bars, marks ("@ # \ + = % & * ~ ^") and words of other scripts
// (Cyrillic, Greek, Polish letters, Chinese). The same seed gives the same lines on every
// machine: the generator draws from its own 64-bit mix, no library distribution.
//
//   testsupport::LineGenerator lines(7, testsupport::kEnglishWords);
//   for (int i = 0; i < 300; ++i) check(lines.next());
//
// A kind can be left out of the lines (`LineGenerator::without`), so that a direction
// that still loses one kind is checked for all the others.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace testsupport {

// The kinds of piece a generated line mixes with its words.
enum class LineKind : unsigned {
  Digits = 1u << 0,         // 7, 2026, 04
  Date = 1u << 1,           // 26.03.1970, 2026-12-15, 15/12/2026
  ClockTime = 1u << 2,      // 7:15, 10:30:45
  GroupedNumber = 1u << 3,  // 1.000.000, 12.345,67, 3,5
  HyphenNumber = 1u << 4,   // 555-123-4567, 10-20
  NumberEnding = 1u << 5,   // a number with the direction's ending: 10-da, 9:00'da, 5th
  Bracket = 1u << 6,        // (word), [7], {a b}, a lone bracket
  Quote = 1u << 7,          // "word", "two words"
  Bar = 1u << 8,            // |, |word|, a|b
  Mark = 1u << 9,           // @ # \ + = % & * ~ ^, alone or against a word
  OtherScript = 1u << 10,   // книга, αβγ, Łódź, 苹果
  // Kinds of the wider set (kEveryLineKind):
  Slash = 1u << 11,         // km/h, his/her, 50/month, a/b/c
  SignedJoint = 1u << 12,   // @-x, #-5, -5-81026, 1,5-#, a @- b
  SingleQuote = 1u << 13,   // 'word', '#', 'two words'
  OpenPassage = 1u << 14,   // a quote over the next words, closed on a later one: "Tom is a" doctor
};

// The first kinds; a generator of these alone gives the lines it always gave.
inline constexpr unsigned kAllLineKinds = (1u << 11) - 1;
// Every kind.
inline constexpr unsigned kEveryLineKind = (1u << 15) - 1;

// Common words of each direction's source language, from its shipped word lists
// (data/EnAz/lexicon, data/AzEn/lexicon/words.txt, data/TrAz/al.tsv) with a few of
// their everyday forms, and the endings a number takes in its text.
inline constexpr std::array<std::string_view, 72> kEnglishWords = {
    "I",      "you",    "he",      "she",    "we",     "they",   "it",     "the",    "a",      "my",
    "his",    "her",    "our",     "this",   "that",   "boy",    "girl",   "book",   "books",  "house",
    "car",    "school", "city",    "friend", "teacher", "water", "day",    "time",   "money",  "letter",
    "is",     "are",    "was",     "were",   "not",    "can",    "will",   "go",     "went",   "come",
    "came",   "see",    "saw",     "read",   "write",  "wrote",  "give",   "gave",   "have",   "has",
    "big",    "small",  "red",     "new",    "good",   "old",    "today",  "tomorrow", "here", "there",
    "and",    "or",     "but",     "with",   "in",     "on",     "at",     "to",     "of",     "for",
    "very",   "now"};

inline constexpr std::array<std::string_view, 72> kAzerbaijaniWords = {
    "mən",      "sən",     "o",        "biz",     "siz",     "onlar",    "bu",       "hər",     "kitab",
    "kitabı",   "kitablar", "ev",      "evdə",    "evə",     "uşaq",     "uşaqlar",  "məktəb",  "məktəbə",
    "şəhər",    "dost",    "dostum",   "müəllim", "su",      "gün",      "vaxt",     "pul",     "məktub",
    "məktubu",  "gəldi",   "gəldim",   "gedirəm", "gedir",   "gördüm",   "gördü",    "oxuyur",  "oxudu",
    "yazdı",    "yazır",   "verdi",    "var",     "yox",     "deyil",    "idi",      "böyük",   "kiçik",
    "qırmızı",  "yeni",    "gözəl",    "yaxşı",   "köhnə",   "indi",     "sabah",    "burada",  "orada",
    "və",       "amma",    "ilə",      "üçün",    "çox",     "da",       "də",       "saat",    "il",
    "ildə",     "dəfə",    "nə",       "kim",     "harada",  "niyə",     "necə",     "lazımdır", "bəli"};

inline constexpr std::array<std::string_view, 72> kTurkishWords = {
    "ben",     "sen",      "o",       "biz",      "siz",     "onlar",    "bu",      "her",     "kitap",
    "kitabı",  "kitaplar", "ev",      "evde",     "eve",     "çocuk",    "çocuklar", "okul",   "okula",
    "şehir",   "arkadaş",  "arkadaşım", "öğretmen", "su",    "gün",      "zaman",   "para",    "mektup",
    "mektubu", "geldi",    "geldim",  "gidiyorum", "gidiyor", "gördüm",  "gördü",   "okuyor",  "okudu",
    "yazdı",   "yazıyor",  "verdi",   "var",      "yok",     "değil",    "idi",     "büyük",   "küçük",
    "kırmızı", "yeni",     "güzel",   "iyi",      "eski",    "bugün",    "yarın",   "burada",  "orada",
    "ve",      "ama",      "ile",     "için",     "çok",     "da",       "de",      "saat",    "yıl",
    "yılında", "kez",      "ne",      "kim",      "nerede",  "neden",    "nasıl",   "lazım",   "evet"};

inline constexpr std::array<std::string_view, 4> kEnglishNumberEndings = {"th", "st", "s", "%"};
inline constexpr std::array<std::string_view, 6> kAzerbaijaniNumberEndings = {"-da", "-ci", "-dən", "-a", "-u", "-ə"};
inline constexpr std::array<std::string_view, 6> kTurkishNumberEndings = {"'da", "'te", "'e", "'den", "'lı", "'ı"};

// Words of scripts and letters none of the directions translates.
inline constexpr std::array<std::string_view, 12> kOtherScriptWords = {
    "книга", "Спасибо", "ёлка", "αβγ",  "Μήλο", "Łódź",
    "źródło", "żółw",   "苹果",  "中文", "Ελλάδα", "щука"};

class LineGenerator {
public:
  LineGenerator(std::uint64_t seed, std::span<const std::string_view> words,
                std::span<const std::string_view> numberEndings = {}, unsigned kinds = kAllLineKinds)
      : state_(seed), words_(words), endings_(numberEndings), kinds_(kinds) {
    if (endings_.empty()) kinds_ &= ~static_cast<unsigned>(LineKind::NumberEnding);
  }

  // The same generator with `kind` left out of its lines.
  LineGenerator& without(LineKind kind) {
    kinds_ &= ~static_cast<unsigned>(kind);
    return *this;
  }

  // The next line: two to nine pieces, mostly words, with blanks or commas between them,
  // and a stop, a question mark, an exclamation mark or nothing at the end. It never
  // starts with "#" (the line tools skip such lines) and holds no tab.
  std::string next() {
    std::string line;
    const int pieces = 2 + static_cast<int>(below(8));
    for (int i = 0; i < pieces; ++i) {
      if (i > 0) line += below(6) == 0 ? ", " : " ";
      line += piece();
    }
    // A passage still open closes at the line's end, after a word of its own where the
    // line ends with its quote already (two apostrophes are a typist's double quote).
    if (openQuote_ != 0 && line.ends_with(openQuote_)) line += " " + word();
    if (openQuote_ != 0) line += openQuote_;
    openQuote_ = 0;
    if (line.starts_with('#')) line.insert(0, word() + " ");
    static constexpr std::array<std::string_view, 5> kEnds = {".", "?", "!", "", "."};
    line += kEnds[below(kEnds.size())];
    if (!line.empty() && line[0] >= 'a' && line[0] <= 'z' && below(2) == 0) line[0] = static_cast<char>(line[0] - 32);
    return line;
  }

private:
  // splitmix64: the same numbers everywhere.
  std::uint64_t draw() {
    std::uint64_t z = (state_ += 0x9E3779B97F4A7C15ull);
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
  }
  std::size_t below(std::size_t n) { return static_cast<std::size_t>(draw() % n); }
  bool has(LineKind kind) const { return (kinds_ & static_cast<unsigned>(kind)) != 0; }

  template <std::size_t N>
  std::string_view pick(const std::array<std::string_view, N>& from) {
    return from[below(N)];
  }

  std::string word() { return std::string(words_[below(words_.size())]); }
  std::string digits(int most) {
    std::string text;
    const int count = 1 + static_cast<int>(below(static_cast<std::size_t>(most)));
    for (int i = 0; i < count; ++i) text += static_cast<char>('0' + below(10));
    return text;
  }
  std::string twoDigits() { return std::string{static_cast<char>('0' + below(3)), static_cast<char>('0' + below(10))}; }

  std::string number(LineKind kind) {
    switch (kind) {
      case LineKind::Digits:
        return digits(5);
      case LineKind::Date: {
        const std::string year = std::to_string(1900 + below(130));
        switch (below(3)) {
          case 0:
            return twoDigits() + "." + twoDigits() + "." + year;
          case 1:
            return year + "-" + twoDigits() + "-" + twoDigits();
          default:
            return std::to_string(1 + below(28)) + "/" + std::to_string(1 + below(12)) + "/" + year;
        }
      }
      case LineKind::ClockTime: {
        std::string text = std::to_string(below(24)) + ":" + std::to_string(below(6)) + std::to_string(below(10));
        if (below(4) == 0) text += ":" + std::to_string(below(6)) + std::to_string(below(10));
        return text;
      }
      case LineKind::GroupedNumber:
        switch (below(3)) {
          case 0:
            return digits(3) + ".000.000";
          case 1:
            return digits(2) + "." + std::to_string(100 + below(900)) + "," + twoDigits();
          default:
            return digits(2) + "," + digits(1);
        }
      case LineKind::HyphenNumber: {
        std::string text = digits(4);
        const int more = 1 + static_cast<int>(below(4));
        for (int i = 0; i < more; ++i) text += "-" + digits(4);
        return text;
      }
      default:
        return digits(3);
    }
  }

  // A word, a number of any kind the line has, or a word of another script: what a
  // bracket, a quote or a mark goes around.
  std::string inner() {
    if (has(LineKind::OtherScript) && below(8) == 0) return std::string(pick(kOtherScriptWords));
    if (below(3) == 0) return anyNumber();
    return word();
  }

  std::string anyNumber() {
    static constexpr std::array<LineKind, 5> kNumbers = {LineKind::Digits, LineKind::Date, LineKind::ClockTime,
                                                         LineKind::GroupedNumber, LineKind::HyphenNumber};
    for (int tries = 0; tries < 8; ++tries) {
      const LineKind kind = kNumbers[below(kNumbers.size())];
      if (has(kind)) return number(kind);
    }
    return has(LineKind::Digits) ? digits(3) : word();
  }

  std::string piece() {
    if (below(2) == 0) return passageWord(word());
    // Only a generator of the wider set draws among its kinds, so that the first
    // kinds alone draw as they always did.
    const std::size_t kindCount = (kinds_ & ~kAllLineKinds) != 0 ? 15 : 11;
    const LineKind kind = static_cast<LineKind>(1u << below(kindCount));
    if (!has(kind)) return passageWord(word());
    switch (kind) {
      case LineKind::Slash:
        switch (below(4)) {
          case 0:
            return word() + "/" + word();
          case 1:
            return digits(3) + "/" + word();
          case 2:
            return word() + "/" + word() + "/" + word();
          default:
            return "km/h";
        }
      case LineKind::SignedJoint: {
        static constexpr std::array<std::string_view, 3> kSigns = {"@", "#", "-"};
        const std::string sign(pick(kSigns));
        switch (below(4)) {
          case 0:
            return sign + "-" + inner();
          case 1:
            return "-" + digits(2) + "-" + digits(5);
          case 2:
            return inner() + "-" + sign;
          default:
            return sign + "-";
        }
      }
      case LineKind::SingleQuote: {
        static constexpr std::array<std::string_view, 4> kMarked = {"#", "@", "%", "&"};
        if (below(3) == 0) return "'" + std::string(pick(kMarked)) + "'";
        std::string text = inner();
        if (below(3) == 0) text += " " + inner();
        return "'" + text + "'";
      }
      case LineKind::OpenPassage:
        if (openQuote_ != 0) return passageWord(word());
        openQuote_ = below(2) == 0 ? '"' : '\'';
        return std::string(1, openQuote_) + word();
      case LineKind::NumberEnding:
        return anyNumber() + std::string(endings_[below(endings_.size())]);
      case LineKind::Bracket: {
        static constexpr std::array<std::string_view, 3> kPairs = {"()", "[]", "{}"};
        const std::string_view pair = pick(kPairs);
        if (below(6) == 0) return std::string(1, pair[below(2)]);
        std::string text = inner();
        if (below(4) == 0) text += " " + inner();
        return pair[0] + text + pair[1];
      }
      case LineKind::Quote: {
        std::string text = inner();
        if (below(3) == 0) text += " " + inner();
        if (below(6) == 0) return "\"" + text;
        return "\"" + text + "\"";
      }
      case LineKind::Bar:
        switch (below(4)) {
          case 0:
            return "|";
          case 1:
            return "|" + inner() + "|";
          case 2:
            return inner() + "|" + inner();
          default:
            return "||";
        }
      case LineKind::Mark: {
        static constexpr std::array<std::string_view, 11> kMarks = {"@", "#", "\\", "+", "=", "%",
                                                                    "&", "*", "~", "^", "@#"};
        const std::string mark(pick(kMarks));
        switch (below(4)) {
          case 0:
            return mark;
          case 1:
            return mark + inner();
          case 2:
            return inner() + mark;
          default:
            return inner() + mark + inner();
        }
      }
      case LineKind::OtherScript:
        return std::string(pick(kOtherScriptWords));
      default:
        return number(kind);
    }
  }

  // A plain word; the word that closes an open passage after one to three more words
  // (the passage may close on an article or a verb: "Tom is a\" doctor).
  std::string passageWord(std::string text) {
    if (openQuote_ == 0 || below(3) != 0) return text;
    text += openQuote_;
    openQuote_ = 0;
    return text;
  }

  std::uint64_t state_;
  char openQuote_ = 0;  // the quote of a passage opened and not closed yet
  std::span<const std::string_view> words_;
  std::span<const std::string_view> endings_;
  unsigned kinds_;
};

}  // namespace testsupport
