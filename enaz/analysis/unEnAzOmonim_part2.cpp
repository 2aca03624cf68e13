// The clause-level interpreter. A test reads the clauses in place: the part under
// test is passed as its word list, so a whole clause or a plain word list is tested
// without copying the clause array.
#include "enaz/analysis/unEnAzOmonim_part2.h"

#include "common/Checked.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzOmFunksiyalar.h"
#include "tables/unEnAzTools2.h"

#include <cstdlib>
#include <exception>

using namespace enaz;

namespace {

// Features with these numbers are answered in featureAt by the code of the word after the tested
// one alone, without running their conditions.
constexpr int kParticipleNext = 1164;
constexpr int kPastFormNext = 1165;
// Functions that, like kCountFunction, leave the last place where it was when they succeed.
constexpr int kClauseTypeFunction = 17;
constexpr int kClausePunctuationFunction = 19;

// A word whose result text is "@" is passed over by collections and neighbour searches only when
// the condition carries kSkipTakenOut.
bool isTakenOut(const TSoz& w) { return w.NeticeMetni == "@"; }

// True when any reading of the word has a nonzero CumleSerhedi. With State.SerhedeQederTopla set,
// such a word ends a collection.
bool carriesBoundary(const TSoz& w) {
  for (const TSoz_SB& r : w.Oxunushlar)
    if (r.QrfInf.CumleSerhedi != 0) return true;
  return false;
}

// The word stops a collection by its class (flags 0x02, 0x04, 0x08, 0x10).
bool isStopWord(const TSoz& w, std::int32_t f, const TBirleshmeler& b) {
  // Unlike the reading-level stop in the sentence interpreter, a stop word here only ends the
  // collection; the condition never fails because of it.
  const std::string& code = w.KodInf.Kod;
  if ((f & flags::kStopAtConjunction) && KodBashlayir(code, codes::kConjunctionClass)) return true;
  if ((f & flags::kStopAtFiniteVerb) && KodBashlayir(code, codes::kVerb)) return true;
  if ((f & flags::kStopAtPronoun) && KodBashlayir(code, codes::kPronounStop)) return true;
  if (!(f & flags::kStopAtPlainConjunction) || !KodBashlayir(code, codes::kConjunctionClass)) return false;
  // For the plain-conjunction stop, the word's main reading decides. When SBdeEsasID finds none (r
  // < 0), the word stops the collection.
  const int r = SBdeEsasID(w, b);
  return r < 0 || !Tapilir(w.Oxunushlar[static_cast<std::size_t>(r)].Teqler, codes::kTagKeepsConjunction);
}

// Words left of `base`, nearest first, up to a stop; a stop never fails here.
void collectLeft(const TCumle& words, int base, std::int32_t f, const TBirleshmeler& b,
                 WordList& unit) {
  const int count = static_cast<int>(words.size());
  // std::min keeps a base past the end from reading beyond the list. A negative base collects
  // nothing.
  for (int w = std::min(base, count) - 1; w >= 0; --w) {
    const TSoz& word = words[static_cast<std::size_t>(w)];
    if ((f & flags::kSkipTakenOut) && isTakenOut(word)) continue;
    // Walking left, a boundary on the word to the right of w ends the walk before w. So the
    // boundary-carrying word can be collected, but nothing left of it.
    if (State.SerhedeQederTopla && w + 1 < count && carriesBoundary(words[static_cast<std::size_t>(w) + 1]))
      return;
    // Leftward, punctuation after a word separates it from the base side, so that word is left
    // out.
    if ((f & flags::kStopAtPunctuation) && hasTrailingPunctuation(word)) return;
    if (isStopWord(word, f, b)) return;
    unit.push_back(&word);
  }
}

// Words right of `base`, up to a stop; a word with punctuation after it is the last.
void collectRight(const TCumle& words, int base, std::int32_t f, const TBirleshmeler& b,
                  WordList& unit) {
  const int count = static_cast<int>(words.size());
  // When the base word itself has punctuation after it, nothing to its right is collected and the
  // unit stays empty.
  if ((f & flags::kStopAtPunctuation) && base >= 0 && base < count &&
      hasTrailingPunctuation(words[static_cast<std::size_t>(base)]))
    return;
  for (int w = std::max(base + 1, 0); w < count; ++w) {
    const TSoz& word = words[static_cast<std::size_t>(w)];
    if ((f & flags::kSkipTakenOut) && isTakenOut(word)) continue;
    // A boundary-carrying word is excluded on the right, while a punctuated word (below) is
    // included and then ends the walk.
    if (State.SerhedeQederTopla && carriesBoundary(word)) return;
    if (isStopWord(word, f, b)) return;
    unit.push_back(&word);
    if ((f & flags::kStopAtPunctuation) && hasTrailingPunctuation(word)) return;
  }
}

// Turns the skip flags into code prefixes for neighbourIndex. With no skip flag the list is empty
// and the plain offset path is taken.
stringarray skipListOf(std::int32_t f) {
  stringarray skip;
  if (f & flags::kSkipList) skip.emplace_back(codes::kAdverbClass);
  if (f & flags::kSkipAuxiliary) skip.emplace_back(codes::kAuxiliary);
  if (f & flags::kSkipParticle) skip.emplace_back(codes::kParticleClass);
  return skip;
}

// Moves the last place's word to `offset` from `from` when such a word exists.
void moveLastWord(const TCumle& words, int from, long long offset) {
  // Only the word of the last place changes; its reading is left as it was. Example: from 3 with
  // offset -2 gives word 1, while offset -5 leaves the place unchanged.
  const long long target = static_cast<long long>(from) + offset;
  if (from < 0 || target < 0 || target >= static_cast<long long>(words.size())) return;
  State.SonYer.word = static_cast<std::int32_t>(target);
}

// One condition at word W of the word list `words` (part P of clause C).
bool conditionAt(TFuncCall& cond, const TBudaqCumleMassivi& clauses, int c, const TCumle& words,
                 int w, const TBirleshmeler& b, std::int32_t featureId) {
  cond.satisfied = 0;
  const bool negated = cond.negation != 0;
  // When there is no word to test, the condition holds exactly when it is negated, and satisfied
  // records that.
  const auto holdsWhenNegated = [&] {
    cond.satisfied = negated ? 1 : 0;
    return negated;
  };
  WordList unit;
  const std::int32_t q = cond.position;
  // The last place is read once here, before the function can move it.
  const int lastWord = State.SonYer.word;
  int base = w;
  int found = -1;
  switch (q) {
    case positions::kRight:
    case positions::kRightOfLast:
      if (q == positions::kRightOfLast && lastWord != -1) base = lastWord;
      collectRight(words, base, cond.flags, b, unit);
      break;
    case positions::kLeft:
    case positions::kLeftOfLast:
      if (q == positions::kLeftOfLast && lastWord != -1) base = lastWord;
      collectLeft(words, base, cond.flags, b, unit);
      break;
    case positions::kAll:
      for (const TSoz& word : words)
        if (!((cond.flags & flags::kSkipTakenOut) && isTakenOut(word))) unit.push_back(&word);
      break;
    default: {
      long long offset = q;
      // Beyond the threshold a position counts from the last place, but only when one is set (word
      // not -1); otherwise the raw position is the offset from w.
      if (positions::magnitude(q) > positions::kLastPlaceThreshold && lastWord != -1) {
        base = lastWord;
        offset = static_cast<long long>(q) - positions::kFromLast;
      }
      // An offset that cannot fit in int is treated as a missing word.
      if (offset < INT32_MIN || offset > INT32_MAX) return holdsWhenNegated();
      // The place of the word the condition reads; the word itself is read in place.
      const stringarray skip = skipListOf(cond.flags);
      const bool skipTakenOut = (cond.flags & flags::kSkipTakenOut) != 0;
      if (skipTakenOut || !skip.empty()) {
        found = neighbourIndex(words, base, static_cast<int>(offset), skip, skipTakenOut);
      } else {
        const long long j = static_cast<long long>(base) + offset;
        found = j >= 0 && j < static_cast<long long>(words.size()) ? static_cast<int>(j) : -1;
      }
      if (found < 0) return holdsWhenNegated();
      unit.push_back(&words[static_cast<std::size_t>(found)]);
    }
  }
  // An empty collection, for example after a stop right next to the base, is handled like a
  // missing word.
  if (unit.empty()) return holdsWhenNegated();

  try {
    const WordFunction f = clauseFunction(cond.function);
    // An unknown function number fails even for a negated condition.
    if (f == nullptr) return false;
    const WordTest t{unit, cond.arguments, cond.negation, b, words, w, &clauses, c};
    const bool result = f(t);
    cond.satisfied = result ? 1 : 0;
    const bool movesPlace = cond.function != kCountFunction && cond.function != kClauseTypeFunction &&
                            cond.function != kClausePunctuationFunction;
    if (result && movesPlace) {
      // The offset moves from the base by the function's found index in the unit. Example: kRight
      // at w = 2 with State.TapilanSozYeri = 0 moves to word 3; kLeft with 1 moves to word 0.
      const long long at = State.TapilanSozYeri;
      switch (q) {
        case positions::kRight: moveLastWord(words, w, at + 1); break;
        case positions::kLeft: moveLastWord(words, w, -(at + 1)); break;
        case positions::kRightOfLast: moveLastWord(words, base, at + 1); break;
        case positions::kLeftOfLast: moveLastWord(words, base, -(at + 1)); break;
        case positions::kAll: moveLastWord(words, 0, at); break;
        // A relative position records the word it read.
        default: State.SonYer.word = found;
      }
    }
    return result;
  } catch (const std::exception& e) {
    cond.satisfied = 0;
    const std::u16string text =
        w >= 0 && static_cast<std::size_t>(w) < words.size() ? vrn::AzToWide(words[static_cast<std::size_t>(w)].Metn) : u"";
    WriteLog(u"SƏHV! (Omonimlik[ƏLAMƏT ID: " + number(featureId) + u"].CallFunctionBM([" +
             number(cond.function) + u"], " + text + u", " + number(w) + u") {" +
             vrn::utf8ToWide(e.what()) + u"}");
    return false;
  }
}

// The feature at word W of `words`, which stands for a part of clause C.
bool featureAt(TElamet& feature, const TBudaqCumleMassivi& clauses, int c, const TCumle& words,
               int w, const TBirleshmeler& b) {
  feature.satisfied = 0;
  if (feature.active == 0 || feature.conditions.empty()) return false;
  try {
    // These two features need a word after w; at the last word they fall through to their ordinary
    // conditions.
    if (w >= 0 && static_cast<std::size_t>(w) + 1 < words.size()) {
      const std::string& next = words[static_cast<std::size_t>(w) + 1].KodInf.Kod;
      if (feature.ID == kParticipleNext) return next == codes::kIngForm;
      if (feature.ID == kPastFormNext) return next == codes::kPastParticiple;
    }
    // All conditions must hold. They run in order and stop at the first failure, and since each
    // success can move State.SonYer, a later condition counting from the last place sees where the
    // earlier ones left it.
    feature.satisfied = 1;
    for (TFuncCall& cond : feature.conditions) {
      if (conditionAt(cond, clauses, c, words, w, b, feature.ID)) continue;
      feature.satisfied = 0;
      break;
    }
    if (feature.satisfied != 0 && !State.SixilmaGedir) {
      // checkedAt throws for a w outside the list, which the handler below turns into a failure.
      const std::u16string text = vrn::AzToWide(vrn::checkedAt(words, w).Metn);
      WriteLog(u"     {əlamət \"" + text + u"\" (" + number(feature.category) + u")" +
               priorityClassWord(feature.priorityClass) + u" id:" + number(feature.ID) + u" (BM)}");
    }
    return feature.satisfied != 0;
  } catch (const std::exception& e) {
    feature.satisfied = 0;
    WriteLog(u"SƏHV! Omonimlik[ƏLAMƏT ID: " + number(feature.ID) + u"].ƏlamətÖdənirBM() {" +
             vrn::utf8ToWide(e.what()) + u"}");
    return false;
  }
}

// Each level is range-checked, so a bad clause or part number throws instead of reading outside.
const TCumle& clausePartWords(const TBudaqCumleMassivi& clauses, int c, int p) {
  return vrn::checkedAt(vrn::checkedAt(clauses, c).Hisseler, p).Sozler;
}

}  // namespace

