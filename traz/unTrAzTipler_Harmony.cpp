// Vowel harmony, letter case and the small routines of the suffix forms.
//
// For now harmony reads only the letters of a word (signs, numbers and spoken
// abbreviations give no class yet), and a stem keeps its final consonant before
// every suffix.
#include "traz/unTrAzTipler.h"

#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"

#include <algorithm>
#include <charconv>

namespace traz {

bool TrAzVowelClass(char Letter, char& Class4, char& Class2) {
  const auto k = TrAzVowels.find(Letter);
  if (k == std::string_view::npos) return false;
  Class4 = TrAzClass4Digits[k];
  Class2 = TrAzClass2Digits[k];
  return true;
}

static bool isLetterByte(char c) {
  const unsigned char b = static_cast<unsigned char>(c);
  return (b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= vrn::kAzFirstCapital;
}

void TrAzLastVowelClass(std::string_view Text, char& Class4, char& Class2) {
  if (Text.empty() || !isLetterByte(Text.back())) return;
  for (auto i = Text.size(); i-- > 0;)
    if (TrAzVowelClass(Text[i], Class4, Class2)) return;
  // No vowel harmony can read (a word in capitals, a consonant cluster): the word
  // is spoken with a front vowel.
  TrAzVowelClass(TrAzExtraFrontVowel[0], Class4, Class2);
}

void TrAzApplyCase(std::string& Text, const TSoz& Word) {
  switch (Word.CaseClass) {
    case LetterCase::Upper: {
      // A name in capitals keeps its Azerbaijani endings in lower case.
      const std::size_t n = Word.Form.find('\'') == std::string::npos
                                ? Text.size()
                                : std::min(Text.size(), Word.StemTranslation.size());
      Text = vrn::UpperCaseAz(std::string_view(Text).substr(0, n)) + Text.substr(n);
      break;
    }
    case LetterCase::Capitalised:
      if (!Text.empty()) Text = vrn::UpperCaseAz(std::string_view(Text).substr(0, 1)) + Text.substr(1);
      break;
    case LetterCase::Empty:
    case LetterCase::Mixed:
    case LetterCase::Lower:
      break;
  }
}

std::string TrAzRemoveDashes(std::string_view Text) {
  std::string out;
  out.reserve(Text.size());
  for (const char c : Text)
    if (c != '-' && c != '`') out.push_back(c);
  return out;
}

int TrAzMFClass(std::string_view Text) {
  // A translation may begin with "???", the mark of a doubtful rendering; the mark is
  // no part of the word whose ending is classed.
  if (Text.substr(0, 3) == "???") Text.remove_prefix(3);
  const auto cut = Text.find_last_of(" -/");
  if (cut != std::string_view::npos) Text.remove_prefix(cut + 1);
  if (!vrn::tblTrAzMF.Locate(vrn::LowerCaseAz(Text))) return 0;
  const std::string value = vrn::tblTrAzMF.FieldValue(1);
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  return error == std::errc() && end == value.data() + value.size() ? number : 0;
}

std::string alternateFinalConsonant(std::string text, [[maybe_unused]] std::string_view next,
                                    [[maybe_unused]] std::string_view code) {
  return text;
}

}  // namespace traz
