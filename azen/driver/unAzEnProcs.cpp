#include "azen/driver/unAzEnProcs.h"

#include "azen/AzEnCodes.h"
#include "azen/driver/DriverViews.h"
#include "azen/synthesis/PostEditEnglish.h"

#include "common/AzLetters.h"
#include "common/PascalString.h"
#include "common/Text.h"

#include <array>

namespace {

constexpr bool isFormLetter(unsigned char b) { return b >= vrn::kAzFirstCapital; }
constexpr bool isFormCapital(unsigned char b) {
  return b >= vrn::kAzFirstCapital && b < vrn::kAzFirstSmall;
}
using azen::views::isDigit;

// Latin letters of each small letter of the form (byte 224 + index); the context
// letters q and ə are decided in transliterateLetter.
constexpr std::array<std::string_view, 32> kLatinOfSmall = {
    "a", "b", "v", "g", "d", "e", "j", "z",     // a b v q d e j z
    "i", "y", "k", "l", "m", "n", "o", "p",     // i y k l m n o p
    "r", "s", "t", "u", "f", "kh", "j", "ch",   // r s t u f x c ç
    "sh", "g", "gh", "h", "i", "o", "u", "a",   // ş g ğ h ı ö ü ə
};
constexpr unsigned char kSmallQ = 227;
constexpr unsigned char kSmallY = 233;
constexpr unsigned char kSmallSchwa = 255;

// The Latin letters of the letter at `i` of `word` (small letters).
std::string_view transliterateLetter(std::string_view word, std::size_t i) {
  const auto small = static_cast<unsigned char>(static_cast<unsigned char>(word[i]) | 0x20u);
  const bool last = i + 1 == word.size() || word[i + 1] == ' ';
  const bool byDigit = (i > 0 && isDigit(word[i - 1])) || (i + 1 < word.size() && isDigit(word[i + 1]));
  // q sounds as k at the end of a word and in codes written with digits.
  if (small == kSmallQ && (last || byDigit)) return "k";
  // ə after y is written e ("yə" -> "ye"), elsewhere a.
  if (small == kSmallSchwa && i > 0 &&
      static_cast<unsigned char>(static_cast<unsigned char>(word[i - 1]) | 0x20u) == kSmallY)
    return "e";
  return kLatinOfSmall[small - vrn::kAzFirstSmall];
}

}  // namespace

std::string azen::AzEnWideToInternal(std::u16string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char16_t c : text) {
    if (c == u'\u201C' || c == u'\u201D' || c == u'\u201E' || c == u'\u201F') {
      out.push_back('"');
      continue;
    }
    const int letter = vrn::azByteOfLetter(c);
    if (letter >= 0) {
      out.push_back(static_cast<char>(letter));
      continue;
    }
    // Bytes from 192 up are letters: a character whose Windows-1251 byte lies there
    // (Cyrillic) has no place in the form.
    const int ansi = vrn::wideCharToCp1251(c);
    out.push_back(static_cast<char>(ansi >= 0 && ansi < vrn::kAzFirstCapital ? ansi
                                                                             : kForeignCharByte));
  }
  return out;
}

std::u16string azen::AzEnInternalToWide(std::string_view text) {
  std::u16string out;
  out.reserve(text.size());
  for (const char c : text) {
    const auto b = static_cast<unsigned char>(c);
    out.push_back(isFormLetter(b) ? vrn::azLetterOfByte(b) : vrn::cp1251ToWideChar(b));
  }
  return out;
}

std::string azen::Transliterate(std::string_view word) {
  std::string out;
  out.reserve(word.size() + 4);
  for (std::size_t i = 0; i < word.size(); ++i) {
    const auto b = static_cast<unsigned char>(word[i]);
    if (!isFormLetter(b)) {
      out.push_back(word[i]);
      continue;
    }
    const std::string_view latin = transliterateLetter(word, i);
    const std::size_t first = out.size();
    out.append(latin);
    if (isFormCapital(b)) out[first] = static_cast<char>(out[first] - 32);
  }
  return out;
}

std::u16string azen::WidenView(std::string_view bytes) { return vrn::cp1251ToWide(bytes); }

