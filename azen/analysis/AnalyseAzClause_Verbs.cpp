// Verb constructions the word-form look-up cannot see on its own: the converb in -(y)a
// before the ability verb, the verb phrases of two words, the negative words that
// English says with the verb, and "o" before a verb as the pronoun.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"
#include "common/AzLetters.h"
#include "common/PascalString.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include <algorithm>
#include <iterator>
#include <string>
#include <vector>

namespace azen::passes {

namespace {

namespace k = codes;
using kit::classOf;

// The phrase's mark that its first word stays the object.
constexpr std::string_view kObjectKept = "o";
// The English the modal merge puts before a verb joined to "bil".
constexpr std::u16string_view kCanModal = u"can* ";
constexpr std::u16string_view kCanNotModal = u"can* not ";
constexpr std::u16string_view kMayModal = u"may* ";
constexpr std::u16string_view kMayNotModal = u"may* not ";
// The longer of two prefixes that begin alike comes first.
constexpr std::u16string_view kModalPrefixes[] = {kCanNotModal, kCanModal, kMayNotModal, kMayModal};

bool isOneOf(char byte, std::string_view letters) {
  return letters.find(byte) != std::string_view::npos;
}

// The stems a word in -(y)a may have, the one without the buffer "y" first
// ("oxuya" oxu, "qoya" qoy, "gələ" gəl). None when the word does not end so.
std::vector<std::string> converbStems(const std::string& word) {
  std::vector<std::string> stems;
  const std::size_t n = word.size();
  if (n < 3 || !isOneOf(word[n - 1], words::kWideVowels.view())) return stems;
  if (n >= 4 && word[n - 2] == words::kBufferY.view()[0] && isOneOf(word[n - 3], words::kVowelLetters.view()))
    stems.push_back(word.substr(0, n - 2));
  stems.push_back(word.substr(0, n - 1));
  return stems;
}

// A word that was unknown before it was read again is no longer reported.
void forgetUnknown(ClauseView& c, int i) {
  if (c.flags(i) != k::kUnknownWordFlags) return;
  const auto listed = std::find(UnknownWords.begin(), UnknownWords.end(), c.en(i));
  if (listed != UnknownWords.end()) UnknownWords.erase(listed);
}

// Slot i read as the verb `stem` (its main reading, else its homonym), the suffix a
// converb. False, and slot i untouched, when the stem is no verb.
bool readAsConverb(ClauseView& c, int i, const std::string& stem) {
  // A trial that finds nothing must not report the trial stem as an unknown word.
  const kit::WordReading r = kit::probeWord(stem, c.dictIndex(i));
  const bool verb = r.found() && r.stem.size() == stem.size() && classOf(r.stemClass) == k::kVerbClass;
  const std::string key = AzEnLowerCase(stem);
  if (!verb && (!kit::homonymHas(c.dictIndex(i), key) ||
                classOf(kit::homonymTable(c.dictIndex(i))->FieldValue(4)) != k::kVerbClass))
    return false;
  forgetUnknown(c, i);
  if (verb) {
    kit::putReading(c, i, r);
  } else {
    kit::takeHomonymReading(c, i, kit::MarkAfterReading::Clear, false);
  }
  c.setSuffixCodes(i, k::kCase003);
  c.setCodes(i, k::kVerb003);
  return true;
}

bool isAbilityVerb(ClauseView& c, int i) {
  return classOf(c.codes(i)) == k::kVerbClass && lists::AbilityStem.has(AzEnLowerCase(c.stem(i)));
}

// A finite verb with its negation: "001037" and a tense.
bool isNegatedFiniteVerb(ClauseView& c, int i) {
  const std::string codes = c.codes(i);
  return codes.starts_with(k::kNegatedVerbStart) &&
         kit::inList(k::kNegatableTenses, kit::headOf(kit::tailAfter(codes, k::kNegatedVerbStart.size()), 3));
}

// The negation out of the copula of a noun, adjective or adverb ("evdə deyil").
void dropCopulaNegation(ClauseView& c, int i) {
  std::string codes = c.codes(i);
  codes.erase(k::kVerbClass.size() + k::kPredicateForm.size(), k::kCode037.size());
  c.setCodes(i, codes);
}

// A noun, adjective or adverb with the negated copula ("evdə deyil", "hazır deyildi").
bool isNegatedNominalPredicate(ClauseView& c, int i) {
  const std::string_view codes = c.codes(i);
  const std::size_t copula = k::kVerbClass.size();
  const std::size_t negation = copula + k::kPredicateForm.size();
  return classOf(c.codes(i)) != k::kVerbClass && codes.size() >= negation + k::kCode037.size() &&
         codes.substr(copula, k::kPredicateForm.size()) == k::kPredicateForm &&
         codes.substr(negation, k::kCode037.size()) == k::kCode037;
}

bool hasSpeakerPerson(const std::string& codes) {
  return codes.size() >= 3 && kit::inList(k::kSpeakerPersons, std::string_view(codes).substr(codes.size() - 3));
}

// The negation of verb v dropped.
void dropNegation(ClauseView& c, int v) {
  std::string codes = c.codes(v);
  codes.erase(k::kVerbClass.size(), k::kCode037.size());
  c.setCodes(v, codes);
  const std::string suffixes = c.suffixCodes(v);
  if (suffixes.starts_with(k::kCode037)) c.setSuffixCodes(v, suffixes.substr(k::kCode037.size()));
}

// The auxiliaries after which "never" stands (I have never seen, he will never come).
constexpr std::u16string_view kAuxiliaries[] = {u"have", u"has", u"will", u"can", u"could",
                                                 u"would", u"shall", u"should", u"had"};
// ("bes" and "be*" are the present before its person is known.)
constexpr std::u16string_view kBeForms[] = {u"is/are", u"was/were", u"bes", u"be*", u"am", u"is", u"are", u"was", u"were"};
constexpr std::u16string_view kAdverbSlot = u"zrf ";
constexpr std::u16string_view kSubjectSlot = u"mub ";

// `word` put into the verb group of English `e`: after the subject slot and an
// auxiliary that follows it, else in front.
std::u16string intoVerbGroup(const std::u16string& e, std::u16string_view word) {
  std::size_t at = e.find(kSubjectSlot);
  at = at == std::u16string::npos ? 0 : at + kSubjectSlot.size();
  // "be" itself, after the adverb place: the word goes after it ("heç vaxt evdə olmur"
  // is never at home).
  const std::size_t be = e.compare(at, kAdverbSlot.size(), kAdverbSlot) == 0 ? at + kAdverbSlot.size() : at;
  for (std::u16string_view form : kBeForms) {
    if (e.compare(be, form.size(), form) != 0) continue;
    const std::size_t end = be + form.size();
    if (end != e.size() && e[end] != u' ') continue;
    return e.substr(0, end) + u" " + std::u16string(word) + e.substr(end);
  }
  for (std::u16string_view aux : kAuxiliaries) {
    const std::u16string withBlank = std::u16string(aux) + u" ";
    if (e.compare(at, withBlank.size(), withBlank) == 0) {
      at += withBlank.size();
      break;
    }
  }
  return e.substr(0, at) + std::u16string(word) + u" " + e.substr(at);
}

enum class Negative { None, Never, Nobody, Nothing };

Negative negativeWord(ClauseView& c, int i) {
  const std::string stem = AzEnLowerCase(c.stem(i));
  if (lists::NeverWord.has(stem) || lists::AnyWord.has(stem)) return Negative::Never;
  if (lists::NobodyWord.has(stem) || lists::NobodyOtherWord.has(stem) || lists::NoneWord.has(stem))
    return Negative::Nobody;
  if (lists::NothingWord.has(stem)) return Negative::Nothing;
  return Negative::None;
}

// The English of a negative word where the verb keeps the negation.
void anyForm(ClauseView& c, int i, Negative kind) {
  const std::u16string e = c.en(i);
  if (kind == Negative::Never) c.setEn(i, vrn::ReplaceAll(e, std::u16string_view(u"never"), std::u16string_view(u"ever")));
  if (kind == Negative::Nobody) {
    std::u16string any = vrn::ReplaceAll(e, std::u16string_view(u"nobody"), std::u16string_view(u"anybody"));
    if (any == u"none" || any.starts_with(u"none ")) any.replace(0, 4, u"any");
    c.setEn(i, any);
  }
}

// The English adverbs that stand inside the verb group, after its auxiliary.
constexpr std::u16string_view kVerbGroupAdverbs[] = {u"already", u"ever", u"just"};

// A finite verb of a tense that English builds with an auxiliary or alone.
bool isFiniteVerb(ClauseView& c, int i) {
  const std::string& codes = c.codes(i);
  if (classOf(codes) != k::kVerbClass) return false;
  std::string_view tail = kit::tailAfter(codes, 3);
  if (tail.starts_with(k::kCode037)) tail.remove_prefix(k::kCode037.size());
  return kit::inList(k::kNegatableTenses, kit::headOf(tail, 3));
}

// "already", "ever" and "just" go into the verb group as "never" does ("Mən artıq
// yemişəm." I have already eaten): the adverb before a finite verb of its clause,
// with only nouns, pronouns and other adverbs between them ("orada" there).
void verbGroupAdverbs(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    if (classOf(c.codes(i)) != k::kAdverbClass ||
        std::find(std::begin(kVerbGroupAdverbs), std::end(kVerbGroupAdverbs), c.en(i)) == std::end(kVerbGroupAdverbs))
      continue;
    int v = i + 1;
    while (v < c.n() && !c.commaAfter(v - 1) &&
           (classOf(c.codes(v)) == k::kNounClass || classOf(c.codes(v)) == k::kPronounClass ||
            classOf(c.codes(v)) == k::kAdverbClass))
      ++v;
    if (!c.commaAfter(v - 1) && isFiniteVerb(c, v)) c.setCodes(i, k::kNeverInVerbGroup);
  }
}

}  // namespace

// Azerbaijani negates both the verb and the word ("heç vaxt gəlmir", "heç kim gəlmədi");
// English negates once. "never" goes into the verb group and the verb loses its
// negation (he never comes, I have never seen); "nobody" and "nothing" as the subject
// (no case, a verb of the third person) keep their English and the verb loses its
// negation; elsewhere the verb keeps it and the word is "anybody" / "anything".
// One walk: a negative word waits for the next negated verb.
// "Onlardan heç biri" is "none of them": the ablative before "heç biri" is the whole it
// is one of, in English its object after "of".
void noneOfTheWhole(ClauseView& c) {
  static constexpr std::u16string_view kObjectForms[][2] = {
      {u"I", u"me"}, {u"he", u"him"}, {u"she", u"her"}, {u"we", u"us"}, {u"they", u"them"}};
  bool changed = false;
  for (int i = 2; i <= c.n(); ++i) {
    if (!lists::NoneWord.has(AzEnLowerCase(c.stem(i))) || c.commaAfter(i - 1) ||
        kit::lastCode(c.codes(i - 1)) != k::kCase005 || !kit::hasSuffixCodes(c.codes(i - 1)))
      continue;
    // A pronoun in its object form, a plural noun with its article ("Uşaqlardan heç
    // biri" none of the children); an owned noun keeps its own reading.
    const std::string& cs = c.codes(i - 1);
    std::u16string whole = c.en(i - 1);
    if (classOf(cs) == k::kPronounClass) {
      for (const auto& form : kObjectForms)
        if (whole == form[0]) whole = form[1];
    } else if (classOf(cs) == k::kNounClass && cs == std::string(k::kNounClass) + std::string(k::kPlural) +
                                                          std::string(k::kCase005)) {
      whole = u"the " + nounPlural(c, i - 1);
    } else {
      continue;
    }
    c.setEn(i, c.en(i) + u" of " + whole);
    c.setWord(i, c.word(i - 1) + " " + c.word(i));
    c.clear(i - 1);
    changed = true;
  }
  if (changed) c.compact();
}

// The verb of "nə X, nə də Y" (neither ... nor), which the normalising replacements
// made "X və ya Y", is negated: "I do not drink tea or coffee". Two clauses of their
// own verbs ("nə zəng etdi, nə də yazdı") have both verbs listed, each negated in its
// clause: "He did not call and did not write".
void neitherNorVerb(ClauseView& c) {
  for (int v = c.n(); v >= 1 && !State.NeitherNorVerb.empty(); --v) {
    // A verb phrase's slot holds its noun too ("zəng etdim"): its last word is the verb.
    const std::string& w = c.word(v);
    const std::string verb = w.substr(w.rfind(' ') == std::string::npos ? 0 : w.rfind(' ') + 1);
    const std::string padded = " " + State.NeitherNorVerb + " ";
    const std::size_t at = padded.find(" " + verb + " ");
    if (verb.empty() || at == std::string::npos || !isFiniteVerb(c, v) ||
        c.codes(v).starts_with(k::kNegatedVerbStart))
      continue;
    std::string codes = c.codes(v);
    codes.insert(k::kVerbClass.size(), k::kCode037);
    c.setCodes(v, codes);
    c.setSuffixCodes(v, std::string(k::kCode037) + c.suffixCodes(v));
    std::string rest = padded;
    rest.erase(at, verb.size() + 1);
    State.NeitherNorVerb = vrn::Trim(rest);
  }
}

