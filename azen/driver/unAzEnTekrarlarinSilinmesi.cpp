#include "azen/driver/unAzEnTekrarlarinSilinmesi.h"

#include "azen/driver/CarriedRuns.h"

#include "common/AzLetters.h"
#include "common/PascalString.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

namespace {

// The words are compared without regard to case: English capitals, and the
// Azerbaijani capitals of an unknown word's Unicode form.
char16_t folded(char16_t c) {
  if (c >= u'A' && c <= u'Z') return static_cast<char16_t>(c + 32);
  const int b = vrn::azByteOfLetter(c);
  if (b >= vrn::kAzFirstCapital && b < vrn::kAzFirstSmall)
    return vrn::azLetterOfByte(static_cast<unsigned char>(b + 32));
  return c;
}

std::u16string_view withoutLeadingHyphen(std::u16string_view w) {
  return !w.empty() && w.front() == u'-' ? w.substr(1) : w;
}

static_assert(azen::kLongestRepeatedRun <= 64, "a word keeps one bit per run length");

struct Word {
  std::u16string text;      // as written
  int id = 0;               // the folded word
  int bare = 0;             // the folded word without a leading hyphen
  std::uint64_t kept = 0;   // bit d-1: the run of d words from here was kept as the source's
  std::vector<int> numbers; // the numbers the word holds (NumberCounts ids)
};

bool isDigit(char16_t c) { return c >= u'0' && c <= u'9'; }
bool isNumberSeparator(char16_t c) { return c == u'.' || c == u',' || c == u':' || c == u'-' || c == u'/'; }

// The numbers of a text: digits joined by single separators ("10.30-11.30", "3,5"),
// each as often as it stands there. A decimal point and a decimal comma count alike:
// the English writes "3,5" as "3.5".
class NumberCounts {
public:
  // The ids of the numbers in `text`, each counted.
  std::vector<int> add(std::u16string_view text, std::vector<int>& counts) {
    std::vector<int> found;
    for (std::size_t i = 0; i < text.size();) {
      // The digits of a carried run's placeholder are no number.
      if (text[i] == azen::CarriedRuns::kMark) {
        ++i;
        while (i < text.size() && isDigit(text[i])) ++i;
        continue;
      }
      if (!isDigit(text[i])) {
        ++i;
        continue;
      }
      std::size_t end = i;
      while (end < text.size() && isDigit(text[end])) ++end;
      while (end + 1 < text.size() && isNumberSeparator(text[end]) && isDigit(text[end + 1])) {
        ++end;
        while (end < text.size() && isDigit(text[end])) ++end;
      }
      std::u16string key(text.substr(i, end - i));
      std::replace(key.begin(), key.end(), u',', u'.');
      const int id = ids_.emplace(std::move(key), static_cast<int>(ids_.size())).first->second;
      if (counts.size() <= static_cast<std::size_t>(id)) counts.resize(static_cast<std::size_t>(id) + 1, 0);
      ++counts[static_cast<std::size_t>(id)];
      found.push_back(id);
      i = end;
    }
    return found;
  }

private:
  std::unordered_map<std::u16string, int> ids_;
};

// What the removal may not take: the numbers the source holds, and how often the
// words left of the English hold each.
class NumberGuard {
public:
  std::vector<int> typed;    // per id, as often as the source holds it
  std::vector<int> english;  // per id, as often as the words left hold it

  // Whether taking the words whose numbers `words` hands over (a callable that calls
  // its argument with each word's list of ids) leaves a number fewer than typed.
  template <class Words>
  bool losesNumber(const Words& words) {
    bool loses = false;
    touched_.clear();
    words([&](const std::vector<int>& ids) {
      for (const int id : ids) {
        touched_.push_back(id);
        if (--count(english, id) < count(typed, id)) loses = true;
      }
    });
    for (const int id : touched_) ++count(english, id);
    return loses;
  }
  void take(const std::vector<int>& ids) {
    for (const int id : ids) --count(english, id);
  }

private:
  static int& count(std::vector<int>& counts, int id) {
    const auto k = static_cast<std::size_t>(id);
    if (counts.size() <= k) counts.resize(k + 1, 0);
    return counts[k];
  }
  std::vector<int> touched_;
};

// The pieces between blanks, each trimmed; a blank in the first place separates
// nothing. Equal folded words get equal numbers.
// With `numbers`, each word's numbers are read and counted in `counts`.
std::vector<Word> splitWords(const std::u16string& text, NumberCounts* numbers = nullptr,
                             std::vector<int>* counts = nullptr) {
  std::unordered_map<std::u16string, int> ids;
  const auto number = [&ids](std::u16string_view w) {
    std::u16string f(w);
    for (char16_t& c : f) c = folded(c);
    return ids.emplace(std::move(f), static_cast<int>(ids.size())).first->second;
  };
  std::vector<Word> words;
  const auto take = [&](std::u16string_view piece) {
    std::u16string word = vrn::Trim(piece);
    if (word.empty()) return;
    const int id = number(word);
    const int bare = number(withoutLeadingHyphen(word));
    std::vector<int> held = numbers != nullptr ? numbers->add(word, *counts) : std::vector<int>{};
    words.push_back({std::move(word), id, bare, 0, std::move(held)});
  };
  std::size_t start = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != u' ') continue;
    take(std::u16string_view(text).substr(start, i - start));
    start = i + 1;
  }
  if (start < text.size()) take(std::u16string_view(text).substr(start));
  return words;
}

