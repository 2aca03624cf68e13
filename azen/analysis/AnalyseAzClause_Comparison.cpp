// Comparison and degree words joined to what they modify, the compared noun's
// "than", superlatives, the modal forms "can" and "can not", and a few words folded
// into or dropped before their neighbours.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;

const std::u16string kThan = u"-from/than -from/than than ";

bool isAttributeIn(const ClauseView& c, int i, const lists::WordList& list) {
  return c.codes(i) == codes::kAttributeClass && list.has(c.word(i));
}
bool hasCaseSuffix005(const ClauseView& c, int i) {
  return kit::hasSuffixCodes(c.codes(i)) && lastCode(c.codes(i)) == codes::kCase005;
}
bool isNominal(const ClauseView& c, int i) {
  const std::string_view cls = classOf(c.codes(i));
  return cls == codes::kNounClass || cls == codes::kAttributeClass || cls == codes::kNumberClass;
}
bool isNominalPredicate(const ClauseView& c, int i) {
  return isNominal(c, i) && lastCode(c.codes(i)) == codes::kPredicateForm;
}

// Word i into slot j, English after: "more expensive" from "expensive" and "more".
void mergeEnglishAfter(ClauseView& c, int i, int j) {
  c.setWord(j, c.word(i) + " " + c.word(j));
  c.setEn(j, c.en(j) + u" " + c.en(i));
  c.clear(i);
  c.compact();
}

// Scans j from i + 1 with the bound fixed, on the arrays as the merges leave them.
template <class Test, class Action>
void scanAfter(ClauseView& c, int i, Test test, Action action) {
  kit::walk(i + 1, c.n(), [&](int j) {
    if (!test(j)) return false;
    action(j);
    return true;
  });
}

// The comparison word joins the first predicate after it; the compared noun (slot
// `than`) takes "than". One comparison word compares one predicate: once it is gone,
// its slot holds another word, which a further predicate must not take in its place
// ("-from/than ... than longer more", "gooder ... than him").
void compareWithThan(ClauseView& c, int i, int than) {
  for (int j = i + 1; j <= c.n(); ++j) {
    if (!isNominalPredicate(c, j)) continue;
    c.setEn(than, kThan + c.en(than));
    c.setWord(j, c.word(i) + " " + c.word(j));
    const std::string_view cls = classOf(c.codes(j));
    // An adjective says its comparative: its own ("taller", "better"), else the
    // comparison word's English before it ("more interesting").
    if (cls == codes::kAttributeClass)
      c.setEn(j, c.pastForm(j).empty() ? c.en(i) + u" " + c.en(j) : WidenView(c.pastForm(j)));
    if (cls == codes::kNumberClass) c.setEn(j, c.en(j) + u" " + c.en(i));
    c.clear(i);
    c.compact();
    return;
  }
}

void comparisons(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (!isAttributeIn(c, i, lists::ComparisonWords) || !hasCaseSuffix005(c, i + 1)) return false;
    compareWithThan(c, i, i + 1);
    return true;
  });
  kit::walk(2, c.n(), [&](int i) {
    if (!isAttributeIn(c, i, lists::ComparisonWords) || !hasCaseSuffix005(c, i - 1)) return false;
    compareWithThan(c, i, i - 1);
    return true;
  });
}

// The comparative of an adverb of manner: its own ("better", "earlier"), else "more"
// before it ("more beautifully").
std::u16string adverbComparative(const ClauseView& c, int j) {
  static constexpr std::u16string_view kOwn[][2] = {
      {u"well", u"better"}, {u"quickly", u"earlier"}, {u"early", u"earlier"}, {u"fast", u"faster"},
      {u"late", u"later"},  {u"badly", u"worse"},     {u"much", u"more"},     {u"a lot", u"more"}, {u"very", u"more"},
      {u"little", u"less"}, {u"slowly", u"more slowly"}};
  for (const auto& own : kOwn)
    if (c.en(j) == own[0]) return std::u16string(own[1]);
  return u"more " + c.en(j);
}

