/*
 * Recognises, from the code strings and words in the sentence arrays, a verb form that heads a
 * clause of time, and decides whether that clause has a subject of its own. The tests on one code
 * string (the verb's tail after its class and negation, the -dıq participle with its owner and
 * case) feed IsTimeRelationVerb, IsWhenParticiple and ParticipleOwner, and TimeRelationConjunction
 * maps the word after the verb to its English conjunction. ClosesClauseOfTime ties them together.
 * It needs the relation word right after the verb, then takes the participle's owner as the
 * subject, or else scans back for a word that CanBeClauseSubject or IsBareNounSubject accepts.
 */
#include "azen/driver/ClausesOfTime.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnCumleniBol.h"
#include "azen/driver/unAzEnProcs.h"

#include <algorithm>
#include <string>

namespace {

namespace codes = azen::codes;
namespace words = azen::words;

// The code string after its class and the negation, when it is a verb's; else none.
bool verbTail(std::string_view codeString, std::string_view& tail) {
  // Without the verb class the word is no verb form, and `tail` is left as it was.
  if (!codeString.starts_with(codes::kVerbClass)) return false;
  tail = codeString.substr(codes::kVerbClass.size());
  // At most one leading negation code is dropped, so the tests that follow compare only the form's
  // own codes.
  if (tail.starts_with(codes::kCode037)) tail.remove_prefix(codes::kCode037.size());
  return true;
}

// The owner's person after the participle, also after its plural ("getdiklərindən").
bool isParticipleOwner(std::string_view code) {
  // The plural is dropped only when something follows it, so a code that is only the plural is
  // compared as it stands.
  if (code.starts_with(codes::kPlural) && code.size() > codes::kPlural.size()) code.remove_prefix(codes::kPlural.size());
  for (const codes::ParticiplePerson& p : codes::kParticiplePersons)
    if (code == p.code) return true;
  return false;
}

// The tail is the participle -dıq, its owner's person (or none) and `caseCode`; the
// person comes back in `owner`.
bool diqParticipleIn(std::string_view tail, std::string_view caseCode, std::string_view& owner) {
  // If both codes were three bytes, a four-byte tail could start with one and end with the other;
  // the size check rejects it, since 4 < 6, where the length below would otherwise wrap around.
  if (!tail.starts_with(codes::kParticipleDiq) || !tail.ends_with(caseCode) ||
      tail.size() < codes::kParticipleDiq.size() + caseCode.size())
    return false;
  owner = tail.substr(codes::kParticipleDiq.size(),
                      tail.size() - codes::kParticipleDiq.size() - caseCode.size());
  // What lies between must be empty or a whole owner's person; `owner` is set even when the answer
  // is false.
  return owner.empty() || isParticipleOwner(owner);
}

bool inBlankList(std::string_view list, std::string_view word) {
  // An empty word could match between two adjacent spaces, so it is rejected first.
  if (word.empty()) return false;
  // Each occurrence is tried in turn, since an earlier hit may sit inside a longer word. A match
  // needs a space on both sides, so the list must begin and end with a space for its first and
  // last words to count.
  for (std::size_t at = list.find(word); at != std::string_view::npos; at = list.find(word, at + 1))
    if (at > 0 && list[at - 1] == ' ' && at + word.size() < list.size() && list[at + word.size()] == ' ')
      return true;
  return false;
}

bool isPersonalPronoun(std::u16string_view english) {
  for (const codes::PronounPerson& p : codes::kPronounPersons)
    if (english == p.english) return true;
  return false;
}

// A possessive ending of a noun: "my" .. "your" (plural), or the third person's.
bool isPossessive(std::string_view code) {
  if (code == codes::kCode053) return true;
  for (const codes::PossessiveDeterminer& d : codes::kPossessiveDeterminers)
    if (code == d.code) return true;
  return false;
}

}  // namespace

bool azen::IsTimeRelationVerb(std::string_view codeString) {
  std::string_view tail, owner;
  if (!verbTail(codeString, tail)) return false;
  const std::string participleAn = std::string(codes::kParticipleAn) + std::string(codes::kCase005);
  const std::string participleAnDative = std::string(codes::kParticipleAn) + std::string(codes::kCase003);
  // The comparisons are exact, so a form with any further code after its case does not count. The
  // -dıq participle counts here only with kCase005; with kCase079 it is the "when" form.
  return tail == codes::kWithoutConverb || tail == participleAn || tail == participleAnDative ||
         diqParticipleIn(tail, codes::kCase005, owner);
}

bool azen::IsWhenParticiple(std::string_view codeString) {
  std::string_view tail, owner;
  return verbTail(codeString, tail) && diqParticipleIn(tail, codes::kCase079, owner);
}

