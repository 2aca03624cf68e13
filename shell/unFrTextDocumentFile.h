// The document file (".vrd"): a fixed 1806-byte header, the source side and the
// translation side as RTF, then the sentence map. Little-endian throughout.
// This unit turns a document into the file's bytes and back; the pane does the
// file handling and the messages.
#pragma once

#include "shell/UnVrnSentenceBounds.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

class QDateTime;

namespace shell {

constexpr int kDocumentHeaderSize = 1806;

// The header as the bytes of the file; the accessors read and write its fields.
struct TDocumentHeader {
  std::array<std::uint8_t, kDocumentHeaderSize> bytes{};

  bool hasMagic() const;
  int direction() const;           // offset 74
  double creationTime() const;     // offset 1612, an OLE Automation date
  void setCreationTime(double oleDate);
  double saveTime() const;         // offset 1620
  std::u16string fileName() const; // offset 76
  bool operator==(const TDocumentHeader&) const = default;
};

// Fills a header for a save: both magics, version 2.2, the direction, the file's
// name without its folder, creation and save time both `now`.
void BuildHeader(TDocumentHeader& header, std::u16string_view fileName, int direction,
                 double now);
// The current local time as an OLE Automation date (days since 30 December 1899,
// the fraction being the time of day).
double currentOleDate();
double toOleDate(const QDateTime& local);

struct DocumentFileContent {
  TDocumentHeader header;
  std::string originalRtf;
  std::string translationRtf;
  TSentenceBoundArray bounds;
};

// The file's bytes; the header's fields at 1714 and 1718 are filled here.
std::string writeDocumentFile(const DocumentFileContent& content);

enum class DocumentFileError { None, NotADocument, Corrupted };

struct DocumentFileReading {
  DocumentFileError error = DocumentFileError::None;
  std::string detail;  // what was wrong, for the log and the tests
  DocumentFileContent content;
};

// Every length and count is checked against the bytes left, so a damaged file is
// refused whole and never makes the reader allocate more than the file holds.
DocumentFileReading readDocumentFile(std::string_view bytes);

}  // namespace shell
