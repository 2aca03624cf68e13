#include "azen/driver/unAzEnCumleniBol.h"

#include "azen/AzEnCodes.h"
#include "azen/driver/CarriedRuns.h"
#include "azen/driver/ClausesOfTime.h"
#include "azen/driver/DriverViews.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/driver/unAzEnProcs.h"
#include "tables/UnAzEnData.h"

#include "common/PascalString.h"
#include "common/Text.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace azen {

myarray SentenceWords;
myarray SentencePunct;
myarray SentenceCodes;
myarray SentenceFullCodes;
int SentenceWordCount = 0;

}  // namespace azen

namespace {

using azen::State;
namespace codes = azen::codes;
namespace words = azen::words;

using azen::views::contains;
using azen::views::endsWith;
using azen::views::startsWith;

std::string applyRewrites(std::string code, std::span<const codes::CodeRewrite> rewrites) {
  for (const codes::CodeRewrite& r : rewrites) code = vrn::ReplaceAll(code, r.from, r.to);
  return code;
}

// The whole number a word reads as: an optional sign and digits within 32 bits.
bool isWholeNumber(std::string_view word) {
  if (!word.empty() && word[0] == '+') word.remove_prefix(1);
  if (word.empty() || word[0] == '+') return false;
  std::int32_t value = 0;
  const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
  return error == std::errc{} && end == word.data() + word.size();
}

void makeUnknownNoun(azen::TSoz& r) {
  r.mark.clear();
  r.stem = r.word;
  r.codes = r.gloss = r.stemClass = std::string(codes::kNounClass);
  r.suffixCodes.clear();
  r.flags = std::string(codes::kUnknownWordFlags);
  r.present.clear();
  r.past.clear();
  r.participle.clear();
  r.ingForm.clear();
  r.field11.clear();
  // The English of a word nobody knows is the word in its own letters.
  r.english = azen::AzEnInternalToWide(azen::NarrowView(r.word));
}

void makeNumber(azen::TSoz& r) {
  makeUnknownNoun(r);
  r.codes = r.gloss = r.stemClass = std::string(codes::kNumberClass);
  r.flags = std::string(codes::kNumberFlags);
}

// The word-form analysis of `word` (8-bit) into the record's fields; the stem comes back.
std::string analyseForm(std::string_view word, azen::TSoz& r) {
  std::string stem = azen::NarrowView(r.stem);
  int dictIndex = 0;
  azen::AnalyseWordForm(azen::WidenView(word), r.english, r.gloss, r.mark, r.stemClass, r.flags,
                        r.flags2, r.present, r.past, r.participle, r.ingForm, r.field11,
                        dictIndex, stem);
  r.stem = azen::WidenView(stem);
  return stem;
}

std::string withoutBackslashes(std::string s) {
  std::erase(s, '\\');
  return s;
}

std::string stemOf(std::string_view word) {
  azen::TSoz r;
  azen::AnalyseWord(word, r);
  return azen::NarrowView(r.stem);
}

bool isClauseLeadWord(std::string_view word) {
  return startsWith(word, words::kClauseLeadStart.view()) ||
         word == words::kClauseLeadWord1.view() || word == words::kClauseLeadWord2.view();
}

bool isPredicateKey(std::string_view code) { return vrn::tblAzEnXeber.Locate(code); }

// A noun or adjective with the copula's ending right after its class ("şadam" 004032041).
bool isCopulaPredicate(std::string_view code) {
  return code.size() >= 6 && code.substr(3, 3) == codes::kPredicateForm;
}

}  // namespace

// ---- sentence words ----

void azen::SplitWords(std::string_view sentence) {
  int slot = 0;
  const auto take = [&](std::string_view piece) {
    std::string word = vrn::Trim(piece);
    if (word.empty() || slot >= kMaxSentenceWords) return;
    ++slot;
    const bool comma = word.back() == ',';
    if (comma) word.pop_back();
    SentenceWords.set(slot, word);
    SentencePunct.set(slot, comma ? "," : "");
  };
  std::size_t start = 0;
  // A blank in the first place separates nothing; the trim takes it.
  for (std::size_t i = 1; i < sentence.size(); ++i) {
    if (sentence[i] != ' ') continue;
    take(sentence.substr(start, i - start));
    start = i + 1;
  }
  if (start < sentence.size()) take(sentence.substr(start));
}

int azen::CountSentenceWords() {
  int n = 0;
  while (n < kMaxSentenceWords && !SentenceWords[n + 1].empty()) ++n;
  return n;
}