// The negated verb of a sentence that a "nə X, nə də Y" pair of subjects opens is said
// without its negation: the English lead "Neither X nor" says it ("Nə Leyla, nə də Orxan
// bunu bilmir." Neither Leyla nor Orkhan knows this).
void affirmedVerb(ClauseView& c) {
  for (int v = c.n(); v >= 1 && !State.AffirmedVerb.empty(); --v) {
    const std::string& w = c.word(v);
    const std::string verb = w.substr(w.rfind(' ') == std::string::npos ? 0 : w.rfind(' ') + 1);
    if (verb != State.AffirmedVerb || !isFiniteVerb(c, v) || !c.codes(v).starts_with(k::kNegatedVerbStart)) continue;
    std::string codes = c.codes(v);
    codes.erase(k::kVerbClass.size(), k::kCode037.size());
    c.setCodes(v, codes);
    std::string tail = c.suffixCodes(v);
    if (tail.starts_with(k::kCode037)) tail.erase(0, k::kCode037.size());
    c.setSuffixCodes(v, tail);
    State.AffirmedVerb.clear();
  }
}

void particlePairBeforeNegation(ClauseView& c) {
  if (!State.ParticlePairJoined) return;
  State.ParticlePairJoined = false;
  const int n = c.n();
  int joint = 0;
  for (int k = 2; k < n; ++k)
    if (lists::CoordinatingWord.has(AzEnLowerCase(c.word(k))) && c.en(k) == u"and") joint = k;
  if (joint == 0) return;
  const auto nominative = [&](int i) {
    const std::string_view cls = classOf(c.codes(i));
    return (cls == k::kNounClass || cls == k::kPronounClass) &&
           kit::suffixCodesAllIn(c.codes(i), k::kNominativeTailCodes);
  };
  // There is none of either: "no" stands before the second member ("süd və pendir
  // yoxdur" There is neither milk nor cheese).
  constexpr std::u16string_view kNo = u"no ";
  if (c.en(joint + 1).starts_with(kNo) && nominative(joint - 1)) {
    c.setEn(joint + 1, c.en(joint + 1).substr(kNo.size()));
    int first = joint - 1;
    while (first > 1 && c.codes(first - 1) == k::kAttributeClass && !c.commaAfter(first - 1)) --first;
    c.setEn(first, u"neither " + c.en(first));
    c.setEn(joint, u"nor");
    return;
  }
  if (!isNegatedFiniteVerb(c, n)) return;
  // The pair is the subject when nothing but adverbs stands before it and no pronoun
  // or owned noun after it; a verb of the speaker or the hearer needs a pronoun in the
  // pair ("Çay da, qəhvə də içmirəm." is a pair of objects). The verb is said without
  // its negation and the finished English says the pair with "neither ... nor". A
  // question keeps both.
  const auto otherSubject = [&](int i) {
    return nominative(i) && (classOf(c.codes(i)) == k::kPronounClass || kit::hasSuffixCodes(c.codes(i)));
  };
  bool opening = nominative(joint - 1) && nominative(joint + 1) && !IsQuestionEnd(State.SentenceEnd);
  for (int i = 1; i < joint - 1 && opening; ++i) opening = classOf(c.codes(i)) == k::kAdverbClass;
  for (int i = joint + 2; i < n && opening; ++i) opening = !otherSubject(i);
  if (opening && hasSpeakerPerson(c.codes(n)))
    opening = classOf(c.codes(joint - 1)) == k::kPronounClass || classOf(c.codes(joint + 1)) == k::kPronounClass;
  if (opening) {
    dropNegation(c, n);
    State.NeitherSubjects = true;
    return;
  }
  // The objects of a negated verb: "Mən çay da, qəhvə də içmirəm." I do not drink tea or coffee.
  c.setEn(joint, u"or");
}

namespace {

// A subject before slot i in its clause: a noun or a pronoun without a case.
bool subjectBefore(const ClauseView& c, int i) {
  for (int j = i - 1; j >= 1 && !c.commaAfter(j); --j) {
    const std::string_view cls = classOf(c.codes(j));
    if ((cls == k::kNounClass || cls == k::kPronounClass) && kit::suffixCodesAllIn(c.codes(j), k::kNominativeTailCodes))
      return true;
  }
  return false;
}

// "heç nə" that is not the subject is the verb's object ("Heç kim bu barədə heç nə
// bilmir." Nobody knows anything about this): in the accusative, no later rule takes it
// for the subject.
void nothingAsObject(ClauseView& c, int i) {
  if (c.codes(i) == k::kPronounClass) c.setCodes(i, std::string(k::kPronounClass) + std::string(k::kCase074));
}

}  // namespace

void negativeWordsWithNegatedVerb(ClauseView& c) {
  noneOfTheWhole(c);
  int pending = 0;
  Negative kind = Negative::None;
  for (int i = 1; i <= c.n(); ++i) {
    const Negative here = negativeWord(c, i);
    if (here != Negative::None && pending != 0) {
      // English negates once: the first negative word does, the later ones take
      // their "any" form (nobody said anything, nobody ever came).
      anyForm(c, i, here);
      if (here == Negative::Nothing) nothingAsObject(c, i);
      continue;
    }
    if (here != Negative::None) {
      pending = i;
      kind = here;
      continue;
    }
    if (pending == 0) continue;
    // A noun, adjective or adverb with the negated copula ("Heç kim evdə deyil.") is
    // negated as a verb is, except that "never" stays out of it and says "ever".
    const bool nominal = isNegatedNominalPredicate(c, i);
    if (!nominal && !isNegatedFiniteVerb(c, i)) {
      // A question with an affirmative verb asks "ever" ("Sən heç vaxt orada olmusan?"
      // Have you ever been there?).
      if (kind == Negative::Never && isFiniteVerb(c, i) && IsQuestionEnd(State.SentenceEnd)) {
        anyForm(c, pending, kind);
        pending = 0;
        kind = Negative::None;
      }
      continue;
    }
    const bool bare = c.codes(pending) == c.stemCodes(pending) || c.suffixCodes(pending).empty();
    if (kind == Negative::Never && nominal && !IsQuestionEnd(State.SentenceEnd) &&
        classOf(c.codes(pending)) == k::kAdverbClass) {
      // With the copula "never" is the one negation and stands after "be", as "always"
      // does ("O heç vaxt evdə deyil." He is never at home).
      dropCopulaNegation(c, i);
      c.setEn(pending, u"never");
      setFlagDigit(c, pending, k::kFrontAdverbFlagDigit, k::kFrontAdverbMark);
    } else if (kind == Negative::Never && !nominal) {
      // The word waits where it is until the verb has its English.
      dropNegation(c, i);
      if (c.en(pending) == u"ever") c.setEn(pending, u"never");
      c.setCodes(pending, k::kNeverInVerbGroup);
    } else if (kind != Negative::Never && bare && !hasSpeakerPerson(c.codes(i))) {
      // The subject (or, for "heç nə", the bare object) carries the negation.
      if (nominal)
        dropCopulaNegation(c, i);
      else
        dropNegation(c, i);
      if (kind == Negative::Nothing)
        c.setEn(pending, vrn::ReplaceAll(c.en(pending), std::u16string_view(u"anything"), std::u16string_view(u"nothing")));
      // "heç nə" after the subject is its object: "O bu barədə heç nə bilmir." He knows
      // nothing about this.
      // So it is before a verb that takes an object and has no subject written ("Heç nə
      // almadı." He bought nothing); "Heç nə olmadı." and "Heç nə dəyişmədi." stay Nothing
      // happened, Nothing changed.
      static constexpr int kObjectDigit = 4;
      const bool takesObject =
          c.flag(i, kObjectDigit) == '1' && !lists::VerbsAlsoWithoutObject.has(AzEnLowerCase(c.stem(i)));
      if (kind == Negative::Nothing && (subjectBefore(c, pending) || takesObject))
        nothingAsObject(c, pending);
    } else {
      anyForm(c, pending, kind);
      // Before a verb of the speaker's person "heç nə" is its object ("Heç nə görmədik."
      // We did not see anything).
      if (kind == Negative::Nothing && hasSpeakerPerson(c.codes(i))) nothingAsObject(c, pending);
    }
    pending = 0;
    kind = Negative::None;
  }
  verbGroupAdverbs(c);
}

// "never" into the English of the verb after it, once the verb has its form.
void negativeWordsIntoVerbGroups(ClauseView& c) {
  int pending = 0;
  bool changed = false;
  for (int i = 1; i <= c.n(); ++i) {
    if (c.codes(i) == k::kNeverInVerbGroup) {
      pending = i;
    } else if (pending != 0 && classOf(c.codes(i)) == k::kVerbClass) {
      c.setEn(i, intoVerbGroup(c.en(i), c.en(pending)));
      c.clear(pending);
      pending = 0;
      changed = true;
    }
  }
  if (changed) c.compact();
}

// A verb is joined to "bil" by its converb in -(y)a ("üzə bilir" can swim), which is
// spelt like a dative: the look-up reads it as a noun ("üz" face) or, for a stem that is
// only a verb, not at all. Before a form of "bil" the verb reading wins, so the ability
// pass sees the converb.
void abilityConverbs(ClauseView& c) {
  kit::walk(1, c.n() - 1, [&](int i) {
    if (c.codes(i) == k::kVerb003 || !isAbilityVerb(c, i + 1)) return false;
    for (const std::string& stem : converbStems(c.word(i)))
      if (readAsConverb(c, i, stem)) return true;
    return false;
  });
}