// Without a comparison word the ablative before an adjective or an adverb compares:
// "Bu gün dünəndən soyuqdur." (Today is colder than yesterday), "Sən məndən gözəl
// yazırsan." (You write more beautifully than me). An adjective that ends its clause as
// the predicate takes its comparative (the ablative then takes "than"); an adverb before its verb,
// after a personal pronoun's ablative, becomes "better than me" in one slot
// (`comparedAdverbs`, once the ablative has its English). Adjectives
// whose complement is the ablative ("razı" pleased with, "uzaq" far from) keep it.
// A number of years between the ablative and "böyük" or "kiçik" at the clause's end
// is the difference of two ages: "Orxan məndən iki yaş böyükdür." Orkhan is two years
// older than me; the years go into the adjective's slot, which the rule below then
// compares with the ablative.
void ageDifference(ClauseView& c, int i) {
  const int number = i + 1, years = i + 2, adjective = i + 3;
  const bool one = AzEnLowerCase(c.word(number)) == lists::kOneYearText.view();
  if (adjective != c.n() || (!one && classOf(c.codes(number)) != codes::kNumberClass) || c.commaAfter(number) ||
      c.codes(years) != codes::kNounClass || AzEnLowerCase(c.word(years)) != lists::kAgeWordText.view() ||
      classOf(c.codes(adjective)) != codes::kAttributeClass ||
      !kit::hasSuffixCode(c.codes(adjective), codes::kPredicateForm))
    return;
  const std::string stem = AzEnLowerCase(c.stem(adjective));
  const bool older = stem == lists::kOlderText.view();
  if (!older && stem != lists::kYoungerText.view() && stem != lists::kYoungerBeforeVowelText.view()) return;
  const std::u16string compared =
      (one ? std::u16string(u"a year") : c.en(number) + u" years") + (older ? u" older" : u" younger");
  // The comparative the later rules say of the adjective.
  std::string past;
  for (const char16_t ch : compared) past += static_cast<char>(ch < 128 ? ch : '?');
  c.arrays().pastForms.set(adjective, past);
  c.setEn(adjective, compared);
  c.setWord(adjective, c.word(number) + " " + c.word(years) + " " + c.word(adjective));
  c.clear(number);
  c.clear(years);
  c.compact();
}

void bareComparisons(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    if (hasCaseSuffix005(c, i) && !c.commaAfter(i) && i + 3 <= c.n()) ageDifference(c, i);
    // A comparison word already gave it its "than" ("Plutondan daha böyükdür").
    if (!hasCaseSuffix005(c, i) || c.commaAfter(i) || c.en(i).starts_with(kThan)) continue;
    const int j = i + 1;
    const std::string_view owner = classOf(c.codes(i));
    if (owner != codes::kNounClass && owner != codes::kPronounClass && owner != codes::kAdverbClass) continue;
    // After the clock word "ondan" is the hour ("saat ondan açıqdır" open from ten).
    if (i > 1 && lists::HourWord.has(AzEnLowerCase(c.word(i - 1)))) continue;
    if (classOf(c.codes(j)) == codes::kAttributeClass && isNominalPredicate(c, j) && j == c.n() &&
        !lists::AblativeComplementAdjectives.has(AzEnLowerCase(c.stem(j)))) {
      // The combination rules give the ablative its "than" before a comparative.
      c.setEn(j, c.pastForm(j).empty() ? u"more " + c.en(j) : WidenView(c.pastForm(j)));
    }
  }
}

}  // namespace

namespace {

// The English degree of a word between the compared noun and the comparative, or empty.
std::u16string_view differenceDegree(const ClauseView& c, int j) {
  const std::string w = AzEnLowerCase(c.word(j));
  if (lists::MuchBeforeComparative.has(w)) return u"much";
  if (lists::ALittleBeforeComparative.has(w)) return u"a little";
  if (lists::FarBeforeComparative.has(w)) return u"far";
  return {};
}

}  // namespace

