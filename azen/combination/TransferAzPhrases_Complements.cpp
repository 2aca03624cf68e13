// Pair rules for a verb and its complement (handing over to the case-slot filling),
// the be-clauses ("as X is Y", "that X is Y" and their negative, first-person,
// locative and past readings), the absorbed particle and the word dropped before a
// time-relation word.
#include "azen/AzEnCodes.h"
#include "azen/AzEnWords.h"
#include "azen/combination/TransferAzPhrases_Later.h"
#include "azen/driver/unAzEnProcs.h"

#include "tables/UnAzEnData.h"

namespace azen::comb {

namespace {

constexpr int kSecondCaseDigit = 2;
constexpr int kDefaultCaseDigit = 4;
// Written into the default digit of a verb whose complement the analysis marked
// and that found none: the default match cannot hold for it again.
constexpr char kSpentDigit = 't';

int digitNumber(char d) { return d - '0'; }

bool startsWith(std::u16string_view w, std::string_view form) {
  const std::u16string f = WidenView(form);
  return w.size() >= f.size() && w.compare(0, f.size(), f) == 0;
}
bool endsWith(std::u16string_view w, std::string_view form) {
  const std::u16string f = WidenView(form);
  return w.size() >= f.size() && w.compare(w.size() - f.size(), f.size(), f) == 0;
}
bool is(std::u16string_view w, std::string_view form) { return w == WidenView(form); }

// Applies only when no comma follows the previous word and slot i is a verb. The previous word
// matches in one of two ways. In a case match, its code string is longer than one code, its last
// code gives a positive case position, and the verb's flag digit for that case is '1' (caseDigit
// '5' is read as digit 5). In a default match, there is no case position, the verb's digit 4 is
// '1', the word is not the inserted "and", and it is not a company complement.
PairOutcome complementGovernment(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (a.punct[i - 1] == "," || firstCode(a.codes[i]) != codes::kVerbClass) return PairOutcome::Next;
  const std::string& prev = a.codes[i - 1];
  const std::string& verbFlags = a.flags[i];
  const int position = casePosition(lastCode(prev));
  const bool caseMatch = prev.size() > 3 && position > 0 &&
                         flagDigit(verbFlags, digitNumber(caseDigit(position))) == '1';
  // The company or the tool ("sabunla", "dostunla") is no object: it takes the verb's
  // object place only where the verb says it with no preposition ("dostunla görüş" meet
  // your friend), so the object before it still finds that place.
  const bool company = lastCode(prev) == codes::kWith050 &&
                       !CaseComplementEnglish(a.field11[i], kWithMark, u"with").empty();
  const bool defaultMatch = position == 0 && flagDigit(verbFlags, kDefaultCaseDigit) == '1' &&
                            prev != codes::kInsertedAnd && !company;
  if (!caseMatch && !defaultMatch) return PairOutcome::Next;
  // A caseless previous word with the stem mark AH counts only when the word two back already
  // matches a case the verb takes and digit 4 is still '1'. For i below 3 the two-back read is
  // tolerant, and the i >= 3 test rejects it.
  if (position == 0 && a.stemCodes[i - 1] == codes::kStemMarkAH) {
    const int p2 = casePosition(lastCode(a.codes[i - 2]));
    const bool earlier = i >= 3 && p2 > 0 &&
                         flagDigit(verbFlags, digitNumber(caseDigit(p2))) == '1' &&
                         flagDigit(verbFlags, kDefaultCaseDigit) == '1';
    // Writing the spent digit makes defaultMatch fail for this verb from then on, so the restarted
    // pass does not return to this branch.
    if (!earlier) {
      setFlagDigit(a.flags, i, kDefaultCaseDigit, kSpentDigit);
      return PairOutcome::Restart;
    }
  }
  // A previous word whose second flag digit is '1' and whose code string is a single code ends the
  // verb's turn without filling anything, even when the verb expects a default complement.
  if (flagDigit(a.flags[i - 1], kSecondCaseDigit) == '1' && prev.size() == 3 &&
      flagDigit(a.flags[i], kDefaultCaseDigit) == '1')
    return PairOutcome::EndTurn;
  // Verb 961 always goes on to case filling. Any other verb is looked up in the predicate table
  // under its code string with every 057 and 037 removed. If it is found, the turn ends with no
  // case filled.
  if (a.codes[i] == codes::kVerb961) return caseSlotFilling(r, i, position);
  std::string key = a.codes[i];
  replaceIn(key, codes::kCode057, "");
  replaceIn(key, codes::kCode037, "");
  if (vrn::tblAzEnXeber.Locate(key)) return PairOutcome::EndTurn;
  return caseSlotFilling(r, i, position);
}

// The English of a be-clause: lead + subject + be + complement, with its readings.
struct BeReading {
  bool negative = false;
  bool firstPerson = false;
  bool locative = false;
  bool past = false;
};

// Past is applied after locative, so " is/are in/on/at " becomes " was/were in/on/at ". Negative
// past turns " is/are not " into " was/were not ", and " am not " into " was not ". Example: lead
// "as ", subject "the book", complement "here", positive and past gives "as the book was/were
// here".
std::u16string beClause(std::u16string_view lead, const std::u16string& subject,
                        const std::u16string& complement, const BeReading& b) {
  const std::u16string be = b.negative ? u" is/are not " : u" is/are ";
  const std::u16string am = b.negative ? u" am not " : u" am ";
  std::u16string e = std::u16string(lead) + subject + (b.firstPerson ? am : be) + complement;
  if (b.locative) {
    replaceIn(e, be, b.negative ? u" is/are not in/on/at  " : u" is/are in/on/at ");
    replaceIn(e, am, b.negative ? u" am not in/on/at " : u" am in/on/at ");
  }
  if (b.past) {
    replaceIn(e, u" is/are ", u" was/were ");
    replaceIn(e, u" am ", u" was ");
  }
  return e;
}

// The clause's last word is a verb form in the past (071, or 061 where allowed).
bool pastClause(const CombRun& r, bool with061) {
  // Reads the codes of the clause's last word (slot count()), not the codes of the be-slot.
  const std::string& c = r.a.codes[r.count()];
  return firstCode(c) == codes::kVerbClass &&
         (has(c, codes::kCode071) || (with061 && has(c, codes::kPerfect)));
}

bool beGuard(const CombRun& r, int subject) {
  return inList(r.a.codes[subject], codes::kBeSubjectCodes) &&
         inList(r.a.codes[subject + 1], codes::kBeComplementCodes);
}

// Gives the slot the be-clause code and clears its second flag digit, so later rules see the
// merged clause as a single unit.
void markBeSlot(CombRun& r, int k, bool comma) {
  if (comma) r.a.punct.set(k, ",");
  setFlagDigit(r.a.flags, k, kSecondCaseDigit, '0');
  r.a.codes.set(k, std::string(codes::kBeClauseSlot));
}

// Expects the subject at i-1, the complement at i, the be-word at i+1 and a closing word at i+2.
// All four merge into slot i+2, and the first three are emptied for compaction by the restart.
// Only the positive reading lets the perfect code count as past.
PairOutcome beClauseRule(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (!beGuard(r, i - 1)) return PairOutcome::Next;
  const bool closing = is(a.words[i + 2], words::kBeClosingA.view()) ||
                       is(a.words[i + 2], words::kBeClosingB.view());
  if (!closing) return PairOutcome::Next;
  BeReading b;
  if (startsWith(a.words[i + 1], words::kBePositivePrefix.view())) {
    b.firstPerson = startsWith(a.words[i + 1], words::kBePositiveFirstPerson.view());
  } else if (startsWith(a.words[i + 1], words::kBeNegativePrefix.view())) {
    b.negative = true;
    b.firstPerson = startsWith(a.words[i + 1], words::kBeNegativeFirstPerson.view());
  } else {
    return PairOutcome::Next;
  }
  b.locative = a.codes[i] == codes::kNoun079;
  b.past = pastClause(r, !b.negative);
  a.en.set(i + 2, beClause(u"as ", a.en[i - 1], a.en[i], b));
  const std::string_view ending =
      b.negative ? words::kBeNegativeMergeEnding.view() : words::kBePositiveMergeEnding.view();
  a.words.set(i + 2, a.words[i - 1] + u" " + a.words[i] + WidenView(ending));
  markBeSlot(r, i + 2, true);
  emptySlot(r, i - 1);
  emptySlot(r, i);
  emptySlot(r, i + 1);
  return PairOutcome::Restart;
}

// One reading of the scan at j: the one-word form at j+2 with its stem and the
// first-person word. True when it applied (the arrays are compacted).
bool beScanAt(CombRun& r, int j, bool negative) {
  // Here the be-word and the closing word are one form at j+2. This step compacts at once, unlike
  // the pair rules, which leave compaction to the restart.
  const ClauseArrayRefs& a = r.a;
  const std::u16string& w = a.words[j + 2];
  const std::string_view stem =
      negative ? words::kBeNegativeScanStem.view() : words::kBeScanStem.view();
  if (!startsWith(w, stem) || !endsWith(w, words::kBeScanEnding.view())) return false;
  BeReading b;
  b.negative = negative;
  b.firstPerson = is(w, negative ? words::kBeNegativeScanFirstPerson.view()
                                 : words::kBeScanFirstPerson.view());
  b.locative = a.codes[j + 1] == codes::kNoun079;
  b.past = pastClause(r, true);
  a.en.set(j + 2, beClause(u"as ", a.en[j], a.en[j + 1], b));
  markBeSlot(r, j + 2, true);
  emptySlot(r, j);
  emptySlot(r, j + 1);
  compact(r);
  r.changed = true;
  return true;
}

// Tries both readings at every j. The negative try at a j sees the arrays already compacted by a
// positive hit there. The loop keeps the starting count, and later reads rely on the tolerant
// reads. changed ends up false whenever no reading applies, even though Next is returned.
PairOutcome beClauseScan(CombRun& r) {
  r.changed = false;
  const int n = r.count();
  for (int j = 1; j <= n; ++j) {
    if (!beGuard(r, j)) continue;
    beScanAt(r, j, false);
    beScanAt(r, j, true);
  }
  return r.changed ? PairOutcome::Restart : PairOutcome::Next;
}

// Works on slots 1 to 3 whatever i is: the possessor at 1, the complement at 2 and the be-form at
// 3. The reading is always positive and never past. No comma is written.
PairOutcome openingBeClause(CombRun& r) {
  const ClauseArrayRefs& a = r.a;
  const std::u16string& w = a.words[3];
  if (!inList(a.codes[1], codes::kOpeningBeCodes) ||
      !inList(a.codes[2], codes::kBeComplementCodes) ||
      !startsWith(w, words::kBeScanStem.view()) || !endsWith(w, words::kBeScanEnding.view()))
    return PairOutcome::Next;
  // The possessor becomes the subject: "my" reads "I" (as a word: "army" stays).
  std::u16string subject = a.en[1];
  constexpr std::u16string_view kSubjects[][2] = {{u"my", u"I"},
                                                  {u"your", u"you"},
                                                  {u"our", u"we"},
                                                  {u"their", u"they"},
                                                  {u"his/her/its", u"He/she/it"}};
  for (const auto& s : kSubjects) replaceWholeWords(subject, s[0], s[1]);
  a.en.set(1, subject);
  BeReading b;
  b.firstPerson = startsWith(w, words::kBePositiveFirstPerson.view());
  b.locative = a.codes[2] == codes::kNoun079;
  a.en.set(3, beClause(u"that ", a.en[1], a.en[2], b));
  markBeSlot(r, 3, false);
  emptySlot(r, 1);
  emptySlot(r, 2);
  return PairOutcome::Restart;
}

// When the verb's English has no " mub " place, the subject's English goes in front of it.
// Otherwise the subject replaces the person and its place: subject "Ali" with verb "he/she/it mub
// came" gives "as Ali came".
PairOutcome personVerbAs(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (!inList(a.codes[i - 1], codes::kPersonVerbSubjects) ||
      firstCode(a.codes[i]) != codes::kVerbClass ||
      !inList(lastTwoCodes(a.codes[i]), codes::kPersonVerbTails) ||
      !is(a.words[i + 1], words::kBeClosingB.view()))
    return PairOutcome::Next;
  if (!has(a.en[i], u" mub ")) {
    a.en.set(i + 1, u"as " + a.en[i - 1] + u" " + a.en[i]);
  } else {
    std::u16string verb = a.en[i];
    for (const std::u16string_view s :
         {u"I mub", u"you mub", u"he/she/it mub", u"we mub", u"they mub"})
      replaceIn(verb, s, a.en[i - 1]);
    a.en.set(i + 1, u"as " + verb);
  }
  markBeSlot(r, i + 1, true);
  emptySlot(r, i - 1);
  emptySlot(r, i);
  return PairOutcome::Restart;
}

// A bare noun keeps its English as it is. A noun or pronoun ending in case 079 gets "in/on/at " in
// front. Any other previous word leaves the particle alone.
PairOutcome absorbedParticle(CombRun& r, int i) {
  const ClauseArrayRefs& a = r.a;
  if (!is(a.words[i], words::kAbsorbedParticle.view())) return PairOutcome::Next;
  const std::string& prev = a.codes[i - 1];
  std::u16string english;
  if (prev == codes::kNounClass) {
    english = a.en[i - 1];
  } else if ((firstCode(prev) == codes::kNounClass || firstCode(prev) == codes::kPronounClass) &&
             lastCode(prev) == codes::kCase079) {
    english = u"in/on/at " + a.en[i - 1];
  } else {
    return PairOutcome::Next;
  }
  a.words.set(i, a.words[i - 1] + u" " + a.words[i]);
  a.en.set(i, english);
  emptySlot(r, i - 1);
  return PairOutcome::Restart;
}

// No restart: the time rules test the relation word, now at slot i.
void dropBeforeTimeRelation(CombRun& r, int i) {
  if (!wordInList(r, i + 1, words::kTimeRelationWords.view()) ||
      !is(r.a.words[i], words::kDroppedBeforeTime.view()))
    return;
  emptySlot(r, i);
  compact(r);
}

}  // namespace
}  // namespace azen::comb

