// The single-byte code pages that RTF text names through \ansicpgN and \fcharsetN.
// Tables for the pages that Latin, Turkish and Cyrillic text arrives in; bytes of
// any other page are read as Windows-1252, which keeps ASCII right and gives a
// readable guess for the rest.
#pragma once

namespace platform::rtf {

// The code page a font's \fcharset stands for; 0 when the charset names none
// (the document's \ansicpg then applies).
int codePageOfCharset(int charset);

// The character of a byte in a code page.
char16_t decodeByte(int codePage, unsigned char byte);

}  // namespace platform::rtf
