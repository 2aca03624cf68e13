// The closing steps of the word-combination rules: function words before every
// non-verb, joining words carried into the punctuation of the word before them, the
// "or" triples, adverbs moved to their verb, the exchange of a "101" word, and the
// postposition "except" after an ablative.
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Later.h"
#include "azen/driver/unAzEnProcs.h"

#include "tables/UnAzEnData.h"

namespace azen::comb {

namespace {

constexpr std::u16string_view kApartMark = u" #";
constexpr std::u16string_view kAdverbPlace = u"zrf";
constexpr std::u16string_view kSegmentPlaceholder = u"&&&&&&";
constexpr int kAdverbFlagDigit = 10;

// The function-word record of a code string: the string itself, or for a longer
// string of the listed classes the same suffixes after a noun stem.
bool locateFunctionWord(std::string_view c) {
  if (vrn::tblAzEnAzin.Locate(c)) return true;
  if (c.size() <= 3 || !inList(firstCode(c), codes::kFunctionWordRetryClasses)) return false;
  return vrn::tblAzEnAzin.Locate(std::string(codes::kNounClass) + std::string(c.substr(3)));
}

bool joiningIntoComma(CombRun& r, int j) {
  const ClauseArrayRefs& a = r.a;
  if (a.codes[j] != codes::kInsertedAnd || a.punct[j - 1] != ",") return false;
  a.punct.set(j - 1, ", " + NarrowView(a.en[j]));
  emptySlot(r, j);
  a.codes.set(j, "");
  return true;
}

bool orTriple(CombRun& r, int j) {
  const ClauseArrayRefs& a = r.a;
  if (word8(r, j) != words::kJoiningOr.view()) return false;
  if (a.codes[j - 1] != a.codes[j + 1]) {
    if (!vrn::tblAzEnTsbSon.Locate(a.codes[j - 1] + " " + a.codes[j + 1])) return false;
    a.words.set(j, a.words[j - 1] + u" " + a.words[j] + u" " + a.words[j + 1]);
    a.en.set(j, a.en[j - 1] + u" " + a.en[j] + u" " + a.en[j + 1]);
    tsbsonRecode(r, j, true);
    emptySlot(r, j - 1);
    emptySlot(r, j + 1);
    return true;
  }
  englishOfThreeInto(r, j);
  return true;
}

}  // namespace
}  // namespace azen::comb

void azen::comb::functionWords(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  for (int j = 1; j <= r.count(); ++j) {
    if (firstCode(a.codes[j]) == codes::kVerbClass || a.words[j] == kSegmentPlaceholder) continue;
    if (!locateFunctionWord(a.codes[j])) continue;
    const std::string replacement = vrn::tblAzEnAzin.FieldValue(3);
    if (!replacement.empty()) a.en.set(j, AzEnInternalToWide(replacement));
    const std::u16string field = AzEnInternalToWide(vrn::tblAzEnAzin.FieldValue(1));
    // "not only" goes before the phrase's function words ("not only the book, but
    // also"), which are chosen for the phrase without it (a name takes no "the").
    const bool notOnly = a.en[j].starts_with(kNotOnlyLead);
    if (notOnly) a.en.set(j, a.en[j].substr(kNotOnlyLead.size()));
    const std::u16string word = caseWordsBefore(r, j, field);
    const std::u16string& e = a.en[j];
    // A lone "the" left out before the noun's own article leaves no mark either.
    if (!(word.empty() && !field.empty()))
      a.en.set(j, has(e, kApartMark) ? word + u" " + e : word + std::u16string(kApartMark) + e);
    if (notOnly) a.en.set(j, std::u16string(kNotOnlyLead) + a.en[j]);
  }
}

void azen::comb::joiningWordIntoComma(CombRun& r) {
  bool applied = false;
  for (int j = 2; j <= r.count(); ++j) applied = joiningIntoComma(r, j) || applied;
  if (applied) compact(r);
}

void azen::comb::orTriples(CombRun& r) {
  if (r.count() < 3) return;
  repeatingPass(r, orTriple, 2, 1);
}

