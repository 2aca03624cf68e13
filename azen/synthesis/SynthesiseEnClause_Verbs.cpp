// The subject English needs where Azerbaijani has none: a verb of the third person
// carries its subject in its ending ("Oxuyur." He reads.; "Gəldilər." They came.).
#include "azen/analysis/AzClauseLists.h"
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/synthesis/SynthesiseEnClause_Steps.h"
#include "azen/driver/unAzEnProcs.h"
#include "azen/driver/unAzEnProseduralar.h"

namespace azen::synthesis {

namespace {

constexpr std::u16string_view kSubjectSlot = u"mub ";
// The unmarked third person: "he" for one (the engine's choice where Azerbaijani "o"
// says nothing of gender), "they" after the plural ending.
constexpr std::u16string_view kSingularSubject = u"he";
constexpr std::u16string_view kPluralSubject = u"they";
constexpr std::u16string_view kWeatherSubject = u"it";
constexpr vrn::AzForm kPluralEndingsText(" lar lər ");
constexpr lists::WordList PluralEndings{kPluralEndingsText.view(), lists::Match::EndsWith};

// A plural noun or a pronoun in the nominative is a subject the synthesis did not
// place ("Tələbələr ... yazdılar"); a bare singular noun is as often the object.
constexpr std::string_view kNominativeSubjects = azen::codes::kNominativeSubjectCodes;
constexpr vrn::AzForm kPossessiveAfterVowelText(" sı si su sü ");
constexpr lists::WordList PossessiveAfterVowel{kPossessiveAfterVowelText.view(), lists::Match::EndsWith};

// A nominal with the possessive -sı after a vowel and no case ("anası" his mother,
// "hamısı" all of them) is a subject the synthesis did not place; the code rewrites
// may have given it the accusative's code by then, but the accusative after a vowel
// is -nı.
bool possessedNominative(std::string_view codes, const std::string& form) {
  if (codes.size() != 6 || !(startsWith(codes, codes::kNounClass) || startsWith(codes, codes::kPronounClass)))
    return false;
  if (!endsWith(codes, codes::kCode053) && !endsWith(codes, codes::kCode074)) return false;
  return PossessiveAfterVowel.has(form);
}

}  // namespace

// The pronoun a verb of the third person would take, or none: the first verb whose
// English holds the subject slot says the number by its ending; a possessed nominative
// in the clause is the subject itself.
void ClauseSynthesis::noteLoneVerbSubject() {
  loneVerbSubject = {};
  // A synthesis the combination rules start for a piece of a clause (arrays of its
  // own, or inside the template's re-run) gives part of a clause, never its subject.
  if (&codes != &ClauseCodes || templateRerunActive()) return;
  std::u16string_view pronoun;
  for (int w = 1; w <= wordCount; ++w) {
    const std::string form = AzEnLowerCase(NarrowView(words[w]));
    if (possessedNominative(codes[w], form) || inList(codes[w], kNominativeSubjects)) return;
    if (!pronoun.empty() || !startsWith(codes[w], codes::kVerbClass) || !contains(en[w], kSubjectSlot))
      continue;
    // The aorist of a stem in -l ends as the plural does ("bilər" can, "olar" will be):
    // a form whose codes close on the aorist has no plural ending.
    const bool plural = PluralEndings.has(form) && !endsWith(codes[w], codes::kAorist);
    pronoun = plural ? kPluralSubject : kSingularSubject;
    if (pronoun == kSingularSubject && weatherClause(w)) pronoun = kWeatherSubject;
  }
  loneVerbSubject = pronoun;
}

// The weather has no doer: a verb of weather ("qar yağır" it snows), or "ol" after an
// adjective of weather ("Sabah isti olacaq." It will be hot tomorrow), says "it".
bool ClauseSynthesis::weatherClause(int verb) const {
  const std::string form = AzEnLowerCase(NarrowView(words[verb]));
  if (lists::WeatherVerbForms.has(form)) return true;
  if (!lists::BeVerbStart.has(form)) return false;
  for (int w = 1; w < verb; ++w)
    if (startsWith(codes[w], codes::kAttributeClass) &&
        lists::WeatherAdjectives.has(AzEnLowerCase(NarrowView(words[w]))))
      return true;
  return false;
}

// A concession that opens the clause ("Yorğun olsa da, bizə kömək etdi." Although he was
// tired, he helped us) is a clause of its own in English: the verb after its comma
// that has no subject takes the pronoun of its own ending, as a clause's first verb does.
void ClauseSynthesis::subjectAfterConcession() {
  if (&codes != &ClauseCodes || templateRerunActive()) return;
  std::size_t conjunction = std::u16string::npos;
  for (const std::u16string_view word : {u"although ", u"even if ", u"however much ", u"however hard "})
    conjunction = std::min(conjunction, englishClauseText.find(word));
  if (conjunction == std::u16string::npos) return;
  const std::size_t comma = englishClauseText.find(u',', conjunction);
  if (comma == std::u16string::npos) return;
  const std::size_t at = englishClauseText.find_first_not_of(u' ', comma + 1);
  if (at == std::u16string::npos || englishClauseText.compare(at, kSubjectSlot.size(), kSubjectSlot) != 0) return;
  // The main verb closes the sentence: its ending gives the number.
  std::string closing = NarrowView(State.AzEnSentence);
  while (!closing.empty() && std::string_view(" .!?").find(closing.back()) != std::string_view::npos)
    closing.pop_back();
  closing = AzEnLowerCase(closing.substr(closing.rfind(' ') == std::string::npos ? 0 : closing.rfind(' ') + 1));
  const std::u16string_view pronoun = PluralEndings.has(closing) ? kPluralSubject : kSingularSubject;
  englishClauseText.replace(at, kSubjectSlot.size() - 1, pronoun);
}

// Only a slot that opens the clause's English: with any word before it the subject
// was the combination rules' or the template's to place, and a word left before the
// slot is not one this step can judge.
void ClauseSynthesis::subjectOfLoneVerb() {
  subjectAfterConcession();
  if (State.ClauseAfterAnd || loneVerbSubject.empty()) return;
  std::size_t start = englishClauseText.find_first_not_of(u' ');
  // The weather's "it" also after the conjunction that opens the clause ("Əgər qar
  // yağsa" If it snows).
  if (loneVerbSubject == kWeatherSubject && start != std::u16string::npos)
    for (const std::u16string_view opener : {u"if ", u"If ", u"when ", u"When "})
      if (englishClauseText.compare(start, opener.size(), opener) == 0 &&
          englishClauseText.compare(start + opener.size(), kSubjectSlot.size(), kSubjectSlot) == 0)
        start += opener.size();
  // A contrast or a consequence that opens the clause has the verb's own subject after
  // it ("Mən onu çağırdım, amma gəlmədi." I called him, but he did not come; "Başı
  // ağrıyır, ona görə yatır." ..., so he is lying down).
  if (start != std::u16string::npos)
    for (const std::u16string_view opener : {u"but ", u"But ", u"so ", u"that is why ", u"That is why "}) {
      if (englishClauseText.compare(start, opener.size(), opener) != 0) continue;
      const std::size_t slot = englishClauseText.find_first_not_of(u' ', start + opener.size());
      if (slot != std::u16string::npos && englishClauseText.compare(slot, kSubjectSlot.size(), kSubjectSlot) == 0)
        start = slot;
    }
  // So has a reason set off by its comma before it ("Because of his illness, he did not
  // go to work").
  if (start != std::u16string::npos)
    for (const std::u16string_view opener : {u"because of ", u"Because of "}) {
      if (englishClauseText.compare(start, opener.size(), opener) != 0) continue;
      const std::size_t comma = englishClauseText.find(u", ", start);
      const std::size_t slot =
          comma == std::u16string::npos ? comma : englishClauseText.find_first_not_of(u' ', comma + 1);
      if (slot != std::u16string::npos && englishClauseText.compare(slot, kSubjectSlot.size(), kSubjectSlot) == 0)
        start = slot;
    }
  if (start == std::u16string::npos || englishClauseText.compare(start, kSubjectSlot.size(), kSubjectSlot) != 0)
    return;
  englishClauseText.replace(start, kSubjectSlot.size() - 1, loneVerbSubject);
}

}  // namespace azen::synthesis
