// Possession: the noun before "var"/"yox" read as possessed rather than as an object,
// the genitive pronoun of a have-construction read as its determiner, and the third
// person possessive -(s)ı given its possessor ("his", "her", "its", "their") from the
// clause's subject when no genitive names one.
#include "azen/AnalyseAzClausePasses.h"

#include "azen/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/unAzEnProcs.h"

#include "common/PascalString.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;

// The digit of the second flags that marks a person noun: "1" a person, "2" a female one.
constexpr int kPersonFlagDigit = 2;

bool isHaveWord(const ClauseView& c, int i) {
  return lists::HavePredicateWords.has(vrn::ReplaceAll(AzEnLowerCase(c.word(i)), " ", "_"));
}

// The code string with its last code replaced.
std::string withLastCode(std::string_view codes, std::string_view code) {
  return std::string(codes.substr(0, codes.size() - 3)) + std::string(code);
}

struct Determiner {
  std::u16string_view pronoun, determiner;
};
constexpr Determiner kDeterminers[] = {
    {u"I", u"my"}, {u"you", u"your"}, {u"his", u"his/her/its"}, {u"he/she/it", u"his/her/its"},
    {u"we", u"our"}, {u"they", u"their"},
};

// The genitive pronoun before the possessed noun i, over the numbers and attributes
// between them ("onların iki uşağı"); 0 when there is none. (Coordinated possessed
// nouns, "iki qardaşım və bir bacım var", are not taken: the construction changes the
// last of them only.)
int genitivePronounBefore(const ClauseView& c, int i) {
  int j = i - 1;
  while (j >= 1 && (c.codes(j) == codes::kNumberClass || c.codes(j) == codes::kAttributeClass)) --j;
  if (j < 1 || classOf(c.codes(j)) != codes::kPronounClass || lastCode(c.codes(j)) != codes::kGenitive)
    return 0;
  return j;
}

// The three-digit codes after the class, one by one.
std::vector<std::string_view> suffixCodesOf(std::string_view codes) {
  std::vector<std::string_view> out;
  for (std::size_t k = 3; k + 3 <= codes.size(); k += 3) out.push_back(codes.substr(k, 3));
  return out;
}

bool isOneOf(std::string_view code, std::initializer_list<std::string_view> set) {
  return std::ranges::find(set, code) != set.end();
}

// The English a have-construction gave its predicate.
constexpr std::u16string_view kHave = u"have* ", kNotHave = u"do* not have ";

// English nouns that take no "a" ("I do not have time"): the everyday mass nouns.
constexpr std::u16string_view kMassNouns[] = {
    u"time",  u"money", u"water", u"work",  u"bread", u"milk",  u"tea",    u"coffee",
    u"food",  u"help",  u"news",  u"luck",  u"sugar", u"salt",  u"meat",   u"rice",
    u"information", u"homework", u"advice", u"furniture", u"patience", u"fun", u"music",
};

bool isMassNoun(std::u16string_view english) {
  return std::ranges::find(kMassNouns, english) != std::end(kMassNouns);
}

bool isVowelStart(std::u16string_view english) {
  return !english.empty() && std::u16string_view(u"aeiouAEIOU").find(english.front()) != std::u16string_view::npos;
}

// The construction's article: none after a number other than "bir" (its "a") nor with
// a quantity predicate ("vaxtımız azdır"), else "a" or "an" by the first word it
// stands before.
void haveArticle(ClauseView& c, int p) {
  const int i = p - 1;
  const std::string w = AzEnLowerCase(c.word(p));
  const bool plain = lists::PositiveHaveWords.has(w) || lists::NegativeExistenceWord.has(w) ||
                     lists::NegativeHaveWord.has(w);
  const bool counted = !plain || (c.codes(i - 1) == codes::kNumberClass &&
                                  !lists::OneWord.has(AzEnLowerCase(c.word(i - 1))));
  const int first = c.codes(i - 1) == codes::kAttributeClass ? i - 1 : i;
  const bool none = counted || (first == i && isMassNoun(c.en(i)));
  const std::u16string article = none ? u"" : isVowelStart(c.en(first)) ? u"an " : u"a ";
  c.setEn(p, vrn::ReplaceAll(c.en(p), u"(a) ", article));
}

