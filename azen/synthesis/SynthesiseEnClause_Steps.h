// The working state and the steps of one English clause synthesis. Every value of a
// call lives in one ClauseSynthesis object, so that a synthesis started from inside
// another (the word-combination rules run one for part of a clause) cannot disturb
// the outer one. Only the engine's shared state (State, ClauseRoles, ClauseDictIndex,
// the snapshot) is common to both.
//
// The arrays are reached by slot index only: the combination re-run of the clause
// template may resize and rewrite them, so no reference into them is kept across it.
#pragma once

#include "azen/AzEnCodes.h"
#include "azen/driver/unAzEnProseduralar.h"

#include <string>
#include <string_view>
#include <vector>

namespace azen::synthesis {

// ---- small tests on code strings and words ----

bool startsWith(std::string_view s, std::string_view p);
bool endsWith(std::string_view s, std::string_view p);
bool contains(std::string_view s, std::string_view p);
bool contains(std::u16string_view s, std::u16string_view p);
bool startsWith(std::u16string_view s, std::u16string_view p);
bool endsWith(std::u16string_view s, std::u16string_view p);
// The last three characters (the whole string when shorter).
std::string_view lastCode(std::string_view codes);
// `x` with a blank on each side occurs in the blank-enclosed `list`.
bool inList(std::string_view x, std::string_view list);
// Character n (from 1) of a flag string; '\0' when the string is shorter, so a short
// flag string reads as "no flag" rather than losing the clause.
char flagDigit(std::string_view flags, int n);
// The first character of a word form (a view) is a capital of the 8-bit form; an
// empty form has none.
bool beginsWithCapital(std::u16string_view form);
// The word form lower-cased in the 8-bit form (the key of the homonym tables).
std::string loweredForm(std::u16string_view form);
// Text of the dictionary (8-bit, English) as UTF-16.
std::u16string englishOf(std::string_view cell);
// A whole decimal number (blanks around it allowed); anything else raises
// std::invalid_argument, which ends the synthesis like a range error.
int wholeNumber(std::string_view text);
// Every occurrence of `from` replaced by `to`.
std::u16string replaced(std::u16string_view s, std::u16string_view from, std::u16string_view to);
std::u16string trimmed(std::u16string_view s);
// ASCII capitals lowered.
std::u16string asciiLowered(std::u16string s);
// `s` is `pronoun` with the placeholders of the user's carried marks right after it
// ("I" and the commas of "Mən,,"): the pronoun still, which keeps its marks.
bool pronounWithCarriedMarks(std::u16string_view s, std::u16string_view pronoun);

// The arrays a call received (as ClauseArrayRefs, whose dictIndex is the shared
// ClauseDictIndex: the synthesis is not given one), and the state of the call.
class ClauseSynthesis : public ClauseArrayRefs {
public:
  ClauseSynthesis(mywidearray& Words, mywidearray& Stems, mywidearray& En, myarray& Codes,
                  myarray& SuffixCodes, myarray& Marks, myarray& StemCodes, myarray& Punct,
                  myarray& Flags, myarray& Flags2, myarray& PresForms, myarray& PastForms,
                  myarray& PartForms, myarray& IngForms, myarray& Field11, myarray& Positions,
                  int& WordCount);

  // The whole synthesis; the clause's English. Range errors leave it.
  std::u16string run();

  // ---- clause ----
  std::string clausePattern;
  std::vector<int> tokenPlaces;
  std::vector<int> segmentBounds;
  std::vector<std::string> segmentPunct;
  // The clause opens with "amma", "lakin" or "ancaq" (set before the segments are cut).
  bool opensWithContrast = false;
  std::u16string englishClauseText;
  int segmentNumber = 0;  // k, from 1

  // ---- segment ----
  int first = 0;
  int last = 0;
  std::u16string subjectText, predicateText, modalText, complementText, objectText;
  std::u16string front105, front305, front405, front205, front005, front505;
  std::u16string end505, end305, end405, end205, end005, end105;
  // The company of the action ("with my friends"): English says it after the object
  // and the place, before the time.
  std::u16string endCompany;
  // What the action is done except ("except the weekend") and without ("without
  // eating breakfast"): after the other adverbials.
  std::u16string endExcept, endWithout;
  std::u16string frontAdverbials, endAdverbials;
  std::string predicateCodes, predicateFlags, predicateClass;
  std::u16string predicateForm, predicateBase;  // kept from segment to segment
  // The dictionary's past and third person of the predicate's verb, where irregular
  // ("left" of a "get" that is leaving).
  std::string predicateIrregularPast, predicateIrregularThird;
  // The infinitive the predicate took into its English ("getmək istəyirəm"), if any.
  std::u16string predicateInfinitiveForm;
  int predicateSlot = 0;
  // A bare noun stood before an adverbial of the segment that the adverbials took out
  // ("İclas sabah olacaq."): the noun is then the subject of "ol", not its complement.
  bool nounBeforeAdverbial = false;
  // The nominals of the segment as the dative step counted them; the words marked
  // "m" are placed by this count.
  int nominalCount = 0;
  std::string subjectCodes;                     // kept from segment to segment
  std::string segmentPattern;
  std::vector<int> segmentTokenPlaces;

