// The word-combination rules: merge adjacent words into combinations and phrase
// translations over the clause arrays. Reached through RunTransferAzPhrases
// (UnAzEnTransfer.h); the synthesis runs the wrapper again for its templates.
#pragma once

#include "azen/driver/unAzEnProseduralar.h"

namespace azen {

// At the start of every run (nested runs included) it numbers Positions and takes
// the snapshot (NumberClausePositions, TakeClauseSnapshot over its own arguments);
// merges slots in place, removes emptied slots with CompactWordArrays and lowers
// WordCount. It may run itself and SynthesiseEnClause on arrays of its own once per
// clause (State.CombOnceFlag). It leaves State.AzEnSentence and State.PhraseMode alone.
void TransferAzPhrases(mywidearray& Words, mywidearray& Stems, mywidearray& En, myarray& Codes,
                       myarray& SuffixCodes, myarray& Marks, myarray& StemCodes, myarray& Punct,
                       myarray& Flags, myarray& Flags2, myarray& PresForms, myarray& PastForms,
                       myarray& PartForms, myarray& IngForms, myarray& Field11,
                       myarray& Positions, DictIndexArray& DictIndex, int& WordCount);

}  // namespace azen
