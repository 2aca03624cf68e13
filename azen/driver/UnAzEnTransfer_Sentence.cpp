// The stages that make a stretch of the sentence one unit before the clause split:
// segments between vertical bars, quotations, bracketed stretches.
#include "azen/driver/UnAzEnTransfer.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/CarriedRuns.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "azen/synthesis/PostEditEnglish.h"

#include "common/AzLetters.h"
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

// A capital of a view: ASCII or of the form (the bytes below the small letters).
bool opensWithCapital(char16_t c) {
  const int b = vrn::wideCharToCp1251(c);
  return (c >= u'A' && c <= u'Z') || (b >= vrn::kAzFirstCapital && b < vrn::kAzFirstSmall);
}

// The quotation that closes at `close` stands right before a verb of saying or writing:
// what it quotes is speech, which is translated ("Orxan "Mən yorğunam" dedi." Orkhan
// said "I am tired"); a quoted name before any other word keeps its letters. `asks`
// tells whether the verb is the one of asking.
bool quotesSpeech(const std::u16string& sentence, std::size_t close, bool& asks) {
  if (close + 2 >= sentence.size() || sentence[close + 1] != u' ') return false;
  std::size_t end = close + 2;
  while (end < sentence.size() && azen::IsWordCharacter(sentence[end])) ++end;
  if (end == close + 2) return false;
  azen::TSoz verb;
  azen::AnalyseWord(azen::AzEnLowerCase(azen::NarrowView(sentence.substr(close + 2, end - close - 2))), verb);
  if (!verb.codes.starts_with(azen::codes::kVerbClass)) return false;
  const std::string stem = azen::NarrowView(verb.stem);
  asks = stem == azen::words::kAskingVerbStem.view();
  return azen::words::kSayingVerbStems.view().find(" " + stem + " ") != std::string_view::npos;
}

// The English of quoted speech: the translation of the words inside (a question when
// it is `asked`), with the capital the user gave its first word.
std::u16string speechTranslation(const std::u16string& inner, bool asked) {
  // What is asked is a question, with its question mark written or not.
  const std::string sentenceEnd = State.SentenceEnd;
  if (asked) State.SentenceEnd = "?";
  std::u16string english = bracketTranslation(vrn::Trim(inner));
  State.SentenceEnd = sentenceEnd;
  const std::size_t first = inner.find_first_not_of(u' ');
  const std::size_t opening = english.find_first_not_of(u' ');
  if (first != std::u16string::npos && opening != std::u16string::npos &&
      opensWithCapital(inner[first]) && english[opening] >= u'a' && english[opening] <= u'z')
    english[opening] = static_cast<char16_t>(english[opening] - 32);
  return english;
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
    std::size_t close = sentence.find(u'"', open + 1);
    if (close == std::u16string::npos) break;
    bool asks = false;
    if (quotesSpeech(sentence, close, asks)) {
      const std::u16string inner = sentence.substr(open + 1, close - open - 1);
      // A quoted word or phrase that is a dictionary entry of its own ("Salam",
      // "Sağ ol") keeps the entry's English, as a quoted word does.
      int entry = 0;
      if (HasWordToTranslate(inner) &&
          !LookUpInDomains(AzEnLowerCase(NarrowView(vrn::Trim(inner))), entry, "")) {
        const std::u16string english = State.Carried.carry(speechTranslation(inner, asks));
        sentence.replace(open + 1, close - open - 1, english);
        close = open + 1 + english.size();
      }
    }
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
