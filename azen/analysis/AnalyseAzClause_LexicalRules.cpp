// Lexical rules: emphasis particles, time qualifiers, ages, "named after", the
// locative pronoun, degrees of comparison and a few code rewrites.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"

#include <array>

using namespace azen;
using azen::passes::ClauseView;

namespace {

using kit::classOf;
using kit::MarkAfterReading;

const std::u16string kInOnAt = u"-in/on/at ";

// English a qualifier gets whatever its dictionary says.
struct FixedQualifier {
  const lists::WordList* words;
  std::u16string_view english;
};
const FixedQualifier kFixedQualifiers[] = {
    {&lists::LastQualifier, u"last"},
    {&lists::EveryQualifier, u"every"},
    {&lists::NextQualifiers, u"next"},
    {&lists::ThisQualifier, u"this"},
};

// The possessive of a personal pronoun's English; any other English stays.
struct Possessive {
  std::u16string_view pronoun, possessive;
};
constexpr Possessive kPossessives[] = {
    {u"I", u"my"}, {u"you", u"your"}, {u"he/she/it", u"his/her/its"}, {u"he", u"his"},
    {u"we", u"our"}, {u"they", u"their"},
};
std::u16string possessiveOf(const std::u16string& english) {
  for (const Possessive& p : kPossessives)
    if (english == p.pronoun) return std::u16string(p.possessive);
  return english;
}

bool wordIs(const ClauseView& c, int i, const lists::WordList& list) {
  return list.has(c.word(i));
}
std::u16string withBlank(const std::u16string& a, const std::u16string& b) { return a + u" " + b; }

// A weekday of one slot, the two-word names among them ("bazar günü", "cümə axşamı").
bool weekdayAt(const ClauseView& c, int i) {
  if (c.codes(i) != codes::kNounClass) return false;
  for (std::u16string_view day :
       {u"Monday", u"Tuesday", u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"})
    if (c.en(i) == day) return true;
  return false;
}

// The English weekday a name of the "|name=English|" weekday table gives, empty for
// any other word.
std::u16string weekdayNamed(const std::string& word) {
  const std::string_view table = lists::kWeekdayNamesText.view();
  const std::string probe = "|" + word + "=";
  const std::size_t at = table.find(probe);
  if (at == std::string_view::npos) return {};
  const std::size_t from = at + probe.size();
  return AzEnInternalToWide(std::string(table.substr(from, table.find('|', from) - from)));
}

}  // namespace

void azen::passes::particleAfter070(ClauseView& c) {
  const bool cleared = kit::walk(1, c.n() - 1, [&](int i) {
    const std::string& cs = c.codes(i);
    const std::string_view lastSix = std::string_view(cs).substr(cs.size() > 6 ? cs.size() - 6 : 0);
    if (!kit::holds(lastSix, codes::kCode070) || !wordIs(c, i + 1, lists::EmphasisParticles))
      return false;
    c.appendCode(i, codes::kCode015);
    c.setSuffixCodes(i, c.suffixCodes(i) + std::string(codes::kCode015));
    c.clear(i + 1);
    return true;
  });
  if (cleared) c.compact();
}

namespace {

// Whether the word at i and the verb after it make a verb phrase ("qar yağ" snow).
bool startsVerbPhrase(const ClauseView& c, int i) {
  return c.markIs(i, codes::kPolysemyMark) && classOf(c.codes(i + 1)) == codes::kVerbClass &&
         vrn::tblAzEnPolysemy.Locate(AzEnLowerCase(c.stem(i)) + " " + AzEnLowerCase(c.stem(i + 1)));
}

// The clause closes with "var" or "yox" (also "var idi"), which a time word before it
// qualifies as it does a verb ("Bu həftə mənim çox işim var." this week).
bool closesWithExistence(const ClauseView& c) {
  const std::string last = kit::withoutExistencePast(AzEnLowerCase(c.word(c.n())));
  return lists::ExistencePredicates.has(last) || lists::AbsencePredicates.has(last);
}

// The time opens the clause and a noun without a case follows it, then (after words of
// degree) an attribute, an adverb or a place with the copula: the noun is the subject
// and the time its adverbial ("Bu ay kirayə çox bahadır." The rent is very expensive this
// month; "Keçən il qış soyuq idi." The winter was cold last year). A noun predicate
// ("Bu ay may ayıdır.") leaves the time as it is.
bool timeBeforeSubjectAndPredicate(const ClauseView& c, int i) {
  if (!(i == 1 || c.commaAfter(i - 1)) || c.commaAfter(i)) return false;
  const int subject = i + 1;
  const std::string& noun = c.codes(subject);
  if (classOf(noun) != codes::kNounClass || (noun != codes::kNounClass && !kit::suffixCodesAllIn(noun, codes::kNominativeTailCodes)) ||
      c.commaAfter(subject) || lists::TimeOfDayNouns.has(AzEnLowerCase(c.word(subject))))
    return false;
  const int n = c.n();
  int p = subject + 1;
  while (p < n && c.codes(p) == codes::kAdverbClass && !c.commaAfter(p)) ++p;
  if (p != n) return false;
  const std::string& predicate = c.codes(n);
  const std::string_view cls = classOf(predicate);
  // A verb that takes no object has the noun as its subject too ("Bu səhər avtobus
  // gecikdi." The bus was late this morning).
  if (cls == codes::kVerbClass)
    return predicate.size() > 3 && c.flag(n, codes::kObjectFlagDigit) == '0' && !startsVerbPhrase(c, subject) &&
           !kit::namesAPerson(c, subject);
  return (cls == codes::kAttributeClass || cls == codes::kAdverbClass) && predicate.size() >= 6 &&
         predicate.substr(3, 3) == codes::kPredicateForm;
}

}  // namespace

namespace {

// "keçən" or "gələn" before a period in a case is "last" or "next", not a relative
// clause ("the year which passes"): the period keeps its case, which says the rest
// ("keçən ildən bəri" since last year, "gələn ayın sonunda" at the end of next month).
void qualifiedPeriodsInACase(ClauseView& c) {
  bool cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    const std::string qualifier = AzEnLowerCase(c.word(i));
    const bool last = lists::LastQualifier.has(qualifier);
    if ((!last && !lists::NextQualifiers.has(qualifier)) || c.commaAfter(i)) continue;
    const int j = i + 1;
    if (classOf(c.codes(j)) != codes::kNounClass || !kit::hasSuffixCodes(c.codes(j)) ||
        !lists::QualifiedPeriodStems.has(AzEnLowerCase(c.stem(j))))
      continue;
    c.setEn(j, std::u16string(last ? u"last " : u"next ") + kit::withoutStars(c.en(j)));
    c.setWord(j, c.word(i) + " " + c.word(j));
    // "last" and "next" take the place of its case's "the".
    passes::setFlagDigit(c, j, codes::kArticleFlagDigit, codes::kKindArticleDigit);
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

}  // namespace

void azen::passes::timeQualifiers(ClauseView& c) {
  qualifiedPeriodsInACase(c);
  kit::walk(1, c.n(), [&](int i) {
    const std::string qualifier = AzEnLowerCase(c.word(i));
    if (!lists::TimeQualifierWords.has(qualifier)) return false;
    // A weekday of two words is one slot ("keçən bazar günü" last Sunday, "gələn cümə
    // axşamı" next Thursday), not a relative clause on "the Sunday".
    if (!lists::TimeUnitWords.has(AzEnLowerCase(c.word(i + 1))) && !(i < c.n() && weekdayAt(c, i + 1)))
      return false;
    bool fixed = false;
    for (const FixedQualifier& q : kFixedQualifiers)
      if (q.words->has(qualifier)) {
        c.setEn(i, q.english);
        fixed = true;
      }
    // A weekday with its day word apart ("keçən şənbə günü" last Saturday): the day word
    // joins, and "bazar" there is Sunday, not the market.
    const std::u16string day = fixed && i + 2 <= c.n() && lists::DayWordOfWeekday.has(AzEnLowerCase(c.word(i + 2)))
                                   ? weekdayNamed(AzEnLowerCase(c.word(i + 1)))
                                   : std::u16string();
    c.mergeInto(i, i + 1, withBlank(c.en(i), day.empty() ? c.en(i + 1) : day));
    if (!day.empty()) c.mergeInto(i + 1, i, c.en(i));
    // Without a case before a finite verb, with no bare noun between that the
    // article rules would read, the phrase is the verb's time adverbial, not its
    // subject: "Hər gün gəlir." "He comes every day." A bare noun that makes a verb
    // phrase with the verb is part of the verb ("bütün gün qar yağdı" it snowed all day).
    bool bareNounAfter = false;
    // A time of day is a time too ("bu axşam, ya da sabah səhər görüşərik").
    for (int k = i + 1; k < c.n(); ++k)
      bareNounAfter = bareNounAfter || (c.codes(k) == codes::kNounClass && !startsVerbPhrase(c, k) &&
                                        !lists::TimeOfDayNouns.has(AzEnLowerCase(c.word(k))));
    if (c.codes(i) == codes::kNounClass &&
        (classOf(c.codes(c.n())) == codes::kVerbClass || closesWithExistence(c)) && !bareNounAfter)
      c.setCodes(i, codes::kAdverbClass);
    if (c.codes(i) == codes::kNounClass && timeBeforeSubjectAndPredicate(c, i)) c.setCodes(i, codes::kAdverbClass);
    return true;
  });
}

namespace {

// The rules of ages at slot i, in order; each sees what the ones before left.
void agePronoun(ClauseView& c, int i) {
  if (classOf(c.codes(i)) != codes::kPronounClass || !wordIs(c, i + 1, lists::AgeWordsAfterPronoun))
    return;
  std::u16string pronoun = c.en(i);
  if (c.codes(i) == codes::kPronounClass) pronoun = possessiveOf(pronoun);
  c.setEn(i + 1, kInOnAt + pronoun + u" age");
  c.clear(i);
  c.compact();
}

// "onun yaşında" at his age: the genitive pronoun's English is made its possessive,
// as for the pronoun before "yaşda"; the possessive is then in the English, so the
// age word loses its "053" (the owner rules would put a second "his" before it). As
// the predicate ("Mən sənin yaşında idim.") it is "I was your age", elsewhere "at his
// age", where the case row's "in/on/at" gives way to the marker.
void ageGenitivePronoun(ClauseView& c, int i) {
  if (kit::firstN(c.codes(i), 6) != codes::kGenitivePronoun || !wordIs(c, i + 1, lists::AgeWords))
    return;
  const std::string& age = c.codes(i + 1);
  const bool predicate = kit::holds(kit::tailAfter(age, 3), codes::kPredicateForm);
  if (kit::tailAfter(age, 3).starts_with(codes::kCode053))
    c.setCodes(i + 1, std::string(kit::headOf(age, 3)) + std::string(kit::tailAfter(age, 6)));
  c.setEn(i + 1, kInOnAt + (predicate ? u"" : u"at ") + possessiveOf(c.en(i)) + u" age");
  c.clear(i);
  c.compact();
}

void ageWithBeVerb(ClauseView& c, int i) {
  if (c.codes(i) != codes::kNumberClass || !wordIs(c, i + 1, lists::AgeWords) ||
      !wordIs(c, i + 2, lists::BeVerbStart))
    return;
  const bool attributive = wordIs(c, i + 2, lists::AttributiveBeForm);
  c.mergeInto(i + 1, i + 2, attributive ? u"years old" : u"be* # years old");
}

void ageBound(ClauseView& c, int i) {
  if (c.codes(i) != codes::kNumberClass || !wordIs(c, i + 1, lists::AgeFromWords) ||
      !wordIs(c, i + 2, lists::AgeBoundWords) || !wordIs(c, i + 3, lists::BeVerbStart))
    return;
  const std::u16string english = c.en(i + 3) + u" " + c.en(i + 2) + u" the age of " + c.en(i);
  c.setWord(i + 3, c.word(i) + " " + c.word(i + 1) + " " + c.word(i + 2) + " " + c.word(i + 3));
  c.setEn(i + 3, english);
  for (int k = i; k <= i + 2; ++k) c.clear(k);
  c.compact();
}

void agePredicate(ClauseView& c, int i) {
  if (c.codes(i) != codes::kNumberClass || !wordIs(c, i + 1, lists::AgePredicateWords)) return;
  c.setEn(i + 1, u"be* # years old");
  c.setCodes(i + 1, codes::kAgePredicate);
}

// The age in the past, with the copula written apart ("iyirmi yaşında idi" was twenty
// years old): the copula pass has joined "idi" to the age word as its predicate codes.
// "was" or "were" by the person it names, written whole as the owner's age is.
void agePast(ClauseView& c, int i) {
  if (c.codes(i) != codes::kNumberClass || !wordIs(c, i + 1, lists::AgeWords)) return;
  const std::string& ageCodes = c.codes(i + 1);
  if (classOf(ageCodes) != codes::kNounClass) return;
  std::string_view tail = kit::tailAfter(ageCodes, 3);
  if (tail.starts_with(codes::kPlural)) tail.remove_prefix(codes::kPlural.size());
  if (!tail.starts_with(codes::kAgeLocativePredicate)) return;
  tail.remove_prefix(codes::kAgeLocativePredicate.size());
  const bool negated = tail.starts_with(codes::kCode037);
  if (negated) tail.remove_prefix(codes::kCode037.size());
  if (!tail.starts_with(codes::kSimplePast)) return;
  tail.remove_prefix(codes::kSimplePast.size());
  if (!tail.empty() && tail != codes::kPlural && !kit::inList(codes::kVerbPersonCodes, tail)) return;
  const bool was = tail.empty() || tail == codes::kPersonI;
  c.setEn(i + 1, std::u16string(was ? u"was" : u"were") + (negated ? u" not" : u"") + u" # years old");
  c.setCodes(i + 1, codes::kAgePredicate);
  c.clearMark(i + 1);
}

void earlyAge(ClauseView& c, int i) {
  if (!wordIs(c, i, lists::EarlyAgeWords)) return;
  const std::string next = c.word(i + 1);
  if (!lists::AgeStem.has(next) || !next.ends_with(lists::EncliticParticleA.entry())) return;
  c.mergeInto(i, i + 1, kInOnAt + u"at an early age");
}

// "on yaşlı" ten-year-old, the attribute: before a bare singular noun it brings the
// noun's "a" ("On yaşlı uşaq kitab oxuyur." A ten-year-old child reads a book).
void agedNumber(ClauseView& c, int i) {
  if (c.codes(i) != codes::kNumberClass || !wordIs(c, i + 1, lists::AgedWord)) return;
  const bool bareNext = c.codes(i + 2) == codes::kNounClass || c.codes(i + 2) == codes::kNounPredicate;
  const std::u16string aged = c.en(i) + u"-year-old";
  c.mergeInto(i, i + 1, (bareNext ? passes::IndefiniteArticle(aged) + u" " : std::u16string(u"-(the) ")) + aged);
}

// "otuz yaşında olan müəllim" the thirty-year-old teacher: the number, the age and the
// participle are one attribute of the noun after them, which they make definite.
void agedParticiple(ClauseView& c, int i) {
  if (c.codes(i) != codes::kNumberClass || c.commaAfter(i)) return;
  // The two words in their slots, or already one ("yaşında olan").
  const std::string joined = std::string(lists::AtAgeWord.entry()) + " " + std::string(lists::BeingParticipleWord.entry());
  int a = i + 1;
  if (AzEnLowerCase(c.word(a)) != joined) {
    if (AzEnLowerCase(c.word(a)) != lists::AtAgeWord.entry() || c.commaAfter(a) ||
        AzEnLowerCase(c.word(a + 1)) != lists::BeingParticipleWord.entry())
      return;
    ++a;
  }
  if (a + 1 > c.n() || c.commaAfter(a) || kit::classOf(c.codes(a + 1)) != codes::kNounClass) return;
  const bool bareNext = c.codes(a + 1) == codes::kNounClass || c.codes(a + 1) == codes::kNounPredicate;
  const std::u16string aged = c.en(i) + u"-year-old";
  std::string words = c.word(i);
  for (int j = i + 1; j <= a; ++j) words += " " + c.word(j);
  c.setCodes(a, codes::kAttributeClass);
  c.setSuffixCodes(a, {});
  c.setWord(a, words);
  c.setEn(a, (bareNext ? std::u16string(u"the ") : std::u16string(u"-(the) ")) + aged);
  c.clearMark(a);
  for (int j = i; j < a; ++j) c.clear(j);
  c.compact();
}

// The person ending a possessive of "yaş" gives the predicate ("yaşım" I am ...).
std::string_view personOfPossessive(std::string_view possessive) {
  struct Person {
    std::string_view possessive, person;
  };
  static constexpr Person kPersons[] = {{codes::kCode086, codes::kPersonI}, {codes::kCode087, codes::kPersonYou},
                                        {codes::kCode044, codes::kPersonWe}, {codes::kCode098, codes::kPersonYouPlural}};
  for (const Person& p : kPersons)
    if (p.possessive == possessive) return p.person;
  return {};
}

// "Mənim otuz yaşım var" I am thirty years old, "Sənin neçə yaşın var?" and "Sən neçə
// yaşındasan?" How old are you?: the owner of the age is the subject of "be", the
// genitive before it the subject in the nominative.
void ageOfOwner(ClauseView& c, int i) {
  const bool howMany = lists::HowManyWord.has(AzEnLowerCase(c.word(i)));
  if ((c.codes(i) != codes::kNumberClass && !howMany) || i + 1 > c.n() || !lists::AgeStem.has(c.word(i + 1)))
    return;
  const std::string& ageCodes = c.codes(i + 1);
  std::string person;
  int last = i + 1;
  if (i + 2 == c.n() && lists::ExistencePredicates.has(AzEnLowerCase(c.word(i + 2))) &&
      classOf(ageCodes) == codes::kNounClass) {
    // Before "var" the -ın of "yaşın" is "your" and the -ı of "yaşı" "his", never the
    // genitive or the object.
    std::string_view possessive = kit::tailAfter(ageCodes, 3);
    if (possessive == codes::kGenitive) possessive = codes::kCode087;
    if (possessive == codes::kCase074) possessive = codes::kCode053;
    if (possessive != codes::kCode053 && personOfPossessive(possessive).empty()) return;
    person = personOfPossessive(possessive);
    last = i + 2;
  } else if (howMany && i + 1 == c.n() && lists::AgePredicateWords.has(c.word(i + 1))) {
    const std::string_view tail = kit::lastCode(ageCodes);
    if (kit::inList(codes::kVerbPersonCodes, tail) || tail == codes::kPlural) person = tail;
  } else {
    return;
  }
  // The owner in the genitive, before the words of the number ("qırx iki").
  int g = i - 1;
  while (g > 1 && c.codes(g) == codes::kNumberClass && !c.commaAfter(g)) --g;
  bool pluralOwner = false;
  if (g >= 1 && !c.commaAfter(g) && kit::lastCode(c.codes(g)) == codes::kGenitive) {
    const std::string owner = c.codes(g);
    c.setCodes(g, owner.substr(0, owner.size() - codes::kGenitive.size()));
    pluralOwner = kit::tailAfter(c.codes(g), 3) == codes::kPlural;
  }
  if (howMany) {
    c.setEn(i + 1, u"how old");
    c.setCodes(i + 1, std::string(codes::kAdverbClass) + std::string(codes::kPredicateForm) + person);
    c.clear(i);
  } else {
    // The person of "be" is the owner's: "am" of "yaşım", "is" of a singular third person.
    const std::u16string be = person == codes::kPersonI                 ? u"am"
                              : person.empty() && !pluralOwner ? u"is"
                                                                : u"are";
    c.setEn(i + 1, be + u" # years old");
    c.setCodes(i + 1, codes::kAgePredicate);
  }
  c.clearMark(i + 1);
  c.setWord(i + 1, c.word(i + 1) + (last > i + 1 ? " " + c.word(last) : ""));
  if (last > i + 1) c.clear(last);
  c.compact();
}

}  // namespace

namespace {

// The words of a number before an age word are one number ("qırx iki yaşındadır" is
// forty-two years old): the number passes that join them come later, and the age
// rules take only the number right before the age word. A ten and a unit are written
// with a hyphen. Returns the slot of the joined number.
int ageNumberJoined(ClauseView& c, int i) {
  if (c.codes(i) != codes::kNumberClass || !lists::AgeStem.has(c.word(i + 1))) return i;
  while (i > 1 && c.codes(i - 1) == codes::kNumberClass && !c.commaAfter(i - 1) &&
         kit::decimalOrMinusOne(c.word(i - 1)) < 0 && kit::decimalOrMinusOne(c.word(i)) < 0) {
    const std::u16string& tens = c.en(i - 1);
    const bool hyphen = tens.ends_with(u"ty") && c.en(i).find(u' ') == std::u16string::npos;
    c.mergeInto(i - 1, i, tens + (hyphen ? u"-" : u" ") + c.en(i));
    --i;
  }
  return i;
}

}  // namespace

void azen::passes::ages(ClauseView& c) {
  constexpr std::array<void (*)(ClauseView&, int), 10> kRules = {ageOfOwner, agePronoun,   ageGenitivePronoun,
                                                                 ageWithBeVerb, ageBound, agedParticiple,
                                                                 agePredicate, agePast, earlyAge, agedNumber};
  kit::walk(1, c.n(), [&](int i) {
    i = ageNumberJoined(c, i);
    for (const auto rule : kRules) rule(c, i);
    return false;
  });
}

void azen::passes::namedAfter(ClauseView& c) {
  // Every hit removes two slots, so a clause of n words needs at most n walks.
  kit::untilStable(c.n() + 1, [&] {
    for (int i = 2; i <= c.n() - 1; ++i) {
      if (AzEnLowerCase(c.word(i)) != lists::NamedWord.entry()) continue;
      const std::string before = c.word(i - 1);
      const bool name = (!before.empty() && kit::isFormCapital(before[0])) ||
                        (c.flag(i - 1, 2) == '1' && classOf(c.codes(i + 1)) == codes::kNounClass);
      if (!name) continue;
      // A name of several words ("Nizami Gəncəvi adına"): the capitalised names before it.
      int from = i - 1;
      while (from > 1 && c.codes(from - 1) == codes::kNounClass && c.punct(from - 1).empty() &&
             kit::isFormCapital(c.word(from - 1)[0]) && kit::isNameWord(c, from - 1))
        --from;
      std::u16string named;
      for (int j = from; j < i; ++j) named += (named.empty() ? u"" : u" ") + c.en(j);
      c.setEn(i + 1, c.en(i + 1) + u" named after " + named);
      for (int j = from; j <= i; ++j) c.clear(j);
      c.compact();
      return true;
    }
    return false;
  });
}

namespace {

// A person or a personal pronoun in the locative before a verb of staying is the host:
// "with" ("Bu gecə bizdə qal." Stay with us tonight; "Mən dostumda qaldım." I stayed
// with my friend). The locative becomes the comitative's code; adverbs may stand between.
void hostInTheLocative(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    const std::string& cs = c.codes(i);
    if (cs.size() < 6 || kit::lastCode(cs) != codes::kCase079 || c.commaAfter(i)) continue;
    const bool pronoun = classOf(cs) == codes::kPronounClass && !c.en(i).empty() &&
                         c.en(i).find(u' ') == std::u16string::npos;
    const char personDigit = c.flag2(i, codes::kPersonFlag2Digit);
    const bool person = classOf(cs) == codes::kNounClass && (personDigit == '1' || personDigit == '2');
    if (!pronoun && !person) continue;
    int v = i + 1;
    // A count of time and the guest word may stand between ("bizdə bir həftə qonaq
    // oldular" stayed with us for a week).
    while (v < c.n() && !c.commaAfter(v) &&
           (classOf(c.codes(v)) == codes::kAdverbClass || c.codes(v) == codes::kNumberClass ||
            (c.codes(v) == codes::kNounClass && (lists::TimeSpanUnits.has(AzEnLowerCase(c.word(v))) ||
                                                 lists::GuestWord.has(AzEnLowerCase(c.word(v)))))))
      ++v;
    const bool guest = v > i + 1 && lists::GuestWord.has(AzEnLowerCase(c.word(v - 1))) &&
                       lists::BeVerbStem.has(AzEnLowerCase(c.stem(v)));
    if (classOf(c.codes(v)) != codes::kVerbClass || (!guest && !lists::StayVerbStems.has(AzEnLowerCase(c.stem(v)))))
      continue;
    if (pronoun) {
      // The pronoun is said whole here, an adverbial that follows the verb in an order
      // too ("Bu gecə bizdə qal." Stay with us tonight).
      c.setEn(i, u"with " + passes::objectPronoun(c.en(i)));
      c.setCodes(i, codes::kAdverbClass);
      c.setSuffixCodes(i, {});
      continue;
    }
    c.setCodes(i, cs.substr(0, cs.size() - 3) + std::string(codes::kWith050));
    c.setSuffixCodes(i, std::string(kit::tailAfter(c.codes(i), 3)));
  }
}

// The goal of a verb of motion in an "if" clause, which the synthesis of the main
// clause's goals does not reach: "Bakıya gəlsən, ..." If you come to Baku, ...; "evə"
// is "home", the goals said without an article take "to" alone.
bool conditionalForm(std::string_view verb) {
  for (std::size_t at = 3; at + 3 <= verb.size(); at += 3)
    if (verb.substr(at, 3) == codes::kConditional) return true;
  return false;
}

void goalOfConditionalMotion(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    const std::string& verb = c.codes(i + 1);
    if (c.codes(i) != std::string(codes::kNounClass) + std::string(codes::kCase003) || c.commaAfter(i) ||
        classOf(verb) != codes::kVerbClass || !conditionalForm(verb) ||
        !kit::holds(words::kMotionVerbStems.view(), " " + AzEnLowerCase(c.stem(i + 1)) + " ") || c.en(i).empty())
      continue;
    const std::string stem = AzEnLowerCase(c.stem(i));
    const std::u16string& en = c.en(i);
    const bool name = en[0] >= u'A' && en[0] <= u'Z';
    if (stem == words::kGoalHomeWord.view()) c.setEn(i, u"home");
    else if (name || kit::holds(words::kGoalBareWords.view(), " " + stem + " ")) c.setEn(i, u"to " + en);
    else c.setEn(i, u"to the " + en);
    c.setCodes(i, codes::kAdverbClass);
  }
}

// A person's household with "-gil", which the look-up does not read: the owner's
// possessive and the person, "'s", and the case's preposition ("Biz nənəmgilə getdik."
// We went to my grandmother's; "əmimgildə" at my uncle's, "dayımgildən" from my
// uncle's).
void households(ClauseView& c) {
  static constexpr vrn::AzForm kDative(" ə a ");
  static constexpr vrn::AzForm kLocative(" də da ");
  static constexpr vrn::AzForm kAblative(" dən dan ");
  // Before a verb: a household that is the predicate keeps its word for the copula.
  for (int i = 1; i < c.n(); ++i) {
    // A first name with "-gil" may be read as a name the look-up guessed ("Rəşadgilə").
    const bool capital = !c.word(i).empty() && kit::isFormCapital(c.word(i)[0]);
    if ((c.flags(i) != codes::kUnknownWordFlags && !capital) || classOf(c.codes(i + 1)) != codes::kVerbClass) continue;
    const std::string w = AzEnLowerCase(c.word(i));
    const std::string_view gil = lists::kHouseholdSuffixText.view();
    const std::size_t at = w.rfind(gil);
    if (at == std::string::npos || at < 3) continue;
    const std::string head = w.substr(0, at);
    const std::string tail = w.substr(at + gil.size());
    std::u16string preposition;
    if (tail.empty()) preposition = u"";
    else if (kit::holds(kDative.view(), " " + tail + " ")) preposition = u"to ";
    else if (kit::holds(kLocative.view(), " " + tail + " ")) preposition = u"at ";
    else if (kit::holds(kAblative.view(), " " + tail + " ")) preposition = u"from ";
    else continue;
    const kit::WordReading r = kit::probeWord(head, c.dictIndex(i));
    // A name the look-up does not list is said as written ("Rəşadgilə" to Rashad's).
    if (capital && !r.found() && head.size() >= 3) {
      const std::string name = c.word(i).substr(0, at);
      c.setEn(i, preposition + WidenView(Transliterate(name)) + u"'s");
      c.setCodes(i, codes::kAdverbClass);
      c.setFlags(i, std::string(codes::kUnknownWordFlags.size(), '0'));
      continue;
    }
    if (!r.found() || r.stemClass.substr(0, 3) != codes::kNounClass || r.english.empty()) continue;
    // A name's household: "Rəşadgilə" to Rashad's, "Rəşadgildə" at Rashad's.
    if (capital && head.size() == r.stem.size() && r.english[0] >= u'A' && r.english[0] <= u'Z') {
      c.setEn(i, preposition + kit::withoutStars(r.english) + u"'s");
      c.setCodes(i, codes::kAdverbClass);
      c.setFlags(i, std::string(codes::kUnknownWordFlags.size(), '0'));
      continue;
    }
    if (capital && c.flags(i) != codes::kUnknownWordFlags) continue;
    const std::string own = kit::parseSuffixes(std::string_view(head).substr(r.stem.size()), r.stemClass);
    std::u16string determiner;
    for (const codes::PossessiveDeterminer& d : codes::kPossessiveDeterminers)
      if (own == d.code) determiner = std::u16string(d.english) + u" ";
    if (determiner.empty()) continue;
    c.setEn(i, preposition + determiner + kit::withoutStars(r.english) + u"'s");
    c.setCodes(i, codes::kAdverbClass);
    c.setFlags(i, std::string(codes::kUnknownWordFlags.size(), '0'));
  }
}

}  // namespace

void azen::passes::locativePronoun(ClauseView& c) {
  households(c);
  hostInTheLocative(c);
  goalOfConditionalMotion(c);
  kit::walk(1, c.n() - 1, [&](int i) {
    if (c.flag(i, 2) != '1' || c.codes(i) != codes::kNounClass ||
        c.codes(i + 1) != codes::kLocativePronoun)
      return false;
    c.setCodes(i + 1, codes::kNounPredicate);
    if (wordIs(c, i + 1, lists::AtUsBeginning)) c.setEn(i + 1, u"he/she/it mub is/are at us");
    return true;
  });
}

namespace {
// Flag digit 9 of a degree word: "1" the comparative, "2" the superlative, "3" "very".
constexpr char kVeryDegree = '3';
}  // namespace

namespace {
// An adverb after "daha" or "ən" that is an adjective too ("yaxşı" well, good) is the
// adjective unless a verb follows it: "ən yaxşı dostum" my best friend, "daha
// yaxşıdır" is better; "daha yaxşı oxuyur" reads better stays the adverb.
void adjectiveAfterDegree(ClauseView& c, int i) {
  if ((c.flag(i, 9) != '1' && c.flag(i, 9) != '2') || classOf(c.codes(i + 1)) != codes::kAdverbClass) return;
  if (i + 1 < c.n() && classOf(c.codes(i + 2)) == codes::kVerbClass) return;
  const std::string key = Cp1251LowerCase(c.stem(i + 1));
  if (!kit::homonymHas(c.dictIndex(i + 1), key) ||
      classOf(kit::homonymTable(c.dictIndex(i + 1))->FieldValue(4)) != codes::kAttributeClass)
    return;
  kit::readHomonym(c, i + 1, key, MarkAfterReading::Clear, true);
}

// The noun after the adjective that degree word `i` compares has its owner, which
// takes the place of "the": "my best friend"; after a genitive ("onun", "Leylanın") the
// noun is always owned.
bool ownedNounAfter(const ClauseView& c, int i) {
  const std::string& noun = c.codes(i + 2);
  if (classOf(noun) != codes::kNounClass) return false;
  if (kit::suffixCodesHoldAny(noun, codes::kSpeakerPossessiveCodes)) return true;
  return i > 1 && kit::lastCode(c.codes(i - 1)) == codes::kGenitive;
}
}  // namespace

// Compared with all ("hamıdan", "hər şeydən") an adjective is the superlative, as after
// "ən": "Aygün sinifdə hamıdan hündürdür." Aygün is the tallest in the class. The word
// takes the reading of "ən", which the rule below reads.
void azen::passes::superlativeOverAll(ClauseView& c) {
  static constexpr vrn::AzForm kMost("ən");
  for (int i = 1; i < c.n(); ++i) {
    if (c.commaAfter(i) || classOf(c.codes(i + 1)) != codes::kAttributeClass) continue;
    // "hər şeydən", "hər kəsdən": "hər" goes with it.
    const bool everyBefore = i > 1 && !c.commaAfter(i - 1) && lists::EveryWord.has(AzEnLowerCase(c.word(i - 1))) &&
                             lists::ComparedWithEvery.has(AzEnLowerCase(c.word(i)));
    // Or the two as one entry.
    const std::string w = AzEnLowerCase(c.word(i));
    const std::size_t blank = w.find(' ');
    const bool everyJoined = blank != std::string::npos && lists::EveryWord.has(w.substr(0, blank)) &&
                             lists::ComparedWithEvery.has(w.substr(blank + 1));
    if (!everyBefore && !everyJoined && !lists::ComparedWithAll.has(w)) continue;
    if (everyBefore) c.clear(i - 1);
    const kit::WordReading r = kit::probeWord(std::string(kMost.view()), c.dictIndex(i));
    if (!r.found()) return;
    kit::putReading(c, i, r);
    c.setWord(i, std::string(kMost.view()));
    c.setCodes(i, r.stemClass);
    c.setSuffixCodes(i, {});
  }
  c.compact();
}

void azen::passes::comparativeAndSuperlative(ClauseView& c) {
  // The degree words cleared here are removed by a later compaction.
  kit::walk(1, c.n() - 1, [&](int i) {
    if (!c.markIs(i, "#")) return false;
    adjectiveAfterDegree(c, i);
    const std::string_view next = classOf(c.codes(i + 1));
    const bool degreeWord = lists::DegreeWords.has(Cp1251LowerCase(c.word(i)));
    if (c.flag(i, 9) == kVeryDegree &&
        (next == codes::kAttributeClass || next == codes::kAdverbClass)) {
      // "çox gözəl" very beautiful, "çox tez" very early: the word goes.
      c.setEn(i + 1, u"very " + c.en(i + 1));
      if (degreeWord) c.clear(i);
    } else if (next == codes::kAttributeClass) {
      const std::string& comparative = c.pastForm(i + 1);
      const std::string& superlative = c.partForm(i + 1);
      if (c.flag(i, 9) == '1' && comparative.empty()) {
        // The comparative the word now says is its comparative for the comparison
        // with "than" too, which would otherwise put a second "more" before it.
        c.setEn(i + 1, u"more " + c.en(i + 1));
        c.arrays().pastForms.set(i + 1, NarrowView(c.en(i + 1)));
      } else if (c.flag(i, 9) == '1')
        c.setEn(i + 1, WidenView(comparative));
      else if (c.flag(i, 9) == '2' && ownedNounAfter(c, i))
        c.setEn(i + 1, superlative.empty() ? u"most " + c.en(i + 1) : u"-(a) " + WidenView(superlative));
      else if (c.flag(i, 9) == '2')
        c.setEn(i + 1, superlative.empty() ? u"the most " + c.en(i + 1)
                                           : u"-(a) the " + WidenView(superlative));
      if (degreeWord) c.clear(i);
      c.clearMark(i + 1);
    } else if (next == codes::kNounClass) {
      // Before a noun the word says an amount of its own ("daha su" more water): it
      // takes its homonym reading where it has one and stays.
      kit::readHomonym(c, i, Cp1251LowerCase(c.word(i)), MarkAfterReading::Clear, true);
    } else {
      c.setMark(i, "*");
      return false;
    }
    c.clearMark(i);
    return true;
  });
}

void azen::passes::attributeBeforePronoun(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) != codes::kAttributeClass || classOf(c.codes(i + 1)) != codes::kPronounClass)
      return false;
    if (!wordIs(c, i + 1, lists::PersonalPronounBeginnings) &&
        !wordIs(c, i + 1, lists::PersonalPronounWholeForms))
      return false;
    c.setCodes(i, codes::kNounClass);
    return true;
  });
}

