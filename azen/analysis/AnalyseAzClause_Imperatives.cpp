// Requests and orders: the imperative at the end of a clause and what goes with it.
// The plural imperative of a consonant stem that the look-up read as a genitive or
// did not know ("danışın") is read as the verb; the negated imperative ("getmə",
// "getməyin") gets its "do not"; a pronoun in the dative or the accusative becomes the
// verb's object right after it ("mənə ver" "give me"); a "please" at the start goes
// before the verb without its comma. Also, wherever they stand: a number, a measure
// noun and a noun are one noun ("bir stəkan su" "a glass of water"), and a pronoun in
// the dative or the accusative takes its object form ("onu" "him").
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>
#include <string>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::tailAfter;
namespace k = codes;

// A comma after one of the slots from..to-1.
bool commaBetween(const ClauseView& c, int from, int to) {
  for (int j = from; j < to; ++j)
    if (c.commaAfter(j)) return true;
  return false;
}

// The word at i read as the plural imperative of a verb whose stem ends in a
// consonant, when the look-up found no verb in it.
bool readAsPluralImperative(ClauseView& c, int i) {
  if (classOf(c.codes(i)) == k::kVerbClass) return false;
  const std::string word = AzEnLowerCase(c.word(i));
  if (word.size() <= 2 || !lists::PluralImperativeEndings.has(word)) return false;
  const std::string stem = word.substr(0, word.size() - 2);
  const kit::WordReading r = kit::probeWord(stem);
  if (!r.found() || r.stemClass != k::kVerbClass || AzEnLowerCase(r.stem) != stem) return false;
  kit::putReading(c, i, r);
  c.setCodes(i, k::kVerbWith008);
  c.setSuffixCodes(i, k::kCode008);
  return true;
}

constexpr vrn::AzForm kBeStem("ol");

// No noun between slot i and the verb at n that a genitive could own.
bool noNounAfter(const ClauseView& c, int i, int n) {
  for (int j = i + 1; j < n; ++j)
    if (classOf(c.codes(j)) == k::kNounClass || c.commaAfter(j)) return false;
  return !c.commaAfter(i);
}

// "also" that the particle after a noun put before the verb.
constexpr std::u16string_view kAlso = u"also";

// The owner of a possessed noun that is the one let: the genitive pronoun before it
// (cleared), else the English of its possessive ("Qoy qardaşım gəlsin." Let my brother
// come); empty for a noun no one owns.
std::u16string ownerOfTheOneLet(ClauseView& c, int subject, bool& cleared) {
  struct Owner {
    std::string_view code;
    std::u16string_view english;
  };
  static constexpr Owner kOwners[] = {{k::kCode086, u"my "}, {k::kCode087, u"your "}, {k::kCode044, u"our "},
                                      {k::kCode098, u"your "}, {k::kCode053, u"his "}};
  const std::string& cs = c.codes(subject);
  if (!kit::hasSuffixCodes(cs) || c.en(subject).starts_with(u"the ")) return {};
  const int before = subject - 1;
  if (before >= 1 && !c.commaAfter(before) && classOf(c.codes(before)) == k::kPronounClass &&
      kit::lastCode(c.codes(before)) == k::kGenitive) {
    std::u16string owner = c.en(before) + u" ";
    c.clear(before);
    cleared = true;
    return owner;
  }
  for (const Owner& o : kOwners)
    if (kit::suffixCodesHoldAny(cs, std::string(" ") + std::string(o.code) + " ")) return std::u16string(o.english);
  return {};
}

// The slot of the order's verb: the last, or the one before a "please" set off by its
// comma after it ("Mənə su verin, zəhmət olmasa." Give me water, please).
int orderSlot(const ClauseView& c) {
  const int n = c.n();
  if (n > 1 && c.commaAfter(n - 1) && lists::PleaseWords.has(AzEnLowerCase(c.word(n)))) return n - 1;
  return n;
}

// Is the last word of the clause an order? Its negation is made plain (codes of the
// bare stem) with "do not" written into its English.
bool imperativeAtEnd(ClauseView& c, int n) {
  const std::string& codes = c.codes(n);
  if (codes == k::kVerbClass || codes == k::kVerbWith008) return true;
  if (readAsPluralImperative(c, n)) return true;
  const bool negatedPlural = codes == k::kVerb037008;
  const bool negatedSingle = codes == k::kLastStarVerbNoun &&
                             lists::NegatedImperativeEndings.has(AzEnLowerCase(c.word(n)));
  if (!negatedPlural && !negatedSingle) return false;
  c.setEn(n, std::u16string(kDoNotOrder) + c.en(n));
  c.setCodes(n, negatedPlural ? k::kVerbWith008 : k::kVerbClass);
  c.setSuffixCodes(n, negatedPlural ? k::kCode008 : "");
  return true;
}