void azen::AnalyseWord(std::string_view word, TSoz& r) {
  r.suffixCodes.clear();
  r.word = WidenView(word);
  std::string stem = analyseForm(AzEnLowerCase(word), r);
  // A capitalised word no stem explains is a name with its ending ("Tomu", "Kamranın").
  if (r.gloss == words::kUnknownWordGloss.view()) {
    const std::size_t name = NameStemLength(word);
    if (name > 0) {
      stem = AzEnLowerCase(word.substr(0, name));
      r.stem = WidenView(stem);
      r.english = AzEnInternalToWide(word.substr(0, name));
    }
  }
  if (r.mark == "*") r.gloss = std::string(words::kHomonymLabel.view());
  r.flags = r.flags.substr(0, codes::kFlagsLength);
  std::string rest = vrn::Copy(std::string(word), static_cast<long long>(stem.size()) + 1,
                               static_cast<long long>(word.size()));
  if (r.stemClass.size() > 3) {
    // A dictionary entry whose class carries codes of its own.
    r.gloss = r.stemClass.substr(0, 3);
    r.suffixCodes = r.stemClass.substr(3);
    if (!rest.empty()) r.suffixCodes += ParseSuffixChain(AzEnLowerCase(rest), r.stemClass.substr(0, 3));
    r.stemClass = r.stemClass.substr(0, 3);
    r.codes = r.stemClass + r.suffixCodes;
    return;
  }
  const std::size_t backslash = word.find('\\');
  if (backslash != std::string_view::npos) {
    stem = std::string(word.substr(0, backslash + 1));
    r.stem = WidenView(stem);
  }
  if (r.stemClass == codes::kUnknownClass) return;
  rest = withoutBackslashes(vrn::Copy(std::string(word), static_cast<long long>(stem.size()) + 1,
                                      static_cast<long long>(word.size())));
  // A rest without a parse: shorter stems, one letter at a time, until one parses, no
  // entry is found, or the stem is too short to be one.
  std::size_t candidate = stem.size();
  const std::string lower = AzEnLowerCase(word);
  while (!rest.empty()) {
    r.suffixCodes = ParseSuffixChain(AzEnLowerCase(rest), r.stemClass);
    if (r.suffixCodes != codes::kNoParse) break;
    if (candidate == 0) break;
    --candidate;
    stem = analyseForm(lower.substr(0, candidate), r);
    if (r.flags.size() <= codes::kFlagsLength) break;
    if (candidate <= 2) {
      makeUnknownNoun(r);
      break;
    }
    rest = withoutBackslashes(vrn::Copy(std::string(word), static_cast<long long>(stem.size()) + 1,
                                        static_cast<long long>(word.size())));
  }
  r.flags = r.flags.substr(0, codes::kFlagsLength);
  r.codes = r.stemClass + r.suffixCodes;
  // The whole of -2147483648..2147483647 are numbers, no value set aside.
  if (isWholeNumber(word)) makeNumber(r);
}

namespace {

// The word with `code` ends a predicate: a verb form the predicate table holds, a noun or
// adjective with the copula's ending ("şadam", "xəstədir"), a past copula ("idi") or
// the negated copula ("deyiləm").
bool closesPredicate(std::string_view code, std::string_view word) {
  using namespace azen;
  if (isPredicateKey(code) || endsWith(code, codes::kPredicateForm) || isCopulaPredicate(code)) return true;
  // An order before "ki" closes its clause too ("Ondan soruş ki, ..." Ask him whether
  // ...; "Tez gəlin ki, ..." Come quickly so that ...).
  if (code == codes::kVerbClass || code == codes::kVerbWith008) return true;
  const std::string lower = AzEnLowerCase(word);
  if (startsWith(lower, words::kPredicateWord10.view())) return true;  // "deyiləm"
  return code == codes::kClass011 && contains(words::kCode011Words.view(), " " + lower + " ");
}

}  // namespace

void azen::AnalyseSentenceWords(std::string_view sentence) {
  State.SentenceClauses.clear();
  State.ClauseSeparators.clear();
  for (myarray* a : {&SentenceWords, &SentencePunct, &SentenceCodes, &SentenceFullCodes})
    a->reset(kSentenceSlots);
  SplitWords(sentence);
  SentenceWordCount = CountSentenceWords();
  for (int i = 1; i <= SentenceWordCount; ++i) {
    TSoz r;
    // A word is read without the user's marks written against its edges ("gəldim)").
    const std::string& word = SentenceWords[i];
    const CarriedRuns::WordEdges edges = State.Carried.wordEdges(WidenView(word));
    AnalyseWord(std::string_view(word).substr(edges.leadEnd, edges.trailStart - edges.leadEnd), r);
    SentenceCodes.set(i, r.codes);
    SentenceFullCodes.set(i, r.codes);
  }
  for (int i = 1; i <= SentenceWordCount; ++i) {
    if (SentenceCodes[i] == codes::kNoParse) continue;
    SentenceCodes.set(i, applyRewrites(SentenceCodes[i], codes::kSentenceCodeRewrites));
    SentenceFullCodes.set(i, applyRewrites(SentenceFullCodes[i], codes::kSentenceCodeRewrites));
  }
  // "Bilirəm ki sən haqlısan", "Əminəm ki o gələcək": a "ki" after a predicate opens a
  // clause of its own whether or not a comma follows it, so it is read as if one did.
  // The question particle written against the predicate ("Bilirsənmi ki ...") asks in
  // it: the split reads the predicate without it.
  for (int i = 1; i + 2 <= SentenceWordCount; ++i) {
    if (AzEnLowerCase(SentenceWords[i + 1]) != words::kConjunctionThat.view() || !SentencePunct[i].empty())
      continue;
    std::string code = SentenceCodes[i];
    if (code.size() > 3 && endsWith(code, codes::kCode073)) code.resize(code.size() - 3);
    if (!closesPredicate(code, SentenceWords[i])) continue;
    // "demək olar ki" (almost) is one word of the dictionary, no clause.
    if (i > 1 && IsDictionaryPhrase(SentenceWords[i - 1] + " " + SentenceWords[i] + " " + SentenceWords[i + 1]))
      continue;
    SentenceCodes.set(i, code);
    SentencePunct.set(i + 1, ",");
  }
}

