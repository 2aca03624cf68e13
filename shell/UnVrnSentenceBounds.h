// The sentence map of a document: for every translated sentence, where it lies in
// the source text and where its translation lies in the translated text.
//
// Positions count UTF-16 characters with a paragraph break as the two characters
// CR LF, as the engines report them. The editors (QTextDocument) count a paragraph
// break as one; the conversion between the two lives here and nowhere else.
#pragma once

#include <cstdint>
#include <vector>

#include <QString>

class QTextDocument;

namespace shell {

struct TSentenceBound {
  std::int32_t OrigStart = 0;
  std::int32_t OrigEnd = 0;
  std::int32_t TransStart = 0;
  std::int32_t TransEnd = 0;
  bool operator==(const TSentenceBound&) const = default;
};

using TSentenceBoundArray = std::vector<TSentenceBound>;

struct TVrnSentenceBounds {
  TSentenceBoundArray Bounds;  // in delivery order, which is text order
  bool operator==(const TVrnSentenceBounds&) const = default;
};

constexpr int kSideOriginal = 0;
constexpr int kSideTranslation = 1;

void AddSentenceBound(TVrnSentenceBounds& map, int origStart, int origEnd, int transStart,
                      int transEnd);
void ClearSentenceBounds(TVrnSentenceBounds& map);
// The first bound whose start and end on the side enclose the position (both
// inclusive); -1 when none does or the side is neither 0 nor 1.
int FindSentenceBound(const TVrnSentenceBounds& map, int position, int side);
// Add delta to the bound's end on the side and to both ends of every later bound.
// An empty map or the index -1 changes nothing; an index outside the map raises
// vrn::RangeError, an overflow vrn::OverflowError, and the map is then unchanged.
void ShiftSentenceBounds(TVrnSentenceBounds& map, int index, int delta, int side);
void ShrinkSentenceBounds(TVrnSentenceBounds& map, int index, int delta, int side);

// One edit of an editor's text, in map positions: at `position`, `removed`
// characters gave way to `added` ones.
struct TextEdit {
  int position = 0;
  int removed = 0;
  int added = 0;
  bool removedHasBreak = false;  // a sentence break among the removed characters
  bool addedHasBreak = false;
  bool selectionRemoved = false;  // the removed characters were the selection
};

// Moves the map on the side past an edit. Returns false when the map can no longer
// be kept exact (a sentence break typed, pasted or deleted with a selection, a
// single character deleted at a pair's edge, a selection across a pair's edge); the
// caller then gives the map up.
bool adjustSentenceBounds(TVrnSentenceBounds& map, int side, const TextEdit& edit);

// Whether the text holds one of the sentence-break characters (CR, or a paragraph
// break in an editor's text, ".", "!", "?", ":").
bool hasSentenceBreak(QStringView text);

// --- positions of an editor's document in map units

int editorToMapPosition(const QTextDocument& document, int editorPosition);
// A map position inside a CR LF pair, or past the end, gives the nearest editor
// position before it.
int mapToEditorPosition(const QTextDocument& document, int mapPosition);
// The text with CR LF between paragraphs, as the engines get it.
QString mapText(const QTextDocument& document);
int mapLength(const QTextDocument& document);
// The map length of a piece of an editor's text (paragraph breaks count two, also
// the marks where a table's cell begins and where the table ends).
int mapLengthOf(QStringView editorText);

}  // namespace shell
