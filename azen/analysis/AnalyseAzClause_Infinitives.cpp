// Infinitives as the complements of verbs and predicates ("istə", "vaxtıdır",
// "lazımdır"), the -(y)ıb form that ends a sentence, and a listed noun that ends its
// clause as a finite verb form.
//
// "almaq istəyirəm" is "I want to buy": the infinitive keeps its object after it in the
// English order the later steps give it, and only needs its "to" (or its -ing after the
// verbs of liking: "oynamağı sevir" "likes playing").
//
// -(y)ıb links two verbs inside a sentence ("gəlib getdi" "came and went"), but as the
// last verb of the sentence it is the finite perfect of speech ("Şəhər dəyişib." "The city
// has changed."): it reads then as the perfect -mış, whose predicate rows give "has".
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include <algorithm>
#include <span>
#include <ranges>
#include <string>

namespace azen::passes {

namespace {

bool isInfinitive(const std::string& code) {
  return std::ranges::any_of(codes::kInfinitiveForms, [&](std::string_view f) { return code == f; });
}

// The stem of a verb form, joined verb phrases written with "_" as the lists hold them.
std::string verbStemKey(const ClauseView& c, int i) {
  std::string s = c.stem(i);
  std::replace(s.begin(), s.end(), ' ', '_');
  return s;
}

struct Needer {
  std::string_view dative;
  std::u16string_view english;  // the subject
  bool third = false;           // "he needs"
};

constexpr Needer kNeeders[] = {
    {words::kDativeMe.view(), u"I"},          {words::kDativeYou.view(), u"you"},
    {words::kDativeHim.view(), u"he", true},  {words::kDativeUs.view(), u"we"},
    {words::kDativeYouPlural.view(), u"you"}, {words::kDativeThem.view(), u"they"},
};

// The one who needs: a personal pronoun in the dative, or a noun in the dative with its
// owner's determiner ("Anama dərman lazımdır." My mother needs medicine; "Uşaqlara süd
// lazımdır." The children need milk). Empty when the word before is no dative.
struct NeederEn {
  std::u16string subject;
  bool third = false;
};

NeederEn neederOf(const ClauseView& c, int i) {
  if (i < 1 || c.commaAfter(i)) return {};
  const std::string w = AzEnLowerCase(c.word(i));
  for (const Needer& n : kNeeders)
    if (w == n.dative) return {std::u16string(n.english), n.third};
  const std::string& cs = c.codes(i);
  if (kit::classOf(cs) != codes::kNounClass || kit::lastCode(cs) != codes::kCase003 || c.en(i).empty())
    return {};
  const bool plural = kit::hasSuffixCode(cs, codes::kPlural);
  std::u16string owner = u"the ";
  for (const codes::PossessiveDeterminer& d : codes::kPossessiveDeterminers)
    if (kit::hasSuffixCode(cs, d.code)) owner = std::u16string(d.english) + u" ";
  const std::u16string noun = kit::withoutStars(plural ? nounPlural(c, i) : c.en(i));
  // A name (a first name, a place) takes no article.
  if (c.flag(i, 3) == '2' || (!noun.empty() && noun[0] >= u'A' && noun[0] <= u'Z')) owner.clear();
  return {owner + noun, !plural};
}

// "need" in the tense of "lazım": "I need", "he does not need", "did you need".
std::u16string needIn(const NeederEn& who, bool negated, bool past, bool asked) {
  const std::u16string_view aux = past ? u"did" : (who.third ? u"does" : u"do");
  if (asked) return std::u16string(aux) + u" " + who.subject + (negated ? u" not" : u"") + u" need";
  if (negated) return who.subject + u" " + std::u16string(aux) + u" not need";
  return who.subject + (past ? u" needed" : (who.third ? u" needs" : u" need"));
}

// "lazımdır" closing the clause: "Getmək lazımdır." "It is necessary to go.", "Mənə
// getmək lazımdır." "I need to go.", "Mənə kömək lazımdır." "I need help." The
// infinitive or the noun takes the whole English; the dative and "lazımdır" go. Negated
// ("lazım deyil") and in the past ("lazım idi") the need keeps its tense ("Onlara pul
// lazım deyil." They do not need money; "Mənə bu kitab lazım idi." I needed this book).
void necessaryPredicate(ClauseView& c) {
  // The clause text rewrites have made the copula of "lazımdır" a word "olur" of its own;
  // "deyil" and "idi" stay on "lazım" as its codes.
  int n = c.n();
  if (n < 2) return;
  bool negated = false;
  bool past = false;
  const int last = n;
  if (AzEnLowerCase(c.word(n)) == words::kNounComplementPredicate2.view()) {
    if (n < 3) return;
    --n;
    if (c.codes(n) != codes::kAttributeClass) return;
  } else {
    const std::string& cs = c.codes(n);
    if (kit::classOf(cs) != codes::kAttributeClass || !kit::tailAfter(cs, 3).starts_with(codes::kPredicateForm) ||
        !kit::suffixCodesAllIn(cs, codes::kNegatedPastPredicateCodes))
      return;
    negated = kit::hasSuffixCode(cs, codes::kCode037);
    past = kit::hasSuffixCode(cs, codes::kSimplePast);
  }
  if (AzEnLowerCase(c.stem(n)) != words::kNecessaryWord.view() || c.en(n - 1).empty() || c.commaAfter(n - 1))
    return;
  const bool asked = IsQuestionEnd(State.SentenceEnd);
  const std::string& thing = c.codes(n - 1);
  const bool thingIsNoun = thing == codes::kNounClass ||
                           (kit::classOf(thing) == codes::kNounClass && kit::tailAfter(thing, 3) == codes::kPlural);
  // Attributes, a number or a demonstrative of the thing needed stand between the dative
  // and it ("Mənə yeni telefon lazımdır." I need a new phone; "Mənə iki bilet lazımdır." I
  // need two tickets).
  int d = n - 2;
  bool counted = false;
  bool one = false;
  // A quantity of a mass noun ("bir az pul" a little money, "çox vaxt" a lot of time,
  // "az su" little water) says no article and keeps the noun singular.
  const bool massThing = c.flag(n - 1, codes::kArticleFlagDigit) == codes::kMassNounDigit;
  const auto amountOf = [&](int a) -> std::u16string_view {
    const std::string w = AzEnLowerCase(c.word(a));
    if (lists::LittleWords.has(w)) return u"a little";
    if (!massThing || c.codes(a) != codes::kNumberClass) return {};
    if (lists::LotOfWords.has(w)) return u"a lot of";
    return lists::FewPredicateWords.has(w) ? u"little" : u"";
  };
  bool amount = false;
  while (d > 1 && !c.commaAfter(d) && thingIsNoun &&
         (c.codes(d) == codes::kAttributeClass || c.codes(d) == codes::kNumberClass ||
          c.codes(d) == codes::kPronounClass || !amountOf(d).empty())) {
    if (c.codes(d) == codes::kPronounClass && !lists::NearDemonstrative.has(c.word(d)) && !lists::FarDemonstrative.has(c.word(d))) break;
    if (!amountOf(d).empty()) amount = true;
    else if (c.codes(d) == codes::kNumberClass) {
      if (AzEnLowerCase(c.word(d)) == words::kSingularCountWord.view()) one = true;
      else counted = true;
    }
    --d;
  }
  NeederEn needer = neederOf(c, d);
  if (needer.subject.empty()) {
    d = n - 2;
    counted = one = amount = false;
  }
  // A count of time folded into one duration ("iki gün" for two days, "bir neçə saat"
  // for a few hours) is the thing needed: "Mənə iki gün lazımdır." I need two days.
  if (c.codes(n - 1) == codes::kAdverbClass && c.en(n - 1).starts_with(u"for ")) {
    const NeederEn who = neederOf(c, n - 2);
    if (who.subject.empty()) return;
    c.setEn(n - 1, needIn(who, negated, past, asked) + u" " + c.en(n - 1).substr(4));
    for (int a = n; a <= last; ++a) c.clear(a);
    c.clear(n - 2);
    c.compact();
    return;
  }
  const bool many = counted || thing != codes::kNounClass;
  std::u16string what = kit::withoutStars(counted ? nounPlural(c, n - 1) : c.en(n - 1));
  if (amount && what.starts_with(u"the ")) what = what.substr(4);
  bool determined = many || amount;
  for (int a = n - 2; a > d; --a) {
    if (c.codes(a) == codes::kNumberClass && AzEnLowerCase(c.word(a)) == words::kSingularCountWord.view()) continue;
    std::u16string en = kit::withoutStars(c.en(a));
    if (!amountOf(a).empty()) en = amountOf(a);
    if (c.codes(a) == codes::kPronounClass) {
      determined = true;
      const bool near = lists::NearDemonstrative.has(c.word(a));
      en = many ? (near ? u"these" : u"those") : (near ? u"this" : u"that");
    }
    what = en + u" " + what;
  }
  if (isInfinitive(c.codes(n - 1))) {
    c.setEn(n - 1, needer.subject.empty()
                       ? std::u16string(asked ? u"is it " : u"it ") + (asked ? u"" : (past ? u"was " : u"is ")) +
                             (negated ? u"not " : u"") + u"necessary to " + what
                       : needIn(needer, negated, past, asked) + u" to " + what);
    if (asked && needer.subject.empty() && past) c.setEn(n - 1, u"was it " + c.en(n - 1).substr(6));
  } else if (!needer.subject.empty() && thingIsNoun) {
    // One thing one counts is needed with "a" ("Mənə telefon lazımdır." I need a phone);
    // help, money and water without it.
    const bool bare = c.flag(n - 1, codes::kArticleFlagDigit) != codes::kMassNounDigit &&
                      c.flag(n - 1, codes::kUnknownWordFlagDigit) != '1' && what.find(u' ') == std::u16string::npos &&
                      !what.starts_with(u"the ") && !what.starts_with(u"a ") && !what.starts_with(u"an ");
    const bool attributed = d < n - 2 && what.find(u"the ") == std::u16string::npos && !determined;
    c.setEn(n - 1, needIn(needer, negated, past, asked) + u" " +
                       (one || ((bare || attributed) && !determined) ? indefinite(what) : what));
    for (int a = n - 2; a > d; --a) c.clear(a);
  } else if (!needer.subject.empty() && lists::WhatWord.has(AzEnLowerCase(c.word(n - 1)))) {
    // "Sənə nə lazımdır?" What do you need?
    c.setEn(n - 1, u"what " + needIn(needer, negated, past, true));
  } else {
    return;
  }
  for (int a = n; a <= last; ++a) c.clear(a);
  if (!needer.subject.empty()) c.clear(d);
  c.compact();
}

// The bare infinitive before "olmaz" is what is not allowed, before "olar" what one may
// do: "Burada siqaret çəkmək olmaz." Smoking is not allowed here, "Burada oturmaq
// olar?" May I sit here? The deed with a complement before it keeps the infinitive:
// "Dərsdə telefondan istifadə etmək olmaz." It is not allowed to use the phone in class.
void allowedPredicate(ClauseView& c) {
  static constexpr vrn::AzForm kNotAllowed("olmaz");
  static constexpr vrn::AzForm kAllowed("olar");
  const int n = c.n();
  if (n < 2 || !isInfinitive(c.codes(n - 1)) || c.codes(n - 1) != codes::kInfinitiveForms[0] ||
      c.commaAfter(n - 1) || c.en(n - 1).empty())
    return;
  const std::string last = AzEnLowerCase(c.word(n));
  const bool refused = last == kNotAllowed.view();
  if (!refused && last != kAllowed.view()) return;
  const std::u16string what = kit::withoutStars(c.en(n - 1));
  const bool asked = IsQuestionEnd(State.SentenceEnd);
  bool complement = false;
  for (int j = 1; j < n - 1; ++j) {
    const std::string_view cls = kit::classOf(c.codes(j));
    if (cls != codes::kAdverbClass && cls != codes::kFoldedDateOrTime && kit::lastCode(c.codes(j)) != codes::kCase079)
      complement = true;
  }
  if (!refused) {
    c.setEn(n - 1, (asked ? u"may I " : u"you may ") + what);
  } else if (complement || asked) {
    c.setEn(n - 1, u"it is not allowed to " + what);
  } else {
    const std::size_t blank = what.find_first_of(u" |");
    const std::u16string first = what.substr(0, blank);
    const std::u16string rest = blank == std::u16string::npos ? u"" : what.substr(blank);
    const std::string& listed = c.arrays().ingForms[n - 1];
    std::u16string subject = (listed.empty() ? EnIngForm(first) : AzEnInternalToWide(listed)) + rest;
    const std::size_t bar = subject.find(u" |");
    subject = bar == std::u16string::npos ? subject + u" is not allowed"
                                          : subject.substr(0, bar) + u" is not allowed" + subject.substr(bar);
    c.setEn(n - 1, subject);
  }
  c.clear(n);
  c.compact();
}

// The sentence replacements write "mümkündür", "vacibdir", "lazımdır" ... as the word and
// "olur" apart. Where no rule above took the pair for a construction of its own
// ("getmək lazımdır"), the pair is the nominal predicate again, the word with the
// copula -dır: "Bu mümkündür." "This is possible.", "Bu vacibdir." "This is important."
void expandedPredicateBack(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || AzEnLowerCase(c.word(n)) != words::kNounComplementPredicate2.view() ||
      c.codes(n) != codes::kPlainPresentVerb)
    return;
  const int w = n - 1;
  if (!lists::ExpandedPredicateWords.has(AzEnLowerCase(c.word(w))) || !c.punct(w).empty()) return;
  c.setCodes(w, c.codes(w) + std::string(codes::kPredicateForm));
  c.setPunct(w, c.punct(n));
  c.clear(n);
  c.compact();
  // The infinitive before it is its subject, which English says with "to" after the
  // predicate: "Getmək mümkündür." "It is possible to go."
  if (w > 1 && c.codes(w - 1) == codes::kInfinitiveForms[0] && !c.commaAfter(w - 1) && !c.en(w - 1).empty())
    c.setEn(w - 1, u"to " + kit::withoutStars(c.en(w - 1)));
}

// "evə" right before a verb of motion, also its infinitive ("evə getmək vaxtıdır"),
// is "home"; the synthesis makes the other goals of motion "to (the) ...".
void homeAfterVerbsOfGoing(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    if (c.codes(i) != codes::kNoun003 || c.commaAfter(i) ||
        AzEnLowerCase(c.stem(i)) != words::kGoalHomeWord.view())
      continue;
    if (c.codes(i + 1).starts_with(codes::kVerbClass) &&
        kit::inList(words::kMotionVerbStems.view(), c.stem(i + 1)))
      c.setEn(i, u"home");
  }
}

