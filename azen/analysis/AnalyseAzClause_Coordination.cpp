// The additive particle read as the clause-final "too", the marks of coordinated
// words, and the possessive existence construction rewritten as an English
// have-construction ("my book is there" read as "I have a book").
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"

#include <algorithm>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;

bool isBridge(std::string_view codes) {
  return std::ranges::find(codes::kCoordinationBridges, codes) != std::end(codes::kCoordinationBridges);
}

// Marks a and b, and every b after a bridge word that `alike` pairs with a.
void markPairs(const ClauseView& c, CoordinationMarks& marks, int a, int from,
               const std::function<bool(int, int)>& alike) {
  for (int j = from; j <= c.n(); ++j) {
    if (!isBridge(c.codes(j)) || !alike(a, j + 1)) continue;
    marks[static_cast<std::size_t>(a)] = true;
    marks[static_cast<std::size_t>(j + 1)] = true;
  }
}

std::string lower(const ClauseView& c, int i) { return AzEnLowerCase(c.word(i)); }

}  // namespace

CoordinationMarks coordinationMarks(const ClauseView& c, Coordinated alikeBy) {
  CoordinationMarks marks(kDictIndexSlots + 1, false);
  const auto alike = [&](int a, int b) {
    const std::string& x = c.codes(a);
    const std::string& y = c.codes(b);
    if (alikeBy == Coordinated::SamePossessedCodes) return x == y && kit::holds(x, codes::kCode053);
    return x == y || classOf(x) == classOf(y);
  };
  const auto mark = [&](int a, int b) {
    marks[static_cast<std::size_t>(a)] = true;
    marks[static_cast<std::size_t>(b)] = true;
  };
  for (int i = 1; i <= c.n() - 1; ++i) {
    if (c.punct(i).empty()) continue;
    if (alike(i, i + 1)) mark(i, i + 1);
    else markPairs(c, marks, i, i + 1, alike);
  }
  for (int i = 2; i <= c.n() - 1; ++i) {
    if (c.codes(i) != codes::kInsertedAnd) continue;
    if (alike(i - 1, i + 1)) mark(i - 1, i + 1);
    markPairs(c, marks, i - 1, i + 1, alike);
  }
  return marks;
}

// A verb or copula of the clause holds the negation.
bool negated(const ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i)
    if (kit::hasSuffixCode(c.codes(i), codes::kCode037)) return true;
  return false;
}

// The clause's verb has the person ending of the speaker or the hearer: a noun before
// it is its object, not its subject ("Kitab da aldım." "I bought a book, too.").
bool personOfSpeech(const ClauseView& c) {
  const std::string& verb = c.codes(c.n());
  if (classOf(verb) != codes::kVerbClass) return false;
  for (const std::string_view person : codes::kNotThirdSingularCodes)
    if (person != codes::kPlural && kit::hasSuffixCode(verb, person)) return true;
  return false;
}

// The particle becomes the adverb "also" that English says before its verb.
void alsoBeforeTheVerb(ClauseView& c, int i) {
  constexpr std::size_t digit = codes::kFrontAdverbFlagDigit;
  std::string flags = c.flags(i);
  if (flags.size() < digit) flags.resize(digit, '0');
  flags[digit - 1] = codes::kFrontAdverbMark;
  c.setFlags(i, flags);
  c.setEn(i, u"also");
  c.setCodes(i, codes::kAdverbClass);
  c.setSuffixCodes(i, {});
}

