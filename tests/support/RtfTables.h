// How a document's tables stand, for the tests of the RTF model: a short picture
// of the layout and the list of what breaks the model's rules for tables.
#pragma once

#include "common/Text.h"
#include "platform/rtf/RtfDocument.h"

#include <string>

namespace testsupport {

// Body paragraphs as "text;", a table as "{[cell|cell][cell|cell]}" with the
// paragraphs of one cell joined by "/".
inline std::string tableLayout(const platform::rtf::Document& d) {
  std::string out;
  const platform::rtf::TablePlace* before = nullptr;
  for (const platform::rtf::Paragraph& p : d.paragraphs) {
    const bool tableBefore = before && before->inTable();
    if (p.place.inTable()) {
      if (!tableBefore) out += "{[";
      else if (before->table != p.place.table) out += "]}{[";
      else if (!before->sameRow(p.place)) out += "][";
      else if (!before->sameCell(p.place)) out += "|";
      else out += "/";
      out += vrn::wideToUtf8(p.text());
    } else {
      if (tableBefore) out += "]}";
      out += vrn::wideToUtf8(p.text()) + ";";
    }
    before = &p.place;
  }
  if (before && before->inTable()) out += "]}";
  return out;
}

// Empty when the document keeps the model's rules: tables numbered in order, each
// a run of paragraphs whose rows and cells count up from 0 without gaps; a row in
// the table for each row, a cell format for each cell; edges that grow.
inline std::string tableFaults(const platform::rtf::Document& d) {
  std::string faults;
  std::uint32_t tables = 0;
  const platform::rtf::TablePlace* before = nullptr;
  for (std::size_t i = 0; i < d.paragraphs.size(); ++i) {
    const platform::rtf::TablePlace& at = d.paragraphs[i].place;
    const std::string where = "paragraph " + std::to_string(i) + ": ";
    if (at.inTable()) {
      const bool sameTable = before && before->table == at.table;
      if (!sameTable) {
        if (at.table != ++tables) faults += where + "tables out of order\n";
        if (at.row != 0 || at.cell != 0) faults += where + "a table starts past its first cell\n";
      } else if (before->sameRow(at)) {
        if (at.cell != before->cell && at.cell != before->cell + 1) faults += where + "a cell skipped\n";
      } else if (at.row != before->row + 1 || at.cell != 0) {
        faults += where + "a row skipped\n";
      }
      const platform::rtf::TableRow* row = d.rowOf(at);
      if (!row) faults += where + "no row\n";
      else if (at.cell >= row->cells.size()) faults += where + "no cell format\n";
      const bool lastOfTable = i + 1 == d.paragraphs.size() || d.paragraphs[i + 1].place.table != at.table;
      if (lastOfTable && at.table <= d.tables.size() && d.tables[at.table - 1].rows.size() != at.row + 1)
        faults += where + "the table has rows of no paragraph\n";
      const bool lastOfRow = i + 1 == d.paragraphs.size() || !d.paragraphs[i + 1].place.sameRow(at);
      if (lastOfRow && row && row->cells.size() != at.cell + 1)
        faults += where + "the row has cells of no paragraph\n";
    }
    before = &at;
  }
  if (tables != d.tables.size()) faults += "tables without paragraphs\n";
  for (const platform::rtf::Table& t : d.tables)
    for (const platform::rtf::TableRow& row : t.rows) {
      long long edge = row.left;
      for (const platform::rtf::CellFormat& cell : row.cells) {
        if (cell.right <= edge) faults += "edges that do not grow\n";
        edge = cell.right;
      }
    }
  return faults;
}

}  // namespace testsupport
