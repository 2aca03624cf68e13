// Relative clauses: a participle right before a noun qualifies it the way an English
// relative clause does. "Mənə verdiyin kitab" is "the book which you gave me", "Burada
// yaşayan qadın" "the woman who lives here". The participle, the words it governs and
// the noun become one slot, the noun's, with the whole English; the noun keeps its
// codes, so the rest of the clause treats the phrase as that noun.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include <algorithm>
#include <string>
#include <vector>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::tailAfter;
namespace k = codes;


// The verb-phrase table's mark of a phrase whose noun stays its object.
constexpr std::string_view kPhraseKeepsItsObject = "o";

// Which participle slot i is, if any, and its person for the -dığ- and -acağ- kinds.
enum class Participle { None, Done, ToBeDone, Doing };
struct ParticipleForm {
  Participle kind = Participle::None;
  bool negated = false;
  std::string_view person;  // the possessive code after 070 or 071
  // The passive -(ı)l-, -(ı)n- before -an ("alınan" bought, "yazılan" written).
  bool passive = false;
};

ParticipleForm participleAt(const ClauseView& c, int i) {
  const std::string& codes = c.codes(i);
  if (classOf(codes) != k::kVerbClass) return {};
  std::string_view tail = tailAfter(codes, 3);
  ParticipleForm form;
  if (tail.starts_with(k::kCode037)) {
    form.negated = true;
    tail.remove_prefix(k::kCode037.size());
  }
  // "alınan": the stem the dictionary lists as the plural order "alın" before -an is
  // the passive, as -ıl- is.
  if (tail.size() == 6 && (tail.starts_with(k::kPassive) || tail.starts_with(k::kCode008)) &&
      tail.substr(3) == k::kCode022) {
    form.passive = true;
    tail.remove_prefix(3);
  }
  if (tail == k::kCode022) {
    form.kind = Participle::Doing;
    // A verb the dictionary lists in the passive ("tikil" be built).
    form.passive = form.passive || c.en(i).starts_with(u"be* ");
    return form;
  }
  // -dığ- (or -acağ-) with its person and nothing after it: with a case ending
  // after the person the form is a noun clause ("verdiyini"), not an attribute.
  const bool done = tail.starts_with(k::kCode070);
  if (tail.size() == 6 && (done || tail.starts_with(k::kCode071))) {
    form.kind = done ? Participle::Done : Participle::ToBeDone;
    form.person = tail.substr(3);
    return form;
  }
  return {};
}

// The English subject of a -dığ- or -acağ- participle by its person ending.
std::u16string_view subjectOfPerson(std::string_view person) {
  if (person == k::kCode086) return u"I";
  if (person == k::kCode087 || person == k::kCode098) return u"you";
  if (person == k::kCode044) return u"we";
  return u"he";
}

std::u16string nounEnglish(const ClauseView& c, int j) {
  const std::string& codes = c.codes(j);
  if (!kit::holds(tailAfter(codes, 3), k::kPlural)) return c.en(j);
  const std::string& irregular = c.arrays().presForms[j];
  if (!irregular.empty()) return AzEnInternalToWide(irregular);
  // Given its codes the rule would take the word for a plural already.
  std::string plural;
  EnPlural(NarrowView(c.en(j)), k::kNounClass, plural);
  return AzEnInternalToWide(plural);
}


// The English determiner of a possessive code of the first and second persons, or empty.
std::u16string_view possessiveWord(std::string_view code) {
  if (code == k::kCode086) return u"my ";
  if (code == k::kCode087 || code == k::kCode098) return u"your ";
  if (code == k::kCode044) return u"our ";
  return {};
}

// The subject a genitive word before a -dığ- or -acağ- participle names, or empty. A
// noun's genitive may follow a possessive of the first or second person ("atamın
// verdiyi" "which my father gave").
std::u16string genitiveSubject(const ClauseView& c, int j) {
  const std::string& codes = c.codes(j);
  if (codes == k::kGenitivePronoun || codes == k::kGenitivePronounPlural) return c.en(j);
  if (classOf(codes) != k::kNounClass || kit::lastCode(codes) != k::kGenitive) return {};
  std::string_view between = tailAfter(codes, 3);
  between.remove_suffix(k::kGenitive.size());
  if (between.starts_with(k::kPlural)) between.remove_prefix(k::kPlural.size());
  const std::u16string_view owner = between.empty() ? u"the " : possessiveWord(between);
  return owner.empty() ? std::u16string() : std::u16string(owner) + nounEnglish(c, j);
}

// A bare noun right before a participle of a verb that takes an object is that
// object ("kitab oxuyan tələbə" "the student who reads a book"); a noun for a person
// there is rather the subject of the sentence, and stays out.
bool bareObjectAt(const ClauseView& c, int j, int participle) {
  // (A slot of two words, "ötən həftə", is a time.)
  return j == participle - 1 && c.flag(participle, 4) == '1' && c.codes(j) == k::kNounClass &&
         c.flags(j) != k::kUnknownWordFlags && !kit::namesAPerson(c, j) &&
         AzEnLowerCase(c.word(j)).find(' ') == std::string::npos;
}

// The English of a word the participle governs, or empty when the word is none.
// Pronouns come right after the verb ("gave me"), nouns and adverbs after them.
struct Dependent {
  std::u16string english;
  bool pronoun = false;
};
Dependent dependentAt(const ClauseView& c, int j) {
  const std::string& codes = c.codes(j);
  const std::string_view cls = classOf(codes);
  const std::string_view tail = tailAfter(codes, 3);
  if (cls == k::kAdverbClass && tail.empty() && !lists::RelativeClauseStops.has(AzEnLowerCase(c.word(j))))
    return {c.en(j), false};
  // A time of day as a bare noun is the clause's time ("səhər gələn qonaqlar" the
  // guests who came in the morning; "gecə" at night).
  if (cls == k::kNounClass && tail.empty() && lists::TimeOfDayNouns.has(AzEnLowerCase(c.word(j)))) {
    std::u16string time = kit::withoutStars(c.en(j));
    if (time.starts_with(u"the ")) time = time.substr(4);
    return {time == u"night" ? u"at night" : u"in the " + time, false};
  }
  // "ötən həftə", "keçən il", "gələn ay" as one slot: the time of the clause, like an
  // adverb ("ötən həftə tanış olduğumuz ailə" the family which we met last week).
  if (cls == k::kNounClass && tail.empty()) {
    const std::string w = AzEnLowerCase(c.word(j));
    const std::size_t blank = w.find(' ');
    if (blank != std::string::npos && w.find(' ', blank + 1) == std::string::npos &&
        (lists::LastQualifier.has(w.substr(0, blank)) || lists::NextQualifiers.has(w.substr(0, blank))) &&
        lists::TimeNounStems.has(w.substr(blank + 1)))
      return {kit::withoutStars(c.en(j)), false};
  }
  std::string_view caseCode = tail;
  if (caseCode.starts_with(k::kPlural)) caseCode.remove_prefix(k::kPlural.size());
  // A possessive of a first or second person before the case: "dostundan" "from your
  // friend". The third person's "his/her/its" is left to the possessive rules.
  std::u16string_view owner = u"the ";
  if (caseCode.size() == 6 && cls == k::kNounClass) {
    owner = possessiveWord(caseCode.substr(0, 3));
    caseCode.remove_prefix(3);
  }
  if (caseCode.size() != 3 || owner.empty()) return {};
  if (cls == k::kPronounClass) {
    if (caseCode == k::kCase003 || caseCode == k::kCase074) return {objectPronoun(c.en(j)), true};
    return {};
  }
  if (cls != k::kNounClass) return {};
  // A name takes no article ("Bakıda yaşayan dostum" my friend who lives in Baku).
  const std::u16string& own = c.en(j);
  const bool name = owner == u"the " && own.size() > 1 && own[0] >= u'A' && own[0] <= u'Z' && own[1] >= u'a' &&
                    own[1] <= u'z';
  const std::u16string noun = std::u16string(name ? u"" : owner) + nounEnglish(c, j);
  if (caseCode == k::kCase003) return {u"to " + noun, false};
  if (caseCode == k::kCase074) return {noun, false};
  if (caseCode == k::kCase079) return {u"in " + noun, false};
  if (caseCode == k::kCase005) return {u"from " + noun, false};
  return {};
}