// Catches the throw from clausePartWords as well as from the test itself.
bool enaz::ElametOdenirBM(TElamet& Feature, const TBudaqCumleMassivi& Clauses, int C, int P, int W,
                          const TBirleshmeler& Birleshmeler) {
  try {
    const TCumle& words = clausePartWords(Clauses, C, P);
    return featureAt(Feature, Clauses, C, words, W, Birleshmeler);
  } catch (const std::exception& e) {
    Feature.satisfied = 0;
    WriteLog(u"SƏHV! Omonimlik[ƏLAMƏT ID: " + number(Feature.ID) + u"].ƏlamətÖdənirBM() {" +
             vrn::utf8ToWide(e.what()) + u"}");
    return false;
  }
}

// W and activity are checked here because the clause's whole word list is passed as the tested
// part.
bool enaz::ElametOdenirB(TElamet& Feature, const TBudaqCumleMassivi& Clauses, int C, int W,
                         const TBirleshmeler& Birleshmeler) {
  try {
    const TCumle& words = vrn::checkedAt(Clauses, C).Sozler;
    if (W < 0 || static_cast<std::size_t>(W) >= words.size()) return false;
    if (Feature.active == 0 || Feature.conditions.empty()) return false;
    // The clause's own word list stands as its only part.
    return featureAt(Feature, Clauses, C, words, W, Birleshmeler);
  } catch (const std::exception& e) {
    WriteLog(u"SƏHV! Omonimlik[ƏLAMƏT ID: " + number(Feature.ID) + u"].ƏlamətÖdənirB() {" +
             vrn::utf8ToWide(e.what()) + u"}");
    return false;
  }
}

bool enaz::ElametOdenirBM1(TElamet& Feature, const TCumle& Words, int W, const TBirleshmeler& Birleshmeler) {
  try {
    if (W < 0 || static_cast<std::size_t>(W) >= Words.size()) return false;
    if (Feature.active == 0 || Feature.conditions.empty()) return false;
    // One clause with no type and no punctuation, whose one part is the list.
    const TBudaqCumleMassivi single(1);
    return featureAt(Feature, single, 0, Words, W, Birleshmeler);
  } catch (const std::exception& e) {
    WriteLog(u"SƏHV! Omonimlik[ƏLAMƏT ID: " + number(Feature.ID) + u"].ƏlamətÖdənirBM1() {" +
             vrn::utf8ToWide(e.what()) + u"}");
    return false;
  }
}

bool enaz::ShertiYoxlaB(TFuncCall& Cond, const TBudaqCumleMassivi& Clauses, int C, int P, int W,
                        const TBirleshmeler& Birleshmeler) {
  // Has no handler of its own, so a bad clause or part number throws to the caller. Error lines
  // from here show feature id 0.
  return conditionAt(Cond, Clauses, C, clausePartWords(Clauses, C, P), W, Birleshmeler, 0);
}
