// The genitive, pattern and phrase steps after the coordination passes: genitives
// attached to the possessed word they left standing, the clause template, distances,
// the " -of/than " join, verb nouns marked "f", "and" between verb forms, verb forms
// in a comma list, "with" read as a postposition, and the comparative.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Later.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <algorithm>
#include <initializer_list>
#include <span>
#include <utility>

namespace azen::comb {

namespace {

// Rewrites one clause's slot arrays (codes, English, words, punctuation and flags, indexed 1 to
// count()) after the coordination passes. The two genitive passes hand a per-slot predicate to
// repeatingPass; a true result means slot j was folded into a later holder and emptied. The four
// scans walk the slots at fixed indices, empty the slots they consume, and call compact once at
// the end, only when something applied. Because of this, a fold into slot j+1 can be folded onward
// at the next index. clauseTemplateStep replaces every code from the template table, and
// comparativeStep reads the last two slots as the compared word and the predicate.
constexpr std::u16string_view kDistanceUnits[] = {u" km", u" kilometre", u" sm", u" centimetre",
                                                  u" m",  u" metre",     u" mm", u" millimetre"};
// Subject placeholders that removeSubjectSlots strips from a later verb's English when it is
// joined after an earlier verb, so the subject is not said twice.
constexpr std::u16string_view kSubjectSlots[] = {u"he/she/it mub", u"they mub", u"I mub",
                                                 u"you mub", u"we mub"};
// The whole English of a slot is searched in this blank-led list; a slot reading "my" or "our"
// matches it.
constexpr std::u16string_view kPossessivePronouns = u" my your his/her/its our their";
constexpr std::u16string_view kSubjectPronouns = u" I you he/she/it we they from them (of them) ";
// Applied pair by pair through replaceIn when the template turns a possessive into a subject
// pronoun, e.g. "my" becomes "I".
constexpr std::pair<std::u16string_view, std::u16string_view> kToSubject[] = {
    {u"my", u"I"}, {u"your", u"you"}, {u"his/her/its", u"he/she/it"}, {u"our", u"we"},
    {u"their", u"they"}};
constexpr std::pair<std::u16string_view, std::u16string_view> kToObject[] = {
    {u"I", u"me"}, {u"you", u"you"}, {u"he/she/it", u"him/her/its"}, {u"we", u"us"},
    {u"from them (of them)", u"them"}, {u"they", u"them"}};

// The first slot after j whose code string holds one of `wanted` (tried in order);
// 0 and an empty code when there is none.
std::pair<int, std::string_view> laterHolder(const CombRun& r, int j,
                                             std::initializer_list<std::string_view> wanted) {
  // The slot loop is the outer one, so the nearest holder wins; a code earlier in `wanted` only
  // decides between codes in that same slot.
  for (int k = j + 1; k <= r.count(); ++k)
    for (const std::string_view code : wanted)
      if (has(r.a.codes[k], code)) return {k, code};
  return {0, {}};
}

// Folds a genitive into the first later 053 holder. Words in the leading list go in front ("X Y");
// all others follow as "Y of (the) X". Removing 053 from the holder keeps a second genitive from
// taking the same code.
bool genitive053(CombRun& r, int j) {
  if (lastCode(r.a.codes[j]) != codes::kGenitive) return false;
  const auto [k, code] = laterHolder(r, j, {codes::kCode053});
  if (k == 0) return false;
  const ClauseArrayRefs& a = r.a;
  if (wordInList(r, j, words::kLeadingGenitives.view()))
    a.en.set(k, a.en[j] + u" " + a.en[k]);
  else
    a.en.set(k, a.en[k] + u" of (the) " + a.en[j]);
  removeCode(r, k, code);
  emptySlot(r, j);
  return true;
}

// Same fold for holders of 044, 098 or 086, but the genitive always goes in front of the holder's
// English.
bool genitivePossessive(CombRun& r, int j) {
  if (lastCode(r.a.codes[j]) != codes::kGenitive) return false;
  const auto [k, code] =
      laterHolder(r, j, {codes::kIgnored044, codes::kIgnored098, codes::kIgnored086});
  if (k == 0) return false;
  r.a.en.set(k, r.a.en[j] + u" " + r.a.en[k]);
  removeCode(r, k, code);
  emptySlot(r, j);
  return true;
}

void replacePairs(std::u16string& e,
                  std::span<const std::pair<std::u16string_view, std::u16string_view>> pairs) {
  for (const auto& [from, to] : pairs) replaceIn(e, from, to);
}

void removeSubjectSlots(std::u16string& e, bool ignoreCase) {
  for (const std::u16string_view s : kSubjectSlots) e = vrn::ReplaceAll(e, s, u"", ignoreCase);
}

}  // namespace
}  // namespace azen::comb