// The clause "<infinitive> vaxtıdır" says "it is time to ...": the infinitive takes the
// whole predicate and the time word goes, so its words keep their English order.
void timeToInfinitive(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || !isInfinitive(c.codes(n - 1)) || c.codes(n) != codes::kPossessedPredicate ||
      !lists::TimeForInfinitiveStem.has(c.stem(n)) || c.en(n - 1).empty())
    return;
  c.setEn(n - 1, u"it is time to " + kit::withoutStars(c.en(n - 1)));
  c.clear(n);
  c.compact();
}

}  // namespace

void sentenceFinalPerfect(ClauseView& c) {
  if (State.ClauseBeforeAnother) return;
  const int n = c.n();
  const std::string& code = c.codes(n);
  if (code.size() < 6 || !code.starts_with(codes::kVerbClass)) return;
  // The tense group follows the class, the passive and the negation, each if there.
  std::size_t at = 3;
  if (code.compare(at, 3, codes::kPassive) == 0) at += 3;
  if (code.compare(at, 3, codes::kCode037) == 0) at += 3;
  // A point of the past the clause names ("dünən", "keçən il", "iki il əvvəl", "1990-cı
  // ildə") makes the perfect the simple past: "Bu körpü keçən il tikilib." This bridge
  // was built last year; "Mən dünən gəlmişəm." I came yesterday.
  const bool pastPoint = std::ranges::any_of(std::views::iota(1, n), [&](int j) {
    const std::string w = AzEnLowerCase(c.word(j));
    if (lists::PastTimeWords.has(w)) return true;
    if (j + 1 < n && !w.empty() && w[0] >= '0' && w[0] <= '9' && lists::InTheYearWords.has(AzEnLowerCase(c.word(j + 1))))
      return true;
    return j > 1 && lists::AgoWords.has(w) &&
           (lists::TimeUnitWords.has(AzEnLowerCase(c.word(j - 1))) || c.codes(j - 1) == codes::kNumberClass);
  });
  const bool perfect061 = code.size() >= at + 3 && code.compare(at, 3, codes::kPerfect) == 0 &&
                          code.find(codes::kSimplePast, at + 3) == std::string::npos;
  if (pastPoint && (perfect061 || (code.size() >= at + 3 && code.compare(at, 3, codes::kClauseClosing) == 0))) {
    std::string past = code;
    past.replace(at, 3, codes::kSimplePast);
    // The predicate's -dır of "gəlmişdir" goes with the perfect.
    if (past.compare(at + 3, 3, codes::kPredicateForm) == 0) past.erase(at + 3, 3);
    c.setCodes(n, past);
    return;
  }
  if (code.size() < at + 3 || code.compare(at, 3, codes::kClauseClosing) != 0) return;
  // "Bu məktubu kim yazıb?" asks who did it: English "Who wrote this letter?".
  const bool askedWho =
      IsQuestionEnd(State.SentenceEnd) && std::ranges::any_of(std::views::iota(1, n), [&](int j) {
        return AzEnLowerCase(c.word(j)) == words::kQuestionWho.view();
      });
  if (askedWho && at + 3 == code.size()) {
    std::string past = code;
    past.replace(at, 3, codes::kSimplePast);
    c.setCodes(n, past);
    return;
  }
  // A verb of posture tells the state going on: the present, which the pass of the
  // ongoing present makes the progressive (below its bare third person only).
  const bool posture = at == 3 && at + 3 == code.size() && lists::PostureStems.has(AzEnLowerCase(c.stem(n)));
  std::string perfect = code;
  perfect.replace(at, 3, posture ? codes::kPresent : codes::kPerfect);
  // The bare third person takes the predicate -dır (the rows of the bare -mış read it as
  // a participle after a possessed subject), or the plural after a plural subject, as
  // speech leaves the -lar out: "Qonaqlar gəlib." "The guests have come."
  if (perfect.size() == at + 3) {
    const bool pluralSubject = std::ranges::any_of(std::views::iota(1, n), [&](int j) {
      return c.codes(j) == codes::kPluralNoun ||
             (c.codes(j) == codes::kPluralPronoun &&
              AzEnLowerCase(c.word(j)) == words::kPronounThey.view());
    });
    if (pluralSubject) perfect += codes::kPlural;
    else if (!posture) perfect += codes::kPredicateForm;
  }
  c.setCodes(n, perfect);
}

