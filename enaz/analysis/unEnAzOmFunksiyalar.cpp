/*
 * Implements the numbered condition functions of the homonym rules: tests over a list of
 * dictionary readings, tests over a list of words or a clause, and three tables that map a
 * condition number to its function. Most tests go through one of three scanners
 * (firstPassingReading, firstDecidedReading, firstWord). Each scanner walks its list in order and
 * may write the index of the first match into the shared State (TapilanSBYeri or TapilanSozYeri).
 * It returns whether a match exists, flipped by the negation byte. Arguments arrive as strings,
 * and numeric tests parse them with argumentNumber. While State.MerheleBayragi is off, readings
 * whose type is not settled count as undecided, and several tests then withhold a verdict.
 */
#include "enaz/analysis/unEnAzOmFunksiyalar.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "enaz/analysis/EnAzCodes.h"
#include "tables/unEnAzTools2.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

using namespace enaz;
using vrn::LowerCaseAz;
using vrn::StartsTextAz;

namespace {

// --- arguments ---

// An argument read as a number, as a numeric field is compared with it.
double argumentNumber(const std::string& argument) {
  // Trimming first lets a padded argument such as " 3 " parse. The end check after strtod rejects
  // any leftover text: for "3a", end stops after the 3 and the throw follows.
  const std::string text = vrn::Trim(argument);
  // Needed because for empty text strtod leaves end at the start, which equals c_str() + size().
  // The check below would then accept "" as 0.
  if (text.empty()) throw std::invalid_argument("the argument \"\" is not a number");
  char* end = nullptr;
  const double value = std::strtod(text.c_str(), &end);
  if (end != text.c_str() + text.size())
    throw std::invalid_argument("the argument \"" + argument + "\" is not a number");
  return value;
}

bool isArgument(std::string_view value, const TVariantArray& args) {
  return std::any_of(args.begin(), args.end(), [&](const std::string& a) { return a == value; });
}

// Arguments are parsed in order, so a non-numeric argument throws only when no earlier argument
// matched. Comparison is exact double equality, so "3.0" matches 3.
bool isNumericArgument(double value, const TVariantArray& args) {
  for (const std::string& a : args)
    if (argumentNumber(a) == value) return true;
  return false;
}

// Holds when Tapilir finds any one argument in the text; an empty argument list never holds.
bool containsArgument(std::string_view text, const TVariantArray& args) {
  return std::any_of(args.begin(), args.end(),
                     [&](const std::string& a) { return Tapilir(text, a); });
}

std::string loweredTrimmed(std::string_view text) { return vrn::Trim(LowerCaseAz(text)); }

std::string_view trimmedView(std::string_view s) {
  while (!s.empty() && vrn::isBlankOrControl(s.front())) s.remove_prefix(1);
  while (!s.empty() && vrn::isBlankOrControl(s.back())) s.remove_suffix(1);
  return s;
}

// Lowering keeps blanks and control characters as they are, so an argument trimmed
// and then lowered is the argument lowered and then trimmed.
bool isLoweredArgument(std::string_view text, const TVariantArray& args) {
  // The text is lowered and trimmed once. Each argument is trimmed as a view, without copying, and
  // compared through LowersToAz.
  const std::string value = loweredTrimmed(text);
  return std::any_of(args.begin(), args.end(),
                     [&](const std::string& a) { return vrn::LowersToAz(trimmedView(a), value); });
}

bool hasArticleText(std::string_view text) {
  // The trailing blank keeps words such as "then" or "another" from counting as an article.
  return StartsTextAz("a ", text) || StartsTextAz("an ", text) || StartsTextAz("the ", text);
}

// --- shared shapes ---

// The list is searched for the first reading that `passes`; its index is recorded
// when `record` is set. The result is inverted by the negation.
template <class Passes>
bool firstPassingReading(const ReadingTest& t, bool record, Passes&& passes) {
  // With no passing reading the result is negation != 0, so an empty list gives false, or true
  // when the test is negated.
  for (std::size_t k = 0; k < t.readings.size(); ++k) {
    if (!passes(*t.readings[k])) continue;
    if (record) State.TapilanSBYeri = static_cast<std::int32_t>(k);
    return t.negation == 0;
  }
  return t.negation != 0;
}

// As firstPassingReading, but while the stage flag is off a reading that `isUndecided` is
// passed over and makes a test without a match false whatever the negation.
template <class Undecided, class Passes>
bool firstDecidedReading(const ReadingTest& t, Undecided&& isUndecided, Passes&& passes) {
  // Set when some reading was skipped as undecided, which blocks a negated test from claiming
  // absence.
  bool undecided = false;
  for (std::size_t k = 0; k < t.readings.size(); ++k) {
    const TSoz_SB& r = *t.readings[k];
    if (!State.MerheleBayragi && isUndecided(r)) {
      undecided = true;
      continue;
    }
    if (!passes(r)) continue;
    State.TapilanSBYeri = static_cast<std::int32_t>(k);
    return t.negation == 0;
  }
  // Example: a negated test over [undecided, decided without match] gives false, not true.
  return undecided ? false : t.negation != 0;
}

// Rule A: a reading of a type other than settled and the two "-ed" types.
bool isUndecidedForTags(const TSoz_SB& r) {
  // Settled readings and the verb-form types count as decided; every other type waits for the
  // stage flag.
  return r.OmTip != codes::kTypeSettled && !codes::isVerbFormType(r.OmTip);
}
// Rule B: any unsettled reading.
bool isUnsettled(const TSoz_SB& r) { return r.OmTip != codes::kTypeSettled; }

// An empty person text stands for "s3t", so the argument "s3t" also matches readings that carry no
// person.
std::string personOrDefault(const std::string& person) { return person.empty() ? "s3t" : person; }

// The flat place of reading `reading` of word `word`, counted from 1.
long long flatPlace(const TCumle& sentence, int word, int reading) {
  // Example: words with 2, 3 and 1 readings, word 2 reading 0: the sum is 2 + 3 = 5, and the
  // result is 5 + 0 + 1 = 6.
  long long place = 0;
  for (int w = 0; w < word; ++w) place += static_cast<long long>(vrn::checkedAt(sentence, w).Oxunushlar.size());
  return place + reading + 1;
}

long long readingCount(const TCumle& sentence) {
  long long n = 0;
  for (const TSoz& w : sentence) n += static_cast<long long>(w.Oxunushlar.size());
  return n;
}

// A place that counts from 1 at the start and from -1 at the end.
bool isPlaceArgument(long long place, long long count, const TVariantArray& args) {
  // With 6 readings in all, place 6 also answers to -1 (6 - 6 - 1) and place 1 to -6.
  return isNumericArgument(static_cast<double>(place), args) ||
         isNumericArgument(static_cast<double>(place - count - 1), args);
}

// --- function 2 ---

bool isPrecededByTo(const ReadingTest& t, std::size_t k) {
  // A list of one reading has no neighbour to look at.
  if (t.readings.size() <= 1) return false;
  // When the list runs right to left, the word before reading k sits at k + 1, not at k - 1.
  const long long before = t.leftward ? static_cast<long long>(k) + 1 : static_cast<long long>(k) - 1;
  if (before < 0 || before >= static_cast<long long>(t.readings.size())) return false;
  return loweredTrimmed(t.readings[before]->EnMetn) == "to";
}

// The code starts with the argument, unless the argument is the finite verb and the
// reading follows "to" (an infinitive).
bool matchesCode(const ReadingTest& t, std::size_t k, const std::string& argument) {
  // An argument equal to the finite-verb code after "to" is refused even though the code starts
  // with it.
  if (!KodBashlayir(t.readings[k]->KodInf.Kod, argument)) return false;
  return !(argument == codes::kVerb && isPrecededByTo(t, k));
}

bool marksClass(const std::string& bits, const std::string& argument) {
  // KodSinfiniTap gives the argument's position in the class bit string. A negative or
  // out-of-range position means the class is not marked.
  const int line = KodSinfiniTap(argument);
  if (line < 0 || static_cast<std::size_t>(line) >= bits.size()) return false;
  // When bit 0 is not set, class 0 still passes if the bits mark the past participle or -ing form
  // classes.
  if (line == 0 && !bits.empty() && bits[0] != '1')
    return KodSinfiVar(codes::kPastParticiple, bits) || KodSinfiVar(codes::kIngForm, bits);
  return bits[static_cast<std::size_t>(line)] == '1';
}

bool matchesByClassBits(const ReadingTest& t, std::size_t k) {
  const TSoz_SB& r = *t.readings[k];
  return std::any_of(t.args.begin(), t.args.end(), [&](const std::string& a) {
    // The same "to" exclusion as matchesCode applies before the code prefix or the class bits are
    // consulted.
    if (a == codes::kVerb && isPrecededByTo(t, k)) return false;
    return KodBashlayir(r.KodInf.Kod, a) || marksClass(r.KodInf.SinifSetri, a);
  });
}

bool everyRowStartsWithArgument(const TSoz_SB& r, const TVariantArray& args) {
  // all_of holds for a reading with no code rows.
  return std::all_of(r.KodSetirleri.begin(), r.KodSetirleri.end(), [&](const TKodSetri& row) {
    return KodSiyahidaBashlayir(row.Sutun1, args);
  });
}

}  // namespace