void azen::comb::genitive053Pass(CombRun& r) { repeatingPass(r, genitive053, 1, 0); }
void azen::comb::genitivePossessivePass(CombRun& r) { repeatingPass(r, genitivePossessive, 1, 0); }

// Builds a space-joined pattern of all slot codes and looks it up in the template table. Each
// verb-class code without 036 is reduced to the bare class, so different finite verb forms share
// one row. On a hit, slot j gets fields 2j and 2j+1 concatenated: slot 1 gets fields 2 and 3, and
// slot 2 gets fields 4 and 5.
void azen::comb::clauseTemplateStep(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  const int n = r.count();
  std::string pattern;
  for (int j = 1; j <= n; ++j) {
    const std::string& c = a.codes[j];
    const bool verb = firstCode(c) == codes::kVerbClass && !has(c, codes::kCode036);
    pattern += (j > 1 ? " " : "") + (verb ? std::string(codes::kVerbClass) : c);
  }
  if (!vrn::tblAzEnTrafaret.Locate(pattern)) return;
  for (int j = 1; j <= n; ++j) {
    const std::string c =
        vrn::tblAzEnTrafaret.FieldValue(2 * j) + vrn::tblAzEnTrafaret.FieldValue(2 * j + 1);
    a.codes.set(j, c);
    std::u16string e = a.en[j];
    // Pronoun English follows the new code: a possessive under a pronoun code becomes a subject
    // ("our" to "we"), and a subject under an object code becomes an object ("we" to "us").
    if ((c == codes::kPronounClass || c == codes::kPluralPronoun) && has(kPossessivePronouns, e))
      replacePairs(e, kToSubject);
    if ((c == codes::kObjectPronoun || c == codes::kObjectPronounPlural) &&
        has(kSubjectPronouns, e))
      replacePairs(e, kToObject);
    if (firstTwoCodes(c) == codes::kVerbNoun036) replaceIn(e, u"of/than ", u"");
    a.en.set(j, e);
  }
}

// A noun in case 005, followed by a slot whose English holds a unit and then a distance word,
// yields "in the distance of <span> from <noun>" in slot j+2. Slots j and j+1 are emptied. The
// bound count()-2 keeps j+2 in range.
void azen::comb::distanceScan(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  bool applied = false;
  for (int j = 1; j <= r.count() - 2; ++j) {
    const std::string& c = a.codes[j];
    bool unit = false;
    // This is a substring test, so " m" also matches inside " mm", " metre" and " millimetre"; any
    // hit counts.
    for (const std::u16string_view u : kDistanceUnits) unit = unit || has(a.en[j + 1], u);
    if (firstCode(c) != codes::kNounClass || lastCode(c) != codes::kCase005 || !unit ||
        !wordInList(r, j + 2, words::kDistanceWords.view()))
      continue;
    a.en.set(j, u"from " + a.en[j]);
    std::u16string span = a.en[j + 1];
    const std::u16string countWord = WidenView(words::kDistanceCountWord.view()) + u" ";
    // For a span led by "1 " or by the count word, the last character of the span's English is
    // dropped.
    if (span.starts_with(u"1 ") || span.starts_with(countWord)) span.pop_back();
    a.en.set(j + 2, u"in the distance of " + span + u" " + a.en[j]);
    emptySlot(r, j);
    emptySlot(r, j + 1);
    applied = true;
  }
  if (applied) compact(r);
}

