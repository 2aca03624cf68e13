#include "azen/AnalyseAzClause.h"

// Stands in until the clause analysis is built: the arrays stay as they are.
void azen::AnalyseAzClause(const std::u16string&, mywidearray&, mywidearray&, mywidearray&,
                           myarray&, myarray&, myarray&, myarray&, myarray&, myarray&, myarray&,
                           myarray&, myarray&, myarray&, myarray&, myarray&, DictIndexArray&,
                           int&) {}
