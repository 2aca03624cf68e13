// The predicate pattern of the clause and the nested run of the pieces its table
// entry lists: each piece goes through the rules and the synthesis on arrays of its
// own and then stands as one slot ("@@@") holding the piece's English.
#include "azen/AzEnCodes.h"
#include "azen/AzEnState.h"
#include "azen/AzEnWords.h"
#include "azen/synthesis/SynthesiseEnClause.h"
#include "azen/combination/TransferAzPhrases.h"
#include "azen/combination/TransferAzPhrases_Steps.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/Checked.h"
#include "common/PascalString.h"
#include "tables/UnAzEnData.h"

#include <string>
#include <vector>

namespace azen::comb {
namespace {

// The longest predicate pattern the pattern table is searched with.
constexpr std::size_t kMaxPredicatePattern = 100;
// Piece marks: "h" carries the piece's case to its comma-separated members, "h1"
// only reorders the piece.
constexpr std::string_view kPieceCarriesCase = "h";
constexpr std::string_view kPieceReorderOnly = "h1";
// The predicate table's field 1 of a command form.
constexpr std::string_view kCommandForm = "emr";
// The word form of a slot that holds a whole piece.
constexpr std::u16string_view kPieceWord = u"@@@";

std::string caseForm(std::string_view c) {
  const std::string_view last = lastCode(c);
  for (const std::string_view bare : {codes::kCode053, codes::kIgnored044, codes::kIgnored086,
                                      codes::kIgnored098, codes::kPlural})
    if (last == bare) return std::string(last);
  return tail(c, codes::kCode053) + tail(c, codes::kIgnored044) + tail(c, codes::kIgnored086) +
         tail(c, codes::kIgnored098) + std::string(last);
}

std::string piecePredicateLike(std::string_view c) {
  return "IX[" + tail(c, codes::kCode053) + tail(c, codes::kIgnored044) + tail(c, codes::kIgnored086) +
         tail(c, codes::kGenitive) + tail(c, codes::kIgnored098) + tail(c, codes::kPlural) + "]";
}

std::string firstCodeToken(const CombRun& r, int j) {
  const std::string& c = r.a.codes[j];
  if (inList(firstCode(c), codes::kNoFirstCodeTokenList)) return {};
  if (c.size() >= 4 && inList(lastCode(c), codes::kCaseFormLastCodes)) return caseForm(c);
  if (inXeber(c) || has(c, codes::kPredicateForm)) return piecePredicateLike(c);
  if (c == codes::kClass011 || c == codes::kCode015) return c;
  if (c == codes::kNounClass && flagDigit(r.a.flags[j], 2) == '1') return "Ad";
  if (c == codes::kNounClass || c == codes::kPluralNoun || c == codes::kPronounClass ||
      c == codes::kPluralPronoun)
    return std::string(codes::kNounClass);
  return {};
}

// Flag digits 3, 5 and 6 of a pronoun-like word stay "1" only where a word with the
// last code "003", "079" or "005" stands between the previous such word and it.
void featureCheck(CombRun& r, int j, int& featureStart) {
  std::string features = "0000";
  for (int k = featureStart; k <= j - 1; ++k) {
    const std::string& c = r.a.codes[k];
    if (c.size() <= 3) continue;
    const std::string_view last = lastCode(c);
    if (last == codes::kCase003) features[0] = '1';
    if (last == codes::kCase079) features[2] = '1';
    if (last == codes::kCase005) features[3] = '1';
  }
  featureStart = j;
  const std::pair<int, std::size_t> pairs[] = {{3, 0}, {5, 2}, {6, 3}};
  for (const auto& [digit, feature] : pairs)
    if (flagDigit(r.a.flags[j], digit) != features[feature]) setFlagDigit(r.a.flags, j, digit, '0');
}

std::string pronounToken(CombRun& r, int j, std::string token, int& featureStart) {
  const std::string& c = r.a.codes[j];
  const std::string k = without037057(c);
  const bool kFound = inXeber(k);
  if (!kFound && j - 1 >= featureStart) featureCheck(r, j, featureStart);
  const std::string f36 = vrn::Copy(r.a.flags[j], 3, 4);
  auto d = [&] { return std::string(1, flagDigit(r.a.flags[j], 4)); };
  if ((firstTwoCodes(k) == codes::kVerbNoun036 || firstTwoCodes(k) == codes::kVerbNoun136) && !kFound)
    return "M[" + tail(c, codes::kCode053) + tail(c, codes::kIgnored044) + tail(c, codes::kIgnored086) +
           tail(c, codes::kIgnored098) + tail(c, codes::kGenitive) + tail(c, codes::kCase074) +
           tail(c, codes::kCase003) + tail(c, codes::kCase079) + tail(c, codes::kCase005) + "][" + f36 + "]";
  const bool inPronouns = c.size() >= 6 && has(codes::kPronounCodeList, " " + std::string(firstTwoCodes(k)));
  if (inPronouns && (!kFound || (r.a.punct[j].empty() && j < r.count()))) {
    std::string t = "FS[" + tail(c, codes::kCode057);
    for (const std::string_view person : codes::kPersonCodes) t += tail(c, person);
    return t + tail(c, codes::kCode053) + tail(c, codes::kGenitive) + "][" + f36 + "]";
  }
  if (firstCode(c) == codes::kVerbClass) {
    for (const std::string_view code : codes::kVerbFormTailCodes)
      if (lastCode(c) == code)
        return "FB[" + tail(r.a.suffixCodes[j], codes::kCode057) + "][" + f36 + "]";
  }
  if (!kFound) return token;
  token = "FX[" + tail(c, codes::kPlural) + "][" + d() + "]";
  if (vrn::tblAzEnXeber.FieldValue(1) == kCommandForm) token = "FX![" + d() + "]";
  if (has(c, codes::kCode057)) token = "FX[057][" + d() + "]";
  return token;
}

// Items of a pattern piece: blank-separated, each maybe ending in a comma.
std::vector<std::string> itemsOf(const std::string& text) {
  std::vector<std::string> items;
  std::string rest = vrn::Trim(text);
  while (!rest.empty()) {
    const std::size_t blank = rest.find(' ');
    items.push_back(rest.substr(0, blank));
    rest = blank == std::string::npos ? std::string() : vrn::Trim(rest.substr(blank + 1));
  }
  return items;
}

int placeAt(const std::vector<int>& places, int x) { return vrn::checkedAt(places, x); }

// Counts the places of `items` from entry x on (an item ending in a comma before a
// joining word stands for two places); returns the count and moves x past them.
int countPlaces(const CombRun& r, const std::vector<std::string>& items, const std::vector<int>& places,
                int& x) {
  int count = 0;
  for (const std::string& item : items) {
    ++count;
    if (!item.empty() && item.back() == ',' && r.a.punct[placeAt(places, x)].empty() &&
        r.a.codes[placeAt(places, x + 1)] == codes::kInsertedAnd) {
      ++count;
      ++x;
    }
    ++x;
  }
  return count;
}

// A fresh set of arrays holding slots first..last of the clause as slots 1..m.
struct LocalClause {
  mywidearray words{kClauseSlots}, stems{kClauseSlots}, en{kClauseSlots};
  myarray codes{kClauseSlots}, suffixCodes{kClauseSlots}, marks{kClauseSlots},
      stemCodes{kClauseSlots}, punct{kClauseSlots}, flags{kClauseSlots}, flags2{kClauseSlots},
      presForms{kClauseSlots}, pastForms{kClauseSlots}, partForms{kClauseSlots},
      ingForms{kClauseSlots}, field11{kClauseSlots}, positions{kClauseSlots};
  DictIndexArray dictIndex{kDictIndexSlots};
  int count = 0;

