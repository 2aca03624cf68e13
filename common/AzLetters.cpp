/*
 * Converts between the single-byte letter form, UTF-16 and UTF-8. The UTF-8 routines pass through
 * UTF-16, and each form byte maps to exactly one UTF-16 unit and back.
 */
#include "common/AzLetters.h"

#include "common/Text.h"

std::u16string vrn::azFormToWide(std::string_view form) {
  std::u16string out(form.size(), u'\0');
  for (std::size_t i = 0; i < form.size(); ++i)
    out[i] = azLetterOfByte(static_cast<unsigned char>(form[i]));
  return out;
}

std::string vrn::wideToAzForm(std::u16string_view wide, bool* allHeld) {
  std::string out(wide.size(), '\0');
  bool held = true;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const int byte = azFormByteOf(wide[i]);
    if (byte < 0) held = false;
    // A character the form cannot hold keeps its low byte, so the output is always as long as the
    // input, and held is cleared.
    out[i] = static_cast<char>(byte >= 0 ? byte : (wide[i] & 0xFF));
  }
  if (allHeld) *allHeld = held;
  return out;
}

// A malformed UTF-8 byte becomes U+FFFD in utf8ToWide, which the form cannot hold, so it also
// clears ok.
std::string vrn::azFromUtf8(std::string_view utf8, bool* ok) {
  return wideToAzForm(utf8ToWide(utf8), ok);
}

std::string vrn::azToUtf8(std::string_view form) { return wideToUtf8(azFormToWide(form)); }

