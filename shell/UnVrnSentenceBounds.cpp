/*
 * Keeps a list of sentence pairs, each with start and end on the original and translation sides,
 * in step with edits, and converts between editor positions and map positions. Map positions count
 * a paragraph break as two characters (CR LF), editor positions as one. adjustSentenceBounds
 * applies a removal and then an insertion to a copy, and writes the copy back only when both
 * succeed. It returns false when an edit cannot be mapped: a break inserted, a selection holding a
 * break removed, or a deletion at a pair's edge or across pairs. Moves go through the checked
 * arithmetic helpers and work on copies, so an overflow leaves the map as it was.
 */
#include "shell/UnVrnSentenceBounds.h"

#include "common/Checked.h"

#include <QTextBlock>
#include <QTextDocument>

#include <algorithm>

namespace shell {

namespace {

// Any side other than kSideOriginal selects the translation fields.
std::int32_t& startOn(TSentenceBound& b, int side) {
  return side == kSideOriginal ? b.OrigStart : b.TransStart;
}
std::int32_t& endOn(TSentenceBound& b, int side) {
  return side == kSideOriginal ? b.OrigEnd : b.TransEnd;
}
int startOf(const TSentenceBound& b, int side) {
  return side == kSideOriginal ? b.OrigStart : b.TransStart;
}
int endOf(const TSentenceBound& b, int side) {
  return side == kSideOriginal ? b.OrigEnd : b.TransEnd;
}

// An editor's text also breaks its paragraphs where a table's cell begins (U+FDD0)
// and where the table ends (U+FDD1).
bool isEditorBreak(QChar c) {
  return c == QChar::ParagraphSeparator || c == QChar(0xFDD0) || c == QChar(0xFDD1);
}

// CR and LF count as well, for plain strings that are not editor text.
bool isParagraphBreak(QChar c) { return isEditorBreak(c) || c == u'\r' || c == u'\n'; }

// Adds delta at the bound's end and to every later bound, on a copy, so that an
// overflow half way leaves the map as it was.
void moveFrom(TVrnSentenceBounds& map, int index, int delta, int side) {
  if (map.Bounds.empty() || index == -1) return;
  // Called for its range check on the index.
  vrn::checkedAt(map.Bounds, index);
  if (side != kSideOriginal && side != kSideTranslation) return;
  TSentenceBoundArray moved = map.Bounds;
  auto& first = moved[static_cast<std::size_t>(index)];
  // Example: pairs 0..10 and 10..20 moved from index 0 by 3 become 0..13 and 13..23; the first
  // pair's start stays.
  endOn(first, side) = vrn::checkedAdd(endOn(first, side), delta);
  for (std::size_t i = static_cast<std::size_t>(index) + 1; i < moved.size(); ++i) {
    startOn(moved[i], side) = vrn::checkedAdd(startOn(moved[i], side), delta);
    endOn(moved[i], side) = vrn::checkedAdd(endOn(moved[i], side), delta);
  }
  map.Bounds = std::move(moved);
}

// Moves every bound that starts after the position, for edits outside all pairs.
void moveAfter(TVrnSentenceBounds& map, int position, int delta, int side) {
  TSentenceBoundArray moved = map.Bounds;
  for (auto& b : moved) {
    // A pair starting exactly at the position stays. Example: deleting one character at 5 outside
    // all pairs moves a pair at 8..12 to 7..11.
    if (startOn(b, side) <= position) continue;
    startOn(b, side) = vrn::checkedAdd(startOn(b, side), delta);
    endOn(b, side) = vrn::checkedAdd(endOn(b, side), delta);
  }
  map.Bounds = std::move(moved);
}

int findHolding(const TVrnSentenceBounds& map, int from, int to, int side) {
  for (std::size_t i = 0; i < map.Bounds.size(); ++i) {
    const auto& b = map.Bounds[i];
    // Both ends are inclusive, and the first match wins, so a position on a shared edge belongs to
    // the earlier pair.
    if (startOf(b, side) <= from && to <= endOf(b, side)) return static_cast<int>(i);
  }
  return -1;
}

bool touchesAnyBound(const TVrnSentenceBounds& map, int from, int to, int side) {
  return std::any_of(map.Bounds.begin(), map.Bounds.end(), [&](const TSentenceBound& b) {
    return from < endOf(b, side) && startOf(b, side) < to;
  });
}

bool applyRemoval(TVrnSentenceBounds& map, int side, const TextEdit& e) {
  const int p = e.position;
  if (!e.selectionRemoved && e.removed == 1) {
    // One character deleted: at a pair's edge it is unclear which pair lost it.
    const int i = FindSentenceBound(map, p, side);
    if (i == -1) {
      moveAfter(map, p, -1, side);
      return true;
    }
    const auto& b = map.Bounds[static_cast<std::size_t>(i)];
    // A deletion at either edge of a pair is refused.
    if (p == startOf(b, side) || p == endOf(b, side)) return false;
    ShrinkSentenceBounds(map, i, 1, side);
    return true;
  }
  const int end = vrn::checkedAdd(p, e.removed);
  const int i = findHolding(map, p, end, side);
  if (i != -1) {
    ShrinkSentenceBounds(map, i, e.removed, side);
    return true;
  }
  // A removal reaching into a pair it does not fit inside is refused.
  if (touchesAnyBound(map, p, end, side)) return false;
  moveAfter(map, p, -e.removed, side);
  return true;
}

void applyInsertion(TVrnSentenceBounds& map, int side, const TextEdit& e) {
  const int p = e.position;
  // Text typed at a pair's start belongs to that pair; text typed right after a
  // pair's end does not (the end is one past the sentence's terminator).
  int i = -1;
  // Start is inclusive and end exclusive. Example: with pairs 0..10 and 10..20, typing at 10 grows
  // the second pair to 10..20 plus the added length.
  for (std::size_t k = 0; k < map.Bounds.size() && i == -1; ++k) {
    const auto& b = map.Bounds[k];
    if (startOf(b, side) <= p && p < endOf(b, side)) i = static_cast<int>(k);
  }
  if (i == -1) moveAfter(map, p, e.added, side);
  else ShiftSentenceBounds(map, i, e.added, side);
}

}  // namespace

void AddSentenceBound(TVrnSentenceBounds& map, int origStart, int origEnd, int transStart,
                      int transEnd) {
  map.Bounds.push_back(TSentenceBound{origStart, origEnd, transStart, transEnd});
}

void ClearSentenceBounds(TVrnSentenceBounds& map) { map.Bounds.clear(); }

int FindSentenceBound(const TVrnSentenceBounds& map, int position, int side) {
  if (side != kSideOriginal && side != kSideTranslation) return -1;
  return findHolding(map, position, position, side);
}

void ShiftSentenceBounds(TVrnSentenceBounds& map, int index, int delta, int side) {
  moveFrom(map, index, delta, side);
}

void ShrinkSentenceBounds(TVrnSentenceBounds& map, int index, int delta, int side) {
  if (map.Bounds.empty() || index == -1) return;
  moveFrom(map, index, vrn::checkedSub(0, delta), side);
}

bool adjustSentenceBounds(TVrnSentenceBounds& map, int side, const TextEdit& e) {
  if (e.removed == 0 && e.added == 0) return true;
  // A new break would split a sentence.
  if (e.addedHasBreak) return false;
  if (e.removedHasBreak && e.selectionRemoved) return false;
  // A refused removal returns before the copy is written back.
  TVrnSentenceBounds work = map;
  if (e.removed > 0 && !applyRemoval(work, side, e)) return false;
  if (e.added > 0) applyInsertion(work, side, e);
  map = std::move(work);
  return true;
}

bool hasSentenceBreak(QStringView text) {
  return std::any_of(text.begin(), text.end(), [](QChar c) {
    return isParagraphBreak(c) || c == u'.' || c == u'!' || c == u'?' || c == u':';
  });
}

int editorToMapPosition(const QTextDocument& document, int editorPosition) {
  // characterCount includes the document's final paragraph separator, so the last cursor position
  // is one less.
  const int last = std::max(0, document.characterCount() - 1);
  const int p = std::clamp(editorPosition, 0, last);
  // Example: in "ab\ncd", editor position 3 lies in block 1 and gives map position 4, just after
  // "ab\r\n".
  return p + document.findBlock(p).blockNumber();
}

int mapToEditorPosition(const QTextDocument& document, int mapPosition) {
  if (mapPosition <= 0) return 0;
  // Block n starts at map position block.position() + n: each earlier break adds one.
  int lo = 0, hi = std::max(0, document.blockCount() - 1);
  while (lo < hi) {
    // Rounding the midpoint up keeps lo = mid from looping forever.
    const int mid = lo + (hi - lo + 1) / 2;
    const QTextBlock b = document.findBlockByNumber(mid);
    if (b.position() + mid <= mapPosition) lo = mid;
    else hi = mid - 1;
  }
  const QTextBlock b = document.findBlockByNumber(lo);
  const int textLength = b.length() - 1;
  // A map position on the LF of a CR LF is clamped to the block's end. Example: map 3 in
  // "ab\r\ncd" gives editor position 2.
  return b.position() + std::min(mapPosition - (b.position() + lo), textLength);
}

QString mapText(const QTextDocument& document) {
  QString out;
  for (QTextBlock b = document.begin(); b.isValid(); b = b.next()) {
    if (b != document.begin()) out += QStringLiteral("\r\n");
    out += b.text();
  }
  return out;
}

int mapLength(const QTextDocument& document) {
  // characterCount counts each block's break plus a final one; subtracting 1 and adding one per
  // break gives 6 for "ab\ncd", the length of "ab\r\ncd".
  return document.characterCount() - 1 + std::max(0, document.blockCount() - 1);
}

int mapLengthOf(QStringView editorText) {
  int n = 0;
  // An editor break counts twice, as CR LF in the map.
  for (const QChar c : editorText) n += isEditorBreak(c) ? 2 : 1;
  return n;
}

}  // namespace shell