std::string_view azen::ParticipleOwner(std::string_view codeString) {
  std::string_view tail, owner;
  if (!verbTail(codeString, tail)) return {};
  // Either case of the -dıq participle gives its owner; an -(y)an form or the converb gives none,
  // even though it is a time verb.
  if (diqParticipleIn(tail, codes::kCase005, owner) || diqParticipleIn(tail, codes::kCase079, owner)) return owner;
  return {};
}

std::u16string_view azen::TimeRelationConjunction(std::string_view lowerWord) {
  if (lowerWord == words::kTimeAfterWord.view()) return u"after";
  // The before and until words are several, kept as one space-separated list; after and since are
  // single words.
  if (inBlankList(words::kTimeBeforeWords.view(), lowerWord)) return u"before";
  if (lowerWord == words::kTimeSinceWord.view()) return u"since";
  if (inBlankList(words::kTimeUntilWords.view(), lowerWord)) return u"until";
  return {};
}

bool azen::CanBeClauseSubject(std::string_view codeString, std::u16string_view english, std::string_view flags,
                              std::string_view flags2) {
  // The class is cut at the noun class's length, so the pronoun test below matches only if the
  // pronoun class is that long too.
  const std::string_view stemClass = codeString.substr(0, codes::kNounClass.size());
  std::string_view tail = codeString.substr(stemClass.size());
  if (tail.starts_with(codes::kPlural)) tail.remove_prefix(codes::kPlural.size());
  // A pronoun counts only with nothing after its class, bar a plural, and with an English that is
  // a personal pronoun.
  if (stemClass == codes::kPronounClass) return tail.empty() && isPersonalPronoun(english);
  if (stemClass != codes::kNounClass) return false;
  if (!tail.empty()) return isPossessive(tail);
  // The person digit is 1-based in flags2; a flags2 too short for it gives no mark.
  const char person = flags2.size() >= codes::kPersonFlag2Digit ? flags2[codes::kPersonFlag2Digit - 1] : '\0';
  // A name has the unknown-word flags or an English that begins with A–Z: an English "Ali" passes,
  // "book" does not.
  const bool name = flags == codes::kUnknownWordFlags || (!english.empty() && english[0] >= u'A' && english[0] <= u'Z');
  return name || person == codes::kPersonNounMark || person == codes::kFemaleNounMark;
}

bool azen::IsBareNounSubject(std::string_view nounCodes, std::string_view verbFlags, std::string_view verbStem) {
  // A verb said as often without its object ("Dərs başladı." The lesson started) takes none.
  std::string stem(verbStem);
  // Spaces become underscores for the list lookup, so a stem of several words is one entry.
  std::replace(stem.begin(), stem.end(), ' ', '_');
  // The object flag is a 1-based digit that must be '1'. A verb in the list is treated as taking
  // no object even when its flag says it does.
  const bool takesObject = verbFlags.size() >= codes::kObjectFlagDigit &&
                           verbFlags[codes::kObjectFlagDigit - 1] == '1' && !lists::VerbsAlsoWithoutObject.has(stem);
  if (takesObject || !nounCodes.starts_with(codes::kNounClass)) return false;
  const std::string_view tail = nounCodes.substr(codes::kNounClass.size());
  return tail.empty() || tail == codes::kPlural;
}

bool azen::ClosesClauseOfTime(int verb) {
  // The verb needs a word after it and no punctuation of its own, since the relation word must
  // follow it directly.
  if (verb + 1 >= SentenceWordCount || !SentencePunct[verb].empty()) return false;
  if (!IsTimeRelationVerb(SentenceCodes[verb])) return false;
  if (TimeRelationConjunction(AzEnLowerCase(SentenceWords[verb + 1])).empty()) return false;
  if (!ParticipleOwner(SentenceFullCodes[verb]).empty()) return true;
  // The subject stands before the verb in its clause: back to a comma, a joining word
  // or another verb.
  TSoz v;
  AnalyseWord(SentenceWords[verb], v);
  const std::string verbStem = AzEnLowerCase(NarrowView(v.stem));
  // A pronoun written with its comma ("O, evə getdikdən sonra") is the subject too.
  for (int k = verb - 1; k >= 1; --k) {
    const std::string& code = SentenceCodes[k];
    if (code.starts_with(codes::kVerbClass) || code.starts_with(codes::kInsertedAnd)) return false;
    TSoz r;
    AnalyseWord(SentenceWords[k], r);
    // Punctuation after a word ends the search: there only a pronoun may still be the subject.
    if (!SentencePunct[k].empty())
      return r.codes.starts_with(codes::kPronounClass) && CanBeClauseSubject(r.codes, r.english, r.flags, r.flags2);
    if (CanBeClauseSubject(r.codes, r.english, r.flags, r.flags2)) return true;
    // The bare-noun test applies only to the word right before the verb.
    if (k == verb - 1 && IsBareNounSubject(r.codes, v.flags, verbStem)) return true;
  }
  return false;
}
