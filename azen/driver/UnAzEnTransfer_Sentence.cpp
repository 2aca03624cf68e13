// The stages that make a stretch of the sentence one unit before the clause split:
// segments between vertical bars, quotations, bracketed stretches.
#include "azen/driver/UnAzEnTransfer.h"

#include "azen/AzEnState.h"
#include "azen/driver/CarriedRuns.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/synthesis/PostEditEnglish.h"

#include "common/PascalString.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using azen::State;

constexpr std::u16string_view kPlaceholder = u"&&&&&&";
constexpr char16_t kOpeningGuillemet = u'\u00AB';
constexpr char16_t kClosingGuillemet = u'\u00BB';
constexpr char16_t kProtectedHyphen = u'\u0003';

// A quote of the view, of any of the kinds the quotation stage pairs.
bool isQuote(char16_t c) {
  return c == u'"' || c == u'\u201C' || c == u'\u201D' || c == u'\u00AB' || c == u'\u00BB';
}

// The translation of a bracketed stretch's inner text (a view). A stretch with
// nothing to translate (empty brackets, marks, a bracket inside a bracket) is its own
// English; a translation that lost a carried run gets it back.
// A stretch that ends with its own stop ("(biz getdik.)") is read without it: the stop
// goes after the translation, as it ends no word.
std::u16string bracketTranslation(const std::u16string& inner) {
  if (!azen::HasWordToTranslate(inner))
    return azen::SourceAsEnglish(inner);
  std::size_t end = inner.size();
  while (end > 0 && (inner[end - 1] == u'.' || inner[end - 1] == u'!' || inner[end - 1] == u'?')) --end;
  const std::u16string words = inner.substr(0, end);
  if (!azen::HasWordToTranslate(words)) return azen::SourceAsEnglish(inner);
  std::u16string translation;
  azen::TranslateAzEnFragment(words + u" ", translation);
  State.Carried.ensureCarried(translation, words);
  return translation + inner.substr(end);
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
  // The quotes before the place read so far: an odd count opens a quotation, which
  // the quotation stage makes one word, so no placeholder inside it could be filled.
  std::size_t quotes = 0, counted = 0;
  for (;;) {
    State.SegmentMode = false;
    State.SegmentLastCodes.clear();
    const std::size_t open = sentence.find(u'|', from);
    if (open == std::u16string::npos) break;
    for (; counted < open; ++counted) quotes += isQuote(sentence[counted]) ? 1 : 0;
    // The count is even, so every opening bar has its closing one.
    const std::size_t close = sentence.find(u'|', open + 1);
    // A segment's placeholder must stand as a word of its own, which the clause
    // analysis fills with the segment's English: bars written against anything but a
    // blank, one comma after them or the sentence's edge ("a|b|c", "||a||", "|a|,,")
    // belong to a word, and bars around nothing to translate ("||", "| # |") are the
    // user's marks, as are bars inside a quotation ("kitab |qələm| ..."). Such bars mark
    // no segment and stay in the text as they are.
    const std::u16string segment = vrn::Trim(sentence.substr(open + 1, close - open - 1));
    const bool apartBefore = open == 0 || sentence[open - 1] == u' ';
    // One comma may follow the closing bar, the clause's own, before a blank or the end.
    const auto apartAt = [&](std::size_t k) { return k >= sentence.size() || sentence[k] == u' '; };
    const bool apartAfter =
        apartAt(close + 1) || (sentence[close + 1] == u',' && apartAt(close + 2));
    const bool quoted = quotes % 2 != 0;
    if (!apartBefore || !apartAfter || quoted || !HasWordToTranslate(segment)) {
      out.append(sentence, from, close + 1 - from);
      from = close + 1;
      continue;
    }
    State.SegmentMode = true;
    std::u16string translation;
    TranslateAzEnFragment(segment + u" ", translation);
    State.Carried.ensureCarried(translation, segment);
    State.SegmentCodesQueue.push_back(State.SegmentLastCodes);
    // The user's bars stay around the segment's English.
    const std::u16string opening = State.Carried.keepSegmentBar();
    State.SegmentTextsQueue.push_back(opening + translation + State.Carried.keep(u"|"));
    // The placeholder takes the place of this segment, blanks inside its bars and all:
    // text elsewhere that merely looks like it is the user's.
    out.append(sentence, from, open - from);
    out += kPlaceholder;
    from = close + 1;
  }
  out.append(sentence, std::min(from, sentence.size()), std::u16string::npos);
  State.AzEnSentence = std::move(out);
}

void azen::MarkQuotations() {
  std::u16string& sentence = State.AzEnSentence;
  // The quotes pair from the left; one left over at the end of a word closes a
  // quotation that never opened ("gəldim»"): it is the user's mark, carried as typed,
  // and the word is read without it. One left over before a word opens its quotation.
  std::u16string normalised = sentence;
  NormaliseQuotes(normalised);
  if (std::count(normalised.begin(), normalised.end(), u'"') % 2 != 0) {
    const std::size_t last = normalised.rfind(u'"');
    const auto apart = [&](std::size_t k) { return k >= sentence.size() || sentence[k] == u' '; };
    const bool endsWord = last > 0 && !apart(last - 1) &&
                          (apart(last + 1) || sentence[last + 1] == u',' || sentence[last + 1] == u'.');
    if (endsWord) State.Carried.keepEdgeMarks(sentence, [&](std::size_t i) { return i == last; });
  }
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

void azen::CarryLoneBrackets() {
  std::u16string& sentence = State.AzEnSentence;
  // Each ")" pairs with the nearest "(" still open, as the bracket stage pairs them;
  // what is left over is alone.
  std::vector<bool> alone(sentence.size(), false);
  std::vector<std::size_t> opens;
  for (std::size_t i = 0; i < sentence.size(); ++i) {
    const char16_t c = sentence[i];
    if (c == u'(') {
      opens.push_back(i);
    } else if (c == u')') {
      if (opens.empty()) alone[i] = true;
      else opens.pop_back();
    } else if (c == u'[' || c == u']' || c == u'{' || c == u'}') {
      alone[i] = true;
    }
  }
  for (const std::size_t open : opens) alone[open] = true;
  // The ")" of a list marker is the marker's, which the clause prefix takes.
  const std::size_t marker = ListMarkerBracket(sentence);
  if (marker != std::u16string::npos) alone[marker] = false;
  State.Carried.keepEdgeMarks(sentence, [&](std::size_t i) { return alone[i]; });
}

void azen::TranslateBrackets() {
  // Each ")" closes the nearest "(" still open, the inner one first; the stretch from
  // the "(" to the ")" becomes one word, the wrapper around the placeholder of its
  // translation, so that its English comes through the clause stages whole. A bracket
  // without its pair stays as it is. The sentence is rebuilt as it is read, with a
  // stack in place of recursion.
  std::u16string out;
  std::vector<std::size_t> opens;
  for (const char16_t c : State.AzEnSentence) {
    if (c == u'(') {
      opens.push_back(out.size());
      out += c;
    } else if (c == u')' && !opens.empty()) {
      const std::size_t open = opens.back();
      opens.pop_back();
      const std::u16string inner = vrn::Trim(out.substr(open + 1));
      out.resize(open);
      out += u"^{" + State.Carried.carry(bracketTranslation(inner)) + u"}^";
    } else {
      out += c;
    }
  }
  State.AzEnSentence = std::move(out);
}
