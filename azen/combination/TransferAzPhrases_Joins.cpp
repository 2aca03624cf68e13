// Pair rules that fold a word into the slot after it once a code guard holds (after
// coordination had its chance), the pair 001912 001961, and the pronoun templates
// whose "STRF" place takes the English of the word before.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Later.h"
#include "azen/driver/unAzEnProcs.h"

#include "common/Checked.h"
#include "tables/UnAzEnData.h"

#include <algorithm>

namespace azen::comb {

namespace {

constexpr std::u16string_view kPossessorPlace = u" STRF ";

bool lastIs064or065(std::string_view c) { return inList(lastCode(c), codes::kCase064065List); }

// The head action of the number-led joins: slot i-1's English behind slot i's, the
// possessed code gone and the number class read as a noun.
void numberLedHead(CombRun& r, int i, std::u16string_view joiner) {
  const ClauseArrayRefs& a = r.a;
  a.en.set(i, a.en[i] + std::u16string(joiner) + a.en[i - 1]);
  removeCode(r, i, codes::kCode053);
  vrn::checkedChar(a.codes.at(i), 3) = '2';
  emptySlot(r, i - 1);
}

bool rule1Guard(const CombRun& r, int i) {
  const std::string& prev = r.a.codes[i - 1];
  const std::size_t at004 = prev.find(codes::kPlural);
  // The word list gives "biri" (one of them) whole as a pronoun, in every case.
  const bool one = firstCode(r.a.codes[i]) == codes::kPronounClass &&
                   AzEnLowerCase(NarrowView(r.a.stems[i])) == words::kOneOfThemWord.view();
  return prev.size() >= 7 && lastCode(prev) == codes::kCase005 && at004 != std::string::npos &&
         at004 != 0 && (firstTwoCodes(r.a.codes[i]) == codes::kNumberWith053 || one);
}

// "Uşaqlardan ikisi", "onlardan birini": the number of the plural ablative before it,
// "two of the children", "one of them"; the slot is a noun in the number's own case.
void partitiveHead(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  std::u16string whole = a.en[i - 1];
  if (whole.rfind(u"from ", 0) == 0) whole = whole.substr(5);
  const std::string& owner = a.codes[i - 1];
  static constexpr std::u16string_view kDetermined[] = {u"the ", u"my ", u"your ", u"his ", u"her ",
                                                        u"its ", u"our ", u"their "};
  const bool determined = std::any_of(std::begin(kDetermined), std::end(kDetermined),
                                      [&](std::u16string_view d) { return whole.rfind(d, 0) == 0; });
  if (firstCode(owner) == codes::kNounClass && !has(whole, u"#") && !determined) {
    const std::string key = owner.substr(0, owner.size() - codes::kCase005.size());
    const bool row = vrn::tblAzEnAzin.Locate(key) && !vrn::tblAzEnAzin.FieldValue(1).empty();
    whole = (row ? AzEnInternalToWide(vrn::tblAzEnAzin.FieldValue(1)) : std::u16string(u"the")) + u" " + whole;
  }
  a.en.set(i, a.en[i] + u" of " + whole);
  std::string tail = a.codes[i].substr(codes::kNounClass.size());
  const std::size_t at053 = tail.find(codes::kCode053);
  if (at053 == 0) tail.erase(0, codes::kCode053.size());
  a.codes.set(i, std::string(codes::kNounClass) + tail);
  emptySlot(r, i - 1);
}

bool rule2Guard(const CombRun& r, int i) {
  return lastTwoCodes(r.a.codes[i - 1]) == codes::kPlural005 &&
         edgeWordCodes(r, i, 'f') == codes::kNumberClass &&
         firstCode(r.a.codes[i]) == codes::kNounClass;
}

bool rule3Guard(const CombRun& r, int i) {
  return lastIs064or065(r.a.codes[i - 1]) && firstCode(r.a.codes[i]) == codes::kVerbClass &&
         !vrn::tblAzEnXeber.Locate(without037057(r.a.codes[i]));
}

bool rule4Guard(const CombRun& r, int i) {
  const std::string& c = r.a.codes[i];
  return i >= 3 && lastCode(r.a.codes[i - 2]) == codes::kGenitive &&
         lastIs064or065(r.a.codes[i - 1]) && firstCode(c) == codes::kNounClass &&
         inList(lastCode(c), codes::kPossessiveLast4);
}

void rule3Head(CombRun& r, int i) {
  azinPrefix(r, i - 1);
  r.a.en.set(i, r.a.en[i] + u" " + r.a.en[i - 1]);
  emptySlot(r, i - 1);
}

void rule4Head(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  azinPrefix(r, i - 1);
  if (has(a.en[i - 1], kPossessorPlace)) {
    std::u16string e = a.en[i - 1];
    replaceIn(e, kPossessorPlace, u" " + a.en[i] + u" ");
    a.en.set(i, e);
  } else {
    a.en.set(i, a.en[i] + u" " + a.en[i - 1]);
  }
  emptySlot(r, i - 1);
}

struct GuardedJoin {
  bool (*guard)(const CombRun&, int);
  void (*head)(CombRun&, int);
};

constexpr GuardedJoin kGuardedJoins[] = {
    {rule1Guard, partitiveHead},
    {rule2Guard, [](CombRun& r, int i) { numberLedHead(r, i, u" from (of) "); }},
    {rule3Guard, rule3Head},
    {rule4Guard, rule4Head},
};

// A pronoun template rule: the codes before and of the pronoun form, the templates
// whose place takes the English before, and the code the slot gets (empty: kept).
struct TemplateRule {
  std::string_view before;   // blank-padded list of whole code strings
  std::string_view pronoun;  // blank-padded list of whole code strings
  std::u16string_view templates[2];
  std::string_view newCodes;
};

constexpr TemplateRule kTemplateRules[] = {
    {codes::kTemplateAfterPronoun, codes::kPronounForm095, {u" I STRF ", u""},
     codes::kBeClauseSlot},
    {codes::kTemplateAfterPronoun, codes::kPronounForm083, {u" you STRF ", u""},
     codes::kBeClauseSlot},
    {codes::kTemplateAfterNominal, codes::kPronounForms096083,
     {u" he/she/it STRF ", kPossessorPlace}, ""},
    {codes::kTemplateAfterPronoun, codes::kPronounForm097, {u" we STRF ", u""},
     codes::kBeClauseSlot},
    {codes::kTemplateAfterPronoun, codes::kPronounForm089, {u" you STRF ", u""},
     codes::kBeClauseSlot},
    {codes::kTemplateAfterNominal, codes::kPronounForm196, {u" they STRF ", u""},
     codes::kBeClauseSlot},
};

PairOutcome pronounTemplate(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  for (const TemplateRule& t : kTemplateRules) {
    if (!inList(a.codes[i - 1], t.before) || !inList(a.codes[i], t.pronoun)) continue;
    const std::u16string placed = u" " + a.en[i - 1] + u" ";
    std::u16string e = a.en[i];
    bool filled = false;
    for (const std::u16string_view tpl : t.templates) {
      if (tpl.empty() || !has(e, tpl)) continue;
      replaceIn(e, tpl, placed);
      filled = true;
    }
    // A pronoun form without its template keeps the word before in front, so that
    // no word the user typed disappears.
    if (!filled) e = a.en[i - 1] + u" " + e;
    a.en.set(i, e);
    if (!t.newCodes.empty()) a.codes.set(i, std::string(t.newCodes));
    emptySlot(r, i - 1);
    return PairOutcome::Restart;
  }
  return PairOutcome::Next;
}

}  // namespace
}  // namespace azen::comb

azen::comb::PairOutcome azen::comb::joinRules(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  for (const GuardedJoin& g : kGuardedJoins) {
    if (!g.guard(r, i)) continue;
    if (!coordinationSteps(r, i)) g.head(r, i);
    return PairOutcome::Restart;
  }
  if (a.codes[i - 1] == codes::kVerb912 && a.codes[i] == codes::kVerb961) {
    a.en.set(i, a.en[i - 1] + u" " + a.en[i]);
    a.codes.set(i, std::string(codes::kFoldedDateOrTime));
    emptySlot(r, i - 1);
    return PairOutcome::Restart;
  }
  return pronounTemplate(r, i);
}
