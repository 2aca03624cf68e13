// The English clause synthesis: builds the English of one clause from the arrays.
// Reached through RunSynthesiseEnClause (UnAzEnTransfer.h); the word-combination
// rules call it directly on arrays of their own.
#pragma once

#include "azen/driver/unAzEnProseduralar.h"

#include <string>

namespace azen {

// Builds the English clause from the arrays it is given and writes `result` only when
// it finishes. It reads the shared ClauseDictIndex and ClauseRoles (not arguments),
// restores its arguments from the snapshot when a sentence template applies
// (RestoreClauseSnapshot), and leaves State.SegmentLastCodes when State.SegmentMode.
void SynthesiseEnClause(mywidearray& Words, mywidearray& Stems, mywidearray& En,
                        myarray& Codes, myarray& SuffixCodes, myarray& Marks,
                        myarray& StemCodes, myarray& Punct, myarray& Flags, myarray& Flags2,
                        myarray& PresForms, myarray& PastForms, myarray& PartForms,
                        myarray& IngForms, myarray& Field11, myarray& Positions,
                        int& WordCount, std::u16string& result);

}  // namespace azen
