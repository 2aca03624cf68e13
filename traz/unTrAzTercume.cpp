#include "traz/unTrAzTercume.h"

#include "common/Checked.h"
#include "common/EngineCallbacks.h"
#include "common/Errors.h"
#include "common/Hooks.h"
#include "common/PascalString.h"
#include "common/Text.h"
#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "traz/TrAzCodes.h"
#include "traz/unTrAzSB.h"

#include <algorithm>
#include <vector>
#include <limits>
#include <optional>
#include <string_view>

namespace traz {

bool TrAzStop = false;
std::u16string TrAzPieceText;
TSozler TrAzWords;
std::int32_t TrAzWordCount = 0;
std::vector<std::u16string> TrAzUnknownWords;

namespace {

constexpr char16_t kCR = u'\r';
constexpr char16_t kLF = u'\n';
constexpr char16_t kTab = u'\t';
constexpr char16_t kFormFeed = u'\f';
constexpr char16_t kBlank = u' ';

int lookupsLeft = kWordLookupBudget;

// How much of a word its stem must cover. A name is not cut into a common stem and
// endings: a capitalised word inside a sentence is found as a whole (an adjective
// such as "Türk" may still take endings: "Türkler"), and the part of a capitalised
// word before its apostrophe is found as a whole.
enum class StemCover : std::uint8_t { Any, Whole, WholeOrAdjective, PossessedNoun };
StemCover stemCover = StemCover::Any;

// Sets the cover for one analysis and puts the previous one back after it.
class CoverScope {
public:
  explicit CoverScope(StemCover cover) : saved_(stemCover) { stemCover = cover; }
  ~CoverScope() { stemCover = saved_; }
  CoverScope(const CoverScope&) = delete;
  CoverScope& operator=(const CoverScope&) = delete;

private:
  StemCover saved_;
};

}  // namespace

void startWordBudget() {
  lookupsLeft = kWordLookupBudget;
  forgetFailedSuffixSplits();
}

int lookupsLeftInWord() { return lookupsLeft; }

bool spendLookup() {
  if (lookupsLeft <= 0) return false;
  --lookupsLeft;
  return true;
}

// ---------------------------------------------------------------------------
// Text and piece driver
// ---------------------------------------------------------------------------

namespace {

// Positions handed to the window are 32-bit.
int lengthOf(const std::u16string& s) {
  if (s.size() > static_cast<std::size_t>(std::numeric_limits<int>::max()))
    throw vrn::OverflowError("a text of " + std::to_string(s.size()) + " characters is too long");
  return static_cast<int>(s.size());
}

// The character at 0-based `i` ends a piece: a sentence mark followed by a blank, a
// carriage return or a tab, never the text's last character. A piece that has grown
// to kLongPiece characters without one ends at its next blank, so that the word
// records of a piece stay few and the stop button is heard in long texts without
// sentence marks.
bool endsPiece(const std::u16string& text, std::size_t i, std::size_t pieceStart) {
  const char16_t c = text[i];
  if (i + 1 == text.size()) return false;
  if (c == kBlank && i + 1 - pieceStart >= kLongPiece) return true;
  if (!inSet(TrAzSegmentEnds, c)) return false;
  return c == kCR || c == kTab || text[i + 1] == kBlank;
}

// A long piece without a sentence end ends after the character at 0-based `i` (the
// character goes with it): a line feed or a punctuation mark once the piece has
// kLongPiece characters, any character once it has kLongestPiece. A text without
// blanks ("a,a,a,..." or words on lines of their own) would otherwise be one piece
// of any length, and the records of a piece grow with it.
bool cutsLongPiece(const std::u16string& text, std::size_t i, std::size_t pieceStart) {
  if (i + 1 == text.size()) return false;
  const std::size_t size = i + 1 - pieceStart;
  if (size < kLongPiece) return false;
  const char16_t c = text[i];
  if (c == kLF || inSet(TrAzPunctuation, c)) return true;
  return size >= kLongestPiece && !(c >= 0xD800 && c <= 0xDBFF);
}

// The records of the last piece are of no use once the text is done; a long piece
// would otherwise keep its memory until the next text.
void freePieceRecords() {
  TSozler().swap(TrAzWords);
  std::u16string().swap(TrAzPieceText);
  TrAzWordCount = 0;
}

// Translates the source characters [start, end) and hands them to the window.
void deliverPiece(const std::u16string& text, int start, int end, int& outPos) {
  std::u16string translation;
  TranslateTrAzPiece(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(end - start)),
                     translation);
  const int length = lengthOf(translation);
  const int outEnd = vrn::checkedAdd(outPos, length);
  vrn::ShowTranslatedSentence(vrn::CallbackOwner, translation, start, end, outPos, outEnd,
                              TrAzUnknownWords);
  // The bar moves by the translated length, so it may end above or below its maximum.
  vrn::ProgressStep(vrn::CallbackOwner, length);
  outPos = outEnd;
}

}  // namespace

void TranslateTrAzText(const std::u16string& Text) {
  TrAzStop = false;
  // Between texts the flag stays set, however the text ends.
  struct SetStopOnExit {
    ~SetStopOnExit() {
      TrAzStop = true;
      freePieceRecords();
    }
  } setStopOnExit;

  const int length = lengthOf(Text);
  vrn::ProgressSetMax(vrn::CallbackOwner, length);
  int pieceStart = 0;
  int outPos = 0;
  for (int i = 1; i <= length; ++i) {
    const std::size_t at = static_cast<std::size_t>(i - 1);
    const bool sentenceEnd = endsPiece(Text, at, static_cast<std::size_t>(pieceStart));
    if (!sentenceEnd && !cutsLongPiece(Text, at, static_cast<std::size_t>(pieceStart))) continue;
    vrn::ProcessMessages();
    if (TrAzStop) return;
    // A piece takes the character after its end (the blank after a sentence mark, the
    // line feed after a carriage return), but not after a tab, and not after a
    // carriage return without a line feed, where that character begins the next line.
    const char16_t end = Text[at];
    const bool takesNext = sentenceEnd && end != kTab && end != kBlank &&
                           (end != kCR || Text[static_cast<std::size_t>(i)] == kLF);
    const int pieceEnd = takesNext ? i + 1 : i;
    deliverPiece(Text, pieceStart, pieceEnd, outPos);
    pieceStart = pieceEnd;
  }
  // The rest after the last cut goes without a stop test.
  if (pieceStart != length) deliverPiece(Text, pieceStart, length, outPos);
}

