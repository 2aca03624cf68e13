// The steps of one pass of the word-combination rules and the closing passes after
// the pass loop, in the order the frame (TransferAzPhrases.cpp) runs them.
#pragma once

#include "azen/combination/TransferAzPhrases_Common.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace azen::comb {

// The English the pair rule of "təkcə X deyil" opens its phrase with ("not only the
// book, but also"): the function words of the phrase's case go after it.
inline constexpr std::u16string_view kNotOnlyLead = u" not only ";

// Step 1: the four proper-name rules; returns the switch that lets step 2 run.
bool properNameRules(CombRun& r);
// Step 2: the clause pattern and the genitive names its table entry lists.
void clausePatternStep(CombRun& r, bool patternSwitch);

// Step 3: the predicate pattern, with the slot of every token (and of the joining
// word after a token that carries a pending comma).
struct PredicatePattern {
  std::string text;
  std::vector<int> places;
};
PredicatePattern predicatePattern(CombRun& r);
// Step 4: the pieces the pattern tables list, each run through the rules and the
// synthesis on arrays of its own (skipped while State.CombOnceFlag is set).
void nestedRerun(CombRun& r, const PredicatePattern& pattern);

// Step 5: the five group blocks.
void groupBlocks(CombRun& r);
// Step 6: the small rules (clears changed first).
void smallRules(CombRun& r);

// Step 7: the per-word pair-rule loop (clears changed first).
void pairRuleLoop(CombRun& r);
// The rules of one word's turn, in order.
PairOutcome pairRulesOfWord(CombRun& r, int i);
// The rule groups of the turn (each returns the first outcome other than Next).
PairOutcome firstPairRules(CombRun& r, int i);        // up to the weather-verb subject
PairOutcome postpositionGroups(CombRun& r, int i);
PairOutcome nounGroupRules(CombRun& r, int i);
PairOutcome possessiveRules(CombRun& r, int i);
// The later pair rules: joins into the next slot, numbers and case slots, verb
// complements, time expressions, and the end of the turn (TransferAzPhrases_Later.h).
PairOutcome laterPairRules(CombRun& r, int i);

// After the pass loop: coordination, genitive and pattern, closing passes
// (TransferAzPhrases_Later.h).
void coordinationPasses(CombRun& r);
void genitiveAndPatternPasses(CombRun& r);
void closingPasses(CombRun& r);

// A bound on the passes of one run: every restart removes a slot or uses up a mark,
// so a clause never needs more; the bound only guards against a rule that undoes
// another.
inline constexpr int kMaxCombinationPasses = 1000;
// Runs `pass` while r.changed holds, at most `maxPasses` times; returns the passes run.
int runPasses(CombRun& r, const std::function<void(CombRun&)>& pass, int maxPasses);

}  // namespace azen::comb