// The case of a pronoun in the dative or the accusative (also plural: "bizə"
// 003004003), else empty.
std::string_view objectPronounCase(const ClauseView& c, int j) {
  const std::string& codes = c.codes(j);
  if (classOf(codes) != k::kPronounClass) return {};
  std::string_view tail = tailAfter(codes, 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  return tail == k::kCase003 || tail == k::kCase074 ? tail : std::string_view{};
}

// The English before a dative pronoun of the verb at n: none after a verb that takes
// an object ("give me"), "at" after the verbs of looking and laughing, "to" after the
// others ("come to me"). The verbs of saying become "tell" ("bizə danışın" "tell us").
std::u16string_view dativeLink(ClauseView& c, int n) {
  const std::string stem = AzEnLowerCase(c.stem(n));
  if (lists::TellVerbStems.has(stem)) {
    const bool negated = c.en(n).starts_with(kDoNotOrder);
    c.setEn(n, (negated ? std::u16string(kDoNotOrder) : std::u16string()) + u"tell*");
    return {};
  }
  return dativeEnglishLink(c, n);
}

}  // namespace

std::u16string_view dativeEnglishLink(const ClauseView& c, int v) {
  if (lists::LookAtVerbStems.has(AzEnLowerCase(c.stem(v)))) return u"at ";
  return c.flag(v, 4) == '1' ? u"" : u"to ";
}

namespace {

// A number (or "bir", which the English writes as "a") before a measure noun before
// another noun the dictionary knows (an unknown word may be a verb: "bir stəkan sındı").
bool measurePhraseAt(const ClauseView& c, int i) {
  return c.codes(i) == k::kNumberClass && !c.commaAfter(i) && !c.commaAfter(i + 1) &&
         c.codes(i + 1) == k::kNounClass && lists::MeasureNouns.has(AzEnLowerCase(c.stem(i + 1))) &&
         classOf(c.codes(i + 2)) == k::kNounClass && c.flags(i + 2) != k::kUnknownWordFlags &&
         !lists::MeasureNouns.has(AzEnLowerCase(c.stem(i + 2)));
}

void measurePhrases(ClauseView& c) {
  bool cleared = false;
  for (int i = 1; i + 2 <= c.n(); ++i) {
    if (!measurePhraseAt(c, i)) continue;
    const int noun = i + 2;
    // With a case ending the case's row brings the article ("the glass of water").
    const bool cased = !tailAfter(c.codes(noun), 3).empty();
    const bool one = lists::OneWord.has(AzEnLowerCase(c.word(i))) || c.word(i) == "1";
    // A measure of two senses takes the one it has after a number ("bir dəstə gül" a
    // bunch of flowers, beside "dəstə" a group).
    kit::readHomonym(c, i + 1, std::string(k::kNumberClass) + " " + AzEnLowerCase(c.stem(i + 1)),
                     kit::MarkAfterReading::Clear, false);
    const std::u16string measure =
        one ? (cased ? c.en(i + 1) : indefinite(c.en(i + 1))) : c.en(i) + u" " + nounPlural(c, i + 1);
    // A weight or a box holds many of a countable thing ("bir kilo pomidor" a kilo of
    // tomatoes, "bir qutu konfet"); a glass, a piece or a drop holds a substance.
    const bool many = lists::MeasuresOfMany.has(AzEnLowerCase(c.stem(i + 1))) &&
                      c.flag(noun, k::kArticleFlagDigit) != k::kMassNounDigit;
    const std::u16string substance = lists::TeaWord.has(AzEnLowerCase(c.stem(noun))) ? std::u16string(u"tea")
                                     : many                                         ? nounPlural(c, noun)
                                                                                    : c.en(noun);
    c.setEn(noun, measure + u" of " + substance);
    c.setWord(noun, c.word(i) + " " + c.word(i + 1) + " " + c.word(noun));
    // The phrase is a noun: no homonym reading replaces its English later.
    c.clearMark(noun);
    c.clear(i);
    c.clear(i + 1);
    cleared = true;
    i = noun;
  }
  if (cleared) c.compact();
}

// A forbidding order says its "you" in Azerbaijani only for weight; English forbids
// without it ("Sən mənə bu sualı vermə." Do not ask me this question). True when the
// pronoun went.
bool dropForbiddingYou(ClauseView& c, int n) {
  if (!c.en(n).starts_with(kDoNotOrder)) return false;
  for (int j = 1; j < n && !c.commaAfter(j); ++j)
    if (classOf(c.codes(j)) == k::kPronounClass && c.en(j) == u"you" &&
        kit::suffixCodesAllIn(c.codes(j), k::kNominativeTailCodes)) {
      c.clear(j);
      c.compact();
      return true;
    }
  return false;
}

// The order's reading, before the homonym and number passes: its verb, its negation.
void orderReading(ClauseView& c) {
  int n = orderSlot(c);
  if (n < 1 || IsQuestionEnd(State.SentenceEnd)) return;
  // A negated order before a comma and a conjunction ends a clause of its own
  // ("Pəncərəni açmayın, çünki otaq soyuqdur." Do not open the window, because ...);
  // the plural one (-mayın) does so before any comma ("Səs salmayın, körpə yatır." Do
  // not make noise, the baby is sleeping).
  for (int j = 1; j < n; ++j)
    if (c.commaAfter(j) &&
        (c.codes(j) == k::kVerb037008 ||
         (classOf(c.codes(j + 1)) == k::kConjunctionClass && c.codes(j) == k::kLastStarVerbNoun)))
      imperativeAtEnd(c, j);
  if (!imperativeAtEnd(c, n)) return;
  if (dropForbiddingYou(c, n)) --n;
  // An order keeps its verb reading: the homonym of a listed imperative ("gəlin"
  // bride) is read only after a word that qualifies a noun.
  // A listed verb of its own that is also the plural order of a shorter verb takes
  // the order's reading after its object ("Əllərinizi yuyun." Wash your hands; alone,
  // "yuyun" is wash yourself).
  if (n > 1 && c.markIs(n, "*") && classOf(c.codes(n)) == k::kVerbClass) {
    if (readingByPrecedingWord(c, n) &&
        kit::readHomonym(c, n, precedingWordKey(c, n), kit::MarkAfterReading::Clear, true))
      return;
    // The object may stand further back ("Əllərinizi sabunla yuyun." Wash your hands with
    // soap).
    for (int j = n - 2; j >= 1 && !c.commaAfter(j); --j)
      if (kit::lastCode(c.codes(j)) == k::kCase074 &&
          kit::readHomonym(c, n, std::string(k::kAnyCodes) + std::string(k::kCase074) + " " + AzEnLowerCase(c.stem(n)),
                           kit::MarkAfterReading::Clear, true))
        return;
  }
  const std::string_view before = classOf(c.codes(n - 1));
  if (n == 1 || (before != k::kAttributeClass && kit::lastCode(c.codes(n - 1)) != k::kGenitive))
    c.clearMark(n);
}

}  // namespace

