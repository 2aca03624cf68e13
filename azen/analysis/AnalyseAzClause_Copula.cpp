// Nominal predicates: a noun, adjective, pronoun, adverb or postposition that ends a
// verbless clause with the copula -dır, a person ending, the copula written apart
// ("idi", "deyil") or no ending at all. The passes here give such a word one code
// string (stem class, case, "032", then "037" for the negation, "016" for the past and
// the person code or the plural), which the predicate and verb-form tables read; the
// English "is/are", "was/were", "am not" ... comes from those tables.
#include "azen/analysis/AnalyseAzClausePasses.h"
#include "azen/analysis/AzClauseLists.h"

#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace azen::passes {

namespace {

namespace k = codes;
namespace wd = words;
using kit::classOf;
using kit::holds;
using kit::inList;

std::string lowered(std::string_view word8) { return AzEnLowerCase(word8); }

bool isPredicateWord(const ClauseView& c, int i) { return holds(c.codes(i), k::kPredicateForm); }

bool hasVerb(const ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i)
    if (classOf(c.codes(i)) == k::kVerbClass) return true;
  return false;
}

// The person code an ending of "idi" or "deyil" stands for: "" for none (the third
// person singular); false when the text is no person ending.
bool personOfEnding(std::string_view ending, std::string& person) {
  person.clear();
  if (ending.empty()) return true;
  struct Row {
    std::string_view endings;
    std::string_view code;
  };
  const Row rows[] = {{wd::kCopulaEndingI.view(), k::kPersonI},
                      {wd::kCopulaEndingYou.view(), k::kPersonYou},
                      {wd::kCopulaEndingWe.view(), k::kPersonWe},
                      {wd::kCopulaEndingYouPlural.view(), k::kPersonYouPlural},
                      {wd::kCopulaEndingThey.view(), k::kPlural}};
  for (const Row& r : rows)
    if (inList(r.endings, ending)) {
      person = std::string(r.code);
      return true;
    }
  return false;
}

// The codes a copula word form adds to the word before it ("032", negation, past,
// person); empty when the form is not the copula.
std::string copulaCodes(const std::string& form) {
  const std::string_view f = form;
  const std::string_view past = wd::kPastCopula.view();
  const std::string_view negative = wd::kNegativeCopula.view();
  std::string person;
  if (f.starts_with(past)) {
    if (!personOfEnding(f.substr(past.size()), person)) return {};
    return std::string(k::kPredicateForm) + std::string(k::kSimplePast) + person;
  }
  if (!f.starts_with(negative)) return {};
  std::string_view rest = f.substr(negative.size());
  std::string tense;
  const std::string_view third = wd::kNegativeCopulaThird.view();
  const std::string_view pastMark = wd::kNegativeCopulaPast.view();
  if (rest.starts_with(third)) {
    // "deyildir", "deyildirlər": the third person only.
    rest.remove_prefix(third.size());
    if (!rest.empty() && !(personOfEnding(rest, person) && person == k::kPlural)) return {};
  } else {
    if (rest.starts_with(pastMark)) {
      rest.remove_prefix(pastMark.size());
      tense = std::string(k::kSimplePast);
    }
    if (!personOfEnding(rest, person)) return {};
  }
  return std::string(k::kPredicateForm) + std::string(k::kCode037) + tense + person;
}

}  // namespace

// "var idi", "yox idi": the past of an existence word stays one word of the
// have-construction and of "there is" ("var idi" is "there was", "had"); its code
// stays the existence word's.
bool existencePast(ClauseView& c, int w, int i) {
  if (lowered(c.word(i)) != wd::kPastCopula.view() || !c.punct(w).empty() ||
      !inList(wd::kExistenceWords.view(), lowered(c.word(w))))
    return false;
  c.setWord(w, c.word(w) + " " + c.word(i));
  c.setPunct(w, c.punct(i));
  c.clear(i);
  return true;
}

// "gəlmiş idi", "gəlmiş idim": the past copula after the perfect -mış (or the present
// -ır) makes the verb form's past, as -mışdı does ("had come"); the copula joins the
// verb, whose code string takes the past and the copula's person.
bool verbFormPast(ClauseView& c, int w, int i, const std::string& added) {
  const std::string past = std::string(k::kPredicateForm) + std::string(k::kSimplePast);
  if (!added.starts_with(past) || !c.punct(w).empty() || !inList(k::kVerbFormsBeforePastCopula, c.codes(w)))
    return false;
  c.setCodes(w, c.codes(w) + added.substr(k::kPredicateForm.size()));
  c.setSuffixCodes(w, c.suffixCodes(w) + added.substr(k::kPredicateForm.size()));
  c.setPunct(w, c.punct(i));
  c.clear(i);
  return true;
}