// The verb's English split around its inflecting word: the starred word, else the first.
struct VerbParts {
  std::u16string before, verb, after;
};
VerbParts verbParts(const std::u16string& english) {
  std::size_t end = english.find(u'*');
  if (end == std::u16string::npos) end = std::min(english.find(u' '), english.size());
  const std::size_t blank = end == 0 ? std::u16string::npos : english.rfind(u' ', end - 1);
  const std::size_t from = blank == std::u16string::npos ? 0 : blank + 1;
  return {english.substr(0, from), english.substr(from, end - from),
          kit::withoutStars(english.substr(end))};
}

// The English with its inflecting word in the form `inflect` gives it (or the verb's
// listed irregular form when there is one).
template <typename Inflect>
std::u16string inflected(const std::u16string& english, const std::string& irregular, Inflect inflect) {
  const VerbParts p = verbParts(english);
  return p.before + (irregular.empty() ? inflect(p.verb) : AzEnInternalToWide(irregular)) + p.after;
}

// The relative clause's verb: the -dığ- participle tells of a past deed, -acağ- of
// one to come ("which I will read"); the -an participle of a state in the present,
// except the verbs of coming and going, whose participle names the one who came
// ("gələn adam" "the man who came"); a road or a vehicle that goes somewhere goes there
// now ("Məktəbə gedən yol" the road which goes to the school).
std::u16string relativeVerb(const ClauseView& c, int i, const ParticipleForm& form, bool thirdPerson,
                           bool pastContext = false, bool thing = false) {
  const std::u16string& english = c.en(i);
  if (form.kind == Participle::ToBeDone) return (form.negated ? u"will not " : u"will ") + kit::withoutStars(english);
  const std::string stem = AzEnLowerCase(c.stem(i));
  const bool past =
      form.kind == Participle::Done || pastContext ||
      (lists::ArrivalVerbStems.has(stem) && !(thing && lists::LeadingVerbStems.has(stem))) ||
      lists::ChangeOverVerbStems.has(AzEnLowerCase(c.stem(i)));
  const VerbParts parts = verbParts(english);
  if (parts.verb == u"be") {
    // "olan": "which is", "who are", "which is not".
    const std::u16string_view be = past ? (thirdPerson ? u"was" : u"were") : (thirdPerson ? u"is" : u"are");
    return parts.before + std::u16string(be) + (form.negated ? u" not" : u"") + parts.after;
  }
  if (past) {
    if (form.negated) return u"did not " + kit::withoutStars(english);
    const std::string& irregular = c.pastForm(i);
    return inflected(english, irregular, [](const std::u16string& v) { return EnPast(v); });
  }
  if (form.negated) return (thirdPerson ? u"does not " : u"do not ") + kit::withoutStars(english);
  if (!thirdPerson) return kit::withoutStars(english);
  const std::string& irregular = c.arrays().presForms[i];
  return inflected(english, irregular, [](const std::u16string& v) { return EnThirdPerson(v); });
}

// The head noun's English. A plural noun the plural-noun rows will put into the
// plural later gets the mark of the place they inflect ("child{s} who ..."), so they
// inflect the noun and not the end of the clause; another plural is inflected here.
std::u16string headEnglish(const ClauseView& c, int head) {
  const std::string& codes = c.codes(head);
  if (!kit::holds(tailAfter(codes, 3), k::kPlural)) return c.en(head);
  vrn::TCommonTable& azin = vrn::tblAzEnAzin;
  if (azin.Locate(codes) && azin.FieldValue(2) == kPluralRowKind) return c.en(head) + std::u16string(kPluralPlace);
  return nounEnglish(c, head);
}

// The noun the participle at i qualifies: the next word, or the one after an
// attribute ("oxuduğum maraqlı kitab"); 0 for none. The noun must be one the
// dictionary knows: a name or an unknown word stays as it is.
bool everyoneAt(const ClauseView& c, int j) {
  return c.codes(j) == k::kPronounClass && lists::EveryoneWord.has(AzEnLowerCase(c.word(j)));
}

int headAfter(const ClauseView& c, int i) {
  const auto knownNoun = [&](int j) {
    return classOf(c.codes(j)) == k::kNounClass && c.flags(j) != k::kUnknownWordFlags;
  };
  if (knownNoun(i + 1)) return i + 1;
  // "Səni görən hər kəs" everyone who sees you.
  if (everyoneAt(c, i + 1)) return i + 1;
  if (c.codes(i + 1) == k::kAttributeClass && !c.commaAfter(i + 1) && knownNoun(i + 2)) return i + 2;
  return 0;
}

// The relative word of a -dığ- or -acağ- clause. The noun of a verb that takes no
// object is not that verb's object but its place or time: "yaşadığım ev" "the house
// where I live", "gəldiyim gün" "the day when I came".
// A verb phrase of a noun and a verb ("tanış ol" meet, "kömək et" help) says in
// English a verb that takes the noun as its object: "the family which we met".
std::u16string_view relativeWord(const ClauseView& c, int i, int head, bool person, bool phrase) {
  if (person) return u"who ";
  const bool time = lists::TimeNounStems.has(AzEnLowerCase(c.stem(head)));
  if (c.flag(i, 4) == '1' || (phrase && !time)) return u"which ";
  return time ? u"when " : u"where ";
}

