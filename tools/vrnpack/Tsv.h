// Table sources: UTF-8 text, one record per line, fields separated by tabs, with the
// escapes \t (tab), \\ (backslash) and \xHH (one raw byte, taken as it stands in
// every encoding). A line end is LF or CR LF; empty lines are skipped; there are no
// comment lines (data may begin with "#").
#pragma once

#include "tools/vrnpack/Manifest.h"

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace vrnpack {

// The bytes of one source field in `encoding`. A character the encoding cannot hold,
// a bad escape, malformed UTF-8 or more than 255 bytes is refused with a PackError
// naming `where` ("data/TrAz/al.tsv:12") and the field.
std::string encodeCell(std::string_view field, Encoding encoding, const std::string& where,
                       int fieldNumber);

// The source text of a cell: characters where the encoding has them, escapes for
// tab, backslash, control bytes and bytes without a character. encodeCell gives
// the bytes back.
std::string formatCell(std::string_view bytes, Encoding encoding);

// The records of a source (row-major), each with entry.fieldCount encoded cells.
// `where` names the source in messages.
std::vector<std::vector<std::string>> parseTsv(std::string_view text, const TableEntry& entry,
                                               const std::string& where);
std::vector<std::vector<std::string>> readTsv(const std::filesystem::path& file,
                                              const TableEntry& entry);

}  // namespace vrnpack