// Rules run in a fixed order, and the first outcome other than Next is returned. The two scans
// look at the whole clause, not just at i. The drop before a time-relation word runs last and
// never ends the turn.
azen::comb::PairOutcome azen::comb::complementRules(CombRun& r, int i) {
  for (auto rule : {complementGovernment, beClauseRule}) {
    const PairOutcome o = rule(r, i);
    if (o != PairOutcome::Next) return o;
  }
  if (const PairOutcome o = beClauseScan(r); o != PairOutcome::Next) return o;
  if (const PairOutcome o = openingBeClause(r); o != PairOutcome::Next) return o;
  for (auto rule : {personVerbAs, absorbedParticle}) {
    const PairOutcome o = rule(r, i);
    if (o != PairOutcome::Next) return o;
  }
  dropBeforeTimeRelation(r, i);
  return PairOutcome::Next;
}

// Coordination comes first; if one of its steps fires, no case is filled. Otherwise fillCaseSlot
// returns the flag digit of the case it filled, and that digit is set to '0' so the verb cannot
// take the case again. A returned '\0' clears nothing, and the outcome is Restart in every case.
azen::comb::PairOutcome azen::comb::caseSlotFilling(CombRun& r, int i, int position) {
  if (coordinationSteps(r, i)) return PairOutcome::Restart;
  const char digit = fillCaseSlot(r, i, position, true);
  if (digit != '\0') setFlagDigit(r.a.flags, i, digitNumber(digit), '0');
  return PairOutcome::Restart;
}
