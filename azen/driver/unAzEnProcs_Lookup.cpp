// Dictionary look-up, word-form analysis and the number tests.
#include "azen/driver/unAzEnProcs.h"

#include "azen/AzEnCodes.h"
#include "azen/driver/DriverViews.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProseduralar.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"
#include "common/Text.h"

#include <algorithm>
#include <string>
#include <vector>

namespace {

using azen::State;

constexpr char16_t kCommaMark = u'\u0002';
constexpr char kLookUpProtectedHyphen = '\x03';
// Stems are looked up through at most this many characters.
constexpr std::size_t kMaxStemLength = 25;

using azen::views::isDigit;

// A capital letter of the 8-bit form (common/AzLetters.h).
bool isFormCapitalChar(char c) {
  const auto b = static_cast<unsigned char>(c);
  return b >= vrn::kAzFirstCapital && b < vrn::kAzFirstCapital + vrn::kAzCapitals.size();
}

using azen::views::startsWith;

// A stem the word list gives as a first name with the mark "b", written small.
bool isSmallFormOfName(std::string_view candidate, std::string_view mark, std::string_view flags) {
  constexpr std::size_t digit = azen::codes::kFirstNameFlagDigit;
  return !candidate.empty() && !isFormCapitalChar(candidate[0]) && mark == azen::codes::kSmallLetterOtherMark &&
         flags.size() >= digit && flags[digit - 1] == azen::codes::kFirstNameMark;
}

std::string_view alphabet() { return azen::words::kAlphabetLetters.view(); }

// The outputs of one reading, as the word-form analysis hands them out.
struct Reading {
  std::u16string& english;
  std::string& gloss;
  std::string& mark;
  std::string& stemClass;
  std::string& flags;
  std::string& flags2;
  std::string& present;
  std::string& past;
  std::string& participle;
  std::string& ingForm;
  std::string& lastField;
  int& dictIndex;