bool azen::EndsRunOnClause(std::string_view word, std::string_view next) {
  if (word.empty() || word.back() == ',') return false;
  const std::string following = AzEnLowerCase(next);
  for (const std::string_view conjunction : {words::kConjunctionAnd.view(), words::kConjunctionOr.view(),
                                              words::kConjunctionThat.view()})
    if (following == conjunction) return false;
  TSoz r;
  AnalyseWord(word, r);
  return r.codes != codes::kNoParse &&
         isPredicateKey(applyRewrites(r.codes, codes::kSentenceCodeRewrites));
}

bool azen::IsDictionaryPhrase(std::string_view text) {
  // The driver hands the sentence with the blank it appended; a dictionary key has
  // none, so the test is made on the trimmed text.
  int index = 0;
  return LookUpInDomains(AzEnLowerCase(vrn::Trim(text)), index, "");
}

namespace {

// The verb form at `i` closes a clause inside a dictionary phrase with the next word.
bool isInsidePhrase(int i) {
  using azen::SentenceWords;
  const std::string nextStem = stemOf(SentenceWords[i + 1]);
  if (i > 1 && azen::IsDictionaryPhrase(SentenceWords[i - 1] + " " + SentenceWords[i] + " " + nextStem))
    return true;
  return azen::IsDictionaryPhrase(SentenceWords[i] + " " + nextStem);
}

// Moves the words from `at` on one slot up and puts `word` with `code` at `at`. The
// commas move with their words.
void insertWord(int at, std::string_view word, std::string_view code) {
  using namespace azen;
  for (int j = SentenceWordCount; j >= at; --j) {
    SentenceWords.set(j + 1, SentenceWords[j]);
    SentencePunct.set(j + 1, SentencePunct[j]);
    SentenceCodes.set(j + 1, SentenceCodes[j]);
    SentenceFullCodes.set(j + 1, SentenceCodes[j]);
  }
  ++SentenceWordCount;
  SentenceWords.set(at, std::string(word));
  SentencePunct.set(at, "");
  SentenceCodes.set(at, std::string(code));
  SentenceFullCodes.set(at, std::string(code));
}

}  // namespace

namespace {

// The code of an order: the bare stem, the plural of "you", the first persons' "let".
bool isOrderCode(std::string_view code) {
  return code == azen::codes::kVerbClass || code == azen::codes::kVerbWith008 ||
         code == azen::codes::kFirstPersonOrder;
}

}  // namespace