void ordersAndMeasures(ClauseView& c) {
  // "Məncə, sən haqlısan." I think you are right: no comma after the opinion.
  if (c.n() > 1 && lists::OpinionWords.has(AzEnLowerCase(c.word(1)))) c.setPunct(1, {});
  measurePhrases(c);
  orderReading(c);
  // A pronoun in the dative or the accusative is an object in English wherever it
  // stands ("onu gördüm" "I saw him").
  for (int j = 1; j <= c.n(); ++j)
    if (!objectPronounCase(c, j).empty()) c.setEn(j, objectPronoun(c.en(j)));
}

// After the verb phrases are one word ("kömək et" "help"), so that the pronoun
// follows the whole verb.
void orderObjects(ClauseView& c) {
  int n = orderSlot(c);
  if (n < 1 || IsQuestionEnd(State.SentenceEnd)) return;
  // A verb phrase has its "do not" only now ("Sən narahat olma." Do not worry).
  if (dropForbiddingYou(c, n)) --n;
  if (c.codes(n) != k::kVerbClass && c.codes(n) != k::kVerbWith008) return;
  // The pronouns go right after the verb, the dative first ("give me this"); the
  // verb keeps its star.
  std::u16string datives, accusatives;
  bool cleared = false;
  for (int j = n - 1; j >= 1 && !c.commaAfter(j); --j) {
    const std::string_view caseCode = objectPronounCase(c, j);
    if (caseCode.empty()) continue;
    if (caseCode == k::kCase003)
      datives = u" " + std::u16string(dativeLink(c, n)) + objectPronoun(c.en(j)) + datives;
    else
      accusatives = u" " + objectPronoun(c.en(j)) + accusatives;
    c.clear(j);
    cleared = true;
  }
  c.setEn(n, c.en(n) + datives + accusatives);
  // A plural order takes its objects after it like the singular one.
  if (c.codes(n) == k::kVerbWith008) c.setCodes(n, k::kVerbClass);
  // "Please" opens the order in English, with no comma after it.
  if (n > 1 && lists::PleaseWords.has(AzEnLowerCase(c.word(1))) && !commaBetween(c, 2, n)) {
    c.setEn(n, u"please " + c.en(n));
    c.setWord(n, c.word(1) + c.punct(1) + " " + c.word(n));
    c.clear(1);
    cleared = true;
  }
  if (cleared) c.compact();
}