  // From the current record of a main dictionary (fields 1..11).
  void fromMain(const vrn::TCommonTable& t, int index) {
    gloss = "  [ " + t.FieldValue(1) + " ]";
    mark = t.FieldValue(2);
    stemClass = t.FieldValue(3);
    fromFields(t, 4, index);
  }
  // From the current record of a homonym table (its reading one field further on).
  void fromHomonym(const vrn::TCommonTable& t, int index) {
    gloss = "  [ " + t.FieldValue(2) + " ]";
    mark.clear();
    stemClass = t.FieldValue(4);
    fromFields(t, 5, index);
  }
  // Flags, second flags, English and the five forms from field `first` on.
  void fromFields(const vrn::TCommonTable& t, int first, int index) {
    flags = t.FieldValue(first) + "1";
    flags2 = t.FieldValue(first + 1);
    english = vrn::cp1251ToWide(t.FieldValue(first + 2));
    present = t.FieldValue(first + 3);
    past = t.FieldValue(first + 4);
    participle = t.FieldValue(first + 5);
    ingForm = t.FieldValue(first + 6);
    lastField = t.FieldValue(first + 7);
    dictIndex = index;
  }
  void unknown(std::string_view word, std::string& stem) {
    gloss = std::string(azen::words::kUnknownWordGloss.view());
    mark.clear();
    stemClass = std::string(azen::codes::kNounClass);
    flags = std::string(azen::codes::kUnknownWordFlags);
    flags2 = std::string(azen::codes::kUnknownWordFlags2);
    english = azen::AzEnInternalToWide(word);
    stem = azen::NarrowView(english);
    present.clear();
    past.clear();
    participle.clear();
    ingForm.clear();
    lastField.clear();
    azen::UnknownWords.push_back(english);
  }
};

// The homonym reading of `stem` in the set `index` whose class begins with `wanted`.
bool takeHomonym(std::string_view stem, int index, std::string_view wanted, Reading& r) {
  if (index < 0 || index >= static_cast<int>(vrn::AzEnDictionarySets.size())) return false;
  vrn::TCommonTable* homonyms = vrn::AzEnDictionarySets[static_cast<std::size_t>(index)].Homonyms;
  if (!homonyms || !homonyms->Locate(stem)) return false;
  if (!startsWith(homonyms->FieldValue(4), wanted)) return false;
  r.fromHomonym(*homonyms, index);
  return true;
}

// Whether the class of the stem and the mark of its first suffix fit together.
bool classesAgree(std::string_view stemClass) {
  if (stemClass.size() != 3) return true;
  const std::string& first = State.FirstSuffixMark;
  if (first.empty()) return true;
  const bool verb = stemClass == azen::codes::kVerbClass;
  return (verb && first == azen::codes::kSuffixOfVerbs) ||
         (!verb && first == azen::codes::kSuffixOfOthers);
}

// The class mark a suffix needs after a stem of `stemClass`.
std::string_view suffixMarkOf(std::string_view stemClass) {
  return startsWith(stemClass, azen::codes::kVerbClass) ? azen::codes::kSuffixOfVerbs
                                                         : azen::codes::kSuffixOfOthers;
}

// Makes current the record that reads `form` after a stem of `stemClass`: the first
// record of the form, or the record right after it when that one holds the same form
// with the class mark the stem needs and the first does not. False when the suffix
// table lacks the form.
bool locateSuffixReading(const std::string& form, std::string_view stemClass) {
  vrn::TCommonTable& table = vrn::tblAzEnShakilchi;
  if (!table.Locate(form)) return false;
  if (stemClass.empty()) return true;
  const std::string_view wanted = suffixMarkOf(stemClass);
  if (table.cellView(2, table.Current) == wanted) return true;
  const int next = table.Current + 1;
  if (table.cellView(0, next) == form && table.cellView(2, next) == wanted) table.Current = next;
  return true;
}

bool isVowel(char c) { return azen::words::kVowelLetters.view().find(c) != std::string_view::npos; }

// The first vowel of an ending after a stem whose last vowel is `last`: its a/ə
// follows the front or back vowel, its ı/i/u/ü also the rounding.
bool harmonises(char last, std::string_view ending) {
  const std::size_t at = azen::words::kVowelLetters.view().find(last);
  for (const char c : ending) {
    if (azen::words::kWideVowels.view().find(c) != std::string_view::npos)
      return c == azen::words::kWideVowelAfter.view()[at];
    if (azen::words::kNarrowVowels.view().find(c) != std::string_view::npos)
      return c == azen::words::kNarrowVowelAfter.view()[at];
  }
  return true;
}

// The ending `rest` (small letters) after the name `name` (at least two letters):
// one of the name's endings (a case, "with", the copula), with the buffer letter
// after a vowel and none after a consonant, in the name's vowel harmony.
bool fitsName(std::string_view name, const std::string& rest) {
  if (!locateSuffixReading(rest, azen::codes::kNounClass)) return false;
  const vrn::TCommonTable& table = vrn::tblAzEnShakilchi;
  if (table.cellView(2, table.Current) != azen::codes::kSuffixOfOthers) return false;
  const std::string_view codes = table.cellView(1, table.Current);
  if (std::none_of(std::begin(azen::codes::kNameEndingStarts), std::end(azen::codes::kNameEndingStarts),
                   [&](std::string_view start) { return startsWith(codes, start); }))
    return false;
  const char end = azen::AzEnLowerCase(name.substr(name.size() - 1))[0];
  const bool vowelEnd = isVowel(end);
  // Cases and the copula begin with a vowel after a consonant ("Tomu"), and with the
  // buffer n or y after a vowel ("Leylanın", "Leylaya"); the locative, ablative and
  // "-dır" begin with their own consonant after either.
  if (isVowel(rest[0]) && vowelEnd) return false;
  const bool buffer = azen::words::kBufferLetters.view().find(rest[0]) != std::string_view::npos &&
                      rest.size() > 1 && isVowel(rest[1]);
  if (buffer && !vowelEnd) return false;
  char last = 0;
  for (const char c : azen::AzEnLowerCase(name))
    if (isVowel(c)) last = c;
  return last == 0 || harmonises(last, rest);
}

// A noun or adjective with the person ending of "I", "you" or "we" ("gələcəksən" the
// future + you are) that a shorter verb stem reads whole ("gəl" + -əcəksən you will
// come): the finite verb is the reading; a predicate noun of the first or second
// person is far rarer than the verb form.
bool shorterVerbReads(const std::string& bytes, std::size_t n, std::size_t floor, std::string_view chain, int& index,
                      std::string& stem, Reading& r) {
  // The spoken "-sız" of "you" is written like -sız "without" ("gələcəksiz" you will
  // come, not without a future).
  bool person = chain == azen::codes::kCode090;
  for (const std::string_view p : azen::codes::kNonThirdPersonEndings) person = person || chain.ends_with(p);
  if (!person) return false;
  const std::string firstMark = azen::State.FirstSuffixMark;
  for (std::size_t m = n - 1; m > floor + 1; --m) {
    const std::string candidate = bytes.substr(0, m);
    int verbIndex = index;
    if (!azen::LookUpInDomains(azen::AzEnLowerCase(candidate), verbIndex, bytes.substr(m))) continue;
    const vrn::TCommonTable& main = *vrn::AzEnDictionarySets[static_cast<std::size_t>(verbIndex)].Main;
    const std::string verbClass = main.FieldValue(3);
    if (!startsWith(verbClass, azen::codes::kVerbClass)) continue;
    if (azen::ParseSuffixChain(bytes.substr(m), verbClass) == azen::codes::kNoParse || !classesAgree(verbClass))
      continue;
    r.fromMain(main, verbIndex);
    index = verbIndex;
    stem = candidate;
    return true;
  }
  azen::State.FirstSuffixMark = firstMark;
  return false;
}

// An adjective in "n" with the accusative or genitive ending ("alman" + -ı) that a noun
// one letter shorter, ending in a vowel, reads with its buffer n ("alma" + -nı the apple): the noun is the
// reading; an adjective takes a case ending only as a noun of its own, far rarer.
bool shorterNounReads(const std::string& bytes, std::size_t n, std::string_view stemClass, int& index,
                      std::string& stem, Reading& r) {
  if (!startsWith(stemClass, azen::codes::kAttributeClass) || n < 3 || n >= bytes.size() ||
      azen::AzEnLowerCase(bytes.substr(n - 1, 1)) != azen::words::kBufferN.view() || !isVowel(bytes[n - 2]) ||
      !isVowel(bytes[n]))
    return false;
  const std::string firstMark = azen::State.FirstSuffixMark;
  const std::string candidate = bytes.substr(0, n - 1);
  int nounIndex = index;
  if (azen::LookUpInDomains(azen::AzEnLowerCase(candidate), nounIndex, bytes.substr(n - 1))) {
    const vrn::TCommonTable& main = *vrn::AzEnDictionarySets[static_cast<std::size_t>(nounIndex)].Main;
    const std::string nounClass = main.FieldValue(3);
    const std::string chain =
        nounClass == azen::codes::kNounClass ? azen::ParseSuffixChain(bytes.substr(n - 1), nounClass) : "";
    // Only the buffer of a case: "almanam" stays "I am German", not "your apple".
    if (chain.starts_with(azen::codes::kCase074) || chain.starts_with(azen::codes::kGenitive)) {
      r.fromMain(main, nounIndex);
      if (classesAgree(nounClass)) {
        index = nounIndex;
        stem = candidate;
        return true;
      }
    }
  }
  azen::State.FirstSuffixMark = firstMark;
  return false;
}

// The ordinal ending -(ı)ncı read after the stem (`chain` its codes): only a number
// stem takes it, or a stem whose homonym reading is a number ("min" thousand); the
// English becomes the ordinal ("beşinci" fifth, "iyirminci" twentieth). False when
// the stem takes no ordinal.
bool ordinalFits(std::string_view small, int index, Reading& r) {
  if (r.stemClass != azen::codes::kNumberClass &&
      !takeHomonym(small, index, azen::codes::kNumberClass, r))
    return false;
  r.english = azen::EnOrdinal(r.english);
  return true;
}

bool isOrdinalChain(std::string_view chain) { return startsWith(chain, azen::codes::kOrdinal); }

// ---- Derived verb stems ----
//
// A word no stem and chain read may be a verb made of a stem the dictionary holds: the
// causative of a verb ("yetişdirirəm" I grow, "oxutdu" made read), the reciprocal -ış
// of a verb in a consonant that takes an object ("döyüşdülər" beat each other), a verb in -laş or -lan of an adjective or a noun
// ("gözəlləşdi" became beautiful, "qəzəbləndi" got angry) and the causative of such a
// verb ("yaxşılaşdırdı" made better). The derived stem is read only where nothing else
// reads the word, so a listed word (and a listed derived verb) keeps its own line.

// The English forms of the verbs the derived readings are said with.
struct HeadVerb {
  std::u16string_view base;
  std::string_view past, participle, ing;
};
constexpr HeadVerb kMake{u"make*", "made", "made", "making"};
constexpr HeadVerb kGet{u"get*", "got", "got", "getting"};
constexpr HeadVerb kBecome{u"become*", "became", "become", "becoming"};

// The last vowel of `small` (its index in the vowel letters), or npos.
std::size_t lastVowelIndex(std::string_view small) {
  const std::string_view vowels = azen::words::kVowelLetters.view();
  for (std::size_t k = small.size(); k-- > 0;) {
    const std::size_t at = vowels.find(small[k]);
    if (at != std::string_view::npos) return at;
  }
  return std::string_view::npos;
}

char narrowAfter(std::size_t vowel) { return azen::words::kNarrowVowelAfter.view()[vowel]; }
char wideAfter(std::size_t vowel) { return azen::words::kWideVowelAfter.view()[vowel]; }

std::size_t vowelCount(std::string_view small) {
  return static_cast<std::size_t>(std::count_if(small.begin(), small.end(), isVowel));
}

// The English without its stars ("read*" read).
std::u16string plainEnglish(std::u16string_view english) {
  std::u16string out(english);
  out.erase(std::remove(out.begin(), out.end(), u'*'), out.end());
  return out;
}

// The reading of `small` in the set `index` whose class begins with `wanted`: the main
// row or its homonym. False when neither is of that class.
bool readingOfClass(std::string_view small, int index, std::string_view wanted, Reading& r) {
  const vrn::TCommonTable& main = *vrn::AzEnDictionarySets[static_cast<std::size_t>(index)].Main;
  if (startsWith(main.FieldValue(3), wanted)) {
    r.fromMain(main, index);
    return true;
  }
  return !main.FieldValue(2).empty() && takeHomonym(small, index, wanted, r);
}

// The verb's reading becomes that of the derived verb `stem` with `english` and the
// forms of its head verb.
void deriveVerb(Reading& r, std::string_view stem, std::u16string english, std::string_view past,
                std::string_view participle, std::string_view ing, bool object) {
  r.gloss = "  [ " + std::string(stem) + " ]";
  r.mark.clear();
  r.stemClass = std::string(azen::codes::kVerbClass);
  r.flags = std::string(azen::codes::kDerivedVerbFlags);
  if (object) r.flags[azen::codes::kObjectFlagDigit - 1] = '1';
  r.flags += "1";
  r.flags2 = std::string(azen::codes::kUnknownWordFlags2);
  r.english = std::move(english);
  r.present.clear();
  r.past = past;
  r.participle = participle;
  r.ingForm = ing;
  r.lastField.clear();
}

void deriveWithHead(Reading& r, std::string_view stem, const HeadVerb& head, std::u16string_view rest) {
  deriveVerb(r, stem, std::u16string(head.base) + u" " + std::u16string(rest), head.past, head.participle,
             head.ing, &head == &kMake);
}

// The causative of the verb read in `r`: the English its "caus=" mark gives, its own
// English where English says it both ways, else "make" and the verb.
void deriveCausative(Reading& r, std::string_view stem) {
  std::string given;
  for (std::size_t at = 0; at < r.lastField.size();) {
    std::size_t end = r.lastField.find(' ', at);
    if (end == std::string::npos) end = r.lastField.size();
    const std::string_view m = std::string_view(r.lastField).substr(at, end - at);
    if (m.starts_with(azen::kCausativeMark)) given = m.substr(azen::kCausativeMark.size());
    at = end + 1;
  }
  if (given == "-") {
    deriveVerb(r, stem, r.english, std::string(r.past), std::string(r.participle), std::string(r.ingForm), true);
    return;
  }
  if (given.empty()) {
    // A verb of a state ("get* cheaper", "be* afraid") makes that state: "make cheaper".
    std::u16string english = plainEnglish(r.english);
    for (const std::u16string_view state : {u"get ", u"become ", u"be "})
      if (english.starts_with(state) && english.size() > state.size()) {
        english.erase(0, state.size());
        break;
      }
    deriveWithHead(r, stem, kMake, english);
    return;
  }
  // "do,did,done," : the verb, then its past, participle and -ing form.
  std::vector<std::string> parts{""};
  for (const char c : given) {
    if (c == ',') parts.emplace_back();
    else parts.back() += c == '_' ? ' ' : c;
  }
  parts.resize(4);
  std::u16string english = vrn::cp1251ToWide(parts[0]);
  const std::size_t blank = english.find(u' ');
  english.insert(blank == std::u16string::npos ? english.size() : blank, u"*");
  deriveVerb(r, stem, english, parts[1], parts[2], parts[3], true);
}

// The English of a verb in -laş (`change`) or -lan of the adjective or noun read in
// `r`, or of its causative (`causative`): "get" and the comparative where English has
// one of a word ("yaxşılaşdı" got better), else "become" and the adjective; a noun says
// the adjective its -lı gives ("qəzəb" anger, "qəzəbli" angry: "qəzəbləndi" got angry).
// False for a noun without such an adjective.
bool deriveBecoming(Reading& r, std::string_view small, int index, std::string_view stem, bool change,
                    bool causative) {
  int adjectiveIndex = index;
  if (!readingOfClass(small, index, azen::codes::kAttributeClass, r) &&
      !readingOfClass(small, index, azen::codes::kAdverbClass, r)) {
    if (!readingOfClass(small, index, azen::codes::kNounClass, r)) return false;
    const std::size_t vowel = lastVowelIndex(small);
    if (vowel == std::string_view::npos) return false;
    const std::string withIt = std::string(small) + azen::words::kBecomeL.view()[0] + narrowAfter(vowel);
    if (!azen::LookUpInDomains(withIt, adjectiveIndex, "") ||
        !readingOfClass(withIt, adjectiveIndex, azen::codes::kAttributeClass, r))
      return false;
    deriveWithHead(r, stem, causative ? kMake : kGet, plainEnglish(r.english));
    return true;
  }
  const std::u16string comparative = vrn::cp1251ToWide(r.past);
  if (change && !comparative.empty())
    deriveWithHead(r, stem, causative ? kMake : kGet, comparative);
  else
    deriveWithHead(r, stem, causative ? kMake : kBecome, plainEnglish(r.english));
  return true;
}

// The reading of `bytes` as a derived verb whose base is its first `n` characters, or
// false.
bool derivedAt(const std::string& bytes, const std::string& small, std::size_t n, int& index, std::string& stem,
               Reading& r) {
  const std::string base = small.substr(0, n);
  const std::size_t vowel = lastVowelIndex(base);
  if (vowel == std::string_view::npos) return false;
  const std::string firstMark = azen::State.FirstSuffixMark;
  // Whether a verb chain reads the rest after the derived stem's first `m` characters.
  const auto chainAfter = [&](std::size_t m) {
    if (m >= bytes.size()) return false;
    const std::string chain = azen::ParseSuffixChain(bytes.substr(m), azen::codes::kVerbClass);
    return chain != azen::codes::kNoParse && !isOrdinalChain(chain) &&
           azen::State.FirstSuffixMark == azen::codes::kSuffixOfVerbs;
  };
  const auto at = [&](std::size_t k, char c) { return k < small.size() && small[k] == c; };
  const char last = base.back();
  const bool vowelEnd = isVowel(last);
  const char d = azen::words::kCausativeD.view()[0];
  const char rr = azen::words::kCausativeR.view()[0];
  const char t = azen::words::kCausativeT.view()[0];
  const char l = azen::words::kBecomeL.view()[0];
  const char sh = azen::words::kReciprocalS.view()[0];
  const char narrow = narrowAfter(vowel);
  const char wide = wideAfter(vowel);
  // The causative -t, or its d before a vowel.
  const auto tEnds = [&](std::size_t k) {
    if (at(k, t)) return k + 1;
    if (at(k, d) && k + 1 < small.size() && isVowel(small[k + 1])) return k + 1;
    return std::size_t{0};
  };
  int baseIndex = index;
  if (!azen::LookUpInDomains(base, baseIndex, bytes.substr(n))) return false;
  // Of a verb: the causative and the reciprocal.
  if (readingOfClass(base, baseIndex, azen::codes::kVerbClass, r)) {
    std::size_t m = 0;
    if (!vowelEnd && at(n, d) && at(n + 1, narrow) && at(n + 2, rr)) m = n + 3;
    if (m && chainAfter(m)) {
      deriveCausative(r, bytes.substr(0, m));
    } else if ((vowelEnd || (azen::words::kCausativeTAfter.view().find(last) != std::string_view::npos && vowelCount(base) > 1)) && (m = tEnds(n)) &&
               chainAfter(m)) {
      deriveCausative(r, bytes.substr(0, m));
    } else if (r.flags.size() >= azen::codes::kObjectFlagDigit &&
               r.flags[azen::codes::kObjectFlagDigit - 1] == '1' &&
               !vowelEnd && at(n, narrow) && at(n + 1, sh) && chainAfter(m = n + 2)) {
      deriveVerb(r, bytes.substr(0, m), r.english + u" each other", std::string(r.past), std::string(r.participle),
                 std::string(r.ingForm), false);
    } else {
      azen::State.FirstSuffixMark = firstMark;
      return false;
    }
    index = baseIndex;
    stem = bytes.substr(0, m);
    return true;
  }
  // Of an adjective or a noun: -laş and -lan, and their causative -dır.
  if (!at(n, l) || !at(n + 1, wide) || !(at(n + 2, sh) || at(n + 2, azen::words::kBecomeN.view()[0]))) {
    azen::State.FirstSuffixMark = firstMark;
    return false;
  }
  const bool change = at(n + 2, sh);
  std::size_t m = n + 3;
  const char narrowOfWide = narrowAfter(azen::words::kVowelLetters.view().find(wide));
  const bool causative = at(m, d) && at(m + 1, narrowOfWide) && at(m + 2, rr) && chainAfter(m + 3);
  if (causative) m += 3;
  else if (!chainAfter(m)) {
    azen::State.FirstSuffixMark = firstMark;
    return false;
  }
  if (!deriveBecoming(r, base, baseIndex, bytes.substr(0, m), change, causative)) {
    azen::State.FirstSuffixMark = firstMark;
    return false;
  }
  chainAfter(m);
  index = baseIndex;
  stem = bytes.substr(0, m);
  return true;
}

// The longest base first; a base keeps at least three letters.
bool derivedStemReads(const std::string& bytes, std::size_t floor, int& index, std::string& stem, Reading& r) {
  const std::string small = azen::AzEnLowerCase(bytes);
  for (std::size_t n = std::min(bytes.size(), kMaxStemLength); n >= floor + 3; --n)
    if (derivedAt(bytes, small, n, index, stem, r)) return true;
  return false;
}

}  // namespace

