// The subject of a comma segment and the agreement of the predicate with it; the
// modal word, the objects and the number forms left in the predicate's English.
#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <algorithm>

namespace azen::synthesis {

namespace c = azen::codes;
namespace wd = azen::words;

namespace {

// The word before "be*", past the adverb slot's marks and "all", is a modal ("will",
// "may", "must"...), after which "be" keeps its base.
bool afterModal(const std::u16string& text) {
  static constexpr std::u16string_view kModals[] = {u"will", u"would", u"may",    u"might", u"must",
                                                    u"can",  u"could", u"should", u"shall", u"to"};
  static constexpr std::u16string_view kSkipped[] = {u"all", u"zrf", u"mub", u"not", u"both", u"also"};
  const std::u16string padded = u" " + text;
  std::size_t end = padded.find(u" be* ");
  while (end != std::u16string::npos && end > 0) {
    const std::size_t start = padded.rfind(u' ', end - 1);
    const std::u16string_view word =
        std::u16string_view(padded).substr(start == std::u16string::npos ? 0 : start + 1, end - start - 1);
    bool skipped = word.empty();
    for (const std::u16string_view s : kSkipped) skipped = skipped || word == s;
    if (!skipped) {
      for (const std::u16string_view m : kModals)
        if (word == m) return true;
      return false;
    }
    if (start == std::u16string::npos || start == 0) return false;
    end = start;
  }
  return false;
}

struct HeadRow {
  std::u16string_view prefix;
  std::u16string_view head;  // the new head; empty keeps the predicate as it is
};

// Agreement of a pronoun subject, singular and plural (the " be* " row follows them).
constexpr HeadRow kPronounSingular[] = {
    {u"are ", u"is "}, {u"is/are ", u"is "}, {u"were ", u"was "}, {u"was/were ", u"was "}};
constexpr HeadRow kPronounPlural[] = {
    {u"is ", u"are "}, {u"is/are ", u"are "}, {u"was ", u"were "}, {u"was*", u"were "},
    {u"was/were ", u"were "}};
// Agreement of a listed subject.
constexpr HeadRow kListedSingular[] = {{u"are ", u""},         {u"is/are ", u"is "},
                                       {u"were ", u""},        {u"was/were ", u"was "},
                                       {u"have/has ", u"has "}};
constexpr HeadRow kListedPlural[] = {{u"is ", u"are "},       {u"is/are ", u"are "},
                                     {u"was ", u"were "},     {u"was*", u"were "},
                                     {u"was/were ", u"were "}, {u"have/has ", u"have "},
                                     {u"does ", u"do "}};

template <std::size_t N>
bool agree(ClauseSynthesis& s, const HeadRow (&rows)[N]) {
  for (const HeadRow& r : rows) {
    if (!startsWith(s.predicateText, r.prefix)) continue;
    if (!r.head.empty()) s.replaceHead(r.prefix, r.head);
    return true;
  }
  return false;
}

bool pluralTail(const std::string& codes) {
  return codes.size() > 3 && contains(std::string_view(codes).substr(3), c::kPlural);
}

// A subject counted by a number other than one ("five books", "my two friends", "150
// museums") is plural whatever its codes say: the count and its noun share one slot.
bool countedPlural(const std::u16string& english) {
  static constexpr std::u16string_view kDeterminers[] = {u"the", u"my", u"your", u"his", u"her", u"its",
                                                         u"our", u"their", u"these", u"those"};
  static constexpr std::u16string_view kCounts[] = {
      u"two",      u"three",    u"four",    u"five",      u"six",      u"seven",   u"eight",
      u"nine",     u"ten",      u"eleven",  u"twelve",    u"thirteen", u"fourteen", u"fifteen",
      u"sixteen",  u"seventeen", u"eighteen", u"nineteen", u"twenty",   u"thirty",  u"forty",
      u"fifty",    u"sixty",    u"seventy", u"eighty",    u"ninety",   u"hundred", u"thousand"};
  // The words of the English, lower-cased; the count is the first, or the second after
  // a determiner, and a noun follows it.
  std::vector<std::u16string> t;
  const std::u16string lower = asciiLowered(english);
  for (std::size_t at = lower.find_first_not_of(u' '); at != std::u16string::npos && t.size() < 3;
       at = lower.find_first_not_of(u' ', at)) {
    const std::size_t end = std::min(lower.find(u' ', at), lower.size());
    t.push_back(lower.substr(at, end - at));
    at = end;
  }
  std::size_t at = 0;
  if (t.size() > 2 && std::find(std::begin(kDeterminers), std::end(kDeterminers), t[0]) != std::end(kDeterminers))
    at = 1;
  // A date ("5 of May") counts nothing.
  if (t.size() < at + 2 || t[at + 1] == u"of") return false;
  const std::u16string& count = t[at];
  if (std::all_of(count.begin(), count.end(), [](char16_t ch) { return ch >= u'0' && ch <= u'9'; }))
    return count != u"1";
  return std::find(std::begin(kCounts), std::end(kCounts), count) != std::end(kCounts);
}

// Slot s holds a coordination of which a member is a personal pronoun in the
// nominative ("Sən və Vüqar", "Mən və qardaşım"), and no case ends it: the group is a
// subject of persons, whatever the code of its last member.
bool personalCoordination(const mywidearray& words, const myarray& codes, int s) {
  const std::string group = AzEnLowerCase(NarrowView(words[s]));
  if (group.find(' ') == std::string::npos || codes[s].size() < 3) return false;
  for (std::size_t k = 3; k + 3 <= codes[s].size(); k += 3)
    if (!inList(codes[s].substr(k, 3), c::kNominativeTailCodes)) return false;
  bool joined = false, person = false;
  std::size_t at = 0;
  while (at < group.size()) {
    const std::size_t from = group.find_first_not_of(" ,", at);
    if (from == std::string::npos) break;
    const std::size_t to = std::min(group.find_first_of(" ,", from), group.size());
    const std::string member = group.substr(from, to - from);
    joined = joined || inList(member, wd::kCoordWords3.view());
    person = person || lists::NonThirdPersonPronouns.has(member) || lists::FarDemonstrativeSmall.has(member);
    at = to;
  }
  return joined && person;
}

}  // namespace

bool ClauseSynthesis::imperativePredicate() const {
  const std::string k =
      vrn::ReplaceAll(vrn::ReplaceAll(predicateCodes, c::kCode036, ""), c::kCode037, "");
  return k == c::kVerbClass || k == c::kVerbWith008;
}

bool ClauseSynthesis::imperativeWord(int w) const {
  const std::string k = vrn::ReplaceAll(vrn::ReplaceAll(codes[w], c::kCode036, ""), c::kCode037, "");
  return k == c::kVerbClass || k == c::kVerbWith008;
}

bool ClauseSynthesis::replaceHead(std::u16string_view prefix, std::u16string_view head) {
  if (!startsWith(predicateText, prefix)) return false;
  predicateText = std::u16string(head) + predicateText.substr(prefix.size());
  return true;
}

namespace {
// The slots of a verb form's English: its subject, the adverb after it and the object.
constexpr std::u16string_view kSubjectSlot = u"mub";
constexpr std::u16string_view kAdverbSlot = u" zrf ";
constexpr std::u16string_view kObjectSlot = u"[4H]";
constexpr std::u16string_view kNegatedDo = u" does not ";
}  // namespace

void ClauseSynthesis::findSubject() {
  if (first > last) return;
  for (int s = first; s <= last; ++s) {
    const bool persons = personalCoordination(words, codes, s);
    if (codes[s] != c::kPronounClass && codes[s] != c::kPluralPronoun && !persons) continue;
    if (inList(AzEnLowerCase(NarrowView(words[s])), wd::kWhatPronounWords.view()) &&
        (contains(predicateText, u"I mub") || contains(predicateText, u"you mub") ||
         contains(predicateText, u"we mub")))
      continue;
    subjectText = en[s];
    const bool plural = pluralTail(codes[s]) || persons;
    if (!(plural ? agree(*this, kPronounPlural) : agree(*this, kPronounSingular)) &&
        contains(predicateText, u" be* ") &&
        asciiLowered(u" " + trimmed(subjectText) + u" ") == u" you ") {
      const std::u16string_view be =
          imperativePredicate() || afterModal(predicateText) ? u" be " : (plural ? u" are " : u" is ");
      predicateText = replaced(predicateText, u" be* ", be);
    }
    subjectCodes = persons ? std::string(c::kPluralPronoun) : codes[s];
    removeWord(s, true);
    compact();
    return;
  }
  // The combination rules gave the third person's present the bare noun that opens the
  // clause as its subject ("Oğlan kitablar oxuyur." The boy reads books): a bare plural
  // after it is the verb's object, not a second subject.
  const bool subjectTaken = (predicateCodes == c::kPlainPresentVerb || predicateCodes == c::kNegatedPresentVerb) &&
                            predicateForm.find(u' ') != std::u16string::npos && !contains(predicateText, u"mub");
  const std::string joiner = " " + std::string(wd::kConjunctionAnd.view()) + " ";
  for (int t = first; t <= last; ++t) {
    if (subjectTaken && codes[t] == c::kPluralNoun) continue;
    // Nouns joined by "və" before the present whose subject is still open ("Anam və
    // atam gəlirlər." My mother and father come) are no subject the combination rule
    // gave the present: the subjects of the other verbs hold for them.
    const bool joinedBeforePresent = predicateClass == c::kPresentPredicateClass && contains(predicateText, u"mub") &&
                                     AzEnLowerCase(NarrowView(words[t])).find(joiner) != std::string::npos;
    if (!vrn::tblAzEnMubteda.Locate(codes[t] + "+" + predicateClass) &&
        !(joinedBeforePresent && vrn::tblAzEnMubteda.Locate(codes[t] + "+" + std::string(c::kVerbPredicateClass))))
      continue;
    subjectText = en[t];
    // Members joined by "və" (also "X da, Y da", which is read so) are many before a
    // nominal predicate; a verb has its plural from the analysis.
    // The "və" between the participles of one relative clause joins its verbs ("the man
    // who sits in the corner and reads a newspaper is").
    const std::u16string_view head = std::u16string_view(en[t]).substr(
        0, std::min(en[t].find(u" who "), en[t].find(u" which ")));
    const bool joined = !startsWith(predicateCodes, c::kVerbClass) &&
                        AzEnLowerCase(NarrowView(words[t])).find(joiner) != std::string::npos &&
                        (head.size() == en[t].size() || head.find(u" and ") != std::u16string_view::npos);
    const bool counted = !pluralTail(codes[t]) && (countedPlural(en[t]) || joined);
    pluralTail(codes[t]) || counted ? agree(*this, kListedPlural) : agree(*this, kListedSingular);
    const bool longPredicate = predicateCodes.size() > 3;
    if (longPredicate && inList(lastCode(predicateCodes), c::kSubjectlessPredicateEnds) &&
        !contains(subjectText, u"I") && !contains(subjectText, u"we")) {
      subjectText.clear();
      return;
    }
    if (longPredicate && (codes[t] == c::kNounClass || codes[t] == c::kPronounClass) &&
        verbalPredicate() && endsWith(predicateCodes, c::kPlural) &&
        !contains(subjectText, u"and") && !contains(subjectText, u",")) {
      subjectText.clear();
      return;
    }
    // An owned subject before a bare noun and the present: the bare noun the combination
    // rules took for the subject is the object ("Qonşumuz kitab oxuyur." Our neighbor
    // reads a book).
    if (subjectTaken && !pluralTail(codes[t])) {
      // The subject's place ends where the template goes on: its "does not" or the
      // adverb slot.
      const std::size_t slot = std::min(predicateText.find(kNegatedDo), predicateText.find(kAdverbSlot));
      const std::size_t object = predicateText.find(kObjectSlot);
      if (slot != std::u16string::npos && slot > 0 && object != std::u16string::npos && object > slot)
        predicateText = std::u16string(kSubjectSlot) + predicateText.substr(slot, object - slot) +
                        predicateText.substr(0, slot) + predicateText.substr(object + kObjectSlot.size());
    }
    subjectCodes = counted ? codes[t] + std::string(c::kPlural) : codes[t];
    removeWord(t, true);
    compact();
    return;
  }
}

void ClauseSynthesis::pronominalPredicates() {
  if (predicateCodes.empty() || !inList(predicateCodes, c::kPronominalPredicates) ||
      subjectText.empty())
    return;
  predicateText += u" " + subjectText;
  subjectText.clear();
}

void ClauseSynthesis::pluralDo() {
  if (predicateText.empty() || !endsWith(subjectCodes, c::kPlural)) return;
  predicateText = replaced(predicateText, u" doesn't ", u" don't ");
  predicateText = replaced(predicateText, u" does not ", u" do not ");
}

void ClauseSynthesis::words004() {
  for (int w = first; w <= last;) {
    if (codes[w] != c::kAttributeClass) {
      ++w;
      continue;
    }
    end205 += u" " + en[w];
    removeWord(w);
    compact();
  }
}

void ClauseSynthesis::nominalComplements() {
  if (predicateCodes != c::kPronounClass && predicateCodes != c::kPluralPronoun) return;
  bool moved = false;
  for (int w = first; w <= last; ++w) {
    if (codes[w] != c::kNounClass && codes[w] != c::kPluralNoun) continue;
    complementText += u" " + en[w];
    removeWord(w);
    moved = true;
  }
  if (moved) compact();
}

namespace {

// The predicate's English with its head verb in the plural: the third person form of
// the base's head verb gives way to the base's own (starred) head verb, and the words
// the combination rules put around it (a subject they filled in, a bracketed stretch)
// stay where they are. Without that form in the text, the base as it is.
// What joins predicates side by side in one clause's English.
constexpr std::u16string_view kPredicateJoin = u" and ";

std::u16string pluralPredicate(const std::u16string& text, const std::u16string& base) {
  std::string head = StarredWord(NarrowView(base));
  head.erase(std::remove(head.begin(), head.end(), '*'), head.end());
  if (head.empty()) return base;
  const std::u16string padded = u" " + text + u" ";
  const std::u16string third = u" " + EnThirdPerson(WidenView(head)) + u" ";
  const std::size_t at = padded.find(third);
  if (at == std::u16string::npos) {
    // Predicates side by side ("işləyirlər iyirmi yaşındadır" work and are twenty years
    // old): the earlier ones stay before the later one's base.
    const std::size_t join = padded.rfind(kPredicateJoin);
    return join == std::u16string::npos ? base : trimmed(padded.substr(0, join)) + std::u16string(kPredicateJoin) + base;
  }
  return trimmed(padded.substr(0, at) + u" " + WidenView(head) + u"* " +
                 padded.substr(at + third.size()));
}

}  // namespace

void ClauseSynthesis::pluralVerbForm() {
  // A verb whose English is "be" and a word ("qorxurlar" be afraid) in the plural
  // present of a noun subject: "are" ("Uşaqlar itdən qorxurlar." The children are
  // afraid of the dog; "qorxmurlar" are not afraid), as the pronoun "they" gets it.
  const auto modalBefore = [&] {
    const std::u16string padded = u" " + predicateText + u" ";
    for (const std::u16string_view modal : {u" may ", u" might ", u" can ", u" could ", u" must ", u" should ",
                                            u" will ", u" would ", u" to "})
      if (contains(padded, modal)) return true;
    return false;
  };
  if (pluralTail(subjectCodes) && endsWith(predicateCodes, c::kPlural) &&
      startsWith(predicateCodes, c::kVerbClass) && !afterModal(predicateText) && !modalBefore() &&
      (contains(predicateText, u" be* ") || startsWith(predicateText, u"be* "))) {
    // "are" takes the negation and the adverb after it ("are not always afraid").
    std::u16string padded = replaced(u" " + predicateText + u" ", u" be* ", u" are ");
    const std::size_t are = padded.find(u" are ");
    const std::size_t negation = padded.find(u" do not ");
    const std::size_t from = negation != std::u16string::npos && negation < are ? negation : are;
    std::u16string between = padded.substr(from, are - from);
    if (from != are) between.erase(0, std::u16string_view(u" do not").size());
    if (std::count(between.begin(), between.end(), u' ') <= 1)
      padded = padded.substr(0, from) + (from != are ? u" are not" : u" are") + between + padded.substr(are + 4);
    predicateText = trimmed(replaced(padded, u" zrf are ", u" are zrf "));
  }
  if (!pluralTail(subjectCodes) || endsWith(predicateCodes, c::kPlural) ||
      !vrn::tblAzEnAzin.Locate(predicateCodes))
    return;
  // The forms after an auxiliary ("was reading", "has come"): the auxiliary agrees, also
  // after an owned plural ("Dostları gözləyirdi." His friends were waiting).
  const std::string kind = vrn::tblAzEnAzin.FieldValue(2);
  if (startsWith(predicateCodes, c::kVerbClass) && (kind == "P2" || kind == "P3")) {
    const std::u16string padded = u" " + predicateText + u" ";
    std::size_t at = padded.find(u" was ");
    std::u16string_view by = u" were ";
    if (at == std::u16string::npos) {
      at = padded.find(u" has ");
      by = u" have ";
    }
    if (at == std::u16string::npos) return;
    predicateText = trimmed(padded.substr(0, at) + std::u16string(by) + padded.substr(at + 5));
    predicateCodes += c::kPlural;
    return;
  }
  if (kind != "s" || !endsWith(subjectCodes, c::kPlural)) return;
  // A nominal predicate took "are", "were" from its subject already; only a verb has a
  // third person form to give way.
  if (startsWith(predicateCodes, c::kVerbClass))
    predicateText = pluralPredicate(predicateText, predicateBase);
  // The base of "be" after a plural subject ("Siz", "Uşaqlar": the age predicate) is "are";
  // after a modal it stays ("Siz hamınız həkim olacaqsınız." You will all be doctors).
  if (contains(predicateText, u" be* ") || startsWith(predicateText, u"be* "))
    predicateText = replaced(u" " + predicateText, u" be* ", afterModal(predicateText) ? u" be " : u" are ").substr(1);
  predicateCodes += c::kPlural;
}

void ClauseSynthesis::modalWord() {
  for (int b = first; b <= last; ++b) {
    if (ClauseRoles[b] != "*" || !startsWith(codes[b], c::kModalClass)) continue;
    ClauseRoles.set(b, std::string(wd::kModalRoleLabel.view()));
    modalText = en[b];
    // The modal word leaves the segment: kept, it would come out a second time among
    // the leftover words.
    removeWord(b, true);
  }
  compact();
}

void ClauseSynthesis::objects() {
  State.SuffixCodeNumbers = std::string(c::kSynthesisSuffixCodeNumbers);
  const auto prepend = [&](std::u16string& x, int u) { x = en[u] + u" " + x; };
  const auto append = [&](std::u16string& x, int u) { x += u" " + en[u]; };
  for (int u = first; u <= last; ++u) {
    const std::string& cs = codes[u];
    const std::string_view lc = lastCode(cs);
    bool complementEnd = false;
    for (const std::string_view e : c::kComplementEnds) complementEnd = complementEnd || lc == e;
    if ((!cs.empty() && inList(cs, c::kFiniteAdverbialVerbs)) || cs == c::kFiniteAdverbialVerb961) {
      const bool front = cs == c::kPlainPresentVerb &&
                         (contains(subjectText, u"he/she/it") ||
                          contains(subjectText, u"his/her/its") || subjectText.empty());
      prepend(front ? front105 : end105, u);
    } else if (cs.size() >= 3 && (lc == c::kCode091 || lc == c::kCase079)) {
      prepend(end005, u);
    } else if (!predicateFlags.empty() &&
               (cs.size() == 3 || (complementEnd && predicateD4() == '1'))) {
      append(complementText, u);
    } else if (lc == c::kCode065 && startsWith(cs, c::kVerbNoun036) && startsWith(en[u], u"to ")) {
      // The infinitive of purpose closes the clause ("I went to the shop to buy bread").
      append(end105, u);
    } else if (cs.size() >= 3 && (lc == c::kCode064 || lc == c::kCode065)) {
      append(end305, u);
    } else if (cs.size() >= 4 && lc != c::kCase074 && contains(State.SuffixCodeNumbers, lc)) {
      if (startsWith(cs, c::kVerbClass)) prepend(objectText, u);
      else append(objectText, u);
    } else {
      continue;
    }
    removeWord(u);
  }
  compact();
}

void ClauseSynthesis::forcedSubjects() {
  // The pronoun with a bracket the user wrote after it ("I ^{...}^": "Mən (müəllim)") is
  // that pronoun still, and keeps its bracket.
  const auto withBracket = [&](std::u16string_view pronoun) {
    const std::u16string lead = std::u16string(pronoun) + u" ^{";
    return startsWith(subjectText, lead) && endsWith(subjectText, u"}^") &&
           subjectText.find(u' ', lead.size()) == std::u16string::npos;
  };
  // A coordination that names the pronoun among its members is that person with the
  // others ("Sən və o gəldiniz." You and he came).
  const auto namedInCoordination = [&](std::u16string_view pronoun) {
    if (!contains(subjectText, u" and ")) return false;
    std::size_t at = 0;
    while (at < subjectText.size()) {
      const std::size_t from = subjectText.find_first_not_of(u" ,", at);
      if (from == std::u16string::npos) break;
      const std::size_t to = std::min(subjectText.find_first_of(u" ,", from), subjectText.size());
      if (std::u16string_view(subjectText).substr(from, to - from) == pronoun) return true;
      at = to;
    }
    return false;
  };
  for (const std::u16string_view pronoun : {std::u16string_view(u"I"), std::u16string_view(u"you")}) {
    if (!contains(predicateText, std::u16string(pronoun) + u" mub")) continue;
    if (subjectText != pronoun && subjectText != u"but " + std::u16string(pronoun) && !withBracket(pronoun) &&
        !pronounWithCarriedMarks(subjectText, pronoun) && !namedInCoordination(pronoun)) {
      complementText = subjectText + u" " + complementText;
      subjectText = pronoun;
    }
    return;
  }
}

void ClauseSynthesis::fixedForms() {
  struct Row {
    std::u16string_view search, plural, singular;  // an empty singular: not applied
  };
  static constexpr Row kRows[] = {
      {u" he/she/it mub has ", u" he/she/it mub have ", u""},
      {u" don't was/were not ", u" were not ", u" was not "},
      {u" don't is/are not ", u" are not ", u" is not "},
      {u" did he/she/it mub was/were* ", u" were mub ", u" was mub "},
      {u" he/she/it mub has bed ", u" were ", u" was "}};
  const bool plural = contains(subjectCodes, c::kPlural);
  for (const Row& r : kRows) {
    predicateText = u" " + predicateText + u" ";
    if (plural) predicateText = replaced(predicateText, r.search, r.plural);
    else if (!r.singular.empty()) predicateText = replaced(predicateText, r.search, r.singular);
  }
}

// A noun predicate after a plural subject is plural too, without its "a" ("Onlar
// həkimdir." They are doctors; "Qızlarım müəllimdir."). The polite "siz" speaks to one
// person as often as to many and keeps the singular ("Siz müəllimsiniz?"), unless
// "all" of them are meant ("Siz hamınız tələbəsiniz." You are all students).
void ClauseSynthesis::pluralNounPredicate() {
  if (!pluralTail(subjectCodes) || !startsWith(predicateCodes, c::kNounClass) ||
      !contains(predicateCodes, c::kPredicateForm))
    return;
  const std::size_t subjectFrom = subjectText.find_first_not_of(u' ');
  const std::size_t subjectTo = subjectText.find_last_not_of(u' ');
  // "hamınız" left its "all" among the adverbs of the verb.
  bool all = false;
  for (const std::u16string* adverb : {&front005, &front105, &front205, &front305, &front405, &front505, &end005,
                                       &end105, &end205, &end305, &end405, &end505})
    all = all || trimmed(*adverb) == u"all";
  if (!all && subjectFrom != std::u16string::npos &&
      subjectText.substr(subjectFrom, subjectTo - subjectFrom + 1) == u"you")
    return;
  for (const std::u16string_view article : {u"#a ", u"#an "}) {
    const std::size_t at = predicateText.find(article);
    if (at == std::u16string::npos) continue;
    const std::size_t from = at + article.size();
    std::size_t end = predicateText.find_last_not_of(u' ');
    if (end == std::u16string::npos || end < from) return;
    ++end;
    const std::u16string phrase = predicateText.substr(from, end - from);
    if (std::count(phrase.begin(), phrase.end(), u' ') > 2 || contains(phrase, u" of ")) return;
    const std::size_t head = phrase.rfind(u' ') == std::u16string::npos ? 0 : phrase.rfind(u' ') + 1;
    // A collective noun names the many as one ("They are a people.").
    static constexpr std::u16string_view kCollectives[] = {u"people", u"family", u"team", u"group", u"nation", u"couple"};
    if (std::ranges::find(kCollectives, std::u16string_view(phrase).substr(head)) != std::end(kCollectives)) return;
    std::string plural;
    EnPlural(NarrowView(phrase.substr(head)), c::kNounClass, plural);
    if (plural.empty()) return;
    predicateText = predicateText.substr(0, at) + u"#" + phrase.substr(0, head) + AzEnInternalToWide(plural) +
                    predicateText.substr(end);
    return;
  }
}

void ClauseSynthesis::pluralMarks() {
  if (!contains(subjectCodes, c::kPlural)) {
    predicateText = replaced(u" " + predicateText + u" ", u"(s) ", u" ");
    return;
  }
  const auto mark = predicateText.find(u"(s)");
  if (mark == std::u16string::npos) return;
  const auto blank = predicateText.rfind(u' ', mark == 0 ? 0 : mark - 1);
  const std::size_t b = (blank == std::u16string::npos || mark == 0) ? 0 : blank + 1;
  const std::u16string word = predicateText.substr(b, mark - b);
  std::string plural;
  EnPlural(NarrowView(word), predicateCodes, plural);
  predicateText.replace(b, mark - b + 3, AzEnInternalToWide(plural));
}

}  // namespace azen::synthesis