// "O" straight before a verb, an adverb, a date or time, a negative word or a pronoun in
// a case has no noun to point at: it is the pronoun "he", as if written with the comma
// that marks it so ("O, tez gəlir."). So is "o" joined by a joining word to a person: a
// personal pronoun, a noun naming a person or a name ("O və mən gəldik." He and I came;
// "O və qardaşım" he and my brother).
namespace {

bool personAfterJoin(const ClauseView& c, int i) {
  if (c.codes(i + 1) != k::kInsertedAnd || i + 2 > c.n()) return false;
  const int j = i + 2;
  const std::string w = c.word(j);
  return lists::NonThirdPersonPronouns.has(AzEnLowerCase(w)) || kit::namesAPerson(c, j) ||
         (!w.empty() && kit::holds(lists::CapitalLetters.text, w.substr(0, 1)) &&
          classOf(c.codes(j)) == k::kNounClass);
}

// The slot the time qualifiers made of a qualifier and a time unit ("hər gün" every
// day, "keçən il" last year): a time adverbial, no noun a demonstrative qualifies.
bool timeQualifierSlot(const ClauseView& c, int i) {
  const std::string w = AzEnLowerCase(c.word(i));
  const std::size_t blank = w.find(' ');
  return blank != std::string::npos && lists::TimeQualifierWords.has(w.substr(0, blank));
}

// A name (a capitalised word after the first): a demonstrative qualifies none.
bool capitalisedName(const ClauseView& c, int i) {
  const std::string w = c.word(i);
  return i > 1 && !w.empty() && kit::holds(lists::CapitalLetters.text, w.substr(0, 1));
}

// A personal pronoun in a case other than the genitive ("bizə", "məni", "ondan"): a
// demonstrative qualifies none ("O bizə gəlir." He comes to us).
bool pronounInACase(const ClauseView& c, int i) {
  const std::string& cs = c.codes(i);
  return classOf(cs) == k::kPronounClass && kit::hasSuffixCodes(cs) &&
         kit::inList(k::kPronounCasesAfterHe, kit::lastCode(cs));
}

// "o" that opens the clause, or follows a comma, an adverb or the "qoy" of a wish
// ("Qoy o da bizimlə gəlsin." Let him come with us, too), can be its subject.
bool canBeTheSubjectThere(const ClauseView& c, int i) {
  return i == 1 || c.commaAfter(i - 1) || kit::inList(k::kAdverbClasses, classOf(c.codes(i - 1))) ||
         lists::LetWord.has(AzEnLowerCase(c.word(i - 1)));
}

// A noun with its own "a" (after "bir"), or an owned noun in a case other than the
// genitive: a demonstrative before either is rare, so "o" there is the pronoun ("O bir
// alma yedi." He ate an apple; "O mənim kitabımı aldı." He took my book). The owned noun
// without a case ("O kitabım") may be the clause's subject and keeps "that".
bool ownedOrCountedNext(const ClauseView& c, int i) {
  if (i + 2 > c.n() || !canBeTheSubjectThere(c, i)) return false;
  const std::string& cs = c.codes(i + 1);
  if (classOf(cs) != k::kNounClass) return false;
  if (c.flag(i + 1, k::kArticleFlagDigit) == k::kOwnArticleDigit) return true;
  return kit::suffixCodesHoldAny(cs, k::kOwnedNounCodes) && kit::hasSuffixCodes(cs) &&
         kit::inList(k::kObjectCasesAfterOwner, kit::lastCode(cs));
}

// An adjective right before a form of "ol" is its complement, no attribute of a noun
// "o" could point at: "O xoşbəxt olacaq." He will be happy.
bool complementOfBeNext(const ClauseView& c, int i) {
  return i + 2 <= c.n() && canBeTheSubjectThere(c, i) && c.codes(i + 1) == k::kAttributeClass && !c.commaAfter(i + 1) &&
         classOf(c.codes(i + 2)) == k::kVerbClass && lists::BeVerbStart.has(AzEnLowerCase(c.word(i + 2)));
}

// A token the user typed with digits or a backslash, kept as written ("O 10-kitabı
// oxudu." He read 10-kitabı): "o" points at no such token before a verb.
bool writtenTokenNext(const ClauseView& c, int i) {
  if (i + 2 > c.n() || !canBeTheSubjectThere(c, i) || c.commaAfter(i + 1) ||
      classOf(c.codes(i + 2)) != k::kVerbClass)
    return false;
  const std::string w = c.word(i + 1);
  return std::any_of(w.begin(), w.end(), [](char ch) { return (ch >= '0' && ch <= '9') || ch == '\\'; });
}

// A quoted name and its noun in a case ("O "Bahar" mahnısını oxudu." He sang the song
// "Bahar"): "o" opens the clause as its subject; the name says which.
bool quotedNameNext(const ClauseView& c, int i) {
  if (i + 2 > c.n() || !canBeTheSubjectThere(c, i) || c.commaAfter(i + 1)) return false;
  const std::string w = c.word(i + 1);
  const std::string& cs = c.codes(i + 1);
  return !w.empty() && (w[0] == '"' || static_cast<unsigned char>(w[0]) == 171) &&
         classOf(cs) == k::kNounClass && kit::hasSuffixCodes(cs) &&
         kit::inList(k::kObjectCasesAfterOwner, kit::lastCode(cs));
}

// An owned noun in the genitive before the noun it owns ("O mənim qardaşımın dostudur."
// He is my brother's friend): "o" opens the clause as its subject, pointing at neither.
bool ownedGenitiveNext(const ClauseView& c, int i) {
  if (i + 2 > c.n() || !canBeTheSubjectThere(c, i) || c.commaAfter(i + 1)) return false;
  const std::string& cs = c.codes(i + 1);
  return classOf(cs) == k::kNounClass && kit::hasSuffixCodes(cs) && kit::suffixCodesHoldAny(cs, k::kOwnedNounCodes) &&
         kit::lastCode(cs) == k::kGenitive && classOf(c.codes(i + 2)) == k::kNounClass;
}

// A number in a case ("O 5-ə qədər gözlədi." He waited until 5), or a number and a bare
// noun right before a verb that takes it as its object ("O beş kitab aldı." He bought
// five books) or a span of time before any verb ("O üç gün gözlədi." He waited three
// days): "o" points at no number, it is the pronoun. Before a number and the subject
// of the verb ("O iki qız gəldi." Those two girls came) or of a copula, it stays "those".
bool numberNext(const ClauseView& c, int i) {
  if (i + 1 > c.n() || !canBeTheSubjectThere(c, i) || classOf(c.codes(i + 1)) != k::kNumberClass ||
      c.commaAfter(i + 1))
    return false;
  if (kit::hasSuffixCodes(c.codes(i + 1))) return true;
  if (i + 3 > c.n() || c.codes(i + 2) != k::kNounClass || c.commaAfter(i + 2)) return false;
  if (lists::TimeNounStems.has(AzEnLowerCase(c.word(i + 2)))) return true;
  return classOf(c.codes(i + 3)) == k::kVerbClass && c.flag(i + 3, k::kObjectFlagDigit) == '1';
}

// The reflexive said after the subject for emphasis ("O özü gəldi." He came himself;
// "Qoy o özü qərar versin." Let him decide for himself): "o" points at no reflexive.
bool emphaticReflexiveNext(const ClauseView& c, int i) {
  const bool afterLet = i > 1 && lists::LetWord.has(AzEnLowerCase(c.word(i - 1)));
  return (canBeTheSubjectThere(c, i) || afterLet) && !c.commaAfter(i + 1) && classOf(c.codes(i + 1)) == k::kPronounClass &&
         !kit::hasSuffixCodes(c.codes(i + 1)) && lists::ReflexiveStems.has(AzEnLowerCase(c.word(i + 1)));
}

// Two bare nouns joined by "və" before a verb of the third person that takes an object
// ("O kitab və qələm aldı." He bought a book and a pen): the pair is the verb's object
// and "o" its subject. Before a nominal predicate the pair is the subject and "o" stays
// "that" ("O kitab və qələm mənimdir." That book and pen are mine).
bool joinedObjectsNext(const ClauseView& c, int i) {
  if (i + 4 > c.n() || !canBeTheSubjectThere(c, i)) return false;
  for (int j = i + 1; j < i + 4; ++j)
    if (c.commaAfter(j)) return false;
  const std::string& verb = c.codes(i + 4);
  return c.codes(i + 1) == k::kNounClass && c.codes(i + 2) == k::kInsertedAnd &&
         lists::CoordinatingWord.has(AzEnLowerCase(c.word(i + 2))) && c.codes(i + 3) == k::kNounClass &&
         !kit::namesAPerson(c, i + 1) && !kit::namesAPerson(c, i + 3) && classOf(verb) == k::kVerbClass &&
         c.flag(i + 4, k::kObjectFlagDigit) == '1' && !kit::suffixCodesHoldAny(verb, k::kVerbPersonCodes);
}

// A demonstrative of its own after "o" ("O bu barədə heç nə bilmir." He does not know
// anything about this): "o" points at nothing the other one points at.
bool demonstrativeNext(const ClauseView& c, int i) {
  if (!canBeTheSubjectThere(c, i)) return false;
  const std::string w = AzEnLowerCase(c.word(i + 1));
  const std::string first = w.substr(0, w.find(' '));
  return lists::NearDemonstrative.has(first) || lists::FarDemonstrative.has(first);
}

}  // namespace

void farDemonstrativeBeforeVerb(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    if (!lists::FarDemonstrative.has(c.word(i)) || !c.punct(i).empty()) continue;
    const std::string_view next = classOf(c.codes(i + 1));
    if (next == k::kVerbClass || kit::inList(k::kAdverbClasses, next) || c.codes(i + 1) == k::kFoldedDateOrTime ||
        negativeWord(c, i + 1) != Negative::None || timeQualifierSlot(c, i + 1) || capitalisedName(c, i + 1) ||
        pronounInACase(c, i + 1) || personAfterJoin(c, i) || ownedOrCountedNext(c, i) ||
        complementOfBeNext(c, i) || numberNext(c, i) || ownedGenitiveNext(c, i) ||
        writtenTokenNext(c, i) || quotedNameNext(c, i) || emphaticReflexiveNext(c, i) || joinedObjectsNext(c, i) ||
        demonstrativeNext(c, i))
      c.setPunct(i, ",");
  }
}

// A verb phrase of two words ("kömək et" help, "başa düş" understand) is one verb in
// English: the verb takes the phrase's English and forms, keeps its own suffix codes,
// and the first word goes into it. A phrase marked to keep its object ("mahnı oxu"
// sing) only chooses the verb's English; the first word stays the object. Before the
// verb forms are chosen, so the tense and person apply to the phrase's English.
// The verb of a phrase that keeps its object may stand a few words after the object,
// past the time, the count and the place said between them ("Məktubu 25 dekabrda
// aldım." I received the letter on 25 December, "Bu filmə üç dəfə baxmışam." I have
// watched this film three times): the first verb after it, with no comma on the way.
constexpr int kObjectPhraseReach = 4;
int keptObjectVerb(ClauseView& c, vrn::TCommonTable& table, int i) {
  // A first word in the locative ("sinifdə oxuyur" is in the grade) makes no phrase
  // with a verb that has an object of its own between ("sinifdə kitab oxuyuram" read a
  // book in the class).
  const bool placed = kit::lastCode(c.codes(i)) == k::kCase079;
  for (int v = i + 2; v <= c.n() && v <= i + kObjectPhraseReach; ++v) {
    if (c.commaAfter(v - 1)) return 0;
    if (placed && (classOf(c.codes(v - 1)) == k::kNounClass || classOf(c.codes(v - 1)) == k::kPronounClass)) return 0;
    if (classOf(c.codes(v)) != k::kVerbClass) continue;
    // The word right before the verb makes its own phrase with it ("dərsi izah etdi"
    // explained the lesson): nothing before it reaches the verb.
    if (table.Locate(AzEnLowerCase(c.stem(v - 1)) + " " + AzEnLowerCase(c.stem(v)))) return 0;
    if (!table.Locate(AzEnLowerCase(c.stem(i)) + " " + AzEnLowerCase(c.stem(v))) ||
        table.FieldValue(2) != kObjectKept)
      return 0;
    return v;
  }
  return 0;
}

constexpr std::u16string_view kBeLate = u"be* late";
constexpr std::u16string_view kComeAndPrefix = u"come and ";
constexpr std::u16string_view kGoAndPrefix = u"go and ";

// The phrase of the record just located, word i before verb v; true when word i went
// into the verb.
bool takeVerbPhrase(ClauseView& c, vrn::TCommonTable& table, int i, int v) {
  // A verb the modal merge already joined to "bil" keeps its "can" or "may" (and its
  // "not") before the phrase's English ("kömək edə bilər" can help, "kömək etməyə
  // bilərsən" you may not help, "qar yağmaya bilər" it may not snow).
  const std::u16string english = c.en(v);
  std::size_t modal = 0;
  for (const std::u16string_view prefix : kModalPrefixes)
    if (english.starts_with(prefix)) {
      modal = prefix.size();
      break;
    }
  const ClauseArrayRefs& a = c.arrays();
  const std::string modalForms[] = {a.presForms[v], a.pastForms[v], a.partForms[v], a.ingForms[v]};
  putPolysemyEnglish(c, v, table);
  // A negated order keeps its "do not" before the phrase's English ("kömək etmə" do
  // not help).
  if (english.starts_with(kDoNotOrder)) c.setEn(v, std::u16string(kDoNotOrder) + c.en(v));
  if (modal != 0) {
    c.setEn(v, english.substr(0, modal) + vrn::ReplaceAll(c.en(v), u"*", u""));
    a.presForms.set(v, modalForms[0]);
    a.pastForms.set(v, modalForms[1]);
    a.partForms.set(v, modalForms[2]);
    a.ingForms.set(v, modalForms[3]);
  }
  c.clearMark(i);
  if (table.FieldValue(2) == kObjectKept) {
    // The object takes its reading under the phrase's key where it has one ("qiymət
    // aldı" got a grade, beside "qiymət" price).
    kit::readHomonym(c, i, AzEnLowerCase(c.stem(i)) + " " + AzEnLowerCase(c.stem(v)),
                     kit::MarkAfterReading::Clear, true);
    // The object the phrase keeps in the dative is the English direct object ("filmə
    // baxdı" watched the film, "maşına mindi" got into the car).
    const std::string codes = c.codes(i);
    if (classOf(codes) == k::kNounClass && codes.size() > 3 && codes.ends_with(k::kCase003) &&
        lists::DativeObjectPhraseVerbs.has(AzEnLowerCase(c.stem(v))))
      c.setCodes(i, codes.substr(0, codes.size() - k::kCase003.size()) + std::string(k::kCode074));
    return false;
  }
  // A compound the noun rules joined ("riyaziyyat dərsi" maths lesson) gives the
  // phrase its last word; the words before it stay the verb's object ("riyaziyyat
  // dərsi deyir" teaches maths).
  const std::string joined = c.word(i);
  const std::size_t blank = joined.rfind(' ');
  const std::u16string en = c.en(i);
  const std::size_t enBlank = en.rfind(u' ');
  if (blank != std::string::npos && enBlank != std::u16string::npos && enBlank > 0 &&
      classOf(c.codes(i)) == k::kNounClass) {
    c.setWord(i, joined.substr(0, blank));
    c.setEn(i, en.substr(0, enBlank));
    c.setCodes(i, std::string(k::kNounClass) + std::string(k::kCode074));
    setFlagDigit(c, i, k::kArticleFlagDigit, k::kKindArticleDigit);
    c.setWord(v, joined.substr(blank + 1) + " " + c.word(v));
    c.setStem(v, table.FieldValue(1));
    return false;
  }
  c.setWord(v, c.word(i) + " " + c.word(v));
  c.setStem(v, table.FieldValue(1));
  c.clear(i);
  return true;
}

