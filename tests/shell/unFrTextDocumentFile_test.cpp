/*
 * Checks the document file format at byte level: what writeDocumentFile produces at fixed offsets,
 * that readDocumentFile gives the same content back, that damaged input is refused as NotADocument
 * or Corrupted, and the header's name, direction and OLE date helpers. The helpers read and patch
 * little-endian 32-bit integers at given offsets, so the tests can inspect the written bytes and
 * damage them in chosen places.
 */
#include "shell/unFrTextDocumentFile.h"

#include <gtest/gtest.h>

#include <QDateTime>

#include <cstring>

using namespace shell;

namespace {

// Assembles four bytes, least significant first. The unsigned char cast keeps bytes above 0x7F
// from sign-extending.
std::int32_t int32At(const std::string& bytes, std::size_t at) {
  std::uint32_t v = 0;
  for (int i = 0; i < 4; ++i) v |= static_cast<std::uint32_t>(static_cast<unsigned char>(bytes[at + i])) << (8 * i);
  return static_cast<std::int32_t>(v);
}

double doubleAt(const std::string& bytes, std::size_t at) {
  double d = 0;
  std::memcpy(&d, bytes.data() + at, 8);  // the test machine is little-endian, as the file
  return d;
}

// Header with direction 2 and time 45292.5; l1 'a's as the source and l2 'b's as the translation;
// bound i pairs source 10i..10i+10 with translation 12i..12i+12.
DocumentFileContent sample(std::size_t l1, std::size_t l2, int bounds) {
  DocumentFileContent c;
  BuildHeader(c.header, u"/home/user/docs/Sənəd 1.vrd", 2, 45292.5);
  c.originalRtf = std::string(l1, 'a');
  c.translationRtf = std::string(l2, 'b');
  for (int i = 0; i < bounds; ++i) c.bounds.push_back({i * 10, i * 10 + 10, i * 12, i * 12 + 12});
  return c;
}

void setInt32(std::string& bytes, std::size_t at, std::int32_t value) {
  for (int i = 0; i < 4; ++i)
    bytes[at + i] = static_cast<char>(static_cast<std::uint32_t>(value) >> (8 * i));
}

}  // namespace

TEST(unFrTextDocumentFile, WritesTheLayoutByteForByte) {
  const std::string f = writeDocumentFile(sample(3000, 2000, 2));
  // A 1806-byte header, then two 4-byte lengths each followed by its text, then a 4-byte count:
  // 1806 + 12 = 1818, plus 16 bytes for each bound.
  ASSERT_EQ(f.size(), 1818u + 3000 + 2000 + 2 * 16);
  EXPECT_EQ(f.substr(0, 10), std::string("varonel\0\0\0", 10));
  EXPECT_EQ(f.substr(10, 20), std::string("v\0a\0r\0o\0n\0e\0l\0\0\0\0\0\0\0", 20));
  EXPECT_EQ(f[30], 2);
  EXPECT_EQ(f[31], 2);
  // Byte 74 holds the direction, 2 here.
  EXPECT_EQ(f[74], 2);
  // The name without its folder, UTF-16: "Sənəd 1.vrd".
  EXPECT_EQ(f.substr(76, 8), std::string("S\0\x59\x02n\0\x59\x02", 8));
  EXPECT_EQ(f.substr(76 + 22, 2), std::string("\0\0", 2));
  // The creation time and the save time are both written as 45292.5.
  EXPECT_DOUBLE_EQ(doubleAt(f, 1612), 45292.5);
  EXPECT_DOUBLE_EQ(doubleAt(f, 1620), 45292.5);
  EXPECT_EQ(int32At(f, 1714), 1806);
  EXPECT_EQ(int32At(f, 1718), 6810);
  EXPECT_EQ(int32At(f, 1806), 3000);
  EXPECT_EQ(int32At(f, 1810 + 3000), 2000);
  EXPECT_EQ(int32At(f, 1814 + 5000), 2);
  // The second bound starts at 1818 + 5000 + 16; its third int, TransStart, is 12 × 1.
  EXPECT_EQ(int32At(f, 1818 + 5000 + 16 + 8), 12);  // second bound's TransStart
  // Every byte of the header not named above is zero.
  std::string rest = f.substr(0, 1806);
  // Blanks every field checked above, so any other non-zero byte in the header fails the
  // comparison.
  for (const auto& [at, n] : std::initializer_list<std::pair<int, int>>{
           {0, 7}, {10, 14}, {30, 2}, {74, 1}, {76, 22}, {1612, 16}, {1714, 8}})
    rest.replace(static_cast<std::size_t>(at), static_cast<std::size_t>(n), std::string(n, '\0'));
  EXPECT_EQ(rest, std::string(1806, '\0'));
}