// The object of the verbal noun at j: a noun right before it, bare or in the
// accusative, that names no person; 0 for none.
int deedObjectBefore(const ClauseView& c, int j) {
  const int o = j - 1;
  if (o < 1 || c.commaAfter(o) || c.word(o).empty() || c.flag(j, 4) != '1') return 0;
  if (c.codes(o) != k::kNounClass && c.codes(o) != k::kAccusativeNoun) return 0;
  if (c.flags(o) == k::kUnknownWordFlags || kit::namesAPerson(c, o)) return 0;
  return o;
}

// The verbal noun at j as the English -ing form, with its object (slot `object`, 0 for
// none) after it: a bare noun in the plural or, when it names a mass, alone ("reading
// books", "playing football"); one in the accusative with "the".
std::u16string deedEnglish(const ClauseView& c, int j, int object) {
  const std::u16string verb = kit::withoutStars(c.en(j));
  const std::size_t blank = verb.find(u' ');
  const std::u16string first = verb.substr(0, blank);
  const std::u16string rest = blank == std::u16string::npos ? u"" : verb.substr(blank);
  const std::string& listed = c.arrays().ingForms[j];
  std::u16string deed = (listed.empty() ? EnIngForm(first) : AzEnInternalToWide(listed)) + rest;
  if (object == 0) return deed;
  std::u16string noun = kit::withoutStars(c.en(object));
  for (const std::u16string_view article : {u"the ", u"a ", u"an "})
    if (noun.starts_with(article)) noun = noun.substr(article.size());
  if (c.codes(object) == k::kAccusativeNoun) {
    if (!kit::isNameWord(c, object)) noun = u"the " + noun;
  } else if (c.flag(object, k::kArticleFlagDigit) != k::kMassNounDigit) {
    std::string plural;
    EnPlural(NarrowView(noun), c.codes(object), plural);
    if (!plural.empty()) noun = WidenView(plural);
  }
  return deed + u" " + noun;
}

// The words a participle at i governs, walking back from it: a genitive subject (ends
// the walk), "nə" (when `what` is asked for), pronouns and other dependents; `first`
// the first slot taken. The walk stops at a slot an earlier clause emptied.
struct Governed {
  std::u16string subject;
  bool pluralSubject = false;
  bool what = false, who = false;
  std::vector<std::u16string> pronouns, others;
  int first = 0;
};
Governed governedBefore(ClauseView& c, int i, bool genitiveSubjects, bool what, int phraseNoun = 0) {
  Governed g;
  g.first = phraseNoun > 0 ? phraseNoun : i;
  for (int j = g.first - 1; j >= 1 && !c.commaAfter(j) && !c.word(j).empty(); --j) {
    // A postposition with its genitive is the clause's own place ("pəncərənin yanında
    // oturan kişi" the man who sits beside the window); the genitive is its object, not
    // the clause's subject.
    if (c.codes(j) == k::kPostpositionClass && j >= 2 && !c.commaAfter(j - 1) && !c.en(j).empty()) {
      const bool pronoun = c.codes(j - 1) == k::kGenitivePronoun || c.codes(j - 1) == k::kGenitivePronounPlural;
      const std::u16string owner = pronoun ? objectPronoun(c.en(j - 1)) : genitiveSubject(c, j - 1);
      if (!owner.empty()) {
        g.others.insert(g.others.begin(), kit::withoutStars(c.en(j)) + u" " + owner);
        g.first = j - 1;
        --j;
        continue;
      }
    }
    if (genitiveSubjects) {
      g.subject = genitiveSubject(c, j);
      if (!g.subject.empty()) {
        g.pluralSubject = kit::holds(tailAfter(c.codes(j), 3), k::kPlural);
        g.first = j;
        break;
      }
    }
    // "kimin gəldiyini" who came: the owner asked for is the clause's subject.
    if (what && AzEnLowerCase(c.word(j)) == words::kWhoseWord.view()) {
      g.who = true;
      g.first = j;
      break;
    }
    if (what && !g.what && lists::WhatWord.has(AzEnLowerCase(c.word(j)))) {
      g.what = true;
      g.first = j;
      continue;
    }
    if (j == i - 1 && c.codes(j) == k::kInfinitiveForms[2] && !c.en(j).empty()) {
      // "Kitab oxumağı sevən qız" the girl who loves reading books: the deed the
      // participle's verb takes, with its own object before it.
      int object = deedObjectBefore(c, j);
      // A verb phrase of the noun and the verb reads as the phrase ("mahnı oxumağı"
      // singing songs); one whose noun is part of the verb takes no object ("rəqs
      // etməyi" dancing).
      bool partOfVerb = false;
      if (object > 0 && c.codes(object) == k::kNounClass &&
          vrn::tblAzEnPolysemy.Locate(AzEnLowerCase(c.stem(object) + " " + c.stem(j)))) {
        partOfVerb = vrn::tblAzEnPolysemy.FieldValue(2) != kPhraseKeepsItsObject;
        putPolysemyEnglish(c, j, vrn::tblAzEnPolysemy);
      }
      g.others.insert(g.others.begin(), deedEnglish(c, j, partOfVerb ? 0 : object));
      g.first = object > 0 ? object : j;
      if (object > 0) break;
      continue;
    }
    Dependent d = bareObjectAt(c, j, i) ? Dependent{indefinite(c.en(j)), false} : dependentAt(c, j);
    if (d.english.empty()) break;
    (d.pronoun ? g.pronouns : g.others).insert((d.pronoun ? g.pronouns : g.others).begin(), d.english);
    g.first = j;
  }
  return g;
}

// The possessed noun that is the subject of an -(y)an participle at i whose own words
// end at `first` (no words of its own: `first` is i): right before it, or before the
// bare complement of "olan". Its slot (0 for none) and the complement's English.
struct Owned {
  int slot = 0;
  std::u16string complement;
};

