// The later pair rules of a word's turn (joins into the next slot, numbers and case
// slots, verb complements and be-clauses, time expressions and the end of the turn)
// and the passes after the pass loop, with the helpers they share.
#pragma once

#include "azen/combination/TransferAzPhrases_Steps.h"

#include <functional>
#include <string>
#include <string_view>

namespace azen::comb {

// Services from the clause analysis and the English forms that the later rules call:
// the analysis of the first or last word of a phrase, and the English plural. They
// are reached through this record so that the rules can be tested on their own; the
// engine points them at AnalyseEdgeWord and EnPlural.
struct WordServices {
  std::function<void(std::string_view phrase, char selector, TSoz& record)> edgeWord;
  std::function<void(std::string_view word, std::string_view codes, std::string& plural)> plural;
};
WordServices& wordServices();

// The code string of the first ('f') or last ('l') word of slot k's word form as the
// analysis reads it; the record also lands in AzEnEdgeSoz. A slot without a word
// gives an empty code string (never the record of an earlier word).
std::string edgeWordCodes(const CombRun& r, int k, char selector);
// The last word of slot k's word form (8-bit), the whole form when it has no blank.
std::string lastWord8(const CombRun& r, int k);
// The English plural of an English text for a code string.
std::u16string englishPlural(std::u16string_view english, std::string_view codes);

// Slot j+1 takes the English of slots j-1, j and j+1 in clause order; j-1 and j are
// emptied (the word form of j+1 stays as it is).
void englishOfThreeInto(CombRun& r, int j);

// The position (1-based) of a code in State.SuffixCodeNumbers, 0 when it is absent,
// and the case digit that the pair at that position names.
int casePosition(std::string_view code);
char caseDigit(int position);
// The case slot of a digit ("[4H]" for '4'); empty for a digit without one.
std::u16string caseSlot(char digit);

// Fills the case slot of slot i with the English of slot i-1 and folds slot i-1's
// word form into slot i (the object mark, the function word, the "*" removal come
// first). position: the complement's case position (0: none, which fills "[4H]"
// when defaultFourth holds). Returns the digit filled, '\0' when none. When no slot
// received the English, it goes before slot i's English instead of being lost.
char fillCaseSlot(CombRun& r, int i, int position, bool defaultFourth);

// The rule groups of the later pair rules, in their order.
PairOutcome joinRules(CombRun& r, int i);         // joins into the next slot, pronoun templates
PairOutcome numberRules(CombRun& r, int i);       // numbers, attached words, case-slot join
PairOutcome complementRules(CombRun& r, int i);   // complements, be-clauses, particles
PairOutcome timeRules(CombRun& r, int i);         // time expressions and the end of the turn
// The complement-government rule's continuation: coordination, then the case slot.
PairOutcome caseSlotFilling(CombRun& r, int i, int position);
// Single blanks in the English of every slot (the clean-up at the end of a turn).
void singleBlanks(CombRun& r);

// The steps after the pass loop, each a function of its own (in order).
void commaListPass(CombRun& r);
void commaJoinPass(CombRun& r);
void joiningWordPass(CombRun& r);
void joiningWordTablePass(CombRun& r);
void hyphenPass(CombRun& r);

void genitive053Pass(CombRun& r);
void genitivePossessivePass(CombRun& r);
void clauseTemplateStep(CombRun& r);
void distanceScan(CombRun& r);
void ofThanScan(CombRun& r);
void markedVerbNouns(CombRun& r);
void andFormScan(CombRun& r);
void verbCommaListScan(CombRun& r);
void joiningWordAs011(CombRun& r);
void comparativeStep(CombRun& r);

void functionWords(CombRun& r);
void joiningWordIntoComma(CombRun& r);
// An order's definite object across the words between it and the order.
void orderObjectAcrossAdjuncts(CombRun& r);
void orTriples(CombRun& r);
void adverbsToVerbs(CombRun& r);
void exchange101(CombRun& r);
void exceptAfterAblative(CombRun& r);
void remainingJoiningWords(CombRun& r);

// Runs `rule` over the slots until a whole scan applies it nowhere: each scan stops
// at the first slot where it applies (rule returns true), compacts and starts over.
// Every application removes a slot, so the scans end.
void repeatingPass(CombRun& r, const std::function<bool(CombRun&, int)>& rule, int from,
                   int toBeforeEnd);

}  // namespace azen::comb
