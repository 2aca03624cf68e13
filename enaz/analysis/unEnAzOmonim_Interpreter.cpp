// The word-level rule interpreter: a feature tested at a dictionary reading of a
// sentence word. Conditions read the sentence in place; only the word-unit path and
// the compressed-place test build a copy of their own, because they compress it.
#include "enaz/analysis/unEnAzOmonim.h"

#include "common/Checked.h"
#include "common/Text.h"
#include "enaz/analysis/EnAzCodes.h"
#include "enaz/analysis/EnAzReadings.h"
#include "enaz/analysis/EnAzText.h"
#include "enaz/analysis/unEnAzCumleniSix.h"
#include "enaz/analysis/unEnAzOmFunksiyalar.h"
#include "tables/UnDmEnAzDataModule.h"
#include "tables/unEnAzTools2.h"

#include <cstdint>
#include <cstdlib>
#include <exception>

using namespace enaz;
using vrn::AzToWide;
using vrn::LowerCaseAz;

namespace {

// The number of the feature under test, for the error lines.
std::int32_t testedFeatureId = 0;

WordCompressor wordCompressor = CumleniSix;
// Compressions of condition copies running now; one inside another is refused.
int runningConditionCompressions = 0;

constexpr int kHardWiredPhrase = 2743;
constexpr int kLeftSkipFeature = 2611;
constexpr int kPunctuationFunction = 10;

std::u16string azWide(std::string_view engineText) { return AzToWide(engineText); }

// --- places in the flat sequence of readings ---

struct Place {
  int word = -1;
  int reading = -1;  // -1: just before the word's first reading
};

bool hasReading(const TCumle& s, Place p) {
  return p.word >= 0 && static_cast<std::size_t>(p.word) < s.size() && p.reading >= 0 &&
         static_cast<std::size_t>(p.reading) < s[p.word].Oxunushlar.size();
}

const TSoz_SB& readingAtPlace(const TCumle& s, Place p) {
  return vrn::checkedAt(vrn::checkedAt(s, p.word).Oxunushlar, p.reading);
}

// One step along the readings; words without readings are passed over.
bool stepOnce(const TCumle& s, Place& p, int direction) {
  if (direction > 0) {
    if (p.reading + 1 < static_cast<int>(s[p.word].Oxunushlar.size())) {
      ++p.reading;
      return true;
    }
    for (std::size_t w = static_cast<std::size_t>(p.word) + 1; w < s.size(); ++w)
      if (!s[w].Oxunushlar.empty()) {
        p = {static_cast<int>(w), 0};
        return true;
      }
    return false;
  }
  if (p.reading > 0) {
    --p.reading;
    return true;
  }
  for (int w = p.word - 1; w >= 0; --w)
    if (!s[w].Oxunushlar.empty()) {
      p = {w, static_cast<int>(s[w].Oxunushlar.size()) - 1};
      return true;
    }
  return false;
}

// The reading `d` places from `base`; false when the sequence ends first.
bool flatOffset(const TCumle& s, Place base, long long d, Place& found) {
  vrn::checkedAt(s, base.word);
  if (d == 0) {
    found = base;
    return hasReading(s, base);
  }
  const int direction = d > 0 ? 1 : -1;
  for (long long n = std::llabs(d); n > 0; --n)
    if (!stepOnce(s, base, direction)) return false;
  found = base;
  return true;
}

// The n-th reading from `base` counting only readings whose code starts with none of
// AtlananKodlar; passing an unsettled skipped reading finds nothing.
bool neighbourReading(const TCumle& s, Place base, long long n, Place& found) {
  vrn::checkedAt(s, base.word);
  if (n == 0) {
    found = base;
    return hasReading(s, base);
  }
  const int direction = n > 0 ? 1 : -1;
  long long remaining = std::llabs(n);
  while (stepOnce(s, base, direction)) {
    const TSoz_SB& r = readingAtPlace(s, base);
    if (KodSiyahidaBashlayir(r.KodInf.Kod, AtlananKodlar)) {
      if (r.OmTip != codes::kTypeSettled) return false;
      continue;
    }
    if (--remaining == 0) {
      found = base;
      return true;
    }
  }
  return false;
}

bool isCollection(std::int32_t position) {
  const long long a = positions::magnitude(position);
  return a == positions::kRight || a == positions::kAll || a == positions::kRightOfLast;
}

// The base and the offset of a relative position: counted from the last place when
// it is beyond +-100 and the last place is set.
void relativeBase(std::int32_t position, Place tested, Place& base, long long& offset) {
  base = tested;
  offset = position;
  if (positions::magnitude(position) > positions::kLastPlaceThreshold && State.SonYer.isSet()) {
    base = {State.SonYer.word, State.SonYer.reading};
    offset = static_cast<long long>(position) - positions::kFromLast;
  }
}

// A condition of the feature aims at punctuation after word `w`.
bool aimsAtPunctuation(const TElamet& feature, int baseWord, int w) {
  for (const TFuncCall& c : feature.conditions) {
    if (c.function != kPunctuationFunction) continue;
    if (positions::magnitude(c.position) > positions::kLastPlaceThreshold) return true;
    if (static_cast<long long>(baseWord) + c.position == w) return true;
  }
  return false;
}

// A relative condition does not look across punctuation between its base and its
// target, unless the feature tests that punctuation itself.
bool punctuationBetween(const TCumle& s, const TFuncCall& cond, Place tested,
                        const TElamet& feature) {
  Place base;
  long long offset = 0;
  relativeBase(cond.position, tested, base, offset);
  Place target;
  if (!flatOffset(s, base, offset, target)) return false;
  const auto blocks = [&](int w) {
    return hasTrailingPunctuation(s[w]) && !aimsAtPunctuation(feature, base.word, w);
  };
  if (offset > 0) {
    for (int w = base.word; w < target.word; ++w)
      if (blocks(w)) return true;
  } else {
    for (int w = base.word - 1; w >= target.word; --w)
      if (blocks(w)) return true;
  }
  return false;
}

// --- collections ---

bool isStopReading(const TSoz_SB& r, std::int32_t f) {
  const std::string& code = r.KodInf.Kod;
  if ((f & flags::kStopAtConjunction) && KodBashlayir(code, codes::kConjunctionClass)) return true;
  if ((f & flags::kStopAtFiniteVerb) && KodBashlayir(code, codes::kVerb)) return true;
  if ((f & flags::kStopAtPronoun) && KodBashlayir(code, codes::kPronounStop)) return true;
  return (f & flags::kStopAtPlainConjunction) && KodBashlayir(code, codes::kConjunctionClass) &&
         !Tapilir(r.Teqler, codes::kTagKeepsConjunction);
}

// Visits each reading; `visit` answers Go on, or a stop that succeeds or fails.
enum class Walk { Go, Succeed, Fail };

// Readings to the right of `base`: the following words first, then the later
// readings of the base word. False when a stop reading is still ambiguous.
bool SagdakiSBleriTopla(const TCumle& s, Place base, std::int32_t f, ReadingList& list) {
  if ((f & flags::kStopAtPunctuation) && hasReading(s, base) && !readingAtPlace(s, base).Durgu.empty())
    return true;
  const auto visit = [&](const TSoz_SB& r) {
    if (isStopReading(r, f)) return r.OmTip == codes::kTypeSettled ? Walk::Succeed : Walk::Fail;
    list.push_back(&r);
    if ((f & flags::kStopAtPunctuation) && !r.Durgu.empty()) return Walk::Succeed;
    return Walk::Go;
  };
  for (std::size_t w = static_cast<std::size_t>(base.word) + 1; w < s.size(); ++w)
    for (const TSoz_SB& r : s[w].Oxunushlar) {
      const Walk step = visit(r);
      if (step != Walk::Go) return step == Walk::Succeed;
    }
  const TSB& own = vrn::checkedAt(s, base.word).Oxunushlar;
  for (std::size_t r = static_cast<std::size_t>(base.reading + 1); r < own.size(); ++r) {
    const Walk step = visit(own[r]);
    if (step != Walk::Go) return step == Walk::Succeed;
  }
  return true;
}

// A reading the left collection passes over: a non-finite "ftb" reading after "it"
// before an adjective (and, among the other words, before a pronoun two on).
bool isSkippedOnTheLeft(const TCumle& s, int w, const TSoz_SB& r, const TElamet& feature,
                        bool ownWord) {
  if (feature.ID == kLeftSkipFeature && Tapilir(r.Teqler, codes::kTagFvn)) return true;
  if (!Tapilir(r.Teqler, codes::kTagBareVerbBlocked)) return false;
  const int last = static_cast<int>(s.size()) - 1;
  if (w == 0 || w == last) return false;
  const TSoz& previous = s[w - 1];
  if (previous.Oxunushlar.empty() || LowerCaseAz(previous.Oxunushlar.front().EnMetn) != "it")
    return false;
  if (!KodBashlayir(s[w + 1].KodInf.Kod, codes::kAdjectiveClass)) return false;
  if (ownWord) return true;
  return w + 2 <= last && KodBashlayir(s[w + 2].KodInf.Kod, codes::kPronounClass);
}

// Readings to the left of `base`, nearest first: the words before it, then the
// earlier readings of the base word.
bool SoldakiSBleriTopla(const TCumle& s, Place base, std::int32_t f, const TElamet& feature,
                        ReadingList& list) {
  const auto visit = [&](int w, const TSoz_SB& r, bool ownWord) {
    if ((f & flags::kStopAtPunctuation) && !r.Durgu.empty()) return Walk::Succeed;
    if (isStopReading(r, f)) return r.OmTip == codes::kTypeSettled ? Walk::Succeed : Walk::Fail;
    if (!isSkippedOnTheLeft(s, w, r, feature, ownWord)) list.push_back(&r);
    return Walk::Go;
  };
  for (int w = base.word - 1; w >= 0; --w) {
    const TSB& readings = s[w].Oxunushlar;
    for (std::size_t r = readings.size(); r-- > 0;) {
      const Walk step = visit(w, readings[r], false);
      if (step != Walk::Go) return step == Walk::Succeed;
    }
  }
  const TSB& own = vrn::checkedAt(s, base.word).Oxunushlar;
  for (int r = base.reading - 1; r >= 0; --r) {
    const Walk step = visit(base.word, own[static_cast<std::size_t>(r)], true);
    if (step != Walk::Go) return step == Walk::Succeed;
  }
  return true;
}

void ButunSBleriTopla(const TCumle& s, ReadingList& list) {
  for (const TSoz& w : s)
    for (const TSoz_SB& r : w.Oxunushlar) list.push_back(&r);
}

// --- the last place after a satisfied collection ---

Place firstReadingOf(const TCumle& s) {
  for (std::size_t w = 0; w < s.size(); ++w)
    if (!s[w].Oxunushlar.empty()) return {static_cast<int>(w), 0};
  return {};
}

void moveLastPlace(const TCumle& s, Place from, long long offset) {
  if (from.word < 0) return;
  Place found;
  if (!flatOffset(s, from, offset, found) || !hasReading(s, found)) return;
  State.SonYer = {found.word, found.reading};
}

void moveLastPlaceAfterCollection(const TCumle& s, std::int32_t position, Place tested,
                                  Place collectionBase) {
  const long long r = State.TapilanSBYeri;
  switch (position) {
    case positions::kRight: moveLastPlace(s, tested, r + 1); return;
    case positions::kLeft: moveLastPlace(s, tested, -(r + 1)); return;
    case positions::kRightOfLast: moveLastPlace(s, collectionBase, r + 1); return;
    case positions::kLeftOfLast: moveLastPlace(s, collectionBase, -(r + 1)); return;
    case positions::kAll: moveLastPlace(s, firstReadingOf(s), r); return;
    default: return;
  }
}

// --- word units ---

// The compressed copy a word-unit condition tests, shared while the homonymy driver
// owns the sentence and has not changed it since the copy was made.
struct SharedUnits {
  const TCumle* sentence = nullptr;  // the sentence of the running scope
  bool valid = false;
  TCumle words;
  TBirleshmeler rows;
};
SharedUnits sharedUnits;

struct CompressedCopy {
  const TCumle* words;
  const TBirleshmeler* rows;
};

CompressedCopy compressedCopyOf(const TCumle& sentence, TCumle& own, TBirleshmeler& ownRows) {
  // Inside a running compression the copy stays uncompressed and may change between
  // calls at the same address: never shared there.
  const bool shareable = sharedUnits.sentence == &sentence && runningConditionCompressions == 0;
  if (shareable && sharedUnits.valid) return {&sharedUnits.words, &sharedUnits.rows};
  TCumle& words = shareable ? sharedUnits.words : own;
  TBirleshmeler& rows = shareable ? sharedUnits.rows : ownRows;
  rows = TBirleshmeler{};
  Menimset_TCumle(words, sentence);
  OmonimsizHisseleriSix(words, rows);
  if (shareable) sharedUnits.valid = true;
  return {&words, &rows};
}

// The index of the unit `offset` units from unit `at`; with `skipping`, units whose
// code starts with one of AtlananKodlar are not counted. -1 when there is none.
int unitIndex(const TCumle& units, int at, long long offset, bool skipping) {
  const long long count = static_cast<long long>(units.size());
  if (!skipping || offset == 0) {
    const long long j = at + offset;
    return j >= 0 && j < count ? static_cast<int>(j) : -1;
  }
  const int step = offset > 0 ? 1 : -1;
  long long remaining = std::llabs(offset);
  for (long long j = static_cast<long long>(at) + step; j >= 0 && j < count; j += step) {
    if (KodSiyahidaBashlayir(units[static_cast<std::size_t>(j)].KodInf.Kod, AtlananKodlar)) continue;
    if (--remaining == 0) return static_cast<int>(j);
  }
  return -1;
}

}  // namespace