namespace {

// "Onu tapmaq çətindir." (It is difficult to find him), "Onun kimi yaxşı müəllim tapmaq
// çətindir." (It is difficult to find a good teacher like him): an infinitive right
// before an attribute with the copula (a word of degree may stand between), after
// words of its own that are no subject (an object in a case, a pronoun's case, an
// attribute and its noun, a "kimi" group, an adverb), is English's "it is ... to". A
// bare noun of a thing one counts is any such thing: "a". A bare noun alone before the
// infinitive, or an infinitive opening the clause, is left to the rule below.
bool deedWithItsWordsBeforeAttribute(ClauseView& c) {
  const int n = c.n();
  const std::string& predicate = c.codes(n);
  if (n < 3 || kit::classOf(predicate) != codes::kAttributeClass || predicate.size() < 6 ||
      predicate.substr(3, 3) != codes::kPredicateForm)
    return false;
  int inf = n - 1;
  if (c.codes(inf) == codes::kAdverbClass && lists::DegreeWordsB.has(AzEnLowerCase(c.word(inf)))) --inf;
  if (inf < 2 || c.codes(inf) != codes::kInfinitiveForms[0] || c.en(inf).empty() || c.en(inf).starts_with(u"to "))
    return false;
  // One bare or accusative noun alone before it: the -ing subject of the rule below
  // ("Çay içmək xoşdur." Drinking tea is pleasant).
  if (inf == 2 && (c.codes(1) == codes::kNounClass || c.codes(1) == codes::kAccusativeNoun)) return false;
  for (int j = 1; j <= inf; ++j) {
    if (c.commaAfter(j) || !c.punct(j).empty()) return false;
    if (j == inf) break;
    const std::string& cs = c.codes(j);
    const std::string_view cls = kit::classOf(cs);
    // A pronoun or a noun in the nominative other than the infinitive's own bare
    // object is a subject: the clause is not this one. A demonstrative before a noun
    // is that noun's ("bu işi").
    const bool determiner = cs == codes::kPronounClass && kit::classOf(c.codes(j + 1)) == codes::kNounClass;
    if ((cs == codes::kPronounClass && !determiner) || cs == codes::kPronounPlural || kit::isNameWord(c, j))
      return false;
    if (cls == codes::kNounClass && cs == codes::kNounClass && j != inf - 1) return false;
    if (cls == codes::kVerbClass) return false;
  }
  c.setEn(inf, u"to " + kit::withoutStars(c.en(inf)));
  const int object = inf - 1;
  if (c.codes(object) == codes::kNounClass && !kit::isNameWord(c, object) &&
      c.flag(object, codes::kUnknownWordFlagDigit) != '1') {
    // A mass noun is the kind, with no article ("yaxşı iş tapmaq" to find good work).
    if (c.flag(object, codes::kArticleFlagDigit) == '0')
      setFlagDigit(c, object, codes::kArticleFlagDigit, codes::kOwnArticleDigit);
    else if (c.flag(object, codes::kArticleFlagDigit) == codes::kMassNounDigit)
      setFlagDigit(c, object, codes::kArticleFlagDigit, codes::kKindArticleDigit);
  }
  return true;
}

// "Üzmək mənim üçün asandır." (Swimming is easy for me), "Kitab oxumaq mənim
// hobbimdir." (Reading books is my hobby): the infinitive that opens a clause whose
// predicate is a noun or an attribute with the copula is its subject, the -ing form
// in English. A bare noun before it is its object, in the plural ("kitab oxumaq"
// reading books); an object in the accusative keeps its article ("kitabı oxumaq"
// reading the book). One slot, a noun, carries the whole subject.
void infinitiveSubject(ClauseView& c) {
  const int n = c.n();

  if (n < 2 || c.codes(n).starts_with(codes::kVerbClass)) return;
  const std::string& predicate = c.codes(n);
  const bool copula = predicate.ends_with(codes::kPredicateForm) ||
                      (predicate.size() >= 9 && predicate.substr(3, 3) == codes::kPredicateForm);
  if (!copula) return;
  if (deedWithItsWordsBeforeAttribute(c)) return;
  int inf = 1;
  if (c.codes(1) == codes::kNounClass || c.codes(1) == codes::kAccusativeNoun) inf = 2;
  if (inf >= n || c.codes(inf) != codes::kInfinitiveForms[0] || c.commaAfter(inf) || c.en(inf).empty() ||
      c.en(inf).starts_with(u"to "))
    return;
  if (inf == 2 && c.commaAfter(1)) return;
  const std::u16string verb = kit::withoutStars(c.en(inf));
  // An attribute said of the bare deed alone, or with its degree, is English's "it is
  // ... to": "Üzmək çox çətindir." It is very difficult to swim. The deed with its
  // object, its beneficiary or a noun predicate is the -ing subject.
  const bool attribute = kit::classOf(predicate) == codes::kAttributeClass;
  const bool degreeOnly =
      n == 2 || (n == 3 && c.codes(2) == codes::kAdverbClass && lists::DegreeWordsB.has(AzEnLowerCase(c.word(2))));
  if (inf == 1 && attribute && degreeOnly) {
    c.setEn(inf, u"to " + verb);
    return;
  }
  const std::size_t blank = verb.find(u' ');
  const std::u16string first = verb.substr(0, blank);
  const std::u16string rest = blank == std::u16string::npos ? u"" : verb.substr(blank);
  const std::string& listed = c.arrays().ingForms[inf];
  std::u16string subject = (listed.empty() ? EnIngForm(first) : AzEnInternalToWide(listed)) + rest;
  if (inf == 2) {
    std::u16string object = kit::withoutStars(c.en(1));
    for (const std::u16string_view article : {u"the ", u"a ", u"an "})
      if (object.starts_with(article)) object = object.substr(article.size());
    if (c.codes(1) == codes::kAccusativeNoun) {
      // A name or a language keeps its own capital and takes no article.
      if (!object.empty() && !(object[0] >= u'A' && object[0] <= u'Z')) object = u"the " + object;
    } else if (c.flag(1, codes::kArticleFlagDigit) != codes::kMassNounDigit) {
      std::string plural;
      EnPlural(NarrowView(object), c.codes(1), plural);
      if (!plural.empty()) object = WidenView(plural);
    }
    subject += u" " + object;
    c.clear(1);
  }
  // A pronoun's code: the subject takes no article of its own.
  c.setEn(inf, subject);
  c.setCodes(inf, codes::kPronounClass);
  c.setSuffixCodes(inf, {});
  c.compact();
}

}  // namespace

