// The English post-editor: repairs the working notation left in a finished English
// clause or sentence (alternatives, slot words, stars, doubled words).
#pragma once

#include <string>

namespace azen {

// Rewrites `text` (UTF-16) in place; cannot fail.
void PostEditEnglish(std::u16string& text);

// Every typographic double quotation mark (the Windows-1251 characters 147, 148,
// 171 and 187) becomes the ASCII double quote.
void NormaliseQuotes(std::u16string& text);

}  // namespace azen