// ---------------------------------------------------------------------------
// Reading tests.

bool enaz::SBdeShekEnVar(const ReadingTest& t) {
  // A reading passes in three ways. The first: one of its English suffix codes is an argument.
  return firstPassingReading(t, true, [&](const TSoz_SB& r) {
    for (const TShekEn& suffix : r.EnShekilchiler)
      if (isArgument(suffix.Kod, t.args)) return true;
    const std::string& code = r.KodInf.Kod;
    // The second: a 9-character code whose characters 6 to 8 are an argument.
    if (code.size() == 9 && isArgument(std::string_view(code).substr(6), t.args)) return true;
    // The third: the only argument is the third-person suffix and the root lowers to "means".
    return t.args.size() == 1 && t.args[0] == codes::kSuffixThirdPerson && LowerCaseAz(r.Kok) == "means";
  });
}

bool enaz::SBdeKodVar(const ReadingTest& t) {
  // Like firstDecidedReading, but an ambiguous reading can itself produce a match, and negation
  // changes which readings count as ambiguous.
  const bool negated = t.negation != 0;
  bool undecided = false;
  bool matchedAmbiguous = false;
  for (std::size_t k = 0; k < t.readings.size(); ++k) {
    const TSoz_SB& r = *t.readings[k];
    bool ambiguous = !State.MerheleBayragi && r.OmTip != codes::kTypeSettled;
    // In a negated test, an ambiguous reading that cannot match even by its class bits is scanned
    // as decided. It then simply fails below instead of making the result undecided.
    if (ambiguous && negated && !matchesByClassBits(t, k)) ambiguous = false;
    if (ambiguous) {
      // Types 200 to 299.
      const bool edType = r.OmTip >= 200 && r.OmTip <= 299;
      // Types from 300 that have at most one code row.
      const bool singleRowType = r.OmTip >= 300 && r.KodSetirleri.size() <= 1;
      // An unnegated test is met by an ambiguous reading whose every code row starts with some
      // argument. The index is recorded, but the scan goes on, so a later decided match overwrites
      // it.
      if (!edType && !singleRowType && !negated && everyRowStartsWithArgument(r, t.args)) {
        State.TapilanSBYeri = static_cast<std::int32_t>(k);
        matchedAmbiguous = true;
      } else {
        undecided = true;
      }
      continue;
    }
    const bool matches = std::any_of(t.args.begin(), t.args.end(),
                                     [&](const std::string& a) { return matchesCode(t, k, a); });
    if (!matches) continue;
    State.TapilanSBYeri = static_cast<std::int32_t>(k);
    return !negated;
  }
  // An ambiguous match outranks undecided readings seen elsewhere in the list.
  if (matchedAmbiguous) return true;
  return undecided ? false : negated;
}

