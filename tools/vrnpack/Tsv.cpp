/*
 * Converts table-source text to cell bytes and back. parseTsv splits each non-empty line at tabs,
 * checks the field count against the manifest entry, and hands each field, with its column's
 * encoding, to encodeCell. encodeCell resolves escapes, decodes UTF-8, and either maps each
 * character to one byte (Az, Ansi) or keeps its UTF-8 bytes (Raw). formatCell writes bytes back in
 * a form that encodeCell reads into the same bytes. Every refusal is a PackError built by
 * refuseField that names the place and the field.
 */
#include "tools/vrnpack/Tsv.h"

#include "common/AzLetters.h"
#include "common/Text.h"
#include "tables/VrnFormat.h"
#include "tools/vrnpack/SourceText.h"

#include <cstdio>
#include <fstream>

namespace vrnpack {
namespace {

// Never returns; the message reads "<where>: field <n>: <what>".
[[noreturn]] void refuseField(const std::string& where, int fieldNumber, const std::string& what) {
  throw PackError(where + ": field " + std::to_string(fieldNumber) + ": " + what);
}

// Five chars hold the four of "\xHH" plus the terminator, e.g. 0x09 gives "\x09".
std::string hexByte(unsigned char b) {
  char text[5];
  std::snprintf(text, sizeof text, "\\x%02X", b);
  return text;
}

std::string codePointName(char32_t c) {
  char text[16];
  std::snprintf(text, sizeof text, "U+%04X", static_cast<unsigned>(c));
  return text;
}

// Returns -1 when the encoding has no byte for c. Ansi refuses code points above 0xFFFF before
// narrowing, so no such character is truncated into a wrong byte.
int byteOf(char32_t c, Encoding encoding) {
  switch (encoding) {
    case Encoding::Az:
      return vrn::azFormByteOf(c);
    case Encoding::Ansi:
      return c > 0xFFFF ? -1 : vrn::wideCharToCp1251(static_cast<char16_t>(c));
    case Encoding::Raw:
      return -1;  // raw text keeps its UTF-8 bytes; never asked
  }
  return -1;
}

const char* encodingName(Encoding encoding) {
  switch (encoding) {
    case Encoding::Az:
      return "az";
    case Encoding::Ansi:
      return "ansi";
    case Encoding::Raw:
      return "raw";
  }
  return "";
}

// The C0 controls, DEL and the C1 controls, all written as escapes by formatCell.
bool isControl(char32_t c) { return c < 0x20 || (c >= 0x7F && c <= 0x9F); }

void appendUtf8(std::string& out, char32_t c) { out += vrn::wideToUtf8(std::u16string(1, static_cast<char16_t>(c))); }

}  // namespace

}  // namespace vrnpack