void azen::MarkPredicates() {
  const int bound = SentenceWordCount - 1;  // fixed: insertions do not extend it
  for (int i = 1; i <= bound; ++i) {
    const std::string code = SentenceCodes[i];
    if (!startsWith(code, codes::kVerbClass) || !endsWith(code, codes::kClauseClosing)) continue;
    if (isInsidePhrase(i)) return;
    const std::string& next = SentenceWords[i + 1];
    if (SentenceWords[i] == words::kPredicateStopWord.view()) continue;
    if (SentencePunct[i] == ",") continue;
    if (next == words::kConjunctionAnd.view() || next == words::kConjunctionOr.view()) continue;
    if (next == words::kConjunctionThat.view() && SentencePunct[i + 1] == ",") continue;
    // Right before the predicate the converb is its own verb only with a place of its
    // own before it: "evə gəlib yatmadı" came home and did not sleep; "gəlib getdi"
    // (came and went) and an object of both ("qəzeti oxuyub bitirdi" finished reading
    // the newspaper) keep one clause.
    const bool ownComplement = i > 1 && !IsQuestionEnd(State.SentenceEnd) && SentencePunct[i - 1].empty() &&
                               startsWith(SentenceCodes[i - 1], codes::kNounClass) &&
                               SentenceCodes[i - 1].size() == 6 && !endsWith(SentenceCodes[i - 1], codes::kCase074) &&
                               contains(codes::kCasesAfterSubjectPronoun, " " + SentenceCodes[i - 1].substr(3) + " ");
    if (isPredicateKey(SentenceCodes[i + 1]) && !(ownComplement && i + 1 == SentenceWordCount)) continue;
    if (i + 1 == SentenceWordCount && !ownComplement) continue;
    // A sentence of the greatest length has no room for the inserted word.
    if (SentenceWordCount >= kMaxSentenceWords) continue;
    int predicate = 0;
    for (int j = i + 1; j <= SentenceWordCount && predicate == 0; ++j)
      if (isPredicateKey(SentenceCodes[j])) predicate = j;
    // An order that ends the sentence is its predicate too ("Bazara gedib meyvə al." Go
    // to the market and buy fruit; "Mağazaya gedib çörək alaq." Let's go to the shop and
    // buy bread): the converb with a place of its own is an order of its own.
    if (predicate == 0 && ownComplement && !IsQuestionEnd(State.SentenceEnd) &&
        isOrderCode(SentenceCodes[SentenceWordCount]))
      predicate = SentenceWordCount;
    if (predicate == 0) continue;
    std::string taken = SentenceCodes[predicate];
    if (vrn::Copy(taken, 4, 3) == codes::kCode057) taken = vrn::ReplaceAll(taken, codes::kCode057, "");
    SentenceCodes.set(i, taken);
    SentenceFullCodes.set(i, taken);
    insertWord(i + 1, words::kConjunctionAnd.view(), codes::kInsertedAnd);
  }
}

// ---- clause split ----

bool azen::IsLongPiece(std::string_view text) {
  if (text.empty()) return false;
  const bool letter = words::kAlphabetLetters.view().find(text[0]) != std::string_view::npos;
  return text.size() > (letter ? 70u : 100u);
}

bool azen::SameEdgeCodes(std::string_view a, std::string_view b) {
  const auto last3 = [](std::string_view s) { return s.substr(s.size() > 3 ? s.size() - 3 : 0); };
  return a.substr(0, 3) == b.substr(0, 3) && last3(a) == last3(b);
}