Owned ownedSubjectBefore(const ClauseView& c, int i, int first) {
  if (first != i) return {};
  int s = i - 1;
  Owned o;
  // After a consonant the possessive -ı is spelled as the accusative ("saçı", "atı",
  // "maşını"): before a participle that takes no object, or before "olan" with its
  // complement, that form is the owned subject too ("Atı qaçan kişi" the man whose
  // horse ran away, "Saçı uzun olan qız" the girl whose hair is long).
  const bool be = lists::BeVerbStem.has(AzEnLowerCase(c.stem(i)));
  const bool noObject = c.flag(i, 4) != '1';
  if (lists::BeVerbStem.has(AzEnLowerCase(c.stem(i))) && s > 1 && !c.commaAfter(s) &&
      (c.codes(s) == k::kNounClass || c.codes(s) == k::kAttributeClass)) {
    o.complement = u" " + (c.codes(s) == k::kNounClass ? indefinite(c.en(s)) : c.en(s));
    --s;
  }
  if (s < 1 || c.commaAfter(s) || classOf(c.codes(s)) != k::kNounClass) return {};
  std::string_view tail = tailAfter(c.codes(s), 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  const bool accusativeSpelled = tail == k::kCase074 && (be ? !o.complement.empty() : noObject) &&
                                 (s == 1 || c.commaAfter(s - 1));
  if (tail != k::kCode053 && !accusativeSpelled) return {};
  o.slot = s;
  return o;
}

// The past participle of the verb at i as the state it leaves ("closed"; "open", where
// English has an adjective of its own).
std::u16string stateParticiple(const ClauseView& c, int i) {
  std::u16string participle =
      inflected(c.en(i), c.partForm(i), [](const std::u16string& v) { return EnPast(v); });
  return participle == u"opened" ? u"open" : participle;
}

// The clause goes on in the past after the noun at `head`: its verb there is a past.
bool pastAfter(const ClauseView& c, int head) {
  for (int j = head + 1; j <= c.n(); ++j)
    if (kit::hasSuffixCode(c.codes(j), k::kSimplePast) ||
        AzEnLowerCase(c.word(j)).starts_with(words::kPastCopula.view()))
      return true;
  return false;
}

// The second of two participles joined by "və" ("oynayan və gülən uşaqlar"): it makes
// one relative clause with the first, so it is no -ing form of its own.
bool secondOfJoinedParticiples(const ClauseView& c, int i) {
  return i > 2 && !c.commaAfter(i - 1) && !c.commaAfter(i - 2) &&
         lists::CoordinatingWord.has(AzEnLowerCase(c.word(i - 1))) &&
         participleAt(c, i - 2).kind == Participle::Doing;
}

// Builds the relative clause of the participle at i before the noun at `head`.
void relativeClauseAt(ClauseView& c, int i, int head, const ParticipleForm& form, int phraseNoun = 0) {
  // The owned subject spelled as the accusative is no object of the participle.
  const Owned spelled =
      form.kind == Participle::Doing && phraseNoun == 0 ? ownedSubjectBefore(c, i, i) : Owned{};
  Governed g = spelled.slot > 0 ? Governed{{}, false, false, false, {}, {}, i}
                                : governedBefore(c, i, form.kind != Participle::Doing, false, phraseNoun);
  std::u16string& subject = g.subject;
  const bool pluralSubject = g.pluralSubject;
  const std::vector<std::u16string>& pronouns = g.pronouns;
  const std::vector<std::u16string>& others = g.others;
  const int first = g.first;
  const bool everyone = everyoneAt(c, head);
  const bool person = everyone || kit::namesAPerson(c, head);
  std::u16string clause;
  if (form.kind != Participle::Doing) {
    if (subject.empty()) subject = std::u16string(subjectOfPerson(form.person));
    // Only "be" tells the persons apart here: "which I was", "which we were".
    const bool singular = !pluralSubject && subject != u"you" && subject != u"we" && subject != u"they";
    const std::u16string_view relative = relativeWord(c, i, head, person, phraseNoun > 0);
    // The place where something goes on has the sentence's time: "Bizim yaşadığımız ev
    // köhnədir." the house where we live is old (but "... köhnə idi" where we lived).
    ParticipleForm tensed = form;
    if (form.kind == Participle::Done && relative == u"where " && head < c.n() && !pastAfter(c, head) &&
        lists::OngoingAtAPlaceStems.has(AzEnLowerCase(c.stem(i))))
      tensed = {Participle::Doing, form.negated, {}};
    const bool third = singular && subject != u"I";
    std::u16string verb = relativeVerb(c, i, tensed, tensed.kind == Participle::Doing ? third : singular);
    // A thing said of that is not itself words is mentioned ("Sənin dediyin kitabı aldım."
    // I bought the book which you mentioned).
    if (lists::SayStem.has(AzEnLowerCase(c.stem(i))) && others.empty() && !person &&
        !lists::SaidThingNouns.has(AzEnLowerCase(c.stem(head)))) {
      for (const auto& [said, mentioned] : {std::pair<std::u16string_view, std::u16string_view>{u"said", u"mentioned"},
                                            {u"says", u"mentions"}, {u"say", u"mention"}})
        if (verb.ends_with(said) && (verb.size() == said.size() || verb[verb.size() - said.size() - 1] == u' ')) {
          verb = verb.substr(0, verb.size() - said.size()) + std::u16string(mentioned);
          break;
        }
    }
    clause = std::u16string(relative) + subject + u" " + verb;
  } else if (const Owned owned = phraseNoun > 0 ? Owned{} : ownedSubjectBefore(c, i, first); owned.slot > 0) {
    // "Qapısı bağlanan otaq" the room whose door closes, "atası həkim olan uşaq" the
    // child whose father is a doctor: the possessed noun is the clause's subject.
    // The state told of is the sentence's time: "Atı qaçan kişi qayıtdı." the man whose
    // horse ran away returned.
    // Each of many has his own: "Anası işləyən uşaqlar" the children whose mothers work
    // (but "saçı uzun olan qızlar" whose hair is long: a mass stays one).
    const bool ownPlural = kit::holds(tailAfter(c.codes(owned.slot), 3), k::kPlural);
    const bool pluralOwned =
        ownPlural || (kit::holds(tailAfter(c.codes(head), 3), k::kPlural) &&
                      c.flag(owned.slot, k::kArticleFlagDigit) != k::kMassNounDigit);
    std::u16string ownedEnglish = c.en(owned.slot);
    if (pluralOwned) {
      std::string plural;
      EnPlural(NarrowView(ownedEnglish), k::kNounClass, plural);
      if (!plural.empty()) ownedEnglish = AzEnInternalToWide(plural);
    }
    // What someone is ("atası həkim olan" whose father is a doctor) lasts.
    const bool lasting = owned.complement.starts_with(u" a ") || owned.complement.starts_with(u" an ");
    const bool past = !lasting && pastAfter(c, head);
    const std::string stem = AzEnLowerCase(c.stem(i));
    std::u16string verb;
    if (owned.complement.empty() && !form.negated && lists::ResultStateVerbStems.has(stem)) {
      // A change that leaves a state tells the state: "Qapısı bağlanan otaq" the room
      // whose door is closed.
      const std::u16string_view be = past ? (pluralOwned ? u"were " : u"was ") : (pluralOwned ? u"are " : u"is ");
      verb = std::u16string(be) + stateParticiple(c, i);
    } else {
      verb = relativeVerb(c, i, form, !pluralOwned, past);
      // With nothing else said, running and flying are away: "Atı qaçan kişi" the man
      // whose horse ran away.
      if (first == i && lists::AwayVerbStems.has(stem)) verb += u" away";
    }
    // Many are each one: "whose fathers are doctors".
    std::u16string complement = owned.complement;
    if (pluralOwned && lasting) {
      const std::u16string noun = complement.substr(complement.find(u' ', 1) + 1);
      std::string plural;
      EnPlural(NarrowView(noun), k::kNounClass, plural);
      if (!plural.empty()) complement = u" " + AzEnInternalToWide(plural);
    }
    clause = u"whose " + ownedEnglish + u" " + verb + complement;
    g.first = owned.slot;
  } else if (first == i && phraseNoun == 0 && !form.negated && lists::AttributiveIngStems.has(AzEnLowerCase(c.stem(i))) &&
             head == i + 1 && !secondOfJoinedParticiples(c, i) &&
             (i == 1 || c.commaAfter(i - 1) ||
              (classOf(c.codes(i - 1)) != k::kAttributeClass && classOf(c.codes(i - 1)) != k::kAdverbClass))) {
    // "Ağlayan uşaq" the crying child: the -ing form before the noun.
    const VerbParts parts = verbParts(c.en(i));
    if (!parts.before.empty() || !parts.after.empty() || parts.verb.empty()) return;
    const std::string_view headTail = tailAfter(c.codes(head), 3);
    const bool bare = headTail.empty() || headTail == k::kPlural;
    c.setEn(head, (bare ? u"the " : u"") + EnIngForm(parts.verb) + u" " + headEnglish(c, head));
    c.setWord(head, c.word(i) + " " + c.word(head));
    c.clearMark(head);
    c.clear(i);
    return;
  } else if (form.passive && !form.negated) {
    // "Dünən alınan çörək" the bread bought yesterday, "Keçən il tikilən ev" the house
    // built last year: the English past participle after the noun, its words after it.
    std::u16string english = c.en(i);
    if (english.starts_with(u"be* ")) english = english.substr(4);
    const std::u16string participle = english == c.en(i) ? stateParticiple(c, i) : kit::withoutStars(english);
    if (participle.empty()) return;
    if (first == i && pronouns.empty() && others.empty() && head == i + 1) {
      // Alone it stands before the noun, as an attribute: "Alınan çörək" the bought bread.
      const std::string_view headTail = tailAfter(c.codes(head), 3);
      const bool bare = headTail.empty() || headTail == k::kPlural;
      c.setEn(head, (bare ? u"the " : u"") + participle + u" " + headEnglish(c, head));
      c.setWord(head, c.word(i) + " " + c.word(head));
      c.clearMark(head);
      c.clear(i);
      return;
    }
    clause = participle;
  } else {
    const bool pluralHead = kit::holds(tailAfter(c.codes(head), 3), k::kPlural);
    // A deed said of someone in a story told in the past happened then ("Onu görən
    // uşaqlar qaçdılar." The children who saw him ran); what someone loves, knows or
    // does for a living lasts ("Kitab oxumağı sevən qız gəldi." who loves).
    // ("Ağlamayan uşaq gəldi." The child who does not cry came: a negation says what
    // someone is like.)
    const bool deedInThePast = form.kind == Participle::Doing && !form.negated && person && pastAfter(c, head) &&
                               !lists::LastingVerbStems.has(AzEnLowerCase(c.stem(i)));
    clause = (person ? u"who " : u"which ") + relativeVerb(c, i, form, !pluralHead, deedInThePast, !person);
    if (!person && !form.negated && form.kind == Participle::Doing &&
        lists::LeftOverVerbStems.has(AzEnLowerCase(c.stem(i))))
      clause = u"left";
  }
  for (const auto& part : pronouns) clause += u" " + part;
  for (const auto& part : others) clause += u" " + part;

  // The case rows put their own article ("the", "in the") before a noun with a case
  // ending; a bare noun named by a relative clause is definite.
  const std::string_view headTail = tailAfter(c.codes(head), 3);
  const bool bare = !everyone && (headTail.empty() || headTail == k::kPlural);
  std::string words;
  for (int j = g.first; j <= head; ++j) words += (j == g.first ? "" : " ") + c.word(j);
  // An attribute between the participle and the noun stays before the noun.
  const std::u16string attribute = head > i + 1 ? c.en(i + 1) + u" " : u"";
  c.setEn(head, (bare ? u"the " : u"") + attribute + headEnglish(c, head) + u" " + clause);
  c.setWord(head, words);
  // The clause makes the word a noun: no homonym or verb-phrase reading replaces it
  // later ("şəhər" keeps "city").
  c.clearMark(head);
  for (int j = g.first; j < head; ++j) c.clear(j);
}

// The -dığ- or -acağ- participle with its person in the accusative ("gəldiyini",
// "gələcəyini") right before a verb is that verb's object, a clause English opens with
// "that": "Onun gəldiyini bilirəm." "I know that he came.". The person is the
// genitive's before it, else its own ending's. Empty when slot i is no such form.
ParticipleForm objectClauseAt(const ClauseView& c, int i) {
  const std::string& codes = c.codes(i);
  if (classOf(codes) != k::kVerbClass || kit::lastCode(codes) != k::kCase074 || c.commaAfter(i) ||
      classOf(c.codes(i + 1)) != k::kVerbClass)
    return {};
  // "olduğunu" says what something is ("səhv olduğunu"): no verb of its own to put
  // after the subject; left as it is.
  if (lists::BeVerbStem.has(AzEnLowerCase(c.stem(i)))) return {};
  std::string_view tail = tailAfter(codes, 3);
  tail.remove_suffix(k::kCase074.size());
  ParticipleForm form;
  if (tail.starts_with(k::kCode037)) {
    form.negated = true;
    tail.remove_prefix(k::kCode037.size());
  }
  const bool done = tail.starts_with(k::kCode070);
  if (tail.size() != 6 || (!done && !tail.starts_with(k::kCode071))) return {};
  form.kind = done ? Participle::Done : Participle::ToBeDone;
  form.person = tail.substr(3);
  return form;
}

// The object clause's English, its governed pronouns and other words after it, goes
// into the participle's slot with all the words from the first it governs.
void closeObjectClause(ClauseView& c, const Governed& g, int i, std::u16string clause) {
  for (const auto& part : g.pronouns) clause += u" " + part;
  for (const auto& part : g.others) clause += u" " + part;
  std::string words;
  for (int j = g.first; j <= i; ++j) words += (j == g.first ? "" : " ") + c.word(j);
  c.setEn(i, clause);
  c.setWord(i, words);
  c.setCodes(i, k::kObjectClause);
  c.clearMark(i);
  for (int j = g.first; j < i; ++j) c.clear(j);
}

void objectClauseAt(ClauseView& c, int i, const ParticipleForm& form) {
  // A verb phrase ("baş verdiyini" that it happened) is the clause's verb.
  int phraseNoun = 0;
  if (i > 1 && !c.commaAfter(i - 1) && !c.word(i - 1).empty() &&
      (c.codes(i - 1) == k::kNounClass || c.codes(i - 1) == k::kAttributeClass) &&
      vrn::tblAzEnPolysemy.Locate(AzEnLowerCase(c.stem(i - 1) + " " + c.stem(i))) &&
      vrn::tblAzEnPolysemy.FieldValue(2) != kPhraseKeepsItsObject) {
    putPolysemyEnglish(c, i, vrn::tblAzEnPolysemy);
    phraseNoun = i - 1;
  }
  Governed g = governedBefore(c, i, true, true, phraseNoun);
  // "nə dediyini" what he said: the question word opens the clause instead of "that".
  // Asked about the subject ("kimin gəldiyini", "nə baş verdiyini") it is the subject,
  // and a deed before a past is over before it: "to see who had come".
  const bool askedSubject = g.who || (g.what && phraseNoun > 0 && form.kind == Participle::Done);
  if (askedSubject) {
    const bool before = form.kind == Participle::Done && !form.negated && pastAfter(c, i);
    std::u16string verb = relativeVerb(c, i, form, true);
    if (before) verb = u"had " + stateParticiple(c, i);
    closeObjectClause(c, g, i, (g.who ? u"who " : u"what ") + verb);
    return;
  }
  const std::u16string_view opener = g.what ? u"what " : u"that ";
  std::u16string& subject = g.subject;
  // The -ı of the third person and the -ın of "you" are spelled alike before the
  // accusative ("gəldiyini"), which the look-up reads as "you": a genitive before it
  // names the person; without one it is the third person, as speech says "sənin" when
  // "you" is meant.
  if (subject.empty())
    subject = form.person == k::kCode087 ? u"he" : std::u16string(subjectOfPerson(form.person));
  const bool singular = !g.pluralSubject && subject != u"you" && subject != u"we" && subject != u"they";
  closeObjectClause(c, g, i, std::u16string(opener) + subject + u" " + relativeVerb(c, i, form, singular));
}

// "həkim olduğunu", "xəstə olduğunu" right before a verb: the clause says what someone
// is, "that he is a doctor". The complement before the participle is a bare noun or an
// adjective; its owner (the genitive before it, which the possession steps gave the
// noun as "his", "my" ...) is the subject, else the person of the ending. The tense is
// the verb's after it. Returns whether it built the clause.
bool beObjectClauseAt(ClauseView& c, int i) {
  const std::string& codes = c.codes(i);
  if (i < 2 || classOf(codes) != k::kVerbClass || kit::lastCode(codes) != k::kCase074 || c.commaAfter(i) ||
      c.commaAfter(i - 1) || classOf(c.codes(i + 1)) != k::kVerbClass ||
      !lists::BeVerbStem.has(AzEnLowerCase(c.stem(i))))
    return false;
  std::string_view tail = tailAfter(codes, 3);
  tail.remove_suffix(k::kCase074.size());
  if (!tail.starts_with(k::kCode070) || tail.size() != 6) return false;
  const std::string_view complementClass = classOf(c.codes(i - 1));
  if (complementClass != k::kNounClass && complementClass != k::kAttributeClass) return false;
  static constexpr std::pair<std::string_view, std::u16string_view> kOwners[] = {
      {k::kPossessorHis, u"he"}, {k::kPossessorHer, u"she"}, {k::kPossessorIts, u"it"},
      {k::kPossessorTheir, u"they"}, {k::kCode086, u"I"}, {k::kCode087, u"you"},
      {k::kCode044, u"we"}, {k::kCode098, u"you"}};
  const std::string_view ownerCode = tailAfter(c.codes(i - 1), 3);
  std::u16string subject;
  for (const auto& [code, pronoun] : kOwners)
    if (ownerCode == code) subject = pronoun;
  int first = i - 1;
  if (!ownerCode.empty() && subject.empty()) return false;
  if (subject.empty() && i > 2 && classOf(c.codes(i - 2)) == k::kPronounClass &&
      kit::lastCode(c.codes(i - 2)) == k::kGenitive) {
    subject = c.en(i - 2);
    first = i - 2;
  }
  if (subject.empty()) subject = tail.substr(3) == k::kCode087 ? u"he" : std::u16string(subjectOfPerson(tail.substr(3)));
  const bool past = c.codes(i + 1).find(k::kSimplePast) != std::string::npos;
  const bool plural = subject == u"you" || subject == u"we" || subject == u"they";
  const std::u16string be = subject == u"I" ? (past ? u"was" : u"am")
                                            : plural ? (past ? u"were" : u"are") : (past ? u"was" : u"is");
  const std::u16string complement =
      complementClass == k::kNounClass ? indefinite(c.en(i - 1)) : c.en(i - 1);
  std::string words;
  for (int j = first; j <= i; ++j) words += (j == first ? "" : " ") + c.word(j);
  c.setEn(i, u"that " + subject + u" " + be + u" " + complement);
  c.setWord(i, words);
  c.setCodes(i, k::kObjectClause);
  c.clearMark(i);
  for (int j = first; j < i; ++j) c.clear(j);
  return true;
}

}  // namespace

