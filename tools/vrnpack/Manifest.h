// The manifest of a table source folder, `data/<Dir>/tables.txt`: one line per table
// of the direction, fields separated by blanks or tabs:
//
//   # file          class  fields  index  encodings
//   avtsozluk.vrn   plain  3       1      ansi,raw,raw
//   qssb.vrn        qssb   4       -      ansi,ansi,az,raw
//   cumletipi.vrn   id     2       -      raw
//
//   file       the table file's exact name; its source is the same name with `.tsv`
//              (avtsozluk.tsv). A table without a source file is packed empty.
//   class      plain (ordinal bytes), qssb (compared by word count) or id (compared as
//              whole numbers): the reader class the loader opens the table with. It
//              decides the order of the records and of every index.
//   fields     the field count, 1 or more; every source line has exactly this many
//              tab-separated fields.
//   index      the fields that get a `.vrx` index, comma-separated (1 or 1,2), or "-".
//   encodings  one per field, comma-separated, or a single one for every field:
//              az    Azerbaijani text, written in the single-byte letter form;
//              ansi  other text (English, Turkish, codes), written as Windows-1251;
//              raw   the source's bytes as they stand (escapes decoded).
//
// Empty lines and lines whose first non-blank character is "#" are comments (the
// manifest's own; table sources have no comment lines).
#pragma once

#include <cstdint>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace vrnpack {

enum class TableClass { Plain, Qssb, Id };
enum class Encoding { Az, Ansi, Raw };

struct TableEntry {
  std::string fileName;  // "avtsozluk.vrn"
  TableClass tableClass = TableClass::Plain;
  std::int32_t fieldCount = 0;
  std::vector<std::int32_t> indexedFields;  // ascending, no repeats
  std::vector<Encoding> encodings;          // one per field
  int line = 0;                             // manifest line, for messages
};

struct Manifest {
  std::vector<TableEntry> tables;  // in manifest order
};

// A refused source: the message names the file and line and says what was expected
// and what was found.
class PackError : public std::runtime_error {
public:
  using std::runtime_error::runtime_error;
};

// `where` names the manifest in messages.
Manifest parseManifest(std::string_view text, const std::string& where);
Manifest readManifest(const std::filesystem::path& file);

// The entry of `fileName`, or nullptr.
const TableEntry* findTable(const Manifest& manifest, std::string_view fileName);

// The source file name of a table file ("x.vrn" -> "x.tsv").
std::string sourceNameOf(std::string_view tableFileName);

}  // namespace vrnpack