namespace {

bool isJoiner(std::string_view lowerWord) {
  return lowerWord == words::kConjunctionAnd.view() || lowerWord == words::kConjunctionOr.view() ||
         lowerWord == words::kConjunctionThat.view();
}

// The close marks of the split, one per word slot: a marked word closes a clause.
struct CloseMarks {
  std::vector<bool> close = std::vector<bool>(azen::kSentenceSlots + 2, false);
  bool operator[](int i) const { return i >= 0 && i < static_cast<int>(close.size()) && close[static_cast<std::size_t>(i)]; }
  void set(int i, bool v) {
    if (i >= 0 && i < static_cast<int>(close.size())) close[static_cast<std::size_t>(i)] = v;
  }
};

void prepareCodes() {
  using namespace azen;
  for (int i = 1; i <= SentenceWordCount; ++i) {
    std::string code = SentenceCodes[i];
    std::string full = SentenceFullCodes[i];
    if (code != codes::kNoParse) {
      code = applyRewrites(code, codes::kClauseSplitCodeRewrites);
      full = applyRewrites(full, codes::kClauseSplitCodeRewrites);
    }
    code = vrn::ReplaceAll(vrn::ReplaceAll(code, codes::kCode037, ""), codes::kCode057, "");
    if (SentenceWords[i] == words::kCode001011Word.view()) code = full = std::string(codes::kPlainPresentVerb);
    SentenceCodes.set(i, code);
    SentenceFullCodes.set(i, full);
  }
}

bool hasEndMark(int i) {
  using namespace azen;
  if (SentencePunct[i] == ",") return true;
  if (i == SentenceWordCount) return true;
  const std::string& next = SentenceWords[i + 1];
  // "və ya" is the one joining word "or" between two members of the clause.
  const bool twoWordOr = next == words::kConjunctionAnd.view() && SentencePunct[i + 1].empty() &&
                         i + 2 <= SentenceWordCount && SentenceWords[i + 2] == words::kOrSecondWord.view();
  if ((next == words::kConjunctionAnd.view() && !twoWordOr) || next == words::kConjunctionOr.view() ||
      next == "-")
    return true;
  if (next == words::kConjunctionThat.view() && SentencePunct[i + 1] == ",") return true;
  return isClauseLeadWord(SentenceWords[i]) && SentenceCodes[i + 1] == codes::kPlainPresentVerb;
}

// The singular forbidding order's -ma/-mə ("getmə"); the infinitive ends in -maq.
bool endsWithNegatedOrder(std::string_view lowerWord) {
  static constexpr vrn::AzForm kBack("ma");
  static constexpr vrn::AzForm kFront("mə");
  return lowerWord.size() > 2 && (endsWith(lowerWord, kBack.view()) || endsWith(lowerWord, kFront.view()));
}

// A later word (after `i`) whose code is a predicate key and satisfies `fits`.
template <class Fits>
bool laterPredicate(int i, Fits fits) {
  for (int j = i + 1; j <= azen::SentenceWordCount; ++j)
    if (isPredicateKey(azen::SentenceCodes[j]) && fits(azen::SentenceCodes[j])) return true;
  return false;
}

// A later word that ends a clause: a predicate key or a noun, adjective or adverb with
// the copula ("soyuqdur", "buradayam").
bool laterClauseEnd(int i) {
  for (int j = i + 1; j <= azen::SentenceWordCount; ++j) {
    const std::string& code = azen::SentenceCodes[j];
    if (isPredicateKey(code) || (!startsWith(code, azen::codes::kVerbClass) && isCopulaPredicate(code))) return true;
  }
  return false;
}

void markEndOfClause(int i, CloseMarks& marks) {
  using namespace azen;
  const int count = SentenceWordCount;
  if (SentenceCodes[i] == codes::kVerb036079032 && SentenceWords[i + 1] == words::kConjunctionThat.view())
    SentenceWords.set(i + 1, std::string(words::kConjunctionAnd.view()));
  const std::string code = SentenceCodes[i];
  if (startsWith(code, codes::kVerbClass) && contains(code, codes::kClauseClosing) &&
      !startsWith(SentenceCodes[i + 1], codes::kVerbClass)) {
    SentenceFullCodes.set(i, vrn::ReplaceAll(SentenceFullCodes[i], codes::kClauseClosing, codes::kClauseClosingMarked));
    // The first word has no word before it to share its edges with.
    if (!(i > 1 && SameEdgeCodes(SentenceCodes[i - 1], code)))
      SentenceCodes.set(i, vrn::ReplaceAll(code, codes::kClauseClosing, codes::kClauseClosingMarked));
  }
  const std::string& now = SentenceCodes[i];
  const std::string& word = SentenceWords[i];
  // Before "ki" any predicate closes its clause ("şadam ki", "deyiləm ki").
  const bool beforeThat = SentenceWords[i + 1] == words::kConjunctionThat.view();
  // An adjective or adverb with the copula and a person before a comma is a clause of
  // its own ("Yaxşıyam, sən necəsən?" I am fine, how are you?): no attribute takes a
  // person ending.
  // A forbidding order before a comma and a later predicate ("Sən gəlmə, mən gələcəyəm."
  // Do not come, I will come): the -ma/-mə form is no infinitive there.
  const bool forbiddingBeforeComma = SentencePunct[i] == "," && now == codes::kVerbNoun036 &&
                                     endsWithNegatedOrder(AzEnLowerCase(SentenceWords[i])) &&
                                     laterClauseEnd(i);
  const bool personPredicateBeforeComma = SentencePunct[i] == "," && !startsWith(now, codes::kVerbClass) &&
                                          isCopulaPredicate(now) && now.size() > 6;
  // So is the negated copula with its person or past ("Hazır deyiləm, gözlə." I am not
  // ready, wait; "Evdə deyildim, ..."); a bare "deyil," may be the "not only" of a pair.
  const std::string lowerWord = AzEnLowerCase(word);
  const bool negatedCopulaBeforeComma = SentencePunct[i] == "," &&
                                        startsWith(lowerWord, words::kPredicateWord10.view()) &&
                                        lowerWord.size() > words::kPredicateWord10.view().size();
  if (isPredicateKey(now) || endsWith(now, codes::kPredicateForm) || personPredicateBeforeComma ||
      negatedCopulaBeforeComma ||
      forbiddingBeforeComma ||
      (beforeThat && closesPredicate(now, SentenceWords[i]))) {
    marks.set(i, true);
    TSoz r;
    AnalyseWord(word, r);
    bool lastDone = false;
    if (r.mark == "a" && (SentenceFullCodes[i] == codes::kVerbClass || SentenceFullCodes[i] == codes::kVerbWith008)) {
      marks.set(i, false);
      if (i == count) {
        marks.set(i, true);
        lastDone = true;
      } else {
        for (int j = i + 1; j <= count; ++j)
          if (SentenceCodes[j] == now) marks.set(i, true);
      }
    }
    if (!lastDone && now == codes::kVerbWith061) {
      const bool pairWord = word == words::kPredicatePairWord.view();
      for (int j = i + 1; j <= count; ++j) {
        const std::string& c = SentenceCodes[j];
        if ((isPredicateKey(c) && contains(c, now)) || (pairWord && endsWith(c, codes::kPredicateForm))) {
          marks.set(i, true);
          break;
        }
      }
    }
  } else {
    const std::string pairList(words::kCode011PairList.view());
    if (now == codes::kClass011 && contains(pairList, " " + word + " ") && i > 1 &&
        isPredicateKey(SentenceCodes[i - 1]))
      marks.set(i, true);
    if (startsWith(now, codes::kVerbClass) && endsWith(now, codes::kCode070)) marks.set(i, true);
    if (startsWith(now, codes::kVerbClass) &&
        laterPredicate(i, [&](const std::string& c) { return contains(c, now); }))
      marks.set(i, true);
    // A bare noun right before "və" and the noun predicate that ends the sentence,
    // after its subject, is the first of two predicates ("Atam həkim və müəllimdir." My
    // father is a doctor and a teacher): the clause goes on.
    const bool pairedPredicate = i > 1 && SentencePunct[i - 1].empty() && SentencePunct[i].empty() &&
                                 SentenceWords[i + 1] == words::kConjunctionAnd.view() && i + 2 == count &&
                                 SentenceCodes[i + 2] == codes::kNounPredicate;
    if (now == codes::kNounClass && !pairedPredicate &&
        laterPredicate(i, [](const std::string& c) { return c == codes::kNounPredicate; }))
      marks.set(i, true);
  }
  if (isClauseLeadWord(word) && SentenceCodes[i + 1] == codes::kPlainPresentVerb) marks.set(i + 1, true);
  if ((now == codes::kClass011 && contains(words::kCode011Words.view(), " " + word + " ")) ||
      word == words::kPredicateWord10.view())
    marks.set(i, true);
  if (now.size() > 3) {
    const bool beforeLastButOne = i < count - 1;
    if (endsWith(now, codes::kCode070) && beforeLastButOne)
      marks.set(i, !SameEdgeCodes(now, SentenceCodes[i + 2]));
    if (endsWith(now, codes::kClauseClosing)) {
      marks.set(i, false);
      if (beforeLastButOne && !SameEdgeCodes(now, SentenceCodes[i + 2])) marks.set(i, true);
    }
  }
}

// Appends the clause of words from..to with its joiner; a leading conjunction that the
// joiner of the clause before stands for (`joinerBefore`) is left out, a trailing comma
// becomes the joiner. A conjunction that opens the sentence, or follows a clause whose
// joiner is no conjunction, is the clause's own word.
void addClause(int from, int to, std::string separator, bool joinerBefore) {
  using namespace azen;
  std::string text;
  for (int j = from; j <= to; ++j) {
    const std::string lower = AzEnLowerCase(SentenceWords[j]);
    if (j == from && joinerBefore && (isJoiner(lower) || lower == "-")) continue;
    text += SentenceWords[j] + SentencePunct[j] + " ";
  }
  if (text.size() > 1 && text[text.size() - 2] == ',') {
    if (separator.empty()) separator = ",";
    text = text.substr(0, text.size() - 2) + " ";
  }
  State.SentenceClauses.push_back(WidenView(text));
  State.ClauseSeparators.push_back(separator);
}

void buildClauses(const CloseMarks& marks) {
  using namespace azen;
  int start = 1;
  int k = 1;
  bool joinerBefore = false;
  for (; k <= kMaxSentenceWords && !SentenceWords[k].empty(); ++k) {
    if (!marks[k]) continue;
    std::string separator;
    if (k <= SentenceWordCount - 2) {
      const std::string next = AzEnLowerCase(SentenceWords[k + 1]);
      // "X, və Y": the comma the user wrote before "and" stays.
      if (next == words::kConjunctionAnd.view())
        separator = SentencePunct[k] == "," ? kCommaAndClauseSeparator : kAndClauseSeparator;
      if (next == words::kConjunctionOr.view()) separator = " or";
      if (next == words::kConjunctionThat.view()) separator = kThatClauseSeparator;
      if (next == "-") separator = " -";
    }
    const bool joinerAfter = !separator.empty();
    // A "when" clause ends at its -anda or -dıqda verb, a clause of time at its
    // relation word, and English writes a comma there.
    const bool whenVerb = endsWith(SentenceCodes[k], codes::kWhenForm) || IsWhenParticiple(SentenceCodes[k]);
    if (separator.empty() && (whenVerb || (k > 1 && ClosesClauseOfTime(k - 1))) && k < SentenceWordCount)
      separator = ",";
    addClause(start, k, separator, joinerBefore);
    joinerBefore = joinerAfter;
    start = k + 1;
  }
  // Words after the last closing word would be lost from the translation: they make
  // the last clause.
  if (!State.SentenceClauses.empty() && start < k) addClause(start, k - 1, "", joinerBefore);
}

// A clause that the comma pieces reduce to nothing joins the next one.
void mergeEmptyClauses() {
  auto& clauses = State.SentenceClauses;
  const std::u16string that = azen::WidenView(words::kConjunctionThat.view());
  for (std::size_t b = 0; b + 1 < clauses.size(); ++b) {
    std::u16string probe = clauses[b] + that + u",";
    std::u16string lead;
    azen::CommaPieces(probe, lead);
    if (vrn::Trim(probe).empty()) {
      clauses[b + 1] = clauses[b] + that + u", " + clauses[b + 1];
      clauses[b].clear();
      continue;
    }
    probe = clauses[b];
    azen::CommaPieces(probe, lead);
    if (vrn::Trim(probe).empty()) {
      clauses[b + 1] = clauses[b] + u", " + clauses[b + 1];
      clauses[b].clear();
    }
  }
}

}  // namespace