// A possessor of the third person singular: "has", "does not have".
void thirdPersonHave(ClauseView& c, int p) {
  const std::u16string& e = c.en(p);
  if (e.starts_with(kHave)) c.setEn(p, u"has " + e.substr(kHave.size()));
  else if (e.starts_with(kNotHave)) c.setEn(p, u"does not have " + e.substr(kNotHave.size()));
}

// The genitive pronoun a possessive of the first or second person stands for.
struct ImpliedOwner {
  std::string_view possessive;
  std::string_view word;  // 8-bit
  std::string_view codes;
  std::u16string_view english;
};
constexpr std::string_view kGenitiveSingular = "003080", kGenitivePlural = "003004080";
constexpr ImpliedOwner kImpliedOwners[] = {
    {codes::kCode086, words::kGenitiveI.view(), kGenitiveSingular, u"my"},
    {codes::kCode087, words::kGenitiveYou.view(), kGenitiveSingular, u"your"},
    {codes::kCode044, words::kGenitiveWe.view(), kGenitivePlural, u"our"},
    {codes::kCode098, words::kGenitiveYouPlural.view(), kGenitivePlural, u"your"},
    // "kitabın" before "var" is "your book": nothing follows that the genitive could own.
    {codes::kGenitive, words::kGenitiveYou.view(), kGenitiveSingular, u"your"},
};

// "Bacım var": the possessive says the owner without a genitive before it. The
// pronoun it stands for is put in front of the noun phrase, so the have-construction
// reads "I have a sister" as it reads "Mənim bacım var". Returns the slots added.
int impliedOwner(ClauseView& c, int i) {
  int first = i;
  while (first > 1 && (c.codes(first - 1) == codes::kNumberClass || c.codes(first - 1) == codes::kAttributeClass))
    --first;
  const std::string_view before = lastCode(c.codes(first - 1));
  if (first > 1 && (before == codes::kGenitive || before == codes::kCase079)) return 0;
  for (const ImpliedOwner& o : kImpliedOwners) {
    if (lastCode(c.codes(i)) != o.possessive || !kit::hasSuffixCodes(c.codes(i))) continue;
    if (!insertWordSlot(c.arrays(), first)) return 0;
    c.setWord(first, o.word);
    c.setStem(first, o.word);
    c.setCodes(first, o.codes);
    c.setEn(first, o.english);
    c.setFlags(first, c.flags(first + 1));
    return 1;
  }
  return 0;
}

}  // namespace

// The possessed noun before a have word and its owner, read for the construction.
void possessedBeforeHave(ClauseView& c, int& i, bool genitiveBefore) {
  // "var" and "yox" take no object: the -ı before them is the possessive.
  if (lastCode(c.codes(i)) == codes::kCase074 && kit::hasSuffixCodes(c.codes(i)))
    c.setCodes(i, withLastCode(c.codes(i), codes::kCode053));
  const int j = genitivePronounBefore(c, i);
  if (j == 0) {
    if (!genitiveBefore) i += impliedOwner(c, i);
    return;
  }
  for (const Determiner& d : kDeterminers)
    if (c.en(j) == d.pronoun) c.setEn(j, d.determiner);
}

void possessionBeforeHave(ClauseView& c) {
  bool genitiveBefore = false;  // a genitive among the words before i
  for (int i = 1; i < c.n(); ++i) {
    if (classOf(c.codes(i)) == codes::kNounClass && isHaveWord(c, i + 1))
      possessedBeforeHave(c, i, genitiveBefore);
    genitiveBefore = genitiveBefore || lastCode(c.codes(i)) == codes::kGenitive;
  }
}

// An existence "var" that no have-construction took: "there are" before a plural or
// a counted noun ("Bağda ağaclar var", "Sinifdə otuz şagird var").
void existenceNumber(ClauseView& c, int p) {
  const int i = p - 1;
  if (c.codes(p) != codes::kVarClass || c.en(p) != u"there is" || i < 1) return;
  const std::vector<std::string_view> s = suffixCodesOf(c.codes(i));
  const bool plural = classOf(c.codes(i)) == codes::kNounClass && std::ranges::find(s, codes::kPlural) != s.end();
  const bool counted = classOf(c.codes(i)) == codes::kNounClass && c.codes(i - 1) == codes::kNumberClass &&
                       !lists::OneWord.has(AzEnLowerCase(c.word(i - 1)));
  if (plural || counted) c.setEn(p, u"there are");
}

