#include "azen/driver/CarriedRuns.h"

#include "azen/driver/unAzEnProcs.h"

#include "common/Text.h"

#include <algorithm>
#include <string_view>

namespace {

using azen::CarriedRuns;

bool isCarriedDigit(char16_t c) { return c >= u'0' && c <= u'9'; }

// A stop or mark written among the runs at a word's end.
bool isTrailingStop(char16_t c) {
  return c == u'.' || c == u'!' || c == u'?' || c == u';' || c == u':' || c == u',';
}

}  // namespace

bool azen::HasWordToTranslate(const std::u16string& view) {
  for (std::size_t i = 0; i < view.size();) {
    std::size_t n = 0, end = 0;
    if (ParsePlaceholder(view, i, n, end)) {
      i = end;
      continue;
    }
    if (IsWordCharacter(view[i])) return true;
    ++i;
  }
  return false;
}

std::u16string azen::SourceAsEnglish(const std::u16string& view) {
  std::u16string out;
  const std::u16string wide = AzEnInternalToWide(NarrowView(view));
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const char16_t c = wide[i];
    const char16_t next = i + 1 < wide.size() ? wide[i + 1] : u'\0';
    if (c == u'^' && next == u'{') {
      out += u'(';
      ++i;
    } else if (c == u'}' && next == u'^') {
      out += u')';
      ++i;
    } else if (c == u'\u00AB' || c == u'\u00BB') {
      out += u'"';
    } else if (c == u'~') {
      out += u' ';
    } else if (c == u'\u0003') {
      out += u'-';
    } else {
      out += c;
    }
  }
  return out;
}

