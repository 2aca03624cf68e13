// Verb-form kinds: the verb-form table says for the code string of a verb which
// English form it takes and which subject template goes with it. Here: the step
// that applies a located record to one verb, coordinated verb pairs, "what" before
// a verb, the question particle and the imperative of exclamations.
#include "azen/analysis/AnalyseAzClausePasses.h"

#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/BazaUnit.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"

#include <algorithm>
#include <iterator>

namespace azen::passes {

namespace {

using kit::classOf;
using kit::lastCode;
namespace k = codes;

// The marker that keeps the verb before a modal word out of inflection.
constexpr std::string_view kModalMarker = " mdl ";

using Rewrite = codes::CodeRewrite;
// Modal phrases after inflection; "zrf" is the slot of an adverb in a verb's English.
constexpr Rewrite kModalRewrites[] = {
    {" can* ", " can "},
    {" may* ", " may "},
    {" was not zrf can ", " could not zrf "},
    {" were not zrf can ", " could not zrf "},
    {" do not zrf can ", " cannot zrf "},
    {" does not zrf can ", " cannot zrf "},
    {" did not zrf can not ", " could not zrf "},
    {" did not zrf can ", " could not zrf "},
    {" will not zrf can ", " will not zrf be able to "},
    {" shall not zrf can ", " shall not zrf be able to "},
    {" would not zrf can ", " would not zrf be able to "},
    {" should not zrf can ", " should not zrf be able to "},
    {" was zrf can ", " could zrf "},
    {" will zrf can ", " will zrf be able to "},
    {" shall zrf can ", " shall zrf be able to "},
    {" would zrf can ", " would zrf be able to "},
    {" have zrf could ", " have could zrf "},
    {" zrf can ", " can zrf "},
    {" zrf may ", " may zrf "},
    {" zrf could ", " should zrf "},
};
// The ability verb's English as the modal merge writes it, and its past after the
// adverb slot of a past template.
constexpr std::string_view kAbilityEnglish = "can* ";
constexpr std::string_view kSlotBeforeCould = " zrf could ";
constexpr std::string_view kSlotAfterCould = " could zrf ";
// The two rewrites of "be" after a negated auxiliary, each on the English with one
// more blank at its end.
constexpr Rewrite kBeRewrites[] = {
    {" do not zrf be ", " do not be zrf "},
    {" does not zrf be ", " does not be zrf "},
};

std::string inflect(std::string_view phrase, const std::string& irregular, std::string_view selector) {
  std::string out;
  InflectEnVerbWithSubject(phrase, irregular, selector, out);
  return out;
}

// The English of the verb by the kind of the current record; false: the step goes
// straight to the modal rewrites with `e` as it is.
void inflectByKind(ClauseView& c, int w, std::string& e) {
  const ClauseArrayRefs& a = c.arrays();
  const vrn::TCommonTable& azin = vrn::tblAzEnAzin;
  const std::string kind = azin.FieldValue(2);
  if (kind == "P1") {
    e = inflect(e, a.pastForms[w], "1?");
  } else if (kind == "P2") {
    e = inflect(e, a.partForms[w], "2?");
  } else if (kind == "P3") {
    // The -ing form, the dictionary's own where it gives one ("lying", "running"): left
    // uninflected, such a verb read "was lie".
    e = inflect(e, a.ingForms[w], "3");
  } else if (kind == "P4") {
    std::string out;
    EnIngPastPair(e, a.ingForms[w], a.partForms[w], out);
    e = out;
  } else if (kind == "6") {
    e = inflect(e, {}, "6");
  } else if (kind.empty()) {
    const std::string t = azin.FieldValue(1) + " ";
    const std::size_t star = e.find('*');
    const int p = star == std::string::npos ? 0 : StarredWordPos(e);
    if (star == std::string::npos || p < 2) e = t + e;
    else e.insert(std::min(e.size(), static_cast<std::size_t>(p - 1)), t);
  } else if (kind == "s") {
    if (c.codes(w) == k::kThirdPersonBaseCode && w > 1 &&
        lists::NonThirdPersonPronouns.has(Cp1251LowerCase(c.word(w - 1)))) {
      e = inflect(e, a.presForms[w], "5");
      c.setStemCodes(w, inflect(c.stemCodes(w), {}, "5"));
    } else {
      e = inflect(e, a.presForms[w], "4");
    }
  }
}

void locateOrNone(vrn::TCommonTable& table, std::string_view key) {
  if (!table.Locate(key)) table.Current = -1;
}

void formOrKind(ClauseView& c, int w) {
  std::string participle = c.arrays().partForms[w];
  while (!participle.empty() && participle.back() == ' ') participle.pop_back();
  while (!participle.empty() && participle.front() == ' ') participle.erase(0, 1);
  if (!participle.empty()) c.setEn(w, AzEnInternalToWide(c.arrays().partForms[w]));
  else ApplyVerbFormKind(c, w);
}

}  // namespace

void ApplyVerbFormKind(ClauseView& c, int w) {
  std::string e = NarrowView(c.en(w));
  c.setStemCodes(w, e);
  const bool keep = e.starts_with('*') || (c.flag(w, 7) == '1' && !c.suffixCodes(w).empty());
  if (!keep) {
    if (kit::holds(e, kModalMarker)) e = kit::removeAll(e, kModalMarker);
    else inflectByKind(c, w, e);
  }
  // The past of the ability verb is "could" ("oxuya bildik" we could read): the
  // adverb's slot goes after it, so that the rewrite of a "could" after the slot into
  // "should" leaves it.
  if (c.stemCodes(w).starts_with(kAbilityEnglish))
    e = vrn::ReplaceAll(e, kSlotBeforeCould, kSlotAfterCould);
  for (const Rewrite& r : kModalRewrites) e = vrn::ReplaceAll(e, r.from, r.to);
  for (const Rewrite& r : kBeRewrites) {
    e += ' ';
    e = vrn::ReplaceAll(e, r.from, r.to);
  }
  c.setEn(w, AzEnInternalToWide(e));
}

void verbPairs(ClauseView& c) {
  kit::untilStable(c.n() + 1, [&] {
    for (int i = 1; i <= c.n() - 1; ++i) {
      if (c.codes(i) != k::kVerbPairFirst || c.codes(i + 1) != k::kVerbPairSecond) continue;
      locateOrNone(vrn::tblAzEnAzin, c.codes(i));
      formOrKind(c, i);
      formOrKind(c, i + 1);
      c.setEn(i + 1, c.en(i) + u" and " + c.en(i + 1));
      c.setPunct(i + 1, ",");
      c.clear(i);
      c.compact();
      return true;
    }
    return false;
  });
}

void whatBeforeVerb(ClauseView& c) {
  const bool changed = kit::walk(1, c.n() - 1, [&](int i) {
    if (!lists::WhatWord.has(c.word(i)) || classOf(c.codes(i + 1)) != k::kVerbClass ||
        c.flag(i + 1, 4) != '1')
      return false;
    // A verb of the speaker or the hearer with no pronoun before it says its person
    // itself; "nə" stays the object the question asks for ("Dünən nə etdin?" What did you
    // do yesterday?).
    const std::string_view person = kit::lastCode(c.codes(i + 1));
    bool pronoun = false;
    for (int j = 1; j < i; ++j) pronoun = pronoun || classOf(c.codes(j)) == k::kPronounClass;
    if (!pronoun && kit::hasSuffixCodes(c.codes(i + 1)) &&
        (person == k::kPersonI || person == k::kPersonYou || person == k::kPersonWe ||
         person == k::kPersonYouPlural))
      return false;
    // So does the speaker's own order, which asks "what" first ("Biz nə edək?" What shall
    // we do?).
    if (kit::tailAfter(c.codes(i + 1), 3).starts_with(k::kFirstPersonOrderCode)) return false;
    c.setWord(i + 1, std::string(lists::kWhatWordPrefixText.view()) + c.word(i + 1));
    c.setEn(i + 1, u"what " + c.en(i + 1));
    c.clear(i);
    return true;
  });
  if (changed) c.compact();
}

// A question's last verb or predicate written with the question particle joined to
// it ("gəldimi", "evdədirmi", "varmı"): the particle goes, as the question mark says
// the question. The synthesis puts a question into English order by that mark ("Did
// he come?"), and the verb-form and predicate rows hold no particle. (A noun with -mı
// keeps its reading: "atamı" is "my father" in the accusative.)
void questionParticle(ClauseView& c) {
  const int w = c.n();
  if (w < 1 || !IsQuestionEnd(State.SentenceEnd)) return;
  const std::string& codes = c.codes(w);
  // "varmı": the existence word takes no possessive, so its "-mı" is the particle.
  if (classOf(codes) == k::kVarClass && c.suffixCodes(w) == k::kMyAccusativeChain) {
    c.setCodes(w, std::string(k::kVarClass));
    c.setSuffixCodes(w, "");
    return;
  }
  if (codes.size() <= 3 || lastCode(codes) != k::kCode073) return;
  if (classOf(codes) != k::kVerbClass && !kit::holds(codes, k::kPredicateForm)) return;
  c.setCodes(w, codes.substr(0, codes.size() - 3));
  const std::string& suffixes = c.suffixCodes(w);
  if (suffixes.size() >= 3 && lastCode(suffixes) == k::kCode073)
    c.setSuffixCodes(w, suffixes.substr(0, suffixes.size() - 3));
}

bool futureTimeWord(const ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i)
    if (lists::FutureTimeWords.has(AzEnLowerCase(c.word(i)))) return true;
  return false;
}