// The first and last code of slot j plus the whole code of j+1 must equal the constant. Slot j
// then follows j+1's English behind " -of/than " and is emptied.
void azen::comb::ofThanScan(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  bool applied = false;
  for (int j = 1; j <= r.count() - 1; ++j) {
    if (firstLastCode(a.codes[j]) + " " + a.codes[j + 1] != codes::kAblativeVerbBeforeTime)
      continue;
    a.en.set(j + 1, a.en[j + 1] + u" -of/than " + a.en[j]);
    emptySlot(r, j);
    applied = true;
  }
  if (applied) compact(r);
}

// Only slots whose mark is F lose their 036 verb-noun code to the noun class.
void azen::comb::markedVerbNouns(CombRun& r) {
  for (int j = 1; j <= r.count(); ++j) {
    if (r.a.marks[j] != codes::kMarkF) continue;
    std::string c = r.a.codes[j];
    replaceIn(c, codes::kVerbNoun036, codes::kNounClass);
    r.a.codes.set(j, c);
  }
}

// A 012 verb that is outside the both/and phrase and has no comma after it joins the nearest later
// verb-class slot that is not a 036 or 036003 verb noun, as "X and Y". The placeholders are
// stripped case-sensitively here.
void azen::comb::andFormScan(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  bool applied = false;
  for (int j = 1; j <= r.count() - 1; ++j) {
    if (a.codes[j] != codes::kVerb012 || has(word8(r, j), words::kBothAndPhrase.view()) ||
        a.punct[j] == ",")
      continue;
    int k = 0;
    for (int m = j + 1; m <= r.count() && k == 0; ++m) {
      const std::string& c = a.codes[m];
      if (firstCode(c) == codes::kVerbClass && c != codes::kVerbNoun036 &&
          c != codes::kVerbNoun036003)
        k = m;
    }
    if (k == 0) continue;
    std::u16string e = a.en[k];
    removeSubjectSlots(e, false);
    a.en.set(k, a.en[j] + u" and " + e);
    emptySlot(r, j);
    applied = true;
  }
  if (applied) compact(r);
}

// Verb forms separated by a comma with equal flags, where the second code contains the first and
// is at most three characters longer, fold forward as "A, B". A list "A, B, C" becomes "A, B" in
// slot 2 and then "A, B, C" in slot 3.
void azen::comb::verbCommaListScan(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  bool applied = false;
  for (int j = 1; j <= r.count() - 1; ++j) {
    const std::string& c = a.codes[j];
    const std::string& next = a.codes[j + 1];
    if (a.punct[j] != "," || firstCode(c) != codes::kVerbClass ||
        firstCode(next) != codes::kVerbClass || a.flags[j] != a.flags[j + 1] ||
        next.size() > c.size() + 3 || !has(next, c))
      continue;
    a.words.set(j + 1, a.words[j] + u" " + a.words[j + 1]);
    std::u16string e = a.en[j + 1];
    removeSubjectSlots(e, true);
    a.en.set(j + 1, a.en[j] + WidenView(a.punct[j]) + u" " + e);
    emptySlot(r, j);
    applied = true;
  }
  if (applied) compact(r);
}

// The joining word coded as an inserted "and" becomes class 011 unless its neighbours share both
// first and last code. Its flags come from field 5 of its set's homonym row and are left empty
// when the set index is out of range or the word is missing.
void azen::comb::joiningWordAs011(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  const int n = r.count();
  if (n < 3) return;
  for (int j = 2; j <= n - 1; ++j) {
    if (word8(r, j) != words::kJoiningWith.view() || a.codes[j] != codes::kInsertedAnd) continue;
    const std::string& before = a.codes[j - 1];
    const std::string& after = a.codes[j + 1];
    if (firstCode(before) == firstCode(after) && lastCode(before) == lastCode(after)) continue;
    std::string flags;
    const int set = a.dictIndex[j];
    if (set >= 0 && static_cast<std::size_t>(set) < vrn::AzEnDictionarySets.size()) {
      vrn::TCommonTable* homonyms = vrn::AzEnDictionarySets[static_cast<std::size_t>(set)].Homonyms;
      if (homonyms != nullptr && homonyms->Locate(word8(r, j))) flags = homonyms->FieldValue(5);
    }
    a.codes.set(j, std::string(codes::kClass011));
    a.flags.set(j, flags);
  }
}