// The ablative of a place's "-dakı" (the one in that place) compared with the thing
// the clause says of another place is that thing there: "Kənddə həyat şəhərdəkindən
// daha sakitdir." Life in the village is calmer than in the city. The place goes into
// the comparative ("calmer than in the city"); the other place right before the bare
// subject that opens the clause is the subject's ("life in the village").
std::u16string placeOf(const ClauseView& c, int i) {
  const std::u16string place = kit::withoutStars(c.en(i));
  const bool name = place.size() > 1 && place[0] >= u'A' && place[0] <= u'Z';
  return (name ? u"in " : u"in the ") + place;
}

void comparedThingInAPlace(ClauseView& c) {
  const std::string tail =
      std::string(codes::kCase079) + std::string(codes::kCode058) + std::string(codes::kCase005);
  for (int i = 3; i < c.n(); ++i) {
    const std::string& cs = c.codes(i);
    if (classOf(cs) != codes::kNounClass || kit::tailAfter(cs, codes::kNounClass.size()) != tail) continue;
    // Before the adjective predicate that ends the clause, "daha" and a degree word aside.
    int k = i + 1;
    while (k < c.n() && (lists::MoreWord.has(AzEnLowerCase(c.word(k))) || !differenceDegree(c, k).empty())) ++k;
    if (k != c.n() || classOf(c.codes(k)) != codes::kAttributeClass ||
        !kit::hasSuffixCode(c.codes(k), codes::kPredicateForm))
      continue;
    // The place and the subject open the clause: "Kənddə həyat". (A plural subject is
    // left alone: the plural rows would inflect the place after it.)
    const int place = i - 2, subject = i - 1;
    if (place != 1 || c.commaAfter(place) || c.commaAfter(subject) || c.codes(subject) != codes::kNounClass ||
        classOf(c.codes(place)) != codes::kNounClass ||
        kit::tailAfter(c.codes(place), codes::kNounClass.size()) != codes::kCase079)
      continue;
    std::u16string subjectEn = vrn::ReplaceAll(kit::withoutStars(c.en(subject)), u"#", u"");
    while (subjectEn.starts_with(u" ")) subjectEn.erase(0, 1);
    if (subjectEn.starts_with(u"the ")) subjectEn.erase(0, 4);
    c.setEn(subject, subjectEn + u" " + placeOf(c, place));
    c.setWord(subject, c.word(place) + " " + c.word(subject));
    passes::setFlagDigit(c, subject, codes::kArticleFlagDigit, codes::kKindArticleDigit);
    std::u16string degree;
    std::string between;
    for (int j = i + 1; j < k; ++j) {
      if (!differenceDegree(c, j).empty()) degree = std::u16string(differenceDegree(c, j)) + u" ";
      between += c.word(j) + " ";
    }
    const std::u16string compared = degree +
        (c.pastForm(k).empty() ? u"more " + c.en(k) : WidenView(c.pastForm(k))) + u" than " + placeOf(c, i);
    c.arrays().pastForms.set(k, NarrowView(compared));
    c.setEn(k, compared);
    c.setWord(k, c.word(i) + " " + between + c.word(k));
    for (int j = i + 1; j < k; ++j) c.clear(j);
    c.clear(i);
    c.clear(place);
    c.compact();
    return;
  }
}