// The passive of a phrase with "et" written with "olun" or "edil" ("Uçuş ləğv olundu."
// The flight was cancelled; "Nəticələr elan edildi." The results were announced): the
// phrase of "et" is located and the verb is made its passive. False when the verb after
// word i is no such passive or the noun makes no phrase with "et".
bool passiveOfDoPhrase(ClauseView& c, vrn::TCommonTable& table, int i) {
  const int v = i + 1;
  const std::string& codes = c.codes(v);
  if (classOf(codes) != k::kVerbClass) return false;
  const std::string stem = AzEnLowerCase(c.stem(v));
  const bool passiveOfBe = lists::BeVerbStem.has(stem) && kit::tailAfter(codes, k::kVerbClass.size()).starts_with(k::kPassive);
  if (!passiveOfBe && !lists::DoPassiveStem.has(stem)) return false;
  const std::string_view listed = lists::kDoVerbStemText.view();
  const std::string doStem(listed.substr(1, listed.size() - 2));
  if (!table.Locate(AzEnLowerCase(c.stem(i)) + " " + doStem) || table.FieldValue(2) == kObjectKept) return false;
  if (!passiveOfBe)
    c.setCodes(v, std::string(k::kVerbClass) + std::string(k::kPassive) + codes.substr(k::kVerbClass.size()));
  return true;
}

void verbPhrases(ClauseView& c) {
  vrn::TCommonTable& table = vrn::tblAzEnPolysemy;
  const bool changed = kit::walk(1, c.n() - 1, [&](int i) {
    if (!c.markIs(i, k::kPolysemyMark)) return false;
    int v = i + 1;
    // The passive of the phrase with "et" comes before a phrase with "ol" ("qəbul
    // olundu" was accepted, beside "qəbul ol" get admitted to).
    const bool passive = passiveOfDoPhrase(c, table, i);
    // A plural order listed whole ("gəlin", beside the bride) makes the phrase of its stem.
    std::string verbStem = AzEnLowerCase(c.stem(v));
    if (c.codes(v) == k::kVerbWith008 && verbStem.size() > 4 && lists::PluralImperativeEndings.has(verbStem) &&
        !table.Locate(AzEnLowerCase(c.stem(i)) + " " + verbStem))
      verbStem.resize(verbStem.size() - 2);
    if (!passive && (classOf(c.codes(v)) != k::kVerbClass ||
                     !table.Locate(AzEnLowerCase(c.stem(i)) + " " + verbStem))) {
      v = keptObjectVerb(c, table, i);
      if (v == 0) return false;
    }
    if (!caseFitsPhrase(c, i, table.FieldValue(1))) {
      c.clearMark(i);
      return false;
    }
    // An owned or plural noun before "ol" is the thing had in that tense ("Sabah bizim
    // qonaqlarımız olacaq." We will have guests tomorrow), not the phrase's noun.
    if (lists::BeVerbStem.has(AzEnLowerCase(c.stem(v))) && kit::hasSuffixCodes(c.codes(i))) return false;
    if (v == i + 1 && !guestVisits(c, i)) {
      c.clearMark(i);
      return false;
    }
    const bool visit = v == i + 1 && lists::GuestWord.has(AzEnLowerCase(c.stem(i)));
    const bool going = lists::GoVerbStem.has(AzEnLowerCase(c.stem(v)));
    if (v == i + 1) hostIsVisited(c, i);
    // A noun counted ("böyük bir balıq tutdu" caught a big fish, "iki balıq tutdu") is a
    // thing of its own, the verb's object: no phrase.
    // A quantity of it ("çox səs salır" makes a lot of noise) keeps the phrase, and so
    // does a word of manner ("yaxşı rəsm çəkir" draws well).
    static constexpr std::u16string_view kQuantities =
        u" many much few several little some all most a lot of a few a little ";
    if (v == i + 1 && i > 1 && table.FieldValue(2) != kObjectKept && !c.commaAfter(i - 1) &&
        c.codes(i - 1) == k::kNumberClass &&
        kQuantities.find(u" " + kit::withoutStars(c.en(i - 1)) + u" ") == std::u16string_view::npos) {
      c.clearMark(i);
      return false;
    }
    if (!takeVerbPhrase(c, table, i, v)) return false;
    // An order to visit is to come (or go) and visit ("Bizə qonaq gəlin." Come and visit
    // us); a negated one stays "do not visit".
    if (visit && (c.codes(v) == k::kVerbClass || c.codes(v) == k::kVerbWith008) &&
        !c.en(v).starts_with(kDoNotOrder))
      c.setEn(v, std::u16string(going ? kGoAndPrefix : kComeAndPrefix) + c.en(v));
    // A noun before a phrase of two words may make a phrase of three with it ("duş
    // qəbul et" take a shower, beside "qəbul et" accept): the phrase joined is the
    // verb's stem now. The noun before a passive is its subject ("Bu qərar qəbul
    // edildi." This decision was accepted).
    const int before = i - 1;
    if (before >= 1 && c.markIs(before, k::kPolysemyMark) &&
        table.Locate(AzEnLowerCase(c.stem(before)) + " " + AzEnLowerCase(c.stem(v)))) {
      if (passive)
        c.clearMark(before);
      else
        takeVerbPhrase(c, table, before, v);
    }
    return true;
  });
  if (changed) c.compact();
}

// "gec" right before "qal" makes one verb of being late, said with "be" like "səbr et"
// (be patient) in every tense, negation and order ("Gec qalma!" Do not be late!). A
// word between them keeps staying late ("gec evdə qaldı").
void stayingLateIsBeingLate(ClauseView& c) {
  const bool changed = kit::walk(1, c.n() - 1, [&](int i) {
    const int v = i + 1;
    if (c.codes(i) != k::kAdverbClass || c.commaAfter(i) || !lists::LateWord.has(AzEnLowerCase(c.word(i))) ||
        classOf(c.codes(v)) != k::kVerbClass || !lists::StayVerbStem.has(AzEnLowerCase(c.stem(v))))
      return false;
    c.setWord(v, c.word(i) + " " + c.word(v));
    c.setStem(v, c.stem(i) + " " + c.stem(v));
    // A negated order keeps its "do not" ("Gec qalma!" Do not be late!).
    c.setEn(v, (c.en(v).starts_with(kDoNotOrder) ? std::u16string(kDoNotOrder) : std::u16string()) +
                   std::u16string(kBeLate));
    c.clear(i);
    return true;
  });
  if (changed) c.compact();
}

// The past or perfect of "qal" asked with "harada" alone, beside no more than its subject
// and a time, asks where one was ("Harada qaldın?" Where were you?; "Atan harada
// qalmışdı?"); a place or anything else beside it keeps staying ("Bakıda harada
// qaldınız?" Where did you stay in Baku?). The verb reads as "ol".
void whereOneWas(ClauseView& c) {
  int where = 0, verb = 0;
  for (int i = 1; i <= c.n(); ++i) {
    const std::string& codes = c.codes(i);
    if (lists::WhereWord.has(AzEnLowerCase(c.word(i)))) {
      where = i;
    } else if (classOf(codes) == k::kVerbClass) {
      if (verb != 0) return;
      verb = i;
    } else if (codes == k::kAdverbClass) {
      continue;
    } else if ((classOf(codes) == k::kNounClass || classOf(codes) == k::kPronounClass) && where == 0) {
      // The subject: a pronoun, a person or a name, in no case.
      const std::string_view tail = codes.size() > 3 ? kit::lastCode(codes) : std::string_view();
      const char person = c.flag2(i, k::kPersonFlag2Digit);
      const bool name = c.flag(i, k::kFirstNameFlagDigit) == '2';
      if ((classOf(codes) == k::kNounClass && person != '1' && person != '2' && !name) ||
          tail == k::kCase079 || tail == k::kCase003 || tail == k::kCase005 || tail == k::kGenitive)
        return;
    } else {
      return;
    }
  }
  if (where == 0 || verb != c.n() || where > verb || !lists::StayVerbStem.has(AzEnLowerCase(c.stem(verb))))
    return;
  const std::string& codes = c.codes(verb);
  if (!codes.starts_with(k::kVerbPast) && !codes.starts_with(k::kVerbWith061)) return;
  c.setStem(verb, std::string(lists::kBeStemText.view()));
  c.setEn(verb, u"be*");
}

// "ol" in the present is what holds as a rule, "be" in the person of its subject, an
// adverb of frequency after it ("O, həmişə evdə olur." He is always at home, "Mən tez-tez
// burada oluram." I am often here). "ol" in the past after a bare noun or adjective is
// what its subject became ("O, həkim oldu." He became a doctor); a place, the weather
// or a negation keeps "was" ("O, evdə oldu.", "Dünən isti oldu." It was hot yesterday).
constexpr std::pair<std::u16string_view, std::u16string_view> kHadBeenAsWere[] = {
    {u"had not zrf been", u"were not zrf"}, {u"had zrf been", u"were zrf"}};

void beAsARuleAndBecoming(ClauseView& c) {
  for (int v = 1; v <= c.n(); ++v) {
    const std::string& codes = c.codes(v);
    if (classOf(codes) != k::kVerbClass) continue;
    // A phrase said with "be" ("gec qal" be late, "səbr et" be patient) is "be" in the
    // present too, the adverb of frequency after it ("O, həmişə gec qalır." He is always late).
    if (!lists::BeVerbStem.has(AzEnLowerCase(c.stem(v))) &&
        (!codes.starts_with(k::kPlainPresentVerb) ||
         (c.en(v).find(u" bes ") == std::u16string::npos && c.en(v).find(u" be* ") == std::u16string::npos)))
      continue;
    // The copula's condition that did not come true beside a main verb's "would" is
    // "were" ("Varlı olsaydım, ev alardım." If I were rich, I would buy a house; "Xəstə
    // olmasaydım, gələrdim." If I were not ill, I would come).
    if (lists::BeVerbStem.has(AzEnLowerCase(c.stem(v)))) {
      std::string_view tail = std::string_view(codes).substr(k::kVerbClass.size());
      if (tail.starts_with(k::kCode037)) tail.remove_prefix(k::kCode037.size());
      if (tail.starts_with(k::kPastConditional)) {
        std::u16string en = c.en(v);
        for (const auto& [had, were] : kHadBeenAsWere) en = vrn::ReplaceAll(en, had, were);
        c.setEn(v, en);
        continue;
      }
    }
    // Many who are or become one thing are that thing in the plural ("Siz hamınız həkim
    // olacaqsınız." You will all be doctors; "Biz dost olacağıq." We will be friends).
    const std::string_view doer = kit::lastCode(codes);
    if (v > 1 && c.codes(v - 1) == k::kNounClass && !c.commaAfter(v - 1) && kit::hasSuffixCodes(codes) &&
        (doer == k::kPersonWe || doer == k::kPersonYouPlural || doer == k::kPlural) &&
        c.flag(v - 1, k::kArticleFlagDigit) != k::kMassNounDigit) {
      std::u16string noun = c.en(v - 1);
      for (const std::u16string_view article : {u"a ", u"an "})
        if (noun.starts_with(article)) noun.erase(0, article.size());
      if (noun.find(u' ') == std::u16string::npos && !noun.empty()) {
        c.setEn(v - 1, noun);
        c.setEn(v - 1, nounPlural(c, v - 1));
      }
    }
    const std::u16string en = u" " + c.en(v);
    if (codes.starts_with(k::kPlainPresentVerb)) {
      const std::string_view person = kit::tailAfter(codes, k::kPlainPresentVerb.size());
      std::size_t at = en.find(u" be* ");
      std::size_t size = 5;
      if (at == std::u16string::npos) {
        at = en.find(u" bes ");
        if (at == std::u16string::npos) continue;
      }
      const std::u16string form = person == k::kPersonI ? u" am " : person.empty() ? u" is " : u" are ";
      std::u16string out = en.substr(0, at) + form + en.substr(at + size);
      // The adverb the slot took before the verb goes after it.
      const std::size_t adverbStart = out.rfind(u' ', at == 0 ? 0 : at - 1);
      const std::u16string adverb =
          adverbStart == std::u16string::npos ? u"" : out.substr(adverbStart + 1, at - adverbStart - 1);
      if (!adverb.empty() && adverb != u"mub" && adverbStart != std::u16string::npos) {
        out = out.substr(0, adverbStart) + form.substr(0, form.size() - 1) + u" " + adverb + u" " +
              out.substr(at + form.size());
      }
      c.setEn(v, out.substr(1));
    } else if (codes.starts_with(k::kVerbPast) && codes.size() <= k::kVerbPast.size() + 3 && v == c.n() && v > 1 &&
               !c.commaAfter(v - 1) &&
               (c.codes(v - 1) == k::kNounClass || c.codes(v - 1) == k::kAttributeClass) &&
               !lists::WeatherAdjectives.has(AzEnLowerCase(c.word(v - 1)))) {
      const std::size_t at = en.find(u" was/were ");
      if (at == std::u16string::npos) continue;
      // A sum of money is what a bill or a price came to ("Hesab on manat oldu." The
      // bill came to ten manats).
      const bool sum =
          lists::MoneyUnits.has(AzEnLowerCase(c.stem(v - 1))) && c.en(v - 1).find(u' ') != std::u16string::npos;
      c.setEn(v, (en.substr(0, at) + (sum ? u" came to " : u" became ") + en.substr(at + 10)).substr(1));
    }
  }
}