bool enaz::SBdeMetnVar(const ReadingTest& t) {
  return firstPassingReading(t, true, [&](const TSoz_SB& r) {
    // When Kok2 is set and the root ends in "ed", the root without those two letters is compared,
    // e.g. "walked" gives "walk". The case of the root does not matter, because isLoweredArgument
    // lowers.
    if (!r.Kok2.empty() && LowerCaseAz(r.Kok).ends_with("ed"))
      return isLoweredArgument(std::string_view(r.Kok).substr(0, r.Kok.size() - 2), t.args);
    return isLoweredArgument(r.EnMetn, t.args);
  });
}

bool enaz::SBSayiVar(const ReadingTest& t) {
  // Counts the readings of the whole sentence, not of the tested list.
  return isNumericArgument(static_cast<double>(readingCount(t.sentence)), t.args) != (t.negation != 0);
}

bool enaz::SBYeriVar(const ReadingTest& t) {
  // The tested reading's flat place is matched from either end, as isPlaceArgument shows.
  const long long place = flatPlace(t.sentence, t.word, t.reading);
  return isPlaceArgument(place, readingCount(t.sentence), t.args) != (t.negation != 0);
}

bool enaz::SBdeArtiklVar(const ReadingTest& t) {
  // Article tests never record the index of the matching reading.
  return firstPassingReading(t, false,
                      [](const TSoz_SB& r) { return r.Artikl != 0 || hasArticleText(r.EnMetn); });
}