TEST(unFrTextDocumentFile, ReadsBackWhatItWrote) {
  // Runs once with no bounds and once with three.
  for (const int bounds : {0, 3}) {
    const DocumentFileContent c = sample(40, 7, bounds);
    const std::string f = writeDocumentFile(c);
    EXPECT_EQ(f.size(), 1818u + 47 + 16 * bounds);
    const DocumentFileReading r = readDocumentFile(f);
    ASSERT_EQ(r.error, DocumentFileError::None) << r.detail;
    EXPECT_EQ(r.content.originalRtf, c.originalRtf);
    EXPECT_EQ(r.content.translationRtf, c.translationRtf);
    EXPECT_EQ(r.content.bounds, c.bounds);
    EXPECT_EQ(r.content.header.direction(), 2);
    EXPECT_EQ(r.content.header.fileName(), u"Sənəd 1.vrd");
    EXPECT_DOUBLE_EQ(r.content.header.creationTime(), 45292.5);
    // The header read is the file's own, with the fields written last.
    EXPECT_EQ(std::memcmp(r.content.header.bytes.data(), f.data(), 1806), 0);
  }
}

TEST(unFrTextDocumentFile, RefusesDamagedFiles) {
  const std::string good = writeDocumentFile(sample(40, 7, 2));
  // For the 40/7 sample the three integers stand at 1806, 1810 + 40 = 1850 and 1814 + 47 = 1861.
  const std::size_t l1At = 1806, l2At = 1810 + 40, nAt = 1814 + 47;
  auto with = [&](std::size_t at, std::int32_t v) {
    std::string f = good;
    setInt32(f, at, v);
    return f;
  };
  std::string nonZeroAfterMagic = good;
  nonZeroAfterMagic[7] = 'x';
  std::string wrongMagic = good;
  wrongMagic[0] = 'V';
  struct Case { const char* what; std::string bytes; DocumentFileError error; };
  // 0x10000001 bounds of 16 bytes each give 0x100000010 bytes, which wraps to 16 in 32 bits; the
  // count must be refused all the same.
  const Case kCases[] = {
      {"empty file", "", DocumentFileError::NotADocument},
      {"shorter than the header", good.substr(0, 1805), DocumentFileError::NotADocument},
      {"a non-zero byte after the magic", nonZeroAfterMagic, DocumentFileError::NotADocument},
      {"another magic", wrongMagic, DocumentFileError::NotADocument},
      {"no source length", good.substr(0, 1808), DocumentFileError::Corrupted},
      {"source length 0", with(l1At, 0), DocumentFileError::Corrupted},
      {"negative source length", with(l1At, -5), DocumentFileError::Corrupted},
      {"source longer than the file", with(l1At, 0x7FFFFFFF), DocumentFileError::Corrupted},
      {"translation length 0", with(l2At, 0), DocumentFileError::Corrupted},
      {"translation longer than the file", with(l2At, 1000), DocumentFileError::Corrupted},
      {"negative sentence count", with(nAt, -1), DocumentFileError::Corrupted},
      {"a count whose bytes overflow 32 bits", with(nAt, 0x10000001), DocumentFileError::Corrupted},
      {"one sentence more than stored", with(nAt, 3), DocumentFileError::Corrupted},
  };
  for (const Case& c : kCases) {
    const DocumentFileReading r = readDocumentFile(c.bytes);
    EXPECT_EQ(r.error, c.error) << c.what << ": " << r.detail;
    // On any refusal no bounds are given back.
    EXPECT_TRUE(r.content.bounds.empty()) << c.what;
  }
  // A file cut anywhere after its header is refused as damaged.
  for (std::size_t cut = 1806; cut < good.size(); ++cut)
    EXPECT_EQ(readDocumentFile(good.substr(0, cut)).error, DocumentFileError::Corrupted) << cut;
}

TEST(unFrTextDocumentFile, HeaderNameAndDates) {
  TDocumentHeader h;
  // A name of 300 'x's plus ".vrd" is cut to 255 UTF-16 units, and byte 76 + 255 × 2 = 586 is left
  // zero after them.
  BuildHeader(h, std::u16string(300, u'x') + u".vrd", 1, 1.25);
  EXPECT_EQ(h.fileName(), std::u16string(255, u'x'));  // at most 255 characters
  EXPECT_EQ(h.bytes[76 + 510], 0);
  EXPECT_EQ(h.direction(), 1);
  // A folder written with backslashes is stripped as well.
  BuildHeader(h, u"C:\\docs\\a.vrd", 0, 1.25);
  EXPECT_EQ(h.fileName(), u"a.vrd");
  EXPECT_TRUE(h.hasMagic());
  EXPECT_FALSE(TDocumentHeader{}.hasMagic());

  // OLE dates count days from 1899-12-30: noon on 2024-01-01 gives 45292.5, and 6 a.m. on that
  // first day gives 0.25.
  EXPECT_DOUBLE_EQ(toOleDate(QDateTime(QDate(2024, 1, 1), QTime(12, 0))), 45292.5);
  EXPECT_DOUBLE_EQ(toOleDate(QDateTime(QDate(1899, 12, 30), QTime(6, 0))), 0.25);
  const double now = currentOleDate();
  // The current date must agree within one second, 1/86400 of a day.
  EXPECT_NEAR(now, toOleDate(QDateTime::currentDateTime()), 1.0 / 86400);
}