void azen::comb::comparativeStep(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  const int n = r.count();
  if (n < 2) return;
  const std::string& before = a.codes[n - 1];
  // The negated predicate compares as the positive one: "kiçik deyil" not smaller than.
  std::string predicate = a.codes[n];
  if (predicate.size() >= 9 && predicate.compare(0, 6, codes::kAttributePredicate) == 0 &&
      predicate.compare(6, 3, codes::kCode037) == 0)
    predicate.erase(6, 3);
  // The ablative of a day word compares days: "dünəndən soyuqdur" colder than yesterday.
  const bool dayWord = before.size() == 6 && firstCode(before) == codes::kAdverbClass &&
                       inList(lower8(r, n - 1), words::kComparedDayAblatives.view());
  // A day word before it is then the subject: "Bu gün dünəndən soyuqdur." Today is colder
  // than yesterday.
  if (dayWord && n == 3 && a.codes[1] == codes::kAdverbClass && inList(lower8(r, 1), words::kComparedDays.view()) &&
      inList(predicate, codes::kComparativeCodes))
    a.codes.set(1, std::string(codes::kNounClass));
  // The compared word before the predicate must end in 005, carry more than a bare class code, and
  // be a pronoun, a noun or the day word. Slot n-2 must be of word class 1.
  if ( !inList(predicate, codes::kComparativeCodes) ||
      lastCode(before) != codes::kCase005 || before.size() <= 3 ||
      (firstCode(before) != codes::kPronounClass && firstCode(before) != codes::kNounClass && !dayWord) ||
      WordClass(a.codes[n - 2]) != 1)
    return;
  // An adjective whose complement is the ablative is no comparison ("Mən səndən razıyam."
  // I am pleased with you: the clause analysis gave the complement its preposition).
  if (inList(AzEnLowerCase(NarrowView(a.stems[n])), words::kAblativeComplementAdjectives.view())) return;
  // The comparative takes the place of the adjective and of a degree word before it
  // ("çox gənc" younger); a number the user wrote before it stays ("7044 gənc" 7044
  // younger).
  std::u16string number;
  const std::u16string& english = a.en[n];
  // Only space-separated words before the last one are tested for digits. With "7044 young",
  // number becomes "7044 " and the adjective itself is never kept.
  for (std::size_t from = 0; from < english.size();) {
    const std::size_t end = std::min(english.find(u' ', from), english.size());
    const std::u16string_view word = std::u16string_view(english).substr(from, end - from);
    if (end < english.size() && std::any_of(word.begin(), word.end(), [](char16_t c) { return c >= u'0' && c <= u'9'; }))
      number += std::u16string(word) + u" ";
    from = end + 1;
  }
  // A stored form in pastForms replaces the adjective. Without one, "more" is put in front, e.g.
  // "young" gives "more young than -from". The marker stays until a day word fills it.
  if (!a.pastForms[n].empty())
    a.en.set(n, number + AzEnInternalToWide(a.pastForms[n]) + u" than -from");
  else
    a.en.set(n, u"more " + a.en[n] + u" than -from");
  if (!dayWord) return;
  // The day joins the predicate without an article: "colder than yesterday".
  std::u16string day = a.en[n - 1];
  // The leads are stripped in this order, each once, so "from the yesterday" gives "yesterday".
  for (const std::u16string_view lead : {u"from ", u"the ", u"#"})
    if (day.starts_with(lead)) day.erase(0, lead.size());
  a.en.set(n, vrn::ReplaceAll(a.en[n], u" than -from", u" than " + day));
  // The day's source word moves into the predicate slot before the day slot is emptied and
  // compacted.
  a.words.set(n, a.words[n - 1] + u" " + a.words[n]);
  emptySlot(r, n - 1);
  compact(r);
}
