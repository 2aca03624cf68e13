// The goal of a verb of motion ("to the market", "home"), frequency adverbials at the
// end of the clause ("reads a book every evening"), and the English order of a
// question with a finite verb: the question word first, then the auxiliary ("do",
// "does", "did" for a simple verb form), the subject and the rest ("Where do you
// live?"). Azerbaijani keeps the order of a statement in a question, so the clause
// comes here in statement order.
#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include <algorithm>
#include <cstddef>
#include <vector>

namespace azen::synthesis {

namespace c = azen::codes;
namespace wd = azen::words;

namespace {

using Tokens = std::vector<std::u16string>;

// Every "was/were" (past) or "is/are" of `text` settled: by the personal pronoun right
// before it ("I am", "you are", "he is"), else by `plural`.
std::u16string settledBe(std::u16string_view text, bool past, bool plural) {
  const std::u16string_view both = past ? u"was/were" : u"is/are";
  std::u16string out;
  std::size_t from = 0;
  for (std::size_t at = text.find(both); at != std::u16string_view::npos; at = text.find(both, from)) {
    out += text.substr(from, at - from);
    const std::size_t end = out.find_last_not_of(u' ');
    const std::size_t start = end == std::u16string::npos ? end : out.find_last_of(u' ', end);
    std::u16string before = end == std::u16string::npos
                                ? std::u16string()
                                : out.substr(start == std::u16string::npos ? 0 : start + 1,
                                             end - (start == std::u16string::npos ? 0 : start + 1) + 1);
    for (char16_t& ch : before)
      if (ch >= u'A' && ch <= u'Z') ch = static_cast<char16_t>(ch - u'A' + u'a');
    const bool first = before == u"i";
    bool many = plural;
    if (before == u"you" || before == u"we" || before == u"they") many = true;
    if (first || before == u"he" || before == u"she" || before == u"it") many = false;
    out += past ? (many ? u"were" : u"was") : first ? u"am" : many ? u"are" : u"is";
    from = at + both.size();
  }
  out += text.substr(from);
  return out;
}

Tokens splitBlanks(std::u16string_view text) {
  Tokens out;
  std::size_t i = 0;
  while (i < text.size()) {
    while (i < text.size() && text[i] == u' ') ++i;
    const std::size_t b = i;
    while (i < text.size() && text[i] != u' ') ++i;
    if (i > b) out.emplace_back(text.substr(b, i - b));
  }
  return out;
}

std::u16string joinBlanks(const Tokens& tokens) {
  std::u16string out;
  for (const std::u16string& t : tokens) {
    if (!out.empty()) out += u' ';
    out += t;
  }
  return out;
}

bool oneOf(std::u16string_view word, std::initializer_list<std::u16string_view> list) {
  return std::find(list.begin(), list.end(), word) != list.end();
}

// The stem of the last word of a form, small letters, 8-bit.
std::string lastWordStem(const std::u16string& form) {
  TSoz e;
  const std::string narrow = NarrowView(form);
  AnalyseEdgeWord(narrow, 'l', e);
  // A question particle written onto the verb ("gələcəksinizmi") hides its stem from
  // the analysis: the verb without it has one.
  if (!startsWith(e.codes, c::kVerbClass))
    for (const std::string_view particle : wd::kQuestionParticles)
      if (narrow.size() > particle.size() + 2 && endsWith(narrow, particle)) {
        TSoz bare;
        AnalyseEdgeWord(narrow.substr(0, narrow.size() - particle.size()), 'l', bare);
        if (startsWith(bare.codes, c::kVerbClass)) return Cp1251LowerCase(NarrowView(bare.stem));
      }
  return Cp1251LowerCase(NarrowView(e.stem));
}

// Words that already determine a noun: the goal takes "to" without "the".
bool determined(const std::u16string& english) {
  const Tokens t = splitBlanks(english);
  if (t.empty()) return true;
  const std::u16string& head = t.front();
  // A name, also one written with the letters of the language ("Ülkərə" to Ülkər).
  if ((head[0] >= u'A' && head[0] <= u'Z') || std::u16string_view(u"ƏÜÖÇŞİĞ").find(head[0]) != std::u16string_view::npos)
    return true;
  if (head[0] >= u'0' && head[0] <= u'9') return true;
  return oneOf(asciiLowered(head), {u"the", u"a", u"an", u"my", u"your", u"his", u"her", u"its",
                                    u"our", u"their", u"this", u"that", u"these", u"those",
                                    u"his/her/its", u"every", u"each", u"some", u"to"});
}

// Time nouns after "every" that make a frequency adverbial.
// The English of an activity one goes to ("gəzinti" for a walk), empty for another noun.
std::u16string activityGoal(const std::string& stem) {
  const std::string_view table = wd::kActivityGoals.view();
  const std::string probe = "|" + stem + "=";
  const std::size_t at = table.find(probe);
  if (at == std::string_view::npos) return {};
  const std::size_t from = at + probe.size();
  return AzEnInternalToWide(std::string(table.substr(from, table.find('|', from) - from)));
}

bool timeNoun(std::u16string_view word) {
  return oneOf(word, {u"day", u"morning", u"evening", u"night", u"afternoon", u"week",
                      u"month", u"year", u"summer", u"winter", u"spring", u"autumn",
                      u"weekend", u"hour", u"minute", u"time", u"Monday", u"Tuesday",
                      u"Wednesday", u"Thursday", u"Friday", u"Saturday", u"Sunday"});
}

// "which" or "who" after a noun and before the relative clause's own subject is a
// relative word, no question word ("Sənə verdiyim kitabı oxudunmu?" Did you read the
// book which I gave you?): a person, an owner, an article or a name follows it. Right
// after the verb it asks ("you read which the book").
bool relativeWord(const Tokens& t, std::size_t i, std::size_t verb) {
  if (i == 0 || i + 1 >= t.size() || i - 1 == verb) return false;
  const std::u16string w = asciiLowered(t[i]);
  const std::u16string next = asciiLowered(t[i + 1]);
  if (oneOf(asciiLowered(t[i - 1]), {u"in", u"on", u"at", u"to", u"from", u"with", u"for", u"of", u"about"}))
    return false;
  const bool subject = oneOf(next, {u"i", u"you", u"he", u"she", u"we", u"they", u"my", u"your", u"his", u"her",
                                    u"our", u"their"});
  if (w == u"who") return subject;
  if (w != u"which") return false;
  return subject || oneOf(next, {u"the", u"a", u"an", u"this", u"that"}) ||
         (!t[i + 1].empty() && t[i + 1][0] >= u'A' && t[i + 1][0] <= u'Z');
}

bool hasComma(const Tokens& tokens) {
  return std::any_of(tokens.begin(), tokens.end(),
                     [](const std::u16string& t) { return t.find(u',') != std::u16string::npos; });
}

// Words that stand first in an English question.
bool questionWord(std::u16string_view w) {
  return oneOf(w, {u"where", u"when", u"what", u"who", u"whom", u"why", u"how", u"which"});
}

// Finite auxiliaries a question puts before its subject.
bool auxiliary(std::u16string_view w) {
  return oneOf(w, {u"do", u"does", u"did", u"will", u"would", u"have", u"has", u"had", u"can", u"could",
                   u"must", u"should", u"may", u"am", u"is", u"are", u"was", u"were"});
}

// The verb's English forms from the dictionary: the base, the past and the present of
// the third person.
struct VerbForms {
  std::u16string base, past, third;
};

// The forms of the first verb of an English predicate ("help* [4H]"): its starred
// word, else its first; the past and the third person the dictionary gave, else regular.
VerbForms englishVerbForms(const std::u16string& english, const std::string& past = {},
                           const std::string& third = {}) {
  VerbForms f;
  for (const std::u16string& w : splitBlanks(english)) {
    if (w.empty() || w.front() == u'[') continue;
    if (w.find(u'*') == std::u16string::npos && !f.base.empty()) continue;
    f.base = replaced(w, u"*", u"");
    if (w.find(u'*') != std::u16string::npos) break;
  }
  if (f.base.empty()) return f;
  f.past = past.empty() ? EnPast(f.base) : AzEnInternalToWide(past);
  // The verb the synthesis puts for "go out" of a place (placeLeft) has no dictionary
  // row of its own to give its past.
  if (past.empty() && f.base == u"leave") f.past = u"left";
  f.third = third.empty() ? EnThirdPerson(f.base) : AzEnInternalToWide(third);
  return f;
}

// A verb phrase written in two or three words ("yalan danışdın" told lies, "duş qəbul
// etdin" took a shower): the phrase's English by the stems of its first and last words,
// else none.
VerbForms phraseVerbForms(const std::u16string& azForm) {
  const std::size_t firstBlank = azForm.find(u' ');
  const std::size_t lastBlank = azForm.rfind(u' ');
  if (firstBlank == std::u16string::npos) return {};
  TSoz first, last;
  AnalyseEdgeWord(NarrowView(azForm.substr(0, firstBlank)), 'l', first);
  AnalyseEdgeWord(NarrowView(azForm.substr(lastBlank + 1)), 'l', last);
  const std::u16string middle = azForm.substr(firstBlank, lastBlank + 1 - firstBlank);
  vrn::TCommonTable& table = vrn::tblAzEnPolysemy;
  if (!table.Locate(AzEnLowerCase(NarrowView(first.stem + middle + last.stem)))) return {};
  return englishVerbForms(WidenView(table.FieldValue(6)), table.FieldValue(8), table.FieldValue(7));
}

// The endings of a noun that the verb takes as its thing: none, the plural, an owner
// ("maşınını" his car) and the accusative, with no other case.
bool objectTail(std::string_view tail) {
  for (std::size_t at = 0; at + 3 <= tail.size(); at += 3) {
    const std::string_view code = tail.substr(at, 3);
    if (code == c::kCase074) return at + 3 == tail.size();
    bool owner = code == c::kPlural || code == c::kPossessorHis || code == c::kPossessorHer ||
                 code == c::kPossessorIts || code == c::kPossessorTheir || code == c::kCode053;
    for (const c::PossessiveDeterminer& p : c::kPossessiveDeterminers) owner = owner || code == p.code;
    if (!owner) return false;
  }
  return tail.size() % 3 == 0;
}

VerbForms verbForms(const std::u16string& azForm) {
  TSoz e;
  AnalyseEdgeWord(NarrowView(azForm), 'l', e);
  return englishVerbForms(e.english, e.past, e.present);
}

}  // namespace

void ClauseSynthesis::goalDatives() {
  // An order has no predicate of the table: its verb closes the segment ("Kinoya
  // gedək." Let's go to the cinema.).
  const bool order = predicateForm.empty() && last >= first &&
                     (codes[last] == c::kVerbClass || codes[last] == c::kVerbWith008);
  // A verb the modal merge joined to "bil" ("gedə bilərəm" can go) closes the segment
  // with no predicate of the table either: its first word is the verb of motion.
  const bool modal = !order && predicateForm.empty() && last >= first && startsWith(codes[last], c::kVerbClass) &&
                     words[last].find(u' ') != std::u16string::npos;
  if (!order && !modal && (!verbalPredicate() || predicateForm.empty())) return;
  // The verb before "bil" is the one whose goal the dative is ("gələ bilmədim" could
  // not come).
  const std::u16string& verbForm = order || modal ? words[last] : predicateForm;
  const std::size_t lastBlank = verbForm.rfind(u' ');
  const bool ability = lastBlank != std::u16string::npos && lists::AbilityStem.has(lastWordStem(verbForm));
  std::string verb = lastWordStem(ability ? verbForm.substr(0, lastBlank) : verbForm);
  // The plural order's "-(y)ın" may read as a noun of its own ("qoyun" sheep): the
  // stem is the form without it.
  if (order && !inList(verb, wd::kMotionVerbStems.view()) && !inList(verb, wd::kPlacingVerbStems.view()) &&
      !inList(verb, wd::kThrowingVerbStems.view())) {
    const std::size_t from = lastBlank == std::u16string::npos ? 0 : lastBlank + 1;
    const std::string form8 = AzEnLowerCase(NarrowView(verbForm.substr(from)));
    if (form8.size() > 4 && lists::PluralImperativeEndings.has(form8)) verb = form8.substr(0, form8.size() - 2);
  }
  // "gec qal" (stay late) is being late, whose dative is what one is late for ("Dərsə gec
  // qaldım." I was late for the lesson).
  {
    const std::size_t blank = verbForm.find(u' ');
    if (verb == wd::kStayVerbStem.view() && blank != std::u16string::npos &&
        AzEnLowerCase(NarrowView(verbForm.substr(0, blank))) == wd::kLateWord.view())
      verb = std::string(wd::kLateVerbStem.view());
  }
  // The goal of an infinitive of motion that the verb took ("Parisə getmək istəyir"
  // wants to go to Paris) is the goal of the whole predicate.
  const bool motion = inList(verb, wd::kMotionVerbStems.view()) ||
                      (!order && !predicateInfinitiveForm.empty() &&
                       inList(lastWordStem(predicateInfinitiveForm), wd::kMotionVerbStems.view()));
  if (modal && !ability) return;
  // "imtahana hazırlaşır" gets ready for the exam: the dative of a verb of
  // preparing is what one prepares for.
  const bool preparing = inList(verb, wd::kDativeForVerbStems.view());
  const std::string verbHead = AzEnLowerCase(NarrowView(verbForm.substr(0, verbForm.find(u' '))));
  const bool listening = verbHead == wd::kEarWord.view() && verbForm.find(u' ') != std::u16string::npos;
  const bool toPhrase = verbForm.find(u' ') != std::u16string::npos && inList(verbHead, wd::kDativeToPhraseHeads.view());
  const bool placing = !listening && inList(verb, wd::kPlacingVerbStems.view());
  const bool throwing = !listening && !toPhrase && inList(verb, wd::kThrowingVerbStems.view());
  const std::u16string_view preposition = motion || listening || toPhrase ? u"to"
                                          : throwing                           ? u"into"
                                          : verb == wd::kLookVerbStem.view() ||
                                                    inList(verb, wd::kDativeAtVerbStems.view())
                                              ? u"at"
                                          : preparing                        ? u"for"
                                          : placing                          ? u"on"
                                                                             : u"";
  const bool addressed = inList(verb, wd::kAddressVerbStems.view());
  const bool benefactive = inList(verb, wd::kBenefactiveVerbStems.view());
  // A verb phrase is found by its first word ("zəng etdim").
  const std::string form = NarrowView(order ? words[last] : predicateForm);
  // The subject the combination rules joined before the phrase ("O zəng edir") is no
  // word of it: every word before the verb is tried.
  bool phraseObject = false;
  for (std::size_t from = 0, blank = form.find(' '); blank != std::string::npos;
       from = blank + 1, blank = form.find(' ', from)) {
    const std::string word = AzEnLowerCase(form.substr(from, blank - from));
    phraseObject = phraseObject || inList(word, wd::kDativeObjectVerbStems.view()) ||
                   wd::kDativeObjectPhrases.view().find("|" + word + " " + verb + "|") != std::string_view::npos;
  }
  const bool objectDative = inList(verb, wd::kDativeObjectVerbStems.view()) || phraseObject;
  const bool outing = inList(verb, wd::kGoingOutVerbStems.view());
  if (preposition.empty() && !addressed && !objectDative && !outing && !benefactive) return;
  bool removed = false;
  for (int w = first; w <= last; ++w) {
    const std::string& cs = codes[w];
    if (cs.size() <= 3 || en[w].empty()) continue;
    const std::string stem = lastWordStem(words[w]);
    const bool bare = cs.size() == 6;
    if (motion && bare && startsWith(cs, c::kNounClass) && lastCode(cs) == c::kWith050 &&
        inList(stem, wd::kVehicleNouns.view())) {
      end205 += u" by " + en[w];
      removeWord(w);
      removed = true;
      continue;
    }
    if (lastCode(cs) != c::kCase003 || startsWith(en[w], u"-to")) continue;
    // An activity one goes (out) to: "gəzintiyə çıxdıq" went out for a walk.
    const std::u16string activity = (motion || outing) && bare ? activityGoal(stem) : std::u16string();
    if (!activity.empty()) {
      en.set(w, activity);
      continue;
    }
    // "kimə", "nəyə": the question word goes first, its preposition stays at the end.
    if (startsWith(cs, c::kPronounClass) && bare && inList(stem, wd::kQuestionPronounStems.view()) &&
        (!preposition.empty() || addressed || benefactive)) {
      strandedPreposition = !preposition.empty() ? std::u16string(preposition) : benefactive ? u"for" : u"to";
      continue;
    }
    // A personal pronoun is the goal of motion with its object form ("bizə gəlir"
    // comes to us).
    if (motion && startsWith(cs, c::kPronounClass)) {
      en.set(w, u"to " + en[w]);
      continue;
    }
    // The person a thing is given or sent to ("müəllimə verdim" gave ... to the
    // teacher); the direct object of "enter" and "join" takes no preposition.
    // The place one goes out to takes "to" ("həyətə çıxdıq" went out to the yard).
    if ((preposition.empty() && !objectDative && !addressed && !outing) || !startsWith(cs, c::kNounClass)) continue;
    if (inList(stem, wd::kPostpositionPlaceNouns.view())) continue;
    for (const c::PossessiveDeterminer& p : c::kPossessiveDeterminers)
      if (cs.size() == 9 && cs.substr(3, 3) == p.code && !determined(en[w]))
        en.set(w, std::u16string(p.english) + u" " + en[w]);
    const char person = flagDigit(flags2[w], c::kPersonFlag2Digit);
    const bool toAPerson = throwing && (person == c::kPersonNounMark || person == c::kFemaleNounMark);
    const std::u16string_view placed = placing && inList(stem, wd::kContainerNouns.view()) ? u"in"
                                       : toAPerson                                          ? u"to"
                                                                                            : preposition;
    const std::u16string to = objectDative ? u"" : placed.empty() ? u"to " : std::u16string(placed) + u" ";
    if ((objectDative || placed == u"on" || placed == u"in" || placed == u"into") && startsWith(en[w], u"to "))
      en.set(w, en[w].substr(3));
    // "not only" of the pair "yalnız X deyil, Y də" goes before the preposition ("not
    // only to Baku, but also to Sheki").
    constexpr std::u16string_view kNotOnly = u"not only ";
    const bool notOnly = startsWith(trimmed(en[w]), kNotOnly);
    if (notOnly) en.set(w, trimmed(en[w]).substr(kNotOnly.size()));
    // "evə" alone is "home"; an owner before it keeps the house ("to my sister's house").
    if (motion && bare && stem == wd::kGoalHomeWord.view() && en[w].find(u' ') == std::u16string::npos)
      en.set(w, u"home");
    else if ((motion && bare && inList(stem, wd::kGoalBareWords.view())) ||
             (bare && verb == wd::kLateVerbStem.view() && inList(stem, wd::kLateBareGoals.view())) ||
             determined(en[w]))
      en.set(w, to + en[w]);
    else en.set(w, to + u"the " + en[w]);
    if (notOnly) en.set(w, std::u16string(kNotOnly) + en[w]);
  }
  if (removed) compact();
}

// The person a thing is given, told or bought for, in the dative. A personal pronoun
// goes right after the verb of a verb that says its receiver first, before the thing
// ("Mən sənə bir sirr danışacağam." I will tell you a secret, "Mən sənə şəkilləri
// göndərərəm." ... send you the pictures); after the verbs that take "to" it keeps its
// place after the thing with "to" ("Biz onlara hər şeyi izah etdik." We explained
// everything to them). A noun in the dative is who the thing is bought for ("for my
// brother"). A question word ("kimə") is left to the question order.
void ClauseSynthesis::receiverDatives() {
  if (!verbalPredicate() || predicateForm.empty() || last <= first) return;
  // A verb the modal merge joined to "bil" ("sual verə bilərəm" can ask a question):
  // the verb before "bil" is the one whose receiver the dative is ("Sizə bir sual verə
  // bilərəmmi?" Can I ask you a question?).
  std::u16string verbForm = predicateForm;
  const std::size_t lastBlank = verbForm.rfind(u' ');
  if (lastBlank != std::u16string::npos && lists::AbilityStem.has(lastWordStem(verbForm)))
    verbForm = verbForm.substr(0, lastBlank);
  const std::string form = NarrowView(verbForm);
  const std::string head = AzEnLowerCase(form.substr(0, form.find(' ')));
  const bool phrase = head.size() < form.size();
  const std::string verb = lastWordStem(verbForm);
  const auto listed = [&](std::string_view list) { return inList(verb, list) || (phrase && inList(head, list)); };
  const bool receiverFirst = listed(wd::kReceiverFirstVerbStems.view());
  const bool withTo = listed(wd::kReceiverWithToVerbStems.view());
  const bool withFor = listed(wd::kReceiverWithForVerbStems.view());
  if (!receiverFirst && !withTo && !withFor) return;
  for (int w = first; w <= last; ++w) {
    const std::string& cs = codes[w];
    if (cs.size() <= 3 || lastCode(cs) != c::kCase003 || en[w].empty()) continue;
    if (startsWith(cs, c::kNounClass)) {
      if (withFor && startsWith(en[w], u"to ")) en.set(w, u"for " + en[w].substr(3));
      // A person the look-up left without its preposition ("Müəllim uşaqlara nağıl
      // danışdı." The teacher told a tale to the children).
      const char person = flagDigit(flags2[w], c::kPersonFlag2Digit);
      const std::u16string e = trimmed(replaced(en[w], u"#", u""));
      if ((person == c::kPersonNounMark || person == c::kFemaleNounMark) && !e.empty() &&
          !startsWith(e, u"to ") && !startsWith(e, u"for "))
        en.set(w, std::u16string(withFor ? u"for " : u"to ") + (determined(e) ? u"" : u"the ") + e);
      continue;
    }
    if (!startsWith(cs, c::kPronounClass) || inList(lastWordStem(words[w]), wd::kQuestionPronounStems.view())) continue;
    // The thing: the next noun or pronoun without a case or in the accusative, also
    // owned ("maşınını" his car), or a set phrase ("uğurlar" good luck).
    int thing = 0;
    for (int t = w + 1; t <= last && thing == 0; ++t) {
      const std::string& tc = codes[t];
      if (tc == c::kParticleClass) {
        thing = t;
        break;
      }
      if (!startsWith(tc, c::kNounClass) && !startsWith(tc, c::kPronounClass)) continue;
      if (objectTail(std::string_view(tc).substr(3))) thing = t;
      else break;
    }
    if (withTo) {
      // The receiver with "to" follows the thing ("explained the lesson to us").
      const std::u16string receiver = startsWith(en[w], u"to ") ? en[w] : u"to " + en[w];
      if (thing == 0) {
        en.set(w, receiver);
        continue;
      }
      en.set(thing, en[thing] + u" " + receiver);
      removeWord(w);
      compact();
      return;
    }
    // A thing in the accusative may stand before the receiver ("kitabı sənə verərəm"
    // give you the book); a pronoun there keeps the receiver after it with "to" ("bunu
    // sənə satıram" sell this to you).
    bool before = false;
    for (int t = w - 1; t >= first && thing == 0; --t) {
      const std::string& tc = codes[t];
      if ((startsWith(tc, c::kNounClass) || startsWith(tc, c::kPronounClass)) && tc.size() > 3 &&
          lastCode(tc) == c::kCase074) {
        thing = t;
        before = true;
      }
    }
    if (thing == 0) continue;
    if (before && startsWith(codes[thing], c::kPronounClass)) {
      if (!startsWith(en[w], u"to ")) en.set(w, u"to " + en[w]);
      continue;
    }
    en.set(thing, en[w] + u" " + en[thing]);
    removeWord(w);
    compact();
    return;
  }
}

// The place one goes out of, in the ablative, is what one leaves: "Səhər yeməyi
// yemədən evdən çıxdım." I left the house without eating breakfast; "O, otaqdan
// çıxmadı." He did not leave the room. The verb's "go out" becomes "leave".
void ClauseSynthesis::placeLeft() {
  if (!verbalPredicate() || predicateForm.empty() || last < first) return;
  if (!inList(lastWordStem(predicateForm), wd::kGoingOutVerbStems.view())) return;
  static constexpr std::u16string_view kForms[][2] = {
      {u" went ", u" left "},   {u" go* ", u" leave* "}, {u" go ", u" leave "},
      {u" goes ", u" leaves "}, {u" gone ", u" left "},  {u" going ", u" leaving "}};
  int place = 0;
  for (int w = first; w <= last && place == 0; ++w)
    if (startsWith(codes[w], c::kNounClass) && codes[w].size() > 3 && lastCode(codes[w]) == c::kCase005 &&
        startsWith(trimmed(en[w]), u"from "))
      place = w;
  if (place == 0) return;
  // "go out" becomes "leave" in `text`; false when it has no such verb. The particle may
  // follow the verb-phrase end mark ("went \x02out"), which stays.
  const auto leaving = [](std::u16string& text) {
    const std::u16string padded = u" " + text + u" ";
    for (const auto& [verb, leave] : kForms) {
      std::u16string from = std::u16string(verb) + u"\x02out ";
      std::u16string to = std::u16string(leave) + u"\x02";
      if (!contains(padded, from)) {
        from = std::u16string(verb) + u"out ";
        to = leave;
      }
      if (!contains(padded, from)) continue;
      text = trimmed(replaced(padded, from, to));
      return true;
    }
    return false;
  };
  if (!leaving(predicateText)) return;
  // The question order finds the verb by its base; the irregular forms the table gave
  // "go out" are no forms of "leave".
  leaving(predicateBase);
  predicateIrregularPast.clear();
  predicateIrregularThird.clear();
  // The place is the verb's thing now: in the accusative, so that no subject step
  // takes it for the one who leaves ("Evdən çıxdı." He left the house).
  en.set(place, trimmed(en[place]).substr(5));
  codes.set(place, codes[place].substr(0, codes[place].size() - 3) + std::string(c::kCase074));
}

// The role one works in, a bare noun right before "işlə" ("Mən həkim işləyirəm." I work
// as a doctor; "Bacım Bakıda mühəndis işləyir." My sister works as an engineer in Baku).
// A noun that is all the clause has before its verb is its subject ("Həkim işləyir.").
void ClauseSynthesis::roleComplement() {
  if (!verbalPredicate() || predicateForm.empty() || last < first) return;
  if (!inList(lastWordStem(predicateForm), wd::kAsRoleVerbStems.view())) return;
  const int w = last;
  if (codes[w] != c::kNounClass || !(startsWith(en[w], u"a ") || startsWith(en[w], u"an "))) return;
  const bool subjectElsewhere = w > first || !contains(predicateText, u"mub") ||
                                contains(predicateText, u"I mub") || contains(predicateText, u"you mub") ||
                                contains(predicateText, u"we mub");
  if (subjectElsewhere) en.set(w, u"as " + en[w]);
}

// `text` with its "was/were" or "is/are" settled by the predicate's tense and person
// and the subject's number; unchanged for another predicate.
std::u16string ClauseSynthesis::withPersonOfBe(const std::u16string& text) const {
  if (!verbalPredicate()) return text;
  const bool past = contains(predicateCodes, c::kSimplePast);
  // The age predicate ("iyirmi yaşındadır" is twenty years old) is the present of "be".
  const bool present = contains(predicateCodes, c::kPresent) || predicateCodes == c::kAgePredicate;
  // "olmaq" in the past ("was/were"), and a verb whose English is "be ..." in the
  // present ("qorxur" is afraid).
  if (!past && !present) return text;
  // The negated past of a verb whose English is "be ..." ("tikilmədi" was not built)
  // is the past of "be" too.
  std::u16string settled = text;
  if (past)
    for (const std::u16string_view negated : {u"did not be* ", u"did not be "})
      settled = replaced(settled, negated, u"was/were not ");
  if (!contains(settled, past ? u"was/were" : u"is/are")) return text;
  bool plural = subjectCodes.size() > 3 && contains(subjectCodes.substr(3), c::kPlural);
  for (const std::string_view code : c::kNotThirdSingularCodes)
    if (code != c::kPersonI && contains(predicateCodes.substr(3), code)) plural = true;
  return settledBe(settled, past, plural);
}

void ClauseSynthesis::personOfBe() { englishClauseText = withPersonOfBe(englishClauseText); }

// The clause's last predicate settles "was/were" for the whole clause (above); a comma
// piece before it that has a verb of its own ("Hava soyuq olsa da, biz getdik." "Although
// the weather was cold, we went.") is settled first, by its own subject and verb.
void ClauseSynthesis::personOfBeInPiece() {
  if (segmentNumber < static_cast<int>(segmentBounds.size()) - 2) predicateText = withPersonOfBe(predicateText);
}

void ClauseSynthesis::frequencyToEnd() {
  // A day and its part make one adverbial: "yesterday evening".
  static constexpr std::u16string_view kDayParts[][2] = {
      {u" yesterday in the evening", u" yesterday evening"},
      {u" yesterday in the morning", u" yesterday morning"},
      {u" tomorrow in the evening", u" tomorrow evening"},
      {u" tomorrow in the morning", u" tomorrow morning"}};
  englishClauseText = u" " + englishClauseText;
  for (const auto& p : kDayParts) englishClauseText = replaced(englishClauseText, p[0], p[1]);
  englishClauseText = trimmed(englishClauseText);
  Tokens t = splitBlanks(englishClauseText);
  if (hasComma(t)) return;
  for (std::size_t i = 1; i + 2 < t.size(); ++i) {
    if (t[i] != u"every" || !timeNoun(t[i + 1])) continue;
    const Tokens phrase{t[i], t[i + 1]};
    t.erase(t.begin() + static_cast<std::ptrdiff_t>(i), t.begin() + static_cast<std::ptrdiff_t>(i + 2));
    // What the action is done except or without stays last ("I work every day except
    // the weekend").
    std::size_t end = i;
    while (end < t.size() && !oneOf(t[end], {u"except", u"without"})) ++end;
    t.insert(t.begin() + static_cast<std::ptrdiff_t>(end), phrase.begin(), phrase.end());
    englishClauseText = joinBlanks(t);
    return;
  }
}

namespace {

// The question of a have-construction ("Sənin bacın var?" "Do you have a sister?",
// "Sənin neçə qardaşın var?" "How many brothers do you have?"): "do", "does" or "did"
// before its owner, "how many" and its noun first. False when the clause is none.
bool haveQuestion(std::u16string& english) {
  Tokens t = splitBlanks(english);
  std::size_t v = 0;
  while (v < t.size() && !oneOf(t[v], {u"have", u"has", u"had"})) ++v;
  if (v == 0 || v >= t.size() || hasComma(t)) return false;
  // The owner is the question word ("Kimin qələmi var?" Who has a pen?): the order stays.
  if (asciiLowered(t[0]) == u"who") return true;
  const std::u16string before = asciiLowered(t[v - 1]);
  // The negated construction asks with its own "do" before the owner ("Sənin heç dostun
  // yoxdur?" Do you not have any friends?).
  const bool negated = before == u"not" && v >= 3 && oneOf(asciiLowered(t[v - 2]), {u"do", u"does", u"did"});
  if (auxiliary(before) || (before == u"not" && !negated)) return false;
  Tokens thing(t.begin() + static_cast<std::ptrdiff_t>(v) + 1, t.end());
  Tokens out;
  if (thing.size() > 2 && asciiLowered(thing[0]) == u"how" && oneOf(thing[1], {u"many", u"much"})) {
    out = thing;
    out[0] = u"how";
    thing.clear();
  }
  out.push_back(negated ? asciiLowered(t[v - 2]) : t[v] == u"had" ? u"did" : t[v] == u"has" ? u"does" : u"do");
  for (std::size_t i = 0; i < (negated ? v - 2 : v); ++i) {
    const std::u16string small = asciiLowered(t[i]);
    out.push_back(i == 0 && oneOf(small, {u"he", u"she", u"it", u"you", u"we", u"they"}) ? small : t[i]);
  }
  if (negated) out.push_back(u"not");
  out.push_back(u"have");
  out.insert(out.end(), thing.begin(), thing.end());
  english = joinBlanks(out);
  return true;
}

}  // namespace

void ClauseSynthesis::questionOrder() {
  if (!IsQuestionEnd(State.SentenceEnd)) {
    // The clause of an indirect question keeps its statement's order; the preposition
    // of "kimə" closes it all the same ("he sent who this letter to", which the finished
    // English turns into "who he sent this letter to").
    const std::u16string t = trimmed(englishClauseText);
    if (!strandedPreposition.empty() && !t.empty() && !endsWith(t, u" " + strandedPreposition))
      englishClauseText = t + u" " + strandedPreposition;
    return;
  }
  // The have-construction's verb: no predicate of the table, or its row of the owner.
  const bool have = predicateCodes.empty() || predicateCodes == c::kHaveMine || predicateCodes == c::kHaveYours ||
                    predicateCodes == c::kHaveOurs || predicateCodes == c::kHaveTheirs;
  if (have && haveQuestion(englishClauseText)) return;
  if (!verbalPredicate()) return;
  const std::string tail = predicateCodes.substr(3);
  const bool past = contains(tail, c::kSimplePast);
  // The aorist asks as the present ("Gələ bilərsən?" Can you come?).
  const bool present = contains(tail, c::kPresent) || contains(tail, c::kAorist);
  // The past of the present ("gəlirdin" you were coming) asks with its "was"/"were".
  const bool pastContinuous = past && present;
  if (past == present && !pastContinuous && !contains(tail, c::kFuture018) && !contains(tail, c::kPerfect))
    return;
  bool thirdSingular = present;
  for (const std::string_view code : c::kNotThirdSingularCodes)
    if (contains(tail, code)) thirdSingular = false;
  Tokens t = splitBlanks(englishClauseText);
  // A greeting set off by its comma stays first ("Salam, sabah işdə olacaqsan?" Hello,
  // will you be at work tomorrow?); the question is the rest.
  std::u16string greeting;
  if (t.size() > 2 && oneOf(asciiLowered(t[0]), {u"hello,", u"hi,"})) {
    greeting = t[0];
    t.erase(t.begin());
  }
  // "too" (or "either") set off at the end stays last ("Sən də gəlirsən?" Are you coming,
  // too?); the question is the words before it.
  std::u16string trailer;
  if (t.size() > 2 && oneOf(asciiLowered(t.back()), {u"too", u"either"}) && t[t.size() - 2].ends_with(u",")) {
    trailer = t.back();
    t.pop_back();
    t.back().pop_back();
    if (t.back().empty()) t.pop_back();
  }
  if (t.size() < 2 || hasComma(t)) return;
  for (const std::u16string& w : t)
    if (asciiLowered(w) == u"there") return;  // "there is" questions are the copula's

  // The finite word: an auxiliary, else the verb's own form.
  std::size_t v = t.size();
  // A plain present or past has no "do", "have" or "will" of its own: such a word is
  // the verb itself ("What do you do?").
  const bool compound = contains(tail, c::kCode037) || contains(tail, c::kFuture018) ||
                        contains(tail, c::kPerfect);
  for (std::size_t i = 0; i < t.size() && v == t.size(); ++i) {
    const std::u16string w = asciiLowered(t[i]);
    if (auxiliary(w) && (compound || !oneOf(w, {u"do", u"does", u"did", u"have", u"has", u"had", u"will"})))
      v = i;
  }
  // A verb whose English is "be ..." ("qorxursan" you be afraid) asks with the form of
  // be its subject takes: "Are you afraid?"
  for (std::size_t i = 1; i < t.size() && v == t.size() && present && !past; ++i) {
    if (asciiLowered(t[i]) != u"be") continue;
    const std::u16string subject = asciiLowered(t[0]);
    t[i] = i == 1 && subject == u"i" ? u"am" : thirdSingular ? u"is" : u"are";
    v = i;
  }
  std::u16string base;
  if (v == t.size()) {
    // The verb's forms by its last word, else, for a verb phrase whose English is no
    // form of its last word ("kömək edirsən" help), by the predicate's English.
    VerbForms f = verbForms(predicateForm);
    const auto finiteAt = [&](const VerbForms& forms) {
      const std::u16string& finite = past ? forms.past : thirdSingular ? forms.third : forms.base;
      for (std::size_t i = 0; i < t.size(); ++i)
        if (!finite.empty() && asciiLowered(t[i]) == finite) return i;
      return t.size();
    };
    v = finiteAt(f);
    // The same for a verb whose phrase chose another English ("filmə baxdın" watched).
    if (v == t.size() && !predicateBase.empty()) {
      f = englishVerbForms(predicateBase, predicateIrregularPast, predicateIrregularThird);
      v = finiteAt(f);
    }
    if (v == t.size()) {
      f = phraseVerbForms(predicateForm);
      v = finiteAt(f);
    }
    if (v == t.size()) return;
    base = f.base;
    // Verbs of the past joined into one predicate ("yazdın, göndərdin" wrote and sent)
    // ask with one "did" before the subject, each verb in its base form ("Did you write
    // the letter and send it?").
    const std::size_t join = predicateForm.find(u", ");
    if (past && !present && join != std::u16string::npos) {
      const VerbForms firstVerb = verbForms(predicateForm.substr(0, join));
      for (std::size_t u = 1; u < v; ++u)
        if (!firstVerb.past.empty() && asciiLowered(t[u]) == firstVerb.past) {
          t[v] = base;
          v = u;
          base = firstVerb.base;
          break;
        }
    }
  }

  // The question word, wherever the clause has it ("what for" is "why").
  Tokens wh;
  std::u16string whPreposition;
  std::vector<bool> taken(t.size(), false);  // words the question word took along
  std::size_t q = t.size();
  for (std::size_t i = 0; i < t.size() && q == t.size(); ++i)
    if (i != v && questionWord(asciiLowered(t[i])) && !relativeWord(t, i, v)) q = i;
  std::size_t whEnd = q;
  if (q < t.size()) {
    wh.push_back(asciiLowered(t[q]));
    whEnd = q + 1;
    if (wh[0] == u"what" && whEnd < t.size() && t[whEnd] == u"for" && whEnd != v) {
      wh[0] = u"why";
      ++whEnd;
    } else if (wh[0] == u"what" && whEnd < t.size() && t[whEnd] == u"time" && whEnd != v) {
      wh.push_back(t[whEnd]);
      ++whEnd;
    } else if (wh[0] == u"how" && whEnd + 1 < t.size() && whEnd + 1 != v &&
               oneOf(t[whEnd], {u"many", u"much"})) {
      wh.push_back(t[whEnd]);
      wh.push_back(t[whEnd + 1]);
      whEnd += 2;
    } else if (wh[0] == u"how" && whEnd < t.size() && whEnd != v && oneOf(t[whEnd], {u"long", u"often", u"far"})) {
      // "how long", "how often": the degree word goes with the question word.
      wh.push_back(t[whEnd]);
      ++whEnd;
    } else if (wh[0] == u"which") {
      // "which" takes its noun along, without the article the object case gave it; a
      // noun the clause put after the verb comes from there.
      std::size_t n = whEnd == v ? v + 1 : whEnd;
      if (n >= t.size() && q > v + 1) {
        // It came last, after its noun.
        n = q - 1;
        if (n > v + 1 && oneOf(t[n - 1], {u"the", u"a", u"an"})) taken[n - 1] = true;
      } else {
        // "which in the city": the preposition goes to the end ("Which city ... in?").
        if (n + 1 < t.size() && oneOf(t[n], {u"in", u"on", u"at", u"to", u"from", u"with"})) {
          whPreposition = t[n];
          taken[n++] = true;
        }
        if (n < t.size() && oneOf(t[n], {u"the", u"a", u"an"})) taken[n++] = true;
      }
      if (n < t.size() && n != v) {
        wh.push_back(t[n]);
        taken[n] = true;
      }
    }
    // The question word is the subject itself ("Who took this bag?"): the order stays.
    if (q == 0 && whEnd == v) return;
    if (q < v && whEnd > v) return;
  }
  Tokens subject, rest;
  for (std::size_t i = 0; i < t.size(); ++i) {
    if ((i >= q && i < whEnd) || taken[i]) continue;
    if (i < v) subject.push_back(t[i]);
    else if (i > v) rest.push_back(t[i]);
  }
  if (subject.empty()) return;
  Tokens out;
  if (!greeting.empty()) out.push_back(greeting);
  out.insert(out.end(), wh.begin(), wh.end());
  if (base.empty()) {
    out.push_back(asciiLowered(t[v]));
  } else {
    out.push_back(past ? u"did" : thirdSingular ? u"does" : u"do");
  }
  out.insert(out.end(), subject.begin(), subject.end());
  if (!base.empty()) out.push_back(base);
  out.insert(out.end(), rest.begin(), rest.end());
  if (!strandedPreposition.empty() && !wh.empty() && oneOf(wh[0], {u"who", u"what"}))
    out.push_back(strandedPreposition);
  if (!whPreposition.empty()) out.push_back(whPreposition);
  if (!trailer.empty()) {
    out.back() += u",";
    out.push_back(trailer);
  }
  englishClauseText = joinBlanks(out);
}

}  // namespace azen::synthesis