// "Dil öyrənmək üçün hər gün məşq etmək lazımdır." (It is necessary to train every day to
// learn a language): a bare noun opening the clause right before an infinitive of
// purpose is that infinitive's own object, where another infinitive, a predicate of
// necessity or another bare noun (the object of the clause's verb) follows; the two become one slot ("to learn a language"), so
// that the later steps do not take the noun for the object of the other deed.
void purposeWithItsObject(ClauseView& c) {
  const int n = c.n();
  int i = 1;
  // The subject may open the clause before it: a personal pronoun, or a noun with a
  // person ending of its own ("Anam paltar tikmək üçün parça aldı.").
  const auto subjectLike = [&](int k) {
    return c.punct(k).empty() && !c.commaAfter(k) &&
           (c.codes(k) == codes::kPronounClass || c.codes(k) == codes::kPronounPlural ||
            (c.codes(k).starts_with(codes::kNounClass) && c.codes(k).size() == 6 &&
             kit::inList(codes::kNounPossessiveCodes, c.codes(k).substr(3))));
  };
  if (i < n && subjectLike(i)) ++i;
  while (i < n && kit::inList(codes::kAdverbClasses, c.codes(i)) && c.punct(i).empty()) ++i;
  const int v = i + 1;
  if (v + 1 > n || c.codes(i) != codes::kNounClass || !c.punct(i).empty() || c.commaAfter(i) ||
      kit::namesAPerson(c, i) || !isInfinitive(c.codes(v)) || !c.punct(v).empty() ||
      c.flag(v, codes::kObjectFlagDigit) != '1' || !lists::ForPostposition.has(AzEnLowerCase(c.word(v + 1))))
    return;
  bool otherDeed = false;
  for (int j = v + 2; j <= n; ++j) otherDeed = otherDeed || isInfinitive(c.codes(j));
  // So is a bare noun after "üçün": the object of the clause's own verb ("Mənzil almaq
  // üçün pul yığırıq." We are saving money to buy a flat).
  if (v + 2 <= n && c.codes(v + 2) == codes::kNounClass && c.punct(v + 1).empty()) otherDeed = true;
  if (!otherDeed) return;
  std::u16string verb = c.en(v);
  const std::size_t mark = verb.find(u" [");
  // A mass noun takes no article ("pul qazanmaq" to earn money).
  std::u16string noun = kit::withoutStars(c.en(i));
  if (noun.starts_with(u"the ")) noun = noun.substr(4);
  const bool mass = c.flag(i, codes::kArticleFlagDigit) == codes::kMassNounDigit;
  const std::u16string object = u" " + (mass ? noun : indefinite(noun));
  if (mark == std::u16string::npos)
    verb += object;
  else
    verb.insert(mark, object);
  c.setEn(v, verb);
  c.setWord(v, c.word(i) + " " + c.word(v));
  c.clear(i);
  c.compact();
}