namespace {
// The last letter of the -(y)ıb converb, which no finite verb ends in.
constexpr vrn::AzForm kConverbLastLetter("b");
}  // namespace

void azen::SplitIntoClauses() {
  prepareCodes();
  const int count = SentenceWordCount;
  CloseMarks marks;
  for (int i = 1; i <= count; ++i) {
    if (hasEndMark(i)) markEndOfClause(i, marks);
    if (i > 1 && SameEdgeCodes(SentenceCodes[i - 1], SentenceCodes[i])) marks.set(i - 1, false);
    // The "və" put after a converb with a place of its own keeps the two verbs apart
    // (came home and slept).
    const bool ownPlace = i > 3 && i == count && SentenceCodes[i - 1] == codes::kInsertedAnd &&
                          endsWith(SentenceWords[i - 2], kConverbLastLetter.view());
    if (i > 2 && isJoiner(AzEnLowerCase(SentenceWords[i - 1])) && !ownPlace &&
        SameEdgeCodes(SentenceCodes[i - 2], SentenceCodes[i]))
      marks.set(i - 2, false);
  }
  // A converb that took the order of the sentence's end closes its clause at the "və"
  // put after it ("Bazara gedib | və meyvə al").
  for (int i = 1; i < count; ++i)
    if (SentenceCodes[i + 1] == codes::kInsertedAnd && isOrderCode(SentenceCodes[i]) &&
        endsWith(SentenceWords[i], kConverbLastLetter.view()))
      marks.set(i, true);
  for (int i = 2; i <= count - 1; ++i)
    if (marks[i] && endsWith(SentenceCodes[i], codes::kClauseClosing) && isInsidePhrase(i))
      marks.set(i, false);
  // The -anda verb closes a "when" clause of its own ("O gələndə biz yeyirdik."), and so
  // does -dıqda; a clause of time with its own subject closes at its relation word.
  for (int i = 1; i <= count - 1; ++i) {
    if (startsWith(SentenceCodes[i], codes::kVerbClass) && endsWith(SentenceCodes[i], codes::kWhenForm))
      marks.set(i, true);
    if (IsWhenParticiple(SentenceCodes[i])) marks.set(i, true);
    if (ClosesClauseOfTime(i)) marks.set(i + 1, true);
  }
  // A concession before a nominal predicate ("Pul az olsa da, biz xoşbəxt idik.") is a
  // clause of its own, closed by its comma: one clause would have two predicates and
  // the nominal one would lose its copula.
  const auto nominalEnd = [&] {
    const std::string& closing = SentenceCodes[count];
    const std::string last = AzEnLowerCase(SentenceWords[count]);
    static constexpr vrn::AzForm kNot("deyil");
    if (contains(words::kCode011Words.view(), " " + last + " ") || startsWith(last, kNot.view())) return true;
    return !closing.empty() && !startsWith(closing, codes::kVerbClass) && contains(closing, codes::kPredicateForm);
  };
  for (int i = 1; i + 2 <= count; ++i) {
    std::string_view verb = SentenceCodes[i];
    if (!startsWith(verb, codes::kVerbClass)) continue;
    verb.remove_prefix(codes::kVerbClass.size());
    if (startsWith(verb, codes::kCode037)) verb.remove_prefix(codes::kCode037.size());
    if (!startsWith(verb, codes::kConditional)) continue;
    const bool particle = words::kAlsoParticles.view().find(" " + AzEnLowerCase(SentenceWords[i + 1]) + " ") !=
                          std::string_view::npos;
    const int close = particle ? i + 1 : i;
    if (particle && SentencePunct[i].empty() && SentencePunct[close] == "," && close < count && nominalEnd())
      marks.set(close, true);
  }
  // The lead text before a "ki," is collected over the whole sentence.
  std::string lead(words::kConjunctionThat.view());
  for (int i = 1; i <= count - 1; ++i) {
    if (!marks[i] || SentenceWords[i + 1] != words::kConjunctionThat.view() || SentencePunct[i + 1] != ",")
      continue;
    for (int k = i; k >= 1 && SentencePunct[k] != ","; --k) lead = SentenceWords[k] + " " + lead;
    if (IsLongPiece(lead)) marks.set(i, false);
  }
  int marked = 0;
  for (int i = 1; i <= count; ++i) marked += marks[i] ? 1 : 0;
  if (marked == 1) marks.set(count, true);
  buildClauses(marks);
  mergeEmptyClauses();
}