// "Ola bilər ki" (it may be that) before an optative says what may happen: the order's
// person is the subject and "may" its modal ("Ola bilər ki, o gəlməsin." He may not
// come, "Ola bilər ki, biz gecikək." We may be late). The opening goes.
void mayBeThatOptative(ClauseView& c) {
  static constexpr vrn::AzForm kMayBe("olabilər");
  const int n = c.n();
  if (n < 3 || AzEnLowerCase(c.word(1)) != kMayBe.view() ||
      AzEnLowerCase(c.word(2)) != words::kConjunctionThat.view())
    return;
  std::string rest(classOf(c.codes(n)) == k::kVerbClass ? tailAfter(c.codes(n), 3) : "");
  const bool negated = rest.starts_with(k::kCode037);
  if (negated) rest.erase(0, 3);
  const std::string first(k::kFirstPersonOrderCode), third(k::kThirdPersonOrderCode);
  std::string_view person;
  if (rest == first) person = k::kPersonWe;
  else if (rest == first + std::string(k::kPersonI)) person = k::kPersonI;
  else if (rest == third) person = {};
  else if (rest == third + std::string(k::kPlural)) person = k::kPlural;
  else {
    // Before any other verb form the opening is the adverb "maybe" ("Ola bilər ki, o
    // gəlməyəcək." Maybe he will not come).
    c.setCodes(1, k::kAdverbClass);
    c.setEn(1, u"maybe");
    c.setPunct(1, c.punct(2));
    c.clear(2);
    c.compact();
    return;
  }
  c.setCodes(n, std::string(k::kPlainAoristVerb) + std::string(person));
  c.setSuffixCodes(n, {});
  c.setEn(n, std::u16string(negated ? u"may* not " : u"may* ") + c.en(n));
  const ClauseArrayRefs& a = c.arrays();
  a.presForms.set(n, "may");
  a.pastForms.set(n, "might");
  a.partForms.set(n, "might");
  a.ingForms.set(n, "may");
  c.clear(1);
  c.clear(2);
  c.compact();
}

namespace {

// A first person's order that closes a part of the clause before a comma ("Biz gedək,
// onlar qalsın." Let's go, let them stay): "let's"/"let me", its negation after it,
// and "biz" before it goes. The order that closes the clause
// is the rule below's.
void firstPersonOrdersBeforeComma(ClauseView& c) {
  bool cleared = false;
  int start = 1;
  for (int v = 1; v < c.n(); ++v) {
    const std::string& codes = c.codes(v);
    const bool negated = codes == k::kNegatedFirstPersonOrder || codes == k::kNegatedFirstPersonSingularOrder;
    const bool we = codes == k::kFirstPersonOrder || codes == k::kNegatedFirstPersonOrder;
    if (c.commaAfter(v) && (negated || we || codes == k::kFirstPersonSingularOrder)) {
      c.setEn(v, (we ? u"let's " : u"let me ") + std::u16string(negated ? u"not " : u"") + c.en(v));
      c.setCodes(v, k::kVerbClass);
      c.setSuffixCodes(v, {});
      for (int i = start; we && i < v; ++i)
        if (classOf(c.codes(i)) == k::kPronounClass && c.en(i) == (we ? u"we" : u"I") &&
            kit::suffixCodesAllIn(c.codes(i), k::kNominativeTailCodes)) {
          c.clear(i);
          cleared = true;
        }
    }
    if (c.commaAfter(v)) start = v + 1;
  }
  if (cleared) c.compact();
}

}  // namespace

