// Text that must come through a sentence's translation unchanged: the characters the
// engine uses as marks of its own ("#", "*", "~", "^", "&", "|" outside a segment,
// control characters) where the user typed them, and the translations of bracketed
// stretches.
//
// Each run stands in the sentence under a placeholder of plain characters: the mark
// U+2021, the run's number in decimal digits, U+2021 again ("‡3‡"). The clause stages
// carry it as (part of) a word of their own; no rule reads it. When the sentence is
// finished, a run whose placeholder a rule dropped is put back beside its neighbour,
// and every placeholder becomes its run again, wherever its word went. The user's own
// U+2021 is itself carried as a run, so every U+2021 in the sentence is a mark.
//
// The sentence stages work on views (8-bit text widened by Windows-1251); U+2021 is a
// character of Windows-1251 (0x87) and no letter of the form, and the English carries
// an unknown word's characters with it, so a placeholder survives either form.
#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace azen {

class CarriedRuns {
public:
  static constexpr char16_t kMark = u'\u2021';

  // Forgets every run (a sentence starts).
  void clear() { runs_.clear(); }
  std::size_t size() const { return runs_.size(); }

  // Carries `text` as typed and returns its placeholder.
  std::u16string keep(std::u16string text);
  // Carries the bar that opens a segment, as typed, and returns its placeholder.
  std::u16string keepSegmentBar();
  // Whether `english` opens with the placeholder of a segment's opening bar.
  bool opensSegment(const std::u16string& english) const;
  // Carries a translation, which may hold placeholders of runs made before it, and
  // returns its placeholder.
  std::u16string carry(std::u16string english);
  // Replaces every stretch of characters of `view` for which `isMark` holds by one
  // placeholder; the stretch is kept as it stood.
  void keepMarks(std::u16string& view, const std::function<bool(char16_t)>& isMark);
  // The user's marks written against words (brackets without their pair): every run
  // of positions of `view` for which `isMark(i)` holds by one placeholder. Such a run
  // may be taken off the edge of its word (wordEdges), and keeps to the side it was
  // written against: the blanks between it and the English beside it go when it is
  // restored ("gəldim)" came).
  void keepEdgeMarks(std::u16string& view, const std::function<bool(std::size_t)>& isMark);

  // The edge runs written against the edges of a word (a view, or its 8-bit form
  // widened): the word is [0, leadEnd) placeholders, [leadEnd, trailStart) the word to
  // read, [trailStart, size) placeholders with the stops written among them (".)" of
  // "gəldim.)"). A word with other runs at its edges, or runs inside it, or nothing to
  // read outside them, has no edges: leadEnd 0 and trailStart its size.
  struct WordEdges {
    std::size_t leadEnd = 0;
    std::size_t trailStart = 0;
    bool any(std::size_t size) const { return leadEnd > 0 || trailStart < size; }
  };
  WordEdges wordEdges(const std::u16string& word) const;

  // Puts into `english` every placeholder of `source` (the view it was translated
  // from) that the translation lost: the word of the source that held it goes beside
  // the nearest run before it that the English still has, else before the nearest one
  // after it, else at the end (or at the start, when nothing but marks preceded it in
  // the source). The word comes as the English shows a word it kept as written.
  void ensureCarried(std::u16string& english, const std::u16string& source) const;
  // Every placeholder of `text` back into its run (the runs inside a translation too).
  void restore(std::u16string& text) const;

private:
  struct Run {
    std::u16string text;
    bool literal = true;  // typed text; otherwise a translation holding placeholders
    bool edge = false;    // a mark written against a word (keepEdgeMarks)
    bool glueBefore = false, glueAfter = false;  // no blank stood before / after it
    bool segmentBar = false;                     // the bar that opens a segment
  };
  std::u16string placeholder(std::size_t n) const;
  // The edge run whose placeholder ends right before `end` of `text` starts at the
  // returned position; npos when there is none.
  std::size_t edgeRunBefore(const std::u16string& text, std::size_t end) const;

  std::vector<Run> runs_;
};

// A character of a view that a word to translate is made of: a letter of the form, an
// ASCII letter or digit, or a character the form lacks.
bool IsWordCharacter(char16_t viewChar);

// The view holds a word to translate: a word character outside the placeholders.
bool HasWordToTranslate(const std::u16string& view);

// A stretch of a view as the English shows text it kept as written: its letters in
// their own form, the wrapper of a bracketed stretch as brackets, a quotation's marks
// as quotes and blanks, its protected hyphens as hyphens.
std::u16string SourceAsEnglish(const std::u16string& view);

// The placeholder at `at` of `text`: true with its number when one starts there, and
// `end` one past its closing mark.
bool ParsePlaceholder(const std::u16string& text, std::size_t at, std::size_t& number,
                      std::size_t& end);



}  // namespace azen
