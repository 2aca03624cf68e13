/*
 * Parses the tables.txt manifest into TableEntry records. parseManifest splits the text into lines
 * and skips empty and '#' lines. It splits each remaining line on blanks and hands the words to
 * parseEntry, which checks and converts each of the five columns. A bad value, or a second entry
 * for a file already listed, throws PackError with the message "where:line: message". readManifest
 * reads the file and parses it, and sourceNameOf maps a table name to the name of its source.
 */
#include "tools/vrnpack/Manifest.h"

#include "tables/VrnFormat.h"
#include "tools/vrnpack/SourceText.h"

#include <algorithm>

namespace vrnpack {
namespace {

// Runs of spaces and tabs separate words, and leading or trailing runs give none, so " a  b "
// yields a and b.
std::vector<std::string> splitBlanks(std::string_view line) {
  std::vector<std::string> words;
  std::size_t i = 0;
  while (i < line.size()) {
    while (i < line.size() && (line[i] == ' ' || line[i] == '\t')) ++i;
    const std::size_t start = i;
    while (i < line.size() && line[i] != ' ' && line[i] != '\t') ++i;
    if (i > start) words.emplace_back(line.substr(start, i - start));
  }
  return words;
}

// Empty parts are kept, so "1,,2" gives three parts and "" gives one empty part; parseCount and
// encodingOf then refuse them.
std::vector<std::string> splitCommas(std::string_view s) {
  std::vector<std::string> parts;
  std::size_t start = 0;
  while (true) {
    const std::size_t comma = s.find(',', start);
    // For the last part, npos as the length takes the rest of the text.
    parts.emplace_back(s.substr(start, comma == std::string_view::npos ? comma : comma - start));
    if (comma == std::string_view::npos) return parts;
    start = comma + 1;
  }
}

// Only digits are accepted, with no sign and at most nine of them, so the value stays below one
// billion and cannot overflow int32; empty input is refused.
bool parseCount(std::string_view s, std::int32_t& value) {
  if (s.empty() || s.size() > 9) return false;
  value = 0;
  for (char c : s) {
    if (c < '0' || c > '9') return false;
    value = value * 10 + (c - '0');
  }
  return true;
}

// It never returns, so classOf and encodingOf need no return after calling it.
[[noreturn]] void refuse(const std::string& where, int line, const std::string& what) {
  throw PackError(where + ":" + std::to_string(line) + ": " + what);
}

TableClass classOf(const std::string& word, const std::string& where, int line) {
  if (word == "plain") return TableClass::Plain;
  if (word == "qssb") return TableClass::Qssb;
  if (word == "id") return TableClass::Id;
  refuse(where, line, "class \"" + word + "\"; expected plain, qssb or id");
}

Encoding encodingOf(const std::string& word, const std::string& where, int line) {
  if (word == "az") return Encoding::Az;
  if (word == "ansi") return Encoding::Ansi;
  if (word == "raw") return Encoding::Raw;
  refuse(where, line, "encoding \"" + word + "\"; expected az, ansi or raw");
}

// Something must come before ".vrn", and no slash or backslash is allowed, so the table is always
// written inside the output folder.
bool isPlainFileName(const std::string& name) {
  if (name.size() <= 4 || name.substr(name.size() - 4) != ".vrn") return false;
  return name.find('/') == std::string::npos && name.find('\\') == std::string::npos;
}

TableEntry parseEntry(const std::vector<std::string>& words, const std::string& where, int line) {
  if (words.size() != 5)
    refuse(where, line, std::to_string(words.size()) +
                            " columns; expected 5: file, class, fields, index, encodings");
  TableEntry entry;
  entry.line = line;
  entry.fileName = words[0];
  if (!isPlainFileName(entry.fileName))
    refuse(where, line, "table file \"" + entry.fileName + "\"; expected a name ending in .vrn");
  entry.tableClass = classOf(words[1], where, line);
  if (!parseCount(words[2], entry.fieldCount) || entry.fieldCount < 1 ||
      entry.fieldCount > vrn::kMaxFieldCount)
    refuse(where, line, "field count \"" + words[2] + "\"; expected a number from 1 to " +
                            std::to_string(vrn::kMaxFieldCount));

  if (words[3] != "-") {
    for (const std::string& part : splitCommas(words[3])) {
      std::int32_t field = 0;
      // Indexed fields count from 0, so with 3 fields only 0..2 are allowed.
      if (!parseCount(part, field) || field >= entry.fieldCount)
        refuse(where, line, "indexed field \"" + part + "\"; expected 0.." +
                                std::to_string(entry.fieldCount - 1));
      entry.indexedFields.push_back(field);
    }
    // Sorting makes the list ascending and puts equal numbers side by side, so "2,1,2" is caught
    // as a repeat.
    std::sort(entry.indexedFields.begin(), entry.indexedFields.end());
    if (std::adjacent_find(entry.indexedFields.begin(), entry.indexedFields.end()) !=
        entry.indexedFields.end())
      refuse(where, line, "index list \"" + words[3] + "\" names a field twice");
  }

  const std::vector<std::string> encodings = splitCommas(words[4]);
  if (encodings.size() != 1 && encodings.size() != static_cast<std::size_t>(entry.fieldCount))
    refuse(where, line, std::to_string(encodings.size()) + " encodings for " +
                            std::to_string(entry.fieldCount) + " fields; expected one or one per field");
  for (const std::string& e : encodings) entry.encodings.push_back(encodingOf(e, where, line));
  // A single encoding is copied to every field: "raw" with 2 fields gives Raw, Raw.
  if (entry.encodings.size() == 1)
    entry.encodings.assign(static_cast<std::size_t>(entry.fieldCount), entry.encodings.front());
  return entry;
}

}  // namespace

}  // namespace vrnpack

vrnpack::Manifest vrnpack::parseManifest(std::string_view text, const std::string& where) {
  Manifest manifest;
  const std::vector<std::string_view> rows = sourceLines(text);
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const int line = static_cast<int>(i) + 1;
    const std::vector<std::string> words = splitBlanks(rows[i]);
    // splitBlanks never returns an empty word, so front().front() is valid; a first word starting
    // with '#' makes the line a comment.
    if (words.empty() || words.front().front() == '#') continue;
    TableEntry entry = parseEntry(words, where, line);
    // The refusal cites the line of the first entry for that file.
    if (const TableEntry* earlier = findTable(manifest, entry.fileName))
      refuse(where, line, entry.fileName + " is listed twice (first on line " +
                              std::to_string(earlier->line) + ")");
    manifest.tables.push_back(std::move(entry));
  }
  return manifest;
}

vrnpack::Manifest vrnpack::readManifest(const std::filesystem::path& file) {
  return parseManifest(readSourceFile(file, "manifest"), file.string());
}

const vrnpack::TableEntry* vrnpack::findTable(const Manifest& manifest, std::string_view fileName) {
  for (const TableEntry& entry : manifest.tables)
    if (entry.fileName == fileName) return &entry;
  return nullptr;
}

std::string vrnpack::sourceNameOf(std::string_view tableFileName) {
  std::string name(tableFileName);
  // Only a trailing ".vrn" is stripped; any other name gets ".tsv" appended to the whole name.
  if (name.size() >= 4 && name.substr(name.size() - 4) == ".vrn") name.resize(name.size() - 4);
  return name + ".tsv";
}

