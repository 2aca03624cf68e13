// Writes the document model as RTF. The output is 7-bit text (every other
// character as \uN with a "?" for readers that do not know \u), the same document
// always gives the same bytes, and readRtf gives the document back.
#pragma once

#include "platform/rtf/RtfDocument.h"

#include <string>

namespace platform::rtf {

std::string writeRtf(const Document& document);

}  // namespace platform::rtf
