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

// A name: a word the dictionary lacks, one whose English is written with a capital
// ("Baku", "Kamran"), or one written with a capital inside the clause.
bool compoundNameWord(const ClauseView& c, int s) {
  const std::string w = c.word(s);
  const std::u16string& e = c.en(s);
  return c.flags(s) == k::kUnknownWordFlags || (!e.empty() && e[0] >= u'A' && e[0] <= u'Z') ||
         (s > 1 && !w.empty() && kit::isFormCapital(w[0]));
}

// A unit or a sum a number counts: "100 manat məbləğində" is in the sum of 100
// manats, which the number plurals read.
bool countedUnit(const ClauseView& c, int s) {
  const char counted = c.flag(s, k::kCountFlagDigit);
  return c.codes(s - 1) == k::kNumberClass && counted != '0' && counted != '\0';
}

// Slot s can be a compound's first half: a bare noun with no comma after it. A name
// there owns the noun after it ("Rəşid kitabını"), a counted unit goes with its number,
// and a time of day is the clause's adverb ("Səhər kitabı oxudum."; the compounds of
// the meals are dictionary entries).
bool firstHalf(const ClauseView& c, int s) {
  return c.codes(s) == k::kNounClass && !c.commaAfter(s) && !compoundNameWord(c, s) && !countedUnit(c, s) &&
         !lists::TimeOfDayNouns.has(AzEnLowerCase(c.word(s)));
}

bool isPersonNoun(const ClauseView& c, int s) {
  const char person = c.flag2(s, k::kPersonFlag2Digit);
  return person == k::kPersonNounMark || person == k::kFemaleNounMark;
}

// The genitive (noun or pronoun) that owns the phrase starting at slot s, over the
// attributes and numbers before it; 0 when there is none.
int genitiveOwnerBefore(const ClauseView& c, int s) {
  int j = s - 1;
  while (j >= 1 && (c.codes(j) == k::kAttributeClass || c.codes(j) == k::kNumberClass) && !c.commaAfter(j)) --j;
  return j >= 1 && !c.commaAfter(j) && lastCodeOrEmpty(c.codes(j)) == k::kGenitive ? j : 0;
}

// A noun or pronoun without a case before slot s: the clause's subject.
bool subjectBefore(const ClauseView& c, int s) {
  for (int j = 1; j < s; ++j) {
    const std::string_view cls = classOf(c.codes(j));
    if ((cls == k::kNounClass || cls == k::kPronounClass) &&
        kit::suffixCodesAllIn(c.codes(j), k::kNominativeTailCodes))
      return true;
  }
  return false;
}

// A verb that takes no object: one of coming and going ("gəl", "get"), a passive, or
// one whose English is a state ("be* built", "get* tired"). The word list's object flag
// is not asked: many verbs that take an object lack it.
bool takesNoObject(const ClauseView& c, int verb) {
  const std::u16string& e = c.en(verb);
  return lists::ArrivalVerbStems.has(AzEnLowerCase(c.stem(verb))) || kit::hasSuffixCode(c.codes(verb), k::kPassive) ||
         e.find(u"be* ") != std::u16string::npos || e.find(u"get* ") != std::u16string::npos;
}

