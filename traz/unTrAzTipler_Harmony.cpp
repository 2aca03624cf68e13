// Vowel harmony, letter case and the small routines of the suffix forms.
//
// A word's harmony follows its last vowel; a number, a currency sign or the percent
// sign follows the last vowel of its spoken form.
#include "traz/unTrAzTipler.h"

#include "traz/TrAzCodes.h"

#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <string>
#include <vector>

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

namespace {

// Currency signs as the letter form holds them (the low byte of each), by their
// Azerbaijani names: the dollar "dollar", the cent "sent", the euro "avro", the pound
// "funt", the lira "lirə", the franc "frank", the yen "yena": the four-way class of the
// last vowel, and whether the name ends in it. The euro, the lira and the franc stand
// as the bytes the letter form gives them (TrAzLetterForm).
struct CurrencySign {
  char byte;
  int class4;
  bool endsInVowel;
};
constexpr CurrencySign kCurrencies[] = {{'$', 1, false},     {'\xA2', 2, false}, {'\xAC', 3, true},
                                        {'\xA3', 3, false}, {'\xA4', 2, true},  {'\xA6', 1, false},
                                        {'\xA5', 1, true}};

const CurrencySign* currencyAtEnd(std::string_view text) {
  if (text.empty()) return nullptr;
  for (const CurrencySign& sign : kCurrencies)
    if (sign.byte == text.back()) return &sign;
  return nullptr;
}

}  // namespace

char TrAzSignVowel(std::string_view Text) {
  if (Text.empty()) return '#';
  if (const CurrencySign* sign = currencyAtEnd(Text)) return TrAzVowels4[static_cast<std::size_t>(sign->class4 - 1)];
  // "faiz"
  if (Text.back() == '%') return TrAzVowels4[1];
  return '#';
}

bool TrAzSignEndsInVowel(std::string_view Text) {
  const CurrencySign* sign = currencyAtEnd(Text);
  return sign && sign->endsInVowel;
}