  // ---- shared helpers ----
  // Empties the word form (and the code string when `withCodes`).
  void removeWord(int w, bool withCodes = false);
  // Compacts the segment first..last.
  void compact();
  // Flag digit n of word w, and digit 4 of the predicate's flags.
  char flag(int w, int n) const { return flagDigit(flags[w], n); }
  char predicateD4() const { return flagDigit(predicateFlags, 4); }
  bool verbalPredicate() const { return startsWith(predicateCodes, azen::codes::kVerbClass); }
  // The predicate is a bare verb or an imperative (codes 036 and 037 aside).
  bool imperativePredicate() const;
  // Slot w holds a bare order form ("yu", "yuyun", "yemə").
  bool imperativeWord(int w) const;
  // The predicate's form begins with one of the listed beginnings.
  bool predicateBeginsLikeListed() const;
  // Another word of the segment than w is a bare nominal (WordClass 1).
  bool otherNominal(int w) const;
  // Joins word u into word v: u's English fills every "#" of v's, or goes in front of
  // it with `joiner`; u is removed (its code string too when `withCodes`).
  void joinInto(int u, int v, std::u16string_view joiner, bool withCodes);
  // Flag digits 2 of n words from `from`, each "1" or "0".
  std::string nameFlags(int from, int n) const;
  // Replaces the head `prefix` of PredicateText by `head`; false when it is not there.
  bool replaceHead(std::u16string_view prefix, std::u16string_view head);
  // Moves word m to the end adverbials as a place ("in the ...").
  void placeMarkedWord(int m);
  // The number of words of the segment whose code string is one of `list`.
  int countCoded(std::string_view list) const;
  // The verb token of a pattern for word w ("M[" and "FS[" forms), empty for none.
  std::string verbToken(int w) const;

  // ---- the steps ----
  // clauses that English opens with a conjunction: "if" for a conditional verb, "when"
  // for an -anda verb, the English of a conjunction that opens the clause; empty for
  // others
  bool conditionalClause() const;
  std::u16string subordinateConjunction() const;
  void conjunctionFirst(std::u16string_view conjunction);
  // The relation word of a clause of time, which gave the conjunction, says nothing
  // where the words are assembled: a case the word order puts after it would lose its
  // preposition there ("after from the work").
  void timeConjunctionOutOfAssembly();
  // the clause: the codes handed to the driver, the pattern and its template
  void segmentCodes();
  void buildClausePattern();
  void applyClauseTemplate();
  void cutSegments();
  void assembleSegment();
  // a segment: adverb slots, lead words, adverbials, possessives, compound predicates
  void fillAdverbSlots();
  void joinCodeSeparators();
  void takeLeadWords();
  void sortAdverbials();
  void possessiveSubjects();
  void splitCompoundPredicates();
  void clearListedCodes();
  // Moves the words behind slot t up by one and leaves slot t + 1 empty; the
  // bounds of the later segments follow.
  void openSlotAfter(int t);
  // the predicate and the place words
  void scanPredicate();
  void placeWords();
  void flag9Nouns();
  void datives();
  // The dative of a verb of motion is its goal: "to the market", "home", "to school".
  void goalDatives();
  void receiverDatives();
  void roleComplement();
  void placeLeft();
  // The preposition a dative question word leaves at the end ("Who do you write to?").
  std::u16string strandedPreposition;
  // the segment template, articles, marked words, complements
  void buildSegmentPattern();
  void applySegmentTemplate();
  void strayArticles();
  void capitalisedMiddleNoun();
  void wordsMarkedM();
  void complements074();
  void wordsMarkedZ();
  // oblique cases and noun phrases
  void obliqueCases();
  // A nominal whose English is "with ..." beside a verb: to the company slot.
  bool companyWord(int w) const;
  void companyToEnd();
  // A time noun phrase ("keçən həftə" last week) beside a verb: to the times.
  void timePhrasesToEnd();
  void nonVerbalPhrases();
  void numberPhrases();
  void threeNominals();
  void threeNounsByFlags();
  void fourNounsBeforePossessive();
  void nounPairsWithArticle();
  void nounBeforePossessive();
  // subject, agreement, objects, number forms
  void findSubject();
  void pronominalPredicates();
  void pluralDo();
  void words004();
  void nominalComplements();
  void pluralVerbForm();
  void modalWord();
  void objects();
  void forcedSubjects();
  void fixedForms();
  void pluralMarks();
  void pluralNounPredicate();
  // subject slots and word order
  void cleanSubject();
  void fillSubjectSlots();
  void sharedObject();
  void fillCaseSlots();
  void possibleForms();
  bool possibleWithInfinitive() const;
  void necessaryForms();
  void words001022();
  void groupAdverbials();
  void thereIs();
  void leftovers();
  // a nominal predicate: a conjunction that opens its clause leads it; "it" where it
  // has no subject; in a question the copula (and
  // a question word) first
  // Word w is a nominal predicate form (not a verb, holds the copula).
  bool nominalPredicateWord(int w) const;
  void nominalLeadConjunction();
  void equativeLike();
  void nominalPredicateOrder();
  void segmentText();
  // the clause's English, post-edited
  void clauseResult();
  // A verb that opens the clause's English with its subject slot unfilled gets the
  // pronoun of its person (SynthesiseEnClause_Verbs.cpp); the pronoun is chosen
  // before the steps move the words.
  void noteLoneVerbSubject();
  void subjectAfterConcession();
  void subjectOfLoneVerb();
  // The verb at `verb` says the weather: its lone subject is "it".
  bool weatherClause(int verb) const;
  std::u16string_view loneVerbSubject;
  // The past of "be" by the verb's person: "was" for "I" and the third singular.
  void personOfBe();
  std::u16string withPersonOfBe(const std::u16string& text) const;
  // "was/were", "is/are" of a comma piece before the last, by its own subject and verb.
  void personOfBeInPiece();
  // A frequency adverbial ("every evening") after the verb goes to the end of the clause.
  void frequencyToEnd();
  // A question with a finite verb in English order: question word, auxiliary, subject.
  void questionOrder();
};

// True while a clause template's combination re-run is in progress: a synthesis
// started from inside it does not start another one.
bool& templateRerunActive();

}  // namespace azen::synthesis
