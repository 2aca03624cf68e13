// Reads RTF text into the document model. Covers what the editors write and the
// common output of other word processors: font and colour tables, character and
// paragraph formats, bullets and numbered lists (old-style \pn markers and the list
// table), \uN with \ucN, \'hh through the declared code page, tabs, line breaks,
// tables (rows, cells, their edges, simple borders and vertical merges; a table
// nested in a cell reads as paragraphs of that cell; a malformed table reads as
// the rows and cells its text shows), and PNG and JPEG pictures. Other pictures, objects,
// fields' instructions and destinations it does not know are skipped. Bad input
// raises RtfError; the reader never reads outside its input, keeps its group stack
// on the heap (any depth of nesting reads, bounded by memory only) and bounds the
// input's size.
#pragma once

#include "platform/rtf/RtfDocument.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>

namespace platform::rtf {

class RtfError : public std::runtime_error {
public:
  RtfError(const std::string& what, std::size_t offset);
  std::size_t offset() const { return offset_; }

private:
  std::size_t offset_;
};

struct ReadLimits {
  std::size_t maxBytes = std::size_t{512} << 20;
};

Document readRtf(std::string_view rtf, const ReadLimits& limits = {});

// Whether the bytes begin like RTF ("{\rtf", after blanks).
bool looksLikeRtf(std::string_view bytes);

}  // namespace platform::rtf
