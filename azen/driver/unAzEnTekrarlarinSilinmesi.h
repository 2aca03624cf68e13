// Removal of repeated words from a finished English sentence.
#pragma once

#include <string>

namespace azen {

// First drops one copy of every run of words that follows itself, until none is
// left; then drops both copies of a run whose first word stands once with and once
// without a leading hyphen. Words compare without regard to letter case; a final
// full stop stays at the end. `text` is UTF-16 English.
void RemoveRepetitions(std::u16string& text);

}  // namespace azen