namespace {

std::u16string toWide(const std::string& ansi) { return vrn::cp1251ToWide(ansi); }

// The rules across words, then the output form of every word of the line
// First .. Last; the line's text without its closing break.
std::u16string processLine(int first, int last) {
  JoinCompounds(TrAzWords, first, last);
  TrAzNextWordReadings(TrAzWords, first, last);
  TrAzAttachToPrevious(TrAzWords, first, last);
  TrAzObjectCases(TrAzWords, first, last);
  TrAzAdverbAndYearRules(TrAzWords, first, last);
  for (int k = first; k <= last; ++k) TrAzBufferConsonantForms(TrAzWords, k);
  applyLineRewrites(TrAzWords, first, last);

  std::u16string line;
  for (int k = first; k <= last; ++k) {
    TSoz& word = vrn::checkedAt(TrAzWords, k);
    if (word.Absorbed) continue;
    if (word.Translation == kOrig) {
      word.Output = word.SourceWord;
    } else {
      std::string text = word.Translation;
      TrAzApplyCase(text, word);
      word.Output = TrAzOutputText(text);
    }
    line += toWide(word.Before);
    line += word.Output;
    line += toWide(word.After);
    if (word.Separator != "\r\n") line += toWide(word.Separator);
  }
  std::erase(line, u'\0');
  return line;
}

}  // namespace

void TranslateTrAzPiece(const std::u16string& Piece, std::u16string& Translation) {
  Translation.clear();
  TrAzUnknownWords.clear();
  startPieceRewrites();
  if (Piece == u"\r\n" || vrn::Trim(Piece).empty()) {
    Translation = Piece;
    return;
  }

  // Each line of the piece goes out with the break the piece ended in. A carriage
  // return without its line feed is tokenised as a line end and comes back alone.
  std::u16string lineBreak;
  TrAzPieceText = Piece;
  if (Piece.ends_with(u"\r\n")) {
    lineBreak = u"\r\n";
  } else {
    if (Piece.back() == kCR) {
      TrAzPieceText.pop_back();
      lineBreak = u"\r";
    }
    TrAzPieceText += u"\r\n";
  }

  TrAzWordCount = 0;
  TrAzWords.assign(TrAzPieceText.size() / 3 + 10, TSoz{});
  TokenizeTrAz();

  int lastLineEnd = -1;
  for (int i = 0; i < TrAzWordCount; ++i) {
    if (vrn::checkedAt(TrAzWords, i).Absorbed) continue;
    TranslateTrAzWord(TrAzWords, i, false);
    const TSoz& word = vrn::checkedAt(TrAzWords, i);
    // Taken before the compounds are joined: a word joined later stays listed.
    if (word.NotFound && TrAzWordHasLetters(word)) TrAzUnknownWords.push_back(word.SourceWord);
    if (word.Separator.empty() || (word.Separator[0] != '\r' && word.Separator[0] != '\f')) continue;
    Translation += processLine(lastLineEnd + 1, i);
    Translation += lineBreak;
    lastLineEnd = i;
  }
}

// ---------------------------------------------------------------------------
// Tokeniser
// ---------------------------------------------------------------------------

namespace {

// Whole words of an older spelling that have a dictionary key of their own: the word
// as now written, whose form takes the old-spelling mark ("hâlâ" -> "hala~", the
// adverb; "hala" is the aunt). The mark is a character that makes a typed word
// foreign, so no typed text reaches these keys.
struct SpellingKey {
  std::u16string_view word, plain;
};
constexpr SpellingKey kSpellingKeys[] = {
    {u"h\u00E2l\u00E2", u"hala"}, {u"H\u00E2l\u00E2", u"Hala"}, {u"\u00E2l\u00E2", u"ala"},
    {u"\u00E2la", u"ala"},         {u"\u00E2m\u00E2", u"ama"},   {u"\u00C2m\u00E2", u"Ama"},
};

// Circumflexed vowels lose their mark; curly quotes become straight ones.
struct CharReplacement {
  char16_t from, to;
};
constexpr CharReplacement kReplacements[] = {
    {u'\u00E2', u'a'},  {u'\u00EE', u'i'},  {u'\u00FB', u'u'},  {u'\u00C2', u'A'},
    {u'\u00CE', u'\u0130'}, {u'\u2019', u'\''}, {u'\u201D', u'"'}, {u'\u201C', u'"'},
};

bool isOuterMark(char16_t c) { return inSet(TrAzPunctuation, c) || inSet(TrAzBracketsAndQuotes, c); }

// A spelling key is a whole word, so it is recognised also with punctuation around
// it ("hâlâ," is still the adverb). The right single quote counts as punctuation
// here because it becomes an apostrophe below. True when the word was one.
bool applySpellingKey(std::u16string& word) {
  const auto isOuter = [](char16_t c) { return isOuterMark(c) || c == u'\u2019'; };
  std::size_t end = word.size();
  while (end > 0 && isOuter(word[end - 1])) --end;
  std::size_t begin = 0;
  while (begin < end && isOuter(word[begin])) ++begin;
  const std::u16string_view core = std::u16string_view(word).substr(begin, end - begin);
  for (const auto& key : kSpellingKeys) {
    if (core != key.word) continue;
    word = word.substr(0, begin) + std::u16string(key.plain) + word.substr(end);
    return true;
  }
  return false;
}

std::string separatorFor(char16_t ending) {
  switch (ending) {
    case kCR:
      return "\r\n";
    case kFormFeed:
      return "\r";
    default:
      return std::string(1, static_cast<char>(ending));
  }
}

void fillWord(TSoz& word, std::u16string text, char16_t ending) {
  const bool oldSpelling = applySpellingKey(text);
  for (char16_t& c : text)
    for (const auto& r : kReplacements)
      if (c == r.from) c = r.to;
  word.Separator = separatorFor(ending);

  std::size_t end = text.size();
  while (end > 0 && isOuterMark(text[end - 1])) --end;
  std::size_t begin = 0;
  while (begin < end && isOuterMark(text[begin])) ++begin;
  word.Before = vrn::wideToCp1251(std::u16string_view(text).substr(0, begin));
  word.After = vrn::wideToCp1251(std::u16string_view(text).substr(end));
  word.SourceWord = text.substr(begin, end - begin);

  word.Form = TrAzIsForeignWord(word.SourceWord) ? std::string(kOrig) : TrAzLetterForm(word.SourceWord);
  word.CaseClass = TrAzCaseClass(word.Form);
  if (oldSpelling) word.Form += TrAzOldSpellingMark;
}

}  // namespace