// ---- comma pieces, clause prefix, edge words ----

void azen::CommaPieces(std::u16string& clause, std::u16string& leadIn) {
  leadIn.clear();
  const std::u16string text = u"," + clause;
  std::vector<std::size_t> commas;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (text[i] == u',') commas.push_back(i);
  std::vector<std::u16string> removals;
  for (std::size_t k = 1; k + 1 < commas.size(); ++k) {
    const std::size_t open = commas[k], close = commas[k + 1];
    const std::u16string piece = vrn::Trim(text.substr(open + 1, close - open - 1));
    if (!IsLongPiece(NarrowView(piece))) continue;
    // The lead-in serves a long piece that is a dictionary entry: its English goes in
    // front of the clause. Any other piece is the user's text and is translated with
    // its clause.
    int index = 0;
    if (!LookUpInDomains(AzEnLowerCase(NarrowView(piece)), index, "")) continue;
    std::size_t from = open;
    if (k >= 2) {
      const std::u16string keep1 = u" " + WidenView(words::kCommaKeepWord1.view());
      const std::u16string keep2 = u" " + WidenView(words::kCommaKeepWord2.view());
      const auto before = [&](const std::u16string& w) {
        return open >= w.size() && text.compare(open - w.size(), w.size(), w) == 0;
      };
      if (before(keep1) || before(keep2)) from = open + 1;
    }
    removals.push_back(text.substr(from, close - from + 1));
    leadIn = vrn::cp1251ToWide(vrn::AzEnDictionarySets[static_cast<std::size_t>(index)].Main->FieldValue(6)) + u", ";
  }
  std::u16string result = text;
  for (const std::u16string& r : removals) {
    const std::size_t at = result.find(r);
    if (at != std::u16string::npos) result.erase(at, r.size());
  }
  if (!result.empty() && result.front() == u',') result.erase(0, 1);
  clause = result;
}