void enaz::startSentenceRuleState() {
  State.SonYer = LastPlace{};
  State.TapilanSBYeri = -1;
  State.TapilanSozYeri = -1;
}

// ---------------------------------------------------------------------------
// Compressed copies.

WordCompressor enaz::setWordCompressor(WordCompressor compressor) {
  const WordCompressor old = wordCompressor;
  wordCompressor = compressor != nullptr ? compressor : CumleniSix;
  return old;
}

bool enaz::compressForConditions(TCumle& words, TBirleshmeler& combinations, int first, int last) {
  // A compression tests features; a word-unit condition among them would compress
  // again and again. Inside a running compression the copy stays as it is.
  if (runningConditionCompressions > 0) return false;
  if (last - first < 1 || first < 0) return false;
  ++runningConditionCompressions;
  struct Leave {
    ~Leave() { --runningConditionCompressions; }
  } leave;
  THemcinsUzvlerMassivi noGroups;
  return wordCompressor(words, noGroups, combinations, first, last);
}

void enaz::BirleshmeMassivleriniQur(TCumle& Words, TBirleshmeler1& Rows) {
  try {
    Rows.clear();
    for (TSoz& w : Words)
      for (TSoz_SB& r : w.Oxunushlar) r.IDler.clear();
    for (std::size_t i = 0; i < Words.size(); ++i) {
      TBirleshme1 row;
      row.ID = static_cast<std::int32_t>(i);
      Rows.push_back(row);
      for (TSoz_SB& r : Words[i].Oxunushlar) r.IDler.push_back(static_cast<std::int32_t>(Rows.size() - 1));
    }
  } catch (const std::exception&) {
    WriteLog(u"SƏHV! (Birləşmə massivlərinin inisializasiyası)");
  }
}