void TokenizeTrAz() {
  const std::u16string& text = TrAzPieceText;
  std::size_t wordStart = 0;  // characters before the current word
  for (std::size_t j = 1; j <= text.size(); ++j) {
    const char16_t c = text[j - 1];
    if (c == kLF && j > 1 && text[j - 2] == kCR) {
      wordStart = j;
      continue;
    }
    // A line feed of its own ends a word like a blank and stays in the text; it is
    // not a line end.
    if (c != kBlank && c != kCR && c != kTab && c != kFormFeed && c != kLF) continue;
    TrAzWordCount = vrn::checkedAdd(TrAzWordCount, 1);
    if (static_cast<std::size_t>(TrAzWordCount) > TrAzWords.size())
      TrAzWords.resize(std::max<std::size_t>(1, TrAzWords.size() * 2));
    TSoz& word = TrAzWords[static_cast<std::size_t>(TrAzWordCount - 1)];
    word = TSoz{};
    fillWord(word, text.substr(wordStart, j - 1 - wordStart), c);
    wordStart = j;
  }
}

// ---------------------------------------------------------------------------
// Word translation and dictionary look-up
// ---------------------------------------------------------------------------

namespace {

bool analyses(const std::string& word, TSoz& rec, bool useCombinations) {
  return TrAzAnalyseWord(word, rec, useCombinations) != kNoAnalysis;
}

// Digits with an optional sign and at most one `decimal` mark, as a number reads
// with that decimal separator and no thousands separator.
bool readsAsNumber(std::string_view s, char decimal) {
  std::size_t i = (!s.empty() && (s[0] == '+' || s[0] == '-')) ? 1 : 0;
  bool digits = false, mark = false;
  for (; i < s.size(); ++i) {
    if (s[i] >= '0' && s[i] <= '9') {
      digits = true;
    } else if (s[i] == decimal && !mark) {
      mark = true;
    } else {
      return false;
    }
  }
  return digits;
}

bool isDecimalNumber(std::string_view s) { return readsAsNumber(s, '.') || readsAsNumber(s, ','); }

// Groups of digits with one mark between each two: a clock time ("7:15", "10:30:45"),
// a date ("26.09.2013"), a number with thousand dots and decimals ("1.000.000",
// "12.345,67"), an address ("192.168.1.1"). Such a word is read as a number, so it is
// not cut at its marks and takes its endings after a hyphen ("7:15'te" -> "7:15-də").
bool isDigitGroups(std::string_view s) {
  static constexpr std::string_view kMarks = ".,:";
  bool afterDigit = false;
  for (const char c : s) {
    if (c >= '0' && c <= '9') afterDigit = true;
    else if (kMarks.find(c) != std::string_view::npos && afterDigit) afterDigit = false;
    else return false;
  }
  return afterDigit;
}

// A number as the text writes it: a decimal number, digit groups, and a sum with
// its currency sign or percent sign after it, or the percent sign before it
// ("100$", "%50").
bool isNumberText(std::string_view s) {
  // Most stems tried are letters.
  static constexpr std::string_view kNumberStarts = "0123456789+-%.,";
  if (s.empty() || kNumberStarts.find(s.front()) == std::string_view::npos) return false;
  if (s.size() > 1 && s.front() == '%') s.remove_prefix(1);
  else if (s.size() > 1 && TrAzSignVowel(s) != '#') s.remove_suffix(1);
  return isDecimalNumber(s) || isDigitGroups(s);
}

// The state of one try of a stem: what the stem search has found so far.
struct StemTry {
  vrn::TCommonTable& table;
  TSoz& rec;
  std::string stem;  // the source stem (lower case)
  std::string rest;  // the source text after it
  std::string key;   // the key the stem was found under; continuation rows continue it
  bool isNumber = false;
};

// A row whose translation begins with a capital letter is a name ("Türkiyə").
bool isNameTranslation(std::string_view tr) {
  return !tr.empty() && vrn::LowerCaseAz(tr.substr(0, 1)) != tr.substr(0, 1);
}

// Azerbaijani writes a hyphen between a number and its endings: "9'da" -> "9-da".
// So it does after an abbreviation.
std::string numberBeforeEndings(std::string number, std::string_view chain) {
  if (!chain.empty()) number += '-';
  return number;
}

// An abbreviation in capitals, of a few letters, with its endings in small letters
// after the apostrophe ("ABD'de", "NATO'ya"; a word in a text written in capitals has
// capital endings, and "ANKARA'da" is a name written in capitals):
// Azerbaijani writes the endings after a hyphen, as a number's ("ABŞ-da").
bool isAbbreviation(std::string_view written, std::string_view endings) {
  constexpr std::size_t kLongestAbbreviation = 5;
  return written.size() > 1 && written.size() <= kLongestAbbreviation &&
         TrAzCaseClass(written) == LetterCase::Upper &&
         TrAzCaseClass(endings) == LetterCase::Lower;
}

// How an abbreviation sounds at its end, for the harmony of its endings: one that ends
// in a vowel letter is spoken as a word ("NATO'ya" -> "NATO-ya"), one that ends in a
// consonant letter by letter, and most consonant letters' names end in "ə" ("BMT'ye"
// -> "BMT-yə"); "ef", "el", "em", "en", "er", "es" end in their consonant.
std::string spokenAbbreviation(std::string_view written) {
  static constexpr vrn::AzForm kNamesEndingInConsonant("flmnrs");
  static constexpr vrn::AzForm kLetterNameVowel("ə");
  const std::string lower = vrn::LowerCaseAz(written);
  if (lower.empty() || isTrAzVowel(lower.back())) return lower;
  if (kNamesEndingInConsonant.view().find(lower.back()) != std::string_view::npos) return lower;
  return lower + std::string(kLetterNameVowel.view());
}

// A language name in -ca/-ce ("İngilizce" -> "ingilis dili"): Turkish writes it with a
// capital, and inside a sentence it takes endings like a common word ("İngilizceyi").
bool isLanguageName(std::string_view stem, std::string_view translation) {
  static constexpr vrn::AzForm kLanguageEndings("cçae");
  static constexpr vrn::AzForm kLanguageWord(" dili");
  const std::string_view consonants = kLanguageEndings.view().substr(0, 2);
  const std::string_view vowels = kLanguageEndings.view().substr(2, 2);
  return stem.size() > 3 && consonants.find(stem[stem.size() - 2]) != std::string_view::npos &&
         vowels.find(stem.back()) != std::string_view::npos && translation.ends_with(kLanguageWord.view());
}

bool isCapitalised(std::string_view form) {
  const LetterCase c = TrAzCaseClass(form);
  return c == LetterCase::Capitalised || c == LetterCase::Upper;
}

// After a stem marked as ending in a compound's possessive, the n before the dative,
// locative and ablative ("buzdolabı-n-da") goes: the Azerbaijani word has no
// possessive for it to follow.
std::string withoutCompoundN(const std::string& rest) {
  // "-na/-ne" and the accusative "-nı" become the forms after a plain vowel, "-ya/-ye",
  // "-yı"; "-nda", "-ndan" lose the n.
  static constexpr vrn::AzForm kAfterVowel("aeıiuüy");
  static constexpr vrn::AzForm kLocative("d");
  if (rest.size() < 2 || rest[0] != TrAzDefaultBuffer) return rest;
  const std::string_view afterVowel = kAfterVowel.view();
  if (rest[1] == kLocative.view()[0]) return rest.substr(1);
  // The accusative only as the last ending ("-nı"); "-nın" is the genitive.
  const bool dative = afterVowel.substr(0, 2).find(rest[1]) != std::string_view::npos;
  const bool accusative = rest.size() == 2 && isTrAzVowel4(rest[1]);
  if (dative || accusative) return afterVowel.back() + rest.substr(1);
  return rest;
}

// The current row of the table (or the number itself) as the word's stem.
bool TrAzTryStemRow(StemTry& s) {
  std::string stemTr, mark, code;
  if (s.isNumber) {
    stemTr = s.stem;
    code = kNumberCode;
  } else {
    stemTr = s.table.FieldValue(1);
    mark = s.table.FieldValue(3);
    code = s.table.FieldValue(2);
  }
  if (stemCover == StemCover::PossessedNoun &&
      (code != kNounCode || s.rest.empty() || !isTrAzVowel4(vrn::LowerCaseAz(s.rest.substr(0, 1))[0])))
    return false;
  if (!s.rest.empty()) {
    // A name takes its endings after an apostrophe ("Türkiye'nin"), never as the stem
    // of a longer word.
    if (isNameTranslation(stemTr)) return false;
    if (stemCover == StemCover::Whole) return false;
    if (stemCover == StemCover::WholeOrAdjective && code != kAdjectiveCode && !isLanguageName(s.stem, stemTr))
      return false;
  }
  const std::string rest = hasRowMark(mark, TrAzCompoundPossessiveMark) ? withoutCompoundN(s.rest) : s.rest;
  const std::string chain = TrAzSuffixChain(rest, stemTr, s.stem, code);
  if (chain == kNoAnalysis) return false;
  if (!chain.empty() && takesNoSuffix(code)) return false;
  if (s.isNumber) stemTr = numberBeforeEndings(stemTr, chain);
  else if (!stemTr.empty()) stemTr = alternateFinalConsonant(stemTr, chain, code);
  s.rec.Stem = s.stem;
  s.rec.Suffix = s.rest;
  s.rec.Code = code;
  s.rec.AttachMark = mark;
  s.rec.StemTranslation = stemTr;
  s.rec.SuffixChain = chain;
  s.rec.Translation = stemTr + TrAzRemoveDashes(chain);
  return true;
}

// The further readings of the key, in table order after the current row; the first
// that fits the rest of the word wins.
bool TrAzTryStemContinuations(StemTry& s) {
  for (int row = s.table.Current + 1; row < s.table.RecordCount; ++row) {
    if (!spendLookup()) return false;
    if (TrAzKeyBeforeHash(s.table.cellView(0, row)) != s.key) return false;
    s.table.Current = row;
    if (TrAzTryStemRow(s)) return true;
  }
  return false;
}

// A name followed by a quote mark and endings ("Ankara'da"): the endings are
// translated after the name, or after the name as written when it is unknown.
// Empty when the split does not apply or does not work.
std::optional<std::string> analyseQuoted(const std::string& word, TSoz& rec, bool useCombinations) {
  for (const char16_t quote : TrAzQuoteChars) {
    const char mark = static_cast<char>(vrn::wideCharToCp1251(quote));
    const auto p = word.find(mark);
    if (p == std::string::npos) continue;
    // Only the first quote mark of the set that the word holds is tried.
    if (p == 0) return std::nullopt;
    const std::string after = word.substr(p + 1);
    if (after.find(' ') != std::string::npos) return std::nullopt;
    const std::string left = word.substr(0, p);
    const std::string markText = (quote == u'\'' || quote == u'`') ? "" : std::string(1, mark);

    TSoz known = rec;
    std::string r;
    {
      const CoverScope cover(isCapitalised(left) ? StemCover::Whole : stemCover);
      r = TrAzAnalyseWord(left, known, useCombinations);
    }
    if (r != kNoAnalysis) {
      const std::string chain = TrAzSuffixChain(after, r, "", std::string(kNounCode));
      if (chain == kNoAnalysis) return std::nullopt;
      std::string ownChain = known.SuffixChain;
      const std::string optionalBuffer = std::string("(") + TrAzDefaultBuffer + ")";
      if (const auto at = ownChain.find(optionalBuffer); at != std::string::npos)
        ownChain.erase(at, optionalBuffer.size());
      if ((known.Code == kNumberCode && ownChain.empty()) || isAbbreviation(left, after))
        known.StemTranslation = numberBeforeEndings(known.StemTranslation, chain);
      rec = std::move(known);
      rec.SuffixChain = ownChain + markText + chain;
      rec.Translation = rec.StemTranslation + TrAzRemoveDashes(rec.SuffixChain);
      return rec.Translation;
    }
    const bool abbreviation = isAbbreviation(left, after);
    const std::string harmonyText = abbreviation ? spokenAbbreviation(left) : left;
    const std::string chain = TrAzSuffixChain(after, harmonyText, "", std::string(kNounCode));
    if (chain == kNoAnalysis) return std::nullopt;
    // A name kept as written, with translated endings; it still counts as unknown.
    rec.Stem = left;
    rec.Suffix = after;
    rec.Code = kNounCode;
    rec.StemTranslation = abbreviation ? numberBeforeEndings(left, chain) : left;
    rec.SuffixChain = markText + chain;
    rec.Translation = rec.StemTranslation + TrAzRemoveDashes(rec.SuffixChain);
    rec.NotFound = true;
    return rec.Translation;
  }
  return std::nullopt;
}

// A final consonant that Turkish softens before a vowel ("hastalığı", "kitabı",
// "ağacı", "rengi") is looked up in its dictionary form ("hastalık"); so is the t of
// "et-" and the verbs made with it ("ed-iyor" -> "et", "acele ed-iyor" -> "acele et"),
// whose row must then be a verb's. Other verbs keep their t ("anlat-ın"), so "anlad-ın"
// is no "anlat".
bool trySoftenedStem(StemTry& s, const std::string& w, std::size_t n) {
  static constexpr vrn::AzForm kSoft("ğbcgd");
  static constexpr vrn::AzForm kHard("kpçkt");
  static constexpr vrn::AzForm kBeforeG("n");
  constexpr std::size_t kVerbT = 4;
  const std::string_view rest = std::string_view(w).substr(n);
  if (rest.empty() || !isTrAzVowel(rest[0]) || s.stem.size() < 2) return false;
  const auto at = kSoft.view().find(s.stem.back());
  if (at == std::string_view::npos) return false;
  // "g" hardens only after "n" ("reng-i" -> "renk").
  if (at == 3 && s.stem[s.stem.size() - 2] != kBeforeG.view()[0]) return false;
  static constexpr vrn::AzForm kSoftenedEt("ed");
  if (at == kVerbT && !s.stem.ends_with(kSoftenedEt.view())) return false;
  std::string hard = s.stem;
  hard.back() = kHard.view()[at];
  if (!spendLookup()) return false;
  const bool found = at == kVerbT ? TrAzLocateWithCode(hard, kVerbCode, &s.table == &trAzDictionary(true))
                                  : s.table.Locate(hard);
  if (!found) return false;
  const std::string written = s.stem;
  s.stem = s.key = hard;
  s.rest = std::string(rest);
  if (TrAzTryStemRow(s) || TrAzTryStemContinuations(s)) return true;
  s.stem = s.key = written;
  return false;
}

// "verin", "koşun", "gösterin": a noun that is a verb stem and a vowel ("veri",
// "koşu", "gösteri") followed by the possessive "n" reads as the plural imperative of
// the verb, which the shorter stem then finds.
bool imperativeOfShorterVerb(const std::string& stem, std::string_view rest, bool useCombinations) {
  static constexpr vrn::AzForm kPossessiveN("n");
  if (rest != kPossessiveN.view() || stem.size() < 3 || !isTrAzVowel4(stem.back())) return false;
  if (!spendLookup() || !trAzDictionary(useCombinations).Locate(stem)) return false;
  if (trAzDictionary(useCombinations).FieldValue(2) != kNounCode) return false;
  return spendLookup() && TrAzLocateWithCode(stem.substr(0, stem.size() - 1), kVerbCode, useCombinations);
}

// "parçalar", "cevaplar", "belgeler": a verb made with "-la/-le" from a noun ("parçala-",
// "cevapla-") and the aorist "r" reads the same as the noun's plural, which everyday
// text means more often for the verbs whose row is marked so ("başlar" stays the verb);
// the shorter noun stem then finds it. So do the plural's cases and possessives that no
// aorist takes ("Planlarımız" -> "Planlarımız").
// The endings after the plural's r that no aorist takes: a case, or a possessive other
// than the first person's "-ım", "-ız" ("planlarımız": our plans; "planlarız": we
// plan).
constexpr vrn::AzForm kNounEndingsAfterPlural(
    "ı i ın in ımız imiz ınız iniz ına ine ında inde ından inden ını ini ımıza imize ımızı imizi ımızda imizde "
    "ınızı inizi a e da de dan den la le");

bool nounEndingAfterPlural(std::string_view rest) {
  const std::string_view list = kNounEndingsAfterPlural.view();
  for (std::size_t at = 0; at < list.size();) {
    const std::size_t end = std::min(list.size(), list.find(' ', at));
    if (list.substr(at, end - at) == rest) return true;
    at = end + 1;
  }
  return false;
}

bool pluralOfShorterNoun(const std::string& stem, std::string_view rest, bool useCombinations) {
  static constexpr vrn::AzForm kAorist("r");
  if (!rest.starts_with(kAorist.view()) || stem.size() < 4) return false;
  if (rest.size() > 1 && !nounEndingAfterPlural(rest.substr(1))) return false;
  vrn::TCommonTable& table = trAzDictionary(useCombinations);
  if (!spendLookup() || !table.Locate(stem)) return false;
  if (!isVerbCode(table.FieldValue(2)) || !hasRowMark(table.FieldValue(3), TrAzPluralFirstMark)) return false;
  return spendLookup() && TrAzLocateWithCode(stem.substr(0, stem.size() - 2), kNounCode, useCombinations);
}

// "korumalıyız", "denemeliyiz": a noun in "-ma/-me" made from a verb ("koruma",
// "deneme") followed by "-lı/-li" reads as the verb's mood of necessity, which the
// shorter verb stem then finds ("qorumalıyıq"), not as the noun with "-lı".
bool necessityOfShorterVerb(const std::string& stem, std::string_view rest, bool useCombinations) {
  static constexpr vrn::AzForm kVerbalNouns("ma me");
  static constexpr vrn::AzForm kNecessity("lı li");
  if (stem.size() < 4 || rest.size() < 2) return false;
  const std::string_view nouns = kVerbalNouns.view();
  const std::string_view ending = std::string_view(stem).substr(stem.size() - 2);
  if (ending != nouns.substr(0, 2) && ending != nouns.substr(3, 2)) return false;
  const std::string_view necessity = kNecessity.view();
  if (rest.substr(0, 2) != necessity.substr(0, 2) && rest.substr(0, 2) != necessity.substr(3, 2)) return false;
  if (!spendLookup() || !trAzDictionary(useCombinations).Locate(stem)) return false;
  if (trAzDictionary(useCombinations).FieldValue(2) != kNounCode) return false;
  return spendLookup() && TrAzLocateWithCode(stem.substr(0, stem.size() - 2), kVerbCode, useCombinations);
}

// The longest known stem of the word whose row, or a continuation row, takes the
// rest of the word as suffixes.
std::string searchStem(const std::string& word, TSoz& rec, bool useCombinations) {
  vrn::TCommonTable& table = trAzDictionary(useCombinations);
  const std::string w = vrn::LowerCaseAz(word);
  // No key is longer than a table cell, so longer stems need no look-up.
  for (std::size_t n = std::min(w.size(), kLongestKey); n >= 1; --n) {
    if (!spendLookup()) return std::string(kNoAnalysis);
    StemTry s{table, rec, w.substr(0, n), {}, {}, false};
    // A combination key is never cut inside a word.
    if (s.stem.back() == ' ') break;
    s.key = s.stem;
    if (imperativeOfShorterVerb(s.stem, std::string_view(w).substr(n), useCombinations)) continue;
    if (pluralOfShorterNoun(s.stem, std::string_view(w).substr(n), useCombinations)) continue;
    if (necessityOfShorterVerb(s.stem, std::string_view(w).substr(n), useCombinations)) continue;
    bool found = table.Locate(s.stem);
    const bool isVerbRow = found && isVerbCode(table.FieldValue(2));
    // An abbreviation ("vb.") is no number.
    if (!found && s.stem.back() != '.' && s.stem.back() != ',') {
      s.isNumber = isNumberText(s.stem);
      found = s.isNumber;
    }
    if (found) {
      s.rest = w.substr(n);
      if (TrAzTryStemRow(s) || TrAzTryStemContinuations(s)) return rec.Translation;
    } else if (trySoftenedStem(s, w, n)) {
      return rec.Translation;
    }

    // A narrowed stem vowel ("ist-iyor" for "iste-"): look the stem up with the vowel
    // that harmony gives back.
    if (isVerbRow) continue;
    const std::string_view rest = std::string_view(w).substr(n);
    if (rest.empty() || !isTrAzVowel4(rest[0])) continue;
    const bool second = rest.substr(1, TrAzNarrowingMarker2.size()) == TrAzNarrowingMarker2;
    const bool first = rest.substr(1, TrAzNarrowingMarker1.size()) == TrAzNarrowingMarker1;
    if (!first && !second) continue;
    char c4 = 0, c2 = 0;
    TrAzVowelClass(rest[0], c4, c2);
    s.key = s.stem + (c2 == '1' ? TrAzVowels2[0] : TrAzExtraFrontVowel[0]);
    if (!spendLookup() || !table.Locate(s.key)) continue;
    s.rest = std::string(second ? rest.substr(1) : rest);
    if (TrAzTryStemRow(s) || TrAzTryStemContinuations(s)) return rec.Translation;
  }
  return std::string(kNoAnalysis);
}

}  // namespace