bool enaz::SBdeArtiklTipiVar(const ReadingTest& t) {
  return firstPassingReading(t, false, [&](const TSoz_SB& r) { return isNumericArgument(r.Artikl, t.args); });
}

bool enaz::SBdeDurguVar(const ReadingTest& t) {
  // The punctuation and the two QrfInf texts are matched whole, not searched within.
  return firstPassingReading(t, true, [&](const TSoz_SB& r) {
    return isArgument(r.Durgu, t.args) || isArgument(r.QrfInf.Metn3, t.args) ||
           isArgument(r.QrfInf.Metn2, t.args);
  });
}

bool enaz::SBdeBaytVar(const ReadingTest& t) {
  return firstPassingReading(t, true, [&](const TSoz_SB& r) { return isNumericArgument(r.Bayraq3, t.args); });
}

bool enaz::SBdeShexsVar(const ReadingTest& t) {
  // Rule B: here even the verb-form types are undecided while the stage flag is off.
  return firstDecidedReading(t, isUnsettled, [&](const TSoz_SB& r) {
    return isArgument(personOrDefault(r.ShexsMetni), t.args);
  });
}

bool enaz::SBdeOmonimTipiVar(const ReadingTest& t) {
  return firstPassingReading(t, true, [&](const TSoz_SB& r) { return isNumericArgument(r.OmTip, t.args); });
}

bool enaz::SBdeQrmInfVar(const ReadingTest& t) {
  // Rule A decides settled and verb-form readings; the tags are searched for each argument.
  return firstDecidedReading(t, isUndecidedForTags,
                             [&](const TSoz_SB& r) { return containsArgument(r.Teqler, t.args); });
}

bool enaz::SBdeSemantikaVar(const ReadingTest& t) {
  return firstDecidedReading(t, isUndecidedForTags, [&](const TSoz_SB& r) {
    return containsArgument(r.Kateqoriyalar, t.args);
  });
}

bool enaz::SBdeReqVar(const ReadingTest& t) {
  return firstPassingReading(t, true, [&](const TSoz_SB& r) {
    // Reg is compared as an int against numeric arguments.
    return isNumericArgument(static_cast<int>(r.QrfInf.Reg), t.args);
  });
}

bool enaz::SBdeKodQrmInfVar(const ReadingTest& t) {
  return firstPassingReading(t, true, [&](const TSoz_SB& r) {
    return containsArgument(r.KodInf.KodSutunlari1, t.args) || containsArgument(r.Teqler, t.args);
  });
}