void enaz::OmonimsizHisseleriSix(TCumle& Copy, TBirleshmeler& Combinations) {
  BirleshmeMassivleriniQur(Copy, Combinations.Birleshmeler1);
  const auto isAmbiguous = [&](int w) {
    const TSB& readings = Copy[static_cast<std::size_t>(w)].Oxunushlar;
    return !readings.empty() && readings.front().OmTip != codes::kTypeSettled;
  };
  int runEnd = static_cast<int>(Copy.size()) - 1;
  for (int w = runEnd; w >= 0; --w) {
    if (!isAmbiguous(w)) continue;
    if (runEnd - (w + 1) >= 1) compressForConditions(Copy, Combinations, w + 1, runEnd);
    runEnd = w - 1;
  }
  if (runEnd >= 1) compressForConditions(Copy, Combinations, 0, runEnd);
}

// ---------------------------------------------------------------------------
// The feature test.

bool enaz::DaxiliElametYoxla(const TElamet& Feature, const TCumle& Sentence, int I, int J,
                             bool& result) {
  (void)J;  // the phrase test looks at whole words
  if (Feature.ID != kHardWiredPhrase) return false;
  result = false;
  const TSoz& word = vrn::checkedAt(Sentence, I);
  if (static_cast<std::size_t>(I) + 1 >= Sentence.size()) return true;
  const TSoz& next = Sentence[static_cast<std::size_t>(I) + 1];
  if (word.Oxunushlar.empty() || next.Oxunushlar.empty()) return true;
  if (!word.Oxunushlar.back().Durgu.empty()) return true;
  if (next.Oxunushlar.front().Artikl != 0) return true;
  const std::string phrase =
      LowerCaseAz(word.Oxunushlar.front().EnMetn + " " + next.Oxunushlar.front().EnMetn);
  result = tblSB204.Locate(phrase);
  return true;
}

