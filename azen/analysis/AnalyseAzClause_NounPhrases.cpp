// Noun-phrase assembly, first half: numbers put before their nouns and inflected
// with them, attributes and demonstratives joined to the word they qualify, and the
// loop forms the whole block uses.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"

#include "common/PascalString.h"

namespace azen::passes {

namespace {

using kit::classOf;
using kit::holds;
using kit::lastCode;
namespace k = codes;

void joinWords(ClauseView& c, int from, int into) {
  c.setWord(into, c.word(from) + " " + c.word(into));
}
std::string plainPlural(const ClauseView& c, int i) {
  std::string plural;
  EnPlural(NarrowView(c.en(i)), c.codes(i), plural);
  return plural;
}
// "004" right after the class unless it stands there already.
void pluralCodeAfterClass(ClauseView& c, int i) {
  const std::string& codes = c.codes(i);
  if (kit::firstN(kit::tailAfter(codes, 3), 3) == k::kPlural) return;
  c.setCodes(i, std::string(classOf(codes)) + std::string(k::kPlural) +
                    std::string(kit::tailAfter(codes, 3)));
}

// Does the word in slot j count as plural for a demonstrative before it? A number
// other than one counts ("o iki qız" those two girls).
bool pluralFollower(const ClauseView& c, int j) {
  const std::string& codes = c.codes(j);
  if (codes == k::kNumberClass) {
    const std::string w = AzEnLowerCase(c.word(j));
    return !lists::OneWord.has(w) && w != "1";
  }
  return holds(kit::tailAfter(codes, 3), k::kPlural) ||
         (classOf(codes) == k::kNounClass && c.word(j) == c.arrays().presForms[j]);
}
bool isAdverbEndedLong(std::string_view codes) {
  return codes.size() > 3 && lastCode(codes) == k::kCase005;
}

// English of slot j from its homonym record (the word form as key).
void homonymEnglish(ClauseView& c, int j) {
  vrn::TCommonTable* t = kit::homonymTable(c.dictIndex(j));
  if (t != nullptr && t->Locate(c.word(j))) c.setEn(j, WidenView(t->FieldValue(7)));
}

void reorderNumbers(ClauseView& c) {
  firstHit(
      c, 1, 0,
      [&](int i) {
        if (c.punct(i - 1) == "," || c.codes(i) != k::kNumberClass || enHolds(c, i + 1, u" # "))
          return false;
        return c.codes(i - 1) == k::kAttributeClass ||
               (c.flag(i, 1) == '0' && c.codes(i - 1) == k::kNumberClass && c.flag(i - 1, 1) == '1');
      },
      [&](int i) { exchangeSlots(c, i - 1, i); }, false);
}

void numberWords(ClauseView& c) {
  sweep(c, 1, -1, [&](int i) {
    if (c.codes(i) != k::kCode006005 || c.codes(i + 1) != k::kNumberClass || c.flag(i + 1, 1) != '1')
      return false;
    joinWords(c, i, i + 1);
    c.setEn(i + 1, c.en(i + 1) + u" than " + c.en(i));
    c.clear(i);
    return true;
  });
  sweep(c, 1, -1, [&](int i) {
    if (c.codes(i) != k::kCode006003 || !lists::ApproximationWord.has(c.word(i + 1))) return false;
    c.setWord(i, c.word(i) + " " + c.word(i + 1));
    c.setEn(i, u" about " + c.en(i));
    c.setCodes(i, k::kNumberClass);
    c.clear(i + 1);
    return true;
  });
  firstHit(
      c, 2, 0,
      [&](int i) {
        return c.codes(i - 1) == k::kNumberOrdinal && lists::OrdinalHeadWords.has(c.word(i));
      },
      [&](int i) {
        c.setCodes(i, k::kAttributeClass);
        c.setEn(i, u"the " + c.en(i - 1) + u" " + c.en(i));
        c.clear(i - 1);
      });
  sweep(c, 1, -1, [&](int i) {
    if (c.codes(i) != k::kNumberClass || !lists::NumberedWords.has(AzEnLowerCase(c.word(i + 1)))) return false;
    // The ending by the whole number: 11, 12 and 13 take "th".
    const std::string number = c.word(i);
    c.setEn(i, u"the " + c.en(i) + kit::ascii16(kit::englishOrdinalSuffix(number)));
    c.setWord(i, number + " " + c.word(i + 1));
    c.setCodes(i, k::kAttributeClass);
    c.clear(i + 1);
    return true;
  });
  sweep(c, 1, 0, [&](int i) {
    if (c.codes(i) == k::kNumberOrdinal) c.setCodes(i, k::kAttributeClass);
    return false;
  });
}

void attributeLists(ClauseView& c) {
  repeatedSweep(c, 2, -1, [&](int i) {
    if (c.codes(i) != k::kInsertedAnd || c.codes(i - 1) != k::kAttributeClass ||
        c.codes(i + 1) != k::kAttributeClass)
      return false;
    c.setWord(i - 1, c.word(i - 1) + " " + c.word(i) + " " + c.word(i + 1));
    c.setEn(i - 1, c.en(i - 1) + u" " + c.en(i) + u" " + c.en(i + 1));
    c.setPunct(i - 1, c.punct(i + 1));
    c.clear(i);
    c.clear(i + 1);
    return true;
  });
  repeatedSweep(c, 1, -1, [&](int i) {
    if (c.codes(i) != k::kAttributeClass || c.codes(i + 1) != k::kAttributeClass || !c.commaAfter(i))
      return false;
    c.setWord(i + 1, c.word(i) + c.punct(i) + " " + c.word(i + 1));
    c.setEn(i + 1, c.en(i) + u", " + c.en(i + 1));
    c.clear(i);
    return true;
  });
}

void numbersIntoSlots(ClauseView& c) {
  repeatedSweep(c, 1, -1, [&](int i) {
    const std::string& next = c.codes(i + 1);
    const std::string_view six = kit::firstN(next, 6);
    if (c.codes(i) != k::kNumberClass || c.flag(i, 1) != '1') return false;
    if (classOf(next) != k::kAttributeClass && classOf(next) != k::kAdverbClass &&
        six != k::kVerb022 && six != k::kVerbWith061)
      return false;
    joinWords(c, i, i + 1);
    if (enHolds(c, i + 1, u"# ")) c.setEn(i + 1, vrn::ReplaceAll(c.en(i + 1), u"# ", c.en(i) + u" "));
    else c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    if (c.flag(i + 1, 1) == '0' && c.codes(i + 1) == k::kAttributeClass)
      c.setCodes(i + 1, k::kNumberClass);
    c.clear(i);
    return true;
  });
  firstHit(
      c, 1, -2,
      [&](int i) {
        return c.codes(i) == k::kNumberClass && c.codes(i + 1) == k::kAttributeClass &&
               enHolds(c, i + 2, u"# ") && !commaEnds(c, i);
      },
      [&](int i) {
        const std::u16string t = c.en(i) + u" -the " + c.en(i + 1) + u" ";
        c.setWord(i + 2, c.word(i) + " " + c.word(i + 1) + " " + c.word(i + 2));
        c.setEn(i + 2, vrn::ReplaceAll(vrn::ReplaceAll(c.en(i + 2), u"# ", t), u" #", t));
        c.clear(i);
        c.clear(i + 1);
      });
  firstHit(
      c, 1, -1,
      [&](int i) {
        return (c.codes(i) == k::kAttributeClass || c.codes(i) == k::kNumberClass) &&
               (enHolds(c, i + 1, u"# ") || enHolds(c, i + 1, u" #")) && !commaEnds(c, i);
      },
      [&](int i) {
        joinWords(c, i, i + 1);
        const std::u16string j = c.codes(i) == k::kNumberClass ? u" -the " : u"";
        c.setEn(i + 1, vrn::ReplaceAll(vrn::ReplaceAll(c.en(i + 1), u"# ", j + c.en(i) + u" "), u" #",
                                  u" " + j + c.en(i) + u" "));
        c.clear(i);
      });
}

}  // namespace

bool numberBeforeCountedSlot(ClauseView& c, int i) {
  static constexpr std::u16string_view kCounted = u"-(the) ";
  // A number before a number: the two as written, neither a plural.
  if (classOf(c.codes(i + 1)) == k::kNumberClass) {
    joinWords(c, i, i + 1);
    c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    c.clear(i);
    return true;
  }
  // The slot of a number and an attribute keeps the attribute's word ("1 big").
  const std::u16string& e = c.en(i);
  const bool oneAndAttribute = e.starts_with(u"1 ") && e.size() > 2 && (e[2] < u'0' || e[2] > u'9');
  const bool one = c.word(i) == "1" || e == u"1" || oneAndAttribute;
  const bool counted = c.en(i + 1).starts_with(kCounted);
  if (!one && !counted) return false;
  const std::u16string noun = counted ? c.en(i + 1).substr(kCounted.size()) : c.en(i + 1);
  joinWords(c, i, i + 1);
  c.setEn(i + 1, std::u16string(kCounted) + c.en(i) + u" " + noun);
  c.clear(i);
  return true;
}

namespace {

// "çox" before a mass noun: "a lot of" and the singular.
bool lotOf(const ClauseView& c, int i) {
  return lists::LotOfWords.has(AzEnLowerCase(c.word(i))) &&
         (c.flag(i + 1, k::kArticleFlagDigit) == k::kMassNounDigit ||
          lists::LotOfNouns.has(AzEnLowerCase(c.stem(i + 1))));
}

void numbersWithNouns(ClauseView& c) {
  sweep(c, 1, 0, [&](int i) {
    const std::string w = c.word(i);
    // The word "bir" goes: the noun's article says it. The digit 1 stays, as every
    // digit the user wrote ("1 kitab" "1 book").
    if (!lists::OneWord.has(AzEnLowerCase(w))) return false;
    c.clear(i);
    return true;
  });
  const ClauseArrayRefs& a = c.arrays();
  firstHit(
      c, 1, -1,
      [&](int i) {
        return c.codes(i) == k::kNumberClass && c.punct(i).empty() && !commaEnds(c, i) &&
               classOf(c.codes(i + 1)) == k::kNounClass &&
               (c.codes(i + 1).size() > 3 || !a.presForms[i + 1].empty());
      },
      [&](int i) {
        if (numberBeforeCountedSlot(c, i)) return;
        if (lotOf(c, i)) {
          joinWords(c, i, i + 1);
          c.setEn(i + 1, u"-(the) a lot of " + c.en(i + 1));
          c.clear(i);
          return;
        }
        // "az" before a mass noun: "little" and the singular ("az pulum" my little money).
        if (c.en(i) == u"few" && c.flag(i + 1, k::kArticleFlagDigit) == k::kMassNounDigit) {
          joinWords(c, i, i + 1);
          c.setEn(i + 1, u"-(the) little " + c.en(i + 1));
          c.clear(i);
          return;
        }
        joinWords(c, i, i + 1);
        // A word the user quoted takes the plain plural of its English, which keeps
        // the quotes; the dictionary's own plural would take their place.
        const bool quoted = c.en(i + 1).find(u'"') != std::u16string::npos;
        const std::string plural =
            a.presForms[i + 1].empty() || quoted ? plainPlural(c, i + 1) : a.presForms[i + 1];
        c.setEn(i + 1, c.en(i) + u" " + AzEnInternalToWide(plural));
        pluralCodeAfterClass(c, i + 1);
        c.setEn(i + 1, u"-(the) " + c.en(i + 1));
        c.clear(i);
      });
  sweep(c, 1, -1, [&](int i) {
    if (c.codes(i) != k::kNumberClass || classOf(c.codes(i + 1)) != k::kAttributeClass) return false;
    c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    if (c.flag(i, 1) != '2' && c.flag(i + 1, 1) == '0' && c.codes(i + 1) == k::kAttributeClass)
      c.setCodes(i + 1, k::kNumberClass);
    c.clear(i);
    return true;
  });
}

// ---- attributes, demonstratives and verb joins ----

bool attributeOr103(const ClauseView& c, int i) {
  return c.codes(i) == k::kAttributeClass || c.codes(i) == k::kCode103;
}

void attributesBeforeVerbs(ClauseView& c) {
  repeatedSweep(c, 1, -1, [&](int i) {
    const std::string w = c.word(i);
    if (!attributeOr103(c, i) && !lists::FarDemonstrativeSmall.has(w) &&
        !lists::NearDemonstrativeSmall.has(w))
      return false;
    if (classOf(c.codes(i + 1)) != k::kVerbClass || c.commaAfter(i) || !enHolds(c, i + 1, u"#"))
      return false;
    joinWords(c, i, i + 1);
    c.setEn(i + 1, vrn::ReplaceAll(c.en(i + 1), u"#", c.en(i)));
    c.clear(i);
    return true;
  });
  repeatedSweep(c, 1, -1, [&](int i) {
    if (!attributeOr103(c, i) || classOf(c.codes(i + 1)) != k::kVerbClass || c.commaAfter(i) ||
        c.flag(i + 1, 7) != '1')
      return false;
    joinWords(c, i, i + 1);
    c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    c.clear(i);
    return true;
  });
  sweep(c, 1, 0, [&](int i) {
    if (holds(c.codes(i), k::kCode025026.from)) c.rewriteCodes(i, k::kCode025026.from, k::kCode025026.to);
    return false;
  });
  sweep(c, 1, -1, [&](int i) {
    const std::string four = c.codes(i) + " " + c.codes(i + 1) + " " + c.codes(i + 2) + " " + c.codes(i + 3);
    for (std::string_view p : k::kAttributeBeforePossessedPatterns)
      if (four == p) c.setCodes(i + 1, k::kAttributeClass);
    return false;
  });
}

void attributesBeforePossessed(ClauseView& c) {
  // These two compact right after each hit; the walk keeps the end it started with.
  sweep(c, 1, -2, [&](int i) {
    if (c.codes(i) != k::kAttributeClass || !c.punct(i).empty() || c.codes(i + 1) != k::kNounClass ||
        !c.markIs(i + 1, "i") || kit::firstN(c.codes(i + 2), 6) != k::kPossessedStart ||
        c.flag(i + 2, 2) != '2')
      return false;
    homonymEnglish(c, i + 1);
    c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    c.clear(i);
    c.compact();
    return false;
  });
  sweep(c, 1, -2, [&](int i) {
    if (c.codes(i) != k::kAttributeClass || c.flag(i, 2) != '1' || !c.punct(i).empty() ||
        c.codes(i + 1) != k::kNounClass || kit::firstN(c.codes(i + 2), 6) != k::kPossessedStart ||
        c.flag(i + 2, 2) != '2')
      return false;
    if (!enHolds(c, i + 2, u"#")) c.setEn(i + 2, c.en(i) + u" " + c.en(i + 2));
    else c.setEn(i + 2, vrn::ReplaceAll(c.en(i + 2), u" # ", u" " + c.en(i) + u" "));
    setFlagDigit(c, i + 2, 2, '*');
    c.clear(i);
    c.compact();
    return false;
  });
  repeatedSweep(c, 2, -1, [&](int i) {
    if (c.codes(i) != k::kAttributeClass || isAdverbEndedLong(c.codes(i - 1)) ||
        classOf(c.codes(i + 1)) != k::kNounClass || c.commaAfter(i))
      return false;
    const char side = c.flag(i, 10);
    if (side == '0') c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    else if (side == '1') c.setEn(i + 1, c.en(i + 1) + u" " + c.en(i));
    std::string& plural = c.arrays().presForms.at(i + 1);
    if (plural.find_first_not_of(' ') != std::string::npos) plural = NarrowView(c.en(i)) + " " + plural;
    c.clear(i);
    return true;
  });
}

// Before anything but a bare noun, and before a bare noun that a possessed word
// follows, a demonstrative is an attribute; before a bare noun alone the near one
// joins the noun's slot and the far one takes the noun into its own.
// A demonstrative before a bare attribute (after degree adverbs) that the clause's
// last word, a verb, follows is the subject of that verb, not the attribute's
// determiner ("Bu doğru ola bilər." This may be true, "Bu çox çətin olacaq." This
// will be very difficult).
bool subjectBeforeAttributePredicate(const ClauseView& c, int i) {
  int j = i + 1;
  while (c.codes(j) == k::kAdverbClass && c.punct(j).empty()) ++j;
  return c.codes(j) == k::kAttributeClass && c.punct(j).empty() &&
         classOf(c.codes(j + 1)) == k::kVerbClass && c.codes(j + 2).empty();
}

void demonstrativeJoins(ClauseView& c, const lists::WordList& forms, bool near) {
  const auto bare = [&](int i) {
    return forms.has(c.word(i)) && c.punct(i).empty() && c.codes(i + 1) == k::kNounClass;
  };
  sweep(c, 1, -1, [&](int i) {
    if (forms.has(c.word(i)) && c.punct(i).empty() && c.codes(i + 1) != k::kNounClass &&
        !(c.codes(i) == k::kPronounClass && subjectBeforeAttributePredicate(c, i)))
      c.setCodes(i, k::kAttributeClass);
    return false;
  });
  sweep(c, 1, -1, [&](int i) {
    if (bare(i) && holds(c.codes(i + 2), k::kCode053)) c.setCodes(i, k::kAttributeClass);
    return false;
  });
  sweep(c, 1, -1, [&](int i) {
    if (!bare(i) || holds(c.codes(i + 2), k::kCode053)) return false;
    if (near) {
      c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
      c.clear(i);
    } else {
      c.setEn(i, c.en(i) + u" " + c.en(i + 1));
      c.clear(i + 1);
    }
    return true;
  });
}

void demonstratives(ClauseView& c) {
  sweep(c, 1, -1, [&](int i) {
    if (lists::NearDemonstrative.has(c.word(i)) && c.punct(i).empty())
      c.setEn(i, pluralFollower(c, i + 1) ? u"these" : u"this");
    return false;
  });
  sweep(c, 1, -1, [&](int i) {
    if (lists::FarDemonstrative.has(c.word(i)) && c.punct(i).empty())
      c.setEn(i, pluralFollower(c, i + 1) ? u"those" : u"that");
    return false;
  });
  demonstrativeJoins(c, lists::NearDemonstrative, true);
  demonstrativeJoins(c, lists::FarDemonstrative, false);
  sweep(c, 1, -1, [&](int i) {
    if (lists::FarDemonstrative.has(c.word(i)) && c.commaAfter(i)) c.setPunct(i, "");
    return false;
  });
  // "Bu," before a predicate without a verb names what the predicate says it is ("Bu,
  // şəhərin ən gözəl parkıdır." This is the most beautiful park in the city); before a
  // verb it is what happened ("Bu, məni sevindirdi." It made me glad).
  const int p = c.n();
  const bool nominalPredicate =
      classOf(c.codes(p)) != k::kVerbClass && kit::hasSuffixCode(c.codes(p), k::kPredicateForm);
  sweep(c, 1, -1, [&](int i) {
    if (!lists::NearDemonstrative.has(c.word(i)) || !c.commaAfter(i)) return false;
    if (pluralFollower(c, i + 1)) {
      c.setEn(i, u"these");
      c.setCodes(i, k::kCode003004);
    } else {
      c.setEn(i, nominalPredicate && p > i + 1 ? u"this" : u"it");
    }
    c.setPunct(i, "");
    return false;
  });
}

void attributesBeforeAdverbsAndTails(ClauseView& c) {
  repeatedSweep(c, 1, -1, [&](int i) {
    if (c.codes(i) != k::kAttributeClass || classOf(c.codes(i + 1)) != k::kAdverbClass ||
        !c.punct(i).empty())
      return false;
    joinWords(c, i, i + 1);
    c.setEn(i + 1, c.en(i) + u" " + c.en(i + 1));
    c.clear(i);
    c.compact();
    return true;
  });
  firstHit(
      c, 1, -1,
      [&](int i) { return c.codes(i) == k::kVerb022 && lists::ParticipleTailWord.has(c.word(i + 1)); },
      [&](int i) {
        c.setCodes(i, k::kPlainPresentVerb);
        c.clear(i + 1);
      });
}

}  // namespace

bool commaEnds(const ClauseView& c, int i) {
  const std::string w = c.word(i);
  return c.commaAfter(i) || (!w.empty() && w.back() == ',');
}

bool sweep(ClauseView& c, int from, int last, const std::function<bool(int)>& body) {
  const bool emptied = kit::walk(from, c.n() + last, body);
  if (emptied) c.compact();
  return emptied;
}

void repeatedSweep(ClauseView& c, int from, int last, const std::function<bool(int)>& body) {
  kit::untilStable(c.n() + 1, [&] { return sweep(c, from, last, body); });
}

void firstHit(ClauseView& c, int from, int last, const std::function<bool(int)>& test,
              const std::function<void(int)>& act, bool compactAfter) {
  // Every hit removes a slot or moves a number one place to the left, so the walks
  // are bounded by the square of the count.
  const int bound = (c.n() + 1) * (c.n() + 1);
  kit::untilStable(bound, [&] {
    for (int i = from; i <= c.n() + last; ++i) {
      if (!test(i)) continue;
      act(i);
      if (compactAfter) c.compact();
      return true;
    }
    return false;
  });
}

void nounPhraseNumbers(ClauseView& c) {
  reorderNumbers(c);
  numberWords(c);
  attributeLists(c);
  numbersIntoSlots(c);
  numbersWithNouns(c);
  sumsInTwoUnits(c);
  priceDatives(c);
}

void nounPhraseAttributes(ClauseView& c) {
  attributesBeforeVerbs(c);
  attributesBeforePossessed(c);
  // Before a verb "o" is the pronoun, not "that".
  farDemonstrativeBeforeVerb(c);
  demonstratives(c);
  attributesBeforeAdverbsAndTails(c);
}

}  // namespace azen::passes