// "yoxdur" after a noun that no have-construction took says that there is none:
// "Evdə pişik yoxdur" "there is no cat in the house".
void negativeExistence(ClauseView& c, int p) {
  const int i = p - 1;
  const std::string w = AzEnLowerCase(c.word(p));
  if (i < 1 || p != c.n() || c.en(p).starts_with(kNotHave)) return;
  if (!lists::NegativeExistenceWord.has(w) && !lists::NegativeHaveWord.has(w)) return;
  const std::string& s = c.codes(i);
  if (s != codes::kNounClass && s != std::string(codes::kNounClass) + std::string(codes::kPlural)) return;
  c.setCodes(p, codes::kVarClass);
  c.setEn(p, u"there is");
  c.setEn(i, u"no " + c.en(i));
}

void possessionAfterHave(ClauseView& c) {
  // "onun" that no construction took keeps its own English.
  for (int j = 1; j <= c.n(); ++j)
    if (c.en(j) == u"his/her/its" && lists::ThirdPersonGenitiveWord.has(AzEnLowerCase(c.word(j))))
      c.setEn(j, u"his");
  for (int p = 2; p <= c.n(); ++p) {
    negativeExistence(c, p);
    existenceNumber(c, p);
    if (!c.en(p).starts_with(kHave) && !c.en(p).starts_with(kNotHave)) continue;
    haveArticle(c, p);
    int j = p - 2;
    while (j >= 1 && (c.codes(j) == codes::kNumberClass || c.codes(j) == codes::kAttributeClass)) --j;
    if (j < 1 || c.word(j).empty()) continue;
    // "o" is read as "he" where nothing tells its sex.
    if (c.en(j) == u"he/she/it") c.setEn(j, u"he");
    const std::vector<std::string_view> s = suffixCodesOf(c.codes(j));
    const bool single = c.en(j) == u"he" || (classOf(c.codes(j)) == codes::kNounClass &&
                                             std::ranges::find(s, codes::kPlural) == s.end());
    if (single) thirdPersonHave(c, p);
  }
}

