#include "common/AzLetters.h"

#include "common/Text.h"

namespace vrn {

std::string AzFromUtf8(std::string_view utf8, bool* ok) {
  const std::u16string wide = Utf8ToWide(utf8);
  std::string out(wide.size(), '\0');
  bool allHeld = true;
  for (std::size_t i = 0; i < wide.size(); ++i) {
    const int letter = AzByteOfLetter(wide[i]);
    if (letter >= 0) {
      out[i] = static_cast<char>(letter);
      continue;
    }
    if (wide[i] >= kAzFirstCapital) allHeld = false;
    out[i] = static_cast<char>(wide[i] & 0xFF);
  }
  if (ok) *ok = allHeld;
  return out;
}

std::string AzToUtf8(std::string_view form) {
  std::u16string wide(form.size(), u'\0');
  for (std::size_t i = 0; i < form.size(); ++i)
    wide[i] = AzLetterOfByte(static_cast<unsigned char>(form[i]));
  return WideToUtf8(wide);
}

}  // namespace vrn