// "Sən dediyin kimi, biz də etdik." (As you said, we did so): a clause of a subject, the
// particle and "et" alone after a "kimi" clause of another verb does what that clause
// said; the particle stresses the subject, not a second doer of the same act, so it is
// "do so", not "too" (which stays where the verbs are alike: "Sən etdiyin kimi, mən də
// etdim." As you did, I did, too).
bool didAsSaid(ClauseView& c, int particle) {
  static constexpr vrn::AzForm kDo("et");
  static constexpr vrn::AzForm kDoBeforeVowel("ed");
  static constexpr vrn::AzForm kLike("kimi");
  const int verb = particle + 1;
  const std::string stem = AzEnLowerCase(c.stem(verb));
  if (c.n() != verb || classOf(c.codes(verb)) != codes::kVerbClass ||
      (stem != kDo.view() && stem != kDoBeforeVowel.view()) ||
      (particle > 2 && !c.commaAfter(particle - 2)))
    return false;
  bool other = false;
  for (int j = 2; j <= SentenceWordCount; ++j)
    if (AzEnLowerCase(SentenceWords[j]) == kLike.view())
      other = !AzEnLowerCase(SentenceWords[j - 1]).starts_with(kDo.view()) &&
              !AzEnLowerCase(SentenceWords[j - 1]).starts_with(kDoBeforeVowel.view());
  if (!other) return false;
  c.setEn(verb, u"do* so");
  c.clear(particle);
  c.compact();
  return true;
}

void additiveParticle(ClauseView& c) {
  int count = 0;
  for (int i = 1; i <= c.n(); ++i)
    if (lists::TooParticleWords.has(lower(c, i))) ++count;
  if (count != 1) return;
  std::u16string& trailing = State.TrailingWord;
  kit::walk(2, c.n(), [&](int i) {
    if (!lists::TooParticleWords.has(lower(c, i))) return false;
    const bool blocked = lists::TooBlockingWord.has(lower(c, i - 1));
    const std::string_view before = classOf(c.codes(i - 1));
    if (before != codes::kNumberClass && !kit::holds(c.codes(i - 1), codes::kCode070) && !blocked) {
      if (before == codes::kNounClass && !negated(c) && !personOfSpeech(c)) {
        // After a noun it is "also", said before the verb or after the copula ("My
        // mother is also a teacher", "My father also came").
        alsoBeforeTheVerb(c, i);
        return true;
      }
      if (didAsSaid(c, i)) return true;
      trailing = u"too";
      State.TrailingWordCommas = 0;
      for (int j = 1; j < i; ++j)
        if (c.commaAfter(j)) ++State.TrailingWordCommas;
      c.clear(i);
      c.compact();
    }
    if (lists::TooBlockingWord.has(lower(c, i - 1))) {
      trailing.clear();
      c.clear(i);
      c.compact();
    }
    return true;
  });
  for (int i = 1; i <= c.n(); ++i)
    if (lists::TooCancellingWords.has(lower(c, i))) trailing.clear();
}

