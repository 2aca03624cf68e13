// The stages that make a stretch of the sentence one unit before the clause split:
// segments between vertical bars, quotations, bracketed stretches.
#include "azen/driver/UnAzEnTransfer.h"

#include "azen/AzEnState.h"
#include "azen/synthesis/PostEditEnglish.h"

#include "common/PascalString.h"

#include <algorithm>
#include <string>

namespace {

using azen::State;

constexpr std::u16string_view kPlaceholder = u"&&&&&&";
constexpr char16_t kOpeningGuillemet = u'\u00AB';
constexpr char16_t kClosingGuillemet = u'\u00BB';
constexpr char16_t kProtectedHyphen = u'\u0003';

// A bracketed translation as one word: blanks become "~", its own brackets the
// wrapper's marks, and the whole is wrapped.
std::u16string bracketWord(const std::u16string& translation) {
  std::u16string word = u"^{";
  for (const char16_t c : translation) {
    if (c == u' ')
      word += u'~';
    else if (c == u'(')
      word += u"^{";
    else if (c == u')')
      word += u"}^";
    else
      word += c;
  }
  return word + u"}^";
}

}  // namespace

void azen::TranslateSegments() {
  const std::u16string sentence = State.AzEnSentence;
  if (std::count(sentence.begin(), sentence.end(), u'|') % 2 != 0) return;
  State.SegmentCodesQueue.clear();
  State.SegmentTextsQueue.clear();
  // The sentence is rebuilt as it is read, so that many segments cost no more than
  // the sentence's length.
  std::u16string out;
  std::size_t from = 0;
  for (;;) {
    State.SegmentMode = false;
    State.SegmentLastCodes.clear();
    const std::size_t open = sentence.find(u'|', from);
    if (open == std::u16string::npos) break;
    // The count is even, so every opening bar has its closing one.
    const std::size_t close = sentence.find(u'|', open + 1);
    State.SegmentMode = true;
    const std::u16string raw = sentence.substr(open + 1, close - open - 1);
    const std::u16string segment = vrn::Trim(raw);
    std::u16string translation;
    TranslateAzEnFragment(segment + u" ", translation);
    State.SegmentCodesQueue.push_back(State.SegmentLastCodes);
    State.SegmentTextsQueue.push_back(translation);
    out.append(sentence, from, open - from);
    // The placeholder takes the place of this segment only ("<" + segment + ">" or
    // "<" + segment + " >"): text elsewhere that merely looks like it is the user's.
    if (raw == segment || raw == segment + u" ")
      out += kPlaceholder;
    else
      out += u"<" + raw + u">";
    from = close + 1;
  }
  out.append(sentence, std::min(from, sentence.size()), std::u16string::npos);
  State.AzEnSentence = std::move(out);
}

void azen::MarkQuotations() {
  std::u16string& sentence = State.AzEnSentence;
  NormaliseQuotes(sentence);
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = sentence.find(u'"', from);
    if (open == std::u16string::npos) break;
    sentence[open] = kOpeningGuillemet;
    const std::size_t close = sentence.find(u'"', open + 1);
    if (close == std::u16string::npos) break;
    sentence[close] = kClosingGuillemet;
    for (std::size_t k = open + 1; k < close; ++k) {
      if (sentence[k] == u' ') sentence[k] = u'~';
      if (sentence[k] == u'-') sentence[k] = kProtectedHyphen;
    }
    from = close + 1;
  }
}

void azen::TranslateBrackets() {
  const std::u16string sentence = State.AzEnSentence;
  // Each round replaces the stretch from the first "(" to the first ")" by a word
  // without brackets, so the search goes on behind it and the stage ends; the
  // sentence is rebuilt as it is read.
  std::u16string out;
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = sentence.find(u'(', from);
    const std::size_t close = sentence.find(u')', from);
    if (open == std::u16string::npos || close == std::u16string::npos || close < open) break;
    const std::u16string inner = vrn::Trim(sentence.substr(open + 1, close - open - 1));
    std::u16string translation;
    TranslateAzEnFragment(inner + u" ", translation);
    out.append(sentence, from, open - from);
    out += bracketWord(translation);
    from = close + 1;
  }
  out.append(sentence, std::min(from, sentence.size()), std::u16string::npos);
  State.AzEnSentence = std::move(out);
}
