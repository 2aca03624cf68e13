/*
 * Swaps each run of foreign characters in a sentence for a numbered mark and puts the run back
 * into the English. The constructor collects the text's foreign characters in order. markSentence
 * consumes them through `next_`, so sentences must be marked in the order of the text, and it
 * resets the runs that restore reads.
 */
#include "azen/driver/ForeignRuns.h"

#include "azen/driver/unAzEnProcs.h"

namespace {

// The foreign byte as a view and as the English carry it.
constexpr char16_t kMark = u'\u0098';
static_assert(azen::kForeignCharByte == 0x98, "the view of the foreign byte is U+0098");

constexpr int kLetters = 26;

// The run's number in small letters: 0 "a", 25 "z", 26 "ba", ...
std::u16string numberText(std::size_t n) {
  std::u16string digits;
  do {
    // Digits are base 26, most significant first: 27 gives "bb", 52 gives "ca".
    digits.insert(digits.begin(), static_cast<char16_t>(u'a' + n % kLetters));
    n /= kLetters;
  } while (n > 0);
  return digits;
}

bool isSmallAscii(char16_t c) { return c >= u'a' && c <= u'z'; }

}  // namespace

azen::ForeignRuns::ForeignRuns(std::u16string_view text, std::string_view internal) {
  // Characters are paired by position and only up to the shorter string, which relies on one byte
  // per character.
  for (std::size_t i = 0; i < text.size() && i < internal.size(); ++i)
    if (static_cast<unsigned char>(internal[i]) == kForeignCharByte) chars_.push_back(text[i]);
}

void azen::ForeignRuns::markSentence(std::u16string& sentence) {
  runs_.clear();
  if (sentence.find(kMark) == std::u16string::npos) return;
  std::u16string out;
  out.reserve(sentence.size() + 8);
  for (std::size_t i = 0; i < sentence.size();) {
    if (sentence[i] != kMark) {
      out.push_back(sentence[i++]);
      continue;
    }
    std::u16string run;
    for (; i < sentence.size() && sentence[i] == kMark; ++i)
      if (next_ < chars_.size()) run.push_back(chars_[next_++]);
    out.push_back(kMark);
    out += numberText(runs_.size());
    out.push_back(kMark);
    runs_.push_back(std::move(run));
  }
  sentence = std::move(out);
}

void azen::ForeignRuns::restore(std::u16string& english) const {
  if (runs_.empty() || english.find(kMark) == std::u16string::npos) return;
  std::u16string out;
  out.reserve(english.size());
  for (std::size_t i = 0; i < english.size();) {
    std::size_t e = i + 1;
    std::size_t n = 0;
    if (english[i] == kMark) {
      // The letters are read back as base 26, so "bb" gives 27.
      for (; e < english.size() && isSmallAscii(english[e]); ++e)
        n = n * kLetters + static_cast<std::size_t>(english[e] - u'a');
    }
    // A whole mark of a run: the run; anything else as it is.
    if (english[i] != kMark || e == i + 1 || e >= english.size() || english[e] != kMark ||
        n >= runs_.size()) {
      out.push_back(english[i++]);
      continue;
    }
    out += runs_[n];
    // Skips both mark bytes and the letters between them.
    i = e + 1;
  }
  english = std::move(out);
}