// The present -ır of an action going on is the progressive: its English "be* ...ing",
// which the present's templates give their person like "be* afraid" ("Mən səni
// gözləyirəm." I am waiting for you; "O bizi gözləmir." He is not waiting for us).
// Waiting is going on unless the sentence tells a habit; coming and going when the
// hearer is asked with no goal named ("Gəlirsən?" Are you coming?; "Hara gedirsiniz?"
// Where are you going?); a statement of coming keeps the simple present ("Qatar saat
// səkkizdə gəlir."). Only a present written so: the clauses of time and condition
// that the analysis reads as the present keep theirs ("O gələndə" when he comes).
namespace {

// The English of the words of the moment the dictionary lists whole ("bu an", "bu
// dəqiqə" right now).
constexpr std::u16string_view kRightNow = u"right now";

bool presentWithPerson(const std::string& codes) {
  for (const std::string_view tense : {k::kPlainPresentVerb, k::kNegatedPresentVerb}) {
    if (!codes.starts_with(tense)) continue;
    const std::string_view person = std::string_view(codes).substr(tense.size());
    return person.empty() || person == k::kPersonI || person == k::kPersonYou || person == k::kPersonWe ||
           person == k::kPersonYouPlural || person == k::kPlural;
  }
  return false;
}

bool secondPerson(const std::string& codes) {
  return codes.ends_with(k::kPersonYou) || codes.ends_with(k::kPersonYouPlural);
}

// The word is the stem with the present's -ır (or its negation -mır) after it.
bool writtenPresent(const ClauseView& c, int v) {
  // The verb is the last word of its slot ("nə edirsən" what are you doing).
  std::string word = AzEnLowerCase(c.word(v));
  std::string stem = AzEnLowerCase(c.stem(v));
  if (const std::size_t blank = word.rfind(' '); blank != std::string::npos && !word.starts_with(stem)) {
    word.erase(0, blank + 1);
    if (const std::size_t own = stem.rfind(' '); own != std::string::npos) stem.erase(0, own + 1);
  }
  if (!word.starts_with(stem)) return false;
  std::string_view rest = std::string_view(word).substr(stem.size());
  for (const std::string_view lead : {words::kBufferY.view(), words::kNegationM.view()})
    if (rest.starts_with(lead)) rest.remove_prefix(lead.size());
  return rest.size() >= 2 && words::kNarrowVowels.view().find(rest[0]) != std::string_view::npos &&
         rest[1] == words::kPresentR.view()[0];
}

// The -(y)ıb of a verb of posture closing the sentence, read as the present.
bool postureState(const ClauseView& c, int v) {
  const std::string word = AzEnLowerCase(c.word(v));
  const std::string stem = AzEnLowerCase(c.stem(v));
  if (!lists::PostureStems.has(stem) || !word.starts_with(stem) || word.size() != stem.size() + 2) return false;
  return words::kNarrowVowels.view().find(word[stem.size()]) != std::string_view::npos &&
         word.back() == words::kConverbB.view()[0];
}

bool sentenceTellsAHabit() {
  const std::string sentence = AzEnLowerCase(NarrowView(State.AzEnSentence));
  std::size_t i = 0;
  while (i < sentence.size()) {
    const std::size_t end = std::min(sentence.find(' ', i), sentence.size());
    const std::string w = sentence.substr(i, end - i);
    if (!w.empty() && (lists::HabitWords.has(w) || lists::ComingGoingIdioms.has(w))) return true;
    i = end + 1;
  }
  return false;
}

// A question of coming or going asks about now unless it weighs alternatives ("Siz
// gedirsiniz, yoxsa qalırsınız?" Do you go, or do you stay?), whose second verb keeps
// the simple present.
bool asksAboutNow(const ClauseView& c, int verb) {
  for (const std::u16string& clause : State.SentenceClauses) {
    const std::string words = " " + AzEnLowerCase(NarrowView(clause)) + " ";
    if (words.find(" " + std::string(words::kAlternativeOr.view()) + " ") != std::string::npos) return false;
  }
  for (int i = 1; i < verb; ++i)
    if (!lists::AskingNowWords.has(AzEnLowerCase(c.word(i)))) return false;
  return true;
}

// A time still to come in the clause makes its present a plan.
bool plannedTime(const ClauseView& c) {
  const std::string_view times = lists::kPlannedTimesText.view();
  for (int i = 1; i <= c.n(); ++i)
    if (times.find("|" + AzEnLowerCase(c.word(i)) + "|") != std::string_view::npos) return true;
  return false;
}

// An order to the hearer closes another clause of the sentence: what the clause beside
// it tells goes on now ("Yavaş danış, uşaq yatır." Speak quietly, the child is sleeping;
// "Tələsin, qatar gedir!" Hurry up, the train is leaving!).
bool orderBeside(const ClauseView& c, int v) {
  const int n = std::min(SentenceWordCount, kMaxSentenceWords);
  if (n < 3) return false;
  for (int j = 1; j <= n; ++j) {
    if (j < n && SentencePunct[j] != ",") continue;
    // A bare stem in -ır is the present of a shorter verb as often ("Dərs saat ikidə
    // bitir." The lesson ends at two); the present itself is no order beside it.
    const std::string word = AzEnLowerCase(SentenceWords[j]);
    if (word.size() >= 2 && word.back() == words::kPresentR.view()[0] &&
        words::kNarrowVowels.view().find(word[word.size() - 2]) != std::string_view::npos)
      continue;
    if ((" " + AzEnLowerCase(c.word(v)) + " ").find(" " + word + " ") != std::string::npos) continue;
    for (const codes::OrderPerson& o : codes::kOrderPersons)
      if (SentenceFullCodes[j] == o.code) return true;
  }
  return false;
}

// A question word of the moment asks the hearer about the deed itself: before the
// verb or as the first word of the verb's own slot ("nə edirsən").
bool asksWhatGoesOn(const ClauseView& c, int verb) {
  for (int i = 1; i < verb; ++i)
    if (lists::NowQuestionWords.has(AzEnLowerCase(c.word(i)))) return true;
  const std::string own = AzEnLowerCase(c.word(verb));
  const std::size_t blank = own.find(' ');
  return blank != std::string::npos && lists::NowQuestionWords.has(own.substr(0, blank));
}

// The English of a verb of the speaker or the hearer holds its pronoun ("you mub zrf
// cry*"); a phrase's English that lacks it ("what zrf do*") keeps its simple present.
bool holdsItsPronoun(const std::string& codes, const std::u16string& en) {
  if (codes.ends_with(k::kPlural) || codes == k::kPlainPresentVerb || codes == k::kNegatedPresentVerb) return true;
  for (const std::u16string_view pronoun : {u"I ", u"you ", u"we "})
    if (en.starts_with(pronoun) || en.find(u" " + std::u16string(pronoun)) != std::u16string::npos) return true;
  return false;
}

// The subject of a verb of the speaker or the hearer written before it as its pronoun
// ("Sən indi nə edirsən?").
bool pronounWritten(const ClauseView& c, int v) {
  for (int i = 1; i < v; ++i) {
    const std::u16string& en = c.en(i);
    if (classOf(c.codes(i)) == k::kPronounClass && (c.codes(i) == k::kPronounClass || c.codes(i).size() == 6) &&
        (en == u"I" || en == u"you" || en == u"we"))
      return true;
  }
  return false;
}

// The base of an English verb in the third person ("waits" wait, "goes" go).
std::u16string baseOfThirdPerson(const std::u16string& verb) {
  if (verb.size() > 3 && verb.ends_with(u"ies")) return verb.substr(0, verb.size() - 3) + u"y";
  for (const std::u16string_view es : {u"oes", u"shes", u"ches", u"sses", u"xes", u"zzes"})
    if (verb.size() > es.size() && verb.ends_with(es)) return verb.substr(0, verb.size() - 2);
  if (verb.size() > 2 && verb.ends_with(u"s") && !verb.ends_with(u"ss")) return verb.substr(0, verb.size() - 1);
  return {};
}

// The present's English ("I mub zrf wait* for", "mub zrf waits for") in the
// progressive ("I mub zrf be* waiting for"); empty when it holds no plain verb. The
// verb is the word marked "*", else the word after the adverb slot in the -s form.
std::u16string progressiveEnglish(const std::u16string& en) {
  constexpr std::u16string_view kSlot = u"zrf ";
  std::size_t head = 0;
  std::size_t end = en.find(u'*');
  std::u16string verb;
  if (end != std::u16string::npos && end > 0) {
    const std::size_t blank = en.rfind(u' ', end - 1);
    head = blank == std::u16string::npos ? 0 : blank + 1;
    verb = en.substr(head, end - head);
    ++end;
  } else {
    const std::size_t slot = en.find(kSlot);
    if (slot == std::u16string::npos) return {};
    head = slot + kSlot.size();
    end = std::min(en.find(u' ', head), en.size());
    verb = baseOfThirdPerson(en.substr(head, end - head));
  }
  if (verb.empty() || verb == u"be" || verb == u"mub" || verb == u"have") return {};
  // The adverb slot goes after "be" ("The children are also coming").
  if (head >= kSlot.size() && en.compare(head - kSlot.size(), kSlot.size(), kSlot) == 0)
    return en.substr(0, head - kSlot.size()) + u"be* " + std::u16string(kSlot) + EnIngForm(verb) + en.substr(end);
  return en.substr(0, head) + u"be* " + EnIngForm(verb) + en.substr(end);
}

// Coming or going with nothing beside it but its subject and a companion, or its subject
// and "da/də" ("Mən də səninlə gedirəm." I am coming with you too; "Onlar da gəlir." They
// are coming too): the deed under way. A place, a time or any other word keeps the simple
// present.
bool onlyPronounsBeside(const ClauseView& c, int v) {
  bool subject = false;
  bool companion = false;
  for (int i = 1; i <= c.n(); ++i) {
    if (i == v) continue;
    const std::string& codes = c.codes(i);
    // A noun or a name of its own in the nominative is the subject too ("Uşaqlar da
    // bizimlə gəlir." The children are coming with us too).
    if (codes == k::kNounClass || codes == std::string(k::kNounClass) + std::string(k::kPlural)) {
      subject = true;
      continue;
    }
    if (classOf(codes) != k::kPronounClass) return false;
    if (codes == k::kPronounClass || codes == std::string(k::kPronounClass) + std::string(k::kPlural)) {
      subject = true;
      continue;
    }
    if (kit::lastCode(codes) != k::kWith050) return false;
    companion = true;
  }
  // A subject alone says it as a fact ("O gəlir." He comes); with "da/də" or a
  // companion it is the deed under way.
  return companion || (subject && State.TrailingWord == u"too");
}

// Going along with the speaker or the hearer is coming in English ("Mən səninlə
// gedirəm." I am coming with you; "Sən də bizimlə gedirsən?" Are you coming with us
// too?); with anyone else it stays going.
void goingAlongIsComing(ClauseView& c, int v) {
  static constexpr std::u16string_view kGo = u"go*";
  const std::size_t go = c.en(v).find(kGo);
  if (go == std::u16string::npos) return;
  for (int i = 1; i <= c.n(); ++i) {
    if (i == v || classOf(c.codes(i)) != k::kPronounClass || kit::lastCode(c.codes(i)) != k::kWith050) continue;
    const std::u16string& with = c.en(i);
    if (with == u"with you" || with == u"with us" || with == u"with me") {
      std::u16string en = c.en(v);
      en.replace(go, kGo.size(), u"come*");
      c.setEn(v, en);
      return;
    }
  }
}

}  // namespace

