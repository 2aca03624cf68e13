/*
 * Flattens the model into text, looks up table rows and cell formats, and builds paragraphs run by
 * run. plainText and exportText join paragraphs with CR LF; exportText compares each paragraph's
 * place with the one before it to choose a tab or CR LF, and drops pictures and object marks.
 * rowOf and cellFormatOf turn a TablePlace into the row and cell format, with defaults for
 * whatever the tables do not describe. The append functions keep the rule that neighbouring text
 * runs differ in format; the two text appenders differ only in how they compare formats.
 */
#include "platform/rtf/RtfDocument.h"

#include <algorithm>
#include <cstdint>

namespace platform::rtf {

std::u16string Paragraph::text() const {
  std::u16string out;
  for (const Run& run : runs) out += run.text;
  return out;
}

std::u16string Document::plainText() const {
  std::u16string out;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    // CR LF goes only between paragraphs, never after the last one.
    if (i > 0) out += u"\r\n";
    out += paragraphs[i].text();
  }
  return out;
}

namespace {

// The object mark and the noncharacters of the first plane, which an editor uses
// for frames and which no other program takes as text.
bool isObjectMark(char16_t c) {
  // 0xFDD0 to 0xFDEF, both ends included, is 32 code points.
  return c == kPictureCharacter || (c >= 0xFDD0 && c <= 0xFDEF) || c == 0xFFFE || c == 0xFFFF;
}

}  // namespace

std::u16string Document::exportText() const {
  std::u16string out;
  for (std::size_t i = 0; i < paragraphs.size(); ++i) {
    const Paragraph& p = paragraphs[i];
    if (i > 0) {
      const TablePlace& before = paragraphs[i - 1].place;
      // A tab is written only when this paragraph is in the same row as the one before it but in
      // another cell. Places (1,0,0) then (1,0,1) give a tab; (1,0,1) then (1,1,0) give CR LF.
      const bool nextCell = p.place.inTable() && before.sameRow(p.place) && !before.sameCell(p.place);
      out += nextCell ? u"\t" : u"\r\n";
    }
    for (const Run& run : p.runs) {
      if (run.isPicture()) continue;
      for (const char16_t c : run.text) {
        if (c == u'\u2028') out += u"\r\n";
        else if (!isObjectMark(c)) out += c;
      }
    }
  }
  return out;
}

const TableRow* Document::rowOf(const TablePlace& place) const {
  // place.table counts from 1, so any value above tables.size() is out of range; table 0, the
  // body, is excluded by inTable.
  if (!place.inTable() || place.table > tables.size()) return nullptr;
  const Table& table = tables[place.table - 1];
  return place.row < table.rows.size() ? &table.rows[place.row] : nullptr;
}

CellFormat Document::cellFormatOf(const TablePlace& place) const {
  const TableRow* row = rowOf(place);
  if (row && place.cell < row->cells.size()) return row->cells[place.cell];
  // For a cell the row does not describe, the edge lies kDefaultCellTwips per missing cell past
  // the last described edge. With two cells ending at 3000 and place.cell 3: 3000 + (3 - 2 + 1) *
  // 1440 = 5880.
  const long long described = row ? static_cast<long long>(row->cells.size()) : 0;
  const long long before = row && !row->cells.empty() ? row->cells.back().right : row ? row->left : 0;
  CellFormat made;
  made.right = static_cast<int>(
      std::min<long long>(before + (place.cell - described + 1) * kDefaultCellTwips, INT32_MAX / 2));
  return made;
}

bool sameFormat(const CharFormat& a, const CharFormat& b) {
  // Fonts compare by identity here, and every other field by value.
  return a.font.isSameAs(b.font) && a.halfPoints == b.halfPoints && a.bold == b.bold &&
         a.italic == b.italic && a.strike == b.strike && a.underline == b.underline &&
         a.underlineColor == b.underlineColor && a.color == b.color && a.background == b.background;
}

void appendText(Paragraph& paragraph, std::u16string_view text, const CharFormat& format) {
  // Empty text adds no run, which keeps the rule that no run is empty.
  if (text.empty()) return;
  // A picture run never takes text, even when its format matches.
  if (!paragraph.runs.empty() && !paragraph.runs.back().isPicture() &&
      paragraph.runs.back().format == format) {
    paragraph.runs.back().text += text;
    return;
  }
  paragraph.runs.push_back(Run{std::u16string(text), format, {}});
}

void appendTextOfSharedFonts(Paragraph& paragraph, std::u16string_view text, const CharFormat& format) {
  if (text.empty()) return;
  if (!paragraph.runs.empty() && !paragraph.runs.back().isPicture() &&
      sameFormat(paragraph.runs.back().format, format)) {
    paragraph.runs.back().text += text;
    return;
  }
  paragraph.runs.push_back(Run{std::u16string(text), format, {}});
}

void appendPicture(Paragraph& paragraph, Shared<Picture> picture, const CharFormat& format) {
  // A picture always gets a new run, even after a text run in the same format.
  paragraph.runs.push_back(Run{std::u16string(1, kPictureCharacter), format, std::move(picture)});
}

}  // namespace platform::rtf