void infinitiveComplements(ClauseView& c) {
  purposeWithItsObject(c);
  homeAfterVerbsOfGoing(c);
  necessaryPredicate(c);
  allowedPredicate(c);
  expandedPredicateBack(c);
  timeToInfinitive(c);
  infinitiveSubject(c);
  for (int i = 1; i < c.n(); ++i) {
    if (!isInfinitive(c.codes(i)) || c.commaAfter(i) || c.en(i).empty()) continue;
    // An adverb of degree may stand between ("oynamağı çox sevir").
    const int v = i + 2 <= c.n() && c.codes(i + 1) == codes::kAdverbClass && !c.commaAfter(i + 1) ? i + 2 : i + 1;
    if (!c.codes(v).starts_with(codes::kVerbClass)) continue;
    const std::string head = verbStemKey(c, v);
    const std::u16string verb = kit::withoutStars(c.en(i));
    if (lists::IngInfinitiveVerbStems.has(head)) {
      const std::size_t blank = verb.find(u' ');
      const std::u16string first = verb.substr(0, blank);
      const std::u16string rest = blank == std::u16string::npos ? u"" : verb.substr(blank);
      // The dictionary's own -ing form where the rule would build it wrongly ("swimming").
      const std::string& listed = c.arrays().ingForms[i];
      c.setEn(i, (listed.empty() ? EnIngForm(first) : AzEnInternalToWide(listed)) + rest);
    } else if (lists::ToInfinitiveVerbStems.has(head) && !verb.starts_with(u"to ")) {
      c.setEn(i, u"to " + verb);
    } else if (c.codes(i) == codes::kInfinitiveForms[1] && lists::GoingVerbStems.has(head) &&
               !verb.starts_with(u"to ") && !verb.starts_with(u"for ")) {
      const std::string stem = AzEnLowerCase(c.stem(i));
      if (stem == lists::kWalkStem.view()) c.setEn(i, u"for a walk");
      else if (stem == lists::kSwimStem.view()) c.setEn(i, u"for a swim");
      else c.setEn(i, u"to " + verb);
    }
  }
}

// ---- a listed noun that ends the clause as a verb form ----

// A noun or adjective the dictionary lists whole that is also a finite verb form
// ("gələcək" the future and "will come", "dayanacaq" a stop and "will stop", "axır"
// the end and "flows"): as the last word of a clause, after what can be its subject
// or its adverbial, it is the verb ("O sabah gələcək." "He will come tomorrow.",
// "Çay axır." "The river flows."); before a noun, or after an attribute or a
// genitive, it keeps the dictionary's reading ("gələcək il" next year, "parlaq
// gələcək" a bright future).
namespace {

using kit::classOf;
using kit::lastCode;

// The word before may be the verb's subject or adverbial: a noun, pronoun or adverb
// (with a case or none), not an attribute, a number or a genitive, which would make
// the last word a noun.
bool canStandBeforeAVerb(const ClauseView& c, int i) {
  const std::string_view cls = classOf(c.codes(i));
  // A postposition closes an adverbial of the verb ("O, dostu ilə gələcək." He will come
  // with his friend).
  if (cls == codes::kPostpositionClass) return i > 1;
  if (cls != codes::kNounClass && cls != codes::kPronounClass && cls != codes::kAdverbClass) return false;
  return c.codes(i).size() == 3 || lastCode(c.codes(i)) != codes::kGenitive;
}

// The longest verb stem of `w` whose rest is a finite form that makes a predicate: the
// length of the stem and the rest's chain, or 0 when there is none.
std::size_t finiteVerbStem(const std::string& w, std::string& chain) {
  for (std::size_t m = w.size() - 1; m >= 2; --m) {
    chain = kit::parseSuffixes(w.substr(m), codes::kVerbClass);
    if (chain == codes::kNoParse || chain.empty()) continue;
    if (vrn::tblAzEnXeber.Locate(std::string(codes::kVerbClass) + chain)) return m;
  }
  return 0;
}

// The word without the question particle written against it, in a question.
std::string withoutQuestionParticle(const std::string& w) {
  if (!IsQuestionEnd(State.SentenceEnd) || w.size() < 5) return w;
  for (const std::string_view p : words::kQuestionParticles)
    if (w.ends_with(p)) return w.substr(0, w.size() - p.size());
  return w;
}

// The listed noun took endings the verb form has too: its plural is the verb's person
// ("gələcəklər" they will come), and so are the person endings and the question
// particle the look-up read as a possessive or a predicate ("gələcəkmi",
// "gələcəksənmi"). Only a stem that is itself a finite verb form counts, so that a
// noun that is merely spelled like a verb ("qızlar" girls) keeps its reading.
bool listedVerbFormWithEndings(const ClauseView& c, int n) {
  if (classOf(c.codes(n)) != codes::kNounClass || c.codes(n).size() == 3) return false;
  const std::string stem = AzEnLowerCase(c.stem(n));
  if (stem.size() < 4 || stem.find(' ') != std::string::npos) return false;
  std::string chain;
  return finiteVerbStem(stem, chain) != 0;
}

}  // namespace