  LocalClause(const ClauseArrayRefs& a, int first, int last) {
    for (int s = first; s <= last; ++s) {
      const int q = ++count;
      words.set(q, a.words[s]);
      stems.set(q, a.stems[s]);
      codes.set(q, a.codes[s]);
      en.set(q, a.en[s]);
      suffixCodes.set(q, a.suffixCodes[s]);
      marks.set(q, a.marks[s]);
      stemCodes.set(q, a.stemCodes[s]);
      punct.set(q, a.punct[s]);
      flags.set(q, a.flags[s]);
      presForms.set(q, a.presForms[s]);
      pastForms.set(q, a.pastForms[s]);
      partForms.set(q, a.partForms[s]);
      ingForms.set(q, a.ingForms[s]);
      field11.set(q, a.field11[s]);
      dictIndex.set(q, a.dictIndex[s]);
    }
  }
};

// Mark "h": a member followed by a comma (and the word before a joining word that
// follows it) takes the case of the piece's last word.
void carryCase(LocalClause& l) {
  const std::string last(lastCode(l.codes[l.count]));
  for (int q = 1; q <= l.count; ++q) {
    if (l.punct[q] == ",") l.codes.set(q, l.codes[q] + last);
    if (l.codes[q] == codes::kInsertedAnd &&
        inList(NarrowView(l.words[q]), words::kCoordWords2.view()) &&
        lastCode(l.codes[q - 1]) != last)
      l.codes.set(q - 1, l.codes[q - 1] + last);
  }
}

// Mark "h1": the first "001" word's English leads, the rest follow in order.
std::u16string reorderedEnglish(LocalClause& l) {
  std::u16string t;
  for (int q = l.count; q >= 1; --q) {
    if (firstCode(l.codes[q]) != codes::kVerbClass) continue;
    t = l.en[q];
    l.en.set(q, u"");
  }
  for (int q = 1; q <= l.count; ++q) {
    t += u" " + l.en[q];
    if (q < l.count) t += WidenView(l.punct[q]);
  }
  return t;
}

std::u16string pieceEnglish(LocalClause& l, std::string_view mark) {
  if (mark == kPieceCarriesCase) carryCase(l);
  if (mark == kPieceReorderOnly) return reorderedEnglish(l);
  TransferAzPhrases(l.words, l.stems, l.en, l.codes, l.suffixCodes, l.marks, l.stemCodes, l.punct,
                    l.flags, l.flags2, l.presForms, l.pastForms, l.partForms, l.ingForms, l.field11,
                    l.positions, l.dictIndex, l.count);
  std::u16string t;
  SynthesiseEnClause(l.words, l.stems, l.en, l.codes, l.suffixCodes, l.marks, l.stemCodes, l.punct,
                     l.flags, l.flags2, l.presForms, l.pastForms, l.partForms, l.ingForms, l.field11,
                     l.positions, l.count, t);
  return t;
}

// Every character of the occurrence at p (0-based) and the one after it that is
// neither a blank nor a comma becomes "#", so the next piece finds a later one.
void maskOccurrence(std::string& P, std::size_t p, std::size_t length) {
  for (std::size_t k = p; k < P.size() && k <= p + length; ++k)
    if (P[k] != ' ' && P[k] != ',') P[k] = '#';
}

}  // namespace
}  // namespace azen::comb

