// Characters the 8-bit form has no place for (é, ß, Cyrillic, Greek, CJK, emoji) come
// through the engine and back into the English unchanged.
//
// The conversion of a text gives each of them the byte kForeignCharByte, so the
// sentence bounds stay those of the user's text. Each sentence then has every run of
// such bytes replaced by a mark of plain characters: the foreign byte, the run's
// number in small ASCII letters, the foreign byte again ("Jos" + mark for "José").
// No other byte of the text is the foreign byte, so a mark is never the user's own
// text; the engine carries it as part of an unknown word, and the finished English
// gets the run's own characters back in its place, wherever the word went.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace azen {

class ForeignRuns {
public:
  ForeignRuns() = default;
  // `text` is the user's text, `internal` its 8-bit form (one byte per character).
  ForeignRuns(std::u16string_view text, std::string_view internal);

  // Takes the next foreign characters of the text, one per foreign byte of
  // `sentence` (a view, the sentence as cut from the text, in order) and puts a mark
  // in place of each run. Forgets the runs of the sentence before.
  void markSentence(std::u16string& sentence);
  // Every mark of the current sentence in `english` back into its characters.
  void restore(std::u16string& english) const;

private:
  std::u16string chars_;               // the text's foreign characters, in order
  std::size_t next_ = 0;               // the first one no sentence has taken
  std::vector<std::u16string> runs_;   // the current sentence's runs by number
};

}  // namespace azen