// The optative of "you" that closes the clause ("ki, gecikməyəsən" so that you are not
// late): "you" and the verb's base form, "do not" before a negated one ("are not" of
// "be"); the pronoun written before it goes.
bool secondPersonOptative(ClauseView& c) {
  const int n = c.n();
  const std::string& codes = c.codes(n);
  const bool negated = codes == k::kNegatedSecondPersonOptative || codes == k::kNegatedSecondPersonPluralOptative;
  if (!negated && codes != k::kSecondPersonOptative && codes != k::kSecondPersonPluralOptative) return false;
  std::u16string verb = kit::withoutStars(c.en(n));
  if (const std::size_t mark = verb.find(u" ["); mark != std::u16string::npos) verb.erase(mark);
  static constexpr std::u16string_view kBe = u"be ";
  if (verb.starts_with(kBe))
    verb = (negated ? u"are not " : u"are ") + verb.substr(kBe.size());
  else if (negated)
    verb = u"do not " + verb;
  c.setEn(n, u"you " + verb);
  c.setCodes(n, k::kVerbClass);
  c.setSuffixCodes(n, {});
  bool cleared = false;
  for (int i = 1; i < n; ++i)
    if (classOf(c.codes(i)) == k::kPronounClass && c.en(i) == u"you" &&
        kit::suffixCodesAllIn(c.codes(i), k::kNominativeTailCodes)) {
      c.clear(i);
      cleared = true;
    }
  if (cleared) c.compact();
  return true;
}

// "qatara çatım" (that I catch the train): a noun with "my" that closes a clause after
// a word in a case, with no verb in the clause, whose stem is a verb too, is that
// verb's order of "I" ("çat" crack and reach). The probe is the stem's infinitive.
void firstPersonOrderOfANounHomonym(ClauseView& c) {
  const int n = c.n();
  if (n < 2 || c.codes(n) != k::kNoun086 || c.commaAfter(n - 1)) return;
  const std::string& before = c.codes(n - 1);
  if (before.size() != 6 || !kit::inList(k::kCasesAfterSubjectPronoun, before.substr(3)) ||
      before.ends_with(k::kGenitive))
    return;
  for (int i = 1; i < n; ++i)
    if (classOf(c.codes(i)) == k::kVerbClass) return;
  for (const std::string_view ending : {lists::kInfinitiveBackEnding.view(), lists::kInfinitiveFrontEnding.view()}) {
    const kit::WordReading r = kit::probeWord(c.stem(n) + std::string(ending));
    if (!r.found() || r.stemClass != k::kVerbClass || r.english.empty()) continue;
    const std::string word = c.word(n);
    kit::putReading(c, n, r);
    c.setWord(n, word);
    c.setCodes(n, k::kFirstPersonSingularOrder);
    return;
  }
}

void infinitiveOfAWantedRelative(ClauseView& c) {
  bool joined = false;
  for (int i = 2; i <= c.n(); ++i) {
    if (!c.codes(i).starts_with(k::kParticiple070) || c.codes(i).size() <= k::kParticiple070.size() ||
        !lists::WantStem.has(AzEnLowerCase(c.stem(i))) || c.codes(i - 1) != k::kVerbNoun036 || c.commaAfter(i - 1))
      continue;
    std::u16string verb = kit::withoutStars(c.en(i - 1));
    if (const std::size_t mark = verb.find(u" ["); mark != std::u16string::npos) verb.erase(mark);
    if (verb.starts_with(u"to ")) verb.erase(0, 3);
    std::u16string want = c.en(i);
    const std::size_t blank = want.find(u' ');
    const std::u16string head = want.substr(0, blank);
    if (verb.empty() || head.empty()) continue;
    // Saying to someone is telling ("ona demək istədiyim" which I wanted to tell him).
    if (verb == u"say" && i > 2 && c.codes(i - 2).ends_with(k::kCase003)) verb = u"tell";
    // The infinitive's own object mark goes with it ("tell [4H]").
    std::u16string rest = c.en(i - 1).find(u"[4H]") != std::u16string::npos ? u" [4H]" : u"";
    c.setEn(i, head + u" to " + verb + rest);
    c.setWord(i, c.word(i - 1) + " " + c.word(i));
    c.clear(i - 1);
    joined = true;
  }
  if (joined) c.compact();
}