azen::comb::PredicatePattern azen::comb::predicatePattern(CombRun& r) {
  PredicatePattern out;
  int featureStart = 1;
  std::string pendingComma;
  for (int j = 1, n = r.count(); j <= n; ++j) {
    const std::string& c = r.a.codes[j];
    if (r.a.codes[j + 1] == codes::kInsertedAnd && isJoiningWord(r, j + 1)) pendingComma = ",";
    std::string token = firstCodeToken(r, j);
    if (j > 1 && c == codes::kInsertedAnd && !isJoiningWord(r, j)) token = codes::kInsertedAnd;
    if (firstCode(c) == codes::kVerbClass || firstCode(c) == codes::kPredicateClassVar)
      token = pronounToken(r, j, token, featureStart);
    replaceIn(token, "[]", "");
    if (token.empty()) continue;
    out.places.push_back(j);
    out.text += " " + token + r.a.punct[j] + pendingComma;
    if (!pendingComma.empty()) out.places.push_back(j + 1);
    pendingComma.clear();
  }
  return out;
}

void azen::comb::nestedRerun(CombRun& r, const PredicatePattern& pattern) {
  if (State.CombOnceFlag) return;
  std::string P = vrn::Trim(pattern.text);
  if (P.size() > kMaxPredicatePattern || !vrn::tblAzEnTFTMain.Locate(P) ||
      !vrn::tblAzEnTFTFraq.Locate(vrn::tblAzEnTFTMain.FieldValue(1)))
    return;
  vrn::TCommonTable& fraq = vrn::tblAzEnTFTFraq;
  const std::string group = fraq.FieldValue(0);
  const std::string mark = fraq.FieldValue(2);
  for (int rec = fraq.Current; rec < fraq.RecordCount && fraq.Cell(0, rec) == group; ++rec) {
    State.CombOnceFlag = true;
    const std::string S = fraq.Cell(1, rec);
    // A piece without tokens (empty or blanks alone) names no slot; taken as it
    // stands it would write the piece's English over the word before it. It is
    // passed over, and the group's other pieces still run.
    if (vrn::Trim(S).empty()) continue;
    const std::size_t p = P.find(S);
    if (p == std::string::npos) throw vrn::RangeError("a piece the pattern does not hold");
    const std::string left = P.substr(0, p);
    maskOccurrence(P, p, S.size());
    int x = 0;
    const int a = countPlaces(r, itemsOf(left), pattern.places, x);
    const int b = countPlaces(r, itemsOf(S), pattern.places, x);
    const int first = placeAt(pattern.places, a);
    const int last = placeAt(pattern.places, a + b - 1);
    LocalClause local(r.a, first, last);
    const std::u16string t = pieceEnglish(local, mark);
    r.a.en.set(last, AzEnInternalToWide(NarrowView(vrn::Trim(t))));
    r.a.words.set(last, std::u16string(kPieceWord));
    for (int s = first; s < last; ++s) emptySlot(r, s);
  }
  compact(r);
  State.CombOnceFlag = false;
}

