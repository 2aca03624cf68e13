// The token tests of graphematic analysis: what a token is from its characters
// alone (numbers, dates, times, ranges, initials, addresses, paths, Latin text).
#include "enaz/analysis/unEnAzQrafematikTehlil.h"

#include "common/PascalString.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzMorfolojiTehlil.h"

#include <algorithm>

using namespace enaz;

namespace {

bool isLatinLetter(char c) { return isCapital(c) || isSmall(c); }

// Empty text is not a digit string, so each test built on this fails on an empty piece.
bool allDigits(std::string_view s) {
  return !s.empty() && std::all_of(s.begin(), s.end(), isDigit);
}

// Strips one leading plus or minus sign only; a lone "-" becomes empty and then fails every digit
// test.
std::string_view withoutSign(std::string_view s) {
  return (!s.empty() && (s[0] == '+' || s[0] == '-')) ? s.substr(1) : s;
}

// The value of a digit string; longer ones than any bound the tests use count as
// too big.
long long valueOf(std::string_view digits) {
  // Digit strings longer than nine characters count as 1,000,000,000 without being read. That is
  // above every bound used here (the largest is 3000), so "0000000001" is out of range even though
  // its digits read as 1.
  if (digits.size() > 9) return 1'000'000'000LL;
  long long v = 0;
  for (char c : digits) v = v * 10 + (c - '0');
  return v;
}

// The pieces of `s` between the characters of `separators`.
std::vector<std::string_view> piecesOf(std::string_view s, std::string_view separators) {
  std::vector<std::string_view> pieces;
  std::size_t b = 0;
  // The loop runs to i == size so the last piece is pushed too. Neighbouring separators give an
  // empty piece, and an empty text gives one empty piece. For example, "12:30" gives "12" and
  // "30", and "12::" gives "12", "" and "".
  for (std::size_t i = 0; i <= s.size(); ++i) {
    if (i < s.size() && separators.find(s[i]) == std::string_view::npos) continue;
    pieces.push_back(s.substr(b, i - b));
    b = i + 1;
  }
  return pieces;
}

// Only bare digits pass: a sign or any other character makes the piece out of range.
bool inRange(std::string_view digits, long long low, long long high) {
  if (!allDigits(digits)) return false;
  const long long v = valueOf(digits);
  return v >= low && v <= high;
}

// A capital followed by small letters, that the dictionaries do not know or know as
// a name.
bool isSurname(std::string_view rest) {
  // The text is trimmed first, so "A.B. Smith" reaches here as "Smith". It needs a capital and at
  // least one small letter, and nothing else.
  const std::string s = vrn::Trim(rest);
  if (s.size() < 2 || !isCapital(s[0])) return false;
  if (!std::all_of(s.begin() + 1, s.end(), isSmall)) return false;
  // A one-reading word marked not found is run through morphology. The test holds if morphology
  // still finds nothing, or finds a noun whose first reading has the name category.
  TSoz w;
  w.Metn = s;
  w.KodInf.Kod = std::string(codes::kNotFound);
  TSoz_SB r;
  r.Metn = r.EnMetn = r.Metn3 = r.Kok = s;
  w.Oxunushlar.push_back(r);
  MorfolojiTehlil(w);
  if (codes::isNotFound(w.KodInf.Kod)) return true;
  return w.KodInf.Kod == codes::kNoun && !w.Oxunushlar.empty() &&
         Tapilir(w.Oxunushlar[0].Kateqoriyalar, codes::kCatName);
}

}  // namespace

int enaz::HyphenPos(std::string_view s) { return static_cast<int>(vrn::Pos('-', s)); }
int enaz::SlashPos(std::string_view s) { return static_cast<int>(vrn::Pos('/', s)); }

bool enaz::IsDigitString(std::string_view s) { return allDigits(withoutSign(s)); }

bool enaz::IsDecimalNumber(std::string_view s) {
  const std::string_view body = withoutSign(s);
  char separator = 0;
  // The separator is chosen by the order '.', ',', '/' and not by where it stands. For "1.000,5"
  // the '.' is chosen, the part after it is "000,5", which is not all digits, so the result is
  // false.
  for (char c : {'.', ',', '/'}) {
    if (body.find(c) == std::string_view::npos) continue;
    separator = c;
    break;
  }
  if (separator == 0) return false;
  const std::size_t p = body.find(separator);
  // The separator may not be last and may appear only once. The part before it may be empty, so
  // ".5" and "1/2" both pass.
  if (p + 1 >= body.size()) return false;
  if (body.find(separator, p + 1) != std::string_view::npos) return false;
  const std::string_view before = body.substr(0, p), after = body.substr(p + 1);
  return (before.empty() || allDigits(before)) && allDigits(after);
}