namespace {

// ---- have-constructions ----

bool isPossessedNoun(const ClauseView& c, int i) {
  if (kit::inList(codes::kHaveEntryCodes, lastCode(c.codes(i)))) return true;
  const std::string w = c.word(i);
  return c.codes(i) == codes::kNounClass && kit::holds(w, " ") &&
         lists::PossessedEndingLetters.has(std::string(1, w.back()));
}

bool isHavePredicate(const ClauseView& c, int i) {
  if (classOf(c.codes(i)) == codes::kVarClass) return true;
  return lists::HavePredicateWords.has(vrn::ReplaceAll(c.word(i), " ", "_"));
}

bool isGenitiveCandidate(const ClauseView& c, int j) {
  const std::string_view cls = classOf(c.codes(j));
  if (cls != codes::kNounClass && cls != codes::kPronounClass && cls != codes::kNumberClass) return false;
  return lastCode(c.codes(j)) == codes::kGenitive && lastCode(c.codes(j - 1)) != codes::kCase079 &&
         !lists::GenitiveStopWord.has(c.word(j + 1));
}

// The possessed noun (and the marked words before it) change the same way.
void changePossessed(int i, const CoordinationMarks& marks, const std::function<void(int)>& change) {
  change(i);
  if (!marks[static_cast<std::size_t>(i)]) return;
  for (int m = i; m >= 1; --m)
    if (marks[static_cast<std::size_t>(m)]) change(m);
}

void recode053(ClauseView& c, int i, const CoordinationMarks& marks) {
  if (c.codes(i - 1) != codes::kNounClass) {
    c.rewriteCodes(i, codes::kCode053, codes::kCase003);
    c.rewriteCodes(i, codes::kCode953, codes::kCase003);
  } else {
    c.appendCode(i, codes::kCase003);
  }
  if (!marks[static_cast<std::size_t>(i)]) return;
  for (int m = i; m >= 1; --m) {
    if (!marks[static_cast<std::size_t>(m)]) continue;
    if (c.codes(m - 1) != codes::kNounClass) {
      c.rewriteCodes(m, codes::kCode053, codes::kCase003);
      c.rewriteCodes(m, codes::kCode953, codes::kCase003);
    }
    if (c.codes(m) == codes::kNounClass) c.appendCode(m, codes::kCase003);
  }
}

bool possessedBy053(const ClauseView& c, int i) {
  const std::string_view last = lastCode(c.codes(i));
  return last == codes::kCode053 || last == codes::kCode953 || c.codes(i) == codes::kNounWith003;
}

// The predicate moves to class 001; an existence predicate gets the person's code.
void predicateOfPerson(ClauseView& c, int p, std::string_view personCode) {
  c.setCodes(p, std::string(codes::kVerbClass) + std::string(kit::tailAfter(c.codes(p), 3)));
  if (personCode.empty()) return;
  if (c.codes(p) == codes::kAgePredicate || lists::ExistenceWordPrefix.has(c.word(p)))
    c.setCodes(p, personCode);
}

struct PronounRow {
  std::u16string_view genitive, subject;
  std::string_view personCode;
};
constexpr PronounRow kPronounRows[] = {
    {u"my", u"I", codes::kHaveMine},         {u"your", u"you", codes::kHaveYours},
    {u"our", u"we", codes::kHaveOurs},       {u"their", u"they", codes::kHaveTheirs},
    {u"his/her/its", u"he/she/it", {}},
};

bool pronounRowApplies(const ClauseView& c, int i, std::u16string_view genitive) {
  const std::string_view last = lastCode(c.codes(i));
  if (genitive == u"my") return last == codes::kCode086;
  if (genitive == u"your")
    return last == codes::kGenitive || last == codes::kCode053 || last == codes::kCode098 ||
           last == codes::kCode087;
  if (genitive == u"our") return last == codes::kCode044;
  return possessedBy053(c, i);
}

void recodePossessed(ClauseView& c, int i, const CoordinationMarks& marks, std::u16string_view genitive) {
  if (genitive == u"my") {
    changePossessed(i, marks, [&](int m) { c.rewriteCodes(m, codes::kCode086, codes::kCase003); });
  } else if (genitive == u"your") {
    changePossessed(i, marks, [&](int m) {
      c.rewriteCodes(m, codes::kCode098, codes::kCase003);
      c.rewriteCodes(m, codes::kCode087, codes::kCase003);
      c.rewriteCodes(m, codes::kGenitive, codes::kCase003);
    });
  } else if (genitive == u"our") {
    changePossessed(i, marks, [&](int m) { c.rewriteCodes(m, codes::kCode044, codes::kCase003); });
  } else {
    recode053(c, i, marks);
  }
}

// One genitive word j for the possessed noun i; true when it is the construction's.
bool takeGenitive(ClauseView& c, int i, int j, const CoordinationMarks& marks) {
  const int p = i + 1;
  if (c.en(j) == u"his/her/its" && lists::ThirdPersonGenitiveWord.has(c.word(j))) {
    if (lastCode(c.codes(j - 1)) == codes::kGenitive) {
      c.setWord(j, "");
      c.setEn(j, u"");
    } else {
      c.setWord(j, lists::ThirdPersonReplacementWord.entry());
    }
  }
  if (c.codes(i) == codes::kNounClass) c.setCodes(i, codes::kNounWith003);
  for (const PronounRow& row : kPronounRows) {
    if (c.en(j) != row.genitive || !pronounRowApplies(c, i, row.genitive)) continue;
    recodePossessed(c, i, marks, row.genitive);
    c.setEn(j, vrn::ReplaceAll(c.en(j), row.genitive, row.subject));
    predicateOfPerson(c, p, row.personCode);
    if (row.personCode.empty() && lists::NegativeExistenceWord.has(c.word(p)))
      c.setCodes(p, codes::kAgePredicate);
    return true;
  }
  if (!kit::inList(codes::kGenitiveNounClasses, classOf(c.codes(j)))) return false;
  if (lists::GenitiveExcludedPrefix.has(c.word(j)) || !possessedBy053(c, i)) return false;
  recode053(c, i, marks);
  predicateOfPerson(c, p, {});
  if (lists::NegativeExistenceWord.has(c.word(p))) c.setCodes(p, codes::kAgePredicate);
  if (c.codes(j).starts_with(codes::kNounPlural) && c.codes(p) == codes::kAgePredicate)
    c.setCodes(p, codes::kHaveTheirs);
  return true;
}

bool firstSuffixIsPlural(const ClauseView& c, int i) {
  return c.codes(i).find(codes::kPlural) == 3;
}

void setForms(ClauseView& c, int p, const char* present, const char* past) {
  const ClauseArrayRefs& a = c.arrays();
  a.presForms.set(p, present);
  a.pastForms.set(p, past);
  a.partForms.set(p, past);
}

void insertPlural(ClauseView& c, int i) {
  std::string hit;
  CodeInTail(c.codes(i), codes::kPlural, hit);
  if (!hit.empty()) return;
  const std::string& s = c.codes(i);
  c.setCodes(i, std::string(kit::headOf(s, 3)) + std::string(codes::kPlural) +
                    std::string(kit::tailAfter(s, 3)));
}

// The predicate's English: "do not have" or "have", with a quantity where it says one.
void haveEnglish(ClauseView& c, int i) {
  const int p = i + 1;
  const std::string w = c.word(p);
  const bool negativePhrase = lists::NegativeHavePhraseA.has(w) || lists::NegativeHavePhraseB.has(w);
  if (negativePhrase || lists::NegativeExistenceWord.has(w) || lists::NegativeHaveWord.has(w)) {
    if (negativePhrase) c.setCodes(p, codes::kNegativeHavePhrase);
    c.setEn(p, firstSuffixIsPlural(c, i) ? u"do* not have -to " : u"do* not have (a) -to -(the)");
    setForms(c, p, "does", "did");
  }
  // "var idi" (joined by the copula pass) has the English of "var"; its past is the
  // possession pass's.
  const std::string present = kit::withoutExistencePast(w);
  if (!lists::PositiveHaveWords.has(present) && !lists::PositiveHaveList.has(w)) return;
  // "çoxdur", "azdır" and "çox deyil" say how much is had: a countable thing in the
  // plural ("Onun dostları çoxdur." He has a lot of friends; "Mənim pulum çox deyil." I
  // do not have much money; "Vaxtım azdır." I have little time).
  const std::string lowered = AzEnLowerCase(w);
  const bool many = lists::ManyPredicateWords.has(lowered);
  if (many || lists::FewPredicateWords.has(lowered)) {
    const bool negated = kit::hasSuffixCode(c.codes(p), codes::kCode037);
    const bool mass = c.flag(i, codes::kArticleFlagDigit) == codes::kMassNounDigit;
    if (!mass) insertPlural(c, i);
    if (many && negated) {
      c.setEn(p, mass ? u"do* not have much -to " : u"do* not have many -to ");
      setForms(c, p, "does", "did");
      return;
    }
    c.setEn(p, !many && !negated ? (mass ? u"have* little -to " : u"have* few -to ") : u"have* a lot of -to ");
    setForms(c, p, "has", "had");
    return;
  }
  if (lists::FewQuantityPhrase.has(w)) {
    insertPlural(c, i);
    c.setEn(p, u"have* a few -to -(the)");
  } else {
    c.setEn(p, firstSuffixIsPlural(c, i) ? u"have* -to " : u"have* (a) -to -(the)");
  }
  setForms(c, p, "has", "had");
}

}  // namespace