std::string azen::NarrowView(std::u16string_view text) {
  std::string out(text.size(), '\0');
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char16_t c = text[i];
    // Views hold ASCII and the letters at 192..255 (Cyrillic in Windows-1251) nearly
    // always: those two are converted here, the rest through the code page's table.
    if (c < 0x80) {
      out[i] = static_cast<char>(c);
      continue;
    }
    if (c >= 0x0410 && c <= 0x044F) {
      out[i] = static_cast<char>(0xC0 + (c - 0x0410));
      continue;
    }
    int b = vrn::wideCharToCp1251(c);
    if (b < 0) b = vrn::azByteOfLetter(c);
    out[i] = static_cast<char>(b >= 0 ? b : kForeignCharByte);
  }
  return out;
}

std::string azen::AzEnLowerCase(std::string_view text) {
  std::string out(text);
  for (char& c : out) {
    const auto b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || isFormCapital(b)) c = static_cast<char>(b + 32);
  }
  return out;
}

std::string azen::Cp1251LowerCase(std::string_view text) {
  // The Cyrillic capitals of 128..191 with their small letters.
  static constexpr std::array<std::array<unsigned char, 2>, 15> kUpperHalf = {{
      {128, 144}, {129, 131}, {138, 154}, {140, 156}, {141, 157}, {142, 158}, {143, 159},
      {161, 162}, {163, 188}, {165, 180}, {168, 184}, {170, 186}, {175, 191}, {178, 179},
      {189, 190},
  }};
  std::string out = AzEnLowerCase(text);
  for (char& c : out)
    for (const auto& [capital, small] : kUpperHalf)
      if (static_cast<unsigned char>(c) == capital) c = static_cast<char>(small);
  return out;
}

void azen::NormaliseQuotes(std::u16string& text) {
  for (char16_t& c : text)
    if (c == u'\u201C' || c == u'\u201D' || c == u'\u00AB' || c == u'\u00BB') c = u'"';
}

// ---- code-string tests ----

namespace {

using azen::views::contains;
using azen::views::startsWith;

struct LastCodeClass {
  std::string_view code;
  int wordClass;
};
constexpr LastCodeClass kLastCodeClasses[] = {
    {azen::codes::kGenitive, 2}, {azen::codes::kCase003, 3}, {azen::codes::kCase074, 4},
    {azen::codes::kCase079, 5},  {azen::codes::kCase005, 6}, {azen::codes::kCode064, 7},
    {azen::codes::kCode065, 7},
};

// The codes whose presence gives a noun string its case or genitive mark.
constexpr std::string_view kNounMarks[] = {
    azen::codes::kGenitive, azen::codes::kCase003, azen::codes::kCase074,
    azen::codes::kCase079,  azen::codes::kCase005, azen::codes::kCase079058,
};

}  // namespace

int azen::WordClass(std::string_view codes) {
  const bool nominal = startsWith(codes, codes::kNounClass) ||
                       startsWith(codes, codes::kPronounClass) ||
                       startsWith(codes, codes::kVerbNoun036) ||
                       startsWith(codes, codes::kVerbNoun136) ||
                       startsWith(codes, codes::kVerbNoun096);
  if (!nominal) return 0;
  if (codes.size() <= 3) return 1;
  const std::string_view last = codes.substr(codes.size() - 3);
  for (const LastCodeClass& row : kLastCodeClasses)
    if (last == row.code) return row.wordClass;
  return 1;
}

void azen::CodeInTail(std::string_view codes, std::string_view code, std::string& hit) {
  hit.clear();
  if (codes.size() <= 3 || code.empty()) return;
  if (contains(codes.substr(3), code)) hit = std::string(code);
}

std::string azen::StripCodes(std::string_view codes) {
  std::string out(codes);
  for (const std::string_view ignored : {codes::kIgnored044, codes::kIgnored098, codes::kIgnored086})
    out = vrn::ReplaceAll(out, ignored, "");
  return out;
}

bool azen::LacksNounMarks(std::string_view codes) {
  if (!startsWith(codes, codes::kNounClass)) return true;
  for (const std::string_view mark : kNounMarks)
    if (contains(codes, mark)) return false;
  return true;
}

bool azen::NotOnlyMemberCodes(std::string_view codes) {
  if (codes.ends_with(codes::kCase074)) return true;
  if (!startsWith(codes, codes::kNounClass)) return false;
  std::string_view tail = codes.substr(codes::kNounClass.size());
  if (startsWith(tail, codes::kPlural)) tail.remove_prefix(codes::kPlural.size());
  return tail == codes::kCase003;
}

void azen::AzEnErrorHook() {}
