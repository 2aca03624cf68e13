// Verb constructions the word-form look-up cannot see on its own: the converb in -(y)a
// before the ability verb, the verb phrases of two words, the negative words that
// English says with the verb, and "o" before a verb as the pronoun.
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

namespace k = codes;
using kit::classOf;

constexpr vrn::AzForm kVowels("aıoueəiöü");
// The phrase's mark that its first word stays the object.
constexpr std::string_view kObjectKept = "o";
constexpr vrn::AzForm kConverbVowels("aə");
constexpr vrn::AzForm kBufferY("y");

bool isOneOf(char byte, std::string_view letters) {
  return letters.find(byte) != std::string_view::npos;
}

// The stems a word in -(y)a may have, the one without the buffer "y" first
// ("oxuya" oxu, "qoya" qoy, "gələ" gəl). None when the word does not end so.
std::vector<std::string> converbStems(const std::string& word) {
  std::vector<std::string> stems;
  const std::size_t n = word.size();
  if (n < 3 || !isOneOf(word[n - 1], kConverbVowels.view())) return stems;
  if (n >= 4 && word[n - 2] == kBufferY.view()[0] && isOneOf(word[n - 3], kVowels.view()))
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
constexpr std::u16string_view kSubjectSlot = u"mub ";

// `word` put into the verb group of English `e`: after the subject slot and an
// auxiliary that follows it, else in front.
std::u16string intoVerbGroup(const std::u16string& e, std::u16string_view word) {
  std::size_t at = e.find(kSubjectSlot);
  at = at == std::u16string::npos ? 0 : at + kSubjectSlot.size();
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
  if (lists::NeverWord.has(stem)) return Negative::Never;
  if (lists::NobodyWord.has(stem)) return Negative::Nobody;
  if (lists::NothingWord.has(stem)) return Negative::Nothing;
  return Negative::None;
}

// The English of a negative word where the verb keeps the negation.
void anyForm(ClauseView& c, int i, Negative kind) {
  const std::u16string e = c.en(i);
  if (kind == Negative::Never) c.setEn(i, vrn::ReplaceAll(e, std::u16string_view(u"never"), std::u16string_view(u"ever")));
  if (kind == Negative::Nobody) c.setEn(i, vrn::ReplaceAll(e, std::u16string_view(u"nobody"), std::u16string_view(u"anybody")));
}

}  // namespace

// Azerbaijani negates both the verb and the word ("heç vaxt gəlmir", "heç kim gəlmədi");
// English negates once. "never" goes into the verb group and the verb loses its
// negation (he never comes, I have never seen); "nobody" and "nothing" as the subject
// (no case, a verb of the third person) keep their English and the verb loses its
// negation; elsewhere the verb keeps it and the word is "anybody" / "anything".
// One walk: a negative word waits for the next negated verb.
void negativeWordsWithNegatedVerb(ClauseView& c) {
  int pending = 0;
  Negative kind = Negative::None;
  for (int i = 1; i <= c.n(); ++i) {
    const Negative here = negativeWord(c, i);
    if (here != Negative::None && pending != 0) {
      // English negates once: the first negative word does, the later ones take
      // their "any" form (nobody said anything, nobody ever came).
      anyForm(c, i, here);
      continue;
    }
    if (here != Negative::None) {
      pending = i;
      kind = here;
      continue;
    }
    if (pending == 0 || !isNegatedFiniteVerb(c, i)) continue;
    const bool bare = c.codes(pending) == c.stemCodes(pending) || c.suffixCodes(pending).empty();
    if (kind == Negative::Never) {
      // The word waits where it is until the verb has its English.
      dropNegation(c, i);
      c.setCodes(pending, k::kNeverInVerbGroup);
    } else if (bare && !hasSpeakerPerson(c.codes(i))) {
      // The subject (or, for "heç nə", the bare object) carries the negation.
      dropNegation(c, i);
      if (kind == Negative::Nothing)
        c.setEn(pending, vrn::ReplaceAll(c.en(pending), std::u16string_view(u"anything"), std::u16string_view(u"nothing")));
    } else {
      anyForm(c, pending, kind);
    }
    pending = 0;
    kind = Negative::None;
  }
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

// "O" straight before a verb, an adverb or a negative word has no noun to point at: it is the
// pronoun "he", as if written with the comma that marks it so ("O, tez gəlir.").
void farDemonstrativeBeforeVerb(ClauseView& c) {
  for (int i = 1; i < c.n(); ++i) {
    if (!lists::FarDemonstrative.has(c.word(i)) || !c.punct(i).empty()) continue;
    const std::string_view next = classOf(c.codes(i + 1));
    if (next == k::kVerbClass || next == k::kAdverbClass || negativeWord(c, i + 1) != Negative::None)
      c.setPunct(i, ",");
  }
}

// A verb phrase of two words ("kömək et" help, "başa düş" understand) is one verb in
// English: the verb takes the phrase's English and forms, keeps its own suffix codes,
// and the first word goes into it. A phrase marked to keep its object ("mahnı oxu"
// sing) only chooses the verb's English; the first word stays the object. Before the
// verb forms are chosen, so the tense and person apply to the phrase's English.
void verbPhrases(ClauseView& c) {
  vrn::TCommonTable& table = vrn::tblAzEnPolysemy;
  const bool changed = kit::walk(1, c.n() - 1, [&](int i) {
    const int v = i + 1;
    if (!c.markIs(i, k::kPolysemyMark) || classOf(c.codes(v)) != k::kVerbClass ||
        !table.Locate(AzEnLowerCase(c.stem(i)) + " " + AzEnLowerCase(c.stem(v))))
      return false;
    putPolysemyEnglish(c, v, table);
    c.clearMark(i);
    if (table.FieldValue(2) == kObjectKept) return false;
    c.setWord(v, c.word(i) + " " + c.word(v));
    c.setStem(v, table.FieldValue(1));
    c.clear(i);
    return true;
  });
  if (changed) c.compact();
}

}  // namespace azen::passes

namespace azen::passes {

namespace {

// The present and perfect of the third person singular, which English says apart for
// a plural subject ("comes", "does not", "has").
constexpr std::string_view kSingularThirdPersonForms[] = {k::kPlainPresentVerb, k::kNegatedPresentVerb, k::kVerbWith061,
                                                          k::kVerb037061};

bool isNominativeNoun(const ClauseView& c, int i) {
  return c.codes(i) == k::kNounClass || c.codes(i) == k::kPluralNoun;
}

}  // namespace

// Azerbaijani may leave the plural off the verb of a plural subject ("Uşaqlar gəlir");
// English agrees: the verb that closes the clause takes the plural when its subject,
// the first caseless noun, is plural or is joined to another by "və".
void pluralSubjectAgreement(ClauseView& c) {
  const int v = c.n();
  const std::string verb = c.codes(v);
  if (std::find(std::begin(kSingularThirdPersonForms), std::end(kSingularThirdPersonForms), verb) ==
      std::end(kSingularThirdPersonForms))
    return;
  for (int i = 1; i < v; ++i) {
    if (classOf(c.codes(i)) == k::kPronounClass) return;
    if (!isNominativeNoun(c, i)) continue;
    const bool coordinated = i + 2 < v && AzEnLowerCase(c.word(i + 1)) == words::kConjunctionAnd.view() &&
                             isNominativeNoun(c, i + 2);
    if (c.codes(i) == k::kPluralNoun || coordinated) c.setCodes(v, verb + std::string(k::kPlural));
    return;
  }
}

}  // namespace azen::passes