// A degree word (and "daha" after it) between the ablative and the adjective predicate
// that ends the clause says by how much the two differ: "Bakı Gəncədən xeyli (daha)
// böyükdür." Baku is much bigger than Ganja, "Bu kitab o kitabdan bir az maraqlıdır."
// This book is a little more interesting than that book. The degree goes before the
// comparative into the adjective's slot, which the rule below then compares with the
// ablative.
void degreeOfDifference(ClauseView& c) {
  comparedThingInAPlace(c);
  bool cleared = false;
  for (int i = 1; i + 2 <= c.n(); ++i) {
    if (!hasCaseSuffix005(c, i) || c.commaAfter(i)) continue;
    const std::string_view owner = classOf(c.codes(i));
    if (owner != codes::kNounClass && owner != codes::kPronounClass && owner != codes::kAdverbClass) continue;
    const int j = i + 1;
    const std::u16string_view degree = differenceDegree(c, j);
    const std::string_view degreeClass = classOf(c.codes(j));
    if (degree.empty() || c.commaAfter(j) ||
        (degreeClass != codes::kAdverbClass && degreeClass != codes::kAttributeClass))
      continue;
    int k = j + 1;
    const bool more = lists::MoreWord.has(AzEnLowerCase(c.word(k))) && !c.commaAfter(k);
    if (more) ++k;
    if (k != c.n() || classOf(c.codes(k)) != codes::kAttributeClass ||
        !kit::hasSuffixCode(c.codes(k), codes::kPredicateForm) ||
        lists::AblativeComplementAdjectives.has(AzEnLowerCase(c.stem(k))))
      continue;
    const std::u16string compared =
        std::u16string(degree) + u" " + (c.pastForm(k).empty() ? u"more " + c.en(k) : WidenView(c.pastForm(k)));
    // The comparative the later rules say of the adjective.
    c.arrays().pastForms.set(k, NarrowView(compared));
    c.setEn(k, compared);
    c.setWord(k, c.word(j) + " " + (more ? c.word(j + 1) + " " : std::string()) + c.word(k));
    c.clear(j);
    if (more) c.clear(j + 1);
    cleared = true;
  }
  if (cleared) c.compact();
}

namespace {

// The English of a compared ablative in the adverb half of the comparison: a pronoun's
// after its "from" ("from me": me), a period named as last or next ("keçən ildən" last
// year) or a person's name as it is; empty for any other noun, whose article and owner the
// combination rules give.
std::u16string comparedAblative(const ClauseView& c, int i) {
  const std::u16string& from = c.en(i);
  if (classOf(c.codes(i)) == codes::kPronounClass) {
    const std::size_t blank = from.find(u' ');
    return blank == std::u16string::npos ? std::u16string() : from.substr(blank + 1);
  }
  if (classOf(c.codes(i)) != codes::kNounClass) return {};
  const std::u16string own = kit::withoutStars(from);
  if (own.starts_with(u"last ") || own.starts_with(u"next ")) return own;
  if (kit::namesAPerson(c, i) && !own.empty() && own[0] >= u'A' && own[0] <= u'Z') return own;
  return {};
}

}  // namespace