// "onun maşını deyil": after a genitive the -ı that the look-up took for the accusative
// is the possessive of the owner, which the copula can join ("This is not his car.").
void possessedAfterGenitive(ClauseView& c, int w) {
  const std::string& cs = c.codes(w);
  if (w < 2 || classOf(cs) != k::kNounClass || cs.size() != 6 || kit::lastCode(cs) != k::kCase074 ||
      !c.punct(w - 1).empty() || !kit::hasSuffixCodes(c.codes(w - 1)) ||
      kit::lastCode(c.codes(w - 1)) != k::kGenitive || c.suffixCodes(w) != k::kCase074)
    return;
  c.setCodes(w, std::string(k::kNounClass) + std::string(k::kCode053));
  c.setSuffixCodes(w, std::string(k::kCode053));
}

// "sənin kitabın idi": a noun in -(ı)n after "sənin" is owned by "you" (the genitive
// reading of its ending would keep the copula apart): "Bunlar sənin ayaqqabıların idi?"
// Were these your shoes?
void ownedByYouBeforeCopula(ClauseView& c, int w) {
  const std::string& cs = c.codes(w);
  if (w < 2 || classOf(cs) != k::kNounClass || kit::lastCode(cs) != k::kGenitive || !c.punct(w - 1).empty() ||
      classOf(c.codes(w - 1)) != k::kPronounClass || kit::lastCode(c.codes(w - 1)) != k::kGenitive ||
      lowered(c.stem(w - 1)) != lowered(std::string(wd::kSecondPersonPronoun.view())))
    return;
  const std::string suffixes = c.suffixCodes(w);
  c.setCodes(w, cs.substr(0, cs.size() - 3) + std::string(k::kCode087));
  if (suffixes.size() >= 3 && suffixes.ends_with(k::kGenitive))
    c.setSuffixCodes(w, suffixes.substr(0, suffixes.size() - 3) + std::string(k::kCode087));
}