// The accusative read on slot i after the bare noun s is the compound's -ı unless the
// pair can be a subject and its object ("Pişik siçanı tutdu." the cat caught the
// mouse, "Hökumət vergiləri azaltdı." the government reduced the taxes): the noun s
// opens the clause's nominatives and a verb of the third person follows that may take
// an object, with no other object before it. A genitive before, a subject before, a
// nominal predicate, a person ending, another object or a verb without an object make
// the pair a compound ("Şəhər parkı böyükdür.", "Məktəb müəllimi gəldi.").
bool accusativeIsCompoundMark(const ClauseView& c, int s, int i) {
  if (genitiveOwnerBefore(c, s) > 0 || subjectBefore(c, s)) return true;
  int verb = i + 1;
  while (verb <= c.n() && classOf(c.codes(verb)) != k::kVerbClass) ++verb;
  if (verb > c.n()) return true;
  const std::string& v = c.codes(verb);
  if (v == k::kVerbClass || kit::suffixCodesHoldAny(v, k::kVerbPersonCodes) || takesNoObject(c, verb)) return true;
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

// The code string of slot i as the head of a compound whose first half is slot s, or
// empty when it is none. A possessive ending is the compound's. The accusative the
// look-up reads where the pair is no subject and its object is the compound's -ı after
// a consonant ("şəhər parkı"), and "your" with the accusative after a vowel ("telefon
// nömrəni" your phone number); the genitive after "sənin" is "your".
std::string headCodes(const ClauseView& c, int s, int i) {
  std::string codes = c.codes(i);
  if (classOf(codes) != k::kNounClass) return {};
  const std::size_t at = codes.size() - afterPlural(codes).size();
  if (readAsAccusative(codes)) {
    if (!accusativeIsCompoundMark(c, s, i)) return {};
    const std::string ending = endingAfterPlural(c, i);
    if (ending.size() == 1) return codes.replace(at, 3, k::kCode053);
    if (ending.size() == 2 && ending[0] == words::kBufferN.view()[0] && at == 3)
      return codes.replace(at, 3, std::string(k::kCode087) + std::string(k::kCase074));
    return {};
  }
  if (yourReadAsGenitive(c, s, i)) return codes.replace(at, 3, k::kCode087);
  return isPossessiveCode(kit::headOf(afterPlural(codes), 3)) ? codes : std::string();
}

// The clause's finite verb after slot i names its subject by its person ending (or
// is an order): a noun before it is no subject.
bool personInVerbAfter(const ClauseView& c, int i) {
  for (int v = i + 1; v <= c.n(); ++v)
    if (classOf(c.codes(v)) == k::kVerbClass)
      return c.codes(v) == k::kVerbClass || kit::suffixCodesHoldAny(c.codes(v), k::kVerbPersonCodes);
  return false;
}

// A person first half makes a compound with a head in no case before no postposition
// ("qonaq otağı böyükdür" the guest room, "uşaq kitabı maraqlıdır"), and wherever the
// person cannot be the subject ("Qonaq otağında oturduq." in the guest room); else it
// owns the noun after it ("Ana uşağını sevir." her child, "Oğlan atası ilə gəldi." with
// his father).
bool personCompound(const ClauseView& c, int s, std::string_view head, int i) {
  const std::string_view tail = afterPlural(head);
  const bool nominative = tail.starts_with(k::kCode053) &&
                          (tail.size() == 3 || kit::tailAfter(tail, 3).starts_with(k::kPredicateForm)) &&
                          classOf(c.codes(i + 1)) != k::kPostpositionClass;
  return nominative || genitiveOwnerBefore(c, s) > 0 || subjectBefore(c, s) || personInVerbAfter(c, i);
}

// The compound's code string: a third person possessive that no genitive owns goes.
std::string compoundCodes(const ClauseView& c, int s, std::string codes) {
  const std::size_t at = codes.size() - afterPlural(codes).size();
  if (genitiveOwnerBefore(c, s) == 0 && std::string_view(codes).substr(at, 3) == k::kCode053)
    codes.erase(at, 3);
  return codes;
}

// The head reading of slot i when it closes a compound whose first half is slot i - 1,
// else empty.
std::string compoundHead(const ClauseView& c, int i) {
  const int s = i - 1;
  if (s < 1 || !firstHalf(c, s)) return {};
  std::string head = headCodes(c, s, i);
  if (!head.empty() && isPersonNoun(c, s) && !personCompound(c, s, head, i)) return {};
  return head;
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

void joinCompound(ClauseView& c, int s, int i, const std::string& head) {
  const std::string codes = compoundCodes(c, s, head);
  const std::u16string first = firstHalfEnglish(c, s);
  c.setEn(i, first + u" " + c.en(i));
  // An irregular plural the number passes build from keeps the first half too.
  const std::string& irregular = c.arrays().presForms[i];
  if (!irregular.empty()) c.arrays().presForms.set(i, NarrowView(first) + " " + irregular);
  c.setWord(i, c.word(s) + " " + c.word(i));
  c.setCodes(i, codes);
  c.setSuffixCodes(i, codes.substr(3));
  c.clear(s);
}

}  // namespace

void nounCompounds(ClauseView& c) {
  // Left to right: a compound without its mark's owner is a bare noun again, the first
  // half of a longer one ("kənd təsərrüfatı nazirliyi"). Each join removes a slot.
  for (int i = 2; i <= c.n();) {
    const std::string head = compoundHead(c, i);
    if (head.empty()) {
      ++i;
      continue;
    }
    joinCompound(c, i - 1, i, head);
    c.compact();
  }
}

}  // namespace azen::passes
