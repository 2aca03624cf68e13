#include "azen/SynthesiseEnClause.h"

// Stands in until the synthesis is built: no English, `result` untouched.
void azen::SynthesiseEnClause(mywidearray&, mywidearray&, mywidearray&, myarray&, myarray&,
                              myarray&, myarray&, myarray&, myarray&, myarray&, myarray&,
                              myarray&, myarray&, myarray&, myarray&, myarray&, int&,
                              std::u16string&) {}
