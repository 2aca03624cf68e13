#include "azen/unAzEnTekrarlarinSilinmesi.h"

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

// One pass: finds the shortest repeated run at the earliest start and removes one copy
// (or both). False when there is none; the text is then trimmed, its stop kept.
bool removeOnce(std::u16string& text, Pass pass) {
  text = vrn::Trim(text);
  std::u16string stop;
  if (text.size() > 1 && text.back() == u'.') {
    text.back() = u' ';
    stop = u".";
  }
  const Words w = splitWords(text);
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
      std::vector<bool> marked(n, false);
      for (std::size_t k = 0; k < d; ++k) {
        marked[i + k] = true;
        if (pass == Pass::DropBothHyphenCopies) marked[j + k] = true;
      }
      std::u16string rebuilt;
      for (std::size_t k = 0; k < n; ++k)
        if (!marked[k]) rebuilt += w.text[k] + u" ";
      text = vrn::Trim(rebuilt) + stop;
      return true;
    }
  }
  text = vrn::Trim(text) + stop;
  return false;
}

}  // namespace

void azen::RemoveRepetitions(std::u16string& text) {
  // Every round that finds something removes at least one word, so both loops end.
  while (removeOnce(text, Pass::DropOneCopy)) {
  }
  while (removeOnce(text, Pass::DropBothHyphenCopies)) {
  }
}
