/*
 * Runs the word-combination rules over one clause. The entry wraps the clause arrays in a run
 * marked as changed, then numbers the positions and takes the snapshot. Next it repeats the
 * seven-step pass while the run stays marked changed, up to a fixed cap. Last, it runs the
 * coordination, genitive-and-pattern and closing passes once each, in that order.
 */
#include "azen/combination/TransferAzPhrases.h"

#include "azen/combination/TransferAzPhrases_Steps.h"

// Returns how many passes ran. A run that starts unchanged runs none, and only a pass that clears
// r.changed stops the loop before maxPasses.
int azen::comb::runPasses(CombRun& r, const std::function<void(CombRun&)>& pass, int maxPasses) {
  int passes = 0;
  while (r.changed && passes < maxPasses) {
    ++passes;
    pass(r);
  }
  return passes;
}

namespace azen::comb {
namespace {

// One pass: steps 1 to 7. Only the per-word loop decides whether another follows.
void onePass(CombRun& r) {
  // The proper-name result steers the clause-pattern step, and the predicate pattern chosen
  // afterwards steers the nested rerun, so these steps must keep this order.
  const bool patternSwitch = properNameRules(r);
  clausePatternStep(r, patternSwitch);
  const PredicatePattern pattern = predicatePattern(r);
  nestedRerun(r, pattern);
  groupBlocks(r);
  smallRules(r);
  pairRuleLoop(r);
}

}  // namespace
}  // namespace azen::comb

void azen::TransferAzPhrases(mywidearray& Words, mywidearray& Stems, mywidearray& En,
                             myarray& Codes, myarray& SuffixCodes, myarray& Marks,
                             myarray& StemCodes, myarray& Punct, myarray& Flags,
                             myarray& Flags2, myarray& PresForms, myarray& PastForms,
                             myarray& PartForms, myarray& IngForms, myarray& Field11,
                             myarray& Positions, DictIndexArray& DictIndex, int& WordCount) {
  // The trailing true marks the run as changed, so runPasses makes at least one pass.
  comb::CombRun run{ClauseArrayRefs{Words, Stems, En, Codes, SuffixCodes, Marks, StemCodes, Punct,
                                    Flags, Flags2, PresForms, PastForms, PartForms, IngForms,
                                    Field11, Positions, DictIndex, WordCount},
                    true};
  NumberClausePositions(run.a);
  TakeClauseSnapshot(run.a);
  comb::runPasses(run, comb::onePass, comb::kMaxCombinationPasses);
  comb::coordinationPasses(run);
  comb::genitiveAndPatternPasses(run);
  comb::closingPasses(run);
}