namespace {

// Whether the name (small letters) ends in one of the blank-separated endings of `list`.
bool endsInListed(std::string_view name, std::string_view list) {
  std::size_t start = 0;
  while (start < list.size()) {
    std::size_t end = list.find(' ', start);
    if (end == std::string_view::npos) end = list.size();
    if (end > start && name.size() > end - start && name.ends_with(list.substr(start, end - start))) return true;
    start = end + 1;
  }
  return false;
}

}  // namespace

std::size_t azen::NameStemLength(std::string_view word) {
  if (word.size() < 3 || !isFormCapitalChar(word[0])) return 0;
  // A name is written in letters (a hyphen or apostrophe may join its parts): a word
  // with any other character ("Kamran/qələm") is the user's token, no name with endings.
  const auto nameCharacter = [](char ch) {
    const auto b = static_cast<unsigned char>(ch);
    return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || b >= 192 || ch == '-' || ch == '\'';
  };
  if (!std::all_of(word.begin(), word.end(), nameCharacter)) return 0;
  // A surname in -lı is a name whole ("Hüseynli", not Hüseynl + ı).
  if (endsInListed(AzEnLowerCase(word), words::kWholeSurnameEndings.view())) return word.size();
  // Of the cuts that fit, the one least against the shape of a name wins, the longer
  // name on a tie ("Kamranın" Kamran + ın rather than Kamra + nın): a name seldom
  // ends in two consonants ("Zahidlə" is Zahid + lə), a bare copula is a rarer ending
  // than a case ("Zahidi" is Zahid + i, not Zahi + di), a name seldom ends in -y
  // before a vowel ("Vəfaya" is Vəfa + ya), and a surname keeps its own ending
  // ("Həsənovanı" is Həsənova + nı, "Hüseynlinin" Hüseynli + nin).
  std::size_t best = 0;
  int bestCost = 0;
  for (std::size_t n = word.size() - 1; n >= 2; --n) {
    const std::string rest = AzEnLowerCase(word.substr(n));
    if (!fitsName(word.substr(0, n), rest)) continue;
    const std::string name = AzEnLowerCase(word.substr(0, n));
    int cost = 0;
    if (!isVowel(name[n - 1]) && !isVowel(name[n - 2])) cost += 2;
    if (startsWith(vrn::tblAzEnShakilchi.FieldValue(1), azen::codes::kPredicateForm)) cost += 1;
    if (name[n - 1] == azen::words::kBufferY.view()[0] && isVowel(rest[0])) cost += 1;
    if (endsInListed(name, words::kSurnameEndings.view())) cost -= 3;
    if (best == 0 || cost < bestCost) {
      best = n;
      bestCost = cost;
    }
  }
  return best;
}