std::string TrAzAnalyseWord(const std::string& Word, TSoz& Rec, bool UseCombinations) {
  if (Word.empty()) return std::string(kNoAnalysis);
  if (auto quoted = analyseQuoted(Word, Rec, UseCombinations)) return *quoted;
  return searchStem(Word, Rec, UseCombinations);
}

namespace {

// The verb `stem`'s translation with the harmony vowel of the converb before the
// capability verb ("gəl" -> "gələ", "oxu" -> "oxuya"); empty when the stem is no verb
// or its row has no translation (no last letter to join to).
std::string converbBeforeCapability(const std::string& stem, bool useCombinations) {
  if (!TrAzLocateWithCode(stem, kVerbCode, useCombinations)) return {};
  std::string s = trAzDictionary(useCombinations).FieldValue(1);
  if (s.empty()) return {};
  char c4 = 0, c2 = 0;
  TrAzLastVowelClass(s, c4, c2);
  if (isTrAzVowel(vrn::LowerCaseAz(s.substr(s.size() - 1))[0])) s += TrAzJointBuffer;
  if (TrAzMFClass(s) != 2 && vrn::LowerCaseAz(s.substr(s.size() - 1))[0] == TrAzAlternatingT)
    s.back() = TrAzAlternatedT;
  s += c2 == '1' ? TrAzVowels2[0] : TrAzVowels2[1];
  return s;
}

// A part before the capability verb read as a noun with a case ending ("deney-e")
// is a verb stem and the converb vowel ("dene-ye") when such a verb exists.
std::string converbOfWrittenPart(const std::string& part, bool useCombinations) {
  std::string stem = vrn::LowerCaseAz(part);
  // Turkish writes the converb with "a" or "e".
  if (stem.size() < 3 || (stem.back() != TrAzVowels2[0] && stem.back() != TrAzExtraFrontVowel[0])) return {};
  stem.pop_back();
  if (!stem.empty() && stem.back() == TrAzJointBuffer) {
    std::string shorter = stem.substr(0, stem.size() - 1);
    if (std::string s = converbBeforeCapability(shorter, useCombinations); !s.empty()) return s;
  }
  return converbBeforeCapability(stem, useCombinations);
}

// "yapabilir": the part before the capability verb and the verb translate as two words.
bool trySplitElement(TSoz& rec, const std::string& W, const std::string& w, bool useCombinations) {
  const auto p = w.find(TrAzSplitElement, 3);
  if (p == std::string::npos) return false;
  TSoz copy = rec;
  std::string first = TrAzAnalyseWord(W.substr(0, p), copy, useCombinations);
  if (first == kNoAnalysis) return false;
  if (!isVerbCode(copy.Code))
    if (std::string converb = converbOfWrittenPart(W.substr(0, p), useCombinations); !converb.empty())
      first = std::move(converb);
  const std::string second = TrAzAnalyseWord(W.substr(p), copy, useCombinations);
  if (second == kNoAnalysis) return false;
  rec = std::move(copy);
  rec.Translation = first + " " + second;
  return true;
}

// The stem before a dropped element wrote its final consonant soft before the
// element's vowel ("gid-iver-di"); before a consonant it is hard again ("git-di").
std::string hardenedBeforeConsonant(std::string stem, std::string_view rest) {
  static constexpr vrn::AzForm kSoft("dğbc");
  static constexpr vrn::AzForm kHard("tkpç");
  if (stem.empty() || rest.empty() || !isTrAzConsonant(vrn::LowerCaseAz(rest.substr(0, 1))[0])) return stem;
  const auto at = kSoft.view().find(vrn::LowerCaseAz(stem.substr(stem.size() - 1))[0]);
  if (at != std::string_view::npos) stem.back() = kHard.view()[at];
  return stem;
}

// A verb element Azerbaijani leaves unsaid is cut out, when what remains is a verb.
bool tryDroppedElement(TSoz& rec, const std::string& W, const std::string& w, bool useCombinations) {
  for (const std::string_view element : TrAzDroppedElements) {
    const auto p = w.find(element, 2);
    if (p == std::string::npos) continue;
    const std::string rest = W.substr(p + element.size());
    std::string stem = W.substr(0, p);
    TSoz copy = rec;
    if (analyses(hardenedBeforeConsonant(stem, rest) + rest, copy, useCombinations) && isVerbCode(copy.Code)) {
      rec = std::move(copy);
      return true;
    }
    // After a vowel Turkish puts the buffer y before the element ("oku-y-uver-di").
    if (p < 3 || vrn::LowerCaseAz(stem.substr(p - 1))[0] != TrAzJointBuffer ||
        !isTrAzVowel(vrn::LowerCaseAz(stem.substr(p - 2, 1))[0]))
      return false;
    stem.pop_back();
    copy = rec;
    if (!analyses(stem + rest, copy, useCombinations) || !isVerbCode(copy.Code)) return false;
    rec = std::move(copy);
    return true;
  }
  return false;
}

// "gelemez" -> "gələ bilməz": the stem's translation with a harmony vowel, then the
// capability verb carrying the rest of the word.
bool tryJointElement(TSoz& rec, const std::string& W, const std::string& w, bool useCombinations) {
  auto q = w.find(TrAzJointElements[0], 2);
  if (q == std::string::npos) q = w.find(TrAzJointElements[1], 2);
  if (q == std::string::npos) return false;
  std::string stem = w.substr(0, q);
  if (!TrAzLocateWithCode(stem, kVerbCode, useCombinations)) {
    if (stem.back() != TrAzJointBuffer) return false;
    stem.pop_back();
    if (!TrAzLocateWithCode(stem, kVerbCode, useCombinations)) return false;
  }
  TSoz copy = rec;
  const std::string rest = std::string(TrAzSplitElement) + W.substr(q + 1);
  const std::string restTranslation = TrAzAnalyseWord(rest, copy, useCombinations);
  if (restTranslation == kNoAnalysis) return false;

  const std::string s = converbBeforeCapability(stem, useCombinations);
  if (s.empty()) return false;
  rec = std::move(copy);
  rec.Translation = s + " " + restTranslation;
  return true;
}

// The characters a word is cut at, in the order they are looked for.
constexpr char kCutChars[] = {'-', '/', '\\', '<', '>', '.', ',', ':', '?', '!', ';', '(', '"',
                              '\x94', ')'};

void translateRecord(TSoz& rec, bool useCombinations, int depth);

// The marks a cut writes with a blank after them.
constexpr std::string_view kSpacedCutChars = ".,:;?!";

bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }

