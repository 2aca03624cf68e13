// Possession: the noun before "var"/"yox" read as possessed rather than as an object
// and its owner found for the have-construction; the construction's English finished
// ("has", its article) and "var" without an owner read as "there is"; the third person
// possessive -(s)ı given its owner ("his", "her", "its", "their") from the clause's
// subject when no genitive names one.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/AzLetters.h"
#include "tables/UnAzEnData.h"
#include "common/PascalString.h"

#include <algorithm>
#include <initializer_list>
#include <vector>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;

// ---- code strings ----

// The three-digit codes after the class, one by one.
std::vector<std::string_view> suffixCodesOf(std::string_view codeString) {
  std::vector<std::string_view> out;
  for (std::size_t k = 3; k + 3 <= codeString.size(); k += 3) out.push_back(codeString.substr(k, 3));
  return out;
}

bool isCodeOneOf(std::string_view code, std::initializer_list<std::string_view> set) {
  return std::ranges::find(set, code) != set.end();
}

// A noun's -ı with nothing before it but the plural: the look-up's reading of a
// spelling the third person possessive shares ("kitabı", "kitabları").
bool isBareAccusative(std::string_view codeString) {
  const std::vector<std::string_view> s = suffixCodesOf(codeString);
  return classOf(codeString) == codes::kNounClass && !s.empty() && s.back() == codes::kCase074 &&
         (s.size() == 1 || (s.size() == 2 && s[0] == codes::kPlural));
}

bool isNoun(const ClauseView& c, int i) { return classOf(c.codes(i)) == codes::kNounClass; }

// A word the dictionary does not hold: a noun by its class, most often a name.
bool isUnknownWord(const ClauseView& c, int i) { return c.flags(i) == codes::kUnknownWordFlags; }

// A number or an attribute: the words between an owner and its noun.
bool isNumberOrAttribute(const ClauseView& c, int i) {
  return c.codes(i) == codes::kNumberClass || c.codes(i) == codes::kAttributeClass;
}

// A quantity word between the owner and the thing had ("Sənin neçə qardaşın var?",
// "Mənim bir az pulum var.").
bool isHaveQuantity(const ClauseView& c, int i) {
  const std::string w = AzEnLowerCase(c.word(i));
  return lists::HowManyWord.has(w) || lists::LittleWords.has(w);
}

// A number before word i that counts more than one ("iki", not "bir" nor "1").
bool countedBefore(const ClauseView& c, int i) {
  // The attributes between the count and its noun ("iki böyük park" two big parks).
  int j = i - 1;
  while (j > 1 && c.codes(j) == codes::kAttributeClass && !c.commaAfter(j)) --j;
  return j >= 1 && c.codes(j) == codes::kNumberClass && !lists::OneWord.has(AzEnLowerCase(c.word(j))) &&
         c.word(j) != "1";
}

bool isGenitivePronoun(const ClauseView& c, int j) {
  return classOf(c.codes(j)) == codes::kPronounClass && lastCode(c.codes(j)) == codes::kGenitive;
}

// ---- the have-construction ----

bool isHaveWord(const ClauseView& c, int i) {
  return lists::HavePredicateWords.has(vrn::ReplaceAll(AzEnLowerCase(c.word(i)), " ", "_"));
}

// The English a have-construction gave its predicate.
constexpr std::u16string_view kHave = u"have* ", kNotHave = u"do* not have ";

bool isHaveEnglish(std::u16string_view english) {
  return english.starts_with(kHave) || english.starts_with(kNotHave);
}

// The determiner a genitive pronoun says before the possessed noun of the
// construction, as the construction reads it.
struct Determiner {
  std::u16string_view pronoun, determiner;
};
constexpr Determiner kDeterminers[] = {
    {u"I", u"my"}, {u"you", u"your"}, {u"his", u"his/her/its"}, {u"he", u"his/her/its"},
    {u"he/she/it", u"his/her/its"},
    {u"we", u"our"}, {u"they", u"their"},
};

// The genitive pronoun before the possessed noun i, over the numbers and attributes
// between them ("onların iki uşağı"); 0 when there is none. (Coordinated possessed
// nouns, "iki qardaşım və bir bacım var", are not taken: the construction changes the
// last of them only.)
int genitivePronounBefore(const ClauseView& c, int i) {
  int j = i - 1;
  // A word the look-up read as an adverb ("yaxşı" well) is the noun's adjective
  // there ("Mənim yaxşı dostum var." I have a good friend).
  while (j >= 1 && (isNumberOrAttribute(c, j) || isHaveQuantity(c, j) || c.codes(j) == codes::kAdverbClass)) --j;
  // A postposition with its genitive ("sənin kimi") stands between as an attribute
  // does ("Mənim sənin kimi qardaşım var." I have a brother like you).
  if (j > 2 && lists::GenitiveStopWord.has(AzEnLowerCase(c.word(j))) &&
      lastCode(c.codes(j - 1)) == codes::kGenitive && !c.commaAfter(j - 1))
    j -= 2;
  return j >= 1 && isGenitivePronoun(c, j) ? j : 0;
}

// The genitive pronoun a possessive of the first or second person stands for.
struct ImpliedOwner {
  std::string_view possessive;
  std::string_view word;  // 8-bit
  std::string_view codes;
  std::u16string_view english;
};
constexpr std::string_view kGenitiveSingular = codes::kGenitivePronoun;
constexpr std::string_view kGenitivePlural = codes::kGenitivePronounPlural;
constexpr ImpliedOwner kImpliedOwners[] = {
    {codes::kCode086, words::kGenitiveI.view(), kGenitiveSingular, u"my"},
    {codes::kCode087, words::kGenitiveYou.view(), kGenitiveSingular, u"your"},
    {codes::kCode044, words::kGenitiveWe.view(), kGenitivePlural, u"our"},
    {codes::kCode098, words::kGenitiveYouPlural.view(), kGenitivePlural, u"your"},
    // "kitabın" before "var" is "your book": nothing follows that the genitive could own.
    {codes::kGenitive, words::kGenitiveYou.view(), kGenitiveSingular, u"your"},
    // "Bacısı var": "he" (nothing tells the sex), as for "onun".
    {codes::kCode053, words::kGenitiveHe.view(), kGenitiveSingular, u"his/her/its"},
};

// "Kimin qələmi var?" asks who has it: "kimin" is the owner, "who" (the construction
// has put in the owner of the third person after it).
constexpr vrn::AzForm kWhoseWord("kimin");
constexpr vrn::AzForm kWhoWord("kim");

bool whoseBefore(const ClauseView& c, int first) {
  return first > 1 && !c.commaAfter(first - 1) && AzEnLowerCase(c.word(first - 1)) == kWhoseWord.view();
}

// A noun that names a time: a day, a part of the day ("Çərşənbə axşamı", "səhər").
bool isTimeNoun(const ClauseView& c, int j) {
  if (classOf(c.codes(j)) != codes::kNounClass || kit::hasSuffixCodes(c.codes(j))) return false;
  const std::string w = AzEnLowerCase(c.word(j));
  return c.flag(j, codes::kTimeNounFlagDigit) == '1' || lists::TimeOfDayNouns.has(w) ||
         kit::holds(words::kOnThePhrases.view(), "|" + w + "|") || kit::inList(words::kInTheWords.view(), w) ||
         kit::inList(words::kAtTheWords.view(), w);
}

// A bare part of the day ("axşam", "səhər", "gecə") as an adverb with its preposition.
void dayPartAsAdverb(ClauseView& c, int j) {
  if (c.codes(j) != codes::kNounClass) return;
  const std::string w = AzEnLowerCase(c.word(j));
  const bool inThe = kit::inList(words::kInTheWords.view(), w);
  if (!inThe && !kit::inList(words::kAtTheWords.view(), w)) return;
  c.setEn(j, (inThe ? u"in the " : u"at ") + c.en(j));
  c.setCodes(j, codes::kAdverbClass);
  c.setSuffixCodes(j, "");
}

