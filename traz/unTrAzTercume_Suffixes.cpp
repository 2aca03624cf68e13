// Suffix chains: the Turkish text after a stem is cut into keys of the suffix table,
// longest first, and each key's row gives the Azerbaijani form of the harmony class
// of the text built so far, with a buffer letter between two vowels and the final
// consonant of a form softened before a vowel. Also the line-end pass that settles
// the optional buffer letters of a word's chain.
#include "traz/unTrAzTercume.h"

#include "traz/TrAzCodes.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "tables/BazaUnit.h"
#include "tables/unEnAzTools2.h"
#include "tables/unTrAzData.h"

#include <algorithm>
#include <cstdint>
#include <limits>
#include <unordered_map>

namespace traz {

namespace {

// No Turkish word carries more suffixes than this; a longer chain is refused.
constexpr int kMaxSuffixes = 32;

// Fields of a suffix row.
enum ShekField : int {
  kFormFirst = 1,      // fields 1 .. 4: one form per harmony class
  kFormThird = 3,      // not empty: the row has four forms
  kRequirement = 5,    // the code the word must have
  kReading = 6,        // the context in which the row reads a word's last suffix
  kBuffer = 7,         // buffer letter, or "1" to drop the form's first letter
  kNewCode = 8,        // the code the following suffixes are checked against
  kLetterCondition = 9,
  kFirstPosition = 10,
};

vrn::TCommonTable& suffixTable() { return vrn::tblTrAzShek; }

char lowerLetter(char c) { return vrn::LowerCaseAz(std::string_view(&c, 1))[0]; }

bool startsWithVowel(std::string_view s) { return !s.empty() && isTrAzVowel(lowerLetter(s.front())); }
// A text ends in a vowel: its last letter, or for a number its spoken last word
// ("6" altı, "7" yeddi, "20" iyirmi: "6'ya" -> "6-ya", "7'nin" -> "7-nin").
bool endsWithVowel(std::string_view s) {
  if (s.empty()) return false;
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  if (!isDigit(s.back())) return isTrAzVowel(lowerLetter(s.back())) || TrAzSignEndsInVowel(s);
  // "2:00" is said "iki", "1.000.000" "bir milyon".
  const std::string spoken = TrAzSpokenNumber(s);
  s = spoken;
  static constexpr std::string_view kVowelUnits = "267";
  static constexpr std::string_view kVowelTens = "25";
  if (s.back() != '0') return kVowelUnits.find(s.back()) != std::string_view::npos;
  // Tens: "iyirmi", "əlli"; hundreds and above end in a consonant.
  return s.size() >= 2 && kVowelTens.find(s[s.size() - 2]) != std::string_view::npos;
}

// A row's buffer letter; the default one when the row names none.
std::string_view bufferOrDefault(std::string_view ownBuffer) {
  return ownBuffer.empty() ? std::string_view(&TrAzDefaultBuffer, 1) : ownBuffer;
}

// The Azerbaijani text in front of a form already ends in a vowel: the form takes a
// buffer letter and the joint mark, or loses its own first letter.
std::string joinAfterVowel(const std::string& form, std::string_view buffer) {
  if (buffer == TrAzDropFirstLetter) return form.substr(1);
  return std::string(buffer) + TrAzJointMark + form;
}

// Which splits of a suffix text are known to fail. Whether a split works depends
// only on the text still to cut, the code it is checked against, whether a suffix
// came before it, the source letter before it and how many suffixes may still
// follow; the Azerbaijani text built so far only chooses the forms. A split that
// failed with some suffixes left fails with fewer too, so within one word it is
// tried again only when reached with more of them left.
class FailedSplits {
public:
  bool failsAt(const std::string& key, int depth) const {
    const auto it = failed_.find(key);
    return it != failed_.end() && depth >= it->second;
  }
  void add(std::string key, int depth) {
    auto [it, added] = failed_.try_emplace(std::move(key), depth);
    if (!added) it->second = std::min(it->second, depth);
  }
  // Forgotten when another word starts or the suffix table changes.
  void forgetUnlessSameTable() {
    const std::uint64_t generation = suffixTable().contentsGeneration();
    if (generation == generation_) return;
    forget();
    generation_ = generation;
  }
  void forget() { failed_.clear(); }

private:
  // The smallest depth each split failed at.
  std::unordered_map<std::string, int> failed_;
  // The suffix table's contents the failures were found in (no table has this one).
  std::uint64_t generation_ = std::numeric_limits<std::uint64_t>::max();
};

// The reading contexts that hold for the word analysed now, and those a row for its
// last suffix waited for.
std::string readingContexts;
std::string waitingReadings;

// Made on first use, so that no map is built before main.
FailedSplits& failedSplits() {
  static FailedSplits splits;
  return splits;
}
// Raised whenever a search runs out of look-ups: a failure found then is not a
// property of the split and is not remembered.
unsigned limitsHit = 0;

std::string splitKey(std::string_view code, bool first, bool afterCase, char sourceLast, std::string_view text) {
  std::string key;
  key.reserve(text.size() + code.size() + 4);
  key += code;
  key += '\x01';
  key += first ? '1' : '0';
  key += afterCase ? '1' : '0';
  key += sourceLast;
  key += text;
  return key;
}

// The state of one chain step.
struct ChainStep {
  const std::string& code;
  bool first;        // no suffix before this one
  std::string_view text;
  char sourceLast;   // the last source letter before the suffixes; 0 when none
  const std::string& built;
  char c4, c2;
  int depth;
  // The stem's translation is a phrase whose last noun carries the possessive ending
  // ("türk dili", "səhər yeməyi"): a case ending after it takes the pronominal n.
  bool possessedPhrase = false;
  // The suffix before this one was a case ending.
  bool afterCase = false;
};

// The reported past (vowels neutralised) and the consonant of the second person's
// endings "-san", "-sınız".
constexpr vrn::AzForm kReportedPast("mış");
constexpr vrn::AzForm kSecondPersonS("s");

// The dative, locative and ablative forms. A noun takes one case ending, so a chain in
// which one follows another is a wrong cut: "uyu-madan" is the converb, not "uyum-a-dan".
constexpr vrn::AzForm kCaseForms(" a na da nda dan ndan ");

// The possessives, which a noun puts before its case ending: after a dative, locative
// or ablative none of them follows ("hal-e-n" is no reading), nor does the accusative
// "ı" or the genitive "ın". The plural may: after a case it is the person "they"
// ("evdeler").
constexpr vrn::AzForm kBeforeCaseForms(" ları ı sı ın n ım m ımız mız ınız nız ");

// The genitive: "ın" after a consonant, with the buffer n after a vowel ("uçak-ın" ->
// "təyyarə-n-in"), and "nın". The second person's possessive has the same back form
// but loses its vowel after a vowel instead of taking the buffer.
constexpr vrn::AzForm kGenitiveForms(" ın nın ");

// A suffix row that declines nouns with one of `forms` (its back form, blanks around
// each) and gives no new code (a converb row that shares the form does).
bool declinesWith(std::string_view forms, std::string_view backForm, std::string_view requirement,
                  std::string_view newCode) {
  if (!newCode.empty() || backForm.empty() || requirement.empty()) return false;
  if (!TrAzCodeFits(kNounCode, requirement)) return false;
  for (auto at = forms.find(backForm); at != std::string_view::npos; at = forms.find(backForm, at + 1))
    if (at > 0 && forms[at - 1] == ' ' && at + backForm.size() < forms.size() && forms[at + backForm.size()] == ' ')
      return true;
  return false;
}

std::string analyseChain(const ChainStep& step, int& lastRow);

// A nominal translation of more than one word whose last word ends in a four-way
// vowel is an attribute and a possessed noun ("türk dili", "ad günü"): Azerbaijani puts
// the pronominal n between that possessive and a case ending ("dilində", "dilinə").
bool isPossessedPhrase(std::string_view translation, std::string_view code) {
  if (!isNominalCode(code)) return false;
  const auto blank = translation.find_last_of(' ');
  if (blank == std::string_view::npos || blank + 3 > translation.size()) return false;
  return isTrAzVowel4(lowerLetter(translation.back()));
}

// The dative ("a"/"ə"), the locative ("da"/"də") and the ablative ("dan"/"dən") after a
// possessed phrase, with the pronominal n in front; empty for any other form. The
// accusative and the genitive take that n as their own buffer already.
std::string withPronominalN(const std::string& form) {
  const auto isTwoWay = [](char c) { return TrAzVowels2.find(c) != std::string_view::npos; };
  const std::string n(1, TrAzDefaultBuffer);
  if (form.size() == 1 && isTwoWay(form[0])) return n + TrAzJointMark + form;
  const bool locative = form.size() >= 2 && form[0] == TrAzLocativeConsonant && isTwoWay(form[1]) &&
                        (form.size() == 2 || (form.size() == 3 && form[2] == TrAzDefaultBuffer));
  return locative ? n + form : std::string();
}

// The passive after a stem: the Azerbaijani stem decides its form, "n" after a vowel
// ("oxu-n-du"), "-ın" after l ("al-ın-dı"), "-ıl" after any other consonant
// ("axtar-ıl-dı"), whatever the Turkish stem ended in.
std::string passiveForm(const std::string& form, std::string_view built) {
  if (form.empty() || built.empty()) return form;
  const char last = lowerLetter(built.back());
  if (isTrAzVowel(last)) return std::string(1, TrAzPassiveN);
  return std::string(1, form[0]) + (last == TrAzPassiveL ? TrAzPassiveN : TrAzPassiveL);
}

// The aorist "-ar" at the head of `tail`, after a passive whose last vowel has the
// four-way class c4, becomes the present "-ır" of that class; any other tail stays.
constexpr vrn::AzForm kAoristForm("ar");
constexpr vrn::AzForm kPresentConsonant("r");

std::string presentAfterPassive(std::string tail, char c4) {
  const std::size_t end = std::min(tail.size(), tail.find('-'));
  if (TrAzNormalizeVowels(tail.substr(0, end)) != kAoristForm.view() || c4 < '1' || c4 > '4') return tail;
  return std::string(1, TrAzVowels4[static_cast<std::size_t>(c4 - '1')]) + std::string(kPresentConsonant.view()) +
         tail.substr(end);
}

// An Azerbaijani verb stem of more than one syllable that ends in a high vowel and l
// or n: a passive or reflexive ("açıl", "tapıl", "yuyun", "görün").
bool reflexiveStem(std::string_view built) {
  if (built.size() < 4 || built.find(' ') != std::string_view::npos) return false;
  const std::string lower = vrn::LowerCaseAz(built);
  const char last = lower.back();
  if ((last != TrAzPassiveL && last != TrAzPassiveN) || !isTrAzVowel4(lower[lower.size() - 2])) return false;
  return std::count_if(lower.begin(), lower.end(), [](char c) { return isTrAzVowel(c); }) >= 2;
}

// The row ends a noun's cases: a dative, locative or ablative, or the genitive. No
// case ending and no possessive follows it ("uçağ-ın-da" is no genitive and locative:
// "uçağ-ı-nda").
bool endsNounCases(int row, std::string_view requirement, std::string_view givenCode) {
  const vrn::TCommonTable& shek = suffixTable();
  const std::string_view back = shek.cellView(kFormFirst, row);
  if (declinesWith(kCaseForms.view(), back, requirement, givenCode)) return true;
  return declinesWith(kGenitiveForms.view(), back, requirement, givenCode) &&
         shek.cellView(kBuffer, row) != TrAzDropFirstLetter;
}

bool endsNounCases(int row) {
  const vrn::TCommonTable& shek = suffixTable();
  return endsNounCases(row, vrn::Trim(shek.cellView(kRequirement, row)), vrn::Trim(shek.cellView(kNewCode, row)));
}

// Tries the suffix row `row` for the first `pieceLength` letters of the step's text.
// On success returns the chain from this suffix on and sets `lastRow` to the row of
// the chain's last suffix; else "#".
std::string TrAzApplySuffixRow(const ChainStep& step, std::size_t pieceLength, int row, int& lastRow) {
  const vrn::TCommonTable& shek = suffixTable();
  const auto field = [&](int f) { return shek.cellView(f, row); };
  const std::string noAnalysis(kNoAnalysis);

  const bool fits = step.code.empty() || TrAzCodeFits(step.code, field(kRequirement));
  if (!fits) return noAnalysis;
  if (field(kFirstPosition) == TrAzFirstPositionMarker && !step.first) return noAnalysis;
  const std::string requirement = vrn::Trim(field(kRequirement));
  const std::string givenCode = vrn::Trim(field(kNewCode));
  const bool caseEnding = endsNounCases(row, requirement, givenCode);
  if (step.afterCase && (caseEnding || declinesWith(kBeforeCaseForms.view(), field(kFormFirst), requirement, givenCode)))
    return noAnalysis;

  const std::string condition = vrn::Trim(field(kLetterCondition));
  if (!condition.empty() && step.sourceLast != 0) {
    const char before = lowerLetter(step.sourceLast);
    if (condition == TrAzAfterConsonantMarker && isTrAzVowel(before)) return noAnalysis;
    if (condition == TrAzAfterVowelMarker && isTrAzConsonant(before)) return noAnalysis;
    if (condition == TrAzAfterDigitMarker && (before < '0' || before > '9')) return noAnalysis;
  }
  // A row of a reading context reads only the last suffix, and only where the
  // context holds; elsewhere the word is read by a later row and waits for the rules
  // across words to tell.
  if (const std::string reading = field(kReading).empty() ? std::string() : vrn::Trim(field(kReading));
      !reading.empty()) {
    if (pieceLength != step.text.size() && reading != std::string_view(&TrAzSecondPersonReading, 1))
      return noAnalysis;
    if (readingContexts.find(reading) == std::string::npos) {
      if (waitingReadings.find(reading) == std::string::npos) waitingReadings += reading;
      return noAnalysis;
    }
  }
  std::string newCode = step.code;
  if (!givenCode.empty()) newCode = givenCode;

  const char digit = field(kFormThird).empty() ? step.c2 : step.c4;
  const int formField = (digit >= '1' && digit <= '4') ? digit - '0' : kFormFirst;
  std::string form(field(formField));
  // Right after a stem, a key that begins with the buffer n ("nı", "na", "nda") is the
  // second person "n" and a case ending ("para-n-ı"), not the n that follows a
  // possessive ("kafası-nı"). After an Azerbaijani consonant the two differ ("pul-un-u",
  // not "pul-nu"), so the split into "n" and the case ending is left to find.
  if (step.first && !step.built.empty() && !endsWithVowel(step.built) && !form.empty() &&
      field(0).front() == TrAzDefaultBuffer && form.front() == TrAzDefaultBuffer)
    return noAnalysis;
  // A form that is a word of its own, the copula after a noun ("dinləyici idi"),
  // follows a noun of one word; after a phrase the copula joins it ("hər şey
  // qaydasındaydı").
  if (!form.empty() && form.front() == ' ' && step.built.find(' ') != std::string::npos) return noAnalysis;
  const std::string_view ownBuffer = field(kBuffer);
  std::string pronominal;
  if (step.first && step.possessedPhrase && endsWithVowel(step.built)) pronominal = withPronominalN(form);
  // The possessed phrase carries the third person's possessive already ("həyat
  // yoldaşı"): "eşi", "eşini" add none of their own ("həyat yoldaşını").
  const bool possessiveAgain = step.first && step.possessedPhrase && endsWithVowel(step.built) &&
                               ownBuffer.size() == 1 && ownBuffer[0] == TrAzBufferConsonant &&
                               form.size() == 1 && isTrAzVowel4(form[0]);
  if (possessiveAgain) {
    form.clear();
  } else if (ownBuffer == TrAzPassiveMarker) {
    form = passiveForm(form, step.built);
  } else if (!pronominal.empty()) {
    form = std::move(pronominal);
  } else if (!form.empty() && (startsWithVowel(form) || !ownBuffer.empty()) && endsWithVowel(step.built)) {
    form = joinAfterVowel(form, bufferOrDefault(ownBuffer));
  }

  // So does the aorist right after a stem that is a passive or reflexive of its own
  // ("açıl-ır" -> "açılır", "bulun-ur" -> "tapılır").
  if (step.first && givenCode == kFiniteVerbCode && reflexiveStem(step.built)) form = presentAfterPassive(form, step.c4);
  char c4 = step.c4, c2 = step.c2;
  const std::string built = step.built + form;
  TrAzLastVowelClass(built, c4, c2);
  const ChainStep next{newCode, false, step.text.substr(pieceLength), step.text[pieceLength - 1], built,
                       c4, c2, step.depth + 1, false, caseEnding};
  int tailRow = -1;
  std::string tail = analyseChain(next, tailRow);
  if (tail == kNoAnalysis) return noAnalysis;
  if (tail.empty()) {
    lastRow = row;
    return form;
  }
  // The aorist after the passive says what is done as a rule, which Azerbaijani says
  // with the present: "açılır" -> "açılır", "okunur" -> "oxunur", not "-ar".
  if (ownBuffer == TrAzPassiveMarker) tail = presentAfterPassive(tail, c4);
  // The buffer between this form and the rest is the one of the chain's last suffix.
  if (startsWithVowel(tail) && endsWithVowel(form))
    tail = joinAfterVowel(tail, bufferOrDefault(shek.cellView(kBuffer, tailRow)));
  // A final k or q of a form softens before a vowel ("-acaq" + "-am": "-acağam").
  if (!form.empty() && startsWithVowel(tail)) {
    const char last = lowerLetter(form.back());
    if (last == TrAzAlternatingK) form.back() = TrAzAlternatedK;
    else if (last == TrAzAlternatingQ) form.back() = TrAzAlternatedQ;
  }
  // The reported past loses its ş before the second person's s: "-mış" + "-san" is
  // "-mısan" ("yorulmuşsun" -> "yorulmusan", "gəlmisiniz").
  if (TrAzNormalizeVowels(form) == kReportedPast.view() && !tail.empty() &&
      lowerLetter(tail.front()) == kSecondPersonS.view().front())
    form.pop_back();
  lastRow = tailRow;
  return form + "-" + tail;
}

// The further rows of `piece`, in table order from `from`; the first that fits wins.
std::string TrAzTrySuffixContinuations(const ChainStep& step, std::size_t pieceLength,
                                       const std::string& piece, int from, int& lastRow) {
  const vrn::TCommonTable& shek = suffixTable();
  for (int row = std::max(from, 0); row < shek.RecordCount; ++row) {
    if (!spendLookup()) {
      ++limitsHit;
      break;
    }
    if (TrAzKeyBeforeHash(shek.cellView(0, row)) != piece) break;
    std::string chain = TrAzApplySuffixRow(step, pieceLength, row, lastRow);
    if (chain != kNoAnalysis) return chain;
  }
  return std::string(kNoAnalysis);
}

std::string analyseChainUncached(const ChainStep& step, int& lastRow) {
  vrn::TCommonTable& shek = suffixTable();
  for (std::size_t n = std::min(step.text.size(), kLongestKey); n >= 1; --n) {
    if (!spendLookup()) {
      ++limitsHit;
      break;
    }
    const std::string piece = vrn::LowerCaseAz(step.text.substr(0, n));
    const bool found = shek.Locate(piece);
    const int row = shek.Current;
    if (found) {
      std::string chain = TrAzApplySuffixRow(step, n, row, lastRow);
      if (chain != kNoAnalysis) return chain;
    }
    std::string chain = TrAzTrySuffixContinuations(step, n, piece, found ? row + 1 : 0, lastRow);
    if (chain != kNoAnalysis) return chain;
  }
  return std::string(kNoAnalysis);
}

// One chain step: the forms for the step's text, joined by "-"; empty for an empty
// text; "#" when the text does not cut into suffixes that fit.
std::string analyseChain(const ChainStep& step, int& lastRow) {
  if (step.text.empty()) return {};
  if (step.depth >= kMaxSuffixes) return std::string(kNoAnalysis);
  std::string key = splitKey(step.code, step.first, step.afterCase, step.sourceLast, step.text);
  if (failedSplits().failsAt(key, step.depth)) return std::string(kNoAnalysis);
  const unsigned limitsBefore = limitsHit;
  std::string chain = analyseChainUncached(step, lastRow);
  if (chain == kNoAnalysis && limitsHit == limitsBefore) failedSplits().add(std::move(key), step.depth);
  return chain;
}

}  // namespace

void forgetFailedSuffixSplits() {
  failedSplits().forget();
  waitingReadings.clear();
}

TrAzReadingScope::TrAzReadingScope(std::string contexts) : saved_(std::move(readingContexts)) {
  readingContexts = std::move(contexts);
}

TrAzReadingScope::~TrAzReadingScope() { readingContexts = std::move(saved_); }

const std::string& TrAzWaitingReadings() { return waitingReadings; }

namespace {

// Whether a row is refused where a case ending stood before it, and whether it
// refuses what follows it so.
bool refusedAfterCase(int row) {
  const vrn::TCommonTable& shek = suffixTable();
  const std::string requirement = vrn::Trim(shek.cellView(kRequirement, row));
  const std::string givenCode = vrn::Trim(shek.cellView(kNewCode, row));
  return endsNounCases(row) ||
         declinesWith(kBeforeCaseForms.view(), shek.cellView(kFormFirst, row), requirement, givenCode);
}

// A key beginning with the buffer n whose form does too is refused right after an
// Azerbaijani consonant.
bool refusedAfterConsonant(int row) {
  const vrn::TCommonTable& shek = suffixTable();
  if (shek.cellView(0, row).empty() || shek.cellView(0, row).front() != TrAzDefaultBuffer) return false;
  for (int f = kFormFirst; f < kFormFirst + 4; ++f) {
    const std::string_view form = shek.cellView(f, row);
    if (!form.empty() && form.front() == TrAzDefaultBuffer) return true;
  }
  return false;
}

// True when the condition `earlier` (a trimmed marker field) holds wherever `later` does.
bool holdsWherever(const std::string& earlier, const std::string& later) {
  return earlier.empty() || earlier == later;
}

}  // namespace

bool TrAzSuffixRowShadows(int Earlier, int Later) {
  const vrn::TCommonTable& shek = suffixTable();
  const auto field = [&shek](int f, int row) { return vrn::Trim(shek.cellView(f, row)); };
  // Every code a word may have, and none.
  const auto fitsLaterOnly = [&](std::string_view code) {
    return TrAzCodeFits(code, field(kRequirement, Later)) && !TrAzCodeFits(code, field(kRequirement, Earlier));
  };
  if (fitsLaterOnly({})) return false;
  for (const std::string_view code : kEveryClassCode)
    if (fitsLaterOnly(code)) return false;
  return holdsWherever(field(kFirstPosition, Earlier), field(kFirstPosition, Later)) &&
         holdsWherever(field(kLetterCondition, Earlier), field(kLetterCondition, Later)) &&
         holdsWherever(field(kReading, Earlier), field(kReading, Later)) &&
         (!refusedAfterCase(Earlier) || refusedAfterCase(Later)) &&
         (!refusedAfterConsonant(Earlier) || refusedAfterConsonant(Later)) &&
         // The same suffixes may follow.
         field(kNewCode, Earlier) == field(kNewCode, Later) && endsNounCases(Earlier) == endsNounCases(Later);
}

bool TrAzCodeFits(std::string_view Code, std::string_view Requirement) {
  if (Code.empty() || Requirement.empty()) return true;
  if (takesNoSuffix(Code)) return false;
  if (Requirement == TrAzVerbMarker) return isVerbCode(Code);
  if (Requirement == TrAzNominalMarker)
    return isNominalCode(Code);
  if (Requirement.size() == 1 && Requirement[0] >= '0' && Requirement[0] <= '9')
    return Code == std::string("00") + Requirement[0];
  return Code == Requirement;
}

std::string TrAzSuffixChain(const std::string& Suffix, const std::string& StemTranslation,
                            const std::string& SourceBefore, const std::string& Code) {
  if (Suffix.empty()) return {};
  failedSplits().forgetUnlessSameTable();
  char c4 = '1', c2 = '1';
  TrAzLastVowelClass(StemTranslation, c4, c2);
  const ChainStep step{Code, true, Suffix, SourceBefore.empty() ? '\0' : SourceBefore.back(),
                       StemTranslation, c4, c2, 0, isPossessedPhrase(StemTranslation, Code)};
  int lastRow = -1;
  return analyseChain(step, lastRow);
}

void TrAzBufferConsonantForms(TSozler& Words, int Index) {
  TSoz& word = vrn::checkedAt(Words, Index);
  if (word.SuffixChain.empty()) return;
  vrn::stringarray pieces;
  vrn::SplitString(word.SuffixChain, '-', pieces);
  if (pieces.empty()) return;

  const auto buffered = [](char vowel) {
    return std::string(1, TrAzBufferConsonant) + TrAzJointMark + vowel;
  };
  bool changed = false;
  for (std::size_t i = 0; i + 1 < pieces.size(); ++i) {
    const std::string bare = TrAzRemoveDashes(pieces[i]);
    for (const char v : TrAzVowels4) {
      const std::string optional = std::string(1, TrAzBufferConsonant) + "(" + TrAzDefaultBuffer + ")" + v;
      if (bare != optional) continue;
      pieces[i] = buffered(v);
      changed = true;
      break;
    }
  }
  // "kapısı": the source already shows the buffer consonant before the last vowel. An
  // s of the stem is no buffer: "kas-ı" (the muscle, accusative) stays "əzələni".
  const std::string& form = word.Form;
  if (form.size() > 2 && lowerLetter(form[form.size() - 2]) == TrAzBufferConsonant &&
      word.Stem.size() + 2 <= form.size()) {
    std::string& last = pieces.back();
    const std::string bare = TrAzRemoveDashes(last);
    for (const char v : TrAzVowels4) {
      if (bare != std::string(1, TrAzDefaultBuffer) + v) continue;
      last = buffered(v);
      changed = true;
      break;
    }
  }
  if (!changed) return;
  std::string chain;
  for (std::size_t i = 0; i < pieces.size(); ++i) {
    if (i > 0) chain += '-';
    chain += pieces[i];
  }
  word.SuffixChain = chain;
  word.Translation = word.StemTranslation + TrAzRemoveDashes(chain);
}

}  // namespace traz