// The first place of `c` in `w` where a cut may be made: a mark the cut writes with a
// blank after it is a number's own between two digits ("3:56", "22.08.2020"), and no
// blank goes inside a number.
std::size_t cutPlace(const std::string& w, char c) {
  const bool spaced = kSpacedCutChars.find(c) != std::string_view::npos;
  for (std::size_t at = w.find(c); at != std::string::npos; at = w.find(c, at + 1))
    if (!spaced || at == 0 || at + 1 >= w.size() || !isAsciiDigit(w[at - 1]) || !isAsciiDigit(w[at + 1]))
      return at;
  return std::string::npos;
}

// Two words written together with punctuation between them translate one by one.
bool tryCutAtPunctuation(TSoz& rec, const std::string& W, int depth) {
  char cut = 0;
  std::size_t at = std::string::npos;
  for (const char c : kCutChars) {
    at = cutPlace(W, c);
    if (at == std::string::npos) continue;
    cut = c;
    break;
  }
  if (at == std::string::npos) return false;
  TSoz left = rec, right = rec;
  left.Form = W.substr(0, at);
  right.Form = W.substr(at + 1);
  translateRecord(left, false, depth + 1);
  translateRecord(right, false, depth + 1);
  if (left.NotFound || right.NotFound) return false;
  right.CaseClass = TrAzCaseClass(right.Form);
  TrAzApplyCase(right.Translation, right);
  std::string joiner(1, cut);
  if (kSpacedCutChars.find(cut) != std::string_view::npos) joiner += ' ';
  rec = std::move(left);
  rec.Form = W;
  rec.Translation += joiner + right.Translation;
  return true;
}