bool azen::IsWordCharacter(char16_t viewChar) {
  const int b = vrn::wideCharToCp1251(viewChar);
  return b < 0 || b >= 192 || b == kForeignCharByte || (b >= '0' && b <= '9') ||
         (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z');
}

namespace {

// One past the last position of the word at `at` of `text`.
std::size_t wordEnd(const std::u16string& text, std::size_t at) {
  const std::size_t blank = text.find(u' ', at);
  return blank == std::u16string::npos ? text.size() : blank;
}

// A placeholder of the source with what stands around it. The word that holds it is
// read only when the run must go back, and once per word: a word of a thousand marks
// costs its length, not its length a thousand times.
struct SourcePlace {
  std::size_t number = 0;
  std::size_t wordFrom = 0;  // where the source word that holds it starts
  bool wordsBefore = false;  // the source has something to translate before it
};

}  // namespace

bool azen::ParsePlaceholder(const std::u16string& text, std::size_t at, std::size_t& number,
                            std::size_t& end) {
  if (at >= text.size() || text[at] != CarriedRuns::kMark) return false;
  std::size_t i = at + 1;
  std::size_t n = 0;
  // Nine digits at most: no number of runs is larger, and the value cannot overflow.
  for (; i < text.size() && isCarriedDigit(text[i]) && i - at <= 9; ++i) n = n * 10 + (text[i] - u'0');
  if (i == at + 1 || i >= text.size() || text[i] != CarriedRuns::kMark) return false;
  number = n;
  end = i + 1;
  return true;
}

std::u16string CarriedRuns::placeholder(std::size_t n) const {
  std::u16string digits;
  do {
    digits.insert(digits.begin(), static_cast<char16_t>(u'0' + n % 10));
    n /= 10;
  } while (n > 0);
  return kMark + digits + kMark;
}

std::u16string CarriedRuns::keep(std::u16string text) {
  runs_.push_back({std::move(text), true});
  return placeholder(runs_.size() - 1);
}

std::u16string CarriedRuns::keepSegmentBar() {
  std::u16string bar = keep(u"|");
  runs_.back().segmentBar = true;
  return bar;
}

bool CarriedRuns::opensSegment(const std::u16string& english) const {
  std::size_t number = 0, end = 0;
  return ParsePlaceholder(english, 0, number, end) && number < runs_.size() && runs_[number].segmentBar;
}

std::u16string CarriedRuns::carry(std::u16string english) {
  runs_.push_back({std::move(english), false});
  return placeholder(runs_.size() - 1);
}

void CarriedRuns::keepMarks(std::u16string& view, const std::function<bool(char16_t)>& isMark) {
  std::u16string out;
  out.reserve(view.size());
  for (std::size_t i = 0; i < view.size();) {
    if (!isMark(view[i])) {
      out += view[i++];
      continue;
    }
    std::size_t end = i;
    while (end < view.size() && isMark(view[end])) ++end;
    out += keep(AzEnInternalToWide(NarrowView(view.substr(i, end - i))));
    i = end;
  }
  view = std::move(out);
}

void CarriedRuns::keepEdgeMarks(std::u16string& view, const std::function<bool(std::size_t)>& isMark) {
  std::u16string out;
  out.reserve(view.size());
  for (std::size_t i = 0; i < view.size();) {
    if (!isMark(i)) {
      out += view[i++];
      continue;
    }
    std::size_t end = i;
    while (end < view.size() && isMark(end)) ++end;
    out += keep(AzEnInternalToWide(NarrowView(view.substr(i, end - i))));
    Run& run = runs_.back();
    run.edge = true;
    // Placeholders of runs carried before it come back inside it.
    run.literal = run.text.find(kMark) == std::u16string::npos;
    // Written against a word on that side (a stop or comma after it is no word; "~" is
    // a quotation's blank, the user's own being carried before).
    const auto apart = [&](char16_t c) { return c == u' ' || c == u'~'; };
    run.glueBefore = i > 0 && !apart(view[i - 1]);
    run.glueAfter = end < view.size() && !apart(view[end]) && !isTrailingStop(view[end]);
    i = end;
  }
  view = std::move(out);
}

std::size_t CarriedRuns::edgeRunBefore(const std::u16string& text, std::size_t end) const {
  if (end < 3 || text[end - 1] != kMark) return std::u16string::npos;
  std::size_t k = end - 1;
  while (k > 0 && isCarriedDigit(text[k - 1])) --k;
  if (k == 0 || k == end - 1 || text[k - 1] != kMark) return std::u16string::npos;
  std::size_t n = 0, stop = 0;
  if (!ParsePlaceholder(text, k - 1, n, stop) || stop != end || n >= runs_.size() || !runs_[n].edge)
    return std::u16string::npos;
  return k - 1;
}

CarriedRuns::WordEdges CarriedRuns::wordEdges(const std::u16string& word) const {
  const WordEdges none{0, word.size()};
  std::size_t lead = 0;
  for (std::size_t n = 0, end = 0; ParsePlaceholder(word, lead, n, end) && n < runs_.size() && runs_[n].edge;)
    lead = end;
  std::size_t trail = word.size();
  bool carried = false;
  for (;;) {
    if (trail > lead && isTrailingStop(word[trail - 1])) {
      --trail;
      continue;
    }
    const std::size_t start = edgeRunBefore(word, trail);
    if (start == std::u16string::npos || start < lead) break;
    trail = start;
    carried = true;
  }
  // Stops alone at the end are the word's own ("s." of an abbreviation).
  if (!carried) trail = word.size();
  if ((lead == 0 && trail == word.size()) || lead >= trail) return none;
  const std::u16string core = word.substr(lead, trail - lead);
  if (core.find(kMark) != std::u16string::npos || !HasWordToTranslate(core)) return none;
  // A number in brackets ("[1]", "{3}") is a reference, kept whole as typed.
  if (AzEnIsNumber(NarrowView(core))) return none;
  return {lead, trail};
}

void CarriedRuns::ensureCarried(std::u16string& english, const std::u16string& source) const {
  if (runs_.empty()) return;
  std::vector<SourcePlace> places;
  bool wordsSoFar = false;
  std::size_t wordFrom = 0;
  for (std::size_t i = 0; i < source.size();) {
    std::size_t n = 0, end = 0;
    if (!ParsePlaceholder(source, i, n, end)) {
      if (source[i] == u' ') wordFrom = i + 1;
      wordsSoFar = wordsSoFar || IsWordCharacter(source[i]);
      ++i;
      continue;
    }
    if (n < runs_.size()) places.push_back({n, wordFrom, wordsSoFar});
    i = end;
  }
  if (places.empty()) return;

  // Where each run stands in the English (the first time).
  std::vector<std::size_t> at(runs_.size(), std::u16string::npos);
  for (std::size_t i = 0; i < english.size();) {
    std::size_t n = 0, end = 0;
    if (ParsePlaceholder(english, i, n, end)) {
      if (n < at.size() && at[n] == std::u16string::npos) at[n] = i;
      i = end;
    } else {
      ++i;
    }
  }
  const auto kept = [&](std::size_t k) { return at[places[k].number] != std::u16string::npos; };
  // The nearest place after each one whose run the English kept, found in one walk
  // from the end (none: places.size()).
  std::vector<std::size_t> keptAfter(places.size(), places.size());
  for (std::size_t k = places.size() - 1; k > 0; --k)
    keptAfter[k - 1] = kept(k) ? k : keptAfter[k];

  struct Insertion {
    std::size_t position;
    std::size_t order;
    std::u16string text;
  };
  std::vector<Insertion> insertions;
  std::size_t keptBefore = places.size();  // the nearest earlier place kept
  std::size_t lastWordBack = std::u16string::npos;
  // The start and the end of the English word around each position, found in two
  // walks the first time a run must go back.
  std::vector<std::size_t> startOf, endOf;
  const auto findWordBounds = [&] {
    if (!startOf.empty() || english.empty()) return;
    startOf.resize(english.size());
    endOf.resize(english.size());
    for (std::size_t i = 0; i < english.size(); ++i)
      startOf[i] = english[i] == u' ' ? i + 1 : (i == 0 ? 0 : startOf[i - 1]);
    for (std::size_t i = english.size(); i-- > 0;)
      endOf[i] = english[i] == u' ' ? i : (i + 1 == english.size() ? english.size() : endOf[i + 1]);
  };
  for (std::size_t k = 0; k < places.size(); ++k) {
    if (kept(k)) {
      keptBefore = k;
      continue;
    }
    // The word goes back once, with every placeholder it holds.
    if (places[k].wordFrom == lastWordBack) continue;
    lastWordBack = places[k].wordFrom;
    const std::size_t from = places[k].wordFrom, to = wordEnd(source, from);
    // A word read without the runs at its edges lost only those: they go back, not
    // the word, whose English is there.
    const std::u16string sourceWord = source.substr(from, to - from);
    const WordEdges edges = wordEdges(sourceWord);
    const std::u16string word =
        edges.any(sourceWord.size())
            ? SourceAsEnglish(sourceWord.substr(0, edges.leadEnd) + sourceWord.substr(edges.trailStart))
            : SourceAsEnglish(sourceWord);
    findWordBounds();
    if (keptBefore != places.size())
      insertions.push_back({endOf[at[places[keptBefore].number]], k, u" " + word});
    else if (keptAfter[k] != places.size())
      insertions.push_back({startOf[at[places[keptAfter[k]].number]], k, word + u" "});
    else if (!places[k].wordsBefore)
      insertions.push_back({0, k, word + u" "});
    else
      insertions.push_back({english.size(), k, u" " + word});
  }
  if (insertions.empty()) return;
  std::stable_sort(insertions.begin(), insertions.end(), [](const Insertion& a, const Insertion& b) {
    return a.position != b.position ? a.position < b.position : a.order < b.order;
  });
  std::u16string out;
  std::size_t from = 0;
  for (const Insertion& ins : insertions) {
    out.append(english, from, ins.position - from);
    out += ins.text;
    from = ins.position;
  }
  out.append(english, from, std::u16string::npos);
  english = std::move(out);
}

void CarriedRuns::restore(std::u16string& text) const {
  if (runs_.empty() || text.find(kMark) == std::u16string::npos) return;
  // The runs inside a translation are written out where they stand, with a stack in
  // place of recursion: bracketed stretches may nest thousands deep. A translation
  // holds only runs made before it, so every walk ends.
  struct Walk {
    const std::u16string* text;
    std::size_t at;
    std::size_t below;  // the runs it may hold
  };
  std::vector<Walk> walks{{&text, 0, runs_.size()}};
  std::u16string out;
  out.reserve(text.size());
  // An edge run keeps to the side it was written against: the blanks the English put
  // between it and its word go.
  bool blanksAfterGo = false;
  while (!walks.empty()) {
    Walk& w = walks.back();
    if (w.at >= w.text->size()) {
      walks.pop_back();
      continue;
    }
    std::size_t n = 0, end = 0;
    if (!ParsePlaceholder(*w.text, w.at, n, end) || n >= w.below) {
      const char16_t c = (*w.text)[w.at++];
      if (!(blanksAfterGo && c == u' ')) out += c;
      blanksAfterGo = blanksAfterGo && c == u' ';
      continue;
    }
    w.at = end;
    const Run& run = runs_[n];
    if (run.edge && run.glueBefore)
      while (!out.empty() && out.back() == u' ') out.pop_back();
    if (!run.literal) {
      walks.push_back({&run.text, 0, n});
      blanksAfterGo = false;
      continue;
    }
    out += run.text;
    blanksAfterGo = run.edge && run.glueAfter;
  }
  text = std::move(out);
}