// "Bacım var": the possessive says the owner without a genitive before it. The
// pronoun it stands for is put in front of the noun phrase, so the have-construction
// reads "I have a sister" as it reads "Mənim bacım var". Returns the slots added.
int impliedOwner(ClauseView& c, int i) {
  int first = i;
  while (first > 1 && (isNumberOrAttribute(c, first - 1) || isHaveQuantity(c, first - 1))) --first;
  // A place before the thing had may be its owner ("Evdə..."), but not before a
  // possessive of the first or second person ("Bu şəhərdə dostum yoxdur." I do not
  // have a friend in this city).
  const std::string_view before = lastCode(c.codes(first - 1));
  const std::string_view possessive = lastCode(c.codes(i));
  const bool ownerSaid = possessive == codes::kCode086 || possessive == codes::kCode087 ||
                         possessive == codes::kCode044 || possessive == codes::kCode098;
  if (first > 1 && (before == codes::kGenitive || (before == codes::kCase079 && !ownerSaid))) return 0;
  // A bare noun before it makes a compound ("alma ağacları var" "there are apple trees").
  // A time word is no part of it ("Çərşənbə axşamı dərsimiz var." We have a lesson on
  // Tuesday).
  const bool timeBefore = first > 1 && isTimeNoun(c, first - 1);
  if (first == i && c.codes(i - 1) == codes::kNounClass && !timeBefore) return 0;
  // The owner goes before the place or the time, where the construction looks for it.
  if (first > 1 && (before == codes::kCase079 || timeBefore)) first = 1;
  // A part of the day is said as an adverb: "Axşam görüşüm var." I have a meeting in
  // the evening.
  if (timeBefore) dayPartAsAdverb(c, i - 1);
  if (!kit::hasSuffixCodes(c.codes(i))) return 0;
  for (const ImpliedOwner& o : kImpliedOwners) {
    if (lastCode(c.codes(i)) != o.possessive) continue;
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

// The possessed noun i before a have word and its owner, read for the construction.
// Returns the slots added before i.
int possessedBeforeHave(ClauseView& c, int i, bool genitiveBefore) {
  // "var" and "yox" take no object: the -ı before them is the possessive.
  if (isBareAccusative(c.codes(i))) {
    const std::string& s = c.codes(i);
    c.setCodes(i, s.substr(0, s.size() - 3) + std::string(codes::kCode053));
  }
  const int j = genitivePronounBefore(c, i);
  if (j == 0) return genitiveBefore ? 0 : impliedOwner(c, i);
  for (const Determiner& d : kDeterminers)
    if (c.en(j) == d.pronoun) c.setEn(j, d.determiner);
  return 0;
}

// The construction's article: none with a quantity predicate ("vaxtımız azdır"),
// after a number other than "bir" (its "a") or before a mass noun, else "a" or "an"
// by the first word it stands before. (A plural has none already.)
void haveArticle(ClauseView& c, int p) {
  const int i = p - 1;
  const std::string w = kit::withoutExistencePast(AzEnLowerCase(c.word(p)));
  const bool plain = lists::PositiveHaveWords.has(w) || lists::NegativeExistenceWord.has(w) ||
                     lists::NegativeHaveWord.has(w);
  const int first = c.codes(i - 1) == codes::kAttributeClass ? i - 1 : i;
  const bool mass = first == i && c.flag(i, codes::kArticleFlagDigit) == codes::kMassNounDigit;
  const bool none = !plain || countedBefore(c, i) || mass;
  // A thing the owner holds just now ("Kitab məndədir.") is a known one: "the".
  // "last", "first" and the like single one out: "the" ("Kitabın son səhifəsi yoxdur."
  // The book does not have the last page).
  static constexpr std::u16string_view kSingling[] = {u"last", u"first", u"second", u"third", u"next",
                                                      u"same", u"main", u"only"};
  const bool singled = first != i && std::find(std::begin(kSingling), std::end(kSingling), c.en(first)) != std::end(kSingling);
  const std::u16string article = State.DefiniteThingHad || singled ? std::u16string(u"the ")
                                 : none                 ? std::u16string()
                                                        : IndefiniteArticle(c.en(first)) + u" ";
  if (State.DefiniteThingHad && c.en(p).find(u"(a) ") == std::u16string::npos) c.setEn(first, u"the " + c.en(first));
  c.setEn(p, vrn::ReplaceAll(c.en(p), u"(a) ", article));
}

// A genitive whose own possessed word in a case follows it ("Yanvarın beşində" on the
// fifth of January, "kəndin mərkəzində"): it owns that word, not the thing had.
bool ownerOfACase(const ClauseView& c, int i) {
  const std::string& next = c.codes(i + 1);
  return lastCode(c.codes(i)) == codes::kGenitive && i + 1 < c.n() && !c.commaAfter(i) &&
         kit::hasSuffixCode(next, codes::kCode053) &&
         isCodeOneOf(lastCode(next), {codes::kCase079, codes::kCase003, codes::kCase005});
}

// The hour word of a clock time not yet folded, before its hour in the locative ("saat
// onda" at ten): a time between the owner and the thing, not the owner.
bool clockHourWord(const ClauseView& c, int j) {
  return lists::HourWord.has(AzEnLowerCase(c.word(j))) && !c.commaAfter(j) &&
         lastCode(c.codes(j + 1)) == codes::kCase079;
}

// An owner of the third person singular: "has", "does not have".
void thirdPersonHave(ClauseView& c, int p) {
  int j = p - 2;
  while (j >= 1 && isNumberOrAttribute(c, j)) --j;
  // A place or an adverb between the owner and the thing ("Bakıda qohumlarımız var.").
  while (j > 1 && !c.commaAfter(j) &&
         (lastCode(c.codes(j)) == codes::kCase079 || isTimeNoun(c, j) || ownerOfACase(c, j) ||
          (c.codes(j).size() == 3 && kit::inList(codes::kAdverbClasses, c.codes(j))) || clockHourWord(c, j)))
    --j;
  if (j < 1 || c.word(j).empty()) return;
  // "o" is read as "he" where nothing tells its sex. The construction wrote the owner
  // "onun" as "o", which the demonstratives would read as "that" before the noun: the
  // owner keeps its own form.
  if (c.en(j) == u"he/she/it") c.setEn(j, u"he");
  if (c.en(j) == u"he" && lists::ThirdPersonReplacementWord.has(AzEnLowerCase(c.word(j))))
    c.setWord(j, words::kGenitiveHe.view());
  // The owner put in for "kimin" is the one asked about: "who".
  if (c.en(j) == u"he" && whoseBefore(c, j)) {
    c.setWord(j, kWhoWord.view());
    c.setEn(j, u"who");
    c.setEn(j - 1, u"");
  }
  const bool single = c.en(j) == u"he" || c.en(j) == u"who" ||
                      (isNoun(c, j) && !kit::hasSuffixCode(c.codes(j), codes::kPlural));
  if (!single) return;
  const std::u16string& e = c.en(p);
  if (e.starts_with(kHave)) c.setEn(p, u"has " + e.substr(kHave.size()));
  else c.setEn(p, u"does not have " + e.substr(kNotHave.size()));
}

// ---- "there is" ----

// Is slot k an attribute of the noun after it? The context homonyms read "yaxşı"
// (well / good) only later: a word still marked a homonym whose record before a noun
// is an adjective takes that reading now, so the "no" put before it stays ("yaxşı
// restoran yoxdur" there is no good restaurant).
bool attributeOfTheNoun(ClauseView& c, int k) {
  static constexpr std::string_view kHomonymMark = "*";
  if (c.codes(k) == codes::kAttributeClass) return true;
  if (!c.markIs(k, kHomonymMark) || !isNoun(c, k + 1)) return false;
  const std::string key = Cp1251LowerCase(c.stem(k)) + " " + std::string(codes::kNounClass);
  if (!kit::homonymHas(c.dictIndex(k), key) ||
      classOf(kit::homonymTable(c.dictIndex(k))->FieldValue(4)) != codes::kAttributeClass)
    return false;
  kit::takeHomonymReading(c, k, kit::MarkAfterReading::FromRecord, false);
  return c.codes(k) == codes::kAttributeClass;
}

// "yoxdur" after a noun that no have-construction took says that there is none:
// "Evdə pişik yoxdur" "there is no cat in the house".
void negativeExistence(ClauseView& c, int p) {
  const int i = p - 1;
  const std::string w = AzEnLowerCase(c.word(p));
  if (i < 1 || p != c.n() || isHaveEnglish(c.en(p))) return;
  if (!lists::NegativeExistenceWord.has(w) && !lists::NegativeHaveWord.has(w) &&
      !lists::NegativeHavePhraseA.has(w))
    return;
  const std::string& s = c.codes(i);
  // "heç nə", "heç kim", "kimsə" say the "no" themselves: "Evdə heç nə yoxdur." There
  // is nothing in the house, "Burada kimsə yoxdur." There is nobody here.
  const std::string before = AzEnLowerCase(c.word(i));
  const bool nothing = lists::NothingWord.has(before);
  const bool nobody = lists::NobodyWord.has(before) || lists::NobodyOtherWord.has(before) ||
                      lists::NoOneWord.has(before) || lists::SomebodyWord.has(before);
  if (s == codes::kPronounClass && (nothing || nobody)) {
    c.setCodes(p, codes::kVarClass);
    c.setEn(p, u"there is");
    c.setEn(i, nothing ? u"nothing" : u"nobody");
    return;
  }
  if (s != codes::kNounClass && s != std::string(codes::kNounClass) + std::string(codes::kPlural)) return;
  c.setCodes(p, codes::kVarClass);
  // A count denies the number, not the thing: "Evdə iki otaq yoxdur." There are not
  // two rooms in the house.
  if (countedBefore(c, i)) {
    c.setEn(p, u"there are not");
    return;
  }
  c.setEn(p, u"there is");
  // The "no" goes before the noun's attributes ("təzə çörək yoxdur" there is no fresh
  // bread).
  int first = i;
  while (first > 1 && attributeOfTheNoun(c, first - 1) && !c.commaAfter(first - 1)) --first;
  c.setEn(first, u"no " + c.en(first));
}

// "kimsə" or "bir şey" with "var" in a question asks whether there is any at all:
// "Burada kimsə varmı?" Is there anyone here?
void anyoneInExistenceQuestion(ClauseView& c, int p) {
  const int i = p - 1;
  if (i < 1 || p != c.n() || !IsQuestionEnd(State.SentenceEnd) || c.codes(p) != codes::kVarClass) return;
  if (c.codes(i) == codes::kPronounClass && lists::SomebodyWord.has(AzEnLowerCase(c.word(i)))) c.setEn(i, u"anyone");
}

// An existence "var" that no have-construction took: "there are" before a plural or
// a counted noun ("Bağda ağaclar var", "Sinifdə otuz şagird var").
void existenceNumber(ClauseView& c, int p) {
  const int i = p - 1;
  if (!c.codes(p).starts_with(codes::kVarClass) || (c.en(p) != u"there is" && c.en(p) != u"there was") ||
      !isNoun(c, i))
    return;
  if (kit::hasSuffixCode(c.codes(i), codes::kPlural) || countedBefore(c, i))
    c.setEn(p, c.en(p) == u"there is" ? u"there are" : u"there were");
}

// "var idi", "yox idi": the construction's English in the past ("had", "did not have",
// "there was", "there were").
void possessionExistencePast(ClauseView& c, int p) {
  // Also a quantity predicate in the past ("Vaxtım az idi." I had little time).
  // "vardı", "yoxdu" written as one word are the past as "var idi" is.
  const bool pastQuantity = (c.codes(p).starts_with(codes::kVerbClass) || classOf(c.codes(p)) == codes::kVarClass) &&
                            kit::hasSuffixCode(c.codes(p), codes::kSimplePast);
  if (!AzEnLowerCase(c.word(p)).ends_with(words::kExistencePastTail.view()) && !pastQuantity) return;
  static constexpr std::u16string_view kPast[][2] = {
      {u"have* ", u"had "},       {u"has ", u"had "},          {u"do* not have ", u"did not have "},
      {u"does not have ", u"did not have "}, {u"there is", u"there was"}, {u"there are", u"there were"}};
  for (const auto& [present, past] : kPast)
    if (c.en(p).starts_with(present)) {
      c.setEn(p, std::u16string(past) + c.en(p).substr(present.size()));
      return;
    }
}

// ---- the owner of the third person possessive ----

// A noun or pronoun without a case: the plural and a possessive of "my", "your",
// "our" may stand on it ("qardaşım", "tələbələr").
bool isNominative(const ClauseView& c, int i) {
  const std::string_view cls = classOf(c.codes(i));
  if ((cls != codes::kNounClass && cls != codes::kPronounClass) || c.word(i).empty()) return false;
  for (const std::string_view s : suffixCodesOf(c.codes(i)))
    if (!isCodeOneOf(s, {codes::kPlural, codes::kCode086, codes::kCode087, codes::kCode044, codes::kCode098}))
      return false;
  return true;
}

// The place of the third person possessive, last or before a case ("bacısı",
// "otağında", "məktublarını", "evlərinə"); -1 otherwise. The look-up reads a bare -ı
// as the accusative, so a bare "053" is the -sı of a vowel stem; after a bare noun it
// makes a compound ("ana dili"), which has no owner.
int possessivePlace(const ClauseView& c, int i) {
  if (!isNoun(c, i)) return -1;
  const std::vector<std::string_view> s = suffixCodesOf(c.codes(i));
  if (!s.empty() && s.back() == codes::kCode053)
    return c.codes(i - 1) == codes::kNounClass ? -1 : 3 + 3 * static_cast<int>(s.size() - 1);
  // -ındakı ("otağındakı" in his room): the possessive before the locative attribute.
  if (s.size() >= 3 && s[s.size() - 3] == codes::kCode053 && s[s.size() - 2] == codes::kCase079 &&
      s.back() == codes::kCode058)
    return 3 + 3 * static_cast<int>(s.size() - 3);
  if (s.size() < 2 || s[s.size() - 2] != codes::kCode053) return -1;
  if (!isCodeOneOf(s.back(), {codes::kCase074, codes::kCase003, codes::kCase079, codes::kCase005, codes::kGenitive}))
    return -1;
  return 3 + 3 * static_cast<int>(s.size() - 2);
}

// The owner's code from the subject: a plural gives "their", a person noun "his" or
// "her" by its mark, a word the dictionary lacks (a name) "his", another noun "its". "I", "you", "we" own no -(s)ı: its owner is
// someone the clause does not name, "his" as for "o" ("Mən evinə getdim." "I went to
// his house.").
std::string_view possessorOfSubject(const ClauseView& c, int s) {
  if (classOf(c.codes(s)) == codes::kPronounClass) {
    if (c.en(s) == u"they") return codes::kPossessorTheir;
    if (c.en(s) == u"this" || c.en(s) == u"that" || c.en(s) == u"it") return codes::kPossessorIts;
    return codes::kPossessorHis;
  }
  if (kit::hasSuffixCode(c.codes(s), codes::kPlural)) return codes::kPossessorTheir;
  if (isUnknownWord(c, s)) return codes::kPossessorHis;
  const char person = c.flag2(s, codes::kPersonFlag2Digit);
  return person == codes::kFemaleNounMark   ? codes::kPossessorHer
         : person == codes::kPersonNounMark ? codes::kPossessorHis
                                            : codes::kPossessorIts;
}

// Without a subject word the finite verb tells: its third person plural "their",
// every other person "his" (nothing tells the sex; "I", "you", "we" own no -(s)ı).
std::string_view possessorOfVerb(const ClauseView& c) {
  for (int v = c.n(); v >= 1; --v) {
    if (classOf(c.codes(v)) != codes::kVerbClass) continue;
    for (const std::string_view person : codes::kNonThirdPersonEndings)
      if (kit::hasSuffixCode(c.codes(v), person)) return codes::kPossessorHis;
    return kit::hasSuffixCode(c.codes(v), codes::kPlural) ? codes::kPossessorTheir : codes::kPossessorHis;
  }
  return {};
}

// The owner's code a genitive pronoun gives a -(s)ı: "onun" "his" (nothing tells the
// sex), "onların" "their", "bunun" "its"; after "sənin" the ending is "your" + the
// accusative, written alike ("sənin kitabını"); before a compound, whose -(s)ı is its
// own mark, "mənim" and "bizim" own it too ("bizim məktəb direktoru" our school director).
std::string_view possessorOfPronoun(const ClauseView& c, int j) {
  if (c.en(j) == u"you") return codes::kCode087;
  if (c.en(j) == u"I") return codes::kCode086;
  if (c.en(j) == u"we") return codes::kCode044;
  if (c.en(j) == u"his" || c.en(j) == u"he") return codes::kPossessorHis;
  if (c.en(j) == u"they") return codes::kPossessorTheir;
  if (c.en(j) == u"this" || c.en(j) == u"that") return codes::kPossessorIts;
  return {};
}

// The possessive a genitive pronoun gives a noun that lacks one, as speech leaves it
// out ("bizim evdə" "in our house"); empty for another pronoun.
std::string_view possessiveOfPronoun(const ClauseView& c, int j) {
  struct Row {
    std::u16string_view english;
    std::string_view genitive, possessive;
  };
  static constexpr Row kRows[] = {
      {u"I", kGenitiveSingular, codes::kCode086},     {u"you", kGenitiveSingular, codes::kCode087},
      {u"his", kGenitiveSingular, codes::kPossessorHis}, {u"he", kGenitiveSingular, codes::kPossessorHis},
      {u"we", kGenitivePlural, codes::kCode044},
      {u"you", kGenitivePlural, codes::kCode098},     {u"they", kGenitivePlural, codes::kPossessorTheir},
  };
  for (const Row& r : kRows)
    if (c.en(j) == r.english && c.codes(j) == r.genitive) return r.possessive;
  return {};
}

// The noun's code string with `possessive` after its class and plural.
std::string withPossessive(std::string_view codeString, std::string_view possessive) {
  const std::size_t at = codeString.substr(3, 3) == codes::kPlural ? 6 : 3;
  return std::string(codeString.substr(0, at)) + std::string(possessive) + std::string(codeString.substr(at));
}

// A genitive personal pronoun before its possessed noun ("onun kitabını", "mənim
// adım", "bizim evdə") is said by the noun's determiner alone: the pronoun goes, a
// -(s)ı takes the pronoun's owner, and a noun without a possessive gets the pronoun's.
void genitivePronounOwners(ClauseView& c) {
  bool cleared = false;
  for (int j = 1; j < c.n(); ++j) {
    if (!isGenitivePronoun(c, j)) continue;
    int i = j + 1;
    while (i < c.n() && isNumberOrAttribute(c, i)) ++i;
    if (!isNoun(c, i)) continue;
    // "onun kitabı": after a genitive the -ı alone is the possessive, not the accusative.
    if (isBareAccusative(c.codes(i))) {
      const std::string& a = c.codes(i);
      c.setCodes(i, a.substr(0, a.size() - 3) + std::string(codes::kCode053));
    }
    // "sənin kitabın": the look-up reads the -ın of "your" as the genitive.
    if (c.en(j) == u"you" && c.codes(j) == kGenitiveSingular && lastCode(c.codes(i)) == codes::kGenitive) {
      const std::string& g = c.codes(i);
      c.setCodes(i, g.substr(0, g.size() - 3) + std::string(codes::kCode087));
    }
    const std::vector<std::string_view> s = suffixCodesOf(c.codes(i));
    const auto own = std::ranges::find_if(s, [](std::string_view x) {
      return isCodeOneOf(x, {codes::kCode053, codes::kCode086, codes::kCode087, codes::kCode044, codes::kCode098});
    });
    if (own == s.end()) {
      const std::string_view possessive = possessiveOfPronoun(c, j);
      // A genitive owns the next noun in its turn ("bizim məktəbin müəllimi" the teacher of
      // our school): the pronoun's possessive goes on it when an owned noun follows.
      const bool chain = kit::hasSuffixCode(c.codes(i), codes::kGenitive) && lastCode(c.codes(i)) == codes::kGenitive &&
                         c.codes(i).size() == 6 && isNoun(c, i + 1) && c.punct(i).empty();
      if (possessive.empty() || isUnknownWord(c, i) ||
          (kit::hasSuffixCode(c.codes(i), codes::kGenitive) && !chain))
        continue;
      c.setCodes(i, withPossessive(c.codes(i), possessive));
    } else if (*own == codes::kCode053) {
      std::string_view owner = possessorOfPronoun(c, j);
      if (owner.empty()) continue;
      if (owner == codes::kPossessorHis && lists::OwnedByAWomanStems.has(AzEnLowerCase(c.stem(i))))
        owner = codes::kPossessorHer;
      std::string owned = c.codes(i);
      owned.replace(3 + 3 * static_cast<std::size_t>(own - s.begin()), 3, owner);
      c.setCodes(i, owned);
    }
    c.clear(j);
    cleared = true;
  }
  if (cleared) c.compact();
}

// An adjective in -i that ends the noun phrase after a genitive is the possessed form
// of the noun it comes from ("şəhərin mərkəzində" "in the centre of the city", not
// "central"); before a noun it stays the adjective ("şəhərin mərkəzi meydanı").
bool isAdjectiveOfPossessedNoun(const ClauseView& c, int i) {
  const std::string stem = c.stem(i);
  const std::string_view cls = classOf(c.codes(i));
  // A noun the look-up took whole ("ayı" bear) is read so only without a possessive of
  // its own: "ilin ayı" is the month of the year.
  const bool bareNoun = cls == codes::kNounClass && !kit::hasSuffixCode(c.codes(i), codes::kCode053) &&
                        !kit::hasSuffixCode(c.codes(i), codes::kCode086) &&
                        !kit::hasSuffixCode(c.codes(i), codes::kCode087) &&
                        !kit::hasSuffixCode(c.codes(i), codes::kCode044) &&
                        !kit::hasSuffixCode(c.codes(i), codes::kCode098) && !isUnknownWord(c, i);
  if ((cls != codes::kAttributeClass && !bareNoun) || stem.size() < 2 || isNoun(c, i + 1) ||
      lists::kPossessedStemEndLettersText.view().find(stem.back()) == std::string_view::npos)
    return false;
  const kit::WordReading r = kit::probeWord(stem.substr(0, stem.size() - 1), c.dictIndex(i));
  return r.found() && r.stemClass == codes::kNounClass && r.stem.size() + 1 == stem.size();
}

// The length of the genitive ending of a capitalised word the dictionary lacks, 0
// when it has none: the name keeps its suffix on the unread form.
std::size_t nameGenitiveEnding(const ClauseView& c, int j) {
  const std::string w = c.word(j);
  if (!isUnknownWord(c, j) || w.size() < 4 || AzEnLowerCase(w.substr(0, 1)) == w.substr(0, 1)) return 0;
  // The word analysis already cut the name from its ending.
  if (c.stem(j).size() < w.size()) return 0;
  const std::string_view vowels = lists::kVowelLettersText.view();
  const auto vowelBefore = [&](std::size_t ending) {
    return vowels.find(AzEnLowerCase(w.substr(w.size() - ending - 1, 1))[0]) != std::string_view::npos;
  };
  if (lists::GenitiveAfterVowel.has(w) && vowelBefore(3)) return 3;
  if (lists::GenitiveAfterConsonant.has(w) && !vowelBefore(2)) return 2;
  return 0;
}

// A name in the genitive before a possessed noun ("Rəşidin kitabını") is read as one:
// its form without the ending is its English, and the ending its genitive.
void nameGenitive(ClauseView& c, int j) {
  const int i = j + 1;
  if (!isNoun(c, i) || (!kit::hasSuffixCode(c.codes(i), codes::kCode053) && !isBareAccusative(c.codes(i))))
    return;
  const std::size_t ending = nameGenitiveEnding(c, j);
  if (ending == 0) return;
  const std::string name = c.word(j).substr(0, c.word(j).size() - ending);
  c.setStem(j, name);
  c.setEn(j, AzEnInternalToWide(name));
  c.setCodes(j, std::string(codes::kNounClass) + std::string(codes::kGenitive));
  c.setSuffixCodes(j, std::string(codes::kGenitive));
}

// A noun in the genitive before its possessed noun ("atamın maşını", "evin qapısı",
// "bacımın sevimli rəngi"): the look-up reads the bare -ı of a consonant stem as the
// accusative, which after a genitive it cannot be (the accusative there is -ını).
void possessedAfterGenitiveNouns(ClauseView& c) {
  for (int j = 1; j < c.n(); ++j) {
    nameGenitive(c, j);
    // An adjective in the genitive stands for a noun: its noun reading where it has one
    // ("qonşunun" the neighbour's, not "adjacent").
    const std::string key = AzEnLowerCase(c.stem(j));
    // So does one in the accusative that no noun follows ("xəstəni müayinə etdi" examined
    // the patient).
    const bool standsForNoun =
        lastCode(c.codes(j)) == codes::kGenitive || (lastCode(c.codes(j)) == codes::kCase074 && !isNoun(c, j + 1));
    if (classOf(c.codes(j)) == codes::kAttributeClass && standsForNoun && kit::homonymHas(c.dictIndex(j), key))
      kit::readHomonym(c, j, key, kit::MarkAfterReading::FromRecord, true);
    if (!isNoun(c, j) || lastCode(c.codes(j)) != codes::kGenitive || c.commaAfter(j)) continue;
    int i = j + 1;
    while (i < c.n() && isNumberOrAttribute(c, i)) ++i;
    if (i > j + 1 && isAdjectiveOfPossessedNoun(c, i - 1)) i = i - 1;
    if (isAdjectiveOfPossessedNoun(c, i)) kit::reanalyseShorterStem(c, i);
    if (!isNoun(c, i) || !isBareAccusative(c.codes(i))) continue;
    const std::string& a = c.codes(i);
    c.setCodes(i, a.substr(0, a.size() - 3) + std::string(codes::kCode053));
  }
}

// A bare thing noun right before the possessed noun is the first half of a compound
// ("maşın qapısını" "the car door", "kənd evlərini"), not its owner; a person noun or
// a name there is the owner ("ana uşağını" "her child", "Rəşid kitabını").
bool isCompoundHead(const ClauseView& c, int s, int i) {
  const char person = c.flag2(s, codes::kPersonFlag2Digit);
  return s == i - 1 && c.codes(s) == codes::kNounClass && person != codes::kPersonNounMark &&
         person != codes::kFemaleNounMark &&
         !isUnknownWord(c, s);
}

// A word that may be the clause's own subject: a personal pronoun or a caseless noun
// that names a person (a name, a person noun).
bool subjectOfItsOwn(const ClauseView& c, int j) {
  const std::string& k = c.codes(j);
  if (k == codes::kPronounClass || k == codes::kPluralPronoun) return true;
  return (k == codes::kNounClass || k == std::string(codes::kNounClass) + std::string(codes::kPlural)) &&
         (kit::namesAPerson(c, j) || kit::isNameWord(c, j) || isUnknownWord(c, j));
}

// The predicate lets a bare -ı that opens the clause be its possessed subject: a
// nominal predicate, or a finite verb of the third person that takes no object or has
// an accusative of its own between them ("Dostları onu gözləyirdi.").
bool predicateLeavesPossessedSubject(const ClauseView& c, int i) {
  const int n = c.n();
  const std::string& p = c.codes(n);
  if (classOf(p) == codes::kAttributeClass) return true;
  if (classOf(p) == codes::kNounClass) return kit::hasSuffixCode(p, codes::kPredicateForm);
  if (classOf(p) != codes::kVerbClass) return false;
  if (std::ranges::none_of(codes::kFiniteTenses, [&](std::string_view t) { return kit::hasSuffixCode(p, t); }))
    return false;
  for (const std::string_view person : codes::kNonThirdPersonEndings)
    if (kit::hasSuffixCode(p, person)) return false;
  std::string stem = AzEnLowerCase(c.stem(n));
  std::replace(stem.begin(), stem.end(), ' ', '_');
  if (c.flag(n, codes::kObjectFlagDigit) != '1' || lists::VerbsAlsoWithoutObject.has(stem)) return true;
  for (int j = i + 1; j < n; ++j)
    if (lastCode(c.codes(j)) == codes::kCase074) return true;
  return false;
}

}  // namespace

// A noun in -ı after a consonant that opens its clause ("Evi çox böyükdür.", "Qardaşı
// dünən gəldi."): the look-up reads the spelling as the accusative, which needs a verb
// that takes it; before a nominal predicate, a verb without an object or a verb whose
// object is another word, and with no subject of its own in the clause, it is the
// possessed subject ("his house"), whose owner the next step finds.
void possessedSubjects(ClauseView& c) {
  const int n = c.n();
  // "Qardaşım və dostu bağdadır." (My brother and his friend are in the garden): the
  // second of two joined subjects in -ı after a consonant, the first a noun without a
  // case, is the possessed noun too.
  if (n >= 4 && AzEnLowerCase(c.word(2)) == words::kAndWord.view() && c.punct(1).empty() &&
      isBareAccusative(c.codes(3)) && !isUnknownWord(c, 3) && c.punct(3).empty() &&
      classOf(c.codes(1)) == codes::kNounClass && !kit::holds(kit::tailAfter(c.codes(1), 3), codes::kCase074)) {
    bool free = true;
    for (int j = 4; j < n; ++j) free = free && classOf(c.codes(j)) != codes::kVerbClass && !subjectOfItsOwn(c, j);
    if (free && predicateLeavesPossessedSubject(c, 3)) {
      const std::string& a = c.codes(3);
      c.setCodes(3, a.substr(0, a.size() - 3) + std::string(codes::kCode053));
      return;
    }
  }
  int i = 1;
  // After a joining conjunction too ("amma telefonu bağlı idi" but his phone was off).
  while (i < n && (kit::inList(codes::kAdverbClasses, c.codes(i)) || c.codes(i) == codes::kConjunctionClass) &&
         c.punct(i).empty())
    ++i;
  if (i >= n || !isBareAccusative(c.codes(i)) || isUnknownWord(c, i) || !c.punct(i).empty()) return;
  for (int j = 1; j < n; ++j) {
    if (j == i) continue;
    if (classOf(c.codes(j)) == codes::kVerbClass || subjectOfItsOwn(c, j)) return;
  }
  if (!predicateLeavesPossessedSubject(c, i)) return;
  const std::string& a = c.codes(i);
  c.setCodes(i, a.substr(0, a.size() - 3) + std::string(codes::kCode053));
}

// "heç" between the owner and the owned noun of a have-construction ("Onun heç maşını
// yoxdur.", "Sizin heç sualınız var?") stands in the way of the owner: it goes, and the
// construction says it with "any" or "at all" (`anyInHave`).
void anyBeforeOwnedNoun(ClauseView& c) {
  State.AnyBeforeHave = false;
  const int n = c.n();
  if (n < 3 || !isHaveWord(c, n) || !isNoun(c, n - 1) || !lists::AnyWord.has(AzEnLowerCase(c.word(n - 2))) ||
      c.commaAfter(n - 2) || !kit::hasSuffixCodes(c.codes(n - 1)) ||
      (n > 3 && lastCode(c.codes(n - 3)) != codes::kGenitive))
    return;
  c.clear(n - 2);
  c.compact();
  State.AnyBeforeHave = true;
}

// The have-construction that "heç" stood in: "any" for its article in a question, with
// "var" and before a mass noun, and a countable noun in the plural there ("Sizin heç
// sualınız var?" Do you have any questions?, "Bizim heç vaxtımız yoxdur." We do not
// have any time); a countable noun that there is none of in a statement keeps its
// article and takes "at all" ("Onun heç maşını yoxdur." He does not have a car at all).
void anyInHave(ClauseView& c, int p) {
  if (!State.AnyBeforeHave || p != c.n() || !isHaveEnglish(c.en(p))) return;
  State.AnyBeforeHave = false;
  const int i = p - 1;
  const bool mass = c.flag(i, codes::kArticleFlagDigit) == codes::kMassNounDigit;
  const bool negative = c.en(p).starts_with(kNotHave);
  if (negative && !mass && !IsQuestionEnd(State.SentenceEnd)) {
    c.setEn(i, c.en(i) + u" at all");
    return;
  }
  c.setEn(p, vrn::ReplaceAll(c.en(p), u"(a) ", u"any "));
  if (mass || kit::hasSuffixCode(c.codes(i), codes::kPlural)) return;
  std::string plural;
  EnPlural(NarrowView(c.en(i)), c.codes(i), plural);
  c.setEn(i, AzEnInternalToWide(plural));
}

namespace {

// "heç nəyim" (read as one word or as "heç" and "nəyim") right before the have word
// that closes the clause: the thing had is a possessed noun of the ending's person, so
// that the construction finds its owner; after it, "nothing" is had.
struct OwnedWhat {
  const lists::WordList* form;
  std::string_view possessive;
};
constexpr OwnedWhat kOwnedWhats[] = {
    {&lists::OwnedWhatMy, codes::kCode086},   {&lists::OwnedWhatYour, codes::kCode087},
    {&lists::OwnedWhatHis, codes::kCode053},  {&lists::OwnedWhatOur, codes::kCode044},
    {&lists::OwnedWhatYourPlural, codes::kCode098}, {&lists::OwnedWhatTheir, codes::kCode053},
};
constexpr std::u16string_view kNothingHad = u"thing (nothing)";

void nothingBeforeHave(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || !isHaveWord(c, n) || c.commaAfter(n - 1)) return;
  const int i = n - 1;
  const std::string word = AzEnLowerCase(c.word(i));
  const std::size_t blank = word.rfind(' ');
  const std::string last = blank == std::string::npos ? word : word.substr(blank + 1);
  const bool joined = blank != std::string::npos && lists::AnyWord.has(word.substr(0, blank));
  const bool apart = !joined && i > 1 && lists::AnyWord.has(AzEnLowerCase(c.word(i - 1))) && !c.commaAfter(i - 1);
  if (!joined && !apart) return;
  for (const OwnedWhat& o : kOwnedWhats) {
    if (!o.form->has(last)) continue;
    c.setCodes(i, std::string(codes::kNounClass) + std::string(o.possessive));
    c.setEn(i, kNothingHad);
    if (apart) {
      c.setWord(i, c.word(i - 1) + " " + c.word(i));
      c.clear(i - 1);
      c.compact();
    }
    return;
  }
}

// The construction over "heç nəyim": "have nothing" ("do not have" in the past too:
// "had nothing").
void nothingHad(ClauseView& c, int p) {
  if (c.en(p - 1) != kNothingHad || !isHaveEnglish(c.en(p))) return;
  c.setEn(p - 1, u"nothing");
  c.setEn(p, u"have* -to ");
}

}  // namespace