static bool isSignedInteger(std::string_view s) {
  if (!s.empty() && (s[0] == '+' || s[0] == '-')) s.remove_prefix(1);
  return !s.empty() && std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

static bool isZeroNumber(std::string_view s) {
  if (!isSignedInteger(s)) return false;
  if (s[0] == '+' || s[0] == '-') s.remove_prefix(1);
  return std::all_of(s.begin(), s.end(), [](char c) { return c == '0'; });
}

std::string TrAzSpokenNumber(std::string_view Text) {
  // The digits and the marks between them, in order; other characters (signs,
  // brackets) are passed over.
  std::vector<std::string> groups;
  std::string marks;
  bool afterDigit = false;
  for (const char c : Text) {
    if (c >= '0' && c <= '9') {
      if (!afterDigit) groups.emplace_back();
      groups.back() += c;
      afterDigit = true;
    } else if ((c == '.' || c == ',' || c == ':') && afterDigit) {
      marks += c;
      afterDigit = false;
    }
  }
  if (groups.empty()) return {};
  marks.resize(groups.size() - 1);
  // A clock time is spoken by its hour when its minutes (and seconds) are zero:
  // "9:00" is "doqquz".
  if (!marks.empty() && marks.find_first_not_of(':') == std::string::npos) {
    while (groups.size() > 1 && groups.back().find_first_not_of('0') == std::string::npos) groups.pop_back();
    return groups.back();
  }
  // Groups of three digits after the first, all after the same mark, are thousands:
  // "1.000.000" is "bir milyon".
  const bool thousands = !marks.empty() && marks.find_first_not_of(marks[0]) == std::string::npos &&
                         groups[0].size() <= 3 &&
                         std::all_of(groups.begin() + 1, groups.end(), [](const std::string& g) { return g.size() == 3; });
  if (thousands) {
    std::string whole;
    for (const std::string& g : groups) whole += g;
    return whole;
  }
  // Otherwise the last group is spoken last: the decimals of "12.345,67", the year of
  // a date, the last number of "192.168.1.1".
  return groups.back();
}

char TrAzNumberVowel(std::string_view Text) {
  // The four-way class of the spoken last word: "sıfır", "bir", "iki", "üç", ...
  const auto vowelOf = [](int class4) { return TrAzVowels4[static_cast<std::size_t>(class4 - 1)]; };
  if (isZeroNumber(Text)) return vowelOf(1);
  if (!Text.empty()) {
    switch (Text.back()) {
      case '1': case '2': case '5': case '7': case '8':
        return vowelOf(2);
      case '3': case '4':
        return vowelOf(4);
      case '6':
        return vowelOf(1);
      case '9':
        return vowelOf(3);
      default:
        break;
    }
  }
  if (Text.size() >= 2) {
    const std::string_view tens = Text.substr(Text.size() - 2);
    if (tens == "10" || tens == "30") return vowelOf(3);
    if (tens == "20" || tens == "50" || tens == "70" || tens == "80") return vowelOf(2);
    if (tens == "40" || tens == "60" || tens == "90") return vowelOf(1);
  }
  const auto endsInZeros = [&](std::size_t n) {
    return Text.size() >= n && Text.substr(Text.size() - n).find_first_not_of('0') == std::string_view::npos;
  };
  if (endsInZeros(9)) return vowelOf(1);  // milyard
  if (endsInZeros(6)) return vowelOf(3);  // milyon
  if (endsInZeros(3)) return vowelOf(2);  // min
  if (endsInZeros(2)) return vowelOf(4);  // yüz
  return '#';
}

void TrAzLastVowelClass(std::string_view Text, char& Class4, char& Class2) {
  if (Text.empty()) return;
  if (Text == TrAzSpokenAbbreviation || Text == vrn::UpperCaseAz(TrAzSpokenAbbreviation)) {
    TrAzVowelClass(TrAzVowels2[0], Class4, Class2);
    return;
  }
  if (const char vowel = TrAzSignVowel(Text); vowel != '#') {
    TrAzVowelClass(vowel, Class4, Class2);
    return;
  }
  if (isLetterByte(Text.back())) {
    for (auto i = Text.size(); i-- > 0;)
      if (TrAzVowelClass(Text[i], Class4, Class2)) return;
    // No vowel harmony can read (a word in capitals, a consonant cluster): the word
    // is spoken with a front vowel.
    TrAzVowelClass(TrAzExtraFrontVowel[0], Class4, Class2);
    return;
  }
  // A number, perhaps with signs around it: the part spoken last must make a 32-bit
  // number.
  // A text that ends in a bracket or another mark after its digits gives none.
  if (Text.back() < '0' || Text.back() > '9') return;
  const std::string spoken = TrAzSpokenNumber(Text);
  if (spoken.empty()) return;
  std::int64_t value = 0;
  for (const char c : spoken) {
    value = value * 10 + (c - '0');
    if (value > std::numeric_limits<std::int32_t>::max()) return;
  }
  if (const char vowel = TrAzNumberVowel(spoken); vowel != '#') TrAzVowelClass(vowel, Class4, Class2);
}

std::string TrAzNormalizeVowels(std::string_view Text) {
  std::string out(Text);
  for (char& c : out) {
    if (isTrAzVowel4(c)) c = TrAzVowels4[0];
    else if (TrAzVowels2.find(c) != std::string_view::npos || c == TrAzExtraFrontVowel[0]) c = TrAzVowels2[0];
  }
  return out;
}

void TrAzApplyCase(std::string& Text, const TSoz& Word) {
  switch (Word.CaseClass) {
    case LetterCase::Upper: {
      // A name in capitals keeps its endings in the case they were written in:
      // "ANKARA'da" -> "ANKARAda", "ANKARA'DA" -> "ANKARADA".
      const std::size_t apostrophe = Word.Form.find('\'');
      const bool endingsInCapitals =
          apostrophe != std::string::npos && TrAzCaseClass(Word.Form.substr(apostrophe + 1)) == LetterCase::Upper;
      const std::size_t n = apostrophe == std::string::npos || endingsInCapitals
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
  if (!vrn::tblTrAzMF.Locate(vrn::LowerCaseAz(Text))) return Text.ends_with(TrAzKeepingEnding) ? 2 : 0;
  const std::string value = vrn::tblTrAzMF.FieldValue(1);
  int number = 0;
  const auto [end, error] = std::from_chars(value.data(), value.data() + value.size(), number);
  return error == std::errc() && end == value.data() + value.size() ? number : 0;
}

std::string alternateFinalConsonant(std::string text, std::string_view next, std::string_view code) {
  if (text.empty() || next.empty()) return text;
  if (!isTrAzVowel(vrn::LowerCaseAz(next.substr(0, 1))[0]) || TrAzMFClass(text) == 2) return text;
  const char last = vrn::LowerCaseAz(std::string_view(text).substr(text.size() - 1))[0];
  if (last == TrAzAlternatingT && isVerbClass(code)) text.back() = TrAzAlternatedT;
  else if (last == TrAzAlternatingK) text.back() = TrAzAlternatedK;
  else if (last == TrAzAlternatingQ) text.back() = TrAzAlternatedQ;
  return text;
}

}  // namespace traz