// A quantity word right before the thing had goes into its English: "how many"
// counts it in the plural ("how many brothers"), "bir az" is "a little money". Returns
// the thing's new place.
int quantityOfTheThingHad(ClauseView& c, int i) {
  if (i < 2) return i;
  const std::string w = lower(c, i - 1);
  if (lists::HowManyWord.has(w))
    insertPlural(c, i);
  else if (!lists::LittleWords.has(w))
    return i;
  const std::u16string quantity = c.en(i - 1) + u" ";
  c.setEn(i, quantity + c.en(i));
  // The dictionary's own plural ("children") stands for the whole English.
  const std::string& listed = c.arrays().presForms[i];
  if (!listed.empty()) c.arrays().presForms.set(i, NarrowView(quantity) + listed);
  c.clear(i - 1);
  c.compact();
  return i - 1;
}

namespace {

// A common noun that owns ("Müəllimin çox şagirdi var." The teacher has many pupils)
// is a known one: "the", unless a word before it determines it ("bu müəllimin") or it
// is a name ("Leylanın").
void theOwnerNoun(ClauseView& c, int j) {
  const std::string& k = c.codes(j);
  if (k != codes::kNounClass && k != std::string(codes::kNounClass) + std::string(codes::kPlural)) return;
  if (kit::isNameWord(c, j) || c.en(j).empty() || c.en(j).starts_with(u"the ") || c.en(j).starts_with(u"a "))
    return;
  if (j > 1 && !c.commaAfter(j - 1)) {
    const std::string_view before = classOf(c.codes(j - 1));
    if (before == codes::kAttributeClass || before == codes::kPronounClass || before == codes::kNumberClass ||
        before == codes::kNounClass)
      return;
  }
  c.setEn(j, u"the " + c.en(j));
}

}  // namespace