// A noun in a consonant with a possessive or the accusative, closing the clause, whose
// letters are also the past of a verb one letter shorter ("dərdi" his trouble, and
// dər+di picked; "qurdu" the wolf, and qur+du built; "dərdim", "dərdik", "dərdinmi"),
// after a noun in the nominative that can be its object, is that verb: "Anam bağdan
// gül dərdi." My mother picked flowers from the garden; "Usta ev qurdu." The builder
// built a house. A genitive or an attribute before it keeps the noun ("onun dərdi",
// "böyük dərdim"). The word before may still be a bare verb stem whose homonym is that
// noun ("gül" laugh, and flower), which the next pass then reads as the noun.
void pastOfAShorterVerbAfterAnObject(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || classOf(c.codes(n)) != codes::kNounClass || !kit::hasSuffixCodes(c.codes(n)) ||
      c.commaAfter(n - 1))
    return;
  if (!kit::suffixCodesAllIn(c.codes(n), codes::kPossessiveCodes) &&
      lastCode(c.codes(n)) != codes::kCase074 &&
      !(IsQuestionEnd(State.SentenceEnd) && lastCode(c.codes(n)) == codes::kCode073))
    return;
  const std::string& before = c.codes(n - 1);
  const bool bareNoun = before == codes::kNounClass || before == std::string(codes::kNounClass) + std::string(codes::kCase074) ||
                        (before == codes::kVerbClass && c.markIs(n - 1, "*") && c.word(n - 1).size() == c.stem(n - 1).size());
  if (!bareNoun) return;
  const std::string stem = AzEnLowerCase(c.stem(n));
  const std::string w = withoutQuestionParticle(AzEnLowerCase(c.word(n)));
  if (stem.size() < 3 || stem.find(' ') != std::string::npos || w.size() <= stem.size()) return;
  const std::string shorter = stem.substr(0, stem.size() - 1);
  const kit::WordReading r = kit::probeWord(shorter, c.dictIndex(n));
  if (!r.found() || r.stemClass != codes::kVerbClass || AzEnLowerCase(r.stem) != shorter) return;
  const std::string chain = kit::parseSuffixes(w.substr(shorter.size()), codes::kVerbClass);
  if (chain == codes::kNoParse || chain.empty() || !chain.starts_with(codes::kSimplePast)) return;
  const std::string form = std::string(codes::kVerbClass) + chain;
  if (!vrn::tblAzEnXeber.Locate(form)) return;
  kit::putReading(c, n, r);
  c.clearMark(n);
  c.setSuffixCodes(n, chain);
  c.setCodes(n, form);
}

void participleLikeAnOwnedNoun(ClauseView& c) {
  static constexpr vrn::AzForm kEndings(" an ən ");
  static constexpr vrn::AzForm kYourGenitive("sənin");
  for (int i = 1; i < c.n(); ++i) {
    if (c.codes(i) != codes::kNounOfYou || c.commaAfter(i)) continue;
    const std::string_view next = classOf(c.codes(i + 1));
    if (next != codes::kNounClass && next != codes::kAttributeClass) continue;
    if (i > 1 && AzEnLowerCase(c.word(i - 1)) == kYourGenitive.view()) continue;
    const std::string w = AzEnLowerCase(c.word(i));
    if (w.size() < 5 || kEndings.view().find(" " + w.substr(w.size() - 2) + " ") == std::string_view::npos) continue;
    const std::string stem = w.substr(0, w.size() - 2);
    const kit::WordReading r = kit::probeWord(stem, c.dictIndex(i));
    if (!r.found() || r.stemClass != codes::kVerbClass || AzEnLowerCase(r.stem) != stem) continue;
    const std::string chain = kit::parseSuffixes(w.substr(stem.size()), codes::kVerbClass);
    if (chain != codes::kParticipleAn) continue;
    kit::putReading(c, i, r);
    c.clearMark(i);
    c.setSuffixCodes(i, chain);
    c.setCodes(i, std::string(codes::kVerbClass) + chain);
  }
}

void timeItTakes(ClauseView& c) {
  const int n = c.n();
  // "nə qədər" (made "neçə") right before the verb asks how long: "Yol nə qədər çəkir?"
  // How long does the road take?, "Nə qədər çəkir?" How long does it take?
  static constexpr vrn::AzForm kHowMuch("neçə");
  if (n >= 2 && classOf(c.codes(n)) == codes::kVerbClass && lists::TakesTimeStem.has(AzEnLowerCase(c.stem(n))) &&
      AzEnLowerCase(c.word(n - 1)) == kHowMuch.view() && c.codes(n - 1) == codes::kPronounClass) {
    c.setCodes(n - 1, codes::kAdverbClass);
    c.setEn(n - 1, u"how long");
    if (n == 2) {
      std::u16string verb = c.en(n);
      const std::size_t slot = verb.find(u"mub ");
      if (slot != std::u16string::npos) verb.replace(slot, 4, u"it mub ");
      c.setEn(n, verb);
    }
    return;
  }
  if (n < 2 || classOf(c.codes(n)) != codes::kVerbClass || !lists::TakesTimeStem.has(AzEnLowerCase(c.stem(n))) ||
      c.codes(n - 1) != codes::kNounClass || c.commaAfter(n - 1))
    return;
  const std::string span = AzEnLowerCase(c.word(n - 1));
  const std::size_t blank = span.rfind(' ');
  if (blank == std::string::npos || !lists::TimeSpanUnits.has(span.substr(blank + 1))) return;
  for (int i = 1; i < n - 1; ++i) {
    const std::string_view cls = classOf(c.codes(i));
    if ((cls == codes::kNounClass || cls == codes::kPronounClass) &&
        kit::suffixCodesAllIn(c.codes(i), codes::kNominativeTailCodes))
      return;
  }
  static constexpr std::u16string_view kSubjectSlot = u"mub ";
  std::u16string verb = c.en(n);
  const std::size_t slot = verb.find(kSubjectSlot);
  if (slot == std::u16string::npos) return;
  std::size_t at = std::u16string::npos;
  for (const std::u16string_view form : {u"takes", u"took", u"take"})
    if (at == std::u16string::npos) {
      at = verb.find(form);
      if (at != std::u16string::npos) at += form.size();
    }
  if (at == std::u16string::npos) return;
  // The way and the vehicle go after the time, a vehicle first ("by bus from Baku to
  // Sheki"): the cases of the bare nouns before it, each a word of its own.
  std::u16string by, from, to;
  std::string words;
  for (int i = 1; i < n - 1; ++i) {
    const std::string& cs = c.codes(i);
    if (classOf(cs) != codes::kNounClass || cs.size() != 6) continue;
    const std::string_view tail = kit::tailAfter(cs, 3);
    std::u16string* into = tail == codes::kCase005 ? &from : tail == codes::kCase003 ? &to
                           : tail == codes::kWith050 ? &by : nullptr;
    if (into == nullptr || !into->empty() || c.en(i).find(u' ') != std::u16string::npos) continue;
    *into = c.en(i);
  }
  std::u16string way = c.en(n - 1);
  if (!by.empty()) way += u" by " + by;
  if (!from.empty()) way += u" from " + from;
  if (!to.empty()) way += u" to " + to;
  for (int i = 1; i < n - 1; ++i) {
    const std::string& cs = c.codes(i);
    if (classOf(cs) != codes::kNounClass || cs.size() != 6) continue;
    const std::string_view tail = kit::tailAfter(cs, 3);
    if ((tail == codes::kCase005 && c.en(i) == from) || (tail == codes::kCase003 && c.en(i) == to) ||
        (tail == codes::kWith050 && c.en(i) == by)) {
      words += c.word(i) + " ";
      c.clear(i);
    }
  }
  verb.insert(at, u" " + way);
  verb.replace(slot, kSubjectSlot.size(), u"it ");
  c.setEn(n, verb);
  c.setWord(n, words + c.word(n - 1) + " " + c.word(n));
  c.clear(n - 1);
  c.compact();
}