namespace {

// A noun or pronoun without a case: the plural and a possessive of "my", "your",
// "our" may stand on it ("qardaşım", "tələbələr").
bool isNominative(const ClauseView& c, int i) {
  const std::string_view cls = classOf(c.codes(i));
  if ((cls != codes::kNounClass && cls != codes::kPronounClass) || c.word(i).empty()) return false;
  for (const std::string_view s : suffixCodesOf(c.codes(i)))
    if (!isOneOf(s, {codes::kPlural, codes::kCode086, codes::kCode087, codes::kCode044, codes::kCode098}))
      return false;
  return true;
}

// The place of the third person possessive when a case follows it ("otağında",
// "məktublarını", "evlərinə"); -1 otherwise. A bare -(s)ı may be the accusative, and
// a possessed subject names no owner in its clause.
int possessiveBeforeCase(const ClauseView& c, int i) {
  if (classOf(c.codes(i)) != codes::kNounClass) return -1;
  const std::vector<std::string_view> s = suffixCodesOf(c.codes(i));
  if (s.size() < 2 || s[s.size() - 2] != codes::kCode053) return -1;
  if (!isOneOf(s.back(), {codes::kCase074, codes::kCase003, codes::kCase079, codes::kCase005})) return -1;
  return 3 + 3 * static_cast<int>(s.size() - 2);
}

// The possessor's code from the subject: a plural gives "their", a person noun "his"
// or "her" by its mark, another noun "its"; "I", "you", "we" own no -(s)ı.
std::string_view possessorOfSubject(const ClauseView& c, int s) {
  const std::vector<std::string_view> suffixes = suffixCodesOf(c.codes(s));
  if (std::ranges::find(suffixes, codes::kPlural) != suffixes.end()) return codes::kPossessorTheir;
  if (classOf(c.codes(s)) == codes::kPronounClass) {
    if (c.en(s) == u"he" || c.en(s) == u"he/she/it") return codes::kPossessorHis;
    if (c.en(s) == u"they") return codes::kPossessorTheir;
    if (c.en(s) == u"this" || c.en(s) == u"that" || c.en(s) == u"it") return codes::kPossessorIts;
    return {};
  }
  const char person = c.flag2(s, kPersonFlagDigit);
  return person == '2' ? codes::kPossessorHer : person == '1' ? codes::kPossessorHis : codes::kPossessorIts;
}

// Without a subject word the finite verb tells: its plural "their", its third person
// "his" (nothing tells the sex); "I", "you", "we" own no -(s)ı.
std::string_view possessorOfVerb(const ClauseView& c) {
  for (int v = c.n(); v >= 1; --v) {
    if (classOf(c.codes(v)) != codes::kVerbClass) continue;
    const std::vector<std::string_view> s = suffixCodesOf(c.codes(v));
    for (const std::string_view person : codes::kNonThirdPersonEndings)
      if (std::ranges::find(s, person) != s.end()) return {};
    return std::ranges::find(s, codes::kPlural) != s.end() ? codes::kPossessorTheir : codes::kPossessorHis;
  }
  return {};
}

// The owner's code a genitive pronoun gives a -(s)ı: "onun" "his" (nothing tells the
// sex), "onların" "their", "bunun" "its".
std::string_view possessorOfPronoun(const ClauseView& c, int j) {
  if (c.en(j) == u"his" || c.en(j) == u"he") return codes::kPossessorHis;
  if (c.en(j) == u"they") return codes::kPossessorTheir;
  if (c.en(j) == u"this" || c.en(j) == u"that") return codes::kPossessorIts;
  return {};
}

// A genitive personal pronoun before its possessed noun ("onun kitabını", "mənim
// adım") is said by the noun's determiner alone: the pronoun goes, and a -(s)ı takes
// the pronoun's owner.
void genitivePronounOwners(ClauseView& c) {
  bool cleared = false;
  for (int j = 1; j < c.n(); ++j) {
    if (classOf(c.codes(j)) != codes::kPronounClass || lastCode(c.codes(j)) != codes::kGenitive) continue;
    int i = j + 1;
    while (i < c.n() && (c.codes(i) == codes::kNumberClass || c.codes(i) == codes::kAttributeClass)) ++i;
    if (classOf(c.codes(i)) != codes::kNounClass) continue;
    const std::vector<std::string_view> s = suffixCodesOf(c.codes(i));
    const auto own = std::ranges::find_if(s, [](std::string_view x) {
      return isOneOf(x, {codes::kCode053, codes::kCode086, codes::kCode087, codes::kCode044, codes::kCode098});
    });
    if (own == s.end()) continue;
    if (*own == codes::kCode053) {
      const std::string_view owner = possessorOfPronoun(c, j);
      if (owner.empty()) continue;
      std::string codes = c.codes(i);
      codes.replace(3 + 3 * static_cast<std::size_t>(own - s.begin()), 3, owner);
      c.setCodes(i, codes);
    }
    c.clear(j);
    cleared = true;
  }
  if (cleared) c.compact();
}

// A bare thing noun right before the possessed noun is the first half of a compound
// ("maşın qapısını" "the car door", "kənd evlərini"), not its owner; a person noun
// there is the owner ("ana uşağını" "her child").
bool isCompoundHead(const ClauseView& c, int s, int i) {
  return s == i - 1 && c.codes(s) == codes::kNounClass && c.flag2(s, kPersonFlagDigit) != '1' &&
         c.flag2(s, kPersonFlagDigit) != '2';
}

}  // namespace

void thirdPersonPossessors(ClauseView& c) {
  genitivePronounOwners(c);
  int subject = 0;
  bool genitiveBefore = false;
  std::string_view byVerb;
  bool verbRead = false;
  for (int i = 1; i <= c.n(); ++i) {
    const int at = possessiveBeforeCase(c, i);
    // A genitive before the word names the owner itself ("atamın otağında").
    if (at >= 0 && !genitiveBefore) {
      std::string_view owner;
      if (subject > 0 && isCompoundHead(c, subject, i)) {
        owner = {};
      } else if (subject > 0) {
        owner = possessorOfSubject(c, subject);
      } else {
        if (!verbRead) byVerb = possessorOfVerb(c);
        verbRead = true;
        owner = byVerb;
      }
      if (!owner.empty()) {
        std::string s = c.codes(i);
        s.replace(static_cast<std::size_t>(at), 3, owner);
        c.setCodes(i, s);
      }
    }
    if (lastCode(c.codes(i)) == codes::kGenitive) genitiveBefore = true;
    if (subject == 0 && isNominative(c, i)) subject = i;
  }
}

}  // namespace azen::passes