void azen::passes::closingLexicalRewrites(ClauseView& c) {
  static constexpr kit::CodeRule kRules[] = {
      {kit::CodeTest::Holds, codes::kPossessive087, codes::kPossessive087Then005,
       codes::kPossessive005, kit::CodeAction::Rewrite},
      {kit::CodeTest::Holds, codes::kGenitiveThen003, codes::kGenitiveThen003,
       codes::kPossessiveThen003, kit::CodeAction::Rewrite},
  };
  kit::runCodeRules(c, kRules);
}

// "sonra" opening a clause, with no ablative or converb before it, is "then" and opens
// the clause's English: "Onlar güldülər, sonra yatdılar." "They laughed, then they slept."
void azen::passes::thenOpeningAClause(ClauseView& c) {
  if (c.n() < 2 || c.commaAfter(1) || !lists::AfterWord.has(AzEnLowerCase(c.word(1)))) return;
  c.setCodes(1, codes::kConjunctionClass);
  c.setSuffixCodes(1, {});
  c.setEn(1, u"then");
  c.clearMark(1);
}

// "təkcə", "yalnız" right before a personal pronoun that is the verb's subject limit the
// subject: "Təkcə mən gəldim." "Only I came.", "Yalnız o bilir." "Only he knows." A
// verb whose English holds its pronoun takes "only" before it; otherwise the pronoun does.
void azen::passes::onlyBeforeSubjectPronoun(ClauseView& c) {
  bool cleared = false;
  for (int i = 1; i + 2 <= c.n(); ++i) {
    const int p = i + 1, v = i + 2;
    if (c.commaAfter(i) || c.commaAfter(p) ||
        (c.codes(p) != codes::kPronounClass && c.codes(p) != codes::kPluralPronoun) ||
        !kit::inList(words::kRestrictiveWords.view(), AzEnLowerCase(c.word(i))) ||
        !kit::inList(words::kPersonalPronouns.view(), AzEnLowerCase(c.word(p))) ||
        classOf(c.codes(v)) != codes::kVerbClass)
      continue;
    if (c.en(v).starts_with(c.en(p) + u" ")) {
      c.setEn(v, u"only " + c.en(v));
      c.clear(p);
    } else {
      c.setEn(p, u"only " + c.en(p));
    }
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

namespace {

// A verb of the plain present after word `i` that tells a deed, not a state or a habit.
bool deedInThePresentAfter(const ClauseView& c, int i) {
  for (int w = 1; w <= c.n(); ++w)
    if (lists::HabitWords.has(AzEnLowerCase(c.word(w)))) return false;
  for (int v = i + 1; v <= c.n(); ++v)
    if (c.codes(v).starts_with(codes::kPlainPresentVerb) && !lists::StateVerbStems.has(AzEnLowerCase(c.stem(v))))
      return true;
  return false;
}

}  // namespace

// "hələ" says "still" in a clause that holds no negation ("O hələ məni sevir." He still
// loves me, "Paltarlarım hələ yaşdır." My clothes are still wet), said before the verb,
// and "yet" at the end of a negated one ("O hələ gəlməyib." He has not come yet).
void azen::passes::stillOrYet(ClauseView& c) {
  bool negated = false;
  bool verb = false;
  for (int i = 1; i <= c.n(); ++i) verb = verb || classOf(c.codes(i)) == codes::kVerbClass;
  for (int i = 1; i <= c.n() && !negated; ++i) {
    const std::string w = AzEnLowerCase(c.word(i));
    negated = (lists::NegatingWords.has(w) && !lists::NotNegatingWords.has(w)) ||
              kit::hasSuffixCode(c.codes(i), codes::kCode037);
  }
  for (int i = 1; i <= c.n(); ++i) {
    if (!lists::StillYetWord.has(AzEnLowerCase(c.word(i)))) continue;
    c.setEn(i, negated ? u"yet" : u"still");
    // Before a present of a deed the word stays where it is: the present of an action
    // going on puts "still" after its "is" ("O hələ yatır." He is still sleeping).
    if (!negated && deedInThePresentAfter(c, i)) continue;
    // A question without a verb keeps it after the predicate ("O hələ evdədir?" Is he
    // at home still?).
    const bool front = !negated && (verb || !IsQuestionEnd(State.SentenceEnd));
    setFlagDigit(c, i, codes::kFrontAdverbFlagDigit, front ? codes::kFrontAdverbMark : '0');
  }
}

// "əvvəl" with nothing in the ablative before it relates to no other time: it is the
// adverb "before", said after the verb and its object ("Mən o filmi əvvəl görmüşdüm." I
// had seen that film before). After an object or a subject pronoun.
// A count of time before it says "ago" and an ablative "before ..." (their own rules).
void azen::passes::beforeSaidAlone(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    if (!kit::inList(words::kTimeBeforeWords.view(), AzEnLowerCase(c.word(i))) ||
        classOf(c.codes(i)) != codes::kPostpositionClass || kit::hasSuffixCodes(c.codes(i)))
      continue;
    const std::string& before = c.codes(i - 1);
    const bool alone = i > 1 && !c.commaAfter(i - 1) && (kit::lastCode(before) == codes::kCase074 ||
                       (classOf(before) == codes::kPronounClass && kit::suffixCodesAllIn(before, codes::kPluralOnly) &&
                        classOf(c.codes(i + 1)) != codes::kPostpositionClass));
    if (!alone) continue;
    c.setCodes(i, codes::kAdverbClass);
    c.setEn(i, u"before");
  }
}

// "cəmi", "yalnız", "ancaq" or "təkcə" right before a count is "only" in the count's
// English: "Məndə cəmi iyirmi manat var." I have only twenty manats, "Yalnız üç nəfər
// gəldi." Only three people came; before "bir" it is "only one" with the noun.
void azen::passes::onlyBeforeACount(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    const std::string w = AzEnLowerCase(c.word(i));
    // A clause opening with "ancaq" opens with "but" ("Ancaq o gəlmədi.").
    if (!lists::OnlyWords.has(w) || (i == 1 && lists::ButWord.has(w)) || c.commaAfter(i) ||
        c.codes(i + 1) != codes::kNumberClass)
      continue;
    if (lists::OneWord.has(AzEnLowerCase(c.word(i + 1)))) {
      if (i + 2 > c.n() || classOf(c.codes(i + 2)) != codes::kNounClass || c.commaAfter(i + 1)) continue;
      c.setEn(i + 2, u"only one " + c.en(i + 2));
      // "only one" stands in the article's place.
      setFlagDigit(c, i + 2, codes::kArticleFlagDigit, codes::kMassNounDigit);
      c.clear(i + 1);
    } else {
      c.setEn(i + 1, u"only " + c.en(i + 1));
    }
    c.clear(i);
    c.compact();
  }
}