std::u16string indefinite(const std::u16string& noun) {
  const bool vowel = !noun.empty() && std::u16string_view(u"aeiouAEIOU").find(noun[0]) != std::u16string_view::npos;
  return (vowel ? u"an " : u"a ") + noun;
}

// A pronoun's English (its subject form) as the object of a verb.
std::u16string objectPronoun(const std::u16string& subject) {
  static const std::pair<std::u16string_view, std::u16string_view> kForms[] = {
      {u"I", u"me"}, {u"he", u"him"}, {u"she", u"her"}, {u"we", u"us"}, {u"they", u"them"}};
  for (const auto& [from, to] : kForms)
    if (subject == from) return std::u16string(to);
  return subject;
}

namespace {

// A -mış participle (active or passive, negated or not) right before a noun is the
// English past participle before it: "bişmiş yumurta" a cooked egg, "yazılmış
// məktublar" the written letters, "açılmamış məktub" an unopened letter. The noun's
// slot takes the phrase; its codes stay, so it is still the noun to the rest.
constexpr std::u16string_view kBecame = u"got ";

bool pastParticipleAttributeAt(ClauseView& c, int i) {
  const std::string& codes = c.codes(i);
  if (classOf(codes) != k::kVerbClass || c.commaAfter(i)) return false;
  std::string_view tail = tailAfter(codes, 3);
  if (tail.starts_with(k::kCode057)) tail.remove_prefix(k::kCode057.size());
  if (tail.starts_with(k::kPassive)) tail.remove_prefix(k::kPassive.size());
  const bool negated = tail.starts_with(k::kCode037);
  if (negated) tail.remove_prefix(k::kCode037.size());
  // The verbs of coming and going name the one who came ("gəlmiş adam"), no state.
  if (tail != k::kPerfect || lists::ArrivalVerbStems.has(AzEnLowerCase(c.stem(i)))) return false;
  // "bir" between the participle and its noun is the noun's "a": "itmiş bir pişik" a lost
  // cat.
  const bool one = i + 2 <= c.n() && c.codes(i + 1) == k::kNumberClass && !c.commaAfter(i + 1) &&
                   lists::IndefiniteArticleWord.has(AzEnLowerCase(c.word(i + 1))) && headAfter(c, i + 1) != 0;
  const int head = one ? headAfter(c, i + 1) : headAfter(c, i);
  if (head == 0 || c.en(i).empty()) return false;
  if (one) {
    c.clear(i + 1);
    setFlagDigit(c, head, k::kArticleFlagDigit, k::kOwnArticleDigit);
  }
  const std::string& irregular = c.partForm(i);
  std::u16string participle =
      inflected(c.en(i), irregular, [](const std::u16string& v) { return EnPast(v); });
  // The English says the state some deeds leave with an adjective of its own: "açılmış
  // qapı" the open door (but "açılmamış məktub" the unopened letter).
  struct State {
    std::u16string_view participle, adjective;
  };
  static constexpr State kStates[] = {{u"opened", u"open"}};
  if (!negated)
    for (const State& state : kStates)
      if (participle == state.participle) participle = state.adjective;
  // A verb of becoming leaves the state it names: "itmiş pişik" a lost cat, "yorulmuş
  // adam" a tired man.
  if (participle.starts_with(kBecame)) participle.erase(0, kBecame.size());
  // Between the participle and the noun an attribute keeps its place after it.
  std::u16string phrase = (negated ? u"un" : u"") + participle + u" ";
  for (int j = i + 1; j < head; ++j) {
    if (c.word(j).empty()) continue;
    phrase += c.en(j) + u" ";
    c.clear(j);
  }
  c.setEn(head, phrase + c.en(head));
  c.clear(i);
  return true;
}

// A postposition of place with -kı after a genitive qualifies the noun after it:
// "Masanın üstündəki kitab" the book on the table, "evin arxasındakı bağ" the garden
// behind the house, "onun yanındakı qız" the girl beside him. The three words become
// the noun's slot, whose codes stay (a case of its own keeps its article).
bool postpositionAttributeAt(ClauseView& c, int i) {
  if (i < 2 || c.commaAfter(i) || c.commaAfter(i - 1)) return false;
  const std::string word = AzEnLowerCase(c.word(i));
  if (word.size() < 4 || !lists::AttributeEndings.has(word.substr(word.size() - 2))) return false;
  const std::string base = word.substr(0, word.size() - 2);
  if (!lists::PlacePostpositions.has(base)) return false;
  // A demonstrative between it and the noun determines the noun ("Stolun üstündəki bu
  // kitablar" these books on the table).
  const std::string between = AzEnLowerCase(c.word(i + 1));
  const bool near = lists::NearDemonstrative.has(between);
  const int demonstrative = (near || lists::FarDemonstrative.has(between)) &&
                                    classOf(c.codes(i + 1)) == k::kPronounClass && !c.commaAfter(i + 1)
                                ? i + 1
                                : 0;
  const int head = headAfter(c, demonstrative != 0 ? i + 1 : i);
  if (head != (demonstrative != 0 ? i + 2 : i + 1)) return false;
  std::u16string owner;
  if (classOf(c.codes(i - 1)) == k::kPronounClass) {
    if (kit::lastCode(c.codes(i - 1)) != k::kGenitive) return false;
    owner = objectPronoun(c.en(i - 1));
  } else {
    owner = genitiveSubject(c, i - 1);
    if (!owner.empty() && kit::isNameWord(c, i - 1)) owner = kit::withoutStars(c.en(i - 1));
  }
  if (owner.empty()) return false;
  const kit::WordReading reading = kit::probeWord(base);
  if (!reading.found() || reading.english.empty()) return false;
  const std::string_view headTail = tailAfter(c.codes(head), 3);
  const bool bare = headTail.empty() || headTail == k::kPlural;
  std::u16string_view determiner = bare ? u"the " : u"";
  if (demonstrative != 0) {
    const bool plural = kit::hasSuffixCode(c.codes(head), k::kPlural);
    determiner = near ? (plural ? u"these " : u"this ") : (plural ? u"those " : u"that ");
  }
  c.setEn(head, std::u16string(determiner) + headEnglish(c, head) + u" " + kit::withoutStars(reading.english) +
                    u" " + owner);
  c.setWord(head, c.word(i - 1) + " " + c.word(i) + " " +
                      (demonstrative != 0 ? c.word(demonstrative) + " " : std::string()) + c.word(head));
  if (demonstrative != 0) c.clear(demonstrative);
  c.clearMark(head);
  c.clear(i - 1);
  c.clear(i);
  return true;
}


// A noun in -dakı of the first or second person, or with none, before a noun the
// dictionary knows is where that noun is: "Evimizdəki pişik yatır." The cat in our
// house is sleeping. The two become the noun's slot, so that the place stays with
// the noun wherever the clause puts it; "in/on/at" is settled by the noun after it
// at the end.
bool placeAttributeAt(ClauseView& c, int i) {
  // A word the earlier steps joined ("bu kənddəki" this village) is left as it is.
  if (c.commaAfter(i) || classOf(c.codes(i)) != k::kNounClass || kit::isNameWord(c, i) ||
      c.en(i).find(u' ') != std::u16string::npos || c.en(i + 1).find(u' ') != std::u16string::npos)
    return false;
  std::string_view tail = tailAfter(c.codes(i), 3);
  if (!tail.ends_with(k::kCase079058)) return false;
  tail.remove_suffix(k::kCase079058.size());
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  const std::u16string_view owner = tail.empty() ? u"the " : possessiveWord(tail);
  if (owner.empty() || headAfter(c, i) != i + 1) return false;
  // A determiner or an owner before it ("bu kənddəki") is left to the noun-group rules.
  if (i > 1 && !c.commaAfter(i - 1) &&
      (classOf(c.codes(i - 1)) == k::kAttributeClass || c.codes(i - 1) == k::kPronounClass ||
       kit::lastCode(c.codes(i - 1)) == k::kGenitive))
    return false;
  const int head = i + 1;
  const std::string_view headTail = tailAfter(c.codes(head), 3);
  const bool bare = headTail.empty() || headTail == k::kPlural;
  c.setEn(head, (bare ? u"the " : u"") + headEnglish(c, head) + u" in/on/at " + std::u16string(owner) +
                    nounEnglish(c, i));
  c.setWord(head, c.word(i) + " " + c.word(head));
  c.clearMark(head);
  c.clear(i);
  return true;
}

}  // namespace