enum class Pass { DropOneCopy, DropBothHyphenCopies };

// One pass of the removal, repeated until it finds nothing, as one walk over the words.
// The words before the walk's place hold no repetition; the walk always removes the
// shortest repetition at the earliest start, as the pass restarted from the first word
// would. A removal leaves the words up to the end of the copy that stays as they were,
// so a repetition that starts before the removal and is new reaches past that end (the
// joint): the walk steps back by twice the longest run and, before the place of the
// removal, tries only the runs that long.
// The first `allowance` repetitions found stay (each then counts as a source's own).
// Returns the number of removals.
int removeAll(std::vector<Word>& words, Pass pass, int& allowance, NumberGuard* guard = nullptr) {
  constexpr std::size_t kLongest = azen::kLongestRepeatedRun;
  // The walk moves the words' numbers, not the words.
  std::vector<std::uint32_t> done;   // before the walk's place
  std::vector<std::uint32_t> ahead;  // from it on, last first
  done.reserve(words.size());
  ahead.reserve(words.size());
  for (std::size_t k = words.size(); k-- > 0;) ahead.push_back(static_cast<std::uint32_t>(k));
  const auto at = [&](std::size_t k) -> Word& { return words[ahead[ahead.size() - 1 - k]]; };
  std::size_t removedAt = 0, joint = 0;  // of the last removal, counted from the first word
  int removals = 0;
  while (!ahead.empty()) {
    const std::size_t place = done.size();
    const std::size_t shortest = place < removedAt ? (joint - place) / 2 + 1 : 1;
    bool removed = false;
    std::size_t kept = 1;  // the words the walk moves past when nothing was removed
    for (std::size_t d = shortest; d <= kLongest && 2 * d <= ahead.size(); ++d) {
      Word& first = at(0);
      const Word& second = at(d);
      if (pass == Pass::DropOneCopy ? first.id != second.id : first.bare != second.bare) continue;
      bool repeats = true;
      for (std::size_t k = 1; k < d && repeats; ++k) repeats = at(k).id == at(d + k).id;
      if (!repeats) continue;
      const std::uint64_t bit = std::uint64_t{1} << (d - 1);
      if ((first.kept & bit) != 0) break;
      // The first copy goes (and in the second pass the second with it): the later
      // copy, as written, is the one that stays.
      const std::size_t gone = pass == Pass::DropOneCopy ? d : 2 * d;
      const bool losesNumber = guard != nullptr && guard->losesNumber([&](const auto& each) {
        for (std::size_t k = 0; k < gone; ++k) each(at(k).numbers);
      });
      if (allowance > 0 || losesNumber) {
        // A kept repetition stands for the one the source holds here: the walk goes
        // on after its first copy, at the second, as the pass would once that copy had
        // gone; the words of the copy keep the mark, so that no walk back after a later
        // removal reads the same repetition from one of them ("at 10:30 at 10:30").
        if (allowance > 0) --allowance;
        for (std::size_t k = 0; k < d; ++k) at(k).kept |= bit;
        kept = d;
        break;
      }
      if (guard != nullptr)
        for (std::size_t k = 0; k < gone; ++k) guard->take(at(k).numbers);
      ahead.resize(ahead.size() - gone);
      ++removals;
      removed = true;
      removedAt = place;
      joint = place + 2 * d - gone;
      const std::size_t from = joint > 2 * kLongest ? joint - 2 * kLongest : 0;
      while (done.size() > from) {
        ahead.push_back(done.back());
        done.pop_back();
      }
      break;
    }
    for (std::size_t k = 0; !removed && k < kept; ++k) {
      done.push_back(ahead.back());
      ahead.pop_back();
    }
  }
  std::vector<Word> left;
  left.reserve(done.size());
  for (const std::uint32_t k : done) left.push_back(std::move(words[k]));
  words = std::move(left);
  return removals;
}

// The text trimmed, with a final full stop set aside.
std::u16string withoutFinalStop(const std::u16string& text, std::u16string& stop) {
  std::u16string t = vrn::Trim(text);
  stop.clear();
  if (t.size() > 1 && t.back() == u'.') {
    t.pop_back();
    stop = u".";
  }
  return t;
}

}  // namespace

void azen::RemoveRepetitions(std::u16string& text, int sourceRepeats, const std::u16string* typed) {
  std::u16string stop;
  text = withoutFinalStop(text, stop);
  NumberCounts numbers;
  NumberGuard guard;
  if (typed != nullptr) numbers.add(*typed, guard.typed);
  std::vector<Word> words =
      typed != nullptr ? splitWords(text, &numbers, &guard.english) : splitWords(text);
  NumberGuard* const kept = typed != nullptr ? &guard : nullptr;
  int allowance = std::max(sourceRepeats, 0);
  const int removed = removeAll(words, Pass::DropOneCopy, allowance, kept) +
                      removeAll(words, Pass::DropBothHyphenCopies, allowance, kept);
  if (removed > 0) {
    text.clear();
    for (const Word& w : words) text += (text.empty() ? u"" : u" ") + w.text;
  }
  text = vrn::Trim(text) + stop;
}

int azen::CountRepetitions(const std::u16string& text) {
  std::u16string stop;
  std::vector<Word> words = splitWords(withoutFinalStop(text, stop));
  int none = 0;
  return removeAll(words, Pass::DropOneCopy, none);
}
