#include "traz/unTrAzTipler.h"

#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"

#include <algorithm>

namespace traz {

LetterCase TrAzCaseClass(std::string_view Form) {
  const std::string_view part = Form.substr(0, Form.find('\''));
  if (part.empty()) return LetterCase::Empty;
  if (part == vrn::LowerCaseAz(part)) return LetterCase::Lower;
  if (part == vrn::UpperCaseAz(part)) return LetterCase::Upper;
  const std::string_view first = part.substr(0, 1);
  if (first != vrn::UpperCaseAz(first)) return LetterCase::Mixed;
  const std::string_view rest = part.substr(1);
  return rest == vrn::LowerCaseAz(rest) ? LetterCase::Capitalised : LetterCase::Mixed;
}

// The currency signs and the percent sign write sums ("100$'dır", "50€'ya", "%50'si",
// "75¢'dir", "20₤'ya").
constexpr std::u16string_view kSumSigns = u"$%\u20AC\u00A3\u00A5\u00A2\u20A3\u20A4";
// Signs with no byte of their own in the letter form, and the byte that stands for
// each there: the euro and the lira their low byte, the franc (whose low byte is the
// pound's) another. Each byte is a character (U+00AC, U+00A4, U+00A6) that makes a
// word foreign when typed, so in a form it can only be the sign.
struct WideSign {
  char16_t sign;
  char byte;
};
constexpr WideSign kWideSigns[] = {{u'\u20AC', '\xAC'}, {u'\u20A4', '\xA4'}, {u'\u20A3', '\xA6'}};

static bool isWideSign(char16_t c) {
  return std::any_of(std::begin(kWideSigns), std::end(kWideSigns), [c](const WideSign& w) { return w.sign == c; });
}

static bool isAllowedInWord(char16_t c) {
  return (c >= u'0' && c <= u'9') || c == u'-' || c == u'/' || kSumSigns.find(c) != std::u16string_view::npos ||
         inSet(TrAzPunctuation, c) || inSet(TrAzBracketsAndQuotes, c) || inSet(TrAzTurkishLetters, c) ||
         inSet(TrAzLatinLetters, c);
}

// The letter form keeps the low byte of any other character, so a dash or an
// ellipsis inside a word would come out as a different character.
static bool fitsLetterForm(char16_t c) { return c <= 0xFF || isWideSign(c) || vrn::azByteOfLetter(c) >= 0; }

std::u16string TrAzOutputText(std::string_view Translation) {
  std::u16string out = vrn::AzToWide(Translation);
  for (const WideSign& w : kWideSigns)
    std::replace(out.begin(), out.end(), static_cast<char16_t>(static_cast<unsigned char>(w.byte)), w.sign);
  return out;
}

std::string TrAzLetterForm(std::u16string_view Word) {
  std::u16string text(Word);
  for (const WideSign& w : kWideSigns)
    std::replace(text.begin(), text.end(), w.sign, static_cast<char16_t>(static_cast<unsigned char>(w.byte)));
  return vrn::WideToAz(text);
}

bool TrAzIsForeignWord(std::u16string_view Word) {
  for (const char16_t c : Word)
    if (!isAllowedInWord(c) || !fitsLetterForm(c)) return true;
  return false;
}

bool TrAzWordHasLetters(const TSoz& Word) {
  const std::string form = Word.Form == kOrig ? TrAzLetterForm(Word.SourceWord) : Word.Form;
  for (const char c : form) {
    const unsigned char b = static_cast<unsigned char>(c);
    if ((b >= 'A' && b <= 'Z') || (b >= 'a' && b <= 'z') || b >= vrn::kAzFirstCapital) return true;
  }
  return false;
}

int TrAzPrevUnabsorbedWord(const TSozler& Words, int Index) {
  for (int i = Index - 1; i >= 0; --i)
    if (static_cast<std::size_t>(i) < Words.size() && !Words[static_cast<std::size_t>(i)].Absorbed)
      return i;
  return -1;
}

vrn::TCommonTable& trAzDictionary(bool useCombinations) {
  return useCombinations ? vrn::tblTrAzSB : vrn::tblTrAzAl;
}

std::string TrAzKeyBeforeHash(std::string_view Key) {
  const auto hash = Key.find('#');
  if (hash == std::string_view::npos || hash == 0) return {};
  return std::string(Key.substr(0, hash));
}

bool TrAzLocateWithCode(std::string_view Key, std::string_view Code, bool UseCombinations) {
  vrn::TCommonTable& table = trAzDictionary(UseCombinations);
  if (!table.Locate(Key)) return false;
  if (table.FieldValue(2) == Code) return true;
  // Continuation rows follow the plain row; the last row of the table is one of them
  // too when its key continues.
  for (int row = table.Current + 1; row < table.RecordCount; ++row) {
    if (TrAzKeyBeforeHash(table.cellView(0, row)) != Key) break;
    table.Current = row;
    if (table.FieldValue(2) == Code) return true;
  }
  return false;
}

}  // namespace traz