// The adverb half of the comparison without a comparison word, once the pronoun's
// ablative reads "from me": "məndən gözəl yazırsan" you write more beautifully than me;
// a name or a period in the ablative compares as well ("Əlidən çox işləyirəm" I work
// more than Ali, "keçən ildən daha çox işlədim" I worked more than last year).
void comparedAdverbs(ClauseView& c) {
  bool cleared = false;
  // "daha" between them says again what the adverb's comparative says: "ondan daha çox
  // işləyirik" we work more than him.
  for (int i = 1; i + 2 < c.n(); ++i) {
    if (hasCaseSuffix005(c, i) && !c.commaAfter(i) && !comparedAblative(c, i).empty() &&
        lists::ComparisonWords.has(AzEnLowerCase(c.word(i + 1))) && !c.commaAfter(i + 1) &&
        c.codes(i + 2) == codes::kAdverbClass && classOf(c.codes(i + 3)) == codes::kVerbClass) {
      c.setWord(i + 2, c.word(i + 1) + " " + c.word(i + 2));
      c.clear(i + 1);
      cleared = true;
    }
  }
  if (cleared) c.compact();
  cleared = false;
  for (int i = 1; i + 1 < c.n(); ++i) {
    const int j = i + 1;
    const std::u16string& from = c.en(i);
    // The verb's own word for its ablative ("danış": about) gives way to the comparison
    // of a manner ("ingiliscə məndən yaxşı danışır" speaks English better than me);
    // "çox" there stays the verb's ("məndən çox danışır" talks about me a lot).
    const bool manner = from.starts_with(u"about ") && !lists::SelfComparingWords.has(AzEnLowerCase(c.stem(j)));
    const bool pronoun = classOf(c.codes(i)) == codes::kPronounClass;
    if (!hasCaseSuffix005(c, i) || c.commaAfter(i) || comparedAblative(c, i).empty() ||
        c.codes(j) != codes::kAdverbClass || c.commaAfter(j) || classOf(c.codes(j + 1)) != codes::kVerbClass ||
        (pronoun && !(from.starts_with(u"from ") || manner)) ||
        // Beside a period only the words of amount compare.
        (!pronoun && !kit::namesAPerson(c, i) && !lists::SelfComparingWords.has(AzEnLowerCase(c.word(j)))) ||
        lists::AblativeComplementAdjectives.has(AzEnLowerCase(c.stem(j))))
      continue;
    c.setEn(j, adverbComparative(c, j) + u" than " + comparedAblative(c, i));
    c.setWord(j, c.word(i) + " " + c.word(j));
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

void soBeforeAdjectivePredicate(ClauseView& c) {
  static constexpr vrn::AzForm kSo("elə");
  bool cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    const int j = i + 1;
    if (AzEnLowerCase(c.word(i)) != kSo.view() || c.codes(i) != codes::kAdverbClass || c.commaAfter(i) ||
        classOf(c.codes(j)) != codes::kAttributeClass ||
        kit::tailAfter(c.codes(j), codes::kAttributeClass.size()).substr(0, codes::kPredicateForm.size()) !=
            codes::kPredicateForm)
      continue;
    c.setEn(j, c.en(i) + u" " + c.en(j));
    c.setWord(j, c.word(i) + " " + c.word(j));
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

namespace {

// A word of `list` coded "004" joins each later word that `takes` accepts.
template <class Takes>
void degreeMerges(ClauseView& c, const lists::WordList& list, Takes takes) {
  kit::walk(1, c.n(), [&](int i) {
    if (!isAttributeIn(c, i, list)) return false;
    scanAfter(c, i, takes, [&](int j) { mergeEnglishAfter(c, i, j); });
    return true;
  });
}

bool endsLikeDegreeNoun(const ClauseView& c, int j) {
  const std::string w = c.word(j);
  return c.codes(j) == codes::kNounClass && w.size() >= 3 &&
         kit::holds(lists::kDegreeNounEndingsText.view(), std::string_view(w).substr(w.size() - 3));
}

void degrees(ClauseView& c) {
  degreeMerges(c, lists::SelfComparingWords,
               [&](int j) { return classOf(c.codes(j)) == codes::kAttributeClass; });
  degreeMerges(c, lists::SelfComparingWords, [&](int j) { return isNominalPredicate(c, j); });
  degreeMerges(c, lists::DegreeWordsA,
               [&](int j) { return classOf(c.codes(j)) == codes::kNumberClass; });
  degreeMerges(c, lists::DegreeWordsB, [&](int j) { return endsLikeDegreeNoun(c, j); });
}

// A word before a later (not the next) verb with flag digit 4 is marked in its stem codes.
void markBeforeFlaggedVerb(ClauseView& c) {
  kit::walk(1, c.n(), [&](int i) {
    if (!LacksNounMarks(c.codes(i))) return false;
    for (int j = i + 2; j <= c.n(); ++j) {
      if (classOf(c.codes(j)) != codes::kVerbClass || c.flag(j, 4) != '1') continue;
      c.setStemCodes(i, codes::kBeforeFlaggedVerb);
      return true;
    }
    return false;
  });
}

// A verb before a comma takes the further suffix codes of a later verb that begins
// with its own codes.
void sharedSuffixCodes(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    const std::string mine = c.codes(i);
    if (!kit::inVerbList(mine) || !c.commaAfter(i)) return false;
    for (int j = i + 1; j <= c.n(); ++j) {
      const std::string& other = c.codes(j);
      if (other == mine && classOf(c.codes(j + 1)) == codes::kNounClass) return false;
      if (other.size() <= mine.size() || !other.starts_with(mine)) continue;
      c.appendCode(i, kit::tailAfter(other, mine.size()));
      return true;
    }
    return false;
  });
}

// A one-word clause keeps its word: there is no word before it to take its codes.
// Only a verb before it takes them ("gəlmiş olmuşdur"): after a noun, an adjective or a
// place the last word is the perfect of "be" ("Mən Bakıda olmuşam." I have been in Baku).
void foldedFinalWord(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || classOf(c.codes(n - 1)) != codes::kVerbClass) return;
  const std::string last = AzEnLowerCase(c.word(n));
  if (!lists::FoldedFinalWordPrefix.has(std::string(kit::headOf(last, 5)))) return;
  if (c.commaAfter(n - 1) || lists::FoldedFinalWordExclusion.has(std::string(kit::headOf(last, 10))))
    return;
  const std::string_view rest = kit::tailAfter(c.codes(n), 6);
  c.appendCode(n - 1, rest);
  c.setSuffixCodes(n - 1, c.suffixCodes(n - 1) + std::string(rest));
  c.clear(n);
  c.compact();
}

// The passes below clear in place and compact once at their end, so their later
// iterations still see the codes of the cleared slots.
void superlatives(ClauseView& c) {
  const bool cleared = kit::walk(1, c.n() - 1, [&](int i) {
    if (!lists::SuperlativeWord.has(AzEnLowerCase(c.word(i)))) return false;
    const std::string_view next = classOf(c.codes(i + 1));
    if (next != codes::kAttributeClass && next != codes::kAdverbClass) return false;
    c.setEn(i + 1, u"the most " + c.en(i + 1));
    c.clear(i);
    return true;
  });
  if (cleared) c.compact();
}

bool isVerbBeforeCan(const ClauseView& c, int i) {
  return c.codes(i) == codes::kVerb003 || c.codes(i) == codes::kVerb057003;
}

// The verb takes the modal's codes and word; its English gets the modal before it.
void joinModal(ClauseView& c, int i, std::u16string_view modal) {
  c.setCodes(i, c.codes(i + 1));
  c.setWord(i, c.word(i) + " " + c.word(i + 1));
  c.setEn(i, std::u16string(modal) + vrn::ReplaceAll(c.en(i), u"*", u""));
  c.clear(i + 1);
}

void cannot(ClauseView& c) {
  const bool cleared = kit::walk(1, c.n() - 1, [&](int i) {
    if (!isVerbBeforeCan(c, i)) return false;
    if (!lists::CannotPrefix.has(std::string(kit::headOf(AzEnLowerCase(c.word(i + 1)), 6)))) return false;
    joinModal(c, i, u"can* not ");
    return true;
  });
  if (cleared) c.compact();
}


// The negated converb before the aorist of "bil" says what may not happen ("O gəlməyə
// bilər." He may not come, "Mən evdə olmaya bilərəm." I may not be at home). Its front
// form is spelt like the infinitive's dative; before "bil" it is only the converb. The
// past and the question of the modal keep their own reading.
bool isMayNot(const ClauseView& c, int i) {
  static constexpr vrn::AzForm kFront("məyə");
  static constexpr vrn::AzForm kAorist("bilər");
  static constexpr vrn::AzForm kPast("bilərdi");
  static constexpr vrn::AzForm kAsked("bilərmi");
  const std::string& form = c.codes(i);
  if (!c.punct(i).empty()) return false;
  if (form != codes::kVerbNegatedConverb &&
      (form != codes::kVerbNoun036003 || !AzEnLowerCase(c.word(i)).ends_with(kFront.view())))
    return false;
  const std::string modal = AzEnLowerCase(c.word(i + 1));
  return classOf(c.codes(i + 1)) == codes::kVerbClass && modal.starts_with(kAorist.view()) &&
         !modal.starts_with(kPast.view()) && !modal.starts_with(kAsked.view());
}

void mayNot(ClauseView& c) {
  const bool cleared = kit::walk(1, c.n() - 1, [&](int i) {
    if (!isMayNot(c, i)) return false;
    joinModal(c, i, u"may* not ");
    const ClauseArrayRefs& a = c.arrays();
    a.presForms.set(i, "may");
    a.pastForms.set(i, "might");
    a.partForms.set(i, "might");
    a.ingForms.set(i, "may");
    return true;
  });
  if (cleared) c.compact();
}

void can(ClauseView& c) {
  const bool cleared = kit::walk(1, c.n() - 1, [&](int i) {
    if (!isVerbBeforeCan(c, i)) return false;
    if (!lists::CanPrefix.has(std::string(kit::headOf(AzEnLowerCase(c.word(i + 1)), 3)))) return false;
    // "ol" with the modal in the present aorist is a guess about what is, "may be"
    // ("Bu doğru ola bilər." This may be true); its past, its question and its negations stay "can".
    const bool may = mayGuess(c, i);
    joinModal(c, i, may ? u"may* " : u"can* ");
    const ClauseArrayRefs& a = c.arrays();
    a.presForms.set(i, may ? "may" : "can");
    a.pastForms.set(i, may ? "might" : "could");
    a.partForms.set(i, may ? "might" : "could");
    a.ingForms.set(i, may ? "may" : "can");
    return true;
  });
  if (cleared) c.compact();
}

void wordsBeforeOrdinals(ClauseView& c) {
  const bool cleared = kit::walk(1, c.n() - 1, [&](int i) {
    if (!lists::OrdinalDropWords.has(c.word(i)) || c.codes(i + 1) != codes::kOrdinalNumber) return false;
    c.clear(i);
    return true;
  });
  if (cleared) c.compact();
}

}  // namespace