bool enaz::TezlikFaiziniYoxla(const ReadingTest& t) {
  // Cleared first, so any failing path leaves the feature name empty.
  t.feature.name.clear();
  if (t.args.empty()) return false;
  double threshold = 0;
  try {
    // Only the first argument is read, as the threshold. Unlike the other numeric tests, a
    // non-numeric threshold returns false instead of throwing.
    threshold = argumentNumber(t.args[0]);
  } catch (const std::invalid_argument&) {
    return false;
  }
  // Only a list of exactly one reading is weighed.
  if (t.readings.size() != 1) return false;
  const TSoz_SB& r = *t.readings[0];
  // The class bits of the reading's type; only code rows of those classes share the weight.
  const std::string bits = OmTipAdi(r.OmTip);
  // The shares are worked out here; the reading itself is not written.
  std::vector<double> shares;
  double sum = 0;
  for (const TKodSetri& row : r.KodSetirleri) {
    // The Pay values only size the list; every entry is overwritten below.
    shares.push_back(row.Pay);
    if (KodSinfiVar(row.Sutun1, bits)) sum += row.Ceki;
  }
  // Rows of the type that were never seen give no shares to compare.
  if (sum == 0) return false;
  for (std::size_t k = 0; k < shares.size(); ++k) {
    const TKodSetri& row = r.KodSetirleri[k];
    // Example: in-class Ceki of 30 and 10 give a sum of 40 and shares 75 and 25. A row outside the
    // classes gets -1.
    shares[k] = KodSinfiVar(row.Sutun1, bits) ? row.Ceki * 100 / sum : -1;
  }
  for (std::size_t k = 0; k < shares.size(); ++k) {
    // A single row carrying all the weight, or a verb-class row above 99 in a type 1 reading,
    // makes the test fail.
    if (shares[k] == 100) return false;
    if (r.OmTip == 1 && KodBashlayir(r.KodSetirleri[k].Sutun1, codes::kVerbClass) && shares[k] > 99)
      return false;
  }
  bool passed = false;
  // Every row at or above the threshold passes. The last one wins both the recorded index and the
  // feature name, e.g. threshold 20 with shares 75 and 25 records row 1.
  for (std::size_t k = 0; k < shares.size(); ++k) {
    if (shares[k] == -1 || shares[k] < threshold) continue;
    State.TapilanSBYeri = static_cast<std::int32_t>(k);
    t.feature.name = vrn::Copy(r.KodSetirleri[k].Sutun1, 1, 3);
    passed = true;
  }
  return passed != (t.negation != 0);
}

bool enaz::SixilmishYerVar(const ReadingTest& t) {
  TCumle copy;
  // Compressing changes the word list, so a copy is compressed and the caller's sentence stays as
  // it is.
  Menimset_TCumle(copy, t.sentence);
  // The word's number survives compression while its index does not; it is used to find the word
  // again.
  const std::int32_t number = vrn::checkedAt(copy, t.word).Nomre;
  TBirleshmeler combinations;
  BirleshmeMassivleriniQur(copy, combinations.Birleshmeler1);
  const int last = static_cast<int>(copy.size()) - 1;
  // The right side is compressed first so that the indices 0 to word-1 of the left range are still
  // valid for the second call.
  compressForConditions(copy, combinations, t.word + 1, last);
  compressForConditions(copy, combinations, 0, t.word - 1);
  const int place = SozuIDileTap(copy, number);
  const long long count = static_cast<long long>(copy.size());
  // Example: 4 words after compression with the word found at index 2: the place answers to 3 or
  // to -2.
  const bool holds = isNumericArgument(place + 1, t.args) ||
                     isNumericArgument(static_cast<double>(place - count), t.args);
  return holds != (t.negation != 0);
}