std::string vrnpack::encodeCell(std::string_view field, Encoding encoding, const std::string& where,
                       int fieldNumber) {
  std::string out;
  std::size_t i = 0;
  while (i < field.size()) {
    if (field[i] == '\\') {
      // A backslash at the very end reads as kind '\0' and falls through to the unknown-escape
      // refusal.
      const char kind = i + 1 < field.size() ? field[i + 1] : '\0';
      if (kind == 't' || kind == '\\') {
        out.push_back(kind == 't' ? '\t' : '\\');
        i += 2;
        continue;
      }
      if (kind == 'x') {
        // A missing digit counts as -1, so "\x4" at the end of a field is refused; substr clamps
        // the quoted text to what is there.
        const int hi = i + 2 < field.size() ? vrn::hexDigitValue(field[i + 2]) : -1;
        const int lo = i + 3 < field.size() ? vrn::hexDigitValue(field[i + 3]) : -1;
        if (hi < 0 || lo < 0)
          refuseField(where, fieldNumber, "\\x needs two hex digits, found \"" +
                                         std::string(field.substr(i, 4)) + "\"");
        // For example "\x41" gives 4 * 16 + 1 = 65. The byte goes in as it is, without passing
        // through the encoding.
        out.push_back(static_cast<char>(hi * 16 + lo));
        i += 4;
        continue;
      }
      refuseField(where, fieldNumber, "unknown escape \"" + std::string(field.substr(i, 2)) +
                                     "\"; expected \\t, \\\\ or \\xHH");
    }
    const auto [c, length] = vrn::decodeUtf8(field, i);
    // A length of 0 from decodeUtf8 marks malformed input. The message counts bytes from 1 within
    // the field.
    if (length == 0)
      refuseField(where, fieldNumber, "malformed UTF-8 at byte " + std::to_string(i + 1) + " of the field");
    if (encoding == Encoding::Raw) {
      out.append(field.substr(i, length));
    } else {
      const int b = byteOf(c, encoding);
      if (b < 0)
        refuseField(where, fieldNumber, "character " + codePointName(c) + " (" +
                                       std::string(field.substr(i, length)) + ") has no byte in the " +
                                       encodingName(encoding) + " encoding");
      out.push_back(static_cast<char>(b));
    }
    i += length;
  }
  // The limit applies to encoded bytes: an escape counts as one byte, and a Raw character as all
  // its UTF-8 bytes.
  if (out.size() > vrn::kMaxCellLength)
    refuseField(where, fieldNumber, std::to_string(out.size()) + " bytes; a cell holds at most 255");
  return out;
}

std::string vrnpack::formatCell(std::string_view bytes, Encoding encoding) {
  std::string out;
  for (char byte : bytes) {
    const auto b = static_cast<unsigned char>(byte);
    if (b == '\t') {
      out += "\\t";
      continue;
    }
    if (b == '\\') {
      out += "\\\\";
      continue;
    }
    char32_t c = b;
    switch (encoding) {
      case Encoding::Az:
        c = vrn::azLetterOfByte(b);
        break;
      case Encoding::Ansi:
        c = vrn::cp1251ToWideChar(b);
        break;
      case Encoding::Raw:
        break;
    }
    // A byte is written as its character only when that character encodes back to it.
    const bool keepsByte = encoding == Encoding::Raw ? b < 0x80 : byteOf(c, encoding) == b;
    if (isControl(c) || !keepsByte) {
      out += hexByte(b);
      continue;
    }
    appendUtf8(out, c);
  }
  return out;
}

std::vector<std::vector<std::string>> vrnpack::parseTsv(std::string_view text, const TableEntry& entry,
                                               const std::string& where) {
  std::vector<std::vector<std::string>> rows;
  const std::vector<std::string_view> lines = sourceLines(text);
  for (std::size_t i = 0; i < lines.size(); ++i) {
    const std::string_view row = lines[i];
    // Skipped lines still advance i, so messages name the file's real line number.
    if (row.empty()) continue;
    const std::string at = where + ":" + std::to_string(i + 1);
    std::vector<std::string_view> fields;
    std::size_t from = 0;
    while (true) {
      const std::size_t tab = row.find('\t', from);
      // A count of npos takes the rest of the line, so a trailing tab yields one more, empty
      // field.
      fields.push_back(row.substr(from, tab == std::string_view::npos ? tab : tab - from));
      if (tab == std::string_view::npos) break;
      from = tab + 1;
    }
    if (fields.size() != static_cast<std::size_t>(entry.fieldCount))
      throw PackError(at + ": " + std::to_string(fields.size()) + " fields; " + entry.fileName +
                      " has " + std::to_string(entry.fieldCount));
    std::vector<std::string> cells;
    for (std::size_t f = 0; f < fields.size(); ++f)
      cells.push_back(encodeCell(fields[f], entry.encodings[f], at, static_cast<int>(f)));
    rows.push_back(std::move(cells));
  }
  return rows;
}

std::vector<std::vector<std::string>> vrnpack::readTsv(const std::filesystem::path& file,
                                              const TableEntry& entry) {
  // The path as given names the source in every message.
  return parseTsv(readSourceFile(file, "source"), entry, file.string());
}