bool enaz::ElametOdenir(TElamet& Feature, const TCumle& Sentence, int I, int J) {
  Feature.satisfied = 0;
  if (Feature.active == 0 || Feature.conditions.empty()) return false;
  try {
    testedFeatureId = Feature.ID;
    State.EOSay = vrn::checkedAdd(State.EOSay, 1);
    const auto logSuccess = [&](std::u16string_view word) {
      if (!DebugLogOn) return;
      const Place tested{I, J};
      const bool has = hasReading(Sentence, tested);
      const std::u16string text = has ? azWide(readingAtPlace(Sentence, tested).EnMetn) : u"";
      const int omTip = has ? readingAtPlace(Sentence, tested).OmTip : 0;
      WriteLog(u"     {əlamət \"" + text + u"\" (" + vrn::utf8ToWide(std::to_string(omTip)) + u")" +
               std::u16string(word) + u" id:" + vrn::utf8ToWide(std::to_string(Feature.ID)) + u"}");
    };
    bool answer = false;
    if (DaxiliElametYoxla(Feature, Sentence, I, J, answer)) {
      Feature.satisfied = answer ? 1 : 0;
      if (answer) logSuccess(u"");
      return answer;
    }
    Feature.satisfied = 1;
    for (std::size_t k = 0; k < Feature.conditions.size(); ++k) {
      if (ShertiYoxla(Feature.conditions[k], Sentence, I, J, Feature, static_cast<int>(k))) continue;
      Feature.satisfied = 0;
      break;
    }
    if (Feature.satisfied != 0 && !State.SixilmaGedir) logSuccess(priorityClassWord(Feature.priorityClass));
    return Feature.satisfied != 0;
  } catch (const std::exception& e) {
    Feature.satisfied = 0;
    WriteLog(u"SƏHV! Omonimlik[ƏLAMƏT ID: " + vrn::utf8ToWide(std::to_string(Feature.ID)) +
             u"].ƏlamətÖdənir {" + errorText(e) + u"}");
    return false;
  }
}