void letOrders(ClauseView& c) {
  firstPersonOrdersBeforeComma(c);
  const int n = c.n();
  if (n < 1) return;
  if (secondPersonOptative(c)) return;
  const std::string& codes = c.codes(n);
  const bool firstNegated =
      codes == k::kNegatedFirstPersonOrder || codes == k::kNegatedFirstPersonSingularOrder;
  const bool first = codes == k::kFirstPersonOrder || codes == k::kFirstPersonSingularOrder || firstNegated;
  const bool negated = codes == k::kNegatedThirdPersonOrder || codes == k::kNegatedThirdPersonPluralOrder;
  const bool third = codes == k::kThirdPersonOrder || codes == k::kThirdPersonPluralOrder || negated;
  if (!first && !third) return;
  // "O getməsin." Let him not go: the negation after the one let.
  const std::u16string verb = negated ? u"not " + c.en(n) : c.en(n);
  const bool singular = codes == k::kThirdPersonOrder || codes == k::kNegatedThirdPersonOrder;
  bool cleared = false;
  // The call or "qoy" before the order says nothing more than the "let".
  // "Qoy" before the speaker's own order too ("Qoy mən danışım." Let me speak).
  const std::string opening = AzEnLowerCase(c.word(1));
  // Without "qoy", "olsun" and "keçsin" wish ("Səfəriniz uğurlu keçsin." May your trip go
  // well; "Uşaqlar xoşbəxt olsun." May the children be happy).
  const std::string verbStem = AzEnLowerCase(c.stem(n));
  // An order to God is a wish whatever its verb, negated too ("Allah səni həmişə
  // qorusun." May God always protect you).
  bool toGod = false;
  for (int i = 1; third && i < n; ++i)
    toGod = toGod || (lists::WishGranters.has(AzEnLowerCase(c.word(i))) &&
                      kit::suffixCodesAllIn(c.codes(i), k::kNominativeTailCodes));
  // With "qoy" an order to God, "keçsin" and "olsun" after an adjective wish too ("Qoy
  // səfəriniz uğurlu olsun!" May your trip be successful); "qoy" with any other order
  // lets ("Qoy uşaqlar oynasın." Let the children play; "Qoy o evdə olsun." Let him be at
  // home), and so does "olsun" of a pronoun.
  // A pronoun told of keeps "let" ("Qoy o xoşbəxt olsun." Let him be happy).
  bool pronounToldOf = false;
  for (int i = 1; i < n; ++i) pronounToldOf = pronounToldOf || classOf(c.codes(i)) == k::kPronounClass;
  const bool adjectiveWished = n > 1 && classOf(c.codes(n - 1)) == k::kAttributeClass && !c.commaAfter(n - 1) &&
                               !pronounToldOf;
  const bool letWish = toGod || lists::WishVerbs.has(verbStem) || (verbStem == kBeStem.view() && adjectiveWished);
  const bool wish = third && (!lists::LetWord.has(opening) || letWish) &&
                    (toGod || (!negated && (lists::WishVerbs.has(verbStem) || verbStem == kBeStem.view())));
  if (n > 1 && ((first && lists::ComeOnWords.has(opening)) || lists::LetWord.has(opening))) {
    c.clear(1);
    cleared = true;
  }
  if (first) {
    // In a question the speaker asks for it: "Gedək?" Shall we go?
    const bool asked = IsQuestionEnd(State.SentenceEnd);
    const bool we = codes == k::kFirstPersonOrder || codes == k::kNegatedFirstPersonOrder;
    // "Getməyək." Let's not go; "Getməyək?" Shall we not go?
    const std::u16string verb1 = (firstNegated ? u"not " : u"") + c.en(n);
    c.setEn(n, (asked ? (we ? u"shall we " : u"shall I ") : (we ? u"let's " : u"let me ")) + verb1);
    // The order names its speaker once: "Mən gəlim?" Shall I come?, not "I shall I";
    // "Biz tez yataq." Let's go to bed early, not "We let's". The speaker alone keeps
    // the pronoun in a statement after a conjunction, which the later rules read ("ya da
    // mən gəlim" or I come); else it asks leave ("Mən tez yatım." Let me go to bed early).
    const std::string sentence = " " + AzEnLowerCase(NarrowView(State.AzEnSentence)) + " ";
    bool joined = sentence.find(lists::kPairedConjunctionBText.view()) != std::string::npos;
    for (int i = 1; i < n; ++i) joined = joined || classOf(c.codes(i)) == k::kConjunctionClass;
    for (int i = 1; (asked || we || !joined) && i < n; ++i)
      if (classOf(c.codes(i)) == k::kPronounClass && c.en(i) == (we ? u"we" : u"I") &&
          kit::suffixCodesAllIn(c.codes(i), k::kNominativeTailCodes)) {
        c.clear(i);
        cleared = true;
      }
    // "Something" before the order is its object, said after it ("Mən sənə nəsə deyim."
    // Let me tell you something).
    for (int i = n - 1; !asked && i >= 1 && !c.commaAfter(i); --i)
      if (c.codes(i) == k::kPronounClass && (c.en(i) == u"something" || c.en(i) == u"everything")) {
        // The hearer in the dative goes first ("let me tell you something").
        std::u16string hearer;
        for (int j = n - 1; j >= 1 && !c.commaAfter(j); --j)
          if (objectPronounCase(c, j) == k::kCase003) {
            hearer = u" " + std::u16string(dativeEnglishLink(c, n)) + c.en(j);
            c.clear(j);
            break;
          }
        c.setEn(n, c.en(n) + hearer + u" " + c.en(i));
        c.clear(i);
        cleared = true;
        break;
      }
    // A question word of the same clause asks first: "Hara gedim?" Where shall I go?,
    // "Kimə inanım?" Whom shall I believe?, "Nə vaxt gələk?" When shall we come?
    for (int i = n - 1; asked && i >= 1 && !c.commaAfter(i); --i) {
      const std::u16string& en = c.en(i);
      const std::u16string head = en.substr(0, en.find(u' '));
      static constexpr std::u16string_view kAsking[] = {u"where", u"when", u"what", u"who", u"whom",
                                                        u"why",   u"how",  u"which"};
      if (std::find(std::begin(kAsking), std::end(kAsking), head) == std::end(kAsking)) continue;
      // "kimə", "kimi": the one asked about is the verb's object, "whom".
      const std::string_view tail = kit::tailAfter(c.codes(i), 3);
      const bool object = head == u"who" && (tail == k::kCase003 || tail == k::kCase074);
      c.setEn(n, (object ? u"whom" + en.substr(head.size()) : en) + u" " + c.en(n));
      c.clear(i);
      cleared = true;
      break;
    }
  } else if (wish && n > 1 && classOf(c.codes(n - 1)) == k::kParticleClass && c.codes(n - 1).size() == 3) {
    // A greeting already says the wish: "Bayramınız mübarək olsun." Happy holidays.
    c.clear(n);
    c.compact();
    return;
  } else {
    // The subject of the order is the one let: in its object form, after "let".
    int subject = 0;
    for (int i = n - 1; i >= 1 && subject == 0; --i) {
      const std::string_view cls = classOf(c.codes(i));
      if ((cls == k::kNounClass || cls == k::kPronounClass) &&
          kit::suffixCodesAllIn(c.codes(i), k::kNominativeTailCodes))
        subject = i;
      // "-ın" with no noun after it to own is "your" ("İmtahanın yaxşı keçsin." May
      // your exam go well).
      else if (cls == k::kNounClass && c.codes(i) == std::string(k::kNounClass) + std::string(k::kGenitive) &&
               noNounAfter(c, i, n)) {
        c.setCodes(i, std::string(k::kNounClass) + std::string(k::kCode087));
        subject = i;
      }
    }
    // A reflexive after the subject says "himself" with the verb ("Qoy o özü qərar
    // versin." Let him decide himself): the one let is the word before it. Right before
    // the verb it follows the verb; before an object it only stresses, and goes.
    std::u16string self;
    if (subject > 1 && lists::ReflexiveStems.has(AzEnLowerCase(c.word(subject)))) {
      const int reflexive = subject;
      for (int j = subject - 1; j >= 1 && !c.commaAfter(j); --j) {
        const std::string_view cls = classOf(c.codes(j));
        if ((cls != k::kNounClass && cls != k::kPronounClass) ||
            !kit::suffixCodesAllIn(c.codes(j), k::kNominativeTailCodes))
          continue;
        if (subject == n - 1 && j == subject - 1) self = u" " + c.en(subject);
        c.clear(subject);
        subject = j;
        cleared = true;
        break;
      }
      // The reflexive alone is the one let: "Qoy özü gəlsin." Let him come himself.
      if (subject == reflexive) {
        if (subject == n - 1) self = u" " + c.en(subject);
        c.clear(subject);
        subject = 0;
        cleared = true;
      }
    }
    // The particle after the one let ("Qoy uşaqlar da oynasın.") is "too" after the
    // whole order: Let the children play, too.
    const std::u16string order = verb;
    for (int j = n - 1; j > subject && subject > 0; --j)
      if (c.codes(j) == k::kAdverbClass && c.en(j) == kAlso) {
        State.TrailingWord = u"too";
        c.clear(j);
        cleared = true;
      }
    // A pronoun in a case between the one let and the verb follows the verb ("Qoy o
    // bizimlə gəlsin." Let him come with us), as the verb's own objects do.
    std::u16string pronounsAfter;
    for (int j = n - 1; j > subject && !c.commaAfter(j); --j) {
      const std::string& cs = c.codes(j);
      if (classOf(cs) != k::kPronounClass || !kit::hasSuffixCodes(cs) ||
          kit::suffixCodesAllIn(cs, k::kNominativeTailCodes) || kit::lastCode(cs) == k::kGenitive ||
          !objectPronounCase(c, j).empty())
        continue;
      pronounsAfter = u" " + c.en(j) + pronounsAfter;
      c.clear(j);
      cleared = true;
    }
    // A wish's verb goes "well" with its adverb: "yaxşı keçsin" may it go well.
    std::u16string wished = order;
    if (wish && !toGod && verbStem != kBeStem.view()) {
      wished = u"go";
      if (n > 1 && !c.commaAfter(n - 1) && lists::GoesWellWords.has(AzEnLowerCase(c.word(n - 1)))) {
        wished += u" well";
        c.clear(n - 1);
        cleared = true;
      }
    }
    if (wish) {
      std::u16string one = subject == 0 ? std::u16string(singular ? u"it" : u"they") : c.en(subject);
      if (subject != 0 && classOf(c.codes(subject)) != k::kPronounClass)
        one = ownerOfTheOneLet(c, subject, cleared) + one;
      // An adverb of frequency takes its slot after the one wished for ("may God always").
      c.setEn(n, u"may " + one + u" zrf " + kit::withoutStars(wished) + pronounsAfter + self);
      if (subject != 0) c.clear(subject);
      cleared = true;
    } else if (subject == 0) {
      c.setEn(n, (singular ? u"let him zrf " : u"let them zrf ") + order + pronounsAfter + self);
    } else {
      // The subject goes into the verb's slot: "let the children play"; its owner goes
      // with it ("Qoy mənim qardaşım gəlsin." Let my brother come).
      const bool pronoun = classOf(c.codes(subject)) == k::kPronounClass;
      std::u16string one = pronoun ? objectPronoun(c.en(subject)) : c.en(subject);
      if (!pronoun) one = ownerOfTheOneLet(c, subject, cleared) + one;
      c.setEn(n, u"let " + one + u" zrf " + order + pronounsAfter + self);
      c.clear(subject);
      cleared = true;
    }
  }
  c.setCodes(n, k::kVerbClass);
  c.setSuffixCodes(n, {});
  if (cleared) c.compact();
}