void possessionBeforeHave(ClauseView& c) {
  nothingBeforeHave(c);
  anyBeforeOwnedNoun(c);
  // The additive particle between the thing had and the have word adds the thing: "too"
  // after the clause ("Qızdırmam da var." I have a fever too).
  const int n = c.n();
  if (n >= 3 && isHaveWord(c, n) && isNoun(c, n - 2) && lists::TooParticleWords.has(AzEnLowerCase(c.word(n - 1))) &&
      !c.commaAfter(n - 2)) {
    State.TrailingWord = u"too";
    c.clear(n - 1);
    c.compact();
  }
  bool genitiveBefore = false;  // a genitive among the words before i
  for (int i = 1; i < c.n(); ++i) {
    // The have word closes the clause: "çox" and "az" inside it are adverbs.
    if (isNoun(c, i) && i + 1 == c.n() && isHaveWord(c, i + 1)) i += possessedBeforeHave(c, i, genitiveBefore);
    // A genitive that a postposition governs ("sənin kimi") owns nothing, nor one whose
    // own possessed word in a case follows it ("Yanvarın beşində" on the fifth of
    // January, "evin qarşısında" in front of the house).
    genitiveBefore = genitiveBefore || (lastCode(c.codes(i)) == codes::kGenitive &&
                                        !lists::GenitiveStopWord.has(c.word(i + 1)) && !ownerOfACase(c, i));
  }
}

