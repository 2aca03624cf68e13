#include "enaz/analysis/unEnAzTercume.h"

#include "common/Checked.h"
#include "common/EngineCallbacks.h"
#include "common/Hooks.h"
#include "common/PascalString.h"
#include "enaz/analysis/EnAzStage.h"
#include "enaz/analysis/EnAzState.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"
#include "enaz/analysis/unEnAzOmonim.h"
#include "enaz/analysis/unEnAzQSSB.h"
#include "enaz/analysis/unEnAzQrafematikTehlil.h"
#include "enaz/analysis/unEnAzSintaksis.h"
#include "enaz/analysis/unEnAzSozBir.h"
#include "enaz/synthesis/unEnAzSintez.h"
#include "tables/unEnAzTools2.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

using namespace enaz;

namespace {

int lengthOf(std::u16string_view s) { return static_cast<int>(s.size()); }

// ---------------------------------------------------------------------------
// Normalising the whole text with a map back to the text received.

// Replaces every `from` by `to` and carries the origin map along. Inside a replaced
// span the characters keep their own origins where the lengths allow: a shorter
// replacement is aligned with the end of the span (" ," -> "," keeps the comma's
// origin), a longer one repeats the span's last origin.
void replaceMapped(NormalisedText& t, std::u16string_view from, std::u16string_view to) {
  if (from.empty()) return;
  NormalisedText out;
  out.normalised.reserve(t.normalised.size());
  out.origin.reserve(t.origin.size());
  const std::u16string& s = t.normalised;
  std::size_t i = 0;
  while (i < s.size()) {
    if (s.compare(i, from.size(), from) == 0) {
      const std::size_t m = from.size(), n = to.size();
      for (std::size_t k = 0; k < n; ++k) {
        const std::size_t inSpan = n <= m ? (m - n) + k : std::min(k, m - 1);
        out.normalised.push_back(to[k]);
        out.origin.push_back(t.origin[i + inSpan]);
      }
      i += m;
      continue;
    }
    out.normalised.push_back(s[i]);
    out.origin.push_back(t.origin[i]);
    ++i;
  }
  out.origin.push_back(t.origin.back());
  t = std::move(out);
}

// A character that stands in for a protected run for the length of the
// normalisation: a noncharacter the text does not hold, so no user text is mistaken
// for it.
char16_t protectionMark(std::u16string_view text) {
  for (char16_t c = 0xFDD0; c <= 0xFDEF; ++c)
    if (text.find(c) == std::u16string_view::npos) return c;
  return 0xFFFF;
}

// ---------------------------------------------------------------------------

bool isBlankChar(char16_t c) { return c == u' '; }

bool isOpeningBracket(char16_t c) { return c == u'(' || c == u'[' || c == u'{'; }
bool isClosingBracket(char16_t c) { return c == u')' || c == u']' || c == u'}'; }

// The terminator of CumleSonlari whose characters all match `text` at 1-based i;
// -1 when none does.
int terminatorAt(std::u16string_view text, int i) {
  for (std::size_t k = 0; k < CumleSonlari.size(); ++k)
    if (text.substr(static_cast<std::size_t>(i - 1)).starts_with(CumleSonlari[k]))
      return static_cast<int>(k);
  return -1;
}

bool isLineBreak(char16_t c) { return c == u'\r' || c == u'\n'; }

// An exclamation or question mark of a quotation inside a sentence (put after its
// closing quote by the normalising: 'He shouted "Stop"! and ran away.'), which the
// sentence goes on after in small letters: no end of the sentence. A quotation that
// opens the piece ('"Are you ready"? he asked.') still ends there.
bool quotedMarkInsideSentence(std::u16string_view text, int i, int start) {
  const auto at = [&](int k) { return vrn::checkedChar(text, k); };
  const int length = lengthOf(text);
  if ((at(i) != u'!' && at(i) != u'?') || i - 1 <= start || at(i - 1) != u'"') return false;
  int opening = i - 2;
  while (opening >= start && at(opening) != u'"' && !isLineBreak(at(opening))) --opening;
  if (opening < start || at(opening) != u'"') return false;
  bool textBefore = false;
  for (int k = start; k < opening && !textBefore; ++k) textBefore = at(k) != u' ' && at(k) != u'\t';
  if (!textBefore) return false;
  int next = i + 1;
  while (next <= length && at(next) == u' ') ++next;
  return next <= length && at(next) >= u'a' && at(next) <= u'z';
}

// IsInsideBrackets for every position of one text, each in constant time. The
// answer needs the nearest bracket before the position and, when that one opens,
// whether the bracket depth counted from the position ever falls to zero before
// the paragraph ends (a bracket closed in a later paragraph holds no sentence across
// the break): that is where the running balance of opening over closing brackets
// first falls below its value just before the position. A text full of terminators
// inside one long passage, or of unclosed brackets, would otherwise be scanned to
// its end once per position asked.
class InsideBrackets {
public:
  explicit InsideBrackets(std::u16string_view text) : length_(static_cast<int>(text.size())) {
    const std::size_t n = text.size();
    nextBreak_.assign(n + 2, static_cast<int>(n) + 1);
    for (std::size_t k = n; k >= 1; --k)
      nextBreak_[k] = isLineBreak(text[k - 1]) ? static_cast<int>(k) : nextBreak_[k + 1];
    lastBracket_.assign(n + 1, 0);
    std::vector<int> balance(n + 1, 0);
    for (std::size_t k = 1; k <= n; ++k) {
      const char16_t c = text[k - 1];
      const bool opens = isOpeningBracket(c), closes = isClosingBracket(c);
      lastBracket_[k] = opens ? static_cast<int>(k) : closes ? -static_cast<int>(k) : lastBracket_[k - 1];
      balance[k] = balance[k - 1] + (opens ? 1 : 0) - (closes ? 1 : 0);
    }
    firstLower_.assign(n + 1, static_cast<int>(n) + 1);
    std::vector<std::size_t> open;  // positions whose first lower balance is not found yet
    for (std::size_t k = 0; k <= n; ++k) {
      while (!open.empty() && balance[k] < balance[open.back()]) {
        firstLower_[open.back()] = static_cast<int>(k);
        open.pop_back();
      }
      open.push_back(k);
    }
  }
  bool inside(int pos, int start) const {
    const int bracket = lastBracket_[static_cast<std::size_t>(pos)];
    if (bracket <= 0 || bracket < start) return false;  // none, a closing one, or before the sentence
    const int closing = firstLower_[static_cast<std::size_t>(pos - 1)];
    return closing <= length_ - 1 && closing < nextBreak_[static_cast<std::size_t>(pos)];
  }

private:
  int length_;
  std::vector<int> nextBreak_;    // 1-based: the first CR or LF at or after each position
  std::vector<int> lastBracket_;  // 1-based: the last bracket at or before, negative when it closes
  std::vector<int> firstLower_;   // for each balance position, the first later one that is lower
};

// The token around a colon stays together when it reads as a date, a range of
// dates or times, a time, an address or a file path.
bool colonTokenKeepsTogether(const std::string& token) {
  if (token.empty()) return false;
  const int range = RangeKind(token);
  return IsDate(token) || range == 2 || range == 3 || IsTime(token) || IsUrlOrEmail(token) ||
         IsFilePath(token);
}

bool isDateOrTimeSeparator(char16_t c) {
  return c == u'.' || c == u':' || c == u'/' || c == u'\\' || c == u'-';
}
bool isDigitChar(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isDigitOrColon(char16_t c) { return isDigitChar(c) || c == u':'; }
// A colon's token ends at a blank, a period, CR or TAB, and before the punctuation
// that may follow a time or a date ("Come at 7:15!", "We see him 21:11,").
bool endsColonToken(char16_t c) {
  return c == u' ' || c == u'.' || c == u'\r' || c == u'\t' || c == u',' || c == u'!' ||
         c == u'?' || c == u';' || c == u')' || c == u'"';
}

// IsSentenceEndAfterColon for every colon of one text, each in time independent of
// the length of its token. A colon's token runs from the blank before it (or the
// sentence start) to the first blank, period, CR, TAB or closing mark after it, so a text of
// colons without blanks ("a:a:a:...") would have the token scanned and copied to the
// end of the text at every colon. Counts over the text tell at once whether the
// token can be anything kept together at all; only such a token is copied and read,
// and the answer is remembered for the next colon of the same token.
class ColonTokens {
public:
  explicit ColonTokens(std::u16string_view text) : text_(text) {
    const std::size_t n = text.size();
    lastBlank_.assign(n + 1, 0);
    stop_.assign(n + 2, static_cast<int>(n) + 1);
    at_.assign(n + 1, 0);
    dots_.assign(n + 1, 0);
    separators_.assign(n + 1, 0);
    others_.assign(n + 1, 0);
    for (std::size_t k = 1; k <= n; ++k) {
      const char16_t c = text[k - 1];
      lastBlank_[k] = isBlankChar(c) ? static_cast<int>(k) : lastBlank_[k - 1];
      at_[k] = at_[k - 1] + (c == u'@');
      dots_[k] = dots_[k - 1] + (c == u'.');
      separators_[k] = separators_[k - 1] + isDateOrTimeSeparator(c);
      others_[k] = others_[k - 1] + !(isDateOrTimeSeparator(c) || isDigitChar(c));
    }
    for (std::size_t k = n; k >= 1; --k) {
      const char16_t c = text[k - 1];
      stop_[k] = endsColonToken(c) ? static_cast<int>(k) : stop_[k + 1];
    }
  }

  bool endsSentence(int pos, int start) {
    if (vrn::checkedChar(text_, pos) != u':') return true;
    const int length = lengthOf(text_);
    // A clock time keeps its colons whatever is written against it ("21:38st",
    // "8:29s", "18:31%"); its run is read once for all its colons.
    if (pos < runFrom_ || pos > runEnd_) {
      runFrom_ = pos;
      runEnd_ = pos;
      while (runFrom_ > 1 && isDigitOrColon(text_[static_cast<std::size_t>(runFrom_ - 2)])) --runFrom_;
      while (runEnd_ < length && isDigitOrColon(text_[static_cast<std::size_t>(runEnd_)])) ++runEnd_;
      runIsTime_ = IsTime(WideToAnsi(vrn::Copy<char16_t>(text_, runFrom_, runEnd_ - runFrom_ + 1)));
    }
    if (runIsTime_) return false;
    const int blank = lastBlank_[static_cast<std::size_t>(pos - 1)];
    const int from = blank >= start ? blank + 1 : start;
    // The token never reaches into the last two characters of the text.
    const int firstStop = pos + 1 <= length ? stop_[static_cast<std::size_t>(pos + 1)] : length + 1;
    const int end = std::max(pos, std::min(firstStop, length - 1) - 1);
    if (from == from_ && end == end_) return endsSentence_;
    from_ = from;
    end_ = end;
    endsSentence_ = !(mayKeepTogether(from, end) &&
                      colonTokenKeepsTogether(WideToAnsi(vrn::Copy<char16_t>(text_, from, end - from + 1))));
    return endsSentence_;
  }

private:
  int count(const std::vector<int>& sums, int from, int end) const {
    return sums[static_cast<std::size_t>(end)] - sums[static_cast<std::size_t>(from - 1)];
  }
  bool startsWith(int from, int end, std::u16string_view prefix) const {
    return end - from + 1 >= lengthOf(prefix) &&
           text_.substr(static_cast<std::size_t>(from - 1)).starts_with(prefix);
  }
  // False only for a token that no test of colonTokenKeepsTogether can accept.
  bool mayKeepTogether(int from, int end) const {
    if (startsWith(from, end, u"www.") || startsWith(from, end, u"http://")) return true;
    if (count(at_, from, end) > 0 && count(dots_, from, end) > 0) return true;
    const int size = end - from + 1;
    if (size > 3 && text_[static_cast<std::size_t>(end - 4)] == u'.') return true;
    if (size >= 3 && text_[static_cast<std::size_t>(from)] == u':' &&
        text_[static_cast<std::size_t>(from + 1)] == u'\\')
      return true;
    // Two dates or two times joined by a hyphen have at most five separators.
    return count(others_, from, end) == 0 && count(separators_, from, end) <= 5;
  }

  std::u16string_view text_;
  std::vector<int> lastBlank_;  // 1-based: the last blank at or before each position, 0 for none
  std::vector<int> stop_;       // 1-based: the first blank, period, CR, TAB or closing mark at or after each position
  std::vector<int> at_, dots_, separators_, others_;  // counts of the characters up to each position
  int from_ = 0, end_ = 0;
  bool endsSentence_ = true;
  int runFrom_ = 0, runEnd_ = -1;  // the run of digits and colons read last
  bool runIsTime_ = false;
};

// Hands one sentence to the window with the unknown words it added to the text's
// list (from `delivered` on; the window collects them), and lets the message loop
// run: true when the user asked to stop meanwhile. The whole running list with
// every sentence would cost the window the length of the list at each delivery.
bool deliver(const std::u16string& translation, int sourceStart, int sourceEnd, std::size_t& delivered) {
  const int targetStart = State.TranslatedLength;
  const int targetEnd = vrn::checkedAdd(targetStart, lengthOf(translation));
  State.TranslatedLength = targetEnd;
  const std::vector<std::u16string>& all = State.TapilmayanSozler;
  const std::vector<std::u16string> added(all.begin() + static_cast<long>(std::min(delivered, all.size())),
                                          all.end());
  delivered = all.size();
  vrn::ShowTranslatedSentence(vrn::CallbackOwner, translation, sourceStart, sourceEnd,
                              targetStart, targetEnd, added);
  vrn::ProgressStep(vrn::CallbackOwner, sourceEnd - sourceStart);
  vrn::ProcessMessages();
  return State.EnAzStopFlag;
}

// The engine reads every double quote as a plain one; a sentence typed with one kind
// of paired quotes alone («...» or “...”) gets them back, each quote of the translation
// in turn opening and closing, when it holds as many quotes as were typed.
void restoreTypedQuotes(std::u16string_view typed, std::u16string& translation) {
  if (typed.find(u'"') != std::u16string_view::npos) return;
  for (const auto& [opens, closes] : {std::pair{u'\u00AB', u'\u00BB'}, std::pair{u'\u201C', u'\u201D'}}) {
    const auto opening = std::count(typed.begin(), typed.end(), opens);
    const auto closing = std::count(typed.begin(), typed.end(), closes);
    if (opening == 0 && closing == 0) continue;
    if (opening != closing) return;
    if (std::count(translation.begin(), translation.end(), u'"') != opening + closing) return;
    for (const char16_t other : {u'\u00AB', u'\u00BB', u'\u201C', u'\u201D'})
      if (other != opens && other != closes && typed.find(other) != std::u16string_view::npos) return;
    bool open = false;
    for (char16_t& c : translation) {
      if (c != u'"') continue;
      open = !open;
      c = open ? opens : closes;
    }
    return;
  }
}

// Translates one piece of the whole text; an error that escapes the sentence driver
// leaves the piece with what it had.
std::u16string translatePiece(const std::u16string& piece) {
  WriteLog(u"     <" + vrn::Trim(piece) + u">");
  std::u16string translation;
  try {
    CumleTercume(piece, translation);
  } catch (...) {
    logStageError(u"SƏHV! CümləTərcüməMCA {%s}");
  }
  return translation;
}

}  // namespace

// ---------------------------------------------------------------------------

void enaz::Tercume(const std::u16string& text, std::u16string& result) {
  State.EnAzStopFlag = false;
  try {
    MetniCumlelereAyir(text + u"\r\n", result);
  } catch (...) {
    logStageError(u"SƏHV! Tərcümə {%s}");
  }
}

NormalisedText enaz::NormaliseWholeText(std::u16string_view text) {
  NormalisedText t;
  t.normalised = std::u16string(text);
  t.origin.resize(text.size() + 1);
  for (std::size_t k = 0; k <= text.size(); ++k) t.origin[k] = static_cast<int>(k);

  const char16_t mark = protectionMark(text);
  const std::u16string markText(1, mark);
  replaceMapped(t, u"\u201D", u"\"");
  replaceMapped(t, u"\u201C", u"\"");
  replaceMapped(t, u"\".\"", markText);
  replaceMapped(t, u".\"", u"\".");
  replaceMapped(t, u".'", u"'.");
  replaceMapped(t, markText, u"\".\"");
  replaceMapped(t, u".)", u").");
  replaceMapped(t, u".]", u"].");
  replaceMapped(t, u".}", u"}.");
  replaceMapped(t, u"?\"", u"\"?");
  replaceMapped(t, u"!\"", u"\"!");
  replaceMapped(t, u" ,", u",");
  replaceMapped(t, u".>", u". >");
  replaceMapped(t, u".<", u". <");
  return t;
}

void enaz::MetniCumlelereAyir(const std::u16string& text, std::u16string& result) {
  const bool outer = !State.NestedTranslation;
  try {
    if (outer) {
      State.TapilmayanSozler.clear();
      vrn::ProgressSetMax(vrn::CallbackOwner, lengthOf(text));
    }
    result.clear();
    if (State.EnAzStopFlag) return;
    int start = 1;
    if (outer) State.TranslatedLength = 0;

    const NormalisedText n = NormaliseWholeText(text);
    const std::u16string& t = n.normalised;
    const int length = lengthOf(t);
    const InsideBrackets brackets(t);
    ColonTokens colons(t);
    int words = 0;  // words begun in the current piece
    std::size_t deliveredUnknown = 0;
    // Whether the character at the 1-based place k is a comma that the preparation
    // of the source follows with a blank ("a,b" is two words; "1,5" one): a long
    // sentence may be cut there too.
    const auto splittingComma = [&t, length](int k) {
      if (k < 2 || k >= length || t[static_cast<std::size_t>(k - 1)] != u',') return false;
      const char16_t before = t[static_cast<std::size_t>(k - 2)], after = t[static_cast<std::size_t>(k)];
      return !isDigitChar(before) && !isBlankChar(after) && after != u'"' && after != u'\'' && !isDigitChar(after);
    };
    int wordStart = 1, wordEnd = 0;  // 1-based first and last character of the last word
    // An article is the mark of the word after it: a long sentence is not cut between
    // the two ("to the" | "house" gave "the-yə"), unless the piece has grown to twice
    // its length (a text of articles alone).
    const auto articleBefore = [&t, &wordStart, &wordEnd]() {
      const std::u16string_view word(t.data() + wordStart - 1, static_cast<std::size_t>(std::max(0, wordEnd - wordStart + 1)));
      const auto is = [word](std::u16string_view article) {
        return word.size() == article.size() &&
               std::equal(word.begin(), word.end(), article.begin(),
                          [](char16_t a, char16_t b) { return (a >= u'A' && a <= u'Z' ? a + 32 : a) == b; });
      };
      return is(u"a") || is(u"an") || is(u"the");
    };
    for (int i = 1; i <= length; ++i) {
      if (i < start) continue;
      const bool blank = isBlankChar(t[static_cast<std::size_t>(i - 1)]);
      if (!blank && (i == start || isBlankChar(t[static_cast<std::size_t>(i - 2)]))) wordStart = i;
      if (!blank) wordEnd = i;
      // The words of a closed bracketed passage are translated apart from their
      // sentence (and cut there when too many), so they do not count here.
      if (!blank && (i == start || isBlankChar(t[static_cast<std::size_t>(i - 2)]) || splittingComma(i - 1)) &&
          !brackets.inside(i, start))
        ++words;
      const int k = terminatorAt(t, i);
      const bool ends = k >= 0 && IsSentenceEndAfterPeriod(t, i, start) && !quotedMarkInsideSentence(t, i, start) &&
                        colons.endsSentence(i, start) && !brackets.inside(i, start);
      int last = 0;  // 1-based last character of the piece
      if (ends)
        last = i + lengthOf(CumleSonlari[static_cast<std::size_t>(k)]) - 1;
      else if (i == length ||
               (((blank && (!articleBefore() || words >= 2 * kLongSentenceWords)) || splittingComma(i)) &&
                words >= kLongSentenceWords &&
                !brackets.inside(i, start)))
        last = i;
      else
        continue;
      words = 0;

      const std::u16string piece = vrn::Copy(t, start, last - start + 1);
      const int pieceStart = start;
      start = last + 1;
      std::u16string translation = translatePiece(piece);
      {
        const int typedFrom = vrn::checkedAt(n.origin, pieceStart - 1), typedTo = vrn::checkedAt(n.origin, last);
        restoreTypedQuotes(std::u16string_view(text).substr(static_cast<std::size_t>(typedFrom),
                                                            static_cast<std::size_t>(std::max(0, typedTo - typedFrom))),
                           translation);
      }
      // A long sentence cut at a blank or a comma keeps a blank between its pieces'
      // translations.
      if (!ends && last < length && !translation.empty() && !isBlankChar(translation.back()) && translation.back() != u'\n')
        translation += u' ';
      result += translation;
      if (!outer) continue;
      // Positions in the text as received, whatever the normalisation changed.
      const int sourceStart = vrn::checkedAt(n.origin, pieceStart - 1);
      const int sourceEnd = vrn::checkedAt(n.origin, last);
      if (deliver(translation, sourceStart, sourceEnd, deliveredUnknown)) break;
    }
  } catch (...) {
    logStageError(u"SƏHV! MətniCümlələrəAyır {%s}");
  }
}

bool enaz::IsSentenceEndAfterPeriod(std::u16string_view text, int pos, int start) {
  const int length = lengthOf(text);
  if (vrn::checkedChar(text, pos) != u'.') return true;
  int from = start;
  for (int k = pos - 1; k >= start; --k) {
    if (!isBlankChar(vrn::checkedChar(text, k))) continue;
    from = k + 1;
    break;
  }
  const std::u16string word = vrn::Copy<char16_t>(text, from, pos - from + 1);
  int set = 0;
  if (SozuLugetdeTap(WideToAnsi(word), set)) return false;

  std::u16string next;
  if (pos < length && isBlankChar(vrn::checkedChar(text, pos + 1))) {
    int end = pos + 2;
    while (end <= length && !isBlankChar(vrn::checkedChar(text, end))) ++end;
    // Without a further blank the next word runs to the end, its last character left out.
    if (end > length) end = length;
    next = vrn::Copy<char16_t>(text, pos + 2, end - (pos + 2));
  }
  const std::string joined = WideToAnsi(word + next);
  return !(IsInitialAndSurname(joined) || IsInitialsAndSurname(joined));
}

bool enaz::IsSentenceEndAfterColon(std::u16string_view text, int pos, int start) {
  const int length = lengthOf(text);
  if (vrn::checkedChar(text, pos) != u':') return true;
  // A clock time keeps its colons whatever is written against it ("21:38st").
  int runFrom = pos, runEnd = pos;
  while (runFrom > 1 && isDigitOrColon(vrn::checkedChar(text, runFrom - 1))) --runFrom;
  while (runEnd < length && isDigitOrColon(vrn::checkedChar(text, runEnd + 1))) ++runEnd;
  if (IsTime(WideToAnsi(vrn::Copy<char16_t>(text, runFrom, runEnd - runFrom + 1)))) return false;
  int from = start;
  for (int k = pos - 1; k >= start; --k) {
    if (!isBlankChar(vrn::checkedChar(text, k))) continue;
    from = k + 1;
    break;
  }
  int end = pos;  // last character of the token
  for (int k = pos + 1; k <= length - 2; ++k) {
    if (endsColonToken(vrn::checkedChar(text, k))) break;
    end = k;
  }
  return !colonTokenKeepsTogether(WideToAnsi(vrn::Copy<char16_t>(text, from, end - from + 1)));
}

bool enaz::IsInsideBrackets(std::u16string_view text, int pos, int start) {
  const int length = lengthOf(text);
  for (int k = pos; k >= start; --k) {
    const char16_t c = vrn::checkedChar(text, k);
    if (isClosingBracket(c)) return false;
    if (!isOpeningBracket(c)) continue;
    int depth = 1;
    for (int j = pos; j <= length - 1; ++j) {
      const char16_t d = vrn::checkedChar(text, j);
      if (isLineBreak(d)) return false;  // the passage ends with its paragraph
      if (isOpeningBracket(d)) ++depth;
      if (isClosingBracket(d)) --depth;
      if (depth == 0) return true;
    }
    return false;
  }
  return false;
}

// ---------------------------------------------------------------------------
// One sentence.

std::string enaz::SiyahiNishanesiniAyir(std::string_view text) {
  auto isMarkerChar = [](unsigned char c) {
    return c <= 32 || c == '*' || c == '.' || c == '<' || c == '>' || c == 149 || c == 155;
  };
  // A dialogue dash (hyphen, en or em dash in the single-byte form) before a blank.
  auto isDialogueDash = [&](std::size_t at) {
    const unsigned char c = static_cast<unsigned char>(text[at]);
    return (c == '-' || c == 150 || c == 151) && at + 1 < text.size() && text[at + 1] == ' ';
  };
  std::size_t n = 0;
  while (n < text.size() && (isMarkerChar(static_cast<unsigned char>(text[n])) || isDialogueDash(n))) ++n;
  std::string marker(text.substr(0, n));
  const std::string_view rest = text.substr(n);

  auto readsAsInteger = [](std::string_view s) {
    std::size_t b = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
    if (b >= s.size()) return false;
    return std::all_of(s.begin() + static_cast<long>(b), s.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
  };
  for (std::string_view close : {std::string_view(") "), std::string_view(". ")}) {
    const long long p = vrn::Pos(close, rest);
    if (p < 1 || p > 4) continue;
    if (!readsAsInteger(rest.substr(0, static_cast<std::size_t>(p - 1)))) continue;
    marker += rest.substr(0, static_cast<std::size_t>(p + 1));
    break;
  }
  return marker;
}

SentenceFrame enaz::DurgununAyrilmasi(const std::u16string& sentence, TCumle_2& record) {
  SentenceFrame f;
  f.body = sentence;
  try {
    f.marker = SiyahiNishanesiniAyir(WideToAnsi(sentence));
    f.body = sentence.substr(std::min(f.marker.size(), sentence.size()));
    for (std::u16string_view t : CumleSonlari) {
      if (!std::u16string_view(f.body).ends_with(t)) continue;
      f.suffix = WideToAnsi(t);
      break;
    }
    for (std::string_view m : CumleSonuIsareleri) {
      if (vrn::Pos(m, f.suffix) == 0) continue;
      record.SonIsare = std::string(m);
      break;
    }
    f.body.resize(f.body.size() - f.suffix.size());
  } catch (...) {
    WriteLog(u"SƏHV! DurğununAyrılması");
  }
  return f;
}

void enaz::MerheleNishanesi(const TCumle_2& record, std::u16string_view stage, int level,
                            std::u16string_view mark) {
  if (!DebugLogOn) return;
  vrn::DebugStage(vrn::CallbackOwner, level);
  if (mark == u"-") return;
  CumleniGoster(record, std::u16string(mark), std::u16string(stage));
}

namespace {

// Lets the message loop run; true when the user has asked to stop.
bool stopRequested() {
  vrn::ProcessMessages();
  return State.EnAzStopFlag;
}

// Upper-cases the first character of `result` that is no bracket or quote; a
// result made only of brackets and quotes stays as it is.
void capitaliseFirstLetter(std::string& result) {
  for (char& c : result) {
    const char16_t wide = vrn::cp1251ToWideChar(static_cast<unsigned char>(c));
    if (vrn::MoterizelerVeDirnaqlar.find(wide) != std::u16string_view::npos) continue;
    c = vrn::UpperCaseAz(std::string(1, c))[0];
    return;
  }
}

// Runs the fixed-expression stage and marks the stage when it folded something.
// A comma that ends the sentence is no cut: sentenceOutput writes it last, so the last
// word gives its comma up and does not carry it to where the word goes ("We see him
// today," keeps one comma, after the verb).
void dropSentenceFinalComma(TCumle_2& record, std::u16string_view body) {
  if (record.Sozler.empty() || !vrn::TrimRight(std::u16string(body)).ends_with(u',')) return;
  for (TSoz_SB& r : record.Sozler.back().Oxunushlar) {
    if (r.QrfInf.Metn1 != ",") continue;
    r.QrfInf.Metn1.clear();
    r.Durgu.clear();
  }
}

void fixedExpressions(TCumle_2& record) {
  if (QSSBleriTap(record)) MerheleNishanesi(record, u"QSSB", 0, u"q");
}

}  // namespace

bool enaz::analyseSentence(TCumle_2& record) {
  SozIndeksleriniSifirla(record.Sozler);
  CumleninMorfolojiTehlili(record.Sozler);
  BoyukHerfleYazilma(record);
  MerheleNishanesi(record, u"Morfoloji Təhlil", 5);
  SozBirleshmeleri(record);
  MerheleNishanesi(record, u"Soz Birləşmələri", 5, u"s");
  ArtiklleriAyir(record);
  QrafematikTehlil(record);
  SaidIleAdinYeriniDeyish(record);
  BirleshmeMassivleriniQur(record);
  TapilmayanSozleriYaz(record);
  TapilmayanSozleriQeydEt(record.Sozler);
  {
    const FlagScope fixedPass(State.MerheleBayragi, false);
    fixedExpressions(record);
  }
  BoyukHerfleYazilma(record);
  FeliSifetleriTap(record);
  SBTipleriTap(record.Sozler);
  if (stopRequested()) return false;

  State.EOSay = 0;
  {
    const FlagScope homonyms(State.MerheleBayragi, false);
    OmonimlikHelliEt(record.Sozler);
  }
  MerheleNishanesi(record, u"Omonimlik", 20);
  WriteLog(formatLog(u"     ƏÖSay: %d", {number(State.EOSay)}));
  KechmishDavamBeing(record);
  TosuzMesder(record);
  EitherBeforeAVerb(record);
  fixedExpressions(record);
  SBTipleriTap(record.Sozler);
  if (stopRequested()) return false;

  record.BudaqCumleler.clear();
  MerheleNishanesi(record, u"Sadə cümlələrə bölünməmişdən əvvəl", 5);
  guardedStage(u"SƏHV! (Cümlənin analizi)", [&] {
    TCumle scratch;
    SintaktikTehlil(record, scratch);
  });
  MerheleNishanesi(record, u"Cümlənin analizi", 30, u"-");
  guardedStage(u"SƏHV! (Sadə cümlə)", [&] { SadeCumleDurgusu(record.BudaqCumleler); });
  InkarinAnalizi(record.BudaqCumleler, record.Birleshmeler);
  BirleshmeleriGoster(record);
  HemcinsCumleleriGoster(record.BudaqCumleler);
  EmrEvezliyiniSil(record.BudaqCumleler);
  return !stopRequested();
}

namespace {

// The unknown words the sentence reported under the placeholders of kept words are
// the kept words themselves. Only the words this sentence added (from `first` on) can
// hold its placeholders.
void restoreKeptUnknownWords(const KeptWords& kept, std::size_t first) {
  if (kept.words.empty()) return;
  for (std::size_t i = first; i < State.TapilmayanSozler.size(); ++i)
    RestoreKeptWords(State.TapilmayanSozler[i], kept);
}

// The translations of bracketed passages that the words carry before and after them.
std::vector<std::string> carriedPassages(const TCumle_2& record) {
  std::vector<std::string> passages;
  for (const TSoz& w : record.Sozler) {
    if (w.Oxunushlar.empty()) continue;
    const Wrapping& around = w.Oxunushlar[0].QrfInf.Sarghi;
    for (const std::string* text : {&around.OnMetn, &around.ArxaMetn})
      if (!text->empty()) passages.push_back(*text);
  }
  return passages;
}

// A passage that a rule dropped with the word that carried it (a word folded into
// another, "my" of "My (62) book") comes after the sentence rather than vanishing:
// each passage stands in the synthesis as often as the words carried it.
void putBackLostPassages(std::string& synthesis, const std::vector<std::string>& passages) {
  std::map<std::string, int> wanted;
  for (const std::string& p : passages) ++wanted[p];
  for (const std::string& p : passages) {
    int& missing = wanted[p];
    if (missing <= 0) continue;
    int found = 0;
    for (std::size_t at = synthesis.find(p); at != std::string::npos && found < missing;
         at = synthesis.find(p, at + p.size()))
      ++found;
    for (; found < missing; ++found) synthesis += (synthesis.empty() ? "" : " ") + p;
    missing = 0;
  }
}

// The words that carry a quote or a bracket of the user's on themselves, as typed with
// them ("\"our\"", "\"to", "{his}": a bracket that pairs with none before the sentence's
// end stays on its word), by their serial numbers.
std::vector<std::pair<std::int32_t, std::string>> markedWords(const TCumle_2& record) {
  std::vector<std::pair<std::int32_t, std::string>> marked;
  for (const TSoz& w : record.Sozler) {
    if (w.Oxunushlar.empty()) continue;
    const TSoz_SB& r = w.Oxunushlar[0];
    const Quotation& q = r.QrfInf.Dirnaq;
    const Wrapping& b = r.QrfInf.Sarghi;
    if (q.AchanDirnaq.empty() && q.BaglayanDirnaq.empty() && b.AchanMoterize.empty() && b.BaglayanMoterize.empty())
      continue;
    marked.emplace_back(r.ID, b.AchanMoterize + q.AchanDirnaq + r.Metn + q.BaglayanDirnaq + b.BaglayanMoterize);
  }
  return marked;
}

// The quotes and brackets a text holds, each counted; an apostrophe counts as a quote
// at the edge of a word ("'not'", "'4'"), not between two letters ("can't").
constexpr std::string_view kCarriedMarks = "\"()[]{}'";
template <class Char>
std::map<char, std::size_t> marksIn(std::basic_string_view<Char> text) {
  const auto letter = [](Char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || static_cast<std::uint32_t>(c) >= 0x80;
  };
  std::map<char, std::size_t> marks;
  for (std::size_t k = 0; k < text.size(); ++k) {
    const Char c = text[k];
    if (c <= 0 || c >= 0x80 || kCarriedMarks.find(static_cast<char>(c)) == std::string_view::npos) continue;
    if (c == '\'' && k > 0 && k + 1 < text.size() && letter(text[k - 1]) && letter(text[k + 1])) continue;
    ++marks[static_cast<char>(c)];
  }
  return marks;
}

// A word with the user's quotes or brackets that a rule dropped (a possessive folded
// into its noun, "to" of an infinitive: "can \"our\" red") took them with it. The marks
// `typed` counts and the translation lacks come back with the dropped words that held
// them, after the synthesis, as typed.
void putBackLostMarks(std::string& synthesis, const TCumle_2& record, std::map<char, std::size_t> missing,
                      const std::vector<std::pair<std::int32_t, std::string>>& marked) {
  std::set<std::int32_t> standing;
  for (const TSoz& w : record.Sozler)
    for (const TSoz_SB& r : w.Oxunushlar) standing.insert(r.ID);
  for (const auto& [id, typed] : marked) {
    if (standing.count(id) != 0) continue;
    const std::map<char, std::size_t> holds = marksIn(std::string_view(typed));
    const bool lacking = std::any_of(holds.begin(), holds.end(), [&](const auto& m) { return missing[m.first] > 0; });
    if (!lacking) continue;
    synthesis += (synthesis.empty() ? "" : " ") + typed;
    for (const auto& [mark, count] : holds) missing[mark] -= std::min(missing[mark], count);
  }
}

// The marks of `typed` that `translation` holds fewer of, with how many fewer.
std::map<char, std::size_t> marksLacking(const std::u16string& typed, const std::u16string& translation) {
  std::map<char, std::size_t> lacking;
  const std::map<char, std::size_t> kept = marksIn(std::u16string_view(translation));
  for (const auto& [mark, count] : marksIn(std::u16string_view(typed))) {
    const auto found = kept.find(mark);
    const std::size_t have = found == kept.end() ? 0 : found->second;
    if (have < count) lacking[mark] = count - have;
  }
  return lacking;
}

// The mark of a quotation inside the sentence goes back inside its quotes, where the
// user typed it ("He shouted \"Stop\"! and ran away." -> "He shouted \"Stop!\" and ran
// away."): the quotation is an exclamation or a question of its own.
void PutQuotedMarksBackInside(std::u16string& body) {
  bool open = false;
  for (std::size_t k = 0; k + 1 < body.size(); ++k) {
    if (body[k] != u'"') continue;
    open = !open;
    if (open || (body[k + 1] != u'!' && body[k + 1] != u'?')) continue;
    std::swap(body[k], body[k + 1]);
    ++k;
  }
}

// A run of numbers typed with blanks between them ("050 123 45 67", a telephone number,
// a code) is one number: the blanks inside it become no-break spaces for the analysis,
// so that no rule takes one number for the attribute of the next and turns the run
// around. Returns whether it joined any (the driver then gives the blanks back).
bool JoinRunsOfNumbers(std::u16string& body) {
  const auto digit = [](char16_t c) { return c >= u'0' && c <= u'9'; };
  const auto endsNumber = [&](std::size_t at) {
    return at == body.size() || body[at] == u' ' || body[at] == u'.' || body[at] == u',' || body[at] == u'?' ||
           body[at] == u'!';
  };
  bool joined = false;
  std::size_t k = 0;
  while (k < body.size()) {
    // A whole number begins here: a digit after a blank or at the start.
    if (!digit(body[k]) || (k > 0 && body[k - 1] != u' ')) {
      ++k;
      continue;
    }
    std::vector<std::pair<std::size_t, std::size_t>> groups;  // [from, to) of each number
    std::size_t at = k;
    while (true) {
      std::size_t to = at;
      while (to < body.size() && digit(body[to])) ++to;
      if (!endsNumber(to)) break;
      groups.emplace_back(at, to);
      if (to + 1 >= body.size() || body[to] != u' ' || !digit(body[to + 1])) break;
      at = to + 1;
    }
    k = groups.empty() ? k + 1 : groups.back().second;
    if (groups.size() < 2) continue;
    // Thousands written apart ("5 000", "1 250 000") stay as the number reads them;
    // a year beside one number ("In 2010 5 people came") is no run.
    const bool thousands = std::all_of(groups.begin() + 1, groups.end(), [](const auto& g) { return g.second - g.first == 3; });
    const bool year = groups.size() == 2 && std::any_of(groups.begin(), groups.end(), [&](const auto& g) {
      return g.second - g.first == 4 && (body[g.first] == u'1' || body[g.first] == u'2');
    });
    if (thousands || year) continue;
    for (std::size_t g = 1; g < groups.size(); ++g) body[groups[g].first - 1] = u'\u00A0';
    joined = true;
  }
  return joined;
}

// The length of the dash the user typed at `k`: an en, em or horizontal dash, or a run
// of one or two hyphens with a blank or the end after it and no letter or digit right
// before ("tea - or coffee", "tea -- or", "tea — or"); 0 for no dash.
std::size_t typedDashLength(std::u16string_view text, std::size_t k) {
  const char16_t c = text[k];
  if (c == u'\u2013' || c == u'\u2014' || c == u'\u2015') return 1;
  const auto blankAt = [&](std::size_t at) { return at >= text.size() || text[at] == u' ' || text[at] == u'\t'; };
  if (c != u'-' || (k > 0 && !blankAt(k - 1))) return 0;
  std::size_t end = k;
  while (end < text.size() && text[end] == u'-') ++end;
  return end - k <= 2 && blankAt(end) ? end - k : 0;
}

// The dashes the user typed between words, in their order and as typed.
std::vector<std::u16string> typedDashes(std::u16string_view text) {
  std::vector<std::u16string> dashes;
  for (std::size_t k = 0; k < text.size(); ++k)
    if (const std::size_t length = typedDashLength(text, k); length > 0) {
      dashes.emplace_back(text.substr(k, length));
      k += length - 1;
    }
  return dashes;
}

// The synthesis writes each typed dash as a blank and `kTypedDash`; they go back as
// the user typed them, in order (a dash the synthesis gives more often stays a hyphen).
std::size_t putBackTypedDashes(std::u16string& translation, const std::vector<std::u16string>& dashes) {
  const std::u16string mark = u" " + AnsiToWide(kTypedDash);
  std::size_t next = 0;
  for (std::size_t at = translation.find(mark); at != std::u16string::npos; at = translation.find(mark, at + 1)) {
    const std::size_t end = at + mark.size();
    if (end < translation.size() && translation[end] == u'-') continue;
    const std::u16string typed = next < dashes.size() ? dashes[next++] : std::u16string(u"-");
    translation.replace(at + 1, mark.size() - 1, typed);
  }
  return next;
}

// Step 22: the Azerbaijani sentence, trimmed; empty after an error.
std::string synthesise(TCumle_2& record) {
  std::string synthesis;
  MerheleNishanesi(record, u"Cümlənin analizi", 5, u"-");
  const bool made = guardedStage(u"SƏHV! (Cümlənin sintezi)", [&] {
    Sintez(record, synthesis);
    synthesis = vrn::Trim(synthesis);
  });
  if (!made) synthesis.clear();
  return synthesis;
}

template <class Text>
bool isBlankText(const Text& text) {
  return std::all_of(text.begin(), text.end(), [](auto c) { return c == ' ' || c == '\t'; });
}

// Step 25: the debug hooks at the end of a sentence; whatever they raise is ignored.
void showSentenceToDebugHooks(const TCumle_2& record) {
  if (!DebugLogOn) return;
  try {
    CumleniGoster(record, u"", u"");
    vrn::DebugShowErrors(vrn::CallbackOwner, SBdeIndeksErrorText);
  } catch (...) {
  }
}

}  // namespace

std::u16string enaz::sentenceOutput(const SentenceFrame& frame, const Wrapping& around,
                                    const std::string& synthesis, std::u16string_view body,
                                    std::u16string_view symbolMark) {
  std::string result = around.OnMetn + synthesis + around.ArxaMetn;
  // A comma that ends the source sentence (a salutation or a line of a list before
  // its line break) ends the translation too: the clause stages take it for a cut
  // with nothing after it and let it go.
  const std::u16string source = vrn::TrimRight(body);
  if (source.ends_with(u',') && !result.empty() && !vrn::TrimRight(result).ends_with(','))
    result = vrn::TrimRight(result) + ',';
  // The blanks that preparation leaves around the body say nothing about its first
  // letter.
  if (!result.empty() && KichikHerfleBashlamir(vrn::TrimLeft(body)))
    capitaliseFirstLetter(result);
  std::u16string translation =
      AnsiToWide(frame.marker) + vrn::AzToWide(result) + AnsiToWide(frame.suffix);
  RestoreSymbols(translation, symbolMark);
  return translation;
}

namespace {

// Verbs of speech that may stand before their subject after a quotation ("asked my
// mother", "said Tom").
constexpr std::u16string_view kSpeechVerbs[] = {u"asked", u"said", u"replied", u"answered",
                                                u"shouted", u"cried", u"whispered", u"added"};

// Verbs of speech that may lead a quotation after a comma or a colon, in any tense
// ("She asked, ...", "My father always says: ...", "He told me, ...").
constexpr std::u16string_view kLeadingSpeechVerbs[] = {
    u"ask",   u"asks",   u"asked", u"say",    u"says",     u"said",   u"reply",    u"replies", u"replied",
    u"answer", u"answers", u"answered", u"shout", u"shouts", u"shouted", u"cry", u"cries", u"cried",
    u"whisper", u"whispers", u"whispered", u"add", u"adds", u"added", u"tell", u"tells", u"told",
    u"write", u"writes", u"wrote", u"yell", u"yells", u"yelled", u"explain", u"explains", u"explained"};

bool isSpeechVerb(std::u16string_view word) {
  std::u16string lower(word);
  for (char16_t& c : lower)
    if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  return std::find(std::begin(kSpeechVerbs), std::end(kSpeechVerbs), lower) != std::end(kSpeechVerbs);
}

// The first letter of an Azerbaijani text in small letters ("O" "o", "Ə" "ə", "I" "ı",
// "İ" "i").
void lowerFirstLetter(std::u16string& text) {
  if (text.empty()) return;
  char16_t& c = text.front();
  if (c == u'I') c = u'\u0131';
  else if (c == u'\u0130') c = u'i';
  else if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
  else if (c == u'\u018F') c = u'\u0259';
  else if (c == u'\u00C7' || c == u'\u00D6' || c == u'\u00DC') c = static_cast<char16_t>(c + 0x20);
  else if (c == u'\u015E' || c == u'\u011E') c = static_cast<char16_t>(c + 1);
}

// A sentence that is one quotation with its question or exclamation mark after it (the
// mark is put after the closing quote before the text is cut into sentences:
// '"Are you ready?" he asked.' arrives as '"Are you ready"?' and 'he asked.'): the
// quoted sentence with its mark, which translates as a sentence of its own.
std::optional<std::u16string> quotedSentenceWithMark(std::u16string_view s) {
  if (s.size() < 4 || s.front() != u'"') return std::nullopt;
  const char16_t mark = s.back();
  if ((mark != u'?' && mark != u'!') || s[s.size() - 2] != u'"') return std::nullopt;
  const std::u16string_view inner = s.substr(1, s.size() - 3);
  if (inner.empty() || inner.find(u'"') != std::u16string_view::npos) return std::nullopt;
  return std::u16string(inner) + mark;
}

// A sentence whose speaker comes first and whose quotation closes it ('She asked, "Are
// you coming with us?"', after the cut 'She asked, "Are you coming with us"?'): the
// speaker's part (without its comma or colon), the quoted sentence and its mark.
struct LeadingSpeech {
  std::u16string speaker;
  std::u16string quoted;
  char16_t mark = u'.';
};

std::optional<LeadingSpeech> speechBeforeQuotation(std::u16string_view s) {
  while (!s.empty() && (s.back() == u' ' || s.back() == u'\r' || s.back() == u'\n')) s.remove_suffix(1);
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  if (s.size() < 8) return std::nullopt;
  char16_t mark = 0;
  std::u16string_view inner;
  const std::size_t open = s.find(u'"');
  if (open == std::u16string_view::npos || open < 4) return std::nullopt;
  const char16_t last = s.back(), beforeLast = s[s.size() - 2];
  if ((last == u'?' || last == u'!' || last == u'.') && beforeLast == u'"') {
    mark = last;
    inner = s.substr(open + 1, s.size() - open - 3);
  } else if (last == u'"' && (beforeLast == u'?' || beforeLast == u'!' || beforeLast == u'.')) {
    mark = beforeLast;
    inner = s.substr(open + 1, s.size() - open - 3);
  } else {
    return std::nullopt;
  }
  if (inner.empty() || inner.find(u'"') != std::u16string_view::npos) return std::nullopt;
  std::u16string_view lead = s.substr(0, open);
  while (!lead.empty() && lead.back() == u' ') lead.remove_suffix(1);
  if (lead.empty() || (lead.back() != u',' && lead.back() != u':')) return std::nullopt;
  lead.remove_suffix(1);
  std::size_t words = 0;
  bool speech = false;
  for (std::size_t at = 0; at < lead.size();) {
    const std::size_t blank = std::min(lead.find(u' ', at), lead.size());
    if (blank > at) {
      ++words;
      std::u16string lower(lead.substr(at, blank - at));
      for (char16_t& c : lower)
        if (c >= u'A' && c <= u'Z') c = static_cast<char16_t>(c - u'A' + u'a');
      if (std::find(std::begin(kLeadingSpeechVerbs), std::end(kLeadingSpeechVerbs), lower) !=
          std::end(kLeadingSpeechVerbs))
        speech = true;
    }
    at = blank + 1;
  }
  if (!speech || words > 6 || lead.find(u',') != std::u16string_view::npos) return std::nullopt;
  return LeadingSpeech{std::u16string(lead), std::u16string(inner), mark};
}

// The speaker's part after a quotation, typed in small letters as the sentence goes on,
// that opens with its verb of speech ("asked my mother."): the subject comes first ("my
// mother asked."). Empty when the sentence is no such one.
std::optional<std::u16string> speakerAfterQuotation(std::u16string_view s) {
  // The blanks and line end around the sentence stay where they are.
  const std::u16string_view whole = s;
  while (!s.empty() && s.front() == u' ') s.remove_prefix(1);
  while (!s.empty() && (s.back() == u' ' || s.back() == u'\r' || s.back() == u'\n')) s.remove_suffix(1);
  const std::u16string_view before = whole.substr(0, static_cast<std::size_t>(s.data() - whole.data()));
  const std::u16string_view after = whole.substr(before.size() + s.size());
  if (s.empty() || !(s.front() >= u'a' && s.front() <= u'z')) return std::nullopt;
  const char16_t stop = s.back();
  if (stop != u'.' && stop != u'!' && stop != u'?') return std::nullopt;
  std::vector<std::u16string_view> words;
  const std::u16string_view body = s.substr(0, s.size() - 1);
  for (std::size_t at = 0; at < body.size();) {
    const std::size_t blank = std::min(body.find(u' ', at), body.size());
    if (blank > at) words.push_back(body.substr(at, blank - at));
    at = blank + 1;
  }
  if (words.size() < 2 || words.size() > 4 || !isSpeechVerb(words.front())) return std::nullopt;
  std::rotate(words.begin(), words.begin() + 1, words.end());
  std::u16string speaker;
  for (std::u16string_view w : words) speaker += (speaker.empty() ? u"" : u" ") + std::u16string(w);
  return std::u16string(before) + speaker + stop + std::u16string(after);
}

}  // namespace

namespace {

// The sides of a sentence between its spaced dashes (" - ", " -- ", an en or em dash
// with blanks), each with the dash typed after it (none after the last); one side when
// a side would hold no letter.
std::vector<std::pair<std::u16string, std::u16string>> sidesOfSpacedDashes(const std::u16string& sentence) {
  std::vector<std::pair<std::u16string, std::u16string>> sides;
  const auto hasLetter = [](std::u16string_view t) {
    return std::any_of(t.begin(), t.end(), [](char16_t c) { return (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') || c > 0x7F; });
  };
  std::size_t start = 0;
  for (std::size_t k = 1; k + 1 < sentence.size(); ++k) {
    if (sentence[k - 1] != u' ') continue;
    const std::size_t end = k + typedDashLength(sentence, k);
    if (end == k || end >= sentence.size() || sentence[end] != u' ') continue;
    const std::u16string side = sentence.substr(start, k - 1 - start);
    if (!hasLetter(side)) return {};
    sides.emplace_back(side, sentence.substr(k, end - k));
    start = end + 1;
    k = end;
  }
  const std::u16string last = sentence.substr(std::min(start, sentence.size()));
  if (!hasLetter(last)) return {};
  sides.emplace_back(last, std::u16string());
  return sides;
}

bool startsLowerCase(std::u16string_view side) {
  for (const char16_t c : side) {
    if (c == u' ' || c == u'"' || c == u'(') continue;
    return c >= u'a' && c <= u'z';
  }
  return false;
}

}  // namespace

void enaz::CumleTercume(const std::u16string& sentence, std::u16string& translation) {
  if (const std::optional<std::u16string> quoted = quotedSentenceWithMark(sentence)) {
    // The quoted question or exclamation is a sentence of its own, its mark inside the
    // quotes: "Sən hazırsan?".
    std::u16string inner;
    CumleTercume(*quoted, inner);
    while (!inner.empty() && (inner.back() == u'\n' || inner.back() == u'\r' || inner.back() == u' '))
      inner.pop_back();
    if (!inner.empty()) {
      translation = u"\"" + inner + u"\"";
      return;
    }
  }
  if (const std::optional<LeadingSpeech> speech = speechBeforeQuotation(sentence)) {
    // The speaker's words, a colon, and the quotation as a sentence of its own: a
    // question or an exclamation keeps its mark inside the quotes, a statement's full
    // stop closes the sentence after them ('O soruşdu: "Bizimlə gəlirsən?"').
    std::u16string lead, quoted;
    CumleTercume(speech->speaker + u". ", lead);
    CumleTercume(speech->quoted + speech->mark + (speech->mark == u'.' ? u" " : u""), quoted);
    const auto trimmed = [](std::u16string& t) {
      while (!t.empty() && (t.back() == u'\n' || t.back() == u'\r' || t.back() == u' ')) t.pop_back();
    };
    trimmed(lead);
    trimmed(quoted);
    if (!lead.empty() && lead.back() == u'.' && !quoted.empty()) {
      lead.pop_back();
      std::u16string tail;
      if (speech->mark == u'.') {
        if (quoted.back() == u'.') quoted.pop_back();
        tail = u".";
      }
      std::u16string after;
      for (std::size_t k = sentence.size(); k > 0 && (sentence[k - 1] == u' ' || sentence[k - 1] == u'\n' || sentence[k - 1] == u'\r'); --k)
        after.insert(after.begin(), sentence[k - 1]);
      translation = lead + u": \"" + quoted + u"\"" + tail + after;
      return;
    }
  }
  if (const std::optional<std::u16string> speaker = speakerAfterQuotation(sentence)) {
    CumleTercume(*speaker, translation);
    lowerFirstLetter(translation);
    return;
  }
  TCumle_2 record;
  std::u16string body = sentence;
  bool dashesLost = false;
  try {
    State.SixilmaGedir = false;
    // Every sentence starts from the same stage flag, so that a sentence analyses
    // the same wherever it stands in the session.
    State.MerheleBayragi = true;
    // Rule positions that count from the last place count only within this sentence.
    startSentenceRuleState();
    CumleniSifirla(record);
    const SentenceFrame frame = DurgununAyrilmasi(sentence, record);
    body = frame.body;
    if (body.empty()) {
      translation = AnsiToWide(frame.marker + frame.suffix);
      return;
    }
    PutQuotedMarksBackInside(body);
    const bool numbersJoined = body.find(u'\u00A0') == std::u16string::npos && JoinRunsOfNumbers(body);
    const std::vector<std::u16string> dashes = typedDashes(body);
    const std::u16string symbolMark = SymbolMarkOf(body);
    PrepareSourceText(body, symbolMark);
    ReadWhatKindOfAsWhat(body);
    if (record.SonIsare == "?") ReadWhatIsItLikeAsHow(body);
    if (record.SonIsare == "?") ReadPleaseInAPoliteQuestionAsLast(body);
    if (record.SonIsare == "?") PutSubjectBeforeAuxiliary(body);
    ReadAboutToAsGoingTo(body);
    WriteDatesMonthFirst(body);
    NameTheKindOfAQuotedTitle(body);
    ReadAsBeforeAContinuousAsWhile(body);
    PutQuotedNameBeforeItsNoun(body);
    ReadPerfectOfBeSinceAsPresent(body);
    ReadLastingPerfectAsContinuous(body);
    ReadSinceBesideAPerfectAsTime(body);
    ReadFinalBeforeOfAPerfectAsPreviously(body);
    ReadThanksForAnIngFormAsCause(body);
    ReadPleaseAfterAClauseFirstAsRequestFirst(body);
    ReadReportedWouldAsFuture(body);
    ReadIngAfterTimeWordAsClause(body);
    InsertImpliedThat(body);
    ReadAccentedSpellingAsPlain(body);
    ReadToldNotToAsShouldNot(body);
    ReadPlaceRelativeAsObjectRelative(body);
    InsertImpliedRelativePronoun(body);
    DropAboutLeftAtTheEndOfARelativeClause(body);
    const std::u16string prepared = body;
    const KeptWords kept = KeepWordsOutsideAnsi(body);
    const std::size_t firstUnknown = State.TapilmayanSozler.size();
    SozleriAyir(WideToAnsi(body), record.Sozler);
    dropSentenceFinalComma(record, body);
    TranslateBracketedParts(record);

    std::string synthesis;
    std::vector<std::pair<std::int32_t, std::string>> marked;
    if (!record.Sozler.empty()) {
      const std::vector<std::string> passages = carriedPassages(record);
      marked = markedWords(record);
      const bool analysed = analyseSentence(record);
      restoreKeptUnknownWords(kept, firstUnknown);
      if (!analysed) return;
      synthesis = synthesise(record);
      putBackLostPassages(synthesis, passages);
    }

    translation = sentenceOutput(frame, record.QrfInf.Sarghi, synthesis, prepared, symbolMark);
    RestoreKeptWords(translation, kept);
    const std::map<char, std::size_t> lacking = marksLacking(prepared, translation);
    if (!lacking.empty() && !marked.empty()) {
      putBackLostMarks(synthesis, record, lacking, marked);
      translation = sentenceOutput(frame, record.QrfInf.Sarghi, synthesis, prepared, symbolMark);
      RestoreKeptWords(translation, kept);
    }
    dashesLost = putBackTypedDashes(translation, dashes) < dashes.size();
    if (numbersJoined) std::replace(translation.begin(), translation.end(), u'\u00A0', u' ');
    // A sentence that gave nothing to write (a dash, marks alone, a word with no
    // meaning of its own: "His") comes back as typed.
    const std::size_t framed = std::min(translation.size(), frame.marker.size() + frame.suffix.size());
    const std::u16string_view written =
        std::u16string_view(translation).substr(std::min(frame.marker.size(), translation.size()), translation.size() - framed);
    if (isBlankText(written) && !isBlankText(frame.body))
      translation = AnsiToWide(frame.marker) + frame.body + AnsiToWide(frame.suffix);
    MerheleNishanesi(record, u"Tərcümənin sonu", 10, u"-");
    WriteLog(formatLog(u"     ƏÖSayÜmumi: %d", {number(State.EOSay)}));
  } catch (...) {
    translation.clear();
    WriteLog(u"{TƏRCÜMƏDƏ SƏHV - " + body + u"}");
  }
  showSentenceToDebugHooks(record);
  // A dash the sentence's rules found no place for parts the sentence there: each side
  // is translated on its own and the dash stands between them as typed ("She was happy
  // - and I was happy too.": "O xoşbəxt idi - və mən də xoşbəxt idim.").
  if (dashesLost) {
    const std::vector<std::pair<std::u16string, std::u16string>> sides = sidesOfSpacedDashes(sentence);
    if (sides.size() > 1) {
      std::u16string joined;
      for (const auto& [side, dash] : sides) {
        std::u16string part;
        CumleTercume(side, part);
        if (&side != &sides.back().first)
          while (!part.empty() && (part.back() == u' ' || part.back() == u'\n' || part.back() == u'\r')) part.pop_back();
        if (!joined.empty() && startsLowerCase(side)) lowerFirstLetter(part);
        joined += part;
        if (!dash.empty()) joined += u" " + dash + u" ";
      }
      translation = joined;
    }
  }
}