// A clock time between a genitive pronoun and the thing had ("Onun saat beşdə dərsi
// var." He has a lesson at five): the pronoun kept its subject's English, as before any
// bare noun; it owns the thing as it does right before it.
void ownerBeforeAClockTime(ClauseView& c, int j, int i) {
  if (j + 3 != i || c.commaAfter(j) || c.commaAfter(j + 1) || !lists::HourWord.has(AzEnLowerCase(c.word(j + 1))) ||
      lastCode(c.codes(j + 2)) != codes::kCase079)
    return;
  for (const PronounRow& row : kPronounRows)
    if (c.en(j) == row.subject || (row.subject == u"he/she/it" && c.en(j) == u"he")) c.setEn(j, row.genitive);
}

void haveConstructions(ClauseView& c, const CoordinationMarks& marks) {
  kit::walk(1, c.n(), [&](int i) {
    if (!isPossessedNoun(c, i) || !isHavePredicate(c, i + 1)) return false;
    for (int j = i - 1; j >= 1; --j) {
      if (isGenitiveCandidate(c, j) && classOf(c.codes(j)) == codes::kPronounClass) ownerBeforeAClockTime(c, j, i);
      if (!isGenitiveCandidate(c, j) || !takeGenitive(c, i, j, marks)) continue;
      c.rewriteCodes(j, codes::kCode087080, "");
      c.rewriteCodes(j, codes::kGenitive, "");
      theOwnerNoun(c, j);
      haveEnglish(c, quantityOfTheThingHad(c, i));
      return true;
    }
    return false;
  });
}