// An -(y)an participle the look-up read as another word with an ending ("görən" as
// "görə" with a possessive) before a noun or "hər kəs" is read again as the participle
// of the verb whose stem the word begins with.
void readAsParticiple(ClauseView& c, int i) {
  if (classOf(c.codes(i)) == k::kVerbClass || !kit::hasSuffixCodes(c.codes(i)) || c.commaAfter(i) ||
      (!everyoneAt(c, i + 1) && classOf(c.codes(i + 1)) != k::kNounClass))
    return;
  const std::string w = AzEnLowerCase(c.word(i));
  for (std::size_t m = w.size() - 1; m >= 2; --m) {
    if (kit::parseSuffixes(w.substr(m), k::kVerbClass) != k::kCode022) continue;
    const std::string stem = w.substr(0, m);
    const kit::WordReading r = kit::probeWord(stem);
    if (!r.found() || r.stemClass != k::kVerbClass || AzEnLowerCase(r.stem) != stem) continue;
    kit::putReading(c, i, r);
    c.setSuffixCodes(i, k::kCode022);
    c.setCodes(i, std::string(k::kVerbClass) + std::string(k::kCode022));
    c.clearMark(i);
    return;
  }
}

namespace {

// Two participles joined by "və" before one noun both say what it does: "Küncdə oturan
// və qəzet oxuyan kişi" the man who sits in the corner and reads a newspaper. The
// second clause is built; the first, before "və", goes into it after its "who".
void joinedParticipleBefore(ClauseView& c, int head, const ParticipleForm& second) {
  if (second.kind != Participle::Doing) return;
  int v = head - 1;
  while (v >= 1 && c.word(v).empty()) --v;
  if (v < 2 || c.commaAfter(v) || c.commaAfter(v - 1) || !lists::CoordinatingWord.has(AzEnLowerCase(c.word(v))))
    return;
  const int p = v - 1;
  const ParticipleForm first = participleAt(c, p);
  if (first.kind != Participle::Doing) return;
  const std::u16string& en = c.en(head);
  std::size_t at = std::u16string::npos;
  for (const std::u16string_view relative : {u" who ", u" which "})
    if (at == std::u16string::npos && en.find(relative) != std::u16string::npos)
      at = en.find(relative) + relative.size();
  if (at == std::u16string::npos) return;
  // A bare object and the verb that keep it as a phrase read as the phrase ("mahnı
  // oxuyan" who sings a song).
  if (p > 1 && bareObjectAt(c, p - 1, p) &&
      vrn::tblAzEnPolysemy.Locate(AzEnLowerCase(c.stem(p - 1) + " " + c.stem(p))) &&
      vrn::tblAzEnPolysemy.FieldValue(2) == kPhraseKeepsItsObject)
    putPolysemyEnglish(c, p, vrn::tblAzEnPolysemy);
  const Governed g = governedBefore(c, p, false, false);
  const bool pluralHead = kit::holds(tailAfter(c.codes(head), 3), k::kPlural);
  // Told in the past of a person, the deed happened then, as the second's did.
  const bool past = !first.negated && kit::namesAPerson(c, head) && pastAfter(c, head) &&
                    !lists::LastingVerbStems.has(AzEnLowerCase(c.stem(p)));
  std::u16string clause = relativeVerb(c, p, first, !pluralHead, past);
  for (const auto& part : g.pronouns) clause += u" " + part;
  for (const auto& part : g.others) clause += u" " + part;
  c.setEn(head, en.substr(0, at) + clause + u" and " + en.substr(at));
  std::string words;
  for (int j = g.first; j <= v; ++j) words += c.word(j) + " ";
  c.setWord(head, words + c.word(head));
  for (int j = g.first; j <= v; ++j) c.clear(j);
}

}  // namespace