// "Hava soyuq idi", "Ev böyük deyil": the copula written apart joins the word before
// it, which becomes the predicate. Existence words keep theirs ("var idi" is "there
// was"), and a word that already is a predicate, a verb or one before a comma takes
// none.
void copulaWordsApart(ClauseView& c) {
  // One walk and one compaction: a cleared copula is no carrier for the word after it
  // (its class is the particle's).
  bool cleared = false;
  for (int i = 2; i <= c.n(); ++i) {
    const std::string added = copulaCodes(lowered(c.word(i)));
    if (added.empty()) continue;
    const int w = i - 1;
    if (existencePast(c, w, i) || verbFormPast(c, w, i, added)) {
      cleared = true;
      continue;
    }
    possessedAfterGenitive(c, w);
    ownedByYouBeforeCopula(c, w);
    if (c.word(w).empty() || !inList(k::kCopulaCarrierClasses, classOf(c.codes(w))) ||
        (kit::hasSuffixCodes(c.codes(w)) && inList(k::kCopulaBlockingCases, kit::lastCode(c.codes(w)))) ||
        isPredicateWord(c, w) || !c.punct(w).empty() ||
        inList(wd::kExistenceWords.view(), lowered(c.word(w))))
      continue;
    // The word keeps its own form, so that the phrases of the dictionary ("bazar
    // günü") still find it. The copula is a suffix of it, which a homonym reading
    // keeps ("Qapı bağlı idi." The door was closed).
    c.setCodes(w, c.codes(w) + added);
    c.setSuffixCodes(w, c.suffixCodes(w) + added);
    c.setPunct(w, c.punct(i));
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

// "Çay uzun və enlidir": bare words of the predicate's own class before it, joined by
// "və" or commas, are predicates with it; the slot reads "long and wide". (Left apart,
// the attribute would be read as the predicate's attribute.)
void coordinatedPredicates(ClauseView& c) {
  const int p = c.n();
  if (p < 3 || !isPredicateWord(c, p)) return;
  const std::string_view cls = classOf(c.codes(p));
  if (cls != k::kNounClass && cls != k::kAttributeClass) return;
  const int conj = p - 1;
  if (c.codes(conj) != k::kInsertedAnd || lowered(c.word(conj)) != wd::kConjunctionAnd.view())
    return;
  int first = conj - 1;
  if (c.codes(first) != cls || !c.punct(first).empty()) return;
  while (first > 1 && c.codes(first - 1) == cls && c.commaAfter(first - 1)) --first;
  // The comparative of the whole, which a comparison with "than" says: each word's
  // own ("bigger"), or "more" before it ("cleaner and more beautiful"); a word a
  // degree word compared already holds its comparative as its English.
  const auto comparativeOf = [&](int j) {
    const std::string& own = c.pastForm(j);
    return own.empty() ? u"more " + c.en(j) : WidenView(own);
  };
  std::u16string english;
  std::u16string comparative;
  for (int j = first; j < conj; ++j) {
    english += (j > first ? u", " : u"") + c.en(j);
    comparative += (j > first ? u", " : u"") + comparativeOf(j);
  }
  english += u" " + c.en(conj) + u" " + c.en(p);
  comparative += u" " + c.en(conj) + u" " + comparativeOf(p);
  for (int j = first; j < p - 1; ++j) c.clear(j);
  c.compact();
  c.arrays().pastForms.set(c.n(), NarrowView(comparative));
  c.mergeInto(c.n() - 1, c.n(), english);
}

// "daha maraqlı və daha gözəldir": once the degree words have given the adjectives
// their comparatives and gone, the predicates they stood in are coordinated.
void comparedPredicates(ClauseView& c) {
  c.compact();
  coordinatedPredicates(c);
}

// "Ev böyük.", "Kitab harada?": a verbless clause that ends in a bare adjective or
// question word after a noun or pronoun without a case has that word as its predicate.
void bareFinalPredicate(ClauseView& c) {
  const int p = c.n();
  if (p < 2 || hasVerb(c) || !inList(k::kBareSubjectCodes, c.codes(p - 1)) ||
      !c.punct(p - 1).empty())
    return;
  const bool attribute = c.codes(p) == k::kAttributeClass &&
                         !inList(wd::kExistenceWords.view(), lowered(c.word(p)));
  const bool question = !kit::hasSuffixCodes(c.codes(p)) &&
                        inList(wd::kQuestionPredicateStems.view(), lowered(c.stem(p)));
  if (attribute || question) c.appendCode(p, k::kPredicateForm);
}

// "on ildir yaşayırıq": a -dır word that a verb follows in its clause is no predicate
// (the verb is); it keeps its case and loses the copula.
void copulaBeforeVerb(ClauseView& c) {
  bool verbAfter = false;
  for (int i = c.n(); i >= 1; --i) {
    if (classOf(c.codes(i)) == k::kVerbClass) {
      verbAfter = true;
      continue;
    }
    if (verbAfter && isPredicateWord(c, i)) c.rewriteCodes(i, k::kPredicateForm, "");
  }
}

namespace {

// "Bu maşın atamındır" This car is my father's: a singular noun in the genitive as the
// predicate names the owner, an adjective predicate like "mine" ("Kamran's", "my
// father's", "the teacher's"); a plural or a third person possessive stays as it was.
void ownerNounPredicate(ClauseView& c, int p, bool name) {
  const std::string codes = c.codes(p);
  std::string_view tail = kit::tailAfter(codes, 3);
  std::u16string english;
  for (const k::PossessiveDeterminer& d : k::kPossessiveDeterminers)
    if (tail.starts_with(d.code)) {
      english = std::u16string(d.english) + u" ";
      tail.remove_prefix(d.code.size());
      break;
    }
  if (!tail.starts_with(k::kGenitive) || !kit::tailAfter(tail, 3).starts_with(k::kPredicateForm)) return;
  if (english.empty() && !name) english = u"the ";
  c.setEn(p, english + c.en(p) + u"'s");
  c.setCodes(p, std::string(k::kAttributeClass) + std::string(kit::tailAfter(tail, 3)));
  c.clearMark(p);
}

// "Bu kitab mənimdir": a pronoun in the genitive as the predicate is the possessive
// pronoun (mine, yours, ours); it reads as an adjective predicate ("is mine").
void possessivePronounPredicate(ClauseView& c, int p) {
  struct Possessive {
    std::u16string_view pronoun, english;
  };
  static constexpr Possessive kPossessives[] = {{u"I", u"mine"},   {u"you", u"yours"}, {u"he", u"his"},
                                                {u"she", u"hers"}, {u"he/she/it", u"his"}, {u"we", u"ours"},
                                                {u"they", u"theirs"}};
  const std::string codes = c.codes(p);
  // A name has no "your": "Kamranındır" is Kamran's, the genitive with the copula.
  const std::u16string& en = c.en(p);
  const bool name = en.size() > 1 && en[0] >= u'A' && en[0] <= u'Z' && en[1] >= u'a' && en[1] <= u'z';
  if (classOf(codes) == k::kNounClass && name && kit::tailAfter(codes, 3).starts_with(k::kCode087))
    c.setCodes(p, std::string(k::kNounClass) + std::string(k::kGenitive) + std::string(kit::tailAfter(codes, 6)));
  if (classOf(codes) == k::kNounClass) {
    ownerNounPredicate(c, p, name);
    return;
  }
  if (classOf(codes) != k::kPronounClass) return;
  // "bizim" and "onların" carry the plural before the genitive; a pronoun has no
  // possessive, so "sizindir" read as one is the genitive.
  std::string_view tail = kit::tailAfter(codes, 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  if (!(tail.starts_with(k::kGenitive) || tail.starts_with(k::kCode087)) ||
      !tail.substr(k::kGenitive.size()).starts_with(k::kPredicateForm))
    return;
  for (const Possessive& pp : kPossessives)
    if (c.en(p) == pp.pronoun) {
      c.setEn(p, std::u16string(pp.english));
      c.setCodes(p, std::string(k::kAttributeClass) + std::string(tail.substr(k::kGenitive.size())));
      c.clearMark(p);
      return;
    }
}

// "Bu gün bazar ertəsidir" Today is Monday: a day word alone before a noun predicate is
// its subject, not the time of "it is"; so is one after a lead phrase closed by its
// comma ("Bildiyimiz kimi, sabah bayramdır." As we know, tomorrow is a holiday).
void dayAsSubject(ClauseView& c, int p) {
  const int d = p - 1;
  if (d < 1 || (d > 1 && !c.commaAfter(d - 1))) return;
  if (classOf(c.codes(d)) != k::kAdverbClass || classOf(c.codes(p)) != k::kNounClass ||
      !kit::tailAfter(c.codes(p), 3).starts_with(k::kPredicateForm))
    return;
  for (const std::u16string_view day : {u"today", u"tomorrow", u"yesterday"})
    if (c.en(d) == day) {
      // A pronoun's place: a subject without an article.
      c.setCodes(d, k::kPronounClass);
      return;
    }
}

// "Adın nədir?" What is your name?: a noun in -(n)ın alone before a question predicate
// is no genitive (nothing follows to own) but "your".
void yourBeforeQuestion(ClauseView& c, int p) {
  if (p != 2 || c.codes(1) != std::string(k::kNounClass) + std::string(k::kGenitive) ||
      !inList(wd::kQuestionPredicateStems.view(), lowered(c.stem(p))))
    return;
  c.setCodes(1, std::string(k::kNounClass) + std::string(k::kCode087));
}

}  // namespace

// The predicate that ends its clause keeps a noun, pronoun, adjective or number
// reading: its homonym mark goes, so the reading by context does not trade "xəstə"
// (ill) for "patient" or "nə" (what) for "neither". An adjective with a possessive
// ending keeps its mark.
void predicateReadings(ClauseView& c) {
  const int p = c.n();
  if (p >= 1) possessivePronounPredicate(c, p);
  dayAsSubject(c, p);
  yourBeforeQuestion(c, p);
  if (p < 1 || !isPredicateWord(c, p) || c.mark(p).empty() ||
      !inList(k::kPredicateReadingClasses, classOf(c.codes(p))))
    return;
  // A possessed word is a noun: "qonşumuzdur" is "our neighbour", so an adjective
  // reading gives way to it.
  if (classOf(c.codes(p)) == k::kAttributeClass && kit::suffixCodesHoldAny(c.codes(p), k::kPossessiveCodes)) return;
  // A reading the word before chooses stays open: "bağlıdır" after a subject is
  // "closed" ("Qapı bağlıdır." The door is closed).
  if (readingByPrecedingWord(c, p)) return;
  c.clearMark(p);
}

// "O kimdir?", "Bu nədir?": a demonstrative right before the predicate that ends its
// clause is the subject, as if the writer had put the comma that marks the pronoun
// ("Bu, kitabdır"): the noun-phrase assembly then leaves it out of the predicate. So it
// is before a noun predicate with its attributes ("Bu gözəl kitabdır." "This is a
// beautiful book.", "O yaxşı müəllimdir." "He is a good teacher."): a demonstrative
// that qualified the noun would stand after them.
int demonstrativeBeforePredicate(const ClauseView& c) {
  const int p = c.n();
  if (p < 2 || !isPredicateWord(c, p) || classOf(c.codes(p)) == k::kVerbClass) return 0;
  int d = p - 1;
  // Attributes, also joined by "və" ("Bu böyük və gözəl evdir."), and the article "bir"
  // ("Bu bir kitabdır." This is a book.); a name in the genitive that owns the predicate
  // ("Bu Kamranın evidir." This is Kamran's house): a demonstrative qualifies neither.
  if (classOf(c.codes(p)) == k::kNounClass) {
    if (d > 1 && c.punct(d).empty() && kit::hasSuffixCodes(c.codes(d)) && kit::lastCode(c.codes(d)) == k::kGenitive &&
        classOf(c.codes(d)) == k::kNounClass && kit::isFormCapital(c.word(d)[0]) &&
        kit::suffixCodesHoldAny(c.codes(p), k::kPossessiveCodes))
      --d;
    while (d > 1 && c.punct(d).empty() &&
           (c.codes(d) == k::kAttributeClass ||
            (c.codes(d) == k::kNumberClass && lowered(c.word(d)) == wd::kSingularCountWord.view()) ||
            (c.codes(d) == k::kInsertedAnd && c.codes(d - 1) == k::kAttributeClass)))
      --d;
  }
  if (!c.punct(d).empty() || !inList(wd::kDemonstrativeSubjects.view(), lowered(c.word(d))))
    return 0;
  return d;
}

namespace {

// "qadın" and "kişi", whose attribute reading ("qadın həkim" a woman doctor) the word
// after them chose.
constexpr vrn::AzForm kPersonNounsText(" qadın kişi ");

// "O qadın mənim müəllimimdir." That woman is my teacher: after a demonstrative and
// before the noun predicate (a genitive pronoun between), "qadın" and "kişi" are the
// subject's noun, not an attribute of the predicate.
void personNounAfterDemonstrative(ClauseView& c) {
  for (int i = 2; i < c.n(); ++i) {
    if (c.codes(i) != k::kAttributeClass || c.commaAfter(i - 1) || c.commaAfter(i) ||
        !inList(kPersonNounsText.view(), lowered(c.word(i))) ||
        !inList(wd::kDemonstrativeSubjects.view(), lowered(c.word(i - 1))))
      continue;
    int p = i + 1;
    if (p < c.n() && classOf(c.codes(p)) == k::kPronounClass && kit::lastCode(c.codes(p)) == k::kGenitive) ++p;
    if (p != c.n() || classOf(c.codes(p)) != k::kNounClass || !isPredicateWord(c, p)) continue;
    const kit::WordReading r = kit::probeWord(c.word(i), c.dictIndex(i));
    if (!r.found() || r.stemClass != k::kNounClass) continue;
    kit::putReading(c, i, r);
    c.clearMark(i);
    c.setSuffixCodes(i, {});
    c.setCodes(i, std::string(k::kNounClass));
  }
}

}  // namespace

void demonstrativeSubjectComma(ClauseView& c) {
  personNounAfterDemonstrative(c);
  if (const int d = demonstrativeBeforePredicate(c)) c.setPunct(d, ",");
}

namespace {

// The pronoun "o" says of a noun predicate p: "it" of a thing, "she" of a female person,
// empty for another person (the dictionary's "he") or any other predicate.
std::u16string_view pronounOfNounPredicate(const ClauseView& c, int p) {
  // A noun in a case says where or whose, not what ("O, indi parkdadır." He is in
  // the park now).
  if (classOf(c.codes(p)) != k::kNounClass || !kit::hasSuffixCode(c.codes(p), k::kPredicateForm) ||
      kit::suffixCodesHoldAny(c.codes(p), k::kCasesAfterPossessed))
    return {};
  // A woman's name of the list is "she" too ("O Leyladır." She is Leyla); any other name
  // keeps the pronoun.
  if (c.flag2(p, k::kPersonFlag2Digit) == k::kFemaleNounMark) return u"she";
  if (kit::isNameWord(c, p)) return {};
  return kit::namesAPerson(c, p) ? std::u16string_view() : u"it";
}

}  // namespace

// After the assembly the demonstrative is a pronoun: the near one "this" (or "these"
// before a plural), the far one the personal pronoun of the dictionary, but "that"
// before "nə" ("What is that?") and "it" before a thing.
void demonstrativeSubjects(ClauseView& c) {
  const int p = c.n();
  const int d = demonstrativeBeforePredicate(c);
  if (d == 0) {
    // "o" read as the subject before the words of the predicate ("O mənim qardaşımın
    // dostudur.", "O bizim evimizin qapısıdır." It is the door of our house).
    if (p > 2 && lowered(c.word(1)) == wd::kFarDemonstrative.view() && c.codes(1) == k::kPronounClass &&
        c.en(1).find(u' ') == std::u16string::npos)
      if (const std::u16string_view pronoun = pronounOfNounPredicate(c, p); !pronoun.empty())
        c.setEn(1, std::u16string(pronoun));
    return;
  }
  if (classOf(c.codes(d)) != k::kPronounClass) return;
  // A demonstrative the assembly gave its noun ("O kitab yaxşıdır." That book is good)
  // qualifies it: the phrase keeps its English.
  if (c.en(d).find(u' ') != std::u16string::npos) return;
  const bool near = lowered(c.word(d)) != wd::kFarDemonstrative.view();
  if (near) {
    if (c.codes(d) == k::kPronounClass) c.setEn(d, u"this");
    return;
  }
  if (lowered(c.stem(p)) == wd::kWhatStem.view()) {
    c.setEn(d, u"that");
    return;
  }
  // A noun predicate that names no person says what a thing is: "It is a book.", not
  // "He is a book."; a female person is "she" ("O mənim anamdır." She is my mother),
  // another person keeps the pronoun ("O həkimdir." He is a doctor).
  if (const std::u16string_view pronoun = pronounOfNounPredicate(c, p); !pronoun.empty()) {
    c.setEn(d, std::u16string(pronoun));
    return;
  }
  const kit::WordReading r = kit::probeWord(c.word(d), c.dictIndex(d));
  if (r.found()) c.setEn(d, r.english);
}

// A demonstrative right before the word at i: "bu", and "o" after another word of the
// clause ("Mən o evdə yaşayıram", "O, o evdə": in that house); "o" that opens the
// clause, or follows its conjunction, is its subject ("O evdə yaşayır." He lives at
// home; "Əgər o evdə olsa" if he is at home).
bool demonstrativeBefore(const ClauseView& c, int i) {
  if (i < 2 || c.commaAfter(i - 1)) return false;
  const std::string w = lowered(c.word(i - 1));
  if (lists::NearDemonstrativeSmall.has(w)) return true;
  return i > 2 && lists::FarDemonstrative.has(w) && classOf(c.codes(i - 2)) != k::kConjunctionClass;
}

// An attribute, a number, a genitive or a demonstrative right before the noun at i: the
// place is that one ("in this house", "from this school"), no everyday "at home".
bool modifiedBefore(const ClauseView& c, int i) {
  return i > 1 && !c.commaAfter(i - 1) &&
         (classOf(c.codes(i - 1)) == k::kAttributeClass || classOf(c.codes(i - 1)) == k::kNumberClass ||
          kit::lastCode(c.codes(i - 1)) == k::kGenitive || demonstrativeBefore(c, i));
}

// The English of the bare locative of a place said with "at" and no article ("evdə" at
// home, "işdə" at work); empty for any other stem.
std::u16string_view atPlace(const std::string& stem) {
  if (stem == wd::kHomeStem.view()) return u"at home";
  if (stem == wd::kWorkStem.view()) return u"at work";
  return {};
}

// The road one is on, said of a person as the predicate ("Mən yoldayam." I am on the
// way); before a verb it stays the road ("Uşaqlar yolda oynayırlar." in the road).
std::u16string_view predicatePlace(const std::string& stem) {
  static constexpr vrn::AzForm kRoadStem("yol");
  if (stem == kRoadStem.view()) return u"on the way";
  return atPlace(stem);
}

// "Onlar evdədirlər": the bare locative of "ev" as the predicate is "at home", not "in
// the house"; with an attribute before it ("kiçik evdədir") it stays a house.
void homeAsPredicate(ClauseView& c) {
  const int p = c.n();
  const std::string locative = std::string(k::kNounClass) + std::string(k::kCase079) +
                               std::string(k::kPredicateForm);
  if (p < 1 || !c.codes(p).starts_with(locative) || predicatePlace(lowered(c.stem(p))).empty() ||
      (p > 1 && classOf(c.codes(p - 1)) == k::kAttributeClass))
    return;
  // An adverb of place now: the plural person ending ("evdədirlər") makes no plural
  // of it.
  c.setCodes(p, std::string(k::kAdverbClass) + std::string(kit::tailAfter(c.codes(p), locative.size() - 3)));
  c.setEn(p, std::u16string(predicatePlace(lowered(c.stem(p)))));
}

// "Biz evdə qaldıq": the bare locative of "ev" before a verb is "at home" as well; a
// house it stays after an attribute, a genitive, a number or a demonstrative ("Biz bu
// evdə yaşayırıq" we live in this house), and where something is
// there ("Evdə pişik var": there is a cat in the house).
void homeBeforeVerb(ClauseView& c) {
  const std::string locative = std::string(k::kNounClass) + std::string(k::kCase079);
  bool verb = false;
  for (int i = 1; i <= c.n(); ++i)
    if (classOf(c.codes(i)) == k::kVerbClass) verb = true;
  if (!verb) return;
  for (int i = 1; i < c.n(); ++i) {
    const std::u16string_view at = atPlace(lowered(c.stem(i)));
    if (c.codes(i) != locative || at.empty()) continue;
    if (modifiedBefore(c, i)) continue;
    c.setCodes(i, k::kAdverbClass);
    c.setEn(i, std::u16string(at));
  }
}

// "Atam işdən qayıtdı." My father came back from work: the bare ablative of a place one
// comes back from every day (iş, məktəb, dərs, ev) before a verb of coming is said
// without an article ("from work", "from school", "from class", "from home"); after an attribute, a
// genitive, a number or a demonstrative it keeps its place ("from this school").
void fromEverydayPlace(ClauseView& c) {
  static constexpr vrn::AzForm kPlaces(" iş məktəb dərs ev ");
  static constexpr vrn::AzForm kComingStems(" gəl qayıt dön ");
  static constexpr vrn::AzForm kLesson("dərs");
  static constexpr lists::WordList Places{kPlaces.view(), lists::Match::Whole};
  static constexpr lists::WordList ComingStems{kComingStems.view(), lists::Match::Whole};
  const std::string ablative = std::string(k::kNounClass) + std::string(k::kCase005);
  for (int i = 1; i < c.n(); ++i) {
    if (c.codes(i) != ablative || !Places.has(lowered(c.stem(i))) || !c.punct(i).empty()) continue;
    if (modifiedBefore(c, i)) continue;
    int v = i + 1;
    while (v <= c.n() && classOf(c.codes(v)) == k::kAdverbClass && c.punct(v - 1).empty()) ++v;
    if (v > c.n() || classOf(c.codes(v)) != k::kVerbClass || !ComingStems.has(lowered(c.stem(v)))) continue;
    const std::string stem = lowered(c.stem(i));
    const std::u16string place = stem == wd::kHomeStem.view() ? u"home" : stem == kLesson.view() ? u"class" : c.en(i);
    c.setCodes(i, k::kAdverbClass);
    c.setEn(i, u"from " + place);
  }
}

// "az" said of a mass noun as its predicate is "little", not "few" ("Pul az idi." The
// money was little, "Pul az olsa da" although the money was little): after the noun
// without a case, before "ol", the copula or the clause's end.
void littleOfMass(ClauseView& c) {
  for (int i = 2; i <= c.n(); ++i) {
    if (classOf(c.codes(i)) != k::kNumberClass || c.en(i) != u"few") continue;
    const std::string& noun = c.codes(i - 1);
    if (classOf(noun) != k::kNounClass || c.flag(i - 1, k::kArticleFlagDigit) != k::kMassNounDigit ||
        !c.punct(i - 1).empty())
      continue;
    // A case on the noun is no subject ("pula az") ; a possessive is.
    if (kit::hasSuffixCode(noun, k::kCase003) || kit::hasSuffixCode(noun, k::kCase074) ||
        kit::hasSuffixCode(noun, k::kCase079) || kit::hasSuffixCode(noun, k::kCase005) ||
        kit::hasSuffixCode(noun, k::kGenitive))
      continue;
    const bool last = i == c.n() || !c.punct(i).empty();
    const bool predicate = last || kit::hasSuffixCode(c.codes(i), k::kPredicateForm) ||
                           (classOf(c.codes(i + 1)) == k::kVerbClass && lists::BeVerbStem.has(AzEnLowerCase(c.stem(i + 1))));
    if (predicate) c.setEn(i, u"little");
  }
}

// "Yolda ehtiyatlı ol." Be careful on the road: the order of "ol" takes the bare
// attribute right before it as its own English, so the place said before them follows
// ("be careful", not "be in the road careful").
void orderToBeSomething(ClauseView& c) {
  for (int v = 3; v <= c.n(); ++v) {
    const int a = v - 1;
    if ((c.codes(v) != k::kVerbClass && c.codes(v) != k::kVerbWith008) || c.en(v) != u"be*" ||
        !lists::BeVerbStem.has(lowered(c.stem(v))) || c.codes(a) != k::kAttributeClass || !c.punct(a).empty() ||
        !c.punct(a - 1).empty() || !kit::hasSuffixCode(c.codes(a - 1), k::kCase079))
      continue;
    c.setEn(v, u"be* " + c.en(a));
    c.clear(a);
    c.compact();
    return;
  }
}

// "Heç nə." Nothing., "Heç nə, evdəyəm.": "heç nə" alone or set off by its comma at the
// opening has no negation to agree with.
void nothingWithoutAVerb(ClauseView& c) {
  bool verb = false;
  for (int i = 1; i <= c.n(); ++i)
    verb = verb || classOf(c.codes(i)) == k::kVerbClass || kit::hasSuffixCode(c.codes(i), k::kPredicateForm);
  for (int i = 1; i <= c.n(); ++i)
    if (lists::NothingWord.has(lowered(c.word(i))) && c.en(i) == u"anything" &&
        (!verb || (i == 1 && c.commaAfter(i))))
      c.setEn(i, u"nothing");
}

void copulaWords(ClauseView& c) {
  orderToBeSomething(c);
  nothingWithoutAVerb(c);
  copulaWordsApart(c);
  bareFinalPredicate(c);
  copulaBeforeVerb(c);
  coordinatedPredicates(c);
  homeAsPredicate(c);
  homeBeforeVerb(c);
  fromEverydayPlace(c);
  littleOfMass(c);
}

// "Bunlar kimin açarlarıdır?" Whose keys are these?: a demonstrative, "kimin" and the
// owned noun that is the predicate ask whose, the noun with it and the copula before the
// demonstrative; the past ("kitabı idi", "kitabıydı") asks "was/were", and a plural
// noun or demonstrative "are/were" with "these"/"those". One slot carries the question,
// which the later stages keep as it is.
void whoseQuestion(ClauseView& c) {
  if (!IsQuestionEnd(State.SentenceEnd) || c.n() < 3 || c.n() > 4 ||
      lowered(c.word(2)) != lowered(std::string(wd::kWhoseWord.view())) || !c.punct(1).empty() ||
      !c.punct(2).empty() || classOf(c.codes(3)) != k::kNounClass)
    return;
  static constexpr std::u16string_view kSingular[] = {u"this", u"that", u"he", u"she", u"it"};
  static constexpr std::u16string_view kPlural[] = {u"these", u"those", u"they"};
  const std::u16string& subject = c.en(1);
  const bool singularSubject = std::ranges::find(kSingular, subject) != std::end(kSingular);
  const bool pluralSubject = std::ranges::find(kPlural, subject) != std::end(kPlural);
  if (!singularSubject && !pluralSubject) return;
  const std::string tail = c.codes(3).substr(k::kNounClass.size());
  bool past = tail.ends_with(std::string(k::kPredicateForm) + std::string(k::kSimplePast));
  if (c.n() == 4) {
    // The past copula written apart.
    if (c.codes(4) != k::kClass011 || c.en(4) != u"was" || !c.punct(3).empty()) return;
    past = true;
  } else if (!past && !tail.ends_with(k::kPredicateForm)) {
    return;
  }
  const bool plural = pluralSubject || tail.starts_with(k::kPlural);
  std::u16string noun = c.en(3);
  for (const std::u16string_view article : {u"the ", u"a ", u"an "})
    if (noun.starts_with(article)) noun = noun.substr(article.size());
  if (noun.empty() || noun.find(u' ') != std::u16string::npos) return;
  std::u16string demonstrative = subject;
  if (plural && subject == u"this") demonstrative = u"these";
  if (plural && subject == u"that") demonstrative = u"those";
  const std::u16string copula = plural ? (past ? u"were" : u"are") : (past ? u"was" : u"is");
  c.setEn(1, u"whose " + noun + u" " + copula + u" " + demonstrative);
  c.setCodes(1, std::string(k::kAdverbClass));
  c.setSuffixCodes(1, "");
  c.setWord(1, c.word(1) + " " + c.word(2) + " " + c.word(3) + (c.n() == 4 ? " " + c.word(4) : std::string()));
  c.setPunct(1, c.punct(c.n()));
  for (int i = c.n(); i >= 2; --i) c.clear(i);
  c.compact();
}

}  // namespace azen::passes