bool hasApostropheBetweenDigits(std::string_view w) {
  for (std::size_t at = w.find('\''); at != std::string_view::npos; at = w.find('\'', at + 1))
    if (at > 0 && at + 1 < w.size() && isAsciiDigit(w[at - 1]) && isAsciiDigit(w[at + 1])) return true;
  return false;
}

void translateRecord(TSoz& rec, bool useCombinations, int depth) {
  const std::string W = rec.Form;
  const std::string w = vrn::LowerCaseAz(W);

  TSoz plain = rec;
  const bool plainFound = analyses(W, plain, useCombinations);
  // A word whose part before the apostrophe is known keeps that reading, and a
  // capitalised word with an apostrophe is a name: neither is read again without it.
  // An apostrophe between two digits joins no endings to a number ("10.000'494"):
  // it is the user's, and the word is never read without it.
  const auto apostrophe = W.find('\'');
  const bool readWithoutApostrophe = apostrophe != std::string::npos && !hasApostropheBetweenDigits(W) &&
                                     !(plainFound && !plain.NotFound) &&
                                     !isCapitalised(std::string_view(W).substr(0, apostrophe));
  if (readWithoutApostrophe) {
    TSoz copy = rec;
    std::string withoutApostrophes = w;
    std::erase(withoutApostrophes, '\'');
    if (analyses(withoutApostrophes, copy, useCombinations)) {
      rec = std::move(copy);
      return;
    }
  }
  if (!plainFound) {
    if (trySplitElement(rec, W, w, useCombinations)) return;
    if (tryDroppedElement(rec, W, w, useCombinations)) return;
    if (tryJointElement(rec, W, w, useCombinations)) return;
  }
  // The word takes the plain analysis now. A failed analysis leaves its copy as it
  // was, so only a success changes the word.
  if (plainFound) {
    rec = std::move(plain);
    return;
  }
  // "a-a-a-..." would otherwise recurse once per cut.
  if (!useCombinations && depth < kMaxCutDepth && tryCutAtPunctuation(rec, W, depth)) return;
  // A word of the older spelling goes out as written when its key is missing.
  rec.Translation = rec.Form.ends_with(TrAzOldSpellingMark) ? rec.Form.substr(0, rec.Form.size() - 1) : rec.Form;
  rec.NotFound = true;
}

}  // namespace