std::u16string nounPlural(const ClauseView& c, int i) {
  const std::string& listed = c.arrays().presForms[i];
  if (!listed.empty()) return AzEnInternalToWide(listed);
  std::string out;
  EnPlural(NarrowView(c.en(i)), k::kNounClass, out);
  return AzEnInternalToWide(out);
}

// An order says its adverb of frequency last ("Tez-tez bizə gəl." Come to us often;
// "Tez-tez gəlməyin." Do not come often): after the verb's own English when the verb
// is alone, else after the slot before the verb, which English says after it ("Anama
// tez-tez zəng et." Call my mother often). A "please" after the order stays last.
void frequencyLastInAnOrder(ClauseView& c) {
  static constexpr std::u16string_view kLastInAnOrder[] = {u"often ", u"sometimes "};
  // An order of a verb said to the speaker that stands alone between the clause's
  // edges and commas, with no object ("Gördüm, inan!" believe me; "Bağışlayın, ..."
  // Excuse me), names the speaker; the verb's marks stay after it.
  for (int i = 1; i <= c.n(); ++i) {
    const std::u16string& verb = c.en(i);
    const std::size_t end = std::min(verb.find(u" ["), verb.size());
    if ((c.codes(i) != k::kVerbClass && c.codes(i) != k::kVerbWith008) || (i > 1 && !c.commaAfter(i - 1)) ||
        (i < c.n() && !c.commaAfter(i)) || !lists::OrdersToTheSpeaker.has(AzEnLowerCase(c.stem(i))) ||
        verb.substr(0, end).find(u' ') != std::u16string::npos || verb.find(u'*') != std::u16string::npos)
      continue;
    c.setEn(i, verb.substr(0, end) + u" me" + verb.substr(end));
  }
  int v = c.n();
  if (v > 1 && c.en(v) == u"please") --v;
  if (v < 1 || c.codes(v) != k::kVerbClass || IsQuestionEnd(State.SentenceEnd) || commaBetween(c, 1, v)) return;
  const std::u16string english = c.en(v);
  for (const std::u16string_view adverb : kLastInAnOrder)
    if (english.starts_with(adverb) && english.size() > adverb.size()) {
      const std::u16string last(adverb.substr(0, adverb.size() - 1));
      c.setEn(v, english.substr(adverb.size()));
      const int host = v == 1 ? v : v - 1;
      c.setEn(host, c.en(host) + u" " + last);
      return;
    }
}

}  // namespace azen::passes