void comparisonAndModals(ClauseView& c) {
  comparisons(c);
  bareComparisons(c);
  degrees(c);
  markBeforeFlaggedVerb(c);
  sharedSuffixCodes(c);
  foldedFinalWord(c);
  superlatives(c);
  cannot(c);
  wordsBeforeOrdinals(c);
  markLBeforeFlaggedWord(c);
  markLWithWordsBefore(c);
  mayNot(c);
  can(c);
}

// "ol" and the verbs of what happens by itself (rain falling, wind blowing, a delay) take "may" in
// the aorist: a guess, not an ability ("Sabah yağış yağa bilər." It may rain tomorrow).
bool mayGuess(const ClauseView& c, int i) {
  static constexpr vrn::AzForm kHappenings(" ol yağ əs gecik ");
  static constexpr vrn::AzForm kAorist("bilər");
  static constexpr vrn::AzForm kPast("bilərdi");
  static constexpr vrn::AzForm kAsked("bilərmi");
  static constexpr lists::WordList happenings{kHappenings.view(), lists::Match::Whole};
  const std::string modal = AzEnLowerCase(c.word(i + 1));
  // A verb phrase's stem holds its noun first ("qar yağ" snow): its verb is the last word.
  std::string verb = AzEnLowerCase(c.stem(i));
  if (const std::size_t blank = verb.rfind(' '); blank != std::string::npos) verb.erase(0, blank + 1);
  return happenings.has(verb) && modal.starts_with(kAorist.view()) &&
         !modal.starts_with(kPast.view()) && !modal.starts_with(kAsked.view());
}

}  // namespace azen::passes
