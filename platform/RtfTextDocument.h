// The bridge between the editors' QTextDocument and the Qt-free RTF model: the
// editors' RTF file handling, the "text/rtf" clipboard and the document file all
// go through here. Lengths: RTF counts twips, Qt's layout counts pixels at 96 dots
// per inch (15 twips to the pixel), so values written from RTF read back exact.
//
// A table of the model is a QTextTable on the grid of its rows' cell edges: a cell
// spans the columns between its edges, a cell merged with empty cells below it
// spans their rows, and a place of the grid that is no cell of the model (a row
// shorter than the others) is an empty cell marked as such. A model table whose
// rows would make a grid much larger than its cells goes to several QTextTables.
// Qt keeps a block before a table at the document's start, between two tables and
// after a table at the end; those blocks, while empty, are no paragraphs of the
// model. A table nested in a cell of the editor gives that cell its paragraphs.
#pragma once

#include "platform/rtf/RtfDocument.h"

#include <QTextFormat>

#include <string>
#include <string_view>

class QTextCursor;
class QTextDocument;

namespace platform {

// The start number of a numbered list, kept on the list's format (the editor
// itself numbers every list from 1).
inline constexpr int kListStartProperty = QTextFormat::UserProperty + 1;

// The whole document, or the selected part of a cursor.
rtf::Document toRtfModel(const QTextDocument& document);
rtf::Document toRtfModel(const QTextCursor& selection);

// Replaces the cursor's selection by the model's content. The first paragraph
// joins the block at the cursor; the paragraph format of the last paragraph is
// given to the cursor's block only when the model has more than one paragraph.
void insertRtfModel(QTextCursor& cursor, const rtf::Document& model);

// Replaces the whole content (and the undo history) of the document.
void setRtfModel(QTextDocument& document, const rtf::Document& model);

std::string documentToRtf(const QTextDocument& document);
// Throws rtf::RtfError on bad RTF; the document is then left as it was.
void setDocumentFromRtf(QTextDocument& document, std::string_view rtf);

}  // namespace platform