// The aorist of the speaker or the one spoken to promises or offers what will be done
// ("Sabah sənə zəng edərəm." I will call you tomorrow, "Bunu etmərəm." I will not do
// this, "Gələrsənmi?" Will you come?): its codes read as the future's, before the verb
// forms give the English. The
// third person keeps its present of habit ("O gələr." He comes), and the ability verb
// its "can" ("oxuya bilərəm" I can read).
void aoristOfSpeakerAndHearer(ClauseView& c) {
  for (int i = 1; i <= c.n(); ++i) {
    const std::string& codes = c.codes(i);
    const bool negated = codes.starts_with(k::kNegatedAoristVerb);
    if (!negated && !codes.starts_with(k::kPlainAoristVerb)) continue;
    const std::string_view person = kit::tailAfter(codes, negated ? k::kNegatedAoristVerb.size() : k::kPlainAoristVerb.size());
    // Only a person ending: the past of the aorist ("gələrdi", 016) is "would", not a
    // promise.
    if (person.size() != 3 || std::ranges::find(k::kNonThirdPersonEndings, person) == std::end(k::kNonThirdPersonEndings)) continue;
    // The ability verb, also merged with the converb before it ("oxuya bilərəm").
    const std::string word = AzEnLowerCase(c.word(i));
    if (lists::AbilityStem.has(AzEnLowerCase(c.stem(i))) ||
        word.substr(word.rfind(' ') == std::string::npos ? 0 : word.rfind(' ') + 1).starts_with(lists::AbilityStem.entry()))
      continue;
    // Asked of the one spoken to, it asks about a habit ("Qəhvə içərsən?" Do you drink
    // coffee?) unless a word of a time to come says otherwise ("Sabah gələrsənmi?").
    if ((person == k::kPersonYou || person == k::kPersonYouPlural) && IsQuestionEnd(State.SentenceEnd) &&
        !futureTimeWord(c))
      continue;
    const std::string future = std::string(negated ? k::kNegatedFutureVerb : k::kPlainFutureVerb) + std::string(person);
    c.setCodes(i, future);
    const std::string& suffixes = c.suffixCodes(i);
    const std::size_t aorist = suffixes.find(k::kAorist);
    if (aorist != std::string::npos && aorist % 3 == 0) c.setSuffixCodes(i, std::string(suffixes).replace(aorist, 3, k::kFuture018));
  }
}

void exclamationImperative(ClauseView& c) {
  const int w = c.n();
  if (w < 1 || !IsExclamationEnd(State.SentenceEnd)) return;
  const std::string codes = c.codes(w);
  if (codes.size() < 3 || lastCode(codes) != k::kCode036) return;
  c.setCodes(w, codes.substr(0, codes.size() - 3) + std::string(k::kCode037));
}

void verbFormKinds(ClauseView& c) {
  verbPairs(c);
  whatBeforeVerb(c);
  exclamationImperative(c);
}

}  // namespace azen::passes