namespace {
// The longest list marker before its ")": a number of four digits, "viii".
constexpr std::size_t kListMarkerLength = 4;
}  // namespace

std::size_t azen::ListMarkerBracket(const std::u16string& clause) {
  const std::size_t marker = clause.find(u") ");
  if (marker == std::u16string::npos) return marker;
  // A list marker is short: one token of a few letters or digits ("ş) ", "12) ", "iv) ");
  // text before a bracket that closes without opening is the user's words.
  const std::u16string token = vrn::Trim(clause.substr(0, marker));
  if (token.empty() || token.size() > kListMarkerLength ||
      !std::all_of(token.begin(), token.end(), IsWordCharacter))
    return std::u16string::npos;
  const std::size_t bracket = clause.find(u'(');
  return bracket == std::u16string::npos || bracket > marker ? marker : std::u16string::npos;
}

void azen::ClausePrefix(std::u16string& clause, std::u16string& prefix) {
  prefix.clear();
  if (vrn::Trim(clause).empty()) return;
  const std::size_t marker = ListMarkerBracket(clause);
  if (marker != std::u16string::npos) {
    prefix = vrn::cp1251ToWide(Transliterate(NarrowView(clause.substr(0, marker + 2))));
    clause = clause.substr(marker + 2);
    return;
  }
  const bool numberOnly = std::all_of(clause.begin(), clause.end(), [](char16_t c) {
    return c == u' ' || c == u',' || c == u'.' || (c >= u'0' && c <= u'9');
  });
  if (numberOnly) {
    prefix = vrn::Trim(clause);
    clause.clear();
    return;
  }
  const std::u16string trimmed = vrn::Trim(clause);
  if (trimmed.size() != 1) return;
  if (AzEnLowerCase(NarrowView(trimmed)) == words::kSingleLetterWord.view()) return;
  prefix = vrn::cp1251ToWide(vrn::Trim(Transliterate(NarrowView(clause))));
  clause.clear();
}

void azen::AnalyseEdgeWord(std::string_view phrase, char selector, TSoz& record) {
  std::string text = vrn::Trim(phrase);
  if (text.empty()) return;
  if (selector == 'f') {
    const std::size_t blank = text.find(' ');
    if (blank != std::string::npos) text = vrn::Trim(std::string_view(text).substr(0, blank));
  } else if (selector == 'l') {
    const std::size_t blank = text.rfind(' ');
    if (blank != std::string::npos) text = vrn::Trim(std::string_view(text).substr(blank + 1));
  }
  // The edge word is asked about, not translated: an unknown one is listed where its
  // own slot has it.
  const UnknownWordsKept kept;
  AnalyseWord(text, record);
}