bool azen::LookUpInDomains(std::string_view stem, int& index, std::string_view rest) {
  for (std::size_t k = 0; k < vrn::AzEnDictionarySets.size(); ++k) {
    vrn::TCommonTable* main = vrn::AzEnDictionarySets[k].Main;
    if (!main || !main->Locate(stem)) continue;
    index = static_cast<int>(k);
    if (!rest.empty()) {
      // A stem that takes no suffixes; a flag string too short to say counts as one
      // that does.
      const std::string flags = main->FieldValue(4);
      if (flags.size() >= codes::kNoSuffixFlagDigit && flags[codes::kNoSuffixFlagDigit - 1] == '1')
        continue;
    }
    return true;
  }
  return false;
}

std::string azen::ParseSuffixChain(std::string_view suffixPart, std::string_view stemClass) {
  State.FirstSuffixMark.clear();
  std::string rest(suffixPart);
  if (!rest.empty() && rest.front() == '-') rest.erase(0, 1);
  if (rest.empty()) return {};
  // The whole rest is one chain of the table or none: a chain cut into rows would
  // read any string of suffixes ("alma" + "nı" + "ya" + "da" for "Almaniyada").
  if (!locateSuffixReading(AzEnLowerCase(rest), stemClass)) return std::string(codes::kNoParse);
  std::string codes = vrn::tblAzEnShakilchi.FieldValue(1);
  State.FirstSuffixMark = vrn::tblAzEnShakilchi.FieldValue(2);
  for (const codes::CodeRewrite& r : codes::kSuffixChainRewrites) codes = vrn::ReplaceAll(codes, r.from, r.to);
  return codes;
}