void ongoingPresent(ClauseView& c) {
  const bool question = IsQuestionEnd(State.SentenceEnd);
  bool habitRead = false;
  bool habit = false;
  for (int v = 1; v <= c.n(); ++v) {
    const std::string& codes = c.codes(v);
    if (classOf(codes) != k::kVerbClass || !presentWithPerson(codes)) continue;
    const bool posture = postureState(c, v);
    if (!posture && !writtenPresent(c, v)) continue;
    const std::string stem = AzEnLowerCase(c.stem(v));
    // A word of the moment, or "this" before the object, names the one deed going on
    // ("Bu məktubu anam üçün yazıram." I am writing this letter for my mother).
    bool now = false;
    for (int i = 1; i <= c.n(); ++i) {
      now = now || lists::NowWords.has(AzEnLowerCase(c.word(i))) ||
            (c.codes(i) == k::kAdverbClass && c.en(i) == kRightNow);
      now = now || (i < v && classOf(c.codes(i)) == k::kNounClass && kit::hasSuffixCodes(c.codes(i)) &&
                    kit::lastCode(c.codes(i)) == k::kCase074 &&
                    (c.en(i).starts_with(u"this ") || c.en(i).starts_with(u"these ")));
    }
    const bool dynamic = !lists::StateVerbStems.has(stem);
    int still = 0;
    for (int i = 1; i < v && !codes.starts_with(k::kNegatedPresentVerb); ++i)
      if (lists::StillWord.has(AzEnLowerCase(c.word(i))) && !c.commaAfter(i)) still = i;
    // A phrase read as one word ("qar yağ" snow) goes on as its verb does ("Qar yağır."
    // It is snowing).
    const std::size_t phraseBlank = stem.rfind(' ');
    const std::string verbStem = phraseBlank == std::string::npos ? stem : stem.substr(phraseBlank + 1);
    const bool ongoing = posture || lists::OngoingPresentStems.has(verbStem) ||
                         (dynamic && (now || still > 0 || plannedTime(c) || orderBeside(c, v))) ||
                         (dynamic && question && secondPerson(codes) && asksAboutNow(c, v) &&
                          asksWhatGoesOn(c, v)) ||
                         // Coming or going said alone is under way ("Gəlirəm!" I am coming!;
                         // "Gedirik." We are going), asked with "who" too ("Kim gəlir?").
                         (lists::ComingGoingStems.has(stem) &&
                          (c.n() == 1 || onlyPronounsBeside(c, v) ||
                           (question && v == 2 && c.n() == 2 && lists::WhoWord.has(AzEnLowerCase(c.word(1)))))) ||
                         (lists::ComingGoingStems.has(stem) && question && secondPerson(codes) &&
                          asksAboutNow(c, v));
    // A question word joined to the verb ("nə edirsən") leaves the pronoun apart: with a
    // word of the moment it asks what goes on ("Sən indi nə edirsən?" What are you doing
    // now?); without one it keeps the simple present ("Sən nə edirsən?" What do you do?).
    if (!ongoing || (!holdsItsPronoun(codes, c.en(v)) && !(now && pronounWritten(c, v)))) continue;
    if (!habitRead) {
      habit = sentenceTellsAHabit();
      habitRead = true;
    }
    if (habit) return;
    if (lists::ComingGoingStems.has(stem)) goingAlongIsComing(c, v);
    std::u16string english = progressiveEnglish(c.en(v));
    if (english.empty()) continue;
    if (still > 0 && english.find(u"be* ") != std::u16string::npos) {
      english.insert(english.find(u"be* ") + 4, u"still ");
      c.setEn(still, {});
    }
    // A statement of the third person says "is"/"are" itself: the subject rules give
    // "be*" its person only after a pronoun ("Sürücü gözləyir." The driver is waiting).
    // A question of the singular takes the "bes" of "be afraid" (Who is waiting?).
    const bool singular = codes == k::kPlainPresentVerb;
    if (singular || (!question && codes == std::string(k::kPlainPresentVerb) + std::string(k::kPlural))) {
      const std::size_t be = english.find(u"be* ");
      c.setEn(v, english.substr(0, be) + (!singular ? u"are " : question ? u"bes " : u"is ") + english.substr(be + 4));
    } else {
      c.setEn(v, english);
    }
  }
}

void stateReachedIsTheState(ClauseView& c) {
  for (int v = 1; v <= c.n(); ++v) {
    const std::string& codes = c.codes(v);
    if (classOf(codes) != k::kVerbClass || !lists::StateReachedStems.has(AzEnLowerCase(c.stem(v))) ||
        codes.find(k::kPerfect) == std::string::npos)
      continue;
    const bool past = codes.find(std::string(k::kPerfect) + std::string(k::kSimplePast)) != std::string::npos;
    const std::string_view person = kit::lastCode(codes);
    const bool plural = person == k::kPersonYou || person == k::kPersonWe || person == k::kPersonYouPlural ||
                        person == k::kPlural;
    const std::u16string be = past ? (plural ? u"were" : u"was")
                                   : (person == k::kPersonI ? u"am" : plural ? u"are" : u"is");
    std::u16string en = c.en(v);
    bool done = false;
    for (const std::u16string_view have : {u"have ", u"has ", u"had "}) {
      for (const std::u16string_view rest : {u"zrf got ", u"not zrf got "}) {
        const std::u16string form = std::u16string(have) + std::u16string(rest);
        const std::size_t at = en.find(form);
        if (at == std::u16string::npos || done) continue;
        const bool negated = rest.starts_with(u"not");
        en.replace(at, form.size(), be + (negated ? u" not zrf " : u" zrf "));
        done = true;
      }
    }
    if (done) c.setEn(v, en);
  }
}

void deadlineLimits(ClauseView& c) {
  constexpr std::u16string_view kUntil = u"until ";
  for (int i = 1; i < c.n(); ++i) {
    const std::string word = AzEnLowerCase(c.word(i));
    const std::size_t blank = word.rfind(' ');
    if (!c.en(i).starts_with(kUntil) || blank == std::string::npos || !lists::LimitWords.has(word.substr(blank + 1)))
      continue;
    bool object = false;
    for (int v = 1; v <= c.n(); ++v) {
      const std::string& codes = c.codes(v);
      if (classOf(codes) == k::kNounClass && kit::hasSuffixCodes(codes) && kit::lastCode(codes) == k::kCase074)
        object = true;
      if (v <= i || classOf(codes) != k::kVerbClass || c.commaAfter(v - 1)) continue;
      const std::string stem = AzEnLowerCase(c.stem(v));
      if (lists::FinishingStems.has(stem) || (object && lists::FinishingWithObjectStems.has(stem)))
        c.setEn(i, u"by " + c.en(i).substr(kUntil.size()));
      break;
    }
  }
}

// A verb of saying whose hearer stands in the dative is "tell" ("Mən ona hər şeyi
// danışdım." I told him everything, "Atam bizə nağılı danışdı." My father told us the
// tale, "Ona bu xəbəri kim dedi?" Who told him this news?): the word list files that
// reading under the key of a pronoun in the dative, which the context pass finds only
// when the pronoun stands right before the verb. The hearer is a personal pronoun or a noun
// of a person in the dative anywhere before the verb in its comma piece.
void tellingAHearer(ClauseView& c) {
  for (int v = 2; v <= c.n(); ++v) {
    if (classOf(c.codes(v)) != k::kVerbClass) continue;
    const std::string stem = AzEnLowerCase(c.stem(v));
    if (!lists::TellingVerbStems.has(stem)) continue;
    bool hearer = false;
    for (int i = v - 1; i >= 1 && !c.commaAfter(i); --i) {
      const std::string& codes = c.codes(i);
      if (codes.size() < 6 || kit::lastCode(codes) != k::kCase003) continue;
      const std::string_view cls = classOf(codes);
      if ((cls == k::kPronounClass && !kit::inList(words::kQuestionPronounStems.view(), AzEnLowerCase(c.stem(i)))) ||
          (cls == k::kNounClass && kit::namesAPerson(c, i)))
        hearer = true;
    }
    if (hearer) kit::readHomonym(c, v, std::string(k::kDativePronoun) + " " + stem, kit::MarkAfterReading::Clear, true);
  }
}

}  // namespace azen::passes

namespace azen::passes {

namespace {

// The present and perfect of the third person singular, which English says apart for
// a plural subject ("comes", "does not", "has").
constexpr std::string_view kSingularThirdPersonForms[] = {k::kPlainPresentVerb, k::kNegatedPresentVerb, k::kVerbWith061,
                                                          k::kVerb037061, k::kPlainAoristVerb};

bool isNominativeNoun(const ClauseView& c, int i) {
  return c.codes(i) == k::kNounClass || c.codes(i) == k::kPluralNoun;
}

// A noun with a possessive and no case after it ("dostlarım" my friends, "bacın" your
// sister): a subject as the bare noun is. Plural when the "004" is in it.
bool isOwnedNominativeNoun(const ClauseView& c, int i) {
  const std::string& codes = c.codes(i);
  if (classOf(codes) != k::kNounClass || codes.size() < 6) return false;
  std::string_view tail = kit::tailAfter(codes, 3);
  if (tail.starts_with(k::kPlural)) tail.remove_prefix(k::kPlural.size());
  return tail.size() == 3 && kit::inList(k::kOwnedNounCodes, tail);
}

// A noun counted by a number above one ("iki qız" two girls, "beş tələbə", "iki milyon
// adam"): Azerbaijani keeps the noun singular, English the plural and the plural verb.
// Right before a verb that takes an object it is that object ("İki kitab oxuyur." He
// reads two books) unless it names persons.
bool countedSubject(const ClauseView& c, int i, int v) {
  int n = i - 1;
  while (n > 1 && c.codes(n) == k::kAttributeClass && c.punct(n).empty()) --n;
  if (c.codes(n) != k::kNumberClass || !c.punct(n).empty()) return false;
  const std::string w = AzEnLowerCase(c.word(n));
  const std::string first = w.substr(0, w.find(' '));
  if (lists::OneWord.has(first) || first == "1") return false;
  if (!AzEnIsNumber(first) && !lists::UnitNumberWords.has(first) && !lists::TenNumberWords.has(first) &&
      !lists::PowerNumberWords.has(first) && !lists::HundredWord.has(first))
    return false;
  std::string stem = AzEnLowerCase(c.stem(v));
  std::replace(stem.begin(), stem.end(), ' ', '_');
  const bool takesObject = c.flag(v, k::kObjectFlagDigit) == '1' && !lists::VerbsAlsoWithoutObject.has(stem);
  return i + 1 < v || !takesObject || kit::namesAPerson(c, i);
}

}  // namespace

// Azerbaijani may leave the plural off the verb of a plural subject ("Uşaqlar gəlir");
// English agrees: the verb that closes the clause takes the plural when its subject,
// the first caseless noun, is plural (also with its owner: "Mənim dostlarım Bakıda
// yaşayır" My friends live in Baku) or is joined to another by "və", or when the
// first pronoun is a plural one ("Onlar kitab oxuyur", "Bunlar işləyir").
void pluralSubjectAgreement(ClauseView& c) {
  const int v = c.n();
  const std::string verb = c.codes(v);
  if (std::find(std::begin(kSingularThirdPersonForms), std::end(kSingularThirdPersonForms), verb) ==
      std::end(kSingularThirdPersonForms))
    return;
  for (int i = 1; i < v; ++i) {
    if (classOf(c.codes(i)) == k::kPronounClass) {
      if (c.codes(i) == k::kPluralPronoun) c.setCodes(v, verb + std::string(k::kPlural));
      return;
    }
    const bool owned = isOwnedNominativeNoun(c, i);
    if (!isNominativeNoun(c, i) && !owned) continue;
    const bool coordinated = i + 2 < v && AzEnLowerCase(c.word(i + 1)) == words::kConjunctionAnd.view() &&
                             (isNominativeNoun(c, i + 2) || isOwnedNominativeNoun(c, i + 2));
    // Two owned nouns the pair "X da, Y da" joined into one slot ("Anam da, atam da").
    const std::string joined = " " + std::string(words::kConjunctionAnd.view()) + " ";
    const bool pair = owned && AzEnLowerCase(c.word(i)).find(joined) != std::string::npos;
    const bool plural = c.codes(i) == k::kPluralNoun || (owned && kit::hasSuffixCode(c.codes(i), k::kPlural));
    const bool counted = c.codes(i) == k::kNounClass && countedSubject(c, i, v);
    // The counted noun is the plural subject the later stages look for.
    if (counted) c.setCodes(i, k::kPluralNoun);
    if (plural || coordinated || pair || counted) c.setCodes(v, verb + std::string(k::kPlural));
    return;
  }
}

void ablativePronouns(ClauseView& c) {
  struct CaseLink {
    std::string_view code, mark;
    std::u16string_view english;
  };
  // The dative has no word of its own: a verb that names one ("bax" at) gives it.
  static constexpr CaseLink kLinks[] = {{k::kCase005, kAblativeMark, u"from"},
                                        {k::kWith050, kWithMark, u"with"},
                                        {k::kCase003, kDativeMark, u""}};
  for (int i = 1; i < c.n(); ++i) {
    const std::string& codes = c.codes(i);
    // A pronoun with no suffix ("mən") has only its class, which is the dative's digits.
    if (classOf(codes) != k::kPronounClass || !kit::hasSuffixCodes(codes)) continue;
    const CaseLink* link = nullptr;
    for (const CaseLink& l : kLinks)
      if (kit::lastCode(codes) == l.code) link = &l;
    if (link == nullptr) continue;
    const std::u16string& en = c.en(i);
    if (en.empty() || en[0] == u'-' || en.find(u"than") != std::u16string::npos) continue;
    int v = i + 1;
    while (v <= c.n() && classOf(c.codes(v)) != k::kVerbClass && !c.commaAfter(v - 1)) ++v;
    const std::u16string word = v <= c.n() && classOf(c.codes(v)) == k::kVerbClass
                                    ? CaseComplementEnglish(c.arrays().field11[v], link->mark, link->english)
                                    : std::u16string(link->english);
    if (word.empty() && link->mark == kDativeMark) continue;
    c.setEn(i, (word.empty() ? std::u16string() : word + u" ") + objectPronoun(en));
  }
}

}  // namespace azen::passes

