/*
 * Maps a byte of a single-byte code page to its UTF-16 character, and an RTF font charset number
 * to the code page it names. decodeByte returns bytes below 0x80 unchanged and chooses a decoder
 * for the upper half by page: page 1250 reads its own 128-entry table, 1251 goes to
 * vrn::cp1251ToWideChar, 1254 goes to decode1254, and every other page, 0 included, goes to
 * decode1252. decode1254 answers eight bytes itself and hands the rest to decode1252. There is no
 * state, so calls may come in any order.
 */
#include "platform/rtf/CodePages.h"

#include "common/Text.h"

namespace platform::rtf {

namespace {

// Windows-1252, bytes 0x80..0x9F; the rest of the upper half is Latin-1. The five
// unassigned bytes keep their C1 control character.
constexpr char16_t k1252Upper[32] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0192', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u02C6', u'\u2030', u'\u0160', u'\u2039', u'\u0152', u'\u008D', u'\u017D', u'\u008F',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u02DC', u'\u2122', u'\u0161', u'\u203A', u'\u0153', u'\u009D', u'\u017E', u'\u0178'};

// Windows-1250, bytes 0x80..0xFF.
constexpr char16_t k1250Upper[128] = {
    u'\u20AC', u'\u0081', u'\u201A', u'\u0083', u'\u201E', u'\u2026', u'\u2020', u'\u2021',
    u'\u0088', u'\u2030', u'\u0160', u'\u2039', u'\u015A', u'\u0164', u'\u017D', u'\u0179',
    u'\u0090', u'\u2018', u'\u2019', u'\u201C', u'\u201D', u'\u2022', u'\u2013', u'\u2014',
    u'\u0098', u'\u2122', u'\u0161', u'\u203A', u'\u015B', u'\u0165', u'\u017E', u'\u017A',
    u'\u00A0', u'\u02C7', u'\u02D8', u'\u0141', u'\u00A4', u'\u0104', u'\u00A6', u'\u00A7',
    u'\u00A8', u'\u00A9', u'\u015E', u'\u00AB', u'\u00AC', u'\u00AD', u'\u00AE', u'\u017B',
    u'\u00B0', u'\u00B1', u'\u02DB', u'\u0142', u'\u00B4', u'\u00B5', u'\u00B6', u'\u00B7',
    u'\u00B8', u'\u0105', u'\u015F', u'\u00BB', u'\u013D', u'\u02DD', u'\u013E', u'\u017C',
    u'\u0154', u'\u00C1', u'\u00C2', u'\u0102', u'\u00C4', u'\u0139', u'\u0106', u'\u00C7',
    u'\u010C', u'\u00C9', u'\u0118', u'\u00CB', u'\u011A', u'\u00CD', u'\u00CE', u'\u010E',
    u'\u0110', u'\u0143', u'\u0147', u'\u00D3', u'\u00D4', u'\u0150', u'\u00D6', u'\u00D7',
    u'\u0158', u'\u016E', u'\u00DA', u'\u0170', u'\u00DC', u'\u00DD', u'\u0162', u'\u00DF',
    u'\u0155', u'\u00E1', u'\u00E2', u'\u0103', u'\u00E4', u'\u013A', u'\u0107', u'\u00E7',
    u'\u010D', u'\u00E9', u'\u0119', u'\u00EB', u'\u011B', u'\u00ED', u'\u00EE', u'\u010F',
    u'\u0111', u'\u0144', u'\u0148', u'\u00F3', u'\u00F4', u'\u0151', u'\u00F6', u'\u00F7',
    u'\u0159', u'\u016F', u'\u00FA', u'\u0171', u'\u00FC', u'\u00FD', u'\u0163', u'\u02D9'};

char16_t decode1252(unsigned char b) {
  // The range check keeps the index b - 0x80 within the table's 32 entries: 0x85 reads entry 5,
  // while 0xE9 falls through and comes back as U+00E9.
  if (b >= 0x80 && b < 0xA0) return k1252Upper[b - 0x80];
  return static_cast<char16_t>(b);
}

// Windows-1254 is Windows-1252 with six Turkish letters in place of Icelandic
// ones, and without Ž and ž.
char16_t decode1254(unsigned char b) {
  switch (b) {
    // These two cases return the byte's own code point where decode1252 would read its table;
    // every byte not listed takes decode1252's answer.
    case 0x8E: return u'\u008E';
    case 0x9E: return u'\u009E';
    case 0xD0: return u'\u011E';  // Ğ
    case 0xDD: return u'\u0130';  // İ
    case 0xDE: return u'\u015E';  // Ş
    case 0xF0: return u'\u011F';  // ğ
    case 0xFD: return u'\u0131';  // ı
    case 0xFE: return u'\u015F';  // ş
    default: return decode1252(b);
  }
}

}  // namespace

// Charsets not listed, negative ones among them, give 0.
int codePageOfCharset(int charset) {
  switch (charset) {
    case 0: return 1252;     // ANSI
    case 161: return 1253;   // Greek
    case 162: return 1254;   // Turkish
    case 177: return 1255;   // Hebrew
    case 178: return 1256;   // Arabic
    case 186: return 1257;   // Baltic
    case 204: return 1251;   // Cyrillic
    case 238: return 1250;   // Central European
    default: return 0;
  }
}

char16_t decodeByte(int codePage, unsigned char byte) {
  // Every page keeps the lower half as it is, so each table holds only bytes 0x80 and up; 1250's
  // table is indexed byte - 0x80, 0 to 127.
  if (byte < 0x80) return static_cast<char16_t>(byte);
  switch (codePage) {
    case 1250: return k1250Upper[byte - 0x80];
    case 1251: return vrn::cp1251ToWideChar(byte);
    case 1254: return decode1254(byte);
    // An unknown page, or 0, is read as Windows-1252 rather than rejected.
    default: return decode1252(byte);
  }
}

}  // namespace platform::rtf