std::string azen::AnalyseWordForm(const std::u16string& word, std::u16string& english,
                                  std::string& gloss, std::string& mark, std::string& stemClass,
                                  std::string& flags, std::string& flags2, std::string& present,
                                  std::string& past, std::string& participle,
                                  std::string& ingForm, std::string& lastField, int& dictIndex,
                                  std::string& stem) {
  if (word.empty()) return stem;
  Reading r{english, gloss, mark, stemClass, flags, flags2, present, past, participle, ingForm,
            lastField, dictIndex};
  const std::string bytes = NarrowView(word);
  int index = dictIndex;
  // Digits, signs and placeholders are looked up whole, without a suffix parse. A
  // word found so gets its gloss, mark and class and is its own stem, like any other.
  if (alphabet().find(bytes[0]) == std::string_view::npos) {
    std::string whole = AzEnLowerCase(bytes);
    std::replace(whole.begin(), whole.end(), kLookUpProtectedHyphen, '-');
    if (LookUpInDomains(whole, index, "")) {
      r.fromMain(*vrn::AzEnDictionarySets[static_cast<std::size_t>(index)].Main, index);
      stem = bytes;
    } else {
      r.unknown(bytes, stem);
    }
    return stem;
  }
  // The longest stem first. A stem keeps at least two characters, and in a hyphenated
  // word it reaches at least two characters past the hyphen; a one-character word is
  // tried once.
  const std::size_t hyphen = bytes.find('-');
  const std::size_t floor = hyphen == std::string::npos ? 0 : hyphen + 1;
  // The first round reads each rest by the first reading of its suffix form; the
  // second, only when no stem took the first, by the reading a form written alike has
  // after a stem of the other class: "almadı" is al + -madı "did not take" before it
  // is alma + -dı "was an apple", and "gözəldi" is gözəl + -di "was beautiful".
  const auto accepts = [&](std::size_t n, bool secondReading) {
    const std::string candidate = bytes.substr(0, n);
    const std::string rest = bytes.substr(n);
    if (secondReading && rest.empty()) return false;
    const std::string small = AzEnLowerCase(candidate);
    if (!LookUpInDomains(small, index, rest)) return false;
    r.fromMain(*vrn::AzEnDictionarySets[static_cast<std::size_t>(index)].Main, index);
    // A first name that is also a form of a word (marked "b": Əli, əl + -i "his hand")
    // is the name only written with a capital.
    if (isSmallFormOfName(candidate, mark, flags)) return false;
    stem = candidate;
    if (rest.empty()) return true;
    if (secondReading) {
      const std::string chain = ParseSuffixChain(rest, stemClass);
      return chain != codes::kNoParse && !isOrdinalChain(chain) && classesAgree(stemClass);
    }
    const std::string chain = ParseSuffixChain(rest);
    if (chain == codes::kNoParse) return false;
    if (isOrdinalChain(chain)) return ordinalFits(small, index, r);
    if (!startsWith(stemClass, codes::kVerbClass) && shorterVerbReads(bytes, n, floor, chain, index, stem, r))
      return true;
    if (shorterNounReads(bytes, n, stemClass, index, stem, r)) return true;
    if (!mark.empty()) {
      const std::string& first = State.FirstSuffixMark;
      const bool verb = startsWith(stemClass, codes::kVerbClass);
      if (!verb && first == codes::kSuffixOfVerbs && takeHomonym(small, index, codes::kVerbClass, r))
        return true;
      if (verb && first == codes::kSuffixOfOthers && takeHomonym(small, index, codes::kNounClass, r))
        return true;
    }
    return classesAgree(stemClass);
  };
  for (const bool secondReading : {false, true}) {
    for (std::size_t n = std::min(bytes.size(), kMaxStemLength);; --n) {
      if (accepts(n, secondReading)) return stem;
      if (n - 1 <= floor + 1) break;
    }
  }
  if (derivedStemReads(bytes, floor, index, stem, r)) return stem;
  // A capitalised word no stem explains is a name, with its ending where it has one
  // ("Kamranın" Kamran + the genitive): the name is the unknown word.
  const std::size_t name = NameStemLength(bytes);
  r.unknown(name == 0 ? bytes : bytes.substr(0, name), stem);
  return stem;
}

