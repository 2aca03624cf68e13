#include "azen/driver/unAzEnTekrarlarinSilinmesi.h"

#include "common/AzLetters.h"
#include "common/PascalString.h"

#include <cstddef>
#include <string>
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

std::u16string foldedWord(std::u16string_view w) {
  std::u16string out(w);
  for (char16_t& c : out) c = folded(c);
  return out;
}

std::u16string_view withoutLeadingHyphen(std::u16string_view w) {
  return !w.empty() && w.front() == u'-' ? w.substr(1) : w;
}

struct Words {
  std::vector<std::u16string> text;    // as written
  std::vector<std::u16string> folded;  // compared
};

// The pieces between blanks, each trimmed; a blank in the first place separates nothing.
Words splitWords(const std::u16string& text) {
  Words w;
  const auto take = [&w](std::u16string_view piece) {
    std::u16string word = vrn::Trim(piece);
    if (word.empty()) return;
    w.folded.push_back(foldedWord(word));
    w.text.push_back(std::move(word));
  };
  std::size_t start = 0;
  for (std::size_t i = 1; i < text.size(); ++i) {
    if (text[i] != u' ') continue;
    take(std::u16string_view(text).substr(start, i - start));
    start = i + 1;
  }
  if (start < text.size()) take(std::u16string_view(text).substr(start));
  return w;
}

enum class Pass { DropOneCopy, DropBothHyphenCopies };

// One round: finds the shortest repeated run at the earliest start and removes one
// copy of it (both copies in the second pass). False when there is none.
bool removeOnce(Words& w, Pass pass) {
  const std::size_t n = w.text.size();
  const auto firstEqual = [&](std::size_t i, std::size_t j) {
    if (pass == Pass::DropOneCopy) return w.folded[i] == w.folded[j];
    return withoutLeadingHyphen(w.folded[i]) == withoutLeadingHyphen(w.folded[j]);
  };
  for (std::size_t i = 0; i < n; ++i) {
    for (std::size_t j = i + 1; j < n; ++j) {
      const std::size_t d = j - i;
      if (j + d > n) break;  // the second copy must lie within the words
      if (!firstEqual(i, j)) continue;
      bool repeats = true;
      for (std::size_t k = 1; k < d && repeats; ++k) repeats = w.folded[i + k] == w.folded[j + k];
      if (!repeats) continue;
      const auto from = static_cast<std::ptrdiff_t>(i);
      const auto to = static_cast<std::ptrdiff_t>(pass == Pass::DropOneCopy ? j : j + d);
      w.text.erase(w.text.begin() + from, w.text.begin() + to);
      w.folded.erase(w.folded.begin() + from, w.folded.begin() + to);
      return true;
    }
  }
  return false;
}

// Both passes over one text, each repeated until it finds nothing more. The text is
// trimmed; a final full stop is set aside while the words are compared and put back
// after them; when words went, the rest are joined by single blanks.
void removeRepetitionsIn(std::u16string& text) {
  text = vrn::Trim(text);
  std::u16string stop;
  if (text.size() > 1 && text.back() == u'.') {
    text.pop_back();
    stop = u".";
  }
  Words w = splitWords(text);
  bool changed = false;
  // Every round that finds something removes at least one word, so both loops end.
  while (removeOnce(w, Pass::DropOneCopy)) changed = true;
  while (removeOnce(w, Pass::DropBothHyphenCopies)) changed = true;
  if (changed) {
    text.clear();
    for (const std::u16string& word : w.text) text += (text.empty() ? u"" : u" ") + word;
  }
  text = vrn::Trim(text) + stop;
}

// A sentence of ordinary length is cleaned as a whole. A longer one (a text without
// sentence ends) is cleaned window by window, so that the rounds, each of which walks
// the whole text, cannot add up to the square of its length.
constexpr std::size_t kWordsPerWindow = 600;

}  // namespace

void azen::RemoveRepetitions(std::u16string& text) {
  std::vector<std::u16string> windows(1);
  std::size_t words = 0;
  bool inWord = false;
  for (const char16_t c : text) {
    const bool blank = c == u' ';
    if (!blank && !inWord && words++ > 0 && words % kWordsPerWindow == 1) windows.emplace_back();
    inWord = !blank;
    windows.back().push_back(c);
  }
  if (windows.size() == 1) return removeRepetitionsIn(text);
  std::u16string cleaned;
  for (std::u16string& window : windows) {
    removeRepetitionsIn(window);
    if (window.empty()) continue;
    cleaned += (cleaned.empty() ? u"" : u" ") + window;
  }
  text = std::move(cleaned);
}