bool enaz::SBdeCemVar(const ReadingTest& t) {
  return firstPassingReading(t, false, [](const TSoz_SB& r) {
    // Plural means the plural tag or a third-person suffix code.
    if (Tapilir(r.Teqler, codes::kTagPlural)) return true;
    return std::any_of(r.EnShekilchiler.begin(), r.EnShekilchiler.end(),
                       [](const TShekEn& s) { return s.Kod == codes::kSuffixThirdPerson; });
  });
}

bool enaz::SBdeKodSemantikaVar(const ReadingTest& t) {
  return firstPassingReading(t, true, [&](const TSoz_SB& r) {
    return containsArgument(r.KodInf.KodSutunlari2, t.args) ||
           containsArgument(r.Kateqoriyalar, t.args);
  });
}

// ---------------------------------------------------------------------------
// Word tests.

namespace {

// FalseOutright ends a word scan with false even when the test is negated.
enum class Verdict { Pass, Fail, FalseOutright };

// The list is searched for the first word that passes; a word that makes the test
// false outright ends it with false whatever the negation.
template <class Test>
bool firstWord(const WordTest& t, bool record, Test&& test) {
  for (std::size_t k = 0; k < t.words.size(); ++k) {
    const Verdict v = test(*t.words[k]);
    // Checked before Fail, so later words are never examined.
    if (v == Verdict::FalseOutright) return false;
    if (v == Verdict::Fail) continue;
    if (record) State.TapilanSozYeri = static_cast<std::int32_t>(k);
    return t.negation == 0;
  }
  return t.negation != 0;
}

Verdict verdict(bool passes) { return passes ? Verdict::Pass : Verdict::Fail; }

// The selected reading of a word, nullptr when it has none.
const TSoz_SB* selectedReading(const TSoz& w, const TBirleshmeler& combinations) {
  // An index outside the word's readings is treated as no selected reading.
  const int r = SBdeEsasID(w, combinations);
  if (r < 0 || static_cast<std::size_t>(r) >= w.Oxunushlar.size()) return nullptr;
  return &w.Oxunushlar[static_cast<std::size_t>(r)];
}

// A test of the selected reading that is false outright without one.
template <class Test>
bool selectedReadingTest(const WordTest& t, Test&& test) {
  return firstWord(t, true, [&](const TSoz& w) {
    const TSoz_SB* r = selectedReading(w, t.combinations);
    // A word without a selected reading ends the whole test false, not just skips the word.
    if (r == nullptr) return Verdict::FalseOutright;
    return verdict(test(*r));
  });
}

const TBudaqCumle& testedClause(const WordTest& t) {
  if (t.clauses == nullptr) throw std::logic_error("a clause test outside the clause level");
  return vrn::checkedAt(*t.clauses, t.clause);
}

}  // namespace

bool enaz::SozdeShekEnVar(const WordTest& t) {
  return firstWord(t, true, [&](const TSoz& w) {
    const TSoz_SB* r = selectedReading(w, t.combinations);
    // Only the first suffix of the selected reading is checked. Without a selected reading, the
    // word's own 9-character code is still tried, as in SBdeShekEnVar.
    if (r != nullptr && !r->EnShekilchiler.empty() && isArgument(r->EnShekilchiler.front().Kod, t.args))
      return Verdict::Pass;
    const std::string& code = w.KodInf.Kod;
    return verdict(code.size() == 9 && isArgument(std::string_view(code).substr(6), t.args));
  });
}

bool enaz::SozdeKodVar(const WordTest& t) {
  // The word's own code, not any reading's, is matched against the argument prefixes.
  return firstWord(t, true,
                   [&](const TSoz& w) { return verdict(KodSiyahidaBashlayir(w.KodInf.Kod, t.args)); });
}

bool enaz::SozdeMetnVar(const WordTest& t) {
  return selectedReadingTest(t, [&](const TSoz_SB& r) { return isLoweredArgument(r.EnMetn, t.args); });
}

bool enaz::SozSBSayiVar(const WordTest& t) {
  // Counts readings across every word of `place`.
  return isNumericArgument(static_cast<double>(readingCount(t.place)), t.args) != (t.negation != 0);
}