bool azen::AzEnIsNumber(std::string_view text) {
  if (text.empty()) return false;
  std::string s(text);
  if (s[0] == '+' || s[0] == '-') s.erase(0, 1);
  // A sign alone ("5 + 5", "a - b") is no number.
  if (s.empty()) return false;
  // One separator is allowed: the first ".", else the first ",", else a "/" that
  // stands between two characters.
  const long long dot = vrn::Pos('.', s);
  const long long comma = vrn::Pos(',', s);
  const long long slash = vrn::Pos('/', s);
  if (dot > 0) {
    if (dot > 1) s[static_cast<std::size_t>(dot - 1)] = '0';
  } else if (comma > 0) {
    if (comma > 1) s[static_cast<std::size_t>(comma - 1)] = '0';
  } else if (slash > 1 && slash < static_cast<long long>(s.size())) {
    s[static_cast<std::size_t>(slash - 1)] = '0';
  }
  return std::all_of(s.begin(), s.end(), isDigit);
}

namespace {

bool isDigitOfRun(char16_t c) { return c >= u'0' && c <= u'9'; }

// Whether `run` (digits with one dot or comma between each two groups) is a number
// with a decimal comma: digits, or one to three digits and groups of a dot and three
// digits, then one comma and digits ("3,5", "1.321,17").
bool isDecimalCommaNumber(std::u16string_view run) {
  const std::size_t comma = run.find(u',');
  if (comma == std::u16string_view::npos || run.find(u',', comma + 1) != std::u16string_view::npos) return false;
  const std::u16string_view whole = run.substr(0, comma);
  const std::size_t firstDot = whole.find(u'.');
  if (firstDot == std::u16string_view::npos) return true;
  if (firstDot > 3 || (whole.size() - firstDot) % 4 != 0) return false;
  for (std::size_t k = firstDot; k < whole.size(); k += 4)
    if (whole[k] != u'.') return false;
  return true;
}

}  // namespace

