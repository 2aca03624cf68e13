/*
 * Converts a document between its parts and the file's bytes. writeDocumentFile lays out the
 * header, two length-prefixed RTF blocks and a counted map of four 32-bit positions per sentence.
 * readDocumentFile walks the same layout with Cursor and gives up at the first length or count
 * larger than the bytes left, returning an error kind and a detail. The header's accessors read
 * and write fields in place in its byte array through the little-endian helpers, so a saved header
 * keeps its bytes except the two block fields that a write fills.
 */
#include "shell/unFrTextDocumentFile.h"

#include <QDate>
#include <QDateTime>

#include <algorithm>
#include <bit>
#include <cstring>

namespace shell {

namespace {

// Byte offsets into the header; BuildHeader writes the magic as seven single bytes at offset 0 and
// again as seven two-byte characters from kOffsetWideMagic.
constexpr char kMagic[] = "varonel";
constexpr int kMagicLength = 7;
constexpr int kOffsetWideMagic = 10;
constexpr int kOffsetVersion = 30;
constexpr int kOffsetDirection = 74;
constexpr int kOffsetFileName = 76;
constexpr int kFileNameBytes = 512;
constexpr int kOffsetCreated = 1612;
constexpr int kOffsetSaved = 1620;
constexpr int kOffsetFirstBlock = 1714;
constexpr int kOffsetAfterBlocks = 1718;

// Low byte first: byte i holds bits 8i to 8i+7, so 0x12345678 is stored as 78 56 34 12; the value
// goes through uint32 so that the shifts are defined for negative numbers too.
void putInt32(std::uint8_t* at, std::int32_t value) {
  const auto v = static_cast<std::uint32_t>(value);
  for (int i = 0; i < 4; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

std::int32_t getInt32(const std::uint8_t* at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(at[i]) << (8 * i);
  return static_cast<std::int32_t>(v);
}

// bit_cast keeps the double's bit pattern, which is then stored low byte first like the integers.
void putDouble(std::uint8_t* at, double value) {
  const auto v = std::bit_cast<std::uint64_t>(value);
  for (int i = 0; i < 8; ++i) at[i] = static_cast<std::uint8_t>(v >> (8 * i));
}

double getDouble(const std::uint8_t* at) {
  std::uint64_t v = 0;
  for (int i = 0; i < 8; ++i) v |= static_cast<std::uint64_t>(at[i]) << (8 * i);
  return std::bit_cast<double>(v);
}

void appendInt32(std::string& out, std::int32_t value) {
  std::uint8_t bytes[4];
  putInt32(bytes, value);
  out.append(reinterpret_cast<const char*>(bytes), 4);
}

// Reads the file front to back; every read first checks what is left.
class Cursor {
public:
  explicit Cursor(std::string_view bytes) : bytes_(bytes) {}
  // pos_ stays within the bytes because int32 checks left() first, and take is only called by
  // readBlock after it has checked the length against left().
  std::size_t left() const { return bytes_.size() - pos_; }
  bool int32(std::int32_t& value) {
    if (left() < 4) return false;
    value = getInt32(reinterpret_cast<const std::uint8_t*>(bytes_.data() + pos_));
    pos_ += 4;
    return true;
  }
  std::string_view take(std::size_t n) {
    const std::string_view piece = bytes_.substr(pos_, n);
    pos_ += n;
    return piece;
  }

private:
  std::string_view bytes_;
  std::size_t pos_ = 0;
};

// The content of a refused reading stays default: an all-zero header, empty blocks and an empty
// map.
DocumentFileReading refused(DocumentFileError error, std::string detail) {
  DocumentFileReading r;
  r.error = error;
  r.detail = std::move(detail);
  return r;
}

bool readBlock(Cursor& in, const char* name, std::string& block, std::string& detail) {
  std::int32_t length = 0;
  if (!in.int32(length)) {
    detail = std::string("the file ends before the length of the ") + name;
    return false;
  }
  // A zero or negative length is refused as well; a source block claiming 500 bytes with 300 left
  // gives the detail "the source block claims 500 bytes; 300 are left".
  if (length <= 0 || static_cast<std::size_t>(length) > in.left()) {
    detail = std::string("the ") + name + " claims " + std::to_string(length) + " bytes; " +
             std::to_string(in.left()) + " are left";
    return false;
  }
  block = std::string(in.take(static_cast<std::size_t>(length)));
  return true;
}

}  // namespace

bool TDocumentHeader::hasMagic() const {
  // The magic is the bytes up to the first zero, at most 10 of them.
  const auto* begin = bytes.data();
  // The magic matches only when exactly seven bytes come before the first zero within the first
  // ten bytes, so "varonel" followed directly by another letter fails.
  const auto* end = std::find(begin, begin + 10, std::uint8_t{0});
  return end - begin == kMagicLength && std::memcmp(begin, kMagic, kMagicLength) == 0;
}

int TDocumentHeader::direction() const { return bytes[kOffsetDirection]; }

double TDocumentHeader::creationTime() const { return getDouble(bytes.data() + kOffsetCreated); }

void TDocumentHeader::setCreationTime(double oleDate) {
  putDouble(bytes.data() + kOffsetCreated, oleDate);
}

double TDocumentHeader::saveTime() const { return getDouble(bytes.data() + kOffsetSaved); }

std::u16string TDocumentHeader::fileName() const {
  std::u16string name;
  // Reads two bytes per character, low byte first, for at most 256 characters, and stops at the
  // first zero character.
  for (int i = 0; i + 1 < kFileNameBytes; i += 2) {
    const auto c = static_cast<char16_t>(bytes[kOffsetFileName + i] |
                                         (bytes[kOffsetFileName + i + 1] << 8));
    if (c == 0) break;
    name.push_back(c);
  }
  return name;
}

void BuildHeader(TDocumentHeader& header, std::u16string_view fileName, int direction,
                 double now) {
  header.bytes.fill(0);
  auto* b = header.bytes.data();
  for (int i = 0; i < kMagicLength; ++i) {
    b[i] = static_cast<std::uint8_t>(kMagic[i]);
    b[kOffsetWideMagic + 2 * i] = static_cast<std::uint8_t>(kMagic[i]);
  }
  b[kOffsetVersion] = 2;
  b[kOffsetVersion + 1] = 2;
  b[kOffsetDirection] = static_cast<std::uint8_t>(direction);
  // The name without its folder, at most 255 characters and a terminating zero.
  const auto slash = fileName.find_last_of(u"/\\");
  const std::u16string_view name =
      slash == std::u16string_view::npos ? fileName : fileName.substr(slash + 1);
  const std::size_t count = std::min<std::size_t>(name.size(), kFileNameBytes / 2 - 1);
  for (std::size_t i = 0; i < count; ++i) {
    // Low byte first, as fileName() reads it back.
    b[kOffsetFileName + 2 * i] = static_cast<std::uint8_t>(name[i] & 0xFF);
    b[kOffsetFileName + 2 * i + 1] = static_cast<std::uint8_t>(name[i] >> 8);
  }
  putDouble(b + kOffsetCreated, now);
  putDouble(b + kOffsetSaved, now);
}

double toOleDate(const QDateTime& local) {
  // From the calendar date and wall-clock time, so that daylight saving never
  // shifts the value.
  const qint64 days = local.date().toJulianDay() - QDate(1899, 12, 30).toJulianDay();
  // For example, 6:00 on 31 December 1899 gives 1 day plus 21600000 / 86400000 = 1.25.
  return static_cast<double>(days) + local.time().msecsSinceStartOfDay() / 86400000.0;
}

double currentOleDate() { return toOleDate(QDateTime::currentDateTime()); }

std::string writeDocumentFile(const DocumentFileContent& content) {
  const auto l1 = static_cast<std::int32_t>(content.originalRtf.size());
  const auto l2 = static_cast<std::int32_t>(content.translationRtf.size());
  TDocumentHeader header = content.header;
  // With source and translation blocks of 100 and 200 bytes, the fields become 1806 and 1806 + 4 +
  // 100 + 200 = 2110.
  putInt32(header.bytes.data() + kOffsetFirstBlock, kDocumentHeaderSize);
  putInt32(header.bytes.data() + kOffsetAfterBlocks, kDocumentHeaderSize + 4 + l1 + l2);

  std::string out(reinterpret_cast<const char*>(header.bytes.data()), header.bytes.size());
  // 12 bytes cover the three int32 prefixes (two block lengths and the sentence count), and each
  // map entry takes 16 bytes.
  out.reserve(out.size() + 12 + content.originalRtf.size() + content.translationRtf.size() +
              16 * content.bounds.size());
  appendInt32(out, l1);
  out += content.originalRtf;
  appendInt32(out, l2);
  out += content.translationRtf;
  appendInt32(out, static_cast<std::int32_t>(content.bounds.size()));
  for (const TSentenceBound& b : content.bounds) {
    appendInt32(out, b.OrigStart);
    appendInt32(out, b.OrigEnd);
    appendInt32(out, b.TransStart);
    appendInt32(out, b.TransEnd);
  }
  return out;
}

DocumentFileReading readDocumentFile(std::string_view bytes) {
  DocumentFileReading r;
  if (bytes.size() < static_cast<std::size_t>(kDocumentHeaderSize))
    return refused(DocumentFileError::NotADocument,
                   "the file has " + std::to_string(bytes.size()) +
                       " bytes, fewer than the header's " + std::to_string(kDocumentHeaderSize));
  // Only the first 1806 bytes are copied; everything after them is read through the Cursor.
  std::memcpy(r.content.header.bytes.data(), bytes.data(), kDocumentHeaderSize);
  if (!r.content.header.hasMagic())
    return refused(DocumentFileError::NotADocument, "the header does not begin with \"varonel\"");

  Cursor in(bytes.substr(kDocumentHeaderSize));
  std::string detail;
  if (!readBlock(in, "source block", r.content.originalRtf, detail) ||
      !readBlock(in, "translation block", r.content.translationRtf, detail))
    return refused(DocumentFileError::Corrupted, detail);
  std::int32_t count = 0;
  if (!in.int32(count))
    return refused(DocumentFileError::Corrupted, "the file ends before the sentence count");
  // The product is taken in 64 bits so that a huge count cannot overflow. With 10 sentences at
  // least 160 bytes must be left, which also means none of the reads in the loop can run short.
  // Bytes after the map are never read.
  if (count < 0 || static_cast<std::uint64_t>(count) * 16 > in.left())
    return refused(DocumentFileError::Corrupted,
                   "the map claims " + std::to_string(count) + " sentences; " +
                       std::to_string(in.left()) + " bytes are left");
  r.content.bounds.reserve(static_cast<std::size_t>(count));
  for (std::int32_t i = 0; i < count; ++i) {
    TSentenceBound b;
    in.int32(b.OrigStart);
    in.int32(b.OrigEnd);
    in.int32(b.TransStart);
    in.int32(b.TransEnd);
    r.content.bounds.push_back(b);
  }
  return r;
}

}  // namespace shell
