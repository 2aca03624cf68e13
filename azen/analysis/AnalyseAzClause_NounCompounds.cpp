// Noun compounds: a bare noun right before a noun with a possessive ending names a
// kind of it ("maşın qapısı" the car door, "kitab mağazası" the book shop, "dəmir yol
// stansiyası" the railway station). The two slots become one noun phrase, the second's,
// before the possessives find their owners: the -(s)ı is the compound's own mark, not an
// owner's, and goes, so the compound takes the article, number and case of a plain noun
// wherever it stands (subject, object, predicate, before a postposition). A genitive
// before the compound owns it and keeps the mark for the genitive passes ("atamın maşın
// qapısı" my father's car door, "onun məktəb çantası" his school bag); the possessives of
// "my", "your", "our" stay ("maşın qapım" my car door).
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"

#include <string>
#include <string_view>

namespace azen::passes {

namespace {

using kit::classOf;
namespace k = codes;

// The codes of a noun after its class and plural ("002004053074" gives "053074").
std::string_view afterPlural(std::string_view codeString) {
  std::string_view tail = kit::tailAfter(codeString, 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(3);
  return tail;
}

bool isPossessiveCode(std::string_view code) {
  return code.size() == 3 && kit::inList(k::kNounPossessiveCodes, code);
}

// The look-up reads the bare -ı of a consonant stem as the accusative ("parkı",
// "müəllimi", "qapıları"): after a bare noun it may be the compound's mark.
bool readAsAccusative(std::string_view codeString) {
  return classOf(codeString) == k::kNounClass && afterPlural(codeString) == k::kCase074;
}

// A name (kit::isNameWord) owns the noun after it ("Rəşid kitabını") or is read by the
// genitive and date rules ("Bakı küçələri" the streets of Baku, "may ayında" in May).

// A unit or a sum a number counts: "100 manat məbləğində" is in the sum of 100
// manats, which the number plurals read.
bool countedUnit(const ClauseView& c, int s) {
  const char counted = c.flag(s, k::kCountFlagDigit);
  return c.codes(s - 1) == k::kNumberClass && counted != '0' && counted != '\0';
}

// Slot s can be a compound's first half: a bare noun with no comma after it that is no
// name. A counted unit goes with its number, and a time of day is the clause's adverb
// ("Səhər kitabı oxudum."; the compounds of the meals are dictionary entries).
bool firstHalf(const ClauseView& c, int s) {
  return c.codes(s) == k::kNounClass && !c.commaAfter(s) && !kit::isNameWord(c, s) && !countedUnit(c, s) &&
         !lists::TimeOfDayNouns.has(AzEnLowerCase(c.word(s)));
}


// The genitive (noun or pronoun) that owns the phrase starting at slot s, over the
// attributes and numbers before it; 0 when there is none.
int genitiveOwnerBefore(const ClauseView& c, int s) {
  int j = s - 1;
  while (j >= 1 && (c.codes(j) == k::kAttributeClass || c.codes(j) == k::kNumberClass) && !c.commaAfter(j)) --j;
  return j >= 1 && !c.commaAfter(j) && lastCodeOrEmpty(c.codes(j)) == k::kGenitive ? j : 0;
}

// A noun or pronoun without a case before slot s: the clause's subject. A demonstrative
// right before s qualifies the noun there ("Bu köynək qardaşıma böyükdür." This shirt is
// too big for my brother).
bool subjectBefore(const ClauseView& c, int s) {
  for (int j = 1; j < s; ++j) {
    const std::string w = AzEnLowerCase(c.word(j));
    if (j == s - 1 && !c.commaAfter(j) && (lists::NearDemonstrativeSmall.has(w) || lists::FarDemonstrative.has(w)))
      continue;
    const std::string_view cls = classOf(c.codes(j));
    if ((cls == k::kNounClass || cls == k::kPronounClass) &&
        kit::suffixCodesAllIn(c.codes(j), k::kNominativeTailCodes))
      return true;
  }
  return false;
}

// The predicate after slot i (the first verb or nominal predicate) names its subject
// by a person ending, or is an order: a noun before it is no subject.
bool personInPredicateAfter(const ClauseView& c, int i) {
  for (int v = i + 1; v <= c.n(); ++v) {
    const std::string& p = c.codes(v);
    if (classOf(p) == k::kVerbClass) return p == k::kVerbClass || kit::suffixCodesHoldAny(p, k::kVerbPersonCodes);
    if (kit::hasSuffixCode(p, k::kPredicateForm)) return kit::suffixCodesHoldAny(p, k::kVerbPersonCodes);
  }
  return false;
}

// A noun or pronoun without a case after slot i: the subject is there ("Şəhər
// parkında uşaqlar oynayır."). A bare noun right before the verb is its object or
// the first word of a verb phrase ("zəng edir").
bool subjectAfter(const ClauseView& c, int i) {
  for (int j = i + 1; j <= c.n(); ++j) {
    const std::string_view cls = classOf(c.codes(j));
    if ((cls == k::kNounClass || cls == k::kPronounClass) &&
        kit::suffixCodesAllIn(c.codes(j), k::kNominativeTailCodes) &&
        !(c.codes(j) == k::kNounClass && classOf(c.codes(j + 1)) == k::kVerbClass) &&
        !lists::TimeOfDayNouns.has(AzEnLowerCase(c.word(j))))
      return true;
  }
  return false;
}

// The bare noun opening the compound at slot `start` may be the clause's subject:
// nothing before it owns it or is the subject, no other subject follows the head i,
// and the predicate is of the third person ("Məktəb evimizə yaxındır." the school is
// near our house).
bool canBeSubject(const ClauseView& c, int start, int i) {
  return genitiveOwnerBefore(c, start) == 0 && !subjectBefore(c, start) && !subjectAfter(c, i) &&
         !personInPredicateAfter(c, i);
}

// A verb that takes no object: one of coming and going ("gəl", "get"), a passive, or
// one whose English is a state ("be* built", "get* tired"). The word list's object flag
// is not asked: many verbs that take an object lack it.
bool takesNoObject(const ClauseView& c, int verb) {
  const std::u16string& e = c.en(verb);
  return lists::ArrivalVerbStems.has(AzEnLowerCase(c.stem(verb))) || kit::hasSuffixCode(c.codes(verb), k::kPassive) ||
         e.find(u"be* ") != std::u16string::npos || e.find(u"get* ") != std::u16string::npos;
}

// The accusative read on slot i after the bare noun is the compound's -ı unless the
// pair can be a subject and its object ("Pişik siçanı tutdu." the cat caught the
// mouse, "Şirkət işçiləri topladı." the company gathered the workers): the noun may
// be the subject and a verb follows that may take an object, with no other object
// before it. A nominal predicate, another object or a verb without an object make the
// pair a compound ("Şəhər parkı böyükdür.", "Məktəb müəllimi gəldi.").
bool accusativeIsCompoundMark(const ClauseView& c, int start, int i) {
  if (!canBeSubject(c, start, i)) return true;
  int verb = i + 1;
  while (verb <= c.n() && classOf(c.codes(verb)) != k::kVerbClass) ++verb;
  if (verb > c.n() || takesNoObject(c, verb)) return true;
  for (int j = i + 1; j < verb; ++j)
    if (lastCodeOrEmpty(c.codes(j)) == k::kCase074 || (j == verb - 1 && c.codes(j) == k::kNounClass))
      return true;
  return false;
}

// "sənin kitab rəfin" (your book shelf): the look-up reads the -n of "your" and the
// compound's -ı as the genitive; after "sənin", with nothing after it to own, it is the
// possessive of "your".
bool yourReadAsGenitive(const ClauseView& c, int s, int i) {
  const int owner = genitiveOwnerBefore(c, s);
  return owner > 0 && c.codes(owner) == k::kGenitivePronoun && c.en(owner) == u"you" &&
         classOf(c.codes(i)) == k::kNounClass && afterPlural(c.codes(i)) == k::kGenitive &&
         !kit::suffixCodesHoldAny(c.codes(i + 1), k::kNounPossessiveCodes);
}

// The letters of slot i's word after its stem and plural ("parkı" "ı", "qapıları"
// "ı", "nömrəni" "ni").
std::string endingAfterPlural(const ClauseView& c, int i) {
  const std::string w = c.word(i);
  std::string ending(kit::tailAfter(w, c.stem(i).size()));
  if (kit::tailAfter(c.codes(i), 3).starts_with(k::kPlural)) ending = std::string(kit::tailAfter(ending, 3));
  return ending;
}

// A case after a possessive that puts the head outside the subject: the accusative,
// dative, locative, ablative.
bool caseOutsideSubject(std::string_view tail) {
  const std::string_view cs = kit::tailAfter(tail, 3).substr(0, 3);
  return cs == k::kCase074 || cs == k::kCase003 || cs == k::kCase079 || cs == k::kCase005;
}

// The code string of slot i as the head of a compound whose first half opens at slot
// `start`, or empty when it is none. A possessive ending is the compound's; before a
// genitive, and before "my", "your", "our" with a case, the noun may be the subject
// instead ("Məktəb evimizə yaxındır.", "Avtobus dayanacağı evimizin qarşısındadır."). The accusative the look-up reads where the pair is no subject
// and its object is the compound's -ı after a consonant ("şəhər parkı"), and "your"
// with the accusative after a vowel ("telefon nömrəni" your phone number); the
// genitive after "sənin" is "your".
std::string headCodes(const ClauseView& c, int start, int i) {
  std::string codes = c.codes(i);
  if (classOf(codes) != k::kNounClass) return {};
  const std::size_t at = codes.size() - afterPlural(codes).size();
  if (readAsAccusative(codes)) {
    if (!accusativeIsCompoundMark(c, start, i)) return {};
    const std::string ending = endingAfterPlural(c, i);
    if (ending.size() == 1) return codes.replace(at, 3, k::kCode053);
    if (ending.size() == 2 && ending[0] == words::kBufferN.view()[0] && at == 3)
      return codes.replace(at, 3, std::string(k::kCode087) + std::string(k::kCase074));
    return {};
  }
  if (yourReadAsGenitive(c, start, i)) return codes.replace(at, 3, k::kCode087);
  const std::string_view tail = afterPlural(codes);
  const std::string_view own = kit::headOf(tail, 3);
  if (!isPossessiveCode(own)) return {};
  const bool genitive = kit::tailAfter(tail, 3).substr(0, 3) == k::kGenitive;
  // The owner as the predicate is no head: "Bu maşın atamındır." This car is my
  // father's; "Bu kitab Kamranındır." This book is Kamran's (the look-up reads a name's
  // -ın as "your").
  const std::string_view afterOwn = kit::tailAfter(tail, 3);
  if ((genitive && kit::tailAfter(afterOwn, 3).starts_with(k::kPredicateForm)) ||
      (kit::isNameWord(c, i) && afterOwn.starts_with(k::kPredicateForm)))
    return {};
  if ((genitive || (own != k::kCode053 && caseOutsideSubject(tail))) && canBeSubject(c, start, i)) return {};
  return codes;
}

// A person first half makes a compound with a head in no case before no postposition
// ("qonaq otağı böyükdür" the guest room, "uşaq kitabı maraqlıdır", "baş ağrılarım
// var" I have headaches), and wherever the
// person cannot be the subject ("Qonaq otağında oturduq." in the guest room); else it
// owns the noun after it ("Ana uşağını sevir." her child, "Oğlan atası ilə gəldi." with
// his father).
bool personCompound(const ClauseView& c, int start, std::string_view head, int i) {
  const std::string_view tail = afterPlural(head);
  const bool nominative = isPossessiveCode(kit::headOf(tail, 3)) &&
                          (tail.size() == 3 || kit::tailAfter(tail, 3).starts_with(k::kPredicateForm)) &&
                          classOf(c.codes(i + 1)) != k::kPostpositionClass;
  return nominative || !canBeSubject(c, start, i);
}

// The compound's code string: a third person possessive that no genitive owns goes.
std::string compoundCodes(const ClauseView& c, int start, std::string codes) {
  const std::size_t at = codes.size() - afterPlural(codes).size();
  if (genitiveOwnerBefore(c, start) == 0 && std::string_view(codes).substr(at, 3) == k::kCode053)
    codes.erase(at, 3);
  return codes;
}

// A day opening its clause ("Həftə sonu", "Bazar günü") before a noun owned by a
// person, when that noun names a person or stands in a case of a place, a source or
// company, is when the clause happens, no first half ("Həftə sonu dostlarımla
// görüşdüm." At the weekend I met my friends; "həftə sonu planlarım" stays my weekend
// plans).
bool dayOpeningTheClause(const ClauseView& c, int s, int i) {
  if ((s > 1 && !c.commaAfter(s - 1)) || c.codes(s) != k::kNounClass) return false;
  const std::string w = AzEnLowerCase(c.word(s));
  if (!kit::holds(words::kOnThePhrases.view(), "|" + w + "|") && c.flag(s, k::kTimeNounFlagDigit) != '1')
    return false;
  const std::string last = lastCodeOrEmpty(c.codes(i));
  return kit::namesAPerson(c, i) || last == k::kCase003 || last == k::kCase079 || last == k::kCase005 ||
         last == k::kWith050;
}

// A compound: its first half opens at `start` (the slot before the head, or two
// nouns joined by "və": "alma və armud ağacları" apple and pear trees) and `head` is
// the code string of its head.
struct Compound {
  int start = 0;
  std::string head;
};

// The compound closed by slot i. A compound is no first half of another: the noun
// before a compound is rather its subject ("Avtobus dayanacağı evimizin
// qarşısındadır.").
Compound compoundAt(const ClauseView& c, int i, int merged) {
  const int s = i - 1;
  if (s < 1 || s == merged || !firstHalf(c, s) || dayOpeningTheClause(c, s, i)) return {};
  int start = s;
  if (s > 2 && lists::CoordinatingWord.has(AzEnLowerCase(c.word(s - 1))) && !c.commaAfter(s - 1) &&
      s - 2 != merged && firstHalf(c, s - 2))
    start = s - 2;
  Compound found{start, headCodes(c, start, i)};
  if (found.head.empty()) return {};
  const bool person = kit::namesAPerson(c, s) || (start < s && kit::namesAPerson(c, start));
  if (person && !personCompound(c, start, found.head, i)) return {};
  return found;
}

// The English of the first half: a noun marked `qualifies` says the adjective of its
// second reading ("günəş enerjisi" solar energy).
std::u16string firstHalfEnglish(const ClauseView& c, int s) {
  if (c.markIs(s, k::kHomonymNounMark)) {
    vrn::TCommonTable* t = kit::homonymTable(c.dictIndex(s));
    if (t != nullptr && t->Locate(AzEnLowerCase(c.word(s)))) return AzEnInternalToWide(t->FieldValue(7));
  }
  return c.en(s);
}

void joinCompound(ClauseView& c, const Compound& k, int i) {
  const std::string codes = compoundCodes(c, k.start, k.head);
  std::u16string first = firstHalfEnglish(c, k.start);
  std::string word = c.word(k.start);
  for (int j = k.start + 1; j < i; ++j) {
    first += u" " + (j == k.start + 1 && k.start + 2 < i ? c.en(j) : firstHalfEnglish(c, j));
    word += " " + c.word(j);
  }
  c.setEn(i, first + u" " + c.en(i));
  // An irregular plural the number passes build from keeps the first half too.
  const std::string& irregular = c.arrays().presForms[i];
  if (!irregular.empty()) c.arrays().presForms.set(i, NarrowView(first) + " " + irregular);
  c.setWord(i, word + " " + c.word(i));
  c.setCodes(i, codes);
  c.setSuffixCodes(i, codes.substr(3));
  for (int j = k.start; j < i; ++j) c.clear(j);
}

}  // namespace

void nounCompounds(ClauseView& c) {
  // Left to right; each join removes the slots of the first half, and the compound
  // stands where its first half began.
  int merged = 0;
  for (int i = 2; i <= c.n();) {
    const Compound k = compoundAt(c, i, merged);
    if (k.head.empty()) {
      ++i;
      continue;
    }
    joinCompound(c, k, i);
    c.compact();
    merged = k.start;
    i = k.start + 1;
  }
}

}  // namespace azen::passes