namespace azen::passes {

namespace {

// "çox" before a verb of a state whose English is a form of "be" or "get" and an
// adjective ("sevindi" was glad, "yoruldu" got tired): "very" goes before the adjective
// ("was very glad", "would have been very glad"). Whether it went.
bool veryBeforeStateAdjective(ClauseView& c, int i, int v) {
  static constexpr std::u16string_view kStateForms[] = {u"be*", u"be", u"been", u"being", u"is", u"are",
                                                        u"was", u"were", u"was/were", u"am", u"get*", u"got",
                                                        u"get", u"gets", u"getting", u"gotten"};
  if (!lists::ManyQuantityWord.has(AzEnLowerCase(c.word(i)))) return false;
  const std::u16string english = c.en(v);
  std::size_t end = english.find_last_not_of(u' ');
  if (end == std::u16string::npos) return false;
  const std::size_t last = english.rfind(u' ', end);
  if (last == std::u16string::npos || last == 0) return false;
  const std::size_t before = english.rfind(u' ', last - 1);
  const std::size_t from = before == std::u16string::npos ? 0 : before + 1;
  const std::u16string_view form(english.data() + from, last - from);
  if (std::ranges::find(kStateForms, form) == std::end(kStateForms)) return false;
  c.setEn(v, english.substr(0, last + 1) + u"very " + english.substr(last + 1));
  c.clear(i);
  return true;
}

}  // namespace

namespace {

// "belə"/"elə" right before what it measures: an adjective or its predicate ("O belə
// yorğundur." He is so tired), a state said by a verb ("niyə belə gecikir" why he is so
// late: the state after the verb's adverb slot), a bare mass noun ("elə pul xərclədin"
// spent so much money). True when it went into that word.
bool soBeforeADegree(ClauseView& c, int i) {
  if (!lists::SoDegreeWords.has(AzEnLowerCase(c.word(i))) || c.commaAfter(i) || i >= c.n()) return false;
  const int w = i + 1;
  const std::string_view cls = classOf(c.codes(w));
  std::u16string english = c.en(w);
  if (cls == k::kAttributeClass) {
    english = u"so " + english;
  } else if (cls == k::kNounClass && c.codes(w) == k::kNounClass &&
             c.flag(w, k::kArticleFlagDigit) == k::kMassNounDigit && classOf(c.codes(w + 1)) == k::kVerbClass) {
    english = u"so much " + kit::withoutStars(english);
  } else if (cls == k::kVerbClass) {
    // The state after the verb's adverb slot, or after "be" or "get" of its base form.
    std::size_t from = std::u16string::npos;
    for (const std::u16string_view slot : {u"zrf ", u"be* ", u"get* "}) {
      const std::size_t at = english.find(slot);
      if (at == std::u16string::npos || (slot != u"zrf " && at != 0)) continue;
      from = at + slot.size();
      break;
    }
    if (from == std::u16string::npos) return false;
    const std::size_t end = std::min(english.find(u' ', from), english.size());
    const std::u16string state = english.substr(from, end - from);
    // An inflected verb carries its star; a state ("late", "tired") none.
    if (state.empty() || state.find(u'*') != std::u16string::npos || state.find(u'[') != std::u16string::npos)
      return false;
    english.insert(from, u"so ");
  } else {
    return false;
  }
  c.setEn(w, english);
  c.clear(i);
  return true;
}

}  // namespace

void degreeBeforeVerb(ClauseView& c) {
  bool cleared = false;
  for (int i = 1; i < c.n(); ++i) cleared = soBeforeADegree(c, i) || cleared;
  // After a pronoun's ablative (with "daha" or without) the degree word compares:
  // "ondan (daha) çox işləyirik" we work more than him.
  const auto compared = [&](int k) {
    return k >= 1 && classOf(c.codes(k)) == k::kPronounClass && kit::hasSuffixCodes(c.codes(k)) &&
           kit::lastCode(c.codes(k)) == k::kCase005 && !c.commaAfter(k);
  };
  for (int i = 1; i < c.n(); ++i) {
    if (c.commaAfter(i)) continue;
    // "bir az" right before a bare mass noun that a verb follows is "some" of it ("Bir
    // az meyvə al." Buy some fruit; "bir az çörək aldım" I bought some bread).
    if (lists::LittleWords.has(AzEnLowerCase(c.word(i))) && i + 1 < c.n() && c.codes(i + 1) == k::kNounClass &&
        !c.commaAfter(i + 1) && c.flag(i + 1, k::kArticleFlagDigit) == k::kMassNounDigit &&
        classOf(c.codes(i + 2)) == k::kVerbClass) {
      c.setEn(i + 1, u"some " + kit::withoutStars(c.en(i + 1)));
      c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
      c.clear(i);
      cleared = true;
      continue;
    }
    if (lists::ManyQuantityWord.has(AzEnLowerCase(c.word(i))) &&
        (compared(i - 1) || (i > 2 && lists::ComparisonWords.has(AzEnLowerCase(c.word(i - 1))) && compared(i - 2))))
      continue;
    if (classOf(c.codes(i + 1)) == k::kVerbClass && veryBeforeStateAdjective(c, i, i + 1)) {
      cleared = true;
      continue;
    }
    // The weather's "it" between them ("çox yağış yağdı" it rained a lot).
    int v = i + 1;
    if (v < c.n() && classOf(c.codes(v)) == k::kPronounClass && c.en(v) == u"it" && !c.commaAfter(v)) ++v;
    // A verb of a state keeps "very" for its adjective ("çox yoruldu" got very tired).
    if (classOf(c.codes(v)) != k::kVerbClass || c.en(v).starts_with(u"be* ") || c.en(v).starts_with(u"get* "))
      continue;
    const std::string w = AzEnLowerCase(c.word(i));
    std::u16string english;
    if (lists::ManyQuantityWord.has(w)) {
      // Working much is working hard ("çox çalışdım" I worked hard).
      // Waiting, staying and living much is doing it long ("Səni çox gözlədik." We
      // waited for you for a long time).
      english = lists::FondnessVerbs.has(AzEnLowerCase(c.stem(v))) ? u"very much"
                : lists::DurationVerbs.has(AzEnLowerCase(c.stem(v)))  ? u"for a long time"
                : c.en(v) == u"work*"                                ? u"hard"
                                                                     : u"a lot";
    } else if (lists::LittleWords.has(w)) {
      english = u"a little";
      // A bare noun before it is what there is a little of ("ingiliscə bir az danışır"
      // speaks a little English).
      if (i > 1 && c.codes(i - 1) == k::kNounClass && !c.commaAfter(i - 1)) {
        c.setEn(i - 1, english + u" " + c.en(i - 1));
        c.clear(i);
        cleared = true;
        continue;
      }
    } else {
      continue;
    }
    // A verb phrase whose English keeps its noun ("səs sal" make noise): "a lot of" the
    // noun ("çox səs salır" makes a lot of noise).
    if (english == u"a lot" && c.word(v).find(' ') != std::string::npos) {
      static constexpr std::u16string_view kParticles[] = {u"for", u"up", u"out", u"on", u"off", u"in",
                                                           u"at", u"to", u"down", u"back", u"away", u"over",
                                                           u"after", u"about", u"into", u"with"};
      const std::u16string en = c.en(v);
      const std::size_t end = en.find_last_not_of(u' ');
      const std::size_t star = en.rfind(u"* ", end);
      const std::u16string noun = star == std::u16string::npos ? std::u16string() : en.substr(star + 2, end - star - 1);
      if (!noun.empty() && noun.find_first_of(u" *") == std::u16string::npos &&
          std::ranges::find(kParticles, noun) == std::end(kParticles)) {
        c.setEn(v, en.substr(0, star + 2) + u"a lot of " + en.substr(star + 2));
        c.clear(i);
        cleared = true;
        continue;
      }
    }
    // Without an object before it, the degree goes with the verb, before the adverbs
    // of time the clause puts last ("It rained a lot yesterday").
    const std::string_view before = i > 1 ? classOf(c.codes(i - 1)) : k::kAdverbClass;
    const bool object = before == k::kNounClass || before == k::kVerbClass ||
                        (before == k::kPronounClass && kit::hasSuffixCodes(c.codes(i - 1)) &&
                         kit::tailAfter(c.codes(i - 1), 3) != k::kPlural);
    if (!object && c.en(v).find(u'*') != std::u16string::npos) {
      c.setEn(v, c.en(v) + u" " + english);
      c.clear(i);
      cleared = true;
      continue;
    }
    c.setEn(i, english);
    c.setCodes(i, k::kAdverbClass);
    c.clearMark(i);
  }
  if (cleared) c.compact();
}

namespace {

// An adverbial that names the day, the week or the year the clause is about.
bool pointInTime(const std::u16string& english) {
  static constexpr std::u16string_view kWords[] = {u"yesterday",      u"today",    u"tomorrow",
                                                    u"tonight",        u"at night", u"in the morning",
                                                    u"in the evening", u"in the afternoon"};
  static constexpr std::u16string_view kLeads[] = {u"last ", u"next ", u"this ", u"every "};
  for (const std::u16string_view w : kWords)
    if (english == w) return true;
  for (const std::u16string_view l : kLeads)
    if (english.starts_with(l)) return true;
  return false;
}

}  // namespace

void adverbBetweenTimeAndVerb(ClauseView& c) {
  bool cleared = false;
  for (int i = 2; i < c.n(); ++i) {
    const int v = i + 1;
    if (c.commaAfter(i - 1) || c.commaAfter(i) || c.codes(i) != k::kAdverbClass ||
        c.codes(i - 1) != k::kAdverbClass || !pointInTime(c.en(i - 1)) || pointInTime(c.en(i)) ||
        c.flag(i, k::kFrontAdverbFlagDigit) == k::kFrontAdverbMark || classOf(c.codes(v)) != k::kVerbClass ||
        c.en(v).find(u'*') == std::u16string::npos)
      continue;
    c.setEn(v, c.en(v) + u" " + c.en(i));
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
}

}  // namespace azen::passes

namespace azen::passes {

namespace {

// "Bilet neçə idi?" How much was the ticket?: "neçə" (and "nə qədər", which the phrase
// rules read as it) as the nominal predicate after its subject asks the price or the
// amount, as "nə qədərdir" does. The hour and the age keep their own questions.
void howMuchPredicate(ClauseView& c) {
  const int p = c.n();
  if (p < 2 || c.codes(p).rfind(std::string(k::kPronounClass) + std::string(k::kPredicateForm), 0) != 0 ||
      !lists::HowManyWord.has(AzEnLowerCase(c.stem(p))) || c.commaAfter(p - 1))
    return;
  const std::string before = AzEnLowerCase(c.stem(p - 1));
  if (lists::HourWord.has(before) || lists::AgeStem.has(before)) return;
  c.setEn(p, u"how much");
  c.clearMark(p);
}

}  // namespace

void countedQuestionWords(ClauseView& c) {
  bool cleared = false;
  for (int i = 1; i < c.n(); ++i) {
    if (c.commaAfter(i)) continue;
    const std::string w = AzEnLowerCase(c.word(i));
    if (classOf(c.codes(i)) == k::kAdverbClass && lists::SinceWhenWords.has(vrn::ReplaceAll(w, " ", "_")) &&
        classOf(c.codes(c.n())) == k::kVerbClass && kit::hasSuffixCode(c.codes(c.n()), k::kPerfect)) {
      // "nə vaxtdan (bəri)" how long: the question word, with the perfect the text
      // rewrites gave a present verb after it.
      c.setEn(i, u"how long");
      c.setCodes(i, k::kNounClass);
      continue;
    }
    const std::string next = AzEnLowerCase(c.word(i + 1));
    if (lists::HourWord.has(w) && lists::HowManyLocative.has(next)) {
      // "saat neçədə" at what time: the question word of the clause.
      c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
      c.setEn(i + 1, u"what time");
      c.setCodes(i + 1, k::kAdverbClass);
      c.clearMark(i + 1);
      c.clear(i);
      cleared = true;
      continue;
    }
    if (lists::WhatWord.has(w) && lists::ApproxWord.has(AzEnLowerCase(c.stem(i + 1))) &&
        classOf(c.codes(i + 1)) == k::kPostpositionClass && kit::hasSuffixCodes(c.codes(i + 1))) {
      // "nə qədərdir" how much is: the question word of a nominal predicate, as "nədir".
      c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
      c.setEn(i + 1, u"how much");
      c.setCodes(i + 1, std::string(k::kPronounClass) + std::string(kit::tailAfter(c.codes(i + 1), 3)));
      c.clearMark(i + 1);
      c.clear(i);
      cleared = true;
      continue;
    }
    if (!lists::HowManyWord.has(w) || c.codes(i + 1) != k::kNounClass) continue;
    // "neçə il" how many years: the question word with its counted noun, which takes
    // no article.
    c.setEn(i + 1, u"how many " + nounPlural(c, i + 1));
    c.setWord(i + 1, c.word(i) + " " + c.word(i + 1));
    c.clearMark(i + 1);
    c.clear(i);
    cleared = true;
  }
  if (cleared) c.compact();
  howMuchPredicate(c);
}

}  // namespace azen::passes

namespace azen::passes {

namespace {

namespace k = codes;
using kit::classOf;

// A bare noun that names the doer of its verb itself: a person, a name, an animal, a
// time word.
bool namesItsDoer(const ClauseView& c, int i) {
  const std::string w = AzEnLowerCase(c.word(i));
  return kit::namesAPerson(c, i) || kit::isNameWord(c, i) || c.flag(i, k::kTimeNounFlagDigit) == '1' ||
         lists::AnimalNouns.has(w) || lists::TimeOfDayNouns.has(w);
}

// A finite active verb of the third person singular: a tense (no order), no passive,
// no person ending.
bool thirdPersonSingular(std::string_view verb) {
  if (kit::hasSuffixCode(verb, k::kPlural) || kit::hasSuffixCode(verb, k::kPassive)) return false;
  if (std::none_of(std::begin(k::kFiniteTenses), std::end(k::kFiniteTenses),
                   [&](std::string_view tense) { return kit::hasSuffixCode(verb, tense); }))
    return false;
  for (const std::string_view ending : k::kNonThirdPersonEndings)
    if (kit::hasSuffixCode(verb, ending)) return false;
  return true;
}

}  // namespace

// The verb a bare noun before it may be the object of: the last slot, or the first of two
// verbs joined by "və" whose second ends the clause with no subject of its own between
// them ("Kitab aldı və getdi." He bought a book and went).
int impliedSubjectVerbSlot(const ClauseView& c) {
  const int n = c.n();
  for (int v = 2; v < n; ++v) {
    if (classOf(c.codes(v)) != k::kVerbClass) continue;
    if (AzEnLowerCase(c.word(v + 1)) != words::kConjunctionAnd.view() || !c.punct(v).empty() ||
        classOf(c.codes(n)) != k::kVerbClass || !thirdPersonSingular(c.codes(n)))
      return -1;
    for (int j = v + 2; j < n; ++j)
      if (classOf(c.codes(j)) == k::kVerbClass || c.codes(j) == k::kPronounClass || namesItsDoer(c, j))
        return -1;
    return v;
  }
  return n;
}

namespace {

// The doer the verb's ending names goes into slot 1 as "he" or "they"; "o" takes the
// comma that keeps it from pointing at the noun after it ("that book").
void insertImpliedSubject(ClauseView& c, bool plural) {
  if (!insertWordSlot(c.arrays(), 1)) return;
  const std::string_view pronoun = plural ? words::kThirdPersonPluralPronoun.view() : words::kThirdPersonPronoun.view();
  c.setWord(1, pronoun);
  c.setStem(1, pronoun);
  c.setCodes(1, plural ? std::string(k::kPronounClass) + std::string(k::kPlural) : std::string(k::kPronounClass));
  c.setEn(1, plural ? u"they" : u"he");
  c.setPunct(1, plural ? "" : ",");
  c.setFlags(1, c.flags(2));
}

// A bare noun opening the clause right before an infinitive is the infinitive's object,
// and the doer is the one the verb's ending names ("Kitab almaq üçün gəldi." He came to
// buy a book; "Kitab oxumaq istəyirlər." They want to read a book).
bool impliedSubjectBeforeInfinitiveObject(ClauseView& c) {
  const int n = c.n();
  if (n < 3 || classOf(c.codes(n)) != k::kVerbClass) return false;
  const std::string& verb = c.codes(n);
  const bool plural = kit::hasSuffixCode(verb, k::kPlural);
  std::string singular = verb;
  if (plural) singular = vrn::ReplaceAll(singular, k::kPlural, "");
  if (kit::hasSuffixCode(verb, k::kPassive) || !thirdPersonSingular(singular)) return false;
  int i = 1;
  while (i < n && kit::inList(k::kAdverbClasses, c.codes(i)) && c.punct(i).empty()) ++i;
  if (i + 1 >= n || c.codes(i) != k::kNounClass || !c.punct(i).empty() || namesItsDoer(c, i) ||
      !c.codes(i + 1).starts_with(k::kVerbNoun036) || !c.punct(i + 1).empty())
    return false;
  for (int j = i + 2; j < n; ++j) {
    const std::string_view cls = classOf(c.codes(j));
    if (cls == k::kVerbClass && !c.codes(j).starts_with(k::kVerbNoun036)) return false;
    if ((cls == k::kPronounClass || cls == k::kNounClass) && !kit::hasSuffixCodes(c.codes(j))) return false;
  }
  insertImpliedSubject(c, plural);
  if (i == 1) c.setWord(2, AzEnLowerCase(c.word(2)));
  return true;
}

}  // namespace

void impliedSubjectBeforeObject(ClauseView& c) {
  if (impliedSubjectBeforeInfinitiveObject(c)) return;
  const int v = impliedSubjectVerbSlot(c);
  const int i = v - 1;
  if (i < 1 || classOf(c.codes(v)) != k::kVerbClass || c.flag(v, k::kObjectFlagDigit) != '1' ||
      !thirdPersonSingular(c.codes(v)) || c.codes(i) != k::kNounClass || !c.punct(i).empty() ||
      namesItsDoer(c, i))
    return;
  std::string stem = AzEnLowerCase(c.stem(v));
  std::replace(stem.begin(), stem.end(), ' ', '_');
  if (lists::VerbsAlsoWithoutObject.has(stem)) return;
  // "o" alone before the noun is the doer, not "that": "O məktub yazır." He writes a letter.
  if (i == 2 && c.codes(1) == k::kPronounClass && c.punct(1).empty() &&
      AzEnLowerCase(c.word(1)) == words::kThirdPersonPronoun.view()) {
    c.setEn(1, u"he");
    c.setPunct(1, ",");
    return;
  }
  for (int j = 1; j < i; ++j)
    if (!kit::inList(k::kAdverbClasses, c.codes(j)) || !c.punct(j).empty()) return;
  if (!insertWordSlot(c.arrays(), 1)) return;
  c.setWord(1, words::kThirdPersonPronoun.view());
  c.setStem(1, words::kThirdPersonPronoun.view());
  c.setCodes(1, k::kPronounClass);
  c.setEn(1, u"he");
  c.setPunct(1, ",");
  c.setFlags(1, c.flags(2));
  // The noun no longer opens the sentence: its capital is no name's.
  if (i == 1) c.setWord(2, AzEnLowerCase(c.word(2)));
}

// A converb said twice with its hyphen ("gülə-gülə", "qaça-qaça", "ağlaya-ağlaya") tells
// how the deed is done, as an English -ing after the verb and its complements: "Günay
// gülə-gülə otağa girdi." Gunay entered the room laughing. The word becomes an adverb
// of manner with the -ing of its verb.
void reduplicatedConverbs(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    const std::string word = vrn::azToUtf8(AzEnLowerCase(c.word(i)));
    const std::size_t dash = word.find('-');
    if (dash == std::string::npos || dash == 0 || word.substr(0, dash) != word.substr(dash + 1)) continue;
    std::string half = word.substr(0, dash);
    if (!half.ends_with("a") && !half.ends_with("ə")) continue;
    half.resize(half.size() - (half.ends_with("a") ? 1 : std::string_view("ə").size()));
    // After a vowel the converb's "y" is the ending's ("ağlaya").
    if (half.ends_with("y") && half.size() > 1) {
      const std::string before = half.substr(0, half.size() - 1);
      for (const char* v : {"a", "ı", "o", "u", "e", "ə", "i", "ö", "ü"})
        if (before.ends_with(v)) {
          half = before;
          break;
        }
    }
    if (half.empty()) continue;
    TSoz verb;
    AnalyseWord(vrn::azFromUtf8(half), verb);
    if (verb.codes != codes::kVerbClass || verb.english.empty()) continue;
    std::u16string english = verb.english;
    english.erase(std::remove(english.begin(), english.end(), u'*'), english.end());
    const std::size_t blank = english.find(u' ');
    const std::u16string head = english.substr(0, blank);
    const std::u16string rest = blank == std::u16string::npos ? std::u16string() : english.substr(blank);
    c.setEn(i, EnIngForm(head) + rest);
    c.setCodes(i, codes::kAdverbClass);
    c.setSuffixCodes(i, {});
    c.setFlags(i, std::string(codes::kUnknownWordFlags.size(), '0'));
  }
}

// An -araq converb of a verb without an object, right after the subject (or opening the
// clause), tells how the deed after its complements is done, as the doubled converb
// does: "Qız gülərək otağa girdi." The girl entered the room laughing; "Uşaq ağlayaraq
// evə qaçdı." The child ran home crying. Its English -ing goes after the verb's
// complements as an adverb of manner.
void mannerConverbs(ClauseView& c) {
  const int n = c.n();
  if (n < 3 || classOf(c.codes(n)) != codes::kVerbClass || !kit::hasSuffixCodes(c.codes(n))) return;
  for (int i = 1; i + 1 < n; ++i) {
    if (c.codes(i) != codes::kVerbIngConverb || c.commaAfter(i) || c.word(i).find(' ') != std::string::npos)
      continue;
    // A verb that may take an object takes the bare noun before it ("Kitab oxuyaraq
    // yatdım." I slept reading a book); after a person or a pronoun it has none.
    if (c.flag(i, codes::kObjectFlagDigit) == '1' &&
        (i == 1 || !(kit::namesAPerson(c, i - 1) || c.codes(i - 1) == codes::kPronounClass)))
      continue;
    if (i > 1) {
      const std::string& before = c.codes(i - 1);
      const std::string_view cls = classOf(before);
      const bool subject = (cls == codes::kNounClass || cls == codes::kPronounClass) &&
                           (!kit::hasSuffixCodes(before) || kit::tailAfter(before, 3) == codes::kPlural);
      if (!subject && before != codes::kAdverbClass && !c.commaAfter(i - 1)) continue;
    }
    std::u16string english = kit::withoutStars(c.en(i));
    const std::size_t from = english.find_first_not_of(u' ');
    const std::size_t to = english.find_last_not_of(u' ');
    if (from == std::u16string::npos) continue;
    english = english.substr(from, to - from + 1);
    const std::size_t blank = english.find(u' ');
    const std::u16string head = english.substr(0, blank);
    if (!head.ends_with(u"ing"))
      english = EnIngForm(head) + (blank == std::u16string::npos ? std::u16string() : english.substr(blank));
    c.setEn(i, english);
    c.setCodes(i, codes::kAdverbClass);
    c.setSuffixCodes(i, {});
    c.setFlags(i, std::string(codes::kUnknownWordFlags.size(), '0'));
  }
}

}  // namespace azen::passes