void azen::ProtectNumberCommas(std::u16string& text) {
  // Commas followed by something other than a blank are marked, but for the decimal
  // comma of a number ("1.321,17", "3,5-də", "=3,5"): its digits and separators, with
  // no comma of a list against them ("1,2,3", "ev,1,5" are lists).
  const auto separatorAt = [&text](std::size_t k) {
    return (text[k] == u'.' || text[k] == u',') && k > 0 && k + 1 < text.size() && isDigitOfRun(text[k - 1]) &&
           isDigitOfRun(text[k + 1]);
  };
  // Each run of digits and separators is read once, at its first comma.
  std::size_t runEnd = 0;
  bool decimal = false;
  for (std::size_t i = 0; i + 1 < text.size(); ++i) {
    if (text[i] != u',' || text[i + 1] == u' ') continue;
    if (separatorAt(i)) {
      if (i >= runEnd) {
        std::size_t start = i;
        while (start > 0 && (isDigitOfRun(text[start - 1]) || separatorAt(start - 1))) --start;
        runEnd = i;
        while (runEnd < text.size() && (isDigitOfRun(text[runEnd]) || separatorAt(runEnd))) ++runEnd;
        const bool listBefore = start > 0 && (text[start - 1] == u',' || text[start - 1] == kCommaMark);
        const bool listAfter = runEnd + 1 < text.size() && text[runEnd] == u',' && text[runEnd + 1] != u' ';
        decimal = !listBefore && !listAfter &&
                  isDecimalCommaNumber(std::u16string_view(text).substr(start, runEnd - start));
      }
      if (decimal) continue;
    }
    text[i] = kCommaMark;
  }
  // A word (between blanks and commas) whose one marked comma makes it a number keeps
  // that comma. A word with two marks or more is never a number: at most one
  // separator is allowed.
  std::size_t start = 0;
  while (start < text.size()) {
    std::size_t end = start;
    while (end < text.size() && text[end] != u' ' && text[end] != u',') ++end;
    const auto marks = std::count(text.begin() + static_cast<std::ptrdiff_t>(start),
                                  text.begin() + static_cast<std::ptrdiff_t>(end), kCommaMark);
    if (marks == 1) {
      std::u16string word = text.substr(start, end - start);
      std::replace(word.begin(), word.end(), kCommaMark, u',');
      if (AzEnIsNumber(NarrowView(word)))
        std::replace(text.begin() + static_cast<std::ptrdiff_t>(start),
                     text.begin() + static_cast<std::ptrdiff_t>(end), kCommaMark, u',');
    }
    start = end + 1;
  }
  text = vrn::ReplaceAll(text, std::u16string_view(&kCommaMark, 1), u", ");
}
