// Decimal points, number ranges, dates and clock times: the close of the word analysis.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>

using namespace azen;
using azen::passes::ClauseView;

namespace {

bool isNumberPunctuation(char16_t ch) { return ch >= u'+' && ch <= u'9'; }

// Cuts an ending of `endings` written after a hyphen, then one written directly
// (the list's entries are all two letters long).
void cutEnding(std::string& w, const lists::WordList& endings) {
  if (w.size() >= 3 && w[w.size() - 3] == '-' && endings.has(w)) w.resize(w.size() - 3);
  if (w.size() >= 2 && endings.has(w)) w.resize(w.size() - 2);
}

// The parts of `text` between `separators`; empty when a character is neither a
// separator nor a digit, or the number of separators lies outside min..max.
std::vector<std::string_view> splitNumberParts(std::string_view text, std::string_view separators,
                                               std::size_t minSeparators,
                                               std::size_t maxSeparators) {
  std::vector<std::string_view> parts;
  std::size_t start = 0;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if (separators.find(text[k]) != std::string_view::npos) {
      parts.push_back(text.substr(start, k - start));
      start = k + 1;
    } else if (text[k] < '0' || text[k] > '9') {
      return {};
    }
  }
  parts.push_back(text.substr(start));
  const std::size_t separatorCount = parts.size() - 1;
  if (separatorCount < minSeparators || separatorCount > maxSeparators) return {};
  return parts;
}

bool inRange(std::string_view part, int low, int high) {
  const int v = kit::decimalOrMinusOne(part);
  return v >= low && v <= high;
}

}  // namespace

bool azen::passes::IsDateText(std::string_view text) {
  const auto parts = splitNumberParts(text, ".\\/-", 2, 2);
  return parts.size() == 3 && inRange(parts[0], 1, 31) && inRange(parts[1], 1, 12) &&
         inRange(parts[2], 0, 3000);
}

// Minutes and seconds are written with two digits, so "3.5" (a decimal number),
// "10.000" and "1.000.000" (thousands) are never times.
bool azen::passes::IsClockTime(std::string_view text) {
  const auto parts = splitNumberParts(text, ".-:", 1, 2);
  if (parts.empty()) return false;
  const auto twoDigits = [](std::string_view part) { return part.size() == 2; };
  if (!std::all_of(parts.begin() + 1, parts.end(), twoDigits)) return false;
  if (!inRange(parts[0], 0, 24) || !inRange(parts[1], 0, 60)) return false;
  return parts.size() == 2 || inRange(parts[2], 0, 60);
}

namespace {

// "10.000": one to three digits, a point and three digits, the way Azerbaijani
// writes thousands.
bool isPointedThousands(std::u16string_view e) {
  const std::size_t point = e.find(u'.');
  if (point == std::u16string_view::npos || point == 0 || point > 3 || e.size() != point + 4)
    return false;
  return std::all_of(e.begin(), e.end(), [](char16_t ch) { return ch == u'.' || (ch >= u'0' && ch <= u'9'); }) &&
         e.find(u'.', point + 1) == std::u16string_view::npos;
}

}  // namespace

void azen::passes::decimalPoints(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    std::u16string e = c.en(i);
    if (c.codes(i) != codes::kNumberClass) return false;
    // Thousands keep their value in English: "10.000" is "10,000".
    if (isPointedThousands(e)) {
      e[e.find(u'.')] = u',';
      c.setEn(i, e);
      return true;
    }
    const std::size_t comma = e.find(u',');
    // A comma that ends the number is the clause's own (the word analysis keeps it in
    // the word); only a comma with digits after it is a decimal comma.
    if (comma == std::u16string::npos || comma + 1 == e.size()) return false;
    if (!std::all_of(e.begin(), e.end(), isNumberPunctuation)) return false;
    // Numbers joined by a hyphen or slash ("3.14-2,000") stay as typed: a point for the
    // comma of one of them would write another number.
    if (e.find_first_of(u"-/", 1) != std::u16string::npos) return false;
    e[comma] = u'.';
    c.setEn(i, e);
    return true;
  });
}

void azen::passes::numberRanges(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    const std::string w = c.word(i);
    const std::size_t hyphen = w.find('-');
    if (hyphen == std::string::npos) return false;
    if (!AzEnIsNumber(w.substr(0, hyphen)) || !AzEnIsNumber(w.substr(hyphen + 1))) return false;
    c.setWord(i, w.substr(0, hyphen));
    return true;
  });
}

namespace {

bool followsAs(ClauseView& c, int i, const lists::WordList& list) {
  return i < c.n() && list.has(c.word(i + 1));
}

void foldDate(ClauseView& c, int i, const std::string& date) {
  c.setCodes(i, codes::kFoldedDateOrTime);
  c.setEn(i, u"on " + WidenView(date));
  if (followsAs(c, i, lists::DateFollowerWords)) {
    c.clear(i + 1);
    if (i < c.n() - 1 && lists::DateSecondFollowerWords.has(c.word(i + 2))) c.clear(i + 2);
    c.compact();
  }
  if (followsAs(c, i, lists::DateSecondFollowerWords)) {
    c.clear(i + 1);
    c.compact();
  }
}

void foldClockTime(ClauseView& c, int i, const std::string& time) {
  c.setCodes(i, codes::kFoldedDateOrTime);
  c.setEn(i, u"at " + WidenView(time));
  // "saat" before the time goes, the capital of a sentence's first word too.
  if (i < 2 || !lists::ClockWord.has(AzEnLowerCase(c.word(i - 1)))) return;
  c.clear(i - 1);
  c.compact();
}

}  // namespace

namespace {

// A range whose word the range pass cut to its first number ("10.30-11.30" read as
// "10.30") keeps its whole English: the date or time folded from the first number
// stands for the range, which keeps every number typed ("at 10.30-11.30").
std::string withRangeRest(ClauseView& c, int i, const std::string& first) {
  const std::string english = NarrowView(c.en(i));
  if (english.size() > first.size() + 1 && english.starts_with(first) && english[first.size()] == '-' &&
      AzEnIsNumber(english.substr(first.size() + 1)))
    return english;
  return first;
}

}  // namespace

void azen::passes::datesAndClockTimes(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    std::string w = c.word(i);
    cutEnding(w, lists::DateEndingsA);
    std::string dateText = w;
    cutEnding(dateText, lists::DateEndingsB);
    if (IsDateText(dateText)) {
      foldDate(c, i, withRangeRest(c, i, dateText));
      return true;
    }
    if (!IsClockTime(w)) return false;
    foldClockTime(c, i, withRangeRest(c, i, w));
    return true;
  });
}
