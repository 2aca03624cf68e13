// The clause analysis: words, dictionary readings and the ordered rule passes over
// one clause. Reached only through RunAnalyseAzClause (UnAzEnTransfer.h).
#pragma once

#include "azen/driver/unAzEnProseduralar.h"

#include <string>

namespace azen {

// Analyses `clause` (a view: 8-bit form widened by Windows-1251) into the arrays:
// clears CombOnceFlag first, resets the arrays to kClauseSlots empty slots, fills
// slots 1..WordCount, numbers Positions, empties and refills UnknownWords. It uses
// ClauseFlags2, ClauseRoles and UnknownWords directly (the shared ones). An exception
// may leave it; the wrapper drops it and the arrays keep what was written.
void AnalyseAzClause(const std::u16string& clause, mywidearray& Words, mywidearray& Stems,
                     mywidearray& En, myarray& Codes, myarray& SuffixCodes, myarray& Marks,
                     myarray& StemCodes, myarray& Punct, myarray& Flags, myarray& PresForms,
                     myarray& PastForms, myarray& PartForms, myarray& IngForms,
                     myarray& Field11, myarray& Positions, DictIndexArray& DictIndex,
                     int& WordCount);

}  // namespace azen