namespace {

bool endsSentence(std::string_view ansiAfter) {
  return ansiAfter.find_first_of(".!?:;") != std::string_view::npos ||
         ansiAfter.find('\x85') != std::string_view::npos;  // the ellipsis
}

// A capitalised word that does not start its sentence: a word with letters stands
// before it in the piece, with no sentence mark after that word and no quote or
// bracket opening this one. A word with an apostrophe counts only when
// `withApostrophe` is set; then a number before it counts as such a word too.
bool capitalisedInsideSentence(const TSozler& words, int index, bool withApostrophe) {
  const TSoz& word = vrn::checkedAt(words, index);
  if (word.CaseClass != LetterCase::Capitalised || !word.Before.empty()) return false;
  if (!withApostrophe && word.Form.find('\'') != std::string::npos) return false;
  for (int j = index - 1; j >= 0; --j) {
    const TSoz& before = vrn::checkedAt(words, j);
    if (before.Absorbed) continue;
    if (endsSentence(before.After)) return false;
    if (TrAzWordHasLetters(before)) return true;
    // A month after the day ("12 Mart'ta") is written with its capital wherever it stands.
    if (withApostrophe && before.Form.find_first_of("0123456789") != std::string::npos) return true;
  }
  return false;
}

}  // namespace

void TranslateTrAzWord(TSozler& Words, int Index, bool UseCombinations) {
  startWordBudget();
  const bool inside = capitalisedInsideSentence(Words, Index, false);
  const CoverScope cover(inside ? StemCover::WholeOrAdjective : StemCover::Any);
  TSoz& word = vrn::checkedAt(Words, Index);
  translateRecord(word, UseCombinations, 0);
  word.ContextReadings = word.NotFound ? std::string() : TrAzWaitingReadings();
  // Turkish capitalises language and people words, months and days that Azerbaijani
  // writes in lower case ("Türkçe" -> "türk dili", "Türkler" -> "türklər", "12
  // Mart'ta" -> "12 martda"); a name's own translation keeps its capital.
  const bool lowerInside = inside || capitalisedInsideSentence(Words, Index, true);
  if (lowerInside && !word.NotFound && !isNameTranslation(word.Translation))
    word.CaseClass = LetterCase::Lower;
}

bool TrAzReadAsPossessedNoun(TSozler& Words, int Index) {
  startWordBudget();
  const CoverScope cover(StemCover::PossessedNoun);
  TSoz copy = vrn::checkedAt(Words, Index);
  translateRecord(copy, false, 0);
  if (copy.NotFound) return false;
  TSoz& word = vrn::checkedAt(Words, Index);
  word.Stem = copy.Stem;
  word.Suffix = copy.Suffix;
  word.Code = copy.Code;
  word.StemTranslation = copy.StemTranslation;
  word.SuffixChain = copy.SuffixChain;
  word.Translation = copy.Translation;
  return true;
}

}  // namespace traz