bool enaz::ShertiYoxla(TFuncCall& Cond, const TCumle& Sentence, int I, int J, TElamet& Feature,
                       int K) {
  (void)K;  // the condition is Cond itself; K names its place in the feature
  Cond.satisfied = 0;
  const Place tested{I, J};
  const std::int32_t position = Cond.position;
  const bool wordUnits = (Cond.flags & flags::kWordUnits) != 0;

  if (position != 0 && !isCollection(position) && punctuationBetween(Sentence, Cond, tested, Feature))
    return false;

  ReadingList readings;
  WordList words;
  TCumle compressed;  // a word-unit copy of this condition's own, alive while it is tested
  TBirleshmeler compressedRows;
  const TBirleshmeler* unitRows = &compressedRows;
  Place collectionBase = tested;
  switch (position) {
    case positions::kRight:
    case positions::kRightOfLast:
      if (position == positions::kRightOfLast && State.SonYer.isSet()) collectionBase = {State.SonYer.word, State.SonYer.reading};
      if (!SagdakiSBleriTopla(Sentence, collectionBase, Cond.flags, readings)) return false;
      break;
    case positions::kLeft:
    case positions::kLeftOfLast:
      if (position == positions::kLeftOfLast && State.SonYer.isSet()) collectionBase = {State.SonYer.word, State.SonYer.reading};
      if (!SoldakiSBleriTopla(Sentence, collectionBase, Cond.flags, Feature, readings)) return false;
      break;
    case positions::kAll:
      ButunSBleriTopla(Sentence, readings);
      break;
    default: {
      Place base;
      long long offset = 0;
      relativeBase(position, tested, base, offset);
      if (wordUnits) {
        const CompressedCopy units = compressedCopyOf(Sentence, compressed, compressedRows);
        unitRows = units.rows;
        const int at = SozuIDileTap(*units.words, vrn::checkedAt(Sentence, base.word).Nomre);
        const int index = at < 0 ? -1 : unitIndex(*units.words, at, offset, (Cond.flags & flags::kSkipList) != 0);
        if (index < 0) return false;
        const TSoz& unit = (*units.words)[static_cast<std::size_t>(index)];
        words.push_back(&unit);
        // The unit's first word, in the sentence's own numbering.
        const int first = SozuIDileTap(Sentence, unit.Nomre);
        if (first >= 0) State.SonYer = {first, 0};
      } else {
        Place found;
        const bool exists = (Cond.flags & flags::kSkipList) ? neighbourReading(Sentence, base, offset, found)
                                                            : flatOffset(Sentence, base, offset, found);
        if (!exists || !hasReading(Sentence, found)) return false;
        readings.push_back(&readingAtPlace(Sentence, found));
        State.SonYer = {found.word, found.reading};
      }
    }
  }

  try {
    bool result = false;
    if (wordUnits) {
      const WordFunction f = wordUnitFunction(Cond.function);
      if (f == nullptr) return false;
      const WordTest t{words, Cond.arguments, Cond.negation, *unitRows, Sentence, I};
      result = f(t);
    } else {
      const ReadingFunction f = readingFunction(Cond.function);
      if (f == nullptr) return false;
      const bool leftward = position == positions::kLeft || position == positions::kLeftOfLast;
      const ReadingTest t{readings, Cond.arguments, Cond.negation, Sentence, I, J, Feature, leftward};
      result = f(t);
    }
    Cond.satisfied = result ? 1 : 0;
    // Word-unit collections test no list, so they record no place to move to.
    if (result && Cond.function != kCountFunction && isCollection(position) && !wordUnits)
      moveLastPlaceAfterCollection(Sentence, position, tested, collectionBase);
    return result;
  } catch (const std::exception& e) {
    Cond.satisfied = 0;
    const std::u16string text = hasReading(Sentence, tested) ? azWide(readingAtPlace(Sentence, tested).EnMetn) : u"";
    WriteLog(u"SƏHV! (Omonimlik[ƏLAMƏT ID: " + vrn::utf8ToWide(std::to_string(testedFeatureId)) +
             u"].CallFunction([" + vrn::utf8ToWide(std::to_string(Cond.function)) + u"], " + text +
             u", " + vrn::utf8ToWide(std::to_string(I)) + u", " + vrn::utf8ToWide(std::to_string(J)) +
             u") (EOSay: " + vrn::utf8ToWide(std::to_string(State.EOSay)) + u") {" + errorText(e) + u"}");
    return false;
  }
}

enaz::SharedWordUnits::SharedWordUnits(const TCumle& sentence) : saved_(sharedUnits.sentence) {
  sharedUnits.sentence = &sentence;
  sharedUnits.valid = false;
}

enaz::SharedWordUnits::~SharedWordUnits() {
  sharedUnits.sentence = saved_;
  sharedUnits.valid = false;
  sharedUnits.words.clear();
}

void enaz::SharedWordUnits::changed() { sharedUnits.valid = false; }

std::u16string enaz::priorityClassWord(int priorityClass) {
  switch (priorityClass) {
    case 1: return u" (güclü)";
    case 2: return u" (zəif)";
    case 3: return u" (çox zəif)";
    default: return u"";
  }
}