bool enaz::SozYeriVar(const WordTest& t) {
  const long long count = static_cast<long long>(t.place.size());
  // Example: 5 words in `place` and index 4: the word answers to 5 or to -1.
  const bool holds = isNumericArgument(t.index + 1, t.args) ||
                     isNumericArgument(static_cast<double>(t.index - count), t.args);
  return holds != (t.negation != 0);
}

bool enaz::SozdeArtiklVar(const WordTest& t) {
  return firstWord(t, false, [](const TSoz& w) {
    // An empty word only fails, and scanning continues.
    if (w.Oxunushlar.empty()) return Verdict::Fail;
    // Article tests look at the word's first reading, not its selected one.
    const TSoz_SB& first = w.Oxunushlar.front();
    return verdict(first.Artikl != 0 || hasArticleText(first.EnMetn));
  });
}

bool enaz::SozdeArtiklTipiVar(const WordTest& t) {
  return firstWord(t, false, [&](const TSoz& w) {
    if (w.Oxunushlar.empty()) return Verdict::Fail;
    return verdict(isNumericArgument(w.Oxunushlar.front().Artikl, t.args));
  });
}

bool enaz::SozdeDurguVar(const WordTest& t) {
  return firstWord(t, false, [&](const TSoz& w) {
    if (w.Oxunushlar.empty()) return Verdict::Fail;
    // Punctuation is taken from the word's last reading.
    const TSoz_SB& last = w.Oxunushlar.back();
    return verdict(isArgument(last.Durgu, t.args) || isArgument(last.QrfInf.Metn2, t.args) ||
                   isArgument(last.QrfInf.Metn3, t.args));
  });
}

bool enaz::SozdeBaytVar(const WordTest& t) {
  return selectedReadingTest(t, [&](const TSoz_SB& r) { return isNumericArgument(r.Bayraq3, t.args); });
}

bool enaz::SozdeShexsVar(const WordTest& t) {
  return firstWord(t, true, [&](const TSoz& w) {
    const TSoz_SB* r = selectedReading(w, t.combinations);
    // A missing selected reading only fails this word, unlike the selectedReadingTest tests.
    return verdict(r != nullptr && isArgument(personOrDefault(r->ShexsMetni), t.args));
  });
}

bool enaz::SozdeQrmInfVar(const WordTest& t) {
  return selectedReadingTest(t, [&](const TSoz_SB& r) { return containsArgument(r.Teqler, t.args); });
}

bool enaz::SozdeSemantikaVar(const WordTest& t) {
  return selectedReadingTest(t,
                             [&](const TSoz_SB& r) { return containsArgument(r.Kateqoriyalar, t.args); });
}

bool enaz::SozdeSadeKodVar(const WordTest& t) {
  return firstWord(t, true, [&](const TSoz& w) { return verdict(isArgument(w.SadeKod, t.args)); });
}

bool enaz::BCTipiVar(const WordTest& t) {
  // Searches the clause type text for any argument.
  return containsArgument(testedClause(t).Tip, t.args) != (t.negation != 0);
}

bool enaz::SozdeHemcinsVar(const WordTest& t) {
  // A word passes when its group is anything other than -1.
  return firstWord(t, false, [](const TSoz& w) { return verdict(w.HemcinsQrup != -1); });
}

bool enaz::BCDurgusuVar(const WordTest& t) {
  return isArgument(testedClause(t).Durgu, t.args) != (t.negation != 0);
}

bool enaz::AtlananSozVar(const WordTest& t) {
  // Holds for a word whose result text is exactly "@".
  return firstWord(t, false, [](const TSoz& w) { return verdict(w.NeticeMetni == "@"); });
}

bool enaz::BCYeriVar(const WordTest& t) {
  // Called only for its check that a clause list is present; the reference it returns is unused.
  testedClause(t);
  const long long count = static_cast<long long>(t.clauses->size());
  const bool holds = isNumericArgument(t.clause + 1, t.args) ||
                     isNumericArgument(static_cast<double>(t.clause - count), t.args);
  return holds != (t.negation != 0);
}