void coordinatedHaves(ClauseView& c) {
  const int n = c.n();
  if (n < 4 || !lists::ExistencePredicates.has(AzEnLowerCase(c.word(n))) || c.commaAfter(n - 1)) return;
  // The possessive of a conjunct; the -ı of the third person may read as the object.
  const auto possessiveOf = [&](int i) -> std::string_view {
    if (classOf(c.codes(i)) != codes::kNounClass) return {};
    std::string_view tail = kit::tailAfter(c.codes(i), 3);
    if (tail.starts_with(codes::kPlural)) tail.remove_prefix(codes::kPlural.size());
    if (tail == codes::kCase074) return codes::kCode053;
    return kit::inList(codes::kNounPossessiveCodes, tail) ? tail : std::string_view();
  };
  const std::string_view owner = possessiveOf(n - 1);
  if (owner.empty()) return;
  // The conjuncts from the last back: a number, the possessed noun, then "və".
  std::u16string phrase;
  int i = n - 1;
  int conjuncts = 0;
  for (;;) {
    if (possessiveOf(i) != owner) return;
    const int noun = i;
    daughterWhenOwned(c, noun);
    std::u16string words;
    if (i > 1 && c.codes(i - 1) == codes::kNumberClass && !c.commaAfter(i - 1)) {
      --i;
      words = lists::OneWord.has(AzEnLowerCase(c.word(i))) ? IndefiniteArticle(c.en(noun)) + u" " + c.en(noun)
                                                          : c.en(i) + u" " + nounPlural(c, noun);
    } else {
      words = IndefiniteArticle(c.en(noun)) + u" " + c.en(noun);
    }
    phrase = conjuncts == 0 ? words : words + u" and " + phrase;
    ++conjuncts;
    if (i < 3 || !lists::CoordinatingWord.has(AzEnLowerCase(c.word(i - 1))) || c.commaAfter(i - 1)) break;
    i -= 2;
  }
  if (conjuncts < 2) return;
  for (int j = i; j < n - 1; ++j) c.clear(j);
  // Several things: the plural, which takes no article of its own; the phrase is its
  // own plural form.
  c.setCodes(n - 1, std::string(codes::kNounClass) + std::string(codes::kPlural) + std::string(owner));
  c.setEn(n - 1, phrase);
  c.arrays().presForms.set(n - 1, NarrowView(phrase));
  c.compact();
}

void additiveParticleAndHave(ClauseView& c) {
  additiveParticle(c);
  const CoordinationMarks marks = coordinationMarks(c, Coordinated::SameClass);
  // The clause's marks from here on: the possessor pattern and the number plurals of
  // the noun-phrase assembly read them by slot (compactions do not move them).
  clearCoordinationMarks();
  for (int slot = 0; slot < static_cast<int>(marks.size()) && slot < kClauseSlots; ++slot)
    if (marks[static_cast<std::size_t>(slot)]) setCoordinationMark(slot, true);
  haveConstructions(c, marks);
}

// "Sən, yoxsa o?" You or he?: "yoxsa" between two words of a question with no verb
// joins them as "və ya" does, without the comma before it.
void alternativesWithoutVerb(ClauseView& c) {
  if (c.n() != 3 || !IsQuestionEnd(State.SentenceEnd) || !c.commaAfter(1) || c.commaAfter(2) ||
      AzEnLowerCase(c.word(2)) != lists::AlternativeOr.entry())
    return;
  for (const int i : {1, 3}) {
    const std::string_view cls = classOf(c.codes(i));
    if (cls != codes::kNounClass && cls != codes::kPronounClass) return;
  }
  c.setPunct(1, {});
  c.setWord(2, std::string(lists::OrSlot.entry()));
  c.setCodes(2, std::string(codes::kInsertedAnd));
  c.setSuffixCodes(2, "");
}

}  // namespace azen::passes