namespace {

// "qalmış" or "keçmiş" after a count of minutes ("on dəqiqə qalmış", "beş dəqiqə
// keçmiş"), with the unit apart or joined to its number: the clock time the time rules
// fold ("saat altıya on dəqiqə qalmış" at ten to six), no participle of the next noun.
bool minutesToOrPastAt(const ClauseView& c, int i) {
  const std::string w = AzEnLowerCase(c.word(i));
  if (i < 2 || (!lists::MinutesLeftParticiple.has(w) && !lists::MinutesGoneParticiple.has(w))) return false;
  const std::string before = Cp1251LowerCase(c.word(i - 1));
  const std::size_t blank = before.rfind(' ');
  return lists::MinuteWord.has(before) ||
         (blank != std::string::npos && lists::MinuteWord.has(before.substr(blank + 1))) ||
         classOf(c.codes(i - 1)) == k::kNumberClass;
}

}  // namespace

void participleRelativeClauses(ClauseView& c) {
  bool cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    if (minutesToOrPastAt(c, i)) continue;
    if (classOf(c.codes(i)) == k::kPostpositionClass) readAsParticiple(c, i);
    if (pastParticipleAttributeAt(c, i)) {
      cleared = true;
      continue;
    }
    if (postpositionAttributeAt(c, i) || placeAttributeAt(c, i)) {
      cleared = true;
      ++i;
      continue;
    }
    if (beObjectClauseAt(c, i)) {
      cleared = true;
      continue;
    }
    if (const ParticipleForm clause = objectClauseAt(c, i); clause.kind != Participle::None) {
      objectClauseAt(c, i, clause);
      cleared = true;
      continue;
    }
    const ParticipleForm form = participleAt(c, i);
    if (form.kind == Participle::None || c.commaAfter(i)) continue;
    const int head = headAfter(c, i);
    if (head == 0) continue;
    // A bare object and the participle's verb that make a verb phrase keeping its
    // object read as the phrase ("mahnı oxuyan qız" the girl who sings a song); a
    // phrase whose noun is part of the verb ("satın al" purchase) is left to the
    // phrase rules.
    if (i > 1 && bareObjectAt(c, i - 1, i) &&
        vrn::tblAzEnPolysemy.Locate(AzEnLowerCase(c.stem(i - 1) + " " + c.stem(i))) &&
        vrn::tblAzEnPolysemy.FieldValue(2) == kPhraseKeepsItsObject)
      putPolysemyEnglish(c, i, vrn::tblAzEnPolysemy);
    // A phrase whose noun or attribute is part of the verb ("tanış olduğumuz gün" the
    // day when we met, "zəng etdiyim adam" the man who I called) is the clause's verb.
    int phraseNoun = 0;
    if (i > 1 && !c.commaAfter(i - 1) && !c.word(i - 1).empty() &&
        (c.codes(i - 1) == k::kNounClass || c.codes(i - 1) == k::kAttributeClass) &&
        vrn::tblAzEnPolysemy.Locate(AzEnLowerCase(c.stem(i - 1) + " " + c.stem(i))) &&
        vrn::tblAzEnPolysemy.FieldValue(2) != kPhraseKeepsItsObject &&
        (form.kind != Participle::Doing || ownedSubjectBefore(c, i, i).slot == 0)) {
      // (An owned subject before "olan" keeps its "whose": "Maşını xarab olan".)
      vrn::tblAzEnPolysemy.Locate(AzEnLowerCase(c.stem(i - 1) + " " + c.stem(i)));
      putPolysemyEnglish(c, i, vrn::tblAzEnPolysemy);
      phraseNoun = i - 1;
    }
    relativeClauseAt(c, i, head, form, phraseNoun);
    joinedParticipleBefore(c, head, form);
    cleared = true;
    i = head;
  }
  if (cleared) c.compact();
}

}  // namespace azen::passes