// "heç" before the noun that "there is no" took ("Heç bir problem yoxdur." "There is
// no problem."): the "no" says it.
void noneBeforeExistence(ClauseView& c) {
  bool cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    if (!lists::AnyWord.has(AzEnLowerCase(c.word(i))) || !isNoun(c, i + 1) || !c.en(i + 1).starts_with(u"no "))
      continue;
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

void possessionAfterHave(ClauseView& c) {
  // "onun" that no construction took keeps its own English.
  for (int j = 1; j <= c.n(); ++j)
    if (c.en(j) == u"his/her/its" && lists::ThirdPersonGenitiveWord.has(AzEnLowerCase(c.word(j))))
      c.setEn(j, u"his");
  for (int p = 2; p <= c.n(); ++p) {
    negativeExistence(c, p);
    anyoneInExistenceQuestion(c, p);
    existenceNumber(c, p);
    if (isHaveEnglish(c.en(p))) {
      daughterWhenOwned(c, p - 1);
      nothingHad(c, p);
      anyInHave(c, p);
      haveArticle(c, p);
      thirdPersonHave(c, p);
    }
    possessionExistencePast(c, p);
  }
  noneBeforeExistence(c);
}

namespace {

// An order to "you" at the end of the clause ("götür", not asked), or before a "please"
// set off by its comma ("söndür, zəhmət olmasa"): its owned nouns in a case belong to
// the one told.
bool endsInAnOrder(const ClauseView& c) {
  int n = c.n();
  if (n > 2 && c.commaAfter(n - 1) && lists::PleaseWords.has(AzEnLowerCase(c.word(n)))) --n;
  return n > 1 && c.codes(n) == codes::kVerbClass && !IsQuestionEnd(State.SentenceEnd);
}

// After a consonant "your" and "his" in the accusative are spelled alike: "kitabını"
// (kitab-ın-ı, kitab-ı-nı), "əllərini"; after a vowel "his" has its s ("almasını").
bool yourOrHisAccusative(const ClauseView& c, int i) {
  const std::string w = AzEnLowerCase(c.word(i));
  if (w.size() < 5) return false;
  const std::string_view vowels = lists::kVowelLettersText.view();
  const auto vowel = [&](char ch) { return vowels.find(ch) != std::string_view::npos; };
  const std::size_t end = w.size();
  static constexpr vrn::AzForm kN("n");
  static constexpr vrn::AzForm kS("s");
  if (!vowel(w[end - 1]) || w[end - 2] != kN.view()[0] || !vowel(w[end - 3]) || vowel(w[end - 4])) return false;
  return !(w[end - 4] == kS.view()[0] && vowel(w[end - 5]));
}

}  // namespace

void daughterWhenOwned(ClauseView& c, int i) {
  if (!isNoun(c, i) || !lists::GirlStem.has(AzEnLowerCase(c.stem(i)))) return;
  // "girl" first or after the article the clause's count put before it ("a girl").
  const std::u16string& e = c.en(i);
  for (const std::u16string_view lead : {u"", u"a ", u"the "})
    if (e.starts_with(std::u16string(lead) + u"girl")) {
      c.setEn(i, std::u16string(lead) + u"daughter" + e.substr(lead.size() + 4));
      c.arrays().presForms.set(i, "");
      return;
    }
}

void thirdPersonPossessors(ClauseView& c) {
  // The accusative reading of "-ı" cannot stand before a postposition that takes the
  // bare noun: the word is owned ("Mən qardaşı ilə danışdım." I spoke with his brother).
  for (int i = 1; i < c.n(); ++i)
    if (c.codes(i) == codes::kAccusativeNoun && !c.commaAfter(i) &&
        lists::BareCasePostpositions.has(AzEnLowerCase(c.word(i + 1))))
      c.setCodes(i, std::string(codes::kNounClass) + std::string(codes::kCode053));
  genitivePronounOwners(c);
  possessedAfterGenitiveNouns(c);
  for (int i = 1; i <= c.n(); ++i)
    if (isNoun(c, i) && kit::suffixCodesHoldAny(c.codes(i), codes::kOwnedNounCodes)) daughterWhenOwned(c, i);
  int subject = 0;
  bool genitiveBefore = false;
  std::string_view byVerb;
  bool verbRead = false;
  for (int i = 1; i <= c.n(); ++i) {
    const int at = possessivePlace(c, i);
    // A genitive before the word names the owner itself ("atamın otağında").
    // A bare thing noun right before it makes a compound with it, also after the
    // subject ("Mən maşın qapısını açdım." "I opened the car door."): no owner.
    if (at >= 0 && !genitiveBefore && !isCompoundHead(c, i - 1, i)) {
      std::string_view owner;
      if (subject > 0) {
        owner = possessorOfSubject(c, subject);
      } else if (subject == 0 && static_cast<std::size_t>(at) + 3 == c.codes(i).size()) {
        // Without a case the word is the subject itself ("Bacısı müəllimdir."): its
        // owner is someone the clause does not name.
        owner = codes::kPossessorHis;
      } else if (subject == 0) {
        if (!verbRead) byVerb = possessorOfVerb(c);
        verbRead = true;
        // No verb either (a nominal predicate: "Evindəki pişik ağdır."): "his", as for "o".
        const bool nominalPredicate = kit::hasSuffixCode(c.codes(c.n()), codes::kPredicateForm);
        owner = byVerb.empty() && nominalPredicate ? codes::kPossessorHis : byVerb;
      }
      // "Əllərini yu." Wash your hands; "Bu kitabı dostuna ver." Give this book to your
      // friend: in an order the one told owns it, whatever word opened the clause.
      if (endsInAnOrder(c) && static_cast<std::size_t>(at) + 3 < c.codes(i).size() && yourOrHisAccusative(c, i))
        owner = codes::kCode087;
      if (owner == codes::kPossessorHis && lists::OwnedByAWomanStems.has(AzEnLowerCase(c.stem(i))))
        owner = codes::kPossessorHer;
      if (!owner.empty()) {
        std::string owned = c.codes(i);
        owned.replace(static_cast<std::size_t>(at), 3, owner);
        c.setCodes(i, owned);
      }
    }
    genitiveBefore = genitiveBefore || lastCode(c.codes(i)) == codes::kGenitive;
    if (subject == 0 && isNominative(c, i)) subject = i;
  }
}

// ---- events and existence with "ol" ----

namespace {

// The English of "there is" in the tense of the "ol" form closing the clause (the
// third person of the past, the future or the perfect, negated or not); empty for
// any other form.
std::u16string_view existenceTense(const ClauseView& c, int p, bool& negated) {
  static constexpr vrn::AzForm kBe("ol");
  // "ola bilər" there may be ("Sabah yağış ola bilər." There may be rain tomorrow).
  static constexpr vrn::AzForm kMayBe("ola bilər");
  static constexpr vrn::AzForm kMayNotBe("olmaya bilər");
  const std::string word = AzEnLowerCase(c.word(p));
  negated = false;
  if (word == kMayBe.view()) return u"there may be";
  if (word == kMayNotBe.view()) return u"there may not be";
  if (AzEnLowerCase(c.stem(p)) != kBe.view() || classOf(c.codes(p)) != codes::kVerbClass) return {};
  std::string_view rest = kit::tailAfter(c.codes(p), 3);
  negated = rest.starts_with(codes::kCode037);
  if (negated) rest.remove_prefix(3);
  if (rest == codes::kSimplePast) return u"there was";
  if (rest == codes::kFuture018) return u"there will be";
  if (rest == codes::kPerfect || rest == codes::kClauseClosing) return u"there has been";
  return {};
}

// A noun or pronoun without a case that could be the subject of "ol" (a time noun such
// as "axşam" is an adverbial, not the subject).
bool subjectCandidate(const ClauseView& c, int i) {
  const std::string_view cls = classOf(c.codes(i));
  return (cls == codes::kNounClass || cls == codes::kPronounClass) &&
         kit::suffixCodesAllIn(c.codes(i), codes::kNominativeTailCodes) &&
         c.flag(i, codes::kTimeNounFlagDigit) != '1' && !lists::TimeOfDayNouns.has(AzEnLowerCase(c.word(i)));
}

// A thing owned by "I", "you" or "we" before the "ol" that closes the clause is had in
// that tense ("Sabah qonaqlarımız olacaq." We will have guests tomorrow; "Maşınım
// olmadı." I did not have a car).
struct OwnerOfBe {
  std::string_view possessive;
  std::u16string_view pronoun;
};
constexpr OwnerOfBe kOwnersOfBe[] = {{codes::kCode086, u"I"}, {codes::kCode087, u"you"},
                                     {codes::kCode044, u"we"}, {codes::kCode098, u"you"}};

bool ownedWithBe(ClauseView& c, int i, int p, std::u16string_view there, bool negated) {
  if (classOf(c.codes(i)) != codes::kNounClass || !kit::hasSuffixCodes(c.codes(i)) ||
      IsQuestionEnd(State.SentenceEnd))
    return false;
  std::string_view tail = kit::tailAfter(c.codes(i), 3);
  const bool plural = tail.starts_with(codes::kPlural);
  if (plural) tail.remove_prefix(codes::kPlural.size());
  const bool future = there == u"there will be";
  if (!future && there != u"there was") return false;
  for (const OwnerOfBe& o : kOwnersOfBe) {
    if (tail != o.possessive) continue;
    const std::u16string noun = kit::withoutStars(c.en(i));
    if (noun.empty()) return false;
    const std::u16string_view have = future ? (negated ? u" will not have" : u" will have")
                                            : (negated ? u" did not have" : u" had");
    // A substance or a span is had without an article ("Vaxtım olmadı." I did not have time).
    const bool mass = c.flag(i, codes::kArticleFlagDigit) == codes::kMassNounDigit;
    const std::u16string thing = plural || mass ? noun : IndefiniteArticle(noun) + u" " + noun;
    c.setCodes(p, codes::kVarClass);
    c.mergeInto(i, p, std::u16string(o.pronoun) + std::u16string(have) + u" " + thing);
    return true;
  }
  return false;
}

}  // namespace

// "ol" with a subject that names no one: what happens or what there is. A question
// word or "something" before it makes the verb "happen" ("Nə oldu?" What happened?,
// "Nə isə oldu?" Did something happen?); a bare noun that no other subject precedes
// is what there is ("Dünən görüş oldu." There was a meeting yesterday, "Sabah iclas
// olmayacaq." There will be no meeting tomorrow).
void eventsWithBe(ClauseView& c) {
  static constexpr vrn::AzForm kHappen("baş ver");
  const int p = c.n();
  bool negated = false;
  const std::u16string_view there = existenceTense(c, p, negated);
  const int i = p - 1;
  if (there.empty() || i < 1 || c.commaAfter(i)) return;
  const std::string before = AzEnLowerCase(c.word(i));
  int first = i;
  while (first > 1 && c.codes(first - 1) == codes::kAttributeClass && !c.commaAfter(first - 1)) --first;
  // Another subject, or a genitive whose possessed noun the phrase assembly took in,
  // leaves "ol" its own reading.
  for (int j = 1; j < first; ++j)
    if (subjectCandidate(c, j) || lastCode(c.codes(j)) == codes::kGenitive) return;
  if (classOf(c.codes(i)) == codes::kPronounClass && c.codes(i).size() == 3 &&
      std::string_view(lists::kHappeningWordsText.view()).find("|" + before + "|") != std::string_view::npos) {
    vrn::TCommonTable& table = vrn::tblAzEnPolysemy;
    if (table.Locate(std::string(kHappen.view()))) putPolysemyEnglish(c, p, table);
    return;
  }
  const std::string w = c.word(i);
  if (ownedWithBe(c, i, p, there, negated)) return;
  if (c.codes(i) != codes::kNounClass && c.codes(i) != codes::kPluralNoun) return;
  if (c.flag(i, codes::kUnknownWordFlagDigit) == '1' || (i > 1 && !w.empty() && kit::isFormCapital(w[0])) ||
      !subjectCandidate(c, i))
    return;
  c.setCodes(p, codes::kVarClass);
  c.setEn(p, std::u16string(there));
  if (negated) c.setEn(first, u"no " + c.en(first));
  // "ola bilər" is no form the synthesis takes its noun after: the noun and its
  // attributes go into it ("There may be rain tomorrow.").
  if (there.starts_with(u"there may")) {
    std::u16string english(there);
    std::string words;
    for (int k = first; k <= i; ++k) {
      english += u" " + c.en(k);
      words += c.word(k) + " ";
      c.clear(k);
    }
    c.setEn(p, english);
    c.setWord(p, words + c.word(p));
    c.compact();
  }
}

// An infinitive in the dative right before a noun without a case says what the noun
// is for, after it in English: "danışmağa vaxtım yoxdur" I do not have time to talk,
// "oxumağa kitab" a book to read.
// The infinitive's own words before it go with it into the noun's English: a pronoun
// or a noun in a case, and a bare noun of a thing right before it ("Sizə kömək etmək
// imkanım yoxdur." I do not have an opportunity to help you; "Kitab oxumağa vaxtım
// yoxdur." I do not have time to read books). Returns the first slot taken.
int infinitivesOwnWords(ClauseView& c, int inf, std::u16string& deed) {
  static constexpr std::u16string_view kObjectForms[][2] = {
      {u"I", u"me"}, {u"he", u"him"}, {u"she", u"her"}, {u"we", u"us"}, {u"they", u"them"}, {u"you", u"you"}};
  std::u16string objects;
  int first = inf;
  int j = inf - 1;
  // A verb phrase ("kömək et" help, "zəng et" call) is the deed's verb: its noun goes
  // with it, the English is the phrase's.
  if (j >= 1 && !c.commaAfter(j) && c.codes(j) == codes::kNounClass && c.markIs(j, codes::kPolysemyMark)) {
    vrn::TCommonTable& table = vrn::tblAzEnPolysemy;
    if (table.Locate(AzEnLowerCase(c.stem(j)) + " " + AzEnLowerCase(c.stem(inf))) && table.FieldValue(2).empty()) {
      deed = kit::withoutStars(WidenView(table.FieldValue(6)));
      first = j--;
    }
  }
  for (; j >= 1 && !c.commaAfter(j); --j) {
    const std::string& cs = c.codes(j);
    std::u16string e = kit::withoutStars(c.en(j));
    if (classOf(cs) == codes::kPronounClass && kit::hasSuffixCodes(cs) && kit::lastCode(cs) != codes::kGenitive) {
      for (const auto& form : kObjectForms)
        if (e == form[0]) e = form[1];
      // "səninlə danışmaq" to speak with you.
      if (kit::lastCode(cs) == codes::kWith050 && !e.starts_with(u"with ")) e = u"with " + e;
    } else if (classOf(cs) == codes::kNounClass && kit::hasSuffixCodes(cs) && kit::lastCode(cs) != codes::kGenitive &&
               !kit::suffixCodesHoldAny(cs, codes::kOwnedNounCodes)) {
      if (!e.starts_with(u"the ") && !kit::isNameWord(c, j)) e = u"the " + e;
    } else if (cs == codes::kNounClass && j == inf - 1 && !kit::namesAPerson(c, j) && !kit::isNameWord(c, j)) {
      if (c.flag(j, codes::kArticleFlagDigit) != codes::kMassNounDigit) {
        std::string plural;
        EnPlural(NarrowView(e), cs, plural);
        if (!plural.empty()) e = WidenView(plural);
      }
    } else if (cs == codes::kPronounClass && j + 1 == first && first < inf && objects.starts_with(u"the ") &&
               (e == u"this" || e == u"that")) {
      // A demonstrative before the noun taken is its determiner ("bu kitabı" this book).
      objects = e + objects.substr(3);
      first = j;
      continue;
    } else {
      break;
    }
    objects = objects.empty() ? e : e + u" " + objects;
    first = j;
  }
  if (objects.empty()) return first;
  const std::size_t slot = deed.find(u"[4H]");
  if (slot != std::u16string::npos) deed.replace(slot, 4, objects);
  else deed += u" " + objects;
  return first;
}

void infinitivesForANoun(ClauseView& c) {
  // "Sizə kömək etmək imkanım yoxdur.": the plain infinitive before a noun of a chance,
  // a time, a wish or a need says what it is for, as the dative one does.
  const auto owned = [&](int n) {
    const std::string& cs = c.codes(n);
    if (kit::suffixCodesHoldAny(cs, codes::kOwnedNounCodes)) return true;
    const std::string_view last = kit::lastCode(cs);
    return cs.size() == 6 && (last == codes::kCase074 || last == codes::kGenitive) &&
           lists::HavingStarts.has(AzEnLowerCase(c.word(n + 1)));
  };
  const bool purposed = kit::walk(1, c.n() - 2, [&](int i) {
    if (c.codes(i) != codes::kInfinitiveForms[0] || c.commaAfter(i) || c.en(i).empty() || !isNoun(c, i + 1) ||
        !owned(i + 1) || c.commaAfter(i + 1) ||
        !lists::PurposeNouns.has(AzEnLowerCase(c.stem(i + 1))))
      return false;
    std::u16string deed = kit::withoutStars(c.en(i));
    const int first = infinitivesOwnWords(c, i, deed);
    c.setEn(i + 1, c.en(i + 1) + u" to " + deed);
    for (int j = first; j <= i; ++j) c.clear(j);
    return true;
  });
  if (purposed) c.compact();
  const bool joined = kit::walk(1, c.n() - 2, [&](int i) {
    if (c.codes(i) != codes::kVerbNoun036003 || c.commaAfter(i) || c.en(i).empty() || !isNoun(c, i + 1) ||
        !(kit::suffixCodesAllIn(c.codes(i + 1), codes::kNominativeTailCodes) ||
          (owned(i + 1) && lists::PurposeNouns.has(AzEnLowerCase(c.stem(i + 1))))) ||
        c.commaAfter(i + 1))
      return false;
    // A noun that makes a verb phrase with the verb after it is part of that verb, whose
    // complement the infinitive is ("köçməyə qərar verdi" decided to move).
    if (c.markIs(i + 1, codes::kPolysemyMark) && classOf(c.codes(i + 2)) == codes::kVerbClass &&
        vrn::tblAzEnPolysemy.Locate(AzEnLowerCase(c.stem(i + 1)) + " " + AzEnLowerCase(c.stem(i + 2))))
      return false;
    std::u16string deed = kit::withoutStars(c.en(i));
    // The words of a deed for a noun one has ("vaxtım yoxdur") go with it.
    const bool had = lists::PurposeNouns.has(AzEnLowerCase(c.stem(i + 1))) && owned(i + 1);
    const int first = had ? infinitivesOwnWords(c, i, deed) : i;
    c.setEn(i + 1, c.en(i + 1) + u" to " + deed);
    for (int j = first; j <= i; ++j) c.clear(j);
    return true;
  });
  if (joined) c.compact();
}

// The English possessive of a genitive personal pronoun ("bizim" our); empty for any
// other word.
std::u16string_view possessiveOfGenitivePronoun(const std::string& word) {
  struct Pair {
    std::string_view genitive;
    std::u16string_view possessive;
  };
  static constexpr Pair kPairs[] = {{words::kGenitiveI.view(), u"my "},   {words::kGenitiveYou.view(), u"your "},
                                    {words::kGenitiveWe.view(), u"our "}, {words::kGenitiveYouPlural.view(), u"your "},
                                    {words::kGenitiveThey.view(), u"their "}};
  const std::string w = AzEnLowerCase(word);
  for (const Pair& p : kPairs)
    if (w == p.genitive) return p.possessive;
  return {};
}

// "çoxu" after a plural noun in the genitive is "most of" them, the plural noun the
// subject ("Tələbələrin çoxu gəldi." Most of the students came; "Kitabların çoxu
// köhnədir." Most of the books are old); so are "hamısı" all of, "yarısı" half of,
// "əksəriyyəti" most of and "bəzisi"/"bəziləri" some of, also after a singular ("Pulun
// yarısı" half of the money), a noun with "my", "your", "our" ("Dostlarımın çoxu" most
// of my friends), and a noun that a genitive owns ("Universitetin tələbələrinin
// çoxu" most of the students of the university).
void mostOf(ClauseView& c) {
  struct Quantity {
    std::string_view word;
    std::u16string_view english;
    bool pluralOnly;
    bool object;  // the accusative: the quantity is the verb's object
  };
  static constexpr vrn::AzForm kMost("çoxu");
  static constexpr vrn::AzForm kMajority("əksəriyyəti");
  static constexpr vrn::AzForm kAll("hamısı");
  static constexpr vrn::AzForm kHalf("yarısı");
  static constexpr vrn::AzForm kSome("bəzisi");
  static constexpr vrn::AzForm kSomeOfThem("bəziləri");
  static constexpr vrn::AzForm kMostObject("çoxunu");
  static constexpr vrn::AzForm kMajorityObject("əksəriyyətini");
  static constexpr vrn::AzForm kAllObject("hamısını");
  static constexpr vrn::AzForm kHalfObject("yarısını");
  static constexpr vrn::AzForm kSomeObject("bəzisini");
  static constexpr vrn::AzForm kSomeOfThemObject("bəzilərini");
  static const Quantity kQuantities[] = {
      {kMost.view(), u"most of ", false, false},           {kMajority.view(), u"most of ", true, false},
      {kAll.view(), u"all of ", false, false},             {kHalf.view(), u"half of ", false, false},
      {kSome.view(), u"some of ", true, false},            {kSomeOfThem.view(), u"some of ", true, false},
      {kMostObject.view(), u"most of ", false, true},      {kMajorityObject.view(), u"most of ", true, true},
      {kAllObject.view(), u"all of ", false, true},        {kHalfObject.view(), u"half of ", false, true},
      {kSomeObject.view(), u"some of ", true, true},       {kSomeOfThemObject.view(), u"some of ", true, true}};
  struct Owner {
    std::string_view code;
    std::u16string_view english;
  };
  static constexpr Owner kOwners[] = {{codes::kCode086, u"my "}, {codes::kCode087, u"your "},
                                      {codes::kCode044, u"our "}, {codes::kCode098, u"your "}};
  // The third person's possessive with "onun" or "onların" before the noun.
  static constexpr vrn::AzForm kHisOrHers("onun");
  const bool joined = kit::walk(2, c.n() - 1, [&](int i) {
    const std::string q = AzEnLowerCase(c.word(i));
    const Quantity* quantity = nullptr;
    for (const Quantity& k : kQuantities)
      if (q == k.word) quantity = &k;
    const int g = i - 1;
    const std::string& codes = c.codes(g);
    if (quantity == nullptr || classOf(codes) != codes::kNounClass || codes.size() < 6 ||
        kit::lastCode(codes) != codes::kGenitive || c.commaAfter(g) || c.commaAfter(i))
      return false;
    // The noun's own codes between its class and the genitive: the plural, then one
    // possessive at most.
    std::string_view inner = kit::tailAfter(codes, 3);
    inner.remove_suffix(codes::kGenitive.size());
    const bool plural = inner.starts_with(codes::kPlural);
    if (plural) inner.remove_prefix(codes::kPlural.size());
    if (quantity->pluralOnly && !plural) return false;
    std::u16string determiner = u"the ";
    int owner = 0;
    int thirdPronoun = 0;
    if (!inner.empty()) {
      determiner.clear();
      for (const Owner& o : kOwners)
        if (inner == o.code) determiner = o.english;
      if (inner == codes::kCode053 && g > 1 && classOf(c.codes(g - 1)) == codes::kNounClass &&
          kit::lastCode(c.codes(g - 1)) == codes::kGenitive && !c.commaAfter(g - 1)) {
        // The owner bare ("the university's"), a name ("Ali's") or with its own
        // possessive ("my brother's").
        std::string_view ownersOwn = kit::tailAfter(c.codes(g - 1), 3);
        ownersOwn.remove_suffix(codes::kGenitive.size());
        const std::string ownerWord = c.word(g - 1);
        const bool ownerName = c.flag(g - 1, codes::kUnknownWordFlagDigit) == '1' || (!c.en(g - 1).empty() && c.en(g - 1)[0] >= u'A' && c.en(g - 1)[0] <= u'Z') ||
                               (!ownerWord.empty() && kit::isFormCapital(ownerWord[0]) && g - 1 > 1);
        std::u16string ownerLead = ownerName ? u"" : u"the ";
        if (!ownersOwn.empty()) {
          ownerLead.clear();
          for (const Owner& o : kOwners)
            if (ownersOwn == o.code) ownerLead = o.english;
        }
        if (ownerName || ownersOwn.empty() || !ownerLead.empty()) {
          owner = g - 1;
          determiner = ownerLead;
        }
      }
      // The third person's own ("Onun dostlarının hamısı" all his friends; "onların"
      // their), and with no pronoun before it "his" as any third person possessive.
      if (owner == 0 && inner == codes::kCode053) {
        const std::string before = g > 1 && !c.commaAfter(g - 1) ? AzEnLowerCase(c.word(g - 1)) : std::string();
        determiner = before == words::kGenitiveThey.view() ? u"their " : u"his ";
        if (before == kHisOrHers.view() || before == words::kGenitiveThey.view()) thirdPronoun = g - 1;
      }
      if (owner == 0 && determiner.empty()) return false;
    }
    // A genitive pronoun before the chain owns its first noun ("Bizim şəhərin evlərinin
    // yarısı" half of the houses of our city) or repeats the possessive ("Mənim
    // dostlarımın hamısı" all of my friends).
    const int first = owner > 0 ? owner : g;
    const std::u16string_view pronounOwner =
        first > 1 && !c.commaAfter(first - 1) ? possessiveOfGenitivePronoun(c.word(first - 1)) : u"";
    bool pronounTaken = false;
    if (!pronounOwner.empty()) {
      const std::string_view firstOwn = owner > 0 ? std::string_view(kit::tailAfter(c.codes(owner), 3)) : inner;
      if (owner > 0 && firstOwn == codes::kGenitive && determiner == u"the ") {
        determiner = pronounOwner;
        pronounTaken = true;
      } else if (owner == 0 && !inner.empty() && determiner == pronounOwner) {
        pronounTaken = true;
      }
    }
    const std::string w = c.word(g);
    const bool name = inner.empty() && (c.flag(g, codes::kUnknownWordFlagDigit) == '1' ||
                                        (!w.empty() && kit::isFormCapital(w[0]) && i > 2));
    // The owner goes before the noun with "'s", so that the English plural of the
    // phrase's last word is the noun's ("most of the university's students").
    if (owner > 0) determiner += c.en(owner) + (c.en(owner).ends_with(u's') ? u"' " : u"'s ");
    // "all" goes straight before a possessive ("all my friends", "all his books").
    std::u16string_view lead = quantity->english;
    if (lead == u"all of " && !name)
      for (const std::u16string_view possessive : {u"my ", u"your ", u"our ", u"his ", u"her ", u"their "})
        if (determiner.starts_with(possessive)) lead = u"all ";
    std::u16string english = u"-(the) " + std::u16string(lead) + (name ? u"" : determiner) + c.en(g);
    if (owner > 0) {
      c.setWord(g, c.word(owner) + " " + w + " " + c.word(i));
      c.clear(owner);
    } else {
      c.setWord(g, w + " " + c.word(i));
    }
    if (pronounTaken) {
      c.setWord(g, c.word(first - 1) + " " + c.word(g));
      c.clear(first - 1);
    }
    if (thirdPronoun > 0) {
      c.setWord(g, c.word(thirdPronoun) + " " + c.word(g));
      c.clear(thirdPronoun);
    }
    c.setCodes(g, std::string(plural ? codes::kPluralNoun : codes::kNounClass) +
                      (quantity->object ? std::string(codes::kCase074) : std::string()));
    c.setEn(g, english);
    // The dictionary's own plural ("children") stands for the whole English.
    std::string& listed = c.arrays().presForms.at(g);
    if (plural && !listed.empty())
      listed = NarrowView(u"-(the) " + std::u16string(lead) + (name ? u"" : determiner)) + listed;
    if (!plural) listed.clear();
    c.clear(i);
    return true;
  });
  if (joined) c.compact();
}

// "borc" of a person with "var" and the one owed in the dative: the owner owes him the
// sum before the debt ("Dostuma yüz iyirmi manat borcum var." I owe my friend one hundred
// and twenty manats; "var idi" owed, "yoxdur" does not owe).
void oweADebt(ClauseView& c) {
  const int n = c.n();
  if (n < 4 || !c.codes(n).starts_with(codes::kVarClass)) return;
  const std::u16string& there = c.en(n);
  const bool past = there == u"there was" || there == u"there were";
  if (!past && there != u"there is" && there != u"there are") return;
  const int debt = n - 1;
  if (!lists::DebtStem.has(AzEnLowerCase(c.stem(debt))) || classOf(c.codes(debt)) != codes::kNounClass) return;
  struct Owner {
    std::string_view code;
    std::u16string_view subject;
    bool third;
  };
  static constexpr Owner kOwners[] = {{codes::kCode086, u"I", false}, {codes::kCode087, u"you", false},
                                      {codes::kCode044, u"we", false}, {codes::kCode098, u"you", false},
                                      {codes::kCode053, u"he", true}};
  const Owner* owner = nullptr;
  for (const Owner& o : kOwners)
    if (lastCode(c.codes(debt)) == o.code) owner = &o;
  if (owner == nullptr) return;
  const int sum = debt - 1;
  const int owed = sum - 1;
  if (owed < 1 || classOf(c.codes(sum)) != codes::kNounClass || lastCode(c.codes(owed)) != codes::kCase003 ||
      c.commaAfter(owed) || c.commaAfter(sum))
    return;
  std::u16string one = c.en(owed);
  if (classOf(c.codes(owed)) == codes::kNounClass) {
    std::u16string determiner = u"the ";
    for (const codes::PossessiveDeterminer& d : codes::kPossessiveDeterminers)
      if (kit::hasSuffixCode(c.codes(owed), d.code)) determiner = std::u16string(d.english) + u" ";
    if (!one.empty() && one[0] >= u'A' && one[0] <= u'Z') determiner.clear();
    one = determiner + one;
  } else if (classOf(c.codes(owed)) != codes::kPronounClass) {
    return;
  }
  const std::u16string verb = past ? u"owed" : (owner->third ? u"owes" : u"owe");
  c.setEn(sum, std::u16string(owner->subject) + u" " + verb + u" " + one + u" " + kit::withoutStars(c.en(sum)));
  c.setCodes(sum, codes::kNounClass);
  c.clear(owed);
  c.clear(debt);
  c.clear(n);
  c.compact();
}

}  // namespace azen::passes