bool enaz::SozdeSerhedVar(const WordTest& t) {
  return selectedReadingTest(t, [](const TSoz_SB& r) { return r.QrfInf.CumleSerhedi != 0; });
}

// ---------------------------------------------------------------------------
// Small tests.

bool enaz::OxunushdaKod007(const TSB& List) {
  return std::any_of(List.begin(), List.end(),
                     [](const TSoz_SB& r) { return KodBashlayir(r.KodInf.Kod, codes::kPrepositionClass); });
}

// Searches the reading's tags for the fek tag.
bool enaz::SBdeFekVar(const TSoz_SB& Reading) { return Tapilir(Reading.Teqler, codes::kTagFek); }

// Searches the reading's tags for the fem tag.
bool enaz::SBdeFemVar(const TSoz_SB& Reading) { return Tapilir(Reading.Teqler, codes::kTagFem); }

// ---------------------------------------------------------------------------
// The tables.

namespace {

template <class F>
struct Entry {
  int number;
  F function;
};

// Numbers absent from a table, such as 4, 5 or 16 here, look up to nullptr.
constexpr Entry<ReadingFunction> kReadingFunctions[] = {
    {1, SBdeShekEnVar},     {2, SBdeKodVar},         {3, SBdeMetnVar},       {6, SBSayiVar},
    {7, SBYeriVar},         {8, SBdeArtiklVar},      {9, SBdeArtiklTipiVar}, {10, SBdeDurguVar},
    {11, SBdeBaytVar},      {12, SBdeShexsVar},      {13, SBdeOmonimTipiVar}, {14, SBdeQrmInfVar},
    {15, SBdeSemantikaVar}, {20, SBdeReqVar},        {21, SBdeKodQrmInfVar}, {22, TezlikFaiziniYoxla},
    {23, SixilmishYerVar},  {24, SBdeCemVar},        {25, SBdeKodSemantikaVar},
};

// Number 23 maps to the same place test as 7 at this level.
constexpr Entry<WordFunction> kWordUnitFunctions[] = {
    {1, SozdeShekEnVar},  {2, SozdeKodVar},        {3, SozdeMetnVar},      {6, SozSBSayiVar},
    {7, SozYeriVar},      {8, SozdeArtiklVar},     {9, SozdeArtiklTipiVar}, {10, SozdeDurguVar},
    {11, SozdeBaytVar},   {12, SozdeShexsVar},     {14, SozdeQrmInfVar},   {15, SozdeSemantikaVar},
    {16, SozdeSadeKodVar}, {18, SozdeHemcinsVar},  {23, SozYeriVar},
};

// The clause table adds the clause tests 17, 19 and 27 and the tests 26 and 28.
constexpr Entry<WordFunction> kClauseFunctions[] = {
    {1, SozdeShekEnVar},  {2, SozdeKodVar},         {3, SozdeMetnVar},       {6, SozSBSayiVar},
    {7, SozYeriVar},      {8, SozdeArtiklVar},      {9, SozdeArtiklTipiVar}, {10, SozdeDurguVar},
    {11, SozdeBaytVar},   {12, SozdeShexsVar},      {14, SozdeQrmInfVar},    {15, SozdeSemantikaVar},
    {16, SozdeSadeKodVar}, {17, BCTipiVar},         {18, SozdeHemcinsVar},   {19, BCDurgusuVar},
    {26, AtlananSozVar},  {27, BCYeriVar},          {28, SozdeSerhedVar},
};

template <class F, std::size_t N>
F lookUp(const Entry<F> (&table)[N], int number) {
  // A linear scan; the first entry with the number wins.
  for (const Entry<F>& e : table)
    if (e.number == number) return e.function;
  return nullptr;
}

}  // namespace

// nullptr when the reading table lacks the number.
ReadingFunction enaz::readingFunction(int number) { return lookUp(kReadingFunctions, number); }
WordFunction enaz::wordUnitFunction(int number) { return lookUp(kWordUnitFunctions, number); }
WordFunction enaz::clauseFunction(int number) { return lookUp(kClauseFunctions, number); }
