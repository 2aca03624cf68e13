// The stages that make a stretch of the sentence one unit before the clause split:
// segments between vertical bars, quotations, bracketed stretches.
#include "azen/UnAzEnTransfer.h"

#include "azen/AzEnState.h"
#include "azen/PostEditEnglish.h"

#include "common/PascalString.h"

#include <algorithm>
#include <string>

namespace {

using azen::State;

constexpr std::u16string_view kPlaceholder = u"&&&&&&";
constexpr char16_t kOpeningGuillemet = u'\u00AB';
constexpr char16_t kClosingGuillemet = u'\u00BB';
constexpr char16_t kProtectedHyphen = u'\u0003';

// `text` with `pattern` at `at` replaced by `by`; false when it is not there.
bool replaceAt(std::u16string& text, std::size_t at, std::u16string_view pattern,
               std::u16string_view by) {
  if (text.compare(at, pattern.size(), pattern) != 0) return false;
  text.replace(at, pattern.size(), by);
  return true;
}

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
  std::u16string& sentence = State.AzEnSentence;
  if (std::count(sentence.begin(), sentence.end(), u'|') % 2 != 0) return;
  State.SegmentCodesQueue.clear();
  State.SegmentTextsQueue.clear();
  std::size_t from = 0;
  for (;;) {
    State.SegmentMode = false;
    State.SegmentLastCodes.clear();
    const std::size_t open = sentence.find(u'|', from);
    if (open == std::u16string::npos) break;
    sentence[open] = u'<';
    // The count is even, so every opening bar has its closing one.
    const std::size_t close = sentence.find(u'|', open + 1);
    sentence[close] = u'>';
    State.SegmentMode = true;
    const std::u16string segment = vrn::Trim(sentence.substr(open + 1, close - open - 1));
    std::u16string translation;
    TranslateAzEnFragment(segment + u" ", translation);
    State.SegmentCodesQueue.push_back(State.SegmentLastCodes);
    State.SegmentTextsQueue.push_back(translation);
    // The placeholder takes the place of this segment only: text elsewhere in the
    // sentence that merely looks like it is the user's and stays.
    const std::u16string exact = u"<" + segment + u">";
    const std::u16string spaced = u"<" + segment + u" >";
    if (replaceAt(sentence, open, exact, kPlaceholder) ||
        replaceAt(sentence, open, spaced, kPlaceholder))
      from = open + kPlaceholder.size();
    else
      from = close + 1;
  }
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
  std::u16string& sentence = State.AzEnSentence;
  // Each round replaces the stretch from the first "(" to the first ")" by a word
  // without brackets, so the search goes on behind it and the stage ends.
  std::size_t from = 0;
  for (;;) {
    const std::size_t open = sentence.find(u'(', from);
    const std::size_t close = sentence.find(u')', from);
    if (open == std::u16string::npos || close == std::u16string::npos || close < open) break;
    const std::u16string inner = vrn::Trim(sentence.substr(open + 1, close - open - 1));
    std::u16string translation;
    TranslateAzEnFragment(inner + u" ", translation);
    const std::u16string word = bracketWord(translation);
    sentence.replace(open, close - open + 1, word);
    from = open + word.size();
  }
}