bool enaz::IsGroupedNumber(std::string_view s) {
  if (s.size() <= 4) return false;
  std::string_view rest = withoutSign(s);
  if (rest.empty()) return false;
  // Groups of four characters, each a '.' or ',' and three digits, are peeled off the end. For
  // example, "1,234,567" loses ",567", then ",234", and stops at "1". The size test above counts
  // the sign.
  while (rest.size() > 4) {
    const std::string_view group = rest.substr(rest.size() - 4);
    if ((group[0] != '.' && group[0] != ',') || !allDigits(group.substr(1))) return false;
    rest.remove_suffix(4);
  }
  return true;
}

bool enaz::IsNumberToken(std::string_view s) {
  return !s.empty() && (IsDigitString(s) || IsDecimalNumber(s) || IsGroupedNumber(s));
}

bool enaz::IsTime(std::string_view s) {
  const auto parts = piecesOf(s, ":");
  // Two or three colon pieces are needed: hours 0 to 24, then minutes and seconds 0 to 60. "12:30"
  // and "12:30:05" pass, and "12:" fails on its empty piece.
  if (parts.size() != 2 && parts.size() != 3) return false;
  if (!inRange(parts[0], 0, 24) || !inRange(parts[1], 0, 60)) return false;
  return parts.size() == 2 || inRange(parts[2], 0, 60);
}

bool enaz::IsDate(std::string_view s) {
  // Any of '.', '/', '\' and '-' separates, and they may be mixed. Both "25.12.2020" (day first)
  // and "2020-12-25" (year first) pass.
  const auto parts = piecesOf(s, "./\\-");
  if (parts.size() != 3) return false;
  const bool dayFirst = inRange(parts[0], 1, 31) && inRange(parts[1], 1, 12) &&
                        inRange(parts[2], 0, 3000);
  const bool yearFirst = inRange(parts[0], 0, 3000) && inRange(parts[1], 1, 12) &&
                         inRange(parts[2], 1, 31);
  return dayFirst || yearFirst;
}

int enaz::RangeKind(std::string_view s) {
  // Only the first hyphen splits. The pair kinds are tried in the order time, date, number, so
  // "9:00-17:00" is 3 and "10-20" is 1.
  const std::size_t p = s.find('-');
  if (p == std::string_view::npos) return 0;
  const std::string_view left = s.substr(0, p), right = s.substr(p + 1);
  if (IsTime(left) && IsTime(right)) return 3;
  if (IsDate(left) && IsDate(right)) return 2;
  if (IsNumberToken(left) && IsNumberToken(right)) return 1;
  // Numbers joined by more hyphens ("555-123-4567", "10-20-30") are one token too,
  // kept as written.
  std::size_t hyphens = 0;
  // "555-123-4567" reaches here because its right side "123-4567" is no number. The fallback needs
  // only digits and hyphens, with no hyphen first, last or doubled, and at least two hyphens.
  for (std::size_t i = 0; i < s.size(); ++i) {
    if (s[i] == '-') {
      if (i == 0 || i + 1 == s.size() || s[i - 1] == '-') return 0;
      ++hyphens;
    } else if (s[i] < '0' || s[i] > '9') {
      return 0;
    }
  }
  return hyphens >= 2 ? 1 : 0;
}

bool enaz::IsInitials(std::string_view s) {
  // Accepts "A." or "A.B." only, with capital letters.
  if (s.size() == 2) return isCapital(s[0]) && s[1] == '.';
  if (s.size() == 4) return isCapital(s[0]) && s[1] == '.' && isCapital(s[2]) && s[3] == '.';
  return false;
}

bool enaz::IsInitialsAndSurname(std::string_view s) {
  // At least six characters means the surname part after "A.B." has two or more characters.
  if (s.size() < 6 || !IsInitials(s.substr(0, 4))) return false;
  return isSurname(s.substr(4));
}

bool enaz::IsInitialAndSurname(std::string_view s) {
  // The two-initial form is ruled out first, so the two tests never both hold for one token.
  if (IsInitialsAndSurname(s)) return false;
  if (s.size() < 4 || !IsInitials(s.substr(0, 2))) return false;
  return isSurname(s.substr(2));
}

bool enaz::IsUrlOrEmail(std::string_view s) {
  if (s.starts_with("www.") || s.starts_with("http://")) return true;
  return s.find('@') != std::string_view::npos && s.find('.') != std::string_view::npos;
}

bool enaz::IsFilePath(std::string_view s) {
  // A name whose fourth-to-last character is '.' is decided by its last letter alone, as in
  // "report.txt". Otherwise only the drive form "C:\" counts.
  if (s.size() > 3 && s[s.size() - 4] == '.') return isSmall(s.back());
  return s.size() >= 3 && s[1] == ':' && s[2] == '\\';
}

bool enaz::IsLatinText(std::string_view s) {
  // An empty text passes, since all_of holds on no characters.
  return std::all_of(s.begin(), s.end(), [](char c) {
    return isLatinLetter(c) || c == ' ' || c == '"' || c == '\'' || c == '-';
  });
}