void turningAnAge(ClauseView& c) {
  const int v = c.n();
  if (v < 2 || classOf(c.codes(v)) != codes::kVerbClass || !lists::EnterStem.has(AzEnLowerCase(c.stem(v))) ||
      c.commaAfter(v - 1) || !kit::holds(c.codes(v - 1), codes::kCase003))
    return;
  const std::string age = AzEnLowerCase(c.word(v - 1));
  const std::size_t blank = age.find(' ');
  if (blank == std::string::npos || age.find(' ', blank + 1) != std::string::npos) return;
  const std::string noun = AzEnLowerCase(c.stem(v - 1));
  const std::size_t nounBlank = noun.rfind(' ');
  if (!lists::AgeNoun.has(nounBlank == std::string::npos ? noun : noun.substr(nounBlank + 1))) return;
  const std::string count = age.substr(0, blank);
  std::u16string number;
  if (AzEnIsNumber(count)) {
    number = WidenView(count);
  } else {
    const kit::WordReading r = kit::analyseWord(count);
    if (!r.found() || r.stemClass != codes::kNumberClass) return;
    number = r.english;
  }
  std::u16string verb = c.en(v);
  static constexpr std::u16string_view kEnter = u"enter";
  const std::size_t at = verb.find(kEnter);
  if (at == std::u16string::npos || number.empty()) return;
  std::size_t end = verb.find(u' ', at);
  if (end == std::u16string::npos) end = verb.size();
  verb.insert(end, u" " + number);
  verb.replace(at, kEnter.size(), u"turn");
  c.setEn(v, verb);
  c.setWord(v, c.word(v - 1) + " " + c.word(v));
  c.clear(v - 1);
  c.compact();
}

namespace {

// The verb of English `verb` (its forms after the slots) put as `forms` says: each row
// the form found and the form that replaces it. False when none was found.
bool replaceVerbForm(std::u16string& verb, std::span<const std::pair<std::u16string_view, std::u16string_view>> forms,
                     std::u16string_view object) {
  for (const auto& [from, to] : forms) {
    std::size_t at = verb.find(from);
    while (at != std::u16string::npos && at > 0 && verb[at - 1] != u' ') at = verb.find(from, at + 1);
    if (at == std::u16string::npos) continue;
    const std::size_t end = at + from.size();
    if (end < verb.size() && verb[end] != u' ' && verb[end] != u'*') continue;
    const std::size_t after = end < verb.size() && verb[end] == u'*' ? end + 1 : end;
    verb.insert(after, std::u16string(object.empty() ? u"" : u" ") + std::u16string(object));
    verb.replace(at, from.size(), to);
    return true;
  }
  return false;
}

// Where the English inflection ends a verb phrase ("went\x02out"): the new verb needs it no more.
constexpr char16_t kVerbPhraseEndMark = u'\x02';

constexpr std::pair<std::u16string_view, std::u16string_view> kHaveForms[] = {
    {u"doing", u"having"}, {u"does", u"has"}, {u"did", u"had"}, {u"done", u"had"}, {u"do", u"have"},
    {u"eating", u"having"}, {u"eats", u"has"}, {u"ate", u"had"}, {u"eaten", u"had"}, {u"eat", u"have"}};
constexpr std::pair<std::u16string_view, std::u16string_view> kLeaveForms[] = {
    {u"going out", u"leaving"}, {u"goes out", u"leaves"}, {u"went out", u"left"}, {u"gone out", u"left"},
    {u"go out", u"leave"},      {u"leaving", u"leaving"}, {u"leaves", u"leaves"}, {u"left", u"left"},
    {u"leave", u"leave"}};

constexpr std::pair<std::u16string_view, std::u16string_view> kCelebrateForms[] = {
    {u"mentioning", u"celebrating"}, {u"mentioned", u"celebrated"}, {u"mentions", u"celebrates"},
    {u"mention", u"celebrate"}};

}  // namespace

