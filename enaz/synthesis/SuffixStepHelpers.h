// Small helpers shared by the suffix-synthesis steps: walks over the clause
// words, tag and code tests, the main and the last added reading of a word.
#pragma once

#include "enaz/synthesis/SuffixCodes.h"
#include "tables/unEnAzTools.h"

#include <string_view>

namespace enaz::steps {

// Calls fn(clause, part, wordIndex, word) for every word of every part of every
// clause, in order.
template <class Fn>
void forEachPartWord(TCumle_2& sentence, Fn&& fn) {
  for (int c = 0; c < static_cast<int>(sentence.BudaqCumleler.size()); ++c) {
    TBudaqCumle& clause = sentence.BudaqCumleler[static_cast<std::size_t>(c)];
    for (int p = 0; p < static_cast<int>(clause.Hisseler.size()); ++p) {
      TCumle& words = clause.Hisseler[static_cast<std::size_t>(p)].Sozler;
      for (int k = 0; k < static_cast<int>(words.size()); ++k)
        fn(c, p, k, words[static_cast<std::size_t>(k)]);
    }
  }
}

// Calls fn(reading) for every reading of every word of every part of every clause.
template <class Fn>
void forEachReading(TCumle_2& sentence, Fn&& fn) {
  forEachPartWord(sentence, [&](int, int, int, TSoz& word) {
    for (TSoz_SB& reading : word.Oxunushlar) fn(reading);
  });
}

inline TCumle& partWords(TCumle_2& sentence, int c, int p) {
  return sentence.BudaqCumleler.at(static_cast<std::size_t>(c))
      .Hisseler.at(static_cast<std::size_t>(p))
      .Sozler;
}

inline bool hasTag(std::string_view tags, std::string_view tag) { return Tapilir(tags, tag); }
inline bool startsWith(std::string_view code, std::string_view prefix) {
  return KodBashlayir(code, prefix);
}

// The reading that synthesis inserted last into the word (Tip 16), -1 when none.
inline int lastAddedReading(const TSB& readings) {
  return SBdeIndeks(readings, codes::kAddedReading, false);
}

// A search result that found a reading.
inline bool isFound(const TSoz_SB& reading) { return reading.SechilmishMena != "#"; }

inline TSoz_SB* readingAt(TSoz& word, int r) {
  if (r < 0 || static_cast<std::size_t>(r) >= word.Oxunushlar.size()) return nullptr;
  return &word.Oxunushlar[static_cast<std::size_t>(r)];
}

inline TMenaSozAz* meaningAt(TSoz_SB& reading, int m) {
  if (m < 0 || static_cast<std::size_t>(m) >= reading.Menalar.size()) return nullptr;
  return &reading.Menalar[static_cast<std::size_t>(m)];
}

// The reading of combination row `row` inside a word list: the first (word,
// reading) whose IDler starts with the row's ID; null when there is none.
inline TSoz_SB* readingOfRow(TCumle& words, const TBirleshmeler1& rows, int row) {
  if (row < 0 || static_cast<std::size_t>(row) >= rows.size()) return nullptr;
  int w = -1, r = -1;
  IDileSBTap3(words, rows[static_cast<std::size_t>(row)].ID, w, r);
  if (w < 0 || r < 0) return nullptr;
  return readingAt(words[static_cast<std::size_t>(w)], r);
}

}  // namespace enaz::steps
