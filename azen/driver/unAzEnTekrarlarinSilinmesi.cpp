#include "azen/driver/unAzEnTekrarlarinSilinmesi.h"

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
};

// The pieces between blanks, each trimmed; a blank in the first place separates
// nothing. Equal folded words get equal numbers.
std::vector<Word> splitWords(const std::u16string& text) {
  std::unordered_map<std::u16string, int> numbers;
  const auto number = [&numbers](std::u16string_view w) {
    std::u16string f(w);
    for (char16_t& c : f) c = folded(c);
    return numbers.emplace(std::move(f), static_cast<int>(numbers.size())).first->second;
  };
  std::vector<Word> words;
  const auto take = [&](std::u16string_view piece) {
    std::u16string word = vrn::Trim(piece);
    if (word.empty()) return;
    const int id = number(word);
    const int bare = number(withoutLeadingHyphen(word));
    words.push_back({std::move(word), id, bare, 0});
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
int removeAll(std::vector<Word>& words, Pass pass, int& allowance) {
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
      if (allowance > 0) {
        // A kept repetition stands for the one the source holds here: the walk goes
        // on after its first copy, at the second, as the pass would once that copy had
        // gone; the words of the copy keep the mark, so that no walk back after a later
        // removal reads the same repetition from one of them ("at 10:30 at 10:30").
        --allowance;
        for (std::size_t k = 0; k < d; ++k) at(k).kept |= bit;
        kept = d;
        break;
      }
      // The first copy goes (and in the second pass the second with it): the later
      // copy, as written, is the one that stays.
      const std::size_t gone = pass == Pass::DropOneCopy ? d : 2 * d;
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

void azen::RemoveRepetitions(std::u16string& text, int sourceRepeats) {
  std::u16string stop;
  text = withoutFinalStop(text, stop);
  std::vector<Word> words = splitWords(text);
  int allowance = std::max(sourceRepeats, 0);
  const int removed = removeAll(words, Pass::DropOneCopy, allowance) +
                      removeAll(words, Pass::DropBothHyphenCopies, allowance);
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