void mealsAndLeaving(ClauseView& c) {
  const int v = c.n();
  if (v < 2 || classOf(c.codes(v)) != codes::kVerbClass) return;
  const std::string verbStem = AzEnLowerCase(c.stem(v));
  if (lists::StopStem.has(verbStem) && classOf(c.codes(1)) == codes::kNounClass) {
    std::string subject = AzEnLowerCase(c.stem(1));
    std::replace(subject.begin(), subject.end(), ' ', '_');
    std::u16string verb = c.en(v);
    std::erase(verb, kVerbPhraseEndMark);
    static constexpr std::pair<std::u16string_view, std::u16string_view> kParked[] = {
        {u"has zrf stopped", u"is zrf parked"}, {u"have zrf stopped", u"are zrf parked"}};
    if (lists::VehicleStems.has(subject))
      for (const auto& [from, to] : kParked)
        if (const std::size_t at = verb.find(from); at != std::u16string::npos) {
          verb.replace(at, from.size(), to);
          c.setEn(v, verb);
          return;
        }
  }
  // The object or place: the nearest noun before the verb, adverbs between.
  int o = v - 1;
  while (o > 1 && classOf(c.codes(o)) == codes::kAdverbClass && !c.commaAfter(o)) --o;
  if (classOf(c.codes(o)) != codes::kNounClass || c.commaAfter(o)) return;
  std::string stem = AzEnLowerCase(c.stem(o));
  std::replace(stem.begin(), stem.end(), ' ', '_');
  const std::string_view tail = kit::tailAfter(c.codes(o), 3);
  std::u16string verb = c.en(v);
  // A question keeps the verb it inverts ("Səhər yeməyi yedin?" Did you eat breakfast?).
  if (lists::MealStems.has(stem) && lists::MealVerbStems.has(verbStem) && (tail.empty() || tail == codes::kCase074) &&
      !IsQuestionEnd(State.SentenceEnd)) {
    if (!replaceVerbForm(verb, kHaveForms, kit::withoutStars(c.en(o)))) return;
  } else if ((verbStem == lists::kNoteVerbPhrase.view() || verbStem == lists::kNoteVerbPhraseBeforeVowel.view()) &&
             (lists::CelebratedStems.has(stem) ||
              (stem.rfind('_') != std::string::npos && lists::CelebratedStems.has(stem.substr(stem.rfind('_') + 1))))) {
    // "qeyd et" of a holiday or a birthday celebrates it ("Novruz bayramını qeyd
    // edirik." We celebrate the Novruz holiday); the object keeps its slot.
    if (replaceVerbForm(verb, kCelebrateForms, u"")) c.setEn(v, verb);
    return;
  } else if (lists::LeaveStem.has(verbStem) && tail == codes::kCase005 && stem == lists::kWorkPlaceStem.view()) {
    // The particle of "go out" stands apart by its mark, which the new verb needs no more.
    std::erase(verb, kVerbPhraseEndMark);
    // "go* out": the star of the base form goes after the new verb.
    const std::size_t star = verb.find(u"go* out");
    if (star != std::u16string::npos) verb.replace(star, 7, u"go out");
    if (!replaceVerbForm(verb, kLeaveForms, u"work")) return;
  } else {
    return;
  }
  c.setEn(v, verb);
  // The adverbs between go after the verb's English ("have lunch together").
  c.setWord(v, c.word(o) + " " + c.word(v));
  c.clear(o);
  c.compact();
}

void daysAndSpans(ClauseView& c) {
  bool cleared = false;
  for (int i = 1; i <= c.n(); ++i) {
    const std::string w = AzEnLowerCase(c.word(i));
    // "dünənki" before a verb phrase whose English holds its noun with "the".
    if (i < c.n() && lists::DayAdjectives.has(w) && classOf(c.codes(i + 1)) == codes::kVerbClass &&
        !c.commaAfter(i)) {
      std::u16string verb = c.en(i + 1);
      std::size_t the = verb.find(u"the ");
      while (the != std::u16string::npos && the > 0 && verb[the - 1] != u' ' && verb[the - 1] != kVerbPhraseEndMark)
        the = verb.find(u"the ", the + 1);
      if (the == std::u16string::npos) continue;
      verb.replace(the, 3, c.en(i));
      c.setEn(i + 1, verb);
      c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
      c.clear(i);
      cleared = true;
      continue;
    }
    // "bütün günü" (the whole day): its ending is the accusative of a span, no owner's.
    const std::size_t blank = w.find(' ');
    if (blank == std::string::npos || !lists::WholeWord.has(w.substr(0, blank)) ||
        classOf(c.codes(i)) != codes::kNounClass)
      continue;
    const std::string noun = AzEnLowerCase(c.stem(i));
    const std::size_t nounBlank = noun.rfind(' ');
    if (!lists::WholeSpanNouns.has(nounBlank == std::string::npos ? noun : noun.substr(nounBlank + 1))) continue;
    const std::string_view tail = kit::tailAfter(c.codes(i), 3);
    if (tail != codes::kCase074 && tail != codes::kPossessorHis) continue;
    c.setCodes(i, codes::kAdverbClass);
    c.setSuffixCodes(i, {});
  }
  if (cleared) c.compact();
}

void clauseFinalVerbForm(ClauseView& c) {
  const int n = c.n();
  const bool withEndings = n >= 2 && listedVerbFormWithEndings(c, n);
  // A listed adverb that is also a verb form, after an adjective, is the verb that the
  // adjective complements ("O, yorğun görünür." He looks tired).
  const bool afterAdjective = n >= 2 && c.codes(n) == codes::kAdverbClass && c.codes(n - 1) == codes::kAttributeClass;
  if (n < 2 || (c.codes(n) != codes::kNounClass && c.codes(n) != codes::kAttributeClass && !withEndings && !afterAdjective))
    return;
  if ((!afterAdjective && !canStandBeforeAVerb(c, n - 1)) || c.commaAfter(n - 1)) return;
  const std::string w = withEndings ? withoutQuestionParticle(AzEnLowerCase(c.word(n))) : AzEnLowerCase(c.word(n));
  if (w.size() < 4 || w.find(' ') != std::string::npos) return;
  // The longest verb stem whose rest is a finite form that makes a predicate.
  for (std::size_t m = w.size() - 1; m >= 2; --m) {
    const std::string chain = kit::parseSuffixes(w.substr(m), codes::kVerbClass);
    if (chain == codes::kNoParse || chain.empty()) continue;
    const std::string form = std::string(codes::kVerbClass) + chain;
    if (!vrn::tblAzEnXeber.Locate(form)) continue;
    const std::string stem = w.substr(0, m);
    const kit::WordReading r = kit::probeWord(stem);
    if (!r.found()) continue;
    if (r.stemClass == codes::kVerbClass) {
      kit::putReading(c, n, r);
    } else {
      // The verb may be the stem's homonym ("ax" ah, and flow).
      if (!kit::homonymHas(r.dictIndex, stem) ||
          classOf(kit::homonymTable(r.dictIndex)->FieldValue(4)) != codes::kVerbClass)
        continue;
      kit::putReading(c, n, r);
      kit::takeHomonymReading(c, n, kit::MarkAfterReading::Clear, false);
    }
    // The verb's reading after an adjective ("görün" look).
    if (afterAdjective)
      kit::readHomonym(c, n, std::string(codes::kAttributeClass) + " " + AzEnLowerCase(stem), kit::MarkAfterReading::Clear,
                       false);
    c.clearMark(n);
    c.setSuffixCodes(n, chain);
    c.setCodes(n, form);
    return;
  }
}

}  // namespace azen::passes