void azen::comb::adverbsToVerbs(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  for (int j = 1; j <= r.count(); ++j) {
    if (a.codes[j] != codes::kAdverbClass || flagDigit(a.flags[j], kAdverbFlagDigit) != '1' ||
        a.punct[j] == ",")
      continue;
    int k = 0;
    for (int m = j + 1; m <= r.count() && k == 0; ++m)
      if (firstCode(a.codes[m]) == codes::kVerbClass) k = m;
    if (k == 0) continue;
    a.words.set(k, a.words[j] + u" " + a.words[k]);
    std::u16string verb = a.en[k];
    if (has(verb, kAdverbPlace))
      replaceIn(verb, kAdverbPlace, a.en[j]);
    else
      verb += u" " + a.en[j];
    a.en.set(k, verb);
    emptySlot(r, j);
  }
}

// An order whose definite object stands apart from it, with a place, a goal, a source,
// a time or a manner between ("Kitabı masaya qoy." Put the book on the table; "Pulu
// bankda saxla." Keep the money at the bank; "Uşağı məktəbə apar."): the object fills
// the verb's object place as it does right before the verb, and the words between
// follow the order as they follow a verb of their own.
void azen::comb::orderObjectAcrossAdjuncts(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  const int n = r.count();
  if (n < 3 || IsQuestionEnd(State.SentenceEnd)) return;
  if (a.codes[n] != codes::kVerbClass && a.codes[n] != codes::kVerbWith008) return;
  const std::u16string place = caseSlot('4');
  if (!has(a.en[n], place)) return;
  int object = 0;
  for (int k = n - 1; k >= 1 && object == 0; --k) {
    if (a.punct[k] == ",") return;
    const std::string& cs = a.codes[k];
    const std::string_view cls = firstCode(cs);
    if ((cls == codes::kNounClass || cls == codes::kPronounClass) && cs.size() > 3) {
      const std::string_view last = lastCode(cs);
      if (last == codes::kCase074) {
        object = k;
      } else if (last != codes::kCase003 && last != codes::kCase079 && last != codes::kCase005 &&
                 last != codes::kWith050) {
        return;
      }
    } else if (cs.size() != 3 || !inList(cs, codes::kAdverbClasses)) {
      return;
    }
  }
  if (object == 0 || object == n - 1) return;
  if (!has(a.en[object], u"#")) azinPrefix(r, object);
  std::u16string complement = a.en[object];
  replaceIn(complement, u"*", u"");
  std::u16string verb = a.en[n];
  replaceIn(verb, place, complement);
  a.en.set(n, verb);
  a.words.set(n, a.words[object] + u" " + a.words[n]);
  emptySlot(r, object);
  compact(r);
}

void azen::comb::exchange101(CombRun& r) {
  for (int j = 2; j <= r.count(); ++j)
    if (firstCode(r.a.codes[j]) == codes::kClass101 && r.a.codes[j - 1] == codes::kVerb003)
      swapWithNext(r, j - 1);
}

void azen::comb::exceptAfterAblative(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  bool applied = false;
  for (int j = 2; j <= r.count(); ++j) {
    const std::string& c = a.codes[j - 1];
    if (a.stems[j] != WidenView(words::kExceptStem.view()) || lastCode(c) != codes::kCase005 ||
        c.size() <= 3 || a.punct[j - 1] == ",")
      continue;
    a.words.set(j, a.words[j] + u" " + a.words[j - 1]);
    a.en.set(j, a.en[j] + u" " + a.en[j - 1]);
    emptySlot(r, j - 1);
    applied = true;
  }
  if (applied) compact(r);
}

void azen::comb::remainingJoiningWords(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  for (int j = 2; j <= r.count(); ++j) {
    // A joining word right after another is the user's repetition ("və və"): it
    // stays a word, not the comma of a word that is none.
    if (a.codes[j] != codes::kInsertedAnd || a.codes[j - 1] == codes::kInsertedAnd) continue;
    a.punct.set(j - 1, ", " + NarrowView(a.en[j]));
    emptySlot(r, j);
  }
}
